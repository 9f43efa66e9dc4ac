#pragma once

// What the run's big moments are staged with.

#include <functional>

#include "scenes/kit.h"

namespace scenes {

/// Breathing rays and a glow, to stand a figure in.
void spotlight(Parent parent, Box box, Colour colour);
/// A band of colour with bright edges, right across the screen.
Object banner(Parent parent, float y, float height, Colour colour, Colour edge);
/// A dark plate with an icon and a line of text. Returns the text.
Ref<Text> remark(Parent parent, std::string name, std::string icon, Words words, Box box,
                 Colour colour = palette::white);
/// A child of a button that invites a click, and shows only while that button is enabled.
void clickPrompt(Parent button, Words words, Vec2 position = {0, -478});
/// An unseen button over the whole screen, with its prompt.
Ref<engine::Button> clickAnywhere(Parent parent, Binding action, Words prompt, Vec2 promptPosition = {0, -478});
/// A picture whose sprite is asked for when it first shows.
Ref<Image> portrait(Parent parent, std::string name, std::function<std::string()> sprite, Box box, Colour tint = {});
std::string leaderSprite();
/// Of an object made by `portrait`, the sprite that it will ask for; empty for any other.
std::function<std::string()> portraitSprite(Object object);

}  // namespace scenes

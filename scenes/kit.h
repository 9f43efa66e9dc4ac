#pragma once

// The kit that every screen is built from. Each builder makes one named child at the end of `parent` (so later ones
// are drawn on top) and returns it. Anything returned can be the parent of the next:
//
//   auto panel = group(root, "宿屋");
//   auto inn = panel.add<宿屋>();
//   blocker(panel);
//   auto frame = window(panel, "背景", {"宿屋", "The Inn"}, {0, 0, 1200, 760});
//   picture(frame, "絵", "アイコン/heart", square(0, 130, 240));
//   label(frame, "説明", {"泊まりますか？", "Stay the night?"}, {0, -80, 1000, 120});
//   button(frame, "はい", {"泊まる", "Stay"}, {0, -260, 380, 110}, {inn, "_泊まる"});
//
// The screen is 1920 x 1080 with the origin in the middle and y up. It must also work on a phone: keep texts at 22
// units or more and whatever is pressed at 90 or more.
//
// Sprites to build with (content/art/ui, and content/アイコン.json for "アイコン/coin" and the like):
//   stretch to any box   ui/window  ui/plate (dark)  ui/paper (light, for `ink` text)  ui/ribbon  ui/bubble (speech)
//   white, to be tinted  ui/round  ui/round-small  ui/outline  ui/dashed  ui/halo (a glow 40 units around a box)
//   white, square        ui/circle  ui/ring  ui/glow  ui/rays  ui/sparkle  ui/arrow (points right)  ui/check  ui/cross
//                        ui/minus  ui/plus  ui/list

#include <string>
#include <vector>

#include "engine/graphics.h"
#include "engine/widgets.h"

namespace scenes {

using engine::Align;
using engine::Binding;
using engine::Colour;
using engine::Image;
using engine::Object;
using engine::Ref;
using engine::rgb;
using engine::Text;
using engine::TextStyle;
using engine::Vec2;
using engine::Words;

/// A centre, relative to the parent's centre, and a size.
struct Box {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
};

inline constexpr Box wholeScreen{0, 0, engine::screenSize.x, engine::screenSize.y};
constexpr Box square(float x, float y, float side) { return {x, y, side, side}; }
/// The offset of the `index`th of `count` things that stand `pitch` apart, centred on 0.
constexpr float spread(int index, int count, float pitch) {
  return (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * pitch;
}

/// An object, or the object of a component.
struct Parent : Object {
  Parent(Object object) : Object(object) {}
  Parent(const engine::ComponentRef& component) : Object(component.object()) {}
};

namespace palette {
inline constexpr Colour white = rgb(0xffffff);
inline constexpr Colour night = rgb(0x1b1033);  // outlines and the darkest ground
inline constexpr Colour ink = rgb(0x33224f);    // text on paper
inline constexpr Colour dusk = rgb(0x4a3880);
inline constexpr Colour mist = rgb(0xcfc3f2);  // quiet text on a dark ground
inline constexpr Colour cream = rgb(0xfff6e3);
inline constexpr Colour gold = rgb(0xffd35c);
inline constexpr Colour red = rgb(0xff6b7d);
inline constexpr Colour crimson = rgb(0xd92b4b);  // red on paper
inline constexpr Colour green = rgb(0x6fe3a0);
inline constexpr Colour blue = rgb(0x7cc8ff);
}  // namespace palette

/// Text styles, by size and colour. Every text shrinks to fit its box; one whose `narrowest` is below 1 is first set
/// narrower, down to that share of its width.
namespace style {
/// Running text on a dark ground, with golden digits.
TextStyle body(float size = 34, Colour colour = palette::white);
/// Running text on paper, with red digits.
TextStyle ink(float size = 34);
/// One line in the title font with a dark outline: headings, names, numbers. Readable on any ground.
TextStyle title(float size = 48, Colour colour = palette::white);
/// The same style, set flush left; with `top`, from the top of its box too.
TextStyle left(TextStyle style, bool top = false);
}  // namespace style

/// A text that reads the same in both languages.
Words same(const std::string& text);

// Things to look at. None of them catches the pointer.

Object group(Parent parent, std::string name, Box box = {});
/// An empty sprite gives a plain rectangle of the tint.
Ref<Image> picture(Parent parent, std::string name, std::string sprite, Box box, Colour tint = {});
Ref<Text> label(Parent parent, std::string name, Words words, Box box, const TextStyle& style = style::body());
/// An icon and a number on a dark plate, like a purse or a price. Returns the number, the plate's child "数".
Ref<Text> counter(Parent parent, std::string name, std::string icon, Box box);
/// Lines up the children that it is given, `columns` to a row (0 for one row), around the middle of the box.
Object grid(Parent parent, std::string name, Box box, int columns, Vec2 cell);

/// Switches off what a builder has just made, and passes it on: `auto hint = hidden(label(...));`
template <class Made>
Made hidden(Made made) {
  Parent(made).setActive(false);
  return made;
}

// Things that catch the pointer.

/// An unseen box. Pointer events on it rise to the nearest object that handles them.
Object hitArea(Parent parent, std::string name, Box box);
/// Dims the whole screen and keeps the pointer from all that lies behind.
Object blocker(Parent parent, std::string name = "ブロッカー", float darkness = 0.72F);
/// A framed window. A heading, unless empty, is the text "見出し/テキスト" on a ribbon across the top edge, which takes
/// up the window's top 50 units.
Object window(Parent parent, std::string name, Words heading, Box box);

enum class Tone { gold, blue, green, red, plain };  // the main action; others; accept; danger; back, close or skip

/// `action` is {component, "handler"}, or {} to bind later. The caption is the child "テキスト".
Ref<engine::Button> button(Parent parent, std::string name, Words caption, Box box, Binding action,
                           Tone tone = Tone::gold);
/// A button that shows a sprite, its child "アイコン".
Ref<engine::Button> iconButton(Parent parent, std::string name, std::string icon, Box box, Binding action,
                               Tone tone = Tone::plain);
/// Marks the button as the way back from its screen: its back or close button, or the "no" of its question. Escape
/// presses the topmost one that the pointer could reach.
Ref<engine::Button> wayBack(Ref<engine::Button> made);
/// A button of any look: a picture to put more on, or "blank" for an unseen one, say over a card or the whole screen.
Ref<engine::Button> pictureButton(Parent parent, std::string name, std::string sprite, Box box, Binding action);

/// A switch of 150 x 90, off at first.
Ref<engine::Toggle> toggle(Parent parent, std::string name, Vec2 position, Binding action);
Ref<engine::Slider> slider(Parent parent, std::string name, Box box, float lowest, float highest, float initial,
                           Binding action);
/// The list opens below the box.
Ref<engine::DropDown> dropDown(Parent parent, std::string name, Box box, std::vector<Words> options, Binding action);
/// A clipped list that scrolls by drag or wheel: up and down, or sideways when `columns` is 0. Returns its child
/// "Content", which lines up whatever is put in it. The scroll bar takes the last 12 units of the box.
Object scrollList(Parent parent, std::string name, Box box, int columns, Vec2 cell);

}  // namespace scenes

/*
 * Builds pieces that larger panels are staged with: light behind a figure, coloured bands, lines
 * with an icon, click prompts and portraits. The builders hang their objects under the given
 * parent, and some return the part that a caller may go on to change. A portrait gets its picture
 * late, from a small script that keeps the function naming the sprite.
 */
#include "scenes/ceremony.h"

#include "engine/table.h"
#include "scenes/motion.h"
#include "スクリプト/メニュー/メニューマネジャー.h"

namespace scenes {

namespace {

class Portrait : public engine::Script<Portrait> {
  COMPONENT(Portrait);

  explicit Portrait(std::function<std::string()> sprite) : sprite_(std::move(sprite)) {}
  void onStart() override { object().get<Image>()->sprite = sprite_(); }
  const std::function<std::string()>& sprite() const { return sprite_; }

 private:
  std::function<std::string()> sprite_;
};

COMPONENT_TABLE(Portrait) {}

}  // namespace

void spotlight(Parent parent, Box box, Colour colour) {
  flourish(picture(parent, "光線", "ui/rays", box, colour), {.seconds = 0.8F, .scale = 0.3F},
           {.seconds = 4, .scale = 0.06F});
  colour.a *= 0.8F;
  picture(parent, "光", "ui/glow", {box.x, box.y, box.width * 0.7F, box.height * 0.7F}, colour);
}

Object banner(Parent parent, float y, float height, Colour colour, Colour edge) {
  const Object band = picture(parent, "帯", "", {0, y, wholeScreen.width, height}, colour).object();
  // An edge is centred on the band's border, so 3 of its 6 units stand outside: a band 200 high
  // covers 206.
  for (const float side : {-1.0F, 1.0F}) picture(band, "縁", "", {0, side * height / 2, wholeScreen.width, 6}, edge);
  return band;
}

Ref<Text> remark(Parent parent, std::string name, std::string icon, Words words, Box box, Colour colour) {
  const auto plate = picture(parent, std::move(name), "ui/plate", box);
  const float side = std::min(box.height * 0.76F, 84.0F);
  // The icon starts 26 from the plate's left side. The text begins 18 after the icon and ends 32
  // before the right side, whatever the plate's width.
  picture(plate, "アイコン", std::move(icon), square((side - box.width) / 2 + 26, 0, side));
  return label(plate, "テキスト", std::move(words), {side / 2 + 6, 0, box.width - side - 76, box.height - 12},
               style::body(38, colour));
}

void clickPrompt(Parent button, Words words, Vec2 position) {
  const auto prompt = label(button, "案内", {}, {position.x, position.y, 620, 60}, style::title(36, palette::cream));
  // Looks for the button on the label's direct parent, so the prompt cannot sit any deeper.
  prompt->follow([words](Object text) { return text.parent().get<engine::Button>()->enabled() ? words : Words{}; });
  flourish(prompt, {}, {.seconds = 1.4F, .reach = {0, 5}});
}

Ref<engine::Button> clickAnywhere(Parent parent, Binding action, Words prompt, Vec2 promptPosition) {
  const auto made = pictureButton(parent, "クリックボタン", "blank", wholeScreen, std::move(action));
  made->showsPress = false;
  clickPrompt(made, std::move(prompt), promptPosition);
  return made;
}

Ref<Image> portrait(Parent parent, std::string name, std::function<std::string()> sprite, Box box, Colour tint) {
  const auto image = picture(parent, std::move(name), "blank", box, tint);
  image.object().add<Portrait>(std::move(sprite));
  return image;
}

std::function<std::string()> portraitSprite(Object object) {
  // Callers must test the result before calling it, since calling an empty std::function throws.
  const auto portrait = object.get<Portrait>();
  return portrait ? portrait->sprite() : std::function<std::string()>{};
}

std::string leaderSprite() { return "リーダー/" + game::メニューマネジャー::リーダー名(); }

}  // namespace scenes

/*
 * Builds named objects under a parent and puts on them the components that draw, catch the pointer
 * or react to it. The builders stack: a group is a placed object, a picture or label is a group
 * with one component, a catcher is a picture that takes the pointer, and each control adds its
 * component to a catcher. No state is kept between calls; the results live in the scene tree. The
 * order of calls is the order of children, so a background has to be made before what lies on it.
 */
#include "scenes/kit.h"

#include <algorithm>
#include <array>
#include <utility>

namespace scenes {

namespace {

constexpr float buttonLip = 8;  // the dark edge under a button's face

Object catcher(Parent parent, std::string name, std::string sprite, Box box, Colour tint = {}) {
  const auto image = picture(parent, std::move(name), std::move(sprite), box, tint);
  image->catchesPointer = true;
  return image.object();
}

// A binding without a target is left out, so a control built with {} starts with no entry at all
// and can be bound later.
template <class Kind>
Ref<Kind> bound(Ref<Kind> control, Binding action) {
  if (action.target()) control->bindings.push_back(std::move(action));
  return control;
}

// The names are indexed by the value of the enum and must keep the order of Tone: Tone::red is 3
// and gives "ui/button-red". A tone without a name makes at() throw.
std::string buttonSprite(Tone tone) {
  static constexpr std::array names{"gold", "blue", "green", "red", "plain"};
  return std::string("ui/button-") + names.at(static_cast<std::size_t>(tone));
}

// Mark and knob stand on opposite sides: when on, the check is at -32 and the knob at 36; when
// off, both are mirrored.
Object switchFace(Object toggle, bool on) {
  const Object face =
      picture(toggle, on ? "オン" : "オフ", "ui/round", {0, 0, 132, 64}, on ? rgb(0x2fbf78) : palette::dusk).object();
  picture(face, "印", on ? "ui/check" : "ui/cross", square(on ? -32 : 32, 0, 34), on ? palette::white : palette::mist);
  picture(face, "つまみ", "ui/knob", square(on ? 36 : -36, 0, 76));
  return face;
}

}  // namespace

TextStyle style::body(float size, Colour colour) {
  return {.size = size, .colour = colour, .numberColour = palette::gold};
}

TextStyle style::ink(float size) { return {.size = size, .colour = palette::ink, .numberColour = palette::crimson}; }

// The smallest size is 60 % of the size but never above 22, so 48 may shrink to 22 and 30 to 18.
// The outline is a twelfth of the size, at least 2: 48 gives 4.
TextStyle style::title(float size, Colour colour) {
  return {.size = size,
          .colour = colour,
          .font = engine::Font::title,
          .wraps = false,
          .minSize = std::min(size * 0.6F, 22.0F),
          .outline = std::max(2.0F, size / 12)};
}

TextStyle style::left(TextStyle style, bool top) {
  style.align = Align::start;
  if (top) style.verticalAlign = Align::start;
  return style;
}

Words same(const std::string& text) { return {text, text}; }

Object group(Parent parent, std::string name, Box box) {
  const Object object = Object::create(std::move(name), parent);
  object.setPosition({box.x, box.y});
  object.setSize({box.width, box.height});
  return object;
}

Ref<Image> picture(Parent parent, std::string name, std::string sprite, Box box, Colour tint) {
  return group(parent, std::move(name), box).add<Image>(std::move(sprite), tint);
}

Ref<Text> label(Parent parent, std::string name, Words words, Box box, const TextStyle& style) {
  return group(parent, std::move(name), box).add<Text>(std::move(words), style);
}

Ref<Text> counter(Parent parent, std::string name, std::string icon, Box box) {
  const auto plate = picture(parent, std::move(name), "ui/plate", box);
  const float side = box.height * 0.78F;
  // The icon starts 14 units inside the plate's left edge, and the number fills the rest. On a
  // plate of 200 x 100 the side is 78, the icon spans -86 to -8 and the number -4 to 82.
  picture(plate, "アイコン", std::move(icon), square((side - box.width) / 2 + 14, 0, side));
  return label(plate, "数", same("0"), {side / 2, 0, box.width - side - 36, box.height},
               style::title(box.height * 0.56F));
}

Object grid(Parent parent, std::string name, Box box, int columns, Vec2 cell) {
  const Object object = group(parent, std::move(name), box);
  object.add<engine::Layout>(columns, cell)->centred = true;
  return object;
}

Object hitArea(Parent parent, std::string name, Box box) { return catcher(parent, std::move(name), "blank", box); }

// This covers the siblings made before it, so build it ahead of the window that is to stand in
// front.
Object blocker(Parent parent, std::string name, float darkness) {
  return catcher(parent, std::move(name), "", wholeScreen, rgb(0x0b0618, darkness));
}

Object window(Parent parent, std::string name, Words heading, Box box) {
  const Object frame = catcher(parent, std::move(name), "ui/window", box);
  // The Japanese text alone decides whether there is a ribbon.
  if (heading.ja.empty()) return frame;
  // The ribbon takes 60 % of the window, between 560 and 860 units; a narrow window lowers the
  // floor to its own width less 40. Widths of 1200, 1840 and 500 give 720, 860 and 460.
  const float width = std::clamp(box.width * 0.6F, std::min(box.width - 40, 560.0F), 860.0F);
  const auto ribbon = picture(frame, "見出し", "ui/ribbon", {0, box.height / 2 - 8, width, 104});
  label(ribbon, "テキスト", std::move(heading), {0, 6, width - 150, 76}, style::title(48));
  return frame;
}

Ref<engine::Button> button(Parent parent, std::string name, Words caption, Box box, Binding action, Tone tone) {
  const auto made = pictureButton(parent, std::move(name), buttonSprite(tone), box, std::move(action));
  TextStyle captionStyle = style::title(std::clamp(box.height * 0.38F, 26.0F, 46.0F));
  // A title is a single line by default, but a caption may need two.
  captionStyle.wraps = true;
  // Raised by half the lip, so that the caption is centred on the face and not on the face and lip
  // together.
  label(made, "テキスト", std::move(caption), {0, buttonLip / 2, box.width - 40, box.height - 24}, captionStyle);
  return made;
}

Ref<engine::Button> iconButton(Parent parent, std::string name, std::string icon, Box box, Binding action, Tone tone) {
  const auto made = pictureButton(parent, std::move(name), buttonSprite(tone), box, std::move(action));
  picture(made, "アイコン", std::move(icon), square(0, buttonLip / 2, std::min(box.width, box.height) * 0.6F));
  return made;
}

Ref<engine::Button> wayBack(Ref<engine::Button> made) {
  made->leadsBack = true;
  return made;
}

// The other button builders come through here, so the picture that catches the pointer and the
// Button are always on the same object.
Ref<engine::Button> pictureButton(Parent parent, std::string name, std::string sprite, Box box, Binding action) {
  return bound(catcher(parent, std::move(name), std::move(sprite), box).add<engine::Button>(), std::move(action));
}

Ref<engine::Toggle> toggle(Parent parent, std::string name, Vec2 position, Binding action) {
  // The pressed area is larger than the 132 x 64 face.
  const Object object = hitArea(parent, std::move(name), {position.x, position.y, 150, 90});
  const auto made = object.add<engine::Toggle>();
  // Both faces lie on the same spot, so only one may be active; the "on" face starts hidden.
  made->offMark = switchFace(object, false);
  made->onMark = hidden(switchFace(object, true));
  return bound(made, std::move(action));
}

Ref<engine::Slider> slider(Parent parent, std::string name, Box box, float lowest, float highest, float initial,
                           Binding action) {
  const Object object = hitArea(parent, std::move(name), box);
  // Groove, fill and knob are made in drawing order. The groove is 8 units larger than the fill
  // each way and shows as a rim of 4.
  picture(object, "溝", "ui/round-small", {0, 0, box.width + 8, 28}, palette::night);
  const Object fill = picture(object, "量", "ui/round-small", {0, 0, box.width, 20}, palette::gold).object();
  const Object knob = catcher(object, "つまみ", "ui/knob", square(0, 0, 72));
  const auto made = object.add<engine::Slider>(lowest, highest, initial);
  made->fill = fill;
  made->knob = knob;
  made->onShown();  // it was shown before it had a knob to place
  return bound(made, std::move(action));
}

Ref<engine::DropDown> dropDown(Parent parent, std::string name, Box box, std::vector<Words> options, Binding action) {
  const Object object = catcher(parent, std::move(name), buttonSprite(Tone::plain), box);
  const auto made = object.add<engine::DropDown>();
  // There must be at least one option, as at(0) throws on an empty list. The shift and the reduced
  // width leave room for the arrow.
  made->label = label(object, "テキスト", options.at(0), {-20, buttonLip / 2, box.width - 100, box.height - 24},
                      style::title(36));
  picture(object, "矢印", "ui/arrow", square(box.width / 2 - 44, buttonLip / 2, 34)).object().setRotation(-90);

  made->list = hidden(group(object, "リスト"));
  made->list.setLifted(true);
  // Twice the screen, so that it covers the screen wherever the drop-down stands. Escape closes the list as a click
  // outside it does, before it takes the way back of the screen below.
  wayBack(pictureButton(made->list, "外側", "blank", {0, 0, wholeScreen.width * 2, wholeScreen.height * 2},
                        {made, "close"}));
  // Made after the outside button, so the options lie over it. Option i calls "pick" + i and
  // stands i + 1 heights below the box: with a height of 90, the third calls "pick2" at -270.
  for (std::size_t i = 0; i < options.size(); ++i) {
    const std::string number = std::to_string(i);
    button(made->list, "選択肢" + number, options[i],
           {0, -box.height * static_cast<float>(i + 1), box.width, box.height}, {made, "pick" + number}, Tone::blue);
  }
  // Moved only now, because the label and the loop above still read the options.
  made->options = std::move(options);
  return bound(made, std::move(action));
}

Object scrollList(Parent parent, std::string name, Box box, int columns, Vec2 cell) {
  const Object view = hitArea(parent, std::move(name), box);
  view.add<engine::Mask>();
  const Object content = group(view, "Content", {0, 0, box.width, box.height});
  content.add<engine::Layout>(columns, cell);
  // The bar is 8 thick with its middle 6 units from the edge: along the bottom for a sideways
  // list, else on the right, where a box 400 wide has it from 190 to 198.
  const Box bar = columns == 0 ? Box{0, 6 - box.height / 2, box.width, 8} : Box{box.width / 2 - 6, 0, 8, box.height};
  // A sibling of the content, not a child, so that it neither scrolls nor takes a cell in the
  // layout.
  const Object thumb = hidden(picture(view, "スクロールバー", "ui/bar", bar, rgb(0xcfc3f2, 0.7F))).object();
  const auto scroll = view.add<engine::ScrollView>();
  scroll->content = content;
  scroll->thumb = thumb;
  // The caller fills the content; the clipped view around it is its parent().
  return content;
}

}  // namespace scenes

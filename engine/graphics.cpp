/*
 * Lists the fields of the drawable components and settles where a text gets its words. A Text has
 * either its own words or a source that is called at each read, and setting one drops the other.
 * Localiser builds on this by moving a text's words into itself and making the text follow them.
 */
#include "engine/graphics.h"

#include <charconv>

#include "engine/table.h"

namespace engine {
namespace {

const Text& asText(const void* field) { return *static_cast<const Text*>(field); }
Text& asText(Component* component) { return *static_cast<Text*>(component); }

}  // namespace

COMPONENT_TABLE(Image) { MEMBERS(sprite, colour, catchesPointer); }

// Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole path is the name. The
// view points into `sprite` and is valid only until that changes.
std::string_view Image::spriteName() const { return std::string_view(sprite).substr(sprite.rfind('/') + 1); }

// The field is the whole component, because a text that follows a source has no words of its own to store.
constinit const FieldType Text::wordsField{
    .toValue =
        [](const void* field) {
          return asText(field).source_ ? Value() : FieldTraits<Words>::toValue(asText(field).words_);
        },
    .fromValue =
        [](const Value& value, void* field) {
          Words words;
          // Null is what a live text stores, so it is accepted and changes nothing: the source
          // stays in place.
          if (!FieldTraits<Words>::fromValue(value, words)) return value.isNull();
          static_cast<Text*>(field)->set(std::move(words));
          return true;
        },
    .show = [](const void* field) { return asText(field).get(); },
    .equal =
        [](const void* a, const void* b) {
          // Functions cannot be compared, so two live texts count as equal whatever their sources,
          // since follow empties their own words.
          return !asText(a).source_ == !asText(b).source_ && asText(a).words_ == asText(b).words_;
        },
    .assign =
        [](void* to, const void* from) {
          Text& text = *static_cast<Text*>(to);
          text.words_ = asText(from).words_;
          text.source_ = asText(from).source_;
        },
};

COMPONENT_TABLE(Text) {
  // Converted to Text before it becomes void*, because wordsField casts it straight back to Text.
  table.custom({"text", &wordsField, [](Component* text) -> void* { return &asText(text); }});
  table.custom({"size", &fieldTypeOf<float>, [](Component* text) -> void* { return &asText(text).style.size; }});
  table.custom({"colour", &fieldTypeOf<Colour>, [](Component* text) -> void* { return &asText(text).style.colour; }});
  TRANSIENT(inlays);
}

std::string Text::get() const { return source_ ? source_(object()).current() : words_.current(); }
Words Text::words() const { return source_ ? source_(object()) : words_; }

int Text::number() const {
  const std::string text = get();
  const char* const end = text.data() + text.size();
  int value = 0;
  // from_chars takes no leading plus, so one is skipped. The digits must reach the end: "+12"
  // gives 12, while "12a" gives 0. A number too large for int leaves `value` at 0.
  return std::from_chars(text.data() + (text.starts_with('+') ? 1 : 0), end, value).ptr == end ? value : 0;
}

void Text::set(std::string_view text) {
  words_.ja = text;
  words_.en = words_.ja;
  source_ = nullptr;
}

void Text::set(Words words) {
  words_ = std::move(words);
  source_ = nullptr;
}

void Text::setNumber(int value) { set(std::to_string(value)); }

void Text::follow(Source source) {
  words_ = {};
  source_ = std::move(source);
}

COMPONENT_TABLE(Localiser) { TRANSIENT(words); }

Ref<Localiser> Localiser::attach(Ref<Text> text) {
  const Ref<Localiser> localiser = text.object().add<Localiser>();
  // Must come before follow, which clears the text's own words.
  localiser->words = text->words();
  // Looks the localiser up from the object passed in and captures no handle, so a copied text
  // finds the one on its own object. With none there, or one switched off, the text is empty.
  text->follow([](Object object) {
    const Ref<Localiser> filler = object.get<Localiser>();
    return filler && filler->enabled() ? filler->words : Words{};
  });
  return localiser;
}

COMPONENT_TABLE(Mask) {}

}  // namespace engine

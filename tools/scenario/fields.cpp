/*
 * Reads a component's field by name as text and pairs it with a function that writes text back. A
 * lookup starts from an object, whose components are searched in slot order, or from a component
 * type, whose single live instance is sought in the scene. Writing converts the text by the
 * field's type and fails when the field refuses the value. The write function holds a plain
 * pointer to the component, so it must be used while that component exists.
 */
#include "tools/scenario/fields.h"

#include <algorithm>

#include "engine/table.h"
#include "engine/world.h"
#include "tools/harness/failure.h"
#include "tools/harness/screen.h"
#include "tools/scenario/arguments.h"
#include "tools/scenario/script.h"
#include "スクリプト/控えの操作.h"
#include "スクリプト/盤面.h"

namespace scenario {

namespace {

using engine::Component;
using engine::Field;
using engine::Object;
using engine::Value;
using game::盤面;
using harness::fail;

// Converts one element. A type with forEachHandle takes an object, and "-" clears it; for other
// types the look of the text decides between boolean, number and string.
Value literal(const Field& field, const std::string& text) {
  if (field.type->forEachHandle != nullptr) {
    if (text == "-") return {};
    const Object card = game::カードのテンプレート(text);  // outlasts a hand card of that name
    return engine::FieldTraits<Object>::toValue(card ? card : harness::findByPath(text));
  }
  if (text == "true" || text == "false") return text == "true";
  const auto number = asNumber(text);
  if (!number) return text;
  // Digits and minus signs alone make an integer, so "5" is one and "5.0" is a real. An integer
  // too large for int fails in toInt instead of becoming a real.
  return text.find_first_not_of("-0123456789") == std::string::npos ? Value(toInt(text)) : Value(*number);
}

void write(const Field& field, Component* instance, const std::string& text) {
  Value value;
  if (field.type->count != nullptr) {
    Value::List elements;
    for (const std::string& element : splitList(text)) elements.push_back(literal(field, element));
    value = std::move(elements);
  } else if (field.type == &engine::fieldTypeOf<std::string>) {
    // Strings bypass literal, which would turn "12" or "true" into a number or a boolean.
    value = text == "-" ? "" : text;
  } else {
    value = literal(field, text);
  }
  if (!field.write(instance, value)) fail("\"{}\" does not fit the field {}", text, field.name);
}

Answer answer(const Field& field, Component* instance) {
  void* data = field.in(instance);
  if (field.type == &engine::fieldTypeOf<engine::Ref<engine::Text>>) {
    // A reference to a text answers with what that text shows, and writing changes the text, not
    // the reference. An empty reference falls through and is shown as a field.
    if (const Object text = static_cast<engine::Ref<engine::Text>*>(data)->object()) return textOf(text);
  }
  Answer found{.text = field.type->show(data),
               .write = [&field, instance](const std::string& text) { write(field, instance, text); }};
  if (field.type->count != nullptr) {
    found.kind = Answer::Kind::list;
    found.count = field.type->count(data);
  } else if (field.type == &engine::fieldTypeOf<float>) {
    // Marks the value for comparison with a margin; integers keep the default kind and are
    // compared exactly.
    found.kind = Answer::Kind::real;
  }
  return found;
}

bool isTemplate(Object object) {
  const std::array holders{盤面._カード一覧,     盤面._特殊カード一覧,   盤面._敵一覧,       盤面._味方一覧,
                           盤面._ボススキル一覧, 盤面._エフェクト一覧,   盤面._スキル一覧,   盤面._スキル情報一覧,
                           盤面._アイテム一覧,   盤面._アイテム情報一覧, 盤面._イベント一覧, 盤面._特殊イベント一覧,
                           盤面._進行パネル一覧};
  // Starting from the parent keeps a holder from counting as a template of its own.
  return std::ranges::any_of(holders, [&](Object holder) { return harness::isWithin(object.parent(), holder); });
}

Component& liveInstance(const engine::ComponentType& type) {
  std::vector<Component*> instances;
  harness::forEachObject(engine::sceneRoot(), [&](Object object) {
    for (int slot = 0; slot < object.componentCount(); ++slot) {
      Component* component = object.component(slot);
      if (component->type().isA(type) && !isTemplate(object)) instances.push_back(component);
    }
  });
  const auto isHidden = [](const Component* component) { return !harness::isOnStage(component->object()); };
  // Hidden instances are dropped only if another is on stage. One shown and two hidden give the
  // shown one; a single hidden one still serves; two hidden ones fail below.
  if (!std::ranges::all_of(instances, isHidden)) std::erase_if(instances, isHidden);
  if (instances.size() != 1) fail("{} has {} live instances, not one", type.name, instances.size());
  return *instances.front();
}

}  // namespace

Answer fieldOf(Object object, std::string_view name) {
  for (int slot = 0; slot < object.componentCount(); ++slot) {
    Component* component = object.component(slot);
    if (const Field* field = component->type().field(name)) return answer(*field, component);
  }
  fail("\"{}\" has no field {}", object.name(), name);
}

Answer fieldOf(const engine::ComponentType& type, std::string_view name) {
  const Field* field = type.field(name);
  if (field == nullptr) fail("{} has no field {}", type.name, name);
  // A class-wide field needs no instance, so it can be read even when there is none or there are
  // several.
  return answer(*field, field->classWide ? nullptr : &liveInstance(type));
}

Answer textOf(Object object) {
  const auto text = object.get<engine::Text>();
  if (!text) fail("\"{}\" shows no text", object.name());
  return {.text = text->get(), .write = [text](const std::string& value) { text->set(value); }};
}

}  // namespace scenario

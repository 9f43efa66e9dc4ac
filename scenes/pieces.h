#pragma once

// What cards of every kind have in common.

#include <string>
#include <string_view>

#include "engine/value.h"
#include "scenes/kit.h"

namespace scenes {

/// An entry of a content table.
using Entry = engine::Value;

/// The name that the player reads: "Aコモン-ボルト" is ボルト, or Bolt.
Words displayName(const Entry& entry);
/// "コモン", "アンコモン", "レア" or "レジェンド", by the word before the hyphen of a name; "特殊" when there is none.
std::string rarityOf(std::string_view name);
Colour rarityColour(std::string_view rarity);
/// One to four stars, so that rarity does not hang on colour alone.
Ref<Image> rarityStars(Parent parent, const std::string& rarity, Vec2 position, float width);

/// The text "テキスト（パワー）" on a badge; `side` is "カード", "味方" or "敵".
Ref<Text> powerBadge(Parent parent, const std::string& side, Vec2 position, float width, int power);
/// The style of an effect text, which may shrink a long way.
TextStyle effectStyle(float size, float minSize);

/// Explains the entry's "terms", and is inactive when it has none. The picture and the text, its child 0, start out
/// disabled: whoever enlarges the card shows them.
Object glossary(Parent parent, std::string name, const Entry& entry, Box box, float textSize);

inline constexpr Vec2 displayCardSize{380, 520};
/// The upright card on which a skill or an item is offered or explained: frame, picture, stars, and the two texts of
/// the given names. It catches no pointer.
Object displayCard(Parent parent, const std::string& table, const Entry& entry, std::string nameText,
                   std::string effectText);

/// Switches off the component that a builder has just made, but not its object, and passes it on.
template <class Kind>
Ref<Kind> disabled(Ref<Kind> component) {
  component->setEnabled(false);
  return component;
}

}  // namespace scenes

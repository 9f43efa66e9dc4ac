#pragma once

#include "scenes/pieces.h"

namespace scenes {

inline constexpr Vec2 skillSize{880, 424};
/// The row of five fruit sockets along the foot of a skill: its middle and the pitch of the sockets.
inline constexpr Vec2 skillSockets{110, -169};
inline constexpr float skillSocketPitch = 93;

/// The display card of a skill of the table "スキル", of `displayCardSize`. Where the effect text is written by the
/// skill's script, whoever shows the card copies it from a live skill.
Object buildSkillDisplayCard(Parent parent, const Entry& entry);

/// Every skill as it stands in the slot, and its display card.
void buildSkillTemplates(Object skills, Object displayCards, bool tutorial);

/// Sorts the templates into the four leaders' pools by the letter that starts their keys. The tutorial's own skill
/// belongs to none, so no leader loses it.
void wireSkillPools(const std::array<std::vector<Object>*, 4>& pools, Object templates);

}  // namespace scenes

#pragma once

#include <bitset>
#include <string>
#include <vector>

#include "engine/object.h"

namespace autoplay {

/// Which cards, enemies, skills, boss skills, items and events have acted. Plain data, so processes can share it.
class Sightings {
 public:
  void add(const std::string& name);
  void add(const Sightings& other) { seen_ |= other.seen_; }
  /// In the order of the content tables.
  std::vector<std::string> unseen() const;

 private:
  std::bitset<2048> seen_;
};

/// Tells from the board, frame by frame, what acts. Being dealt, offered, charged or voided does not count.
class Spotter {
 public:
  void look(Sightings& sightings);

 private:
  void lookAtSkills(Sightings& sightings);
  void lookAtBossSkill(Sightings& sightings);
  void lookAtItems(Sightings& sightings);

  engine::Object firingSkill_;
  std::string bossSkill_;  // on its way to act
  bool bossSkillVoided_ = false;
  std::vector<engine::Object> items_;
};

}  // namespace autoplay

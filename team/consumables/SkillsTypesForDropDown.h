#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/enums/DomainEnums.h"

namespace Tamvire::Game::Consumables {

// One entry of the item picker's skill drop-down: a single skill to filter
// by, a required number of the player's main skills among an equipment's
// bonuses, or neither (a separator row that cannot be chosen).
struct SkillsTypesForDropDown {
  using Skills = JQW::Domain::Models::Enums::Skills;

  // The text of the separator entry.
  static constexpr std::string_view NanText = "nan";

  std::optional<Skills> Skill;
  std::optional<int> MainMatchCount;

  SkillsTypesForDropDown() = default;
  SkillsTypesForDropDown(Skills skill) : Skill(skill) {}
  SkillsTypesForDropDown(int count) : MainMatchCount(count) {}

  bool IsEmpty() const { return !Skill && !MainMatchCount; }
  // The skill's enumeration name, else the count in decimal, else "nan".
  std::string ToString() const;

  bool operator==(const SkillsTypesForDropDown&) const = default;
};

}  // namespace Tamvire::Game::Consumables

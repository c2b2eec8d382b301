/*
 * Turns a drop-down entry into text, testing the skill first; a count of 2 gives "2".
 */
#include "team/consumables/SkillsTypesForDropDown.h"

#include "data/json/EnumTable.h"

namespace Tamvire::Game::Consumables {

std::string SkillsTypesForDropDown::ToString() const {
  if (Skill) return data::json::EnumToString(*Skill);
  if (MainMatchCount) return std::to_string(*MainMatchCount);
  return std::string(NanText);
}

}  // namespace Tamvire::Game::Consumables

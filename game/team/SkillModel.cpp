/*
 * Names a player skill by its locale key and raises an event when its points are set.
 */
#include "game/team/SkillModel.h"

#include <array>
#include <utility>

namespace Tamvire::Game::Models::EPS {

// LocaleKeyName is declared before type_, so it is initialized first and reads the word before it
// is moved from.
SkillModel::SkillModel(std::string type, int points)
    : LocaleKeyName(GetSkillName(type)), type_(std::move(type)), points_(points) {
  OnModelChanged.Invoke();
}

void SkillModel::Points(int value) {
  points_ = value;
  OnModelChanged.Invoke();
}

// "speed" gives "game.main.skills.speed", while "Speed" gives an empty string.
std::string SkillModel::GetSkillName(std::string_view type) {
  static constexpr std::array<std::string_view, 8> kWords = {"faceoff", "speed",  "dribbling", "throw",
                                                             "stamina", "steal",  "reaction",  "reliability"};
  for (std::string_view word : kWords) {
    if (word == type) return "game.main.skills." + std::string(word);
  }
  return {};
}

}  // namespace Tamvire::Game::Models::EPS

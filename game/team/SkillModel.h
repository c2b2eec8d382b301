#pragma once

#include <string>
#include <string_view>

#include "engine/events/Event.h"

namespace Tamvire::Game::Models::EPS {

// An older named skill of a player.
class SkillModel {
 public:
  SkillModel(std::string type, int points);

  // The locale key of a lower-case skill word; the empty string for any
  // other word (the match is exact).
  static std::string GetSkillName(std::string_view type);

  const std::string& Type() const { return type_; }
  int Points() const { return points_; }
  void Points(int value);
  int AddedPoints = 0;
  std::string LocaleKeyName;
  engine::Event<> OnModelChanged;

 private:
  std::string type_;
  int points_ = 0;
};

}  // namespace Tamvire::Game::Models::EPS

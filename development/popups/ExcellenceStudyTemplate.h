#pragma once

#include <string_view>

#include "engine/core/GameObject.h"

namespace Tamvire::Game::Popups {

// The template of the excellence tree popup and of its skill rows.
struct ExcellenceStudyTemplate {
  static constexpr std::string_view SkillRowTemplate = "Development/BranchSkillBonusRenderer";
  static void Build(engine::GameObject& root);
};

}  // namespace Tamvire::Game::Popups

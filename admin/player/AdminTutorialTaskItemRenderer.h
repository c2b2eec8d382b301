#pragma once

#include <string_view>

#include "data/records/progression/TutorialDto.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "engine/ui/Button.h"
#include "progression/renderers/TutorialTaskItemRenderer.h"

namespace Tamvire::Game::Views::Admin {

// A checklist row of the admin player card: the beginner checklist's own row
// (built by it, on the same object) shown for another user, without its
// go-to and not-complete buttons and with the take made inert, and one more
// button `_set` that asks to complete the step ("adm.setTutor").
class AdminTutorialTaskItemRenderer final : public engine::Component {
 public:
  using TutorialStepDto = Network::Data::ResultModels::Dtos::TutorialStepDto;

  static constexpr std::string_view SetTutorEvent = "adm.setTutor";

  static const engine::Template& Row();

  void SetData(const TutorialStepDto& step);
  // Raises "adm.setTutor" with the row's step type.
  void CompleteAdmin();

  const TutorialStepDto& Step() const { return _step; }

  engine::Handle<Renderers::TutorialTaskItemRenderer> _row;
  engine::Handle<engine::Button> _set;

 private:
  TutorialStepDto _step;
};

}  // namespace Tamvire::Game::Views::Admin

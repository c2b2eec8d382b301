#pragma once

#include <vector>

#include "data/records/competitions/TournamentHistoryDto.h"
#include "engine/core/Component.h"
#include "engine/core/Template.h"

namespace engine {
class RectTransform;
}

namespace Tamvire::Game::Views {

namespace Renderers {
class CupHistoryItemRenderer;
}

// The history tab of the cup rooms page: each time it is shown it asks for
// the cups the user played and lists them newest first, undated last. A
// failed answer keeps the rows.
class CupHistoryView : public engine::Component {
 public:
  using TournamentHistoryDto = Network::Data::ResultModels::Dtos::TournamentHistoryDto;

  engine::RectTransform* _content = nullptr;
  engine::Template _rowTemplate;

  static std::vector<TournamentHistoryDto> Ordered(std::vector<TournamentHistoryDto> entries);
  std::vector<Renderers::CupHistoryItemRenderer*> Rows() const;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void Clear();
};

}  // namespace Tamvire::Game::Views

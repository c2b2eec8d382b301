#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/matches/AttackTeamModel.h"

namespace Tamvire::Game::Views::Renderers {

// One player of the older squad view of another club: level, shirt number,
// rank in upper case, and a cell per available card slot. Cells are built in
// front of the earlier ones, so the last slot stands first; a slot holding a
// card shows that card type's small icon, the others are tinted empty.
class AttackTeamPopupPlayerRenderer final : public engine::Component {
 public:
  using PlayerModel = Models::AttackTeamModel::AttackTeamPopupPlayerModel;

  static constexpr std::string_view LevelKey = "game.common.level2";

  void SetData(const PlayerModel& model);

  // The slot cells from first to last sibling, as they stand in the row.
  std::vector<engine::Image*> Cells() const;

  // The row and its card cell, registered by name.
  static void BuildRow(engine::GameObject& root);
  static void BuildCard(engine::GameObject& root);
  static void Register();

  engine::Handle<engine::Label> _levelText;
  engine::Handle<engine::Label> _numberText;
  engine::Handle<engine::Label> _rankText;
  // Where the cells go, and what each one is built from.
  engine::Handle<engine::GameObject> _cardsParent;
  engine::Template _cardTemplate;

 private:
  void ClearCells();
  void FillCell(engine::Image& cell, const PlayerModel& model, int slot) const;
};

}  // namespace Tamvire::Game::Views::Renderers

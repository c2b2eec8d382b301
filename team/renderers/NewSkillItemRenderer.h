#pragma once

#include "data/records/PlayerParts.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/team/PlayerTeamModel.h"

namespace Tamvire::Game::Views::Renderers {

// A row of the per-player skills popup: the skill's icon and name, its total
// and the academy's share of it. The fields of the other sources of the
// total stay hidden, as the skill record does not split them out.
class NewSkillItemRenderer final : public engine::Component {
 public:
  void SetData(const JQW::Application::Managers::DTOs::SkillDto& skill, const Models::EPS::PlayerTeamModel& player);

  engine::Handle<engine::Image> _icon;
  engine::Handle<engine::Label> _title;
  engine::Handle<engine::Label> _total;
  engine::Handle<engine::Label> _withOtl;
  engine::Handle<engine::Label> _cards;
  engine::Handle<engine::Label> _talents;
  engine::Handle<engine::Label> _equip;
  engine::Handle<engine::Label> _academ;
  engine::Handle<engine::GameObject> _notifIcon;
};

}  // namespace Tamvire::Game::Views::Renderers

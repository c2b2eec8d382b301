#pragma once

#include "data/models/AreaDataModel.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/types/Guid.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Tamvire::Game::Views::Renderers {

// One line of the older rink view's newest-events panel: the minute label,
// the event's text on the side of the club it belongs to, and for a goal
// the side's colours and goal mark; a period start shows its period.
class AreaInfoRenderer final : public engine::Component {
 public:
  static constexpr engine::Color White{1, 1, 1, 1};

  // Texts empty, goal marks off, the period line hidden, the gray look.
  void Clear();
  // A null entry leaves the line cleared.
  void SetData(const Models::Area::AreaDataModel* data, const engine::Guid& myId, const engine::Guid& enemyId);
  // The shootout's line: no time or side texts, the period line telling
  // that the match goes to a shootout.
  void SetBullites();

  engine::Handle<engine::Label> timeText;
  engine::Handle<engine::Label> myText;
  engine::Handle<engine::Label> enemyText;
  engine::Handle<engine::Image> oval;
  engine::Handle<engine::GameObject> greenGoal;
  engine::Handle<engine::GameObject> redGoal;
  engine::Handle<engine::GameObject> periodObject;
  engine::Handle<engine::Label> periodText;
  engine::Color grayColor{0.5f, 0.5f, 0.5f, 1};

 private:
  void SideColours(engine::Color color);
  engine::Label* Side(const Models::Area::AreaDataModel& data, const engine::Guid& myId) const;
};

}  // namespace Tamvire::Game::Views::Renderers

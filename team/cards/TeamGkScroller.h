#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/HorizontalScrollSnap.h"

namespace Tamvire::Game::Views::Renderers {

// Keeps the goalkeepers' strip of a paged team field in step with the
// field: its page 1 while the field shows page 4, else its page 0, and page
// 0 at once when a goalkeeper swap starts. Listens to the team page's swap
// events while it lives.
class TeamGkScroller final : public engine::Component {
 public:
  static constexpr int GoalkeepersFieldPage = 4;

  engine::Handle<engine::HorizontalScrollSnap> _teamSnap;
  engine::Handle<engine::HorizontalScrollSnap> _gkSnap;
  engine::Handle<engine::GameObject> _gkDarkArea;

  // The goalkeepers' page for a page of the field.
  static int GkPageFor(int teamPage) { return teamPage == GoalkeepersFieldPage ? 1 : 0; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnTeamPageChanged(int page);
  void FollowAtEndOfFrame();
  void OnEndGkCastling();
  void OnStartCastling();

  bool wired_ = false;
};

}  // namespace Tamvire::Game::Views::Renderers

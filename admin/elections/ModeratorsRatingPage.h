#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "game/admin/RatingController.h"
#include "social/rating/RatingsNavBar.h"

namespace Tamvire::Game::Views::Elections {

// The moderators page (page Moderators): while the voting waits, its begin
// countdown; while it runs, its end countdown and the candidates; otherwise
// the elected moderators whose authority has not ended. Each showing asks
// the elections controller for the moderator rating; at the begin and the
// end of the voting it asks again, once per period (the need-update mark).
// The rating has no server operation yet: an unavailable answer still draws
// what the controller holds, and the end of a period asks again only after
// a rating that did arrive, so a stub answer never turns into a loop.
class ModeratorsRatingPage final : public engine::Component {
 public:
  using Controller = Controllers::RatingController;

  // Scene data: the rows' parent, the candidates view, the mode markers and
  // timers, and the ratings tab bar (ratings 1, candidates 2, moderators 3).
  engine::Handle<engine::GameObject> _content;
  engine::Handle<engine::GameObject> _candidatesView;
  engine::Handle<engine::GameObject> _votingMarker;
  engine::Handle<engine::GameObject> _waitMarker;
  engine::Handle<engine::Label> _beginTimer;
  engine::Handle<engine::Label> _endTimer;
  engine::Handle<Views::Pages::RatingsNavBar> navBarRatings;
  engine::Handle<engine::Toggle> _goToVoting;
  engine::Handle<engine::Toggle> _closeVoting;

  static constexpr int CandidatesTab = 2;
  static constexpr int ModeratorsTab = 3;

  // The page of the main scene (one at a time).
  static ModeratorsRatingPage* Instance() { return _instance.Get(); }

  bool Shown() const { return shown_; }
  bool VotingShown() const { return votingShown_; }
  bool NeedUpdate() const { return needUpdate_; }

  void ShowVoting();
  void HideVoting();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnShow();
  void OnHide();
  void RequestRating();
  void Draw();
  void OnRating(bool loaded);
  void OnTimer();
  void OnTeamSelected(const Controllers::ElectionTeam& team);
  void ClearList();

  static inline engine::Handle<ModeratorsRatingPage> _instance;
  Controller* controller_ = nullptr;
  bool shown_ = false;
  bool votingShown_ = false;
  bool needUpdate_ = false;
  bool lastRatingArrived_ = false;
  int request_ = 0;
};

}  // namespace Tamvire::Game::Views::Elections

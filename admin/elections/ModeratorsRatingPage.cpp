/*
 * Runs the moderators page: it listens to the timer and the event bus only while shown, asks the
 * controller for the rating and rebuilds the list from what the controller holds. OnShow draws the
 * held data first, then OnRating redraws when the answer comes; OnTimer moves the countdown and
 * asks again at a period's end. request_ ties an answer to the latest request, and needUpdate_
 * stops the timer's work while one is awaited. ShowVoting and HideVoting fill the same parent with
 * candidate or moderator rows.
 */
#include "admin/elections/ModeratorsRatingPage.h"

#include "admin/elections/ModeratorRatingItemRenderer.h"
#include "admin/elections/ElectionsStyle.h"
#include "admin/elections/ModeratorVoteItemRenderer.h"
#include "common/renderers/RatingItemRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "shell/navigation/BasePage.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/session/GameData.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/timer/GameTimer.h"

namespace Tamvire::Game::Views::Elections {

void ModeratorsRatingPage::Awake() {
  _instance = engine::Handle<ModeratorsRatingPage>(this);
  Controllers::IGameRoot* root = GameRoot::Instance();
  controller_ = root != nullptr ? root->GetController<Controller>() : nullptr;
  if (auto* page = gameObject().GetComponent<Navigation::BasePage>()) {
    page->OnShow.Add(engine::MakeDelegate(this, &ModeratorsRatingPage::OnShow));
    page->OnHide.Add(engine::MakeDelegate(this, &ModeratorsRatingPage::OnHide));
  }
  engine::Handle<ModeratorsRatingPage> self(this);
  // The tabs act only while the page is shown: the navigator's start hides
  // the page, and a tab marked without notification changes nothing.
  if (_goToVoting) {
    _goToVoting->onValueChanged().AddListener([self](bool on) {
      if (self && on && self->shown_) self->ShowVoting();
    });
  }
  if (_closeVoting) {
    _closeVoting->onValueChanged().AddListener([self](bool on) {
      if (self && on && self->shown_) self->HideVoting();
    });
  }
}

void ModeratorsRatingPage::OnDestroy() {
  if (auto* page = gameObject().GetComponent<Navigation::BasePage>()) {
    page->OnShow.Remove(engine::MakeDelegate(this, &ModeratorsRatingPage::OnShow));
    page->OnHide.Remove(engine::MakeDelegate(this, &ModeratorsRatingPage::OnHide));
  }
  // Called directly, so a page destroyed while shown still leaves the bus and the timer; for a
  // hidden page it returns at once.
  OnHide();
  // A newer page may already have taken the place in its Awake; only the page that still holds it
  // gives it up.
  if (_instance.Get() == this) _instance = {};
}

void ModeratorsRatingPage::OnShow() {
  // A repeated show must not subscribe a second time, as OnHide removes each delegate once.
  if (shown_) return;
  shown_ = true;
  auto& bus = ZRTools::EventsSystem::EventsManager::Instance();
  bus.Add(Controller::OnLeaderItemSelectedEvent, this, &ModeratorsRatingPage::OnTeamSelected);
  GameTimer::OnSecondsChanged() += engine::MakeDelegate(this, &ModeratorsRatingPage::OnTimer);
  needUpdate_ = true;
  // The number rises on showing, hiding and asking, so late answers fall away. First showing 1,
  // hiding 2, showing again 3: the answer carrying 1 is dropped although the page is shown.
  ++request_;
  const int request = request_;
  engine::Handle<ModeratorsRatingPage> self(this);
  // Draw uses controller_ without a test, so this return has to stay above it.
  if (controller_ == nullptr) return;
  // What the controller holds shows at once, while the rating is asked.
  Draw();
  controller_->GetRating(Controller::RatingType::MODER, [self, request](bool loaded) {
    if (self && self->shown_ && self->request_ == request) self->OnRating(loaded);
  });
}

void ModeratorsRatingPage::OnHide() {
  if (!shown_) return;
  shown_ = false;
  ++request_;
  ZRTools::EventsSystem::EventsManager::Instance().Remove(Controller::OnLeaderItemSelectedEvent, this,
                                                         &ModeratorsRatingPage::OnTeamSelected);
  GameTimer::OnSecondsChanged() -= engine::MakeDelegate(this, &ModeratorsRatingPage::OnTimer);
  if (_candidatesView) _candidatesView->SetActive(false);
  votingShown_ = false;
}

// When the request is skipped, needUpdate_ stays as OnTimer set it, and the countdown rests until
// the page is shown again.
void ModeratorsRatingPage::RequestRating() {
  // A period's end asks again only after a rating that arrived: the stub
  // answers unavailable at once, and asking again would loop every frame.
  if (controller_ == nullptr || !lastRatingArrived_) return;
  ++request_;
  const int request = request_;
  engine::Handle<ModeratorsRatingPage> self(this);
  controller_->GetRating(Controller::RatingType::MODER, [self, request](bool loaded) {
    if (self && self->shown_ && self->request_ == request) self->OnRating(loaded);
  });
}

void ModeratorsRatingPage::Draw() {
  ClearList();
  const bool voting = controller_->Mode() == Controller::ElectionsMode::Voting;
  if (_votingMarker) _votingMarker->SetActive(voting);
  if (_waitMarker) _waitMarker->SetActive(!voting);
  if (_candidatesView) _candidatesView->SetActive(false);
  if (_beginTimer) _beginTimer->text(GameTimer::GetGameTimeStringLong(GameTimer::TimeLeftSeconds(controller_->VotingBeginAt())));
  if (_endTimer) _endTimer->text(GameTimer::GetGameTimeStringLong(GameTimer::TimeLeftSeconds(controller_->VotingEndAt())));
  // Only read here: OnRating needs the same flag for its redraw and clears it there.
  if (controller_->ShowVotingImmidiate) {
    ShowVoting();
  } else {
    HideVoting();
  }
}

void ModeratorsRatingPage::OnRating(bool loaded) {
  lastRatingArrived_ = loaded;
  ClearList();
  // Has to be cleared before the OnTimer call below, which returns at once while the mark is set
  // and would leave the countdowns undrawn.
  needUpdate_ = false;
  const bool voting = controller_->Mode() == Controller::ElectionsMode::Voting;
  if (_votingMarker) _votingMarker->SetActive(voting);
  if (_waitMarker) _waitMarker->SetActive(!voting);
  if (_candidatesView) _candidatesView->SetActive(false);
  OnTimer();
  if (controller_->ShowVotingImmidiate) {
    ShowVoting();
  } else {
    HideVoting();
  }
  controller_->ShowVotingImmidiate = false;
}

void ModeratorsRatingPage::OnTimer() {
  if (needUpdate_ || controller_ == nullptr) return;
  if (controller_->Mode() == Controller::ElectionsMode::Wait) {
    if (_beginTimer) _beginTimer->text(GameTimer::GetGameTimeStringLong(GameTimer::TimeLeftSeconds(controller_->VotingBeginAt())));
    if (GameTimer::TimeLeftSecondsDouble(controller_->VotingBeginAt()) < 1) {
      // Set before the request, so the ticks that follow do not ask again for the same period.
      needUpdate_ = true;
      RequestRating();
    }
  }
  // The mark is tested again because the branch above may just have asked for a new rating.
  if (!needUpdate_ && controller_->Mode() == Controller::ElectionsMode::Voting) {
    if (_endTimer) _endTimer->text(GameTimer::GetGameTimeStringLong(GameTimer::TimeLeftSeconds(controller_->VotingEndAt())));
    if (GameTimer::TimeLeftSecondsDouble(controller_->VotingEndAt()) < 1) {
      needUpdate_ = true;
      RequestRating();
      // The candidates give way to the moderators at once, without waiting for the answer.
      HideVoting();
    }
  }
}

void ModeratorsRatingPage::ClearList() {
  if (!_content) return;
  // Every child goes, not only the rows made here, so nothing lasting may be placed under
  // _content.
  for (engine::GameObject* child : _content->Children()) engine::Destroy(child);
}

void ModeratorsRatingPage::ShowVoting() {
  votingShown_ = true;
  if (_candidatesView) _candidatesView->SetActive(true);
  if (navBarRatings) navBarRatings->MarkTab(CandidatesTab);
  ClearList();
  if (controller_ == nullptr || !_content) return;
  for (const auto& candidate : controller_->Candidates()) {
    auto row = engine::Resources::Instantiate<ModeratorVoteItemRenderer>(ElectionsStyle::CandidateRowTemplate, _content.Get());
    if (row) row->Set(candidate, controller_->TotalVotes());
  }
}

void ModeratorsRatingPage::HideVoting() {
  votingShown_ = false;
  if (_candidatesView) _candidatesView->SetActive(false);
  if (navBarRatings) navBarRatings->MarkTab(ModeratorsTab);
  ClearList();
  if (controller_ == nullptr || !_content) return;
  for (const auto& moderator : controller_->Teams()) {
    // A moderator with 0.5 s left still gets a row, which then removes itself on its first tick.
    if (GameTimer::TimeLeftSecondsDouble(moderator.authorityEndAt) <= 0) continue;
    auto row = engine::Resources::Instantiate<ModeratorRatingItemRenderer>(ElectionsStyle::ModeratorRowTemplate, _content.Get());
    if (row) row->Set(moderator);
  }
}

void ModeratorsRatingPage::OnTeamSelected(const Controllers::ElectionTeam& team) {
  // The rows drop the same ids before they send, but the event travels on a shared bus, so the
  // test is repeated at the receiving end.
  if (team.userId.IsEmpty() || GameData::IsMyUserId(team.userId)) return;
  if (auto* popups = Tamvire::Game::Popups::PopupsManager::Instance()) popups->SetPreloadDelaySeconds(0);
  Renderers::RatingItemRenderer::OpenEnemyCard(team.userId);
}

}  // namespace Tamvire::Game::Views::Elections

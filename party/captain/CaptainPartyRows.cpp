/*
 * Drives three kinds of rows: the mission card, the member row and the bot row. Each gets its data
 * through a SetData-style call that fills whichever labels are wired, while button listeners are
 * added once in Awake and read the row's current fields when clicked, so a row can be filled again
 * without adding them anew. Taps leave through the page, an event or a popup. The mission card
 * also listens to the seconds timer while enabled, and an end time is what turns it from a list
 * card into the selected one.
 */
#include "party/captain/CaptainPartyRows.h"

#include <algorithm>
#include <numeric>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Timers.h"
#include "engine/events/Delegate.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/RichText.h"
#include "engine/tween/ObjectTweens.h"
#include "game/party/CaptainPartyController.h"
#include "party/captain/CaptainPartyPage.h"
#include "party/captain/CaptainPartyRewardsInfoPopup.h"
#include "party/page/PartyMissionRenderer.h"
#include "common/renderers/RatingItemRenderer.h"
#include "shell/popups/IPopup.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/session/GameData.h"
#include "shell/settings/UISettings.h"
#include "team/renderers/PlayerRenderer.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/extensions/ExtensionMethods.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/timer/GameTimer.h"

namespace Tamvire::Game::Views::Renderers {

using ZRTools::EventsSystem::EventsManager;
using ZRTools::Localization::LocaleManager;

namespace {
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kBlack{0, 0, 0, 1};
}  // namespace

std::string CaptainMissionRenderer::PowerRange(const CaptainPartyMissionDto& model) {
  // minmax_element answers end iterators for an empty list, which must not be dereferenced, so
  // that case leaves first. Powers 40, 55 and 47 give "40-55"; a single 40 gives "40-40".
  if (!model.PowerOfBots || model.PowerOfBots->empty()) return "-";
  const auto [low, high] = std::minmax_element(model.PowerOfBots->begin(), model.PowerOfBots->end());
  return engine::TextFormat::Format("{0}-{1}", *low, *high).text;
}

void CaptainMissionRenderer::Awake() {
  if (_rewardsBtn) {
    _rewardsBtn->onClick().AddListener([this] {
      // _controller is set only by SetDataSelected, which is also what shows this button. The
      // party is read at the click, so the popup gets the controller's current one.
      if (_controller == nullptr || !_controller->CaptainParty) return;
      auto* popups = Game::Popups::PopupsManager::Instance();
      Game::Popups::IPopup* popup =
          popups != nullptr ? popups->AddPopup(PopupType::CaptainPartyRewardsInfoPopup, true, true, true) : nullptr;
      if (auto* info = popup != nullptr ? popup->As<Popups::CaptainPartyRewardsInfoPopup>() : nullptr) {
        info->SetInfo(*_controller->CaptainParty);
      }
    });
  }
}

void CaptainMissionRenderer::OnEnable() {
  // Paired with the Remove in OnDisable, which must name the same object and method to match. A
  // disabled card does not count down or reload.
  GameTimer::OnSecondsChanged().Add(engine::MakeDelegate(this, &CaptainMissionRenderer::Tick));
}

void CaptainMissionRenderer::OnDisable() {
  GameTimer::OnSecondsChanged().Remove(engine::MakeDelegate(this, &CaptainMissionRenderer::Tick));
}

void CaptainMissionRenderer::SetDataList(const CaptainPartyMissionDto& model, int avgLevel) {
  // Keeps its own copy, so a later tap does not depend on the caller's list.
  _model = model;
  // Both bounds belong to the range: for levels 10 to 20, an average of 20 is open and 21 is
  // locked.
  _locked = avgLevel < model.AvgCapLevelMin || avgLevel > model.AvgCapLevelMax;
  if (_goLock) _goLock->SetActive(_locked);
  if (_rewardsBtn) _rewardsBtn->gameObject().SetActive(false);
  if (_colorLevels) _colorLevels->color(_locked ? _colorUnavailable : _colorAvailable);
  auto& locale = LocaleManager::Instance();
  if (_avgLevels) {
    _avgLevels->color(_locked ? kWhite : kBlack);
    _avgLevels->text(locale.GetText("captain.party.avgLvl",
                                    {engine::FormatArg(model.AvgCapLevelMin), engine::FormatArg(model.AvgCapLevelMax)}));
  }
  if (_powers) _powers->text(PowerRange(model));
  if (_timer) _timer->text(PartyMissionRenderer::DurationText(model.DurationMinutes));
  if (_info) {
    _info->text(locale.GetText("captain.party.info",
                               {engine::FormatArg(model.RewardCaptainExp), engine::FormatArg(model.RewardFactorPerGoal)}));
  }
}

// Reuses the list layout and then changes what differs. Passing the mission's own minimum as the
// average keeps the level check inside the range.
void CaptainMissionRenderer::SetDataSelected(const CaptainPartyMissionDto& model, const engine::DateTime& endTime) {
  // The selected card is never locked.
  SetDataList(model, model.AvgCapLevelMin);
  // Must follow SetDataList, which hides the button.
  if (_rewardsBtn) _rewardsBtn->gameObject().SetActive(true);
  _endTime = endTime;
  if (auto* root = GameRoot::Instance()) _controller = root->GetController<Controllers::CaptainPartyController>();
  // Draws the countdown at once; until the next second the timer label would otherwise show the
  // duration SetDataList wrote.
  Tick();
}

void CaptainMissionRenderer::OnPointerClick(engine::PointerEventData* eventData) {
  // An end time marks the selected card, which cannot be chosen again. The next check drops a drag
  // that merely ends on the card.
  if (_endTime || !_model) return;
  if (eventData != nullptr && eventData->dragging) return;
  EventsManager::Instance().Call<int>(Pages::CaptainPartyPage::EvtSelectMission, _model->Id);
}

void CaptainMissionRenderer::Tick() {
  if (!_endTime) return;
  std::int64_t left = GameTimer::TimeLeftSeconds(GameTimer::ToUnixTimeStamp(*_endTime));
  // Exactly 10 days, 864000 seconds, still counts down. From 864001 on, the time is shown as zero
  // and takes the same reload path below as a mission that is over.
  if (left < 0 || left >= CountdownBound) left = 0;
  if (_timer) _timer->text(GameTimer::GetGameTimeStringLong(left));
  if (left != 0) {
    // Time is left, so the next expiry starts with a fresh back-off.
    _backoff.Reset();
    return;
  }
  // One reload at a time; while the end stays out, retries follow the back-off.
  if (_manualUpdateSent || _controller == nullptr ||
      _backoff.Decide(GameTimer::TimeStamp()) == Views::ExpiryBackoff::Decision::None) {
    return;
  }
  // Set before the call, so that later ticks stop at the check above while the answer is pending.
  // That check reads the flag first, so the back-off is not asked during a load.
  _manualUpdateSent = true;
  // The card may be destroyed before the load answers, so the callbacks test this handle instead
  // of relying on a raw pointer.
  engine::Handle<CaptainMissionRenderer> self(this);
  _controller->LoadParty(
      [self] {
        if (self) self->_manualUpdateSent = false;
        // Raised outside the handle check: the party has been reloaded even if this card is gone.
        EventsManager::Instance().Call(Controllers::CaptainPartyController::UiEvent);
      },
      [self] {
        // Only frees the flag. The next tick finds the time still out and lets the back-off decide
        // on another try.
        if (self) self->_manualUpdateSent = false;
      });
}

int CaptainPartyMemberRenderer::Goals(const CaptainPartyMemberDto& model) {
  if (!model.Results) return 0;
  int goals = 0;
  for (const auto& result : *model.Results) goals += result.Goals;
  return goals;
}

void CaptainPartyMemberRenderer::Awake() {
  if (_btnPlay) _btnPlay->onClick().AddListener([this] { Open(); });
  if (_btnDetails) _btnDetails->onClick().AddListener([this] { Open(); });
}

void CaptainPartyMemberRenderer::Open() {
  // Does nothing before SetData or for a member without a user id.
  if (_page && _model && _model->UserId) _page->ShowMatches(_model->UserId);
}

void CaptainPartyMemberRenderer::SetData(const CaptainPartyMemberDto& model, Pages::CaptainPartyPage* page) {
  _model = model;
  _page = engine::Handle<Pages::CaptainPartyPage>(page);
  // A member without a user id counts as someone else's and gets the details button.
  const bool own = model.UserId && GameData::IsMyUserId(*model.UserId);
  if (_selection) _selection->enabled(own);
  if (_goPlay) _goPlay->SetActive(own);
  if (_goDetails) _goDetails->SetActive(!own);
  // Escaping makes markup in a team name print as plain characters instead of formatting the
  // label.
  if (_name) _name->text(engine::EscapeRichText(model.TeamName));
  if (_goals) _goals->text(std::to_string(Goals(model)));
  const int played = model.Results ? static_cast<int>(model.Results->size()) : 0;
  if (_matches) {
    _matches->text(LocaleManager::Instance().GetText(
        "captain.party.memberMatches", {engine::FormatArg(played), engine::FormatArg(MatchesPerMember)}));
  }
  if (_playerRenderer && model.CaptainModel) _playerRenderer->SetData(*model.CaptainModel);
}

void CaptainPartyMemberRenderer::OnPointerClick(engine::PointerEventData* /*eventData*/) {
  // The card of the signed-in club itself is never opened.
  if (_model && _model->UserId && !GameData::IsMyUserId(*_model->UserId)) {
    RatingItemRenderer::OpenEnemyCard(*_model->UserId);
  }
}

std::string CapPartyEnemyRenderer::ScoreText(const CaptainPartyResult& result) {
  // Three goals to two after a shoot-out give "3:2Б".
  return engine::TextFormat::Format("{0}:{1}{2}", result.Goals, result.GoalsPassed,
                                    std::string(result.IsBullites ? "Б" : ""))
      .text;
}

void CapPartyEnemyRenderer::Awake() {
  if (_play) {
    _play->onClick().AddListener([this] {
      // Filled at the click and handed over by address; the object belongs to this row.
      _animButton.Result = _score;
      _animButton.PlayButton = _play;
      if (_page) _page->PlayMatch(_botId, &_animButton);
    });
  }
}

void CapPartyEnemyRenderer::SetData(int power, int num, const CaptainPartyResult* result,
                                    Pages::CaptainPartyPage* page, bool isMe) {
  _page = engine::Handle<Pages::CaptainPartyPage>(page);
  // Rows are numbered from 1 and bots from 0, so row 1 plays bot 0.
  _botId = num - 1;
  if (_name) _name->text(LocaleManager::Instance().GetText("captain.party.matches.enemy", {engine::FormatArg(num)}));
  if (_power) _power->text(ExtensionMethods::FormatPower(power));
  // Has to be read before SetActive below changes it. Only a score that was hidden scales in;
  // refilling a row that already shows one does not replay it.
  const bool wasHidden = _goScore && !_goScore->activeSelf();
  // Another member's unplayed bot gets no button; it shows "-" in the score's place.
  const bool play = isMe && result == nullptr;
  if (_goPlay) _goPlay->SetActive(play);
  if (_goScore) _goScore->SetActive(!play);
  if (wasHidden && !play && _goScore) {
    // The score scales in a frame later.
    engine::GameObject* score = _goScore.Get();
    score->localScale({0, 0, 1});
    engine::Handle<engine::GameObject> target(score);
    // The row can be destroyed during the delay, hence the handle check before the tween starts.
    engine::Timers::After(engine::Time::deltaTime(), [target] {
      if (target) engine::TweenScale(target.Get(), {1, 1, 1}, 0.2f);
    });
  }
  if (!_score) return;
  if (result == nullptr) {
    _score->text("-");
    _score->color(NoResultColor);
    return;
  }
  _score->text(ScoreText(*result));
  // Equal goals do not count as more: 3:2 is green, while 2:2 takes the other colour.
  _score->color(result->Goals > result->GoalsPassed ? UISettings::GreenTextColor.ToColor()
                                                    : UISettings::redBonusColot.ToColor());
}

}  // namespace Tamvire::Game::Views::Renderers

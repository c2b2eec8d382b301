/*
 * Shows the club's captain, its match tokens and the next bot of the career ladder, and plays the
 * match against that bot. Showing the view subscribes it to the seconds timer and requests the
 * standing; the answer lands in the controller's Model, from which FillPage draws everything. A
 * match runs the button's fill during the request, then a short reveal, then the result popup and
 * a refill. Callbacks that arrive later hold a Handle to the view and test it, since the view may
 * be gone by then.
 */
#include "city/views/CareerOlympView.h"

#include <algorithm>
#include <string>
#include <vector>

#include "city/olymp/OlympPageText.h"
#include "city/views/OlympMatchSteps.h"
#include "common/olymp/OlympPayTokensPopup.h"
#include "common/olymp/OlympStyle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Timers.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/city/CareerController.h"
#include "game/team/EPSController.h"
#include "game/team/PlayerTeamModel.h"
#include "game/team/TeamController.h"
#include "matches/season/OlympRewardHolderView.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "team/renderers/PlayerRenderer.h"
#include "toolkit/extensions/ExtensionMethods.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/timer/GameTimer.h"

namespace Tamvire::Game::Views {

namespace {

using Pages::OlympText::Format;
using Pages::OlympText::Locale;
using Pages::OlympText::Write;
using RewardType = Network::Data::ResultModels::Dtos::OlympBotRewardType;

// Null when there is no game root yet, so the methods that use a controller check it first.
template <class T>
T* Controller() {
  Controllers::IGameRoot* root = GameRoot::Instance();
  return root != nullptr ? root->GetController<T>() : nullptr;
}

std::string LocaleWith(std::string_view key, int value) {
  return ZRTools::Localization::LocaleManager::Instance().GetText(key, {engine::FormatArg(value)});
}

std::string OrEmpty(const std::optional<int>& value) { return value ? std::to_string(*value) : std::string(); }

void Show(const engine::Handle<engine::GameObject>& object, bool on) {
  if (object) object->SetActive(on);
}

}  // namespace

// The captain is whoever stands on slot 0. Null when the squad is not loaded or nobody is on that
// slot.
CareerOlympView::PlayerPtr CareerOlympView::Captain(const Controllers::EPSController& squad) {
  if (!squad.PlayersList) return nullptr;
  for (const auto& player : *squad.PlayersList) {
    if (player && player->Slot() == 0) return player;
  }
  return nullptr;
}

// Picks the row whose level range holds the captain. With rows (level up to 5, bot up to 10) and
// (level up to 10, bot up to 25), levels 0 to 5 give the first, 6 to 10 the second, and level 12
// also the second, because a captain above the table keeps the last row. Empty only without a
// table.
std::optional<CareerOlympView::CareerMetaDto> CareerOlympView::MetaRowFor(
    const Network::Data::SharedList<CareerMetaDto>& meta, int level) {
  if (!meta || meta->empty()) return std::nullopt;
  // Sorts a copy, because the list is shared with the controller.
  std::vector<CareerMetaDto> rows(meta->begin(), meta->end());
  std::stable_sort(rows.begin(), rows.end(),
                   [](const CareerMetaDto& a, const CareerMetaDto& b) { return a.MaxBotId < b.MaxBotId; });
  for (const CareerMetaDto& row : rows) {
    if (row.MaxCaptainLevel >= level) return row;
  }
  return rows.back();
}

std::string CareerOlympView::ScoreText(const MatchInfoDto& match) {
  return Format(OlympStyle::PopupScoreFormat, match.Goals, match.GoalsPassed,
                match.IsBullites ? OlympStyle::ShootoutMark : std::string_view());
}

void CareerOlympView::Awake() {
  // The face stays hidden until FillPage has a captain to draw.
  if (_capFace) _capFace->gameObject().SetActive(false);
  _controller = Controller<Controllers::CareerController>();
  _teamController = Controller<Controllers::TeamController>();
  _epsController = Controller<Controllers::EPSController>();
  if (_addTokens) _addTokens->onClick().AddListener([this] { AddTokens(); });
  if (_play) _play->onClick().AddListener([this] { PlayMatch(); });
  if (_tokenTimer && _tokenTimer->gameObject().parent()) _tokenTimer->gameObject().parent()->SetActive(false);
}

void CareerOlympView::OnEnable() {
  // The city page shown again over a popup left open: the timer goes on.
  if (!_shown || _listening) return;
  _listening = true;
  GameTimer::OnSecondsChanged().Add(engine::MakeDelegate(this, &CareerOlympView::OnSeconds));
}

// Only the subscription ends here. _shown stays set, which is what lets OnEnable resume the ticks
// later.
void CareerOlympView::OnDisable() { OnHide(); }

void CareerOlympView::OnDestroy() {
  OnHide();
  // A view destroyed while its fill runs must not leave the navigation locked.
  if (_matchRunning) StopAnim(false);
}

void CareerOlympView::OnShow() {
  _shown = true;
  // OnEnable may have subscribed already; _listening keeps the handler from being added twice,
  // which would run each tick twice.
  if (!_listening) {
    _listening = true;
    GameTimer::OnSecondsChanged().Add(engine::MakeDelegate(this, &CareerOlympView::OnSeconds));
  }
  Reload();
}

void CareerOlympView::OnHide() {
  // Makes a second call harmless, as when OnDisable is followed by OnDestroy.
  if (!_listening) return;
  _listening = false;
  GameTimer::OnSecondsChanged().Remove(engine::MakeDelegate(this, &CareerOlympView::OnSeconds));
}

void CareerOlympView::Reload() {
  if (_controller == nullptr) return;
  engine::Handle<CareerOlympView> self(this);
  _controller->GetUserInfo([self] {
    if (self) self->FillPage();
  });
}

// Draws the view from the controller's Model and leaves the labels alone while there is none. By
// default it also ends the fill and brings the play button back; PlayMatch passes true after a
// result, so the fill is not cut off from here.
void CareerOlympView::FillPage(bool doNotStopAnim) {
  _manualUpdateSent = false;
  if (_controller == nullptr || !_controller->Model) return;
  const CareerDto& model = *_controller->Model;
  Write(_tokensAvailable, Format(TokensFormat, OrEmpty(model.CurrentTokensCount), OrEmpty(model.MaxTokensCount)));
  Write(_matchPrice, std::string(MatchPrice));
  Write(_currency, std::to_string(model.Currency));
  // Brings the countdown up to date now instead of at the next tick.
  OnSeconds();
  if (!doNotStopAnim) StopAnim(true);

  const PlayerPtr captain = _epsController != nullptr ? Captain(*_epsController) : nullptr;
  if (!captain) engine::Log::Warning("CareerOlympView: the squad has no player on slot 0; shown without a captain");
  // A face oval of -1 is treated like having no captain: the other block is shown and the bot part
  // below is not reached.
  if (!captain || captain->FaceOval() == -1) {
    Show(_blockWithCap, false);
    Show(_blockNoCap, true);
    return;
  }
  Show(_blockWithCap, true);
  Show(_blockNoCap, false);
  if (_capFace) {
    _capFace->gameObject().SetActive(true);
    _capFace->SetData(*captain, false);
    _capFace->SetCap();
  }
  if (!captain->CaptainLevel()) engine::Log::Warning("CareerOlympView: the captain has no level; shown as level 0");
  const int level = captain->CaptainLevel().value_or(0);
  Write(_capLevel, std::to_string(level));
  Write(_capPower, ::ExtensionMethods::FormatPower(captain->FootballPower()));

  const std::optional<CareerMetaDto> row = MetaRowFor(_controller->Meta, level);
  if (!row) engine::Log::Warning("CareerOlympView: no captain-level table; the server decides what may be played");
  Write(_capMaxOpponent, row ? LocaleWith(MaxRivalKey, row->MaxBotId) : std::string());

  if (model.Bot) {
    const auto& bot = *model.Bot;
    // The bot on offer is the one after the last beaten: with 7 passed the label shows 8.
    Write(_botLevel, LocaleWith(BotLevelKey, model.LastBotPassed + 1));
    Write(_botPower, ::ExtensionMethods::FormatPower(bot.Power));
    const std::string reward = _reward.Fill(bot, bot.Reward);
    Write(_rewardDescr, reward);
    // Without a table nothing is locked here: the server refuses a bot the
    // captain may not play.
    const bool locked = row && row->MaxBotId < bot.Id;
    if (_play) _play->interactable(!locked);
    if (_capRequirement) {
      _capRequirement->enabled(locked);
      _capRequirement->text(locked ? LocaleWith(NeedCapLevelKey, row->MaxCaptainLevel + 1) : std::string());
    }
    Show(_blockBot, true);
    Show(_blockAllPassed, false);
  } else {
    // A standing without a bot means the ladder is finished.
    Show(_blockBot, false);
    Show(_blockAllPassed, true);
  }
}

void CareerOlympView::OnSeconds() {
  // Ticks are ignored while another page is selected, so no reload is sent from behind it.
  if (!Pages::OlympText::Selected(NavigationPageTypes::City)) return;
  if (_controller == nullptr || !_controller->Model) return;
  const CareerDto& model = *_controller->Model;
  engine::GameObject* holder = _tokenTimer ? _tokenTimer->gameObject().parent() : nullptr;
  // The label's parent is passed along as the object that holds the timer. The callback asks the
  // server for a new standing, whose answer goes through FillPage.
  OlympMatchSteps::TokenCountdown(holder, model.NextTokenTime, _tokenTimer, _tokenBackoff, _matchRunning, [this] {
    _manualUpdateSent = true;
    Reload();
  });
}

void CareerOlympView::PlayMatch() {
  // A second press during a running match does nothing, so one press sends one request.
  if (_controller == nullptr || _matchRunning) return;
  const auto& model = _controller->Model;
  // Only a known count of 0 leads to the purchase question. With no standing or no count the
  // request is sent and the server decides.
  if (model && model->CurrentTokensCount && *model->CurrentTokensCount == 0) {
    engine::Handle<CareerOlympView> self(this);
    OlympMatchSteps::AskForTokens(NotEnoughTokensKey, [self] {
      if (self) self->AddTokens();
    });
    return;
  }
  StartAnim(MatchSeconds, true);
  _manualUpdateSent = true;
  engine::Handle<CareerOlympView> self(this);
  _controller->PlayMatch([self](const Controllers::CareerController::MatchResult& result) {
    if (!self) return;
    // Runs for failed answers too: the bar goes on from its current width and empties within
    // RevealSeconds, and a failure then shows no popup.
    self->StartAnim(RevealSeconds, false);
    if (!result.IsSuccess()) return;
    if (!result.Data) {
      engine::Log::Warning("CareerOlympView: the career match answer is empty");
      return;
    }
    // Kept by value in the delayed callback, because `result` is only a reference passed to this
    // one.
    auto match = result.Data;
    OlympMatchSteps::AfterReveal(RevealSeconds, self->Id(), [self, match] {
      if (!self) return;
      self->ShowResultPopup(*match);
      self->FillPage(true);
    });
  });
}

void CareerOlympView::StartAnim(float dur, bool fromFull) {
  OlympMatchSteps::StartFill(engine::Handle<CareerOlympView>(this), _animButton, MaskWidth, dur, fromFull, _matchRunning);
}

void CareerOlympView::StopAnim(bool enablePlay) {
  OlympMatchSteps::StopFill(_animButton, MaskWidth, enablePlay, _matchRunning);
}

void CareerOlympView::ShowResultPopup(const MatchInfoDto& match) {
  OlympRewardHolderView* line = OlympMatchSteps::ShowResultWithLine(match.IsWin, ScoreText(match));
  // Without a reward line there is nothing to fill or to attach a click to.
  if (line == nullptr) return;
  if (match.CurrencyReward) {
    line->Fill(RewardType::ExcCurrency, *match.CurrencyReward);
  } else {
    engine::Log::Warning("CareerOlympView: a won career match without a currency reward");
    line->ShowButtonOnly();
  }
  // Set for both cases above, so the line's button closes the result with or without a reward.
  line->Click = OlympMatchSteps::CloseResult;
}

void CareerOlympView::AddTokens() {
  if (_controller == nullptr) return;
  engine::Handle<CareerOlympView> self(this);
  Controllers::CareerController* career = _controller;
  OlympMatchSteps::OfferTokens(
      _teamController, [self] { return self && self->_controller != nullptr; },
      [career](Popups::OlympPayTokensPopup& chooser) { chooser.SetCareer(*career); },
      [self](int count, int price) {
        self->_controller->BuyTokens(count, price, [self] {
          // Redraws from the Model the controller holds after the purchase, without another
          // GetUserInfo request.
          if (self) self->FillPage();
        });
      });
}

}  // namespace Tamvire::Game::Views

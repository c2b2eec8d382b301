#include "city/views/CareerOlympView.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "city/olymp/OlympPageText.h"
#include "city/olymp/PlayBar.h"
#include "common/olymp/OlympPayTokensPopup.h"
#include "common/olymp/OlympStyle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Timers.h"
#include "engine/log/Log.h"
#include "engine/text/TextCase.h"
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
#include "toolkit/sound/SoundManager.h"
#include "toolkit/timer/GameTimer.h"
#include "toolkit/utils/MathUtils.h"

namespace Tamvire::Game::Views {

namespace {

using Pages::OlympText::Format;
using Pages::OlympText::Locale;
using Pages::OlympText::Write;
using RewardType = Network::Data::ResultModels::Dtos::OlympBotRewardType;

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

CareerOlympView::PlayerPtr CareerOlympView::Captain(const Controllers::EPSController& squad) {
  if (!squad.PlayersList) return nullptr;
  for (const auto& player : *squad.PlayersList) {
    if (player && player->Slot() == 0) return player;
  }
  return nullptr;
}

std::optional<CareerOlympView::CareerMetaDto> CareerOlympView::MetaRowFor(
    const Network::Data::SharedList<CareerMetaDto>& meta, int level) {
  if (!meta || meta->empty()) return std::nullopt;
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

void CareerOlympView::OnDisable() { OnHide(); }

void CareerOlympView::OnDestroy() {
  OnHide();
  // A view destroyed while its fill runs must not leave the navigation locked.
  if (_matchRunning) StopAnim(false);
}

void CareerOlympView::OnShow() {
  _shown = true;
  if (!_listening) {
    _listening = true;
    GameTimer::OnSecondsChanged().Add(engine::MakeDelegate(this, &CareerOlympView::OnSeconds));
  }
  Reload();
}

void CareerOlympView::OnHide() {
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

void CareerOlympView::FillPage(bool doNotStopAnim) {
  _manualUpdateSent = false;
  if (_controller == nullptr || !_controller->Model) return;
  const CareerDto& model = *_controller->Model;
  Write(_tokensAvailable, Format(TokensFormat, OrEmpty(model.CurrentTokensCount), OrEmpty(model.MaxTokensCount)));
  Write(_matchPrice, std::string(MatchPrice));
  Write(_currency, std::to_string(model.Currency));
  OnSeconds();
  if (!doNotStopAnim) StopAnim(true);

  const PlayerPtr captain = _epsController != nullptr ? Captain(*_epsController) : nullptr;
  if (!captain) engine::Log::Warning("CareerOlympView: the squad has no player on slot 0; shown without a captain");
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
    Show(_blockBot, false);
    Show(_blockAllPassed, true);
  }
}

void CareerOlympView::OnSeconds() {
  if (!Pages::OlympText::Selected(NavigationPageTypes::City)) return;
  if (_controller == nullptr || !_controller->Model) return;
  const CareerDto& model = *_controller->Model;
  engine::GameObject* holder = _tokenTimer ? _tokenTimer->gameObject().parent() : nullptr;
  if (!model.NextTokenTime) {
    if (holder != nullptr && holder->activeSelf()) holder->SetActive(false);
    return;
  }
  if (holder != nullptr && !holder->activeSelf()) holder->SetActive(true);
  const std::int64_t now = GameTimer::TimeStamp();
  const std::int64_t left = GameTimer::TimeLeftSeconds(GameTimer::ToUnixTimeStamp(*model.NextTokenTime));
  if (left >= 0) {
    _tokenBackoff.Reset();
  } else if (!_matchRunning && _tokenBackoff.Decide(now) != ExpiryBackoff::Decision::None) {
    // A next-token time the server keeps answering as past is asked for again
    // after a growing wait; a refresh that never answered does not stop it.
    _manualUpdateSent = true;
    Reload();
  }
  Write(_tokenTimer, ZRTools::Utils::MathUtils::SecondsToTimeString(std::max<std::int64_t>(0, left)));
}

void CareerOlympView::PlayMatch() {
  if (_controller == nullptr || _matchRunning) return;
  const auto& model = _controller->Model;
  if (model && model->CurrentTokensCount && *model->CurrentTokensCount == 0) {
    auto* popups = Popups::PopupsManager::Instance();
    Popups::IPopup* popup = popups ? popups->AddPopup(PopupType::NotEnoughTokensOlympPopup, false, true) : nullptr;
    if (popup == nullptr) return;
    engine::Handle<CareerOlympView> self(this);
    popup->SetTitle(std::string(NotEnoughTokensKey));
    popup->SetCallbacks([self] {
      if (auto* manager = Popups::PopupsManager::Instance()) {
        manager->RemovePopup(PopupType::NotEnoughTokensOlympPopup, true);
      }
      if (self) self->AddTokens();
    });
    return;
  }
  StartAnim(MatchSeconds, true);
  _manualUpdateSent = true;
  engine::Handle<CareerOlympView> self(this);
  _controller->PlayMatch([self](const Controllers::CareerController::MatchResult& result) {
    if (!self) return;
    self->StartAnim(RevealSeconds, false);
    if (!result.IsSuccess()) return;
    if (!result.Data) {
      engine::Log::Warning("CareerOlympView: the career match answer is empty");
      return;
    }
    auto match = result.Data;
    engine::Timers::After(
        RevealSeconds,
        [self, match] {
          if (!self) return;
          self->ShowResultPopup(*match);
          self->FillPage(true);
        },
        engine::TimeKind::Unscaled, self->Id());
  });
}

void CareerOlympView::StartAnim(float dur, bool fromFull) {
  if (!_animButton._animMask) return;
  _matchRunning = true;
  engine::Handle<CareerOlympView> self(this);
  Pages::PlayBar::Start(_animButton, MaskWidth, dur, fromFull, [self] {
    if (self) self->StopAnim(true);
  });
}

void CareerOlympView::StopAnim(bool enablePlay) {
  if (!_animButton._animMask) return;
  Pages::PlayBar::Stop(_animButton, MaskWidth, enablePlay);
  if (!_matchRunning) return;
  _matchRunning = false;
  if (auto* navigator = Navigation::PageNavigatorManager::Instance()) navigator->UnLockControlls(0);
}

void CareerOlympView::ShowResultPopup(const MatchInfoDto& match) {
  auto* popups = Popups::PopupsManager::Instance();
  if (popups == nullptr) return;
  if (match.IsWin) {
    if (auto* sounds = ZRTools::SoundManager::SoundManager::Instance()) sounds->OnPlaySFX("battlewinner");
  }
  Popups::IPopup* popup = popups->AddPopup(PopupType::MatchWinLooseOlympPopup, true, true);
  if (popup == nullptr) return;
  struct Holder {
    std::string_view name;
    bool on;
  };
  const std::string noTexts[] = {std::string(), std::string()};
  popup->SetTextIconControls(std::span<const std::string>(noTexts));
  const std::string score = ScoreText(match);
  auto* line = popup->PopupObject().GetComponentInChildren<OlympRewardHolderView>(true);
  if (!match.IsWin) {
    popup->SetTitle(engine::TextCase::ToUpper(Locale("game.main.matchcompletepopup.loosetitle")), false);
    for (const Holder& holder :
         {Holder{"PenaltyBox", true}, Holder{"FullBackLoose", true}, Holder{"BackLoose", true},
          Holder{"WinRatingIcon", true}, Holder{"LoseRatingIcon", true}, Holder{"FullBackWin", false},
          Holder{"BackWin", false}, Holder{"Bullites1G", false}, Holder{"Bullites2G", false},
          Holder{"Bullites3G", false}, Holder{"WinMatchIcon", false}, Holder{"LoseMatchIcon", false},
          Holder{"Rays", false}, Holder{"Rating2", false}}) {
      popup->SetHolderVisibility(holder.name, holder.on);
    }
    popup->SetLoseText(score, false);
    if (line != nullptr) line->gameObject().SetActive(false);
    return;
  }
  popup->SetTitle(engine::TextCase::ToUpper(Locale("game.main.matchcompletepopup.wintitle")), false);
  for (const Holder& holder :
       {Holder{"FullBackWin", true}, Holder{"BackWin", true}, Holder{"WinRatingIcon", true},
        Holder{"LoseRatingIcon", true}, Holder{"FullBackLoose", false}, Holder{"BackLoose", false},
        Holder{"Bullites1", false}, Holder{"Bullites2", false}, Holder{"Bullites3", false},
        Holder{"WinMatchIcon", false}, Holder{"LoseMatchIcon", false}, Holder{"Rays", false},
        Holder{"Rating1", false}}) {
    popup->SetHolderVisibility(holder.name, holder.on);
  }
  const auto close = [] {
    if (auto* manager = Popups::PopupsManager::Instance()) manager->RemovePopup(PopupType::MatchWinLooseOlympPopup);
  };
  popup->SetWinText(score, false).SetCallbacks({}, close);
  if (line != nullptr) {
    line->gameObject().SetActive(true);
    if (match.CurrencyReward) {
      line->Fill(RewardType::ExcCurrency, *match.CurrencyReward);
    } else {
      engine::Log::Warning("CareerOlympView: a won career match without a currency reward");
      line->ShowButtonOnly();
    }
    line->Click = close;
  }
}

void CareerOlympView::AddTokens() {
  if (_controller == nullptr) return;
  auto* popups = Popups::PopupsManager::Instance();
  Popups::IPopup* popup = popups ? popups->AddPopup(PopupType::OlympPayTokentsPopup, true, true, false) : nullptr;
  if (popup == nullptr) return;
  engine::Handle<Popups::OlympPayTokensPopup> chooser(popup->PopupObject().GetComponent<Popups::OlympPayTokensPopup>());
  if (chooser) chooser->SetCareer(*_controller);
  popup->SetHolderVisibility("TokensGreen", false)
      .SetHolderVisibility("Token G", false)
      .SetHolderVisibility("TokensGray", true)
      .SetHolderVisibility("Token BW", true);
  engine::Handle<CareerOlympView> self(this);
  popup->SetCallbacks([self, chooser] {
    if (!self || !chooser || self->_controller == nullptr) return;
    if (self->_teamController != nullptr && !self->_teamController->CanBuyForGold(chooser->Price())) {
      Pages::OlympText::Navigate(NavigationPageTypes::Shop);
      return;
    }
    if (chooser->Count() <= 0) return;
    self->_controller->BuyTokens(chooser->Count(), chooser->Price(), [self] {
      if (self) self->FillPage();
    });
  });
}

}  // namespace Tamvire::Game::Views

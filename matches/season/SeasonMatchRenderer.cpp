/*
 * Draws one bot card of the simple season and plays its match. SetData stores the bot in _model
 * and picks the card's look and reward view. A press that passes its checks starts a bar with the
 * controls locked and sends the request; the reply shortens the bar, and a delayed ShowResultPopup
 * ends the wait and opens the popup. A win then updates the controller's season model, repaints
 * this card, tells the page which bot is next and starts the reward reveal. ShownState and
 * IsWaiting read the state back from the active flags of the scene objects, not from fields.
 */
#include "matches/season/SeasonMatchRenderer.h"

#include <algorithm>
#include <string_view>

#include "game/city/CareerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Timers.h"
#include "engine/log/Log.h"
#include "engine/text/TextCase.h"
#include "engine/text/TextFormat.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "game/matches/SeasonController.h"
#include "matches/season/OlympRewardHolderView.h"
#include "matches/season/SeasonPage.h"
#include "matches/season/SeasonRewardReveal.h"
#include "matches/season/SeasonStyle.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/session/GameData.h"
#include "shell/settings/GameSettings.h"
#include "shell/settings/UISettings.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/sound/SoundManager.h"

namespace Tamvire::Game::Views::Renderers {

namespace {

using S = SeasonStyle;
using Rarity = JQW::Domain::Models::Enums::Rarity;
using OlympKind = OlympRewardHolderView::RewardType;

std::string Locale(std::string_view key) {
  return ZRTools::Localization::LocaleManager::Instance().GetText(std::string(key));
}

// A template the formatter rejects comes back unformatted, so the caller still has a text to show.
template <class... T>
std::string Format(std::string_view format, const T&... values) {
  auto result = engine::TextFormat::Format(format, values...);
  return result.ok() ? result.text : std::string(format);
}

// A value missing from its enum's table gives an empty name, which TitleKey tests for before it
// builds a player key.
template <class E>
std::string_view NameOf(E value) {
  for (const auto& entry : EnumNames(value)) {
    if (entry.Value == value) return entry.Name;
  }
  return {};
}

Controllers::IGameRoot* Root() { return GameRoot::Instance(); }

template <class T>
T* Controller() {
  Controllers::IGameRoot* root = Root();
  return root != nullptr ? root->GetController<T>() : nullptr;
}

void SetActive(const engine::Handle<engine::GameObject>& object, bool value) {
  if (object) object->SetActive(value);
}

engine::Rect ScreenRectOf(engine::GameObject& object) {
  if (auto* rect = engine::RectTransform::Of(&object)) return rect->WorldRect();
  return {};
}

// The olymp reward kind of the reward types the popup's reward line names.
std::optional<int> OlympKindOf(SeasonMatchRenderer::RewardType type) {
  using R = SeasonMatchRenderer::RewardType;
  switch (type) {
    case R::Money: return static_cast<int>(OlympKind::Money);
    case R::Gold: return static_cast<int>(OlympKind::Gold);
    case R::CityTokens: return static_cast<int>(OlympKind::CityTokens);
    case R::CityVoucher: return static_cast<int>(OlympKind::CityVouchers);
    case R::PartyMaterial: return static_cast<int>(OlympKind::PartyMaterial);
    case R::CaptainExp: return static_cast<int>(OlympKind::Exp);
    default: break;
  }
  // Career types pass through by number, and OpenResultPopup casts the result to the olymp enum.
  // Both enums therefore have to use the same numbers from ExcCurrency to ExcTokenBranch5.
  const int value = static_cast<int>(type);
  if (value >= static_cast<int>(R::ExcCurrency) && value <= static_cast<int>(R::ExcTokenBranch5)) return value;
  return std::nullopt;
}

// Tests a closed numeric range, so a type whose number falls between the two ends counts as career
// even if it is added later for something else.
bool IsCareer(SeasonMatchRenderer::RewardType type) {
  const int value = static_cast<int>(type);
  return value >= static_cast<int>(SeasonMatchRenderer::RewardType::ExcCurrency) &&
         value <= static_cast<int>(SeasonMatchRenderer::RewardType::ExcTokenBranch5);
}

}  // namespace

// Bot ids are taken to be consecutive. With lastBotId 4, bot 5 is next, bot 6 and above are
// locked, and bot 4 and below are beaten; with 0, bot 1 is next.
SeasonMatchRenderer::CardState SeasonMatchRenderer::StateFor(int botId, int lastBotId) {
  if (botId == lastBotId + 1) return CardState::Next;
  return botId > lastBotId + 1 ? CardState::Locked : CardState::Beaten;
}

// Several types share a view: the staff types use the player's and a party card uses the common
// card's. An empty result makes FillReward log a warning and leave the reward area blank.
std::optional<SeasonMatchRenderer::RewardView> SeasonMatchRenderer::ViewFor(RewardType type) {
  using R = RewardType;
  switch (type) {
    case R::Money: return RewardView::Money;
    case R::Gold: return RewardView::Gold;
    case R::Player:
    case R::Staff:
    case R::MainTrainer:
    case R::GoalkeeperTrainer:
    case R::SecondTrainer:
    case R::Doctor: return RewardView::Player;
    case R::Equipment: return RewardView::Equipment;
    case R::Card:
    case R::PartyCard: return RewardView::Card;
    case R::Contract: return RewardView::Contract;
    case R::CityTokens: return RewardView::Tokens;
    case R::CityVoucher: return RewardView::Voucher;
    case R::PartyMaterial: return RewardView::PartyMaterial;
    case R::CaptainExp: return RewardView::Experience;
    default: break;
  }
  if (IsCareer(type)) return RewardView::Career;
  return std::nullopt;
}

// Returns a locale key, not a text; an empty string means the card has no title to set. A player's
// key is built from the rarity, so a player without one gets none.
std::string SeasonMatchRenderer::TitleKey(const SeasonBot& bot) {
  if (bot.RewardType == RewardType::Player) {
    if (!bot.Rarity) return {};
    const std::string_view name = NameOf(*bot.Rarity);
    return name.empty() ? std::string() : Format(S::PlayerTitleKey, std::string(name));
  }
  // Players have returned above, so of the types that use the Player view only staff get past this
  // line, keyed by the name of their type.
  if (ViewFor(bot.RewardType) != RewardView::Player) return {};
  return Format(S::StaffTitleKey, std::string(NameOf(bot.RewardType)));
}

// Splits a level into a tier and a number of stars, five levels to a tier: level 5 gives {1, 5},
// level 6 gives {2, 1} and level 11 gives {3, 1}. The third tier has no upper limit, so level 16
// gives 6 stars, and FillStars lights no more than it has.
SeasonMatchRenderer::Stars SeasonMatchRenderer::StarsFor(std::optional<int> level) {
  if (!level || *level < 1) return {};
  if (*level <= 5) return {1, *level};
  if (*level <= 10) return {2, *level - 5};
  return {3, *level - 10};
}

std::string SeasonMatchRenderer::ScoreText(int goals, int goalsPassed, bool isBullites) {
  return Format(S::ResultScoreFormat, goals, goalsPassed, std::string(isBullites ? S::ShootoutMark : ""));
}

void SeasonMatchRenderer::Awake() {
  if (_playButton) {
    _playButton->onClick().AddListener([self = engine::Handle<SeasonMatchRenderer>(this)] {
      if (self) self->OnPlayMatchPressed();
    });
  }
}

void SeasonMatchRenderer::OnDestroy() {
  // A card destroyed while its bar runs must not leave the page locked.
  if (IsWaiting()) {
    if (auto* navigator = Navigation::PageNavigatorManager::Instance()) navigator->UnLockControlls(0);
  }
  KillBar();
}

// The card uses three combinations: play with rewards for the next bot, lock with rewards for a
// locked one, and the score alone for a beaten one. ShownState tells them apart by the score and
// then the lock, so a new combination has to stay distinct there.
void SeasonMatchRenderer::ShowState(bool lock, bool play, bool rewards, bool score) {
  SetActive(_lockGo, lock);
  SetActive(_playGo, play);
  SetActive(_allRewardsGo, rewards);
  if (_score) _score->gameObject().SetActive(score);
}

SeasonMatchRenderer::CardState SeasonMatchRenderer::ShownState() const {
  if (_score && _score->gameObject().activeSelf()) return CardState::Beaten;
  if (_lockGo && _lockGo->activeSelf()) return CardState::Locked;
  return CardState::Next;
}

// The bar object's active flag is itself the waiting state; StartAnim sets it and StopAnim clears
// it.
bool SeasonMatchRenderer::IsWaiting() const { return _animGo && _animGo->activeSelf(); }

void SeasonMatchRenderer::SetData(const SeasonBot& bot, int lastBotId) {
  // Stored first because FillReward reads it below, as do the press and the result overload later.
  // A beaten card also needs that overload, which writes the score text.
  _model = bot;
  if (_matchNum) _matchNum->text(Format(Locale(S::MatchKey), bot.Id));
  if (_power) _power->text(std::to_string(bot.FootballPower));
  switch (StateFor(bot.Id, lastBotId)) {
    case CardState::Next: ShowState(false, true, true, false); break;
    case CardState::Locked: ShowState(true, false, true, false); break;
    case CardState::Beaten: ShowState(false, false, false, true); break;
  }
  FillReward();
}

// Applies one result to a card that already has its bot: after a result for bot 4, card 5 becomes
// playable, card 4 shows the score and card 6 stays locked. The reward view is not filled again.
void SeasonMatchRenderer::SetData(const SeasonBotResult& result) {
  if (_model.Id == result.BotId + 1) {
    ShowState(false, true, true, false);
  } else if (_model.Id <= result.BotId) {
    ShowState(false, false, false, true);
    if (_score) _score->text(Format(S::BeatenScoreFormat, result.Goals, result.GoalsPassed));
  } else {
    ShowState(true, false, true, false);
  }
}

void SeasonMatchRenderer::SetCurrent() { ShowState(false, true, true, false); }

void SeasonMatchRenderer::FillReward() {
  // SetData can run again with another bot, and only the matching view is turned on below, so the
  // view and stars of the previous bot have to go first.
  for (RewardParts& parts : _rewardViews) SetActive(parts.root, false);
  for (auto& star : _stars) {
    if (star) star->gameObject().SetActive(false);
  }
  const std::optional<RewardView> view = ViewFor(_model.RewardType);
  if (!view) {
    engine::Log::Warning("SeasonMatchRenderer: bot {} has a reward type {} the card cannot show", _model.Id,
                         static_cast<int>(_model.RewardType));
    return;
  }
  // The enum value is the index, so _rewardViews must be laid out in the order of RewardView.
  RewardParts& parts = _rewardViews[static_cast<std::size_t>(*view)];
  SetActive(parts.root, true);
  // A missing amount becomes an empty text, not a zero.
  const std::string amount = _model.Amount ? std::to_string(*_model.Amount) : std::string();
  const std::string pieces = Format(Locale(S::PiecesKey), amount);
  Settings::IGameSettings* settings = Settings::GameSettings::Instance();
  auto consumablesFrame = [&](Rarity rarity) {
    if (!parts.frame || settings == nullptr) return;
    // A rarity without a frame throws. Catching it here keeps the frame the card already has and
    // lets the amount and captions below still be set.
    try {
      parts.frame->sprite(settings->GetConsumablesFrame(rarity));
    } catch (const std::out_of_range&) {
      engine::Log::Warning("SeasonMatchRenderer: no consumables frame for rarity {}", static_cast<int>(rarity));
    }
  };
  auto text = [](const engine::Handle<engine::Label>& label, const std::string& value) {
    if (label) label->text(value);
  };
  switch (*view) {
    case RewardView::Player:
      text(parts.amount, pieces);
      if (parts.frame && settings != nullptr && _model.Rarity) {
        parts.frame->sprite(settings->GetBackground(*_model.Rarity, _model.RewardType != RewardType::Player));
      }
      if (const std::string key = TitleKey(_model); !key.empty()) text(parts.title, Locale(key));
      FillStars();
      break;
    case RewardView::Equipment:
    case RewardView::Contract:
      if (_model.Rarity) consumablesFrame(*_model.Rarity);
      text(parts.amount, pieces);
      break;
    case RewardView::Card: {
      const bool talent = _model.RewardType == RewardType::PartyCard;
      if (talent) {
        // A party card takes this fixed frame whatever rarity the bot carries.
        consumablesFrame(Rarity::Excellence);
      } else if (_model.Rarity) {
        consumablesFrame(*_model.Rarity);
      }
      // A party card is drawn as a talent card: no inner picture or common
      // caption, the talent caption instead.
      if (parts.icon) parts.icon->gameObject().SetActive(!talent);
      SetActive(parts.commonCaption, !talent);
      SetActive(parts.talentCaption, talent);
      text(parts.amount, pieces);
      break;
    }
    case RewardView::Career:
      text(parts.amount, amount);
      if (parts.icon && settings != nullptr) {
        // The icons from number 33 on must follow the order of the career reward types:
        // ExcCurrency takes icon 33, and the type two places after it takes 35.
        const int index = static_cast<int>(_model.RewardType) - static_cast<int>(RewardType::ExcCurrency);
        parts.icon->sprite(settings->GetIcon(static_cast<Settings::IconsEnum>(33 + index)));
      }
      break;
    // The remaining views show a plain number; their frame and icon are left as the scene has
    // them.
    default:
      text(parts.amount, amount);
      break;
  }
}

void SeasonMatchRenderer::FillStars() {
  // Anything but a player gets the empty Stars, which turns all the star images off.
  const Stars stars = _model.RewardType == RewardType::Player ? StarsFor(_model.PlatinumStudyLevel) : Stars{};
  for (std::size_t i = 0; i < _stars.size(); ++i) {
    if (!_stars[i]) continue;
    // The check keeps an empty tier from indexing the colours at -1. Level 7, for example, is tier
    // 2 with 2 stars, so the first two images are lit in the second colour.
    if (stars.tier > 0) _stars[i]->color(UISettings::PlatinumStudyColors[static_cast<std::size_t>(stars.tier - 1)]);
    _stars[i]->gameObject().SetActive(static_cast<int>(i) < stars.shown);
  }
}

void SeasonMatchRenderer::OnPlayMatchPressed() {
  const float now = engine::Time::realtimeSinceStartup();
  // A negative timer means no press has been made yet. The guard is armed before the season and
  // coin checks, so a refused press also blocks the next one for PressGuardSeconds.
  if (_clickerTimer >= 0 && now < _clickerTimer) return;
  _clickerTimer = now + S::PressGuardSeconds;
  auto* season = Controller<Controllers::SeasonController>();
  if (season == nullptr || !season->ModelSimple()) {
    engine::Log::Warning("SeasonMatchRenderer: no simple season to play bot {}", _model.Id);
    return;
  }
  // Coins equal to the price are enough. The check runs before the bar starts, so a refusal leaves
  // the card and the controls as they were.
  if (season->ModelSimple()->Coins < GameData::GSConstData().SeasonMatchPrice()) {
    if (auto* popups = Popups::PopupsManager::Instance()) {
      if (auto* popup = popups->AddPopup(PopupType::AlertPopup)) {
        popup->HideButtons(true, false).SetTitle(S::NotEnoughKey).SetButtonLabels({}, S::CloseKey);
      }
    }
    return;
  }
  if (_playButton && _playButton->targetGraphic()) _playButton->targetGraphic()->color(engine::Color::White());
  // The bar starts before the request, so that even an immediate reply finds it running and can
  // stop or shorten it.
  StartAnim(S::WaitSeconds, true);
  season->PlayMatch(_model.Id, [self = engine::Handle<SeasonMatchRenderer>(this)](
                                   const std::shared_ptr<SeasonMatchInfoDto>& info) {
    if (self) self->OnPlayReply(info);
  });
}

void SeasonMatchRenderer::OnPlayReply(const std::shared_ptr<SeasonMatchInfoDto>& info) {
  // An empty reply brings the play button back and unlocks the controls without a popup, so the
  // match can be tried again.
  if (!info) {
    StopAnim();
    return;
  }
  // The bar runs out from its present width instead of jumping back to full.
  StartAnim(S::RunOutSeconds, false);
  // The result follows a second of real time, whatever the time scale.
  engine::Timers::After(
      S::PopupDelaySeconds,
      [self = engine::Handle<SeasonMatchRenderer>(this), info] {
        if (self) self->ShowResultPopup(info);
      },
      engine::TimeKind::Unscaled, gameObject().Id());
}

void SeasonMatchRenderer::KillBar() {
  if (_animMask) engine::TweenManager::Instance().Kill(_animMask->Id());
}

void SeasonMatchRenderer::StartAnim(float duration, bool fromFull) {
  SetActive(_playGo, false);
  SetActive(_animGo, true);
  // Without the mask there is no tween whose end could stop the wait, so the method leaves before
  // it locks the controls.
  if (!_animMask) return;
  if (fromFull) _animMask->SetSizeWithCurrentAnchors(engine::Axis::Horizontal, S::BarWidth);
  if (auto* navigator = Navigation::PageNavigatorManager::Instance()) navigator->LockControlls();
  // Two tweens would fight over the width, and the end of the older one would call StopAnim while
  // the new bar still runs.
  KillBar();
  // If no reply comes before the bar is empty, its end gives the controls back; a later reply
  // still starts the short bar and leads to the popup.
  engine::TweenWidth(_animMask.Get(), 0, duration)->OnComplete([self = engine::Handle<SeasonMatchRenderer>(this)] {
    if (self) self->StopAnim();
  });
}

void SeasonMatchRenderer::StopAnim() {
  SetActive(_playGo, true);
  SetActive(_animGo, false);
  if (_animMask) _animMask->SetSizeWithCurrentAnchors(engine::Axis::Horizontal, S::BarWidth);
  // A tween left running would shrink the width that has just been restored.
  KillBar();
  if (auto* navigator = Navigation::PageNavigatorManager::Instance()) navigator->UnLockControlls(0);
}

void SeasonMatchRenderer::ShowResultPopup(const std::shared_ptr<SeasonMatchInfoDto>& info) {
  // The popup ends the waiting state, whatever the bar still shows.
  if (IsWaiting()) StopAnim();
  if (info->IsWin) {
    if (auto* sounds = ZRTools::SoundManager::SoundManager::Instance()) sounds->OnPlaySFX(S::WinSound);
  }
  OpenResultPopup(*info, _model);
  if (!info->IsWin) return;
  // Has to follow StopAnim, which turns the play button on; ProcessWin hides it again on the
  // beaten card.
  ProcessWin(*info);
  if (info->SeasonRewardDto) AddRewardsToUI(*info->SeasonRewardDto);
}

// Returns null when no popup could be added; the caller goes on to the win handling either way.
Popups::IPopup* SeasonMatchRenderer::OpenResultPopup(const SeasonMatchInfoDto& info, const SeasonBot& bot) {
  const std::string score = ScoreText(info.Goals, info.GoalsPassed, info.IsBullites);
  auto* popups = Popups::PopupsManager::Instance();
  Popups::IPopup* popup = popups != nullptr ? popups->AddPopup(PopupType::MatchWinLooseOlympPopup) : nullptr;
  if (popup == nullptr) return nullptr;
  struct Holder {
    const char* name;
    bool on;
  };
  const std::string noTexts[] = {std::string(), std::string()};
  // The two outcomes set overlapping but different lists of holders: only the loss names
  // PenaltyBox and Rating2, only the win Rating1. A holder common to both has to be changed in
  // both lists.
  if (!info.IsWin) {
    popup->SetTitle(engine::TextCase::ToUpper(Locale(S::LoseTitleKey)), false);
    for (const Holder& holder :
         {Holder{"PenaltyBox", true}, Holder{"FullBackWin", false}, Holder{"FullBackLoose", true},
          Holder{"BackWin", false}, Holder{"BackLoose", true}, Holder{"Bullites1G", false}, Holder{"Bullites2G", false},
          Holder{"Bullites3G", false}, Holder{"WinMatchIcon", false}, Holder{"WinRatingIcon", true},
          Holder{"LoseMatchIcon", false}, Holder{"LoseRatingIcon", true}, Holder{"Rays", false},
          Holder{"Rating2", false}}) {
      popup->SetHolderVisibility(holder.name, holder.on);
    }
    popup->SetTextIconControls(std::span<const std::string>(noTexts)).SetLoseText(score, false);
    return popup;
  }
  popup->SetTitle(engine::TextCase::ToUpper(Locale(S::WinTitleKey)), false);
  for (const Holder& holder :
       {Holder{"FullBackWin", true}, Holder{"FullBackLoose", false}, Holder{"BackWin", true}, Holder{"BackLoose", false},
        Holder{"Bullites1", false}, Holder{"Bullites2", false}, Holder{"Bullites3", false},
        Holder{"WinMatchIcon", false}, Holder{"WinRatingIcon", true}, Holder{"LoseMatchIcon", false},
        Holder{"LoseRatingIcon", true}, Holder{"Rays", false}, Holder{"Rating1", false}}) {
    popup->SetHolderVisibility(holder.name, holder.on);
  }
  // Captures nothing and looks the manager up when it runs, so it can serve both the popup's
  // callback and the reward button and does not depend on this card still existing.
  const auto close = [] {
    if (auto* manager = Popups::PopupsManager::Instance()) manager->RemovePopup(PopupType::MatchWinLooseOlympPopup);
  };
  popup->SetTextIconControls(std::span<const std::string>(noTexts)).SetWinText(score, false).SetCallbacks({}, close);
  if (auto* holder = popup->PopupObject().GetComponentInChildren<OlympRewardHolderView>(true)) {
    // Types without an olymp counterpart, such as players or equipment, get only the button.
    if (const std::optional<int> kind = OlympKindOf(bot.RewardType)) {
      holder->Fill(static_cast<OlympRewardHolderView::RewardType>(*kind), bot.Amount.value_or(0));
      if (IsCareer(bot.RewardType)) {
        if (auto* career = Controller<Controllers::CareerController>()) career->NeedUpdate = true;
      }
    } else {
      holder->ShowButtonOnly();
    }
    holder->Click = close;
  }
  return popup;
}

void SeasonMatchRenderer::ProcessWin(const SeasonMatchInfoDto& info) {
  auto* season = Controller<Controllers::SeasonController>();
  // The conditional yields its own copy of the smart pointer, and the reference keeps that copy
  // alive until the method ends, even if the controller drops the model meanwhile.
  const auto& model = season != nullptr ? season->ModelSimple() : nullptr;
  // The season can be gone by now, since the popup comes well after the press that checked for it.
  if (!model) {
    engine::Log::Warning("SeasonMatchRenderer: a win over bot {} without a simple season", _model.Id);
    return;
  }
  model->Coins = info.Coins;
  model->LastBotPassed = info.LastBotPassed;
  // The list may not exist before the first recorded win.
  if (!model->Results) model->Results = std::make_shared<std::vector<SeasonBotResult>>();
  const SeasonBotResult result{_model.Id, info.Goals, info.GoalsPassed};
  model->Results->push_back(result);
  // The result carries this card's own id, so the call takes the beaten branch and writes the
  // score.
  SetData(result);
  // The card of the next bot is another object, so the page is asked to update it: after a win
  // over bot 4 it is passed 5.
  if (auto* page = Pages::SeasonPage::Instance()) page->UpdateNextBot(_model.Id + 1);
}

// The gold view gives the starting place even when FillReward has hidden it for another reward; a
// card without one falls back to its own object.
engine::GameObject& SeasonMatchRenderer::RewardOrigin() {
  const RewardParts& gold = _rewardViews[static_cast<std::size_t>(RewardView::Gold)];
  return gold.root ? *gold.root.Get() : gameObject();
}

// Currency and consumables start at the gold reward view, people at the card.
void SeasonMatchRenderer::AddRewardsToUI(const SeasonRewardDto& reward) {
  const engine::Rect gold = ScreenRectOf(RewardOrigin());
  SeasonRewardReveal::Show(reward, {gold.center(), gold, ScreenRectOf(gameObject())});
}

}  // namespace Tamvire::Game::Views::Renderers

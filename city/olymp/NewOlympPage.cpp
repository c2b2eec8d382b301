/*
 * Runs the ladder page: it shows the tokens, the leaderboard and the next opponent, plays a match
 * and hands out its rewards. The controller holds the data, and FillPage redraws everything from
 * its model after each answer. A match goes from PlayMatch through Reveal to ShowResultPopup, with
 * _matchRunning set while the play bar fills. OnSeconds counts down to the next token and asks for
 * fresh data once that time has passed. Answers arrive through callbacks that hold a Handle to the
 * page and test it first, since the page may be gone by then.
 */
#include "city/olymp/NewOlympPage.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "city/olymp/OlympPageText.h"
#include "city/olymp/OlympRewardCards.h"
#include "city/olymp/PlayBar.h"
#include "city/views/OlympMatchSteps.h"
#include "common/OpenedStaffPackData.h"
#include "common/VisualEffectsManager.h"
#include "common/olymp/OlympPayTokensPopup.h"
#include "common/olymp/OlympStyle.h"
#include "common/renderers/RatingItemRenderer.h"
#include "data/records/PackDto.h"
#include "data/records/progression/RewardData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/Timers.h"
#include "engine/log/Log.h"
#include "engine/text/TextFormat.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMaterial.h"
#include "game/city/NewOlympController.h"
#include "game/team/EPSController.h"
#include "game/team/TeamController.h"
#include "matches/season/OlympRewardHolderView.h"
#include "shell/navigation/BasePage.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/session/GameData.h"
#include "shell/session/GlobalEventTypes.h"
#include "shell/settings/GameSettings.h"
#include "toolkit/effects/LogoImage.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/extensions/ExtensionMethods.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/timer/GameTimer.h"
#include "toolkit/utils/MathUtils.h"
#include "toolkit/widgets/AnimPlayer.h"
#include "toolkit/widgets/ScaleAnim.h"

namespace Tamvire::Game::Views::Pages {

namespace {

using Style = OlympStyle;
using Bus = ZRTools::EventsSystem::EventsManager;
using Network::Data::ResultModels::Dtos::OlympTeamDto;
using Network::Data::ResultModels::Dtos::PackDto;
using Network::Data::ResultModels::Dtos::PackTypeId;
using Network::Data::ResultModels::Dtos::RatingPlayerOf;

constexpr std::string_view kUpdateCollectionEvent = "UpdateCollectionListsVisual";

using namespace OlympText;

bool Selected() { return OlympText::Selected(NavigationPageTypes::NewOlymp); }

// Gives null when there is no game root, so each user of the result tests it before use.
template <class T>
T* Controller() {
  Controllers::IGameRoot* root = GameRoot::Instance();
  return root != nullptr ? root->GetController<T>() : nullptr;
}

// A null list and an empty one both count as nothing.
bool HasAny(const auto& list) { return list && !list->empty(); }

}  // namespace

// The third argument is empty unless the match went to a shootout, so one format serves both
// cases.
std::string NewOlympPage::ScoreText(int goals, int passed, bool shootout) {
  return Format(Style::PopupScoreFormat, goals, passed, shootout ? Style::ShootoutMark : std::string_view());
}

// Controllers are looked up once and kept. The page-change handler added here is removed in
// OnDestroy, while the per-second and leader events wait for OnShow.
void NewOlympPage::Awake() {
  if (auto* navigator = Navigation::PageNavigatorManager::Instance()) navigator->AddPageChangeHandler(this);
  _controller = Controller<Controllers::NewOlympController>();
  _teamController = Controller<Controllers::TeamController>();
  for (const auto& block : _blocks) {
    if (block) block->SetActive(false);
  }
  if (_addTokens) _addTokens->onClick().AddListener([this] { AddTokens(); });
  Bus::Instance().Add(GlobalEventTypes::GameUnpaused,
                      Bus::Handler(engine::Delegate<void()>(Id(), [this] { OnGameUnpaused(); })));
  // The timer's parent is what gets hidden, so its surroundings disappear with the text until
  // OnSeconds finds a next token time.
  if (_tokenTimer && _tokenTimer->gameObject().parent()) _tokenTimer->gameObject().parent()->SetActive(false);
  if (_play) _play->onClick().AddListener([this] { PlayMatch(); });
  if (_animButton._playButtonGo) _animButton._playButtonGo->SetActive(true);
  _prefabPool.reserve(PoolCapacity);
  if (auto* page = gameObject().GetComponent<Navigation::BasePage>()) {
    page->OnShow.Add(engine::MakeDelegate(this, &NewOlympPage::OnShow));
    page->OnHide.Add(engine::MakeDelegate(this, &NewOlympPage::OnHide));
  }
}

// OnHide does nothing if the page is already hidden, so calling it here is harmless in either
// state and drops the subscriptions of a page destroyed while shown.
void NewOlympPage::OnDestroy() {
  if (auto* navigator = Navigation::PageNavigatorManager::Instance()) navigator->RemovePageChangeHandler(this);
  OnHide();
  // A page destroyed while its fill runs must not leave the navigation locked.
  if (_matchRunning) StopAnim(false);
}

// The flag makes repeated show calls harmless: without it a second call would subscribe twice, and
// OnSeconds would run twice per second.
void NewOlympPage::OnShow() {
  if (_listening) return;
  _listening = true;
  GameTimer::OnSecondsChanged().Add(engine::MakeDelegate(this, &NewOlympPage::OnSeconds));
  Bus::Instance().Add(Style::LeaderSelectedEvent, this, &NewOlympPage::ItemSelected);
}

void NewOlympPage::OnHide() {
  if (!_listening) return;
  _listening = false;
  GameTimer::OnSecondsChanged().Remove(engine::MakeDelegate(this, &NewOlympPage::OnSeconds));
  Bus::Instance().Remove(Style::LeaderSelectedEvent, this, &NewOlympPage::ItemSelected);
}

void NewOlympPage::ItemSelected(engine::Guid id) { Renderers::RatingItemRenderer::OpenEnemyCard(id); }

// Entering the page sets _needAnim before the fill, so the appear animations play on entry; the
// refill in OnGameUnpaused leaves the flag alone and does not start them.
void NewOlympPage::OnPageChanged(NavigationPageTypes selected, NavigationPageTypes /*prev*/) {
  if (selected != NavigationPageTypes::NewOlymp || !_controller) return;
  engine::Handle<NewOlympPage> self(this);
  _controller->GetOlympData(
      [self](int) {
        if (!self) return;
        self->_needAnim = true;
        self->FillPage();
      },
      false);
}

void NewOlympPage::OnGameUnpaused() {
  if (!Selected() || !_controller) return;
  engine::Handle<NewOlympPage> self(this);
  _controller->GetOlympData(
      [self](int) {
        if (self) self->FillPage();
      },
      true);
}

// Can be called again at any time and reuses the rows it has made. Pass true for doNotStopAnim
// when a running bar should end through its own callback, as Reveal does; otherwise the fill stops
// it and releases the navigation.
void NewOlympPage::FillPage(bool doNotStopAnim) {
  if (!_controller || !_controller->Model) return;
  const auto& model = *_controller->Model;
  // Cleared before the OnSeconds call below, so that a token time that is already past can be
  // asked for again, as far as the backoff allows.
  _manualUpdateSent = false;
  Write(_tokensAvailable, Format(Style::TokensFormat, model.CurrentTokensCount, model.MaxTokensCount));
  OnSeconds();
  if (!doNotStopAnim) StopAnim(true);
  for (const auto& block : _blocks) {
    if (block) block->SetActive(true);
  }
  // Each row adds its appear animation again in the loop below, so the earlier ones must go first
  // or they would pile up with every fill.
  if (_animPlayer) _animPlayer->ClearAdditiveAnims();

  const auto& board = _controller->Leaderboard;
  const std::size_t rows = board ? board->size() : 0;
  const engine::Guid me = GameData::UserID();
  for (std::size_t i = 0; i < rows; ++i) {
    // The pool grows only when i equals its size, so slot i always belongs to place i + 1. Rows
    // are never taken out, only cleared.
    if (i >= _prefabPool.size()) {
      if (!_container) break;
      auto row = engine::Resources::Instantiate<Renderers::OlympLeaderboardItemRenderer>(Style::RowTemplate,
                                                                                          _container.Get());
      if (!row) break;
      row->gameObject().name(Format("Item #{0}", static_cast<int>(i)));
      // The container is a column sized by its rows.
      row->gameObject().AddComponent<engine::LayoutElement>()->preferredHeight(Style::RowHeight);
      _prefabPool.emplace_back(row);
    }
    const auto& row = _prefabPool[i];
    if (!row) continue;
    // Moving each row to the end in board order leaves the siblings in that same order, whatever
    // it was before.
    row->gameObject().SetAsLastSibling();
    row->gameObject().localScale({1, 1, 1});
    if (_animPlayer && row->_appear) _animPlayer->AddAnim(row->_appear.Get());
    // This pointer refers to one entry but shares ownership of the whole board, so nothing is
    // copied and the entry outlives a board that the controller replaces while the row still holds
    // it.
    auto entry = std::shared_ptr<OlympTeamDto>(board, &(*board)[i]);
    row->SetData(std::make_shared<RatingPlayerOf<OlympTeamDto>>(entry), static_cast<int>(i) + 1, entry->TeamId == me,
                 -1);
  }
  // Rows left over from a longer board are emptied and kept for later: with ten in the pool and
  // seven teams, slots 7 to 9 are cleared.
  for (std::size_t i = rows; i < _prefabPool.size(); ++i) {
    if (_prefabPool[i]) _prefabPool[i]->Clear();
  }

  if (_place) {
    _place->gameObject().SetActive(true);
    // A place is shown only if at least one bot has been beaten and the model has a place;
    // otherwise the "no place yet" text stands in.
    if (model.LastBotPassed != 0 && model.Place) {
      _place->text(ZRTools::Localization::LocaleManager::Instance().GetText("game.olymp.leaderboard.title",
                                                                             {*model.Place}));
    } else {
      _place->text(Locale("game.olymp.noPlaceYet"));
    }
  }

  // The model's bot is the next opponent. When there is none, the match content gives way to the
  // _onTop block.
  if (model.Bot) {
    const auto& bot = *model.Bot;
    // The level is that of the opponent still to be beaten: with four passed it reads "Level 5".
    Write(_botName, Format("Level {0}", model.LastBotPassed + 1));
    Write(_botPower, ::ExtensionMethods::FormatPower(bot.FootballPower));
    if (_botLogo) {
      if (auto* settings = Settings::GameSettings::Instance()) {
        const auto* material = _botLogo->material().get();
        // A material is created only when the logo has none or one with another shader, so later
        // fills keep the existing one.
        if (!material || material->shaderName() != settings->HsvShader()) {
          _botLogo->material(engine::UiMaterial::Create(settings->HsvShader()));
        }
        _botLogo->sprite(settings->GetLogo256(bot.LogoId, false));
      }
    }
    Write(_rewardDescr, _olympReward.Fill(bot, nullptr));
    if (_content) _content->SetActive(true);
    if (_onTop) _onTop->SetActive(false);
  } else {
    if (_content) _content->SetActive(false);
    if (_onTop) _onTop->SetActive(true);
  }
  // The flag is used up here, so later fills leave the animation alone until the page is entered
  // again.
  if (_needAnim) {
    _needAnim = false;
    if (_animPlayer) _animPlayer->Play();
  }
}

// Called by the timer each second while the page is shown, and by FillPage so that the countdown
// is right at once.
void NewOlympPage::OnSeconds() {
  if (!Selected() || !_controller || !_controller->Model) return;
  const auto& model = *_controller->Model;
  engine::GameObject* holder = _tokenTimer ? _tokenTimer->gameObject().parent() : nullptr;
  if (!model.NextTokenTime) {
    if (holder) holder->SetActive(false);
    return;
  }
  if (holder) holder->SetActive(true);
  const std::int64_t left = GameTimer::ToUnixTimeStamp(*model.NextTokenTime) - GameTimer::TimeStamp();
  const std::int64_t now = GameTimer::TimeStamp();
  // A next time of 1000 seen at 1003 gives -3, which counts as expired; exactly zero does not.
  // While a request is pending, the flag is tested first and the backoff is not consulted.
  if (left >= 0) {
    _tokenBackoff.Reset();
  } else if (!_manualUpdateSent && _tokenBackoff.Decide(now) != ExpiryBackoff::Decision::None) {
    // A token time the server keeps answering as past is asked for again
    // after a growing wait, not after every fill.
    _manualUpdateSent = true;
    engine::Handle<NewOlympPage> self(this);
    _controller->GetUserInfoOnly([self] {
      if (self) self->FillPage();
    });
  }
  // The text is held at zero while the answer for an expired time is awaited.
  Write(_tokenTimer, ZRTools::Utils::MathUtils::SecondsToTimeString(std::max<std::int64_t>(0, left)));
}

// The click limit comes first and is renewed before the other tests, so even a click that is then
// refused starts a new wait. Real time is used, so game time scaling does not change it.
void NewOlympPage::PlayMatch() {
  const double now = engine::Time::realtimeSinceStartup();
  if (now < _clickerTimer) return;
  _clickerTimer = now + ClickerSeconds;
  if (_matchRunning || !_controller || !_controller->Model) return;
  if (_controller->Model->CurrentTokensCount <= 0) {
    auto* popups = Popups::PopupsManager::Instance();
    Popups::IPopup* popup = popups ? popups->AddPopup(PopupType::NotEnoughTokensOlympPopup, false, true) : nullptr;
    if (!popup) return;
    engine::Handle<NewOlympPage> self(this);
    popup->SetTitle("game.olymp.notEnoughTokens");
    popup->SetCallbacks([self] {
      // Off the stack at once so the purchase opens in front, while the
      // notice itself plays its hide animation before it goes.
      if (auto* manager = Popups::PopupsManager::Instance()) {
        manager->RemovePopup(PopupType::NotEnoughTokensOlympPopup);
      }
      if (self) self->AddTokens();
    });
    return;
  }
  // Started before the request goes out, so _matchRunning already turns away a second click while
  // the answer is on its way.
  StartAnim(MatchSeconds, true);
  // Keeps OnSeconds from asking for user data during the match: that answer would call FillPage,
  // which would stop the bar. The next fill clears the flag.
  _manualUpdateSent = true;
  engine::Handle<NewOlympPage> self(this);
  _controller->PlayMatch([self](const Controllers::NewOlympController::MatchResult& result) {
    if (!self) return;
    // Nothing more is needed on an empty answer: the bar started above runs to its end, and its
    // callback enables play again.
    if (!result.Data) {
      engine::Log::Warning("NewOlympPage: the ladder match answer is empty");
      return;
    }
    self->Reveal(*result.Data);
  });
}

void NewOlympPage::StartAnim(float dur, bool fromFull) {
  _matchRunning = true;
  engine::Handle<NewOlympPage> self(this);
  PlayBar::Start(_animButton, MaskWidth, dur, fromFull, [self] {
    if (self) self->StopAnim(true);
  });
}

// The bar is reset on every call, but the navigation is unlocked only if a match was running, so a
// plain refill does not release a lock held for something else.
void NewOlympPage::StopAnim(bool enablePlay) {
  PlayBar::Stop(_animButton, MaskWidth, enablePlay);
  if (!_matchRunning) return;
  _matchRunning = false;
  if (auto* navigator = Navigation::PageNavigatorManager::Instance()) navigator->UnLockControlls(0);
}

// The answer is only a reference here and the timer fires later, so the lambda keeps its own
// shared copy.
void NewOlympPage::Reveal(const OlympMatchInfoDto& info) {
  StartAnim(RevealSeconds, false);
  engine::Handle<NewOlympPage> self(this);
  auto shared = std::make_shared<OlympMatchInfoDto>(info);
  engine::Timers::After(
      RevealSeconds,
      [self, shared] {
        if (!self) return;
        // The popup comes before the refill because the rewards fly from the place of the reward
        // now on the page, and the refill may replace it with the next opponent's.
        self->ShowResultPopup(*shared);
        self->FillPage(true);
      },
      engine::TimeKind::Unscaled, Id());
}

void NewOlympPage::ShowResultPopup(const OlympMatchInfoDto& info) {
  const OlympMatchSteps::Result result =
      OlympMatchSteps::ShowResult(info.IsWin, ScoreText(info.Goals, info.GoalsPassed, info.IsBullites));
  // A loss ends here, as does a popup that could not be shown; no rewards are handed out in either
  // case.
  if (!result.shown || !info.IsWin) return;
  if (OlympRewardHolderView* line = result.line) {
    if (info.BotReward && info.OlympRewardDto) {
      line->Fill(*info.BotReward, *info.OlympRewardDto);
      OlympRewardCards::Show(line->RewardsHolder, *info.BotReward, *info.OlympRewardDto);
    } else {
      line->ShowButtonOnly();
    }
    line->Click = OlympMatchSteps::CloseResult;
  }
  // Outside the test for the reward line, so the rewards are still added when the popup has no
  // such line.
  if (info.OlympRewardDto) AddRewardsToUI(*info.OlympRewardDto);
}

// Currency, a pack and loose items are handled independently, so one reward may bring several of
// them. A missing manager or controller skips only its own step.
void NewOlympPage::AddRewardsToUI(const OlympRewardDto& reward) {
  if (_teamController) _teamController->NeedUpdateTeamInfo(true);
  const engine::Rect from = _olympReward.FlyFrom();
  if (const auto& currency = reward.Currency) {
    // An absent amount counts as zero, and nothing flies unless gold or money is positive.
    const int gold = currency->Gold.value_or(0);
    const int money = currency->Money.value_or(0);
    if (gold > 0 || money > 0) {
      if (auto* effects = VisualEffectsManager::Instance()) {
        Network::Data::ResultModels::Dtos::RewardData data;
        data.Gold = gold;
        data.Money = money;
        effects->FlyRewards(from.center(), data, true);
      }
    }
  }
  auto* squad = Controller<Controllers::EPSController>();
  if (reward.Pack) {
    // The contents go to the squad first and do not depend on the popup, so they are added even
    // when it cannot open. The popup's callback then tells the collection lists to refresh.
    if (squad) squad->ParseBuyPackResult(*reward.Pack);
    if (auto* popups = Popups::PopupsManager::Instance()) {
      if (Popups::IPopup* popup = popups->AddPopup(PopupType::OpenedStaffPackPopup)) {
        const int look = reward.Pack->Type == PackTypeId::Red ? 2 : 1;
        popup->SetData(Popups::OpenedStaffPackData{look, from, reward.Pack, nullptr}).SetCallbacks({}, [] {
          Bus::Instance().Call(kUpdateCollectionEvent, true);
        });
      }
    }
  }
  if (HasAny(reward.Cards) || HasAny(reward.Contracts) || HasAny(reward.Equipments) || reward.Player || reward.Trainer ||
      reward.President) {
    // Loose items are wrapped as a pack, so they take the same route into the squad as a real one,
    // but without the opening popup.
    if (squad) squad->ParseBuyPackResult(PackDto::CreateFromOlympMatchResult(reward));
  }
}

// Reached from the add button and from the notice that tokens have run out. The refill after a
// purchase writes the new token count.
void NewOlympPage::AddTokens() {
  engine::Handle<NewOlympPage> self(this);
  OlympMatchSteps::OfferTokens(
      _teamController, [self] { return self && self->_controller; }, {},
      [self](int count, int price) {
        self->_controller->BuyTokens(count, price, [self] {
          if (self) self->FillPage();
        });
      });
}

}  // namespace Tamvire::Game::Views::Pages

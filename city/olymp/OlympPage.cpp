/*
 * Runs the rating ladder page, where the player picks an opponent, spends a token on a match and
 * sees ratings, a leaderboard and two countdowns. Opening the page or returning from a pause loads
 * data through the controller, and FillPage then redraws the page from the controller's shared
 * model, enemies and leaderboard. A once-a-second tick updates the countdowns and asks for fresh
 * data when one runs out. A match goes from PlayMatch through Reveal to the result popup, patches
 * the shared data in place and ends in another fill. Asynchronous callbacks hold a handle to the
 * page and check it first, since the page may be gone when they run.
 */
#include "city/olymp/OlympPage.h"

#include <algorithm>
#include <span>
#include <utility>

#include "city/olymp/OlympPageText.h"
#include "city/olymp/PlayBar.h"
#include "common/olymp/OlympPayTokensPopup.h"
#include "common/olymp/OlympStyle.h"
#include "common/renderers/RatingItemRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Timers.h"
#include "engine/log/Log.h"
#include "engine/text/TextCase.h"
#include "engine/text/TextFormat.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Random.h"
#include "game/city/OlympController.h"
#include "game/progression/ShopController.h"
#include "game/team/TeamController.h"
#include "shell/navigation/BasePage.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/session/GameData.h"
#include "shell/session/GlobalEventTypes.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/sound/SoundManager.h"
#include "toolkit/timer/GameTimer.h"
#include "toolkit/utils/MathUtils.h"
#include "toolkit/widgets/AnimPlayer.h"

namespace Tamvire::Game::Views::Pages {

namespace {

using Style = OlympStyle;
using Bus = ZRTools::EventsSystem::EventsManager;
using Network::Data::ResultModels::Dtos::RatingEnemyDto;
using Network::Data::ResultModels::Dtos::RatingMatchTopListItemDto;
using Network::Data::ResultModels::Dtos::RatingPlayerOf;

using namespace OlympText;

bool Selected() { return OlympText::Selected(NavigationPageTypes::Olimp); }

}  // namespace

std::string OlympPage::RatingText(int rating, double delta) { return Format(Style::RatingFormat, rating, delta); }

std::string OlympPage::ScoreText(int goals, int passed, bool shootout) {
  return Format(Style::PopupScoreFormat, goals, passed, shootout ? Style::ShootoutMark : std::string_view());
}

// Takes the first entry of the match product that carries a price; an entry of that product
// without one is passed over. The result is empty when prices are not loaded or none fits, and
// FillPage then gives the rows a price of 0.
std::string OlympPage::PlayPriceText() const {
  if (!_shopController || !_shopController->InGamePrices) return {};
  for (const auto& price : *_shopController->InGamePrices) {
    if (price.Product == MatchPriceProduct && price.Price) return std::to_string(*price.Price);
  }
  return {};
}

void OlympPage::Awake() {
  if (auto* navigator = Navigation::PageNavigatorManager::Instance()) navigator->AddPageChangeHandler(this);
  if (Controllers::IGameRoot* root = GameRoot::Instance()) {
    _controller = root->GetController<Controllers::OlympController>();
    _teamController = root->GetController<Controllers::TeamController>();
    _shopController = root->GetController<Controllers::ShopController>();
  }
  // The blocks stay hidden until FillPage has a model to draw, so the page does not open on
  // unfilled labels.
  for (const auto& block : _blocks) {
    if (block) block->SetActive(false);
  }
  if (_addTokens) _addTokens->onClick().AddListener([this] { AddTokens(); });
  if (_refreshOpponents) _refreshOpponents->onClick().AddListener([this] { RefreshList(); });
  Bus& bus = Bus::Instance();
  // The rows do not call the page directly: a play press arrives over the bus with the opponent's
  // id and the pressed button, which PlayMatch needs for the progress bar.
  bus.Add(Style::PlayEvent, Bus::Handler(engine::Delegate<void(engine::Guid, AnimButton*)>(
                                Id(), [this](const engine::Guid& id, AnimButton* const& button) { PlayMatch(id, button); })));
  bus.Add(GlobalEventTypes::GameUnpaused, Bus::Handler(engine::Delegate<void()>(Id(), [this] { OnGameUnpaused(); })));
  for (const auto& row : _enemies) {
    if (row) row->gameObject().SetActive(false);
  }
  // The timer's parent is hidden rather than the label, so whatever surrounds the time goes with
  // it. OnSeconds shows it again once the model has a next token time.
  if (_tokenTimer && _tokenTimer->gameObject().parent()) _tokenTimer->gameObject().parent()->SetActive(false);
  if (_recyclingList) {
    _recyclingList->ItemCallback([this](engine::GameObject& row, int index) { ItemCallback(row, index); });
  }
  if (auto* page = gameObject().GetComponent<Navigation::BasePage>()) {
    page->OnShow.Add(engine::MakeDelegate(this, &OlympPage::OnShow));
    page->OnHide.Add(engine::MakeDelegate(this, &OlympPage::OnHide));
  }
}

void OlympPage::OnDestroy() {
  if (auto* navigator = Navigation::PageNavigatorManager::Instance()) navigator->RemovePageChangeHandler(this);
  // Drops the listeners of a page destroyed while still shown; if it was hidden before, the
  // _listening flag makes this call do nothing.
  OnHide();
}

void OlympPage::OnShow() {
  // The user id is read on every show, ahead of the guard, because FillPage and ItemCallback
  // compare it with leaderboard rows to find the player's own.
  _pid = GameData::UserID();
  // A second show without a hide in between must not subscribe twice, or each tick and each row
  // selection would be handled twice.
  if (_listening) return;
  _listening = true;
  GameTimer::OnSecondsChanged().Add(engine::MakeDelegate(this, &OlympPage::OnSeconds));
  Bus::Instance().Add(Style::LeaderSelectedEvent, this, &OlympPage::ItemSelected);
}

void OlympPage::OnHide() {
  if (!_listening) return;
  _listening = false;
  GameTimer::OnSecondsChanged().Remove(engine::MakeDelegate(this, &OlympPage::OnSeconds));
  Bus::Instance().Remove(Style::LeaderSelectedEvent, this, &OlympPage::ItemSelected);
}

void OlympPage::ItemSelected(engine::Guid id) { Renderers::RatingItemRenderer::OpenEnemyCard(id); }

void OlympPage::OnPageChanged(NavigationPageTypes selected, NavigationPageTypes /*prev*/) {
  if (selected == NavigationPageTypes::Olimp) Load(true);
}

void OlympPage::OnGameUnpaused() {
  if (Selected()) Load(false);
}

void OlympPage::Load(bool needAnim) {
  if (!_controller) return;
  engine::Handle<OlympPage> self(this);
  _controller->GetOlympData(false, [self, needAnim](int) {
    if (!self) return;
    // The flag is only ever raised here, so a load without animation, as after a pause, does not
    // cancel an entry animation that an earlier load asked for and no fill has played yet.
    if (needAnim) self->_needAnim = true;
    self->FillPage();
  });
}

void OlympPage::FillPage(bool doNotStopAnim) {
  if (!_controller || !_controller->Model) return;
  const auto& model = *_controller->Model;
  // Cleared before OnSeconds runs below, so a timer that is still expired in the new data may ask
  // again at once; the backoffs are what keep this from becoming a tight loop of request and fill.
  _manualUpdateSent = false;
  if (_resultsWait) _resultsWait->SetActive(false);
  Write(_tokensAvailable, Format(Style::TokensFormat, model.CurrentTokensCount, model.MaxTokensCount));
  OnSeconds();
  Write(_myRating, model.CurrentRating ? std::to_string(*model.CurrentRating) : std::string());
  Write(_refreshPrice, std::to_string(model.RefreshEnemiesPriceInGold));
  if (!doNotStopAnim) StopAnim(true);
  for (const auto& block : _blocks) {
    if (block) block->SetActive(true);
  }
  if (_animPlayer) _animPlayer->ClearAdditiveAnims();

  const auto& top = _controller->Leaderboard;
  // With a missing or empty leaderboard this whole step is skipped, so the rows, the place label
  // and _selfModel from the previous fill stay.
  if (top && !top->empty()) {
    _selfModel = nullptr;
    for (auto& row : *top) {
      // Shares the list: the row stays valid while the page holds it.
      if (row.Id() == _pid) _selfModel = std::shared_ptr<RatingMatchTopListItemDto>(top, &row);
    }
    if (_place) {
      _place->gameObject().SetActive(_selfModel != nullptr);
      if (_selfModel) {
        _place->text(ZRTools::Localization::LocaleManager::Instance().GetText(
            "game.common.yourPlaceL", {_selfModel->Place.value_or(0)}));
      }
    }
    if (_recyclingList) {
      _recyclingList->RowCount(static_cast<int>(top->size()));
      _recyclingList->Refresh();
    }
  }

  // The enemies in the order of their identifiers; rows beyond a shorter
  // list are hidden, since a stale row would offer an enemy no longer there.
  std::vector<std::shared_ptr<RatingEnemyDto>> enemies;
  if (_controller->Enemies) {
    for (auto& enemy : *_controller->Enemies) {
      // Each pointer refers to one element but shares ownership of the whole list, so a row can
      // keep its enemy even if the controller replaces the list.
      enemies.push_back(std::shared_ptr<RatingEnemyDto>(_controller->Enemies, &enemy));
    }
  }
  // Sorting by the id's text gives the same opponents the same rows on every fill, whatever order
  // the list arrives in.
  std::stable_sort(enemies.begin(), enemies.end(),
                   [](const auto& a, const auto& b) { return a->Id.ToString() < b->Id.ToString(); });
  const std::string price = PlayPriceText();
  const int priceValue = price.empty() ? 0 : std::stoi(price);
  for (std::size_t i = 0; i < _enemies.size(); ++i) {
    const auto& row = _enemies[i];
    if (!row) continue;
    if (i < enemies.size()) {
      row->SetData(std::make_shared<RatingPlayerOf<RatingEnemyDto>>(enemies[i]), -1, false, priceValue);
      if (row->_playPrice) row->_playPrice->text(price);
    } else {
      row->Clear();
    }
  }
  if (_needAnim) {
    _needAnim = false;
    if (_animPlayer) _animPlayer->Play();
  }
}

void OlympPage::ItemCallback(engine::GameObject& object, int rowIndex) {
  auto* row = object.GetComponent<Renderers::OlympLeaderboardItemRenderer>();
  // The conditional yields a temporary shared pointer whose life the reference extends, so the
  // list cannot be freed while this row is being filled.
  const auto& top = _controller ? _controller->Leaderboard : nullptr;
  if (!row || !top || rowIndex < 0 || rowIndex >= static_cast<int>(top->size())) return;
  auto entry = std::shared_ptr<RatingMatchTopListItemDto>(top, &(*top)[static_cast<std::size_t>(rowIndex)]);
  const bool isMe = entry->Id() == _pid;
  // The player's own row shows the place from the data, falling back to its position, while other
  // rows use the position alone: index 4 shows 5.
  const int place = isMe && _selfModel ? _selfModel->Place.value_or(rowIndex + 1) : rowIndex + 1;
  row->SetData(std::make_shared<RatingPlayerOf<RatingMatchTopListItemDto>>(entry), place, isMe, -1);
}

void OlympPage::OnSeconds() {
  // Called by the tick and by each fill. While another page is selected it does nothing, so an
  // expired timer sends no requests from the background.
  if (!Selected() || !_controller || !_controller->Model) return;
  const auto& model = *_controller->Model;
  const std::int64_t now = GameTimer::TimeStamp();
  std::int64_t dayLeft = model.ResetTime ? GameTimer::ToUnixTimeStamp(*model.ResetTime) - now : 0;
  // A missing, past or implausibly distant reset time counts as a finished day. A reset 90 seconds
  // ahead leaves 90, while one 5 seconds ago gives -5, which becomes 0 and leads to the reload
  // branch.
  if (dayLeft < 0 || dayLeft > MaxDaySeconds) dayLeft = 0;
  if (dayLeft > 0) {
    _dayBackoff.Reset();
  } else if (!_manualUpdateSent) {
    // A day the server keeps answering as over is asked for again after a
    // growing wait, not after every fill.
    if (_dayBackoff.Decide(now) != ExpiryBackoff::Decision::None) {
      // The day and token timers share this flag, so when both have expired the day reload goes
      // first and the token request waits until a fill clears it.
      _manualUpdateSent = true;
      ReloadAfterTimerEnd();
    }
  }
  Write(_dayTimer, ZRTools::Utils::MathUtils::SecondsToTimeString(dayLeft));

  engine::GameObject* holder = _tokenTimer ? _tokenTimer->gameObject().parent() : nullptr;
  if (model.NextTokenTime) {
    if (holder) holder->SetActive(true);
    const std::int64_t left = GameTimer::ToUnixTimeStamp(*model.NextTokenTime) - now;
    // Zero still counts as running, so the request goes out only once the time has passed: at 0
    // the label shows zero and nothing is sent, at -1 the label still shows zero and the backoff
    // decides.
    if (left >= 0) {
      _tokenBackoff.Reset();
    } else if (!_manualUpdateSent && _tokenBackoff.Decide(now) != ExpiryBackoff::Decision::None) {
      _manualUpdateSent = true;
      engine::Handle<OlympPage> self(this);
      _controller->GetUserInfoOnly([self] {
        if (self) self->FillPage();
      });
    }
    Write(_tokenTimer, ZRTools::Utils::MathUtils::SecondsToTimeString(std::max<std::int64_t>(0, left)));
  } else if (holder) {
    holder->SetActive(false);
  }
}

void OlympPage::ReloadAfterTimerEnd() {
  if (_resultsWait) _resultsWait->SetActive(true);
  engine::Handle<OlympPage> self(this);
  // The random wait spreads the reloads of many clients whose day ends at the same moment.
  const float wait = engine::Random::Range(NewDayWaitMin, NewDayWaitMax);
  engine::Timers::After(
      wait,
      [self] {
        if (!self || !self->_controller) return;
        self->_controller->GetOlympData(true, [self](int result) {
          if (!self) return;
          if (result == Controllers::OlympController::LoadCompleted) {
            self->FillPage();
          } else {
            // Any other result starts a new random wait, and this repeats until a load completes
            // or the page is gone. The waiting sign stays on meanwhile, since only FillPage hides
            // it.
            self->ReloadAfterTimerEnd();
          }
        });
      },
      engine::TimeKind::Unscaled, Id());
}

void OlympPage::RefreshList() {
  if (!_controller || !_controller->Model) return;
  // When the gold does not suffice, the player is sent to the shop and no request is made.
  if (_teamController && !_teamController->CanBuyForGold(_controller->Model->RefreshEnemiesPriceInGold)) {
    Navigate(NavigationPageTypes::Shop);
    return;
  }
  engine::Handle<OlympPage> self(this);
  _controller->RefreshEnemies([self] {
    if (self) self->FillPage();
  });
}

void OlympPage::PlayMatch(const engine::Guid& id, AnimButton* animButton) {
  // _animButton doubles as the mark of a match in progress: while it is set, further presses on
  // any row are ignored, and StopAnim clears it.
  if (_animButton || !_controller || !_controller->Model) return;
  if (_controller->Model->CurrentTokensCount <= 0) {
    auto* popups = Popups::PopupsManager::Instance();
    Popups::IPopup* popup = popups ? popups->AddPopup(PopupType::NotEnoughTokensPopup, false, true) : nullptr;
    if (!popup) return;
    engine::Handle<OlympPage> self(this);
    popup->SetTitle("game.olymp.notEnoughTokens");
    popup->SetCallbacks([self] {
      // The notice is removed before the token chooser opens, so the two popups do not stack.
      if (auto* manager = Popups::PopupsManager::Instance()) manager->RemovePopup(PopupType::NotEnoughTokensPopup);
      if (self) self->AddTokens();
    });
    return;
  }
  if (_refreshOpponents) _refreshOpponents->interactable(false);
  _animButton = animButton;
  // The bar starts before the request, so the press gets an immediate response however long the
  // answer takes.
  StartAnim(MatchSeconds, true);
  engine::Handle<OlympPage> self(this);
  _controller->PlayMatch(id, [self, id](const RatingMatchInfoDto& info) {
    if (self) self->Reveal(id, info);
  });
}

void OlympPage::StartAnim(float dur, bool fromFull) {
  if (!_animButton) return;
  engine::Handle<OlympPage> self(this);
  // fromFull also decides how the bar ends: the long match fill passes true and re-enables play
  // when it runs out, the short reveal passes false.
  PlayBar::Start(*_animButton, MaskWidth, dur, fromFull, [self, fromFull] {
    if (self) self->StopAnim(fromFull);
  });
}

void OlympPage::StopAnim(bool enablePlay) {
  // Without a held button there is nothing to stop, so repeated calls, such as one from the bar's
  // end and one from the next fill, do not unlock the controls twice.
  if (!_animButton) return;
  // A failed match leaves the refresh locked until its fill runs out.
  if (_refreshOpponents) _refreshOpponents->interactable(true);
  PlayBar::Stop(*_animButton, MaskWidth, enablePlay);
  _animButton = nullptr;
  if (auto* navigator = Navigation::PageNavigatorManager::Instance()) navigator->UnLockControlls(0);
}

void OlympPage::Reveal(const engine::Guid& id, const RatingMatchInfoDto& info) {
  StartAnim(RevealSeconds, false);
  engine::Handle<OlympPage> self(this);
  engine::Timers::After(
      RevealSeconds,
      [self, id, info] {
        if (!self || !self->_controller || !self->_controller->Model) return;
        if (self->_refreshOpponents) self->_refreshOpponents->interactable(true);
        self->ShowResultPopup(info);
        auto& model = *self->_controller->Model;
        model.CurrentRating = info.Rating;
        // The spent token is taken off locally, so a count of 5 shows as 4 on the next fill
        // without a reload.
        model.CurrentTokensCount -= 1;
        if (self->_controller->Enemies) {
          for (auto& enemy : *self->_controller->Enemies) {
            if (enemy.Id != id) continue;
            enemy.UserGoals = info.AttackerGoals;
            enemy.EnemyGoals = info.AttackedGoals;
            enemy.IsBullites = info.IsBullites;
          }
        }
        // Both players' ratings are patched in place, but the rows are not sorted again, so the
        // order changes only with newly loaded data.
        if (const auto& top = self->_controller->Leaderboard) {
          for (auto& row : *top) {
            if (row.Id() == id) row.CurrentRating = info.RatingOp;
            if (row.Id() == GameData::UserID()) row.CurrentRating = info.Rating;
          }
        }
        // Dropping from 10 to 9 with no next token time in the model means there is no countdown
        // to show yet, so the user info is fetched before the fill.
        if (model.CurrentTokensCount == 9 && !model.NextTokenTime) {
          self->_controller->GetUserInfoOnly([self] {
            if (self) self->FillPage();
          });
        } else {
          self->FillPage();
        }
      },
      engine::TimeKind::Unscaled, Id());
}

void OlympPage::ShowResultPopup(const RatingMatchInfoDto& info) {
  auto* popups = Popups::PopupsManager::Instance();
  if (!popups) return;
  const bool isWin = info.IsAttackerWin;
  if (isWin) {
    if (auto* sounds = ZRTools::SoundManager::SoundManager::Instance()) sounds->OnPlaySFX("battlewinner");
  }
  Popups::IPopup* popup = popups->AddPopup(PopupType::MatchWinLoosePopup, true, true);
  if (!popup) return;
  popup->SetTitle(engine::TextCase::ToUpper(Locale(isWin ? "game.main.matchcompletepopup.wintitle"
                                                         : "game.main.matchcompletepopup.loosetitle")),
                  false);
  const std::string score = ScoreText(info.AttackerGoals, info.AttackedGoals, info.IsBullites);
  if (isWin) {
    popup->SetWinText(score, false);
  } else {
    popup->SetLoseText(score, false);
  }
  const std::string rating = RatingText(info.Rating.value_or(0), info.Delta);
  // Both entries hold the same text; of the holders switched below, Rating1 is turned on for a win
  // and Rating2 for a loss. The span refers to this local array, so it is valid only during the
  // call.
  const std::string ratings[] = {rating, rating};
  popup->SetTextIconControls(std::span<const std::string>(ratings));
  struct Holder {
    std::string_view name;
    bool on;
  };
  // Each list names what to show and what to hide for its outcome. A holder found in one list
  // only, such as PenaltyBox for a loss, is left untouched by the other outcome, so a new holder
  // may need an entry in both.
  const std::initializer_list<Holder> win = {
      {"FullBackWin", true},   {"BackWin", true},        {"WinRatingIcon", true}, {"LoseRatingIcon", true},
      {"Rating1", true},       {"FullBackLoose", false}, {"BackLoose", false},    {"Bullites1", false},
      {"Bullites2", false},    {"Bullites3", false},     {"WinMatchIcon", false}, {"LoseMatchIcon", false},
      {"Rays", false}};
  const std::initializer_list<Holder> loss = {
      {"PenaltyBox", true},    {"FullBackLoose", true},  {"BackLoose", true},     {"WinRatingIcon", true},
      {"LoseRatingIcon", true}, {"Rating2", true},       {"FullBackWin", false},  {"BackWin", false},
      {"Bullites1G", false},   {"Bullites2G", false},    {"Bullites3G", false},   {"WinMatchIcon", false},
      {"LoseMatchIcon", false}, {"Rays", false}};
  for (const Holder& holder : isWin ? win : loss) popup->SetHolderVisibility(holder.name, holder.on);
}

void OlympPage::AddTokens() {
  auto* popups = Popups::PopupsManager::Instance();
  Popups::IPopup* popup = popups ? popups->AddPopup(PopupType::OlympPayTokentsPopup, true, true, false) : nullptr;
  if (!popup) return;
  engine::Handle<Popups::OlympPayTokensPopup> chooser(popup->PopupObject().GetComponent<Popups::OlympPayTokensPopup>());
  engine::Handle<OlympPage> self(this);
  // Price and count are read when the player confirms, not when the popup opens, so they match the
  // final choice. The chooser is held by a handle because it belongs to the popup and may be gone
  // by then.
  popup->SetCallbacks([self, chooser] {
    if (!self || !chooser || !self->_controller) return;
    if (self->_teamController && !self->_teamController->CanBuyForGold(chooser->Price())) {
      Navigate(NavigationPageTypes::Shop);
      return;
    }
    // Confirming with nothing chosen buys nothing and sends no request.
    if (chooser->Count() <= 0) return;
    self->_controller->BuyTokens(chooser->Count(), chooser->Price(), [self] {
      if (self) self->FillPage();
    });
  });
}

}  // namespace Tamvire::Game::Views::Pages

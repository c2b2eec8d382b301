/*
 * Drives the season page: four tabs (team, collection, ladder, leaderboard) filled from the season
 * model that the season controller holds. Showing the page or switching a tab runs a fill method,
 * which shows its block and rebuilds it from the model. When data is absent, a fill asks the
 * controller for it and runs again from the reply. Timer ticks, team and coin events and hub power
 * messages then refresh the parts already shown. The callbacks hold a handle to the page and check
 * it before touching anything, because a reply can arrive after the page is gone.
 */
#include "matches/season/SeasonPage.h"

#include <algorithm>
#include <charconv>

#include "common/OpenedStaffPackData.h"
#include "common/renderers/RatingItemRenderer.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Timers.h"
#include "engine/events/Delegate.h"
#include "engine/log/Log.h"
#include "engine/text/TextFormat.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Toggle.h"
#include "game/matches/SeasonController.h"
#include "game/team/PlayerTeamModel.h"
#include "matches/season/SeasonCues.h"
#include "matches/season/SeasonMatchRenderer.h"
#include "matches/season/SeasonStyle.h"
#include "net/realtime/hub/WSChat.h"
#include "net/rest/facade/KVServerRequests.h"
#include "shell/navigation/BasePage.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/session/GameData.h"
#include "team/renderers/PlayerInCollectionRenderer.h"
#include "team/renderers/PlayerRenderer.h"
#include "team/renderers/TeamTemplateParts.h"
#include "team/views/EPSPage.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/timer/GameTimer.h"
#include "toolkit/widgets/AnimPlayer.h"
#include "toolkit/widgets/TextIconControl.h"
#include "toolkit/widgets/UIExtensions.h"

namespace Tamvire::Game::Views::Pages {

namespace {

using S = SeasonStyle;
using Renderers::SeasonMatchRenderer;
using Models::EPS::PlayerTeamModel;
using ZRTools::EventsSystem::EventsManager;
using Assets::Scripts::Network::KVServerRequests;
using Skills = JQW::Domain::Models::Enums::Skills;

// Gives null when there is no game root, so callers check the result before each use.
Controllers::SeasonController* Season() {
  Controllers::IGameRoot* root = GameRoot::Instance();
  return root != nullptr ? root->GetController<Controllers::SeasonController>() : nullptr;
}

Navigation::IPageNavigator* Navigator() { return Navigation::PageNavigatorManager::Instance(); }

bool OnThisPage() {
  Navigation::IPageNavigator* navigator = Navigator();
  return navigator != nullptr && navigator->SelectedPage() == NavigationPageTypes::Season;
}

// Leaves for the home page when there is no season model to draw; FillHeader is what calls it.
void GoHome() {
  if (Navigation::IPageNavigator* navigator = Navigator()) {
    navigator->GotoPage(NavigationPageTypes::Home);
    navigator->UnLockControlls(0);
  }
}

bool IsOn(const engine::Handle<engine::Toggle>& toggle) { return toggle && toggle->isOn(); }

void SetActive(const engine::Handle<engine::GameObject>& object, bool value) {
  if (object) object->SetActive(value);
}

std::shared_ptr<PlayerTeamModel> ModelOf(const std::shared_ptr<SeasonPage::PlayerDto>& player) {
  return std::make_shared<PlayerTeamModel>(player);
}

void ClearChildren(engine::RectTransform* holder) {
  if (holder == nullptr) return;
  for (engine::GameObject* child : holder->gameObject().Children()) engine::Destroy(child);
}

std::string PowerText(double power) { return engine::TextFormat::ToString(power, S::PowerFormat); }

// A row of the ladder that lays its cards out side by side.
engine::GameObject& Row(engine::GameObject& ladder, std::string name, float height) {
  engine::RectTransform* row = engine::RectTransform::Create(std::move(name), &ladder);
  row->sizeDelta({S::BigCardSize.x, height});
  auto* layout = row->gameObject().AddComponent<engine::HorizontalLayoutGroup>();
  layout->spacing(S::RowSpacing);
  // The layout only positions the cards. With width and height control off, small and big cards
  // keep their own sizes.
  layout->childControlWidth(false);
  layout->childControlHeight(false);
  layout->childAlignment(engine::TextAnchor::MiddleCenter);
  // Tells the layout around the row how much room to give it, because the row's own layout group
  // does not control its cards' sizes.
  auto* element = row->gameObject().AddComponent<engine::LayoutElement>();
  element->preferredHeight(height);
  element->preferredWidth(S::BigCardSize.x);
  return row->gameObject();
}

// Cue::None and an absent animator are both ignored, so callers need no check of their own.
// Whatever is not green counts as red.
void Trigger(const engine::Handle<engine::Animator>& animator, SeasonPage::Cue cue) {
  if (!animator || cue == SeasonPage::Cue::None) return;
  animator->SetTrigger(cue == SeasonPage::Cue::Green ? "Green" : "Red");
}

}  // namespace

// The pointer is borrowed from the controller's shared model and does not keep it alive. Do not
// hold it across a request: the reply callbacks here call Model() again instead of capturing it.
SeasonPage::SeasonTeamDto* SeasonPage::Model() {
  auto* season = Season();
  return season != nullptr ? season->ModelSimple().get() : nullptr;
}

// A player with a slot is in the line-up, and one without belongs to Collection, so the two lists
// never overlap. The result follows slot order, and null entries are dropped.
SeasonPage::PlayerModels SeasonPage::LineUp(const SeasonTeamDto& model) {
  std::vector<std::shared_ptr<PlayerDto>> players;
  if (model.Players) {
    for (const auto& player : *model.Players) {
      if (player && player->Slot) players.push_back(player);
    }
  }
  // Dereferencing Slot is valid here because the loop above let through only players that have
  // one.
  std::stable_sort(players.begin(), players.end(), [](const auto& a, const auto& b) { return *a->Slot < *b->Slot; });
  PlayerModels models;
  for (const auto& player : players) models.push_back(ModelOf(player));
  return models;
}

SeasonPage::PlayerModels SeasonPage::Collection(const SeasonTeamDto& model) {
  std::vector<std::shared_ptr<PlayerDto>> players;
  if (model.Players) {
    for (const auto& player : *model.Players) {
      if (player && !player->Slot) players.push_back(player);
    }
  }
  // Rated players come before unrated ones, then higher rating, then higher rarity, then lower
  // role value. Players equal on all four keep the model's order. For example, ratings 70, none
  // and 85 come out as 85, 70, none.
  std::stable_sort(players.begin(), players.end(), [](const auto& a, const auto& b) {
    if (a->Rating.has_value() != b->Rating.has_value()) return a->Rating.has_value();
    const double ra = a->Rating.value_or(0);
    const double rb = b->Rating.value_or(0);
    if (ra != rb) return ra > rb;
    if (a->Rarity != b->Rarity) return static_cast<int>(a->Rarity) > static_cast<int>(b->Rarity);
    return static_cast<int>(a->Role) < static_cast<int>(b->Role);
  });
  PlayerModels models;
  for (const auto& player : players) models.push_back(ModelOf(player));
  return models;
}

// Averages the physical form of the slotted players that have a value for it. Those without one
// are left out of the divisor too: 80, 90 and a player with no such skill give 170 / 2 = 85. With
// nobody to count the result is empty, which callers turn into 0.
std::optional<double> SeasonPage::PhysicalForm(const SeasonTeamDto& model) {
  if (!model.Players) return std::nullopt;
  double total = 0;
  int counted = 0;
  for (const auto& player : *model.Players) {
    if (!player || !player->Slot || !player->Skills) continue;
    for (const auto& skill : *player->Skills) {
      if (skill.Type == Skills::PhysicalForm && skill.TotalPoints) {
        total += *skill.TotalPoints;
        ++counted;
        // One value per player: a second entry of the same skill would otherwise count the player
        // twice in the average.
        break;
      }
    }
  }
  if (counted == 0) return std::nullopt;
  return total / counted;
}

// A failed format gives an empty text, which FormCue later reads as "nothing shown yet" and
// answers with no cue.
std::string SeasonPage::FormText(double form) {
  auto result = engine::TextFormat::Format(S::FormFormat, form);
  return result.ok() ? result.text : std::string();
}

std::string SeasonPage::PhysicalFormText(const SeasonTeamDto& model) { return FormText(PhysicalForm(model).value_or(0)); }

// Works on a copy, so the model's own list keeps its order. An absent list gives an empty result.
// BuildLadder relies on this order to pair bots with cards.
std::vector<SeasonPage::SeasonBot> SeasonPage::OrderedBots(const SeasonTeamDto& model) {
  std::vector<SeasonBot> bots = model.Bots ? *model.Bots : std::vector<SeasonBot>{};
  std::stable_sort(bots.begin(), bots.end(), [](const auto& a, const auto& b) { return a.Id < b.Id; });
  return bots;
}

// The highest bot id ends up last, which is what lets FillSeason find the newest result with
// back().
std::vector<SeasonPage::SeasonBotResult> SeasonPage::OrderedResults(const SeasonTeamDto& model) {
  std::vector<SeasonBotResult> results = model.Results ? *model.Results : std::vector<SeasonBotResult>{};
  std::stable_sort(results.begin(), results.end(), [](const auto& a, const auto& b) { return a.BotId < b.BotId; });
  return results;
}

SeasonPage::Cue SeasonPage::PowerCue(double shown, double power) {
  if (!SeasonCues::PowerChanged(shown, power)) return Cue::None;
  // The direction comes from the rounded values: going from 99.6 to 101.2 compares 100 with 101
  // and gives green.
  return std::nearbyint(shown) < std::nearbyint(power) ? Cue::Green : Cue::Red;
}

// The old form is not stored anywhere, so it is read back from the label. The last byte is cut off
// as a suffix and the rest must parse whole: "82%" gives 82, and a new form of 85 that counts as a
// change gives green. An empty or unreadable text gives no cue. A change to FormFormat must keep a
// one-byte suffix and a plain number with a point, or the cues stop.
SeasonPage::Cue SeasonPage::FormCue(const std::string& shownText, double form) {
  if (shownText.empty()) return Cue::None;
  const std::string number = shownText.substr(0, shownText.size() - 1);
  double old = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), old);
  if (error != std::errc() || end != number.data() + number.size() || number.empty()) return Cue::None;
  if (!SeasonCues::FormChanged(old, form)) return Cue::None;
  return form > old ? Cue::Green : Cue::Red;
}

void SeasonPage::Awake() {
  _instance = engine::Handle<SeasonPage>(this);
  if (auto* page = gameObject().GetComponent<Navigation::BasePage>()) {
    page->OnShow.Add(engine::MakeDelegate(this, &SeasonPage::OnShow));
    page->OnHide.Add(engine::MakeDelegate(this, &SeasonPage::OnHide));
  }
  // The listeners capture this handle instead of the raw pointer, so one that fires after the page
  // is destroyed does nothing.
  engine::Handle<SeasonPage> self(this);
  const auto bindTab = [self](const engine::Handle<engine::Toggle>& toggle, void (SeasonPage::*fill)()) {
    if (!toggle) return;
    toggle->onValueChanged().AddListener([self, fill](bool isOn) {
      // A toggle also reports being switched off. Without the isOn check, the tab being left would
      // fill itself too and could cover the new one.
      if (self && isOn) ((*self.Get()).*fill)();
    });
  };
  bindTab(_toggleTeam, &SeasonPage::FillTeam);
  bindTab(_toggleCollection, &SeasonPage::FillCollection);
  bindTab(_toggleSeason, &SeasonPage::FillSeason);
  bindTab(_toggleLeaderboard, &SeasonPage::FillLeaderboard);
  if (_openPack) _openPack->onClick().AddListener([self] {
    if (self) self->OpenPack();
  });
  if (_packsX10Btn) _packsX10Btn->onClick().AddListener([self] {
    if (self) self->OpenPacksX10();
  });
  if (_leaderboardScroll) {
    _leaderboardScroll->ItemCallback([self](engine::GameObject& row, int index) {
      if (self) self->ItemCallback(row, index);
    });
  }
  // The collection list pulls its cells from this page through GetItemCount and SetCell; it is not
  // handed any rows.
  if (_collectionScroll) _collectionScroll->DataSource(this);
  GameTimer::OnSecondsChanged().Add(engine::MakeDelegate(this, &SeasonPage::OnTickTack));
  auto& bus = EventsManager::Instance();
  bus.Add(EvtUpdateTeam, this, &SeasonPage::OnUpdateTeam);
  bus.Add(EvtUpdateCoinsTeam, this, &SeasonPage::OnCoinsUpdated);
  WSChat::Instance().OnUpdateSeasonPowersReceived +=
      engine::MakeDelegate(this, &SeasonPage::InstanceOnOnUpdateSeasonPowersReceived);
  if (Navigation::IPageNavigator* navigator = Navigator()) navigator->AddPageChangeHandler(this);
}

void SeasonPage::OnDestroy() {
  // The page lives as long as the main scene; leaving it lets go of every
  // source, so nothing calls into a destroyed page.
  GameTimer::OnSecondsChanged().Remove(engine::MakeDelegate(this, &SeasonPage::OnTickTack));
  // These removals mirror the additions in Awake. A source added there needs its removal here.
  auto& bus = EventsManager::Instance();
  bus.Remove(EvtUpdateTeam, this, &SeasonPage::OnUpdateTeam);
  bus.Remove(EvtUpdateCoinsTeam, this, &SeasonPage::OnCoinsUpdated);
  WSChat::Instance().OnUpdateSeasonPowersReceived -=
      engine::MakeDelegate(this, &SeasonPage::InstanceOnOnUpdateSeasonPowersReceived);
  if (Navigation::IPageNavigator* navigator = Navigator()) navigator->RemovePageChangeHandler(this);
  // Cleared only if it still points at this page, so a page that has registered itself since then
  // stays registered.
  if (_instance.Get() == this) _instance = {};
}

void SeasonPage::OnShow() {
  const SeasonTeamDto* model = Model();
  // An absent model also takes this branch: FillTeam then finds no model in FillHeader and goes to
  // the home page.
  if (model == nullptr || model->Players) {
    if (IsOn(_toggleTeam)) {
      FillTeam(false);
    } else if (_toggleTeam) {
      // Switching the toggle on fills the tab through the listener bound in Awake. A tab that is
      // already on has no change to report, so the branch above fills it directly.
      _toggleTeam->isOn(true);
    } else {
      FillTeam(false);
    }
    return;
  }
  auto* season = Season();
  if (season == nullptr) return;
  SetVisible(false);
  // Tells OnPageChanged to leave the page hidden while the request runs. Both callbacks clear it
  // before showing the page again, so neither outcome leaves the page invisible.
  _hiddenForLoad = true;
  engine::Handle<SeasonPage> self(this);
  season->GetSeasonData(
      false, true, true, false,
      [self] {
        if (!self) return;
        self->_hiddenForLoad = false;
        self->SetVisible(true);
        const SeasonTeamDto* reloaded = Model();
        if (reloaded != nullptr && !reloaded->Players) {
          // A reply still without the players would hide the page again
          // without end: the team is shown as it is.
          engine::Log::Warning("SeasonPage: the season came back without its players; the team shows empty");
          self->FillTeam(false);
          return;
        }
        // By now the model is either gone or has its players, so this call takes the first branch
        // and does not start another load.
        self->OnShow();
      },
      [self] {
        // The second callback only brings the page back, with whatever it held before, and starts
        // no new request.
        if (!self) return;
        self->_hiddenForLoad = false;
        self->SetVisible(true);
      });
}

// Results may change while the page is away, so the next FillSeason asks for them again before
// drawing.
void SeasonPage::OnHide() { _needUpdateResults = true; }

void SeasonPage::OnPageChanged(NavigationPageTypes selected, NavigationPageTypes prev) {
  // The navigator tells the change after the page's showing, so a showing
  // that hid the page for its players' reload keeps it hidden until the reply.
  if (selected == NavigationPageTypes::Season && prev == NavigationPageTypes::Home && !_hiddenForLoad) SetVisible(true);
}

// Shows the given block and hides the other three. A null block hides all four and selects the
// long background, which every tab but the team uses.
void SeasonPage::ShowBlock(engine::GameObject* block) {
  for (const auto* handle : {&_blockTeam, &_blockCollection, &_blockSeason, &_blockLeaderboard}) {
    if (*handle) (*handle)->SetActive(handle->Get() == block);
  }
  const bool team = _blockTeam && block == _blockTeam.Get();
  SetActive(_bkgShort, team);
  SetActive(_bkgLong, !team);
}

void SeasonPage::SetCrown() {
  const SeasonTeamDto* model = Model();
  SetActive(_boostCrown, model != nullptr && model->BoostPurchased.value_or(false));
}

// Returns false after sending the user home, and the caller must then stop, as there is no model
// to read.
bool SeasonPage::FillHeader() {
  const SeasonTeamDto* model = Model();
  if (model == nullptr) {
    GoHome();
    return false;
  }
  if (_coins) _coins->SetText(model->Coins);
  if (_packCost) _packCost->text(std::to_string(GameData::GSConstData().SeasonPackPrice()));
  SetCrown();
  return true;
}

// An opening of the tab plays the entry animation and writes the form quietly. A refresh from an
// event skips that animation and lets SetMediaPower show a cue for a changed form.
void SeasonPage::FillTeam(bool fromEvent) {
  ShowBlock(_blockTeam.Get());
  if (!fromEvent && _teamPlayer) _teamPlayer->Play();
  if (!FillHeader()) return;
  const SeasonTeamDto* model = Model();
  if (_footballPower) _footballPower->text(PowerText(model->TotalFootballPower));
  const double form = PhysicalForm(*model).value_or(0);
  if (fromEvent) {
    // SetMediaPower compares against the text still on the label, so the label must not be written
    // before this call.
    SetMediaPower(form);
  } else if (_physicalForm) {
    _physicalForm->text(FormText(form));
  }
  const PlayerModels line = LineUp(*model);
  // The cards are rebuilt from nothing on each fill, and _shownPlayers is filled alongside them
  // with the players whose card was created.
  _shownPlayers.clear();
  ClearChildren(_lineUp.Get());
  if (!_lineUp || _playerCard.empty()) return;
  Pages::EPSPage* team = Pages::EPSPage::Instance();
  for (const auto& player : line) {
    engine::Handle<engine::GameObject> card = engine::Resources::Instantiate(_playerCard.name(), &_lineUp->gameObject());
    if (!card) continue;
    if (auto* renderer = card->GetComponent<Renderers::PlayerRenderer>()) {
      renderer->SetData(*player, true);
      renderer->SetCameStatus(true, model->Num);
    }
    _shownPlayers.push_back(player);
    if (team == nullptr) continue;
    bool played = false;
    // The team page leaves the ids of players just changed in these two marks. Taking their
    // addresses lets the loop clear them in place, so a later refill does not repeat the effect. A
    // mark whose player is not in the line-up stays set.
    for (engine::Guid* mark : {&team->JustChangedId, &team->JustCastleId}) {
      if (mark->IsEmpty() || player->Id() != *mark) continue;
      *mark = engine::Guid();
      // If both marks name the same player, both are cleared but the card is punched once.
      if (played) continue;
      played = true;
      ++_effectsPlayed;
      card->localScale({1, 1, 1});
      engine::TweenPunchScale(card.Get(), {S::EffectPunch, S::EffectPunch, 0}, S::EffectSeconds, 10, 1);
    }
  }
}

void SeasonPage::FillCollection() {
  ShowBlock(_blockCollection.Get());
  const SeasonTeamDto* model = Model();
  if (model == nullptr) return;
  // Read before the refresh and put back after it, so an update does not throw the user back to
  // the top of the list.
  const float scroll = _collectionScroll ? _collectionScroll->ScrollPosition() : 0;
  // Must be set before Refresh, because SetCell reads its players from this list.
  _collectionList = Collection(*model);
  SetActive(_noPlayers, _collectionList.empty());
  if (_collectionScroll) {
    _collectionScroll->Refresh();
    _collectionScroll->ScrollPosition(scroll);
  }
}

void SeasonPage::SetCell(engine::GameObject& cell, int index) {
  const SeasonTeamDto* model = Model();
  // An index outside the list leaves the cell untouched and keeps the list access below in range.
  if (index < 0 || index >= GetItemCount()) return;
  auto* renderer = cell.GetComponent<Renderers::PlayerInCollectionRenderer>();
  if (renderer == nullptr) return;
  renderer->SetData(_collectionList[static_cast<std::size_t>(index)]);
  renderer->SetInTeam(false);
  renderer->SetCameStatus(true, model != nullptr ? std::optional<int>(model->Num) : std::nullopt);
}

// Adds the card to the end of _matchRenderers, so the order of calls matters: BuildLadder pairs
// cards with bots by position, and TileOf looks them up by id.
SeasonMatchRenderer* SeasonPage::AddCard(engine::GameObject& parent, bool big) {
  const engine::Template& card = big ? _bigCard : _smallCard;
  engine::Handle<engine::GameObject> object = engine::Resources::Instantiate(card.name(), &parent);
  auto* renderer = object ? object->GetComponent<SeasonMatchRenderer>() : nullptr;
  if (renderer != nullptr) _matchRenderers.emplace_back(renderer);
  return renderer;
}

void SeasonPage::AddSplitter(std::string name) {
  if (!_seasonContainer) return;
  engine::RectTransform* splitter = engine::RectTransform::Create(std::move(name), &_seasonContainer->gameObject());
  splitter->sizeDelta({S::BigCardSize.x, S::SplitterHeight});
  splitter->gameObject().AddComponent<engine::LayoutElement>()->preferredHeight(S::SplitterHeight);
  Renderers::TemplateParts::Picture(splitter, S::Splitter);
}

// Lays out small cards two to a row, then big cards one to a row, then the last bot on its own
// below the star splitter. With 8 bots and a small-card limit of 5, the rows hold 2, 2 and 1 small
// cards, then bots 6 and 7 get big ones and bot 8 closes the ladder. A single bot gets just the
// star splitter and the last card.
void SeasonPage::BuildLadder(const SeasonTeamDto& model) {
  _matchRenderers.clear();
  _matchRenderers.reserve(S::LadderCapacity);
  ClearChildren(_seasonContainer.Get());
  const std::vector<SeasonBot> bots = OrderedBots(model);
  if (bots.empty() || !_seasonContainer) return;
  const std::size_t last = bots.size() - 1;
  // Capped at the index of the last bot, so the last one gets a big card even on a short ladder.
  const std::size_t small = std::min<std::size_t>(S::SmallCardBots, last);
  engine::GameObject& ladder = _seasonContainer->gameObject();
  for (std::size_t i = 0; i < small; i += 2) {
    engine::GameObject& row = Row(ladder, "Row" + std::to_string(i / 2 + 1), S::SmallCardSize.y);
    AddCard(row, false);
    // An odd count of small cards leaves the final row with one card.
    if (i + 1 < small) AddCard(row, false);
  }
  if (small < last) {
    AddSplitter("Splitter");
    for (std::size_t i = small; i < last; ++i) AddCard(Row(ladder, "Big" + std::to_string(i + 1), S::BigCardSize.y), true);
  }
  AddSplitter("StarSplitter");
  AddCard(Row(ladder, "Last", S::BigCardSize.y), true);
  // Filled after all cards exist, since the bots and cards are matched by index. Both bounds are
  // checked in case some card could not be created.
  for (std::size_t i = 0; i < _matchRenderers.size() && i < bots.size(); ++i) {
    if (_matchRenderers[i]) _matchRenderers[i]->SetData(bots[i], model.LastBotPassed);
  }
}

// Maps a bot id to its card as id - 1, so bot 3 is at index 2. This holds only while the ids run
// from 1 without gaps. An id out of range or a dead card is logged and gives null, which callers
// must check.
SeasonMatchRenderer* SeasonPage::TileOf(int botId, std::string_view what) const {
  if (botId < 1 || static_cast<std::size_t>(botId) > _matchRenderers.size() ||
      !_matchRenderers[static_cast<std::size_t>(botId - 1)]) {
    engine::Log::Warning("SeasonPage: no ladder card for bot {} ({}); skipped", botId, what);
    return nullptr;
  }
  return _matchRenderers[static_cast<std::size_t>(botId - 1)].Get();
}

// Works in stages: load the bots if there are none, reload the results if they are stale, then
// draw. Each request ends this call, and its reply starts the method again from the top.
void SeasonPage::FillSeason() {
  ShowBlock(_blockSeason.Get());
  SeasonTeamDto* model = Model();
  if (model == nullptr) return;
  auto* season = Season();
  engine::Handle<SeasonPage> self(this);
  const auto refill = [self] {
    if (self) self->FillSeason();
  };
  if (!model->Bots || model->Bots->empty()) {
    if (season != nullptr) season->GetSeasonData(true, false, false, false, refill);
    return;
  }
  if (_needUpdateResults) {
    // Cleared before the request, so the refill from the reply goes on to draw instead of asking
    // again.
    _needUpdateResults = false;
    if (season != nullptr) {
      season->GetSeasonResults(true, refill);
      return;
    }
  }
  // The ladder is built once and then reused; later fills only update the cards' results and the
  // current one.
  if (_matchRenderers.empty()) BuildLadder(*model);
  const std::vector<SeasonBotResult> results = OrderedResults(*model);
  // The sorted list goes back into the model, so later readers of Results see it in bot order too.
  model->Results = std::make_shared<std::vector<SeasonBotResult>>(results);
  for (const SeasonBotResult& result : results) {
    if (SeasonMatchRenderer* tile = TileOf(result.BotId, "result")) tile->SetData(result);
  }
  const int botCount = static_cast<int>(model->Bots->size());
  // The bot after the highest one with a result becomes current. With 10 bots and a last result
  // for bot 4, card 5 is marked; with a last result for bot 10 there is no next card. With no
  // results, the cards keep the state set from LastBotPassed.
  if (!results.empty() && results.back().BotId != botCount) {
    if (SeasonMatchRenderer* tile = TileOf(results.back().BotId + 1, "current")) tile->SetCurrent();
  }
  // The scroll waits three frames because the position of a new card is known only after the
  // layout has run.
  engine::Timers::NextFrame(
      3, [self] {
        if (self) self->ScrollToNextBot();
      },
      engine::FramePoint::EndOfFrame, gameObject().Id());
}

void SeasonPage::ScrollToNextBot() {
  const SeasonTeamDto* model = Model();
  if (model == nullptr || !_seasonScroll) return;
  // The next bot to play sits at index LastBotPassed; with every bot beaten
  // there is none and nothing scrolls.
  const int index = model->LastBotPassed;
  // LastBotPassed is an id counted from 1, so used as an index it points one card further: 4 means
  // the card of bot 5.
  if (index < 0 || static_cast<std::size_t>(index) >= _matchRenderers.size()) return;
  SeasonMatchRenderer* card = _matchRenderers[static_cast<std::size_t>(index)].Get();
  if (card == nullptr) return;
  if (auto* rect = engine::RectTransform::Of(&card->gameObject())) UIExtensions::ScrollToCeneter(*_seasonScroll, *rect);
  _centred = engine::Handle<SeasonMatchRenderer>(card);
}

// After the last bot is beaten, the id is one past the ladder, for example 11 of 10. That is
// normal and returns here, before TileOf would log a warning.
void SeasonPage::UpdateNextBot(int botId) {
  const SeasonTeamDto* model = Model();
  if (model == nullptr || !model->Bots || static_cast<int>(model->Bots->size()) < botId) return;
  if (SeasonMatchRenderer* tile = TileOf(botId, "next")) tile->SetCurrent();
}

void SeasonPage::FillLeaderboard() {
  ShowBlock(_blockLeaderboard.Get());
  engine::Handle<SeasonPage> self(this);
  KVServerRequests::SeasonGetLeaderboard(
      [self](KVServerRequests::Result<KVServerRequests::List<TeamLookUpDto>> result) {
        if (!self) return;
        // The old rows are dropped even when the request fails, so a failure shows an empty list
        // and not an outdated one.
        self->_topTeamsList.clear();
        if (result.IsSuccess() && result.Data) self->_topTeamsList = *result.Data;
        // Set only around this refresh: rows filled by it play their appearance, while rows filled
        // later by scrolling just show.
        self->_needAnim = true;
        if (self->_leaderboardScroll) {
          self->_leaderboardScroll->RowCount(static_cast<int>(self->_topTeamsList.size()));
          self->_leaderboardScroll->Refresh();
        }
        self->_needAnim = false;
      },
      true);
}

void SeasonPage::ItemCallback(engine::GameObject& row, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= _topTeamsList.size()) return;
  auto* renderer = row.GetComponent<Renderers::RatingItemRenderer>();
  if (renderer == nullptr) return;
  // The index counts from 0 and the shown place from 1.
  renderer->SetModel(_topTeamsList[static_cast<std::size_t>(index)], index + 1, true, false);
  // Each row starts one step later than the row above it, so the list appears from the top down.
  if (_needAnim) renderer->PlayAppear(S::LeaderAppearStep * static_cast<float>(index));
}

// Hides by transparency and lets input through, but leaves the object active, so its timers and
// pending replies keep working.
void SeasonPage::SetVisible(bool visible) {
  if (!_canvasGroup) return;
  _canvasGroup->alpha(visible ? 1.0f : 0.0f);
  _canvasGroup->blocksRaycasts(visible);
}

// Without a canvas group SetVisible has no effect, so the page counts as visible.
bool SeasonPage::IsVisible() const { return !_canvasGroup || _canvasGroup->alpha() > 0; }

void SeasonPage::OpenPack() {
  const SeasonTeamDto* model = Model();
  auto* popups = Popups::PopupsManager::Instance();
  if (model == nullptr || popups == nullptr) return;
  // Coins equal to the price are enough. A shortfall ends here with an alert, and no request is
  // sent.
  if (model->Coins < GameData::GSConstData().SeasonPackPrice()) {
    if (auto* alert = popups->AddPopup(PopupType::AlertPopup)) {
      alert->HideButtons(true, false).SetTitle(S::NotEnoughKey).SetButtonLabels({}, S::CloseKey);
    }
    return;
  }
  auto* season = Season();
  if (season == nullptr) return;
  engine::Handle<SeasonPage> self(this);
  season->OpenSeasonPack(
      [self](const std::shared_ptr<Controllers::SeasonController::PackDto>& pack) {
        auto* manager = Popups::PopupsManager::Instance();
        // The page, the pack and the popup manager are all checked again, as the reply comes later
        // than the press.
        if (!self || !pack || manager == nullptr) return;
        Popups::IPopup* reveal = manager->AddPopup(PopupType::OpenedStaffPackPopup);
        if (reveal == nullptr) return;
        // Where the reveal starts from: the open button's place on screen, or a default rectangle
        // when there is no button.
        engine::Rect from;
        if (self->_openPack) {
          if (auto* rect = engine::RectTransform::Of(&self->_openPack->gameObject())) from = rect->WorldRect();
        }
        reveal->SetData(Popups::OpenedStaffPackData{S::PackPicture, from, pack, nullptr})
            .SetCallbacks({}, [self] {
              // Refilled only if the collection tab is open; otherwise switching to it fills it
              // anyway.
              if (self && IsOn(self->_toggleCollection)) self->FillCollection();
            });
      },
      false);
}

void SeasonPage::OpenPacksX10() {
  if (auto* popups = Popups::PopupsManager::Instance()) popups->AddPopup(PopupType::PacksX10Popup);
}

// Does nothing while another page is selected, so an ended season is acted on only from this page.
void SeasonPage::OnTickTack() {
  auto* season = Season();
  if (season == nullptr || !season->ModelSimple() || !OnThisPage()) return;
  const std::int64_t left = GameTimer::TimeLeftSeconds(GameTimer::ToUnixTimeStamp(season->ModelSimple()->EntAt));
  if (_timer) _timer->text(GameTimer::GetGameTimeStringLong(left));
  // Less than one second left means the season is over: the user is taken home first, and then the
  // controller's season is cleared.
  if (left < 1) {
    if (Navigation::IPageNavigator* navigator = Navigator()) navigator->GotoPage(NavigationPageTypes::Home);
    season->Clear();
  }
}

// Only the team and collection tabs show players, so the other two get just the crown. The tabs
// refill when opened, so nothing is lost by skipping them or an update on another page.
void SeasonPage::OnUpdateTeam() {
  if (!OnThisPage()) return;
  if (IsOn(_toggleTeam)) {
    FillTeam(true);
  } else if (IsOn(_toggleCollection)) {
    FillCollection();
  }
  SetCrown();
}

void SeasonPage::OnCoinsUpdated() {
  const SeasonTeamDto* model = Model();
  if (model != nullptr && _coins) _coins->AnimateValue(model->Coins, S::CoinsCountSeconds);
}

void SeasonPage::InstanceOnOnUpdateSeasonPowersReceived(
    std::shared_ptr<Network::Data::ResultModels::Dtos::UpdateTeamPowerMessage> message) {
  SeasonTeamDto* model = Model();
  if (model == nullptr || !message) return;
  if (message->FootballPower) {
    // Must come before the model is written: SetFootballPower compares the new value with the one
    // in the model, and after the write there would be no difference and no cue.
    SetFootballPower(*message->FootballPower);
    model->TotalFootballPower = *message->FootballPower;
  }
  if (_footballPower) _footballPower->text(PowerText(model->TotalFootballPower));
}

// Plays the cue only; the caller updates both the model and the label.
void SeasonPage::SetFootballPower(double power) {
  const SeasonTeamDto* model = Model();
  if (model == nullptr) return;
  const Cue cue = PowerCue(model->TotalFootballPower, power);
  if (cue == Cue::None) return;
  Trigger(_footballAnimator, cue);
  SeasonCues::Punch(_footballPower.Get());
}

void SeasonPage::SetMediaPower(std::optional<double> power) {
  const SeasonTeamDto* model = Model();
  // Without a given value the form is worked out from the current line-up, and it is 0 when there
  // is no model or no player to count.
  const double value = power ? *power : (model != nullptr ? PhysicalForm(*model).value_or(0) : 0);
  if (!_physicalForm) return;
  // The label still holds the old form here. Writing the new text first would make the two equal
  // and silence the cue.
  const Cue cue = FormCue(_physicalForm->text(), value);
  if (cue != Cue::None) {
    Trigger(_mediaAnimator, cue);
    SeasonCues::Punch(_physicalForm.Get());
  }
  _physicalForm->text(FormText(value));
}

}  // namespace Tamvire::Game::Views::Pages

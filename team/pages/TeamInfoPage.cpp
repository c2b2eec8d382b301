/*
 * Runs the team information page and its leaderboard tab, and switches tabs as the navigator
 * reports page changes. Team details are loaded through the team controller and arrive in Build,
 * which fills the name, bonus boxes, statistics and logo. The leaderboard path runs from a class
 * toggle to a board index, then to a class, then to the code sent with the request. Name and logo
 * changes share one path that checks the club's current action and its gold before opening the
 * popup. The controller is looked up once in Awake and may be null, so the methods that use it
 * check it first.
 */
#include "team/pages/TeamInfoPage.h"

#include <optional>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/RichText.h"
#include "shell/controllers/IGameRoot.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/session/GameData.h"
#include "shell/session/GlobalEventTypes.h"
#include "shell/settings/GameSettings.h"
#include "game/team/TeamController.h"
#include "toolkit/effects/HSVShaderTuner.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/extensions/ExtensionMethods.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/sound/SoundManager.h"
#include "toolkit/timer/GameTimer.h"

namespace Tamvire::Game::Views::Pages {

namespace {

using Controllers::TeamController;
using ZRTools::EventsSystem::EventsManager;
using GameActionStateEnum = BrelloqDraskel::Data::Enums::GameActionStateEnum;

// Used both to subscribe and to unsubscribe, which must name the same event.
constexpr std::string_view kUpdateLeaderboardEvent = "TeamController.updateLeaderBoard";
// Written without the hash sign, which the format strings add themselves.
constexpr std::string_view kWhite = "FFFFFF";

// One hook shared by all pages. The function-local static is created at first use, so setting it
// does not depend on the initialisation order of other statics.
std::function<void(TeamInfoPage::ChangeMode)>& ChangeModeHook() {
  static std::function<void(TeamInfoPage::ChangeMode)> hook;
  return hook;
}

std::string Local(std::string_view key) { return ZRTools::Localization::LocaleManager::Instance().GetText(key); }

// The arguments are copied into a vector because FormatList takes a list, and just the text of its
// result is passed on.
std::string Format(std::string_view format, std::initializer_list<engine::FormatArg> args) {
  const std::vector<engine::FormatArg> list(args);
  return engine::TextFormat::FormatList(format, list).text;
}

// A value of the server's bonus record with one decimal; empty when absent.
std::string F1(const std::optional<double>& value) {
  return value ? engine::TextFormat::ToString(engine::FormatArg(*value), "f1") : std::string();
}

void SetText(const engine::Handle<engine::Label>& label, std::string text) {
  if (engine::Label* shown = label.Get()) shown->text(std::move(text));
}

void PlayClick() {
  if (auto* sounds = ZRTools::SoundManager::SoundManager::Instance()) sounds->PlaySFX("click", 1, 1);
}

// How each line of the statistics block writes its counts after the label.
enum class Line { Matches, Pair, Single, PlayOff, Quests };
// Pairs a label key with the layout in which StatisticText writes its counts.
struct StatisticLine {
  std::string_view key;
  Line form;
};
constexpr std::array<StatisticLine, 13> kStatisticLines = {{
    {"game.main.teaminfo.statistics.matches", Line::Matches},
    {"game.main.teaminfo.statistics.cups", Line::Pair},
    {"game.main.teaminfo.statistics.tournaments", Line::Pair},
    {"game.main.teaminfo.statistics.goals", Line::Pair},
    {"game.main.teaminfo.statistics.competitions", Line::Pair},
    {"game.main.teaminfo.statistics.matchByBullites", Line::Pair},
    {"game.main.teaminfo.statistics.matchequalwins", Line::Single},
    {"game.main.teaminfo.statistics.matchhardwins", Line::Single},
    {"game.main.teaminfo.statistics.matchweakwins", Line::Single},
    {"game.main.teaminfo.statistics.trainings", Line::Single},
    {"game.main.attackteaminfo.statistics.po", Line::PlayOff},
    {"game.main.attackteaminfo.statistics.quests", Line::Quests},
    {"game.main.teaminfo.statistics.battles", Line::Pair},
}};

// The counts are not served, so every line shows zero.
std::string StatisticText(const StatisticLine& line) {
  const std::string label = Local(line.key);
  const std::string pair = Format("<color='#{0}'>{1}/{2}</color>", {kWhite, 0, 0});
  const std::string single = Format("<color='#{0}'>{1}</color>", {kWhite, 0});
  switch (line.form) {
    case Line::Matches:
      // Gives "label: 0 (0/0)" with the counts in white. The Pair form gives "label: 0/0", and
      // PlayOff the same without the colon.
      return label + ": " + single + " " + Format("<color='#{0}'>({1}/{2})</color>", {kWhite, 0, 0});
    case Line::Pair: return label + ": " + pair;
    case Line::Single: return label + ": " + single;
    case Line::PlayOff: return label + " " + pair;
    // The placeholders are numbered, not taken in order: {1} is the label and comes first, {0} is
    // the colour and {2} the count.
    case Line::Quests: return Format("{1} <color='#{0}'>{2}</color>", {kWhite, label, 0});
  }
  return label;
}

TeamController* FindTeamController() {
  Controllers::IGameRoot* root = GameRoot::Instance();
  return root != nullptr ? root->GetController<TeamController>() : nullptr;
}

Navigation::IPageNavigator* Navigator() { return Navigation::PageNavigatorManager::Instance(); }

// Without a navigator no page counts as shown, so the loads guarded by this test do not start.
bool Shows(NavigationPageTypes page) {
  Navigation::IPageNavigator* navigator = Navigator();
  return navigator != nullptr && navigator->SelectedPage() == page;
}

}  // namespace

// Replaces the previous hook. An empty function switches it off, since TryChange tests the hook
// before calling it.
void TeamInfoPage::SetChangeModeHook(std::function<void(ChangeMode)> hook) { ChangeModeHook() = std::move(hook); }

void TeamInfoPage::Awake() {
  instance_ = this;
  if (engine::GameObject* area = _teamInfoArea.Get()) area->SetActive(false);
  // Comes before the total count and the logo below, which both read the controller.
  _controller = FindTeamController();

  leaderRenderersPool.reserve(LeaderRowSlots);
  if (engine::RectTransform* content = _leaderboardContent.Get()) {
    ExtensionMethods::RemoveChildren(content->gameObject());
  }
  if (engine::ScrollRect* scroll = _leaderboardScroll.Get()) {
    scroll->onValueChanged().AddListener(engine::MakeDelegate(this, &TeamInfoPage::OnLeaderboardScrolled));
  }

  // Shows the count the controller already holds, or 0 without a controller; no request is made
  // here.
  SetText(_totalTeams, ZRTools::Localization::LocaleManager::Instance().GetText(
                           "game.common.teamtotal", {_controller != nullptr ? _controller->TotalTeamsCount() : 0}));
  SetText(_ownPlace, "");

  GameTimer::OnMinutesChanged().Add(engine::MakeDelegate(this, &TeamInfoPage::OnMinuteTick));
  if (Components::TextLinkProcessor* link = _teamNameLink.Get()) {
    link->OnLinkClickEvent.AddListener(engine::MakeDelegate(this, &TeamInfoPage::OnNameLinkClicked));
  }
  if (engine::Button* button = _changeLogoButton.Get()) {
    button->onClick().AddListener(engine::MakeDelegate(this, &TeamInfoPage::OnChangeLogoClicked));
  }
  for (std::size_t i = 0; i < _classToggles.size(); ++i) {
    if (engine::Toggle* toggle = _classToggles[i].Get()) {
      // The index is captured by value, so each handler keeps the number of its own toggle after
      // the loop has moved on.
      const int index = static_cast<int>(i);
      toggle->onValueChanged().AddListener([this, index](bool isOn) { OnClassToggle(index, isOn); });
    }
  }
  if (engine::Toggle* toggle = _allTimeToggle.Get()) {
    // Switching off is ignored, because the toggle that goes on brings up its own block.
    toggle->onValueChanged().AddListener([this](bool isOn) {
      if (isOn) ChangeStatisticToAllTime();
    });
  }
  if (engine::Toggle* toggle = _hoursToggle.Get()) {
    toggle->onValueChanged().AddListener([this](bool isOn) {
      if (isOn) ChangeStatisticToHours();
    });
  }
  if (Navigation::IPageNavigator* navigator = Navigator()) navigator->AddPageChangeHandler(this);

  UpdateLogo();
  if (engine::Toggle* toggle = _allTimeToggle.Get()) toggle->isOn(true);
  // Called directly as well, so the blocks are set even when the toggle is missing.
  ChangeStatisticToAllTime();
}

void TeamInfoPage::Start() {
  // The navigator of a scene built after this page registers it at its start.
  if (Navigation::IPageNavigator* navigator = Navigator()) navigator->AddPageChangeHandler(this);
}

// These subscriptions last while the page is enabled, unlike the listeners added in Awake, which
// stay in place while it is disabled.
void TeamInfoPage::OnEnable() {
  auto& bus = EventsManager::Instance();
  bus.Add(GlobalEventTypes::ServerResponceError, this, &TeamInfoPage::OnServerError);
  bus.Add(kUpdateLeaderboardEvent, this, &TeamInfoPage::OnLeaderboardUpdate);
}

void TeamInfoPage::OnDisable() {
  auto& bus = EventsManager::Instance();
  bus.Remove(GlobalEventTypes::ServerResponceError, this, &TeamInfoPage::OnServerError);
  bus.Remove(kUpdateLeaderboardEvent, this, &TeamInfoPage::OnLeaderboardUpdate);
}

void TeamInfoPage::OnDestroy() {
  GameTimer::OnMinutesChanged().Remove(engine::MakeDelegate(this, &TeamInfoPage::OnMinuteTick));
  if (Components::TextLinkProcessor* link = _teamNameLink.Get()) {
    link->OnLinkClickEvent.RemoveListener(engine::MakeDelegate(this, &TeamInfoPage::OnNameLinkClicked));
  }
  if (engine::Button* button = _changeLogoButton.Get()) {
    button->onClick().RemoveListener(engine::MakeDelegate(this, &TeamInfoPage::OnChangeLogoClicked));
  }
  if (Navigation::IPageNavigator* navigator = Navigator()) navigator->RemovePageChangeHandler(this);
  _controller = nullptr;
  // A newer page may already have put itself here in its Awake; its entry must survive the end of
  // this one.
  if (instance_.Get() == this) instance_ = {};
}

void TeamInfoPage::OnServerError() { engine::Log::Error("TeamInfoPage: the server reported an error"); }

// While another page is selected, LoadLeaderboard drops the event without a request.
void TeamInfoPage::OnLeaderboardUpdate() { LoadLeaderboard(); }

void TeamInfoPage::Update() {
  if (_controller == nullptr) return;
  // The load clears the stale flag when it asks, so a reply under way is not asked for again.
  if (Shows(NavigationPageTypes::TeamInfo) && _controller->NeedUpdateTeamInfo()) LoadTeamInfo();
}

void TeamInfoPage::LoadTeamInfo() {
  if (_controller == nullptr) return;
  engine::Handle<TeamInfoPage> self(this);
  // The reply finds the page through a handle, because the page may be destroyed while the request
  // is under way.
  _controller->LoadTeamInfo(
      [self](const std::shared_ptr<TeamDetailsDataModel>& details) {
        if (TeamInfoPage* page = self.Get()) page->Build(details);
      },
      true, true, false, false, false);
}

// Marks the details as stale and loads nothing itself. Update picks the flag up on a frame in
// which the team information page is selected.
void TeamInfoPage::UpdateTeamInfo() {
  if (_controller != nullptr) _controller->NeedUpdateTeamInfo(true);
}

// The tab numbers follow the order of the buttons, not of the cases: 1 is team information, 2
// analytics and 3 the leaderboard. The information area is hidden for the last two and is switched
// on again by Build once details arrive, not here.
void TeamInfoPage::OnPageChanged(NavigationPageTypes selected, NavigationPageTypes) {
  Navigation::InnerPageNavigation* tabs = _tabs.Get();
  switch (selected) {
    case NavigationPageTypes::TeamInfo:
      if (tabs != nullptr) tabs->SelectButton(1, true);
      LoadTeamInfo();
      ChangeStatisticToAllTime();
      if (engine::Toggle* toggle = _allTimeToggle.Get()) toggle->isOn(true);
      break;
    case NavigationPageTypes::Leaderboard:
      if (tabs != nullptr) tabs->SelectButton(3, true);
      if (engine::GameObject* area = _teamInfoArea.Get()) area->SetActive(false);
      OpenOwnLeaderboard();
      break;
    case NavigationPageTypes::Analytics:
      if (tabs != nullptr) tabs->SelectButton(2, true);
      if (engine::GameObject* area = _teamInfoArea.Get()) area->SetActive(false);
      break;
    default: break;
  }
}

void TeamInfoPage::Build(const std::shared_ptr<TeamDetailsDataModel>& details) {
  // A reply without details leaves the page as it was, with the area still in its former state.
  if (!details) return;
  if (engine::GameObject* area = _teamInfoArea.Get()) area->SetActive(true);
  rankPosition = details->Rank;
  SetTeamName();
  FillValueBoxes(*details);
  // Both the statistics record and its bonus may be absent. The text then begins with the slash,
  // as nothing stands in for the number.
  const std::string effective =
      details->Stat && details->Stat->EffectiveBonus
          ? engine::TextFormat::ToString(engine::FormatArg(*details->Stat->EffectiveBonus))
          : std::string();
  SetText(_efficiency, effective + " / 24" + Local("game.common.hour") + ".");
  FillStatistics();
  UpdateLogo();
}

// Called from Build and again from the change popup's callback, so an accepted name appears
// without reloading the details.
void TeamInfoPage::SetTeamName() {
  if (_controller == nullptr || _controller->TeamData() == nullptr) return;
  // The name is the player's own text: escaped, so only the edit link is a link.
  const std::string name = engine::EscapeRichText(_controller->TeamData()->TeamInfo().Name());
  // The link carries NameEditLink as its id, the same value OnNameLinkClicked compares against;
  // changing one side alone would make the edit icon do nothing.
  SetText(_teamName, Format("{0} <link={1}><sprite name=icon-edit></link>", {name, NameEditLink}));
}

void TeamInfoPage::FillValueBoxes(const TeamDetailsDataModel& details) {
  const std::string base =
      ZRTools::Localization::LocaleManager::Instance().GetText(
          "game.main.teaminfo.baselevel",
          {ZRTools::Localization::LocaleManager::Instance().GetText("game.common.shortlevel", {"n/a"})});
  const auto plus = [](std::string_view key) { return "+" + Local(key) + ":"; };
  const BrelloqDraskel::Data::DataModels::StatsBonusDataModel empty;
  // A missing record is replaced by a default one, so the labels are written all the same. The
  // reference may point at the local, which lives until the end of the method.
  const auto& bonus = details.StatsBonus ? *details.StatsBonus : empty;
  const std::optional<double> none;
  // Row i fills _valueBoxes[i], so the order has to match the boxes. Rows 0 to 6 belong to attack
  // and 7 to 14 to defence, which has the additional equipment row. A row given none shows its
  // label with a blank value.
  const std::array<std::pair<std::string, std::optional<double>>, 15> rows = {{
      {Local("game.common.attack") + ":", bonus.TotalAttack},
      {plus("game.common.arena"), bonus.ArenaAttack},
      {base, bonus.LevelAttack},
      {plus("game.common.structurt"), bonus.TeamAttack},
      {plus("game.main.building.halloffame"), none},
      {plus("game.common.trainings"), bonus.TrainingsAttack},
      {plus("game.common.boosters"), bonus.BoostersAttack},
      {Local("game.common.deffence") + ":", bonus.TotalDefence},
      {plus("game.common.arena"), bonus.ArenaDefence},
      {base, bonus.LevelDefence},
      {plus("game.common.equipment"), none},
      {plus("game.common.structurt"), bonus.TeamDefence},
      {plus("game.main.building.halloffame"), none},
      {plus("game.common.trainings"), bonus.TrainingsDefence},
      {plus("game.common.boosters"), bonus.BoostersDefence},
  }};
  if (!details.StatsBonus) engine::Log::Warning("TeamInfoPage: the team details carry no bonus record");
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SetText(_valueBoxes[i].label, rows[i].first);
    SetText(_valueBoxes[i].value, F1(rows[i].second));
  }
  // These boxes have no figure to show, so the value is cleared to remove any text left in the
  // label.
  for (const ValueBox& box : _efficiencyBoxes) {
    SetText(box.label, "+" + Local("game.main.teaminfo.efficiency"));
    SetText(box.value, "");
  }
}

void TeamInfoPage::FillStatistics() {
  for (std::size_t i = 0; i < kStatisticLines.size(); ++i) {
    SetText(_allTimeStatistics[i], StatisticText(kStatisticLines[i]));
  }
  SetText(_hoursPlayOff, StatisticText(kStatisticLines[10]));
  SetText(_hoursQuests, StatisticText(kStatisticLines[11]));
}

// Needs the logo, the settings and the team data together; if one is missing the old picture
// stays.
void TeamInfoPage::UpdateLogo() {
  UI::Components::LogoImage* logo = _logo.Get();
  Settings::IGameSettings* settings = Settings::GameSettings::Instance();
  if (logo == nullptr || settings == nullptr || _controller == nullptr || _controller->TeamData() == nullptr) return;
  const auto& info = _controller->TeamData()->TeamInfo();
  logo->sprite(settings->GetLogo256(info.Logo(), false));
  const std::string& shader = settings->HsvShader();
  // A material is created when there is none or its shader differs, so repeated calls keep the
  // existing one. This comes before the tuner, so that hue and saturation are set after the
  // material is in place.
  if (!logo->material() || logo->material()->shaderName() != shader) logo->material(engine::UiMaterial::Create(shader));
  if (auto* tuner = logo->gameObject().GetComponent<UI::Components::HSVShaderTuner>()) {
    tuner->ChangeHUE(info.LogoColor());
    tuner->ChangeSaturation(info.LogoSaturation());
  }
}

void TeamInfoPage::ChangeStatisticToHours() {
  if (engine::GameObject* block = _hoursBlock.Get()) block->SetActive(true);
  if (engine::GameObject* block = _allTimeBlock.Get()) block->SetActive(false);
}

void TeamInfoPage::ChangeStatisticToAllTime() {
  if (engine::GameObject* block = _hoursBlock.Get()) block->SetActive(false);
  if (engine::GameObject* block = _allTimeBlock.Get()) block->SetActive(true);
}

void TeamInfoPage::OnNameLinkClicked(Components::TextLinkProcessor* processor) {
  // The sound comes before the checks, so it is heard for a click on any link and also when no
  // change is possible.
  PlayClick();
  if (processor == nullptr) {
    engine::Log::Info("linkProcess is null");
    return;
  }
  if (processor->LinkId() != NameEditLink) return;
  TryChange(ChangeMode::Name);
}

void TeamInfoPage::OnChangeLogoClicked() {
  PlayClick();
  TryChange(ChangeMode::Logo);
}

// Checks run in a fixed order: first the club's action state, then the gold, then the popup. A
// club that is busy gets the alert even when it is also short of gold.
void TeamInfoPage::TryChange(ChangeMode mode) {
  if (_controller == nullptr) return;
  auto* popups = Popups::PopupsManager::Instance();
  const GameActionStateEnum state = _controller->CurrentActionState();
  // Being idle or training allows a change; every other state ends in the alert.
  if (state != GameActionStateEnum::None && state != GameActionStateEnum::Training) {
    if (popups == nullptr) return;
    if (Popups::IPopup* alert = popups->AddPopup(PopupType::AlertPopup, true, true, false)) {
      alert->SetTitle(Format("{0}\n\n<size=40>{1}</size>",
                             {Local("game.main.popup.notchangename"), Local("game.main.popup.mustendcupormatch")}),
                      false)
          .HideButtons(true, false)
          .SetButtonLabels({}, "game.common.closebutton", true);
    }
    return;
  }
  // The price of a new name comes from the game's constant data, that of a new logo from a
  // constant of the page.
  const int price = mode == ChangeMode::Name ? GameData::GSConstData().TeamNameChangeGoldPrice() : LogoChangeGoldPrice;
  if (!_controller->CanBuyForGold(price)) {
    // The shop opens even when there is no popup manager, since that is tested after the gold.
    if (Navigation::IPageNavigator* navigator = Navigator()) navigator->GotoPage(NavigationPageTypes::Shop);
    return;
  }
  if (popups == nullptr) return;
  // Both modes open the same popup type and AddPopup is not told the mode, so the hook is where it
  // is passed on. It runs before the popup is added.
  if (ChangeModeHook()) ChangeModeHook()(mode);
  engine::Handle<TeamInfoPage> self(this);
  if (Popups::IPopup* popup = popups->AddPopup(PopupType::ChangeTeamNamePopup, true, true, false)) {
    popup->InjectController(_controller).SetCallbacks([self] {
      if (TeamInfoPage* page = self.Get()) page->SetTeamName();
    });
  }
}

// The counter may run below zero while nobody asks for the count, which is why UpdateTotalCount
// tests for less than 1 and not for equality.
void TeamInfoPage::OnMinuteTick() { --_totalCountUpdateMinutes; }

// Limits how often the server is asked for the number of teams. A request sets the counter to the
// full period and each minute takes one off; until it falls below 1, calls show the count already
// held.
void TeamInfoPage::UpdateTotalCount() {
  if (_controller == nullptr) return;
  if (_totalCountUpdateMinutes < 1) {
    // Reset when the request is sent, not when it is answered, so further calls in the meantime do
    // not send another.
    _totalCountUpdateMinutes = TotalCountUpdatePeriodMin;
    ++totalCountRequests_;
    engine::Handle<TeamInfoPage> self(this);
    _controller->GetTotalTeamsCount(
        [self] {
          if (TeamInfoPage* page = self.Get()) page->ShowTotalCount();
        },
        static_cast<int>(currentRank));
  } else {
    ShowTotalCount();
  }
}

void TeamInfoPage::ShowTotalCount() {
  if (_controller == nullptr) return;
  SetText(_totalTeams, ZRTools::Localization::LocaleManager::Instance().GetText("game.common.teamtotal",
                                                                                {_controller->TotalTeamsCount()}));
}

// Gives the toggle and the board index of a class; the two add up to 3, as OnClassToggle expects.
// A class of value 3 gives toggle 5 - 3 = 2 and index 3 - 2 = 1. Toggle 2 then leads back to index
// 3 - 2 = 1, and BoardClass(1) returns the class of value 3.
TeamInfoPage::BoardChoice TeamInfoPage::OwnBoard(RankTypeEnum rank) {
  const int value = static_cast<int>(rank);
  switch (rank) {
    case RankTypeEnum::Professional:
    case RankTypeEnum::Master:
    case RankTypeEnum::TopStar:
    case RankTypeEnum::Legend: return {5 - value, value - 2};
    // Beginner and Amateur open the first toggle's board; the class above
    // Legend has no toggle of its own and shares the Legend board.
    default: return {0, 3};
  }
}

// Undoes the index part of OwnBoard: indices 0 to 2 become the class values 2 to 4, and any other
// index, negative ones included, means Legend.
TeamInfoPage::RankTypeEnum TeamInfoPage::BoardClass(int index) {
  if (index >= 0 && index <= 2) return static_cast<RankTypeEnum>(index + 2);
  return RankTypeEnum::Legend;
}

std::string TeamInfoPage::BoardCode(RankTypeEnum rank) {
  switch (rank) {
    case RankTypeEnum::Master: return "TOTAL_EXP_LB_MASTER";
    case RankTypeEnum::TopStar: return "TOTAL_EXP_LB_STAR";
    case RankTypeEnum::Legend: return "TOTAL_EXP_LB_LEGEND";
    // Every class without a case of its own gets this board's code, so the request never goes out
    // with an empty one.
    default: return "TOTAL_EXP_LB_PROFFESIONAL";
  }
}

void TeamInfoPage::OpenOwnLeaderboard() {
  if (_controller == nullptr || _controller->TeamData() == nullptr) return;
  const BoardChoice choice = OwnBoard(_controller->TeamData()->rank);
  engine::Toggle* toggle = _classToggles[static_cast<std::size_t>(choice.toggle)].Get();
  // Turning the toggle on runs OnClassToggle, which loads the board, so returning here avoids a
  // second load.
  if (toggle != nullptr && !toggle->isOn()) {
    toggle->isOn(true);
    return;
  }
  // A toggle that is already on brings no change to react to, so the board is requested directly.
  // The flag gets it past the test for an unchanged class in OnChangeLeaderboardType.
  _needUpdateLeaderboard = true;
  OnChangeLeaderboardType(choice.index);
}

void TeamInfoPage::OnClassToggle(int toggle, bool isOn) {
  // The toggles run opposite to the board indices: toggle 0 opens index 3 and toggle 3 opens index
  // 0. The toggle that goes off is ignored, or one switch would load two boards.
  if (isOn) OnChangeLeaderboardType(3 - toggle);
}

void TeamInfoPage::OnChangeLeaderboardType(int index) {
  const RankTypeEnum rank = BoardClass(index);
  if (rank == currentRank && !_needUpdateLeaderboard) return;
  // Set before the calls below, because the board code and the total count request both read it.
  currentRank = rank;
  leaderRenderersPool.clear();
  LoadLeaderboard();
  // Zero makes the next call ask the server whatever is left of the period, since the count held
  // may belong to the class shown before.
  _totalCountUpdateMinutes = 0;
  UpdateTotalCount();
  _needUpdateLeaderboard = false;
}

void TeamInfoPage::LoadLeaderboard() {
  // Calls made while another page is selected are dropped, not kept for later; OpenOwnLeaderboard
  // runs again when the tab is opened.
  if (_controller == nullptr || !Shows(NavigationPageTypes::Leaderboard)) return;
  // The board is answered at once without rows, so no blocking preloader is
  // raised for it: the tab never covers the screen.
  _leaderBoardLoadComplete = false;
  lastBoardCode_ = BoardCode(currentRank);
  ++boardLoads_;
  engine::Handle<TeamInfoPage> self(this);
  // The completion flag is lowered before this call because the reply can arrive inside it.
  // Lowered afterwards, it would stay false and scrolling could load no further rows.
  _controller->LoadLeaderBoard(
      [self](const data::json::ValueRecord&) {
        if (TeamInfoPage* page = self.Get()) page->_leaderBoardLoadComplete = true;
      },
      _currentMaxLeaderboard, lastBoardCode_);
  SetText(_levels, Local("game.main.cuppage.idle.levels"));
}

void TeamInfoPage::OnLeaderboardScrolled(engine::Vector2 position) {
  // More rows are requested when the scroll position is at or below the limit, the previous load
  // has finished and the row limit is not reached. The flag stops a stream of scroll events from
  // raising the count several times during one load.
  if (position.y > LoadMorePosition || !_leaderBoardLoadComplete || _currentMaxLeaderboard >= MaxLeaderboardRows) {
    return;
  }
  // The sum is computed as int and then narrowed to eight bits. The row limit plus one step, less
  // one, therefore has to stay within 255, or the count would wrap round to a small number.
  _currentMaxLeaderboard = static_cast<std::uint8_t>(_currentMaxLeaderboard + LeaderboardRowsStep);
  LoadLeaderboard();
}

}  // namespace Tamvire::Game::Views::Pages

#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/enums/DataEnums.h"
#include "data/records/TeamDetailsDataModel.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "shell/navigation/IPageNavigator.h"
#include "shell/navigation/InnerPageNavigation.h"
#include "toolkit/effects/LogoImage.h"
#include "toolkit/widgets/TextLinkProcessor.h"

namespace Tamvire::Game::Controllers {
class TeamController;
}

namespace Tamvire::Game::Views::Pages {

// The club's own information: its name with an edit link and its logo with a
// change button, the attack and defence broken down by source, the
// efficiency of the last 24 hours and the statistics block. The same page
// object carries the leaderboard and skill report tabs of its tab bar. It
// reloads the team details each frame while they are stale and the
// information tab is shown.
class TeamInfoPage : public engine::Component, public Navigation::IPageChangeHandler {
 public:
  using RankTypeEnum = BrelloqDraskel::Data::Enums::RankTypeEnum;
  using TeamDetailsDataModel = BrelloqDraskel::Data::DataModels::TeamDetailsDataModel;

  static constexpr int TotalCountUpdatePeriodMin = 5;
  static constexpr int LogoChangeGoldPrice = 2000;
  static constexpr std::uint8_t FirstLeaderboardRows = 25;
  static constexpr std::uint8_t LeaderboardRowsStep = 25;
  static constexpr std::uint8_t MaxLeaderboardRows = 200;
  static constexpr std::size_t LeaderRowSlots = 201;
  // Below this vertical position the list is near its end and asks for more rows.
  static constexpr float LoadMorePosition = 0.3f;
  static constexpr std::string_view NameEditLink = "team_name_edit";

  // The menu the rename popup opens with.
  enum class ChangeMode { Name = 0, Logo = 1 };
  // Tells the rename popup which menu its next opening shows; the
  // application installs it over the popup's own switch.
  static void SetChangeModeHook(std::function<void(ChangeMode)> hook);

  // The one instance while it exists.
  static TeamInfoPage* Instance() { return instance_.Get(); }

  engine::Handle<engine::GameObject> _teamInfoArea;
  engine::Handle<engine::Label> _teamName;
  engine::Handle<Components::TextLinkProcessor> _teamNameLink;
  engine::Handle<UI::Components::LogoImage> _logo;
  engine::Handle<engine::Button> _changeLogoButton;

  // A label-and-value box of the attack and defence breakdown.
  struct ValueBox {
    engine::Handle<engine::Label> label;
    engine::Handle<engine::Label> value;
  };
  // In the order attack, arena, base, structure, hall of fame, trainings,
  // boosters; defence, arena, base, equipment, structure, hall of fame,
  // trainings, boosters.
  std::array<ValueBox, 15> _valueBoxes;
  std::array<ValueBox, 2> _efficiencyBoxes;
  engine::Handle<engine::Label> _efficiency;

  // The statistics lines of the all-time block, in the order of kStatisticLines.
  std::array<engine::Handle<engine::Label>, 13> _allTimeStatistics;
  engine::Handle<engine::Label> _hoursPlayOff;
  engine::Handle<engine::Label> _hoursQuests;
  engine::Handle<engine::GameObject> _allTimeBlock;
  engine::Handle<engine::GameObject> _hoursBlock;
  engine::Handle<engine::Toggle> _allTimeToggle;
  engine::Handle<engine::Toggle> _hoursToggle;

  engine::Handle<engine::Label> _totalTeams;
  engine::Handle<engine::Label> _levels;
  engine::Handle<engine::Label> _ownPlace;
  // Legend, TopStar, Master and Professional, left to right.
  std::array<engine::Handle<engine::Toggle>, 4> _classToggles;
  engine::Handle<engine::ScrollRect> _leaderboardScroll;
  engine::Handle<engine::RectTransform> _leaderboardContent;
  engine::Handle<Navigation::InnerPageNavigation> _tabs;

  void UpdateLogo();
  void ChangeStatisticToHours();
  void ChangeStatisticToAllTime();
  // Index 0 to 2 shows Professional to TopStar, 3 and above Legend.
  void OnChangeLeaderboardType(int index);
  // Marks the details stale; the information tab reloads them next frame.
  void UpdateTeamInfo();
  void OnPageChanged(NavigationPageTypes selected, NavigationPageTypes prev) override;

  // The class toggle (0 to 3) and the board index a club class opens with.
  struct BoardChoice {
    int toggle;
    int index;
  };
  static BoardChoice OwnBoard(RankTypeEnum rank);
  static RankTypeEnum BoardClass(int index);
  static std::string BoardCode(RankTypeEnum rank);

  RankTypeEnum CurrentRank() const { return currentRank; }
  std::uint8_t CurrentMaxLeaderboard() const { return _currentMaxLeaderboard; }
  int RankPosition() const { return rankPosition; }
  const std::string& LastBoardCode() const { return lastBoardCode_; }
  int BoardLoads() const { return boardLoads_; }
  int TotalCountRequests() const { return totalCountRequests_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void LoadTeamInfo();
  void Build(const std::shared_ptr<TeamDetailsDataModel>& details);
  void FillValueBoxes(const TeamDetailsDataModel& details);
  void FillStatistics();
  void SetTeamName();
  void OnMinuteTick();
  void OnNameLinkClicked(Components::TextLinkProcessor* processor);
  void OnChangeLogoClicked();
  void TryChange(ChangeMode mode);
  void UpdateTotalCount();
  void ShowTotalCount();
  void OpenOwnLeaderboard();
  void LoadLeaderboard();
  void OnLeaderboardScrolled(engine::Vector2 position);
  void OnServerError();
  void OnLeaderboardUpdate();
  void OnClassToggle(int toggle, bool isOn);

  static inline engine::Handle<TeamInfoPage> instance_;

  Controllers::TeamController* _controller = nullptr;
  RankTypeEnum currentRank = RankTypeEnum::All;
  std::uint8_t _currentMaxLeaderboard = FirstLeaderboardRows;
  int _totalCountUpdateMinutes = 0;
  int rankPosition = 0;
  bool _leaderBoardLoadComplete = false;
  bool _needUpdateLeaderboard = false;
  std::vector<engine::Handle<engine::GameObject>> leaderRenderersPool;
  std::string lastBoardCode_;
  int boardLoads_ = 0;
  int totalCountRequests_ = 0;
};

}  // namespace Tamvire::Game::Views::Pages

#pragma once

#include <string_view>

#include "engine/core/Vector.h"
#include "engine/ui/Color.h"

namespace Tamvire::Game::Views::Pages {

// Sizes, colours, sprite names, sounds and keys of the match screens.
struct MatchStyle {
  static constexpr std::string_view TemplateName = "Pages/Match";
  static constexpr std::string_view EventLineTemplate = "Matches/EventLine";
  // The line of the left column, which slides in from the left.
  static constexpr std::string_view EventLineLeftTemplate = "Matches/EventLineLeft";
  static constexpr std::string_view FullMatchFixture = "Matches/FullMatch";

  static constexpr std::string_view PeriodKey = "game.main.matchpage.period";
  static constexpr std::string_view RandomEventKey = "game.main.areamatch.title.randomevt";
  static constexpr std::string_view GoalKey = "game.main.areamatch.infotext.puckingate";
  static constexpr std::string_view ThrowKey = "game.main.areamatch.title.throw";
  static constexpr std::string_view ThrowSound = "throw";
  static constexpr std::string_view MyGoalSound = "ithrowgoal";
  static constexpr std::string_view RivalGoalSound = "imissedgoal";

  static constexpr engine::Color Background{0.07f, 0.11f, 0.18f, 1};
  static constexpr engine::Color Panel{0.12f, 0.18f, 0.28f, 1};
  static constexpr engine::Color Rink{0.86f, 0.92f, 0.97f, 1};
  static constexpr engine::Color ZoneEasy{0.70f, 0.82f, 0.92f, 1};
  static constexpr engine::Color ZoneNormal{0.58f, 0.72f, 0.88f, 1};
  static constexpr engine::Color ZoneHard{0.46f, 0.62f, 0.84f, 1};
  static constexpr engine::Color Text{1, 1, 1, 1};
  static constexpr engine::Color MinuteText{1.0f, 0.82f, 0.35f, 1};
  static constexpr engine::Color MyPoint{0.20f, 0.80f, 0.30f, 1};
  static constexpr engine::Color RivalPoint{0.90f, 0.22f, 0.20f, 1};
  static constexpr engine::Color Arrow{1, 1, 1, 0.8f};
  static constexpr engine::Color Button{0.22f, 0.40f, 0.70f, 1};

  static constexpr engine::Color Card{0.20f, 0.28f, 0.42f, 1};
  static constexpr engine::Color CardChanged{0.25f, 0.55f, 0.35f, 1};
  static constexpr engine::Color SwapTarget{0.95f, 0.75f, 0.20f, 1};
  static constexpr engine::Color SwapCandidate{0.45f, 0.70f, 0.95f, 1};
  static constexpr engine::Color Dim{0, 0, 0, 0.55f};
  static constexpr engine::Color RoomCard{0.16f, 0.24f, 0.38f, 1};
  static constexpr engine::Color Spinner{0.95f, 0.75f, 0.20f, 1};
  static constexpr engine::Color EmptyCardSlot{0.24f, 0.25f, 0.27f, 1};

  static constexpr float HeaderHeight = 260;
  static constexpr float NameFontSize = 40;
  // The club names either side of the score: kept clear of the screen edge
  // and of the timer block in the middle.
  static constexpr engine::Vector2 NameSize{350, 70};
  static constexpr float NameInset = 24;
  static constexpr float NameMinFontSize = 24;
  static constexpr float ScoreFontSize = 96;
  static constexpr float ClockFontSize = 48;
  static constexpr float LineFontSize = 30;
  static constexpr engine::Vector2 LogoSize{150, 150};
  static constexpr float RinkHeight = 560;
  static constexpr engine::Vector2 ZoneSize{240, 360};
  static constexpr engine::Vector2 GoalPointSize{34, 34};
  static constexpr engine::Vector2 ShotPointSize{22, 22};
  static constexpr float LineHeight = 64;
  static constexpr float SmallSpacer = 32;
  static constexpr float BigSpacer = 64;
  // The event list's arrows: the upper one on the rink's lower margin (dark,
  // on the light rink), the lower one beside the close button.
  static constexpr engine::Vector2 ArrowSize{120, 40};
  static constexpr float ArrowFontSize = 30;
  static constexpr float ArrowBesideClose = 220;
  static constexpr engine::Color ArrowOnRink{0.22f, 0.40f, 0.70f, 1};
  static constexpr std::string_view ArrowUpText = "\u25B2";
  static constexpr std::string_view ArrowDownText = "\u25BC";
  static constexpr float ArrowTolerance = 25;
  static constexpr engine::Vector2 CloseButtonSize{260, 90};

  static constexpr engine::Vector2 RoomCardSize{900, 180};
  static constexpr engine::Vector2 PrepareCardSize{150, 90};
  static constexpr engine::Vector2 AttackTeamCardSize{44, 56};
  static constexpr float TabHeight = 100;
  static constexpr float SoloListShift = 200;
  static constexpr float RoomAppearStagger = 0.02f;
  static constexpr float RoomAppearSeconds = 0.25f;

  static constexpr std::string_view RoomsTemplate = "Pages/Matches";
  static constexpr std::string_view PrepareTemplate = "Pages/MatchPrepare";
  static constexpr std::string_view RoomCardTemplate = "Matches/RoomCard";
  static constexpr std::string_view PrepareCardTemplate = "Matches/PrepareCard";
  static constexpr std::string_view HistoryRowTemplate = "Matches/HistoryRow";
  static constexpr std::string_view HistoryPageTemplate = "Pages/MatchesHistory";
  static constexpr std::string_view HistoryTabTemplate = "Matches/HistoryTab";
  static constexpr std::string_view HistoryTabMatchesKey = "game.main.matchespage.tab.matches";
  static constexpr std::string_view HistoryTabSearchKey = "game.main.matchespage.tab.search";
  static constexpr std::string_view HistoryTabRivalsKey = "game.main.matchespage.tab.rivals";
  static constexpr std::string_view HistoryTabHistoryKey = "game.main.matchespage.tab.history";
  static constexpr std::string_view AttackTeamRowTemplate = "Matches/AttackTeamPlayerRow";
  static constexpr std::string_view AttackTeamCardTemplate = "Matches/AttackTeamPlayerCard";
  static constexpr std::string_view TeamFieldTemplate = "Team/EchelonsField";
  // The lines field on the preparation pages, at the size the team page
  // draws it (its labels are sized to read there).
  static constexpr float PrepareFieldScale = 0.8f;
  // Below the power band; at this scale the staff row ends above the
  // tactic and ready buttons along the page's bottom.
  static constexpr float PrepareFieldTop = 130;
  static constexpr engine::Vector2 PrepareTacticSize{300, 100};
  static constexpr engine::Vector2 PrepareReadySize{560, 100};
  static constexpr float PrepareButtonBottom = 10;
  // The room preparation stacks, within the page's 1450 between the header
  // and the tab bar: the power and trainers' band, the lines field, the
  // reserve row below its staff row, and the tactic and ready buttons.
  static constexpr float PrepareTopHeight = 70;
  static constexpr float PreparePowerFontSize = 48;
  static constexpr float PrepareRoomFieldTop = 72;
  static constexpr float PrepareReserveGap = 4;
  static constexpr float PrepareReserveHeight = 80;
  static constexpr engine::Vector2 PrepareReserveCardSize{150, 70};
  static constexpr engine::Vector2 PrepareRoomTacticSize{300, 76};
  static constexpr engine::Vector2 PrepareRoomReadySize{560, 76};
  static constexpr float PrepareRoomButtonBottom = 4;
  static constexpr std::string_view WinSound = "battlewinner";
  static constexpr std::string_view CoachViewMatchKey = "game.popups.coachSkills.titleViewMatch";
  static constexpr std::string_view AreaTemplate = "Pages/Area";
  static constexpr std::string_view AreaPointTemplate = "Matches/AreaPoint";
  static constexpr std::string_view AreaInfoLineTemplate = "Matches/AreaInfoLine";
  static constexpr std::string_view AreaMatchFixture = "Matches/AreaMatch";
  static constexpr std::string_view ThrowsKey = "game.main.areamatch.title.throw";
  static constexpr int AreaPanelLines = 4;
  static constexpr float AreaLineHeight = 70;

  static constexpr float PointGrowSeconds = 0.5f;
  static constexpr float PointSettleSeconds = 0.2f;
  static constexpr float PointGrowScale = 1.1f;
  // An event line grows to its height, then its content slides in.
  static constexpr float LineAppearSeconds = 0.35f;
  static constexpr float LineSlideSeconds = 0.35f;
  static constexpr float EventLineWidth = 540;
  static constexpr float ScorePunch = 1.2f;
  static constexpr float ScorePunchSeconds = 0.5f;
  static constexpr int ScorePunchVibrato = 5;
  static constexpr float ScorePunchElasticity = 0.4f;
};

}  // namespace Tamvire::Game::Views::Pages

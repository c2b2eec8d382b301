#pragma once

#include <string_view>

#include "engine/core/Vector.h"
#include "engine/ui/Color.h"
#include "toolkit/utils/Color32.h"

namespace Tamvire::Game::Views {

// Sizes, colours, templates, sounds and texts of the cup screens.
struct CupsStyle {
  static constexpr std::string_view TeamRowTemplate = "Cups/TeamRow";
  static constexpr std::string_view CalendarRowTemplate = "Cups/CalendarRow";
  static constexpr std::string_view ClickSound = "click";
  static constexpr std::string_view HistoryRowTemplate = "Cups/HistoryRow";
  static constexpr std::string_view SlotCardTemplate = "Team/EchelonePlayerRenderer";
  static constexpr std::string_view RinkTemplate = "Pages/Match";
  // The live view's calendar rows (one per step) and standings rows.
  static constexpr int CalendarRows = 4;
  static constexpr int StandingsRows = 16;

  // Goals scored and conceded in the standings.
  static constexpr ZRTools::Utils::Color32 Green{54, 224, 69, 255};
  static constexpr ZRTools::Utils::Color32 Orange{252, 90, 69, 255};

  static constexpr std::string_view GoalsFormat = "{0}:{1}";
  static constexpr std::string_view AttendanceFormat = "{0}/6";
  static constexpr std::string_view AttendanceNone = "0/6";
  static constexpr std::string_view AttendanceWaiting = "-";

  static constexpr engine::Vector2 TeamRowSize{1000, 90};
  static constexpr engine::Vector2 CalendarRowSize{1000, 100};
  static constexpr engine::Vector2 LogoSize{70, 70};
  static constexpr engine::Vector2 SpinnerSize{56, 56};
  static constexpr float FontSize = 30;
  // The calendar spinner turns this far every SpinnerSeconds, without end.
  static constexpr float SpinnerTurn = -180;
  static constexpr float SpinnerSeconds = 0.7f;

  // The preparation's reserve row. A cup's lines hold at most eleven players
  // (slots 3 to 13: the goalkeepers, the first five and four of the second),
  // so the field's third and fourth fives stay empty; the reserve row lies
  // over them, between the last drawn line and the staff row, where the
  // slot cards fit at the field's own scale (the full cards are too tall for
  // the strip between the field and the buttons). Page units from the top;
  // the field is drawn from 130 at scale 0.8, its second five's cards end at
  // 730 and the staff cards begin at 1138.
  static constexpr float PrepareReserveTop = 744;
  static constexpr float PrepareReserveHeight = 380;
  // Each reserve card is drawn at the field's scale; the row's spacing takes
  // back the width a card loses to it, so the drawn cards stand this far
  // apart.
  static constexpr float PrepareReserveGap = 12;
  // The width of the team's slot card (the reserve's card template).
  static constexpr float SlotCardWidth = 170;

  static constexpr engine::Color RowColor{0.13f, 0.19f, 0.30f, 1};
  // A dim gold, so the orange and green goal counts on a marked row keep 3:1.
  static constexpr engine::Color SelectionColor{0.55f, 0.45f, 0.10f, 0.25f};
  static constexpr engine::Color Text{1, 1, 1, 1};
  static constexpr engine::Color Spinner{0.95f, 0.75f, 0.20f, 1};
};

}  // namespace Tamvire::Game::Views

/*
 * Gathers compile-time constants for one page, with no state and no functions. Static constexpr
 * members are implicitly inline, so each source that includes the header shares one definition.
 * The texts are views of string literals, which last as long as the program, so a view may be kept
 * without copying it. Placeholder numbers in the format patterns fix the order in which a caller
 * must pass its arguments.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Vector.h"
#include "engine/ui/Color.h"

namespace Tamvire::Game::Views::Pages {

// Sizes, colours, texts, keys and sounds of the 3x3 season page and its rows.
struct Season3X3Style {
  static constexpr std::string_view PageTemplate = "Pages/Season3X3";
  static constexpr std::string_view SlotTemplate = "Season3X3/Slot";
  static constexpr std::string_view RewardRowTemplate = "Season3X3/RewardRow";
  static constexpr std::string_view RatingRowTemplate = "Season3X3/RatingRow";
  static constexpr std::string_view SlotCardTemplate = "Team/EchelonePlayerRenderer";

  // The first value is bold and the second is set at size 27 through rich-text tags, so a label
  // showing this needs rich text; 3 and 10 read as 3/10.
  static constexpr std::string_view ProgressFormat = "<b>{0}</b>/<size=27>{1}</size>";
  static constexpr std::string_view TokensFormat = "{0}/{1}";
  // No space stands before {2}, so an empty third argument leaves a plain score such as "2 : 1",
  // and a mark passed there sticks to the second number.
  static constexpr std::string_view ScoreFormat = "{0} : {1}{2}";
  // The second number has a section each for positive, negative and zero: 1200 with 5 gives "1200
  // (+5)", with -5 "1200 (-5)" and with 0 "1200 (0)".
  static constexpr std::string_view RatingFormat = "{0} ({1:+0;-0;0})";
  // Spaces split the digits in threes, as in 1 234 567, and the closing 0 keeps a digit on screen
  // for a zero value.
  static constexpr std::string_view PowerFormat = "# ### ##0";
  // The percent sign is plain text outside the braces, so the value must already be in percent:
  // 12.5 gives "12.5%", while 0.125 would not.
  static constexpr std::string_view MediaFormat = "{0:F1}%";
  static constexpr std::string_view BonusFormat = "+{0}%";
  static constexpr std::string_view ShootoutMark = "\xD0\x91";
  static constexpr std::string_view CollectedMark = "OK";
  static constexpr std::string_view LockedMark = "LOCKED";

  static constexpr std::string_view SectionKey = "league.call.section";
  static constexpr std::string_view MatchesKey = "3x3.stats.matches";
  static constexpr std::string_view WinsKey = "3x3.stats.wins";
  static constexpr std::string_view GoalsKey = "3x3.stats.goals";
  static constexpr std::string_view LevelKey = "game.common.shortlevel";
  static constexpr std::string_view WinTitleKey = "game.main.matchcompletepopup.wintitle";
  // The key itself is spelt "loosetitle", and MatchResultPopup::Open looks up the same spelling;
  // changing it here alone would ask for another key.
  static constexpr std::string_view LoseTitleKey = "game.main.matchcompletepopup.loosetitle";
  static constexpr std::string_view NotEnoughGoldKey = "game.main.popup.title.notenoughgold";
  static constexpr std::string_view CloseButtonKey = "game.common.closebutton";
  static constexpr std::string_view WinSound = "battlewinner";

  // The week countdown shows nothing beyond ten days.
  static constexpr std::int64_t MaxWeekSeconds = 864000;
  static constexpr float ClickGuard = 0.3f;
  static constexpr float CompletionDelay = 0.5f;
  static constexpr float ProgressDuration = 0.5f;
  static constexpr float RowAppearStep = 0.02f;
  static constexpr float SpinnerTurn = 0.7f;
  static constexpr float PunchScale = 0.03f;
  static constexpr float PunchDuration = 0.2f;
  static constexpr float PunchDelay = 0.3f;

  static constexpr int SlotCount = 3;
  static constexpr int RewardRowCount = 3;
  static constexpr float HeaderHeight = 150;
  static constexpr float TabHeight = 110;
  static constexpr float SubTabHeight = 90;
  static constexpr float RowHeight = 110;
  static constexpr float FontSize = 34;
  static constexpr float SmallFontSize = 28;
  // Icons of what the header's and the team block's numbers count.
  static constexpr engine::Vector2 StatIconSize{44, 44};
  static constexpr std::string_view TokenSprite = "ui/icons/token";
  static constexpr std::string_view PowerSprite = "ui/icons/football";
  static constexpr std::string_view FormSprite = "ui/icons/form";
  static constexpr std::string_view CourageSprite = "ui/icons/courage";
  static constexpr engine::Color PowerIconColor{1.00f, 0.85f, 0.55f, 1};
  static constexpr engine::Color FormIconColor{0.45f, 0.85f, 0.50f, 1};
  static constexpr engine::Color CourageIconColor{1.00f, 0.60f, 0.45f, 1};
  // Three slots of this width take 960 units side by side before any gap is added.
  static constexpr engine::Vector2 SlotSize{320, 560};
  static constexpr engine::Vector2 ButtonSize{260, 90};
  static constexpr float ProgressWidth = 900;

  static constexpr engine::Color Background{0.08f, 0.10f, 0.17f, 1};
  static constexpr engine::Color Panel{0.13f, 0.18f, 0.28f, 1};
  static constexpr engine::Color Button{0.22f, 0.40f, 0.70f, 1};
  static constexpr engine::Color Fill{0.25f, 0.70f, 0.35f, 1};
  static constexpr engine::Color Mark{1.0f, 0.82f, 0.35f, 1};
  // Black at 0.35 opacity, lighter than Dim at 0.6.
  static constexpr engine::Color Shadow{0, 0, 0, 0.35f};
  static constexpr engine::Color Dim{0, 0, 0, 0.6f};
  static constexpr engine::Color Text{1, 1, 1, 1};
  static constexpr engine::Color Spinner{0.9f, 0.9f, 0.9f, 1};
};

}  // namespace Tamvire::Game::Views::Pages

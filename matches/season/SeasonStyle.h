#pragma once

#include <cstddef>
#include <string_view>

#include "engine/core/Vector.h"
#include "engine/ui/Color.h"

namespace Tamvire::Game::Views {

// Sizes, colours, template names, sounds and keys of the simple season's
// ladder, its result popup and the home page's season banners.
struct SeasonStyle {
  static constexpr std::string_view PageTemplate = "Pages/Season";
  static constexpr std::string_view SmallCardTemplate = "Season/MatchCardSmall";
  static constexpr std::string_view BigCardTemplate = "Season/MatchCardBig";
  static constexpr std::string_view BannersTemplate = "Home/SeasonBanners";
  static constexpr std::string_view SeasonFixture = "Season/GetSeason";
  static constexpr std::string_view ResultFixture = "Season/AttackBot";

  static constexpr std::string_view MatchKey = "season.match";
  static constexpr std::string_view PiecesKey = "rush.pcs";
  static constexpr std::string_view PlayerTitleKey = "season.Player.{0}";
  static constexpr std::string_view StaffTitleKey = "season.Staff.{0}";
  static constexpr std::string_view NotEnoughKey = "season.notEnoughCurrency";
  static constexpr std::string_view CloseKey = "game.common.closebutton";
  static constexpr std::string_view WinTitleKey = "game.main.matchcompletepopup.wintitle";
  static constexpr std::string_view LoseTitleKey = "game.main.matchcompletepopup.loosetitle";
  static constexpr std::string_view SectionKey = "league.call.section";
  static constexpr std::string_view WinSound = "battlewinner";
  static constexpr std::string_view ResultScoreFormat = "{0} : {1}{2}";
  static constexpr std::string_view BeatenScoreFormat = "{0}:{1}";
  static constexpr std::string_view ShootoutMark = "Б";
  static constexpr std::string_view PowerFormat = "# ### ##0";
  static constexpr std::string_view FormFormat = "{0:F1}%";
  // The header's change cue: the tint of a rise and of a fall, and how long it lasts.
  static constexpr engine::Color CueGreen{0.3f, 1, 0.3f, 1};
  static constexpr engine::Color CueRed{1, 0.3f, 0.3f, 1};
  static constexpr float CueSeconds = 0.6f;
  static constexpr std::string_view SimpleBannerName = "SeasonBanner";
  static constexpr std::string_view Banner3X3Name = "Season3X3Banner";
  static constexpr std::string_view PlayButtonName = "PlayButton";
  static constexpr std::string_view RewardHolderName = "OlympRewardHolder";
  static constexpr std::string_view X10ButtonName = "PacksX10Button";
  static constexpr std::string_view OpenPackButtonName = "OpenPackButton";
  // The header's x1 and x10 buttons, narrow enough to stand apart at their
  // places (0.74 and 0.9 of the header's width).
  static constexpr engine::Vector2 HeaderButtonSize{160, 80};
  // The leaderboard's row, the shared rating row the rating feature registers.
  static constexpr std::string_view LeaderboardRowTemplate = "Rating/Row";
  static constexpr std::string_view CollectionCellTemplate = "PlayerInCollectionRenderer";

  // Page: the ladder's room, the leaderboard rows' appear step, the season
  // pack's picture in the reveal, the coins' count-up, the card effect.
  static constexpr std::size_t LadderCapacity = 98;
  static constexpr float LeaderAppearStep = 0.02f;
  static constexpr int PackPicture = 3;
  static constexpr float CoinsCountSeconds = 5;
  static constexpr float EffectPunch = 0.1f;
  static constexpr float EffectSeconds = 0.4f;
  static constexpr float TabHeight = 90;
  static constexpr float CollectionRowHeight = 300;
  static constexpr float LeaderRowHeight = 120;

  // The waiting bar: its mask's full width and the play's durations.
  static constexpr float BarWidth = 153;
  static constexpr float BarHeight = 24;
  static constexpr float WaitSeconds = 30;
  static constexpr float RunOutSeconds = 1;
  static constexpr float PopupDelaySeconds = 1;
  static constexpr float PressGuardSeconds = 0.3f;

  // Ladder: the first bots two to a row, the rest one to a row.
  static constexpr int SmallCardBots = 82;
  static constexpr engine::Vector2 SmallCardSize{480, 300};
  static constexpr engine::Vector2 BigCardSize{980, 340};
  static constexpr engine::Vector2 RewardViewSize{200, 140};
  static constexpr engine::Vector2 StarSize{28, 28};
  static constexpr int StarCount = 5;
  static constexpr float SplitterHeight = 40;
  static constexpr float RowSpacing = 16;
  static constexpr float HeaderHeight = 200;
  static constexpr float TeamHeight = 260;
  static constexpr float CardFontSize = 36;
  static constexpr float SmallFontSize = 28;
  static constexpr float TitleFontSize = 44;
  // The icons left of the header's numbers (flat placeholders until the
  // sprites exist).
  static constexpr engine::Vector2 HeaderIconSize{44, 44};
  static constexpr std::string_view CoinSprite = "ui/icons/season_coin";
  static constexpr std::string_view PowerSprite = "ui/icons/football";
  static constexpr std::string_view FormSprite = "ui/icons/form";
  static constexpr engine::Color CoinColor{0.75f, 0.45f, 0.95f, 1};
  static constexpr engine::Color PowerColor{1.00f, 0.85f, 0.55f, 1};
  static constexpr engine::Color FormColor{0.45f, 0.85f, 0.50f, 1};

  static constexpr engine::Vector2 BannerSize{490, 110};
  static constexpr float BannerSpacing = 20;
  static constexpr float BannerFontSize = 32;
  static constexpr float BannerPowerWidth = 180;

  static constexpr engine::Vector2 RewardHolderSize{500, 120};

  static constexpr engine::Color Background{0.08f, 0.12f, 0.20f, 1};
  static constexpr engine::Color Card{0.18f, 0.26f, 0.40f, 1};
  static constexpr engine::Color Lock{0.05f, 0.05f, 0.05f, 0.7f};
  static constexpr engine::Color PlayButton{0.20f, 0.62f, 0.30f, 1};
  static constexpr engine::Color Bar{0.95f, 0.75f, 0.20f, 1};
  static constexpr engine::Color RewardPanel{0.12f, 0.18f, 0.30f, 1};
  static constexpr engine::Color Splitter{0.50f, 0.58f, 0.72f, 1};
  static constexpr engine::Color SimpleBanner{0.20f, 0.36f, 0.62f, 1};
  static constexpr engine::Color Banner3X3{0.52f, 0.26f, 0.44f, 1};
  static constexpr engine::Color Text{1, 1, 1, 1};
  static constexpr engine::Color Button{0.22f, 0.40f, 0.70f, 1};
  static constexpr engine::Color Crown{0.95f, 0.80f, 0.20f, 1};
  static constexpr engine::Color ShortBackground{0.10f, 0.16f, 0.26f, 1};
  static constexpr engine::Color LongBackground{0.12f, 0.14f, 0.24f, 1};
};

}  // namespace Tamvire::Game::Views

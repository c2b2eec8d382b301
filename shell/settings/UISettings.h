#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/ConfigurationRecords.h"
#include "engine/ui/Color.h"
#include "toolkit/utils/Color32.h"

namespace Tamvire::Game {

// The interface constants that screens of every feature share: the extra
// characters allowed in club names, the chat's emoji filter, the colours of
// states, ranks and rarities, scene names and resource paths, list limits,
// and the level-to-picture tables of equipment items and buildings. Main
// thread only.
class UISettings {
 public:
  using Color32 = ZRTools::Utils::Color32;

  UISettings() = delete;

  static constexpr std::string_view FlyCoinsIconTag = "FlyCoinsIcon";
  static constexpr std::string_view FlyFansIconTag = "FlyFansIcon";
  static constexpr std::string_view SceneRefsTag = "SceneRefferences";
  static constexpr std::string_view MainScene = "Main";
  static constexpr std::string_view PreloadScene = "PreloadScene";
  static constexpr std::string_view StartOnceScene = "StartOnceScene";
  static constexpr int MaxUpgradeProcessCount = 4;
  static constexpr int MaxChatHistoryLimit = 25;
  // The number of the home page among the main scene's navigation pages.
  static constexpr int StartPage = 0;
  static constexpr std::string_view MapBuidlingFlipedPrefix = "_fliped";
  static constexpr std::string_view PopupResourcesPath = "Popups/";
  static constexpr std::string_view MapBuildingsResourcesPath = "Map/";
  static constexpr std::uint8_t MaxLeaderboardRenderersCount = 200;
  static constexpr std::uint8_t MaxLeaderboardRenderersPageCount = 25;
  static constexpr int MAX_COUNT_CHARS_CHAT = 300;

  // The characters club names may hold besides letters, digits and blanks,
  // where the name input's own list allows them too.
  static constexpr std::array<char, 12> CheckMask = {'!', '-', '(', ')', '[', ']', ':', '.', '|', ',', '?', '+'};
  // The pattern of symbol, unassigned, private-use and format characters.
  // Kept as text only: nothing matches against it.
  static constexpr std::string_view rp = "\\p{So}*\\p{Cn}*\\p{Co}*\\p{Cf}*";

  static constexpr Color32 BuldingUpgradeColor{128, 128, 128, 255};
  static constexpr Color32 LeaderboardSelectionItemColor{90, 78, 10, 255};
  static constexpr Color32 LeaderboardNextItemColor{27, 26, 22, 255};
  static constexpr Color32 GreenTextColor{54, 224, 69, 255};
  static constexpr Color32 YellowTextColor{248, 231, 28, 255};
  static constexpr Color32 OrangeTextColor{252, 90, 0, 255};
  static constexpr Color32 BrightGreenTextColor{23, 255, 0, 255};
  static constexpr Color32 BlockTextColor{252, 0, 0, 255};
  static constexpr Color32 BlockPreviewColor{128, 128, 128, 128};
  static constexpr Color32 CompetitionMyPosColor{33, 35, 22, 255};
  static constexpr Color32 SimpleChatNameColor{126, 125, 123, 255};
  static constexpr Color32 ModerChatNameColor{121, 84, 57, 255};
  static constexpr Color32 LeagueNameColor{120, 142, 176, 255};
  static constexpr Color32 OrangeInviteColor{252, 90, 0, 255};
  static constexpr Color32 GreenInviteColor{54, 224, 69, 255};
  static constexpr Color32 BlueInviteColor{46, 60, 208, 255};
  static constexpr Color32 BrightBlueColor{54, 169, 224, 255};
  static constexpr Color32 GrayInviteColor{146, 146, 146, 255};
  static constexpr Color32 GrayCupsColor{98, 98, 98, 255};
  static constexpr Color32 YellowInviteColor{163, 111, 0, 255};
  static constexpr Color32 YellowRedColor{249, 108, 108, 255};
  static constexpr Color32 EqpBonusColor{39, 130, 11, 255};
  static constexpr Color32 ConsumableBronze{255, 191, 164, 255};
  static constexpr Color32 ConsumableGold{254, 216, 94, 255};
  static constexpr Color32 ConsumableSilver{231, 234, 239, 255};
  static constexpr Color32 ConsumableRed{247, 82, 83, 255};
  static constexpr Color32 ConsumableViolet{163, 110, 250, 255};
  static constexpr Color32 OrangeColor{199, 106, 31, 255};
  static constexpr Color32 BrightOrangeColor{252, 90, 0, 255};
  static constexpr Color32 lowerPlayerBackgroundColor{78, 78, 78, 255};
  static constexpr Color32 masterPlayerBackgroundColor{68, 94, 7, 255};
  static constexpr Color32 starPlayerBackgroundColor{2, 52, 225, 255};
  static constexpr Color32 legendPlayerBackgroundColor{253, 76, 16, 255};
  static constexpr Color32 slotCardColor{18, 26, 32, 255};
  static constexpr Color32 defaultCardColor{98, 98, 98, 255};
  static constexpr Color32 rareCardColor{14, 99, 187, 255};
  static constexpr Color32 uniqueCardColor{225, 0, 0, 255};
  static constexpr Color32 legendaryCardColor{255, 255, 0, 255};
  static constexpr Color32 epicCardColor{253, 59, 255, 255};
  static constexpr Color32 prefixLeagueColor{255, 161, 88, 255};
  static constexpr Color32 redBonusColot{244, 56, 60, 255};
  static constexpr Color32 ratingGrayLikeColor{128, 128, 128, 255};
  static constexpr Color32 ratingGreenLikeColor{0, 145, 255, 255};
  static constexpr Color32 ratingIsMe{21, 56, 82, 255};
  static constexpr Color32 ratingChatNickColorGold{250, 247, 0, 255};
  static constexpr Color32 ratingChatNickColorBlue{0, 145, 255, 255};
  static constexpr Color32 electedModerChatNameColor{247, 181, 0, 255};
  static constexpr Color32 campaignNotCompleteColor{255, 255, 255, 255};
  static constexpr Color32 campaignCompleteColor{39, 130, 11, 255};

  static constexpr std::array<Color32, 3> eqpRank = {
      Color32{252, 0, 0, 255}, Color32{252, 90, 0, 255}, Color32{254, 201, 43, 255}};
  // Star colours of platinum study levels 1-5, 6-10 and 11 up.
  static constexpr std::array<engine::Color, 3> PlatinumStudyColors = {
      engine::Color{254 / 255.0f, 201 / 255.0f, 43 / 255.0f, 1}, engine::Color{252 / 255.0f, 0, 0, 1},
      engine::Color{146 / 255.0f, 33 / 255.0f, 197 / 255.0f, 1}};
  static constexpr std::array<engine::Color, 7> PlayersEffectColors = {
      engine::Color{0.5f, 0.5f, 0.5f, 1},     engine::Color{0.21f, 0.87f, 0.27f, 0.7f},
      engine::Color{0.18f, 0.23f, 0.81f, 0.7f}, engine::Color{1, 0.93f, 0.34f, 0.7f},
      engine::Color{0.6f, 0.29f, 1, 0.7f},      engine::Color{0.91f, 0.91f, 0.93f, 0.7f},
      engine::Color{0.91f, 0.91f, 0.93f, 0.7f}};
  static constexpr std::array<engine::Color, 7> PlayersSlotsFrameColors = {
      engine::Color{0.5f, 0.5f, 0.5f, 1},
      engine::Color{56 / 255.0f, 110 / 255.0f, 0, 1},
      engine::Color{38 / 255.0f, 157 / 255.0f, 204 / 255.0f, 0.7f},
      engine::Color{195 / 255.0f, 143 / 255.0f, 0, 1},
      engine::Color{145 / 255.0f, 89 / 255.0f, 204 / 255.0f, 1},
      engine::Color{0.5f, 0.5f, 0.5f, 1},
      engine::Color{0.5f, 0.5f, 0.5f, 1}};

  // The emoji chat keeps, each one code point without a variation selector.
  static const std::array<std::string_view, 15>& SupportedEmoji();

  // The text without every user-perceived character that is neither a
  // single code point of the basic plane nor a supported emoji; the kept
  // ones stay in order. Ill-formed bytes are dropped, so the result is
  // always well-formed UTF-8. A kept character that would join the one kept
  // before it into a new character is dropped too (a line feed instead
  // replaces the carriage returns before it), so the result is left as it is
  // by a second pass.
  static std::string RemoveEmoji(std::string_view input);
  // The text unchanged.
  static std::string RemoveNonChat(std::string_view text) { return std::string(text); }

  // Replaces the equipment picture table by the server's tables, one per
  // maximum level; a repeated maximum level keeps its first table.
  static void SetViewDataEquipment(const std::vector<BrelloqDraskel::Data::InfoModels::EquipmentViewInfoModel>& data);
  // The picture index for an item's level from the table of its maximum
  // level; 0 without such a table.
  static int GetEquipmentState(int currentLevel, int maxLevel);
  // Buildings have no table: always 0.
  static int GetBuildingState(int currentLevel, int maxLevel);

  // Tests: the equipment table empty again.
  static void ResetForTests();
};

}  // namespace Tamvire::Game

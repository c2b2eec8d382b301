/*
 * Pins sampled entries of the popup and page enumerations to their numbers and names, then checks
 * the popup name table as a whole. An entry inserted or removed in the middle moves the samples
 * behind it, so the failing rows show roughly where the shift began.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/json/EnumTable.h"
#include "shell/navigation/NavigationPageTypes.h"
#include "shell/popups/PopupType.h"

namespace Tamvire::Game {
namespace {

// Both enumerations are stored and compared as numbers and their names name
// templates and log lines, so a shifted entry would break saved scenes.
TEST(ShellEnumsTest, NumbersAndNamesAreTheContract) {
  // For example, one new entry before AlertPopup would turn its 14 into 15 and move the later rows
  // as well.
  const struct {
    PopupType value;
    int number;
    const char* name;
  } popups[] = {{PopupType::FinishUpgradePopup, 0, "FinishUpgradePopup"},
                {PopupType::AlertPopup, 14, "AlertPopup"},
                {PopupType::ChangeTeamNamePopup, 29, "ChangeTeamNamePopup"},
                {PopupType::None, 30, "None"},
                {PopupType::ConnectionRefusedPopup, 31, "ConnectionRefusedPopup"},
                {PopupType::AchievementEarnedPopup, 58, "AchievementEarnedPopup"},
                {PopupType::CapchaPopup, 121, "CapchaPopup"},
                {PopupType::AlertConfirmPopup, 169, "AlertConfirmPopup"}};
  for (const auto& row : popups) {
    EXPECT_EQ(static_cast<int>(row.value), row.number) << row.name;
    EXPECT_EQ(data::json::EnumToString(row.value), row.name);
    // The template path is built from the name, so renaming an entry also changes which template
    // is looked up.
    EXPECT_EQ(PopupTemplatePath(row.value), std::string("Popups/") + row.name);
  }
  // The last number, 169, plus the entry for 0. Together with the loop below this shows that the
  // numbers 0 to 169 occur once each, in order and without gaps.
  EXPECT_EQ(std::size(kPopupTypeNames), 170u);
  for (std::size_t i = 0; i < std::size(kPopupTypeNames); ++i) {
    EXPECT_EQ(static_cast<std::size_t>(kPopupTypeNames[i].Value), i);
  }

  const struct {
    NavigationPageTypes value;
    int number;
    const char* name;
  } pages[] = {{NavigationPageTypes::Home, 0, "Home"},
               {NavigationPageTypes::Settings, 7, "Settings"},
               {NavigationPageTypes::CreateTournament, 10, "CreateTournament"},
               {NavigationPageTypes::Shop, 17, "Shop"},
               {NavigationPageTypes::None, 26, "None"},
               {NavigationPageTypes::Cinema, 85, "Cinema"},
               {NavigationPageTypes::Leagues, 90, "Leagues"},
               {NavigationPageTypes::PartyHistory, 99, "PartyHistory"}};
  for (const auto& row : pages) {
    EXPECT_EQ(static_cast<int>(row.value), row.number) << row.name;
    EXPECT_EQ(data::json::EnumToString(row.value), row.name);
  }
  // The numbers between Cinema (85) and Leagues (90) have no name, so the conversion falls back to
  // the digits: 86 reads as "86".
  for (int unused = 86; unused <= 89; ++unused) {
    EXPECT_EQ(data::json::EnumToString(static_cast<NavigationPageTypes>(unused)), std::to_string(unused));
  }
}

}  // namespace
}  // namespace Tamvire::Game

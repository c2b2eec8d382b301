#pragma once

#include <string_view>

#include "shell/navigation/NavigationPageTypes.h"
#include "shell/popups/PopupType.h"

namespace Tamvire::Game::Analytics {

// The game's analytics facade. Features report screens, currency flows,
// tutorial steps, packs, matches, cups and leagues to it; no tracker takes
// these reports, so every hook keeps nothing and sends nothing. Features send
// their own tracker events straight to the analytics service.
class AnalyticsManager {
 public:
  AnalyticsManager() = delete;

  static void SetScreen(PopupType popup);
  static void SetScreen(NavigationPageTypes page);
  static void SpendGold(int amount, std::string_view reason);
  static void SpendCoins(int amount, std::string_view reason);
  static void EarnGold(int amount);
  static void EarnCoins(int amount);
  static void EarnLeagueCurrency(int amount);
  static void Reward(std::string_view rewardType);
  static void OpenPack(int packNumber);
  static void OpenPackRewardCampaign(std::string_view packName);
  static void TutorialBegin();
  static void TutorialComplete();
  static void TutorialStep(std::string_view stepName, int index);
  static void PhoneAttached();
  static void MatchEnd(bool won);
  static void EquipHallItem(std::string_view itemName, bool league);
  static void DropHallItem(std::string_view itemName, bool league);
  static void UseBooster(std::string_view boosterName);
  static void UseBooster(int boosterNumber);
  static void CreateCup();
  static void ParticipateCup();
  static void CreateLeague();
  static void JoinLeague();
  static void ExitLeague();
  static void CampaignStepComplete(int step);
};

}  // namespace Tamvire::Game::Analytics

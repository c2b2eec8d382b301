/*
 * Gives every hook of the facade an empty body, so a report ends here without effect. The hooks
 * share no state and may be called in any order. Their parameters are unnamed because nothing
 * reads them.
 */
#include "shell/analytics/AnalyticsManager.h"

namespace Tamvire::Game::Analytics {

void AnalyticsManager::SetScreen(PopupType) {}
void AnalyticsManager::SetScreen(NavigationPageTypes) {}
void AnalyticsManager::SpendGold(int, std::string_view) {}
void AnalyticsManager::SpendCoins(int, std::string_view) {}
void AnalyticsManager::EarnGold(int) {}
void AnalyticsManager::EarnCoins(int) {}
void AnalyticsManager::EarnLeagueCurrency(int) {}
void AnalyticsManager::Reward(std::string_view) {}
void AnalyticsManager::OpenPack(int) {}
void AnalyticsManager::OpenPackRewardCampaign(std::string_view) {}
void AnalyticsManager::TutorialBegin() {}
void AnalyticsManager::TutorialComplete() {}
void AnalyticsManager::TutorialStep(std::string_view, int) {}
void AnalyticsManager::PhoneAttached() {}
void AnalyticsManager::MatchEnd(bool) {}
void AnalyticsManager::EquipHallItem(std::string_view, bool) {}
void AnalyticsManager::DropHallItem(std::string_view, bool) {}
// The argument's type picks the overload: a booster's name comes here, its number goes to the int
// form below.
void AnalyticsManager::UseBooster(std::string_view) {}
void AnalyticsManager::UseBooster(int) {}
void AnalyticsManager::CreateCup() {}
void AnalyticsManager::ParticipateCup() {}
void AnalyticsManager::CreateLeague() {}
void AnalyticsManager::JoinLeague() {}
void AnalyticsManager::ExitLeague() {}
void AnalyticsManager::CampaignStepComplete(int) {}

}  // namespace Tamvire::Game::Analytics

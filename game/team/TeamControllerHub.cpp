/*
 * Connects the controller to the realtime hub and decides which currency messages reach the
 * wallet. A currencies message passes a null check, then the club check, then DropsCurrencies, and
 * only then are both balances replaced. Energy messages go straight to UpdateEnergyValue without
 * such a filter.
 */
#include "data/models/ProcessedPurchaseIds.h"
#include "engine/events/Delegate.h"
#include "engine/log/Log.h"
#include "net/realtime/hub/WSChat.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/PopupsManager.h"
#include "game/team/TeamController.h"

// The hub's currency and energy messages.

namespace Tamvire::Game::Controllers {



void TeamController::Subscribe() {
  // Keeps a repeated Initialize from adding the delegates twice, which would handle each message
  // twice.
  if (subscribed_) return;
  WSChat& hub = WSChat::Instance();
  hub.OnUpdateCurrenciesReceived += engine::MakeDelegate(this, &TeamController::OnCurrenciesMessage);
  hub.OnEnergyUpdatedMessageReceived += engine::MakeDelegate(this, &TeamController::OnEnergyUpdated);
  subscribed_ = true;
}

void TeamController::Dispose() {
  // Makes a second call harmless: the destructor calls this again after an explicit Dispose.
  if (!subscribed_) return;
  subscribed_ = false;
  // After a reload dropped the hub client this reaches a fresh one without
  // listeners, which is harmless.
  WSChat& hub = WSChat::Instance();
  // Built from the same object and method as in Subscribe, so that the removal matches what was
  // added.
  hub.OnUpdateCurrenciesReceived -= engine::MakeDelegate(this, &TeamController::OnCurrenciesMessage);
  hub.OnEnergyUpdatedMessageReceived -= engine::MakeDelegate(this, &TeamController::OnEnergyUpdated);
}

void TeamController::OnCurrenciesMessage(std::shared_ptr<UpdateCurrenciesInfoModel> update) {
  if (!update) {
    engine::Log::Warning("TeamController: a currencies update without a record is dropped");
    return;
  }
  OnUpdateCurrencies(*update);
}

// Reads team_ unchecked, so the caller must have tested it. The order matters too, since the last
// test records the transaction.
bool TeamController::DropsCurrencies(const UpdateCurrenciesInfoModel& update) const {
  const Navigation::IPageNavigator* navigator = Navigation::PageNavigatorManager::Instance();
  const std::optional<NavigationPageTypes> page =
      navigator != nullptr ? std::optional(navigator->SelectedPage()) : std::nullopt;
  // Without a navigator Home stands in here, so no page blocks the update; the later comparisons
  // with the empty page are false as well.
  switch (page.value_or(NavigationPageTypes::Home)) {
    case NavigationPageTypes::Rewards:
    case NavigationPageTypes::Shop:
    case NavigationPageTypes::TutorialTasks:
    case NavigationPageTypes::Party:
    case NavigationPageTypes::DailyTasks:
    case NavigationPageTypes::Season: return true;
    default: break;
  }
  const Popups::PopupsManager* popups = Popups::PopupsManager::Instance();
  const Popups::IPopup* front = popups != nullptr ? popups->GetCurrentPopup() : nullptr;
  if (front != nullptr && front->Type() == PopupType::QuestInfoPopup) return true;
  // Only a rise is dropped here: with 500 coins held, an update to 700 is ignored and one to 300
  // goes through. Gold is tested in the same way.
  if (page == NavigationPageTypes::NewOlymp &&
      ((update.Gold >= 1 && update.Gold > team_->gold()) || (update.Money >= 1 && update.Money > team_->coins()))) {
    return true;
  }
  // Only coins are compared on this page; a rise in gold alone passes.
  if (page == NavigationPageTypes::Season3X3 && update.Money > team_->coins()) return true;
  // Add both tests and records the id, so it runs last: an update dropped for its page or popup
  // does not use up its id. An update without an id skips this test.
  if (!update.TransactionId.empty() && !Models::ProcessedPurchaseIds::Add(update.TransactionId)) return true;
  return false;
}

void TeamController::OnUpdateCurrencies(const UpdateCurrenciesInfoModel& update) {
  if (!team_) {
    engine::Log::Warning("TeamController: a currencies update before the club is known is dropped");
    return;
  }
  if (DropsCurrencies(update)) return;
  engine::Log::Info("Currencies Update. G: {}, C: {}", update.Gold, update.Money);
  // The message carries totals, not differences, so the balances are replaced.
  AddGold(update.Gold, kCounterSeconds, false);
  AddCoins(update.Money, kCounterSeconds, false);
}

void TeamController::OnEnergyUpdated(int energy) { UpdateEnergyValue(energy); }

}  // namespace Tamvire::Game::Controllers

/*
 * Runs the form for creating a cup. Enabling the page attaches the listeners and requests the cup
 * settings; SettingsLoaded then creates the cup model and builds one toggle for each team count.
 * From there the handlers write the player's choices into that model and refresh the shown prize,
 * time and energy. Pressing create refreshes the energy, checks energy and currency, and hands the
 * model to the tournament controller. A null model means that no settings are loaded, and the
 * handlers do nothing in that state; disabling the page returns to it.
 */
#include "competitions/older/CreateCupPage.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/log/Log.h"
#include "engine/text/TextCase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/competitions/TournamentBattleController.h"
#include "game/team/TeamController.h"
#include "shell/analytics/AnalyticsManager.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/settings/GameSettings.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/timer/GameTimer.h"

namespace Tamvire::Game::Views::Pages {
namespace {

using Controllers::TeamController;
using Controllers::TournamentBattleController;

std::string Localised(std::string_view key) { return ZRTools::Localization::LocaleManager::Instance().GetText(key); }

// Entry i of a list read in parallel with the team counts; a short list
// counts 0 with a warning.
int Parallel(const std::vector<int>& values, std::size_t i, std::string_view list) {
  if (i < values.size()) return values[i];
  engine::Log::Warning("CreateCupPage: cup settings without {} for team count {}", list, i);
  return 0;
}

// Tests fixed code point ranges and not a locale table. U+00E9 passes, while the multiplication
// and division signs, 0xD7 and 0xF7, do not. Combining marks such as U+0301 fall between the
// ranges, so an accent typed as a separate character is refused.
bool IsLetter(char32_t c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
  // Latin-1 letters, then the letter blocks above it (Latin extended,
  // Greek, Cyrillic and the rest), leaving out their symbol ranges.
  if (c >= 0xC0 && c <= 0x24F) return c != 0xD7 && c != 0xF7;
  if (c >= 0x370 && c <= 0x52F) return c != 0x37E && c != 0x387;
  if (c >= 0x531 && c <= 0x1FFF) return true;
  if (c >= 0x3040 && c <= 0x9FFF) return true;
  if (c >= 0xAC00 && c <= 0xD7A3) return true;
  return false;
}

Popups::IPopup* AddPopup(PopupType type) {
  auto* manager = Popups::PopupsManager::Instance();
  return manager != nullptr ? manager->AddPopup(type) : nullptr;
}

}  // namespace

bool CreateCupPage::IsNameCharacter(char32_t c) {
  if (c >= '0' && c <= '9') return true;
  if (c == ' ' || c == '\t' || c == '\n' || c == 0xA0 || c == 0x3000) return true;
  // The range test must come before the cast: U+0121 cut down to a char would become 0x21, '!',
  // and be looked up in checkMask as if that had been typed.
  if (c < 0x80 && checkMask.find(static_cast<char>(c)) != std::string_view::npos) return true;
  return IsLetter(c);
}

// The controllers are looked up once. Without a game root neither is found, which is why later
// code checks both pointers before use.
void CreateCupPage::Awake() {
  if (Controllers::IGameRoot* root = GameRoot::Instance()) {
    cups_ = root->GetController<TournamentBattleController>();
    team_ = root->GetController<TeamController>();
  }
}

void CreateCupPage::OnEnable() {
  // Only the first showing needs this placeholder of a coin icon and 0; later ones are overwritten
  // by ShowPrize when the settings arrive.
  if (firstActivation_) {
    firstActivation_ = false;
    auto* settings = Settings::GameSettings::Instance();
    if (rewardIcon && settings != nullptr) rewardIcon->sprite(settings->GetIcon(kCoins));
    if (rewardValue) rewardValue->text("0");
  }
  if (cupNameField) {
    cupNameField->onEndEdit().AddListener(engine::MakeDelegate(this, &CreateCupPage::OnNameEditEnded));
    // Returning 0 drops the typed character, so the field never takes one that IsNameCharacter
    // refuses.
    cupNameField->onValidateInput([](const std::string&, int, char32_t c) -> char32_t {
      return IsNameCharacter(c) ? c : char32_t{0};
    });
  }
  if (createButton) {
    createButton->onClick().AddListener(engine::MakeDelegate(this, &CreateCupPage::OnCreatePressed));
    createButton->interactable(false);
  }
  // Pages are built active with the scene: only a showing of the form itself
  // asks for the preloader at once.
  auto* pages = Navigation::PageNavigatorManager::Instance();
  if (pages != nullptr && pages->SelectedPage() == NavigationPageTypes::CreateTournament) {
    if (auto* popups = Popups::PopupsManager::Instance()) popups->SetPreloadDelaySeconds(0);
  }
  if (goldCurrencyButton) goldCurrencyButton->onValueChanged().AddListener(engine::MakeDelegate(this, &CreateCupPage::OnGoldToggled));
  if (moneyCurrencyButton) moneyCurrencyButton->onValueChanged().AddListener(engine::MakeDelegate(this, &CreateCupPage::OnCoinsToggled));
  if (priceFeeSlider) priceFeeSlider->onValueChanged().AddListener(engine::MakeDelegate(this, &CreateCupPage::OnFeeChanged));
  if (cups_ == nullptr) return;
  // The answer may come after the page is destroyed; the handle then tests false and the callback
  // does nothing.
  const engine::Handle<CreateCupPage> self(this);
  cups_->GetCupSettings([self] {
    if (self) self->SettingsLoaded();
  });
}

void CreateCupPage::SettingsLoaded() {
  _cupSettingsModel = cups_ != nullptr ? cups_->CupSettingsModel() : nullptr;
  if (!_cupSettingsModel) return;
  const auto& settings = *_cupSettingsModel;
  if (cupNameField) cupNameField->SetTextWithoutNotify("");
  if (createButton) createButton->interactable(false);
  // The model must exist before OnFeeChanged and ShowPrize are called below, since both return at
  // once without it.
  _newCupModel = std::make_shared<Models::TournamentBattleModel>();
  _newCupModel->CurrencyType = kCoins;
  if (priceFeeSlider) {
    priceFeeSlider->wholeNumbers(true);
    priceFeeSlider->minValue(1);
    priceFeeSlider->maxValue(static_cast<float>(settings.PriceFeeCounts));
    // Set silently, then OnFeeChanged(1) is called directly: the fee is computed once, and also
    // when the form has no slider.
    priceFeeSlider->SetValueWithoutNotify(1);
  }
  OnFeeChanged(1);
  if (minLevelLabel) minLevelLabel->text("n/a");
  if (maxLevelLabel) maxLevelLabel->text("n/a");
  if (dropDownMinLevel) dropDownMinLevel->ClearOptions();
  // The model already holds coins, so the toggles are only brought into line, without running
  // their handlers.
  if (moneyCurrencyButton) moneyCurrencyButton->SetIsOnWithoutNotify(true);
  if (goldCurrencyButton) goldCurrencyButton->SetIsOnWithoutNotify(false);
  ShowPrize();
  if (cupNameField) cupNameField->characterLimit(settings.CupNameCharactersLen);
  _newCupModel->RoundTimeSeconds = settings.RondTime;

  ClearSelectors();
  for (std::size_t i = 0; i < settings.Players.size(); ++i) {
    auto toggle = engine::Resources::Instantiate<engine::Toggle>(SelectorTemplate, maxPlayersContent.Get());
    if (!toggle) continue;
    // The name carries the index into settings.Players, and OnTeamCountToggled reads it back. The
    // position in _playerSelectorToggles would not do, because a failed instantiation is skipped
    // and shifts the later entries.
    toggle->gameObject().name(std::to_string(i));
    const int count = settings.Players[i];
    if (auto* label = toggle->gameObject().GetComponentInChildren<engine::Label>(true)) {
      label->text(count == 16 ? Localised(kPlayOffKey) : std::to_string(count));
    }
    // Switched off before the listener is attached, so building the row reports no choice.
    toggle->SetIsOnWithoutNotify(false);
    toggle->onValueChanged().AddListener(engine::MakeDelegate(this, &CreateCupPage::OnTeamCountToggled));
    if (maxPlayerSelectorsGroup) toggle->group(maxPlayerSelectorsGroup.Get());
    _playerSelectorToggles.emplace_back(toggle.Get());
  }
  // This one does notify: it runs OnTeamCountToggled, which fills in team count, energy, rounds
  // and prize for the default choice.
  if (!_playerSelectorToggles.empty() && _playerSelectorToggles.front()) _playerSelectorToggles.front()->isOn(true);
}

// A switch reports the old toggle going off and the new one going on; only the latter counts. The
// callback carries just a bool, so the chosen toggle is found by scanning for the one that is on.
void CreateCupPage::OnTeamCountToggled(bool on) {
  if (!on || !_newCupModel || !_cupSettingsModel) return;
  for (const auto& toggle : _playerSelectorToggles) {
    if (!toggle || !toggle->isOn()) continue;
    const std::size_t i = std::stoul(toggle->gameObject().name());
    const auto& settings = *_cupSettingsModel;
    if (i >= settings.Players.size()) return;
    _newCupModel->MaxPlayers = settings.Players[i];
    _newCupModel->CurrencyAward = _newCupModel->MaxPlayers * _newCupModel->FeePrice;
    // The settings hold parallel lists: index 2 in Players belongs to index 2 in EnergyPrices and
    // Rounds. The round count is written before the total play time is asked for below.
    _newCupModel->EnergyCost = Parallel(settings.EnergyPrices, i, "an energy price");
    _newCupModel->TotalSteps = Parallel(settings.Rounds, i, "a round count");
    if (energyCost) energyCost->text(std::to_string(_newCupModel->EnergyCost));
    if (timerPanel) timerPanel->text(GameTimer::GetGameTimeString(_newCupModel->GetTotalPlayTimeSeconds()));
    ShowPrize();
    return;
  }
}

void CreateCupPage::OnFeeChanged(float value) {
  if (!_newCupModel || !_cupSettingsModel) return;
  // The slider counts steps. With 50 per step, position 3 gives a fee of 150, and with 8 teams the
  // prize becomes 8 * 150 = 1200. OnTeamCountToggled repeats the product because either factor can
  // change.
  _newCupModel->FeePrice = _cupSettingsModel->PriceFeePerCount * static_cast<int>(std::trunc(value));
  if (priceFeeValue) priceFeeValue->text(std::to_string(_newCupModel->FeePrice));
  _newCupModel->CurrencyAward = _newCupModel->MaxPlayers * _newCupModel->FeePrice;
  ShowPrize();
}

void CreateCupPage::OnGoldToggled(bool on) {
  if (!on || !_newCupModel) return;
  _newCupModel->CurrencyType = kGold;
  ShowPrize();
}

void CreateCupPage::OnCoinsToggled(bool on) {
  if (!on || !_newCupModel) return;
  _newCupModel->CurrencyType = kCoins;
  ShowPrize();
}

void CreateCupPage::ShowPrize() {
  if (!_newCupModel) return;
  if (rewardValue) rewardValue->text(std::to_string(_newCupModel->CurrencyAward));
  auto* settings = Settings::GameSettings::Instance();
  if (rewardIcon && settings != nullptr) rewardIcon->sprite(settings->GetIcon(_newCupModel->CurrencyType));
}

void CreateCupPage::OnNameEditEnded(const std::string& text) {
  // Before settings arrive there is no cup to name: the button stays disabled.
  if (!_newCupModel) return;
  _newCupModel->Name = text;
  if (createButton) createButton->interactable(!text.empty());
}

void CreateCupPage::OnCreatePressed() {
  if (!_newCupModel) return;
  const engine::Handle<CreateCupPage> self(this);
  if (team_ == nullptr) {
    CreateAfterEnergy();
    return;
  }
  // The affordability checks wait for the energy update, so they run in the callback. Without a
  // team controller creation goes on directly and the checks are skipped.
  team_->UpdateEnergy(_newCupModel->EnergyCost, [self] {
    if (self) self->CreateAfterEnergy();
  });
}

void CreateCupPage::CreateAfterEnergy() {
  // Disabling the page while the energy update was under way has reset the model.
  if (!_newCupModel) return;
  // Energy is tested before currency, so a player short of both sees only the energy popup. The
  // return does not depend on the popup: creation stops even if none could be added.
  if (team_ != nullptr && !team_->CanBuyForEnergy(_newCupModel->EnergyCost)) {
    if (Popups::IPopup* popup = AddPopup(PopupType::NotEnoughEnergy)) {
      popup->HideButtons(true, false).SetTitle(engine::TextCase::ToUpper(Localised("game.main.popup.title.notenoughenergy")), false);
    }
    return;
  }
  if (team_ != nullptr && !team_->CanBuyForCurrency(_newCupModel->CurrencyType, _newCupModel->FeePrice)) {
    if (Popups::IPopup* popup = AddPopup(PopupType::NotEnoughMoneyPopup)) {
      popup->HideButtons(true, false)
          .SetText("game.main.popup.title.notenoughmoney")
          .SetTitle(engine::TextCase::ToUpper(Localised("game.main.popup.title.cannotparticipate")), false);
    }
    return;
  }
  if (cups_ == nullptr) return;
  if (auto* popups = Popups::PopupsManager::Instance()) popups->SetPreloadDelaySeconds(0);
  // The controller takes the cup and never calls back in this client.
  cups_->CreateNewCup(_newCupModel, [] {
    if (auto* pages = Navigation::PageNavigatorManager::Instance()) pages->GotoPage(NavigationPageTypes::Tournament);
    Analytics::AnalyticsManager::CreateCup();
  });
}

// Runs before new selectors are built and again on disable, so repeated loads do not pile up
// toggles. A toggle leaves its group before it is destroyed, so the group keeps no entry for it.
void CreateCupPage::ClearSelectors() {
  for (const auto& toggle : _playerSelectorToggles) {
    if (!toggle) continue;
    if (maxPlayerSelectorsGroup) maxPlayerSelectorsGroup->UnregisterToggle(toggle.Get());
    toggle->onValueChanged().RemoveAllListeners();
    engine::Destroy(&toggle->gameObject());
  }
  _playerSelectorToggles.clear();
  if (maxPlayersContent) {
    // Also removes children that were never in the list. Counting down keeps the remaining indices
    // valid if a child leaves the parent at once.
    for (int i = maxPlayersContent->childCount() - 1; i >= 0; --i) engine::Destroy(maxPlayersContent->GetChild(i));
  }
}

// Undoes what OnEnable attached; otherwise the next showing would add a second set of listeners
// and handle each event twice. The model goes first, so a late event finds nothing to change.
void CreateCupPage::OnDisable() {
  _newCupModel.reset();
  if (cupNameField) {
    cupNameField->onEndEdit().RemoveListener(engine::MakeDelegate(this, &CreateCupPage::OnNameEditEnded));
    cupNameField->onValidateInput({});
  }
  if (createButton) createButton->onClick().RemoveListener(engine::MakeDelegate(this, &CreateCupPage::OnCreatePressed));
  if (goldCurrencyButton) goldCurrencyButton->onValueChanged().RemoveListener(engine::MakeDelegate(this, &CreateCupPage::OnGoldToggled));
  if (moneyCurrencyButton) moneyCurrencyButton->onValueChanged().RemoveListener(engine::MakeDelegate(this, &CreateCupPage::OnCoinsToggled));
  if (priceFeeSlider) priceFeeSlider->onValueChanged().RemoveListener(engine::MakeDelegate(this, &CreateCupPage::OnFeeChanged));
  ClearSelectors();
}

}  // namespace Tamvire::Game::Views::Pages

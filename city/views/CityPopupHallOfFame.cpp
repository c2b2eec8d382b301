#include "city/views/CityPopupHallOfFame.h"

#include <string>

#include "city/olymp/OlympPageText.h"
#include "city/views/CareerOlympView.h"
#include "engine/ui/Label.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Views {

void CityPopupHallOfFame::OnShow(BuildingType /*type*/) {
  using Pages::OlympText::Write;
  const auto rate = building != nullptr ? building->ExternalMetaPassiveIncome : std::nullopt;
  const auto cap = building != nullptr ? building->ExternalMetaPassiveIncomeMaximum : std::nullopt;
  Write(_incomeRate, rate ? ZRTools::Localization::LocaleManager::Instance().GetText(
                                HourRateKey, {engine::FormatArg(*rate)})
                          : std::string());
  Write(_incomeMax, cap ? std::to_string(*cap) : std::string());
  if (_careerOlympView) _careerOlympView->OnShow();
}

}  // namespace Tamvire::Game::Views

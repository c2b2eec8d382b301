/*
 * Copies prize numbers from two string-keyed tables into rows: the regular table into two fixed
 * lines, the play-off table into rows created under prizeList. OnEnable lets FillTable run a
 * single time, so constants that change later are not picked up. Cell turns a missing table, key
 * or entry into 0, which lets the row code read five cells without checks.
 */
#include "competitions/older/TournamentRulesPage.h"

#include <array>
#include <map>
#include <string>
#include <vector>

#include "competitions/older/PrizeItemRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/log/Log.h"
#include "shell/session/GameData.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Views::Pages {
namespace {

using PrizeTable = std::map<std::string, std::vector<int>>;

// Entry `index` of the array under `key`; a missing key or a short array
// leaves the cell at 0.
int Cell(const PrizeTable* table, const std::string& key, std::size_t index) {
  if (table == nullptr) return 0;
  auto found = table->find(key);
  if (found == table->end() || index >= found->second.size()) return 0;
  return found->second[index];
}

}  // namespace

void TournamentRulesPage::OnEnable() {
  if (filled_) return;
  filled_ = true;
  FillTable();
}

void TournamentRulesPage::FillTable() {
  if (prizeList) {
    // Counting down keeps the remaining indexes valid even if a destroyed child leaves the list at
    // once.
    for (int i = prizeList->childCount() - 1; i >= 0; --i) engine::Destroy(prizeList->GetChild(i));
  }
  const auto& constants = GameData::GSConstData();
  const PrizeTable* regular = constants.PrizesTourney() ? &*constants.PrizesTourney() : nullptr;
  const PrizeTable* playOff = constants.PrizesPo() ? &*constants.PrizesPo() : nullptr;
  if (regular == nullptr || playOff == nullptr) {
    engine::Log::Warning("TournamentRulesPage: the sign-in carried no tourney prize table");
  }
  // The regular lines read one entry of each column's array.
  for (auto [line, entry] : {std::pair{regularLine1.Get(), std::size_t{0}}, std::pair{regularLine2.Get(), std::size_t{1}}}) {
    if (line == nullptr) continue;
    line->SetData("", Cell(regular, "0", entry), Cell(regular, "1", entry), Cell(regular, "2", entry),
                  Cell(regular, "3", entry), Cell(regular, "4", entry));
  }
  if (playOff == nullptr || !prizeList) return;
  const int lines = static_cast<int>(playOff->size());
  for (int i = 0; i < lines; ++i) {
    auto row = engine::Resources::Instantiate<Renderers::PrizeItemRenderer>(Renderers::PrizeItemRenderer::TemplateName,
                                                                            prizeList.Get());
    if (!row) continue;
    const std::string key = std::to_string(i);
    // Keys count from 0 and places from 1, so key "0" is shown as 1.
    const std::string position =
        i == kWinnerLine ? ZRTools::Localization::LocaleManager::Instance().GetText(kWinnerKey) : std::to_string(i + 1);
    row->SetData(position, Cell(playOff, key, 0), Cell(playOff, key, 1), Cell(playOff, key, 2), Cell(playOff, key, 3),
                 Cell(playOff, key, 4));
  }
}

}  // namespace Tamvire::Game::Views::Pages

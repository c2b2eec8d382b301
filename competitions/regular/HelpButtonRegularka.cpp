/*
 * Answers a tap by opening one of two help popups and filling its two tables from reward lists the
 * controllers hold. The click leads to ShowRegularka or ShowCaptains, which first call Open and
 * give up if no popup comes back, then gather each table's labels with Cells and pass them to the
 * matching fill method. Both fill methods end in FillRows, which works from cell position alone,
 * so a table must have exactly 13 or 7 cells a row. Without a controller or list the popup still
 * opens, with row numbers but no reward values.
 */
#include "competitions/regular/HelpButtonRegularka.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "game/competitions/RegularCupsController.h"
#include "game/party/CaptainPartyController.h"
#include "shell/popups/BasePopup.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"

namespace Tamvire::Game::Views {

namespace {

template <class T>
T* Controller() {
  Controllers::IGameRoot* root = GameRoot::Instance();
  return root != nullptr ? root->GetController<T>() : nullptr;
}

// Null comes back without a manager and also when the manager adds no popup; both Show methods
// stop on it before they touch a table.
Popups::BasePopup* Open(PopupType type) {
  auto* manager = Popups::PopupsManager::Instance();
  if (manager == nullptr) {
    engine::Log::Warning("HelpButtonRegularka: no popup manager");
    return nullptr;
  }
  Popups::IPopup* popup = manager->AddPopup(type, true, true, true);
  return popup != nullptr ? popup->As<Popups::BasePopup>() : nullptr;
}

std::string Value(std::string_view format, int value) { return engine::TextFormat::Format(format, value).text; }

std::string Bound(const std::optional<int>& value) { return value ? std::to_string(*value) : std::string(); }

// Writes the row numbers and the values from cell `first` on, `width` cells a row.
void FillRows(const std::vector<engine::Label*>& cells, std::size_t first, int width, const std::vector<int>* values,
              std::string_view format) {
  // Counts the values written, apart from the cell index, because number cells take none. With a
  // width of 13, cell 13 shows "1", cells 14 to 25 take values 0 to 11 and cell 26 shows "2". A
  // null cell uses up no value either.
  std::size_t next = 0;
  for (std::size_t k = first; k < cells.size(); ++k) {
    if (cells[k] == nullptr) continue;
    if (k % static_cast<std::size_t>(width) == 0) {
      cells[k]->text(std::to_string(k / static_cast<std::size_t>(width)));
    } else if (values != nullptr && next < values->size()) {
      cells[k]->text(Value(format, (*values)[next++]));
    } else {
      cells[k]->text({});
    }
  }
}

}  // namespace

void HelpButtonRegularka::OnPointerClick(engine::PointerEventData*) {
  if (IsCaptainsCups) {
    ShowCaptains();
  } else {
    ShowRegularka();
  }
}

std::vector<engine::Label*> HelpButtonRegularka::Cells(engine::RectTransform* holder) {
  std::vector<engine::Label*> cells;
  if (holder == nullptr) return cells;
  engine::GameObject& parent = holder->gameObject();
  for (int i = 0; i < parent.childCount(); ++i) {
    engine::GameObject* child = parent.GetChild(i);
    // A child without a label still gets a null entry, since row and column are worked out from
    // the index and dropping it would shift every later cell.
    cells.push_back(child != nullptr ? child->GetComponentInChildren<engine::Label>(true) : nullptr);
  }
  return cells;
}

void HelpButtonRegularka::FillRegular(const std::vector<engine::Label*>& cells, const std::vector<int>* values) {
  FillRows(cells, RegularCells, RegularCells, values, Format);
}

void HelpButtonRegularka::FillCaptains(const std::vector<engine::Label*>& cells,
                                       const std::vector<const CaptainPartyCupDto*>& rooms,
                                       const std::vector<int>& values, std::string_view format) {
  // Cell 0 keeps its text and cell k shows rooms[k - 1]. An absent bound prints as nothing, so a
  // minimum of 5 without a maximum reads "5-"; cells past the last room are cleared.
  for (std::size_t k = 1; k < static_cast<std::size_t>(CaptainsCells) && k < cells.size(); ++k) {
    if (cells[k] == nullptr) continue;
    const CaptainPartyCupDto* room = k - 1 < rooms.size() ? rooms[k - 1] : nullptr;
    cells[k]->text(room != nullptr ? engine::TextFormat::Format(BandFormat, Bound(room->AvgCapLevelMin),
                                                                Bound(room->AvgCapLevelMax))
                                         .text
                                   : std::string());
  }
  FillRows(cells, CaptainsCells, CaptainsCells, &values, format);
}

void HelpButtonRegularka::ShowRegularka() {
  Popups::BasePopup* popup = Open(PopupType::HelpRegularkaPopup);
  if (popup == nullptr) return;
  auto* cups = Controller<Controllers::RegularCupsController>();
  FillRegular(Cells(popup->GetHolder("Table1")), cups != nullptr ? cups->Rewards().get() : nullptr);
  FillRegular(Cells(popup->GetHolder("Table2")), cups != nullptr ? cups->RewardsWeek().get() : nullptr);
}

void HelpButtonRegularka::ShowCaptains() {
  Popups::BasePopup* popup = Open(PopupType::HelpRegularkaCapsPopup);
  if (popup == nullptr) return;
  auto* captains = Controller<Controllers::CaptainPartyController>();
  // These point into the controller's Cups, so they hold only while that list is unchanged; they
  // are used within this call and not kept.
  std::vector<const CaptainPartyCupDto*> rooms;
  if (captains != nullptr && captains->Week && captains->Week->Cups) {
    for (const CaptainPartyCupDto& cup : *captains->Week->Cups) {
      if (cup.Day == -1) rooms.push_back(&cup);
    }
    std::stable_sort(rooms.begin(), rooms.end(), [](const CaptainPartyCupDto* a, const CaptainPartyCupDto* b) {
      return a->RoomNumber < b->RoomNumber;
    });
  }
  // The controller's two tables: the day cup's and the week table's.
  std::vector<int> day;
  std::vector<int> week;
  if (captains != nullptr && captains->Rewards) day = *captains->Rewards;
  if (captains != nullptr && captains->RewardsWeek) week = *captains->RewardsWeek;
  FillCaptains(Cells(popup->GetHolder("Table1")), rooms, day, FormatCapExp);
  FillCaptains(Cells(popup->GetHolder("Table2")), rooms, week, FormatDiamond);
}

}  // namespace Tamvire::Game::Views

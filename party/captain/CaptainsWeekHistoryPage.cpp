/*
 * Shows the finished weeks of the captains' cup as a list and, for a tapped week, its tables in a
 * second cup view. OnShow opens the panel on the list and requests it; the answer goes through
 * Fill, which makes one row per week. A row keeps its item and a handle to the page, and its tap
 * passes the week's id to ShowTable, which requests that week and swaps the list for the table
 * view. Which of the two blocks is active is the page's only navigation state, and OnBack reads
 * it. Answers arrive in callbacks that first check that the page still exists.
 */
#include "party/captain/CaptainsWeekHistoryPage.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "net/rest/facade/KVServerRequests.h"
#include "party/captain/CaptainsCupLayout.h"
#include "party/captain/CaptainsPartyRegularkaView.h"
#include "party/captain/CaptainsPartyRegularkaViewTemplate.h"
#include "shell/pages/PagePlacement.h"
#include "shell/popups/IPopup.h"
#include "shell/popups/PopupsManager.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Views::Pages {

namespace {

using Assets::Scripts::Network::KVServerRequests;

constexpr float kFont = 30;
constexpr float kRowHeight = 100;
// Rows are 100 high, so a step of 110 leaves 10 between them.
constexpr float kRowStep = 110;
constexpr engine::Color kBackground{0.09f, 0.12f, 0.18f, 1};

using L = CaptainsCupLayout;

engine::Label* Text(engine::GameObject& parent, std::string name, engine::Vector2 size, engine::Vector2 position,
                    std::string_view key = {}, engine::Color color = L::TextColor) {
  return L::Text(parent, std::move(name), size, position, key, kFont, color);
}

}  // namespace

// ---------------------------------------------------------------- row

void CaptainRegularkaHistoryRenderer::Awake() {
  // The listener is added only if the handle is already set at this point; a button assigned later
  // would get none.
  if (_tableBtn) _tableBtn->onClick().AddListener([this] { OnTable(); });
}

// The conversion to local time comes first, so a moment near midnight UTC can give the
// neighbouring day. Only the year is padded: 5 November 2009 becomes "5.11.09".
std::string CaptainRegularkaHistoryRenderer::DateText(const engine::DateTime& utc) {
  const engine::DateTime local = utc.ToLocalTime();
  const int year = local.Year() % 100;
  return std::to_string(local.Day()) + "." + std::to_string(local.Month()) + "." + (year < 10 ? "0" : "") +
         std::to_string(year);
}

// Copies the item, so the row does not depend on the page's list, which a later load replaces. The
// winner block is hidden, as its label is built without text.
void CaptainRegularkaHistoryRenderer::Set(const Item& dto, CaptainsWeekHistoryPage* page) {
  _dto = dto;
  _historyPage = engine::Handle<CaptainsWeekHistoryPage>(page);
  if (_winner) _winner->SetActive(false);
  if (_date) _date->text(DateText(dto.EndDate));
  if (_tour) _tour->text(ZRTools::Localization::LocaleManager::Instance().GetText(LocName, {dto.Num}));
}

void CaptainRegularkaHistoryRenderer::OnTable() {
  if (_historyPage) _historyPage->ShowTable(_dto.Id);
}

void CaptainRegularkaHistoryRenderer::Build(engine::GameObject& root) {
  auto* rect = engine::RectTransform::Of(&root);
  if (rect == nullptr) rect = engine::RectTransform::Create("Row", nullptr);
  rect->sizeDelta({1000, kRowHeight});
  root.AddComponent<engine::Image>()->color(L::Panel);
  auto* button = root.AddComponent<engine::Button>();
  engine::Label* date = Text(root, "Date", {300, 60}, {-330, -20}, {}, L::Dim);
  engine::Label* tour = Text(root, "Tour", {400, 60}, {50, -20});
  engine::Label* winner = Text(root, "Winner", {250, 60}, {360, -20}, {}, L::Dim);
  auto* row = root.AddComponent<CaptainRegularkaHistoryRenderer>();
  row->_date = date;
  row->_tour = tour;
  row->_winner = winner->gameObject().parent();
  row->_tableBtn = button;
}

// ---------------------------------------------------------------- page

void CaptainsWeekHistoryPage::Awake() {
  if (_back) _back->onClick().AddListener([this] { OnBack(); });
}

// The page switches its own object on, because OnBack closes it by switching that object off. It
// opens on the list even if a week was left open. Rows of an earlier load stay visible until the
// new answer arrives.
void CaptainsWeekHistoryPage::OnShow() {
  gameObject().SetActive(true);
  if (_listGo) _listGo->SetActive(true);
  if (_viewGo) _viewGo->SetActive(false);
  LoadData();
}

void CaptainsWeekHistoryPage::LoadData() {
  // The callback holds a handle instead of a bare this, since the page may be destroyed before the
  // answer comes.
  engine::Handle<CaptainsWeekHistoryPage> self(this);
  KVServerRequests::CapPartyHistoryList(
      [self](KVServerRequests::Result<KVServerRequests::List<Item>> result) {
        if (!self) return;
        if (result.IsSuccess() && result.Data) {
          self->_list = *result.Data;
          self->_loaded = true;
        } else {
          // The list loaded before, if any, stays.
          engine::Log::Warning("CaptainsWeekHistoryPage: the weeks history did not load; the last list stays");
        }
        // Runs after a failure too: the rows are rebuilt from the kept list, or the empty notice
        // appears if nothing has been loaded yet.
        self->Fill();
      });
}

void CaptainsWeekHistoryPage::Fill() {
  // The old rows go first, so a repeated load does not stack a second set over them. The check
  // skips rows that are already gone.
  for (const auto& row : _rows) {
    if (row) engine::Destroy(&row->gameObject());
  }
  _rows.clear();
  const bool empty = _list.empty();
  if (_emptyGo) _emptyGo->SetActive(empty);
  if (empty || !_scrollContent) return;
  float y = 0;
  for (const Item& item : _list) {
    engine::Handle<CaptainRegularkaHistoryRenderer> row =
        engine::Resources::Instantiate<CaptainRegularkaHistoryRenderer>(CaptainRegularkaHistoryRenderer::Template,
                                                                        &_scrollContent->gameObject());
    // Each row comes from the same template, so after one failure the loop stops instead of trying
    // the rest. The rows made so far stay.
    if (!row) break;
    auto* rect = engine::RectTransform::Of(&row->gameObject());
    // Anchors and pivot at the top centre make y the distance from the content's top edge to the
    // row's: 0, -110, -220 and so on.
    rect->anchorMin({0.5f, 1});
    rect->anchorMax({0.5f, 1});
    rect->pivot({0.5f, 1});
    rect->anchoredPosition({0, y});
    y -= kRowStep;
    row->Set(item, this);
    _rows.push_back(row);
  }
}

void CaptainsWeekHistoryPage::ShowTable(const engine::Guid& weekId) {
  engine::Handle<CaptainsWeekHistoryPage> self(this);
  KVServerRequests::CapPartyHistoryWeek(
      weekId, [self](KVServerRequests::Result<KVServerRequests::Ptr<CaptainPartyCupWeekDto>> result) {
        if (!self) return;
        // On failure the method returns before touching either block, so the user stays where they
        // were with an alert on top. Without a popup manager there is no alert.
        if (!result.IsSuccess() || !result.Data) {
          auto* popups = Popups::PopupsManager::Instance();
          Popups::IPopup* popup = popups != nullptr ? popups->AddPopup(PopupType::AlertPopup, true, true, true) : nullptr;
          if (popup != nullptr) popup->HideButtons(true, false).SetTitle(LocNetworkError).SetButtonLabels({}, LocClose, true);
          return;
        }
        // The blocks are swapped only once the week is here, and the view's object is active
        // before ShowHistory fills it.
        if (self->_listGo) self->_listGo->SetActive(false);
        if (self->_viewGo) self->_viewGo->SetActive(true);
        if (self->_tableView) self->_tableView->ShowHistory(result.Data);
      });
}

void CaptainsWeekHistoryPage::OnBack() {
  // An open week is closed first and the method ends there, so leaving the panel from a week takes
  // two presses.
  if (_viewGo && _viewGo->activeSelf()) {
    _viewGo->SetActive(false);
    if (_listGo) _listGo->SetActive(true);
    return;
  }
  gameObject().SetActive(false);
}

CaptainsWeekHistoryPage* CaptainsWeekHistoryPage::Build(engine::GameObject& root) {
  // The root stays off until the page's handles are set, because Awake looks at _back when it adds
  // the listener.
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  root.AddComponent<engine::Image>()->color(kBackground);
  engine::GameObject* list = L::Block(root, "List", 100);
  engine::RectTransform* content = Placement::Top(*list, "Content", {1000, 0}, {0, 0});
  engine::Label* empty = Text(*list, "Empty", {1000, 80}, {0, -20}, LocEmpty, L::Dim);
  engine::GameObject* view = L::Block(root, "Week", 100);
  engine::Button* back = L::ButtonAt(root, "Back", "capReg.back", {260, 70}, {370, -10}, kFont);

  // The week's tables: a second cup view, in history mode and switched off,
  // so it keeps no clock, frame step or hub of its own.
  CaptainsPartyRegularkaView* table = CaptainsPartyRegularkaViewTemplate::Build(*view);
  table->IsHistory = true;
  table->enabled(false);
  // Without this button the history's own table view offers no way to open a history inside the
  // history.
  if (table->_btnHistory) table->_btnHistory->gameObject().SetActive(false);
  // IsHistory and the switch-off come before Init, so Init already runs in history mode.
  table->Init();

  auto* page = root.AddComponent<CaptainsWeekHistoryPage>();
  page->_emptyGo = empty->gameObject().parent();
  page->_listGo = list;
  page->_viewGo = view;
  page->_scrollContent = content;
  page->_tableView = table;
  page->_back = back;
  // The notice stays hidden until Fill knows whether the list is empty, so it does not flash up
  // during the first load.
  page->_emptyGo->SetActive(false);
  view->SetActive(false);
  root.SetActive(wasActive);
  return page;
}

}  // namespace Tamvire::Game::Views::Pages

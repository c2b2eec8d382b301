#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/party/CaptainPartyCupWeekDto.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/types/DateTime.h"
#include "engine/types/Guid.h"

namespace engine {
class Button;
class GameObject;
class Label;
class RectTransform;
}  // namespace engine

namespace Tamvire::Game::Views::Pages {

class CaptainsPartyRegularkaView;
class CaptainsWeekHistoryPage;

// One finished week in the weeks history: its local end date and number; a
// tap opens the week's table.
class CaptainRegularkaHistoryRenderer final : public engine::Component {
 public:
  using Item = Network::Data::ResultModels::Dtos::CaptainPartyCupWeekHistoryItemDto;

  static constexpr std::string_view Template = "Party/CaptainHistoryRow";
  static constexpr std::string_view LocName = "capReg.hist.name";

  engine::Handle<engine::Label> _date;
  engine::Handle<engine::Label> _tour;
  engine::Handle<engine::GameObject> _winner;
  engine::Handle<engine::Button> _tableBtn;

  void Set(const Item& dto, CaptainsWeekHistoryPage* page);
  const Item& Dto() const { return _dto; }
  // The local calendar date of a UTC moment, "d.M.yy" (7.3.25).
  static std::string DateText(const engine::DateTime& utc);
  static void Build(engine::GameObject& root);

 protected:
  void Awake() override;

 private:
  void OnTable();

  Item _dto;
  engine::Handle<CaptainsWeekHistoryPage> _historyPage;
};

// The weeks history of the captains' cup: the list of finished weeks and, for
// a chosen one, its weekly tables in a second cup view in history mode. A
// panel of the captain party page's cup view: its back button returns from a
// week to the list and from the list to the cup.
class CaptainsWeekHistoryPage final : public engine::Component {
 public:
  using Item = CaptainRegularkaHistoryRenderer::Item;
  using CaptainPartyCupWeekDto = Network::Data::DataModels::Party::CaptainPartyCupWeekDto;

  static constexpr std::string_view LocEmpty = "capReg.hist.empty";
  static constexpr std::string_view LocNetworkError = "jqw.popups.rooms.networkError";
  static constexpr std::string_view LocClose = "game.common.closebutton";

  engine::Handle<engine::GameObject> _emptyGo;
  engine::Handle<engine::GameObject> _listGo;
  engine::Handle<engine::GameObject> _viewGo;
  engine::Handle<engine::RectTransform> _scrollContent;
  engine::Handle<CaptainsPartyRegularkaView> _tableView;
  engine::Handle<engine::Button> _back;

  void OnShow();
  void LoadData();
  void Fill();
  void ShowTable(const engine::Guid& weekId);
  // Week to list, list to the cup.
  void OnBack();

  const std::vector<Item>& List() const { return _list; }
  const std::vector<engine::Handle<CaptainRegularkaHistoryRenderer>>& Rows() const { return _rows; }
  // Builds the panel under `root` and sets its table view up in history mode.
  static CaptainsWeekHistoryPage* Build(engine::GameObject& root);

 protected:
  void Awake() override;

 private:
  std::vector<Item> _list;
  bool _loaded = false;
  std::vector<engine::Handle<CaptainRegularkaHistoryRenderer>> _rows;
};

}  // namespace Tamvire::Game::Views::Pages

#pragma once

#include <string_view>
#include <vector>

#include "data/records/party/CaptainPartyCupWeekDto.h"
#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class GameObject;
class Label;
class RectTransform;
}  // namespace engine

namespace Tamvire::Game::Views {

// The help button of the weekly cups: a tap opens the help popup of the
// regular cup, or of the captains' cup (IsCaptainsCups), and writes its two
// reward tables from the loaded reward lists. A table is the popup's holder
// "Table1" or "Table2"; its children are the cells, row after row. Cells for
// which no value exists are left empty.
class HelpButtonRegularka final : public engine::Component, public engine::IPointerClickHandler {
 public:
  using CaptainPartyCupDto = Network::Data::DataModels::Party::CaptainPartyCupDto;

  static constexpr std::string_view Format = "<sprite name=\"gold\">{0}";
  static constexpr std::string_view FormatCapExp = "<sprite name=\"capExp\">{0}";
  static constexpr std::string_view FormatDiamond = "<sprite name=\"diamond\">{0}";
  static constexpr std::string_view BandFormat = "{0}-{1}";
  static constexpr int RegularCells = 13;
  static constexpr int CaptainsCells = 7;
  // The captains' cup's two lists as the sign-in sends them, one after the other.
  static constexpr std::size_t CaptainsRewards = 60;
  static constexpr std::size_t CaptainsRewardsWeek = 90;

  bool IsCaptainsCups = false;

  void OnPointerClick(engine::PointerEventData* eventData) override;
  static void ShowRegularka();
  static void ShowCaptains();

  // The text cells of a table holder, in order.
  static std::vector<engine::Label*> Cells(engine::RectTransform* holder);
  // Regular table: the header row (cells 0 to 12) stays; each later row is
  // its number and the next 12 values.
  static void FillRegular(const std::vector<engine::Label*>& cells, const std::vector<int>* values);
  // Captains' table: header cells 1 to 6 are the rooms' level bands; each
  // later row is its number and the next 6 values in `format`.
  static void FillCaptains(const std::vector<engine::Label*>& cells, const std::vector<const CaptainPartyCupDto*>& rooms,
                           const std::vector<int>& values, std::string_view format);
};

}  // namespace Tamvire::Game::Views

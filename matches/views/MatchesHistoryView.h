#pragma once

#include <algorithm>

#include <vector>

#include "data/records/matches/MatchHistoryDto.h"
#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "matches/renderers/MatchBattleHistoryItemRenderer.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace Tamvire::Game::Views {

// The row is the history row of every list (matches/renderers).
using Renderers::MatchBattleHistoryItemRenderer;

// The matches page's history: it asks "Matches/GetHistory" each time it
// becomes visible and shows one row per match, newest first, undated last;
// a record without two clubs gets no row.
class MatchesHistoryView : public engine::Component {
 public:
  using MatchHistoryDto = Network::Data::ResultModels::Dtos::MatchHistoryDto;

  engine::RectTransform* _content = nullptr;
  engine::Template _rowTemplate;

  // By StartTime descending; entries without one last; equal keys keep their order.
  static std::vector<MatchHistoryDto> Ordered(std::vector<MatchHistoryDto> entries);
  // The same rule for any history record with an optional StartTime (the cup history's too).
  template <class Record>
  static std::vector<Record> OrderedByStart(std::vector<Record> entries) {
    std::stable_sort(entries.begin(), entries.end(), [](const Record& a, const Record& b) {
      if (a.StartTime && b.StartTime) return *b.StartTime < *a.StartTime;
      return a.StartTime.has_value() && !b.StartTime.has_value();
    });
    return entries;
  }
  static void BuildRow(engine::GameObject& root);
  std::vector<MatchBattleHistoryItemRenderer*> Rows() const;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void Clear();
};

}  // namespace Tamvire::Game::Views

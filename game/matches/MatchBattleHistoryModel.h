#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/json/ValueRecord.h"
#include "data/records/matches/BattleHistoryDataModel.h"
#include "game/matches/MatchBattleResultData.h"

namespace Tamvire::Game::Models {

// The older battles' history: totals and the results in the order received.
// Nothing in this client creates one.
class MatchBattleHistoryModel {
 public:
  std::int32_t Total() const { return _total; }
  std::int32_t Wins() const { return _wins; }
  std::int32_t Lost() const { return _lost; }
  const std::string& Type() const { return _type; }
  const std::vector<MatchBattleResultData>& Results() const { return _results; }

  // From the typed records: a won battle counts in Wins, any other (lost or
  // cancelled) in Lost, every one in Total; a record that cannot be read is left out.
  void Parse(const std::vector<BrelloqDraskel::Data::DataModels::BattleHistoryDataModel>& records) {
    _total = _wins = _lost = 0;
    _results.clear();
    for (const auto& record : records) {
      MatchBattleResultData result;
      if (!result.Parse(record)) continue;
      ++_total;
      ++(result.MyTeamWinner() ? _wins : _lost);
      _results.push_back(std::move(result));
    }
  }
  // From the older record: "total", "wins", "lost", "type" and the "history" entries.
  void Parse(const data::json::ValueRecord& data) {
    _total = data.GetInt("total").value_or(0);
    _wins = data.GetInt("wins").value_or(0);
    _lost = data.GetInt("lost").value_or(0);
    _type = data.GetString("type").value_or("");
    _results.clear();
    for (const auto& entry : data.GetList("history").value_or(std::vector<data::json::ValueRecord>{})) {
      MatchBattleResultData result;
      if (result.Parse(entry)) _results.push_back(std::move(result));
    }
  }

 private:
  std::int32_t _total = 0;
  std::int32_t _wins = 0;
  std::int32_t _lost = 0;
  std::string _type;
  std::vector<MatchBattleResultData> _results;
};

}  // namespace Tamvire::Game::Models

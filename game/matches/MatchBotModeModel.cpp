/*
 * Reads a bot round from a keyed record: its numbers, logo, leaderboard rows and rewards. A value
 * that cannot be read does not end the parse; reading goes on with the next one. The typed readers
 * differ only in the conversion they hand to one shared helper.
 */
#include "game/matches/MatchBotModeModel.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "engine/log/Log.h"

namespace Tamvire::Game::Models {

namespace {

using data::json::ValueRecord;

// Reads one required key into `field`; a missing or unreadable value keeps
// the field and says which key of which part it was.
template <typename T, typename Read>
void Required(const ValueRecord& data, std::string_view part, std::string_view key, T& field, Read read) {
  const auto value = read(data.Get(key));
  if (!value) {
    engine::Log::Warning("MatchBotModeModel: {} without a readable \"{}\"", part, key);
    return;
  }
  // The cast lets one helper serve fields narrower than the value read, such as a float filled
  // from a double.
  field = static_cast<T>(*value);
}

void RequiredInt(const ValueRecord& data, std::string_view part, std::string_view key, int& field) {
  Required(data, part, key, field, [](const ValueRecord& v) { return v.AsInt(); });
}

void RequiredFloat(const ValueRecord& data, std::string_view part, std::string_view key, float& field) {
  Required(data, part, key, field, [](const ValueRecord& v) { return v.AsDouble(); });
}

// A missing list is logged and returned as empty, so the loops over it run zero times.
std::vector<ValueRecord> Entries(const ValueRecord& data, std::string_view key) {
  std::optional<std::vector<ValueRecord>> list = data.GetList(key);
  if (!list) {
    engine::Log::Warning("MatchBotModeModel: no \"{}\" list", key);
    return {};
  }
  return std::move(*list);
}

}  // namespace

void MatchBotModeModel::LogoParams::Set(int id, float sat, float c) {
  Id = id;
  Saturation = sat;
  Color = c;
}

MatchBotModeModel::LeaderboardItem::LeaderboardItem(const ValueRecord& data) {
  constexpr std::string_view part = "a leaderboard row";
  Id = engine::Guid::Empty();
  Required(data, part, "name", Name, [](const ValueRecord& v) { return v.AsString(); });
  RequiredInt(data, part, "goals", Goals);
  RequiredInt(data, part, "goalsPassed", GoalsPassed);
  // Wins may be absent without a warning and then count as 0, unlike the counters around it.
  Wins = data.GetInt("wins").value_or(0);
  RequiredInt(data, part, "matches", Matches);
  RequiredInt(data, part, "n", Num);
  RequiredInt(data, part, "logoId", LogoId);
  RequiredFloat(data, part, "logoColor", LogoColor);
  RequiredFloat(data, part, "logoSaturation", LogoSaturation);
}

MatchBotModeModel::Reward::Reward(const ValueRecord& data) { RequiredInt(data, "a reward", "place", Place); }

void MatchBotModeModel::Parse(const ValueRecord& data) {
  constexpr std::string_view part = "the bot round";
  RequiredInt(data, part, "botNum", BotNum);
  RequiredInt(data, part, "hardness", Hardness);
  Required(data, part, "roundEnd", NextBattle, [](const ValueRecord& v) { return v.AsLong(); });

  const ValueRecord logo = data.Get("logo");
  if (logo.IsRecord()) {
    // These start from 0, so a logo key that cannot be read sets 0 instead of keeping the former
    // logo's value.
    int id = 0;
    float saturation = 0;
    float color = 0;
    RequiredInt(logo, "the logo", "logoId", id);
    RequiredFloat(logo, "the logo", "logoSaturation", saturation);
    RequiredFloat(logo, "the logo", "logoColor", color);
    // An existing object is refilled, not replaced, so other holders of the shared pointer see the
    // new logo.
    if (!Logo) Logo = std::make_shared<LogoParams>();
    Logo->Set(id, saturation, color);
  } else {
    engine::Log::Warning("MatchBotModeModel: the bot round without a \"logo\"");
  }

  // Built aside and then moved in: a repeated parse replaces the rows instead of adding to them,
  // and a missing list empties the board.
  std::vector<LeaderboardItem> rows;
  for (const ValueRecord& entry : Entries(data, "leaderboard")) rows.emplace_back(entry);
  Leaderboard = std::move(rows);
  std::vector<Reward> rewards;
  for (const ValueRecord& entry : Entries(data, "rewards")) rewards.emplace_back(entry);
  // Sorts by Reward's own comparison; rewards that compare equal keep the record's order.
  std::stable_sort(rewards.begin(), rewards.end());
  Rewards = std::move(rewards);
}

}  // namespace Tamvire::Game::Models

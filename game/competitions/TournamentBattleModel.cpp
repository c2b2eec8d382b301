/*
 * Fills a cup from three kinds of record and answers questions about the local player's place in
 * it. The sign-in type sets only a few rules, the typed server record overwrites the plain fields,
 * and the older keyed record changes mostly what it carries. Both full readers take Steps before
 * the results, because it decides how many rounds are read. The outcome and position queries then
 * search the participants and results those readers left behind.
 */
#include "game/competitions/TournamentBattleModel.h"

#include <optional>
#include <string_view>

#include "data/models/SignedInUser.h"
#include "engine/log/Log.h"
#include "game/team/TeamModel.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Models {
namespace {

using data::json::ValueRecord;
namespace Enums = BrelloqDraskel::Data::Enums;

// The server's cup states in the client's numbering; the two do not line up
// number for number (the server's Completed is its 2, the client's Started).
TournamentBattleStates FromServerState(Enums::TournamentStateEnum state) {
  // There is no default case, so a compiler that warns about unhandled enumerators can point out a
  // newly added server state. At run time a number outside the four leaves the switch, is logged
  // and counts as Selection.
  switch (state) {
    case Enums::TournamentStateEnum::Preparing: return TournamentBattleStates::Selection;
    case Enums::TournamentStateEnum::InProgress: return TournamentBattleStates::Started;
    case Enums::TournamentStateEnum::Completed: return TournamentBattleStates::Complete;
    case Enums::TournamentStateEnum::Finished: return TournamentBattleStates::Finished;
  }
  engine::Log::Warning("Tournament record with an unknown state {}", static_cast<int>(state));
  return TournamentBattleStates::Selection;
}

// The spelling must match exactly, including case. Any other text gives nullopt, on which Parse
// logs a warning and keeps the former State.
std::optional<TournamentBattleStates> StateByName(std::string_view name) {
  static constexpr std::pair<std::string_view, TournamentBattleStates> kNames[] = {
      {"Selection", TournamentBattleStates::Selection}, {"Idle", TournamentBattleStates::Idle},
      {"Started", TournamentBattleStates::Started},     {"Complete", TournamentBattleStates::Complete},
      {"Expired", TournamentBattleStates::Expired},     {"Finished", TournamentBattleStates::Finished}};
  for (const auto& [text, state] : kNames) {
    if (text == name) return state;
  }
  return std::nullopt;
}

// Leaves the target alone when there is no value, which is how a partial record keeps what an
// earlier one set.
void ReadInt(const ValueRecord& data, std::string_view key, int& target) {
  if (auto value = data.GetInt(key)) target = *value;
}

void ReadLong(const ValueRecord& data, std::string_view key, std::int64_t& target) {
  if (auto value = data.GetLong(key)) target = *value;
}

}  // namespace

// Applied twice, this undoes itself: a record's 1 becomes 2 and then 1 again. A number should
// therefore be mapped once, when the record is read, and not again on use.
int WalletCurrency(int recordCurrency) {
  switch (static_cast<Enums::CurrencyTypeEnum>(recordCurrency)) {
    case Enums::CurrencyTypeEnum::CurrencyCoins: return 2;
    case Enums::CurrencyTypeEnum::CurrencyGold: return 1;
    default: return recordCurrency;
  }
}

std::string LocalisedCupName(const std::string& name) {
  const auto& locale = ZRTools::Localization::LocaleManager::Instance();
  // HasKey is asked first so that a name which is no key is shown as it stands instead of being
  // looked up.
  return locale.HasKey(name) ? locale.GetText(name) : name;
}

void TournamentBattleModel::Parse(const BrelloqDraskel::Data::InfoModels::TournamentInfoModel& data) {
  // A cup type brings no participants, but gets an empty list rather than a null one; a list
  // already there is kept.
  if (!Players) Players = std::make_shared<std::vector<TournamentUserModel>>();
  MaxPlayers = data.MaxPlayerCount;
  FeePrice = data.FeePrice;
  CurrencyType = WalletCurrency(data.CurrencyType);
  Name = data.Name;
}

void TournamentBattleModel::Parse(const BrelloqDraskel::Data::DataModels::TournamentDataModel* data) {
  if (data == nullptr) {
    engine::Log::Info("Tournament record does not exist");
    return;
  }
  Id = data->Id.ToString();
  State = FromServerState(data->State);
  EnergyCost = data->EnergyCost;
  Steps = data->Steps;
  TotalSteps = data->TotalSteps;
  MaxPlayers = data->MaxPlayers;
  FeePrice = data->FeePrice;
  CurrencyType = WalletCurrency(static_cast<int>(data->CurrencyType));
  Name = data->Name;
  CurrencyAward = data->CurrencyAward;
  EndPlayTime = data->EndPlayTime;
  EndStepTime = data->EndStepTime;
  EndExpiryTime = data->EndExpiryTime;
  ExpiryTimeSeconds = data->ExpiryTimeSeconds;
  RoundTimeSeconds = data->RoundTimeSeconds;
  PeriodTimeReal = data->PeriodTimeReal;
  PeriodTimeVisual = data->PeriodTimeVisual;
  TypeCup = static_cast<int>(data->TypeCup);
  // A record without a creator clears the id, so an object reused for another cup does not keep
  // the former creator.
  CreatorId = data->CreatorId ? data->CreatorId->ToString() : std::string();
  // Steps, set above, limits the rounds read: with Steps 2 only rounds 0 and 1 are taken. When the
  // record has no results, the earlier ones stay.
  if (data->ResultsBattles) ResultsBattles = ReadRoundResults(*data->ResultsBattles, Steps);
  if (data->FullResultsBattles) {
    FullResultsBattles = std::make_shared<TournamentFullResultBattles>(*data->FullResultsBattles, Steps);
  }
  if (data->Players) {
    // A new vector replaces the old one instead of being cleared and refilled, so whoever still
    // holds the former shared list sees it unchanged.
    Players = std::make_shared<std::vector<TournamentUserModel>>();
    for (const auto& player : *data->Players) Players->emplace_back(player);
  }
}

void TournamentBattleModel::Parse(const ValueRecord& data) {
  if (auto id = data.GetString("_id")) Id = *id;
  if (auto state = data.GetString("state")) {
    if (auto known = StateByName(*state)) {
      State = *known;
    } else {
      engine::Log::Warning("Tournament record with an unknown state \"{}\"", *state);
    }
  }
  ReadInt(data, "energyCost", EnergyCost);
  ReadInt(data, "steps", Steps);
  ReadInt(data, "totalSteps", TotalSteps);
  ReadInt(data, "maxPlayers", MaxPlayers);
  ReadInt(data, "feePrice", FeePrice);
  ReadInt(data, "currencyType", CurrencyType);
  if (auto name = data.GetString("name")) Name = *name;
  ReadInt(data, "currencyAward", CurrencyAward);
  ReadLong(data, "endPlayTime", EndPlayTime);
  ReadLong(data, "endStepTime", EndStepTime);
  ReadLong(data, "endExpiryTime", EndExpiryTime);
  ReadInt(data, "expiryTimeSeconds", ExpiryTimeSeconds);
  ReadInt(data, "roundTimeSeconds", RoundTimeSeconds);
  if (auto creator = data.GetString("creator")) CreatorId = *creator;
  ReadInt(data, "periodTimeReal", PeriodTimeReal);
  ReadInt(data, "periodTimeVisual", PeriodTimeVisual);
  TypeCup = data.GetInt("typeCup").value_or(0);
  // Uses the Steps read above, or the count from before when this record has no "steps" key.
  if (const auto results = data.Get("resultsBattles"); results.IsRecord()) {
    ResultsBattles = ReadRoundResults(results, Steps);
  }
  if (const auto full = data.Get("fullResultsBattles"); full.IsRecord()) {
    FullResultsBattles = std::make_shared<TournamentFullResultBattles>(full, Steps);
  }
  if (auto players = data.GetList("players")) {
    Players = std::make_shared<std::vector<TournamentUserModel>>();
    for (const auto& player : *players) Players->emplace_back(player);
  }
}

std::string TournamentBattleModel::GetName() const { return LocalisedCupName(Name); }

// Returns the first entry that is the local player's. The pointer leads into the Players vector,
// so it holds only until that list grows or is replaced; the callers here use it at once and do
// not store it.
const TournamentUserModel* TournamentBattleModel::MyEntry() const {
  if (!Players) return nullptr;
  for (const auto& player : *Players) {
    if (player.IsMe()) return &player;
  }
  return nullptr;
}

// A cup of 16 is decided by the score of its final, other sizes by a position of 1 in the
// participant list. If the final ended 2:3, the player in NumberPlayer2 has won, since 3 > 2;
// equal goals are a win for neither side.
bool TournamentBattleModel::IsMyTeamWin() const {
  if (!Players) return false;
  if (MaxPlayers == 16) {
    // The final is the only match of the fourth knock-out round.
    constexpr std::size_t kFinalRound = 3;
    // The size must be tested before the index is used. Sixteen teams play 8, 4, 2 and then 1
    // match, so the final is at index 3 and exists only once four rounds have been read; with
    // three, the answer is no.
    if (ResultsBattles.size() <= kFinalRound || ResultsBattles[kFinalRound].empty()) return false;
    const auto& final = ResultsBattles[kFinalRound].front();
    if (SignedInUser::IsMyUserId(final.NumberPlayer1)) return final.GoalsPlayer1 > final.GoalsPlayer2;
    if (SignedInUser::IsMyUserId(final.NumberPlayer2)) return final.GoalsPlayer2 > final.GoalsPlayer1;
    return false;
  }
  const auto* mine = MyEntry();
  return mine != nullptr && mine->Position == 1;
}

bool TournamentBattleModel::IsMyPlayerInCup() const { return MyEntry() != nullptr; }

int TournamentBattleModel::GetMyPosition() const {
  const auto* mine = MyEntry();
  return mine != nullptr ? mine->Position : -1;
}

void TournamentBattleModel::AddSelfPlayer(const TeamModel& teamModel) {
  // Creates the list if there is none, since a cup that was never parsed has a null one. Each call
  // appends one entry, which may move the vector's elements and so end the life of pointers into
  // it.
  if (!Players) Players = std::make_shared<std::vector<TournamentUserModel>>();
  Players->emplace_back(teamModel);
}

}  // namespace Tamvire::Game::Models

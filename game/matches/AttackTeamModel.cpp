/*
 * Fills the in-memory model of another club from three sources: the typed club details, an older
 * keyed record and a rating row. A null source changes nothing in each of them. The details and
 * the keyed record mostly merge into what is already there, so values from an earlier parse remain
 * unless the new source carries them. The rating row instead puts new RawData and TeamInfo objects
 * in place and leaves statistics, rank and flags as they were.
 */
#include "game/matches/AttackTeamModel.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/log/Log.h"

namespace Tamvire::Game::Models {

// Rank is the index into the key table, so the order of the keys is the mapping: 3 gives
// game.main.rank.master, while -1 and 6 lie outside 0 to 5 and give the first key.
std::string AttackTeamModel::AttackTeamPopupPlayerModel::GetLocaleRank() const {
  static constexpr std::array<std::string_view, 6> kKeys = {
      "game.main.rank.beginner", "game.main.rank.amateur", "game.main.rank.professional",
      "game.main.rank.master",   "game.main.rank.topstar", "game.main.rank.legend"};
  return std::string(Rank >= 0 && Rank < static_cast<int>(kKeys.size()) ? kKeys[static_cast<std::size_t>(Rank)]
                                                                         : kKeys[0]);
}

bool AttackTeamModel::IsCanChallenged() const {
  engine::Log::Warning("TODO [IsCanChallenged] returns always true");
  return true;
}

void AttackTeamModel::Parse(const std::shared_ptr<TeamDetailsDataModel>& data) {
  if (!data) return;
  // The model shares the caller's record and does not copy it, so a change made through either
  // pointer shows in both.
  RawData = data;
  isOnline = data->IsOnline;
  IsUnlockChatAvailable = data->IsUnlockChatAvailable;
  IsBanned = data->IsBanned;
  // Rank is taken only together with Team; details without a team keep the earlier TeamInfo and
  // Rank. TeamInfo is a new object each time, so whoever holds the old pointer keeps the old
  // club's data.
  if (data->Team) {
    TeamInfo = std::make_shared<TeamInfoModel>(data->UserId);
    TeamInfo->Parse(*data->Team);
    Rank = data->Rank;
  }
  // Details without Stat or without AllTime leave the earlier totals standing. EffectiveBonus sits
  // beside AllTime, so it is applied even when the totals are missing.
  if (data->Stat) {
    if (const auto& all = data->Stat->AllTime) {
      // Wins arrive split into four kinds and are added up: 10 hard, 5 equal, 3 weak and 2
      // bullites wins give 20. Losses arrive as one number.
      MatchWins = all->MatchHardWins + all->MatchEqualWins + all->MatchWeakWins + all->MatchBullitesWins;
      MatchLost = all->MatchesLoss;
      CupsWins = all->CupsWins;
      CupsLost = all->CupsLoss;
      TotalGoals = all->Goals;
      TotalPassedGoals = all->MissedGoals;
      CompetitionsWins = all->CompetitionWins;
      CompetitionsLost = all->CompetitionMedalist;
      TourneyWins = all->TournamentWins;
      TourneyPrizes = all->TournamentMedalist;
      TotalTrainings = all->Trainings;
      PlayoffWins = all->PlayoffAllWin;
      PlayoffParticipates = all->PlayoffAllParticipate;
    }
    if (data->Stat->EffectiveBonus) Effective = static_cast<float>(*data->Stat->EffectiveBonus);
  }
  // A missing like count becomes 0 here, while the keyed parse below keeps the earlier count.
  TotalLikes = data->TotalLikes.value_or(0);
  TakticId = data->TacticId;
}

// Each getter gives an optional, so a key that is absent leaves its field alone. The stat group
// further down is the exception.
void AttackTeamModel::Parse(const data::json::ValueRecord* data) {
  if (!data || data->IsNull()) return;
  if (auto v = data->GetBool("isCanChallenged")) isCanChallenged_ = *v;
  if (auto v = data->GetBool("isOnline")) isOnline = *v;
  if (auto v = data->GetBool("isUnlockChatAvailable")) IsUnlockChatAvailable = *v;
  if (auto v = data->GetBool("isBanned")) IsBanned = *v;
  if (auto v = data->GetLong("unlockChatAt")) ChatUnlockAt = *v;
  // "info" and "stat" are flags, not nested records: they announce that the keys of their group
  // lie in this same record. A missing flag counts as false and the group is skipped even if its
  // keys are present.
  if (data->GetBool("info").value_or(false)) {
    if (data->ContainsKey("TEAM")) {
      // A userId that is absent or does not parse gives a default Guid, so TeamInfo is set either
      // way.
      TeamInfo = std::make_shared<TeamInfoModel>(
          engine::Guid::TryParse(data->GetString("userId").value_or("")).value_or(engine::Guid()));
    }
    if (auto v = data->GetInt("RANK")) Rank = *v;
    if (auto v = data->GetInt("WINS")) Wins = *v;
    if (auto v = data->GetInt("PRIZES")) Prizes = *v;
    if (auto v = data->GetDouble("EFFECTIVE")) Effective = static_cast<float>(*v);
  }
  if (data->GetBool("stat").value_or(false)) {
    // Every key must be there; a missing one leaves its field at 0 with a warning.
    const std::pair<std::string_view, int*> stats[] = {
        {"matchesWins", &MatchWins},         {"matchesLost", &MatchLost},
        {"cupsWins", &CupsWins},             {"cupsLost", &CupsLost},
        {"totalGoals", &TotalGoals},         {"totalPassedGoals", &TotalPassedGoals},
        {"competitionsWins", &CompetitionsWins}, {"competitionsLost", &CompetitionsLost},
        {"leagueInternalCupLoose", &LeagueInternalCupLoose}, {"leagueInternalCupWin", &LeagueInternalCupWin},
        {"effectiveBonus", &EffectiveBonus}, {"totalQuests", &Quests},
        {"tourneyWins", &TourneyWins},       {"tourneyPrizes", &TourneyPrizes},
        {"totalTrainings", &TotalTrainings}, {"totalPlayoffWins", &PlayoffWins},
        {"totalPlayoffParticipates", &PlayoffParticipates}};
    // Each row ties a key to the member it fills, so another integer statistic needs just one more
    // row. The names differ in places: totalQuests fills Quests.
    for (const auto& [key, field] : stats) {
      if (auto v = data->GetInt(key)) {
        *field = *v;
      } else {
        *field = 0;
        engine::Log::Warning("AttackTeamModel: the statistics lack \"{}\"; it stays 0", key);
      }
    }
  }
  // The flag comes as a number and only 1 means liked; 0 or 2 clears it.
  if (auto v = data->GetInt("alreadyLiked")) AlreadyLiked = *v == 1;
  if (auto v = data->GetInt("totalLikes")) TotalLikes = *v;
  if (auto v = data->GetInt("activBonus")) ActivBonus = *v;
  if (auto v = data->GetBool("isModer")) IsModerRating = *v;
  if (auto v = data->GetInt("takticId")) TakticId = *v;
  if (data->ContainsKey("tacticksList")) {
    TacticModels.clear();
    engine::Log::Error("todo: fix this");
    std::stable_sort(TacticModels.begin(), TacticModels.end(),
                     [](const TacticVariantInfoModel& a, const TacticVariantInfoModel& b) { return a.Id < b.Id; });
  }
}

void AttackTeamModel::Parse(const TeamRatingResultModel* data) {
  if (!data) return;
  // A fresh record replaces the earlier details, and only its UserId is filled from the row; its
  // other fields keep their defaults.
  RawData = std::make_shared<TeamDetailsDataModel>();
  RawData->UserId = data->UserId;
  TeamInfo = std::make_shared<TeamInfoModel>(data->UserId);
  TeamInfo->Logo(data->LogoId);
  TeamInfo->LogoColor(data->LogoColor);
  TeamInfo->LogoSaturation(data->LogoSaturation);
  TeamInfo->Name(data->TeamName);
}

}  // namespace Tamvire::Game::Models

/*
 * Turns the server's regular quest record into the model shown on screen, with an end time in unix
 * seconds and a shared block of targets and reward. The end comes from the record when it has one
 * and is otherwise worked out from the caller's clock.
 */
#include "game/progression/QuestModel.h"

#include "engine/types/TimeSpan.h"
#include "toolkit/timer/GameTimer.h"

namespace Tamvire::Game::Models {

std::int64_t QuestModel::NextUtcMidnight(engine::DateTime now) {
  // Only a local time is shifted; one of any other kind is already read as universal time.
  const engine::DateTime utc = now.Kind() == engine::DateTimeKind::Local ? now.ToUniversalTime() : now;
  // Date() drops the time of day, so one added day lands on the following midnight: 2026-01-02
  // 10:00 gives 2026-01-03 00:00, and so does 2026-01-02 00:00 exactly.
  const engine::DateTime midnight(utc.Date().Ticks() + engine::TimeSpan::TicksPerDay, engine::DateTimeKind::Utc);
  return GameTimer::ToUnixTimeStamp(midnight);
}

QuestModel QuestModel::From(const Record& record, engine::DateTime now) {
  QuestModel model;
  // A time without a zone is universal time.
  model.Time = record.ResetTime ? GameTimer::ToUnixTimeStamp(*record.ResetTime) : NextUtcMidnight(now);
  auto data = std::make_shared<CampaignStepInfoModel>();
  data->MatchPlays = record.MatchPlays;
  data->MatchWins = record.MatchWins;
  data->RatingMatchPlays = record.RatingMatchPlays;
  data->RatingMatchWins = record.RatingMatchWins;
  data->TournamentPlays = record.TournamentPlays;
  data->TournamentWins = record.TournamentWins;
  data->Goals = record.Goals;
  data->Activities = record.Activities;
  // A quest without a reward leaves these three fields at the defaults of the step model.
  if (record.Reward) {
    data->RewardGold = record.Reward->Gold;
    data->RewardMoney = record.Reward->Money;
    data->RewardCaptainExp = record.Reward->CaptainExp;
  }
  model.QuestObjData = std::move(data);
  return model;
}

}  // namespace Tamvire::Game::Models

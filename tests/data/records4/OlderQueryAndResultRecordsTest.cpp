/*
 * Takes the query and result records of the older layer one by one, writes a freshly constructed
 * one to JSON, reads it back and compares the second text with the first. The work is done by a
 * shared template helper, so this code consists mainly of the list of types. It uses the same
 * suite name as the tests of the data and info records, so one filter on that name selects both
 * where they are linked together.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "data/json/Json.h"
#include "data/records/older/ChatRecords.h"
#include "data/records/older/EquipmentRecords.h"
#include "data/records/older/OlderQueryModels.h"
#include "data/records/older/OlderResultModels.h"
#include "data/records/older/PackCardRecords.h"
#include "data/records/older/RandomEventsUsersInfoModel.h"
#include "data/records/older/RewardEntryRecords.h"
#include "data/records/older/ShopContractInfoModel.h"
#include "data/records/older/TaskRecords.h"
#include "data/records/older/TourneyRecords.h"
#include "data/records/older/UnexchangedRecords.h"
#include "data/records/older/UserRecords.h"
#include "data/records/older/UserRewardInfoModel.h"
#include "data/records/older/WSDataModel.h"
#include "tests/data/records4/OlderRecordsReadBack.h"

namespace {

// Every query and result model of the older layer reads back what it writes
// (the data and info models: OlderRecordsTest.cpp).
TEST(OlderRecordsTest, EveryQueryAndResultRecordReadsBackItsConstruction) {
  namespace QM = BrelloqDraskel::Data::QueryModels;
  namespace RM = BrelloqDraskel::Data::ResultModels;
  namespace NI = Assets::Scripts::Network::Data::InfoModels;
  namespace NR = Assets::Scripts::Network::Data::ResultModels;
  // A record is covered only if it is named here, so a new one has to be added by hand, and it
  // must be default-constructible. The helper checks each type in its own lambda call, so a failed
  // read ends the check of that type alone and the remaining types still run. The values are those
  // of construction; decoding of other values is tested separately, as for CastlingResultModel and
  // TournamentSettings.
  older_records_test::ExpectEachReadsBackItsConstruction<
      QM::CalculateBattleQueryModel, QM::CalculateVisualGoalsQueryModel, QM::ChatMessageQueryModel,
      QM::CreateLeagueQueryModel, QM::EmployeeUpgradeQueryModel, QM::ExchangeCurrencyQueryModel,
      QM::PrivateMessageQueryModel, QM::ReplacementTeamPlayerQueryModel, QM::SellCardQueryModel,
      QM::SetMainCouchSkillBonusQueryModel, QM::SetMainCouchSkillsQueryModel, QM::TakeRewardQueryModel,
      QM::UpdateCardQueryModel, QM::VoteForPlayerQueryModel, RM::AreaChancesResultModel,
      RM::BattleResultModel, RM::BuyVirtualGoodResult, RM::LeaderboardResultModel,
      RM::LooserPenaltyResultModel, RM::ModeratorCandidateResultModel, RM::OfferLookupResultModel,
      RM::StatisticResultModel, RM::ThrowsResultModel, RM::TrainingsBonusResult,
      RM::UserDailyTasksResultModel, NI::AreaPositionResultModel, NI::AssistanceResultModel, NR::TeamToAttack,
      NR::TeamsToAttackResultModel, Network::Data::DataModels::CitySlotsRequest,
      Network::Data::DataModels::PlayerInfo, Network::Data::ResultModels::CastlingResultModel,
      JQW::Application::Managers::DTOs::Tournaments::TournamentPair,
      JQW::Application::Managers::DTOs::Tournaments::TournamentSettings>();
}

}  // namespace

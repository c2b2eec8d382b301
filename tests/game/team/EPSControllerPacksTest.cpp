/*
 * Exercises EPSController's packs, tour list and instruction records, mostly against a scripted
 * peer that answers its requests. A fixture test calls Fresh() to get a known club, starts an
 * operation and steps the client until a callback or a request count shows that the peer was
 * reached. It then compares the controller's lists, the team flag and the tutorial step counts
 * with their starting values. What a pack grants is appended, so the same base sizes recur: 3 in
 * the collection, 24 in the lines, 14 cards. The plain TEST cases build their own controller or
 * record and call its methods directly.
 */
#include "data/json/ValueRecord.h"
#include "engine/types/DateTime.h"
#include "tests/game/team/EPSServerFixture.h"

namespace team_test {
namespace {

using Pack = std::shared_ptr<EPSController::PackDto>;
using Instruction = EPSController::InstructionFromPack;
using BrelloqDraskel::Data::Enums::EffectTypeEnum;
using BrelloqDraskel::Data::Enums::EquipmentTypeEnum;

// Expected times are offsets from the peer's clock, so kServerNow + 3600 is one hour after the
// peer's now, whatever the machine's clock says.
constexpr std::int64_t kServerNow = peer::PeerClock::kDefaultNow;

TEST_F(EPSServerTest, TheFreePackStateIsAskedOnceAndEveryDailyOpeningAsksAgain) {
  Fresh();
  int updates = 0;
  Bus::Instance().Add<>(EPSController::UpdatePayCardsPopupEvent, [&updates] { ++updates; });
  int answered = 0;
  eps.GetFreePackInfo([&answered] { ++answered; }, false);
  ASSERT_TRUE(client.StepUntil([&answered] { return answered == 1; }));
  EXPECT_EQ(announced, 0) << "always in the background";
  EXPECT_FALSE(eps.IsAvailableFreePack);
  EXPECT_EQ(eps.TimeNextPack, kServerNow + 3600);
  EXPECT_EQ(updates, 1);
  // No stepping follows this call, so the callback must have run inside it. The request count
  // staying at 1 shows that the stored state was used.
  eps.GetFreePackInfo([&answered] { ++answered; });
  EXPECT_EQ(answered, 2) << "loaded: answered at once";
  EXPECT_EQ(client.Peer().Requests("Packs/GetDailyPackInfo").size(), 1u);

  // Each opening clears the loaded mark and asks again without a callback.
  std::vector<Pack> packs;
  // Step counts are compared as differences, because the counter may already hold earlier steps.
  const int steps = Steps(2);
  for (int i = 0; i < 2; ++i) {
    eps.OpenFreePackCards([&packs](const Pack& pack) { packs.push_back(pack); });
    // The first load made one request, so the first opening is waited for at 2 and the second at
    // 3.
    ASSERT_TRUE(client.StepUntil([&] { return client.Peer().Requests("Packs/GetDailyPackInfo").size() == 2u + i; }));
    // The wait above ends when the request is seen, not when its reply has been applied. Settling
    // here lets the reply arrive before the next opening or the checks.
    Settle();
  }
  ASSERT_EQ(packs.size(), 2u);
  EXPECT_TRUE(eps.IsLoadFreeInfo());
  EXPECT_EQ(answered, 2);
  EXPECT_EQ(Steps(2) - steps, 2);
  EXPECT_EQ(client.Peer().Requests("Packs/OpenDailyPack").front().shape, BodyShape::Absent);
  ASSERT_EQ(eps.CollectionList->size(), 5u) << "each daily player joins the collection";
  EXPECT_EQ(eps.CollectionList->back()->Data(), packs.back()->Players->front()) << "the granted record itself";
  EXPECT_EQ(eps.PlayersList->size(), 24u);
  // Two daily packs brought one card each: 14 + 2 = 16. The lines stay at 24 because granted
  // players go to the collection.
  EXPECT_EQ(eps.AllAvailableCards->size(), 16u);
  EXPECT_EQ(eps.AllAvailableContracts->size(), 14u);
  EXPECT_TRUE(team.NeedUpdateTeamInfo());

  // A failed state request keeps the stored state and calls nobody back.
  client.Peer().Route("Packs/GetDailyPackInfo", ScriptedAnswer::Json(500, "{}"));
  // A null callback is accepted. The pack itself still opens, and the opening sends the fourth
  // state request, which now gets the 500.
  eps.OpenFreePackCards(nullptr);
  ASSERT_TRUE(client.StepUntil([&] { return client.Peer().Requests("Packs/GetDailyPackInfo").size() == 4u; }));
  Settle();
  // The failed request left the loaded mark cleared, so this call cannot answer from the stored
  // state and sends a fifth request, which fails as well.
  eps.GetFreePackInfo([&answered] { ++answered; });
  ASSERT_TRUE(client.StepUntil([&] { return client.Peer().Requests("Packs/GetDailyPackInfo").size() == 5u; }));
  Settle();
  EXPECT_EQ(answered, 2);
  EXPECT_EQ(eps.TimeNextPack, kServerNow + 3600);
  EXPECT_FALSE(eps.IsLoadFreeInfo());
}

// With the zone fixed at +3 hours, 12:00 local is 09:00 UTC, and TimeNextPack must hold the
// seconds of the latter.
TEST(EPSFreePackTest, ALocalTimeIsTurnedIntoUtcBeforeTheSecondsAreTaken) {
  engine::TestDriver driver;
  engine::DateTime::SetFixedZone(engine::TimeSpan::FromHours(3));
  EPSController eps;
  int updates = 0;
  Bus::Instance().Add<>(EPSController::UpdatePayCardsPopupEvent, [&updates] { ++updates; });
  auto data = std::make_shared<EPSController::FreePackDataModel>();
  data->IsAvailable = true;
  // The Local kind is what triggers the conversion. The same record is reused below with the Utc
  // kind.
  data->AvailableTimer = engine::DateTime(2026, 12, 30, 12, 0, 0, 0, engine::DateTimeKind::Local);
  eps.SetFreePackInfo(data);
  const std::int64_t utcNine = engine::DateTime(2026, 12, 30, 9, 0, 0, 0, engine::DateTimeKind::Utc).ToUnixTimeSeconds();
  EXPECT_EQ(eps.TimeNextPack, utcNine);
  EXPECT_TRUE(eps.IsAvailableFreePack);
  EXPECT_EQ(eps.AvailableVideoShow, 0);
  EXPECT_EQ(updates, 1);
  EXPECT_FALSE(eps.IsLoadFreeInfo()) << "the sign-in's state is not marked loaded";

  // A time that is already UTC must not be shifted again. A second conversion would give 06:00 and
  // miss utcNine.
  data->AvailableTimer = engine::DateTime(2026, 12, 30, 9, 0, 0, 0, engine::DateTimeKind::Utc);
  data->IsAvailable = false;
  eps.SetFreePackInfo(data);
  EXPECT_EQ(eps.TimeNextPack, utcNine);
  EXPECT_FALSE(eps.IsAvailableFreePack);

  eps.SetFreePackInfo(nullptr);
  EXPECT_EQ(eps.TimeNextPack, utcNine) << "no record: the state is kept";
  // Two records were applied and each raised the event once. The null call raised none.
  EXPECT_EQ(updates, 2);
  // The zone and the bus are shared by the whole process and no fixture resets them here. The
  // subscriber also holds a reference to the local updates counter, so it must be gone before the
  // test returns.
  engine::DateTime::SetZone(nullptr);
  Bus::Instance().Clear();
}

TEST_F(EPSServerTest, PaidPacksMergeCallBackAndCountThePaidStep) {
  struct Row {
    const char* path;
    std::function<void(EPSController::PackCallback)> open;
    // How many entries each pack adds to the fixture's lists. The trainers count is used for
    // presidents too: a red pack with 1 is expected to give 3 + 1 = 4 in both staff lists.
    std::size_t players, equipment, trainers;
  };
  const Row rows[] = {
      {"Packs/BuyRegularPack", [&](auto done) { eps.OpenBluePack(done, false); }, 1, 1, 0},
      {"Packs/BuyRegularPackX10", [&](auto done) { eps.OpenBluePack(done, true); }, 5, 2, 0},
      {"Packs/BuySeasonPack", [&](auto done) { eps.OpenRedPack(done, false); }, 1, 0, 1},
      {"Packs/BuySeasonPackX10", [&](auto done) { eps.OpenRedPack(done, true); }, 3, 0, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.path);
    Fresh();
    // Both fields are filled first so that finding them null afterwards proves the purchase
    // cleared them.
    eps.LastPlayerInPack = Squad(3);
    eps.LastInstructionFromPack = std::make_shared<Instruction>();
    const int steps = Steps(3);
    // A null pack doubles as the "not answered yet" state, so the wait ends only when the callback
    // delivers a real pack.
    Pack received;
    row.open([&received](const Pack& pack) { received = pack; });
    ASSERT_TRUE(client.StepUntil([&received] { return received != nullptr; }));
    EXPECT_EQ(announced, 1) << "screen-blocking";
    EXPECT_EQ(client.Peer().Requests(row.path).front().shape, BodyShape::Absent);
    EXPECT_EQ(eps.CollectionList->size(), 3 + row.players);
    EXPECT_EQ(eps.AllAvailableEquipments->size(), 12 + row.equipment);
    EXPECT_EQ(eps.TrainersList->size(), 3 + row.trainers);
    EXPECT_EQ(eps.PresidentsList->size(), 3 + row.trainers);
    EXPECT_EQ(eps.PlayersList->size(), 24u);
    EXPECT_EQ(eps.LastPlayerInPack, nullptr);
    EXPECT_EQ(eps.LastInstructionFromPack, nullptr);
    EXPECT_TRUE(team.NeedUpdateTeamInfo());
    // A x10 purchase is one request and counts as one step, the same as a single pack.
    EXPECT_EQ(Steps(3) - steps, 1);
    EXPECT_TRUE(client.Peer().Requests("Packs/GetDailyPackInfo").empty()) << "only the daily pack re-asks";
  }
}

// A refused opening must leave the club as it was. The code in the refusal decides only whether
// the shop page opens.
TEST_F(EPSServerTest, APackRefusedForMoneyOpensTheShopAndNothingElse) {
  struct Row {
    const char* name;
    std::function<void(EPSController::PackCallback)> open;
    const char* path;
    // Each entry pairs a key with its list of codes, in the order the peer sends them.
    std::vector<std::pair<std::string, std::vector<std::string>>> codes;
    bool toShop;
  };
  // The match is on the exact text: not_enouth_money leads to the shop, while not_enough_money in
  // the last row stays on Home. In the third row the first code of entry "a" is enough, and
  // neither "x" nor entry "b" changes the outcome.
  const Row rows[] = {
      {"daily", [&](auto done) { eps.OpenFreePackCards(done); }, "Packs/OpenDailyPack",
       {{"", {"not_enouth_money"}}}, true},
      {"blue x10", [&](auto done) { eps.OpenBluePack(done, true); }, "Packs/BuyRegularPackX10",
       {{"", {"not_enouth_money"}}}, true},
      {"red: first code of the first entry", [&](auto done) { eps.OpenRedPack(done, false); },
       "Packs/BuySeasonPack", {{"a", {"not_enouth_money", "x"}}, {"b", {"y"}}}, true},
      {"red: another code", [&](auto done) { eps.OpenRedPack(done, true); }, "Packs/BuySeasonPackX10",
       {{"", {"not_enough_money"}}}, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Fresh();
    // Starting from Home in each row keeps the Shop page reached by one row from passing as the
    // result of the next.
    navigator->GotoPage(NavigationPageTypes::Home);
    client.Peer().Route(row.path, ScriptedAnswer::BadRequest(row.codes));
    // Held by pointer, so the later comparison shows that the very same list is still in place,
    // not just an equal one.
    auto kept = std::make_shared<std::vector<std::shared_ptr<EPSController::CardDataClientModel>>>();
    eps.NewCards = kept;
    eps.LastPlayerInPack = Squad(3);
    bool called = false;
    const auto alerts = AlertsOf([&] { row.open([&called](const Pack&) { called = true; }); });
    EXPECT_TRUE(alerts.empty());
    EXPECT_FALSE(called);
    EXPECT_EQ(navigator->SelectedPage(), row.toShop ? NavigationPageTypes::Shop : NavigationPageTypes::Home);
    EXPECT_EQ(eps.NewCards, kept);
    EXPECT_EQ(eps.LastPlayerInPack, nullptr) << "cleared before sending";
    EXPECT_EQ(eps.CollectionList->size(), 3u);
    EXPECT_FALSE(team.NeedUpdateTeamInfo());
    // This covers the daily row as well: a refused opening does not ask for the free pack state
    // again.
    EXPECT_TRUE(client.Peer().Requests("Packs/GetDailyPackInfo").empty());
  }
}

TEST_F(EPSServerTest, TheSinkAppendsWhatThePackHoldsAndNothingElse) {
  Fresh();
  // These are copies of the pointers, not of the lists, so the checks below can tell an untouched
  // list from one replaced by an equal one.
  const auto cards = eps.AllAvailableCards;
  const auto trainers = eps.TrainersList;
  // Starts as a non-null list so that the null found at the end must come from the sink, even
  // though the pack brings no cards.
  eps.NewCards = std::make_shared<std::vector<std::shared_ptr<EPSController::CardDataClientModel>>>();
  int events = 0;
  Bus::Instance().Add<>("UpdateCollectionListsVisual", [&events] { ++events; });

  EPSController::PackDto pack;
  // Cards and Trainers are present but empty, while the pack's other lists stay as constructed.
  // The sink has to cope with both.
  pack.Cards = std::make_shared<std::vector<std::shared_ptr<EPSController::CardDto>>>();
  pack.Trainers = std::make_shared<std::vector<std::shared_ptr<EPSController::TrainerDto>>>();
  pack.Players = std::make_shared<std::vector<std::shared_ptr<EPSController::PlayerDto>>>();
  auto held = std::make_shared<EPSController::PlayerDto>();
  // Player 25 already sits in the collection, and slot 7 is a place in the lines. Neither may
  // change where the sink puts the record.
  held->Id = Player(25);
  held->Slot = 7;
  pack.Players->push_back(held);
  eps.ParseBuyPackResult(pack);

  EXPECT_EQ(eps.AllAvailableCards, cards) << "an empty list replaces nothing";
  EXPECT_EQ(eps.AllAvailableCards->size(), 14u);
  EXPECT_EQ(eps.TrainersList, trainers);
  EXPECT_EQ(eps.TrainersList->size(), 3u);
  ASSERT_EQ(eps.CollectionList->size(), 4u);
  EXPECT_EQ(eps.CollectionList->back()->Id(), Player(25));
  EXPECT_NE(eps.CollectionList->back(), Reserve(25)) << "a second model for a player already held";
  EXPECT_EQ(eps.PlayersList->size(), 24u) << "never to the lines, whatever its slot";
  EXPECT_EQ(eps.NewCards, nullptr);
  EXPECT_TRUE(team.NeedUpdateTeamInfo());
  // The sink changes the lists without raising the visual update event itself.
  EXPECT_EQ(events, 0);

  // Before the first club record the sink starts the lists it needs.
  EPSController unloaded;
  unloaded.ParseBuyPackResult(pack);
  ASSERT_NE(unloaded.CollectionList, nullptr);
  EXPECT_EQ(unloaded.CollectionList->size(), 1u);
  EXPECT_EQ(unloaded.TrainersList, nullptr) << "an empty grant starts nothing";
}

TEST_F(EPSServerTest, ToursComeByNumberAndAreAskedOnceUntilReset) {
  Fresh();
  std::vector<std::vector<int>> answers;
  // Records the tour numbers in the order received, so each answer checks order as well as
  // content. It dereferences the list, so it must not be called with null.
  const auto collect = [&answers](const EPSController::Shared<EPSController::TourDto>& tours) {
    std::vector<int> numbers;
    for (const auto& tour : *tours) numbers.push_back(tour->TourNumber);
    answers.push_back(numbers);
  };
  eps.LoadToursList(collect, false);
  ASSERT_TRUE(client.StepUntil([&answers] { return answers.size() == 1; }));
  EXPECT_EQ(answers[0], (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(eps.Tours->front()->Name, "Opening Skate");
  EXPECT_EQ(announced, 1) << "screen-blocking";
  eps.LoadToursList(collect, false);
  EXPECT_EQ(answers.size(), 2u) << "the list held, at once";
  EXPECT_EQ(client.Peer().Requests("Club/GetToursList").size(), 1u);

  // Passing true asks the peer again even though a list is already held.
  eps.LoadToursList(collect, true);
  ASSERT_TRUE(client.StepUntil([&answers] { return answers.size() == 3; }));
  eps.Reset();
  eps.LoadToursList(collect, false);
  ASSERT_TRUE(client.StepUntil([&answers] { return answers.size() == 4; }));
  // Three requests for four answers: the first load, the forced one and the one after Reset(). The
  // second answer came from the held list.
  EXPECT_EQ(client.Peer().Requests("Club/GetToursList").size(), 3u);

  client.Peer().Route("Club/GetToursList", ScriptedAnswer::Json(500, "{}"));
  const auto held = eps.Tours;
  eps.LoadToursList(collect, true);
  // No callback comes after a failure, so the wait has to be on the fourth request, followed by
  // time for its reply.
  ASSERT_TRUE(client.StepUntil([&] { return client.Peer().Requests("Club/GetToursList").size() == 4u; }));
  Settle();
  EXPECT_EQ(answers.size(), 4u) << "a failed load calls nothing back";
  EXPECT_EQ(eps.Tours, held);
}

TEST(EPSInstructionTest, ReadsTheOlderRecordAndKeepsWhatItCannotHold) {
  engine::TestDriver driver;
  // The expected values cover the whole record, so each row also shows which fields a missing key
  // leaves alone.
  struct Row {
    const char* json;
    EquipmentTypeEnum id;
    int set, rank;
    EffectTypeEnum skill;
  };
  // Each row starts from Gloves, set 1, rank 2, Steal.
  const Row rows[] = {
      {R"({"id": 5, "set": 3, "rank": 4, "skill": "speed"})", EquipmentTypeEnum::HockeyStick, 3, 4,
       EffectTypeEnum::Speed},
      {R"({"id": 7, "skill": "puckcontrol"})", EquipmentTypeEnum::Gloves, 1, 2, EffectTypeEnum::PuckControl},
      {R"({"id": -1, "skill": "Reliability"})", EquipmentTypeEnum::Gloves, 1, 2, EffectTypeEnum::Reliability},
      {R"({"id": 0, "set": 0, "rank": 0})", EquipmentTypeEnum::Pullover, 0, 0, EffectTypeEnum::Steal},
      {R"({"skill": "blocking"})", EquipmentTypeEnum::Gloves, 1, 2, EffectTypeEnum::Steal},
      {R"({"skill": "puckControl"})", EquipmentTypeEnum::Gloves, 1, 2, EffectTypeEnum::PuckControl},
  };
  // Ids 7 and -1 are not taken and leave Gloves, whereas 0 is a real value and gives Pullover, set
  // 0 and rank 0. Skill names are accepted as "speed", "puckcontrol", "puckControl" and
  // "Reliability", so letter case does not decide. An unknown name keeps Steal.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.json);
    Instruction instruction{EquipmentTypeEnum::Gloves, 1, 2, EffectTypeEnum::Steal};
    instruction.Parse(*data::json::ValueRecord::Parse(row.json));
    EXPECT_EQ(instruction.Id, row.id);
    EXPECT_EQ(instruction.SetNum, row.set);
    EXPECT_EQ(instruction.Rank, row.rank);
    EXPECT_EQ(instruction.Skill, row.skill);
  }
  // Comes from the "blocking" row: the old skill is kept, but the unknown name is reported in the
  // log.
  EXPECT_TRUE(driver.LogContains("the skill \"blocking\" names no effect"));
}

}  // namespace
}  // namespace team_test

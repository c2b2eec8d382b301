/*
 * Drives the career controller against a scripted peer and checks what it sends, what it keeps in
 * its model and which callbacks and bus events follow. Loads, token purchases and matches all
 * write to one shared record, so the tests follow values from one answer into the next instead of
 * starting afresh. The bus handlers and the completion callbacks append to a single list, which
 * lets a test compare their order. In each test the refused request comes after a successful one,
 * so that there are held values to be seen unchanged.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/game/city/CityServerFixture.h"
#include "tests/toolkit/LogCapture.h"

namespace city_test {
namespace {

using CareerDto = CareerController::CareerDto;

class CareerControllerServerTest : public CityServerTest {
 protected:
  // The base set-up runs first, then both handlers go on the bus. The popup's building type is
  // logged as a number, so the hall of fame appears as "show popup 6".
  void SetUp() override {
    CityServerTest::SetUp();
    Bus::Instance().Add<>(CareerController::BuildingUpdateViewEvent, [this] { events.push_back("update view"); });
    Bus::Instance().Add<BuildingType>(CareerController::CityShowPopupEvent, [this](const BuildingType& type) {
      events.push_back("show popup " + std::to_string(static_cast<int>(type)));
    });
  }
  // Loads the career record and waits for the answer.
  void Load() {
    Run([this] { career->GetUserInfo([this] { events.push_back("called"); }); });
  }
};

TEST_F(CareerControllerServerTest, TheCaptainTableIsAskedForUntilANonEmptyOneArrives) {
  Fresh();
  EXPECT_FALSE(career->NeedUpdate);
  EXPECT_EQ(career->Model, nullptr);
  client.Peer().Script("Career/GetUserData",
                       {ScriptedAnswer::Json(200, R"({"Meta": [], "LastBotPassed": 1, "Currency": 5})"),
                        ScriptedAnswer::Json(200, R"({"LastBotPassed": 2})"),
                        ScriptedAnswer::Json(200, ReadPeerFixture("Career/GetUserData.json")),
                        ScriptedAnswer::Json(200, R"({"Meta": [], "LastBotPassed": 9})")});
  // The request asks for the table while none with rows is held. The first answer brings an empty
  // table and the second none, so the third load still sends "true". That answer brings three
  // rows, so the fourth load sends "false", and the empty table in its reply does not replace
  // them, although its LastBotPassed of 9 is taken.
  const std::vector<std::string> bodies = {"true", "true", "true", "false"};
  const std::vector<int> bots = {1, 2, 7, 9};
  const std::vector<std::size_t> metaRows = {0, 0, 3, 3};
  for (std::size_t i = 0; i < bodies.size(); ++i) {
    SCOPED_TRACE(i);
    career->NeedUpdate = true;
    announced = 0;
    Load();
    EXPECT_EQ(Last("Career/GetUserData").body, bodies[i]);
    EXPECT_EQ(announced, 0) << "always in the background";
    ASSERT_NE(career->Model, nullptr);
    EXPECT_EQ(career->Model->LastBotPassed, bots[i]);
    EXPECT_EQ(career->Meta ? career->Meta->size() : 0u, metaRows[i]);
    EXPECT_FALSE(career->NeedUpdate);
  }
  EXPECT_EQ(events, (Strings{"called", "called", "called", "called"}));

  // A refused load leaves the record, the table and the flag and does not call back.
  const auto model = career->Model;
  // Raised again by hand so that the refusal has something to leave: a successful load would have
  // lowered it.
  career->NeedUpdate = true;
  client.Peer().Route("Career/GetUserData", ScriptedAnswer::BadRequest({{"", {"user_not_found"}}}));
  Load();
  EXPECT_EQ(career->Model, model);
  EXPECT_TRUE(career->NeedUpdate);
  EXPECT_EQ(events.size(), 4u);

  // The excellence study's record replaces the model whole, keeping the flag and the table.
  auto studied = std::make_shared<CareerDto>();
  studied->TokenUniversal = 12;
  career->SetModel(studied);
  EXPECT_EQ(career->Model, studied);
  EXPECT_TRUE(career->NeedUpdate);
  EXPECT_EQ(career->Meta->size(), 3u);
  career->Reset();
  EXPECT_EQ(career->Model, studied);
  EXPECT_TRUE(career->NeedUpdate);
  EXPECT_EQ(career->Meta->size(), 3u);
}

TEST_F(CareerControllerServerTest, TokenPurchaseMergesOnlyTheTokenPart) {
  Fresh();
  Load();
  events.clear();
  announced = 0;
  // The price passed in is 5 tokens at 15 gold, 75 in all, but just the count goes to the server,
  // as the bare body "5".
  Run([this] { career->BuyTokens(5, 75, [this] { events.push_back("called"); }); });
  const auto request = Last("Career/BuyTokens");
  EXPECT_EQ(request.body, "5");
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(events, Strings{"called"});
  const CareerDto& model = *career->Model;
  EXPECT_EQ(model.CurrentTokensCount, 9);
  EXPECT_FALSE(model.NextTokenTime.has_value()) << "a null time clears the held one";
  EXPECT_EQ(model.MaxTokensCount, 10);
  EXPECT_EQ(model.TokenPriceInGold, 15);
  EXPECT_EQ(model.LastBotPassed, 7);
  ASSERT_NE(model.Bot, nullptr);
  EXPECT_EQ(model.Bot->Id, 8);
  EXPECT_EQ(career->Meta->size(), 3u);

  // A refusal changes nothing.
  client.Peer().Route("Career/BuyTokens", ScriptedAnswer::BadRequest({{"", {"not_enough_gold"}}}));
  events.clear();
  Run([this] { career->BuyTokens(1, 15, [this] { events.push_back("called"); }); });
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(career->Model->CurrentTokensCount, 9);
}

TEST_F(CareerControllerServerTest, MatchesMergeTheRecordAndCarryTheHallOfFameIncome) {
  LoadedCity();
  Load();
  const auto hall = [this]() -> const CityController::BuildingDto& { return Building(BuildingType::HallOfFame); };
  struct Row {
    const char* name;
    std::string answer;  // empty: the fixture
    int lastBot;
    std::optional<int> rate, cap;
    Strings events;
  };
  // The rows build on each other. The second sets the rate to 120 and clears the cap of 480; the
  // third has neither a record nor an income, so it must still show 12 and 120 from the row
  // before, with no view update or popup.
  const Row rows[] = {
      {"a won match without an income change", "", 8, 40, 480, {"called 8"}},
      {"a new rate and no cap",
       R"({"IsWin": true, "UserInfo": {"LastBotPassed": 12}, "ExternalMetaPassiveIncome": 120,
           "ExternalMetaPassiveIncomeMaximum": null})",
       12, 120, std::nullopt, {"update view", "show popup 6", "called 12"}},
      {"no career record", R"({"IsWin": false, "UserInfo": null})", 12, 120, std::nullopt, {"called 12"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    client.Peer().Script("Career/AttackBot",
                         row.answer.empty() ? std::vector<ScriptedAnswer>{} : std::vector{ScriptedAnswer::Json(200, row.answer)});
    events.clear();
    announced = 0;
    Run([this] {
      career->PlayMatch([this](const CareerController::MatchResult& result) {
        // Reading the model inside the callback shows that the record was merged before the
        // callback ran.
        events.push_back("called " + std::to_string(career->Model->LastBotPassed));
        EXPECT_TRUE(result.IsSuccess());
      });
    });
    EXPECT_EQ(Last("Career/AttackBot").shape, peer::BodyShape::Absent);
    EXPECT_EQ(announced, 0);
    EXPECT_EQ(career->Model->LastBotPassed, row.lastBot);
    EXPECT_EQ(hall().ExternalMetaPassiveIncome, row.rate);
    EXPECT_EQ(hall().ExternalMetaPassiveIncomeMaximum, row.cap);
    EXPECT_EQ(events, row.events);
  }
  EXPECT_EQ(career->Meta->size(), 3u) << "a match keeps the captain table";

  // A city without a hall of fame: the income is skipped with a warning, the callback still runs.
  city->Buildings->clear();
  client.Peer().Route("Career/AttackBot", ScriptedAnswer::Json(200, R"({"ExternalMetaPassiveIncome": 90})"));
  events.clear();
  // The capture starts after the earlier matches, so the one warning counted below belongs to this
  // match.
  toolkit_test::LogCapture log;
  Run([this] { career->PlayMatch([this](const auto&) { events.push_back("called"); }); });
  EXPECT_EQ(events, Strings{"called"});
  EXPECT_EQ(log.Warnings().size(), 1u);

  // A refused match: no callback.
  client.Peer().Route("Career/AttackBot", ScriptedAnswer::BadRequest({{"", {"no_tokens"}}}));
  events.clear();
  Run([this] { career->PlayMatch([this](const auto&) { events.push_back("called"); }); });
  EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace city_test

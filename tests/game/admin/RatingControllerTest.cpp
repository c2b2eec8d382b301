/*
 * Payloads are written as JSON text, parsed by the Json helper and handed to RatingController or
 * its model types, whose fields are then compared. The parsing tests are table driven and need no
 * frames. The last test needs a TestDriver, since its answers come only when frames are stepped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/json/ValueRecord.h"
#include "engine/core/TestDriver.h"
#include "game/admin/RatingController.h"

// The elections controller: what a "VOTING_MSG" announces, the candidates'
// voted mark without other players' device ids, and the stubbed calls that
// answer unavailable, never success.
namespace rating_controller_test {
namespace {

using Tamvire::Game::Controllers::ElectionsPopupData;
using Tamvire::Game::Controllers::ModeratorLeaderTeamModel;
using Tamvire::Game::Controllers::ModeratorVotingTeamModel;
using Tamvire::Game::Controllers::RatingController;
using Type = ElectionsPopupData::Type;

// The check is not fatal: a payload that fails to parse marks the test as failed and yields an
// empty record, so the caller can go on.
data::json::ValueRecord Json(const std::string& text) {
  auto record = data::json::ValueRecord::Parse(text);
  EXPECT_TRUE(record.has_value()) << text;
  return record ? *record : data::json::ValueRecord();
}

// A fragment without its outer braces, so the cases can use it alone or after "voting_begin". One
// team has an empty commonName and the other a filled one, which covers both ways of choosing the
// name.
const char* kEnd = R"("voting_end": 1, "moderators": [
    {"team": {"_id": "1a2b0031-0000-4000-8000-000000000031", "name": "Polar Bears", "commonName": ""}},
    {"team": {"_id": "1a2b0032-0000-4000-8000-000000000032", "name": "Foxes", "commonName": "<b>Red</b> Foxes"}}])";

TEST(RatingControllerTest, AnnouncementsBeginFirstAndTheNamesOfTheElected) {
  RatingController controller;
  struct Case {
    const char* name;
    std::string payload;
    std::vector<Type> types;
  };
  const std::vector<Case> cases = {
      {"nothing", "{}", {}},
      {"begin", R"({"voting_begin": 1})", {Type::VotingBegin}},
      {"end", std::string("{") + kEnd + "}", {Type::VotingEnd}},
      {"both, begin first", std::string(R"({"voting_begin": 1, )") + kEnd + "}", {Type::VotingBegin, Type::VotingEnd}},
      {"end with a broken list", R"({"voting_end": 1, "moderators": 5})", {Type::VotingEnd}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Type> types;
    for (const auto& a : controller.Announcements(Json(c.payload))) types.push_back(a.type);
    EXPECT_EQ(types, c.types);
  }
  const auto end = controller.Announcements(Json(std::string("{") + kEnd + "}"));
  ASSERT_EQ(end.size(), 1u);
  // A filled commonName wins over the name, and its markup is passed on unchanged.
  EXPECT_EQ(end[0].moderators, (std::vector<std::string>{"Polar Bears", "<b>Red</b> Foxes"}))
      << "an empty commonName falls back to the name";
  EXPECT_TRUE(RatingController::AnnouncesOn(Tamvire::Game::NavigationPageTypes::ChatLeague));
  EXPECT_FALSE(RatingController::AnnouncesOn(Tamvire::Game::NavigationPageTypes::Home));
}

TEST(RatingControllerTest, ACandidateKeepsTheCountAndWhetherThisUserOrDeviceVoted) {
  const engine::Guid me = engine::Guid::Parse("1a2b0040-0000-4000-8000-000000000040");
  // One vote carries both ids and one only a device id. Neither matches this user or "my-device",
  // so they add to the count without setting the mark.
  const std::string others = R"({"userId": "1a2b0041-0000-4000-8000-000000000041", "deviceId": "dev-other-1"},
                                {"deviceId": "dev-other-2"})";
  struct Case {
    const char* name;
    std::string votes;
    int count;
    bool voted;
  };
  // A matching user id or a matching device id is enough on its own. The added entry begins with a
  // comma because the string is spliced into the array below, and it raises the count from 2 to 3.
  const std::vector<Case> cases = {
      {"no votes", "", 0, false},
      {"others only", others, 2, false},
      {"by this user", others + R"(, {"userId": ")" + me.ToString() + R"("})", 3, true},
      {"by this device", others + R"(, {"deviceId": "my-device"})", 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto payload = Json(R"({"team": {"_id": "1a2b0031-0000-4000-8000-000000000031", "name": "Bears"},
                                  "votes": [)" + c.votes + "]}");
    const auto candidate = ModeratorVotingTeamModel::Parse(payload, me, "my-device");
    EXPECT_EQ(candidate.votes, c.count);
    EXPECT_EQ(candidate.votedByMe, c.voted);
    EXPECT_EQ(candidate.team.name, "Bears");
  }
  // The second argument is the position given by the caller and comes back as index; it is not
  // read from the payload.
  const auto leader = ModeratorLeaderTeamModel::Parse(
      Json(R"({"team": {"name": "Bears"}, "authorityEndAt": 1798700000, "likesCount": -3})"), 2);
  EXPECT_EQ(leader.authorityEndAt, 1798700000);
  // A negative count is kept as sent, not clamped to 0.
  EXPECT_EQ(leader.likesCount, -3);
  EXPECT_EQ(leader.index, 2);
  EXPECT_EQ(ModeratorLeaderTeamModel::Parse(Json("{}"), 0).authorityEndAt, 0) << "missing keys stay 0";
}

TEST(RatingControllerTest, TheRatingAndTheVoteAnswerUnavailableOnTheNextFrame) {
  // Has to exist before the calls, because it steps the frames that deliver the answers.
  engine::TestDriver driver;
  RatingController controller;
  std::vector<bool> answers;
  controller.GetRating(RatingController::RatingType::MODER, [&](bool ok) { answers.push_back(ok); });
  controller.DoVote(engine::Guid(), [&](bool ok) { answers.push_back(ok); });
  // A caller may rely on its callback not running before the call returns.
  EXPECT_TRUE(answers.empty()) << "not within the call";
  ASSERT_TRUE(driver.StepUntil([&] { return answers.size() == 2; }, 5));
  // Both report false, so a caller cannot take the vote as counted.
  EXPECT_EQ(answers, (std::vector<bool>{false, false}));
}

}  // namespace
}  // namespace rating_controller_test

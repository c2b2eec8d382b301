#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "data/json/Json.h"
#include "data/records/EnemyTeamDto.h"
#include "data/records/SignInResultModel.h"
#include "data/records/TeamDto.h"
#include "data/records/TeamParts.h"
#include "data/records/city/RatingDto.h"
#include "data/records/competitions/LeagueDto.h"
#include "data/records/matches/SeasonInfoResponse.h"
#include "data/records/team/TourDto.h"

namespace records_test {
namespace {

namespace Dtos = Network::Data::ResultModels::Dtos;

// A reply of the stand-in server as it sends it: its time marks ("@now+60",
// "@utc-3600") become times.
std::string Reply(const std::string& path) {
  std::ifstream in(std::string(HOCKEY_PEER_FIXTURES) + "/" + path);
  std::stringstream body;
  body << in.rdbuf();
  static const std::regex marks("\"@(now|utc)([+-][0-9]+)?\"");
  return std::regex_replace(body.str(), marks, "\"2026-12-30T19:00:00Z\"");
}

// Reads text into T by the quick path and by the full reader: whether the
// quick path took it, and both values written back (or the full reader's error).
template <class T>
std::function<std::vector<std::string>(const std::string&)> Both() {
  return [](const std::string& text) {
    T quick{};
    const bool took = data::json::ReadQuickly(text, data::json::Slot{&data::json::TypeOf<T>(), &quick, {}}, {});
    T full{};
    const std::string error = data::json::Populate(text, full);
    return std::vector<std::string>{took ? "quick" : "given up", data::json::Serialize(quick),
                                    error.empty() ? data::json::Serialize(full) : error};
  };
}

// Every reply below is read whole by the quick path, into the record the
// client reads it into, and comes out as the full reader reads it.
TEST(QuickPathFixturesTest, TheStandInsRepliesReadTheSameByBothPaths) {
  using SignIn = std::shared_ptr<BrelloqDraskel::Data::ResultModels::SignInResultModel>;
  const std::pair<const char*, std::function<std::vector<std::string>(const std::string&)>> cases[] = {
      {"Account/DeviceSignIn.json", Both<SignIn>()},
      {"Account/PasswordSignIn.json", Both<SignIn>()},
      {"Account/ExternalSignIn.json", Both<SignIn>()},
      {"Club/GetTeamDetails.json", Both<std::shared_ptr<JQW::Application::Managers::DTOs::TeamDto>>()},
      {"Club/GetEnemyTeamDetails.json", Both<std::shared_ptr<Dtos::EnemyTeamDto>>()},
      {"Club/GetEnemyTeamDetailsPlayers.json", Both<std::shared_ptr<Dtos::EnemyTeamDto>>()},
      {"Club/GetToursList.json", Both<std::vector<Dtos::TourDto>>()},
      {"League/GetLeague.json", Both<std::shared_ptr<Network::Data::DataModels::LeagueDto>>()},
      {"Rating/GetUsersRatingDetails.json", Both<std::shared_ptr<Dtos::RatingDto>>()},
      {"Rating/GetEnemiesList.json", Both<std::vector<Dtos::RatingEnemyDto>>()},
      {"Season/GetLeaderboard.json", Both<std::vector<Dtos::TeamLookUpDto>>()},
      {"Season/GetSeason.json", Both<std::shared_ptr<Dtos::SeasonInfoResponse>>()},
  };
  for (const auto& [path, read] : cases) {
    SCOPED_TRACE(path);
    const std::string text = Reply(path);
    ASSERT_FALSE(text.empty());
    const std::vector<std::string> both = read(text);
    EXPECT_EQ(both[0], "quick");
    EXPECT_EQ(both[1], both[2]);
  }
}

}  // namespace
}  // namespace records_test

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/account/AccountCredentials.h"
#include "game/account/AccountSettings.h"
#include "data/json/ValueRecord.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/ProtectedStorage.h"
#include "engine/platform/SettingsStore.h"
#include "engine/platform/fakes/FakeAnalyticsService.h"
#include "game/team/TeamController.h"
#include "tests/harness/ShellHarness.h"
#include "tests/game/team/TeamControllerTestSupport.h"
#include "toolkit/events/EventsManager.h"

namespace team_test {
namespace {

using peer::ScriptedAnswer;
using Tamvire::Game::Account::AccountCredentials;
using Tamvire::Game::Account::AccountSettings;
using Tamvire::Game::Account::SmsPopupMode;
using Tamvire::Game::Controllers::TeamController;
using State = Network::Data::Enums::UserLeagueState;

// A dummy suffix set at run time; the deployment's real one is never here.
constexpr const char* kDummySuffix = "_Tstx9q2";

// Protected storage in memory, so a test reads back exactly what was stored.
class FakeProtectedStorage final : public engine::IProtectedStorage {
 public:
  bool Has(std::string_view key) const override { return values.count(std::string(key)) != 0; }
  // An empty optional means the key is absent, which stays distinct from a stored empty string.
  std::optional<std::string> Get(std::string_view key) const override {
    const auto found = values.find(std::string(key));
    return found != values.end() ? std::optional<std::string>(found->second) : std::nullopt;
  }
  bool Set(std::string_view key, std::string_view value) override {
    values[std::string(key)] = std::string(value);
    return true;
  }
  // Answers false when there was nothing under the key.
  bool Delete(std::string_view key) override { return values.erase(std::string(key)) != 0; }
  bool DeleteAll() override {
    values.clear();
    return true;
  }
  // Public, so a test can check that nothing at all was stored, not just that known keys are
  // missing.
  std::map<std::string, std::string> values;
};

// Holds a signed-in club with 320 gold and 48250 coins. Its event handler captures the fixture, so
// the handler must not outlive it.
class TeamAccountTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The server has to run before an operation is started; a failed start ends the set-up here.
    ASSERT_TRUE(client.StartServer());
    team.UpdateFromGSResponce(SignIn(320, 48250));
    ZRTools::EventsSystem::EventsManager::Instance().Add<>("Event.OnNameLogoChanged", [this] { ++changes; });
  }
  // The events manager is shared by the process and would otherwise keep a handler that points to
  // a destroyed fixture.
  void TearDown() override { ZRTools::EventsSystem::EventsManager::Instance().Clear(); }

  // Runs the operation and waits for its callback; none when it never came.
  template <class Op>
  std::optional<bool> Await(Op op) {
    // Declared before the operation starts, because some operations call back at once. A callback
    // that never comes leaves it empty, and an empty optional equals neither true nor false, so
    // silence is not mistaken for a refusal.
    std::optional<bool> answer;
    op([&answer](bool value) { answer = value; });
    client.StepUntil([&answer] { return answer.has_value(); }, 300);
    return answer;
  }
  // Puts a fresh membership record in place, so nothing carries over from an earlier row.
  void League(State state, std::string prefix) {
    auto league = std::make_shared<::UserLeagueDto>();
    league->State = state;
    league->LeaguePrefix = std::move(prefix);
    team.UserLeague(league);
  }

  hockey_test::ShellHarness client{hockey_test::HarnessOptions{}};
  TeamController team;
  int changes = 0;
};

TEST_F(TeamAccountTest, NameCheckAnswersWhetherTheServerTookTheName) {
  // An empty name is answered locally with the same false that a refusal gives.
  EXPECT_EQ(Await([&](auto done) { team.ChekTeamNameAvailable("", done); }), false);
  EXPECT_TRUE(client.Peer().Requests("Account/CheckTeamName").empty()) << "an empty name is never sent";
  EXPECT_EQ(Await([&](auto done) { team.ChekTeamNameAvailable("Ice Wolves", done); }), true);
  // The body is a bare JSON string, quotes included, not an object.
  EXPECT_EQ(client.Peer().Requests("Account/CheckTeamName").back().body, "\"Ice Wolves\"");
  client.Peer().Script("Account/CheckTeamName", {ScriptedAnswer::BadRequest({{"", {"NAME_EXISTS"}}})});
  EXPECT_EQ(Await([&](auto done) { team.ChekTeamNameAvailable("Ice Wolves", done); }), false);
}

TEST_F(TeamAccountTest, RenameKeepsTheLeaguePrefixOnlyInALeague) {
  struct Row {
    State state;
    const char* prefix;
    const char* stored;
  };
  // Two states in one value. The expected name has no prefix, so the state must be exactly Captain
  // or Participant; testing for a single bit would accept this value wrongly.
  const auto mixed = static_cast<State>(static_cast<int>(State::Participant) | static_cast<int>(State::Available));
  // The prefix appears only when the state matches and the prefix text is not empty. The last row
  // guards against a stored "[] Polar Bears".
  for (const Row& row : {Row{State::Captain, "ICE", "[ICE] Polar Bears"},
                         Row{State::Participant, "ICE", "[ICE] Polar Bears"},
                         Row{State::Available, "ICE", "Polar Bears"}, Row{State::ExitPenalty, "ICE", "Polar Bears"},
                         Row{State{}, "ICE", "Polar Bears"}, Row{mixed, "ICE", "Polar Bears"},
                         Row{State::Participant, "", "Polar Bears"}}) {
    SCOPED_TRACE(std::to_string(static_cast<int>(row.state)) + " " + row.prefix);
    League(row.state, row.prefix);
    // Counting restarts so that each row proves exactly one event for its own rename.
    changes = 0;
    EXPECT_EQ(Await([&](auto done) { team.ChangeName("Polar Bears", done); }), true);
    EXPECT_EQ(team.TeamData()->TeamInfo().Name(), row.stored);
    EXPECT_EQ(changes, 1);
  }
  EXPECT_EQ(client.Peer().Requests("Account/ChangeTeamName").back().body, "\"Polar Bears\"");
  // Without a membership record the rename still succeeds and stores the plain name.
  team.UserLeague(nullptr);
  EXPECT_EQ(Await([&](auto done) { team.ChangeName("Wolves", done); }), true);
  EXPECT_EQ(team.TeamData()->TeamInfo().Name(), "Wolves") << "no membership record";
}

TEST_F(TeamAccountTest, RefusedOrEmptyChangesLeaveTheClubAndStillCallBack) {
  const std::string before = team.TeamData()->TeamInfo().Name();
  EXPECT_EQ(Await([&](auto done) { team.ChangeName("", done); }), false);
  EXPECT_TRUE(client.Peer().Requests("Account/ChangeTeamName").empty());
  // Two kinds of failure: the server answers 200 but says false, and the request itself fails with
  // 500. Both must reach the callback as false and leave name, logo and event count alone.
  for (const ScriptedAnswer& answer : {ScriptedAnswer::Json(200, "false"), ScriptedAnswer::Json(500, "")}) {
    client.Peer().Script("Account/ChangeTeamName", {answer});
    client.Peer().Script("Account/ChangeLogo", {answer});
    EXPECT_EQ(Await([&](auto done) { team.ChangeName("Polar Bears", done); }), false);
    EXPECT_EQ(Await([&](auto done) { team.ChangeTeamLogo(3, 0.5f, 0.25f, done); }), false);
  }
  EXPECT_EQ(team.TeamData()->TeamInfo().Name(), before);
  EXPECT_EQ(team.TeamData()->TeamInfo().Logo(), 0);
  EXPECT_EQ(changes, 0);
}

TEST_F(TeamAccountTest, LogoChangeWritesTheLogoAndReportsIt) {
  auto analytics = std::make_shared<engine::FakeAnalyticsService>();
  // The analytics service is process-wide, so the fake is in place just for this one operation.
  engine::PlatformServices::Analytics(analytics);
  EXPECT_EQ(Await([&](auto done) { team.ChangeTeamLogo(3, 0.5f, 0.25f, done); }), true);
  // Reset comes before the checks, because a failed ASSERT leaves the test early and would keep
  // the fake installed. The local pointer still holds the recorded events.
  engine::PlatformServices::Reset();
  EXPECT_EQ(client.Peer().Requests("Account/ChangeLogo").back().body,
            R"({"logoId":3,"logoColor":0.5,"logoSaturation":0.25})");
  EXPECT_EQ(team.TeamData()->TeamInfo().Logo(), 3);
  EXPECT_FLOAT_EQ(team.TeamData()->TeamInfo().LogoColor(), 0.5f);
  EXPECT_FLOAT_EQ(team.TeamData()->TeamInfo().LogoSaturation(), 0.25f);
  EXPECT_EQ(changes, 1);
  ASSERT_EQ(analytics->events.size(), 1u);
  EXPECT_EQ(analytics->events[0].first, "LogoChange");
  // The logo number is reported as text.
  EXPECT_EQ(analytics->events[0].second, (engine::AnalyticsParameters{{"LogoId", "3"}}));
}

// Adds what the e-mail sign-in needs: protected storage that can be inspected and a configured
// password suffix.
class TeamSmsTest : public TeamAccountTest {
 protected:
  void SetUp() override {
    TeamAccountTest::SetUp();
    engine::SettingsStore::Instance().AttachProtected(storage);
    AccountSettings settings;
    settings.passwordSuffix = kDummySuffix;
    AccountSettings::Install(settings);
  }
  void TearDown() override {
    AccountSettings::Install({});
    // Taking the held login also removes it, so one left by a failed test cannot reach the next.
    AccountCredentials::TakeRestoreCandidate();
    TeamAccountTest::TearDown();
  }

  std::shared_ptr<FakeProtectedStorage> storage = std::make_shared<FakeProtectedStorage>();
};

// Each e-mail and captcha request against the stand-in: the path, the body
// as sent, and the answer the caller gets for a success and a refusal.
TEST_F(TeamSmsTest, CodeConfirmationAndCaptchaRequestsAsOneTable) {
  using Op = std::function<void(std::function<void(bool, bool)>)>;
  // Each operation is adapted to one callback shape: whether it succeeded, and whether a failed
  // result was passed. The path also selects which checks apply further down.
  struct Row {
    const char* name;
    Op op;
    const char* path;
    const char* success = "{}";
  };
  const auto send = [&](bool isRestore) -> Op {
    // isRestore is copied because the operation runs after the enclosing call has returned, when a
    // reference to its parameter would dangle.
    return [&, isRestore](auto done) {
      team.SmsSendCode("a+b@c.org", isRestore, [done](bool ok, const auto* failed) { done(ok, failed != nullptr); });
    };
  };
  const auto verify = [&](SmsPopupMode mode) -> Op {
    // The mode is copied for the same reason.
    return [&, mode](auto done) {
      team.SmsVerifyCode("a+b@c.org", "4821", mode, [done](bool ok, const auto* failed) { done(ok, failed != nullptr); });
    };
  };
  // The captcha callback passes an amount and no failed result. The amount is folded into success,
  // so the scripted 5 must arrive, and the second value is a constant that is not checked.
  const Op captcha = [&](auto done) {
    team.CapchaReset([done](bool ok, auto, int amount) { done(ok && amount == 5, false); });
  };
  // Restore has its own path, while the other three modes share one, so the table shows that they
  // send and store the same things.
  const std::vector<Row> rows = {
      {"code", send(false), "Account/GetConfirmCode"},
      {"restore code", send(true), "Account/GetConfirmCodeForRestoreAccount"},
      {"restore", verify(SmsPopupMode::Restore), "Account/RestoreAccount"},
      {"verify", verify(SmsPopupMode::Verify), "Account/ConfirmAccount"},
      {"attach", verify(SmsPopupMode::Attach), "Account/ConfirmAccount"},
      {"attach at section", verify(SmsPopupMode::AttachAtSection), "Account/ConfirmAccount"},
      {"captcha", captcha, "Game/CapchaReset", R"({"Currency":2,"Amount":5})"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    for (const bool refused : {false, true}) {
      // A script's last answer repeats, so the refusal is followed by the success again.
      if (refused) {
        client.Peer().Script(row.path, {ScriptedAnswer::BadRequest({{"", {"wrong_code"}}}),
                                        ScriptedAnswer::Json(200, row.success)});
      }
      // Whatever is stored after this point comes from this pass, which lets a refused pass prove
      // that nothing was written.
      storage->DeleteAll();
      // Several rows share a path, so the test compares growth by one instead of a fixed total.
      const std::size_t before = client.Peer().Requests(row.path).size();
      std::optional<std::pair<bool, bool>> answer;
      row.op([&](bool ok, bool failed) { answer = {ok, failed}; });
      ASSERT_TRUE(client.StepUntil([&] { return answer.has_value(); }, 300));
      EXPECT_EQ(answer->first, !refused);
      if (std::string(row.path) != "Game/CapchaReset") {
        EXPECT_EQ(answer->second, refused) << "the failed result";
      }
      const auto sent = client.Peer().Requests(row.path);
      ASSERT_EQ(sent.size(), before + 1);
      // "Code" is tested first because the two code paths also contain "Account". The captcha path
      // matches neither branch.
      if (std::string(row.path).find("Code") != std::string::npos) {
        EXPECT_EQ(sent.back().body, "\"a+b@c.org\"") << "the address goes as typed";
      } else if (std::string(row.path).find("Account") != std::string::npos) {
        // A body that does not parse becomes an empty record, so the field checks fail instead of
        // an empty optional being read.
        const auto body = data::json::ValueRecord::Parse(sent.back().body).value_or(data::json::ValueRecord());
        EXPECT_EQ(body.GetString("Email"), "a+b@c.org");
        EXPECT_EQ(body.GetString("Code"), "4821");
        EXPECT_TRUE(body.GetString("Version").has_value());
      }
      // Only a confirmed binding stores the login; a restore holds it for its sign-in.
      const bool binds = !refused && std::string(row.path) == "Account/ConfirmAccount";
      EXPECT_EQ(storage->Get("1LoginUser"), binds ? std::optional<std::string>("a+b@c.org") : std::nullopt);
      // The expected password is the address followed by the installed suffix.
      EXPECT_EQ(storage->Get("1PassUser"),
                binds ? std::optional<std::string>(std::string("a+b@c.org") + kDummySuffix) : std::nullopt);
      if (binds) {
        // The default -1 shows whether the key was written at all.
        EXPECT_EQ(engine::SettingsStore::Instance().GetInt("1SocialAccountLoginTypePrefKey", -1), 5);
      }
      // Taken in every pass, so a login held by one row cannot be counted in the next. It must
      // exist only after a successful restore.
      const auto held = AccountCredentials::TakeRestoreCandidate();
      EXPECT_EQ(held.has_value(), !refused && std::string(row.path) == "Account/RestoreAccount");
    }
  }
  EXPECT_TRUE(team.EmailModel().Confirmed);
  EXPECT_EQ(team.EmailModel().Email, "a+b@c.org");
  // Address, code and suffix must stay out of every log line, including those written for
  // refusals.
  for (const std::string& line : client.LogLines()) {
    EXPECT_EQ(line.find("a+b@c.org"), std::string::npos) << line;
    EXPECT_EQ(line.find("4821"), std::string::npos) << line;
    EXPECT_EQ(line.find(kDummySuffix), std::string::npos) << line;
  }
}

// Without a configured suffix the address is still confirmed, but no
// password sign-in is kept, and the warning names no value.
TEST_F(TeamSmsTest, WithoutASuffixTheAddressIsConfirmedAndNoLoginStored) {
  // Replaces the suffix that the set-up installed with empty settings.
  AccountSettings::Install({});
  std::optional<bool> answer;
  team.SmsVerifyCode("x@y.org", "1111", SmsPopupMode::Attach, [&](bool ok, const auto*) { answer = ok; });
  ASSERT_TRUE(client.StepUntil([&] { return answer.has_value(); }, 300));
  EXPECT_EQ(answer, true);
  EXPECT_TRUE(team.EmailModel().Confirmed);
  // Covers every key, not just the login and password.
  EXPECT_TRUE(storage->values.empty());
  bool warned = false;
  for (const std::string& line : client.LogLines()) {
    // The warning may stand on any line, so the result accumulates, while the address check
    // applies to each line separately.
    warned = warned || line.find("no password sign-in is stored") != std::string::npos;
    EXPECT_EQ(line.find("x@y.org"), std::string::npos) << line;
  }
  EXPECT_TRUE(warned);
}

}  // namespace
}  // namespace team_test

/*
 * Runs AccountCredentials against a scripted peer and compares the stored login before and after.
 * SignInWithCandidate sends a login and password that are not yet stored; a refusal must leave
 * storage alone, while success writes the pair and the login type. Answers arrive by callback, so
 * the tests step the harness until one is in. The last test covers the separate slot that holds a
 * candidate until it is taken.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/account/AccountCredentials.h"
#include "data/json/ValueRecord.h"
#include "engine/platform/ProtectedStorage.h"
#include "engine/platform/SettingsStore.h"
#include "tests/shell/ShellTestSupport.h"

namespace {

using peer::ScriptedAnswer;
using shell_test::RecordedClient;
using shell_test::WithStored;
using Tamvire::Game::SignInResult;
using Tamvire::Game::SocialAccountTypeEnum;
using Tamvire::Game::Account::AccountCredentials;

constexpr const char* kTypeKey = "1SocialAccountLoginTypePrefKey";

engine::IProtectedStorage& Protected() { return *engine::SettingsStore::Instance().Protected(); }

// Login and password come from protected storage, the type from the ordinary settings. The
// defaulted comparison lets one check cover all three.
struct Stored {
  std::optional<std::string> login, password;
  int type;
  bool operator==(const Stored&) const = default;
};

Stored Snapshot() {
  // -1 marks a type that was never stored, and an absent login stays an empty optional, so missing
  // and empty values compare as different.
  return {Protected().Get("1LoginUser"), Protected().Get("1PassUser"),
          engine::SettingsStore::Instance().GetInt(kTypeKey, -1)};
}

// A refused restore sign-in leaves the bound account exactly as it was and
// does not forget it; the one request carries the candidate.
TEST(AccountCredentialsTest, ARefusedCandidateLeavesTheStoredLoginUntouched) {
  // The same checks run for each code, so keeping the login must not depend on why the peer
  // refused.
  for (const char* code : {"{account_not_found}", "{account_locked}", "{something_else}"}) {
    RecordedClient client(WithStored({{kTypeKey, 5}}));
    Protected().Set("1LoginUser", "bound@example.org");
    Protected().Set("1PassUser", "bound-pass");
    ASSERT_TRUE(client.harness.StartSignedIn());
    // Taken after start-up, so anything written while signing in is already part of the baseline.
    const Stored before = Snapshot();
    // Routed only now, so that the refusal cannot hit a sign-in made during start-up.
    client.harness.Peer().Route("Account/PasswordSignIn", ScriptedAnswer::BadRequest({{"", {code}}}));
    std::optional<SignInResult> answer;
    AccountCredentials::SignInWithCandidate({"other@example.org", "other-pass"},
                                            [&](const SignInResult& result) { answer = result; });
    ASSERT_TRUE(client.harness.StepUntil([&] { return answer.has_value(); })) << code;
    EXPECT_EQ(Snapshot(), before) << code;
    // The session also keeps the type it started with: the stored 5 is LoginPass.
    EXPECT_EQ(client.Auth()->LoginType(), SocialAccountTypeEnum::LoginPass);
    const auto sent = client.harness.Peer().Requests("Account/PasswordSignIn");
    const auto body = data::json::ValueRecord::Parse(sent.back().body).value_or(data::json::ValueRecord());
    EXPECT_EQ(body.GetString("Email"), "other@example.org");
    EXPECT_EQ(body.GetInt("LoginType"), 5);
    // Neither half of the candidate may reach the log, on the refused path included.
    for (const std::string& line : client.harness.LogLines()) {
      EXPECT_EQ(line.find("other-pass"), std::string::npos) << line;
      EXPECT_EQ(line.find("other@example.org"), std::string::npos) << line;
    }
  }
}

TEST(AccountCredentialsTest, AnAcceptedCandidateIsStoredAsTheLogin) {
  RecordedClient client;
  ASSERT_TRUE(client.harness.StartSignedIn());
  EXPECT_EQ(client.Auth()->LoginType(), SocialAccountTypeEnum::None);
  bool answered = false;
  AccountCredentials::SignInWithCandidate({"new@example.org", "new@example.org_Tst0sfx"},
                                          [&](const SignInResult&) { answered = true; });
  ASSERT_TRUE(client.harness.StepUntil([&] { return answered; }));
  // Storage held no password login type before this, so the 5 must come from the accepted sign-in,
  // which also moves the session from None to LoginPass.
  EXPECT_EQ(Snapshot(), (Stored{"new@example.org", "new@example.org_Tst0sfx", 5}));
  EXPECT_EQ(client.Auth()->LoginType(), SocialAccountTypeEnum::LoginPass);
}

TEST(AccountCredentialsTest, AHeldRestoreCandidateIsTakenOnce) {
  AccountCredentials::HoldRestoreCandidate({"a@b.c", "pw"});
  const auto taken = AccountCredentials::TakeRestoreCandidate();
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->login, "a@b.c");
  // Taking empties the slot, so a second restore cannot reuse the old candidate.
  EXPECT_FALSE(AccountCredentials::TakeRestoreCandidate());
}

}  // namespace

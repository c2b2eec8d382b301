/*
 * Checks how the client picks a sign-in, what it sends and what it keeps afterwards. Each test
 * prepares the settings store or the scripted peer before starting a client, then reads the
 * recorded requests, the stored values and the log. The stored login type selects the device or
 * the password sign-in, while an account slot selects the external one. Later logins on the
 * running client test repeated, overlapping, refused and compressed answers. The last tests cover
 * the device identifier, which must outlive a root and stay out of the log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "data/json/ValueRecord.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/ProtectedStorage.h"
#include "engine/platform/SettingsStore.h"
#include "shell/scenes/ShellScenes.h"
#include "shell/settings/DeviceSettings.h"
#include "tests/shell/ShellTestSupport.h"

namespace shell_test {
namespace {

using peer::ScriptedAnswer;
using Tamvire::Game::DeviceSettings;
using Tamvire::Game::GameRoot;
using Tamvire::Game::GSAuthorizationBehavior;
using Tamvire::Game::SocialAccountTypeEnum;

constexpr const char* kTypeKey = "1SocialAccountLoginTypePrefKey";
// The token inside the sign-in fixture. Tests look for it in the bearer header and make sure it is
// absent from the log.
constexpr const char* kFixtureToken = "eyJhbGciOiJIUzI1NiJ9.c2lnbmVkLWluLXVzZXI.fixture-token";

// A body that does not parse becomes an empty record, so a malformed request shows up as failed
// field checks and does not break the test itself.
data::json::ValueRecord Body(const peer::RecordedRequest& request) {
  return data::json::ValueRecord::Parse(request.body).value_or(data::json::ValueRecord());
}

// Used only after a client has been constructed; the pointer is dereferenced without a check.
engine::IProtectedStorage& Protected() { return *engine::SettingsStore::Instance().Protected(); }

TEST(LoginTypeTest, AStoredPlatformTypeBecomesTheDeviceType) {
  const std::pair<std::optional<int>, SocialAccountTypeEnum> cases[] = {
      {std::nullopt, SocialAccountTypeEnum::None},
      {1, SocialAccountTypeEnum::None},
      {2, SocialAccountTypeEnum::None},
      {5, SocialAccountTypeEnum::LoginPass},
  };
  for (const auto& [stored, expected] : cases) {
    // The case without a value starts from default options, so the type key is not in the store at
    // all.
    RecordedClient client(stored ? WithStored({{kTypeKey, *stored}}) : hockey_test::HarnessOptions());
    ASSERT_TRUE(client.harness.Start());
    ASSERT_TRUE(client.harness.StepUntil([&] { return client.Auth() != nullptr; }));
    EXPECT_EQ(client.Auth()->LoginType(), expected);
    // The chosen type is also written back. The default of -1 would reveal a key that was never
    // stored, which matters for the first case.
    EXPECT_EQ(engine::SettingsStore::Instance().GetInt(kTypeKey, -1), static_cast<int>(expected));
  }
}

TEST(LoginTypeTest, TheRestoreTypeWinsOverTheStoredOne) {
  RecordedClient client(WithStored({{kTypeKey, 4}}));
  // Set before the start, because the type is already settled when the authorization object first
  // appears.
  GSAuthorizationBehavior::RestoreLoginType(SocialAccountTypeEnum::LoginPass);
  ASSERT_TRUE(client.harness.Start());
  ASSERT_TRUE(client.harness.StepUntil([&] { return client.Auth() != nullptr; }));
  EXPECT_EQ(client.Auth()->LoginType(), SocialAccountTypeEnum::LoginPass);
  ASSERT_TRUE(client.harness.StepUntilScene("Main"));
  // Being the first request of the run, it shows that no device sign-in was tried beforehand.
  EXPECT_EQ(client.harness.Peer().Requests().front().path, "/Account/PasswordSignIn");
}

TEST(SignInRequestTest, TheDeviceSignInSendsTheDeviceFactsOnceForFirstConnects) {
  RecordedClient client;
  ASSERT_TRUE(client.harness.StartSignedIn());
  const auto sent = client.harness.Peer().Requests("Account/DeviceSignIn");
  ASSERT_EQ(sent.size(), 1u);
  const data::json::ValueRecord body = Body(sent.front());
  EXPECT_EQ(body.GetString("DeviceOS"), "Linux 6.1 test");
  EXPECT_EQ(body.GetString("DeviceName"), "bench (Test Model)");
  EXPECT_EQ(body.GetString("Version"), "1.2.3");
  EXPECT_EQ(body.GetInt("LoginType"), 4);
  // The identifier sent is the one kept in the store, so the next run can present it again.
  EXPECT_EQ(body.GetString("DeviceId"), engine::SettingsStore::Instance().GetString("ulvgame.deviceid"));
  EXPECT_EQ(body.GetString("Ip"), "127.0.0.1");

  // A second first-connect login sends nothing; a re-login always sends.
  int answers = 0;
  client.Auth()->Login([&](const Tamvire::Game::SignInResult&) { ++answers; });
  // Nothing is expected to happen, so a fixed number of frames is run to give an unwanted request
  // time to appear.
  client.harness.Driver().Step(45);
  EXPECT_EQ(client.harness.Peer().Requests("Account/DeviceSignIn").size(), 1u);
  // The false argument marks a re-login, which is sent although the client is already signed in.
  client.Auth()->Login([&](const Tamvire::Game::SignInResult&) { ++answers; }, false);
  ASSERT_TRUE(client.harness.StepUntil([&] { return answers == 1; }));
  EXPECT_EQ(client.harness.Peer().Requests("Account/DeviceSignIn").size(), 2u);
}

// Plain copies of the stored login move to the protected storage; the
// password sign-in then sends them.
TEST(SignInRequestTest, ThePasswordSignInSendsTheMigratedLogin) {
  RecordedClient client(
      WithStored({{kTypeKey, 5}}, {{"1LoginUser", "player@example.org"}, {"1PassUser", "pw-1"}}));
  ASSERT_TRUE(client.harness.StartSignedIn());
  engine::SettingsStore& store = engine::SettingsStore::Instance();
  // The plain copies must be gone as well as copied, or the password would remain readable in the
  // ordinary settings.
  EXPECT_FALSE(store.HasKey("1LoginUser"));
  EXPECT_FALSE(store.HasKey("1PassUser"));
  EXPECT_EQ(Protected().Get("1LoginUser"), "player@example.org");
  EXPECT_EQ(Protected().Get("1PassUser"), "pw-1");
  const auto sent = client.harness.Peer().Requests("Account/PasswordSignIn");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Body(sent.front()).GetString("Email"), "player@example.org");
  EXPECT_EQ(Body(sent.front()).GetString("Password"), "pw-1");
  // The device sign-in is not used as an addition or a fallback when the password is accepted.
  EXPECT_TRUE(client.harness.Peer().Requests("Account/DeviceSignIn").empty());
}

// An unknown stored account is forgotten and a fresh root signs in by
// device. Neither the run's token, login, password nor device identifier
// reaches the log.
TEST(SignInRequestTest, AnUnknownAccountIsForgottenAndTheDeviceSignsIn) {
  RecordedClient client(WithStored({{kTypeKey, 5}}));
  // Written straight to the protected storage before the start, so no migration is involved in
  // this test.
  Protected().Set("1LoginUser", "player@example.org");
  Protected().Set("1PassUser", "secret-pass-7");
  client.harness.Peer().Route("Account/PasswordSignIn",
                              ScriptedAnswer::BadRequest({{"", {"{account_not_found}"}}}));
  ASSERT_TRUE(client.harness.Start());
  ASSERT_TRUE(client.harness.StepUntil([&] { return client.Root() != nullptr; }));
  // Kept only to compare addresses with the later root. The first root is replaced on the way to
  // the main scene, so this pointer must not be dereferenced afterwards.
  const GameRoot* first = client.Root();
  ASSERT_TRUE(client.harness.StepUntilScene("Main"));

  EXPECT_NE(client.Root(), first);
  // The type changes from 5 to 4, so the next start goes straight to the device sign-in.
  EXPECT_EQ(engine::SettingsStore::Instance().GetInt(kTypeKey, -1), 4);
  EXPECT_FALSE(Protected().Has("1LoginUser"));
  EXPECT_FALSE(Protected().Has("1PassUser"));
  // One attempt of each kind: the refused password is not retried, and the new root signs in once.
  EXPECT_EQ(client.harness.Peer().Requests("Account/PasswordSignIn").size(), 1u);
  EXPECT_EQ(client.harness.Peer().Requests("Account/DeviceSignIn").size(), 1u);
  // The new registry was initialised once more.
  EXPECT_EQ(client.composition->record->Names("Alpha.Initialize").size(), 2u);

  const std::string deviceId = engine::SettingsStore::Instance().GetString("ulvgame.deviceid");
  // An empty identifier would be found at position 0 of each log line and make the search below
  // fail for the wrong reason.
  ASSERT_FALSE(deviceId.empty());
  for (const std::string& line : client.harness.LogLines()) {
    for (const std::string& secret :
         {std::string(kFixtureToken), std::string("secret-pass-7"), std::string("player@example.org"),
          std::string("wolves@example.org"), deviceId}) {
      EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
  }
}

// Sign-ins that overlap (the account restore's and the hub watch's re-login)
// each get their own answer; a first-connect login while the device sign-in
// is under way gets that one's.
TEST(SignInRequestTest, OverlappingSignInsEachGetTheirOwnAnswer) {
  RecordedClient client;
  ASSERT_TRUE(client.harness.StartSignedIn());
  client.harness.Peer().Route("Account/PasswordSignIn", ScriptedAnswer::BadRequest({{"", {"{wrong_password}"}}}));
  // Vectors record the status and the number of answers together, so a callback that runs twice
  // fails the comparison.
  std::vector<int> candidate;
  std::vector<int> relogin;
  std::vector<int> joined;
  // A result without a message response counts as status 0, which none of the expected values
  // match.
  const auto status = [](const Tamvire::Game::SignInResult& result) {
    return result.MessageResponse() != nullptr ? result.MessageResponse()->StatusCode : 0;
  };
  // The three calls are made without a frame in between. The re-login must come before the last
  // call, because it starts the device sign-in that the last call joins.
  client.Auth()->LoginWithCandidate("new@example.org", "pw-new", [&](const auto& r) { candidate.push_back(status(r)); });
  client.Auth()->Login([&](const auto& r) { relogin.push_back(status(r)); }, false);
  client.Auth()->Login([&](const auto& r) { joined.push_back(status(r)); });
  ASSERT_TRUE(client.harness.StepUntil([&] { return candidate.size() == 1 && relogin.size() == 1; }));
  // The joined login is not part of the wait above. These frames give it time to answer, and give
  // any second answer time to show.
  client.harness.Driver().Step(10);
  EXPECT_EQ(candidate, std::vector<int>{400});
  EXPECT_EQ(relogin, std::vector<int>{200});
  EXPECT_EQ(joined, std::vector<int>{200});
  // One request from the start and one from the re-login; the joined call adds none.
  EXPECT_EQ(client.harness.Peer().Requests("Account/DeviceSignIn").size(), 2u);
}

// Only an accepted answer replaces the bearer: a 2xx answer the sign-in
// refuses (here one without the configuration) leaves the old one in force.
TEST(SignInRequestTest, ARefusedAnswerLeavesTheBearerInForce) {
  RecordedClient client;
  ASSERT_TRUE(client.harness.StartSignedIn());
  // Renames the configuration key in an otherwise normal answer, so the status is 200 but the
  // sign-in has to refuse it.
  std::string refused = SignInFixture("\"ConfigurationInfo\"", "\"UnknownList\"");
  const auto at = refused.find(kFixtureToken);
  // Replacing at npos would throw, so the test stops here if the fixture no longer contains the
  // token.
  ASSERT_NE(at, std::string::npos);
  // A different token makes the two outcomes distinguishable: had the refused answer been adopted,
  // the next request would carry this one.
  refused.replace(at, std::string_view(kFixtureToken).size(), "refused-token");
  client.harness.Peer().Script("Account/DeviceSignIn", {ScriptedAnswer::Json(200, refused)});
  int answers = 0;
  client.Auth()->Login([&](const auto&) { ++answers; }, false);
  ASSERT_TRUE(client.harness.StepUntil([&] { return answers == 1; }));
  // The request that met the refused answer was sent before it arrived, so another login is needed
  // to show which bearer is in force.
  client.Auth()->Login([&](const auto&) { ++answers; }, false);
  ASSERT_TRUE(client.harness.StepUntil([&] { return answers == 2; }));
  const auto sent = client.harness.Peer().Requests("Account/DeviceSignIn");
  // The three are the start, the refused re-login and the one after it, whose header is checked.
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent.back().Header("Authorization"), std::string("Bearer ") + kFixtureToken);
}

// The sign-in's configuration turns compression on ("UseGZip" in the
// fixture): the requests after it ask for gzip and read the gzip answers.
TEST(SignInRequestTest, TheServerCompressionSwitchReachesTheRequests) {
  RecordedClient client;
  ASSERT_TRUE(client.harness.StartSignedIn());
  const auto first = client.harness.Peer().Requests("Account/DeviceSignIn");
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first.front().Header("Accept-Encoding").value_or(""), "") << "asked before the switch was read";
  ScriptedAnswer compressed = ScriptedAnswer::Json(200, SignInFixture());
  // The peer compresses only when the request asks for it, so the answer is gzip only if the
  // switch has taken effect.
  compressed.gzip = peer::GzipMode::IfAsked;
  client.harness.Peer().Script("Account/DeviceSignIn", {compressed});
  // Left empty until the callback runs, which keeps a missing answer apart from a refused one.
  std::optional<bool> accepted;
  client.Auth()->Login([&](const auto& result) { accepted = GSAuthorizationBehavior::IsAccepted(result); }, false);
  ASSERT_TRUE(client.harness.StepUntil([&] { return accepted.has_value(); }));
  EXPECT_TRUE(*accepted) << "the gzip answer was decoded";
  const auto sent = client.harness.Peer().Requests("Account/DeviceSignIn");
  ASSERT_EQ(sent.size(), 2u);
  // Matches a part of the header, so further encodings may be listed beside gzip.
  EXPECT_THAT(sent.back().Header("Accept-Encoding").value_or(""), ::testing::HasSubstr("gzip"));
}

TEST(SignInRequestTest, AccountSlot99SendsTheExternalSignIn) {
  RecordedClient client;
  // The slot and the token are static and are set before the start, because the sign-in made
  // during start-up reads them.
  GameRoot::AccountSelector = 99;
  GSAuthorizationBehavior::AuthToken = "dummy-token";
  ASSERT_TRUE(client.harness.StartSignedIn());
  const auto sent = client.harness.Peer().Requests("Account/ExternalSignIn");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Body(sent.front()).GetString("Provider"), "admin");
  EXPECT_EQ(Body(sent.front()).GetString("Token"), "dummy-token");
  // The external sign-in takes the place of the device one and does not follow it.
  EXPECT_TRUE(client.harness.Peer().Requests("Account/DeviceSignIn").empty());
  EXPECT_FALSE(client.harness.Driver().LogContains("dummy-token"));
}

// A second root on the same store presents the same identifier, followed by
// an offset stored meanwhile; a device's own identifier is used as it is.
TEST(DeviceIdTest, StaysTheSameAcrossRootsAndTakesTheOffset) {
  RecordedClient client;
  ASSERT_TRUE(client.harness.Start());
  ASSERT_TRUE(client.harness.StepUntil([&] { return client.Root() != nullptr; }));
  const std::string first = client.Root()->DeviceId();
  ASSERT_EQ(first.size(), 36u);
  EXPECT_EQ(first, engine::SettingsStore::Instance().GetString("ulvgame.deviceid"));
  // Stored while the root is alive, so the next line can show that the running root does not pick
  // it up.
  DeviceSettings::SetString(DeviceSettings::DeviceIdOffsetKey, "-1234567");
  EXPECT_EQ(client.Root()->DeviceId(), first) << "cached for the life of the root";

  // Imitates a restart within one process: the root objects are destroyed and the preload scene
  // builds a new root, while the settings store keeps its values.
  GameRoot::SetGameStarted(false);
  for (engine::GameObject* root : engine::GameObject::AllRootObjects()) engine::Destroy(root);
  engine::SceneManager::LoadScene(Tamvire::Game::ShellScenes::PreloadSceneIndex);
  ASSERT_TRUE(client.harness.StepUntil([&] { return client.Root() != nullptr; }));
  // The offset is appended to the stored identifier as it stands, so 36 characters become 44.
  EXPECT_EQ(client.Root()->DeviceId(), first + "-1234567");
  // The log may say where the identifier came from but must not contain its value.
  EXPECT_TRUE(client.harness.Driver().LogContains("Device identifier: the stored one"));
  EXPECT_FALSE(client.harness.Driver().LogContains(first));
}

TEST(DeviceIdTest, ADeviceIdentifierIsUsedAsItIs) {
  hockey_test::HarnessOptions options;
  engine::DeviceFacts facts;
  // With an identifier supplied by the device, none has to be generated, and the store must stay
  // without the key.
  facts.deviceUniqueIdentifier = "device-own-1234";
  options.facts = facts;
  RecordedClient client(options);
  ASSERT_TRUE(client.harness.Start());
  ASSERT_TRUE(client.harness.StepUntil([&] { return client.Root() != nullptr; }));
  EXPECT_EQ(client.Root()->DeviceId(), "device-own-1234");
  EXPECT_FALSE(engine::SettingsStore::Instance().HasKey("ulvgame.deviceid"));
  EXPECT_FALSE(client.harness.Driver().LogContains("device-own-1234"));
}

}  // namespace
}  // namespace shell_test

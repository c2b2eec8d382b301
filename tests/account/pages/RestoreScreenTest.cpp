/*
 * Drives the restore window of the settings page with simulated clicks and typing against a
 * scripted peer, and checks what was sent and what the device stored. Each test calls StartClient,
 * then Open, and then acts on the screen it gets back; the helpers count sign-in requests and take
 * a Stored snapshot to compare. The cases cover the input rules, refused logins, an accepted
 * login, restore by code and restore by the platform account.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "account/popups/SmsPopup.h"
#include "account/restore/RestoreScreen.h"
#include "data/json/ValueRecord.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/fakes/FakeGameServices.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/PopupsManager.h"
#include "shell/signin/GSAuthorizationBehavior.h"
#include "tests/account/AccountClientFixture.h"
#include "toolkit/locale/LocaleManager.h"

namespace account_test {
namespace {

using peer::ScriptedAnswer;
using Tamvire::Game::NavigationPageTypes;
using Tamvire::Game::Account::RestoreScreen;
using Tamvire::Game::Account::SmsPopup;

constexpr const char* kTypeKey = "1SocialAccountLoginTypePrefKey";

std::string Local(std::string_view key) { return ZRTools::Localization::LocaleManager::Instance().GetText(key); }

// The login kept on the device, compared as a whole through the defaulted operator. A missing
// login or password is an empty optional, which differs from an empty string; a missing type is
// read as -1.
struct Stored {
  std::optional<std::string> login, password;
  int type;
  bool operator==(const Stored&) const = default;
};

class RestoreScreenTest : public AccountClientTest {
 protected:
  void TearDown() override {
    // The client goes first, so it is gone when the process-wide game services and login type are
    // put back. Without these resets a test that installs the fake services would leave them to
    // the next one.
    AccountClientTest::TearDown();
    engine::PlatformServices::Games(nullptr);
    Tamvire::Game::GSAuthorizationBehavior::RestoreLoginType(Tamvire::Game::SocialAccountTypeEnum::RestoreNone);
  }
  // The settings page with the restore window opened by its button.
  RestoreScreen& Open() {
    Tamvire::Game::Navigation::PageNavigatorManager::Instance()->GotoPage(NavigationPageTypes::Settings);
    // Entering the page asks for the statistics and holds the screen until then.
    Client().Driver().Step(2);
    // A missing popup manager counts as ready; otherwise both the request queue and the preloader
    // must be clear. EXPECT is used because ASSERT needs a function returning void, so a failed
    // wait is reported but does not stop the helper.
    EXPECT_TRUE(StepUntil([] {
      auto* popups = Tamvire::Game::Popups::PopupsManager::Instance();
      return popups == nullptr || (popups->PendingRequests().empty() && !popups->PreloaderShowing());
    }));
    Client().Driver().Step(2);
    RestoreScreen& screen = *engine::GameObject::FindObjectOfType<RestoreScreen>();
    Click(screen.openButton->gameObject());
    EXPECT_TRUE(screen.objectScreen->activeSelf());
    return screen;
  }
  void TypeAndEnd(engine::InputField& field, const std::string& text) {
    // Type appends to what the field holds, so the old text is cleared first. Deactivating the
    // field ends the edit, after which the tests expect the password rule to have run.
    field.SetTextWithoutNotify(std::string());
    Type(field, text);
    field.DeactivateInputField();
    Client().Driver().Step(1);
  }
  Stored Snapshot() {
    return {Protected().Get("1LoginUser"), Protected().Get("1PassUser"),
            engine::SettingsStore::Instance().GetInt(kTypeKey, -1)};
  }
  std::size_t SignIns() { return Client().Peer().Requests("Account/PasswordSignIn").size(); }
  std::string LastSignInEmail() {
    const auto sent = Client().Peer().Requests("Account/PasswordSignIn");
    // Needs at least one sign-in already sent, since back() on an empty list is undefined. An
    // unreadable body or a missing Email gives an empty string.
    return data::json::ValueRecord::Parse(sent.back().body).value_or(data::json::ValueRecord()).GetString("Email").value_or("");
  }
};

TEST_F(RestoreScreenTest, PasswordRuleAndEmptyFields) {
  StartClient();
  RestoreScreen& screen = Open();
  EXPECT_FALSE(screen._goRestoreGpgButton->activeSelf()) << "no game services on this device";
  // Without an address nothing is sent.
  TypeAndEnd(*screen.passwordField, "abcd");
  Click(screen.sendLoginButton->gameObject());
  EXPECT_EQ(SignIns(), 0u);

  TypeAndEnd(*screen.emailField, "old@example.org");
  // Three characters are one short of the rule: the field is emptied and Password() stays empty,
  // so the press below has an address but no password to send.
  TypeAndEnd(*screen.passwordField, "abc");
  EXPECT_EQ(screen.textErrorInfo->text(), Local(RestoreScreen::PASSWORD_MUST_CONTAIN_4_CHARACTERS));
  EXPECT_EQ(screen.passwordField->text(), "");
  EXPECT_EQ(screen.Password(), "");
  Click(screen.sendLoginButton->gameObject());
  // Gives a request sent by mistake some frames to show up before the count is checked.
  Client().Driver().Step(10);
  EXPECT_EQ(SignIns(), 0u);

  TypeAndEnd(*screen.passwordField, "abcd");
  EXPECT_EQ(screen.Password(), "abcd");
  EXPECT_EQ(screen.textErrorInfo->text(), "");
  Click(screen.closeButton->gameObject());
  EXPECT_FALSE(screen.objectScreen->activeSelf());
}

// A refusal shows the message of its code and gives the controls back; the
// stored login of the device stays exactly as it was.
TEST_F(RestoreScreenTest, RefusalsShowTheirMessageAndKeepTheStoredLogin) {
  StartClient();
  RestoreScreen& screen = Open();
  // Taken before anything is typed, so that each refusal below is compared with the untouched
  // login.
  const Stored before = Snapshot();
  TypeAndEnd(*screen.emailField, "old@example.org");
  TypeAndEnd(*screen.passwordField, "secret-1");
  // The last row is a failure without error messages: it too only gives
  // the controls back, and never starts the client over.
  for (const auto& [code, key] : {std::pair<std::string, std::string_view>{"{account_not_found}",
                                                                           RestoreScreen::EMAIL_PASS_NOT_FOUND_KEY},
                                  {"{account_locked}", RestoreScreen::TOO_MANY_EFFORTS_KEY},
                                  {"{something_else}", {}},
                                  {"", {}}}) {
    // Cleared each round so that a message left from the row before cannot pass for this one's.
    // Rows with an empty key expect the text to stay empty.
    screen.textErrorInfo->text("");
    // An empty code selects the answer with status 500 and an empty object; the others go out as a
    // bad request with the code listed under an empty field name.
    Client().Peer().Route("Account/PasswordSignIn", code.empty() ? ScriptedAnswer::Json(500, "{}")
                                                                 : ScriptedAnswer::BadRequest({{"", {code}}}));
    // Counted before the press, so the wait below ends at exactly one more request, and only once
    // it has been answered.
    const std::size_t sent = SignIns();
    Click(screen.sendLoginButton->gameObject());
    ASSERT_TRUE(StepUntil([&] { return SignIns() == sent + 1 && Client().Answered(); })) << code;
    Client().Driver().Step(2);
    EXPECT_TRUE(screen.sendLoginButton->interactable()) << code;
    EXPECT_TRUE(screen.closeButton->interactable()) << code;
    EXPECT_EQ(LastSignInEmail(), "old@example.org");
    EXPECT_EQ(screen.textErrorInfo->text(), key.empty() ? std::string() : Local(key)) << code;
    EXPECT_TRUE(screen.emailField->interactable());
    EXPECT_EQ(Snapshot(), before) << code;
    // Still in the Main scene: the refusal did not start the client over.
    EXPECT_EQ(Client().ActiveScene(), "Main") << code;
  }
  // Neither the typed password nor the typed address may appear in a log line, including those
  // written while the refusals were handled.
  for (const std::string& line : Client().LogLines()) {
    EXPECT_EQ(line.find("secret-1"), std::string::npos) << line;
    EXPECT_EQ(line.find("old@example.org"), std::string::npos) << line;
  }
}

// An accepted login is stored, and the client starts over and signs in with it.
TEST_F(RestoreScreenTest, AnAcceptedLoginStartsTheClientOverWithIt) {
  StartClient();
  RestoreScreen& screen = Open();
  TypeAndEnd(*screen.emailField, "old@example.org");
  TypeAndEnd(*screen.passwordField, "secret-1");
  Click(screen.sendLoginButton->gameObject());
  // The first sign-in comes from the window and the second from the client after it has started
  // over, hence the wait for two and a limit of 2000 frames instead of the default 600.
  ASSERT_TRUE(StepUntil([&] { return SignIns() >= 2; }, 2000));
  EXPECT_EQ(Snapshot(), (Stored{"old@example.org", "secret-1", 5}));
  EXPECT_EQ(LastSignInEmail(), "old@example.org");
}

// Restore by code: the confirmed address signs in 0.7 s after the popup closes.
TEST_F(RestoreScreenTest, RestoreByCodeSignsInWithTheConfirmedAddress) {
  StartClient();
  RestoreScreen& screen = Open();
  ASSERT_TRUE(screen.restoreByPhone->gameObject().activeSelf());
  Click(screen.restoreByPhone->gameObject());
  ASSERT_TRUE(StepUntil([] { return engine::GameObject::FindObjectOfType<SmsPopup>() != nullptr; }));
  Client().Driver().Step(2);
  SmsPopup& popup = *engine::GameObject::FindObjectOfType<SmsPopup>();
  EXPECT_EQ(popup.CurrentMode(), SmsPopup::Mode::Restore);
  Type(*popup._inputPhone, "lost@example.org");
  Click(popup._buttonGetCode->gameObject());
  // The code is typed only once its box accepts input, and by then exactly one code request must
  // have been sent.
  ASSERT_TRUE(StepUntil([&] { return popup._inputCode->interactable(); }));
  EXPECT_EQ(Client().Peer().Requests("Account/GetConfirmCodeForRestoreAccount").size(), 1u);
  Type(*popup._inputCode, "1234");
  Click(popup._buttonOk->gameObject());
  ASSERT_TRUE(StepUntil([&] { return screen._loaderBkg->activeSelf(); }));
  EXPECT_EQ(Client().Peer().Requests("Account/RestoreAccount").size(), 1u);
  // The loader is up and the restore request is out, but the delayed sign-in is not; the next wait
  // lets it come.
  EXPECT_EQ(SignIns(), 0u);
  ASSERT_TRUE(StepUntil([&] { return SignIns() >= 1; }));
  EXPECT_EQ(LastSignInEmail(), "lost@example.org");
  // A sign-in that was sent may not be answered yet, so the test waits for the stored login before
  // comparing the snapshot.
  ASSERT_TRUE(StepUntil([&] { return Protected().Get("1LoginUser").has_value(); }));
  // No password was typed here: the stored one is the confirmed address followed by the suffix
  // that StartClient put into the account settings.
  EXPECT_EQ(Snapshot(), (Stored{"lost@example.org", std::string("lost@example.org") + kDummySuffix, 5}));
}

// A restore by the platform account starts the client over, signing in by
// device with the platform's login type.
TEST_F(RestoreScreenTest, RestoreByThePlatformAccountStartsOver) {
  // Installed through the hook, because the harness resets the process's services and a fake set
  // before StartClient would be lost.
  StartClient({}, [] { engine::PlatformServices::Games(std::make_shared<engine::FakeGameServices>()); });
  RestoreScreen& screen = Open();
  ASSERT_TRUE(screen._goRestoreGpgButton->activeSelf());
  EXPECT_FALSE(screen._goRestoreGcButton->activeSelf());
  // Starting the client may already have signed in by device, so the test waits for the count to
  // grow past this value rather than for a first request.
  const std::size_t deviceSignIns = Client().Peer().Requests("Account/DeviceSignIn").size();
  Click(screen.restoreByGPG->gameObject());
  ASSERT_TRUE(StepUntil([&] { return Client().Peer().Requests("Account/DeviceSignIn").size() > deviceSignIns; }));
  const auto sent = Client().Peer().Requests("Account/DeviceSignIn").back();
  EXPECT_EQ(data::json::ValueRecord::Parse(sent.body).value_or(data::json::ValueRecord()).GetInt("LoginType"), 1);
}

}  // namespace
}  // namespace account_test

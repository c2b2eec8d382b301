/*
 * Checks the popup that asks for an e-mail address, sends a code to it and confirms the code. Two
 * plain tests cover the address rule and the tables that turn server errors into text keys. The
 * fixture tests walk through the modes, a full binding, the countdown and the refusals. In each
 * flow the address is typed first, the code field opens after the answer, and OK needs four
 * characters and accepted rules. Answers come from the scripted peer, so a test changes a route
 * before the click that uses it.
 */
#include <gtest/gtest.h>

#include <string>

#include "account/popups/SmsPopup.h"
#include "data/json/ValueRecord.h"
#include "shell/popups/PopupsManager.h"
#include "tests/account/AccountClientFixture.h"
#include "toolkit/locale/LocaleManager.h"

namespace account_test {
namespace {

using peer::ScriptedAnswer;
using Tamvire::Game::PopupType;
using Tamvire::Game::Account::SmsPopup;
using Tamvire::Game::Popups::PopupsManager;
using Mode = SmsPopup::Mode;

std::string Local(std::string_view key) { return ZRTools::Localization::LocaleManager::Instance().GetText(key); }

// Returns null when no popup is open; the tests use that to wait for it to close.
SmsPopup* Popup() { return engine::GameObject::FindObjectOfType<SmsPopup>(); }

// An empty handle counts as hidden. The object's own flag is read, so a hidden parent makes no
// difference here.
bool Active(const engine::Handle<engine::GameObject>& object) { return object && object->activeSelf(); }

TEST(SmsPopupChecksTest, AddressCheck) {
  // There must be text before the @, between the @ and a dot, and after the dot. "a@.c" fails on
  // the middle part and "a@b." on the last one.
  const std::pair<const char*, bool> cases[] = {
      {"a@b.c", true}, {"a@b.c.d", true}, {"a+b@x.org", true}, {"@b.c", false},
      {"a@.c", false}, {"a@b.", false},   {"ab.c", false},     {"a@bc", false},
  };
  for (const auto& [address, valid] : cases) EXPECT_EQ(SmsPopup::IsAddress(address), valid) << address;
}

TEST(SmsPopupChecksTest, ErrorTablesReadTheFirstCodeOfTheFirstEntry) {
  struct Row {
    ::Network::ErrorMessageMap errors;
    // The same errors are read by both functions, and the keys differ where a code has meaning for
    // one step only.
    std::string_view sendKey, verifyKey;
  };
  // An empty map, an entry without codes and an unknown code all fall back to codeWrong. A missing
  // user reads the same in both steps, a missing or used address matters when sending, and an
  // obsolete version when verifying. In the last row the second code would match, but only the
  // first is read.
  const Row rows[] = {
      {{}, "game.popups.sms.codeWrong", "game.popups.sms.codeWrong"},
      {{{"", {}}}, "game.popups.sms.codeWrong", "game.popups.sms.codeWrong"},
      {{{"", {""}}}, "game.popups.sms.codeWrong", "game.popups.sms.codeWrong"},
      {{{"", {"{invalid_code}"}}}, "game.popups.sms.codeWrong", "game.popups.sms.codeWrong"},
      {{{"", {"{user_not_found}"}}}, "game.popups.sms.restoreNotFound", "game.popups.sms.restoreNotFound"},
      {{{"", {"{email_not_found}"}}}, "game.popups.sms.restoreNotFound", "game.popups.sms.codeWrong"},
      {{{"", {"{email_already_used}"}}}, "game.popups.sms.alreadyUsed", "game.popups.sms.codeWrong"},
      {{{"", {"{obsolete_version}"}}}, "game.popups.sms.codeWrong", "game.common.newbuild"},
      {{{"", {"{other}", "{user_not_found}"}}}, "game.popups.sms.codeWrong", "game.popups.sms.codeWrong"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(SmsPopup::SendCodeErrorKey(row.errors), row.sendKey);
    EXPECT_EQ(SmsPopup::VerifyErrorKey(row.errors), row.verifyKey);
  }
}

class SmsPopupTest : public AccountClientTest {};

TEST_F(SmsPopupTest, ModeTable) {
  StartClient();
  Tamvire::Game::Models::EmailModel model;
  model.Email = "known@example.org";
  struct Row {
    Mode mode;
    std::string_view title;
    bool enterShown, getCodeOn, rulesShown, rulesOn;
    // The mode kept after SetData; it differs from the given one for VerifyAtStart, which has its
    // own title and then continues as Verify.
    Mode stored;
  };
  const Row rows[] = {
      {Mode::Restore, "game.popups.sms.title.restore", true, false, false, true, Mode::Restore},
      {Mode::Attach, "game.popups.sms.title.attach", true, false, true, false, Mode::Attach},
      {Mode::AttachAtSection, "game.popups.sms.title.attachSection", true, false, true, false,
       Mode::AttachAtSection},
      {Mode::Verify, "game.popups.sms.title.verify", false, true, false, true, Mode::Verify},
      {Mode::VerifyAtStart, "game.popups.sms.title.verifyAtStart", false, true, false, true, Mode::Verify},
  };
  for (const Row& row : rows) {
    // Each row gets a fresh popup, so no text or toggle is carried over from the row before.
    ASSERT_NE(PopupsManager::Instance()->AddPopup(PopupType::SmsPopup, true, true, true), nullptr);
    Client().Driver().Step(2);
    SmsPopup& popup = *Popup();
    popup.SetData(row.mode, model);
    EXPECT_EQ(popup._title->text(), Local(row.title));
    EXPECT_EQ(Active(popup._goEnterPhone), row.enterShown);
    // One group is always the opposite of the other: either the address is entered or a known one
    // is verified.
    EXPECT_EQ(Active(popup._goVerifyPhone), !row.enterShown);
    // The verify modes already have an address and can ask for a code at once; the others wait
    // until one is typed.
    EXPECT_EQ(popup._buttonGetCode->interactable(), row.getCodeOn);
    EXPECT_EQ(popup._acceptRules->gameObject().activeSelf(), row.rulesShown);
    // Where the rules are hidden they count as accepted, otherwise OK could never be enabled.
    EXPECT_EQ(popup._acceptRules->isOn(), row.rulesOn);
    EXPECT_FALSE(popup._buttonOk->interactable());
    EXPECT_FALSE(popup._inputCode->interactable());
    EXPECT_EQ(popup.CurrentMode(), row.stored);
    if (!row.enterShown) {
      EXPECT_EQ(popup._phoneToVerify->text(), "known@example.org");
    }
    // The popup is removed and two steps pass, so that Popup() finds the new one in the next
    // round.
    PopupsManager::Instance()->RemovePopup(PopupType::SmsPopup, true);
    Client().Driver().Step(2);
  }
}

// Without an address the loading screen opens the popup in attach mode; the
// address goes to the server as typed, "+" and all, and the confirmed login
// is stored in the protected storage and never logged.
TEST_F(SmsPopupTest, BindsAnAddressInTheNoEmailScenario) {
  StartClient("no-email");
  ASSERT_TRUE(StepUntil([] { return Popup() != nullptr; }));
  Client().Driver().Step(2);
  SmsPopup& popup = *Popup();
  EXPECT_EQ(popup.CurrentMode(), Mode::Attach);
  // Both fields say what they take while empty.
  for (engine::InputField* field : {popup._inputPhone.Get(), popup._inputCode.Get()}) {
    auto* hint = dynamic_cast<engine::Label*>(field->placeholder());
    ASSERT_NE(hint, nullptr);
    EXPECT_FALSE(hint->text().empty());
  }
  // The address is asked for first: its hint shows (the code's group is hidden).
  EXPECT_TRUE(popup._inputPhone->placeholder()->gameObject().activeInHierarchy());
  EXPECT_EQ(dynamic_cast<engine::Label*>(popup._inputPhone->placeholder())->text(), Local("game.popups.sms.hint.address"));

  Type(*popup._inputPhone, "a+b@x.org");
  ASSERT_TRUE(popup._buttonGetCode->interactable());
  // A double tap asks for one code: the button waits for the answer.
  Click(popup._buttonGetCode->gameObject());
  // The button goes off within the click itself, before any answer, which is why the second click
  // below sends nothing.
  EXPECT_FALSE(popup._buttonGetCode->interactable());
  Click(popup._buttonGetCode->gameObject());
  ASSERT_TRUE(StepUntil([&] { return Active(popup._goVerifyPhone); }));
  const auto codeRequests = Client().Peer().Requests("Account/GetConfirmCode");
  ASSERT_EQ(codeRequests.size(), 1u);
  // The body is a bare JSON string, hence the quotes, and the plus sign is neither escaped nor
  // turned into a space.
  EXPECT_EQ(codeRequests.front().body, "\"a+b@x.org\"");
  EXPECT_FALSE(Active(popup._goEnterPhone));
  EXPECT_EQ(popup._phoneToVerify->text(), "a+b@x.org");
  // Puts the first value of the countdown into the translated text by replacing the three
  // characters "{0}" with 60.
  EXPECT_EQ(popup._getCodeButtonText->text(), Local("game.popups.sms.left").replace(
                                                  Local("game.popups.sms.left").find("{0}"), 3, "60"));

  // Three or five characters never do; four need the rules accepted.
  Type(*popup._inputCode, "123");
  EXPECT_FALSE(popup._buttonOk->interactable());
  // Typing appends, so the field now holds "1234". The length is right, but OK stays off until the
  // rules are accepted.
  Type(*popup._inputCode, "4");
  EXPECT_FALSE(popup._buttonOk->interactable());
  Click(popup._acceptRules->gameObject());
  ASSERT_TRUE(popup._buttonOk->interactable());

  // Two presses within 2 s send one confirmation.
  Click(popup._buttonOk->gameObject());
  // The popup is still open here; after the wait below its reference must no longer be used.
  Click(popup._buttonOk->gameObject());
  ASSERT_TRUE(StepUntil([] { return Popup() == nullptr; }));
  const auto confirms = Client().Peer().Requests("Account/ConfirmAccount");
  ASSERT_EQ(confirms.size(), 1u);
  // A body that cannot be parsed becomes an empty record, so the comparisons fail with a message
  // instead of reading a missing value.
  const auto body = data::json::ValueRecord::Parse(confirms.front().body).value_or(data::json::ValueRecord());
  EXPECT_EQ(body.GetString("Email"), "a+b@x.org");
  EXPECT_EQ(body.GetString("Code"), "1234");

  EXPECT_EQ(Protected().Get("1LoginUser"), "a+b@x.org");
  EXPECT_EQ(Protected().Get("1PassUser"), std::string("a+b@x.org") + kDummySuffix);
  EXPECT_EQ(engine::SettingsStore::Instance().GetInt("1SocialAccountLoginTypePrefKey", -1), 5);
  ASSERT_TRUE(StepUntil([] { return !AlertTitle().empty(); }));
  EXPECT_EQ(AlertTitle(), Local("game.popups.sms.thanks"));
  // Looks through all log lines for both the address and the suffix of the stored password, since
  // either alone would give part of the login away.
  for (const std::string& line : Client().LogLines()) {
    EXPECT_EQ(line.find("a+b@x.org"), std::string::npos) << line;
    EXPECT_EQ(line.find(kDummySuffix), std::string::npos) << line;
  }
}

TEST_F(SmsPopupTest, TheCountdownEndsInUpperCaseAndReturnsToAddressEntry) {
  StartClient();
  PopupsManager::Instance()->AddPopup(PopupType::SmsPopup, true, true, true);
  Client().Driver().Step(2);
  SmsPopup& popup = *Popup();
  popup.SetData(Mode::Restore, std::nullopt);
  Type(*popup._inputPhone, "a@b.c");
  Click(popup._buttonGetCode->gameObject());
  ASSERT_TRUE(StepUntil([&] { return Active(popup._goVerifyPhone); }));
  // Restoring has its own request, separate from the one used when an address is attached.
  EXPECT_EQ(Client().Peer().Requests("Account/GetConfirmCodeForRestoreAccount").size(), 1u);
  // The countdown starts at 60. After 30 s the button is still off, and the 31 s that follow make
  // 61, just past the end.
  Seconds(30);
  EXPECT_FALSE(popup._buttonGetCode->interactable());
  Seconds(31);
  EXPECT_TRUE(popup._buttonGetCode->interactable());
  EXPECT_EQ(popup._getCodeButtonText->text(), "GET CODE");
  EXPECT_TRUE(Active(popup._goEnterPhone));
  EXPECT_FALSE(Active(popup._goVerifyPhone));
}

// Refusals open the alert of their table and leave the stored login as it was.
TEST_F(SmsPopupTest, RefusalsShowTheirAlertAndStoreNothing) {
  StartClient();
  PopupsManager::Instance()->AddPopup(PopupType::SmsPopup, true, true, true);
  Client().Driver().Step(2);
  SmsPopup& popup = *Popup();
  // Replaces the peer's usual answer for this request until the route is set again.
  Client().Peer().Route("Account/GetConfirmCode", ScriptedAnswer::BadRequest({{"", {"{email_already_used}"}}}));
  Type(*popup._inputPhone, "a@b.c");
  Click(popup._buttonGetCode->gameObject());
  ASSERT_TRUE(StepUntil([] { return !AlertTitle().empty(); }));
  EXPECT_EQ(AlertTitle(), Local("game.popups.sms.alreadyUsed"));
  EXPECT_TRUE(Active(popup._goEnterPhone));
  EXPECT_FALSE(popup._inputCode->interactable());
  EXPECT_TRUE(popup._buttonGetCode->interactable()) << "a refusal lets the player ask again";
  // The first alert has to go, or its title would end the next wait at once and be taken for the
  // answer to the confirmation.
  PopupsManager::Instance()->RemovePopup(PopupType::AlertPopup, true);
  Client().Driver().Step(2);

  Client().Peer().Route("Account/GetConfirmCode", ScriptedAnswer::Json(200, "{}"));
  // An entry without a code is a refusal with no reason given, which falls back to the codeWrong
  // text.
  Client().Peer().Route("Account/ConfirmAccount", ScriptedAnswer::BadRequest({{"", {}}}));
  Click(popup._buttonGetCode->gameObject());
  ASSERT_TRUE(StepUntil([&] { return Active(popup._goVerifyPhone); }));
  Click(popup._acceptRules->gameObject());
  Type(*popup._inputCode, "9999");
  Click(popup._buttonOk->gameObject());
  ASSERT_TRUE(StepUntil([] { return !AlertTitle().empty(); }));
  EXPECT_EQ(AlertTitle(), Local("game.popups.sms.codeWrong"));
  // A wrong code leaves the popup open, so the player can try again.
  EXPECT_NE(Popup(), nullptr);
  EXPECT_FALSE(Protected().Has("1LoginUser"));
  EXPECT_FALSE(Protected().Has("1PassUser"));
}

}  // namespace
}  // namespace account_test

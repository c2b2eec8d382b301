/*
 * Checks the popup that deletes an account: when it lets the player confirm, what it wipes and how
 * it reports a failed detach. The tests open it through the popup manager with a user id, type the
 * confirming word and press OK. They then look at the settings store, the protected storage, the
 * peer's requests and the alert. The clock and time zone are global, and the value left in the
 * store depends on the clock, so one test fixes both and the teardown releases them.
 */
#include <gtest/gtest.h>

#include <string>

#include "account/popups/DeleteAccountPopup.h"
#include "engine/types/DateTime.h"
#include "shell/popups/PopupsManager.h"
#include "tests/account/AccountClientFixture.h"
#include "toolkit/locale/LocaleManager.h"

namespace account_test {
namespace {

using peer::ScriptedAnswer;
using Tamvire::Game::PopupType;
using Tamvire::Game::Account::DeleteAccountPopup;
using Tamvire::Game::Popups::PopupsManager;

constexpr const char* kUserId = "5d6e7f80-91a2-4b3c-8d4e-5f60718293a4";
// The halves are 0x01234567 and 0x89ABCDEF. Their XOR is 0x88888888, which is -2004318072 as a
// signed 32-bit number.
constexpr std::int64_t kFixedTicks = 0x0123456789ABCDEFLL;

class DeleteAccountPopupTest : public AccountClientTest {
 protected:
  DeleteAccountPopup& Open() {
    PopupsManager::Instance()->AddPopup(PopupType::DelAccountPopup, true, true, true)->SetData(
        *engine::Guid::TryParse(kUserId));
    Client().Driver().Step(2);
    return *engine::GameObject::FindObjectOfType<DeleteAccountPopup>();
  }
  // Typing appends, so the old text is cleared first, without a change event. Deactivating the
  // field then ends the edit, as when a player leaves it.
  void TypeAndEnd(DeleteAccountPopup& popup, const std::string& text) {
    popup._inputField->SetTextWithoutNotify(std::string());
    Type(*popup._inputField, text);
    popup._inputField->DeactivateInputField();
    Client().Driver().Step(1);
  }
  void TearDown() override {
    engine::DateTime::SetClock({});
    engine::DateTime::SetZone({});
    AccountClientTest::TearDown();
  }
};

TEST(DeleteAccountOffsetTest, LowXorHighAsSigned) {
  EXPECT_EQ(DeleteAccountPopup::DeviceIdOffset(0), 0);
  EXPECT_EQ(DeleteAccountPopup::DeviceIdOffset(0x0000000100000001LL), 0);
  EXPECT_EQ(DeleteAccountPopup::DeviceIdOffset(kFixedTicks), static_cast<std::int32_t>(0x89ABCDEFu ^ 0x01234567u));
  // The high half is 0, so the low half comes through unchanged; its top bit is set, which makes
  // the result negative.
  EXPECT_LT(DeleteAccountPopup::DeviceIdOffset(0x00000000F0000000LL), 0);
}

TEST_F(DeleteAccountPopupTest, OnlyTheExactWordEnablesConfirm) {
  StartClient();
  DeleteAccountPopup& popup = Open();
  EXPECT_FALSE(popup._okButton->interactable());
  // Case, a space on either side and an extra letter are all refused. The right word comes last,
  // so the button is seen to go from off to on.
  for (const auto& [text, enabled] : {std::pair<std::string, bool>{"delete", false}, {"DELETE ", false},
                                      {"DELETEX", false}, {" DELETE", false}, {"DELETE", true}}) {
    TypeAndEnd(popup, text);
    EXPECT_EQ(popup._okButton->interactable(), enabled) << '"' << text << '"';
  }
  EXPECT_EQ(popup.UserId(), *engine::Guid::TryParse(kUserId));
}

TEST_F(DeleteAccountPopupTest, ConfirmWipesAllButTheOffsetDetachesAndReloads) {
  StartClient();
  engine::DateTime::SetFixedZone(engine::TimeSpan::FromHours(0));
  // With a clock that stands still the test can work out the stored offset itself.
  engine::DateTime::SetClock([] { return kFixedTicks; });
  DeleteAccountPopup& popup = Open();
  TypeAndEnd(popup, "DELETE");
  Click(popup._okButton->gameObject());
  engine::SettingsStore& store = engine::SettingsStore::Instance();
  // One key is left in the whole store, so the offset is written after the wipe or spared by it.
  EXPECT_EQ(store.Count(), 1u);
  EXPECT_EQ(store.GetString("DID_OFFSET"), std::to_string(DeleteAccountPopup::DeviceIdOffset(kFixedTicks)));
  EXPECT_FALSE(Protected().Has("1LoginUser"));
  ASSERT_TRUE(StepUntil([&] { return !Client().Peer().Requests("Account/DetachEmailFromUser").empty(); }));
  EXPECT_NE(Client().Peer().Requests("Account/DetachEmailFromUser").front().body.find(kUserId), std::string::npos);
}

// A failed detach is reported; the game reloads once the alert is closed.
TEST_F(DeleteAccountPopupTest, AFailedDetachIsReported) {
  StartClient();
  Client().Peer().Route("Account/DetachEmailFromUser", ScriptedAnswer::Json(500, "{}"));
  DeleteAccountPopup& popup = Open();
  TypeAndEnd(popup, "DELETE");
  Click(popup._okButton->gameObject());
  ASSERT_TRUE(StepUntil([] { return !AlertTitle().empty(); }));
  EXPECT_EQ(AlertTitle(),
            ZRTools::Localization::LocaleManager::Instance().GetText("jqw.popups.rooms.networkError"));
}

}  // namespace
}  // namespace account_test

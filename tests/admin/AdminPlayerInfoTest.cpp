/*
 * Checks the player card from the text it shows to the requests its buttons send. Most tests open
 * the card, press a button by name, and then read either an alert or the recorded request. With
 * the recorder installed nothing is answered by itself, so a test that expects a follow-up request
 * must first answer the one before it. Call indexes run on until the list is cleared.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "admin/AdminTemplates.h"
#include "admin/player/AdminPlayerInfo.h"
#include "data/records/SignInResultModel.h"
#include "engine/platform/Clipboard.h"
#include "game/admin/AdminAlerts.h"
#include "game/admin/AdminGateway.h"
#include "game/admin/GSAdminController.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/scenes/OpenScreenRegistry.h"
#include "tests/admin/AdminCardTest.h"
#include "tests/admin/RecordingAdminGateway.h"
#include "tests/social/SocialClientTest.h"

// The admin player card in the signed-in client of the admin scenario: what
// it shows of the stand-in's user record, the requests its buttons build
// (through a recording gateway), the default gateway's unavailable answers,
// and the gate that lets only a server-flagged administrator open it.
namespace admin_test {
namespace {

using Tamvire::Game::OpenScreenRegistry;
using Tamvire::Game::PopupType;
using Tamvire::Game::ScreenName;
using Tamvire::Game::Controllers::AdminGateway;
using Tamvire::Game::Controllers::AdminStatus;
using Tamvire::Game::Controllers::GSAdminController;
using Tamvire::Game::Popups::BasePopup;
using Tamvire::Game::Popups::PopupsManager;
using Tamvire::Game::Views::Popups::AdminPlayerInfo;
using Request = Network::Admin::AdminChangeCurrencyRequest;

// The value a currency request carries in the balance fields that are to be left alone.
constexpr int kUnchanged = Request::Unchanged;

using AdminPlayerInfoTest = AdminCardTest;

// The cost of a level grows by the step times a rising factor. With step 50 and 10 % the factors
// are 1.2 and 1.3, so 100 grows by 60 to 160 and by 65 to 225. The text shows what is left after
// paying for the levels: 259 - 100 = 159, which is short of 160, so "159/160 (1)". At the highest
// level nothing more is paid and the rest piles up: 1000 - 100 - 160 = 740.
TEST(AdminPlayerInfoTexts, CaptainLevelsFollowTheTeamPagesRule) {
  struct Case {
    int exp, maxLevel, first, step;
    double percent;
    const char* text;
  };
  // First 100, step 50, 10 %: levels cost 100, 160, 225.
  for (const Case& c : {Case{250, 0, 100, 50, 10, "250/100 (0)"}, Case{99, 5, 100, 50, 10, "99/100 (0)"},
                        Case{100, 5, 100, 50, 10, "0/160 (1)"}, Case{260, 5, 100, 50, 10, "0/225 (2)"},
                        Case{259, 5, 100, 50, 10, "159/160 (1)"}, Case{1000, 2, 100, 50, 10, "740/225 (2)"},
                        // 25 % of level 0: 1.5 x 3 = 4.5, halved to the even 4.
                        Case{10, 5, 10, 3, 25, "0/14 (1)"}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(AdminPlayerInfo::CaptainLevelText(c.exp, c.maxLevel, c.first, c.step, c.percent), c.text);
  }
}

// The gate is tested in three places: the controller's flag, the refusal text of the templates,
// and the popup registry. They must agree for a given flag.
TEST_F(AdminPlayerInfoTest, OpensOnlyForAServerFlaggedAdministrator) {
  struct Case {
    const char* flag;
    bool opens;
  };
  for (const Case& c : {Case{"False", false}, Case{"0", false}, Case{nullptr, false}, Case{"TRUE", true},
                        Case{"1", true}}) {
    SCOPED_TRACE(c.flag != nullptr ? c.flag : "absent");
    // A new controller has read no flag before, so the result comes from this configuration alone.
    // The absent flag is tested just here and skips the popup part.
    GSAdminController fresh;
    BrelloqDraskel::Data::ResultModels::SignInResultModel result;
    result.ConfigurationInfo =
        std::make_shared<std::vector<BrelloqDraskel::Data::InfoModels::ConfigurationInfoModel>>();
    if (c.flag != nullptr) {
      BrelloqDraskel::Data::InfoModels::ConfigurationInfoModel entry;
      entry.Key = "isAdmin";
      entry.Value = c.flag;
      result.ConfigurationInfo->push_back(entry);
    }
    fresh.ReadConfiguration(result);
    EXPECT_EQ(fresh.IsAdmin(), c.opens);
    if (c.flag == nullptr) continue;
    // The popup asks the client's own controller, so the same configuration is read into that one
    // as well before opening.
    Admin().ReadConfiguration(result);
    EXPECT_EQ(Tamvire::Game::Views::AdminTemplates::Refusal().empty(), c.opens);
    std::string outcome = "pending";
    OpenScreenRegistry::Open(ScreenName::Popup(PopupType::AdminPlayerInfo),
                             [&](const std::string& error) { outcome = error; });
    ASSERT_TRUE(Run([&] { return outcome != "pending"; }));
    EXPECT_EQ(outcome.empty(), c.opens) << outcome;
    // Empties the stack, so that a card opened in one case is not still there when the next
    // begins.
    while (PopupsManager::Instance()->GetCurrentPopup() != nullptr) {
      PopupsManager::Instance()->RemovePopup(PopupsManager::Instance()->GetCurrentPopup(), true);
    }
  }
}

TEST_F(AdminPlayerInfoTest, ShowsTheRecordWithEscapedNamesAndTheCaptainLevels) {
  ASSERT_TRUE(Admin().IsAdmin()) << "the admin scenario flags the user";
  AdminPlayerInfo* card = OpenCard();
  ASSERT_NE(card, nullptr);
  // The two names are escaped one by one and the card's colour tag is added around the second, so
  // markup typed by a player shows as text while the card's own still works.
  EXPECT_EQ(Text(card->_name.Get()),
            engine::EscapeRichText("Polar <b>Bears</b>") + " <color=#20B926>[" +
                engine::EscapeRichText("<color=red>Ice</color>King") + "]</color>");
  EXPECT_EQ(Text(card->_id.Get()), "1a2b0082-0000-4000-8000-000000000082");
  EXPECT_EQ(Shown(*card, "_money"), "32000");
  EXPECT_EQ(Shown(*card, "_lc"), "") << "an absent balance shows nothing";
  EXPECT_EQ(Shown(*card, "_career3Val"), "3");
  // Scenario constants: first 100, step 50, 10 %.
  EXPECT_EQ(Shown(*card, "_expValue"), "60/160 (1)");
  EXPECT_EQ(Shown(*card, "_expValue2"), "99/100 (0)");
  EXPECT_EQ(Text(card->_s3x3Points.Get()), "18");
  EXPECT_EQ(Text(card->_premiums[1].Get()), "Большой прем\nКУПЛЕН");
  EXPECT_EQ(Text(card->_premiums[0].Get()), "Малый прем\n------");
  EXPECT_EQ(Text(card->_vip.Get()), "VIP [3] 250/400");
  EXPECT_EQ(Text(card->_banText.Get()), "Бан на, минут:");
  EXPECT_EQ(Text(card->_personExcellenceGained.Get()), "Полученные превосходства:  12, 40,");
}

TEST_F(AdminPlayerInfoTest, TheDefaultGatewayAnswersUnavailableAndSendsNothing) {
  AdminPlayerInfo* card = OpenCard();
  ASSERT_NE(card, nullptr);
  client.Peer().ClearRequests();
  // The amounts must be whole numbers, because a balance button sends nothing for other text and
  // no alert would come.
  Type(*card, "_moneyInput", "500");
  Type(*card, "_banInput", "30");
  for (std::string_view button : {"_btnAddMoney", "_banButton", "_btnGetAuthToken", "_vipFix", "_btnCurrenciesLog",
                                  "_btnPlayersLog", "_btnShowAuthLog", "_btnShowTutor", "_showRewards"}) {
    SCOPED_TRACE(button);
    Press(*card, button);
    ASSERT_TRUE(Run([] { return !AlertTitle().empty(); }, 60));
    EXPECT_EQ(AlertTitle(), "The server does not serve administration");
    CloseAlerts();
    // Hides the blocks that a button may have opened, so the next press starts from the same card.
    if (card->_goAuthLog) card->_goAuthLog->SetActive(false);
    if (card->_rewardsGo) card->_rewardsGo->SetActive(false);
  }
  EXPECT_TRUE(client.Peer().Requests().empty()) << "no administration request reaches a server";
}

// For the valid inputs, one request changes one balance and a second one reloads the record. Add
// and set share an operation and differ in IsAdd.
TEST_F(AdminPlayerInfoTest, BalanceButtonsChangeOnlyTheirOwnFieldAndRefresh) {
  auto gateway = std::make_shared<RecordingAdminGateway>();
  AdminGateway::Install(gateway);
  AdminPlayerInfo* card = OpenCard();
  ASSERT_NE(card, nullptr);
  struct Case {
    const char* input;
    const char* button;
    const char* text;
    const char* field;
    int value;
    bool isAdd;
  };
  // The cases cover trailing letters, spaces around a number, which are ignored, and a negative
  // value, which is allowed for a set.
  for (const Case& c : {Case{"_moneyInput", "_btnSetMoney", "12a", nullptr, 0, false},
                        Case{"_goldInput", "_btnAddGold", " 25 ", "Gold", 25, true},
                        Case{"_career3", "_career3Set", "-7", "CareerBranch3", -7, false},
                        Case{"_expInput2", "_btnAddExp2", "40", "Exp2", 40, true}}) {
    SCOPED_TRACE(c.button);
    gateway->calls.clear();
    Type(*card, c.input, c.text);
    Press(*card, c.button);
    if (c.field == nullptr) {
      EXPECT_TRUE(gateway->calls.empty()) << "an input that is no whole number sends nothing";
      continue;
    }
    ASSERT_EQ(gateway->calls.size(), 1u);
    EXPECT_EQ(gateway->calls[0].operation, "AdminProcessCurrency");
    const auto args = gateway->Arguments(0);
    EXPECT_EQ(args.GetString("UserId"), "1a2b0082-0000-4000-8000-000000000082");
    EXPECT_EQ(args.GetBool("IsAdd"), c.isAdd);
    // Goes through the keys that were really sent, so a balance changed by mistake shows up under
    // its own name.
    for (const std::string& key : args.Keys()) {
      if (key == "UserId" || key == "IsAdd") continue;
      EXPECT_EQ(args.GetInt(key), key == c.field ? c.value : kUnchanged) << key;
    }
    // UserId, IsAdd and 19 balances. The count catches a field that is missing, which the loop
    // above would not notice.
    EXPECT_EQ(args.Keys().size(), 21u);
    // Success or not, the card asks for the record again and shows it.
    gateway->Answer(0, AdminStatus::Failed);
    ASSERT_EQ(gateway->calls.size(), 2u);
    EXPECT_EQ(gateway->calls[1].operation, "AdminSearchUserById");
  }
  // The reload from the last case is still open and gets its answer here. Its 260 points pay 100
  // and 160, which leaves 0 of 225 at level 2.
  gateway->Answer(gateway->calls.size() - 1, AdminStatus::Ok,
                  R"([{"TeamName":"Renamed","Money":7,"CaptainExp":260,"Id":"00000000-0000-0000-0000-000000000000"}])");
  EXPECT_EQ(Shown(*card, "_money"), "7");
  EXPECT_EQ(Shown(*card, "_expValue"), "0/225 (2)");
  // The record came with an all-zero id. Taking it over would point later requests from this card
  // at another user.
  EXPECT_EQ(Text(card->_id.Get()), "1a2b0082-0000-4000-8000-000000000082") << "the card keeps its user's id";
}

// The change takes two requests, the second sent from the reply to the first. A failed first step
// sends nothing more, while a failed second step still reloads the record, since the old name is
// already unconfirmed by then.
TEST_F(AdminPlayerInfoTest, ANicknameChangeIsAnUnconfirmThenAConfirmAndStopsOnFailure) {
  auto gateway = std::make_shared<RecordingAdminGateway>();
  AdminGateway::Install(gateway);
  AdminPlayerInfo* card = OpenCard();
  ASSERT_NE(card, nullptr);
  Press(*card, "_btnVerification");
  ASSERT_TRUE(card->_verifyBlock->activeSelf());
  // The input holds the raw nickname without escaping, because this text is what would be sent
  // back.
  EXPECT_EQ(card->_verifyInput->text(), "<color=red>Ice</color>King");

  Type(*card, "_verifyInput", "A");
  Press(*card, "_verifybutton");
  EXPECT_TRUE(gateway->calls.empty()) << "one character sends nothing";

  Type(*card, "_verifyInput", "Frost");
  Press(*card, "_verifybutton");
  ASSERT_EQ(gateway->calls.size(), 1u);
  EXPECT_EQ(gateway->calls[0].operation, "AdminUnConfirmVerification");
  gateway->Answer(0, AdminStatus::Failed);
  EXPECT_EQ(gateway->calls.size(), 1u) << "a failed unconfirm ends the change";

  // The input still holds "Frost", so pressing again starts over with a new unconfirm request at
  // index 1.
  Press(*card, "_verifybutton");
  ASSERT_EQ(gateway->calls.size(), 2u);
  gateway->Answer(1, AdminStatus::Ok);
  ASSERT_EQ(gateway->calls.size(), 3u);
  EXPECT_EQ(gateway->calls[2].operation, "AdminConfirmVerification");
  EXPECT_EQ(gateway->Arguments(2).GetString("nickName"), "Frost");
  gateway->Answer(2, AdminStatus::Failed);
  ASSERT_EQ(gateway->calls.size(), 4u);
  EXPECT_EQ(gateway->calls[3].operation, "AdminSearchUserById");
}

TEST_F(AdminPlayerInfoTest, QueueResetsAskFirstAndTheTokenGoesOnlyToTheClipboard) {
  auto gateway = std::make_shared<RecordingAdminGateway>();
  AdminGateway::Install(gateway);
  AdminPlayerInfo* card = OpenCard();
  ASSERT_NE(card, nullptr);
  Press(*card, "_breakQueueCups");
  ASSERT_TRUE(Run([] { return !AlertTitle().empty(); }, 60));
  EXPECT_EQ(AlertTitle(), "Сбросить KVRobot по Кубкам?");
  EXPECT_TRUE(gateway->calls.empty()) << "nothing before the confirmation";
  // Yes sends the request directly, so it can be checked without waiting.
  Click(Alert()->_basePopupControls.yesButton->gameObject());
  ASSERT_EQ(gateway->calls.size(), 1u);
  EXPECT_EQ(gateway->calls[0].operation, "AdminBreakTournamentQueued");
  // The question must be gone before the next step, or its title would end the later wait for the
  // clipboard message.
  ASSERT_TRUE(Run([] { return Alert() == nullptr; }, 120)) << "the confirmation closes on yes";

  Press(*card, "_btnGetAuthToken");
  ASSERT_EQ(gateway->calls.size(), 2u);
  gateway->Answer(1, AdminStatus::Ok, R"("secret-token-82")");
  // The reply body is a JSON string, and the clipboard gets its content without the quotes. The
  // alert below says just that something was copied.
  EXPECT_EQ(engine::Clipboard::Text(), "secret-token-82");
  ASSERT_TRUE(Run([] { return !AlertTitle().empty(); }, 60));
  EXPECT_EQ(AlertTitle(), "Токен входа скопирован!");
}

}  // namespace
}  // namespace admin_test

/*
 * Runs the shop, rush and fuss controllers inside a signed-in client and checks both what they
 * send and what they keep. A test scripts the server's answers for a path, calls a controller,
 * steps frames until its callback or record shows the reply, and then reads the recorded requests
 * and the controller's fields. Where nothing is meant to happen there is no condition to step
 * towards, so the test waits for the answers to come in and looks afterwards. Scripts must be set
 * before the call that uses them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "game/progression/FussController.h"
#include "game/progression/RushController.h"
#include "game/progression/ShopController.h"
#include "shell/popups/BasePopup.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "tests/app/client/ClientFixture.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/timer/GameTimer.h"
#include "toolkit/widgets/ShellFacts.h"

// The shop's reference data and promo code, and the rush and fuss tracks,
// against the stand-in server.
namespace progression_event_controllers_test {
namespace {

using Tamvire::Game::PopupType;
using Tamvire::Game::Controllers::FussController;
using Tamvire::Game::Controllers::RushController;
using Tamvire::Game::Controllers::ShopController;
using Tamvire::Game::Popups::PopupsManager;
using peer::BodyShape;
using peer::ScriptedAnswer;

class EventControllersServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(client.StartInMain());
    ASSERT_TRUE(Step([] { return Tamvire::Game::UI::ShellFacts::LoadingScreenGone(); }));
    auto* root = Tamvire::Game::GameRoot::Instance();
    shop = root->GetController<ShopController>();
    rush = root->GetController<RushController>();
    fuss = root->GetController<FussController>();
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(rush, nullptr);
    ASSERT_NE(fuss, nullptr);
    // The sign-in makes requests of its own; dropping them lets the tests count from zero.
    Peer().ClearRequests();
  }

  bool Step(const std::function<bool()>& done, int frames = 1500) { return client.harness.StepUntil(done, frames); }
  peer::PeerServer& Peer() { return client.harness.Peer(); }
  // For outcomes without a callback to wait on, such as a refused take. The extra frames give the
  // controllers and popups time to act on the answers.
  void Settle() {
    client.harness.AwaitAnswers();
    client.harness.Driver().Step(5);
  }

  // The texts of the alert popup, removed afterwards; empty when none opens
  // (waited for a while, as the foreground reply closes its overlay first).
  std::string TakeAlert(bool expected = true) {
    auto* manager = PopupsManager::Instance();
    Tamvire::Game::Popups::IPopup* alert = nullptr;
    // Keeps the last alert on the stack if there are several, and is also the condition stepped on
    // below.
    const auto find = [&] {
      for (auto* popup : manager->Stack()) {
        if (popup->Type() == PopupType::AlertPopup) alert = popup;
      }
      return alert != nullptr;
    };
    // An expected alert gets up to 300 frames to open. Otherwise the stack is looked at once, so a
    // caller that expects none has to let the answers settle first.
    if (expected) {
      Step(find, 300);
    } else {
      find();
    }
    if (alert == nullptr) return {};
    std::string texts;
    for (auto* label : alert->PopupObject().GetComponentsInChildren<engine::Label>(true)) {
      // The separator after each label keeps a searched text from matching across two labels.
      texts += label->text();
      texts += '|';
    }
    // Left on the stack, this alert would be found again by the next call in the same test and
    // pass for a new one.
    manager->RemovePopup(alert, true);
    client.harness.Driver().Step(2);
    return texts;
  }
  // Alerts are compared with the localised text of their key, so the tests don't depend on the
  // wording.
  static std::string Text(std::string_view key) { return ZRTools::Localization::LocaleManager::Instance().GetText(key); }

  app_test::ClientFixture client;
  // Set in SetUp from the GameRoot and not deleted here; they are usable only while the client
  // runs.
  ShopController* shop = nullptr;
  RushController* rush = nullptr;
  FussController* fuss = nullptr;
};

TEST_F(EventControllersServerTest, ReferenceLoadsRetryOnTheirDelaysUntilTheyArrive) {
  // A list that is already held isn't requested, so the ones from the sign-in have to go before
  // the loads can be observed.
  shop->VipLevels.reset();
  shop->InGamePrices.reset();
  Peer().Script("/Data/vip-levels", {ScriptedAnswer::Json(500, ""), ScriptedAnswer::Json(500, ""),
                                     ScriptedAnswer::Json(200, R"([{"Level":1,"RewardBonus":2}])")});
  Peer().Script("/Market/GetInGamePrices", {ScriptedAnswer::Json(503, ""), ScriptedAnswer::Json(
                                                                               200, R"([{"Product":"X","Price":7}])")});
  int called = 0;
  // The times, counted from the start, at which the requests were first seen.
  std::vector<float> vipAt, pricesAt;
  const float start = engine::Time::time();
  shop->LoadVipLevels([&] { ++called; });
  shop->LoadInGamePrices();
  ASSERT_TRUE(client.harness.StepUntil(
      [&] {
        // Noted while stepping, as the request list is compared with the times so far once per
        // check. A request is thus dated to the frame in which it shows up, which is why the gaps
        // below are compared with a tolerance of 0.5.
        const float now = engine::Time::time() - start;
        if (Peer().Requests("/Data/vip-levels").size() > vipAt.size()) vipAt.push_back(now);
        if (Peer().Requests("/Market/GetInGamePrices").size() > pricesAt.size()) pricesAt.push_back(now);
        // The levels report through their callback, but the prices were loaded without one, so
        // their list itself is the sign.
        return called == 1 && shop->InGamePrices;
      },
      20000));
  // Two failures and the success make three requests, and so two gaps to measure; the prices fail
  // once and have one gap.
  ASSERT_EQ(vipAt.size(), 3u);
  EXPECT_NEAR(vipAt[1] - vipAt[0], ShopController::VipLevelsRetryDelay, 0.5);
  EXPECT_NEAR(vipAt[2] - vipAt[1], ShopController::VipLevelsRetryDelay, 0.5);
  ASSERT_EQ(pricesAt.size(), 2u);
  EXPECT_NEAR(pricesAt[1] - pricesAt[0], ShopController::InGamePricesRetryDelay, 0.5);
  EXPECT_EQ(shop->LevelOf(1)->RewardBonus, 2);
  EXPECT_EQ(shop->PriceOf("X"), 7);
  // Present lists are not asked for again; the callback runs at once.
  shop->LoadVipLevels([&] { ++called; });
  shop->LoadInGamePrices();
  // Checked before any frame is stepped, which proves that the second callback ran inside the
  // call.
  EXPECT_EQ(called, 2);
  Settle();
  EXPECT_EQ(Peer().Requests("/Data/vip-levels").size(), 3u);
  EXPECT_EQ(Peer().Requests("/Market/GetInGamePrices").size(), 2u);
}

TEST_F(EventControllersServerTest, PricesAreLookedUpByKeyAndLevelsByNumber) {
  // The sign-in's "igp": the first entry of a key; a key it lacks has no price.
  EXPECT_EQ(shop->PriceOf(ShopController::EnergyRecoveryPrice), 20);
  EXPECT_EQ(shop->PriceOf(ShopController::RegularPackPrice), 5000);
  EXPECT_EQ(shop->PriceOf(ShopController::SeasonPackPrice), std::nullopt);
  // The sign-in's table has two levels without numbers: an absent level finds the first.
  EXPECT_EQ(shop->LevelOf(std::nullopt), shop->VipLevels->front());
  // A number that the table lacks gives null and doesn't fall back to the first level as an absent
  // number does.
  EXPECT_EQ(shop->LevelOf(3), nullptr);
  shop->InGamePrices.reset();
  // Asking before the prices have arrived is allowed and gives no price.
  EXPECT_EQ(shop->PriceOf(ShopController::EnergyRecoveryPrice), std::nullopt);
}

TEST_F(EventControllersServerTest, PromoCodeSendsItsObjectAndEveryFailureSaysNotValid) {
  std::shared_ptr<ShopController::ChangeCurrencyDto> granted;
  // An empty code is not stopped on the client: it goes out in the same object as any other.
  shop->ActivatePromoCode("", [&](auto result) { granted = result; });
  ASSERT_TRUE(Step([&] { return granted != nullptr; }));
  auto sent = Peer().Requests("/Market/ActivatePromocode");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].body, R"({"promocode":""})");
  EXPECT_EQ(granted->Money, 1000);
  EXPECT_EQ(granted->Gold, 25);

  // A refusal with a reason and a plain server error must look the same to the player: the same
  // alert, and no callback. Taking the alert at the end of a pass makes the second pass prove its
  // own.
  for (const auto& answer : {ScriptedAnswer::BadRequest({{"", {"already_used"}}}), ScriptedAnswer::Json(500, "")}) {
    Peer().Script("/Market/ActivatePromocode", {answer});
    bool called = false;
    shop->ActivatePromoCode("WINTER", [&](auto) { called = true; });
    Settle();
    EXPECT_FALSE(called);
    EXPECT_NE(TakeAlert().find(Text("jqw.shop.promoCode.notValid")), std::string::npos);
  }
}

TEST_F(EventControllersServerTest, ThePromotionRecordRunsUntilItsEndAndAFailedReloadKeepsIt) {
  // One fixed moment is used throughout, so the results depend on the record and not on how long
  // the test runs.
  const std::int64_t now = GameTimer::ToUnixTimeStamp(GameTimer::GetUtcDateTime());
  // With no record loaded there is nothing to run.
  EXPECT_FALSE(shop->PromotionRunning(now));
  bool loaded = false;
  shop->GetPromoCodeLots([&] { loaded = true; });
  ASSERT_TRUE(Step([&] { return loaded; }));
  ASSERT_NE(shop->LotsPromoCode, nullptr);
  EXPECT_EQ(shop->LotsPromoCode->ActivatedPromocode, "WINTER");
  ASSERT_EQ(shop->LotsPromoCode->MarketLots->size(), 1u);
  EXPECT_TRUE(shop->PromotionRunning(now));
  // 86401 seconds is a day and one second, which lies past the end of the record.
  EXPECT_FALSE(shop->PromotionRunning(now + 86401));
  // Comparing the pointer later shows that the failed reload neither cleared the record nor put an
  // equal copy in its place.
  const auto held = shop->LotsPromoCode;
  Peer().Script("/Market/GetPromocodeLots", {ScriptedAnswer::Json(500, "")});
  loaded = false;
  shop->GetPromoCodeLots([&] { loaded = true; });
  Settle();
  EXPECT_FALSE(loaded);
  EXPECT_EQ(shop->LotsPromoCode, held);
  // A promotion without an end does not run.
  shop->LotsPromoCode->PromotionTimeEnd.reset();
  EXPECT_FALSE(shop->PromotionRunning(now));
}

TEST_F(EventControllersServerTest, HideVipIsAcceptedOnlyWhenTheServerSaysTrue) {
  struct Case {
    ScriptedAnswer answer;
    bool accepted;
  };
  // The reply's value decides, not its status: a 200 with false counts as refused. A server error
  // is reported as false through the same callback, so the caller hears back in all three cases.
  for (const Case& c : {Case{ScriptedAnswer::Json(200, "true"), true}, Case{ScriptedAnswer::Json(200, "false"), false},
                        Case{ScriptedAnswer::Json(500, ""), false}}) {
    // Without this the requests of earlier passes would add to the count of one below.
    Peer().ClearRequests();
    Peer().Script("/Market/SetHideVip", {c.answer});
    std::optional<bool> result;
    shop->SetHideVip(true, [&](bool ok) { result = ok; });
    ASSERT_TRUE(Step([&] { return result.has_value(); }));
    EXPECT_EQ(*result, c.accepted);
    auto sent = Peer().Requests("/Market/SetHideVip");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].body, "true");
    // The flag travels as a bare JSON value and not inside an object.
    EXPECT_EQ(sent[0].shape, BodyShape::BareValue);
  }
}

TEST_F(EventControllersServerTest, RushIsSortedAndClampedAndTakesMarkTheReward) {
  std::shared_ptr<RushController::Dto> record;
  rush->GetRush([&](auto dto) { record = dto; });
  ASSERT_TRUE(Step([&] { return record != nullptr; }));
  EXPECT_EQ(*record->RewardLevels, (std::vector<int>{100, 200, 300}));
  EXPECT_EQ(record->Points, 140);
  // The callback gets the very record that the controller holds, so the mark left by the take
  // below can be read through it.
  EXPECT_EQ(rush->RushDto, record);
  // Points past the largest threshold are lowered to it.
  RushController::Dto over;
  over.Points = 900;
  // Given out of order on purpose: the largest value is 50, not the last one, so 900 points become
  // 50.
  over.RewardLevels = std::make_shared<std::vector<int>>(std::vector<int>{50, 10});
  RushController::Normalise(over);
  EXPECT_EQ(over.Points, 50);

  std::shared_ptr<RushController::TakenDto> taken;
  rush->TakeReward(12, [&](auto result) { taken = result; });
  ASSERT_TRUE(Step([&] { return taken != nullptr; }));
  auto sent = Peer().Requests("/Rush/TakeReward");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].body, "12");
  ASSERT_NE(taken->Currency, nullptr);
  EXPECT_EQ(taken->Currency->Money, 1500);
  // Id 12 marks the reward at index 1; the one after it must stay open.
  EXPECT_TRUE((*record->Rewards)[1].IsCollected);
  EXPECT_FALSE((*record->Rewards)[2].IsCollected);
}

TEST_F(EventControllersServerTest, RushAndFussErrorsShowTheirAlerts) {
  // A null alert means that the code is passed over in silence; clears means that the record is
  // dropped along with the alert.
  struct Case {
    const char* code;
    const char* alert;
    bool clears;
  };
  const Case cases[] = {{"user_not_found", "jqw.popups.rooms.networkError", false},
                        {"already_taken", "rush.popup.alreadyTaken", false},
                        {"no_rush", "rush.popup.isFinished", true},
                        {"other", nullptr, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    bool loaded = false;
    rush->GetRush([&](auto) { loaded = true; });
    fuss->GetRush([&](auto) { loaded = true; });
    // The no_rush case leaves both controllers without a record, so a pass loads them again before
    // it takes anything.
    ASSERT_TRUE(Step([&] { return loaded && rush->RushDto && fuss->FussDto; }));
    Peer().Script("/Rush/TakeReward", {ScriptedAnswer::BadRequest({{"", {c.code}}})});
    Peer().Script("/Fuss/TakeReward", {ScriptedAnswer::BadRequest({{"", {c.code}}})});
    // Shared by both takes, as neither may call back after an error.
    bool called = false;
    rush->TakeReward(21, [&](auto) { called = true; });
    Settle();
    // Taken before the fuss request is sent, so that an alert can't be credited to the wrong
    // controller.
    const std::string rushAlert = TakeAlert(c.alert != nullptr);
    fuss->TakeReward(2, false, [&](auto) { called = true; });
    Settle();
    const std::string fussAlert = TakeAlert(c.alert != nullptr);
    EXPECT_FALSE(called);
    if (c.alert) {
      EXPECT_NE(rushAlert.find(Text(c.alert)), std::string::npos) << rushAlert;
      EXPECT_NE(fussAlert.find(Text(c.alert)), std::string::npos) << fussAlert;
    } else {
      EXPECT_EQ(rushAlert, "");
      EXPECT_EQ(fussAlert, "");
    }
    EXPECT_EQ(rush->RushDto == nullptr, c.clears);
    EXPECT_EQ(fuss->FussDto == nullptr, c.clears);
    if (rush->RushDto) {
      // A failed take must not leave the reward marked as collected.
      EXPECT_FALSE((*rush->RushDto->Rewards)[2].IsCollected);
    }
  }
  // "no_rush" on a load clears the record and calls back with none.
  Peer().Script("/Rush/GetRush", {ScriptedAnswer::BadRequest({{"", {"no_rush"}}})});
  Peer().Script("/Fuss/GetFuss", {ScriptedAnswer::BadRequest({{"", {"no_rush"}}})});
  int nones = 0;
  // Adds one only for a null record, so reaching 2 means that both callbacks ran and both brought
  // none.
  rush->GetRush([&](auto dto) { nones += dto == nullptr; });
  fuss->GetRush([&](auto dto) { nones += dto == nullptr; });
  ASSERT_TRUE(Step([&] { return nones == 2; }));
  EXPECT_EQ(rush->RushDto, nullptr);
  EXPECT_EQ(fuss->FussDto, nullptr);
  EXPECT_EQ(TakeAlert(false), "");
}

TEST_F(EventControllersServerTest, FussAsksForTheTableOnlyUntilItHoldsOne) {
  int loads = 0;
  fuss->GetRush([&](auto) { ++loads; });
  ASSERT_TRUE(Step([&] { return loads == 1; }));
  ASSERT_NE(fuss->Steps, nullptr);
  EXPECT_EQ(fuss->Steps->size(), 3u);
  // Kept to compare the pointer after a reply whose table is empty.
  const auto table = fuss->Steps;
  // A reply without a table keeps the one held.
  Peer().Script("/Fuss/GetFuss", {ScriptedAnswer::Json(200, R"({"LastCompletedStep":2,"Steps":[],"Rewards":[]})")});
  fuss->GetRush([&](auto) { ++loads; });
  ASSERT_TRUE(Step([&] { return loads == 2; }));
  EXPECT_EQ(fuss->Steps, table);
  EXPECT_EQ(fuss->FussDto->LastCompletedStep, 2);
  const auto sent = Peer().Requests("/Fuss/GetFuss");
  ASSERT_EQ(sent.size(), 2u);
  // The body says whether the table is wanted: true while none is held, false once there is one.
  EXPECT_EQ(sent[0].body, "true");
  EXPECT_EQ(sent[1].body, "false");

  // A take marks the step's reward of that kind collected, not its neighbour.
  Peer().Script("/Fuss/GetFuss", {});
  // The scripted reply had no rewards, so its script is emptied first and this load brings back a
  // record with something to take.
  fuss->GetRush([&](auto) { ++loads; });
  ASSERT_TRUE(Step([&] { return loads == 3; }));
  std::shared_ptr<FussController::TakenDto> taken;
  fuss->TakeReward(1, true, [&](auto result) { taken = result; });
  ASSERT_TRUE(Step([&] { return taken != nullptr; }));
  EXPECT_EQ(Peer().Requests("/Fuss/TakeReward").back().body, R"({"stepId":1,"isPrem":true})");
  // Step 1 has its two rewards at index 0 and 1. The premium take marks index 1 and leaves the
  // other, so matching on the step id alone would fail here.
  EXPECT_FALSE((*fuss->FussDto->Rewards)[0].IsCollected);
  EXPECT_TRUE((*fuss->FussDto->Rewards)[1].IsCollected);
}

}  // namespace
}  // namespace progression_event_controllers_test

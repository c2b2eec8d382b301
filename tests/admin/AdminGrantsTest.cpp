/*
 * Drives the administrator's player card through its own buttons, inputs and drop-downs, and
 * checks both what it sends and what it shows. The fixture installs a recording gateway and then
 * opens a card. Each test presses something, reads the recorded call by its index, and where the
 * reply matters feeds one back with Answer before looking at rows, alerts or panels. Call indexes
 * count from the start of the test unless the test clears the list. The season pass test also
 * touches a controller shared through GameRoot, so it puts that state back at its end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "admin/player/AdminPlayerInfo.h"
#include "admin/player/AdminTutorialTaskItemRenderer.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Rect.h"
#include "game/progression/FussController.h"
#include "progression/quests/QuestInfoPopup.h"
#include "shell/root/GameRoot.h"
#include "toolkit/events/EventsManager.h"
#include "progression/renderers/RewardItemRenderer.h"
#include "tests/admin/AdminCardTest.h"
#include "tests/admin/RecordingAdminGateway.h"

// The admin player card's grants: adding a generated or an excellence player,
// the user's checklist with its "complete step" rows, and the user's inbox
// filtered by reward type, against a recording gateway.
namespace admin_test {
namespace {

using Tamvire::Game::Controllers::AdminStatus;
using Tamvire::Game::Views::Admin::AdminTutorialTaskItemRenderer;

class AdminGrantsTest : public AdminCardTest {
 protected:
  // The gateway goes in before the card opens, so the calls a test counts all land in this
  // recorder.
  void SetUp() override {
    AdminCardTest::SetUp();
    // A fatal assertion in the base SetUp leaves that function alone, so the failure has to be
    // tested here before going on with a half-built fixture.
    if (HasFatalFailure()) return;
    gateway = std::make_shared<RecordingAdminGateway>();
    AdminGateway::Install(gateway);
    card = OpenCard();
    ASSERT_NE(card, nullptr);
  }

  // Reads the option texts in list order, so comparing the result with a vector checks order as
  // well as content. The pointer is not tested, so the caller must pass a live drop-down.
  static std::vector<std::string> Options(const engine::Dropdown* dropdown) {
    std::vector<std::string> texts;
    for (const auto& option : dropdown->options()) texts.push_back(option.text);
    return texts;
  }

  // Opens the drop-down and clicks the option at `index`.
  void Choose(engine::Dropdown* dropdown, int index) {
    // A fatal assertion here returns from this helper only; the calling test runs on with the
    // failure recorded.
    ASSERT_NE(dropdown, nullptr);
    Click(dropdown->gameObject());
    ASSERT_TRUE(dropdown->IsExpanded());
    // The items are read after the click has expanded the list, which the assertion above
    // confirms.
    const auto items = dropdown->ListItems();
    // The cast turns a negative index into a huge one, so this single comparison rejects both ends
    // of the range.
    ASSERT_LT(static_cast<std::size_t>(index), items.size());
    Click(*items[static_cast<std::size_t>(index)]);
    EXPECT_EQ(dropdown->value(), index);
  }

  std::shared_ptr<RecordingAdminGateway> gateway;
  AdminPlayerInfo* card = nullptr;
};

// One card is used for all cases, so inputs typed before the loop stay in force for every press
// inside it.
TEST_F(AdminGrantsTest, AGeneratedPlayerCarriesItsRangesAndAStudyOnlyForPlatinum) {
  EXPECT_EQ(Options(card->_personDropDownRole.Get()),
            (std::vector<std::string>{"MainTrainer", "GoalkeeperTrainer", "SecondTrainer", "Doctor", "GoalKeeper",
                                      "RightDefender", "LeftDefender", "CentralAttacker", "RightAttacker",
                                      "LeftAttacker", "FieldPlayers"}));
  EXPECT_EQ(Options(card->_personDropDownRarity.Get()),
            (std::vector<std::string>{"Gray", "Green", "Blue", "Yellow", "Violet", "Platinum"}));
  EXPECT_EQ(card->_personDropDownStars->options().size(), 16u);

  // A range that is no whole number sends nothing.
  for (const char* name : {"_personSkillProfMin", "_personSkillProfMax", "_personSkillOtherMin",
                           "_personSkillOtherMax"}) {
    Type(*card, name, "40");
  }
  // The four skill inputs already hold 40, which leaves this text as the one input that can stop
  // the request.
  Type(*card, "_personPhysForm", "full");
  Press(*card, "_personAddBtn");
  EXPECT_TRUE(gateway->calls.empty());
  // Makes the first value differ from the three 40s, and 90 below sets the last apart, so the list
  // compared later also shows where the minimum and the physical form go.
  Type(*card, "_personSkillProfMin", "30");
  Type(*card, "_personPhysForm", "90");
  // Index 4 is GoalKeeper in the option list above, while the request is expected to carry 16: the
  // enum value is sent, not the position in the drop-down.
  Choose(card->_personDropDownRole.Get(), 4);

  // The rarity field is a position in the drop-down and rarityValue is the number expected in the
  // request: 4 is Violet and goes out as 16, 5 is Platinum and goes out as 32.
  struct Case {
    int rarity;
    int stars;
    int rarityValue;
    std::optional<int> study;
  };
  // The first case has stars but is not Platinum, the second is Platinum with no stars, and
  // neither carries a study. The third meets both conditions and sends its 5 stars as study 5.
  for (const Case& c : {Case{4, 5, 16, std::nullopt}, Case{5, 0, 32, std::nullopt}, Case{5, 5, 32, 5}}) {
    SCOPED_TRACE(std::to_string(c.rarity) + "/" + std::to_string(c.stars));
    // Without this the call of an earlier case would still be at index 0 and the size check would
    // fail from the second case on.
    gateway->calls.clear();
    Choose(card->_personDropDownRarity.Get(), c.rarity);
    // Sets the stars straight on the drop-down, without the clicks that Choose makes for the role
    // and the rarity.
    card->_personDropDownStars->value(c.stars);
    Press(*card, "_personAddBtn");
    ASSERT_EQ(gateway->calls.size(), 1u);
    EXPECT_EQ(gateway->calls[0].operation, "AdminAddPersonToUser");
    const auto args = gateway->Arguments(0);
    EXPECT_EQ(args.GetString("UserId"), "1a2b0082-0000-4000-8000-000000000082");
    // Both kinds of grant use the same operation; a generated player is told apart by having no
    // excellence id.
    EXPECT_TRUE(args.Get("ExcellencePersonId").IsNull());
    const auto range = args.GetList("PersonSkillsRange");
    ASSERT_TRUE(range.has_value());
    std::vector<int> values;
    // An entry that is not an integer becomes -1, so it breaks the comparison below instead of
    // being skipped.
    for (const auto& v : *range) values.push_back(v.AsInt().value_or(-1));
    EXPECT_EQ(values, (std::vector<int>{30, 40, 40, 40, 90}));
    EXPECT_EQ(args.GetInt("PlayerRole"), 16) << "GoalKeeper";
    EXPECT_EQ(args.GetInt("PlayerRarity"), c.rarityValue);
    // Both sides are optionals, so an empty study in the case demands that the request holds no
    // integer there.
    EXPECT_EQ(args.GetInt("PlayerStudy"), c.study);
  }
}

// The same operation as for a generated player, this time with the excellence id set and the
// generated player's fields null.
TEST_F(AdminGrantsTest, AnExcellencePlayerAndTheAddAlerts) {
  Type(*card, "_personExcellenceId", "7x");
  Press(*card, "_personAddExcellenceBtn");
  EXPECT_TRUE(gateway->calls.empty()) << "an id that is no whole number sends nothing";

  struct Case {
    AdminStatus status;
    const char* body;
    const char* alert;
  };
  // Success needs both an Ok status and a body of true. An Ok answer with false still raises the
  // error alert, which then names the status as OK, while the failed status reads BadRequest.
  for (const Case& c : {Case{AdminStatus::Ok, "true", "Игрок успешно добавлен"},
                        Case{AdminStatus::Ok, "false", "Произошла ошибка при добавлении: OK"},
                        Case{AdminStatus::Failed, "", "Произошла ошибка при добавлении: BadRequest"}}) {
    SCOPED_TRACE(c.alert);
    gateway->calls.clear();
    // An alert left from the case before would satisfy the wait for a non-empty title at once, and
    // the old title would be compared.
    CloseAlerts();
    Type(*card, "_personExcellenceId", "77");
    Press(*card, "_personAddExcellenceBtn");
    ASSERT_EQ(gateway->calls.size(), 1u);
    const auto args = gateway->Arguments(0);
    EXPECT_EQ(args.GetInt("ExcellencePersonId"), 77);
    for (const char* absent : {"PersonSkillsRange", "PlayerRole", "PlayerRarity", "PlayerStudy"}) {
      EXPECT_TRUE(args.Get(absent).IsNull()) << absent;
    }
    gateway->Answer(0, c.status, c.body);
    ASSERT_TRUE(Run([] { return !AlertTitle().empty(); }, 60));
    EXPECT_EQ(AlertTitle(), c.alert);
  }
}

TEST_F(AdminGrantsTest, TheChecklistCompletesAStepAndRedrawsFromTheAnswer) {
  Press(*card, "_btnShowTutor");
  ASSERT_EQ(gateway->calls.size(), 1u);
  EXPECT_EQ(gateway->calls[0].operation, "AdminGetTutor");
  EXPECT_FALSE(card->_tutorGo->activeSelf()) << "the panel waits for the answer";
  // The steps arrive as 9 then 2, so the order of the rows shows that the card sorts them and does
  // not keep the order received.
  gateway->Answer(0, AdminStatus::Ok,
                  R"({"Steps":[{"Id":9,"Type":9,"IsCompleted":false,"MoneyReward":100},
                               {"Id":2,"Type":2,"IsCompleted":true,"GoldReward":5}]})");
  ASSERT_TRUE(card->_tutorGo->activeSelf());
  ASSERT_EQ(card->_tutorRows.size(), 2u);
  // Looks the row up in the card on every call, so after a redraw it gives the new row and not a
  // pointer to one drawn earlier.
  auto row = [&](std::size_t i) { return card->_tutorRows[i]->GetComponent<AdminTutorialTaskItemRenderer>(); };
  EXPECT_EQ(static_cast<int>(row(0)->Step().Type), 2) << "by ascending step type";
  // The active state is read on the button's parent, since that is the object shown or hidden for
  // the step.
  EXPECT_FALSE(row(0)->_set->gameObject().parent()->activeSelf()) << "a completed step has no set button";
  ASSERT_TRUE(row(1)->_set->gameObject().parent()->activeSelf());
  EXPECT_FALSE(row(1)->_row->_buttonGoto->gameObject().activeSelf());
  EXPECT_FALSE(row(1)->_row->_buttonNotComplete->gameObject().activeSelf());
  EXPECT_FALSE(row(0)->_row->_buttonGainReward->interactable());

  // Row 1 is step 9 after sorting, which is the step number expected in the request.
  Click(row(1)->_set->gameObject());
  ASSERT_EQ(gateway->calls.size(), 2u);
  EXPECT_EQ(gateway->calls[1].operation, "AdminSetTutorAsComplete");
  EXPECT_EQ(gateway->Arguments(1).GetInt("Step"), 9);
  EXPECT_EQ(gateway->Arguments(1).GetString("UserId"), "1a2b0082-0000-4000-8000-000000000082");
  // Sorted by type this gives 2, 3, 9, so rows 0 and 2 are complete and row 1 is the open step 3,
  // which was not in the first answer.
  gateway->Answer(1, AdminStatus::Ok,
                  R"({"Steps":[{"Id":9,"Type":9,"IsCompleted":true},{"Id":2,"Type":2,"IsCompleted":true},
                               {"Id":3,"Type":3,"IsCompleted":false}]})");
  ASSERT_EQ(card->_tutorRows.size(), 3u) << "the whole checklist is redrawn from the answer";
  EXPECT_FALSE(row(2)->_set->gameObject().parent()->activeSelf());
  EXPECT_TRUE(row(1)->_set->gameObject().parent()->activeSelf());

  // A failed answer keeps the rows.
  Click(row(1)->_set->gameObject());
  ASSERT_EQ(gateway->calls.size(), 3u);
  gateway->Answer(2, AdminStatus::Failed);
  EXPECT_EQ(card->_tutorRows.size(), 3u);
}

TEST_F(AdminGrantsTest, TheInboxFiltersByTypeWithAllFirstAndNextWrapping) {
  // Runs parallel to the options of the drop-down: a position in this list is used below as the
  // drop-down's value.
  const auto& values = card->RewardTypeValues();
  ASSERT_GE(values.size(), 3u);
  EXPECT_EQ(values.front(), -1);
  // As a signed number this is the smallest possible value, so its place at the end shows that the
  // list is not in signed order.
  EXPECT_EQ(values.back(), static_cast<std::int32_t>(0x80000000u)) << "AdminCompensation last";
  EXPECT_EQ(card->_rwdType->selectedText(), "ALL");
  EXPECT_EQ(AdminPlayerInfo::GetRewardDescription(32768), "ALL") << "the party types read ALL";

  Press(*card, "_showRewards");
  ASSERT_TRUE(card->_rewardsGo->activeSelf());
  ASSERT_EQ(gateway->calls.size(), 1u);
  EXPECT_EQ(gateway->calls[0].operation, "AdminGetRewardsList");
  // Two rewards of type 4, one of type 1 that has been taken, and one of type 32768; the counts
  // expected below all follow from these four.
  gateway->Answer(0, AdminStatus::Ok, R"([
    {"Id":"00000000-0000-0000-0000-000000000001","Type":4,"Money":100,"Created":"2026-11-28T08:00:00Z"},
    {"Id":"00000000-0000-0000-0000-000000000002","Type":1,"Gold":5,"Created":"2026-11-28T08:00:00Z",
     "TakenAt":"2026-11-29T08:00:00Z"},
    {"Id":"00000000-0000-0000-0000-000000000003","Type":4,"Money":50,"Created":"2026-11-28T08:00:00Z"},
    {"Id":"00000000-0000-0000-0000-000000000004","Type":32768,"Money":7,"Created":"2026-11-28T08:00:00Z"}])");
  ASSERT_EQ(card->RewardsFiltered().size(), 4u) << "ALL lists every reward";
  // The rows may not be there right after the answer, so the test runs on until row 1 exists
  // before reading it.
  ASSERT_TRUE(Run([&] { return card->_listView->RowAt(1) != nullptr; }));
  auto* taken = card->_listView->RowAt(1)->GetComponent<Tamvire::Game::Views::Renderers::RewardItemRenderer>();
  ASSERT_NE(taken, nullptr);
  ASSERT_NE(taken->Model(), nullptr);
  EXPECT_TRUE(taken->Model()->IsGained) << "a reward with a take time is gained";
  auto* waiting = card->_listView->RowAt(0)->GetComponent<Tamvire::Game::Views::Renderers::RewardItemRenderer>();
  ASSERT_NE(waiting, nullptr);
  ASSERT_NE(waiting->takeButton, nullptr);
  EXPECT_FALSE(waiting->takeButton->interactable()) << "another user's reward cannot be taken here";

  // A type missing from the list would give values.size(), one past the last option.
  const auto indexOf = [&](std::int32_t type) {
    return static_cast<int>(std::find(values.begin(), values.end(), type) - values.begin());
  };
  card->_rwdType->value(indexOf(4));
  ASSERT_EQ(card->RewardsFiltered().size(), 2u) << "the change of type refilters, in the received order";
  EXPECT_EQ(card->RewardsFiltered()[0].Money, 100);
  // Selected by its own value although its text is the same as that of the first option; filtering
  // by text would have listed all four rewards.
  card->_rwdType->value(indexOf(32768));
  ASSERT_EQ(card->RewardsFiltered().size(), 1u) << "a party type reads ALL but filters by its own type";
  card->_rwdType->value(indexOf(16));
  EXPECT_TRUE(card->RewardsFiltered().empty());

  // Starts from the last option so that the next press has to wrap round to 0.
  card->_rwdType->value(static_cast<int>(values.size()) - 1);
  Press(*card, "_rwdNext");
  EXPECT_EQ(card->_rwdType->value(), 0) << "next after the last is ALL";
  EXPECT_EQ(card->RewardsFiltered().size(), 4u);
  Press(*card, "_rwdNext");
  EXPECT_EQ(card->_rwdType->value(), 1);
  EXPECT_EQ(card->RewardsFiltered().size(), 1u) << "Achievement";
  EXPECT_EQ(gateway->calls.size(), 1u) << "filtering asks nothing of the server";
}

TEST_F(AdminGrantsTest, TheSeasonPassViewShowsTheInspectedTrackAndLeavesTheControllerAlone) {
  using Tamvire::Game::Controllers::FussController;
  using Tamvire::Game::Popups::QuestInfoPopup;
  // This is the instance the rest of the game reads, so a card that wrote its answer here would
  // overwrite the administrator's own progress.
  auto* fuss = Tamvire::Game::GameRoot::Instance()->GetController<FussController>();
  ASSERT_NE(fuss, nullptr);
  // The administrator's own track, with a reward that could be taken.
  auto own = std::make_shared<FussController::Dto>();
  own->LastCompletedStep = 0;
  own->Rewards = std::make_shared<std::vector<Network::Data::ResultModels::Dtos::FussRewardDto>>(1);
  (*own->Rewards)[0].Id = 5;
  (*own->Rewards)[0].QuestId = 1;
  fuss->FussDto = own;
  // An absent step table is what makes the first request ask for the meta data.
  fuss->Steps = nullptr;

  Press(*card, "_showFuss");
  ASSERT_TRUE(card->_fussParent->activeSelf());
  ASSERT_EQ(gateway->calls.size(), 1u);
  EXPECT_EQ(gateway->calls[0].operation, "AdminGetFuss");
  EXPECT_EQ(gateway->Arguments(0).GetString("userId"), "1a2b0082-0000-4000-8000-000000000082");
  EXPECT_EQ(gateway->Arguments(0).GetBool("needMeta"), true) << "the controller has no step table yet";
  gateway->Answer(0, AdminStatus::Ok, R"({"LastCompletedStep":2,"MatchWins":7,"HasPrem":true,
      "Steps":[{"Id":1,"MatchWins":1},{"Id":2,"MatchWins":2},{"Id":3,"MatchWins":10}]})");
  ASSERT_NE(card->FussTrack(), nullptr);
  EXPECT_EQ(card->FussTrack()->LastCompletedStep, 2);
  // Compares the pointers, so a replacement track with equal contents would fail here too.
  EXPECT_EQ(fuss->FussDto, own) << "the inspected track is the card's own, not the controller's";
  EXPECT_EQ(fuss->FussDto->LastCompletedStep, 0);
  ASSERT_TRUE(fuss->Steps != nullptr);
  EXPECT_EQ(fuss->Steps->size(), 3u) << "the step table is shared meta";
  QuestInfoPopup* view = card->_questInfoPopup.Get();
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(Run([&] { return view->Rows().size() == 3u; }));
  EXPECT_TRUE(view->_goFuss->activeSelf());

  // A take in the inspected view takes nothing of the administrator's.
  client.Peer().ClearRequests();
  // The 5 is the id of the reward in the administrator's own track, so a controller that reacted
  // would find something to take.
  ZRTools::EventsSystem::EventsManager::Instance().Call(QuestInfoPopup::TakeRewardEvent, 5, engine::Rect{});
  // Leaves time for a request to go out; checking at once could pass before one had been sent.
  RunSeconds(0.3);
  for (const auto& request : client.Peer().Requests()) {
    EXPECT_EQ(request.path.find("Fuss/TakeReward"), std::string::npos) << request.path;
  }

  // The view's parent closes; the next show asks again, now without the table.
  Press(*card, "CloseFuss");
  EXPECT_FALSE(card->_fussParent->activeSelf());
  Press(*card, "_showFuss");
  ASSERT_EQ(gateway->calls.size(), 2u);
  EXPECT_EQ(gateway->Arguments(1).GetBool("needMeta"), false);
  // The controller is reached through GameRoot and not owned by this fixture, so the track and
  // step table set here are removed again.
  fuss->FussDto = nullptr;
  fuss->Steps = nullptr;
}

}  // namespace
}  // namespace admin_test

/*
 * Runs the client against a scripted peer and checks how consumables move between the club's
 * lists, a player's card and the collection page. The fixture starts the client, scripts the
 * player's details before opening his card, and then clicks slots, picker rows and popup buttons.
 * An exchange usually goes in one order: forget the earlier requests, click, wait for the request
 * and its replies, then compare the request body, the slots and the shared lists. Request counts
 * and bodies have a meaning only from the last clearing on, so a new step has to keep that order.
 * The derived fixture runs the same helpers on another server scenario.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "data/records/ConsumableItemView.h"
#include "common/OpenedStaffPackData.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/popups/BasePopup.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "game/team/ISeasonTeamHolder.h"
#include "team/consumables/OpenUpgradeConsumablesPopup.h"
#include "game/team/EPSController.h"
#include "game/team/PlayerTeamModel.h"
#include "team/renderers/ConsumableManyRenderer.h"
#include "team/renderers/ConsumablesItemRenderer.h"
#include "team/views/EPSPage.h"
#include "tests/app/client/ClientFixture.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/locale/LocaleManager.h"
#include "toolkit/widgets/ShellFacts.h"

namespace team_consumables_test {
namespace {

using Tamvire::Game::NavigationPageTypes;
using Tamvire::Game::PopupType;
using Tamvire::Game::Controllers::EPSController;
using Tamvire::Game::Navigation::PageNavigatorManager;
using Tamvire::Game::Views::Pages::EPSPage;
using Tamvire::Game::Views::Renderers::ConsumableManyRenderer;
using Tamvire::Game::Views::Renderers::ConsumablesItemRenderer;

// The club fixture numbers its players and items in their last two digits.
engine::Guid Numbered(const char* prefix, int n) {
  // Pads n to two digits so that the last group has its twelve: Numbered("c1000000", 6) ends in
  // 000000000006 and 12 ends in 000000000012. It holds for 0 to 99; a third digit would make the
  // group too long.
  return engine::Guid::Parse(std::string(prefix) + "-0000-4000-8000-0000000000" + (n < 10 ? "0" : "") + std::to_string(n));
}
// Players and cards differ by prefix alone, so Player(6) and CardId(6) are different ids in spite
// of the same number.
engine::Guid Player(int n) { return Numbered("c1000000", n); }
engine::Guid CardId(int n) { return Numbered("f1000000", n); }

// Request bodies are compared as whole strings, so ids are brought to lower case here and the case
// ToString gives does not matter.
std::string IdText(const engine::Guid& id) {
  std::string text = id.ToString();
  // The cast to unsigned char is needed because std::tolower is undefined for negative char
  // values.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Searches depth first: a child is tested before its own subtree, and that subtree before the next
// sibling. The root itself is never tested, and with several objects of one name the first in this
// order wins.
engine::GameObject* Descendant(engine::GameObject& root, std::string_view name) {
  for (engine::GameObject* child : root.Children()) {
    if (child->name() == name) return child;
    if (engine::GameObject* found = Descendant(*child, name)) return found;
  }
  return nullptr;
}

// Owns the client and borrows the controller, navigator and page from their singletons. The three
// pointers are null until SetUp has run, so no helper may be used before that.
class ConsumablesServerTest : public ::testing::Test {
 protected:
  // The scenario has to be known when the client is constructed, before SetUp starts it; a derived
  // fixture therefore passes its name through this constructor.
  explicit ConsumablesServerTest(std::string scenario = {}) : client(std::move(scenario)) {}

  void SetUp() override {
    // The lookups below go through singletons, so the start comes first. The player list can still
    // be null at that point and the loading screen may still be up, hence the wait for both before
    // the page is touched.
    ASSERT_TRUE(client.StartInMain());
    squad = Tamvire::Game::GameRoot::Instance()->GetController<EPSController>();
    ASSERT_TRUE(client.harness.StepUntil([&] {
      return squad->PlayersList != nullptr && Tamvire::Game::UI::ShellFacts::LoadingScreenGone();
    }));
    navigator = dynamic_cast<PageNavigatorManager*>(PageNavigatorManager::Instance());
    page = EPSPage::Instance();
    ASSERT_NE(page, nullptr);
  }

  // Shows the card of a squad player on the lines page; the details reload
  // answers for that player, so the card is drawn again after each change.
  std::shared_ptr<Tamvire::Game::Models::EPS::PlayerTeamModel> OpenCard(int n, int role, const std::string& more = {}) {
    // The order matters: the route has to be in place before the card is shown, since showing it
    // asks for the details. OpenCard(6, 32) answers with the id of player 6 and "r": 32. The text
    // in more goes in right before the closing brace, so it must bring its own leading comma, as
    // the captain's ", \"cl\": 5" does.
    navigator->GotoPage(NavigationPageTypes::Skills);
    client.harness.Peer().Route("Club/get-playerdetails",
                                peer::ScriptedAnswer::Json(200, "{\"Id\": \"" + IdText(Player(n)) + "\", \"r\": " +
                                                                    std::to_string(role) + more + "}"));
    // The model comes from the squad's own list, so this helper works for club players; the season
    // test builds its model from a record instead.
    auto player = EPSController::FindPlayer(squad->PlayersList, Player(n));
    page->ShowPlayerCardsPage(player);
    WaitForCard(player);
    return player;
  }

  // The card draws a player once his details are loaded.
  void WaitForCard(const std::shared_ptr<Tamvire::Game::Models::EPS::PlayerTeamModel>& player) {
    // Both conditions are needed: loaded details alone do not mean that the card is on screen. The
    // few extra steps let the drawing finish before slots are read or clicked.
    EXPECT_TRUE(client.harness.StepUntil([&] { return player->IsLoaded() && page->CardShown(); }));
    client.harness.Driver().Step(5);
  }

  // The key of the alert open, if any, which it then closes; empty without one.
  std::string TakeAlert() {
    // Walks the whole stack, since the alert need not be the popup on top. The title is read
    // before the popup is removed, and the loop is left right after the removal, because removing
    // changes the stack being walked.
    auto* popups = Tamvire::Game::Popups::PopupsManager::Instance();
    for (Tamvire::Game::Popups::IPopup* popup : popups->Stack()) {
      if (popup == nullptr || popup->Type() != PopupType::AlertPopup) continue;
      auto* base = dynamic_cast<Tamvire::Game::Popups::BasePopup*>(popup);
      const std::string shown = base != nullptr ? base->_basePopupControls.title->text() : std::string();
      popups->RemovePopup(popup, true);
      client.harness.Driver().Step(2);
      const std::string key = "jqw.popups.rooms.networkError";
      // The shown text is translated back to its key for the network error alone. Another alert
      // returns its title as shown, so it still fails a comparison with the key or with an empty
      // string.
      return shown == ZRTools::Localization::LocaleManager::Instance().GetText(key) ? key : shown;
    }
    return {};
  }

  // Waits until the request reached the server and every reply so far has
  // been handed to the page.
  void WaitFor(const std::string& path, std::size_t count = 1) {
    // The count is a lower bound and includes earlier requests to the path, so clear the requests
    // before the click that is to be observed; otherwise an old one satisfies the wait at once. A
    // failed ASSERT leaves this helper but not the test that called it.
    ASSERT_TRUE(client.harness.StepUntil([&] { return client.harness.Peer().Requests(path).size() >= count; })) << path;
    ASSERT_TRUE(client.harness.RunUntilSettled()) << path;
  }

  // Looks through the club's list, which keeps cards that are in a slot as well as free ones. A
  // null result therefore means that the card has left the club, not that a player has it.
  std::shared_ptr<EPSController::CardDto> ClubCard(int n) {
    for (const auto& card : *squad->AllAvailableCards) {
      if (card->Id == CardId(n)) return card;
    }
    return nullptr;
  }

  // Positions count from 0 and match the "slotId" sent to the server. An empty slot gives the
  // default Guid, which the tests compare with to see that a card is gone.
  engine::Guid SlotItem(std::size_t position) {
    const auto& item = page->_consumablesCardSlots[position]->_slotIcon->Model();
    return item ? item->Id() : engine::Guid();
  }

  // The collection's consumables tab, opened from the collection's tab bar.
  void OpenConsumablesTab() {
    ASSERT_TRUE(page->_collectionTabConsumables);
    // Nothing on the page may carry this older name, so the click below has to go through the tab
    // bar's own entry.
    EXPECT_EQ(Descendant(page->gameObject(), "ConsumablesTabButton"), nullptr) << "the tab bar has the tab";
    client.Click(page->_collectionTabConsumables->gameObject());
    client.harness.Driver().Step(3);
    ASSERT_TRUE(page->_consumablesTab->activeInHierarchy());
  }

  // RowAt gives null until the list has built the row, so the condition stores the pointer while
  // it waits. The index follows the order of _availableItems: in the first test row 0 is card 10,
  // the first one offered.
  void ClickPickerRow(int index) {
    engine::GameObject* row = nullptr;
    ASSERT_TRUE(client.harness.StepUntil([&] { return (row = page->_consumablesList->RowAt(index)) != nullptr; }));
    client.Click(row->GetComponent<ConsumablesItemRenderer>()->setToSlotButton->gameObject());
  }

  app_test::ClientFixture client;
  EPSController* squad = nullptr;
  PageNavigatorManager* navigator = nullptr;
  EPSPage* page = nullptr;
};

// Takes slot 0 of player 6 through a refused set, an accepted set and a refused destroy. The steps
// build on each other: the destroy needs the card that the second set put in.
TEST_F(ConsumablesServerTest, AnEmptyCardSlotIsFilledFromThePickerOnlyWhenTheServerAccepts) {
  OpenCard(6, 32);
  ASSERT_EQ(page->_consumablesCardSlots.size(), 10u);
  // The card holds ten slot objects whoever is shown, and a field player has the first four
  // active. The captain test finds the same ten all active.
  for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(page->_consumablesCardSlots[i]->gameObject().activeSelf(), i < 4) << i;
  EXPECT_EQ(SlotItem(1), CardId(1)) << "the fixture's card in slot 1";
  EXPECT_TRUE(page->_consumablesContractSlotGo->activeSelf());
  EXPECT_TRUE(page->_consumablesTalentSlot->gameObject().activeSelf());
  if (page->_consumablesTalentSlotCaptain) {
    EXPECT_FALSE(page->_consumablesTalentSlotCaptain->gameObject().activeSelf());
  }

  // A refusal: the slot stays empty, the card stays free, the player is read again.
  client.harness.Peer().Script("Club/set-card", {peer::ScriptedAnswer::BadRequest({{"", {"server_busy"}}}),
                                                 peer::ScriptedAnswer::Json(200, "true")});
  // The two scripted answers are used up in order, the refusal by the first pick and "true" by the
  // second. Clearing here also drops the details request made by OpenCard, so the later wait for
  // it can be met only by the reload after the refusal.
  client.harness.Peer().ClearRequests();
  client.Click(page->_consumablesCardSlots[0]->gameObject());
  ASSERT_TRUE(page->_selectConsumablePopup->activeSelf());
  EXPECT_EQ(page->_consumablesTitle->text(), "Skill cards");
  // Free skill cards within the field skills, platinum first; excellence never.
  std::vector<engine::Guid> offered;
  for (const auto& item : page->_availableItems) offered.push_back(item->Id());
  // The list is compared as a whole, so a changed filter and a changed sort both fail here.
  EXPECT_EQ(offered, (std::vector<engine::Guid>{CardId(10), CardId(8), CardId(14), CardId(6), CardId(4), CardId(2)}))
      << "a card without bonuses after the others of its rarity";
  ClickPickerRow(0);
  // Both waits are needed: the refused set comes first and the player is read again as its result.
  // The slot and the club's card are checked after that reload, when a wrongly placed card would
  // show.
  WaitFor("Club/set-card");
  WaitFor("Club/get-playerdetails");
  EXPECT_FALSE(page->_selectConsumablePopup->activeSelf());
  EXPECT_FALSE(ClubCard(10)->PlayerId.has_value());
  EXPECT_EQ(SlotItem(0), engine::Guid());
  // Taking the alert also closes it. Left open, it would be found by the later check that an
  // accepted set gives no alert.
  EXPECT_EQ(TakeAlert(), "jqw.popups.rooms.networkError") << "the refusal is told";

  // Without this clearing the refused request would still be counted and the size of 1 below would
  // not hold.
  client.harness.Peer().ClearRequests();
  client.Click(page->_consumablesCardSlots[0]->gameObject());
  ClickPickerRow(0);
  WaitFor("Club/set-card");
  const auto sent = client.harness.Peer().Requests("Club/set-card");
  ASSERT_EQ(sent.size(), 1u);
  // The body is compared character by character, so key order and lower case ids count. Slot 0 on
  // the page is "slotId":0 in the request.
  EXPECT_EQ(sent[0].body, "{\"itemId\":\"" + IdText(CardId(10)) + "\",\"playerId\":\"" + IdText(Player(6)) +
                              "\",\"slotId\":0}");
  // The slot is polled instead of read once, because the page draws it from the reloaded player
  // and not at the moment the request arrives.
  ASSERT_TRUE(client.harness.StepUntil([&] { return SlotItem(0) == CardId(10); }));
  // The club's card has to record both its owner and its slot. Slot 0 is a real position, so a
  // free card is told by its empty PlayerId and not by the slot number.
  EXPECT_EQ(ClubCard(10)->PlayerId, Player(6));
  EXPECT_EQ(ClubCard(10)->Slot, 0);
  EXPECT_EQ(TakeAlert(), "") << "an accepted set tells nothing";

  // A refused destroy is told as well.
  client.harness.Peer().Script("Club/break-card", {peer::ScriptedAnswer::BadRequest({{"", {"server_busy"}}})});
  client.harness.Peer().ClearRequests();
  // A click on a filled slot asks whether to destroy the card, where the same click on an empty
  // one opened the picker.
  client.Click(page->_consumablesCardSlots[0]->gameObject());
  auto* popups = Tamvire::Game::Popups::PopupsManager::Instance();
  ASSERT_TRUE(client.harness.StepUntil([&] { return popups->GetCurrentPopup() != nullptr; }));
  // The button is found by its object name and not by its label, so the language of the popup
  // plays no part.
  engine::GameObject* yes = Descendant(popups->GetCurrentPopup()->PopupObject(), "Yes");
  ASSERT_NE(yes, nullptr);
  client.Click(*yes);
  WaitFor("Club/break-card");
  // A refused destroy makes the page read the player again, just as a refused set does.
  WaitFor("Club/get-playerdetails");
  EXPECT_EQ(TakeAlert(), "jqw.popups.rooms.networkError");
}

// The separator is an entry of the list and can be picked, so the page has to undo that choice.
// The 21 entries are "any" at 0, the counts at 1 to 4, the separator at 5 and fifteen skills at 6
// to 20.
TEST_F(ConsumablesServerTest, TheEquipmentSeparatorPutsTheSkillChooserBack) {
  OpenCard(6, 32);
  client.Click(page->_consumablesEquipmentSlot->gameObject());
  client.harness.Driver().Step(2);
  // Skill entries: any, the counts 4 to 1, the separator, then the field skills.
  ASSERT_EQ(page->_ddConsumablesSkills->options().size(), 21u);
  EXPECT_EQ(page->_ddConsumablesSkills->options()[5].text, "———");
  // Entry 4 is the count of 1, a real filter that differs from the default. Going back to entry 0
  // would therefore not pass the checks below.
  page->_ddConsumablesSkills->value(4);
  const auto rows = page->_availableItems.size();
  // Picking the separator sets 5 for a moment; the page then writes 4 back and leaves the list as
  // it was.
  page->_ddConsumablesSkills->value(5);
  EXPECT_EQ(page->_ddConsumablesSkills->value(), 4);
  EXPECT_EQ(page->_availableItems.size(), rows);
  // The remembered value has to stay at the last real choice. If 5 were stored, there would be no
  // valid entry to return to.
  EXPECT_EQ(page->_lastConsumableDdValue, 4);
}

// Card 7 sits in slot 3 of player 12. The popup type is checked first, since it is what tells a
// card with an upgrade on offer from one that can just be destroyed.
TEST_F(ConsumablesServerTest, DestroyingAVioletCardOffersTheUpgradeAndEmptiesTheSlotOnSuccess) {
  OpenCard(12, 512);
  ASSERT_EQ(SlotItem(3), CardId(7));
  client.harness.Peer().ClearRequests();
  client.Click(page->_consumablesCardSlots[3]->gameObject());
  auto* popups = Tamvire::Game::Popups::PopupsManager::Instance();
  Tamvire::Game::Popups::IPopup* popup = nullptr;
  // The popup is stored inside the condition, so after the wait the pointer is the one that ended
  // it.
  ASSERT_TRUE(client.harness.StepUntil([&] { return (popup = popups->GetCurrentPopup()) != nullptr; }));
  ASSERT_EQ(popup->Type(), PopupType::DestroyConsumablePopupWithUpgrade);
  auto* upgrade = popup->PopupObject().GetComponentInChildren<Tamvire::Game::Consumables::OpenUpgradeConsumablesPopup>(true);
  ASSERT_NE(upgrade, nullptr);
  // The upgrade part of the popup has to hold the card of the clicked slot, not the first card of
  // the player.
  EXPECT_EQ(upgrade->Model()->Id(), CardId(7));
  engine::GameObject* yes = Descendant(popup->PopupObject(), "Yes");
  ASSERT_NE(yes, nullptr);
  client.Click(*yes);
  WaitFor("Club/break-card");
  // A destroy names the player and the slot but not the card, so the slot number alone decides
  // which card is lost.
  EXPECT_EQ(client.harness.Peer().Requests("Club/break-card")[0].body,
            "{\"playerId\":\"" + IdText(Player(12)) + "\",\"slotId\":3}");
  // The slot is waited for before the club's list is read, as both change after the server's
  // answer.
  ASSERT_TRUE(client.harness.StepUntil([&] { return SlotItem(3) == engine::Guid(); }));
  EXPECT_EQ(ClubCard(7), nullptr) << "the destroyed card leaves the club's list";
}

// Sells by group instead of by item: three kinds in four rarities give twelve rows, each with one
// tick. The sale then names groups and no item ids.
TEST_F(ConsumablesServerTest, BulkSaleSendsTheTickedGroupsAndRefills) {
  navigator->GotoPage(NavigationPageTypes::Collection);
  client.harness.Driver().Step(2);
  OpenConsumablesTab();
  // The tab opens on the single list; the bulk view has to be switched on before its rows exist to
  // be clicked.
  ASSERT_TRUE(page->_goConsumablesSingle->activeSelf());
  EXPECT_FALSE(page->_consumableItems.empty());
  client.Click(page->_consGotoManuMode->gameObject());
  ASSERT_TRUE(page->_goConsumablesMany->activeSelf());
  client.harness.Driver().Step(3);
  // Green, Blue, Yellow, Violet for contracts, equipment and cards.
  ASSERT_EQ(page->_consGroups.size(), 12u);
  EXPECT_EQ(page->_consSum->text(), "0");
  // With nothing ticked the sum is 0 and the button is off, so an empty sale cannot be sent by a
  // click.
  EXPECT_FALSE(page->_consSell->interactable());
  const auto rows = page->_consManyContent->GetComponentsInChildren<ConsumableManyRenderer>();
  ASSERT_EQ(rows.size(), 12u);
  client.Click(rows[0]->_toggle->gameObject());  // one green contract, 15
  client.Click(rows[4]->_toggle->gameObject());  // one blue equipment item, 30
  // 15 for the contract and 30 for the equipment make 45; the sum follows each tick without a
  // request.
  EXPECT_EQ(page->_consSum->text(), "45");
  ASSERT_TRUE(page->_consSell->interactable());
  client.harness.Driver().Step(20);
  client.harness.Peer().ClearRequests();
  client.Click(page->_consSell->gameObject());
  WaitFor("Club/SellManyConsumables");
  // All twelve flags are sent, the unticked ones as false. The two that are true belong to rows 0
  // and 4, which proves that rows and flags are matched by kind and rarity and not by position in
  // the body.
  EXPECT_EQ(client.harness.Peer().Requests("Club/SellManyConsumables")[0].body,
            "{\"ContractsBlue\":false,\"ContractsYellow\":false,\"ContractsGreen\":true,\"ContractsViolet\":false,"
            "\"CardsBlue\":false,\"CardsYellow\":false,\"CardsGreen\":false,\"CardsViolet\":false,"
            "\"EquipmentsBlue\":true,\"EquipmentsYellow\":false,\"EquipmentsGreen\":false,\"EquipmentsViolet\":false}");
  ASSERT_TRUE(client.harness.StepUntil([&] { return page->_consSum->text() == "0"; })) << "a refill forgets the ticks";
}

TEST_F(ConsumablesServerTest, EquipmentAndContractGoOnAndOffAGoalkeeperWithTheirOwnRoutes) {
  OpenCard(3, 16);
  // Counts the redraws of the 3x3 team. One is expected for the contract put on and one for the
  // contract destroyed, so the count goes from 1 to 2 below.
  int teamRedraws = 0;
  ZRTools::EventsSystem::EventsManager::Instance().Add(EPSPage::Page3X3UpdateEvent, [&] { ++teamRedraws; });
  auto* popups = Tamvire::Game::Popups::PopupsManager::Instance();
  // Waits for a popup, checks its type and answers yes. A failed ASSERT ends the lambda and not
  // the test, so a wrong popup shows up again in the wait that follows.
  const auto confirm = [&](PopupType expected) {
    Tamvire::Game::Popups::IPopup* popup = nullptr;
    ASSERT_TRUE(client.harness.StepUntil([&] { return (popup = popups->GetCurrentPopup()) != nullptr; }));
    ASSERT_EQ(popup->Type(), expected);
    engine::GameObject* yes = Descendant(popup->PopupObject(), "Yes");
    ASSERT_NE(yes, nullptr);
    client.Click(*yes);
  };
  // The same reading as SlotItem, for the single equipment slot that is not part of the card
  // slots.
  const auto equipmentShown = [&] {
    const auto& item = page->_consumablesEquipmentSlot->_slotIcon->Model();
    return item ? item->Id() : engine::Guid();
  };
  // The pair the picker is expected to list first; it is compared with the request and with the
  // slot.
  const engine::Guid gloves = Numbered("a2000000", 12);

  // Gloves only, the best first; the excellence pair at level 12 offers no upgrade.
  client.harness.Peer().ClearRequests();
  client.Click(page->_consumablesEquipmentSlot->gameObject());
  EXPECT_EQ(page->_consumablesTitle->text(), "Equipment");
  ASSERT_EQ(page->_availableItems.size(), 6u);
  ClickPickerRow(0);
  WaitFor("Club/set-equipment");
  // A player has one equipment slot, so the body has no "slotId".
  EXPECT_EQ(client.harness.Peer().Requests("Club/set-equipment")[0].body,
            "{\"itemId\":\"" + IdText(gloves) + "\",\"playerId\":\"" + IdText(Player(3)) + "\"}");
  ASSERT_TRUE(client.harness.StepUntil([&] { return equipmentShown() == gloves; }));
  client.Click(page->_consumablesEquipmentSlot->gameObject());
  // The plain type, without an upgrade, is the point of this check; the violet card gets the other
  // type from the same kind of click.
  confirm(PopupType::DestroyConsumablePopup);
  WaitFor("Club/break-equipment");
  // The body is a bare JSON string with the player's id. There is one equipment slot, so the
  // player is enough to find the item.
  EXPECT_EQ(client.harness.Peer().Requests("Club/break-equipment")[0].body, "\"" + IdText(Player(3)) + "\"");
  ASSERT_TRUE(client.harness.StepUntil([&] { return equipmentShown() == engine::Guid(); }));

  // A contract on the 3x3 season page redraws that page's team after the reload.
  navigator->_selectedPage = NavigationPageTypes::Season3X3;
  client.Click(page->_consumablesContractSlot->gameObject());
  // Contracts have no skills to filter by, so the chooser is hidden, although the equipment picker
  // used just before shows it.
  EXPECT_FALSE(page->_ddConsumablesSkills->gameObject().activeSelf());
  ASSERT_FALSE(page->_availableItems.empty());
  // The id is kept before the pick, because the list of available items may be rebuilt once the
  // contract is in the slot.
  const engine::Guid contract = page->_availableItems[0]->Id();
  ClickPickerRow(0);
  WaitFor("Club/set-contract");
  ASSERT_TRUE(client.harness.StepUntil([&] { return teamRedraws == 1; }));
  // The redraw of the team and the drawing of the slot are separate results of the reload, so each
  // has its own wait.
  ASSERT_TRUE(client.harness.StepUntil([&] {
    const auto& item = page->_consumablesContractSlot->_slotIcon->Model();
    return item && item->Id() == contract;
  }));
  client.Click(page->_consumablesContractSlot->gameObject());
  confirm(PopupType::DestroyConsumablePopup);
  WaitFor("Club/break-contract");
  EXPECT_EQ(client.harness.Peer().Requests("Club/break-contract")[0].body, "\"" + IdText(Player(3)) + "\"");
  ASSERT_TRUE(client.harness.StepUntil([&] { return teamRedraws == 2; }));

  // Outside the pages that allow it a row puts nothing into the slot.
  navigator->_selectedPage = NavigationPageTypes::EPS;
  // A contract was sent earlier in this test, so the list has to be cleared before its emptiness
  // can mean anything.
  client.harness.Peer().ClearRequests();
  // Called directly, without a picker row, to reach the page check inside the method.
  page->SetToSlotConsumables(page->_availableItems[0]);
  // Settling gives a wrongly sent request the time to arrive; without it the check below would
  // pass too early.
  ASSERT_TRUE(client.harness.RunUntilSettled());
  EXPECT_TRUE(client.harness.Peer().Requests("Club/set-contract").empty());
}

// The first half checks how the kind toggles reshape the filter toggles, the second sells one row.
// The order of the toggles matters, as each step starts from the state the last one left.
TEST_F(ConsumablesServerTest, SingleListSellsOneItemAndKeepsItsPlace) {
  navigator->GotoPage(NavigationPageTypes::Collection);
  client.harness.Driver().Step(2);
  OpenConsumablesTab();
  EXPECT_EQ(page->_consToggleFieldLoc->text(), "Field");
  EXPECT_TRUE(page->_consTogglePhysForm->gameObject().activeSelf());
  // One toggle serves two kinds: it reads "Field" for cards and "Boots" for equipment. Physical
  // form applies to cards, so its toggle is hidden here.
  page->_consToggleEquipment->isOn(true);
  EXPECT_EQ(page->_consToggleFieldLoc->text(), "Boots");
  EXPECT_FALSE(page->_consTogglePhysForm->gameObject().activeSelf());
  page->_consToggleGk->isOn(true);
  ASSERT_EQ(page->_consumableItems.size(), 6u) << "the club's free gloves";
  // Contracts have no such split, so the whole group of filter toggles goes away.
  page->_consToggleContracts->isOn(true);
  EXPECT_FALSE(page->_consFilterToggles->activeSelf());

  // Cards with physical form on; turning to equipment puts the field toggle on.
  page->_consToggleCards->isOn(true);
  page->_consTogglePhysForm->isOn(true);
  page->_consToggleEquipment->isOn(true);
  EXPECT_TRUE(page->_consToggleField->isOn());

  page->_consToggleContracts->isOn(true);
  client.harness.Driver().Step(3);
  // The sale below uses row 1, so there must be at least two contracts.
  ASSERT_GE(page->_consumableItems.size(), 2u);
  engine::GameObject* row = page->_consSingleList->RowAt(1);
  ASSERT_NE(row, nullptr);
  auto* renderer = row->GetComponent<ConsumablesItemRenderer>();
  EXPECT_EQ(renderer->sellPrice->text(), "240") << "the second row, a platinum contract";
  // Taken before the click, so the final size of before - 1 shows that one item was sold and no
  // more.
  const auto before = page->_consumableItems.size();
  client.harness.Peer().ClearRequests();
  client.Click(renderer->buttonSale->gameObject());
  auto* popups = Tamvire::Game::Popups::PopupsManager::Instance();
  Tamvire::Game::Popups::IPopup* popup = nullptr;
  ASSERT_TRUE(client.harness.StepUntil([&] { return (popup = popups->GetCurrentPopup()) != nullptr; }));
  // The sale is sent after the confirmation; the click on the row's button just opens the popup.
  client.Click(*Descendant(popup->PopupObject(), "Yes"));
  WaitFor("Club/SellSingleConsumable");
  ASSERT_TRUE(client.harness.StepUntil([&] { return page->_consumableItems.size() == before - 1; }));
}

// The captain at level 5, a free Gray card and a bonus-less card, and the
// season team's players with their own cards and gloves.
TEST_F(ConsumablesServerTest, UpgradesReloadThePlayerAndRemeltingRevealsThePack) {
  OpenCard(6, 32);
  client.harness.Peer().ClearRequests();
  // A contract is wrapped as a view in the way a card is below, so both calls take the same path
  // into UpgradeConsumable and differ by the kind of item.
  auto contract = std::make_shared<Network::Data::ConsumableItemView<EPSController::ContractDto>>((*squad->AllAvailableContracts)[1]);
  page->UpgradeConsumable(contract, {}, false, 2);
  ASSERT_TRUE(client.harness.RunUntilSettled());
  // Asks for requests to any path, so a reload of the player would fail this as well as an
  // upgrade.
  EXPECT_TRUE(client.harness.Peer().Requests().empty()) << "a contract has no upgrade";

  auto card = std::make_shared<Network::Data::ConsumableItemView<EPSController::CardDto>>(ClubCard(1));
  // Card 1 is the one to improve, and card 2 is handed over in the list of ids. The player is read
  // again after the upgrade, which the second wait checks.
  page->UpgradeConsumable(card, {CardId(2)}, false, 2);
  WaitFor("Club/UpgradeCard");
  WaitFor("Club/get-playerdetails");

  // Remelting takes a list of player ids, here player 25 alone, and its result comes as a popup
  // instead of a reload of the card.
  page->RemeltToPlatinum({Player(25)});
  WaitFor("Club/RemeltToPlatinum");
  auto* popups = Tamvire::Game::Popups::PopupsManager::Instance();
  // Waits for this type and not for just any popup, since another one may be on top for a while.
  ASSERT_TRUE(client.harness.StepUntil([&] {
    auto* popup = popups->GetCurrentPopup();
    return popup != nullptr && popup->Type() == PopupType::OpenedStaffPackPopup;
  }));
  // The pointer form of any_cast gives null for another type instead of throwing, so a wrong
  // payload fails the check below as an ordinary test failure.
  const auto* data = std::any_cast<Tamvire::Game::Popups::OpenedStaffPackData>(&popups->GetCurrentPopup()->GetData());
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->style, 2);
}

// The same fixture on the "consumables" scenario, which has what the default one lacks for these
// tests, such as the season team's own cards.
class ConsumablesScenarioTest : public ConsumablesServerTest {
 protected:
  ConsumablesScenarioTest() : ConsumablesServerTest("consumables") {}
};

// Compares a captain with the field player of the first test: ten visible slots instead of four,
// no contract slot, and slots that are shown but locked.
TEST_F(ConsumablesScenarioTest, ACaptainAtLevelFiveHasOneOpenCardSlot) {
  OpenCard(1, 128, ", \"cl\": 5");
  // The captain was read at the start; he is read again with his level of 5.
  page->UpdateCurrentPlayerData();
  // The level arrives with a reply, so it is waited for; the slots are read after it because the
  // lock depends on it.
  ASSERT_TRUE(client.harness.StepUntil([&] { return page->currentPlayer->CaptainLevel() == 5; }));
  client.harness.Driver().Step(5);
  // Visible does not mean open: slot 2 is active here and still answers the click below with an
  // alert.
  for (std::size_t i = 0; i < 10; ++i) EXPECT_TRUE(page->_consumablesCardSlots[i]->gameObject().activeSelf()) << i;
  EXPECT_FALSE(page->_consumablesContractSlotGo->activeSelf());
  // The captain's talent shows in his own slot, or in the common one where the card has no other.
  if (page->_consumablesTalentSlotCaptain) {
    EXPECT_TRUE(page->_consumablesTalentSlotCaptain->gameObject().activeSelf());
    EXPECT_FALSE(page->_consumablesTalentSlot->gameObject().activeSelf());
  } else {
    EXPECT_TRUE(page->_consumablesTalentSlot->gameObject().activeSelf());
  }
  client.harness.Peer().ClearRequests();
  client.Click(page->_consumablesCardSlots[2]->gameObject());
  auto* popups = Tamvire::Game::Popups::PopupsManager::Instance();
  Tamvire::Game::Popups::IPopup* popup = nullptr;
  ASSERT_TRUE(client.harness.StepUntil([&] { return (popup = popups->GetCurrentPopup()) != nullptr; }));
  EXPECT_EQ(popup->Type(), PopupType::AlertPopup);
  EXPECT_FALSE(page->_selectConsumablePopup->activeSelf()) << "a locked slot opens no picker";

  // The captain's picker: no physical form, the Gray card and the bonus-less one offered.
  popups->RemovePopup(popup, true);
  client.harness.Driver().Step(3);
  client.Click(page->_consumablesCardSlots[0]->gameObject());
  for (const auto& option : page->_ddConsumablesSkills->options()) EXPECT_NE(option.text, "Physical form");
  std::vector<engine::Guid> offered;
  for (const auto& item : page->_availableItems) offered.push_back(item->Id());
  EXPECT_NE(std::find(offered.begin(), offered.end(), CardId(15)), offered.end()) << "the Gray card";
  // Card 15 comes last even though card 16 has no bonuses. Rarity is thus compared before bonuses,
  // and a missing bonus moves a card back just within its rarity.
  EXPECT_EQ(offered.back(), CardId(15)) << "Gray is the lowest rarity";
  EXPECT_NE(std::find(offered.begin(), offered.end(), CardId(16)), offered.end()) << "the bonus-less card";
}

// A season player has his own card list and his own routes ending in "-s", but the page, the
// picker and the popups are the same. The test puts a card on and destroys it again.
TEST_F(ConsumablesScenarioTest, ASeasonPlayerTakesHisCardsFromTheSeasonTeam) {
  std::shared_ptr<Network::Data::ResultModels::Dtos::SeasonTeamDto> season;
  // The holder is found by its interface, so the test does not depend on which controller
  // implements it. The shared pointer is taken once, and the wait below watches that same object
  // being filled.
  for (auto* controller : Tamvire::Game::GameRoot::Instance()->Controllers()) {
    if (auto* holder = dynamic_cast<Tamvire::Game::Controllers::ISeasonTeamHolder*>(controller)) season = holder->ModelSimple();
  }
  ASSERT_TRUE(client.harness.StepUntil([&] { return season && season->Players && !season->Players->empty() && season->Cards; }));
  // The player is not in the squad list, so OpenCard cannot find him; the steps below repeat its
  // order with a model made from the record.
  const auto record = (*season->Players)[0];
  ASSERT_TRUE(record->IsSeason);
  navigator->GotoPage(NavigationPageTypes::Skills);
  client.harness.Peer().Route("Club/get-playerdetails",
                              peer::ScriptedAnswer::Json(200, "{\"Id\": \"" + IdText(record->Id) + "\", \"r\": 16, \"is\": true}"));
  page->ShowPlayerCardsPage(std::make_shared<Tamvire::Game::Models::EPS::PlayerTeamModel>(record));
  ASSERT_TRUE(client.harness.StepUntil([&] { return page->CardShown(); }));
  client.harness.Driver().Step(5);
  // The season team's cards have their own prefix, so a club card in the slot would fail here even
  // with the same number.
  EXPECT_EQ(SlotItem(1), Numbered("f2000000", 1));
  EXPECT_FALSE(page->_consumablesContractSlotGo->activeSelf());
  EXPECT_FALSE(page->_consumablesTalentSlot->gameObject().activeSelf());
  if (page->_consumablesTalentSlotCaptain) {
    EXPECT_FALSE(page->_consumablesTalentSlotCaptain->gameObject().activeSelf());
  }

  client.harness.Peer().ClearRequests();
  client.Click(page->_consumablesCardSlots[0]->gameObject());
  // The season team has two cards and one is in slot 1, so a single card is free. A longer list
  // would mean that club cards were offered too.
  ASSERT_EQ(page->_availableItems.size(), 1u);
  ClickPickerRow(0);
  WaitFor("Club/set-card-s");
  // The body has the same form as for a club player; the route alone tells the server which team
  // is meant.
  EXPECT_EQ(client.harness.Peer().Requests("Club/set-card-s")[0].body,
            "{\"itemId\":\"" + IdText(Numbered("f2000000", 2)) + "\",\"playerId\":\"" + IdText(record->Id) +
                "\",\"slotId\":0}");
  ASSERT_TRUE(client.harness.StepUntil([&] { return SlotItem(0) == Numbered("f2000000", 2); }));

  client.Click(page->_consumablesCardSlots[0]->gameObject());
  auto* popups = Tamvire::Game::Popups::PopupsManager::Instance();
  Tamvire::Game::Popups::IPopup* popup = nullptr;
  ASSERT_TRUE(client.harness.StepUntil([&] { return (popup = popups->GetCurrentPopup()) != nullptr; }));
  EXPECT_EQ(popup->Type(), PopupType::DestroyConsumablePopupWithUpgrade) << "violet";
  client.Click(*Descendant(popup->PopupObject(), "Yes"));
  WaitFor("Club/break-card-s");
  ASSERT_TRUE(client.harness.StepUntil([&] { return SlotItem(0) == engine::Guid(); }));
  // Of the two cards the one in slot 1 is left, so the page removed the card from the shared list
  // and not just from the slot.
  EXPECT_EQ(season->Cards->size(), 1u) << "the destroyed card leaves the season team's list";
}

}  // namespace
}  // namespace team_consumables_test

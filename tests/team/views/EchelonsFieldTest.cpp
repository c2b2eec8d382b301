/*
 * Drives the cards of the team field through a live scene and checks what they draw, which events
 * they send and where they sit in the hierarchy. The fixture builds four cards in a row and keeps
 * their models in a list with the same indices, so an event carrying a player's Id can be written
 * down as "card2". Tests reach the cards by SetData, by simulated clicks, by direct calls or by an
 * event on the shared bus, then compare strings, colours and parents. A test that taps first
 * builds the field, creates its host and runs a frame, because the taps are wired at the field's
 * start.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "data/records/CardDto.h"
#include "data/records/ConsumableItemView.h"
#include "data/records/ContractDto.h"
#include "data/records/EquipmentDto.h"
#include "engine/anim/ParticleSystem.h"
#include "team/renderers/EcheloneRenderer.h"
#include "shell/settings/UISettings.h"
#include "team/renderers/EcheloneFieldPlayer.h"
#include "team/views/SelectorMode.h"
#include "toolkit/locale/LocaleManager.h"
#include "tests/team/views/FieldTestSupport.h"
#include "tests/toolkit/LogCapture.h"

namespace team_views_test {
namespace {

using JQW::Application::Managers::DTOs::CardDto;
using JQW::Application::Managers::DTOs::EquipmentDto;
using JQW::Application::Managers::DTOs::SlotDto;
using Network::Data::ConsumableItemView;
using Network::Data::Interfaces::ISlotPlayer;
using Tamvire::Game::UISettings;
using Tamvire::Game::Views::Pages::SelectorMode;
using ContractDto = Network::Data::ResultModels::Dtos::ContractDto;
using SlotPlayer = std::shared_ptr<ISlotPlayer>;
template <class T>
using Shared = std::shared_ptr<std::vector<std::shared_ptr<T>>>;

constexpr engine::Color kDark = Tamvire::Game::Views::Renderers::PlayerRenderer::_darkColor;

// The caller picks the owner: a record made with a model's Id belongs to that player, one made
// with a new Guid belongs to nobody on the field. Its own Id is always new, so two records of one
// player can still be told apart.
template <class T>
std::shared_ptr<T> Owned(const engine::Guid& player) {
  auto item = std::make_shared<T>();
  item->Id = engine::Guid::NewGuid();
  item->PlayerId = player;
  return item;
}

// Reads the drawn record back from an icon. An empty icon or one holding another record type fails
// the cast and gives a default Guid, so the comparison fails instead of the test crashing on a
// null view.
template <class T>
engine::Guid RecordIdOf(const Tamvire::Game::Views::Renderers::ConsumablesIconRenderer& icon) {
  auto* view = dynamic_cast<ConsumableItemView<T>*>(icon.Model().get());
  return view != nullptr ? view->Record()->Id : engine::Guid{};
}

// gtest constructs a new fixture for each test, so the lists start empty and BuildField has to be
// called before any card is touched. Cards, models and the field's FieldPlayerCards are filled in
// the same order, and index i must mean the same player in all of them.
class EchelonsFieldTest : public ::testing::Test {
 protected:
  // A field of two goalkeepers and two line players in one row.
  void BuildField() {
    engine::RectTransform* holder = engine::RectTransform::Create("Field", &screen.Canvas());
    holder->Stretch();
    row = engine::RectTransform::Create("Row", &holder->gameObject());
    row->Stretch();
    field = holder->gameObject().AddComponent<EchelonesFieldController>();
    // The tests rely on this order: indices 0 and 1 are the goalkeepers, 2 and 3 the line players,
    // and a swap pairs cards within one of these groups.
    const Role roles[] = {Role::GoalKeeper, Role::GoalKeeper, Role::LeftDefender, Role::RightDefender};
    for (int i = 0; i < 4; ++i) {
      auto* card = engine::Resources::Instantiate<EchelonePlayerRenderer>(FieldViewsStyle::SlotCardTemplate,
                                                                          &row->gameObject())
                       .Get();
      auto* rect = engine::RectTransform::Of(&card->gameObject());
      rect->anchorMin({0.5f, 0.5f});
      rect->anchorMax({0.5f, 0.5f});
      // Gives x = -330, -110, 110 and 330, so the cards are spaced evenly around the centre and
      // each has a position of its own to be restored to.
      rect->anchoredPosition({-330.0f + 220.0f * static_cast<float>(i), 0});
      // This sets the role that the card's label shows; the model below gets the same role, and a
      // test that wants them to differ replaces the model later.
      card->SetSlot3X3(roles[i]);
      models.push_back(Player(roles[i], 5 + i));
      card->SetData(models.back(), nullptr, nullptr, nullptr);
      cards.push_back(card);
      field->FieldPlayerCards.push_back(card->fieldPlayer);
    }
  }

  // Turns bus events into strings in order of arrival. Comparing the whole vector therefore checks
  // the order and also that no other event listened to here was sent.
  void Listen() {
    auto& bus = ZRTools::EventsSystem::EventsManager::Instance();
    // The flag adds " season" only when true, so an expected "castling card2 64" also states that
    // it was false. The number is the role's enum value: changing those values changes the
    // expected strings.
    bus.Add<Role, engine::Guid, bool>(EchelonePlayerRenderer::ShowCastlingView,
                                      [this](const Role& role, const engine::Guid& id, const bool& season) {
                                        events.push_back("castling " + Name(id) + " " +
                                                         std::to_string(static_cast<int>(role)) +
                                                         (season ? " season" : ""));
                                      });
    bus.Add<>(EchelonePlayerRenderer::HideCastlingView, [this] { events.push_back("hide view"); });
    bus.Add<>(EchelonePlayerRenderer::HideCastlingButtonEvent, [this] { events.push_back("hide button"); });
    bus.Add<SlotPlayer>(EchelonePlayerRenderer::ShowPlayerCards,
                        [this](const SlotPlayer& model) { events.push_back("cards " + Name(model->Id())); });
    bus.Add<Role, engine::Guid, SelectorMode>(
        EchelonePlayerRenderer::ShowSelectPlayerPopup, [this](const Role& role, const engine::Guid& id, const SelectorMode& mode) {
          events.push_back("select " + Name(id) + " " + std::to_string(static_cast<int>(role)) + " mode " +
                           std::to_string(static_cast<int>(mode)));
        });
    for (std::string_view key : {EchelonePlayerRenderer::PvpReplaceEvent, EchelonePlayerRenderer::CupsReplaceEvent}) {
      // The key is captured by value because the loop variable is gone by the time the handler
      // runs. The view still points at the constant's characters, which must outlive the handler.
      bus.Add<Role, engine::Guid>(key, [this, key](const Role&, const engine::Guid& id) {
        events.push_back(std::string(key) + " " + Name(id));
      });
    }
    for (std::string_view key : {EchelonePlayerRenderer::PvpSelectEvent, EchelonePlayerRenderer::CupsSelectEvent}) {
      bus.Add<SlotPlayer>(key, [this, key](const SlotPlayer& model) {
        events.push_back(std::string(key) + " " + Name(model->Id()));
      });
    }
  }

  // "card0" to "card3" by the player's Id.
  std::string Name(const engine::Guid& id) const {
    // Searches the current list, so a test that gives a card a new model must store it in models
    // too, or its events come out as "?".
    for (std::size_t i = 0; i < models.size(); ++i) {
      if (models[i]->Id() == id) return "card" + std::to_string(i);
    }
    return "?";
  }

  // Clicks the card's own Clicker object instead of calling a handler, so the test covers the
  // wiring as well.
  void Tap(int card) { screen.screen.Click(cards[card]->fieldPlayer->Clicker->gameObject()); }
  bool CancelShown(int card) const { return cards[card]->_cancelCastlingButton->gameObject().activeSelf(); }
  // The comparison is exact: a colour still on its way to the dark one counts as not dark.
  bool FaceDark(int card) const { return cards[card]->_faceRenderer->_background->color() == kDark; }

  // Declared first, so it is destroyed last, after the models and events. The cards hang below its
  // canvas, and the raw pointers that follow do not own them.
  FieldScreen screen;
  engine::RectTransform* row = nullptr;
  EchelonesFieldController* field = nullptr;
  std::vector<EchelonePlayerRenderer*> cards;
  std::vector<std::shared_ptr<PlayerTeamModel>> models;
  std::vector<std::string> events;
};

TEST_F(EchelonsFieldTest, SlotCardDrawsTheConsumablesOfItsPlayer) {
  BuildField();
  EchelonePlayerRenderer& card = *cards[2];
  const auto model = models[2];
  const engine::Guid id = model->Id();
  auto contracts = std::make_shared<std::vector<std::shared_ptr<ContractDto>>>();
  auto equipments = std::make_shared<std::vector<std::shared_ptr<EquipmentDto>>>();
  auto cardsList = std::make_shared<std::vector<std::shared_ptr<CardDto>>>();
  contracts->push_back(Owned<ContractDto>(engine::Guid::NewGuid()));  // another player's
  equipments->push_back(Owned<EquipmentDto>(engine::Guid::NewGuid()));
  equipments->push_back(Owned<EquipmentDto>(id));
  // Slot 3 goes in before slot 1, so list order and slot order disagree: cardsList[0] must land in
  // icon 5 and cardsList[1] in icon 3. Filling the icons in list order would fail.
  for (int slot : {3, 1}) {
    cardsList->push_back(Owned<CardDto>(id));
    cardsList->back()->Slot = slot;
  }

  // No contract of his own: drawn dark, not came.
  model->IsCame(true);
  card.SetData(model, contracts, equipments, cardsList);
  // The flag was set to true just before the draw, so false here shows that SetData itself writes
  // it to the model.
  EXPECT_FALSE(model->IsCame());
  EXPECT_TRUE(card._faceRenderer->_notCame->activeSelf());
  EXPECT_TRUE(FaceDark(2));
  // Icon 1 holds the equipment. Entry 0 belongs to someone else, so taking the first entry without
  // comparing PlayerId would fail here.
  EXPECT_EQ(RecordIdOf<EquipmentDto>(*card._slots[1]), (*equipments)[1]->Id);
  // Icon i shows the card in slot i - 2.
  EXPECT_EQ(card._slots[2]->Model(), nullptr);
  EXPECT_EQ(RecordIdOf<CardDto>(*card._slots[3]), (*cardsList)[1]->Id);
  EXPECT_EQ(card._slots[4]->Model(), nullptr);
  EXPECT_EQ(RecordIdOf<CardDto>(*card._slots[5]), (*cardsList)[0]->Id);
  EXPECT_EQ(card._slotsFrame->color(), UISettings::PlayersSlotsFrameColors[2]);

  // His contract attached and the card drawn again: light.
  contracts->push_back(Owned<ContractDto>(id));
  // The new contract went into the same shared list, but the card is checked only after another
  // SetData, which has to undo both the dark face and the mark.
  card.SetData(model, contracts, equipments, cardsList);
  EXPECT_TRUE(model->IsCame());
  EXPECT_FALSE(card._faceRenderer->_notCame->activeSelf());
  EXPECT_FALSE(FaceDark(2));
  EXPECT_EQ(RecordIdOf<ContractDto>(*card._slots[0]), contracts->back()->Id);

  // A rarity outside the seven takes the first frame colour, with a warning.
  toolkit_test::LogCapture log;
  auto odd = Player(Role::LeftDefender, 7, Rarity::Lvl15);
  card.SetData(odd, contracts, equipments, cardsList);
  EXPECT_EQ(card._slotsFrame->color(), UISettings::PlayersSlotsFrameColors[0]);
  const auto warnings = log.Warnings();
  // Counts only warnings that name the colour table, so unrelated ones do not matter, while a
  // repeated warning for one draw would fail.
  EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                          [](const std::string& w) { return w.find("PlayersSlotsFrameColors") != std::string::npos; }),
            1);

  // Without exactly six icons the frame keeps its colour.
  card._slotsFrame->color({1, 0, 1, 1});
  card._slots.pop_back();
  card.SetData(models[3], contracts, equipments, cardsList);
  EXPECT_EQ(card._slotsFrame->color(), (engine::Color{1, 0, 1, 1}));
}

TEST_F(EchelonsFieldTest, RoleLabelComesFromTheSlotNotTheModel) {
  BuildField();
  auto& locale = ZRTools::Localization::LocaleManager::Instance();
  cards[2]->SetData(Player(Role::CentralAttacker, 7), nullptr, nullptr, nullptr);
  // Three roles compete here: LeftDefender from SetSlot3X3 in BuildField, CentralAttacker from the
  // model and RightAttacker from SetSlot. Only the first may reach the label. The expected text
  // comes from the same locale manager, so the check does not depend on the language.
  cards[2]->SetSlot(SlotDto{9, Role::RightAttacker, 3});
  EXPECT_EQ(cards[2]->_slotRole->text(), locale.GetText("jqw.players.state.LeftDefender"));
}

TEST_F(EchelonsFieldTest, TapOpensTheMenuAndTheSwapLiftsAndRestoresTheCards) {
  BuildField();
  TeamHostStandIn host(screen.Canvas(), field);
  Listen();
  screen.screen.Frames();  // the field's start wires the taps

  // Lifting a card changes its parent and sibling index and could shift its position, so all three
  // are noted before the first tap.
  struct Place {
    engine::GameObject* parent;
    int sibling;
    engine::Vector3 position;
  };
  std::vector<Place> before;
  for (auto* card : cards) {
    before.push_back({card->gameObject().parent(), card->gameObject().GetSiblingIndex(), card->gameObject().position()});
  }

  Tap(2);
  // ASSERT stops the test here if no menu was shown, so host.menu is not dereferenced below
  // without one.
  ASSERT_EQ(host.menuShows, 1);
  EcheloneFieldMenuRenderer& menu = *host.menu;
  EXPECT_EQ(menu.Model(), models[2]);
  EXPECT_TRUE(menu._replaceButton->gameObject().activeSelf());
  EXPECT_TRUE(menu._catslingButton->gameObject().activeSelf());
  EXPECT_TRUE(menu._manageButton->gameObject().activeSelf());
  EXPECT_FALSE(menu._sellButton->gameObject().activeSelf()) << "a player on the field is not for sale";

  screen.screen.Click(menu._replaceButton->gameObject());
  // 64 is the enum value of LeftDefender, the role of card 2, and 0 that of the selector mode.
  EXPECT_EQ(events, std::vector<std::string>{"select card2 64 mode 0"});
  events.clear();

  screen.screen.Click(menu._catslingButton->gameObject());
  EXPECT_EQ(events, std::vector<std::string>{"castling card2 64"});
  EXPECT_FALSE(menu.gameObject().activeSelf()) << "the swap hides the menu";
  EXPECT_TRUE(CancelShown(2));
  // The cancel button shows at once, but the face is read after thirty frames, since FaceDark
  // accepts only the final colour.
  screen.screen.Frames(30);
  EXPECT_TRUE(FaceDark(2)) << "the swap source is drawn at alpha 0.5";
  // A line player's swap lifts the target and the other line player only.
  EXPECT_EQ(cards[2]->gameObject().parent(), host.overlay);
  EXPECT_EQ(cards[3]->gameObject().parent(), host.overlay);
  EXPECT_EQ(cards[0]->gameObject().parent(), &row->gameObject());
  EXPECT_EQ(cards[1]->gameObject().parent(), &row->gameObject());
  // The placeholders take over child indices 2 and 3 of the lifted cards, which keeps the
  // goalkeepers at 0 and 1 and marks where each card has to return.
  EXPECT_EQ(row->gameObject().GetChild(2)->name(), EchelonePlayerRenderer::SelfPlaceholderName);
  EXPECT_EQ(row->gameObject().GetChild(3)->name(), EchelonePlayerRenderer::PlaceholderName);
  // The card now has another parent, yet its position must equal the noted one, so lifting does
  // not make it jump.
  EXPECT_EQ(cards[2]->gameObject().position(), before[2].position);
  events.clear();

  // The partner's tap shows no menu and ends the swap.
  Tap(3);
  EXPECT_EQ(host.menuShows, 1);
  EXPECT_EQ(events, (std::vector<std::string>{"cards card3", "hide button", "hide view"}));
  EXPECT_FALSE(CancelShown(2));
  screen.screen.Frames();
  for (std::size_t i = 0; i < cards.size(); ++i) {
    EXPECT_EQ(cards[i]->gameObject().parent(), before[i].parent) << i;
    EXPECT_EQ(cards[i]->gameObject().GetSiblingIndex(), before[i].sibling) << i;
    EXPECT_EQ(cards[i]->gameObject().position(), before[i].position) << i;
  }
  EXPECT_EQ(row->gameObject().childCount(), 4) << "the placeholders are gone";

  // A goalkeeper's swap lifts the goalkeepers only; the cancel button ends it.
  events.clear();
  // Starts the swap directly, without the menu. The host does not need a tap on card 0 first.
  cards[0]->OnCastling();
  EXPECT_EQ(cards[0]->gameObject().parent(), host.overlay);
  EXPECT_EQ(cards[1]->gameObject().parent(), host.overlay);
  EXPECT_EQ(cards[2]->gameObject().parent(), &row->gameObject());
  EXPECT_EQ(cards[3]->gameObject().parent(), &row->gameObject());
  screen.screen.Click(cards[0]->_cancelCastlingButton->gameObject());
  // Both steps are in one list because events is not cleared between them. Cancelling sends only
  // "hide view", whereas the partner's tap also sent "cards" and "hide button".
  EXPECT_EQ(events, (std::vector<std::string>{"castling card0 16", "hide view"}));
  EXPECT_FALSE(host.castling);
  EXPECT_FALSE(CancelShown(0));
  EXPECT_EQ(cards[0]->gameObject().parent(), &row->gameObject());
}

TEST_F(EchelonsFieldTest, PageChangeDropsTheSwapSourceLook) {
  BuildField();
  TeamHostStandIn host(screen.Canvas(), field);
  // No frame is needed before this, because the call does not go through the tap wiring.
  cards[2]->OnCastling();
  screen.screen.Frames(30);
  cards[2]->CancelByPageChange();
  screen.screen.Frames(30);
  EXPECT_FALSE(CancelShown(2));
  EXPECT_FALSE(FaceDark(2));
}

TEST_F(EchelonsFieldTest, RoomPagesSwapThroughTheirOwnEventsUntilReady) {
  BuildField();
  TeamHostStandIn host(screen.Canvas(), field);
  Listen();
  screen.screen.Frames();
  struct Case {
    NavigationPageTypes page;
    std::string replace;
    std::string select;
  };
  const Case cases[] = {
      {NavigationPageTypes::MatchPrepare, "PvpRoomPage.ShowPlayerReplaceEvent card2",
       "PvpRoomPage.SelectPlayerForChange card3"},
      {NavigationPageTypes::CupPrepare, "CupsRoomPage.ShowPlayerReplaceEvent card2",
       "CupsRoomPage.SelectPlayerForChange card3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.page));
    RoomHostStandIn room;
    // The host is given the address of a local object, so ClearRoom has to run before the end of
    // this loop pass.
    EchelonsFieldHost::SetRoom(c.page, &room);
    // The selected page decides what a tap does: here it sends the room's replace event and shows
    // the cancel button instead of opening the menu.
    screen.navigator->_selectedPage = c.page;
    events.clear();
    Tap(2);
    EXPECT_EQ(events, std::vector<std::string>{c.replace});
    EXPECT_TRUE(CancelShown(2));
    EXPECT_EQ(host.menuShows, 0) << "no menu on a room page";
    // The test sets the flag by hand to put the room in the middle of a swap. With it set, the
    // next tap names the partner through the select event instead of starting another replacement.
    room.castling = true;
    events.clear();
    Tap(3);
    EXPECT_EQ(events, std::vector<std::string>{c.select});
    room.ready = true;
    events.clear();
    // The swap flag is still true, so silence on both cards shows that ready takes precedence over
    // a running swap.
    Tap(2);
    Tap(3);
    EXPECT_TRUE(events.empty()) << "the line-up is fixed once ready was pressed";
    // Both cases share the same cards. Without this, card 2 would enter the second case with its
    // cancel button already showing, and that check would prove nothing.
    cards[2]->OnCancelCastling();
    EchelonsFieldHost::ClearRoom(c.page, &room);
  }
}

TEST_F(EchelonsFieldTest, RearrangeSortsTheTacticAndNamesTheCards) {
  BuildField();
  using TacticDto = EchelonesFieldController::TacticDto;
  TacticDto tactic;
  tactic.Id = "t";
  // The slots are given as 8, 5, 7, 6. The vector is shared, so the test can see the order
  // Rearrange leaves behind.
  tactic.Slots = std::make_shared<std::vector<SlotDto>>(
      std::vector<SlotDto>{{8, Role::RightDefender, 2}, {5, Role::GoalKeeper, 1}, {7, Role::LeftDefender, 2},
                           {6, Role::GoalKeeper, 1}});
  toolkit_test::LogCapture log;
  field->Rearrange(tactic);
  std::vector<int> ids;
  for (const SlotDto& slot : *tactic.Slots) ids.push_back(*slot.Id);
  EXPECT_EQ(ids, (std::vector<int>{5, 6, 7, 8})) << "sorted in the shared record";
  for (int a = 0; a < 4; ++a) {
    // A name joins the slot's Id with the card's index, so the first card becomes "Slot #5 (0)"
    // and the last "Slot #8 (3)".
    EXPECT_EQ(cards[a]->gameObject().name(), "Slot #" + std::to_string(5 + a) + " (" + std::to_string(a) + ")");
  }
  // Each card in turn became the first child, so the last one leads.
  EXPECT_EQ(row->gameObject().GetChild(0), &cards[3]->gameObject());
  EXPECT_EQ(row->gameObject().GetChild(3), &cards[0]->gameObject());
  EXPECT_TRUE(log.Warnings().empty());

  // More slots than cards, one without an Id: what fits is arranged, one warning.
  tactic.Slots = std::make_shared<std::vector<SlotDto>>(std::vector<SlotDto>{
      {std::nullopt, Role::LeftAttacker, 4}, {12, Role::CentralAttacker, 4}, {10, Role::LeftDefender, 2},
      {11, Role::RightAttacker, 3}, {9, Role::RightDefender, 2}, {13, Role::GoalKeeper, 1}});
  // Sorted, the Ids are 9, 10, 11, 12, 13 and none. Four cards take 9 to 12; slot 13 and the one
  // without an Id find no card.
  field->Rearrange(tactic);
  EXPECT_EQ(cards[0]->gameObject().name(), "Slot #9 (0)");
  EXPECT_EQ(cards[3]->gameObject().name(), "Slot #12 (3)");
  EXPECT_FALSE((*tactic.Slots)[5].Id.has_value()) << "the slot without an Id goes last";
  // Fewer slots than cards: the others keep their names.
  tactic.Slots = std::make_shared<std::vector<SlotDto>>(std::vector<SlotDto>{{20, Role::GoalKeeper, 1}});
  field->Rearrange(tactic);
  EXPECT_EQ(cards[0]->gameObject().name(), "Slot #20 (0)");
  // Card 1 still carries slot 10 from the previous call, since the single slot reached card 0
  // only.
  EXPECT_EQ(cards[1]->gameObject().name(), "Slot #10 (1)");
  // The log spans all three calls. The first left it empty, so the two mismatched tactics account
  // for both warnings.
  EXPECT_EQ(log.Warnings().size(), 2u);
}

TEST_F(EchelonsFieldTest, PresetEffectPlaysOnTheMovedPlayersCards) {
  auto* lines = engine::GameObject::Create("Lines", &screen.Canvas())
                    ->AddComponent<Tamvire::Game::Views::Renderers::EcheloneRenderer>();
  BuildField();
  // The renderer list is filled by hand, which is how the effect event reaches cards that
  // BuildField placed outside this object.
  for (auto* card : cards) lines->_playerRenderers.emplace_back(card);
  auto dto = std::make_shared<PlayerDto>();
  dto->Id = engine::Guid::NewGuid();
  dto->Rarity = Rarity::Green;
  dto->Tour = 3;
  auto tour = std::make_shared<PlayerTeamModel>(dto);
  cards[3]->SetData(tour, nullptr, nullptr, nullptr);
  // Keeps the list in step with the card, which now shows a different player with a new Id.
  models[3] = tour;
  ZRTools::EventsSystem::EventsManager::Instance().Call(
      Tamvire::Game::Views::Renderers::EcheloneRenderer::EvtPlayEffect, std::set<engine::Guid>{models[1]->Id(), tour->Id()});
  auto effect = [&](int i) { return cards[i]->gameObject().GetComponentInChildren<engine::ParticleSystem>(true); };
  // Card 0's player is not in the set sent, so its effect must stay still.
  EXPECT_FALSE(effect(0)->isPlaying());
  EXPECT_TRUE(effect(1)->isPlaying());
  EXPECT_EQ(effect(1)->startColor(), UISettings::PlayersEffectColors[2]);
  EXPECT_TRUE(effect(3)->isPlaying());
  // The record's Rarity is Green, yet index 5 is expected: with Tour set to 3, the tour decides
  // the colour and the rarity does not.
  EXPECT_EQ(effect(3)->startColor(), UISettings::PlayersEffectColors[5]) << "a tour player plays the Platinum colour";
}

}  // namespace
}  // namespace team_views_test

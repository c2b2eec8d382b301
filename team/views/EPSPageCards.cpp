// The player card of the team page: showing a member, stepping and swiping
// between the line slots, closing, platinum study and the excellence tree,
// and the card area's sub-pages.

#include <algorithm>
#include <set>

#include "data/records/RoleSkills.h"
#include "data/records/SlotPlayerView.h"
#include "game/development/ExcellenceUpgradesController.h"
#include "game/city/CareerController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Timers.h"
#include "engine/log/Log.h"
#include "engine/text/TextFormat.h"
#include "engine/tween/TweenManager.h"
#include "shell/navigation/PageNavigatorManager.h"
#include "shell/navigation/SwipePages.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/session/GameData.h"
#include "team/cards/CardRules.h"
#include "team/cards/PlayerCardView.h"
#include "team/cards/SwipePlayers.h"
#include "game/team/EPSController.h"
#include "game/team/PlayerTeamModel.h"
#include "team/views/EPSPage.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/extensions/ExtensionMethods.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Views::Pages {

namespace {

using JQW::Application::Managers::DTOs::PresidentDto;
using JQW::Application::Managers::DTOs::TrainerDto;
using JQW::Domain::Models::Enums::Skills;
using Models::EPS::PlayerTeamModel;
using Network::Data::SlotPlayerView;
using ZRTools::Localization::LocaleManager;

ZRTools::EventsSystem::EventsManager& Bus() { return ZRTools::EventsSystem::EventsManager::Instance(); }

// Null when there is no game root, so callers test the result before use.
template <class T>
T* Controller() {
  Controllers::IGameRoot* root = GameRoot::Instance();
  return root != nullptr ? root->GetController<T>() : nullptr;
}

Controllers::EPSController* Squad() { return Controller<Controllers::EPSController>(); }

// Without a navigator the value-initialised page type is returned, and callers compare it like a
// real page.
NavigationPageTypes SelectedPage() {
  auto* navigator = Navigation::PageNavigatorManager::Instance();
  return navigator != nullptr ? navigator->SelectedPage() : NavigationPageTypes{};
}

void SetText(const engine::Handle<engine::Label>& label, std::string text) {
  if (label) label->text(std::move(text));
}

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// Overload for components: it switches the whole object that owns the component, not the component
// alone.
template <class T>
void SetShown(const engine::Handle<T>& component, bool shown) {
  if (component) component->gameObject().SetActive(shown);
}

void ScrollToTop(const engine::Handle<engine::ScrollRect>& scroll) {
  if (!scroll) return;
  // Movement is stopped first, or leftover inertia could carry the list away from the top. A
  // vertical position of 1 is the top.
  scroll->StopMovement();
  scroll->normalizedPosition({0, 1});
}

// The slots the squad holds, 0 and above.
std::set<int> HeldSlots(const Controllers::EPSController& squad) {
  // The set is ordered and free of duplicates, which lets the stepping methods find a neighbour by
  // bound search whatever the order of the squad list.
  std::set<int> held;
  if (!squad.PlayersList) return held;
  for (const auto& player : *squad.PlayersList) {
    if (player && player->Slot() && *player->Slot() >= 0) held.insert(*player->Slot());
  }
  return held;
}

EPSPage::PlayerModel AtSlot(const Controllers::EPSController& squad, int slot) {
  if (!squad.PlayersList) return nullptr;
  for (const auto& player : *squad.PlayersList) {
    if (player && player->Slot() == slot) return player;
  }
  return nullptr;
}

}  // namespace

// The bus subscriptions are made before the card is tested, so a page without a card still
// receives these events. Each one has its matching removal in UnwireCard, and the two lists must
// be kept in step.
void EPSPage::WireCard() {
  auto& bus = Bus();
  bus.Add(UpdPlayerCardsEvent, this, &EPSPage::UpdatePlayerPopupInfoAfterExcTree);
  bus.Add(ChangePlayerEvent, this, &EPSPage::OnChangePlayerEvt);
  bus.Add(ModelChangeStateEvent, this, &EPSPage::OnModelChangeState);
  bus.Add(GoToCollectionEvent, this, &EPSPage::OpenCardsPageDefault);
  if (!_playerCard) return;
  PlayerCardView& card = *_playerCard;
  engine::Handle<EPSPage> self(this);
  // The listeners hold a handle to the page rather than a bare pointer, so a press after the page
  // has gone does nothing.
  const auto bind = [self](const engine::Handle<engine::Button>& button, void (EPSPage::*action)()) {
    if (!button) return;
    button->onClick().AddListener([self, action] {
      if (self) ((*self).*action)();
    });
  };
  bind(card._nextButton, &EPSPage::SelectNextPlayer);
  bind(card._prevButton, &EPSPage::SelectPrevPlayer);
  bind(card._studyPlatinum, &EPSPage::OnPressStudy);
  bind(card._upgradesExcellence, &EPSPage::OnPressExcTree);
  bind(card._cardsPageButton, &EPSPage::OpenCardsPageDefault);
  bind(card._returnToPlayersButton, &EPSPage::ReturnToPlayersPage);
  if (card._closeButton) {
    card._closeButton->onClick().AddListener([self] {
      if (!self) return;
      // The card is hidden here because ClosePlayerCards does not hide it; that method just
      // restores what surrounds the card.
      if (self->_playerCardPage) self->_playerCardPage->SetActive(false);
      self->ClosePlayerCards();
    });
  }
  if (card._swipePlayers) {
    card._swipePlayers->OnPlayerChanged += [self](int direction) {
      if (self) self->SwipePlayersOnOnPlayerChanged(direction);
    };
  }
}

void EPSPage::UnwireCard() {
  auto& bus = Bus();
  bus.Remove(UpdPlayerCardsEvent, this, &EPSPage::UpdatePlayerPopupInfoAfterExcTree);
  bus.Remove(ChangePlayerEvent, this, &EPSPage::OnChangePlayerEvt);
  bus.Remove(ModelChangeStateEvent, this, &EPSPage::OnModelChangeState);
  bus.Remove(GoToCollectionEvent, this, &EPSPage::OpenCardsPageDefault);
  // Following nothing drops the update subscription on the last followed model, which would
  // otherwise still call into this page.
  FollowModel(nullptr);
}

bool EPSPage::CardShown() const { return _playerCardPage && _playerCardPage->activeSelf(); }

// Shows a member: an unloaded player is fetched first and drawn from the
// reply; a loaded one is drawn by its kind. Staff records are drawn as the
// squad holds them: their details come with the squad's own refresh.
void EPSPage::ShowCard(const SlotPlayer& model) {
  if (!model) return;
  // Set before the load test, so that closing, stepping and study already refer to this member
  // while his data is being fetched.
  currentPlayer = model;
  if (auto player = std::dynamic_pointer_cast<PlayerTeamModel>(model)) {
    if (!player->IsLoaded()) {
      UpdateCurrentPlayerData();
      return;
    }
    ShowPlayerPage(player, false);
  } else if (auto president = std::dynamic_pointer_cast<SlotPlayerView<PresidentDto>>(model)) {
    ShowPresidentPage(president->Record());
  } else if (auto trainer = std::dynamic_pointer_cast<SlotPlayerView<TrainerDto>>(model)) {
    ShowTrainerPage(trainer->Record());
  } else {
    engine::Log::Warning("EPSPage: the card shows no member of this kind ({})", model->Id().ToString());
    return;
  }
  // Cleared after drawing, because ShowPlayerPage reads it to decide whether to go back to the
  // top. A request to keep the position thus serves one drawing.
  _saveCardsScroll = false;
  ShowSwipePages(false);
}

void EPSPage::ShowSwipePages(bool visible) {
  if (Navigation::SwipePages* pages = Navigation::SwipePages::Instance()) pages->SetVisible(visible);
}

// The hook lives in a function-local static, so it is built on first use and shared by every page
// object. An empty hook makes SetSeasonPageVisible do nothing.
EPSPage::SeasonPageVisibility& EPSPage::SeasonPageHook() {
  static SeasonPageVisibility hook;
  return hook;
}

void EPSPage::SetSeasonPageVisibility(SeasonPageVisibility hook) { SeasonPageHook() = std::move(hook); }

void EPSPage::SetSeasonPageVisible(bool visible) {
  if (const SeasonPageVisibility& hook = SeasonPageHook()) hook(visible);
}

void EPSPage::ShowCardView() {
  if (_playerCardPage) {
    _playerCardPage->SetActive(true);
    // The last sibling is drawn over the others, so the card comes up in front of them.
    _playerCardPage->SetAsLastSibling();
  }
}

// Draws in a fixed order: the player block replaces the staff block, texts and buttons are filled,
// the skill rows are rebuilt, the captain's part is added, and the cards sub-page is requested
// last. That last step works on currentPlayer rather than on the argument, so callers set
// currentPlayer to the same player beforehand.
void EPSPage::ShowPlayerPage(const PlayerModel& model, bool) {
  if (!model || !_playerCard) return;
  PlayerCardView& card = *_playerCard;
  SetShown(card._staffSkillPage, false);
  SetShown(card._playerPage, true);
  if (card._playerInfoRenderer) card._playerInfoRenderer->SetData(*model, false);

  // The 3X3 season page shows the player's separate 3X3 power, with no decimals. Elsewhere the
  // usual power goes into both the captain's label and the ordinary one.
  if (SelectedPage() == NavigationPageTypes::Season3X3) {
    SetText(card._playerInfoFootbalPower, engine::TextFormat::ToString(model->FootballPower3X3(), "f0"));
  } else {
    const std::string power = ::ExtensionMethods::FormatPower(model->FootballPower());
    SetText(card._captainPower, power);
    SetText(card._playerInfoFootbalPower, power);
  }
  SetText(card._playerInfoMediaPower, CardRules::MediaPowerText(model->MediaPower()));
  // Rounded before the test below, so the visibility follows the number the user would read: a
  // courage that rounds to 0 hides the label's parent and with it the whole entry.
  const double courage = CardRules::RoundedCourage(model->Courage());
  SetText(card._playerInfoCourage, CardRules::CourageText(courage));
  if (card._playerInfoCourage) card._playerInfoCourage->gameObject().parent()->SetActive(courage > 0);

  SetShown(card._studyPlatinum,
           CardRules::StudyShown(*model, Renderers::EcheloneFieldMenuRenderer::GetStudyMeta(*model)));
  SetShown(card._upgradesExcellence, CardRules::ExcellenceShown(*model));

  ShowCardView();
  SetShown(card._otlWarn1, false);
  SetShown(card._otlWarn2, false);
  // The cards go back to the top for a newly shown member, but stay where they are when a kept
  // position was asked for.
  if (!_saveCardsScroll) ScrollToTop(card.scrollCards);

  // The role is tested as a bit mask, so a role that combines the goalkeeper bit with others still
  // gets the gloves title.
  const bool goalkeeper = (static_cast<int>(model->Role()) & static_cast<int>(Role::GoalKeeper)) != 0;
  SetText(card._equipTypeTitle,
          LocaleManager::Instance().GetText(std::string("jqw.teamInfo.eqpType.") + (goalkeeper ? "Gloves" : "Boots")));

  if (card._skillsContent) {
    // The old rows go first, or a second drawing would add its rows below those of the player
    // shown before.
    for (engine::GameObject* child : card._skillsContent->gameObject().Children()) engine::Destroy(child);
    for (const auto& skill : CardRules::ListedSkills(model->Skills())) {
      auto row = engine::Resources::Instantiate<Renderers::SimpleSkillItemRenderer>(card._skillRowTemplate,
                                                                                   &card._skillsContent->gameObject());
      // The type is dereferenced without a test, so ListedSkills must return just the skills that
      // have one.
      if (row) row->SetData(skill, Network::Data::RoleSkills::IsProf(model->Role(), *skill.Type));
    }
  }
  ScrollToTop(card._skillsScroll);

  // Both outcomes are written out, because the same card object is reused: going from the captain
  // to another player has to hide his buttons again.
  const bool captain = model->IsCaptain();
  SetShown(card._captainInfo, captain);
  SetShown(card._captainFaceBtn, captain);
  SetShown(card._captainSwapBtn, captain);
  SetShown(card._nonCaptainInfo, !captain);
  if (captain) DrawCaptain(model);

  FillCardSlots(model);
  OpenCardsPageDefault();
  if (captain) ScrollToTop(card.scrollCardsInPopup);
}

// Relies on the caller having tested _playerCard and the captain; neither is tested here.
void EPSPage::DrawCaptain(const PlayerModel& captain) {
  PlayerCardView& card = *_playerCard;
  const auto& constants = GameData::GSConstData();
  const int maxLevel = constants.CaptainMaxLevel();
  // The bar is computed from experience and the level constants, while the level shown comes from
  // the player's own field. A missing value of either kind counts as 0.
  const CardRules::CaptainProgress progress =
      CardRules::Captain(captain->CaptainExp().value_or(0), maxLevel, constants.CaptainFirstLevel(),
                         constants.CaptainLevelStep(), constants.CaptainLevelPerc());
  const int level = captain->CaptainLevel().value_or(0);
  // Reaching the maximum level ends the progress display: at level equal to maxLevel the progress
  // block is hidden and the experience text gets its top-level form.
  const bool belowTop = level < maxLevel;
  SetText(card._captainExp, CardRules::CaptainExpText(progress, !belowTop));
  const double fraction = progress.Fraction();
  if (card._captainExpProgressBar) card._captainExpProgressBar->fillAmount(static_cast<float>(fraction));
  if (card._captainExpProgressBarGloss) {
    engine::RectTransform* gloss = card._captainExpProgressBarGloss.Get();
    auto* parent = engine::RectTransform::Of(gloss->gameObject().parent());
    // The gloss is sized from its parent's width so that it can follow the fill of the bar.
    // Without a parent the width passed is 0; the height is left as it is.
    const float parentWidth = parent != nullptr ? parent->rect().width : 0;
    gloss->sizeDelta({CardRules::GlossWidth(fraction, parentWidth), gloss->sizeDelta().y});
  }
  SetShown(card._captainProgressGo, belowTop);
  SetText(card._captainLevel, std::to_string(level));
  SetText(card.captainLevel, engine::TextFormat::Format(CaptainLevelFormat, level).text);
  // Stays null when the captain has no points list yet, and both CardRules calls below are given
  // that null as it is.
  const std::vector<int>* points = captain->CaptainPoints() ? captain->CaptainPoints().get() : nullptr;
  const int available = CardRules::PointsAvailable(points);
  SetShown(card._captainPointsNotif, available > 0);
  const auto& locale = LocaleManager::Instance();
  SetText(card._captainLocPtsAvailable, locale.GetText("team.card.captain.pointsAvailable", {available}));
  SetText(card._captainLocPtsDistributed,
          locale.GetText("team.card.captain.pointsDistributed", {CardRules::PointsDistributed(points)}));
}

// A staff card: the staff block in place of the player block.
void EPSPage::ShowPresidentPage(const PresidentRecord& model) {
  if (!model || !_playerCard) return;
  PlayerCardView& card = *_playerCard;
  SetShown(card._playerPage, false);
  SetShown(card._staffSkillPage, true);
  ShowCardView();
  // The field's control panels are closed along with the change, so none stays open behind the
  // staff card.
  if (_field) _field->DisableAllControlPanels();
  if (card._staffRenderer) card._staffRenderer->SetData(SlotPlayerView<PresidentDto>(model), false);
  SetText(card._staffMediaPower, CardRules::MediaPowerText(model->MediaPower));
  SetText(card._staffFullName, {});
  // The energy bonus is a percentage and the platinum bonus a plain factor; a missing one leaves
  // the time unchanged. With a base time of 10, an energy bonus of 100 and a platinum bonus of 1
  // the result is (100 / 100 + 1) * 10 * (1 + 1) = 40.
  const double recovery = (model->EnergyRecoveryBonus.value_or(0) / 100 + 1) *
                          GameData::GSConstData().EnergyRecoveryTime() * (model->PlatinumRecoveryBonus.value_or(0) + 1);
  for (std::size_t i = 0; i < card._staffSkills.size(); ++i) {
    const auto& row = card._staffSkills[i];
    if (!row) continue;
    // A president fills two rows, attendance and recovery. The others are switched off, since they
    // may still show a trainer's bonuses.
    row->gameObject().SetActive(i < 2);
    if (i == 0) row->SetData(model->AttendanceBonus, Skills::Attendance);
    if (i == 1) row->SetData(recovery, Skills::EnergyRecovery);
  }
}

void EPSPage::ShowTrainerPage(const TrainerRecord& model) {
  if (!model || !_playerCard) return;
  PlayerCardView& card = *_playerCard;
  SetShown(card._playerPage, false);
  SetShown(card._staffSkillPage, true);
  ShowCardView();
  if (_field) _field->DisableAllControlPanels();
  if (card._staffRenderer) card._staffRenderer->SetData(SlotPlayerView<TrainerDto>(model), false);
  SetText(card._staffMediaPower, CardRules::MediaPowerText(model->MediaPower));
  SetText(card._staffFullName, {});
  // A trainer has as many rows as bonuses. With 3 bonuses and 5 rows, rows 0 to 2 are filled and 3
  // and 4 are hidden; bonuses beyond the last row are not shown.
  const std::size_t count = model->Bonuses ? model->Bonuses->size() : 0;
  for (std::size_t i = 0; i < card._staffSkills.size(); ++i) {
    const auto& row = card._staffSkills[i];
    if (!row) continue;
    row->gameObject().SetActive(i < count);
    if (i < count) row->SetData((*model->Bonuses)[i]);
  }
}

// ---- Stepping and swiping ----

void EPSPage::SelectNextPlayer() {
  if (!currentPlayer) {
    engine::Log::Info("{}", CurrentPlayerMissing);
    return;
  }
  Controllers::EPSController* squad = Squad();
  // A member without a slot becomes -1 and ends the step here, because there is no place in the
  // line to step from.
  const int slot = currentPlayer->Slot().value_or(-1);
  if (squad == nullptr || slot < 0) return;
  const std::set<int> held = HeldSlots(*squad);
  // Finds the nearest held slot above the current one. With slots 0, 2 and 5 held, 2 leads to 5,
  // and 5 leads nowhere: stepping does not wrap round.
  const auto next = held.upper_bound(slot);
  if (next == held.end()) return;
  if (PlayerModel player = AtSlot(*squad, *next)) ShowPlayerCardsPage(player);
}

void EPSPage::SelectPrevPlayer() {
  if (!currentPlayer) {
    engine::Log::Info("{}", CurrentPlayerMissing);
    return;
  }
  Controllers::EPSController* squad = Squad();
  const int slot = currentPlayer->Slot().value_or(-1);
  if (squad == nullptr || slot < 0) return;
  const std::set<int> held = HeldSlots(*squad);
  // Finds the first held slot not below the current one and takes the one before it. With 0, 2 and
  // 5 held, 5 leads to 2, and 0 is the beginning, so nothing happens. It also works if the current
  // slot is no longer held: from 3 the bound is 5 and the step goes to 2.
  const auto here = held.lower_bound(slot);
  if (here == held.begin()) return;
  if (PlayerModel player = AtSlot(*squad, *std::prev(here))) ShowPlayerCardsPage(player);
}

void EPSPage::SwipePlayersOnOnPlayerChanged(int direction) {
  if (direction == 0) return;
  StepToNeighbour(direction);
}

// ---- Closing ----

void EPSPage::ClosePlayerCards() {
  // With no current member this is false, so closing takes the ordinary squad path.
  const bool season = currentPlayer && currentPlayer->IsSeason();
  if (!season) {
    FillEchelons();
    const NavigationPageTypes page = SelectedPage();
    // The city and 3X3 season pages are left without the swipe pages when the card closes.
    if (page != NavigationPageTypes::City && page != NavigationPageTypes::Season3X3) ShowSwipePages(true);
  }
  ShowMenuFor(currentPlayer);
  if (!season) ClosePlayerCardsEnum();
}

// The collection is redrawn after the end of the second frame, and only
// when its players tab is on at the moment the card closes.
void EPSPage::ClosePlayerCardsEnum() {
  // Tested now rather than after the wait, so switching tabs during the two frames does not cancel
  // the redraw.
  if (!_collectionTabPlayers || !_collectionTabPlayers->isOn()) return;
  engine::Handle<EPSPage> self(this);
  engine::Timers::NextFrame(
      2,
      [self] {
        if (self) self->ShowCollection(true);
      },
      engine::FramePoint::EndOfFrame);
}

// Just hides the card: unlike ClosePlayerCards it restores no swipe pages, opens no menu and
// redraws no lists.
void EPSPage::ClosePlayerCardsFromCity() {
  if (_playerCardPage) _playerCardPage->SetActive(false);
}

void EPSPage::ShowMenuFor(const SlotPlayer& model) {
  if (!_menu || !model) return;
  // The menu is given its member before it is switched on, so it does not appear with the previous
  // one.
  _menu->Show(model);
  _menu->gameObject().SetActive(true);
}

// ---- Platinum study and the excellence tree ----

void EPSPage::OnPressStudy() {
  if (!currentPlayer) return;
  // A member whose Id is the default Guid cannot be studied; the press shows a notice with a close
  // button instead.
  if (currentPlayer->Id() == engine::Guid()) {
    Popups::PopupsManager* popups = Popups::PopupsManager::Instance();
    Popups::IPopup* popup = popups != nullptr ? popups->AddPopup(PopupType::AlertPopup, true, true, true) : nullptr;
    if (popup != nullptr) {
      popup->SetTitle(DemoCardKey).HideButtons(true, false).SetButtonLabels({}, "game.common.closebutton", true);
    }
    return;
  }
  const auto& view = Renderers::EcheloneFieldMenuRenderer::InstalledStudyView();
  if (!view) {
    // Without the study screen the card stays where it is rather than
    // hiding itself with nothing to come back from.
    engine::Log::Warning("EPSPage: the platinum study screen is not available");
    return;
  }
  // From here on everything around the card is put away for the study screen: the season page or
  // the swipe pages, the field menu, the city popup and the card itself. CloseStudy brings them
  // back, so a change here needs its counterpart there.
  if (currentPlayer->IsSeason()) {
    SetSeasonPageVisible(false);
  } else {
    ShowSwipePages(false);
  }
  HideFieldMenu();
  Bus().Call(CityHqPopupEvent, false);
  if (_playerCardPage) _playerCardPage->SetActive(false);
  view(currentPlayer, Renderers::EcheloneFieldMenuRenderer::GetStudyMeta(*currentPlayer), false);
}

// There are two ways back. Study started from the small popup restores the surroundings and
// redraws the page behind it, without opening the card. Study started from the card also opens the
// card again and redraws it.
void EPSPage::CloseStudy(bool fromSmallPopup, const SlotPlayer& player) {
  if (!player) return;
  const bool season = player->IsSeason();
  const NavigationPageTypes page = SelectedPage();
  if (fromSmallPopup) {
    if (!season && page != NavigationPageTypes::Season3X3) ShowSwipePages(true);
    if (season) {
      SetSeasonPageVisible(true);
      Bus().Call(SeasonPageUpdateEvent);
    }
    ShowMenuFor(player);
    if (page == NavigationPageTypes::Collection) {
      ShowCollection(true);
    } else if (page == NavigationPageTypes::Skills) {
      // Staff details come with the squad's refresh, so the whole team is updated before the line
      // is redrawn. For a player the redraw can happen at once.
      if (player->IsStuff()) {
        engine::Handle<EPSPage> self(this);
        if (Controllers::EPSController* squad = Squad()) {
          squad->UpdateAllTeam([self] {
            if (self) self->FillEchelons();
          });
        }
      } else {
        FillEchelons();
      }
    }
    return;
  }
  if (page != NavigationPageTypes::City && page != NavigationPageTypes::Season3X3) {
    if (season) {
      SetSeasonPageVisible(true);
    } else {
      ShowSwipePages(true);
    }
    ShowMenuFor(player);
  }
  Bus().Call(CityHqPopupEvent, true);
  ShowCardView();
  // The studied member is the one drawn, even if the page moved on meanwhile.
  currentPlayer = player;
  // Staff fail this cast, so their card comes back as it was last drawn. For a player the drawing
  // goes on to OpenCardsPageDefault, which is why currentPlayer has to be set first.
  if (auto model = std::dynamic_pointer_cast<PlayerTeamModel>(player)) ShowPlayerPage(model, true);
  if (season) Bus().Call(SeasonPageUpdateEvent);
}

void EPSPage::OnPressExcTree() {
  if (!currentPlayer) return;
  auto* career = Controller<Controllers::CareerController>();
  if (career == nullptr) return;
  // The member is copied into the chain of callbacks, so the popup opens for the one pressed even
  // if another is selected while the data loads. The page itself is not captured and may close
  // meanwhile.
  SlotPlayer model = currentPlayer;
  const auto goOn = [model] {
    auto* upgrades = Controller<Controllers::ExcellenceUpgradesController>();
    if (upgrades == nullptr) return;
    upgrades->GetData(model->Id(), model->StaticId(), [model](std::any data) {
      Popups::PopupsManager* popups = Popups::PopupsManager::Instance();
      if (popups == nullptr) return;
      if (Popups::IPopup* popup = popups->AddPopup(PopupType::ExcellenceStudyPopup, true, true, true)) {
        popup->SetData(std::make_pair(model, std::move(data)));
      }
    });
  };
  // Career data that is present and not marked for update is used at once; otherwise it is
  // requested first and the same continuation runs afterwards.
  if (career->Model && !career->NeedUpdate) {
    goOn();
    return;
  }
  career->GetUserInfo(goOn);
}

void EPSPage::UpdatePlayerPopupInfoAfterExcTree(const SlotPlayer& player) {
  if (!player) return;
  if (_menu && !_menu->gameObject().activeSelf()) ShowMenuFor(player);
  // A hidden card is brought back and drawn for this player; one that is already open is not
  // redrawn here.
  if (!CardShown()) {
    ShowCardView();
    currentPlayer = player;
    if (auto model = std::dynamic_pointer_cast<PlayerTeamModel>(player)) ShowPlayerPage(model, true);
  }
  // A slot of 0 or above means that the member stands in the line, so the echelons are redrawn. A
  // missing or negative slot means that he is seen in the collection, which is redrawn instead.
  if (player->Slot().value_or(-1) >= 0) {
    FillEchelons();
  } else {
    ShowCollection(true);
  }
}

// ---- The cards sub-page ----

void EPSPage::OpenCustomPageSkills(TypeSkillsPage type) {
  if (_playerCard && _playerCard->objectPageCardsPlayers) {
    _playerCard->objectPageCardsPlayers->SetActive(type == TypeSkillsPage::Cards);
  }
  // Remembered even when there is no card to switch, because ChangePlayerShowHandler compares
  // against it.
  typeSkillsPage = type;
}

void EPSPage::FollowModel(const SlotPlayer& model) {
  // The old subscription is removed before the new one is added, so at most one model reports to
  // this page, and following the same model twice does not double the calls. Passing null just
  // stops following.
  if (followedModel_) followedModel_->EventUpdateData() -= engine::MakeDelegate(this, &EPSPage::UpdateModel);
  followedModel_ = model;
  if (followedModel_) followedModel_->EventUpdateData() += engine::MakeDelegate(this, &EPSPage::UpdateModel);
}

void EPSPage::OpenCardsPageDefault() {
  Controllers::EPSController* squad = Squad();
  if (squad == nullptr) return;
  // Without a squad list there is nothing to match the cards against, so the list is requested and
  // this call ends. The sub-page is not opened by it.
  if (!squad->PlayersList) {
    squad->LoadTeamPlayers({}, true);
    return;
  }
  FollowModel(currentPlayer);
  OpenCustomPageSkills(TypeSkillsPage::Cards);
  engine::Handle<EPSPage> self(this);
  squad->GetPlayerCards(
      [self] {
        if (!self) return;
        // The model is refreshed before the tick handler runs, so the handler already finds the
        // squad's own object in currentPlayer.
        self->UpdateModel();
        self->OnSecondTickHandler();
      },
      true);
}

void EPSPage::OpenCardsWithDelay() {
  engine::Handle<EPSPage> self(this);
  // The handle is tested after the two-frame wait, since the page may have gone by then.
  engine::Timers::NextFrame(2, [self] {
    if (!self) return;
    self->OpenCardsPageDefault();
    Controllers::EPSController* squad = Squad();
    // Needs the squad's cards to be present already; if they are still loading, the scroll
    // position is left alone.
    if (squad != nullptr && squad->Cards) self->UpdateScrollCards(true);
  });
}

void EPSPage::ReturnToPlayersPage() {
  // Switches the cards object off at once; the pack information arrives later and is followed by a
  // tick to refresh what depends on it.
  OpenCustomPageSkills(TypeSkillsPage::Skills);
  Controllers::EPSController* squad = Squad();
  if (squad == nullptr) return;
  engine::Handle<EPSPage> self(this);
  squad->GetFreePackInfo([self] {
    if (self) self->OnSecondTickHandler();
  });
}

// "ChangePlayerEvt": the squad's own object of that player when it holds one.
void EPSPage::ChangePlayerShowHandler(const PlayerModel& newPlayer) {
  if (!newPlayer) return;
  Controllers::EPSController* squad = Squad();
  // A season player is the season team's own record, even when a squad
  // player has the same Id.
  PlayerModel chosen = squad != nullptr && !newPlayer->IsSeason()
                           ? Controllers::EPSController::FindPlayer(squad->PlayersList, newPlayer->Id())
                           : nullptr;
  // Falls back to the object received when the squad does not hold this player, when there is no
  // squad, or when he is a season player, so currentPlayer is not left empty.
  if (!chosen) chosen = newPlayer;
  currentPlayer = chosen;
  FollowModel(currentPlayer);
  // The sub-page is switched and ticked just when another one was open; a change of player within
  // the cards page skips this.
  if (typeSkillsPage != TypeSkillsPage::Cards) {
    OpenCustomPageSkills(TypeSkillsPage::Cards);
    OnSecondTickHandler();
  }
  if (squad == nullptr) return;
  engine::Handle<EPSPage> self(this);
  squad->GetPlayerCards(
      [self] {
        if (self) self->UpdateViewPageCards();
      },
      true);
}

void EPSPage::UpdateModel() {
  Controllers::EPSController* squad = Squad();
  // Season players are left out because the lookup goes by Id in the squad list and could put a
  // squad player in place of the season record.
  if (squad == nullptr || !currentPlayer || currentPlayer->IsSeason()) return;
  PlayerModel found = Controllers::EPSController::FindPlayer(squad->PlayersList, currentPlayer->Id());
  if (!found) return;
  // The list may hold a newer object for the same Id, so the page moves over to that one. If he is
  // no longer in the list, the current object stays.
  currentPlayer = found;
  if (_playerCard && _playerCard->_playerInfoRenderer) _playerCard->_playerInfoRenderer->SetData(*found, false);
}

void EPSPage::UpdateViewPageCards() { UpdateModel(); }

void EPSPage::UpdateScrollCards(bool saveScrollPos) {
  // A pending request to keep the position is used up here and overrides the argument, so it takes
  // effect even for a caller that passed false.
  if (_saveCardsScroll) {
    _saveCardsScroll = false;
    saveScrollPos = true;
  }
  if (!_playerCard || !_playerCard->scrollCards) return;
  engine::ScrollRect* scroll = _playerCard->scrollCards.Get();
  const float position = scroll->verticalNormalizedPosition();
  if (saveScrollPos) scroll->verticalNormalizedPosition(position);
  // Stops the animation registered under this scroll's Id, which could otherwise go on moving the
  // list.
  engine::TweenManager::Instance().Kill(scroll->Id());
}

}  // namespace Tamvire::Game::Views::Pages

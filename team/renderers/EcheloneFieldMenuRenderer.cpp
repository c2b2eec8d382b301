/*
 * Fills a panel for one squad entry and carries out its buttons. The four-argument openers store
 * three callbacks and the 3x3 flag, then the one-argument Show stores the model and fills labels,
 * buttons and either consumables or staff skills from it. The tap handlers read the same stored
 * model and callbacks later. Work that finishes after a popup or a request holds its own copy of
 * the model instead of reading the member. Close deactivates the panel's object, but no Show
 * overload activates it, so that is left to the caller.
 */
#include "team/renderers/EcheloneFieldMenuRenderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/city/CareerController.h"
#include "data/records/ConsumableItemView.h"
#include "data/records/PresidentDto.h"
#include "data/records/SlotPlayerView.h"
#include "data/records/TrainerDto.h"
#include "game/development/ExcellenceUpgradesController.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/text/TextFormat.h"
#include "game/matches/SeasonController.h"
#include "shell/navigation/SwipePages.h"
#include "shell/popups/IPopup.h"
#include "shell/popups/PopupsManager.h"
#include "shell/root/GameRoot.h"
#include "shell/session/GameData.h"
#include "game/team/EPSController.h"
#include "team/views/EchelonsFieldHost.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/extensions/ExtensionMethods.h"
#include "toolkit/locale/LocaleManager.h"

namespace Tamvire::Game::Views::Renderers {

namespace {

using Network::Data::ConsumableItemView;
using Network::Data::SlotPlayerView;
using Network::Data::Interfaces::ISlotPlayer;
using JQW::Application::Managers::DTOs::CardDto;
using JQW::Application::Managers::DTOs::EquipmentDto;
using JQW::Application::Managers::DTOs::PresidentDto;
using JQW::Application::Managers::DTOs::TrainerDto;
using JQW::Domain::Models::Enums::Rarity;
using JQW::Domain::Models::Enums::Role;
using JQW::Domain::Models::Enums::Skills;
using ContractDto = Network::Data::ResultModels::Dtos::ContractDto;
using ZRTools::Localization::LocaleManager;

// A function-local static, created on first use, so the view can be installed before a panel
// exists. SetStudyView, InstalledStudyView and OnStudy share this one instance.
EcheloneFieldMenuRenderer::StudyView& StudySeam() {
  static EcheloneFieldMenuRenderer::StudyView view;
  return view;
}

// Null when there is no game root, so callers test the result before using it.
template <class T>
T* Controller() {
  Controllers::IGameRoot* root = GameRoot::Instance();
  return root != nullptr ? root->GetController<T>() : nullptr;
}

bool IsStaffRole(Role role) {
  return role == Role::MainTrainer || role == Role::GoalkeeperTrainer || role == Role::SecondTrainer ||
         role == Role::Doctor;
}

// Treats Role as a set of bits: one shared bit is enough. IsStaffRole compares whole values
// instead.
bool Has(Role role, Role flag) { return (static_cast<int>(role) & static_cast<int>(flag)) != 0; }

template <class C>
void Visible(const engine::Handle<C>& part, bool visible) {
  if (!part) return;
  // A GameObject is switched directly, a component through the object it sits on, so the whole
  // object disappears and not just the component.
  if constexpr (std::is_same_v<C, engine::GameObject>) {
    part->SetActive(visible);
  } else {
    part->gameObject().SetActive(visible);
  }
}

void Write(const engine::Handle<engine::Label>& label, const std::string& text) {
  if (label) label->text(text);
}

// Returns the first record that belongs to the player and that also accepts. Records without a
// PlayerId do not match. A missing list gives null just like a failed search, and ItemOf passes
// that on as an empty item.
template <class T, class Also>
std::shared_ptr<T> FirstOf(const std::shared_ptr<std::vector<std::shared_ptr<T>>>& list, const engine::Guid& playerId,
                           Also also) {
  if (!list) return nullptr;
  for (const auto& item : *list) {
    if (item && item->PlayerId && *item->PlayerId == playerId && also(*item)) return item;
  }
  return nullptr;
}

template <class T>
ConsumablesIconRenderer::Item ItemOf(const std::shared_ptr<T>& record) {
  // Null stays null so that the slot counts as empty. A view around a null record would be a
  // non-null item, and a tap on the slot would then ask to remove it.
  if (!record) return nullptr;
  return std::make_shared<ConsumableItemView<T>>(record);
}

void Bind(const engine::Handle<engine::Button>& button, std::function<void()> action) {
  if (button) button->onClick().AddListener(std::move(action));
}

}  // namespace

void EcheloneFieldMenuRenderer::SetStudyView(StudyView view) { StudySeam() = std::move(view); }

const EcheloneFieldMenuRenderer::StudyView& EcheloneFieldMenuRenderer::InstalledStudyView() { return StudySeam(); }

void EcheloneFieldMenuRenderer::Awake() {
  Bind(_closeButton, [this] { Close(); });
  Bind(_overlayButton, [this] { Close(); });
  Bind(_sellButton, [this] { OnSell(); });
  Bind(_sellButton2, [this] { OnSell(); });
  Bind(_replaceButton, [this] { OnChange(); });
  Bind(_catslingButton, [this] { OnCastling(); });
  Bind(_manageButton, [this] { OnSelect(); });
  Bind(_manageButton2, [this] { OnSelect(); });
  Bind(_study, [this] { OnStudy(); });
  Bind(_study2, [this] { OnStudy(); });
  Bind(_skillsTree, [this] { OnPressExcTree(); });
}

void EcheloneFieldMenuRenderer::Start() {
  for (const auto* slot : {&_consumablesEquipmentSlot, &_consumablesTalentSlot}) {
    if (*slot) (*slot)->EnableUpgradeBlock();
  }
  // Together with the two slots above this covers every consumable slot except the contract slot.
  for (const auto& slot : _consumablesCardSlots) {
    if (slot) slot->EnableUpgradeBlock();
  }
}

void EcheloneFieldMenuRenderer::Show(SlotPlayer model, Action onChange, Action onCastling, Action onSelectPlayer) {
  // Set before Show(model), because ShowButtons reads the flag while the panel is being filled.
  _is3X3 = false;
  _onChange = std::move(onChange);
  _onCastling = std::move(onCastling);
  _onSelectPlayer = std::move(onSelectPlayer);
  Show(model);
}

void EcheloneFieldMenuRenderer::Show3X3(SlotPlayer model, Action onChange, Action onCastling, Action onSelectPlayer) {
  _is3X3 = true;
  _onChange = std::move(onChange);
  _onCastling = std::move(onCastling);
  _onSelectPlayer = std::move(onSelectPlayer);
  Show(model);
}

// The returned pointer is borrowed from the constants, and the caller does not own it. Null means
// that there is no table for this model.
const EcheloneFieldMenuRenderer::StudyLevels* EcheloneFieldMenuRenderer::GetStudyMeta(const ISlotPlayer& model) {
  const GS_Constants& constants = GameData::GSConstData();
  if (!model.IsStuff()) {
    const auto& table = model.Rarity() == Rarity::Excellence ? constants.PlatinumStudyItemsExcellence()
                                                             : constants.PlatinumStudyItems();
    return table ? &*table : nullptr;
  }
  const auto& staff = constants.PlatinumStaffStudyItems();
  if (!staff) return nullptr;
  const Role role = model.Role();
  // Both trainer roles are looked up under one key, their two flags combined with a bitwise or.
  // Other roles are looked up under their own value.
  const Role key = role == Role::MainTrainer || role == Role::GoalkeeperTrainer
                       ? static_cast<Role>(static_cast<int>(Role::MainTrainer) | static_cast<int>(Role::GoalkeeperTrainer))
                       : role;
  const auto found = staff->find(key);
  return found != staff->end() ? &found->second : nullptr;
}

void EcheloneFieldMenuRenderer::Show(const SlotPlayer& model) {
  // Stored before the null test, so a failed Show leaves no earlier model behind and the sell,
  // study and tree handlers return at once.
  _model = model;
  if (!_model) {
    engine::Log::Error("model is null");
    return;
  }
  const ISlotPlayer& shown = *_model;
  if (_player) _player->SetData(_model);
  if (_player2) _player2->SetData(_model);

  bool canStudy = shown.Rarity() == Rarity::Platinum || shown.Rarity() == Rarity::Excellence;
  // Study is offered only while a higher level is left. The map is ordered, so its last key is the
  // highest level: with keys 1 to 5, a study level of 4 keeps the buttons and 5 hides them. A
  // missing or empty table gives 0, which hides them for any level from 0 up. A model without a
  // study level skips this test and keeps them.
  if (canStudy && shown.PlatinumStudy()) {
    const StudyLevels* levels = GetStudyMeta(shown);
    const int highest = levels != nullptr && !levels->empty() ? levels->rbegin()->first : 0;
    canStudy = *shown.PlatinumStudy() < highest;
  }
  Visible(_study, canStudy);
  Visible(_study2, canStudy);

  const bool staff = shown.IsStuff();
  Visible(_textStaff, staff);
  Visible(_info1, staff);
  Visible(_skillsContainer, staff);
  Visible(_info2, !staff);
  Visible(_slotsContainer, !staff);
  Visible(_bkg1, true);
  Visible(_bkg2, false);

  // The power is chosen by the page that is open, not by _is3X3, which ShowButtons uses.
  const bool season3x3 = EchelonsFieldHost::CurrentPage() == NavigationPageTypes::Season3X3;
  Write(_footballPower, ExtensionMethods::FormatPower(season3x3 ? shown.FootballPower3X3() : shown.FootballPower()));
  const std::string media = engine::TextFormat::Format("{0:0.#}%", shown.MediaPower()).text;
  Write(_mediaPower, media);
  Write(_mediaPower2, media);
  // An explicit one-decimal rounding step, halves to even, before "F1".
  const double courage = std::nearbyint(shown.Courage() * 10) / 10;
  Write(_courage, engine::TextFormat::ToString(courage, "F1"));
  // Uses the rounded value, so the block never shows 0.0: a courage of 0.04 rounds to 0 and hides
  // the label's parent, while 0.06 becomes 0.1 and shows it.
  if (_courage && _courage->gameObject().parent()) _courage->gameObject().parent()->SetActive(courage > 0);
  Write(_fullName, {});
  // Without a price the labels are empty rather than 0. OnSell reads its price back from
  // _sellPrice, so this text also ends up in the sale popup.
  const std::optional<double> price = shown.SellPrice();
  const std::string priceText = price ? engine::TextFormat::ToString(*price, "F0") : std::string();
  Write(_sellPrice, priceText);
  Write(_sellPrice2, priceText);
  Write(_equipTypeTitle, LocaleManager::Instance().GetText(std::string("jqw.teamInfo.eqpType.") +
                                                           (Has(shown.Role(), Role::GoalKeeper) ? "Gloves" : "Boots")));

  ShowButtons(shown);
  // Only the half that suits the model is filled; the other keeps what an earlier model left in
  // it.
  if (!staff) FillConsumables(shown);
  if (staff) FillStaffSkills(_model);
}

void EcheloneFieldMenuRenderer::ShowButtons(const ISlotPlayer& model) {
  // A 3x3 opening counts as on the field whatever the slot says. Otherwise a slot of -1 means the
  // same as no slot. Sell needs a model off the field and replace one on it, so the two are never
  // offered together.
  const bool onField = _is3X3 || (model.Slot() && *model.Slot() != -1);
  const bool excellence = model.Rarity() == Rarity::Excellence;
  const bool canSell = !onField && !model.IsSeason() && !excellence;
  Visible(_sellButton, canSell);
  Visible(_sellButton2, canSell);
  Visible(_replaceButton, onField);
  const bool staffRole = IsStaffRole(model.Role());
  Visible(_catslingButton, onField && !_is3X3 && !staffRole);
  Visible(_manageButton, !staffRole);
  Visible(_manageButton2, !staffRole);
  Visible(_skillsTree, !model.CaptainLevel() && excellence);
}

// Season models take equipment and cards from the season controller, others from the squad. If the
// source is missing the lists stay null, and the searches then yield empty items, so the slots are
// cleared instead of keeping the previous player's items.
void EcheloneFieldMenuRenderer::FillConsumables(const ISlotPlayer& model) {
  using Shared = Controllers::EPSController::Shared<EquipmentDto>;
  Controllers::EPSController* squad = Controller<Controllers::EPSController>();
  Shared equipments;
  Controllers::EPSController::Shared<CardDto> cards;
  if (model.IsSeason()) {
    auto* season = Controller<Controllers::SeasonController>();
    if (season != nullptr && season->ModelSimple()) {
      equipments = season->ModelSimple()->Equipment;
      cards = season->ModelSimple()->Cards;
    }
  } else if (squad != nullptr) {
    equipments = squad->AllAvailableEquipments;
    cards = squad->AllAvailableCards;
  }
  const engine::Guid id = model.Id();
  const auto any = [](const auto&) { return true; };
  if (_consumablesEquipmentSlot) _consumablesEquipmentSlot->SetData(ItemOf(FirstOf(equipments, id, any)));
  // The position in the vector is the card's slot number, counted from 0: the third entry takes
  // the card whose Slot is 2. Reordering the vector would move cards to other places.
  for (std::size_t i = 0; i < _consumablesCardSlots.size(); ++i) {
    if (!_consumablesCardSlots[i]) continue;
    const int slot = static_cast<int>(i);
    _consumablesCardSlots[i]->SetData(
        ItemOf(FirstOf(cards, id, [slot](const CardDto& card) { return card.Slot == slot; })));
  }
  for (const auto& contractGo : _contractGos) Visible(contractGo, !model.IsSeason());
  // The contract and talent slots are filled only for models outside the season.
  if (model.IsSeason()) return;
  const auto contracts = squad != nullptr ? squad->AllAvailableContracts : nullptr;
  if (_consumablesContractSlot) _consumablesContractSlot->SetData(ItemOf(FirstOf(contracts, id, any)));
  const auto allCards = squad != nullptr ? squad->AllAvailableCards : nullptr;
  if (_consumablesTalentSlot) {
    // The talent card is found by rarity, whatever its Slot. The card search above ignores rarity,
    // so it does not exclude such a card.
    _consumablesTalentSlot->SetData(ItemOf(
        FirstOf(allCards, id, [](const CardDto& card) { return card.Rarity == Rarity::Excellence; })));
  }
}

void EcheloneFieldMenuRenderer::FillStaffSkills(const SlotPlayer& model) {
  // All rows are hidden first, so a member with fewer skills does not show rows left from the
  // previous one. A model of neither record class below leaves them all hidden.
  for (const auto& row : _staffSkills) Visible(row, false);
  if (auto* president = dynamic_cast<SlotPlayerView<PresidentDto>*>(model.get())) {
    const PresidentDto& record = *president->Record();
    if (_staffSkills.empty() || !_staffSkills[0]) return;
    if (Has(record.Role, Role::SecondTrainer)) {
      Visible(_staffSkills[0], true);
      _staffSkills[0]->SetData(record.AttendanceBonus, Skills::PhysicalForm);
    } else if (Has(record.Role, Role::Doctor)) {
      // The first bonus is divided by 100 and the second is added as it is; each then multiplies
      // the base time. With a base of 10 and bonuses of 100 and 1 the result is (1 + 1) * 10 * (1
      // + 1) = 40. A missing bonus gives a factor of 1.
      const double recovery = (record.EnergyRecoveryBonus.value_or(0) / 100 + 1) *
                              GameData::GSConstData().EnergyRecoveryTime() *
                              (record.PlatinumRecoveryBonus.value_or(0) + 1);
      Visible(_staffSkills[0], true);
      _staffSkills[0]->SetData(recovery, Skills::EnergyRecovery);
    }
    return;
  }
  if (auto* trainer = dynamic_cast<SlotPlayerView<TrainerDto>*>(model.get())) {
    const auto& bonuses = trainer->Record()->Bonuses;
    const std::size_t count = bonuses ? bonuses->size() : 0;
    // Ends at the shorter of the two lists: with three rows and five bonuses the last two are not
    // shown. An empty row handle skips its bonus too, so row and bonus indexes stay aligned.
    for (std::size_t i = 0; i < _staffSkills.size() && i < count; ++i) {
      if (!_staffSkills[i]) continue;
      Visible(_staffSkills[i], true);
      _staffSkills[i]->SetData((*bonuses)[i]);
    }
  }
}

// Clearing the callbacks also releases whatever they captured. The model is kept, so Model() still
// returns it after closing. Resetting the flag keeps a later one-argument Show from inheriting the
// 3x3 buttons.
void EcheloneFieldMenuRenderer::Close() {
  gameObject().SetActive(false);
  _onChange = {};
  _onCastling = {};
  _onSelectPlayer = {};
  _is3X3 = false;
}

void EcheloneFieldMenuRenderer::OnSell() {
  Popups::PopupsManager* popups = Popups::PopupsManager::Instance();
  if (popups == nullptr || !_model) return;
  Popups::IPopup* popup = popups->AddPopup(PopupType::AlertPopup);
  if (popup == nullptr) return;
  const std::string price = _sellPrice ? _sellPrice->text() : std::string();
  // The confirmation can come when the panel shows another model or no longer exists. The callback
  // therefore owns the model it was opened for and tests the handle before closing; the sale event
  // goes out either way.
  engine::Handle<EcheloneFieldMenuRenderer> self(this);
  SlotPlayer model = _model;
  popup->SetTitle(LocaleManager::Instance().GetText("game.auction.confirmSaleNow", {price}), false)
      .SetButtonLabels("game.main.button.sale", "game.common.closebutton", true)
      .SetCallbacks([self, model] {
        ZRTools::EventsSystem::EventsManager::Instance().Call(SellCollectionPlayer, model);
        if (self) self->Close();
      });
}

void EcheloneFieldMenuRenderer::OnSelect() {
  // Runs a local copy because the action may lead to Close, which empties the member and would
  // destroy the function while it is still running. OnCastling and OnChange do the same.
  if (Action action = _onSelectPlayer) action();
}

void EcheloneFieldMenuRenderer::OnCastling() {
  if (Action action = _onCastling) action();
}

void EcheloneFieldMenuRenderer::OnChange() {
  if (Action action = _onChange) action();
}

void EcheloneFieldMenuRenderer::OnStudy() {
  if (!_model) return;
  const StudyView& view = StudySeam();
  if (!view) {
    engine::Log::Warning("Field menu: the platinum study screen is not available");
    return;
  }
  // Reached only when a study screen is installed, so the early return above leaves the swipe
  // pages visible.
  if (!_model->IsSeason()) {
    if (Navigation::SwipePages* pages = Navigation::SwipePages::Instance()) pages->SetVisible(false);
  }
  SlotPlayer model = _model;
  Close();
  view(model, GetStudyMeta(*model), true);
}

void EcheloneFieldMenuRenderer::OnPressExcTree() {
  if (!_model) return;
  auto* career = Controller<Controllers::CareerController>();
  if (career == nullptr) return;
  SlotPlayer model = _model;
  engine::Handle<EcheloneFieldMenuRenderer> self(this);
  // Career data that is loaded and not marked for update opens the tree at once. Otherwise it is
  // requested first, and the tree opens from the callback if the panel still exists.
  if (career->Model && !career->NeedUpdate) {
    OpenExcellenceTree(model);
    return;
  }
  career->GetUserInfo([self, model] {
    if (self) self->OpenExcellenceTree(model);
  });
}

void EcheloneFieldMenuRenderer::OpenExcellenceTree(SlotPlayer model) {
  auto* upgrades = Controller<Controllers::ExcellenceUpgradesController>();
  if (upgrades == nullptr || !model) return;
  // The reply needs only the model, not the panel, so it still opens the popup after the panel has
  // closed. The popup receives one pair, the model first and the fetched data second.
  upgrades->GetData(model->Id(), model->StaticId(), [model](std::any data) {
    Popups::PopupsManager* popups = Popups::PopupsManager::Instance();
    if (popups == nullptr) return;
    if (Popups::IPopup* popup = popups->AddPopup(PopupType::ExcellenceStudyPopup)) {
      popup->SetData(std::make_pair(model, std::move(data)));
    }
  });
}

}  // namespace Tamvire::Game::Views::Renderers

#pragma once

#include <array>
#include <memory>
#include <set>
#include <string_view>
#include <vector>

#include "data/enums/DomainEnums.h"
#include "data/enums/ISlotPlayer.h"
#include "development/popups/DevelopmentPools.h"
#include "development/popups/PlatinumStudyPlan.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "engine/events/Event.h"
#include "engine/types/Guid.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/Toggle.h"

class StarsDropDown;

namespace Tamvire::Game::Views {

class PlatinumStudyView;

// One merged source slot of a study: so many cards of a rarity, role rule and
// study level, and the cards the player chose for it.
class StudySlot final : public engine::Component {
 public:
  using Slot = PlatinumStudyPlan::Meta::Slot;
  using Role = JQW::Domain::Models::Enums::Role;

  int SlotId = 0;
  std::vector<engine::Guid> SelectedIds;

  engine::Handle<engine::Button> _button;
  engine::Handle<engine::Label> _countText;
  engine::Handle<engine::Label> _roleText;
  engine::Handle<engine::Image> _background;
  std::array<engine::Handle<engine::Image>, 5> _stars;

  // Draws the slot for its rule; `studied` is the role of the card studied.
  void Setup(PlatinumStudyView& view, int id, const Slot& meta, Role studied);
  // "{selected}/{needed}", green when they are equal.
  void UpdateCount();
  int NeedCount() const { return _meta.Count; }
  bool Full() const { return static_cast<int>(SelectedIds.size()) == _meta.Count; }
  const Slot& Meta() const { return _meta; }

 protected:
  void Awake() override;

 private:
  Slot _meta;
  PlatinumStudyView* _view = nullptr;
};

}  // namespace Tamvire::Game::Views

namespace Tamvire::Game::Views::Panels {

// The autofill panel of the study: a rating limit, roles left out of the
// "any" slots and whether the lowest ratings go first. The fill button hides
// it and raises OnApply.
class PlatinumStudyAutofill final : public engine::Component {
 public:
  using SlotPlayer = std::shared_ptr<Network::Data::Interfaces::ISlotPlayer>;
  using Role = JQW::Domain::Models::Enums::Role;

  static constexpr int DefaultMaxRating = 91;

  SlotPlayer TargetPlayer;
  int MaxRating = 0;  // below 1: no limit
  std::set<Role> ExcludedRoles;
  engine::Event<> OnApply;

  engine::Handle<engine::Toggle> _priority;
  engine::Handle<engine::Button> _fill;
  engine::Handle<engine::GameObject> _ratingDrop;
  engine::Handle<engine::Label> _ratingValue;
  engine::Handle<engine::InputField> _ratingInput;
  engine::Handle<engine::Button> _ratingShow;
  engine::Handle<engine::Button> _ratingApply;
  engine::Handle<engine::Button> _ratingReset;
  engine::Handle<engine::GameObject> _rolesDrop;
  engine::Handle<engine::Label> _rolesText;
  engine::Handle<engine::GameObject> _rolesTitle;
  engine::Handle<engine::Button> _rolesShow;
  std::array<engine::Handle<engine::Toggle>, 10> _roleToggles;

  // The role of a toggle by its index; -1 past the ten.
  static Role RoleOfToggle(int index);
  bool IsPriority() const { return _priority && _priority->isOn(); }
  // Gives the panel the card studied and shows it; the defaults follow
  // after the next fixed step.
  void Show(SlotPlayer target);
  void ResetRating(int value);
  void ShowRatingDrop();
  void ApplyRating();
  void Fill();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void SetDefaults();
  void OnRoleToggle(int index, bool isOn);
  void UpdateRolesText();
};

}  // namespace Tamvire::Game::Views::Panels

namespace Tamvire::Game::Views {

// The platinum study: the player picks a target study level, fills the
// merged source slots of every level up to it by hand or by autofill, and
// studies the card through the squad controller. Built once with the team
// page's overlay; each Open starts a fresh study.
class PlatinumStudyView final : public engine::Component {
 public:
  using SlotPlayer = std::shared_ptr<Network::Data::Interfaces::ISlotPlayer>;
  using Levels = PlatinumStudyPlan::Levels;
  using Role = JQW::Domain::Models::Enums::Role;

  static constexpr std::string_view SelectPlayerForPlatinum = "SelectPlayerForPlatinum";
  static constexpr std::string_view TemplateName = "PlatinumStudyView";

  // The one flag every platinum selection list reads before a further tick
  // (the study's slots, the excellence selector, the city's hall of fame).
  static inline bool& CanSelectMore = DevelopmentPools::PlatinumSelection::CanSelectMore;

  // The view the team page opens, made on first use over the main pages.
  static PlatinumStudyView* Instance();

  void Open(SlotPlayer pm, const Levels* meta, bool fromSmallPopup);
  void Close();
  void SelectLevel(int level);
  void ShowSelection(int slotId);
  void SelectionOk();
  void SelectionCancel();
  void OnPlayerSelected(engine::Guid id, bool selected);
  void Autofill();
  void Study();

  // The slot's candidates: the pool less the cards other slots hold, fitting
  // the slot's rule, never the studied card itself.
  std::vector<SlotPlayer> CandidatesFor(int slotId) const;
  const std::vector<StudySlot*>& Slots() const { return _slots; }
  const std::vector<SlotPlayer>& Candidates() const { return _listSelectToChange; }
  const SlotPlayer& Player() const { return _playerTeamModel; }
  int TargetLevel() const { return _targetLevel; }
  int PriceSum() const { return _priceSum; }
  int SelectedSlot() const { return _selectedSlot; }
  int GetItemCount() const { return static_cast<int>(_listSelectToChange.size()); }
  void SetCell(engine::GameObject& cell, int row);

  engine::Handle<StarsDropDown> _levels;
  engine::Handle<engine::GameObject> _slotContainer;
  engine::Template _slotTemplate;
  engine::Handle<engine::Label> _description;
  engine::Handle<engine::Label> _price;
  engine::Handle<engine::Button> _studyButton;
  engine::Handle<engine::Button> _closeButton;
  engine::Handle<engine::Button> _autofillButton;
  engine::Handle<engine::Label> _title;
  engine::Handle<engine::Label> _title2;
  engine::Handle<Panels::PlatinumStudyAutofill> _autofill;
  engine::Handle<engine::GameObject> _selection;
  engine::Handle<engine::RecyclingListView> _list;
  engine::Handle<engine::GameObject> _noCandidates;
  engine::Handle<engine::Label> _selectionTitle;
  engine::Handle<engine::Button> _selectionOk;
  engine::Handle<engine::Button> _selectionCancel;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  std::vector<SlotPlayer> Pool() const;
  void FillSlots();
  void UpdateSelectionTitle();
  void UpdateStudyButton();

  SlotPlayer _playerTeamModel;
  Levels _meta;
  bool _fromSmallPopup = false;
  int _targetLevel = 0;
  int _priceSum = 0;
  std::vector<StudySlot*> _slots;
  int _selectedSlot = -1;
  std::vector<engine::Guid> _selectedIdsTemp;
  std::vector<SlotPlayer> _listSelectToChange;
  bool _listening = false;
};

}  // namespace Tamvire::Game::Views

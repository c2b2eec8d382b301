/*
 * Declares the popup for a player's excellence tree and the small component that fills one skill
 * row of its detail panel. The popup keeps three kinds of state: the shown player and tree, the
 * branch or group last opened, and the source selection, which passes from a working copy to a
 * committed one. Its public handles are the widgets that the code fills, and the public methods
 * serve as the targets of the buttons, the list and the event bus. SetData has to supply a player
 * and a tree before the other actions have an effect.
 */
#pragma once

#include <any>
#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "data/enums/DomainEnums.h"
#include "data/enums/ISlotPlayer.h"
#include "data/records/development/ExcellenceRecords.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/types/Guid.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecyclingListView.h"
#include "shell/popups/BasePopup.h"

namespace Tamvire::Game::Controllers {
class CareerController;
class EPSController;
class ExcellenceUpgradesController;
}  // namespace Tamvire::Game::Controllers

namespace Tamvire::Game::Views::Renderers {

// One skill row of the excellence tree's detail panel: the skill's name and
// the percent it gains.
class BranchSkillBonusRenderer final : public engine::Component {
 public:
  // Expects a mask that the enum table can name, since the locale key is built from that name.
  // SkillRows passes one table entry at a time for this reason.
  void Set(JQW::Domain::Models::Enums::Skills mask, double perc);

  engine::Handle<engine::Label> _skillText;
  engine::Handle<engine::Label> _bonusText;
};

}  // namespace Tamvire::Game::Views::Renderers

namespace Tamvire::Game::Popups {

// The excellence tree of one player: buys stage-1 levels, opens branches and
// groups with a platinum source chosen in its selector, and resets the tree.
// A player without an id is a demonstration card: the tree shows, and every
// action answers with the demonstration alert. Its data is the pair of the
// player and the tree (`Data`, also accepted inside a std::any).
class ExcellenceStudyPopup final : public BasePopup {
 public:
  using SlotPlayer = std::shared_ptr<Network::Data::Interfaces::ISlotPlayer>;
  using Data = std::shared_ptr<Network::Data::DataModels::Career::ExcellencePlayerUpgradeData>;
  using Role = JQW::Domain::Models::Enums::Role;
  using Skills = JQW::Domain::Models::Enums::Skills;

  // The source rule of a branch (index -1) or of one of its groups.
  struct SlotMeta {
    Role SrcBranchRole{};
    // Matched exactly against a candidate's study level, and also drawn as stars.
    int SrcBranchStudyLevel = 0;
    // The lowest rating a candidate may have; a higher one is accepted.
    int SrcBranchRating = 0;
    static SlotMeta Of(const Network::Data::DataModels::Career::ExcellenceUpgradeBranchMeta& branch, int index);
  };

  static constexpr std::string_view SelectedFormat = "{0}/{1}";
  static constexpr std::string_view DemoKey = "excellence.demo";
  static constexpr std::string_view UpdPlayerCardsEvent = "UpdPlayerCards";
  static constexpr std::string_view ShowPlayerCardsEvent = "ShowPlayerCards";
  static constexpr std::string_view SelectPlayerForPlatinumEvent = "SelectPlayerForPlatinum";
  // Length of the pause after an accepted tap, measured in real time by Guarded.
  static constexpr float ClickGuardSeconds = 0.3f;

  IPopup& SetData(std::any data) override;
  void SetData(SlotPlayer player, Data data);
  void ShowBranch(int branchId);
  void ShowGroup(int branchId, int groupId);
  void UpgradeRating();
  void Reset();
  void ShowConfirm();
  void StudyBranch();
  void ShowSelector(int slot);
  void SelectorOkPressed();
  void SelectorCancelPressed();
  void OnPlayerSelected(engine::Guid id, bool selected);
  // Row count for the list, which has this popup as its data source. SetCell checks its row
  // against the same number.
  int GetItemCount() const { return static_cast<int>(_listSelectToChange.size()); }
  void SetCell(engine::GameObject& cell, int row);
  void Dispose() override;

  // Whether the platinum cells may mark a further candidate; the study
  // view's flag, which this popup's selector shares.
  static bool SelectorCanSelectMore();

  const SlotPlayer& Player() const { return _player; }
  const Data& Model() const { return _model; }
  // The cards that passed the filter at the last opening of the selector. Cancelling or opening
  // another branch or group empties the list, while confirming leaves it filled.
  const std::vector<SlotPlayer>& Candidates() const { return _listSelectToChange; }
  int LastShownBranch() const { return _lastShownBranch; }
  int LastShownGroup() const { return _lastShownGroup; }
  // The ids confirmed with OK, as opposed to those merely marked in the open selector.
  const std::vector<engine::Guid>& Committed() const { return _selectedIds[0]; }
  // The real-time clock of the tap guard, in seconds; tests replace it.
  void RealTimeSource(std::function<double()> source) { _realTime = std::move(source); }

  // The screen, wired by the template.
  engine::Handle<engine::Label> _playerName;
  engine::Handle<engine::Label> _levelText;
  engine::Handle<engine::Label> _bonusText;
  engine::Handle<engine::Label> _priceText;
  engine::Handle<engine::Button> _upgradeButton;
  engine::Handle<engine::GameObject> _maxLevel;
  engine::Handle<engine::Button> _resetButton;
  std::array<engine::Handle<engine::Label>, 7> _wallet;  // currency, universal, branches 1 to 5
  std::array<engine::Handle<engine::Button>, 5> _branchButtons;
  std::array<engine::Handle<engine::Image>, 5> _branchIcons;
  std::array<engine::Handle<engine::Label>, 5> _branchNames;
  std::array<engine::Handle<engine::Image>, 5> _branchMarkers;
  // Three groups to a branch, stored flat as branch * 3 + group. The markers below and the tree's
  // GroupSkillPerc list use the same index.
  std::array<engine::Handle<engine::Button>, 15> _groupButtons;
  std::array<engine::Handle<engine::Image>, 15> _groupMarkers;
  engine::Handle<engine::Label> _openedText;
  engine::Handle<engine::GameObject> _detail;
  engine::Handle<engine::Image> _detailBranchIcon;
  engine::Handle<engine::Image> _detailGroupIcon;
  engine::Handle<engine::Label> _detailTitle;
  engine::Handle<engine::GameObject> _skillRows;
  engine::Handle<engine::GameObject> _openedMarker;
  engine::Handle<engine::GameObject> _needRating;
  engine::Handle<engine::Label> _needRatingText;
  engine::Handle<engine::GameObject> _needPrevious;
  engine::Handle<engine::Label> _needLevelText;
  engine::Handle<engine::Button> _studyButton;
  engine::Handle<engine::Label> _studyPriceText;
  engine::Handle<engine::Image> _studyTokenIcon;
  engine::Handle<engine::Button> _slotButton;
  engine::Handle<engine::Image> _slotBackground;
  engine::Handle<engine::Label> _counterText;
  engine::Handle<engine::Label> _roleText;
  std::array<engine::Handle<engine::Image>, 5> _stars;
  engine::Handle<engine::GameObject> _confirm;
  engine::Handle<engine::Image> _confirmIcon;
  engine::Handle<engine::Image> _confirmTokenIcon;
  engine::Handle<engine::Label> _ownPriceText;
  // Shown together with _noColourTokens when the branch's own tokens do not cover the price but
  // universal ones make up the rest.
  engine::Handle<engine::GameObject> _uniTokens;
  engine::Handle<engine::Label> _uniPriceText;
  engine::Handle<engine::GameObject> _noColourTokens;
  // Shown when own and universal tokens together fall short, in which case the confirm button is
  // disabled.
  engine::Handle<engine::GameObject> _noTokens;
  engine::Handle<engine::Button> _confirmButton;
  engine::Handle<engine::GameObject> _selector;
  engine::Handle<engine::RecyclingListView> _list;
  engine::Handle<engine::GameObject> _emptyList;
  engine::Handle<engine::Button> _selectorOk;
  engine::Handle<engine::Button> _selectorCancel;
  engine::Handle<engine::Label> _selectorTitle;
  engine::Template _skillRowTemplate;

 protected:
  void Awake() override;
  void SetController(Controllers::IGameController* controller) override;

 private:
  enum class Action { Study, Upgrade, Reset };

  void Wallet();
  void Branches();
  void Groups();
  void SkillRows(Skills mask, double perc);
  void PriceConfirm(int branch, int price);
  void SetupSlot(const SlotMeta& rule);
  void SetStars(int study);
  void UpdateSelectorTitle();
  bool HasId() const;
  bool NeedPrevious(int branch, int group) const;
  bool Guarded();
  void DemoAlert() const;
  // Common end of the three server actions; an empty answer is dropped without changing anything.
  void Done(Action action, Data data);
  const Network::Data::DataModels::Career::ExcellenceUpgradeBranchMeta* Branch(int branchId) const;
  Controllers::ExcellenceUpgradesController* Upgrades() const;
  Controllers::EPSController* Squad() const;
  Controllers::CareerController* Career() const;
  double RealTime() const;

  // Set together with _model and after validation, so the two always belong to the same SetData
  // call.
  SlotPlayer _player;
  Data _model;
  // Stays -1 until a detail panel has been opened, and StudyBranch sends nothing while it is
  // negative.
  int _lastShownBranch = -1;
  // The value -1 means that the branch itself is shown, not one of its groups.
  int _lastShownGroup = -1;
  // Committed source ids by slot. The study request is built from slot 0.
  std::array<std::vector<engine::Guid>, 3> _selectedIds;
  // Working copy that the open selector edits. OK moves it into the slot, cancel discards it.
  std::vector<engine::Guid> _selectedIdsTemp;
  // Slot being edited, or -1 while the selector is closed. Selection events and OK are ignored at
  // -1.
  int _selectedSlot = -1;
  std::vector<SlotPlayer> _listSelectToChange;
  SlotMeta _platinumStudyMetaModel;
  // The moment in real-time seconds before which taps are refused. Starting at 0 lets the first
  // tap through.
  double _clickerTimer = 0;
  bool _listening = false;
  // When empty, the engine's time since startup is used.
  std::function<double()> _realTime;
  // This pointer and the two below are not owned. Null means that none was handed over, and the
  // accessors then ask the game root on each call.
  Controllers::ExcellenceUpgradesController* _upgrades = nullptr;
  Controllers::EPSController* _squad = nullptr;
  Controllers::CareerController* _career = nullptr;
};

}  // namespace Tamvire::Game::Popups

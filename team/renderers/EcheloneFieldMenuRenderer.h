#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "data/enums/ISlotPlayer.h"
#include "data/records/development/PlatinumStudyMetaModel.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "team/renderers/ConsumablesSlotRenderer.h"
#include "team/renderers/PlayerInCollectionRenderer.h"
#include "team/renderers/SimpleSkillItemRenderer.h"

namespace Tamvire::Game::Views::Renderers {

// The panel that opens over the lines field when a card is tapped: the
// player or staff member with his powers, sell price, consumable slots or
// staff skills, and the actions replace, swap, manage, sell, study and
// excellence tree. It holds the opening card's three actions while shown.
class EcheloneFieldMenuRenderer final : public engine::Component {
 public:
  using SlotPlayer = std::shared_ptr<Network::Data::Interfaces::ISlotPlayer>;
  using Action = std::function<void()>;
  using StudyLevels = std::map<int, Models::EPS::PlatinumStudyMetaModel>;
  // The platinum study screen: Open(model, its study table, true).
  using StudyView = std::function<void(const SlotPlayer& model, const StudyLevels* levels, bool)>;

  static constexpr std::string_view SellCollectionPlayer = "SellCollectionPlayer";

  // The study screen is built with player development; until it is
  // installed the study buttons only log a warning.
  static void SetStudyView(StudyView view);
  // The installed study screen; empty while none is.
  static const StudyView& InstalledStudyView();

  void Show(SlotPlayer model, Action onChange, Action onCastling, Action onSelectPlayer);
  void Show3X3(SlotPlayer model, Action onChange, Action onCastling, Action onSelectPlayer);
  // Fills the panel for the model.
  void Show(const SlotPlayer& model);
  void Close();
  engine::GameObject* GO() { return &gameObject(); }
  const SlotPlayer& Model() const { return _model; }
  bool Is3X3() const { return _is3X3; }

  // The study table of a model: the players' or the Excellence players'
  // table, or the staff table of its role (both trainer roles share one).
  static const StudyLevels* GetStudyMeta(const Network::Data::Interfaces::ISlotPlayer& model);

  void OnSell();
  void OnSelect();
  void OnCastling();
  void OnChange();
  void OnStudy();
  void OnPressExcTree();

  engine::Handle<PlayerInCollectionRenderer> _player;
  engine::Handle<PlayerInCollectionRenderer> _player2;
  engine::Handle<engine::Button> _catslingButton;
  engine::Handle<engine::Button> _replaceButton;
  engine::Handle<engine::Button> _manageButton;
  engine::Handle<engine::Button> _manageButton2;
  engine::Handle<engine::Button> _closeButton;
  engine::Handle<engine::Button> _overlayButton;
  engine::Handle<engine::Button> _sellButton;
  engine::Handle<engine::Button> _sellButton2;
  engine::Handle<engine::Button> _study;
  engine::Handle<engine::Button> _study2;
  engine::Handle<engine::Button> _skillsTree;
  engine::Handle<engine::GameObject> _textStaff;
  engine::Handle<engine::GameObject> _info1;
  engine::Handle<engine::GameObject> _info2;
  engine::Handle<engine::GameObject> _slotsContainer;
  engine::Handle<engine::GameObject> _skillsContainer;
  engine::Handle<engine::GameObject> _bkg1;
  engine::Handle<engine::GameObject> _bkg2;
  engine::Handle<engine::Label> _footballPower;
  engine::Handle<engine::Label> _mediaPower;
  engine::Handle<engine::Label> _mediaPower2;
  engine::Handle<engine::Label> _courage;
  engine::Handle<engine::Label> _fullName;
  engine::Handle<engine::Label> _equipTypeTitle;
  engine::Handle<engine::Label> _sellPrice;
  engine::Handle<engine::Label> _sellPrice2;
  engine::Handle<engine::Label> _yavka;
  std::vector<engine::Handle<SimpleSkillItemRenderer>> _staffSkills;
  engine::Handle<ConsumablesSlotRenderer> _consumablesContractSlot;
  engine::Handle<ConsumablesSlotRenderer> _consumablesEquipmentSlot;
  engine::Handle<ConsumablesSlotRenderer> _consumablesTalentSlot;
  std::vector<engine::Handle<ConsumablesSlotRenderer>> _consumablesCardSlots;
  std::vector<engine::Handle<engine::GameObject>> _contractGos;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void ShowButtons(const Network::Data::Interfaces::ISlotPlayer& model);
  void FillConsumables(const Network::Data::Interfaces::ISlotPlayer& model);
  void FillStaffSkills(const SlotPlayer& model);
  void OpenExcellenceTree(SlotPlayer model);

  SlotPlayer _model;
  Action _onChange;
  Action _onCastling;
  Action _onSelectPlayer;
  bool _is3X3 = false;
};

}  // namespace Tamvire::Game::Views::Renderers

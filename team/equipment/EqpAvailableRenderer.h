#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/team/EquipmentModel.h"

namespace Tamvire::Game::Controllers {
class EPSController;
class TeamController;
}  // namespace Tamvire::Game::Controllers

namespace Tamvire::Game::Views::Renderers {

// The row of one older team equipment item: set name, icon, level or rank,
// attack and defence, the skill line of a set item, and one action block
// (sell for a set item, maximum level, or the next level's upgrade). The
// upgrade, sell and open actions send nothing: the older equipment is not
// served.
class EqpAvailableRenderer : public engine::Component {
 public:
  using EquipmentModel = Models::EPS::EquipmentModel;

  engine::Handle<engine::Label> _setName;
  engine::Handle<engine::Image> _icon;
  engine::Handle<engine::GameObject> _activeFrame;
  engine::Handle<engine::GameObject> _levelHolder;
  engine::Handle<engine::Label> _levelText;
  engine::Handle<engine::GameObject> _rankHolder;
  engine::Handle<engine::Label> _rankText;
  engine::Handle<engine::Image> _rankIcon;
  engine::Handle<engine::Label> _attack;
  engine::Handle<engine::Label> _deffence;
  engine::Handle<engine::GameObject> _skillLine;
  engine::Handle<engine::Label> _skillText;
  engine::Handle<engine::GameObject> _upgradeBlock;
  engine::Handle<engine::GameObject> _openBlock;
  engine::Handle<engine::GameObject> _sellBlock;
  engine::Handle<engine::GameObject> _finishUpgradeBlock;
  engine::Handle<engine::GameObject> _maxLevelBlock;
  engine::Handle<engine::Label> _requirementsText;
  engine::Handle<engine::GameObject> _readyIcon;
  engine::Handle<engine::Image> _upgradeButtonImage;
  engine::Handle<engine::Label> _upgradePrice;
  engine::Handle<engine::Label> _upgradeTime;

  // `activeModel` is the item of that kind in use; `isActive` whether the
  // shown item is that one.
  void SetModel(std::shared_ptr<EquipmentModel> model, std::shared_ptr<EquipmentModel> activeModel, bool isActive);
  int SetNum() const { return model_ ? model_->SetNum : 0; }
  int CID() const { return model_ ? model_->CID : 0; }

  // The locale key of an item's name ("game.main.equipment.uniqueName..."),
  // or of its set when the locale table lacks it.
  static std::string NameKey(const EquipmentModel& model);

  void OnUpgradePressed();
  void OnFinishUpgradePressed();
  void OnSellPressed();
  void OnOpenPressed();
  void OnSelectPressed() {}

 protected:
  void Awake() override;

 private:
  void ShowBlocks();
  void ShowNotAllowed(std::string_view title);

  Controllers::EPSController* _epsController = nullptr;
  Controllers::TeamController* _teamController = nullptr;
  std::shared_ptr<EquipmentModel> model_;
  std::shared_ptr<EquipmentModel> activeModel_;
  bool isActive_ = false;
};

}  // namespace Tamvire::Game::Views::Renderers

#pragma once

#include <memory>

#include "data/enums/DomainEnums.h"
#include "data/enums/DtoEnums.h"
#include "data/enums/IConsumableItem.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Tamvire::Game::Views::Renderers {

// The square icon of one consumable: its rarity frame, skill icons or the
// contract, gloves and boots marks, the uses left and the level badge.
class ConsumablesIconRenderer final : public engine::Component {
 public:
  using Item = std::shared_ptr<Network::Data::Interfaces::IConsumableItem>;
  using Rarity = JQW::Domain::Models::Enums::Rarity;

  void SetData(Item item);
  // A reward preview with a rarity and a kind but no item.
  void SetData(Rarity rarity, Network::Data::ResultModels::Dtos::OlympBotRewardType type);
  void FillEmpty();
  void SetLock();
  void EnableUpgradeBlock() { _canShowUpgradeBlock = true; }
  const Item& Model() const { return _model; }

  engine::Handle<engine::Image> _frame;
  engine::Handle<engine::Image> _gloss;
  engine::Handle<engine::GameObject> _singleMode;
  engine::Handle<engine::Image> _iconSignle;
  engine::Handle<engine::GameObject> _duoMode;
  engine::Handle<engine::Image> _iconDuo1;
  engine::Handle<engine::Image> _iconDuo2;
  engine::Handle<engine::GameObject> _goContract;
  engine::Handle<engine::GameObject> _goGloves;
  engine::Handle<engine::GameObject> _goBoots;
  engine::Handle<engine::Label> _amountText;
  engine::Handle<engine::Image> _amountInfinite;
  engine::Handle<engine::Label> _talentRole;
  engine::Handle<engine::GameObject> _upgradeBlock;
  engine::Handle<engine::Label> _upgradeLevel;
  engine::Handle<engine::GameObject> _lock;
  bool _useDefaultEmpty = true;
  bool _useSmallIcons = false;
  bool _canShowUpgradeBlock = false;
  // Drawn a few tens of units wide (the slots on a lines card): no amount,
  // talent role or upgrade level, only the art.
  bool _compact = false;

 private:
  void Draw(Item item);
  void SetFrame(Rarity rarity);
  void UpdateUpgradeBlock(const Network::Data::Interfaces::IConsumableItem& item, Rarity rarity);
  void ShowAmountHolder(bool visible);
  void ShowMarks(bool contract, bool gloves, bool boots);

  Item _model;
};

}  // namespace Tamvire::Game::Views::Renderers

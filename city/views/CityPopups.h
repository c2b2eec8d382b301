#pragma once

#include <string>

#include "data/enums/NetworkEnums.h"
#include "data/records/city/CityDto.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Label;
class Toggle;
}  // namespace engine

namespace Tamvire::Game::Controllers {
class CityController;
}

namespace Tamvire::Game::Views::Pages {
class CityPage;
}

namespace Tamvire::Game::Views {

// The base of the building popups: the title with the level, the icon from
// the map, and the upgrade block (requirement, price, button). Subclasses
// fill the rest in the OnShow hook. The popup is a view of the city page,
// shown by Show and hidden by the page.
class CityBasePopup : public engine::Component {
 public:
  using BuildingType = Network::Data::Enums::BuildingType;
  using BuildingDto = Network::Data::DataModels::BuildingDto;
  using BuildingInfo = Network::Data::DataModels::BuildingInfo;

  // The upgrade block as drawn for a building.
  struct Upgrade {
    bool top = false;
    bool allowed = false;
    bool met = false;
    std::string requirement;
    int price = 0;
  };

  // Scene data.
  engine::Handle<engine::Label> _title;
  engine::Handle<engine::Image> _icon;
  engine::Handle<engine::Label> _requirement;
  engine::Handle<engine::Label> _requirement2;
  engine::Handle<engine::Label> _upgradePrice;
  engine::Handle<engine::GameObject> _canUpgrade;
  engine::Handle<engine::GameObject> _fullyUpgraded;
  engine::Handle<engine::Button> _upgradeButton;
  Pages::CityPage* CityPage = nullptr;

  // The building shown and its current level entry; null until shown.
  BuildingDto* building = nullptr;
  const BuildingInfo* buildingInfo = nullptr;
  int top = 0;

  void Show(BuildingType type);
  void Hide();
  void OnUpgrade();
  bool Shown() const;

  // The title text for a type at a level (top: the type's highest level).
  static std::string TitleOf(BuildingType type, int level, int top);
  // The upgrade block from the controller's tables; `have` is the arena's
  // power or level, as the type asks.
  static Upgrade UpgradeOf(const Controllers::CityController& controller, BuildingType type, int level, int top);

 protected:
  void Awake() override;
  virtual void OnAwake() {}
  virtual void OnShow(BuildingType /*type*/) {}

  Controllers::CityController* controller = nullptr;
};

// The shop's and the cash box's popup: the hourly income and its cap.
class CityPopupIncomable final : public CityBasePopup {
 public:
  engine::Handle<engine::Label> _rateCaption;
  engine::Handle<engine::Label> _rate;
  engine::Handle<engine::Label> _maximum;
  engine::Handle<engine::Image> _icon1;
  engine::Handle<engine::Image> _icon2;

 protected:
  void OnShow(BuildingType type) override;
};

// The bank: a held voucher taken as city currency or as fans.
class CityPopupBank final : public CityBasePopup {
 public:
  engine::Handle<engine::Button> _exchange;
  engine::Handle<engine::Label> _vouchersCount;
  engine::Handle<engine::Label> _currencyValue;
  engine::Handle<engine::Label> _fansValue;
  engine::Handle<engine::Toggle> _currencyToggle;
  engine::Handle<engine::Toggle> _fansToggle;
  engine::Handle<engine::GameObject> _toggleGroup;
  engine::Handle<engine::GameObject> _noVoucher;

  void OnExchange();

 protected:
  void OnAwake() override;
  void OnShow(BuildingType type) override;

 private:
  float _clickerTimer = 0;
};

}  // namespace Tamvire::Game::Views

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/enums/NetworkEnums.h"
#include "data/records/city/CityDto.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class GameObject;
class Image;
class Label;
class Sprite;
}  // namespace engine

namespace Tamvire::Game::Controllers {
class CityController;
}

namespace Tamvire::Game::Views {

// One building on the city map: the picture of its level stage and, on the
// four income buildings, a badge with the income gathered so far. A tap
// collects that income with the fly of its currency, or, with nothing
// gathered, raises "City.ShowPopup" with the building's type. Redraws while
// active on "Building.UpdateView" and on the hub's city income change; before
// the map has loaded it waits frame by frame.
class CityBuildingView final : public engine::Component, public engine::IPointerClickHandler {
 public:
  using BuildingType = Network::Data::Enums::BuildingType;
  using BuildingDto = Network::Data::DataModels::BuildingDto;
  using BuildingInfo = Network::Data::DataModels::BuildingInfo;

  // The badge as drawn from a building and its level entry.
  struct Badge {
    bool shown = false;
    std::string text;
    float fill = 0;
  };

  // Scene data.
  BuildingType _type = BuildingType::Arena;
  std::vector<engine::Handle<engine::GameObject>> _levels;
  engine::Handle<engine::GameObject> _incomeAccGo;
  engine::Handle<engine::Label> _incomeValue;
  engine::Handle<engine::Image> _incomeProgress;
  int _incomeAcc = 0;
  std::vector<int> _levels12{3, 6, 9, 12};
  std::vector<int> _levels60{15, 30, 50, 60};

  // One flag for every view: an income fly is under way.
  static inline bool IsFlying = false;

  // The picture index for a level: the first stage whose threshold reaches
  // the level (thresholds by the type's top level), none past the last.
  std::optional<std::size_t> StageFor(int level, int top) const;
  // The badge of a building: shown while income is gathered, "{0}/{1}", the
  // fill clamped to 0..1 (0 without a positive maximum).
  static Badge BadgeOf(const BuildingDto& building, const BuildingInfo* info);

  void UpdateView();
  void OnPointerClick(engine::PointerEventData* eventData) override;
  // The sprite of the first visible level picture.
  std::shared_ptr<const engine::Sprite> GetCurrentIcon() const;
  bool Waiting() const { return _waiting; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Redraw();
  void Collect();
  void OnFlyComplete();
  void OnIncomeChanged();

  Controllers::CityController* _controller = nullptr;
  bool _waiting = false;
  bool _listening = false;
  bool _flyListening = false;
};

}  // namespace Tamvire::Game::Views

#pragma once

#include <vector>

#include "data/records/TacticDto.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Tamvire::Game::Controllers {
class EPSController;
class TeamController;
}  // namespace Tamvire::Game::Controllers

namespace Tamvire::Game::Views::Renderers {

// One tactic scheme of the tactic panel: its name by line counts
// (defence-middle-attack), description and price, the slots drawn as
// markers on a small rink coloured by role, the mark of the scheme in
// force and its activate and open buttons.
class TacticalSchemeRenderer final : public engine::Component {
 public:
  using TacticDto = Network::Data::ResultModels::TacticDto;

  static constexpr std::string_view SelectTeamEvent = "eps.SelectTactic";
  static constexpr std::string_view SelectPvpEvent = "PvpRoomPage.SelectTactic";
  static constexpr std::string_view SelectCupsEvent = "CupsRoomPage.SelectTactic";
  static constexpr float InactiveFrameAlpha = 0.55f;

  // Draws the scheme. Sorts its slots by Id, in the shared record.
  void SetModel(TacticDto model, Controllers::EPSController* controller);
  void Activate();
  void Open();
  const TacticDto& Model() const { return _model; }
  // Whether the scheme was drawn as the one in force.
  bool InForce() const { return inForce_; }

  engine::Color _colorAttack{0.13f, 0.73f, 0.15f, 1};
  engine::Color _colorDefender{1, 0.33f, 0.33f, 1};
  engine::Handle<engine::Label> _name;
  engine::Handle<engine::Label> _descr;
  engine::Handle<engine::Label> _price;
  engine::Handle<engine::GameObject> _activatedLabel;
  engine::Handle<engine::GameObject> _activateButtonGo;
  engine::Handle<engine::GameObject> _frame;
  engine::Handle<engine::GameObject> _openButtonGo;
  engine::Handle<engine::Button> _activateButton;
  engine::Handle<engine::Button> _openButton;
  engine::Handle<engine::Image> _self;
  // Entry n - 1 of a line holds n marker places for a line of n players.
  std::vector<engine::Handle<engine::GameObject>> _line1;
  std::vector<engine::Handle<engine::GameObject>> _line2;
  std::vector<engine::Handle<engine::GameObject>> _line3;
  std::vector<engine::Handle<engine::GameObject>> _players;
  engine::Handle<engine::GameObject> _container;

 protected:
  void Awake() override;

 private:
  std::string InForceId() const;
  // Appends the marker places of a line of `count` players, relative to the container.
  bool AddPlaces(const std::vector<engine::Handle<engine::GameObject>>& line, int count,
                 std::vector<engine::Vector3>& places) const;
  void DrawMarkers();

  TacticDto _model;
  Controllers::EPSController* _epsController = nullptr;
  bool inForce_ = false;
};

}  // namespace Tamvire::Game::Views::Renderers

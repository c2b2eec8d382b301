#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"

namespace engine {
class Animator;
class Button;
class GameObject;
class Label;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace Tamvire::Game::Views::Renderers {
class EcheloneRenderer;
class EchelonePlayerRenderer;
class EchelonesFieldController;
}  // namespace Tamvire::Game::Views::Renderers

namespace Tamvire::Game::Views::Pages {

// The cup preparation screen (page CupPrepare) as scene data: the club's
// power for the cup, the countdown on the ready button, the tactic chooser,
// the lines field and the reserve. The cup rooms page (CupsRoomPage) fills
// and drives it.
class CupPreparePage : public engine::Component {
 public:
  engine::Label* _prepareFootballPower = nullptr;
  engine::Animator* _footballPowerAnimator = nullptr;
  engine::Button* _prepareReady = nullptr;
  engine::Label* _prepareButtonText = nullptr;
  engine::Button* _prepareTacticButton = nullptr;
  engine::Button* _closeTacticButton = nullptr;
  engine::GameObject* _tacticOverlay = nullptr;
  engine::GameObject* _tacticsView = nullptr;
  // The shade behind the tactic chooser.
  engine::GameObject* _mainCloseOverlayDark = nullptr;
  // The overlay a replacement choice lifts its cards into, and its reserve holder.
  engine::GameObject* _darkGo = nullptr;
  engine::RectTransform* _darkReserveHolder = nullptr;
  engine::GameObject* EchelonesGO = nullptr;
  engine::GameObject* SpinnerGO = nullptr;
  Renderers::EcheloneRenderer* echelonRenderer = nullptr;
  Renderers::EchelonesFieldController* fieldController = nullptr;
  engine::RectTransform* ReserveCardsHolder = nullptr;
  engine::ScrollRect* _reserveScroll = nullptr;
  // The team's slot card, one per reserve player.
  engine::Template _cardTemplate;

  std::vector<Renderers::EchelonePlayerRenderer*> ReserveCards;
};

}  // namespace Tamvire::Game::Views::Pages

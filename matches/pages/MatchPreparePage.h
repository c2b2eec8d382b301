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

namespace Tamvire::Game::Views {
class PrepareCard;
}

namespace Tamvire::Game::Views::Renderers {
class EcheloneRenderer;
}

namespace Tamvire::Game::Views::Pages {

// The preparation screen (page MatchPrepare) as scene data: the side's power,
// the countdown on the ready button, the tactic chooser, the lines and the
// reserve. The matches page (PvpRoomPage) fills and drives it.
class MatchPreparePage : public engine::Component {
 public:
  engine::Label* _prepareFootballPower = nullptr;
  engine::Animator* _footballPowerAnimator = nullptr;
  engine::Button* _prepareReady = nullptr;
  engine::Label* _prepareButtonText = nullptr;
  engine::Button* _prepareTacticButton = nullptr;
  engine::Button* _closeTacticButton = nullptr;
  engine::GameObject* _tacticOverlay = nullptr;
  engine::GameObject* _tacticsView = nullptr;
  engine::GameObject* _mainCloseOverlayDark = nullptr;
  engine::GameObject* _darkGo = nullptr;
  engine::GameObject* EchelonesGO = nullptr;
  engine::GameObject* SpinnerGO = nullptr;
  // The team's lines field: its line cards show the lines, its staff cards
  // the president and the trainer. Without it the lines are cards of ours in
  // LinesHolder.
  Renderers::EcheloneRenderer* echelonRenderer = nullptr;
  engine::RectTransform* LinesHolder = nullptr;
  engine::RectTransform* ReserveCardsHolder = nullptr;
  // The reserve scrolls sideways when it holds more cards than fit.
  engine::ScrollRect* _reserveScroll = nullptr;
  engine::Label* _secondTrainer = nullptr;
  engine::Label* _mainTrainer = nullptr;
  engine::Template _cardTemplate;

  std::vector<PrepareCard*> LineCards;
  std::vector<PrepareCard*> ReserveCards;
};

}  // namespace Tamvire::Game::Views::Pages

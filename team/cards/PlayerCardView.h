#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "team/renderers/ConsumablesSlotRenderer.h"
#include "team/renderers/PlayerRenderer.h"
#include "team/renderers/SimpleSkillItemRenderer.h"

namespace Tamvire::Game::Views {

class SwipePlayers;

// The widgets of the team page's player card, set by the card's template.
// The page draws a member into them (EPSPageCards.cpp): the player block
// with powers, captain progress, skills and consumable slots, or the staff
// block with the staff bonuses. The card only holds its parts.
class PlayerCardView final : public engine::Component {
 public:
  // The player block.
  engine::Handle<engine::GameObject> _playerPage;
  engine::Handle<Renderers::PlayerRenderer> _playerInfoRenderer;
  engine::Handle<engine::Label> _playerInfoFootbalPower;
  engine::Handle<engine::Label> _playerInfoMediaPower;
  engine::Handle<engine::Label> _playerInfoCourage;
  engine::Handle<engine::Label> _captainPower;
  engine::Handle<engine::Button> _studyPlatinum;
  engine::Handle<engine::Button> _upgradesExcellence;
  engine::Handle<engine::Label> _equipTypeTitle;
  engine::Handle<engine::ScrollRect> _skillsScroll;
  engine::Handle<engine::RectTransform> _skillsContent;
  std::string _skillRowTemplate;
  engine::Handle<engine::ScrollRect> scrollCards;
  engine::Handle<engine::ScrollRect> scrollCardsInPopup;
  engine::Handle<engine::GameObject> _otlWarn1;
  engine::Handle<engine::GameObject> _otlWarn2;

  // The captain block and its opposite.
  engine::Handle<engine::GameObject> _captainInfo;
  engine::Handle<engine::GameObject> _nonCaptainInfo;
  engine::Handle<engine::Label> _captainLevel;
  engine::Handle<engine::Label> captainLevel;
  engine::Handle<engine::Label> _captainExp;
  engine::Handle<engine::Image> _captainExpProgressBar;
  engine::Handle<engine::RectTransform> _captainExpProgressBarGloss;
  engine::Handle<engine::GameObject> _captainProgressGo;
  engine::Handle<engine::GameObject> _captainPointsNotif;
  engine::Handle<engine::Label> _captainLocPtsDistributed;
  engine::Handle<engine::Label> _captainLocPtsAvailable;
  engine::Handle<engine::Button> _captainFaceBtn;
  engine::Handle<engine::Button> _captainSwapBtn;

  // The consumable slots of the shown player, filled by the page's
  // consumables side: one equipment slot, the card slots, the talent slot
  // and the contract slot.
  engine::Handle<engine::GameObject> _slotsContainer;
  engine::Handle<Renderers::ConsumablesSlotRenderer> _consumablesEquipmentSlot;
  std::vector<engine::Handle<Renderers::ConsumablesSlotRenderer>> _consumablesCardSlots;
  engine::Handle<Renderers::ConsumablesSlotRenderer> _consumablesTalentSlot;
  engine::Handle<Renderers::ConsumablesSlotRenderer> _consumablesContractSlot;

  // The staff block.
  engine::Handle<engine::GameObject> _staffSkillPage;
  engine::Handle<Renderers::PlayerRenderer> _staffRenderer;
  engine::Handle<engine::Label> _staffMediaPower;
  engine::Handle<engine::Label> _staffFullName;
  std::vector<engine::Handle<Renderers::SimpleSkillItemRenderer>> _staffSkills;

  // Navigation: the step buttons, the close button and the swipe area.
  engine::Handle<engine::Button> _nextButton;
  engine::Handle<engine::Button> _prevButton;
  engine::Handle<engine::Button> _closeButton;
  engine::Handle<SwipePlayers> _swipePlayers;

  // The cards sub-page and the buttons between it and the skills.
  engine::Handle<engine::GameObject> objectPageCardsPlayers;
  engine::Handle<engine::Button> _cardsPageButton;
  engine::Handle<engine::Button> _returnToPlayersButton;
};

}  // namespace Tamvire::Game::Views

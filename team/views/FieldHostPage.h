#pragma once

#include <string>

#include "data/enums/DomainEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "shell/navigation/IPageNavigator.h"
#include "team/renderers/EcheloneFieldMenuRenderer.h"
#include "team/renderers/EcheloneRenderer.h"
#include "team/renderers/EchelonesFieldController.h"
#include "team/views/EchelonsFieldHost.h"

namespace Tamvire::Game::Views::Pages {

// A small page that hosts the lines field, its menu, the tactic panel and
// the ice-time panel until the team page exists: it keeps the swap mode,
// lifts the cards over its overlays, fills the field from the squad
// controller, and sends the swap and the tactic change the field asks for.
class FieldHostPage final : public engine::Component,
                            public IEchelonsTeamHost,
                            public Navigation::IPageChangeHandler {
 public:
  using Role = JQW::Domain::Models::Enums::Role;

  // Adds the page to the main scene's navigator when it has none, then shows it.
  static std::string OpenInMain();

  bool IsCastling() const override { return isCastling_; }
  engine::Guid CastlingTargetId() const override { return castlingTargetId_; }
  void ShowFieldMenu(SlotPlayer model, Action onChange, Action onCastling, Action onSelectPlayer,
                     bool is3X3) override;
  void HideFieldMenu() override;
  // Leaving the page ends a swap and closes the menu.
  void OnPageChanged(NavigationPageTypes selected, NavigationPageTypes prev) override;

  // Draws the squad: the four staff cards by role flag among the staff with
  // a slot, and the slot cards with the players of slot 1 and above in
  // ascending slot order. False while the squad is not loaded.
  bool FillEchelons();
  // Shows one of the three views: 0 the field, 1 the tactics, 2 the ice time.
  void ShowView(int index);

  engine::Handle<Renderers::EchelonesFieldController> _field;
  engine::Handle<Renderers::EcheloneRenderer> _lines;
  engine::Handle<Renderers::EcheloneFieldMenuRenderer> _menu;
  engine::Handle<engine::GameObject> _overlay;
  engine::Handle<engine::GameObject> _gkOverlay;
  std::vector<engine::Handle<engine::GameObject>> _views;
  std::vector<engine::Handle<engine::Button>> _tabs;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnShowCastlingView(const Role& role, const engine::Guid& id, const bool& isSeason);
  void OnHideCastlingView();
  void OnShowPlayerCards(const SlotPlayer& model);
  void OnSelectTactic(const std::string& id);

  bool isCastling_ = false;
  bool isSeasonTarget_ = false;
  engine::Guid castlingTargetId_;
  bool filled_ = false;
};

}  // namespace Tamvire::Game::Views::Pages

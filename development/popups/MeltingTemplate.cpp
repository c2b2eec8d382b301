/*
 * Creates the melting popup's widgets and stores them in the fields of MeltingPopup, which
 * supplies all the behaviour. A shaded root holds one panel with the title, two tabs, the points
 * line, the card list and the yes and no buttons.
 */
#include "development/popups/MeltingTemplate.h"

#include <string>

#include "development/popups/DevelopmentWidgets.h"
#include "development/popups/MeltingPopup.h"
#include "shell/popups/AnimatedPopup.h"
#include "shell/popups/PopupStyle.h"
#include "team/renderers/TeamRenderersStyle.h"

namespace Tamvire::Game::Popups {

namespace W = Views::DevelopmentWidgets;

// Expects a bare root, because the RectTransform, the shade and the popup component are added
// here.
void MeltingTemplate::Build(engine::GameObject& root) {
  root.AddComponent<engine::RectTransform>()->Stretch();
  root.AddComponent<engine::Image>()->color(PopupStyle::ShadeColor);
  auto* popup = root.AddComponent<MeltingPopup>();
  engine::RectTransform* panelRect = W::Place(root, "Popup", {0.5f, 0.5f}, {1000, 1700});
  panelRect->gameObject().AddComponent<engine::Image>()->color(W::PanelColor);
  engine::GameObject& panel = panelRect->gameObject();
  popup->_basePopupControls.title = W::Text(panel, "Title", {0.5f, 1}, {900, 80}, {0, -20}, "melting.title");
  // The shared group makes the tabs exclude each other, which Fill relies on when it reads only
  // the staff toggle.
  auto* group = panel.AddComponent<engine::ToggleGroup>();
  popup->_consTogglePlayers = W::Tab(panel, group, "Players", "game.team.collection.players", {0.5f, 1}, {420, 90},
                                     {-220, -120});
  popup->_consToggleStaff =
      W::Tab(panel, group, "Staff", "game.team.collection.staff", {0.5f, 1}, {420, 90}, {220, -120});
  // Starts on the players tab, so the first Fill lists players.
  popup->_consTogglePlayers->isOn(true);
  popup->_selectedPoints = W::Text(panel, "Points", {0.5f, 1}, {900, 60}, {0, -230});
  engine::RectTransform* view = W::Place(panel, "List", {0.5f, 1}, {960, 1150}, {0, -310});
  popup->_list = W::List(view, engine::Template(std::string(Views::Renderers::TeamRenderersStyle::PlayerInCollectionTemplate)),
                         W::CellHeight);
  // Keeps the label's game object, since Fill activates or hides the message as a whole.
  popup->_emptyList = engine::Handle<engine::GameObject>(
      &W::Text(panel, "EmptyList", {0.5f, 0.5f}, {800, 80}, {0, 0}, "game.team.collection.noPlayers")->gameObject());
  popup->_basePopupControls.yesButton =
      W::Button(panel, "Yes", "melting.melt", {0.5f, 0}, {420, 110}, {-220, 40}, W::YesColor);
  // Placed inside the yes button so that the price belongs to it visually and moves with it.
  popup->_price = W::Text(popup->_basePopupControls.yesButton->gameObject(), "Price", {1, 0.5f}, {120, 60}, {-10, 0});
  popup->_basePopupControls.noButton =
      W::Button(panel, "No", "game.common.closebutton", {0.5f, 0}, {420, 110}, {220, 40}, W::NoColor);
  auto* animation = root.AddComponent<AnimatedPopup>();
  animation->destroyAfterHide = true;
  // Only the panel is given to the animation; the shade sits on the root.
  animation->panel = panelRect;
}

}  // namespace Tamvire::Game::Popups

/*
 * Builds the search lobby as two siblings under `root`: a dimming overlay, then a stretched lobby
 * object holding the reference place, room card, spinner and cancel button. The objects the search
 * must reach later are handed over through `layout`; the cancel button is the return value, with
 * no click handler attached here. Both siblings are switched off before the function returns, so
 * building shows nothing.
 */
#include "matches/pages/RoomLobbyTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "matches/pages/MatchStyle.h"
#include "matches/renderers/RoomRenderer.h"
#include "shell/pages/PagePlacement.h"
#include "shell/pages/PageWidgets.h"

namespace Tamvire::Game::Views::Pages {

engine::Button* BuildRoomLobby(engine::GameObject& root, RoomSearch::Layout& layout) {
  using Style = MatchStyle;
  engine::RectTransform* overlay = engine::RectTransform::Create("CloseOverlay", &root);
  overlay->Stretch();
  overlay->gameObject().AddComponent<engine::Image>()->color(Style::Dim);
  layout.mainCloseOverlay = &overlay->gameObject();
  // Hidden on its own, because the overlay is a sibling of the lobby and does not follow the
  // lobby's active state.
  overlay->gameObject().SetActive(false);

  engine::RectTransform* lobby = engine::RectTransform::Create("Lobby", &root);
  lobby->Stretch();
  layout.lobby = &lobby->gameObject();
  layout.lobbyReference =
      Placement::Place(lobby->gameObject(), "Reference", {0.5f, 1}, {Style::RoomCardSize.x, 700}, {0, -150});
  // Without a card the rest of the lobby is still built and `layout.lobbyRenderer` keeps its
  // earlier value. A card that is created must carry a RoomRenderer, since it is used unchecked.
  engine::GameObject* card = engine::Resources::Instantiate(Style::RoomCardTemplate, &lobby->gameObject()).Get();
  if (card) {
    layout.lobbyRenderer = card->GetComponent<Renderers::RoomRenderer>();
    layout.lobbyRenderer->_isLobby = true;
    engine::RectTransform* cardRect = engine::RectTransform::Of(card);
    cardRect->anchorMin({0.5f, 1});
    cardRect->anchorMax({0.5f, 1});
    cardRect->pivot({0.5f, 1});
    cardRect->anchoredPosition({0, -150});
  }
  engine::RectTransform* spinner = Placement::Place(lobby->gameObject(), "Spinner", {0.5f, 0.5f}, {140, 140});
  spinner->gameObject().AddComponent<engine::Image>()->color(Style::Spinner);
  layout.lobbySpinner = &spinner->gameObject();
  engine::Button* cancel =
      PageWidgets::AddButton(lobby->gameObject(), "CancelButton", "CANCEL", Style::NameFontSize, Style::Button, Style::Text);
  Placement::Pin(*engine::RectTransform::Of(&cancel->gameObject()), {0.5f, 0}, {400, 110}, {0, 200});
  lobby->gameObject().SetActive(false);
  return cancel;
}

}  // namespace Tamvire::Game::Views::Pages

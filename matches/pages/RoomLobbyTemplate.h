#pragma once

#include "matches/rooms/RoomSearch.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace Tamvire::Game::Views::Pages {

// The lobby both room pages (matches and cups) lay over their list: the
// dimming overlay, the room card the lobby grows out of with the place it
// grows to, the spinner and the cancel button, hidden until a search starts.
// Fills the lobby's part of `layout` and gives the cancel button.
engine::Button* BuildRoomLobby(engine::GameObject& root, RoomSearch::Layout& layout);

}  // namespace Tamvire::Game::Views::Pages

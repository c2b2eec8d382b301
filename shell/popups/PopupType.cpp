/*
 * Joins "Popups/" and the type's name: SlotCardPopup gives "Popups/SlotCardPopup".
 */
#include "shell/popups/PopupType.h"

namespace Tamvire::Game {

std::string PopupTemplatePath(PopupType type) { return "Popups/" + data::json::EnumToString(type); }

}  // namespace Tamvire::Game

#pragma once

#include "engine/events/ListenerEvent.h"

namespace Tamvire::Game::Views::Components {

class TextLinkProcessor;

// Raised with the processor when a link was tapped, with null otherwise.
class TextLinkEvent : public engine::ListenerEvent<TextLinkProcessor*> {};

}  // namespace Tamvire::Game::Views::Components

#pragma once

#include "toolkit/ui/TextFitter.h"

namespace Tamvire::Game::Views::Components {

// The game's own text fitter: the toolkit fitter's fields, setters and
// fitting rule, fitted at start, after each setter and on language changes
// while enabled, but not when it is enabled, so an element keeps the size it
// was last fitted to until its text or the language changes.
class TextFitter : public ZRTools::UI::TextFitter {
 protected:
  bool FitsWhenEnabled() const override { return false; }
};

}  // namespace Tamvire::Game::Views::Components

#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/EventHandlers.h"

namespace Tamvire::Game::Views {

// Opens the help popup with a title and a text. With format arguments the
// text is the translation of _text formatted with them; a format that does
// not fit still shows the translation.
class HelpButton : public engine::Component, public engine::IPointerClickHandler {
 public:
  std::string _title;
  std::string _text;

  const std::vector<std::string>& FormatArgs() const { return _formatArgs; }
  void FormatArgs(std::vector<std::string> args) { _formatArgs = std::move(args); }

  // The text the popup gets: the key itself, or its formatted translation.
  std::string PopupText() const;
  void OnPointerClick(engine::PointerEventData* eventData) override;

 private:
  std::vector<std::string> _formatArgs;
};

}  // namespace Tamvire::Game::Views

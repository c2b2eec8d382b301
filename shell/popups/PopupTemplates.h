#pragma once

#include "engine/core/Template.h"
#include "shell/popups/PopupType.h"

namespace engine {
class GameObject;
}

namespace Tamvire::Game::Popups {

class BasePopup;

// The templates of the popup types. The shell registers a placeholder for
// every type but None; a feature replaces its type's placeholder by
// registering its own builder (docs/shell.md, "Popup templates").

// Registers `builder` as the template of `type`, "Popups/" + its name,
// replacing any earlier one. None never has a template.
void RegisterPopupTemplate(PopupType type, engine::TemplateBuilder builder);

// Registers the shell's placeholder for every type but None that has no
// template yet, so a feature's builder stays whichever registers first.
void RegisterPopupPlaceholders();
// Whether the type's template is still the shell's placeholder.
bool IsPopupPlaceholder(PopupType type);

// The placeholders. Each builds a full-screen shade over a panel named
// "Popup" with the popup's name as its title, destroyed after its hide.
// A BasePopup with every control: title, text, two value counters, the yes,
// alternative yes (inactive) and no buttons, and the holders "Controls" and
// "Buttons".
void BuildStandardPopup(engine::GameObject& root);
// The same controls wired into a feature's own popup class, added to `root` by the caller.
void WireStandardPopup(engine::GameObject& root, BasePopup& popup);
// The same controls on a CustomPopup, which closes on a tap outside its panel.
void BuildTapOutsidePopup(engine::GameObject& root);
// A CustomBasePopup that draws itself: a title and the yes and no buttons,
// which raise its apply and close events.
void BuildSelfDrawnPopup(engine::GameObject& root);

}  // namespace Tamvire::Game::Popups

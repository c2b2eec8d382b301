/*
 * Assembles the language popup with one toggle button per row of the language table. The buttons
 * join a toggle group, which is handed to LanguageSelectorPopup; that class selects the current
 * language and reacts to a new choice. A further language needs a table row whose id the locale
 * manager's names can match.
 */
#include <string>

#include "account/popups/AccountTemplates.h"
#include "account/popups/LanguageSelectorPopup.h"
#include "account/ui/AccountStyle.h"
#include "account/ui/AccountWidgets.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "shell/popups/AnimatedPopup.h"
#include "toolkit/ui/UniversalButton.h"

namespace Tamvire::Game::Account {

namespace {

using S = AccountStyle;
using W = AccountWidgets;

// The languages offered: the button id and the language's own name.
struct LanguageRow {
  // Lower-case locale name. LanguageSelectorPopup turns "ru" into "RU" to find the locale, and
  // lower-cases the current locale's name to find the button.
  const char* id;
  // Shown as it stands, not translated, so that players recognise their language whatever the
  // interface is set to.
  const char* name;
};
constexpr LanguageRow kLanguages[] = {{"en", "English"}, {"ru", "Русский"}};

}  // namespace

void AccountTemplates::BuildLanguagePopup(engine::GameObject& root) {
  engine::RectTransform* panel = W::Frame(root);
  engine::GameObject& body = panel->gameObject();
  auto* popup = root.AddComponent<LanguageSelectorPopup>();
  popup->_basePopupControls.title = W::Label(body, "Title", S::TitleFontSize, "game.settings.language");
  engine::GameObject& list = W::Group(body, "Languages")->gameObject();
  auto* group = list.AddComponent<ZRTools::UIComponents::UniversalButtonsToggleGroup>();
  for (const LanguageRow& row : kLanguages) {
    auto* button = ZRTools::UI::UniversalButton::Create(&list, std::string("Language_") + row.id, S::LanguageButtonSize,
                                                        {.label = true, .checkMark = true, .toggle = true});
    button->SetId(row.id);
    button->SetLabel(row.name);
    button->_label->fontSize(S::TitleFontSize);
    button->_label->color(S::TextColor);
    // The check mark is a box on the left, so the name stays readable.
    auto* check = engine::RectTransform::Of(&button->checkMark->gameObject());
    // Both anchors and the pivot lie at the left edge, halfway up, so position zero puts the box
    // flush with the button's left side.
    check->anchorMin({0, 0.5f});
    check->anchorMax({0, 0.5f});
    check->pivot({0, 0.5f});
    check->sizeDelta(S::ToggleSize);
    check->anchoredPosition({0, 0});
    button->checkColor = S::CheckColor;
    button->uncheckColor = S::FieldColor;
    auto* element = button->gameObject().AddComponent<engine::LayoutElement>();
    element->preferredHeight(S::LanguageButtonSize.y);
    // No flexible height, so the rows keep their set height instead of sharing out spare room in
    // the list.
    element->flexibleHeight(0);
    group->buttons.emplace_back(button);
  }
  // While this handle is empty, the popup neither subscribes to choices nor marks the current
  // language.
  popup->toggleGroup = group;
  popup->_basePopupControls.noButton = W::Button(body, "Close", S::CloseColor, "game.common.closebutton");
  auto* animation = root.AddComponent<Popups::AnimatedPopup>();
  animation->destroyAfterHide = true;
  animation->panel = panel;
}

}  // namespace Tamvire::Game::Account

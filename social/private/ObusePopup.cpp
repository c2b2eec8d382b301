/*
 * Builds the complaint popup and runs its OK button. Build puts four rows into the standard popup
 * panel, two of them hidden, and stores the parts in the popup's handles. A tap on OK shows the
 * preloader and starts a timer; when it ends, the preloader is removed and the popup swaps the OK
 * button for the "unavailable" row. The timer and the click listener hold handles, so either may
 * fire after the popup is gone.
 */
#include "social/private/ObusePopup.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Timers.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/util/Random.h"
#include "shell/pages/PageWidgets.h"
#include "shell/popups/PopupStyle.h"
#include "shell/popups/PopupTemplates.h"
#include "shell/popups/PopupsManager.h"
#include "toolkit/locale/UITextLocalizator.h"

namespace Tamvire::Game::Views::Popups {

namespace {

using Tamvire::Game::Popups::PopupsManager;
using Tamvire::Game::Popups::PopupStyle;

// The row is as wide as the panel less the padding on both sides. The sibling index sets its place
// in the panel's vertical order.
engine::RectTransform* Row(engine::GameObject& panel, std::string name, float height, int index) {
  engine::RectTransform* rect = engine::RectTransform::Create(std::move(name), &panel);
  auto* element = rect->gameObject().AddComponent<engine::LayoutElement>();
  element->preferredHeight(height);
  element->preferredWidth(PopupStyle::PanelSize.x - 2 * PopupStyle::PanelPadding);
  rect->gameObject().SetSiblingIndex(index);
  return rect;
}

engine::Label* LocalizedLabel(engine::GameObject& parent, std::string name, std::string_view key) {
  engine::Label* label =
      Pages::PageWidgets::AddLabel(parent, std::move(name), "", PopupStyle::TextFontSize, PopupStyle::TextColor);
  label->gameObject().AddComponent<ZRTools::Helpers::UITextLocalizator>()->locale_key = std::string(key);
  return label;
}

}  // namespace

void ObusePopup::OnOk() {
  // The flag is set on the first tap and not cleared here, so a popup runs the wait once and a
  // second tap cannot show the preloader again.
  if (waiting_) return;
  waiting_ = true;
  auto* manager = PopupsManager::Instance();
  if (manager != nullptr) manager->ShowFixedPreloader();
  // Counted in unscaled time, so a slowed or paused game clock does not keep the preloader up.
  const float delay = engine::Random::Range(MinDelay, MaxDelay);
  engine::Handle<ObusePopup> self(this);
  // The preloader goes even when the popup was closed meanwhile.
  engine::Timers::After(
      delay,
      [self] {
        // The manager is looked up again because it may have changed or gone during the wait.
        if (auto* popups = PopupsManager::Instance()) popups->RemoveFixedPreloader();
        if (!self) return;
        engine::Log::Warning("ObusePopup: complaints have no server operation; nothing was sent");
        if (self->_unavailable) self->_unavailable->SetActive(true);
        // With OK hidden, closing is all that is left to do in the popup.
        if (self->_okButton) self->_okButton->gameObject().SetActive(false);
      },
      engine::TimeKind::Unscaled);
}

void ObusePopup::Build(engine::GameObject& root) {
  auto* popup = root.AddComponent<ObusePopup>();
  Tamvire::Game::Popups::WireStandardPopup(root, *popup);
  popup->SetTitle("game.main.privatemessages.complaint.title");
  popup->HideButtons(true, false);
  engine::GameObject* panel = root.Find(PopupStyle::PanelName);
  // Without the panel the popup keeps just its title and standard wiring; the handles stay empty,
  // and OnOk tests them before use.
  if (panel == nullptr) return;

  // The indices 2 to 5 follow the order of building, so the rows come after the panel's first two
  // children: input, complete, unavailable, OK.
  engine::RectTransform* input = Row(*panel, "Input", 160, 2);
  input->gameObject().AddComponent<engine::Image>()->color({0.15f, 0.15f, 0.2f, 1});
  auto* field = input->gameObject().AddComponent<engine::InputField>();
  field->placeholder(LocalizedLabel(input->gameObject(), "Placeholder", "game.main.privatemessages.complaint.hint"));
  field->textComponent(Pages::PageWidgets::AddLabel(input->gameObject(), "Text", "", PopupStyle::TextFontSize,
                                                    PopupStyle::TextColor));
  popup->_inputField = field;

  engine::RectTransform* complete = Row(*panel, "Complete", 100, 3);
  LocalizedLabel(complete->gameObject(), "Text", "game.main.privatemessages.complaint.complete");
  complete->gameObject().SetActive(false);
  popup->_complete = &complete->gameObject();

  engine::RectTransform* unavailable = Row(*panel, "Unavailable", 100, 4);
  LocalizedLabel(unavailable->gameObject(), "Text", "game.main.privatemessages.complaint.unavailable");
  // Hidden until the timer started by OnOk ends.
  unavailable->gameObject().SetActive(false);
  popup->_unavailable = &unavailable->gameObject();

  engine::RectTransform* ok = Row(*panel, "Ok", 110, 5);
  engine::Button* button = Pages::PageWidgets::AddButton(ok->gameObject(), "OkButton", "OK", PopupStyle::TextFontSize,
                                                         {0.2f, 0.6f, 0.3f, 1}, PopupStyle::TextColor);
  engine::RectTransform::Of(&button->gameObject())->Stretch();
  engine::Handle<ObusePopup> self(popup);
  button->onClick().AddListener([self] {
    if (self) self->OnOk();
  });
  popup->_okButton = button;
}

}  // namespace Tamvire::Game::Views::Popups

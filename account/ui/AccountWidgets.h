#pragma once

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "shell/navigation/NavigationPageTypes.h"

namespace Tamvire::Game::Account {

// The controls the account popups and the restore window are built from,
// in the account style. Rows are laid out by the parent's vertical layout.
struct AccountWidgets {
  // A full-screen shade with the panel "Popup" in its middle; returns the panel.
  static engine::RectTransform* Frame(engine::GameObject& root);
  static engine::RectTransform* Group(engine::GameObject& parent, std::string_view name);
  static engine::Label* Label(engine::GameObject& parent, std::string_view name, float fontSize,
                              std::string_view localeKey = {});
  // An input field; `hintKey`, when given, localises the placeholder shown
  // while the field is empty, saying what the field takes.
  static engine::InputField* Field(engine::GameObject& parent, std::string_view name, int characterLimit,
                                   engine::InputField::ContentType type = engine::InputField::ContentType::Standard,
                                   std::string_view hintKey = {});
  // A button with a label child "Label", localised by `localeKey` when given.
  static engine::Button* Button(engine::GameObject& parent, std::string_view name, engine::Color color,
                                std::string_view localeKey = {});
  static engine::Label* ButtonLabel(engine::Button& button);
  static engine::Toggle* Toggle(engine::GameObject& parent, std::string_view name);

  // A page of the navigator on `root`: its background, a title bar with the
  // localised title and, when `backTo` is a page, a back button "Back" to it;
  // below, a vertical scroll view whose content "Content" stacks its rows.
  struct PageParts {
    engine::ScrollRect* scroll = nullptr;
    engine::RectTransform* content = nullptr;
  };
  static PageParts Page(engine::GameObject& root, NavigationPageTypes page, std::string_view titleKey,
                        NavigationPageTypes backTo = NavigationPageTypes::None);
  // A row of the page's content: fixed height, laid out by the content.
  static engine::RectTransform* PageRow(engine::GameObject& content, std::string_view name, float height);
};

}  // namespace Tamvire::Game::Account

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "competitions/regular/HelpButtonRegularka.h"
#include "competitions/regular/RegularTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "game/competitions/RegularCupsController.h"
#include "shell/pages/PageWidgets.h"
#include "shell/popups/BasePopup.h"
#include "shell/popups/PopupStyle.h"
#include "shell/popups/PopupTemplates.h"
#include "shell/root/GameRoot.h"
#include "shell/scenes/OpenScreenRegistry.h"
#include "toolkit/locale/UITextLocalizator.h"

namespace Tamvire::Game::Views {

namespace {

using Pages::PageWidgets;

constexpr float kCellHeight = 34;
constexpr float kFont = 22;
const engine::Color kText{0.92f, 0.94f, 1.0f, 1.0f};
const engine::Color kHeader{0.95f, 0.75f, 0.20f, 1.0f};

// A table holder of `rows` rows of `columns` cells under the panel's top,
// `top` pixels down; the header row carries `header` texts.
void Table(engine::GameObject& panel, Popups::BasePopup& popup, std::string name, int rows, int columns, float top,
           float width, const std::vector<std::string>& header) {
  engine::RectTransform* holder = engine::RectTransform::Create(std::move(name), &panel);
  holder->anchorMin({0.5f, 1});
  holder->anchorMax({0.5f, 1});
  holder->pivot({0.5f, 1});
  holder->sizeDelta({width, kCellHeight * static_cast<float>(rows)});
  holder->anchoredPosition({0, -top});
  if (auto* element = panel.GetComponent<engine::LayoutElement>()) {
    element->preferredHeight(std::max(element->preferredHeight(), top + kCellHeight * static_cast<float>(rows)));
  }
  const float cellWidth = width / static_cast<float>(columns);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      engine::RectTransform* cell = engine::RectTransform::Create("Cell", &holder->gameObject());
      cell->anchorMin({0, 1});
      cell->anchorMax({0, 1});
      cell->pivot({0, 1});
      cell->sizeDelta({cellWidth, kCellHeight});
      cell->anchoredPosition({cellWidth * static_cast<float>(c), -kCellHeight * static_cast<float>(r)});
      engine::Label* label = PageWidgets::AddLabel(cell->gameObject(), "Text", "", kFont, r == 0 ? kHeader : kText);
      if (r == 0 && c < static_cast<int>(header.size())) label->text(header[static_cast<std::size_t>(c)]);
    }
  }
  popup._basePopupControls.holders.emplace_back(holder);
}

std::vector<std::string> Numbered(int count) {
  std::vector<std::string> header{"#"};
  for (int i = 1; i < count; ++i) header.push_back(std::to_string(i));
  return header;
}

// The tables' own area in the popup's column: the column lays it out as one
// block, the cells inside keep their places.
engine::GameObject* Area(engine::GameObject& root, float width) {
  engine::GameObject* panel = root.Find("Popup");
  if (panel == nullptr) return nullptr;
  // The panel grows to hold the tables under the title and text: as wide as
  // the tables with the column's padding, as high as its column.
  if (auto* rect = engine::RectTransform::Of(panel)) rect->sizeDelta({width + 2.0f * static_cast<float>(Popups::PopupStyle::PanelPadding), rect->sizeDelta().y});
  panel->AddComponent<engine::ContentSizeFitter>()->verticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
  engine::RectTransform* area = engine::RectTransform::Create("Tables", panel);
  // Under the title and the text, above the controls and the buttons.
  area->gameObject().SetSiblingIndex(2);
  area->sizeDelta({width, 0});
  auto* element = area->gameObject().AddComponent<engine::LayoutElement>();
  element->preferredWidth(width);
  element->preferredHeight(0);
  return &area->gameObject();
}

// The popup's title in the player's language, in place of the standard
// popup's internal name, kept at its height.
void Title(Popups::BasePopup& popup, std::string_view key) {
  engine::Label* title = popup._basePopupControls.title.Get();
  if (title == nullptr) return;
  auto* localizer = title->gameObject().AddComponent<ZRTools::Helpers::UITextLocalizator>();
  localizer->textField = title;
  localizer->locale_key = std::string(key);
  // The tables fill the column: the title keeps its own height.
  if (auto* element = title->gameObject().GetComponent<engine::LayoutElement>()) {
    element->minHeight(element->preferredHeight());
  }
}

void BuildRegular(engine::GameObject& root) {
  Popups::BuildStandardPopup(root);
  auto* popup = root.GetComponent<Popups::BasePopup>();
  engine::GameObject* panel = Area(root, 960);
  if (popup == nullptr || panel == nullptr) return;
  Title(*popup, "regularka.help.title");
  // The day cup's places and the week's places, 12 rooms a row.
  Table(*panel, *popup, "Table1", 11, HelpButtonRegularka::RegularCells, 0, 960, Numbered(13));
  Table(*panel, *popup, "Table2", 11, HelpButtonRegularka::RegularCells, 12 * kCellHeight, 960, Numbered(13));
}

void BuildCaptains(engine::GameObject& root) {
  Popups::BuildStandardPopup(root);
  auto* popup = root.GetComponent<Popups::BasePopup>();
  engine::GameObject* panel = Area(root, 900);
  if (popup == nullptr || panel == nullptr) return;
  Title(*popup, "regularka.help.caps.title");
  Table(*panel, *popup, "Table1", 11, HelpButtonRegularka::CaptainsCells, 0, 900, {"#"});
  Table(*panel, *popup, "Table2", 16, HelpButtonRegularka::CaptainsCells, 12 * kCellHeight, 900, {"#"});
}

}  // namespace

void RegularTemplates::RegisterHelp() {
  Popups::RegisterPopupTemplate(PopupType::HelpRegularkaPopup, BuildRegular);
  Popups::RegisterPopupTemplate(PopupType::HelpRegularkaCapsPopup, BuildCaptains);
  // On its own the popup shows the stand-in's reward lists.
  OpenScreenRegistry::RegisterWithFixture<std::vector<int>>(
      ScreenName::Popup(PopupType::HelpRegularkaPopup), "RegularCup/GetRewards",
      [](const std::vector<int>& values) -> std::string {
        Controllers::IGameRoot* root = GameRoot::Instance();
        auto* cups = root != nullptr ? root->GetController<Controllers::RegularCupsController>() : nullptr;
        if (cups == nullptr) return "no regular cups controller";
        cups->TakeRewards(values);
        HelpButtonRegularka::ShowRegularka();
        return {};
      });
}

}  // namespace Tamvire::Game::Views

/*
 * Builds and fills one row of a prize table. Register ties the template name to Build, which
 * creates six cells and stores their labels in the PrizeItemRenderer on the root; SetData then
 * writes into those labels.
 */
#include "competitions/older/PrizeItemRenderer.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "shell/pages/PageWidgets.h"

namespace Tamvire::Game::Views::Renderers {
namespace {

constexpr float kRowHeight = 60;
constexpr float kColumnWidth = 150;
constexpr float kFont = 28;
const engine::Color kRow{0.11f, 0.14f, 0.21f, 1.0f};
const engine::Color kText{0.92f, 0.94f, 1.0f, 1.0f};

// One cell of the row, `index` columns from the left edge.
engine::Label* Cell(engine::GameObject& row, std::string name, int index) {
  // The cell is anchored to the left edge over the row's full height, so its own height is 0.
  // Columns step by 160 from an inset of 20: index 0 starts at 20, index 5 at 820 and ends at 970.
  engine::RectTransform* rect = engine::RectTransform::Create(std::move(name), &row);
  rect->anchorMin({0, 0});
  rect->anchorMax({0, 1});
  rect->pivot({0, 0.5f});
  rect->sizeDelta({kColumnWidth, 0});
  rect->anchoredPosition({20 + index * (kColumnWidth + 10), 0});
  return Pages::PageWidgets::AddLabel(rect->gameObject(), "Text", "", kFont, kText);
}

void Build(engine::GameObject& root) {
  auto* rect = root.AddComponent<engine::RectTransform>();
  rect->sizeDelta({0, kRowHeight});
  // The height is repeated as a preferred height for a parent that sizes its rows by layout.
  root.AddComponent<engine::LayoutElement>()->preferredHeight(kRowHeight);
  Pages::PageWidgets::AddBackground(root, kRow);
  auto* row = root.AddComponent<PrizeItemRenderer>();
  // The index alone sets a column's place, so any header above the table has to follow this order.
  row->positionLabel = Cell(root, "Position", 0);
  row->proLabel = Cell(root, "Pro", 1);
  row->masterLabel = Cell(root, "Master", 2);
  row->starLabel = Cell(root, "Star", 3);
  row->legendLabel = Cell(root, "Legend", 4);
  row->legend2Label = Cell(root, "Legend2", 5);
}

}  // namespace

void PrizeItemRenderer::SetData(const std::string& position, int proPrize, int masterPrize, int starPrize,
                                int legendPrize, int legend2Prize) {
  // Each label is tested separately, so an unset one is skipped and the rest are still written. A
  // prize of 0 appears as "0", not as a blank.
  if (positionLabel) positionLabel->text(position);
  if (proLabel) proLabel->text(std::to_string(proPrize));
  if (masterLabel) masterLabel->text(std::to_string(masterPrize));
  if (starLabel) starLabel->text(std::to_string(starPrize));
  if (legendLabel) legendLabel->text(std::to_string(legendPrize));
  if (legend2Label) legend2Label->text(std::to_string(legend2Prize));
}

void PrizeItemRenderer::Register() { engine::Resources::RegisterTemplate(std::string(TemplateName), Build); }

}  // namespace Tamvire::Game::Views::Renderers

/*
 * Checks how the logo strip marks and sizes its logos by their distance from the centre. Each case
 * builds a small object tree by hand, fills the indicator's lists and calls Refresh directly, so
 * no client and no frames are needed. Entries belong together by index across the lists.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "home/start/SelectLogoIndicator.h"

namespace {

using Tamvire::Game::Start::SelectLogoIndicator;

TEST(SelectLogoIndicator, HighlightsAndScalesByTheDistanceToTheCentre) {
  struct Row {
    float distance;
    bool active;
    float size;  // 100 is the logo's size before the pass
  };
  // Up to 90 a logo is active, with size 350. Beyond that the size is 90 / distance * 350, about
  // 346 at 91 and exactly 250 at 126; 400 would give 78.75 but stays at 250. At distance 0 the
  // size is left as it was.
  const Row rows[] = {{0, true, 100}, {45, true, 350}, {90, true, 350}, {91, false, 90.0f / 91 * 350},
                      {126, false, 250}, {400, false, 250}};
  auto active = engine::UiMaterial::HueSaturation();
  auto inactive = engine::UiMaterial::HueSaturation();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.distance);
    engine::RectTransform* root = engine::RectTransform::Create("Strip");
    auto* indicator = root->gameObject().AddComponent<SelectLogoIndicator>();
    engine::RectTransform* center = engine::RectTransform::Create("Center", &root->gameObject());
    engine::RectTransform* holder = engine::RectTransform::Create("Holder", &root->gameObject());
    // The factors 0.6 and 0.8 make the length in the plane equal to the distance: 45 becomes 27
    // and 36. The depth of 25 must not count, or 90 would come out above the limit.
    holder->gameObject().localPosition({row.distance * 0.6f, row.distance * 0.8f, 25});
    engine::RectTransform* logo = engine::RectTransform::Create("Logo", &holder->gameObject());
    logo->sizeDelta({100, 100});
    auto* image = logo->gameObject().AddComponent<Tamvire::Game::UI::Components::LogoImage>();
    auto* dot = engine::RectTransform::Create("Dot", &root->gameObject())->gameObject().AddComponent<engine::Image>();
    indicator->Center = center;
    indicator->LogoHolders = {holder};
    indicator->LogoImages = {image};
    indicator->Logos = {logo};
    indicator->Circles = {dot};
    indicator->ActiveLogoMaterial = active;
    indicator->InactiveLogoMaterial = inactive;
    indicator->Refresh();
    EXPECT_EQ(dot->color(), row.active ? indicator->ActivePageColor : indicator->InactivePageColor);
    EXPECT_EQ(image->material(), row.active ? active : inactive);
    EXPECT_NEAR(logo->sizeDelta().x, row.size, 0.01f);
    EXPECT_NEAR(logo->sizeDelta().y, row.size, 0.01f);
    // Takes the whole tree of the row with it, children included.
    engine::DestroyImmediate(&root->gameObject());
  }
}

TEST(SelectLogoIndicator, ShortListsAreSkippedForTheMissingIndices) {
  engine::RectTransform* root = engine::RectTransform::Create("Strip");
  auto* indicator = root->gameObject().AddComponent<SelectLogoIndicator>();
  indicator->Center = engine::RectTransform::Create("Center", &root->gameObject());
  engine::RectTransform* far = engine::RectTransform::Create("Far", &root->gameObject());
  far->gameObject().localPosition({126, 0, 0});
  engine::RectTransform* near = engine::RectTransform::Create("Near", &root->gameObject());
  engine::RectTransform* logo = engine::RectTransform::Create("Logo", &far->gameObject());
  // Two holders but one logo, and no images or circles. Refresh must still size the first logo, 90
  // / 126 * 350 = 250, and pass over what the second holder lacks.
  indicator->LogoHolders = {far, near};
  indicator->Logos = {logo};
  indicator->Refresh();
  EXPECT_NEAR(logo->sizeDelta().x, 250, 0.01f);
  engine::DestroyImmediate(&root->gameObject());
}

}  // namespace

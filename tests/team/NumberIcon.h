#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace number_icon_test {

// Checks that a number label has the icon of what it counts: an object
// "Icon" on the label itself or beside it, shown, with a sprite, and lying
// left of the label's rectangle so it never covers the digits.
inline void ExpectIconBeside(const engine::Label* label, const std::string& what) {
  ASSERT_NE(label, nullptr) << what;
  engine::GameObject& object = label->gameObject();
  engine::GameObject* icon = object.Find("Icon");
  if (icon == nullptr && object.parent() != nullptr) icon = object.parent()->Find("Icon");
  ASSERT_NE(icon, nullptr) << what << ": no icon";
  EXPECT_TRUE(icon->activeInHierarchy()) << what;
  const auto* image = icon->GetComponent<engine::Image>();
  ASSERT_NE(image, nullptr) << what;
  EXPECT_NE(image->sprite(), nullptr) << what;
  const engine::Rect iconRect = engine::RectTransform::Of(icon)->WorldRect();
  const engine::Rect labelRect = label->rectTransform()->WorldRect();
  EXPECT_LE(iconRect.x + iconRect.width, labelRect.x + 0.5f) << what << ": the icon covers the number";
  EXPECT_GT(iconRect.width, 0.0f) << what;
}

}  // namespace number_icon_test

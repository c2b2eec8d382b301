#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Tamvire::Game::Views::Pages {

// The FAQ page (navigation page Faq): the thirty questions, each an entry of
// the template `_prefab`, numbered 1 to 30, all folded at first.
class FaqPage : public engine::Component {
 public:
  static constexpr int kEntryCount = 30;

  std::string _prefab;
  engine::Handle<engine::RectTransform> _content;
  engine::Handle<engine::ScrollRect> _scrollRect;

  // Shows the page in the main scene's navigator, adding it from its
  // template the first time; answers why not when it cannot.
  static std::string Open();

 protected:
  void Awake() override;
};

}  // namespace Tamvire::Game::Views::Pages

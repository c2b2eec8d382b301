#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "shell/navigation/BasePage.h"
#include "shell/navigation/IPageNavigator.h"

namespace Tamvire::Game::Navigation {

// The container of a row of main pages side by side. On every page change
// the row jumps so that the page shown fills the container; while a page
// outside the row is shown the container hides itself. Pages do not follow
// the finger and nothing slides, so drags are taken and ignored and
// IsSwiping is always false. One per main scene, reached through Instance.
class SwipePages : public engine::Component,
                   public IPageChangeHandler,
                   public engine::IBeginDragHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler {
 public:
  // The pages of the row, left to right.
  std::vector<engine::Handle<engine::RectTransform>> _pages;

  static SwipePages* Instance() { return instance_.Get(); }

  // Shown: full alpha, and the container takes touches; hidden: alpha 0 and
  // touches pass through. Views that cover the row hide it while open.
  void SetVisible(bool isVisible);
  bool IsSwiping() const { return false; }
  // The index of the page that fills the container.
  int Selected() const { return _selected; }
  float Width() const { return _width; }

  void OnPageChanged(NavigationPageTypes selected, NavigationPageTypes prev) override;
  void OnBeginDrag(engine::PointerEventData&) override {}
  void OnDrag(engine::PointerEventData&) override {}
  void OnEndDrag(engine::PointerEventData&) override {}

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // Places page i at _width * (i - _selected) across, keeping its height.
  void Arrange();

  static inline engine::Handle<SwipePages> instance_;
  std::vector<engine::Handle<BasePage>> _pageScripts;
  int _selected = 0;
  engine::Handle<engine::RectTransform> _self;
  float _width = 0;
  engine::Handle<engine::CanvasGroup> _canvasGroup;
};

}  // namespace Tamvire::Game::Navigation

#pragma once

namespace engine {

// A component that reports sizes to layout: minimum, preferred and flexible
// (share of leftover space) per axis. A negative value means "no opinion".
// Where several elements on one object have an opinion, the highest priority
// wins; among equal priorities the largest value.
class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}
  virtual float minWidth() const { return -1; }
  virtual float preferredWidth() const { return -1; }
  virtual float flexibleWidth() const { return -1; }
  virtual float minHeight() const { return -1; }
  virtual float preferredHeight() const { return -1; }
  virtual float flexibleHeight() const { return -1; }
  virtual int layoutPriority() const { return 0; }
};

// A component that sets rectangles during layout: first every horizontal
// setting from the root down, then every vertical one.
class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
};

// Controls its children's rectangles.
class ILayoutGroup : public ILayoutController {};

// Controls its own rectangle; runs before the groups on the same object.
class ILayoutSelfController : public ILayoutController {};

// An element that layout groups leave out.
class ILayoutIgnorer {
 public:
  virtual ~ILayoutIgnorer() = default;
  virtual bool ignoreLayout() const = 0;
};

// Told after each layout pass of the frame (the post-layout step).
class ILayoutCompleteHandler {
 public:
  virtual ~ILayoutCompleteHandler() = default;
  virtual void LayoutComplete() = 0;
};

}  // namespace engine

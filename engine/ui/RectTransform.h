#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/ui/Rect.h"

namespace engine {

enum class Axis { Horizontal = 0, Vertical = 1 };

// The rectangle of an interface object, placed in its parent's rectangle by
// anchors (fractions of the parent), a pivot (fraction of itself), an anchored
// position (pivot relative to the anchor reference point) and a size delta
// (size minus the anchors' span). The object's local position is kept in step:
// a change of the rectangle moves the local positions of the subtree so that
// every anchored position stays as it was. The rules are in docs/engine-ui.md.
class RectTransform : public Component {
 public:
  // A new interface object: a child of `parent` with a RectTransform.
  static RectTransform* Create(std::string name, GameObject* parent = nullptr);
  // The object's RectTransform, or null.
  static RectTransform* Of(const GameObject* object);

  Vector2 anchorMin() const { return anchorMin_; }
  void anchorMin(Vector2 value);
  Vector2 anchorMax() const { return anchorMax_; }
  void anchorMax(Vector2 value);
  Vector2 pivot() const { return pivot_; }
  void pivot(Vector2 value);
  Vector2 anchoredPosition() const;
  void anchoredPosition(Vector2 value);
  Vector2 sizeDelta() const { return sizeDelta_; }
  void sizeDelta(Vector2 value);
  // Offsets of the lower-left and upper-right corners from their anchors.
  Vector2 offsetMin() const;
  void offsetMin(Vector2 value);
  Vector2 offsetMax() const;
  void offsetMax(Vector2 value);

  // The rectangle in local space: the pivot is the origin.
  Rect rect() const;
  // Corners in world space: lower left, upper left, upper right, lower right.
  std::array<Vector3, 4> GetWorldCorners() const;
  std::array<Vector3, 4> GetLocalCorners() const;
  // Axis-aligned bounds of the world corners.
  Rect WorldRect() const;

  // Sets the size on one axis, keeping the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors to one edge of the parent, `inset` from it, with `size`.
  void SetInsetAndSizeFromParentEdge(RectEdge edge, float inset, float size);
  // Stretches over the whole parent (anchors 0..1, zero offsets).
  void Stretch();

  RectTransform* parentRect() const;

  // Brings the local positions of this rectangle and its subtree in step with
  // their anchored positions after a rectangle above them changed.
  void SyncSubtree();

 protected:
  void Awake() override;

 private:
  void EnsureInit() const;
  Vector2 AnchorReference() const;
  void Changed();

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100, 100};
  // The anchor reference point the local position was last placed against,
  // and the parent it belonged to: anchoredPosition = localPosition - reference.
  mutable Vector2 reference_;
  mutable ObjectId referenceParent_;
  mutable bool initialised_ = false;
  // The parent's RectTransform, looked up once per parent.
  mutable ObjectId cachedParent_;
  mutable Handle<RectTransform> cachedParentRect_;
};

}  // namespace engine

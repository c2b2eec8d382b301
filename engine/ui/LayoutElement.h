/*
 * Stores fixed layout values for an object and queues a rebuild when one of them really changes.
 * The setters go through Set, which compares before it writes and then calls SetDirty; enabling
 * and disabling call SetDirty directly.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

// Overrides the layout values of its object (priority 1); a negative value
// leaves that one to the other elements. With ignoreLayout the object is
// left out by its parent's layout group.
class LayoutElement final : public Component, public ILayoutElement, public ILayoutIgnorer {
 public:
  bool ignoreLayout() const override { return ignoreLayout_; }
  void ignoreLayout(bool value) { Set(ignoreLayout_, value); }
  float minWidth() const override { return minWidth_; }
  void minWidth(float value) { Set(minWidth_, value); }
  float minHeight() const override { return minHeight_; }
  void minHeight(float value) { Set(minHeight_, value); }
  float preferredWidth() const override { return preferredWidth_; }
  void preferredWidth(float value) { Set(preferredWidth_, value); }
  float preferredHeight() const override { return preferredHeight_; }
  void preferredHeight(float value) { Set(preferredHeight_, value); }
  float flexibleWidth() const override { return flexibleWidth_; }
  void flexibleWidth(float value) { Set(flexibleWidth_, value); }
  float flexibleHeight() const override { return flexibleHeight_; }
  void flexibleHeight(float value) { Set(flexibleHeight_, value); }
  int layoutPriority() const override { return priority_; }
  void layoutPriority(int value) { Set(priority_, value); }

 protected:
  void OnEnable() override { SetDirty(); }
  // Size queries skip disabled components, so the sizes may change here although no field did.
  void OnDisable() override { SetDirty(); }

 private:
  template <typename T>
  void Set(T& field, T value) {
    // Writing the same value again, even each frame, queues nothing.
    if (field == value) return;
    field = value;
    SetDirty();
  }
  void SetDirty();

  bool ignoreLayout_ = false;
  // All sizes start negative, so a fresh element overrides nothing until a setter is called.
  float minWidth_ = -1;
  float minHeight_ = -1;
  float preferredWidth_ = -1;
  float preferredHeight_ = -1;
  float flexibleWidth_ = -1;
  float flexibleHeight_ = -1;
  // One above the ILayoutElement default of 0, so values set here win over elements that keep that
  // default.
  int priority_ = 1;
};

}  // namespace engine

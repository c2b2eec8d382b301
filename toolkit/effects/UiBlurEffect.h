#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"

// An image that blurs what lies behind it while the player's blur setting is
// on. Blur on: the image draws with the game's blur material (kept when it
// already has a material of the same shader) and counts as visible; off: it
// loses its material and counts as hidden. With _disableImage the image is
// enabled exactly while visible. The settings page raises "OnBlurChanged"
// after the player changed the switch; at start the setting is applied only
// where the game offers interface blur and the setting is on.
class UiBlurEffect : public engine::Component {
 public:
  static constexpr const char* kBlurChangedEvent = "OnBlurChanged";

  bool _disableImage = true;
  engine::Handle<engine::Image> _img;

  void OnBlurChanged();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
};

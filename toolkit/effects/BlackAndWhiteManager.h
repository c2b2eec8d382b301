#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiMaterial.h"

// Switches an image between a grey rendering and its ordinary one. The image
// draws with BlackNWhiteMaterial while BlackAndWhite is set (the engine's grey
// material unless the layout gives one) and with DefaultMaterial otherwise
// (none: the ordinary drawing). The choice is checked every frame, so a
// material set from elsewhere is put back.
class BlackAndWhiteManager : public engine::Component {
 public:
  std::shared_ptr<engine::UiMaterial> BlackNWhiteMaterial;
  std::shared_ptr<engine::UiMaterial> DefaultMaterial;
  engine::Handle<engine::Image> Img;
  bool BlackAndWhite = false;

  void SetBlackAndWhite(bool status);

 protected:
  void Start() override;
  void Update() override;

 private:
  void Apply();
};

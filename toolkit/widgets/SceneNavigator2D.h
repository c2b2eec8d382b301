#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Camera.h"

// Pans and zooms an orthographic 2D view: the held primary button drags the
// object along the pointer axes, the wheel changes the camera's size between
// MinSize and MaxSize halved, and after every update the view (the camera's
// half height, and that times the screen's aspect across) is kept inside the
// bounds of Container and its children.
class SceneNavigator2D : public engine::Component {
 public:
  engine::Handle<engine::Camera> Camera;
  engine::Handle<engine::GameObject> Container;
  float PanSpeed = 5;
  bool PanHorizontal = true;
  bool PanVertical = false;
  float ZoomSpeed = 6;
  float MinSize = 1;
  float MaxSize = 10;

 protected:
  void Start() override;
  void Update() override;
  void LateUpdate() override;
};

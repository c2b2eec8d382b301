#pragma once

#include <string_view>

#include "engine/core/ObjectId.h"

namespace engine {

// Developer aids of the authoring tools that this client does not carry:
// immediate-mode labels draw nothing and camera picking hits nothing.
class DeveloperAids {
 public:
  static void Label(float x, float y, float width, float height, std::string_view text);
  // The object under a screen point; always none here.
  static ObjectId PickObject(float screenX, float screenY);
};

}  // namespace engine

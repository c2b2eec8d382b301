#pragma once

#include <string>

#include "engine/core/Component.h"
#include "toolkit/extensions/ExtensionMethods.h"

namespace ZRTools::Helpers {

// An authoring aid that measures the box of a drawn child. The client has
// no authoring mode, so an enabled ShowBounds removes itself; Measure()
// stays callable. The engine's graphics stand for renderers and have the
// unit box of ExtensionMethods::GetBounds; there are no colliders.
class ShowBounds : public engine::Component {
 public:
  std::string childName;
  std::string rendererName;

  const ::Bounds& Bounds() const { return _bounds; }
  const std::string& RendererName() const { return rendererName; }

  // Without childName: the first graphic in the subtree; with it: the named
  // child's own graphic. Nothing found (or no such child, which also clears
  // childName): an empty box at the origin and no name.
  void Measure();

 protected:
  void OnEnable() override;

 private:
  ::Bounds _bounds;
};

}  // namespace ZRTools::Helpers

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Vector.h"
#include "toolkit/events/EventsManager.h"
#include "toolkit/extensions/FaceCode.h"
#include "toolkit/utils/Color32.h"

namespace engine {
class RectTransform;
}

// Text that comes from outside the client (another player's name, a chat
// line). The rich-text wrappers escape it, so it can never open a tag of its own.
struct ExternalText {
  std::string_view Text;
};

// An axis-aligned box.
struct Bounds {
  engine::Vector3 center;
  engine::Vector3 size;
};

// Operations the whole client calls on interface objects, texts and numbers.
// The parent of the child operations is the holder's transform, which in this
// engine is the object itself.
class ExtensionMethods {
 public:
  using Transform = engine::GameObject;

  // Children. The object operations return what they created or found; callers
  // keep a handle, never the pointer.
  static Transform* AddChild(Transform& holder, std::string newName);
  // Keeps the child's world placement during the move, then zero local
  // position and rotation; the scale is left alone.
  static Transform* AddChild(Transform& holder, Transform& child);
  // A copy of the template at zero local position and rotation and unit scale;
  // null for an unknown template.
  static Transform* AddChild(Transform& holder, const engine::Template& childPrefab);
  static engine::RectTransform* AddChild(engine::RectTransform& rectHolder,
                                         const engine::Template& childPrefab, bool worldPos);
  // A direct child's name or a path of names separated by '/'. The found
  // object is destroyed at the end of the frame.
  static Transform* RemoveChild(Transform& holder, std::string_view childName);
  static void RemoveChild(Transform& holder, Transform* child);
  static void HideChildren(Transform& holder);
  static void ClearChilds(Transform& holder);
  static void RemoveChildren(Transform& holder);
  // Keeps the direct children named by one of the parts of `exeptChildNames`
  // split at every ',' (parts are not trimmed) and destroys the others at once.
  static void RemoveChildren(Transform& holder, std::string_view exeptChildNames);
  // The engine has no colliders or renderers with volumes, so every object
  // answers the unit box at (0.5, 0.5, 0.5).
  static Bounds GetBounds(const Transform& holder);
  static Bounds GetBounds(const Transform& holder, std::string_view childName);

  // Texts.
  static std::string AddPrefix(std::string_view s, std::string_view sign);
  static std::string AddPrefix(std::string_view s, char sign);
  static std::string AddPostfix(std::string_view s, std::string_view sign);
  static std::string AddPostfix(std::string_view s, char sign);
  static std::string GetUITextSizeFormated(std::string_view s, int size);
  static std::string GetUITextSizeFormated(ExternalText s, int size);
  static std::string GetUITextBoldFormated(std::string_view s);
  static std::string GetUITextBoldFormated(ExternalText s);
  static std::string GetUITextColorFormated(std::string_view s, ZRTools::Utils::Color32 color);
  static std::string GetUITextColorFormated(ExternalText s, ZRTools::Utils::Color32 color);
  static std::string GetUIRichTextColorFormated(std::string_view s, ZRTools::Utils::Color32 color);
  static std::string GetUIRichTextColorFormated(ExternalText s, ZRTools::Utils::Color32 color);

  // Event-bus shortcuts.
  template <typename T>
  static std::shared_ptr<ZRTools::EventsSystem::EventDispatcher<T>> Dispatcher(const engine::Object& go) {
    return ZRTools::EventsSystem::EventsManager::Instance().GetDispatcher<T>(go);
  }
  static void ClearDispatcher(const engine::Object& go);

  // Power numbers: below 1,000,000 the plain digits in the current culture,
  // from there on thousands grouped with "'" and the letter "к".
  static std::string FormatPower(std::int64_t power);
  static std::string FormatPower(int power) { return FormatPower(static_cast<std::int64_t>(power)); }
  static std::string FormatPower(std::optional<int> power);
  // Rounded to the even neighbour on ties; NaN and infinities give "0" and
  // values beyond the 64-bit range are clamped to it.
  static std::string FormatPower(double power);

  // Writes the seven face parts in the order oval, lips, hair, beard, eyes,
  // nose, colour: through setters on an interface, into the members of a record.
  template <typename TPlayer>
  static void UnpackFace(TPlayer& player, std::int32_t pack);
  static FaceTuple UnpackFace(std::int32_t pack);
  static FaceTuple UnpackThisFace(std::int32_t pack) { return UnpackFace(pack); }
};

template <typename TPlayer>
void ExtensionMethods::UnpackFace(TPlayer& player, std::int32_t pack) {
  if constexpr (requires { player.FaceOval(0); }) {
    player.FaceOval(FaceCode::Oval(pack));
    player.FaceLips(FaceCode::Lips(pack));
    player.FaceHair(FaceCode::Hair(pack));
    player.FaceBeard(FaceCode::Beard(pack));
    player.FaceEyes(FaceCode::Eyes(pack));
    player.FaceNose(FaceCode::Nose(pack));
    player.FaceColor(FaceCode::Color(pack));
  } else {
    player.FaceOval = FaceCode::Oval(pack);
    player.FaceLips = FaceCode::Lips(pack);
    player.FaceHair = FaceCode::Hair(pack);
    player.FaceBeard = FaceCode::Beard(pack);
    player.FaceEyes = FaceCode::Eyes(pack);
    player.FaceNose = FaceCode::Nose(pack);
    player.FaceColor = FaceCode::Color(pack);
  }
}

/*
 * Builds, moves and destroys objects in the object tree, wraps text in rich-text tags, and turns
 * power numbers and packed face codes into values for display. The overloads lean on one another:
 * adding by name creates an object and hands it to the re-parenting form, the ExternalText
 * wrappers escape their text and then call the plain ones, and the other FormatPower forms pass a
 * usable number on to the 64-bit one. RemoveChild leaves its object alive until the end of the
 * frame, while RemoveChildren destroys at once. No state passes between calls except one number
 * format, built on first use.
 */
#include "toolkit/extensions/ExtensionMethods.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/text/CultureInfo.h"
#include "engine/text/NumberFormatter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"

using engine::GameObject;

namespace {

void ResetLocalPlacement(GameObject& child) {
  child.localPosition(engine::Vector3{});
  child.localEulerAngles(engine::Vector3{});
}

// Null is tested first because the later tests dereference the pointer. The holder itself is ruled
// out, so a removal cannot destroy the object it was asked to remove from.
bool Lies(const GameObject* child, const GameObject& holder) {
  return child != nullptr && !child->IsDestroyed() && child != &holder && child->IsChildOf(holder);
}

// Built on the first call and kept: "en-US" with "'" between digit groups and
// no decimals.
const engine::NumberFormatInfo& PowerNumberFormat() {
  static const engine::NumberFormatInfo format = [] {
    // A copy, so the edits below leave the culture's own format as it was.
    engine::NumberFormatInfo info = engine::CultureInfo::EnUs().NumberFormat();
    info.NumberGroupSeparator = std::string(1, '\'');
    info.PercentGroupSeparator = std::string(1, '\'');
    info.NumberDecimalDigits = 0;
    info.PercentDecimalDigits = 0;
    return info;
  }();
  return format;
}

// Two uppercase hex digits per channel, alpha left out: (255, 128, 0) gives "#FF8000".
std::string ColorHex(ZRTools::Utils::Color32 color) {
  return fmt::format("#{:02X}{:02X}{:02X}", color.r, color.g, color.b);
}

}  // namespace

GameObject* ExtensionMethods::AddChild(Transform& holder, std::string newName) {
  GameObject* child = GameObject::Create(std::move(newName));
  return AddChild(holder, *child);
}

GameObject* ExtensionMethods::AddChild(Transform& holder, Transform& child) {
  child.SetParent(&holder, true);
  // Has to follow SetParent: keeping the world placement recomputes the local values, so zeros
  // written before the move would be lost.
  ResetLocalPlacement(child);
  return &child;
}

GameObject* ExtensionMethods::AddChild(Transform& holder, const engine::Template& childPrefab) {
  engine::Handle<GameObject> copy = engine::Instantiate(childPrefab, &holder, true);
  if (!copy) return nullptr;
  // Position, rotation and scale are all overwritten on the copy, so the values the template
  // carried in them do not survive.
  ResetLocalPlacement(*copy);
  copy->localScale(engine::Vector3::one());
  return copy.Get();
}

// Unlike the overload above, this one resets only the scale; position and rotation stay as
// Instantiate left them under worldPos.
engine::RectTransform* ExtensionMethods::AddChild(engine::RectTransform& rectHolder,
                                                  const engine::Template& childPrefab, bool worldPos) {
  engine::Handle<GameObject> copy = engine::Instantiate(childPrefab, &rectHolder.gameObject(), worldPos);
  if (!copy) return nullptr;
  copy->localScale(engine::Vector3::one());
  return copy->GetComponent<engine::RectTransform>();
}

// The pointer comes back whether or not Lies allowed the destruction, so a non-null result does
// not prove that the object is going away.
GameObject* ExtensionMethods::RemoveChild(Transform& holder, std::string_view childName) {
  GameObject* found = holder.Find(childName);
  if (Lies(found, holder)) engine::Destroy(found);
  return found;
}

// A child that is null, already destroyed or not below the holder is ignored without a message.
void ExtensionMethods::RemoveChild(Transform& holder, Transform* child) {
  if (Lies(child, holder)) engine::Destroy(child);
}

void ExtensionMethods::HideChildren(Transform& holder) {
  for (GameObject* child : holder.Children()) child->SetActive(false);
}

void ExtensionMethods::ClearChilds(Transform& holder) { RemoveChildren(holder); }

// A destroyed child stays listed until the end of the frame, so the children
// are walked from a snapshot instead of taking the first child until none is left.
void ExtensionMethods::RemoveChildren(Transform& holder) {
  for (GameObject* child : holder.Children()) {
    if (!child->IsDestroyed()) engine::DestroyImmediate(child);
  }
}

void ExtensionMethods::RemoveChildren(Transform& holder, std::string_view exeptChildNames) {
  std::vector<std::string_view> keep;
  for (std::size_t start = 0;;) {
    std::size_t comma = exeptChildNames.find(',', start);
    // With no comma left, the count is npos - start, which substr cuts to the rest of the text.
    // "a,b" gives "a" and then "b"; an empty list gives one empty part, which keeps only children
    // with an empty name.
    keep.push_back(exeptChildNames.substr(start, comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  for (GameObject* child : holder.Children()) {
    if (child->IsDestroyed()) continue;
    // The match is exact, and every child that bears a listed name is kept, not just the first.
    bool kept = std::find(keep.begin(), keep.end(), child->name()) != keep.end();
    if (!kept) engine::DestroyImmediate(child);
  }
}

Bounds ExtensionMethods::GetBounds(const Transform&) { return Bounds{{0.5f, 0.5f, 0.5f}, {1, 1, 1}}; }

Bounds ExtensionMethods::GetBounds(const Transform& holder, std::string_view childName) {
  const GameObject* found = holder.Find(childName);
  // The holder stands in when nothing is found, so a null pointer is never dereferenced.
  return GetBounds(found != nullptr ? *found : holder);
}

std::string ExtensionMethods::AddPrefix(std::string_view s, std::string_view sign) {
  return fmt::format("{}{}", sign, s);
}
std::string ExtensionMethods::AddPrefix(std::string_view s, char sign) {
  return fmt::format("{}{}", sign, s);
}
std::string ExtensionMethods::AddPostfix(std::string_view s, std::string_view sign) {
  return fmt::format("{}{}", s, sign);
}
std::string ExtensionMethods::AddPostfix(std::string_view s, char sign) {
  return fmt::format("{}{}", s, sign);
}

// The text goes in as it is, so tags already inside it stay live and the wrappers can be nested.
std::string ExtensionMethods::GetUITextSizeFormated(std::string_view s, int size) {
  return fmt::format("<size='{}'>{}</size>", size, s);
}
std::string ExtensionMethods::GetUITextSizeFormated(ExternalText s, int size) {
  // Escaping comes before wrapping; the other way round, the size tag itself would be escaped.
  return GetUITextSizeFormated(engine::EscapeRichText(s.Text), size);
}
std::string ExtensionMethods::GetUITextBoldFormated(std::string_view s) {
  return fmt::format("<b>{}</b>", s);
}
std::string ExtensionMethods::GetUITextBoldFormated(ExternalText s) {
  return GetUITextBoldFormated(engine::EscapeRichText(s.Text));
}
std::string ExtensionMethods::GetUITextColorFormated(std::string_view s, ZRTools::Utils::Color32 color) {
  return fmt::format("<color='{}'>{}</color>", ColorHex(color), s);
}
std::string ExtensionMethods::GetUITextColorFormated(ExternalText s, ZRTools::Utils::Color32 color) {
  return GetUITextColorFormated(engine::EscapeRichText(s.Text), color);
}
// Differs from GetUITextColorFormated only in leaving the colour unquoted: <color=#FF8000> instead
// of <color='#FF8000'>.
std::string ExtensionMethods::GetUIRichTextColorFormated(std::string_view s, ZRTools::Utils::Color32 color) {
  return fmt::format("<color={}>{}</color>", ColorHex(color), s);
}
std::string ExtensionMethods::GetUIRichTextColorFormated(ExternalText s, ZRTools::Utils::Color32 color) {
  return GetUIRichTextColorFormated(engine::EscapeRichText(s.Text), color);
}

void ExtensionMethods::ClearDispatcher(const engine::Object& go) {
  ZRTools::EventsSystem::EventsManager::Instance().RemoveDispatcher(go);
}

// Every negative number is below the limit and so keeps its plain digits, however large it is.
std::string ExtensionMethods::FormatPower(std::int64_t power) {
  std::string out;
  if (power < 1000000) {
    engine::NumberFormatter::Append(out, power, "F0", engine::CultureInfo::Current()->NumberFormat());
  } else {
    // The division drops the remainder and does not round: 1,234,999 becomes 1234 and reads
    // "1'234к".
    engine::NumberFormatter::Append(out, power / 1000, "#,#'\u043a'", PowerNumberFormat());
  }
  return out;
}

std::string ExtensionMethods::FormatPower(std::optional<int> power) {
  return power ? FormatPower(*power) : std::string("0");
}

std::string ExtensionMethods::FormatPower(double power) {
  // Must come before the range checks: NaN compares false with both limits and would reach the
  // cast, which is undefined for it.
  if (!std::isfinite(power)) return "0";
  // The default floating-point rounding mode sends ties to the even neighbour.
  double rounded = std::nearbyint(power);
  // The largest 64-bit integer has no exact double, but 2^63 does. Hence >= at the top, where 2^63
  // no longer fits, and a strict < at the bottom, where -2^63 still does. For a tie at the display
  // limit, 999999.5 rounds to 1000000 and reads "1'000к".
  constexpr double kLimit = 9223372036854775808.0;  // 2^63
  if (rounded >= kLimit) return FormatPower(std::numeric_limits<std::int64_t>::max());
  if (rounded < -kLimit) return FormatPower(std::numeric_limits<std::int64_t>::min());
  return FormatPower(static_cast<std::int64_t>(rounded));
}

// Takes the two-bit oval, so a stored oval of 5 (binary 0101) comes out as 1 here and as 5 from
// the template overload.
FaceTuple ExtensionMethods::UnpackFace(std::int32_t pack) {
  return {FaceCode::ShortOval(pack), FaceCode::Lips(pack), FaceCode::Hair(pack), FaceCode::Beard(pack),
          FaceCode::Eyes(pack),      FaceCode::Nose(pack), FaceCode::Color(pack)};
}

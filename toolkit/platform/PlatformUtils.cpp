#include "toolkit/platform/PlatformUtils.h"

#include <fmt/format.h>

#include "engine/core/Component.h"
#include "engine/core/ObjectId.h"
#include "engine/log/Log.h"
#include "engine/platform/DeveloperAids.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/UrlOpener.h"
#include "engine/platform/WebAddress.h"
#include "engine/platform/WebRequest.h"
#include "engine/text/UrlEscape.h"
#include "engine/ui/Input.h"

namespace ZRTools::Utils {
namespace {

Ray& StoredRay() {
  static Ray ray;
  return ray;
}

std::optional<std::string>& CheckAddress() {
  static std::optional<std::string> address;
  return address;
}

// The object the engine picks under the mouse through `cam`, with the ray
// kept for LastRay(). The camera is orthographic and looks down -z, so the
// ray starts on the screen point in the camera's plane.
engine::GameObject* Pick(engine::Camera* cam, RaycastHit* hit) {
  const engine::Vector2 mouse = engine::Input::mousePosition();
  if (cam != nullptr) {
    StoredRay() =
        Ray{cam->ScreenToWorldPoint(engine::Vector3(mouse.x, mouse.y, 0)), engine::Vector3(0, 0, -1)};
  }
  if (cam == nullptr) return nullptr;
  const engine::ObjectId id = engine::DeveloperAids::PickObject(mouse.x, mouse.y);
  auto* object = static_cast<engine::Object*>(engine::ObjectRegistry::Resolve(id));
  auto* found = dynamic_cast<engine::GameObject*>(object);
  if (auto* component = dynamic_cast<engine::Component*>(object)) found = &component->gameObject();
  if (found != nullptr && hit != nullptr) {
    hit->object = found;
    hit->point = found->position();
    hit->distance = engine::Vector3::Distance(StoredRay().origin, hit->point);
  }
  return found;
}

}  // namespace

engine::GameObject* PlatformUtils::GetClickTarget() { return GetClickTarget(engine::Camera::main()); }

engine::GameObject* PlatformUtils::GetClickTarget(engine::Camera* cam) { return Pick(cam, nullptr); }

bool PlatformUtils::GetMouseHit(RaycastHit& hit) {
  hit = RaycastHit{};
  return Pick(engine::Camera::main(), &hit) != nullptr;
}

const Ray& PlatformUtils::LastRay() { return StoredRay(); }

engine::Camera* PlatformUtils::GetCamera(std::string_view cameraName) {
  if (cameraName.empty()) return engine::Camera::main();
  for (engine::Camera* camera : engine::GameObject::FindObjectsOfType<engine::Camera>()) {
    if (camera->gameObject().name() == cameraName) return camera;
  }
  return nullptr;
}

engine::TaskHandle PlatformUtils::GetHtmlFromUri(std::string resource, HtmlCallback onDone) {
  engine::WebRequestOptions options;
  options.maxBodyBytes = kMaxHtmlBytes;
  return engine::WebRequest::Get(
      std::move(resource),
      [onDone = std::move(onDone)](const engine::WebResponse& response) {
        if (!onDone) return;
        HtmlResult result;
        const bool answered = response.status != 0;
        const bool inRange = response.status >= 200 && response.status <= 298;
        if (answered && inRange && response.Succeeded()) {
          result.text = response.BodyText();
        } else if (!answered || inRange) {
          // No answer, or an answer that broke off (too long, cut by a time-out).
          result.error = response.error.empty() ? std::string("No answer") : response.error;
        }
        onDone(result);
      },
      options);
}

bool PlatformUtils::HasInternetConnection() {
  return engine::Reachability::Current() != engine::NetworkReachability::NotReachable;
}

bool PlatformUtils::InternetCheckAddress(std::optional<std::string> httpsUrl) {
  if (httpsUrl) {
    std::optional<engine::WebAddress> address = engine::WebAddress::Parse(*httpsUrl);
    if (!address || !address->Secure()) {
      engine::Log::Warning("Internet check address refused: only https addresses are probed");
      return false;
    }
  }
  CheckAddress() = httpsUrl;
  engine::Reachability::ProbeAddress(std::move(httpsUrl));
  return true;
}

const std::optional<std::string>& PlatformUtils::InternetCheckAddress() { return CheckAddress(); }

std::string PlatformUtils::MailAddress(std::string_view email, std::string_view subject,
                                       std::string_view body) {
  return fmt::format("mailto:{}?subject={}&body={}", email,
                     engine::UrlEscape::EscapeSpacesAsPercent20(subject),
                     engine::UrlEscape::EscapeSpacesAsPercent20(body));
}

bool PlatformUtils::SendEmail(std::string_view email, std::string_view subject, std::string_view body) {
  return engine::UrlOpener::OpenUrl(MailAddress(email, subject, body));
}

}  // namespace ZRTools::Utils

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/threading/WorkerPool.h"
#include "engine/ui/Camera.h"

namespace ZRTools::Utils {

// A picking ray: from the camera through a screen point.
struct Ray {
  engine::Vector3 origin;
  engine::Vector3 direction;
};

// What a picking ray hit.
struct RaycastHit {
  engine::Handle<engine::GameObject> object;
  engine::Vector3 point;
  float distance = 0;
};

// The outcome of a page fetch: the text, or an error when no answer came.
struct HtmlResult {
  std::string text;
  std::string error;
  bool ok() const { return error.empty(); }
};

// Small services around the platform: picking through a camera, fetching a
// web page, the reachability probe and opening a prepared mail.
class PlatformUtils {
 public:
  using HtmlCallback = std::function<void(const HtmlResult&)>;
  // A page is read up to this many bytes; a longer answer is an error.
  static constexpr std::size_t kMaxHtmlBytes = 1u << 20;

  // The object under the mouse seen through the main camera (or `cam`), or
  // null. The engine has no colliders, so nothing is ever hit; the ray is
  // still kept in LastRay().
  static engine::GameObject* GetClickTarget();
  static engine::GameObject* GetClickTarget(engine::Camera* cam);
  static bool GetMouseHit(RaycastHit& hit);
  static const Ray& LastRay();
  // With a name: the camera on the object of that name; without: the main camera.
  static engine::Camera* GetCamera(std::string_view cameraName = {});

  // GETs `resource` (https, or http to a loopback host) on a worker and calls
  // back on the main thread: a status from 200 to 298 gives the body, any
  // other status an empty text, and no answer (refused address, network
  // failure, an answer over kMaxHtmlBytes) an error. The callback must check
  // the liveness of whatever it touches.
  static engine::TaskHandle GetHtmlFromUri(std::string resource, HtmlCallback onDone);

  // Whether the device is online: the engine's reachability reading, which
  // also requires the last probe of InternetCheckAddress() to have answered.
  // Never blocks.
  static bool HasInternetConnection();
  // The https page probed for HasInternetConnection (none: only the network
  // interfaces count). Another scheme is refused with a warning.
  static bool InternetCheckAddress(std::optional<std::string> httpsUrl);
  static const std::optional<std::string>& InternetCheckAddress();

  // Opens "mailto:{email}?subject={subject}&body={body}" in the mail
  // application, subject and body form-escaped with blanks as "%20".
  // Answers whether the address was handed to the opener.
  static bool SendEmail(std::string_view email, std::string_view subject, std::string_view body);
  static std::string MailAddress(std::string_view email, std::string_view subject, std::string_view body);
};

}  // namespace ZRTools::Utils

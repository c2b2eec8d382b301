#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Tamvire::Game::Popups {

// The overlay of the sign-in scene. When sign-in reports maintenance, a
// blocked account or an obsolete client version, it loads the built-in locale
// table (the server's texts are not there yet) and opens the window of that
// state; nothing closes these windows again.
class SpinnerLoader : public engine::Component {
 public:
  // The state window opened last, if any: a sign-in that cannot go on.
  enum class BlockingState { None, Maintenance, Banned, Obsolete };
  static BlockingState Shown() { return shown_; }
  // Its name for a log line: "maintenance", "account blocked", "obsolete version".
  static const char* Describe(BlockingState state);

  engine::Handle<engine::Label> label;
  engine::Handle<engine::Image> spinner;
  engine::Handle<engine::GameObject> popupTechWorks;
  engine::Handle<engine::GameObject> popUpYouBanned;
  engine::Handle<engine::GameObject> popUpObsoleteVersion;
  // The version line of the obsolete-version window.
  engine::Handle<engine::Label> _version;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnTechWorksActivated();
  void OnYouBanned();
  void OnObsoleteVersion();
  static void Open(const engine::Handle<engine::GameObject>& window, BlockingState state);

  static inline BlockingState shown_ = BlockingState::None;
};

}  // namespace Tamvire::Game::Popups

#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "net/rest/HttpRequestResult.h"
#include "shell/popups/IPopup.h"
#include "shell/popups/PopupType.h"

namespace Tamvire::Game::Popups {

// The one place through which every screen opens a dialog. It keeps the open
// popups in one ordered stack whose first entry is the front, decides which
// of them are shown, plays their opening sounds, closes and destroys them.
// Popups are created as children of the manager's own object, so they are
// drawn over the pages. Main thread only.
class PopupsManager : public engine::Component {
 public:
  static constexpr std::string_view PopupAddedEvent = "PopupAddedEvent";
  static constexpr std::string_view PopupRemovedEvent = "PopupRemovedEvent";
  static constexpr std::string_view LastPopupRemoved = "LastPopupRemoved";

  // The busy indicator under the manager's object; may be absent.
  engine::Handle<engine::GameObject> preloaderPopup;

  static PopupsManager* Instance() { return instance_.Get(); }

  // Creates a popup of the type and puts it on the stack. Returns it whether
  // it is shown now or waits, or none when the type has no template.
  IPopup* AddPopup(PopupType type, bool closeOnApply = true, bool playSound = true, bool showOnTop = false);
  // Removes that popup; with one not in the stack (or none) it only shows
  // the front again.
  void RemovePopup(IPopup* popup, bool instant = false);
  // Removes the first popup of that type in the stack, if any.
  void RemovePopup(PopupType type, bool instant = false);
  // The popup in front (the one shown; a popup shown on top goes there), or none.
  IPopup* GetCurrentPopup() const;
  bool HasActivePopups() const { return _hasActivePopups; }
  // The popups of the stack, front first.
  std::vector<IPopup*> Stack() const;

  // Whether the preloader is showing; popups added meanwhile on the shop page wait.
  bool PreloaderShowing() const;

  // The preloader covers the screen while blocking requests are under way:
  // it appears at the end of the frame of the first pending request and goes
  // when the last is settled, a request fails, or after the safety time-out.
  // The fixed preloader stays up, whatever the requests do, until removed.
  static constexpr float removePreloaderDelay = 35;
  bool IsFixedPreloader() const { return _isFixedPreloader; }
  void ShowFixedPreloader();
  void RemoveFixedPreloader();
  // Kept until the preloader is next hidden; the moment it appears does not depend on it.
  void SetPreloadDelaySeconds(float seconds) { preloadDelaySeconds = seconds; }
  float PreloadDelaySeconds() const { return preloadDelaySeconds; }
  // The keys of the blocking requests still pending, in the order sent.
  const std::vector<int>& PendingRequests() const { return _requestHashCodes; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // The close callback of a popup: closes the popup whose button was pressed.
  void OnClosePopupHandler(const engine::Handle<IPopup>& pressed);
  void ClosePopup(std::size_t index);
  void ShowFront();
  std::optional<std::size_t> IndexOf(const IPopup* popup) const;
  bool HasCaptcha() const;
  bool HasTemplate(PopupType type);
  void PlayOpeningSound(PopupType type);
  static void DestroyPopup(IPopup& popup);
  // Takes a popup that left the stack off the screen: through its show and
  // hide component when it has one (a popup removed by a caller is always
  // destroyed after the hide), else disposed and destroyed at once.
  static void HidePopup(IPopup& popup, bool removedByCaller, bool instant);

  void OnInternetConnectionLost();
  void OnInternetConnectionExist();
  void OnServerRequestSended(int key);
  void OnServerResponceRecieved(int key);
  void OnServerResponceError(const ::Network::ErrorMessageMap& errors);
  engine::Coroutine ShowPreloaderAtEndOfFrame();
  engine::Coroutine RemovePreloaderAfterDelay();
  void HidePreloader();

  static inline engine::Handle<PopupsManager> instance_;
  bool _hasActivePopups = false;
  // Whether each type's template was found, remembered after the first look-up.
  std::map<PopupType, bool> _prefabsList;
  std::vector<engine::Handle<IPopup>> _popupsList;

  std::vector<int> _requestHashCodes;
  float preloadDelaySeconds = 1;
  float _originDelaySeconds = 1;
  bool _isFixedPreloader = false;
  engine::CoroutineHandle preloaderAppearance_;
  engine::CoroutineHandle preloaderTimeout_;
};

// The opening sound of a popup type.
std::string_view OpeningSound(PopupType type);

}  // namespace Tamvire::Game::Popups

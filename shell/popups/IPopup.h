#pragma once

#include <any>
#include <functional>
#include <memory>
#include <stdexcept>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Sprite.h"
#include "engine/core/Vector.h"
#include "engine/ui/TextAnchor.h"
#include "shell/popups/PopupType.h"

namespace engine {
class GameObject;
}
namespace Tamvire::Game::Controllers {
class IGameController;
}

namespace Tamvire::Game::Popups {

class IPopup;
using PopupCallback = std::function<void()>;
using PopupTickCallback = std::function<void(IPopup&)>;
using Sprite = std::shared_ptr<const engine::Sprite>;

// The fluent interface through which a caller fills a popup that the popup
// manager has just opened. Every setter returns the popup it was called on,
// so one chain fills it. A class throws PopupNotImplemented for the
// operations it does not support.
class IPopup {
 public:
  virtual ~IPopup() = default;

  virtual PopupType Type() const = 0;
  virtual void Type(PopupType value) = 0;
  virtual const std::any& GetData() const = 0;
  virtual IPopup& InjectController(Controllers::IGameController* controller) = 0;
  virtual engine::GameObject& PopupObject() const = 0;
  virtual IPopup& SetMinutesTickUpdate(PopupTickCallback callback) = 0;
  virtual IPopup& SetSecondsTickUpdate(PopupTickCallback callback) = 0;
  virtual IPopup& HideButtons(bool yesButton, bool noButton) = 0;
  virtual IPopup& SetCallbacks(PopupCallback applyCallback, PopupCallback cancelCallback = {}) = 0;
  virtual IPopup& SetTitle(std::string_view title, bool localizable = true) = 0;
  virtual IPopup& SetTextIconControls(std::span<const std::string> values) = 0;
  virtual IPopup& SetTextIconControls(std::span<const int> values) = 0;
  virtual IPopup& SetTextIconControls(std::span<const Sprite> icons) = 0;
  virtual IPopup& SetTextIconControls(int idx, Sprite icon) = 0;
  virtual IPopup& SetData(std::any data) = 0;
  virtual IPopup& SetText(std::string_view text, bool localized = true) = 0;
  virtual IPopup& SetLoseText(std::string_view text, bool localized = true) = 0;
  virtual IPopup& SetWinText(std::string_view text, bool localized = true) = 0;
  virtual IPopup& SetButtonLabels(std::string_view yesLocaleKey = {}, std::string_view noButtonLocaleKey = {},
                                  bool upperCase = true) = 0;
  virtual IPopup& LockButtons(bool lockYesButton = false, bool lockNoButton = false) = 0;
  virtual IPopup& SetHolderVisibility(std::string_view holderName, bool value) = 0;
  virtual IPopup& SetVisibilityTextIconControl(std::string_view controlName, bool visible) = 0;
  virtual IPopup& SetPositionPopup(engine::Vector3 position) = 0;
  virtual IPopup& SetCashPriceText(std::string_view text) = 0;
  virtual void OnHidePopup() = 0;
  virtual IPopup& SwapButtons() = 0;
  virtual IPopup& SetTitleAlign(engine::TextAnchor align) = 0;
  // Drops the data and every listener the popup holds.
  virtual void Dispose() = 0;

  // The popup as a T, or none when it is not one.
  template <class T>
  T* As() {
    CheckAs();
    return dynamic_cast<T*>(this);
  }

 protected:
  // Lets a class refuse As<T> altogether.
  virtual void CheckAs() {}
};

// Thrown by the operations a popup class does not support; the message is
// the operation's name or empty.
class PopupNotImplemented : public std::logic_error {
 public:
  explicit PopupNotImplemented(const std::string& operation) : std::logic_error(operation) {}
};

}  // namespace Tamvire::Game::Popups

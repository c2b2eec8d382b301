#pragma once

#include <any>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "shell/popups/BasePopupControls.h"
#include "shell/popups/IPopup.h"

namespace Tamvire::Game::Popups {

// The base of the client's dialogs: drives the optional controls of its
// template (BasePopupControls) and skips every absent one. Subclasses
// override the hooks to show their own content. A popup disposes itself
// again when its object is destroyed.
class BasePopup : public engine::Component, public IPopup {
 public:
  BasePopupControls _basePopupControls;
  // Raised with the label's new text after SetText wrote the plain label.
  engine::Event<const std::string&> OnTextChanged;

  PopupType Type() const override { return type_; }
  void Type(PopupType value) override { type_ = value; }
  const std::any& GetData() const override { return _data; }
  IPopup& InjectController(Controllers::IGameController* controller) override;
  engine::GameObject& PopupObject() const override { return gameObject(); }
  IPopup& SetMinutesTickUpdate(PopupTickCallback callback) override;
  IPopup& SetSecondsTickUpdate(PopupTickCallback callback) override;
  IPopup& HideButtons(bool yesButton, bool noButton) override;
  IPopup& SetCallbacks(PopupCallback applyCallback, PopupCallback cancelCallback = {}) override;
  IPopup& SetTitle(std::string_view title, bool localizable = true) override;
  IPopup& SetTextIconControls(std::span<const std::string> values) override;
  IPopup& SetTextIconControls(std::span<const int> values) override;
  IPopup& SetTextIconControls(std::span<const Sprite> icons) override;
  IPopup& SetTextIconControls(int idx, Sprite icon) override;
  IPopup& SetData(std::any data) override;
  IPopup& SetText(std::string_view text, bool localized = true) override;
  IPopup& SetLoseText(std::string_view text, bool localized = true) override;
  IPopup& SetWinText(std::string_view text, bool localized = true) override;
  IPopup& SetButtonLabels(std::string_view yesLocaleKey = {}, std::string_view noButtonLocaleKey = {},
                          bool upperCase = true) override;
  IPopup& LockButtons(bool lockYesButton = false, bool lockNoButton = false) override;
  IPopup& SetHolderVisibility(std::string_view holderName, bool value) override;
  IPopup& SetVisibilityTextIconControl(std::string_view controlName, bool visible) override;
  IPopup& SetPositionPopup(engine::Vector3 position) override;
  IPopup& SetCashPriceText(std::string_view text) override;
  void OnHidePopup() override {}
  IPopup& SwapButtons() override;
  IPopup& SetTitleAlign(engine::TextAnchor align) override;
  void Dispose() override;

  // Asks the popup manager to remove this popup, with its hide animation.
  void HidePopup();
  engine::RectTransform* GetHolder(std::string_view holderName) const;

 protected:
  // The base accepts no controller: it throws PopupNotImplemented.
  virtual void SetController(Controllers::IGameController* controller);
  virtual void UpdateData() {}
  void OnDestroy() override { Dispose(); }

  std::any _data;

 private:
  void OnMinuteTick();
  void OnSecondTick();
  static std::string Localized(std::string_view text, bool localized);

  PopupTickCallback _tickCallback;
  PopupTickCallback _tickSecondsCallback;
  PopupType type_ = PopupType::None;
};

}  // namespace Tamvire::Game::Popups

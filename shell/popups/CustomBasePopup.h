/*
 * Gives self-drawn popups the popup interface without any wired controls. The manager sets the
 * type and adds its close handler, a caller then passes data through SetData, and the subclass
 * redraws in UpdateData. Its buttons end in OnApply or OnClose, which run the listeners collected
 * so far.
 */
#pragma once

#include <any>
#include <memory>

#include "engine/core/Component.h"
#include "engine/events/Event.h"
#include "shell/popups/IPopup.h"

namespace Tamvire::Game::Popups {

// A light base for popups that draw themselves: it keeps data, type and the
// two callbacks, which the subclass runs from its own buttons through OnApply
// and OnClose. Every control setter throws PopupNotImplemented. Only the
// popup manager disposes it.
class CustomBasePopup : public engine::Component, public IPopup {
 public:
  PopupType Type() const override { return type_; }
  void Type(PopupType value) override { type_ = value; }
  // The reference follows the stored value: SetData changes what it shows and Dispose leaves it
  // empty.
  const std::any& GetData() const override { return _data; }
  IPopup& InjectController(Controllers::IGameController* controller) override;
  engine::GameObject& PopupObject() const override { return gameObject(); }
  // The throwing setters end a fluent chain at the first unsupported call, so the calls after it
  // in the chain do not run.
  IPopup& SetMinutesTickUpdate(PopupTickCallback) override { throw PopupNotImplemented("SetMinutesTickUpdate"); }
  IPopup& SetSecondsTickUpdate(PopupTickCallback) override { throw PopupNotImplemented("SetSecondsTickUpdate"); }
  IPopup& HideButtons(bool, bool) override { throw PopupNotImplemented("HideButtons"); }
  IPopup& SetCallbacks(PopupCallback applyCallback, PopupCallback cancelCallback = {}) override;
  IPopup& SetTitle(std::string_view, bool = true) override { throw PopupNotImplemented("SetTitle"); }
  IPopup& SetTextIconControls(std::span<const std::string>) override {
    throw PopupNotImplemented("SetTextIconControls");
  }
  IPopup& SetTextIconControls(std::span<const int>) override { throw PopupNotImplemented("SetTextIconControls"); }
  IPopup& SetTextIconControls(std::span<const Sprite>) override { throw PopupNotImplemented("SetTextIconControls"); }
  IPopup& SetTextIconControls(int, Sprite) override { throw PopupNotImplemented("SetTextIconControls"); }
  IPopup& SetData(std::any data) override;
  IPopup& SetText(std::string_view, bool = true) override { throw PopupNotImplemented("SetText"); }
  IPopup& SetLoseText(std::string_view, bool = true) override { throw PopupNotImplemented(""); }
  IPopup& SetWinText(std::string_view, bool = true) override { throw PopupNotImplemented(""); }
  IPopup& SetButtonLabels(std::string_view = {}, std::string_view = {}, bool = true) override {
    throw PopupNotImplemented("SetButtonLabels");
  }
  IPopup& LockButtons(bool = false, bool = false) override { throw PopupNotImplemented("LockButtons"); }
  IPopup& SetHolderVisibility(std::string_view, bool) override { throw PopupNotImplemented("SetHolderVisibility"); }
  IPopup& SetVisibilityTextIconControl(std::string_view, bool) override {
    throw PopupNotImplemented("SetVisibilityTextIconControl");
  }
  // Unlike the throwing setters, this one and SetTitleAlign do nothing and return the popup, so a
  // chain that contains them carries on.
  IPopup& SetPositionPopup(engine::Vector3) override { return *this; }
  IPopup& SetCashPriceText(std::string_view) override { throw PopupNotImplemented(""); }
  void OnHidePopup() override {}
  IPopup& SwapButtons() override { throw PopupNotImplemented("SwapButtons"); }
  IPopup& SetTitleAlign(engine::TextAnchor) override { return *this; }
  void Dispose() override;

  // Closes the popup only if a listener does so: the manager's close handler is added here when
  // closeOnApply was set, and to the close event in either case.
  virtual void OnApply();
  virtual void OnClose();

 protected:
  // A controller is accepted and ignored.
  virtual void SetController(Controllers::IGameController*) {}
  // Runs after each SetData, with `_data` already replaced; Dispose empties `_data` without
  // calling it.
  virtual void UpdateData() {}
  // As<T> calls this before its cast, so it throws on this class for whatever T is asked.
  void CheckAs() override { throw PopupNotImplemented(""); }

  // An override of UpdateData has to cast this to the type the caller passed in; it is empty
  // before the first SetData.
  std::any _data;
  // Created on first use.
  std::unique_ptr<engine::Event<>> OnCloseEvent;
  std::unique_ptr<engine::Event<>> OnApplyEvent;

 private:
  // Stays None until the manager sets the real type, just after it creates the popup from its
  // template.
  PopupType type_ = PopupType::None;
};

}  // namespace Tamvire::Game::Popups

#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Handle.h"
#include "engine/types/Guid.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "shell/popups/BasePopup.h"

namespace Tamvire::Game::Account {

// Deletes the account from this device: once the player has typed the
// confirmation word, it wipes the device settings and the stored login,
// gives the device a new identity offset, detaches the e-mail address from
// the account on the server and reloads the game. Its data is the
// account's user id.
class DeleteAccountPopup : public Popups::BasePopup {
 public:
  static constexpr std::string_view kConfirmWord = "DELETE";

  engine::Handle<engine::InputField> _inputField;
  engine::Handle<engine::Button> _okButton;

  // The identity offset of a local time: its ticks' low 32 bits exclusive-or
  // the high 32 bits, as a signed number.
  static std::int32_t DeviceIdOffset(std::int64_t localTicks);
  const engine::Guid& UserId() const { return _id; }

 protected:
  void Start() override;
  void UpdateData() override;

 private:
  void OnEndEdit(const std::string& text);
  void Confirm();

  engine::Guid _id;
  bool _confirmed = false;
};

}  // namespace Tamvire::Game::Account

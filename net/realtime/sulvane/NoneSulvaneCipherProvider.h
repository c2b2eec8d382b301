#pragma once

#include "net/realtime/sulvane/SulvaneCipherProvider.h"

namespace Network::Sulvane {

// The pass-through ciphers each way: nothing on the wire is enciphered.
class NoneSulvaneCipherProvider final : public SulvaneCipherProvider {
 public:
  void SetProvider(Socket::CoreOptions<>& options) override;
};

}  // namespace Network::Sulvane

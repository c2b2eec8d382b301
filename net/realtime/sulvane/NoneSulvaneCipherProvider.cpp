/*
 * Gives the options a separate pass-through cipher object for each direction, so input and output
 * share no cipher instance.
 */
#include "net/realtime/sulvane/NoneSulvaneCipherProvider.h"

#include <memory>

#include "net/realtime/socket/PacketNoneCipher.h"

namespace Network::Sulvane {

void NoneSulvaneCipherProvider::SetProvider(Socket::CoreOptions<>& options) {
  options.inputCipher(std::make_shared<Socket::PacketNoneCipher>());
  options.outputCipher(std::make_shared<Socket::PacketNoneCipher>());
}

}  // namespace Network::Sulvane

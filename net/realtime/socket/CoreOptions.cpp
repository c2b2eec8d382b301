/*
 * Gives locked access to the cipher prototypes and the logger. A getter copies the shared pointer
 * under the mutex, so the object it returned stays alive after a setter replaces it; a null
 * pointer may be stored and reads back as null.
 */
#include "net/realtime/socket/CoreOptions.h"

namespace Network::Socket {

std::shared_ptr<IPacketCipher> CoreOptions<void>::inputCipher() const {
  std::lock_guard lock(mutex_);
  return inputCipher_;
}

void CoreOptions<void>::inputCipher(std::shared_ptr<IPacketCipher> value) {
  std::lock_guard lock(mutex_);
  inputCipher_ = std::move(value);
}

std::shared_ptr<IPacketCipher> CoreOptions<void>::outputCipher() const {
  std::lock_guard lock(mutex_);
  return outputCipher_;
}

void CoreOptions<void>::outputCipher(std::shared_ptr<IPacketCipher> value) {
  std::lock_guard lock(mutex_);
  outputCipher_ = std::move(value);
}

std::shared_ptr<IBasicLogger> CoreOptions<void>::HelperLogger() const {
  std::lock_guard lock(mutex_);
  return helperLogger_;
}

void CoreOptions<void>::HelperLogger(std::shared_ptr<IBasicLogger> value) {
  std::lock_guard lock(mutex_);
  helperLogger_ = std::move(value);
}

}  // namespace Network::Socket

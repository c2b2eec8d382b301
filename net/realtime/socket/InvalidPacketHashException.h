#pragma once

#include <stdexcept>

namespace Network::Socket {

// A received header whose check byte does not match its length and id.
class InvalidPacketHashException : public std::runtime_error {
 public:
  InvalidPacketHashException() : std::runtime_error("Ошибка проверки хеша") {}
};

}  // namespace Network::Socket

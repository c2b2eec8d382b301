#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <string>

#include "net/realtime/socket/InputPacketBuffer.h"

// The callback types of the socket stack. `client` is the connection's client
// data; it may be empty for a connection that failed before any was made.
namespace Network::Socket {

template <class TClient>
using ExceptionHandle = std::function<void(const std::exception& ex, const std::shared_ptr<TClient>& client)>;
template <class TClient>
using ClientConnect = std::function<void(const std::shared_ptr<TClient>& client)>;
template <class TClient>
using ClientConnectAsync = std::function<std::future<void>(const std::shared_ptr<TClient>& client)>;
template <class TClient>
using ClientDisconnect = std::function<void(const std::shared_ptr<TClient>& client)>;
template <class TClient>
using ClientDisconnectAsync = std::function<std::future<void>(const std::shared_ptr<TClient>& client)>;
template <class TClient>
using PacketHandle = std::function<void(const std::shared_ptr<TClient>& client, InputPacketBuffer& data)>;

// The transport's diagnostics: a received header, and a packet handed to Send
// with the sender's stack trace.
template <class T>
using ReceivePacketDebugInfo = std::function<void(T& client, std::uint16_t pid, std::int32_t len)>;
template <class T>
using SendPacketDebugInfo =
    std::function<void(T& client, std::uint16_t pid, std::int32_t len, const std::string& stacktrace)>;

}  // namespace Network::Socket

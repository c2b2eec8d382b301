#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "net/realtime/socket/CoreOptions.h"
#include "net/realtime/socket/IClient.h"
#include "net/realtime/socket/IPEndPoint.h"
#include "net/realtime/socket/IPacketCipher.h"
#include "net/realtime/socket/InputPacketBuffer.h"

namespace Network::Socket {

// The part of the TCP transport that does not depend on the client data
// type: the socket, the connection attempt, the two-phase receive loop, the
// ordered send queue and the disconnect. The socket work runs on the stack's
// own I/O threads; nothing here runs on the main thread.
//
// A transport must be owned by a std::shared_ptr: pending socket operations
// keep it alive until they complete.
class TcpClientCore : public IClient, public std::enable_shared_from_this<TcpClientCore> {
 public:
  ~TcpClientCore() override;
  TcpClientCore(const TcpClientCore&) = delete;
  TcpClientCore& operator=(const TcpClientCore&) = delete;

  // Raises the send diagnostic, compiles the packet and sends its first
  // PacketLenght bytes.
  void Send(OutputPacketBuffer&& packet) override;
  // Runs once per connection: the disconnect event (on the caller's thread),
  // then the socket is shut down and closed. A disconnect subscriber's error
  // reaches the caller after the socket is closed.
  void Disconnect() override;
  bool GetState() const override;
  virtual std::optional<IPEndPoint> GetRemotePoint() const;
  // Encodes and queues the `lenght` bytes at `offset`; sends start in the
  // order of the calls and packets never interleave on the wire. Without a
  // connection the packet is dropped without a report. A send that fails
  // hands its bytes to AddWaitPacket, is reported and disconnects.
  virtual void Send(std::vector<std::uint8_t> buf, std::int32_t offset, std::int32_t lenght);

  // The address family of an IP address literal; anything else throws
  // std::invalid_argument "invalid connection ip " followed by the text.
  static SocketAddressFamily AddressFamilyOf(const std::string& ipAddress);

  // The current size of the receive array (0 without a connection).
  std::size_t ReceiveArrayLength() const { return receiveArrayLength_.load(); }

 protected:
  TcpClientCore();

  virtual void OnSend(const OutputPacketBuffer& rbuff, const std::string& stackTrace) = 0;
  // Whether OnSend needs the sender's stack trace; taking one costs time.
  virtual bool WantsSendStackTrace() const = 0;
  virtual void OnReceive(std::uint16_t pid, std::int32_t len) = 0;
  virtual void AddWaitPacket(std::span<const std::uint8_t> buffer, std::int32_t offset, std::int32_t length) = 0;
  virtual void RunDisconnect() = 0;
  virtual void RunException(const std::exception& ex) = 0;
  // The receive loop of a new connection starts: take its handler map.
  virtual void PrepareDispatch() = 0;
  // Hands a complete packet to its handler; an error is reported and the packet dropped.
  virtual void DispatchPacket(InputPacketBuffer& reader) = 0;

  bool IsDisconnected() const { return disconnected_.load(); }

  // One connection attempt, reserved when a connect is asked for, so that
  // ReleaseAttempt can give it up even before its socket exists.
  struct Attempt;
  std::shared_ptr<Attempt> ReserveAttempt();
  // Opens a stream socket and connects it within the time limit: true when
  // connected, false when refused, timed out (the attempt is closed) or
  // released. Throws when the socket cannot be opened.
  bool ConnectAttempt(const std::shared_ptr<Attempt>& attempt, const std::string& ipAddress, std::int32_t port,
                      SocketAddressFamily family, SocketProtocolType protocol, std::chrono::milliseconds timeout);
  // Closes and forgets the socket of the current connection attempt.
  void ReleaseAttempt();
  // Takes the connected attempt as this transport's connection: a new
  // receive array, these ciphers (pass-through when none), the socket's
  // receive buffer size and no send coalescing. Throws when the attempt was
  // released meanwhile.
  void BeginConnection(const std::shared_ptr<Attempt>& attempt, std::int32_t receiveBufferSize,
                       std::int32_t maxPacketLength, std::unique_ptr<IPacketCipher> input,
                       std::unique_ptr<IPacketCipher> output);
  // Takes the handler map and starts the first header receive.
  void RunReceive();

  // Reports through RunException; an error of the report itself is logged.
  void ReportError(const std::exception& ex) noexcept;
  // Disconnect for the transport's own paths: a subscriber's error is reported.
  void DisconnectQuietly() noexcept;

 private:
  struct Connection;
  // How a socket operation ended, in terms the receive and send paths need.
  enum class IoStatus { Done, Aborted, EndOfStream, Failed };

  std::shared_ptr<Connection> CurrentConnection() const;
  bool IsCurrent(const std::shared_ptr<Connection>& connection) const;
  void StartRead(const std::shared_ptr<Connection>& connection);
  void OnRead(const std::shared_ptr<Connection>& connection, IoStatus status, const std::string& error,
              std::size_t count);
  void Receive(const std::shared_ptr<Connection>& connection, std::size_t count);
  void StartWrite(const std::shared_ptr<Connection>& connection);
  void OnWrite(const std::shared_ptr<Connection>& connection, IoStatus status, std::size_t count);
  // Reports the error and disconnects, unless the connection is already gone.
  void LoseConnection(const std::shared_ptr<Connection>& connection, const std::exception& error) noexcept;
  static void Close(Connection& connection);
  static void Release(Attempt& attempt);

  mutable std::mutex stateMutex_;
  std::shared_ptr<Connection> connection_;
  std::shared_ptr<Attempt> attempt_;
  // One sender at a time encodes and queues its packet.
  std::mutex sendMutex_;
  std::atomic<bool> disconnected_{true};
  std::atomic<std::size_t> receiveArrayLength_{0};
};

}  // namespace Network::Socket

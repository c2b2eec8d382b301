/*
 * Carries packets over one TCP connection at a time with asynchronous socket calls on shared I/O
 * threads. ReserveAttempt, ConnectAttempt, BeginConnection and RunReceive run in that order;
 * StartRead, OnRead and Receive then form a loop with one read outstanding, while Send queues
 * bytes that StartWrite and OnWrite drain one write at a time. Failures that our own close did not
 * cause end in LoseConnection, which reports and disconnects. stateMutex_ guards which attempt and
 * connection are current, and each of those has its own mutex; stateMutex_ may be held while
 * taking a connection's mutex, never the other way round.
 */
#include "net/realtime/socket/TcpClientCore.h"

#include <boost/asio.hpp>

#include <condition_variable>
#include <deque>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "engine/log/Log.h"
#include "net/realtime/socket/ConnectionLostException.h"
#include "net/realtime/socket/PacketFramer.h"
#include "net/realtime/socket/PacketNoneCipher.h"
#include "net/realtime/socket/SendAsyncState.h"

namespace Network::Socket {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using boost::system::error_code;

namespace {

// The I/O threads every transport of the process shares. It is never
// destroyed: a completion may still be running while the process exits.
class SocketRuntime {
 public:
  static SocketRuntime& Instance() {
    static auto* runtime = new SocketRuntime();
    return *runtime;
  }

  asio::io_context& Io() { return io_; }

 private:
  static constexpr int kThreads = 2;

  // The work guard keeps run() from returning while nothing is pending, so the threads stay ready
  // between connections. A handler's exception leaves run(), is logged, and the loop enters run()
  // again; uncaught, it would terminate the process.
  SocketRuntime() : guard_(asio::make_work_guard(io_)) {
    for (int i = 0; i < kThreads; ++i) {
      std::thread([this] {
        for (;;) {
          try {
            io_.run();
            return;
          } catch (const std::exception& error) {
            engine::Log::Error("Socket I/O thread: {}", error.what());
          }
        }
      }).detach();
    }
  }

  asio::io_context io_;
  asio::executor_work_guard<asio::io_context::executor_type> guard_;
};

std::optional<IPEndPoint> ToEndPoint(const tcp::endpoint& endpoint) {
  return IPEndPoint{endpoint.address().to_string(), endpoint.port()};
}

// A null cipher becomes a pass-through one, so the send and receive paths call the ciphers without
// a null check.
std::unique_ptr<IPacketCipher> OrPassThrough(std::unique_ptr<IPacketCipher> cipher) {
  return cipher ? std::move(cipher) : std::make_unique<PacketNoneCipher>();
}

}  // namespace

// One queued send: the packet bytes (for AddWaitPacket on failure) and the
// encoded bytes that go on the wire.
struct PendingSend {
  SendAsyncState state;
  std::vector<std::uint8_t> wire;
};

struct TcpClientCore::Connection {
  explicit Connection(tcp::socket s) : socket(std::move(s)) {}

  // Guards the socket and the send queue; socket calls from different
  // threads never overlap.
  std::mutex mutex;
  tcp::socket socket;
  bool closed = false;
  std::optional<IPEndPoint> remote;
  // Touched only by the receive chain: one receive is outstanding at a time.
  std::optional<PacketFramer> framer;
  std::unique_ptr<IPacketCipher> input;
  // Used under the transport's send lock.
  std::unique_ptr<IPacketCipher> output;
  // The front entry is the one being written. A deque keeps its elements in place when others are
  // appended, so the pending write's buffer stays valid while Send adds more.
  std::deque<PendingSend> sends;
  std::size_t written = 0;
  bool writing = false;
};

struct TcpClientCore::Attempt {
  explicit Attempt(asio::io_context& io) : socket(io) {}

  std::mutex mutex;
  std::condition_variable finishedChanged;
  tcp::socket socket;
  bool finished = false;
  // Set when the attempt is given up, and also when BeginConnection takes its socket over; a
  // second BeginConnection on the same attempt then throws.
  bool released = false;
  error_code result;
};

TcpClientCore::TcpClientCore() = default;

TcpClientCore::~TcpClientCore() {
  // Pending operations hold the transport, so none is left here; close what
  // a never-started connection may still own.
  if (connection_) Close(*connection_);
  if (attempt_) Release(*attempt_);
}

std::shared_ptr<TcpClientCore::Connection> TcpClientCore::CurrentConnection() const {
  std::lock_guard lock(stateMutex_);
  return connection_;
}

bool TcpClientCore::IsCurrent(const std::shared_ptr<Connection>& connection) const {
  std::lock_guard lock(stateMutex_);
  return connection_ == connection;
}

SocketAddressFamily TcpClientCore::AddressFamilyOf(const std::string& ipAddress) {
  error_code error;
  const auto address = asio::ip::make_address(ipAddress, error);
  if (error) throw std::invalid_argument("invalid connection ip " + ipAddress);
  return address.is_v6() ? SocketAddressFamily::InterNetworkV6 : SocketAddressFamily::InterNetwork;
}

std::shared_ptr<TcpClientCore::Attempt> TcpClientCore::ReserveAttempt() {
  auto attempt = std::make_shared<Attempt>(SocketRuntime::Instance().Io());
  std::shared_ptr<Attempt> previous;
  {
    std::lock_guard lock(stateMutex_);
    previous = std::exchange(attempt_, attempt);
  }
  if (previous) Release(*previous);
  return attempt;
}

// Closing the socket cancels a pending connect, whose handler then sets finished and so ends the
// wait in ConnectAttempt. An attempt released before its connect began is caught there by the
// released flag.
void TcpClientCore::Release(Attempt& attempt) {
  {
    std::lock_guard lock(attempt.mutex);
    attempt.released = true;
    error_code ignored;
    attempt.socket.close(ignored);
  }
  attempt.finishedChanged.notify_all();
}

// Blocks the caller until the connect completes or the timeout passes. The arguments are checked
// before the socket is opened, so a bad address, family, protocol or port throws and leaves the
// attempt untouched.
bool TcpClientCore::ConnectAttempt(const std::shared_ptr<Attempt>& attempt, const std::string& ipAddress,
                                   std::int32_t port, SocketAddressFamily family, SocketProtocolType protocol,
                                   std::chrono::milliseconds timeout) {
  const SocketAddressFamily addressFamily = AddressFamilyOf(ipAddress);
  if (family != addressFamily) {
    throw std::invalid_argument("the address " + ipAddress + " does not belong to the options' address family");
  }
  if (protocol != SocketProtocolType::Tcp) throw std::invalid_argument("a stream socket speaks TCP only");
  if (port < 0 || port > 65535) throw std::out_of_range("Port: " + std::to_string(port) + " is not a TCP port");
  const tcp::endpoint endpoint(asio::ip::make_address(ipAddress), static_cast<std::uint16_t>(port));

  std::unique_lock lock(attempt->mutex);
  if (attempt->released) return false;
  attempt->socket.open(endpoint.protocol());
  // The handler holds the attempt, so the mutex and the socket outlive a caller that has timed
  // out. It cannot take the mutex until wait_for below lets go of it, so a very fast completion is
  // not missed.
  attempt->socket.async_connect(endpoint, [attempt](const error_code& error) {
    {
      std::lock_guard done(attempt->mutex);
      attempt->finished = true;
      attempt->result = error;
    }
    attempt->finishedChanged.notify_all();
  });
  const bool inTime = attempt->finishedChanged.wait_for(lock, timeout, [&] { return attempt->finished; });
  // A connect may succeed just as the attempt is released; testing released as well makes the
  // release win.
  if (inTime && !attempt->result && !attempt->released) return true;
  // A late or failed attempt is of no further use; its handler still runs once.
  error_code ignored;
  attempt->socket.close(ignored);
  return false;
}

void TcpClientCore::ReleaseAttempt() {
  std::shared_ptr<Attempt> attempt;
  {
    std::lock_guard lock(stateMutex_);
    attempt = std::move(attempt_);
  }
  if (attempt) Release(*attempt);
}

void TcpClientCore::BeginConnection(const std::shared_ptr<Attempt>& attempt, std::int32_t receiveBufferSize,
                                    std::int32_t maxPacketLength, std::unique_ptr<IPacketCipher> input,
                                    std::unique_ptr<IPacketCipher> output) {
  {
    std::lock_guard lock(stateMutex_);
    if (attempt_ == attempt) attempt_.reset();
  }
  // The attempt is checked and its socket moved out under one lock, so a concurrent Release either
  // comes first and makes this throw, or closes an emptied socket and leaves the connection alone.
  std::unique_lock attemptLock(attempt->mutex);
  if (attempt->released || !attempt->finished || attempt->result) {
    throw std::runtime_error("the connection attempt was released");
  }
  // From here on a release no longer reaches this socket: it is the connection's.
  attempt->released = true;
  auto connection = std::make_shared<Connection>(std::move(attempt->socket));
  attemptLock.unlock();

  error_code ignored;
  connection->remote = ToEndPoint(connection->socket.remote_endpoint(ignored));
  connection->framer.emplace(receiveBufferSize, maxPacketLength);
  connection->input = OrPassThrough(std::move(input));
  connection->output = OrPassThrough(std::move(output));
  connection->socket.set_option(asio::socket_base::receive_buffer_size(receiveBufferSize), ignored);
  connection->socket.set_option(tcp::no_delay(true), ignored);
  receiveArrayLength_.store(connection->framer->Capacity());

  std::lock_guard lock(stateMutex_);
  if (connection_) Close(*connection_);
  connection_ = std::move(connection);
  // Cleared after the connection is in place, which also arms the next Disconnect to run once.
  disconnected_.store(false);
}

void TcpClientCore::RunReceive() {
  PrepareDispatch();
  if (auto connection = CurrentConnection()) StartRead(connection);
}

// A read takes whatever has arrived, up to the window the framer asks for, so one packet may need
// several reads. The handler holds the transport and the connection, which keeps the framer's
// array alive until the read completes.
void TcpClientCore::StartRead(const std::shared_ptr<Connection>& connection) {
  std::lock_guard lock(connection->mutex);
  if (connection->closed) return;
  const auto window = connection->framer->ReceiveWindow();
  connection->socket.async_read_some(
      asio::buffer(window.data(), window.size()),
      [self = shared_from_this(), connection](const error_code& error, std::size_t count) {
        IoStatus status = IoStatus::Done;
        if (error == asio::error::operation_aborted) {
          status = IoStatus::Aborted;
        } else if (error == asio::error::eof || (!error && count == 0)) {
          status = IoStatus::EndOfStream;
        } else if (error) {
          status = IoStatus::Failed;
        }
        self->OnRead(connection, status, error ? error.message() : std::string(), count);
      });
}

void TcpClientCore::OnRead(const std::shared_ptr<Connection>& connection, IoStatus status, const std::string& error,
                           std::size_t count) {
  if (status == IoStatus::Done) {
    // Bytes that arrived just before our own disconnect are not dispatched.
    if (IsCurrent(connection)) Receive(connection, count);
    return;
  }
  // A receive ended by our own disconnect, or one of an earlier connection, ends silently.
  if (status == IoStatus::Aborted || !IsCurrent(connection) || IsDisconnected()) return;
  if (status == IoStatus::EndOfStream) {
    LoseConnection(connection, ConnectionLostException(connection->remote, true));
  } else {
    LoseConnection(connection, std::runtime_error("receive failed: " + error));
  }
}

// Runs on an I/O thread after each successful read, in two phases, header then body. Packets are
// handled one after another, so a slow handler holds up this connection's next read and one of the
// two I/O threads.
void TcpClientCore::Receive(const std::shared_ptr<Connection>& connection, std::size_t count) {
  try {
    PacketFramer& framer = *connection->framer;
    if (!framer.Received(count)) {
      StartRead(connection);
      return;
    }
    if (framer.ReadingHeader()) {
      // The header is only peeked at here to learn the packet's id and length; Decode below starts
      // at offset 0 and covers these bytes again.
      const auto header = framer.AcceptHeader(connection->input->Peek(framer.Buffer()));
      if (framer.Capacity() != receiveArrayLength_.load()) {
        receiveArrayLength_.store(framer.Capacity());
        std::lock_guard lock(connection->mutex);
        error_code ignored;
        connection->socket.set_option(
            asio::socket_base::receive_buffer_size(static_cast<int>(framer.Capacity())), ignored);
      }
      OnReceive(header.PacketId, header.Lenght);
      // A packet with nothing after its header is already complete and goes straight to decoding.
      if (!framer.PacketComplete()) {
        StartRead(connection);
        return;
      }
    }
    const auto packet = connection->input->Decode(framer.Buffer(), 0, framer.Offset());
    framer.Reset();
    // The reader is built on the receive array itself; the next receive
    // starts only after the handler has returned.
    try {
      InputPacketBuffer reader(packet, false);
      DispatchPacket(reader);
    } catch (const std::exception& handlerError) {
      // A handler's error costs only its own packet, since the framer is already reset for the
      // next header. An error outside this inner block, in framing or decoding, ends the
      // connection.
      ReportError(handlerError);
    } catch (...) {
      ReportError(std::runtime_error("a packet handler failed with an unknown error"));
    }
    StartRead(connection);
  } catch (const std::exception& loopError) {
    LoseConnection(connection, loopError);
  } catch (...) {
    LoseConnection(connection, std::runtime_error("the receive loop failed with an unknown error"));
  }
}

void TcpClientCore::LoseConnection(const std::shared_ptr<Connection>& connection,
                                   const std::exception& error) noexcept {
  // A failure of a replaced connection, or one that follows our own disconnect, is neither
  // reported nor allowed to bring down what is current now.
  if (!IsCurrent(connection) || IsDisconnected()) return;
  ReportError(error);
  DisconnectQuietly();
}

void TcpClientCore::Send(OutputPacketBuffer&& packet) {
  OnSend(packet, WantsSendStackTrace() ? engine::Log::CurrentStack() : std::string());
  const std::int32_t length = packet.PacketLenght();
  Send(packet.CompilePacket(), 0, length);
}

void TcpClientCore::Send(std::vector<std::uint8_t> buf, std::int32_t offset, std::int32_t lenght) {
  // The sum is made in size_t because two large 32-bit values would overflow. With a 10-byte
  // buffer, offset 4 and length 6 give 10 and pass; length 7 gives 11 and throws.
  if (offset < 0 || lenght < 0 || static_cast<std::size_t>(offset) + static_cast<std::size_t>(lenght) > buf.size()) {
    throw std::out_of_range("Send: the range lies outside the buffer");
  }
  // Held from encoding to queueing, so that packets reach the wire in the order in which the
  // cipher saw them; a stateful cipher would otherwise fall out of step with the peer.
  std::lock_guard sendLock(sendMutex_);
  const auto connection = CurrentConnection();
  if (!connection) return;
  PendingSend item;
  const auto encoded = connection->output->Encode(buf, offset, lenght);
  if (encoded.size() < static_cast<std::size_t>(lenght)) throw std::length_error("the cipher returned too few bytes");
  // Copied before buf is moved, in case the encoded bytes are a view into it. Bytes beyond the
  // requested length are left out.
  item.wire.assign(encoded.begin(), encoded.begin() + lenght);
  item.state = SendAsyncState{std::move(buf), offset, lenght};
  std::lock_guard lock(connection->mutex);
  if (connection->closed) return;
  connection->sends.push_back(std::move(item));
  if (!connection->writing) {
    connection->writing = true;
    StartWrite(connection);
  }
}

// Called with the connection's lock held and a send at the front of the queue.
void TcpClientCore::StartWrite(const std::shared_ptr<Connection>& connection) {
  // Offers the rest of the front packet. A write may take fewer bytes than offered, and OnWrite
  // then calls this again from the new position.
  const auto& front = connection->sends.front().wire;
  connection->socket.async_write_some(
      asio::buffer(front.data() + connection->written, front.size() - connection->written),
      [self = shared_from_this(), connection](const error_code& error, std::size_t count) {
        IoStatus status = IoStatus::Done;
        if (error == asio::error::operation_aborted) {
          status = IoStatus::Aborted;
        } else if (error || count == 0) {
          status = IoStatus::Failed;
        }
        self->OnWrite(connection, status, count);
      });
}

void TcpClientCore::OnWrite(const std::shared_ptr<Connection>& connection, IoStatus status, std::size_t count) {
  std::deque<PendingSend> failed;
  bool closedByUs = false;
  {
    std::lock_guard lock(connection->mutex);
    if (status == IoStatus::Done) {
      connection->written += count;
      // For a front packet of 100 bytes, a write of 60 leaves written at 60 and the next one
      // offers 40; only at 100 is the packet popped and written reset for the next.
      if (connection->written == connection->sends.front().wire.size()) {
        connection->sends.pop_front();
        connection->written = 0;
      }
      if (connection->sends.empty()) {
        connection->writing = false;
      } else {
        StartWrite(connection);
      }
      return;
    }
    // The whole queue is taken, including a front packet that was partly written, since each entry
    // still has its original bytes. AddWaitPacket then runs without the lock, so an override may
    // call Send.
    failed.swap(connection->sends);
    connection->writing = false;
    connection->written = 0;
    closedByUs = connection->closed;
  }
  // Packets that did not go out are kept where the client data keeps them.
  for (const auto& item : failed) {
    try {
      AddWaitPacket(item.state.buf, item.state.offset, item.state.len);
    } catch (const std::exception& error) {
      ReportError(error);
    }
  }
  if (closedByUs || status == IoStatus::Aborted) return;
  LoseConnection(connection, ConnectionLostException(connection->remote, false));
}

void TcpClientCore::Disconnect() {
  // The exchange lets one caller through per connection; a nested call from a subscriber, or one
  // before the first BeginConnection, returns at once. While RunDisconnect runs, connection_ is
  // still set, so GetRemotePoint can answer, but GetState is already false.
  if (disconnected_.exchange(true)) return;
  std::exception_ptr subscriberError;
  try {
    RunDisconnect();
  } catch (...) {
    subscriberError = std::current_exception();
  }
  std::shared_ptr<Connection> connection;
  {
    std::lock_guard lock(stateMutex_);
    connection = std::move(connection_);
  }
  if (connection) Close(*connection);
  receiveArrayLength_.store(0);
  if (subscriberError) std::rethrow_exception(subscriberError);
}

void TcpClientCore::DisconnectQuietly() noexcept {
  try {
    Disconnect();
  } catch (const std::exception& error) {
    ReportError(error);
  } catch (...) {
    ReportError(std::runtime_error("a disconnect handler failed with an unknown error"));
  }
}

// Closing cancels the pending read and write, whose handlers then run with an aborted status.
// Errors are ignored, so a second close has no further effect.
void TcpClientCore::Close(Connection& connection) {
  std::lock_guard lock(connection.mutex);
  connection.closed = true;
  error_code ignored;
  connection.socket.shutdown(tcp::socket::shutdown_both, ignored);
  connection.socket.close(ignored);
}

bool TcpClientCore::GetState() const {
  if (IsDisconnected()) return false;
  const auto connection = CurrentConnection();
  if (!connection) return false;
  std::lock_guard lock(connection->mutex);
  return !connection->closed && connection->socket.is_open();
}

std::optional<IPEndPoint> TcpClientCore::GetRemotePoint() const {
  const auto connection = CurrentConnection();
  // Read without the connection's lock: remote is set before the connection is published and not
  // changed afterwards.
  return connection ? connection->remote : std::nullopt;
}

void TcpClientCore::ReportError(const std::exception& ex) noexcept {
  try {
    RunException(ex);
  } catch (const std::exception& error) {
    engine::Log::Error("Socket error handler failed: {} (reporting: {})", error.what(), ex.what());
  } catch (...) {
    engine::Log::Error("Socket error handler failed (reporting: {})", ex.what());
  }
}

}  // namespace Network::Socket

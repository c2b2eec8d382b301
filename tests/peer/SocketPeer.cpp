/*
 * Runs a TCP listener whose coroutines share one background thread: Accept makes a Link for each
 * connection, and Serve reads packets from it, records them and writes back what the responder for
 * their id returns. Calling threads share links_, received_ and responders_ with that thread under
 * mutex_, and changed_ wakes those waiting for a change. Write, Close and Drop hand their work to
 * the link's strand and block until it is done, so they need the thread started by Start. The
 * static helpers build and read the little-endian frames that travel both ways.
 */
#include "tests/peer/SocketPeer.h"

#include <boost/asio.hpp>

#include <condition_variable>
#include <future>
#include <map>
#include <mutex>
#include <thread>

#include "engine/log/Log.h"

namespace peer {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using boost::system::error_code;

namespace {

// Larger declared lengths are taken as a broken stream and end the connection.
constexpr std::int32_t kMaxPacket = 64 * 1024 * 1024;
// Together with no_delay, the pause makes it likely that the client reads the chunks separately,
// though TCP does not promise it.
constexpr auto kChunkPause = std::chrono::milliseconds(2);

// Emits sizeof(T) bytes, lowest first: the 16-bit value 0x0102 becomes 02 01. A negative value is
// sign-extended to 64 bits and then cut to its own width, so a 32-bit -1 gives four FF bytes.
template <class T>
void PutLittleEndian(SocketBytes& out, T value) {
  auto bits = static_cast<std::uint64_t>(value);
  for (std::size_t i = 0; i < sizeof(T); ++i) {
    out.push_back(static_cast<std::uint8_t>(bits & 0xFF));
    bits >>= 8;
  }
}

}  // namespace

class SocketPeer::Impl {
 public:
  // Links stay in links_ after their socket closes, so a link's index remains its position plus
  // one.
  struct Link {
    explicit Link(tcp::socket s, int i) : socket(std::move(s)), index(i) {}
    tcp::socket socket;
    int index;
    // Set under mutex_ when Serve leaves its read loop, which a bad length or this side's own
    // Close or Drop also causes.
    bool clientClosed = false;
  };

  bool Start(const std::string& address) {
    try {
      // Port 0 lets the system pick a free port, which can be read back only after the bind.
      const tcp::endpoint endpoint(asio::ip::make_address(address), 0);
      acceptor_.open(endpoint.protocol());
      acceptor_.set_option(asio::socket_base::reuse_address(true));
      acceptor_.bind(endpoint);
      acceptor_.listen(asio::socket_base::max_listen_connections);
      port_ = acceptor_.local_endpoint().port();
    } catch (const std::exception& error) {
      engine::Log::Error("Socket peer: cannot listen on {}: {}", address, error.what());
      return false;
    }
    address_ = address;
    // Accept is spawned before the thread starts because run() returns as soon as the context has
    // no work; the pending accept keeps it going.
    asio::co_spawn(io_, Accept(), asio::detached);
    thread_ = std::thread([this] { io_.run(); });
    return true;
  }

  void Stop() {
    // The thread is joined before anything is closed, so no coroutine is using the sockets by
    // then. A second call, such as the destructor's after an explicit Stop, finds nothing to join
    // and ignores the close errors.
    io_.stop();
    if (thread_.joinable()) thread_.join();
    error_code ignored;
    acceptor_.close(ignored);
    std::lock_guard lock(mutex_);
    for (auto& link : links_) link->socket.close(ignored);
  }

  asio::awaitable<void> Accept() {
    for (;;) {
      // Each socket gets its own strand as executor, which keeps reads, chunked writes and posted
      // closes on one link from running at the same time. as_tuple returns errors as values
      // instead of throwing them.
      auto [error, socket] =
          co_await acceptor_.async_accept(asio::make_strand(io_), asio::as_tuple(asio::use_awaitable));
      if (error) co_return;
      socket.set_option(tcp::no_delay(true));
      std::shared_ptr<Link> link;
      {
        std::lock_guard lock(mutex_);
        link = std::make_shared<Link>(std::move(socket), static_cast<int>(links_.size()) + 1);
        links_.push_back(link);
      }
      changed_.notify_all();
      asio::co_spawn(link->socket.get_executor(), Serve(link), asio::detached);
    }
  }

  // The link is taken by value so that the coroutine shares ownership of the socket for as long as
  // it runs.
  asio::awaitable<void> Serve(std::shared_ptr<Link> link) {
    for (;;) {
      // Four bytes of length, two of id and one check byte, whose value is not looked at.
      // async_read completes only with all seven bytes or an error, so a header split over several
      // segments is put together here.
      std::uint8_t header[7];
      auto [headerError, headerBytes] =
          co_await asio::async_read(link->socket, asio::buffer(header), asio::as_tuple(asio::use_awaitable));
      (void)headerBytes;
      if (headerError) break;
      std::int32_t total = 0;
      for (int i = 3; i >= 0; --i) total = static_cast<std::int32_t>((static_cast<std::uint32_t>(total) << 8) | header[i]);
      // The length includes the header: 7 means an empty payload and 10 leaves 3 bytes. A length
      // with its top bit set reads as negative and is refused here too, before the resize.
      if (total < 7 || total > kMaxPacket) break;
      SocketPacket packet;
      packet.connection = link->index;
      packet.id = static_cast<std::uint16_t>(header[4] | (header[5] << 8));
      packet.payload.resize(static_cast<std::size_t>(total - 7));
      auto [bodyError, bodyBytes] =
          co_await asio::async_read(link->socket, asio::buffer(packet.payload), asio::as_tuple(asio::use_awaitable));
      (void)bodyBytes;
      if (bodyError) break;
      SocketResponder responder;
      {
        // The packet is recorded before it is answered, and even when no responder exists. The
        // responder is copied so that it runs without the lock and may call Answer or Packets
        // itself. It runs on the network thread, so it must not call Write, Close or Drop, which
        // wait for that thread.
        std::lock_guard lock(mutex_);
        received_.push_back(packet);
        const auto found = responders_.find(packet.id);
        if (found != responders_.end()) responder = found->second;
      }
      changed_.notify_all();
      if (!responder) continue;
      for (const auto& answer : responder(packet)) {
        auto [writeError, written] =
            co_await asio::async_write(link->socket, asio::buffer(answer), asio::as_tuple(asio::use_awaitable));
        (void)written;
        if (writeError) break;
      }
    }
    {
      std::lock_guard lock(mutex_);
      link->clientClosed = true;
    }
    changed_.notify_all();
  }

  asio::awaitable<void> WriteChunks(std::shared_ptr<Link> link, SocketBytes bytes, std::size_t chunk,
                                    std::shared_ptr<std::promise<bool>> done) {
    asio::steady_timer pause(link->socket.get_executor());
    // Ten bytes with chunk 4 go out as 4, 4 and 2, with a pause before the second and third. Empty
    // input skips the loop and reports success.
    const std::size_t step = chunk == 0 ? bytes.size() : chunk;
    bool ok = true;
    for (std::size_t at = 0; at < bytes.size() && ok; at += step) {
      if (at > 0) {
        pause.expires_after(kChunkPause);
        co_await pause.async_wait(asio::as_tuple(asio::use_awaitable));
      }
      const std::size_t count = std::min(step, bytes.size() - at);
      auto [error, written] = co_await asio::async_write(link->socket, asio::buffer(bytes.data() + at, count),
                                                         asio::as_tuple(asio::use_awaitable));
      (void)written;
      ok = !error;
    }
    // Write blocks on this promise, so a failed write has to reach this line too; it ends the loop
    // through ok instead of throwing.
    done->set_value(ok);
  }

  // The newest connection; waits a while for the first one to be accepted.
  std::shared_ptr<Link> Newest() const {
    std::unique_lock lock(mutex_);
    // Gives null when no connection arrives in time. The link returned may already be closed.
    changed_.wait_for(lock, std::chrono::seconds(20), [&] { return !links_.empty(); });
    return links_.empty() ? nullptr : links_.back();
  }

  // Runs `action` on the link's strand and waits for it.
  template <class F>
  void OnStrand(const std::shared_ptr<Link>& link, F action) {
    std::promise<void> done;
    // Capturing locals by reference works because the function does not return until the posted
    // handler has set the promise.
    asio::post(link->socket.get_executor(), [&] {
      action();
      done.set_value();
    });
    done.get_future().wait();
  }

  // Declared before acceptor_ and links_ so that it outlives their sockets, which depend on it.
  asio::io_context io_;
  tcp::acceptor acceptor_{io_};
  std::thread thread_;
  std::string address_;
  std::uint16_t port_ = 0;
  mutable std::mutex mutex_;
  mutable std::condition_variable changed_;
  std::vector<std::shared_ptr<Link>> links_;
  // Grows for the life of the peer, so the count given to WaitForPackets is a total since the
  // start, not the number of new packets.
  std::vector<SocketPacket> received_;
  std::map<std::uint16_t, SocketResponder> responders_;
};

SocketPeer::SocketPeer() : impl_(std::make_unique<Impl>()) {}

// Destroying a std::thread that is still joinable would terminate the process, hence the Stop.
SocketPeer::~SocketPeer() { Stop(); }

bool SocketPeer::Start(const std::string& address) { return impl_->Start(address); }

void SocketPeer::Stop() { impl_->Stop(); }

std::uint16_t SocketPeer::Port() const { return impl_->port_; }

const std::string& SocketPeer::Address() const { return impl_->address_; }

bool SocketPeer::Ipv6LoopbackAvailable() {
  asio::io_context io;
  tcp::acceptor probe(io);
  error_code error;
  probe.open(tcp::v6(), error);
  // Binding to ::1 is the real test, since a v6 socket can open on a machine without that address.
  // The probe closes itself on return.
  if (!error) probe.bind(tcp::endpoint(asio::ip::address_v6::loopback(), 0), error);
  return !error;
}

void SocketPeer::Answer(std::uint16_t id, SocketResponder responder) {
  std::lock_guard lock(impl_->mutex_);
  // A packet already being answered keeps the copy Serve took; later ones get the new responder.
  impl_->responders_[id] = std::move(responder);
}

void SocketPeer::EchoPings() {
  Answer(65535, [](const SocketPacket&) { return std::vector<SocketBytes>{Frame(65535)}; });
}

void SocketPeer::AnswerRecovery(std::uint8_t result, const std::string& session, const std::vector<std::string>& keys) {
  SocketBytes payload{result};
  // A nonzero result is sent as a single byte with no session or keys after it.
  if (result == 0) {
    PutString16(payload, session);
    PutInt32(payload, static_cast<std::int32_t>(keys.size()));
    for (const auto& key : keys) PutString16(payload, key);
  }
  Answer(65533, [answer = Frame(65533, payload)](const SocketPacket&) { return std::vector<SocketBytes>{answer}; });
}

bool SocketPeer::Write(const SocketBytes& bytes, std::size_t chunk) {
  const auto link = impl_->Newest();
  if (!link) return false;
  auto done = std::make_shared<std::promise<bool>>();
  auto result = done->get_future();
  asio::co_spawn(link->socket.get_executor(), impl_->WriteChunks(link, bytes, chunk, done), asio::detached);
  return result.get();
}

void SocketPeer::Close() {
  if (const auto link = impl_->Newest()) {
    impl_->OnStrand(link, [&] {
      error_code ignored;
      // The shutdown announces the end of the stream to the client. The read pending in Serve then
      // fails, which ends that coroutine.
      link->socket.shutdown(tcp::socket::shutdown_both, ignored);
      link->socket.close(ignored);
    });
  }
}

void SocketPeer::Drop() {
  if (const auto link = impl_->Newest()) {
    impl_->OnStrand(link, [&] {
      error_code ignored;
      // Linger with a zero timeout makes the close discard unsent data and send a reset instead of
      // a normal end of stream.
      link->socket.set_option(asio::socket_base::linger(true, 0), ignored);
      link->socket.close(ignored);
    });
  }
}

std::vector<SocketPacket> SocketPeer::Packets() const {
  std::lock_guard lock(impl_->mutex_);
  return impl_->received_;
}

std::vector<SocketPacket> SocketPeer::Packets(std::uint16_t id) const {
  std::vector<SocketPacket> matching;
  for (auto& packet : Packets()) {
    if (packet.id == id) matching.push_back(std::move(packet));
  }
  return matching;
}

bool SocketPeer::WaitForPackets(std::size_t count, std::chrono::milliseconds wait) const {
  std::unique_lock lock(impl_->mutex_);
  return impl_->changed_.wait_for(lock, wait, [&] { return impl_->received_.size() >= count; });
}

int SocketPeer::Connections() const {
  std::lock_guard lock(impl_->mutex_);
  return static_cast<int>(impl_->links_.size());
}

bool SocketPeer::WaitForConnections(int count, std::chrono::milliseconds wait) const {
  std::unique_lock lock(impl_->mutex_);
  return impl_->changed_.wait_for(lock, wait, [&] { return static_cast<int>(impl_->links_.size()) >= count; });
}

bool SocketPeer::WaitForClientClose(int connection, std::chrono::milliseconds wait) const {
  std::unique_lock lock(impl_->mutex_);
  return impl_->changed_.wait_for(lock, wait, [&] {
    // A number below 1 or not yet accepted counts as not closed, so the wait goes on until the
    // link appears and closes or the time runs out.
    return connection >= 1 && connection <= static_cast<int>(impl_->links_.size()) &&
           impl_->links_[static_cast<std::size_t>(connection - 1)]->clientClosed;
  });
}

SocketBytes SocketPeer::Frame(std::uint16_t id, const SocketBytes& payload) {
  SocketBytes bytes;
  bytes.reserve(payload.size() + 7);
  // The length counts the seven header bytes: id 2 with a 3-byte payload starts 0A 00 00 00 02 00
  // 00.
  PutInt32(bytes, static_cast<std::int32_t>(payload.size() + 7));
  PutLittleEndian(bytes, id);
  bytes.push_back(0);
  bytes.insert(bytes.end(), payload.begin(), payload.end());
  return bytes;
}

void SocketPeer::PutInt32(SocketBytes& out, std::int32_t value) { PutLittleEndian(out, value); }

void SocketPeer::PutInt64(SocketBytes& out, std::int64_t value) { PutLittleEndian(out, value); }

void SocketPeer::PutString16(SocketBytes& out, const std::string& text) {
  // The prefix counts bytes, not characters: "ab" becomes 02 00 61 62.
  PutLittleEndian(out, static_cast<std::uint16_t>(text.size()));
  out.insert(out.end(), text.begin(), text.end());
}


void SocketPeer::AnswerSession(std::uint8_t answer) {
  Answer(1, [frame = Frame(1, SocketBytes{answer})](const SocketPacket&) { return std::vector<SocketBytes>{frame}; });
}

SocketBytes SocketPeer::InvocationFrame(const std::string& method, const std::vector<std::string>& jsonArguments) {
  SocketBytes payload;
  PutString16(payload, method);
  PutInt32(payload, static_cast<std::int32_t>(jsonArguments.size()));
  for (const auto& argument : jsonArguments) PutString16(payload, argument);
  return Frame(2, payload);
}

bool SocketPeer::ReadInvocation(const SocketBytes& payload, SocketInvocation& out) {
  std::size_t at = 0;
  // Moves the cursor past count bytes, which callers then read backwards from at. Since at never
  // passes the payload's size, the subtraction cannot wrap.
  const auto take = [&](std::size_t count) {
    if (payload.size() - at < count) return false;
    at += count;
    return true;
  };
  const auto readString = [&](std::string& text) {
    if (!take(2)) return false;
    const std::size_t length = payload[at - 2] | (payload[at - 1] << 8);
    if (!take(length)) return false;
    text.assign(payload.begin() + static_cast<std::ptrdiff_t>(at - length), payload.begin() + static_cast<std::ptrdiff_t>(at));
    return true;
  };
  out = SocketInvocation{};
  if (!readString(out.method) || !take(4)) return false;
  std::uint32_t count = 0;
  for (int i = 0; i < 4; ++i) count |= static_cast<std::uint32_t>(payload[at - 4 + i]) << (8 * i);
  // Nothing is reserved from count, so a huge value simply fails at the first missing string.
  // Arguments read before a failure stay in out.
  for (std::uint32_t i = 0; i < count; ++i) {
    std::string argument;
    if (!readString(argument)) return false;
    out.arguments.push_back(std::move(argument));
  }
  // Bytes left over after the last argument make the payload malformed.
  return at == payload.size();
}

std::vector<SocketInvocation> SocketPeer::Invocations() const {
  std::vector<SocketInvocation> found;
  for (const auto& packet : Packets(2)) {
    SocketInvocation invocation;
    if (!ReadInvocation(packet.payload, invocation)) continue;
    // The payload does not carry the connection number, so it comes from the packet.
    invocation.connection = packet.connection;
    found.push_back(std::move(invocation));
  }
  return found;
}

bool SocketPeer::Invoke(const std::string& method, const std::vector<std::string>& jsonArguments) {
  return Write(InvocationFrame(method, jsonArguments));
}

}  // namespace peer

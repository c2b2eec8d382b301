#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "net/rest/HttpClientHandler.h"

namespace {

// A loopback HTTP/1.1 server that keeps every connection open, counts the
// connections it accepted and records each request's head and body. With
// `answeredPerConnection` it answers that many requests of a connection and
// drops the connection, unanswered, once it has read the next one.
class KeepAliveServer {
 public:
  explicit KeepAliveServer(int answeredPerConnection = -1) : answeredPerConnection_(answeredPerConnection) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    socklen_t length = sizeof(address);
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    ::listen(listener_, 16);
    acceptor_ = std::thread([this] { Accept(); });
  }
  ~KeepAliveServer() {
    stopping_ = true;
    ::shutdown(listener_, SHUT_RDWR);
    ::close(listener_);
    acceptor_.join();
    std::lock_guard lock(mutex_);
    for (int socket : sockets_) ::shutdown(socket, SHUT_RDWR);
    for (auto& reader : readers_) reader.join();
    for (int socket : sockets_) ::close(socket);
  }

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/x"; }
  int Accepted() const { return accepted_.load(); }
  std::vector<std::string> Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
  }

 private:
  void Accept() {
    while (!stopping_) {
      const int socket = ::accept(listener_, nullptr, nullptr);
      if (socket < 0) return;
      accepted_.fetch_add(1);
      std::lock_guard lock(mutex_);
      sockets_.push_back(socket);
      readers_.emplace_back([this, socket] { Serve(socket); });
    }
  }
  void Serve(int socket) {
    int answered = 0;
    std::string pending;
    char chunk[4096];
    while (true) {
      const auto end = pending.find("\r\n\r\n");
      if (end != std::string::npos) {
        std::size_t bodyLength = 0;
        const auto header = pending.find("Content-Length: ");
        if (header != std::string::npos && header < end) bodyLength = std::stoul(pending.substr(header + 16));
        if (pending.size() >= end + 4 + bodyLength) {
          {
            std::lock_guard lock(mutex_);
            requests_.push_back(pending.substr(0, end + 4 + bodyLength));
          }
          pending.erase(0, end + 4 + bodyLength);
          if (answeredPerConnection_ >= 0 && answered++ >= answeredPerConnection_) {
            ::shutdown(socket, SHUT_RDWR);
            return;
          }
          const std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}";
          if (::send(socket, reply.data(), reply.size(), MSG_NOSIGNAL) < 0) return;
          continue;
        }
      }
      const ssize_t read = ::recv(socket, chunk, sizeof(chunk), 0);
      if (read <= 0) return;
      pending.append(chunk, static_cast<std::size_t>(read));
    }
  }

  int answeredPerConnection_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::atomic<int> accepted_{0};
  std::thread acceptor_;
  mutable std::mutex mutex_;
  std::vector<int> sockets_;
  std::vector<std::thread> readers_;
  std::vector<std::string> requests_;
};

Network::HttpSendResult SendOnce(Network::HttpClientHandler& handler, const std::string& url,
                                 const std::string& method, const std::string& body) {
  Network::HttpRequestMessage message;
  message.Method = method;
  message.Body = body;
  if (!body.empty()) message.ContentType = "text/json; charset=utf-8";
  Network::HttpSendContext context;
  context.Address = url;
  context.Timeout = std::chrono::seconds(5);
  return handler.Send(message, context);
}

// A thread's requests to one host share its kept-alive connection, GETs and
// POSTs alike, and a send on a reused handle carries nothing of the one before.
TEST(ConnectionReuseTest, AThreadsGetsAndPostsShareOneConnection) {
  KeepAliveServer server;
  Network::HttpClientHandler handler;
  std::thread worker([&] {
    const auto get = SendOnce(handler, server.Url(), "GET", "");
    const auto post = SendOnce(handler, server.Url(), "POST", R"({"a":1})");
    const auto empty = SendOnce(handler, server.Url(), "POST", "");
    const auto again = SendOnce(handler, server.Url(), "GET", "");
    for (const auto* result : {&get, &post, &empty, &again}) {
      ASSERT_TRUE(result->Response.has_value());
      EXPECT_EQ(result->Response->StatusCode, 200);
      EXPECT_EQ(result->Response->Body, "{}");
    }
  });
  worker.join();
  EXPECT_EQ(server.Accepted(), 1);
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 4u);
  EXPECT_EQ(requests[0].rfind("GET /x", 0), 0u);
  EXPECT_EQ(requests[1].rfind("POST /x", 0), 0u);
  EXPECT_NE(requests[1].find("Content-Length: 7\r\n"), std::string::npos);
  EXPECT_NE(requests[1].find(R"({"a":1})"), std::string::npos);
  EXPECT_EQ(requests[2].rfind("POST /x", 0), 0u);
  EXPECT_NE(requests[2].find("Content-Length: 0\r\n"), std::string::npos);
  EXPECT_EQ(requests[3].rfind("GET /x", 0), 0u);
  EXPECT_EQ(requests[3].find("Content-Length"), std::string::npos);
  EXPECT_EQ(requests[3].find(R"({"a":1})"), std::string::npos);
}

// A POST whose reused connection the server drops after reading it, before
// answering, reaches the server once and fails as a lost connection, with or
// without a body; the transport does not send it again on a new connection.
TEST(ConnectionReuseTest, APostOnADroppedReusedConnectionIsReceivedOnceAndFails) {
  for (const std::string body : {R"({"team":"Ice"})", ""}) {
    SCOPED_TRACE("body \"" + body + "\"");
    KeepAliveServer server(1);
    Network::HttpClientHandler handler;
    std::thread worker([&] {
      const auto first = SendOnce(handler, server.Url(), "GET", "");
      ASSERT_TRUE(first.Response.has_value());
      const auto post = SendOnce(handler, server.Url(), "POST", body);
      EXPECT_FALSE(post.Response.has_value());
      EXPECT_EQ(post.Error, Network::HttpSendError::Transport);
      // The thread's next request opens a new connection and is answered.
      const auto next = SendOnce(handler, server.Url(), "GET", "");
      ASSERT_TRUE(next.Response.has_value());
      EXPECT_EQ(next.Response->StatusCode, 200);
    });
    worker.join();
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[1].rfind("POST /x", 0), 0u);
    EXPECT_EQ(requests[2].rfind("GET /x", 0), 0u);
  }
}

// Threads sending at the same time all get their answers; each thread's
// POSTs share the thread's connection.
TEST(ConnectionReuseTest, ConcurrentPostsAreAllAnsweredOnTheirThreadsConnections) {
  KeepAliveServer server;
  Network::HttpClientHandler handler;
  std::vector<std::thread> workers;
  std::atomic<int> answered{0};
  for (int t = 0; t < 4; ++t) {
    workers.emplace_back([&] {
      for (int i = 0; i < 5; ++i) {
        const auto result = SendOnce(handler, server.Url(), "POST", R"({"n":1})");
        if (result.Response && result.Response->StatusCode == 200 && result.Response->Body == "{}") {
          answered.fetch_add(1);
        }
      }
    });
  }
  for (auto& worker : workers) worker.join();
  EXPECT_EQ(answered.load(), 20);
  EXPECT_EQ(server.Accepted(), 4);
}

}  // namespace

/*
 * Answers HTTP requests for tests on one background thread, one connection at a time. The
 * constructor listens before it starts the thread, so Url() can be used as soon as the object
 * exists. Route() may change the table while the thread serves, since both hold mutex_ around
 * routes_. A connection carries one request and is closed after its answer.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include <fmt/format.h>

namespace engine::platform_testing {

// A minimal HTTP/1.1 server on 127.0.0.1 and an ephemeral port, answering
// each path from a fixed table (unknown paths get 404) and counting requests.
class LoopbackHttpServer {
 public:
  struct Answer {
    int status = 200;
    std::string body;
    // A Location header, when not empty.
    std::string location = {};
  };

  LoopbackHttpServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener_, 16);
    // The bind left the port at 0, so the kernel chose a free one; getsockname writes it into
    // address in network byte order.
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
  }
  ~LoopbackHttpServer() {
    // Set before the shutdown that wakes a waiting accept, so the loop sees it and join can
    // return.
    stopping_ = true;
    ::shutdown(listener_, SHUT_RDWR);
    ::close(listener_);
    thread_.join();
  }

  void Route(const std::string& path, Answer answer) {
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(answer);
  }
  std::string Url(const std::string& path) const { return fmt::format("http://127.0.0.1:{}{}", port_, path); }
  int Port() const { return port_; }
  int Requests() const { return requests_.load(); }

 private:
  void Serve() {
    while (!stopping_) {
      int client = ::accept(listener_, nullptr, nullptr);
      if (client < 0) continue;
      std::string request;
      char buffer[4096];
      // Headers may arrive in pieces, so this reads up to the blank line that ends them.
      while (request.find("\r\n\r\n") == std::string::npos) {
        ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
        if (got <= 0) break;
        request.append(buffer, static_cast<std::size_t>(got));
      }
      // Counted before the answer goes out, so a client that has its answer is already in
      // Requests().
      ++requests_;
      std::string path;
      if (auto space = request.find(' '); space != std::string::npos) {
        // In "GET /probe HTTP/1.1" the spaces are at 3 and 10, so this takes 6 characters from 4:
        // "/probe".
        path = request.substr(space + 1, request.find(' ', space + 1) - space - 1);
      }
      Answer answer{404, "missing"};
      {
        std::lock_guard lock(mutex_);
        if (auto it = routes_.find(path); it != routes_.end()) answer = it->second;
      }
      const std::string location = answer.location.empty() ? "" : "Location: " + answer.location + "\r\n";
      std::string response = fmt::format("HTTP/1.1 {} X\r\n{}Content-Length: {}\r\nConnection: close\r\n\r\n",
                                         answer.status, location, answer.body.size()) +
                             answer.body;
      ::send(client, response.data(), response.size(), MSG_NOSIGNAL);
      ::close(client);
    }
  }

  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::atomic<int> requests_{0};
  std::mutex mutex_;
  std::map<std::string, Answer> routes_;
  std::thread thread_;
};

}  // namespace engine::platform_testing

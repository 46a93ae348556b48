#include "LoopbackReceiver.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace analytics_test {

namespace {

constexpr std::size_t kMaxRequestBytes = std::size_t{64} * 1024;

int BindLoopback(std::uint16_t* port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) throw std::runtime_error("socket failed");
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 asks the kernel for a free port, so runs side by side do not collide; getsockname then
  // reads back the number it chose.
  address.sin_port = 0;
  auto* raw = reinterpret_cast<sockaddr*>(&address);
  socklen_t length = sizeof(address);
  if (::bind(fd, raw, sizeof(address)) != 0 || ::getsockname(fd, raw, &length) != 0) {
    ::close(fd);
    throw std::runtime_error("bind on 127.0.0.1 failed");
  }
  *port = ntohs(address.sin_port);
  return fd;
}

int MillisecondsUntil(std::chrono::steady_clock::time_point until, int slice) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
  // The lower bound matters because poll takes a negative timeout as wait forever. With 20 ms left
  // and a slice of 50 this gives 20; past the deadline it gives 0.
  return static_cast<int>(std::clamp<long long>(left.count(), 0, slice));
}

std::string LowerCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::size_t ContentLength(const std::string& lowerHeaders) {
  const std::string key = "content-length:";
  const std::size_t at = lowerHeaders.find(key);
  if (at == std::string::npos) return 0;
  // stoul skips the blank after the colon and stops at the first non-digit, so a value of 12
  // followed by a line break yields 12.
  return static_cast<std::size_t>(std::stoul(lowerHeaders.substr(at + key.size())));
}

}  // namespace

LoopbackReceiver::LoopbackReceiver(Mode mode, std::size_t maxRequests, std::chrono::milliseconds lifetime) {
  listenFd_ = BindLoopback(&port_);
  if (::listen(listenFd_, 16) != 0) {
    ::close(listenFd_);
    throw std::runtime_error("listen failed");
  }
  if (mode == Mode::Answer) {
    const auto until = std::chrono::steady_clock::now() + lifetime;
    thread_ = std::thread([this, maxRequests, until] { Serve(maxRequests, until); });
  }
}

LoopbackReceiver::~LoopbackReceiver() {
  stop_ = true;
  // The thread polls listenFd_, so it must have ended before the descriptor is closed. A blackhole
  // has no thread to join.
  if (thread_.joinable()) thread_.join();
  ::close(listenFd_);
}

std::string LoopbackReceiver::Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/collect"; }

std::vector<ReceivedRequest> LoopbackReceiver::WaitFor(std::size_t count, std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  arrived_.wait_for(lock, limit, [&] { return requests_.size() >= count; });
  return requests_;
}

void LoopbackReceiver::Serve(std::size_t maxRequests, std::chrono::steady_clock::time_point until) {
  std::size_t served = 0;
  while (!stop_ && served < maxRequests && std::chrono::steady_clock::now() < until) {
    pollfd waiting{listenFd_, POLLIN, 0};
    if (::poll(&waiting, 1, MillisecondsUntil(until, 50)) <= 0) continue;
    const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    HandleConnection(fd, std::min(until, std::chrono::steady_clock::now() + std::chrono::seconds(2)));
    ::close(fd);
    ++served;
  }
}

void LoopbackReceiver::HandleConnection(int fd, std::chrono::steady_clock::time_point until) {
  std::string data;
  std::size_t headerEnd = std::string::npos;
  std::size_t wanted = 0;
  char buffer[4096];
  while (!stop_ && data.size() < kMaxRequestBytes && std::chrono::steady_clock::now() < until) {
    // The 4 is the length of the blank-line mark: with headerEnd at 100 and a body of 12, reading
    // stops at 116 bytes.
    if (headerEnd != std::string::npos && data.size() >= headerEnd + 4 + wanted) break;
    pollfd readable{fd, POLLIN, 0};
    if (::poll(&readable, 1, MillisecondsUntil(until, 50)) <= 0) continue;
    const ssize_t got = ::recv(fd, buffer, sizeof(buffer), 0);
    if (got <= 0) return;
    data.append(buffer, static_cast<std::size_t>(got));
    if (headerEnd == std::string::npos && (headerEnd = data.find("\r\n\r\n")) != std::string::npos) {
      wanted = ContentLength(LowerCase(data.substr(0, headerEnd)));
    }
  }
  // A timeout, a stop or the size cap can leave the request incomplete; it then gets no answer and
  // is not stored.
  if (headerEnd == std::string::npos || data.size() < headerEnd + 4 + wanted) return;

  static constexpr char kAnswer[] = "HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
  ::send(fd, kAnswer, sizeof(kAnswer) - 1, MSG_NOSIGNAL);

  const std::size_t lineEnd = data.find("\r\n");
  ReceivedRequest request{data.substr(0, lineEnd), LowerCase(data.substr(lineEnd + 2, headerEnd - lineEnd - 2)),
                          data.substr(headerEnd + 4, wanted)};
  {
    // The answer went out before this point, so a client can finish before its request is listed;
    // a test has to wait for it.
    std::lock_guard lock(mutex_);
    requests_.push_back(std::move(request));
  }
  arrived_.notify_all();
}

std::uint16_t ClosedLoopbackPort() {
  std::uint16_t port = 0;
  ::close(BindLoopback(&port));
  return port;
}

}  // namespace analytics_test

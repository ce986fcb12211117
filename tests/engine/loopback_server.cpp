/*
 * Runs a scripted TCP server on the loopback address, driven from the poll list. Start opens a
 * non-blocking listener and registers ServiceActive, which passes each poll round to the server
 * held in gActive. Each Service round accepts every pending connection, gives it the next queued
 * script or a default of read-request-then-close, and advances every connection's script as far as
 * it can go without blocking. A step that must wait is retried on a later round, so each
 * connection keeps its step index, its unsent output and its wait deadline.
 */
#include "engine/loopback_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <strings.h>

#include "engine/poll.h"
#include "engine/timerint.h"

namespace {

// The poll function is a plain function with no context, so it reaches the server through this
// pointer, which Start sets and Stop clears.
LoopbackServer* gActive = nullptr;

void ServiceActive() {
  if (gActive) gActive->Service();
}

}  // namespace

// Finds the blank line that ends the headers, then checks each header line that follows a CRLF for
// Content-Length, ignoring case. The text must run that many bytes past the blank line. For
// example, headers ending at offset 40 with Content-Length: 5 need at least 49 bytes. A later
// Content-Length overrides an earlier one, and a value that does not parse counts as 0.
bool LoopbackRequestComplete(const std::string& text) {
  size_t end = text.find("\r\n\r\n");
  if (end == std::string::npos) return false;
  size_t body = 0;
  size_t at = 0;
  while ((at = text.find("\r\n", at)) != std::string::npos && at < end) {
    at += 2;
    static const char kName[] = "content-length:";
    if (strncasecmp(text.c_str() + at, kName, sizeof kName - 1) == 0)
      body = std::strtoul(text.c_str() + at + sizeof kName - 1, nullptr, 10);
  }
  return text.size() >= end + 4 + body;
}

LoopbackServer::~LoopbackServer() { Stop(); }

// Stop runs first so that a restart drops the earlier listener and poll entry. getsockname reads
// back the port the kernel picked when port is 0. On any failure, Stop closes the listener and
// nothing is registered.
bool LoopbackServer::Start(int receiveBuffer, uint16_t port) {
  Stop();
  listener_ = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (listener_ < 0) return false;
  int one = 1;
  setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  // Set before listen so that accepted sockets inherit the small buffer.
  if (receiveBuffer > 0) setsockopt(listener_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
  sockaddr_in at{};
  at.sin_family = AF_INET;
  at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  at.sin_port = htons(port);
  socklen_t size = sizeof at;
  if (bind(listener_, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0 || listen(listener_, 8) != 0 ||
      getsockname(listener_, reinterpret_cast<sockaddr*>(&at), &size) != 0) {
    Stop();
    return false;
  }
  port_ = ntohs(at.sin_port);
  gActive = this;
  pollKey_ = AddPollFunction(ServiceActive, -1, 0);
  return true;
}

void LoopbackServer::Stop() {
  // Closed connections stay in the vector with fd -1, so Received still reports them.
  for (Connection& c : connections_) CloseConnection(c, false);
  if (listener_ >= 0) close(listener_);
  listener_ = -1;
  // Skipped once the poll list is shut down, so Stop and the destructor still work after that.
  if (pollKey_ >= 0 && PollIsInitialised()) RemovePollFunction(pollKey_);
  pollKey_ = -1;
  if (gActive == this) gActive = nullptr;
}

void LoopbackServer::Script(std::vector<Step> steps) { scripts_.push_back(std::move(steps)); }

std::string LoopbackServer::Received(int connection) const {
  if (connection < 0 || connection >= Connections()) return {};
  return connections_[static_cast<size_t>(connection)].received;
}

void LoopbackServer::CloseConnection(Connection& c, bool reset) {
  if (c.fd < 0) return;
  if (reset) {
    // A zero linger time makes close send a reset and drop unsent data.
    linger hard{1, 0};
    setsockopt(c.fd, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
  }
  close(c.fd);
  c.fd = -1;
}

// Loops until accept4 fails, which on the non-blocking listener includes having nothing pending.
// Scripts are handed out in the order connections are accepted.
void LoopbackServer::Accept() {
  for (;;) {
    int fd = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) return;
    Connection c;
    c.fd = fd;
    if (nextScript_ < scripts_.size())
      c.script = scripts_[nextScript_++];
    else
      c.script = {Request(), Close()};
    connections_.push_back(std::move(c));
  }
}

void LoopbackServer::Service() {
  if (listener_ < 0) return;
  Accept();
  for (Connection& c : connections_) Run(c);
}

void LoopbackServer::Run(Connection& c) {
  if (c.fd < 0) return;
  if (c.reading) {
    char chunk[4096];
    for (;;) {
      ssize_t n = recv(c.fd, chunk, sizeof chunk, MSG_DONTWAIT);
      // End of stream or an error only ends the drain. A peer that has gone is noticed by send.
      if (n <= 0) break;
      c.received.append(chunk, static_cast<size_t>(n));
    }
  }
  for (;;) {
    // Send what is queued as far as the client takes it.
    while (!c.outbox.empty()) {
      ssize_t n = send(c.fd, c.outbox.data(), c.outbox.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
      // The client's buffer is full, so the rest stays queued for a later round.
      if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) break;
      if (n <= 0) {  // the client has gone
        CloseConnection(c, false);
        return;
      }
      c.outbox.erase(0, static_cast<size_t>(n));
    }
    // Past the last step, the connection closes only once its output is drained.
    if (c.step >= c.script.size()) {
      if (c.outbox.empty()) CloseConnection(c, false);
      return;
    }
    const Step& s = c.script[c.step];
    switch (s.kind) {
      case Step::Request:
        if (!LoopbackRequestComplete(c.received)) return;
        break;
      case Step::Send:
        c.outbox += s.bytes;
        break;
      case Step::Wait:
        if (!c.outbox.empty()) return;
        if (!c.waiting) {
          c.waiting = true;
          // The deadline is set only on the first visit, so later rounds compare against the same
          // tick.
          c.waitUntil = TimerTicks + s.ticks;
        }
        if (TimerTicks < c.waitUntil) return;
        c.waiting = false;
        break;
      case Step::Close:
        if (!c.outbox.empty()) return;
        CloseConnection(c, false);
        return;
      case Step::Reset:
        CloseConnection(c, true);
        return;
      // Without reads the kernel buffer fills, and the client's sends stall.
      case Step::StopReading:
        c.reading = false;
        break;
    }
    ++c.step;
  }
}

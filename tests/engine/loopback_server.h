// A scripted TCP server on 127.0.0.1 for the socket and HTTP tests.
//
// It runs from the poll list on the main thread: the client's waiting loops
// call Poll, which accepts, reads and answers. Each accepted connection plays
// the next script given (a connection without one reads a request and closes);
// waits are counted in ticks, so under the virtual clock a slow server costs
// no real time. What each connection received is kept.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class LoopbackServer {
 public:
  struct Step {
    enum Kind { Request, Send, Wait, Close, Reset, StopReading } kind;
    std::string bytes;
    uint32_t ticks = 0;
  };
  // Waits until a whole request arrived: headers and, when they give one, a
  // Content-Length body.
  static Step Request() { return {Step::Request, {}, 0}; }
  static Step Send(std::string bytes) { return {Step::Send, std::move(bytes), 0}; }
  // Waits this many ticks once everything before is sent.
  static Step Wait(uint32_t ticks) { return {Step::Wait, {}, ticks}; }
  // Closes once everything before is sent (also the end of every script).
  static Step Close() { return {Step::Close, {}, 0}; }
  // Closes at once with a reset, whatever is unread or unsent.
  static Step Reset() { return {Step::Reset, {}, 0}; }
  // Reads nothing more: a peer that does not take what it is sent.
  static Step StopReading() { return {Step::StopReading, {}, 0}; }

  LoopbackServer() = default;
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  // Listens on 127.0.0.1 (on an ephemeral port unless one is given) and joins
  // the poll list (which must be initialised). A receive buffer size above 0
  // is set on the listening socket, so accepted connections take little
  // before they stall.
  bool Start(int receiveBuffer = 0, uint16_t port = 0);
  void Stop();
  uint16_t Port() const { return port_; }

  // The script of the next connection that has none yet.
  void Script(std::vector<Step> steps);
  // A common script: read the request, send the reply, close.
  void Reply(std::string reply) { Script({Request(), Send(std::move(reply)), Close()}); }

  // Connections accepted so far and what each received.
  int Connections() const { return static_cast<int>(connections_.size()); }
  std::string Received(int connection = 0) const;

  // One round of work (the poll function calls it).
  void Service();

 private:
  struct Connection {
    int fd = -1;
    std::vector<Step> script;
    size_t step = 0;
    uint32_t waitUntil = 0;
    bool waiting = false;
    bool reading = true;
    std::string received;
    std::string outbox;
  };
  void Accept();
  void Run(Connection& c);
  static void CloseConnection(Connection& c, bool reset);

  int listener_ = -1;
  uint16_t port_ = 0;
  int16_t pollKey_ = -1;
  std::vector<std::vector<Step>> scripts_;
  size_t nextScript_ = 0;
  std::vector<Connection> connections_;
};

// Whether a request (headers, then a Content-Length body when announced) is
// complete in `text`.
bool LoopbackRequestComplete(const std::string& text);

// TCP sockets over IPv4 on POSIX.
#include "platform/sockets.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// Maps an errno value onto the three result codes. EINPROGRESS and EALREADY from a non-blocking
// connect, and EINTR, all count as "try again", so a caller retries instead of dropping the
// socket. The #if leaves out the EWOULDBLOCK label where it equals EAGAIN, because a duplicate
// case label would not compile.
int32_t FromErrno(int error) {
  switch (error) {
    case EAGAIN:
#if EWOULDBLOCK != EAGAIN
    case EWOULDBLOCK:
#endif
    case EINPROGRESS:
    case EALREADY:
    case EINTR:
      return PLAT_SOCK_WOULD_BLOCK;
    case ENETDOWN:
    case ENETUNREACH:
    case EHOSTUNREACH:
      return PLAT_SOCK_NET_DOWN;
    default:
      return PLAT_SOCK_FAILED;
  }
}

// Services the system's list may lack on a minimal machine.
struct KnownService {
  const char* name;
  uint16_t port;
};
constexpr KnownService kKnownServices[] = {
    {"ftp", 21}, {"ssh", 22}, {"telnet", 23}, {"smtp", 25}, {"http", 80}, {"www", 80},
    {"pop3", 110}, {"nntp", 119}, {"imap", 143}, {"https", 443}, {"http-alt", 8080},
};

// Fails on null or empty; `limit` is an inclusive length, so a limit of 255 accepts a
// 255-character name and rejects a 256-character one.
bool ValidName(const char* name, size_t limit) {
  if (!name || !*name) return false;
  return std::strlen(name) <= limit;
}

}  // namespace

int32_t PlatSockStartup(PlatSockInfo* info) {
  if (!info) return PLAT_SOCK_FAILED;
  *info = {};
  info->versionMajor = 1;
  info->versionMinor = 1;
  std::snprintf(info->description, sizeof info->description, "POSIX sockets (IPv4, TCP)");
  std::snprintf(info->systemStatus, sizeof info->systemStatus, "Running");
  // sysconf answers -1 when the limit is unknown, and a value may not fit an int; either way 1024
  // is reported.
  long open = sysconf(_SC_OPEN_MAX);
  info->maxSockets = open > 0 && open < 0x7FFFFFFF ? static_cast<int>(open) : 1024;
  // The largest UDP payload over IPv4: 65535 less the 20-byte IPv4 header and the 8-byte UDP
  // header.
  info->maxUdpSize = 65507;
  return PLAT_SOCK_OK;
}

// Startup loads nothing, so there is nothing to release.
int32_t PlatSockCleanup() { return PLAT_SOCK_OK; }

int32_t PlatSockResolveHost(const char* name, uint32_t* address) {
  if (!address) return PLAT_SOCK_FAILED;
  *address = 0;
  if (!ValidName(name, 255)) return PLAT_SOCK_FAILED;
  in_addr dotted{};
  if (inet_pton(AF_INET, name, &dotted) == 1) {
    *address = ntohl(dotted.s_addr);
    return PLAT_SOCK_OK;
  }
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (getaddrinfo(name, nullptr, &hints, &found) != 0 || !found) return PLAT_SOCK_FAILED;
  int32_t result = PLAT_SOCK_FAILED;
  for (addrinfo* a = found; a; a = a->ai_next) {
    // Entries that are not IPv4 or are too short for a sockaddr_in are skipped; the first usable
    // one wins.
    if (a->ai_family != AF_INET || a->ai_addrlen < sizeof(sockaddr_in)) continue;
    *address = ntohl(reinterpret_cast<const sockaddr_in*>(a->ai_addr)->sin_addr.s_addr);
    result = PLAT_SOCK_OK;
    break;
  }
  freeaddrinfo(found);
  return result;
}

int32_t PlatSockServicePort(const char* service, const char* protocol, uint16_t* port) {
  if (!port) return PLAT_SOCK_FAILED;
  *port = 0;
  if (!ValidName(service, 63) || !ValidName(protocol, 15)) return PLAT_SOCK_FAILED;
  if (const servent* s = getservbyname(service, protocol)) {
    *port = ntohs(static_cast<uint16_t>(s->s_port));
    return *port ? PLAT_SOCK_OK : PLAT_SOCK_FAILED;
  }
  // The built-in list is consulted only for "tcp", and only after the system lookup misses.
  if (std::strcmp(protocol, "tcp") != 0) return PLAT_SOCK_FAILED;
  for (const KnownService& k : kKnownServices) {
    if (std::strcmp(k.name, service) == 0) {
      *port = k.port;
      return PLAT_SOCK_OK;
    }
  }
  return PLAT_SOCK_FAILED;
}

int32_t PlatSockCreateTcp(PlatSocket* out) {
  if (!out) return PLAT_SOCK_FAILED;
  *out = PLAT_NO_SOCKET;
  // Non-blocking and close-on-exec are set at creation, so there is no window where the descriptor
  // lacks either flag.
  int s = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (s < 0) return FromErrno(errno);
  *out = s;
  return PLAT_SOCK_OK;
}

int32_t PlatSockConnect(PlatSocket socket, uint32_t address, uint16_t port) {
  if (socket < 0) return PLAT_SOCK_FAILED;
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_addr.s_addr = htonl(address);
  to.sin_port = htons(port);
  // On a non-blocking socket the first answer is usually EINPROGRESS, which FromErrno reports as
  // PLAT_SOCK_WOULD_BLOCK.
  if (connect(socket, reinterpret_cast<const sockaddr*>(&to), sizeof to) == 0) return PLAT_SOCK_OK;
  return FromErrno(errno);
}

int32_t PlatSockClose(PlatSocket socket) {
  if (socket < 0) return PLAT_SOCK_FAILED;
  // The descriptor is gone whatever close answers (EINTR included).
  if (close(socket) == 0 || errno == EINTR) return PLAT_SOCK_OK;
  return PLAT_SOCK_FAILED;
}

int32_t PlatSockSend(PlatSocket socket, const void* data, int32_t length, int32_t* sent) {
  // Cleared before validation, so a failing call still reports 0 whenever `sent` is given. A zero
  // length with null data is accepted.
  if (sent) *sent = 0;
  if (socket < 0 || length < 0 || (!data && length > 0) || !sent) return PLAT_SOCK_FAILED;
  // MSG_NOSIGNAL turns a closed peer into EPIPE rather than SIGPIPE; MSG_DONTWAIT keeps the call
  // from blocking.
  ssize_t n = send(socket, data, static_cast<size_t>(length), MSG_NOSIGNAL | MSG_DONTWAIT);
  if (n < 0) return FromErrno(errno);
  *sent = static_cast<int32_t>(n);
  return PLAT_SOCK_OK;
}

int32_t PlatSockRecv(PlatSocket socket, void* buffer, int32_t length, int32_t* received, bool peek) {
  if (received) *received = 0;
  if (socket < 0 || length < 0 || (!buffer && length > 0) || !received) return PLAT_SOCK_FAILED;
  // With MSG_PEEK the bytes stay queued for the next receive.
  ssize_t n = recv(socket, buffer, static_cast<size_t>(length), MSG_DONTWAIT | (peek ? MSG_PEEK : 0));
  if (n < 0) return FromErrno(errno);
  *received = static_cast<int32_t>(n);
  return PLAT_SOCK_OK;
}

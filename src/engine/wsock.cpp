// The socket layer.
#include "engine/wsock.h"

#include <cstring>

#include "engine/debug.h"
#include "engine/onexit.h"
#include "engine/poll.h"
#include "engine/reset.h"
#include "engine/timerint.h"
#include "platform/platform.h"
#include "platform/sockets.h"

#define ABORT_FILE "wsock"

namespace {

struct WSockState {
  int32_t initialised = 0;
  // Sixteen entries, one per WSOCK_MAX_SOCKETS. WSock_Init rewrites every entry to PLAT_NO_SOCKET
  // anyway.
  PlatSocket sockets[WSOCK_MAX_SOCKETS] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
} gWSock;

// The socket at an index, or PLAT_NO_SOCKET for an index outside the table
// or a free entry.
PlatSocket SocketAt(int32_t index) {
  if (index < 0 || index >= WSOCK_MAX_SOCKETS) return PLAT_NO_SOCKET;
  return gWSock.sockets[index];
}

// The pause between tries of a waiting loop.
void WaitABit() {
  // Poll keeps the rest of the program running while a loop waits 50 ms between tries.
  Poll();
  PlatSleep(50);
}

// Offset of the first `needle` in data[0, length), or -1.
int32_t FindText(const char* data, int32_t length, const char* needle, int32_t needleLength) {
  // Tries every offset where the whole needle still fits: data of length 5 and a needle of 2 check
  // offsets 0 to 3. A needle longer than the data gives -1.
  for (int32_t i = 0; i + needleLength <= length; ++i)
    if (std::memcmp(data + i, needle, static_cast<size_t>(needleLength)) == 0) return i;
  return -1;
}

enum class Direction { Send, Recv };

// Repeats single non-blocking moves until length bytes are done. The timeout counts from the last
// progress, not from the start, so a slow but steady transfer never times out.
int32_t MoveFully(Direction direction, int32_t index, char* data, int32_t length, int32_t* moved,
                  uint32_t timeout) {
  int32_t total = 0;
  if (moved) *moved = 0;
  // Null data is allowed only for length 0. A length of 0 returns WSOCK_OK at once with a count of
  // 0.
  if (!moved || length < 0 || (!data && length > 0)) return WSOCK_FAILED;
  uint32_t lastProgress = TimerTicks;
  while (total < length) {
    int32_t n = 0;
    int32_t result = direction == Direction::Send
                         ? WSock_TCPSendData(index, data + total, length - total, &n)
                         : WSock_TCPRecvData(index, data + total, length - total, &n);
    if (result == WSOCK_OK) {
      // In that case WSOCK_OK comes back with a count below length, so callers must compare
      // counts, as WSock_TCPSendTextLine does.
      if (n <= 0) break;  // nothing moved without an error: the peer closed
      total += n;
      *moved = total;
      lastProgress = TimerTicks;
      continue;
    }
    // A permanent error is returned at once, and the count keeps the bytes moved before it.
    if (!WSock_IsTemporary(result)) return result;
    // Unsigned subtraction stays correct across tick wraparound. With a timeout of 100, the first
    // temporary error more than 100 ticks after the last progress gives WSOCK_TIMEOUT.
    if (TimerTicks - lastProgress > timeout) return WSOCK_TIMEOUT;
    WaitABit();
  }
  return WSOCK_OK;
}

}  // namespace

int32_t WSock_Init() {
  // A second init without an uninit aborts.
  if (gWSock.initialised) ABORT("WSock_Init(): already initialised");
  DPRINT(DEBUG_NETWORK, 80, "WSock_Init(): initialising\n");
  PlatSockInfo info;
  if (PlatSockStartup(&info) != PLAT_SOCK_OK) return WSOCK_NO_SERVICE;
  DPRINT(DEBUG_NETWORK, 100, "WSock_Init(): Winsock description: %s\n", info.description);
  DPRINT(DEBUG_NETWORK, 100, "WSock_Init(): system status: %s\n", info.systemStatus);
  DPRINT(DEBUG_NETWORK, 100, "WSock_Init(): max sockets: %d, max UDP size: %d\n", info.maxSockets,
         info.maxUdpSize);
  // Only version 1.1 is accepted. Any other version is cleaned up again and the layer stays
  // uninitialised.
  if (info.versionMajor != 1 || info.versionMinor != 1) {
    PlatSockCleanup();
    return WSOCK_NO_SERVICE;
  }
  gWSock.initialised = 1;
  for (PlatSocket& s : gWSock.sockets) s = PLAT_NO_SOCKET;
  // WSock_Uninit removes this entry first, so the exit list never calls it on an uninitialised
  // layer, which would abort.
  OnExitAddEx(WSock_AbortUninit, "WSock_AbortUninit()");
  return WSOCK_OK;
}

int32_t WSock_Uninit() {
  if (!gWSock.initialised) ABORT("WSock_Uninit(): not initialised");
  DPRINT(DEBUG_NETWORK, 80, "WSock_Uninit(): cleaning up\n");
  OnExitRemove(WSock_AbortUninit);
  gWSock.initialised = 0;
  // Sockets still open are closed with a warning, and their entries are freed.
  for (int i = 0; i < WSOCK_MAX_SOCKETS; ++i) {
    if (gWSock.sockets[i] == PLAT_NO_SOCKET) continue;
    std::printf("Warning: WSock_Uninit(): socket %d not closed\n", i);
    PlatSockClose(gWSock.sockets[i]);
    gWSock.sockets[i] = PLAT_NO_SOCKET;
  }
  // Even when cleanup fails, the layer is already marked uninitialised.
  if (PlatSockCleanup() != PLAT_SOCK_OK) return WSOCK_FAILED;
  return WSOCK_OK;
}

void WSock_AbortUninit() { WSock_Uninit(); }

int32_t WSock_LookupHost(WSockAddress* address, const char* name) {
  DPRINT(DEBUG_NETWORK, 150, "WSock_LookupHost(): looking up '%s'\n", name ? name : "");
  if (!address) return WSOCK_FAILED;
  uint32_t found = 0;
  // On failure the address is left untouched.
  if (PlatSockResolveHost(name, &found) != PLAT_SOCK_OK) return WSOCK_FAILED;
  address->address = found;
  return WSOCK_OK;
}

int32_t WSock_TCPLookupService(WSockAddress* address, const char* service) {
  DPRINT(DEBUG_NETWORK, 150, "WSock_TCPLookupService(): looking up '%s'\n", service ? service : "");
  if (!address || !service || !*service) return WSOCK_FAILED;
  // All digits: the port itself (1 to 65535), without a lookup.
  size_t digits = std::strspn(service, "0123456789");
  if (service[digits] == '\0') {
    long port = 0;
    // Accumulation stops once the value passes 65535, so a long run of digits cannot overflow.
    // "70000" stops at 70000 and fails, "0" fails, and "080" gives 80.
    for (size_t i = 0; i < digits && port <= 65535; ++i) port = port * 10 + (service[i] - '0');
    if (port < 1 || port > 65535) return WSOCK_FAILED;
    // Only the port is written; the host address is left as it was.
    address->port = static_cast<uint16_t>(port);
    return WSOCK_OK;
  }
  uint16_t port = 0;
  if (PlatSockServicePort(service, "tcp", &port) != PLAT_SOCK_OK) return WSOCK_FAILED;
  address->port = port;
  return WSOCK_OK;
}

int32_t WSock_TCPCreate(int32_t* index) {
  if (!gWSock.initialised) ABORT("WSock_TCPCreate(): not initialised");
  DPRINT(DEBUG_NETWORK, 150, "WSock_TCPCreate(): creating socket...\n");
  // The index stays -1 unless the create succeeds.
  if (!index) return WSOCK_FAILED;
  *index = -1;
  int free = -1;
  // Takes the lowest free entry.
  for (int i = 0; i < WSOCK_MAX_SOCKETS && free < 0; ++i)
    if (gWSock.sockets[i] == PLAT_NO_SOCKET) free = i;
  // A full table aborts rather than returning an error code.
  if (free < 0) ABORT("WSock_TCPCreate(): no free sockets");
  PlatSocket s = PLAT_NO_SOCKET;
  int32_t result = PlatSockCreateTcp(&s);
  // The platform's error code is returned as is, and the table is unchanged.
  if (result != PLAT_SOCK_OK) return result;
  gWSock.sockets[free] = s;
  *index = free;
  DPRINT(DEBUG_NETWORK, 150, "WSock_TCPCreate(): created socket %d\n", free);
  return WSOCK_OK;
}

int32_t WSock_TCPConnect(int32_t index, const WSockAddress* address) {
  if (!address) return WSOCK_FAILED;
  uint32_t a = address->address;
  // The address is printed as dotted octets, top byte first; 0xC0A80001 prints as 192.168.0.1.
  DPRINT(DEBUG_NETWORK, 150, "WSock_TCPConnect(): connecting socket %d to remote address %d.%d.%d.%d (%d)\n",
         index, static_cast<int>(a >> 24), static_cast<int>((a >> 16) & 255), static_cast<int>((a >> 8) & 255),
         static_cast<int>(a & 255), static_cast<int>(address->port));
  PlatSocket s = SocketAt(index);
  if (s == PLAT_NO_SOCKET) return WSOCK_FAILED;
  int32_t result = PlatSockConnect(s, a, address->port);
  // A connection in progress completes later.
  return result == PLAT_SOCK_WOULD_BLOCK ? WSOCK_OK : result;
}

int32_t WSock_TCPClose(int32_t index) {
  DPRINT(DEBUG_NETWORK, 150, "WSock_TCPClose(): closing socket %d\n", index);
  PlatSocket s = SocketAt(index);
  if (s == PLAT_NO_SOCKET) return WSOCK_FAILED;
  // The descriptor cannot be used again whatever close answers.
  gWSock.sockets[index] = PLAT_NO_SOCKET;
  return PlatSockClose(s);
}

int32_t WSock_TCPSendData(int32_t index, const void* data, int32_t length, int32_t* sent) {
  DPRINT(DEBUG_NETWORK, 150, "WSock_TCPSendData(): socket %d, wanting to send %d bytes\n", index, length);
  if (sent) *sent = 0;
  PlatSocket s = SocketAt(index);
  // The count is zeroed before any check, so every failure path reports 0 bytes.
  if (s == PLAT_NO_SOCKET || !sent) return WSOCK_FAILED;
  return PlatSockSend(s, data, length, sent);
}

// Reading and peeking differ only in whether the bytes stay queued.
static int32_t ReadFromSocket(int32_t index, void* buffer, int32_t length, int32_t* received, bool peek) {
  if (received) *received = 0;
  PlatSocket s = SocketAt(index);
  if (s == PLAT_NO_SOCKET || !received) return WSOCK_FAILED;
  return PlatSockRecv(s, buffer, length, received, peek);
}

int32_t WSock_TCPRecvData(int32_t index, void* buffer, int32_t length, int32_t* received) {
  DPRINT(DEBUG_NETWORK, 150, "WSock_TCPRecvData(): socket %d, wanting to read %d bytes\n", index, length);
  return ReadFromSocket(index, buffer, length, received, false);
}

int32_t WSock_TCPPeekData(int32_t index, void* buffer, int32_t length, int32_t* received) {
  DPRINT(DEBUG_NETWORK, 150, "WSock_TCPPeekData(): socket %d, wanting to peek %d bytes\n", index, length);
  return ReadFromSocket(index, buffer, length, received, true);
}

int32_t WSock_TCPSendDataFully(int32_t index, const void* data, int32_t length, int32_t* sent, uint32_t timeout) {
  DPRINT(DEBUG_NETWORK, 130, "WSock_TCPSendDataFully(): sending %d bytes\n", length);
  // The send path passes the pointer on only as const void*, so the cast never leads to a write.
  return MoveFully(Direction::Send, index, const_cast<char*>(static_cast<const char*>(data)), length, sent,
                   timeout);
}

int32_t WSock_TCPRecvDataFully(int32_t index, void* buffer, int32_t length, int32_t* received,
                               uint32_t timeout) {
  return MoveFully(Direction::Recv, index, static_cast<char*>(buffer), length, received, timeout);
}

int32_t WSock_TCPSendTextLine(int32_t index, const char* text, const char* lineEnd, uint32_t timeout) {
  // A null text or line end counts as empty; when both are empty nothing is sent and the call
  // succeeds.
  if (!text) text = "";
  if (!lineEnd) lineEnd = "";
  DPRINT(DEBUG_NETWORK, 120, "WSock_TCPSendTextLine(): sending '%s'\n", text);
  int32_t sent = 0;
  int32_t length = static_cast<int32_t>(std::strlen(text));
  if (length > 0) {
    int32_t result = WSock_TCPSendDataFully(index, text, length, &sent, timeout);
    if (result != WSOCK_OK) return result;
    // A short count means the peer closed partway through.
    if (sent != length) return WSOCK_FAILED;
  }
  length = static_cast<int32_t>(std::strlen(lineEnd));
  if (length == 0) return WSOCK_OK;
  // The line end gets its own timeout, separate from the text's.
  int32_t result = WSock_TCPSendDataFully(index, lineEnd, length, &sent, timeout);
  if (result != WSOCK_OK) return result;
  return sent == length ? WSOCK_OK : WSOCK_FAILED;
}

int32_t WSock_TCPReadTextLine(int32_t index, char* buffer, int32_t capacity, uint32_t timeout,
                              const char* lineEnd) {
  if (!buffer || capacity <= 0) return WSOCK_FAILED;
  buffer[0] = '\0';
  int32_t endLength = lineEnd ? static_cast<int32_t>(std::strlen(lineEnd)) : 0;
  // The end must be non-empty and shorter than the capacity, so a full end can fit in the buffer.
  if (endLength == 0 || endLength >= capacity) return WSOCK_FAILED;
  if (SocketAt(index) == PLAT_NO_SOCKET) return WSOCK_FAILED;

  // The bytes already taken off the queue into the buffer, which do not yet hold a whole line end.
  int32_t have = 0;
  // Whatever fails leaves a terminated buffer behind.
  auto fail = [&](int32_t code) {
    // When the buffer is full, the terminator overwrites its last byte.
    buffer[have < capacity ? have : capacity - 1] = '\0';
    return code;
  };
  uint32_t lastProgress = TimerTicks;
  for (;;) {
    int32_t peeked = 0;
    // Peeks into the space left after the bytes already taken; the peeked bytes stay queued.
    int32_t result = WSock_TCPPeekData(index, buffer + have, capacity - have, &peeked);
    if (result != WSOCK_OK) {
      if (!WSock_IsTemporary(result)) return fail(result);
      if (TimerTicks - lastProgress > timeout) return fail(WSOCK_TIMEOUT);
      WaitABit();
      continue;
    }
    // Success with zero bytes means the peer closed before the line ended.
    if (peeked <= 0) return fail(WSOCK_LINE_UNENDED);

    // The search covers the bytes already taken as well, so an end split across reads is found.
    // Example: with "ab\r" taken (have 3) and "\nc" peeked, the end is at 2, so want is 2 + 2 - 3
    // = 1, only "\n" is read, and the buffer becomes "ab".
    int32_t end = FindText(buffer, have + peeked, lineEnd, endLength);
    if (end >= 0) {
      // Take exactly the rest of the line and its end; what follows stays queued.
      int32_t want = end + endLength - have;
      int32_t got = 0;
      result = WSock_TCPRecvData(index, buffer + have, want, &got);
      if (result != WSOCK_OK || got != want) return fail(WSOCK_FAILED);
      buffer[end] = '\0';
      DPRINT(DEBUG_NETWORK, 120, "WSock_TCPReadTextLine(): read '%s'\n", buffer);
      return WSOCK_OK;
    }
    int32_t got = 0;
    // No end yet, so everything peeked is taken and the next peek looks further.
    result = WSock_TCPRecvData(index, buffer + have, peeked, &got);
    if (result != WSOCK_OK || got <= 0) return fail(result != WSOCK_OK ? result : WSOCK_FAILED);
    have += got;
    lastProgress = TimerTicks;
    // Once have reaches capacity no room is left to peek into, so a line with no end in that space
    // fails.
    if (have >= capacity) return fail(WSOCK_LINE_FULL);
  }
}

const char* WSock_ErrorText(int32_t code) {
  switch (code) {
    case WSOCK_OK:
      return "No error";
    case WSOCK_WOULD_BLOCK:
      return "Operation would block";
    case WSOCK_LINK_DOWN:
      return "The communications link is down";
    case WSOCK_NO_SERVICE:
      return "The service is not available";
    case WSOCK_TIMEOUT:
      return "A timeout occured waiting for the request";
    case WSOCK_LINE_UNENDED:
      return "No more data, but the end of the line was missing";
    case WSOCK_LINE_FULL:
      return "The line buffer is full, and the end of line wasn't found";
    default:
      break;
  }
  // Codes without their own text are classified by their bits, and the temporary bit is tested
  // first.
  if (code & WSOCK_TEMPORARY) return "An unknown temporary error occured";
  if (code & WSOCK_FAILED) return "An unknown permanent error occured";
  return "An unknown error occured";
}

// A code with both bits set counts as permanent. WSOCK_WOULD_BLOCK (0x1001) is temporary, while
// WSOCK_TIMEOUT (0x2011) is not.
bool WSock_IsTemporary(int32_t code) { return (code & WSOCK_TEMPORARY) && !(code & WSOCK_FAILED); }

int WSock_IsInitialised() { return gWSock.initialised; }

int WSock_OpenCount() {
  int count = 0;
  for (PlatSocket s : gWSock.sockets) count += s != PLAT_NO_SOCKET;
  return count;
}

void WSock_Reset() {
  // Unlike WSock_Uninit, no warning is printed and no platform cleanup or exit-list change is
  // made.
  for (PlatSocket& s : gWSock.sockets) {
    if (s != PLAT_NO_SOCKET) PlatSockClose(s);
    s = PLAT_NO_SOCKET;
  }
  gWSock.initialised = 0;
}
REGISTER_RESET(RESET_ENGINE, WSock_Reset);

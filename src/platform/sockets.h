// TCP sockets over IPv4: what the engine's socket layer needs of the system.
//
// Every socket is non-blocking. Each call answers one of the codes below, so
// the engine never sees errno: a call that would block (or a connect still in
// progress) is PLAT_SOCK_WOULD_BLOCK, a network that is down or out of reach
// is PLAT_SOCK_NET_DOWN, anything else PLAT_SOCK_FAILED. Sending never raises
// SIGPIPE: a peer that has gone is an ordinary error.
#pragma once

#include <cstdint>

enum : int32_t {
  PLAT_SOCK_OK = 0,
  PLAT_SOCK_WOULD_BLOCK = 0x1001,
  PLAT_SOCK_NET_DOWN = 0x2001,
  PLAT_SOCK_FAILED = 0x2000,
  PLAT_SOCK_NO_LIBRARY = 0x2002,
};

typedef int PlatSocket;
constexpr PlatSocket PLAT_NO_SOCKET = -1;

// What the socket library reports about itself when it starts.
struct PlatSockInfo {
  int versionMajor;
  int versionMinor;
  char description[64];
  char systemStatus[64];
  int maxSockets;
  int maxUdpSize;
};

int32_t PlatSockStartup(PlatSockInfo* info);
int32_t PlatSockCleanup();

// A dotted IPv4 address is read directly; any other name is resolved and its
// first IPv4 address taken. The address is in host byte order (first octet in
// the top byte).
int32_t PlatSockResolveHost(const char* name, uint32_t* address);
// The port of a named service for a protocol ("tcp"), from the system's
// services list or, where that lacks it, a short list of well-known ones.
int32_t PlatSockServicePort(const char* service, const char* protocol, uint16_t* port);

int32_t PlatSockCreateTcp(PlatSocket* out);
int32_t PlatSockConnect(PlatSocket socket, uint32_t address, uint16_t port);
int32_t PlatSockClose(PlatSocket socket);
// One send or receive; the count out is 0 on error. A receive of 0 bytes
// without error means the peer closed. A peek leaves the bytes queued.
int32_t PlatSockSend(PlatSocket socket, const void* data, int32_t length, int32_t* sent);
int32_t PlatSockRecv(PlatSocket socket, void* buffer, int32_t length, int32_t* received, bool peek);

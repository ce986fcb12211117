// The socket layer: a table of 16 non-blocking TCP sockets named by index,
// host and service lookup, and sends and receives with and without waiting.
// Every call answers an error code: bit 12 (0x1000) marks a temporary
// condition (try again), bit 13 (0x2000) a permanent one; 0 is success.
// Waits call Poll and sleep 50 ms between tries, so the program stays alive.
#pragma once

#include <cstdint>

constexpr int WSOCK_MAX_SOCKETS = 16;

enum : int32_t {
  WSOCK_OK = 0,
  WSOCK_TEMPORARY = 0x1000,
  WSOCK_WOULD_BLOCK = 0x1001,
  WSOCK_FAILED = 0x2000,  // the general failure
  WSOCK_LINK_DOWN = 0x2001,
  WSOCK_NO_SERVICE = 0x2002,
  WSOCK_TIMEOUT = 0x2011,
  WSOCK_LINE_UNENDED = 0x2021,
  WSOCK_LINE_FULL = 0x2022,
};

// An IPv4 address (first octet in the top byte) and port, both in host order.
struct WSockAddress {
  uint32_t address;
  uint16_t port;
};

int32_t WSock_Init();
int32_t WSock_Uninit();
// The exit-list entry: uninitialises when the program ends early.
void WSock_AbortUninit();

int32_t WSock_LookupHost(WSockAddress* address, const char* name);
int32_t WSock_TCPLookupService(WSockAddress* address, const char* service);

int32_t WSock_TCPCreate(int32_t* index);
int32_t WSock_TCPConnect(int32_t index, const WSockAddress* address);
int32_t WSock_TCPClose(int32_t index);

// One non-blocking call each; the count out is 0 on error.
int32_t WSock_TCPSendData(int32_t index, const void* data, int32_t length, int32_t* sent);
int32_t WSock_TCPRecvData(int32_t index, void* buffer, int32_t length, int32_t* received);
int32_t WSock_TCPPeekData(int32_t index, void* buffer, int32_t length, int32_t* received);

// Move every byte, giving up after `timeout` ticks without progress; the
// count out is what was moved.
int32_t WSock_TCPSendDataFully(int32_t index, const void* data, int32_t length, int32_t* sent, uint32_t timeout);
int32_t WSock_TCPRecvDataFully(int32_t index, void* buffer, int32_t length, int32_t* received, uint32_t timeout);

int32_t WSock_TCPSendTextLine(int32_t index, const char* text, const char* lineEnd, uint32_t timeout);
// Reads one line into buffer (at most capacity bytes with its end), cut at
// the line end.
int32_t WSock_TCPReadTextLine(int32_t index, char* buffer, int32_t capacity, uint32_t timeout,
                              const char* lineEnd);

const char* WSock_ErrorText(int32_t code);
// Whether a code is a temporary condition (try again), not a failure.
bool WSock_IsTemporary(int32_t code);

int WSock_IsInitialised();
// Sockets in use.
int WSock_OpenCount();
// Closes every socket and forgets the layer without checks (tests).
void WSock_Reset();

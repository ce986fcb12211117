// An HTTP/1.0 client over the socket layer: one general request driven by a
// callback, a default callback with the standard behaviour, and simple calls
// that GET a URL into memory or a file, or POST a buffer, optionally with
// Basic authorisation. Every wait gives up after HTTP_TIMEOUT ticks and polls
// the program meanwhile.
#pragma once

#include <cstdint>

#include "engine/wsock.h"

constexpr uint32_t HTTP_TIMEOUT = 2000;     // ticks (20 seconds)
constexpr int32_t HTTP_LINE_SIZE = 1024;    // a request or reply line with its end
constexpr int32_t HTTP_MAX_HEADERS = 100;   // a reply with this many headers is refused
constexpr int32_t HTTP_FILE_BLOCK = 16384;  // reply bytes written to a file at a time

// Results.
enum : int32_t {
  HTTP_OK = 0,
  HTTP_FAILED = 0x2000,        // connection or transfer failure, or a timeout
  HTTP_BAD_URL = 0x2001,       // not "http://", or a request line that cannot be made
  HTTP_CANCELLED = 0x2002,
  HTTP_BAD_REPLY = 0x2003,     // not HTTP/1.x, a malformed or oversized reply, or another status
  HTTP_UNAUTHORISED = 0x2011,  // status 401
  HTTP_NOT_FOUND = 0x2012,     // status 403 or 404
  HTTP_BAD_REQUEST = 0x2013,   // status 400, 402 or 405
  HTTP_SERVER_ERROR = 0x2015,  // status 500 to 504
  HTTP_FILE_ERROR = 0x2016,    // the reply file could not be written
};

// Why a callback is called.
enum HTTPReason : int32_t {
  HTTP_REASON_START = 0,          // before connecting
  HTTP_REASON_SENT = 1,           // request headers sent; a POST sends its body now
  HTTP_REASON_DATA = 2,           // reply data waiting (available bytes)
  HTTP_REASON_HEADER_WANTED = 3,  // fill text with another request header
  HTTP_REASON_STATUS = 4,         // the status line arrived (status)
  HTTP_REASON_HEADER = 5,         // a reply header line arrived (text)
  HTTP_REASON_HEADERS_DONE = 6,
  HTTP_REASON_FINISHED = 7,
};

struct HTTPStatus {
  int16_t major;
  int16_t minor;
  int16_t status;
  const char* reason;  // valid until the next line is read
};

struct HTTPCallbackInfo {
  void* user;
  int32_t reason;
  int32_t socket;      // socket index from HTTP_REASON_SENT on
  char* text;          // HTTP_LINE_SIZE bytes: a header line to fill or one received
  HTTPStatus* status;
  int32_t available;   // reply bytes waiting (HTTP_REASON_DATA)
};

// Callback results: -1 asks for the default behaviour, 1 cancels the request;
// for HTTP_REASON_HEADER_WANTED 0 sends the line just filled and -1 (after the
// defaults) ends the headers. Anything else means handled.
typedef int32_t (*HTTPCallback)(HTTPCallbackInfo* cb);

int32_t HTTP_Request(const char* url, const char* method, HTTPCallback callback, void* user);
int32_t HTTP_CB_Default(HTTPCallbackInfo* cb, int32_t result);
int32_t HTTP_CB_SimpleRequest(HTTPCallbackInfo* cb);

int32_t HTTP_SimpleGet(const char* url, void* buffer, int32_t maximum, int32_t* received);
int32_t HTTP_SimpleGetFile(const char* url, const char* fileName, int32_t maximum, int32_t* received);
int32_t HTTP_SimplePost(const char* url, const void* data, int32_t length, void* reply, int32_t maximum,
                        int32_t* received);
int32_t HTTP_SimpleGetAuth(const char* url, void* buffer, int32_t maximum, int32_t* received, const char* user,
                           const char* password);
int32_t HTTP_SimpleGetFileAuth(const char* url, const char* fileName, int32_t maximum, int32_t* received,
                               const char* user, const char* password);
int32_t HTTP_SimplePostAuth(const char* url, const void* data, int32_t length, void* reply, int32_t maximum,
                            int32_t* received, const char* user, const char* password);

// A proxy for every later request; null (or a port of 0) clears it.
void HTTP_SetProxy(const WSockAddress* proxy);
// Cancels the request under way at its next callback.
void HTTP_CancelRequest();

// Standard Base64 with padding. The encoder writes 4 characters for every 3
// bytes begun, then a terminating zero, and answers the characters written.
// The decoder answers 0 or HTTP_BAD_REPLY (a length not a multiple of 4, a
// character outside the alphabet, or "=" anywhere but as trailing padding);
// the destination needs length / 4 * 3 bytes.
int32_t Base64Encode(const void* source, int32_t length, char* destination);
int32_t Base64Decode(const char* source, int32_t length, void* destination, int32_t* lengthOut);

// Clears the proxy and the request state (tests).
void HTTP_Reset();

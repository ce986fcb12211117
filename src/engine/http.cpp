// The HTTP/1.0 client.
#include "engine/http.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "engine/debug.h"
#include "engine/mem_win.h"
#include "engine/poll.h"
#include "engine/reset.h"
#include "engine/timerint.h"
#include "platform/platform.h"

#define ABORT_FILE "http"

namespace {

// Shared by every request: the proxy set by HTTP_SetProxy, the cancel flag read by HTTP_CB_Default
// on each callback, and the counter that walks the default request headers.
struct HttpState {
  WSockAddress proxy;      // a port of 0: no proxy
  int32_t forcedCancel;    // set by HTTP_CancelRequest, cleared as a request starts
  int32_t defaultHeader;   // the next default request header
} gHttp;

constexpr char kUserAgent[] = "User-Agent: Velk-pixkit/0.1";
constexpr char kAuthPrefix[] = "Authorization: Basic ";
constexpr char kContentLength[] = "Content-Length:";
// The default skips reply data it is given in blocks of this size.
constexpr int32_t kSkipBlock = 256;
// The Base64 alphabet: the character at index n stands for the 6-bit value n, and Base64Decode
// finds a value by its position in this string.
constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Reads 1 to maxDigits decimal digits at *p; false when there are none or too many.
bool ReadNumber(const char*& p, int maxDigits, int32_t* value) {
  int32_t v = 0;
  int n = 0;
  while (IsDigit(*p)) {
    if (++n > maxDigits) return false;
    v = v * 10 + (*p++ - '0');
  }
  *value = v;
  return n > 0;
}

// "HTTP/" major "." minor blank status [blank reason]; the status non-zero.
bool ParseStatusLine(char* line, HTTPStatus* status) {
  if (std::strncmp(line, "HTTP/", 5) != 0) return false;
  const char* p = line + 5;
  int32_t major, minor, code;
  if (!ReadNumber(p, 3, &major) || *p++ != '.') return false;
  if (!ReadNumber(p, 3, &minor) || *p++ != ' ') return false;
  if (!ReadNumber(p, 3, &code) || code == 0) return false;
  if (*p != '\0' && *p != ' ') return false;
  status->major = static_cast<int16_t>(major);
  status->minor = static_cast<int16_t>(minor);
  status->status = static_cast<int16_t>(code);
  status->reason = *p == ' ' ? p + 1 : p;
  return true;
}

// A URL the request line and the Host line can carry: printable, no blanks.
bool PrintableUrl(const char* url) {
  // Control characters, space and DEL are refused; bytes above 0x7F pass.
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(url); *p; ++p)
    if (*p <= ' ' || *p == 0x7F) return false;
  return true;
}

void FormatDate(char* text, size_t capacity) {
  static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::time_t now = std::time(nullptr);
  const std::tm* t = std::gmtime(&now);
  // If gmtime fails, a fixed date text is written so the header is still well formed.
  if (!t) {
    std::snprintf(text, capacity, "Date: Thu, 01 Jan 1970 00:00:00 GMT");
    return;
  }
  // The % 7 and % 12 keep the table indexes in range whatever gmtime returns.
  std::snprintf(text, capacity, "Date: %s, %02d %s %04d %02d:%02d:%02d GMT", kDays[t->tm_wday % 7], t->tm_mday,
                kMonths[t->tm_mon % 12], t->tm_year + 1900, t->tm_hour, t->tm_min, t->tm_sec);
}

// One request: the socket and the line buffer, given back however it ends.
struct Request {
  // With no callback, Call passes -1, so the defaults handle every reason.
  HTTPCallback callback;
  HTTPCallbackInfo cb{};
  HTTPStatus status{};
  int32_t socket = -1;
  // The one line buffer for the whole request: request headers written by the callback, the status
  // line, reply headers, and the peek at body data. cb.text points at it.
  char* line = nullptr;

  // Calls the callback for a reason, then the defaults.
  int32_t Call(int32_t reason) {
    cb.reason = reason;
    // The callback's answer goes to HTTP_CB_Default: 1 cancels, 0 means it was handled, and -1
    // asks the defaults to act.
    int32_t result = callback ? callback(&cb) : -1;
    return HTTP_CB_Default(&cb, result);
  }
  // Each exit after the socket or buffer is created passes through here, so neither is left open
  // or allocated.
  int32_t Finish(int32_t result) {
    if (socket >= 0) WSock_TCPClose(socket);
    socket = -1;
    if (line) FreeMemory(&line);
    return result;
  }
  bool SendText(const std::string& text) {
    int32_t sent = 0;
    int32_t length = static_cast<int32_t>(text.size());
    // Succeeds only when every byte was sent within HTTP_TIMEOUT.
    return WSock_TCPSendDataFully(socket, text.data(), length, &sent, HTTP_TIMEOUT) == WSOCK_OK && sent == length;
  }
};

}  // namespace

int32_t HTTP_Request(const char* url, const char* method, HTTPCallback callback, void* user) {
  // Clearing the flag here means a cancel made between requests does not stop the next one.
  gHttp.forcedCancel = 0;
  Request rq;
  rq.callback = callback;
  rq.cb.user = user;
  rq.cb.status = &rq.status;

  // 1. Before connecting.
  if (rq.Call(HTTP_REASON_START) == 1) return rq.Finish(HTTP_CANCELLED);

  // The URL: "http://" host [":" port] "/" path.
  if (!url || !method || !*method || !PrintableUrl(url) || !PrintableUrl(method)) return HTTP_BAD_URL;
  if (std::strncmp(url, "http://", 7) != 0) return HTTP_BAD_URL;
  const char* hostStart = url + 7;
  const char* path = std::strchr(hostStart, '/');
  if (!path) ABORT("Cannot find end of hostname in URL");
  std::string hostPart(hostStart, path);
  // A host part of "h:8080" gives host "h" and service "8080". Without a colon, the service is
  // "80".
  std::string host = hostPart, service = "80";
  if (size_t colon = hostPart.find(':'); colon != std::string::npos) {
    host = hostPart.substr(0, colon);
    service = hostPart.substr(colon + 1);
  }

  // 2. The line buffer and the socket.
  AllocateMemory(&rq.line, HTTP_LINE_SIZE, ManualFree);
  // The buffer starts zeroed, so the first header callback sees an empty line.
  std::memset(rq.line, 0, HTTP_LINE_SIZE);
  rq.cb.text = rq.line;
  if (WSock_TCPCreate(&rq.socket) != WSOCK_OK) return rq.Finish(HTTP_FAILED);

  // 3. Connect and send the request line and the Host line.
  WSockAddress to{};
  const char* target = path;
  if (gHttp.proxy.port != 0) {
    to = gHttp.proxy;
    // Through a proxy the request line carries the whole URL and the connection goes to the proxy.
    // The Host line still names the URL's host part.
    target = url;
  } else if (WSock_LookupHost(&to, host.c_str()) != WSOCK_OK ||
             WSock_TCPLookupService(&to, service.c_str()) != WSOCK_OK) {
    return rq.Finish(HTTP_FAILED);
  }
  if (WSock_TCPConnect(rq.socket, &to) != WSOCK_OK) return rq.Finish(HTTP_FAILED);
  if (!rq.SendText(std::string(method) + " " + target + " HTTP/1.0\r\n") ||
      !rq.SendText("Host: " + hostPart + "\r\n"))
    return rq.Finish(HTTP_FAILED);

  // 4. Request headers until the callback (or the defaults) has no more.
  for (;;) {
    // Each round starts from an empty line. A callback that returns 0 has written one header line
    // into it.
    rq.line[0] = '\0';
    int32_t result = rq.Call(HTTP_REASON_HEADER_WANTED);
    if (result == 1) return rq.Finish(HTTP_CANCELLED);
    // Any result other than 0 or 1 (the -1 from the defaults once they run out) ends the header
    // block. A simple request first sends its own headers, then the defaults add User-Agent and
    // Date.
    if (result != 0) break;
    // The last byte is forced to zero, so the line stays terminated whatever the callback wrote.
    rq.line[HTTP_LINE_SIZE - 1] = '\0';
    if (WSock_TCPSendTextLine(rq.socket, rq.line, "\r\n", HTTP_TIMEOUT) != WSOCK_OK) return rq.Finish(HTTP_FAILED);
  }
  // The empty line that ends the request header block.
  if (!rq.SendText("\r\n")) return rq.Finish(HTTP_FAILED);

  // 5. The request is out.
  rq.cb.socket = rq.socket;
  // SENT comes after the header block is out, so a body sent now (as HTTP_CB_SimpleRequest does
  // for a post) follows the headers.
  if (rq.Call(HTTP_REASON_SENT) == 1) return rq.Finish(HTTP_CANCELLED);
  DPRINT(DEBUG_NETWORK, 100, "HTTP_Request(): request sent - waiting for reply\n");

  // 6. The status line. A silent or failing connection is a transfer
  // failure; a line that is not an HTTP/1.x status is a bad reply.
  int32_t read = WSock_TCPReadTextLine(rq.socket, rq.line, HTTP_LINE_SIZE, HTTP_TIMEOUT, "\r\n");
  // A line that is too long or has no ending is still a reply from the server. These pass here and
  // are refused as a bad reply just below.
  if (read == WSOCK_TIMEOUT || (read != WSOCK_OK && read != WSOCK_LINE_UNENDED && read != WSOCK_LINE_FULL)) {
    std::printf("Warning: HTTP_Request(): no reply status (%s)\n", WSock_ErrorText(read));
    return rq.Finish(HTTP_FAILED);
  }
  if (read != WSOCK_OK || !ParseStatusLine(rq.line, &rq.status)) {
    std::printf("Warning: HTTP_Request(): cannot process reply status '%s'\n", rq.line);
    return rq.Finish(HTTP_BAD_REPLY);
  }
  if (rq.status.major != 1) {
    std::printf("Warning: HTTP_Request(): HTTP major version not 1 (was HTTP/%d.%d)\n", rq.status.major,
                rq.status.minor);
    return rq.Finish(HTTP_BAD_REPLY);
  }
  DPRINT(DEBUG_NETWORK, 120, "HTTP_SimpleGet(): reply HTTP/%d.%d %d (%s)\n", rq.status.major, rq.status.minor,
         rq.status.status, rq.status.reason);
  if (rq.Call(HTTP_REASON_STATUS) == 1) return rq.Finish(HTTP_CANCELLED);
  // The reason points into the line buffer, which the header reads overwrite, so it is cleared
  // once the callback has seen it.
  rq.status.reason = "";

  // 7. Reply headers up to the empty line.
  for (int32_t headers = 0;;) {
    read = WSock_TCPReadTextLine(rq.socket, rq.line, HTTP_LINE_SIZE, HTTP_TIMEOUT, "\r\n");
    if (read == WSOCK_LINE_UNENDED || read == WSOCK_LINE_FULL) {
      std::printf("Warning: HTTP_Request(): bad reply header (%s)\n", WSock_ErrorText(read));
      return rq.Finish(HTTP_BAD_REPLY);
    }
    if (read != WSOCK_OK) {
      std::printf("Warning: HTTP_Request(): error %s reading reply headers\n", WSock_ErrorText(read));
      return rq.Finish(HTTP_FAILED);
    }
    // The empty line ends the reply headers.
    if (rq.line[0] == '\0') break;
    // The header is counted before it is passed on, so at most HTTP_MAX_HEADERS - 1 headers reach
    // the callback before the reply is refused.
    if (++headers >= HTTP_MAX_HEADERS) {
      std::printf("Warning: HTTP_Request(): too many reply headers\n");
      return rq.Finish(HTTP_BAD_REPLY);
    }
    DPRINT(DEBUG_NETWORK, 120, "HTTP_Request(): got header '%s'\n", rq.line);
    if (rq.Call(HTTP_REASON_HEADER) == 1) return rq.Finish(HTTP_CANCELLED);
  }
  if (rq.Call(HTTP_REASON_HEADERS_DONE) == 1) return rq.Finish(HTTP_CANCELLED);

  // 8. The body, until the server closes; the callback takes what waits.
  uint32_t lastProgress = TimerTicks;
  for (;;) {
    int32_t available = 0;
    // Peeks without consuming. Reading the data is left to the callback (the defaults take up to
    // kSkipBlock bytes a call). An OK peek with nothing available ends the body.
    int32_t result = WSock_TCPPeekData(rq.socket, rq.line, HTTP_LINE_SIZE, &available);
    if (result != WSOCK_OK) {
      if (!WSock_IsTemporary(result)) return rq.Finish(HTTP_FAILED);
      // Temporary errors are waited out, polling every 50 ms, until HTTP_TIMEOUT ticks have passed
      // since data last arrived.
      if (TimerTicks - lastProgress > HTTP_TIMEOUT) {
        std::printf("Warning: HTTP_Request(): timeout waiting for reply data\n");
        return rq.Finish(HTTP_FAILED);
      }
      Poll();
      PlatSleep(50);
      continue;
    }
    if (available <= 0) break;
    lastProgress = TimerTicks;
    rq.cb.available = available;
    if (rq.Call(HTTP_REASON_DATA) == 1) return rq.Finish(HTTP_CANCELLED);
  }
  rq.cb.available = 0;

  // 9. Done.
  if (rq.Call(HTTP_REASON_FINISHED) == 1) return rq.Finish(HTTP_CANCELLED);
  DPRINT(DEBUG_NETWORK, 100, "HTTP_SimpleGet(): success - closing connection\n");
  return rq.Finish(HTTP_OK);
}

int32_t HTTP_CB_Default(HTTPCallbackInfo* cb, int32_t result) {
  // A forced cancel wins over any answer of the callback, at whatever reason the next callback
  // comes.
  if (gHttp.forcedCancel) {
    DPRINT(DEBUG_NETWORK, 120, "HTTP_CB_Default(): forced cancel of request\n");
    return 1;
  }
  if (result == 1) {
    DPRINT(DEBUG_NETWORK, 120, "HTTP_CB_Default(): custom callback has cancelled (cb->Reason = %d)\n",
           cb ? cb->reason : -1);
    return 1;
  }
  // A 0 (or any other value but -1) from the callback is returned as it is, and so is any result
  // when there is no info.
  if (result != -1 || !cb) return result;

  switch (cb->reason) {
    case HTTP_REASON_START:
      // START restarts the default headers, so each request sends User-Agent first and then Date.
      gHttp.defaultHeader = 0;
      return 0;
    case HTTP_REASON_DATA: {
      char skipped[kSkipBlock];
      // At most kSkipBlock bytes leave the socket per call. With nothing announced it still asks
      // for a full block.
      int32_t want = cb->available < kSkipBlock ? cb->available : kSkipBlock;
      int32_t got = 0;
      int32_t error = WSock_TCPRecvData(cb->socket, skipped, want > 0 ? want : kSkipBlock, &got);
      if (error != WSOCK_OK)
        std::printf("Warning: HTTP_CB_Default(): error %s occured skipping reply data\n", WSock_ErrorText(error));
      else
        std::printf("Warning: HTTP_CB_Default(): skipping %d bytes of data\n", got);
      return 0;
    }
    case HTTP_REASON_HEADER_WANTED:
      if (!cb->text) return -1;
      // Case 0 sends User-Agent and case 1 sends Date. After that -1 ends the header block in
      // HTTP_Request.
      switch (gHttp.defaultHeader) {
        case 0:
          std::snprintf(cb->text, HTTP_LINE_SIZE, "%s", kUserAgent);
          break;
        case 1:
          FormatDate(cb->text, HTTP_LINE_SIZE);
          break;
        default:
          return -1;
      }
      ++gHttp.defaultHeader;
      return 0;
    case HTTP_REASON_SENT:
    case HTTP_REASON_STATUS:
    case HTTP_REASON_HEADER:
    case HTTP_REASON_HEADERS_DONE:
    case HTTP_REASON_FINISHED:
      return 0;
    default:
      std::printf("Warning: HTTP_CB_Default(): unknown request type %d\n", cb->reason);
      return 0;
  }
}

// ---------------------------------------------------------------------------
// The simple calls
// ---------------------------------------------------------------------------

namespace {

// One per simple call. HTTP_CB_SimpleRequest reaches it through cb->user, and the result stays in
// it once HTTP_Request returns.
struct SimpleRequest {
  char* buffer = nullptr;  // the reply in memory, or
  FILE* file = nullptr;    // the reply in a file
  // The most body bytes taken when no length is announced. It also caps an announced length and
  // the bytes skipped past it.
  int32_t maximum = 0;
  const char* post = nullptr;
  int32_t postLength = 0;
  const char* user = nullptr;
  const char* password = nullptr;
  int32_t received = 0;
  int32_t contentLength = -1;  // -1: not announced
  int32_t overrun = 0;         // bytes past the announced length, skipped
  // Stays HTTP_CANCELLED unless CancelWith sets it, so HTTP_CancelRequest still shows as a cancel.
  int32_t result = HTTP_CANCELLED;
  uint32_t headerState = 0;    // the next of the three own request headers
};

int32_t CancelWith(SimpleRequest* rq, int32_t result) {
  // Returning 1 makes HTTP_Request give up with HTTP_CANCELLED, which RunSimple then replaces with
  // this result.
  rq->result = result;
  return 1;
}

// Status 200 is taken before this is called. For example, 403 gives HTTP_NOT_FOUND, 503 gives
// HTTP_SERVER_ERROR, and 301 falls to the default as HTTP_BAD_REPLY.
int32_t StatusResult(int status) {
  switch (status) {
    case 401:
      return HTTP_UNAUTHORISED;
    case 403:
    case 404:
      return HTTP_NOT_FOUND;
    case 400:
    case 402:
    case 405:
      return HTTP_BAD_REQUEST;
    default:
      return status >= 500 && status <= 504 ? HTTP_SERVER_ERROR : HTTP_BAD_REPLY;
  }
}

// The value of a Content-Length header: digits (blanks around them allowed),
// below the maximum; -1 when it is anything else.
int32_t ParseContentLength(const char* value, int32_t maximum) {
  while (IsBlank(*value)) ++value;
  int64_t length = 0;
  int digits = 0;
  for (; IsDigit(*value); ++value, ++digits) {
    length = length * 10 + (*value - '0');
    // Checked after each digit, so the value never exceeds maximum x 10 and int64_t cannot
    // overflow. With a maximum of 1000, "  512 " gives 512, while "1000", "12a" and "" give -1.
    if (length >= maximum) return -1;
  }
  while (IsBlank(*value)) ++value;
  if (digits == 0 || *value != '\0') return -1;
  return static_cast<int32_t>(length);
}

// "Authorization: Basic " and user:password in Base64; false when the line
// does not fit the text buffer.
bool AuthorizationLine(char* text, const char* user, const char* password) {
  size_t userLength = std::strlen(user), passwordLength = std::strlen(password);
  // sizeof counts the prefix's zero, so after the 21 prefix characters and the encoding, one byte
  // is left for the terminator that Base64Encode writes.
  size_t limit = HTTP_LINE_SIZE - sizeof kAuthPrefix;  // room for the encoding and the zero
  // The sides are bounded first so their sum cannot wrap. For user "ab" and password "cd", the
  // plain text "ab:cd" is 5 bytes and encodes to 8 characters.
  if (userLength > limit || passwordLength > limit) return false;
  size_t plain = userLength + 1 + passwordLength;
  if ((plain + 2) / 3 * 4 > limit) return false;
  std::string credentials = std::string(user) + ":" + password;
  std::memcpy(text, kAuthPrefix, sizeof kAuthPrefix - 1);
  Base64Encode(credentials.data(), static_cast<int32_t>(plain), text + sizeof kAuthPrefix - 1);
  return true;
}

int32_t ReceiveBody(HTTPCallbackInfo* cb, SimpleRequest* rq) {
  // With no announced length, the maximum sets the room. With one, it is the announced length,
  // which the header check keeps below the maximum.
  int32_t expected = rq->contentLength >= 0 ? rq->contentLength : rq->maximum;
  int32_t room = expected - rq->received;
  if (room <= 0 || (!rq->buffer && !rq->file)) {
    // More than the maximum without an announced length is refused; bytes
    // past an announced length are skipped by the defaults.
    if (rq->contentLength < 0) {
      std::printf("Warning: HTTP_CB_SimpleRequest(): reply larger than %d bytes\n", rq->maximum);
      return CancelWith(rq, HTTP_BAD_REPLY);
    }
    // A server that runs on past its length for more than the maximum
    // again would keep the request going for ever: refused.
    rq->overrun += cb->available < kSkipBlock ? cb->available : kSkipBlock;
    if (rq->overrun > rq->maximum) {
      std::printf("Warning: HTTP_CB_SimpleRequest(): more than %d bytes past the reply's length\n", rq->maximum);
      return CancelWith(rq, HTTP_BAD_REPLY);
    }
    // -1 lets HTTP_CB_Default read and drop the next block.
    return -1;
  }
  int32_t want = cb->available < room ? cb->available : room;
  int32_t got = 0;
  if (rq->buffer) {
    // Reads straight into the caller's buffer at the next free offset, never more than the room
    // left.
    if (WSock_TCPRecvData(cb->socket, rq->buffer + rq->received, want, &got) != WSOCK_OK)
      return CancelWith(rq, HTTP_BAD_REPLY);
    DPRINT(DEBUG_NETWORK, 120, "HTTP_CB_Simple(): read %d bytes\n", got);
  } else {
    char block[HTTP_FILE_BLOCK];
    // The file path goes through a stack block, so each call writes at most HTTP_FILE_BLOCK bytes.
    if (want > HTTP_FILE_BLOCK) want = HTTP_FILE_BLOCK;
    if (WSock_TCPRecvData(cb->socket, block, want, &got) != WSOCK_OK) return CancelWith(rq, HTTP_BAD_REPLY);
    if (got > 0 && std::fwrite(block, 1, static_cast<size_t>(got), rq->file) != static_cast<size_t>(got))
      return CancelWith(rq, HTTP_FILE_ERROR);
    DPRINT(DEBUG_NETWORK, 120, "HTTP_CB_Simple(): read %d bytes to file offset %d\n", got, rq->received);
  }
  rq->received += got;
  // Never more than was asked for; kept as a guard.
  if (rq->received > expected) ABORT("HTTP_CB_SimpleRequest(): too much data was recieved!");
  return 0;
}

}  // namespace

int32_t HTTP_CB_SimpleRequest(HTTPCallbackInfo* cb) {
  SimpleRequest* rq = static_cast<SimpleRequest*>(cb->user);
  switch (cb->reason) {
    case HTTP_REASON_START:
      // Resets the per-request counters, and returns -1 so the defaults restart their headers too.
      rq->contentLength = -1;
      rq->received = 0;
      rq->overrun = 0;
      rq->headerState = 0;
      return -1;

    case HTTP_REASON_SENT:
      if (rq->post) {
        int32_t sent = 0;
        // The post body goes out after the request headers and before the reply is read. A short
        // send cancels with HTTP_BAD_REPLY.
        if (WSock_TCPSendDataFully(cb->socket, rq->post, rq->postLength, &sent, HTTP_TIMEOUT) != WSOCK_OK ||
            sent != rq->postLength)
          return CancelWith(rq, HTTP_BAD_REPLY);
      }
      return -1;

    case HTTP_REASON_HEADER_WANTED:
      // Steps through Content-Length and Content-Type (only for a post) and then Authorization
      // (only with a user). A skipped step moves on within the same call, and -1 hands over to the
      // default headers.
      while (rq->headerState < 3) {
        switch (rq->headerState++) {
          case 0:
            if (!rq->post) continue;
            std::snprintf(cb->text, HTTP_LINE_SIZE, "Content-Length: %d", rq->postLength);
            return 0;
          case 1:
            if (!rq->post) continue;
            std::snprintf(cb->text, HTTP_LINE_SIZE, "Content-Type: application/octet-stream");
            return 0;
          default:
            if (!rq->user) continue;
            if (!AuthorizationLine(cb->text, rq->user, rq->password ? rq->password : ""))
              return CancelWith(rq, HTTP_BAD_URL);
            return 0;
        }
      }
      return -1;

    case HTTP_REASON_STATUS:
      DPRINT(DEBUG_NETWORK, 120, "HTTP_CB_SimpleRequest(): status %d\n", cb->status->status);
      if (cb->status->status == 200) return -1;
      return CancelWith(rq, StatusResult(cb->status->status));

    case HTTP_REASON_HEADER: {
      DPRINT(DEBUG_NETWORK, 120, "HTTP_CB_SimpleRequest(): reply header '%s'\n", cb->text);
      if (std::strncmp(cb->text, kContentLength, sizeof kContentLength - 1) != 0) return -1;
      int32_t length = ParseContentLength(cb->text + sizeof kContentLength - 1, rq->maximum);
      // A second Content-Length with a different value is refused. Repeating the same value is
      // accepted.
      if (length < 0 || (rq->contentLength >= 0 && length != rq->contentLength)) {
        std::printf("Warning: HTTP_CB_SimpleRequest(): refused '%s' (max %d bytes)\n", cb->text, rq->maximum);
        return CancelWith(rq, HTTP_BAD_REPLY);
      }
      rq->contentLength = length;
      return -1;
    }

    case HTTP_REASON_DATA:
      return ReceiveBody(cb, rq);

    case HTTP_REASON_FINISHED:
      // With an announced length, the body must have arrived in full. A reply without one is taken
      // as it is.
      if (rq->contentLength >= 0 && rq->received != rq->contentLength) {
        std::printf("Warning: HTTP_CB_SimpleRequest(): %d of %d bytes received\n", rq->received,
                    rq->contentLength);
        return CancelWith(rq, HTTP_BAD_REPLY);
      }
      return -1;

    default:
      return -1;
  }
}

namespace {

int32_t RunSimple(const char* url, const char* method, SimpleRequest* rq, int32_t* received) {
  if (received) *received = 0;
  // Lengths below zero, or a post length with no data, are refused before any connection is made.
  if (rq->maximum < 0 || rq->postLength < 0 || (rq->postLength > 0 && !rq->post)) return HTTP_BAD_REPLY;
  int32_t result = HTTP_Request(url, method, HTTP_CB_SimpleRequest, rq);
  if (result == HTTP_CANCELLED) result = rq->result;
  // Reports the bytes taken even when the request failed.
  if (received) *received = rq->received;
  return result;
}

// The reply goes to a file beside the target, which replaces the target only
// when the whole reply arrived: a failed request leaves the old file as it was.
int32_t RunSimpleToFile(const char* url, const char* fileName, SimpleRequest* rq, int32_t* received) {
  if (received) *received = 0;
  if (!fileName || !*fileName) return HTTP_FILE_ERROR;
  std::string temporary = std::string(fileName) + ".~http";
  FILE* file = PlatOpenFile(temporary.c_str(), "wb");
  if (!file) return HTTP_FILE_ERROR;
  rq->file = file;
  int32_t result = RunSimple(url, "GET", rq, received);
  // A failed close makes an otherwise good transfer a file error, and the temporary is then
  // removed.
  if (std::fclose(file) != 0 && result == HTTP_OK) result = HTTP_FILE_ERROR;
  rq->file = nullptr;
  // The rename happens only after the file is closed and the whole reply is in. Any failure
  // removes the temporary and leaves the target untouched.
  if (result == HTTP_OK && PlatRenameFile(temporary.c_str(), fileName) != 0) result = HTTP_FILE_ERROR;
  if (result != HTTP_OK) PlatRemoveFile(temporary.c_str());
  return result;
}

const char* Text(const char* text) { return text ? text : ""; }

}  // namespace

int32_t HTTP_SimpleGet(const char* url, void* buffer, int32_t maximum, int32_t* received) {
  DPRINT(DEBUG_NETWORK, 60, "HTTP_SimpleGet(): get '%s' (max %d bytes)\n", Text(url), maximum);
  SimpleRequest rq;
  rq.buffer = static_cast<char*>(buffer);
  rq.maximum = maximum;
  return RunSimple(url, "GET", &rq, received);
}

int32_t HTTP_SimpleGetFile(const char* url, const char* fileName, int32_t maximum, int32_t* received) {
  DPRINT(DEBUG_NETWORK, 60, "HTTP_SimpleGetFile(): get '%s' to '%s' (max %d bytes)\n", Text(url), Text(fileName),
         maximum);
  SimpleRequest rq;
  rq.maximum = maximum;
  return RunSimpleToFile(url, fileName, &rq, received);
}

int32_t HTTP_SimplePost(const char* url, const void* data, int32_t length, void* reply, int32_t maximum,
                        int32_t* received) {
  DPRINT(DEBUG_NETWORK, 60, "HTTP_SimplePost(): post %d bytes to '%s' (max %d bytes)\n", length, Text(url),
         maximum);
  SimpleRequest rq;
  rq.buffer = static_cast<char*>(reply);
  rq.maximum = maximum;
  // A null data pointer still marks the call as a post, so its Content-Length and Content-Type
  // headers are sent.
  rq.post = data ? static_cast<const char*>(data) : "";
  rq.postLength = length;
  return RunSimple(url, "POST", &rq, received);
}

int32_t HTTP_SimpleGetAuth(const char* url, void* buffer, int32_t maximum, int32_t* received, const char* user,
                           const char* password) {
  DPRINT(DEBUG_NETWORK, 60, "HTTP_SimpleGetAuth(): get '%s' (auth %s) (max %d bytes)\n", Text(url), Text(user),
         maximum);
  SimpleRequest rq;
  rq.buffer = static_cast<char*>(buffer);
  rq.maximum = maximum;
  rq.user = user;
  rq.password = password;
  return RunSimple(url, "GET", &rq, received);
}

int32_t HTTP_SimpleGetFileAuth(const char* url, const char* fileName, int32_t maximum, int32_t* received,
                               const char* user, const char* password) {
  DPRINT(DEBUG_NETWORK, 60, "HTTP_SimpleGetFileAuth(): get '%s' to '%s' (auth %s) (max %d bytes)\n", Text(url),
         Text(fileName), Text(user), maximum);
  SimpleRequest rq;
  rq.maximum = maximum;
  rq.user = user;
  rq.password = password;
  return RunSimpleToFile(url, fileName, &rq, received);
}

int32_t HTTP_SimplePostAuth(const char* url, const void* data, int32_t length, void* reply, int32_t maximum,
                            int32_t* received, const char* user, const char* password) {
  DPRINT(DEBUG_NETWORK, 60, "HTTP_SimplePostAuth(): post %d bytes to '%s' (auth %s) (max %d bytes)\n", length,
         Text(url), Text(user), maximum);
  SimpleRequest rq;
  rq.buffer = static_cast<char*>(reply);
  rq.maximum = maximum;
  rq.post = data ? static_cast<const char*>(data) : "";
  rq.postLength = length;
  rq.user = user;
  rq.password = password;
  return RunSimple(url, "POST", &rq, received);
}

void HTTP_SetProxy(const WSockAddress* proxy) {
  // A null proxy sets port 0, which HTTP_Request reads as a direct connection.
  if (proxy)
    gHttp.proxy = *proxy;
  else
    gHttp.proxy = {0, 0};
}

void HTTP_CancelRequest() { gHttp.forcedCancel = 1; }

// ---------------------------------------------------------------------------
// Base64
// ---------------------------------------------------------------------------

int32_t Base64Encode(const void* source, int32_t length, char* destination) {
  if (!destination) return 0;
  const unsigned char* in = static_cast<const unsigned char*>(source);
  int32_t out = 0;
  // Each 3 input bytes become 4 characters, and a short last group is padded with '='. For the
  // single byte 'a' (0x61), the chunk is 0x610000: 0x18 gives 'Y', 16 gives 'Q', so the output is
  // "YQ==" and 4 is returned. A null source writes only the terminator.
  for (int32_t i = 0; in && i < length; i += 3) {
    uint32_t chunk = static_cast<uint32_t>(in[i]) << 16;
    if (i + 1 < length) chunk |= static_cast<uint32_t>(in[i + 1]) << 8;
    if (i + 2 < length) chunk |= in[i + 2];
    destination[out++] = kBase64[(chunk >> 18) & 63];
    destination[out++] = kBase64[(chunk >> 12) & 63];
    destination[out++] = i + 1 < length ? kBase64[(chunk >> 6) & 63] : '=';
    destination[out++] = i + 2 < length ? kBase64[chunk & 63] : '=';
  }
  destination[out] = '\0';
  return out;
}

int32_t Base64Decode(const char* source, int32_t length, void* destination, int32_t* lengthOut) {
  if (lengthOut) *lengthOut = 0;
  // Only whole groups of 4 characters are accepted. The destination needs room for 3 bytes per
  // group.
  if (length < 0 || length % 4 != 0 || (length > 0 && (!source || !destination))) return HTTP_BAD_REPLY;
  // Padding: at most two "=", only at the very end.
  int32_t padding = 0;
  while (padding < length && padding < 3 && source[length - 1 - padding] == '=') ++padding;
  if (padding > 2) return HTTP_BAD_REPLY;
  unsigned char* out = static_cast<unsigned char*>(destination);
  int32_t written = 0;
  for (int32_t i = 0; i < length; i += 4) {
    uint32_t chunk = 0;
    // Only the last group may hold padding. Its '=' characters give no digits and stand for zero
    // bits.
    int32_t digits = i + 4 == length ? 4 - padding : 4;
    for (int32_t j = 0; j < 4; ++j) {
      uint32_t value = 0;
      if (j < digits) {
        // A zero byte is refused before strchr, which would otherwise match the alphabet's
        // terminator. A '=' outside the padding is not in the alphabet, so it fails here too.
        const char* at = source[i + j] ? std::strchr(kBase64, source[i + j]) : nullptr;
        if (!at) return HTTP_BAD_REPLY;
        value = static_cast<uint32_t>(at - kBase64);
      }
      chunk = chunk << 6 | value;
    }
    out[written++] = static_cast<unsigned char>(chunk >> 16);
    // Two digits give one byte and three give two: "YQ==" has 2 digits, so the chunk 0x610000
    // yields the single byte 0x61.
    if (digits > 2) out[written++] = static_cast<unsigned char>(chunk >> 8);
    if (digits > 3) out[written++] = static_cast<unsigned char>(chunk);
  }
  if (lengthOut) *lengthOut = written;
  return HTTP_OK;
}

// Drops the proxy, clears a pending cancel and restarts the default headers, all without touching
// any socket.
void HTTP_Reset() { gHttp = HttpState{}; }
REGISTER_RESET(RESET_ENGINE, HTTP_Reset);

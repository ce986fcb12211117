#include "engine/http.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/net_fixture.h"
#include "support/scratch_dir.h"

namespace {

using S = LoopbackServer;
using HttpTest = NetTest;

std::string Ok(const std::string& headersAndBody) { return "HTTP/1.0 200 OK\r\n" + headersAndBody; }

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The header lines of a recorded request, without the request line.
std::vector<std::string> HeaderLines(const std::string& request) {
  std::vector<std::string> lines;
  size_t end = request.find("\r\n\r\n");
  size_t at = request.find("\r\n");
  while (at != std::string::npos && at < end) {
    size_t next = request.find("\r\n", at + 2);
    lines.push_back(request.substr(at + 2, next - at - 2));
    at = next;
  }
  return lines;
}

// ---------------------------------------------------------------------------
// Replies to a simple GET
// ---------------------------------------------------------------------------

struct ReplyCase {
  const char* name;
  std::vector<S::Step> script;
  int32_t result;
  int32_t received;
  std::string body;  // the first `received` bytes of the buffer
};

class HttpReplies : public HttpTest {
 protected:
  static constexpr int32_t kMax = 64;
  void Run(const std::vector<ReplyCase>& cases) {
    for (const ReplyCase& c : cases) {
      SCOPED_TRACE(c.name);
      server.Script(c.script);
      char buffer[kMax + 8] = {};
      int32_t received = -1;
      EXPECT_EQ(HTTP_SimpleGet(Url("/file").c_str(), buffer, kMax, &received), c.result);
      EXPECT_EQ(received, c.received);
      EXPECT_EQ(std::string(buffer, static_cast<size_t>(received > 0 ? received : 0)), c.body);
      ExpectNothingHeld();
    }
  }
  static std::vector<S::Step> Reply(const std::string& reply) { return {S::Request(), S::Send(reply), S::Close()}; }
};

TEST_F(HttpReplies, BodiesWithAndWithoutALength) {
  Run({
      {"length", Reply(Ok("Content-Length: 5\r\n\r\nhello")), 0, 5, "hello"},
      {"no length, until close", Reply(Ok("\r\nhello world")), 0, 11, "hello world"},
      {"HTTP/1.1 and no reason", Reply("HTTP/1.1 200\r\n\r\nx"), 0, 1, "x"},
      {"length with blanks", Reply(Ok("Content-Length: \t 3  \r\n\r\nabc")), 0, 3, "abc"},
      {"empty body", Reply(Ok("Content-Length: 0\r\n\r\n")), 0, 0, ""},
      {"exactly the maximum without a length", Reply(Ok("\r\n" + std::string(64, 'm'))), 0, 64, std::string(64, 'm')},
      {"bytes past the length are skipped", Reply(Ok("Content-Length: 3\r\n\r\nabcdef")), 0, 3, "abc"},
      {"other headers kept apart", Reply(Ok("X-Content-Length: 9\r\ncontent-length: 99\r\n\r\nab")), 0, 2, "ab"},
      {"up to the maximum again past the length", Reply(Ok("Content-Length: 2\r\n\r\nab" + std::string(64, '.'))), 0, 2,
       "ab"},
      {"a server running on past its length", Reply(Ok("Content-Length: 2\r\n\r\nab" + std::string(5000, '.'))), 0x2003,
       2, "ab"},
  });
}

TEST_F(HttpReplies, StatusCodes) {
  struct Code {
    int status;
    int32_t result;
  } codes[] = {{400, 0x2013}, {401, 0x2011}, {402, 0x2013}, {403, 0x2012}, {404, 0x2012}, {405, 0x2013},
               {406, 0x2003}, {500, 0x2015}, {503, 0x2015}, {504, 0x2015}, {505, 0x2003}, {302, 0x2003},
               {301, 0x2003}, {201, 0x2003}, {100, 0x2003}};
  std::vector<ReplyCase> cases;
  std::vector<std::string> names;
  for (const Code& c : codes) names.push_back("status " + std::to_string(c.status));
  for (size_t i = 0; i < std::size(codes); ++i)
    cases.push_back({names[i].c_str(),
                     Reply("HTTP/1.0 " + std::to_string(codes[i].status) +
                           " Whatever\r\nLocation: http://127.0.0.1/\r\nContent-Length: 4\r\n\r\nbody"),
                     codes[i].result, 0, ""});
  Run(cases);
}

TEST_F(HttpReplies, StatusLinesThatAreNotHttp1) {
  Run({
      {"HTTP/2.0", Reply("HTTP/2.0 200 OK\r\n\r\nx"), 0x2003, 0, ""},
      {"HTTP/2", Reply("HTTP/2 200 OK\r\n\r\nx"), 0x2003, 0, ""},
      {"HTTP/0.9", Reply("HTTP/0.9 200 OK\r\n\r\nx"), 0x2003, 0, ""},
      {"garbage", Reply("SSH-2.0-OpenSSH\r\n\r\nx"), 0x2003, 0, ""},
      {"empty line", Reply("\r\n\r\nx"), 0x2003, 0, ""},
      {"status 0", Reply("HTTP/1.0 000 Zero\r\n\r\nx"), 0x2003, 0, ""},
      {"four-digit status", Reply("HTTP/1.0 2000 OK\r\n\r\nx"), 0x2003, 0, ""},
      {"letters in status", Reply("HTTP/1.0 2OO OK\r\n\r\nx"), 0x2003, 0, ""},
      {"huge version", Reply("HTTP/99999999999.0 200 OK\r\n\r\nx"), 0x2003, 0, ""},
      {"no blank after the version", Reply("HTTP/1.0200 OK\r\n\r\nx"), 0x2003, 0, ""},
      {"bare newlines", Reply("HTTP/1.0 200 OK\n\nx"), 0x2003, 0, ""},
  });
}

TEST_F(HttpReplies, LengthsThatAreNotPlainInRangeDigits) {
  Run({
      {"letters", Reply(Ok("Content-Length: abc\r\n\r\nabc")), 0x2003, 0, ""},
      {"negative", Reply(Ok("Content-Length: -5\r\n\r\nabc")), 0x2003, 0, ""},
      {"trailing junk", Reply(Ok("Content-Length: 5x\r\n\r\nabcde")), 0x2003, 0, ""},
      {"empty", Reply(Ok("Content-Length: \r\n\r\nabc")), 0x2003, 0, ""},
      {"plus sign", Reply(Ok("Content-Length: +3\r\n\r\nabc")), 0x2003, 0, ""},
      {"overflowing", Reply(Ok("Content-Length: 99999999999999999999\r\n\r\nabc")), 0x2003, 0, ""},
      {"2^32 + 3", Reply(Ok("Content-Length: 4294967299\r\n\r\nabc")), 0x2003, 0, ""},
      {"the maximum itself", Reply(Ok("Content-Length: 64\r\n\r\n" + std::string(64, 'x'))), 0x2003, 0, ""},
      {"two lengths that differ", Reply(Ok("Content-Length: 3\r\nContent-Length: 4\r\n\r\nabcd")), 0x2003, 0, ""},
      {"two lengths that agree", Reply(Ok("Content-Length: 3\r\nContent-Length: 3\r\n\r\nabc")), 0, 3, "abc"},
      {"no length, past the maximum", Reply(Ok("\r\n" + std::string(65, 'x'))), 0x2003, 64, std::string(64, 'x')},
      {"shorter than its length", Reply(Ok("Content-Length: 10\r\n\r\nabc")), 0x2003, 3, "abc"},
  });
}

TEST_F(HttpReplies, HeaderLinesTooLongOrTooMany) {
  std::string many;
  for (int i = 0; i < 99; ++i) many += "X-Header-" + std::to_string(i) + ": value\r\n";
  Run({
      {"a 1,024-byte line", Reply(Ok("X: " + std::string(1019, 'h') + "\r\n\r\nok")), 0, 2, "ok"},
      {"a 1,025-byte line", Reply(Ok("X: " + std::string(1020, 'h') + "\r\n\r\nok")), 0x2003, 0, ""},
      {"a long status line", Reply("HTTP/1.0 200 " + std::string(2000, 'O') + "\r\n\r\nok"), 0x2003, 0, ""},
      {"99 headers", Reply(Ok(many + "\r\nok")), 0, 2, "ok"},
      {"100 headers", Reply(Ok(many + "X-One-Too-Many: 1\r\n\r\nok")), 0x2003, 0, ""},
  });
}

TEST_F(HttpReplies, TheServerClosingAtEachStage) {
  const std::string reply = Ok("Content-Length: 10\r\n\r\n0123456789");
  auto cutAt = [&](size_t n) { return std::vector<S::Step>{S::Request(), S::Send(reply.substr(0, n)), S::Close()}; };
  Run({
      {"reset before reading", {S::Reset()}, 0x2000, 0, ""},
      {"reset after the request", {S::Request(), S::Reset()}, 0x2000, 0, ""},
      {"closed with no reply", {S::Request(), S::Close()}, 0x2003, 0, ""},
      {"inside the status line", cutAt(8), 0x2003, 0, ""},
      {"after the status line", cutAt(17), 0x2003, 0, ""},
      {"inside the headers", cutAt(25), 0x2003, 0, ""},
      {"before the empty line", cutAt(37), 0x2003, 0, ""},
      {"before the body", cutAt(39), 0x2003, 0, ""},
      {"inside the body", cutAt(43), 0x2003, 4, "0123"},
  });
}

TEST_F(HttpReplies, ASlowServerWithinAndPastTheTimeout) {
  const std::string head = Ok("Content-Length: 6\r\n");
  Run({
      {"1,500 ticks before the reply", {S::Request(), S::Wait(1500), S::Send(head + "\r\nabcdef"), S::Close()}, 0, 6,
       "abcdef"},
      {"a trickle slower in total than the timeout",
       {S::Request(), S::Send(head), S::Wait(1500), S::Send("\r\nab"), S::Wait(1500), S::Send("cd"), S::Wait(1500),
        S::Send("ef"), S::Close()},
       0, 6, "abcdef"},
      {"2,100 ticks before the status line", {S::Request(), S::Wait(2100), S::Send(head + "\r\nabcdef")}, 0x2000, 0,
       ""},
      {"2,100 ticks inside the headers", {S::Request(), S::Send(head), S::Wait(2100), S::Send("\r\nabcdef")}, 0x2000,
       0, ""},
      {"2,100 ticks inside the body", {S::Request(), S::Send(head + "\r\nabc"), S::Wait(2100), S::Send("def")},
       0x2000, 3, "abc"},
  });
}

// A reset in the middle of the body may reach the client before or after the
// bytes sent ahead of it; either way the request fails and nothing is held.
TEST_F(HttpReplies, ResetInsideTheBodyFails) {
  server.Script({S::Request(), S::Send(Ok("Content-Length: 10\r\n\r\n0123")), S::Wait(20), S::Reset()});
  char buffer[kMax];
  int32_t received = -1;
  int32_t result = HTTP_SimpleGet(Url().c_str(), buffer, kMax, &received);
  EXPECT_TRUE(result == 0x2000 || result == 0x2003) << std::hex << result;
  ExpectNothingHeld();
}

// ---------------------------------------------------------------------------
// What the server receives
// ---------------------------------------------------------------------------

TEST_F(HttpTest, GetSendsTheRequestLineHostAndDefaultHeaders) {
  struct Case {
    std::string path;
  } cases[] = {{"/"}, {"/a/b.html?x=1&y=2"}, {"/deep/path/"}};
  for (const Case& c : cases) {
    server.Reply(Ok("Content-Length: 2\r\n\r\nhi"));
    char buffer[8];
    int32_t received = 0;
    ASSERT_EQ(HTTP_SimpleGet(Url(c.path).c_str(), buffer, sizeof buffer, &received), 0);
    std::string request = server.Received(server.Connections() - 1);
    EXPECT_EQ(request.substr(0, request.find("\r\n")), "GET " + c.path + " HTTP/1.0");
    auto lines = HeaderLines(request);
    ASSERT_EQ(lines.size(), 3u) << request;
    EXPECT_EQ(lines[0], "Host: 127.0.0.1:" + std::to_string(server.Port()));
    EXPECT_EQ(lines[1], "User-Agent: Velk-pixkit/0.1");
    EXPECT_TRUE(std::regex_match(lines[2], std::regex("Date: (Sun|Mon|Tue|Wed|Thu|Fri|Sat), [0-3][0-9] "
                                                      "(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) "
                                                      "[0-9]{4} [0-2][0-9]:[0-5][0-9]:[0-6][0-9] GMT")))
        << lines[2];
    EXPECT_EQ(request.size(), request.find("\r\n\r\n") + 4);
  }
  ExpectNothingHeld();
}

TEST_F(HttpTest, UrlWithoutAPortConnectsToPort80) {
  server.Stop();
  if (!server.Start(0, 80)) GTEST_SKIP() << "port 80 of 127.0.0.1 is not free here";
  server.Reply(Ok("\r\nok"));
  char buffer[8];
  int32_t received = 0;
  EXPECT_EQ(HTTP_SimpleGet("http://127.0.0.1/", buffer, sizeof buffer, &received), 0);
  EXPECT_EQ(received, 2);
  EXPECT_EQ(HeaderLines(server.Received())[0], "Host: 127.0.0.1");
}

TEST_F(HttpTest, PostSendsItsBodyWithLengthAndType) {
  const std::string data("abc\0def\r\n", 9);
  for (bool replyLength : {true, false}) {
    server.Reply(Ok(replyLength ? "Content-Length: 4\r\n\r\ndone" : "\r\ndone"));
    char reply[16];
    int32_t received = 0;
    ASSERT_EQ(HTTP_SimplePost(Url("/submit").c_str(), data.data(), 9, reply, sizeof reply, &received), 0);
    EXPECT_EQ(std::string(reply, static_cast<size_t>(received)), "done");
    std::string request = server.Received(server.Connections() - 1);
    EXPECT_EQ(request.substr(0, request.find("\r\n")), "POST /submit HTTP/1.0");
    auto lines = HeaderLines(request);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[1], "Content-Length: 9");
    EXPECT_EQ(lines[2], "Content-Type: application/octet-stream");
    EXPECT_EQ(lines[3], "User-Agent: Velk-pixkit/0.1");
    EXPECT_EQ(request.substr(request.find("\r\n\r\n") + 4), data);
  }
  ExpectNothingHeld();
}

TEST_F(HttpTest, PostToAServerThatStopsReadingFailsAfterTheTimeout) {
  server.Stop();
  ASSERT_TRUE(server.Start(4096));
  server.Script({S::StopReading(), S::Wait(1000000)});
  std::vector<char> data(16 << 20, 'p');
  char reply[8];
  int32_t received = -1;
  uint32_t before = TimerTicks;
  EXPECT_EQ(HTTP_SimplePost(Url().c_str(), data.data(), static_cast<int32_t>(data.size()), reply, sizeof reply,
                            &received),
            0x2003);
  EXPECT_EQ(received, 0);
  EXPECT_GT(TimerTicks - before, HTTP_TIMEOUT);
  ExpectNothingHeld();
}

TEST_F(HttpTest, BasicAuthorisationInEveryVariant) {
  ScratchDir dir("http_auth");
  struct Case {
    const char* user;
    const char* password;
    const char* line;
  } cases[] = {
      {"user", "", "Authorization: Basic dXNlcjo="},
      {"Aladdin", "open sesame", "Authorization: Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ=="},
      {"", "", "Authorization: Basic Og=="},
  };
  for (const Case& c : cases) {
    for (int variant = 0; variant < 3; ++variant) {
      SCOPED_TRACE(std::string(c.user) + " variant " + std::to_string(variant));
      server.Reply(Ok("\r\nok"));
      char buffer[8];
      int32_t received = 0;
      int32_t result =
          variant == 0   ? HTTP_SimpleGetAuth(Url().c_str(), buffer, sizeof buffer, &received, c.user, c.password)
          : variant == 1 ? HTTP_SimpleGetFileAuth(Url().c_str(), "got.txt", 8, &received, c.user, c.password)
                         : HTTP_SimplePostAuth(Url().c_str(), "p", 1, buffer, sizeof buffer, &received, c.user,
                                               c.password);
      EXPECT_EQ(result, 0);
      auto lines = HeaderLines(server.Received(server.Connections() - 1));
      EXPECT_NE(std::find(lines.begin(), lines.end(), c.line), lines.end());
    }
  }
  ExpectNothingHeld();
}

TEST_F(HttpTest, AuthorisationTooLongForTheLineIsRefused) {
  // 21 bytes of prefix + Base64 of user:password must leave room for the end.
  struct Case {
    size_t userLength;
    int32_t result;
  } cases[] = {{748, 0}, {749, 0}, {750, 0x2001}, {5000, 0x2001}};
  for (const Case& c : cases) {
    server.Reply(Ok("\r\nok"));
    std::string user(c.userLength, 'u');
    char buffer[8];
    int32_t received = 0;
    EXPECT_EQ(HTTP_SimpleGetAuth(Url().c_str(), buffer, sizeof buffer, &received, user.c_str(), ""), c.result)
        << c.userLength;
  }
  ExpectNothingHeld();
}

TEST_F(HttpTest, ProxyGetsTheWholeUrl) {
  WSockAddress proxy = ServerAddress();
  HTTP_SetProxy(&proxy);
  struct Case {
    const char* url;
    const char* host;
  } cases[] = {
      {"http://example.invalid/index.html", "example.invalid"},
      {"http://example.invalid:8080/a?b=c", "example.invalid:8080"},
  };
  for (const Case& c : cases) {
    server.Reply(Ok("\r\nvia proxy"));
    char buffer[16];
    int32_t received = 0;
    ASSERT_EQ(HTTP_SimpleGet(c.url, buffer, sizeof buffer, &received), 0);
    EXPECT_EQ(std::string(buffer, static_cast<size_t>(received)), "via proxy");
    std::string request = server.Received(server.Connections() - 1);
    EXPECT_EQ(request.substr(0, request.find("\r\n")), std::string("GET ") + c.url + " HTTP/1.0");
    EXPECT_EQ(HeaderLines(request)[0], std::string("Host: ") + c.host);
  }
  // Cleared, the host is asked directly again.
  HTTP_SetProxy(nullptr);
  server.Reply(Ok("\r\ndirect"));
  char buffer[16];
  int32_t received = 0;
  ASSERT_EQ(HTTP_SimpleGet(Url("/d").c_str(), buffer, sizeof buffer, &received), 0);
  std::string request = server.Received(server.Connections() - 1);
  EXPECT_EQ(request.substr(0, request.find("\r\n")), "GET /d HTTP/1.0");
  ExpectNothingHeld();
}

TEST_F(HttpTest, UrlsThatCannotBeRequested) {
  LoopbackServer gone;
  ASSERT_TRUE(gone.Start());
  std::string refused = "http://127.0.0.1:" + std::to_string(gone.Port()) + "/";
  gone.Stop();
  struct Case {
    std::string url;
    int32_t result;
  } cases[] = {
      {"ftp://127.0.0.1/", 0x2001},
      {"HTTP://127.0.0.1/", 0x2001},
      {"127.0.0.1/", 0x2001},
      {Url("/a b"), 0x2001},
      {Url("/a\r\nX-Injected: 1"), 0x2001},
      {"http://127.0.0.1:0/", 0x2000},
      {"http://127.0.0.1:99999/", 0x2000},
      {"http:///nohost", 0x2000},
      {refused, 0x2000},
  };
  for (const Case& c : cases) {
    char buffer[8];
    int32_t received = 5;
    EXPECT_EQ(HTTP_SimpleGet(c.url.c_str(), buffer, sizeof buffer, &received), c.result) << c.url;
    EXPECT_EQ(received, 0);
  }
  Poll();
  EXPECT_EQ(server.Connections(), 0);
  ExpectNothingHeld();
  EXPECT_FATAL(HTTP_SimpleGet("http://127.0.0.1", nullptr, 0, nullptr),
               "Abort error: Cannot find end of hostname in URL\n\\(File: http  Line: [0-9]+\\)");
}

// ---------------------------------------------------------------------------
// Files
// ---------------------------------------------------------------------------

TEST_F(HttpTest, FileVariantReplacesTheFileOnlyOnSuccess) {
  ScratchDir dir("http_file");
  const std::string old = "the old contents";
  struct Case {
    const char* name;
    std::vector<S::Step> script;
    int32_t result;
    std::string contents;  // of the target afterwards
  } cases[] = {
      {"404", {S::Request(), S::Send("HTTP/1.0 404 Not Found\r\n\r\ngone"), S::Close()}, 0x2012, old},
      {"short body", {S::Request(), S::Send(Ok("Content-Length: 100\r\n\r\npartial")), S::Close()}, 0x2003, old},
      {"too large", {S::Request(), S::Send(Ok("\r\n" + std::string(40000, 'L'))), S::Close()}, 0x2003, old},
      {"timeout", {S::Request(), S::Send(Ok("\r\nsome")), S::Wait(2500)}, 0x2000, old},
      {"reset", {S::Reset()}, 0x2000, old},
      {"success", {S::Request(), S::Send(Ok("\r\n" + std::string(20000, 'N'))), S::Close()}, 0,
       std::string(20000, 'N')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::ofstream(dir.path() / "target.dat", std::ios::binary) << old;
    server.Script(c.script);
    int32_t received = -1;
    EXPECT_EQ(HTTP_SimpleGetFile(Url().c_str(), "target.dat", 30000, &received), c.result);
    EXPECT_EQ(ReadFile(dir.path() / "target.dat"), c.contents);
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path())) ++files;
    EXPECT_EQ(files, 1);  // nothing left beside it
    ExpectNothingHeld();
  }
}

TEST_F(HttpTest, FileVariantCreatesANewFileAndRefusesAnUnwritableOne) {
  ScratchDir dir("http_newfile");
  server.Reply(Ok("Content-Length: 5\r\n\r\nfresh"));
  int32_t received = 0;
  EXPECT_EQ(HTTP_SimpleGetFile(Url().c_str(), "new.txt", 100, &received), 0);
  EXPECT_EQ(received, 5);
  EXPECT_EQ(ReadFile(dir.path() / "new.txt"), "fresh");

  received = 7;
  EXPECT_EQ(HTTP_SimpleGetFile(Url().c_str(), "no_such_folder/x.txt", 100, &received), 0x2016);
  EXPECT_EQ(received, 0);
  Poll();
  EXPECT_EQ(server.Connections(), 1);  // no request was made
  ExpectNothingHeld();
}

// ---------------------------------------------------------------------------
// Callbacks and cancels
// ---------------------------------------------------------------------------

struct HttpRecorder {
  int cancelAt = -1;          // reason whose call returns 1
  int forceCancelAt = -1;     // reason whose call cancels through HTTP_CancelRequest
  std::vector<int> reasons;
  std::vector<std::string> replyHeaders;
  int status = 0;
};

int32_t HttpRecordingCallback(HTTPCallbackInfo* cb) {
  HttpRecorder* r = static_cast<HttpRecorder*>(cb->user);
  r->reasons.push_back(cb->reason);
  if (cb->reason == HTTP_REASON_STATUS) r->status = cb->status->status;
  if (cb->reason == HTTP_REASON_HEADER) r->replyHeaders.push_back(cb->text);
  if (cb->reason == r->forceCancelAt) HTTP_CancelRequest();
  if (cb->reason == r->cancelAt) return 1;
  if (cb->reason == HTTP_REASON_HEADER_WANTED && r->reasons.size() == 2) {
    std::snprintf(cb->text, HTTP_LINE_SIZE, "X-Own: first");
    return 0;
  }
  return -1;
}

TEST_F(HttpTest, RequestCallsItsCallbackInOrderAndTheDefaultsSkipTheBody) {
  server.Reply(Ok("X-A: 1\r\nX-B: 2\r\n\r\n" + std::string(600, 'b')));
  HttpRecorder r;
  testing::internal::CaptureStdout();
  EXPECT_EQ(HTTP_Request(Url("/r").c_str(), "GET", HttpRecordingCallback, &r), 0);
  std::string out = testing::internal::GetCapturedStdout();
  // 0, own header, two default headers, the end of the headers, 1, 4, 5, 5, 6, then data until 7.
  std::vector<int> head = {0, 3, 3, 3, 3, 1, 4, 5, 5, 6};
  ASSERT_GE(r.reasons.size(), head.size() + 2);
  EXPECT_EQ(std::vector<int>(r.reasons.begin(), r.reasons.begin() + 10), head);
  EXPECT_EQ(r.reasons.back(), 7);
  for (size_t i = head.size(); i + 1 < r.reasons.size(); ++i) EXPECT_EQ(r.reasons[i], 2);
  EXPECT_EQ(r.status, 200);
  EXPECT_EQ(r.replyHeaders, (std::vector<std::string>{"X-A: 1", "X-B: 2"}));
  EXPECT_EQ(HeaderLines(server.Received())[1], "X-Own: first");
  // The defaults dropped the body, 256 bytes at a time at most.
  std::regex skip("Warning: HTTP_CB_Default\\(\\): skipping ([0-9]+) bytes of data\n");
  int skipped = 0;
  for (std::sregex_iterator m(out.begin(), out.end(), skip), end; m != end; ++m) {
    int n = std::stoi((*m)[1]);
    EXPECT_LE(n, 256);
    skipped += n;
  }
  EXPECT_EQ(skipped, 600);
  ExpectNothingHeld();
}

TEST_F(HttpTest, CallbackCancelsAtEveryReason) {
  for (int reason : {0, 1, 2, 3, 4, 5, 6, 7}) {
    for (bool forced : {false, true}) {
      SCOPED_TRACE("reason " + std::to_string(reason) + (forced ? " forced" : ""));
      server.Reply(Ok("X-A: 1\r\n\r\nbody"));
      HttpRecorder r;
      (forced ? r.forceCancelAt : r.cancelAt) = reason;
      EXPECT_EQ(HTTP_Request(Url().c_str(), "GET", HttpRecordingCallback, &r), HTTP_CANCELLED);
      EXPECT_EQ(r.reasons.back(), reason);
      ExpectNothingHeld();
    }
  }
  // The flag of a forced cancel does not outlive its request.
  server.Reply(Ok("\r\nbody"));
  HttpRecorder r;
  EXPECT_EQ(HTTP_Request(Url().c_str(), "GET", HttpRecordingCallback, &r), 0);
}

int gCancelAfter = 0;
void CancelFromPoll() {
  if (TimerTicks >= static_cast<uint32_t>(gCancelAfter)) HTTP_CancelRequest();
}

TEST_F(HttpTest, CancelRequestWhileASimpleCallWaits) {
  server.Script({S::Request(), S::Wait(1000), S::Send(Ok("\r\nlate")), S::Close()});
  gCancelAfter = static_cast<int>(TimerTicks) + 300;
  int16_t key = AddPollFunction(CancelFromPoll, -1, 0);
  char buffer[16];
  int32_t received = -1;
  uint32_t before = TimerTicks;
  EXPECT_EQ(HTTP_SimpleGet(Url().c_str(), buffer, sizeof buffer, &received), HTTP_CANCELLED);
  EXPECT_EQ(received, 0);
  EXPECT_GE(TimerTicks - before, 1000u);  // seen at the next callback, when the status came
  RemovePollFunction(key);
  ExpectNothingHeld();
}

TEST_F(HttpTest, DefaultCallbackTable) {
  HTTPStatus status{1, 0, 200, "OK"};
  char text[HTTP_LINE_SIZE] = {};
  HTTPCallbackInfo cb{nullptr, HTTP_REASON_START, -1, text, &status, 0};
  EXPECT_EQ(HTTP_CB_Default(&cb, -1), 0);
  cb.reason = HTTP_REASON_HEADER_WANTED;
  EXPECT_EQ(HTTP_CB_Default(&cb, -1), 0);
  EXPECT_STREQ(text, "User-Agent: Velk-pixkit/0.1");
  EXPECT_EQ(HTTP_CB_Default(&cb, -1), 0);
  EXPECT_EQ(std::string(text).rfind("Date: ", 0), 0u);
  EXPECT_EQ(HTTP_CB_Default(&cb, -1), -1);
  EXPECT_EQ(HTTP_CB_Default(&cb, 0), 0);  // the callback's own line
  EXPECT_EQ(HTTP_CB_Default(&cb, 7), 7);  // handled by the callback
  EXPECT_EQ(HTTP_CB_Default(&cb, 1), 1);

  cb.reason = 8;
  testing::internal::CaptureStdout();
  HTTP_CB_Default(&cb, -1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Warning: HTTP_CB_Default(): unknown request type 8\n");

  HTTP_CancelRequest();
  cb.reason = HTTP_REASON_STATUS;
  EXPECT_EQ(HTTP_CB_Default(&cb, 0), 1);
}

TEST_F(HttpTest, TraceLinesOfASimpleGet) {
  server.Reply(Ok("Content-Length: 5\r\n\r\nhello"));
  SetDebugLevel(DEBUG_NETWORK, 120);
  testing::internal::CaptureStdout();
  char buffer[16];
  int32_t received = 0;
  std::string url = Url("/t");
  EXPECT_EQ(HTTP_SimpleGet(url.c_str(), buffer, sizeof buffer, &received), 0);
  std::string out = testing::internal::GetCapturedStdout();
  SetDebugLevel(DEBUG_NETWORK, 0);
  size_t at = 0;
  for (const std::string& line : {
           "HTTP_SimpleGet(): get '" + url + "' (max 16 bytes)\n",
           std::string("HTTP_Request(): request sent - waiting for reply\n"),
           std::string("HTTP_SimpleGet(): reply HTTP/1.0 200 (OK)\n"),
           std::string("HTTP_CB_SimpleRequest(): status 200\n"),
           std::string("HTTP_Request(): got header 'Content-Length: 5'\n"),
           std::string("HTTP_CB_SimpleRequest(): reply header 'Content-Length: 5'\n"),
           std::string("HTTP_CB_Simple(): read 5 bytes\n"),
           std::string("HTTP_SimpleGet(): success - closing connection\n"),
       }) {
    size_t found = out.find(line, at);
    EXPECT_NE(found, std::string::npos) << line << "\nin:\n" << out;
    if (found != std::string::npos) at = found + line.size();
  }
}

// ---------------------------------------------------------------------------
// Base64
// ---------------------------------------------------------------------------

TEST(Base64, StandardVectorsBothWays) {
  struct Case {
    const char* plain;
    const char* encoded;
  } cases[] = {{"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
               {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}, {"\xff\xfe\xfd", "//79"}};
  for (const Case& c : cases) {
    int32_t length = static_cast<int32_t>(std::strlen(c.plain));
    char encoded[32];
    EXPECT_EQ(Base64Encode(c.plain, length, encoded), static_cast<int32_t>(std::strlen(c.encoded)));
    EXPECT_STREQ(encoded, c.encoded);
    char decoded[32];
    int32_t decodedLength = -1;
    EXPECT_EQ(Base64Decode(c.encoded, static_cast<int32_t>(std::strlen(c.encoded)), decoded, &decodedLength), 0);
    EXPECT_EQ(std::string(decoded, static_cast<size_t>(decodedLength)), c.plain);
  }
}

TEST(Base64, BadInputIsRefused) {
  for (const char* bad : {"Zg=", "Zg", "Zm9vY", "Zg=a", "Z===", "====", "=Zg=", "Zg==Zg==", "Zm9v=m9v", "Zm!v",
                          "Zm9v YmFy", "Zm9v\nYmFy"}) {
    char decoded[32];
    int32_t length = -1;
    EXPECT_EQ(Base64Decode(bad, static_cast<int32_t>(std::strlen(bad)), decoded, &length), 0x2003) << bad;
    EXPECT_EQ(length, 0) << bad;
  }
  char decoded[8];
  int32_t length = -1;
  const char withZero[] = {'Z', 'g', '\0', '='};
  EXPECT_EQ(Base64Decode(withZero, 4, decoded, &length), 0x2003);
  EXPECT_EQ(Base64Decode("Zg==", -4, decoded, &length), 0x2003);
}

}  // namespace

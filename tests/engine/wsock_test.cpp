/*
 * Tests the socket layer against a scripted loopback server from the NetTest fixture. The
 * fixture's server plays steps such as Request, Send, Wait and Close, and ServerAddress gives its
 * address. Sockets are small indices into a table of WSOCK_MAX_SOCKETS entries; every call takes
 * such an index and answers with a WSOCK_ result code. The tests cover error texts, service and
 * host lookup, rejection of bad indices, line reading across split packets, timeouts measured in
 * TimerTicks, refused or closed peers, init and uninit with the exit list, the table limit and the
 * trace output.
 */
#include "engine/wsock.h"

#include <string>
#include <vector>

#include "engine/net_fixture.h"

namespace {

using S = LoopbackServer;
using WSockTest = NetTest;

// A connected socket to the loopback server.
int32_t Connected(const WSockAddress& to) {
  // Starts at -1, and the index is returned even if create or connect fails, so a test keeps going
  // and its own checks report the failure.
  int32_t index = -1;
  EXPECT_EQ(WSock_TCPCreate(&index), WSOCK_OK);
  EXPECT_EQ(WSock_TCPConnect(index, &to), WSOCK_OK);
  return index;
}

// The cases show codes from 0x1000 to 0x1FFF as temporary and 0x2000 to 0x2FFF as permanent, each
// known code having its own text; codes outside both ranges are unknown, and -1 gets the temporary
// text.
TEST(WSockErrorText, EveryCodeHasItsText) {
  struct Case {
    int32_t code;
    const char* text;
  } cases[] = {
      {0, "No error"},
      {0x1001, "Operation would block"},
      {0x2001, "The communications link is down"},
      {0x2002, "The service is not available"},
      {0x2011, "A timeout occured waiting for the request"},
      {0x2021, "No more data, but the end of the line was missing"},
      {0x2022, "The line buffer is full, and the end of line wasn't found"},
      {0x1234, "An unknown temporary error occured"},
      {0x1000, "An unknown temporary error occured"},
      {0x2000, "An unknown permanent error occured"},
      {0x2345, "An unknown permanent error occured"},
      {0x0042, "An unknown error occured"},
      {0x4000, "An unknown error occured"},
      {-1, "An unknown temporary error occured"},
  };
  // std::hex makes a failing case print its code in hex, as the table is written.
  for (const Case& c : cases) EXPECT_STREQ(WSock_ErrorText(c.code), c.text) << std::hex << c.code;
}

TEST_F(WSockTest, ServiceIsADigitPortOrALookedUpName) {
  struct Case {
    const char* service;
    int32_t result;
    uint16_t port;
  } cases[] = {
      {"80", WSOCK_OK, 80},       {"8080", WSOCK_OK, 8080},    {"65535", WSOCK_OK, 65535},
      {"http", WSOCK_OK, 80},     {"0", WSOCK_FAILED, 7},      {"65536", WSOCK_FAILED, 7},
      {"99999999999", WSOCK_FAILED, 7}, {"", WSOCK_FAILED, 7}, {"no-such-service-here", WSOCK_FAILED, 7},
  };
  for (const Case& c : cases) {
    // The port starts at 7, so every failing case also proves the lookup left the address
    // untouched.
    WSockAddress a{0, 7};
    EXPECT_EQ(WSock_TCPLookupService(&a, c.service), c.result) << c.service;
    EXPECT_EQ(a.port, c.port) << c.service;
  }
}

TEST_F(WSockTest, HostIsADottedAddressOrALookedUpName) {
  struct Case {
    const char* host;
    int32_t result;
    uint32_t address;
  } cases[] = {
      {"127.0.0.1", WSOCK_OK, 0x7F000001u},
      {"10.20.30.40", WSOCK_OK, 0x0A141E28u},
      {"localhost", WSOCK_OK, 0x7F000001u},
      {"", WSOCK_FAILED, 0},
  };
  for (const Case& c : cases) {
    WSockAddress a{0, 0};
    EXPECT_EQ(WSock_LookupHost(&a, c.host), c.result) << c.host;
    EXPECT_EQ(a.address, c.address) << c.host;
  }
  // A 300-character host name must fail rather than be looked up.
  std::string tooLong(300, 'a');
  WSockAddress a{0, 0};
  EXPECT_EQ(WSock_LookupHost(&a, tooLong.c_str()), WSOCK_FAILED);
}

TEST_F(WSockTest, BadOrFreeIndicesFailAndTouchNothing) {
  server.Script({S::Request(), S::Send("still here\r\n"), S::Close()});
  int32_t open = Connected(ServerAddress());
  ASSERT_EQ(open, 0);
  WSockAddress to = ServerAddress();
  char buffer[16] = "untouched";
  // Only index 0 is open, so -1 and -100000 fall below the table, 1 and 15 are free entries inside
  // it, and 16 and 1000 lie past its end.
  for (int32_t index : {-1, 1, 15, 16, 1000, -100000}) {
    int32_t count = 99;
    EXPECT_EQ(WSock_TCPConnect(index, &to), WSOCK_FAILED) << index;
    EXPECT_EQ(WSock_TCPSendData(index, "x", 1, &count), WSOCK_FAILED) << index;
    // A failing call still zeroes its count, which was set to 99 to show that.
    EXPECT_EQ(count, 0);
    count = 99;
    EXPECT_EQ(WSock_TCPRecvData(index, buffer, 8, &count), WSOCK_FAILED) << index;
    EXPECT_EQ(count, 0);
    count = 99;
    EXPECT_EQ(WSock_TCPPeekData(index, buffer, 8, &count), WSOCK_FAILED) << index;
    EXPECT_EQ(count, 0);
    EXPECT_EQ(WSock_TCPSendDataFully(index, "x", 1, &count, 10), WSOCK_FAILED) << index;
    EXPECT_EQ(WSock_TCPRecvDataFully(index, buffer, 8, &count, 10), WSOCK_FAILED) << index;
    EXPECT_EQ(WSock_TCPSendTextLine(index, "x", "\r\n", 10), WSOCK_FAILED) << index;
    EXPECT_EQ(WSock_TCPReadTextLine(index, buffer, sizeof buffer, 10, "\r\n"), WSOCK_FAILED) << index;
    EXPECT_EQ(WSock_TCPClose(index), WSOCK_FAILED) << index;
    // No failing call may open or close anything: exactly one socket stays open.
    EXPECT_EQ(WSock_OpenCount(), 1) << index;
  }
  // The open socket still works.
  EXPECT_EQ(WSock_TCPSendTextLine(open, "GET / HTTP/1.0\r\n", "\r\n", 100), WSOCK_OK);
  char line[32];
  EXPECT_EQ(WSock_TCPReadTextLine(open, line, sizeof line, 100, "\r\n"), WSOCK_OK);
  EXPECT_STREQ(line, "still here");
  EXPECT_EQ(WSock_TCPClose(open), WSOCK_OK);
  // A closed index is free again, so a second close fails like any free index.
  EXPECT_EQ(WSock_TCPClose(open), WSOCK_FAILED);  // now free
  ExpectNothingHeld();
}

TEST_F(WSockTest, LinesAreReadUpToTheirEndWhereverTheyAreSplit) {
  // The server splits "second" across two sends and splits its "\r\n" ending between "\r" and
  // "\n", so the reader must join data across packets before it finds an end.
  server.Script({S::Request(), S::Send("first\r\nsec"), S::Wait(30), S::Send("ond\r"), S::Wait(30),
                 S::Send("\nthird\nlast without end"), S::Close()});
  int32_t s = Connected(ServerAddress());
  // SendTextLine appends the given end to the text, which is why the server receives
  // "PING\r\n\r\n".
  EXPECT_EQ(WSock_TCPSendTextLine(s, "PING", "\r\n\r\n", 100), WSOCK_OK);
  struct Expect {
    const char* lineEnd;
    int32_t result;
    const char* line;
  } expect[] = {
      {"\r\n", WSOCK_OK, "first"},
      {"\r\n", WSOCK_OK, "second"},
      {"\n", WSOCK_OK, "third"},
      {"\n", WSOCK_LINE_UNENDED, "last without end"},
  };
  // Each read names its own line end; the final text ends at the close with no end, and it is
  // returned with WSOCK_LINE_UNENDED.
  for (const Expect& e : expect) {
    char line[64];
    EXPECT_EQ(WSock_TCPReadTextLine(s, line, sizeof line, 100, e.lineEnd), e.result) << e.line;
    EXPECT_STREQ(line, e.line);
  }
  EXPECT_EQ(server.Received(), "PING\r\n\r\n");
  WSock_TCPClose(s);
}

TEST_F(WSockTest, LineLongerThanTheBufferIsRefused) {
  server.Script({S::Request(), S::Send(std::string(100, 'x') + "\r\n"), S::Close()});
  int32_t s = Connected(ServerAddress());
  EXPECT_EQ(WSock_TCPSendTextLine(s, "", "\r\n\r\n", 100), WSOCK_OK);
  char line[32];
  // A 100-character line into a 32-byte buffer is refused, and the buffer keeps 31 characters plus
  // the terminator.
  EXPECT_EQ(WSock_TCPReadTextLine(s, line, sizeof line, 100, "\r\n"), WSOCK_LINE_FULL);
  EXPECT_EQ(std::string(line), std::string(31, 'x'));  // terminated within the buffer
  WSock_TCPClose(s);
}

TEST_F(WSockTest, ReadsWaitForTheServerUntilTheTimeout) {
  // 10 bytes, a pause, 10 more; then a pause longer than the timeout.
  server.Script({S::Request(), S::Send("0123456789"), S::Wait(80), S::Send("abcdefghij"), S::Wait(400),
                 S::Send("late"), S::Close()});
  int32_t s = Connected(ServerAddress());
  EXPECT_EQ(WSock_TCPSendTextLine(s, "", "\r\n\r\n", 100), WSOCK_OK);
  char buffer[32] = {};
  int32_t got = 0;
  // The 80-tick pause is shorter than the 100-tick timeout, so one call gathers all 20 bytes.
  EXPECT_EQ(WSock_TCPRecvDataFully(s, buffer, 20, &got, 100), WSOCK_OK);
  EXPECT_EQ(got, 20);
  EXPECT_EQ(std::string(buffer, 20), "0123456789abcdefghij");

  uint32_t before = TimerTicks;
  // The 400-tick pause exceeds the timeout: the call gives up between 100 and 120 ticks with
  // nothing read.
  EXPECT_EQ(WSock_TCPRecvDataFully(s, buffer, 10, &got, 100), WSOCK_TIMEOUT);
  EXPECT_EQ(got, 0);
  EXPECT_GT(TimerTicks - before, 100u);
  EXPECT_LT(TimerTicks - before, 120u);
  char line[16];
  EXPECT_EQ(WSock_TCPReadTextLine(s, line, sizeof line, 100, "\r\n"), WSOCK_TIMEOUT);
  WSock_TCPClose(s);
}

TEST_F(WSockTest, SendingToAPeerThatDoesNotReadTimesOutWithTheCountSent) {
  server.Stop();
  ASSERT_TRUE(server.Start(4096));
  // The server stops reading, so 16 MiB (16 << 20 = 16777216 bytes) cannot all be sent.
  server.Script({S::StopReading(), S::Wait(1000000)});
  int32_t s = Connected(ServerAddress());
  std::vector<char> data(16 << 20, 'z');
  int32_t sent = -1;
  uint32_t before = TimerTicks;
  EXPECT_EQ(WSock_TCPSendDataFully(s, data.data(), static_cast<int32_t>(data.size()), &sent, 150), WSOCK_TIMEOUT);
  // On a timeout the count reports what went out, which is more than 0 and less than the whole.
  EXPECT_GT(sent, 0);
  EXPECT_LT(sent, static_cast<int32_t>(data.size()));
  EXPECT_GT(TimerTicks - before, 150u);
  WSock_TCPClose(s);
}

TEST_F(WSockTest, RefusedConnectionIsAPermanentError) {
  LoopbackServer gone;
  ASSERT_TRUE(gone.Start());
  WSockAddress to{0x7F000001u, gone.Port()};
  gone.Stop();
  int32_t s = -1;
  ASSERT_EQ(WSock_TCPCreate(&s), WSOCK_OK);
  // The connect may succeed before the refusal shows, so a read is then tried; either way the
  // result must be WSOCK_FAILED.
  int32_t result = WSock_TCPConnect(s, &to);
  if (result == WSOCK_OK) {
    char line[8];
    result = WSock_TCPReadTextLine(s, line, sizeof line, 100, "\r\n");
  }
  EXPECT_EQ(result, WSOCK_FAILED);
  WSock_TCPClose(s);
}

TEST_F(WSockTest, ClosedPeerEndsAFullReceiveWithTheCountSoFar) {
  server.Script({S::Request(), S::Send("short"), S::Close()});
  int32_t s = Connected(ServerAddress());
  EXPECT_EQ(WSock_TCPSendTextLine(s, "", "\r\n\r\n", 100), WSOCK_OK);
  char buffer[16];
  int32_t got = 0;
  // The peer closes after 5 of the 16 bytes asked for, and the call returns WSOCK_OK with the
  // count so far instead of waiting out the timeout.
  EXPECT_EQ(WSock_TCPRecvDataFully(s, buffer, 16, &got, 100), WSOCK_OK);
  EXPECT_EQ(got, 5);
  WSock_TCPClose(s);
}

TEST_F(WSockTest, InitAndUninitGuardTheirState) {
  EXPECT_FATAL(WSock_Init(), "Abort error: WSock_Init\\(\\): already initialised\n\\(File: wsock  Line: [0-9]+\\)");
  // Init registers WSock_AbortUninit() as the newest exit-list entry.
  EXPECT_EQ(OnExitName(OnExitCount() - 1), std::string("WSock_AbortUninit()"));

  int32_t s = Connected(ServerAddress());
  SetDebugLevel(DEBUG_NETWORK, 80);
  testing::internal::CaptureStdout();
  // Uninit warns about the socket still open, closes it, and removes its exit-list entry, as the
  // next checks confirm.
  EXPECT_EQ(WSock_Uninit(), WSOCK_OK);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out, "WSock_Uninit(): cleaning up\nWarning: WSock_Uninit(): socket " + std::to_string(s) +
                     " not closed\n");
  EXPECT_EQ(WSock_OpenCount(), 0);
  EXPECT_FALSE(WSock_IsInitialised());
  for (int i = 0; i < OnExitCount(); ++i) EXPECT_STRNE(OnExitName(i), "WSock_AbortUninit()");
  EXPECT_FATAL(WSock_Uninit(), "WSock_Uninit\\(\\): not initialised");
  EXPECT_FATAL({ int32_t i; WSock_TCPCreate(&i); }, "WSock_TCPCreate\\(\\): not initialised");

  // The exit list undoes an initialised layer.
  ASSERT_EQ(WSock_Init(), WSOCK_OK);
  OnExitRun();
  EXPECT_FALSE(WSock_IsInitialised());
}

TEST_F(WSockTest, SixteenSocketsAtMost) {
  std::vector<int32_t> indices;
  for (int i = 0; i < WSOCK_MAX_SOCKETS; ++i) {
    int32_t index = -1;
    ASSERT_EQ(WSock_TCPCreate(&index), WSOCK_OK);
    // Indices are handed out in order from 0, and a seventeenth create aborts.
    EXPECT_EQ(index, i);
    indices.push_back(index);
  }
  EXPECT_FATAL({ int32_t i; WSock_TCPCreate(&i); }, "WSock_TCPCreate\\(\\): no free sockets");
  EXPECT_EQ(WSock_TCPClose(5), WSOCK_OK);
  int32_t index = -1;
  EXPECT_EQ(WSock_TCPCreate(&index), WSOCK_OK);
  // After index 5 is closed, the next create reuses 5 rather than any later entry.
  EXPECT_EQ(index, 5);  // the first free entry
  for (int32_t i : indices) WSock_TCPClose(i);
  ExpectNothingHeld();
}

TEST_F(WSockTest, TraceLinesOnTheNetworkChannel) {
  server.Script({S::Request(), S::Send("ok\r\n"), S::Close()});
  SetDebugLevel(DEBUG_NETWORK, 150);
  testing::internal::CaptureStdout();
  WSockAddress to = ServerAddress();
  // The 'http' lookup is made only for its trace line; the port is then set back to the server's.
  WSock_TCPLookupService(&to, "http");
  to.port = server.Port();
  int32_t s = Connected(to);
  WSock_TCPSendTextLine(s, "HELLO", "\r\n\r\n", 100);
  char line[16];
  WSock_TCPReadTextLine(s, line, sizeof line, 100, "\r\n");
  WSock_TCPClose(s);
  std::string out = testing::internal::GetCapturedStdout();
  SetDebugLevel(DEBUG_NETWORK, 0);
  const std::string port = std::to_string(server.Port());
  // Each expected block is found by substring, so other trace lines may come between blocks. The
  // peek asks for 16 bytes, the size of line, and the read then takes the 4 bytes of "ok\r\n".
  for (const std::string& expected : {
           std::string("WSock_TCPLookupService(): looking up 'http'\n"),
           std::string("WSock_TCPCreate(): creating socket...\nWSock_TCPCreate(): created socket 0\n"),
           "WSock_TCPConnect(): connecting socket 0 to remote address 127.0.0.1 (" + port + ")\n",
           std::string("WSock_TCPSendTextLine(): sending 'HELLO'\nWSock_TCPSendDataFully(): sending 5 bytes\n"
                       "WSock_TCPSendData(): socket 0, wanting to send 5 bytes\n"),
           std::string("WSock_TCPPeekData(): socket 0, wanting to peek 16 bytes\n"),
           std::string("WSock_TCPRecvData(): socket 0, wanting to read 4 bytes\n"
                       "WSock_TCPReadTextLine(): read 'ok'\n"),
           std::string("WSock_TCPClose(): closing socket 0\n"),
       })
    EXPECT_NE(out.find(expected), std::string::npos) << expected << "\nin:\n" << out;
}

}  // namespace

// The socket layer and the HTTP client against a loopback server: a shown
// window and the timer (so the virtual clock moves TimerTicks), the poll list
// that serves the server, managed memory and the socket layer.
#pragma once

#include <string>

#include "engine/http.h"
#include "engine/mem_win.h"
#include "engine/wsock.h"
#include "support/engine_fixture.h"
#include "engine/loopback_server.h"

class NetTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The loopback server runs on a thread of its own, which a forked death
    // test would lose.
    ::testing::FLAGS_gtest_death_test_style = "threadsafe";
    StartWindowAndTimer();
    InitPoll();
    InitMemory(9500);
    ASSERT_EQ(WSock_Init(), WSOCK_OK);
    ASSERT_TRUE(server.Start());
  }
  void TearDown() override {
    server.Stop();
    EngineTest::TearDown();
  }

  std::string Url(const std::string& path = "/") const {
    return "http://127.0.0.1:" + std::to_string(server.Port()) + path;
  }
  WSockAddress ServerAddress() const { return {0x7F000001u, server.Port()}; }

  // No socket left open and no managed block left behind.
  void ExpectNothingHeld() {
    EXPECT_EQ(WSock_OpenCount(), 0);
    EXPECT_EQ(GetMemoryStats().count, 0u);
  }

  LoopbackServer server;
};

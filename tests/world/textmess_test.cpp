/*
 * Checks the news-message layer against a small test world. SetNewsArgs fills the global NewsArgs
 * record, and ExpandMessageString replaces `$` tokens in a template with values from it, writing
 * into a buffer of NEWS_TEXT_SIZE. GetRandomNewsText picks one text number from NewsKindList with
 * a single GameRandom roll and expands it. ShowNewsMessage filters by mode and by the teams a news
 * item is about, then hands the text to MessageBoxHook. Many expected strings are built with the
 * same helpers the code uses (Price2str, GetTextNoAddr, ClubNameTable), so the tests check how
 * values are routed into the text rather than how they are formatted.
 */
#include "world/textmess.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "engine/rand.h"
#include "menus/front_end/front_end_controller.h"
#include "world/language_table.h"
#include "menus/system/menu_primitives.h"
#include "world/money_format.h"
#include "world/text_numbers.h"
#include "world/seasonstate.h"
#include "support/test_world.h"
#include "world/clubs.h"
#include "world/fixtures.h"
#include "world/funcs.h"
#include "world/players.h"
#include "world/static_clubs.h"

namespace {

// Shown keeps only the DoMessageBox entries that MenuPrims_Calls recorded, in the order they were
// made; other primitives are ignored.
class NewsTest : public WorldTest {
 protected:
  // The texts of the message boxes shown so far.
  static std::vector<std::string> Shown() {
    std::vector<std::string> texts;
    for (const MenuPrimCall& call : MenuPrims_Calls())
      if (call.name == "DoMessageBox") texts.push_back(call.text);
    return texts;
  }
};

// The first call puts 1 to 9 into the nine fields (two teams, two players, money, two texts, two
// numbers). The second call must replace every one of them, including those it sets to -1 or 0.
// Any field it skipped would still hold its value from the first call.
TEST_F(NewsTest, SetNewsArgsClearsEveryFieldFirst) {
  SetNewsArgs(1, 2, 3, 4, 5, 6, 7, 8, 9);
  SetNewsArgs(tw::kLeagueClub, -1, -1, tw::kForward, 0, -1, 2500, -1, 0);
  const NewsArgsRecord& a = NewsArgs;
  EXPECT_EQ(a.teams[0], tw::kLeagueClub);
  EXPECT_EQ(a.teams[1], -1);
  EXPECT_EQ(a.players[0], -1);
  EXPECT_EQ(a.players[1], tw::kForward);
  EXPECT_EQ(a.money, 0);
  EXPECT_EQ(a.texts[0], -1);
  EXPECT_EQ(a.texts[1], 2500);
  EXPECT_EQ(a.numbers[0], -1);
  EXPECT_EQ(a.numbers[1], 0);
}

// For teams, 255 is stored as -1, the "no team" value. 252 and 254 are kept as they are.
TEST_F(NewsTest, ATeamOf255IsNoTeam) {
  SetNewsArgs(255, 255, -1, -1, -1, -1, -1, -1, -1);
  EXPECT_EQ(NewsArgs.teams[0], -1);
  EXPECT_EQ(NewsArgs.teams[1], -1);
  SetNewsArgs(252, 254, -1, -1, -1, -1, -1, -1, -1);
  EXPECT_EQ(NewsArgs.teams[0], 252);
  EXPECT_EQ(NewsArgs.teams[1], 254);
}

// A token is `$`, a digit and a type letter: g for text, m for money, n for number, p for player,
// t for team. `$$` gives a single `$`. A missing text, player or team gives an empty string, while
// n prints -1 and m formats -1. Teams below 252 are looked up through GNW_GetClubDbId; 252 and
// above index ClubNameTable directly. In the last case "$$$$a" gives "$$a" and "$$b" gives "$b".
TEST_F(NewsTest, EveryToken) {
  const std::string human = ClubNameTable[GNW_GetClubDbId(tw::kHumanClub)];
  const std::string league = ClubNameTable[GNW_GetClubDbId(tw::kLeagueClub)];
  const std::string money1500 = Price2str(1500);
  const std::string moneyMinus1 = Price2str(-1);
  struct {
    int16_t team0, team1, player0, player1;
    int32_t money;
    int16_t text0, text1;
    int32_t number0, number1;
    const char* templ;
    std::string expected;
  } cases[] = {
      {-1, -1, -1, -1, -1, -1, -1, -1, -1, "plain text", "plain text"},
      {-1, -1, -1, -1, -1, -1, -1, -1, -1, "", ""},
      {-1, -1, -1, -1, -1, -1, -1, -1, -1, "$$", "$"},
      {-1, -1, -1, -1, -1, -1, -1, 5, -1, "cost $$$0n", "cost $5"},
      {-1, -1, -1, -1, -1, 2500, -1, -1, -1, "<$0g><$1g>", "<END><>"},  // text -1: the empty text
      {-1, -1, -1, -1, -1, -1, 3000 + tw::kForward, -1, -1, "$1g", "Striker"},
      {-1, -1, -1, -1, 1500, -1, -1, -1, -1, "for $0m", "for " + money1500},
      {-1, -1, -1, -1, 1500, -1, -1, -1, -1, "$1m", money1500},  // the digit of m is not used
      {-1, -1, -1, -1, -1, -1, -1, -1, -1, "$0m", moneyMinus1},  // no money formats -1
      {-1, -1, -1, -1, -1, -1, -1, 42, -7, "$0n and $1n", "42 and -7"},
      {-1, -1, -1, -1, -1, -1, -1, -1, -1, "$0n", "-1"},
      {-1, -1, tw::kForward, tw::kKeeper, -1, -1, -1, -1, -1, "$0p, $1p", "Striker, J.Safehands"},
      {-1, -1, -1, -1, -1, -1, -1, -1, -1, "[$0p]", "[]"},  // no player, no name
      {tw::kHumanClub, tw::kLeagueClub, -1, -1, -1, -1, -1, -1, -1, "$0t v $1t",
       human + " v " + league},  // through the database number
      {252, 300, -1, -1, -1, -1, -1, -1, -1, "$0t/$1t",
       std::string(ClubNameTable[252]) + "/" + ClubNameTable[300]},  // 252 and above: database numbers
      {-1, -1, -1, -1, -1, -1, -1, -1, -1, "[$0t]", "[]"},
      {-1, -1, -1, -1, -1, -1, -1, 9, 9, "$2n", "-1"},  // only 0 and 1 name an argument
      {-1, -1, -1, -1, -1, -1, -1, INT32_MAX, INT32_MIN, "$0n|$1n", "2147483647|-2147483648"},
      {-1, -1, tw::kKeeper, -1, -1, -1, -1, 3, -1, "$$$$a$0p$0n$$b end", "$$aJ.Safehands3$b end"},
  };
  // Each case sets all nine arguments again, so nothing carries over from the case before.
  for (const auto& c : cases) {
    SetNewsArgs(c.team0, c.team1, c.player0, c.player1, c.money, c.text0, c.text1, c.number0, c.number1);
    EXPECT_EQ(ExpandMessageString(c.templ), c.expected) << c.templ;
  }
}

// When `$` is followed by a non-digit (x, a space or the end of the string), the game stops with
// "invalid index". When a digit is followed by an unknown letter or by the end, it stops with
// "unknown string type". An uppercase T does not count as t.
TEST_F(NewsTest, TheMalformedTokensStopTheGame) {
  SetNewsArgs(-1, -1, -1, -1, -1, -1, -1, -1, -1);
  for (const char* templ : {"$x", "ends in $", "$ 0t"})
    EXPECT_FATAL(ExpandMessageString(templ), "invalid index in message string\n\\(File: textmess  Line: 118\\)");
  for (const char* templ : {"$0q", "$1T", "ends in $0"})
    EXPECT_FATAL(ExpandMessageString(templ),
                 "unknown string type in message string\n\\(File: textmess  Line: 154\\)");
}

// 200 copies of a 12-character name make 2,400 characters. The result keeps NEWS_TEXT_SIZE - 1 of
// them plus the terminator, and its start is intact, so the text is cut at the end.
TEST_F(NewsTest, ALongExpansionIsCutToTheBuffer) {
  SetNewsArgs(-1, -1, tw::kKeeper, -1, -1, -1, -1, -1, -1);
  std::string templ;
  for (int i = 0; i < 200; ++i) templ += "$0p ";  // 200 x "J.Safehands "
  const char* text = ExpandMessageString(templ.c_str());
  EXPECT_EQ(std::strlen(text), static_cast<size_t>(NEWS_TEXT_SIZE - 1));
  EXPECT_EQ(std::string(text, 12), "J.Safehands ");
}

// Plain template characters count toward the limit as well. A template longer than the buffer is
// cut at NEWS_TEXT_SIZE - 1 characters, just like an expansion.
TEST_F(NewsTest, ALongTemplateIsCutToTheBuffer) {
  SetNewsArgs(-1, -1, -1, -1, -1, -1, -1, -1, -1);
  const std::string templ(NEWS_TEXT_SIZE + 100, 'w');
  EXPECT_EQ(std::string(ExpandMessageString(templ.c_str())), std::string(NEWS_TEXT_SIZE - 1, 'w'));
}

// The first expansion turns "$$" into a literal `$`, leaving the token "$0p" in the returned
// buffer. Passing that same buffer back as the template must give the fully expanded text, even
// though the output goes into the memory being read.
TEST_F(NewsTest, AnExpansionMayExpandItsOwnBuffer) {
  SetNewsArgs(-1, -1, tw::kForward, -1, -1, -1, -1, -1, -1);
  const char* once = ExpandMessageString("$$0p scored");
  EXPECT_STREQ(once, "$0p scored");
  EXPECT_STREQ(ExpandMessageString(once), "Striker scored");
}

// Each kind's list ends with a 0. It holds at least one text number, and every number lies between
// 1268 and 2309. The lists hold 287 numbers in all, and the rows below fix the exact numbers for a
// sample of kinds.
TEST_F(NewsTest, NewsKindsAndTheirWordings) {
  int total = 0;
  for (int kind = 0; kind < NUM_NEWS_KINDS; ++kind) {
    int count = 0;
    for (const int16_t* t = NewsKindList[kind]; *t; ++t, ++count) {
      EXPECT_GE(*t, 1268) << kind;
      EXPECT_LE(*t, 2309) << kind;
    }
    EXPECT_GE(count, 1) << kind;
    total += count;
  }
  EXPECT_EQ(total, 287);
  struct {
    int kind;
    std::vector<int16_t> texts;
  } rows[] = {{0, {2035, 2036, 2037}}, {2, {2033, 2034}},    {23, {2082, 2083}},  {32, {2115}},
              {34, {2086, 2087}},      {39, {2105, 2106}},   {61, {2142}},        {68, {2149}},
              {73, {2031}},            {75, {2030}},         {96, {2193, 2194, 2195}},
              {99, {2202, 2203}},      {100, {2199, 2200, 2201}}, {102, {2216, 2217}},
              {136, {2273, 2274, 2275, 2276}}, {153, {2305}}, {156, {1275}},  {163, {1274}},
              {164, {2309}}};
  for (const auto& r : rows) {
    std::vector<int16_t> texts;
    for (const int16_t* t = NewsKindList[r.kind]; *t; ++t) texts.push_back(*t);
    EXPECT_EQ(texts, r.texts) << r.kind;
  }
}

// Rebuilds GetRandomNewsText's choice by hand: seed, roll once, take roll % count as the index,
// then expand that text. After reseeding, the real call must give the same text and leave the
// generator in the state after exactly one roll. Kind 136 has four texts, so roll % 4 chooses
// among them.
TEST_F(NewsTest, ARandomWordingIsOneRollOfTheKindsList) {
  SetNewsArgs(tw::kHumanClub, -1, tw::kForward, -1, 250000, -1, -1, -1, -1);
  for (int kind : {0, 96, 136}) {
    int count = 0;
    while (NewsKindList[kind][count]) ++count;
    GameSeedRandom(1234);
    int roll = GameRandom();
    uint32_t afterOneRoll = GameRandomState();
    std::string expected = ExpandMessageString(GetTextNoAddr(NewsKindList[kind][roll % count]));
    GameSeedRandom(1234);
    const char* text = GetRandomNewsText(kind);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text, expected) << kind;
    EXPECT_EQ(GameRandomState(), afterOneRoll) << kind;
  }
}

// A kind outside 0 to NUM_NEWS_KINDS - 1 returns nullptr before any roll, so the random state
// stays as it was.
TEST_F(NewsTest, NoKindNoText) {
  GameSeedRandom(99);
  uint32_t state = GameRandomState();
  EXPECT_EQ(GetRandomNewsText(-1), nullptr);
  EXPECT_EQ(GetRandomNewsText(NUM_NEWS_KINDS), nullptr);
  EXPECT_EQ(GameRandomState(), state);
}

// Club 0 (the user's) and club 5 stand in division 0, club 1 in division 1;
// club 3 is in no division of the table.
class ShowNewsTest : public NewsTest {
 protected:
  // The user's club is in division 0, which is the division that mode 3 compares against.
  void SetUp() override {
    NewsTest::SetUp();
    DivisionTable[0][0] = tw::kHumanClub;
    DivisionTable[0][1] = 5;
    DivisionTable[1][0] = tw::kLeagueClub;
  }
};

// Mode 0 shows the news unless either team is 250 or above, with 252 as the one exception. Mode 2
// shows it only when either team is the user's club. Mode 3 shows it when either team is in the
// user's division. Modes 1 and 4 show nothing whatever the teams.
TEST_F(ShowNewsTest, TheFilterModes) {
  struct {
    int mode;
    int16_t team0, team1;
    bool shown;
  } cases[] = {
      {0, -1, -1, true},  // mode 0 shows whoever it is about
      {0, tw::kForeignClub, tw::kLeagueClub, true},
      {0, 252, -1, true},   // 252 passes the filter
      {0, 250, -1, false},  // any other team from 250 shows nothing
      {0, -1, 255, false},
      {0, 254, tw::kHumanClub, false},
      {2, tw::kHumanClub, -1, true},
      {2, -1, tw::kHumanClub, true},
      {2, tw::kLeagueClub, tw::kHumanClub, true},
      {2, tw::kLeagueClub, 5, false},
      {2, -1, -1, false},
      {2, 252, -1, false},  // never the user's club
      {3, 5, -1, true},     // the user's division
      {3, -1, tw::kHumanClub, true},
      {3, tw::kLeagueClub, -1, false},
      {3, -1, -1, false},
      {3, 252, tw::kLeagueClub, false},
      {3, tw::kForeignClub, -1, true},  // a club in no division counts as division 0
      {1, tw::kHumanClub, tw::kHumanClub, false},  // other modes never count
      {4, tw::kHumanClub, -1, false},
  };
  for (const auto& c : cases) {
    MenuPrims_ClearCalls();
    ShowNewsMessage("news", 0, c.mode, c.team0, c.team1);
    EXPECT_EQ(Shown().size(), c.shown ? 1u : 0u) << c.mode << " " << c.team0 << " " << c.team1;
  }
}

// The text and the second argument (3 here) reach the box unchanged, and exactly one box is shown.
TEST_F(ShowNewsTest, TheBoxGetsTheTextAndItsArgument) {
  ShowNewsMessage("Rovers sign a keeper.", 3, 2, tw::kHumanClub, -1);
  const auto& calls = MenuPrims_Calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].text, "Rovers sign a keeper.");
  EXPECT_EQ(calls[0].value, 3);
}

// Once control of the human club is set to 0, modes 2 and 3 show nothing, even for that club's own
// news.
TEST_F(ShowNewsTest, WithoutAHumanClubOnlyMode0Shows) {
  Club_SetControl(tw::kHumanClub, 0);
  ShowNewsMessage("a", 0, 2, tw::kHumanClub, -1);
  ShowNewsMessage("b", 0, 3, tw::kHumanClub, 5);
  ShowNewsMessage("c", 0, 0, tw::kHumanClub, -1);
  EXPECT_EQ(Shown(), std::vector<std::string>{"c"});
}

// A null text shows nothing. While SoakRunActive is nonzero every mode is silent, and setting it
// back to 0 lets news through again.
TEST_F(ShowNewsTest, NothingShowsWithoutTextOrDuringTheSoakRun) {
  ShowNewsMessage(nullptr, 0, 0, -1, -1);
  SoakRunActive = 1;
  ShowNewsMessage("soak", 0, 0, -1, -1);
  ShowNewsMessage("soak", 0, 2, tw::kHumanClub, -1);
  EXPECT_TRUE(Shown().empty());
  SoakRunActive = 0;
  ShowNewsMessage("after", 0, 0, -1, -1);
  EXPECT_EQ(Shown(), std::vector<std::string>{"after"});
}

// The box is the menus': a run without them (a tool, a test that leaves the
// hook unset) tells nothing, and a box goes wherever the hook points.
TEST_F(ShowNewsTest, TheNewsGoesToTheMessageBoxHook) {
  // The hook is a lambda without captures, so it can reach `boxes` only because `boxes` is static.
  // clear() empties what an earlier run left in it.
  static std::vector<std::pair<std::string, int32_t>> boxes;
  boxes.clear();
  // With no hook set, both ShowNewsMessage and ShowMessageBox drop their text, and the menu
  // recorder records nothing.
  MessageBoxHook = nullptr;
  ShowNewsMessage("unseen", 0, 0, -1, -1);
  ShowMessageBox("unseen too", 0);
  EXPECT_TRUE(MenuPrims_Calls().empty());
  MessageBoxHook = [](const char* text, int32_t tickLimit) { boxes.emplace_back(text, tickLimit); };
  ShowNewsMessage("Rovers sign a keeper.", 3, 2, tw::kHumanClub, -1);
  // This item is about the league club in mode 2, so it fails the filter and never reaches the
  // hook.
  ShowNewsMessage("not ours", 0, 2, tw::kLeagueClub, -1);
  ShowMessageBox("The market is open.", 0);
  EXPECT_EQ(boxes, (std::vector<std::pair<std::string, int32_t>>{{"Rovers sign a keeper.", 3},
                                                                  {"The market is open.", 0}}));
  // With a hook set, boxes go only to the hook and bypass the menu primitives.
  EXPECT_TRUE(MenuPrims_Calls().empty());
}

// One point brings no ban; two points ban the player and fill NewsArgs with his club and himself.
// Kind 153's only text is 2305, so the seeded roll can pick only that text. The arguments are set
// again so that ExpandMessageString builds the expected string from the same values.
TEST_F(ShowNewsTest, TheSecondEuropeanBookingBansAndTellsHisClub) {
  Player_SetEuroDispoints(tw::kForward, 1);
  EXPECT_EQ(Player_GetEuroBan(tw::kForward), 0);
  EXPECT_TRUE(Shown().empty());

  GameSeedRandom(5);
  Player_SetEuroDispoints(tw::kForward, 2);
  EXPECT_EQ(Player_GetEuroBan(tw::kForward), 1);
  EXPECT_EQ(NewsArgs.teams[0], tw::kHumanClub);
  EXPECT_EQ(NewsArgs.players[0], tw::kForward);
  EXPECT_EQ(NewsArgs.teams[1], -1);
  SetNewsArgs(tw::kHumanClub, -1, tw::kForward, -1, -1, -1, -1, -1, -1);
  EXPECT_EQ(Shown(), std::vector<std::string>{ExpandMessageString(GetTextNoAddr(2305))});

  // Another club's player is banned without a message for the user.
  MenuPrims_ClearCalls();
  // The midfielder belongs to the league club, so he is banned but mode 2 shows the user nothing.
  Player_SetEuroDispoints(tw::kMidfielder, 5);  // limited to 2
  EXPECT_EQ(Player_GetEuroBan(tw::kMidfielder), 1);
  EXPECT_EQ(NewsArgs.teams[0], tw::kLeagueClub);
  EXPECT_TRUE(Shown().empty());
}

}  // namespace

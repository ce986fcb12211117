/*
 * Tests for the news ticker and for the Add functions that fill a language text's tokens, filter
 * by division and post the line. The ticker is a ring of five fixed-size text lines with stamps,
 * plus a wrapped flag and a slow-down flag. Posting writes at writePos and, once the ring has
 * wrapped, moves firstLine along with it. Drawing hands the lines, oldest first, to
 * NewsTickerBoxHook, and first waits when five lines came too fast. Because the fixture's clock
 * moves whenever the game waits, tick counts reveal each wait.
 */
#include "world/newsticker.h"

#include <cstring>
#include <string>
#include <vector>

#include "engine/timerint.h"
#include "menus/front_end/front_end_controller.h"
#include "world/language_table.h"
#include "menus/system/menu_primitives.h"
#include "menus/system/ticker_drawing.h"
#include "world/money_format.h"
#include "world/text_numbers.h"
#include "support/test_world.h"
#include "world/clubs.h"
#include "world/fixtures.h"
#include "world/funcs.h"

namespace {

// A ticker with a running virtual clock that moves whenever the game waits.
class TickerTest : public WorldTest {
 protected:
  // DivisionTable puts the human club in division 0 and the league club in division 1, which the
  // division filter and GetClubLeagueDivision read.
  void SetUp() override {
    WorldTest::SetUp();
    StartWindowAndTimer();
    InitPoll();
    PlatSetVirtualAutoAdvance(true);
    PlatVirtualAdvance(1000);
    DivisionTable[0][0] = tw::kHumanClub;
    DivisionTable[1][0] = tw::kLeagueClub;
    NewsTickerBoxHook = DrawNewsTickerBox;  // the menus draw the box, as in the game
  }
  void TearDown() override {
    UninitPoll();
    WorldTest::TearDown();
  }

  const NewsTickerState& T() { return NewsTicker_State(); }
  // Posts n lines numbered on from the last post (L1, L2 and so on), so each slot shows which post
  // filled it.
  void Post(int n) {
    for (int i = 0; i < n; ++i) NewsTicker_PutLine(("L" + std::to_string(++posted_)).c_str());
  }
  // The lines the last drawing of the box showed, top to bottom.
  static std::vector<std::string> DrawnLines() {
    std::vector<std::string> lines;
    for (const MenuPrimCall& call : MenuPrims_Calls())
      if (call.name == "DoTextBoxAddr") lines.push_back(call.text);
    // The call log keeps every drawing since it was last cleared, so only the last
    // NEWS_TICKER_LINES text boxes belong to the latest drawing.
    if (lines.size() > NEWS_TICKER_LINES) lines.erase(lines.begin(), lines.end() - NEWS_TICKER_LINES);
    return lines;
  }
  // A ticker text with its first tokens replaced, as the player reads it.
  static std::string Fill(int text, const std::vector<std::pair<std::string, std::string>>& values) {
    // Only the first occurrence of each token is replaced, matching NewsTicker_ReplaceToken.
    std::string line = LanguageTextTable[text];
    for (const auto& [token, value] : values) {
      size_t at = line.find(token);
      if (at != std::string::npos) line.replace(at, token.size(), value);
    }
    return line;
  }
  // A club's name is the text whose number the club's database entry gives.
  static std::string Club(int16_t club) { return GetTextNoAddr(GNW_GetClubTextNo(GNW_GetClubDbId(club))); }

  int posted_ = 0;
};

TEST_F(TickerTest, TheRingWrapsAfterFivePosts) {
  // writePos is the post count modulo 5. Before the ring wraps firstLine stays 0; afterwards it
  // equals writePos, the slot of the oldest line (after 7 posts both are 2).
  struct {
    int posts;
    int writePos;
    int firstLine;
    bool wrapped;
  } cases[] = {{1, 1, 0, false}, {4, 4, 0, false}, {5, 0, 0, true}, {7, 2, 2, true}, {10, 0, 0, true},
               {13, 3, 3, true}};
  for (const auto& c : cases) {
    NewsTicker_Clear();
    posted_ = 0;
    Post(c.posts);
    EXPECT_EQ(T().writePos, c.writePos) << c.posts;
    EXPECT_EQ(T().firstLine, c.firstLine) << c.posts;
    EXPECT_EQ((T().flags & NEWS_TICKER_WRAPPED) != 0, c.wrapped) << c.posts;
  }
  // After seven posts slots 0 and 1 hold the sixth and seventh lines, and
  // the box shows the last five, oldest first.
  NewsTicker_Clear();
  posted_ = 0;
  Post(7);
  EXPECT_STREQ(T().lines[0], "L6");
  EXPECT_STREQ(T().lines[1], "L7");
  EXPECT_STREQ(T().lines[2], "L3");
  NewsTicker_Draw();
  EXPECT_EQ(DrawnLines(), (std::vector<std::string>{"L3", "L4", "L5", "L6", "L7"}));
}

TEST_F(TickerTest, BeforeTheRingWrapsTheBoxShowsSlotsFromTheFirst) {
  Post(2);
  NewsTicker_Draw();
  // Slots not yet written are drawn as empty lines after the posted ones.
  EXPECT_EQ(DrawnLines(), (std::vector<std::string>{"L1", "L2", "", "", ""}));
}

TEST_F(TickerTest, ClearEmptiesEverything) {
  Post(6);
  NewsTicker_Clear();
  const NewsTickerState& t = T();
  EXPECT_EQ(t.writePos, 0);
  EXPECT_EQ(t.firstLine, 0);
  EXPECT_EQ(t.flags & (NEWS_TICKER_WRAPPED | NEWS_TICKER_SLOW), 0);
  for (int i = 0; i < NEWS_TICKER_LINES; ++i) {
    EXPECT_STREQ(t.lines[i], "");
    EXPECT_EQ(t.stamps[i], 0u);
  }
}

TEST_F(TickerTest, FiveLinesWithinASecondSlowTheNextDrawing) {
  // Posts 1-4 have no line four posts before them: no slow-down, even at
  // once and even in the first second of the clock.
  Post(4);
  EXPECT_EQ(T().flags & NEWS_TICKER_SLOW, 0);
  // The fifth within 100 ticks of the first does.
  PlatVirtualAdvance(99);
  Post(1);
  EXPECT_NE(T().flags & NEWS_TICKER_SLOW, 0);

  uint32_t before = TimerTicks;
  NewsTicker_Draw();
  EXPECT_EQ(TimerTicks, before + NEWS_TICKER_SLOW_TICKS + 1);  // the wait, then one pointer frame
  EXPECT_EQ(T().flags & NEWS_TICKER_SLOW, 0);

  before = TimerTicks;
  NewsTicker_Draw();
  EXPECT_EQ(TimerTicks, before + 1);  // no wait once the bit is cleared
}

// Without the menus (a tool, a test that leaves the hook unset) the ticker
// keeps its lines and its pace but draws nothing: the slow-down wait still
// passes, and no pointer frame follows it.
TEST_F(TickerTest, WithoutTheMenusTheBoxIsNotDrawnButTheSlowDownStillWaits) {
  NewsTickerBoxHook = nullptr;
  Post(4);
  PlatVirtualAdvance(99);
  Post(1);
  ASSERT_NE(T().flags & NEWS_TICKER_SLOW, 0);
  MenuPrims_ClearCalls();
  uint32_t before = TimerTicks;
  NewsTicker_Draw();
  EXPECT_EQ(TimerTicks, before + NEWS_TICKER_SLOW_TICKS);
  EXPECT_EQ(T().flags & NEWS_TICKER_SLOW, 0);
  before = TimerTicks;
  NewsTicker_AddAppointment(tw::kLeagueClub, tw::kHumanManager);
  // Without the hook an add takes no ticks: the extra frame seen with the menus comes only from
  // drawing the box, and the drawing above already cleared the slow bit.
  EXPECT_EQ(TimerTicks, before);
  EXPECT_STREQ(T().lines[0], Fill(TICKER_TEXT_APPOINTED, {{"$0t", Club(tw::kLeagueClub)}, {"$0p", "Gaffney"}}).c_str());
  EXPECT_TRUE(MenuPrims_Calls().empty());
}

TEST_F(TickerTest, TheSlowDownComparesWithTheLinePostedFourPostsEarlier) {
  // The first line goes out at t, the second at t + 200 and the third to fifth at t + 200 + gap.
  // The sixth is compared with the second, gap ticks earlier, so gaps of 0 and 99 set the bit and
  // 100 and 250 do not.
  for (uint32_t gap : {0u, 99u, 100u, 250u}) {
    NewsTicker_Clear();
    posted_ = 0;
    Post(1);
    PlatVirtualAdvance(200);
    Post(1);  // the second line
    PlatVirtualAdvance(gap);
    Post(3);  // the fifth compares with the first, 200 ticks and more before
    ASSERT_EQ(T().flags & NEWS_TICKER_SLOW, 0) << gap;
    Post(1);  // the sixth compares with the second
    EXPECT_EQ((T().flags & NEWS_TICKER_SLOW) != 0, gap < NEWS_TICKER_SLOW_TICKS) << gap;
  }
}

TEST_F(TickerTest, ALineLongerThanItsSlotIsCut) {
  std::string longLine(200, 'x');
  NewsTicker_PutLine(longLine.c_str());
  // A slot keeps NEWS_TICKER_LINE_SIZE - 1 characters plus its terminator, and a line of exactly
  // that length is kept whole.
  EXPECT_EQ(std::strlen(T().lines[0]), static_cast<size_t>(NEWS_TICKER_LINE_SIZE - 1));
  std::string exact(NEWS_TICKER_LINE_SIZE - 1, 'y');
  NewsTicker_PutLine(exact.c_str());
  EXPECT_EQ(T().lines[1], exact);
}

TEST_F(TickerTest, OnlyTheFirstOccurrenceOfATokenIsReplaced) {
  char work[NEWS_TICKER_WORK_SIZE] = "$0t beat $0t, $1t";
  // The return value is the number of replacements, 1 or 0, and an empty replacement removes the
  // token.
  EXPECT_EQ(NewsTicker_ReplaceToken(work, "$0t", "Rovers"), 1);
  EXPECT_STREQ(work, "Rovers beat $0t, $1t");
  EXPECT_EQ(NewsTicker_ReplaceToken(work, "$0p", "Striker"), 0);
  EXPECT_STREQ(work, "Rovers beat $0t, $1t");
  EXPECT_EQ(NewsTicker_ReplaceToken(work, "$1t", ""), 1);
  EXPECT_STREQ(work, "Rovers beat $0t, ");
}

TEST_F(TickerTest, AReplacementIsCutTo299Characters) {
  char work[NEWS_TICKER_WORK_SIZE];
  std::string text = std::string(280, 'a') + "$0p" + std::string(10, 'b');
  std::strcpy(work, text.c_str());
  std::string name(40, 'N');
  NewsTicker_ReplaceToken(work, "$0p", name.c_str());
  // 280 a's plus the 40-character name make 320 characters. The result keeps the 280 a's and the
  // first 19 N's, and none of the b's that followed the token.
  EXPECT_EQ(std::string(work), (std::string(280, 'a') + name).substr(0, NEWS_TICKER_WORK_SIZE - 1));
}

TEST_F(TickerTest, ATextTooLongForTheWorkLineIsFatal) {
  char work[NEWS_TICKER_WORK_SIZE];
  std::string fits(NEWS_TICKER_MAX_TEXT, 'f');
  // 1262 is only the text number named in the fatal message. A text of NEWS_TICKER_MAX_TEXT
  // characters fits, and one more character is fatal.
  NewsTicker_CopyLine(work, fits.c_str(), 1262);
  EXPECT_EQ(std::string(work), fits);
  std::string tooLong(NEWS_TICKER_MAX_TEXT + 1, 'l');
  EXPECT_FATAL(NewsTicker_CopyLine(work, tooLong.c_str(), 1262),
               "J_MN20: Text line 1262 is too long for message buffer");
}

TEST_F(TickerTest, GetTextCopiesTheTextOfTheNumber) {
  char work[NEWS_TICKER_WORK_SIZE];
  // 3000 plus a player index gives that player's name, while 1264 gives the language text with
  // that number.
  NewsTicker_GetText(work, 3000 + tw::kKeeper);
  EXPECT_STREQ(work, "J.Safehands");
  NewsTicker_GetText(work, 1264);
  EXPECT_EQ(std::string(work), LanguageTextTable[1264]);
}

TEST_F(TickerTest, TheTextOfATransfer) {
  struct {
    int16_t oldClub;
    int32_t fee;
    int16_t loan;
    int text;
  } cases[] = {
      {tw::kLeagueClub, 0, 1, TICKER_TEXT_LOAN},       {255, 0, 1, TICKER_TEXT_LOAN},
      {255, 500000, 0, TICKER_TEXT_JOINED},             {tw::kLeagueClub, 500000, 0, TICKER_TEXT_FEE},
      {tw::kLeagueClub, 1, 0, TICKER_TEXT_FEE},         {tw::kLeagueClub, 0, 0, TICKER_TEXT_MOVED},
      {tw::kLeagueClub, -5, 0, TICKER_TEXT_MOVED},
  };
  // The loan flag wins over club and fee. Otherwise no old club (255) with a fee gives the joined
  // text, a positive fee gives the fee text, and a fee of 0 or below gives the moved text.
  for (const auto& c : cases)
    EXPECT_EQ(NewsTicker_TransferText(c.oldClub, c.fee, c.loan), c.text) << c.oldClub << " " << c.fee;
}

TEST_F(TickerTest, TransferAndAbsenceLinesOnlyForTheUsersDivisionUnlessAllNews) {
  struct {
    bool allNews;
    int16_t newClub, oldClub;
    bool posted;
  } transfers[] = {
      {false, tw::kHumanClub, tw::kForeignClub, true},  // to the user's division
      {false, tw::kForeignClub, tw::kHumanClub, true},  // from it
      {false, tw::kLeagueClub, tw::kForeignClub, false},
      {false, tw::kLeagueClub, 255, false},
      {true, tw::kLeagueClub, tw::kForeignClub, true},
  };
  // Without NewsMessageFilter a transfer is posted only when one of its clubs is in division 0. An
  // old club of 255 has no division, so it never qualifies.
  for (const auto& c : transfers) {
    NewsTicker_Clear();
    NewsMessageFilter = c.allNews;
    NewsTicker_AddTransfer(tw::kForward, c.newClub, c.oldClub, 100000, 0);
    EXPECT_EQ(T().writePos, c.posted ? 1 : 0) << c.newClub << " " << c.oldClub;
  }
  struct {
    bool allNews;
    int16_t club;
    bool posted;
  } absences[] = {{false, tw::kHumanClub, true},
                  {false, tw::kLeagueClub, false},
                  {false, tw::kForeignClub, false},  // division 6 for another country
                  {true, tw::kForeignClub, true}};
  for (const auto& c : absences) {
    NewsTicker_Clear();
    NewsMessageFilter = c.allNews;
    NewsTicker_AddMessage(c.club, tw::kMidfielder);
    EXPECT_EQ(T().writePos, c.posted ? 1 : 0) << c.club;
  }
  // Without a human club only the option shows them.
  NewsMessageFilter = 0;
  // Clearing the human club's control leaves no user division, so neither the absence nor the
  // transfer is posted.
  Club_SetControl(tw::kHumanClub, 0);
  NewsTicker_Clear();
  NewsTicker_AddMessage(tw::kHumanClub, tw::kMidfielder);
  NewsTicker_AddTransfer(tw::kForward, tw::kHumanClub, tw::kLeagueClub, 0, 0);
  EXPECT_EQ(T().writePos, 0);
}

TEST_F(TickerTest, EachAddPostsItsTextAndDrawsTheBox) {
  NewsTicker_AddTransfer(tw::kForward, tw::kHumanClub, tw::kLeagueClub, 2500000, 0);
  NewsTicker_AddTransfer(tw::kDefender, tw::kHumanClub, tw::kLeagueClub, 0, 0);
  NewsTicker_AddTransfer(tw::kKeeper, tw::kHumanClub, tw::kLeagueClub, 0, 1);
  NewsTicker_AddTransfer(tw::kFreeAgent, tw::kHumanClub, 255, 0, 0);
  NewsTicker_AddMessage(tw::kHumanClub, tw::kForward);
  // kNoManager's name reads Nobody in the expected text below.
  NewsTicker_AddAppointment(tw::kForeignClub, tw::kNoManager);  // no division filter
  NewsTicker_AddManagerExit(tw::kLeagueClub, tw::kHumanManager, 0);
  NewsTicker_AddManagerExit(tw::kLeagueClub, tw::kHumanManager, 1);
  const std::string human = Club(tw::kHumanClub), league = Club(tw::kLeagueClub);
  ASSERT_EQ(league, GNW_GetClubName(GNW_GetClubDbId(tw::kLeagueClub)));
  // Each expected text fills the tokens of its language text: $0t is the new or only club, $1t the
  // old club, $0p the player or manager, and $0m the price in short form.
  std::vector<std::string> expected = {
      Fill(TICKER_TEXT_FEE, {{"$0t", human}, {"$1t", league}, {"$0p", "Striker"}, {"$0m", Price2str(2500000)}}),
      Fill(TICKER_TEXT_MOVED, {{"$0t", human}, {"$1t", league}, {"$0p", "Rossini"}}),
      Fill(TICKER_TEXT_LOAN, {{"$0t", human}, {"$1t", league}, {"$0p", "J.Safehands"}}),
      Fill(TICKER_TEXT_JOINED, {{"$0t", human}, {"$0p", "Drifter"}}),
      Fill(TICKER_TEXT_AWOL, {{"$0t", human}, {"$0p", "Striker"}}),
      Fill(TICKER_TEXT_APPOINTED, {{"$0t", Club(tw::kForeignClub)}, {"$0p", "Nobody"}}),
      Fill(TICKER_TEXT_SACKED, {{"$0t", league}, {"$0p", "Gaffney"}}),
      Fill(TICKER_TEXT_RESIGNED, {{"$0t", league}, {"$0p", "Gaffney"}}),
  };
  // Eight posts: the ring holds the last five, and every post drew the box.
  std::vector<std::string> lastFive(expected.end() - 5, expected.end());
  EXPECT_EQ(DrawnLines(), lastFive);
  int boxes = 0;
  // Each drawing draws one icon, so counting DoIcon calls counts drawings.
  for (const MenuPrimCall& call : MenuPrims_Calls()) boxes += call.name == "DoIcon";
  EXPECT_EQ(boxes, 8);
}

TEST_F(TickerTest, LeagueDivisionOfAClub) {
  struct {
    int16_t club;
    int16_t division;
  } cases[] = {{tw::kHumanClub, 0},  {tw::kLeagueClub, 1}, {tw::kOutsideClub, 6}, {tw::kForeignClub, 6},
               {tw::kMinorClub, 6},  {252, 6},             {254, 6},              {255, 6},
               {-1, 6}};
  // Only clubs placed in DivisionTable get a division below 6. Any other number, including 252 to
  // 255 and -1, gives 6.
  for (const auto& c : cases) EXPECT_EQ(GetClubLeagueDivision(c.club), c.division) << c.club;
}

}  // namespace

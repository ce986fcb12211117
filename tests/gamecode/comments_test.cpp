/*
 * Checks the commentary text table, the token expander and the way a spoken line is picked, plus
 * the referee's favour roll that shares this header. The helpers write names straight into the
 * match setup record and the match objects. Expand loads the five CommentArgs slots before calling
 * ExpandComment, so every expansion reads the names and numbers set just before it. SayComment's
 * tests check three things: every line of an event can be reached, the serial counts each spoken
 * line, and the pick comes from the commentary stream while the match generator is left alone.
 */
#include "gamecode/comments.h"

#include <algorithm>
#include <cstring>
#include <regex>
#include <set>
#include <string>

#include "engine/rand.h"
#include "gamecode/matchobj.h"
#include "gamecode/matchrec.h"
#include "gamecode/matchstate.h"
#include "support/engine_fixture.h"

namespace {

// Zeroes the whole team name field before copying at most SETUP_TEAM_NAME_SIZE - 1 bytes. The name
// always ends in a NUL, and a longer name is cut short rather than running into the next field.
void SetTeamName(int side, const std::string& name) {
  char* at = reinterpret_cast<char*>(GetMatchSetupRecord() + MATCH_SETUP_TEAM_OFFSET[side] + SETUP_TEAM_NAME);
  std::memset(at, 0, SETUP_TEAM_NAME_SIZE);
  std::memcpy(at, name.data(), std::min<size_t>(name.size(), SETUP_TEAM_NAME_SIZE - 1));
}

// Does the same for a match object's name, bounded by the size of the object's own name array.
void SetObjectName(int object, const std::string& name) {
  char* at = MatchObjects[object].name;
  std::memset(at, 0, sizeof MatchObjects[object].name);
  std::memcpy(at, name.data(), std::min(name.size(), sizeof MatchObjects[object].name - 1));
}

// The expected strings below rely on these four names: side 0 is Rovers, side 1 is Albion, object
// 3 is Smith and object 20 is Jones.
class CommentsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SetTeamName(0, "Rovers");
    SetTeamName(1, "Albion");
    SetObjectName(3, "Smith");
    SetObjectName(20, "Jones");
  }
};

// Slot 1 is always the other side by XOR, so side 1 gives slots 1 and 0. With side 1, "$1t are the
// opponents of $0t" expands to "Rovers are the opponents of Albion". The number goes into slot 4.
std::string Expand(const char* text, int side, int first, int second, int number) {
  CommentArgs[0] = static_cast<int16_t>(side);
  CommentArgs[1] = static_cast<int16_t>(side ^ 1);
  CommentArgs[2] = static_cast<int16_t>(first);
  CommentArgs[3] = static_cast<int16_t>(second);
  CommentArgs[4] = static_cast<int16_t>(number);
  return ExpandComment(text);
}

// An event owns COMMENT_LINES_PER_EVENT consecutive table entries, starting at event *
// COMMENT_LINES_PER_EVENT, and this scans just that block.
bool EventHasLine(int event, const std::string& line) {
  for (int k = 0; k < COMMENT_LINES_PER_EVENT; ++k)
    if (line == GetCommentText(event * COMMENT_LINES_PER_EVENT + k)) return true;
  return false;
}

// Lines the match's own descriptions give for their events, word for word.
TEST(CommentTableTest, KnownLinesStandAtTheirEvents) {
  // An event may be listed more than once, as 105 and 107 are, to check several of its alternative
  // lines.
  const struct {
    int event;
    const char* line;
  } kLines[] = {
      {0, "$0p clears upfield"}, {1, "$0p lashes at the ball"}, {7, "can $0p square it across"},
      {8, "$0p just has the keeper to beat"}, {19, "now it's $0p"}, {24, "$0p regains possession for $0t"},
      {25, "$0t seem to be on top but the scores are still level"},
      {101, "an own goal, $0p has put it through his own net"}, {102, "$0p has scored"},
      {103, "after good work from $0p"}, {104, "the referee points to the spot, it's a penalty"},
      {105, "it's all over, $0t have won"}, {105, "$0t win the shootout"},
      {106, "The game is about to get underway"}, {107, "The second half is about start"},
      {107, "The second half is about to get underway"}, {108, "The first period of extra time is about start"},
      {108, "Extra time is about to start"}, {109, "The final period of play is about to begin"},
      {109, "The final period of extra time is about to begin"}, {110, "It's $0p to restart the game"},
      {110, "It's $0p with the restart"}, {111, "It's $0p, about to start the game"}, {111, "$0p kicks off"},
      {112, "$0t are going to make a change, $0p is coming off to be replaced by $1p"},
      {113, "it's his second card of the game, and he's off, $0p has been sent off"},
      {114, "$0t are down to $0n men"}, {122, "So it's $0p with the goalkick"}, {123, "$0p races out"},
      {124, "$0p comes to collect"}, {125, "The ball is with $0p who thumps the ball upfield"},
      {127, "but the ball is easily taken by $0p"}, {128, "$0p punches it out"},
      {129, "$0p does well to tip the effort over the bar"}, {131, "$0p's got a hand to it"},
      {132, "$0p's made a mess of it"}, {133, "$0p's blocked the penalty"}, {134, "the keeper's parried it"},
      {135, "the ball squirms away from $0p"}, {136, "$0p's saved it"}, {137, "that's well taken by $0p"},
      {138, "$0p pounces to recover the ball"}, {139, "the ball is back with $0p"},
      {140, "that's easily taken by $0p"}, {141, "$0p desperately clears the ball"},
      {143, "no problems there for $0p"}, {144, "$0p has brought $1p crashing down"},
      {145, "now, what's the referee going to do"}, {146, "it's a card"},
      {147, "$0p gets a stern lecture, he's got away with that"}, {148, "$0p and $1p collide heavily"},
      {149, "$0p smothers the ball"}, {150, "$0p could be in trouble here"},
      {151, "it's going to be a yellow card for $0p"}, {152, "$0p is getting a severe lecture"},
      {152, "that's going to result in a stern lecture for $0p"}, {153, "$0p seems to be in some pain"},
      {155, "$0p takes that low down without much problem"}, {156, "$0p looks to bowl it out quickly"},
      {157, "it's off the keepers legs"}, {206, "$0p's clear down the right"}, {208, "$0p's past the last man"},
      {211, "$0p is dribbling into the penalty area"}, {212, "$0p has taken the ball past the halfway line"},
      {217, "$0p trys his luck from all of $0n yards"}, {218, "$0p lays the ball back to $1p"},
      {230, "$0p goes for a longball"}, {231, "$0p is looking to whip the ball into $1p"},
      {232, "the ball is crossed in from the right flank"}, {234, "the ball is drilled in from the right flank"},
      {236, "$0p's looking to take it quickly"}, {237, "He lays the ball off to $0p"},
      {238, "$0p has won the ball back well from $1p with a firm challenge"},
      {239, "$0p trys a neat backheel to find $1p"}, {240, "$0p is winding up for a long throw"},
      {241, "$0p with the throw"}, {242, "what can $0p do with this freekick?, it's in a dangerous position"},
      {243, "it's $0p with the freekick"}, {244, "it's $0p with the corner"}, {245, "he swings it into the box"},
      {246, "$0p controls the ball well with his chest"}, {247, "$0p gets his head to the ball"},
      {249, "$0p powers in a header"}, {250, "$0p nods the ball down"}, {251, "$0p controls"},
      {253, "$0p trys something spectacular"}, {254, "$0p dives in bravely"},
      {262, "that's a foul, $0p recklessly took out $1p"},
      {263, "no it isn't, he's been sent off, he's been sent off for a professional foul"},
      {264, "but $0p regains his footing and steals the ball back well"}, {265, "$0p wins the ball"},
      {266, "it's going to be $0p from the penalty spot"}, {267, "$0p celebrates down in front of the fans"},
      {268, "$0p celebrates down in front of the fans"}, {269, "$0p celebrates down in front of the fans"},
      {270, "$0p celebrates down in front of the fans"}, {271, "$0p's got the goal at his mercy"},
      {275, "$0p hits one from all of $0n yards"}, {276, "$0p must score"},
      {280, "$0p drives it in from $0n yards"}, {294, "$0p cracks that full on the volley"},
      {295, "$0p strikes it on the volley"}, {296, "$0p runs on to it and smashes a volley"},
      {297, "$0p heads the ball on, trying to find $1p"}, {298, "$0p glances the ball on"},
      {299, "$0p lays the ball off"}, {300, "$0p catches $1p with a lunging challenge"},
      {301, "$0p just manages to get his foot to the ball"}, {302, "$0p's won the ball back well"},
      {303, "$0p is having his shirt tugged by $1p"}, {304, "that's a good turn from $0p"},
      {305, "that's neat footwork from $0p"}, {323, "yes it's handball"}, {324, "that's going to be a card"},
      {339, "$0p's missed it, he's missed the penalty"},
  };
  // Each listed line only has to appear somewhere in its event's block, whatever its position.
  for (const auto& c : kLines) EXPECT_TRUE(EventHasLine(c.event, c.line)) << c.event << ": " << c.line;
  // These open their events' lists.
  for (int event : {0, 101, 102, 104, 105, 106, 107, 108, 109, 110, 111, 112, 300, 339}) {
    // For these events, the line at the block's first index must match one of the lines listed for
    // that event. Event 105 passes if either of its two lines comes first.
    bool first = false;
    for (const auto& c : kLines)
      if (c.event == event && std::string(c.line) == GetCommentText(event * COMMENT_LINES_PER_EVENT)) first = true;
    EXPECT_TRUE(first) << event;
  }
}

TEST(CommentTableTest, EveryLineIsFilledAndUsesOnlyTheFiveTokens) {
  // The regex matches the "$$" escape and the five tokens. The test requires the count of '$'
  // characters to equal the count of matches, so a stray '$' or any other letter pair after one
  // fails the line.
  const std::regex token(R"(\$(\$|0p|1p|0t|1t|0n))");
  for (int line = 0; line < COMMENT_LINES; ++line) {
    const std::string text = GetCommentText(line);
    EXPECT_FALSE(text.empty()) << line;
    EXPECT_EQ(std::count(text.begin(), text.end(), '$'),
              std::distance(std::sregex_iterator(text.begin(), text.end(), token), std::sregex_iterator()))
        << line << ": " << text;
  }
  // An index outside the table gives an empty string rather than stopping.
  EXPECT_STREQ(GetCommentText(-1), "");
  EXPECT_STREQ(GetCommentText(COMMENT_LINES), "");
}

// The longest names a match can carry in every name token, and the widest
// number, still leave every line inside the buffer.
TEST_F(CommentsTest, EveryLineFitsWithTheLongestNames) {
  // The first pass works out each line's worst case from its text alone. Each name token counts 39
  // characters, $0n counts the six of "-32768" (the widest int16), and "$$" counts one.
  const std::string name39(39, 'W');
  for (int line = 0; line < COMMENT_LINES; ++line) {
    const std::string text = GetCommentText(line);
    size_t length = 0;
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] != '$') {
        ++length;
        continue;
      }
      // After a '$', the third character (p, t or n) tells the token's kind. In "$0n men", kind is
      // 'n', so the length grows by 6 and i skips the two token characters after the '$'.
      const char kind = text[i + 1] == '$' ? '$' : text[i + 2];
      length += kind == '$' ? 1 : kind == 'n' ? std::strlen("-32768") : name39.size();
      i += kind == '$' ? 1 : 2;
    }
    // 199 is the most the expander ever returns, as LineEndsAtItsLastByte shows by cutting longer
    // output to that length.
    EXPECT_LE(length, 199u) << line << ": " << text;
  }
  // And through the expander itself, with the longest names the records hold.
  SetTeamName(0, name39);
  SetTeamName(1, name39);
  // The second pass goes through the real expander, with 19-character player names and the most
  // negative number.
  SetObjectName(3, std::string(19, 'X'));
  SetObjectName(20, std::string(19, 'Y'));
  for (int line = 0; line < COMMENT_LINES; ++line) {
    const std::string out = Expand(GetCommentText(line), 0, 3, 20, -32768);
    EXPECT_LE(out.size(), 199u) << line;
  }
}

// The last rows show that an out-of-range object (37 or -1) or side (2) expands to nothing. The
// text around the token is kept.
TEST_F(CommentsTest, TokensExpandToNamesSidesAndNumbers) {
  const struct {
    const char* text;
    int side, first, second, number;
    const char* expected;
  } kCases[] = {
      {"$0p beats $1p", 0, 3, 20, 0, "Smith beats Jones"},
      {"$0t against $1t", 0, -1, -1, 0, "Rovers against Albion"},
      {"$1t are the opponents of $0t", 1, -1, -1, 0, "Rovers are the opponents of Albion"},
      {"$0t are down to $0n men", 1, -1, -1, 10, "Albion are down to 10 men"},
      {"$0n", 0, -1, -1, 3, "3"},
      {"$0n", 0, -1, -1, -7, "-7"},
      {"it costs $$5", 0, -1, -1, 0, "it costs $5"},
      {"$$$0p$$", 0, 3, -1, 0, "$Smith$"},
      // Objects outside the match's 37 and sides other than 0 and 1 name nobody.
      {"[$0p][$1p]", 0, 37, -1, 0, "[][]"},
      {"[$0p]", 0, -1, -1, 0, "[]"},
      {"[$0t]", 2, -1, -1, 0, "[]"},
      {"plain words", 0, -1, -1, 0, "plain words"},
  };
  for (const auto& c : kCases)
    EXPECT_EQ(Expand(c.text, c.side, c.first, c.second, c.number), c.expected) << c.text;
}

// 400 plain characters come back as the first 199. Eight "$0t " tokens with a 39-character team
// name would make 320 characters, and these are also cut to 199.
TEST_F(CommentsTest, LineEndsAtItsLastByte) {
  const std::string longText(400, 'a');
  EXPECT_EQ(Expand(longText.c_str(), 0, -1, -1, 0), std::string(199, 'a'));
  SetTeamName(0, std::string(39, 'T'));
  std::string manyNames;
  for (int i = 0; i < 8; ++i) manyNames += "$0t ";
  EXPECT_EQ(Expand(manyNames.c_str(), 0, -1, -1, 0).size(), 199u);
}

// Any '$' not followed by one of the five tokens or a second '$' is fatal. This includes a lone
// '$' and a '$0' at the end of the text.
TEST_F(CommentsTest, AnyOtherTokenStops) {
  for (const char* text : {"$2p", "$1n", "$0x", "$9t", "$a", "$", "ends with $0", "$ p"}) {
    EXPECT_FATAL(Expand(text, 0, 3, 20, 0), "invalid index in message string") << text;
  }
}

// With the commentary stream seeded at 7, 200 calls for event 112 reach five distinct lines, and
// each call adds one to the serial. Side 1 makes $0t Albion, object 20 fills $0p and object 3
// fills $1p, which gives "Jones ... replaced by Smith".
TEST_F(CommentsTest, SayCommentFillsTheSlotsAndPicksEveryLineInTime) {
  ShowSeedRandom(7);
  std::set<std::string> seen;
  const uint32_t before = CommentarySerial();
  for (int i = 0; i < 200; ++i) seen.insert(SayComment(112, 0, 1, 20, 3, 0));
  EXPECT_EQ(CommentarySerial(), before + 200);
  EXPECT_EQ(seen.size(), 5u);
  EXPECT_TRUE(seen.count("Albion are going to make a change, Jones is coming off to be replaced by Smith"));
  EXPECT_EQ(CommentArgs[0], 1);
  EXPECT_EQ(CommentArgs[1], 0);
  // The returned string is the same text later read back as the current commentary line.
  EXPECT_EQ(SayComment(0, 0, 0, 3, -1, 0), CommentaryLineText());
}

// Events below 0 or past 339 return the previous line unchanged. They consume no commentary roll
// and do not advance the serial.
TEST_F(CommentsTest, UnknownEventsSayNothing) {
  SayComment(102, 0, 0, 3, -1, 0);
  const std::string line = CommentaryLineText();
  const uint32_t serial = CommentarySerial();
  const uint32_t state = ShowRandomState(SHOW_COMMENTARY);
  for (int event : {-1, 340, 1000}) EXPECT_EQ(SayComment(event, 0, 0, 3, -1, 0), line);
  EXPECT_EQ(CommentarySerial(), serial);
  EXPECT_EQ(ShowRandomState(SHOW_COMMENTARY), state);
}

// The line is the commentator's own roll: the match's generator is left as
// it was, and the commentary stream's next roll picks the line.
TEST_F(CommentsTest, TheLineIsRolledOffTheMatchsGenerator) {
  // Each seed is replayed: the stream's next roll mod COMMENT_LINES_PER_EVENT is taken as the
  // expected pick, then the state is reset so SayComment makes that same roll. The match generator
  // must still be at the state seed 5 left it in.
  for (uint32_t seed : {3u, 40u, 977u}) {
    GameSeedRandom(5);
    ShowSetRandomState(SHOW_COMMENTARY, seed);
    const int pick = ShowRandom(SHOW_COMMENTARY) % COMMENT_LINES_PER_EVENT;
    ShowSetRandomState(SHOW_COMMENTARY, seed);
    const std::string line = SayComment(112, 0, 1, 20, 3, 0);
    EXPECT_EQ(GameRandomState(), 5u) << seed;
    EXPECT_EQ(line, ExpandComment(GetCommentText(112 * COMMENT_LINES_PER_EVENT + pick))) << seed;
  }
}

// A favoured value of 1 favours side 0 and 2 favours side 1. Values 0, 3 and -1 favour nobody. A
// favoured side wins about 300 rolls in 1000, checked between 240 and 360. Any other side gets 0
// without drawing from the match generator.
TEST_F(CommentsTest, RefereeFavoursOnlyHisSideThreeTimesInTen) {
  const struct {
    int8_t favoured;
    int side;
    bool rolls;
  } kCases[] = {{1, 0, true}, {1, 1, false}, {2, 1, true}, {2, 0, false}, {0, 0, false}, {3, 1, false}, {-1, 0, false}};
  for (const auto& c : kCases) {
    RefereeFavouredSide = c.favoured;
    GameSeedRandom(11);
    int yes = 0;
    for (int i = 0; i < 1000; ++i) yes += RefereeFavourRoll(c.side);
    if (c.rolls) {
      EXPECT_GT(yes, 240) << int{c.favoured};
      EXPECT_LT(yes, 360) << int{c.favoured};
    } else {
      const uint32_t state = GameRandomState();
      EXPECT_EQ(yes, 0);
      EXPECT_EQ(RefereeFavourRoll(c.side), 0);
      EXPECT_EQ(GameRandomState(), state) << "no roll for a side he does not favour";
    }
  }
}

}  // namespace

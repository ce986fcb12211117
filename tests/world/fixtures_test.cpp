/*
 * Tests the fixture list and the world code built on top of it. The list is an array of
 * NUM_FIXTURES packed slots kept in day order. Fixture_Add, Fixture_AddAll, Fixture_Remove,
 * Fixture_Swap and Fixture_OpenGap move only a slot's header, goals and low flag bits, while
 * attendance, player bytes and flag bits 3-7 stay with the slot. Searches by day, cached home
 * counts and overall ranks are checked against whole-list scans after every kind of change. Later
 * groups cover league tables and movement, today's match order, friendlies and club history
 * figures. The helpers read slots through the getters (HeadOf, UsedHeads) or as raw bytes
 * (ListBytes), so the tests can compare decoded fields or every byte.
 */
#include "world/fixtures.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/rand.h"
#include "engine/reset.h"
#include "season/fixgen.h"
#include "world/seasonstate.h"
#include "support/test_world.h"
#include "world/clubs.h"
#include "world/players.h"
#include "world/static_clubs.h"
#include "world/static_cups.h"

namespace {

// (day, competition, home, away) of a slot.
using Head = std::array<int, 4>;

// Reads the four header fields through the getters, so two Heads compare the decoded fields rather
// than raw bits. An out-of-range slot gives the empty day and zero competition, as the
// out-of-range test shows.
Head HeadOf(int16_t n) {
  return {Fixture_GetDay(n), Fixture_GetCompetition(n), Fixture_GetHomeClub(n), Fixture_GetAwayClub(n)};
}

// Keeps slot order, so comparing the result with an expected vector checks both which fixtures are
// listed and where they stand.
std::vector<Head> UsedHeads() {
  std::vector<Head> heads;
  // Only the day decides whether a slot is used. Empty slots whose other bytes differ, as some
  // tests plant, still count as empty.
  for (int16_t n = 0; n < NUM_FIXTURES; ++n)
    if (Fixture_GetDay(n) != FIXTURE_EMPTY_DAY) heads.push_back(HeadOf(n));
  return heads;
}

// Counts by building the whole heads vector, which is enough for tests and avoids a second scan
// rule.
int UsedCount() { return static_cast<int>(UsedHeads().size()); }

std::vector<uint8_t> ListBytes() {
  // Takes the raw bytes of the whole array, including attendance and flag bits 3-7 that no head
  // getter reads. Equal snapshots therefore mean nothing at all changed.
  const auto* b = reinterpret_cast<const uint8_t*>(FixtureList);
  return std::vector<uint8_t>(b, b + sizeof FixtureList);
}

// A list of 3,400 league fixtures, ten a day from day 0.
void FillList() {
  // Slot i gets day i/10, home i%250 and away (i+1)%250. Each add goes after its day's fixtures,
  // so fixture i must land in slot i. For example i=3399 gives day 339, home 149, away 150, and
  // the list ends up with no empty slot.
  for (int i = 0; i < NUM_FIXTURES; ++i) ASSERT_EQ(Fixture_Add(i / 10, COMP_LEAGUE, i % 250, (i + 1) % 250, 0), i);
}

// Returns the slot of the added fixture. If the add were refused, n would be -1, and
// Fixture_SetResult ignores out-of-range slots.
int16_t Played(int day, int code, int home, int away, int homeGoals, int awayGoals) {
  int16_t n = Fixture_Add(day, code, home, away, 0);
  Fixture_SetResult(n, homeGoals, awayGoals);
  return n;
}

// ---------------------------------------------------------------- the record

class FixtureRecordTest : public WorldTest {};

// Dirties the fixture list, a league row, a movement entry, the division table and the built
// division lists, then checks that one ResetAllModules call restores all of them.
TEST_F(FixtureRecordTest, AResetLeavesAnEmptyListAndEmptyTables) {
  Fixture_Add(40, COMP_LEAGUE, 1, 2, 1);
  LeagueTable[1].points = 9;
  LeagueMovement[1] = MOVED_UP;
  DivisionTable[0][0] = 1;
  DivisionClubs_Build();
  // Runs every registered reset. The name check at the end proves the fixture reset is one of
  // them, not just that the list happens to be clean.
  ResetAllModules();
  for (int16_t n = 0; n < NUM_FIXTURES; ++n) {
    ASSERT_EQ(Fixture_GetDay(n), FIXTURE_EMPTY_DAY);
    ASSERT_EQ(Fixture_GetHomeGoals(n), GOALS_NOT_PLAYED);
    ASSERT_EQ(Fixture_GetAwayGoals(n), GOALS_NOT_PLAYED);
    ASSERT_EQ(Fixture_GetLegFlag(n), 0);
  }
  EXPECT_EQ(LeagueTable[1].points, 0);
  EXPECT_EQ(LeagueMovement[1], MOVED_NOT);
  EXPECT_EQ(DivisionTable[0][0], NO_TABLE_CLUB);
  EXPECT_EQ(DivisionClubs_Get(0, 0), -1);
  std::vector<std::string> names;
  // Collects the registered reset names by index, so the test can look for Fixtures_Reset by name.
  for (int i = 0; i < ResetCount(); ++i) names.push_back(ResetName(i));
  EXPECT_NE(std::find(names.begin(), names.end(), "Fixtures_Reset"), names.end());
}

TEST_F(FixtureRecordTest, AnAddedFixtureIsPackedIntoTheHeaderGoalsAndFlags) {
  struct Case {
    int day, code, home, away, flag;
  };
  // Cases run from all zeros to the largest fields used elsewhere: day 365, code 118 and clubs 249
  // and 248. This shows each field fits its bit range without spilling into the next.
  const Case cases[] = {{0, 0, 0, 0, 0}, {365, 118, 249, 248, 1}, {300, 117, 7, 249, 1}, {12, 37, 128, 3, 0}};
  for (const Case& c : cases) {
    Fixture_ClearAll();
    // With 0xFE preset and flag 1, the expected byte is 0xF8 | 1 = 0xF9. Bits 3-7 survive, bits
    // 1-2 (the shootout bit among them) are cleared, and bit 0 takes the leg flag.
    FixtureList[0].bytes[5] = 0xFE;  // bits 3-7 stay with the slot, bits 1-2 are cleared
    ASSERT_EQ(Fixture_Add(c.day, c.code, c.home, c.away, c.flag), 0);
    const uint8_t* r = Fixture_GetRecord(0)->bytes;
    // Day in bits 0-8, code from bit 9, home in bits 16-23, away in bits 24-31. For {365, 118,
    // 249, 248} that is 365 + 118·512 + 249·65536 + 248·16777216 = 4177128813.
    const uint32_t header = static_cast<uint32_t>(c.day) | static_cast<uint32_t>(c.code) << 9 |
                            static_cast<uint32_t>(c.home) << 16 | static_cast<uint32_t>(c.away) << 24;
    EXPECT_EQ(LoadU32(r), header) << c.day;
    // Both goal nibbles of byte 4 start at 15, the not-played mark, so a new fixture reads as
    // unplayed.
    EXPECT_EQ(r[4], 0xFF);
    EXPECT_EQ(r[5], 0xF8 | c.flag);
    EXPECT_EQ(HeadOf(0), (Head{c.day, c.code, c.home, c.away}));
    EXPECT_EQ(Fixture_GetLegFlag(0), c.flag);
    EXPECT_EQ(Fixture_IsPlayed(0), 0);
  }
}

// Goals are stored in 0..14 because 15 means not played. 15 and 21 become 14, 99 becomes 14, and
// -3 becomes 0. Any result, even 0-0, marks the fixture played.
TEST_F(FixtureRecordTest, ResultsAreClampedBelowTheNotPlayedMark) {
  const int16_t n = Fixture_Add(10, COMP_LEAGUE, 1, 2, 0);
  struct Case {
    int home, away, storedHome, storedAway;
  };
  // Each case overwrites the same slot's result, which shows a later result replaces an earlier
  // one rather than adding to it.
  const Case cases[] = {{0, 0, 0, 0}, {3, 14, 3, 14}, {15, 2, 14, 2}, {21, 99, 14, 14}, {-3, 1, 0, 1}};
  for (const Case& c : cases) {
    Fixture_SetResult(n, c.home, c.away);
    EXPECT_EQ(Fixture_GetHomeGoals(n), c.storedHome);
    EXPECT_EQ(Fixture_GetAwayGoals(n), c.storedAway);
    EXPECT_EQ(Fixture_IsPlayed(n), 1);
  }
  // The shootout flag is bit 2 of byte 5, next to the leg flag in bit 0.
  Fixture_SetShootoutFlag(n, 1);
  EXPECT_EQ(FixtureList[n].bytes[5] & 4, 4);
  EXPECT_EQ(Fixture_GetShootoutFlag(n), 1);
  // Attendance is a 32-bit field at byte 8, outside the bytes that move with a fixture.
  Fixture_SetAttendance(n, 41234);
  EXPECT_EQ(LoadI32(FixtureList[n].bytes + 8), 41234);
}

TEST_F(FixtureRecordTest, SlotsOutsideTheListReadAsEmpty) {
  // Checks below zero, exactly at the end and far past it. The setters, removal and swap are
  // called only to show they return without touching the list.
  for (int16_t n : {int16_t{-1}, int16_t{NUM_FIXTURES}, int16_t{32767}}) {
    EXPECT_EQ(Fixture_GetRecord(n), nullptr);
    EXPECT_EQ(Fixture_GetDay(n), FIXTURE_EMPTY_DAY);
    EXPECT_EQ(Fixture_GetHomeGoals(n), GOALS_NOT_PLAYED);
    EXPECT_EQ(Fixture_GetCompetition(n), 0);
    Fixture_SetResult(n, 1, 1);  // ignored
    Fixture_Remove(n);
    Fixture_Swap(n, 0);
  }
  // The last real slot still answers its own address, so the bound is exclusive at NUM_FIXTURES.
  EXPECT_EQ(Fixture_GetRecord(NUM_FIXTURES - 1), &FixtureList[NUM_FIXTURES - 1]);
}

// ---------------------------------------------------------------- the list

class FixtureListTest : public WorldTest {};

// Adds in order 50, 40, 50, 45, 50, 0. Each new fixture goes after the fixtures of its own day and
// before later days. That is why day 45 is returned as slot 1 and the day-50 friendly as slot 4,
// behind the two earlier day-50 fixtures.
TEST_F(FixtureListTest, ANewFixtureGoesAfterThoseOfItsDay) {
  Fixture_Add(50, COMP_LEAGUE, 1, 2, 0);
  Fixture_Add(40, COMP_LEAGUE, 3, 4, 0);
  Fixture_Add(50, 21, 5, 6, 0);
  EXPECT_EQ(Fixture_Add(45, COMP_LEAGUE, 7, 8, 0), 1);
  EXPECT_EQ(Fixture_Add(50, COMP_FRIENDLY, 9, 10, 0), 4);
  EXPECT_EQ(Fixture_Add(0, COMP_LEAGUE, 11, 12, 0), 0);
  const std::vector<Head> expected = {{0, 0, 11, 12}, {40, 0, 3, 4}, {45, 0, 7, 8},
                                      {50, 0, 1, 2},  {50, 21, 5, 6}, {50, 117, 9, 10}};
  EXPECT_EQ(UsedHeads(), expected);
  // The insert slot is the first slot after the day's fixtures. Day 50 gives 6, the first empty
  // slot, and day 44 gives 2, where day 45 stands.
  EXPECT_EQ(Fixture_FindInsertSlot(50), 6);
  EXPECT_EQ(Fixture_FindInsertSlot(44), 2);
}

// Adding the day-30 league match 1 v 7 removes both day-30 friendlies of club 1, whether it hosts
// or visits. The friendly of club 4 stays, even though club 4 is the away club of the later 1 v 4
// league match.
TEST_F(FixtureListTest, AFixtureRemovesEveryFriendlyOfItsHomeClubThatDay) {
  Fixture_Add(30, COMP_FRIENDLY, 1, 2, 0);    // hosted by the home club: goes
  Fixture_Add(30, COMP_FRIENDLY, 3, 1, 0);    // visited by the home club: goes
  Fixture_Add(30, COMP_FRIENDLY, 5, 4, 0);    // of the away club: stays
  Fixture_Add(31, COMP_FRIENDLY, 1, 6, 0);    // another day: stays
  Fixture_Add(30, COMP_LEAGUE, 1, 7, 0);      // a competitive match of the home club: stays
  Fixture_Add(30, COMP_LEAGUE, 1, 4, 0);
  // The kept friendly comes first on day 30 because each new fixture goes after those already
  // listed for its day.
  const std::vector<Head> expected = {{30, 117, 5, 4}, {30, 0, 1, 7}, {30, 0, 1, 4}, {31, 117, 1, 6}};
  EXPECT_EQ(UsedHeads(), expected);
}

TEST_F(FixtureListTest, AFullListRefusesAFixtureAndLosesNothing) {
  // With every slot used and no friendly to give way, each add must fail without disturbing a
  // single byte.
  FillList();
  const std::vector<uint8_t> before = ListBytes();
  testing::internal::CaptureStdout();
  EXPECT_EQ(Fixture_Add(5, COMP_LEAGUE, 1, 2, 0), -1);
  EXPECT_EQ(Fixture_Add(400, 21, 1, 2, 0), -1);
  const std::string log = testing::internal::GetCapturedStdout();
  // The message names the competition first, then the day, so code 0 on day 5 prints '0,5' and
  // code 21 on day 400 prints '21,400'.
  EXPECT_NE(log.find("Fixture_Add(): Error: fixture list full, fixture not added Comp & DayNo: '0,5'\n"),
            std::string::npos);
  EXPECT_NE(log.find("'21,400'"), std::string::npos);
  EXPECT_EQ(ListBytes(), before);
  // OpenGap answers 0 on a full list and, as the byte snapshot shows, shifts nothing.
  EXPECT_EQ(Fixture_OpenGap(0), 0);
  EXPECT_EQ(ListBytes(), before);
}

TEST_F(FixtureListTest, AFullListMakesRoomWhenAFriendlyOfTheHomeClubGivesWay) {
  // Fills all but one slot, then the day-300 friendly of club 9 takes the last one. Days 300 to
  // 339 already hold ten fixtures each, so the friendly lands at slot 3010.
  for (int i = 0; i < NUM_FIXTURES - 1; ++i) Fixture_Add(i / 10, COMP_LEAGUE, i % 250, (i + 1) % 250, 0);
  Fixture_Add(300, COMP_FRIENDLY, 9, 8, 0);
  ASSERT_EQ(UsedCount(), NUM_FIXTURES);
  // The friendly of home club 9 on the same day is removed first, which frees a slot. The league
  // fixture then takes slot 3010, after the ten day-300 league fixtures in slots 3000-3009.
  const int16_t n = Fixture_Add(300, COMP_LEAGUE, 9, 7, 0);
  EXPECT_EQ(n, 3010);  // after the day's other fixtures
  EXPECT_EQ(HeadOf(n), (Head{300, 0, 9, 7}));
  EXPECT_EQ(Fixture_FindClubFriendlyOnDay(9, 300), -1);
  EXPECT_EQ(UsedCount(), NUM_FIXTURES);
}

TEST_F(FixtureListTest, AFixtureOfNoDayOfTheListIsRefused) {
  testing::internal::CaptureStdout();
  // A negative day and the empty-day mark itself are both refused, so no fixture can ever look
  // like an empty slot.
  EXPECT_EQ(Fixture_Add(-1, COMP_LEAGUE, 1, 2, 0), -1);
  EXPECT_EQ(Fixture_Add(FIXTURE_EMPTY_DAY, COMP_LEAGUE, 1, 2, 0), -1);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("Fixture_Add(): Error: no such day"), std::string::npos);
  EXPECT_EQ(UsedCount(), 0);
}

TEST_F(FixtureListTest, RemovingMovesHeadersButNotTheMatchFiguresOfLaterSlots) {
  for (int i = 0; i < 5; ++i) {
    // Leg flags alternate with i&1, so the shift shows in which slot each flag ends up. Attendance
    // and bytes 12-13 are set per slot to show they do not move.
    int16_t n = Fixture_Add(10 + i, COMP_LEAGUE, i, i + 10, i & 1);
    Fixture_SetAttendance(n, 100 + i);
    StoreI16(FixtureList[n].bytes + 12, 1000 + i);  // first home player
  }
  Fixture_SetResult(2, 3, 1);
  Fixture_SetShootoutFlag(2, 1);
  FixtureList[1].bytes[5] |= 0x80;  // a flag bit that stays with its slot
  // Slots 2-4 move their headers, goals and low flags down one. Slot 1 therefore reads day 12,
  // goals 3, shootout 1 and leg flag 0, taken from old slot 2, but keeps its own bit 7.
  Fixture_Remove(1);

  const std::vector<Head> expected = {{10, 0, 0, 10}, {12, 0, 2, 12}, {13, 0, 3, 13}, {14, 0, 4, 14}};
  EXPECT_EQ(UsedHeads(), expected);
  EXPECT_EQ(Fixture_GetHomeGoals(1), 3);
  EXPECT_EQ(Fixture_GetShootoutFlag(1), 1);
  EXPECT_EQ(Fixture_GetLegFlag(1), 0);
  EXPECT_EQ(FixtureList[1].bytes[5] & 0x80, 0x80);
  // Old slot 3 had leg flag 1 (3 & 1), and slot 2 now holds it.
  EXPECT_EQ(Fixture_GetLegFlag(2), 1);
  for (int16_t n = 0; n < 5; ++n) {
    EXPECT_EQ(Fixture_GetAttendance(n), 100 + n);
    EXPECT_EQ(LoadI16(FixtureList[n].bytes + 12), 1000 + n);
  }
  // The freed last used slot is cleared to the empty day and not-played goals, although its
  // attendance (104) stays.
  EXPECT_EQ(Fixture_GetDay(4), FIXTURE_EMPTY_DAY);
  EXPECT_EQ(Fixture_GetHomeGoals(4), GOALS_NOT_PLAYED);
}

TEST_F(FixtureListTest, RemovingTheLastSlotLeavesItEmpty) {
  FillList();
  // Removing the final slot has no later slot to shift in, so it just becomes empty.
  Fixture_Remove(NUM_FIXTURES - 1);
  EXPECT_EQ(Fixture_GetDay(NUM_FIXTURES - 1), FIXTURE_EMPTY_DAY);
  EXPECT_EQ(UsedCount(), NUM_FIXTURES - 1);
  // Slot 3398 keeps FillList's values: day 339, home 3398 % 250 = 148, away 149.
  EXPECT_EQ(HeadOf(NUM_FIXTURES - 2), (Head{339, 0, (NUM_FIXTURES - 2) % 250, (NUM_FIXTURES - 1) % 250}));
}

TEST_F(FixtureListTest, SwapExchangesHeadersGoalsAndTheirFlagsOnly) {
  Fixture_Add(10, COMP_LEAGUE, 1, 2, 1);
  Fixture_Add(11, 21, 3, 4, 0);
  Fixture_SetResult(0, 2, 0);
  Fixture_SetAttendance(0, 500);
  Fixture_SetAttendance(1, 600);
  FixtureList[0].bytes[5] |= 0x10;
  // Slot 0 held a played day-10 fixture with leg flag 1 and bit 4 set. After the swap it holds the
  // unplayed day-11 cup fixture, while attendance and bit 4 stay where they were.
  Fixture_Swap(0, 1);
  EXPECT_EQ(HeadOf(0), (Head{11, 21, 3, 4}));
  EXPECT_EQ(HeadOf(1), (Head{10, 0, 1, 2}));
  EXPECT_EQ(Fixture_GetHomeGoals(1), 2);
  EXPECT_EQ(Fixture_IsPlayed(0), 0);
  EXPECT_EQ(Fixture_GetLegFlag(1), 1);
  EXPECT_EQ(Fixture_GetLegFlag(0), 0);
  EXPECT_EQ(Fixture_GetAttendance(0), 500);
  EXPECT_EQ(Fixture_GetAttendance(1), 600);
  EXPECT_EQ(FixtureList[0].bytes[5] & 0x10, 0x10);
  EXPECT_EQ(FixtureList[1].bytes[5] & 0x10, 0);
}

// The bytes that move with a fixture: the header, the goals and flag bits 0-2.
std::array<uint8_t, 6> MovingBytesOf(int n) {
  // Masks byte 5 down to bits 0-2, so the bits that stay with a slot never make two moving-byte
  // sets differ.
  const uint8_t* r = FixtureList[n].bytes;
  return {r[0], r[1], r[2], r[3], r[4], static_cast<uint8_t>(r[5] & 0x07)};
}

// OpenGap shifts every slot after the gap up by one, through to the end of the array, not just the
// used part.
TEST_F(FixtureListTest, OpeningAGapMovesEveryLaterHeadEvenAmongTheEmptySlots) {
  // Empty slots that differ from one another (as a loaded list may hold
  // them), some near the used ones, some at the very end.
  for (int i = 0; i < 6; ++i) Fixture_Add(10 + i, COMP_LEAGUE, i, i + 20, 0);
  // Plants distinct home bytes and low flags in chosen empty slots, near the six used ones and
  // near the end. A shift that stopped at the first empty slot would then show.
  for (int n : {8, 9, 40, NUM_FIXTURES - 3, NUM_FIXTURES - 2}) {
    FixtureList[n].bytes[2] = static_cast<uint8_t>(n);  // the home club of an empty slot
    FixtureList[n].bytes[5] = static_cast<uint8_t>(n & 0x07);
  }
  struct Case {
    int16_t gap;
  };
  // Gaps at the first slot, in the middle of the used slots, at the first empty slot, among the
  // planted empties, and three from the end.
  for (const Case c : {Case{0}, Case{3}, Case{6}, Case{9}, Case{NUM_FIXTURES - 3}}) {
    std::vector<std::array<uint8_t, 6>> before;
    for (int n = 0; n < NUM_FIXTURES; ++n) before.push_back(MovingBytesOf(n));
    // Returns 1 because the list has room. The last slot's previous contents are pushed off the
    // end.
    ASSERT_EQ(Fixture_OpenGap(c.gap), 1);
    // The gap slot still holds its own moving bytes, so it is a copy of the fixture that moved on,
    // not a cleared slot.
    EXPECT_EQ(MovingBytesOf(c.gap), before[c.gap]) << "gap " << c.gap;
    for (int n = c.gap + 1; n < NUM_FIXTURES; ++n) ASSERT_EQ(MovingBytesOf(n), before[n - 1]) << "gap " << c.gap << ", slot " << n;
    for (int n = 0; n < c.gap; ++n) ASSERT_EQ(MovingBytesOf(n), before[n]) << "gap " << c.gap << ", slot " << n;
    // Remove closes the gap again before the next case, which takes its own snapshot first.
    Fixture_Remove(c.gap);
  }
}

// The list, the answers and the messages of adding the fixtures one by one,
// then of adding them all at once to the same list.
struct AddOutcome {
  // Raw bytes of the whole list after the adds.
  std::vector<uint8_t> list;
  // How many fixtures were refused.
  int refused;
  // Everything printed to stdout during the adds, so refusal messages and their order are compared
  // too.
  std::string log;
};

AddOutcome AddOneByOne(const std::vector<NewFixture>& fixtures) {
  testing::internal::CaptureStdout();
  int refused = 0;
  // Counts each add that answers a negative slot as refused.
  for (const NewFixture& f : fixtures) refused += Fixture_Add(f.day, f.competition, f.home, f.away, f.flag) < 0;
  std::string log = testing::internal::GetCapturedStdout();
  return {ListBytes(), refused, log};
}

AddOutcome AddAll(const std::vector<NewFixture>& fixtures) {
  testing::internal::CaptureStdout();
  // Fixture_AddAll answers its refusals as a count, which is compared with the one-by-one count.
  const int refused = Fixture_AddAll(fixtures.data(), static_cast<int>(fixtures.size()));
  std::string log = testing::internal::GetCapturedStdout();
  return {ListBytes(), refused, log};
}

TEST_F(FixtureListTest, AddingAllAtOnceLeavesTheListAsAddingOneByOne) {
  // Fixtures on days out of order, several on one day, a leg flag, a cup code.
  const std::vector<NewFixture> mixed = {{40, COMP_LEAGUE, 1, 2, 0}, {41, COMP_LEAGUE, 3, 4, 0},
                                         {40, COMP_LEAGUE, 5, 6, 1}, {12, 21, 7, 8, 0},
                                         {40, COMP_LEAGUE, 9, 10, 0}, {300, COMP_SUPER_CUP, 11, 12, 3}};
  // Day (i*37) % 200 scatters 400 fixtures over days 0-199 out of order, with two fixtures on most
  // days. Club pairs shift by 7, so each add exercises both the day search and the friendly check.
  const std::vector<NewFixture> many = [] {
    std::vector<NewFixture> v;
    for (int i = 0; i < 400; ++i) v.push_back({(i * 37) % 200, COMP_LEAGUE, i % 250, (i + 7) % 250, 0});
    return v;
  }();
  struct Case {
    const char* name;
    void (*setUp)();
    std::vector<NewFixture> fixtures;
  };
  const Case cases[] = {
      {"an empty list", [] {}, mixed},
      {"listed fixtures on the same days",
       [] {
         // Days 12 and 40 each appear twice, so the mixed fixtures must go after listed fixtures
         // of the same day. The result on slot 3 and the flag bits on slot 4 test what moves and
         // what stays.
         for (int day : {5, 12, 12, 40, 40, 41, 299, 301}) Fixture_Add(day, COMP_LEAGUE, day % 250, 200, 0);
         Fixture_SetResult(3, 2, 1);
         FixtureList[4].bytes[5] |= 0x48;  // flag bits that stay with the slot
       },
       mixed},
      {"a friendly elsewhere stays", [] { Fixture_Add(40, COMP_FRIENDLY, 100, 101, 0); }, mixed},
      {"a friendly of a home club gives way", [] { Fixture_Add(40, COMP_FRIENDLY, 102, 5, 0); }, mixed},
      {"a friendly among the new ones", [] {},
       {{40, COMP_FRIENDLY, 1, 20, 0}, {40, COMP_LEAGUE, 1, 2, 0}, {39, COMP_FRIENDLY, 3, 4, 0}}},
      {"no such day", [] {}, {{40, COMP_LEAGUE, 1, 2, 0}, {FIXTURE_EMPTY_DAY, COMP_LEAGUE, 3, 4, 0}}},
      {"empty slots unlike one another",
       [] {
         Fixture_Add(20, COMP_LEAGUE, 1, 2, 0);
         for (int n : {3, 9, 1000, NUM_FIXTURES - 2}) {
           FixtureList[n].bytes[2] = static_cast<uint8_t>(n);
           FixtureList[n].bytes[5] = static_cast<uint8_t>(n & 0x07);
         }
       },
       many},
      {"a list that fills up",
       [] {
         // Leaves three free slots for the six mixed fixtures, so the first three fit and the last
         // three are refused with their messages.
         for (int i = 0; i < NUM_FIXTURES - 3; ++i) Fixture_Add(i / 10, COMP_LEAGUE, i % 250, (i + 1) % 250, 0);
       },
       mixed},
      {"a list that fills up exactly",
       [] {
         // Leaves exactly six free slots, so all six mixed fixtures fit and the list ends full
         // with none refused.
         for (int i = 0; i < NUM_FIXTURES - 6; ++i) Fixture_Add(i / 10, COMP_LEAGUE, i % 250, (i + 1) % 250, 0);
       },
       mixed},
      {"a list out of day order",
       [] {
         for (int day : {5, 12, 40}) Fixture_Add(day, COMP_LEAGUE, 1, 2, 0);
         // Rewrites slot 1 to day 60, so the listed days read 5, 60, 40. Whatever each add does
         // with an unsorted list, AddAll must do the same.
         StoreU32(FixtureList[1].bytes, 60u | 0u << 9 | 3u << 16 | 4u << 24);
       },
       mixed},
      {"nothing to add", [] { Fixture_Add(20, COMP_LEAGUE, 1, 2, 0); }, {}},
  };
  for (const Case& c : cases) {
    // Each case starts from a reset list, so cases do not inherit one another's fixtures.
    Fixtures_Reset();
    c.setUp();
    const std::vector<uint8_t> start = ListBytes();
    const AddOutcome expected = AddOneByOne(c.fixtures);
    // Restores the exact starting bytes before the second run, so both methods begin from the same
    // list.
    std::memcpy(FixtureList, start.data(), start.size());
    const AddOutcome outcome = AddAll(c.fixtures);
    EXPECT_EQ(outcome.refused, expected.refused) << c.name;
    EXPECT_EQ(outcome.log, expected.log) << c.name;
    // Compares all the bytes of both lists, flags and attendance included.
    EXPECT_TRUE(outcome.list == expected.list) << c.name;
  }
}

// ---------------------------------------------------------------- searches

class FixtureSearchTest : public LeagueWorldTest {};

TEST_F(FixtureSearchTest, FindsByClubsCodeAndDay) {
  Fixture_Add(20, COMP_LEAGUE, 1, 2, 0);
  Fixture_Add(20, COMP_FRIENDLY, 3, 1, 0);
  // Code 37 on day 21 with club 2 at home, found by home, away and code regardless of day.
  Fixture_Add(21, 37, 2, 1, 0);
  Fixture_Add(22, COMP_SPECIAL, 1, 4, 0);
  EXPECT_EQ(Fixture_Find(2, 1, 37), 2);
  EXPECT_EQ(Fixture_Find(1, 2, COMP_LEAGUE), 0);
  // Club 1 visits the day-20 friendly, and visiting is enough for the friendly search.
  EXPECT_EQ(Fixture_FindClubFriendlyOnDay(1, 20), 1);
  EXPECT_EQ(Fixture_FindClubFriendlyOnDay(2, 20), -1);
  EXPECT_EQ(Fixture_FindClubMatchOnDay(1, 20), 0);
  EXPECT_EQ(Fixture_FindClubMatchOnDay(3, 20), -1);     // a friendly is no match
  // The search for a match leaves out friendlies and code 118, even when they are a club's only
  // fixture that day.
  EXPECT_EQ(Fixture_FindClubMatchOnDay(1, 22), -1);     // nor is code 118
  EXPECT_EQ(Fixture_FindClubMatchOnDay(1, 21), 2);
  // Removes club 1's day-20 friendly only, so three fixtures remain.
  Fixture_RemoveClubFriendlies(1, 20);
  EXPECT_EQ(UsedCount(), 3);
  Fixture_ClearAll();
  EXPECT_EQ(UsedCount(), 0);
  // Empty slots read club 0, yet the empty day never matches, so club 0 finds nothing there.
  EXPECT_EQ(Fixture_FindClubMatchOnDay(0, FIXTURE_EMPTY_DAY), -1);  // empty slots hold no club
}

// The searches by day, against a look at every slot: a club's fixture of a
// day, the insertion slot and the first slot of a day, on days before, at,
// between and after the list's days.
TEST_F(FixtureSearchTest, SearchesByDayAnswerAsAWholeLookAtTheList) {
  struct Add {
    int day, code, home, away;
  };
  // Several fixtures per day, friendlies before and after league matches, codes 37 and 118, and
  // days 200 and 510 far apart. This covers gaps between days and the top of the day range.
  const Add adds[] = {{0, COMP_LEAGUE, 1, 2},     {0, COMP_FRIENDLY, 3, 1}, {5, COMP_FRIENDLY, 4, 5},
                      {5, COMP_LEAGUE, 5, 6},     {5, COMP_FRIENDLY, 5, 7}, {9, 37, 1, 8},
                      {9, COMP_SPECIAL, 2, 1},    {200, COMP_LEAGUE, 3, 4}, {510, COMP_FRIENDLY, 1, 9},
                      {510, COMP_LEAGUE, 9, 1}};
  for (const Add& a : adds) Fixture_Add(a.day, a.code, a.home, a.away, 0);
  // The reference treats codes below COMP_FRIENDLY as matches, so 117 and 118 never count, and
  // returns the first slot in list order.
  const auto look = [](int club, int day, bool friendly) {
    for (int16_t n = 0; n < NUM_FIXTURES; ++n) {
      const int16_t d = Fixture_GetDay(n), code = Fixture_GetCompetition(n);
      if (d == FIXTURE_EMPTY_DAY || d != day) continue;
      if (Fixture_GetHomeClub(n) != club && Fixture_GetAwayClub(n) != club) continue;
      if (friendly ? code == COMP_FRIENDLY : code < COMP_FRIENDLY) return n;
    }
    return int16_t{-1};
  };
  // Days before the first listed day, on listed days, between them and past 510. For day 600, no
  // slot's day is at least 600 (empty reads 511), so FirstOfDay must answer NUM_FIXTURES while the
  // insert slot is 10, the first empty slot.
  const int days[] = {-3, -1, 0, 1, 4, 5, 6, 9, 10, 199, 200, 201, 509, 510, 511, 600};
  for (int day : days) {
    for (int club : {1, 2, 3, 5, 7, 9, 11}) {
      EXPECT_EQ(Fixture_FindClubFriendlyOnDay(club, day), look(club, day, true)) << "club " << club << " day " << day;
      EXPECT_EQ(Fixture_FindClubMatchOnDay(club, day), look(club, day, false)) << "club " << club << " day " << day;
    }
    int16_t insert = -1, first = NUM_FIXTURES;
    // Walking down from the end leaves insert at the lowest slot that is empty or later than the
    // day, and first at the lowest slot whose day is at least the day. For day 6 both become slot
    // 5, the first day-9 fixture.
    for (int16_t n = NUM_FIXTURES - 1; n >= 0; --n) {
      const int16_t d = Fixture_GetDay(n);
      if (d == FIXTURE_EMPTY_DAY || d > day) insert = n;
      if (d >= day) first = n;
    }
    EXPECT_EQ(Fixture_FindInsertSlot(day), insert) << "day " << day;
    EXPECT_EQ(Fixture_FirstOfDay(day), first) << "day " << day;
    for (int club : {1, 3, 5, 9})
      for (int code : {int{COMP_LEAGUE}, int{COMP_FRIENDLY}, 37}) {
        // Counts home fixtures of the code strictly before the day. The scan stops at the first
        // empty or later slot, which relies on the list being in day order.
        int32_t home = 0;
        for (int16_t n = 0; n < NUM_FIXTURES; ++n) {
          const int16_t d = Fixture_GetDay(n);
          if (d == FIXTURE_EMPTY_DAY || d >= day) break;
          if (Fixture_GetCompetition(n) == code && Fixture_GetHomeClub(n) == club) ++home;
        }
        EXPECT_EQ(Fixture_CountHomeFixturesBefore(club, code, day), home) << "club " << club << " day " << day;
      }
  }
}

// The home counts are kept between questions: after every kind of change to
// the list, each answer is still that of a look at every slot. Each check
// ends, and the next begins, with the league counts before day 30, so a
// count kept over a change would show.
TEST_F(FixtureSearchTest, HomeCountsFollowEveryChangeOfTheList) {
  // Same rule as the previous test's reference count, recomputed from scratch at every question.
  const auto look = [](int club, int code, int day) {
    int32_t home = 0;
    for (int16_t n = 0; n < NUM_FIXTURES; ++n) {
      const int16_t d = Fixture_GetDay(n);
      if (d == FIXTURE_EMPTY_DAY || d >= day) break;
      if (Fixture_GetCompetition(n) == code && Fixture_GetHomeClub(n) == club) ++home;
    }
    return home;
  };
  // Asks in the order 30, 10, 20, 40, 30, which moves a cached count backwards and forwards across
  // listed days.
  const auto check = [&](const char* step) {
    for (int code : {int{COMP_LEAGUE}, 37})
      for (int day : {30, 10, 20, 40, 30})
        for (int club : {1, 2, 3})
          EXPECT_EQ(Fixture_CountHomeFixturesBefore(club, code, day), look(club, code, day))
              << step << ": club " << club << " code " << code << " day " << day;
    for (int club : {1, 2, 3}) Fixture_CountHomeFixturesBefore(club, COMP_LEAGUE, 30);
  };
  check("empty");
  Fixture_Add(15, COMP_LEAGUE, 1, 2, 0);
  Fixture_Add(25, COMP_LEAGUE, 2, 1, 0);
  Fixture_Add(25, 37, 1, 3, 0);
  Fixture_Add(35, COMP_LEAGUE, 1, 3, 0);
  check("added");
  const std::vector<NewFixture> more = {{5, COMP_LEAGUE, 1, 3, 0}, {28, COMP_LEAGUE, 3, 2, 0}};
  // Adds a day-5 fixture before every other one, so every cached count and slot position after it
  // shifts.
  Fixture_AddAll(more.data(), static_cast<int>(more.size()));
  check("added at once");
  // Before the swap the days read 5, 15, 25, 25, 28, 35. Afterwards slot 0 holds day 35, so every
  // count stops at once.
  Fixture_Swap(0, 5);  // day 35 comes first: nothing counts before day 30
  check("swapped");
  Fixture_Remove(0);
  check("removed");
  Fixture_OpenGap(1);  // the first fixture's head now stands twice
  check("gap opened");
  // A loaded list comes back in one piece.
  StoreU32(FixtureList[0].bytes, 12u | uint32_t{COMP_LEAGUE} << 9 | 2u << 16 | 1u << 24);
  Fixtures_ListRewritten();
  check("loaded");
  Fixture_ClearAll();
  check("cleared");
}

TEST_F(FixtureSearchTest, GamesPlayedCountCompetitiveFixturesBeforeToday) {
  // Only fixtures before today count, so the day-30 fixture of club 1 and all of club 6 are left
  // out.
  DayOfSeason = 30;
  Fixture_Add(10, COMP_LEAGUE, 1, 2, 0);
  Fixture_Add(20, COMP_FRIENDLY, 1, 3, 0);
  Fixture_Add(25, COMP_SPECIAL, 4, 1, 0);
  Fixture_Add(29, 37, 5, 1, 0);
  Fixture_Add(30, COMP_LEAGUE, 1, 6, 0);
  // Club 1 counts the day-10 league match and the day-29 code-37 match. The friendly and the
  // code-118 fixture are left out.
  EXPECT_EQ(Fixture_CountClubGamesPlayed(1), 2);
  EXPECT_EQ(Fixture_CountClubGamesPlayed(6), 0);
}

TEST_F(FixtureSearchTest, NextCupIndexNamesTheCupOfTheNextFixture) {
  struct Case {
    int code, cup;
  };
  // Each case puts its code on the first fixture of club 1 that is not passed over. Codes 0-4
  // answer -1 even though a code-37 fixture follows on day 13, so only that first fixture decides.
  const Case cases[] = {{0, -1}, {1, -1}, {4, -1},   {5, 0},   {20, 0},  {21, 1},   {36, 1},   {37, 2},
                        {53, 3}, {69, 4}, {84, 4},   {85, 6},  {100, 6}, {101, 6},  {116, 6},  {117, 117}};
  // Today is day 10, so the day-9 cup fixture is already past.
  DayOfSeason = 10;
  for (const Case& c : cases) {
    Fixture_ClearAll();
    Fixture_Add(9, 21, 1, 2, 0);              // before today: passed over
    Fixture_Add(10, COMP_SPECIAL, 1, 3, 0);   // code 118: passed over
    Fixture_Add(12, c.code, 2, 1, 0);
    Fixture_Add(13, 37, 1, 2, 0);
    EXPECT_EQ(Fixture_GetClubNextCupIndex(1), c.cup) << c.code;
  }
  // Club 7 has no fixture at all.
  EXPECT_EQ(Fixture_GetClubNextCupIndex(7), -1);
}

TEST_F(FixtureSearchTest, APlayerIsCupTiedWhenHeHasPlayedTheNextCupForAnotherClub) {
  // The ASSERT guards the test world's layout, where this player belongs to club 1.
  const int16_t player = tw::kLeagueSquad + 3;  // of club 1
  ASSERT_EQ(Player_GetClub(player), 1);
  // Club 1's only fixture is the day-12 code-21 match, which makes cup 1 its next cup.
  Fixture_Add(12, 21, 1, 2, 0);  // cup 1
  struct Case {
    int tiedTo, tied;
  };
  // The player is tied only when the club he is tied to is another club. Tied to his own club or
  // to no club, he can play.
  for (const Case c : {Case{7, 1}, Case{1, 0}, Case{PLAYER_CLUB_NONE, 0}}) {
    Player_SetCupTied(player, c.tiedTo, 1);
    EXPECT_EQ(Player_IsCupTiedForNextMatch(player), c.tied) << c.tiedTo;
  }
  Player_SetCupTied(player, 7, 1);
  // An earlier friendly, and then an earlier league match, becomes club 1's next fixture ahead of
  // the cup tie, so the answer falls back to 0.
  Fixture_Add(11, COMP_FRIENDLY, 1, 9, 0);
  EXPECT_EQ(Player_IsCupTiedForNextMatch(player), 0);
  Fixture_Add(10, COMP_LEAGUE, 1, 9, 0);
  EXPECT_EQ(Player_IsCupTiedForNextMatch(player), 0);
}

TEST_F(FixtureSearchTest, BenchSizeComesFromTheNextCompetitiveFixture) {
  const int16_t division4Club = 100;
  // Guards the test world's division layout, on which the division-4 cases rely.
  ASSERT_EQ(Club_GetDivision(division4Club), 4);
  DayOfSeason = 10;
  struct Case {
    const char* what;
    int country;
    std::vector<std::array<int, 3>> fixtures;  // day, code, home (away is club 200)
    int club;
    int bench;
  };
  const Case cases[] = {
      {"league, division 0", 0, {{12, 0, 1}}, 1, 5},
      {"league, division 4", 0, {{12, 0, division4Club}}, division4Club, 3},
      {"play-off of division 4", 0, {{12, 3, division4Club}}, division4Club, 3},
      {"super cup passed over", 0, {{11, 4, 1}, {12, 37, 1}}, 1, 3},
      {"friendly and 118 passed over", 0, {{11, 117, 1}, {11, 118, 1}, {12, 5, 1}}, 1, 5},
      {"a day before today passed over", 0, {{9, 37, 1}, {12, 0, 1}}, 1, 5},
      {"second leg of a cup round", 0, {{12, 5 + 8 + 1, 1}}, 1, CupRoundData[0][0][1].substitutes},
      {"no competitive fixture", 0, {{12, 117, 1}}, 1, 5},
      {"a cup the country does not have", 2, {{12, 21, 1}}, 1, 255},
  };
  for (const Case& c : cases) {
    Fixture_ClearAll();
    GameCountry = static_cast<int8_t>(c.country);
    // Every case plays against club 200, so only the listed home club and the fixture codes vary.
    for (const auto& f : c.fixtures) Fixture_Add(f[0], f[1], f[2], 200, 0);
    // Codes 4, 117 and 118 and days before today are skipped, so the first remaining fixture sets
    // the bench. With none remaining, the answer is 5, as for a division-0 league match.
    EXPECT_EQ(Fixture_GetNextMatchBenchSize(c.club), c.bench) << c.what;
  }
}

// ---------------------------------------------------------------- fatal paths and debugging

class FixtureFatalTest : public WorldTest {};

TEST_F(FixtureFatalTest, AMissingFixtureEndsTheProgramWithTheListPrinted) {
  DayOfSeason = 7;
  Fixture_Add(5, 37, 1, 2, 0);
  // The message shows the asked code with today's day (7), not the fixture's day (5). It then
  // shows the asked home and away clubs and every slot, with empty slots printed as day 511 and
  // goals 15.
  EXPECT_FATAL_EXIT(Fixture_Find(2, 1, 37),
                    "WARNING !! Cannot find this fixture matey Comp & DayNo: '37,7'\n"
                    "Home Away: '2,1'\n"
                    "Competition Day Club Club Score Score: '37,5,1,2,15,15'\n"
                    "Competition Day Club Club Score Score: '0,511,0,0,15,15'\n");
}

TEST_F(FixtureFatalTest, AnIllegalCompetitionEndsTheProgram) {
  // Codes just above 118 and below 0 both end the program, naming the bad code.
  EXPECT_FATAL_EXIT(Fixture_Add(10, 119, 1, 2, 0), "illegal competition type '119'\n");
  EXPECT_FATAL_EXIT(Fixture_Add(10, -1, 1, 2, 0), "illegal competition type '-1'\n");
}

TEST_F(FixtureFatalTest, AnOutOfRangeClubNumberEndsTheProgram) {
  // Each listed club number ends the program with the same message, so the check happens before
  // any table lookup.
  for (int club : {-1, 250, 251, 253, 256})
    EXPECT_FATAL_EXIT(Club_GetDbId(club), "Couldn't get team '" + std::to_string(club) + "'\n");
}

TEST_F(FixtureFatalTest, ADayOutOfOrderIsCaught) {
  Fixture_Add(10, COMP_LEAGUE, 1, 2, 0);
  Fixture_Add(12, COMP_LEAGUE, 3, 4, 0);
  // The check passes silently on a list in day order.
  Debug_CheckFixtures();  // in order: nothing happens
  Fixture_Swap(0, 1);
  // The swap puts day 12 before day 10. The check prints the slot holding day 12, the first one
  // whose day is later than its successor's.
  EXPECT_FATAL_EXIT(Debug_CheckFixtures(), "Gotcha memory corruption\\.\\.\\.\\.\\. \n"
                                           "Competition Day Club Club Score Score: '0,12,3,4,15,15'\n");
}

TEST_F(FixtureFatalTest, TheDebugPrintShowsEverySlot) {
  // A played code-21 fixture in slot 0 gives the printout a known first line.
  Played(3, 21, 4, 5, 2, 1);
  testing::internal::CaptureStdout();
  Fixture_DebugPrint();
  const std::string out = testing::internal::GetCapturedStdout();
  // One line per slot, empty ones included, so the count is exactly NUM_FIXTURES.
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), NUM_FIXTURES);
  // rfind at position 0 checks that the output starts with the played fixture, with goals printed
  // as stored.
  EXPECT_EQ(out.rfind("Competition Day Club Club Score Score: '21,3,4,5,2,1'\n", 0), 0u);
}

// ---------------------------------------------------------------- club numbering

class ClubNumberingTest : public LeagueWorldTest {};

TEST_F(ClubNumberingTest, DatabaseNumbersComeFromTheGameCountrysClubTable) {
  for (int country : {0, 4, 8}) {
    GameCountry = static_cast<int8_t>(country);
    for (int16_t club : {0, 3, 113, 200, 249}) {
      // The club's number is read straight from the game country's row of the static table.
      const int16_t dbId = CountryClubList[country][club];
      EXPECT_EQ(Club_GetDbId(club), dbId);
      // Only real numbers are looked up in reverse, since several clubs may share the no-club
      // mark.
      if (dbId != NO_DB_CLUB) {
        EXPECT_EQ(Club_FindByDbId(dbId), club);
      }
    }
    // The special club numbers pass through unchanged both ways, whatever the country.
    for (int special : {PLAYER_CLUB_RESERVE_POOL, PLAYER_CLUB_FREE_AGENT, PLAYER_CLUB_NONE}) {
      EXPECT_EQ(Club_GetDbId(special), special);
      EXPECT_EQ(Club_FindByDbId(special), special);
    }
  }
  GameCountry = 0;
  // A number in no table, and -1, both answer -1.
  EXPECT_EQ(Club_FindByDbId(1199), -1);
  EXPECT_EQ(Club_FindByDbId(-1), -1);
}

// Ranks count filled places in table order, division by division. Division 0's two clubs take
// ranks 1 and 2, club 30 in division 1 place 0 is 3, and club 31 at place 2 is 4 because the empty
// place 1 is skipped.
TEST_F(ClubNumberingTest, OverallRankCountsTheFilledPlacesOfTheWholeTable) {
  DivisionTable[0][0] = 7;
  DivisionTable[0][1] = 2;
  DivisionTable[1][0] = 30;  // after the two places of division 0
  DivisionTable[1][2] = 31;  // an empty place before it does not count
  EXPECT_EQ(Club_GetOverallRank(7), 1);
  EXPECT_EQ(Club_GetOverallRank(2), 2);
  EXPECT_EQ(Club_GetOverallRank(30), 3);
  EXPECT_EQ(Club_GetOverallRank(31), 4);
  // A game-country club missing from the table is NOT_RANKED, while numbers outside the game
  // country answer 0.
  EXPECT_EQ(Club_GetOverallRank(50), NOT_RANKED);
  EXPECT_EQ(Club_GetOverallRank(200), 0);  // another country's club
  EXPECT_EQ(Club_GetOverallRank(-1), 0);
  EXPECT_EQ(Club_GetOverallRank(255), 0);
}

TEST_F(ClubNumberingTest, FindingByDatabaseNumberAnswersTheFirstClubOfTheGameCountrysTable) {
  // Every number of every country's table, and numbers of no table, as the
  // table read from its start answers them, whichever country comes next.
  for (int country : {0, 8, 3, 0, 5}) {
    GameCountry = static_cast<int8_t>(country);
    // Adds the no-club mark, zero and numbers far outside any table to the tested numbers.
    std::vector<int32_t> numbers = {NO_DB_CLUB, 0, 1199, 40000, -2};
    for (int other = 0; other < NUM_GAME_COUNTRIES; ++other)
      for (int club = 0; club < WORLD_CLUBS; club += 7) numbers.push_back(CountryClubList[other][club]);
    for (int32_t dbId : numbers) {
      int16_t expected = -1;
      // Only the first NUM_CLUBS clubs of the game country are searched, and the lowest matching
      // club wins.
      for (int16_t club = 0; club < NUM_CLUBS && expected < 0; ++club)
        if (CountryClubList[country][club] == dbId) expected = club;
      // Special numbers answer themselves even when a table holds them too.
      if (dbId == PLAYER_CLUB_RESERVE_POOL || dbId == PLAYER_CLUB_FREE_AGENT || dbId == PLAYER_CLUB_NONE)
        expected = static_cast<int16_t>(dbId);
      ASSERT_EQ(Club_FindByDbId(dbId), expected) << "country " << country << ", number " << dbId;
    }
  }
}

TEST_F(ClubNumberingTest, OverallRankFollowsEveryChangeOfTheDivisionTable) {
  DivisionTable[0][0] = 7;
  DivisionTable[0][1] = 2;
  EXPECT_EQ(Club_GetOverallRank(2), 2);
  // A direct write with no call in between must already change the ranks, so nothing kept from the
  // earlier question may be reused.
  DivisionTable[0][0] = NO_TABLE_CLUB;  // written in place
  EXPECT_EQ(Club_GetOverallRank(2), 1);
  EXPECT_EQ(Club_GetOverallRank(7), NOT_RANKED);
  DivisionTable[5][23] = 7;
  DivisionTable[2][4] = 7;  // a club in two places counts its first
  // Club 7 is at division 2 place 4 and division 5 place 23. Table order meets division 2 first,
  // with only club 2 filled before it, so club 7 ranks 2.
  EXPECT_EQ(Club_GetOverallRank(7), 2);

  // The league sort writes the tables afresh: division 0 by points.
  for (int16_t c = 0; c < NUM_CLUBS; ++c) LeagueTable[c] = LeagueTableRow{};
  LeagueTable[3].points = 9;
  LeagueTable[1].points = 6;
  SortLeagueTables();
  EXPECT_EQ(Club_GetOverallRank(3), 1);
  EXPECT_EQ(Club_GetOverallRank(1), 2);
  // Clubs 3 (9 points) and 1 (6 points) take ranks 1 and 2, and club 0 on 0 points comes third.
  EXPECT_EQ(Club_GetOverallRank(0), 3);
  LeagueTable[0].points = 12;
  SortLeagueTables();
  EXPECT_EQ(Club_GetOverallRank(0), 1);
  EXPECT_EQ(Club_GetOverallRank(1), 3);
  // The fixture reset also empties the division table, so the ranks go with it.
  Fixtures_Reset();
  EXPECT_EQ(Club_GetOverallRank(0), NOT_RANKED);
}

TEST_F(ClubNumberingTest, LeagueClubsAndDivisionListsAreTheGameCountrys) {
  EXPECT_EQ(CountLeagueClubs(), tw::kLeagueClubs);
  // Each change removes one club from the count: a division out of the league, another country,
  // and a slot map entry of 260.
  Club_SetDivision(5, 6);     // out of the league
  Club_SetCountry(6, 2);      // another country's
  ClubSlotMap_Set(7, 260);    // a minor record
  EXPECT_EQ(CountLeagueClubs(), tw::kLeagueClubs - 3);

  DivisionClubs_Build();
  std::vector<int> division0;
  for (int place = 0; place < DIVISION_PLACES; ++place) division0.push_back(DivisionClubs_Get(0, place));
  // Clubs 5, 6 and 7 are missing from division 0, and the rest keep their order. Places after the
  // last club read -1.
  std::vector<int> expected = {0, 1, 2, 3, 4, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
  expected.resize(DIVISION_PLACES, -1);
  EXPECT_EQ(division0, expected);
  // Division 4 ends at place 21 with club 113, and divisions 5 and 6 are empty.
  EXPECT_EQ(DivisionClubs_Get(4, 21), 113);
  EXPECT_EQ(DivisionClubs_Get(4, 22), -1);
  EXPECT_EQ(DivisionClubs_Get(5, 0), -1);
  EXPECT_EQ(DivisionClubs_Get(6, 0), -1);
  // Reads the raw list storage, which must agree with DivisionClubs_Get.
  EXPECT_EQ(LoadI16(DivisionClubLists.bytes + 2 * (DIVISION_PLACES + 1)), 21);  // division 1, place 1
}

// ---------------------------------------------------------------- league tables

class LeagueTableTest : public LeagueWorldTest {};

TEST_F(LeagueTableTest, RebuildCountsPlayedLeagueFixturesUpToTheDayInclusive) {
  Played(10, COMP_LEAGUE, 1, 2, 2, 1);
  Played(20, COMP_LEAGUE, 2, 1, 1, 1);
  // The unplayed league fixture reads 15/15 and must not count. The day-21 cup match must not
  // count either.
  Fixture_Add(21, COMP_LEAGUE, 1, 3, 0);  // not played: 15/15
  Played(21, 37, 1, 2, 3, 0);              // a cup match
  Played(22, COMP_LEAGUE, 3, 1, 0, 2);
  // A position set beforehand survives every rebuild, so the rebuild leaves the position field
  // alone.
  LeagueTable[1].position = 7;

  struct Case {
    int day;
    LeagueTableRow one, two;
  };
  // played; home won, drawn, lost, for, against; away won, drawn, lost, for, against; points; position
  const Case cases[] = {
      {9, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {10, {1, 1, 0, 0, 2, 1, 0, 0, 0, 0, 0, 3, 7}, {1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 2, 0, 0}},
      {21, {2, 1, 0, 0, 2, 1, 0, 1, 0, 1, 1, 4, 7}, {2, 0, 1, 0, 1, 1, 0, 0, 1, 1, 2, 1, 0}},
      {22, {3, 1, 0, 0, 2, 1, 1, 1, 0, 3, 1, 7, 7}, {2, 0, 1, 0, 1, 1, 0, 0, 1, 1, 2, 1, 0}},
  };
  auto fields = [](const LeagueTableRow& r) {
    return std::vector<int>{r.played,   r.homeWon,   r.homeDrawn, r.homeLost,    r.homeFor,
                            r.homeAgainst, r.awayWon, r.awayDrawn, r.awayLost,   r.awayFor,
                            r.awayAgainst, r.points,  r.position};
  };
  for (const Case& c : cases) {
    LeagueTable_Rebuild(c.day);
    EXPECT_EQ(fields(LeagueTable[1]), fields(c.one)) << c.day;
    EXPECT_EQ(fields(LeagueTable[2]), fields(c.two)) << c.day;
  }
  // Club 3's 0-2 home defeat on day 22 counts for the home side too.
  EXPECT_EQ(LeagueTable[3].played, 1);
  EXPECT_EQ(LeagueTable[3].homeLost, 1);
}

TEST_F(LeagueTableTest, MovementComparesTheRanksBeforeAndAfterTheLastLeagueDay) {
  DayOfSeason = 44;
  Played(40, COMP_LEAGUE, 5, 6, 1, 0);
  Played(42, COMP_LEAGUE, 20, 21, 2, 2);  // division 1: not a league day of division 0
  Played(43, COMP_LEAGUE, 6, 7, 3, 0);
  Played(44, COMP_LEAGUE, 30, 31, 1, 0);  // today's: counted in the new table only
  // Division 0's league days are 40 and 43, so the old ranks are those before day 43. Club 6,
  // beaten on day 40, ties club 5 on 3 points after its 3-0 win and is ranked above it, so 6 moved
  // up and 5 down.
  LeagueTable_UpdateMovement(0);

  struct Case {
    int club, movement, rank;
  };
  // Division 1 after day 44: club 30 won (3 points), clubs 20 and 21 drew (1 each).
  const Case expected[] = {
      {6, MOVED_UP, 1},   {5, MOVED_DOWN, 2},  {0, MOVED_DOWN, 3},   {4, MOVED_DOWN, 7},
      {8, MOVED_NOT, 8},  {19, MOVED_NOT, 19}, {7, MOVED_DOWN, 20},  {30, MOVED_UP, 21},
      {20, MOVED_DOWN, 22}, {21, MOVED_DOWN, 23}, {22, MOVED_DOWN, 24}, {31, MOVED_DOWN, 44},
      {113, MOVED_NOT, 114}, {114, MOVED_NOT, NOT_RANKED}, {200, MOVED_NOT, 0},
  };
  // Each listed club is checked for both its movement mark and its overall rank after the update.
  for (const Case& c : expected) {
    EXPECT_EQ(LeagueMovement[c.club], c.movement) << c.club;
    EXPECT_EQ(Club_GetOverallRank(c.club), c.rank) << c.club;
  }
  // The tables are left at today's values, not at the earlier day used for the old ranks.
  EXPECT_EQ(LeagueTable[6].points, 3);  // the tables are today's
  EXPECT_EQ(LeagueTable[30].points, 3);
}

TEST_F(LeagueTableTest, WithoutAnEarlierLeagueDayNothingMoved) {
  DayOfSeason = 44;
  Played(40, COMP_LEAGUE, 5, 6, 1, 0);
  // Day 41 is a cup match, so day 40 is division 0's only league day and there is nothing to
  // compare with.
  Played(41, 37, 7, 8, 5, 0);
  LeagueMovement[6] = MOVED_UP;
  LeagueTable_UpdateMovement(0);
  // The MOVED_UP set beforehand is cleared too, so every club ends as not moved.
  for (int club = 0; club < NUM_CLUBS; ++club) ASSERT_EQ(LeagueMovement[club], MOVED_NOT) << club;
  EXPECT_EQ(Club_GetOverallRank(5), 1);
  // Club 5 is top after its win, and club 6 is last at 20.
  EXPECT_EQ(Club_GetOverallRank(6), 20);
}

// ---------------------------------------------------------------- today's order

class TodayOrderTest : public LeagueWorldTest {
 protected:
  // Fixes today at day 100 for every test in this group.
  void SetUp() override {
    LeagueWorldTest::SetUp();
    DayOfSeason = 100;
  }
  // Today's heads in slot order, so each test can check the order the day's matches end up in.
  std::vector<Head> Today() {
    std::vector<Head> today;
    for (const Head& h : UsedHeads())
      if (h[0] == DayOfSeason) today.push_back(h);
    return today;
  }
};

TEST_F(TodayOrderTest, ShuffleMixesTodaysFixturesOnly) {
  Fixture_Add(99, COMP_LEAGUE, 40, 41, 0);
  for (int i = 0; i < 3; ++i) Fixture_Add(100, COMP_LEAGUE, 2 * i, 2 * i + 1, 0);
  Fixture_Add(100, COMP_SPECIAL, 50, 51, 0);
  for (int i = 3; i < 6; ++i) Fixture_Add(100, 37, 2 * i, 2 * i + 1, 0);
  Fixture_Add(101, COMP_LEAGUE, 42, 43, 0);
  // Attendance marks each slot, to show the shuffle moves fixtures and not per-slot figures.
  for (int16_t n = 0; n < 9; ++n) Fixture_SetAttendance(n, 1000 + n);
  const std::vector<Head> before = UsedHeads();

  // A fixed seed makes the shuffled order repeat, so asserting that it changed is stable for this
  // seed.
  GameSeedRandom(12345);
  Fixture_ShuffleToday();
  const std::vector<Head> after = UsedHeads();
  EXPECT_NE(after, before);
  EXPECT_EQ(after[0], before[0]);
  // The code-118 fixture keeps slot 4, and the other six of the day are only reordered among
  // themselves.
  EXPECT_EQ(after[4], before[4]);  // code 118 stays where it was
  EXPECT_EQ(after[8], before[8]);
  std::vector<Head> a = after, b = before;
  // After sorting, both lists hold the same heads, so nothing was lost or duplicated.
  std::sort(a.begin(), a.end());
  std::sort(b.begin(), b.end());
  EXPECT_EQ(a, b);
  for (int16_t n = 0; n < 9; ++n) EXPECT_EQ(Fixture_GetAttendance(n), 1000 + n);
}

TEST_F(TodayOrderTest, ShuffleOfASingleFixtureDrawsNothing) {
  Fixture_Add(100, COMP_LEAGUE, 1, 2, 0);
  Fixture_Add(100, COMP_SPECIAL, 3, 4, 0);
  // Only one fixture is shuffled, as code 118 stays put, so no random number may be drawn and the
  // state must not move.
  GameSeedRandom(7);
  const uint32_t state = GameRandomState();
  Fixture_ShuffleToday();
  EXPECT_EQ(GameRandomState(), state);
  EXPECT_EQ(HeadOf(0), (Head{100, 0, 1, 2}));
}

TEST_F(TodayOrderTest, TheHumanClubsGroupComesFirstAndItsMatchLast) {
  Club_SetControl(3, 1);
  Fixture_Add(99, COMP_LEAGUE, 3, 11, 0);
  const Head a{100, 5, 50, 60}, b{100, 0, 25, 26}, c{100, 0, 3, 4}, d{100, 117, 70, 71}, e{100, 0, 5, 6},
      f{100, 118, 7, 8}, g{100, 0, 9, 10};
  for (const Head& h : {a, b, c, d, e, f, g}) Fixture_Add(h[0], h[1], h[2], h[3], 0);
  Fixture_Add(101, COMP_LEAGUE, 12, 13, 0);

  // Answers 1 when the human club plays a competitive fixture today. Only day-100 slots are
  // reordered, and days 99 and 101 keep slots 0 and 8.
  EXPECT_EQ(Fixture_OrderTodayForHumanClub(), 1);
  EXPECT_EQ(Today(), (std::vector<Head>{g, e, c, d, b, f, a}));
  EXPECT_EQ(HeadOf(0), (Head{99, 0, 3, 11}));
  EXPECT_EQ(HeadOf(8), (Head{101, 0, 12, 13}));
}

TEST_F(TodayOrderTest, ACupDayGroupsTheHumanClubsCup) {
  Club_SetControl(3, 1);
  const Head a{100, 0, 25, 26}, b{100, 21, 3, 90}, c{100, 21, 30, 31}, d{100, 37, 40, 41};
  for (const Head& h : {a, b, c, d}) Fixture_Add(h[0], h[1], h[2], h[3], 0);
  EXPECT_EQ(Fixture_OrderTodayForHumanClub(), 1);
  // On a cup day the human club's cup comes first, with the other tie of code 21 before the human
  // club's own. The league match and the code-37 tie follow.
  EXPECT_EQ(Today(), (std::vector<Head>{c, b, a, d}));
}

TEST_F(TodayOrderTest, WithoutTheHumanClubPlayingTodayNothingChanges) {
  for (const Head& h : {Head{100, 5, 50, 60}, Head{100, 0, 5, 6}, Head{100, 118, 3, 8}, Head{101, 0, 3, 4}})
    Fixture_Add(h[0], h[1], h[2], h[3], 0);
  const std::vector<Head> before = UsedHeads();
  // Answers 0, and changes nothing, when no club is human and when the human club's only fixture
  // today has code 118.
  EXPECT_EQ(Fixture_OrderTodayForHumanClub(), 0);  // no human club at all
  Club_SetControl(3, 1);
  EXPECT_EQ(Fixture_OrderTodayForHumanClub(), 0);  // club 3 plays only code 118 today
  EXPECT_EQ(UsedHeads(), before);
}

// ---------------------------------------------------------------- friendlies

class FriendlyTest : public LeagueWorldTest {
 protected:
  static std::vector<int16_t> BlockOf(int country) {
    std::vector<int16_t> clubs;
    // Clubs of the country's block in numbering 0, clipped at NUM_CLUBS so only clubs this world
    // holds are listed.
    const int start = CountryBlockStart(0, country);
    for (int c = start; c < start + CountryBlockSize(0, country) && c < NUM_CLUBS; ++c)
      clubs.push_back(static_cast<int16_t>(c));
    return clubs;
  }
};

TEST_F(FriendlyTest, FourFriendliesAwayAtDifferentClubsOfTheTourCountry) {
  constexpr int kSweden = 9;
  const std::vector<int16_t> swedes = BlockOf(kSweden);
  ASSERT_EQ(swedes.size(), 4u);
  for (int16_t c : swedes) ASSERT_NE(Club_GetDbId(c), NO_DB_CLUB);
  DayOfSeason = 20;
  // A fixture two days either side of a friendly day keeps that host off it, so days 26-30 rule
  // this club out for day 28.
  Fixture_Add(28, COMP_LEAGUE, swedes[0], 150, 0);  // keeps its host busy on days 26-30
  Fixture_Add(31, COMP_FRIENDLY, swedes[1], 151, 0);  // keeps its host busy on days 29-33

  GameSeedRandom(99);
  Fixture_ArrangeFriendlies(0, kSweden);
  std::vector<int16_t> hosts;
  // Each friendly has club 0 visiting with leg flag 0, and each host is a different club of the
  // tour country.
  for (int day : {22, 25, 28, 31}) {
    int16_t n = Fixture_FindClubFriendlyOnDay(0, day);
    ASSERT_GE(n, 0) << day;
    EXPECT_EQ(Fixture_GetAwayClub(n), 0);
    EXPECT_EQ(Fixture_GetLegFlag(n), 0);
    hosts.push_back(Fixture_GetHomeClub(n));
  }
  // Two preset fixtures plus four new friendlies.
  EXPECT_EQ(UsedCount(), 6);
  EXPECT_NE(hosts[2], swedes[0]);
  EXPECT_NE(hosts[3], swedes[1]);
  std::vector<int16_t> sorted = hosts;
  std::sort(sorted.begin(), sorted.end());
  // Sorting the four hosts must give the country's four clubs, so each hosts exactly once.
  EXPECT_EQ(sorted, swedes);
}

TEST_F(FriendlyTest, ACountryOfTwoClubsGivesTwoFriendliesAndNoneGivesNone) {
  constexpr int kTwoClubCountry = 13;
  const std::vector<int16_t> hosts = BlockOf(kTwoClubCountry);
  ASSERT_EQ(hosts.size(), 2u);
  GameSeedRandom(3);
  Fixture_ArrangeFriendlies(1, kTwoClubCountry);
  // With two clubs, only the first two friendly days are used.
  EXPECT_GE(Fixture_FindClubFriendlyOnDay(1, 11), 0);  // the first two days get the two clubs
  EXPECT_GE(Fixture_FindClubFriendlyOnDay(1, 8), 0);
  EXPECT_EQ(UsedCount(), 2);

  Fixture_ClearAll();
  // A country with no block adds nothing.
  Fixture_ArrangeFriendlies(1, 40);  // nobody's country
  EXPECT_EQ(UsedCount(), 0);
  Fixture_ArrangeFriendlies(0, 0);   // the club itself is never its own host
  // Club 0 belongs to country 0's block, yet it never hosts its own friendly.
  for (const Head& h : UsedHeads()) EXPECT_NE(h[2], 0);
}

TEST_F(FriendlyTest, AFriendlyCanBeArrangedOnlyWithTwoClearWeeksAhead) {
  DayOfSeason = 50;
  struct Case {
    int day, code;
    int can;
  };
  // Any fixture of club 1 from today (day 50) through day 63 blocks a friendly, whether friendly,
  // league or cup. Day 64, day 49 and code 118 on day 55 do not block.
  const Case cases[] = {{50, COMP_FRIENDLY, 0}, {63, COMP_LEAGUE, 0}, {57, 37, 0}, {64, COMP_LEAGUE, 1},
                        {49, COMP_LEAGUE, 1},   {55, COMP_SPECIAL, 1}};
  for (const Case& c : cases) {
    Fixture_ClearAll();
    // Club 1 is the away club each time, so visiting counts as being busy.
    Fixture_Add(c.day, c.code, 9, 1, 0);
    EXPECT_EQ(Fixture_CanArrangeFriendly(1), c.can) << c.day << " " << c.code;
  }
}

TEST_F(FriendlyTest, PreSeasonFriendliesPairComputerClubsOnFreeDays) {
  constexpr int16_t kHuman = 3, kSmallSquad = 50;
  Club_SetControl(kHuman, 1);
  // Zeroing ten wages leaves club 50 with 8 available players. By the later check it may still
  // host but never visit.
  for (int k = 0; k < 10; ++k) Player_SetWage(kSmallSquad * tw::kLeagueSquad + k, 0);  // 8 left available
  GameSeedRandom(2024);
  Fixture_AddPreSeasonFriendlies();

  const std::vector<Head> friendlies = UsedHeads();
  // The seed fixes the draw, so exactly 100 friendlies are made.
  EXPECT_EQ(friendlies.size(), 100u);
  std::vector<std::vector<int>> daysOf(NUM_CLUBS);
  for (const Head& h : friendlies) {
    EXPECT_EQ(h[1], COMP_FRIENDLY);
    EXPECT_GE(h[0], 10);
    EXPECT_LE(h[0], 23);
    // Hosts come from divisions 0-2, both sides from the league clubs, and divisions differ by at
    // most two.
    EXPECT_LE(Club_GetDivision(h[2]), 2);
    EXPECT_LT(h[2], tw::kLeagueClubs);
    EXPECT_LT(h[3], tw::kLeagueClubs);
    EXPECT_NE(h[2], h[3]);
    EXPECT_NE(h[2], kHuman);
    EXPECT_NE(h[3], kHuman);
    EXPECT_NE(h[3], kSmallSquad);
    EXPECT_LE(std::abs(Club_GetDivision(h[2]) - Club_GetDivision(h[3])), 2);
    daysOf[h[2]].push_back(h[0]);
    daysOf[h[3]].push_back(h[0]);
  }
  // Gathers each club's days from both its home and away friendlies, so the spacing rule covers
  // either role.
  for (auto& days : daysOf) {  // no club plays two friendlies within two days
    std::sort(days.begin(), days.end());
    for (size_t i = 1; i < days.size(); ++i) EXPECT_GT(days[i] - days[i - 1], 2);
  }
}

TEST_F(FriendlyTest, PreSeasonFriendliesStopWhenNoClubQualifies) {
  ResetWorld();
  // With no visitor possible, the pairing must stop rather than loop, and must leave the list
  // empty.
  BuildTestWorld();  // no squad of 18 anywhere, so no club can be the visitor
  GameSeedRandom(1);
  Fixture_AddPreSeasonFriendlies();
  EXPECT_EQ(UsedCount(), 0);
}

// ---------------------------------------------------------------- the club history

class ClubHistoryFiguresTest : public LeagueWorldTest {};

TEST_F(ClubHistoryFiguresTest, SeasonFiguresComeFromTheLeagueRow) {
  // Row fields in order: played 30; home won, drawn, lost 9/3/3, goals 25-12; away won, drawn,
  // lost 6/4/5, goals 20-18; points 52; position 3.
  LeagueTable[4] = LeagueTableRow{30, 9, 3, 3, 25, 12, 6, 4, 5, 20, 18, 52, 3};
  Club_StoreSeasonPoints(4, 1);
  Club_StoreSeasonPlayed(4, 1);
  Club_StoreSeasonWon(4, 1);
  Club_StoreSeasonDrawn(4, 1);
  Club_StoreSeasonGoalsFor(4, 1);
  Club_StoreSeasonGoalsAgainst(4, 1);
  // Season 1's block is one history size past the history start. The figures sit as 16-bit values
  // from byte 12.
  const uint8_t* block = Club_GetFullRecord(4)->bytes + CLUB_HISTORY_OFFSET + CLUB_HISTORY_SIZE;
  // Won is 9+6=15, drawn 3+4=7, goals for 25+20=45 and against 12+18=30, each summed from the home
  // and away halves.
  const int expected[] = {52, 30, 15, 7, 45, 30};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(LoadI16(block + 12 + 2 * k), expected[k]) << k;
  // Club 200 has no full record and -1 is no club, so the calls are expected to return without
  // writing.
  Club_StoreSeasonPoints(200, 0);  // no full record: nothing to write, nothing breaks
  Club_StoreSeasonPoints(-1, 0);
  Club_StoreSeasonPoints(4, 10);
}

TEST_F(ClubHistoryFiguresTest, EachCupEntryHoldsTheClubsFirstTieOfThatCup) {
  // Slot 0 is club 4's first cup-0 tie, a 2-2 away at club 9. The shootout flag is then set on it.
  const int16_t first = Played(1, 5, 9, 4, 2, 2);  // slot 0: cup 0, won on penalties
  Fixture_SetShootoutFlag(first, 1);
  // A later cup-0 tie must not replace the first one.
  Played(30, 6, 4, 11, 3, 0);                       // a later round of cup 0
  Played(40, 101, 4, 12, 1, 0);                     // cup 6
  Fixture_Add(50, 54, 13, 4, 0);                    // cup 3, not played yet
  Fixture_Add(60, 21, 14, 15, 0);                   // cup 1, other clubs

  uint8_t entries[CLUB_CUP_ENTRIES * CLUB_CUP_ENTRY_SIZE];
  // Fills the entries with 0xAB so any entry the call does not write stays visible.
  std::memset(entries, 0xAB, sizeof entries);
  Club_StoreAllCupResults(4, entries);
  auto entry = [&](int cup) {
    std::vector<int32_t> v;
    // Each entry holds five 32-bit values: code, home goals, away goals, shootout flag and
    // opponent.
    for (int k = 0; k < 5; ++k) v.push_back(LoadI32(entries + CLUB_CUP_ENTRY_SIZE * cup + 4 * k));
    return v;
  };
  const int32_t untouched = static_cast<int32_t>(0xABABABABu);
  // Cup 0's entry is code 5, 2-2, shootout 1, opponent club 9.
  EXPECT_EQ(entry(0), (std::vector<int32_t>{5, 2, 2, 1, 9}));
  EXPECT_EQ(entry(1), (std::vector<int32_t>(5, untouched)));
  // An unplayed tie is stored with its 15/15 goals, so the entry shows the tie but no result.
  EXPECT_EQ(entry(3), (std::vector<int32_t>{54, 15, 15, 0, 13}));
  EXPECT_EQ(entry(6), (std::vector<int32_t>{101, 1, 0, 0, 12}));

  // Writes the same entries into season 2's history block from byte 48.
  Club_StoreSeasonCupResults(4, 2);
  const uint8_t* block = Club_GetFullRecord(4)->bytes + CLUB_HISTORY_OFFSET + 2 * CLUB_HISTORY_SIZE;
  EXPECT_EQ(LoadI32(block + 48), 5);
  EXPECT_EQ(LoadI32(block + 48 + 6 * CLUB_CUP_ENTRY_SIZE + 16), 12);
  // Unlike the untouched buffer above, the history entry of a cup with no tie reads 0.
  EXPECT_EQ(LoadI32(block + 48 + CLUB_CUP_ENTRY_SIZE), 0);  // no tie in cup 1
  Club_StoreCup0Result(4, nullptr);
}

}  // namespace

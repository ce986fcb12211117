// The world facade's records, honours, board targets, advice lists and best
// players.
#include <climits>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "clubsim/clubfacade.h"
#include "world/squadlist.h"
#include "engine/bytes.h"
#include "engine/rand.h"
#include "season/seasonfacade.h"
#include "world/matchrec.h"
#include "world/language_table.h"
#include "season/endseason.h"
#include "season/euroentrants.h"
#include "season/postmatch.h"
#include "support/step_log.h"
#include "world/seasonstate.h"
#include "support/career_world.h"
#include "support/test_world.h"
#include "world/clubs.h"
#include "world/fixtures.h"
#include "world/funcs.h"
#include "world/history.h"
#include "world/honours.h"
#include "world/lists.h"
#include "world/players.h"
#include "world/playerstats.h"

namespace {

// Checks the world facade's readers against a small built world: the country record finders, each
// club's record sheet, the history and roll-of-honour readers, board targets, the squad report and
// match advice lists, the best-player tables, manager event forwarding and the record holders'
// text lines. The second namespace checks the same finders and targets again on a career world
// after one played season. Many cases rebuild state first, either through ResetWorld and
// BuildTestWorld or by re-running the fixture's SetUp, so one case's setters never leak into the
// next. Several tests set ClubFacadeStepProbe to RecordStep and give stub answers through
// StepLog_Answer, so club-simulation steps are recorded and answered by the test. NameText gives
// the text number that names a club, which is what the finders' name outs hold.
int16_t NameText(int16_t club) { return GNW_GetClubTextNo(GNW_GetClubDbId(club)); }

// Records stamped in the season 2002/03: date year 3, season year 3.
void StampIn2003() {
  // The record setters stamp the current date, so every expected year below is 3, the last two
  // digits of 2003.
  Year = 2003;
  // Months count from zero: the sheet test reads this 2 back as March.
  Month = 2;
}

// ------------------------------------------------------------------ record holders

class RecordHoldersTest : public WorldTest {
 protected:
  // Every record test starts in 2003, after the base fixture has built the world.
  void SetUp() override {
    WorldTest::SetUp();
    StampIn2003();
  }
};

// Each finder: club 3 (Italy) has the biggest record, clubs 5 and 9 share the
// best of the game country, club 7 has less. The holder is club 5.
TEST_F(RecordHoldersTest, TheLowestGameCountryClubWithTheBestValueHoldsEachRecord) {
  // One table of setter and finder lets the same scenario run against each of the three club-total
  // records.
  struct Finder {
    const char* name;
    void (*set)(int16_t club, int value);
    int16_t (*find)(int16_t* year, int16_t* name);
    bool nameIsClub;  // the second out names the holder (else: see the case)
  };
  const Finder finders[] = {
      {"dispoints", [](int16_t c, int v) { Club_SetRecordDispoints(c, v); }, GNW_FindRecordDispointsClub, true},
      {"goals total", [](int16_t c, int v) { Club_SetRecordGoalsTotal(c, v); }, GNW_FindRecordGoalsTotalClub, true},
      {"points total", [](int16_t c, int v) { Club_SetRecordPointsTotal(c, v); }, GNW_FindRecordPointsTotalClub, true},
  };
  // Each finder gets a freshly built world and is stamped again, so the previous finder's values
  // can't decide this one.
  for (const Finder& f : finders) {
    SCOPED_TRACE(f.name);
    ResetWorld();
    BuildTestWorld();
    StampIn2003();
    // The foreign club's 200 is the largest value but lies outside the game country. Clubs 5 and 9
    // tie at 90, and the finder keeps the lower club number, 5. Club 7's 40 never competes.
    f.set(tw::kForeignClub, 200);
    f.set(5, 90);
    f.set(7, 40);
    f.set(9, 90);
    int16_t year = 0, name = 0;
    // The finder returns the holder's club number. Its outs are the stamped year (3) and the
    // holder's own name text.
    EXPECT_EQ(f.find(&year, &name), 5);
    EXPECT_EQ(year, 3);
    EXPECT_EQ(name, NameText(5));
  }
}

TEST_F(RecordHoldersTest, RecordGoalsCrowdAndWinHolders) {
  // Goals in a season by one player: the out is the scorer's surname index.
  Club_SetRecordGoals(tw::kForeignClub, tw::kItalian, 60);
  // The goals record names the scorer rather than a club: its out is kSurnameBase plus the player
  // number. Clubs 6 and 8 tie at 31, so club 6 holds it.
  Club_SetRecordGoals(6, tw::kForward, 31);
  Club_SetRecordGoals(8, tw::kKeeper, 31);
  int16_t year = 0, surname = 0;
  EXPECT_EQ(GNW_FindRecordGoalsClub(&year, &surname), 6);
  EXPECT_EQ(year, 3);
  EXPECT_EQ(surname, tw::kSurnameBase + tw::kForward);
  EXPECT_EQ(GNW_GetClubRecordGoals(6), 31);

  // The crowd: the out names the visiting club of the record.
  Club_SetRecordCrowd(tw::kForeignClub, 90000, 4);
  // The third argument is the visiting club. With clubs 10 and 11 tied at 41000, club 10 holds the
  // record and the out is club 12's name text.
  Club_SetRecordCrowd(10, 41000, 12);
  Club_SetRecordCrowd(11, 41000, 13);
  int16_t opponent = 0;
  EXPECT_EQ(GNW_FindRecordCrowdClub(&year, &opponent), 10);
  EXPECT_EQ(year, 3);
  EXPECT_EQ(opponent, NameText(12));
  EXPECT_EQ(GNW_GetClubRecordCrowd(10), 41000);
}

// Wins are ranked by margin, then by goals scored, then by the lower club number. Each case sets
// three wins, and only game-country clubs count.
TEST_F(RecordHoldersTest, RecordWinIsTheWidestMarginThenTheMostGoals) {
  struct {
    const char* name;
    struct {
      int16_t club, goalsFor, goalsAgainst;
    } wins[3];
    int16_t holder;
  } cases[] = {
      {"wider margin", {{5, 3, 0}, {6, 6, 2}, {7, 2, 1}}, 6},
      {"same margin, more goals", {{5, 3, 0}, {6, 5, 2}, {7, 4, 1}}, 6},
      {"same margin and goals: the first", {{5, 5, 2}, {6, 5, 2}, {7, 1, 0}}, 5},
      {"a foreign club's bigger win does not count", {{3, 9, 0}, {6, 4, 1}, {7, 2, 0}}, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResetWorld();
    BuildTestWorld();
    StampIn2003();
    // Each win's opponent is club 20 plus the winner, so the opponent out shows which win was
    // chosen. For example, holder 6 gives club 26's name text.
    for (const auto& w : c.wins) Club_SetRecordWin(w.club, w.goalsFor, w.goalsAgainst, 20 + w.club);
    int16_t opponent = 0, year = 0;
    EXPECT_EQ(GNW_FindRecordWinClub(&opponent, &year), c.holder);
    EXPECT_EQ(opponent, NameText(static_cast<int16_t>(20 + c.holder)));
    EXPECT_EQ(year, 3);
  }
}

TEST_F(RecordHoldersTest, RecordBuyGivesTheFeePlayerSellerYearAndBuyer) {
  // Buy fees are stored in hundreds: this 90000 reads as 9,000,000. It still loses because the
  // club is abroad.
  Club_SetRecordBuy(tw::kForeignClub, tw::kItalian, 90000, 4);  // 9,000,000, but in Italy
  Club_SetRecordBuy(5, tw::kForward, 25000, 30);
  Club_SetRecordBuy(6, tw::kKeeper, 25000, 31);
  int16_t surname = 0, seller = 0, year = 0, buyer = 0;
  // Clubs 5 and 6 tie at 25000 stored, so the finder returns 2,500,000 for club 5. The fee is the
  // return value; the buyer comes through the last out.
  EXPECT_EQ(GNW_FindRecordBuyClub(&surname, &seller, &year, &buyer), 2500000);
  EXPECT_EQ(surname, tw::kSurnameBase + tw::kForward);
  EXPECT_EQ(seller, NameText(30));
  EXPECT_EQ(year, 3);
  EXPECT_EQ(buyer, 5);
  EXPECT_EQ(GNW_GetClubRecordBuy(5), 2500000);
  // The buyer may be left out.
  EXPECT_EQ(GNW_FindRecordBuyClub(&surname, &seller, &year), 2500000);
}

// A club's own records, field by field as its record page reads them.
TEST_F(RecordHoldersTest, AClubsRecordSheetDecodesEveryRecordField) {
  // The sheet's dates come back as day 17, month 2 (zero-based) and year 3.
  DayOfMonth = 17;  // 17 March 2003
  Club_SetRecordBuy(5, tw::kForward, 25000, 30);
  // Sale fees are scaled like buy fees: 70 stored reads as 7000.
  Club_SetRecordSale(5, tw::kKeeper, 70, 31);
  Club_SetRecordGoals(5, tw::kDefender, 41);
  Club_SetRecordGoalsInGame(5, 5, tw::kSurnameBase + tw::kMidfielder, 32);
  Club_SetRecordCrowd(5, 65000, 33);
  Club_SetRecordLowCrowd(5, 1200, 34);
  Club_SetRecordWin(5, 8, 0, 35);
  Club_SetRecordDefeat(5, 1, 9, 36);
  Club_SetRecordPointsTotal(5, 99);
  Club_SetRecordGoalsTotal(5, 120);
  Club_SetRecordDispoints(5, 61);
  // The whole sheet is built in one call, so each field below checks one decoded part of club 5's
  // record.
  const ClubRecordSheet s = GNW_GetClubRecordSheet(5);
  const RecordDate day{17, 2, 3};
  auto same = [](const RecordDate& a, const RecordDate& b) {
    return a.day == b.day && a.month == b.month && a.year == b.year;
  };
  EXPECT_EQ(s.buyFee, 2500000);
  EXPECT_EQ(s.buySurname, tw::kSurnameBase + tw::kForward);
  EXPECT_EQ(s.buySellerText, NameText(30));
  EXPECT_TRUE(same(s.buyDate, day));
  EXPECT_EQ(s.saleFee, 7000);
  EXPECT_EQ(s.saleSurname, tw::kSurnameBase + tw::kKeeper);
  EXPECT_EQ(s.saleBuyerText, NameText(31));
  EXPECT_TRUE(same(s.saleDate, day));
  EXPECT_EQ(s.seasonGoals, 41);
  EXPECT_EQ(s.seasonGoalsSurname, tw::kSurnameBase + tw::kDefender);
  EXPECT_EQ(s.seasonGoalsYear, 3);
  EXPECT_EQ(s.matchGoals, 5);
  EXPECT_EQ(s.matchGoalsSurname, tw::kSurnameBase + tw::kMidfielder);
  EXPECT_EQ(s.matchGoalsOpponentText, NameText(32));
  EXPECT_EQ(s.matchGoalsYear, 3);
  EXPECT_EQ(s.highGate, 65000);
  EXPECT_EQ(s.highGateOpponentText, NameText(33));
  EXPECT_TRUE(same(s.highGateDate, day));
  EXPECT_EQ(s.lowGate, 1200);
  EXPECT_EQ(s.lowGateOpponentText, NameText(34));
  EXPECT_TRUE(same(s.lowGateDate, day));
  EXPECT_EQ(s.winFor, 8);
  EXPECT_EQ(s.winAgainst, 0);
  EXPECT_EQ(s.winOpponentText, NameText(35));
  EXPECT_TRUE(same(s.winDate, day));
  EXPECT_EQ(s.defeatFor, 1);
  EXPECT_EQ(s.defeatAgainst, 9);
  EXPECT_EQ(s.defeatOpponentText, NameText(36));
  EXPECT_TRUE(same(s.defeatDate, day));
  EXPECT_EQ(s.points, 99);
  EXPECT_EQ(s.pointsYear, 3);
  EXPECT_EQ(s.goalsTotal, 120);
  EXPECT_EQ(s.goalsTotalYear, 3);
  EXPECT_EQ(s.dispoints, 61);
  EXPECT_EQ(s.dispointsYear, 3);
}

// A club without a full record, an id outside the world, the transfer pool
// as a buyer: zeros and no names.
TEST_F(RecordHoldersTest, ARecordSheetWithoutARecordOrAClubNamesNothing) {
  // A club without a full record, a negative id and 250 (past the last club 249) all read as zero
  // values and -1 texts and surnames.
  for (int16_t club : {tw::kMinorClub, int16_t{-1}, int16_t{250}}) {
    const ClubRecordSheet s = GNW_GetClubRecordSheet(club);
    EXPECT_EQ(s.buyFee, 0) << club;
    EXPECT_EQ(s.highGate, 0) << club;
    EXPECT_EQ(s.buySellerText, -1) << club;
    EXPECT_EQ(s.winOpponentText, -1) << club;
    EXPECT_EQ(s.buySurname, -1) << club;
  }
  // A sale to club 255 names no buyer, and a buy from 252 names no seller, though both fees are
  // stored.
  Club_SetRecordSale(5, tw::kKeeper, 70, 255);
  Club_SetRecordBuy(6, tw::kKeeper, 70, 252);  // from the reserve pool with no slot
  EXPECT_EQ(GNW_GetClubRecordSheet(5).saleBuyerText, -1);
  EXPECT_EQ(GNW_GetClubRecordSheet(6).buySellerText, -1);
}

TEST_F(RecordHoldersTest, ARecordBuyFromNoClubNamesNoSeller) {
  // From the reserve pool with no reserve slot: the seller field holds none.
  Club_SetRecordBuy(5, tw::kForward, 500, 252);
  int16_t surname = 0, seller = 0, year = 0;
  // A stored fee of 500 reads as 50000. The seller out is -1 because 252 names no club.
  EXPECT_EQ(GNW_FindRecordBuyClub(&surname, &seller, &year), 50000);
  EXPECT_EQ(surname, tw::kSurnameBase + tw::kForward);
  EXPECT_EQ(seller, -1);
}

TEST_F(RecordHoldersTest, NoFeePaidInTheGameCountryGivesTheLowestFeeAndNoOuts) {
  Club_SetRecordBuy(tw::kForeignClub, tw::kItalian, 90000, 4);  // abroad only
  int16_t surname = 0, seller = 0, year = 0, buyer = 0;
  // When no game-country club ever paid a fee, the finder returns INT32_MIN and sets every out to
  // -1.
  EXPECT_EQ(GNW_FindRecordBuyClub(&surname, &seller, &year, &buyer), INT32_MIN);
  EXPECT_EQ(surname, -1);
  EXPECT_EQ(seller, -1);
  EXPECT_EQ(year, -1);
  EXPECT_EQ(buyer, -1);
}

// No club of the game country at all: every finder answers -1 and -1 outs,
// also when club 0 (the old starting holder) has the best record.
TEST_F(RecordHoldersTest, WithNoClubOfTheGameCountryEveryFinderAnswersNone) {
  // Club 0's records would be the best if it counted. With the game country set to one no club
  // plays in, every finder must still answer none.
  Club_SetRecordDispoints(0, 99);
  Club_SetRecordWin(0, 9, 0, 3);
  Club_SetRecordBuy(0, tw::kForward, 1000, 3);
  GameCountry = 8;  // no club of the test world plays in country 8
  int16_t a = 0, b = 0, c = 0;
  EXPECT_EQ(GNW_FindRecordDispointsClub(&a, &b), -1);
  EXPECT_EQ(a, -1);
  EXPECT_EQ(b, -1);
  // These five finders share the two-out signature, so one loop checks them all. The buy finder
  // takes three outs and is checked after.
  for (auto find : {GNW_FindRecordGoalsTotalClub, GNW_FindRecordPointsTotalClub, GNW_FindRecordGoalsClub,
                    GNW_FindRecordCrowdClub, GNW_FindRecordWinClub}) {
    a = b = 0;
    EXPECT_EQ(find(&a, &b), -1);
    EXPECT_EQ(a, -1);
    EXPECT_EQ(b, -1);
  }
  EXPECT_EQ(GNW_FindRecordBuyClub(&a, &b, &c), INT32_MIN);
  EXPECT_EQ(c, -1);
}

// The finders take null outs.
TEST_F(RecordHoldersTest, OutsMayBeLeftOut) {
  Club_SetRecordPointsTotal(9, 80);
  // Null outs are accepted. The points finder still names club 9, and the buy finder still answers
  // INT32_MIN because no buy was recorded.
  EXPECT_EQ(GNW_FindRecordPointsTotalClub(nullptr, nullptr), 9);
  EXPECT_EQ(GNW_FindRecordBuyClub(nullptr, nullptr, nullptr), INT32_MIN);
}

// The per-club getters read back each stored value. The goals-total year is 3, from the fixture's
// stamp.
TEST_F(RecordHoldersTest, OneClubsRecordsAndTheCareerRecords) {
  Club_SetRecordDispoints(5, 44);
  Club_SetRecordGoalsTotal(5, 88);
  Club_SetRecordPointsTotal(5, 91);
  Club_SetRecordWin(5, 7, 1, 9);
  Club_SetRecordDefeat(5, 0, 6, 9);
  Club_SetSeasonDispoints(5, 17);
  EXPECT_EQ(GNW_GetClubRecordDispoints(5), 44);
  EXPECT_EQ(GNW_GetClubRecordGoalsTotal(5), 88);
  EXPECT_EQ(GNW_GetClubRecordGoalsTotalYear(5), 3);
  EXPECT_EQ(GNW_GetClubRecordPointsTotal(5), 91);
  EXPECT_EQ(GNW_GetClubRecordWinGoalsFor(5), 7);
  EXPECT_EQ(GNW_GetClubRecordWinGoalsAgainst(5), 1);
  EXPECT_EQ(GNW_GetClubRecordDefeatGoalsFor(5), 0);
  EXPECT_EQ(GNW_GetClubRecordDefeatGoalsAgainst(5), 6);
  EXPECT_EQ(GNW_GetClubSeasonDispoints(5), 17);
  // A club without a full record has none.
  EXPECT_EQ(GNW_GetClubRecordPointsTotal(tw::kMinorClub), 0);

  // The career records are plain globals: a total plus the player who holds it. The getters return
  // the total and write the player to the out.
  RecordCareerGoals = 312;
  RecordCareerGoalsPlayer = tw::kForward;
  RecordCareerApps = 701;
  RecordCareerAppsPlayer = tw::kKeeper;
  int16_t holder = 0;
  EXPECT_EQ(GNW_GetRecordCareerGoals(&holder), 312);
  EXPECT_EQ(holder, tw::kForward);
  EXPECT_EQ(GNW_GetRecordCareerApps(&holder), 701);
  EXPECT_EQ(holder, tw::kKeeper);
  EXPECT_EQ(GNW_GetRecordCareerApps(nullptr), 701);
}

TEST_F(RecordHoldersTest, ANegativeClubEndsTheProgramWithTheAccessorsMessage) {
  // A negative club id makes the crowd getter end the program with a message naming the id.
  EXPECT_FATAL_EXIT(GNW_GetClubRecordCrowd(-3), "Trying to get Record Crowd of neg club : '-3'");
}

// ------------------------------------------------------------------ history

class HistoryReadersTest : public WorldTest {};

TEST_F(HistoryReadersTest, LastMonthsLeaguePositionAndTopScorersOfEachBlock) {
  // The arguments are club, block, position and month. Block 0 gets position 4 in month 11 and
  // position 9 in month 10. The reader must take the last month, 11, so it answers 4.
  Club_SetMonthLeaguePos(tw::kHumanClub, 0, 4, 11);
  Club_SetMonthLeaguePos(tw::kHumanClub, 0, 9, 10);  // an earlier month is not the last
  Club_SetMonthLeaguePos(tw::kHumanClub, 9, 17, 11);
  // Each history block is CLUB_HISTORY_SIZE bytes. Its scorer entries start at byte 28, four bytes
  // each: the player, then the goals. Block 0's entry 2 sits at 28 + 8 = 36.
  uint8_t* history = GNW_GetClubRecord(tw::kHumanClub)->bytes + CLUB_HISTORY_OFFSET;
  StoreI16(history + 28 + 4 * 2, tw::kForward);  // block 0, entry 2: player, goals
  StoreI16(history + 28 + 4 * 2 + 2, 23);
  StoreI16(history + CLUB_HISTORY_SIZE * 9 + 28 + 4 * 4, tw::kKeeper);
  StoreI16(history + CLUB_HISTORY_SIZE * 9 + 28 + 4 * 4 + 2, 1);

  struct {
    int16_t club, block, entry;
    int16_t position, player, goals;
  } cases[] = {
      {tw::kHumanClub, 0, 2, 4, tw::kForward, 23},
      {tw::kHumanClub, 9, 4, 17, tw::kKeeper, 1},
      {tw::kHumanClub, 10, 0, 0, -1, 0},            // past the ten blocks
      {tw::kHumanClub, -1, 0, 0, -1, 0},
      {tw::kHumanClub, 0, 5, 4, -1, 0},             // past the five entries
      {tw::kMinorClub, 0, 0, 0, -1, 0},             // no full record
  };
  // Out-of-range blocks or entries, and clubs without a full record, read as position 0, player -1
  // and 0 goals. Entry 5 of block 0 still reports the block's position 4, since position doesn't
  // depend on the entry.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.club << " " << c.block << " " << c.entry);
    // The league-position reader takes the block before the club, unlike the two scorer readers.
    EXPECT_EQ(GNW_GetClubHistoryLeaguePos(c.block, c.club), c.position);
    EXPECT_EQ(GNW_GetClubHistoryPlayer(c.club, c.block, c.entry), c.player);
    EXPECT_EQ(GNW_GetClubHistoryPlayerValue(c.club, c.block, c.entry), c.goals);
  }
}

TEST_F(HistoryReadersTest, APlayersMatchHistoryIsHisCareerLog) {
  SeasonCounter = 2;
  // The log keeps entries per player. Decoding shows the second argument as the club and the
  // fourth as the goals.
  PlayerCareerLog_Add(tw::kForward, 40, 1, 2, 0);
  PlayerCareerLog_Add(tw::kKeeper, 40, 1, 0, 0);
  PlayerCareerLog_Add(tw::kForward, 41, 0, 500, 1);
  std::vector<PlayerCareerLogEntry> out(CAREER_ENTRIES_MAX);
  // The reader copies the forward's two entries, in the order they were added, and returns the
  // count. The keeper's entry is skipped.
  ASSERT_EQ(GNW_GetPlayerMatchHistory(tw::kForward, out.data()), 2);
  EXPECT_EQ(PlayerCareerLogEntry_Decode(out[0]).club, 40);
  EXPECT_EQ(PlayerCareerLogEntry_Decode(out[0]).goals, 2);
  EXPECT_EQ(PlayerCareerLogEntry_Decode(out[1]).club, 41);
  EXPECT_EQ(GNW_GetPlayerMatchHistory(tw::kDefender, out.data()), 0);
  // A null buffer gives a count of 0.
  EXPECT_EQ(GNW_GetPlayerMatchHistory(tw::kForward, nullptr), 0);
}

TEST_F(HistoryReadersTest, ClearingTheSeasonMarksForgetsThePreviousAttendance) {
  Club_SetAvgAtt(tw::kHumanClub, 30000);
  // For the human club, a second average moves the first into the previous-average mark. That is
  // why 30000 is read before the clear and 0 after it.
  Club_SetAvgAtt(tw::kHumanClub, 31000);  // the human club keeps the old average
  ASSERT_EQ(ClubSeasonMarks_GetPreviousAvgAtt(GetClubRecordSlot(tw::kHumanClub)), 30000);
  GNW_ClearClubSeasonMarks();
  EXPECT_EQ(ClubSeasonMarks_GetPreviousAvgAtt(GetClubRecordSlot(tw::kHumanClub)), 0);
}

// ------------------------------------------------------------------ roll of honour

class RollOfHonourTest : public WorldTest {};

// Season 1's holder bytes: each award kind reads its pair; an entry is empty
// when its runner-up (cups) or its champion (divisions) is none.
TEST_F(RollOfHonourTest, EachKindReadsItsPairOfHolderBytes) {
  // Every holder byte of season 1 is set to 100 plus its index, so each kind's answer shows which
  // bytes it reads. Kind k reads bytes 2k and 2k + 1.
  uint8_t* bytes = HonoursSeasons[1].bytes;
  for (int i = 0; i < HONOUR_HOLDER_BYTES; ++i) bytes[i] = static_cast<uint8_t>(100 + i);
  bytes[3] = 255;   // cup 1 without runner-up: empty
  bytes[4] = 255;   // cup 2 without winner: kept, the winner none
  bytes[16] = 255;  // division 1 without champion: empty
  bytes[19] = 255;  // division 2 without runner-up: kept
  struct {
    int16_t kind, first, second;
  } cases[] = {
      {0, 100, 101}, {1, -1, -1},   {2, -1, 105},  {3, 106, 107},  {4, 108, 109},
      {5, 110, 111}, {6, 112, 113}, {7, 114, 115}, {8, -1, -1},    {9, 118, -1},
      {10, 120, 121}, {11, 122, 123}, {12, 124, 125}, {13, -1, -1}, {-1, -1, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    int16_t second = 0;
    EXPECT_EQ(GNW_GetRollOfHonourEntry(1, c.kind, &second), c.first);
    EXPECT_EQ(second, c.second);
  }
  // Seasons outside the roll and empty seasons are empty.
  int16_t second = 0;
  // Season HONOURS_SEASONS is past the roll, and season 2 was never filled. Both read empty, and a
  // null out is allowed.
  EXPECT_EQ(GNW_GetRollOfHonourEntry(HONOURS_SEASONS, 0, &second), -1);
  EXPECT_EQ(second, -1);
  EXPECT_EQ(GNW_GetRollOfHonourEntry(-1, 0, &second), -1);
  EXPECT_EQ(GNW_GetRollOfHonourEntry(2, 7, &second), -1);
  EXPECT_EQ(GNW_GetRollOfHonourEntry(1, 0, nullptr), 100);
}

TEST_F(RollOfHonourTest, AClubWinsACupInASeasonWhenItHoldsTheWinnersByte) {
  // Winners go into this season's holder bytes: the winners' base plus 2 per cup, plus 1 for the
  // runner-up. The shift then moves them into season 1, so season 0 shows nothing.
  Honours_RecordWinner(tw::kHumanClub, HONOUR_CUP_WINNERS + 2 * 3);  // cup 3
  Honours_RecordWinner(tw::kLeagueClub, HONOUR_CUP_WINNERS + 2 * 3 + 1);
  Honours_RecordWinner(tw::kLeagueClub, HONOUR_CHAMPIONS);
  Honours_ShiftSeasons();
  struct {
    int16_t club, kind, season, won;
  } cases[] = {
      {tw::kHumanClub, 3, 1, 1},  {tw::kHumanClub, 3, 0, 0},  {tw::kLeagueClub, 3, 1, 0},  // runner-up only
      {tw::kHumanClub, 2, 1, 0},  {tw::kLeagueClub, 7, 1, 0},  // kinds above 6 are no cups
      {255, 0, 0, 0},  // no club against the empty byte
      {-1, 3, 1, 0},   {tw::kHumanClub, 3, 50, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GNW_IsClubInRollOfHonour(c.club, c.kind, c.season), c.won) << c.club << " " << c.kind << " " << c.season;
}

TEST_F(RollOfHonourTest, HonourLabelsFollowTheEuropeanHonoursWords) {
  // Each European honour word holds a club number, and the label depends on which word holds the
  // club. Holders and the cup winner get 1466, the runner-up 1467, the entrant 1470, and any other
  // club -1.
  EuroHonourWords[EURO_HONOUR_HOLDER_A] = 10;
  EuroHonourWords[EURO_HONOUR_A_ENTRANT] = 11;
  EuroHonourWords[EURO_HONOUR_HOLDER_C] = 12;
  EuroHonourWords[EURO_HONOUR_CUP_WINNER] = 13;
  EuroHonourWords[EURO_HONOUR_CUP_RUNNER_UP] = 14;
  struct {
    int16_t club, label;
  } cases[] = {{10, 1466}, {11, 1470}, {12, 1466}, {13, 1466}, {14, 1467}, {15, -1}, {-1, -1}};
  for (const auto& c : cases) EXPECT_EQ(GNW_GetHonourLabelTextNo(c.club), c.label) << c.club;
  EXPECT_STREQ(LanguageTextTable[1470], "Champions");
}

TEST_F(RollOfHonourTest, PromotedMarksOfThePlayOffClubs) {
  // Clubs 20 and 21 are division 2's play-off clubs. Only club 20 now plays in division 1, so only
  // it gets mark 1818; club 21 is still returned, with mark -1.
  Club_SetDivision(20, 1);  // went up from division 2 to 1
  Club_SetDivision(21, 2);
  PlayoffClubs[2][0] = 20;
  PlayoffClubs[2][1] = 21;
  struct {
    int16_t division, place, club, mark;
  } cases[] = {
      {2, 0, 20, 1818}, {2, 1, 21, -1}, {2, 2, -1, -1},  // an empty place
      {0, 0, -1, -1},   {6, 0, -1, -1}, {2, 4, -1, -1}, {2, -1, -1, -1},
  };
  for (const auto& c : cases) {
    int16_t mark = 0;
    EXPECT_EQ(GNW_GetPromotedMark(c.division, &mark, c.place), c.club) << c.division << " " << c.place;
    EXPECT_EQ(mark, c.mark) << c.division << " " << c.place;
  }
  EXPECT_EQ(GNW_GetHonourListLength(), 4);
}

TEST_F(RollOfHonourTest, ManagerOfTheMonthAndTheAwardLists) {
  // Each season's manager-of-the-month entry is four bytes: the manager, then the club. Season 2
  // therefore sits at byte 8.
  StoreI16(MonthManagerTable.bytes + 4 * 2, 777);
  StoreI16(MonthManagerTable.bytes + 4 * 2 + 2, tw::kLeagueClub);
  int16_t club = 0;
  // Seasons 0 and 6 hold no manager here and answer -1 with club -1.
  EXPECT_EQ(GNW_GetManagerOfSeason(2, &club), 777);
  EXPECT_EQ(club, tw::kLeagueClub);
  EXPECT_EQ(GNW_GetManagerOfSeason(0, &club), -1);
  EXPECT_EQ(club, -1);
  EXPECT_EQ(GNW_GetManagerOfSeason(6, &club), -1);
  EXPECT_EQ(club, -1);

  Player_SetGoals(tw::kForward, 20);
  // Awards 0 to 3 are recorded this season into entries 0 to 3. After the shift they are read as
  // season 1.
  Honours_RecordPlayerAward(tw::kHumanManager, AWARD_MANAGER_OF_YEAR, 0);
  Honours_RecordPlayerAward(tw::kKeeper, AWARD_PLAYER_OF_YEAR, 1);
  Honours_RecordPlayerAward(tw::kDefender, AWARD_YOUNG_PLAYER, 2);
  Honours_RecordPlayerAward(tw::kForward, AWARD_TOP_SCORER, 3);
  Honours_ShiftSeasons();
  struct {
    int16_t (*pair)(int16_t, int16_t, int16_t*);
    int16_t entry, player;
  } cases[] = {
      {GNW_GetHonourPair1, 0, tw::kHumanManager},
      {GNW_GetHonourPair2, 1, tw::kKeeper},
      {GNW_GetHonourPair3, 2, tw::kDefender},
      {GNW_GetHonourPair4, 3, tw::kForward},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.player);
    // Each pair reader returns the winner's surname text and writes the club. Season 0, entry 6
    // and season 50 answer -1.
    EXPECT_EQ(c.pair(1, c.entry, &club), tw::kSurnameBase + c.player);
    EXPECT_EQ(club, tw::kHumanClub);
    EXPECT_EQ(c.pair(0, c.entry, &club), -1);  // this season: nobody yet
    EXPECT_EQ(club, -1);
    EXPECT_EQ(c.pair(1, 6, &club), -1);
    EXPECT_EQ(c.pair(50, c.entry, &club), -1);
  }
}

// ------------------------------------------------------------------ board

class BoardTargetsTest : public WorldTest {};

// England: division 0 has 20 clubs (half 10), division 1 24 (half 12).
TEST_F(BoardTargetsTest, TheBoardsTargetFromTheExpectedPlace) {
  // The bands follow from each division's size. Places 0 to 4 and 5 to 7 have their own targets;
  // from 8 up to half minus one is 1697, and half to half plus four is 1698. The bottom four (16
  // of 20, 20 of 24) must avoid relegation, and 1699 fills the places in between.
  struct {
    int16_t division;
    int16_t places[2];  // first and last place of the band
    int16_t target;
  } cases[] = {
      {0, {0, 4}, 1695},   {0, {5, 7}, 1696},   {0, {8, 9}, 1697},   {0, {10, 14}, 1698},
      {0, {15, 15}, 1699}, {0, {16, 24}, 1671}, {1, {0, 4}, 1672},   {1, {5, 7}, 1673},
      {1, {8, 11}, 1697},  {1, {12, 16}, 1698}, {1, {17, 19}, 1699}, {1, {20, 24}, 1671},
  };
  for (const auto& c : cases) {
    Club_SetDivision(tw::kLeagueClub, c.division);
    for (int16_t p = c.places[0]; p <= c.places[1]; ++p) {
      Club_SetRepPlace(tw::kLeagueClub, p);
      // Every place of each band is checked, so each boundary is pinned from both sides.
      EXPECT_EQ(GNW_GetBoardTargetTextNo(tw::kLeagueClub), c.target) << c.division << " " << p;
    }
  }
  EXPECT_STREQ(LanguageTextTable[1695], "Qualify for Champion's League");
  EXPECT_STREQ(LanguageTextTable[1671], "Avoid relegation");
}

TEST_F(BoardTargetsTest, ScoresComeFromTheClubSimulation) {
  // With the probe set, each club-simulation score is answered by its stub, and args[0] is the
  // club number. For club 2 this gives form 42, rank 22 and finance 12. The strength score is
  // their sum, 76.
  ClubFacadeStepProbe = RecordStep;
  StepLog_Answer("CalcClubFormScore", [](const std::vector<int32_t>& args) -> int32_t { return 40 + args[0]; });
  StepLog_Answer("CalcRepRankScore", [](const std::vector<int32_t>& args) -> int32_t { return 20 + args[0]; });
  StepLog_Answer("CalcFinanceScore", [](const std::vector<int32_t>& args) -> int32_t { return 10 + args[0]; });
  EXPECT_EQ(GNW_GetClubForm(2), 42);
  EXPECT_EQ(GNW_GetClubRepRankScore(2), 22);
  EXPECT_EQ(GNW_GetClubFinanceScore(2), 12);
  EXPECT_EQ(GNW_GetClubStrengthScore(2), 42 + 12 + 22);
}

TEST_F(BoardTargetsTest, JobsInJeopardyInClubOrderUpToTheBound) {
  ClubFacadeStepProbe = RecordStep;
  // The stub sacks at every club whose number ends in 7 modulo 50: 7, 57, 107, 157 and 207.
  StepLog_Answer("BoardWouldSackManager",
                 [](const std::vector<int32_t>& args) -> int32_t { return args[0] % 50 == 7 ? 1 : 0; });
  struct {
    int16_t n, count;
    std::vector<int16_t> expected;  // the list's first n + 2 entries
  } cases[] = {
      {10, 5, {7, 57, 107, 157, 207, -1, -1, -1, -1, -1, 99, 99}},
      {3, 3, {7, 57, 107, 99, 99}},
      {0, 0, {99, 99}},
  };
  for (const auto& c : cases) {
    // All twelve slots start at 99, so anything written past the bound n would show.
    int16_t list[12];
    for (int16_t& e : list) e = 99;
    EXPECT_EQ(GNW_ListJobsInJeopardy(list, c.n), c.count) << c.n;
    EXPECT_EQ(std::vector<int16_t>(list, list + c.expected.size()), c.expected) << c.n;
  }
  EXPECT_EQ(GNW_ListJobsInJeopardy(nullptr, 5), 0);
}

// ------------------------------------------------------------------ squad report

// A 330-byte tactic whose slots (behind the 5-byte header) give each shirt a
// column and the three rows the ground to cover is measured by.
struct TestTactic {
  // The tactic is a plain byte buffer that the hook hands to the report.
  uint8_t bytes[TACTICS_RECORD_SIZE] = {};
  void Slot(int shirt, int16_t column, int16_t a, int16_t b, int16_t c) {
    // Shirt 1's slot starts after the 5-byte header, and each later shirt is 30 bytes on: shirt 2
    // starts at 35. The column is at byte 0 of the slot, and the three rows are at bytes 2, 6 and
    // 17.
    uint8_t* s = bytes + 5 + 30 * (shirt - 1);
    StoreI16(s, column);
    StoreI16(s + 2, a);
    StoreI16(s + 6, b);
    StoreI16(s + 17, c);
  }
};
// A single global tactic, because the hook set below is a captureless lambda.
TestTactic gTactic;

// The player's pace (physical stat 8) through a stats code of his own.
void SetPace(int16_t player, int pace) {
  // Each player gets his own stats code, 100 plus his number, so setting one player's pace leaves
  // the others alone. memset fills every physical stat of that code with the pace byte, stat 8
  // included.
  const int code = 100 + player;
  Player_SetPhysicalStats(player, code);
  std::memset(PlayerStatTables.physicalTemplate[code], pace, sizeof PlayerStatTables.physicalTemplate[code]);
}

class AdviceTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    gTactic = TestTactic{};
    // Shirts 2 to 11 start central (column 7) with only the first row used, so no starter has
    // position lines until a test changes his slot.
    for (int shirt = 2; shirt <= 11; ++shirt) gTactic.Slot(shirt, 7, 8, -1, -1);  // central, no running
    // The report reads the human club's tactic through this hook. A hook that returns null means
    // there is no tactic.
    HumanTacticRecordHook = []() -> const uint8_t* { return gTactic.bytes; };
    // The club's starters: a fit, happy, experienced keeper, defender,
    // midfielder (from club 1) and forward.
    Player_SetClub(tw::kMidfielder, tw::kHumanClub);
    for (int16_t p : {tw::kKeeper, tw::kDefender, tw::kMidfielder, tw::kForward}) {
      Player_SetFitness(p, 60);
      Player_SetMorale(p, 60);
      Player_SetFatigue(p, 0);
      // Experience 63 counts as 100 %, so no group gets an experience line.
      Player_SetExperience(p, 63);
      SetPace(p, 90);
    }
    // Shirts 1 to 11 make a player a starter. These four shirts, with positions 2, 6 and 11, give
    // one starter to each of keeper, defence, midfield and attack.
    Player_SetShirt(tw::kKeeper, 1);
    Player_SetShirt(tw::kDefender, 2);
    Player_SetShirt(tw::kMidfielder, 7);
    Player_SetShirt(tw::kForward, 9);
    Player_SetPosition(tw::kDefender, 2);
    Player_SetPosition(tw::kMidfielder, 6);
    Player_SetPosition(tw::kForward, 11);
  }
  // The lines of the list as (pair or code, player); a pair's second line is
  // read as the first.
  static std::vector<std::pair<int16_t, int16_t>> Lines(int16_t count, const std::set<int16_t>& singles) {
    std::vector<std::pair<int16_t, int16_t>> lines;
    for (int i = 0; i < count; ++i) {
      int16_t code = AssistantAdvice.codes[i];
      if (!singles.count(code) && (code - 1220) % 2 == 1) --code;
      lines.emplace_back(code, AssistantAdvice.players[i]);
    }
    return lines;
  }
};

// These three position codes are single lines, not pairs, so Lines must not fold them.
const std::set<int16_t> kSingles = {ADVICE_NOT_LEFT_SIDED, ADVICE_NOT_RIGHT_SIDED, ADVICE_TOO_MUCH_GROUND};

TEST_F(AdviceTest, AFitExperiencedSquadGetsNoReport) {
  // The report returns its line count and clears the list to 0: an empty report leaves 0 in the
  // first code and in the last player.
  EXPECT_EQ(GNW_BuildSquadReport(tw::kHumanClub), 0);
  EXPECT_EQ(AssistantAdvice.codes[0], 0);
  EXPECT_EQ(AssistantAdvice.players[ADVICE_LIST_SIZE - 1], 0);
}

TEST_F(AdviceTest, EachConditionOfAStarterGivesItsLine) {
  const int16_t p = tw::kDefender;
  struct {
    const char* name;
    void (*make)(int16_t p);
    // The case names carry the arithmetic. Each value is taken as a percentage of 60 and then
    // scaled by 100 / 60. Morale 21 gives 35 % and then 58, which gets a line, while 22 gives 60
    // and doesn't. Fatigue 8 gives 21 and gets a line, while 7 gives 18 and doesn't.
    std::vector<int16_t> pairs;
  } cases[] = {
      {"fitness 41 (68 %, x 100 / 60 = 113): fit enough", [](int16_t p) { Player_SetFitness(p, 41); }, {}},
      {"fitness 25 (41 % -> 68)", [](int16_t p) { Player_SetFitness(p, 25); }, {ADVICE_NOT_FIT}},
      {"morale 21 (35 % -> 58)", [](int16_t p) { Player_SetMorale(p, 21); }, {ADVICE_LOW_MORALE}},
      {"morale 22 (36 % -> 60)", [](int16_t p) { Player_SetMorale(p, 22); }, {}},
      {"fatigue 8 (13 % -> 21)", [](int16_t p) { Player_SetFatigue(p, 8); }, {ADVICE_TIRED}},
      {"fatigue 7 (11 % -> 18)", [](int16_t p) { Player_SetFatigue(p, 7); }, {}},
      {"suspended", [](int16_t p) { Player_SetSuspension(p, 2); }, {ADVICE_BANNED}},
      {"banned in Europe", [](int16_t p) { Player_SetEuroBan(p, 1); }, {ADVICE_BANNED}},
      {"injury type 3",
       [](int16_t p) {
         // An injured player who is listed as a patient gets an injury line by injury type: type 3
         // is ADVICE_INJURED and type 9 ADVICE_INJURED_LONG. Without a patient entry he gets
         // ADVICE_KNOCK.
         Player_SetInFlag(p, 1);
         Patient_SetPlayerNo(0, p);
         Patient_SetInjuryType(0, 3);
       },
       {ADVICE_INJURED}},
      {"injury type 9",
       [](int16_t p) {
         Player_SetInFlag(p, 1);
         Patient_SetPlayerNo(0, p);
         Patient_SetInjuryType(0, 9);
       },
       {ADVICE_INJURED_LONG}},
      {"injured, not on the list", [](int16_t p) { Player_SetInFlag(p, 1); }, {ADVICE_KNOCK}},
      {"cup-tied",
       [](int16_t p) {
         // A cup fixture against the league club in cup 0 makes the player's cup-tie to that club
         // count.
         GNW_AddFixture(10, 5, tw::kHumanClub, tw::kLeagueClub, 0);
         Player_SetCupTied(p, tw::kLeagueClub, 0);
       },
       {ADVICE_CUP_TIED}},
      {"everything at once, in the report's order",
       [](int16_t p) {
         Player_SetFitness(p, 10);
         Player_SetMorale(p, 10);
         Player_SetFatigue(p, 30);
         Player_SetSuspension(p, 1);
         Player_SetInFlag(p, 1);
       },
       {ADVICE_NOT_FIT, ADVICE_LOW_MORALE, ADVICE_TIRED, ADVICE_BANNED, ADVICE_KNOCK}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Re-running the fixture's setup restores the fit, happy squad, so each case changes only its
    // own condition.
    SetUp();
    c.make(p);
    std::vector<std::pair<int16_t, int16_t>> expected;
    for (int16_t pair : c.pairs) expected.emplace_back(pair, p);
    EXPECT_EQ(Lines(GNW_BuildSquadReport(tw::kHumanClub), kSingles), expected);
  }
}

TEST_F(AdviceTest, APlayerOutOfTheStartingElevenGetsNoLine) {
  // A bench shirt (12) or shirt 0 takes a player out of the starters, so even fitness 0 or morale
  // 0 gives no line.
  Player_SetShirt(tw::kDefender, 12);  // on the bench
  Player_SetFitness(tw::kDefender, 0);
  Player_SetShirt(tw::kForward, 0);  // not in the match squad
  Player_SetMorale(tw::kForward, 0);
  // The defence has no starter now: its best experience is 0.
  const auto lines = Lines(GNW_BuildSquadReport(tw::kHumanClub), kSingles);
  ASSERT_EQ(lines.size(), 2u);
  // With no defender or forward starting, both groups' best experience is 0 and each gets its
  // green line. The midfield keeps its 63.
  EXPECT_EQ(lines[0].first, ADVICE_DEFENCE_GREEN);
  EXPECT_EQ(lines[1].first, ADVICE_ATTACK_GREEN);
}

// A group's line depends on its most experienced starter. Per the cases, below 20 is green, 20 up
// to 38 is inexperienced, and 41 gets no line.
TEST_F(AdviceTest, TheExperienceLinesOfTheThreeGroups) {
  // Experience 63 is 100 %, x 100 / 60 = 166. Percent p gives p x 100 / 60.
  struct {
    int16_t experience;  // of the defender (the forward stays at 63)
    int16_t pair;        // 0: no line
  } cases[] = {
      {0, ADVICE_DEFENCE_GREEN},           // 0 %
      {7, ADVICE_DEFENCE_GREEN},           // 11 % -> 18
      {8, ADVICE_DEFENCE_INEXPERIENCED},   // 12 % -> 20
      {15, ADVICE_DEFENCE_INEXPERIENCED},  // 23 % -> 38
      {16, 0},                             // 25 % -> 41
  };
  for (const auto& c : cases) {
    SetUp();
    Player_SetExperience(tw::kDefender, c.experience);
    GNW_FillSquadList(tw::kHumanClub);
    // The group lines name no player. The expected player is the squad list's slot just past its
    // end, which the last check requires to be -1.
    const int16_t after = SquadListLength < SQUAD_LIST_SIZE ? SquadList[SquadListLength] : int16_t{-1};
    std::vector<std::pair<int16_t, int16_t>> expected;
    if (c.pair != 0) expected.emplace_back(c.pair, after);
    EXPECT_EQ(Lines(GNW_BuildSquadReport(tw::kHumanClub), kSingles), expected) << c.experience;
    EXPECT_EQ(after, -1);
  }
}

// Side 1 is left-footed, 2 right-footed, 3 both and 0 none. Columns 0 and 3 are the left flank, 11
// and 14 the right, and 5, 7 and 10 central. Only side 1 or 3 suits the left, and only side 2 or 3
// the right.
TEST_F(AdviceTest, PositionLinesFromTheTacticSlots) {
  struct {
    const char* name;
    int16_t side, column, a, b, c, pace;
    std::vector<int16_t> codes;
  } cases[] = {
      {"left flank, right-footed", 2, 3, 8, -1, -1, 200, {ADVICE_NOT_LEFT_SIDED}},
      {"left flank, left-footed", 1, 3, 8, -1, -1, 200, {}},
      {"left flank, both feet", 3, 0, 8, -1, -1, 200, {}},
      {"right flank, no side", 0, 11, 8, -1, -1, 200, {ADVICE_NOT_RIGHT_SIDED}},
      {"right flank, left-footed", 1, 14, 8, -1, -1, 200, {ADVICE_NOT_RIGHT_SIDED}},
      {"columns 5 and 10 are central", 0, 5, 8, -1, -1, 200, {}},
      {"central at 10", 0, 10, 8, -1, -1, 200, {}},
      // ground 4 + 3 = 7 against pace 60 / 10 = 6
      {"too much ground", 0, 7, 8, 12, 5, 60, {ADVICE_TOO_MUCH_GROUND}},
      {"ground 7, pace 70", 0, 7, 8, 12, 5, 70, {}},
      {"an unused row (negative) counts nothing", 0, 7, 8, -1, 15, 60, {ADVICE_TOO_MUCH_GROUND}},
      {"both unused", 0, 7, 8, -1, -1, 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Player_SetSide(tw::kDefender, c.side);
    SetPace(tw::kDefender, c.pace);
    // The physical stat never reads below 10, so pace 0 reads as 10.
    ASSERT_EQ(GNW_GetPlayerPhysicalStat(tw::kDefender, 8), c.pace < 10 ? 10 : c.pace);
    // Shirt 2, the defender's shirt, gets this case's column and rows.
    gTactic.Slot(2, c.column, c.a, c.b, c.c);
    std::vector<std::pair<int16_t, int16_t>> expected;
    for (int16_t code : c.codes) expected.emplace_back(code, tw::kDefender);
    EXPECT_EQ(Lines(GNW_BuildSquadReport(tw::kHumanClub), kSingles), expected);
  }
}

TEST_F(AdviceTest, TheKeepersShirtHasNoPositionLinesAndNoTacticMeansNone) {
  // Both players are right-footed on the left flank, but only the defender gets the line, because
  // shirt 1 is never judged for position.
  Player_SetSide(tw::kKeeper, 2);
  Player_SetSide(tw::kDefender, 2);
  gTactic.Slot(1 + 1, 0, 0, -1, -1);  // shirt 2 on the left flank
  std::vector<std::pair<int16_t, int16_t>> lines = Lines(GNW_BuildSquadReport(tw::kHumanClub), kSingles);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], std::make_pair(ADVICE_NOT_LEFT_SIDED, tw::kDefender));
  // Without a tactic record the report leaves the position lines out.
  HumanTacticRecordHook = []() -> const uint8_t* { return nullptr; };
  // With the hook returning null, no position line is made, and the squad has no other faults, so
  // the report is empty.
  EXPECT_EQ(GNW_BuildSquadReport(tw::kHumanClub), 0);
}

TEST_F(AdviceTest, APairGivesBothLinesOverManyReports) {
  // Fitness 0 gives the not-fit pair. Over 40 seeds the random choice must produce both of its
  // lines, 1232 and 1233.
  Player_SetFitness(tw::kDefender, 0);
  std::set<int16_t> seen;
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    GameSeedRandom(seed);
    ASSERT_GE(GNW_BuildSquadReport(tw::kHumanClub), 1);
    seen.insert(AssistantAdvice.codes[0]);
  }
  EXPECT_EQ(seen, (std::set<int16_t>{1232, 1233}));
}

TEST_F(AdviceTest, TheReportStopsAtTheListsSize) {
  // Twenty starters all wearing shirt 6 (a squad in a bad state), each with
  // eight lines: the report keeps the first hundred.
  PlayerCount = PlayerTotalCount = static_cast<int16_t>(tw::kPlayerCount + 20);
  for (int16_t p = 0; p < 20; ++p) {
    const int16_t player = static_cast<int16_t>(tw::kPlayerCount + p);
    Player_SetClub(player, tw::kHumanClub);
    Player_SetPosition(player, 2);
    Player_SetWage(player, 100);
    Player_SetShirt(player, 6);
    Player_SetFitness(player, 0);
    Player_SetMorale(player, 0);
    Player_SetFatigue(player, 60);
    Player_SetSuspension(player, 1);
    Player_SetInFlag(player, 1);
    Player_SetSide(player, 2);
    for (int cup = 0; cup < NUM_PLAYER_CUPS; ++cup) Player_SetCupTied(player, tw::kLeagueClub, cup);
  }
  // The cup fixture makes each player's cup-ties to the league club count.
  GNW_AddFixture(10, 5, tw::kHumanClub, tw::kLeagueClub, 0);
  // Shirt 6's slot is on the left flank with far rows, adding the position lines for these
  // right-footed players.
  gTactic.Slot(6, 0, 0, 14, 14);
  // The report stops when the list is full and returns its size, and every kept entry is filled.
  EXPECT_EQ(GNW_BuildSquadReport(tw::kHumanClub), ADVICE_LIST_SIZE);
  for (int i = 0; i < ADVICE_LIST_SIZE; ++i) EXPECT_NE(AssistantAdvice.codes[i], 0) << i;
}

// ------------------------------------------------------------------ match advice

class MatchAdviceTest : public AdviceTest {
 protected:
  // A side's stats block for one squad place, inside the match result record.
  uint8_t* Stats(int side, int place) { return GetMatchResultRecord() + PlayerStatsOffset(side, place); }
  // A player of a side who played a quiet, blameless match.
  uint8_t* Played(int side, int place, int16_t player) {
    // A mark of 60 says the player took part. The record's values are set to pass every advice
    // rule, so a case only has to break one.
    uint8_t* s = Stats(side, place);
    StoreI16(s + PLAYER_STATS_MARK, 60);
    uint8_t* r = s + PLAYER_STATS_RECORD;
    StoreI16(r + MATCH_RECORD_PLAYER, player);
    StoreI16(r + 8, 60);  // involvement
    r[37] = 20;           // passes completed
    r[15] = 2;            // key passes
    r[16] = 2;            // key runs
    r[17] = 1;            // key crosses
    r[30] = 2;            // shots on target
    r[46] = 3;            // tackles won
    r[112] = 80;          // condition
    return r;
  }
  void SetUp() override {
    AdviceTest::SetUp();
    // Every place of both sides is cleared to player -1 first, so only the places a test fills are
    // judged.
    for (int side = 0; side < 2; ++side)
      for (int place = 0; place < 16; ++place) StoreI16(Stats(side, place) + PLAYER_STATS_RECORD, -1);
  }
};

TEST_F(MatchAdviceTest, EachComparisonThatFailsGivesItsLine) {
  struct {
    const char* name;
    int16_t player;  // keeper (place 0), defender (1) or forward (9)
    void (*make)(uint8_t* record);
    std::vector<int16_t> codes;
  } cases[] = {
      {"a quiet defender", tw::kDefender, [](uint8_t*) {}, {}},
      {"gave the ball away", tw::kDefender, [](uint8_t* r) { r[37] = 2, r[38] = 5; }, {1276}},
      {"careless passing", tw::kDefender, [](uint8_t* r) { r[37] = 2, r[38] = 3; }, {1289}},
      {"no tackle, no interception", tw::kDefender, [](uint8_t* r) { r[46] = 0; }, {1278}},
      {"a forward who never shot", tw::kForward, [](uint8_t* r) { r[30] = 0; }, {1279}},
      {"snatched at chances", tw::kForward, [](uint8_t* r) { r[30] = 1, r[31] = 4; }, {1280}},
      {"offside", tw::kForward, [](uint8_t* r) { r[25] = 3; }, {1281}},
      {"not involved", tw::kForward, [](uint8_t* r) { StoreI16(r + 8, 23); }, {1284}},
      {"involved enough", tw::kForward, [](uint8_t* r) { StoreI16(r + 8, 24); }, {}},
      {"a keeper is never uninvolved", tw::kKeeper, [](uint8_t* r) { StoreI16(r + 8, 0); }, {}},
      {"crosses to the opposition", tw::kForward, [](uint8_t* r) { r[44] = 5; }, {1287}},
      {"holding on", tw::kForward, [](uint8_t* r) { StoreI16(r + 21, 130); }, {1288}},
      {"mistakes at the back", tw::kDefender, [](uint8_t* r) { r[63] = 2; }, {1292}},
      {"a keeper's bad day", tw::kKeeper, [](uint8_t* r) { r[58] = 3, r[62] = 1; }, {1293}},
      {"tired", tw::kForward, [](uint8_t* r) { r[112] = 39; }, {1297}},
      {"several at once, in the rules' order", tw::kForward, [](uint8_t* r) { r[30] = 0, r[25] = 4, r[112] = 10; },
       {1279, 1281, 1297}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    // Squad place 0 is the keeper, 1 the defender and 9 the forward, and each place plays its own
    // tactic slot.
    const int place = c.player == tw::kKeeper ? 0 : c.player == tw::kDefender ? 1 : 9;
    c.make(Played(0, place, c.player));
    std::vector<std::pair<int16_t, int16_t>> expected;
    for (int16_t code : c.codes) expected.emplace_back(code, c.player);
    // Match codes are not paired, so the expected codes are passed as singles and nothing is
    // folded.
    EXPECT_EQ(Lines(GNW_BuildAssistantAdvice(0), {c.codes.begin(), c.codes.end()}), expected);
  }
}

TEST_F(MatchAdviceTest, TheTacticsInstructionsAndTheFlanks) {
  // Squad place 1 plays the tactic's slot 1 (shirt 2): its forward-run flag
  // and its column.
  gTactic.bytes[30 * 1 + TACTICS_SLOT_FORWARD_RUN] = 1;
  uint8_t* r = Played(0, 1, tw::kDefender);
  r[16] = 0;
  std::vector<std::pair<int16_t, int16_t>> expected = {{1282, tw::kDefender}};
  EXPECT_EQ(Lines(GNW_BuildAssistantAdvice(0), {1282}), expected);
  // Told to stay back, yet forward four times.
  gTactic.bytes[30 * 1 + TACTICS_SLOT_FORWARD_RUN] = 0;
  // With the flag cleared and four key runs, the line becomes 1283 instead.
  r[16] = 4;
  expected = {{1283, tw::kDefender}};
  EXPECT_EQ(Lines(GNW_BuildAssistantAdvice(0), {1283}), expected);
  // A forward on the wing (slot 9's column 13) who never crossed.
  StoreI16(gTactic.bytes + 30 * 9 + TACTICS_SLOT_X, 13);
  r = Played(0, 9, tw::kForward);
  r[17] = 0;
  expected = {{1283, tw::kDefender}, {1286, tw::kForward}};
  EXPECT_EQ(Lines(GNW_BuildAssistantAdvice(0), {1283, 1286}), expected);
  // Without a tactic the instructions are not judged.
  HumanTacticRecordHook = []() -> const uint8_t* { return nullptr; };
  // Without a tactic, neither the run instructions nor the wing can be judged. Every other value
  // still passes, so nothing is listed.
  EXPECT_EQ(GNW_BuildAssistantAdvice(0), 0);
}

TEST_F(MatchAdviceTest, OnlyPlayersWhoTookPartOfTheSideAreJudged) {
  // Only side 1 is advised. Its place-4 player has mark 0, an unused substitute, so he is skipped,
  // and the side-0 forward is never read.
  uint8_t* r = Played(1, 3, tw::kMidfielder);
  r[112] = 5;  // tired
  r = Played(1, 4, tw::kItalian);
  r[112] = 5;
  StoreI16(Stats(1, 4) + PLAYER_STATS_MARK, 0);  // an unused substitute
  r = Played(0, 2, tw::kForward);
  r[112] = 5;
  std::vector<std::pair<int16_t, int16_t>> expected = {{1297, tw::kMidfielder}};
  EXPECT_EQ(Lines(GNW_BuildAssistantAdvice(1), {1297}), expected);
  // The match advice clears unused entries to -1, unlike the squad report's 0.
  EXPECT_EQ(AssistantAdvice.codes[1], -1);
  EXPECT_EQ(AssistantAdvice.players[ADVICE_LIST_SIZE - 1], -1);
  // Sides other than 0 and 1 give no lines and leave the list cleared.
  for (int16_t side : {-1, 2}) {
    EXPECT_EQ(GNW_BuildAssistantAdvice(side), 0) << side;
    EXPECT_EQ(AssistantAdvice.codes[0], -1);
  }
}

TEST_F(MatchAdviceTest, TheAdviceStopsAtTheListsSize) {
  // Sixteen places of seven lines each make 112, more than the list holds. The list stops when
  // full, and every entry names the forward.
  for (int place = 0; place < 16; ++place) {
    uint8_t* r = Played(0, place, tw::kForward);
    // seven lines each
    r[30] = 1, r[31] = 5, r[25] = 9, r[44] = 9, r[112] = 0, r[37] = 0, r[38] = 9;
    StoreI16(r + 8, 0);
    StoreI16(r + 21, 200);
  }
  EXPECT_EQ(GNW_BuildAssistantAdvice(0), ADVICE_LIST_SIZE);
  for (int i = 0; i < ADVICE_LIST_SIZE; ++i) EXPECT_EQ(AssistantAdvice.players[i], tw::kForward) << i;
}

TEST_F(MatchAdviceTest, RatingsComeFromTheClubSimulation) {
  ClubFacadeStepProbe = RecordStep;
  // The stub sums the first three arguments modulo 10: (3 + 1 + 4) % 10 = 8. It shows that the
  // facade forwards them in order.
  StepLog_Answer("MatchPlayerRating",
                 [](const std::vector<int32_t>& args) -> int32_t { return (args[0] + args[1] + args[2]) % 10; });
  EXPECT_EQ(GNW_GetMatchPlayerRating(3, 1, 4, 99), 8);
}

// Every advice code either list gives has its own advice text; the codes the
// language table also holds as advice lines agree with it, and those it
// gives to other screens ("Graphic Options", the news lines) keep theirs.
TEST_F(AdviceTest, EveryAdviceCodeHasItsAdviceText) {
  std::vector<int16_t> report;
  // The report's fourteen pairs and both their lines, plus the three single codes, are checked
  // alongside every match code. Each must have a non-empty text that no other code shares.
  for (int16_t pair : {1220, 1222, 1224, 1226, 1228, 1230, 1232, 1236, 1238, 1240, 1242, 1244, 1246, 1250}) {
    report.push_back(pair);
    report.push_back(static_cast<int16_t>(pair + 1));
  }
  for (int16_t code : {1252, 1253, 1254}) report.push_back(code);
  std::vector<int16_t> match = {1276, 1278, 1279, 1280, 1281, 1282, 1283, 1284,
                                      1286, 1287, 1288, 1289, 1291, 1292, 1293, 1297, 1299};
  std::set<std::string> texts;
  for (const auto* codes : {&report, &match})
    for (int16_t code : *codes) {
      const std::string text = GNW_GetAdviceText(code);
      EXPECT_FALSE(text.empty()) << code;
      EXPECT_TRUE(texts.insert(text).second) << code << " repeats " << text;
    }
  // For these codes the advice text is the language table's own line.
  for (int16_t code : {1220, 1221, 1232, 1233, 1250, 1251, 1252, 1253, 1254, 1276, 1289, 1297})
    EXPECT_STREQ(GNW_GetAdviceText(code), LanguageTextTable[code]) << code;
  EXPECT_STREQ(LanguageTextTable[1222], "Graphic Options");
  // 1222 belongs to another screen in the language table, so its advice text must differ from the
  // table's line.
  EXPECT_STRNE(GNW_GetAdviceText(1222), LanguageTextTable[1222]);
  // 1234 lies between the pairs, and 1268 is a news line; both, like -1, get an empty text.
  EXPECT_STREQ(GNW_GetAdviceText(1234), "");
  EXPECT_STREQ(GNW_GetAdviceText(1268), "");  // a news line, never advice
  EXPECT_STREQ(GNW_GetAdviceText(-1), "");
}

// ------------------------------------------------------------------ best players

class TopPlayersTest : public WorldTest {
 protected:
  // The table has eleven places: 0 is the keeper, 1 to 4 defence, 5 to 8 midfield and 9 to 10
  // attack.
  std::vector<std::pair<int16_t, int16_t>> Places(int first, int end) {
    std::vector<std::pair<int16_t, int16_t>> v;
    for (int i = first; i < end; ++i) v.emplace_back(TopPlayers.players[i], TopPlayers.values[i]);
    return v;
  }
};

TEST_F(TopPlayersTest, InsertionKeepsEachGroupInOrderEqualsBehind) {
  // Clearing sets every place to player -1 and value -1.
  GNW_ClearTopPlayerTable();
  EXPECT_EQ(Places(0, 11), (std::vector<std::pair<int16_t, int16_t>>(11, {-1, -1})));
  GNW_InsertTopDefender(10, 50);
  GNW_InsertTopDefender(11, 70);
  // Insertion puts a value behind the ones it doesn't beat, so equals keep their arrival order. A
  // full group then drops its last entry.
  GNW_InsertTopDefender(12, 50);  // equal: behind 10
  GNW_InsertTopDefender(13, 60);
  GNW_InsertTopDefender(14, 40);  // the group is full: 14 would be last, drops out
  EXPECT_EQ(Places(1, 5), (std::vector<std::pair<int16_t, int16_t>>{{11, 70}, {13, 60}, {10, 50}, {12, 50}}));
  // 65 goes in between 70 and 60, which pushes 12 (the later 50) out of the four places.
  GNW_InsertTopDefender(15, 65);  // 12 drops out
  EXPECT_EQ(Places(1, 5), (std::vector<std::pair<int16_t, int16_t>>{{11, 70}, {15, 65}, {13, 60}, {10, 50}}));
  GNW_InsertTopDefender(16, 50);  // equal to the last: no place
  EXPECT_EQ(Places(4, 5), (std::vector<std::pair<int16_t, int16_t>>{{10, 50}}));

  GNW_InsertTopForward(20, 5);
  GNW_InsertTopForward(21, 9);
  GNW_InsertTopForward(22, 7);
  EXPECT_EQ(Places(9, 11), (std::vector<std::pair<int16_t, int16_t>>{{21, 9}, {22, 7}}));
  // A value of 0 still beats a free place's -1, so the midfielder takes place 5.
  GNW_InsertTopMidfielder(30, 0);  // above the free places' -1
  EXPECT_EQ(Places(5, 7), (std::vector<std::pair<int16_t, int16_t>>{{30, 0}, {-1, -1}}));
  // The groups stay apart.
  EXPECT_EQ(Places(0, 1), (std::vector<std::pair<int16_t, int16_t>>{{-1, -1}}));

  // The keeper's single place changes only for a strictly greater value: the second 30 and the 20
  // leave 40 in it, and 31 replaces it.
  GNW_SetTopGoalkeeper(40, 30);
  GNW_SetTopGoalkeeper(41, 30);  // equal: the first keeps it
  GNW_SetTopGoalkeeper(42, 20);
  EXPECT_EQ(Places(0, 1), (std::vector<std::pair<int16_t, int16_t>>{{40, 30}}));
  GNW_SetTopGoalkeeper(43, 31);
  EXPECT_EQ(Places(0, 1), (std::vector<std::pair<int16_t, int16_t>>{{43, 31}}));
}

TEST_F(TopPlayersTest, TheTablesOfEachMode) {
  // No fixtures yet: a player with an appearance is a regular.
  struct Who {
    int16_t player;
    int apps, perf, dispoints, age;
  };
  const Who who[] = {
      {tw::kKeeper, 5, 60, 2, 3},      // club 0 (division 0), young
      {tw::kDefender, 5, 70, 5, 17},   // club 0, old (33)
      {tw::kForward, 0, 90, 1, 8},     // club 0, not a regular
      {tw::kMidfielder, 5, 40, 4, 8},  // club 1 (division 1)
      {tw::kItalian, 5, 99, 9, 3},     // Italy: never
  };
  for (const Who& w : who) {
    Player_SetApps(w.player, w.apps);
    Player_SetPerf(w.player, w.perf);
    Player_SetDispoints(w.player, w.dispoints);
    Player_SetAge(w.player, w.age);
  }
  // These entries put the human club (the keeper, defender and forward's club) in division 0 and
  // the league club (the midfielder's) in division 1.
  DivisionTable[0][0] = tw::kHumanClub;
  DivisionTable[1][0] = tw::kLeagueClub;
  Player_SetPosition(tw::kMidfielder, 6);
  Player_SetPosition(tw::kForward, 11);
  Player_SetPosition(tw::kDefender, 3);
  using Table = std::vector<std::pair<int16_t, int16_t>>;
  struct {
    int16_t mode, division;
    Table keeper, defence, midfield, attack;
  } cases[] = {
      {0, 0, {{tw::kKeeper, 60}}, {{tw::kDefender, 70}}, {}, {}},
      {0, 1, {}, {}, {{tw::kMidfielder, 40}}, {}},
      {1, 5, {{tw::kKeeper, 6}}, {{tw::kDefender, 15}}, {{tw::kMidfielder, 12}}, {{tw::kForward, 3}}},
      {2, 0, {{tw::kKeeper, 40}}, {{tw::kDefender, 30}}, {}, {}},
      {3, 9, {{tw::kKeeper, 60}}, {}, {}, {}},
      {4, 9, {}, {{tw::kDefender, 70}}, {}, {}},
      {5, 0, {}, {}, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " division " << c.division);
    GNW_ClearTopPlayerTable();
    GNW_BuildTopPlayerTables(c.mode, c.division);
    // Free places are dropped so each group is compared by its filled entries only.
    auto used = [&](int first, int end) {
      Table t;
      for (const auto& e : Places(first, end))
        if (e.first >= 0) t.push_back(e);
      return t;
    };
    EXPECT_EQ(used(0, 1), c.keeper);
    EXPECT_EQ(used(1, 5), c.defence);
    EXPECT_EQ(used(5, 9), c.midfield);
    EXPECT_EQ(used(9, 11), c.attack);
  }
}

TEST_F(TopPlayersTest, AClubsBestRegularAndTopScorer) {
  struct {
    const char* name;
    int keeperApps, keeperPerf, keeperGoals;
    int defenderApps, defenderPerf, defenderGoals;
    int forwardApps, forwardPerf, forwardGoals;
    int16_t bestRegular, topScorer;
  } cases[] = {
      {"the best performance", 3, 50, 0, 3, 70, 1, 3, 60, 9, tw::kDefender, tw::kForward},
      {"not a regular", 3, 50, 0, 0, 70, 1, 3, 60, 0, tw::kForward, tw::kDefender},
      {"equal: the first listed", 3, 60, 0, 3, 60, 4, 3, 60, 4, tw::kKeeper, tw::kDefender},
      {"nobody regular, nobody scored", 0, 60, 0, 0, 60, 0, 0, 60, 0, -1, -1},
      {"a keeper's clean sheets are no goals", 3, 0, 9, 0, 0, 0, 0, 0, 0, tw::kKeeper, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Player_SetApps(tw::kKeeper, c.keeperApps);
    Player_SetPerf(tw::kKeeper, c.keeperPerf);
    Player_SetGoals(tw::kKeeper, c.keeperGoals);
    Player_SetApps(tw::kDefender, c.defenderApps);
    Player_SetPerf(tw::kDefender, c.defenderPerf);
    Player_SetGoals(tw::kDefender, c.defenderGoals);
    Player_SetApps(tw::kForward, c.forwardApps);
    Player_SetPerf(tw::kForward, c.forwardPerf);
    Player_SetGoals(tw::kForward, c.forwardGoals);
    EXPECT_EQ(GNW_FindClubBestRegular(tw::kHumanClub), c.bestRegular);
    EXPECT_EQ(GNW_FindClubTopScorer(tw::kHumanClub), c.topScorer);
  }
}

// ------------------------------------------------------------------ manager events

class ManagerEventsTest : public WorldTest {};

TEST_F(ManagerEventsTest, TheFacadeForwardsToTheClubSimulationsList) {
  ClubFacadeStepProbe = RecordStep;
  StepLog_Answer("ManagerList_FindFree", [](const std::vector<int32_t>&) -> int32_t { return -1; });
  // The facade passes the manager, a, entry, kind and b, but the list receives manager, entry,
  // kind, a and b, as the first call's arguments show.
  GNW_SetManagerEvent(1, 300, 7, 9, -4);
  EXPECT_EQ(GNW_FindFreeManagerEvent(1), -1);  // the probe's answer: none free
  GNW_ClearManagerEventKinds(1);
  GNW_GetManagerEventKind(1, 7);
  GNW_GetManagerEventValue(1, 7);
  GNW_GetManagerEventValue2(1, 7);
  const std::vector<StepCall>& calls = StepLog();
  // Each of the six facade calls makes exactly one club-simulation call, in the same order.
  ASSERT_EQ(calls.size(), 6u);
  EXPECT_EQ(calls[0].name, "ManagerList_Set");
  EXPECT_EQ(calls[0].args, (std::vector<int32_t>{1, 7, 9, 300, -4}));  // manager, entry, kind, a, b
  EXPECT_EQ(calls[1].name, "ManagerList_FindFree");
  EXPECT_EQ(calls[2].name, "ManagerList_DropKinds");
  EXPECT_EQ(calls[3].name, "ManagerList_GetKind");
  EXPECT_EQ(calls[4].name, "ManagerList_GetA");
  EXPECT_EQ(calls[5].name, "ManagerList_GetB");
  EXPECT_EQ(calls[5].args, (std::vector<int32_t>{1, 7}));
}

// ------------------------------------------------------------------ the career tool's lines

TEST_F(RecordHoldersTest, TheRecordHoldersAsLines) {
  // Division index 1 holds the league club and club 9, so only they compete for the division's
  // records.
  DivisionTable[1][0] = tw::kLeagueClub;
  DivisionTable[1][1] = 9;
  Club_SetRecordPointsTotal(5, 80);
  Club_SetRecordPointsTotal(tw::kLeagueClub, 70);
  Club_SetRecordPointsTotal(9, 75);
  Club_SetRecordBuy(9, tw::kForward, 400, 30);
  const std::vector<std::string> lines = GNW_DescribeRecordHolders(1);
  // Eight country lines come first, then eight for the division, which is printed counting from 1
  // (index 1 prints as division 2).
  ASSERT_EQ(lines.size(), 16u);
  EXPECT_EQ(lines[0], "country records");
  // The fee line shows the scaled fee: 400 stored reads as 40000.
  EXPECT_EQ(lines[1], "  record fee paid: " + std::string(GNW_GetClubName(GNW_GetClubDbId(9))) + " 40000");
  EXPECT_EQ(lines[2], "  record win: none");
  EXPECT_EQ(lines[4], "  most points in a season: " + std::string(GNW_GetClubName(GNW_GetClubDbId(5))) + " 80");
  EXPECT_EQ(lines[8], "division 2 records");
  // Club 9's 75 beats the league club's 70 in the division, while club 5's 80 only counts for the
  // country.
  EXPECT_EQ(lines[12], "  most points in a season: " + std::string(GNW_GetClubName(GNW_GetClubDbId(9))) + " 75");
  EXPECT_EQ(GNW_DescribeRecordHolders(6).size(), 8u);  // no such division: the country's lines only
}

}  // namespace

// ------------------------------------------------------------------ after a played season

namespace {

class RecordsCareerTest : public CareerWorldTest {};

// Club ids run from 0 to 249; a club counts when it plays in the game country.
bool IsGameCountryClub(int16_t club) { return club >= 0 && club < 250 && GNW_GetClubCountry(club) == GameCountry; }

// The first club of the game country with the greatest value, -1 for none.
int16_t ExpectedHolder(int64_t (*value)(int16_t club)) {
  // The strict > keeps the earliest club on a tie, which matches the finders' rule.
  int16_t best = -1;
  for (int16_t c = 0; c < 250; ++c)
    if (IsGameCountryClub(c) && (best < 0 || value(c) > value(best))) best = c;
  return best;
}

TEST_F(RecordsCareerTest, TheRecordHoldersAreTheGameCountrysBestClubs) {
  // A career world for country 0 and seed 1, with one season played.
  ASSERT_GE(LoadCareerWorld({.country = 0, .seed = 1, .club = -1, .seasons = 1}), 0);
  int16_t a = 0, b = 0;
  struct {
    const char* name;
    int16_t holder;
    int64_t (*value)(int16_t club);
  } cases[] = {
      {"dispoints", GNW_FindRecordDispointsClub(&a, &b),
       [](int16_t c) -> int64_t { return GNW_GetClubRecordDispoints(c); }},
      {"goals total", GNW_FindRecordGoalsTotalClub(&a, &b),
       [](int16_t c) -> int64_t { return GNW_GetClubRecordGoalsTotal(c); }},
      {"points total", GNW_FindRecordPointsTotalClub(&a, &b),
       [](int16_t c) -> int64_t { return GNW_GetClubRecordPointsTotal(c); }},
      {"player's goals", GNW_FindRecordGoalsClub(&a, &b),
       [](int16_t c) -> int64_t { return GNW_GetClubRecordGoals(c); }},
      {"crowd", GNW_FindRecordCrowdClub(&a, &b), [](int16_t c) -> int64_t { return GNW_GetClubRecordCrowd(c); }},
      {"win", GNW_FindRecordWinClub(&a, &b),
       [](int16_t c) -> int64_t {
         const int f = GNW_GetClubRecordWinGoalsFor(c), g = GNW_GetClubRecordWinGoalsAgainst(c);
         // Scaling the margin by 64 ranks margin first and goals second, as long as goals stay
         // below 64. For example, 6-2 gives 262 and beats 5-2's 197.
         return (f - g) * 64 + f;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(IsGameCountryClub(c.holder)) << c.holder;
    EXPECT_EQ(c.holder, ExpectedHolder(c.value));
    // After a played season, every record holder has a value above zero.
    EXPECT_GT(c.value(c.holder), 0);  // a season was played
  }
  // The crowd's visitors and the win's opponent are clubs with names.
  int16_t year = 0, name = 0;
  GNW_FindRecordCrowdClub(&year, &name);
  // Both name outs must be real text numbers in the name range, not -1.
  EXPECT_GE(name, 28000);
  // The win finder's outs come opponent first, then year, the reverse of the crowd finder's.
  GNW_FindRecordWinClub(&name, &year);
  EXPECT_GE(name, 28000);
  // The year is two digits, so the season could end in either calendar year.
  EXPECT_TRUE(year == 99 || year == 0) << year;  // played in 1999 or 2000
  // The fee paid: whatever the market did, the answer agrees with the clubs.
  int16_t buyer = -1;
  const int32_t fee = GNW_FindRecordBuyClub(&a, &b, &year, &buyer);
  const int16_t best = ExpectedHolder([](int16_t c) -> int64_t { return GNW_GetClubRecordBuy(c); });
  // If no club of the country paid a fee, the finder's none answer is expected instead.
  if (GNW_GetClubRecordBuy(best) > 0) {
    EXPECT_EQ(buyer, best);
    EXPECT_EQ(fee, GNW_GetClubRecordBuy(best));
  } else {
    EXPECT_EQ(fee, INT32_MIN);
    EXPECT_EQ(buyer, -1);
  }
  const std::vector<std::string> lines = GNW_DescribeRecordHolders(0);
  ASSERT_EQ(lines.size(), 16u);
  // None of the country's or division 0's record lines may read none after a season.
  for (int i : {2, 3, 4, 5, 10, 11, 12, 13}) EXPECT_EQ(lines[i].find(": none"), std::string::npos) << lines[i];
}

TEST_F(RecordsCareerTest, EveryLeagueClubHasABoardTargetAndLastSeasonsChampionsAreItsOwn) {
  ASSERT_GE(LoadCareerWorld({.country = 0, .seed = 1, .club = -1, .seasons = 1}), 0);
  // Division 0's targets include the European places, while lower divisions get 1672 and 1673
  // instead.
  const std::set<int16_t> top = {1695, 1696, 1697, 1698, 1699, 1671};
  const std::set<int16_t> lower = {1672, 1673, 1697, 1698, 1699, 1671};
  // Every club of the new season's divisions (on its first day the tables
  // still show last season's, as the game left them).
  int clubs = 0;
  for (int16_t club = 0; club < NUM_CLUBS; ++club) {
    if (!IsGameCountryClub(club)) continue;
    const int16_t d = GNW_GetClubDivision(club);
    // Clubs outside the league's divisions have no board target, so they are skipped.
    if (d < 0 || d >= GNW_GetNumDivisions()) continue;
    const int16_t target = GNW_GetBoardTargetTextNo(club);
    EXPECT_TRUE((d == 0 ? top : lower).count(target)) << club << " " << target;
    ++clubs;
  }
  // Country 0's divisions hold 114 clubs.
  EXPECT_EQ(clubs, 114);

  // Last season (season 1 of the roll): each division's champion and
  // runner-up are clubs of the game country, and the first cup was won.
  for (int16_t d = 0; d < GNW_GetNumDivisions(); ++d) {
    int16_t second = -1;
    // Each division's roll kind follows ROLL_KIND_DIVISIONS. Last season is season 1 of the roll,
    // after the new season shifted it.
    const int16_t champion = GNW_GetRollOfHonourEntry(1, static_cast<int16_t>(ROLL_KIND_DIVISIONS + d), &second);
    EXPECT_TRUE(IsGameCountryClub(champion)) << d;
    EXPECT_TRUE(IsGameCountryClub(second)) << d;
    EXPECT_NE(champion, second);
  }
  int16_t runnerUp = -1;
  const int16_t cupWinner = GNW_GetRollOfHonourEntry(1, 0, &runnerUp);
  ASSERT_TRUE(IsGameCountryClub(cupWinner));
  // Only the winner's byte counts for the cup, so the runner-up reads 0.
  EXPECT_EQ(GNW_IsClubInRollOfHonour(cupWinner, 0, 1), 1);
  EXPECT_EQ(GNW_IsClubInRollOfHonour(runnerUp, 0, 1), 0);
}

}  // namespace

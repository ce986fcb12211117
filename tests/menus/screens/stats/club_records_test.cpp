// The records, honours and history screens: each screen's figures on a small
// world, and each screen once in the real menu loop.
#include "menus/screens/stats/club_records.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "menus/club_screen.h"
#include "menus/front_end/front_end_controller.h"
#include "menus/system/menu_keyboard.h"
#include "world/money_format.h"
#include "world/text_numbers.h"
#include "world/seasonstate.h"
#include "world/clubs.h"
#include "world/funcs.h"
#include "world/funcs_deals.h"
#include "world/funcs_records.h"
#include "world/honours.h"

namespace {

// Looks the name up through the club's database id and then its text number, so the expected
// strings match whatever names the test world holds.
std::string ClubName(int16_t club) { return GetTextNoAddr(GNW_GetClubTextNo(GNW_GetClubDbId(club))); }
// The short price form the screens print, so expected texts follow the same formatting.
std::string Fee(int32_t money) { return PriceToShortStr(money); }

// Month is a zero-based index: SetDate(5, 2, 2001) is shown as 5/3/2001.
void SetDate(int day, int month, int year) {
  DayOfMonth = static_cast<int16_t>(day);
  Month = static_cast<int16_t>(month);
  Year = static_cast<int16_t>(year);
}

// A cup's winner and runner-up, or a division's champion and runner-up, in a
// season of the roll.
void SetRoll(int season, int kind, int winner, int second) {
  // Cup kinds below ROLL_KIND_DIVISIONS take the byte pair at 2 * kind, and division kinds start
  // at byte 14. So kind 6 writes bytes 12 and 13, and kind ROLL_KIND_DIVISIONS + 1 writes bytes 16
  // and 17; the winner goes in the first byte and the runner-up in the second.
  const int first = kind < ROLL_KIND_DIVISIONS ? 2 * kind : 14 + 2 * (kind - ROLL_KIND_DIVISIONS);
  HonoursSeasons[season].bytes[first] = static_cast<uint8_t>(winner);
  HonoursSeasons[season].bytes[first + 1] = static_cast<uint8_t>(second);
}

// Clears the record screens' state, the honours roll, the transfer log and JobCentreFlag, so no
// test inherits a scroll offset, a roll or a logged transfer.
class RecordsScreenTest : public ClubScreenTest {
 protected:
  void SetUp() override {
    ClubScreenTest::SetUp();
    ClubRecordScreens_Reset();
    Honours_ClearAll();
    GNW_ClearTransferLog();
    JobCentreFlag = 0;
  }
};

// ---------------------------------------------------------------- Club Records

TEST_F(RecordsScreenTest, TransferFeesShowTheStoredHundredsTimesAHundredAndAZeroFeeNothing) {
  SetDate(5, 2, 2001);  // 5 March 2001
  // The fee is stored in hundreds: 12345 is shown as the price 1234500.
  Club_SetRecordBuy(tw::kHumanClub, tw::kMidfielder, 12345, tw::kLeagueClub);
  ClubRecords_Build(tw::kHumanClub);
  const ClubRecordsView& v = ClubRecords_View();
  EXPECT_EQ(v.clubName, GNW_GetClubTextNo(GNW_GetClubDbId(tw::kHumanClub)));
  EXPECT_EQ(std::string(v.text[0]),
            std::string("Van Dam ") + Fee(1234500) + " From " + ClubName(tw::kLeagueClub) + " 5/3/2001");
  EXPECT_STREQ(v.text[1], "");  // nothing sold: the stored fee is 0
  EXPECT_EQ(v.label[0], 1367);
  EXPECT_STREQ(GetTextNoAddr(v.label[1]), "Record Tr. Fee Received");

  // 500 stored in hundreds is shown as 50000.
  Club_SetRecordSale(tw::kHumanClub, tw::kForward, 500, tw::kForeignClub);
  ClubRecords_Build(tw::kHumanClub);
  EXPECT_EQ(std::string(ClubRecords_View().text[1]),
            std::string("Striker ") + Fee(50000) + " To " + ClubName(tw::kForeignClub) + " 5/3/2001");
}

TEST_F(RecordsScreenTest, EachRecordRowIsEmptyUntilSetAndShownOnlyWhenItHolds) {
  SetDate(20, 8, 2000);  // September 2000: the season 2000/2001
  // Each case sets one record and names the row it must fill and the exact text it must show. A
  // draw set as a victory (2-2) or a win set as a defeat (3-1) must leave its row empty.
  struct Case {
    const char* what;
    void (*set)();
    int row;
    std::string expect;
  } cases[] = {
      {"season scorer", [] { Club_SetRecordGoals(tw::kHumanClub, tw::kForward, 31); }, 2,
       "Striker 31 Goals 2000/2001"},
      {"goals in a match",
       [] { Club_SetRecordGoalsInGame(tw::kHumanClub, 4, tw::kSurnameBase + tw::kForward, tw::kLeagueClub); }, 3,
       "Striker 4 Goals Vs " + ClubName(tw::kLeagueClub) + " 2000/2001"},
      {"highest gate", [] { Club_SetRecordCrowd(tw::kHumanClub, 41000, tw::kLeagueClub); }, 4,
       "41000 Vs " + ClubName(tw::kLeagueClub) + " 20/9/2000"},
      {"lowest gate", [] { Club_SetRecordLowCrowd(tw::kHumanClub, 900, tw::kOutsideClub); }, 5,
       "900 Vs " + ClubName(tw::kOutsideClub) + " 20/9/2000"},
      {"victory", [] { Club_SetRecordWin(tw::kHumanClub, 7, 1, tw::kLeagueClub); }, 6,
       "7-1 Vs " + ClubName(tw::kLeagueClub) + " 20/9/2000"},
      {"a victory that is none", [] { Club_SetRecordWin(tw::kHumanClub, 2, 2, tw::kLeagueClub); }, 6, ""},
      {"defeat", [] { Club_SetRecordDefeat(tw::kHumanClub, 0, 5, tw::kLeagueClub); }, 7,
       "0-5 Vs " + ClubName(tw::kLeagueClub) + " 20/9/2000"},
      {"a defeat that is none", [] { Club_SetRecordDefeat(tw::kHumanClub, 3, 1, tw::kLeagueClub); }, 7, ""},
      {"points", [] { Club_SetRecordPointsTotal(tw::kHumanClub, 88); }, 8, "88 2000/2001"},
      {"goals", [] { Club_SetRecordGoalsTotal(tw::kHumanClub, 95); }, 9, "95 2000/2001"},
      {"discipline", [] { Club_SetRecordDispoints(tw::kHumanClub, 44); }, 10, "44 2000/2001"},
  };
  // Records persist in the world, so each case rebuilds it and first checks that every row is
  // empty before applying its own setter.
  for (const Case& c : cases) {
    ResetWorld();
    BuildTestWorld();
    // The date is set again after the rebuild so every case sees 20 September 2000.
    SetDate(20, 8, 2000);
    ClubRecords_Build(tw::kHumanClub);
    for (int r = 0; r < CLUB_RECORD_ROWS; ++r) EXPECT_STREQ(ClubRecords_View().text[r], "") << c.what << " " << r;
    c.set();
    ClubRecords_Build(tw::kHumanClub);
    EXPECT_EQ(std::string(ClubRecords_View().text[c.row]), c.expect) << c.what;
  }
}

// Season s counts back from Year, so season 3 is 2010. European rows appear only for kinds the
// club is on the roll of, even as runner-up: kinds 4 and 6 appear here, and kind 5 does not.
TEST_F(RecordsScreenTest, HonoursListTheElevenLatestWinsOfEachCup) {
  Year = 2013;
  for (int s = 0; s < 14; ++s) SetRoll(s, 0, tw::kHumanClub, tw::kLeagueClub);  // cup 0, 14 seasons running
  SetRoll(3, 6, tw::kHumanClub, tw::kForeignClub);                              // the third European cup
  SetRoll(2, 4, tw::kLeagueClub, tw::kHumanClub);                               // a runner-up is no win
  ClubRecords_Build(tw::kHumanClub);
  const ClubRecordsView& v = ClubRecords_View();
  const int domestic = GNW_GetNumDomesticCups();
  ASSERT_EQ(v.honourRows, domestic + 2);
  EXPECT_EQ(v.honourKind[domestic], 4);
  EXPECT_EQ(v.honourKind[domestic + 1], 6);
  EXPECT_EQ(v.honourLabel[0], GNW_GetCountryCompNameTextNo(0));
  EXPECT_EQ(v.honourYearCount[0], CLUB_HONOUR_YEARS);
  // Fourteen seasons of wins, but only CLUB_HONOUR_YEARS of them are listed, newest first: 2013
  // down to 2003.
  EXPECT_STREQ(v.honourText[0], "2013,2012,2011,2010,2009,2008,2007,2006,2005,2004,2003");
  // The kind-4 row exists because the club was runner-up, but a runner-up place adds no year.
  EXPECT_STREQ(v.honourText[domestic], "");
  EXPECT_STREQ(v.honourText[domestic + 1], "2010");
  // Rows past honourRows hold the label -1.
  for (int r = v.honourRows; r < CLUB_HONOUR_ROWS; ++r) EXPECT_EQ(v.honourLabel[r], -1);
}

// A club that was only a runner-up still gets every honour row with a valid label, and each row's
// text is empty.
TEST_F(RecordsScreenTest, AClubThatWonNothingShowsItsHonourLabelsWithEmptyTexts) {
  SetRoll(0, 0, tw::kLeagueClub, tw::kHumanClub);
  ClubRecords_Build(tw::kHumanClub);
  const ClubRecordsView& v = ClubRecords_View();
  ASSERT_GE(v.honourRows, 3);
  for (int r = 0; r < v.honourRows; ++r) {
    EXPECT_GE(v.honourLabel[r], 0) << r;
    EXPECT_STREQ(v.honourText[r], "") << r;
  }
}

// Only flag 1 leads to option 43; both 0 and 2 fall back to option 3.
TEST_F(RecordsScreenTest, TheExitGoesToTheJobCentreWhenTheScreensCameFromIt) {
  for (int16_t flag : {0, 1, 2}) {
    JobCentreFlag = flag;
    EXPECT_EQ(ClubRecords_Exit(), MENU_RESULT_LEAVE);
    EXPECT_EQ(MenuOption, flag == 1 ? 43 : 3) << flag;
  }
}

// A club with no record set leaves every text empty, and club -1 leaves the name's text number at
// -1.
TEST_F(RecordsScreenTest, AClubWithoutAFullRecordShowsEmptyRows) {
  ClubRecords_Build(tw::kMinorClub);
  for (const auto& text : ClubRecords_View().text) EXPECT_STREQ(text, "");
  ClubRecords_Build(-1);
  EXPECT_EQ(ClubRecords_View().clubName, -1);
}

// ---------------------------------------------------------------- Club Transfers

// A logged transfer between two world clubs, dated.
void Log(int16_t seller, int16_t buyer, int16_t player, int32_t fee, int day, int month, int year) {
  SetDate(day, month, year);
  TransferLog_Append(seller, buyer, player, fee);
}

// Twenty purchases are logged, but only the first 15 fill rows, in log order, each row keeping its
// log index as entry.
TEST_F(RecordsScreenTest, TransfersListAtMostFifteenMatchesInLogOrder) {
  // Day 1 + i in month index 0: entry 14 is dated 15 January.
  for (int i = 0; i < 20; ++i) Log(tw::kLeagueClub, tw::kHumanClub, tw::kMidfielder, 1000 * (i + 1), 1 + i, 0, 2000);
  ClubTransfers_Build(tw::kHumanClub, CLUB_TRANSFERS_BOUGHT);
  const ClubTransfersView& v = ClubTransfers_View();
  ASSERT_EQ(v.count, CLUB_TRANSFER_ROWS);
  EXPECT_EQ(v.clubHeading, 1378);  // "From"
  for (int r = 0; r < CLUB_TRANSFER_ROWS; ++r) {
    EXPECT_EQ(v.rows[r].entry, r);
    EXPECT_EQ(v.rows[r].price, 1000 * (r + 1));
    EXPECT_EQ(v.rows[r].playerName, GNW_GetPlayerTextNo(tw::kMidfielder));
    EXPECT_EQ(v.rows[r].clubName, GNW_GetClubTextNo(GNW_GetClubDbId(tw::kLeagueClub)));
  }
  EXPECT_STREQ(v.rows[0].date, "01/01/2000");  // January: the log keeps month 0
  EXPECT_STREQ(v.rows[14].date, "15/01/2000");
  // Row 2 holds the third entry, whose fee is 3000.
  EXPECT_EQ(std::string(v.rows[2].priceText), Fee(3000));
}

TEST_F(RecordsScreenTest, PurchasesAndSalesAreMatchedByTheClubsDatabaseNumber) {
  Log(tw::kLeagueClub, tw::kHumanClub, tw::kMidfielder, 300000, 10, 6, 2000);  // bought
  Log(tw::kHumanClub, tw::kForeignClub, tw::kForward, 120000, 11, 7, 2000);     // sold
  Log(tw::kForeignClub, tw::kLeagueClub, tw::kItalian, 50000, 12, 8, 2000);     // not the club's
  Log(tw::kHumanClub, tw::kLeagueClub, tw::kDefender, 80000, 31, 11, 2000);     // sold
  // The log names clubs by database number: an entry naming a club's world
  // id (another club's database number) is not the club's.
  int16_t club = -1;
  // Searches from club 4 upward for a club whose database number differs from its world id and is
  // not 255, so that the two kinds of number can be told apart.
  for (int16_t c = 4; c < NUM_CLUBS && club < 0; ++c)
    if (GNW_GetClubDbId(c) != c && GNW_GetClubDbId(c) != 255) club = c;
  ASSERT_GE(club, 0);
  // Append is given world ids, and this entry counts as the club's purchase at 5000. Add with the
  // world id (price 1) is not matched, while Add with database numbers (price 2) is.
  Log(tw::kForeignClub, club, tw::kKeeper, 5000, 1, 0, 2001);
  TransferLog_Add(club, club, tw::kKeeper, 1);
  TransferLog_Add(GNW_GetClubDbId(tw::kLeagueClub), GNW_GetClubDbId(club), tw::kKeeper, 2);
  ClubTransfers_Build(club, CLUB_TRANSFERS_BOUGHT);
  ASSERT_EQ(ClubTransfers_View().count, 2);
  EXPECT_EQ(ClubTransfers_View().rows[0].price, 5000);
  EXPECT_EQ(ClubTransfers_View().rows[1].price, 2);
  ClubTransfers_Build(club, CLUB_TRANSFERS_SOLD);
  EXPECT_EQ(ClubTransfers_View().count, 0);

  // The league club bought two players, the Italian and the defender; the entry whose seller is
  // its database number is a sale, not a purchase.
  ClubTransfers_Build(tw::kLeagueClub, CLUB_TRANSFERS_BOUGHT);
  EXPECT_EQ(ClubTransfers_View().count, 2);

  ClubTransfers_Build(tw::kHumanClub, CLUB_TRANSFERS_BOUGHT);
  const ClubTransfersView& v = ClubTransfers_View();
  ASSERT_EQ(v.count, 1);
  // Month index 6 is printed as 07.
  EXPECT_STREQ(v.rows[0].date, "10/07/2000");
  // Unused rows hold entry -1, player name -1 and an empty price text.
  for (int r = 1; r < CLUB_TRANSFER_ROWS; ++r) {
    EXPECT_EQ(v.rows[r].entry, -1) << r;
    EXPECT_EQ(v.rows[r].playerName, -1) << r;
    EXPECT_STREQ(v.rows[r].priceText, "") << r;
  }

  // v refers to the same view, so this rebuild refreshes it. The two sales keep log order, foreign
  // club first; month index 11 is printed as 12.
  ClubTransfers_Build(tw::kHumanClub, CLUB_TRANSFERS_SOLD);
  ASSERT_EQ(v.count, 2);
  EXPECT_EQ(v.clubHeading, 1379);  // "To"
  EXPECT_EQ(v.rows[0].clubName, GNW_GetClubTextNo(GNW_GetClubDbId(tw::kForeignClub)));
  EXPECT_EQ(v.rows[1].clubName, GNW_GetClubTextNo(GNW_GetClubDbId(tw::kLeagueClub)));
  EXPECT_STREQ(v.rows[1].date, "31/12/2000");
}

// ---------------------------------------------------------------- Winners / Runners Up

TEST_F(RecordsScreenTest, WinnersRowsShowTheSeasonsAfterTheOffsetWithTheirYears) {
  // At offset 0, row r shows season r. With SeasonCounter 3, a season's first year is 2002 -
  // season: season 1 is 2001-02 and season 3 is 1999-00.
  SeasonCounter = 3;  // the season 2002/03
  SetRoll(1, 0, tw::kHumanClub, tw::kLeagueClub);
  SetRoll(3, 0, tw::kLeagueClub, tw::kForeignClub);
  Winners_Build();
  const WinnersView& v = Winners_View();
  EXPECT_EQ(v.title, GNW_GetCountryCompNameTextNo(0));
  EXPECT_EQ(v.rows[0].season, -1);  // under the headings
  EXPECT_EQ(v.rows[1].season, 1);
  EXPECT_STREQ(v.rows[1].years, "2001-02");
  EXPECT_EQ(v.rows[1].winnerName, GNW_GetClubTextNo(GNW_GetClubDbId(tw::kHumanClub)));
  EXPECT_EQ(v.rows[1].runnerUpName, GNW_GetClubTextNo(GNW_GetClubDbId(tw::kLeagueClub)));
  EXPECT_EQ(v.rows[2].season, -1);  // an empty season
  EXPECT_STREQ(v.rows[2].years, "");
  EXPECT_EQ(v.rows[2].winnerName, -1);
  EXPECT_STREQ(v.rows[3].years, "1999-00");

  // A division: its champions; the years wrap below 2000.
  SetRoll(4, ROLL_KIND_DIVISIONS + 1, tw::kForeignClub, tw::kHumanClub);
  // Choosing division 1 switches the roll to that division's champions and the title to the
  // division's name.
  EXPECT_EQ(Winners_ChooseDivision(1), MENU_RESULT_REDRAW);
  Winners_Build();
  EXPECT_EQ(v.league, 1);
  EXPECT_EQ(v.title, GNW_GetDivisionNameTextNo(1));
  EXPECT_STREQ(v.rows[4].years, "1998-99");
  EXPECT_EQ(v.rows[4].winner, tw::kForeignClub);
  // Choosing a cup sets league back to 0.
  EXPECT_EQ(Winners_ChooseCup(5), MENU_RESULT_REDRAW);
  EXPECT_EQ(v.league, 0);
  EXPECT_EQ(v.kind, 5);
}

TEST_F(RecordsScreenTest, TheArrowsStopAtTheLastWinnerAndAtTheRollsEnd) {
  // Winners in every one of the 50 seasons: the upper arrow stops at offset
  // 35 (seasons 36-49) without reading a season past the roll.
  for (int s = 0; s < WINNERS_SEASONS; ++s) SetRoll(s, 0, tw::kHumanClub, tw::kLeagueClub);
  Winners_Build();
  EXPECT_EQ(Winners_Forward(), MENU_RESULT_DONE);  // not below 0
  EXPECT_EQ(Winners_View().offset, 0);
  // Each of the WINNERS_MAX_OFFSET presses moves back and redraws, ending at offset 35.
  for (int i = 0; i < WINNERS_MAX_OFFSET; ++i) ASSERT_EQ(Winners_Back(), MENU_RESULT_REDRAW) << i;
  EXPECT_EQ(Winners_View().offset, 35);
  EXPECT_EQ(Winners_Back(), MENU_RESULT_DONE);
  EXPECT_EQ(Winners_View().offset, 35);
  Winners_Build();
  // Offset 35 puts season 49 in the last row (35 + 14), the roll's end.
  EXPECT_EQ(Winners_View().rows[14].season, 49);
  EXPECT_EQ(Winners_Forward(), MENU_RESULT_REDRAW);
  EXPECT_EQ(Winners_View().offset, 34);

  // Winners in seasons 0-16 only: back while season offset + 15 holds one.
  Honours_ClearAll();
  // The reset returns the offset to 0 for the second half of the test.
  ClubRecordScreens_Reset();
  for (int s = 0; s <= 16; ++s) SetRoll(s, 0, tw::kHumanClub, tw::kLeagueClub);
  EXPECT_EQ(Winners_Back(), MENU_RESULT_REDRAW);  // season 15
  EXPECT_EQ(Winners_Back(), MENU_RESULT_REDRAW);  // season 16
  EXPECT_EQ(Winners_Back(), MENU_RESULT_DONE);    // season 17 is empty
  // Two backs succeeded, and the refused third leaves the offset at 2.
  EXPECT_EQ(Winners_View().offset, 2);
}

// The domestic cups come first as 0 to domestic - 1, followed by three European kinds, 4 to 6.
// Out-of-range divisions (-1, 6) and cup 7 are refused with DONE.
TEST_F(RecordsScreenTest, TheCupChoicesAreTheDomesticCupsThenTheEuropeanOnes) {
  int16_t cups[8] = {};
  const int n = Winners_CupChoices(cups);
  const int domestic = GNW_GetNumDomesticCups();
  ASSERT_EQ(n, domestic + 3);
  for (int i = 0; i < domestic; ++i) EXPECT_EQ(cups[i], i);
  EXPECT_EQ(cups[domestic], 4);
  EXPECT_EQ(cups[domestic + 2], 6);
  EXPECT_EQ(Winners_ChooseDivision(-1), MENU_RESULT_DONE);
  EXPECT_EQ(Winners_ChooseDivision(6), MENU_RESULT_DONE);
  EXPECT_EQ(Winners_ChooseCup(7), MENU_RESULT_DONE);
}

TEST_F(RecordsScreenTest, ThePopupsPickACupOrADivisionAndTickTheCurrentOne) {
  Winners_Build();
  const int domestic = GNW_GetNumDomesticCups();
  PopupRow* cups = Winners_CupList();
  EXPECT_NE(cups[0].flags & POPUP_TICKED, 0);  // cup 0 on entry
  EXPECT_EQ(cups[domestic + 3].kind, POPUP_END);
  EXPECT_EQ(cups[domestic].text.number, GNW_GetCountryCompNameTextNo(4));
  // The first European cup, then the same row again: nothing changes.
  EXPECT_EQ(ExMenu_CallListRow(cups, 0, domestic), MENU_RESULT_REDRAW);
  EXPECT_EQ(Winners_View().kind, 4);
  // Rebuilding moves the tick from cup 0 to the chosen cup.
  Winners_Build();
  EXPECT_EQ(cups[0].flags & POPUP_TICKED, 0);
  EXPECT_NE(cups[domestic].flags & POPUP_TICKED, 0);
  // Picking the row already chosen changes nothing and returns DONE.
  EXPECT_EQ(ExMenu_CallListRow(cups, 0, domestic), MENU_RESULT_DONE);

  PopupRow* divisions = Winners_DivisionList();
  EXPECT_EQ(divisions[GNW_GetNumDivisions()].kind, POPUP_END);
  EXPECT_EQ(divisions[1].text.number, GNW_GetDivisionNameTextNo(1));
  // Division row 1 selects roll kind ROLL_KIND_DIVISIONS + 1 in league 1.
  EXPECT_EQ(ExMenu_CallListRow(divisions, 1, 1), MENU_RESULT_REDRAW);
  EXPECT_EQ(Winners_View().kind, ROLL_KIND_DIVISIONS + 1);
  EXPECT_EQ(Winners_View().league, 1);
}

// ---------------------------------------------------------------- League Records

TEST_F(RecordsScreenTest, LeagueRecordsNameTheHoldersAndTheirFigures) {
  SetDate(1, 9, 2002);
  // A fee of 25000 in hundreds is shown as 2500000. The holder is the buying club, and the text
  // names the seller "To" the buyer.
  Club_SetRecordBuy(tw::kLeagueClub, tw::kForward, 25000, tw::kHumanClub);
  Club_SetRecordWin(tw::kHumanClub, 6, 0, tw::kLeagueClub);
  Club_SetRecordCrowd(tw::kHumanClub, 52000, tw::kLeagueClub);
  Club_SetRecordPointsTotal(tw::kLeagueClub, 90);
  Club_SetRecordGoals(tw::kHumanClub, tw::kForward, 33);
  LeagueRecords_Build();
  const LeagueRecordsView& v = LeagueRecords_View();
  EXPECT_EQ(v.label[0], 1367);
  EXPECT_EQ(v.holder[0], tw::kLeagueClub);
  EXPECT_EQ(std::string(v.text[0]), "Striker   " + ClubName(tw::kHumanClub) + " To " + ClubName(tw::kLeagueClub) +
                                        "   " + Fee(2500000) + "   2002");
  EXPECT_EQ(std::string(v.text[1]), "6-0 " + ClubName(tw::kHumanClub) + " Vs " + ClubName(tw::kLeagueClub) + " 2002");
  EXPECT_EQ(std::string(v.text[2]), "52000 " + ClubName(tw::kHumanClub) + " Vs " + ClubName(tw::kLeagueClub) + " 2002");
  // Records of a match or a transfer show the calendar year 2002, while season totals show 2003.
  EXPECT_EQ(std::string(v.text[3]), "90 " + ClubName(tw::kLeagueClub) + " 2003");
  EXPECT_STREQ(v.text[4], "");  // no club scored a goal
  EXPECT_EQ(std::string(v.text[6]), "33 " + ClubName(tw::kHumanClub) + " Striker 2003");
}

// Game country 8 has no clubs, so the first seven holders are -1 and every text is empty.
TEST_F(RecordsScreenTest, WithNoHolderEveryLeagueRecordIsEmpty) {
  // No club plays in the game country: every finder answers -1.
  GNW_SetGameCountry(8);
  LeagueRecords_Build();
  const LeagueRecordsView& v = LeagueRecords_View();
  for (int r = 0; r < 7; ++r) EXPECT_EQ(v.holder[r], -1) << r;
  for (int r = 0; r < LEAGUE_RECORDS; ++r) EXPECT_STREQ(v.text[r], "") << r;
}

// ---------------------------------------------------------------- League History

class LeagueHistoryScreenTest : public LeagueWorldTest {
 protected:
  // Clears the record screens' state so the chart is built from scratch.
  void SetUp() override {
    LeagueWorldTest::SetUp();
    ClubRecordScreens_Reset();
  }
  static constexpr int16_t kClub = 30;  // division 1
  // The club's final overall place (1 the top) and average gate of a block.
  static void SetSeason(int block, int place, int32_t gate) {
    Club_SetMonthLeaguePos(kClub, block, place, 11);
    Club_SetSeasonAvgAtt(kClub, block, gate);
  }
};

TEST_F(LeagueHistoryScreenTest, TheFirstSeasonHasNoPoints) {
  // With SeasonCounter 0 no season has ended yet, so the chart has no points.
  SeasonCounter = 0;
  LeagueHistory_Build(kClub);
  EXPECT_EQ(LeagueHistory_View().seasons, 0);
}

// Both 10 and 14 ended seasons give ten points. Block b lies b seasons back, and point i draws
// block 9 - i, oldest first. Point 0 is block 9, at place 30 with a gate of 90000: its value is
// 90, its attendance y is 400 - 288 = 112, and its position y is 80 + 29 * 320 / total.
TEST_F(LeagueHistoryScreenTest, TenSeasonsOnTheChartOldestFirst) {
  for (int16_t seasons : {10, 14}) {
    SeasonCounter = seasons;
    for (int b = 0; b < HISTORY_SEASONS; ++b) SetSeason(b, 21 + b, 10000 * b);
    LeagueHistory_Build(kClub);
    const LeagueHistoryView& v = LeagueHistory_View();
    ASSERT_EQ(v.seasons, 10);
    const int total = v.totalClubs;
    ASSERT_GT(total, 0);
    for (int i = 0; i < 10; ++i) {
      const int block = 9 - i;
      EXPECT_EQ(v.position[i].x, 80 + 52 * i);
      EXPECT_EQ(v.position[i].value, 21 + block);
      EXPECT_EQ(v.position[i].y, 80 + (20 + block) * 320 / total);
      EXPECT_EQ(v.attendance[i].value, 10 * block);
      EXPECT_EQ(v.attendance[i].y, 400 - 32 * block);
    }
    // The last point is the season just ended.
    int16_t second = 0;
    // The last label uses the two-digit years of season seasons - 1.
    const int first = GNW_GetSeasonYears(static_cast<int16_t>(seasons - 1), &second);
    char label[12];
    std::snprintf(label, sizeof label, "%02d/%02d", first % 100, second % 100);
    EXPECT_STREQ(v.seasonLabel[9], label);
  }
}

TEST_F(LeagueHistoryScreenTest, PointsOffTheChartAreHeldOnItsEdges) {
  SeasonCounter = 2;
  SetSeason(0, 0, 131000);  // never placed; a gate above the axis's reach
  SetSeason(1, 200, 0);  // a place past the last club
  LeagueHistory_Build(kClub);
  const LeagueHistoryView& v = LeagueHistory_View();
  // Point 1 is block 0, the newest season, and point 0 is block 1.
  ASSERT_EQ(v.seasons, 2);
  EXPECT_EQ(v.position[1].y, HISTORY_TOP);    // place 0 gives -1: the top edge
  EXPECT_EQ(v.attendance[1].y, HISTORY_TOP);  // 131 thousand: 400 - 419
  EXPECT_EQ(v.attendance[1].value, 131);
  EXPECT_EQ(v.position[0].y, HISTORY_BOTTOM);
  EXPECT_GE(v.position[0].y, HISTORY_TOP);
}

// The test recomputes the ticks it expects. For each division it marks places 5, 10, 15 and 20
// below the division's size, then the size itself, keeping a mark only when it is at least 3
// places, counted across all divisions, past the last mark kept. In a 22-club division, 20 is kept
// and 22 is dropped.
TEST_F(LeagueHistoryScreenTest, TheLeftAxisMarksEachDivisionsPlacesThreeApart) {
  LeagueHistory_Build(kClub);
  const LeagueHistoryView& v = LeagueHistory_View();
  int start = 0, previous = 0;
  int expected = 0;
  std::vector<int> values;
  for (int d = 0; d < v.divisions; ++d) {
    const int size = GNW_GetDivisionSize(static_cast<int16_t>(d));
    std::vector<int> marks;
    for (int p = 5; p <= 20; p += 5)
      if (p < size) marks.push_back(p);
    marks.push_back(size);
    for (int m : marks) {
      if (start + m - previous < 3) continue;
      previous = start + m;
      values.push_back(m);
      ++expected;
    }
    start += size;
    EXPECT_EQ(v.letter[d], GNW_GetDivisionLetterTextNo(static_cast<int16_t>(d)));
  }
  EXPECT_EQ(v.totalClubs, start);
  ASSERT_EQ(v.leftTicks, expected);
  for (int t = 0; t < expected; ++t) EXPECT_EQ(v.leftTick[t].value, values[t]) << t;
  EXPECT_EQ(v.leftTick[0].y, 80 + 4 * 320 / start);  // the 5th place
  // The English league: five divisions, the last of 22 clubs, whose last
  // place is too close to its 20th.
  ASSERT_EQ(v.divisions, 5);
  EXPECT_EQ(v.leftTick[expected - 1].value, 20);
  // Right-axis ticks mark every 10 thousand of gate, 32 pixels apart, upward from y 400.
  for (int t = 0; t < HISTORY_ATTENDANCE_TICKS; ++t) {
    EXPECT_EQ(v.rightTick[t].value, 10 * (t + 1));
    EXPECT_EQ(v.rightTick[t].y, 400 - 32 * (t + 1));
  }
}

// ---------------------------------------------------------------- the menu loop

class RecordsRunTest : public ClubScreenRunTest {
 protected:
  void SetUp() override {
    ClubScreenRunTest::SetUp();
    ClubRecordScreens_Reset();
    Honours_ClearAll();
    GNW_ClearTransferLog();
    JobCentreFlag = 0;
  }
  // JobCentreFlag is a global, so it is cleared again before later tests run.
  void TearDown() override {
    JobCentreFlag = 0;
    ClubScreenRunTest::TearDown();
  }
};

TEST_F(RecordsRunTest, ClubRecordsRunsAndLeavesForTheJobCentre) {
  Club_SetRecordCrowd(tw::kHumanClub, 30000, tw::kLeagueClub);
  JobCentreFlag = 1;
  MenuOption = 27;
  // A single click ends the loop with option 43, the same result ClubRecords_Exit gives for flag
  // 1.
  ASSERT_TRUE(Run(ClubRecordsMenu, {menutest::ClickAt(40, 590, 456)}));
  EXPECT_EQ(MenuOption, 43);
  EXPECT_EQ(ClubRecords_View().club, tw::kHumanClub);
  // Row 4, the highest gate, is filled by the crowd record set above.
  EXPECT_STRNE(ClubRecords_View().text[4], "");
}

TEST_F(RecordsRunTest, ClubTransfersChangesTabInTheMenuLoop) {
  TransferLog_Append(tw::kHumanClub, tw::kLeagueClub, tw::kForward, 90000);
  MenuOption = 36;
  // The first click switches to the sold tab, which lists the one logged sale; the second click
  // leaves with option 3.
  ASSERT_TRUE(Run(ClubTransfersMenu, {menutest::ClickAt(40, 430, 455), menutest::ClickAt(120, 590, 456)}));
  EXPECT_EQ(MenuOption, 3);
  EXPECT_EQ(ClubTransfers_View().tab, CLUB_TRANSFERS_SOLD);
  EXPECT_EQ(ClubTransfers_View().count, 1);
}

TEST_F(RecordsRunTest, WinnersMovesBackASeasonInTheMenuLoop) {
  for (int s = 0; s < 20; ++s) SetRoll(s, 0, tw::kHumanClub, tw::kLeagueClub);
  MenuOption = 44;
  // The first click moves back one season, giving offset 1, before the second click leaves.
  ASSERT_TRUE(Run(WinnersMenu, {menutest::ClickAt(40, 45, 440), menutest::ClickAt(120, 590, 456)}));
  EXPECT_EQ(MenuOption, 3);
  EXPECT_EQ(Winners_View().offset, 1);
}

TEST_F(RecordsRunTest, LeagueRecordsRunsInTheMenuLoop) {
  MenuOption = 45;
  ASSERT_TRUE(Run(LeagueRecordsMenu, {menutest::ClickAt(40, 590, 456)}));
  EXPECT_EQ(MenuOption, 3);
  EXPECT_EQ(LeagueRecords_View().label[8], 1388);
}

TEST_F(RecordsRunTest, LeagueHistoryRunsInTheMenuLoop) {
  SeasonCounter = 2;
  MenuOption = 82;
  ASSERT_TRUE(Run(LeagueHistoryMenu, {menutest::ClickAt(40, 590, 456)}));
  EXPECT_EQ(MenuOption, 3);
  // The chart is built for the human club, with the two ended seasons.
  EXPECT_EQ(LeagueHistory_View().club, tw::kHumanClub);
  EXPECT_EQ(LeagueHistory_View().seasons, 2);
}

}  // namespace

// The Manager's Office hub on the small test world: the "Done" list by day,
// the club list in both views with the human club pinned, the bids and sales
// agreed, the rating marks, the Club Data rows and their refusals, the checks
// of "Go To Game", the autosave on a new month, the division rows, the bids
// rows' player page, the hidden debug spots; and the screen in the menu loop.
#include "menus/screens/office/managers_office.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "clubsim/clubfacade.h"
#include "engine/dxenum.h"
#include "engine/gfx.h"
#include "engine/input.h"
#include "engine/pakfile.h"
#include "engine/poll.h"

#include "menus/club_screen.h"
#include "menus/screens/club/player_page.h"
#include "menus/screens/start/select_team.h"
#include "menus/front_end/front_end_controller.h"
#include "menus/system/menu_buffer.h"
#include "menus/system/menu_primitives.h"
#include "menus/system/text_layout_watch.h"
#include "world/text_numbers.h"
#include "season/careerrun.h"
#include "game/season_hooks.h"
#include "world/seasonstate.h"
#include "support/career_world.h"
#include "support/grab_out.h"
#include "support/scratch_dir.h"
#include "support/source_db.h"
#include "support/test_world.h"
#include "support/menu_messages.h"
#include "world/clubs.h"
#include "world/fixtures.h"
#include "world/funcs.h"
#include "world/funcs_deals.h"
#include "world/funcs_finance.h"
#include "world/newsticker.h"
#include "world/players.h"
#include "season/savegame.h"

namespace {

constexpr int16_t kHuman = tw::kHumanClub;
constexpr int16_t kTextDoADay = 1893, kTextDoAWeek = 1894, kTextNewSeason = 1895, kTextGoToGame = 1896;

using menutest::CountMessages;
int CountAllMessages() {
  int n = 0;
  for (const MenuPrimCall& call : MenuPrims_Calls())
    if (call.name == "DoMessageBox") ++n;
  return n;
}

// The rows of a pop-up list up to its end.
std::vector<PopupRow> Rows(const PopupRow* list) {
  std::vector<PopupRow> rows;
  for (int i = 0; list[i].kind != POPUP_END; ++i) rows.push_back(list[i]);
  return rows;
}

// Division `division` of the game country holds these clubs (the rest empty).
void FillDivision(int16_t division, const std::vector<int16_t>& clubs) {
  for (int16_t club = 0; club < NUM_CLUBS; ++club)
    if (Club_GetDivision(club) == division && std::find(clubs.begin(), clubs.end(), club) == clubs.end())
      Club_SetDivision(club, 6);
  std::fill(std::begin(DivisionTable[division]), std::end(DivisionTable[division]), NO_TABLE_CLUB);
  for (size_t i = 0; i < clubs.size(); ++i) {
    DivisionTable[division][i] = static_cast<uint8_t>(clubs[i]);
    Club_SetCountry(clubs[i], 0);
    Club_SetDivision(clubs[i], division);
  }
}

// Only the clubs a test puts in a division play in the league (the league
// tables are built again from the clubs' divisions).
void EmptyLeague() {
  for (int16_t club = 0; club < NUM_CLUBS; ++club)
    if (club != kHuman && club != tw::kLeagueClub && club != tw::kForeignClub && club != tw::kMinorClub)
      Club_SetDivision(club, 6);
  for (auto& row : DivisionTable) std::fill(std::begin(row), std::end(row), NO_TABLE_CLUB);
}

// A league game of the club, played before today.
void PlayedGame(int16_t club, int16_t other) {
  const int16_t n = Fixture_Add(DayOfSeason - 3, COMP_LEAGUE, club, other, 0);
  ASSERT_GE(n, 0);
  Fixture_SetResult(n, 1, 0);
}

int gAutoSaves = 0;
int CountingAutoSave() { return ++gAutoSaves; }
int16_t gEligibility = 0;
int16_t FixedEligibility(int16_t) { return gEligibility; }
// The squad check the hub's probe answers with.
int16_t (*gEligibilityCheck)(int16_t) = GNW_CheckTeamEligibility;

// The hub's probe: the autosave counted, the squad check as the test chose.
int32_t HubProbe(const char* step, std::initializer_list<int32_t> args) {
  if (std::string(step) == "AutoSaveGame") return CountingAutoSave();
  return gEligibilityCheck(static_cast<int16_t>(*args.begin()));
}

class OfficeHubTest : public ClubScreenTest {
 protected:
  void SetUp() override {
    ClubScreenTest::SetUp();
    DayOfSeason = 100;
    EmptyLeague();
    FillDivision(0, {kHuman, 5, 6});
    FillDivision(1, {tw::kLeagueClub, 7, 8});
    gAutoSaves = 0;
    gEligibilityCheck = GNW_CheckTeamEligibility;
    OfficeHubStepProbe = HubProbe;
  }
  void Enter() {
    SetMenuEvent(MENU_EVENT_INIT);
    OfficeHub_Handler(nullptr);
  }
  void Draw() {
    SetMenuEvent(MENU_EVENT_DRAW);
    OfficeHub_Handler(nullptr);
  }
  const OfficeHubView& View() { return OfficeHub_View(); }
};

// ---- "Done" ----

TEST_F(OfficeHubTest, TheDoneListByDay) {
  const struct {
    const char* name;
    int16_t day;
    bool playsToday;
    std::vector<int16_t> texts;
    std::vector<int16_t> modes;  // ContinueMode each row sets
  } cases[] = {
      {"an ordinary day", 100, false, {kTextDoADay, kTextDoAWeek}, {0, 1}},
      {"the season's last day", 364, false, {kTextNewSeason}, {1}},
      {"a fixture day", 100, true, {kTextGoToGame}, {2}},
      {"a fixture on the last day", 364, true, {kTextGoToGame}, {2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture_ClearAll();
    DayOfSeason = c.day;
    if (c.playsToday) {
      ASSERT_GE(Fixture_Add(c.day, COMP_LEAGUE, kHuman, 5, 0), 0);
    }
    Enter();
    EXPECT_EQ((OfficeMode & OFFICE_PLAYS_TODAY) != 0, c.playsToday);
    const std::vector<PopupRow> rows = Rows(OfficeHub_DoneList());
    ASSERT_EQ(rows.size(), c.texts.size());
    for (size_t r = 0; r < rows.size(); ++r) {
      EXPECT_EQ(rows[r].text.number, c.texts[r]);
      EXPECT_TRUE(rows[r].flags & POPUP_ENABLED);
    }
    if (c.playsToday) continue;
    for (size_t r = 0; r < rows.size(); ++r) {
      MenuOption = 3;
      ContinueMode = -1;
      OfficeMode |= OFFICE_INFO_VIEW | OFFICE_BIDS_VIEW;
      PopupCall call{1, static_cast<int16_t>(r), nullptr, nullptr};
      EXPECT_EQ(rows[r].callback(&call), MENU_RESULT_LEAVE);
      EXPECT_EQ(ContinueMode, c.modes[r]);
      EXPECT_EQ(MenuOption, 46);
      EXPECT_EQ(OfficeMode & (OFFICE_BIDS_VIEW | OFFICE_SQUAD_VIEW), 0) << "a row leaving clears the sub-views";
      EXPECT_TRUE(OfficeMode & OFFICE_INFO_VIEW);
    }
  }
  // With a game today the day cannot be skipped.
  MenuOption = 3;
  EXPECT_EQ(OfficeHub_ChooseDone(0), MENU_RESULT_DONE);
  EXPECT_EQ(MenuOption, 3);
}

// ---- the club list ----

TEST_F(OfficeHubTest, TheListInBothViewsWithTheHumanClubPinned) {
  std::vector<int16_t> clubs = {20, 21, 22, 23, 24, 25, kHuman, 26, 27, 28, 29, 30, 31, 32, 33};  // 15
  FillDivision(0, clubs);
  Enter();
  const OfficeHubView& v = View();
  ASSERT_EQ(v.clubCount, 15);
  EXPECT_EQ(v.clubs[0], kHuman) << "the human club first";
  EXPECT_EQ(OfficeShownClub, kHuman);

  // Normal view: 8 rows on the left, 7 from row 16 on the right.
  for (int r = 0; r < OFFICE_LIST_ROWS; ++r) {
    SCOPED_TRACE(r);
    int index = -1;
    if (r < 8) index = r;
    if (r >= OFFICE_RIGHT_COLUMN && r < OFFICE_RIGHT_COLUMN + 7) index = 8 + r - OFFICE_RIGHT_COLUMN;
    EXPECT_EQ(v.rowClub[r], index < 0 ? -1 : v.clubs[index]);
    EXPECT_EQ(v.rowCrest[r], index < 0 ? OFFICE_NO_ICON : 105 + GNW_GetClubDbId(v.clubs[index]));
    EXPECT_EQ(v.rowColour[r], index == 0 ? 8 : 0) << "the shown club's row stands out";
  }

  // The information view: 12 rows, the first one the human club's whatever the scroll.
  OfficeHub_InfoBox(nullptr);
  Draw();
  EXPECT_TRUE(v.pinned);
  EXPECT_EQ(v.clubScrollIcon, OFFICE_ICON_CLUB_SCROLL);
  const struct {
    int16_t scroll;
    int firstOther;  // the list entry on row 1
  } steps[] = {{0, 1}, {1, 2}, {3, 4}, {3, 4}};
  for (const auto& s : steps) {
    SCOPED_TRACE(s.scroll);
    while (v.clubScroll < s.scroll && OfficeHub_ClubScrollDown(nullptr) == MENU_RESULT_REDRAW) Draw();
    Draw();
    EXPECT_EQ(v.clubScroll, s.scroll);
    EXPECT_EQ(v.rowClub[0], kHuman);
    for (int r = 1; r < OFFICE_COLUMN_ROWS; ++r) EXPECT_EQ(v.rowClub[r], v.clubs[s.firstOther + r - 1]) << r;
    EXPECT_EQ(v.rowClub[OFFICE_COLUMN_ROWS], -1);
    EXPECT_EQ(v.rowClub[OFFICE_RIGHT_COLUMN], -1) << "one column only";
  }
  EXPECT_EQ(OfficeHub_ClubScrollDown(nullptr), 0) << "the last club is on the last row";
  EXPECT_EQ(OfficeHub_ClubScrollUp(nullptr), MENU_RESULT_REDRAW);

  // A row picks its club; an empty row picks nothing.
  Draw();
  const int16_t picked = v.rowClub[5];
  EXPECT_EQ(OfficeHub_PickRow(5), MENU_RESULT_REDRAW);
  EXPECT_EQ(OfficeShownClub, picked);
  EXPECT_EQ(OfficeHub_PickRow(OFFICE_COLUMN_ROWS), 0);
  EXPECT_EQ(OfficeHub_PickRow(OFFICE_LIST_ROWS), 0);
  EXPECT_EQ(OfficeShownClub, picked);
  Draw();
  EXPECT_EQ(v.rowColour[5], 8);
  EXPECT_EQ(v.rowColour[0], 0);

  // In another division nothing is pinned; no rows at all in a sub-view.
  FillDivision(1, {40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53});
  OfficeHub_ChooseDivision(1);
  Draw();
  EXPECT_FALSE(v.pinned);
  OfficeHub_ClubScrollDown(nullptr);
  Draw();
  for (int r = 0; r < OFFICE_COLUMN_ROWS; ++r) EXPECT_EQ(v.rowClub[r], v.clubs[r + 1]) << r;
  OfficeHub_SquadInfo(nullptr);
  Draw();
  EXPECT_EQ(std::count(v.rowClub, v.rowClub + OFFICE_LIST_ROWS, -1), OFFICE_LIST_ROWS);
  EXPECT_EQ(OfficeHub_ClubScrollUp(nullptr), 0);
}

// ---- bids ----

TEST_F(OfficeHubTest, BidsMadeAndSalesAgreed) {
  GNW_SetClubBid(tw::kLeagueClub, 0, tw::kForward, 5000, 0);
  GNW_SetClubBid(tw::kForeignClub, 2, tw::kForward, 7000, 0);
  GNW_SetClubBid(tw::kForeignClub, 1, tw::kKeeper, 1234, 0);
  GNW_SetClubBid(kHuman, 3, tw::kMidfielder, 800, 0);
  Enter();
  OfficeHub_InfoBox(nullptr);
  OfficeHub_Bids(nullptr);
  Draw();
  const OfficeHubView& v = View();
  ASSERT_EQ(v.bidCount, 1);
  EXPECT_EQ(v.bidPlayer[0], tw::kMidfielder);
  EXPECT_EQ(v.bidRowPrice[0], 80000);
  EXPECT_EQ(v.bidRowName[0], GNW_GetPlayerTextNo(tw::kMidfielder));
  EXPECT_EQ(v.bidRowIcon[0], GNW_GetPositionTypeGraphic(tw::kMidfielder));
  EXPECT_EQ(v.bidRowPrice[1], MENU_BLANK_VALUE);
  EXPECT_EQ(v.noBidsMade, -1);

  ASSERT_EQ(v.saleCount, 2);
  const struct {
    int16_t player, bids, club;
    int32_t price;
    int16_t word;
  } want[] = {
      {tw::kKeeper, 1, tw::kForeignClub, 123400, 1882},  // "Bid"
      {tw::kForward, 2, -1, 700000, 1883},              // two clubs: none named, the higher price, "Bids"
  };
  for (const auto& w : want) {
    SCOPED_TRACE(w.player);
    const OfficeSale* sale = std::find_if(v.sales, v.sales + v.saleCount,
                                          [&](const OfficeSale& s) { return s.player == w.player; });
    ASSERT_NE(sale, v.sales + v.saleCount);
    EXPECT_EQ(sale->bids, w.bids);
    EXPECT_EQ(sale->club, w.club);
    EXPECT_EQ(sale->price, w.price);
    const int row = static_cast<int>(sale - v.sales);
    EXPECT_EQ(v.saleRowBids[row], w.bids);
    EXPECT_EQ(v.saleRowWord[row], w.word);
    EXPECT_EQ(v.saleRowPrice[row], w.price);
  }
  EXPECT_EQ(v.noSales, -1);
  EXPECT_EQ(v.salesScrollIcon, OFFICE_NO_ICON);
  EXPECT_EQ(OfficeHub_SalesScrollDown(nullptr), 0) << "two sales fit";

  // A club nobody bids for, and that bids for nobody.
  OfficeShownClub = 5;
  Draw();
  EXPECT_NE(OfficeShownClub, kHuman);
  EXPECT_EQ(v.bidCount, 0);
  EXPECT_EQ(v.saleCount, 0);
  EXPECT_EQ(v.noBidsMade, 1881);
  EXPECT_EQ(v.noSales, 1881);
}

TEST_F(OfficeHubTest, ABidRowOpensThePlayerAndComesBackToTheClub) {
  GNW_SetClubBid(tw::kForeignClub, 0, tw::kForward, 5000, 0);
  GNW_SetClubBid(5, 0, tw::kItalian, 900, 0);
  Enter();
  OfficeShownClub = 5;
  OfficeHub_InfoBox(nullptr);
  EXPECT_EQ(OfficeHub_BidRow(0), 0) << "only in the bids sub-view";
  OfficeHub_Bids(nullptr);
  Draw();
  EXPECT_EQ(OfficeHub_BidRow(1), 0) << "an empty row";
  EXPECT_EQ(OfficeHub_BidRow(0), MENU_RESULT_LEAVE);
  EXPECT_EQ(MenuOption, 4);
  EXPECT_EQ(MenuPlayer, tw::kItalian);
  EXPECT_EQ(MenuClub, tw::kForeignClub);
  EXPECT_EQ(PlayerPageReturnOption(), 3);
  EXPECT_EQ(OfficeMode & OFFICE_BIDS_VIEW, 0);
  Enter();
  EXPECT_EQ(OfficeShownClub, 5) << "the same club on return";
  Enter();
  EXPECT_EQ(OfficeShownClub, 5) << "kept once only, but nothing moves it";
}

TEST_F(OfficeHubTest, NineSalesScroll) {
  // Club 5's players 10-18 each draw a bid from club 6.
  PlayerCount = PlayerTotalCount = 20;
  for (int16_t p = tw::kPlayerCount; p < 20; ++p) Player_SetClub(p, PLAYER_CLUB_NONE);
  for (int16_t p = 10; p < 19; ++p) {
    Player_SetClub(p, 5);
    Player_SetPosition(p, p % 13);
  }
  for (int16_t slot = 0; slot < 4; ++slot) GNW_SetClubBid(6, slot, static_cast<int16_t>(10 + slot), 100, 0);
  for (int16_t slot = 0; slot < 4; ++slot) GNW_SetClubBid(7, slot, static_cast<int16_t>(14 + slot), 100, 0);
  GNW_SetClubBid(8, 0, 18, 100, 0);
  Enter();
  OfficeShownClub = 5;
  OfficeMode |= OFFICE_INFO_VIEW | OFFICE_BIDS_VIEW;
  Draw();
  const OfficeHubView& v = View();
  EXPECT_EQ(v.saleCount, 9);
  EXPECT_EQ(v.salesScrollIcon, OFFICE_ICON_SALES_SCROLL);
  EXPECT_EQ(OfficeHub_SalesScrollUp(nullptr), 0);
  EXPECT_EQ(OfficeHub_SalesScrollDown(nullptr), MENU_RESULT_REDRAW);
  EXPECT_EQ(OfficeHub_SalesScrollDown(nullptr), 0);
  Draw();
  EXPECT_EQ(v.saleRowPlayer[0], v.sales[1].player);
  EXPECT_EQ(v.saleRowPlayer[7], v.sales[8].player);
}

// ---- the information view ----

TEST_F(OfficeHubTest, TheRatingMarks) {
  Enter();
  OfficeHub_InfoBox(nullptr);
  const int16_t slot = GetClubRecordSlot(kHuman);
  ASSERT_GE(slot, 0);
  ClubSeasonMarks_SetRatings(slot, 7, 3);
  Draw();
  const OfficeHubView& v = View();
  EXPECT_STREQ(v.rating, "---") << "no game played yet";
  EXPECT_STREQ(v.position, "---");
  EXPECT_EQ(ClubSeasonMarks_GetRatingNow(slot), -1);
  EXPECT_EQ(ClubSeasonMarks_GetRatingBefore(slot), -1);
  EXPECT_EQ(v.ratingIcon, OFFICE_NO_ICON);

  PlayedGame(kHuman, 5);
  Draw();
  const int16_t rating = GNW_GetClubStrengthScore(kHuman);
  EXPECT_EQ(v.rating, std::to_string(rating));
  EXPECT_EQ(ClubSeasonMarks_GetRatingNow(slot), rating);
  EXPECT_EQ(ClubSeasonMarks_GetRatingBefore(slot), -1);
  EXPECT_EQ(v.ratingIcon, OFFICE_NO_ICON) << "nothing to compare with yet";
  EXPECT_EQ(v.position, std::to_string(GNW_GetClubLeaguePosition(kHuman) + 1));

  const struct {
    int8_t stored;
    int16_t icon;
  } cases[] = {{static_cast<int8_t>(rating + 5), OFFICE_ICON_DOWN}, {static_cast<int8_t>(rating - 1), OFFICE_ICON_UP}};
  for (const auto& c : cases) {
    ClubSeasonMarks_SetRatings(slot, c.stored, -1);
    Draw();
    EXPECT_EQ(ClubSeasonMarks_GetRatingNow(slot), rating);
    EXPECT_EQ(ClubSeasonMarks_GetRatingBefore(slot), c.stored);
    EXPECT_EQ(v.ratingIcon, c.icon);
    Draw();
    EXPECT_EQ(ClubSeasonMarks_GetRatingBefore(slot), c.stored) << "an unchanged rating leaves the marks";
  }

  // A club without a full record shows its rating and writes no marks.
  const std::vector<uint8_t> before(ClubSeasonMarks_Bytes(), ClubSeasonMarks_Bytes() + CLUB_SEASON_MARKS_SIZE);
  FillDivision(0, {kHuman, tw::kMinorClub});
  ASSERT_LT(GetClubRecordSlot(tw::kMinorClub), 0);
  PlayedGame(tw::kMinorClub, 5);
  OfficeShownClub = tw::kMinorClub;
  Draw();
  EXPECT_EQ(v.rating, std::to_string(GNW_GetClubStrengthScore(tw::kMinorClub)));
  EXPECT_EQ(v.ratingIcon, OFFICE_NO_ICON);
  EXPECT_EQ(std::vector<uint8_t>(ClubSeasonMarks_Bytes(), ClubSeasonMarks_Bytes() + CLUB_SEASON_MARKS_SIZE), before);
}

TEST_F(OfficeHubTest, TheInformationPanel) {
  Club_SetStand1Capacity(kHuman, 10);
  Club_SetStand3Capacity(kHuman, 5);
  Club_SetAvgAtt(kHuman, 9000);
  Club_SetAvgAtt(kHuman, 12345);  // the human club keeps 9,000 as its last average
  PlayedGame(kHuman, 5);
  PlayedGame(kHuman, 6);
  const int16_t next = Fixture_Add(DayOfSeason + 4, COMP_LEAGUE, 6, kHuman, 0);
  Enter();
  OfficeHub_InfoBox(nullptr);
  Draw();
  const OfficeHubView& v = View();
  EXPECT_EQ(v.gamesPlayed, 2);
  EXPECT_EQ(v.managerLabel, 30);
  EXPECT_EQ(v.managerName, GNW_GetPlayerTextNo(GNW_GetClubManager(kHuman)));
  EXPECT_STREQ(v.capacity, "15,000");
  EXPECT_STREQ(v.attendance, "12,345");
  EXPECT_EQ(v.attendanceIcon, OFFICE_ICON_UP);
  EXPECT_EQ(v.cash, GNW_GetClubSpendingBudget(kHuman));
  EXPECT_EQ(v.wageBill, GNW_GetClubWageBill(kHuman));
  EXPECT_EQ(v.nextFixture, next);
  EXPECT_STREQ(v.nextCompetition, "League");
  EXPECT_EQ(v.nextVenue, 1866);  // "(A)"
  EXPECT_EQ(v.nextOpponent, GNW_GetClubTextNo(GNW_GetClubDbId(6)));
  int16_t dayOfMonth = 0, month = 0, weekday = 0;
  GNW_GetDateOfDay(DayOfSeason + 4, &dayOfMonth, &month, &weekday);
  EXPECT_EQ(v.nextDate, std::to_string(dayOfMonth) + "/" + std::to_string(month));

  // A caretaker is named so.
  Player_SetCaretaker(GNW_GetClubManager(kHuman), 1);
  Draw();
  EXPECT_EQ(v.managerLabel, 1853);  // "C.Manager"

  // A computer club: no kept attendance, no icon; an empty ground "---".
  OfficeShownClub = 5;
  Draw();
  EXPECT_STREQ(v.attendance, "---");
  EXPECT_EQ(v.attendanceIcon, OFFICE_NO_ICON);
  EXPECT_EQ(v.nextFixture, -1);
}

// ---- Club Data ----

TEST_F(OfficeHubTest, TheClubDataRows) {
  const struct {
    const char* name;
    int16_t club;
    bool played, appointed;
    bool enabled[OFFICE_DATA_ROWS];
  } cases[] = {
      {"human, no game", kHuman, false, false, {false, false, false, true, true, false, false, false}},
      {"human, played", kHuman, true, false, {true, true, true, true, true, true, true, false}},
      {"human, just appointed", kHuman, true, true, {false, false, false, true, true, true, false, false}},
      {"computer, played", 5, true, false, {true, true, true, true, true, true, false, false}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture_ClearAll();
    if (c.played) PlayedGame(c.club, c.club == 5 ? 6 : 5);
    OfficeAppointmentFlag = c.appointed ? 1 : 0;
    Enter();
    OfficeShownClub = c.club;
    Draw();
    const std::vector<PopupRow> rows = Rows(OfficeHub_ClubDataList());
    ASSERT_EQ(rows.size(), static_cast<size_t>(OFFICE_DATA_ROWS));
    for (int r = 0; r < OFFICE_DATA_ROWS; ++r) EXPECT_EQ((rows[r].flags & POPUP_ENABLED) != 0, c.enabled[r]) << r;
  }
  SeasonCounter = 1;
  Draw();
  EXPECT_TRUE(OfficeHub_ClubDataList()[OFFICE_DATA_POSITION_HISTORY].flags & POPUP_ENABLED);
}

TEST_F(OfficeHubTest, ClubDataRefusals) {
  const std::string noGames = "You have not played any competitive games yet";
  OfficeAppointmentFlag = 0;
  Enter();
  // The statistics pages of a club without a game refuse and stay.
  for (int16_t row : {OFFICE_DATA_ATTENDANCE, OFFICE_DATA_GOALS, OFFICE_DATA_MISC, OFFICE_DATA_MATCH_STATS}) {
    MenuOption = 3;
    EXPECT_EQ(OfficeHub_ChooseClubDataRow(row), MENU_RESULT_REDRAW) << row;
    EXPECT_EQ(MenuOption, 3);
  }
  EXPECT_EQ(CountMessages(noGames), 4);

  // ... and so do they just after an appointment, games or not.
  PlayedGame(kHuman, 5);
  OfficeAppointmentFlag = 1;
  Draw();
  EXPECT_EQ(OfficeHub_ChooseClubDataRow(OFFICE_DATA_GOALS), MENU_RESULT_REDRAW);
  EXPECT_EQ(CountMessages(noGames), 5);
  OfficeAppointmentFlag = 0;
  Draw();
  EXPECT_EQ(OfficeHub_ChooseClubDataRow(OFFICE_DATA_GOALS), MENU_RESULT_LEAVE);
  EXPECT_EQ(MenuOption, 29);
  EXPECT_EQ(MenuClub, kHuman);

  // Team Sheet: another division's computer club does nothing at all.
  FillDivision(1, {tw::kLeagueClub, 7});
  OfficeHub_ChooseDivision(1);
  OfficeShownClub = tw::kLeagueClub;
  Draw();
  MenuOption = 3;
  const int messages = CountAllMessages();
  EXPECT_EQ(OfficeHub_ChooseClubDataRow(OFFICE_DATA_TEAM_SHEET), MENU_RESULT_DONE);
  EXPECT_EQ(MenuOption, 3);
  EXPECT_EQ(CountAllMessages(), messages);

  // A club of the human club's division without a game names itself.
  OfficeHub_ChooseDivision(0);
  OfficeShownClub = 6;
  Draw();
  EXPECT_EQ(OfficeHub_ChooseClubDataRow(OFFICE_DATA_TEAM_SHEET), MENU_RESULT_REDRAW);
  const std::string named =
      std::string(GetTextNoAddr(GNW_GetClubTextNo(GNW_GetClubDbId(6)))) + " have not played any competitive games yet";
  EXPECT_EQ(CountMessages(named), 1);
  EXPECT_EQ(MenuOption, 3);
  // A computer club has no match statistics.
  PlayedGame(6, 5);
  Draw();
  EXPECT_EQ(OfficeHub_ChooseClubDataRow(OFFICE_DATA_MATCH_STATS), MENU_RESULT_DONE);
  EXPECT_EQ(OfficeHub_ChooseClubDataRow(OFFICE_DATA_TEAM_SHEET), MENU_RESULT_LEAVE);
  EXPECT_EQ(MenuOption, 32);
  EXPECT_EQ(MenuClub, 6);
}

TEST_F(OfficeHubTest, TheFixturesRows) {
  Enter();
  OfficeShownClub = 5;
  const struct {
    int16_t row, day, option;
    bool refused;
  } cases[] = {
      {OFFICE_FIX_CLUB_FIXTURES, 100, 8, false},
      {OFFICE_FIX_RESULTS, 100, 11, false},
      {OFFICE_FIX_FRIENDLY, 100, 17, false},
      {OFFICE_FIX_FRIENDLY, 340, 3, true},
      {OFFICE_FIX_FRIENDLY, 366, 3, true},
  };
  DeadlineDay3 = 330;  // the close season starts at the last deadline
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row * 1000 + c.day);
    DayOfSeason = c.day;
    MenuOption = 3;
    MenuPrims_ClearCalls();
    EXPECT_EQ(OfficeHub_ChooseFixturesRow(c.row), c.refused ? MENU_RESULT_REDRAW : MENU_RESULT_LEAVE);
    EXPECT_EQ(MenuOption, c.option);
    EXPECT_EQ(CountMessages("Not available, players on holiday."), c.refused ? 1 : 0);
  }
  DayOfSeason = 100;
  OfficeHub_ChooseFixturesRow(OFFICE_FIX_CLUB_FIXTURES);
  EXPECT_EQ(MenuClub, 5) << "the shown club's fixtures";
}

// ---- Go To Game ----

TEST_F(OfficeHubTest, GoToGameChecks) {
  gEligibilityCheck = FixedEligibility;
  ASSERT_GE(Fixture_Add(DayOfSeason, COMP_LEAGUE, kHuman, 5, 0), 0);
  const struct {
    const char* name;
    int16_t eligibility;
    bool captain;
    const char* message;
    int16_t option;
  } cases[] = {
      {"three non-EU players too many", 2, true, "Maximum of 3 non E.U. players allowed in the Match Squad.", 7},
      {"a squad short", 1, true, "You don't have a full squad", 7},
      {"another short squad", 3, false, "You don't have a full squad", 7},
      {"no captain", 0, false, "Your side has no captain.", 7},
      {"all well", 0, true, nullptr, 46},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MenuPrims_ClearCalls();
    gEligibility = c.eligibility;
    Player_SetShirt(tw::kKeeper, 1);
    Player_SetCaptain(tw::kKeeper, c.captain ? 1 : 0);
    Enter();
    OfficeShownClub = 5;
    OfficeMode |= OFFICE_INFO_VIEW | OFFICE_SQUAD_VIEW;
    MenuOption = 3;
    MenuClub = 5;
    ContinueMode = 0;
    NewsTicker_PutLine("A line of news");
    const std::vector<PopupRow> rows = Rows(OfficeHub_DoneList());
    ASSERT_EQ(rows.size(), 1u);
    PopupCall call{1, 0, nullptr, nullptr};
    EXPECT_EQ(rows[0].callback(&call), MENU_RESULT_LEAVE);
    EXPECT_EQ(MenuOption, c.option);
    EXPECT_EQ(OfficeMode & (OFFICE_BIDS_VIEW | OFFICE_SQUAD_VIEW), 0);
    EXPECT_EQ(NewsTicker_State().lines[0][0], '\0') << "the ticker is emptied";
    if (c.message) {
      EXPECT_EQ(CountMessages(c.message), 1);
      EXPECT_EQ(MenuClub, kHuman) << "the human club's squad";
      EXPECT_EQ(ContinueMode, 0);
    } else {
      EXPECT_EQ(CountAllMessages(), 0);
      EXPECT_EQ(ContinueMode, 2);
      EXPECT_TRUE(OfficeMode & OFFICE_REFRESH) << "back on the human club after the game";
    }
  }
  // Back after the game: the human club again.
  Enter();
  EXPECT_EQ(OfficeShownClub, kHuman);
  // Without a game today there is nothing to go to.
  Fixture_ClearAll();
  Enter();
  MenuOption = 3;
  EXPECT_EQ(OfficeHub_GoToGame(), MENU_RESULT_DONE);
  EXPECT_EQ(MenuOption, 3);
}

TEST_F(OfficeHubTest, TheRealEligibilityCheckPassesASmallSquad) {
  // Fewer than sixteen shirts: the world's check has nothing to say.
  ASSERT_GE(Fixture_Add(DayOfSeason, COMP_LEAGUE, kHuman, 5, 0), 0);
  gEligibilityCheck = GNW_CheckTeamEligibility;
  Player_SetShirt(tw::kKeeper, 1);
  Player_SetCaptain(tw::kKeeper, 1);
  Enter();
  EXPECT_EQ(OfficeHub_GoToGame(), MENU_RESULT_LEAVE);
  EXPECT_EQ(MenuOption, 46);
  EXPECT_EQ(ContinueMode, 2);
}

// "You don't have a full squad" says who may not play and why (asked before
// the check, which may take his shirt), and what the manager can do.
int16_t TakesTheShirt(int16_t club) {
  const int16_t player = FirstIneligibleMatchPlayer(club, nullptr);
  if (player >= 0) Player_SetShirt(player, 0);
  return 1;
}

void OfficeKeepsOutSuspended(int16_t player) { Player_SetSuspension(player, 1); }
void OfficeKeepsOutInjured(int16_t player) { Player_SetInFlag(player, 1); }

TEST_F(OfficeHubTest, AShortSquadsRefusalSaysWhoMayNotPlay) {
  ASSERT_GE(Fixture_Add(DayOfSeason, COMP_LEAGUE, kHuman, 5, 0), 0);
  const struct {
    const char* name;
    void (*keepsOut)(int16_t);
    int16_t (*check)(int16_t);
    int16_t eligibility;
    const char* message;
  } cases[] = {
      {"he keeps his shirt", OfficeKeepsOutSuspended, FixedEligibility, 1,
       "You don't have a full squad\nJ.Safehands (shirt 1) is suspended.\n"
       "Swap his shirt with a player who can play."},
      {"no one to take his place", OfficeKeepsOutSuspended, TakesTheShirt, 1,
       "You don't have a full squad\nJ.Safehands (shirt 1) is suspended.\n"
       "No player is free to take his place, so he loses his shirt."},
      {"injured", OfficeKeepsOutInjured, FixedEligibility, 1,
       "You don't have a full squad\nJ.Safehands (shirt 1) is injured.\n"
       "Swap his shirt with a player who can play."},
      // Too many from outside the Union: nothing more to say.
      {"non-EU", OfficeKeepsOutSuspended, FixedEligibility, 2,
       "Maximum of 3 non E.U. players allowed in the Match Squad."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MenuPrims_ClearCalls();
    gEligibilityCheck = c.check;
    gEligibility = c.eligibility;
    Player_SetShirt(tw::kKeeper, 1);
    Player_SetCaptain(tw::kKeeper, 1);
    Player_SetSuspension(tw::kKeeper, 0);
    Player_SetInFlag(tw::kKeeper, 0);
    c.keepsOut(tw::kKeeper);
    Enter();
    EXPECT_EQ(OfficeHub_GoToGame(), MENU_RESULT_LEAVE);
    EXPECT_EQ(MenuOption, 7);
    EXPECT_EQ(CountAllMessages(), 1);
    std::string shown;
    for (const MenuPrimCall& call : MenuPrims_Calls())
      if (call.name == "DoMessageBox") shown = call.text;
    EXPECT_EQ(shown, c.message);
  }
}

// Each reason a player may not play has its own line in the refusal, "not
// available" among them (the world keeps no such players yet, so no squad
// check can name one: the message is asked for directly).
TEST_F(OfficeHubTest, EachReasonHasItsLineInTheRefusal) {
  const struct {
    int16_t reason;
    const char* line;
  } cases[] = {
      {MATCH_INELIGIBLE_INJURED, "J.Safehands (shirt 3) is injured."},
      {MATCH_INELIGIBLE_UNAVAILABLE, "J.Safehands (shirt 3) is not available."},
      {MATCH_INELIGIBLE_SUSPENDED, "J.Safehands (shirt 3) is suspended."},
      {MATCH_INELIGIBLE_EURO_BAN, "J.Safehands (shirt 3) is banned from European matches."},
      {MATCH_INELIGIBLE_CUP_TIED, "J.Safehands (shirt 3) is cup-tied."},
  };
  Player_SetShirt(tw::kKeeper, 3);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    char message[256];
    OfficeHub_IncompleteSquadMessage(tw::kKeeper, 3, c.reason, message, sizeof message);
    EXPECT_EQ(std::string(message),
              std::string("You don't have a full squad\n") + c.line + "\nSwap his shirt with a player who can play.");
  }
  EXPECT_EQ(OfficeHub_IneligibleText(MATCH_ELIGIBLE), -1);
}

// ---- entry ----

TEST_F(OfficeHubTest, AutosaveOnlyOnANewMonth) {
  const struct {
    int16_t month;
    int saves;
  } visits[] = {{6, 0}, {6, 0}, {7, 1}, {7, 1}, {8, 2}, {7, 3}};
  for (const auto& visit : visits) {
    SCOPED_TRACE(visit.month);
    Month = visit.month;
    Enter();
    EXPECT_EQ(gAutoSaves, visit.saves);
    Draw();
    EXPECT_EQ(gAutoSaves, visit.saves) << "a redraw never saves";
  }
}

TEST_F(OfficeHubTest, ANewGameStartsOnTheHumanClub) {
  Enter();
  OfficeHub_ChooseDivision(1);
  EXPECT_EQ(OfficeShownDivision, 1);
  Enter();
  EXPECT_EQ(OfficeShownDivision, 1) << "the hub remembers where it was";
  OfficeNewGameFlag = 1;
  Enter();
  EXPECT_EQ(OfficeNewGameFlag, 0);
  EXPECT_EQ(OfficeShownClub, kHuman);
  EXPECT_EQ(OfficeShownDivision, 0);
}

TEST_F(OfficeHubTest, DivisionRows) {
  Enter();
  const std::vector<PopupRow> rows = Rows(OfficeHub_DivisionList());
  const int16_t divisions = GNW_CountCountryDivisions();
  ASSERT_EQ(rows.size(), static_cast<size_t>(divisions + 1));
  for (int16_t d = 0; d < divisions; ++d) {
    EXPECT_EQ(rows[d].text.number, GNW_GetDivisionNameTextNo(d));
    EXPECT_EQ((rows[d].flags & POPUP_TICKED) != 0, d == 0);
  }
  EXPECT_EQ(rows[divisions].text.number, 857);  // "Rest of the World"

  const struct {
    int16_t division;
    int16_t result, shownDivision, shownClub;
  } steps[] = {
      {0, MENU_RESULT_DONE, 0, kHuman},                 // the division shown: nothing
      {1, MENU_RESULT_REDRAW, 1, -1},                   // the human club is not there: the first club
      {1, MENU_RESULT_DONE, 1, -2},                     // -2: the club stays
      {0, MENU_RESULT_REDRAW, 0, kHuman},               // the human club's own division: his club
      {NUM_DIVISIONS, MENU_RESULT_DONE, 0, kHuman},     // no such division
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.division);
    const int16_t before = OfficeShownClub;
    OfficeMode |= OFFICE_INFO_VIEW;
    EXPECT_EQ(OfficeHub_ChooseDivision(s.division), s.result);
    Draw();
    EXPECT_EQ(OfficeShownDivision, s.shownDivision);
    int16_t want = s.shownClub;
    if (s.shownDivision == 1 && s.result == MENU_RESULT_REDRAW) want = OfficeHub_View().clubs[0];  // its first club
    if (s.shownClub == -2) want = before;
    EXPECT_EQ(OfficeShownClub, want);
    EXPECT_EQ(OfficeHub_View().divisionName, GNW_GetDivisionNameTextNo(OfficeShownDivision));
  }
  OfficeMode |= OFFICE_BIDS_VIEW;
  EXPECT_EQ(OfficeHub_ChooseDivision(OFFICE_REST_OF_WORLD), MENU_RESULT_LEAVE);
  EXPECT_EQ(MenuOption, 79);
  EXPECT_EQ(OfficeMode & OFFICE_BIDS_VIEW, 0);
}

TEST_F(OfficeHubTest, TheViewButtons) {
  Enter();
  OfficeHub_InfoBox(nullptr);
  const struct {
    int16_t (*button)(MenuHotspot*);
    uint8_t views;
  } presses[] = {
      {OfficeHub_Bids, OFFICE_BIDS_VIEW},  {OfficeHub_SquadInfo, OFFICE_SQUAD_VIEW},
      {OfficeHub_Bids, OFFICE_BIDS_VIEW},  {OfficeHub_Bids, 0},
      {OfficeHub_SquadInfo, OFFICE_SQUAD_VIEW}, {OfficeHub_SquadInfo, 0},
  };
  for (const auto& p : presses) {
    EXPECT_EQ(p.button(nullptr), MENU_RESULT_REDRAW);
    EXPECT_EQ(OfficeMode & (OFFICE_BIDS_VIEW | OFFICE_SQUAD_VIEW), p.views);
  }
  OfficeHub_SquadInfo(nullptr);
  Draw();
  int16_t counts[4][4];
  GNW_CountSquadByPositionType(kHuman, counts);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_EQ(OfficeHub_View().squadCounts[r][c], counts[r][c]);
  EXPECT_EQ(OfficeHub_InfoBox(nullptr), MENU_RESULT_REDRAW);
  EXPECT_EQ(OfficeMode & OFFICE_INFO_VIEW, 0);

  OfficeShownClub = 5;
  EXPECT_EQ(OfficeHub_Squad(nullptr), MENU_RESULT_LEAVE);
  EXPECT_EQ(MenuOption, 7);
  EXPECT_EQ(ReturnMenuOption, 3);
  EXPECT_EQ(MenuClub, 5);
}

// ---- the hidden debug spots ----

TEST_F(OfficeHubTest, TheSoakSwitchInTheCorners) {
  Enter();
  const struct {
    std::vector<int> corners;
    int32_t soak;
  } cases[] = {
      {{0, 1, 0}, 1},
      {{0, 1, 0}, 0},        // and off again
      {{0, 0, 1, 0}, 1},     // a second left click starts again
      {{1, 0, 1}, 1},        // right first: not yet
      {{0}, 0},              // ... completed by this left one
      {{0, 1, 1, 0, 1}, 0},  // a wrong click in the middle: not yet
  };
  SoakRunActive = 0;
  for (const auto& c : cases) {
    for (int corner : c.corners) OfficeHub_DebugCorner(corner);
    EXPECT_EQ(SoakRunActive, c.soak);
  }
  SoakRunActive = 1;
  Draw();
  EXPECT_EQ(OfficeHub_View().debugLabel, 1014);  // "Debug Screen"
  SoakRunActive = 0;
}

TEST_F(OfficeHubTest, TheDebugMoneySpots) {
  Enter();
  const int32_t club = GNW_GetClubBalance(kHuman), pool = MoneyPool;
  // The flag starts at 0: the spots do nothing.
  EXPECT_EQ(OfficeHub_DebugPay(nullptr), MENU_RESULT_DONE);
  EXPECT_EQ(GNW_GetClubBalance(kHuman), club);
  while (OfficeHub_DebugFlag() != 1) OfficeHub_DebugRollFlag(nullptr);
  EXPECT_EQ(OfficeHub_DebugPay(nullptr), MENU_RESULT_REDRAW);
  EXPECT_EQ(GNW_GetClubBalance(kHuman), club + OFFICE_DEBUG_MONEY);
  EXPECT_EQ(MoneyPool, pool - OFFICE_DEBUG_MONEY);
  OfficeHub_DebugTake(nullptr);
  OfficeHub_DebugTake(nullptr);
  EXPECT_EQ(GNW_GetClubBalance(kHuman), club - OFFICE_DEBUG_MONEY);
  EXPECT_EQ(MoneyPool, pool + OFFICE_DEBUG_MONEY);
  // A club takes back no more than it has.
  OfficeShownClub = 5;
  Club_SetBalance(5, 1000);
  OfficeHub_DebugTake(nullptr);
  EXPECT_EQ(GNW_GetClubBalance(5), 0);
  EXPECT_EQ(MoneyPool, pool + OFFICE_DEBUG_MONEY + 1000);
  while (OfficeHub_DebugFlag() != 0) OfficeHub_DebugRollFlag(nullptr);
  EXPECT_EQ(OfficeHub_DebugPay(nullptr), MENU_RESULT_DONE);
  EXPECT_EQ(GNW_GetClubBalance(5), 0);
}

// ---- in the menu loop ----

class OfficeHubRunTest : public ClubScreenRunTest {
 protected:
  void SetUp() override {
    ClubScreenRunTest::SetUp();
    DayOfSeason = 100;
    EmptyLeague();
    FillDivision(0, {kHuman, 5, 6});
    FillDivision(1, {tw::kLeagueClub, 7, 8});
    gEligibilityCheck = GNW_CheckTeamEligibility;
    OfficeHubStepProbe = HubProbe;
  }
  // The middle of row `row` of the list that the button at (x, y, 160, 30) opens.
  static std::pair<int, int> ListRow(PopupRow* list, int x, int y, int row) {
    PopupLayout layout{};
    LayoutPopupList(list, &layout);
    const int h = layout.header[0].h;
    const int top = y + 30 + h > 480 ? y - h : y + 30;
    return {x + 20, top + row * layout.rowHeight + layout.rowHeight / 2};
  }
};

TEST_F(OfficeHubRunTest, InfoBoxBidsSquadInfoAndADivision) {
  // The lists as the screen will make them.
  SetMenuEvent(MENU_EVENT_DRAW);
  OfficeHub_Refresh();
  const auto division1 = ListRow(OfficeHub_DivisionList(), 78, 408, 1);
  using menutest::ClickAt;
  ASSERT_TRUE(Run(ManagersOfficeMenu, {
                                          ClickAt(10, 320, 455),                    // Info Box
                                          ClickAt(60, 448, 379),                    // Bids
                                          ClickAt(110, 576, 379),                   // Squad Info
                                          ClickAt(160, 158, 423),                   // the division's button
                                          ClickAt(210, division1.first, division1.second),
                                          ClickAt(260, 320, 423),                   // Squad
                                      }));
  EXPECT_EQ(OfficeMode & (OFFICE_INFO_VIEW | OFFICE_BIDS_VIEW | OFFICE_SQUAD_VIEW),
            OFFICE_INFO_VIEW | OFFICE_SQUAD_VIEW);
  EXPECT_EQ(OfficeShownDivision, 1);
  EXPECT_EQ(MenuOption, 7);
  EXPECT_EQ(ReturnMenuOption, 3);
  EXPECT_EQ(MenuClub, OfficeShownClub);
  EXPECT_EQ(GNW_GetClubDivisionIndex(MenuClub), 1);
}

// "Go To Game" with the keeper of shirt 1 suspended: the refusal's three
// lines (the squad short, who and why, what to do) fit its box and read
// (grab); a click closes it and the squad opens.
TEST_F(OfficeHubRunTest, AShortSquadsRefusalReads) {
  ASSERT_GE(Fixture_Add(DayOfSeason, COMP_LEAGUE, kHuman, 5, 0), 0);
  gEligibilityCheck = FixedEligibility;
  gEligibility = 1;
  Player_SetShirt(tw::kKeeper, 1);
  Player_SetCaptain(tw::kKeeper, 1);
  Player_SetSuspension(tw::kKeeper, 1);
  SetMenuEvent(MENU_EVENT_INIT);
  OfficeHub_Enter();
  OfficeHub_Refresh();
  const auto go = ListRow(OfficeHub_DoneList(), 402, 440, 0);
  using menutest::ClickAt;
  TextFit_Enable(true);
  ASSERT_TRUE(Run(ManagersOfficeMenu, {ClickAt(10, 482, 455), ClickAt(60, go.first, go.second),
                                       menutest::KeyAt(150, "ScrollLock"), ClickAt(200, 320, 240)}));
  EXPECT_EQ(MenuOption, 7);
  EXPECT_THAT(TextFit_Faults(), ::testing::IsEmpty());
  EXPECT_THAT(TextFit_ContrastFaults(), ::testing::IsEmpty());
  TextFit_Enable(false);
  menutest::KeepGrab("office_short_squad.tga");
}

// The hidden soak switch: left, right, left in the bottom corners, then
// "Squad" leaves.
TEST_F(OfficeHubRunTest, TheCornersSwitchTheSoakRunOn) {
  SoakRunActive = 0;
  using menutest::ClickAt;
  ASSERT_TRUE(Run(ManagersOfficeMenu,
                  {ClickAt(10, 6, 472), ClickAt(60, 630, 472), ClickAt(110, 6, 472), ClickAt(160, 320, 423)}));
  EXPECT_EQ(SoakRunActive, 1);
  EXPECT_EQ(OfficeHub_View().debugLabel, 1014);
  EXPECT_EQ(MenuOption, 7);
  SoakRunActive = 0;
}

TEST_F(OfficeHubRunTest, DoneDoesADay) {
  SetMenuEvent(MENU_EVENT_INIT);
  OfficeHub_Enter();
  OfficeHub_Refresh();
  OfficeMode |= OFFICE_FIRST_VISIT;
  const auto first = ListRow(OfficeHub_DoneList(), 402, 440, 0);
  const auto second = ListRow(OfficeHub_DoneList(), 402, 440, 1);
  using menutest::ClickAt;
  ASSERT_TRUE(Run(ManagersOfficeMenu, {ClickAt(10, 482, 455), ClickAt(60, first.first, first.second)}));
  EXPECT_EQ(MenuOption, 46);
  EXPECT_EQ(ContinueMode, 0);
  ASSERT_TRUE(Run(ManagersOfficeMenu, {ClickAt(10, 482, 455), ClickAt(60, second.first, second.second)}));
  EXPECT_EQ(MenuOption, 46);
  EXPECT_EQ(ContinueMode, 1);
  // Where the scripts click: the list opens above the button.
  EXPECT_LT(second.second, 440);
  std::printf("Done list rows at y %d and %d\n", first.second, second.second);
}

}  // namespace

// ---- a career's hub in the menu loop ----

namespace fs = std::filesystem;

class OfficeHubCareerTest : public CareerWorldTest {
 protected:
  void SetUp() override {
    CareerWorldTest::SetUp();
    human_ = LoadCareerWorld({.country = 0, .seed = 1, .club = -1, .seasons = 0});
    if (human_ < 0) return;
    // Days played until the club has played twice.
    for (int days = 0; days < 80 && GNW_CountClubGamesPlayed(human_) < 2; ++days) Career_PlayDay();
    scratch_ = std::make_unique<ScratchDir>("officehub");
    menutest::OpenMenusOverCareer();
    MenuManager = 1;
    MenuClub = human_;
    gEligibilityCheck = GNW_CheckTeamEligibility;
    OfficeHubStepProbe = HubProbe;
  }
  void TearDown() override {
    SetMenuSystemRunning(false);
    if (IsMenuSystemOpen()) UninitSetOfMenus();
    scratch_.reset();
    CareerWorldTest::TearDown();
  }

  void Run(const std::vector<menutest::Step>& steps, uint32_t limit = 3000) {
    EXPECT_TRUE(menutest::RunDriven(steps, limit, [] { PushAndRunMenu(ManagersOfficeMenu); }))
        << "the hub did not leave by itself";
  }

  // The grabs so far, renamed in order; copied out with GAFFERON_GRAB_OUT set.
  int KeepGrabs(const std::string& prefix) {
    int kept = 0;
    for (int n = 1; n < 10; ++n) {
      char name[32];
      std::snprintf(name, sizeof name, "grab%04d.tga", n);
      if (!fs::exists(name)) break;
      const std::string kept_name = prefix + std::to_string(n) + ".tga";
      fs::rename(name, kept_name);
      ++kept;
      CopyGrabOut(kept_name, kept_name);
    }
    return kept;
  }

  int16_t human_ = -1;
  std::unique_ptr<ScratchDir> scratch_;
};

// The human club's division in both columns, then Info Box, Bids, Squad Info
// and Squad; each view grabbed.
TEST_F(OfficeHubCareerTest, TheViewsOfACareer) {
  ASSERT_GE(human_, 0);
  using menutest::ClickAt;
  using menutest::KeyAt;
  Run({KeyAt(10, "ScrollLock"), ClickAt(40, 320, 455), KeyAt(90, "ScrollLock"), ClickAt(120, 448, 379),
       KeyAt(170, "ScrollLock"), ClickAt(200, 576, 379), KeyAt(250, "ScrollLock"), ClickAt(280, 320, 423)});
  EXPECT_EQ(MenuOption, 7);
  EXPECT_EQ(OfficeShownClub, human_);
  const OfficeHubView& v = OfficeHub_View();
  EXPECT_EQ(v.clubCount, GNW_GetDivisionSize(GNW_GetClubDivisionIndex(human_)));
  EXPECT_EQ(v.clubs[0], human_);
  EXPECT_GE(v.gamesPlayed, 2);
  EXPECT_EQ(KeepGrabs("office"), 4);
}

// ---- a saved career loaded by a program started again ----

namespace {

// Everything the Info Box shows of the shown club, as words.
std::vector<std::string> ShownInfoBox() {
  SetMenuEvent(MENU_EVENT_INIT);
  OfficeHub_Handler(nullptr);
  SetMenuEvent(MENU_EVENT_DRAW);
  OfficeHub_Handler(nullptr);
  const OfficeHubView& v = OfficeHub_View();
  auto text = [](int16_t number) { return std::string(number >= 0 ? GetTextNoAddr(number) : "(none)"); };
  return {text(v.clubName),         text(v.managerLabel),     text(v.managerName),
          v.form,                   v.position,               std::to_string(v.positionIcon),
          v.capacity,               v.attendance,             std::to_string(v.attendanceIcon),
          v.rating,                 std::to_string(v.ratingIcon), std::to_string(v.cash),
          std::to_string(v.spending), std::to_string(v.revenue), std::to_string(v.wageBill),
          std::to_string(v.maxWage), v.nextCompetition,       v.nextDate,
          text(v.nextOpponent),     text(v.nextVenue)};
}

}  // namespace

// The manager names himself, the career is saved, the program ends and starts
// again with every module fresh, and the game is loaded from the slot: the
// Info Box shows the manager's name and every figure as it did when saved.
TEST_F(OfficeHubCareerTest, TheInfoBoxOfALoadedCareerIsAsSaved) {
  ASSERT_GE(human_, 0);
  constexpr int16_t kSlot = 2;
  std::memcpy(ManagerName_Buffer(), "B.Player            ", MANAGER_NAME_LENGTH);
  ManagerName_Done(nullptr);
  OfficeMode = OFFICE_FIRST_VISIT | OFFICE_REFRESH | OFFICE_INFO_VIEW;
  const std::vector<std::string> saved = ShownInfoBox();
  ASSERT_EQ(saved[2], "B.Player");
  ASSERT_EQ(OfficeShownClub, human_);
  fs::create_directories("SaveData");
  ASSERT_EQ(SaveGameSlot(kSlot), SAVE_OK) << SaveGame_LastError();

  // Quit, and start again.
  SetMenuSystemRunning(false);
  UninitSetOfMenus();
  ResetEngine();
  // The menus' pak files here are links to the built game's: the database's
  // pak goes in their place, not through them.
  fs::remove_all("pakfiles");
  srcdb::MountPak({{"STATS\\TOTSTAT.DAT", srcdb::BuiltTotStat()}, {"STATS\\NAMES.DAT", srcdb::BuiltNames()}});
  StartWindowAndTimer();
  PlatSetVirtualAutoAdvance(true);
  SeasonHooks_ConnectGame();
  ASSERT_EQ(LoadGameSlot(kSlot), SAVE_OK) << SaveGame_LastError();
  fs::remove_all("pakfiles");  // the menus link the built game's paks here
  menutest::OpenMenusOverCareer();
  FrontEnd_TakeLoadedCareer();
  gEligibilityCheck = GNW_CheckTeamEligibility;
  OfficeHubStepProbe = HubProbe;
  OfficeMode = OFFICE_FIRST_VISIT | OFFICE_INFO_VIEW;
  const std::vector<std::string> loaded = ShownInfoBox();
  EXPECT_EQ(OfficeShownClub, human_);
  EXPECT_EQ(loaded, saved);
  EXPECT_STREQ(GNW_GetPlayerName(GNW_GetClubManager(human_)), "B.Player");
}

// The soak tool's analysis screens: the world's money (option 63), the
// deficient squads (64), a club picker (65), one club's squad and money (66)
// and the soak target page with the cups' next match days (67). A row of
// buttons links them; the soak flag and the soak options are switched there
// too. They are opened from the club fixtures' hidden shortcut, and leave to
// the fixtures (option 8) when opened from there, else to the office (3).
#pragma once

#include <cstddef>
#include <cstdint>

#include "menus/debug/soak_run.h"
#include "menus/system/menu_interpreter.h"

extern const MenuItem SoakMoneyMenu[];
extern const MenuItem SoakSquadsMenu[];
extern const MenuItem SoakPickTeamMenu[];
extern const MenuItem SoakClubMenu[];
extern const MenuItem SoakFixturesMenu[];

// ---- the grouping shared by the screens ----

// Groups 0-5 the game country's league divisions, 6 everything else ("Other
// Data").
constexpr int SOAK_GROUPS = 7;
constexpr int SOAK_OTHER_GROUP = 6;
// The group of a club with a database number: its division when that is a
// league division with clubs and the club plays in the game country, else 6.
int16_t SoakClubGroup(int16_t club);
// An amount as the screens show it: 1,000 or more in thousands with "K".
const char* SoakMoneyText(int64_t amount);

// ---- Money (63) ----

constexpr int SOAK_MONEY_ROWS = 8;
constexpr int SOAK_MAX_DIGITS = 7;
constexpr uint64_t SOAK_MAX_VALUE = 9999999000ull;
struct SoakMoneyGroup {
  int64_t balance = 0;
  int64_t wages = 0;
  int64_t budget = 0;
  int16_t clubs = 0;
  int64_t averageWage = 0;
  int64_t averageBudget = 0;
};
struct SoakMoneyClub {
  int16_t club;
  int32_t balance;
  int32_t budget;
};
struct SoakMoneyView {
  SoakMoneyGroup groups[SOAK_GROUPS];
  SoakMoneyClub clubs[250];
  int16_t count = 0;  // clubs whose budget is at or below the maximum value
  int16_t first = 0;  // the list's first shown row
  int16_t digits[SOAK_MAX_DIGITS] = {};  // of the maximum value in thousands, the highest first
};
const SoakMoneyView& SoakMoney_View();
// A click on digit k (0 the highest): up (9 goes round to 0), or down with
// the right button (0 round to 9). The value follows the digits; a step that
// did not move it by exactly the digit's worth is undone.
int16_t SoakMoney_StepDigit(int k, bool down);
int16_t SoakMoney_Scroll(int step);

// ---- Deficient squads (64) ----

constexpr int SOAK_SQUAD_ROWS = 6;
constexpr int SOAK_DEFICIENT_MAX = 250;
constexpr int SOAK_EMPTY_MAX = 1000;
struct SoakDeficientRow {
  int16_t club;
  int16_t size;       // players
  int16_t available;  // less the suspended, injured and unavailable
  int16_t players[4];
  int16_t suspended, injured, unavailable;
};
struct SoakEmptyPosition {
  int16_t club;
  int16_t type;  // 0-3
};
struct SoakSquadsView {
  SoakDeficientRow deficient[SOAK_DEFICIENT_MAX];
  int16_t deficientCount = 0;
  int16_t deficientFirst = 0;
  SoakEmptyPosition empty[SOAK_EMPTY_MAX];
  int16_t emptyCount = 0;
  int16_t emptyFirst = 0;
  int32_t groupPlayers[SOAK_GROUPS][4] = {};
};
const SoakSquadsView& SoakSquads_View();
// Scrolls the first (list 0) or the second list by one row.
int16_t SoakSquads_Scroll(int list, int step);

// ---- Pick Team (65) ----

constexpr int SOAK_PICK_ROWS = 18;
struct SoakPickView {
  int16_t division = 0;
  int16_t divisionClubs[250];
  int16_t divisionCount = 0;
  int16_t divisionFirst = 0;
  int16_t foreign[250];
  int16_t foreignCount = 0;
  int16_t firstColumn = 0;   // clubs of the first foreign column: (count + 1) / 2
  int16_t foreignFirst = 0;  // the page of both foreign columns, a multiple of 18
};
const SoakPickView& SoakPick_View();
int16_t SoakPick_ScrollDivision(int step);
int16_t SoakPick_PageForeign(int step);
int16_t SoakPick_ChooseDivision(int16_t division);
// A click on row r of column c (0 the division, 1 and 2 the foreign clubs):
// the club picked and Squads opened, coming back here.
int16_t SoakPick_Click(int column, int row);
// The club the Squads page shows (the human club until one is picked).
int16_t SoakPickedClub();

// ---- Squads (66) ----

struct SoakClubView {
  int16_t club = -1;
  SquadDeficiencyCounts counts{};
  int16_t bought[4] = {}, sold[4] = {};
  int64_t feesPaid = 0, feesReceived = 0;
  int32_t wageBill = 0;
  int64_t income = 0, expenditure = 0, profit = 0;
};
const SoakClubView& SoakClub_View();

// ---- Fixtures/Soak (67) ----

constexpr int SOAK_CUPS = 7;
struct SoakFixturesView {
  int16_t cupCompetition[SOAK_CUPS];  // the first code of each cup
  int16_t cupDay[SOAK_CUPS];          // its next match day, or -5..-1
  int16_t cupText[SOAK_CUPS];         // what stands for a negative day (-1: nothing)
  int16_t nextUnplayed = -1;          // the human club's fixture the fixing is about
};
const SoakFixturesView& SoakFixtures_View();
// The text that stands for a cup's day of -5 to -2; -1 (and any other day)
// shows nothing (-1).
int16_t SoakCupDayText(int16_t day);
// The page's clicks: the date parts (0 day, 1 month, 2 year), the weeks and
// matches (+1, or -1 with the right button), the next match day, the next
// cup match, the fixing and its two goal counts (each 0, 1, 2, 0 ...).
int16_t SoakFixtures_StepDate(int part, int step);
int16_t SoakFixtures_StepWeeks(int step);
int16_t SoakFixtures_StepMatches(int step);
int16_t SoakFixtures_MatchDay();
int16_t SoakFixtures_CupMatch();
// "Home Vs Away" of a fixture into `out` (empty for no fixture); answers out.
const char* SoakFixtureText(int16_t fixture, char* out, size_t size);
int16_t SoakFixtures_ToggleFixing();
int16_t SoakFixtures_CycleGoals(int side);

// ---- the button row and the exit ----

// The soak flag switched, the exit (8 when the screens were opened from the
// fixtures, else 3), a screen of the row opened.
int16_t Soak_ToggleRun();
int16_t Soak_Exit();
int16_t Soak_Open(int16_t option);
// The option the screens leave to, noted on entry from outside them.
int16_t SoakReturnOption();

void SoakScreens_Reset();

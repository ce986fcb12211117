// The Manager's Office hub (option 3): see managers_office.h.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <limits>
#include <string>

#include "clubsim/clubfacade.h"
#include "engine/debug.h"
#include "engine/rand.h"
#include "engine/reset.h"
#include "menus/screens/club/player_page.h"
#include "menus/screens/office/managers_office.h"
#include "menus/screens/start/save_and_load.h"
#include "menus/front_end/front_end_controller.h"
#include "menus/system/menu_buffer.h"
#include "menus/system/menu_machine.h"
#include "menus/system/menu_primitives.h"
#include "world/money_format.h"
#include "world/text_numbers.h"
#include "world/clubs.h"
#include "world/fixtures.h"
#include "world/funcs.h"
#include "world/funcs_deals.h"
#include "world/funcs_finance.h"
#include "world/funcs_records.h"
#include "world/newsticker.h"
#include "world/players.h"

// Bit flags shared by the hub's steps: first visit, refresh, information view, bids and squad
// sub-views, and whether the human club plays today. Starting with OFFICE_FIRST_VISIT and
// OFFICE_REFRESH makes the first entry record the month without an autosave and show the human
// club in its own division.
uint8_t OfficeMode = OFFICE_FIRST_VISIT | OFFICE_REFRESH;
// -1 means no club. OfficeHub_Refresh replaces a club that is not in the shown division's list
// with the list's first club, or with -1 when the list is empty.
int16_t OfficeShownClub = -1;
// An index among the game country's divisions. OfficeHub_Refresh moves it back to the human club's
// division when it falls outside the divisions that exist.
int16_t OfficeShownDivision = 0;
// Handed to AskStep around the monthly autosave and the team eligibility check. OfficeHub_Reset
// clears it to nullptr.
StepProbe OfficeHubStepProbe = nullptr;

namespace {

// ---- text numbers ----
constexpr int16_t kOfficeTextManager = 30, kTextCaretaker = 1853;
constexpr int16_t kTextOffice = 700, kTextDebugScreen = 1014;
constexpr int16_t kTextForm = 1854, kTextLeaguePosition = 1855, kTextCapacity = 1856, kOfficeTextAttendance = 1857,
                  kTextRating = 1858, kTextCash = 1859, kTextSpending = 1860, kTextRevenue = 1861,
                  kOfficeTextWageBill = 1862, kTextMaxWage = 1863, kTextNextMatch = 1864, kOfficeTextHome = 1865,
                  kOfficeTextAway = 1866;
constexpr int16_t kTextClubData = 1867, kTextInfoBox = 1871, kTextBidsMade = 1872, kTextSalesAgreed = 1873,
                  kTextSquadInfo = 1874, kTextLoanedOut = 1875, kTextLoanedIn = 1879, kTextListed = 1880,
                  kTextNoBids = 1881, kTextBid = 1882, kTextBids = 1883, kTextClubFixtures = 1884,
                  kTextOnHoliday = 1885;
constexpr int16_t kOfficeTextAttendanceStats = 1887, kOfficeTextGoalStats = 1888, kOfficeTextMiscStats = 1889,
                  kOfficeTextClubTransfers = 1890, kTextTeamSheet = 1891, kOfficeTextPositionHistory = 1892;
constexpr int16_t kTextDoADay = 1893, kTextDoAWeek = 1894, kTextNewSeason = 1895, kTextGoToGame = 1896;
constexpr int16_t kTextNoGamesYet = 1897, kTextClubNoGamesYet = 1898, kTextNonEu = 1899, kTextNoFullSquad = 1900,
                  kTextNoCaptain = 1901, kTextNone = 1902;
// What follows the line of who in the match squad may not play.
constexpr int16_t kTextSwapShirt = 2585, kTextShirtTaken = 2586;
// That line, one text per reason he may not play: looked up by the reason,
// never worked out from its number, so that neither list can be reordered
// under the other.
struct OfficeIneligibleLine {
  // A MATCH_INELIGIBLE_ answer, as FirstIneligibleMatchPlayer fills it in.
  int16_t reason;
  // A format text taking the player's name and then his shirt number, in that order, as
  // OfficeHub_IncompleteSquadMessage passes them.
  int16_t text;
};
// OfficeHub_IneligibleText reads this table from the top and takes the first matching reason. The
// static_assert below keeps each reason unique, so which entry wins never matters.
constexpr OfficeIneligibleLine kOfficeIneligibleLines[] = {
    {MATCH_INELIGIBLE_INJURED, 2580},      // "%s (shirt %d) is injured."
    {MATCH_INELIGIBLE_UNAVAILABLE, 2581},  // "%s (shirt %d) is not available."
    {MATCH_INELIGIBLE_SUSPENDED, 2582},    // "%s (shirt %d) is suspended."
    {MATCH_INELIGIBLE_EURO_BAN, 2583},     // "%s (shirt %d) is banned from European matches."
    {MATCH_INELIGIBLE_CUP_TIED, 2584},     // "%s (shirt %d) is cup-tied."
};
// Every reason there is has its line, once; being eligible has none, and no
// line stands for a reason there is not. A reason added to the answers
// stops the build here until it has its line.
constexpr int OfficeIneligibleLinesOf(int reason) {
  // Counts the entries that carry the given reason. It is constexpr so that the static_assert can
  // run it at compile time.
  int lines = 0;
  for (const OfficeIneligibleLine& line : kOfficeIneligibleLines) lines += line.reason == reason ? 1 : 0;
  return lines;
}
// Makes three checks: eligible has no entry, each reason from MATCH_ELIGIBLE + 1 up to
// MATCH_ELIGIBILITY_ANSWERS - 1 has exactly one, and the table has as many entries as there are
// such reasons.
constexpr bool EveryReasonHasOneLine() {
  if (OfficeIneligibleLinesOf(MATCH_ELIGIBLE) != 0) return false;
  for (int reason = MATCH_ELIGIBLE + 1; reason < MATCH_ELIGIBILITY_ANSWERS; ++reason)
    if (OfficeIneligibleLinesOf(reason) != 1) return false;
  // Each in-range reason has already been counted once, so an extra entry with an out-of-range
  // reason would push the size past the count. With the five lines here, MATCH_ELIGIBILITY_ANSWERS
  // must be 6.
  return std::size(kOfficeIneligibleLines) == MATCH_ELIGIBILITY_ANSWERS - 1;
}
// Fails the build whenever the check above returns false.
static_assert(EveryReasonHasOneLine(), "a reason a player may not play has no line, or more than one");
constexpr int16_t kOfficeTextSquad = 453, kTextFixtures = 294, kTextDone = 75, kOfficeTextClubRecords = 1213,
                  kTextMatchStats = 573, kTextFixturesResults = 157, kTextArrangeFriendly = 701,
                  kTextRestOfWorld = 857, kOfficeTextLeague = 111, kTextFriendly = 169;

// ---- options ----
constexpr int16_t kOfficeOptionOffice = 3, kOfficeOptionSquad = 7, kOfficeOptionClubFixtures = 8,
                  kOptionCompFixtures = 11, kOptionFriendly = 17, kOfficeOptionClubRecords = 27, kOptionGoalStats = 29,
                  kOptionAttendanceStats = 30, kOptionMiscStats = 31, kOptionTeamSheet = 32, kOptionClubTransfers = 36,
                  kOptionContinue = 46, kOptionMatchStats = 61, kOptionRestOfWorld = 79, kOptionPositionHistory = 82;

// Passed to GNW_GetHumanClub to find the human club. The team sheet check also compares
// GNW_GetClubControl against this value.
constexpr int16_t kOfficeHumanManager = 1;
// The club whose balance the debug pay and take steps move money against, in the opposite
// direction to the shown club.
constexpr int16_t kOfficePoolClub = 255;
// The first of four consecutive position-type graphics. They head the four count columns of the
// squad sub-view.
constexpr int16_t kPositionGraphic = 89;
// The text colour given to the shown club's row. Every other row gets 0.
constexpr int16_t kColourShown = 8;
// On kLastDayOfSeason the "do a day" choice is dropped and the week row reads "new season". The
// friendly refusal window runs up to kNewSeasonDay inclusive.
constexpr int16_t kLastDayOfSeason = 364, kNewSeasonDay = 366;
// Both sub-view bits together, so one mask can test for or clear either one.
constexpr uint8_t kSubViews = OFFICE_BIDS_VIEW | OFFICE_SQUAD_VIEW;

// ---- layout (menu units) ----
constexpr int kListX = 28, kListY = 82, kOfficeRowStep = 26, kOfficeColumnStep = 292, kRowW = 284, kOfficeRowH = 24;
// The movement arrows stand right of the values, inside the panel (which ends at 634).
constexpr int kLabelX = 394, kValueX = 580, kOfficeIconX = 588;
// Bid rows start 22 units below the bids heading, 20 apart. The sales heading and its rows follow
// further down on the same panel.
constexpr int kBidsY = 82, kBidRowY = 104, kBidRowStep = 20, kSalesY = 194, kSaleRowY = 216, kSaleRowStep = 18;
constexpr int kSquadY = 84, kSquadRowY = 112, kOfficeSquadRowStep = 24;

// All of the hub's screen state lives in one global. OfficeHub_Reset replaces it whole, and the
// menu tables point into it.
struct HubState {
  // The values that the menu tables read while drawing. OfficeHub_Refresh rebuilds them on every
  // handler call.
  OfficeHubView view{};
  // Compared at each entry after the first: a different month triggers the autosave.
  int8_t month = -1;         // the month seen at the last entry
  // Set by OpenPlayer. OfficeHub_Enter uses it once and sets it back to -1, so coming back from a
  // player's page shows the same club.
  int16_t keptClub = -1;     // the club to show on the next entry
  // OfficeHub_Enter sets this to -1, so the first refresh of each visit recomputes the movement
  // icons once. Later refreshes redo them only after a change of division.
  int16_t movementDivision = -1;  // the division whose movement icons are up to date
  // 0 or 1, set by OfficeHub_DebugRollFlag. Only 1 lets the debug pay and take steps act.
  int16_t debugFlag = 0;
  // How many clicks of the left, right, left corner sequence are done. It goes back to 0 on each
  // entry and after the switch toggles.
  int16_t cornerStep = 0;    // corners of the soak switch clicked so far
  // Maps a row of the done list to its continue mode. OfficeBuildLists rewrites it, because the
  // rows present change with the day.
  int16_t doneModes[3] = {0, 1, -1};
  // One extra slot holds the POPUP_END row; the same applies to the club data list.
  PopupRow fixtures[OFFICE_FIX_ROWS + 1];
  PopupRow clubData[OFFICE_DATA_ROWS + 1];
  // Holds at most two choices plus the end row.
  PopupRow done[4];
  // The country's divisions, then the rest-of-world row, then the end row.
  PopupRow divisions[NUM_DIVISIONS + 2];
  // The division index behind each row of the division list, or OFFICE_REST_OF_WORLD for its last
  // row.
  int16_t divisionOfRow[NUM_DIVISIONS + 1];
  // These three tables are set by ChooseBlocks and reached through MI_SUBTABLE_VAR items. They
  // never hold null once OfficeHub_Reset has run.
  const MenuItem* leftBlock = nullptr;
  const MenuItem* infoPanel = nullptr;
  const MenuItem* debugLabel = nullptr;
};
HubState gHub;

// Returns -1 for a club outside the world. Otherwise it converts the club's world index to its
// database id before looking up its name text.
int16_t OfficeClubTextOf(int16_t club) {
  if (!IsWorldClub(club)) return -1;
  return GNW_GetClubTextNo(GNW_GetClubDbId(club));
}

int16_t OfficeCrestOf(int16_t club) { return ClubCrestIcon(club, OFFICE_NO_ICON); }


// A bid's price as shown: the stored hundreds x 100, held within 32 bits.
int32_t ShownPrice(int32_t stored) {
  // Multiplies in 64 bits so the product cannot overflow, then clamps it into 0 to INT32_MAX. For
  // example, a stored 30,000,000 becomes 3,000,000,000 and is clamped to 2,147,483,647; a negative
  // stored value shows as 0.
  const int64_t price = static_cast<int64_t>(stored) * 100;
  return static_cast<int32_t>(std::clamp<int64_t>(price, 0, std::numeric_limits<int32_t>::max()));
}

int16_t OfficeHumanClub() { return GNW_GetHumanClub(kOfficeHumanManager); }

// Gives division 0 for a club outside the world, so a missing human club falls back to the first
// division.
int16_t DivisionOf(int16_t club) { return IsWorldClub(club) ? GNW_GetClubDivisionIndex(club) : int16_t{0}; }

// Closes the bids and squad sub-views but keeps the information view bit, so the next visit opens
// on the plain information view.
void LeaveLists() { OfficeMode &= static_cast<uint8_t>(~kSubViews); }

// Every option left through here closes the sub-views first. The menu machine then opens the
// screen named by MenuOption.
int16_t OfficeLeave(int16_t option) {
  LeaveLists();
  MenuOption = option;
  DPRINT(DEBUG_GENERAL, 10, "Office(): leave for option %d, club %d\n", option, OfficeShownClub);
  return MENU_RESULT_LEAVE;
}

// Shows the text in a message box. The callers then return MENU_RESULT_REDRAW and stay on the hub.
void OfficeRefuse(const char* text) {
  DPRINT(DEBUG_GENERAL, 10, "Office(): refused \"%s\"\n", text);
  DoMessageBox(text, 0);
}

// ---- the view's parts ----

void ClearRows(OfficeHubView& v) {
  // Clears every row of both columns. LayOutRows fills only the rows it uses, so without this a
  // shorter division would keep rows left over from a longer one.
  for (int r = 0; r < OFFICE_LIST_ROWS; ++r) {
    v.rowClub[r] = -1;
    v.rowCrest[r] = OFFICE_NO_ICON;
    v.rowName[r] = -1;
    v.rowColour[r] = 0;
  }
  v.clubScrollIcon = OFFICE_NO_ICON;
}

// Blanks every panel and sub-view field before it is filled again. The Fill steps set only what
// they find; for example, FillNextMatch leaves the next-match fields at -1 and empty strings when
// there is no fixture.
void ClearInfo(OfficeHubView& v) {
  v.gamesPlayed = 0;
  v.managerLabel = kOfficeTextManager;
  v.managerName = -1;
  v.form[0] = v.position[0] = v.capacity[0] = v.attendance[0] = v.rating[0] = '\0';
  v.positionIcon = v.attendanceIcon = v.ratingIcon = OFFICE_NO_ICON;
  // MENU_BLANK_VALUE fills the money fields when no club is shown or the information view is
  // closed.
  v.cash = v.spending = v.revenue = v.wageBill = v.maxWage = MENU_BLANK_VALUE;
  v.nextFixture = -1;
  v.nextCompetition[0] = v.nextDate[0] = '\0';
  v.nextOpponent = v.nextVenue = -1;
  v.bidCount = 0;
  for (int i = 0; i < OFFICE_BID_SLOTS; ++i) {
    v.bidPlayer[i] = -1;
    v.bidPrice[i] = 0;
    v.bidRowName[i] = v.bidRowSide[i] = -1;
    v.bidRowIcon[i] = OFFICE_NO_ICON;
    v.bidRowPrice[i] = MENU_BLANK_VALUE;
  }
  // The "no bids" lines stay hidden at -1 until FillBids finds nothing to list.
  v.noBidsMade = v.noSales = -1;
  v.saleCount = 0;
  // Each sale goes back to no player, no bids, no single bidder and a price of 0.
  for (OfficeSale& s : v.sales) s = {-1, 0, -1, 0};
  for (int i = 0; i < OFFICE_SALES_SHOWN; ++i) {
    v.saleRowPlayer[i] = -1;
    v.saleRowName[i] = v.saleRowWord[i] = -1;
    v.saleRowIcon[i] = OFFICE_NO_ICON;
    v.saleRowBids[i] = BLANK_S16;
    v.saleRowPrice[i] = MENU_BLANK_VALUE;
  }
  v.salesScrollIcon = OFFICE_NO_ICON;
  // A club outside the world keeps these blank counts, because GNW_CountSquadByPositionType is not
  // called for it.
  for (auto& row : v.squadCounts)
    for (int16_t& n : row) n = BLANK_S16;
}

// The shown division's clubs from the division table, by name.
void BuildDivisionList(OfficeHubView& v) {
  // Walks the division table in place order, skips places that hold no world club, and stops at
  // OFFICE_DIVISION_CLUBS clubs. The unused entries are padded with -1 before the list is sorted
  // by name.
  v.clubCount = 0;
  for (int16_t place = 0; place < DIVISION_PLACES && v.clubCount < OFFICE_DIVISION_CLUBS; ++place) {
    const int16_t club = GNW_GetDivisionClub(OfficeShownDivision, place);
    if (IsWorldClub(club)) v.clubs[v.clubCount++] = club;
  }
  for (int i = v.clubCount; i < OFFICE_DIVISION_CLUBS; ++i) v.clubs[i] = -1;
  GNW_SortClubsByName(v.clubs, v.clubCount, 1);
}

// Gives a row its club, crest, name and colour. Only the shown club gets kColourShown, which is
// why the layout must run after OfficeShownClub is final.
void OfficeSetRow(OfficeHubView& v, int row, int16_t club) {
  v.rowClub[row] = club;
  v.rowCrest[row] = OfficeCrestOf(club);
  v.rowName[row] = OfficeClubTextOf(club);
  v.rowColour[row] = club == OfficeShownClub ? kColourShown : int16_t{0};
}

// In the two-column view the left column takes the larger half. For example, 21 clubs put clubs 0
// to 10 on rows 0 to 10 and club 11 on row OFFICE_RIGHT_COLUMN.
void LayOutRows(OfficeHubView& v) {
  const int n = v.clubCount;
  if ((OfficeMode & OFFICE_INFO_VIEW) == 0) {
    const int left = (n + 1) / 2;
    for (int i = 0; i < n; ++i) OfficeSetRow(v, i < left ? i : OFFICE_RIGHT_COLUMN + i - left, v.clubs[i]);
    return;
  }
  // While a sub-view covers the list, the rows stay cleared.
  if ((OfficeMode & kSubViews) != 0) return;
  // One column: the human club stays on the first row of his own division,
  // the other rows scroll.
  const int shown = std::min(n, OFFICE_COLUMN_ROWS);
  // Keeps the scroll inside 0 to n - OFFICE_COLUMN_ROWS. This matters when a refresh finds fewer
  // clubs than the scroll assumed.
  v.clubScroll = static_cast<int16_t>(std::clamp<int>(v.clubScroll, 0, std::max(0, n - OFFICE_COLUMN_ROWS)));
  for (int r = 0; r < shown; ++r) {
    // When pinned, row 0 always shows clubs[0] and the other rows show r + scroll. With a scroll
    // of 3, row 1 shows clubs[4]; unpinned, row 0 would show clubs[3].
    const int index = v.pinned && r == 0 ? 0 : r + v.clubScroll;
    // Guards against reading past the list when the pinned row shifts the others.
    if (index < n) OfficeSetRow(v, r, v.clubs[index]);
  }
  // The scroll arrows appear only when the list is longer than one column.
  if (n > OFFICE_COLUMN_ROWS) v.clubScrollIcon = OFFICE_ICON_CLUB_SCROLL;
}

// A club without a world-player manager keeps the default label and a blank name from ClearInfo. A
// caretaker flag of 1 switches the label text.
void FillManager(OfficeHubView& v, int16_t club) {
  const int16_t manager = GNW_GetClubManager(club);
  if (!IsWorldPlayer(manager)) return;
  v.managerLabel = GNW_GetPlayerCaretaker(manager) == 1 ? kTextCaretaker : kOfficeTextManager;
  v.managerName = GNW_GetPlayerTextNo(manager);
}

// Shows the league position 1-based. The movement icon is OFFICE_ICON_SAME plus the club's
// LeagueMovement value clamped into 0 to 2.
void FillStanding(OfficeHubView& v, int16_t club) {
  std::snprintf(v.form, sizeof v.form, "%s", GNW_ListClubResults(club));
  if (v.gamesPlayed > 0) {
    std::snprintf(v.position, sizeof v.position, "%d", GNW_GetClubLeaguePosition(club) + 1);
    v.positionIcon = static_cast<int16_t>(OFFICE_ICON_SAME + std::clamp<int16_t>(LeagueMovement[club], 0, 2));
  } else {
    std::snprintf(v.position, sizeof v.position, "%s", GetTextNoAddr(kTextNone));
  }
  const int32_t capacity = Office_StadiumCapacity(club);
  std::snprintf(v.capacity, sizeof v.capacity, "%s", NumberToGroupedStr(capacity));

  const int32_t attendance = GNW_GetClubAvgAtt(club);
  // An average below 1 means no home gate yet and shows the "none" text.
  if (attendance < 1)
    std::snprintf(v.attendance, sizeof v.attendance, "%s", GetTextNoAddr(kTextNone));
  else
    std::snprintf(v.attendance, sizeof v.attendance, "%s", NumberToGroupedStr(attendance));
  // Negative for a club without a record slot. The mark calls below take the slot as it is, and
  // the comparison checks it first.
  const int16_t slot = GetClubRecordSlot(club);
  // Only a human club's last average is kept; with none kept there is
  // nothing to compare with.
  const int32_t before = ClubSeasonMarks_GetPreviousAvgAtt(slot);
  // The arrow needs at least two games and a previous season average above 0.
  if (v.gamesPlayed >= 2 && slot >= 0 && before > 0)
    v.attendanceIcon = before < attendance ? OFFICE_ICON_UP : before > attendance ? OFFICE_ICON_DOWN : OFFICE_ICON_SAME;

  // The rating, and the marks it leaves for the next look (a club without a
  // full record has no marks).
  if (v.gamesPlayed == 0) {
    std::snprintf(v.rating, sizeof v.rating, "%s", GetTextNoAddr(kTextNone));
    ClubSeasonMarks_SetRatings(slot, -1, -1);
    return;
  }
  const int16_t rating = GNW_GetClubStrengthScore(club);
  std::snprintf(v.rating, sizeof v.rating, "%d", rating);
  if (slot < 0) return;
  // Clamps the rating into 0 to 127 to fit the int8 mark; for example, 150 is stored as 127.
  const int8_t now = static_cast<int8_t>(std::clamp<int16_t>(rating, 0, std::numeric_limits<int8_t>::max()));
  // The marks shift only when the rating changes, so repeated refreshes keep the arrow. For
  // example, before 60 and now 60, then a rating of 64, gives now 64 and before 60: an up arrow
  // that stays until the rating moves again.
  if (ClubSeasonMarks_GetRatingNow(slot) != now) ClubSeasonMarks_SetRatings(slot, now, ClubSeasonMarks_GetRatingNow(slot));
  const int8_t earlier = ClubSeasonMarks_GetRatingBefore(slot);
  if (earlier >= 0 && earlier < now) v.ratingIcon = OFFICE_ICON_UP;
  if (earlier >= 0 && earlier > now) v.ratingIcon = OFFICE_ICON_DOWN;
}

// The cash line shows the spending budget rather than the balance. Spending and revenue are the
// transfer totals bought and sold; the transfer counts are read but not shown.
void FillMoney(OfficeHubView& v, int16_t club) {
  v.cash = GNW_GetClubSpendingBudget(club);
  int32_t sold = 0, bought = 0;
  int16_t soldCount = 0, boughtCount = 0;
  GNW_GetClubTransferTotals(club, &sold, &bought, &soldCount, &boughtCount);
  v.spending = bought;
  v.revenue = sold;
  v.wageBill = GNW_GetClubWageBill(club);
  v.maxWage = GNW_GetClubMaxWage(club);
}

// Leaves the next-match fields blank when there is no next opponent, or when the found fixture
// index lies outside 0 to NUM_FIXTURES - 1.
void FillNextMatch(OfficeHubView& v, int16_t club) {
  if (GNW_GetNextOpponent(club) == -1) return;
  const int16_t fixture = GNW_FindNextFixture(club);
  if (fixture < 0 || fixture >= NUM_FIXTURES) return;
  v.nextFixture = fixture;
  const int16_t home = GNW_GetFixtureHomeClub(fixture), away = GNW_GetFixtureAwayClub(fixture);
  // A fixture whose leg flag is set gets no home or away word.
  if (!GNW_GetFixtureLegFlag(fixture)) v.nextVenue = home == club ? kOfficeTextHome : kOfficeTextAway;
  const int16_t code = GNW_GetFixtureCompetition(fixture);
  if (code == COMP_LEAGUE) {
    std::snprintf(v.nextCompetition, sizeof v.nextCompetition, "%s", GetTextNoAddr(kOfficeTextLeague));
  } else if (code == COMP_FRIENDLY) {
    std::snprintf(v.nextCompetition, sizeof v.nextCompetition, "%s", GetTextNoAddr(kTextFriendly));
  } else {
    int16_t round = -1, mark = -1;
    // Only the competition's name text is used; the round and mark outputs are ignored.
    const int16_t name = GNW_GetCompTextNo(code, &round, &mark);
    std::snprintf(v.nextCompetition, sizeof v.nextCompetition, "%s", GetTextNoAddr(name));
  }
  v.nextOpponent = OfficeClubTextOf(home == club ? away : home);
  int16_t dayOfMonth = 0, month = 0, weekday = 0;
  GNW_GetDateOfDay(GNW_GetFixtureDay(fixture), &dayOfMonth, &month, &weekday);
  // The date shows as day/month taken from the fixture's day, for example "14/3".
  std::snprintf(v.nextDate, sizeof v.nextDate, "%d/%d", dayOfMonth, month);
}

// The shown club's own bids, and the bids of every club for its players.
void FillBids(OfficeHubView& v, int16_t club) {
  for (int16_t slot = 0; slot < OFFICE_BID_SLOTS; ++slot) {
    const int16_t player = GNW_GetClubBidPlayer(club, slot);
    if (!IsWorldPlayer(player)) continue;
    v.bidPlayer[v.bidCount] = player;
    v.bidPrice[v.bidCount] = ShownPrice(GNW_GetClubBidPrice(club, slot));
    ++v.bidCount;
  }
  for (int i = 0; i < v.bidCount; ++i) {
    const int16_t player = v.bidPlayer[i];
    v.bidRowName[i] = GNW_GetPlayerTextNo(player);
    v.bidRowIcon[i] = GNW_GetPositionTypeGraphic(player);
    v.bidRowSide[i] = GNW_GetSideTextNo(player);
    v.bidRowPrice[i] = v.bidPrice[i];
  }
  if (v.bidCount == 0) v.noBidsMade = kTextNoBids;

  // Each bid slot of each club is visited once, so each bid adds exactly one to its player's
  // count.
  for (int16_t bidder = 0; bidder < NUM_CLUBS; ++bidder) {
    for (int16_t slot = 0; slot < OFFICE_BID_SLOTS; ++slot) {
      const int16_t player = GNW_GetClubBidPlayer(bidder, slot);
      if (!IsWorldPlayer(player) || GNW_GetPlayerClub(player) != club) continue;
      // A linear search for the player among the sales already gathered.
      int entry = 0;
      while (entry < v.saleCount && v.sales[entry].player != player) ++entry;
      if (entry == v.saleCount) {
        // A new player past OFFICE_SALES is dropped. Bids for players already listed are still
        // counted.
        if (v.saleCount == OFFICE_SALES) continue;  // no room for another player
        v.sales[v.saleCount++] = {player, 0, -1, 0};
      }
      OfficeSale& sale = v.sales[entry];
      const int32_t price = ShownPrice(GNW_GetClubBidPrice(bidder, slot));
      // One bid keeps its bidder and price. A second bid clears the single bidder and keeps the
      // higher price; for example, bids of 2,000,000 and 2,500,000 give 2 bids, club -1 and a
      // price of 2,500,000.
      if (++sale.bids == 1) {
        sale.club = bidder;
        sale.price = price;
      } else {
        sale.club = -1;
        sale.price = std::max(sale.price, price);
      }
    }
  }
  // Keeps the sales scroll inside 0 to saleCount - OFFICE_SALES_SHOWN before the shown rows are
  // copied from it.
  v.salesScroll = static_cast<int16_t>(
      std::clamp<int>(v.salesScroll, 0, std::max(0, v.saleCount - OFFICE_SALES_SHOWN)));
  for (int r = 0; r < OFFICE_SALES_SHOWN; ++r) {
    const int index = v.salesScroll + r;
    if (index >= v.saleCount) break;
    const OfficeSale& sale = v.sales[index];
    v.saleRowPlayer[r] = sale.player;
    v.saleRowName[r] = GNW_GetPlayerTextNo(sale.player);
    v.saleRowIcon[r] = GNW_GetPositionTypeGraphic(sale.player);
    v.saleRowBids[r] = sale.bids;
    v.saleRowWord[r] = sale.bids == 1 ? kTextBid : kTextBids;
    v.saleRowPrice[r] = sale.price;
  }
  if (v.saleCount == 0) v.noSales = kTextNoBids;
  if (v.saleCount > OFFICE_SALES_SHOWN) v.salesScrollIcon = OFFICE_ICON_SALES_SCROLL;
}

// ---- the pop-up lists ----

int16_t FixturesRowPicked(const PopupCall* call) {
  // A call without data closes the list instead of choosing a row.
  return call ? OfficeHub_ChooseFixturesRow(call->row) : int16_t{POPUP_RESULT_CLOSE};
}
int16_t ClubDataRowPicked(const PopupCall* call) {
  return call ? OfficeHub_ChooseClubDataRow(call->row) : int16_t{POPUP_RESULT_CLOSE};
}
// Rows past the third close the list. Other rows go through doneModes, because the row index
// differs from the mode when the day row is dropped.
int16_t DoneRowPicked(const PopupCall* call) {
  if (!call || call->row < 0 || call->row >= 3) return POPUP_RESULT_CLOSE;
  return OfficeHub_ChooseDone(gHub.doneModes[call->row]);
}
// Row NUM_DIVISIONS is accepted, because a full country list still has the rest-of-world row after
// its divisions.
int16_t DivisionRowPicked(const PopupCall* call) {
  if (!call || call->row < 0 || call->row > NUM_DIVISIONS) return POPUP_RESULT_CLOSE;
  return OfficeHub_ChooseDivision(gHub.divisionOfRow[call->row]);
}

// A disabled row gets flags 0; the row's text number travels as its MenuArg.
PopupRow OfficeTextRow(int16_t text, bool enabled, PopupRowCallback callback) {
  return {POPUP_ROW_TEXTNO, static_cast<uint16_t>(enabled ? POPUP_ENABLED : 0), -1, -1, -1, -1,
          MenuArg(static_cast<int32_t>(text)), callback, nullptr};
}
PopupRow OfficeEndRow() { return {POPUP_END, 0, -1, -1, -1, -1, {}, nullptr, nullptr}; }

bool StatisticsReady(const OfficeHubView& v) { return v.gamesPlayed >= 1 && OfficeAppointmentFlag == 0; }

// Rebuilt on every refresh, so the enabled rows and the ticked division follow the shown club and
// the day.
void OfficeBuildLists(const OfficeHubView& v) {
  gHub.fixtures[OFFICE_FIX_CLUB_FIXTURES] = OfficeTextRow(kTextClubFixtures, true, FixturesRowPicked);
  gHub.fixtures[OFFICE_FIX_RESULTS] = OfficeTextRow(kTextFixturesResults, true, FixturesRowPicked);
  gHub.fixtures[OFFICE_FIX_FRIENDLY] = OfficeTextRow(kTextArrangeFriendly, true, FixturesRowPicked);
  gHub.fixtures[OFFICE_FIX_ROWS] = OfficeEndRow();

  // The statistics pages open once the shown club has played and the manager
  // has seen a match of his own since his appointment.
  const bool ready = StatisticsReady(v);
  // The enabled flags only grey rows. OfficeHub_ChooseClubDataRow repeats the checks, and it also
  // refuses with a message where a page would have nothing to show.
  const bool played = v.gamesPlayed >= 1;
  // Any non-zero control counts as human here. The team sheet check compares the control against
  // kOfficeHumanManager instead.
  const bool human = IsWorldClub(OfficeShownClub) && GNW_GetClubControl(OfficeShownClub) != 0;
  const int16_t texts[OFFICE_DATA_ROWS] = {kOfficeTextAttendanceStats, kOfficeTextGoalStats,  kOfficeTextMiscStats,
                                           kOfficeTextClubTransfers,   kOfficeTextClubRecords, kTextTeamSheet,
                                           kTextMatchStats,      kOfficeTextPositionHistory};
  // Transfers and records are always open, and the team sheet opens once the club has played.
  // Match stats also need a human-run club, and position history needs a season number above 0.
  const bool enabled[OFFICE_DATA_ROWS] = {ready, ready, ready, true, true, ready || played, ready && human,
                                          GNW_GetSeasonNumber() > 0};
  for (int i = 0; i < OFFICE_DATA_ROWS; ++i) gHub.clubData[i] = OfficeTextRow(texts[i], enabled[i], ClubDataRowPicked);
  gHub.clubData[OFFICE_DATA_ROWS] = OfficeEndRow();

  // On a match day the only choice is going to the game. Otherwise "do a day" is offered except on
  // the last day, then the week row; on the last day that leaves one row, mode 1, reading "new
  // season".
  int rows = 0;
  if ((OfficeMode & OFFICE_PLAYS_TODAY) != 0) {
    gHub.doneModes[rows] = 2;
    gHub.done[rows++] = OfficeTextRow(kTextGoToGame, true, DoneRowPicked);
  } else {
    if (GNW_GetCurrentDay() != kLastDayOfSeason) {
      gHub.doneModes[rows] = 0;
      gHub.done[rows++] = OfficeTextRow(kTextDoADay, true, DoneRowPicked);
    }
    gHub.doneModes[rows] = 1;
    gHub.done[rows++] = OfficeTextRow(v.weekRowText, true, DoneRowPicked);
  }
  gHub.done[rows] = OfficeEndRow();

  // Holds the list to NUM_DIVISIONS even if the country reports more, matching the size of
  // gHub.divisions.
  const int16_t divisions = std::min<int16_t>(GNW_CountCountryDivisions(), NUM_DIVISIONS);
  int row = 0;
  for (int16_t d = 0; d < divisions; ++d) {
    gHub.divisionOfRow[row] = d;
    gHub.divisions[row] = OfficeTextRow(GNW_GetDivisionNameTextNo(d), true, DivisionRowPicked);
    // Ticks the division currently shown.
    if (d == OfficeShownDivision) gHub.divisions[row].flags |= POPUP_TICKED;
    ++row;
  }
  gHub.divisionOfRow[row] = OFFICE_REST_OF_WORLD;
  gHub.divisions[row++] = OfficeTextRow(kTextRestOfWorld, true, DivisionRowPicked);
  gHub.divisions[row] = OfficeEndRow();
}

// ---- drawing ----

// A translucent backing under each club of the list, lighter under the shown one.
void DrawClubBackings(int, int, int, int) {
  const OfficeHubView& v = gHub.view;
  const int32_t fill = GetDrawAttribute(DRAW_ATTR_FILL_COLOUR);
  for (int r = 0; r < OFFICE_LIST_ROWS; ++r) {
    if (v.rowClub[r] < 0) continue;
    const int column = r >= OFFICE_RIGHT_COLUMN ? 1 : 0;
    const int y = kListY + (r - column * OFFICE_RIGHT_COLUMN) * kOfficeRowStep;
    const bool shown = v.rowClub[r] == OfficeShownClub;
    SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, shown ? 0x4A69 : 0x0000);
    DrawShadeRectangle(kListX + column * kOfficeColumnStep, y, kRowW, kOfficeRowH, shown ? 70 : 45);
  }
  // Puts back the fill colour that was set before, so later items draw unchanged.
  SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, fill);
}

// The backing of the information panel and of the sub-views.
void DrawPanel(int x, int y, int w, int h) { DrawDarkShadeBox(x, y, w, h, 0); }

// repetition is the row's index within its repeated sub-table. The right column adds
// OFFICE_RIGHT_COLUMN to turn it into a view row.
int16_t LeftRowClicked(MenuHotspot* spot) { return spot ? OfficeHub_PickRow(spot->repetition) : int16_t{0}; }
int16_t RightRowClicked(MenuHotspot* spot) {
  return spot ? OfficeHub_PickRow(OFFICE_RIGHT_COLUMN + spot->repetition) : int16_t{0};
}
int16_t BidRowClicked(MenuHotspot* spot) { return spot ? OfficeHub_BidRow(spot->repetition) : int16_t{0}; }
int16_t SaleRowClicked(MenuHotspot* spot) { return spot ? OfficeHub_SaleRow(spot->repetition) : int16_t{0}; }
// The two bottom corner spots feed the left, right, left sequence of OfficeHub_DebugCorner.
int16_t LeftCorner(MenuHotspot*) { return OfficeHub_DebugCorner(0); }
int16_t RightCorner(MenuHotspot*) { return OfficeHub_DebugCorner(1); }

// Passed as the size field of items that read int16_t or int32_t arrays inside repeated
// sub-tables.
constexpr int16_t kS16 = sizeof(int16_t);
constexpr int16_t kS32 = sizeof(int32_t);
constexpr uint16_t kOfficeLeftTop = ALIGN_LEFT | ALIGN_TOP;
constexpr uint16_t kRightTop = ALIGN_RIGHT | ALIGN_TOP;

// Stands in for any block that is not shown, so every MI_SUBTABLE_VAR always has a table to read.
const MenuItem kEmptyTable[] = {
    {MI_END, 0, 0, 0, 0, {}, {}},
};

// The colour is taken from the row's rowColour, then set back to 0, so items drawn after the row
// are not tinted.
const MenuItem kLeftRow[] = {
    {MI_CLICK_REGION, 0, 0, kRowW, kOfficeRowH, MenuArg(-1), MenuArg(LeftRowClicked)},
    {MI_ICON_VAR, 2, -2, kOfficeLeftTop, kS16, MenuVar(gHub.view.rowCrest), {}},
    {MI_TEXT_COLOUR_VAR, 0, 0, 0, kS16, MenuVar(gHub.view.rowColour), {}},
    {MI_TEXTNO_VAR, 40, 4, kOfficeLeftTop, kS16, MenuVar(gHub.view.rowName), {}},
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_END, 0, 0, 0, 0, {}, {}},
};
// Points at the arrays from OFFICE_RIGHT_COLUMN onward, so repetition 0 reads the right column's
// first row.
const MenuItem kRightRow[] = {
    {MI_CLICK_REGION, 0, 0, kRowW, kOfficeRowH, MenuArg(-1), MenuArg(RightRowClicked)},
    {MI_ICON_VAR, 2, -2, kOfficeLeftTop, kS16, MenuVar(&gHub.view.rowCrest[OFFICE_RIGHT_COLUMN]), {}},
    {MI_TEXT_COLOUR_VAR, 0, 0, 0, kS16, MenuVar(&gHub.view.rowColour[OFFICE_RIGHT_COLUMN]), {}},
    {MI_TEXTNO_VAR, 40, 4, kOfficeLeftTop, kS16, MenuVar(&gHub.view.rowName[OFFICE_RIGHT_COLUMN]), {}},
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_END, 0, 0, 0, 0, {}, {}},
};

// The row tables inside the views (a table nested in another is reached
// through a variable).
const MenuItem* gLeftRowTable = kLeftRow;
// The MI_SUBTABLE_VAR items reach the row tables through these pointers.
const MenuItem* gRightRowTable = kRightRow;

// The normal view: the division in two columns.
const MenuItem kTwoColumns[] = {
    {MI_OWNER_DRAW, kListX, kListY, 2 * kOfficeColumnStep, OFFICE_COLUMN_ROWS * kOfficeRowStep,
     MenuArg(DrawClubBackings), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_SUBTABLE_VAR, kListX, kListY, OFFICE_COLUMN_ROWS, kOfficeRowStep, MenuVar(&gLeftRowTable), {}},
    {MI_SUBTABLE_VAR, kListX + kOfficeColumnStep, kListY, OFFICE_COLUMN_ROWS, kOfficeRowStep, MenuVar(&gRightRowTable),
     {}},
    {MI_END, 0, 0, 0, 0, {}, {}},
};

// The information view's club column, scrolled by the arrows at the bottom left.
const MenuItem kOneColumn[] = {
    {MI_OWNER_DRAW, kListX, kListY, kOfficeColumnStep, OFFICE_COLUMN_ROWS * kOfficeRowStep, MenuArg(DrawClubBackings),
     {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_SUBTABLE_VAR, kListX, kListY, OFFICE_COLUMN_ROWS, kOfficeRowStep, MenuVar(&gLeftRowTable), {}},
    {MI_ICON_VAR, 30, 436, kOfficeLeftTop, 0, MenuVar(&gHub.view.clubScrollIcon), {}},
    {MI_CLICK_REGION, 30, 436, 30, 15, MenuArg(-1), MenuArg(OfficeHub_ClubScrollUp)},
    {MI_CLICK_REGION, 30, 456, 30, 15, MenuArg(-1), MenuArg(OfficeHub_ClubScrollDown)},
    {MI_END, 0, 0, 0, 0, {}, {}},
};

// The number type is switched to money for the price and back to plain, so later numbers are not
// shown as money.
const MenuItem kBidRow[] = {
    {MI_CLICK_REGION, 0, 0, 290, kBidRowStep, MenuArg(-1), MenuArg(BidRowClicked)},
    {MI_TEXTNO_VAR, 0, 2, kOfficeLeftTop, kS16, MenuVar(gHub.view.bidRowName), {}},
    {MI_ICON_VAR, 150, 0, kOfficeLeftTop, kS16, MenuVar(gHub.view.bidRowIcon), {}},
    {MI_TEXTNO_VAR, 172, 2, kOfficeLeftTop, kS16, MenuVar(gHub.view.bidRowSide), {}},
    {MI_NUMBER_TYPE, 0, 0, 0, 0, MenuArg(NUMBER_MONEY), {}},
    {MI_NUMBER_S32, 290, 2, kRightTop, kS32, MenuVar(gHub.view.bidRowPrice), {}},
    {MI_NUMBER_TYPE, 0, 0, 0, 0, MenuArg(NUMBER_PLAIN), {}},
    {MI_END, 0, 0, 0, 0, {}, {}},
};
const MenuItem kSaleRow[] = {
    {MI_CLICK_REGION, 0, 0, 290, kSaleRowStep, MenuArg(-1), MenuArg(SaleRowClicked)},
    {MI_TEXTNO_VAR, 0, 2, kOfficeLeftTop, kS16, MenuVar(gHub.view.saleRowName), {}},
    {MI_ICON_VAR, 150, 0, kOfficeLeftTop, kS16, MenuVar(gHub.view.saleRowIcon), {}},
    {MI_NUMBER_S16, 172, 2, kOfficeLeftTop, kS16, MenuVar(gHub.view.saleRowBids), {}},
    {MI_TEXTNO_VAR, 190, 2, kOfficeLeftTop, kS16, MenuVar(gHub.view.saleRowWord), {}},
    {MI_NUMBER_TYPE, 0, 0, 0, 0, MenuArg(NUMBER_MONEY), {}},
    {MI_NUMBER_S32, 290, 2, kRightTop, kS32, MenuVar(gHub.view.saleRowPrice), {}},
    {MI_NUMBER_TYPE, 0, 0, 0, 0, MenuArg(NUMBER_PLAIN), {}},
    {MI_END, 0, 0, 0, 0, {}, {}},
};

// The bids block reaches its row tables through these pointers, like the club rows.
const MenuItem* gBidRowTable = kBidRow;
const MenuItem* gSaleRowTable = kSaleRow;

// The bids sub-view: the shown club's own bids, and the sales agreed.
const MenuItem kBidsBlock[] = {
    {MI_OWNER_DRAW, kListX - 4, kListY - 2, 306, 300, MenuArg(DrawPanel), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_TEXTNO, kListX, kBidsY, kOfficeLeftTop, 0, MenuArg(kTextBidsMade), {}},
    {MI_TEXTNO, kListX, kSalesY, kOfficeLeftTop, 0, MenuArg(kTextSalesAgreed), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_SUBTABLE_VAR, kListX, kBidRowY, OFFICE_BID_SLOTS, kBidRowStep, MenuVar(&gBidRowTable), {}},
    {MI_TEXTNO_VAR, kListX, kBidRowY + 2, kOfficeLeftTop, 0, MenuVar(&gHub.view.noBidsMade), {}},
    {MI_SUBTABLE_VAR, kListX, kSaleRowY, OFFICE_SALES_SHOWN, kSaleRowStep, MenuVar(&gSaleRowTable), {}},
    {MI_TEXTNO_VAR, kListX, kSaleRowY + 2, kOfficeLeftTop, 0, MenuVar(&gHub.view.noSales), {}},
    {MI_ICON_VAR, 304, 362, kOfficeLeftTop, 0, MenuVar(&gHub.view.salesScrollIcon), {}},
    {MI_CLICK_REGION, 304, 362, 26, 12, MenuArg(-1), MenuArg(OfficeHub_SalesScrollUp)},
    {MI_CLICK_REGION, 304, 376, 26, 12, MenuArg(-1), MenuArg(OfficeHub_SalesScrollDown)},
    {MI_END, 0, 0, 0, 0, {}, {}},
};

// Count columns 0 to 3 lie 40 units apart, centred under the four position icons at kListX + 140
// to + 260.
#define SQUAD_COUNT(column, row)                                                                                     \
  {MI_NUMBER_S16, kListX + 140 + 40 * (column), kSquadRowY + kOfficeSquadRowStep * (row), ALIGN_HCENTRE | ALIGN_TOP, \
   0,                                                                                                                \
   MenuVar(&gHub.view.squadCounts[row][column]), {}}
// One labelled line of the squad sub-view: its text followed by its four counts.
#define SQUAD_ROW(row, text)                                                                         \
  {MI_TEXTNO, kListX, kSquadRowY + kOfficeSquadRowStep * (row), kOfficeLeftTop, 0, MenuArg(text), {}},          \
      SQUAD_COUNT(0, row), SQUAD_COUNT(1, row), SQUAD_COUNT(2, row), SQUAD_COUNT(3, row)

// The squad sub-view: the squad by position type.
const MenuItem kSquadBlock[] = {
    {MI_OWNER_DRAW, kListX - 4, kListY - 2, 306, 140, MenuArg(DrawPanel), {}},
    {MI_ICON, kListX + 140, kSquadY, ALIGN_HCENTRE | ALIGN_TOP, 0, MenuArg(kPositionGraphic + 0), {}},
    {MI_ICON, kListX + 180, kSquadY, ALIGN_HCENTRE | ALIGN_TOP, 0, MenuArg(kPositionGraphic + 1), {}},
    {MI_ICON, kListX + 220, kSquadY, ALIGN_HCENTRE | ALIGN_TOP, 0, MenuArg(kPositionGraphic + 2), {}},
    {MI_ICON, kListX + 260, kSquadY, ALIGN_HCENTRE | ALIGN_TOP, 0, MenuArg(kPositionGraphic + 3), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    SQUAD_ROW(0, kOfficeTextSquad),
    SQUAD_ROW(1, kTextLoanedOut),
    SQUAD_ROW(2, kTextLoanedIn),
    SQUAD_ROW(3, kTextListed),
    {MI_END, 0, 0, 0, 0, {}, {}},
};
#undef SQUAD_ROW
#undef SQUAD_COUNT

#define LABEL(y, text) {MI_TEXTNO, kLabelX, y, kOfficeLeftTop, 0, MenuArg(text), {}}
// The item holds the address of the view's char array, so the text it shows is whatever the last
// refresh wrote there.
#define VALUE(y, field) {MI_STRING, kValueX, y, kRightTop, 0, MenuArg(static_cast<const void*>(gHub.view.field)), {}}
#define ICON(y, field) {MI_ICON_VAR, kOfficeIconX, (y) - 4, kOfficeLeftTop, 0, MenuVar(&gHub.view.field), {}}
#define MONEY(y, field) {MI_NUMBER_S32, kValueX, y, kRightTop, 0, MenuVar(&gHub.view.field), {}}

// The information panel on the right.
const MenuItem kInfoPanel[] = {
    {MI_OWNER_DRAW, kLabelX - 6, 80, 246, 274, MenuArg(DrawPanel), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_TEXTNO_VAR, kLabelX, 84, kOfficeLeftTop, 0, MenuVar(&gHub.view.managerLabel), {}},
    {MI_TEXTNO_VAR, kValueX, 84, kRightTop, 0, MenuVar(&gHub.view.managerName), {}},
    LABEL(102, kTextForm),
    VALUE(102, form),
    LABEL(120, kTextLeaguePosition),
    VALUE(120, position),
    ICON(120, positionIcon),
    LABEL(138, kTextCapacity),
    VALUE(138, capacity),
    LABEL(156, kOfficeTextAttendance),
    VALUE(156, attendance),
    ICON(156, attendanceIcon),
    LABEL(174, kTextRating),
    VALUE(174, rating),
    ICON(174, ratingIcon),
    LABEL(192, kTextCash),
    LABEL(210, kTextSpending),
    LABEL(228, kTextRevenue),
    LABEL(246, kOfficeTextWageBill),
    LABEL(264, kTextMaxWage),
    {MI_NUMBER_TYPE, 0, 0, 0, 0, MenuArg(NUMBER_MONEY), {}},
    MONEY(192, cash),
    MONEY(210, spending),
    MONEY(228, revenue),
    MONEY(246, wageBill),
    MONEY(264, maxWage),
    {MI_NUMBER_TYPE, 0, 0, 0, 0, MenuArg(NUMBER_PLAIN), {}},
    LABEL(300, kTextNextMatch),
    {MI_STRING, kLabelX, 318, kOfficeLeftTop, 0, MenuArg(static_cast<const void*>(gHub.view.nextCompetition)), {}},
    {MI_STRING, 575, 318, ALIGN_HCENTRE | ALIGN_TOP, 0, MenuArg(static_cast<const void*>(gHub.view.nextDate)), {}},
    {MI_TEXTNO_VAR, kLabelX, 336, kOfficeLeftTop, 0, MenuVar(&gHub.view.nextOpponent), {}},
    {MI_TEXTNO_VAR, 575, 336, ALIGN_HCENTRE | ALIGN_TOP, 0, MenuVar(&gHub.view.nextVenue), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_TEXT_BUTTON, 386, 364, 124, 30, MenuArg(kTextBids), MenuArg(OfficeHub_Bids)},
    {MI_TEXT_BUTTON, 514, 364, 124, 30, MenuArg(kTextSquadInfo), MenuArg(OfficeHub_SquadInfo)},
    {MI_END, 0, 0, 0, 0, {}, {}},
};
#undef LABEL
#undef VALUE
#undef ICON
#undef MONEY

// Shown above the screen only while SoakRunActive is non-zero, as chosen by ChooseBlocks.
const MenuItem kDebugLabel[] = {
    {MI_FONT, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_TEXTNO, 320, 50, ALIGN_CENTRED, 0, MenuArg(kTextDebugScreen), {}},
    {MI_END, 0, 0, 0, 0, {}, {}},
};

// With the information view closed, the two columns show whatever the sub-view bits say; otherwise
// bids take precedence over squad. The information panel appears only in the information view.
void ChooseBlocks() {
  if ((OfficeMode & OFFICE_INFO_VIEW) == 0)
    gHub.leftBlock = kTwoColumns;
  else if ((OfficeMode & OFFICE_BIDS_VIEW) != 0)
    gHub.leftBlock = kBidsBlock;
  else if ((OfficeMode & OFFICE_SQUAD_VIEW) != 0)
    gHub.leftBlock = kSquadBlock;
  else
    gHub.leftBlock = kOneColumn;
  gHub.infoPanel = (OfficeMode & OFFICE_INFO_VIEW) != 0 ? kInfoPanel : kEmptyTable;
  gHub.debugLabel = SoakRunActive != 0 ? kDebugLabel : kEmptyTable;
}

// Numbers the view for the debug log only: 0 for two columns, 1 for the information view, 2 for
// bids and 3 for squad, in the same order of precedence as ChooseBlocks.
int ViewNumber() {
  if ((OfficeMode & OFFICE_INFO_VIEW) == 0) return 0;
  if ((OfficeMode & OFFICE_BIDS_VIEW) != 0) return 2;
  if ((OfficeMode & OFFICE_SQUAD_VIEW) != 0) return 3;
  return 1;
}

}  // namespace

// ---- the hub's steps ----

void OfficeHub_Enter() {
  // The first visit only records the month. Later entries autosave once whenever the month differs
  // from the one seen last, and log the result.
  const int8_t month = static_cast<int8_t>(GNW_GetMonth());
  if ((OfficeMode & OFFICE_FIRST_VISIT) != 0) {
    OfficeMode &= static_cast<uint8_t>(~OFFICE_FIRST_VISIT);
    gHub.month = month;
  } else if (month != gHub.month) {
    gHub.month = month;
    const int saved = AskStep<int>(OfficeHubStepProbe, "AutoSaveGame", AutoSaveGame);
    DPRINT(DEBUG_GENERAL, 10, "Office(): autosave for month %d: %d\n", month, saved);
  }
  // A new game forces the refresh below, so the hub opens on the new human club.
  if (OfficeNewGameFlag != 0) {
    OfficeNewGameFlag = 0;
    OfficeMode |= OFFICE_REFRESH;
  }
  // Without a refresh the shown club and division carry over from the last visit.
  if ((OfficeMode & OFFICE_REFRESH) != 0) {
    OfficeMode &= static_cast<uint8_t>(~OFFICE_REFRESH);
    OfficeShownClub = OfficeHumanClub();
    OfficeShownDivision = DivisionOf(OfficeShownClub);
  }
  // Only a result of 1 marks today as a match day; any other result clears the mark.
  if (GNW_SortFixtures() == 1)
    OfficeMode |= OFFICE_PLAYS_TODAY;
  else
    OfficeMode &= static_cast<uint8_t>(~OFFICE_PLAYS_TODAY);
  // Both lists open scrolled to the top on each entry.
  gHub.view.clubScroll = 0;
  gHub.view.salesScroll = 0;
  // Applied after the refresh step, so a club kept by OpenPlayer wins even when a refresh was
  // pending.
  if (gHub.keptClub >= 0) {
    OfficeShownClub = gHub.keptClub;
    gHub.keptClub = -1;
  }
  gHub.cornerStep = 0;
  gHub.movementDivision = -1;  // the movement icons as of today
}

// The order matters. The division is validated before the list is built, the shown club is fixed
// before the rows are laid out (their colour depends on it), and the lists are built last because
// they read gamesPlayed and weekRowText.
void OfficeHub_Refresh() {
  OfficeHubView& v = gHub.view;
  ClearRows(v);
  ClearInfo(v);
  const int16_t divisions = GNW_CountCountryDivisions();
  // Covers a division index that no longer exists, for example after the country's division count
  // changes.
  if (OfficeShownDivision < 0 || OfficeShownDivision >= divisions) {
    OfficeShownClub = OfficeHumanClub();
    OfficeShownDivision = DivisionOf(OfficeShownClub);
  }
  // The movement icons are recomputed only for a division whose icons are not yet up to date for
  // this visit.
  if (OfficeShownDivision != gHub.movementDivision) {
    LeagueTable_UpdateMovement(OfficeShownDivision);
    gHub.movementDivision = OfficeShownDivision;
  }
  BuildDivisionList(v);
  // Pinned only when the first listed club is the human one; then row 0 never scrolls away.
  v.pinned = v.clubCount > 0 && v.clubs[0] == OfficeHumanClub();
  // A shown club that is missing from the list is replaced by the first listed club, or by -1 when
  // the division is empty.
  if (std::find(v.clubs, v.clubs + v.clubCount, OfficeShownClub) == v.clubs + v.clubCount)
    OfficeShownClub = v.clubCount > 0 ? v.clubs[0] : int16_t{-1};
  LayOutRows(v);

  const int16_t club = OfficeShownClub;
  v.clubName = OfficeClubTextOf(club);
  // The header's badge is the shown club's, and the day's date stands right
  // of the title.
  const int16_t viewed = MenuClub;
  MenuClub = club;
  SetScreenHeader(3);
  MenuClub = viewed;
  v.divisionName = GNW_GetDivisionNameTextNo(OfficeShownDivision);
  v.debugLabel = SoakRunActive != 0 ? kTextDebugScreen : int16_t{-1};
  v.weekRowText = GNW_GetCurrentDay() == kLastDayOfSeason ? kTextNewSeason : kTextDoAWeek;
  // For a club outside the world, gamesPlayed stays at 0 and every panel field keeps its blank.
  if (IsWorldClub(club)) {
    v.gamesPlayed = GNW_CountClubGamesPlayed(club);
    // The panel is filled only when it is visible. Bids and squad counts are filled for every
    // world club.
    if ((OfficeMode & OFFICE_INFO_VIEW) != 0) {
      FillManager(v, club);
      FillStanding(v, club);
      FillMoney(v, club);
      FillNextMatch(v, club);
    }
    FillBids(v, club);
    GNW_CountSquadByPositionType(club, v.squadCounts);
  }
  OfficeBuildLists(v);
  ChooseBlocks();
}

// Refreshes on every call, so a click that returns MENU_RESULT_REDRAW is drawn with the new state.
// Entry steps run only on MENU_EVENT_INIT.
int16_t OfficeHub_Handler(const MenuItem*) {
  const bool entered = GetMenuEvent() == MENU_EVENT_INIT;
  if (entered) OfficeHub_Enter();
  OfficeHub_Refresh();
  if (entered)
    DPRINT(DEBUG_GENERAL, 10, "Office(): club %d division %d view %d plays today %d\n", OfficeShownClub,
           OfficeShownDivision, ViewNumber(), (OfficeMode & OFFICE_PLAYS_TODAY) != 0 ? 1 : 0);
  return 0;
}

// Out-of-range rows and empty rows are ignored. A valid pick only changes the shown club; the
// refresh on the next handler call re-lays the rows and refills the panel.
int16_t OfficeHub_PickRow(int row) {
  if (row < 0 || row >= OFFICE_LIST_ROWS) return 0;
  const int16_t club = gHub.view.rowClub[row];
  if (club < 0) return 0;
  OfficeShownClub = club;
  DPRINT(DEBUG_GENERAL, 10, "Office(): club %d chosen\n", club);
  return MENU_RESULT_REDRAW;
}

namespace {
// The club list scrolls only in the one-column information view, with no sub-view open, and with
// more clubs than rows.
bool ClubListScrolls() {
  return (OfficeMode & OFFICE_INFO_VIEW) != 0 && (OfficeMode & kSubViews) == 0 &&
         gHub.view.clubCount > OFFICE_COLUMN_ROWS;
}
bool SalesListScrolls() {
  return (OfficeMode & OFFICE_INFO_VIEW) != 0 && (OfficeMode & OFFICE_BIDS_VIEW) != 0 &&
         gHub.view.saleCount > OFFICE_SALES_SHOWN;
}
// Clamps the new offset into 0 to last (last below 0 counts as 0). It returns 0 when the offset
// does not move, so no redraw happens at an end; for example, offset 0 with delta -1 stays at 0.
int16_t OfficeStep(int16_t* offset, int delta, int last) {
  const int next = std::clamp(*offset + delta, 0, std::max(0, last));
  if (next == *offset) return 0;
  *offset = static_cast<int16_t>(next);
  return MENU_RESULT_REDRAW;
}
}  // namespace

int16_t OfficeHub_ClubScrollUp(MenuHotspot*) {
  if (!ClubListScrolls()) return 0;
  return OfficeStep(&gHub.view.clubScroll, -1, gHub.view.clubCount - OFFICE_COLUMN_ROWS);
}
int16_t OfficeHub_ClubScrollDown(MenuHotspot*) {
  if (!ClubListScrolls()) return 0;
  return OfficeStep(&gHub.view.clubScroll, 1, gHub.view.clubCount - OFFICE_COLUMN_ROWS);
}
int16_t OfficeHub_SalesScrollUp(MenuHotspot*) {
  if (!SalesListScrolls()) return 0;
  return OfficeStep(&gHub.view.salesScroll, -1, gHub.view.saleCount - OFFICE_SALES_SHOWN);
}
int16_t OfficeHub_SalesScrollDown(MenuHotspot*) {
  if (!SalesListScrolls()) return 0;
  return OfficeStep(&gHub.view.salesScroll, 1, gHub.view.saleCount - OFFICE_SALES_SHOWN);
}

// Toggles the information view but keeps the sub-view bits, so turning the view back on reopens a
// sub-view that was open before.
int16_t OfficeHub_InfoBox(MenuHotspot*) {
  OfficeMode ^= OFFICE_INFO_VIEW;
  DPRINT(DEBUG_GENERAL, 10, "Office(): view %d\n", ViewNumber());
  return MENU_RESULT_REDRAW;
}

// Toggles the bids sub-view and always closes the squad sub-view, so at most one of the two is
// open.
int16_t OfficeHub_Bids(MenuHotspot*) {
  OfficeMode ^= OFFICE_BIDS_VIEW;
  OfficeMode &= static_cast<uint8_t>(~OFFICE_SQUAD_VIEW);
  DPRINT(DEBUG_GENERAL, 10, "Office(): view %d\n", ViewNumber());
  return MENU_RESULT_REDRAW;
}

// The same as the bids button the other way round: it toggles squad and closes bids.
int16_t OfficeHub_SquadInfo(MenuHotspot*) {
  OfficeMode ^= OFFICE_SQUAD_VIEW;
  OfficeMode &= static_cast<uint8_t>(~OFFICE_BIDS_VIEW);
  DPRINT(DEBUG_GENERAL, 10, "Office(): view %d\n", ViewNumber());
  return MENU_RESULT_REDRAW;
}

// Does nothing without a world club. ReturnMenuOption brings the squad screen back to the hub.
int16_t OfficeHub_Squad(MenuHotspot*) {
  if (!IsWorldClub(OfficeShownClub)) return 0;
  MenuClub = OfficeShownClub;
  ReturnMenuOption = kOfficeOptionOffice;
  MenuOption = kOfficeOptionSquad;
  DPRINT(DEBUG_GENERAL, 10, "Office(): squad of club %d\n", OfficeShownClub);
  return MENU_RESULT_LEAVE;
}

namespace {
// The player's page, coming back to the same club.
int16_t OpenPlayer(int16_t player) {
  if (!IsWorldPlayer(player)) return 0;
  gHub.keptClub = OfficeShownClub;
  MenuClub = GNW_GetPlayerClub(player);
  ReturnMenuOption = kOfficeOptionOffice;
  OpenPlayerPage(player, kOfficeOptionOffice);
  LeaveLists();
  DPRINT(DEBUG_GENERAL, 10, "Office(): player %d of club %d\n", player, MenuClub);
  return MENU_RESULT_LEAVE;
}
}  // namespace

// Only acts while the bids view is open. Rows past bidCount hold -1, which IsWorldPlayer turns
// away in OpenPlayer.
int16_t OfficeHub_BidRow(int row) {
  if (row < 0 || row >= OFFICE_BID_SLOTS || (OfficeMode & OFFICE_BIDS_VIEW) == 0) return 0;
  return OpenPlayer(gHub.view.bidPlayer[row]);
}

// row is a screen row; saleRowPlayer already has the sales scroll applied.
int16_t OfficeHub_SaleRow(int row) {
  if (row < 0 || row >= OFFICE_SALES_SHOWN || (OfficeMode & OFFICE_BIDS_VIEW) == 0) return 0;
  return OpenPlayer(gHub.view.saleRowPlayer[row]);
}

namespace {

// The player of the match squad who may not play, as the refusal names him.
struct IneligibleShown {
  int16_t player = -1;
  int16_t shirt = 0;
  int16_t reason = MATCH_ELIGIBLE;
};

// The shirt is read here, before the eligibility check can take it, so the message can name the
// number he wore.
IneligibleShown FindIneligibleShown(int16_t club) {
  IneligibleShown shown;
  shown.player = FirstIneligibleMatchPlayer(club, &shown.reason);
  if (shown.player >= 0) shown.shirt = Player_GetShirt(shown.player);
  return shown;
}

}  // namespace

// Returns -1 for eligible or for any reason without a line.
int16_t OfficeHub_IneligibleText(int16_t reason) {
  for (const OfficeIneligibleLine& line : kOfficeIneligibleLines)
    if (line.reason == reason) return line.text;
  return -1;
}

// "You don't have a full squad", then who may not play and why, and what
// the manager can do: swap his shirt, unless the check has taken it (no one
// was left to take his place).
void OfficeHub_IncompleteSquadMessage(int16_t player, int16_t shirt, int16_t reason, char* out, size_t size) {
  const int16_t text = OfficeHub_IneligibleText(reason);
  char who[128] = "";
  // The line is cut to fit the 128-character buffer, like the whole message in the caller's
  // buffer.
  if (text >= 0) std::snprintf(who, sizeof who, GetTextNoAddr(text), GNW_GetPlayerName(player), shirt);
  const int16_t after = Player_GetShirt(player) == 0 ? kTextShirtTaken : kTextSwapShirt;
  std::snprintf(out, size, "%s\n%s\n%s", GetTextNoAddr(kTextNoFullSquad), who, GetTextNoAddr(after));
}

// Does nothing unless the human club plays today and exists. A refusal sends the manager to his
// squad screen, while success leaves for the match through option 46 with ContinueMode 2.
int16_t OfficeHub_GoToGame() {
  if ((OfficeMode & OFFICE_PLAYS_TODAY) == 0) return MENU_RESULT_DONE;
  const int16_t human = OfficeHumanClub();
  if (!IsWorldClub(human)) return MENU_RESULT_DONE;
  // Who may not play, asked first: the check may take his shirt away.
  const IneligibleShown ineligible = FindIneligibleShown(human);
  const int16_t eligibility = AskStep<int16_t>(
      OfficeHubStepProbe, "GNW_CheckTeamEligibility", [human] { return GNW_CheckTeamEligibility(human); }, {human});
  if (eligibility != 0 || GNW_HasTeamCaptain(human) == 0) {
    // Result 2 picks the non-EU text, any other non-zero result the full squad text, and a zero
    // result without a captain the captain text.
    const int16_t text = eligibility == 2 ? kTextNonEu : eligibility != 0 ? kTextNoFullSquad : kTextNoCaptain;
    // The detailed message needs a player found before the check; without one, only the plain full
    // squad text is shown.
    if (text == kTextNoFullSquad && ineligible.player >= 0) {
      char message[256];
      OfficeHub_IncompleteSquadMessage(ineligible.player, ineligible.shirt, ineligible.reason, message,
                                       sizeof message);
      OfficeRefuse(message);
    } else {
      OfficeRefuse(GetTextNoAddr(text));
    }
    MenuClub = human;
    ReturnMenuOption = kOfficeOptionOffice;
    MenuOption = kOfficeOptionSquad;
  } else {
    ContinueMode = 2;
    // Keeps OfficeMode apart from its two lowest bits and adds OFFICE_REFRESH, so the hub reopens
    // on the human club after the match.
    OfficeMode = static_cast<uint8_t>((OfficeMode & ~0x03) | OFFICE_REFRESH);
    MenuOption = kOptionContinue;
    DPRINT(DEBUG_GENERAL, 10, "Office(): go to game, club %d\n", human);
  }
  // Both outcomes close the sub-views, clear the news ticker and leave the hub.
  LeaveLists();
  NewsTicker_Clear();
  return MENU_RESULT_LEAVE;
}

// Mode 2 goes to the game. A match day blocks every other mode, mode 0 is refused on the last day,
// and any mode other than 0 or 1 is ignored.
int16_t OfficeHub_ChooseDone(int16_t continueMode) {
  if (continueMode == 2) return OfficeHub_GoToGame();
  if ((OfficeMode & OFFICE_PLAYS_TODAY) != 0) return MENU_RESULT_DONE;  // today's game first
  if (continueMode == 0 && GNW_GetCurrentDay() == kLastDayOfSeason) return MENU_RESULT_DONE;
  if (continueMode != 0 && continueMode != 1) return MENU_RESULT_DONE;
  ContinueMode = continueMode;
  DPRINT(DEBUG_GENERAL, 10, "Office(): continue mode %d on day %d\n", continueMode, GNW_GetCurrentDay());
  return OfficeLeave(kOptionContinue);
}

int16_t OfficeHub_ChooseFixturesRow(int16_t row) {
  switch (row) {
    case OFFICE_FIX_CLUB_FIXTURES:
      if (!IsWorldClub(OfficeShownClub)) return MENU_RESULT_DONE;
      MenuClub = OfficeShownClub;
      return OfficeLeave(kOfficeOptionClubFixtures);
    case OFFICE_FIX_RESULTS:
      return OfficeLeave(kOptionCompFixtures);
    // Refused from the transfer window's end day up to and including kNewSeasonDay, with the hub
    // redrawn.
    case OFFICE_FIX_FRIENDLY: {
      // From the close season's start (the last transfer deadline, as the
      // squad screen has it) to the new season the players are away.
      const int16_t day = GNW_GetCurrentDay();
      if (day >= GNW_GetWindowEndDay() && day <= kNewSeasonDay) {
        OfficeRefuse(GetTextNoAddr(kTextOnHoliday));
        return MENU_RESULT_REDRAW;
      }
      return OfficeLeave(kOptionFriendly);
    }
    default:
      return MENU_RESULT_DONE;
  }
}

// Repeats the checks that grey rows in OfficeBuildLists, giving a message where the greyed page
// would be empty. Transfers and records pass without a check.
int16_t OfficeHub_ChooseClubDataRow(int16_t row) {
  const int16_t club = OfficeShownClub;
  if (!IsWorldClub(club) || row < 0 || row >= OFFICE_DATA_ROWS) return MENU_RESULT_DONE;
  const OfficeHubView& v = gHub.view;
  const bool played = v.gamesPlayed >= 1;
  int16_t option = 0;
  switch (row) {
    case OFFICE_DATA_ATTENDANCE: option = kOptionAttendanceStats; break;
    case OFFICE_DATA_GOALS: option = kOptionGoalStats; break;
    case OFFICE_DATA_MISC: option = kOptionMiscStats; break;
    case OFFICE_DATA_MATCH_STATS: option = kOptionMatchStats; break;
    case OFFICE_DATA_TRANSFERS: option = kOptionClubTransfers; break;
    case OFFICE_DATA_RECORDS: option = kOfficeOptionClubRecords; break;
    case OFFICE_DATA_TEAM_SHEET: option = kOptionTeamSheet; break;
    default: option = kOptionPositionHistory; break;
  }
  switch (row) {
    case OFFICE_DATA_MATCH_STATS:
      // A human-run club falls through and also needs the statistics to be ready.
      if (GNW_GetClubControl(club) == 0) return MENU_RESULT_DONE;  // a computer-run club has none
      [[fallthrough]];
    case OFFICE_DATA_ATTENDANCE:
    case OFFICE_DATA_GOALS:
    case OFFICE_DATA_MISC:
      if (!StatisticsReady(v)) {
        OfficeRefuse(GetTextNoAddr(kTextNoGamesYet));
        return MENU_RESULT_REDRAW;
      }
      break;
    case OFFICE_DATA_TEAM_SHEET: {
      const int16_t human = OfficeHumanClub();
      // Open for a club whose control equals kOfficeHumanManager, or for any club in the human
      // club's division.
      if (GNW_GetClubControl(club) != kOfficeHumanManager &&
          (!IsWorldClub(human) || DivisionOf(club) != DivisionOf(human)))
        return MENU_RESULT_DONE;
      if (!played) {
        char text[160];
        // The format takes the club's name.
        std::snprintf(text, sizeof text, GetTextNoAddr(kTextClubNoGamesYet), GetTextNoAddr(OfficeClubTextOf(club)));
        OfficeRefuse(text);
        return MENU_RESULT_REDRAW;
      }
      break;
    }
    case OFFICE_DATA_POSITION_HISTORY:
      if (GNW_GetSeasonNumber() <= 0) return MENU_RESULT_DONE;
      break;
    default:
      break;
  }
  MenuClub = club;
  return OfficeLeave(option);
}

// The rest-of-world row leaves the hub. Out-of-range divisions and the division already shown are
// ignored; a new division starts unscrolled and shows the human club when it plays there,
// otherwise the refresh picks the first listed club.
int16_t OfficeHub_ChooseDivision(int16_t division) {
  if (division == OFFICE_REST_OF_WORLD) return OfficeLeave(kOptionRestOfWorld);
  if (division < 0 || division >= std::min<int16_t>(GNW_CountCountryDivisions(), NUM_DIVISIONS))
    return MENU_RESULT_DONE;
  if (division == OfficeShownDivision) return MENU_RESULT_DONE;
  OfficeShownDivision = division;
  gHub.view.clubScroll = 0;
  const int16_t human = OfficeHumanClub();
  if (IsWorldClub(human) && DivisionOf(human) == division) OfficeShownClub = human;
  DPRINT(DEBUG_GENERAL, 10, "Office(): division %d\n", division);
  return MENU_RESULT_REDRAW;
}

// ---- the hidden debug spots ----

int16_t OfficeHub_DebugCorner(int corner) {
  const int wanted = gHub.cornerStep % 2;  // left, right, left
  if (corner != wanted) {
    gHub.cornerStep = corner == 0 ? 1 : 0;
    return MENU_RESULT_DONE;
  }
  if (++gHub.cornerStep < 3) return MENU_RESULT_DONE;
  gHub.cornerStep = 0;
  SoakRunActive = SoakRunActive != 0 ? 0 : 1;
  DPRINT(DEBUG_GENERAL, 10, "Office(): soak %d\n", SoakRunActive);
  return MENU_RESULT_REDRAW;
}

// GameRandom() % 2 gives 0 or 1 with no other effect.
int16_t OfficeHub_DebugRollFlag(MenuHotspot*) {
  gHub.debugFlag = static_cast<int16_t>(GameRandom() % 2);
  return MENU_RESULT_DONE;
}

// Acts only when the flag is 1 and the shown club is a world club with a record slot. The money
// moves from kOfficePoolClub, so the total across the two stays the same.
int16_t OfficeHub_DebugPay(MenuHotspot*) {
  const int16_t club = OfficeShownClub;
  if (gHub.debugFlag != 1 || !IsWorldClub(club) || GetClubRecordSlot(club) < 0) return MENU_RESULT_DONE;
  GNW_AddToClubBalance(club, OFFICE_DEBUG_MONEY);
  GNW_AddToClubBalance(kOfficePoolClub, -OFFICE_DEBUG_MONEY);
  DPRINT(DEBUG_GENERAL, 10, "Office(): debug pays %d to club %d\n", OFFICE_DEBUG_MONEY, club);
  return MENU_RESULT_REDRAW;
}

int16_t OfficeHub_DebugTake(MenuHotspot*) {
  const int16_t club = OfficeShownClub;
  if (gHub.debugFlag != 1 || !IsWorldClub(club) || GetClubRecordSlot(club) < 0) return MENU_RESULT_DONE;
  // A balance never goes below 0: only what the club has goes back.
  const int32_t amount = std::clamp<int32_t>(GNW_GetClubBalance(club), 0, OFFICE_DEBUG_MONEY);
  GNW_AddToClubBalance(club, -amount);
  GNW_AddToClubBalance(kOfficePoolClub, amount);
  DPRINT(DEBUG_GENERAL, 10, "Office(): debug takes %d from club %d\n", amount, club);
  return MENU_RESULT_REDRAW;
}

// These accessors read the hub state without changing it.
int16_t OfficeHub_DebugFlag() { return gHub.debugFlag; }
int16_t OfficeHub_DebugCornerStep() { return gHub.cornerStep; }

const OfficeHubView& OfficeHub_View() { return gHub.view; }
PopupRow* OfficeHub_FixturesList() { return gHub.fixtures; }
PopupRow* OfficeHub_ClubDataList() { return gHub.clubData; }
PopupRow* OfficeHub_DoneList() { return gHub.done; }
PopupRow* OfficeHub_DivisionList() { return gHub.divisions; }

// ---- the screen ----

const MenuItem ManagersOfficeMenu[] = {
    {MI_HEADER, 0, 0, 0, 0, MenuArg(OfficeHub_Handler), {}},
    {MI_BACKGROUND, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(2), {}},
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_TEXTNO, 480, 36, ALIGN_RIGHT | ALIGN_VMIDDLE, 0, MenuArg(kTextOffice), {}},
    {MI_BACKGROUND_MARK, 0, 0, 0, 0, {}, {}},
    {MI_TEXTNO_VAR, 80, 36, ALIGN_LEFT | ALIGN_VMIDDLE, 0, MenuVar(&gHub.view.clubName), {}},
    {MI_SUBTABLE_VAR, 0, 0, 1, 0, MenuVar(&gHub.debugLabel), {}},
    {MI_SUBTABLE_VAR, 0, 0, 1, 0, MenuVar(&gHub.leftBlock), {}},
    {MI_FILL_COLOUR, 0, 0, 0, 0, MenuArg(MAIN_MENU_BAR_FILL), {}},
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_SUBTABLE_VAR, 0, 0, 1, 0, MenuVar(&gHub.infoPanel), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_TEXT_BUTTON, 240, 408, 160, 30, MenuArg(kOfficeTextSquad), MenuArg(OfficeHub_Squad)},
    {MI_TEXT_BUTTON, 402, 408, 160, 30, MenuArg(kTextFixtures), MenuArg(OpensList)},
    {MI_POPUP_ANCHOR, 0, 0, 0, 0, MenuVar(gHub.fixtures), {}},
    {MI_TEXT_BUTTON, 78, 440, 160, 30, MenuArg(kTextClubData), MenuArg(OpensList)},
    {MI_POPUP_ANCHOR, 0, 0, 0, 0, MenuVar(gHub.clubData), {}},
    {MI_TEXT_BUTTON, 402, 440, 160, 30, MenuArg(kTextDone), MenuArg(OpensList)},
    {MI_POPUP_ANCHOR, 0, 0, 0, 0, MenuVar(gHub.done), {}},
    {MI_TEXT_BUTTON, 240, 440, 160, 30, MenuArg(kTextInfoBox), MenuArg(OfficeHub_InfoBox)},
    {MI_TEXT_BUTTON_VAR, 78, 408, 160, 30, MenuVar(&gHub.view.divisionName), MenuArg(OpensList)},
    {MI_POPUP_ANCHOR, 0, 0, 0, 0, MenuVar(gHub.divisions), {}},
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(0), {}},
    // The hidden debug spots.
    {MI_CLICK_REGION, 0, 460, 20, 20, MenuArg(-1), MenuArg(LeftCorner)},
    {MI_CLICK_REGION, 620, 460, 20, 20, MenuArg(-1), MenuArg(RightCorner)},
    {MI_CLICK_REGION, 0, 100, 12, 40, MenuArg(-1), MenuArg(OfficeHub_DebugRollFlag)},
    {MI_CLICK_REGION, 0, 150, 12, 40, MenuArg(-1), MenuArg(OfficeHub_DebugPay)},
    {MI_CLICK_REGION, 0, 200, 12, 40, MenuArg(-1), MenuArg(OfficeHub_DebugTake)},
    {MI_SUBTABLE, 0, 0, 1, 0, MenuArg(static_cast<const void*>(ScreenHeaderTable)), {}},
    {MI_END, 320, 452, 0, 0, {}, MenuArg(DefaultBackHandler)},
};

// Sets the globals back to their starting values. The view fields whose blank is not zero are set
// explicitly, the lists start with only an end row so they open empty before the first refresh,
// and the blocks start on two columns with no panel.
void OfficeHub_Reset() {
  OfficeMode = OFFICE_FIRST_VISIT | OFFICE_REFRESH;
  OfficeShownClub = -1;
  OfficeShownDivision = 0;
  OfficeHubStepProbe = nullptr;
  gHub = HubState{};
  OfficeHubView& v = gHub.view;
  v.clubName = v.divisionName = v.debugLabel = -1;
  for (int16_t& c : v.clubs) c = -1;
  ClearRows(v);
  ClearInfo(v);
  v.weekRowText = kTextDoAWeek;
  gHub.fixtures[0] = OfficeEndRow();
  gHub.clubData[0] = OfficeEndRow();
  gHub.done[0] = OfficeEndRow();
  gHub.divisions[0] = OfficeEndRow();
  gHub.leftBlock = kTwoColumns;
  gHub.infoPanel = kEmptyTable;
  gHub.debugLabel = kEmptyTable;
}
// Registers the reset with RESET_MENUS.
REGISTER_RESET(RESET_MENUS, OfficeHub_Reset);

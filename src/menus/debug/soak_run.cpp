/*
 * Keeps the settings and target of a soak run, decides when a running soak must stop, and offers
 * the date, fixture and club-finance helpers that the soak screens use. The target is one shared
 * SoakTarget record: each setter turns a fixture, a count of matches or weeks, or a stepped date
 * into a season day, and SoakTarget_SetDay writes that day back as the end date in SoakSettings.
 * Soak_CheckStopConditions reads the end date and the flags that the options pop-up toggles. The
 * pop-up's prepare step enables and ticks its rows from those flags, and its choose step edits
 * them. The news test screen puts its own keyboard step in place of the menu loop's while it is
 * open and hands the loop's step back when it closes.
 */
#include "menus/debug/soak_run.h"

#include <cstdio>
#include <cstring>

#include "world/squadlist.h"
#include "engine/input.h"
#include "engine/poll.h"
#include "engine/rand.h"
#include "engine/reset.h"
#include "engine/timerint.h"
#include "menus/front_end/front_end_controller.h"
#include "menus/system/menu_buffer.h"
#include "menus/system/menu_graphics_files.h"
#include "menus/system/menu_machine.h"
#include "menus/system/menu_primitives.h"
#include "world/text_numbers.h"
#include "menus/front_end/contgame.h"
#include "menus/screens/match_day/prematch.h"
#include "world/seasonstate.h"
#include "world/clubs.h"
#include "world/fixtures.h"
#include "world/funcs.h"
#include "world/players.h"
#include "world/textmess.h"

// These are the same values that Soak_Reset restores, so a change to one of them must be made to
// the other as well.
SoakSettingsRecord SoakSettings = {SOAK_UNCONDITIONAL, 0, 0, 0, 0, 0, 1};
SoakTargetRecord SoakTarget;

namespace {

// Every club scan in this file covers ids 0 to 249.
constexpr int kSoakRunClubs = 250;
// A squad with fewer fit players than this counts as deficient.
constexpr int kMinimumSquad = 16;
// A club whose database id is this value is treated as empty and is skipped by every scan.
constexpr int16_t kSoakRunNoDatabaseClub = 255;
constexpr int kSoakRunHumanManager = 1;

// What the keep-alive of the day's processing noted.
struct PollState {
  bool tickNoted = false;
  uint32_t lastTick = 0;
};
PollState gPoll;

// Runs at each season reset. It restores the default settings, clears the target and forgets the
// last poll tick.
void Soak_Reset() {
  SoakSettings = {SOAK_UNCONDITIONAL, 0, 0, 0, 0, 0, 1};
  SoakTarget = SoakTargetRecord{};
  gPoll = PollState{};
}
REGISTER_RESET(RESET_SEASON, Soak_Reset);

// Only clubs with a database entry are checked. With SOAK_LEAGUE_ONLY set, a club is also skipped
// unless it is in the game's country and its division index is below that country's division
// count.
bool ClubChecked(int16_t club) {
  if (GNW_GetClubDbId(club) == kSoakRunNoDatabaseClub) return false;
  if ((SoakSettings.flags & SOAK_LEAGUE_ONLY) == 0) return true;
  return GNW_GetClubCountry(club) == GNW_GetGameCountry() && GNW_GetClubDivision(club) < GNW_CountCountryDivisions();
}

// A year counts as leap when it is divisible by four.
bool IsLeap(int year) { return year % 4 == 0; }
// Months are zero-based here, so month 1 is February, which has 29 days in a leap year.
int MonthLength(int month, int year) {
  static constexpr int kLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 1 && IsLeap(year) ? 29 : kLengths[month];
}

}  // namespace

// ---- the stop conditions ----

int CheckSquadDeficiency(int16_t club, SquadDeficiencyCounts* counts) {
  // Counts the players of each position type from 0 to 3. A player counts as suspended before
  // injured before unavailable, so each player is subtracted from the fit total at most once.
  SquadDeficiencyCounts c{};
  BuildClubSquadList(club);
  // The loop stops at the list's length or at the array's size, whichever comes first.
  for (int i = 0; i < SquadListLength && i < SQUAD_LIST_SIZE; ++i) {
    const int16_t player = SquadList[i];
    if (player < 0) continue;
    const int16_t type = GNW_GetPositionType(player);
    // A player with a type outside 0 to 3 is not counted anywhere, not even among the fit.
    if (type < 0 || type > 3) continue;
    ++c.players[type];
    if (Player_GetSuspension(player) != 0)
      ++c.suspended[type];
    else if (GNW_GetPlayerInFlag(player) != 0)
      ++c.injured[type];
    else if (GNW_IsPlayerUnavailable(player) != 0)
      ++c.unavailable[type];
  }
  // The counts are copied out before the verdict is worked out, and a null pointer skips the copy.
  if (counts) *counts = c;
  int fit = 0;
  bool emptyType = false;
  for (int type = 0; type < 4; ++type) {
    fit += c.players[type] - c.suspended[type] - c.injured[type] - c.unavailable[type];
    if (c.players[type] == 0) emptyType = true;
  }
  // For example, 18 players with 3 injured leave 15 fit, which is below 16, so the result is 1. A
  // type with no players gives 1 whatever the total.
  return emptyType || fit < kMinimumSquad ? 1 : 0;
}

int Soak_CheckStopConditions() {
  if (SoakRunActive == 0) return 0;
  // An endDay of 0 means no end date. Reaching the date only clears SoakRunActive, and the checks
  // below still run and decide this call's result.
  if (SoakSettings.endDay != 0 && DayOfMonth == SoakSettings.endDay && Month == SoakSettings.endMonth &&
      Year == SoakSettings.endYear)
    SoakRunActive = 0;
  if ((SoakSettings.flags & SOAK_CHECK_BALANCES) != 0) {
    for (int16_t club = 0; club < kSoakRunClubs; ++club) {
      if (!ClubChecked(club)) continue;
      // Unsigned: a club in debt counts as very rich and never stops the run.
      if (uint64_t{static_cast<uint32_t>(Club_GetBalance(club))} <= SoakSettings.moneyThreshold) return 1;
    }
  }
  // The balance check runs first, so a run that fails both checks reports 1 and never 2.
  if ((SoakSettings.flags & SOAK_CHECK_SQUADS) != 0) {
    for (int16_t club = 0; club < kSoakRunClubs; ++club)
      if (ClubChecked(club) && CheckSquadDeficiency(club) == 1) return 2;
  }
  return 0;
}

// ---- the soak target ----

namespace {

// Targets that are set from fixtures look from two days after today onwards.
constexpr int16_t kTargetLead = 2;  // the targets count from two days after today
// Only fixtures whose competition code lies in this inclusive range count as match days.
constexpr int16_t kFirstCompetitionCode = 4, kLastCompetitionCode = 108;

// Today as a season day, and a day of this or the next season as one number
// past the year's length.
int16_t Today() { return DayOfSeason; }
int16_t YearLength() { return GNW_GetDaysInYear(Year); }
// Any positive season adds just one length of the current year. For example, day 10 of season 1 in
// a 365-day year gives 375.
int32_t Absolute(int16_t day, int16_t season) { return season > 0 ? day + YearLength() : day; }

int16_t SoakRunHumanClub() { return GNW_GetHumanClub(kSoakRunHumanManager); }

// A negative club id never matches a fixture.
bool HumanPlays(int16_t n, int16_t club) {
  return club >= 0 && (Fixture_GetHomeClub(n) == club || Fixture_GetAwayClub(n) == club);
}

// The human club's fixtures from `from` on, in list (day) order, each handed
// to `take` until it answers true; answers that fixture or -1.
template <typename Take>
int16_t ScanHumanFixtures(int32_t from, Take take) {
  // With no human club there is nothing to scan. Fixtures before `from` are skipped rather than
  // ending the scan, and the scan ends only at the first empty day.
  const int16_t club = SoakRunHumanClub();
  if (club < 0) return -1;
  for (int16_t n = 0; n < NUM_FIXTURES; ++n) {
    const int16_t day = Fixture_GetDay(n);
    if (day == FIXTURE_EMPTY_DAY) break;
    if (day < from || !HumanPlays(n, club)) continue;
    if (take(n)) return n;
  }
  return -1;
}

// The target's kind, and the settings' older mode byte in step with it (0 a
// date, 1 weeks, 2 the next cup match).
void SetKind(int16_t kind) {
  SoakTarget.kind = kind;
  // Weeks maps to 1 and cup to 2. Date, matches and match-day targets all map to 0.
  SoakSettings.mode = kind == SOAK_TARGET_WEEKS ? 1 : kind == SOAK_TARGET_CUP ? 2 : 0;
}

void TargetOnFixture(int16_t fixture) {
  SoakTargetRecord& t = SoakTarget;
  t.fixture = fixture;
  // Season 0 is passed because fixture days belong to the current season.
  SoakTarget_SetDay(Fixture_GetDay(fixture), 0);
}

}  // namespace

void SoakTarget_SetDay(int16_t day, int16_t season) {
  SoakTargetRecord& t = SoakTarget;
  // Days past the year's end roll into later seasons. For example, day 370 with a 365-day year
  // becomes day 5 of season + 1. The length is always the current Year's.
  while (day >= YearLength()) {
    day = static_cast<int16_t>(day - YearLength());
    ++season;
  }
  if (day < 0) day = 0;
  t.day = day;
  t.season = season;
  // The date: from 10 July of that season's first year, a day at a time.
  int y = GNW_GetSeasonYears(static_cast<int16_t>(SeasonCounter + season), nullptr), m = 6, d = 10;
  for (int i = 0; i < day; ++i) {
    if (++d > MonthLength(m, y)) {
      d = 1;
      if (++m == 12) {
        m = 0;
        ++y;
      }
    }
  }
  SoakSettings.endDay = static_cast<int16_t>(d);
  SoakSettings.endMonth = static_cast<int16_t>(m);
  SoakSettings.endYear = static_cast<int16_t>(y);
}

// Wipes every field of the target, marks it as set and aims it at a date two days after today.
void SoakTarget_Start() {
  SoakTargetRecord& t = SoakTarget;
  t = SoakTargetRecord{};
  t.set = true;
  SetKind(SOAK_TARGET_DATE);
  SoakTarget_SetDay(static_cast<int16_t>(Today() + kTargetLead), 0);
}

// Counts the human club's fixtures from tomorrow up to and including the given day. Because the
// list is in day order, the scan stops at the first fixture past that day.
int16_t SoakTarget_CountMatches(int16_t day, int16_t season) {
  const int32_t last = Absolute(day, season);
  int16_t count = 0;
  ScanHumanFixtures(Today() + 1, [&](int16_t n) {
    if (Fixture_GetDay(n) > last) return true;
    ++count;
    return false;
  });
  return count;
}

// With n = 1 this is the first human fixture after today. An n below 1, or fewer than n fixtures,
// gives -1.
int16_t SoakTarget_NthMatch(int16_t n) {
  if (n < 1) return -1;
  int16_t seen = 0;
  return ScanHumanFixtures(Today() + 1, [&](int16_t) { return ++seen == n; });
}

bool SoakTarget_SetMatches(int16_t n) {
  const int16_t fixture = SoakTarget_NthMatch(n);
  if (fixture < 0) return false;
  SoakTargetRecord& t = SoakTarget;
  TargetOnFixture(fixture);
  t.matches = n;
  // The week count is whole weeks, rounded down, so a fixture 20 days ahead gives 2.
  t.weeks = static_cast<int16_t>((Fixture_GetDay(fixture) - Today()) / 7);
  SetKind(SOAK_TARGET_MATCHES);
  return true;
}

bool SoakTarget_SetWeeks(int16_t n) {
  SoakTargetRecord& t = SoakTarget;
  if (n < 0) return false;
  // The new day is moved from the current target by the difference in weeks. For example, target
  // day 30 at 2 weeks with n = 4 gives day 44. The day is already absolute, so season 0 is passed
  // below and SetDay normalises it.
  const int32_t day = Absolute(t.day, t.season) + 7 * (n - t.weeks);
  if (day <= Today()) return false;
  SoakTarget_SetDay(static_cast<int16_t>(day), 0);
  t.weeks = n;
  // The match count is worked out again and the fixture link is cleared, because a week target is
  // a plain day.
  t.matches = SoakTarget_CountMatches(t.day, t.season);
  t.fixture = -1;
  SetKind(SOAK_TARGET_WEEKS);
  return true;
}

bool SoakTarget_NextMatchDay() {
  SoakTargetRecord& t = SoakTarget;
  auto competition = [](int16_t n) {
    const int16_t code = Fixture_GetCompetition(n);
    return code >= kFirstCompetitionCode && code <= kLastCompetitionCode;
  };
  // Fixture indices are compared, so when the current target is itself a match day, the search
  // resumes after that fixture.
  const int16_t current = t.kind == SOAK_TARGET_MATCHDAY ? t.fixture : int16_t{-1};
  int16_t fixture = ScanHumanFixtures(Today() + kTargetLead, [&](int16_t n) { return n > current && competition(n); });
  // When nothing follows the current match day, the search wraps round to the first qualifying
  // fixture.
  if (fixture < 0) fixture = ScanHumanFixtures(Today() + kTargetLead, competition);
  if (fixture < 0) return false;
  TargetOnFixture(fixture);
  SetKind(SOAK_TARGET_MATCHDAY);
  return true;
}

bool SoakTarget_NextCupMatch() {
  // Takes the first human fixture from two days ahead, whatever its competition.
  const int16_t fixture = ScanHumanFixtures(Today() + kTargetLead, [](int16_t) { return true; });
  if (fixture < 0) return false;
  TargetOnFixture(fixture);
  SetKind(SOAK_TARGET_CUP);
  return true;
}

void SoakTarget_StepDate(int part, int step) {
  int16_t& d = SoakSettings.endDay;
  int16_t& m = SoakSettings.endMonth;
  int16_t& y = SoakSettings.endYear;
  if (part == 0) {
    const int length = MonthLength(m, y);
    // The day wraps within the month. With a 31-day month, day 31 stepped by +1 gives 1 and day 1
    // stepped by -1 gives 31.
    d = static_cast<int16_t>((d - 1 + step + length) % length + 1);
  } else if (part == 1) {
    m = static_cast<int16_t>((m + step + 12) % 12);
  } else {
    y = static_cast<int16_t>(y + step);
  }
  // The day is clamped after a month or year step. For example, 31 March moved to April becomes 30
  // April.
  if (d > MonthLength(m, y)) d = static_cast<int16_t>(MonthLength(m, y));
  SoakTargetRecord& t = SoakTarget;
  SetKind(SOAK_TARGET_DATE);
  t.fixture = -1;
  // A date that lies outside the season makes this return -1 or -2, and that value is stored in
  // t.day as it is.
  const int16_t day = GetSeasonDayFromDate(d, m, y);
  t.day = day;
  t.season = 0;
}

int16_t SoakTarget_NextUnplayed() {
  // Starts from today itself and takes the first fixture where neither side's goals are set.
  return ScanHumanFixtures(Today(), [](int16_t n) {
    return Fixture_GetHomeGoals(n) == GOALS_NOT_PLAYED && Fixture_GetAwayGoals(n) == GOALS_NOT_PLAYED;
  });
}

// ---- season and club utilities ----

int16_t GetSeasonDayFromDate(int16_t day, int16_t month, int16_t year) {
  // Returns -1 for a month outside 0 to 11 or a day that does not exist in that month.
  if (month < 0 || month > 11 || day < 1 || day > MonthLength(month, year)) return -1;
  // Count the days from 10 July of the season's first year up to the date; a
  // date before it is not reached and answers -2 below.
  const int first = GNW_GetSeasonYears(SeasonCounter, nullptr);
  int n = 0, y = first, m = 6, d = 10;
  // Steps a day at a time from 10 July, for at most 367 steps. 10 July gives 0 and 12 July gives
  // 2.
  while (n <= 366 && (y < year || (y == year && (m < month || (m == month && d < day))))) {
    if (++d > MonthLength(m, y)) {
      d = 1;
      if (++m == 12) {
        m = 0;
        ++y;
      }
    }
    ++n;
  }
  if (y != year || m != month || d != day || n > 365) return -2;
  int16_t backDay = 0, backMonth = 0;
  GNW_GetDateOfDay(static_cast<int16_t>(n), &backDay, &backMonth, nullptr);
  // GNW_GetDateOfDay reports months from 1, hence month + 1. A mismatch also answers -2.
  if (backDay != day || backMonth != month + 1) return -2;
  return static_cast<int16_t>(n);
}

int32_t Club_GetSeasonIncomeTotal(int16_t club) {
  // Adds the six income headings that the club getters give for the season.
  return Club_GetSeasonGateReceipts(club) + Club_GetSeasonSales(club) + Club_GetSeasonSponsorship(club) +
         Club_GetSeasonTVIncome(club) + Club_GetSeasonMerchandising(club) +
         Club_GetSeasonRealAndFakeMiscellaneousIncome(club);
}

int32_t Club_GetSeasonExpenditureTotal(int16_t club) {
  // Adds the seven spending headings for the season.
  return Club_GetSeasonWinBonuses(club) + Club_GetSeasonPlayerWages(club) + Club_GetSeasonSignings(club) +
         Club_GetSeasonCoachingStaffWages(club) + Club_GetSeasonGroundStaffWages(club) +
         Club_GetSeasonStadiumMaintenance(club) + Club_GetSeasonRealAndFakeMiscellaneousExpenditure(club);
}

int32_t Club_GetSquadWageTotal(int16_t club, int32_t* average) {
  // Wages are summed in 64 bits and narrowed to 32 bits on return. An out-of-range club gives 0
  // and an average of 0.
  int64_t total = 0;
  int32_t players = 0;
  if (club >= 0 && club < kSoakRunClubs) {
    BuildClubSquadList(club);
    for (int i = 0; i < SquadListLength && i < SQUAD_LIST_SIZE; ++i) {
      const int16_t player = SquadList[i];
      if (player < 0) continue;
      total += GNW_GetPlayerWage(player);
      ++players;
    }
  }
  const int32_t sum = static_cast<int32_t>(total);
  // The average uses integer division, so 100 over 3 players gives 33.
  if (average) *average = players > 0 ? sum / players : 0;
  return sum;
}

bool IsBritishIslesCountry(int16_t country) {
  // This is true only for the five country ids listed.
  return country == 0 || country == 1 || country == 13 || country == 21 || country == 31;
}

// Answers true when any club with a database entry in the game's country plays in that division.
bool DivisionHasClubs(int16_t division) {
  const int16_t country = GNW_GetGameCountry();
  for (int16_t club = 0; club < kSoakRunClubs; ++club)
    if (GNW_GetClubDbId(club) != kSoakRunNoDatabaseClub && GNW_GetClubCountry(club) == country &&
        GNW_GetClubDivision(club) == division)
      return true;
  return false;
}

int16_t GetFirstCompOfCup(int16_t cup) {
  static constexpr int16_t kFirst[7] = {5, 21, 37, 53, 70, 86, 101};
  // Holds seven cups, each with its first competition code. Any other cup gives -1.
  return cup >= 0 && cup < 7 ? kFirst[cup] : int16_t{-1};
}

// Returns -2 when the competition has no cup and -3 when the cup has no rounds. Otherwise it gives
// the earliest unplayed fixture day of that cup, or -4 when the cup has no fixtures and -5 when
// all of them are played.
int16_t GetNextCupMatchDay(int16_t competition) {
  const int16_t cup = GNW_GetCupOfComp(competition);
  if (cup < 0) return -2;
  if (GNW_GetCupRounds(cup) == 0) return -3;
  bool any = false;
  for (int16_t n = 0; n < NUM_FIXTURES; ++n) {
    const int16_t day = Fixture_GetDay(n);
    if (day == FIXTURE_EMPTY_DAY) break;
    if (GNW_GetCupOfComp(Fixture_GetCompetition(n)) != cup) continue;
    any = true;
    if (!Fixture_IsPlayed(n)) return day;  // the list keeps day order: the earliest
  }
  return any ? int16_t{-5} : int16_t{-4};
}

int16_t FindHumanClubFixtureOnDay(int16_t day) {
  const int16_t club = GNW_GetHumanClub(kSoakRunHumanManager);
  if (club < 0) return -1;
  for (int16_t n = 0; n < NUM_FIXTURES; ++n) {
    const int16_t fixtureDay = Fixture_GetDay(n);
    // The day order of the list lets the scan stop at the first fixture after the given day.
    if (fixtureDay == FIXTURE_EMPTY_DAY || fixtureDay > day) break;
    if (fixtureDay == day && (Fixture_GetHomeClub(n) == club || Fixture_GetAwayClub(n) == club)) return n;
  }
  return -1;
}

void FormatFixtureCompetitionText(int16_t fixture) {
  // Both lines are cleared first, so an out-of-range fixture leaves them empty.
  std::memset(PreMatchCompLines, 0, sizeof PreMatchCompLines);
  if (fixture < 0 || fixture >= NUM_FIXTURES) return;
  const int16_t code = Fixture_GetCompetition(fixture);
  int16_t round = -1, mark = -1;
  const int16_t text = GNW_GetCompTextNo(code, &round, &mark);
  const size_t size = sizeof PreMatchCompLines[0];
  // Codes from COMP_LEAGUE to 3 show the home club's division name. The codes above COMP_LEAGUE
  // also add their competition text on the second line.
  if (code >= COMP_LEAGUE && code <= 3) {
    const int16_t division = Club_GetDivision(Fixture_GetHomeClub(fixture));
    std::snprintf(PreMatchCompLines[0], size, "%s", GetTextNoAddr(GNW_GetDivisionNameTextNo(division)));
    if (code != COMP_LEAGUE) std::snprintf(PreMatchCompLines[1], size, "%s", GetTextNoAddr(text));
    return;
  }
  std::snprintf(PreMatchCompLines[0], size, "%s", GetTextNoAddr(text));
  // The second line shows round and mark when both exist, the round alone when only it exists, and
  // otherwise stays empty.
  if (round >= 0 && mark >= 0)
    std::snprintf(PreMatchCompLines[1], size, "%s %s", GetTextNoAddr(round), GetTextNoAddr(mark));
  else if (round >= 0)
    std::snprintf(PreMatchCompLines[1], size, "%s", GetTextNoAddr(round));
}

void PollWhileProcessing() {
  // The first call notes the tick before polling. Every call notes it again afterwards, for
  // SoakLastPollTick.
  if (!gPoll.tickNoted) {
    gPoll.tickNoted = true;
    gPoll.lastTick = TimerTicks.load();
  }
  // While the pre-match pages are shown, they are polled in place of the plain Poll.
  if (PreMatchPagesShown())
    PollPreMatchPages();
  else
    Poll();
  gPoll.lastTick = TimerTicks.load();
}

uint32_t SoakLastPollTick() { return gPoll.lastTick; }

// ---- the soak options pop-up ----

namespace {

constexpr int16_t kTextUnconditional = TEXTNO_SOAK_BASE + 40;
constexpr int16_t kTextCheckSquads = TEXTNO_SOAK_BASE + 41;
constexpr int16_t kTextCheckBalances = TEXTNO_SOAK_BASE + 42;
constexpr int16_t kTextLeagueOnly = TEXTNO_SOAK_BASE + 43;
constexpr int16_t kTextAllTeams = TEXTNO_SOAK_BASE + 44;
constexpr int16_t kSoakRunTextSoakPage = TEXTNO_SOAK_BASE + 45;
constexpr int16_t kSoakRunTextCommentary = 1702, kSoakRunTextScanner = 1703, kSoakRunTextWatch = 1704;

// Sets or clears one bit of the row's flags and leaves the other bits as they were.
void SetRowFlag(PopupRow& row, uint16_t flag, bool on) {
  if (on)
    row.flags |= flag;
  else
    row.flags &= static_cast<uint16_t>(~flag);
}

}  // namespace

// The empty-string rows act as separators. Only the header row has a prepare step, and only the
// text rows have SoakOptions_Choose.
PopupRow SoakOptionsPopup[] = {
    {POPUP_HEADER_TEXTNO, POPUP_ENABLED, -1, -1, -1, -1, MenuArg(kSoakRunTextSoakPage), nullptr, SoakOptions_Prepare},
    {POPUP_ROW_TEXTNO, 0, -1, -1, -1, -1, MenuArg(kTextUnconditional), SoakOptions_Choose, nullptr},
    {POPUP_ROW_STRING, 0, -1, -1, -1, -1, MenuArg(""), nullptr, nullptr},
    {POPUP_ROW_TEXTNO, 0, -1, -1, -1, -1, MenuArg(kTextCheckSquads), SoakOptions_Choose, nullptr},
    {POPUP_ROW_TEXTNO, 0, -1, -1, -1, -1, MenuArg(kTextCheckBalances), SoakOptions_Choose, nullptr},
    {POPUP_ROW_STRING, 0, -1, -1, -1, -1, MenuArg(""), nullptr, nullptr},
    {POPUP_ROW_TEXTNO, 0, -1, -1, -1, -1, MenuArg(kTextLeagueOnly), SoakOptions_Choose, nullptr},
    {POPUP_ROW_TEXTNO, 0, -1, -1, -1, -1, MenuArg(kTextAllTeams), SoakOptions_Choose, nullptr},
    {POPUP_ROW_STRING, 0, -1, -1, -1, -1, MenuArg(""), nullptr, nullptr},
    {POPUP_ROW_TEXTNO, 0, -1, -1, -1, -1, MenuArg(kSoakRunTextWatch), SoakOptions_Choose, nullptr},
    {POPUP_ROW_TEXTNO, 0, -1, -1, -1, -1, MenuArg(kSoakRunTextScanner), SoakOptions_Choose, nullptr},
    {POPUP_ROW_TEXTNO, 0, -1, -1, -1, -1, MenuArg(kSoakRunTextCommentary), SoakOptions_Choose, nullptr},
    {POPUP_END, 0, -1, -1, -1, -1, {}, nullptr, nullptr},
};

int16_t SoakOptions_Prepare(PopupRow* list) {
  const uint8_t flags = SoakSettings.flags;
  const bool unconditional = (flags & SOAK_UNCONDITIONAL) != 0;
  const bool anyCheck = (flags & (SOAK_CHECK_SQUADS | SOAK_CHECK_BALANCES)) != 0;
  for (int i = 0; list[i].kind != POPUP_END; ++i) {
    PopupRow& row = list[i];
    if (row.kind != POPUP_ROW_TEXTNO && row.kind != POPUP_ROW_STRING) continue;
    // Each text or string row starts with its flags cleared, and each case below rebuilds them
    // from the settings.
    row.flags = 0;
    if (row.kind != POPUP_ROW_TEXTNO) continue;  // a separator stays disabled
    switch (row.text.number) {
      case kTextUnconditional:
        // Always open: a soak made conditional can be made unconditional again.
        SetRowFlag(row, POPUP_ENABLED, true);
        SetRowFlag(row, POPUP_TICKED, unconditional);
        break;
      case kTextCheckSquads:
        // Both checks are greyed out while the soak is unconditional.
        SetRowFlag(row, POPUP_ENABLED, !unconditional);
        SetRowFlag(row, POPUP_TICKED, !unconditional && (flags & SOAK_CHECK_SQUADS) != 0);
        break;
      case kTextCheckBalances:
        SetRowFlag(row, POPUP_ENABLED, !unconditional);
        SetRowFlag(row, POPUP_TICKED, !unconditional && (flags & SOAK_CHECK_BALANCES) != 0);
        break;
      case kTextLeagueOnly:
      case kTextAllTeams: {
        // The two scope rows open only when at least one check is on, and exactly one of them is
        // then ticked.
        const bool enabled = !unconditional && anyCheck;
        const bool leagueOnly = (flags & SOAK_LEAGUE_ONLY) != 0;
        SetRowFlag(row, POPUP_ENABLED, enabled);
        SetRowFlag(row, POPUP_TICKED, enabled && leagueOnly == (row.text.number == kTextLeagueOnly));
        break;
      }
      case kSoakRunTextWatch:
      case kSoakRunTextScanner:
      case kSoakRunTextCommentary: {
        // Watch is display 2, Scanner is 1 and Commentary is 0, the same values that
        // SoakOptions_Choose stores.
        const int display = row.text.number == kSoakRunTextWatch ? 2 : row.text.number == kSoakRunTextScanner ? 1 : 0;
        row.flags = POPUP_ENABLED;
        SetRowFlag(row, POPUP_TICKED, SoakSettings.matchDisplay == display);
        break;
      }
      default:
        break;
    }
  }
  return POPUP_RESULT_KEEP_OPEN;
}

int16_t SoakOptions_Choose(const PopupCall* call) {
  // A call without a row changes nothing and only redraws.
  if (!call || !call->rowRecord) return POPUP_RESULT_REDRAW;
  switch (call->rowRecord->text.number) {
    // The first three rows toggle their bits. The two scope rows set or clear the one league bit,
    // so they act as a pair.
    case kTextUnconditional: SoakSettings.flags ^= SOAK_UNCONDITIONAL; break;
    case kTextCheckSquads: SoakSettings.flags ^= SOAK_CHECK_SQUADS; break;
    case kTextCheckBalances: SoakSettings.flags ^= SOAK_CHECK_BALANCES; break;
    case kTextLeagueOnly: SoakSettings.flags |= SOAK_LEAGUE_ONLY; break;
    case kTextAllTeams: SoakSettings.flags &= static_cast<uint8_t>(~SOAK_LEAGUE_ONLY); break;
    case kSoakRunTextWatch: SoakSettings.matchDisplay = 2; break;
    case kSoakRunTextScanner: SoakSettings.matchDisplay = 1; break;
    case kSoakRunTextCommentary: SoakSettings.matchDisplay = 0; break;
    default: break;
  }
  return POPUP_RESULT_REDRAW;
}

// ---- the news test screen ----

namespace {

constexpr int kSoakRunKeyEscape = 1, kKeyReturn = 28, kKeySpace = 57, kSoakRunKeyUp = 200, kKeyLeft = 203,
              kKeyRight = 205, kSoakRunKeyDown = 208;
constexpr int kNewsTextSize = 512;
constexpr int kNewsBackground = 2;
// The words a message's two texts are drawn from.
constexpr int16_t kNewsWords[10] = {300, 301, 302, 303, 307, 308, 309, 310, 362, 363};
const char* const kNewsHelpLines[6] = {
    "PAD LEFT - Quit",
    "PAD RIGHT - Change team names,numbers etc.",
    "PAD UP - Increase message number",
    "PAD DOWN - Decrease message number",
    "PAD SELECT - Reprint the message",
    "PAD START - Cycle the language",
};

struct NewsTestState {
  int message = 0;
  char text[kNewsTextSize] = {};
  char title[32] = {};
  // Holds the arrow key that last stepped the message, so that holding it down steps only once.
  int heldKey = 0;  // Up or Down after a step, until it is let go
  // Saved when the screen opens and put back by NewsTest_Leave.
  int16_t (*menuKeyboardStep)() = nullptr;  // the menu loop's own, while the screen is open
};
NewsTestState gNewsTest;

void NewsTest_Reset() { gNewsTest = NewsTestState{}; }
REGISTER_RESET(RESET_MENUS, NewsTest_Reset);

// The random arguments of a test message, drawn in a fixed order.
void DrawNewsArgs() {
  int16_t values[4];
  // The first two values fall in 0 to 99 and the last two in 100 to 199. The GameRandom calls
  // happen in a fixed order, so the same random state gives the same arguments.
  for (int i = 0; i < 4; ++i) values[i] = static_cast<int16_t>(GameRandom() % 100 + (i >= 2 ? 100 : 0));
  const int32_t number0 = GameRandom() % 10;
  const int32_t number1 = GameRandom() % 10;
  const int16_t word0 = kNewsWords[GameRandom() % 10];
  const int16_t word1 = kNewsWords[GameRandom() % 10];
  SetNewsArgs(values[0], values[1], values[2], values[3], -1, word0, word1, number0, number1);
}

void PrintNewsMessage() {
  const char* text = GetRandomNewsText(gNewsTest.message);
  // A null text prints as empty. Longer texts are cut to fit the 512-byte buffer.
  std::snprintf(gNewsTest.text, sizeof gNewsTest.text, "%s", text ? text : "");
  std::snprintf(gNewsTest.title, sizeof gNewsTest.title, "Message %d", gNewsTest.message);
}

// The screen's keyboard step, in the menu loop's place while the screen is
// open (the loop's own step would take the arrows and Return as focus moves).
int16_t NewsKeysStep() {
  NewsTestState& t = gNewsTest;
  if (t.heldKey != 0) {
    // Once the held key is released, stepping works again. While it is still down, its pending
    // press is read and thrown away.
    if (!KeyIsDown(t.heldKey)) t.heldKey = 0;
    else KeyWasPressed(t.heldKey);  // the key's repeats while it is held do not step again
  }
  if (KeyWasPressed(kKeyLeft) || KeyWasPressed(kSoakRunKeyEscape)) {
    // Leaving sets MenuOption to 3, the same as NewsTest_Back.
    MenuOption = 3;
    return MENU_RESULT_LEAVE;
  }
  bool print = false;
  if (KeyWasPressed(kKeyRight)) {
    DrawNewsArgs();
    print = true;
  }
  if (KeyWasPressed(kSoakRunKeyUp)) {
    // The message number stays between 0 and NEWS_TEST_LAST.
    if (t.message < NEWS_TEST_LAST) ++t.message;
    t.heldKey = kSoakRunKeyUp;
    print = true;
  } else if (KeyWasPressed(kSoakRunKeyDown)) {
    if (t.message > 0) --t.message;
    t.heldKey = kSoakRunKeyDown;
    print = true;
  }
  if (KeyWasPressed(kKeyReturn)) print = true;
  // There is one language: Space reprints the message in it.
  if (KeyWasPressed(kKeySpace)) print = true;
  if (print) {
    PrintNewsMessage();
    return MENU_RESULT_REDRAW;
  }
  // Keys this screen does not use go to the menu loop's own step, if one was saved.
  return t.menuKeyboardStep ? t.menuKeyboardStep() : int16_t{0};
}

// The screen left, whichever way: the menu loop's keyboard step back.
void NewsTest_Leave() {
  // The loop's step is restored only when one was saved, so calling this twice does no harm.
  if (gNewsTest.menuKeyboardStep) MenuLoopKeyboardStep = gNewsTest.menuKeyboardStep;
  gNewsTest.menuKeyboardStep = nullptr;
}

int16_t NewsTest_Handler(const MenuItem*) {
  if (GetMenuEvent() != MENU_EVENT_INIT) return 0;
  // Put back first, so that reopening the screen without leaving it does not save NewsKeysStep as
  // the loop's own step.
  NewsTest_Leave();
  gNewsTest = NewsTestState{};
  DrawNewsArgs();
  PrintNewsMessage();
  // The loop's step must be saved before it is replaced, or NewsTest_Leave would have nothing to
  // restore.
  gNewsTest.menuKeyboardStep = MenuLoopKeyboardStep;
  MenuLoopKeyboardStep = NewsKeysStep;
  return 0;
}

void NewsTest_DrawMessage(int x, int y, int w, int h) {
  SetFont(1);
  SetDrawAttribute(DRAW_ATTR_TEXT_COLOUR, 0);
  DoTextBoxAddr(x, y, w, h, ALIGN_LEFT | ALIGN_TOP, gNewsTest.text);
}

void NewsTest_DrawTitle(int x, int y, int, int) {
  SetFont(2);
  SetDrawAttribute(DRAW_ATTR_TEXT_COLOUR, 1);
  DoTextAddr(x, y, ALIGN_CENTRED, gNewsTest.title);
}

int16_t NewsTest_Back() {
  MenuOption = 3;
  return MENU_RESULT_LEAVE;
}

}  // namespace

// The items after MI_BACKGROUND_MARK are drawn on each pass. The end item carries NewsTest_Leave
// and NewsTest_Back.
const MenuItem NewsTestMenu[] = {
    {MI_HEADER, 0, 0, 0, 0, MenuArg(NewsTest_Handler), {}},
    {MI_BACKGROUND, 0, 0, 0, 0, MenuArg(kNewsBackground), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_STRING, 60, 310, ALIGN_LEFT | ALIGN_TOP, 0, MenuArg(kNewsHelpLines[0]), {}},
    {MI_STRING, 60, 330, ALIGN_LEFT | ALIGN_TOP, 0, MenuArg(kNewsHelpLines[1]), {}},
    {MI_STRING, 60, 350, ALIGN_LEFT | ALIGN_TOP, 0, MenuArg(kNewsHelpLines[2]), {}},
    {MI_STRING, 60, 370, ALIGN_LEFT | ALIGN_TOP, 0, MenuArg(kNewsHelpLines[3]), {}},
    {MI_STRING, 60, 390, ALIGN_LEFT | ALIGN_TOP, 0, MenuArg(kNewsHelpLines[4]), {}},
    {MI_STRING, 60, 410, ALIGN_LEFT | ALIGN_TOP, 0, MenuArg(kNewsHelpLines[5]), {}},
    {MI_BACKGROUND_MARK, 0, 0, 0, 0, {}, {}},
    // What changes with the keys: drawn again on every pass.
    {MI_OWNER_DRAW, 320, 60, 0, 0, MenuArg(NewsTest_DrawTitle), {}},
    {MI_OWNER_DRAW, 60, 100, 520, 180, MenuArg(NewsTest_DrawMessage), {}},
    {MI_END, 0, 0, 0, 0, MenuArg(NewsTest_Leave), MenuArg(NewsTest_Back)},
};

int NewsTest_Message() { return gNewsTest.message; }
const char* NewsTest_Text() { return gNewsTest.text; }

// The world facade: names, dates, squads and the player accessors as the
// screens show them.
#include "world/funcs.h"

#include <cstdio>
#include <cstring>

#include "world/squadlist.h"
#include "engine/bytes.h"
#include "engine/debug.h"
#include "engine/pakfile.h"
#include "engine/reset.h"
#include "world/text_numbers.h"
#include "world/calendar_step.h"
#include "world/seasonstate.h"
#include "world/clubs.h"
#include "world/fixtures.h"
#include "world/lists.h"
#include "world/nationality.h"
#include "world/players.h"
#include "world/playerstats.h"
#include "world/static_clubs.h"
#include "world/static_country.h"
#include "world/static_cups.h"

// Holds the whole names file; SurnameEntry reads it as NUM_SURNAMES fixed entries of SURNAME_SIZE
// bytes, so its size must match NAMES_FILE_SIZE exactly.
char NameBuffer[NAMES_FILE_SIZE];

// Loads the names file into NameBuffer once. Any size other than exactly NAMES_FILE_SIZE is
// reported as fatal, because the surname indexing assumes the full table.
void LoadNamesFile() {
  PakFileEntry* file = PakOpenFile("stats\\names.dat");
  if (file == nullptr) FatalError("LoadNamesFile(): cannot open stats\\names.dat\n");
  const uint32_t size = PakFileSize(file);
  // The file is closed before the error is reported, so the pak entry is not left open on this
  // path.
  if (size != static_cast<uint32_t>(NAMES_FILE_SIZE)) {
    PakCloseFile(file);
    FatalError("LoadNamesFile(): stats\\names.dat holds %u bytes, not %d\n", size, NAMES_FILE_SIZE);
  }
  PakReadFile(NameBuffer, 0, size, file);
  PakCloseFile(file);
}

namespace {

// Language texts.
constexpr int TEXT_WEEKDAY = 2;          // "Saturday" ... "Friday"
// Month texts follow one another, so a zero-based month adds straight onto this base.
constexpr int TEXT_MONTH = 9;            // "January" ... "December"
constexpr int TEXT_SIDE_LEFT = 36;       // "L", "R", "L/R"
// TEXT_LEAGUE plus a league competition code picks its text: code 3 gives the fourth entry,
// "Playoff Final".
constexpr int TEXT_LEAGUE = 111;         // "League", "Playoff Leg 1", "Playoff Leg 2", "Playoff Final"
constexpr int TEXT_ROUND_1 = 116;        // "Rnd 1" ... "Rnd 6"
// Final-run texts are counted back from this end: one round left gives 124, two left give 123.
constexpr int TEXT_FINAL_RUN_END = 125;  // 122 "Q. Final", 123 "S. Final", 124 "Final" stand before it
constexpr int TEXT_REPLAY = 126;
constexpr int TEXT_LEG_1 = 134;          // "Leg 1", "Leg 2"
constexpr int TEXT_ITALIAN_PLAYOFF = 182;
constexpr int TEXT_FRIENDLY = 169;
constexpr int TEXT_QUALIFYING_ROUND_1 = 903;  // "Qual. Rnd 1", "Qual. Rnd 2"
constexpr int TEXT_GROUP_A = 1550;
constexpr int NATIONALITY_TEXT_BASE = 2310;
// One text per nationality number up to the soak base; GNW_GetNationalityTextNo range-checks
// against this count.
constexpr int NUM_NATIONALITY_TEXTS = TEXTNO_SOAK_BASE - TEXTNO_NATIONALITY_BASE;  // 29200-29303

constexpr int WEEKDAYS = 7;
constexpr int MONTHS = 12;
constexpr int FIRST_SEASON_YEAR = 1999;

// Initial 0 is a blank, 1-26 the letters.
constexpr char kInitialLetters[] = " ABCDEFGHIJKLMNOPQRSTUVWXYZ";
// Counts the letters only, without the terminator: 27 characters, the blank included, so initials
// 1-26 index a letter.
constexpr int NUM_INITIALS = static_cast<int>(sizeof kInitialLetters) - 1;


// Graphic numbers of position types 0-3.
constexpr int16_t kPositionTypeGraphics[4] = {89, 90, 91, 92};

// Player status icons of the lists.
constexpr int16_t ICON_OK = 2;
constexpr int16_t ICON_INJURED_SHORT = 94;  // injury types 1-7
constexpr int16_t ICON_INJURED_LONG = 95;   // 8 and up
constexpr int16_t ICON_BANNED = 97;
constexpr int16_t ICON_UNAVAILABLE = 98;
constexpr int16_t ICON_INJURED_OTHER = 99;  // type 0
constexpr int16_t ICON_CUP_TIED = 100;

// Values of GNW_GetPlayerAvailability; 0 means he is free to play.
constexpr int16_t AVAILABILITY_OUT = 4;
constexpr int16_t AVAILABILITY_LOANED_OUT = 7;
// Returned by GNW_GetPlayerShirtInViewedClub when the player has no match shirt at the viewed
// club.
constexpr int16_t NOT_IN_VIEWED_CLUB = -32768;

constexpr int MATCH_SHIRTS = 11;
// GNW_CheckTeamEligibility gives up, returning 0, when fewer squad players than this carry a
// shirt.
constexpr int SQUAD_SHIRTS_NEEDED = 16;
constexpr int16_t CUP_INDEX_NONE = -1;
// Cup indices from here up to NUM_CUP_COMPETITIONS are European: there a Euro ban counts instead
// of a domestic suspension.
constexpr int16_t CUP_INDEX_FIRST_EURO = 4;
constexpr int16_t CUP_INDEX_FRIENDLY = 117;
constexpr int STAT_PERSONALITY_BAND = 21;

// Byte offsets into a fixture record. Each side holds FIXTURE_SIDE_PLAYERS entries of
// FIXTURE_PLAYER_ENTRY bytes: a 16-bit player number first, then the rating at byte
// FIXTURE_PLAYER_RATING.
constexpr int FIXTURE_SIDE_HOME = 12;
constexpr int FIXTURE_SIDE_AWAY = 108;
constexpr int FIXTURE_SIDE_PLAYERS = 16;
constexpr int FIXTURE_PLAYER_ENTRY = 6;
constexpr int FIXTURE_PLAYER_RATING = 2;

// Fallback for an out-of-range surname index, so callers always get a readable entry.
const char kEmptySurname[SURNAME_SIZE] = {};

// Return buffers of the string getters. Each call rewrites its own field, so a returned pointer
// stays valid only until the next call of the same getter.
struct FuncsState {
  char clubName[64];
  char playerName[32];
  char surname[32];
  char dateText[64];
  char compName[128];
};

FuncsState gFuncs;

// Every fourth year counts as leap here; GNW_GetDaysInYear uses this rule.
bool IsLeapYear(int32_t year) { return year % 4 == 0; }
// Both arguments are narrowed to 16 bits for Calendar_MonthLength, with month zero-based as
// GNW_GetDateOfDay walks it.
int32_t MonthLength(int month, int32_t year) {
  return Calendar_MonthLength(static_cast<int16_t>(month), static_cast<int16_t>(year));
}

// The position type of a stored position code, -1 for none.
int PositionTypeOfCode(int code) {
  // Code 0 is type 0; codes 1-4 are type 1, 5-9 type 2 and 10-12 type 3. Example: code 7 gives
  // type 2, and code 13 gives -1.
  if (code == 0) return 0;
  if (code >= 1 && code <= 4) return 1;
  if (code >= 5 && code <= 9) return 2;
  if (code >= 10 && code <= 12) return 3;
  return -1;
}

// Valid indices point into NameBuffer at surname * SURNAME_SIZE; the entry need not be
// zero-terminated.
const char* SurnameEntry(int16_t surname) {
  return surname >= 0 && surname < NUM_SURNAMES ? NameBuffer + surname * SURNAME_SIZE : kEmptySurname;
}

// Copies at most `limit` characters of `text` (fewer at a zero) after the
// `used` characters already in `out`, cut to leave room for the terminator
// of an `outSize`-byte buffer. The names are read many times a day (the news
// of every club names its players): a plain copy, not a formatted print.
void FuncsPutBounded(char* out, size_t outSize, size_t used, const char* text, size_t limit) {
  // Room for the text: the buffer less the terminator and what is already written. Example: a
  // 32-byte buffer with 2 used leaves 29.
  const size_t room = outSize - 1 - used;
  // strnlen stops at the smaller of the limit and the room, so it never reads past a fixed-size
  // surname entry that has no zero.
  const size_t n = strnlen(text, limit < room ? limit : room);
  std::memcpy(out + used, text, n);
  out[used + n] = 0;
}

// Any nonzero in-flag counts as injured.
bool Injured(int16_t player) { return Player_GetInFlag(player) != 0; }

// Why a player may not play the club's next fixture of that cup index
// (MATCH_ELIGIBLE when he may).
int16_t IneligibleReason(int16_t player, int16_t club, int16_t cup) {
  // Reasons are checked in a fixed order and the first that applies is returned: injury,
  // unavailability, ban, then cup-tying.
  if (Injured(player)) return MATCH_INELIGIBLE_INJURED;
  if (Player_IsUnavailable(player)) return MATCH_INELIGIBLE_UNAVAILABLE;
  // European cups look only at the Euro ban. Every other competition except friendlies looks at
  // the domestic suspension, so a suspended player may still play a friendly.
  if (cup >= CUP_INDEX_FIRST_EURO && cup < NUM_CUP_COMPETITIONS) {
    if (Player_GetEuroBan(player)) return MATCH_INELIGIBLE_EURO_BAN;
  } else if (cup != CUP_INDEX_FRIENDLY && Player_IsUnderSuspension(player)) {
    return MATCH_INELIGIBLE_SUSPENDED;
  }
  // Cup-tying applies only to cup indices from 0 to below NUM_PLAYER_CUPS, other than friendlies.
  // The player is ineligible when he is tied to a club other than this one. Example: tied to club
  // 5 while playing for club 7 gives MATCH_INELIGIBLE_CUP_TIED.
  if (cup != CUP_INDEX_NONE && cup != CUP_INDEX_FRIENDLY && cup >= 0 && cup < NUM_PLAYER_CUPS) {
    const int16_t tied = Player_GetCupTied(player, cup);
    if (tied != club && tied != PLAYER_CLUB_NONE) return MATCH_INELIGIBLE_CUP_TIED;
  }
  return MATCH_ELIGIBLE;
}
bool Eligible(int16_t player, int16_t club, int16_t cup) {
  return IneligibleReason(player, club, cup) == MATCH_ELIGIBLE;
}

// The last shirt of the club's match squad for its next fixture: the eleven
// and the bench.
int LastMatchShirt(int16_t club) { return MATCH_SHIRTS + Fixture_GetNextMatchBenchSize(club); }

// Goes from a world club to its database number, then to the name. The result is the shared
// clubName buffer, which the next call overwrites.
const char* ClubNameOfWorldClub(int16_t club) { return GNW_GetClubName(GNW_GetClubDbId(club)); }

}  // namespace

// The club the screens are showing, or -1 for none. Availability and shirt lookups compare a
// player's club with it.
int16_t ViewedClub = -1;

// Clears the names, the shared return buffers and the viewed club; it is registered to run with
// the world reset below.
void Funcs_Reset() {
  std::memset(NameBuffer, 0, sizeof NameBuffer);
  gFuncs = FuncsState{};
  ViewedClub = -1;
}
REGISTER_RESET(RESET_WORLD, Funcs_Reset);

// ---- game country, human club, calendar ----

void GNW_SetGameCountry(int16_t country) { GameCountry = static_cast<int8_t>(country); }
// Both getters return the same GameCountry value.
int16_t GNW_GetGameCountry() { return GameCountry; }
int16_t GNW_GetChosenCountry() { return GameCountry; }
int16_t GNW_GetHumanClub(int16_t manager) { return FindHumanClub(manager); }

// These getters return the calendar globals as stored, with no conversion.
int16_t GNW_GetCurrentDay() { return DayOfSeason; }
int16_t GNW_GetSeasonNumber() { return SeasonCounter; }
int16_t GNW_GetYear() { return Year; }
int16_t GNW_GetMonth() { return Month; }
int16_t GNW_GetWeekday() { return Weekday; }
int16_t GNW_GetDayOfMonth() { return DayOfMonth; }

// Builds "weekday day month year" in the shared dateText buffer. A weekday or month out of range
// asks GetTextNoAddr for text -1 instead of indexing past the text tables.
const char* GNW_GetDateText() {
  const int weekdayText = Weekday >= 0 && Weekday < WEEKDAYS ? TEXT_WEEKDAY + Weekday : -1;
  const int monthText = Month >= 0 && Month < MONTHS ? TEXT_MONTH + Month : -1;
  std::memset(gFuncs.dateText, 0, sizeof gFuncs.dateText);
  std::snprintf(gFuncs.dateText, sizeof gFuncs.dateText, "%s %d %s %d", GetTextNoAddr(weekdayText), DayOfMonth,
                GetTextNoAddr(monthText), Year);
  return gFuncs.dateText;
}

// Turns a day of the current season into a 1-based day of the month, a 1-based month and a weekday
// counted from Saturday. Any of the three pointers may be null.
void GNW_GetDateOfDay(int16_t day, int16_t* dayOfMonth, int16_t* month, int16_t* weekday) {
  // Each season starts on 10 July, the weekday moving on by its length.
  int32_t total = 0;
  // Adds up the length of every earlier season, taking season k's length from year
  // FIRST_SEASON_YEAR + k. The weekday then keeps running across seasons.
  for (int32_t k = SeasonCounter; k >= 1; --k) total += GNW_GetDaysInYear(static_cast<int16_t>(FIRST_SEASON_YEAR + k));
  const int32_t steps = total + day;  // days after Saturday 10 July 1999
  // Folds a negative step count back into 0-6. Example: -1 gives 6, and 8 gives 1.
  const int32_t wd = ((steps % WEEKDAYS) + WEEKDAYS) % WEEKDAYS;

  // Walk from 10 July of the season's first year, a day at a time.
  int32_t y = FIRST_SEASON_YEAR + (SeasonCounter > 0 ? SeasonCounter : 0);
  // m is zero-based, so 6 is July and the walk starts on day 10.
  int m = 6, d = 10;
  // Forward walk for a positive day. Example: day 25 passes 31 July after 21 steps, and the last 3
  // steps end on 4 August, returned as month 8.
  for (int32_t i = 0; i < day; ++i) {
    if (++d > MonthLength(m, y)) {
      d = 1;
      if (++m == MONTHS) {
        m = 0;
        ++y;
      }
    }
  }
  // Backward walk for a negative day; stepping back past the first of a month lands on the last
  // day of the month before.
  for (int32_t i = 0; i > day; --i) {
    if (--d < 1) {
      if (--m < 0) {
        m = MONTHS - 1;
        --y;
      }
      d = MonthLength(m, y);
    }
  }
  if (dayOfMonth) *dayOfMonth = static_cast<int16_t>(d);
  if (month) *month = static_cast<int16_t>(m + 1);
  if (weekday) *weekday = static_cast<int16_t>(wd);
}

// 366 for a year divisible by four, else 365.
int16_t GNW_GetDaysInYear(int16_t year) { return IsLeapYear(year) ? 366 : 365; }

// Season 0 runs from 1999 into 2000. Season n starts in 1999 + n and ends in the year after, which
// goes out through secondYear when it is not null.
int16_t GNW_GetSeasonYears(int16_t season, int16_t* secondYear) {
  if (secondYear) *secondYear = static_cast<int16_t>(FIRST_SEASON_YEAR + 1 + season);
  return static_cast<int16_t>(FIRST_SEASON_YEAR + season);
}

// Expands a two-digit year with 97 as the pivot: 5 gives 2005, and 98 gives 1998.
int16_t GNW_GetFullYear(int16_t year) { return static_cast<int16_t>(year < 97 ? 2000 + year : 1900 + year); }

// A month above 5 belongs to the season that starts in that year; earlier months belong to the
// season before. Example: year 2001 gives season 2 for month 8 and season 1 for month 3.
int16_t GNW_GetSeasonOfYear(int16_t year, int16_t month) {
  return static_cast<int16_t>(month > 5 ? year - FIRST_SEASON_YEAR : year - FIRST_SEASON_YEAR - 1);
}

// Swaps the two halves of the year: 0-5 become 6-11 and 6-11 become 0-5.
int16_t GNW_ShiftMonthHalfYear(int16_t month) { return static_cast<int16_t>(month < 6 ? month + 6 : month - 6); }

const int16_t* GNW_GetMonthLengths() { return DaysInMonth; }

// ---- names and text numbers ----

int16_t GNW_GetClubDbId(int16_t club) { return Club_GetDbId(club); }
int16_t GNW_FindClubByDbId(int16_t dbClub) { return Club_FindByDbId(dbClub); }

// Database club numbers below NUM_DB_CLUBS map to consecutive texts from TEXTNO_CLUB_BASE; all
// others give -1.
int16_t GNW_GetClubTextNo(int16_t dbClub) {
  // A number past the database would run into the nationality texts.
  if (dbClub < 0 || dbClub >= NUM_DB_CLUBS) return -1;
  return static_cast<int16_t>(dbClub + TEXTNO_CLUB_BASE);
}

// Only player numbers in the gap between the player and club text bases get a text number.
int16_t GNW_GetPlayerTextNo(int16_t player) {
  // A number past the player table would run into the club names.
  if (player < 0 || player >= TEXTNO_CLUB_BASE - TEXTNO_PLAYER_BASE) return -1;
  return static_cast<int16_t>(player + TEXTNO_PLAYER_BASE);
}

int16_t GNW_GetNationalityTextNo(int16_t nationality) {
  // The text numbers name nationalities 0-103; 29304 is the soak tool's.
  if (nationality < 0 || nationality >= NUM_NATIONALITY_TEXTS) return -1;
  return static_cast<int16_t>(nationality + TEXTNO_NATIONALITY_BASE);
}

// Uses the NATIONALITY_TEXT_BASE texts rather than the TEXTNO_NATIONALITY_BASE numbers of
// GNW_GetNationalityTextNo; an unknown nationality asks for text -1.
const char* GNW_GetNationalityString(int16_t nationality) {
  if (nationality < 0 || nationality >= NUM_NATIONALITIES) return GetTextNoAddr(-1);
  return GetTextNoAddr(NATIONALITY_TEXT_BASE + nationality);
}

const char* GNW_GetClubName(int16_t dbClub) {
  const char* name = dbClub >= 0 && dbClub < NUM_DB_CLUBS ? ClubNameTable[dbClub] : nullptr;
  // A missing name is copied as an empty string, and the copy is cut to the 64-byte buffer.
  FuncsPutBounded(gFuncs.clubName, sizeof gFuncs.clubName, 0, name ? name : "", sizeof gFuncs.clubName);
  return gFuncs.clubName;
}

// Copies into the shared surname buffer, overwritten by the next call.
const char* GNW_GetPlayerSurname(int16_t player) {
  // A surname entry of 17 bytes need not end in a zero.
  FuncsPutBounded(gFuncs.surname, sizeof gFuncs.surname, 0, SurnameEntry(Player_GetSurname(player)), SURNAME_SIZE);
  return gFuncs.surname;
}

const char* GNW_GetSurnameAddr(int16_t surname) { return SurnameEntry(surname); }

// Writes "X." and then the surname into the shared playerName buffer. Without a valid initial
// (1-26) only the surname is written.
const char* GNW_GetPlayerName(int16_t player) {
  const int16_t initial = Player_GetInitial(player);
  const char* entry = SurnameEntry(Player_GetSurname(player));
  size_t used = 0;
  if (initial > 0 && initial < NUM_INITIALS) {
    gFuncs.playerName[used++] = kInitialLetters[initial];
    gFuncs.playerName[used++] = '.';
  }
  // Appends after the initial, if there is one, and terminates. No earlier clearing is needed,
  // because the copy always writes its own terminator.
  FuncsPutBounded(gFuncs.playerName, sizeof gFuncs.playerName, used, entry, SURNAME_SIZE);
  return gFuncs.playerName;
}

int16_t GNW_GetPlayerInitial(int16_t player) { return Player_GetInitial(player); }
void GNW_SetPlayerInitial(int16_t player, int16_t initial) { Player_SetInitial(player, initial); }
int16_t GNW_GetPlayerSurnameIndex(int16_t player) { return Player_GetSurname(player); }

// Works out the text of a competition code, plus a round text and a leg or replay mark for cups.
// Each value is -1 when it does not apply, and the two outputs may be null.
int16_t GNW_GetCompTextNo(int16_t competition, int16_t* roundText, int16_t* mark) {
  int16_t round = -1, markText = -1, result = -1;
  // Cup name texts depend on the game country. Without a valid country, cups get no name text (-1)
  // and no leg marks.
  const bool country = IsGameCountry(GameCountry);
  const int base = country ? CompNameBase[GameCountry] : -1;

  if (competition == COMP_LEAGUE || competition == 3) {
    result = static_cast<int16_t>(TEXT_LEAGUE + competition);
  } else if (competition == 1 || competition == 2) {
    // Game country 2 shows its own playoff text for both legs, where other countries get the leg
    // texts after TEXT_LEAGUE.
    result = static_cast<int16_t>(GameCountry == 2 ? TEXT_ITALIAN_PLAYOFF : TEXT_LEAGUE + competition);
  } else if (competition == COMP_SUPER_CUP) {
    result = GNW_GetSuperCupTextNo();
  } else if (competition >= COMP_CUP_FIRST && competition <= COMP_CUP_LAST) {
    const int cup = GNW_GetCupOfComp(competition);
    const int r = GNW_GetCupRoundNo(competition);
    // Each cup owns COMP_CUP_CODES consecutive codes. The upper CUP_ROUNDS of them stand for the
    // second match of a round: a replay, or the second leg of a tie.
    const bool second = (competition - COMP_CUP_FIRST) % COMP_CUP_CODES >= CUP_ROUNDS;
    const int rounds = GNW_GetCupRounds(static_cast<int16_t>(cup));
    const int left = rounds - r;  // 1 in the last round
    // Cups 0-4 take name texts base+0 to base+4; every later cup shares base+6.
    if (country) result = static_cast<int16_t>(base + (cup <= 4 ? cup : 6));
    // A round the cup does not have gets no round text.
    if (r < rounds) {
      // For cups 0-4, the last two rounds are named from the final run and the others "Rnd n".
      // Example: with 6 rounds, r=5 leaves 1, giving 124 "Final", and r=2 gives "Rnd 3".
      if (cup <= 4) {
        round = static_cast<int16_t>(left < 3 ? TEXT_FINAL_RUN_END - left : TEXT_ROUND_1 + r);
      } else if (cup == 5) {
        if (left < 3)
          round = static_cast<int16_t>(TEXT_FINAL_RUN_END - (left + 1));
        else if ((competition - 85) % CUP_ROUNDS <= 1)
          round = static_cast<int16_t>(TEXT_QUALIFYING_ROUND_1 + r);
      } else {
        // Later cups name their first round with TEXT_GROUP_A, their middle rounds "Rnd n" and the
        // last two from the final run.
        round = static_cast<int16_t>(left < 3 ? TEXT_FINAL_RUN_END - left : r == 0 ? TEXT_GROUP_A : TEXT_ROUND_1 + r);
      }
    }
    // The replay mark is overridden when the country's round data says the round has two legs: leg
    // 1 for the first code, leg 2 for the second.
    if (second) markText = TEXT_REPLAY;
    if (country && CupRoundData[GameCountry][cup][r].legs == 2)
      markText = static_cast<int16_t>(second ? TEXT_LEG_1 + 1 : TEXT_LEG_1);
  } else if (competition == COMP_FRIENDLY) {
    // Any code not matched above returns -1 for all three values.
    result = TEXT_FRIENDLY;
  }
  if (roundText) *roundText = round;
  if (mark) *mark = markText;
  return result;
}

// Builds the readable competition name in the shared compName buffer. detail adds the round and
// mark after a cup's name when the cup has a round text.
const char* GNW_GetCompNameString(int16_t competition, int16_t division, int16_t detail) {
  int16_t round = -1, mark = -1;
  const int16_t text = GNW_GetCompTextNo(competition, &round, &mark);
  char* out = gFuncs.compName;
  const size_t size = sizeof gFuncs.compName;
  // League codes show the division's name, alone for the league itself or followed by the playoff
  // stage text.
  if (competition >= COMP_LEAGUE && competition <= 3) {
    const char* name = GetTextNoAddr(GNW_GetDivisionNameTextNo(division));
    if (competition == COMP_LEAGUE)
      std::snprintf(out, size, "%s", name);
    else
      std::snprintf(out, size, "%s %s", name, GetTextNoAddr(text));
    return out;
  }
  std::snprintf(out, size, "%s", GetTextNoAddr(text));
  // Appends after what is already written, with the size reduced to match, so the 128-byte buffer
  // cannot be overrun.
  if (detail && round != -1) {
    const size_t used = std::strlen(out);
    std::snprintf(out + used, size - used, " %s %s", GetTextNoAddr(round), GetTextNoAddr(mark));
  }
  return out;
}

// A stored side outside 0-3 is fatal. Side 0 passes this check but has no side text, so it returns
// -1.
int16_t GNW_GetSideTextNo(int16_t player) {
  const int16_t side = Player_GetSide(player);
  if (side < 0 || side > 3) FatalError("invalid case in funcs for GNW_GetSideTextNo()");
  return GNW_GetSideCodeTextNo(side);
}

// Sides 1-3 map to "L", "R" and "L/R".
int16_t GNW_GetSideCodeTextNo(int16_t side) {
  if (side < 1 || side > 3) return -1;
  return static_cast<int16_t>(TEXT_SIDE_LEFT + side - 1);
}

// ---- squads ----

int16_t GNW_FillSquadList(int16_t club) {
  // Rebuilds the shared SquadList for the club. Every later squad function here that reads
  // SquadList depends on this fill.
  BuildClubSquadList(club);
  // The length is the count of entries before the first negative one, capped at SQUAD_LIST_SIZE.
  int16_t length = 0;
  while (length < SQUAD_LIST_SIZE && SquadList[length] >= 0) ++length;
  return length;
}

int16_t GNW_GetSquadSize(int16_t club) { return getsquadsize(club); }

// Replaces SquadList with the reserve-pool players of one reserve slot, leaving managers out.
// Clearing SquadListClub marks the list as belonging to no club.
int16_t GNW_FillReserveList(int16_t reserveSlot) {
  for (auto& p : SquadList) p = -1;
  SquadListClub = -1;  // no club's squad
  int16_t length = 0;
  // Stops once the list is full; any further matching players are left out.
  for (int16_t p = 0; p < PlayerCount && length < SQUAD_LIST_SIZE; ++p) {
    if (Player_GetClub(p) != PLAYER_CLUB_RESERVE_POOL || Player_GetReserveSlot(p) != reserveSlot) continue;
    if (Player_GetPosition(p) == POSITION_MANAGER) continue;
    SquadList[length++] = p;
  }
  SquadListLength = length;
  return length;
}

// Searches whatever list the last fill left in SquadList, so a fill must come first; -1 when no
// player has that shirt.
int16_t GNW_FindSquadPlayerByShirt(int16_t shirt) {
  // Guards the scan against a recorded length larger than the array.
  const int length = SquadListLength < SQUAD_LIST_SIZE ? SquadListLength : SQUAD_LIST_SIZE;
  for (int i = 0; i < length; ++i)
    if (SquadList[i] >= 0 && Player_GetShirt(SquadList[i]) == shirt) return SquadList[i];
  return -1;
}

// Fills a 4x4 table by position type. Row 0 counts all squad players. Row 1 counts on-loan players
// of this club, row 2 on-loan players of other clubs, and row 3 transfer-listed players of this
// club. A non-world club, or one with no database entry, gets all zeros.
void GNW_CountSquadByPositionType(int16_t club, int16_t counts[4][4]) {
  for (int row = 0; row < 4; ++row)
    for (int t = 0; t < 4; ++t) counts[row][t] = 0;
  if (!IsWorldClub(club) || Club_GetDbId(club) == NO_DB_CLUB) return;
  const int16_t length = GNW_FillSquadList(club);
  for (int i = 0; i < length; ++i) {
    const int16_t p = SquadList[i];
    // A playing manager counts by the position he plays.
    const int t = PositionTypeOfCode(Player_GetStoredPosition(p));
    if (t < 0) continue;
    // Players whose stored code maps to no type are left out of every row.
    ++counts[0][t];
    const bool own = Player_GetClub(p) == club;
    if (Player_GetOnLoan(p)) ++counts[own ? 1 : 2][t];
    if (Player_GetTxList(p) && own) ++counts[3][t];
  }
}

// Sorts world clubs in place by name with an exchange sort. When humanFirst is set, the first
// manager's club is swapped to the front and kept out of the sort.
void GNW_SortClubsByName(int16_t* clubs, int16_t count, int16_t humanFirst) {
  if (clubs == nullptr || count < 2) return;
  int start = 0;
  if (humanFirst) {
    const int16_t human = GNW_GetHumanClub(1);
    for (int i = 0; i < count; ++i) {
      if (clubs[i] != human || human < 0) continue;
      clubs[i] = clubs[0];
      clubs[0] = human;
      start = 1;
      break;
    }
  }
  // Both names must be copied out, because ClubNameOfWorldClub returns the one shared clubName
  // buffer and the second call would overwrite the first.
  char a[64], b[64];
  for (int d = start; d < count - 1; ++d) {
    for (int e = d + 1; e < count; ++e) {
      std::snprintf(a, sizeof a, "%s", ClubNameOfWorldClub(clubs[d]));
      std::snprintf(b, sizeof b, "%s", ClubNameOfWorldClub(clubs[e]));
      if (std::strcmp(a, b) > 0) {
        const int16_t t = clubs[d];
        clubs[d] = clubs[e];
        clubs[e] = t;
      }
    }
  }
}

// Counts a captain only when he wears a starting shirt, 1-11; captains on the bench or without a
// shirt do not count.
int16_t GNW_HasTeamCaptain(int16_t club) {
  const int16_t length = GNW_FillSquadList(club);
  for (int i = 0; i < length; ++i) {
    const int16_t shirt = Player_GetShirt(SquadList[i]);
    if (shirt >= 1 && shirt <= MATCH_SHIRTS && Player_GetCaptain(SquadList[i])) return 1;
  }
  return 0;
}

// Returns 1 when any player in a match shirt (1 up to the last bench shirt) may not play the
// club's next fixture. Returns 0 when all may, or when fewer than 16 squad players have shirts.
int16_t GNW_CheckTeamEligibility(int16_t club) {
  const int16_t cup = Fixture_GetClubNextCupIndex(club);
  const int16_t length = GNW_FillSquadList(club);
  int shirts = 0;
  for (int i = 0; i < length; ++i)
    if (Player_GetShirt(SquadList[i]) != 0) ++shirts;
  if (shirts < SQUAD_SHIRTS_NEEDED) return 0;

  // Counts unnumbered players who could step in for the next cup index.
  int replacements = 0;
  for (int i = 0; i < length; ++i)
    if (Player_GetShirt(SquadList[i]) == 0 && Eligible(SquadList[i], club, cup)) ++replacements;

  const int lastShirt = LastMatchShirt(club);
  int ineligible = 0;
  for (int i = 0; i < length; ++i) {
    const int16_t p = SquadList[i];
    const int16_t shirt = Player_GetShirt(p);
    if (shirt < 1 || shirt > lastShirt || Eligible(p, club, cup)) continue;
    ++ineligible;
    // When nobody eligible is left to replace them, the ineligible players lose their shirts;
    // otherwise their shirts stay.
    if (replacements == 0) Player_SetShirt(p, 0);
  }
  return ineligible > 0 ? 1 : 0;
}

// Finds the ineligible match-squad player with the lowest shirt number and puts his reason in
// *reason when it is not null. With none found it returns -1 and MATCH_ELIGIBLE.
int16_t FirstIneligibleMatchPlayer(int16_t club, int16_t* reason) {
  const int16_t cup = Fixture_GetClubNextCupIndex(club);
  const int16_t length = GNW_FillSquadList(club);
  const int lastShirt = LastMatchShirt(club);
  int16_t found = -1, foundShirt = 0, foundReason = MATCH_ELIGIBLE;
  for (int i = 0; i < length; ++i) {
    const int16_t p = SquadList[i];
    const int16_t shirt = Player_GetShirt(p);
    // Shirts at or above the best found so far are skipped before any eligibility check, so only a
    // lower shirt can replace the current pick.
    if (shirt < 1 || shirt > lastShirt || (found >= 0 && shirt >= foundShirt)) continue;
    const int16_t why = IneligibleReason(p, club, cup);
    if (why == MATCH_ELIGIBLE) continue;
    found = p;
    foundShirt = shirt;
    foundReason = why;
  }
  if (reason != nullptr) *reason = foundReason;
  return found;
}

// Hands every club of this human manager back to the computer. His players' asking prices are
// cleared to -1 and their transfer and loan listings to 0, then the club's control and all six
// clauses are set to 0.
void GNW_ResetHumanClub(int16_t manager) {
  // Control 0 is the computer's: only a human manager's clubs are handed back.
  if (manager <= 0) return;
  // Searches all clubs, so a manager who controls several clubs has each of them reset.
  for (int16_t club = 0; club < NUM_CLUBS; ++club) {
    if (Club_GetControl(club) != manager) continue;
    const int16_t length = GNW_FillSquadList(club);
    for (int i = 0; i < length; ++i) {
      Player_SetManPrice(SquadList[i], -1);
      Player_SetTxList(SquadList[i], 0);
      Player_SetLoanList(SquadList[i], 0);
    }
    Club_SetControl(club, 0);
    Club_SetBossvaneClause(club, 0);
    Club_SetStadiumClause(club, 0);
    Club_SetHiringClause(club, 0);
    Club_SetFinancialClause(club, 0);
    Club_SetTrainingClause(club, 0);
    Club_SetContractClause(club, 0);
  }
}

// ---- players ----

int16_t GNW_GetPlayerAge(int16_t player) { return static_cast<int16_t>(Player_GetAge(player) + 16); }
// Stored values are scaled for display. Age is an offset from 16, wage is in units of 25, and
// disciplinary points are in units of 3. Example: age 5 shows as 21.
int32_t GNW_GetPlayerWage(int16_t player) { return Player_GetWage(player) * 25; }
int16_t GNW_GetPlayerDispoints(int16_t player) { return static_cast<int16_t>(Player_GetDispoints(player) * 3); }
// x 1.67, truncated: 60 shows as 100, 59 as 98.
int16_t GNW_GetPlayerFatiguePercent(int16_t player) {
  return static_cast<int16_t>(Player_GetFatigue(player) * 167 / 100);
}
// Fitness uses the same 167/100 scale as fatigue.
int16_t GNW_GetPlayerFitnessPercent(int16_t player) {
  return static_cast<int16_t>(Player_GetFitness(player) * 167 / 100);
}
// Morale 60 shows as 100 and 30 as 50; experience 63 shows as 100.
int16_t GNW_GetPlayerMoralePercent(int16_t player) { return static_cast<int16_t>(Player_GetMorale(player) * 100 / 60); }
int16_t GNW_GetPlayerExperiencePercent(int16_t player) {
  return static_cast<int16_t>(Player_GetExperience(player) * 100 / 63);
}

// Ability and physical stats never show below 10.
int16_t GNW_GetPlayerAbilityStat(int16_t player, int16_t stat) {
  const int16_t value = Player_GetAbilityStat(player, stat);
  return value < 10 ? 10 : value;
}

int16_t GNW_GetPlayerPhysicalStat(int16_t player, int16_t stat) {
  const int16_t value = Player_GetPhysicalStat(player, stat);
  return value < 10 ? 10 : value;
}

int16_t GNW_GetPlayerPersonalityStat(int16_t player, int16_t stat) {
  const int16_t value = Player_GetPersonalityStat(player, stat);
  // Stats 15, 19 and 20 are shown at half their stored value, truncated: 9 shows as 4.
  return stat == 15 || stat == 19 || stat == 20 ? static_cast<int16_t>(value / 2) : value;
}

int16_t GNW_GetPlayerAbilityStatEx(int16_t player, int16_t stat, int16_t careerApps, int16_t training) {
  return Player_GetAbilityStatEx(player, stat, careerApps, training);
}

// Personality stat 21 in bands of 20: 45 gives band 2.
int16_t GNW_GetPlayerPersonalityBand(int16_t player) {
  return static_cast<int16_t>(Player_GetPersonalityStat(player, STAT_PERSONALITY_BAND) / 20);
}

// Turns the player's position into a type from 0 to 3. The manager code passes through unchanged,
// and any other code outside the known ranges is fatal.
int16_t GNW_GetPositionType(int16_t player) {
  const int16_t code = Player_GetPosition(player);
  if (code == POSITION_MANAGER) return POSITION_MANAGER;
  const int type = PositionTypeOfCode(code);
  if (type < 0) FatalError("in funcs GNW_GetPositionType Error %d", code);
  return static_cast<int16_t>(type);
}

int16_t GNW_GetPositionTypeGraphic(int16_t player) {
  const int16_t type = GNW_GetPositionType(player);
  // A type outside 0-3 gets graphic 2.
  return type >= 0 && type <= 3 ? kPositionTypeGraphics[type] : 2;
}

int16_t GNW_GetPlayerPosition(int16_t player) { return Player_GetStoredPosition(player); }
int16_t GNW_GetPlayerPositionOrManager(int16_t player) { return Player_GetPosition(player); }
int16_t GNW_GetSide(int16_t player) { return Player_GetSide(player); }

// Picks one list icon by priority: injury, unavailable, cup-tied, ban, and then the OK icon.
int16_t GNW_GetPlayerStatusIcon(int16_t player) {
  if (Injured(player)) {
    // The injury type comes from the player's injury-list slot. An injured player with no slot
    // counts as type 0.
    const int16_t slot = InjuryList_FindPlayer(player);
    const int16_t type = slot >= 0 ? Patient_GetInjuryType(slot) : 0;
    return type == 0 ? ICON_INJURED_OTHER : type <= 7 ? ICON_INJURED_SHORT : ICON_INJURED_LONG;
  }
  if (Player_IsUnavailable(player)) return ICON_UNAVAILABLE;
  if (Player_IsCupTiedForNextMatch(player)) return ICON_CUP_TIED;
  const int16_t club = Player_GetClub(player);
  // Whether the ban test uses the Euro ban or the suspension depends on the club's next fixture. A
  // player outside the world clubs is treated as having no cup, so his suspension counts.
  const int16_t cup = IsWorldClub(club) ? Fixture_GetClubNextCupIndex(club) : CUP_INDEX_NONE;
  const bool euro = cup >= CUP_INDEX_FIRST_EURO && cup < NUM_CUP_COMPETITIONS;
  if (euro ? Player_GetEuroBan(player) != 0 : Player_IsUnderSuspension(player) != 0) return ICON_BANNED;
  return ICON_OK;
}

int16_t GNW_GetPlayerAvailability(int16_t player) {
  if (Injured(player) || Player_IsUnderSuspension(player) || Player_IsUnavailable(player)) return AVAILABILITY_OUT;
  // A player on loan counts as loaned out only when the viewed club is not the one he is
  // registered to.
  if (Player_GetOnLoan(player) && Player_GetClub(player) != ViewedClub) return AVAILABILITY_LOANED_OUT;
  return 0;
}

// Shirts 1-16 count only for a player of the viewed club; any other case gives the -32768
// sentinel.
int16_t GNW_GetPlayerShirtInViewedClub(int16_t player) {
  const int16_t shirt = Player_GetShirt(player);
  if (shirt >= 1 && shirt <= 16 && Player_GetClub(player) == ViewedClub) return shirt;
  return NOT_IN_VIEWED_CLUB;
}

// Reads the player's rating from the human's last fixture. The result is 0 when he has no
// appearances or there is no record, and also when he is not in the side scanned.
int16_t GNW_GetPlayerLastMatchRating(int16_t player) {
  if (Player_GetApps(player) == 0) return 0;
  const int16_t fixture = GNW_FindHumanLastFixture(0);
  const FixtureRecord* record = Fixture_GetRecord(fixture);
  if (record == nullptr) return 0;
  // The home block is scanned when his club is the home club; any other club reads the away block.
  const int side = Fixture_GetHomeClub(fixture) == Player_GetClub(player) ? FIXTURE_SIDE_HOME : FIXTURE_SIDE_AWAY;
  int16_t rating = 0;
  // All sixteen entries are scanned, and the last one that matches gives the rating.
  for (int i = 0; i < FIXTURE_SIDE_PLAYERS; ++i) {
    const uint8_t* entry = record->bytes + side + i * FIXTURE_PLAYER_ENTRY;
    if (LoadI16(entry) == player) rating = entry[FIXTURE_PLAYER_RATING];
  }
  return rating;
}

int16_t GNW_GetPlayerTactic(int16_t player) { return Player_GetTactic(player); }
int16_t GNW_GetPlayerLookA(int16_t player) { return Player_GetLook(player, 0); }
int16_t GNW_GetPlayerLookB(int16_t player) { return Player_GetLook(player, 1); }
int16_t GNW_GetPlayerLookC(int16_t player) { return Player_GetLook(player, 2); }

int16_t GNW_GetPlayerClub(int16_t player) { return Player_GetClub(player); }
void GNW_SetPlayerClub(int16_t player, int16_t club) { Player_SetClub(player, club); }
int16_t GNW_GetPlayerShirt(int16_t player) { return Player_GetShirt(player); }
void GNW_SetPlayerShirt(int16_t player, int16_t shirt) { Player_SetShirt(player, shirt); }
int16_t GNW_GetPlayerNationality(int16_t player) { return Player_GetNationality(player); }
int16_t GNW_GetPlayerPerf(int16_t player) { return Player_GetPerf(player); }
int16_t GNW_GetPlayerGoals(int16_t player) { return Player_GetGoals(player); }
int16_t GNW_GetPlayerCareerGoals(int16_t player) { return Player_GetCareerGoals(player); }
int16_t GNW_GetPlayerApps(int16_t player) { return Player_GetApps(player); }
int16_t GNW_GetPlayerCareerApps(int16_t player) { return Player_GetCareerApps(player); }
int16_t GNW_GetPlayerAssists(int16_t player) { return Player_GetAssists(player); }
int16_t GNW_GetPlayerContract(int16_t player) { return Player_GetContract(player); }
void GNW_SetPlayerWage(int16_t player, int16_t wage) { Player_SetWage(player, wage); }
void GNW_SetPlayerMorale(int16_t player, int16_t morale) { Player_SetMorale(player, morale); }
int16_t GNW_GetPlayerReputation(int16_t player) { return Player_GetReputation(player); }
int16_t GNW_GetPlayerTraining(int16_t player) { return Player_GetTraining(player); }
int16_t GNW_GetPlayerAbilityCurve(int16_t player) { return Player_GetAbilityCurve(player); }
int16_t GNW_GetPlayerReserveSlot(int16_t player) { return Player_GetReserveSlot(player); }
int16_t GNW_GetPlayerOnLoan(int16_t player) { return Player_GetOnLoan(player); }
int16_t GNW_GetPlayerLoanClub(int16_t player) { return Player_GetLoanClub(player); }
int16_t GNW_GetPlayerLoanList(int16_t player) { return Player_GetLoanList(player); }
void GNW_SetPlayerLoanListed(int16_t player, int16_t flag) { Player_SetLoanList(player, flag); }
int16_t GNW_GetPlayerTxReq(int16_t player) { return Player_GetTxReq(player); }
int16_t GNW_GetPlayerTxList(int16_t player) { return Player_GetTxList(player); }
void GNW_SetPlayerTxList(int16_t player, int16_t flag) { Player_SetTxList(player, flag); }
int16_t GNW_GetPlayerInFlag(int16_t player) { return Player_GetInFlag(player); }
int16_t GNW_IsPlayerUnderSuspension(int16_t player) { return Player_IsUnderSuspension(player); }
int16_t GNW_IsPlayerEuroBanned(int16_t player) { return Player_GetEuroBan(player); }
int16_t GNW_IsPlayerUnavailable(int16_t /*player*/) { return 0; }
int16_t GNW_GetPlayerReservedE(int16_t player) { return Player_GetReservedE(player); }
int16_t GNW_GetPlayerReservedF(int16_t /*player*/) { return 0; }
int16_t GNW_IsPlayerManager(int16_t player) { return Player_GetManager(player); }
int16_t GNW_GetPlayerCaretaker(int16_t player) { return Player_GetCaretaker(player); }
int16_t GNW_GetPlayerBossvane(int16_t player) { return Player_GetBossvane(player); }
// Any nonzero flag is stored as 1.
void GNW_SetPlayerBossvane(int16_t player, int16_t flag) { Player_SetBossvane(player, flag != 0 ? 1 : 0); }
int16_t GNW_GetPlayerCaptain(int16_t player) { return Player_GetCaptain(player); }
void GNW_SetPlayerCaptain(int16_t player, int16_t flag) { Player_SetCaptain(player, flag != 0 ? 1 : 0); }

// ---- fixtures and injuries ----

int16_t GNW_GetFixtureDay(int16_t fixture) { return Fixture_GetDay(fixture); }
int16_t GNW_GetFixtureCompetition(int16_t fixture) { return Fixture_GetCompetition(fixture); }
int16_t GNW_GetFixtureHomeClub(int16_t fixture) { return Fixture_GetHomeClub(fixture); }
int16_t GNW_GetFixtureAwayClub(int16_t fixture) { return Fixture_GetAwayClub(fixture); }
int16_t GNW_GetFixtureHomeGoals(int16_t fixture) { return Fixture_GetHomeGoals(fixture); }
int16_t GNW_GetFixtureAwayGoals(int16_t fixture) { return Fixture_GetAwayGoals(fixture); }
int16_t GNW_GetFixtureLegFlag(int16_t fixture) { return Fixture_GetLegFlag(fixture); }
int16_t GNW_FindInjurySlot(int16_t player) { return InjuryList_FindPlayer(player); }
int16_t GNW_GetInjuryType(int16_t slot) { return Patient_GetInjuryType(slot); }
int16_t GNW_GetInjuryTime(int16_t slot) { return Patient_GetInjuryTime(slot); }

// ---- club identity ----

int16_t GNW_GetClubCountry(int16_t club) { return Club_GetCountry(club); }
int16_t GNW_GetClubDivision(int16_t club) { return Club_GetDivision(club); }
int16_t GNW_GetClubRep(int16_t club) { return Club_GetRep(club); }
// Returns the club's full record straight from Club_GetFullRecord, not a copy made here.
ClubRecord* GNW_GetClubRecord(int16_t club) { return Club_GetFullRecord(club); }

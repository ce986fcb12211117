// career: a whole career without a screen, for developers and tests.
//
//   career --country C --club N --seed S --seasons K [--check] [--save DIR]
//          [--load FILE] [--data DIR] [--quiet] [--engine] [--clauses] [--list-clubs] [--pick] [--squads]
//
// --pick picks the human club's team before each of its matches as a
// computer manager picks his (the fit and fresh men for his formation, the
// bench by position); without it nobody picks for him, and the club plays
// the shirts it was given, only the gaps filled. At each season's end it then
// prints "picked season=N matches=M", M the picks made.
//
// --list-clubs prints, after the start, one line per league club of the game
// country ("club N division D NAME", world club number, division 0 the top)
// and stops.
//
// --squads adds a "squads season=N" line at each season's end: the league
// clubs by squad size and by wanted squad size, the mean balance and weekly
// wage bill of each division, and the league players by age.
//
// Starts a new game in game country C (0-8) with the human manager at world
// club N (a league club of that country; -1 picks the first club of the top
// division), seeds the game's generator with S, and runs K seasons with the
// game's own day loop: every fixture of the day through GNW_PlayNextFixture,
// then GNW_AdvanceDay. At each season's end it prints the final tables, the
// cup winners, the top scorers, each division's record holders, the newest
// entries of the transfer log and one line for scripts:
//
//   summary season=N country=C matches=M goals=G home_wins=H draws=D
//           away_wins=A max_goals=X bookings=B sent_off=R money=T players=P
//
//   clubsim season=N injuries=I illnesses=S awol=A requests=R withdrawn=W
//           transfers=T fees=F avg_fee=V loans=L contract_moves=M listed=X
//           bids=B renewals=R reserves_used=U short_sides=K min_squad=A
//           max_squad=Z abroad=O retired=Y youth=G new_managers=N
//           sacked=K resigned=Q appointed=P caretakers=C longest_vacancy=D
//           staff_hired=H windfalls=W bailouts=B ground_works=G mean_age=E
//           league_clubs=N loan_bids=L refused=R terms_failed=T
//           bids_withdrawn=W human_approaches=H retired_past40=X
//           old_contracts=O trainees=Y intake_full=F poached=P
//           free_managers=M
//
// over that season's league matches (B: players booked, R: players sent off,
// a second booking counting in both; T: every club's balance plus the money
// pool; P: players under contract at a club; A and Z: the smallest and largest
// squad of a computer-run league club of the game country on any day; O: the
// transfers between clubs outside the game country's league; E: the mean age
// in years of the players of the game country's league clubs at the season's
// end; N: the game country's league clubs; then the answers to the bids:
// L the bids to borrow, R the best bids the player turned down, T the moves
// lost over personal terms, W the bids given up on the answer day or outbid,
// H the human club's players put to its manager; X: the retired who were past
// 40; O: contracts of players of 35 and more set to three years; Y: trainees
// taken on by the game country's youth set-ups; F: youth set-ups that found
// their club's squad too big for a trainee; P: the managers another club took
// from a league club of the game country; M: the managers without a club at
// the season's end). --check tests
// the world after every day and stops at the first breach with "check failed
// day=D season=N rule=R ..." and exit code 1. --save DIR saves the game at each season's end
// into DIR/SaveData/save<N> and perm<N> (N the season). --load FILE loads the
// save FILE (a .../SaveData/save<N>) instead of starting a new game. --days D
// stops after D days ("stopped after D days, day=X season=N", exit code 0),
// whatever --seasons says, and with --save saves the game there into
// DIR/SaveData/save0 and perm0 (a save in the middle of a season); with
// --load and --check, a loaded save's next days checked (and the loaded
// world before its first day). The game's
// data (pakfiles\hdcommon) is read from --data (default: the folder game/
// beside this program). The same arguments always give the same output.
//
// --clauses gives the human manager the job as a new career's club page
// does, with its clauses (contracts, training, finances and staff in his own
// hands; none on the stadium); without it the board keeps them all.
//
// --engine plays the human club's fixtures in the match engine (as the game
// does; without it they are simulated in the background like the others, for
// speed), one line each after the day:
//
//   engine day=D fixture=F comp=C score=H-A shootout=a-b booked=H-A
//          goals=G apps=P sent_off=R players=ok : HOME v AWAY
//
// score and shootout from the MatchResult, booked the fixture's result; G, P
// and R the goals, appearances and sendings-off of the match's players, and
// players=ok when each of them reached his record (goals, clean sheets,
// appearances, a ban for a sending-off), else players=wrong with the first
// player that did not. --matches K stops after the K-th of those. --tactic T
// sets the manager's tactic (stock 0-39, custom 40-51) before play. --heat
// SHIRT adds after each engine line one for the human side's player in that
// shirt:
//
//   heat side=S shirt=N tactic=T formation=record|other cell=C,R player=P
//        centre=X,Y distance=D
//
// T the tactic in his side's MatchSetup, "record" when the side played that
// tactic's record byte for byte, C,R his formation cell (column 0-14 from the
// left as his side attacks, row 0-17 from his own goal line), X,Y the centre
// of his heat map in the same cells and D the distance between them. With
// --load, --seed seeds the generator after loading (else the game's own
// start-up seed plays on).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "clubsim/boards.h"
#include "clubsim/money.h"
#include "clubsim/simcounts.h"
#include "clubsim/squad.h"
#include "world/squadlist.h"
#include "clubsim/squadplan.h"
#include "clubsim/transfers.h"
#include "clubsim/valuation.h"
#include "clubsim/upkeep.h"
#include "clubsim/teamsel.h"
#include "engine/bytes.h"
#include "engine/mem_win.h"
#include "engine/pakfile.h"
#include "engine/rand.h"
#include "engine/timerint.h"
#include "engine/winlib.h"
#include "gamecode/fixturematch.h"
#include "gamecode/matchobj.h"
#include "gamecode/matchrec.h"
#include "gamecode/football.h"
#include "menus/screens/club/tactics_designer.h"
#include "menus/screens/office/managers_office.h"
#include "menus/front_end/front_end_controller.h"
#include "menus/system/tactic_store.h"
#include "platform/platform.h"
#include "season/careerrun.h"
#include "season/cupdraw.h"
#include "season/matchday.h"
#include "season/fixgen.h"
#include "season/newgame.h"
#include "season/playfix.h"
#include "season/postmatch.h"
#include "game/season_hooks.h"
#include "season/seasonfacade.h"
#include "world/seasonstate.h"
#include "season/worldcheck.h"
#include "world/clubs.h"
#include "world/fixtures.h"
#include "world/funcs.h"
#include "world/funcs_deals.h"
#include "world/funcs_records.h"
#include "world/honours.h"
#include "world/players.h"
#include "season/savegame.h"
#include "world/static_country.h"
#include "toolstart.h"

namespace fs = std::filesystem;

namespace {

struct Options {
  int country = 0;
  int club = -1;
  uint32_t seed = 1;
  int seasons = 1;
  bool check = false;
  bool quiet = false;
  bool engine = false;
  bool clauses = false;
  std::string saveDir;
  std::string loadFile;
  std::string dataDir;
  bool exportTeam = false;
  bool seedGiven = false;
  int matches = 0;   // stop after this many engine matches of the human club (0: no limit)
  int days = 0;      // stop after this many days (0: no limit)
  int tactic = -1;   // the manager's tactic before play (-1: as the game stands)
  int heatShirt = 0; // the human side's shirt whose heat-map centre each engine line reports
  bool listClubs = false;  // print the country's league clubs and stop
  bool pick = false;       // pick the human club's team as a computer manager would
  bool squads = false;     // a line a season on squad sizes, wanted sizes, money and ages
  std::string digestFile;  // one line a day of the world's digests
};

struct SeasonTally {
  int matches = 0, goals = 0, homeWins = 0, draws = 0, awayWins = 0, maxGoals = 0;
  int bookings = 0, sentOff = 0;  // players booked (once or twice) and sent off
};

int Usage(const char* why) {
  std::fprintf(stderr,
               "career: %s\n"
               "usage: career --country C --club N --seed S --seasons K [--check] [--save DIR] [--load FILE]\n"
               "              [--data DIR] [--quiet] [--engine] [--clauses] [--export-team] [--list-clubs] [--pick] [--squads]\n"
               "              [--matches K] [--tactic T] [--heat SHIRT] [--days D] [--digest FILE]\n"
               "  --seasons 0 starts the career and plays nothing; --export-team then writes the human club's\n"
               "  team to the export folder (a:\\SaveTeam) as the front end's File menu does\n",
               why);
  return 2;
}

bool ParseInt(const char* text, long low, long high, long* out) {
  char* end = nullptr;
  const long value = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || value < low || value > high) return false;
  *out = value;
  return true;
}

int ParseOptions(int argc, char** argv, Options* o) {
  for (int i = 1; i < argc; ++i) {
    const std::string word = argv[i];
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    long n = 0;
    if (word == "--check") {
      o->check = true;
    } else if (word == "--export-team") {
      o->exportTeam = true;
    } else if (word == "--quiet") {
      o->quiet = true;
    } else if (word == "--engine") {
      o->engine = true;
    } else if (word == "--clauses") {
      o->clauses = true;
    } else if (word == "--pick") {
      o->pick = true;
    } else if (word == "--squads") {
      o->squads = true;
    } else if (word == "--list-clubs") {
      o->listClubs = true;
    } else if (word == "--country") {
      const char* v = value();
      if (!v || !ParseInt(v, 0, NUM_GAME_COUNTRIES - 1, &n)) return Usage("--country takes 0-8");
      o->country = static_cast<int>(n);
    } else if (word == "--club") {
      const char* v = value();
      if (!v || !ParseInt(v, -1, NUM_CLUBS - 1, &n)) return Usage("--club takes a world club 0-249 (or -1)");
      o->club = static_cast<int>(n);
    } else if (word == "--seed") {
      const char* v = value();
      if (!v || !ParseInt(v, 0, 0x7FFFFFFF, &n)) return Usage("--seed takes a number");
      o->seed = static_cast<uint32_t>(n);
      o->seedGiven = true;
    } else if (word == "--seasons") {
      const char* v = value();
      if (!v || !ParseInt(v, 0, 50, &n)) return Usage("--seasons takes 0-50");
      o->seasons = static_cast<int>(n);
    } else if (word == "--save") {
      const char* v = value();
      if (!v) return Usage("--save takes a folder");
      o->saveDir = v;
    } else if (word == "--load") {
      const char* v = value();
      if (!v) return Usage("--load takes a save file");
      o->loadFile = v;
    } else if (word == "--matches") {
      const char* v = value();
      if (!v || !ParseInt(v, 1, 1000, &n)) return Usage("--matches takes 1-1000");
      o->matches = static_cast<int>(n);
    } else if (word == "--days") {
      const char* v = value();
      if (!v || !ParseInt(v, 1, 20000, &n)) return Usage("--days takes 1-20000");
      o->days = static_cast<int>(n);
    } else if (word == "--tactic") {
      const char* v = value();
      if (!v || !ParseInt(v, 0, NUM_TACTICS - 1, &n)) return Usage("--tactic takes a tactic 0-51");
      o->tactic = static_cast<int>(n);
    } else if (word == "--heat") {
      const char* v = value();
      if (!v || !ParseInt(v, 1, 11, &n)) return Usage("--heat takes a shirt 1-11");
      o->heatShirt = static_cast<int>(n);
    } else if (word == "--digest") {
      const char* v = value();
      if (!v) return Usage("--digest takes a file");
      o->digestFile = v;
    } else if (word == "--data") {
      const char* v = value();
      if (!v) return Usage("--data takes a folder");
      o->dataDir = v;
    } else {
      return Usage(("unknown word '" + word + "'").c_str());
    }
  }
  if ((o->matches > 0 || o->heatShirt > 0) && !o->engine) return Usage("--matches and --heat need --engine");
  return 0;
}

// The engine as the game starts it, without a screen.
bool StartEngine(const Options& o, const char* argv0) { return StartHeadlessGame(o.dataDir, argv0, "career", 9500); }

// The folder that holds SaveData, made if missing; the working folder moves there.
bool EnterSaveFolder(const fs::path& dir) {
  std::error_code error;
  fs::create_directories(dir / "SaveData", error);
  if (error) {
    std::fprintf(stderr, "career: cannot make %s: %s\n", (dir / "SaveData").string().c_str(),
                 error.message().c_str());
    return false;
  }
  fs::current_path(dir, error);
  return !error;
}

// The human club's team into the export folder's team file, the folder made
// if missing.
bool ExportTeam() {
  const std::string file = fs::absolute(PlatResolvePath(SaveFile_Name(SAVE_FILE_TEAM, 0, false).c_str())).string();
  std::error_code error;
  fs::create_directories(fs::path(file).parent_path(), error);
  BuildTeamExport();
  const int rc = SaveTeamFile();
  if (rc != SAVE_OK) {
    std::fprintf(stderr, "career: cannot write the team file %s: %s (code %d)\n", file.c_str(), SaveGame_LastError(),
                 rc);
    return false;
  }
  std::printf("team exported to %s\n", file.c_str());
  return true;
}

std::string ClubName(int16_t club) {
  if (club < 0 || club >= NUM_CLUBS) return "-";
  return GNW_GetClubName(GNW_GetClubDbId(club));
}

void TallyToday(SeasonTally* t) {
  for (int16_t n = 0; n < NUM_FIXTURES; ++n) {
    const int16_t day = Fixture_GetDay(n);
    if (day == FIXTURE_EMPTY_DAY || day > DayOfSeason) break;
    if (day != DayOfSeason || Fixture_GetCompetition(n) != COMP_LEAGUE || !Fixture_IsPlayed(n)) continue;
    const int home = Fixture_GetHomeGoals(n), away = Fixture_GetAwayGoals(n);
    ++t->matches;
    t->goals += home + away;
    t->maxGoals = std::max({t->maxGoals, home, away});
    if (home > away) ++t->homeWins;
    else if (home < away) ++t->awayWins;
    else ++t->draws;
    const uint8_t* record = Fixture_GetRecord(n)->bytes;
    for (int side = 0; side < 2; ++side)
      for (int e = 0; e < FIXTURE_SIDE_ENTRIES; ++e) {
        const uint8_t flags = record[FIXTURE_SIDE_OFFSET[side] + e * FIXTURE_PLAYER_ENTRY_SIZE + 3];
        t->bookings += (flags & FIXTURE_ENTRY_BOOKED) != 0;
        t->sentOff += (flags & FIXTURE_ENTRY_SENT_OFF) != 0;
      }
  }
}

void PrintTables(int season) {
  LeagueTable_Rebuild(DayOfSeason);
  SortLeagueTables();
  for (int d = 0; d < NUM_DIVISIONS; ++d) {
    const int size = CountryDivisionInfo.sizes[GameCountry][d].value;
    if (size == 0) continue;
    std::printf("season %d division %d final table\n", season, d + 1);
    for (int place = 0; place < size && place < DIVISION_PLACES; ++place) {
      const int16_t club = DivisionTable[d][place];
      if (club == NO_TABLE_CLUB) continue;
      const LeagueTableRow& r = LeagueTable[club];
      std::printf("  %2d %-30s %2d %2d %2d %2d %3d-%-3d %3d\n", place + 1, ClubName(club).c_str(), r.played,
                  r.homeWon + r.awayWon, r.homeDrawn + r.awayDrawn, r.homeLost + r.awayLost, r.homeFor + r.awayFor,
                  r.homeAgainst + r.awayAgainst, r.points);
    }
  }
}

void PrintTopScorers(int season) {
  struct Scorer {
    int16_t player;
    int16_t goals;
  };
  std::vector<Scorer> scorers;
  for (int16_t p = 2; p < PlayerCount; ++p) {
    // A keeper's goal field also counts his clean sheets.
    if (!Career_IsLeagueClub(Player_GetClub(p)) || Player_GetPosition(p) == 0) continue;
    const int16_t goals = Player_GetGoals(p);
    if (goals > 0) scorers.push_back({p, goals});
  }
  std::stable_sort(scorers.begin(), scorers.end(), [](const Scorer& a, const Scorer& b) { return a.goals > b.goals; });
  std::printf("season %d top scorers\n", season);
  for (size_t i = 0; i < scorers.size() && i < 5; ++i) {
    const std::string name = GNW_GetPlayerName(scorers[i].player);
    std::printf("  %-20s %-30s %3d\n", name.c_str(), ClubName(Player_GetClub(scorers[i].player)).c_str(),
                scorers[i].goals);
  }
}

void PrintCupWinners(int season) {
  std::printf("season %d cup winners\n", season);
  for (int cup = 0; cup < NUM_CUP_COMPETITIONS; ++cup) {
    const int16_t winner = Honours_GetHolder(1, HOLDER_CUP0_WINNER + 2 * cup);
    if (winner < 0 || winner >= NUM_CLUBS) continue;
    std::printf("  cup %d %s\n", cup, ClubName(winner).c_str());
  }
}

// Each league division's record holders and the newest entries of the
// transfer log, read through the world facade.
void PrintRecordsAndTransfers(int season) {
  // The country's records come first in every description: print them once.
  std::printf("season %d records\n", season);
  for (int16_t d = 0; d < GNW_GetNumDivisions(); ++d) {
    bool divisionPart = d == 0;
    for (const std::string& line : GNW_DescribeRecordHolders(d)) {
      if (line.rfind("division", 0) == 0) divisionPart = true;
      if (divisionPart) std::printf("  %s\n", line.c_str());
    }
  }
  const int16_t count = TransferLog_Count();
  std::printf("season %d transfer log (%d entries, newest first)\n", season, count);
  for (int16_t k = 0; k < count && k < 10; ++k) {
    const TransferLogEntry* e = TransferLog_GetRecent(k);
    if (e == nullptr) break;
    const std::string seller = e->sellingClub >= 0 ? GNW_GetClubName(e->sellingClub) : "-";
    const std::string buyer = e->buyingClub >= 0 ? GNW_GetClubName(e->buyingClub) : "-";
    std::printf("  %02d/%02d/%d %s: %s -> %s, %d\n", e->day, e->month + 1, e->year, GNW_GetPlayerName(e->player),
                seller.c_str(), buyer.c_str(), e->fee);
  }
}

// The mean age in years of the players (managers aside) of the game
// country's league clubs; a stored age counts from 16.
double LeagueMeanAge() {
  int64_t years = 0;
  int n = 0;
  for (int16_t p = 0; p < PlayerCount; ++p) {
    const int16_t club = Player_GetClub(p);
    if (club < 0 || club >= NUM_CLUBS || Club_GetCountry(club) != GameCountry || Club_GetDivision(club) >= 6 ||
        Player_GetPosition(p) == POSITION_MANAGER)
      continue;
    years += Player_GetAge(p) + 16;
    ++n;
  }
  return n > 0 ? static_cast<double>(years) / n : 0.0;
}

// With --squads, one more line a season: how big the league clubs' squads
// are, how many players they want (16 plus the price bands below their
// spending budget), the mean balance and weekly wage bill per division, the
// league players' mean reputation per division (what their wage demands rest
// on), and the league players by age; this is where a world that grows old
// shows itself first.
void PrintSquadShape(int season) {
  int16_t sizes[NUM_CLUBS];
  CountAllClubSquads(sizes);
  int bySize[SQUAD_LIST_SIZE + 1] = {};
  int byWanted[NUM_PRICE_BANDS + 1] = {};
  int64_t balance[6] = {}, wages[6] = {}, reputation[6] = {};
  int clubs[6] = {}, players[6] = {};
  for (int16_t club = 0; club < NUM_CLUBS; ++club) {
    const int16_t division = Club_GetDivision(club);
    if (Club_GetCountry(club) != GameCountry || division < 0 || division >= 6) continue;
    ++bySize[std::clamp<int>(sizes[club], 0, SQUAD_LIST_SIZE)];
    // The budget reads the club's own squad list, as the squad planning's does.
    EnsureSquadListOf(club);
    ++byWanted[std::clamp(WantedSquadSize(GetClubSpendingBudget(club)) - 16, 0, NUM_PRICE_BANDS)];
    balance[division] += Club_GetBalance(club);
    ++clubs[division];
  }
  int byAge[26] = {};
  for (int16_t p = 0; p < PlayerCount; ++p) {
    const int16_t club = Player_GetClub(p);
    if (club < 0 || club >= NUM_CLUBS || Club_GetCountry(club) != GameCountry) continue;
    const int16_t division = Club_GetDivision(club);
    if (division < 0 || division >= 6 || Player_GetPosition(p) == POSITION_MANAGER) continue;
    wages[division] += int64_t{25} * Player_GetWage(p);
    reputation[division] += Player_GetReputation(p);
    ++players[division];
    ++byAge[std::clamp<int>(Player_GetAge(p), 0, 25)];
  }
  std::printf("squads season=%d sizes=", season);
  const char* sep = "";
  for (int n = 0; n <= SQUAD_LIST_SIZE; ++n)
    if (bySize[n] > 0) std::printf("%s%d:%d", std::exchange(sep, ","), n, bySize[n]);
  std::printf(" wanted=");
  sep = "";
  for (int n = 0; n <= NUM_PRICE_BANDS; ++n)
    if (byWanted[n] > 0) std::printf("%s%d:%d", std::exchange(sep, ","), 16 + n, byWanted[n]);
  std::printf(" balance_wages=");
  sep = "";
  for (int d = 0; d < 6; ++d)
    if (clubs[d] > 0)
      std::printf("%s%lldM/%lldk", std::exchange(sep, ","), static_cast<long long>(balance[d] / clubs[d] / 1000000),
                  static_cast<long long>(wages[d] / clubs[d] / 1000));
  std::printf(" reputation=");
  sep = "";
  for (int d = 0; d < 6; ++d)
    if (players[d] > 0)
      std::printf("%s%lld", std::exchange(sep, ","), static_cast<long long>(reputation[d] / players[d]));
  std::printf(" ages=");
  sep = "";
  for (int a = 0; a < 26; ++a)
    if (byAge[a] > 0) std::printf("%s%d:%d", std::exchange(sep, ","), a + 16, byAge[a]);
  std::printf("\n");
}

int LeagueClubs() {
  int n = 0;
  for (int16_t club = 0; club < NUM_CLUBS; ++club)
    if (Club_GetCountry(club) == GameCountry && Club_GetDivision(club) < 6) ++n;
  return n;
}

int PlayersUnderContract() {
  int n = 0;
  for (int16_t p = 0; p < PlayerCount; ++p) {
    const int16_t club = Player_GetClub(p);
    if (club >= 0 && club < NUM_CLUBS) ++n;
  }
  return n;
}

// --- the world's digest -----------------------------------------------------------------

// With --digest, one line a day: the day, then a short hash of each block of
// the saved game and permanent file, then of the tables a save does not hold
// (the squad counts and the current squad list, the reputation and league
// tables, the human side's choices, the last match, the transfer working set
// and money counters). Two runs that should be one career are compared line by
// line: the first line that differs names the day and the table.
struct Hasher {
  uint64_t h = 1469598103934665603ull;
  void Bytes(const void* data, size_t n) {
    const auto* b = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
  }
  template <typename T>
  void Value(T v) { Bytes(&v, sizeof v); }
  unsigned Short() const { return static_cast<unsigned>(h ^ (h >> 32)); }
};

void WriteDigest(std::FILE* out) {
  std::fprintf(out, "seasons=%d day=%d", SeasonCounter, DayOfSeason);
  // The cup draw goes into its saved form as a save puts it.
  PackCupDrawTable();
  for (SaveFileKind kind : {SAVE_FILE_GAME, SAVE_FILE_PERM}) {
    const std::vector<uint8_t> image = SaveFile_WorldImage(kind);
    size_t at = 0;
    for (int b = 0; b < SaveFile_BlockCount(kind); ++b) {
      const size_t size = static_cast<size_t>(SaveFile_BlockSize(kind, b));
      Hasher h;
      h.Bytes(image.data() + at, size);
      at += size;
      std::fprintf(out, " %c%d=%08x", kind == SAVE_FILE_GAME ? 'g' : 'p', b, h.Short());
    }
  }
  auto put = [out](const char* name, const Hasher& h) { std::fprintf(out, " %s=%08x", name, h.Short()); };
  Hasher counts, list, rep, league, choices, last, work, money;
  for (int16_t c = 0; c < NUM_CLUBS; ++c) {
    counts.Value(getsquadsize(c));
    counts.Value(GetClubListedCount(c));
  }
  list.Bytes(SquadList, sizeof SquadList);
  list.Value(SquadListLength);
  list.Value(SquadListClub);
  list.Bytes(SquadPositionCounts, sizeof SquadPositionCounts);
  for (int i = 0; i < REPUTATION_TABLE_SIZE; ++i) {
    rep.Value(ReputationTable[i].club);
    rep.Value(ReputationTable[i].reputation);
  }
  rep.Value(ReputationTableLength);
  league.Bytes(LeagueTable, sizeof LeagueTable);
  league.Bytes(LeagueMovement, sizeof LeagueMovement);
  choices.Value(HumanChoices.captain);
  choices.Value(HumanChoices.cornerTaker);
  choices.Value(HumanChoices.freeKick);
  choices.Value(HumanChoices.penaltyTaker);
  last.Value(LastMatchFixture);
  last.Bytes(LastMatchTeamNames, sizeof LastMatchTeamNames);
  work.Value(TransferWork.wanted);
  work.Value(TransferWork.available);
  work.Value(TransferWork.foreign);
  work.Value(TransferWork.shirtedAverage);
  work.Value(TransferWork.listAverage);
  work.Value(TransferWork.surplus);
  work.Value(TransferWork.requester);
  work.Value(TransferWork.bidPosition);
  work.Value(TransferWork.wantedSide);
  work.Value(TransferWork.searchAll);
  work.Value(CurrentManager);
  for (int32_t v : {HumanTransferSpent, HumanTransferReceived, HumanSellOnReceived, HumanSponsorshipTotal,
                    HumanWindfallTotal, HumanOutgoingsTotal, HumanWagesPaid})
    money.Value(v);
  put("counts", counts);
  put("list", list);
  put("rep", rep);
  put("league", league);
  put("choices", choices);
  put("last", last);
  put("work", work);
  put("money", money);
  std::fprintf(out, "\n");
}

// --- the human club's team -------------------------------------------------------------

// With --pick, the match day's look at the human club's side (before the
// match day completes his team) first picks it afresh as a computer manager
// does; the match day then finds every shirt worn and serves the bans.
struct TeamPick {
  void (*watcher)(int16_t club, int16_t competition, bool picked) = nullptr;  // the world check's, kept
  int16_t club = -1;
  int picks = 0;
};
TeamPick gPick;

void PickHumanTeam(int16_t club, int16_t competition, bool picked) {
  if (gPick.watcher != nullptr) gPick.watcher(club, competition, picked);
  if (picked || club != gPick.club) return;
  SelectMatchTeam(club, competition, SELECT_LOOK, LoadI16(GetMatchSetupRecord() + SETUP_SUBSTITUTES));
  ++gPick.picks;
}

// --- the human club's matches in the engine ---------------------------------------------

// One player of an engine match: his figures in the MatchResult and his
// record before the match day booked them.
struct EnginePlayer {
  int16_t player, side, mark, goals, card;
  int16_t goalsBefore, appsBefore, suspensionBefore;
};

// Where one player of the human side spent the match: his heat map's centre
// in the tactics designer's cells (column 0-14 from the left as his side
// attacks, row 0-17 from his own goal line), beside his formation cell.
struct HeatNote {
  bool shown = false;
  int16_t side = -1, player = -1, tactic = -1;
  bool formationIsRecord = false;  // the side played the tactic's record byte for byte
  int cellColumn = 0, cellRow = 0;
  double column = 0, row = 0;
};

struct EngineMatch {
  int16_t fixture, day, code;
  int16_t score[2], shootout[2];
  std::vector<EnginePlayer> players;
  HeatNote heat;
};

std::vector<EngineMatch> gEngineMatches;
int gHeatShirt = 0;
int gEngineMatchCount = 0;

// The heat maps are kept in the first period's direction of play, in which
// side 0 attacks towards the larger y; a side's formation is mirrored across
// (designer column 0 stands at the larger x when his side attacks that way).
HeatNote NoteHeat(const uint8_t* setup, const uint8_t* result) {
  HeatNote h;
  for (int side = 0; side < 2 && h.side < 0; ++side)
    if (setup[MATCH_SETUP_TEAM_OFFSET[side] + SETUP_TEAM_HUMAN]) h.side = static_cast<int16_t>(side);
  if (h.side < 0 || gHeatShirt <= 0) return h;
  h.tactic = LoadI16(setup + MATCH_SETUP_TEAM_OFFSET[h.side] + SETUP_TEAM_TACTIC);
  const uint8_t* formation = Football_GetTeamFormation(h.side);
  const uint8_t* record = h.tactic >= 0 && h.tactic < NUM_TACTICS ? GetTacticRecord(h.tactic) : nullptr;
  h.formationIsRecord = record && std::memcmp(formation, record, TACTICS_RECORD_SIZE) == 0;
  h.cellColumn = Designer_SlotI16(formation, gHeatShirt - 1, SLOT_COLUMN);
  h.cellRow = Designer_SlotI16(formation, gHeatShirt - 1, SLOT_ROW);
  for (int place = 0; place < SIDE_OBJECTS; ++place) {
    const int16_t p = LoadI16(setup + SetupPlayerOffset(h.side, place) + SETUP_PLAYER_NUMBER);
    if (p < 0 || p >= PlayerCount || Player_GetShirt(p) != gHeatShirt) continue;
    int64_t total = 0;
    double along = 0, across = 0;
    for (int l = 0; l < HEAT_LENGTH_ZONES; ++l)
      for (int w = 0; w < HEAT_WIDTH_ZONES; ++w) {
        const int32_t n = LoadI32(result + HeatCellOffset(h.side * SIDE_OBJECTS + place, l, w));
        if (n <= 0) continue;
        total += n;
        along += static_cast<double>(n) * (h.side == 0 ? l : HEAT_LENGTH_ZONES - 1 - l);
        across += static_cast<double>(n) * (h.side == 0 ? w : HEAT_WIDTH_ZONES - 1 - w);
      }
    if (total == 0) break;
    along /= static_cast<double>(total);
    across /= static_cast<double>(total);
    h.shown = true;
    h.player = p;
    h.row = (along + 0.5) * DESIGNER_ROWS / HEAT_LENGTH_ZONES - 0.5;
    h.column = (1.0 - (across + 0.5) / HEAT_WIDTH_ZONES) * DESIGNER_COLUMNS - 0.5;
    break;
  }
  return h;
}

// The engine's match, noted before the match day books it.
uint8_t* PlayAndNote() {
  const uint8_t* result = PlayFixtureMatch();
  EngineMatch m{};
  m.fixture = MatchDayFixture;
  m.day = DayOfSeason;
  m.code = MatchDayFixture >= 0 ? Fixture_GetCompetition(MatchDayFixture) : -1;
  const uint8_t* setup = GetMatchSetupRecord();
  for (int side = 0; side < 2; ++side) {
    const uint8_t* team = result + TEAM_MATCH_RECORD_OFFSET[side];
    m.score[side] = LoadI16(team + TEAM_GOALS);
    m.shootout[side] = LoadI16(team + TEAM_SHOOTOUT_GOALS);
    for (int place = 0; place < SIDE_OBJECTS; ++place) {
      const int16_t p = LoadI16(setup + SetupPlayerOffset(side, place) + SETUP_PLAYER_NUMBER);
      if (p < 0 || p >= PlayerCount) continue;
      const uint8_t* stats = team + TEAM_PLAYER_STATS + place * MATCH_PLAYER_STATS_SIZE;
      m.players.push_back({p, static_cast<int16_t>(side), LoadI16(stats + PLAYER_STATS_MARK),
                           LoadI16(stats + PLAYER_STATS_GOALS), LoadI16(stats + PLAYER_STATS_CARD_STATE),
                           Player_GetGoals(p), Player_GetApps(p), Player_GetSuspension(p)});
    }
  }
  m.heat = NoteHeat(setup, result);
  gEngineMatches.push_back(std::move(m));
  ++gEngineMatchCount;
  return GetMatchResultRecord();
}

// What the booking should have given one player, against what it gave.
std::string CheckPlayer(const EngineMatch& m, const EnginePlayer& e) {
  if (e.mark <= 0) return "";
  const bool counted = m.code != COMP_FRIENDLY;
  const bool cleanSheet = Player_GetPosition(e.player) == 0 && Player_GetShirt(e.player) < 12 &&
                          m.score[1 - e.side] == 0;
  const int goals = (counted ? std::max<int>(0, e.goals) : 0) + (cleanSheet ? 1 : 0);
  const int apps = counted ? 1 : 0;
  char why[160] = "";
  if (Player_GetGoals(e.player) - e.goalsBefore != goals)
    std::snprintf(why, sizeof why, "goals of %d: %d, not %d", e.player, Player_GetGoals(e.player) - e.goalsBefore,
                  goals);
  else if (Player_GetApps(e.player) - e.appsBefore != apps)
    std::snprintf(why, sizeof why, "appearances of %d: %d, not %d", e.player,
                  Player_GetApps(e.player) - e.appsBefore, apps);
  else if (counted && (e.card == 2 || e.card == 3) && (m.code < 69 || m.code > 116) &&
           Player_GetSuspension(e.player) <= e.suspensionBefore)
    std::snprintf(why, sizeof why, "no ban for %d, sent off", e.player);
  return why;
}

void PrintEngineMatches() {
  for (const EngineMatch& m : gEngineMatches) {
    int goals = 0, apps = 0, sentOff = 0;
    std::string wrong;
    for (const EnginePlayer& e : m.players) {
      if (e.mark > 0) ++apps;
      goals += std::max<int>(0, e.goals);
      sentOff += e.card == 2 || e.card == 3;
      if (wrong.empty()) wrong = CheckPlayer(m, e);
    }
    const int16_t home = m.fixture >= 0 ? Fixture_GetHomeClub(m.fixture) : -1;
    const int16_t away = m.fixture >= 0 ? Fixture_GetAwayClub(m.fixture) : -1;
    const int bookedHome = m.fixture >= 0 ? Fixture_GetHomeGoals(m.fixture) : -1;
    const int bookedAway = m.fixture >= 0 ? Fixture_GetAwayGoals(m.fixture) : -1;
    std::printf("engine day=%d fixture=%d comp=%d score=%d-%d shootout=%d-%d booked=%d-%d goals=%d apps=%d "
                "sent_off=%d players=%s : %s v %s\n",
                m.day, m.fixture, m.code, m.score[0], m.score[1], m.shootout[0], m.shootout[1], bookedHome, bookedAway,
                goals, apps, sentOff, wrong.empty() ? "ok" : ("wrong (" + wrong + ")").c_str(),
                ClubName(home).c_str(), ClubName(away).c_str());
    const HeatNote& h = m.heat;
    if (gHeatShirt > 0 && h.side >= 0) {
      std::printf("heat side=%d shirt=%d tactic=%d formation=%s cell=%d,%d", h.side, gHeatShirt, h.tactic,
                  h.formationIsRecord ? "record" : "other", h.cellColumn, h.cellRow);
      if (h.shown)
        std::printf(" player=%d centre=%.2f,%.2f distance=%.2f\n", h.player, h.column, h.row,
                    std::hypot(h.column - h.cellColumn, h.row - h.cellRow));
      else
        std::printf(" player=none\n");
    }
  }
  gEngineMatches.clear();
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (int rc = ParseOptions(argc, argv, &o)) return rc;
  std::error_code noFolder;
  const fs::path startDir = fs::current_path(noFolder);
  const fs::path saveDir = o.saveDir.empty() ? fs::path() : fs::absolute(o.saveDir);
  const fs::path loadFile = o.loadFile.empty() ? fs::path() : fs::absolute(o.loadFile);
  if (!StartEngine(o, argv[0])) return 1;
  if (o.engine) {
    SeasonHooks_ConnectMatchEngine();
    PlayWatchedMatchHook = PlayAndNote;
  }

  int16_t human = -1;
  if (!loadFile.empty()) {
    // A save is SaveData\save<N> in the folder that holds SaveData.
    const std::string name = loadFile.filename().string();
    long slot = 0;
    if (name.rfind("save", 0) != 0 || !ParseInt(name.c_str() + 4, 0, 32767, &slot) ||
        loadFile.parent_path().filename() != "SaveData") {
      std::fprintf(stderr, "career: --load wants a file .../SaveData/save<N>, not %s\n", loadFile.string().c_str());
      return 1;
    }
    std::error_code error;
    fs::current_path(loadFile.parent_path().parent_path(), error);
    const int rc = error ? SAVE_OPEN_FAILED : LoadGameSlot(static_cast<int16_t>(slot));
    if (rc != SAVE_OK) {
      std::fprintf(stderr, "career: cannot load %s: %s (code %d)\n", loadFile.string().c_str(),
                   SaveGame_LastError(), rc);
      return 1;
    }
    human = GNW_GetHumanClub(1);
    // A loaded game plays on from the generator's state at start-up unless a
    // seed is given: the same save and seed then play the same days.
    if (o.seedGiven) GameSeedRandom(o.seed);
  } else {
    human = Career_StartNew(o.country, o.seed, o.club);
    if (human < 0) {
      std::fprintf(stderr, "career: club %d is no league club of country %d\n", o.club, o.country);
      return 1;
    }
    if (o.clauses) GiveNewJobClauses(human);
    // The new manager's twelve custom tactics are free, as the game's
    // appointment of a manager leaves them.
    ClearCustomTactics();
  }
  if (!saveDir.empty() && !EnterSaveFolder(saveDir)) return 1;
  if (o.tactic >= 0) SetTacticsDesignerSelection(0, static_cast<int16_t>(o.tactic));
  gHeatShirt = o.heatShirt;

  std::printf("career country=%d club=%d (%s) seed=%u year=%d day=%d\n", GameCountry, human, ClubName(human).c_str(),
              o.seed, Year, DayOfSeason);
  if (o.listClubs) {
    for (int16_t club = 0; club < NUM_CLUBS; ++club)
      if (Career_IsLeagueClub(club) && Club_GetCountry(club) == GameCountry)
        std::printf("club %d division %d %s\n", club, Club_GetDivision(club), ClubName(club).c_str());
    return 0;
  }
  // The world check watches the picks and the made-up players only when the
  // world is to be checked: a run without it does the game's work alone.
  if (o.check) WorldCheck_Begin();
  if (o.check && !loadFile.empty()) {
    // A loaded world is checked before its first day too.
    std::string rule, detail;
    if (!WorldCheck_Run(&rule, &detail)) {
      std::printf("check failed day=%d season=0 rule=%s %s\n", DayOfSeason, rule.c_str(), detail.c_str());
      return 1;
    }
  }
  if (o.pick) {
    gPick.watcher = MatchSideWatcher;
    gPick.club = human;
    MatchSideWatcher = PickHumanTeam;
  }
  std::FILE* digest = nullptr;
  if (!o.digestFile.empty()) {
    std::error_code error;
    const fs::path path = fs::absolute(startDir / o.digestFile, error);
    digest = std::fopen(path.string().c_str(), "w");
    if (!digest) {
      std::fprintf(stderr, "career: cannot write %s\n", path.string().c_str());
      return 1;
    }
    WriteDigest(digest);
  }
  ClubSimCounts_Clear();
  int daysPlayed = 0;
  for (int season = 1; season <= o.seasons; ++season) {
    SeasonTally tally;
    const int16_t startCounter = SeasonCounter;
    while (SeasonCounter == startCounter) {
      Career_PlayToday();
      PrintEngineMatches();
      if (o.matches > 0 && gEngineMatchCount >= o.matches) {
        std::printf("stopped after %d engine matches, day=%d\n", gEngineMatchCount, DayOfSeason);
        return 0;
      }
      TallyToday(&tally);
      if (DayOfSeason == Postdate && !o.quiet) {
        PrintTables(season);
        PrintTopScorers(season);
      }
      GNW_AdvanceDay();
      ClubSimCounts_NoteSquads();
      if (digest) WriteDigest(digest);
      if (o.check) {
        std::string rule, detail;
        if (!WorldCheck_Run(&rule, &detail)) {
          std::printf("check failed day=%d season=%d rule=%s %s\n", DayOfSeason, season, rule.c_str(),
                      detail.c_str());
          return 1;
        }
      }
      if (o.days > 0 && ++daysPlayed >= o.days) {
        std::printf("stopped after %d days, day=%d season=%d\n", daysPlayed, DayOfSeason, season);
        if (!saveDir.empty()) {
          const int rc = SaveGameSlot(0);
          if (rc != SAVE_OK) {
            std::fprintf(stderr, "career: cannot save day %d: %s (code %d)\n", DayOfSeason, SaveGame_LastError(), rc);
            return 1;
          }
        }
        return 0;
      }
    }
    if (!o.quiet) {
      PrintCupWinners(season);
      PrintRecordsAndTransfers(season);
    }
    std::printf(
        "summary season=%d country=%d matches=%d goals=%d home_wins=%d draws=%d away_wins=%d max_goals=%d "
        "bookings=%d sent_off=%d money=%lld players=%d\n",
        season, GameCountry, tally.matches, tally.goals, tally.homeWins, tally.draws, tally.awayWins, tally.maxGoals,
        tally.bookings, tally.sentOff, static_cast<long long>(WorldCheck_TotalMoney()), PlayersUnderContract());
    const ClubSimCounts& c = ClubSimCount;
    std::printf(
        "clubsim season=%d injuries=%d illnesses=%d awol=%d requests=%d withdrawn=%d transfers=%d fees=%lld "
        "avg_fee=%lld loans=%d contract_moves=%d listed=%d bids=%d renewals=%d reserves_used=%d short_sides=%d "
        "min_squad=%d max_squad=%d abroad=%d retired=%d youth=%d new_managers=%d sacked=%d resigned=%d appointed=%d caretakers=%d "
        "longest_vacancy=%d staff_hired=%d windfalls=%d bailouts=%d ground_works=%d mean_age=%.1f league_clubs=%d "
        "loan_bids=%d refused=%d terms_failed=%d bids_withdrawn=%d human_approaches=%d "
        "retired_past40=%d old_contracts=%d trainees=%d intake_full=%d poached=%d free_managers=%d\n",
        season, c.injuries, c.illnesses, c.awol, c.requests, c.withdrawn, c.transfers, static_cast<long long>(c.fees),
        static_cast<long long>(c.transfers > 0 ? c.fees / c.transfers : 0), c.loans, c.contractMoves, c.listed, c.bids,
        c.renewals, c.reservesUsed, c.shortSides, c.minSquad, c.maxSquad, c.transfersAbroad, c.retired, c.youth, c.newManagers, c.sacked,
        c.resigned, c.appointed, c.caretakers, c.longestVacancy, c.staffHired, c.windfalls, c.bailouts, c.groundWorks,
        LeagueMeanAge(), LeagueClubs(), c.loanBids, c.bidsRefused, c.termsFailed, c.bidsWithdrawn,
        c.humanApproaches, c.retiredPast40, c.oldContracts, c.trainees, c.intakeFull, c.poached, c.freeManagers);
    if (o.squads) PrintSquadShape(season);
    ClubSimCounts_Clear();
    if (o.pick) {
      std::printf("picked season=%d matches=%d\n", season, gPick.picks);
      gPick.picks = 0;
    }
    std::fflush(stdout);
    if (!saveDir.empty()) {
      const int rc = SaveGameSlot(static_cast<int16_t>(season));
      if (rc != SAVE_OK) {
        std::fprintf(stderr, "career: cannot save season %d: %s (code %d)\n", season, SaveGame_LastError(), rc);
        return 1;
      }
    }
  }
  if (o.exportTeam) {
    // The export folder is the user's: beside where the tool was started.
    std::error_code error;
    fs::current_path(startDir, error);
    if (error || !ExportTeam()) return 1;
  }
  return 0;
}

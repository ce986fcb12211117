// The rules the world's tables keep, checked over their bytes.
#include "world/worldrules.h"

#include <array>
#include <cstdio>
#include <utility>
#include <vector>

#include "world/clubs.h"
#include "world/fixtures.h"
#include "world/lists.h"
#include "world/players.h"
#include "world/recordbytes.h"
#include "world/records.h"
#include "world/static_country.h"
#include "world/static_cups.h"

namespace {

constexpr int MAX_SQUAD_PLAYERS = WORLD_RULES_SQUAD_MAX;
constexpr int LOAN_WEEKS_TOP = 13;
constexpr int BID_DAYS_TOP = 15;
constexpr int SHIRT_TOP = 16;
constexpr int16_t PLAYER_CLUB_NOBODY = PLAYER_CLUB_NONE;
// A play-off semi-final's second leg, and the code of its first.
constexpr int16_t COMP_PLAYOFF_SECOND_LEG = 2;
constexpr int16_t COMP_PLAYOFF_FIRST_LEG = 1;

std::string Format(const char* format, auto... args) {
  char text[256];
  std::snprintf(text, sizeof text, format, args...);
  return text;
}

// The check's reading of the tables.
struct Reader {
  const WorldTables& t;
  ClubTablesBytes clubs{t.clubSlots, t.clubRecords, t.minorClubs};

  PlayerRecordFields Player(int16_t p) const {
    return PlayerRecord_Fields(t.players + static_cast<size_t>(p) * sizeof(PlayerRecord));
  }
  ListEntryFields Loan(int slot) const { return LoanEntry_Fields(t.loans + slot * sizeof(LoanEntry)); }
  ListEntryFields Patient(int slot) const { return PatientEntry_Fields(t.patients + slot * sizeof(PatientEntry)); }
  ListEntryFields Answer(int entry) const { return BidInfo_Fields(t.bidInfos + entry * sizeof(BidInfo)); }
  int16_t BidPlayer(int16_t club, int slot) const {
    return ClubBids_Player(t.clubBids + static_cast<size_t>(club) * sizeof(ClubBids), slot);
  }
  FixtureHeader Fixture(int n) const {
    return FixtureRecord_Header(t.fixtures + static_cast<size_t>(n) * sizeof(FixtureRecord));
  }
  bool LeagueClub(int16_t club) const {
    return ClubTables_Country(clubs, club) == t.gameCountry && ClubTables_Division(clubs, club) < NUM_DIVISIONS;
  }
};

struct Breach {
  std::string* rule;
  std::string* detail;
  bool operator()(const char* name, std::string text) const {
    *rule = name;
    *detail = std::move(text);
    return false;
  }
};

// From the end of the league season (Postdate) to the next season's set-up
// the play-offs are still to decide the last places: the divisions are whole
// again when the new season starts.
bool CheckDivisions(const Reader& r, const Breach& breach) {
  const WorldTables& t = r.t;
  if (!IsGameCountry(t.gameCountry) || t.dayOfSeason > t.postdate) return true;
  std::array<int, NUM_DIVISIONS> counts{};
  for (int16_t club = 0; club < NUM_CLUBS; ++club)
    if (r.LeagueClub(club)) ++counts[ClubTables_Division(r.clubs, club)];
  for (int d = 0; d < NUM_DIVISIONS; ++d) {
    const int wanted = CountryDivisionInfo.sizes[t.gameCountry][d].value;
    if (counts[d] != wanted) return breach("divisions", Format("division=%d clubs=%d wanted=%d", d, counts[d], wanted));
  }
  return true;
}

// Every club's slot map entry names a full record (0-113), a minor record
// (250-389) or none (-1: a place of the club list without a club, which the
// getters answer 0), and no record serves two clubs.
bool CheckClubSlots(const Reader& r, const Breach& breach) {
  std::array<int16_t, NUM_CLUBS + NUM_MINOR_CLUBS> owner;
  owner.fill(-1);
  for (int16_t club = 0; club < NUM_CLUBS; ++club) {
    const int16_t entry = ClubTables_Entry(r.clubs, club);
    if (entry == -1) continue;
    const bool full = entry >= 0 && entry < NUM_FULL_CLUBS;
    const bool minor = entry >= NUM_CLUBS && entry < NUM_CLUBS + NUM_MINOR_CLUBS;
    if (!full && !minor) return breach("club_slots", Format("club=%d entry=%d", club, entry));
    if (owner[entry] >= 0)
      return breach("club_slots", Format("clubs=%d,%d entry=%d", owner[entry], club, entry));
    owner[entry] = club;
  }
  return true;
}

// Read from the player records alone: the squad lists are the club
// simulation's, built from them.
bool CheckSquads(const Reader& r, const Breach& breach) {
  std::array<int, NUM_CLUBS> sizes{};
  // A player lent out is still on his own club's list.
  for (int slot = 0; slot < NUM_LOANS; ++slot) {
    const ListEntryFields loan = r.Loan(slot);
    if (loan.player >= 0 && loan.value < NUM_CLUBS) ++sizes[loan.value];
  }
  // The shirt field holds 0-31; a shirt past 16 is the players rule's to name.
  std::array<std::array<int16_t, 32>, NUM_CLUBS> shirtOwner;
  for (auto& owners : shirtOwner) owners.fill(-1);
  for (int16_t p = 0; p < r.t.playerCount; ++p) {
    const PlayerRecordFields f = r.Player(p);
    if (f.club < 0 || f.club >= NUM_CLUBS || f.manager) continue;
    if (++sizes[f.club] > MAX_SQUAD_PLAYERS)
      return breach("squads", Format("club=%d players>%d", f.club, MAX_SQUAD_PLAYERS));
    if (f.shirt <= 0) continue;  // no shirt given yet
    int16_t& owner = shirtOwner[f.club][f.shirt & 31];
    if (owner >= 0) return breach("shirts", Format("club=%d shirt=%d players=%d,%d", f.club, f.shirt, owner, p));
    owner = p;
  }
  return true;
}

// A player belongs to a world club, the reserve pool, the free agents or nobody.
bool PlayerClubInRange(int16_t club) {
  return (club >= 0 && club < NUM_CLUBS) || club == PLAYER_CLUB_RESERVE_POOL || club == PLAYER_CLUB_FREE_AGENT ||
         club == PLAYER_CLUB_NOBODY;
}

// The countdown lists and the players' flags agree: on loan with exactly one
// loan entry, injured with exactly one injury slot; players' clubs, shirts
// and positions in range.
bool CheckLists(const Reader& r, const Breach& breach) {
  const int16_t count = r.t.playerCount;
  std::vector<int8_t> loans(static_cast<size_t>(count), 0), patients(static_cast<size_t>(count), 0);
  for (int slot = 0; slot < NUM_LOANS; ++slot) {
    const ListEntryFields loan = r.Loan(slot);
    if (loan.player == -1) continue;
    if (loan.player < 0 || loan.player >= count || loan.more < 1 || loan.more > LOAN_WEEKS_TOP)
      return breach("loans", Format("slot=%d player=%d weeks=%d", slot, loan.player, loan.more));
    ++loans[static_cast<size_t>(loan.player)];
  }
  for (int slot = 0; slot < NUM_PATIENTS; ++slot) {
    const ListEntryFields patient = r.Patient(slot);
    if (patient.player == -1) continue;
    if (patient.player < 0 || patient.player >= count || patient.value < 1)
      return breach("injuries", Format("slot=%d player=%d time=%d", slot, patient.player, patient.value));
    ++patients[static_cast<size_t>(patient.player)];
  }
  for (int16_t p = 0; p < count; ++p) {
    const PlayerRecordFields f = r.Player(p);
    const int lent = loans[static_cast<size_t>(p)], hurt = patients[static_cast<size_t>(p)];
    if (f.onLoan != (lent == 1) || lent > 1)
      return breach("loans", Format("player=%d on_loan=%d entries=%d", p, f.onLoan, lent));
    if (f.injured != (hurt == 1) || hurt > 1)
      return breach("injuries", Format("player=%d injured=%d slots=%d", p, f.injured, hurt));
    if (!PlayerClubInRange(f.club) || f.shirt < 0 || f.shirt > SHIRT_TOP)
      return breach("players", Format("player=%d club=%d shirt=%d", p, f.club, f.shirt));
    if (f.storedPosition > POSITION_MANAGER)
      return breach("positions", Format("player=%d position=%d", p, f.storedPosition));
  }
  return true;
}

// Every club's bid has the player's answer slot, or waits in the human
// manager's contract slots; every answer slot answers a bid, in 1-15 days.
bool CheckBids(const Reader& r, const Breach& breach) {
  const int16_t count = r.t.playerCount;
  std::vector<int8_t> answers(static_cast<size_t>(count), 0), bids(static_cast<size_t>(count), 0);
  for (int entry = 0; entry < NUM_BID_INFOS; ++entry) {
    const ListEntryFields answer = r.Answer(entry);
    if (answer.player == -1) continue;
    if (answer.player < 0 || answer.player >= count || answer.value < 1 || answer.value > BID_DAYS_TOP)
      return breach("bids", Format("answer=%d player=%d days=%d", entry, answer.player, answer.value));
    answers[static_cast<size_t>(answer.player)] = 1;
  }
  for (const int16_t p : r.t.contracts)
    if (p >= 0 && p < count) answers[static_cast<size_t>(p)] = 1;
  for (int16_t club = 0; club < NUM_CLUBS; ++club)
    for (int slot = 0; slot < NUM_CLUB_BIDS; ++slot) {
      const int16_t p = r.BidPlayer(club, slot);
      if (p < 0) continue;
      if (p >= count || !answers[static_cast<size_t>(p)])
        return breach("bids", Format("club=%d slot=%d player=%d without an answer", club, slot, p));
      bids[static_cast<size_t>(p)] = 1;
    }
  for (int entry = 0; entry < NUM_BID_INFOS; ++entry) {
    const int16_t p = r.Answer(entry).player;
    if (p >= 0 && !bids[static_cast<size_t>(p)])
      return breach("bids", Format("answer=%d player=%d without a bid", entry, p));
  }
  return true;
}

// Per day, the clubs that play: a club may play once a day, friendlies and
// the fixtures outside the records aside; the used slots first, in day order.
bool CheckFixtures(const Reader& r, const Breach& breach) {
  int16_t previousDay = -1;
  std::array<int16_t, NUM_CLUBS> playedOn;
  playedOn.fill(-1);
  int firstEmpty = -1;
  for (int16_t n = 0; n < NUM_FIXTURES; ++n) {
    const FixtureHeader f = r.Fixture(n);
    if (f.day == FIXTURE_EMPTY_DAY) {
      if (firstEmpty < 0) firstEmpty = n;
      continue;
    }
    if (firstEmpty >= 0) return breach("fixtures", Format("slot=%d used after empty slot=%d", n, firstEmpty));
    if (f.day < previousDay) return breach("fixtures", Format("slot=%d day=%d after=%d", n, f.day, previousDay));
    if (f.day != previousDay) playedOn.fill(-1);
    previousDay = f.day;
    if (f.competition >= COMP_FRIENDLY) continue;
    for (const int16_t club : {f.home, f.away}) {
      if (club < 0 || club >= NUM_CLUBS) continue;
      if (playedOn[club] >= 0)
        return breach("fixtures", Format("day=%d club=%d slots=%d,%d", f.day, club, playedOn[club], n));
      playedOn[club] = n;
    }
  }
  return true;
}

// The fixtures before today are played and those after it are still to play
// (friendlies and the fixtures outside the records aside): the day of the
// season stands where the list says the season has got to.
bool CheckDayOfSeason(const Reader& r, const Breach& breach) {
  for (int16_t n = 0; n < NUM_FIXTURES; ++n) {
    const FixtureHeader f = r.Fixture(n);
    if (f.day == FIXTURE_EMPTY_DAY) break;
    if (f.competition >= COMP_FRIENDLY || f.day == r.t.dayOfSeason) continue;
    if (f.played != (f.day < r.t.dayOfSeason))
      return breach("day_of_season", Format("day=%d slot=%d fixture_day=%d played=%d", r.t.dayOfSeason, n, f.day,
                                            f.played));
  }
  return true;
}

// The competition code of the first leg a second leg still to play reads
// its goals from, else -1.
int16_t FirstLegCode(int8_t country, int16_t code) {
  if (code == COMP_PLAYOFF_SECOND_LEG) return COMP_PLAYOFF_FIRST_LEG;
  if (code < COMP_CUP_FIRST || code > COMP_CUP_LAST || !IsGameCountry(country)) return -1;
  const int inCup = (code - COMP_CUP_FIRST) % COMP_CUP_CODES;
  if (inCup < CUP_ROUNDS) return -1;
  const int cup = (code - COMP_CUP_FIRST) / COMP_CUP_CODES;
  if (!CupRound_IsTwoLegged(country, cup, inCup - CUP_ROUNDS)) return -1;
  return static_cast<int16_t>(code - CUP_ROUNDS);
}

bool CheckSecondLegs(const Reader& r, const Breach& breach) {
  for (int16_t n = 0; n < NUM_FIXTURES; ++n) {
    const FixtureHeader f = r.Fixture(n);
    if (f.day == FIXTURE_EMPTY_DAY || f.played) continue;
    const int16_t firstCode = FirstLegCode(r.t.gameCountry, f.competition);
    if (firstCode < 0) continue;
    bool found = false;
    for (int16_t m = 0; m < NUM_FIXTURES && !found; ++m) {
      const FixtureHeader g = r.Fixture(m);
      found = g.day != FIXTURE_EMPTY_DAY && g.home == f.away && g.away == f.home && g.competition == firstCode;
    }
    if (!found)
      return breach("second_legs", Format("slot=%d competition=%d clubs=%d,%d without its first leg", n, f.competition,
                                          f.home, f.away));
  }
  return true;
}

}  // namespace

bool WorldRules_Check(const WorldTables& tables, std::string* rule, std::string* detail) {
  const Reader r{tables};
  const Breach breach{rule, detail};
  return CheckDivisions(r, breach) && CheckClubSlots(r, breach) && CheckSquads(r, breach) && CheckLists(r, breach) &&
         CheckBids(r, breach) && CheckFixtures(r, breach) && CheckDayOfSeason(r, breach) &&
         CheckSecondLegs(r, breach);
}

#include "clubsim/compbids.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "clubsim/bids.h"
#include "clubsim/shared_codes.h"
#include "clubsim/simcounts.h"
#include "clubsim/clubsvc.h"
#include "clubsim/squad.h"
#include "world/squadlist.h"
#include "clubsim/squadplan.h"
#include "clubsim/transferday.h"
#include "clubsim/valuation.h"
#include "engine/bytes.h"
#include "engine/rand.h"
#include "engine/rand_runs.h"
#include "engine/reset.h"
#include "world/seasonstate.h"
#include "world/clubs.h"
#include "world/fixtures.h"
#include "world/funcs_deals.h"
#include "world/funcs_finance.h"
#include "world/lists.h"
#include "world/players.h"
#include "world/playerstats.h"

namespace {

constexpr int16_t HUMAN_MANAGER_ONE = 1;
constexpr int32_t OPEN_SEARCH_UPPER = 20000;
constexpr int32_t MAX_OTHER_BIDS = 5;

// Per player, what the tests of a search make of him, as bits: kept from
// one search to the next (most searches of a day find the world as the last
// one left it) and brought up to date from the players' digests, the clubs'
// countries and the injury list as each search begins. A search then reads
// one word per player it steps on. The first tests decide whether his club's
// roll is drawn; the listing and the side are later tests, which draw nothing.
enum : uint16_t {
  SCREEN_DIGEST_OUT = 1,          // no wage, a manager, or no career appearances
  SCREEN_FOREIGN_NATIONALITY = 2, // counts as foreign, for a squad with enough of them
  SCREEN_PASSED_TOP = 4,          // his club is passed over by a top-division bidder
  SCREEN_PASSED_OTHER = 8,        // ... by any other bidder
  SCREEN_ROLL_TOP = 16,           // his club is looked at after a roll by a top-division bidder
  SCREEN_ROLL_OTHER = 32,         // ... by any other bidder
  SCREEN_INJURED = 64,            // out for more than four days (this search only)
  SCREEN_PATIENT_SEEN = 128,      // on the injury list (this search only)
  SCREEN_UNLISTED = 256,          // on neither the transfer list nor the loan list
  SCREEN_TX_ONLY = 512,           // on the transfer list and not the loan list
  SCREEN_SIDE_FIRST = 1024,       // side 0; sides 1-3 the next three bits
};
constexpr uint8_t DIGEST_OUT_FLAGS = PLAYER_DIGEST_NO_WAGE | PLAYER_DIGEST_MANAGER | PLAYER_DIGEST_NO_CAREER_APPS;
// More digest changes than this since the last search: the table compares
// the digests block by block rather than follow the players one by one.
constexpr uint64_t MAX_FOLLOWED_CHANGES = 1024;

struct ScreenTable {
  bool built = false;
  int32_t count = 0;                    // players the table holds
  uint64_t digestChanges = 0;           // Player_DigestChanges when it was last brought up to date
  PlayerDigest digests[MAX_PLAYERS];    // the digests it was worked out from
  uint16_t clubBits[256];               // the club bits per club code
  bool foreignNationality[256];         // by nationality code
  uint16_t bits[MAX_PLAYERS];
};
ScreenTable gScreen;

uint16_t ScreenBitsOf(const ScreenTable& t, const PlayerDigest& d) {
  unsigned b = (d.flags & DIGEST_OUT_FLAGS) != 0 ? unsigned{SCREEN_DIGEST_OUT} : 0u;
  if (t.foreignNationality[d.nationality]) b |= SCREEN_FOREIGN_NATIONALITY;
  if (d.club >= 0 && d.club < 256) b |= t.clubBits[d.club];
  if ((d.flags & PLAYER_DIGEST_LOAN_LIST) == 0)
    b |= (d.flags & PLAYER_DIGEST_TX_LIST) != 0 ? SCREEN_TX_ONLY : SCREEN_UNLISTED;
  b |= unsigned{SCREEN_SIDE_FIRST} << ((d.flags & PLAYER_DIGEST_SIDE) / PLAYER_DIGEST_SIDE_UNIT);
  return static_cast<uint16_t>(b);
}

// The players a walk has to stop at, for one choice of the masks its tests
// read: those the first tests let through whom the listing and the side let
// through (and, for a walk of every player, those whose club rolls for them);
// and every place from the last player on, where a walk ends. The injury list
// is left out (an injured player stays a stop, which the walk then passes
// over), so a set depends on the screen bits alone and follows them player by
// player as they are brought up to date.
constexpr int32_t STOP_WORDS = MAX_PLAYERS / 64 + 2;  // a word past the last place, for NextStopNear
constexpr int MAX_STOP_SETS = 128;  // more than the masks' combinations
struct StopSet {
  uint16_t skip, roll, laterSkip;
  bool rollsStop;
  uint64_t words[STOP_WORDS];
};
struct StopSets {
  int count = 0;
  StopSet sets[MAX_STOP_SETS];
};
StopSets gStops;

bool IsStop(uint16_t b, const StopSet& s) {
  if ((b & s.skip) != 0) return false;
  return (b & s.roll) != 0 ? s.rollsStop : (b & s.laterSkip) == 0;
}

void SetStopBit(StopSet& s, int32_t p, bool stop) {
  const uint64_t bit = uint64_t{1} << (p & 63);
  if (stop) s.words[p >> 6] |= bit;
  else s.words[p >> 6] &= ~bit;
}

// For one choice of the first tests' masks (the injury bit with them), the
// players they let through whose club rolls for them: one more draw where a
// walk lands on one. Each follows the screen bits, the injury list's marks
// included.
constexpr int MAX_ROLL_SETS = 8;  // more than the masks' combinations
struct RollSet {
  uint16_t skip, roll;
  uint8_t rolls[MAX_PLAYERS];
};
struct RollSets {
  int count = 0;
  RollSet sets[MAX_ROLL_SETS];
};
RollSets gRolls;

bool Rolls(uint16_t b, const RollSet& s) { return (b & s.skip) == 0 && (b & s.roll) != 0; }

void FollowRolls(int32_t p, uint16_t b) {
  for (int k = 0; k < gRolls.count; ++k) {
    RollSet& s = gRolls.sets[k];
    s.rolls[p] = Rolls(b, s) ? 1 : 0;
  }
}

void RefreshScreenBits(ScreenTable& t, const PlayerDigest* digests, int32_t p) {
  t.digests[p] = digests[p];
  const uint16_t b = ScreenBitsOf(t, digests[p]);
  t.bits[p] = b;
  for (int k = 0; k < gStops.count; ++k) {
    StopSet& s = gStops.sets[k];
    SetStopBit(s, p, IsStop(b, s) || p >= t.count - 1);
  }
  FollowRolls(p, b);
}

// The roll set for the masks, worked out from the screen bits the first
// time it is asked for.
const RollSet& RollsFor(uint16_t skip, uint16_t roll) {
  RollSets& all = gRolls;
  for (int k = 0; k < all.count; ++k) {
    const RollSet& s = all.sets[k];
    if (s.skip == skip && s.roll == roll) return s;
  }
  if (all.count == MAX_ROLL_SETS) all.count = 0;
  RollSet& s = all.sets[all.count++];
  s.skip = skip;
  s.roll = roll;
  const ScreenTable& t = gScreen;
  for (int32_t p = 0; p < MAX_PLAYERS; ++p) s.rolls[p] = p < t.count && Rolls(t.bits[p], s) ? 1 : 0;
  return s;
}

// The stop set for the masks (the injury bit aside), worked out from the
// screen bits the first time it is asked for.
const StopSet& StopsFor(uint16_t skip, uint16_t roll, uint16_t laterSkip, bool rollsStop) {
  StopSets& all = gStops;
  for (int k = 0; k < all.count; ++k) {
    const StopSet& s = all.sets[k];
    if (s.skip == skip && s.roll == roll && s.laterSkip == laterSkip && s.rollsStop == rollsStop) return s;
  }
  if (all.count == MAX_STOP_SETS) all.count = 0;
  StopSet& s = all.sets[all.count++];
  s.skip = skip;
  s.roll = roll;
  s.laterSkip = laterSkip;
  s.rollsStop = rollsStop;
  const ScreenTable& t = gScreen;
  const int32_t last = t.count - 1;
  for (int32_t w = 0; w < STOP_WORDS; ++w) {
    uint64_t word = 0;
    for (int32_t j = 0; j < 64; ++j) {
      const int32_t p = w * 64 + j;
      const bool stop = p >= last || IsStop(t.bits[p], s);
      word |= uint64_t{stop} << j;
    }
    s.words[w] = word;
  }
  return s;
}

// The first stop after p, or p + 64 if there is none before that (the last
// player is a stop): the end of a stretch a walk need not look at.
int32_t NextStopNear(const StopSet& s, int32_t p) {
  const int32_t q = p + 1, w = q >> 6, shift = q & 63;
  const uint64_t ahead = (s.words[w] >> shift) | ((s.words[w + 1] << 1) << (63 - shift));
  return ahead != 0 ? q + std::countr_zero(ahead) : p + 64;
}

// The first stop after p (the last player at the latest).
int32_t NextStop(const StopSet& s, int32_t p) {
  const int32_t q = p + 1;
  int32_t w = q >> 6;
  uint64_t word = s.words[w] & (~uint64_t{0} << (q & 63));
  while (word == 0) word = s.words[++w];
  return w * 64 + std::countr_zero(word);
}

bool SameDigest(const PlayerDigest& a, const PlayerDigest& b) {
  return a.club == b.club && a.nationality == b.nationality && a.flags == b.flags;
}

// Brings the kept bits up to date: clubBits and foreignNationality as they
// read now; the players whose digests changed worked out again (all of them
// when the clubs' or nationalities' bits changed or the player count did).
void UpdateScreenTable(const uint16_t clubBits[256], const bool foreignNationality[256]) {
  ScreenTable& t = gScreen;
  const PlayerDigest* digests = Player_Digests();
  const uint64_t changes = Player_DigestChanges();
  const int32_t count = std::min<int32_t>(PlayerCount, MAX_PLAYERS);
  const bool whole = !t.built || t.count != count || std::memcmp(t.clubBits, clubBits, sizeof t.clubBits) != 0 ||
                     std::memcmp(t.foreignNationality, foreignNationality, sizeof t.foreignNationality) != 0;
  if (whole) {
    gStops.count = 0;  // worked out again from the new bits when next asked for
    gRolls.count = 0;
    t.count = count;
    std::memcpy(t.clubBits, clubBits, sizeof t.clubBits);
    std::memcpy(t.foreignNationality, foreignNationality, sizeof t.foreignNationality);
    for (int32_t p = 0; p < count; ++p) RefreshScreenBits(t, digests, p);
    t.digestChanges = changes;
    t.built = true;
    return;
  }
  // No digest has changed since the last search: nothing to bring up to date.
  if (changes == t.digestChanges) return;
  const uint64_t since = t.digestChanges;
  t.digestChanges = changes;
  // The players of the changes since, as long as the digests' log names them.
  if (changes - since <= MAX_FOLLOWED_CHANGES) {
    uint64_t change = since + 1;
    for (; change <= changes; ++change) {
      const int16_t p = Player_DigestChangeOf(change);
      if (p < 0 || p >= count) break;
      RefreshScreenBits(t, digests, p);
    }
    if (change > changes) return;
  }
  // Blocks of players whose digests read as they did are passed over whole.
  constexpr int32_t BLOCK = 64;
  for (int32_t start = 0; start < count; start += BLOCK) {
    const int32_t end = std::min(start + BLOCK, count);
    if (std::memcmp(&t.digests[start], &digests[start], sizeof(PlayerDigest) * static_cast<size_t>(end - start)) == 0)
      continue;
    for (int32_t p = start; p < end; ++p)
      if (!SameDigest(t.digests[p], digests[p])) RefreshScreenBits(t, digests, p);
  }
}

// Marks the players the injury list holds for this search: the first entry
// holding a player is the one that counts; out for more than four days with
// an injury or illness puts him out of the search. The list is read straight
// from its entries (player number, type, time), thousands of searches a day.
int16_t gMarked[NUM_PATIENTS];
int32_t gMarkedCount = 0;

void MarkInjuryList() {
  ScreenTable& t = gScreen;
  gMarkedCount = 0;
  for (int16_t slot = 0; slot < NUM_PATIENTS; ++slot) {
    const uint8_t* entry = PatientList[slot].bytes;
    const int16_t p = LoadI16(entry);
    if (p < 0 || p >= t.count || (t.bits[p] & SCREEN_PATIENT_SEEN) != 0) continue;
    t.bits[p] |= SCREEN_PATIENT_SEEN;
    gMarked[gMarkedCount++] = p;
    if (entry[3] > 4 && entry[2] != 0) {
      t.bits[p] |= SCREEN_INJURED;
      FollowRolls(p, t.bits[p]);
    }
  }
}

// Takes the marks of this search off again (the list has not changed since:
// a search changes nothing).
void UnmarkInjuryList() {
  ScreenTable& t = gScreen;
  constexpr uint16_t keep = static_cast<uint16_t>(~(SCREEN_PATIENT_SEEN | SCREEN_INJURED));
  for (int32_t k = 0; k < gMarkedCount; ++k) {
    const int16_t p = gMarked[k];
    const bool injured = (t.bits[p] & SCREEN_INJURED) != 0;
    t.bits[p] &= keep;
    if (injured) FollowRolls(p, t.bits[p]);
  }
  gMarkedCount = 0;
}

bool WorldClub(int16_t club) { return club >= 0 && club < NUM_CLUBS; }
bool IsGameCountryClub(int16_t club) { return WorldClub(club) && Club_GetCountry(club) == GameCountry; }
int32_t Stat(int16_t player, int stat) { return Player_GetPersonalityStat(player, stat); }
bool HasShirt(int16_t p) { return Player_GetShirt(p) >= 1 && Player_GetShirt(p) <= 11; }
bool MarketPriceSet(int16_t p) { return Player_GetManPrice(p) != -1; }

// The average rating of the club's starters (the sum over shirts 1-11 / 11).
int32_t ShirtedAverage(int16_t club) {
  int64_t sum = 0;
  for (int16_t p = Player_NextAtClub(0, club); p >= 0; p = Player_NextAtClub(p + 1, club))
    if (HasShirt(p)) sum += RatePlayer(p, Player_GetStoredPosition(p));
  return static_cast<int32_t>(sum / 11);
}

// A club that has put one of the human manager's players to him does not
// put the same player to him again while he is still to answer, nor for
// eight weeks after: a manager who turned a club down is not asked the same
// thing every week. Each club remembers its last such approach.
constexpr int32_t APPROACH_REST_DAYS = 56;
struct HumanApproach {
  int16_t player = -1;
  int32_t day = 0;
};
HumanApproach gLastApproach[NUM_CLUBS];

bool AwaitingHumanAnswer(int16_t club, int16_t p) {
  for (int s = 0; s < HUMAN_SALE_SLOTS; ++s)
    if (HumanDealTables.salePlayers[s] == p && HumanDealTables.saleClubs[s] == club) return true;
  return false;
}

bool ApproachedHumanLately(int16_t club, int16_t p) {
  if (!WorldClub(club)) return false;
  const HumanApproach& a = gLastApproach[club];
  if (a.player == p && ClubSim_DayCount() - a.day < APPROACH_REST_DAYS) return true;
  return AwaitingHumanAnswer(club, p);
}

void ApproachHuman(int16_t owner, int16_t p, int16_t club) {
  GNW_AddHumanSale(Club_GetControl(owner), p, club);
  ++ClubSimCount.humanApproaches;
  gLastApproach[club] = HumanApproach{p, ClubSim_DayCount()};
}

// The players the first human manager's club is bidding for.
int BidTargetsOfHuman(int16_t targets[NUM_CLUB_BIDS]) {
  const int16_t human = FindHumanClub(HUMAN_MANAGER_ONE);
  int n = 0;
  if (!WorldClub(human)) return 0;
  for (int s = 0; s < NUM_CLUB_BIDS; ++s) {
    const int16_t p = Club_GetBidPlayer(human, s);
    if (p >= 0) targets[n++] = p;
  }
  return n;
}

// What one target search holds fixed while it scans: the bidder, the
// search's bounds, and per world club its country and division and how
// often the other clubs' bid slots name each player, counted when first
// asked for. Nothing a search reads changes during it.
struct TargetSearch {
  int16_t club;
  int32_t r, upper;
  int16_t flagA, flagB;
  int32_t budget, maxWage;
  int32_t division;    // the bidder's
  int16_t human[NUM_CLUB_BIDS];        // the human manager's targets
  int humans;
  bool foreignClub[NUM_CLUBS];
  int16_t clubDivision[NUM_CLUBS];
  bool otherBidsCounted;
  int32_t bidderStanding;              // BidderStanding(club)
  uint32_t standingMark;               // this search's mark on the owners' standings below
  uint32_t ownerStandingMark[NUM_CLUBS];
  int32_t ownerStanding[NUM_CLUBS];
  bool clubOut[256];                   // by club code: every player there fails a later test
  int16_t ownBids[NUM_CLUB_BIDS];      // the players the bidder's slots name (none for a club outside the world)
  uint32_t controlMark[NUM_CLUBS];     // the search that read the club's control below
  bool humanRun[NUM_CLUBS];            // Club_GetControl(club) != 0
  int16_t bidPlayers[NUM_CLUBS][NUM_CLUB_BIDS];
  // Whether a slot of the bidder names the player (ClubBid_HasPlayer).
  bool BidsFor(int16_t p) const {
    for (int16_t q : ownBids)
      if (q == p) return true;
    return false;
  }
  bool HumanRun(int16_t c) {
    if (controlMark[c] != standingMark) {
      controlMark[c] = standingMark;
      humanRun[c] = Club_GetControl(c) != 0;
    }
    return humanRun[c];
  }
  // How many bid slots of the clubs other than the bidder name the player.
  // The slots are read once a search; a search asks this of a few players
  // only, so each ask counts through all of them (a run of compares without
  // a branch) rather than a search counting every player's once.
  int32_t OtherBidsFor(int16_t p) {
    if (p < 0 || p >= MAX_PLAYERS) return 0;  // nobody the scan meets
    if (!otherBidsCounted) {
      Club_ReadBidPlayers(bidPlayers);
      otherBidsCounted = true;
    }
    const int16_t* slots = &bidPlayers[0][0];
    int32_t count = 0;
    for (int32_t k = 0; k < NUM_CLUBS * NUM_CLUB_BIDS; ++k) count += slots[k] == p ? 1 : 0;
    if (club >= 0 && club < NUM_CLUBS)
      for (int slot = 0; slot < NUM_CLUB_BIDS; ++slot) count -= bidPlayers[club][slot] == p ? 1 : 0;
    return count;
  }
  // Whether the buy-out clause lets the player leave his owner for the bidder
  // (BuyOutAllowsMove), the standings worked out once a search.
  bool BuyOutAllows(int16_t owner) {
    if (owner < 0 || owner >= NUM_CLUBS) return true;
    if (ownerStandingMark[owner] != standingMark) {
      ownerStandingMark[owner] = standingMark;
      ownerStanding[owner] = OwnerStanding(owner);
    }
    return bidderStanding < ownerStanding[owner];
  }
};
TargetSearch gSearch;

// A series of searches one club makes back to back (BidSearchSeries): what
// the first worked out from the world, before its walk, holds for the next
// ones of the same club and flagA. The injury list's marks stay on until the
// series ends.
struct SearchSeries {
  int depth = 0;
  bool prepared = false;
  int16_t club = -1, flagA = -1;
};
SearchSeries gSeries;

// The tests after the first ones (the digest's, the injury list's and the
// club's with its roll), which draw nothing, but for those the screen bits
// and the club's own already decided (the listing the search's flag asks
// for, the side, what his club alone rules out); k is the price factor.
// A player rated no higher than `floor` (the best the search has found so
// far) would not be taken whatever the tests after the rating make of him:
// he fails without them.
// Every test only reads, so their order does not change the answer. A
// search for a rating rates the player first: few players are rated within
// its 3 %, and most of those it asks about fail there.
bool PassesLaterTests(TargetSearch& s, int16_t p, int32_t floor, int32_t* rating) {
  const TransferWorkingSet& w = TransferWork;
  // The player's rating at the position sought, less for his age.
  const auto agedRating = [&](int16_t age) {
    int32_t q = RatePlayer(p, w.bidPosition);
    if (age > 12) {
      const int32_t a = age - 12;
      q = q / (a * a * a + 100) * 100;
    }
    return q;
  };
  const auto rated = [&](int32_t q) { return q >= s.r && q <= s.upper && q > floor; };
  const bool rateFirst = s.r != 0;
  int32_t q = 0;
  if (rateFirst) {
    q = agedRating(Player_GetAge(p));
    if (!rated(q)) return false;
  }
  PlayerScreenFields f;
  if (!Player_ReadScreenFields(p, &f)) return false;  // not reached: the scan stays among the full records
  const int16_t c = f.club;
  const bool worldClub = WorldClub(c);
  const bool foreignClub = worldClub && s.foreignClub[c];
  int32_t k = 1;
  if (f.saleStatus) {
    k = 3;
    if (f.brClause) {
      if (!s.BuyOutAllows(PlayerOwningClub(p))) return false;
      k = 1;
    }
  }
  if ((c == s.club && !f.onLoan) || (f.onLoan && PlayerLoanOwner(p) == s.club)) return false;
  if (worldClub) {
    const int32_t gap = s.division - s.clubDivision[c];
    const bool busy = f.shirt != 0 || f.suspension != 0 || f.inFlag;
    if (gap > 2 || (busy && gap > 1)) return false;
  }
  const int64_t wage = int64_t{WAGE_UNIT} * f.wage;
  const bool wageOk = ((f.txList ? 1 : 0) == s.flagB && wage < 2 * int64_t{s.maxWage}) ||
                      (f.loanList && wage < 3 * int64_t{s.maxWage} && (s.r == 0 || w.searchAll == 0));
  if (!wageOk) return false;
  if (s.flagA == 0 && foreignClub) return false;
  if (s.flagA == 1 && (!worldClub || !s.foreignClub[c])) return false;
  // The cheap tests before the rating.
  const bool shirted = f.shirt >= 1 && f.shirt <= 11;
  if (s.r == 0 && shirted) return false;
  if (worldClub && getsquadsize(c) <= 16) return false;
  if (s.BidsFor(p)) return false;
  if (((worldClub && s.HumanRun(c)) || f.onLoan) && ApproachedHumanLately(s.club, p)) return false;
  if (!rateFirst) {
    q = agedRating(f.age);
    if (!rated(q)) return false;
  }
  if (s.OtherBidsFor(p) >= MAX_OTHER_BIDS) return false;
  // The market value is worked out last: it is the dearest to know.
  const bool affordable =
      f.loanList || (f.manPrice != -1 && f.manPrice < s.budget) || int64_t{GetPlayerValue(p)} * k <= s.budget;
  if (!affordable) return false;
  *rating = q;
  return true;
}

}  // namespace

int32_t BidderStanding(int16_t club) {
  if (!IsGameCountryClub(club)) return 50 - 2 * Club_GetRep(club);
  return Club_GetOverallRank(club) - Club_GetRep(club);
}

int32_t OwnerStanding(int16_t club) {
  if (!IsGameCountryClub(club)) return 70 - 2 * Club_GetRep(club);
  return Club_GetOverallRank(club) + 20 - Club_GetRep(club);
}

namespace {

struct ForeignNationalities {
  bool counts[256];
};

// The generator's next number, drawn on a copy of its state.
int NextRandom(uint32_t* state) { return GameRandomStep(state); }

// A stride's length, 1-10 players, for each number the generator draws.
struct StrideSteps {
  uint8_t step[GAME_RAND_MAX + 1];
};
const StrideSteps kStrideSteps = [] {
  StrideSteps t{};
  for (int32_t x = 0; x <= GAME_RAND_MAX; ++x) t.step[x] = static_cast<uint8_t>(x % 10 + 1);
  return t;
}();

// The generator's jumps by one to four draws.
constexpr GameRandomJump kWalkJump1 = GameRandomJumpOf(1), kWalkJump2 = GameRandomJumpOf(2),
                         kWalkJump3 = GameRandomJumpOf(3), kWalkJump4 = GameRandomJumpOf(4);

// The roll that lets a player abroad or in the reserve pool be looked at:
// x % (100 x (the bidder's division + 1)) is 0. The league divisions get
// divisions by a constant.
bool AbroadRollComesUp(int x, int32_t division) {
  switch (division) {
    case 0: return x % 100 == 0;
    case 1: return x % 200 == 0;
    case 2: return x % 300 == 0;
    case 3: return x % 400 == 0;
    case 4: return x % 500 == 0;
    case 5: return x % 600 == 0;
    default: return x % (100 * (division + 1)) == 0;
  }
}

// Whether a drawn x (0-32767) lets the player be looked at; the fast form
// holds for every division above -1.
bool RollComesUp(int y, uint64_t rollMagic, bool fastRoll, int32_t division) {
  return fastRoll ? static_cast<uint64_t>(y) * rollMagic <= rollMagic - 1 : AbroadRollComesUp(y, division);
}


}  // namespace

namespace {

// What a search works out from the world before its walk: the bidder's
// division, standing and bids, the human manager's targets, the clubs, the
// screen table and the injury list's marks.
void PrepareSearch(TargetSearch& s, int16_t club, int16_t flagA) {
  s.club = club;
  s.flagA = flagA;
  s.humans = BidTargetsOfHuman(s.human);
  s.division = Club_GetDivision(club);
  // Where each club code puts its players for the first tests: passed over,
  // looked at only when a roll comes up (abroad, or in the reserve pool for a
  // top-division bidder), or looked at.
  uint16_t clubBits[256] = {};
  int16_t country[NUM_CLUBS];
  Club_ReadCountriesAndDivisions(country, s.clubDivision);
  for (int16_t c = 0; c < NUM_CLUBS; ++c) {
    s.foreignClub[c] = country[c] != GameCountry;
    if (s.foreignClub[c]) clubBits[c] = SCREEN_ROLL_TOP | SCREEN_ROLL_OTHER;
  }
  clubBits[PLAYER_CLUB_RESERVE_POOL] = SCREEN_ROLL_TOP | SCREEN_PASSED_OTHER;
  // The nationality table is fixed: which nationalities count foreign, once.
  static const ForeignNationalities foreign = [] {
    ForeignNationalities f{};
    for (int16_t nationality = 0; nationality < 256; ++nationality)
      f.counts[nationality] = NationalityCountsForeign(nationality);
    return f;
  }();
  UpdateScreenTable(clubBits, foreign.counts);
  // The later tests a player fails by his club alone: too far below the
  // bidder, abroad or at home against the search's flag, a squad too small
  // to sell.
  for (int16_t c = 0; c < NUM_CLUBS; ++c) {
    const bool foreign = s.foreignClub[c];
    const bool flagOut = foreign ? flagA == 0 : flagA == 1;
    s.clubOut[c] = flagOut || s.division - s.clubDivision[c] > 2 || getsquadsize(c) <= 16;
  }
  for (int16_t c = NUM_CLUBS; c < 256; ++c) s.clubOut[c] = flagA == 1;
  s.bidderStanding = BidderStanding(club);
  ++s.standingMark;
  for (int slot = 0; slot < NUM_CLUB_BIDS; ++slot)
    s.ownBids[slot] = WorldClub(club) ? Club_GetBidPlayer(club, slot) : int16_t{-1};
  MarkInjuryList();
  s.otherBidsCounted = false;
}

}  // namespace

BidSearchSeries::BidSearchSeries() { ++gSeries.depth; }

BidSearchSeries::~BidSearchSeries() {
  if (--gSeries.depth > 0 || !gSeries.prepared) return;
  UnmarkInjuryList();
  gSeries.prepared = false;
}

int16_t PickBidTarget(int32_t r, int16_t club, int16_t flagA, int16_t flagB, int32_t budget, int32_t maxWage) {
  TargetSearch& s = gSearch;
  SearchSeries& series = gSeries;
  if (!series.prepared || series.club != club || series.flagA != flagA) {
    if (series.prepared) UnmarkInjuryList();
    series.prepared = false;
    PrepareSearch(s, club, flagA);
    if (series.depth > 0) series = SearchSeries{series.depth, true, club, flagA};
  }
  s.r = r;
  s.upper = r + r * 3 / 100;
  s.flagB = flagB;
  s.budget = budget;
  s.maxWage = maxWage;
  int32_t stride = 10;
  if (r == 0 || TransferWork.searchAll != 0) {
    stride = 1;
    s.upper = OPEN_SEARCH_UPPER;
  }
  const int16_t* human = s.human;
  const int humans = s.humans;
  const bool top = s.division == 0;
  const uint16_t skip = static_cast<uint16_t>(SCREEN_DIGEST_OUT | SCREEN_INJURED |
                                              (TransferWork.foreign >= 3 ? SCREEN_FOREIGN_NATIONALITY : 0) |
                                              (top ? SCREEN_PASSED_TOP : SCREEN_PASSED_OTHER));
  const uint16_t roll = top ? uint16_t{SCREEN_ROLL_TOP} : uint16_t{SCREEN_ROLL_OTHER};
  // The later tests the bits decide: a player must be on the transfer list
  // as the flag says (0 off it, 1 on it) unless he is on the loan list, and
  // play the wanted side or any side (3) when a rating is sought.
  unsigned later = flagB == 0 ? SCREEN_TX_ONLY : flagB == 1 ? SCREEN_UNLISTED : SCREEN_TX_ONLY | SCREEN_UNLISTED;
  if (r != 0)
    for (int16_t side = 0; side < 3; ++side)
      if (side != TransferWork.wantedSide) later |= unsigned{SCREEN_SIDE_FIRST} << side;
  const uint16_t laterSkip = static_cast<uint16_t>(later);
  // The roll comes up when x is a multiple of 100 x (division + 1): for x
  // of 0-32767, x * m <= m - 1 (mod 2^64) with m = 2^64 / that + 1.
  const int32_t rollDivisor = 100 * (s.division + 1);
  const bool fastRoll = rollDivisor > 0;
  const uint64_t rollMagic = fastRoll ? UINT64_MAX / static_cast<uint64_t>(rollDivisor) + 1 : 0;
  const uint16_t* bits = gScreen.bits;
  const PlayerDigest* digests = gScreen.digests;
  uint32_t state = GameRandomState();

  const int32_t last = gScreen.count - 1;  // the players the table holds
  int16_t best = -1;
  int32_t bestRating = 0;
  const auto consider = [&](int32_t p) {
    const int16_t digestClub = digests[p].club;
    if (digestClub >= 0 && digestClub < 256 && s.clubOut[digestClub]) return;
    int32_t q = 0;
    if (!PassesLaterTests(s, static_cast<int16_t>(p), bestRating, &q)) return;
    if (q > bestRating) {
      best = static_cast<int16_t>(p);
      bestRating = q;
    }
  };
  // The walk stops only at the players its masks let through (those out
  // injured among them, which the injury bit then passes over).
  const uint16_t stopSkip = static_cast<uint16_t>(skip & ~SCREEN_INJURED);
  if (stride == 1) {
    const StopSet& stops = StopsFor(stopSkip, roll, laterSkip, true);
    // An open search steps on every player from 3 to the last but one,
    // drawing once for each and once more for each player his club rolls
    // for: the generator is brought forward only where a roll is read, by
    // the draws of the players stepped on since.
    int32_t drawn = 0;  // the draws of the players stepped on that the state has taken
    for (int32_t p = NextStop(stops, 2); p < last; p = NextStop(stops, p)) {
      const uint16_t b = bits[p];
      if ((b & skip) != 0) continue;
      if ((b & roll) != 0) {
        state = GameRandomSkip(state, p - 2 - drawn);
        drawn = p - 2;
        const int y = NextRandom(&state);
        if (!RollComesUp(y, rollMagic, fastRoll, s.division)) continue;
      }
      if ((b & laterSkip) != 0) continue;
      consider(p);
    }
    // The draw that steps onto the last player ends the search.
    if (last > 2) state = GameRandomSkip(state, last - 2 - drawn);
  } else if (last > 2) {
    // The walk, with the check for the human manager's targets only when he
    // has any (stride is 10 here). Between two stops (or targets of his) a
    // stride draws, moves on, and draws once more where the player's club
    // rolls for him, which rarely comes up.
    const StopSet& stops = StopsFor(stopSkip, roll, laterSkip, false);
    // The stops with every player whose club rolls for him (the open
    // search's set): where a run of players whose clubs do not roll ends.
    const StopSet& runEnds = StopsFor(stopSkip, roll, laterSkip, true);
    const uint8_t* rolls = RollsFor(skip, roll).rolls;
    const auto walk = [&](auto withHumans, auto comesUp) {
      // The first of the human manager's targets after p, before `end`.
      const auto humanBefore = [&](int32_t p, int32_t end) {
        if constexpr (decltype(withHumans)::value) {
          for (int h = 0; h < humans; ++h)
            if (human[h] > p && human[h] < end) end = human[h];
        }
        return end;
      };
      // The players come in runs: the players of a club abroad, whose club
      // rolls for most of them, and the rest, whose clubs do not; the walk
      // goes by the player after the one it is on. In a run of the rest, up
      // to its end (a stop, or a player whose club rolls for him), each
      // stride draws once and the walk does not look at the players it lands
      // on. In a run of rolls, up to a stop, each stride draws once more for
      // a player whose club rolls for him (the roll rarely comes up); the
      // run ends at a player whose club does not roll for him followed by
      // another. A run's strides draw two at a time straight from the state
      // before them, so the multiplies of one stride do not wait on those of
      // the one before. A stride that reaches the end of its run goes through
      // every test.
      int32_t p = 2;
      for (;;) {
        int32_t next, end;
        if (rolls[p + 1] == 0) {
          end = humanBefore(p, NextStop(runEnds, p));
          for (;;) {
            const uint32_t s1 = kWalkJump1.From(state), s2 = kWalkJump2.From(state);
            next = p + kStrideSteps.step[GameRandomRoll(s1)];
            if (next >= end) {
              state = s1;
              break;
            }
            p = next;
            next = p + kStrideSteps.step[GameRandomRoll(s2)];
            state = s2;
            if (next >= end) break;
            p = next;
          }
        } else {
          end = humanBefore(p, NextStopNear(stops, p));
          bool landed = true;  // whether the run ends with a stride to test
          for (;;) {
            const uint32_t s1 = kWalkJump1.From(state), s2 = kWalkJump2.From(state);
            const uint32_t s3 = kWalkJump3.From(state), s4 = kWalkJump4.From(state);
            next = p + kStrideSteps.step[GameRandomRoll(s1)];
            if (next >= end) {
              state = s1;
              break;
            }
            p = next;
            if (rolls[p] == 0) [[unlikely]] {
              // A player the run passes over: it goes on if the next one's club rolls.
              state = s1;
              if (rolls[p + 1] != 0) continue;
              landed = false;
              break;
            }
            if (comesUp(GameRandomRoll(s2))) [[unlikely]] {
              state = s2;
              if ((bits[p] & laterSkip) == 0) consider(p);
              continue;
            }
            next = p + kStrideSteps.step[GameRandomRoll(s3)];
            if (next >= end) {
              state = s3;
              break;
            }
            p = next;
            if (rolls[p] == 0) [[unlikely]] {
              state = s3;
              if (rolls[p + 1] != 0) continue;
              landed = false;
              break;
            }
            state = s4;
            if (comesUp(GameRandomRoll(s4))) [[unlikely]] {
              if ((bits[p] & laterSkip) == 0) consider(p);
            }
          }
          if (!landed) continue;
        }
        // Every stride moves on at least one player, stopping early at the
        // last player or at one the human manager is bidding for.
        if (next > end) next = humanBefore(p, next);
        if (next >= last) break;
        p = next;
        // The first tests: a foreign player when the squad has enough of
        // them, no wage, a manager, no career appearances, out injured for
        // long; then the club, with its roll (a draw only for a player its
        // club rolls for); then the listing and the side. A player the walk
        // would not stop at fails them, but for the roll.
        const uint16_t b = bits[p];
        if ((b & skip) != 0) continue;
        if ((b & roll) != 0 && !comesUp(NextRandom(&state))) continue;
        if ((b & laterSkip) == 0) consider(p);
      }
    };
    // The roll's test is chosen once for the walk, not at every roll.
    const auto fastUp = [rollMagic](int y) { return RollComesUp(y, rollMagic, true, 0); };
    const int32_t division = s.division;
    const auto otherUp = [division](int y) { return AbroadRollComesUp(y, division); };
    if (fastRoll) {
      if (humans > 0) walk(std::true_type{}, fastUp);
      else walk(std::false_type{}, fastUp);
    } else {
      if (humans > 0) walk(std::true_type{}, otherUp);
      else walk(std::false_type{}, otherUp);
    }
  }
  if (!series.prepared) UnmarkInjuryList();
  GameSetRandomState(state);
  return best;
}

int32_t CalcComputerOfferPrice(int16_t player, int16_t club) {
  const int16_t o = PlayerOwningClub(player);
  if (o >= NUM_CLUBS && o != PLAYER_CLUB_RESERVE_POOL) return 0;
  if (o != PLAYER_CLUB_RESERVE_POOL && getsquadsize(o) <= 16) return -1;
  int64_t price = GetPlayerAskingPrice(player);
  const int64_t asking = price;
  const int64_t m = GetClubSpendingBudget(club) / (price + 1);
  const int64_t rep = Player_GetReputation(player) * 100 / 63;
  if (WorldClub(club) && Club_GetPhysioContract(club) != 0 && Player_GetRecurringInjury(player) != 0)
    price = price * 65 / 100;
  price = price + price * (rep * rep / 63) / 100;
  if (Player_GetTxReq(player) != 0) {
    const int64_t morale = std::min<int64_t>(Player_GetMorale(player) * 100 / 60 + 40, 100);
    price = price * morale / 100;
  }
  if (o == PLAYER_CLUB_RESERVE_POOL) {
    price = RoundMoneyDown(ClampMoney(price));
  } else {
    const int16_t ownerManager = GetClubManager(o);
    if (HasShirt(player)) price = price + price * Stat(ownerManager, 16) / 200;
    if (Player_GetBRClause(player) != 0 && BidderStanding(club) < OwnerStanding(o)) {
      price = RoundMoneyDown(ClampMoney(price));
    } else {
      const bool keeps = RatePlayer(player, Player_GetStoredPosition(player)) > ShirtedAverage(o) &&
                         Stat(ownerManager, 16) <= Stat(ownerManager, 19) && Club_GetBalance(o) > 0;
      if (keeps) return -1;
      price = RoundMoneyDown(ClampMoney(price));
    }
    // The haggle: a price far above the asking price for what the club has
    // to spend puts both managers off. An asking price below 100 leaves
    // nothing to haggle over.
    if (asking / 100 != 0) {
      int64_t x = price / (asking / 100) / 2;
      const int16_t m16 = static_cast<int16_t>(m);
      if (m16 != 0) x = x / m16;
      const int32_t bidderStat = Stat(GetClubManager(club), 16);
      if (x > bidderStat) {
        if (GameRandom() % 200 < Stat(ownerManager, 16)) return -1;
        x = std::max<int64_t>(x / 2, 100);
        const int64_t y = price / 100 * x / 100;
        const int64_t z = y != 0 ? price / y / 2 : 0;
        if (z > bidderStat) return -1;
        price = price / 100 * z;
      }
    }
  }
  if (price != 0) Player_SetBidCount(player, Player_GetBidCount(player) + 1);
  return ClampMoney(price);
}

int16_t FindClubForPlayer(int16_t player) {
  const int32_t r = RatePlayer(player, Player_GetStoredPosition(player));
  const int16_t own = Player_GetClub(player);
  // A player on loan whose contract runs out is not his lender's to sign
  // again: it has him already, and taking him back only ends the loan.
  const int16_t owner = PlayerOwningClub(player);
  const int64_t wage = int64_t{WAGE_UNIT} * Player_GetWage(player);
  BuildClubProcessingList();
  for (int16_t c : ClubProcessingList) {
    if (c < 0 || c == own || c == owner) continue;
    CurrentManager = GetClubManager(c);
    BuildClubSquadList(c);
    if (CalcClubMaxWage(c) < wage || SquadListLength > 30 || Club_GetControl(c) != 0) continue;
    const int32_t need = FindSquadNeed(c);
    if (need == NO_SQUAD_NEED) continue;
    const int32_t f = need + need * 3 / 100;
    if (f <= r && r <= f + f * 3 / 100) return c;
  }
  return -1;
}

void ComputerClubBids(int16_t club) {
  TransferWorkingSet& w = TransferWork;
  int32_t bidsOut = 0;
  for (int s = 0; s < NUM_CLUB_BIDS; ++s)
    if (Club_GetBidPlayer(club, s) >= 0) ++bidsOut;
  const int32_t budget = GetClubSpendingBudget(club);
  const int32_t maxWage = CalcClubMaxWage(club);
  if (bidsOut + w.available >= w.wanted + 2) return;
  // A club with nothing to spend buys nobody, but one short of players may
  // still borrow: its search then finds only players on the loan list.
  const bool shortOfPlayers = w.available < 16;
  if (budget <= 0 && !shortOfPlayers) return;

  int32_t need = 0;
  if (shortOfPlayers) {
    w.searchAll = 1;
    w.bidPosition = 5;
    w.wantedSide = 0;
  } else {
    need = FindSquadNeed(club);
    if (need == NO_SQUAD_NEED) return;
  }
  const int32_t target = need + need * 3 / 100;

  bool firstSearch = false;
  int16_t p = -1;
  {
    // Nothing is written between these searches.
    const BidSearchSeries series;
    p = PickBidTarget(target, club, 0, 1, budget, maxWage);
    if (p >= 0) {
      firstSearch = true;
    } else if (Club_GetDivision(club) == 0 &&
               GameRandom() % 200 < Stat(CurrentManager >= 0 ? CurrentManager : GetClubManager(club), 21)) {
      p = PickBidTarget(target, club, 0, 1, budget, maxWage);
      if (p < 0) p = PickBidTarget(target, club, 0, 0, budget, maxWage);
    } else {
      p = PickBidTarget(need, club, 0, 0, budget, maxWage);
      if (p < 0) p = PickBidTarget(need, club, 0, 1, budget, maxWage);
    }
  }
  if (p < 0) return;

  const int16_t owner = PlayerOwningClub(p);
  const bool ownerIsClub = WorldClub(owner);
  const bool stronger = ownerIsClub && BidderStanding(club) < OwnerStanding(owner);
  const bool blocked = Player_GetBRClause(p) != 0 && stronger;
  const int16_t clause = stronger && IsGameCountryClub(club) && Player_GetAge(p) + 16 < 30 ? 1 : 0;

  if (ownerIsClub && Club_GetControl(owner) != 0 && !blocked) {
    ApproachHuman(owner, p, club);
    return;
  }

  int32_t price;
  if (MarketPriceSet(p))
    price = Player_GetManPrice(p);
  else if (firstSearch)
    price = GetPlayerValue(p);
  else
    price = CalcComputerOfferPrice(p, club);
  if (price == -1) return;

  const bool loanListed = Player_GetLoanList(p) != 0;
  if (price > budget && !loanListed) return;
  if (loanListed && (target == 0 || price >= budget)) price = LOAN_BID_PRICE;

  const int16_t answer = BidInfo_FindFreeSlot();
  if (answer < 0) return;
  if (MakeComputerClubBid(club, p, price, w.bidPosition, clause) < 0) return;
  if (BidInfo_FindPlayer(p) < 0) BidInfo_Start(p, answer);
}

void CompBids_Reset() {
  for (HumanApproach& a : gLastApproach) a = HumanApproach{};
  if (gSeries.prepared) UnmarkInjuryList();
  gSeries = SearchSeries{};
}
REGISTER_RESET(RESET_CLUBSIM, CompBids_Reset);

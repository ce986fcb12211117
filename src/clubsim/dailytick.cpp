#include "clubsim/dailytick.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <vector>

#include "clubsim/injuries.h"
#include "clubsim/shared_codes.h"
#include "clubsim/simcounts.h"
#include "world/squadlist.h"
#include "clubsim/training.h"
#include "clubsim/transfers.h"
#include "engine/poll.h"
#include "engine/reset.h"
#include "engine/rand.h"
#include "engine/rand_runs.h"
#include "world/seasonstate.h"
#include "world/clubs.h"
#include "world/conditionlog.h"
#include "world/fixtures.h"
#include "world/funcs.h"
#include "world/nationality.h"
#include "world/newsticker.h"
#include "world/players.h"
#include "world/playerstats.h"
#include "world/static_country.h"
#include "world/textmess.h"

namespace {

constexpr int16_t FIRST_SPECIAL_CLUB = 250;  // clubs from here up are free agents, the pool, nobody
constexpr int16_t MORALE_TOP = 60;
constexpr int16_t RANDOM_EVENTS_FIRST_DAY = 21;
constexpr int16_t ILLNESS_MIN_SQUAD = 16;
constexpr int16_t TRAINING_REST_WEEKDAY = 1;
// The per-player steps keep the messages flowing every this many players: a
// poll for each one cost more than the step itself.
constexpr int16_t PLAYERS_PER_POLL = 64;

// Personality and physical stats the dressing room reads.
constexpr int STAT_AGGRESSION = 20;    // who stands above whom in a row
constexpr int STAT_TEMPERAMENT = 21;   // rivals have the opposite, friends the same
constexpr int STAT_RESILIENCE = 12;    // falling ill

// News kinds.
constexpr int NEWS_REQUEST_WITHDRAWN = 14;
constexpr int NEWS_REQUEST = 15;
constexpr int NEWS_AWOL = 16;
constexpr int NEWS_FIGHT = 17;
constexpr int NEWS_BRAWL = 18;
constexpr int NEWS_BUST_UP = 19;
constexpr int NEWS_RIFT = 20;
constexpr int NEWS_FRUSTRATED = 79;
constexpr int NEWS_LIKES_MANAGEMENT = 82;
constexpr int NEWS_GELS_WITH_CAPTAIN = 83;
constexpr int NEWS_GETS_ALONG = 84;
constexpr int NEWS_STRUGGLING = 85;
constexpr int NEWS_WRONG_CAPTAIN = 88;
constexpr int NEWS_PROBLEM = 89;

constexpr int POSITION_WORD_TEXT = 300;  // + position group: "Keeper" ... "Forward"
constexpr int AGE_OFFSET = 16;           // stored age + 16 = years

// Request blackout: per game country three pairs of day offsets from the
// season's start; (-1, -1) is a pair that is not used.
struct BlackoutPair {
  int16_t first, last;
};
constexpr BlackoutPair kLateSeason{233, 307};
constexpr BlackoutPair kLateSeason1{240, 307};
constexpr BlackoutPair kNoBlackout{-1, -1};
constexpr BlackoutPair kRequestBlackout[NUM_GAME_COUNTRIES][3] = {
    {kLateSeason, kLateSeason, kLateSeason},    {kLateSeason1, kLateSeason1, kLateSeason1},
    {kNoBlackout, kNoBlackout, kNoBlackout},    {kLateSeason, kLateSeason, kLateSeason},
    {kNoBlackout, kNoBlackout, kNoBlackout},    {kLateSeason, kLateSeason, kLateSeason},
    {kNoBlackout, kNoBlackout, kNoBlackout},    {kLateSeason, kLateSeason, kLateSeason},
    {kLateSeason, kLateSeason, kLateSeason},
};

bool IsManagerOrBoss(int16_t p) { return Player_GetPosition(p) == POSITION_MANAGER || Player_GetBossvane(p) != 0; }

int16_t Personality(int16_t p, int stat) { return Player_GetPersonalityStat(p, stat); }

// The players of each club in player order (managers too), each with his
// temperament and aggression, which the rival and friend searches compare,
// and the same list grouped by temperament (player order within a group).
// The lists are kept from day to day. A club's list is built afresh when it
// may have changed: a player joined or left it (a digest holds his club, so
// the digests' changes name him), the records were rewritten whole,
// the player counts moved, a personality code was written or the
// personality table reads otherwise. That is looked at once as each scope
// opens: the tick's dressing-room step (nobody changes club during it), or a
// single call from outside it.
struct Member {
  int16_t player, temperament, aggression;
};
struct ClubList {
  bool current = false;
  std::vector<Member> members;        // in player order
  std::vector<Member> byTemperament;  // ordered by temperament, then player
};
// Where in his club's list grouped by temperament a listed player's
// team-mates of his own temperament and of the opposite one (200 minus his)
// stand, found as the list is built: the searches look them up by player in
// place of a search of the list each.
struct TemperamentGroups {
  int16_t temperament = -1;  // his own, as the list took it
  int16_t aggression = -1;   // the same
  uint16_t sameFirst = 0, sameEnd = 0, oppositeFirst = 0, oppositeEnd = 0;
};
struct ClubMembers {
  bool open = false;  // a scope is open
  ClubList clubs[NUM_CLUBS];
  int16_t listedAt[MAX_PLAYERS] = {};  // the club whose list took the player last (-1 none since he moved)
  TemperamentGroups groups[MAX_PLAYERS];  // of a player whose listedAt names a current list
  // What the lists were found current under.
  uint64_t digestChanges = 0;
  uint32_t rewrites = 0, personalityWrites = 0;
  int16_t playerCount = -1, totalCount = -1;
  uint8_t personality[NUM_STAT_CODES][7] = {};
  ClubMembers() { std::fill(std::begin(listedAt), std::end(listedAt), int16_t{-1}); }
};
// Allocated when first asked for: the lists live from then on.
std::unique_ptr<ClubMembers> gMembers;

void ForgetAllClubs(ClubMembers& m) {
  for (ClubList& list : m.clubs) list.current = false;
  std::fill(std::begin(m.listedAt), std::end(m.listedAt), int16_t{-1});
}

void ForgetClub(ClubMembers& m, int32_t club) {
  if (club >= 0 && club < NUM_CLUBS) m.clubs[club].current = false;
}

// As a scope opens: forgets the lists that may have changed since the last.
void CheckClubMembers(ClubMembers& m) {
  const auto& table = PlayerStatTables.personalityTemplate;
  if (m.rewrites != PlayerStatWriteCounts.rewrites || m.personalityWrites != PlayerPersonalityWrites ||
      m.playerCount != PlayerCount || m.totalCount != PlayerTotalCount ||
      std::memcmp(m.personality, table, sizeof m.personality) != 0) {
    ForgetAllClubs(m);
    m.rewrites = PlayerStatWriteCounts.rewrites;
    m.personalityWrites = PlayerPersonalityWrites;
    m.playerCount = PlayerCount;
    m.totalCount = PlayerTotalCount;
    std::memcpy(m.personality, table, sizeof m.personality);
  }
  const uint64_t changes = Player_DigestChanges();
  const PlayerDigest* digests = Player_Digests();
  // Past the changes the player table still names, every list is looked at again.
  constexpr uint64_t NAMED_CHANGES = 4000;
  if (changes - m.digestChanges > NAMED_CHANGES) {
    ForgetAllClubs(m);
  } else {
    // A player still at the club whose list took him last leaves every list
    // as it was: that list, if current, holds him. Otherwise the lists of
    // the club he left and the club he is at are built again, and until
    // then no list holds him.
    for (uint64_t change = m.digestChanges + 1; change <= changes; ++change) {
      const int16_t q = Player_DigestChangeOf(change);
      if (q < 0 || q >= PlayerCount || q >= MAX_PLAYERS) {
        ForgetAllClubs(m);
        break;
      }
      if (m.listedAt[q] == digests[q].club) continue;
      ForgetClub(m, m.listedAt[q]);
      ForgetClub(m, digests[q].club);
      m.listedAt[q] = -1;
    }
  }
  m.digestChanges = changes;
}

void AddMember(ClubMembers& m, ClubList& list, int16_t club, int16_t p) {
  // A player the club's last list took (and who has not moved since) keeps
  // the temperament and aggression it noted: a list is built again when
  // somebody else joins or leaves, and every list is forgotten when a
  // personality may read otherwise.
  if (p >= 0 && p < MAX_PLAYERS && m.listedAt[p] == club) {
    list.members.push_back(Member{p, m.groups[p].temperament, m.groups[p].aggression});
    return;
  }
  list.members.push_back(
      Member{p, Personality(p, STAT_TEMPERAMENT), Personality(p, STAT_AGGRESSION)});
  if (p >= 0 && p < MAX_PLAYERS) m.listedAt[p] = club;
}

// The club's list built afresh (out of line: most asks find it current).
[[gnu::noinline]] const ClubList& BuildMembers(int16_t club) {
  ClubMembers& m = *gMembers;
  ClubList& list = m.clubs[club];
  list.members.clear();
  const PlayerIndexList index = Player_ListAtClub(club);
  if (index.players != nullptr) {
    for (int32_t k = 0; k < index.count; ++k) AddMember(m, list, club, index.players[k]);
  } else {
    const PlayerDigest* digests = Player_Digests();  // each player's club, as Player_GetClub answers
    for (int16_t p = 0; p < PlayerCount; ++p)
      if (digests[p].club == club) AddMember(m, list, club, p);
  }
  list.byTemperament = list.members;
  std::stable_sort(list.byTemperament.begin(), list.byTemperament.end(),
                   [](const Member& a, const Member& b) { return a.temperament < b.temperament; });
  // Group by group in rising temperament; the opposite groups fall as they
  // rise, so a single walk down the list finds them all.
  const std::vector<Member>& grouped = list.byTemperament;
  const size_t n = grouped.size();
  if (n <= UINT16_MAX) {
    size_t down = n;  // the members below it are of the opposite temperament or less
    for (size_t first = 0, end = 0; first < n; first = end) {
      const int temperament = grouped[first].temperament;
      while (end < n && grouped[end].temperament == temperament) ++end;
      const int opposite = 200 - temperament;
      while (down > 0 && grouped[down - 1].temperament > opposite) --down;
      size_t oppositeFirst = down;
      while (oppositeFirst > 0 && grouped[oppositeFirst - 1].temperament == opposite) --oppositeFirst;
      for (size_t k = first; k < end; ++k) {
        const int16_t q = grouped[k].player;
        if (q < 0 || q >= MAX_PLAYERS) continue;
        m.groups[q] = TemperamentGroups{grouped[k].temperament, grouped[k].aggression, static_cast<uint16_t>(first),
                                        static_cast<uint16_t>(end), static_cast<uint16_t>(oppositeFirst),
                                        static_cast<uint16_t>(down)};
      }
    }
  }
  list.current = true;
  return list;
}

// The club's list, built now when it is not current.
inline const ClubList& MembersOf(int16_t club) {
  const ClubList& list = gMembers->clubs[club];
  return list.current ? list : BuildMembers(club);
}

// Calls fn(q) for every player of the club, in player order.
template <typename Fn>
void ForEachMember(int16_t club, Fn fn) {
  if (club < 0 || club >= NUM_CLUBS) return;
  for (const Member& member : MembersOf(club).members) fn(member.player);
}

// Calls fn(member) for every player of the club of the player's own
// temperament (opposite false) or of the opposite one (200 minus his), in
// player order. The player's temperament is `temperament`; when his club's
// list holds him as he is, the group is where the list noted it.
template <typename Fn>
void ForEachMemberOfTemperament(int16_t club, int16_t player, int temperament, bool opposite, Fn fn) {
  if (club < 0 || club >= NUM_CLUBS) return;
  const std::vector<Member>& grouped = MembersOf(club).byTemperament;
  const ClubMembers& m = *gMembers;
  if (player >= 0 && player < MAX_PLAYERS && m.listedAt[player] == club &&
      m.groups[player].temperament == temperament && grouped.size() <= UINT16_MAX) {
    const TemperamentGroups& g = m.groups[player];
    const Member* const first = grouped.data();
    const uint16_t from = opposite ? g.oppositeFirst : g.sameFirst, end = opposite ? g.oppositeEnd : g.sameEnd;
    for (const Member* it = first + from; it != first + end; ++it) fn(*it);
    return;
  }
  const int wanted = opposite ? 200 - temperament : temperament;
  auto it = std::lower_bound(grouped.begin(), grouped.end(), wanted,
                             [](const Member& a, int t) { return a.temperament < t; });
  for (; it != grouped.end() && it->temperament == wanted; ++it) fn(*it);
}

// A player's temperament and aggression, as the searches compare them: from
// his club's list when it holds him (the list, built now when not current,
// took them from his personality code, which a scope finds unchanged since),
// else read.
struct MemberTemper {
  int temperament, aggression;
};
MemberTemper TemperOf(int16_t club, int16_t player) {
  if (club >= 0 && club < NUM_CLUBS && player >= 0 && player < MAX_PLAYERS) {
    const size_t listed = MembersOf(club).byTemperament.size();
    const ClubMembers& m = *gMembers;
    if (m.listedAt[player] == club && listed <= UINT16_MAX)
      return MemberTemper{m.groups[player].temperament, m.groups[player].aggression};
  }
  return MemberTemper{Personality(player, STAT_TEMPERAMENT), Personality(player, STAT_AGGRESSION)};
}

// Keeps the member lists for the scope: the tick's dressing-room step, or a
// single call from outside it.
class MembersInUse {
 public:
  MembersInUse() {
    if (!gMembers) gMembers = std::make_unique<ClubMembers>();
    owner_ = !gMembers->open;
    if (owner_) {
      gMembers->open = true;
      CheckClubMembers(*gMembers);
    }
  }
  ~MembersInUse() {
    if (owner_ && gMembers) gMembers->open = false;
  }
  MembersInUse(const MembersInUse&) = delete;
  MembersInUse& operator=(const MembersInUse&) = delete;

 private:
  bool owner_ = false;
};

// The strided scan of the player table for a team-mate: from rand() % stride,
// on by rand() % stride + 1 at each step, the first player visited who is
// among the candidates (player order). The scan draws its numbers from the
// game's generator as a scan of every player would; it stops once it is past
// the last candidate, where a scan of every player could find nobody more,
// and it is not run at all when there is no candidate.
constexpr int MAX_CANDIDATES = 128;

// The scan's step for each number drawn, rand() % stride + 1, looked up: a
// scan may take thousands of steps.
template <int STRIDE>
struct ScanSteps {
  uint8_t step[GAME_RAND_MAX + 1];
};
template <int STRIDE>
constexpr ScanSteps<STRIDE> MakeScanSteps() {
  ScanSteps<STRIDE> t{};
  for (int roll = 0; roll <= GAME_RAND_MAX; ++roll) t.step[roll] = static_cast<uint8_t>(roll % STRIDE + 1);
  return t;
}
template <int STRIDE>
constexpr ScanSteps<STRIDE> kScanSteps = MakeScanSteps<STRIDE>();

// The generator's state k = 1..4 rolls on from a state s: the scan works out
// four rolls at once from one state, so that they do not wait on one another.
constexpr GameRandomJump kRollJumps[5] = {GameRandomJumpOf(0), GameRandomJumpOf(1), GameRandomJumpOf(2),
                                          GameRandomJumpOf(3), GameRandomJumpOf(4)};

// The shortest stretch of steps the scan takes whole.
constexpr int32_t SCAN_STRETCH = 16;

template <int STRIDE>
int16_t StridedScan(const int16_t* candidates, int count) {
  if (count == 0) return -1;
  const ScanSteps<STRIDE>& steps = kScanSteps<STRIDE>;
  uint32_t state = GameRandomState();
  int16_t found = -1;
  // Candidates lie below PlayerCount, so the steps short of the next one
  // need no other test.
  int32_t i = steps.step[GameRandomStep(&state)] - 1;
  for (int k = 0; k < count; ++k) {
    const int32_t target = candidates[k];
    // Four steps at a time while all four stay short of the target, then
    // one at a time up to it.
    while (i < target) {
      // A stretch of steps that cannot reach the target (no step is longer
      // than the stride) is taken whole.
      if (const int32_t shortOf = (target - i - 1) / STRIDE; shortOf >= SCAN_STRETCH) {
        i += GameRandomStepSum<STRIDE>(&state, shortOf);
        continue;
      }
      const uint32_t s1 = kRollJumps[1].From(state), s2 = kRollJumps[2].From(state);
      const uint32_t s3 = kRollJumps[3].From(state), s4 = kRollJumps[4].From(state);
      const int32_t four = (steps.step[GameRandomRoll(s1)] + steps.step[GameRandomRoll(s2)]) +
                           (steps.step[GameRandomRoll(s3)] + steps.step[GameRandomRoll(s4)]);
      if (i + four < target) {
        i += four;
        state = s4;
        continue;
      }
      for (const uint32_t next : {s1, s2, s3, s4}) {
        i += steps.step[GameRandomRoll(next)];
        state = next;
        if (i >= target) break;
      }
    }
    if (i == target) {
      found = candidates[k];
      break;
    }
    if (i >= PlayerCount) break;
  }
  GameSetRandomState(state);
  return found;
}


// FindRival and FindFriend of a player at the club (his own), of the
// temperament and aggression given, while the member lists are in use.
int16_t RivalAmong(int16_t club, int16_t player, const MemberTemper& temper) {
  const int temperament = temper.temperament, aggression = temper.aggression;
  // A player whose digest does not flag him as a manager is none (the flag
  // holds whenever IsManager does), so only a flagged one's record is read.
  const PlayerDigest* digests = Player_Digests();
  int16_t candidates[MAX_CANDIDATES];
  int count = 0;
  ForEachMemberOfTemperament(club, player, temperament, true, [&](const Member& q) {
    if (count >= MAX_CANDIDATES || q.aggression <= aggression) return;
    const bool unflagged =
        q.player >= 0 && q.player < PlayerCount && (digests[q.player].flags & PLAYER_DIGEST_MANAGER) == 0;
    if (unflagged || !IsManagerOrBoss(q.player)) candidates[count++] = q.player;
  });
  return StridedScan<10>(candidates, count);
}

int16_t FriendAmong(int16_t club, int16_t player, int temperament) {
  const int morale = Player_GetMorale(player);
  int16_t candidates[MAX_CANDIDATES];
  int count = 0;
  ForEachMemberOfTemperament(club, player, temperament, false, [&](const Member& q) {
    if (count < MAX_CANDIDATES && Player_GetMorale(q.player) > morale) candidates[count++] = q.player;
  });
  return StridedScan<5>(candidates, count);
}

// News of the dressing room goes out for a human manager's club only.
void DressingRoomNews(int kind, int16_t club, int16_t player, int16_t other = -1, int16_t number = -1, int16_t text = -1) {
  SetNewsArgs(club, -1, player, other, -1, text, -1, number, -1);
  ShowNewsMessage(GetRandomNewsText(kind), 0, NEWS_SHOW_HUMAN_CLUB, club, -1);
}

// The players who take their turn today (player number % 7 is the weekday),
// in player order: the first of them, then every seventh.
template <typename Fn>
void ForEachTakingTurnToday(Fn fn) {
  if (Weekday < 0 || Weekday > 6) return;
  for (int32_t p = Weekday; p < PlayerCount; p += 7)
    if (!fn(static_cast<int16_t>(p))) return;
}

// Per club its country and division, looked up when a step first asks: the
// day's steps move no club to another country or division.
class ClubPlaces {
 public:
  int16_t Country(int16_t club) {
    if (!countryKnown_[club]) {
      country_[club] = Club_GetCountry(club);
      countryKnown_[club] = true;
    }
    return country_[club];
  }
  int16_t Division(int16_t club) {
    if (!divisionKnown_[club]) {
      division_[club] = Club_GetDivision(club);
      divisionKnown_[club] = true;
    }
    return division_[club];
  }
  // Whether a human manages the club (nor do the steps change a club's control).
  bool Human(int16_t club) {
    if (!controlKnown_[club]) {
      human_[club] = Club_GetControl(club) != 0;
      controlKnown_[club] = true;
    }
    return human_[club];
  }

 private:
  bool countryKnown_[FIRST_SPECIAL_CLUB] = {}, divisionKnown_[FIRST_SPECIAL_CLUB] = {};
  int16_t country_[FIRST_SPECIAL_CLUB] = {}, division_[FIRST_SPECIAL_CLUB] = {};
  bool controlKnown_[FIRST_SPECIAL_CLUB] = {}, human_[FIRST_SPECIAL_CLUB] = {};
};

// The players at the game country's league clubs (its divisions below
// NUM_DIVISIONS), one bit each in player order: nobody else can have an
// event of the season, and its walk passes over the rest without a look.
// The bits are kept from one day to the next and worked out again for just
// the players whose digest (which holds his club) changed since; all of them
// afresh when a change is too long ago to be named, the player count moved,
// the game country changed, or a club reads another country or division
// (looked at as the walk starts). The walk moves no player to another club:
// it finds them as they stand throughout.
struct LeagueBits {
  bool built = false;
  int32_t count = 0;  // the player count they were worked out for
  uint64_t digestChanges = 0;
  int32_t country = -1;
  bool league[FIRST_SPECIAL_CLUB] = {};  // per club: of the game country, in a division below NUM_DIVISIONS
  uint64_t words[MAX_PLAYERS / 64 + 1] = {};
};
LeagueBits gLeague;

void SetLeagueBit(LeagueBits& b, const PlayerDigest* digests, int32_t p) {
  const int16_t club = digests[p].club;
  const uint64_t bit = uint64_t{1} << (p & 63);
  if (club >= 0 && club < FIRST_SPECIAL_CLUB && b.league[club])
    b.words[p >> 6] |= bit;
  else
    b.words[p >> 6] &= ~bit;
}

// The bits as the records stand now.
const LeagueBits& CurrentLeagueBits() {
  LeagueBits& b = gLeague;
  const PlayerDigest* digests = Player_Digests();
  const uint64_t changes = Player_DigestChanges();
  const int32_t count = std::clamp<int32_t>(PlayerCount, 0, MAX_PLAYERS);
  int16_t country[NUM_CLUBS], division[NUM_CLUBS];
  Club_ReadCountriesAndDivisions(country, division);
  bool whole = !b.built || b.count != count || b.country != GameCountry;
  for (int16_t club = 0; club < FIRST_SPECIAL_CLUB && club < NUM_CLUBS; ++club) {
    const bool league = country[club] == GameCountry && division[club] < NUM_DIVISIONS;
    whole = whole || league != b.league[club];
    b.league[club] = league;
  }
  // Past the changes the player table still names, every bit is worked out again.
  constexpr uint64_t NAMED_CHANGES = 4000;
  whole = whole || changes - b.digestChanges > NAMED_CHANGES;
  for (uint64_t change = b.digestChanges + 1; !whole && change <= changes; ++change) {
    const int16_t q = Player_DigestChangeOf(change);
    if (q < 0 || q >= count)
      whole = true;
    else
      SetLeagueBit(b, digests, q);
  }
  if (whole) {
    std::fill(std::begin(b.words), std::end(b.words), uint64_t{0});
    for (int32_t p = 0; p < count; ++p) SetLeagueBit(b, digests, p);
    b.built = true;
    b.count = count;
    b.country = GameCountry;
  }
  b.digestChanges = changes;
  return b;
}

// The first of the league players at p or after (below `count`), or `count`.
int32_t NextLeaguePlayer(const LeagueBits& b, int32_t p) {
  if (p >= b.count) return b.count;
  int32_t w = p >> 6;
  uint64_t bits = b.words[w] & (~uint64_t{0} << (p & 63));
  while (bits == 0) {
    if (++w * 64 >= b.count) return b.count;
    bits = b.words[w];
  }
  return std::min(w * 64 + std::countr_zero(bits), b.count);
}

// ---- morale and relations ----

// The player's club and whether he is a manager come from his digest (the
// turns run over the full records; a digest flags a manager exactly when
// IsManagerOrBoss holds).
void MoraleAndRelations(int16_t p, const PlayerDigest& digest, ClubPlaces& places) {
  const int16_t club = digest.club;
  if (club < 0 || club >= FIRST_SPECIAL_CLUB) return;
  if ((digest.flags & PLAYER_DIGEST_MANAGER) != 0) {
    Player_SetMorale(p, MORALE_TOP);
    return;
  }
  if (places.Country(club) != GameCountry) return;
  const bool human = places.Human(club);

  if (GameRandom() % 40 == 0 && NationalityGroup(Club_GetCountry(club)) != NationalityGroup(Player_GetNationality(p)))
    SettleForeignPlayer(p);

  // His temperament and aggression, found once for both searches.
  const MemberTemper temper = TemperOf(club, p);
  const int16_t rival = RivalAmong(club, p, temper);
  if (GameRandom() % 20 == 1 && rival != -1 && human)
    DressingRoomNews(Player_GetCaptain(rival) ? NEWS_WRONG_CAPTAIN : NEWS_PROBLEM, club, p, rival);

  if (rival != -1 && GameRandom() % 10 == 0) {
    Poll();
    // Two players without any aggression between them have nothing to row about.
    const int spread = Personality(rival, STAT_AGGRESSION) + Personality(p, STAT_AGGRESSION);
    const int roll = spread > 0 ? GameRandom() % spread : 0;
    if (human) {
      if (roll <= 180) return;  // words, no more: nothing else for him today
      DressingRoomNews(roll > 350 ? NEWS_FIGHT : roll > 300 ? NEWS_BRAWL : roll > 240 ? NEWS_BUST_UP : NEWS_RIFT, club, p, rival);
    }
    const int fall = std::clamp(roll * 20 / (Personality(p, STAT_COMPOSURE) + 1), 1, 100);
    Player_ChangeMorale(p, -fall);
  }

  const int16_t friendly = FriendAmong(club, p, temper.temperament);
  if (GameRandom() % 20 == 1 && friendly != -1) {
    Poll();
    int delta = 0, kind = 0;
    if (IsManagerOrBoss(friendly)) {
      delta = MORALE_TOP - Player_GetMorale(p);
      kind = NEWS_LIKES_MANAGEMENT;
    } else if (Player_GetCaptain(friendly)) {
      delta = Player_GetMorale(friendly) - Player_GetMorale(p);
      kind = NEWS_GELS_WITH_CAPTAIN;
    } else {
      delta = Player_GetMorale(p) / 10;
      kind = NEWS_GETS_ALONG;
    }
    if (human) DressingRoomNews(kind, club, p, friendly);
    Player_ChangeMorale(p, delta);
  }
}

// ---- random events of the season ----

// The player's club and whether he is a manager come from his digest, as
// for MoraleAndRelations.
void RandomEvent(int16_t p, const PlayerDigest& digest, int16_t leagueClubs, ClubPlaces& places) {
  const int16_t club = digest.club;
  if (club < 0 || club >= FIRST_SPECIAL_CLUB || (digest.flags & PLAYER_DIGEST_MANAGER) != 0) return;
  if (places.Country(club) != GameCountry || places.Division(club) >= NUM_DIVISIONS) return;
  if (Player_GetOnLoan(p) || Player_GetTxList(p)) return;

  const int16_t reputation = Club_GetRep(club);
  if (Player_GetMorale(p) < reputation) Player_SetMorale(p, reputation);
  const int x = std::max(60 - reputation - 20, 1);
  if (GameRandom() % x < 2) Player_ChangeMorale(p, GameRandom() % 10);

  if (Personality(p, STAT_TEMPERAMENT) >= 100 && GameRandom() % (reputation + 2) == 0) {
    const int standing = 100 - Club_GetOverallRank(club) * 100 / std::max<int>(leagueClubs, 1);
    const int ability = Player_GetAbilityCurve(p) * 100 / 250;
    if (ability <= standing) return;
    const int d = (ability - standing) * 2;
    const int patience = Personality(p, STAT_PATIENCE);
    if (patience >= d) return;
    if (Club_GetControl(club) != 0) DressingRoomNews(NEWS_FRUSTRATED, club, p);
    Player_ChangeMorale(p, -std::clamp((d - patience) / 2, 1, 100));
  }
}

// ---- transfer requests ----

// Answers false when the request scan stops for the day.
// The player's club, whether he is a manager and whether he has a wage come
// from his digest, asked first as most players are left out on them, and
// his in flag from his condition.
bool TransferRequest(int16_t p, const PlayerDigest& digest, const PlayerCondition* conditions, ClubPlaces& places) {
  const int16_t club = digest.club;
  if (club < 0 || club >= FIRST_SPECIAL_CLUB) return true;
  if ((digest.flags & (PLAYER_DIGEST_MANAGER | PLAYER_DIGEST_NO_WAGE)) != 0) return true;
  if (places.Country(club) != GameCountry || Player_GetOnLoan(p)) return true;
  const int16_t division = places.Division(club);
  if (division >= NUM_DIVISIONS) return true;
  if (conditions[p].inFlag != 0 || Player_IsUnavailable(p)) return true;

  const int m = Player_GetMorale(p) * 100 / 60;
  const bool request = Player_GetTxReq(p) != 0;
  if (m > 70 && request) {
    Player_SetTxReq(p, 0);
    Player_SetTxList(p, 0);
    ++ClubSimCount.withdrawn;
    if (places.Human(club)) DressingRoomNews(NEWS_REQUEST_WITHDRAWN, club, p);
    return true;
  }
  // The limit below is 40 at most (a patience is never negative): a player
  // in better spirits than that has nothing more to do.
  if (m >= 40) return true;
  const bool human = places.Human(club);
  const int patience = Personality(p, STAT_PATIENCE);
  const int limit = 40 - patience / 5;
  const bool listed = Player_GetTxList(p) != 0;
  if (m < limit && !listed && request) {
    // Going absent: an unsettled player at a club that can still pay him.
    if (GameRandom() % (Personality(p, STAT_COMPOSURE) + 1) != 0) return true;
    if (Club_GetBalance(club) <= 0 || Player_GetWage(p) == 0) return true;
    if (GameRandom() % 100 >= 5) return true;
    const int16_t days = static_cast<int16_t>(std::max(GameRandom() % 50, 1));  // an absence always ends
    InjurePlayer(p, days, INJURY_TYPE_AWOL, 0);
    NewsTicker_AddMessage(club, p);
    if (human)
      DressingRoomNews(NEWS_AWOL, club, p, -1, -1, static_cast<int16_t>(POSITION_WORD_TEXT + GNW_GetPositionType(p)));
    return true;
  }
  if (m < limit && !request && !listed) {
    if (RequestBlackoutToday()) return false;
    Player_SetTxReq(p, 1);
    ++ClubSimCount.requests;
    if (human)
      DressingRoomNews(NEWS_REQUEST, club, p, -1, static_cast<int16_t>(Player_GetAge(p) + AGE_OFFSET),
           static_cast<int16_t>(POSITION_WORD_TEXT + GNW_GetPositionType(p)));
  }
  return true;
}

// ---- fatigue recovery and illness ----

// Whether a draw x (0-32767) is a multiple of d, by a multiply in place of a
// division for d of 1-256: x % d is 0 exactly when x * m <= m - 1 (mod 2^64)
// with m = 2^64 / d rounded up. The illness roll asks it of thousands of
// players a day, a division each a long wait.
struct DivisorMagic {
  uint64_t m[257];
};
constexpr DivisorMagic kDivisorMagic = [] {
  DivisorMagic t{};
  for (uint64_t d = 1; d <= 256; ++d) t.m[d] = UINT64_MAX / d + 1;
  return t;
}();
bool DrawIsMultipleOf(int x, int d) {
  if (d < 1 || d > 256) [[unlikely]]
    return x % d == 0;
  const uint64_t m = kDivisorMagic.m[d];
  return static_cast<uint64_t>(x) * m <= m - 1;
}

// physio: per club its physio's level when under contract, else 0.
// recoveryRoll is the player's first draw, which *state has just taken; the
// rolls after it come from *state, a copy of the generator's state (the same
// numbers without a call per roll), handed back around the calls that may
// roll themselves. inPass: the player's pass bit (FatigueTurns below), as
// the step's start holds it for his turn. *resilienceCurrent: whether the
// resilience column is current for every player (CurrentBelow), checked
// again after each call that may write the world.
void RecoverAndFallIll(int16_t p, int recoveryRoll, bool inPass, const int16_t physio[FIRST_SPECIAL_CLUB],
                       const PlayerDigest* digests, const PlayerCondition* conditions,
                       const PresentStatColumn& resilience, int32_t count, bool* resilienceCurrent, uint32_t* state) {
  // Fatigue recovers by 0-5 a day down to nothing: a player with none (most
  // of them) keeps his record as it is, and a roll of 0 changes nobody's.
  if (const int16_t fatigue = conditions[p].fatigue; fatigue != 0) {
    if (const int recovered = recoveryRoll % 6; recovered != 0) Player_SetFatigue(p, fatigue - recovered);
  }
  if (p % PLAYERS_PER_POLL == 0) {
    GameSetRandomState(*state);
    Poll();
    *state = GameRandomState();
    *resilienceCurrent = resilience.CurrentBelow(count);
  }
  // LeftOutOfDailyPass, from the bit: only a flagged manager has his record read.
  if (!inPass) return;
  const PlayerDigest& d = digests[p];
  int16_t club = d.club;
  if ((d.flags & PLAYER_DIGEST_MANAGER) != 0 && LeftOutOfDailySteps(digests, p, &club)) return;

  if (GameRandomStep(state) % 40 < physio[club]) return;
  const int16_t resilient = *resilienceCurrent ? resilience.Known(p) : resilience(p);
  if (!DrawIsMultipleOf(GameRandomStep(state), resilient + 1)) return;
  const int16_t type = static_cast<int16_t>(GameRandomStep(state) % 7 + 1);
  const int base = InjuryType_BaseTime(type);
  const int days = base + (base > 0 ? GameRandomStep(state) % (2 * base) : 0);
  int rarity = InjuryType_Rarity(type);
  if (rarity > 1) rarity /= 4;
  if (GameRandomStep(state) % std::max(rarity, 1) != 0) return;
  if (getsquadsize(club) < ILLNESS_MIN_SQUAD) return;
  GameSetRandomState(*state);
  InjurePlayer(p, static_cast<int16_t>(days), type, 0);
  *state = GameRandomState();
  *resilienceCurrent = resilience.CurrentBelow(count);
}

// Two sets of bits in player order, kept from one step to the next and
// worked out again for just the players whose digest or condition changed
// since (all of them after a rebuild, a change too long ago to be named, or
// a new player count):
// - pass: the players the daily passes do not leave out on their digest and
//   condition alone (LeftOutOfDailyPass): of a world club, with a wage, and
//   not injured unless flagged as a manager, whose record then decides;
// - words: the players whose turn in the fatigue and illness step can do
//   more than take their recovery roll: the fatigued, those of pass, and
//   every PLAYERS_PER_POLL-th, whose turn keeps the messages flowing. Every
//   other player's turn is that one draw alone.
// A pass that writes no player but the one whose turn it is (nor his club,
// wage or condition before his turn) finds the bits as it starts hold for
// every turn.
constexpr int32_t TURN_WORDS = MAX_PLAYERS / 64 + 1;
struct FatigueTurns {
  bool built = false;
  int32_t count = 0;  // the player count they were worked out for
  uint64_t digestChanges = 0, conditionChanges = 0;
  uint64_t words[TURN_WORDS] = {};
  uint64_t pass[TURN_WORDS] = {};
};
FatigueTurns gTurns;

[[gnu::always_inline]] inline void SetTurnBit(FatigueTurns& t, const PlayerDigest* digests, const PlayerCondition* conditions,
                                              int32_t p) {
  const uint64_t bit = uint64_t{1} << (p & 63);
  const bool pass = InDailyPass(digests[p], conditions[p]);
  if (pass) t.pass[p >> 6] |= bit;
  else t.pass[p >> 6] &= ~bit;
  if (pass || conditions[p].fatigue != 0 || p % PLAYERS_PER_POLL == 0) t.words[p >> 6] |= bit;
  else t.words[p >> 6] &= ~bit;
}

// Works the bits of the players the changes name out again; false when one
// of them cannot be named (the caller then works them all out).
template <typename ChangeOf>
bool FollowChanges(FatigueTurns& t, const PlayerDigest* digests, const PlayerCondition* conditions, uint64_t since,
                   uint64_t now, ChangeOf changeOf) {
  for (uint64_t change = since + 1; change <= now; ++change) {
    const int16_t p = changeOf(change);
    if (p < 0 || p >= t.count) return false;
    SetTurnBit(t, digests, conditions, p);
  }
  return true;
}

void UpdateFatigueTurns(const PlayerDigest* digests, const PlayerCondition* conditions, int32_t count) {
  FatigueTurns& t = gTurns;
  const uint64_t digestChanges = Player_DigestChanges();
  const uint64_t conditionChanges = Player_ConditionChanges();
  bool whole = !t.built || t.count != count;
  t.count = count;
  if (!whole)
    whole = !FollowChanges(t, digests, conditions, t.digestChanges, digestChanges, Player_DigestChangeOf) ||
            !FollowChanges(t, digests, conditions, t.conditionChanges, conditionChanges, Player_ConditionChangeOf);
  if (whole) {
    std::fill(std::begin(t.words), std::end(t.words), uint64_t{0});
    std::fill(std::begin(t.pass), std::end(t.pass), uint64_t{0});
    for (int32_t p = 0; p < count; ++p) SetTurnBit(t, digests, conditions, p);
    t.built = true;
  }
  t.digestChanges = digestChanges;
  t.conditionChanges = conditionChanges;
}

}  // namespace

bool LeftOutOfDailySteps(int16_t p, int16_t* club) { return LeftOutOfDailySteps(Player_Digests(), p, club); }

bool LeftOutOfDailySteps(const PlayerDigest* digests, int16_t p, int16_t* club) {
  // The digest answers for nearly every player: only one flagged as a
  // manager (or a boss) has his record read, to tell which.
  if (p < 0 || p >= PlayerCount) return true;  // not reached: the passes run over the full records
  const PlayerDigest& d = digests[p];
  if (d.club < 0 || d.club >= FIRST_SPECIAL_CLUB || (d.flags & PLAYER_DIGEST_NO_WAGE) != 0) return true;
  if ((d.flags & PLAYER_DIGEST_MANAGER) != 0 && Player_GetPosition(p) == POSITION_MANAGER) return true;
  if (Player_GetInFlag(p) != 0) return true;
  *club = d.club;
  return false;
}

void DailyPassCandidates(std::vector<int16_t>* players) {
  const PlayerDigest* digests = Player_Digests();
  const PlayerCondition* conditions = Player_Conditions();
  const int32_t count = std::clamp<int32_t>(PlayerCount, 0, MAX_PLAYERS);
  UpdateFatigueTurns(digests, conditions, count);
  for (int32_t w = 0; w * 64 < count; ++w)
    for (uint64_t bits = gTurns.pass[w]; bits != 0; bits &= bits - 1)
      players->push_back(static_cast<int16_t>(w * 64 + std::countr_zero(bits)));
}

void DailyTick_Reset() {
  gMembers.reset();
  gTurns = FatigueTurns{};
  gLeague = LeagueBits{};
}
REGISTER_RESET(RESET_CLUBSIM, DailyTick_Reset);

StepProbe ClubDayStepProbe = nullptr;
namespace {
void ClubDayStepProbe_Reset() { ClubDayStepProbe = nullptr; }
}  // namespace
REGISTER_RESET(RESET_CLUBSIM, ClubDayStepProbe_Reset);

bool RequestBlackoutToday() {
  if (!IsGameCountry(GameCountry)) return false;
  for (const BlackoutPair& pair : kRequestBlackout[GameCountry]) {
    if (pair.first < 0 && pair.last < 0) continue;  // no period
    const int day = DayOfSeason;
    const bool inside =
        pair.first < pair.last ? day >= pair.first && day <= pair.last : day >= pair.first || day <= pair.last;
    if (inside) return true;
  }
  return false;
}

int16_t FindRival(int16_t player) {
  const MembersInUse members;
  const int16_t club = Player_GetClub(player);
  return RivalAmong(club, player, TemperOf(club, player));
}

int16_t FindFriend(int16_t player) {
  const MembersInUse members;
  const int16_t club = Player_GetClub(player);
  return FriendAmong(club, player, TemperOf(club, player).temperament);
}

void SettleForeignPlayer(int16_t player) {
  const MembersInUse members;
  const int16_t club = Player_GetClub(player);
  const int16_t group = NationalityGroup(Player_GetNationality(player));
  int count = 0;
  ForEachMember(club, [&](int16_t q) {
    if (q != player && NationalityGroup(Player_GetNationality(q)) == group) ++count;
  });
  if (count == 0) {
    Player_ChangeMorale(player, -(GameRandom() % 3));
    if (GameRandom() % 10 == 1 && Club_GetControl(club) != 0) DressingRoomNews(NEWS_STRUGGLING, club, player);
  } else if (count > 1) {
    Player_ChangeMorale(player, count);
  }
}

void DressingRoomStep() {
  const MembersInUse members;
  const PlayerDigest* digests = Player_Digests();
  ClubPlaces places;
  ForEachTakingTurnToday([&](int16_t p) {
    MoraleAndRelations(p, digests[p], places);
    return true;
  });
}

void SeasonEventsStep() {
  if (DayOfSeason < RANDOM_EVENTS_FIRST_DAY) return;
  const int16_t leagueClubs = CountLeagueClubs();
  const PlayerDigest* digests = Player_Digests();
  ClubPlaces places;
  // The walk visits a player, then steps on by rand() % 20 + 1. Only a
  // player at a league club of the game country can have an event (or roll
  // for one): the steps past the others are drawn all the same, a stretch
  // that cannot reach the next league player taken whole.
  constexpr int32_t EVENT_STRIDE = 20;
  const LeagueBits& league = CurrentLeagueBits();
  const int32_t count = league.count;
  uint32_t state = GameRandomState();
  int32_t next = NextLeaguePlayer(league, 0);
  for (int32_t i = 0; i < count;) {
    if (i == next) {
      GameSetRandomState(state);
      RandomEvent(static_cast<int16_t>(i), digests[i], leagueClubs, places);
      state = GameRandomState();
      next = NextLeaguePlayer(league, i + 1);
    }
    if (const int32_t shortOf = (next - i - 1) / EVENT_STRIDE; shortOf >= SCAN_STRETCH)
      i += GameRandomStepSum<EVENT_STRIDE>(&state, shortOf);
    i += GameRandomStep(&state) % EVENT_STRIDE + 1;
    if (i > next) next = NextLeaguePlayer(league, i);
  }
  GameSetRandomState(state);
}

void TransferRequestStep() {
  const PlayerDigest* digests = Player_Digests();
  const PlayerCondition* conditions = Player_Conditions();
  ClubPlaces places;
  ForEachTakingTurnToday([&](int16_t p) { return TransferRequest(p, digests[p], conditions, places); });
}

void FatigueAndIllnessStep() {
  // The clubs' physios, looked up once: the step changes no staff.
  int16_t physio[FIRST_SPECIAL_CLUB];
  for (int16_t club = 0; club < FIRST_SPECIAL_CLUB; ++club)
    physio[club] = Club_GetPhysioContract(club) ? Club_GetPhysio(club) : int16_t{0};
  const PlayerDigest* digests = Player_Digests();
  const PlayerCondition* conditions = Player_Conditions();
  const PresentStatColumn resilience(STAT_RESILIENCE);
  const int32_t count = std::clamp<int32_t>(PlayerCount, 0, MAX_PLAYERS);
  UpdateFatigueTurns(digests, conditions, count);
  // Every player takes his recovery roll in turn: the state jumps over the
  // draws of the players between two full turns (fewer than
  // PLAYERS_PER_POLL) together with the second one's own.
  static_assert(PLAYERS_PER_POLL <= GAME_RANDOM_SHORT_SKIP);
  uint32_t state = GameRandomState();
  int32_t drawn = 0;  // the players whose recovery roll the state has taken
  bool resilienceCurrent = resilience.CurrentBelow(count);
  for (int32_t w = 0; w * 64 < count; ++w) {
    const uint64_t pass = gTurns.pass[w];  // nothing in the step works the bits out again
    for (uint64_t bits = gTurns.words[w]; bits != 0; bits &= bits - 1) {
      const int bit = std::countr_zero(bits);
      const auto p = static_cast<int16_t>(w * 64 + bit);
      state = GameRandomSkip(state, p + 1 - drawn);
      drawn = p + 1;
      const bool inPass = (pass >> bit & 1u) != 0;
      RecoverAndFallIll(p, static_cast<int>((state >> 16) & 32767u), inPass, physio, digests, conditions, resilience,
                        count, &resilienceCurrent, &state);
    }
  }
  GameSetRandomState(GameRandomSkip(state, count - drawn));
}

void DailyClubAI() {
  Poll();
  DressingRoomStep();
  Poll();
  SeasonEventsStep();
  Poll();
  TransferRequestStep();
  Poll();
  BidDecisionStep();
  Poll();
  FatigueAndIllnessStep();
  if (Weekday != TRAINING_REST_WEEKDAY) {
    Poll();
    RunStep(ClubDayStepProbe, "TrainingStep", TrainingStep);
  }
  Poll();
}

#include "clubsim/dailytick.h"

#include <algorithm>

#include "clubsim/injuries.h"
#include "clubsim/simcounts.h"
#include "world/squadlist.h"
#include "clubsim/training.h"
#include "clubsim/transfers.h"
#include "engine/poll.h"
#include "engine/reset.h"
#include "engine/rand.h"
#include "world/seasonstate.h"
#include "world/clubs.h"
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
constexpr int STAT_PATIENCE = 17;      // frustration and requests
constexpr int STAT_COMPOSURE = 18;     // how hard a row hits, going absent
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

// The players of each club in player order (managers too), built for a
// club when first asked for while the dressing-room step runs: nobody changes
// club during it. With each its temperament and aggression, which the rival
// and friend searches compare (personality stats come from the player's
// identity, which nothing changes after the world is made).
struct ClubMembers {
  bool built = false;     // a scope is open
  uint32_t mark = 0;      // the open scope's
  uint32_t clubMark[NUM_CLUBS] = {};  // the scope that built the club's list
  int32_t start[NUM_CLUBS] = {}, end[NUM_CLUBS] = {};
  int32_t used = 0;       // places taken in the lists below
  int16_t players[MAX_PLAYERS] = {};
  int16_t temperament[MAX_PLAYERS] = {};
  int16_t aggression[MAX_PLAYERS] = {};
  // Per personality code its temperament and aggression, worked out once a
  // scope: many players share a code.
  uint32_t codeMark[NUM_STAT_CODES] = {};
  int16_t codeTemperament[NUM_STAT_CODES] = {}, codeAggression[NUM_STAT_CODES] = {};
};
ClubMembers gMembers;

void BuildClubMembers() {
  ClubMembers& m = gMembers;
  ++m.mark;
  m.used = 0;
  m.built = true;
}

void AddMember(ClubMembers& m, int16_t p) {
  if (m.used >= MAX_PLAYERS) return;  // not reached: each player is at one club
  // Both stats from the one personality code, read once.
  PlayerStatFields f{};
  f.personalityStats = Player_GetPersonalityStats(p);
  m.players[m.used] = p;
  const int code = f.personalityStats;
  if (code < 0 || code >= NUM_STAT_CODES) {
    m.temperament[m.used] = PlayerStat_FromFields(f, STAT_TEMPERAMENT);
    m.aggression[m.used] = PlayerStat_FromFields(f, STAT_AGGRESSION);
  } else {
    if (m.codeMark[code] != m.mark) {
      m.codeMark[code] = m.mark;
      m.codeTemperament[code] = PlayerStat_FromFields(f, STAT_TEMPERAMENT);
      m.codeAggression[code] = PlayerStat_FromFields(f, STAT_AGGRESSION);
    }
    m.temperament[m.used] = m.codeTemperament[code];
    m.aggression[m.used] = m.codeAggression[code];
  }
  ++m.used;
}

// The club's list in this scope, built now when it is not yet.
void BuildMembersOf(int16_t club) {
  ClubMembers& m = gMembers;
  if (m.clubMark[club] == m.mark) return;
  m.clubMark[club] = m.mark;
  m.start[club] = m.used;
  const PlayerIndexList list = Player_ListAtClub(club);
  if (list.players != nullptr) {
    for (int32_t k = 0; k < list.count; ++k) AddMember(m, list.players[k]);
  } else {
    const PlayerDigest* digests = Player_Digests();  // each player's club, as Player_GetClub answers
    for (int16_t p = 0; p < PlayerCount; ++p)
      if (digests[p].club == club) AddMember(m, p);
  }
  m.end[club] = m.used;
}

// Calls fn(q) for every player of the club, in player order.
template <typename Fn>
void ForEachMember(int16_t club, Fn fn) {
  if (club < 0 || club >= NUM_CLUBS) return;
  BuildMembersOf(club);
  for (int32_t k = gMembers.start[club]; k < gMembers.end[club]; ++k) fn(gMembers.players[k]);
}

// The same, fn(q, k) with k the member's place in the lists.
template <typename Fn>
void ForEachMemberAt(int16_t club, Fn fn) {
  if (club < 0 || club >= NUM_CLUBS) return;
  BuildMembersOf(club);
  for (int32_t k = gMembers.start[club]; k < gMembers.end[club]; ++k) fn(gMembers.players[k], k);
}

// Keeps the member lists for the scope: the tick's dressing-room step, or a
// single call from outside it.
class MembersInUse {
 public:
  MembersInUse() : owner_(!gMembers.built) {
    if (owner_) BuildClubMembers();
  }
  ~MembersInUse() {
    if (owner_) gMembers.built = false;
  }
  MembersInUse(const MembersInUse&) = delete;
  MembersInUse& operator=(const MembersInUse&) = delete;

 private:
  bool owner_;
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

template <int STRIDE>
int16_t StridedScan(const int16_t* candidates, int count) {
  if (count == 0) return -1;
  uint32_t state = GameRandomState();
  const auto step = [&state] { return int32_t{kScanSteps<STRIDE>.step[GameRandomStep(&state)]}; };
  int16_t found = -1;
  // Candidates lie below PlayerCount, so the steps short of the next one
  // need no other test.
  int32_t i = step() - 1;
  for (int k = 0; k < count; ++k) {
    const int32_t target = candidates[k];
    while (i < target) i += step();
    if (i == target) {
      found = candidates[k];
      break;
    }
    if (i >= PlayerCount) break;
  }
  GameSetRandomState(state);
  return found;
}

bool IsManager(int16_t p) { return Player_GetPosition(p) == POSITION_MANAGER || Player_GetBossvane(p) != 0; }

int16_t Personality(int16_t p, int stat) { return Player_GetPersonalityStat(p, stat); }

// News of the dressing room goes out for a human manager's club only.
void News(int kind, int16_t club, int16_t player, int16_t other = -1, int16_t number = -1, int16_t text = -1) {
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

 private:
  bool countryKnown_[FIRST_SPECIAL_CLUB] = {}, divisionKnown_[FIRST_SPECIAL_CLUB] = {};
  int16_t country_[FIRST_SPECIAL_CLUB] = {}, division_[FIRST_SPECIAL_CLUB] = {};
};

// ---- morale and relations ----

// The player's club and whether he is a manager come from his digest (the
// turns run over the full records; a digest flags a manager exactly when
// IsManager holds).
void MoraleAndRelations(int16_t p, const PlayerDigest& digest, ClubPlaces& places) {
  const int16_t club = digest.club;
  if (club < 0 || club >= FIRST_SPECIAL_CLUB) return;
  if ((digest.flags & PLAYER_DIGEST_MANAGER) != 0) {
    Player_SetMorale(p, MORALE_TOP);
    return;
  }
  if (places.Country(club) != GameCountry) return;
  const bool human = Club_GetControl(club) != 0;

  if (GameRandom() % 40 == 0 && NationalityGroup(Club_GetCountry(club)) != NationalityGroup(Player_GetNationality(p)))
    SettleForeignPlayer(p);

  const int16_t rival = FindRival(p);
  if (GameRandom() % 20 == 1 && rival != -1 && human)
    News(Player_GetCaptain(rival) ? NEWS_WRONG_CAPTAIN : NEWS_PROBLEM, club, p, rival);

  if (rival != -1 && GameRandom() % 10 == 0) {
    Poll();
    // Two players without any aggression between them have nothing to row about.
    const int spread = Personality(rival, STAT_AGGRESSION) + Personality(p, STAT_AGGRESSION);
    const int roll = spread > 0 ? GameRandom() % spread : 0;
    if (human) {
      if (roll <= 180) return;  // words, no more: nothing else for him today
      News(roll > 350 ? NEWS_FIGHT : roll > 300 ? NEWS_BRAWL : roll > 240 ? NEWS_BUST_UP : NEWS_RIFT, club, p, rival);
    }
    const int fall = std::clamp(roll * 20 / (Personality(p, STAT_COMPOSURE) + 1), 1, 100);
    Player_ChangeMorale(p, -fall);
  }

  const int16_t friendly = FindFriend(p);
  if (GameRandom() % 20 == 1 && friendly != -1) {
    Poll();
    int delta = 0, kind = 0;
    if (IsManager(friendly)) {
      delta = MORALE_TOP - Player_GetMorale(p);
      kind = NEWS_LIKES_MANAGEMENT;
    } else if (Player_GetCaptain(friendly)) {
      delta = Player_GetMorale(friendly) - Player_GetMorale(p);
      kind = NEWS_GELS_WITH_CAPTAIN;
    } else {
      delta = Player_GetMorale(p) / 10;
      kind = NEWS_GETS_ALONG;
    }
    if (human) News(kind, club, p, friendly);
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
    if (Club_GetControl(club) != 0) News(NEWS_FRUSTRATED, club, p);
    Player_ChangeMorale(p, -std::clamp((d - patience) / 2, 1, 100));
  }
}

// ---- transfer requests ----

// Answers false when the request scan stops for the day.
// The player's club, whether he is a manager and whether he has a wage come
// from his digest, asked first as most players are left out on them.
bool TransferRequest(int16_t p, const PlayerDigest& digest, ClubPlaces& places) {
  const int16_t club = digest.club;
  if (club < 0 || club >= FIRST_SPECIAL_CLUB) return true;
  if ((digest.flags & (PLAYER_DIGEST_MANAGER | PLAYER_DIGEST_NO_WAGE)) != 0) return true;
  if (places.Country(club) != GameCountry || Player_GetOnLoan(p)) return true;
  const int16_t division = places.Division(club);
  if (division >= NUM_DIVISIONS) return true;
  if (Player_GetInFlag(p) || Player_IsUnavailable(p)) return true;

  const bool human = Club_GetControl(club) != 0;
  const int m = Player_GetMorale(p) * 100 / 60;
  const int patience = Personality(p, STAT_PATIENCE);
  const int limit = 40 - patience / 5;
  const bool request = Player_GetTxReq(p) != 0;
  const bool listed = Player_GetTxList(p) != 0;

  if (m > 70 && request) {
    Player_SetTxReq(p, 0);
    Player_SetTxList(p, 0);
    ++ClubSimCount.withdrawn;
    if (human) News(NEWS_REQUEST_WITHDRAWN, club, p);
    return true;
  }
  if (m < limit && !listed && request) {
    // Going absent: an unsettled player at a club that can still pay him.
    if (GameRandom() % (Personality(p, STAT_COMPOSURE) + 1) != 0) return true;
    if (Club_GetBalance(club) <= 0 || Player_GetWage(p) == 0) return true;
    if (GameRandom() % 100 >= 5) return true;
    const int16_t days = static_cast<int16_t>(std::max(GameRandom() % 50, 1));  // an absence always ends
    InjurePlayer(p, days, INJURY_TYPE_AWOL, 0);
    NewsTicker_AddMessage(club, p);
    if (human)
      News(NEWS_AWOL, club, p, -1, -1, static_cast<int16_t>(POSITION_WORD_TEXT + GNW_GetPositionType(p)));
    return true;
  }
  if (m < limit && !request && !listed) {
    if (RequestBlackoutToday()) return false;
    Player_SetTxReq(p, 1);
    ++ClubSimCount.requests;
    if (human)
      News(NEWS_REQUEST, club, p, -1, static_cast<int16_t>(Player_GetAge(p) + AGE_OFFSET),
           static_cast<int16_t>(POSITION_WORD_TEXT + GNW_GetPositionType(p)));
  }
  return true;
}

// ---- fatigue recovery and illness ----

// physio: per club its physio's level when under contract, else 0. The
// rolls come from *state, a copy of the generator's state (the same numbers
// without a call per roll); it is handed back around the calls that may roll
// themselves.
void RecoverAndFallIll(int16_t p, const int16_t physio[FIRST_SPECIAL_CLUB], const PlayerDigest* digests,
                       uint32_t* state) {
  // Fatigue recovers by 0-5 a day down to nothing: a player with none (most
  // of them) keeps his record as it is, and a roll of 0 changes nobody's.
  if (const int recovered = GameRandomStep(state) % 6; recovered != 0) {
    const int16_t fatigue = Player_GetFatigue(p);
    if (fatigue != 0) Player_SetFatigue(p, fatigue - recovered);
  }
  if (p % PLAYERS_PER_POLL == 0) {
    GameSetRandomState(*state);
    Poll();
    *state = GameRandomState();
  }
  int16_t club = -1;
  if (LeftOutOfDailyPass(digests, p, &club)) return;

  if (GameRandomStep(state) % 40 < physio[club]) return;
  if (GameRandomStep(state) % (KeptPresentStat(p, STAT_RESILIENCE) + 1) != 0) return;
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
}

}  // namespace

bool LeftOutOfDailySteps(int16_t p, int16_t* club) { return LeftOutOfDailySteps(Player_Digests(), p, club); }

bool LeftOutOfDailySteps(const PlayerDigest* digests, int16_t p, int16_t* club) {
  // The digest answers for nearly every player: only one flagged as a
  // manager (or a boss) has his record read, to tell which.
  if (p < 0 || p >= PlayerCount) return true;  // not reached: the passes run over the full records
  const PlayerDigest& d = digests[p];
  if (d.club < 0 || d.club >= FIRST_SPECIAL_CLUB || (d.flags & PLAYER_DIGEST_NO_WAGE) != 0) return true;
  if ((d.flags & PLAYER_DIGEST_MANAGER) != 0) {
    PlayerScreenFields f;
    if (!Player_ReadScreenFields(p, &f) || f.position == POSITION_MANAGER) return true;
  }
  if (Player_GetInFlag(p) != 0) return true;
  *club = d.club;
  return false;
}

void DailyTick_Reset() { gMembers.built = false; }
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
  const int target = 200 - Personality(player, STAT_TEMPERAMENT);
  const int aggression = Personality(player, STAT_AGGRESSION);
  int16_t candidates[MAX_CANDIDATES];
  int count = 0;
  ForEachMemberAt(club, [&](int16_t q, int32_t k) {
    if (count < MAX_CANDIDATES && gMembers.temperament[k] == target && gMembers.aggression[k] > aggression &&
        !IsManager(q))
      candidates[count++] = q;
  });
  return StridedScan<10>(candidates, count);
}

int16_t FindFriend(int16_t player) {
  const MembersInUse members;
  const int16_t club = Player_GetClub(player);
  const int temperament = Personality(player, STAT_TEMPERAMENT);
  const int morale = Player_GetMorale(player);
  int16_t candidates[MAX_CANDIDATES];
  int count = 0;
  ForEachMemberAt(club, [&](int16_t q, int32_t k) {
    if (count < MAX_CANDIDATES && gMembers.temperament[k] == temperament && Player_GetMorale(q) > morale)
      candidates[count++] = q;
  });
  return StridedScan<5>(candidates, count);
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
    if (GameRandom() % 10 == 1 && Club_GetControl(club) != 0) News(NEWS_STRUGGLING, club, player);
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
  for (int i = 0; i < PlayerCount; i += GameRandom() % 20 + 1)
    RandomEvent(static_cast<int16_t>(i), digests[i], leagueClubs, places);
}

void TransferRequestStep() {
  const PlayerDigest* digests = Player_Digests();
  ClubPlaces places;
  ForEachTakingTurnToday([&](int16_t p) { return TransferRequest(p, digests[p], places); });
}

void FatigueAndIllnessStep() {
  // The clubs' physios, looked up once: the step changes no staff.
  int16_t physio[FIRST_SPECIAL_CLUB];
  for (int16_t club = 0; club < FIRST_SPECIAL_CLUB; ++club)
    physio[club] = Club_GetPhysioContract(club) ? Club_GetPhysio(club) : int16_t{0};
  const PlayerDigest* digests = Player_Digests();
  uint32_t state = GameRandomState();
  for (int16_t p = 0; p < PlayerCount; ++p) RecoverAndFallIll(p, physio, digests, &state);
  GameSetRandomState(state);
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

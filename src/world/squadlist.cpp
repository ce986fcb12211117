#include "world/squadlist.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <utility>
#include <vector>

#include "engine/reset.h"
#include "world/conditionlog.h"
#include "world/seasonstate.h"
#include "world/lists.h"
#include "world/players.h"
#include "world/records.h"

int16_t SquadList[SQUAD_LIST_SIZE];
int16_t SquadListLength;
int16_t SquadListClub = -1;
int16_t SquadPositionCounts[4];

namespace {

// Appending stops one short of the list's size; the last place is only ever
// filled by a list build.
constexpr int APPEND_LIMIT = SQUAD_LIST_SIZE - 1;

struct SquadCounts {
  int16_t size[NUM_CLUBS];
  int16_t available[NUM_CLUBS];
};
SquadCounts gCounts;

constexpr int PositionGroup(int position) { return position == 0 ? 0 : position <= 4 ? 1 : position <= 9 ? 2 : 3; }

// PositionGroup of positions 0-15 (every position a record can hold), looked up.
struct SquadPositionGroups {
  uint8_t group[16];
};
constexpr SquadPositionGroups MakeSquadPositionGroups() {
  SquadPositionGroups t{};
  for (int position = 0; position < 16; ++position) t.group[position] = static_cast<uint8_t>(PositionGroup(position));
  return t;
}
constexpr SquadPositionGroups kSquadPositionGroups = MakeSquadPositionGroups();

int SquadPositionGroup(int position) {
  return static_cast<unsigned>(position) < 16u ? kSquadPositionGroups.group[position] : PositionGroup(position);
}

bool Injured(int16_t p) { return Player_GetInFlag(p) != 0; }
bool Suspended(int16_t p) { return Player_IsUnderSuspension(p) != 0; }

// The squad counts kept for the build of every list are looked at afresh.
void ForgetKeptSquadCounts();

// Whether the player belongs in the club's list: his club is the club, or he
// is on loan from it. A player not on loan has no loan club (not even -1).
// The club is looked at first: most players of the world belong to another.
bool OfClubList(int16_t p, int16_t club) {
  return Player_GetClub(p) == club || (Player_GetOnLoan(p) && Player_GetLoanClub(p) == club);
}

// The position the list counts him under: a playing manager's stored one.
int16_t ListPosition(int16_t p) {
  return Player_GetBossvane(p) ? Player_GetStoredPosition(p) : Player_GetPosition(p);
}

// The first of the list's places whose player is injured or suspended, else -1.
int FirstUnavailablePlace(const int16_t* list, int length) {
  for (int i = 0; i < length; ++i) {
    const int16_t listed = list[i];
    if (listed >= 0 && (Injured(listed) || Suspended(listed))) return i;
  }
  return -1;
}

}  // namespace

void SquadList_Reset() {
  for (auto& p : SquadList) p = -1;
  SquadListLength = 0;
  SquadListClub = -1;
  for (auto& c : SquadPositionCounts) c = 0;
  gCounts = SquadCounts{};
  ForgetKeptSquadCounts();
}
REGISTER_RESET(RESET_CLUBSIM, SquadList_Reset);

namespace {

// A list being built: kept in locals while the club's players are walked and
// stored in the current list when done, so that each player's turn does not
// go back to the globals.
struct ListBuild {
  int16_t list[SQUAD_LIST_SIZE];
  int32_t length = 0;
  int16_t positions[4] = {};
  int16_t unavailable = 0;
};

// A player of the club joins a build that is full: he takes the place of the
// first injured or suspended player, if any (out of line: a list is seldom full).
[[gnu::noinline]] void ReplaceInFullBuild(ListBuild& b, int16_t p) {
  const int place = FirstUnavailablePlace(b.list, b.length);
  if (place >= 0) b.list[place] = p;
}

// A player of the club joins the build, counted under the position.
inline void ListInBuild(ListBuild& b, int16_t p, int16_t position, bool out) {
  ++b.positions[SquadPositionGroup(position)];
  b.unavailable = static_cast<int16_t>(b.unavailable + (out ? 1 : 0));
  if (b.length < SQUAD_LIST_SIZE) b.list[b.length++] = p;
  else ReplaceInFullBuild(b, p);
}

// A player of the club the long way: one beyond the full records, or one
// whose digest flags a manager (or a boss). In the list when he is no
// manager, counted out when he cannot play.
void AddByRecordToBuild(ListBuild& b, int16_t p) {
  const int16_t position = ListPosition(p);
  if (position == POSITION_MANAGER) return;
  const bool out = Player_GetPosition(p) == POSITION_MANAGER || Injured(p) || Suspended(p) ||
                   (p < PlayerCount && Player_GetWage(p) == 0);
  ListInBuild(b, p, position, out);
}

// A player beyond the full records: in the list when he belongs to the club.
void AddBeyondRecordsToBuild(ListBuild& b, int16_t p, int16_t club) {
  if (OfClubList(p, club)) AddByRecordToBuild(b, p);
}

// Whether a player whose digest puts him at another club is on loan from the
// club.
bool LentByClub(int16_t p, int16_t club) { return Player_GetOnLoan(p) && Player_GetLoanClub(p) == club; }

// One player's turn in a list build: in the list when he belongs to the club
// and is no manager, counted out when he cannot play. A full record whose
// digest flags no manager (nor boss) plays at his stored position, the
// digest knows whether he has a wage and his condition whether he is
// injured or suspended, as the getters answer it.
[[gnu::always_inline]] inline void AddToBuild(ListBuild& b, int16_t p, int16_t club, const PlayerDigest* digests,
                                              const PlayerCondition* conditions, int16_t playerCount) {
  if (p < 0 || p >= playerCount) {
    AddBeyondRecordsToBuild(b, p, club);
    return;
  }
  const PlayerDigest d = digests[p];
  if (d.club != club && !LentByClub(p, club)) return;
  if ((d.flags & PLAYER_DIGEST_MANAGER) != 0) {
    AddByRecordToBuild(b, p);
    return;
  }
  const PlayerCondition c = conditions[p];
  const bool out = (d.flags & PLAYER_DIGEST_NO_WAGE) != 0 || (c.inFlag | c.suspension) != 0;
  ListInBuild(b, p, Player_GetStoredPosition(p), out);
}

// An empty list for the club, before its players are added.
void StartBuild(int16_t club) {
  for (auto& c : SquadPositionCounts) c = 0;
  for (auto& p : SquadList) p = -1;
  SquadListLength = 0;
  SquadListClub = club;
}

// The club's counts from the list just built; answers its available players.
int16_t FinishBuild(int16_t club, int16_t unavailable) {
  const int16_t available = static_cast<int16_t>(SquadListLength - unavailable);
  if (club >= 0 && club < NUM_CLUBS) {
    gCounts.size[club] = SquadListLength;
    gCounts.available[club] = available;
  }
  return available;
}

// The build into the current list, and the club's counts from it.
int16_t StoreBuild(int16_t club, const ListBuild& b) {
  StartBuild(club);
  std::copy(b.list, b.list + b.length, SquadList);
  SquadListLength = static_cast<int16_t>(b.length);
  std::copy(std::begin(b.positions), std::end(b.positions), SquadPositionCounts);
  return FinishBuild(club, b.unavailable);
}

// The club's list from its players and the given players on loan (each in
// player order; nobody in both is visited twice), as a pass over the players
// at the club or on loan visits them. The build changes no club and no loan
// flag, so the lists hold while it walks them.
int16_t BuildFromLists(int16_t club, PlayerIndexList members, const int16_t* lent, int32_t lentCount) {
  ListBuild b;
  const PlayerDigest* digests = Player_Digests();
  const PlayerCondition* conditions = Player_Conditions();
  const int16_t playerCount = PlayerCount;

  // Of the players on loan, only those whose turn can add anything: beyond
  // the full records, of the club by their digest, or on loan from it (most
  // are on loan between other clubs). Then the walk of the club's players
  // mostly meets none of them.
  constexpr int32_t kKeptLentLimit = 64;
  int16_t keptLent[kKeptLentLimit];
  if (lentCount <= kKeptLentLimit) {
    int32_t kept = 0;
    for (int32_t k = 0; k < lentCount; ++k) {
      const int16_t p = lent[k];
      if (p < 0 || p >= playerCount || digests[p].club == club || LentByClub(p, club)) keptLent[kept++] = p;
    }
    lent = keptLent;
    lentCount = kept;
  }

  // The two lists merged in player order (once the players on loan are
  // done, the rest of the club's players one after another).
  int32_t i = 0, j = 0;
  for (;;) {
    int16_t p;
    if (j >= lentCount) {
      if (i >= members.count) break;
      p = members.players[i++];
    } else if (i < members.count && members.players[i] < lent[j]) {
      p = members.players[i++];
    } else if (i >= members.count || lent[j] < members.players[i]) {
      p = lent[j++];
    } else {
      p = members.players[i];
      ++i;
      ++j;
    }
    AddToBuild(b, p, club, digests, conditions, playerCount);
  }
  return StoreBuild(club, b);
}

// ---- the kept squad counts ----
//
// What the build of every list and the count of every squad store is, for
// each club, how many players its list would take (its own and those it has
// lent out, managers left out) and how many of them cannot play. Each full
// record's share of those sums depends only on his digest (club, manager and
// wage flags), his condition (injured, suspended), whether he is on loan and
// from which club, and for a player whose digest flags a manager (or a boss)
// on his record. So the sums are kept, and brought up to date by looking
// again at just the players whose digest or condition changed since (from
// their change logs), every player on loan (and every one who was, when the
// loans changed) and, when a role was written since (PlayerRoleWrites), every
// flagged player; everyone again when a log cannot name its changes.

// One full record's share of the sums.
struct SquadShare {
  int16_t club = -1;      // the club 0-249 whose own player he is, else -1
  int16_t lentFrom = -1;  // the club 0-249 he is on loan from when that is not his club, else -1
  bool listed = false;    // a list takes him: no manager
  bool out = false;       // listed, and cannot play
};
bool operator==(const SquadShare& a, const SquadShare& b) {
  return a.club == b.club && a.lentFrom == b.lentFrom && a.listed == b.listed && a.out == b.out;
}

struct KeptSquadCounts {
  bool built = false;
  int32_t count = 0;  // the player count the shares are of
  uint64_t digestChanges = 0, conditionChanges = 0, roleWrites = 0;
  int32_t listed[NUM_CLUBS] = {};
  int32_t out[NUM_CLUBS] = {};
  SquadShare shares[MAX_PLAYERS];
  // The players whose digest flagged a manager when last looked at (and
  // perhaps some who no longer are), a flag each for who is among them.
  std::vector<int16_t> flagged;
  bool isFlagged[MAX_PLAYERS] = {};
  // The players on loan and the clubs they are on loan from, when last looked at.
  std::vector<std::pair<int16_t, int16_t>> loans;
};
KeptSquadCounts gKept;

void ForgetKeptSquadCounts() {
  gKept.built = false;
  gKept.loans.clear();
}

// The player's share, but for the club he is on loan from, which is given.
SquadShare ShareLentFrom(int16_t p, const PlayerDigest& d, const PlayerCondition& c, int16_t lentFrom) {
  SquadShare s;
  if (IsWorldClub(d.club)) s.club = d.club;
  s.lentFrom = lentFrom;
  if ((d.flags & PLAYER_DIGEST_MANAGER) == 0) {
    s.listed = true;
    s.out = (d.flags & PLAYER_DIGEST_NO_WAGE) != 0 || c.inFlag != 0 || c.suspension != 0;
  } else {
    s.listed = ListPosition(p) != POSITION_MANAGER;
    s.out = s.listed && (Player_GetPosition(p) == POSITION_MANAGER || Injured(p) || Suspended(p) ||
                         Player_GetWage(p) == 0);
  }
  return s;
}

// The club 0-249 the player is on loan from when that is not his club, else -1.
int16_t LentFromOf(int16_t p, const PlayerDigest& d) {
  if (!Player_GetOnLoan(p)) return -1;
  const int16_t from = Player_GetLoanClub(p);
  return from != d.club && IsWorldClub(from) ? from : int16_t{-1};
}

void AddShare(KeptSquadCounts& k, const SquadShare& s, int32_t sign) {
  const int32_t listed = s.listed ? sign : 0, out = s.out ? sign : 0;
  if (s.club >= 0) {
    k.listed[s.club] += listed;
    k.out[s.club] += out;
  }
  if (s.lentFrom >= 0) {
    k.listed[s.lentFrom] += listed;
    k.out[s.lentFrom] += out;
  }
}

// The player's share worked out again (the club he is on loan from as
// `lentFrom` gives it), the sums moved when it changed.
void LookAgainLentFrom(KeptSquadCounts& k, int16_t p, const PlayerDigest* digests, const PlayerCondition* conditions,
                       int16_t lentFrom) {
  const PlayerDigest& d = digests[p];
  const SquadShare now = ShareLentFrom(p, d, conditions[p], lentFrom);
  SquadShare& kept = k.shares[p];
  if ((d.flags & PLAYER_DIGEST_MANAGER) != 0 && !k.isFlagged[p]) {
    k.isFlagged[p] = true;
    k.flagged.push_back(p);
  }
  if (now == kept) return;
  AddShare(k, kept, -1);
  AddShare(k, now, 1);
  kept = now;
}

void LookAgain(KeptSquadCounts& k, int16_t p, const PlayerDigest* digests, const PlayerCondition* conditions) {
  LookAgainLentFrom(k, p, digests, conditions, LentFromOf(p, digests[p]));
}

// Looks again at the players the changes name; false when one of them cannot
// be named (everyone is then looked at).
template <typename ChangeOf>
bool FollowSquadChanges(KeptSquadCounts& k, const PlayerDigest* digests, const PlayerCondition* conditions,
                        uint64_t since, uint64_t now, ChangeOf changeOf) {
  for (uint64_t change = since + 1; change <= now; ++change) {
    const int16_t p = changeOf(change);
    if (p < 0 || p >= k.count) return false;
    // The club he is on loan from as it was: every player on loan now or
    // before is looked at again after the changes.
    LookAgainLentFrom(k, p, digests, conditions, k.shares[p].lentFrom);
  }
  return true;
}

// The players on loan now, each with the club he is on loan from.
void ReadLoans(std::vector<std::pair<int16_t, int16_t>>& loans) {
  loans.clear();
  const PlayerIndexList lent = Player_ListOnLoan();
  for (int32_t i = 0; i < lent.count; ++i) loans.emplace_back(lent.players[i], Player_GetLoanClub(lent.players[i]));
}

// Brings the sums up to date.
void KeepSquadCounts() {
  KeptSquadCounts& k = gKept;
  const PlayerDigest* digests = Player_Digests();
  const PlayerCondition* conditions = Player_Conditions();
  const uint64_t digestChanges = Player_DigestChanges();
  const uint64_t conditionChanges = Player_ConditionChanges();
  const int32_t count = std::min<int32_t>(PlayerCount, MAX_PLAYERS);
  std::vector<std::pair<int16_t, int16_t>> loans;
  ReadLoans(loans);
  bool whole = !k.built || k.count != count;
  if (!whole)
    whole = !FollowSquadChanges(k, digests, conditions, k.digestChanges, digestChanges, Player_DigestChangeOf) ||
            !FollowSquadChanges(k, digests, conditions, k.conditionChanges, conditionChanges,
                                Player_ConditionChangeOf);
  if (whole) {
    k.built = true;
    k.count = count;
    std::fill(std::begin(k.listed), std::end(k.listed), 0);
    std::fill(std::begin(k.out), std::end(k.out), 0);
    for (const int16_t p : k.flagged) k.isFlagged[p] = false;
    k.flagged.clear();
    for (int32_t p = 0; p < count; ++p) {
      k.shares[p] = SquadShare{};
      LookAgain(k, static_cast<int16_t>(p), digests, conditions);
    }
  } else {
    // A flagged player's share reads his role from his record; a loan is not
    // in the logs.
    if (PlayerRoleWrites != k.roleWrites)
      for (const int16_t p : k.flagged)
        if (p < count) LookAgain(k, p, digests, conditions);
    if (loans != k.loans)
      for (const auto& loan : k.loans)
        if (loan.first >= 0 && loan.first < count) LookAgain(k, loan.first, digests, conditions);
    for (const auto& loan : loans)
      if (loan.first >= 0 && loan.first < count) LookAgain(k, loan.first, digests, conditions);
  }
  k.loans.swap(loans);
  k.roleWrites = PlayerRoleWrites;
  k.digestChanges = digestChanges;
  k.conditionChanges = conditionChanges;
}

}  // namespace

int16_t BuildClubSquadList(int16_t club) {
  const PlayerIndexList members = Player_ListAtClub(club);
  if (members.players != nullptr) {
    const PlayerIndexList lent = Player_ListOnLoan();
    return BuildFromLists(club, members, lent.players, lent.count);
  }
  // A club the index does not keep: the pass over the records.
  ListBuild b;
  const PlayerDigest* digests = Player_Digests();
  const PlayerCondition* conditions = Player_Conditions();
  const int16_t playerCount = PlayerCount;
  for (int16_t p = Player_NextAtClubOrOnLoan(0, club); p >= 0; p = Player_NextAtClubOrOnLoan(p + 1, club))
    AddToBuild(b, p, club, digests, conditions, playerCount);
  return StoreBuild(club, b);
}

void BuildEverySquadList() {
  // Every club's counts but the last's from the kept sums, as a build of its
  // list stores them; the last club's list is built, and stays the current
  // list.
  KeepSquadCounts();
  const KeptSquadCounts& k = gKept;
  for (int16_t club = 0; club < NUM_CLUBS - 1; ++club) {
    const int16_t size = static_cast<int16_t>(std::min<int32_t>(k.listed[club], SQUAD_LIST_SIZE));
    gCounts.size[club] = size;
    gCounts.available[club] = static_cast<int16_t>(size - k.out[club]);
  }
  // The last club's list looks only at the players on loan from it among
  // those on loan (the others belong to it only when they are at it, and so
  // among its players).
  constexpr int16_t kLast = NUM_CLUBS - 1;
  std::vector<int16_t> lent;
  for (const auto& loan : k.loans)
    if (loan.second == kLast) lent.push_back(loan.first);
  BuildFromLists(kLast, Player_ListAtClub(kLast), lent.data(), static_cast<int32_t>(lent.size()));
}

int16_t getsquadsize(int16_t club) {
  if (club < 0 || club >= NUM_CLUBS) {
    std::printf("Invalid team access in getsquadsize '%d'", club);
    return 1;
  }
  return gCounts.available[club];
}

int16_t GetClubListedCount(int16_t club) { return club >= 0 && club < NUM_CLUBS ? gCounts.size[club] : int16_t{0}; }

void AppendToSquadList(int16_t player) {
  if (player < 0) return;
  if (SquadListLength < APPEND_LIMIT) {
    SquadList[SquadListLength++] = player;
    return;
  }
  const int place = FirstUnavailablePlace(SquadList, SQUAD_LIST_SIZE);
  if (place >= 0) SquadList[place] = player;
}

void CountAllClubSquads(int16_t counts[NUM_CLUBS]) {
  // This runs more than once a day: from the kept sums.
  KeepSquadCounts();
  for (int16_t club = 0; club < NUM_CLUBS; ++club) counts[club] = static_cast<int16_t>(gKept.listed[club]);
}

int16_t CountClubSquadPlayers(int16_t club) {
  const PlayerIndexList members = Player_ListAtClub(club);
  if (members.players != nullptr) {
    // The club's own players, then those on loan from it elsewhere, from the
    // index of who plays where; the digest says who is no manager (nor boss)
    // without reading his record.
    const PlayerDigest* digests = Player_Digests();
    const auto manager = [digests](int16_t p) {
      return (digests[p].flags & PLAYER_DIGEST_MANAGER) != 0 && ListPosition(p) == POSITION_MANAGER;
    };
    int16_t count = 0;
    for (int32_t k = 0; k < members.count; ++k)
      if (!manager(members.players[k])) ++count;
    const PlayerIndexList lent = Player_ListOnLoan();
    for (int32_t k = 0; k < lent.count; ++k) {
      const int16_t p = lent.players[k];
      if (digests[p].club != club && Player_GetLoanClub(p) == club && !manager(p)) ++count;
    }
    return count;
  }
  int16_t count = 0;
  for (int16_t p = Player_NextAtClubOrOnLoan(0, club); p >= 0; p = Player_NextAtClubOrOnLoan(p + 1, club))
    if (OfClubList(p, club) && ListPosition(p) != POSITION_MANAGER) ++count;
  return count;
}

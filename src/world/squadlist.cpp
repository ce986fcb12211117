#include "world/squadlist.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "engine/reset.h"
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

int PositionGroup(int position) { return position == 0 ? 0 : position <= 4 ? 1 : position <= 9 ? 2 : 3; }

bool Injured(int16_t p) { return Player_GetInFlag(p) != 0; }
bool Suspended(int16_t p) { return Player_IsUnderSuspension(p) != 0; }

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

// The first listed place whose player is injured or suspended, else -1.
int FirstUnavailablePlace() {
  for (int i = 0; i < SQUAD_LIST_SIZE; ++i) {
    const int16_t listed = SquadList[i];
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

// The first place of the build whose player is injured or suspended, else -1
// (FirstUnavailablePlace over the build's list).
int FirstUnavailableBuildPlace(const ListBuild& b) {
  for (int i = 0; i < b.length; ++i) {
    const int16_t listed = b.list[i];
    if (listed >= 0 && (Injured(listed) || Suspended(listed))) return i;
  }
  return -1;
}

// A player of the club joins a build that is full: he takes the place of the
// first injured or suspended player, if any.
void ReplaceInFullBuild(ListBuild& b, int16_t p) {
  const int place = FirstUnavailableBuildPlace(b);
  if (place >= 0) b.list[place] = p;
}

// A player of the club joins the build, counted under the position.
void ListInBuild(ListBuild& b, int16_t p, int16_t position, bool out) {
  ++b.positions[PositionGroup(position)];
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
inline void AddToBuild(ListBuild& b, int16_t p, int16_t club, const PlayerDigest* digests,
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
  // ListInBuild, written out for the players most lists are made of.
  const PlayerCondition c = conditions[p];
  ++b.positions[PositionGroup(Player_GetStoredPosition(p))];
  const bool out = (d.flags & PLAYER_DIGEST_NO_WAGE) != 0 || (c.inFlag | c.suspension) != 0;
  b.unavailable = static_cast<int16_t>(b.unavailable + (out ? 1 : 0));
  if (b.length < SQUAD_LIST_SIZE) b.list[b.length++] = p;
  else ReplaceInFullBuild(b, p);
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

  int32_t i = 0, j = 0;
  while (i < members.count || j < lentCount) {
    int16_t p;
    if (j >= lentCount || (i < members.count && members.players[i] < lent[j])) {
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

// A player the count below looks at the long way: one beyond the full
// records, or one whose digest flags a manager (or a boss), as AddToBuild
// takes him.
void CountByRecord(int16_t p, int16_t club, int32_t* listed, int32_t* unavailable) {
  if (p < 0 || p >= PlayerCount) {  // not reached: the index lists full records
    if (!OfClubList(p, club) || ListPosition(p) == POSITION_MANAGER) return;
    ++*listed;
    if (Player_GetPosition(p) == POSITION_MANAGER || Injured(p) || Suspended(p)) ++*unavailable;
    return;
  }
  if (ListPosition(p) == POSITION_MANAGER) return;
  ++*listed;
  if (Player_GetPosition(p) == POSITION_MANAGER || Injured(p) || Suspended(p) || Player_GetWage(p) == 0)
    ++*unavailable;
}

// The counts a build of the club's list stores, without the list: every
// player the build would list counts, the list's length stops at its size,
// and each one who cannot play is counted out, listed or not. A full record
// whose digest flags no manager has a stored position other than a
// manager's, so only a flagged one's position is read. The order the
// players are visited in does not matter to the counts: the club's own
// players first, then those it has lent out (a lent player at the club is
// among its own).
void CountFromLists(int16_t club, PlayerIndexList members, const int16_t* lent, int32_t lentCount,
                    const PlayerDigest* digests, const PlayerCondition* conditions) {
  const int16_t playerCount = PlayerCount;
  int32_t listed = 0, unavailable = 0;
  // Whether he is injured or suspended comes from his condition, as the
  // getters answer it.
  const auto count = [&](int16_t p, const PlayerDigest& d) {
    if ((d.flags & PLAYER_DIGEST_MANAGER) != 0) {
      CountByRecord(p, club, &listed, &unavailable);
      return;
    }
    ++listed;
    const PlayerCondition& c = conditions[p];
    if ((d.flags & PLAYER_DIGEST_NO_WAGE) != 0 || c.inFlag != 0 || c.suspension != 0) ++unavailable;
  };
  for (int32_t k = 0; k < members.count; ++k) {
    const int16_t p = members.players[k];
    if (p < 0 || p >= playerCount) {
      CountByRecord(p, club, &listed, &unavailable);
      continue;
    }
    const PlayerDigest& d = digests[p];
    if (d.club == club || (Player_GetOnLoan(p) && Player_GetLoanClub(p) == club)) count(p, d);
  }
  for (int32_t k = 0; k < lentCount; ++k) {
    const int16_t p = lent[k];
    if (p < 0 || p >= playerCount) {
      CountByRecord(p, club, &listed, &unavailable);
      continue;
    }
    const PlayerDigest& d = digests[p];
    if (d.club == club) continue;  // among its own players
    if (Player_GetOnLoan(p) && Player_GetLoanClub(p) == club) count(p, d);
  }
  const int16_t size = static_cast<int16_t>(std::min<int32_t>(listed, SQUAD_LIST_SIZE));
  gCounts.size[club] = size;
  gCounts.available[club] = static_cast<int16_t>(size - unavailable);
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
  // The players on loan sorted once by the club they are lent from: a club's
  // list then looks only at its own among them (the others belong to it only
  // when they are at it, and so among its players).
  static int16_t lentByClub[MAX_PLAYERS];
  int32_t first[NUM_CLUBS + 1] = {};
  const PlayerIndexList lent = Player_ListOnLoan();
  int32_t kept = 0;
  for (int32_t k = 0; k < lent.count; ++k) {
    const int16_t from = Player_GetLoanClub(lent.players[k]);
    if (from >= 0 && from < NUM_CLUBS) ++first[from + 1];
  }
  for (int c = 0; c < NUM_CLUBS; ++c) first[c + 1] += first[c];
  int32_t next[NUM_CLUBS];
  std::copy(first, first + NUM_CLUBS, next);
  for (int32_t k = 0; k < lent.count && kept < MAX_PLAYERS; ++k) {
    const int16_t from = Player_GetLoanClub(lent.players[k]);
    if (from >= 0 && from < NUM_CLUBS) {
      lentByClub[next[from]++] = lent.players[k];
      ++kept;
    }
  }
  // Only the last club's list stays in the current list: the others' counts
  // are all that is kept of them.
  const PlayerDigest* digests = Player_Digests();
  const PlayerCondition* conditions = Player_Conditions();
  for (int16_t club = 0; club < NUM_CLUBS; ++club) {
    const PlayerIndexList members = Player_ListAtClub(club);
    const int16_t* const own = lentByClub + first[club];
    const int32_t ownCount = first[club + 1] - first[club];
    if (club == NUM_CLUBS - 1)
      BuildFromLists(club, members, own, ownCount);
    else
      CountFromLists(club, members, own, ownCount, digests, conditions);
  }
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
  const int place = FirstUnavailablePlace();
  if (place >= 0) SquadList[place] = player;
}

void CountAllClubSquads(int16_t counts[NUM_CLUBS]) {
  std::fill(counts, counts + NUM_CLUBS, int16_t{0});
  const PlayerDigest* digests = Player_Digests();
  // This runs over every player more than once a day: the digest says who
  // is no manager (nor boss) without reading his record.
  const auto manager = [digests](int16_t p) {
    return (digests[p].flags & PLAYER_DIGEST_MANAGER) != 0 && ListPosition(p) == POSITION_MANAGER;
  };
  // Each club's own players from the index of who plays where: the players
  // of no world club are not visited at all.
  for (int16_t club = 0; club < NUM_CLUBS; ++club) {
    const PlayerIndexList members = Player_ListAtClub(club);
    int16_t count = 0;
    for (int32_t k = 0; k < members.count; ++k) count += manager(members.players[k]) ? 0 : 1;
    counts[club] = count;
  }
  // A player on loan counts for the club that lent him too.
  const PlayerIndexList lent = Player_ListOnLoan();
  for (int32_t k = 0; k < lent.count; ++k) {
    const int16_t p = lent.players[k];
    if (p < 0 || p >= PlayerCount || manager(p)) continue;
    const int16_t owner = Player_GetLoanClub(p);
    if (owner != digests[p].club && owner >= 0 && owner < NUM_CLUBS) ++counts[owner];
  }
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

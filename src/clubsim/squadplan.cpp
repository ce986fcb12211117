#include "clubsim/squadplan.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "clubsim/simcounts.h"
#include "clubsim/squad.h"
#include "world/squadlist.h"
#include "clubsim/teamsel.h"
#include "clubsim/valuation.h"
#include "engine/reset.h"
#include "world/seasonstate.h"
#include "world/clubs.h"
#include "world/funcs.h"
#include "world/lists.h"
#include "world/nationality.h"
#include "world/players.h"
#include "world/playerstats.h"
#include "world/textmess.h"

const int32_t PriceBands[NUM_PRICE_BANDS] = {500000,  1000000,  2000000,  3500000,  5000000,
                                             7500000, 10000000, 15000000, 20000000, 25000000};

constexpr int8_t PositionRatingWeights[NUM_STORED_POSITIONS][NUM_RATING_COLUMNS] = {
    {60, 0, 0, 0, 0, 0, 60, 0, 0, 10, 0, 10, 10},   {0, 65, 25, 0, 0, 0, 10, 0, 25, 10, 15, 10, 0},
    {0, 65, 5, 0, 25, 0, 10, 0, 5, 20, 0, 10, 10},  {0, 50, 25, 0, 0, 15, 10, 0, 30, 0, 10, 10, 0},
    {0, 65, 25, 0, 15, 0, 0, 0, 5, 10, 10, 10, 10}, {0, 35, 50, 10, 0, 0, 0, 10, 0, 25, 10, 5, 5},
    {0, 40, 45, 0, 0, 0, 0, 0, 0, 55, 10, 0, 0},    {0, 10, 80, 10, 0, 0, 0, 20, 0, 0, 20, 0, 10},
    {0, 0, 45, 35, 0, 20, 0, 0, 15, 20, 5, 10, 0},  {0, 0, 35, 20, 0, 25, 10, 0, 40, 0, 10, 10, 0},
    {0, 0, 25, 55, 15, 0, 0, 0, 5, 25, 5, 10, 10},  {0, 0, 0, 55, 25, 0, 10, 0, 20, 20, 10, 10, 0},
    {0, 0, 0, 65, 0, 0, 15, 0, 15, 15, 20, 10, 10},
};

TransferWorkingSet TransferWork;

namespace {

constexpr int NEWS_LISTED_AT_REQUEST = 6;
constexpr int NEWS_FORCED_TO_LIST = 7;
constexpr int NEWS_TRANSFER_REFUSED = 93;
constexpr int NEWS_SURPLUS_LISTED = 94;
constexpr int POSITION_TYPE_TEXT_BASE = 300;

// What each rating column reads: an ability stat (0-7), a physical stat
// (8-14) or personality stat 19.
constexpr int kColumnStat[NUM_RATING_COLUMNS] = {0, 2, 3, 4, 1, 5, 9, 13, 8, 10, 19, 6, 14};

enum class Stats { Present, Potential };

// The weights by position again, sixteen columns wide for a rating's sum
// worked out as one dot product: the thirteen rated columns, stat 11 at 20
// for every position, and two empty columns.
constexpr int SLOT_COLUMNS = 16;
constexpr int SLOT_STAT11_COLUMN = NUM_RATING_COLUMNS;
struct SlotWeightRows {
  alignas(32) int16_t w[NUM_STORED_POSITIONS][SLOT_COLUMNS];
};
constexpr SlotWeightRows MakeSlotWeightRows() {
  SlotWeightRows rows{};
  for (int position = 0; position < NUM_STORED_POSITIONS; ++position) {
    for (int c = 0; c < NUM_RATING_COLUMNS; ++c) rows.w[position][c] = PositionRatingWeights[position][c];
    rows.w[position][SLOT_STAT11_COLUMN] = 20;
  }
  return rows;
}
constexpr SlotWeightRows kSlotWeightRows = MakeSlotWeightRows();

// The ratings of each player at each position, kept beside his kept stats.
// The present ones are worked out from his present stats 0-14, personality
// stat 19 and whether he is a keeper alone: they hold while those read as
// they did when the ratings were worked out, looked at again only when the
// stat cache's entry for him has changed since (a new serial; most often
// his growth moved without moving a stat). The potential ones are worked out
// from his fields other than his training and career appearances (which
// make only his growth, and a potential stat does not read it) under the
// stat tables: they are looked at again when the entry's serial moves, and
// kept when those fields and the tables (the entry's mark) are as they were.
// The last present place is the goal for an outfield player without the
// squad planning's quarter.
constexpr int32_t NOT_RATED = INT32_MIN;
constexpr int KEPT_RATINGS = NUM_STORED_POSITIONS + 1;
constexpr int WEIGHED_VALUES = PLAYER_STATS_KEPT + 2;  // stats 0-14, stat 19, outfield player or not
// A kept present rating is most often asked for alone, of one player after
// another: what that reads (the serial and the ratings) fills the row's
// first cache line.
struct alignas(64) KeptRatings {
  uint64_t serial = 0;  // the serial the present ratings were last found current under; none is 0
  int32_t ratings[KEPT_RATINGS] = {};
  uint64_t potentialSerial = 0;        // the serial the potential ratings were last found current under; none is 0
  uint32_t potentialMark = 0;          // the stat tables (the entry's mark) the potential ratings were worked out under
  PlayerStatFields potentialFields{};  // the fields they were worked out from
  int16_t weighed[WEIGHED_VALUES] = {};  // what the present ratings were worked out from
  int32_t potentials[NUM_STORED_POSITIONS] = {};
};
static_assert(offsetof(KeptRatings, ratings) + sizeof(KeptRatings::ratings) <= 64, "the present ratings fill one line");
// One row per player, all zero (no serial) from the start: a static table
// the program never clears, so that only the pages of the players rated are
// ever touched (a table allocated and cleared when first needed touched all
// 4.8 MB of it at once).
KeptRatings gKeptRatingRows[MAX_PLAYERS];
KeptRatings* const gKeptRatings = gKeptRatingRows;

// Whether two readings of a player's fields give the same potential stats:
// all but his training and career appearances count.
bool SamePotentialInputs(const PlayerStatFields& a, const PlayerStatFields& b) {
  return a.storedPosition == b.storedPosition && a.initial == b.initial && a.surname == b.surname &&
         a.personalityStats == b.personalityStats && a.physicalStats == b.physicalStats &&
         a.abilityStats == b.abilityStats && a.abilityCurve == b.abilityCurve && a.age == b.age;
}

// The ratings kept for the player (0 .. MAX_PLAYERS - 1), those of the kind
// asked for emptied first when what they were worked out from has changed.
KeptRatings& KeptRow(int16_t player, PlayerStatCacheEntry& entry, Stats which) {
  KeptRatings& k = gKeptRatings[player];
  if (which == Stats::Potential) {
    if (k.potentialSerial != entry.serial) {
      if (k.potentialSerial == 0 || k.potentialMark != entry.mark ||
          !SamePotentialInputs(k.potentialFields, entry.fields)) {
        k.potentialMark = entry.mark;
        k.potentialFields = entry.fields;
        std::fill(std::begin(k.potentials), std::end(k.potentials), NOT_RATED);
      }
      k.potentialSerial = entry.serial;
    }
    return k;
  }
  const uint64_t serial = PlayerStat_SerialOf(entry);
  if (k.serial != serial) {
    int16_t now[WEIGHED_VALUES];
    const int16_t* const present = PlayerStat_PresentStats(entry);
    std::copy(present, present + PLAYER_STATS_KEPT, now);
    now[PLAYER_STATS_KEPT] = PlayerStat_FromFields(entry.fields, 19);
    now[PLAYER_STATS_KEPT + 1] = entry.fields.storedPosition != 0 ? 1 : 0;
    if (k.serial == 0 || !std::equal(std::begin(now), std::end(now), std::begin(k.weighed))) {
      std::copy(std::begin(now), std::end(now), std::begin(k.weighed));
      std::fill(std::begin(k.ratings), std::end(k.ratings), NOT_RATED);
    }
    k.serial = serial;
  }
  return k;
}

// Where the player's rating at the position is kept (NOT_RATED until worked
// out).
int32_t* KeptRating(int16_t player, PlayerStatCacheEntry& entry, int16_t position, bool keeperRule, Stats which) {
  if (player < 0 || player >= MAX_PLAYERS) return nullptr;
  KeptRatings& k = KeptRow(player, entry, which);
  if (which == Stats::Potential) return keeperRule ? &k.potentials[position] : nullptr;
  // In goal an outfield player rates apart with the quarter and without it.
  const bool whole = position == 0 && !keeperRule && entry.fields.storedPosition != 0;
  return &k.ratings[whole ? NUM_STORED_POSITIONS : position];
}

int32_t StatOf(int16_t player, int stat, Stats which) {
  if (stat >= 15) return Player_GetPersonalityStat(player, stat);
  if (which == Stats::Present)
    return stat < 8 ? Player_GetAbilityStat(player, stat) : Player_GetPhysicalStat(player, stat);
  const int16_t age = Player_GetAge(player);
  const int32_t years = age < 7 ? 8 - age : 1;
  return stat < 8 ? Player_GetAbilityPotential(player, stat, years) : Player_GetPhysicalPotential(player, stat, years);
}

// keeperRule: an outfield player rated in goal keeps a quarter of the
// first column (the squad planning's rule; the team selection has none).
int32_t Rate(int16_t player, int16_t position, Stats which, bool keeperRule = true) {
  if (position < 0 || position >= NUM_STORED_POSITIONS) return 0;
  const int8_t* w = PositionRatingWeights[position];
  if (player < 0 || player >= PlayerTotalCount) {
    // No such player: the stat getters stop the program with their message.
    for (int c = 0; c < NUM_RATING_COLUMNS; ++c)
      if (w[c] != 0) StatOf(player, kColumnStat[c], which);
    return StatOf(player, 11, which);
  }
  // Every stat from the player's fields read once: those his stat cache
  // entry holds while a scope is alive, else from his record.
  PlayerStatCacheEntry* const entry = PlayerStat_KeptEntry(player);
  PlayerStatFields read;
  if (entry == nullptr) Player_ReadStatFields(player, &read);
  const PlayerStatFields& f = entry != nullptr ? entry->fields : read;
  const int32_t years = f.age < 7 ? 8 - f.age : 1;
  PlayerStatCacheEntry* const kept = which == Stats::Present ? entry : nullptr;
  // A rating already worked out from the same kept stats is given again.
  int32_t* const rated = entry != nullptr ? KeptRating(player, *entry, position, keeperRule, which) : nullptr;
  if (rated != nullptr && *rated != NOT_RATED) return *rated;
  // The present stats of a kept entry are read all at once.
  const int16_t* const present = kept != nullptr ? PlayerStat_PresentStats(*kept) : nullptr;
  const auto stat = [&](int s) -> int32_t {
    if (present != nullptr && s < PLAYER_STATS_KEPT) return present[s];
    return which == Stats::Present ? PlayerStat_FromFields(f, s) : PlayerStat_PotentialFromFields(f, s, years);
  };
  int32_t sum = 0;
  if (w[0] != 0) {
    const int32_t term = w[0] * stat(kColumnStat[0]);
    sum = keeperRule && position == 0 && f.storedPosition != 0 ? term / 4 : term;
  }
  for (int c = 1; c < NUM_RATING_COLUMNS; ++c)
    if (w[c] != 0) sum += w[c] * stat(kColumnStat[c]);
  sum += 20 * stat(11);
  if (rated != nullptr) *rated = sum;
  return sum;
}

// The position group of a stored position: 0 keepers, 1 defence, 2 midfield,
// 3 attack; -1 for a manager.
int GroupOf(int16_t position) {
  if (position == 0) return 0;
  if (position >= 1 && position <= 4) return 1;
  if (position >= 5 && position <= 9) return 2;
  if (position >= 10 && position <= 12) return 3;
  return -1;
}

// The formation row of the current manager: his tactic code and personality
// band, each held to the table.
const FormationSlot* FormationRow() {
  const int16_t m = CurrentManager >= 0 ? CurrentManager : NO_MANAGER_PLAYER;
  const int tactic = std::clamp<int>(GetPlayerTacticType(m), 0, NUM_TACTIC_CODES - 1);
  const int band = std::clamp<int>(GetPlayerPersonalityBand(m), 0, NUM_PERSONALITY_BANDS - 1);
  return FormationSlots[tactic][band];
}

// The cover of each position group in percent of what the formation asks
// (keepers against two).
void CoverRatios(int32_t ratios[4]) {
  const FormationSlot* row = FormationRow();
  int32_t need[4] = {2, 0, 0, 0};
  for (int s = 0; s < FORMATION_OUTFIELD_SLOTS; ++s) {
    const int g = GroupOf(row[s].position);
    if (g > 0) ++need[g];
  }
  for (int g = 0; g < 4; ++g) ratios[g] = SquadPositionCounts[g] * 100 / std::max<int32_t>(need[g], 1);
}

bool IsInjured(int16_t p) { return Player_GetInFlag(p) != 0; }

void PostListingNews(int kind, int16_t club, int16_t player) {
  const int16_t type = GNW_GetPositionType(player);
  SetNewsArgs(club, -1, player, CurrentManager, -1, static_cast<int16_t>(type + POSITION_TYPE_TEXT_BASE), -1, -1,
              -1);
  ShowNewsMessage(GetRandomNewsText(kind), 0, NEWS_SHOW_HUMAN_CLUB, club, -1);
}

void ListForSale(int16_t player) {
  ++ClubSimCount.listed;
  Player_SetTxList(player, 1);
  Player_SetSaleStatus(player, 0);
}

}  // namespace

bool NationalityCountsForeign(int16_t nationality) {
  if (nationality < 0 || nationality >= NUM_NATIONALITIES) return false;
  const int16_t group = NationalityGroup(nationality);
  return group != NATION_GROUP_BRITISH_ISLES && group != NATION_GROUP_WESTERN_EUROPE &&
         group != NATION_GROUP_SOUTHERN_EUROPE && group != NATION_GROUP_NORDIC;
}

namespace {

// The rating of the kind asked for when it is kept and still holds, else
// null: the player's kept stats are current, and his ratings still hold
// for them (they are looked at again when the stats' serial moved). Rate
// finds the same, the long way.
const int32_t* HeldRating(int16_t player, int16_t position, Stats which) {
  if (position < 0 || position >= NUM_STORED_POSITIONS || player < 0 || player >= PlayerTotalCount) return nullptr;
  PlayerStatCacheEntry* const entry = PlayerStat_KeptEntry(player);
  if (entry == nullptr) return nullptr;
  const KeptRatings* k = &gKeptRatings[player];
  // (The potential ratings do not read the growth: the serial as it stands does for them.)
  if (which == Stats::Present ? k->serial != PlayerStat_SerialOf(*entry) : k->potentialSerial != entry->serial)
    k = &KeptRow(player, *entry, which);
  const int32_t* const rated = which == Stats::Present ? &k->ratings[position] : &k->potentials[position];
  return *rated != NOT_RATED ? rated : nullptr;
}

}  // namespace

int32_t RatePlayer(int16_t player, int16_t position) {
  const int32_t* const held = HeldRating(player, position, Stats::Present);
  return held != nullptr ? *held : Rate(player, position, Stats::Present);
}

int32_t RatePlayerPotential(int16_t player, int16_t position) {
  const int32_t* const held = HeldRating(player, position, Stats::Potential);
  return held != nullptr ? *held : Rate(player, position, Stats::Potential);
}
int32_t RatePlayerForSlot(int16_t player, int16_t position) {
  return Rate(player, position, Stats::Present, false);
}

void RatePlayerForSlots(int16_t player, int32_t ratings[NUM_STORED_POSITIONS]) {
  PlayerStatCacheEntry* const entry =
      player >= 0 && player < PlayerTotalCount ? PlayerStat_KeptEntry(player) : nullptr;
  if (entry == nullptr) {
    for (int16_t position = 0; position < NUM_STORED_POSITIONS; ++position)
      ratings[position] = RatePlayerForSlot(player, position);
    return;
  }
  // The kept present ratings, the goal's without the quarter in place of the
  // goal's with it for an outfield player.
  KeptRatings& k = KeptRow(player, *entry, Stats::Present);
  int32_t* const goal = &k.ratings[entry->fields.storedPosition != 0 ? NUM_STORED_POSITIONS : 0];
  std::copy(k.ratings, k.ratings + NUM_STORED_POSITIONS, ratings);
  ratings[0] = *goal;
  if (std::find(ratings, ratings + NUM_STORED_POSITIONS, NOT_RATED) == ratings + NUM_STORED_POSITIONS) return;
  // The columns' stats read once for every position still to work out; each
  // rating is then one sum of sixteen products, which the compiler takes
  // eight at a time.
  const int16_t* const present = PlayerStat_PresentStats(*entry);
  alignas(32) int16_t column[SLOT_COLUMNS] = {};
  for (int c = 0; c < NUM_RATING_COLUMNS; ++c) {
    const int s = kColumnStat[c];
    column[c] = s < PLAYER_STATS_KEPT ? present[s] : PlayerStat_FromFields(entry->fields, s);
  }
  column[SLOT_STAT11_COLUMN] = present[11];
  for (int position = 0; position < NUM_STORED_POSITIONS; ++position) {
    if (ratings[position] != NOT_RATED) continue;
    const int16_t* const w = kSlotWeightRows.w[position];
    int32_t sum = 0;
    for (int c = 0; c < SLOT_COLUMNS; ++c) sum += int32_t{w[c]} * int32_t{column[c]};
    ratings[position] = sum;
    *(position == 0 ? goal : &k.ratings[position]) = sum;
  }
}

int16_t WantedSquadSize(int32_t budget) {
  int16_t wanted = 16;
  for (int32_t band : PriceBands)
    if (band < budget) ++wanted;
  return wanted;
}

void AnalyseSquad(int16_t club) {
  TransferWorkingSet& w = TransferWork;
  const int32_t budget = GetClubSpendingBudget(club);
  EnsureSquadListOf(club);
  w.wanted = WantedSquadSize(budget);
  w.available = SquadListLength;
  w.foreign = 0;
  w.surplus = -1;
  w.requester = -1;
  int64_t shirtedSum = 0, listSum = 0;
  int32_t shirted = 0;
  int32_t weakest = 10000;
  int32_t ratios[4];
  CoverRatios(ratios);

  for (int i = 0; i < SquadListLength; ++i) {
    const int16_t p = SquadList[i];
    if (p < 0) continue;
    if (NationalityCountsForeign(Player_GetNationality(p))) ++w.foreign;
    if (Player_GetTxReq(p) != 0 && Player_GetTxList(p) == 0) w.requester = p;
    const int16_t position = Player_GetStoredPosition(p);
    const int32_t r = RatePlayer(p, position);
    if (Player_GetShirt(p) != 0) {
      shirtedSum += r;
      ++shirted;
    }
    listSum += r;
    if (Player_GetOnLoan(p) != 0) {
      --w.available;
    } else if (p < PlayerCount && Player_GetWage(p) == 0) {
      --w.available;
    } else if (Player_GetTxList(p) != 0) {
      --w.available;
    } else {
      if (Player_GetAge(p) < 3) continue;  // a young player is always counted
      const int32_t pr = RatePlayerPotential(p, position);
      const int g = GroupOf(position);
      const bool onlyKeeperCover = g == 0 && SquadPositionCounts[0] < 3;
      if (pr < weakest && g >= 0 && !onlyKeeperCover && ratios[g] >= 101) {
        w.surplus = p;
        weakest = pr;
      }
    }
    if (IsInjured(p) || Player_IsUnavailable(p) != 0 || Player_IsUnderSuspension(p) != 0 || Player_GetTxReq(p) != 0)
      --w.available;
  }
  w.shirtedAverage = shirted > 0 ? static_cast<int32_t>(shirtedSum / shirted) : 0;
  w.listAverage = SquadListLength > 0 ? static_cast<int32_t>(listSum / SquadListLength) : 0;
}

void DecideTransferListings(int16_t club) {
  TransferWorkingSet& w = TransferWork;
  const int16_t m = CurrentManager >= 0 ? CurrentManager : NO_MANAGER_PLAYER;
  const int32_t t = (200 - Player_GetPersonalityStat(m, 20)) / 4;
  const int16_t q = w.requester;
  if (q >= 0 && w.available >= w.wanted) {
    const int16_t shirt = Player_GetShirt(q);
    if (shirt == 0) {
      ListForSale(q);
      PostListingNews(NEWS_LISTED_AT_REQUEST, club, q);
    } else if (shirt > 11 && Player_GetMorale(q) < t) {
      ListForSale(q);
      --w.available;
      PostListingNews(NEWS_FORCED_TO_LIST, club, q);
    } else if (shirt <= 11 && Player_GetMorale(q) < t) {
      PostListingNews(NEWS_TRANSFER_REFUSED, club, q);
    }
  }
  if (w.available < w.wanted) {
    for (int i = 0; i < SquadListLength && w.available < w.wanted; ++i) {
      const int16_t p = SquadList[i];
      if (p < 0 || Player_GetTxList(p) == 0 || Player_GetTxReq(p) != 0) continue;
      Player_SetTxList(p, 0);
      ++w.available;
    }
  } else if (w.available > w.wanted && w.surplus >= 0 && Player_GetBossvane(w.surplus) == 0) {
    PostListingNews(NEWS_SURPLUS_LISTED, club, w.surplus);
    ListForSale(w.surplus);
    --w.available;
  }
}

void MarkBestPlayersNotForSale(int16_t club) {
  int16_t copy[SQUAD_LIST_SIZE];
  const int length = std::clamp<int>(SquadListLength, 0, SQUAD_LIST_SIZE);
  std::copy(SquadList, SquadList + length, copy);
  const int picks = Club_GetRep(club) / 4 + 2;
  // What the picks compare, read once per player: marking a player not for
  // sale changes neither anybody's listing nor his ratings.
  bool eligible[SQUAD_LIST_SIZE];
  int16_t positions[SQUAD_LIST_SIZE];
  int32_t potentials[SQUAD_LIST_SIZE], presents[SQUAD_LIST_SIZE];
  bool potentialKnown[SQUAD_LIST_SIZE] = {}, presentKnown[SQUAD_LIST_SIZE] = {};
  for (int i = 0; i < length; ++i) {
    const int16_t p = copy[i];
    eligible[i] = p >= 0 && Player_GetTxReq(p) == 0 && Player_GetTxList(p) == 0;
    if (eligible[i]) positions[i] = Player_GetStoredPosition(p);
  }
  const auto rating = [&](int i, bool present) {
    int32_t* kept = present ? presents : potentials;
    bool* known = present ? presentKnown : potentialKnown;
    if (!known[i]) {
      kept[i] = present ? RatePlayer(copy[i], positions[i]) : RatePlayerPotential(copy[i], positions[i]);
      known[i] = true;
    }
    return kept[i];
  };
  for (int k = 0; k < picks; ++k) {
    const bool last = k == picks - 1;
    int best = -1;
    int32_t bestRating = INT32_MIN;
    for (int i = 0; i < length; ++i) {
      if (copy[i] < 0 || !eligible[i]) continue;
      const int32_t r = rating(i, last);
      if (best < 0 || r > bestRating) {
        best = i;
        bestRating = r;
      }
    }
    if (best < 0) return;
    Player_SetSaleStatus(copy[best], 1);
    copy[best] = -1;
  }
}

void LoanListYoungPlayers(int16_t club) {
  (void)club;
  if (DayOfSeason == 0 || TransferWork.available <= TransferWork.wanted) return;
  for (int i = 0; i < SquadListLength; ++i) {
    const int16_t p = SquadList[i];
    if (p < 0) continue;
    Player_SetLoanList(p, 0);
    const bool young = p < PlayerCount && Player_GetWage(p) != 0 && !IsInjured(p) &&
                       Player_IsUnderSuspension(p) == 0 && Player_IsUnavailable(p) == 0 && Player_GetShirt(p) == 0 &&
                       Player_GetOnLoan(p) == 0 && Player_GetFatigue(p) == 0 && Player_GetBossvane(p) == 0 &&
                       Player_GetCareerApps(p) < 30 && Player_GetAge(p) < 3;
    if (young) Player_SetLoanList(p, 1);
  }
}

void ScoreSquadRatings(int16_t club) {
  for (int i = 0; i < SquadListLength; ++i) {
    const int16_t p = SquadList[i];
    if (p < 0 || Player_GetClub(p) != club) continue;
    const int16_t shirt = Player_GetShirt(p);
    if (shirt >= 1 && shirt <= 11) (void)RatePlayer(p, Player_GetStoredPosition(p));
  }
}

int32_t FindSquadNeed(int16_t club) {
  TransferWorkingSet& w = TransferWork;
  // The eleven: the keeper, then the row's slots by group in row order.
  int16_t slotPosition[11], slotSide[11];
  int slots = 0;
  slotPosition[slots] = 0;
  slotSide[slots++] = 0;
  int32_t need[4] = {2, 0, 0, 0};
  const FormationSlot* row = FormationRow();
  for (int g = 1; g <= 3; ++g)
    for (int s = 0; s < FORMATION_OUTFIELD_SLOTS; ++s)
      if (GroupOf(row[s].position) == g) {
        slotPosition[slots] = row[s].position;
        slotSide[slots++] = row[s].side;
        ++need[g];
      }

  int32_t ratios[4];
  for (int g = 0; g < 4; ++g) ratios[g] = SquadPositionCounts[g] * 100 / std::max<int32_t>(need[g], 1);
  static constexpr int16_t kShortPosition[4] = {0, 4, 5, 11};
  for (int g = 0; g < 4; ++g) {
    bool lowest = ratios[g] < 100;
    for (int o = 0; o < 4 && lowest; ++o)
      if (o != g && ratios[g] >= ratios[o]) lowest = false;
    if (!lowest) continue;
    w.searchAll = 1;
    w.wantedSide = 0;
    w.bidPosition = kShortPosition[g];
    const int country = GameCountry >= 0 && GameCountry < NUM_MONEY_COUNTRIES ? GameCountry : 0;
    return DivisionMinimumValue[country][MoneyDivision(club)] / 10;
  }

  // The best eleven of the list, slot by slot: each slot takes the best
  // rated player of its group not taken by an earlier slot (the first listed
  // of the best; a rating above 0). Each entry's group and rating are read
  // once, and the entries are sorted into their groups in list order: the
  // slots of a group all weigh the same players. A player listed twice is
  // taken at both his entries.
  const int length = std::clamp<int>(SquadListLength, 0, SQUAD_LIST_SIZE);
  int16_t groupEntries[4][SQUAD_LIST_SIZE];
  int groupCount[4] = {};
  int32_t entryRating[SQUAD_LIST_SIZE];
  bool taken[SQUAD_LIST_SIZE] = {};
  for (int i = 0; i < length; ++i) {
    const int16_t p = SquadList[i];
    if (p < 0) continue;
    const int group = GroupOf(Player_GetPosition(p));
    if (group < 0) continue;
    groupEntries[group][groupCount[group]++] = static_cast<int16_t>(i);
    entryRating[i] = NOT_RATED;
  }
  int16_t picked[11];
  int32_t pickedRating[11];
  for (int s = 0; s < slots; ++s) {
    const int group = GroupOf(slotPosition[s]);
    const int16_t* const entries = groupEntries[group];
    int best = -1;
    int32_t bestRating = 0;
    for (int k = 0; k < groupCount[group]; ++k) {
      const int i = entries[k];
      if (taken[i]) continue;
      const int16_t p = SquadList[i];
      if (entryRating[i] == NOT_RATED) entryRating[i] = RatePlayer(p, Player_GetStoredPosition(p));
      if (entryRating[i] > bestRating) {
        best = i;
        bestRating = entryRating[i];
      }
    }
    picked[s] = best >= 0 ? SquadList[best] : int16_t{-1};
    pickedRating[s] = bestRating;
    if (best >= 0)
      for (int k = 0; k < groupCount[group]; ++k)
        if (SquadList[entries[k]] == picked[s]) taken[entries[k]] = true;
  }
  int32_t lowest = NO_SQUAD_NEED;
  for (int s = 0; s < slots; ++s) {
    if (picked[s] < 0 || pickedRating[s] >= lowest) continue;
    lowest = pickedRating[s];
    w.bidPosition = slotPosition[s];
    w.wantedSide = slotSide[s];
    w.searchAll = 0;
  }
  return lowest;
}

void SquadPlan_Reset() {
  TransferWork = TransferWorkingSet{};
  TransferWork.surplus = -1;
  TransferWork.requester = -1;
}
REGISTER_RESET(RESET_CLUBSIM, SquadPlan_Reset);

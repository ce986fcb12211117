#include "clubsim/upkeep.h"
#include "clubsim/shared_codes.h"

#include <algorithm>

#include "clubsim/bids.h"
#include "clubsim/compbids.h"
#include "clubsim/contracts.h"
#include "clubsim/injuries.h"
#include "clubsim/squad.h"
#include "world/squadlist.h"
#include "clubsim/squadplan.h"
#include "clubsim/staffhire.h"
#include "clubsim/staffpool.h"
#include "clubsim/teamsel.h"
#include "clubsim/valuation.h"
#include "engine/rand.h"
#include "engine/reset.h"
#include "world/seasonstate.h"
#include "world/clubs.h"
#include "world/fixtures.h"
#include "world/funcs_deals.h"
#include "world/history.h"
#include "world/honours.h"
#include "world/lists.h"
#include "world/players.h"
#include "world/playerstats.h"
#include "world/textmess.h"

const int32_t OverdraftLimit[6] = {5000000, 2000000, 1000000, 500000, 50000, 50000};
int32_t HumanWagesPaid = 0;

namespace {

constexpr int16_t MATCH_SHIRTS = 11;
constexpr int16_t WAGES_AFTER_POSTDATE = 35;
constexpr int SHOPPING_CHANCE = 20;
constexpr int16_t TRANSFER_DAY_COMPETITION = 0;

constexpr int NEWS_LEFT_OUT = 80;
constexpr int NEWS_RELISHING = 81;
constexpr int NEWS_DEBUT = 98;

constexpr int TEAMWORK_DECAY_PERCENT = 35;
constexpr int SET_PIECE_DECAY_PERCENT = 25;

constexpr int FIRST_DROPPED_KIND = 9;
constexpr int LAST_DROPPED_KIND = 13;

struct ManagerEntry {
  int16_t kind, a, b;
};
ManagerEntry gManagerList[MANAGER_LIST_SIZE];

bool IsManager(int16_t player) {
  return Player_GetPosition(player) == POSITION_MANAGER || Player_GetManager(player) != 0;
}

void News(int kind, int16_t club, int16_t player) {
  SetNewsArgs(club, -1, player, -1, -1, -1, -1, -1, -1);
  ShowNewsMessage(GetRandomNewsText(kind), 0, NEWS_SHOW_HUMAN_CLUB, club, -1);
}

int32_t Decayed(int32_t value, int percent) { return value - value * percent / 100; }

bool ValidEntry(int16_t entry) { return entry >= 0 && entry < MANAGER_LIST_SIZE; }

}  // namespace

void ComputerSquadUpkeep(int16_t club, int16_t allowed) {
  CurrentManager = GetClubManager(club);
  BuildClubSquadList(club);
  if (IsTeamComplete(club, MATCH_SHIRTS) != 0) SelectMatchTeam(club, TRANSFER_DAY_COMPETITION, 0, 0);
  if (allowed != 0 && GameRandom() % SHOPPING_CHANCE == 1 && MoneyPool > SHOPPING_POOL_MINIMUM)
    ComputerSquadBuying(club);
  RenewSquadContracts(club);
}

void ComputerSquadBuying(int16_t club) {
  if (club < 0 || club >= NUM_CLUBS) return;
  const int32_t target = Club_GetRep(club) / 5 + 16;
  for (int period = 0; period < NUM_DEADLINE_PERIODS; ++period)
    if (DeadlinePeriodInForce(period, DayOfSeason)) return;
  const int32_t budget = GetClubSpendingBudget(club);
  const int32_t maxWage = CalcClubMaxWage(club);
  EnsureSquadListOf(club);
  // A squad at or above its target size buys nobody.
  if (SquadListLength >= target) return;
  AnalyseSquad(club);
  const int32_t need = FindSquadNeed(club);
  if (need == NO_SQUAD_NEED) return;
  const int32_t wanted = need + need * 3 / 100;

  bool firstVariant = true;
  int16_t p = -1;
  {
    const BidSearchSeries series;  // nothing is written between the two searches
    p = PickBidTarget(wanted, club, 0, 1, budget, maxWage);
    if (p < 0) {
      firstVariant = false;
      p = PickBidTarget(wanted, club, 0, 0, budget, maxWage);
    }
  }
  if (p < 0) return;

  // The big-club release: a bigger buyer (by the same size score on both
  // sides) frees a player with the clause.
  const int16_t owner = PlayerOwningClub(p);
  const bool ownerIsClub = owner >= 0 && owner < NUM_CLUBS;
  const bool released = Player_GetBRClause(p) != 0 && ownerIsClub && BidderStanding(club) < BidderStanding(owner);
  if (ownerIsClub && Club_GetControl(owner) != 0 && !released) {
    GNW_AddHumanSale(Club_GetControl(owner), p, club);
    return;
  }

  int32_t price = firstVariant ? GetPlayerValue(p) : CalcComputerOfferPrice(p, club);
  if (price < 0) return;
  const bool loanListed = Player_GetLoanList(p) != 0;
  if (price > budget && !loanListed) return;
  if (loanListed && price >= budget) price = LOAN_BID_PRICE;

  const int16_t answer = BidInfo_FindFreeSlot();
  if (answer < 0) return;
  if (MakeComputerClubBid(club, p, price, TransferWork.bidPosition, 0) < 0) return;
  if (BidInfo_FindPlayer(p) < 0) BidInfo_Start(p, answer);
}

void PayWeeklyWages() {
  if (DayOfSeason > Postdate + WAGES_AFTER_POSTDATE) return;
  // Who is absent without leave (the first entry of the injury list holding
  // him says so), read in one pass over the list: paying wages moves nobody
  // on or off it.
  static uint8_t absent[MAX_PLAYERS];  // 0 not on the list, 1 on it, 2 absent without leave
  for (int16_t slot = 0; slot < NUM_PATIENTS; ++slot) {
    const int16_t p = Patient_GetPlayerNo(slot);
    if (p >= 0 && p < MAX_PLAYERS && absent[p] == 0)
      absent[p] = Patient_GetInjuryType(slot) == INJURY_TYPE_AWOL ? 2 : 1;
  }
  // The clubs that pay (the game country's league clubs), looked up once:
  // paying wages moves no club into or out of a league. Each player's club
  // is read from his digest (the setters keep it as Player_GetClub answers).
  // A paying club's division and control are looked up when its first
  // player is paid (nor does paying change them). A player whose digest does
  // not flag him as a manager (or a boss) is none, so only a flagged one's
  // record is read.
  bool pays[256];
  for (int16_t c = 0; c < 256; ++c) pays[c] = Club_IsGameCountryLeagueClub(c);
  struct PayingClub {
    bool known = false, human = false;
    int16_t division = 0;
  };
  PayingClub paying[256];
  const PlayerDigest* digests = Player_Digests();
  // toPool: where the wages bound for the pool are added up, or null to
  // pay each into it at once.
  const auto pay = [&](int16_t player, int16_t club, bool known, int64_t* toPool) __attribute__((always_inline)) {
    const bool digested = player < MAX_PLAYERS;
    const bool manager =
        digested ? (digests[player].flags & PLAYER_DIGEST_MANAGER) != 0 && IsManager(player) : IsManager(player);
    if (manager || (digested && absent[player] == 2)) return;
    PayingClub looked;
    PayingClub& c = known ? paying[club] : looked;
    if (!c.known) c = PayingClub{true, Club_GetControl(club) != 0, Club_GetDivision(club)};
    const int16_t division = c.division;
    if (Club_GetBalance(club) > -OverdraftLimit[division]) {
      const int64_t wage = static_cast<int64_t>(Player_GetWage(player)) * WAGE_UNIT;
      const auto amount = static_cast<int32_t>(wage);
      Club_AddToBalance(club, -amount);
      if (toPool != nullptr)
        *toPool += amount;
      else
        Club_AddToBalance(PLAYER_CLUB_NONE, amount);
      Club_SetTotalWages(club, static_cast<int32_t>(std::min<int64_t>(Club_GetTotalWages(club) + wage, INT32_MAX)));
      if (c.human)
        HumanWagesPaid = static_cast<int32_t>(std::min<int64_t>(HumanWagesPaid + wage, INT32_MAX));
    } else if (Player_GetWage(player) != 0) {
      Player_RequestTransfer(player);
      Player_SetMorale(player, Player_GetMorale(player) * Player_GetPersonalityStat(player, STAT_PATIENCE) / 200);
    }
  };
  // Club by club over the lists of who is at each, in place of every
  // player in turn, when that pays the same: every paying club keeps its
  // balance in its own record and stands above its overdraft limit. A
  // payment then leaves the club's balance at 0 or more, so each of its
  // players is paid in turn (nobody is put on the list for want of money);
  // each club's players are paid in the same order; and what goes into the
  // pool is never negative, so the pool and the money that leaves the world
  // come out the same in any order of the clubs, or paid in as one sum at
  // the end (in pieces a payment can hold).
  bool byClub = PlayerCount <= MAX_PLAYERS;
  for (int16_t club = 0; club < 256 && byClub; ++club) {
    if (!pays[club]) continue;
    paying[club] = PayingClub{true, Club_GetControl(club) != 0, Club_GetDivision(club)};
    byClub = Club_GetFullRecord(club) != nullptr && Club_GetBalance(club) > -OverdraftLimit[paying[club].division];
  }
  if (byClub) {
    int64_t toPool = 0;
    for (int16_t club = 0; club < 256; ++club) {
      if (!pays[club]) continue;
      const PlayerIndexList list = Player_ListAtClub(club);
      for (int32_t k = 0; k < list.count; ++k) pay(list.players[k], club, true, &toPool);
    }
    for (; toPool > 0; toPool -= std::min<int64_t>(toPool, INT32_MAX))
      Club_AddToBalance(PLAYER_CLUB_NONE, static_cast<int32_t>(std::min<int64_t>(toPool, INT32_MAX)));
  } else {
    for (int16_t player = 0; player < PlayerCount; ++player) {
      const int16_t club = player < MAX_PLAYERS ? digests[player].club : Player_GetClub(player);
      const bool known = club >= 0 && club < 256;
      if (!(known ? pays[club] : Club_IsGameCountryLeagueClub(club))) continue;
      pay(player, club, known, nullptr);
    }
  }
  for (int16_t slot = 0; slot < NUM_PATIENTS; ++slot) {
    const int16_t p = Patient_GetPlayerNo(slot);
    if (p >= 0 && p < MAX_PLAYERS) absent[p] = 0;
  }
  PayStaffWages();
}

void SelectionMorale(int16_t club) {
  if (!Club_IsGameCountryLeagueClub(club)) return;
  const int32_t leagueClubs = std::max<int32_t>(CountLeagueClubs(), 1);
  const int32_t standing = 100 - Club_GetOverallRank(club) * 100 / leagueClubs;
  // Whether the club plays today, looked up only when a debut may need it.
  int matchToday = -1;
  const auto playsToday = [&] {
    if (matchToday < 0) matchToday = Fixture_FindClubMatchOnDay(club, DayOfSeason) >= 0 ? 1 : 0;
    return matchToday != 0;
  };
  for (int i = 0; i < SquadListLength; ++i) {
    const int16_t player = SquadList[i];
    // The fields screened here read together from his record (a manager's
    // position reads 13 there, as IsManager tells him); the turn changes
    // only his morale.
    PlayerScreenFields f;
    if (player < 0 || player >= PlayerCount || !Player_ReadScreenFields(player, &f) || f.club != club) continue;
    if (f.inFlag || Player_IsUnavailable(player) != 0 || f.suspension != 0) continue;
    if (f.bossvane || f.position == POSITION_MANAGER) continue;
    const int32_t ability = Player_GetAbilityCurve(player) * 100 / 250;
    const int16_t shirt = f.shirt;
    const bool listed = f.txList;
    if (shirt == 0) {
      if (!(ability > standing * 100 / 75 || listed)) continue;
      const int32_t fall =
          std::max<int32_t>((200 - Player_GetPersonalityStat(player, STAT_PATIENCE)) * (ability - standing) / 200, 1);
      const int32_t r = listed ? Player_GetReputation(player) / 3 + 2 : Player_GetReputation(player) + 2;
      if (GameRandom() % r == 0) {
        Player_ChangeMorale(player, -fall);
        if (GameRandom() % 10 == 0) News(NEWS_LEFT_OUT, club, player);
      }
    } else if (shirt <= MATCH_SHIRTS) {
      if (f.wage != 0 && SeasonCounter > 0 && playsToday() &&
          PlayerCareerLog_HasClub(player, Club_GetDbId(club)) == 0)
        News(NEWS_DEBUT, club, player);
      const int16_t careerApps = f.careerApps;
      if (ability <= standing / 2 && careerApps >= 1 && careerApps <= 19) {
        Player_ChangeMorale(player, (standing / 2 - ability) / 2);
        if (GameRandom() % 20 == 0) News(NEWS_RELISHING, club, player);
      } else {
        Player_ChangeMorale(player, 5);
      }
    } else if (shirt <= LAST_SHIRT && ability <= standing / 2) {
      Player_ChangeMorale(player, 5);
    }
  }
}

void DecayClubRatings() {
  for (int16_t club = 0; club < NUM_CLUBS; ++club) {
    Club_SetTeamwork(club, Decayed(Club_GetTeamwork(club), TEAMWORK_DECAY_PERCENT));
    Club_SetSetPieces1(club, Decayed(Club_GetSetPieces1(club), SET_PIECE_DECAY_PERCENT));
    Club_SetSetPieces3(club, Decayed(Club_GetSetPieces3(club), SET_PIECE_DECAY_PERCENT));
    Club_SetSetPieces2(club, Decayed(Club_GetSetPieces2(club), SET_PIECE_DECAY_PERCENT));
  }
}

void TurnOverStaffCandidates() {
  const int target = STAFF_CANDIDATES_AVAILABLE - (GameRandom() % 4 + 2);
  while (StaffCandidate_CountAvailable() > target) {
    const int n = GameRandom() % NUM_STAFF_CANDIDATES;
    StaffCandidateAvailable[n] = 0;
  }
  while (StaffCandidate_CountAvailable() < STAFF_CANDIDATES_AVAILABLE) {
    const int n = GameRandom() % NUM_STAFF_CANDIDATES;
    StaffCandidateAvailable[n] = 1;
  }
}

void ManagerList_Clear() {
  for (ManagerEntry& e : gManagerList) e = ManagerEntry{0, 0, 0};
}

int16_t ManagerList_FindFree(int16_t /*manager*/) {
  for (int16_t entry = 0; entry < MANAGER_LIST_SIZE; ++entry)
    if (gManagerList[entry].kind == 0) return entry;
  return -1;
}

void ManagerList_Set(int16_t /*manager*/, int16_t entry, int16_t kind, int16_t a, int16_t b) {
  if (ValidEntry(entry)) gManagerList[entry] = ManagerEntry{kind, a, b};
}

int16_t ManagerList_GetKind(int16_t /*manager*/, int16_t entry) {
  return ValidEntry(entry) ? gManagerList[entry].kind : 0;
}
int16_t ManagerList_GetA(int16_t /*manager*/, int16_t entry) { return ValidEntry(entry) ? gManagerList[entry].a : 0; }
int16_t ManagerList_GetB(int16_t /*manager*/, int16_t entry) { return ValidEntry(entry) ? gManagerList[entry].b : 0; }

void ManagerList_DropKinds(int16_t /*manager*/) {
  for (ManagerEntry& e : gManagerList)
    if (e.kind >= FIRST_DROPPED_KIND && e.kind <= LAST_DROPPED_KIND) e.kind = 0;
}

void Upkeep_Reset() {
  ManagerList_Clear();
  HumanWagesPaid = 0;
}
REGISTER_RESET(RESET_CLUBSIM, Upkeep_Reset);

/*
 * Keeps the current-manager word, which is reset to -1 with the club simulation, and works over a
 * club's people: finding, clearing and choosing its captain, counting managers, reading a player's
 * personality band and tactic, and starting and ending loans. PickTeamCaptain reads the squad list
 * as it stands, so the list of the club meant must be built first, as ClearClubCaptainFlags does
 * for itself. Loan_Start and Loan_EndForPlayer share the loan entries, where player -1 marks a
 * free entry.
 */
#include "clubsim/squad.h"

#include <cstdio>

#include "world/squadlist.h"
#include "engine/reset.h"
#include "world/seasonstate.h"
#include "world/lists.h"
#include "world/players.h"
#include "world/playerstats.h"
#include "world/records.h"

namespace {

constexpr int FIRST_STARTER_SHIRT = 1;
constexpr int LAST_STARTER_SHIRT = 11;
constexpr int STAT_CAPTAINCY = 20;
constexpr int STAT_PERSONALITY_BAND = 21;
constexpr int PERSONALITY_BAND_SIZE = 20;
constexpr int NO_LOAN_CLUB = 255;

// Only player numbers 0 to PlayerCount - 1 count as full records here; captain flags are read and
// set on those alone.
bool FullRecord(int16_t p) { return p >= 0 && p < PlayerCount; }

}  // namespace

int16_t CurrentManager = -1;

namespace {
void CurrentManager_Reset() { CurrentManager = -1; }
REGISTER_RESET(RESET_CLUBSIM, CurrentManager_Reset);
}  // namespace

int16_t FindClubCaptain(int16_t club) {
  for (int16_t p = Player_NextAtClub(0, club); p >= 0; p = Player_NextAtClub(p + 1, club))
    if (Player_GetCaptain(p)) return p;
  return -1;
}

void ClearClubCaptainFlags(int16_t club) {
  BuildClubSquadList(club);
  for (int16_t p : SquadList)
    if (FullRecord(p)) Player_SetCaptain(p, 0);
}

void PickTeamCaptain() {
  int16_t best = -1;
  // Starting below every product lets a starter scoring 0 still be chosen; the strict comparison
  // keeps the first listed of equal scores.
  int16_t bestScore = -1;
  // Only the listed length: every list build and append keeps the places past
  // it empty (-1).
  for (int i = 0; i < SquadListLength; ++i) {
    const int16_t p = SquadList[i];
    if (!FullRecord(p)) continue;
    // Cleared before the club and shirt tests, so a lent-out or unshirted listed player loses the
    // flag too.
    if (Player_GetCaptain(p) != 0) Player_SetCaptain(p, 0);
    // A player the list's club has lent out wears another club's shirt.
    if (Player_GetClub(p) != SquadListClub) continue;
    const int16_t shirt = Player_GetShirt(p);
    if (shirt < FIRST_STARTER_SHIRT || shirt > LAST_STARTER_SHIRT) continue;
    const auto score =
        static_cast<int16_t>(Player_GetExperience(p) * Player_GetPersonalityStat(p, STAT_CAPTAINCY));
    if (score > bestScore) {
      best = p;
      bestScore = score;
    }
  }
  if (best >= 0) Player_SetCaptain(best, 1);
}

int16_t CountManagers() {
  int16_t count = 0;
  for (int16_t p = 0; p < PlayerCount; ++p)
    if (Player_GetPosition(p) == POSITION_MANAGER || (Player_GetBossvane(p) && !Player_GetCaretaker(p))) ++count;
  return count;
}

int16_t CountFreeManagers() {
  int16_t count = 0;
  // Starts at 2, leaving players 0 and 1 out of the count.
  for (int16_t p = 2; p < PlayerCount; ++p)
    if (Player_GetPosition(p) == POSITION_MANAGER && Player_GetClub(p) == PLAYER_CLUB_NONE) ++count;
  return count;
}

int16_t GetPlayerPersonalityBand(int16_t player) {
  // Integer division: a stat of 65 gives band 3.
  return static_cast<int16_t>(Player_GetPersonalityStat(player, STAT_PERSONALITY_BAND) / PERSONALITY_BAND_SIZE);
}

int16_t GetPlayerTacticType(int16_t player) { return Player_GetTactic(player); }

int16_t Loan_Start(int16_t player, int16_t fromClub, int16_t toClub) {
  if (!FullRecord(player) || Player_GetOnLoan(player)) return 0;
  if (!IsWorldClub(toClub) || toClub == fromClub) return 0;
  // Refused whenever an entry already names him, even if his on-loan flag is clear.
  for (int16_t slot = 0; slot < NUM_LOANS; ++slot)
    if (Loan_GetPlayerNo(slot) == player) return 0;
  // The borrower's list already has every place taken.
  if (CountClubSquadPlayers(toClub) >= SQUAD_LIST_SIZE) return 0;
  for (int16_t slot = 0; slot < NUM_LOANS; ++slot) {
    if (Loan_GetPlayerNo(slot) != -1) continue;
    Loan_SetPlayerNo(slot, player);
    Loan_SetLoanClub(slot, fromClub);
    Loan_SetLoanWeeks(slot, LOAN_WEEKS);
    Player_SetOnLoan(player, 1);
    Player_SetLoanList(player, 0);
    Player_SetClub(player, toClub);
    Player_SetShirt(player, 0);
    return 1;
  }
  return 0;
}

int16_t Loan_EndForPlayer(int16_t player) {
  // A free entry holds player -1: no player number below 0 has a loan.
  for (int16_t slot = 0; slot < NUM_LOANS && player >= 0; ++slot) {
    if (Loan_GetPlayerNo(slot) != player) continue;
    const int16_t owner = Loan_GetLoanClub(slot);
    Loan_SetPlayerNo(slot, -1);
    // A cleared entry names no club (255), not club 0.
    Loan_SetLoanClub(slot, NO_LOAN_CLUB);
    Loan_SetLoanWeeks(slot, 0);
    Player_SetOnLoan(player, 0);
    return owner;
  }
  // Also reached for a negative player number, since the loop never runs for one.
  std::printf("Trying To Clear Loan Info Player has loan flag set but no loan club: '%d'\n", player);
  return -1;
}

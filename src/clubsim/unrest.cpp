/*
 * Picks some of the game country's league clubs for squad unrest and applies it. SquadUnrestEvent
 * builds each eligible club's shared squad list, then triggers Unrest with a chance of one in
 * reputation plus one. Unrest first takes morale from a foreign-majority squad, then scores how
 * badly the squad's tempers clash. A score of 30 or more, with two distinct low-temper players
 * drawn, costs morale over score minus 30 rounds. At a computer-controlled club the lowest-temper
 * player is also transfer-listed with a news item.
 */
#include "clubsim/unrest.h"
#include "clubsim/shared_codes.h"

#include <cstdlib>

#include "clubsim/squad.h"
#include "world/squadlist.h"
#include "engine/rand.h"
#include "world/seasonstate.h"
#include "world/clubs.h"
#include "world/funcs.h"
#include "world/nationality.h"
#include "world/players.h"
#include "world/playerstats.h"
#include "world/static_country.h"
#include "world/textmess.h"

namespace {

constexpr int STAT_TEMPER = 21;     // the personality that clashes (a value and 200 - value)
constexpr int16_t TEMPER_MIRROR = 200;
constexpr int16_t TROUBLE_BELOW = 100;  // a troublemaker's stat 21 is below this
constexpr int32_t CLASH_MIN_SCORE = 30;
constexpr int PICK_DRAWS = 50;
constexpr int FOREIGN_MORALE_LOSS = 2;
constexpr int NEWS_CHANCE = 10;
constexpr int MORALE_ROLL = 200;
constexpr int NEWS_BAD_ATMOSPHERE = 119;
constexpr int NEWS_BUST_UP_LISTED = 145;
constexpr int16_t POSITION_TEXT_BASE = 300;

int16_t Temper(int16_t player) { return Player_GetPersonalityStat(player, STAT_TEMPER); }

bool LeagueClubWithRecord(int16_t club) {
  if (Club_GetFullRecord(club) == nullptr || !IsGameCountry(GameCountry)) return false;
  const int16_t division = Club_GetDivision(club);
  return Club_GetCountry(club) == GameCountry && division >= 0 && division < NUM_DIVISIONS;
}

// Two morale points off every listed player when the foreign ones are not
// fewer than the home ones.
void ForeignMajority() {
  const int16_t homeGroup = NationalityGroup(GameCountry);
  int home = 0, foreign = 0;
  for (int i = 0; i < SquadListLength; ++i) {
    const int16_t p = SquadList[i];
    if (p <= 0) continue;
    const int16_t nationality = Player_GetNationality(p);
    // A nationality counts as home only when it is below the last value and shares the game
    // country's group, so the last value always counts as foreign.
    if (nationality < NUM_NATIONALITIES - 1 && NationalityGroup(nationality) == homeGroup)
      ++home;
    else
      ++foreign;
  }
  // A tie also costs morale: 5 foreign and 5 home players lose 2 each.
  if (foreign < home) return;
  for (int i = 0; i < SquadListLength; ++i)
    if (SquadList[i] > 0) Player_SetMorale(SquadList[i], Player_GetMorale(SquadList[i]) - FOREIGN_MORALE_LOSS);
}

// A listed entry drawn at random (at most PICK_DRAWS draws) whose stat 21 is
// below TROUBLE_BELOW and that is not entry `other`; -1 when none was drawn.
int DrawTroublemaker(int other) {
  for (int draw = 0; draw < PICK_DRAWS; ++draw) {
    // SquadListLength is above zero here because SquadUnrestEvent skips empty lists before calling
    // Unrest.
    const int entry = GameRandom() % SquadListLength;
    if (entry != other && Temper(SquadList[entry]) < TROUBLE_BELOW) return entry;
  }
  return -1;
}

void Unrest(int16_t club) {
  ForeignMajority();
  const int32_t score = SquadClashScore();
  if (score < CLASH_MIN_SCORE) return;
  // Each point above 30 is one more round of morale loss: a score of 45 gives 15 rounds.
  const int32_t rounds = score - CLASH_MIN_SCORE;
  const int t = DrawTroublemaker(-1);
  if (t < 0) return;
  const int u = DrawTroublemaker(t);
  if (u < 0) return;

  if (GameRandom() % NEWS_CHANCE == 0) {
    SetNewsArgs(club, -1, SquadList[t], SquadList[u], -1, -1, -1, -1, -1);
    ShowNewsMessage(GetRandomNewsText(NEWS_BAD_ATMOSPHERE), 0, NEWS_SHOW_HUMAN_CLUB, club, -1);
  }
  for (int32_t round = 0; round < rounds; ++round)
    for (int i = 0; i < SquadListLength; ++i) {
      const int16_t p = SquadList[i];
      // A player loses a point in a round when his composure is below a roll of 0-199, so
      // composure 200 never loses and composure 0 loses on every roll but 0.
      if (Player_GetPersonalityStat(p, STAT_COMPOSURE) < GameRandom() % MORALE_ROLL)
        Player_SetMorale(p, Player_GetMorale(p) - 1);
    }
  // CurrentManager is set for every club that reaches this line, before the control check.
  CurrentManager = GetClubManager(club);
  if (Club_GetControl(club) != 0) return;

  // On a tie for the lowest temper the first entry found is kept, unless the second troublemaker
  // shares that temper, in which case he is chosen.
  int culprit = 0;
  for (int i = 1; i < SquadListLength; ++i)
    if (Temper(SquadList[i]) < Temper(SquadList[culprit])) culprit = i;
  if (Temper(SquadList[u]) == Temper(SquadList[culprit])) culprit = u;
  const int16_t player = SquadList[culprit];
  // A player already on the transfer list ends the event with no news.
  if (Player_GetTxList(player) != 0) return;
  Player_SetTxList(player, 1);
  Player_SetSaleStatus(player, 0);
  const int16_t playerClub = Player_GetClub(player);
  SetNewsArgs(playerClub, -1, player, CurrentManager, -1,
              static_cast<int16_t>(POSITION_TEXT_BASE + GNW_GetPositionType(player)), -1, -1, -1);
  ShowNewsMessage(GetRandomNewsText(NEWS_BUST_UP_LISTED), 0, NEWS_SHOW_HUMAN_CLUB, playerClub, -1);
}

}  // namespace

// Every pair of entries, each player with himself included, adds (3-d)² when their tempers differ
// by d below 4 (like), and the same against the mirror 200 minus his temper (opposite). Tempers 50
// and 60 give like 18, opposite 0 and score 100/19 = 5. Tempers 50 and 150 give 18 and 18, score
// 100.
int32_t SquadClashScore() {
  int32_t like = 0, opposite = 0;
  for (int a = 0; a < SquadListLength; ++a) {
    const int32_t p = Temper(SquadList[a]);
    const int32_t q = TEMPER_MIRROR - p;
    for (int b = 0; b < SquadListLength; ++b) {
      const int32_t other = Temper(SquadList[b]);
      const int32_t d = std::abs(other - p);
      if (d < 4) like += (3 - d) * (3 - d);
      const int32_t e = std::abs(other - q);
      if (e < 4) opposite += (3 - e) * (3 - e);
    }
  }
  return (opposite + 1) * 100 / (like + 1);
}

void SquadUnrestEvent() {
  for (int16_t club = 0; club < NUM_CLUBS; ++club) {
    if (!LeagueClubWithRecord(club)) continue;
    BuildClubSquadList(club);
    if (SquadListLength == 0) continue;
    // Reputation 0 triggers every time; reputation 9 triggers one time in ten.
    if (GameRandom() % (Club_GetRep(club) + 1) != 0) continue;
    Unrest(club);
  }
}

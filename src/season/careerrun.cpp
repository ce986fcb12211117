/*
 * Starts a career and plays it a day at a time. Career_StartNew seeds the game for a country,
 * starts a new game and hands the chosen club to a human manager; Career_PlayDay plays the day's
 * fixtures, then moves the calendar on.
 */
#include "season/careerrun.h"

#include "engine/rand.h"
#include "season/newgame.h"
#include "season/seasonfacade.h"
#include "world/seasonstate.h"
#include "world/clubs.h"
#include "world/fixtures.h"
#include "world/funcs.h"
#include "world/players.h"
#include "world/playerstats.h"
#include "world/static_country.h"

bool Career_IsLeagueClub(int16_t club) {
  return club >= 0 && club < NUM_CLUBS && Club_GetCountry(club) == GameCountry &&
         Club_GetDivision(club) < NUM_DIVISIONS && Club_GetFullRecord(club) != nullptr;
}

int16_t Career_ManagerOf(int16_t club) {
  // Players from index 2 up are searched; 1 is returned when the club has no manager.
  for (int16_t p = 2; p < PlayerCount; ++p)
    if (Player_GetClub(p) == club && Player_GetManager(p)) return p;
  return 1;
}

int16_t Career_StartNew(int country, uint32_t seed, int club) {
  GameCountry = static_cast<int8_t>(country);
  GameSeedRandom(seed);
  LoadNamesFile();
  StartNewGame();
  // A negative club picks DivisionTable[0][0].
  const int16_t human = club >= 0 ? static_cast<int16_t>(club) : static_cast<int16_t>(DivisionTable[0][0]);
  // The new game has already started when -1 is returned.
  if (!Career_IsLeagueClub(human)) return -1;
  const int16_t previous = Career_ManagerOf(human);
  Club_SetControl(human, 1);
  InstallHumanManager(1, previous);
  return human;
}

void Career_PlayToday() {
  // The stat tables stay as they are while the day's fixtures are played:
  // one look at them for the day rather than one for each fixture.
  const PlayerStatCacheScope statCache;
  while (GNW_PlayNextFixture() != 0) {
  }
}

bool Career_PlayDay() {
  const int16_t season = SeasonCounter;
  Career_PlayToday();
  GNW_AdvanceDay();
  // True only when SeasonCounter moved during the day.
  return SeasonCounter != season;
}

// The world facade's (GNW_*) services that the season answers: the day's
// fixtures and the day step, a new game and its human manager, the set-piece
// takers and the captain, the career records and the play-off marks. The
// screens and the day loop call these; the world facade keeps what is the
// world's own data (world/funcs*.h), and the club simulation answers its part
// (clubsim/clubfacade.h).
#pragma once

#include <cstdint>

// ======================================================================
// The day
// ======================================================================

// The competition of the human manager's next fixture (FindHumanFixtureComp),
// kept in HumanFixtureComp[0] with its division in HumanFixtureComp[1].
int16_t GNW_FindHumanFixtureComp(int16_t manager);
// Plays the next unplayed fixture of today (season/matchday.h); 0 when none
// is left, 1000 when it belonged to the followed competition, else 1.
int16_t GNW_PlayNextFixture();
// The day step (AdvanceDay) with the busy pointer shown; at a new season the
// human club's squad progress is noted, and every club's squad list is built
// as the day leaves it.
void GNW_AdvanceDay();

// ======================================================================
// New games
// ======================================================================

// A new game for the game country (StartNewGame).
void GNW_StartNewGame();
// Human manager `manager` takes over the clubs whose control is his number;
// `previousPlayer`, their manager until now, leaves (InstallHumanManager).
void GNW_InstallHumanManager(int16_t manager, int16_t previousPlayer);

// ======================================================================
// Captains and set pieces (season/postmatch.h)
// ======================================================================

void GNW_PickClubCaptain(int16_t club);
int16_t GNW_FindBestFreeKickTaker(int16_t club);
int16_t GNW_FindBestPenaltyTaker(int16_t club);
int16_t GNW_FindBestCornerTaker(int16_t club);

// ======================================================================
// Records and tables
// ======================================================================

// The world's career records of players of the game country: the record,
// its holder in *player (-1 none).
int16_t GNW_GetRecordCareerGoals(int16_t* player);
int16_t GNW_GetRecordCareerApps(int16_t* player);
// The play-off club at `place` (0-3) of division `division` (1-5); *mark
// 1818 "Promoted" when that club now plays in the division above (division
// - 1), else -1. -1 and -1 outside the table.
int16_t GNW_GetPromotedMark(int16_t division, int16_t* mark, int16_t place);

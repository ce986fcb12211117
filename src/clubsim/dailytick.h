// The club-and-player half of the daily tick: every club's dressing room
// (morale, friendships and rows, foreign players settling in), the random
// events of a season, transfer requests and their withdrawal, players going
// absent, the day's fatigue recovery and illnesses; then the bid decisions
// and, on training days, the training step.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/stepprobe.h"
#include "world/players.h"

// Once a simulated day, after the calendar has moved on: the steps below in
// their order, then the bid decisions and (but on weekday 1) the training.
void DailyClubAI();
// The day's training within it, for a test to watch (engine/stepprobe.h).
extern StepProbe ClubDayStepProbe;

// Morale and relations of the players whose day of the week it is.
void DressingRoomStep();
// From day 21 of the season: a strided scan of the players for the
// season's random events (morale lifted to the club's standing, frustration).
void SeasonEventsStep();
// The transfer requests of the players whose day it is: withdrawn, handed in,
// or a player going absent.
void TransferRequestStep();
// Every player's fatigue recovery and the day's illnesses.
void FatigueAndIllnessStep();

// Whether the fatigue and training passes leave the full-record player out:
// of no world club (250 and up), a manager, without a wage, or injured
// (the in flag). When not, *club is his club.
bool LeftOutOfDailySteps(int16_t player, int16_t* club);
// The same with the digests at hand (Player_Digests(), asked once a pass).
bool LeftOutOfDailySteps(const PlayerDigest* digests, int16_t player, int16_t* club);
// The same for the passes' loops over the full records (player below the
// player count): the digest alone leaves most players out, and only one it
// flags as a manager (or a boss) takes the call above.
// The in flag is read from his condition (Player_Conditions(), asked once a
// pass).
// Whether the passes may take a player in on his digest and condition alone:
// of a world club, with a wage, and not injured unless flagged as a manager,
// whose record then decides.
inline bool InDailyPass(const PlayerDigest& d, const PlayerCondition& c) {
  if (d.club < 0 || d.club >= 250 || (d.flags & PLAYER_DIGEST_NO_WAGE) != 0) return false;
  return c.inFlag == 0 || (d.flags & PLAYER_DIGEST_MANAGER) != 0;
}
inline bool LeftOutOfDailyPass(const PlayerDigest* digests, const PlayerCondition* conditions, int16_t player,
                               int16_t* club) {
  const PlayerDigest& d = digests[player];
  if (!InDailyPass(d, conditions[player])) return true;
  if ((d.flags & PLAYER_DIGEST_MANAGER) != 0) return LeftOutOfDailySteps(digests, player, club);
  *club = d.club;
  return false;
}

// The players of 0 .. PlayerCount - 1 (and below MAX_PLAYERS) for whom
// LeftOutOfDailyPass may answer false, in player order, appended to
// *players: it is false for each but one flagged as a manager, whose record
// decides. Kept from one day's pass to the next.
void DailyPassCandidates(std::vector<int16_t>* players);

// A team-mate of the opposite temperament who stands above the player, else
// -1; a strided scan of the player table from a random start.
int16_t FindRival(int16_t player);
// A team-mate of the same temperament in better spirits, else -1 (it may be
// his manager).
int16_t FindFriend(int16_t player);
// A foreign player settling in: alone among his club's players of his nation
// group he feels it; among two or more he warms to them.
void SettleForeignPlayer(int16_t player);

// Whether today lies in one of the game country's periods in which no
// player hands in a transfer request (counted from the season's start).
bool RequestBlackoutToday();

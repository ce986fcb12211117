// The clock of a period and what happens when it runs out.
//
// MatchClockTick runs once a frame after the match state. Once the kick-off
// has been taken (ClockRunning) it counts the period's frames; when the
// period's length and then its added time (AddedTimeFrames, raised by the
// stoppages) are used up, time is up, but the whistle waits for open play
// (or a goal) with the ball within 200 of the halfway line, or, should it
// never come there, until play has stood WHISTLE_PATIENCE_FRAMES in one
// match state since time ran out: a foul, a restart or a kick-off starts his
// patience again, so that a penalty given late in the wait is taken and what
// comes of it stands. However play goes round, the whole wait ends at
// WHISTLE_WAIT_CEILING_FRAMES (ForcedPeriodEnds counts the whistles of the
// patience and of the ceiling).
// Under the golden goal rule a goal that puts one side ahead on aggregate
// (the goals of a first leg count) ends extra time at once. Along the way it
// keeps a territory value for every minute (the balance of play of the
// result), counts where the side in possession has the ball and tires the
// players.
// StartPeriodClock (matchrun.h) sets a period's clock up.
#pragma once

#include <cstdint>

#include "engine/stepprobe.h"

extern uint8_t TimeUp;           // the period's time, added time included, has run out
extern int32_t TotalFrames;      // frames of the periods' regular time since the first kick-off
extern int16_t ClockFrame;       // raised on every tick, never reset
extern int16_t Territory;        // 0-100, this minute's balance of play, 50 at the start of a minute
extern int32_t TerritoryMinute;  // the minute Territory belongs to, -1 none
extern int32_t OpenPlayFrames;   // frames of open play
extern int32_t FatiguedAt;       // the TotalFrames at which the players last tired
extern int32_t WhistleWaitFrames;  // frames the clock has run since time was up this period
extern int32_t PatienceFrames;     // of them, those since the match state last changed
extern int32_t ForcedPeriodEnds;   // periods of this match ended by the patience or the wait's ceiling

// Time up, the whistle waits for the ball to come near halfway: over 213,370
// periods of 100,000 matches that took 385 frames on average and 6,054 at the
// longest; after three minutes of play (of 50 frames a second) in one match
// state play is taken to be stuck, going nowhere, and the referee blows
// wherever the ball lies. The tools count such an end as a stalled period.
constexpr int32_t WHISTLE_PATIENCE_FRAMES = 9000;

// Time up, the whole wait for the whistle has a ceiling too, so that every
// period ends. The patience counts only while play stands in one state, so
// that a penalty given late in the wait is taken and stands; but play that
// keeps going round far from halfway (a throw-in and its taking, over and
// over) starts it again for ever. At the ceiling he blows wherever the ball
// lies, counted as a forced end like the patience running out. Four
// patiences (twelve minutes of play): a penalty given as the patience in one
// state is all but spent, some 9,000 frames into the wait, has its result
// standing (a goal, a save, a miss) 149-312 frames after the award over 200
// such kicks, 9,307 frames into the wait at the longest; the ceiling leaves
// play that goes on changing three whole patiences more. The longest wait of
// 100,000 matches was 6,054 frames.
constexpr int32_t WHISTLE_WAIT_CEILING_FRAMES = 4 * WHISTLE_PATIENCE_FRAMES;

// Time up, whether the clock's next frame may end the wait by force: the
// patience or the ceiling reached if play stays in its state (a new state
// starts the patience again, and then it does not).
bool ForcedWhistleMayComeNextFrame();

// Per side, frames in possession in open play with the ball in the side's
// attacking, middle and defensive third of the pitch's length.
enum { THIRD_ATTACKING = 0, THIRD_MIDDLE = 1, THIRD_DEFENSIVE = 2 };
extern int32_t ThirdFrames[2][3];

// Open play is tiring: a frame of open play at which TotalFrames reaches a
// multiple of this tires the players (UpdateFatigue); one in a stoppage
// passes without.
constexpr int32_t FATIGUE_INTERVAL = 400;

void MatchClockTick();
// The game clock: seconds of play, read for the minutes of goals, cards and
// the log (the shoot-out reads as the end of extra time).
int32_t GetMatchTimeSeconds();
// The game clock's window for tests (engine/stepprobe.h), unset in the game:
// while set, its answer to "seconds" is the clock's.
extern StepProbe MatchTimeProbe;
// The whistle: the referee signals, the period-end state takes over, the
// players stop, and after the second half (or extra time) the side ahead on
// aggregate celebrates.
void EndOfPeriod();
// Each player on the pitch, unless his stamina resists (a roll of 0-199
// above it), loses one point of each of his pace, stamina, power, agility,
// heading, tackling, passing, shooting and dribbling that is 11 or more, and
// his fatigue rises by one (at most 127).
void UpdateFatigue();
// One frame of possession for the side with the ball at x across the pitch,
// on the flank third named from the side's own direction of play (its first
// flank on its left); the flank totals of the result add these up.
void CountFlankFrame(int side, int x);

void MatchClock_Reset();

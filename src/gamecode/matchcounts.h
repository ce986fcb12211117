// Counts of what the match did, action by action and decision by decision,
// for measuring the football the engine plays (matchsim --batch --counts).
// One struct, cleared as every match starts; a count is one increment at the
// place where the thing happens. Each count is one line of the list below.
//
// Closing down and challenges: closeDownCalls (a defender ran at the man on
// the ball), challengeChecks (the challenge decision ran with the ball low),
// start* (challenges started: from behind 89, shirt pull 91, side-on 56,
// sliding 116, head-on block 32), challengeFrames (frames a standing
// challenge or tackle played with an opponent on the ball), foulTests (the
// challenger reached the man), duelsCarrierKept, foulRollsPassed (the
// referee's roll said foul), fouls* (given, by kind), foulStops (every stop
// for a foul), ballsWon* (by kind), groundEffects (marks queued).
// Restarts given by the ball's rules: goal kicks and corners after a shot
// (the shot the last kick; for a corner someone of the defending side got a
// touch to it), corners off the defending keeper; free kicks and penalties as
// the referee gives them; penaltiesWide: the taker's kick went out for a goal
// kick; penaltiesMissed: every penalty of the match that did not go in.
// The changes: subsFor* the computer manager's reason for each change it
// asked for, subsOfHurtPlayers a computer side's hurt man replaced at the
// foul; substitutions[side] every change made.
#pragma once

#include <cstdint>

#define MATCH_COUNT_FIELDS(X)   \
  X(closeDownCalls)             \
  X(challengeChecks)            \
  X(startStandingChallenge)     \
  X(startShirtPull)             \
  X(startTackle)                \
  X(startSlide)                 \
  X(startBlock)                 \
  X(challengeFrames)            \
  X(foulTests)                  \
  X(duelsCarrierKept)           \
  X(foulRollsPassed)            \
  X(foulsChallenge)             \
  X(foulsTackle)                \
  X(foulsHolding)               \
  X(foulStops)                  \
  X(ballsWonChallenge)          \
  X(ballsWonTackle)             \
  X(ballsWonBlock)              \
  X(groundEffects)              \
  X(throwIns)                   \
  X(goalKicks)                  \
  X(goalKicksAfterShot)         \
  X(corners)                    \
  X(cornersAfterShot)           \
  X(cornersAfterKeeper)         \
  X(freeKicks)                  \
  X(directFreeKicks)            \
  X(penaltiesAwarded)           \
  X(penaltiesTaken)             \
  X(penaltiesScored)            \
  X(penaltiesWide)              \
  X(penaltiesMissed)            \
  X(shootoutKicks)              \
  X(shootoutGoals)              \
  X(subsForInjury)              \
  X(subsForStrain)              \
  X(subsForRating)              \
  X(subsForKeeper)              \
  X(subsOfHurtPlayers)

struct MatchCounts {
#define MATCH_COUNT_MEMBER(name) int32_t name = 0;
  MATCH_COUNT_FIELDS(MATCH_COUNT_MEMBER)
#undef MATCH_COUNT_MEMBER
  int32_t substitutions[2] = {0, 0};
};

extern MatchCounts MatchCountsNow;

void MatchCounts_Reset();

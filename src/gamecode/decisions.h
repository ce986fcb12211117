// The decisions the players' action codes hand over to: a player on the ball
// decides what to do, one without it runs and meets the ball, a defender
// closes the carrier down, the carrier takes the ball on or clears it, and
// the direction to the point he aims at on the goal line his side attacks.
#pragma once

#include "engine/stepprobe.h"

void OnBallDecision(int object);                      // DecideWithBall
void OffBallMovement(int object);                     // MeetOffBall: run point and reaction to the ball
void ChallengeDecision(int object);                   // CloseDownCarrier: may start a challenge
void DribbleDecision(int object);                     // TakeBallOn
void ClearBall(int object, int direction);            // KickInDirection: strike the ball away
int GoalTargetPoint(int object, int mode, int side);  // TargetPoint: a direction 0-255

// The decisions' window for tests (engine/stepprobe.h), unset in the game:
// while set, each decision is reported to it by name ("onBall", "offBall",
// "challenge", "dribble", "clear", "target") with its arguments and not
// run; "target" answers the probe's direction.
extern StepProbe DecisionStepProbe;

// The players' decisions, each run directly unless a test watches them.
#include "gamecode/decisions.h"

#include "engine/reset.h"
#include "gamecode/attackdir.h"
#include "gamecode/closedown.h"
#include "gamecode/decide.h"
#include "gamecode/kickexec.h"
#include "gamecode/meet.h"

// Wraps each decision in RunStep, or AskStep for the target, passing DecisionStepProbe, a step
// name, a by-value lambda with the real call and the arguments as a list. Whether the call runs or
// is only reported depends on the probe. GoalTargetPoint hands back whatever AskStep<int> returns.
// The probe is set back to nullptr at every match reset.
StepProbe DecisionStepProbe = nullptr;

void OnBallDecision(int object) {
  RunStep(DecisionStepProbe, "onBall", [object] { DecideWithBall(object); }, {object});
}

void OffBallMovement(int object) {
  RunStep(DecisionStepProbe, "offBall", [object] { MeetOffBall(object); }, {object});
}

void ChallengeDecision(int object) {
  RunStep(DecisionStepProbe, "challenge", [object] { CloseDownCarrier(object); }, {object});
}

void DribbleDecision(int object) {
  RunStep(DecisionStepProbe, "dribble", [object] { TakeBallOn(object); }, {object});
}

void ClearBall(int object, int direction) {
  RunStep(DecisionStepProbe, "clear", [object, direction] { KickInDirection(object, direction); },
          {object, direction});
}

int GoalTargetPoint(int object, int mode, int side) {
  return AskStep<int>(DecisionStepProbe, "target", [=] { return TargetPoint(object, mode, side); },
                      {object, mode, side});
}

namespace {
void DecisionStepProbe_Reset() { DecisionStepProbe = nullptr; }
}  // namespace
REGISTER_RESET(RESET_MATCH, DecisionStepProbe_Reset);

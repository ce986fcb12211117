#include "support/club_facade_log.h"

#include <cstdint>
#include <vector>

#include "clubsim/clubfacade.h"
#include "season/teamsel_standin.h"
#include "support/step_log.h"

void ClubFacade_LogCalls() {
  ClubFacadeStepProbe = RecordStep;
  const auto none = [](const std::vector<int32_t>&) -> int32_t { return -1; };
  StepLog_Answer("MakeTransferOffer", none);
  StepLog_Answer("GetJobOfferClub", none);
  StepLog_Answer("GetJobOfferExpiry", none);
  StepLog_Answer("GetJobOfferKind", none);
  // The owning club's demand stands (its asking price, the fourth argument).
  StepLog_Answer("EvaluatePlayerOffer", [](const std::vector<int32_t>& args) -> int32_t { return args[3]; });
  StepLog_Answer("GetClubManager", [](const std::vector<int32_t>&) -> int32_t { return 1; });
  // A team is picked plainly (club, competition, mode, substitutes).
  StepLog_Answer("SelectMatchTeam", [](const std::vector<int32_t>& args) -> int32_t {
    StandInSelectMatchTeam(static_cast<int16_t>(args[0]), static_cast<int16_t>(args[3]),
                           static_cast<int16_t>(args[1]));
    return 0;
  });
  StepLog_Answer("CompleteMatchTeam", [](const std::vector<int32_t>& args) -> int32_t {
    StandInCompleteMatchTeam(static_cast<int16_t>(args[0]), static_cast<int16_t>(args[3]));
    return 0;
  });
}

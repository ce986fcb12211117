// Points the club simulation's facade (clubsim/clubfacade.h) at the step log
// (support/step_log.h): its calls are noted, not run, and answer as a club
// simulation that does nothing would: no bid placed (-1), the asking price
// unchanged, no job offer (-1), no manager (player 1), teams picked plainly
// (season/teamsel_standin.h), 0 for the rest. A test
// gives a call an answer of its own with StepLog_Answer afterwards.
#pragma once

void ClubFacade_LogCalls();

// The front end's globals (see front_end_state.h).
#include "menus/system/front_end_state.h"

#include "engine/reset.h"

// These initial values match what FrontEndState_Reset writes, so a registered reset returns the
// front end to its program-start state.
int16_t MenuOption = 0;
int16_t PreviousMenuOption = 0;
int16_t ReturnMenuOption = 24;
int16_t MenuManager = 1;
int16_t MenuClub = 0;
int16_t MenuPlayer = 0;
int16_t MenuOtherClub = 0;
int16_t MenuClubReset = 0;
int16_t NegotiationRequest = 0;
int16_t ContinueMode = 0;
int16_t TodaysFixturesFromMenu = 0;
int16_t JobChangeMode = 0;
int16_t JobCentreFlag = 0;
int32_t SaveLoadMode = 0;
int16_t MenuBarRestricted = 0;
int16_t MenuSoundActive = 0;
int16_t Menu256Mode = 0;

void FrontEndState_Reset() {
  MenuOption = 0;
  PreviousMenuOption = 0;
  // Returns to 24, and MenuManager below returns to 1. These are the only globals here that do not
  // reset to 0.
  ReturnMenuOption = 24;
  MenuManager = 1;
  MenuClub = 0;
  MenuPlayer = 0;
  MenuOtherClub = 0;
  MenuClubReset = 0;
  NegotiationRequest = 0;
  ContinueMode = 0;
  TodaysFixturesFromMenu = 0;
  JobChangeMode = 0;
  JobCentreFlag = 0;
  SaveLoadMode = 0;
  MenuBarRestricted = 0;
  SoakRunActive = 0;
  NewsMessageFilter = 0;
  MenuSoundActive = 0;
  Menu256Mode = 0;
}
REGISTER_RESET(RESET_MENUS, FrontEndState_Reset);

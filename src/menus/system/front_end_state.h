// The front end's globals: the option the front-end loop acts on next, the
// manager, club and player the screens are about, and the modes and flags
// the screens, the in-match menus and the day loop read and set. The loop
// that acts on them is menus/front_end/front_end_controller.h.
#pragma once

#include <cstdint>

#include "world/newsticker.h"
#include "world/soak_flag.h"

extern int16_t MenuOption;              // the option the loop dispatches on next; -1 ends the front end
extern int16_t PreviousMenuOption;      // the last option other than 83
extern int16_t ReturnMenuOption;        // the screen a sub-screen was opened from (24 at start)
extern int16_t MenuManager;             // human manager the screens work for (1 the first)
extern int16_t MenuClub;                // the club the next screen is about
extern int16_t MenuPlayer;              // the player the next screen is about
extern int16_t MenuOtherClub;           // the other club of a pending sale or loan
extern int16_t MenuClubReset;           // a list screen left MenuClub on another club
extern int16_t NegotiationRequest;      // 1 asks for Negotiations, 2 for Negotiate Contract
extern int16_t ContinueMode;            // 2: option 46 shows Today's Fixtures first
extern int16_t TodaysFixturesFromMenu;  // 1 before option 46 opens Today's Fixtures
extern int16_t JobChangeMode;           // why the club page (and Contract Terms) is open: 0 a new career,
                                        // 1 a job-centre application, 2 a job offer, 3 the current job's terms
extern int16_t JobCentreFlag;           // 1 while the screens were opened from The Job Centre
extern int32_t SaveLoadMode;            // 1 the save/load screen loads, 0 it saves
extern int16_t MenuBarRestricted;       // 1: the menu bar offers only the volume, display and help rows
// The soak tool's flag (SoakRunActive, world/soak_flag.h) and the menu bar's
// news filter (NewsMessageFilter, world/newsticker.h) are read below the
// menus and live with their readers; the reset below clears them with the
// rest. The menu sound-effect volume 0-10 is MenuVolume (engine/gamesound.h),
// kept in the options file.
extern int16_t MenuSoundActive;  // 1: the menus play their sound channel
extern int16_t Menu256Mode;      // set by -menu256

// The globals as at program start (a registered reset).
void FrontEndState_Reset();

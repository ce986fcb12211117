// The match's heads-up display: the information strip, the screen hot spots
// and the view settings of a watched match (render256/infobar.h), the event
// box and goal ticker of the day's other fixtures (gamecode/eventticker.h),
// and the event box of the menu-screen views.
#pragma once

#include "gamecode/eventticker.h"
#include "render256/infobar.h"

// The event box in a menu-screen view (Commentary, Scanner).
void DisplayEvent2_Panel();

// The strip, the hot spots, "Quick watch" and the ticker as at program
// start (tests).
void Hud_Reset();

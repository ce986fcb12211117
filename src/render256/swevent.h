// The software renderer's event box: the event on show of the day's other
// fixtures, drawn over the match screen.
#pragma once

void DisplayEvent2(int event);

// The event ticker of the day's other fixtures: the events of the other
// matches come up by the match clock, one at a time, as a box the views draw
// and as a ticker line.
#pragma once

#include <cstdint>

constexpr int EVENT_TICKER_TEXT_SIZE = 512;  // the ticker line, terminator included
constexpr uint32_t EVENT_BOX_TICKS = 400;    // a box stays this long (and one frame more)

// The ticker from the day's first event: the event list sorted by minute,
// nothing on show. Runs at the first kick-off of a match, so that an event is
// shown once in a match.
void EventTicker_Reset();
// Once a frame: when no box is showing, the next event due by the match clock
// goes on show for 400 ticks with its line built. Events of a kind outside
// 1-6 are passed over.
void EventTicker_Update();
// The next unread event whose minute (as stored) is not after the minute,
// the read index moved past it; -1 when none.
int EventTicker_NextDue(int minute);
// Appends to the ticker line; what does not fit the 512 bytes is dropped.
void EventTicker_Append(const char* text);
int EventTicker_Current();         // the event on show, -1 none
const char* EventTicker_Text();    // the ticker line
bool EventTicker_Showing();        // a box is showing
uint32_t EventTicker_EndTick();    // the tick at which the box ends
int EventTicker_NextIndex();       // the next event to read

// The parts of an event's line as every box shows them: the first club is
// the record's second club when the record's swap flag is set.
struct EventLineParts {
  char firstName[64];
  char secondName[64];
  int firstGoals, secondGoals;
  bool aggregate;  // the aggregate row is shown
  int firstAggregate, secondAggregate;
  bool swapped;
  char player[128];  // surname, minute and tag
};
// The parts of event n of the list; false (and nothing built) for an index
// outside the list or a kind outside 1-6.
bool EventLineOf(int event, EventLineParts* parts);
// The ticker line of the event: clubs and goals, the aggregate bracket when
// shown, the player line.
void DisplayEvent2_Text(int event);
// The common start of the box variants: the parts of the event on show, or
// false when nothing is to be drawn. Ends the box (showing flag cleared) once
// the tick is past its end; the box is still drawn in that frame.
bool EventBox_Begin(int event, EventLineParts* parts);

// Sorts the day's MatchEvent list in place (an exchange sort): by the minute
// (bits 15-22 of the first word), then by the sequence number (bits 23-30).
void SortMatchEvents();

// The ticker as at program start (a registered reset).
void EventTickerModule_Reset();

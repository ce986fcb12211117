// The event ticker of the day's other fixtures.
#include "gamecode/eventticker.h"

#include <cstdio>
#include <cstring>

#include "engine/bytes.h"
#include "engine/debug.h"
#include "engine/reset.h"
#include "engine/timerint.h"
#include "gamecode/matchclock.h"
#include "season/simmatch.h"
#include "season/simsheet.h"
#include "world/funcs.h"
#include "world/players.h"
#include "world/records.h"

namespace {

// Shows the day's other results one event at a time in a timed box as the match clock reaches each
// event's minute. Reset sorts the packed records by minute, then sequence. Update takes each due
// record from NextDue, skips kinds outside 1-6, builds the line with EventLineOf and Append into
// the shared buffer, and marks it showing until endTick. EventBox_Begin gives the drawer the parts
// and clears showing once the timer passes endTick, which lets Update pick the next record. All
// fields are bit fields read with LoadU32.
constexpr int FIRST_EVENT_KIND = 1, LAST_EVENT_KIND = 6;
constexpr int WORLD_CLUBS = 250;

struct EventTickerState {
  int16_t next = 0;
  int16_t current = -1;
  int32_t showing = 0;
  uint32_t startTick = 0;
  uint32_t endTick = 0;
  char ticker[EVENT_TICKER_TEXT_SIZE] = {};
};
EventTickerState gTicker;

int EventCount() {
  const int count = MatchEvents.count;
  // A negative count reads as 0; too many is capped at MAX_MATCH_EVENTS.
  return count < 0 ? 0 : count > MAX_MATCH_EVENTS ? MAX_MATCH_EVENTS : count;
}

uint32_t Word0(int event) { return LoadU32(MatchEvents.events[event]); }
// Kind is bits 0-2, the minute bits 15-22, the sequence bits 23-30.
int StoredMinute(int event) { return static_cast<int>(Word0(event) >> 15 & 0xFF); }
int KindOf(int event) { return static_cast<int>(Word0(event) & 7); }
bool ShownKind(int kind) { return kind >= FIRST_EVENT_KIND && kind <= LAST_EVENT_KIND; }
int Minute(const uint8_t* event) { return static_cast<int>(LoadU32(event) >> 15 & 0xFF); }
int Sequence(const uint8_t* event) { return static_cast<int>(LoadU32(event) >> 23 & 0xFF); }

// A club of the world by its name; none for a number outside the world.
void ClubName(int club, char* out, size_t size) {
  if (club < 0 || club >= WORLD_CLUBS) {
    out[0] = 0;
    return;
  }
  std::snprintf(out, size, "%s", GNW_GetClubName(GNW_GetClubDbId(static_cast<int16_t>(club))));
}

// The day's other matches are second legs: the bracket of aggregate goals.
bool AggregatesShown() { return (SimSheets.flags & SIMF_SECOND_LEG) != 0; }

}  // namespace

void EventTickerModule_Reset() { gTicker = EventTickerState{}; }
REGISTER_RESET(RESET_PRESENTATION, EventTickerModule_Reset);

void SortMatchEvents() {
  const int count = MatchEvents.count < 0                  ? 0
                    : MatchEvents.count > MAX_MATCH_EVENTS ? MAX_MATCH_EVENTS
                                                           : MatchEvents.count;
  // Compares every pair and swaps whole records, minute first, then sequence for ties.
  for (int i = 0; i + 1 < count; ++i) {
    for (int j = i + 1; j < count; ++j) {
      uint8_t* a = MatchEvents.events[i];
      uint8_t* b = MatchEvents.events[j];
      const int ma = Minute(a), mb = Minute(b);
      if (mb < ma || (mb == ma && Sequence(b) < Sequence(a))) {
        uint8_t swap[MATCH_EVENT_SIZE];
        std::memcpy(swap, a, MATCH_EVENT_SIZE);
        std::memcpy(a, b, MATCH_EVENT_SIZE);
        std::memcpy(b, swap, MATCH_EVENT_SIZE);
      }
    }
  }
}

void EventTicker_Reset() {
  gTicker.current = -1;
  // next is only rewound when there are events to sort.
  if (EventCount() > 0) {
    gTicker.next = 0;
    SortMatchEvents();
  }
  gTicker.showing = 0;
}

int EventTicker_NextDue(int minute) {
  if (gTicker.next < 0 || gTicker.next >= EventCount()) return -1;
  // Example: at minute 30 an event stored for 31 is not yet due. A due event's index is returned
  // and next moves past it.
  if (StoredMinute(gTicker.next) > minute) return -1;
  return gTicker.next++;
}

void EventTicker_Update() {
  // While a box is up, nothing new is taken.
  if (gTicker.showing || EventCount() == 0) return;
  const int minute = GetMatchTimeSeconds() / 60;
  for (;;) {
    const int event = EventTicker_NextDue(minute);
    if (event < 0) return;
    // An empty record, or one of a kind no box shows, is passed over.
    if (!ShownKind(KindOf(event))) continue;
    gTicker.current = static_cast<int16_t>(event);
    gTicker.startTick = TimerTicks.load();
    gTicker.ticker[0] = 0;
    DisplayEvent2_Text(event);
    gTicker.showing = 1;
    gTicker.endTick = TimerTicks.load() + EVENT_BOX_TICKS;
    DPRINT(DEBUG_GENERAL, 10, "EventTicker_Update(): minute %d, event %d \"%s\"\n", minute, event, gTicker.ticker);
    return;
  }
}

void EventTicker_Append(const char* text) {
  // used and length are bounded so the text is clipped to the room left and the buffer always ends
  // with a NUL.
  const size_t used = strnlen(gTicker.ticker, sizeof gTicker.ticker - 1);
  const size_t room = sizeof gTicker.ticker - 1 - used;
  const size_t length = strnlen(text, room);
  std::memcpy(gTicker.ticker + used, text, length);
  gTicker.ticker[used + length] = 0;
}

int EventTicker_Current() { return gTicker.current; }
const char* EventTicker_Text() { return gTicker.ticker; }
bool EventTicker_Showing() { return gTicker.showing != 0; }
uint32_t EventTicker_EndTick() { return gTicker.endTick; }
int EventTicker_NextIndex() { return gTicker.next; }

bool EventLineOf(int event, EventLineParts* parts) {
  if (event < 0 || event >= EventCount()) return false;
  const uint8_t* record = MatchEvents.events[event];
  // The third word starts at byte 9, not on a word boundary.
  const uint32_t w0 = LoadU32(record), w1 = LoadU32(record + 4), w2 = LoadU32(record + 9);
  const int kind = static_cast<int>(w0 & 7);
  if (!ShownKind(kind)) return false;
  int clubs[2] = {static_cast<int>(w0 >> 3 & 0xFF), static_cast<int>(w1 >> 20 & 0xFF)};
  int goals[2] = {static_cast<int>(w0 >> 11 & 0xF), static_cast<int>(w1 >> 28 & 0xF)};
  int carry[2] = {static_cast<int>(w2 & 0x1F), static_cast<int>(w2 >> 5 & 0x1F)};
  // Bit 31 decides which club is named first; each aggregate adds that club's 5-bit carry to its
  // goals.
  const bool swapped = (w0 >> 31) != 0;
  const int a = swapped ? 1 : 0, b = 1 - a;
  *parts = EventLineParts{};
  ClubName(clubs[a], parts->firstName, sizeof parts->firstName);
  ClubName(clubs[b], parts->secondName, sizeof parts->secondName);
  parts->firstGoals = goals[a];
  parts->secondGoals = goals[b];
  parts->aggregate = AggregatesShown();
  parts->firstAggregate = goals[a] + carry[a];
  parts->secondAggregate = goals[b] + carry[b];
  parts->swapped = swapped;

  // The player field is a signed 19-bit number; a player outside the world
  // has no surname.
  int32_t player = static_cast<int32_t>(w1 & 0x7FFFF);
  // Sign extension: 0x7FFFF becomes -1, which gets no surname.
  if (player & 0x40000) player -= 0x80000;
  char surname[32] = {};
  if (player >= 0 && player < PlayerTotalCount && player < MAX_PLAYERS)
    std::snprintf(surname, sizeof surname, "%s", GNW_GetPlayerSurname(static_cast<int16_t>(player)));
  // The minute is shown as the record stores it.
  const int minute = static_cast<int>(w0 >> 15 & 0xFF);
  char* out = parts->player;
  const size_t size = sizeof parts->player;
  switch (kind) {
    case 1: std::snprintf(out, size, "%s %d", surname, minute); break;
    case 2: std::snprintf(out, size, "%s %d %s", surname, minute, "Pen."); break;
    case 3: std::snprintf(out, size, "%s %d %s", surname, minute, "o.g."); break;
    case 4: std::snprintf(out, size, "%s %s %d", surname, "s/o", minute); break;
    case 5: std::snprintf(out, size, "%s %s %d", surname, "Missed Pen", minute); break;
    // Kind 6 is the only one left for the default.
    default: std::snprintf(out, size, "%s %s %d", surname, "inj", minute); break;
  }
  return true;
}

void DisplayEvent2_Text(int event) {
  EventLineParts parts;
  if (!EventLineOf(event, &parts)) return;
  char piece[160];
  // The line reads: first club and goals, two spaces, second club and goals, then the bracketed
  // aggregate on second legs, then the player part.
  std::snprintf(piece, sizeof piece, "%s %d  ", parts.firstName, parts.firstGoals);
  EventTicker_Append(piece);
  std::snprintf(piece, sizeof piece, "%s %d", parts.secondName, parts.secondGoals);
  EventTicker_Append(piece);
  EventTicker_Append("   ");
  if (parts.aggregate) {
    std::snprintf(piece, sizeof piece, "(%d-%d)", parts.firstAggregate, parts.secondAggregate);
    EventTicker_Append(piece);
    EventTicker_Append("   ");
  }
  EventTicker_Append(parts.player);
}

bool EventBox_Begin(int event, EventLineParts* parts) {
  // The drawer only gets a box while one is showing and an event is current.
  if (!gTicker.showing || gTicker.current == -1) return false;
  if (!EventLineOf(event, parts)) return false;
  // Past its end the box goes, after this frame.
  if (TimerTicks.load() > gTicker.endTick) gTicker.showing = 0;
  return true;
}

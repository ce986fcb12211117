// The continue option: the day's fixtures played one by one, the human
// club's pre-match pages shown while its division's other matches are
// decided, the choice of how to follow his own match, the results screen,
// the end of the day; in the looping mode day after day until a stop.
#pragma once

#include <cstdint>

#include "menus/system/page_buttons.h"
#include "menus/debug/soak_run.h"  // PollWhileProcessing, FindHumanClubFixtureOnDay, FormatFixtureCompetitionText

// DayFlags bits.
enum : uint8_t {
  DAY_BUSY = 1 << 0,           // the busy pointer is on
  DAY_RELATED_DONE = 1 << 1,   // every related fixture but the human club's has been played
  DAY_PAGE_REDRAW = 1 << 2,    // the current pre-match page must be redrawn
  DAY_SEVERAL_RELATED = 1 << 3,
  DAY_LEFT_PAGES = 1 << 4,     // the user left the pages ("Play Match")
  DAY_BUSY_MESSAGE = 1 << 5,   // "Managers busy with their daily tasks" at the day's end
  DAY_CLEARED_AT_START = 1 << 6,
};

// CurrentPage values.
enum : int16_t {
  PAGE_LINEUPS = 0,
  PAGE_FORMATION = 1,
  PAGE_OPPOSITION = 2,
  PAGE_SUMMARY = 3,
  PAGE_NONE = 4,
  PAGE_LEAVE = 5,
  PAGE_COMMENTARY = 6,
  PAGE_SCANNER = 7,
  PAGE_WATCH = 8,
};

extern uint8_t DayFlags;
extern int16_t CurrentPage;
extern uint8_t PressedButton;  // 255 none
extern PageButton PreMatchButtons[PAGE_BUTTON_LIST_SIZE];
extern int16_t DayStopFlag;

// The day's fixture slot and its 32 result slots (the match day fills them):
// 0 and every slot's low 15 bits set at the start of a day.
constexpr int DAY_RESULT_SLOTS = 32;
extern int16_t CurrentFixtureSlot;
extern int16_t DayResultSlots[DAY_RESULT_SLOTS];

void ContinueGame();
void PlayDayFixtures(int16_t related, int16_t others);
void ShowPreMatchPage();
void PollPreMatchPages();

// The page bars: SetPageButtons makes the list the page's, DrawPageButtons
// draws each of its buttons and labels.
void SetPageButtons(const PageButton* list);
void DrawPageButtons(const PageButton* list);

// Today's fixture of the human club: the squads of its human-run sides
// completed, the pre-match information built and the page texts printed
// (competition, club names, the 16 player names of each side). Answers the
// fixture, -1 when the human club does not play today (nothing prepared).
int16_t PrepareHumanFixture();

// "st", "nd", "rd" or "th" for n (11-13 "th").
const char* OrdinalSuffixText(int n);
// The OK icon at the bottom right; pointer frames until a left press inside it.
void WaitForOkClick();

// Whether the pre-match pages are on show (PollWhileProcessing serves them).
bool PreMatchPagesShown();

// The day's results: the list of today's played fixtures of the human club's
// division or cup (its own included), the day's shoot-out list
// (DayResultSlots: each slot a fixture in bits 0-14, the sign set when the
// away side won, 0x7FFF in bits 0-14 ends it), then the results screen of the
// menus (DayResultsScreenHook) while the menu system is open.
void RunDayResultsMenu();
// The menus' results screen for the list above (Classified Results; the menus
// sit above the season, the game sets it as it starts). After a reset it is
// the plain results page, ShowDayResultsPage.
extern void (*DayResultsScreenHook)();
// The results page the day loop showed before the menus had a results
// screen: the list above on one page, left with the OK icon.
void ShowDayResultsPage();
// The fixtures that screen lists (the last RunDayResultsMenu), in list order.
int DayResultsCount();
int16_t DayResultsFixture(int index);


// The pointer frame the pages' loops take (WaitPointerFrame; a test may
// put a scripted one in its place).
extern void (*PreMatchPointerFrame)(int* x, int* y, int* buttons);

// The match day's flag byte: bit 3 set when the user follows his match by
// "Commentary" alone, cleared by "Scanner" and "Watch".
extern uint8_t MatchDayFlags;
constexpr uint8_t MATCH_DAY_COMMENTARY_ONLY = 0x08;

// The user's choice of how to follow his match (0 "Commentary", 1 "Scanner",
// 2 "Watch"), as the pre-match buttons and the view choice both make it:
// Commentary is always taken (and leads to option 25); Scanner and Watch are
// refused on a low-memory machine with "Not on a 16 Mb machine.". Sets
// MatchViewMode and bit 3 of MatchDayFlags; answers whether it was taken.
bool ApplyMatchViewChoice(int16_t mode);

// Time spent drawing the day's screens (the pages, the results screen, the
// results menu) since the last reset, in nanoseconds.
uint64_t ContGame_DrawNanoseconds();

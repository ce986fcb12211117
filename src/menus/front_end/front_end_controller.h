// The front-end controller: the main loop of the program between start-up
// and shutdown. RunFrontEnd starts the menu system, shows the two start-up
// pictures and the credits, then dispatches over and over on MenuOption:
// each value opens one screen, runs an action (a new game, the CD's save, a
// match, the day), or ends the loop (-1). It also owns the menu bar that
// every front-end screen shows, the routing of the manager's pending events
// after a day, and the export of the squad to a floppy disk.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/stepprobe.h"
#include "menus/system/front_end_state.h"
#include "menus/system/menu_interpreter.h"
#include "menus/system/menu_machine.h"

// 1 while a negotiation is under way: the player page's deal and history rows
// and its done spot only leave (screens/club/player_page.cpp).
extern int16_t NegotiationBusy;

// ---- the menu bar ----

// {text number, option} pairs of the menu-bar rows, ended by {0, 0}; option
// -1 marks a row handled in code.
struct MenuOptionPair {
  int16_t text;
  int16_t option;
};
constexpr int MENU_OPTION_PAIRS = 40;
extern const MenuOptionPair MenuOption_TextNumber[MENU_OPTION_PAIRS + 1];

// The menu bar of the front-end screens ("File", "Club Menus", "Global
// Menus"); the shared screen header (ScreenHeaderTable) shows it.
extern PopupRow MainMenuBar[];
// The shared header sub-table of the front-end screens (included by a
// type-33 item): the dates, the club badge box and the menu bar.
extern const MenuItem ScreenHeaderTable[];
// Index of a row of MainMenuBar by its text number (the first such row), or -1.
// After a career is loaded: its first manager and his club become the
// screens' subject (nothing else sets them before the office).
void FrontEnd_TakeLoadedCareer();
int FindMainMenuBarRow(int16_t text);
// The fill colour the bar's drop-downs are drawn in.
constexpr uint16_t MAIN_MENU_BAR_FILL = 0x0010;

// The row callback of every text row of the bar: 2 or 7 redraw the screen,
// 6 leaves it, 8 keeps the list open, 9 closes it.
int16_t MainMenu_ItemCallback(const PopupCall* call);
// Run before a drop-down opens: the volume bar, the rows enabled, disabled
// and ticked by the current option and state. Answers 8.
int16_t MainMenu_PreparePopup(PopupRow* list);
// The volume bar: 11 marks, " |" at MenuVolume, " ." at the others.
void BuildVolumeBarText();
const char* VolumeBarText();

// ---- the controller ----

// The whole front end; answers 0.
int RunFrontEnd();
// Starts and stops the menu system (the screen, the lists, the icons and the
// running flag); a match played from the front end closes it around itself.
void InitMenuSystem();
void UninitMenuSystem();
// Around a match: the menu system closes (the pointer's place kept) and opens
// again with the pointer where the user left it.
void CloseMenusForMatch();
void ReopenMenusAfterMatch();
// The front end's start: the first manager, the start page, the deal lists
// and the team training rows emptied; then DoMainMenu.
void StartMainMenu();
// The start-up pictures and the credits, then the dispatch loop until
// MenuOption is -1.
void DoMainMenu();
// The dispatch loop alone: keeps the previous option (but for 83) and acts on
// MenuOption pass after pass, -1 last of all.
void RunMainMenuLoop();
// One pass of the loop: acts on MenuOption. An option outside -1..84 or one
// that is not used stops the program.
void DoMainMenuOption();
// Whether the option is one the loop acts on (-1..84 without the unused ones).
bool IsValidMenuOption(int option);
// Up to that many pointer frames; answers 1 when the left button stopped it.
int WaitFramesOrClick(int frames);
// Routes the human manager's pending events after a day to a screen.
void ProcessHumanEvents();

// ---- the exported team ----

// Fills the export record (TeamSlots[TEAM_EXPORTED], world/teamrecord.h,
// the record the team file holds) from the first human manager's club; the
// fields it does not write are 0.
void BuildTeamExport();

// Runs a screen: pushes it and runs the menu loop until it is left.
void FrontEnd_RunScreen(const MenuItem* table);
// The screen the front end ran last (null before the first).
const MenuItem* FrontEnd_LastScreen();

// The front end's window for tests (engine/stepprobe.h), unset in the game:
// while set, the front end's calls into other parts are reported to it by
// name and not run: "RunScreen" (the screen is FrontEnd_LastScreen()),
// "ClearTeamTrainingRows", "LoadNamesFile", "VideoOptionsMenu",
// "PlayExhibitionMatch", "ContinueGame" (the day loop) and
// "PlayMatchGetResult" (the match of the match set-up record).
extern StepProbe FrontEndStepProbe;

// Puts the front end's state back as at program start (a registered reset).
void FrontEnd_Reset();

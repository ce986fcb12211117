// The call table left between the season (and the honours' manager lookup)
// and the club simulation: the club's manager, team selection and a manager's
// tactic type. Everything else is called directly.
//
// Each entry point is a function pointer in the table. At start every
// entry points at a stub that notes the call (its name and arguments) in the
// seam log and answers a neutral value, so a test of one part sees what it
// asked of the others. Seam_ConnectGame points the entries at the real
// functions: the game does so as it starts, and so do the tools and tests that
// run whole days. Seam_Reset puts every stub back and empties the log.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ClubSimSeam {
  int16_t (*getClubManager)(int16_t club);  // 1 (the player that stands for no manager) when it has none
  // Shirts for a match of the competition code of the squad list's players;
  // the current-manager word (clubsim/squad.h) names the club's manager first. Mode 0 a
  // look at the side, 1 the match day's pick (bans served).
  void (*selectMatchTeam)(int16_t club, int16_t competition, int16_t mode, int16_t substitutes);
  // The same, keeping the shirts already given.
  void (*completeMatchTeam)(int16_t club, int16_t competition, int16_t mode, int16_t substitutes);
  int16_t (*getPlayerTacticType)(int16_t player);
};


extern ClubSimSeam ClubSim;


// One call that reached a stub.
struct SeamCall {
  std::string name;  // the entry point's name, e.g. "AdvanceDay"
  std::vector<int32_t> args;
};
const std::vector<SeamCall>& Seam_Calls();
// Calls of one entry point in the log.
int Seam_CountCalls(const char* name);
void Seam_ClearCalls();

// Every pointer at its stub, the log empty, no current manager, no club viewed.
// A few stubs do more than note their call, so that a match day can be played
// before their parts exist: team selection picks a stand-in team
// (season/teamsel_standin.h), the match report is left at once and the day's
// results are the plain results page.
void Seam_Reset();

// Points every entry whose part exists at its real function.
void Seam_ConnectGame();

// Points the match engine hooks (season/playfix.h) at the engine for the
// watched matches of human-managed clubs (the game does so as it starts; a
// tool may keep the background simulation for speed).
// The computer sides' tactic: the manager's tactic type x 5 + his style, his
// personality band / 2 (0-4).
void Seam_ConnectMatchEngine();
// The tactic number a computer side's manager picks, as above (0 for no
// manager).
int16_t ComputerSideTactic(int16_t manager);

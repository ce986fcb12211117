// The rules the world's tables keep between any two days: pure checks over
// the tables as bytes, so that they read the live world as well as a saved
// game not yet taken in (a load refuses a save that breaks one, before the
// world takes anything from it). A breach names its rule and what it found.
//
//   divisions   the game country's divisions hold the clubs its rules give
//               (in the league season; play-offs follow its last day)
//   club_slots  every club has its own full or minor record, or none
//   squads      no club holds more players than its squad list can show
//   shirts      no shirt number twice in a club's squad
//   loans       a player on loan has exactly one loan entry (1-13 weeks),
//               and every entry names a player of the world
//   injuries    an injured player has exactly one injury slot (time at
//               least 1), and every slot names a player of the world
//   players     every player's club and shirt in range
//   positions   every player's stored position one of 0-13
//   bids        every club's bid has the player's answer slot (or waits in
//               the human manager's contract slots); every answer slot
//               answers a bid, in 1-15 days
//   fixtures    the fixture list in day order, no club twice on one day,
//               empty slots last
//   day_of_season the fixtures before today played, those after it not
//               (friendlies and the fixtures outside the records aside)
//   second_legs every second leg still to play has its first leg in the list
#pragma once

#include <cstdint>
#include <string>

#include "world/funcs_deals.h"

// The most players a club may hold: what its squad list can show.
constexpr int WORLD_RULES_SQUAD_MAX = 32;

static_assert(HUMAN_CONTRACT_SLOTS == 4, "WorldTables::contracts starts as four empty slots");

// The world's tables as bytes, laid out as in memory and in the save files.
struct WorldTables {
  const uint8_t* players = nullptr;  // playerCount player records
  int16_t playerCount = 0;
  const uint8_t* clubSlots = nullptr;    // the club slot map
  const uint8_t* clubRecords = nullptr;  // the full club records
  const uint8_t* minorClubs = nullptr;   // the minor club records
  const uint8_t* loans = nullptr;        // the loan list
  const uint8_t* patients = nullptr;     // the injury list
  const uint8_t* bidInfos = nullptr;     // the bid answers
  const uint8_t* clubBids = nullptr;     // every club's four bid slots
  const uint8_t* fixtures = nullptr;     // the fixture list
  int16_t contracts[HUMAN_CONTRACT_SLOTS] = {-1, -1, -1, -1};  // the human manager's pending contracts
  int8_t gameCountry = 0;
  int16_t dayOfSeason = 0;
  int16_t postdate = 0;
};

// Checks every rule above in that order; answers true when all hold, else
// false with the first breach in *rule (its name) and *detail.
bool WorldRules_Check(const WorldTables& tables, std::string* rule, std::string* detail);

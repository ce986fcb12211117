// The fields the rules of the world's tables read, from the records' bytes:
// the world's own tables or those of a saved game not yet taken in. Each
// reader answers a field as its getter answers it for the world's record;
// the readers live beside the getters (players.cpp, clubs.cpp, fixtures.cpp,
// lists.cpp), which own the records' layouts.
#pragma once

#include <cstdint>

// ---- players ----

// Position as stored, without the manager flag.
struct PlayerRecordFields {
  int16_t club, shirt, storedPosition;
  bool manager, onLoan, injured;
};
PlayerRecordFields PlayerRecord_Fields(const uint8_t* record);

// ---- clubs ----

// The club tables as bytes: the slot map, the full records and the minor records.
struct ClubTablesBytes {
  const uint8_t* slots;  // NUM_CLUBS int16 entries
  const uint8_t* full;   // NUM_FULL_CLUBS records
  const uint8_t* minor;  // NUM_MINOR_CLUBS records
};
ClubTablesBytes ClubTables_World();
// A club's slot map entry (-1 outside 0-249), and its division and country
// (0 for a club whose entry names no record).
int16_t ClubTables_Entry(const ClubTablesBytes& t, int16_t club);
int16_t ClubTables_Division(const ClubTablesBytes& t, int16_t club);
int16_t ClubTables_Country(const ClubTablesBytes& t, int16_t club);

// ---- fixtures ----

struct FixtureHeader {
  int16_t day, competition, home, away;
  bool played;
};
FixtureHeader FixtureRecord_Header(const uint8_t* record);

// ---- the small lists ----

struct ListEntryFields {
  int16_t player;  // -1 free
  int16_t value;   // a loan's club, a patient's time left, a bid answer's days
  int16_t more;    // a loan's weeks left, a patient's injury type
};
ListEntryFields LoanEntry_Fields(const uint8_t* entry);
ListEntryFields PatientEntry_Fields(const uint8_t* entry);
ListEntryFields BidInfo_Fields(const uint8_t* entry);
// The player of a club's bid slot 0-3, from the club's bid record bytes.
int16_t ClubBids_Player(const uint8_t* bids, int slot);

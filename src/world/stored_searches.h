// The player search screens' criteria record and the eight stored searches,
// which go into the saved game (block 77, SEARCH_SAVED_SIZE bytes: the eight
// slots of a used flag, the criteria and the name, then the slot restored
// last). The screens that edit and use them are the front end's
// (menus/screens/transfers/player_search.h).
#pragma once

#include <cstdint>
#include <string>

constexpr int SEARCH_SKILLS = 18;
constexpr int SEARCH_POSITION_TYPES = 5;
constexpr int SEARCH_DIVISIONS = 6;
constexpr int SEARCH_STORE_SLOTS = 8;
constexpr int SEARCH_NAME_SIZE = 30;         // a stored search's name with its terminator
constexpr int SEARCH_NAME_MAX = SEARCH_NAME_SIZE - 1;
constexpr int SEARCH_CRITERIA_SIZE = 168;    // bytes of a criteria record on disk
constexpr int SEARCH_SLOT_SIZE = 4 + SEARCH_CRITERIA_SIZE + SEARCH_NAME_SIZE;
constexpr int SEARCH_SAVED_SIZE = SEARCH_STORE_SLOTS * SEARCH_SLOT_SIZE + 2;  // 1,618
constexpr int16_t SEARCH_MIN_AGE = 16, SEARCH_MAX_AGE = 40;

// The side and status choices.
enum : int8_t { SIDE_LEFT = 0, SIDE_CENTRE = 1, SIDE_RIGHT = 2, SIDE_BOTH = 3, SIDE_ANY = 4 };
enum : int8_t {
  STATUS_TRANSFER_LISTED = 0, STATUS_LOAN_LISTED = 1, STATUS_UNSETTLED = 2, STATUS_CONTRACT_EXPIRING = 3,
  STATUS_ANY = 4
};
// Nationality classes (bits).
constexpr int8_t NATION_DOMESTIC = 1, NATION_EUROPEAN = 2, NATION_WORLD = 4;

// The criteria (on disk 168 bytes in this order, little-endian).
struct SearchCriteria {
  int16_t firstColumn;    // text number of the first extra column
  int16_t secondColumn;   // text number of the second extra column
  int8_t maxAge, minAge;
  int8_t sortKey;         // short-list comparator index, 39 none
  int8_t columnPage;      // 1-3
  int32_t maxValue, maxWage;
  int16_t scroll;         // the first result row shown
  int8_t firstSkillColumn;
  int8_t sliderTarget;    // 0 minimum values, 1 priorities
  int16_t priority[SEARCH_SKILLS];
  int16_t minimum[SEARCH_SKILLS];
  int8_t positionTypes[SEARCH_POSITION_TYPES];
  int8_t side;            // SIDE_*
  int8_t status;          // STATUS_*
  int8_t nationality;     // NATION_* bits
  int32_t divisions[SEARCH_DIVISIONS];
  int32_t yourTeam, shortList, searchMode, nextOpponent, transferPool;
  int32_t moneyField;     // 1 the digits edit the maximum value, 0 the maximum wage
  int32_t sortSwitch, setPiecePage, showBars, showNumbers, sameType;
};
struct StoredSearch {
  int32_t used;
  SearchCriteria criteria;
  char name[SEARCH_NAME_SIZE];
};
extern StoredSearch StoredSearches[SEARCH_STORE_SLOTS];
extern int16_t StoredSearchSlot;  // the slot restored last, -1 none
// 1 when the search screen's next opening restores the remembered slot: set
// by the screen's reset and by a load, cleared by the opening.
extern int16_t StoredSearchRestoreDue;

// The criteria a new game starts with.
SearchCriteria SearchCriteria_Defaults();
void SearchCriteria_Pack(const SearchCriteria& c, uint8_t* out);
SearchCriteria SearchCriteria_Unpack(const uint8_t* in);

// The stored searches in a saved game.
void StoredSearches_Pack(uint8_t* out);
void StoredSearches_Unpack(const uint8_t* in);
// Whether saved bytes make sound stored searches: every name ends within its
// thirty bytes, used flags are 0 or 1, the remembered slot is -1..7, and the
// criteria of a slot in use hold values the search screen can show. When not, *why
// says what is wrong.
bool StoredSearches_Sound(const uint8_t* in, std::string* why);

// The tactic store: the 40 stock tactics of the data file and the 12 custom
// tactics of the game world.
//
// A TacticsRecord is 330 bytes: a 5-byte header and 11 player slots of 30
// bytes from byte 5 (the eleventh cut to 25 bytes by the record's end). Slot k
// (shirt k + 1) holds the grid column (int16, 0-14) at 5 + 30k and the grid
// row (int16, 0-17) at 7 + 30k; the byte at 30k is the slot's role (0-5 from
// the back to the front, 6 the keeper), as the match reads it.
#pragma once

#include <cstdint>

#include "world/tactics.h"  // TACTICS_RECORD_BYTES

constexpr int NUM_STOCK_TACTICS = 40;
constexpr int NUM_CUSTOM_TACTICS = 12;
constexpr int NUM_TACTICS = NUM_STOCK_TACTICS + NUM_CUSTOM_TACTICS;
constexpr int TACTICS_HEADER_SIZE = 5;
constexpr int TACTICS_FILE_SIZE = NUM_STOCK_TACTICS * TACTICS_RECORD_BYTES;  // 13,200
constexpr int NUM_TACTIC_FORMATIONS = 8;
constexpr int NUM_TACTIC_STYLES = 5;
extern const char TACTICS_FILE[];  // "tactics\tactics.dat"

// The grid column and row of shirt s (1-11) in a record.
int16_t Tactic_GetColumn(const uint8_t* record, int shirt);
int16_t Tactic_GetRow(const uint8_t* record, int shirt);

// Reads stock tactic n (0-39) from the data file into destination (330
// bytes); the file is read on every call. Any other n stops the program.
void GetComputerTactics(uint8_t* destination, int16_t n);
// The record of tactic n (0-51): the one shared stock buffer, refilled from
// the file, for n < 40 (each call overwrites it); for a custom tactic its own
// buffer, packed afresh from the world's custom table (world/tactics.h) on
// every call. An edit of a custom tactic's buffer reaches the table through
// StoreTacticRecord.
uint8_t* GetTacticRecord(int16_t n);
// Puts a custom tactic's buffer (as GetTacticRecord handed it out) back into
// the world's custom table; any other record is left alone.
void StoreTacticRecord(const uint8_t* record);
// All 12 custom tactics free (shirt 1's column -1); both tactics-designer
// selections 0.
void ClearCustomTactics();
// 1 when custom slot k (0-11) is free.
int16_t IsCustomTacticFree(int k);
// The tactics designer's two selections.
int16_t GetTacticsDesignerSelection(int which);
void SetTacticsDesignerSelection(int which, int16_t tactic);
// The text of the formation (n / 5 for a stock tactic, "Custom 1" to
// "Custom 12" for 40-51) and of the style (n mod 5; -1 for a custom tactic).
int16_t GetTacticFormationTextNo(int16_t n);
int16_t GetTacticStyleTextNo(int16_t n);

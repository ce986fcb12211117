// The tactic store.
#include "world/tactic_store.h"

#include <cstring>
#include <vector>

#include "engine/bytes.h"
#include "engine/debug.h"
#include "engine/pakfile.h"
#include "engine/reset.h"

// Path of the stock tactics inside the pack file, with a backslash separator.
const char TACTICS_FILE[] = "tactics\\tactics.dat";

namespace {

static_assert(NUM_CUSTOM_TACTICS == CUSTOM_TACTIC_RECORDS);
// 5 header bytes, plus ten full slots of 30 bytes, plus 25 bytes of the eleventh slot, make the
// 330-byte record.
static_assert(TACTICS_HEADER_SIZE + 30 * 10 + 25 == TACTICS_RECORD_BYTES, "the eleventh slot keeps 25 bytes");

// The formation and style texts of the stock tactics, and the names of the
// custom ones.
constexpr int16_t kFormationTexts[NUM_TACTIC_FORMATIONS] = {267, 268, 269, 270, 271, 272, 583, 584};
constexpr int16_t kStyleTexts[NUM_TACTIC_STYLES] = {702, 703, 704, 705, 706};
constexpr int16_t kCustomTexts[NUM_CUSTOM_TACTICS] = {1302, 1303, 1304, 1320, 1321, 1322,
                                                      1323, 1324, 1325, 1326, 1327, 1329};

struct TacticStoreState {
  uint8_t stock[TACTICS_RECORD_BYTES];  // the shared stock-tactic buffer
  // GetTacticRecord hands out these buffers, and StoreTacticRecord recognises them by their
  // address.
  uint8_t custom[NUM_CUSTOM_TACTICS][TACTICS_RECORD_BYTES];  // each custom tactic's record as handed out
};
TacticStoreState gStore{};

void TacticStore_Reset() { gStore = TacticStoreState{}; }
REGISTER_RESET(RESET_WORLD, TacticStore_Reset);

void CheckTactic(int16_t n, const char* function) {
  // Accepts tactics 0-51; anything else stops the program.
  if (n < 0 || n >= NUM_TACTICS) FatalError("%s(): tactic %d is not 0-%d\n", function, static_cast<int>(n), NUM_TACTICS - 1);
}

}  // namespace

// Shirt s starts at 5 + 30(s - 1), so shirt 1 is at byte 5. The shirt number is not checked.
int16_t Tactic_GetColumn(const uint8_t* record, int shirt) {
  return LoadI16(record + TACTICS_HEADER_SIZE + 30 * (shirt - 1));
}

int16_t Tactic_GetRow(const uint8_t* record, int shirt) {
  return LoadI16(record + TACTICS_HEADER_SIZE + 30 * (shirt - 1) + 2);
}

void GetComputerTactics(uint8_t* destination, int16_t n) {
  if (n < 0 || n >= NUM_STOCK_TACTICS) FatalError("Invalid formation requested in GetComputerTactics()\n");
  PakFileEntry* file = PakOpenFile(TACTICS_FILE);
  const uint32_t size = PakFileSize(file);
  // The byte just past record n; for n = 39 that is 13,200, the whole file.
  const uint32_t end = static_cast<uint32_t>(n + 1) * TACTICS_RECORD_BYTES;
  if (size < end) {
    // The file is closed before the fatal error.
    PakCloseFile(file);
    FatalError("Error: GetComputerTactics(): '%s' holds %u bytes, too few for tactic %d\n", TACTICS_FILE,
               static_cast<unsigned>(size), static_cast<int>(n));
  }
  // Read whole: a packed file cannot be read from the middle.
  std::vector<uint8_t> whole(size);
  PakReadWhole(whole.data(), file);
  PakCloseFile(file);
  // Record n starts at n × 330 in the file.
  std::memcpy(destination, whole.data() + static_cast<size_t>(n) * TACTICS_RECORD_BYTES, TACTICS_RECORD_BYTES);
}

uint8_t* GetTacticRecord(int16_t n) {
  CheckTactic(n, "GetTacticRecord");
  if (n < NUM_STOCK_TACTICS) {
    // Every stock tactic shares this one buffer, so a second call overwrites the record the first
    // call handed out.
    GetComputerTactics(gStore.stock, n);
    return gStore.stock;
  }
  // Custom tactics 40-51 map to table slots 0-11.
  const int k = n - NUM_STOCK_TACTICS;
  TacticsRecord_Pack(CustomTactics[k], gStore.custom[k]);
  return gStore.custom[k];
}

void StoreTacticRecord(const uint8_t* record) {
  for (int k = 0; k < NUM_CUSTOM_TACTICS; ++k)
    if (record == gStore.custom[k]) TacticsRecord_Unpack(record, &CustomTactics[k]);
}

void ClearCustomTactics() {
  // Only shirt 1's column is overwritten; the rest of each record stays as it was.
  for (TacticsRecord& record : CustomTactics) record.slots[0].column = TACTIC_FREE_COLUMN;
  SetTacticsDesignerSelection(0, 0);
  SetTacticsDesignerSelection(1, 0);
}

int16_t IsCustomTacticFree(int k) {
  if (k < 0 || k >= NUM_CUSTOM_TACTICS) FatalError("IsCustomTacticFree(): no custom slot %d\n", k);
  return TacticsRecord_IsFree(CustomTactics[k]) ? 1 : 0;
}

// The two selections are the saved game's tactic words, so a loaded career
// plays on with its manager's tactic; a word no tactic has reads as the first.
int16_t GetTacticsDesignerSelection(int which) {
  // Any value of which other than 1 reads selection 0.
  const int16_t tactic = TacticSelections[which == 1 ? 1 : 0];
  // A value outside 0-51 reads as tactic 0.
  return tactic >= 0 && tactic < NUM_STOCK_TACTICS + NUM_CUSTOM_TACTICS ? tactic : int16_t{0};
}

// The value is stored without a check; GetTacticsDesignerSelection checks it on read.
void SetTacticsDesignerSelection(int which, int16_t tactic) { TacticSelections[which == 1 ? 1 : 0] = tactic; }

int16_t GetTacticFormationTextNo(int16_t n) {
  CheckTactic(n, "GetTacticFormationTextNo");
  // Five styles per formation: stock tactic 12 is formation 2 (text 269) with style 12 mod 5 = 2
  // (text 704).
  if (n < NUM_STOCK_TACTICS) return kFormationTexts[n / NUM_TACTIC_STYLES];
  return kCustomTexts[n - NUM_STOCK_TACTICS];
}

int16_t GetTacticStyleTextNo(int16_t n) {
  CheckTactic(n, "GetTacticStyleTextNo");
  if (n < NUM_STOCK_TACTICS) return kStyleTexts[n % NUM_TACTIC_STYLES];
  return -1;
}

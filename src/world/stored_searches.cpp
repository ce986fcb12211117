// The search criteria records and the stored searches (see stored_searches.h).
#include "world/stored_searches.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "engine/bytes.h"
#include "world/short_lists.h"

// The eight slots go into the saved game in this order through StoredSearches_Pack and
// StoredSearches_Unpack.
StoredSearch StoredSearches[SEARCH_STORE_SLOTS];
// -1 is the only negative value StoredSearches_Sound accepts for the remembered slot.
int16_t StoredSearchSlot = -1;
int16_t StoredSearchRestoreDue = 0;

namespace {

// The extra columns the criteria may name, by text number: age, value, wage,
// contract, goals, performance, appearances, experience, last performance.
constexpr int16_t kColumnValue = 60, kColumnWage = 240;
// Both extra columns must be one of these nine text numbers, or CriteriaFault rejects the record;
// the defaults pick value and wage.
constexpr int16_t kColumnTexts[] = {61, kColumnValue, kColumnWage, 63, 64, 67, 1067, 1509, 1870};

bool InSet(int16_t v, const int16_t* set, size_t n) { return std::find(set, set + n, v) != set + n; }

// Answers an empty string when the criteria pass every check, else a phrase that completes "stored
// search N ...". The checks run in order and only the first failure is reported.
std::string CriteriaFault(const SearchCriteria& c) {
  // A switch or flag passes only as exactly 0 or 1.
  auto flag = [](int32_t v) { return v == 0 || v == 1; };
  if (!InSet(c.firstColumn, kColumnTexts, std::size(kColumnTexts)) ||
      !InSet(c.secondColumn, kColumnTexts, std::size(kColumnTexts)))
    return "names an unknown column";
  // Each age bound is checked against 16-40 on its own; the two bounds are not compared with each
  // other.
  if (c.maxAge < SEARCH_MIN_AGE || c.maxAge > SEARCH_MAX_AGE || c.minAge < SEARCH_MIN_AGE ||
      c.minAge > SEARCH_MAX_AGE)
    return "has ages outside 16-40";
  if (c.sortKey < 0 || c.sortKey >= SORT_KEY_COUNT) return "has sort key " + std::to_string(c.sortKey);
  if (c.columnPage < 1 || c.columnPage > 3) return "has column page " + std::to_string(c.columnPage);
  // Only the lower bound of the scroll position is checked.
  if (c.scroll < 0) return "has a negative scroll position";
  if (c.firstSkillColumn < 0 || c.firstSkillColumn >= SEARCH_SKILLS) return "has a skill column outside the skills";
  if (!flag(c.sliderTarget)) return "has slider target " + std::to_string(c.sliderTarget);
  for (int n = 0; n < SEARCH_SKILLS; ++n)
    if (c.priority[n] < 0 || c.priority[n] > 100 || c.minimum[n] < 0 || c.minimum[n] > 100)
      return "has a slider outside 0-100";
  for (int8_t t : c.positionTypes)
    if (!flag(t)) return "has a position type flag of " + std::to_string(t);
  if (c.side < 0 || c.side > SIDE_ANY) return "has side choice " + std::to_string(c.side);
  if (c.status < 0 || c.status > STATUS_ANY) return "has status choice " + std::to_string(c.status);
  // Any mix of the three nationality bits passes, including none at all (0).
  if (c.nationality < 0 || c.nationality > 7) return "has nationality classes " + std::to_string(c.nationality);
  for (int32_t d : c.divisions)
    if (!flag(d)) return "has a division flag of " + std::to_string(d);
  // The same eleven switches, in the same order, as the tail that Pack writes and Unpack reads.
  for (int32_t f : {c.yourTeam, c.shortList, c.searchMode, c.nextOpponent, c.transferPool, c.moneyField,
                    c.sortSwitch, c.setPiecePage, c.showBars, c.showNumbers, c.sameType})
    if (!flag(f)) return "has a switch of " + std::to_string(f);
  return "";
}

}  // namespace

// The record starts zeroed, so every field not set here (scroll, the priorities and minimums,
// shortList, nextOpponent and the other switches) is 0.
SearchCriteria SearchCriteria_Defaults() {
  SearchCriteria c{};
  c.firstColumn = kColumnValue;
  c.secondColumn = kColumnWage;
  c.maxAge = SEARCH_MAX_AGE;
  c.minAge = SEARCH_MIN_AGE;
  c.sortKey = 1;
  c.columnPage = 2;
  c.maxValue = 1000000;
  c.maxWage = 1000000;
  // Only the first four position types are switched on; the fifth stays 0, which CriteriaFault
  // still accepts.
  for (int t = 0; t < 4; ++t) c.positionTypes[t] = 1;
  c.side = SIDE_ANY;
  c.status = STATUS_ANY;
  c.nationality = NATION_DOMESTIC;
  for (int32_t& d : c.divisions) d = 1;
  c.yourTeam = 1;
  c.searchMode = 1;
  c.moneyField = 1;
  c.showBars = c.showNumbers = 1;
  return c;
}

// out must hold SEARCH_CRITERIA_SIZE bytes: scalars at 0-19, priorities 20-55, minimums 56-91,
// position types 92-96, side, status and nationality at 97-99, divisions 100-123, and the eleven
// switches 124-167, which ends at 168.
void SearchCriteria_Pack(const SearchCriteria& c, uint8_t* out) {
  StoreI16(out + 0, c.firstColumn);
  StoreI16(out + 2, c.secondColumn);
  // One-byte fields keep their two's-complement bits, so a -1 written here reads back as -1
  // through Unpack's int8_t cast.
  out[4] = static_cast<uint8_t>(c.maxAge);
  out[5] = static_cast<uint8_t>(c.minAge);
  out[6] = static_cast<uint8_t>(c.sortKey);
  out[7] = static_cast<uint8_t>(c.columnPage);
  StoreI32(out + 8, c.maxValue);
  StoreI32(out + 12, c.maxWage);
  StoreI16(out + 16, c.scroll);
  out[18] = static_cast<uint8_t>(c.firstSkillColumn);
  out[19] = static_cast<uint8_t>(c.sliderTarget);
  for (int n = 0; n < SEARCH_SKILLS; ++n) {
    StoreI16(out + 20 + 2 * n, c.priority[n]);
    StoreI16(out + 56 + 2 * n, c.minimum[n]);
  }
  for (int t = 0; t < SEARCH_POSITION_TYPES; ++t) out[92 + t] = static_cast<uint8_t>(c.positionTypes[t]);
  out[97] = static_cast<uint8_t>(c.side);
  out[98] = static_cast<uint8_t>(c.status);
  out[99] = static_cast<uint8_t>(c.nationality);
  for (int d = 0; d < SEARCH_DIVISIONS; ++d) StoreI32(out + 100 + 4 * d, c.divisions[d]);
  // This tail order must match the pointer list in SearchCriteria_Unpack, or the switches load
  // into the wrong fields.
  const int32_t tail[] = {c.yourTeam, c.shortList,    c.searchMode, c.nextOpponent, c.transferPool, c.moneyField,
                          c.sortSwitch, c.setPiecePage, c.showBars,   c.showNumbers,  c.sameType};
  for (size_t i = 0; i < std::size(tail); ++i) StoreI32(out + 124 + 4 * i, tail[i]);
}

// Takes the bytes as they are, with no range checks; StoredSearches_Sound is what checks the same
// bytes.
SearchCriteria SearchCriteria_Unpack(const uint8_t* in) {
  SearchCriteria c{};
  c.firstColumn = LoadI16(in + 0);
  c.secondColumn = LoadI16(in + 2);
  // A byte above 127 reads back negative, so 0xFF gives -1.
  c.maxAge = static_cast<int8_t>(in[4]);
  c.minAge = static_cast<int8_t>(in[5]);
  c.sortKey = static_cast<int8_t>(in[6]);
  c.columnPage = static_cast<int8_t>(in[7]);
  c.maxValue = LoadI32(in + 8);
  c.maxWage = LoadI32(in + 12);
  c.scroll = LoadI16(in + 16);
  c.firstSkillColumn = static_cast<int8_t>(in[18]);
  c.sliderTarget = static_cast<int8_t>(in[19]);
  for (int n = 0; n < SEARCH_SKILLS; ++n) {
    c.priority[n] = LoadI16(in + 20 + 2 * n);
    c.minimum[n] = LoadI16(in + 56 + 2 * n);
  }
  for (int t = 0; t < SEARCH_POSITION_TYPES; ++t) c.positionTypes[t] = static_cast<int8_t>(in[92 + t]);
  c.side = static_cast<int8_t>(in[97]);
  c.status = static_cast<int8_t>(in[98]);
  c.nationality = static_cast<int8_t>(in[99]);
  for (int d = 0; d < SEARCH_DIVISIONS; ++d) c.divisions[d] = LoadI32(in + 100 + 4 * d);
  // Pointers to the eleven switches let one loop fill them in Pack's order.
  int32_t* tail[] = {&c.yourTeam,   &c.shortList,    &c.searchMode, &c.nextOpponent, &c.transferPool, &c.moneyField,
                     &c.sortSwitch, &c.setPiecePage, &c.showBars,   &c.showNumbers,  &c.sameType};
  for (size_t i = 0; i < std::size(tail); ++i) *tail[i] = LoadI32(in + 124 + 4 * i);
  return c;
}

// out must hold SEARCH_SAVED_SIZE bytes: eight slots of 4 + 168 + 30 = 202 bytes (1,616), then the
// two-byte remembered slot, 1,618 in all.
void StoredSearches_Pack(uint8_t* out) {
  for (int s = 0; s < SEARCH_STORE_SLOTS; ++s) {
    uint8_t* at = out + s * SEARCH_SLOT_SIZE;
    StoreI32(at, StoredSearches[s].used);
    SearchCriteria_Pack(StoredSearches[s].criteria, at + 4);
    // All 30 name bytes are copied as they are, including any bytes after the terminator.
    std::memcpy(at + 4 + SEARCH_CRITERIA_SIZE, StoredSearches[s].name, SEARCH_NAME_SIZE);
  }
  StoreI16(out + SEARCH_STORE_SLOTS * SEARCH_SLOT_SIZE, StoredSearchSlot);
}

// Overwrites all eight slots and the remembered slot without checking them.
void StoredSearches_Unpack(const uint8_t* in) {
  for (int s = 0; s < SEARCH_STORE_SLOTS; ++s) {
    const uint8_t* at = in + s * SEARCH_SLOT_SIZE;
    StoredSearches[s].used = LoadI32(at);
    StoredSearches[s].criteria = SearchCriteria_Unpack(at + 4);
    std::memcpy(StoredSearches[s].name, at + 4 + SEARCH_CRITERIA_SIZE, SEARCH_NAME_SIZE);
  }
  StoredSearchSlot = LoadI16(in + SEARCH_STORE_SLOTS * SEARCH_SLOT_SIZE);
  // The next opening of the search screen restores the slot remembered in
  // the saved game.
  StoredSearchRestoreDue = 1;
}

bool StoredSearches_Sound(const uint8_t* in, std::string* why) {
  std::string fault;
  // The loop stops at the first slot that shows a fault.
  for (int s = 0; s < SEARCH_STORE_SLOTS && fault.empty(); ++s) {
    const uint8_t* at = in + s * SEARCH_SLOT_SIZE;
    const int32_t used = LoadI32(at);
    const uint8_t* name = at + 4 + SEARCH_CRITERIA_SIZE;
    // The used flag is checked first, then the name's terminator. Criteria are checked only for a
    // slot in use, so an empty slot may hold any criteria bytes.
    if (used != 0 && used != 1)
      fault = "has a used flag of " + std::to_string(used);
    else if (!std::memchr(name, 0, SEARCH_NAME_SIZE))
      fault = "has a name without its end";
    else if (used)
      fault = CriteriaFault(SearchCriteria_Unpack(at + 4));
    // For example: "stored search 3 has column page 5".
    if (!fault.empty()) fault = "stored search " + std::to_string(s) + " " + fault;
  }
  const int16_t slot = LoadI16(in + SEARCH_STORE_SLOTS * SEARCH_SLOT_SIZE);
  // The remembered slot is checked only when all eight slots passed.
  if (fault.empty() && (slot < -1 || slot >= SEARCH_STORE_SLOTS))
    fault = "the stored search restored last is " + std::to_string(slot);
  if (fault.empty()) return true;
  // why may be null; it is written only on failure.
  if (why) *why = fault;
  return false;
}

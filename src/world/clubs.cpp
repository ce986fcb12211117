// The club records and their accessors.
#include "world/clubs.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "world/squadlist.h"
#include "engine/debug.h"
#include "engine/reset.h"
#include "world/seasonstate.h"
#include "world/fixtures.h"
#include "world/nationality.h"
#include "world/players.h"
#include "world/recordbits.h"
#include "world/recordbytes.h"

// The full club records, indexed by the slot that ClubSlots gives a club. Clubs with no slot below
// NUM_FULL_CLUBS have no record here.
ClubRecord ClubRecords[NUM_FULL_CLUBS];
// Holds one int16 entry per club, two bytes each. An entry of 0 to NUM_FULL_CLUBS-1 is an index
// into ClubRecords. An entry of NUM_CLUBS to NUM_CLUBS+NUM_MINOR_CLUBS-1 is a minor record at
// entry-NUM_CLUBS. Any other value means the club has neither.
ClubSlotMap ClubSlots;
int32_t MoneyPool;
// Counts writes that can move a club between countries, divisions or records.
// Club_CountFullClubsInDivisions compares it to decide whether its kept answer still holds, so
// every such write must bump it.
uint64_t ClubPlaceWrites = 0;
namespace {
// A running sum of money that entered the world (positive) or left it (negative). It grows when a
// payment exceeds a balance, and changes when the pool clamps or is set outright.
int64_t gMoneyFlow = 0;
}

namespace {

// Club_CountFullClubsInDivisions's last answer, good while ClubPlaceWrites
// stays at `writes`.
struct ClubsCountKept {
  // False until the first count and again after Clubs_Reset, so a fresh state never answers a zero
  // count from its default fields.
  bool valid = false;
  uint64_t writes = 0;
  int16_t country = 0, divisions = 0, count = 0;
};

struct ClubsState {
  // CLUB_MARK_SIZE bytes per full-record slot. Byte 0 is the rating now, byte 1 the rating before,
  // and an int32 at byte 2 holds the average attendance before the last Club_SetAvgAtt.
  uint8_t seasonMarks[CLUB_SEASON_MARKS_SIZE];
  ClubsCountKept countKept;
};
ClubsState gClubs;

// How a setter limits its value.
enum Limit : uint8_t {
  // Out-of-range values become the nearest bound; for example, a reputation of 70 is stored as 63.
  LIMIT_CLAMP,        // to lo..hi
  // Nothing is changed here, so a value wider than the field loses its high bits in SetBits; for
  // example, 300 into the 8-bit Xcoord leaves 44.
  LIMIT_MASK,         // the low bits of the field's width
  // For money totals: a negative amount is stored as 0 instead of wrapping to a large masked
  // number.
  LIMIT_NONNEG_MASK,  // below 0 as 0, then the low bits
};

// What a getter answers for a club without a full record.
enum MinorAnswer : uint8_t {
  // A minor club reads 0 for this field, and its setter drops the value.
  MINOR_ZERO,
  MINOR_ONE,
  MINOR_SIXTY,
  MINOR_REP,       // the club's reputation
  MINOR_REP_BY_6,  // the club's reputation / 6
  // Only this answer makes SetField write to a minor record; every other field is read-only for
  // minor clubs.
  MINOR_FIELD,     // a field of the minor record, which the setter also writes
};

// Describes one club field completely, so that a single GetField and SetField serve every getter
// and setter. A getter inlines a constant ClubField and keeps only the branches that field uses.
struct ClubField {
  // Where the field lives in a full record, as byte offset, low bit and width.
  BitField bits;
  const char* negMessage;  // null: a negative club is answered 0 without a word
  Limit limit;
  // Used only by LIMIT_CLAMP; Masked leaves both at 0.
  int32_t lo, hi;
  MinorAnswer minor;
  // Where the field lives in a minor record; read only when minor is MINOR_FIELD.
  BitField minorBits;
};

// Two wordings of the same stop message, one for club fields and one for staff fields. Each takes
// the club number as its %d.
#define NEG_CLUB(word) "Trying to get " word " of neg club : '%d'\n"
#define NEG_STAFF(word) "Trying to get " word " of neg Club : '%d'\n"

// Fields with no minor-record copy use this; it is never read because their minor answer is not
// MINOR_FIELD.
constexpr BitField kNoMinor{0, 0, 0};

// Builds a field whose setter clamps to lo..hi. By default a minor club reads 0.
constexpr ClubField Clamped(BitField bits, const char* neg, int32_t lo, int32_t hi, MinorAnswer minor = MINOR_ZERO,
                            BitField minorBits = kNoMinor) {
  return {bits, neg, LIMIT_CLAMP, lo, hi, minor, minorBits};
}
// Builds a field with no bounds; limit picks plain masking or a zero floor first.
constexpr ClubField Masked(BitField bits, const char* neg, Limit limit = LIMIT_MASK, MinorAnswer minor = MINOR_ZERO,
                           BitField minorBits = kNoMinor) {
  return {bits, neg, limit, 0, 0, minor, minorBits};
}

// Word 0 and word 4 of the full record; words 0-2 of the minor record.
constexpr ClubField kDivision = Clamped({0, 28, 3}, nullptr, 0, 7, MINOR_FIELD, {0, 0, 3});
// All the clause flags are single bits clamped to 0-1, so any non-zero value set becomes 1.
constexpr ClubField kStadiumClause = Clamped({0, 31, 1}, NEG_CLUB("Stadium clause"), 0, 1);
// The four stands share word 4: stand n has its style at bit 8n and its capacity at bit 8n+3.
// Minor records keep the same bits at the same offset.
constexpr ClubField kStandStyle[4] = {
    Clamped({4, 0, 3}, NEG_CLUB("Style"), 0, 7, MINOR_FIELD, {4, 0, 3}),
    Clamped({4, 8, 3}, NEG_CLUB("Style"), 0, 7, MINOR_FIELD, {4, 8, 3}),
    Clamped({4, 16, 3}, NEG_CLUB("Style"), 0, 7, MINOR_FIELD, {4, 16, 3}),
    Clamped({4, 24, 3}, NEG_CLUB("Style"), 0, 7, MINOR_FIELD, {4, 24, 3}),
};
constexpr ClubField kStandCapacity[4] = {
    Clamped({4, 3, 5}, NEG_CLUB("Capacity"), 0, 31, MINOR_FIELD, {4, 3, 5}),
    Clamped({4, 11, 5}, NEG_CLUB("Capacity"), 0, 31, MINOR_FIELD, {4, 11, 5}),
    Clamped({4, 19, 5}, NEG_CLUB("Capacity"), 0, 31, MINOR_FIELD, {4, 19, 5}),
    Clamped({4, 27, 5}, NEG_CLUB("Capacity"), 0, 31, MINOR_FIELD, {4, 27, 5}),
};
// A 5-bit field held to 0-24. A minor club reads 0, and Club_GetRepPlace's own negative check
// comes before this field's message.
constexpr ClubField kRepPlace = Clamped({8, 0, 5}, NEG_CLUB("Rep"), 0, 24);
constexpr ClubField kTrainingClause = Clamped({24, 26, 1}, NEG_CLUB("Training clause"), 0, 1);
constexpr ClubField kBossvaneClause = Clamped({24, 27, 1}, NEG_CLUB("Bossvane clause"), 0, 1);
// With no negative message, a negative club reads as country 0 rather than stopping. A minor
// record keeps the country in bits 10-14 of its word 0.
constexpr ClubField kCountry = Clamped({28, 0, 5}, nullptr, 0, 31, MINOR_FIELD, {0, 10, 5});
constexpr ClubField kContractClause = Clamped({48, 30, 1}, NEG_CLUB("contract clause"), 0, 1);
constexpr ClubField kFinancialClause = Clamped({48, 31, 1}, NEG_CLUB("financial clause"), 0, 1);
constexpr ClubField kTotalWages = Masked({56, 0, 21}, NEG_CLUB("Total Wages"), LIMIT_NONNEG_MASK);
// Three bits wide, but the setter clamps to 0 or 1.
constexpr ClubField kControl = Clamped({56, 21, 3}, NEG_CLUB("control"), 0, 1);
constexpr ClubField kGateReceipts = Masked({60, 0, 24}, NEG_CLUB("Gate Receipts"), LIMIT_NONNEG_MASK);
constexpr ClubField kTotalSignings = Masked({64, 0, 26}, NEG_CLUB("Total Signings"), LIMIT_NONNEG_MASK);
// The setter keeps a reputation in 3-63. A minor record holds its own copy at bits 21-26 of word
// 0, which the MINOR_REP answers of other fields read through Club_GetRep.
constexpr ClubField kRep = Clamped({64, 26, 6}, NEG_CLUB("Rep"), 3, 63, MINOR_FIELD, {0, 21, 6});
constexpr ClubField kTotalSales = Masked({68, 0, 26}, NEG_CLUB("Total Sales"), LIMIT_NONNEG_MASK);
// A minor club reads its reputation as its teamwork, so a club with reputation 40 reads teamwork
// 40.
constexpr ClubField kTeamwork = Clamped({68, 26, 6}, NEG_CLUB("teamwork"), 0, 60, MINOR_REP);
constexpr ClubField kMiscIn = Masked({72, 0, 24}, NEG_CLUB("MiscIn"), LIMIT_NONNEG_MASK);
constexpr ClubField kMiscOut = Masked({76, 0, 24}, NEG_CLUB("MiscOut"), LIMIT_NONNEG_MASK);
constexpr ClubField kAvgAtt = Masked({80, 0, 17}, NEG_CLUB("Avg att"), LIMIT_NONNEG_MASK);
constexpr ClubField kHiringClause = Clamped({80, 17, 1}, NEG_CLUB("Hiring clause"), 0, 1);
constexpr ClubField kSetPieces1 = Clamped({80, 18, 6}, NEG_CLUB("set pieces"), 0, 60, MINOR_REP);
// The map coordinates are masked, not clamped, and minor records keep them at byte 8.
constexpr ClubField kXcoord = Masked({88, 0, 8}, NEG_CLUB("Xcoord"), LIMIT_MASK, MINOR_FIELD, {8, 0, 8});
constexpr ClubField kYcoord = Masked({88, 8, 8}, NEG_CLUB("Ycoord"), LIMIT_MASK, MINOR_FIELD, {8, 8, 8});
// Has no minor copy, so a minor club always reads 0 season dispoints.
constexpr ClubField kSeasonDispoints = Masked({110, 0, 8}, NEG_CLUB("season dispoints"));
// These two set-piece ratings sit far out at byte 1994. A minor club reads both as 60.
constexpr ClubField kSetPieces3 = Clamped({1994, 0, 6}, NEG_CLUB("set pieces"), 0, 60, MINOR_SIXTY);
constexpr ClubField kSetPieces2 = Clamped({1994, 6, 6}, NEG_CLUB("set pieces"), 0, 60, MINOR_SIXTY);

// A 4-bit staff rating held to 0-10. A minor club answers its reputation divided by 6: reputation
// 45 gives 7, and reputation 63 gives 10.
constexpr ClubField Staff(uint16_t offset, uint8_t lo, const char* neg) {
  return Clamped({offset, lo, 4}, neg, 0, 10, MINOR_REP_BY_6);
}
// A 4-bit contract length held to 0-12. A minor club always reads 1.
constexpr ClubField StaffContract(uint16_t offset, uint8_t lo, const char* neg) {
  return Clamped({offset, lo, 4}, neg, 0, 12, MINOR_ONE);
}
// Each staff member takes the top byte of a word: the rating in bits 24-27 and the contract in
// bits 28-31. Physio, YDO, Psycho and Faith pack two to a byte in word 84, and the dietition sits
// at bits 17-24 of word 36.
constexpr ClubField kCoach = Staff(56, 24, NEG_STAFF("coach"));
constexpr ClubField kCoachContract = StaffContract(56, 28, NEG_STAFF("coach contract"));
constexpr ClubField kCoachGK = Staff(60, 24, NEG_STAFF("coachGK"));
constexpr ClubField kCoachGKContract = StaffContract(60, 28, NEG_STAFF("coachGK contract"));
constexpr ClubField kCoachDF = Staff(72, 24, NEG_STAFF("coachDF"));
constexpr ClubField kCoachDFContract = StaffContract(72, 28, NEG_STAFF("coachDF contract"));
constexpr ClubField kCoachMD = Staff(76, 24, NEG_STAFF("coachMD"));
constexpr ClubField kCoachMDContract = StaffContract(76, 28, NEG_STAFF("coachMD contract"));
constexpr ClubField kCoachFW = Staff(80, 24, NEG_STAFF("coachFW"));
constexpr ClubField kCoachFWContract = StaffContract(80, 28, NEG_STAFF("coachFW contract"));
constexpr ClubField kCoachYouth = Staff(52, 24, NEG_STAFF("coachYouth"));
constexpr ClubField kCoachYouthContract = StaffContract(52, 28, NEG_STAFF("coachYouth contract"));
constexpr ClubField kPhysio = Staff(84, 0, NEG_STAFF("Physio"));
constexpr ClubField kPhysioContract = StaffContract(84, 4, NEG_STAFF("Physio contract"));
constexpr ClubField kYDO = Staff(84, 8, NEG_STAFF("YDO"));
constexpr ClubField kYDOContract = StaffContract(84, 12, NEG_STAFF("YDO contract"));
constexpr ClubField kPsycho = Staff(84, 16, NEG_STAFF("Psycho"));
constexpr ClubField kPsychoContract = StaffContract(84, 20, NEG_STAFF("Psycho contract"));
constexpr ClubField kFaith = Staff(84, 24, NEG_STAFF("Faith"));
constexpr ClubField kFaithContract = StaffContract(84, 28, NEG_STAFF("Faith contract"));
constexpr ClubField kDietition = Staff(36, 17, NEG_STAFF("Dietition"));
constexpr ClubField kDietitionContract = StaffContract(36, 21, NEG_STAFF("Dietition contract"));

// The finance block: 23 int32 from byte 4470, no limits.
constexpr uint16_t FINANCE_BLOCK = 4470;
// Index i is the int32 at byte 4470+4i, read through a 32-bit field. For example, index 22 is byte
// 4558. Full-width masking keeps every value as given.
constexpr ClubField Finance(int index, const char* neg) {
  return Masked({static_cast<uint16_t>(FINANCE_BLOCK + 4 * index), 0, 32}, neg);
}

// The balance takes the low 28 bits of word 0, above which sit the division and the stadium
// clause. Club_GetBalance reads it signed.
constexpr BitField kBalance{0, 0, 28};

// Record fields (getters only through ClubField; the record setters write the rest).
constexpr BitField kRecordSaleFee{12, 0, 26}, kRecordSalePlayer{16, 0, 14}, kRecordSaleClub{16, 14, 8},
    kRecordSaleDay{16, 22, 5}, kRecordSaleYear{20, 0, 7}, kRecordSaleMonth{20, 7, 4};
// The record-buy club field is 16 bits wide, unlike the 8-bit club fields of the other records. It
// has room for the database ids that Club_SetRecordBuy stores.
constexpr BitField kRecordBuyFee{24, 0, 26}, kRecordBuyPlayer{28, 11, 14}, kRecordBuyDay{28, 25, 5},
    kRecordBuyMonth{32, 0, 4}, kRecordBuyClub{32, 4, 16}, kRecordBuyYear{32, 20, 7};
// The opponents of the record crowds live at bytes 92 and 93, apart from the rest of their
// records.
constexpr BitField kRecordCrowd{36, 0, 17}, kRecordCrowdDay{40, 14, 5}, kRecordCrowdYear{40, 19, 7},
    kRecordCrowdMonth{40, 26, 4}, kRecordCrowdOpponent{92, 0, 8};
constexpr BitField kRecordGoalsPlayer{40, 0, 14}, kRecordGoals{44, 0, 7}, kRecordGoalsYear{44, 7, 7};
constexpr BitField kRecordWinFor{44, 14, 5}, kRecordWinAgainst{44, 19, 5}, kRecordWinMonth{44, 24, 4},
    kRecordWinOpponent{48, 0, 8}, kRecordWinDay{48, 8, 5}, kRecordWinYear{48, 13, 7};
constexpr BitField kRecordDefeatFor{48, 20, 5}, kRecordDefeatAgainst{48, 25, 5}, kRecordDefeatOpponent{52, 0, 8},
    kRecordDefeatDay{52, 8, 5}, kRecordDefeatMonth{52, 13, 4}, kRecordDefeatYear{52, 17, 7};
constexpr BitField kRecordLowCrowdOpponent{93, 0, 8}, kRecordLowCrowd{94, 0, 17}, kRecordLowCrowdDay{94, 17, 5},
    kRecordLowCrowdYear{94, 22, 7}, kRecordLowCrowdMonth{98, 0, 4};
constexpr BitField kRecordPointsYear{98, 4, 7}, kRecordPoints{98, 11, 8}, kRecordGoalsTotalYear{98, 19, 7};
constexpr BitField kRecordGoalsTotal{102, 0, 8}, kRecordDispointsYear{102, 8, 7}, kRecordDispoints{102, 15, 8},
    kRecordGoalsInGameYear{102, 23, 7};
constexpr BitField kRecordGoalsInGame{106, 0, 4}, kRecordGoalsInGamePlayer{106, 4, 14},
    kRecordGoalsInGameOpponent{106, 18, 8};

// Null for a club with no minor record, including those with a full one.
uint8_t* MinorBytes(int16_t club) {
  MinorClubRecord* m = Club_GetMinorRecord(club);
  return m ? m->bytes : nullptr;
}

// What a getter answers for a club of 0-249 without a full record; `entry`
// is the club's slot map entry. The getters below take a constant field, so
// once this is inlined only the field's own answer is left.
[[gnu::always_inline]] inline int32_t MinorValue(int16_t club, const ClubField& f, int16_t entry) {
  // The minor answers are computed anew on each read, so a change of reputation moves every
  // MINOR_REP and MINOR_REP_BY_6 field with it.
  switch (f.minor) {
    case MINOR_ZERO: return 0;
    case MINOR_ONE: return 1;
    case MINOR_SIXTY: return 60;
    case MINOR_REP: return Club_GetRep(club);
    case MINOR_REP_BY_6: return Club_GetRep(club) / 6;
    case MINOR_FIELD:
      // A club whose entry points at neither kind of record reads 0 even for fields minor records
      // hold.
      if (entry < NUM_CLUBS || entry >= NUM_CLUBS + NUM_MINOR_CLUBS) return 0;
      return static_cast<int32_t>(GetBits(MinorClubsBlock.minorClubs[entry - NUM_CLUBS].bytes, f.minorBits));
  }
  return 0;
}

// A getter's stop for a negative club number: its message, then the end of the program.
[[noreturn]] void NegativeClubStop(const char* message, int16_t club) {
  // The message is a format string with the club number as its %d.
  std::printf(message, club);
  FatalExit();
}

// The field of a club 0-249, from its full record, else as MinorValue answers;
// 0 for club numbers from 250 on. Small enough to be inlined into each getter.
[[gnu::always_inline]] inline int32_t GetField(int16_t club, const ClubField& f) {
  // A negative club is checked before any table is touched. It either reads 0 or stops the
  // program, by the field's negMessage.
  if (club < 0) {
    if (!f.negMessage) return 0;
    NegativeClubStop(f.negMessage, club);
  }
  // Clubs from NUM_CLUBS up have no slot map entry; this check keeps the read below inside
  // ClubSlots.
  if (club >= NUM_CLUBS) return 0;
  // The range was checked just above, so the map is read directly rather than through
  // ClubSlotMap_Get.
  const int16_t entry = LoadI16(ClubSlots.bytes + 2 * club);
  if (entry >= 0 && entry < NUM_FULL_CLUBS) return static_cast<int32_t>(GetBits(ClubRecords[entry].bytes, f.bits));
  return MinorValue(club, f, entry);
}

// Gives the value that SetField writes, after the field's limit; negative clamped values become
// lo.
uint32_t Limited(const ClubField& f, int32_t value) {
  switch (f.limit) {
    case LIMIT_CLAMP:
      if (value < f.lo) value = f.lo;
      if (value > f.hi) value = f.hi;
      break;
    case LIMIT_NONNEG_MASK:
      if (value < 0) value = 0;
      break;
    case LIMIT_MASK:
      break;
  }
  return static_cast<uint32_t>(value);  // SetBits keeps the field's width
}

void SetField(int16_t club, const ClubField& f, int32_t value) {
  // Out-of-range clubs are ignored without a message, for every field, unlike the getters.
  if (club < 0 || club >= NUM_CLUBS) return;
  // A full record takes the value whatever the field's minor answer.
  if (ClubRecord* r = Club_GetFullRecord(club)) {
    SetBits(r->bytes, f.bits, Limited(f, value));
  } else if (f.minor == MINOR_FIELD) {
    // A minor club keeps the value only for a field it has its own copy of; the rest are dropped.
    if (uint8_t* m = MinorBytes(club)) SetBits(m, f.minorBits, Limited(f, value));
  }
}

// A getter for a record field: the usual rules, but only full records hold one.
int32_t GetRecord(int16_t club, BitField bits, const char* neg) { return GetField(club, Masked(bits, neg)); }

// Null for negative clubs, clubs from NUM_CLUBS up, and minor clubs. Every record setter returns
// early on null.
uint8_t* FullBytes(int16_t club) {
  if (club < 0) return nullptr;
  ClubRecord* r = Club_GetFullRecord(club);
  return r ? r->bytes : nullptr;
}

// Today's date, as the record setters stamp it.
void StampDate(uint8_t* r, BitField day, BitField month, BitField year) {
  // The year is kept as two digits: 2003 is stored as 3.
  SetBits(r, day, static_cast<uint32_t>(DayOfMonth));
  SetBits(r, month, static_cast<uint32_t>(Month));
  SetBits(r, year, static_cast<uint32_t>(Year % 100));
}

// The season a record belongs to: January to June count to the season that
// started the year before.
uint32_t SeasonYear() { return static_cast<uint32_t>((Month < 6 ? Year : Year + 1) % 100); }

// Null when the club has no full record or the block is outside 0..CLUB_HISTORY_BLOCKS-1. Callers
// use this as their one check before writing.
uint8_t* HistoryBlock(int16_t club, int block) {
  uint8_t* r = FullBytes(club);
  if (!r || block < 0 || block >= CLUB_HISTORY_BLOCKS) return nullptr;
  return r + CLUB_HISTORY_OFFSET + CLUB_HISTORY_SIZE * block;
}

// Block layout: bytes 0-11 hold one league position per month, then the figures, then the average
// attendance, then the top scorers, then the cup entries.
constexpr int HISTORY_FIGURES = 12;  // six int16 after the twelve monthly positions
constexpr int HISTORY_AVG_ATT = 24;
// Four bytes per scorer: an int16 player at +0 and an int16 goal count at +2, which TopScorerField
// reads back.
constexpr int HISTORY_SCORERS = 28;
constexpr int HISTORY_CUPS = 48;
// Keeps the cup entries ending exactly at the block's end, so that a change to any offset or entry
// size is caught at compile time.
static_assert(HISTORY_CUPS + CLUB_CUP_ENTRIES * CLUB_CUP_ENTRY_SIZE == CLUB_HISTORY_SIZE);

// The order is the int16 index in the figures area: FIGURE_FOR (4) goes to byte 12+8 = 20.
enum SeasonFigure { FIGURE_POINTS, FIGURE_PLAYED, FIGURE_WON, FIGURE_DRAWN, FIGURE_FOR, FIGURE_AGAINST };

// Copies one figure of the club's current league table row into the history block, adding home and
// away for won, drawn, for and against.
void StoreSeasonFigure(int16_t club, int block, SeasonFigure figure) {
  uint8_t* h = HistoryBlock(club, block);
  // Checked before LeagueTable is read, so the row index is always a club below NUM_CLUBS.
  if (!h) return;  // no full record, so club is one of 0-249
  const LeagueTableRow& r = LeagueTable[club];
  int32_t value = 0;
  switch (figure) {
    case FIGURE_POINTS: value = r.points; break;
    case FIGURE_PLAYED: value = r.played; break;
    case FIGURE_WON: value = r.homeWon + r.awayWon; break;
    case FIGURE_DRAWN: value = r.homeDrawn + r.awayDrawn; break;
    case FIGURE_FOR: value = r.homeFor + r.awayFor; break;
    case FIGURE_AGAINST: value = r.homeAgainst + r.awayAgainst; break;
  }
  StoreI16(h + HISTORY_FIGURES + 2 * figure, value);
}

// Fixture n of the club into a cup entry.
void WriteCupEntry(int16_t club, uint8_t* entry, int16_t n) {
  // Five int32 in order: competition, home goals, away goals, shootout flag, and the other club of
  // the fixture.
  const int16_t home = Fixture_GetHomeClub(n), away = Fixture_GetAwayClub(n);
  StoreI32(entry, Fixture_GetCompetition(n));
  StoreI32(entry + 4, Fixture_GetHomeGoals(n));
  StoreI32(entry + 8, Fixture_GetAwayGoals(n));
  StoreI32(entry + 12, Fixture_GetShootoutFlag(n));
  StoreI32(entry + 16, home == club ? away : home);
}

// The cup (0-6) of a used slot of a cup code with the club in it, else -1.
int ClubCupOf(int16_t club, int16_t n) {
  // Each cup spans COMP_CUP_CODES competition codes from COMP_CUP_FIRST. For example, with three
  // codes a cup, the code COMP_CUP_FIRST+7 is cup 2.
  const int16_t code = Fixture_GetCompetition(n);
  // Fixture slots on FIXTURE_EMPTY_DAY are unused and count for no cup.
  if (Fixture_GetDay(n) == FIXTURE_EMPTY_DAY || code < COMP_CUP_FIRST || code > COMP_CUP_LAST) return -1;
  if (Fixture_GetHomeClub(n) != club && Fixture_GetAwayClub(n) != club) return -1;
  return (code - COMP_CUP_FIRST) / COMP_CUP_CODES;
}

// The club's first fixture of cup k in list order, written into the entry.
void StoreCupResult(int16_t club, uint8_t* entry, int cup) {
  // When the club played no fixture of the cup, the entry is left as it was.
  if (!entry) return;
  for (int16_t n = 0; n < NUM_FIXTURES; ++n)
    if (ClubCupOf(club, n) == cup) {
      WriteCupEntry(club, entry, n);
      return;
    }
}

}  // namespace

// Lets other code read or write the minor records as one block of bytes.
void* MinorClubsBlock_Address() { return &MinorClubsBlock; }
int32_t MinorClubsBlock_Size() { return static_cast<int32_t>(sizeof(MinorClubsBlock)); }

// Puts the clubs into the start state. Clubs below NUM_FULL_CLUBS take the full record of their
// own number; the rest take minor records in turn, so club NUM_FULL_CLUBS maps to entry NUM_CLUBS,
// which is minor record 0.
void Clubs_Reset() {
  std::memset(ClubRecords, 0, sizeof ClubRecords);
  std::memset(MinorClubsBlock.minorClubs, 0, sizeof MinorClubsBlock.minorClubs);
  for (int club = 0; club < NUM_CLUBS; ++club)
    ClubSlotMap_Set(static_cast<int16_t>(club),
                    static_cast<int16_t>(club < NUM_FULL_CLUBS ? club : NUM_CLUBS + club - NUM_FULL_CLUBS));
  MoneyPool = MONEY_POOL_START;
  gMoneyFlow = 0;
  std::memset(gClubs.seasonMarks, 0, sizeof gClubs.seasonMarks);
  // The kept count is dropped outright as well as outdated by the counter, so no answer survives a
  // reset.
  gClubs.countKept = ClubsCountKept{};
  ++ClubPlaceWrites;
}
// Runs Clubs_Reset whenever the world is reset.
REGISTER_RESET(RESET_WORLD, Clubs_Reset);

// Code that writes club records or the slot map as raw bytes must call this. Otherwise the kept
// club count can answer for the old contents.
void Clubs_RecordsRewritten() { ++ClubPlaceWrites; }

// -1 for clubs outside 0..NUM_CLUBS-1; callers treat it as neither kind of record.
int16_t ClubSlotMap_Get(int16_t club) {
  if (club < 0 || club >= NUM_CLUBS) return -1;
  return LoadI16(ClubSlots.bytes + 2 * club);
}

void ClubSlotMap_Set(int16_t club, int16_t entry) {
  if (club >= 0 && club < NUM_CLUBS) StoreI16(ClubSlots.bytes + 2 * club, entry);
  // Bumped even when the club is out of range, so a stray call only costs the kept count a
  // recount.
  ++ClubPlaceWrites;
}

ClubRecord* Club_GetFullRecord(int16_t club) {
  int16_t slot = GetClubRecordSlot(club);
  return slot < 0 ? nullptr : &ClubRecords[slot];
}

// Only entries naming a full record pass; minor entries and bad entries both give -1.
int16_t GetClubRecordSlot(int16_t club) {
  int16_t entry = ClubSlotMap_Get(club);
  return entry >= 0 && entry < NUM_FULL_CLUBS ? entry : -1;
}

MinorClubRecord* Club_GetMinorRecord(int16_t club) {
  int16_t entry = ClubSlotMap_Get(club);
  if (entry < NUM_CLUBS || entry >= NUM_CLUBS + NUM_MINOR_CLUBS) return nullptr;
  return &MinorClubsBlock.minorClubs[entry - NUM_CLUBS];
}

// Bundles the base addresses of the live tables. The ClubTables_ readers accept any bytes with the
// same layout.
ClubTablesBytes ClubTables_World() {
  return {ClubSlots.bytes, ClubRecords[0].bytes, MinorClubsBlock.minorClubs[0].bytes};
}

int16_t ClubTables_Entry(const ClubTablesBytes& t, int16_t club) {
  return club >= 0 && club < NUM_CLUBS ? LoadI16(t.slots + 2 * club) : -1;
}

namespace {
// Reads a field through the bundle's own base addresses: full-record bits, else minor-record bits,
// else 0. No negative message applies, and the answer is cut to int16.
int16_t TablesField(const ClubTablesBytes& t, int16_t club, const ClubField& f) {
  const int16_t entry = ClubTables_Entry(t, club);
  if (entry >= 0 && entry < NUM_FULL_CLUBS)
    return static_cast<int16_t>(GetBits(t.full + static_cast<size_t>(entry) * sizeof(ClubRecord), f.bits));
  if (entry >= NUM_CLUBS && entry < NUM_CLUBS + NUM_MINOR_CLUBS)
    return static_cast<int16_t>(
        GetBits(t.minor + static_cast<size_t>(entry - NUM_CLUBS) * sizeof(MinorClubRecord), f.minorBits));
  return 0;
}
}  // namespace

int16_t ClubTables_Division(const ClubTablesBytes& t, int16_t club) { return TablesField(t, club, kDivision); }
int16_t ClubTables_Country(const ClubTablesBytes& t, int16_t club) { return TablesField(t, club, kCountry); }

// ---- the balance and the money pool ----

int32_t Club_GetBalance(int16_t club) {
  // A negative club stops the program here, as the other getters with a message do.
  if (club < 0) {
    std::printf(NEG_CLUB("Balance"), club);
    FatalExit();
  }
  const uint8_t* r = FullBytes(club);  // none for 250 and up or a minor club
  // Clubs without a full record, minor or out of range, read a balance of 0.
  return r ? GetSignedBits(r, kBalance) : 0;
}

void Club_SetBalance(int16_t club, int32_t value) {
  uint8_t* r = FullBytes(club);
  if (!r) return;
  // The balance is held to 0..CLUB_BALANCE_MAX; a debt is never stored.
  if (value < 0) value = 0;
  if (value > CLUB_BALANCE_MAX) value = CLUB_BALANCE_MAX;
  SetBits(r, kBalance, static_cast<uint32_t>(value));
}

// Pays a full-record league club of the game country in divisions 0-5 through its balance. Any
// other club's amount goes straight into the money pool. gMoneyFlow records what the clamps create
// or destroy.
void Club_AddToBalance(int16_t club, int32_t amount) {
  bool league = club >= 0 && club < NUM_CLUBS && Club_GetCountry(club) == GameCountry && Club_GetDivision(club) < 6 &&
                Club_GetFullRecord(club) != nullptr;
  if (league) {
    // Summed in 64 bits so that a large amount cannot overflow before the range checks.
    int64_t balance = static_cast<int64_t>(Club_GetBalance(club)) + amount;
    if (balance <= CLUB_BALANCE_MAX) {
      // A payment larger than the balance leaves 0: what was not there to pay
      // comes into the world.
      if (balance < 0) gMoneyFlow -= balance;
      Club_SetBalance(club, balance < 0 ? 0 : static_cast<int32_t>(balance));
      return;
    }
    // The balance field is full: what it cannot hold goes to the pool rather than vanish.
    Club_SetBalance(club, CLUB_BALANCE_MAX);
    // For example, a balance of CLUB_BALANCE_MAX-10 and an amount of 30 leave the balance at the
    // maximum and move 20 to the pool.
    amount = static_cast<int32_t>(balance - CLUB_BALANCE_MAX);
  }
  // A pool at the limit of its word keeps the limit; the rest leaves the world.
  const int64_t pool = static_cast<int64_t>(MoneyPool) + amount;
  // The pool is clamped to the int32 range, and whatever the clamp cuts off is taken out of the
  // money flow on the next line.
  MoneyPool = static_cast<int32_t>(std::clamp<int64_t>(pool, INT32_MIN, INT32_MAX));
  // Negative when the clamp dropped money and zero otherwise. For example, a pool of INT32_MAX-5
  // plus 10 stays at INT32_MAX, and the flow falls by 5.
  gMoneyFlow += MoneyPool - pool;
}

int64_t MoneyFlow_Total() { return gMoneyFlow; }

// Setting the pool outright counts the whole change as money entering or leaving the world.
void MoneyPool_Set(int32_t value) {
  gMoneyFlow += static_cast<int64_t>(value) - MoneyPool;
  MoneyPool = value;
}

// ---- fields with their own rules ----

int16_t Club_GetCountry(int16_t club) { return static_cast<int16_t>(GetField(club, kCountry)); }

// Fills both arrays for every club in one pass, reading the tables directly instead of through
// GetField. Both arrays must hold NUM_CLUBS entries. Clubs without a full record take their minor
// answer, which is 0 when no minor record exists.
void Club_ReadCountriesAndDivisions(int16_t country[NUM_CLUBS], int16_t division[NUM_CLUBS]) {
  for (int16_t club = 0; club < NUM_CLUBS; ++club) {
    const int16_t entry = LoadI16(ClubSlots.bytes + 2 * club);
    if (entry >= 0 && entry < NUM_FULL_CLUBS) {
      country[club] = static_cast<int16_t>(GetBits(ClubRecords[entry].bytes, kCountry.bits));
      division[club] = static_cast<int16_t>(GetBits(ClubRecords[entry].bytes, kDivision.bits));
    } else {
      country[club] = static_cast<int16_t>(MinorValue(club, kCountry, entry));
      division[club] = static_cast<int16_t>(MinorValue(club, kDivision, entry));
    }
  }
}

// Counts full-record clubs of the country with a division below divisions, so divisions 4 counts
// divisions 0-3. Minor clubs never count. The answer is kept until ClubPlaceWrites or either
// argument changes.
int16_t Club_CountFullClubsInDivisions(int16_t country, int16_t divisions) {
  // Asked on every match day; the clubs' countries and divisions change a
  // few times a season.
  ClubsCountKept& kept = gClubs.countKept;
  // Every setter of a slot, country or division bumps ClubPlaceWrites, so a matching counter means
  // the kept count still holds.
  if (kept.valid && kept.writes == ClubPlaceWrites && kept.country == country && kept.divisions == divisions)
    return kept.count;
  int16_t count = 0;
  for (int16_t club = 0; club < NUM_CLUBS; ++club) {
    const ClubRecord* r = Club_GetFullRecord(club);
    if (r != nullptr && static_cast<int32_t>(GetBits(r->bytes, kCountry.bits)) == country &&
        static_cast<int32_t>(GetBits(r->bytes, kDivision.bits)) < divisions)
      ++count;
  }
  kept = {true, ClubPlaceWrites, country, divisions, count};
  return count;
}

// Does not require a full record; the next function adds that test.
bool Club_IsGameCountryLeagueClub(int16_t club) {
  return club >= 0 && club < NUM_CLUBS && Club_GetCountry(club) == GameCountry && Club_GetDivision(club) < 6;
}
bool Club_IsFullGameCountryLeagueClub(int16_t club) {
  return Club_IsGameCountryLeagueClub(club) && Club_GetFullRecord(club) != nullptr;
}
void Club_SetCountry(int16_t club, int32_t value) {
  // A country above 31 is replaced by the game's country, while a negative one is clamped to 0 by
  // the field.
  if (value > 31) value = GameCountry;
  SetField(club, kCountry, value);
  ++ClubPlaceWrites;
}

// Unlike most getters, a negative club prints its message and reads 0 instead of stopping.
int16_t Club_GetRepPlace(int16_t club) {
  if (club < 0) {
    std::printf(NEG_CLUB("Rep"), club);
    return 0;
  }
  return static_cast<int16_t>(GetField(club, kRepPlace));
}
void Club_SetRepPlace(int16_t club, int32_t value) { SetField(club, kRepPlace, value); }

int32_t Club_GetAvgAtt(int16_t club) { return GetField(club, kAvgAtt); }
// A negative attendance is stored as 0.
void Club_SetAvgAtt(int16_t club, int32_t value) {
  if (value < 0) value = 0;
  int16_t slot = GetClubRecordSlot(club);
  // Only clubs with control 1 keep their previous attendance. It is read before SetField
  // overwrites it, so this call must come first.
  if (slot >= 0 && Club_GetControl(club) == 1)
    StoreI32(gClubs.seasonMarks + slot * CLUB_MARK_SIZE + 2, Club_GetAvgAtt(club));
  SetField(club, kAvgAtt, value);
}

// Marks every slot's ratings as -1, the same answer the rating getters give for a slot out of
// range, and zeroes each previous attendance.
void ClubSeasonMarks_Clear() {
  for (int slot = 0; slot < NUM_FULL_CLUBS; ++slot) {
    uint8_t* mark = gClubs.seasonMarks + slot * CLUB_MARK_SIZE;
    mark[0] = 0xFF;
    mark[1] = 0xFF;
    StoreI32(mark + 2, 0);
  }
}

uint8_t* ClubSeasonMarks_Bytes() { return gClubs.seasonMarks; }

// Slots out of range read 0; only full-record slots have marks.
int32_t ClubSeasonMarks_GetPreviousAvgAtt(int16_t slot) {
  if (slot < 0 || slot >= NUM_FULL_CLUBS) return 0;
  return LoadI32(gClubs.seasonMarks + slot * CLUB_MARK_SIZE + 2);
}

int8_t ClubSeasonMarks_GetRatingNow(int16_t slot) {
  if (slot < 0 || slot >= NUM_FULL_CLUBS) return -1;
  return static_cast<int8_t>(gClubs.seasonMarks[slot * CLUB_MARK_SIZE]);
}

int8_t ClubSeasonMarks_GetRatingBefore(int16_t slot) {
  if (slot < 0 || slot >= NUM_FULL_CLUBS) return -1;
  return static_cast<int8_t>(gClubs.seasonMarks[slot * CLUB_MARK_SIZE + 1]);
}

// An out-of-range slot is ignored; both ratings are written together.
void ClubSeasonMarks_SetRatings(int16_t slot, int8_t now, int8_t before) {
  if (slot < 0 || slot >= NUM_FULL_CLUBS) return;
  gClubs.seasonMarks[slot * CLUB_MARK_SIZE] = static_cast<uint8_t>(now);
  gClubs.seasonMarks[slot * CLUB_MARK_SIZE + 1] = static_cast<uint8_t>(before);
}

// ---- the plain fields ----

#define CLUB_SHORT(Name, field)                                                                   \
  int16_t Club_Get##Name(int16_t club) { return static_cast<int16_t>(GetField(club, field)); } \
  void Club_Set##Name(int16_t club, int32_t value) { SetField(club, field, value); }
// Used for fields of 17-26 bits, which a CLUB_SHORT getter would cut to int16.
#define CLUB_LONG(Name, field)                                          \
  int32_t Club_Get##Name(int16_t club) { return GetField(club, field); } \
  void Club_Set##Name(int16_t club, int32_t value) { SetField(club, field, value); }

int16_t Club_GetDivision(int16_t club) { return static_cast<int16_t>(GetField(club, kDivision)); }
void Club_SetDivision(int16_t club, int32_t value) {
  SetField(club, kDivision, value);
  // A division change can move a club in or out of the counted divisions, so the kept count must
  // be outdated.
  ++ClubPlaceWrites;
}
CLUB_SHORT(Rep, kRep)
CLUB_SHORT(Stand1Style, kStandStyle[0])
CLUB_SHORT(Stand2Style, kStandStyle[1])
CLUB_SHORT(Stand3Style, kStandStyle[2])
CLUB_SHORT(Stand4Style, kStandStyle[3])
CLUB_SHORT(Stand1Capacity, kStandCapacity[0])
CLUB_SHORT(Stand2Capacity, kStandCapacity[1])
CLUB_SHORT(Stand3Capacity, kStandCapacity[2])
CLUB_SHORT(Stand4Capacity, kStandCapacity[3])
CLUB_SHORT(Xcoord, kXcoord)
CLUB_SHORT(Ycoord, kYcoord)
CLUB_SHORT(Control, kControl)
CLUB_SHORT(Teamwork, kTeamwork)
CLUB_SHORT(SetPieces1, kSetPieces1)
CLUB_SHORT(SetPieces2, kSetPieces2)
CLUB_SHORT(SetPieces3, kSetPieces3)
CLUB_SHORT(SeasonDispoints, kSeasonDispoints)

CLUB_SHORT(Coach, kCoach)
CLUB_SHORT(CoachContract, kCoachContract)
CLUB_SHORT(CoachGK, kCoachGK)
CLUB_SHORT(CoachGKContract, kCoachGKContract)
CLUB_SHORT(CoachDF, kCoachDF)
CLUB_SHORT(CoachDFContract, kCoachDFContract)
CLUB_SHORT(CoachMD, kCoachMD)
CLUB_SHORT(CoachMDContract, kCoachMDContract)
CLUB_SHORT(CoachFW, kCoachFW)
CLUB_SHORT(CoachFWContract, kCoachFWContract)
CLUB_SHORT(CoachYouth, kCoachYouth)
CLUB_SHORT(CoachYouthContract, kCoachYouthContract)
CLUB_SHORT(Physio, kPhysio)
CLUB_SHORT(PhysioContract, kPhysioContract)
CLUB_SHORT(Psycho, kPsycho)
CLUB_SHORT(PsychoContract, kPsychoContract)
CLUB_SHORT(Dietition, kDietition)
CLUB_SHORT(DietitionContract, kDietitionContract)
CLUB_SHORT(Faith, kFaith)
CLUB_SHORT(FaithContract, kFaithContract)
CLUB_SHORT(YDO, kYDO)
CLUB_SHORT(YDOContract, kYDOContract)

CLUB_SHORT(StadiumClause, kStadiumClause)
CLUB_SHORT(BossvaneClause, kBossvaneClause)
CLUB_SHORT(TrainingClause, kTrainingClause)
CLUB_SHORT(HiringClause, kHiringClause)
CLUB_SHORT(FinancialClause, kFinancialClause)
CLUB_SHORT(ContractClause, kContractClause)

CLUB_LONG(TotalWages, kTotalWages)
CLUB_LONG(GateReceipts, kGateReceipts)
CLUB_LONG(TotalSignings, kTotalSignings)
CLUB_LONG(TotalSales, kTotalSales)
CLUB_LONG(MiscIn, kMiscIn)
CLUB_LONG(MiscOut, kMiscOut)

#define CLUB_FINANCE(index, Name)                                                                  \
  int32_t Club_Get##Name(int16_t club) { return GetField(club, Finance(index, NEG_CLUB(#Name))); } \
  void Club_Set##Name(int16_t club, int32_t value) { SetField(club, Finance(index, nullptr), value); }

CLUB_FINANCE(0, WeeksSponsorship)
CLUB_FINANCE(1, WeeksTVIncome)
CLUB_FINANCE(2, WeeksMerchandising)
CLUB_FINANCE(3, WeeksFakeMiscellaneousIncome)
CLUB_FINANCE(4, WeeksWinBonuses)
CLUB_FINANCE(5, WeeksCoachingStaffWages)
CLUB_FINANCE(6, WeeksGroundStaffWages)
CLUB_FINANCE(7, WeeksStadiumMaintenance)
CLUB_FINANCE(8, WeeksFakeMiscellaneousExpenditure)
CLUB_FINANCE(9, SeasonGateReceipts)
CLUB_FINANCE(10, SeasonSales)
CLUB_FINANCE(11, SeasonSponsorship)
CLUB_FINANCE(12, SeasonTVIncome)
CLUB_FINANCE(13, SeasonMerchandising)
CLUB_FINANCE(14, SeasonRealAndFakeMiscellaneousIncome)
int32_t Club_GetSeasonWinBonuses(int16_t club) { return GetField(club, Finance(15, NEG_CLUB("SeasonWinBonuses"))); }
// The finance setters pass no message because SetField drops negative clubs before reaching the
// field.
CLUB_FINANCE(16, SeasonPlayerWages)
CLUB_FINANCE(17, SeasonSignings)
CLUB_FINANCE(18, SeasonCoachingStaffWages)
CLUB_FINANCE(19, SeasonGroundStaffWages)
CLUB_FINANCE(20, SeasonStadiumMaintenance)
CLUB_FINANCE(21, SeasonRealAndFakeMiscellaneousExpenditure)

int32_t Club_GetBalanceCarriedForward(int16_t club) {
  // Reads the finance slot past the 22 figures that Club_StartSeasonAccounts clears, so it
  // survives a season start.
  return GetField(club, Finance(22, NEG_CLUB("BalanceCarriedForward")));
}
void Club_SetBalanceCarriedForward(int16_t club, int32_t value) {
  // A negative carry-forward is stored as 0; the finance field itself has no floor.
  SetField(club, Finance(22, nullptr), value < 0 ? 0 : value);
}

// ---- the club's accounts ----

namespace {

// Finance-block indices: the week's figures 0-8, the season's totals 9-21.
enum : int {
  // Indices 9-21 hold the season totals. The six running totals feed the ones named here, and the
  // nine figures of the week feed the others through kWeekFigureSeasonIndex.
  kSeasonGateReceiptsIndex = 9,
  kSeasonSalesIndex = 10,
  kSeasonMiscIncomeIndex = 14,
  kSeasonPlayerWagesIndex = 16,
  kSeasonSigningsIndex = 17,
  kSeasonMiscExpenditureIndex = 21,
  kWeeksSponsorshipIndex = 0,
  kBalanceCarriedForwardIndex = 22,
};
// The season's total each of the nine figures of the week (indices 0-8) goes into.
constexpr int kWeekFigureSeasonIndex[] = {11, 12, 13, 14, 15, 18, 19, 20, 21};
// The six running money totals of the week and the season's total of each.
struct WeekTotal {
  // A field of the record, a running total of up to 26 bits.
  const ClubField* field;
  int seasonIndex;
};
// For example, each week kTotalWages is added into finance index 16, the season's player wages.
constexpr WeekTotal kWeekTotals[] = {
    {&kTotalWages, kSeasonPlayerWagesIndex},   {&kGateReceipts, kSeasonGateReceiptsIndex},
    {&kTotalSignings, kSeasonSigningsIndex},   {&kTotalSales, kSeasonSalesIndex},
    {&kMiscIn, kSeasonMiscIncomeIndex},        {&kMiscOut, kSeasonMiscExpenditureIndex},
};

// Adds in 64 bits and clamps to int32 before writing. For example, INT32_MAX-1 plus 5 stores
// INT32_MAX. A zero amount writes nothing.
void AddToFinance(int16_t club, int index, int32_t amount) {
  if (amount == 0) return;
  const ClubField field = Finance(index, nullptr);
  const int64_t sum = int64_t{GetField(club, field)} + amount;
  SetField(club, field, static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX)));
}

}  // namespace

// Folds the week into the season for a full-record club. Each running total and each week figure
// is added to its season total, then zeroed. The add must come before the zeroing, or the week
// would be lost.
void Club_CloseWeekAccounts(int16_t club) {
  if (Club_GetFullRecord(club) == nullptr) return;
  for (const WeekTotal& total : kWeekTotals) {
    AddToFinance(club, total.seasonIndex, GetField(club, *total.field));
    SetField(club, *total.field, 0);
  }
  // Week figure i goes to kWeekFigureSeasonIndex[i]. For example, WeeksSponsorship (0) goes to 11
  // and WeeksWinBonuses (4) goes to 15.
  for (int i = 0; i < static_cast<int>(std::size(kWeekFigureSeasonIndex)); ++i) {
    AddToFinance(club, kWeekFigureSeasonIndex[i], GetField(club, Finance(i, nullptr)));
    SetField(club, Finance(i, nullptr), 0);
  }
}

// Zeroes the six running totals and the finance figures 0-21, leaving the balance carried forward.
// When asked, it also keeps the week's sponsorship.
void Club_StartSeasonAccounts(int16_t club, bool keepWeeksSponsorship) {
  if (Club_GetFullRecord(club) == nullptr) return;
  for (const WeekTotal& total : kWeekTotals) SetField(club, *total.field, 0);
  for (int i = 0; i < kBalanceCarriedForwardIndex; ++i)
    if (!(keepWeeksSponsorship && i == kWeeksSponsorshipIndex)) SetField(club, Finance(i, nullptr), 0);
}

// ---- club records ----

// Fees are kept in hundreds; the largest would not fit in 32 bits as money.
static int32_t FeeFromHundreds(int32_t hundreds) {
  // The fee field is 26 bits, so its largest value, 67,108,863 hundreds, is 6,710,886,300. That is
  // above INT32_MAX, so such a fee reads as 2,147,483,647.
  int64_t fee = static_cast<int64_t>(hundreds) * 100;
  return fee > INT32_MAX ? INT32_MAX : static_cast<int32_t>(fee);
}

int32_t Club_GetRecordBuy(int16_t club) {
  return FeeFromHundreds(GetRecord(club, kRecordBuyFee, NEG_CLUB("Record Buy")));
}
int32_t Club_GetRecordSale(int16_t club) {
  return FeeFromHundreds(GetRecord(club, kRecordSaleFee, NEG_CLUB("Record Sale")));
}
int32_t Club_GetRecordCrowd(int16_t club) { return GetRecord(club, kRecordCrowd, NEG_CLUB("Record Crowd")); }
int32_t Club_GetRecordLowCrowd(int16_t club) {
  return GetRecord(club, kRecordLowCrowd, NEG_CLUB("Record Low Crowd"));
}

// A record getter cut to int16; only full records hold record fields, so every other club reads 0.
#define CLUB_RECORD(Name, bits, word) \
  int16_t Club_Get##Name(int16_t club) { return static_cast<int16_t>(GetRecord(club, bits, NEG_CLUB(word))); }

CLUB_RECORD(RecordGoals, kRecordGoals, "Record goals")
CLUB_RECORD(RecordGoalsInGame, kRecordGoalsInGame, "Record goals in game")
CLUB_RECORD(RecordGoalsTotal, kRecordGoalsTotal, "Record goals total")
CLUB_RECORD(RecordGoalsTotalYear, kRecordGoalsTotalYear, "Balance")
CLUB_RECORD(RecordPointsTotal, kRecordPoints, "Record points total")
CLUB_RECORD(RecordDispoints, kRecordDispoints, "Record dispoints")
CLUB_RECORD(RecordWinGoalsFor, kRecordWinFor, "Record win goals for")
CLUB_RECORD(RecordWinGoalsAgainst, kRecordWinAgainst, "Record win goals against")
CLUB_RECORD(RecordDefeatGoalsFor, kRecordDefeatFor, "Record defeat goals for")
CLUB_RECORD(RecordDefeatGoalsAgainst, kRecordDefeatAgainst, "Record defeat goals against")

void Club_SetRecordWin(int16_t club, int32_t goalsFor, int32_t goalsAgainst, int32_t opponent) {
  // Each record setter writes what it is given without comparing it with the stored record, so the
  // caller decides whether a new record was set.
  uint8_t* r = FullBytes(club);
  if (!r) return;
  SetBits(r, kRecordWinFor, static_cast<uint32_t>(goalsFor));
  SetBits(r, kRecordWinAgainst, static_cast<uint32_t>(goalsAgainst));
  SetBits(r, kRecordWinOpponent, static_cast<uint32_t>(opponent));
  // Day, month and two-digit year come from today's SeasonState date.
  StampDate(r, kRecordWinDay, kRecordWinMonth, kRecordWinYear);
}

void Club_SetRecordDefeat(int16_t club, int32_t goalsFor, int32_t goalsAgainst, int32_t opponent) {
  uint8_t* r = FullBytes(club);
  if (!r) return;
  SetBits(r, kRecordDefeatFor, static_cast<uint32_t>(goalsFor));
  SetBits(r, kRecordDefeatAgainst, static_cast<uint32_t>(goalsAgainst));
  SetBits(r, kRecordDefeatOpponent, static_cast<uint32_t>(opponent));
  StampDate(r, kRecordDefeatDay, kRecordDefeatMonth, kRecordDefeatYear);
}

void Club_SetRecordCrowd(int16_t club, int32_t attendance, int32_t opponent) {
  uint8_t* r = FullBytes(club);
  if (!r) return;
  SetBits(r, kRecordCrowd, static_cast<uint32_t>(attendance));
  SetBits(r, kRecordCrowdOpponent, static_cast<uint32_t>(opponent));
  StampDate(r, kRecordCrowdDay, kRecordCrowdMonth, kRecordCrowdYear);
}

void Club_SetRecordLowCrowd(int16_t club, int32_t attendance, int32_t opponent) {
  uint8_t* r = FullBytes(club);
  if (!r) return;
  SetBits(r, kRecordLowCrowd, static_cast<uint32_t>(attendance));
  SetBits(r, kRecordLowCrowdOpponent, static_cast<uint32_t>(opponent));
  StampDate(r, kRecordLowCrowdDay, kRecordLowCrowdMonth, kRecordLowCrowdYear);
}

// Stores the player's surname value, not the player number, with the season's year from SeasonYear
// rather than the calendar year.
void Club_SetRecordGoals(int16_t club, int16_t player, int32_t goals) {
  uint8_t* r = FullBytes(club);
  if (!r) return;
  SetBits(r, kRecordGoalsPlayer, static_cast<uint32_t>(Player_GetSurname(player)));
  SetBits(r, kRecordGoals, static_cast<uint32_t>(goals));
  SetBits(r, kRecordGoalsYear, SeasonYear());
}

void Club_SetRecordGoalsInGame(int16_t club, int32_t goals, int32_t player, int32_t opponent) {
  uint8_t* r = FullBytes(club);
  if (!r) return;
  SetBits(r, kRecordGoalsInGame, static_cast<uint32_t>(goals));
  // Unlike Club_SetRecordGoals, the player is stored as the caller gives it.
  SetBits(r, kRecordGoalsInGamePlayer, static_cast<uint32_t>(player));
  SetBits(r, kRecordGoalsInGameOpponent, static_cast<uint32_t>(opponent));
  SetBits(r, kRecordGoalsInGameYear, SeasonYear());
}

void Club_SetRecordGoalsTotal(int16_t club, int32_t goals) {
  uint8_t* r = FullBytes(club);
  if (!r) return;
  SetBits(r, kRecordGoalsTotal, static_cast<uint32_t>(goals));
  SetBits(r, kRecordGoalsTotalYear, SeasonYear());
}

void Club_SetRecordPointsTotal(int16_t club, int32_t points) {
  uint8_t* r = FullBytes(club);
  if (!r) return;
  SetBits(r, kRecordPoints, static_cast<uint32_t>(points));
  SetBits(r, kRecordPointsYear, SeasonYear());
}

void Club_SetRecordDispoints(int16_t club, int32_t dispoints) {
  uint8_t* r = FullBytes(club);
  if (!r) return;
  SetBits(r, kRecordDispoints, static_cast<uint32_t>(dispoints));
  SetBits(r, kRecordDispointsYear, SeasonYear());
}

// The fee is stored in hundreds, as Club_GetRecordSale's conversion expects; the buying club is
// stored as given.
void Club_SetRecordSale(int16_t club, int16_t player, int32_t feeHundreds, int32_t buyingClub) {
  uint8_t* r = FullBytes(club);
  if (!r) return;
  SetBits(r, kRecordSaleFee, static_cast<uint32_t>(feeHundreds));
  SetBits(r, kRecordSalePlayer, static_cast<uint32_t>(Player_GetSurname(player)));
  SetBits(r, kRecordSaleClub, static_cast<uint32_t>(buyingClub));
  StampDate(r, kRecordSaleDay, kRecordSaleMonth, kRecordSaleYear);
}

void Club_SetRecordBuy(int16_t club, int16_t player, int32_t feeHundreds, int32_t sellingClub) {
  // Only a negative club is refused here. A club without a full record still gets the reputation
  // change below.
  if (club < 0) return;
  int32_t stored = sellingClub;
  // A selling club in range is stored as its database id, and a seller of 252 is stored as the
  // player's reserve slot. Any other value is stored as given.
  if (sellingClub >= 0 && sellingClub < NUM_CLUBS)
    stored = Club_GetDbId(static_cast<int16_t>(sellingClub));
  else if (sellingClub == 252)
    stored = Player_GetReserveSlot(player);
  if (uint8_t* r = FullBytes(club)) {
    SetBits(r, kRecordBuyFee, static_cast<uint32_t>(feeHundreds));
    SetBits(r, kRecordBuyPlayer, static_cast<uint32_t>(Player_GetSurname(player)));
    SetBits(r, kRecordBuyClub, static_cast<uint32_t>(stored));
    StampDate(r, kRecordBuyDay, kRecordBuyMonth, kRecordBuyYear);
  }
  // Any non-zero fee raises the player's reputation by 4, whether or not the buyer has a full
  // record.
  if (feeHundreds != 0) Player_SetReputation(player, Player_GetReputation(player) + 4);
}

// ---- season history ----

void Club_SetMonthLeaguePos(int16_t club, int block, int32_t position, int month) {
  uint8_t* h = HistoryBlock(club, block);
  // Months outside 0-11 are ignored; the position is kept in one byte.
  if (h && month >= 0 && month < 12) h[month] = static_cast<uint8_t>(position);
}

// Negative clubs stop the program. Minor clubs, bad blocks and bad months read 0.
int16_t Club_GetMonthLeaguePos(int16_t club, int block, int month) {
  if (club < 0) {
    std::printf(NEG_STAFF("coach"), club);
    FatalExit();
  }
  const uint8_t* h = HistoryBlock(club, block);
  return h && month >= 0 && month < 12 ? h[month] : 0;
}

// Each of these copies one figure from the club's current league table row into the season's
// history block.
void Club_StoreSeasonPoints(int16_t club, int block) { StoreSeasonFigure(club, block, FIGURE_POINTS); }
void Club_StoreSeasonPlayed(int16_t club, int block) { StoreSeasonFigure(club, block, FIGURE_PLAYED); }
void Club_StoreSeasonWon(int16_t club, int block) { StoreSeasonFigure(club, block, FIGURE_WON); }
void Club_StoreSeasonDrawn(int16_t club, int block) { StoreSeasonFigure(club, block, FIGURE_DRAWN); }
void Club_StoreSeasonGoalsFor(int16_t club, int block) { StoreSeasonFigure(club, block, FIGURE_FOR); }
void Club_StoreSeasonGoalsAgainst(int16_t club, int block) { StoreSeasonFigure(club, block, FIGURE_AGAINST); }

// Each of these writes one cup's result into an entry the caller provides. The entry is left as it
// was if the club was not in that cup.
void Club_StoreCup0Result(int16_t club, uint8_t* entry) { StoreCupResult(club, entry, 0); }
void Club_StoreCup1Result(int16_t club, uint8_t* entry) { StoreCupResult(club, entry, 1); }
void Club_StoreCup2Result(int16_t club, uint8_t* entry) { StoreCupResult(club, entry, 2); }
void Club_StoreCup3Result(int16_t club, uint8_t* entry) { StoreCupResult(club, entry, 3); }
void Club_StoreCup4Result(int16_t club, uint8_t* entry) { StoreCupResult(club, entry, 4); }
void Club_StoreCup5Result(int16_t club, uint8_t* entry) { StoreCupResult(club, entry, 5); }
void Club_StoreCup6Result(int16_t club, uint8_t* entry) { StoreCupResult(club, entry, 6); }

// Writes up to CLUB_CUP_ENTRIES cup entries, one for each cup the club played, from each cup's
// first fixture in list order. Entries of cups without a fixture keep their old bytes.
void Club_StoreAllCupResults(int16_t club, uint8_t* entries) {
  if (!entries) return;
  // Each cup's first fixture of the club in one pass over the list, where
  // one pass a cup would read it seven times.
  constexpr int kCups = CLUB_CUP_ENTRIES;
  // Ties the number of cup entries to the competition code range, so that every cup ClubCupOf can
  // answer has an entry.
  static_assert((COMP_CUP_LAST - COMP_CUP_FIRST + 1) / COMP_CUP_CODES == kCups);
  int16_t firstOf[kCups];
  // -1 marks a cup not yet found. The scan ends early once every cup has a fixture.
  for (int16_t& n : firstOf) n = -1;
  int found = 0;
  for (int16_t n = 0; n < NUM_FIXTURES && found < kCups; ++n) {
    const int cup = ClubCupOf(club, n);
    // Later fixtures of a cup already found are skipped, so the first one in list order wins, as
    // in StoreCupResult.
    if (cup < 0 || firstOf[cup] >= 0) continue;
    firstOf[cup] = n;
    ++found;
  }
  for (int cup = 0; cup < kCups; ++cup)
    if (firstOf[cup] >= 0) WriteCupEntry(club, entries + cup * CLUB_CUP_ENTRY_SIZE, firstOf[cup]);
}

// Nothing is written when the club has no full record or the block is out of range.
void Club_StoreSeasonCupResults(int16_t club, int block) {
  if (uint8_t* h = HistoryBlock(club, block)) Club_StoreAllCupResults(club, h + HISTORY_CUPS);
}

void Club_SetSeasonAvgAtt(int16_t club, int block, int32_t attendance) {
  if (uint8_t* h = HistoryBlock(club, block)) StoreI32(h + HISTORY_AVG_ATT, attendance);
}

// The block comes before the club here, the reverse of the setter's order.
int32_t Club_GetSeasonAvgAtt(int block, int16_t club) {
  const uint8_t* h = HistoryBlock(club, block);
  return h ? LoadI32(h + HISTORY_AVG_ATT) : 0;
}

// Only fills the scorer entries that already hold -1; the caller must set free entries to -1
// first.
void Club_StoreSeasonTopScorers(int16_t club, int block) {
  if (uint8_t* h = HistoryBlock(club, block)) Club_CollectTopScorers(club, h + HISTORY_SCORERS);
}

// Field 0 is the player and field 2 the goal count of scorer entry number entry. A bad entry,
// block or minor club reads 0.
static int16_t TopScorerField(int16_t club, int block, int entry, int field) {
  if (club < 0) {
    std::printf(NEG_CLUB("Balance"), club);
    FatalExit();
  }
  const uint8_t* h = HistoryBlock(club, block);
  if (!h || entry < 0 || entry >= CLUB_TOP_SCORERS) return 0;
  return LoadI16(h + HISTORY_SCORERS + 4 * entry + field);
}

int16_t Club_GetSeasonTopScorer(int16_t club, int block, int entry) { return TopScorerField(club, block, entry, 0); }
int16_t Club_GetSeasonTopScorerGoals(int16_t club, int block, int entry) {
  return TopScorerField(club, block, entry, 2);
}

// Fills each free (-1) entry, in order, with the squad player who has the most goals and is not
// yet listed. Players of position 0 are skipped. Ties go to the earlier squad list place. For
// example, with goals A 10, B 7 and C 10, the entries take A, C, B.
void Club_CollectTopScorers(int16_t club, uint8_t* entries) {
  bool anyFree = false;
  for (int e = 0; e < CLUB_TOP_SCORERS; ++e) anyFree |= LoadI16(entries + 4 * e) == -1;
  // With no free entry the squad list is not built at all.
  if (!anyFree) return;
  // Fills the shared SquadList for this club; the loops below read it.
  BuildClubSquadList(club);
  for (int e = 0; e < CLUB_TOP_SCORERS; ++e) {
    if (LoadI16(entries + 4 * e) != -1) continue;
    int16_t best = -1, bestGoals = -1;
    for (int i = 0; i < SQUAD_LIST_SIZE; ++i) {
      int16_t p = SquadList[i];
      if (p < 0 || Player_GetPosition(p) == 0) continue;
      bool listed = false;
      for (int k = 0; k < CLUB_TOP_SCORERS; ++k) listed |= LoadI16(entries + 4 * k) == p;
      int16_t goals = Player_GetGoals(p);
      if (!listed && goals > bestGoals) best = p, bestGoals = goals;
    }
    // When no candidate is left, the remaining entries stay -1.
    if (best < 0) return;
    StoreI16(entries + 4 * e, best);
    StoreI16(entries + 4 * e + 2, bestGoals);
  }
}

// The first club, in number order, of the game country in divisions 0-5 whose control equals
// manager. Gives -1 when none matches.
int16_t FindHumanClub(int16_t manager) {
  for (int16_t club = 0; club < NUM_CLUBS; ++club) {
    if (Club_GetCountry(club) != GameCountry) continue;
    int16_t division = Club_GetDivision(club);
    if (division < 0 || division > 5) continue;
    if (Club_GetControl(club) == manager) return club;
  }
  return -1;
}

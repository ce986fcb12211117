// The match's goal and card records and its result.
#include "gamecode/matchres.h"

#include <cstdio>
#include <cstring>

#include "engine/bytes.h"
#include "engine/debug.h"
#include "engine/reset.h"
#include "gamecode/football.h"
#include "gamecode/matchclock.h"
#include "gamecode/matchcounts.h"
#include "gamecode/matchobj.h"
#include "gamecode/matchrec.h"
#include "gamecode/matchstate.h"
#include "gamecode/playsteps.h"

namespace {

// Per-side tables of the match's goals and cards, zeroed by MatchResults_ClearTables and read back
// by CompileMatchResult after the last period.
struct ResultTables {
  // Slot n holds the side's goal that made its score n + 1, because RecordGoal is given index =
  // new score - 1; CompileMatchResult reads slots 0 to score - 1.
  GoalRecord goals[2][MAX_GOAL_RECORDS];
  CardRecord cards[2][MAX_CARD_RECORDS];
  // Cards per side are appended in order; cardCount is the next free slot and stops at
  // MAX_CARD_RECORDS.
  int cardCount[2];
};
ResultTables gTables;

// Formats the function name and the rejected value into the message and aborts. It never returns,
// so each caller's range check guards the array read after it.
[[noreturn]] void Fail(const char* function, int value) {
  char message[96];
  std::snprintf(message, sizeof message, "%s: bad side or object %d", function, value);
  AbortError(__FILE__, __LINE__, message);
}

// One booking and no straight red card. FiguresOf tests IsSentOff first, so a second booking
// (cardState 2) counts only as sent off.
bool IsBookedOnce(const MatchObject& o) { return o.cardState == 1 && o.sentOff == 0; }

// The sheet's player number of an object 0-31; anything else, such as a scorer of -1, gives -1.
int16_t PlayerNumberOf(int object) {
  return object >= 0 && object < MATCH_PLAYERS ? MatchObjects[object].playerNumber : int16_t{-1};
}

struct SideFigures {
  int shotsOn = 0, shotsOff = 0, booked = 0, sentOff = 0;
};

// Sums all 16 objects of the side, substitutes included. Shots off are each player's shots less
// his shots on target, and each player adds to at most one of booked or sent off.
SideFigures FiguresOf(int side) {
  SideFigures f;
  for (int i = 0; i < SIDE_OBJECTS; ++i) {
    const MatchObject& o = MatchObjects[side * SIDE_OBJECTS + i];
    f.shotsOn += o.shotsOnTarget;
    f.shotsOff += o.shots - o.shotsOnTarget;
    if (IsSentOff(o)) ++f.sentOff;
    else if (IsBookedOnce(o)) ++f.booked;
  }
  return f;
}

// Address of log entry n in the result record; there is no bounds check, so callers keep n within
// the log.
uint8_t* LogEntry(uint8_t* result, int n) { return result + MATCH_LOG + n * MATCH_LOG_ENTRY_SIZE; }

void WriteLogEntry(uint8_t* e, int kind, int period, int minute, int side, int first, int second) {
  e[MATCH_LOG_KIND] = static_cast<uint8_t>(kind);
  StoreI16(e + MATCH_LOG_PERIOD, period);
  StoreI16(e + MATCH_LOG_MINUTE, minute);
  StoreI16(e + MATCH_LOG_SIDE, side);
  StoreI16(e + MATCH_LOG_FIRST, first);
  StoreI16(e + MATCH_LOG_SECOND, second);
}

// Scales an offset into one of zones equal strips of size with integer arithmetic, clamping both
// ends. With 5 zones over 1280, offset 640 gives 640 * 5 / 1280 = 2, offset 1300 gives 5 and is
// clamped to 4, and -20 is taken as 0.
int Zone(int offset, int zones, int size) {
  if (offset < 0) offset = 0;
  const int z = offset * zones / size;
  return z > zones - 1 ? zones - 1 : z;
}

// Adds one to the 32-bit count of that cell in place.
void CountCell(uint8_t* result, int map, int lengthZone, int widthZone) {
  uint8_t* cell = result + HeatCellOffset(map, lengthZone, widthZone);
  StoreI32(cell, LoadI32(cell) + 1);
}

}  // namespace

// FirstKickOff calls this too, so a live match starts with empty tables.
void MatchResults_ClearTables() { std::memset(&gTables, 0, sizeof gTables); }
REGISTER_RESET(RESET_MATCH_PLAY, MatchResults_ClearTables);

namespace {

// The penalty in flight: its taker (-1 none) and whether the keeper has
// touched it since the strike.
struct PenaltyWatch {
  // -1 while no penalty is watched; WatchPenalty then returns at once.
  int16_t taker = -1;
  // Set when the keeper carries the ball. After that, any other carrier, the taker included, makes
  // the penalty a save.
  bool keeperTouched = false;
};
PenaltyWatch gPenalty;

void PenaltyWatch_Reset() { gPenalty = PenaltyWatch{}; }
REGISTER_RESET(RESET_MATCH_PLAY, PenaltyWatch_Reset);

// Ends the watch before counting. It then credits the miss to the taker and to the match counts,
// and logs it with the taker's object number, which CompileMatchResult turns into his player
// number. It needs a taker of 0-31, as NotePenaltyStruck ensures.
void PenaltyMissed() {
  const int taker = gPenalty.taker;
  gPenalty = PenaltyWatch{};
  MatchObject& o = MatchObjects[taker];
  ++o.missedPenalties;
  ++MatchCountsNow.penaltiesMissed;
  AddMatchLogEntry(LOG_MISSED_PENALTY, period, CurrentEventMinute(), taker / SIDE_OBJECTS, taker, 0);
}

}  // namespace

// Drops any earlier watch first, so a shoot-out penalty (period 4) or a taker outside 0-31 leaves
// nothing watched.
void NotePenaltyStruck(int taker) {
  gPenalty = PenaltyWatch{};
  if (period == 4 || taker < 0 || taker >= MATCH_PLAYERS) return;
  gPenalty.taker = static_cast<int16_t>(taker);
}

int PenaltyUnderWatch() { return gPenalty.taker; }

void WatchPenalty() {
  const int taker = gPenalty.taker;
  if (taker < 0) return;
  // Any goal during the watch counts as scored, whoever touched the ball last.
  if (MatchState == STATE_GOAL) {  // in off the post or the keeper, or straight in
    ++MatchCountsNow.penScored;
    gPenalty = PenaltyWatch{};
    return;
  }
  // Play has stopped or the keeper holds the ball. A keeper touch or hold counts as saved. A goal
  // kick counts as over when the ball's x lies between the posts and as wide otherwise. Any other
  // stop counts as other.
  if (MatchState != STATE_OPEN_PLAY || keeperHolder != 0) {
    const bool between = ballX >= Pitch.goalPostMinX && ballX <= Pitch.goalPostMaxX;
    ++(gPenalty.keeperTouched || keeperHolder != 0 ? MatchCountsNow.penSaved
       : MatchState == STATE_GOAL_KICK             ? (between ? MatchCountsNow.penOver : MatchCountsNow.penWide)
                                                   : MatchCountsNow.penOther);
    return PenaltyMissed();
  }
  // The keeper is slot 0 of the other side; taker / 16 is the taker's own side.
  const int keeper = SideSlots[1 - taker / SIDE_OBJECTS][0];
  // The keeper carrying the ball only marks the touch. The watch goes on while the taker keeps the
  // ball before any keeper touch. Any other carrier value ends it as a miss, counted as a save
  // once the keeper has touched the ball.
  if (BallCarrier == keeper) gPenalty.keeperTouched = true;
  else if (BallCarrier != taker || gPenalty.keeperTouched) {
    ++(gPenalty.keeperTouched ? MatchCountsNow.penSaved : MatchCountsNow.penOther);
    PenaltyMissed();
  }
}

// Range-checked readers of the tables; a side outside 0-1 or an index outside the table aborts
// through Fail.
const GoalRecord& GetGoalRecord(int side, int index) {
  if (side < 0 || side > 1 || index < 0 || index >= MAX_GOAL_RECORDS) Fail("GetGoalRecord", index);
  return gTables.goals[side][index];
}
CardRecord GetCardRecord(int side, int index) {
  if (side < 0 || side > 1 || index < 0 || index >= MAX_CARD_RECORDS) Fail("GetCardRecord", index);
  return gTables.cards[side][index];
}
int GetCardRecordCount(int side) {
  if (side < 0 || side > 1) Fail("GetCardRecordCount", side);
  return gTables.cardCount[side];
}

// The period picks the cap, clamped to 0-3, so period 4 uses 121. At 5730 clock seconds in period
// 1 the minute is 95, capped to 91; in the first 59 seconds it is 0 and is reported as 1.
int CurrentEventMinute() {
  const int cap = MINUTE_CAPS[period < 0 ? 0 : period > 3 ? 3 : period];
  int minute = GetMatchTimeSeconds() / 60;
  if (minute <= 0) minute = 1;
  if (minute >= cap) minute = cap;
  return minute;
}

// Kinds without a case of their own, 1 and 4 among them, report as 3; kind 11, the own-goal case
// of RecordGoal, reports as 7.
int GoalTypeCode(int kind) {
  switch (kind) {
    case 0: case 5: return 2;
    case 2: return 8;
    case 3: return 5;
    case 8: return 6;
    case 9: case 10: return 4;
    case 11: return 7;
    default: return 3;
  }
}

void RecordGoal(int side, int index, int fallbackScorer, int scorer, int ownGoalPlayer, int /*state*/,
                int distanceClass) {
  if (side < 0 || side > 1) Fail("RecordGoal", side);
  // A negative index writes slot 0; an index past the table records nothing.
  if (index < 0) index = 0;
  if (index >= MAX_GOAL_RECORDS) return;  // the table is full; the score counts on
  GoalRecord& g = gTables.goals[side][index];
  g.minute = static_cast<uint8_t>(CurrentEventMinute());
  g.period = static_cast<uint8_t>(period < 0 ? 0 : period > 4 ? 4 : period);
  // A scorer of -1 falls back to fallbackScorer. A who outside 0-31 has no action to read, so it
  // lands in the default case.
  int who = scorer == -1 ? fallbackScorer : scorer;
  const int action = who >= 0 && who < MATCH_PLAYERS ? MatchObjects[who].action : -1;
  int kind;
  // The kind comes from the scorer's action at the moment of the goal. Only when that action
  // matches none of these lists do the distance class and the own-goal player decide.
  switch (action) {
    case 46: case 47: case 48: case 51: case 82: case 86: case 87: kind = 10; break;
    case 50: case 80: case 83: case 84: kind = 5; break;
    case 55: case 59: case 71: case 94: kind = 8; break;
    case 60: case 95: kind = 3; break;
    default:
      // A distance class above 22 gives kind 2 even when an own-goal player is named. Otherwise a
      // named own-goal player gives kind 11, and the goal is credited to fallbackScorer.
      if (distanceClass > 22) kind = 2;
      else if (ownGoalPlayer == -1) kind = 1;
      else kind = 11, who = fallbackScorer;
  }
  g.scorer = static_cast<int8_t>(who);
  g.kind = static_cast<int8_t>(kind);
  // Area 1 for a distance class above 21 or kind 8, 0 for classes 12-21, 3 below 12. Class 22 with
  // a plain action gives kind 1 and area 1; class 23 gives kind 2 and area 1.
  g.area = static_cast<int8_t>(distanceClass > 21 || kind == 8 ? 1 : distanceClass >= 12 ? 0 : 3);
}

// The kind is read from the object's card state now, so this must run after that state changes:
// one booking without a red gives 1, anything else gives 3. Object 20 booked in minute 63 of
// period 1 packs as 20 | 63 << 7 | 1 << 14 | 1 << 16 = 90004.
void RecordCard(int object) {
  if (object < 0 || object >= MATCH_PLAYERS) Fail("RecordCard", object);
  const int side = object / SIDE_OBJECTS;
  int& count = gTables.cardCount[side];
  if (count >= MAX_CARD_RECORDS) return;  // the table is full
  const int kind = MatchObjects[object].cardState == 1 && MatchObjects[object].sentOff == 0 ? 1 : 3;
  gTables.cards[side][count++] =
      static_cast<CardRecord>(object) | static_cast<CardRecord>(CurrentEventMinute()) << 7 |
      static_cast<CardRecord>(kind) << 14 | static_cast<CardRecord>(period < 0 ? 0 : period > 4 ? 4 : period) << 16;
}

// Only squad places 0-10 of each side that played in goal or outfield are rated. Each rated
// player's rating byte is overwritten with the computed rating, replacing the starter and
// substitute values set at kick-off.
void ChooseManOfTheMatch(int* side, int* player) {
  int best = -1, bestObject = -1;
  bool tie = false;
  auto played = [](const MatchObject& o) { return o.playedOutfield != 0 || o.playedInGoal != 0; };
  for (int s = 0; s < 2; ++s)
    for (int i = 0; i < 11; ++i) {
      const int object = s * SIDE_OBJECTS + i;
      MatchObject& o = MatchObjects[object];
      if (!played(o)) continue;
      const int16_t rating = Football_CalcPlayerRating(1, static_cast<int16_t>(object));
      o.rating = static_cast<int8_t>(rating);
      // A later equal rating sets tie only when it is above 0; the first player with the highest
      // rating stays bestObject.
      if (rating > best) best = rating, bestObject = object;
      else if (rating == best && rating > 0) tie = true;
    }
  if (bestObject < 0) {
    *side = -1, *player = -1;
    return;
  }
  // Tie-break among players at the final best rating. A goal scores 100, but only from three goals
  // on; an assist 50; 20 for each of cornersScored, stat44 and stat45; plus ratingCounterA * 100 /
  // appearances. Three goals and one assist score 350; two goals and two assists score 100. The
  // first object in order wins equal scores.
  if (tie) {
    int bestScore = 0;
    bestObject = -1;
    for (int s = 0; s < 2; ++s)
      for (int i = 0; i < 11; ++i) {
        const int object = s * SIDE_OBJECTS + i;
        const MatchObject& o = MatchObjects[object];
        if (o.rating != best) continue;
        int score = (o.goals >= 3 ? o.goals * 100 : 0) + o.assists * 50 +
                    20 * (o.cornersScored + o.stat44 + o.stat45);
        if (o.appearances > 0) score += o.ratingCounterA * 100 / o.appearances;
        if (bestObject < 0 || score > bestScore) bestScore = score, bestObject = object;
      }
  }
  // The winner's rating byte goes up by one; player is his squad place 0-15.
  MatchObjects[bestObject].rating = static_cast<int8_t>(MatchObjects[bestObject].rating + 1);
  *side = bestObject / SIDE_OBJECTS;
  *player = bestObject % SIDE_OBJECTS;
}

// The man of the match is chosen first, because that rewrites the rating bytes. Both sides'
// figures are taken before the loop because each team block also carries the opponent's.
void CompileMatchResult() {
  uint8_t* result = GetMatchResultRecord();
  int motmSide = -1, motmPlayer = -1;
  ChooseManOfTheMatch(&motmSide, &motmPlayer);
  const SideFigures figures[2] = {FiguresOf(0), FiguresOf(1)};
  for (int side = 0; side < 2; ++side) {
    uint8_t* team = result + TEAM_MATCH_RECORD_OFFSET[side];
    const SideFigures& own = figures[side];
    const SideFigures& other = figures[1 - side];
    StoreI16(team + TEAM_MAN_OF_MATCH,
             side == motmSide ? PlayerNumberOf(motmSide * SIDE_OBJECTS + motmPlayer) : int16_t{-1});
    StoreI16(team + TEAM_SHOTS_ON, own.shotsOn);
    StoreI16(team + TEAM_SHOTS_OFF, own.shotsOff);
    StoreI16(team + TEAM_CORNERS, SideCorners[side]);
    StoreI16(team + TEAM_FOULS, SideFouls[side]);
    // Only the low 16 bits of the possession count are stored.
    StoreI16(team + TEAM_POSSESSION_LOW, static_cast<int32_t>(SidePossession[side] & 0xFFFF));

    // The goal list: at most 19 goals, then the end mark.
    std::memset(team + TEAM_GOAL_LIST, 0, TEAM_GOAL_LIST_ENTRIES * TEAM_GOAL_LIST_ENTRY_SIZE);
    // At most 19 goals are listed, so the end mark still fits after the last entry.
    const int goals = Score[side] < 0 ? 0 : Score[side] > GOAL_LIST_GOALS ? GOAL_LIST_GOALS : Score[side];
    for (int n = 0; n < goals; ++n) {
      const GoalRecord& g = gTables.goals[side][n];
      uint8_t* e = team + TEAM_GOAL_LIST + n * TEAM_GOAL_LIST_ENTRY_SIZE;
      StoreI16(e + GOAL_ENTRY_SCORER, PlayerNumberOf(g.scorer));
      e[GOAL_ENTRY_MINUTE] = g.minute;
      // Bits 0-4 hold the report code, bits 5-6 the area, bit 7 the side: kind 11, area 3, side 1
      // packs as 7 | 96 | 128 = 231.
      e[GOAL_ENTRY_PACKED] = static_cast<uint8_t>((GoalTypeCode(g.kind) & 0x1F) | (g.area & 3) << 5 | side << 7);
    }
    // The end mark is a scorer of -1 after the last goal, or in entry 0 when the side scored none.
    StoreI16(team + TEAM_GOAL_LIST + goals * TEAM_GOAL_LIST_ENTRY_SIZE + GOAL_ENTRY_SCORER, -1);

    // Card entries beyond the recorded cards stay 0xFF.
    std::memset(team + TEAM_CARD_LIST, 0xFF, TEAM_CARD_LIST_ENTRIES * CARD_ENTRY_SIZE);
    for (int n = 0; n < gTables.cardCount[side]; ++n) {
      uint8_t* e = team + TEAM_CARD_LIST + n * CARD_ENTRY_SIZE;
      e[CARD_ENTRY_MINUTE] = static_cast<uint8_t>(CARD_MINUTE(gTables.cards[side][n]));
      e[CARD_ENTRY_KIND] = static_cast<uint8_t>(CARD_KIND(gTables.cards[side][n]));
    }

    StoreI16(team + TEAM_CORNERS_COPY, SideCorners[side]);
    StoreI16(team + TEAM_SHOTS_ON_COPY, own.shotsOn);
    StoreI16(team + TEAM_SHOTS_OFF_COPY, own.shotsOff);
    StoreI16(team + TEAM_BOOKED, own.booked);
    StoreI16(team + TEAM_SENT_OFF, own.sentOff);
    StoreI16(team + TEAM_OPP_CORNERS, SideCorners[1 - side]);
    StoreI16(team + TEAM_OPP_SHOTS_ON, other.shotsOn);
    StoreI16(team + TEAM_OPP_SHOTS_OFF, other.shotsOff);
    StoreI16(team + TEAM_OPP_BOOKED, other.booked);
    StoreI16(team + TEAM_OPP_SENT_OFF, other.sentOff);
  }

  // The log again from the goal and card tables; the substitutions and the
  // missed penalties of the live log are kept, each side's after its goals
  // and sendings-off, in the order they happened. A missed penalty names
  // its taker by his player number, as a sending-off does.
  struct Kept {
    uint8_t entry[MATCH_LOG_ENTRY_SIZE];
  };
  Kept kept[MATCH_LOG_LIVE_LIMIT];
  int keptCount = 0;
  // Substitutions and missed penalties are copied out first because the rewrite below writes over
  // the live entries from entry 0 on.
  const int live = MatchLogCount < 0 ? 0 : MatchLogCount > MATCH_LOG_LIVE_LIMIT ? MATCH_LOG_LIVE_LIMIT : MatchLogCount;
  for (int k = 0; k < live; ++k) {
    const uint8_t* e = LogEntry(result, k);
    if (e[MATCH_LOG_KIND] == MATCH_LOG_END) break;
    if (e[MATCH_LOG_KIND] != LOG_SUBSTITUTION && e[MATCH_LOG_KIND] != LOG_MISSED_PENALTY) continue;
    uint8_t* copy = kept[keptCount++].entry;
    std::memcpy(copy, e, MATCH_LOG_ENTRY_SIZE);
    // Only missed penalties are renumbered; substitution entries are copied unchanged.
    if (copy[MATCH_LOG_KIND] == LOG_MISSED_PENALTY)
      StoreI16(copy + MATCH_LOG_FIRST, PlayerNumberOf(LoadI16(copy + MATCH_LOG_FIRST)));
  }
  int n = 0;
  for (int side = 0; side < 2; ++side) {
    // Here goals are capped at MAX_GOAL_RECORDS, not 19. Each goal entry names the scorer by his
    // object number and carries the report code as its second value.
    const int goals = Score[side] < 0 ? 0 : Score[side] > MAX_GOAL_RECORDS ? MAX_GOAL_RECORDS : Score[side];
    for (int i = 0; i < goals && n < MATCH_LOG_REWRITE_LIMIT; ++i) {
      const GoalRecord& g = gTables.goals[side][i];
      WriteLogEntry(LogEntry(result, n++), LOG_GOAL, g.period, g.minute, side, g.scorer,
                    GoalTypeCode(g.kind));
    }
    for (int i = 0; i < gTables.cardCount[side] && n < MATCH_LOG_REWRITE_LIMIT; ++i) {
      const CardRecord c = gTables.cards[side][i];
      // Only kind 3 cards, sendings-off and second bookings, are logged; single bookings stay out.
      if (CARD_KIND(c) != 3) continue;
      WriteLogEntry(LogEntry(result, n++), LOG_RED, CARD_PERIOD(c), CARD_MINUTE(c), side,
                    PlayerNumberOf(CARD_OBJECT(c)), 0);
    }
    // This side's kept entries follow in their live order.
    for (int k = 0; k < keptCount && n < MATCH_LOG_REWRITE_LIMIT; ++k)
      if (LoadI16(kept[k].entry + MATCH_LOG_SIDE) == side)
        std::memcpy(LogEntry(result, n++), kept[k].entry, MATCH_LOG_ENTRY_SIZE);
  }
  // The rewritten log is terminated, and MatchLogCount becomes its length.
  LogEntry(result, n)[MATCH_LOG_KIND] = MATCH_LOG_END;
  MatchLogCount = static_cast<int16_t>(n);
}

void UpdateHeatMaps(uint8_t* result) {
  // Counts only in open play; a pitch of zero size would make Zone divide by zero.
  if (MatchState != STATE_OPEN_PLAY || Pitch.length <= 0 || Pitch.width <= 0) return;
  // In periods 1 and 3 both zone indices are flipped, so along zone 0 becomes HEAT_LENGTH_ZONES -
  // 1; the ball map below is not flipped.
  const bool mirrored = period == 1 || period == 3;
  for (int object = 0; object < MATCH_PLAYERS; ++object) {
    const MatchObject& o = MatchObjects[object];
    // Objects whose motion is -1 are not counted.
    if (o.motion == -1) continue;
    int along = Zone(o.y - Pitch.minY, HEAT_LENGTH_ZONES, Pitch.length);
    int across = Zone(o.x - Pitch.minX, HEAT_WIDTH_ZONES, Pitch.width);
    if (mirrored) along = HEAT_LENGTH_ZONES - 1 - along, across = HEAT_WIDTH_ZONES - 1 - across;
    // Each player has his own map, numbered by his object.
    CountCell(result, object, along, across);
  }
  // A PossessionSide above 1 counts no ball position. Otherwise the ball's cell goes into the
  // possessing side's map.
  if (PossessionSide > 1) return;
  CountCell(result, HEAT_BALL_MAP + PossessionSide, Zone(ballY - Pitch.minY, HEAT_LENGTH_ZONES, Pitch.length),
            Zone(ballX - Pitch.minX, HEAT_WIDTH_ZONES, Pitch.width));
}

void AddMatchLogEntry(int kind, int period, int minute, int side, int first, int second) {
  // Entries are dropped once the log holds MATCH_LOG_LIVE_LIMIT of them, or when the count is
  // negative.
  if (MatchLogCount < 0 || MatchLogCount >= MATCH_LOG_LIVE_LIMIT) return;
  uint8_t* result = GetMatchResultRecord();
  WriteLogEntry(LogEntry(result, MatchLogCount), kind, period, minute, side, first, second);
  ++MatchLogCount;
  // The end mark moves after each new entry, so the live log is always terminated; the mark can
  // fall at index MATCH_LOG_LIVE_LIMIT.
  LogEntry(result, MatchLogCount)[MATCH_LOG_KIND] = MATCH_LOG_END;
}

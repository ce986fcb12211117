// After the match: players, club records, logs and the watched match's records.
#include "season/postmatch.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <initializer_list>

#include "clubsim/injuries.h"
#include "clubsim/squad.h"
#include "world/squadlist.h"
#include "engine/bytes.h"
#include "engine/debug.h"
#include "engine/rand.h"
#include "engine/reset.h"
#include "world/matchrec.h"
#include "season/newgame.h"
#include "season/playfix.h"
#include "world/seasonstate.h"
#include "world/clubs.h"
#include "world/history.h"
#include "world/players.h"
#include "world/playerstats.h"
#include "world/textmess.h"

// The most career appearances any player of a game-country club has reached, and that player (-1
// none). CountAppearance raises it only on a strictly higher count, so a tie keeps the earlier
// holder. PostMatch_Reset sets it back to 0 and -1.
int16_t RecordCareerApps;
int16_t RecordCareerAppsPlayer = -1;
// The same record for career goals, kept by CountGoals on the same terms.
int16_t RecordCareerGoals;
int16_t RecordCareerGoalsPlayer = -1;
// One side's player match records, copied by FillPlayerMatchRecords; a slot whose player field is
// -1 is empty.
uint8_t PlayerMatchRecords[PLAYER_MATCH_RECORDS][PLAYER_MATCH_RECORD_SIZE];
// The watched match's event summary, ended by an entry whose player is -1 and whose flags byte
// holds MATCH_GOAL_LOG_END shifted left by one.
uint8_t MatchGoalLog[MATCH_GOAL_LOG_ENTRIES][MATCH_GOAL_LOG_ENTRY_SIZE];
// The longest time in the copied records, rounded down to a whole step of 30: a longest time of 95
// gives 90.
int16_t PlayerMatchRecordMinutes;

namespace {

// News kinds.
constexpr int NEWS_RECORD_CROWD = 12;
constexpr int NEWS_RECORD_WIN = 13;
constexpr int NEWS_RECORD_DEFEAT = 25;
constexpr int NEWS_SENT_OFF = 152;
constexpr int NEWS_SUSPENDED = 154;

// Club event types.
constexpr int16_t EVENT_SENT_OFF = 7;

// Competition code ranges.
constexpr int16_t COMP_EURO_FIRST = 69;  // cups 4-6: the European competitions
// European codes run from 69 to the last cup code, so they are a subset of the cup range and also
// mark players cup-tied.
constexpr int16_t COMP_EURO_LAST = COMP_CUP_LAST;

// Discipline: the thresholds of the points, the matches each adds and the
// number its news carries.
constexpr int kThresholds[4] = {7, 12, 17, 22};
// Passed as the last news argument when the threshold of the same index is crossed.
constexpr int kThresholdNews[4] = {21, 36, 51, 66};
// A player's domestic points are capped here and a club's season points at 255, so further cards
// beyond either cap add nothing.
constexpr int32_t DISPOINTS_MAX = 31;
constexpr int32_t SEASON_DISPOINTS_MAX = 255;
constexpr int EURO_BAN_POINTS = 2;

// Fatigue: per game country the share of the match's strain that stays.
constexpr int16_t kFatigueCountryFactor[9] = {90, 90, 75, 30, 80, 50, 75, 75, 75};
// The cap on the strain after the age step, before the random part and the country factor.
constexpr int32_t FATIGUE_STRAIN_MAX = 25;
constexpr int32_t CONDITION_MAX = 60;  // fatigue, fitness and morale run 0-60

// Record fields' widths.
constexpr int32_t RECORD_RESULT_GOALS_MAX = 31;
constexpr int32_t RECORD_GAME_GOALS_MAX = 15;

constexpr int16_t POSITION_KEEPER = 0;
constexpr int16_t KEEPER_SHIRT = 1;
constexpr int16_t BENCH_SHIRT_FIRST = 12;  // shirts below it start the match
constexpr int MARK_GOOD = 37;              // above it a good game
constexpr int MARK_POOR = 27;              // below it a poor one
constexpr int EXPERIENCE_BONUS_LIMIT = 15;
constexpr int HAT_TRICK = 3;
constexpr int INJURY_CHANCE = 30;          // percent, background matches
constexpr int MINUTES_STEP = 30;

// Saturates instead of wrapping, so running club totals stop at the int16 limits.
int16_t Clamp16(int32_t v) { return static_cast<int16_t>(std::clamp<int32_t>(v, INT16_MIN, INT16_MAX)); }

// Codes below the friendly code count as league or cup; the caller also excludes negative codes.
bool IsLeagueStageOrCup(int16_t code) { return code < COMP_FRIENDLY; }
bool IsEuropean(int16_t code) { return code >= COMP_EURO_FIRST && code <= COMP_EURO_LAST; }
// A club number outside the world counts as not of the game country.
bool IsGameCountryClub(int16_t club) { return club >= 0 && club < NUM_CLUBS && Club_GetCountry(club) == GameCountry; }

// Shows a random text of the news kind, for the human club, with the arguments set by SetNewsArgs
// beforehand.
void ShowNews(int kind, int32_t boxArg, int16_t team0, int16_t team1) {
  ShowNewsMessage(GetRandomNewsText(kind), boxArg, NEWS_SHOW_HUMAN_CLUB, team0, team1);
}

// ---- one player's figures ----

struct MatchContext {
  // side is 0 for home and 1 for away; code is the fixture's competition, or -1 when the fixture
  // has no record.
  int16_t club, opponent, side, code, fixture;
  int16_t goalsFor, goalsAgainst;
  int16_t manOfMatch;
  bool background;
  // Points into the MatchResult; the player stats of place n start at TEAM_PLAYER_STATS plus n
  // times MATCH_PLAYER_STATS_SIZE.
  const uint8_t* team;  // the side's TeamMatchRecord
  // What each player's update reads of his club, read once for the side:
  // nothing the update does moves the club's country, division or number.
  bool gameCountryClub;
  int32_t division;
  int16_t dbClub;
  // True when the club has a club record slot; each counted player then calls the empty post-match
  // hook.
  bool recordSlot;
};

// Keeps performance as a running integer mean. A performance of 30 over 4 appearances with a mark
// of 40 gives (120 + 40) / 5 = 32; the division truncates.
void CountAppearance(int16_t p, int16_t mark, const MatchContext& m) {
  const int32_t apps = Player_GetApps(p);
  // Performance is the average mark over the season's appearances.
  Player_SetPerf(p, (static_cast<int32_t>(Player_GetPerf(p)) * apps + mark) / (apps + 1));
  Player_SetApps(p, apps + 1);
  Player_SetCareerApps(p, Player_GetCareerApps(p) + 1);
  if (m.gameCountryClub && Player_GetCareerApps(p) > RecordCareerApps) {
    RecordCareerApps = Player_GetCareerApps(p);
    RecordCareerAppsPlayer = p;
  }
}

// The club's most-goals-in-a-game record is compared on the real count but stored capped at 15,
// together with the scorer's surname and the opponent.
void CountGoals(int16_t p, int16_t goals, const MatchContext& m) {
  if (goals > Club_GetRecordGoalsInGame(m.club))
    Club_SetRecordGoalsInGame(m.club, std::min<int32_t>(goals, RECORD_GAME_GOALS_MAX), Player_GetSurname(p),
                              m.opponent);
  Player_SetGoals(p, Player_GetGoals(p) + goals);
  Player_SetCareerGoals(p, Player_GetCareerGoals(p) + goals);
  if (m.gameCountryClub && Player_GetCareerGoals(p) > RecordCareerGoals) {
    RecordCareerGoals = Player_GetCareerGoals(p);
    RecordCareerGoalsPlayer = p;
  }
  UpdateSeasonGoalsRecord(m.club, p);
  // Three or more goals add one reputation, and add one experience only while experience is below
  // 15.
  if (goals >= HAT_TRICK) {
    Player_SetReputation(p, Player_GetReputation(p) + 1);
    if (Player_GetExperience(p) < EXPERIENCE_BONUS_LIMIT) Player_SetExperience(p, Player_GetExperience(p) + 1);
  }
}

// cardState is 1 for a booking and 2 or 3 for a sending-off. The club's season points grow by
// DISCIPLINE_POINTS_PER_CARD times the state, and its record follows them up.
void CountCards(int16_t p, int16_t cardState, const MatchContext& m) {
  const int32_t points = DISCIPLINE_POINTS_PER_CARD * cardState;
  const int32_t season = std::min<int32_t>(Club_GetSeasonDispoints(m.club) + points, SEASON_DISPOINTS_MAX);
  Club_SetSeasonDispoints(m.club, season);
  if (season > Club_GetRecordDispoints(m.club)) Club_SetRecordDispoints(m.club, season);

  // European cards touch only the player's European points and skip the domestic ban, news and
  // event log.
  if (IsEuropean(m.code)) {
    // European matches count their own bookings; two make a ban.
    if (cardState == 1) Player_SetEuroDispoints(p, Player_GetEuroDispoints(p) + 1);
    else Player_SetEuroDispoints(p, EURO_BAN_POINTS);
    return;
  }
  // The points before the card are kept so ApplyDisciplinePoints can tell which threshold this
  // card crossed.
  const int16_t before = Player_GetDispoints(p);
  Player_SetDispoints(p, std::min<int32_t>(before + points, DISPOINTS_MAX));
  if (cardState == 1) {
    ApplyDisciplinePoints(p, before);
    return;
  }
  // A state of 3 bans for 3 matches, otherwise 1. The ban wait is started at 2 only when no ban or
  // wait is already pending, so a running wait is not restarted. The points thresholds are checked
  // too, so one sending-off can add both bans.
  const int16_t ban = SendingOffBan(cardState);
  if (Player_GetSuspension(p) == 0 && Player_GetBanwait(p) == 0) Player_SetBanwait(p, 2);
  Player_SetSuspension(p, Player_GetSuspension(p) + ban);
  SetNewsArgs(m.club, -1, p, -1, -1, -1, -1, ban, -1);
  ShowNews(NEWS_SENT_OFF, ban, m.club, -1);
  ApplyDisciplinePoints(p, before);
  ClubEventLog_Add(p, m.club, 0, 0, EVENT_SENT_OFF);
}

// The player's shirt and position as they were before the match's updates
// (which move neither).
void ChangeMoraleAfterMatch(int16_t p, int16_t mark, int16_t goals, int16_t shirt, int16_t position,
                            const MatchContext& m) {
  // The morale step falls as experience rises: experience 3 gives 60 * 5 / 100 + 2 = 5, and
  // experience 23 gives 40 * 5 / 100 + 2 = 4.
  const int32_t f = ((63 - Player_GetExperience(p)) * 5) / 100 + 2;
  const bool defender = position >= 1 && position <= 4;
  const bool cleanSheet = m.goalsAgainst == 0;
  int32_t percent = 0;
  // In a win, goals, a keeper's or defender's clean sheet, and a good mark in shirts below 11 each
  // add steps.
  if (m.goalsFor > m.goalsAgainst) {
    if (goals > 0) percent += goals * f;
    if (shirt == KEEPER_SHIRT && cleanSheet) percent += f;
    if (defender && cleanSheet) percent += f;
    if (mark > MARK_GOOD && shirt < 11) percent += f;
  } else if (m.goalsFor < m.goalsAgainst) {
    if (goals > 0) percent -= goals * f;
    if (mark > MARK_GOOD) percent -= 1;
    if (mark < MARK_POOR) percent += 1;
    // A defeat loses one step per goal of the margin: losing 1-3 with a step of 5 takes 10.
    percent += (m.goalsFor - m.goalsAgainst) * f;
  } else {
    if (shirt == KEEPER_SHIRT && cleanSheet) percent += f;
    if (defender && cleanSheet) percent += f;
    if (mark < MARK_POOR) percent -= f;
  }
  Player_ChangeMorale(p, percent);
}

// Fitness and fatigue from the match's workload. The strain is worked in 32
// bits; a strain of 0 or less (the youngest players) draws nothing.
void ChangeCondition(int16_t p, int16_t workload) {
  // Fitness rises on every call by 5 plus half the workload, even when the workload is 0.
  Player_SetFitness(p, Player_GetFitness(p) + 5 + workload / 2);
  if (workload == 0) return;
  // The fresher the player, the more strain: fatigue 20 with workload 50 gives 40 * 3 * 50 / 100 =
  // 60.
  int32_t x = ((CONDITION_MAX - Player_GetFatigue(p)) * 3 * static_cast<int32_t>(workload)) / 100;
  if (x != 0) {
    const int32_t age = Player_GetAge(p);
    // The strain is scaled by the square of the age, capped at 25, and then a random 0 to x-1 is
    // added. At age 25, 625 * 60 / 100 = 375 is capped to 25, and the result lands between 25 and
    // 49.
    x = std::min(age * age * x / 100, FATIGUE_STRAIN_MAX);
    if (x > 0) x += GameRandom() % x;
  }
  // A game country outside 0-8 keeps the whole strain.
  const int factor = GameCountry >= 0 && GameCountry < 9 ? kFatigueCountryFactor[GameCountry] : 100;
  x = x * factor / 100;
  // Fatigue is set, not added to, at half the strain. A strain of 25 in country 0 gives 25 * 90 /
  // 100 = 22, so fatigue becomes 11.
  Player_SetFatigue(p, std::clamp<int32_t>(x / 2, 0, CONDITION_MAX));
}

// place is the player's index both in the MatchSetup's side and in the TeamMatchRecord's player
// stats.
void UpdatePlayer(int16_t p, int place, const MatchContext& m) {
  const uint8_t* stats = m.team + TEAM_PLAYER_STATS + place * MATCH_PLAYER_STATS_SIZE;
  const int16_t mark = LoadI16(stats + PLAYER_STATS_MARK);
  // A mark of 0 or less skips every update below, condition and injury included.
  if (mark <= 0) return;  // he did not play
  const int16_t goals = std::max<int16_t>(0, LoadI16(stats + PLAYER_STATS_GOALS));
  const int16_t position = Player_GetPosition(p), shirt = Player_GetShirt(p);

  // A keeper's clean sheet counts in his goal fields.
  if (position == POSITION_KEEPER && shirt < BENCH_SHIRT_FIRST && m.goalsAgainst == 0) {
    Player_SetGoals(p, Player_GetGoals(p) + 1);
    Player_SetCareerGoals(p, Player_GetCareerGoals(p) + 1);
  }

  // Friendlies skip appearances, experience, training, the career log, goals, cards and morale,
  // but still go on to condition and injury.
  if (m.code != COMP_FRIENDLY) {
    if (m.code >= COMP_CUP_FIRST && m.code <= COMP_CUP_LAST)
      Player_SetCupTied(p, m.club, (m.code - COMP_CUP_FIRST) / COMP_CUP_CODES);
    CountAppearance(p, mark, m);
    if (GameRandom() % 25 == 0) Player_SetExperience(p, Player_GetExperience(p) + 1);
    if (p == m.manOfMatch && Player_GetExperience(p) < EXPERIENCE_BONUS_LIMIT)
      Player_SetExperience(p, Player_GetExperience(p) + 1);
    // Training gains a random 0 to (10 - division) / 2. Division 1 gives 0-4; division 0 gives
    // 0-5.
    Player_SetTraining(p, Player_GetTraining(p) + GameRandom() % ((10 - m.division) / 2 + 1));
    PlayerCareerLog_Add(p, m.dbClub, 1, goals, 0);
    Player_SetAssists(p, Player_GetAssists(p) + std::max<int16_t>(0, LoadI16(stats + PLAYER_STATS_ASSISTS)));
    if (goals > 0) CountGoals(p, goals, m);
    const int16_t cardState = LoadI16(stats + PLAYER_STATS_CARD_STATE);
    if (cardState >= 1 && cardState <= 3) CountCards(p, cardState, m);
    ChangeMoraleAfterMatch(p, mark, goals, shirt, position, m);
    if (m.recordSlot) GNW_EmptyPostMatchHook();
  }

  ChangeCondition(p, LoadI16(stats + PLAYER_STATS_WORKLOAD));

  const int16_t injury = LoadI16(stats + PLAYER_STATS_INJURY);
  if (injury > 0) {
    // A background match turns any injury value above 0 into a 30 per cent chance; a watched match
    // injures only when the value is above 1.
    const bool hurt = m.background ? GameRandom() % 100 < INJURY_CHANCE : injury > 1;
    if (hurt) {
      const int16_t club = m.club;
      // The injury goes through the step probe under its name, with the player, injury value and
      // club as its arguments.
      RunStep(PostMatchStepProbe, "InjurePlayer", [p, club] { MatchInjury(p, club); }, {p, injury, club});
    }
  }
}

// The club's last four played fixtures on one side, scanning back.
int16_t RunOfWins(int16_t club, int16_t lastFixture, bool home) {
  int found = 0, won = 0;
  for (int n = std::min<int>(lastFixture, NUM_FIXTURES - 1); n >= 0 && found < 4; --n) {
    const int16_t f = static_cast<int16_t>(n);
    if ((home ? Fixture_GetHomeClub(f) : Fixture_GetAwayClub(f)) != club || !Fixture_IsPlayed(f)) continue;
    ++found;
    const int16_t own = home ? Fixture_GetHomeGoals(f) : Fixture_GetAwayGoals(f);
    const int16_t other = home ? Fixture_GetAwayGoals(f) : Fixture_GetHomeGoals(f);
    if (own > other) ++won;
  }
  return static_cast<int16_t>(found < 4 ? 2 : won);
}

// Which ability or physical stat indices a taker search sums.
enum Stat { ABILITY3, ABILITY4, ABILITY7, PHYSICAL13, PHYSICAL14 };

int16_t StatOf(int16_t p, Stat s) {
  switch (s) {
    case ABILITY3: return Player_GetAbilityStat(p, 3);
    case ABILITY4: return Player_GetAbilityStat(p, 4);
    case ABILITY7: return Player_GetAbilityStat(p, 7);
    case PHYSICAL13: return Player_GetPhysicalStat(p, 13);
    case PHYSICAL14: return Player_GetPhysicalStat(p, 14);
  }
  return 0;
}

// Only computer-run clubs (control 0) get a pick; a human club, a bad club number or a squad with
// no fit player gives -1. It rebuilds the shared squad list for this club.
int16_t FindBestTakerByStats(int16_t club, std::initializer_list<Stat> stats) {
  if (club < 0 || club >= NUM_CLUBS || Club_GetControl(club) != 0) return -1;
  BuildClubSquadList(club);
  int16_t best = -1;
  int32_t bestSum = -1;
  for (int i = 0; i < SQUAD_LIST_SIZE; ++i) {
    const int16_t p = SquadList[i];
    if (p < 0 || p >= PlayerCount) continue;
    const int16_t shirt = Player_GetShirt(p);
    // Shirts 2-11 only, so the keeper in shirt 1 and the substitutes are never picked.
    if (shirt < 2 || shirt > 11) continue;
    int32_t sum = 0;
    for (Stat s : stats) sum += StatOf(p, s);
    // Strictly greater, so a tie keeps the player listed first.
    if (sum > bestSum) {
      bestSum = sum;
      best = p;
    }
  }
  return best;
}

}  // namespace

// ---- the match set-up ----

bool PostMatch_IsBackgroundMatch() { return LoadI16(GetMatchSetupRecord() + SETUP_DISPLAY_MODE) <= 0; }

// 3 matches for state 3, 1 for any other.
int16_t SendingOffBan(int16_t cardState) { return static_cast<int16_t>(cardState >= 3 ? 3 : 1); }

// ---- the post-match writers ----

void GNW_EmptyPostMatchHook() {}

// block is the side (0 home, 1 away); each of the club's totals for that block gains the team's
// matching figure, saturating at the int16 limits.
void GNW_AddMatchStatsToClub(ClubRecord* record, const uint8_t* team, int block) {
  if (record == nullptr || block < 0 || block >= CLUB_MATCH_TOTAL_BLOCKS) return;
  uint8_t* totals = record->bytes + CLUB_MATCH_TOTALS + block * CLUB_MATCH_TOTAL_COUNT * 2;
  for (int k = 0; k < CLUB_MATCH_TOTAL_COUNT; ++k)
    StoreI16(totals + 2 * k, Clamp16(LoadI16(totals + 2 * k) + LoadI16(team + TEAM_MATCH_TOTALS + 2 * k)));
}

// New card pairs go after the first pair whose first byte is 0xFF. Copying stops at the first team
// pair whose second byte is 0 or negative as a signed byte, or when the log is full. No end marker
// is written after the copied pairs.
void GNW_AddMatchEventsToClub(ClubRecord* record, const uint8_t* team) {
  if (record == nullptr) return;
  uint8_t* pairs = record->bytes + CLUB_DISCIPLINE_LOG;
  int i = 0;
  while (i < CLUB_DISCIPLINE_PAIRS && pairs[2 * i] != 0xFF) ++i;
  for (int k = 0; k < TEAM_CARD_LIST_ENTRIES && i < CLUB_DISCIPLINE_PAIRS; ++k, ++i) {
    const uint8_t* pair = team + TEAM_CARD_LIST + 2 * k;
    if (static_cast<int8_t>(pair[1]) <= 0) break;
    pairs[2 * i] = pair[0];
    pairs[2 * i + 1] = pair[1];
  }
}

namespace {

// Copies a goal list (8-byte entries, an int16 scorer of -1 ending it) into
// one half of the club's goal log items from the first free one on.
void AppendGoalHalves(uint8_t* items, const uint8_t* list, int half, int16_t competition) {
  // half is a byte offset inside each item: 0 for the club's own goals and CLUB_GOAL_LOG_HALF for
  // the opponent's. Bytes 4-6 of each written half are left as they were.
  int i = 0;
  while (i < CLUB_GOAL_LOG_ITEMS && LoadI16(items + i * CLUB_GOAL_LOG_ITEM_SIZE + half) != -1) ++i;
  for (int k = 0; k < TEAM_GOAL_LIST_ENTRIES && i < CLUB_GOAL_LOG_ITEMS; ++k, ++i) {
    const uint8_t* entry = list + k * TEAM_GOAL_LIST_ENTRY_SIZE;
    if (LoadI16(entry) == -1) break;
    uint8_t* out = items + i * CLUB_GOAL_LOG_ITEM_SIZE + half;
    std::memcpy(out, entry, 4);  // player, minute, kind/place/venue
    // The match leaves the entry's last byte alone: the booked fixture's
    // competition goes there when the caller knows it.
    out[7] = competition >= 0 ? static_cast<uint8_t>(competition) : entry[7];
  }
}

}  // namespace

// The club's own goal list goes into the first half of the goal log and the other side's goal list
// into the second, both tagged with the competition.
void GNW_AddMatchLogToClub(ClubRecord* record, const uint8_t* result, const uint8_t* teamList, int side,
                           int16_t competition) {
  if (record == nullptr || side < 0 || side > 1) return;
  uint8_t* items = record->bytes + CLUB_GOAL_LOG;
  AppendGoalHalves(items, teamList, 0, competition);
  AppendGoalHalves(items, result + TEAM_MATCH_RECORD_OFFSET[1 - side] + TEAM_GOAL_LIST, CLUB_GOAL_LOG_HALF, competition);
}

// A fixture entry is four bytes: the player as int16, the mark's low byte and a flags byte. The
// flags keep their bits outside the goals mask and take the goal count's low bits.
void GNW_SetFixturePlayerEntry(FixtureRecord* fixture, int side, int entry, const uint8_t* team) {
  if (fixture == nullptr || side < 0 || side > 1 || entry < 0 || entry >= FIXTURE_SIDE_ENTRIES) return;
  const uint8_t* s = team + TEAM_PLAYER_STATS + entry * MATCH_PLAYER_STATS_SIZE;
  uint8_t* out = fixture->bytes + FIXTURE_SIDE_OFFSET[side] + entry * FIXTURE_PLAYER_ENTRY_SIZE;
  const int16_t player = LoadI16(s + PLAYER_STATS_RECORD + MATCH_RECORD_PLAYER);
  StoreI16(out, player);
  out[2] = s[PLAYER_STATS_MARK];
  const int16_t card = LoadI16(s + PLAYER_STATS_CARD_STATE);
  uint8_t flags = static_cast<uint8_t>((out[3] & ~FIXTURE_ENTRY_GOALS_MASK) |
                                       (s[PLAYER_STATS_GOALS] & FIXTURE_ENTRY_GOALS_MASK));
  // State 2 sets both booked and sent off; state 3 sets only sent off.
  if (card == 1 || card == 2) flags |= FIXTURE_ENTRY_BOOKED;
  if (card > 1) flags |= FIXTURE_ENTRY_SENT_OFF;
  if (player >= 0 && player == LoadI16(team + TEAM_MAN_OF_MATCH)) flags |= FIXTURE_ENTRY_MAN_OF_MATCH;
  out[3] = flags;
}

// Empties all of one side's entries so that places without a player stay at -1 after the refill.
void GNW_ClearFixturePlayerEntries(FixtureRecord* fixture, int side) {
  if (fixture == nullptr || side < 0 || side > 1) return;
  for (int n = 0; n < FIXTURE_SIDE_ENTRIES; ++n) {
    uint8_t* out = fixture->bytes + FIXTURE_SIDE_OFFSET[side] + n * FIXTURE_PLAYER_ENTRY_SIZE;
    StoreI16(out, -1);
    out[2] = 0;
    out[3] = 0;
  }
}

// ---- the post-match updates ----

void PostMatchUpdates(int16_t fixture, int32_t attendance, bool neutral) {
  // The home side is updated before the away side. Crowd records are kept only for a home ground,
  // and only for the home club.
  const int16_t home = Fixture_GetHomeClub(fixture), away = Fixture_GetAwayClub(fixture);
  UpdatePlayersAfterMatch(home, 0, fixture);
  UpdatePlayersAfterMatch(away, 1, fixture);
  if (!neutral) UpdateCrowdRecords(home, attendance, away);
}

void UpdatePlayersAfterMatch(int16_t club, int16_t side, int16_t fixture) {
  if (side < 0 || side > 1) return;
  FixtureRecord* record = Fixture_GetRecord(fixture);
  const int16_t code = record != nullptr ? Fixture_GetCompetition(fixture) : -1;
  // Friendlies and special matches have no fixture record to fill. Any other code, including the
  // -1 of a missing record, must have a booked fixture day, or the run stops.
  const bool outsideRecords = code == COMP_FRIENDLY || code == COMP_SPECIAL;
  if (!outsideRecords && (record == nullptr || Fixture_GetDay(fixture) == FIXTURE_EMPTY_DAY))
    FatalError("Invalid fixture slot no. %d\n", fixture);

  const uint8_t* result = GetMatchResultRecord();
  MatchContext m{};
  m.club = club;
  m.side = side;
  m.code = code;
  m.fixture = fixture;
  m.opponent = side == 0 ? Fixture_GetAwayClub(fixture) : Fixture_GetHomeClub(fixture);
  m.team = result + TEAM_MATCH_RECORD_OFFSET[side];
  m.goalsFor = std::max<int16_t>(0, LoadI16(m.team + TEAM_GOALS));
  m.goalsAgainst = std::max<int16_t>(0, LoadI16(result + TEAM_MATCH_RECORD_OFFSET[1 - side] + TEAM_GOALS));
  m.manOfMatch = LoadI16(m.team + TEAM_MAN_OF_MATCH);
  m.background = PostMatch_IsBackgroundMatch();
  m.gameCountryClub = IsGameCountryClub(club);
  m.division = Club_GetDivision(club);
  m.dbClub = Club_GetDbId(club);
  m.recordSlot = GetClubRecordSlot(club) >= 0;

  // Teamwork is raised by a quarter before the players are counted: 40 becomes 50.
  Club_SetTeamwork(club, Club_GetTeamwork(club) * 100 / 80);
  if (!outsideRecords) GNW_ClearFixturePlayerEntries(record, side);

  // Each place of the side's shirt map that holds a player.
  const uint8_t* setup = GetMatchSetupRecord();
  for (int place = 0; place < TEAM_PLAYER_SLOTS; ++place) {
    const int16_t p = LoadI16(setup + SetupPlayerOffset(side, place) + SETUP_PLAYER_NUMBER);
    if (p < 0 || p >= PlayerCount) continue;
    UpdatePlayer(p, place, m);
    if (!outsideRecords) GNW_SetFixturePlayerEntry(record, side, place, m.team);
  }

  // The winner's call books the record win and the loser's record defeat.
  if (IsLeagueStageOrCup(code) && code >= 0 && m.goalsFor > m.goalsAgainst) {
    if (side == 0) {
      UpdateRecordWin(club, m.goalsFor, m.goalsAgainst, m.opponent);
      UpdateRecordDefeat(m.opponent, m.goalsAgainst, m.goalsFor, club);
    } else {
      UpdateRecordDefeat(m.opponent, m.goalsAgainst, m.goalsFor, club);
      UpdateRecordWin(club, m.goalsFor, m.goalsAgainst, m.opponent);
    }
    // The loser's teamwork falls 10 per goal of the margin: 3-1 takes 20.
    Club_SetTeamwork(m.opponent, Club_GetTeamwork(m.opponent) - 10 * (m.goalsFor - m.goalsAgainst));
  }

  // Friendlies still reach the club's goal, card and total logs; only special matches are kept
  // out.
  if (code != COMP_SPECIAL) {
    ClubRecord* clubRecord = Club_GetFullRecord(club);
    GNW_AddMatchLogToClub(clubRecord, result, m.team + TEAM_GOAL_LIST, side, code);
    GNW_AddMatchEventsToClub(clubRecord, m.team);
    GNW_AddMatchStatsToClub(clubRecord, m.team, side);
  }
}

// A crowd above the record replaces it; the news and the event log follow only after the first
// season. The event log takes the crowd split into two 16-bit halves.
void UpdateCrowdRecords(int16_t club, int32_t attendance, int16_t opponent) {
  if (attendance > Club_GetRecordCrowd(club)) {
    Club_SetRecordCrowd(club, attendance, opponent);
    if (SeasonCounter > 0) {
      SetNewsArgs(club, -1, -1, -1, -1, -1, -1, attendance, -1);
      ShowNews(NEWS_RECORD_CROWD, 0, club, -1);
      int16_t high = 0, low = 0;
      ClubEvent_SplitCrowd(attendance, &high, &low);
      ClubEventLog_Add(-1, club, high, low, CLUB_EVENT_RECORD_CROWD);
    }
  } else if (attendance <= Club_GetRecordLowCrowd(club) || Club_GetRecordLowCrowd(club) == 0) {
    Club_SetRecordLowCrowd(club, attendance, opponent);
  }
}

namespace {

// Results are compared by the winner's margin, with more total goals breaking a tie. With a record
// win of 4-0, a new 5-1 replaces it and a 3-0 does not; an equal total keeps the old record.
void UpdateRecordResult(int16_t club, int16_t goalsFor, int16_t goalsAgainst, int16_t opponent, bool win) {
  const int32_t winner = win ? goalsFor : goalsAgainst, loser = win ? goalsAgainst : goalsFor;
  const int32_t recordFor = win ? Club_GetRecordWinGoalsFor(club) : Club_GetRecordDefeatGoalsFor(club);
  const int32_t recordAgainst = win ? Club_GetRecordWinGoalsAgainst(club) : Club_GetRecordDefeatGoalsAgainst(club);
  const int32_t recordWinner = win ? recordFor : recordAgainst, recordLoser = win ? recordAgainst : recordFor;
  const int32_t margin = winner - loser, recordMargin = recordWinner - recordLoser;
  if (margin < recordMargin || (margin == recordMargin && goalsFor + goalsAgainst <= recordFor + recordAgainst))
    return;
  // Stored goals are capped at 31, while the news carries the true score.
  const int32_t storedFor = std::min<int32_t>(goalsFor, RECORD_RESULT_GOALS_MAX);
  const int32_t storedAgainst = std::min<int32_t>(goalsAgainst, RECORD_RESULT_GOALS_MAX);
  if (win) Club_SetRecordWin(club, storedFor, storedAgainst, opponent);
  else Club_SetRecordDefeat(club, storedFor, storedAgainst, opponent);
  // In the first season records are set silently and reputation is unchanged; afterwards a new
  // record brings news and one point of reputation up for a win or down for a defeat.
  if (SeasonCounter > 0) {
    SetNewsArgs(club, opponent, -1, -1, -1, -1, -1, goalsFor, goalsAgainst);
    ShowNews(win ? NEWS_RECORD_WIN : NEWS_RECORD_DEFEAT, 0, club, opponent);
    Club_SetRep(club, Club_GetRep(club) + (win ? 1 : -1));
  }
}

}  // namespace

void UpdateRecordWin(int16_t club, int16_t goalsFor, int16_t goalsAgainst, int16_t opponent) {
  UpdateRecordResult(club, goalsFor, goalsAgainst, opponent, true);
}

void UpdateRecordDefeat(int16_t club, int16_t goalsFor, int16_t goalsAgainst, int16_t opponent) {
  UpdateRecordResult(club, goalsFor, goalsAgainst, opponent, false);
}

// Compares the player's season goals, including any clean sheets credited to a keeper, with the
// club's record; strictly higher replaces it.
void UpdateSeasonGoalsRecord(int16_t club, int16_t player) {
  const int16_t goals = Player_GetGoals(player);
  if (goals > Club_GetRecordGoals(club)) Club_SetRecordGoals(club, player, goals);
}

// Finds the first threshold with before < threshold <= now. Going from 10 to 14 points crosses 12,
// giving 2 matches and the news number 36. Going from 5 to 19 points gives only the 1 match of
// threshold 7.
void ApplyDisciplinePoints(int16_t player, int16_t before) {
  const int16_t now = Player_GetDispoints(player);
  for (int k = 0; k < 4; ++k) {
    if (before >= kThresholds[k] || now < kThresholds[k]) continue;
    const int16_t matches = static_cast<int16_t>(k + 1);
    if (Player_GetSuspension(player) == 0 && Player_GetBanwait(player) == 0) Player_SetBanwait(player, 2);
    Player_SetSuspension(player, Player_GetSuspension(player) + matches);
    const int16_t club = Player_GetClub(player);
    SetNewsArgs(club, -1, player, -1, -1, -1, -1, matches, kThresholdNews[k]);
    ShowNews(NEWS_SUSPENDED, 0, club, -1);
    return;  // the first threshold crossed is the one that counts
  }
}

// ---- the watched match's player records ----

void FillPlayerMatchRecords(int16_t side) {
  if (side < 0 || side > 1) return;
  const uint8_t* result = GetMatchResultRecord();
  // The longest time over the side's filled records.
  int longest = 0;
  for (int slot = 0; slot < PLAYER_MATCH_RECORDS; ++slot) {
    const uint8_t* record = result + PlayerStatsOffset(side, slot) + PLAYER_STATS_RECORD;
    if (LoadI16(record + MATCH_RECORD_PLAYER) >= 0) longest = std::max<int>(longest, record[PLAYER_MATCH_RECORD_TIME]);
  }
  PlayerMatchRecordMinutes = static_cast<int16_t>(longest / MINUTES_STEP * MINUTES_STEP);

  for (int slot = 0; slot < PLAYER_MATCH_RECORDS; ++slot) {
    const uint8_t* record = result + PlayerStatsOffset(side, slot) + PLAYER_STATS_RECORD;
    // An empty slot gets only its player field set to -1; the rest of its stale bytes stay.
    if (LoadI16(record + MATCH_RECORD_PLAYER) < 0) StoreI16(PlayerMatchRecords[slot] + MATCH_RECORD_PLAYER, -1);
    else std::memcpy(PlayerMatchRecords[slot], record, PLAYER_MATCH_RECORD_SIZE);
  }

  // The event summary from the match log: its goals, sendings-off and
  // missed penalties, as far as the summary has room. A goal names its
  // scorer by his match object (0-31, an own goal's scorer plays for the
  // other side); the summary keeps player numbers.
  std::memset(MatchGoalLog, 0, sizeof MatchGoalLog);
  // n counts the summary entries written; the entry at n afterwards becomes the end marker.
  int n = 0;
  for (int k = 0; k < MATCH_LOG_MAX_ENTRIES && n < MATCH_GOAL_LOG_EVENTS; ++k) {
    const uint8_t* entry = result + MATCH_LOG + k * MATCH_LOG_ENTRY_SIZE;
    const int kind = entry[MATCH_LOG_KIND];
    if (kind == MATCH_LOG_END) break;
    if (kind != LAST_EVENT_GOAL && kind != LAST_EVENT_SENT_OFF && kind != LAST_EVENT_MISSED_PENALTY) continue;
    int16_t player = LoadI16(entry + MATCH_LOG_FIRST);
    if (kind == LAST_EVENT_GOAL) {
      // A match object of 0-31 is side object / kSideObjects and slot object % kSideObjects; with
      // 16 a side, as the 0-31 range gives, object 20 is side 1's slot 4. An object outside that
      // range gives player -1.
      constexpr int kSideObjects = PLAYER_MATCH_RECORDS;
      player = player >= 0 && player < 2 * kSideObjects
                   ? LoadI16(result + PlayerStatsOffset(player / kSideObjects, player % kSideObjects) +
                             PLAYER_STATS_RECORD + MATCH_RECORD_PLAYER)
                   : int16_t{-1};
    }
    uint8_t* out = MatchGoalLog[n++];
    StoreI16(out + LAST_EVENT_PLAYER, player < 0 ? -1 : player);
    // The flags byte holds the event kind shifted left by one, with the side of the log entry in
    // bit 0.
    out[LAST_EVENT_FLAGS] = static_cast<uint8_t>(kind << 1 | (entry[MATCH_LOG_SIDE] & 1));
    // The goal type comes from the log entry's second field; other events store 0.
    out[LAST_EVENT_GOAL_TYPE] = kind == LAST_EVENT_GOAL ? entry[MATCH_LOG_SECOND] : 0;
    out[LAST_EVENT_MINUTE] = entry[MATCH_LOG_MINUTE];
  }
  // The end marker: player -1, with the end kind in the flags byte.
  StoreI16(MatchGoalLog[n] + LAST_EVENT_PLAYER, -1);
  MatchGoalLog[n][LAST_EVENT_FLAGS] = MATCH_GOAL_LOG_END << 1;
}

// -1 when no last match is held, including when the noted fixture number is out of range.
int16_t LastMatchFixture = -1;
char LastMatchTeamNames[2][LAST_MATCH_NAME_SIZE];

// Each team name is copied up to its first zero byte, truncated to fit with its terminator, and
// then the stats summary is built.
void NoteLastMatch(int16_t fixture) {
  LastMatchFixture = fixture >= 0 && fixture < NUM_FIXTURES ? fixture : int16_t{-1};
  const uint8_t* setup = GetMatchSetupRecord();
  for (int side = 0; side < 2; ++side) {
    const uint8_t* name = setup + MATCH_SETUP_TEAM_OFFSET[side] + SETUP_TEAM_NAME;
    int k = 0;
    for (; k < SETUP_TEAM_NAME_SIZE && k + 1 < LAST_MATCH_NAME_SIZE && name[k] != 0; ++k)
      LastMatchTeamNames[side][k] = static_cast<char>(name[k]);
    LastMatchTeamNames[side][k] = '\0';
  }
  BuildMatchStatsSummary();
  DPRINT(DEBUG_GENERAL, 10, "NoteLastMatch(): fixture %d\n", LastMatchFixture);
}

// Clears only the fixture and the names; the player records and the goal log stay as they are.
void ForgetLastMatch() {
  LastMatchFixture = -1;
  std::memset(LastMatchTeamNames, 0, sizeof LastMatchTeamNames);
}

// Null for a slot outside the record range.
uint8_t* GetPlayerMatchRecord(int16_t slot) {
  if (slot < 0 || slot >= PLAYER_MATCH_RECORDS) return nullptr;
  return PlayerMatchRecords[slot];
}

// ---- operations the world facade forwards here ----

void ChooseFollowedCompetition() {
  // The followed competition comes from the first human-run club by club number. It is the first
  // fixture of today with that club that is not special, and its division is kept only for the
  // league. With no human club or no such fixture, both stay -1.
  FollowedCompetition = -1;
  FollowedDivision = -1;
  int16_t club = -1;
  for (int16_t c = 0; c < NUM_CLUBS && club < 0; ++c)
    if (Club_GetControl(c) != 0) club = c;
  if (club < 0) return;
  for (int16_t f = 0; f < NUM_FIXTURES; ++f) {
    if (Fixture_GetDay(f) != DayOfSeason) continue;
    if (Fixture_GetHomeClub(f) != club && Fixture_GetAwayClub(f) != club) continue;
    const int16_t code = Fixture_GetCompetition(f);
    if (code == COMP_SPECIAL) continue;
    FollowedCompetition = code;
    FollowedDivision = code == COMP_LEAGUE ? Club_GetDivision(club) : -1;
    return;
  }
}

// The free-kick taker sums physical stat 14 with abilities 7 and 4, the penalty taker abilities 3
// and 7, and the corner taker physical stat 13 with ability 7.
int16_t FindBestFreeKickTaker(int16_t club) { return FindBestTakerByStats(club, {PHYSICAL14, ABILITY7, ABILITY4}); }
int16_t FindBestPenaltyTaker(int16_t club) { return FindBestTakerByStats(club, {ABILITY3, ABILITY7}); }
int16_t FindBestCornerTaker(int16_t club) { return FindBestTakerByStats(club, {PHYSICAL13, ABILITY7}); }

// The squad list is rebuilt only when it holds another club. The captain is picked and then read
// back through the step probe.
int16_t PickAndFindCaptain(int16_t club) {
  if (SquadListClub != club) BuildClubSquadList(club);
  RunStep(PostMatchStepProbe, "PickTeamCaptain", PickTeamCaptain);
  return AskStep<int16_t>(PostMatchStepProbe, "FindClubCaptain", [club] { return FindClubCaptain(club); }, {club});
}

int16_t RunOfHomeWins(int16_t club, int16_t lastFixture) { return RunOfWins(club, lastFixture, true); }
int16_t RunOfAwayWins(int16_t club, int16_t lastFixture) { return RunOfWins(club, lastFixture, false); }

// Uses the player's personality stats as the personality code and today's day of the season.
int16_t GetPlayerFormFactor(int16_t player) {
  return static_cast<int16_t>(FormExperienceFactor(Player_GetPersonalityStats(player), DayOfSeason,
                                                   Player_GetMorale(player), Player_GetExperience(player)));
}

// Leaves both career records empty, every player record slot and the goal log empty with their -1
// player fields, and no last or followed match.
void PostMatch_Reset() {
  RecordCareerApps = 0;
  RecordCareerAppsPlayer = -1;
  RecordCareerGoals = 0;
  RecordCareerGoalsPlayer = -1;
  std::memset(PlayerMatchRecords, 0, sizeof PlayerMatchRecords);
  for (auto& record : PlayerMatchRecords) StoreI16(record + MATCH_RECORD_PLAYER, -1);
  std::memset(MatchGoalLog, 0, sizeof MatchGoalLog);
  StoreI16(MatchGoalLog[0], -1);
  // Byte 2 of the first entry takes the end marker, the value FillPlayerMatchRecords writes into
  // the flags of its final entry.
  MatchGoalLog[0][2] = MATCH_GOAL_LOG_END << 1;
  PlayerMatchRecordMinutes = 0;
  ForgetLastMatch();
  FollowedCompetition = -1;
  FollowedDivision = -1;
}
// Runs on each season reset.
REGISTER_RESET(RESET_SEASON, PostMatch_Reset);

// The probe that RunStep and AskStep route the injury and captain steps through; null by default
// and after each season reset.
StepProbe PostMatchStepProbe = nullptr;
namespace {
void PostMatchStepProbe_Reset() { PostMatchStepProbe = nullptr; }
}  // namespace
REGISTER_RESET(RESET_SEASON, PostMatchStepProbe_Reset);

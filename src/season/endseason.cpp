// The end of the league season, the promotion play-offs and the next season.
#include "season/endseason.h"

#include <cstdio>
#include <cstring>

#include "clubsim/boards.h"
#include "clubsim/clubfacade.h"
#include "clubsim/reserves.h"
#include "clubsim/transferday.h"
#include "engine/poll.h"
#include "engine/reset.h"
#include "season/cupdraw.h"
#include "season/euroentrants.h"
#include "season/fixgen.h"
#include "world/progress.h"
#include "world/seasonstate.h"
#include "world/clubs.h"
#include "world/fixtures.h"
#include "world/funcs.h"
#include "world/funcs_deals.h"
#include "world/history.h"
#include "world/honours.h"
#include "world/textmess.h"

// Filled by DrawPlayoffClubs, row by row for the division the play-off leads into. Slots it leaves
// unfilled stay PLAYOFF_EMPTY because EndOfSeason runs EndSeason_Reset first.
uint8_t PlayoffTable[NUM_DIVISIONS][PLAYOFF_PLACES];
int16_t PlayoffClubs[NUM_DIVISIONS][PLAYOFF_PLACES];

// Both play-off tables are emptied with every RESET_SEASON reset, not only at the season's end.
REGISTER_RESET(RESET_SEASON, EndSeason_Reset);

// clang-format off
const int8_t PromotionPlaces[NUM_GAME_COUNTRIES][NUM_DIVISIONS] = {
  {0, 2, 2, 3, 1, 0},  // 0
  {0, 1, 2, 2, 0, 0},  // 1
  {0, 4, 1, 1, 0, 0},  // 2
  {0, 3, 1, 1, 1, 1},  // 3
  {0, 0, 0, 0, 0, 0},  // 4
  {0, 1, 0, 0, 0, 0},  // 5
  {0, 3, 3, 2, 2, 0},  // 6
  {0, 3, 0, 0, 0, 0},  // 7
  {0, 2, 0, 0, 0, 0},  // 8
};
// Counts the bottom rows of each division's final table; SettleRelegation takes exactly that many
// from the end, e.g. country 0 division 2 sends its last 4 clubs down.
const int8_t RelegationPlaces[NUM_GAME_COUNTRIES][NUM_DIVISIONS] = {
  {3, 3, 4, 1, 0, 0},  // 0
  {1, 2, 2, 0, 0, 0},  // 1
  {4, 4, 0, 0, 0, 0},  // 2
  {3, 4, 0, 0, 0, 0},  // 3
  {0, 0, 0, 0, 0, 0},  // 4
  {2, 0, 0, 0, 0, 0},  // 5
  {3, 3, 4, 0, 0, 0},  // 6
  {3, 0, 0, 0, 0, 0},  // 7
  {2, 0, 0, 0, 0, 0},  // 8
};
// Only country 2 plays single semi-finals (PLAYOFF_SINGLE_LEG); every other country plays two
// legs.
const int16_t PlayoffKind[NUM_GAME_COUNTRIES] = {0, 0, 2, 0, 0, 0, 0, 0, 0};
// Only country 0 has offsets: its division 1 final is played two days after the usual final day,
// its division 2 final one day after.
const int16_t PlayoffFinalOffset[NUM_GAME_COUNTRIES][NUM_DIVISIONS] = {
  {0, 2, 1, 0, 0, 0},  // 0: the higher the division, the later its final
  {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0},
  {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0},
};
// clang-format on

namespace {

constexpr int NEWS_CHAMPIONS = 40;
constexpr int NEWS_TOP_OF_DIVISION = 41;
constexpr int NEWS_PROMOTED = 42;
constexpr int NEWS_PLAYOFF_QUALIFIED = 44;
constexpr int NEWS_RELEGATED = 45;
constexpr int NEWS_RESCHEDULED = 146;
constexpr int EVENT_PROMOTED = 8;
constexpr int EVENT_RELEGATED = 9;
constexpr int16_t PROMOTION_EXPERIENCE = 1;
constexpr int16_t RELEGATION_EXPERIENCE = 1;
constexpr int16_t PLAYOFF_FIRST_LEG = 1;
constexpr int16_t PLAYOFF_SECOND_LEG = 2;
constexpr int16_t PLAYOFF_FINAL = 3;
constexpr int16_t SUPER_CUP_AT_SEASON_END = 3;  // the country whose super cup follows the season
constexpr int16_t TRAINING_SLIDERS_VALUE = 0;

// Only the club goes into the news arguments; the others are -1. The message reaches only the
// human division's screen mode.
void PostClubNews(int kind, int16_t club) {
  SetNewsArgs(club, -1, -1, -1, -1, -1, -1, -1, -1);
  ShowNewsMessage(GetRandomNewsText(kind), 0, NEWS_SHOW_HUMAN_DIVISION, club, -1);
}

// Divisions 0-3 map to consecutive honour kinds, e.g. division 2 gives HONOUR_CHAMPIONS + 2.
// Divisions 4 and 5 have kinds of their own.
int16_t ChampionsKind(int division) {
  if (division < 4) return static_cast<int16_t>(HONOUR_CHAMPIONS + division);
  return division == 4 ? HONOUR_DIV4_CHAMPIONS : HONOUR_DIV5_CHAMPIONS;
}

// The runners-up kind of divisions 4 and 5 is the kind right after that division's champions kind.
int16_t RunnersUpKind(int division) {
  if (division < 4) return static_cast<int16_t>(HONOUR_RUNNERS_UP + division);
  return division == 4 ? HONOUR_DIV4_CHAMPIONS + 1 : HONOUR_DIV5_CHAMPIONS + 1;
}

// The club's division changes at once, but the settling loops read FinalTables, so later rows
// still see the season's tables. Promote posts no news; the caller posts it for non-champions.
void Promote(int16_t club, int16_t division) {
  Club_SetDivision(club, division);
  ClubEventLog_Add(0, club, 0, division, EVENT_PROMOTED);
  Club_AwardSquadExperience(club, PROMOTION_EXPERIENCE);
}

// Unlike Promote, Relegate posts its own news and applies the club's relegation clauses.
void Relegate(int16_t club, int16_t division) {
  Club_SetDivision(club, division);
  ClubEventLog_Add(0, club, 0, division, EVENT_RELEGATED);
  Club_AwardSquadExperience(club, RELEGATION_EXPERIENCE);
  PostClubNews(NEWS_RELEGATED, club);
  Club_ApplyRelegationClauses(club);
}

// The division tables as the season ended; the clubs' divisions change while
// the season is settled, the tables do not.
struct FinalTables {
  // A copy of DivisionTable. count[d] is the number of clubs before the first NO_TABLE_CLUB in
  // division d's row.
  uint8_t rows[NUM_DIVISIONS][DIVISION_PLACES];
  int count[NUM_DIVISIONS];
  FinalTables() {
    std::memcpy(rows, DivisionTable, sizeof rows);
    for (int d = 0; d < NUM_DIVISIONS; ++d) {
      count[d] = 0;
      while (count[d] < DIVISION_PLACES && rows[d][count[d]] != NO_TABLE_CLUB) ++count[d];
    }
  }
  // The club in a row, -1 outside the division's clubs.
  int16_t At(int division, int row) const {
    // Any row outside the division's clubs, negative rows included, gives -1. Callers can
    // therefore work out rows such as count - places without checking bounds.
    return row >= 0 && row < count[division] ? rows[division][row] : -1;
  }
};

// Division 0's champion and runner-up are recorded but never promoted, since there is no division
// above.
void SettleChampionsAndPromotion(int country, const FinalTables& t) {
  for (int d = 0; d < NUM_DIVISIONS; ++d) {
    const int16_t champion = t.At(d, 0);
    if (champion < 0) continue;
    Honours_RecordWinner(champion, ChampionsKind(d));
    PostClubNews(d == 0 ? NEWS_CHAMPIONS : NEWS_TOP_OF_DIVISION, champion);
    const int16_t runnerUp = t.At(d, 1);
    if (runnerUp >= 0) Honours_RecordWinner(runnerUp, RunnersUpKind(d));
    // The promotion places count the champion: a division without any (all
    // of Spain's) keeps its champion, as nobody comes down in exchange.
    if (d == 0 || PromotionPlaces[country][d] == 0) continue;
    // The champion's target may lie several divisions up, e.g. country 3's division 5 champion
    // goes 4 steps to division 1.
    Promote(champion, PromotionTarget(country, d, 0));
    // Rows 1 to places - 1 go up behind the champion; e.g. country 0 division 3 (3 places)
    // promotes rows 0, 1 and 2.
    for (int row = 1; row < PromotionPlaces[country][d]; ++row) {
      const int16_t club = t.At(d, row);
      if (club < 0) continue;
      Promote(club, PromotionTarget(country, d, row));
      PostClubNews(NEWS_PROMOTED, club);
    }
  }
}

void SettleRelegation(int country, const FinalTables& t) {
  for (int d = 0; d < NUM_DIVISIONS; ++d) {
    const int places = RelegationPlaces[country][d];
    // With 20 clubs and 3 places the loop covers rows 17-19. With 0 places it runs no rows.
    for (int row = t.count[d] - places; row < t.count[d]; ++row) {
      const int16_t club = t.At(d, row);
      if (club >= 0) Relegate(club, RelegationTarget(country, d, row));
    }
  }
}

// Play-off entrants for division d+1: (size - fromBelow) clubs just above division d's relegation
// places, then fromBelow clubs just below division d+1's promotion places. E.g. 20 clubs, 3
// relegation places, size 4 and fromBelow 3 enter row 16 of d, then rows 2-4 of d+1 when d+1
// promotes 2.
void DrawPlayoffClubs(int country, const FinalTables& t) {
  for (int d = 0; d + 1 < NUM_DIVISIONS; ++d) {
    const DivisionEntry& entry = CountryDivisionInfo.playoffs[country][d + 1];
    const int size = entry.value, fromBelow = entry.second;
    if (size == 0) continue;
    int filled = 0;
    auto enter = [&](int16_t club) {
      // Rows outside a table are skipped without taking a slot. Entrants beyond PLAYOFF_PLACES are
      // dropped.
      if (club < 0 || filled >= PLAYOFF_PLACES) return;
      PlayoffTable[d + 1][filled++] = static_cast<uint8_t>(club);
      PostClubNews(NEWS_PLAYOFF_QUALIFIED, club);
    };
    const int above = t.count[d] - RelegationPlaces[country][d];
    for (int row = above - (size - fromBelow); row < above; ++row) enter(t.At(d, row));
    const int first = PromotionPlaces[country][d + 1];
    for (int row = first; row < first + fromBelow; ++row) enter(t.At(d + 1, row));
  }
}

// A pairing with an empty slot is skipped. When the fixture list refuses the match it is only
// logged.
void AddPlayoffFixture(int32_t day, int16_t code, uint8_t home, uint8_t away, int flag) {
  if (home == PLAYOFF_EMPTY || away == PLAYOFF_EMPTY) return;
  if (Fixture_Add(day, code, home, away, flag) < 0)
    std::printf("EndOfSeason(): play-off fixture %d v %d (code %d) not added\n", home, away, code);
}

void SchedulePlayoffs(int country, int32_t today) {
  for (int d = 0; d < NUM_DIVISIONS; ++d) {
    const int size = CountryDivisionInfo.playoffs[country][d].value;
    if (size == 0) continue;
    const uint8_t* row = PlayoffTable[d];
    const uint8_t a = row[0], b = row[1], c = row[2], e = row[3];
    // Mirrors a slot into PlayoffClubs for the screens, turning PLAYOFF_EMPTY into -1.
    auto copy = [&](int k) { PlayoffClubs[d][k] = row[k] == PLAYOFF_EMPTY ? -1 : row[k]; };
    // Seeds 1 v 4 and 2 v 3. The lower seed is at home in the first leg (today + 14) and the
    // higher seed in the second (today + 17).
    if (size == PLAYOFF_PLACES && PlayoffKind[country] == PLAYOFF_TWO_LEGS) {
      for (int k = 0; k < PLAYOFF_PLACES; ++k) copy(k);
      AddPlayoffFixture(today + PLAYOFF_FIRST_LEG_DAYS, PLAYOFF_FIRST_LEG, e, a, 0);
      AddPlayoffFixture(today + PLAYOFF_FIRST_LEG_DAYS, PLAYOFF_FIRST_LEG, c, b, 0);
      AddPlayoffFixture(today + PLAYOFF_SECOND_LEG_DAYS, PLAYOFF_SECOND_LEG, a, e, 0);
      AddPlayoffFixture(today + PLAYOFF_SECOND_LEG_DAYS, PLAYOFF_SECOND_LEG, b, c, 0);
    } else if (size == PLAYOFF_PLACES && PlayoffKind[country] == PLAYOFF_SINGLE_LEG) {
      for (int k = 0; k < PLAYOFF_PLACES; ++k) copy(k);
      AddPlayoffFixture(today + PLAYOFF_FIRST_LEG_DAYS, PLAYOFF_FIRST_LEG, a, c, 0);
      AddPlayoffFixture(today + PLAYOFF_FIRST_LEG_DAYS, PLAYOFF_FIRST_LEG, b, e, 0);
    } else {
      copy(0);
      copy(1);
      AddPlayoffFixture(today + PLAYOFF_FIRST_LEG_DAYS, PLAYOFF_FINAL, b, a, 1);
    }
  }
}

// Germany's super cup: the new champions against the cup winners (the
// runners-up when the champions won the cup too), two weeks after the season.
void AddSeasonEndSuperCup(int32_t today) {
  // Reads season 0 of the roll of honour, after SettleChampionsAndPromotion has recorded the
  // champion and runner-up.
  int16_t first, second;
  if (!SuperCupPair(Honours_GetHolder(0, HOLDER_DIV0_CHAMPION), Honours_GetHolder(0, HOLDER_CUP0_WINNER),
                    Honours_GetHolder(0, HOLDER_DIV0_RUNNER_UP), &first, &second))
    return;
  const int32_t day = today + PLAYOFF_FIRST_LEG_DAYS;
  // When either club is human-controlled, moving a fixture posts the reschedule news.
  const bool human = Club_GetControl(first) != 0 || Club_GetControl(second) != 0;
  // Only the second club's match on that day is moved. If it cannot be moved, the super cup is not
  // played.
  if (!SuperCup_MoveClubsFixture(second, day, human)) {
    std::printf("EndOfSeason(): no super cup, club %d keeps its match of day %d\n", second, day);
    return;
  }
  if (Fixture_Add(day, COMP_SUPER_CUP, first, second, 1) < 0)
    std::printf("EndOfSeason(): the super cup %d v %d was not added\n", first, second);
}

}  // namespace

// A promoted club goes up one division by default. Certain champions skip more, e.g. country 3
// division 4 goes up 3 to division 1. In country 6 every promoted club of division 4 goes up two.
int16_t PromotionTarget(int country, int division, int row) {
  int steps = 1;
  if (row == 0) {
    if ((country == 2 && division == 3) || (country == 6 && division == 4) || (country == 3 && division == 3))
      steps = 2;
    else if (country == 3 && division == 4)
      steps = 3;
    else if (country == 3 && division == 5)
      steps = 4;
  } else if (country == 6 && division == 4) {
    steps = 2;
  }
  return static_cast<int16_t>(division - steps);
}

int16_t RelegationTarget(int country, int division, int row) {
  int steps = 1;
  // Rows 17 and 19 of these divisions drop two divisions. Country 3's rows 15-17 drop row - 13
  // steps, so row 16 goes from division 1 to division 4.
  if (((country == 2 && division == 1) || (country == 6 && division == 2)) && (row == 17 || row == 19)) steps = 2;
  if (country == 3 && division == 1 && row >= 15 && row <= 17) steps = row - 13;
  return static_cast<int16_t>(division + steps);
}

void EndOfSeason() {
  // No game country means no season to settle.
  if (!IsGameCountry(GameCountry)) return;
  const int country = GameCountry;
  const int32_t today = DayOfSeason;

  Club_RollSeasonHistory();
  Club_PayLeaguePrizeMoney();
  // The reset must come before the draw, which fills only the slots it needs. The tables are
  // frozen before any club's division changes. SchedulePlayoffs reads the PlayoffTable just drawn.
  EndSeason_Reset();

  const FinalTables tables;
  SettleChampionsAndPromotion(country, tables);
  SettleRelegation(country, tables);
  DrawPlayoffClubs(country, tables);
  SchedulePlayoffs(country, today);
  if (country == SUPER_CUP_AT_SEASON_END) AddSeasonEndSuperCup(today);

  GNW_ResetTrainingSliders(TRAINING_SLIDERS_VALUE);
  GNW_SaveTrainingSliders(TRAINING_SLIDERS_VALUE);
}

// Only four-club play-offs have a later final. Its finalists are the first two slots the match
// days left filled, in seeding order. With fewer than two left, no final is added. E.g. country 0
// division 1: DayOfSeason + 11 + 2.
void Season_AddPlayOffFinals() {
  if (!IsGameCountry(GameCountry)) return;
  const int country = GameCountry;
  for (int d = 0; d < NUM_DIVISIONS; ++d) {
    if (CountryDivisionInfo.playoffs[country][d].value != PLAYOFF_PLACES) continue;
    uint8_t finalists[2];
    int found = 0;
    for (int k = 0; k < PLAYOFF_PLACES && found < 2; ++k)
      if (PlayoffTable[d][k] != PLAYOFF_EMPTY) finalists[found++] = PlayoffTable[d][k];
    if (found < 2) continue;
    AddPlayoffFixture(DayOfSeason + PLAYOFF_FINAL_DAYS + PlayoffFinalOffset[country][d], PLAYOFF_FINAL, finalists[0],
                      finalists[1], 1);
  }
}

void Season_ResetFixturesAndTables() {
  Fixture_ClearAll();
  for (LeagueTableRow& row : LeagueTable) {
    const int16_t position = row.position;
    // Value-initialising zeroes every figure; only the position is put back.
    row = LeagueTableRow{};
    row.position = position;
  }
  for (int16_t club = 0; club < NUM_CLUBS; ++club) Club_SetAvgAtt(club, 0);
}

// nullptr means no probe watches. Each RESET_SEASON reset puts it back to nullptr.
StepProbe NewSeasonStepProbe = nullptr;

namespace {
void NewSeasonStepProbe_Reset() { NewSeasonStepProbe = nullptr; }
// Passes the step's name and arguments to RunStep, so a probe can see each step before or around
// its run.
template <class Run>
void EndSeasonStep(const char* name, Run&& run, std::initializer_list<int32_t> args = {}) {
  RunStep(NewSeasonStepProbe, name, run, args);
}
}  // namespace
REGISTER_RESET(RESET_SEASON, NewSeasonStepProbe_Reset);

// The order matters. The roll of honour shifts before SetEuroCupHolders reads last season as
// season 1. Fixtures and tables are emptied before GenerateFixtures lays the new ones.
void StartNewSeason() {
  EndSeasonStep("GNW_ClearHumanDealLists", GNW_ClearHumanDealLists);
  GNW_ClearChampionsLeagueGroups();

  // Each step number is set and Poll runs before the step's work; numbers 0 to 10 make the 11
  // steps.
  ProgressWords.total = NEW_SEASON_STEPS;
  auto step = [](int16_t n) {
    ProgressWords.step = n;
    Poll();
  };
  step(0);
  DayOfSeason = 0;
  Honours_ShiftSeasons();
  step(1);
  EndSeasonStep("SetEuroCupHolders", SetEuroCupHolders);
  step(2);
  EndSeasonStep("SelectEuropeanEntrants", SelectEuropeanEntrants);
  step(3);
  Season_ResetFixturesAndTables();
  step(4);
  GenerateFixtures();
  step(5);
  EndSeasonStep("FillReservePool", FillReservePool);
  step(6);
  // The arguments {0, 0} given to the probe are the ones passed to UpdateTransferWindows.
  EndSeasonStep("UpdateTransferWindows", [] { UpdateTransferWindows(0, 0); }, {0, 0});
  step(7);
  EndSeasonStep("ShuffleEuroEntrantsB", ShuffleEuroEntrantsB);
  step(8);
  EndSeasonStep("BuildReputationTable", BuildReputationTable);
  GNW_InitTrainingBuffer();
  step(9);
  DivisionClubs_Build();
  step(10);
  Fixture_AddPreSeasonFriendlies();
  EndSeasonStep("SetAllClubsExpectedPlace", SetAllClubsExpectedPlace);
  ProgressWords.total = ProgressWords.step = -1;

  // Every full club record's season lists start empty, after the set-up steps.
  for (int record = 0; record < NUM_FULL_CLUBS; ++record) ClubRecord_ResetSeasonLists(record);
  ClubSeasonMarks_Clear();
}

void EndSeason_Reset() {
  // PlayoffTable holds bytes, so memset writes PLAYOFF_EMPTY into each slot. PlayoffClubs holds
  // 16-bit values and is set slot by slot.
  std::memset(PlayoffTable, PLAYOFF_EMPTY, sizeof PlayoffTable);
  for (auto& row : PlayoffClubs)
    for (int16_t& club : row) club = -1;
}

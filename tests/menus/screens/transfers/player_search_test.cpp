// Player Search and Stats Analysis on the small test world: the search
// predicate step by step, the score, the controls (ages, money digits,
// sliders, choices made twice), the own club's list and its set-piece page,
// shirt swaps, the stored searches by name and across a save, their damaged
// bytes refused, and the screen run in the menu loop.
#include "menus/screens/transfers/player_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "clubsim/clubfacade.h"
#include "engine/bytes.h"
#include "engine/input.h"
#include "engine/mem_win.h"
#include "menus/club_screen.h"
#include "menus/screens/club/player_page.h"
#include "menus/screens/club/squad.h"
#include "menus/screens/transfers/short_list.h"
#include "menus/front_end/front_end_controller.h"
#include "menus/system/tactic_store.h"
#include "menus/system/text_input.h"
#include "menus/system/text_layout_watch.h"
#include "world/text_numbers.h"
#include "world/seasonstate.h"
#include "support/test_world.h"
#include "world/funcs.h"
#include "world/funcs_deals.h"
#include "world/funcs_finance.h"
#include "world/players.h"
#include "world/clubs.h"
#include "world/static_clubs.h"

namespace {

using namespace tw;

class PlayerSearchTest : public ClubScreenTest {
 protected:
  void SetUp() override {
    ClubScreenTest::SetUp();
    PlayerSearch_Reset();
  }
  static void Open(int16_t option) {
    MenuOption = option;
    SetMenuEvent(MENU_EVENT_INIT);
    PlayerSearch_Handler(nullptr);
    SetMenuEvent(MENU_EVENT_DRAW);
  }
  static void Redraw() { PlayerSearch_Handler(nullptr); }
  // Player Search with limits no test player reaches.
  static void OpenSearch() {
    Search.maxValue = 99999999;
    Search.maxWage = 99999999;
    Open(SEARCH_OPTION);
  }
  static std::vector<int16_t> Listed() {
    const PlayerSearchView& v = PlayerSearch_View();
    return std::vector<int16_t>(v.list, v.list + v.count);
  }
};

// ---- the predicate ----

TEST_F(PlayerSearchTest, TheNationalityClassOfACountry) {
  struct Case {
    int16_t country;
    int8_t cls;
  };
  const Case cases[] = {{0, NATION_DOMESTIC}, {2, NATION_EUROPEAN}, {31, NATION_EUROPEAN}, {96, NATION_EUROPEAN},
                        {'!', NATION_EUROPEAN}, {'(', NATION_EUROPEAN}, {'-', NATION_EUROPEAN},
                        {'A', NATION_EUROPEAN}, {'E', NATION_EUROPEAN}, {'G', NATION_EUROPEAN},
                        {'H', NATION_EUROPEAN}, {'I', NATION_EUROPEAN}, {'M', NATION_EUROPEAN},
                        {'P', NATION_EUROPEAN}, {'T', NATION_EUROPEAN}, {'Y', NATION_EUROPEAN},
                        {' ', NATION_WORLD},    {'B', NATION_WORLD},    {'Z', NATION_WORLD},
                        {'_', NATION_WORLD},    {95, NATION_WORLD}};
  for (const Case& c : cases) EXPECT_EQ(SearchNationalityClass(c.country), c.cls) << "country " << c.country;
}

// Each step of the predicate on one player of another English club, who is
// found until the step's criterion shuts him out.
TEST_F(PlayerSearchTest, EachStepOfThePredicateCanShutAPlayerOut) {
  struct Case {
    const char* what;
    void (*change)();
  };
  const Case cases[] = {
      {"his division not searched", [] { Search.divisions[1] = 0; }},
      {"domestic players not wanted", [] { Search.nationality = NATION_EUROPEAN | NATION_WORLD; }},
      {"his club outside the league", [] { Player_SetClub(kMidfielder, kOutsideClub); }},
      {"older than the maximum", [] { Search.maxAge = static_cast<int8_t>(GNW_GetPlayerAge(kMidfielder) - 1); }},
      {"younger than the minimum", [] { Search.minAge = static_cast<int8_t>(GNW_GetPlayerAge(kMidfielder) + 1); }},
      {"a left-sided player wanted", [] { Search.side = SIDE_LEFT; }},
      {"transfer-listed players wanted", [] { Search.status = STATUS_TRANSFER_LISTED; }},
      {"loan-listed players wanted", [] { Search.status = STATUS_LOAN_LISTED; }},
      {"expiring contracts wanted", [] { Search.status = STATUS_CONTRACT_EXPIRING; }},
      {"midfielders not wanted", [] { Search.positionTypes[GNW_GetPositionType(kMidfielder)] = 0; }},
      {"paid more than the maximum", [] { Search.maxWage = GNW_GetPlayerWage(kMidfielder) - 1; }},
      {"worth more than the maximum", [] { Search.maxValue = GNW_GetPlayerValue(kMidfielder) - 1; }},
      {"no wage", [] { Player_SetWage(kMidfielder, 0); }},
      {"a skill below its minimum",
       [] { Search.minimum[9] = static_cast<int16_t>(GNW_GetPlayerPhysicalStat(kMidfielder, 8) + 1); }},
      {"a manager", [] { Player_SetPosition(kMidfielder, 13); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetWorld();
    BuildTestWorld();
    PlayerSearch_Reset();
    OpenSearch();
    Player_SetSide(kMidfielder, 0);
    ASSERT_TRUE(PlayerSearch_Matches(kMidfielder));
    c.change();
    EXPECT_FALSE(PlayerSearch_Matches(kMidfielder));
  }
}

TEST_F(PlayerSearchTest, ThePlayersFoundAcrossTheWorld) {
  OpenSearch();
  // Domestic only: the other English club's player; never the manager, the
  // player that stands for no manager or one of the manager's own club.
  EXPECT_EQ(Listed(), std::vector<int16_t>{kMidfielder});
  // The European set adds the Italian club's player; a free agent without a
  // wage is never found, whatever else is wanted.
  PlayerSearch_SelectFrom(4);     // "European"
  PlayerSearch_SelectFrom(5);     // "Rest of the World"
  PlayerSearch_PositionPick(15);  // the transfer pool
  Redraw();
  std::vector<int16_t> found = Listed();
  std::sort(found.begin(), found.end());
  EXPECT_EQ(found, (std::vector<int16_t>{kMidfielder, kItalian}));
  EXPECT_FALSE(PlayerSearch_Matches(kFreeAgent));
  EXPECT_FALSE(PlayerSearch_Matches(kNoManager));
  EXPECT_FALSE(PlayerSearch_Matches(kHumanManager));
  EXPECT_FALSE(PlayerSearch_Matches(kKeeper));
  // "Your Team" lists the own club's players besides.
  PlayerSearch_SelectFrom(0);
  Redraw();
  EXPECT_EQ(PlayerSearch_View().count, 6);  // the manager-player too
}

TEST_F(PlayerSearchTest, SidesAndStatusesMatch) {
  OpenSearch();
  struct Case {
    int side;
    int8_t choice;
    bool found;
  };
  const Case sides[] = {{1, SIDE_LEFT, true},   {1, SIDE_RIGHT, false}, {2, SIDE_RIGHT, true},
                        {0, SIDE_CENTRE, true}, {0, SIDE_BOTH, false},  {3, SIDE_LEFT, true},
                        {3, SIDE_RIGHT, true},  {3, SIDE_BOTH, true},   {3, SIDE_CENTRE, false},
                        {2, SIDE_ANY, true}};
  for (const Case& c : sides) {
    Player_SetSide(kMidfielder, c.side);
    Search.side = c.choice;
    EXPECT_EQ(PlayerSearch_Matches(kMidfielder), c.found) << "side " << c.side << " choice " << int(c.choice);
  }
  Search.side = SIDE_ANY;
  Search.status = STATUS_TRANSFER_LISTED;
  Player_SetTxList(kMidfielder, 1);
  EXPECT_TRUE(PlayerSearch_Matches(kMidfielder));
  Search.status = STATUS_UNSETTLED;
  Player_SetMorale(kMidfielder, 0);
  EXPECT_TRUE(PlayerSearch_Matches(kMidfielder));
}

TEST_F(PlayerSearchTest, TheScoreIsTheWeightedSumOfTheSkills) {
  OpenSearch();
  Search.priority[0] = 50;   // Passing: ability stat 3
  Search.priority[9] = 20;   // Pace: physical stat 8
  Search.priority[7] = 10;   // Leadership: personality stat 20
  Search.priority[16] = 3;   // Aggression: personality stat 15
  const int16_t p = kMidfielder;
  EXPECT_EQ(SearchScore(p), 50 * GNW_GetPlayerAbilityStat(p, 3) + 20 * GNW_GetPlayerPhysicalStat(p, 8) +
                                10 * GNW_GetPlayerPersonalityStat(p, 20) + 3 * GNW_GetPlayerPersonalityStat(p, 15));
  // Every search skill reads the stat its name says.
  for (int n = 0; n < SEARCH_SKILLS; ++n) {
    const int16_t text = SearchSkillText(n);
    int16_t expected;
    if (text <= 48) expected = GNW_GetPlayerAbilityStat(p, static_cast<int16_t>(text - 41));
    else if (text <= 55) expected = GNW_GetPlayerPhysicalStat(p, static_cast<int16_t>(text - 41));
    else expected = GNW_GetPlayerPersonalityStat(p, text == 56 ? 15 : text == 57 ? 19 : 20);
    EXPECT_EQ(SearchSkillValue(p, text), expected) << "skill " << text;
  }
  EXPECT_EQ(SearchSkillValue(p, 40), 0);
  EXPECT_EQ(SearchSkillValue(p, 59), 0);
}

TEST_F(PlayerSearchTest, TheListIsSortedByScore) {
  Open(STATS_OPTION);
  PlayerSearch_Plus(5);  // Keeping's priority
  Redraw();
  const PlayerSearchView& v = PlayerSearch_View();
  ASSERT_GE(v.count, 2);
  for (int i = 1; i < v.count; ++i) EXPECT_GE(v.score[i - 1], v.score[i]);
  EXPECT_EQ(v.score[0], SearchScore(v.list[0]));
}

// ---- the controls ----

TEST_F(PlayerSearchTest, AgesWrapAndTenStepsStopAtTheEnds) {
  struct Case {
    int8_t start;
    int step;
    int16_t result;
  };
  const Case cases[] = {{40, 1, 16}, {16, -1, 40}, {35, 10, 40}, {40, 10, 16}, {30, 10, 40},
                        {25, -10, 16}, {16, -10, 40}, {20, 1, 21}, {30, -10, 20}};
  for (const Case& c : cases) {
    PlayerSearch_Reset();
    Search.maxAge = c.start;
    Search.minAge = SEARCH_MIN_AGE;
    Open(SEARCH_OPTION);
    PlayerSearch_StepAge(0, c.step);
    EXPECT_EQ(PlayerSearch_WorkingAge(0), c.result) << int(c.start) << " " << c.step;
  }
  // The two working ages are stored back in order.
  PlayerSearch_Reset();
  Open(SEARCH_OPTION);
  PlayerSearch_StepAge(0, 1);  // 40 -> 16
  PlayerSearch_StepAge(1, 10); // 16 -> 26
  Redraw();
  EXPECT_EQ(Search.maxAge, 26);
  EXPECT_EQ(Search.minAge, 16);
}

TEST_F(PlayerSearchTest, MoneyDigitsStepOneDigitAndWrap) {
  Open(SEARCH_OPTION);
  Search.maxValue = 1090000;
  PlayerSearch_MoneyDigit(1, true);   // 1,000,000s: 1 -> 2
  EXPECT_EQ(Search.maxValue, 2090000);
  PlayerSearch_MoneyDigit(3, true);   // 10,000s: 9 -> 0
  EXPECT_EQ(Search.maxValue, 2000000);
  PlayerSearch_MoneyDigit(7, false);  // units: 0 -> 9
  EXPECT_EQ(Search.maxValue, 2000009);
  PlayerSearch_SwitchMoney();
  Search.maxWage = 5000;
  PlayerSearch_MoneyDigit(4, false);  // 1,000s: 5 -> 4
  EXPECT_EQ(Search.maxWage, 4000);
  EXPECT_EQ(Search.maxValue, 2000009);
  Redraw();
  EXPECT_EQ(PlayerSearch_View().moneyLabel, 733);
  PlayerSearch_MoneyDefault();
  EXPECT_EQ(Search.maxWage, GNW_GetClubMaxWage(kHumanClub));
  PlayerSearch_SwitchMoney();
  PlayerSearch_MoneyDefault();
  EXPECT_EQ(Search.maxValue, GNW_GetClubSpendingBudget(kHumanClub) / 1000 * 1000);
}

TEST_F(PlayerSearchTest, SlidersEditTheMinimumsOrThePriorities) {
  Open(SEARCH_OPTION);
  ASSERT_EQ(Search.sliderTarget, 0);
  PlayerSearch_Slider(3, SEARCH_SLIDER_X + 40);  // a minimum takes an empty priority along
  EXPECT_EQ(Search.minimum[3], 40);
  EXPECT_EQ(Search.priority[3], 40);
  PlayerSearch_Slider(3, SEARCH_SLIDER_X + 60);
  EXPECT_EQ(Search.minimum[3], 60);
  EXPECT_EQ(Search.priority[3], 40);
  PlayerSearch_Plus(5);
  EXPECT_EQ(Search.minimum[5], 100);
  EXPECT_EQ(Search.priority[5], 100);
  PlayerSearch_Minus(5);
  EXPECT_EQ(Search.minimum[5], 0);
  EXPECT_EQ(Search.priority[5], 100);
  PlayerSearch_SwitchSliderTarget();
  Redraw();
  EXPECT_EQ(PlayerSearch_View().sliderLabel, 859);
  EXPECT_EQ(PlayerSearch_View().slider[5], 100);
  PlayerSearch_ClearSliders();
  EXPECT_EQ(Search.priority[3], 0);
  EXPECT_EQ(Search.minimum[3], 60);
  // Stats Analysis edits the priorities only.
  Open(STATS_OPTION);
  PlayerSearch_SwitchSliderTarget();
  EXPECT_EQ(Search.sliderTarget, 1);
}

// A slider's end arrows set its value at once, the right one to 100 and the
// left one to 0, from wherever it stands: no step of one. The note under the
// panel says so while the sliders are shown (not on the set-piece page).
TEST_F(PlayerSearchTest, TheSliderArrowsSetTheEndsAndTheScreenSaysSo) {
  for (const int16_t option : {SEARCH_OPTION, STATS_OPTION}) {
    SCOPED_TRACE(option);
    Open(option);
    // The array the sliders edit: the minimums on Player Search, the
    // priorities on Stats Analysis.
    const auto edited = [] { return Search.sliderTarget ? Search.priority : Search.minimum; };
    for (const int16_t start : {int16_t{1}, int16_t{40}, int16_t{99}}) {
      PlayerSearch_Slider(2, SEARCH_SLIDER_X + start);
      ASSERT_EQ(edited()[2], start);
      PlayerSearch_Plus(2);
      EXPECT_EQ(edited()[2], 100) << start;
      PlayerSearch_Slider(2, SEARCH_SLIDER_X + start);
      PlayerSearch_Minus(2);
      EXPECT_EQ(edited()[2], 0) << start;
    }
    Redraw();
    EXPECT_EQ(PlayerSearch_View().arrowsNote, SEARCH_ARROWS_NOTE_TEXT);
  }
  EXPECT_STREQ(GetTextNoAddr(SEARCH_ARROWS_NOTE_TEXT), "Slider arrows: left sets 0, right sets 100");
  Search.setPiecePage = 1;
  Redraw();
  EXPECT_EQ(PlayerSearch_View().arrowsNote, -1);
}

TEST_F(PlayerSearchTest, ChoosingTheCurrentSideStatusOrSortAgainResetsIt) {
  Open(SEARCH_OPTION);
  PlayerSearch_PositionPick(5);  // "Left Sided"
  EXPECT_EQ(Search.side, SIDE_LEFT);
  PlayerSearch_PositionPick(5);
  EXPECT_EQ(Search.side, SIDE_ANY);
  PlayerSearch_PositionPick(13);  // "Unsettled"
  EXPECT_EQ(Search.status, STATUS_UNSETTLED);
  PlayerSearch_PositionPick(13);
  EXPECT_EQ(Search.status, STATUS_ANY);
  PlayerSearch_SortPick(2);  // appearances
  EXPECT_EQ(Search.sortKey, 30);
  PlayerSearch_SortPick(2);
  EXPECT_EQ(Search.sortKey, SORT_KEY_NONE);
  PlayerSearch_PositionPick(0);
  EXPECT_EQ(Search.positionTypes[0], 0);
  PlayerSearch_PositionPick(15);
  EXPECT_EQ(Search.transferPool, 1);
  // On Stats Analysis the side rows come later.
  Open(STATS_OPTION);
  PlayerSearch_PositionPick(9);  // "Right Sided"
  EXPECT_EQ(Search.side, SIDE_RIGHT);
  PlayerSearch_PositionPick(9);
  EXPECT_EQ(Search.side, SIDE_ANY);
}

TEST_F(PlayerSearchTest, YourTeamAndSameTypeExcludeEachOther) {
  Open(SEARCH_OPTION);
  PlayerSearch_SelectFrom(0);
  EXPECT_EQ(Search.yourTeam, 1);
  PlayerSearch_SelectFrom(1);
  EXPECT_EQ(Search.sameType, 1);
  EXPECT_EQ(Search.yourTeam, 0);
  PlayerSearch_SelectFrom(4);
  EXPECT_EQ(Search.nationality, NATION_DOMESTIC | NATION_EUROPEAN);
  PlayerSearch_SelectFrom(7);  // the second division
  EXPECT_EQ(Search.divisions[1], 0);
}

TEST_F(PlayerSearchTest, ARowOutsideAListStopsTheGame) {
  Open(SEARCH_OPTION);
  const int rows = 6 + GNW_GetNumDivisions();
  EXPECT_DEATH({ StdoutToStderr(); PlayerSearch_SelectFrom(rows); }, "nonexistent menu item");
  EXPECT_DEATH({ StdoutToStderr(); PlayerSearch_PagePick(3); }, "nonexistent menu item");
}

TEST_F(PlayerSearchTest, TheScreenModesOnOpening) {
  Open(STATS_OPTION);
  const PlayerSearchView& v = PlayerSearch_View();
  EXPECT_EQ(v.title, 497);
  EXPECT_EQ(Search.searchMode, 0);
  EXPECT_EQ(Search.sliderTarget, 1);
  EXPECT_EQ(Search.columnPage, 2);
  EXPECT_EQ(Search.firstColumn, 61);  // not a money column
  EXPECT_EQ(Search.yourTeam, 1);
  Open(SEARCH_OPTION);
  EXPECT_EQ(v.title, 252);
  EXPECT_EQ(Search.searchMode, 1);
  EXPECT_EQ(Search.sliderTarget, 0);
  EXPECT_EQ(Search.columnPage, 1);
  EXPECT_EQ(Search.firstColumn, 240);
  EXPECT_EQ(Search.secondColumn, 60);
  EXPECT_EQ(Search.yourTeam, 0);
  for (int d = 0; d < SEARCH_DIVISIONS; ++d) EXPECT_EQ(Search.divisions[d], d < GNW_GetNumDivisions() ? 1 : 0);
}

TEST_F(PlayerSearchTest, ScrollingPagesThroughTheList) {
  ResetWorld();
  BuildLeagueWorld();  // eighteen players in each of 114 English clubs
  PlayerSearch_Reset();
  MenuClub = 0;
  Club_SetControl(0, 1);
  OpenSearch();
  const PlayerSearchView& v = PlayerSearch_View();
  ASSERT_GT(v.count, 3 * SEARCH_ROWS);
  EXPECT_EQ(v.page, 1);
  PlayerSearch_ScrollDown();
  Redraw();
  EXPECT_EQ(Search.scroll, SEARCH_ROWS);
  EXPECT_EQ(v.page, 2);
  EXPECT_EQ(v.rows[0].player, v.list[SEARCH_ROWS]);
  PlayerSearch_ScrollUp();
  PlayerSearch_ScrollUp();
  EXPECT_EQ(Search.scroll, 0);
  // The last page goes no further.
  Search.scroll = static_cast<int16_t>((v.count - 1) / SEARCH_ROWS * SEARCH_ROWS);
  const int16_t last = Search.scroll;
  PlayerSearch_ScrollDown();
  EXPECT_EQ(Search.scroll, last);
  // A list that shrinks under the page shows its last page.
  PlayerSearch_SelectFrom(3);  // no domestic players: nobody found
  Redraw();
  EXPECT_EQ(v.count, 0);
  EXPECT_EQ(Search.scroll, 0);
  EXPECT_EQ(v.rows[0].player, -1);
}

TEST_F(PlayerSearchTest, TheSkillColumnsAndTheirSwitches) {
  Open(SEARCH_OPTION);
  PlayerSearch_PagePick(1);  // the skill page
  for (int n : {0, 1, 2, 3, 4, 5, 6}) PlayerSearch_Slider(n, SEARCH_SLIDER_X + 10 * (n + 1));
  // Seven skills with a priority, five columns: two steps to the right.
  for (int i = 0; i < 4; ++i) PlayerSearch_SkillColumnScroll(1);
  EXPECT_EQ(Search.firstSkillColumn, 2);
  PlayerSearch_SkillColumnScroll(-1);
  EXPECT_EQ(Search.firstSkillColumn, 1);
  Redraw();
  // Highest priority first (skill 6 at 70, 5 at 60 ...), from the second on.
  const int16_t heads[5] = {SearchSkillText(5), SearchSkillText(4), SearchSkillText(3), SearchSkillText(2),
                            SearchSkillText(1)};
  for (int c = 0; c < 5; ++c) EXPECT_EQ(PlayerSearch_View().skillHeads[c], heads[c]) << c;
  PlayerSearch_SwitchBars();
  EXPECT_EQ(Search.showBars, 0);
  PlayerSearch_SwitchNumbers();  // the last one on stays on
  EXPECT_EQ(Search.showNumbers, 1);
  PlayerSearch_SwitchBars();
  PlayerSearch_SwitchNumbers();
  EXPECT_EQ(Search.showNumbers, 0);
  EXPECT_EQ(Search.showBars, 1);
}

// ---- the own club ----

TEST_F(PlayerSearchTest, StatsAnalysisListsTheOwnClubAndItsSetPieceTakers) {
  Player_SetShirt(kKeeper, 1);
  Player_SetShirt(kDefender, 2);
  Player_SetShirt(kForward, 14);
  SetTacticsDesignerSelection(0, NUM_STOCK_TACTICS);  // a custom tactic: no data file read
  Open(STATS_OPTION);
  std::vector<int16_t> listed = Listed();
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, (std::vector<int16_t>{kKeeper, kDefender, kForward}));
  // The set-piece page lists shirts 1-11 only; shirts 12-16 stand beside
  // the pitch, which shows the tactic's places of shirts 2-11.
  uint8_t* tactic = GetTacticRecord(NUM_STOCK_TACTICS);
  StoreI16(tactic + 5 + 30 * 1, 7);  // shirt 2: grid column 7, row 3
  StoreI16(tactic + 7 + 30 * 1, 3);
  StoreTacticRecord(tactic);
  PlayerSearch_PositionPick(5);
  Redraw();
  listed = Listed();
  std::sort(listed.begin(), listed.end());
  EXPECT_EQ(listed, (std::vector<int16_t>{kKeeper, kDefender}));
  EXPECT_EQ(PlayerSearch_View().subs[2].player, kForward);
  EXPECT_EQ(PlayerSearch_View().subs[2].shirt, 14);
  EXPECT_EQ(PlayerSearch_View().subs[2].typeIcon, GNW_GetPositionTypeGraphic(kForward));
  EXPECT_EQ(PlayerSearch_View().subs[0].player, -1);
  EXPECT_EQ(PlayerSearch_View().grid[7][3], 2);
  EXPECT_EQ(PlayerSearch_View().roleHeads[1], 577);
  const PlayerSearchView& v = PlayerSearch_View();
  const int keeperRow = v.rows[0].player == kKeeper ? 0 : 1;
  PlayerSearch_SetPiece(1, keeperRow);  // shirt 1 takes no penalties
  EXPECT_EQ(Squad_RoleHolder(SQUAD_ROLE_PENALTY), -1);
  PlayerSearch_SetPiece(1, 1 - keeperRow);
  EXPECT_EQ(Squad_RoleHolder(SQUAD_ROLE_PENALTY), kDefender);
  PlayerSearch_SetPiece(0, 1 - keeperRow);
  EXPECT_EQ(GNW_GetPlayerCaptain(kDefender), 1);
  Redraw();
  EXPECT_EQ(v.rows[1 - keeperRow].roles[1], 1229);
  EXPECT_EQ(v.rows[1 - keeperRow].roles[0], 1226);
}

TEST_F(PlayerSearchTest, TwoRowClicksSwapShirtsAndHandTheRolesOver) {
  Player_SetShirt(kKeeper, 1);
  Player_SetShirt(kDefender, 2);
  Player_SetShirt(kForward, 9);
  Squad_SetRoleHolder(SQUAD_ROLE_FREE_KICK, kDefender, tw::kHumanClub);
  Open(STATS_OPTION);
  Redraw();
  const PlayerSearchView& v = PlayerSearch_View();
  auto rowOf = [&](int16_t p) {
    for (int r = 0; r < SEARCH_ROWS; ++r)
      if (v.rows[r].player == p) return r;
    return -1;
  };
  PlayerSearch_RowStart(rowOf(kDefender));
  EXPECT_EQ(v.selected, kDefender);
  Redraw();
  PlayerSearch_RowStart(rowOf(kForward));
  EXPECT_EQ(GNW_GetPlayerShirt(kDefender), 9);
  EXPECT_EQ(GNW_GetPlayerShirt(kForward), 2);
  EXPECT_EQ(Squad_RoleHolder(SQUAD_ROLE_FREE_KICK), kForward);
  EXPECT_EQ(v.selected, -1);
  // Mark mode marks instead.
  Open(SEARCH_OPTION);
  PlayerSearch_SelectFrom(0);
  Redraw();
  const int16_t first = v.rows[0].player;
  ASSERT_GE(first, 0);
  // The store list's first row is mark mode on Player Search: a row click
  // marks the player, a second one takes the mark off; no shirts change.
  PlayerSearch_StorePick(0);
  ASSERT_EQ(v.markMode, 1);
  const int16_t shirt = GNW_GetPlayerShirt(first);
  PlayerSearch_RowStart(0);
  EXPECT_EQ(ShortList2_Contains(first), 1);
  // Marked only lists the marked players alone.
  PlayerSearch_StorePick(1);
  Redraw();
  EXPECT_EQ(Listed(), std::vector<int16_t>{first});
  PlayerSearch_RowStart(0);
  EXPECT_EQ(ShortList2_Contains(first), 0);
  EXPECT_EQ(GNW_GetPlayerShirt(first), shirt);
}

TEST_F(PlayerSearchTest, TheNameOpensThePlayerPage) {
  OpenSearch();
  ASSERT_EQ(PlayerSearch_View().rows[0].player, kMidfielder);
  EXPECT_EQ(PlayerSearch_NameClick(0), MENU_RESULT_LEAVE);
  EXPECT_EQ(MenuOption, 4);
  EXPECT_EQ(MenuPlayer, kMidfielder);
  EXPECT_EQ(PlayerPageReturnOption(), SEARCH_OPTION);  // the page's Done comes back to the search
  EXPECT_EQ(PlayerSearch_NameClick(1), 0);  // an empty row
}

// ---- stored searches ----

TEST_F(PlayerSearchTest, AStoredSearchComesBackAfterLeavingAndReEntering) {
  Open(SEARCH_OPTION);
  Search.priority[2] = 80;
  Search.nationality = NATION_EUROPEAN;
  PlayerSearch_StepAge(1, 10);  // minimum 26
  PlayerSearch_Store(3, "Tough tacklers");
  EXPECT_EQ(StoredSearches[3].used, 1);
  EXPECT_STREQ(StoredSearches[3].name, "Tough tacklers");
  EXPECT_EQ(StoredSearches[3].criteria.minAge, 26);

  Search.priority[2] = 0;
  Search.nationality = NATION_DOMESTIC;
  PlayerSearch_Restore(3);
  EXPECT_EQ(StoredSearchSlot, 3);
  EXPECT_EQ(Search.priority[2], 80);
  EXPECT_EQ(Search.nationality, NATION_EUROPEAN);
  Open(SEARCH_OPTION);  // leave and come back
  EXPECT_EQ(Search.priority[2], 80);
  EXPECT_EQ(Search.minAge, 26);

  // A slot not in use restores nothing; a long name is cut to 29 characters.
  PlayerSearch_Restore(4);
  EXPECT_EQ(StoredSearchSlot, 3);
  const std::string longName(40, 'x');
  PlayerSearch_Store(0, longName.c_str());
  EXPECT_EQ(std::string(StoredSearches[0].name), std::string(SEARCH_NAME_MAX, 'x'));
}

TEST_F(PlayerSearchTest, TheRemememberedSearchIsRestoredAfterALoad) {
  Open(SEARCH_OPTION);
  Search.priority[1] = 55;
  PlayerSearch_Store(6, "Finishers");
  PlayerSearch_Restore(6);
  std::vector<uint8_t> block(SEARCH_SAVED_SIZE);
  StoredSearches_Pack(block.data());
  ASSERT_TRUE(StoredSearches_Sound(block.data(), nullptr));

  PlayerSearch_Reset();  // a fresh program
  EXPECT_EQ(Search.priority[1], 0);
  StoredSearches_Unpack(block.data());
  EXPECT_STREQ(StoredSearches[6].name, "Finishers");
  Open(SEARCH_OPTION);
  EXPECT_EQ(Search.priority[1], 55);
  // Slots not in use show their default names.
  EXPECT_STREQ(StoredSearches[0].name, "Store 1");
  EXPECT_STREQ(StoredSearches[7].name, "Store 8");
}

TEST_F(PlayerSearchTest, DamagedStoredSearchesAreRefused) {
  PlayerSearch_Store(1, "Sound");
  std::vector<uint8_t> good(SEARCH_SAVED_SIZE);
  StoredSearches_Pack(good.data());
  ASSERT_EQ(good.size(), 1618u);
  std::string why;
  ASSERT_TRUE(StoredSearches_Sound(good.data(), &why)) << why;
  struct Case {
    const char* what;
    void (*apply)(uint8_t*);
    const char* message;
  };
  const Case cases[] = {
      {"a name without its end",
       [](uint8_t* b) { std::memset(b + 2 * SEARCH_SLOT_SIZE + 4 + SEARCH_CRITERIA_SIZE, 'n', SEARCH_NAME_SIZE); },
       "stored search 2 has a name without its end"},
      {"the slot past the eighth", [](uint8_t* b) { StoreI16(b + 8 * SEARCH_SLOT_SIZE, 8); },
       "the stored search restored last is 8"},
      {"the slot below none", [](uint8_t* b) { StoreI16(b + 8 * SEARCH_SLOT_SIZE, -2); },
       "the stored search restored last is -2"},
      {"a used flag of 2", [](uint8_t* b) { StoreI32(b + 4 * SEARCH_SLOT_SIZE, 2); },
       "stored search 4 has a used flag of 2"},
      {"a column page of 4", [](uint8_t* b) { b[SEARCH_SLOT_SIZE + 4 + 7] = 4; }, "stored search 1 has column page 4"},
      {"a priority of 101", [](uint8_t* b) { StoreI16(b + SEARCH_SLOT_SIZE + 4 + 20, 101); },
       "stored search 1 has a slider outside 0-100"},
      {"an unknown column", [](uint8_t* b) { StoreI16(b + SEARCH_SLOT_SIZE + 4, 999); },
       "stored search 1 names an unknown column"},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> bad = good;
    c.apply(bad.data());
    why.clear();
    EXPECT_FALSE(StoredSearches_Sound(bad.data(), &why)) << c.what;
    EXPECT_EQ(why, c.message) << c.what;
  }
  // A slot not in use may hold anything but an unended name.
  std::vector<uint8_t> unused = good;
  unused[3 * SEARCH_SLOT_SIZE + 4 + 6] = 99;
  EXPECT_TRUE(StoredSearches_Sound(unused.data(), nullptr));
}

// ---- in the menu loop ----

class PlayerSearchRunTest : public ClubScreenRunTest {
 protected:
  void SetUp() override {
    ClubScreenRunTest::SetUp();
    PlayerSearch_Reset();
  }
  // The screen opened as MenuOption's (which fills its lists); the y of row
  // `index` of pop-up list `list`, which its button (20 high, its top at
  // `buttonTop`) drops under itself, or above where there is no room.
  static int ListRowY(int list, int buttonTop, int index) {
    SetMenuEvent(MENU_EVENT_INIT);
    PlayerSearch_Handler(nullptr);
    SetMenuEvent(MENU_EVENT_DRAW);
    PopupLayout layout{};
    LayoutPopupList(PlayerSearch_PopupList(list), &layout);
    const int h = layout.header[0].h, row = layout.rowHeight;
    EXPECT_GT(row, 0);
    const int under = buttonTop + 20;
    const int top = under + h > 480 ? buttonTop - h : under;
    return top + index * row + row / 2;
  }
  // Column page `page`'s row in the "Page" list (536, 416).
  static int PageListRowY(int page) { return ListRowY(5, 416, page - 1); }
};

// The "Select From" button (196, 416, 66 x 20) drops its list; a click on
// "European" adds the Italian club's forward.
TEST_F(PlayerSearchRunTest, TheSelectFromListAddsEuropeanPlayers) {
  Search.maxValue = Search.maxWage = 99999999;
  MenuOption = SEARCH_OPTION;
  const int european = ListRowY(0, 416, 4);
  ASSERT_TRUE(Run(PlayerSearchMenu, {menutest::ClickAt(40, 220, 426), menutest::ClickAt(160, 220, european),
                                     menutest::ClickAt(300, 590, 460)}));
  EXPECT_EQ(MenuOption, 3);
  EXPECT_EQ(Search.nationality, NATION_DOMESTIC | NATION_EUROPEAN);
  std::vector<int16_t> found(PlayerSearch_View().list, PlayerSearch_View().list + PlayerSearch_View().count);
  std::sort(found.begin(), found.end());
  EXPECT_EQ(found, (std::vector<int16_t>{kMidfielder, kItalian}));
}

// Stats Analysis on its set-piece page: the pitch in place of the sliders,
// and a click in the captain's column of the second row (shirt 2).
TEST_F(PlayerSearchRunTest, TheSetPiecePageChoosesTheCaptain) {
  Player_SetShirt(kKeeper, 1);
  Player_SetShirt(kDefender, 2);
  Player_SetShirt(kForward, 12);
  SetTacticsDesignerSelection(0, NUM_STOCK_TACTICS);
  Search.searchMode = 0;
  Search.setPiecePage = 1;
  std::fill(std::begin(Search.positionTypes), std::end(Search.positionTypes), int8_t{0});
  MenuOption = STATS_OPTION;
  ASSERT_TRUE(Run(PlayerSearchMenu, {menutest::ClickAt(40, 390, 126), menutest::ClickAt(200, 590, 460)}));
  EXPECT_EQ(MenuOption, 3);
  EXPECT_EQ(PlayerSearch_View().title, 497);
  EXPECT_EQ(GNW_GetPlayerCaptain(kDefender), 1);
  EXPECT_EQ(PlayerSearch_View().subs[0].player, kForward);
}

// The set-piece page's role icons (captain, penalty, free kick, corner from
// x 390) stand clear of every column page's figures: page 1's extra columns
// take the club column's place, page 3's columns close up before the roles
// (under the text layout watch; grabs).
TEST_F(PlayerSearchRunTest, TheRoleIconsStandClearOfEveryColumnPage) {
  Player_SetShirt(kKeeper, 1);
  Player_SetShirt(kDefender, 2);
  Player_SetShirt(kForward, 3);
  GNW_SetPlayerCaptain(kDefender, 1);
  Squad_SetRoleHolder(SQUAD_ROLE_PENALTY, kForward, kHumanClub);
  Squad_SetRoleHolder(SQUAD_ROLE_FREE_KICK, kDefender, kHumanClub);
  Squad_SetRoleHolder(SQUAD_ROLE_CORNER, kForward, kHumanClub);
  for (const int16_t page : {1, 2, 3}) {
    SCOPED_TRACE(page);
    SetTacticsDesignerSelection(0, NUM_STOCK_TACTICS);
    Search.searchMode = 0;
    Search.setPiecePage = 1;
    std::fill(std::begin(Search.positionTypes), std::end(Search.positionTypes), int8_t{0});
    MenuOption = STATS_OPTION;
    const int pick = PageListRowY(page);
    TextFit_Enable(true);
    const bool ran = Run(PlayerSearchMenu, {menutest::ClickAt(40, 560, 426), menutest::ClickAt(160, 560, pick),
                                            menutest::KeyAt(260, "ScrollLock"), menutest::ClickAt(300, 590, 460)});
    const std::vector<std::string> faults = TextFit_Faults();
    const std::vector<std::string> contrast = TextFit_ContrastFaults();
    TextFit_Enable(false);
    ASSERT_TRUE(ran);
    EXPECT_EQ(Search.columnPage, page);
    EXPECT_EQ(Search.setPiecePage, 1);
    int roles = 0;
    for (const PlayerSearchRow& r : PlayerSearch_View().rows)
      for (const int16_t icon : r.roles) roles += icon > 0 ? 1 : 0;
    EXPECT_EQ(roles, 4) << "each role's icon beside its holder";
    EXPECT_EQ(faults, std::vector<std::string>{});
    EXPECT_EQ(contrast, std::vector<std::string>{});
    menutest::KeepGrab("stats_set_pieces_page" + std::to_string(page) + ".tga");
  }
}

// The store list (above the "Store" button at 196, 448) opens the name's
// field for slot 0; "AB" and Return store the criteria under "Store 1AB".
TEST_F(PlayerSearchRunTest, TheStoreListNamesASlot) {
  MenuOption = SEARCH_OPTION;
  const int storeRow = 2 + SEARCH_STORE_SLOTS;  // slot 0
  ASSERT_TRUE(Run(PlayerSearchMenu,
                  {menutest::ClickAt(40, 220, 458), menutest::ClickAt(160, 220, ListRowY(6, 448, storeRow)),
                   menutest::KeyAt(260, "A"), menutest::KeyAt(280, "B"), menutest::KeyAt(300, "Return"),
                   menutest::ClickAt(400, 590, 460)}));
  EXPECT_EQ(MenuOption, 3);
  EXPECT_EQ(StoredSearches[0].used, 1);
  EXPECT_STREQ(StoredSearches[0].name, "Store 1ab");
}

void SendKey(const char* name, bool up) {
  PlatKeyCode key{};
  ASSERT_TRUE(PlatKeyFromName(name, &key)) << name;
  PlatSendMessage(up ? WM_KEYUP : WM_KEYDOWN, 0, PlatKeyLParam(key, up));
}

// Typing a name for a slot: a thirtieth character rings the bell and is not
// taken; Enter stores the criteria under the 29 characters.
TEST_F(PlayerSearchRunTest, AStoredSearchsNameTakesTwentyNineCharacters) {
  MenuOption = SEARCH_OPTION;
  SetMenuEvent(MENU_EVENT_INIT);
  PlayerSearch_Handler(nullptr);
  SetMenuEvent(MENU_EVENT_DRAW);
  PlayerSearch_Plus(4);
  PlayerSearch_StorePick(2 + SEARCH_STORE_SLOTS + 5);  // store into slot 5
  ASSERT_TRUE(IsTextInputActive());
  testing::internal::CaptureStdout();
  int16_t result = TEXTINPUT_GOING_ON;
  for (const char* key : {"Backspace", "Backspace", "Backspace", "Backspace", "Backspace", "Backspace", "Backspace"}) {
    SendKey(key, false);
    SendKey(key, true);
    TextInputFrame();
  }
  for (int i = 0; i < 30; ++i) {
    SendKey("K", false);
    SendKey("K", true);
    TextInputFrame();
  }
  SendKey("Return", false);
  SendKey("Return", true);
  result = TextInputFrame();
  const std::string out = testing::internal::GetCapturedStdout();
  ASSERT_EQ(result, TEXTINPUT_ACCEPTED);
  TextInputFinish(result);
  EXPECT_EQ(std::count(out.begin(), out.end(), '\a'), 1);
  EXPECT_EQ(StoredSearches[5].used, 1);
  EXPECT_EQ(std::string(StoredSearches[5].name), std::string(SEARCH_NAME_MAX, 'k'));
  EXPECT_EQ(StoredSearches[5].criteria.minimum[4], 100);
}

// The first skill's plus icon (row 0 from y 106, icon at x 610), then the
// done spot.
TEST_F(PlayerSearchRunTest, APlusIconThenDone) {
  MenuOption = SEARCH_OPTION;
  ASSERT_TRUE(Run(PlayerSearchMenu, {menutest::ClickAt(40, 613, 112), menutest::ClickAt(200, 590, 460)}));
  EXPECT_EQ(MenuOption, 3);
  EXPECT_EQ(Search.minimum[0], 100);
  EXPECT_EQ(Search.priority[0], 100);
  EXPECT_EQ(PlayerSearch_View().title, 252);
}

// Stats Analysis' skill heads follow the priorities as they are set, and
// the long ones fit their bars: "Leadership" (plus icon, row 7) in the first
// column, "Tackling" (its slider at 50, row 2) in the second, side by side
// under the text layout watch.
TEST_F(PlayerSearchRunTest, TheSkillHeadsFollowThePrioritiesAndFitTheirBars) {
  MenuOption = STATS_OPTION;
  TextFit_Enable(true);
  const bool ran = Run(PlayerSearchMenu, {menutest::ClickAt(40, 613, 224), menutest::ClickAt(120, 558, 144),
                                          menutest::ClickAt(300, 590, 460)});
  const std::vector<std::string> texts = TextFit_Texts();
  const std::vector<std::string> faults = TextFit_Faults();
  TextFit_Enable(false);
  ASSERT_TRUE(ran);
  EXPECT_EQ(Search.priority[7], 100);
  EXPECT_EQ(Search.priority[2], 50);
  // Each name twice on the screen: its slider's label and its column's head.
  for (const char* skill : {"Leadership", "Tackling"})
    EXPECT_EQ(std::count(texts.begin(), texts.end(), skill), 2) << skill;
  EXPECT_EQ(faults, std::vector<std::string>{});
}

// Page 1's club column takes every club's name whole: the longest names fit
// it in the small font, which a name too wide for the usual one is drawn in.
TEST_F(PlayerSearchRunTest, EveryClubNameFitsTheClubColumn) {
  MenuOption = SEARCH_OPTION;
  ASSERT_TRUE(Run(PlayerSearchMenu, {menutest::ClickAt(40, 590, 460)}));
  const int font = GetFont();
  SetFont(0);
  int widest = 0;
  std::string widestName;
  for (const char* name : ClubNameTable) {
    if (!name) continue;
    int width = 0;
    GetStringSize(name, &width, nullptr);
    if (width > widest) {
      widest = width;
      widestName = name;
    }
  }
  SetFont(font);
  ASSERT_GT(widest, 0) << "no font to measure with";
  EXPECT_LE(widest, SEARCH_CLUB_COLUMN_WIDTH) << widestName;
}

// The statistics page draws in the loop too.
TEST_F(PlayerSearchRunTest, TheStatisticsPage) {
  MenuOption = STATS_OPTION;
  ASSERT_TRUE(Run(PlayerSearchMenu, {menutest::ClickAt(40, 560, 426), menutest::ClickAt(160, 560, PageListRowY(3)),
                                     menutest::ClickAt(300, 590, 460)}));
  EXPECT_EQ(MenuOption, 3);
  EXPECT_EQ(Search.columnPage, 3);
  EXPECT_EQ(PlayerSearch_View().title, 497);
}

}  // namespace

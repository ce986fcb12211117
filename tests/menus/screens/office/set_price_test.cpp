// Set Price and the assistant's advice on the small test world: the digit
// buttons against the 50,000,000 limit and the floor at 0, the opening at the
// valuation, "Reset", the exit that stores the price; the advice page's
// names (once for a run of lines about one player, the other side's players
// by their own names, none for a line without a player), its exits; and both
// screens in the menu loop.
#include "menus/screens/office/set_price.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "clubsim/clubfacade.h"
#include "engine/bytes.h"
#include "engine/poll.h"
#include "gamecode/matchrec.h"
#include "menus/club_screen.h"
#include "menus/menu_harness.h"
#include "menus/front_end/front_end_controller.h"
#include "menus/system/menu_buffer.h"
#include "menus/system/menu_primitives.h"
#include "menus/system/text_layout_watch.h"
#include "world/text_numbers.h"
#include "platform/platform.h"
#include "game/season_hooks.h"
#include "support/step_log.h"
#include "support/test_world.h"
#include "world/funcs.h"
#include "world/funcs_deals.h"
#include "world/funcs_records.h"
#include "world/players.h"

namespace {

constexpr int32_t kValuation = 2345000;

void OpenPrice(int16_t player) {
  MenuPlayer = player;
  SetMenuEvent(MENU_EVENT_INIT);
  SetPrice_Handler(nullptr);
  SetMenuEvent(MENU_EVENT_DRAW);
}
const SetPriceView& Price() { return SetPrice_View(); }

void OpenAdvice(int16_t kind, int16_t side, int16_t returnOption) {
  AdviceRequest = {kind, side, returnOption};
  SetMenuEvent(MENU_EVENT_INIT);
  Advice_Handler(nullptr);
  SetMenuEvent(MENU_EVENT_DRAW);
}
const AdviceView& Advice() { return Advice_View(); }

std::string NameLine(int16_t player) { return std::string(GNW_GetPlayerName(player)) + ":"; }

// The first row about the player (an empty row when there is none).
const AdviceRow& FirstLineAbout(int16_t player) {
  static AdviceRow none{};
  for (const AdviceRow& row : Advice_View().rows)
    if (row.player == player) return row;
  ADD_FAILURE() << "no line about player " << player;
  return none;
}

class SetPriceTest : public ClubScreenTest {
 protected:
  void SetUp() override {
    ClubScreenTest::SetUp();
    PriceAdvice_Reset();
    ClubFacadeStepProbe = RecordStep;  // the board's valuation is the test's
    StepLog_Answer("GetPlayerValue", [](const std::vector<int32_t>&) -> int32_t { return kValuation; });
  }
};

}  // namespace

TEST_F(SetPriceTest, DigitButtonsStayWithinTheLimitAndAboveNothing) {
  struct {
    int32_t start;
    int digit;
    bool subtract;
    int32_t expected;
  } cases[] = {
      {45000000, 0, false, 50000000},  // past the limit: the limit
      {49500000, 1, false, 50000000},
      {50000000, 4, false, 50000000},
      {40000000, 0, false, 50000000},  // onto the limit exactly
      {1234000, 2, false, 1334000},
      {1234567, 4, false, 1235567},
      {900, 4, true, 0},               // a step not smaller than the price: nothing
      {1000, 4, true, 0},
      {1001, 4, true, 1},
      {5000000, 0, true, 0},
      {10000000, 0, true, 0},
      {10000001, 0, true, 1},
      {1234000, 3, true, 1224000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.start) + (c.subtract ? " - step " : " + step ") + std::to_string(c.digit));
    GNW_SetPlayerManPrice(tw::kKeeper, c.start);
    OpenPrice(tw::kKeeper);
    ASSERT_EQ(Price().price, c.start);
    EXPECT_EQ(SetPrice_Step(c.digit, c.subtract), MENU_RESULT_REDRAW);
    EXPECT_EQ(Price().price, c.expected);
  }
}

// Each row shows its amount's eight digits, ten-millions first; the
// valuation is read afresh on every redraw.
TEST_F(SetPriceTest, TheTwoRowsOfDigits) {
  GNW_SetPlayerManPrice(tw::kKeeper, 50000000);
  OpenPrice(tw::kKeeper);
  const int16_t price[SET_PRICE_DIGITS] = {5, 0, 0, 0, 0, 0, 0, 0};
  const int16_t value[SET_PRICE_DIGITS] = {0, 2, 3, 4, 5, 0, 0, 0};
  for (int k = 0; k < SET_PRICE_DIGITS; ++k) {
    EXPECT_EQ(Price().priceDigits[k], price[k]) << k;
    EXPECT_EQ(Price().valueDigits[k], value[k]) << k;
  }
  EXPECT_EQ(Price().playerName, GNW_GetPlayerTextNo(tw::kKeeper));
  EXPECT_STREQ(GetTextNoAddr(1500), "Board Valuation");
  EXPECT_STREQ(GetTextNoAddr(1501), "Sale Price");

  StepLog_Answer("GetPlayerValue", [](const std::vector<int32_t>&) -> int32_t { return 98765432; });
  SetPrice_Step(4, true);
  SetPrice_Handler(nullptr);
  const int16_t price2[SET_PRICE_DIGITS] = {4, 9, 9, 9, 9, 0, 0, 0};
  const int16_t value2[SET_PRICE_DIGITS] = {9, 8, 7, 6, 5, 4, 3, 2};
  for (int k = 0; k < SET_PRICE_DIGITS; ++k) {
    EXPECT_EQ(Price().priceDigits[k], price2[k]) << k;
    EXPECT_EQ(Price().valueDigits[k], value2[k]) << k;
  }
}

// A price never set opens at the board's valuation, as "Reset" puts it back;
// a price set opens as it was. Whatever the record holds, the price opens
// within 0 .. 50,000,000.
TEST_F(SetPriceTest, TheOpeningPriceAndReset) {
  GNW_SetPlayerManPrice(tw::kKeeper, -1);
  OpenPrice(tw::kKeeper);
  EXPECT_EQ(Price().price, kValuation);
  SetPrice_Step(0, false);
  EXPECT_EQ(Price().price, kValuation + 10000000);
  EXPECT_EQ(SetPrice_Reset(), MENU_RESULT_REDRAW);
  EXPECT_EQ(Price().price, kValuation);

  GNW_SetPlayerManPrice(tw::kKeeper, 777000);
  OpenPrice(tw::kKeeper);
  EXPECT_EQ(Price().price, 777000);

  struct {
    int32_t stored;
    int32_t expected;
  } held[] = {{60000000, SET_PRICE_MAX}, {-5, 0}};
  for (const auto& h : held) {
    GNW_SetPlayerManPrice(tw::kKeeper, h.stored);
    OpenPrice(tw::kKeeper);
    EXPECT_EQ(Price().price, h.expected) << h.stored;
  }
  StepLog_Answer("GetPlayerValue", [](const std::vector<int32_t>&) -> int32_t { return 70000000; });
  SetPrice_Reset();
  EXPECT_EQ(Price().price, SET_PRICE_MAX);
}

// The exit stores the price and opens the player page; a player without a
// wage keeps none.
TEST_F(SetPriceTest, TheExitStoresThePrice) {
  GNW_SetPlayerManPrice(tw::kKeeper, -1);
  OpenPrice(tw::kKeeper);
  SetPrice_Step(1, true);
  MenuOption = 72;
  EXPECT_EQ(SetPrice_Exit(), MENU_RESULT_LEAVE);
  EXPECT_EQ(MenuOption, 4);
  EXPECT_EQ(GNW_GetPlayerManPrice(tw::kKeeper), kValuation - 1000000);

  ASSERT_EQ(GNW_GetPlayerWage(tw::kFreeAgent), 0);
  const int32_t before = GNW_GetPlayerManPrice(tw::kFreeAgent);
  OpenPrice(tw::kFreeAgent);
  SetPrice_Step(0, false);
  ASSERT_NE(Price().price, before);
  MenuOption = 72;
  EXPECT_EQ(SetPrice_Exit(), MENU_RESULT_LEAVE);
  EXPECT_EQ(MenuOption, 4);
  EXPECT_EQ(GNW_GetPlayerManPrice(tw::kFreeAgent), before);
}

// Opened without a player of the world, nothing is read or stored (the
// player accessors would end the program).
TEST_F(SetPriceTest, NoPlayerNoPrice) {
  for (int16_t player : {int16_t{-1}, tw::kPlayerCount}) {
    OpenPrice(player);
    EXPECT_EQ(Price().player, -1);
    EXPECT_EQ(Price().playerName, -1);
    EXPECT_EQ(Price().price, 0);
    EXPECT_EQ(SetPrice_Step(0, false), 0);
    EXPECT_EQ(SetPrice_Reset(), MENU_RESULT_REDRAW);
    EXPECT_EQ(Price().price, 0);
    EXPECT_EQ(SetPrice_Exit(), MENU_RESULT_LEAVE);
    EXPECT_EQ(MenuOption, 4);
  }
}

TEST_F(SetPriceTest, TheCurrencySignByGameCountry) {
  struct {
    int16_t country, icon;
  } cases[] = {{0, 1235}, {1, 1235}, {2, 1315}, {3, 1315}, {8, 1315}};
  for (const auto& c : cases) EXPECT_EQ(SetPrice_CurrencyIcon(c.country), c.icon) << c.country;
  OpenPrice(tw::kKeeper);  // England
  EXPECT_EQ(Price().currencyIcon, 1235);
}

// ---- the assistant's advice ----

namespace {

class AdviceScreenTest : public ClubScreenTest {
 protected:
  void SetUp() override {
    ClubScreenTest::SetUp();
    PriceAdvice_Reset();
    HumanTacticRecordHook = []() -> const uint8_t* { return nullptr; };
    for (int side = 0; side < 2; ++side)
      for (int place = 0; place < 16; ++place) {
        uint8_t* s = Stats(side, place);
        StoreI16(s + PLAYER_STATS_MARK, 0);
        StoreI16(s + PLAYER_STATS_RECORD + MATCH_RECORD_PLAYER, -1);
      }
  }
  static uint8_t* Stats(int side, int place) { return GetMatchResultRecord() + PlayerStatsOffset(side, place); }
  // A forward of a side who played a quiet match and never shot: one line
  // of advice about him.
  static void ForwardWhoNeverShot(int side, int place, int16_t player) {
    uint8_t* s = Stats(side, place);
    StoreI16(s + PLAYER_STATS_MARK, 60);
    uint8_t* r = s + PLAYER_STATS_RECORD;
    StoreI16(r + MATCH_RECORD_PLAYER, player);
    StoreI16(r + 8, 60);  // involvement
    r[37] = 20;           // passes completed
    r[15] = 2;            // key passes
    r[16] = 2;            // key runs
    r[17] = 1;            // key crosses
    r[30] = 0;            // shots on target
    r[46] = 3;            // tackles won
    r[112] = 80;          // condition
  }
  // Puts lines straight into the advice list (the rest empty).
  static void List(const std::vector<std::pair<int16_t, int16_t>>& lines) {
    for (int i = 0; i < ADVICE_LIST_SIZE; ++i) AssistantAdvice.codes[i] = AssistantAdvice.players[i] = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
      AssistantAdvice.codes[i] = lines[i].first;
      AssistantAdvice.players[i] = lines[i].second;
    }
  }
};

}  // namespace

// Three lines about one player show his name on the first only; a line about
// another player shows his; general lines and empty rows show none.
TEST_F(AdviceScreenTest, ANameOnceForARunOfLinesAboutOnePlayer) {
  OpenAdvice(1, 0, 3);
  List({{1232, tw::kKeeper},
        {1244, tw::kKeeper},
        {1246, tw::kKeeper},
        {1240, tw::kDefender},
        {1220, tw::kDefender},
        {1236, tw::kDefender},
        {-1, -1}});
  Advice_Refresh();
  struct {
    int16_t kind;
    std::string name;
    std::string text;
  } expected[] = {
      {ADVICE_ROW_PLAYER, NameLine(tw::kKeeper), GNW_GetAdviceText(1232)},
      {ADVICE_ROW_PLAYER, "", GNW_GetAdviceText(1244)},
      {ADVICE_ROW_PLAYER, "", GNW_GetAdviceText(1246)},
      {ADVICE_ROW_PLAYER, NameLine(tw::kDefender), GNW_GetAdviceText(1240)},
      {ADVICE_ROW_GENERAL, "", GNW_GetAdviceText(1220)},
      {ADVICE_ROW_PLAYER, "", GNW_GetAdviceText(1236)},
      {ADVICE_ROW_EMPTY, "", ""},
  };
  for (size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Advice().rows[i].kind, expected[i].kind);
    EXPECT_EQ(Advice().rows[i].name, expected[i].name);
    EXPECT_EQ(Advice().rows[i].text, expected[i].text);
  }
  EXPECT_EQ(NameLine(tw::kKeeper), "J.Safehands:");
  for (int i = static_cast<int>(std::size(expected)); i < ADVICE_ROWS; ++i)
    EXPECT_EQ(Advice().rows[i].kind, ADVICE_ROW_EMPTY) << i;
}

// A line whose player entry is -1 (or no player of the world) shows its text
// with an empty name, never asking the world for a name.
TEST_F(AdviceScreenTest, ALineWithoutAPlayerShowsNoName) {
  OpenAdvice(1, 0, 3);
  List({{1276, -1}, {1277, tw::kPlayerCount}, {1278, tw::kForward}, {1279, -1}});
  Advice_Refresh();
  const std::string names[] = {"", "", NameLine(tw::kForward), ""};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Advice().rows[i].kind, ADVICE_ROW_PLAYER) << i;
    EXPECT_EQ(Advice().rows[i].name, names[i]) << i;
    EXPECT_EQ(Advice().rows[i].player, i == 2 ? tw::kForward : -1) << i;
  }
  EXPECT_EQ(Advice().rows[0].text, std::string(GNW_GetAdviceText(1276)));
}

// The match advice about the other side names that side's own players; the
// page shows its first 20 lines of a longer list.
TEST_F(AdviceScreenTest, TheOtherSidesAdviceNamesItsOwnPlayers) {
  ForwardWhoNeverShot(1, 9, tw::kItalian);
  ForwardWhoNeverShot(0, 9, tw::kForward);
  OpenAdvice(0, 1, 7);
  ASSERT_EQ(Advice().lines, 1);
  EXPECT_EQ(Advice().club, -1);
  EXPECT_EQ(Advice().rows[0].code, 1279);
  EXPECT_EQ(Advice().rows[0].player, tw::kItalian);
  EXPECT_EQ(Advice().rows[0].name, NameLine(tw::kItalian));
  EXPECT_EQ(Advice().rows[1].kind, ADVICE_ROW_EMPTY);  // the list's unused entries are -1

  OpenAdvice(0, 0, 7);
  EXPECT_EQ(Advice().rows[0].name, NameLine(tw::kForward));

  std::vector<std::pair<int16_t, int16_t>> many;
  for (int i = 0; i < 30; ++i) many.emplace_back(static_cast<int16_t>(1276 + i % 2), tw::kForward);
  List(many);
  Advice_Refresh();
  for (int i = 0; i < ADVICE_ROWS; ++i) EXPECT_EQ(Advice().rows[i].kind, ADVICE_ROW_PLAYER) << i;
}

// The squad report is on the human club and goes back to the option asked
// for (the office when that is no screen); the match advice goes back to the
// match analysis.
TEST_F(AdviceScreenTest, TheExits) {
  Player_SetShirt(tw::kKeeper, 1);
  Player_SetFitness(tw::kKeeper, 10);  // not match fit: a line about him
  OpenAdvice(1, 0, 7);
  EXPECT_EQ(Advice().club, tw::kHumanClub);
  EXPECT_EQ(FirstLineAbout(tw::kKeeper).name, NameLine(tw::kKeeper));
  struct {
    int16_t kind, returnOption, expected;
  } cases[] = {{1, 7, 7}, {1, 8, 8}, {1, 15, 3}, {1, -1, 3}, {1, 999, 3}, {0, 7, 77}};
  for (const auto& c : cases) {
    OpenAdvice(c.kind, 0, c.returnOption);
    MenuOption = 74;
    EXPECT_EQ(Advice_Exit(), MENU_RESULT_LEAVE);
    EXPECT_EQ(MenuOption, c.expected) << c.kind << " " << c.returnOption;
  }
}

// ---- both screens in the menu loop ----

namespace {

using menutest::gRightPresses;
using menutest::HoldRightButton;

class PriceAdviceRunTest : public ClubScreenRunTest {
 protected:
  void SetUp() override {
    ClubScreenRunTest::SetUp();
    PriceAdvice_Reset();
    ClubFacadeStepProbe = RecordStep;  // the board's valuation is the test's
    StepLog_Answer("GetPlayerValue", [](const std::vector<int32_t>&) -> int32_t { return kValuation; });
  }
};

}  // namespace

// A left click on the millions, a right click on the hundred-thousands, then
// the exit: the price is kept and the player page is next.
TEST_F(PriceAdviceRunTest, SetPriceInTheMenuLoop) {
  GNW_SetPlayerManPrice(tw::kKeeper, 1000000);
  MenuPlayer = tw::kKeeper;
  MenuOption = 72;
  gRightPresses = {100};
  const int16_t poll = AddPollFunction(HoldRightButton, 1, 0);
  const bool ended = Run(SetPriceMenu, {menutest::ClickAt(40, 263, 298), menutest::MoveTo(80, 292, 298),
                                        menutest::ClickAt(200, 590, 456)});
  RemovePollFunction(poll);
  PlatSetMouseButton(1, false);
  ASSERT_TRUE(ended);
  EXPECT_EQ(MenuOption, 4);
  EXPECT_EQ(GNW_GetPlayerManPrice(tw::kKeeper), 1900000);
  // Both currency signs are pictures of the game's icon files.
  for (int icon : {SET_PRICE_ICON_POUND, SET_PRICE_ICON_EURO}) {
    int w = 0, h = 0;
    GetIconSizeScaled(icon, &w, &h);
    EXPECT_GT(w, 0) << icon;
    EXPECT_GT(h, 0) << icon;
  }
}

// "Reset" in the loop, then the exit.
TEST_F(PriceAdviceRunTest, ResetInTheMenuLoop) {
  GNW_SetPlayerManPrice(tw::kKeeper, 1000000);
  MenuPlayer = tw::kKeeper;
  ASSERT_TRUE(Run(SetPriceMenu, {menutest::ClickAt(40, 320, 365), menutest::ClickAt(120, 590, 456)}));
  EXPECT_EQ(MenuOption, 4);
  EXPECT_EQ(GNW_GetPlayerManPrice(tw::kKeeper), kValuation);
}

TEST_F(PriceAdviceRunTest, AdviceInTheMenuLoop) {
  Player_SetShirt(tw::kKeeper, 1);
  Player_SetFitness(tw::kKeeper, 10);
  AdviceRequest = {1, 0, 7};
  MenuOption = 74;
  ASSERT_TRUE(Run(AdviceMenu, {menutest::ClickAt(40, 590, 456)}));
  EXPECT_EQ(MenuOption, 7);
  EXPECT_EQ(Advice_View().club, tw::kHumanClub);
  EXPECT_EQ(FirstLineAbout(tw::kKeeper).name, NameLine(tw::kKeeper));
}

// Every name on the advice page keeps inside its panel, whatever its length:
// "A.Rossstrachkenna:" (101 wide in the page's font, ending at 118 it started
// at 17, left of the panel's edge at 32), the longest a name runs to (an
// initial and 17 letters) in wide letters, with and without the initial, and
// names that fit. The text layout watch sees nothing; a name that fits shows
// whole with its ":", any other as the head of its surname with the ":"
// (grab).
TEST_F(PriceAdviceRunTest, NamesOfEveryLengthKeepInsideThePanel) {
  struct Named {
    int32_t initial;  // 0 none, 1 "A"
    const char* surname;
    bool fits;
  };
  const Named names[][3] = {
      {{1, "Rossstrachkenna", false}, {23, "WWWWWWWWWWWWWWWWW", false}, {10, "Safehands", true}},
      {{0, "MMMMMMMMMMMMMMMMM", false}, {12, "Li", true}, {4, "Kilmacardle", true}}};
  const int16_t players[3] = {tw::kKeeper, tw::kDefender, tw::kForward};
  for (const auto& run : names) {
    for (int k = 0; k < 3; ++k) {
      char* entry = NameBuffer + (tw::kSurnameBase + players[k]) * SURNAME_SIZE;
      std::memset(entry, 0, SURNAME_SIZE);
      std::memcpy(entry, run[k].surname, std::strlen(run[k].surname));
      Player_SetInitial(players[k], run[k].initial);
      Player_SetShirt(players[k], static_cast<int16_t>(k + 1));
      Player_SetFitness(players[k], 10);  // not match fit: a line about him
    }
    AdviceRequest = {1, 0, 7};
    MenuOption = 74;
    std::vector<menutest::Step> steps = {menutest::ClickAt(60, 590, 456)};
    if (&run == &names[0]) steps.insert(steps.begin(), menutest::KeyAt(30, "ScrollLock"));  // the grab
    TextFit_Enable(true);
    ASSERT_TRUE(Run(AdviceMenu, steps));
    for (const std::string& fault : TextFit_Faults()) ADD_FAILURE() << fault;
    TextFit_Enable(false);
    for (int k = 0; k < 3; ++k) {
      const std::string whole = NameLine(players[k]), shown = FirstLineAbout(players[k]).name;
      SCOPED_TRACE(whole);
      if (run[k].fits) {
        EXPECT_EQ(shown, whole);
        continue;
      }
      ASSERT_GE(shown.size(), 4u);
      EXPECT_EQ(shown.back(), ':');
      EXPECT_EQ(std::string(run[k].surname).rfind(shown.substr(0, shown.size() - 1), 0), 0u) << shown;
    }
  }
  menutest::KeepGrab("advice_long_names.tga");
}

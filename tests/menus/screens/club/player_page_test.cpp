// Select League To Play's carousel and the player page's actions, run
// headless: message boxes are only logged, question boxes answer what the
// test sets.
#include "menus/screens/club/player_page.h"

#include <gtest/gtest.h>

#include <string>

#include "clubsim/clubfacade.h"
#include "clubsim/market_world.h"
#include "clubsim/squad.h"
#include "menus/screens/club/player_stats.h"
#include "menus/screens/transfers/short_list.h"
#include "menus/front_end/front_end_controller.h"
#include "menus/system/menu_buffer.h"
#include "menus/system/menu_machine.h"
#include "menus/system/menu_primitives.h"
#include "world/text_numbers.h"
#include "game/season_hooks.h"
#include "world/seasonstate.h"
#include "support/test_world.h"
#include "world/clubs.h"
#include "world/funcs.h"
#include "world/funcs_deals.h"
#include "world/funcs_finance.h"
#include "world/money_format.h"
#include "world/players.h"

namespace {

// ---- the carousel ----

class SelectLeagueTest : public WorldTest {
 protected:
  // Init_M_MN0 runs while the event is INIT so the ring is built; the event is then left at DRAW
  // for every step the tests take afterwards.
  void SetUp() override {
    WorldTest::SetUp();
    SetMenuEvent(MENU_EVENT_INIT);
    Init_M_MN0(nullptr);
    SetMenuEvent(MENU_EVENT_DRAW);
  }
  // Frames until the ring stands still (a half turn takes 50).
  static int RunTurn() {
    // The loop gives up after 200 frames even if the direction never returns to 0, so a turn that
    // never settles fails the expectations instead of hanging the test.
    int frames = 0;
    while (SelectLeague_Direction() != 0 && frames < 200) {
      SelectLeague_StepCarousel();
      ++frames;
    }
    return frames;
  }
};

// At rest the ring has four icons, the centre index is 3 and the centre icon 1250, and cell 1
// holds that same icon, so cell 1 is the middle of the visible cells.
TEST_F(SelectLeagueTest, StartsWithEnglandInTheMiddle) {
  EXPECT_EQ(SelectLeague_IconCount(), 4);
  EXPECT_EQ(SelectLeague_CentreIndex(), 3);
  EXPECT_EQ(SelectLeague_CentreIcon(), 1250);
  EXPECT_EQ(SelectLeague_Direction(), 0);
  EXPECT_EQ(SelectLeague_CellIcon(1), 1250);  // the middle cell
}

// A left turn sets the direction to -1 at once; the 49 to 52 frame bounds allow a frame either
// side of the 50-frame half turn, and the angle is back at exactly 0 once it stands.
TEST_F(SelectLeagueTest, TurningLeftShowsItaly) {
  SelectLeague_TurnLeft(nullptr);
  EXPECT_EQ(SelectLeague_Direction(), -1);
  const int frames = RunTurn();
  EXPECT_GE(frames, 49);
  EXPECT_LE(frames, 52);
  EXPECT_EQ(SelectLeague_CentreIcon(), 1270);
  EXPECT_FLOAT_EQ(SelectLeague_Angle(), 0.0f);
}

// From centre index 3 a right turn lands on index 0, so the index wraps past the last icon back to
// the first.
TEST_F(SelectLeagueTest, TurningRightShowsScotland) {
  SelectLeague_TurnRight(nullptr);
  RunTurn();
  EXPECT_EQ(SelectLeague_CentreIcon(), 1280);
  EXPECT_EQ(SelectLeague_CentreIndex(), 0);
}

// One step into a left turn, a right request leaves the direction at -1 and Choose returns 0
// without touching MenuOption; the left turn still ends on 1270.
TEST_F(SelectLeagueTest, RequestsWhileTurningAreIgnored) {
  SelectLeague_TurnLeft(nullptr);
  SelectLeague_StepCarousel();
  SelectLeague_TurnRight(nullptr);
  EXPECT_EQ(SelectLeague_Direction(), -1);
  MenuOption = 1;
  EXPECT_EQ(SelectLeague_Choose(nullptr), 0);
  EXPECT_EQ(MenuOption, 1);
  RunTurn();
  EXPECT_EQ(SelectLeague_CentreIcon(), 1270);
}

// A right turn followed by a left one brings the centre back to the starting icon 1250.
TEST_F(SelectLeagueTest, LeftTurnAfterRightTurnWrapsToTheLastIcon) {
  SelectLeague_TurnRight(nullptr);
  RunTurn();  // centre index 0
  SelectLeague_TurnLeft(nullptr);
  SelectLeague_StepCarousel();
  // Cell 0 of a left turn is icon (0 + 0 - 1) mod 4: the last one.
  EXPECT_EQ(SelectLeague_CellIcon(0), 1270);
  EXPECT_EQ(SelectLeague_CellIcon(1), 1250);
  RunTurn();
  EXPECT_EQ(SelectLeague_CentreIcon(), 1250);
}

// Choosing once the ring stands leaves with option 0 and sets the game country to 2, the same
// country Return_CountryFromIcon gives for the centre icon 1270.
TEST_F(SelectLeagueTest, ChooseSetsTheCountryOfTheMiddleFlag) {
  SelectLeague_TurnLeft(nullptr);
  RunTurn();
  MenuOption = 1;
  EXPECT_EQ(SelectLeague_Choose(nullptr), MENU_RESULT_LEAVE);
  EXPECT_EQ(MenuOption, 0);
  EXPECT_EQ(GNW_GetGameCountry(), 2);
}

// Back needs no turn or choice first: it leaves at once with option 24.
TEST_F(SelectLeagueTest, BackGoesToTheStartPage) {
  EXPECT_EQ(SelectLeague_Back(nullptr), MENU_RESULT_LEAVE);
  EXPECT_EQ(MenuOption, 24);
}

// The first step is the initial draw; the next 25 steps report false and the 26th true, after
// which the middle cell shows 1251, one past the resting 1250.
TEST_F(SelectLeagueTest, IdleFlagWavesEvery26Frames) {
  SelectLeague_StepCarousel();  // the first draw
  for (int i = 0; i < 25; ++i) EXPECT_FALSE(SelectLeague_StepCarousel());
  EXPECT_TRUE(SelectLeague_StepCarousel());
  EXPECT_EQ(SelectLeague_CellIcon(1), 1251);  // the middle flag waves
}

// The eight resting flag icons run from 1250 to 1285 in steps of 5, each mapped to its own country
// number; the adjective and description lookups are checked for countries 2 and 4.
TEST(ReturnCountryFromIcon, MapsEveryFlag) {
  const struct {
    int16_t icon, country;
  } cases[] = {{1250, 0}, {1255, 6}, {1260, 3}, {1265, 5}, {1270, 2}, {1275, 7}, {1280, 1}, {1285, 4}};
  for (const auto& c : cases) EXPECT_EQ(Return_CountryFromIcon(c.icon), c.country) << c.icon;
  EXPECT_EQ(CountryAdjectiveTextNo(2), 2312);
  EXPECT_STREQ(GetTextNoAddr(CountryAdjectiveTextNo(2)), "Italian");
  EXPECT_EQ(CountryDescriptionTextNo(4), 1602);
}

// An icon outside the table, here 1251, which the idle test shows as a waving frame, ends the
// process; the parentheses in the expected message are escaped because EXPECT_DEATH takes a
// regular expression.
TEST(ReturnCountryFromIconDeathTest, UnknownIconStops) {
  EXPECT_DEATH({ StdoutToStderr(); Return_CountryFromIcon(1251); }, "Return_CountryFromIcon\\(\\):M_Mn0.c Unknown icon for country");
}

// With every CountrySelection slot already filled, running the INIT pass again makes Init_M_MN0
// stop with its message.
TEST_F(SelectLeagueTest, TooManyCountriesStop) {
  for (int i = 0; i < MAX_NUMBER_OF_LEAGUES; ++i) CountrySelection[i] = 1250;
  SetMenuEvent(MENU_EVENT_INIT);
  EXPECT_DEATH({ StdoutToStderr(); Init_M_MN0(nullptr); }, "Init_M_MN0 Exceding MAX_NUMBER_OF_LEAGUES in CountrySelection");
}

// ---- the player page ----

class PlayerPageTest : public WorldTest {
 protected:
  // Day 100 lies before all three deadlines; each deadline is followed by its window opening
  // (200/210, 220/230, 300/320), so the later cases use days 205 and 305 as days between the two;
  // the call log is cleared so each test counts only its own boxes.
  void SetUp() override {
    WorldTest::SetUp();
    SeasonHooks_ConnectGame();
    MenuManager = 1;
    DayOfSeason = 100;
    DeadlineDay1 = 200, WindowOpenDay1 = 210;
    DeadlineDay2 = 220, WindowOpenDay2 = 230;
    DeadlineDay3 = 300, WindowOpenDay3 = 320;
    MenuPrims_ClearCalls();
  }

  // Players 8 .. 8 + n - 1 join club 0.
  static void FillHumanSquad(int n) {
    // PlayerCount and PlayerTotalCount are raised together before the loop, so the loop bound
    // already covers the n new players.
    PlayerCount = PlayerTotalCount = static_cast<int16_t>(tw::kPlayerCount + n);
    for (int16_t p = tw::kPlayerCount; p < PlayerCount; ++p) {
      Player_SetClub(p, tw::kHumanClub);
      Player_SetPosition(p, 5);
      Player_SetWage(p, 100);
      Player_SetContract(p, 12);
      Player_SetReserveSlot(p, -1);
    }
  }
  // Players join club 1 until it has n.
  static void FillClub1(int n) {
    const int16_t first = PlayerCount;
    // first is taken before the counts grow; only n - 1 players are added, so FillClub1(20) adds
    // 19 starting at the current PlayerCount.
    PlayerCount = PlayerTotalCount = static_cast<int16_t>(PlayerCount + n - 1);
    for (int16_t p = first; p < PlayerCount; ++p) {
      Player_SetClub(p, tw::kLeagueClub);
      Player_SetPosition(p, 5);
      Player_SetWage(p, 100);
      Player_SetContract(p, 12);
      Player_SetReserveSlot(p, -1);
    }
  }

  // Club 0's highest wage drops to ten times its players' average, 2,500,
  // below the midfielder's 5,000.
  static void LowerHumanMaxWage() {
    // An ASSERT in a void helper only returns from the helper, so a failed check here is reported
    // while the calling test carries on.
    Club_SetBalance(tw::kHumanClub, 0);
    for (int16_t p : {tw::kKeeper, tw::kDefender, tw::kForward}) Player_SetWage(p, 10);
    ASSERT_EQ(GNW_GetClubMaxWage(tw::kHumanClub), 2500);
  }

  // Collects the text of every DoMessageBox call in the order they were logged.
  static std::vector<std::string> Messages() {
    std::vector<std::string> out;
    for (const MenuPrimCall& call : MenuPrims_Calls())
      if (call.name == "DoMessageBox") out.push_back(call.text);
    return out;
  }
  // Returns "(none)" when no message was shown, so a comparison against an expected text fails
  // with a readable value.
  static std::string LastMessage() {
    const auto all = Messages();
    return all.empty() ? std::string("(none)") : all.back();
  }
  // Counts DoQuestionBox calls only; message boxes are not included.
  static int Questions() {
    int n = 0;
    for (const MenuPrimCall& call : MenuPrims_Calls())
      if (call.name == "DoQuestionBox") ++n;
    return n;
  }
};

// Once the Italian's bossvane flag is set he gets no list at all; a keeper of the human club set
// on loan is treated like another club's player.
TEST_F(PlayerPageTest, ActionListFollowsTheRelation) {
  GNW_SetPlayerBossvane(tw::kItalian, 1);
  EXPECT_EQ(PlayerPage_ChooseActionList(tw::kHumanManager), PLAYER_ACTIONS_MANAGER);
  EXPECT_EQ(PlayerPage_ChooseActionList(tw::kKeeper), PLAYER_ACTIONS_OWN);
  EXPECT_EQ(PlayerPage_ChooseActionList(tw::kMidfielder), PLAYER_ACTIONS_OTHER_CLUB);
  EXPECT_EQ(PlayerPage_ChooseActionList(tw::kFreeAgent), PLAYER_ACTIONS_OTHER_CLUB);
  EXPECT_EQ(PlayerPage_ChooseActionList(tw::kItalian), PLAYER_ACTIONS_NOT_AVAILABLE);
  Player_SetOnLoan(tw::kKeeper, 1);
  EXPECT_EQ(PlayerPage_ChooseActionList(tw::kKeeper), PLAYER_ACTIONS_OTHER_CLUB);
  // Another club's manager record (the human manager's record moved away).
  Player_SetClub(tw::kHumanManager, tw::kLeagueClub);
  EXPECT_EQ(PlayerPage_ChooseActionList(tw::kHumanManager), PLAYER_ACTIONS_NOT_AVAILABLE);
}

// The INIT event makes the handler choose the list and fill the view; rows 0 and 5, row 26 and the
// stat and short-list texts are checked by their text numbers.
TEST_F(PlayerPageTest, HandlerChoosesTheListAndFillsTheRows) {
  OpenPlayerPage(tw::kKeeper, 7);
  SetMenuEvent(MENU_EVENT_INIT);
  PlayerPage_Handler(nullptr);
  EXPECT_EQ(PlayerPage_ActionList(), PLAYER_ACTIONS_OWN);
  const PlayerPageView& v = PlayerPage_View();
  EXPECT_EQ(v.rowText[0], 44);
  EXPECT_EQ(v.rowText[5], 41);
  EXPECT_EQ(v.rowText[26], 247);
  EXPECT_STREQ(v.rowValue[24], "24 Months");
  EXPECT_EQ(v.statText[2], 199);  // a keeper's goals are clean sheets
  EXPECT_EQ(v.statText[5], 532);
  EXPECT_EQ(v.shortListText, 423);
  // The eighteen skills are the ones every screen shows under their names:
  // Vision and Composure physical, Intelligence the halved personality value.
  for (int row = 0; row < 18; ++row) {
    // A row whose text number is at most 48 is read with GiveMeValuefor, any higher one as the
    // statistic text - 34 from PlayerStats_GetStat; each must match the row's value and stay at
    // most 100.
    const int16_t text = v.rowText[row];
    const int16_t value = text <= 48 ? GiveMeValuefor(tw::kKeeper, text, -1, 0)
                                     : PlayerStats_GetStat(static_cast<int16_t>(text - 34), tw::kKeeper);
    EXPECT_STREQ(v.rowValue[row], std::to_string(value).c_str()) << "skill " << text;
    EXPECT_LE(value, 100) << "skill " << text;
  }

  // For the human manager rows 22 to 25 all show "---" instead of values.
  OpenPlayerPage(tw::kHumanManager, 7);
  SetMenuEvent(MENU_EVENT_INIT);
  PlayerPage_Handler(nullptr);
  EXPECT_EQ(PlayerPage_ActionList(), PLAYER_ACTIONS_MANAGER);
  for (int row = 22; row <= 25; ++row) EXPECT_STREQ(PlayerPage_View().rowValue[row], "---") << row;
}

// The price row reads as the squad screen's price column does: a price set
// at nothing is a set price, written "Nominal", not the value he would have
// without it; no price set shows his value.
TEST_F(PlayerPageTest, APriceSetAtNothingIsNominalAsOnTheSquadScreen) {
  // Raising the keeper's stats and appearances gives him a value above 0, so the no-price case can
  // be told apart from a price of nothing.
  const int16_t p = tw::kKeeper;
  market::SetStats(3, 90, 90);  // a keeper of some worth
  Player_SetAbilityStats(p, 3);
  Player_SetPhysicalStats(p, 3);
  Player_SetCareerApps(p, 100);
  const int32_t value = GNW_GetPlayerValue(p);
  ASSERT_GT(value, 0);
  const std::string valueShown = PriceToFullStr(value);
  const struct {
    int32_t price;
    std::string shown;
  } cases[] = {
      {-1, valueShown},
      {0, PLAYER_NOMINAL_VALUE},
      {250000, PriceToFullStr(250000)},
  };
  // A price of -1 shows his value, 0 shows the nominal word and any positive price its formatted
  // amount; PlayerShownPrice returns the price when it is 0 or more and the value otherwise, and
  // only 0 has a nominal word.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.price);
    GNW_SetPlayerManPrice(p, c.price);
    OpenPlayerPage(p, 7);
    SetMenuEvent(MENU_EVENT_INIT);
    PlayerPage_Handler(nullptr);
    ASSERT_EQ(PlayerPage_View().rowText[23], 241);  // "Price"
    EXPECT_EQ(PlayerPage_View().rowValue[23], c.shown);
    const int32_t shown = PlayerShownPrice(p);
    EXPECT_EQ(shown, c.price >= 0 ? c.price : value);
    EXPECT_EQ(PlayerNominalWord(shown) != nullptr, c.price == 0);
  }
}

// The buy refusals in their order: each case sets up everything the earlier
// cases refuse, so the one expected is the first to hit.
TEST_F(PlayerPageTest, BuyRefusalsComeInOrder) {
  struct Case {
    const char* name;
    void (*setup)();
    int16_t player;
    int text;
  };
  // The first case also sets the closed-market day 205, yet expects the full-squad text, so the
  // squad is checked before the market; the free agent with no wage gets the same text as the own
  // player.
  const Case cases[] = {
      {"full squad first", [] { FillHumanSquad(32); DayOfSeason = 205; }, tw::kKeeper, 1151},
      {"closed market", [] { DayOfSeason = 205; }, tw::kKeeper, 1142},
      {"own player", [] {}, tw::kKeeper, 1143},
      {"the manager himself", [] { Player_SetClub(tw::kHumanManager, tw::kLeagueClub); }, tw::kHumanManager, 1144},
      {"wage too high", [] { LowerHumanMaxWage(); }, tw::kMidfielder, 1173},
      {"approached already", [] { GNW_AddApproachedPlayer(1, tw::kMidfielder); }, tw::kMidfielder, 1145},
      {"approached list full", [] { for (int16_t p = 100; p < 120; ++p) GNW_AddApproachedPlayer(1, p); },
       tw::kMidfielder, 1146},
      {"no wage", [] {}, tw::kFreeAgent, 1143},
      {"small seller", [] {}, tw::kMidfielder, 1147},
  };
  // Calling SetUp again rebuilds the world and clears the call log, so each case starts fresh and
  // must end with exactly one message, a redraw and MenuOption still at 4.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    c.setup();
    MenuPlayer = c.player;
    MenuOption = 4;
    EXPECT_EQ(PlayerPage_BuyPlayer(), MENU_RESULT_REDRAW);
    EXPECT_EQ(LastMessage(), GetTextNoAddr(c.text));
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_EQ(MenuOption, 4);
  }
}

TEST_F(PlayerPageTest, LoanRefusalsComeInOrder) {
  struct Case {
    const char* name;
    void (*setup)();
    int16_t player;
    int text;
  };
  // Unlike the buy order, the manager case needs no setup and the loan-listed check comes before
  // the wage and own-player checks, so every later case first sets the listing; day 305 lies
  // between the third deadline and its window.
  const Case cases[] = {
      {"full squad first", [] { FillHumanSquad(32); DayOfSeason = 205; }, tw::kMidfielder, 1140},
      {"closed market", [] { DayOfSeason = 305; }, tw::kMidfielder, 1142},
      {"the manager himself", [] {}, tw::kHumanManager, 1133},
      {"not loan-listed", [] {}, tw::kMidfielder, 1134},
      {"wage too high", [] { GNW_SetPlayerLoanListed(tw::kMidfielder, 1); LowerHumanMaxWage(); },
       tw::kMidfielder, 1172},
      {"own player", [] { GNW_SetPlayerLoanListed(tw::kKeeper, 1); }, tw::kKeeper, 1135},
      {"approached already",
       [] { GNW_SetPlayerLoanListed(tw::kMidfielder, 1); GNW_AddApproachedPlayer(1, tw::kMidfielder); },
       tw::kMidfielder, 1136},
      {"small seller", [] { GNW_SetPlayerLoanListed(tw::kMidfielder, 1); }, tw::kMidfielder, 1138},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    c.setup();
    MenuPlayer = c.player;
    EXPECT_EQ(PlayerPage_LoanInPlayer(), MENU_RESULT_REDRAW);
    EXPECT_EQ(LastMessage(), GetTextNoAddr(c.text));
    EXPECT_EQ(Messages().size(), 1u);
  }
}

// Club 1 is filled to 20 players, which the small-seller refusal case lacks, so none of the
// refusal texts 1133 to 1152 may appear; the bid is stored in the human club's bid slot 2, a
// bid-info slot exists and the player counts as approached.
TEST_F(PlayerPageTest, LoanOfferIsMadeAtOnce) {
  FillClub1(20);
  GNW_SetPlayerLoanListed(tw::kMidfielder, 1);
  MenuPlayer = tw::kMidfielder;
  EXPECT_EQ(PlayerPage_LoanInPlayer(), MENU_RESULT_REDRAW);
  for (const std::string& message : Messages())  // only the news of the bid
    for (int text = 1133; text <= 1152; ++text) EXPECT_NE(message, GetTextNoAddr(text)) << text;
  EXPECT_EQ(GNW_GetClubBidPlayer(tw::kHumanClub, 2), tw::kMidfielder);
  EXPECT_GE(GNW_FindBidInfoSlot(tw::kMidfielder), 0);
  EXPECT_EQ(GNW_IsPlayerNotApproached(1, tw::kMidfielder), 0);
}

// A player without a value (the small world values nobody) is offered terms
// at once: the club's bid for his position group and the answer's countdown.
TEST_F(PlayerPageTest, BuyWithoutAValueOffersAtOnce) {
  // The ASSERT confirms the small world gives him a value of 0 before the buy is tried; the
  // outcome matches the loan offer, and MenuOption stays at 4.
  FillClub1(20);
  MenuPlayer = tw::kMidfielder;
  ASSERT_EQ(GNW_GetPlayerValue(tw::kMidfielder), 0);
  MenuOption = 4;
  EXPECT_EQ(PlayerPage_BuyPlayer(), MENU_RESULT_REDRAW);
  for (const std::string& message : Messages())  // only the news of the bid
    for (int text = 1133; text <= 1152; ++text) EXPECT_NE(message, GetTextNoAddr(text)) << text;
  EXPECT_EQ(MenuOption, 4);
  EXPECT_EQ(GNW_GetClubBidPlayer(tw::kHumanClub, 2), tw::kMidfielder);
  EXPECT_GE(GNW_FindBidInfoSlot(tw::kMidfielder), 0);
  EXPECT_EQ(GNW_IsPlayerNotApproached(1, tw::kMidfielder), 0);
}

// A player the user's club has lent out is still its own: neither a buy nor a
// loan may be started for him. One it has borrowed belongs to his lender, and
// the buy goes on to the later checks.
TEST_F(PlayerPageTest, APlayerLentOutIsTheUsersOwn) {
  // After Loan_Start the keeper's club reads as the borrowing club, yet the buy is refused with
  // the own-player text and the loan with text 1135, and no bid is stored in slot 0.
  FillClub1(20);
  // The loan list alone: a loan's news would wait on a ticker nobody draws.
  ASSERT_TRUE(Loan_Start(tw::kKeeper, tw::kHumanClub, tw::kLeagueClub));
  ASSERT_EQ(GNW_GetPlayerClub(tw::kKeeper), tw::kLeagueClub);
  MenuPlayer = tw::kKeeper;
  MenuOption = 4;
  EXPECT_EQ(PlayerPage_BuyPlayer(), MENU_RESULT_REDRAW);
  EXPECT_EQ(LastMessage(), GetTextNoAddr(1143));
  GNW_SetPlayerLoanListed(tw::kKeeper, 1);
  EXPECT_EQ(PlayerPage_LoanInPlayer(), MENU_RESULT_REDRAW);
  EXPECT_EQ(LastMessage(), GetTextNoAddr(1135));
  EXPECT_EQ(GNW_GetClubBidPlayer(tw::kHumanClub, 0), -1);

  // In the reverse case the human club borrows the midfielder; the buy may still be refused later,
  // but never with the own-player text.
  SetUp();
  FillClub1(20);
  ASSERT_TRUE(Loan_Start(tw::kMidfielder, tw::kLeagueClub, tw::kHumanClub));
  MenuPlayer = tw::kMidfielder;
  MenuOption = 4;
  PlayerPage_BuyPlayer();
  for (const std::string& message : Messages()) EXPECT_NE(message, GetTextNoAddr(1143));
}

// While NegotiationBusy is set each action returns LEAVE without any message and Done sends
// MenuOption to 4; once cleared, Done returns to option 9, the one the page was opened from.
TEST_F(PlayerPageTest, BusyFlagOnlyLeaves) {
  NegotiationBusy = 1;
  OpenPlayerPage(tw::kMidfielder, 9);
  EXPECT_EQ(PlayerPage_BuyPlayer(), MENU_RESULT_LEAVE);
  EXPECT_EQ(PlayerPage_LoanInPlayer(), MENU_RESULT_LEAVE);
  EXPECT_EQ(PlayerPage_NegotiateContract(), MENU_RESULT_LEAVE);
  EXPECT_EQ(PlayerPage_CareerHistory(), MENU_RESULT_LEAVE);
  EXPECT_EQ(PlayerPage_Done(nullptr), MENU_RESULT_LEAVE);
  EXPECT_EQ(MenuOption, 4);
  EXPECT_TRUE(Messages().empty());
  NegotiationBusy = 0;
  EXPECT_EQ(PlayerPage_Done(nullptr), MENU_RESULT_LEAVE);
  EXPECT_EQ(MenuOption, 9);
  EXPECT_EQ(PlayerPageReturnOption(), 9);
}

// Adding a player asks nothing; a player already listed brings a question, where "No" keeps him
// and "Yes" removes him and ends with text 425.
TEST_F(PlayerPageTest, ShortListActsOnYes) {
  MenuPlayer = tw::kMidfielder;
  EXPECT_EQ(PlayerPage_ShortList(), MENU_RESULT_REDRAW);
  EXPECT_EQ(ShortList_Contains(tw::kMidfielder), 1);
  EXPECT_EQ(Questions(), 0);

  SetHeadlessQuestionAnswer(0);  // "No"
  PlayerPage_ShortList();
  EXPECT_EQ(ShortList_Contains(tw::kMidfielder), 1);
  EXPECT_EQ(Questions(), 1);

  SetHeadlessQuestionAnswer(1);  // "Yes"
  PlayerPage_ShortList();
  EXPECT_EQ(ShortList_Contains(tw::kMidfielder), 0);
  EXPECT_EQ(MenuPrims_Calls().back().text, GetTextNoAddr(425));
}

// A player with a zero contract cannot be listed; with a contract each call flips the transfer
// listing, and listing him also clears his sale status.
TEST_F(PlayerPageTest, TransferListingNeedsAContract) {
  MenuPlayer = tw::kKeeper;
  Player_SetContract(tw::kKeeper, 0);
  EXPECT_EQ(PlayerPage_TransferList(), MENU_RESULT_REDRAW);
  EXPECT_EQ(LastMessage(), "You can't control this as he has no contract.");
  EXPECT_EQ(GNW_GetPlayerTxList(tw::kKeeper), 0);

  Player_SetContract(tw::kKeeper, 12);
  GNW_SetPlayerSaleStatus(tw::kKeeper, 1);
  PlayerPage_TransferList();
  EXPECT_EQ(GNW_GetPlayerTxList(tw::kKeeper), 1);
  EXPECT_EQ(GNW_GetPlayerSaleStatus(tw::kKeeper), 0);
  PlayerPage_TransferList();
  EXPECT_EQ(GNW_GetPlayerTxList(tw::kKeeper), 0);
}

// The loan listing flips the same way on each call and also clears the sale status.
TEST_F(PlayerPageTest, LoanListingFlips) {
  MenuPlayer = tw::kKeeper;
  GNW_SetPlayerSaleStatus(tw::kKeeper, 1);
  PlayerPage_LoanList();
  EXPECT_EQ(GNW_GetPlayerLoanList(tw::kKeeper), 1);
  EXPECT_EQ(GNW_GetPlayerSaleStatus(tw::kKeeper), 0);
  PlayerPage_LoanList();
  EXPECT_EQ(GNW_GetPlayerLoanList(tw::kKeeper), 0);
}

TEST_F(PlayerPageTest, ReleaseCostsFourTimesContractTimesWage) {
  MenuPlayer = tw::kKeeper;
  // 4 × 24 × 400 × 25 = 960,000, the amount the paid release below takes off the balance.
  EXPECT_EQ(PlayerPage_ReleaseCost(tw::kKeeper), int64_t{4} * 24 * 400 * 25);
  // The budget (three quarters of what the balance leaves after the wages)
  // is below 960,000.
  EXPECT_EQ(PlayerPage_ReleasePlayer(), MENU_RESULT_REDRAW);
  EXPECT_EQ(LastMessage(), GetTextNoAddr(1168));
  EXPECT_EQ(Questions(), 0);
  EXPECT_EQ(GNW_GetPlayerClub(tw::kKeeper), tw::kHumanClub);
}

// With a balance of 5,000,000 the question is asked; "No" keeps him and the option, while "Yes"
// takes off 960,000, sets his club to 255, transfer-lists him and leaves with option 7.
TEST_F(PlayerPageTest, ReleaseOnYesPaysThePool) {
  Club_SetBalance(tw::kHumanClub, 5000000);
  MenuPlayer = tw::kKeeper;
  MenuOption = 4;
  SetHeadlessQuestionAnswer(0);
  EXPECT_EQ(PlayerPage_ReleasePlayer(), MENU_RESULT_REDRAW);
  EXPECT_EQ(GNW_GetPlayerClub(tw::kKeeper), tw::kHumanClub);
  EXPECT_EQ(MenuOption, 4);
  const std::string question = MenuPrims_Calls().back().text;
  EXPECT_EQ(question.rfind("Are you sure you want to release this player ? This will cost ", 0), 0u) << question;

  SetHeadlessQuestionAnswer(1);
  EXPECT_EQ(PlayerPage_ReleasePlayer(), MENU_RESULT_LEAVE);
  EXPECT_EQ(GNW_GetClubBalance(tw::kHumanClub), 5000000 - 960000);
  EXPECT_EQ(GNW_GetPlayerClub(tw::kKeeper), 255);
  EXPECT_EQ(GNW_GetPlayerTxList(tw::kKeeper), 1);
  EXPECT_EQ(MenuOption, 7);
}

// With the bossvane flag at 0 only a message is shown; once it is 1, "No" keeps it and "Yes"
// clears it, shows the closing message and leaves with option 57.
TEST_F(PlayerPageTest, HangUpBootsActsOnYes) {
  MenuPlayer = tw::kHumanManager;
  EXPECT_EQ(PlayerPage_HangUpBoots(), MENU_RESULT_REDRAW);
  EXPECT_EQ(LastMessage(), "You Have Already Hung Up Your Boots.");

  GNW_SetPlayerBossvane(tw::kHumanManager, 1);
  SetHeadlessQuestionAnswer(0);
  MenuOption = 4;
  EXPECT_EQ(PlayerPage_HangUpBoots(), MENU_RESULT_REDRAW);
  EXPECT_EQ(GNW_GetPlayerBossvane(tw::kHumanManager), 1);
  EXPECT_EQ(MenuOption, 4);

  SetHeadlessQuestionAnswer(1);
  EXPECT_EQ(PlayerPage_HangUpBoots(), MENU_RESULT_LEAVE);
  EXPECT_EQ(GNW_GetPlayerBossvane(tw::kHumanManager), 0);
  EXPECT_EQ(LastMessage(), "Your Playing Days Are Over.");
  EXPECT_EQ(MenuOption, 57);
}

// Another club's player is refused with text 1155; the keeper of club 0 without its contract
// clause gets a second message, and once the clause is set the call leaves with option 14.
TEST_F(PlayerPageTest, NegotiateNeedsAHumanClub) {
  MenuPlayer = tw::kMidfielder;
  EXPECT_EQ(PlayerPage_NegotiateContract(), MENU_RESULT_REDRAW);
  EXPECT_EQ(LastMessage(), GetTextNoAddr(1155));
  MenuPlayer = tw::kKeeper;  // club 0 without its contract clause
  Player_SetContract(tw::kKeeper, 12);
  PlayerPage_NegotiateContract();
  EXPECT_EQ(Messages().size(), 2u);
  GNW_SetClubContractClause(tw::kHumanClub, 1);
  MenuOption = 4;
  EXPECT_EQ(PlayerPage_NegotiateContract(), MENU_RESULT_LEAVE);
  EXPECT_EQ(MenuOption, 14);
}

// These rows need no player or question: each leaves at once for its own option, 72, 57 and 28.
TEST_F(PlayerPageTest, SimpleRowsLeaveForTheirScreens) {
  EXPECT_EQ(PlayerPage_SetPrice(), MENU_RESULT_LEAVE);
  EXPECT_EQ(MenuOption, 72);
  EXPECT_EQ(PlayerPage_CareerHistory(), MENU_RESULT_LEAVE);
  EXPECT_EQ(MenuOption, 57);
  EXPECT_EQ(PlayerPage_ImprovementHistory(), MENU_RESULT_LEAVE);
  EXPECT_EQ(MenuOption, 28);
}

}  // namespace

// The Negotiate Contract screen on the small test world: the opening wage and
// length, the wage demand, what the player wants, the digit and years
// buttons, an offer at and below the wanted wage, the signing of a bought
// player, the quit that drops the bid, and the screen in the menu loop.
#include "menus/screens/transfers/negotiate_contract.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "clubsim/clubfacade.h"
#include "engine/poll.h"
#include "menus/club_screen.h"
#include "menus/menu_harness.h"
#include "menus/screens/club/player_page.h"
#include "menus/screens/transfers/short_list.h"
#include "menus/front_end/front_end_controller.h"
#include "world/language_table.h"
#include "menus/system/menu_primitives.h"
#include "world/money_format.h"
#include "world/text_numbers.h"
#include "support/test_world.h"
#include "world/funcs.h"
#include "world/funcs_deals.h"
#include "world/funcs_finance.h"
#include "world/players.h"
#include "platform/platform.h"

namespace {

constexpr int16_t kClub = tw::kHumanClub;

int CountMessages(int16_t text) {
  int n = 0;
  for (const MenuPrimCall& call : MenuPrims_Calls())
    if (call.name == "DoMessageBox" && call.text == LanguageTextTable[text]) ++n;
  return n;
}

// A home player (English) of known worth: curve 100, training 200,
// reputation 10, 24 years old, no contract left.
void Shape(int16_t player, int nationality, int32_t contract, int storedAge = 8) {
  Player_SetNationality(player, nationality);
  Player_SetAbilityCurve(player, 100);
  Player_SetTraining(player, 200);
  Player_SetReputation(player, 10);
  Player_SetAge(player, storedAge);
  Player_SetContract(player, contract);
}

void Open(int16_t player) {
  MenuPlayer = player;
  SetMenuEvent(MENU_EVENT_INIT);
  ContractScreen_Handler(nullptr);
  SetMenuEvent(MENU_EVENT_DRAW);
}
void Redraw() { ContractScreen_Handler(nullptr); }
const ContractScreenView& View() { return ContractScreen_View(); }
// Sets the wage offer with the digit buttons: all the way down, then up.
void OfferWage(int32_t wage) {
  for (int k = 0; k < CONTRACT_WAGE_DIGITS; ++k)
    while (View().wageOffer > 0) ContractScreen_DigitStep(k, -1);
  for (int k = 0; k < CONTRACT_WAGE_DIGITS; ++k)
    while (View().wageOffer + ContractDigitSteps[k] <= wage) ContractScreen_DigitStep(k, 1);
  ASSERT_EQ(View().wageOffer, wage);
}

class ContractScreenTest : public ClubScreenTest {
 protected:
  void SetUp() override {
    ClubScreenTest::SetUp();
    ContractScreen_Reset();
    Shape(tw::kKeeper, 0, 12);
  }
};

// A human club's bid for the league club's midfielder that he has accepted:
// the bid, its answer slot and his pending contract.
void AgreeTransfer(int16_t player) {
  const int16_t slot = GNW_FindFreeBidInfoSlot();
  ASSERT_GE(slot, 0);
  GNW_SetClubBid(kClub, 0, player, 500, 0);
  GNW_StartBidInfo(player, slot);
  ASSERT_EQ(HumanDeals_AddPendingContract(1, player), 1);
}

}  // namespace

// The opening wage is the nearest multiple of 25, looking below first.
TEST(ContractNearestWage, LooksBelowFirst) {
  const struct {
    int32_t wage, expected;
  } cases[] = {{1012, 1000}, {1013, 1025}, {1000, 1000}, {0, 0}, {12, 0}, {13, 25}, {49987, 49975}};
  for (const auto& c : cases) EXPECT_EQ(ContractNearestWage(c.wage), c.expected) << c.wage;
}

// The demand: the base from curve and training by the club's division (a
// home player) or from curve and reputation (a foreign one), less above 29,
// times the length's factor, at least 50.
TEST_F(ContractScreenTest, TheWageDemand) {
  const struct {
    const char* what;
    int nationality;
    int16_t club;
    int32_t contract;  // months left
    int storedAge;
    int16_t years;
    int32_t expected;
  } cases[] = {
      {"home, no years", 0, kClub, 0, 8, 0, 1600},  // (100 + 200 / 2) x 800 / 100
      {"1 year", 0, kClub, 0, 8, 1, 1600 * 115 / 100},
      {"2 years", 0, kClub, 0, 8, 2, 1600 * 140 / 100},
      {"3 years", 0, kClub, 0, 8, 3, 1600 * 180 / 100},
      {"4 years", 0, kClub, 0, 8, 4, 1600 * 225 / 100},
      {"5 years", 0, kClub, 0, 8, 5, 1600 * 300 / 100},
      {"his 3 years at the club added", 0, kClub, 36, 8, 1, 1600 * 225 / 100},
      {"cut to 5", 0, kClub, 36, 8, 4, 1600 * 300 / 100},
      {"another club's years do not count", 0, tw::kLeagueClub, 36, 8, 1, 760 * 115 / 100},
      {"division 1", 0, tw::kLeagueClub, 0, 8, 0, 760},  // 200 x 380 / 100
      {"outside the league: the lowest row", 0, tw::kOutsideClub, 0, 8, 0, 50},
      {"aged 29", 0, kClub, 0, 13, 0, 1600},
      {"aged 31", 0, kClub, 0, 15, 0, 1600 * 100 / 114},
      {"aged 35", 0, kClub, 0, 19, 0, 1600 * 100 / 146},
      {"foreign", 2, kClub, 0, 8, 0, 6 * 9 + 10 * 40},  // ((100 x 100 / 250)^2 / 250) x 9 + rep x 40
      {"foreign, 5 years", 2, kClub, 0, 8, 5, (6 * 9 + 10 * 40) * 3},
  };
  for (const auto& c : cases) {
    Shape(tw::kKeeper, c.nationality, c.contract, c.storedAge);
    EXPECT_EQ(ContractWageDemand(tw::kKeeper, c.club, c.years), c.expected) << c.what;
  }
  Shape(tw::kKeeper, 0, 0);
  Player_SetAbilityCurve(tw::kKeeper, 0);
  Player_SetTraining(tw::kKeeper, 0);
  EXPECT_EQ(ContractWageDemand(tw::kKeeper, kClub, 5), CONTRACT_LEAST_DEMAND) << "nothing asks 50";
}

// The opening: 2 years, no clauses, his wage cut to what he wants, the
// player line and the current contract; the wants shown.
TEST_F(ContractScreenTest, TheOpening) {
  Player_SetRRClause(tw::kKeeper, 1);
  Open(tw::kKeeper);
  const ContractScreenView& v = View();
  EXPECT_EQ(v.player, tw::kKeeper);
  EXPECT_EQ(v.club, kClub);
  EXPECT_EQ(v.years, 2);
  EXPECT_EQ(v.relegationRelease, 0);
  EXPECT_EQ(v.bigClubRelease, 0);
  EXPECT_FALSE(v.recompute);
  EXPECT_TRUE(v.evaluated);
  EXPECT_EQ(v.answer, -1);
  EXPECT_EQ(v.wageOffer % 25, 0);
  EXPECT_LE(v.wageOffer, std::max(v.wantedWage, GNW_GetClubMaxWage(kClub) + 12));
  EXPECT_GE(v.wantedWage, ContractWageDemand(tw::kKeeper, kClub, 2) - 12);
  EXPECT_EQ(v.wantedYears, 2);
  EXPECT_EQ(std::string(v.playerLine), std::string(GNW_GetPlayerName(tw::kKeeper)) + ", " +
                                           GNW_GetNationalityString(0) + ", Keeper " +
                                           GetTextNoAddr(GNW_GetSideTextNo(tw::kKeeper)) + ", 24 yrs");
  EXPECT_EQ(v.currentHeading, 1903);
  EXPECT_EQ(std::string(v.currentLines[0]), std::string("Wage / Wk:-") + PriceToFullStr(400 * 25));
  EXPECT_STREQ(v.currentLines[1], "Expires:-12 Months");
  EXPECT_STREQ(v.currentLines[2], "Cont. Clauses:-Relegation release");
  EXPECT_STREQ(v.wantsLines[1], "Duration of contract 2 Years");
  EXPECT_EQ(v.wantedClauseTexts[0], 402);
  EXPECT_EQ(v.wantedClauseTexts[1], -1);

  Player_SetContract(tw::kKeeper, 0);
  Open(tw::kKeeper);
  EXPECT_EQ(View().currentHeading, 789);
  for (const auto& line : View().currentLines) EXPECT_STREQ(line, "");
}

// The years button: at the club his remaining years and the offer stay
// below 5 (36 months left keeps the opening 2); for a player of another club
// up to 5; a right click takes one away, not below 1.
TEST_F(ContractScreenTest, TheYearsButton) {
  const struct {
    int16_t player;
    int32_t contract;
    int clicks;
    int16_t expected;
  } cases[] = {
      {tw::kKeeper, 36, 1, 2}, {tw::kKeeper, 12, 1, 3}, {tw::kKeeper, 12, 4, 3},
      {tw::kKeeper, 0, 9, 4},  {tw::kMidfielder, 36, 9, 5},
  };
  for (const auto& c : cases) {
    Player_SetContract(c.player, c.contract);
    Open(c.player);
    for (int i = 0; i < c.clicks; ++i) Contract_Years(nullptr);
    EXPECT_EQ(View().years, c.expected) << c.player << " " << c.contract << " " << c.clicks;
    EXPECT_FALSE(View().evaluated);
  }
  for (int i = 0; i < 9; ++i) ContractScreen_YearsStep(-1);
  EXPECT_EQ(View().years, 1);
}

// A click on a clause flips it and the player's wants follow on the redraw.
TEST_F(ContractScreenTest, ClausesAreWantedAsOffered) {
  Open(tw::kKeeper);
  Contract_ToggleRelegationRelease(nullptr);
  EXPECT_FALSE(View().evaluated);
  Redraw();
  EXPECT_EQ(View().relegationRelease, 1);
  EXPECT_EQ(View().rrYesColour, 1);
  EXPECT_EQ(View().rrNoColour, 0);
  EXPECT_EQ(View().wantedRelegationRelease, 1);
  EXPECT_EQ(View().wantedClauseTexts[0], 282);
  Contract_ToggleBigClubRelease(nullptr);
  Redraw();
  EXPECT_EQ(View().wantedClauseTexts[0], 282);
  EXPECT_EQ(View().wantedClauseTexts[1], 283);
  Contract_ToggleRelegationRelease(nullptr);
  Redraw();
  EXPECT_EQ(View().wantedClauseTexts[0], 283);
  EXPECT_EQ(View().wantedClauseTexts[1], -1);
}

// The digits: a left click adds its step and stops at the club's highest
// wage (saying so), a right click takes it away, not below 0.
TEST_F(ContractScreenTest, TheDigitButtons) {
  Open(tw::kKeeper);
  const int32_t maxWage = GNW_GetClubMaxWage(kClub);
  ASSERT_GT(maxWage, 1000);
  OfferWage(1000);
  EXPECT_EQ(View().digits[0], 0);
  EXPECT_EQ(View().digits[1], 1);
  ContractScreen_DigitStep(3, 1);
  ContractScreen_DigitStep(4, 1);
  EXPECT_EQ(View().wageOffer, 1050);
  EXPECT_EQ(View().digits[3], 5);
  EXPECT_EQ(View().digits[4], 0);
  ContractScreen_DigitStep(1, -1);
  ContractScreen_DigitStep(1, -1);
  EXPECT_EQ(View().wageOffer, 0);
  EXPECT_EQ(CountMessages(1127), 0);
  for (int i = 0; i < 6; ++i) ContractScreen_DigitStep(0, 1);
  EXPECT_EQ(View().wageOffer, GNW_RoundDownTo25(maxWage));
  EXPECT_GE(CountMessages(1127), 1);
}

// An offer of exactly the wanted wage is signed; 25 less is turned down, and
// "Rejected" shows on the one draw after it.
TEST_F(ContractScreenTest, ExactlyTheWantedWageIsSigned) {
  Open(tw::kKeeper);
  const int32_t wanted = View().wantedWage;
  ASSERT_LT(wanted, GNW_GetClubMaxWage(kClub));
  OfferWage(wanted - 25);
  MenuOption = 14;
  EXPECT_EQ(Contract_Offer(nullptr), MENU_RESULT_REDRAW);
  EXPECT_EQ(GNW_GetPlayerWage(tw::kKeeper), 400 * 25) << "nothing signed";
  Redraw();
  EXPECT_EQ(View().answer, 873);
  EXPECT_EQ(View().wantedWage, wanted);
  Redraw();
  EXPECT_EQ(View().answer, -1) << "once";

  OfferWage(wanted);
  EXPECT_EQ(Contract_Offer(nullptr), MENU_RESULT_LEAVE);
  EXPECT_EQ(MenuOption, 3);
  EXPECT_EQ(GNW_GetPlayerWage(tw::kKeeper), wanted);
  EXPECT_EQ(GNW_GetPlayerContract(tw::kKeeper), 12 + 24);
  EXPECT_EQ(CountMessages(286), 1);
  EXPECT_EQ(CountMessages(1182), 0);
}

// A player who will not sign after all (his mood has turned since he said
// what he wants) is answered "Rejected", and nothing is signed.
TEST_F(ContractScreenTest, AnOfferHeWillNotSignIsRejected) {
  Open(tw::kKeeper);
  OfferWage(View().wantedWage);
  Player_SetMorale(tw::kKeeper, 0);
  EXPECT_EQ(Contract_Offer(nullptr), MENU_RESULT_REDRAW);
  EXPECT_EQ(GNW_GetPlayerWage(tw::kKeeper), 400 * 25);
  EXPECT_EQ(GNW_GetPlayerContract(tw::kKeeper), 12);
  EXPECT_EQ(CountMessages(286), 0);
  Redraw();
  EXPECT_EQ(View().answer, 873);
}

// Six years or more with his remaining ones: the opening still works out
// his wants at five years, so the wanted wage is never an earlier player's;
// later evaluations at six or more leave it.
TEST_F(ContractScreenTest, SixYearsOrMore) {
  Shape(tw::kForward, 0, 36);
  Open(tw::kForward);
  const int32_t atFive = View().wantedWage;  // 3 + 2 years

  Shape(tw::kDefender, 2, 0);
  Open(tw::kDefender);  // another player first
  ASSERT_NE(View().wantedWage, atFive);
  Shape(tw::kForward, 0, 60);
  Open(tw::kForward);  // 5 + 2 years
  EXPECT_EQ(View().wantedWage, atFive);
  const int32_t opening = View().wantedWage;
  ContractScreen_YearsStep(-1);  // 5 + 1 years: nothing computed
  Redraw();
  EXPECT_EQ(View().wantedYears, 1);
  EXPECT_EQ(View().wantedWage, opening);
}

// Quit drops the bid for a bought player: no answer slot, no bid, no pending
// contract; the player page opens and goes back to the office.
TEST_F(ContractScreenTest, QuitDropsTheBid) {
  AgreeTransfer(tw::kMidfielder);
  Open(tw::kMidfielder);
  EXPECT_EQ(Contract_Quit(nullptr), MENU_RESULT_LEAVE);
  EXPECT_EQ(MenuOption, 4);
  EXPECT_EQ(ReturnMenuOption, 3);
  EXPECT_EQ(PlayerPageReturnOption(), 3);
  EXPECT_EQ(MenuPlayer, tw::kMidfielder);
  EXPECT_EQ(GNW_FindBidInfoSlot(tw::kMidfielder), -1);
  for (int16_t s = 0; s < 4; ++s) EXPECT_NE(GNW_GetClubBidPlayer(kClub, s), tw::kMidfielder);
  EXPECT_EQ(GNW_HasPendingContracts(), 0);
  EXPECT_EQ(GNW_GetPlayerClub(tw::kMidfielder), tw::kLeagueClub);
}

// A bought player whose answer slot has gone cannot be completed: the offer
// says so and nothing moves (the transfer would otherwise stop the program).
TEST_F(ContractScreenTest, ATransferThatHasCollapsedIsNotSigned) {
  ASSERT_EQ(HumanDeals_AddPendingContract(1, tw::kMidfielder), 1);
  Open(tw::kMidfielder);
  OfferWage(View().wantedWage);
  EXPECT_EQ(Contract_Offer(nullptr), MENU_RESULT_LEAVE);
  EXPECT_EQ(MenuOption, 3);
  EXPECT_EQ(GNW_GetPlayerClub(tw::kMidfielder), tw::kLeagueClub);
  EXPECT_EQ(GNW_GetPlayerWage(tw::kMidfielder), 200 * 25);
  EXPECT_EQ(GNW_HasPendingContracts(), 0);
}

// The player line opens the player page, which brings the manager back; the
// next opening takes the request back.
TEST_F(ContractScreenTest, ThePlayerPageComesBack) {
  Open(tw::kKeeper);
  EXPECT_EQ(Contract_PlayerPage(nullptr), MENU_RESULT_LEAVE);
  EXPECT_EQ(NegotiationRequest, 2);
  EXPECT_EQ(MenuOption, 4);
  Open(tw::kKeeper);
  EXPECT_EQ(NegotiationRequest, 0);
}

// Opened without a player of the world the screen shows nothing to sign and
// its quit goes back to the office (the player accessors would stop the
// program on a number outside the world).
TEST_F(ContractScreenTest, NoPlayerTakesNoOffer) {
  for (int16_t player : {int16_t{-1}, tw::kPlayerCount}) {
    Open(player);
    EXPECT_EQ(View().player, -1);
    EXPECT_EQ(Contract_Offer(nullptr), 0);
    EXPECT_EQ(Contract_Quit(nullptr), MENU_RESULT_LEAVE);
    EXPECT_EQ(MenuOption, 3);
  }
}

// ---- the screen in the menu loop ----

namespace {

using menutest::gRightPresses;
using menutest::HoldRightButton;

// The screen over the keeper (a year of contract left) in the menu loop under
// the steps, the right button held a moment at each tick of `rightPresses`;
// answers whether the script ended it.
bool RunContractScreen(std::vector<uint32_t> rightPresses, const std::vector<menutest::Step>& steps) {
  Player_SetContract(tw::kKeeper, 12);
  MenuPlayer = tw::kKeeper;
  MenuOption = 14;
  gRightPresses = std::move(rightPresses);
  const int16_t poll = AddPollFunction(HoldRightButton, 1, 0);
  const bool ended = menutest::RunDriven(steps, 2000, [] { PushAndRunMenu(ContractMenu); });
  RemovePollFunction(poll);
  PlatSetMouseButton(1, false);
  return ended;
}

}  // namespace

// "Yes" of the relegation release, a right click on the years button (seen
// by the screen's own watch), then "Quit Negotiations".
TEST_F(ClubScreenRunTest, ContractScreenInTheMenuLoop) {
  ASSERT_TRUE(RunContractScreen({100}, {menutest::ClickAt(40, 235, 330), menutest::MoveTo(80, 200, 293),
                                        menutest::ClickAt(200, 171, 415)}));
  EXPECT_EQ(ContractScreen_View().relegationRelease, 1);
  EXPECT_EQ(ContractScreen_View().wantedRelegationRelease, 1);
  EXPECT_EQ(ContractScreen_View().years, 1);
  EXPECT_EQ(ContractScreen_View().wantedYears, 1);
  EXPECT_EQ(MenuOption, 4);
  EXPECT_EQ(PlayerPageReturnOption(), 3);
}

// A bought player signs at the opening offer (his wage, cut to what he
// wants): his transfer completes (shown on the news ticker, so in the menu
// loop), his pending contract goes and so does his place on the short list.
TEST_F(ClubScreenRunTest, ContractScreenSignsABoughtPlayer) {
  AgreeTransfer(tw::kMidfielder);
  ShortList_Add_Player(tw::kMidfielder);
  MenuPlayer = tw::kMidfielder;
  MenuOption = 14;
  // The offer, then a click that closes the news of the signing.
  ASSERT_TRUE(Run(ContractMenu, {menutest::ClickAt(40, 171, 380), menutest::ClickAt(160, 320, 240)}));
  const int32_t wanted = ContractScreen_View().wantedWage;
  ASSERT_LE(wanted, 200 * 25) << "his wage covers what he wants";
  EXPECT_EQ(ContractScreen_View().wageOffer, wanted);
  EXPECT_EQ(MenuOption, 3);
  EXPECT_EQ(GNW_GetPlayerClub(tw::kMidfielder), kClub);
  EXPECT_EQ(GNW_GetPlayerWage(tw::kMidfielder), wanted);
  EXPECT_EQ(GNW_GetPlayerContract(tw::kMidfielder), 24);
  EXPECT_EQ(GNW_HasPendingContracts(), 0);
  EXPECT_EQ(GNW_FindBidInfoSlot(tw::kMidfielder), -1);
  EXPECT_EQ(ShortList_Contains(tw::kMidfielder), 0);
}

// One right click takes one step off, also when it comes and goes while the
// screen redraws after a left click (the screen clears and is shown again):
// on the tens digit, a right click (-25), a left click (+25) and a right
// click during its redraw (-25), then "Quit Negotiations".
TEST_F(ClubScreenRunTest, ContractDigitsTakeOneStepARightClick) {
  ASSERT_TRUE(RunContractScreen({100, 215}, {menutest::MoveTo(40, 140, 263), menutest::ClickAt(200, 140, 263),
                                             menutest::ClickAt(400, 171, 415)}));
  const int32_t offered = ContractScreen_View().wageOffer;
  // The opening offer, as the screen makes it.
  ContractScreen_Reset();
  Open(tw::kKeeper);
  Redraw();
  EXPECT_EQ(View().wageOffer - offered, 25);
}

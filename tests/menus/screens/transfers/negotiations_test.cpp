// The Negotiations screen on the small test world: the opening amounts of
// both modes, the digit buttons with the budget stop and the asking-price
// limit, offers answered turn by turn, a deal concluded into a bid with its
// answer countdown, the refusal when no countdown slot is free, the clubs
// showing interest, the player page and back, the ways out, and a talk run
// in the menu loop until it concludes.
#include "menus/screens/transfers/negotiations.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "clubsim/clubfacade.h"
#include "clubsim/market_world.h"
#include "engine/poll.h"
#include "menus/club_screen.h"
#include "menus/front_end/front_end_controller.h"
#include "world/language_table.h"
#include "menus/system/menu_machine.h"
#include "menus/system/menu_primitives.h"
#include "menus/system/text_layout_watch.h"
#include "world/money_format.h"
#include "world/text_numbers.h"
#include "platform/platform.h"
#include "world/clubs.h"
#include "world/funcs.h"
#include "world/funcs_deals.h"
#include "world/funcs_finance.h"
#include "world/lists.h"
#include "world/players.h"
#include "support/menu_messages.h"

namespace {

constexpr int16_t kHuman = tw::kHumanClub;
constexpr int16_t kSeller = tw::kLeagueClub;   // budget 356,250
constexpr int16_t kBuyer = tw::kForeignClub;   // budget 37,600,000
constexpr int32_t kHumanBudget = 609375;
constexpr const char* kNoMoney = "You Don't Have The Money To Up Bid";

using menutest::CountMessages;

std::string ClubNameOf(int16_t club) { return GNW_GetClubName(GNW_GetClubDbId(club)); }

// Whether any of the club's four bid slots names the player.
bool ClubBidsFor(int16_t club, int16_t player) {
  for (int16_t slot = 0; slot < 4; ++slot)
    if (GNW_GetClubBidPlayer(club, slot) == player) return true;
  return false;
}

class NegotiationsTest : public ClubScreenTest {
 protected:
  void SetUp() override {
    ClubScreenTest::SetUp();
    MenuOption = 10;
    ReturnMenuOption = 24;
    // A midfielder of the selling club with no worth of his own but a market
    // price: his club asks 1,200,000 for him.
    target = market::AddPlayer(kSeller, 7, 200, 60);
    GNW_SetPlayerManPrice(target, 1200000);
  }
  void TearDown() override {
    SetHeadlessQuestionAnswer(0);
    ClubScreenTest::TearDown();
  }
  // Opens the screen for buying the target from the selling club.
  void OpenBuying() {
    MenuPlayer = target;
    MenuOtherClub = kSeller;
    Open();
  }
  // Opens the screen for a bid of the buying club for the human club's forward.
  static void OpenSelling(int32_t marketPrice) {
    GNW_SetPlayerManPrice(tw::kForward, marketPrice);
    MenuPlayer = tw::kForward;
    MenuOtherClub = kBuyer;
    Open();
  }
  static void Open() {
    SetMenuEvent(MENU_EVENT_INIT);
    Negotiations_Handler(nullptr);
    SetMenuEvent(MENU_EVENT_DRAW);
  }
  static void Redraw() { Negotiations_Handler(nullptr); }
  static const NegotiationsView& View() { return Negotiations_View(); }
  // Left clicks on digit button k.
  static void Raise(int k, int times = 1) {
    for (int i = 0; i < times; ++i) Negotiations_Digit(k, false);
    Redraw();
  }
  int16_t target = -1;
};

}  // namespace

// Buying: the offer opens at the smaller of his worth and the budget (here
// his worth, 0), the asking price at his club's price, which its first answer
// keeps. The player line names him; the bidder is the manager's club.
TEST_F(NegotiationsTest, BuyingOpensAtHisWorthAgainstTheAskingPrice) {
  ASSERT_EQ(GNW_GetPlayerValue(target), 0);
  ASSERT_EQ(GNW_GetPlayerAskingPrice(target), 1200000);
  MenuPlayer = tw::kMidfielder;
  MenuOtherClub = kSeller;
  Open();
  EXPECT_EQ(View().mode, NEGOTIATION_BUYING);
  // Name, nationality, position and side, age; a player without a side
  // (every keeper) has no blank before the comma.
  const auto line = [](int16_t p) {
    const std::string side = GetTextNoAddr(GNW_GetSideTextNo(p));
    return std::string(GNW_GetPlayerName(p)) + ", " + GNW_GetNationalityString(GNW_GetPlayerNationality(p)) + ", " +
           GetTextNoAddr(564 + GNW_GetPositionType(p)) + (side.empty() ? "" : " " + side) + ", " +
           std::to_string(GNW_GetPlayerAge(p)) + " yrs";
  };
  EXPECT_EQ(View().playerLine, line(tw::kMidfielder));
  EXPECT_EQ(std::string(View().playerLine).find(" ,"), std::string::npos);
  MenuPlayer = tw::kKeeper;
  Open();
  EXPECT_EQ(View().playerLine, line(tw::kKeeper));
  Player_SetSide(tw::kMidfielder, 1);
  MenuPlayer = tw::kMidfielder;
  Open();
  EXPECT_NE(GetTextNoAddr(GNW_GetSideTextNo(tw::kMidfielder))[0], '\0');
  EXPECT_EQ(View().playerLine, line(tw::kMidfielder));

  OpenBuying();
  EXPECT_EQ(View().player, target);
  EXPECT_EQ(View().offer, 0);
  EXPECT_EQ(View().asking, 1200000);
  EXPECT_EQ(View().turn, 0);
  EXPECT_EQ(View().bidder, kHuman);
  EXPECT_EQ(View().seller, kSeller);
  EXPECT_EQ(View().bidderName, ClubNameOf(kHuman));
  EXPECT_EQ(View().sellerName, ClubNameOf(kSeller));
  EXPECT_STREQ(View().otherAmount, PriceToFullStr(1200000));
  EXPECT_STREQ(View().otherClause, "");
  EXPECT_EQ(View().answerText, -1);
  const int16_t askDigits[NEGOTIATION_DIGITS] = {0, 1, 2, 0, 0, 0, 0, 0};
  for (int k = 0; k < NEGOTIATION_DIGITS; ++k) {
    EXPECT_EQ(View().offerDigits[k], 0) << k;
    EXPECT_EQ(View().askDigits[k], askDigits[k]) << k;
  }
}

// Selling: the asking price opens at his market price (his worth without
// one), the buying club's offer at its first answer; no clause is shown.
TEST_F(NegotiationsTest, SellingOpensAtTheMarketPriceWithTheBiddersAnswer) {
  OpenSelling(2000000);
  EXPECT_EQ(View().mode, NEGOTIATION_SELLING);
  EXPECT_EQ(View().asking, 2000000);
  int16_t patience = 0;
  const int32_t offer = GNW_EvaluateBidForPlayer(tw::kForward, 2000000, 0, kBuyer, &patience, 0, 0);
  EXPECT_GT(offer, 0);
  EXPECT_LE(offer, 2000000);
  EXPECT_EQ(View().offer, offer);
  EXPECT_EQ(View().bidder, kBuyer);
  EXPECT_EQ(View().seller, kHuman);
  EXPECT_EQ(View().bidderName, ClubNameOf(kBuyer));
  EXPECT_STREQ(View().otherAmount, PriceToFullStr(offer));
  EXPECT_STREQ(View().otherClause, "");
  EXPECT_LE(View().patience, NEGOTIATION_PATIENCE_MAX);
  EXPECT_EQ(View().askDigits[1], 2);

  GNW_SetPlayerManPrice(tw::kForward, -1);
  OpenSelling(-1);
  EXPECT_EQ(View().asking, GNW_GetPlayerValue(tw::kForward));
}

// Selling, an offer of nothing says why in the answer box. The asking price
// on the table opens at nothing for a price set at nothing, or for no price
// set and a value of nothing (the "Nominal" player): the club offers nothing
// until the manager sets a price. A club that will pay no fee for him offers
// nothing at any price; a price far beyond what a club will pay haggles its
// offer down to nothing, and a lower one would hear an offer. "Rejected"
// stands above the note; an offer of something clears it.
TEST_F(NegotiationsTest, AnOfferOfNothingSaysWhy) {
  const int16_t nominal = market::AddPlayer(kHuman, 7, 200, 60);  // no worth of his own
  ASSERT_EQ(GNW_GetPlayerValue(nominal), 0);
  market::SetStats(3, 90, 90);
  const int16_t valued = market::AddPlayer(kHuman, 7, 200, 60, 3);
  ASSERT_GT(GNW_GetPlayerValue(valued), 0);
  const int32_t sellerBalance = Club_GetBalance(kSeller);
  Club_SetBalance(kSeller, 0);
  ASSERT_EQ(GNW_GetClubSpendingBudget(kSeller), 0);
  const struct {
    const char* what;
    int16_t player;
    int32_t price;
    int16_t bidder;
    int32_t asking;
    int16_t note;
  } cases[] = {
      {"a nominal value and no price set", nominal, -1, kBuyer, 0, NEGOTIATION_NO_ASKING_PRICE_TEXT},
      {"a price set at nothing", valued, 0, kBuyer, 0, NEGOTIATION_NO_ASKING_PRICE_TEXT},
      {"a bidder that can spend nothing", valued, 2000000, kSeller, 2000000, NEGOTIATION_NO_FEE_TEXT},
      {"an offer", valued, 2000000, kBuyer, 2000000, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GNW_SetPlayerManPrice(c.player, c.price);
    MenuPlayer = c.player;
    MenuOtherClub = c.bidder;
    Open();
    ASSERT_EQ(View().mode, NEGOTIATION_SELLING);
    EXPECT_EQ(View().asking, c.asking);
    EXPECT_EQ(View().offer == 0, c.note != -1) << View().offer;
    EXPECT_EQ(View().noteText, c.note);
  }
  // Fifty million from a club that can spend 356,250: its haggling takes
  // its offer down to nothing, and a lower price would hear one.
  Club_SetBalance(kSeller, sellerBalance);
  GNW_SetPlayerManPrice(valued, NEGOTIATION_ASK_LIMIT);
  MenuPlayer = valued;
  MenuOtherClub = kSeller;
  Open();
  EXPECT_EQ(View().offer, 0);
  EXPECT_EQ(View().noteText, NEGOTIATION_ASK_LESS_TEXT);
  // The nominal player priced at 100,000: his club's board puts no worth on
  // him either, so the bidder still offers nothing and says so.
  GNW_SetPlayerManPrice(nominal, -1);
  MenuPlayer = nominal;
  MenuOtherClub = kBuyer;
  Open();
  ASSERT_EQ(GNW_GetPlayerAskingPrice(nominal), 0);
  Raise(2);
  EXPECT_EQ(View().asking, 100000);
  EXPECT_EQ(View().offer, 0);
  EXPECT_EQ(View().noteText, NEGOTIATION_NO_FEE_TEXT);
  EXPECT_EQ(View().noteAlone, NEGOTIATION_NO_FEE_TEXT);
  EXPECT_EQ(View().answerAlone, -1);
  // "Offer Price" against it: "Rejected", and the note under it.
  EXPECT_EQ(Negotiations_Offer(), MENU_RESULT_REDRAW);
  Redraw();
  EXPECT_EQ(View().answerText, 873);
  EXPECT_EQ(View().noteText, NEGOTIATION_NO_FEE_TEXT);
  EXPECT_EQ(View().answerAbove, 873);
  EXPECT_EQ(View().noteBelow, NEGOTIATION_NO_FEE_TEXT);
  EXPECT_EQ(View().answerAlone, -1);
  EXPECT_EQ(View().noteAlone, -1);
  EXPECT_STREQ(GetTextNoAddr(NEGOTIATION_NO_ASKING_PRICE_TEXT), "Set an asking price to hear their offer");
  EXPECT_STREQ(GetTextNoAddr(NEGOTIATION_NO_FEE_TEXT), "They will pay no fee for him");
  EXPECT_STREQ(GetTextNoAddr(NEGOTIATION_ASK_LESS_TEXT), "Too dear for them: ask less to hear an offer");
}

// The asking price moves by the buttons' steps: never above 50,000,000 nor
// below 0; 49,500,000 and a step of 1,000,000 make 50,000,000.
TEST_F(NegotiationsTest, TheAskingPriceStopsAtFiftyMillionAndAtNothing) {
  OpenSelling(49500000);
  ASSERT_EQ(View().asking, 49500000);
  const struct {
    int k;
    bool subtract;
    int32_t asking;
  } steps[] = {
      {1, false, 50000000}, {4, false, 50000000}, {0, true, 40000000}, {3, true, 39990000},
      {0, true, 29990000},  {0, true, 19990000},  {0, true, 9990000},  {0, true, 0},
      {4, true, 0},         {4, false, 1000},     {2, false, 101000},
  };
  for (const auto& s : steps) {
    EXPECT_EQ(Negotiations_Digit(s.k, s.subtract), MENU_RESULT_REDRAW);
    EXPECT_EQ(View().asking, s.asking) << s.k << (s.subtract ? " down" : " up");
  }
  Redraw();
  const int16_t digits[NEGOTIATION_DIGITS] = {0, 0, 1, 0, 1, 0, 0, 0};
  for (int k = 0; k < NEGOTIATION_DIGITS; ++k) EXPECT_EQ(View().askDigits[k], digits[k]) << k;
  EXPECT_EQ(Negotiations_Digit(5, false), 0) << "no button past the fifth";
  EXPECT_EQ(CountMessages(kNoMoney), 0);
}

// The offer stops at the club's spending budget: the click that reaches it
// shows the message, and at the budget a click keeps the offer there. Accept
// against a price above the budget offers the budget.
TEST_F(NegotiationsTest, AnOfferAtTheBudgetCannotBeRaised) {
  ASSERT_EQ(GNW_GetClubSpendingBudget(kHuman), kHumanBudget);
  OpenBuying();
  Negotiations_Digit(2, false);
  EXPECT_EQ(View().offer, 100000);
  EXPECT_EQ(CountMessages(kNoMoney), 0);
  Negotiations_Digit(1, false);
  EXPECT_EQ(View().offer, kHumanBudget);
  EXPECT_EQ(CountMessages(kNoMoney), 1);
  Negotiations_Digit(4, false);
  EXPECT_EQ(View().offer, kHumanBudget);
  EXPECT_EQ(CountMessages(kNoMoney), 2);
  Negotiations_Digit(4, true);
  EXPECT_EQ(View().offer, kHumanBudget - 1000);
  Negotiations_Digit(0, true);
  EXPECT_EQ(View().offer, 0);

  EXPECT_EQ(Negotiations_Accept(), MENU_RESULT_REDRAW);
  EXPECT_EQ(View().offer, kHumanBudget);
  EXPECT_EQ(CountMessages(kNoMoney), 3);
  EXPECT_FALSE(ClubBidsFor(kHuman, target));
  EXPECT_EQ(MenuOption, 10);
}

// An offer below the asking price is rejected and counts a turn; the seller
// comes down. The first offer that meets the rounded asking price concludes:
// the manager's club bids in its first free slot (slot 1: position code 1),
// the player's answer countdown starts, and the screen goes back to the
// player page.
TEST_F(NegotiationsTest, AFirstOfferMeetingTheAskingPriceConcludes) {
  GNW_AddToClubBalance(kHuman, 20000000);
  GNW_SetClubBid(kHuman, 0, tw::kItalian, 100, 0);
  OpenBuying();
  Raise(1);
  Raise(2, 2);
  ASSERT_EQ(View().offer, 1200000);
  ASSERT_EQ(GNW_FindBidInfoSlot(target), -1);
  EXPECT_EQ(Negotiations_Offer(), MENU_RESULT_LEAVE);
  EXPECT_EQ(View().turn, 1);
  EXPECT_EQ(GNW_GetClubBidPlayer(kHuman, 1), target);
  EXPECT_EQ(GNW_GetClubBidPrice(kHuman, 1), 12000);
  EXPECT_EQ(GNW_GetClubBidClause(kHuman, 1), 0);
  EXPECT_GE(GNW_FindBidInfoSlot(target), 0);
  EXPECT_EQ(MenuOption, 4);
  EXPECT_EQ(NegotiationRequest, 0);
}

TEST_F(NegotiationsTest, AnOfferBelowTheAskingPriceIsRejected) {
  GNW_AddToClubBalance(kHuman, 20000000);
  OpenBuying();
  Raise(1);
  EXPECT_EQ(Negotiations_Offer(), MENU_RESULT_REDRAW);
  Redraw();
  EXPECT_EQ(View().turn, 1);
  EXPECT_EQ(View().previousOffer, 1000000);
  EXPECT_EQ(View().answerText, 873);
  EXPECT_LT(View().asking, 1200000) << "the seller comes down";
  EXPECT_GT(View().asking, 1000000);
  EXPECT_FALSE(ClubBidsFor(kHuman, target));
  // The same offer again leaves the asking price where it is.
  const int32_t asking = View().asking;
  EXPECT_EQ(Negotiations_Offer(), MENU_RESULT_REDRAW);
  EXPECT_EQ(View().turn, 2);
  EXPECT_EQ(View().asking, asking);
  EXPECT_EQ(MenuOption, 10);
}

// The clause: "Yes" asks for it, "No" drops it; the next answer is given
// with it and shows it beside the other side's amount.
TEST_F(NegotiationsTest, TheClauseIsSetAndAnsweredWith) {
  OpenSelling(2000000);
  const int32_t without = View().offer;
  Negotiations_SetClause(1);
  Negotiations_SetClause(1);
  Redraw();
  EXPECT_EQ(View().clause, 1) << "Yes twice is still Yes";
  EXPECT_EQ(View().clauseShown, 1);
  EXPECT_EQ(View().yesColour, 1);
  EXPECT_EQ(View().noColour, 0);
  EXPECT_STREQ(View().otherClause, "+25% Sell On Clause");
  int16_t patience = 0;
  EXPECT_EQ(View().offer, GNW_EvaluateBidForPlayer(tw::kForward, 2000000, 0, kBuyer, &patience, 0, 1));
  Negotiations_SetClause(0);
  Redraw();
  EXPECT_EQ(View().clause, 0);
  EXPECT_STREQ(View().otherClause, "");
  EXPECT_EQ(View().offer, without);
}

// Selling, opened from the in-tray: Accept takes the buying club's offer.
// Its bid is made, the countdown started, the agreed sale gone, and the
// screen goes back to the in-tray.
TEST_F(NegotiationsTest, AcceptingABidFromTheInTrayConcludes) {
  GNW_AddHumanSale(1, tw::kForward, kBuyer);
  NegotiationInTray = 1;
  OpenSelling(2000000);
  const int32_t offer = View().offer;
  ASSERT_GT(offer, 0);
  EXPECT_EQ(Negotiations_Accept(), MENU_RESULT_LEAVE);
  EXPECT_EQ(GNW_GetClubBidPlayer(kBuyer, 0), tw::kForward);
  EXPECT_EQ(GNW_GetClubBidPrice(kBuyer, 0), offer / 100);
  EXPECT_GE(GNW_FindBidInfoSlot(tw::kForward), 0);
  EXPECT_EQ(GNW_HasHumanSales(), 0);
  EXPECT_EQ(MenuOption, 59);
  EXPECT_EQ(ReturnMenuOption, 10);
  EXPECT_EQ(NegotiationInTray, 0);
}

// With every answer countdown slot taken nothing is bid: our message, the
// sale still waiting, the screen kept.
TEST_F(NegotiationsTest, NoFreeCountdownSlotRefusesTheDeal) {
  for (int16_t slot = 0; slot < NUM_BID_INFOS; ++slot) BidInfo_SetPlayer(slot, tw::kDefender);
  GNW_AddHumanSale(1, tw::kForward, kBuyer);
  NegotiationInTray = 1;
  OpenSelling(2000000);
  EXPECT_EQ(Negotiations_Accept(), MENU_RESULT_REDRAW);
  EXPECT_EQ(CountMessages(LanguageTextTable[NEGOTIATION_NO_ANSWER_SLOT_TEXT]), 1);
  EXPECT_FALSE(ClubBidsFor(kBuyer, tw::kForward));
  EXPECT_EQ(GNW_FindBidInfoSlot(tw::kForward), -1);
  for (int16_t slot = 0; slot < NUM_BID_INFOS; ++slot) ASSERT_EQ(GNW_GetBidInfoPlayer(slot), tw::kDefender);
  EXPECT_EQ(GNW_FindHumanSales(1), tw::kForward);
  EXPECT_EQ(MenuOption, 10);
  EXPECT_EQ(NegotiationInTray, 1);

  // A player who has a countdown already needs no free slot.
  BidInfo_SetPlayer(7, tw::kForward);
  EXPECT_EQ(Negotiations_Accept(), MENU_RESULT_LEAVE);
  EXPECT_TRUE(ClubBidsFor(kBuyer, tw::kForward));
  EXPECT_EQ(GNW_FindBidInfoSlot(tw::kForward), 7);
}

// The other clubs' bids for the player, three lines at most in club order,
// a bid with the clause marked; lines without a bid are empty.
TEST_F(NegotiationsTest, ClubsShowingInterest) {
  OpenBuying();
  for (const char* line : View().interest) EXPECT_STREQ(line, "");
  GNW_SetClubBid(kBuyer, 0, target, 12345, 1);
  GNW_SetClubBid(kHuman, 2, target, 5000, 0);
  OpenBuying();
  EXPECT_EQ(View().interest[0], ClubNameOf(kHuman) + " 500000 ");
  EXPECT_EQ(View().interest[1], ClubNameOf(kBuyer) + " 1234500 +25% Sell On Clause");
  EXPECT_STREQ(View().interest[2], "");
  GNW_SetClubBid(tw::kMinorClub, 3, target, 1, 0);
  GNW_SetClubBid(201, 0, target, 2, 0);
  OpenBuying();
  EXPECT_EQ(View().interest[2], ClubNameOf(tw::kMinorClub) + " 100 ");
}

// The player line opens the player page and the talk goes on when the
// manager comes back; opened afresh, it starts again.
TEST_F(NegotiationsTest, ThePlayerPageKeepsTheTalk) {
  GNW_AddToClubBalance(kHuman, 20000000);
  OpenBuying();
  Raise(1);
  Negotiations_Offer();
  const int32_t asking = View().asking;
  EXPECT_EQ(Negotiations_PlayerPage(), MENU_RESULT_LEAVE);
  EXPECT_EQ(MenuOption, 4);
  EXPECT_EQ(NegotiationRequest, 1);
  EXPECT_EQ(NegotiationBusy, 1);
  MenuOption = 10;
  Open();
  EXPECT_EQ(NegotiationRequest, 0);
  EXPECT_EQ(NegotiationBusy, 0);
  EXPECT_EQ(View().turn, 1);
  EXPECT_EQ(View().offer, 1000000);
  EXPECT_EQ(View().asking, asking);
  Open();
  EXPECT_EQ(View().turn, 0);
  EXPECT_EQ(View().offer, 0);
}

// Quit withdraws the agreed sale and goes back where the talk came from.
TEST_F(NegotiationsTest, QuitGoesBackWhereTheTalkCameFrom) {
  const struct {
    const char* what;
    bool selling, inTray;
    int16_t option, returnOption;
  } cases[] = {
      {"buying: the player page", false, false, 4, 24},
      {"buying is never the in-tray's", false, true, 4, 24},
      {"selling: the office", true, false, 3, 10},
      {"from the in-tray", true, true, 59, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ReturnMenuOption = 24;
    MenuOption = 10;
    GNW_ClearHumanSales();
    GNW_AddHumanSale(1, c.selling ? tw::kForward : target, kBuyer);
    NegotiationInTray = c.inTray ? 1 : 0;
    if (c.selling)
      OpenSelling(2000000);
    else
      OpenBuying();
    EXPECT_EQ(Negotiations_Quit(), MENU_RESULT_LEAVE);
    EXPECT_EQ(MenuOption, c.option);
    EXPECT_EQ(ReturnMenuOption, c.returnOption);
    EXPECT_EQ(NegotiationInTray, 0);
    EXPECT_EQ(GNW_HasHumanSales(), 0);
    EXPECT_FALSE(ClubBidsFor(kBuyer, c.selling ? tw::kForward : target));
  }
}

// ---- the screen in the menu loop ----

namespace {

class NegotiationsRunTest : public ClubScreenRunTest {
 protected:
  void SetUp() override {
    ClubScreenRunTest::SetUp();
    target = market::AddPlayer(kSeller, 7, 200, 60);
    GNW_SetPlayerManPrice(target, 1200000);
    GNW_AddToClubBalance(kHuman, 20000000);
    MenuPlayer = target;
    MenuOtherClub = kSeller;
    MenuOption = 10;
  }
  int16_t target = -1;
};

}  // namespace

// Digit button k is centred on (80 + 29 k, 229); "Offer" on (171, 335).
// 1,000,000 is turned down; 100,000 more meets the seller and concludes, and
// the news of the bid waits for a click.
TEST_F(NegotiationsRunTest, DigitsAndOffersUntilTheDealIsDone) {
  ASSERT_TRUE(Run(NegotiationsMenu, {menutest::ClickAt(40, 80 + 29, 229), menutest::ClickAt(160, 171, 335),
                                     menutest::ClickAt(280, 80 + 58, 229), menutest::ClickAt(400, 171, 335),
                                     menutest::ClickAt(520, 320, 240)}));
  EXPECT_EQ(MenuOption, 4);
  EXPECT_EQ(Negotiations_View().turn, 2);
  EXPECT_EQ(GNW_GetClubBidPlayer(kHuman, 0), target);
  EXPECT_EQ(GNW_GetClubBidPrice(kHuman, 0), 11000);
  EXPECT_GE(GNW_FindBidInfoSlot(target), 0);
}

namespace {

// The right button held from tick 200 to 230 of a run (the pointer put where
// the script moved it).
void RightButtonPoll() {
  const uint32_t at = PlatRawTicks() - menutest::gDriver.start;
  PlatSetMouseButton(1, at >= 200 && at < 230);
}

}  // namespace

// A right click on a digit button takes its step away: 10,000,000 up with
// the left button, 1,000,000 down with the right, then "Quit Negotiations"
// (on (171, 405)) back to the player page.
TEST_F(NegotiationsRunTest, TheRightButtonStepsDown) {
  const int16_t poll = AddPollFunction(RightButtonPoll, 1, 0);
  const bool ended = Run(NegotiationsMenu, {menutest::ClickAt(40, 80, 229), menutest::MoveTo(150, 80 + 29, 229),
                                            menutest::ClickAt(320, 171, 405)});
  RemovePollFunction(poll);
  PlatSetMouseButton(1, false);
  ASSERT_TRUE(ended);
  EXPECT_EQ(MenuOption, 4);
  EXPECT_EQ(Negotiations_View().offer, 9000000);
  EXPECT_FALSE(ClubBidsFor(kHuman, target));
}

// Both ways of the talk under the text layout watch, three clubs showing
// interest (one with the clause): every text stays in its place and reads
// (grabs).
TEST_F(NegotiationsRunTest, EveryTextOfTheTalkReads) {
  const struct {
    const char* name;
    int16_t player, otherClub;
    int quitX;  // "Quit Negotiations" under the panel of the amount the manager sets
  } talks[] = {
      {"buying", target, kSeller, 171},
      {"selling", tw::kForward, kBuyer, 469},
  };
  GNW_SetPlayerManPrice(tw::kForward, 2000000);
  for (const auto& talk : talks) {
    SCOPED_TRACE(talk.name);
    GNW_SetClubBid(tw::kOutsideClub, 2, talk.player, 5000, 0);
    GNW_SetClubBid(kBuyer, 0, talk.player, 12345, 1);
    GNW_SetClubBid(tw::kMinorClub, 3, talk.player, 1, 0);
    MenuPlayer = talk.player;
    MenuOtherClub = talk.otherClub;
    MenuOption = 10;
    TextFit_Enable(true);
    const bool ran =
        Run(NegotiationsMenu, {menutest::KeyAt(30, "ScrollLock"), menutest::ClickAt(60, talk.quitX, 405)});
    const std::vector<std::string> faults = TextFit_Faults();
    const std::vector<std::string> contrast = TextFit_ContrastFaults();
    TextFit_Enable(false);
    ASSERT_TRUE(ran);
    for (const char* line : Negotiations_View().interest) EXPECT_STRNE(line, "");
    EXPECT_EQ(faults, std::vector<std::string>{});
    EXPECT_EQ(contrast, std::vector<std::string>{});
    menutest::KeepGrab(std::string("negotiations_") + talk.name + ".tga");
  }
}

// The Negotiations screen (see negotiations.h).
#include "menus/screens/transfers/negotiations.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "clubsim/clubfacade.h"
#include "engine/debug.h"
#include "engine/reset.h"
#include "menus/front_end/front_end_controller.h"
#include "menus/screens/club/player_page.h"
#include "menus/system/menu_machine.h"
#include "world/money_format.h"
#include "world/text_numbers.h"
#include "world/funcs.h"
#include "world/funcs_deals.h"
#include "world/funcs_finance.h"
#include "world/lists.h"

int16_t NegotiationInTray = 0;

namespace {

constexpr int16_t kTalksTitle = 1659;       // "Negotiations"
constexpr int16_t kNoMoneyToUpBid = 1115;   // "You Don't Have The Money To Up Bid"
constexpr int16_t kTalksRejected = 873;     // "Rejected"
constexpr int16_t kClauseText = 1197;       // "25% Sell On Clause"
constexpr int16_t kPlusText = 1198;         // "+"
constexpr int16_t kTalksYears = 185;        // "yrs"
constexpr int16_t kTalksPositionWords = 564;  // "Keeper", "Defender", "Midfielder", "Forward"
constexpr int16_t kTalksWorldClubs = 250;
constexpr int16_t kReservePoolClub = 252;
constexpr int16_t kInTrayOption = 59;
constexpr int16_t kTalksPlayerPageOption = 4;
constexpr int16_t kTalksOfficeOption = 3;
constexpr int16_t kTalksThisOption = 10;
constexpr int16_t kTalksRightButtonTimer = 0x4E47;
// The position code of a bid in each of a club's four bid slots.
constexpr int16_t kSlotPositions[4] = {0, 1, 5, 11};

struct NegotiationsState {
  NegotiationsView view{};
};
NegotiationsState gNeg;

NegotiationsView& TalksV() { return gNeg.view; }

int16_t TalksHumanClub() { return GNW_GetHumanClub(MenuManager); }
bool Buying() { return TalksV().mode == NEGOTIATION_BUYING; }
// The club that makes the bid: the manager's when buying, the other club when selling.
int16_t BiddingClub() { return Buying() ? TalksHumanClub() : TalksV().otherClub; }

int16_t TalksCrestOf(int16_t club) { return ClubCrestIcon(club, 0); }

void TalksClubName(int16_t club, char* out, size_t size) {
  const char* name = IsWorldClub(club) ? GNW_GetClubName(GNW_GetClubDbId(club)) : nullptr;
  std::snprintf(out, size, "%s", name ? name : "");
}

int32_t ClampMoney64(int64_t amount) {
  return static_cast<int32_t>(std::clamp<int64_t>(amount, INT32_MIN, INT32_MAX));
}

void Message(int16_t text) { DoMessageBox(GetTextNoAddr(text), 0); }

void Log(const char* what) {
  const NegotiationsView& v = TalksV();
  DPRINT(DEBUG_GENERAL, 10, "Negotiations(): %s player %d club %d %s turn %d offer %d ask %d patience %d clause %d\n",
         what, v.player, v.otherClub, Buying() ? "buying" : "selling", v.turn, v.offer, v.asking, v.patience,
         v.clause);
}

// The computer side's answer to the amounts on the table: the selling club's
// asking price when buying, the bidding club's offer when selling.
void TalksEvaluate() {
  NegotiationsView& v = TalksV();
  int16_t patience = v.patience;
  if (Buying())
    v.asking = GNW_EvaluatePlayerOffer(v.player, v.offer, v.previousOffer, v.asking, v.turn, v.otherClub, &patience,
                                       v.clause);
  else
    v.offer = GNW_EvaluateBidForPlayer(v.player, v.asking, v.turn, v.otherClub, &patience, 0, v.clause);
  // Only shown: the computer side never walks out.
  v.patience = std::clamp<int16_t>(patience, 0, NEGOTIATION_PATIENCE_MAX);
  v.clauseShown = v.clause;
  v.evaluated = true;
}

// The other clubs' bids for the player, three at most, in club and slot order.
void CollectInterest() {
  NegotiationsView& v = TalksV();
  for (auto& line : v.interest) line[0] = '\0';
  int n = 0;
  for (int16_t club = 0; club < kTalksWorldClubs && n < NEGOTIATION_INTEREST_LINES; ++club) {
    for (int16_t slot = 0; slot < 4 && n < NEGOTIATION_INTEREST_LINES; ++slot) {
      if (GNW_GetClubBidPlayer(club, slot) != v.player) continue;
      char name[48];
      TalksClubName(club, name, sizeof name);
      const int64_t price = int64_t{GNW_GetClubBidPrice(club, slot)} * 100;
      const bool clause = GNW_GetClubBidClause(club, slot) != 0;
      std::snprintf(v.interest[n], sizeof v.interest[n], "%s %lld %s%s", name, static_cast<long long>(price),
                    clause ? GetTextNoAddr(kPlusText) : "", clause ? GetTextNoAddr(kClauseText) : "");
      ++n;
    }
  }
}

void TalksBuildPlayerLine() {
  NegotiationsView& v = TalksV();
  const int16_t p = v.player;
  const char* name = GNW_GetPlayerName(p);
  const char* nationality = GNW_GetNationalityString(GNW_GetPlayerNationality(p));
  // A keeper has no side: no blank before the comma then.
  const char* side = GetTextNoAddr(GNW_GetSideTextNo(p));
  std::snprintf(v.playerLine, sizeof v.playerLine, "%s, %s, %s%s%s, %d %s", name ? name : "",
                nationality ? nationality : "", GetTextNoAddr(kTalksPositionWords + GNW_GetPositionType(p)),
                side && *side ? " " : "", side ? side : "", GNW_GetPlayerAge(p), GetTextNoAddr(kTalksYears));
}

// Selling, an offer of nothing says why: the asking price on the table is
// nothing (his value is nominal and no price is set); the club would offer
// nothing even for the least asking price the buttons make (it can spend
// nothing, or puts no worth on him); or the price is beyond it, and a lower
// one would hear an offer. -1 for an offer of something, or when buying.
int16_t TalksNothingOfferedNote() {
  const NegotiationsView& v = TalksV();
  if (Buying() || v.offer != 0) return -1;
  if (v.asking == 0) return NEGOTIATION_NO_ASKING_PRICE_TEXT;
  int16_t patience = 0;
  const int32_t least = GNW_EvaluateBidForPlayer(v.player, NegotiationStep(NEGOTIATION_STEPS - 1), v.turn,
                                                 v.otherClub, &patience, 0, v.clause);
  return least > 0 ? NEGOTIATION_ASK_LESS_TEXT : NEGOTIATION_NO_FEE_TEXT;
}

void TalksRefresh() {
  NegotiationsView& v = TalksV();
  if (!v.evaluated) TalksEvaluate();
  TalksBuildPlayerLine();
  const int16_t bidder = BiddingClub();
  v.bidder = bidder;
  v.bidderCrest = TalksCrestOf(bidder);
  TalksClubName(bidder, v.bidderName, sizeof v.bidderName);
  if (v.sellerIsReserveSlot) {
    // A reserve-pool player: the club that holds his slot, if any.
    const int16_t holder = v.seller >= 0 && v.seller < NUM_RESERVE_SLOTS ? Reserve_GetClub(v.seller) : int16_t{-1};
    v.sellerCrest = TalksCrestOf(holder);
    TalksClubName(holder, v.sellerName, sizeof v.sellerName);
  } else {
    v.sellerCrest = TalksCrestOf(v.seller);
    TalksClubName(v.seller, v.sellerName, sizeof v.sellerName);
  }
  GNW_SplitMoneyDigitsRounded(1, v.offer, v.asking);
  std::copy(MoneyDigits[0], MoneyDigits[0] + NEGOTIATION_DIGITS, v.offerDigits);
  std::copy(MoneyDigits[1], MoneyDigits[1] + NEGOTIATION_DIGITS, v.askDigits);
  std::snprintf(v.otherAmount, sizeof v.otherAmount, "%s", PriceToFullStr(Buying() ? v.asking : v.offer));
  std::snprintf(v.otherClause, sizeof v.otherClause, "%s%s", v.clauseShown ? GetTextNoAddr(kPlusText) : "",
                v.clauseShown ? GetTextNoAddr(kClauseText) : "");
  v.clauseColour = v.clause ? 1 : 0;
  v.yesColour = v.clause ? 1 : 0;
  v.noColour = v.clause ? 0 : 1;
  v.answerText = v.answerShown ? kTalksRejected : int16_t{-1};
  v.noteText = TalksNothingOfferedNote();
  const bool both = v.answerText != -1 && v.noteText != -1;
  v.answerAlone = both ? int16_t{-1} : v.answerText;
  v.noteAlone = both ? int16_t{-1} : v.noteText;
  v.answerAbove = both ? v.answerText : int16_t{-1};
  v.noteBelow = both ? v.noteText : int16_t{-1};
  CollectInterest();
}

void Open() {
  NegotiationsView& v = TalksV();
  SetScreenHeader(2);
  v.answerShown = false;
  v.evaluated = false;
  // Back on this screen: the player page's deal rows work again.
  NegotiationRequest = 0;
  NegotiationBusy = 0;
  v.player = MenuPlayer;
  v.otherClub = MenuOtherClub;
  const int16_t human = TalksHumanClub();
  const int16_t club = GNW_GetPlayerClub(v.player);
  v.mode = club != human ? NEGOTIATION_BUYING : NEGOTIATION_SELLING;
  // The in-tray only ever brings a club's bid for one of the manager's own
  // players: a mark left by a talk not ended here does not follow a purchase.
  if (v.mode == NEGOTIATION_BUYING) NegotiationInTray = 0;
  if (!v.keepState) {
    v.sellerIsReserveSlot = club == kReservePoolClub;
    v.seller = v.sellerIsReserveSlot ? GNW_GetPlayerReserveSlot(v.player) : club;
    v.turn = 0;
    v.previousOffer = 0;
    v.patience = 0;
    v.clause = 0;
    v.clauseShown = 0;
    if (Buying()) {
      v.offer = std::max(0, std::min(GNW_GetPlayerValue(v.player), GNW_GetClubSpendingBudget(human)));
      v.asking = GNW_GetPlayerAskingPrice(v.player);
      if (v.asking < v.offer) v.offer = v.asking;
    } else {
      // His market price when one is set (a price of nothing too), else his
      // value: the price every screen shows for him.
      v.asking = PlayerShownPrice(v.player);
      int16_t patience = 0;
      v.offer = GNW_EvaluateBidForPlayer(v.player, v.asking, 0, v.otherClub, &patience, 0, 0);
      v.patience = std::clamp<int16_t>(patience, 0, NEGOTIATION_PATIENCE_MAX);
    }
  }
  v.keepState = false;
  Log("open");
}

// Where the screen goes when the talk ends, concluded or not.
int16_t TalksLeave() {
  NegotiationsView& v = TalksV();
  GNW_RemoveHumanSale(v.player);
  NegotiationRequest = 0;
  NegotiationBusy = 0;
  v.keepState = false;
  if (NegotiationInTray) {
    MenuOption = kInTrayOption;
    ReturnMenuOption = kTalksThisOption;
    NegotiationInTray = 0;
  } else if (Buying()) {
    MenuOption = kTalksPlayerPageOption;
  } else {
    MenuOption = kTalksOfficeOption;
    ReturnMenuOption = kTalksThisOption;
  }
  return MENU_RESULT_LEAVE;
}

// The deal agreed: the bidding club's bid, with its answer countdown.
// Answers whether the bid was made.
bool Conclude() {
  NegotiationsView& v = TalksV();
  const int16_t bidder = BiddingClub();
  if (!IsWorldClub(bidder)) {
    Log("no bidding club for");
    return false;
  }
  // Every bid waits for its answer in a countdown slot: with none free (and
  // none of the player's own) no bid is made at all.
  const int16_t ownSlot = GNW_FindBidInfoSlot(v.player);
  const int16_t freeSlot = GNW_FindFreeBidInfoSlot();
  if (ownSlot == -1 && freeSlot == -1) {
    Log("no answer slot free for");
    Message(NEGOTIATION_NO_ANSWER_SLOT_TEXT);
    return false;
  }
  int16_t position = -1;
  for (int16_t slot = 0; slot < 4 && position == -1; ++slot)
    if (GNW_GetClubBidPlayer(bidder, slot) == -1) position = kSlotPositions[slot];
  if (position == -1) {
    // Every bid slot taken: the slot of his position's group, which the bid refuses.
    const int16_t group = GNW_GetPositionType(v.player);
    position = kSlotPositions[group >= 0 && group < 4 ? group : 0];
  }
  if (GNW_MakeTransferOffer(bidder, v.player, v.offer, position, v.clause) == -1) {
    Log("bid refused for");
    return false;
  }
  if (ownSlot == -1) GNW_StartBidInfo(v.player, freeSlot);
  GNW_RemoveHumanSale(v.player);
  DPRINT(DEBUG_GENERAL, 10, "Negotiations(): concluded player %d bidder %d price %d clause %d\n", v.player, bidder,
         v.offer, v.clause);
  return true;
}

// ---- the menu's handlers ----

template <int k>
int16_t TalksDigitClicked(MenuHotspot*) {
  return Negotiations_Digit(k, false);
}
constexpr MenuClickHandler kTalksDigitHandlers[NEGOTIATION_STEPS] = {
    TalksDigitClicked<0>, TalksDigitClicked<1>, TalksDigitClicked<2>, TalksDigitClicked<3>, TalksDigitClicked<4>};

// A right click on a digit button is a step down.
int16_t TalksRightClicked(const MenuHotspot* spot) {
  for (int k = 0; k < NEGOTIATION_STEPS; ++k)
    if (spot->handler == kTalksDigitHandlers[k]) return Negotiations_Digit(k, true) != 0 ? int16_t{MENU_RESULT_REDRAW} : int16_t{0};
  return 0;
}

void TalksStartRightButtonWatch() { StartRightClickWatch(kTalksRightButtonTimer, TalksRightClicked); }

int16_t YesClicked(MenuHotspot*) { return Negotiations_SetClause(1); }
int16_t NoClicked(MenuHotspot*) { return Negotiations_SetClause(0); }
int16_t OfferClicked(MenuHotspot*) { return Negotiations_Offer(); }
int16_t AcceptClicked(MenuHotspot*) { return Negotiations_Accept(); }
int16_t QuitClicked(MenuHotspot*) { return Negotiations_Quit(); }
int16_t PlayerLineClicked(MenuHotspot*) { return Negotiations_PlayerPage(); }

// Strings the table reads through pointers.
const char* gPlayerLinePtr = gNeg.view.playerLine;
const char* gBidderNamePtr = gNeg.view.bidderName;
const char* gSellerNamePtr = gNeg.view.sellerName;
const char* gOtherAmountPtr = gNeg.view.otherAmount;
const char* gOtherClausePtr = gNeg.view.otherClause;
const char* gInterestPtr[NEGOTIATION_INTEREST_LINES] = {gNeg.view.interest[0], gNeg.view.interest[1],
                                                        gNeg.view.interest[2]};

constexpr uint16_t kTalksLeftTop = ALIGN_LEFT | ALIGN_TOP;
constexpr uint16_t kTalksLeftMiddle = ALIGN_LEFT | ALIGN_VMIDDLE;

#define NEG_DIGIT(cx, k, digits) \
  {MI_NUMBER_S16, (cx) + 80 + 29 * (k), 229, ALIGN_CENTRED, 0, MenuVar(&gNeg.view.digits[k]), {}}
#define NEG_STEP(cx, k) \
  { MI_STRING_BUTTON, (cx) + 65 + 29 * (k), 214, 30, 30, MenuArg(""), MenuArg(kTalksDigitHandlers[k]) }

// The controls of the amount the manager sets (cx 0 under the bidder panel
// when buying, 298 under the seller panel when selling), and the other side's
// answer (ox 330 when buying, 0 when selling), the clubs showing interest and
// the answer box in the other panel (bx 339 when buying, 41 when selling).
#define NEG_CONTROLS(cx, ox, bx, digits, offerText)                                                                 \
  {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(1), {}},                                                                 \
  NEG_STEP(cx, 0), NEG_STEP(cx, 1), NEG_STEP(cx, 2), NEG_STEP(cx, 3), NEG_STEP(cx, 4),                          \
  {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},                                                                 \
  {MI_NUMBER_TYPE, 0, 0, 0, 0, MenuArg(NUMBER_PLAIN), {}},                                                      \
  NEG_DIGIT(cx, 0, digits), NEG_DIGIT(cx, 1, digits), NEG_DIGIT(cx, 2, digits), NEG_DIGIT(cx, 3, digits),       \
  NEG_DIGIT(cx, 4, digits), NEG_DIGIT(cx, 5, digits), NEG_DIGIT(cx, 6, digits), NEG_DIGIT(cx, 7, digits),       \
  {MI_TEXT_COLOUR_VAR, 0, 0, 0, 0, MenuVar(&gNeg.view.clauseColour), {}},                                     \
  {MI_TEXTNO, (cx) + 56, 260, kTalksLeftMiddle, 0, MenuArg(kPlusText), {}},                                          \
  {MI_TEXTNO, (cx) + 68, 260, kTalksLeftMiddle, 0, MenuArg(kClauseText), {}},                                        \
  {MI_TEXT_COLOUR_VAR, 0, 0, 0, 0, MenuVar(&gNeg.view.yesColour), {}},                                        \
  {MI_TEXT_BUTTON, (cx) + 50, 280, 116, 30, MenuArg(249), MenuArg(YesClicked)},                                 \
  {MI_TEXT_COLOUR_VAR, 0, 0, 0, 0, MenuVar(&gNeg.view.noColour), {}},                                         \
  {MI_TEXT_BUTTON, (cx) + 171, 280, 116, 30, MenuArg(248), MenuArg(NoClicked)},                                 \
  {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},                                                                 \
  {MI_TEXT_BUTTON, (cx) + 50, 320, 242, 30, MenuArg(offerText), MenuArg(OfferClicked)},                         \
  {MI_TEXT_BUTTON, (cx) + 50, 355, 242, 30, MenuArg(82), MenuArg(AcceptClicked)},                               \
  {MI_TEXT_BUTTON, (cx) + 50, 390, 242, 30, MenuArg(1214), MenuArg(QuitClicked)},                               \
  {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(0), {}},                                                                 \
  {MI_STRING_VAR, (ox) + 155, 230, ALIGN_CENTRED, 0, MenuVar(&gOtherAmountPtr), {}},                           \
  {MI_STRING_VAR, (ox) + 56, 250, kTalksLeftMiddle, 0, MenuVar(&gOtherClausePtr), {}},                              \
  {MI_OWNER_DRAW, (bx), 280, 260, 110, MenuArg(DarkBox), {}},                                              \
  {MI_TEXTNO, (bx) + 130, 292, ALIGN_CENTRED, 0, MenuArg(1199), {}},                                            \
  {MI_FONT, 0, 0, 0, 0, MenuArg(0), {}},                                                                        \
  {MI_STRING_VAR, (bx) + 8, 314, kTalksLeftMiddle, 0, MenuVar(&gInterestPtr[0]), {}},                               \
  {MI_STRING_VAR, (bx) + 8, 334, kTalksLeftMiddle, 0, MenuVar(&gInterestPtr[1]), {}},                               \
  {MI_STRING_VAR, (bx) + 8, 354, kTalksLeftMiddle, 0, MenuVar(&gInterestPtr[2]), {}},                               \
  {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},                                                                        \
  {MI_OWNER_DRAW, (bx), 400, 260, 40, MenuArg(DarkBox), {}},                                               \
  {MI_TEXTNO_VAR, (bx) + 130, 420, ALIGN_CENTRED, 0, MenuVar(&gNeg.view.answerAlone), {}},                    \
  {MI_TEXTNO_VAR, (bx) + 130, 411, ALIGN_CENTRED, 0, MenuVar(&gNeg.view.answerAbove), {}},                    \
  {MI_FONT, 0, 0, 0, 0, MenuArg(0), {}},                                                                        \
  {MI_TEXTNO_VAR, (bx) + 130, 420, ALIGN_CENTRED, 0, MenuVar(&gNeg.view.noteAlone), {}},                      \
  {MI_TEXTNO_VAR, (bx) + 130, 430, ALIGN_CENTRED, 0, MenuVar(&gNeg.view.noteBelow), {}},                      \
  {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},                                                                        \
  {MI_END, 0, 0, 0, 0, {}, {}}

const MenuItem kBuyingControls[] = {NEG_CONTROLS(0, 330, 339, offerDigits, 96)};     // "Offer"
const MenuItem kSellingControls[] = {NEG_CONTROLS(298, 0, 41, askDigits, 1215)};   // "Offer Price"
#undef NEG_CONTROLS
#undef NEG_STEP
#undef NEG_DIGIT
const void* gControls = kBuyingControls;

const MenuItem kBidderCrest[] = {
    {MI_ICON_VAR, 38, 112, kTalksLeftTop, 0, MenuVar(&gNeg.view.bidderCrest), {}},
    {MI_END, 0, 0, 0, 0, {}, {}},
};
const MenuItem kSellerCrest[] = {
    {MI_ICON_VAR, 604, 112, ALIGN_RIGHT | ALIGN_TOP, 0, MenuVar(&gNeg.view.sellerCrest), {}},
    {MI_END, 0, 0, 0, 0, {}, {}},
};
const MenuItem kTalksNothing[] = {{MI_END, 0, 0, 0, 0, {}, {}}};
const void* gBidderCrest = kTalksNothing;
const void* gSellerCrest = kTalksNothing;

// The tables the redraw picks: the mode's controls, the crests shown.
void PointTablesAtView() {
  gControls = Buying() ? kBuyingControls : kSellingControls;
  gBidderCrest =
      TalksV().bidderCrest > 0 ? static_cast<const void*>(kBidderCrest) : static_cast<const void*>(kTalksNothing);
  gSellerCrest =
      TalksV().sellerCrest > 0 ? static_cast<const void*>(kSellerCrest) : static_cast<const void*>(kTalksNothing);
}

}  // namespace

const MenuItem NegotiationsMenu[] = {
    {MI_HEADER, 0, 0, 0, 0, MenuArg(Negotiations_Handler), {}},
    {MI_BACKGROUND, 0, 0, 0, 0, MenuArg(2), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(2), {}},
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_TEXTNO, 320, 36, ALIGN_CENTRED, 0, MenuArg(kTalksTitle), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_STRING_BUTTON_VAR, 32, 70, 576, 30, MenuVar(&gPlayerLinePtr), MenuArg(PlayerLineClicked)},
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_BACKGROUND_MARK, 0, 0, 0, 0, {}, {}},
    {MI_OWNER_DRAW, 32, 110, 278, 340, MenuArg(DarkBox), {}},
    {MI_OWNER_DRAW, 330, 110, 278, 340, MenuArg(DarkBox), {}},
    {MI_SUBTABLE_VAR, 0, 0, 1, 0, MenuVar(&gControls), {}},
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    // The bidder's panel.
    {MI_SUBTABLE_VAR, 0, 0, 1, 0, MenuVar(&gBidderCrest), {}},
    {MI_TEXTNO, 155, 120, ALIGN_CENTRED, 0, MenuArg(1194), {}},  // "Bidder"
    {MI_STRING_VAR, 155, 160, ALIGN_CENTRED, 0, MenuVar(&gBidderNamePtr), {}},
    {MI_TEXTNO, 155, 180, ALIGN_CENTRED, 0, MenuArg(96), {}},  // "Offer"
    // The seller's panel.
    {MI_SUBTABLE_VAR, 0, 0, 1, 0, MenuVar(&gSellerCrest), {}},
    {MI_TEXTNO, 485, 120, ALIGN_CENTRED, 0, MenuArg(1195), {}},  // "Seller"
    {MI_STRING_VAR, 485, 160, ALIGN_CENTRED, 0, MenuVar(&gSellerNamePtr), {}},
    {MI_TEXTNO, 485, 180, ALIGN_CENTRED, 0, MenuArg(1196), {}},  // "Ask"
    {MI_SUBTABLE, 0, 0, 1, 0, MenuArg(static_cast<const void*>(ScreenHeaderTable)), {}},
    {MI_END, 320, 452, 0, 0, {}, MenuArg(DefaultBackHandler)},
};

// ---- the screen's steps ----

int16_t Negotiations_Handler(const MenuItem*) {
  if (GetMenuEvent() == MENU_EVENT_INIT) {
    Open();
    TalksStartRightButtonWatch();
  }
  TalksRefresh();
  PointTablesAtView();
  return 0;
}

int16_t Negotiations_Digit(int k, bool subtract) {
  if (k < 0 || k >= NEGOTIATION_STEPS) return 0;
  NegotiationsView& v = TalksV();
  const int64_t step = NegotiationStep(k);
  if (Buying()) {
    const int64_t budget = GNW_GetClubSpendingBudget(TalksHumanClub());
    int64_t next = int64_t{v.offer} + (subtract ? -step : step);
    if (!subtract && next >= budget) {
      next = budget;
      v.offer = ClampMoney64(std::max<int64_t>(next, 0));
      Log("offer stops at the budget");
      Message(kNoMoneyToUpBid);
      return MENU_RESULT_REDRAW;
    }
    v.offer = ClampMoney64(std::clamp<int64_t>(next, 0, std::max<int64_t>(budget, 0)));
  } else {
    const int64_t next = int64_t{v.asking} + (subtract ? -step : step);
    v.asking = ClampMoney64(std::clamp<int64_t>(next, 0, NEGOTIATION_ASK_LIMIT));
  }
  return MENU_RESULT_REDRAW;
}

int16_t Negotiations_SetClause(int16_t clause) {
  TalksV().clause = clause ? 1 : 0;
  TalksV().evaluated = false;
  return MENU_RESULT_REDRAW;
}

int16_t Negotiations_Offer() {
  NegotiationsView& v = TalksV();
  v.answerShown = false;
  ++v.turn;
  TalksEvaluate();
  if (Buying()) v.previousOffer = v.offer;
  const bool agreed = GNW_RoundPriceDown(v.asking) <= GNW_RoundPriceDown(v.offer);
  Log(agreed ? "offer agreed" : "offer rejected");
  if (agreed) {
    if (Conclude()) return TalksLeave();
    return MENU_RESULT_REDRAW;
  }
  v.answerShown = true;
  return MENU_RESULT_REDRAW;
}

int16_t Negotiations_Accept() {
  NegotiationsView& v = TalksV();
  if (Buying()) {
    const int32_t budget = GNW_GetClubSpendingBudget(TalksHumanClub());
    if (budget < v.asking) {
      v.offer = std::max(budget, 0);
      Message(kNoMoneyToUpBid);
      return MENU_RESULT_REDRAW;
    }
    v.offer = v.asking;
  }
  Log("accept");
  if (Conclude()) return TalksLeave();
  return MENU_RESULT_REDRAW;
}

int16_t Negotiations_Quit() {
  Log("quit");
  return TalksLeave();
}

int16_t Negotiations_PlayerPage() {
  TalksV().keepState = true;
  NegotiationRequest = 1;
  NegotiationBusy = 1;
  MenuOption = kTalksPlayerPageOption;
  return MENU_RESULT_LEAVE;
}

const NegotiationsView& Negotiations_View() { return gNeg.view; }

void Negotiations_Reset() {
  gNeg = NegotiationsState{};
  TalksV().player = -1;
  TalksV().otherClub = -1;
  TalksV().bidder = -1;
  TalksV().seller = -1;
  TalksV().answerText = -1;
  TalksV().noteText = -1;
  TalksV().answerAlone = TalksV().answerAbove = TalksV().noteAlone = TalksV().noteBelow = -1;
  NegotiationInTray = 0;
  PointTablesAtView();
}
REGISTER_RESET(RESET_MENUS, Negotiations_Reset);

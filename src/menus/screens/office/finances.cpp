// The Finances screen (see finances.h).
#include "menus/screens/office/finances.h"

#include <cstdint>
#include <cstdio>

#include "clubsim/clubfacade.h"
#include "clubsim/money.h"
#include "engine/debug.h"
#include "engine/reset.h"
#include "menus/front_end/front_end_controller.h"
#include "world/money_format.h"
#include "world/text_numbers.h"
#include "world/funcs.h"
#include "world/funcs_finance.h"
#include "world/records.h"

namespace {

constexpr int16_t kFinancesTitle = 253;  // "Finances"
constexpr int16_t kTotal = 1363;         // "Total"
constexpr int16_t kCurrentBalance = 259; // "Current Balance"
// The office's money line shows the spending budget, not the balance: the
// screen names it beside the balance and says how the two differ.
constexpr char kCashAvailable[] = "Cash Available";
constexpr char kCashAvailableNote[] =
    "Cash Available (as in the office) is what may be spent on transfers: 75% of the balance";
constexpr char kCashAvailableNote2[] = "left after five weeks of the squad's wages.";
constexpr int32_t kNoRedevelopment = -1; // the facade's cost without plans
// The money that moves without a row of its own, named under the figures so
// that the rows and the two balances can be told apart by it.
constexpr char kUnlistedNote[] =
    "Not in the rows: sell-on money from players sold on, a new manager's welcome money,";
constexpr char kUnlistedNote2Format[] =
    "the levy on a balance over %s, release pay-offs of players and staff, the board's extra funds.";
// Shown once the season's sponsorship has been paid: the sponsors pay as a
// new season starts, before its balance is brought forward.
constexpr char kSponsorshipNote[] = "The balance brought forward already holds the season's sponsorship.";

// The single view that every variable item of FinancesMenu points into; Finances_Read fills it and
// Finances_View hands it out read-only, so the table and any reader always see the same figures.
FinancesView gFin;
// Holds the formatted second note line that gFin.unlistedNote points at; snprintf cuts anything
// longer than 111 characters instead of overrunning it.
char gUnlistedNote2[112];  // kUnlistedNote2Format with the levy's balance


// Finances_Read calls this first, so a club outside the world shows blanks rather than the
// previous club's figures; it also rebuilds the note line with the levy's balance each time.
void BlankFigures() {
  for (int32_t& v : gFin.income) v = MENU_BLANK_VALUE;
  for (int32_t& v : gFin.expenditure) v = MENU_BLANK_VALUE;
  gFin.incomeTotal = gFin.expenditureTotal = MENU_BLANK_VALUE;
  gFin.broughtForward = gFin.balance = gFin.cashAvailable = gFin.redevelopmentCost = MENU_BLANK_VALUE;
  // -1 is the header's value for no text beside the cost.
  gFin.redevelopmentText = -1;
  // Stays empty unless Finances_Read finds a non-zero sponsorship row.
  gFin.sponsorshipNote = "";
  std::snprintf(gUnlistedNote2, sizeof gUnlistedNote2, kUnlistedNote2Format, PriceToShortStr(RICH_CLUB_BALANCE));
  gFin.unlistedNote = gUnlistedNote2;
}

// Labels hang from their left edge and figures from their right, so each column of money lines up
// on its right edge (x 260, 580 and 430).
constexpr uint16_t kFinancesLabel = ALIGN_LEFT | ALIGN_TOP;
constexpr uint16_t kFinancesValue = ALIGN_RIGHT | ALIGN_TOP;

// Gives the click region a handler of the hotspot type and passes straight on to Finances_Back.
int16_t FinancesBackClicked(MenuHotspot* spot) { return Finances_Back(spot); }

}  // namespace

// Each row is two items: the label at x 30 and its figure right-aligned at x 260, at y 80 + 20 *
// i; row 6 (Win bonuses) lands at y 200, and the income total follows at 240.
#define INCOME_ROW(i, label)                                                          \
  {MI_STRING, 30, 80 + 20 * (i), kFinancesLabel, 0, MenuArg(label), {}},                      \
  {MI_NUMBER_S32, 260, 80 + 20 * (i), kFinancesValue, 0, MenuVar(&gFin.income[i]), {}}
// Same layout in the right-hand column; row 5 lands at y 180, so the expenditure total sits at
// 220.
#define EXPENDITURE_ROW(i, label)                                                     \
  {MI_STRING, 350, 80 + 20 * (i), kFinancesLabel, 0, MenuArg(label), {}},                     \
  {MI_NUMBER_S32, 580, 80 + 20 * (i), kFinancesValue, 0, MenuVar(&gFin.expenditure[i]), {}}

// NUMBER_MONEY is set before the figures and NUMBER_PLAIN after them, so only the money rows are
// drawn as money. The redevelopment cost and its text share one spot (430, 340), and Finances_Read
// fills only one of them.
const MenuItem FinancesMenu[] = {
    {MI_HEADER, 0, 0, 0, 0, MenuArg(Finances_Handler), {}},
    {MI_BACKGROUND, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(2), {}},
    {MI_TEXTNO_VAR, 80, 36, ALIGN_LEFT | ALIGN_VMIDDLE, 0, MenuVar(&gFin.clubName), {}},
    {MI_TEXTNO, 480, 36, ALIGN_RIGHT | ALIGN_VMIDDLE, 0, MenuArg(kFinancesTitle), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_NUMBER_TYPE, 0, 0, 0, 0, MenuArg(NUMBER_MONEY), {}},
    INCOME_ROW(0, "Gate receipts"),
    INCOME_ROW(1, "Player sales"),
    INCOME_ROW(2, "Sponsorship"),
    INCOME_ROW(3, "Television"),
    INCOME_ROW(4, "Merchandising"),
    INCOME_ROW(5, "Other income"),
    INCOME_ROW(6, "Win bonuses"),
    {MI_TEXTNO, 30, 240, kFinancesLabel, 0, MenuArg(kTotal), {}},
    {MI_NUMBER_S32, 260, 240, kFinancesValue, 0, MenuVar(&gFin.incomeTotal), {}},
    EXPENDITURE_ROW(0, "Player wages"),
    EXPENDITURE_ROW(1, "Player signings"),
    EXPENDITURE_ROW(2, "Coaching staff wages"),
    EXPENDITURE_ROW(3, "Ground staff wages"),
    EXPENDITURE_ROW(4, "Stadium upkeep"),
    EXPENDITURE_ROW(5, "Other expenditure"),
    {MI_TEXTNO, 350, 220, kFinancesLabel, 0, MenuArg(kTotal), {}},
    {MI_NUMBER_S32, 580, 220, kFinancesValue, 0, MenuVar(&gFin.expenditureTotal), {}},
    {MI_STRING, 130, 280, kFinancesLabel, 0, MenuArg("Balance brought forward"), {}},
    {MI_NUMBER_S32, 430, 280, kFinancesValue, 0, MenuVar(&gFin.broughtForward), {}},
    {MI_TEXTNO, 130, 300, kFinancesLabel, 0, MenuArg(kCurrentBalance), {}},
    {MI_NUMBER_S32, 430, 300, kFinancesValue, 0, MenuVar(&gFin.balance), {}},
    {MI_STRING, 130, 320, kFinancesLabel, 0, MenuArg(kCashAvailable), {}},
    {MI_NUMBER_S32, 430, 320, kFinancesValue, 0, MenuVar(&gFin.cashAvailable), {}},
    {MI_STRING, 130, 340, kFinancesLabel, 0, MenuArg("Ground works"), {}},
    {MI_NUMBER_S32, 430, 340, kFinancesValue, 0, MenuVar(&gFin.redevelopmentCost), {}},
    {MI_TEXTNO_VAR, 430, 340, kFinancesValue, 0, MenuVar(&gFin.redevelopmentText), {}},
    {MI_NUMBER_TYPE, 0, 0, 0, 0, MenuArg(NUMBER_PLAIN), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_STRING, 320, 364, ALIGN_HCENTRE | ALIGN_TOP, 0, MenuArg(kCashAvailableNote), {}},
    {MI_STRING, 320, 377, ALIGN_HCENTRE | ALIGN_TOP, 0, MenuArg(kCashAvailableNote2), {}},
    {MI_STRING, 320, 393, ALIGN_HCENTRE | ALIGN_TOP, 0, MenuArg(kUnlistedNote), {}},
    {MI_STRING_VAR, 320, 406, ALIGN_HCENTRE | ALIGN_TOP, 0, MenuVar(&gFin.unlistedNote), {}},
    {MI_TEXTNO, 320, 419, ALIGN_HCENTRE | ALIGN_TOP, 0, MenuArg(FINANCES_HELD_AT_ZERO_TEXT), {}},
    {MI_STRING_VAR, 320, 432, ALIGN_HCENTRE | ALIGN_TOP, 0, MenuVar(&gFin.sponsorshipNote), {}},
    {MI_BACKGROUND_MARK, 0, 0, 0, 0, {}, {}},
    {MI_CLICK_REGION, 565, 431, 46, 46, MenuArg(-1), MenuArg(FinancesBackClicked)},
    {MI_SUBTABLE, 0, 0, 1, 0, MenuArg(static_cast<const void*>(ScreenHeaderTable)), {}},
    {MI_END, 320, 452, 0, 0, {}, MenuArg(DefaultBackHandler)},
};

#undef INCOME_ROW
#undef EXPENDITURE_ROW

// Figures are read only on MENU_EVENT_INIT, so redraws reuse them instead of asking the facade
// again; every event answers 0.
int16_t Finances_Handler(const MenuItem*) {
  if (GetMenuEvent() == MENU_EVENT_INIT) {
    SetScreenHeader(3);
    Finances_Read();
  }
  return 0;
}

// MenuClub is read once; a value outside 0..NUM_CLUBS-1 leaves club and clubName at -1 and every
// figure blank.
void Finances_Read() {
  const int16_t club = MenuClub;
  BlankFigures();
  if (club < 0 || club >= NUM_CLUBS) {
    gFin.club = -1;
    gFin.clubName = -1;
    return;
  }
  gFin.club = club;
  gFin.clubName = GNW_GetClubTextNo(GNW_GetClubDbId(club));

  gFin.income[0] = GNW_GetClubGateReceipts(club);
  gFin.income[1] = GNW_GetClubSales(club);
  gFin.income[2] = GNW_GetClubSponsorship(club);
  gFin.income[3] = GNW_GetClubTVIncome(club);
  gFin.income[4] = GNW_GetClubMerchandising(club);
  gFin.income[5] = GNW_GetClubMiscIncome(club);
  gFin.income[6] = GNW_GetClubWinBonuses(club);
  // Summed in 64 bits so that several large rows cannot overflow before ClampMoney brings the
  // total back to a 32-bit figure; for example, two rows of 2,000,000,000 already exceed what an
  // int32 holds.
  int64_t in = 0;
  for (int32_t v : gFin.income) in += v;
  gFin.incomeTotal = ClampMoney(in);

  gFin.expenditure[0] = GNW_GetClubPlayerWages(club);
  gFin.expenditure[1] = GNW_GetClubSignings(club);
  gFin.expenditure[2] = GNW_GetClubCoachingStaffWages(club);
  gFin.expenditure[3] = GNW_GetClubGroundStaffWages(club);
  gFin.expenditure[4] = GNW_GetClubStadiumMaintenance(club);
  gFin.expenditure[5] = GNW_GetClubMiscExpenditure(club);
  int64_t out = 0;
  for (int32_t v : gFin.expenditure) out += v;
  gFin.expenditureTotal = ClampMoney(out);

  // Sponsorship of exactly 0 leaves the note as the empty string set by BlankFigures.
  if (gFin.income[FINANCES_SPONSORSHIP_ROW] != 0) gFin.sponsorshipNote = kSponsorshipNote;

  gFin.broughtForward = GNW_GetClubBalanceCarriedForward(club);
  gFin.balance = GNW_GetClubBalance(club);
  gFin.cashAvailable = GNW_GetClubSpendingBudget(club);
  const int32_t cost = GNW_GetGroundRedevelopmentCost(club);
  // When the facade reports no plans, the number is blanked and the text takes its place.
  // Otherwise the cost is shown and the text is -1.
  if (cost == kNoRedevelopment) {
    gFin.redevelopmentCost = MENU_BLANK_VALUE;
    gFin.redevelopmentText = FINANCES_NO_REDEVELOPMENT_TEXT;
  } else {
    gFin.redevelopmentCost = cost;
    gFin.redevelopmentText = -1;
  }
  // Logs at level 10 the club, its coaching staff wages and its balance.
  DPRINT(DEBUG_GENERAL, 10, "Finances(): club %d, coaching staff wages %d, balance %d\n", club,
         gFin.expenditure[FINANCES_COACHING_STAFF_ROW], gFin.balance);
}

// The hotspot is ignored; setting MenuOption before leaving tells the menus where to go next.
int16_t Finances_Back(MenuHotspot*) {
  MenuOption = 3;
  return MENU_RESULT_LEAVE;
}

const FinancesView& Finances_View() { return gFin; }

// Clears the whole view, marks it as holding no club and blanks the figures. The registration
// below runs it with the other RESET_MENUS resets.
void Finances_Reset() {
  gFin = FinancesView{};
  gFin.club = -1;
  gFin.clubName = -1;
  BlankFigures();
}
REGISTER_RESET(RESET_MENUS, Finances_Reset);

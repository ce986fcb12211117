// The Negotiate Contract screen (see negotiate_contract.h).
#include "menus/screens/transfers/negotiate_contract.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "clubsim/clubfacade.h"
#include "clubsim/valuation.h"
#include "engine/debug.h"
#include "engine/reset.h"
#include "menus/screens/club/player_page.h"
#include "menus/screens/transfers/short_list.h"
#include "menus/front_end/front_end_controller.h"
#include "menus/system/menu_buffer.h"
#include "menus/system/menu_machine.h"
#include "world/money_format.h"
#include "world/text_numbers.h"
#include "world/clubs.h"
#include "world/funcs.h"
#include "world/funcs_deals.h"
#include "world/funcs_finance.h"
#include "world/nationality.h"
#include "world/players.h"

// Each wage digit button changes the offer by its own step, ten-thousands first. The last two
// buttons both step by 25, so the offer stays a multiple of 25 once ContractNearestWage has
// rounded it.
const int32_t ContractDigitSteps[CONTRACT_WAGE_DIGITS] = {10000, 1000, 100, 25, 25};
// Percent multipliers indexed by the total contract length in whole years, clamped to
// 0..CONTRACT_MAX_YEARS in ContractWageDemand. For example, a total of 2 years picks 140, so a
// base demand of 1000 becomes 1400.
const int16_t ContractDurationFactor[CONTRACT_MAX_YEARS + 1] = {100, 115, 140, 180, 225, 300};

namespace {

constexpr int16_t kContractTitle = 1829;     // "Negotiate Contract"
constexpr int16_t kCurrentContract = 1903;   // "Current Contract"
constexpr int16_t kFreeAgent = 789;          // "Free Agent"
constexpr int16_t kWagePerWeek = 59;         // "Wage / Wk"
constexpr int16_t kExpires = 1904;           // "Expires"
constexpr int16_t kMonths = 196;             // "Months"
constexpr int16_t kContClauses = 1831;       // "Cont. Clauses"
constexpr int16_t kContractNone = 402;       // "None"
constexpr int16_t kDuration = 275;           // "Duration of contract"
constexpr int16_t kContractYears = 1905;     // "Years"
constexpr int16_t kClausesHead = 281;        // "Contract clauses "
constexpr int16_t kRelegationRelease = 282;  // "Relegation release"
constexpr int16_t kBigClubRelease = 283;     // "Big club bid release"
constexpr int16_t kOffer = 96;               // "Offer"
constexpr int16_t kQuit = 1214;              // "Quit Negotiations"
constexpr int16_t kWants = 1200;             // "Wants"
constexpr int16_t kContractRejected = 873;   // "Rejected"
constexpr int16_t kMaxWageReached = 1127;    // "Max club wage reached"
constexpr int16_t kSignsProfessional = 1182; // "Player signs professional terms."
constexpr int16_t kPenToPaper = 286;         // "Player puts pen to paper."
constexpr int16_t kContractPositionWords = 564;  // "Keeper" + position group
constexpr int16_t kYrs = 185;                // "yrs"
constexpr int16_t kContractTextNo = 248, kContractTextYes = 249;
// Players older than this get a smaller demand in ContractWageDemand, through a divisor that grows
// with the square of the years past it.
constexpr int16_t kWageAge = 29;             // older players ask less
// ComputeWants raises its trial wage by this much until the player's evaluation accepts it or the
// club maximum is passed.
constexpr int32_t kWantedWageStep = 100;
constexpr int16_t kContractStepNote = 2587;    // "Tens and units digits step by %s"
// Passed to StartRightClickWatch so that right clicks reach ContractRightClicked.
constexpr int16_t kContractRightButtonTimer = 0x47;  // the key of the timer that watches the right button
// The wage digits of the money digit row: ten-thousands to units.
constexpr int kFirstWageDigit = MONEY_DIGITS - CONTRACT_WAGE_DIGITS;
// Values written to MenuOption before the screen leaves. The office option is used after a
// signing, a quit or a collapsed transfer; the player-page option is used by Contract_PlayerPage.
constexpr int16_t kContractOfficeOption = 3, kContractPlayerPageOption = 4;

// All of the screen's mutable state sits in one object, so ContractScreen_Reset can replace it in
// a single assignment.
struct ContractState {
  ContractScreenView view{};
  // Pointers the menu table reads the strings through.
  const char* playerLinePtr = nullptr;
  // The menu table holds the addresses of these pointers, not of the view's buffers.
  // ContractPointTableAtView must re-aim them whenever the state is replaced, or the strings would
  // be read through null pointers.
  const char* currentPtr[3] = {};
  const char* wantsPtr[2] = {};
  const char* stepNotePtr = nullptr;
};
// The single instance whose members ContractMenu addresses directly through MenuVar.
ContractState gContractCont;

ContractScreenView& ContractV() { return gContractCont.view; }

// Whether the club has a human manager.
bool ContractHumanRun(int16_t club) { return IsWorldClub(club) && GNW_GetClubControl(club) != 0; }

// The club that holds the player now: the one he is lent to while on loan.
int16_t HoldingClub(int16_t player) {
  // The holding club decides in Contract_Offer and Contract_Quit whether this is a purchase: a
  // purchase is a deal with a club that has no human manager.
  return GNW_GetPlayerOnLoan(player) ? GNW_GetPlayerLoanClub(player) : GNW_GetPlayerClub(player);
}

// His remaining whole years at the screen's club (none elsewhere).
int16_t RemainingYears(int16_t player, int16_t club) {
  // A player at another club has no years left here, so a buying club's offer counts only the
  // years offered.
  if (GNW_GetPlayerClub(player) != club) return 0;
  // Negative contract months count as none. The division truncates, so 30 months left gives 2
  // years.
  return static_cast<int16_t>(std::max<int16_t>(GNW_GetPlayerContract(player), 0) / 12);
}

// A club outside the world gets a maximum of 0, which caps every offer and step at 0.
int32_t ClubMaxWage(int16_t club) { return IsWorldClub(club) ? GNW_GetClubMaxWage(club) : 0; }

// A null text is written as an empty string. The copy is cut to size and always terminated.
void ContractCopy(char* out, size_t size, const char* text) { std::snprintf(out, size, "%s", text ? text : ""); }

void ContractBuildPlayerLine() {
  ContractScreenView& v = ContractV();
  const int16_t p = v.player;
  // The position word is the text number kContractPositionWords plus the player's position type,
  // so the types select consecutive texts.
  std::snprintf(v.playerLine, sizeof v.playerLine, "%s, %s, %s %s, %d %s", GNW_GetPlayerName(p),
                GNW_GetNationalityString(GNW_GetPlayerNationality(p)),
                GetTextNoAddr(static_cast<int16_t>(kContractPositionWords + GNW_GetPositionType(p))),
                GetTextNoAddr(GNW_GetSideTextNo(p)), GNW_GetPlayerAge(p), GetTextNoAddr(kYrs));
}

void BuildCurrentContract() {
  ContractScreenView& v = ContractV();
  const int16_t p = v.player;
  // The lines are cleared first so that a free agent shows only the heading and no stale lines.
  for (auto& line : v.currentLines) line[0] = '\0';
  // A contract of zero or fewer months means he has none: the heading reads "Free Agent" and the
  // three lines stay empty.
  if (GNW_GetPlayerContract(p) <= 0) {
    v.currentHeading = kFreeAgent;
    return;
  }
  v.currentHeading = kCurrentContract;
  std::snprintf(v.currentLines[0], sizeof v.currentLines[0], "%s:-%s", GetTextNoAddr(kWagePerWeek),
                PriceToFullStr(GNW_GetPlayerWage(p)));
  std::snprintf(v.currentLines[1], sizeof v.currentLines[1], "%s:-%d %s", GetTextNoAddr(kExpires),
                GNW_GetPlayerContract(p), GetTextNoAddr(kMonths));
  // The clause line names both clauses, the one he has, or "None".
  const bool rr = GNW_GetPlayerRRClause(p) != 0, br = GNW_GetPlayerBRClause(p) != 0;
  if (rr && br)
    std::snprintf(v.currentLines[2], sizeof v.currentLines[2], "%s:-%s, %s", GetTextNoAddr(kContClauses),
                  GetTextNoAddr(kRelegationRelease), GetTextNoAddr(kBigClubRelease));
  else
    std::snprintf(v.currentLines[2], sizeof v.currentLines[2], "%s:-%s", GetTextNoAddr(kContClauses),
                  GetTextNoAddr(rr ? kRelegationRelease : br ? kBigClubRelease : kContractNone));
}

// The digits, the clause choices and the wants lines.
void BuildShownFigures() {
  ContractScreenView& v = ContractV();
  // The offer is split into row 0 of MoneyDigits, which is read back here. Only its last
  // CONTRACT_WAGE_DIGITS entries, ten-thousands to units, are shown on the buttons.
  GNW_SplitMoneyDigits(0, v.wageOffer, 0);
  for (int k = 0; k < CONTRACT_WAGE_DIGITS; ++k) v.digits[k] = MoneyDigits[0][kFirstWageDigit + k];
  // In each Yes/No pair exactly one button gets colour 1: the one that matches the current choice.
  v.rrYesColour = v.relegationRelease ? 1 : 0;
  v.rrNoColour = v.relegationRelease ? 0 : 1;
  v.brYesColour = v.bigClubRelease ? 1 : 0;
  v.brNoColour = v.bigClubRelease ? 0 : 1;

  char money[48];
  ContractCopy(money, sizeof money, PriceToFullStr(v.wantedWage));
  std::snprintf(v.wantsLines[0], sizeof v.wantsLines[0], "%s %s", money, GetTextNoAddr(kWagePerWeek));
  std::snprintf(v.wantsLines[1], sizeof v.wantsLines[1], "%s %d %s", GetTextNoAddr(kDuration), v.wantedYears,
                GetTextNoAddr(kContractYears));
  const bool rr = v.wantedRelegationRelease != 0, br = v.wantedBigClubRelease != 0;
  // With both wanted clauses the first line shows relegation release and the second big club
  // release. With only big club release that text moves to the first line and the second line gets
  // -1.
  v.wantedClauseTexts[0] = rr ? kRelegationRelease : br ? kBigClubRelease : kContractNone;
  v.wantedClauseTexts[1] = rr && br ? kBigClubRelease : int16_t{-1};
}

// Called at the end of every handler pass and after a reset, so the menu always reads the buffers
// of the current view.
void ContractPointTableAtView() {
  gContractCont.playerLinePtr = gContractCont.view.playerLine;
  for (int i = 0; i < 3; ++i) gContractCont.currentPtr[i] = gContractCont.view.currentLines[i];
  for (int i = 0; i < 2; ++i) gContractCont.wantsPtr[i] = gContractCont.view.wantsLines[i];
}

// The player's wanted wage for the offer as it stands.
void ComputeWants(bool firstEvaluation) {
  ContractScreenView& v = ContractV();
  v.wantedYears = v.years;
  v.wantedRelegationRelease = v.relegationRelease;
  v.wantedBigClubRelease = v.bigClubRelease;
  // The length talked about is the years offered plus the whole years he has left here. For
  // example, 3 offered with 2 left gives 5 years, which is 60 months.
  int16_t years = static_cast<int16_t>(v.years + RemainingYears(v.player, v.club));
  if (years > CONTRACT_MAX_YEARS) {
    // Six years or more are never talked about; the screen's first
    // evaluation talks about five, so that no earlier figure stands.
    if (!firstEvaluation) return;
    // Past the limit, a later evaluation returns with the wanted terms already copied but
    // wantedWage unchanged from the last evaluation.
    years = CONTRACT_MAX_YEARS;
  }
  const int32_t maxWage = ClubMaxWage(v.club);
  int32_t wanted = ContractNearestWage(ContractWageDemand(v.player, v.club, v.years));
  const int16_t months = static_cast<int16_t>(years * 12);
  while (!GNW_EvaluateContractOffer(v.player, v.club, months, v.bigClubRelease, v.relegationRelease, wanted,
                                    &v.patience) &&
         wanted <= maxWage)
    wanted += kWantedWageStep;
  v.wantedWage = wanted;
}

// Runs at most once until a years step, a clause toggle or a rejected offer clears evaluated.
// Digit steps leave it set, because the wants do not depend on the offered wage.
void ContractEvaluate() {
  ContractScreenView& v = ContractV();
  if (v.evaluated) return;
  v.evaluated = true;
  const bool first = v.recompute;
  ComputeWants(first);
  // Only on the first evaluation after opening, the opening offer is pulled down: first to the
  // wanted wage, then to the club maximum, each rounded to 25. For example, a current wage of 1200
  // with wants of 1000 and a maximum of 900 opens at 900.
  if (first) {
    v.recompute = false;
    if (v.wageOffer > v.wantedWage) v.wageOffer = ContractNearestWage(v.wantedWage);
    const int32_t maxWage = ClubMaxWage(v.club);
    if (v.wageOffer > maxWage) v.wageOffer = ContractNearestWage(maxWage);
  }
}

// One instance per digit, so each button's handler carries its digit index. ContractRightClicked
// identifies the digit by comparing a spot's handler with this table, so the table's order must
// match DIGIT(k).
template <int k>
int16_t ContractDigitClicked(MenuHotspot*) {
  return ContractScreen_DigitStep(k, 1);
}
constexpr MenuClickHandler kContractDigitHandlers[CONTRACT_WAGE_DIGITS] = {
    ContractDigitClicked<0>, ContractDigitClicked<1>, ContractDigitClicked<2>, ContractDigitClicked<3>,
    ContractDigitClicked<4>};

// A right click on a digit button or the years button is a step down.
int16_t ContractRightClicked(const MenuHotspot* spot) {
  // The years button steps down to a minimum of 1. Any other spot that is not a digit button
  // answers 0.
  if (spot->handler == Contract_Years) return ContractScreen_YearsStep(-1);
  for (int k = 0; k < CONTRACT_WAGE_DIGITS; ++k)
    if (spot->handler == kContractDigitHandlers[k]) return ContractScreen_DigitStep(k, -1);
  return 0;
}

// Started on each opening of the screen from the INIT branch of ContractScreen_Handler.
void ContractStartRightButtonWatch() { StartRightClickWatch(kContractRightButtonTimer, ContractRightClicked); }

constexpr uint16_t kContractLeftMiddle = ALIGN_LEFT | ALIGN_VMIDDLE;
constexpr uint16_t kContractRightMiddle = ALIGN_RIGHT | ALIGN_VMIDDLE;

// Each digit is an empty 28×26 button, the buttons 30 apart, with the digit drawn at the button's
// centre. For k = 0 the button starts at x 36 and its number sits at x 50, y 263.
#define DIGIT(k)                                                                                              \
  {MI_STRING_BUTTON, 36 + 30 * (k), 250, 28, 26, MenuArg(""), MenuArg(kContractDigitHandlers[k])},                    \
      {MI_NUMBER_S16, 50 + 30 * (k), 263, ALIGN_CENTRED, 0, MenuVar(&gContractCont.view.digits[k]), {}}

}  // namespace

// The screen's layout. Its header handler rebuilds the view and re-aims the string pointers before
// the items below read them.
const MenuItem ContractMenu[] = {
    {MI_HEADER, 0, 0, 0, 0, MenuArg(ContractScreen_Handler), {}},
    {MI_BACKGROUND, 0, 0, 0, 0, MenuArg(2), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(2), {}},
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_TEXTNO_VAR, 80, 36, kContractLeftMiddle, 0, MenuVar(&gContractCont.view.clubName), {}},
    {MI_TEXTNO, 340, 36, kContractLeftMiddle, 0, MenuArg(kContractTitle), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_STRING_BUTTON_VAR, 32, 70, 576, 30, MenuVar(&gContractCont.playerLinePtr), MenuArg(Contract_PlayerPage)},
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_BACKGROUND_MARK, 0, 0, 0, 0, {}, {}},
    {MI_OWNER_DRAW, 32, 110, 576, 90, MenuArg(DarkBox), {}},
    {MI_OWNER_DRAW, 32, 210, 278, 230, MenuArg(DarkBox), {}},
    {MI_OWNER_DRAW, 330, 210, 278, 230, MenuArg(DarkBox), {}},
    // The current contract.
    {MI_TEXTNO_VAR, 320, 114, ALIGN_CENTRED | ALIGN_TOP, 0, MenuVar(&gContractCont.view.currentHeading), {}},
    {MI_STRING_VAR, 320, 140, ALIGN_CENTRED | ALIGN_TOP, 0, MenuVar(&gContractCont.currentPtr[0]), {}},
    {MI_STRING_VAR, 320, 154, ALIGN_CENTRED | ALIGN_TOP, 0, MenuVar(&gContractCont.currentPtr[1]), {}},
    {MI_STRING_VAR, 320, 168, ALIGN_CENTRED | ALIGN_TOP, 0, MenuVar(&gContractCont.currentPtr[2]), {}},
    // The offer: the wage by its digits, the years and the clauses.
    {MI_STRING_VAR, 155, 220, ALIGN_CENTRED, 0, MenuVar(&gContractCont.playerLinePtr), {}},
    {MI_TEXTNO, 155, 240, ALIGN_CENTRED, 0, MenuArg(kOffer), {}},
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_NUMBER_TYPE, 0, 0, 0, 0, MenuArg(NUMBER_PLAIN), {}},
    // The wage's digits are shown on their buttons.
    DIGIT(0), DIGIT(1), DIGIT(2), DIGIT(3), DIGIT(4),
    {MI_TEXTNO, 200, 266, kContractLeftMiddle, 0, MenuArg(kWagePerWeek), {}},
    // The years are shown on their button.
    {MI_STRING_BUTTON, 186, 280, 28, 26, MenuArg(""), MenuArg(Contract_Years)},
    {MI_TEXTNO, 180, 296, kContractRightMiddle, 0, MenuArg(kDuration), {}},
    {MI_NUMBER_S16, 200, 293, ALIGN_CENTRED, 0, MenuVar(&gContractCont.view.years), {}},
    {MI_TEXTNO, 220, 296, kContractLeftMiddle, 0, MenuArg(kContractYears), {}},
    {MI_TEXTNO, 40, 316, kContractLeftMiddle, 0, MenuArg(kClausesHead), {}},
    {MI_TEXTNO, 200, 330, kContractRightMiddle, 0, MenuArg(kRelegationRelease), {}},
    {MI_TEXT_COLOUR_VAR, 0, 0, 0, 0, MenuVar(&gContractCont.view.rrYesColour), {}},
    {MI_TEXT_BUTTON, 210, 320, 50, 20, MenuArg(kContractTextYes), MenuArg(Contract_ToggleRelegationRelease)},
    {MI_TEXT_COLOUR_VAR, 0, 0, 0, 0, MenuVar(&gContractCont.view.rrNoColour), {}},
    {MI_TEXT_BUTTON, 260, 320, 50, 20, MenuArg(kContractTextNo), MenuArg(Contract_ToggleRelegationRelease)},
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_TEXTNO, 200, 350, kContractRightMiddle, 0, MenuArg(kBigClubRelease), {}},
    {MI_TEXT_COLOUR_VAR, 0, 0, 0, 0, MenuVar(&gContractCont.view.brYesColour), {}},
    {MI_TEXT_BUTTON, 210, 340, 50, 20, MenuArg(kContractTextYes), MenuArg(Contract_ToggleBigClubRelease)},
    {MI_TEXT_COLOUR_VAR, 0, 0, 0, 0, MenuVar(&gContractCont.view.brNoColour), {}},
    {MI_TEXT_BUTTON, 260, 340, 50, 20, MenuArg(kContractTextNo), MenuArg(Contract_ToggleBigClubRelease)},
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_TEXT_BUTTON, 50, 365, 242, 30, MenuArg(kOffer), MenuArg(Contract_Offer)},
    {MI_TEXT_BUTTON, 50, 400, 242, 30, MenuArg(kQuit), MenuArg(Contract_Quit)},
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(0), {}},
    // What the player wants.
    {MI_TEXTNO, 485, 240, ALIGN_CENTRED, 0, MenuArg(kWants), {}},
    {MI_STRING_VAR, 485, 270, ALIGN_CENTRED, 0, MenuVar(&gContractCont.wantsPtr[0]), {}},
    {MI_STRING_VAR, 485, 290, ALIGN_CENTRED, 0, MenuVar(&gContractCont.wantsPtr[1]), {}},
    {MI_TEXTNO, 360, 310, kContractLeftMiddle, 0, MenuArg(kClausesHead), {}},
    {MI_TEXTNO_VAR, 485, 330, ALIGN_CENTRED, 0, MenuVar(&gContractCont.view.wantedClauseTexts[0]), {}},
    {MI_TEXTNO_VAR, 485, 350, ALIGN_CENTRED, 0, MenuVar(&gContractCont.view.wantedClauseTexts[1]), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_STRING_VAR, 469, 368, ALIGN_CENTRED, 0, MenuVar(&gContractCont.stepNotePtr), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    // The answer box.
    {MI_OWNER_DRAW, 340, 380, 258, 40, MenuArg(DarkBox), {}},
    {MI_TEXTNO_VAR, 469, 400, ALIGN_CENTRED, 0, MenuVar(&gContractCont.view.answer), {}},
    {MI_SUBTABLE, 0, 0, 1, 0, MenuArg(static_cast<const void*>(ScreenHeaderTable)), {}},
    {MI_END, 320, 452, 0, 0, {}, MenuArg(DefaultBackHandler)},
};

#undef DIGIT

// ---- the screen's steps ----

int32_t ContractNearestWage(int32_t wage) {
  // Searches outward from the wage and tests the lower candidate first. 1237 gives 1225 at
  // distance 12, and 1238 gives 1250 at distance 12. No two candidates can tie, because 25 is odd.
  for (int32_t d = 0; d <= 25; ++d) {
    if ((wage - d) % 25 == 0) return wage - d;
    if ((wage + d) % 25 == 0) return wage + d;
  }
  return wage;  // not reached: one of any 25 neighbours is a multiple
}

// The demand is held in 64 bits because the squared ability terms grow fast. An unknown game
// country falls back to country 0.
int32_t ContractWageDemand(int16_t player, int16_t club, int16_t years) {
  int country = GNW_GetGameCountry();
  if (country < 0 || country >= NUM_MONEY_COUNTRIES) country = 0;
  const int64_t curve = GNW_GetPlayerAbilityCurve(player);
  int64_t base = 0;
  if (NationalityGroup(GNW_GetPlayerNationality(player)) != NationalityGroup(country)) {
    // Players from another nationality group are priced by ability to the fourth power, plus
    // reputation. A curve of 500 gives a square of 1000, then 4000, then 36000; a reputation of 50
    // adds 2000, so the base is 38000.
    const int64_t square = curve * curve / 250;
    base = square * square / 250 * 9 + int64_t{GNW_GetPlayerReputation(player)} * 40;
  } else {
    int division = IsWorldClub(club) ? GNW_GetClubDivision(club) : NUM_MONEY_DIVISIONS - 1;
    division = std::clamp(division, 0, NUM_MONEY_DIVISIONS - 1);  // clubs outside the league as the lowest
    // Home players are priced by the curve plus half their training, scaled by the percentage for
    // the country and division.
    base = (curve + GNW_GetPlayerTraining(player) / 2) * DivisionWageScale[country][division] / 100;
  }
  const int64_t age = GNW_GetPlayerAge(player);
  // At age 32 the difference is 3, so the divisor is 9 + 110 = 119 and the base drops to base ×
  // 100 / 119.
  if (age > kWageAge) base = base * 100 / ((age - kWageAge) * (age - kWageAge) + 110);
  const int length = std::clamp(years + RemainingYears(player, club), 0, static_cast<int>(CONTRACT_MAX_YEARS));
  base = base * ContractDurationFactor[length] / 100;
  // Never below CONTRACT_LEAST_DEMAND, and the upper clamp keeps the narrowing to int32_t in
  // range.
  return static_cast<int32_t>(std::clamp<int64_t>(base, CONTRACT_LEAST_DEMAND, INT32_MAX));
}

// Recomputes the wants with the screen's current recompute flag, the same way ContractEvaluate
// does.
void ContractWants() { ComputeWants(ContractV().recompute); }

int16_t ContractScreen_Handler(const MenuItem*) {
  ContractScreenView& v = ContractV();
  if (GetMenuEvent() == MENU_EVENT_INIT) {
    // The player page we may have been to brings us back only once.
    NegotiationRequest = 0;
    // An invalid MenuPlayer leaves the player at -1, which blocks evaluation, offers and
    // digit-less display below.
    v.player = IsWorldPlayer(MenuPlayer) ? MenuPlayer : int16_t{-1};
    // Without a valid MenuClub, the manager's own club negotiates. If that is not a world club
    // either, the club is -1.
    v.club = IsWorldClub(MenuClub) ? MenuClub : GNW_GetHumanClub(MenuManager);
    if (!IsWorldClub(v.club)) v.club = -1;
    v.clubName = v.club >= 0 ? GNW_GetClubTextNo(GNW_GetClubDbId(v.club)) : int16_t{-1};
    v.recompute = true;
    v.evaluated = false;
    v.rejected = false;
    v.answer = -1;
    v.patience = 0;
    v.years = CONTRACT_OPENING_YEARS;
    v.relegationRelease = v.bigClubRelease = 0;
    v.wantedWage = 0;
    SetScreenHeader(3);
    ContractStartRightButtonWatch();
    // The note names the smallest digit step, which is the last entry of ContractDigitSteps.
    std::snprintf(v.stepNote, sizeof v.stepNote, GetTextNoAddr(kContractStepNote),
                  PriceToFullStr(ContractDigitSteps[CONTRACT_WAGE_DIGITS - 1]));
    gContractCont.stepNotePtr = v.stepNote;
    if (v.player >= 0) {
      // The opening offer is his present wage rounded to 25, so a player on no wage opens at 0.
      // ContractEvaluate may lower it on the first pass.
      v.wageOffer = ContractNearestWage(GNW_GetPlayerWage(v.player));
      ContractBuildPlayerLine();
      BuildCurrentContract();
    }
  }
  // Both a valid player and a valid club are needed before the wants and digits are built.
  // Otherwise the figures stay as they were.
  if (v.player >= 0 && v.club >= 0) {
    ContractEvaluate();
    BuildShownFigures();
  }
  // "Rejected" stands on the one draw after the offer.
  v.answer = v.rejected ? kContractRejected : int16_t{-1};
  // Cleared right after use, so the next redraw without a new offer empties the answer box.
  v.rejected = false;
  ContractPointTableAtView();
  return 0;
}

int16_t ContractScreen_DigitStep(int digit, int direction) {
  ContractScreenView& v = ContractV();
  // An unknown digit index or a missing club changes nothing and answers 0.
  if (digit < 0 || digit >= CONTRACT_WAGE_DIGITS || v.club < 0) return 0;
  const int32_t step = ContractDigitSteps[digit];
  if (direction < 0) {
    // Steps down stop at 0.
    v.wageOffer = std::max<int32_t>(v.wageOffer - step, 0);
  } else {
    const int32_t maxWage = ClubMaxWage(v.club);
    // Reaching the maximum exactly also counts as hitting it. With a maximum of 1000, an offer of
    // 900 and a step of 100, the offer becomes 1000 and the message is shown. An offer of 800 with
    // a step of 1000 also lands on 1000.
    if (v.wageOffer + step >= maxWage) {
      v.wageOffer = std::max<int32_t>(GNW_RoundDownTo25(maxWage), 0);
      DoMessageBox(GetTextNoAddr(kMaxWageReached), 0);
    } else {
      v.wageOffer += step;
    }
  }
  BuildShownFigures();
  return MENU_RESULT_REDRAW;
}

int16_t ContractScreen_YearsStep(int direction) {
  ContractScreenView& v = ContractV();
  // Cleared before either direction, so the next handler pass recomputes the wants for the new
  // length.
  v.evaluated = false;
  if (direction < 0) {
    v.years = std::max<int16_t>(static_cast<int16_t>(v.years - 1), 1);
    return MENU_RESULT_REDRAW;
  }
  ++v.years;
  // For a player already at this club, an increase that would bring the years left plus the years
  // offered to 5 is undone. With 2 years left, the offer stays at 2 instead of 3.
  if (v.player >= 0 && GNW_GetPlayerClub(v.player) == v.club && RemainingYears(v.player, v.club) + v.years >= 5)
    --v.years;
  // The result is capped at CONTRACT_MAX_YEARS in every case.
  v.years = std::min(v.years, CONTRACT_MAX_YEARS);
  return MENU_RESULT_REDRAW;
}

int16_t Contract_Years(MenuHotspot*) { return ContractScreen_YearsStep(1); }

int16_t Contract_ToggleRelegationRelease(MenuHotspot*) {
  // Changing a clause changes what he asks for, so the wants are evaluated again on the next draw.
  ContractV().evaluated = false;
  ContractV().relegationRelease = ContractV().relegationRelease ? 0 : 1;
  return MENU_RESULT_REDRAW;
}

int16_t Contract_ToggleBigClubRelease(MenuHotspot*) {
  ContractV().evaluated = false;
  ContractV().bigClubRelease = ContractV().bigClubRelease ? 0 : 1;
  return MENU_RESULT_REDRAW;
}

int16_t Contract_Offer(MenuHotspot*) {
  ContractScreenView& v = ContractV();
  if (v.player < 0 || v.club < 0) return 0;
  const int16_t player = v.player;
  const int16_t months = static_cast<int16_t>(v.years * 12);
  GNW_EvaluateContractOffer(player, v.club, months, v.bigClubRelease, v.relegationRelease, v.wageOffer,
                            &v.patience);
  // A player held by a club without a human manager is being bought. Otherwise this is a new
  // contract at his present club.
  const bool bought = !ContractHumanRun(HoldingClub(player));
  const int16_t humanClub = GNW_GetHumanClub(MenuManager);
  // The offer succeeds on the wage alone, once it reaches the last computed wanted wage.
  bool accepted = v.wageOffer >= v.wantedWage;
  DPRINT(DEBUG_GENERAL, 10, "ContractScreen(): player %d offer %d wants %d years %d %s\n", player, v.wageOffer,
         v.wantedWage, v.years, accepted ? "accepted" : "rejected");

  // A purchase needs the transfer's answer slot. Without one, the pending contract is dropped and
  // the screen leaves for the office.
  if (accepted && bought && GNW_FindBidInfoSlot(player) < 0) {
    // The transfer's answer slot has gone (the move has collapsed meanwhile):
    // there is nothing left to sign him for.
    DPRINT(DEBUG_GENERAL, 10, "ContractScreen(): player %d has no transfer to complete\n", player);
    GNW_RemovePendingContract(player);
    DoMessageBox("The transfer is no longer on the table.", 0);
    MenuOption = kContractOfficeOption;
    return MENU_RESULT_LEAVE;
  }
  // Read before the contract is concluded, so the message below reflects the wage he had before
  // signing.
  const int32_t wageBefore = GNW_GetPlayerWage(player);
  if (accepted &&
      GNW_ConcludeContractOffer(player, humanClub, months, v.bigClubRelease, v.relegationRelease, v.wageOffer,
                                &v.patience) == 0) {
    // He turned the terms down after all: nothing is signed.
    DPRINT(DEBUG_GENERAL, 10, "ContractScreen(): player %d refuses to sign\n", player);
    accepted = false;
  }
  if (!accepted) {
    // The rejection is shown for one draw, the wants are recomputed, and the patience is capped at
    // 100.
    v.rejected = true;
    v.evaluated = false;
    v.patience = std::min<int16_t>(v.patience, 100);
    return MENU_RESULT_REDRAW;
  }

  if (bought) {
    // For a purchase, the bid is completed, the pending contract is removed, and he is taken off
    // the short list.
    GNW_CompleteHumanBid(player);
    GNW_RemovePendingContract(player);
    ShortList_Remove(player);
    DPRINT(DEBUG_GENERAL, 10, "ContractScreen(): player %d signs for club %d at %d for %d years\n", player,
           humanClub, v.wageOffer, v.years);
  } else {
    GNW_RemovePendingContract(player);
    DPRINT(DEBUG_GENERAL, 10, "ContractScreen(): player %d signs a new contract at %d for %d years\n", player,
           v.wageOffer, v.years);
    // A player who had no wage gets the professional-terms message; anyone else gets the
    // pen-to-paper one.
    DoMessageBox(GetTextNoAddr(wageBefore == 0 ? kSignsProfessional : kPenToPaper), 0);
  }
  MenuOption = kContractOfficeOption;
  return MENU_RESULT_LEAVE;
}

int16_t Contract_Quit(MenuHotspot*) {
  ContractScreenView& v = ContractV();
  const int16_t player = v.player;
  if (player >= 0) {
    // For a purchase, the transfer's answer slot and the human club's bid for him are withdrawn as
    // well as the pending contract.
    if (!ContractHumanRun(HoldingClub(player))) {
      const int16_t slot = GNW_FindBidInfoSlot(player);
      if (slot >= 0) GNW_ClearBidInfo(slot);
      const int16_t humanClub = GNW_GetHumanClub(MenuManager);
      if (IsWorldClub(humanClub)) GNW_WithdrawClubBid(humanClub, player);
    }
    GNW_RemovePendingContract(player);
    // What the talk leaves behind, read back from the world: nothing of it.
    const int16_t humanClub = GNW_GetHumanClub(MenuManager);
    int bids = 0;
    // The human club's first four bid slots are counted only for the debug line below.
    for (int16_t slot = 0; slot < 4 && IsWorldClub(humanClub); ++slot)
      if (GNW_GetClubBidPlayer(humanClub, slot) == player) ++bids;
    DPRINT(DEBUG_GENERAL, 10, "ContractScreen(): quit over player %d: bids %d answer slot %d pending contracts %d\n",
           player, bids, GNW_FindBidInfoSlot(player), GNW_HasPendingContracts());
    // With a player, quitting goes to his page, which returns to the office. Without one, the
    // screen goes straight to the office.
    OpenPlayerPage(player, kContractOfficeOption);
  } else {
    MenuOption = kContractOfficeOption;
  }
  ReturnMenuOption = kContractOfficeOption;
  return MENU_RESULT_LEAVE;
}

int16_t Contract_PlayerPage(MenuHotspot*) {
  // The INIT pass of ContractScreen_Handler sets this back to 0, so the page returns here only
  // once.
  NegotiationRequest = 2;  // the player page comes back here
  MenuOption = kContractPlayerPageOption;
  return MENU_RESULT_LEAVE;
}

const ContractScreenView& ContractScreen_View() { return gContractCont.view; }

void ContractScreen_Reset() {
  // Replaces the whole state, pointers included. The fields that use -1 for "none" are then set,
  // because value-initialisation leaves them at 0.
  gContractCont = ContractState{};
  ContractScreenView& v = ContractV();
  v.player = v.club = v.clubName = -1;
  v.currentHeading = -1;
  v.years = CONTRACT_OPENING_YEARS;
  v.wantedClauseTexts[0] = v.wantedClauseTexts[1] = -1;
  v.answer = -1;
  // Re-aims the string pointers, which the fresh state left null.
  ContractPointTableAtView();
}
// Registers the reset with the RESET_MENUS group.
REGISTER_RESET(RESET_MENUS, ContractScreen_Reset);

// Select League To Play and the player page (see player_page.h).
#include "menus/screens/club/player_page.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "clubsim/bids.h"
#include "clubsim/clubfacade.h"
#include "engine/debug.h"
#include "engine/reset.h"
#include "menus/screens/transfers/short_list.h"
#include "menus/front_end/front_end_controller.h"
#include "menus/system/menu_buffer.h"
#include "menus/system/menu_machine.h"
#include "menus/system/menu_primitives.h"
#include "world/money_format.h"
#include "menus/system/text_layout_watch.h"
#include "world/text_numbers.h"
#include "world/seasonstate.h"
#include "world/funcs.h"
#include "world/funcs_deals.h"
#include "world/funcs_finance.h"
#include "world/lists.h"

#define ABORT_FILE "menus\\m_mn0.c"

// Icon numbers of the countries offered, ended by a 0. Init_M_MN0 counts up to that 0 and aborts
// if no 0 turns up among the MAX_NUMBER_OF_LEAGUES entries. Every entry must be one of the eight
// base icons Return_CountryFromIcon knows, or choosing that flag aborts.
int16_t CountrySelection[MAX_NUMBER_OF_LEAGUES];
// When 1, buying, loaning in and negotiating leave at once without acting, and the history and
// Done actions leave without changing MenuOption. M_Mn0_Reset sets it to 0.
int16_t NegotiationBusy;

// A negative manager price stands for none set and falls back to the player's value; for example
// -1 shows GNW_GetPlayerValue, while 0 is kept and shown as the nominal word.
int32_t PlayerShownPrice(int16_t player) {
  const int32_t price = GNW_GetPlayerManPrice(player);
  return price >= 0 ? price : GNW_GetPlayerValue(player);
}

// Only an amount of exactly 0 gets a word; any other amount answers nullptr, so the caller formats
// the number itself.
const char* PlayerNominalWord(int32_t amount) { return amount == 0 ? PLAYER_NOMINAL_VALUE : nullptr; }

namespace {

// Zero-terminated; M_Mn0_Reset copies the four icons into CountrySelection. Through
// Return_CountryFromIcon they are countries 0, 1, 3 and 2, with the first one standing in the
// middle at the start.
constexpr int16_t kDefaultCountries[] = {1250, 1280, 1260, 1270, 0};
// A half turn ends once the angle passes kPi, so each turn lasts about fifty timer ticks.
constexpr float kTurnStep = 0.0628318540f;  // pi / 50 a frame
constexpr float kPi = 3.14159265f;
// While the ring stands still, every 26th tick moves the middle flag on by one animation frame.
constexpr int kIdleFramesPerStep = 26;
// Init_M_MN0 kills any timer under this key before adding its own, so coming back to the screen
// never runs two. Choose and Back kill it on the way out.
constexpr int16_t kCarouselTimerKey = 0x4D30;

// The ring's shared state: direction is -1, 0 or 1, and angle runs from 0 towards plus or minus pi
// during a turn. The flag shown in the middle is CountrySelection[centre + 1], wrapped. frame[i]
// (0-4) is added to icon i's number when it is drawn.
struct CarouselState {
  int16_t count = 0;
  int16_t centre = 0;
  int16_t direction = 0;
  // Set by Init_M_MN0 so the first timer tick redraws even though nothing moves.
  int16_t firstDraw = 0;
  float angle = 0.0f;
  int32_t idleFrames = 0;
  int16_t frame[MAX_NUMBER_OF_LEAGUES] = {};
  // Height of the tallest scaled flag; it sets the strip cleared before each draw, with 0 falling
  // back to 100.
  int16_t tallest = 0;
  // What the description box and the title show.
  int16_t descriptionText = -1;
  int16_t adjectiveText = -1;
};
CarouselState gCarousel;

// returnOption is where Done goes (3 until set), list picks the action button through kButtons,
// and view holds every string and number the page draws.
struct PlayerPageState {
  int16_t returnOption = 3;
  int16_t list = PLAYER_ACTIONS_NOT_AVAILABLE;
  PlayerPageView view{};
};
PlayerPageState gPlayerPagePage;

// A non-negative remainder, whatever the sign of a.
int Wrap(int a, int n) { return n > 0 ? ((a % n) + n) % n : 0; }

// Wraps the index both ways, so with count 4 index -1 gives entry 3 and index 5 gives entry 1. The
// animation frame is added, so the result may be a base icon plus 0-4. Answers 0 when there are no
// flags.
int16_t IconAt(int index) {
  if (gCarousel.count <= 0) return 0;
  const int i = Wrap(index, gCarousel.count);
  return static_cast<int16_t>(CountrySelection[i] + gCarousel.frame[i]);
}

// Keeps the title and the description box in step with the middle flag. It does nothing when there
// are no flags, because the centre icon is then 0.
void ShowCentreCountry() {
  const int16_t icon = SelectLeague_CentreIcon();
  if (icon == 0) return;
  const int16_t country = Return_CountryFromIcon(icon);
  gCarousel.descriptionText = CountryDescriptionTextNo(country);
  gCarousel.adjectiveText = CountryAdjectiveTextNo(country);
}

// Runs on every timer tick and draws the ring only when the step reports a change, so an idle ring
// costs no drawing on most ticks.
void CarouselTimer(MenuTimer*, int) {
  if (SelectLeague_StepCarousel()) SelectLeague_DrawCarousel(75, 157, 490, 190);
}

// ---- the player page ----

constexpr int kSquadLimit = 32;
// A world club with 15 or fewer squad players is refused as a seller or lender.
constexpr int kSellerMinimum = 15;
// Refusal starts above this count, so a fifth bid for the same player is refused while a fourth is
// allowed.
constexpr int kTalksLimit = 4;
constexpr int16_t kOfferMonths = 24;  // the contract length the buying club's terms are weighed on

// MenuPlayer is set by OpenPlayerPage before the page opens.
int16_t ShownPlayer() { return MenuPlayer; }
int16_t PlayerPageUserClub() { return GNW_GetHumanClub(MenuManager); }
// The user's own player record.
bool IsManagerPlayer(int16_t player) { return player == MenuManager - 1; }
// Only indices 0 to PlayerCount - 1 count as full records. For any other player the handler
// generates figures, and the loan and manager checks treat him differently.
bool PlayerPageHasFullRecord(int16_t player) { return player >= 0 && player < PlayerCount; }
// The players the club's squad list takes (at most 32).
int16_t SquadSize(int16_t club) { return IsWorldClub(club) ? GNW_FillSquadList(club) : int16_t{0}; }

// Every refusal in the actions goes through here: a message box with the text, then a redraw of
// the page.
int16_t PlayerPageRefuse(int text) {
  DoMessageBox(GetTextNoAddr(text), 0);
  return MENU_RESULT_REDRAW;
}

// A slot holding -1 has no player. Buy and loan-in refuse when all four of the user club's slots
// are taken.
int16_t FreeBidSlots(int16_t club) {
  int16_t free = 0;
  for (int16_t slot = 0; slot < 4; ++slot)
    if (GNW_GetClubBidPlayer(club, slot) == -1) ++free;
  return free;
}

// The offer made at once (a free player, or a loan), with the answer's
// countdown started unless the player already waits for one.
void OfferAtOnce(int16_t club, int16_t player, int32_t price) {
  // The price is 0 for a free player and LOAN_BID_PRICE for a loan. If no free bid-info slot is
  // found, the offer still stands but no countdown starts.
  GNW_MakeTransferOffer(club, player, price, GNW_GetPlayerPosition(player), 0);
  if (GNW_FindBidInfoSlot(player) == -1) {
    const int16_t slot = GNW_FindFreeBidInfoSlot();
    if (slot >= 0) GNW_StartBidInfo(player, slot);
  }
}

// Skills by their name's text number, in the page's order, with where each
// is read from: 0 ability, 1 physical, 2 personality, and the stat number.
struct SkillRow {
  int16_t text;
  int16_t kind;
  int16_t stat;
};
// Eighteen skills fill rows 0-17, the first two columns of nine. The page's order differs from the
// stat numbers, so ability stats 0-7 appear shuffled and personality stat 20 sits in row 7.
constexpr SkillRow kPlayerPageSkills[18] = {
    {44, 0, 3},  {45, 0, 4},  {43, 0, 2},  {42, 0, 1},  {46, 0, 5},  {41, 0, 0},
    {47, 0, 6},  {58, 2, 20}, {48, 0, 7},  {49, 1, 8},  {52, 1, 11}, {50, 1, 9},
    {51, 1, 10}, {53, 1, 12}, {54, 1, 13}, {55, 1, 14}, {56, 2, 15}, {57, 2, 19},
};

// Any kind other than 0 or 1 is read as a personality stat.
int16_t SkillValue(int16_t player, const SkillRow& row) {
  switch (row.kind) {
    case 0: return GNW_GetPlayerAbilityStat(player, row.stat);
    case 1: return GNW_GetPlayerPhysicalStat(player, row.stat);
    default: return GNW_GetPlayerPersonalityStat(player, row.stat);
  }
}

// A null value becomes an empty row, and snprintf cuts long text to the row's buffer.
void PlayerPageSetRow(int row, int16_t text, const char* value) {
  PlayerPageView& v = gPlayerPagePage.view;
  v.rowText[row] = text;
  std::snprintf(v.rowValue[row], sizeof v.rowValue[row], "%s", value ? value : "");
}
void SetRowNumber(int row, int16_t text, int value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%d", value);
  PlayerPageSetRow(row, text, buffer);
}

// The first match wins: a transfer-listed player shows "Tr. Listed" even when he is also
// loan-listed or a key player.
int16_t StatusText(int16_t player) {
  if (GNW_GetPlayerTxList(player)) return 1809;       // "Tr. Listed"
  if (GNW_GetPlayerLoanList(player)) return 875;      // "Loan Listed"
  if (GNW_GetPlayerSaleStatus(player) == 1) return 754;  // "Key Player"
  return 74;                                          // "Open"
}

// Rebuilds the whole view from the player on every handler call. The rows run in order through
// three columns of nine: 18 skills, four percentages, four money or contract rows and the
// discipline points, 27 in all.
void FillView(int16_t player) {
  PlayerPageView& v = gPlayerPagePage.view;
  const int16_t club = GNW_GetPlayerClub(player);
  const int16_t shirt = GNW_GetPlayerShirt(player);
  // Club 255 is where Release puts a player, so a released player, or one with shirt 0, shows a
  // blank number.
  v.shirt = (shirt == 0 || club == 255) ? BLANK_S16 : shirt;
  v.crest = 0;
  if (IsWorldClub(club)) {
    const int16_t dbClub = GNW_GetClubDbId(club);
    // Outside database ids 0-1099 the crest stays 0, and PlayerPagePointTableAtView then swaps in
    // the empty table, so no icon is drawn.
    if (dbClub >= 0 && dbClub < 1100) v.crest = static_cast<int16_t>(dbClub + 105);  // crests 105-1204
  }
  // The short-list row of the popup reads this text number through a pointer, so its label
  // switches as soon as the list changes.
  v.shortListText = ShortList_Contains(player) ? 1832 : 423;
  // Built from nationality, side, the position name (text 564 plus the position type), the age and
  // text 185.
  std::snprintf(v.identity, sizeof v.identity, "%s  %s  %s  %d %s",
                GNW_GetNationalityString(GNW_GetPlayerNationality(player)), GetTextNoAddr(GNW_GetSideTextNo(player)),
                GetTextNoAddr(564 + GNW_GetPositionType(player)), GNW_GetPlayerAge(player), GetTextNoAddr(185));

  // The counter runs on across all three columns; the next block writes rows 18-26.
  int row = 0;
  for (const SkillRow& skill : kPlayerPageSkills) SetRowNumber(row++, skill.text, SkillValue(player, skill));
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%d%%", GNW_GetPlayerExperiencePercent(player));
  PlayerPageSetRow(row++, 1092, buffer);
  std::snprintf(buffer, sizeof buffer, "%d%%", GNW_GetPlayerFitnessPercent(player));
  PlayerPageSetRow(row++, 245, buffer);
  std::snprintf(buffer, sizeof buffer, "%d%%", GNW_GetPlayerFatiguePercent(player));
  PlayerPageSetRow(row++, 246, buffer);
  std::snprintf(buffer, sizeof buffer, "%d%%", GNW_GetPlayerMoralePercent(player));
  PlayerPageSetRow(row++, 244, buffer);
  // The manager's record shows text 1998 in all four money and status rows. This keeps the row
  // count the same, so the discipline points still land in row 26.
  if (IsManagerPlayer(player)) {
    for (int16_t text : {59, 241, 239, 71}) PlayerPageSetRow(row++, text, GetTextNoAddr(1998));
  } else {
    const int32_t wage = GNW_GetPlayerWage(player);
    PlayerPageSetRow(row++, 59, PriceToFullStr(wage));
    // A player without a wage shows text 68 instead of a price.
    if (wage == 0) {
      PlayerPageSetRow(row++, 241, GetTextNoAddr(68));
    } else {
      // The nominal word appears only when the shown price is exactly 0.
      const int32_t price = PlayerShownPrice(player);
      const char* nominal = PlayerNominalWord(price);
      PlayerPageSetRow(row++, 241, nominal ? nominal : PriceToFullStr(price));
    }
    // A contract of 0 or below shows text 789 instead of a length.
    const int16_t contract = GNW_GetPlayerContract(player);
    if (contract > 0) {
      std::snprintf(buffer, sizeof buffer, "%d %s", contract, GetTextNoAddr(196));
      PlayerPageSetRow(row++, 239, buffer);
    } else {
      PlayerPageSetRow(row++, 239, GetTextNoAddr(789));
    }
    PlayerPageSetRow(row++, 71, GetTextNoAddr(StatusText(player)));
  }
  // Row 26, the last row of the third column.
  SetRowNumber(row++, 247, GNW_GetPlayerDispoints(player));

  // The statistics block; a goalkeeper's goals are his clean sheets.
  const bool keeper = GNW_GetPositionType(player) == 0;
  // A goalkeeper's goal columns take texts 199 and 532 instead of 64 and 66. Entries 0-2 are the
  // season's figures and 3-5 the career's.
  const int16_t texts[6] = {62, 67, static_cast<int16_t>(keeper ? 199 : 64), 65, 1827,
                            static_cast<int16_t>(keeper ? 532 : 66)};
  const int values[6] = {GNW_GetPlayerApps(player),       GNW_GetPlayerPerf(player), GNW_GetPlayerGoals(player),
                         GNW_GetPlayerCareerApps(player), GNW_GetPlayerPerf(player), GNW_GetPlayerCareerGoals(player)};
  // The first three figures fill kStatPair's line and the last three kStatPair2's.
  for (int i = 0; i < 6; ++i) {
    v.statText[i] = texts[i];
    std::snprintf(v.statValue[i], sizeof v.statValue[i], "%d", values[i]);
  }

  // The status lines.
  const bool available = !GNW_IsPlayerUnderSuspension(player) && GNW_FindInjurySlot(player) < 0;
  // Text 249 when the player is neither suspended nor injured, otherwise 248.
  std::snprintf(v.statusLine, sizeof v.statusLine, "%s: %s", GetTextNoAddr(905), GetTextNoAddr(available ? 249 : 248));
  // The detail line is empty by default. The contract view, switched by clicking the status area,
  // takes priority; then an injury; then a suspension.
  v.detailLine[0] = 0;
  if (v.contractView) {
    const char* clause = GetTextNoAddr(402);
    // An RR clause is shown ahead of a BR clause; with neither, text 402 is shown.
    if (GNW_GetPlayerRRClause(player)) clause = GetTextNoAddr(282);
    else if (GNW_GetPlayerBRClause(player)) clause = GetTextNoAddr(283);
    std::snprintf(v.detailLine, sizeof v.detailLine, "%s%s", GetTextNoAddr(281), clause);
  } else if (const int16_t slot = GNW_FindInjurySlot(player); slot >= 0) {
    const int16_t weeks = GNW_GetInjuryTime(slot);
    // From 26 weeks on, text 1178 replaces the injury's name and length.
    if (weeks >= 26)
      std::snprintf(v.detailLine, sizeof v.detailLine, "%s", GetTextNoAddr(1178));
    else
      {
      // A type outside 0-36 prints an empty name but keeps the weeks.
      const int16_t type = GNW_GetInjuryType(slot);  // its name is text 200 + type
      std::snprintf(v.detailLine, sizeof v.detailLine, "%s %d %s",
                    type >= 0 && type <= 36 ? GetTextNoAddr(200 + type) : "", weeks, GetTextNoAddr(748));
    }
  } else if (const int16_t ban = GNW_IsPlayerUnderSuspension(player); ban > 0) {
    // Shown only when the suspension value is positive and the player is not injured.
    std::snprintf(v.detailLine, sizeof v.detailLine, "%d %s", ban, GetTextNoAddr(171));
  }
}

// ---- the action pop-ups ----

int16_t RowResult(int16_t result) { return result == MENU_RESULT_LEAVE ? MENU_RESULT_LEAVE : POPUP_RESULT_REDRAW; }
// Each pop-up row runs its page action. A LEAVE passes through so the menu switches screens, and
// any other answer becomes POPUP_RESULT_REDRAW, so refusals just redraw.
int16_t PopBuy(const PopupCall*) { return RowResult(PlayerPage_BuyPlayer()); }
int16_t PopLoanIn(const PopupCall*) { return RowResult(PlayerPage_LoanInPlayer()); }
int16_t PopShortList(const PopupCall*) { return RowResult(PlayerPage_ShortList()); }
int16_t PopLoanList(const PopupCall*) { return RowResult(PlayerPage_LoanList()); }
int16_t PopTransferList(const PopupCall*) { return RowResult(PlayerPage_TransferList()); }
int16_t PopSetPrice(const PopupCall*) { return RowResult(PlayerPage_SetPrice()); }
int16_t PopNegotiate(const PopupCall*) { return RowResult(PlayerPage_NegotiateContract()); }
int16_t PopRelease(const PopupCall*) { return RowResult(PlayerPage_ReleasePlayer()); }
int16_t PopHangUp(const PopupCall*) { return RowResult(PlayerPage_HangUpBoots()); }
int16_t PopCareer(const PopupCall*) { return RowResult(PlayerPage_CareerHistory()); }
int16_t PopImprovement(const PopupCall*) { return RowResult(PlayerPage_ImprovementHistory()); }
// The not-available row only closes the pop-up.
int16_t PopNothing(const PopupCall*) { return POPUP_RESULT_CLOSE; }

constexpr uint16_t kOn = POPUP_ENABLED;
// An enabled row whose label is a fixed text number and whose click runs cb.
#define ROW(text, cb) {POPUP_ROW_TEXTNO, kOn, -1, -1, -1, -1, MenuArg(text), cb, nullptr}
#define HISTORY_ROWS ROW(1656, PopCareer), ROW(1657, PopImprovement)
#define LIST_END {POPUP_END, 0, -1, -1, -1, -1, {}, nullptr, nullptr}

// Buy, loan in, the short-list toggle (label read from view.shortListText) and the two histories.
PopupRow gOtherClubList[] = {
    ROW(759, PopBuy),
    ROW(1828, PopLoanIn),
    {POPUP_ROW_TEXTNO_VAR, kOn, -1, -1, -1, -1, MenuArg(static_cast<void*>(&gPlayerPagePage.view.shortListText)),
     PopShortList,
     nullptr},
    HISTORY_ROWS,
    LIST_END,
};
// The user's own player: the listing toggles, the price, the contract talks, the release and the
// histories.
PopupRow gOwnList[] = {
    ROW(738, PopLoanList), ROW(755, PopTransferList), ROW(1499, PopSetPrice), ROW(1829, PopNegotiate),
    ROW(251, PopRelease),  HISTORY_ROWS,              LIST_END,
};
PopupRow gManagerList[] = {ROW(744, PopHangUp), HISTORY_ROWS, LIST_END};
PopupRow gNotAvailableList[] = {ROW(1808, PopNothing), HISTORY_ROWS, LIST_END};

#undef ROW
#undef HISTORY_ROWS
#undef LIST_END

// The button itself answers 0 and does nothing; the actions are the rows of the pop-up anchored
// after it.
int16_t ActionButton(MenuHotspot*) { return 0; }
// FillView reads contractView on the redraw, so each click swaps the detail line between the
// contract clause and the injury or ban.
int16_t FlipView(MenuHotspot*) {
  gPlayerPagePage.view.contractView = !gPlayerPagePage.view.contractView;
  return MENU_RESULT_REDRAW;
}

// Each list's button shows its first row.
const MenuItem kOtherClubButton[] = {
    {MI_TEXT_BUTTON, 0, 0, 0, 0, MenuArg(759), MenuArg(ActionButton)},
    {MI_POPUP_ANCHOR, 0, 0, 0, 0, MenuArg(static_cast<void*>(gOtherClubList)), {}},
    {MI_END, 0, 0, 0, 0, {}, {}},
};
const MenuItem kOwnButton[] = {
    {MI_TEXT_BUTTON, 0, 0, 0, 0, MenuArg(738), MenuArg(ActionButton)},
    {MI_POPUP_ANCHOR, 0, 0, 0, 0, MenuArg(static_cast<void*>(gOwnList)), {}},
    {MI_END, 0, 0, 0, 0, {}, {}},
};
const MenuItem kManagerButton[] = {
    {MI_TEXT_BUTTON, 0, 0, 0, 0, MenuArg(744), MenuArg(ActionButton)},
    {MI_POPUP_ANCHOR, 0, 0, 0, 0, MenuArg(static_cast<void*>(gManagerList)), {}},
    {MI_END, 0, 0, 0, 0, {}, {}},
};
const MenuItem kNotAvailableButton[] = {
    {MI_TEXT_BUTTON, 0, 0, 0, 0, MenuArg(1808), MenuArg(ActionButton)},
    {MI_POPUP_ANCHOR, 0, 0, 0, 0, MenuArg(static_cast<void*>(gNotAvailableList)), {}},
    {MI_END, 0, 0, 0, 0, {}, {}},
};
// Indexed by gPlayerPagePage.list, so this order must match the PLAYER_ACTIONS_ numbering: other
// club, own, manager, not available.
const MenuItem* const kButtons[4] = {kOtherClubButton, kOwnButton, kManagerButton, kNotAvailableButton};
// Until PlayerPagePointTableAtView first runs, the page shows the not-available button.
const void* gActionButton = kNotAvailableButton;

// Row texts and values as the table reads them.
const char* gRowValuePtr[PLAYER_PAGE_ROWS];
// String entries draw through char pointers, so these arrays and pointers bridge to the view's
// char buffers. The "" starting values keep a draw before the first re-pointing harmless.
const char* gStatValuePtr[6];
const char* gTitlePtr = "";
const char* gIdentityPtr = "";
const char* gStatusPtr = "";
const char* gDetailPtr = "";

void PlayerPageFramedBox(int x, int y, int w, int h) { DrawDarkShadeBox(x, y, w, h, 0); }

// Rows 0-8, labels left at +8 and values right-aligned at +184; the element sizes step both arrays
// in parallel.
const MenuItem kSkillColumn[] = {
    {MI_TEXTNO_VAR, 8, 0, ALIGN_LEFT | ALIGN_TOP, sizeof(int16_t), MenuVar(gPlayerPagePage.view.rowText), {}},
    {MI_STRING_VAR, 184, 0, ALIGN_RIGHT | ALIGN_TOP, sizeof(const char*), MenuVar(gRowValuePtr), {}},
    {MI_END, 0, 0, 0, 0, {}, {}},
};
// Rows 9-17, the same layout as the first column.
const MenuItem kSkillColumn2[] = {
    {MI_TEXTNO_VAR, 8, 0, ALIGN_LEFT | ALIGN_TOP, sizeof(int16_t), MenuVar(gPlayerPagePage.view.rowText + 9), {}},
    {MI_STRING_VAR, 184, 0, ALIGN_RIGHT | ALIGN_TOP, sizeof(const char*), MenuVar(gRowValuePtr + 9), {}},
    {MI_END, 0, 0, 0, 0, {}, {}},
};
// Rows 18-26, the percentages, money rows and discipline points.
const MenuItem kSkillColumn3[] = {
    {MI_TEXTNO_VAR, 8, 0, ALIGN_LEFT | ALIGN_TOP, sizeof(int16_t), MenuVar(gPlayerPagePage.view.rowText + 18), {}},
    {MI_STRING_VAR, 184, 0, ALIGN_RIGHT | ALIGN_TOP, sizeof(const char*), MenuVar(gRowValuePtr + 18), {}},
    {MI_END, 0, 0, 0, 0, {}, {}},
};
// Season figures, texts and values from index 0.
const MenuItem kStatPair[] = {
    {MI_TEXTNO_VAR, 0, 0, ALIGN_LEFT | ALIGN_TOP, sizeof(int16_t), MenuVar(gPlayerPagePage.view.statText), {}},
    {MI_STRING_VAR, 180, 0, ALIGN_RIGHT | ALIGN_TOP, sizeof(const char*), MenuVar(gStatValuePtr), {}},
    {MI_END, 0, 0, 0, 0, {}, {}},
};
// Career figures, from index 3.
const MenuItem kStatPair2[] = {
    {MI_TEXTNO_VAR, 0, 0, ALIGN_LEFT | ALIGN_TOP, sizeof(int16_t), MenuVar(gPlayerPagePage.view.statText + 3), {}},
    {MI_STRING_VAR, 180, 0, ALIGN_RIGHT | ALIGN_TOP, sizeof(const char*), MenuVar(gStatValuePtr + 3), {}},
    {MI_END, 0, 0, 0, 0, {}, {}},
};

// The crest, when the player's club has one.
const MenuItem kCrest[] = {
    {MI_ICON_VAR, 0, 0, ALIGN_LEFT | ALIGN_TOP, 0, MenuVar(&gPlayerPagePage.view.crest), {}},
    {MI_END, 0, 0, 0, 0, {}, {}},
};
// Drawn in place of kCrest when the club has no crest.
const MenuItem kPlayerPageNothing[] = {{MI_END, 0, 0, 0, 0, {}, {}}};
const void* gCrestTable = kPlayerPageNothing;

// Must run after every FillView and after a reset. It points the drawn tables at the current view
// and picks the crest table and the action button from the state.
void PlayerPagePointTableAtView() {
  gCrestTable =
      gPlayerPagePage.view.crest > 0 ? static_cast<const void*>(kCrest) : static_cast<const void*>(kPlayerPageNothing);
  PlayerPageView& v = gPlayerPagePage.view;
  for (int i = 0; i < PLAYER_PAGE_ROWS; ++i) gRowValuePtr[i] = v.rowValue[i];
  for (int i = 0; i < 6; ++i) gStatValuePtr[i] = v.statValue[i];
  gTitlePtr = v.title;
  gIdentityPtr = v.identity;
  gStatusPtr = v.statusLine;
  gDetailPtr = v.detailLine;
  gActionButton = kButtons[gPlayerPagePage.list];
}

// ---- Select League To Play's texts ----

constexpr int16_t kDescriptionTexts[8] = {1586, 1590, 1593, 1591, 1602, 1598, 1597, 1603};
// Both text tables are indexed by country 0-7.
constexpr int16_t kAdjectiveTexts[8] = {2310, 2311, 2312, 2313, 2314, 2315, 2316, 2317};

// With no country chosen (text -1) only the empty box is drawn.
void DescriptionBox(int x, int y, int w, int h) {
  DrawDarkShadeBox(x, y, w, h, 0);
  if (gCarousel.descriptionText >= 0) DoTextBoxAddr(x + 8, y + 6, w - 16, h - 12, ALIGN_LEFT | ALIGN_TOP,
                                                    GetTextNoAddr(gCarousel.descriptionText));
}

}  // namespace

// ======================================================================
// Select League To Play
// ======================================================================

int16_t Return_CountryFromIcon(int16_t icon) {
  // Base icons are five apart and each is followed by its four animation frames. An animated
  // number such as 1251 aborts, so callers pass CountrySelection entries, never IconAt results.
  switch (icon) {
    case 1250: return 0;
    case 1255: return 6;
    case 1260: return 3;
    case 1265: return 5;
    case 1270: return 2;
    case 1275: return 7;
    case 1280: return 1;
    case 1285: return 4;
    default: ABORT("Return_CountryFromIcon():M_Mn0.c Unknown icon for country");
  }
}

// Any country outside 0-7 answers -1, which the description box draws as empty.
int16_t CountryDescriptionTextNo(int16_t country) {
  return country >= 0 && country < 8 ? kDescriptionTexts[country] : int16_t{-1};
}
int16_t CountryAdjectiveTextNo(int16_t country) {
  return country >= 0 && country < 8 ? kAdjectiveTexts[country] : int16_t{-1};
}

// The header is set on every call, but the ring is set up only on the init event. Icons are
// counted up to the 0 terminator while the tallest scaled height is tracked.
int16_t Init_M_MN0(const MenuItem*) {
  SetScreenHeader(4);
  if (GetMenuEvent() != MENU_EVENT_INIT) return 0;
  gCarousel.firstDraw = 1;
  gCarousel.tallest = 0;
  int16_t count = 0;
  for (;; ++count) {
    if (count > MAX_NUMBER_OF_LEAGUES - 1) ABORT("Init_M_MN0 Exceding MAX_NUMBER_OF_LEAGUES in CountrySelection[]");
    if (CountrySelection[count] == 0) break;
    gCarousel.frame[count] = 0;
    int w = 0, h = 0;
    GetIconSizeScaled(CountrySelection[count], &w, &h);
    if (h > gCarousel.tallest) gCarousel.tallest = static_cast<int16_t>(h);
  }
  gCarousel.count = count;
  // With the centre one before the first entry, the middle flag (centre + 1) wraps to index 0. For
  // example, with count 4 the centre is 3 and (3 + 1) % 4 = 0.
  gCarousel.centre = static_cast<int16_t>(count > 0 ? count - 1 : 0);
  gCarousel.direction = 0;
  gCarousel.angle = 0.0f;
  gCarousel.idleFrames = 0;
  ShowCentreCountry();
  KillMenuTimer(kCarouselTimerKey);
  // A timer item: the key and CarouselTimer as the callback.
  const MenuItem timer{0, kCarouselTimerKey, 0, 0, -1, MenuArg(CarouselTimer), {}};
  AddMenuTimer(&timer);
  return 0;
}

// A click during a turn is ignored, so each turn runs to its end.
int16_t SelectLeague_TurnLeft(MenuHotspot*) {
  if (gCarousel.direction == 0) gCarousel.direction = -1;
  return 0;
}
int16_t SelectLeague_TurnRight(MenuHotspot*) {
  if (gCarousel.direction == 0) gCarousel.direction = 1;
  return 0;
}

// Ignored during a turn or with no flags. It sets the game country from the middle flag's base
// icon, sends the menu to option 0 and stops the timer.
int16_t SelectLeague_Choose(MenuHotspot*) {
  if (gCarousel.direction != 0 || gCarousel.count == 0) return 0;
  GNW_SetGameCountry(Return_CountryFromIcon(SelectLeague_CentreIcon()));
  MenuOption = 0;
  KillMenuTimer(kCarouselTimerKey);
  if (MenuBufferPixels()) RestoreBackgroundRect(32, 100, 576, 230, ALIGN_LEFT | ALIGN_TOP);  // the ring cleared
  return MENU_RESULT_LEAVE;
}

// Back to option 24, with the timer stopped so it does not run on the next screen.
int16_t SelectLeague_Back(MenuHotspot*) {
  MenuOption = 24;
  KillMenuTimer(kCarouselTimerKey);
  return MENU_RESULT_LEAVE;
}

// Answers whether the ring needs drawing. A turn ends once the angle passes plus or minus pi. The
// centre then moves one step with wrap-around (with count 4, right from 3 to 0 and left from 0 to
// 3), and a full redraw updates the title and the description.
bool SelectLeague_StepCarousel() {
  CarouselState& c = gCarousel;
  if (c.count == 0) return false;
  if (c.direction > 0) {
    c.angle += kTurnStep;
    if (c.angle > kPi) {
      c.centre = static_cast<int16_t>(c.centre + 1 >= c.count ? 0 : c.centre + 1);
      c.angle = 0.0f;
      c.direction = 0;
      ShowCentreCountry();
      SetMenuResult(MENU_RESULT_REDRAW);
    }
    return true;
  }
  if (c.direction < 0) {
    c.angle -= kTurnStep;
    if (c.angle < -kPi) {
      c.centre = static_cast<int16_t>(c.centre - 1 < 0 ? c.count - 1 : c.centre - 1);
      c.angle = 0.0f;
      c.direction = 0;
      ShowCentreCountry();
      SetMenuResult(MENU_RESULT_REDRAW);
    }
    return true;
  }
  // The first tick after init draws once and refreshes the texts.
  if (c.firstDraw) {
    c.firstDraw = 0;
    c.angle = 0.0f;
    ShowCentreCountry();
    return true;
  }
  // Idle: on every 26th tick the middle flag's frame cycles 0, 1, 2, 3, 4, 0.
  if (++c.idleFrames % kIdleFramesPerStep == 0) {
    const int i = Wrap(c.centre + 1, c.count);
    c.frame[i] = static_cast<int16_t>(c.frame[i] + 1 >= 5 ? 0 : c.frame[i] + 1);
    return true;
  }
  return false;
}

// Cell k of the ring is centred at 200 k + offset - 80. Turning right the
// offset runs from 200 to 0 over cells centre + k; turning left from 0 to
// 200 over cells centre + k - 1; standing, it is 200 over cells centre + k,
// so the middle flag (centre + 1) stands at 320 from one turn to the next.
int16_t SelectLeague_CellIcon(int k) {
  const int shift = gCarousel.direction >= 0 ? 0 : -1;
  return IconAt(gCarousel.centre + k + shift);
}

// The rectangle arguments are ignored; the ring is drawn at fixed coordinates. The offset is 200
// when standing, else 100 + 100·cos(angle)·direction. Turning right, angle pi/2 gives 100, and at
// pi it gives 0; turning left, the offset runs from 0 back to 200.
void SelectLeague_DrawCarousel(int, int, int, int) {
  if (gCarousel.count == 0 || !MenuBufferPixels()) return;
  const int offset = gCarousel.direction == 0
                         ? 200
                         : 100 + static_cast<int>(std::lround(std::cos(gCarousel.angle) * 100.0f * gCarousel.direction));
  const int height = gCarousel.tallest > 0 ? gCarousel.tallest : 100;
  // Clears a strip of the tallest flag's height plus 4, centred on y 200, so the flags of the last
  // frame do not stay behind.
  RestoreBackgroundRect(32, 200 - height / 2 - 2, 576, height + 4, ALIGN_LEFT | ALIGN_TOP);
  for (int k = 0; k < 5; ++k) {
    const int16_t icon = SelectLeague_CellIcon(k);
    if (icon <= 0) continue;
    int w = 0, h = 0;
    GetIconSizeScaled(icon, &w, &h);
    // For example, standing with a 100-wide flag, cell 1 is centred at 200 + 200 - 80 = 320 and
    // starts at 270.
    const int left = 200 * k + offset - 80 - w / 2;
    // Only a flag wholly inside the window is drawn (the primitives do not clip).
    if (left < 32 || left + w > 608) continue;
    DoIcon(left, 200, ALIGN_LEFT | ALIGN_VMIDDLE, icon);
  }
}

int16_t SelectLeague_IconCount() { return gCarousel.count; }
int16_t SelectLeague_CentreIndex() { return gCarousel.centre; }
int16_t SelectLeague_Direction() { return gCarousel.direction; }
float SelectLeague_Angle() { return gCarousel.angle; }
// The base icon without its animation frame, so Return_CountryFromIcon accepts it. Answers 0 with
// no flags.
int16_t SelectLeague_CentreIcon() {
  if (gCarousel.count <= 0) return 0;
  return CountrySelection[Wrap(gCarousel.centre + 1, gCarousel.count)];
}

// The left arrow and the area left of the middle flag turn left, and the right ones turn right.
// The description box, the middle flag, the bottom bar and the bottom-right corner choose; the
// bottom-left corner goes back.
const MenuItem SelectLeagueMenu[] = {
    {MI_HEADER, 0, 0, 0, 0, MenuArg(Init_M_MN0), {}},
    {MI_BACKGROUND, 0, 0, 0, 0, MenuArg(4), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(2), {}},
    {MI_TEXTNO, 320, 36, ALIGN_CENTRED, 0, MenuArg(459), {}},  // "Select League To Play"
    {MI_BACKGROUND_MARK, 0, 0, 0, 0, {}, {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_TEXTNO_VAR, 320, 70, ALIGN_CENTRED, 0, MenuVar(&gCarousel.adjectiveText), {}},
    {MI_MENU_BAR, 75, 157, 490, 190, MenuArg(SelectLeague_DrawCarousel), {}},
    {MI_OWNER_DRAW, 42, 350, 556, 86, MenuArg(DescriptionBox), {}},
    {MI_CLICK_REGION, 140, 300, 40, 40, MenuArg(-1), MenuArg(SelectLeague_TurnLeft)},
    {MI_CLICK_REGION, 32, 100, 188, 200, MenuArg(-1), MenuArg(SelectLeague_TurnLeft)},
    {MI_CLICK_REGION, 460, 300, 40, 40, MenuArg(-1), MenuArg(SelectLeague_TurnRight)},
    {MI_CLICK_REGION, 420, 100, 188, 200, MenuArg(-1), MenuArg(SelectLeague_TurnRight)},
    {MI_CLICK_REGION, 42, 350, 556, 86, MenuArg(-1), MenuArg(SelectLeague_Choose)},
    {MI_CLICK_REGION, 42, 436, 598, 40, MenuArg(-1), MenuArg(SelectLeague_Choose)},
    {MI_CLICK_REGION, 220, 100, 200, 230, MenuArg(-1), MenuArg(SelectLeague_Choose)},
    {MI_CLICK_REGION, 600, 436, 40, 40, MenuArg(-1), MenuArg(SelectLeague_Choose)},
    {MI_CLICK_REGION, 0, 436, 40, 40, MenuArg(-1), MenuArg(SelectLeague_Back)},
    {MI_SUBTABLE, 0, 0, 1, 0, MenuArg(static_cast<const void*>(ScreenHeaderTable)), {}},
    {MI_END, 320, 452, 0, 0, {}, MenuArg(DefaultBackHandler)},
};

// ======================================================================
// The player page
// ======================================================================

void OpenPlayerPage(int16_t player, int16_t returnOption) {
  // Only records the player and the way back and sets option 4; the caller still has to leave its
  // own screen.
  MenuPlayer = player;
  gPlayerPagePage.returnOption = returnOption;
  MenuOption = 4;
}

int16_t PlayerPageReturnOption() { return gPlayerPagePage.returnOption; }
int16_t PlayerPage_ActionList() { return gPlayerPagePage.list; }
const PlayerPageView& PlayerPage_View() { return gPlayerPagePage.view; }

// The order decides. The manager's own record at the user's club gets the manager list. His record
// elsewhere, or a full-record player who is a manager or has bossvane set, gets nothing. Any loan,
// or another club, gets the other-club list; everything else is the user's own.
int16_t PlayerPage_ChooseActionList(int16_t player) {
  const int16_t user = PlayerPageUserClub();
  const int16_t club = GNW_GetPlayerClub(player);
  if (IsManagerPlayer(player) && club == user) return PLAYER_ACTIONS_MANAGER;
  if (IsManagerPlayer(player) || (PlayerPageHasFullRecord(player) && (GNW_IsPlayerManager(player) || GNW_GetPlayerBossvane(player))))
    return PLAYER_ACTIONS_NOT_AVAILABLE;
  if (GNW_GetPlayerOnLoan(player) || club != user) return PLAYER_ACTIONS_OTHER_CLUB;
  return PLAYER_ACTIONS_OWN;
}

// True as soon as any deadline period is in force on the current day.
bool PlayerPage_MarketClosed() {
  for (int period = 0; period < NUM_DEADLINE_PERIODS; ++period)
    if (DeadlinePeriodInForce(period, GNW_GetCurrentDay())) return true;
  return false;
}

// Computed in 64 bits so the product cannot overflow; for example a contract of 10 and a wage of
// 2000 cost 80000.
int64_t PlayerPage_ReleaseCost(int16_t player) {
  return int64_t{4} * GNW_GetPlayerContract(player) * GNW_GetPlayerWage(player);
}

// On the init event it sets the header and title, picks the action list and may generate figures.
// On every call it refills the view and re-points the tables, so an action's changes show on the
// next redraw.
int16_t PlayerPage_Handler(const MenuItem*) {
  const int16_t player = ShownPlayer();
  PlayerPageView& v = gPlayerPagePage.view;
  if (GetMenuEvent() == MENU_EVENT_INIT) {
    const int16_t club = GNW_GetPlayerClub(player);
    // A player at club 252 or 255, or at no world club, gets header 0 and a title without his own
    // club.
    if (club == 252 || club == 255 || !IsWorldClub(club)) {
      // The reserve pool's player shows the club holding his reserve slot.
      SetScreenHeader(0);
      const int16_t slot = club == 252 ? GNW_GetPlayerReserveSlot(player) : int16_t{-1};
      const int16_t reserveClub = slot >= 0 && slot < NUM_RESERVE_SLOTS ? Reserve_GetClub(slot) : int16_t{-1};
      if (IsWorldClub(reserveClub))
        std::snprintf(v.title, sizeof v.title, "%s %s", GNW_GetClubName(GNW_GetClubDbId(reserveClub)),
                      GNW_GetPlayerName(player));
      else
        std::snprintf(v.title, sizeof v.title, "%s", GNW_GetPlayerName(player));
    } else {
      SetScreenHeader(3);
      GNW_FillSquadList(club);
      GNW_CompleteMatchTeam(club, 5);
      std::snprintf(v.title, sizeof v.title, "%s %s", GNW_GetClubName(GNW_GetClubDbId(club)),
                    GNW_GetPlayerName(player));
    }
    // The list is chosen only on the init event and stays until the page is opened again.
    gPlayerPagePage.list = PlayerPage_ChooseActionList(player);
    v.figuresGenerated = false;
    // Players without a full record, or at a club outside the game country, get figures generated,
    // and the view notes it.
    if (!PlayerPageHasFullRecord(player) || (IsWorldClub(club) && GNW_GetClubCountry(club) != GNW_GetGameCountry())) {
      GNW_GeneratePlayerStats(player);
      v.figuresGenerated = true;
    }
  }
  FillView(player);
  PlayerPagePointTableAtView();
  return 0;
}

// The user's club owns a player it plays or one it has lent out; a player it
// has borrowed belongs to his lender, and may be bought or kept on.
static bool PlayerPageOwnedByUser(int16_t player, int16_t seller, int16_t club) {
  if (!GNW_GetPlayerOnLoan(player)) return seller == club;
  return GNW_GetPlayerLoanClub(player) == club;
}

// Checks run in order and the first failure shows its own text. From GNW_AddApproachedPlayer on,
// the player stays marked as approached even if a later check refuses.
int16_t PlayerPage_BuyPlayer() {
  if (NegotiationBusy == 1) return MENU_RESULT_LEAVE;
  const int16_t player = ShownPlayer();
  const int16_t club = PlayerPageUserClub();
  const int16_t seller = GNW_GetPlayerClub(player);
  const int32_t maxWage = GNW_GetClubMaxWage(club);
  if (SquadSize(club) >= kSquadLimit) return PlayerPageRefuse(1151);
  if (PlayerPage_MarketClosed()) return PlayerPageRefuse(1142);
  if (PlayerPageOwnedByUser(player, seller, club)) return PlayerPageRefuse(1143);
  if (IsManagerPlayer(player)) return PlayerPageRefuse(1144);
  if (GNW_GetPlayerWage(player) > maxWage) return PlayerPageRefuse(1173);
  if (!GNW_IsPlayerNotApproached(MenuManager, player)) return PlayerPageRefuse(1145);
  if (!GNW_AddApproachedPlayer(MenuManager, player)) return PlayerPageRefuse(1146);
  if (GNW_GetPlayerWage(player) == 0) return PlayerPageRefuse(1143);
  if (IsWorldClub(seller) && SquadSize(seller) <= kSellerMinimum) return PlayerPageRefuse(1147);
  int16_t patience = 0;
  // The player weighs the user club's terms at 24 months, with the club's maximum wage rounded
  // down to 25. On a no, the human sale is removed before the refusal.
  if (!GNW_EvaluateContractOffer(player, club, kOfferMonths, 0, 0, GNW_RoundDownTo25(maxWage), &patience)) {
    GNW_RemoveHumanSale(player);
    return PlayerPageRefuse(1149);
  }
  if (FreeBidSlots(club) == 0) return PlayerPageRefuse(1150);
  if (SquadSize(club) >= kSquadLimit) return PlayerPageRefuse(1151);
  // More than four bids from this club for the player, so from the fifth one on, are refused.
  if (GNW_CountBidsForPlayer(player, club) > kTalksLimit) return PlayerPageRefuse(1152);
  // A player with a value goes to the negotiation screen (option 10) against his seller; one with
  // no value gets a free offer at once.
  if (GNW_GetPlayerValue(player) > 0) {
    MenuOtherClub = seller;  // the negotiation haggles with the seller
    MenuOption = 10;
    return MENU_RESULT_LEAVE;
  }
  OfferAtOnce(club, player, 0);
  return MENU_RESULT_REDRAW;
}

// The same order of checks as buying, but the player must be loan-listed, and the offer is made at
// once at LOAN_BID_PRICE without a negotiation.
int16_t PlayerPage_LoanInPlayer() {
  if (NegotiationBusy == 1) return MENU_RESULT_LEAVE;
  const int16_t player = ShownPlayer();
  const int16_t club = PlayerPageUserClub();
  const int16_t seller = GNW_GetPlayerClub(player);
  if (SquadSize(club) >= kSquadLimit) return PlayerPageRefuse(1140);
  if (PlayerPage_MarketClosed()) return PlayerPageRefuse(1142);
  if (IsManagerPlayer(player)) return PlayerPageRefuse(1133);
  if (!GNW_GetPlayerLoanList(player)) return PlayerPageRefuse(1134);
  if (GNW_GetPlayerWage(player) > GNW_GetClubMaxWage(club)) return PlayerPageRefuse(1172);
  if (GNW_GetPlayerWage(player) == 0 || !PlayerPageHasFullRecord(player) ||
      PlayerPageOwnedByUser(player, seller, club))
    return PlayerPageRefuse(1135);
  if (!GNW_IsPlayerNotApproached(MenuManager, player)) return PlayerPageRefuse(1136);
  if (!GNW_AddApproachedPlayer(MenuManager, player)) return PlayerPageRefuse(1137);
  if (IsWorldClub(seller) && SquadSize(seller) <= kSellerMinimum) return PlayerPageRefuse(1138);
  if (FreeBidSlots(club) == 0) return PlayerPageRefuse(1139);
  if (SquadSize(club) >= kSquadLimit) return PlayerPageRefuse(1140);
  if (GNW_CountBidsForPlayer(player, club) > kTalksLimit) return PlayerPageRefuse(1141);
  OfferAtOnce(club, player, LOAN_BID_PRICE);
  return MENU_RESULT_REDRAW;
}

// Adding needs no question; removing asks text 425 and goes ahead only on answer 1.
int16_t PlayerPage_ShortList() {
  const int16_t player = ShownPlayer();
  if (ShortList_Contains(player)) {
    if (DoQuestionBox(GetTextNoAddr(425), YesNoButtons, 0) == 1) ShortList_Remove(player);
  } else {
    ShortList_Add_Player(player);
  }
  return MENU_RESULT_REDRAW;
}

// Toggles the loan listing. Listing also clears the sale status, so a key player loses that mark.
int16_t PlayerPage_LoanList() {
  const int16_t player = ShownPlayer();
  const int16_t listing = GNW_GetPlayerLoanList(player) ? 0 : 1;
  GNW_SetPlayerLoanListed(player, listing);
  if (listing) GNW_SetPlayerSaleStatus(player, 0);
  return MENU_RESULT_REDRAW;
}

// Refused for a player without a contract; otherwise it toggles the listing and clears the sale
// status when listing.
int16_t PlayerPage_TransferList() {
  const int16_t player = ShownPlayer();
  if (GNW_GetPlayerContract(player) <= 0) return PlayerPageRefuse(1163);
  const int16_t listing = GNW_GetPlayerTxList(player) ? 0 : 1;
  GNW_SetPlayerTxList(player, listing);
  if (listing) GNW_SetPlayerSaleStatus(player, 0);
  return MENU_RESULT_REDRAW;
}

int16_t PlayerPage_SetPrice() {
  MenuOption = 72;
  return MENU_RESULT_LEAVE;
}

// The club weighed is the loan club for a loaned player. It needs a controlled world club, its
// clause, and a player who is not the manager. The club's maximum wage must be at least half the
// wage (a wage of 3001 needs 1500, by integer halving), and the contract must be under 24.
int16_t PlayerPage_NegotiateContract() {
  if (NegotiationBusy == 1) return MENU_RESULT_LEAVE;
  const int16_t player = ShownPlayer();
  const int16_t club = GNW_GetPlayerOnLoan(player) ? GNW_GetPlayerLoanClub(player) : GNW_GetPlayerClub(player);
  if (!IsWorldClub(club) || GNW_GetClubControl(club) == 0) return PlayerPageRefuse(1155);
  const int32_t wage = GNW_GetPlayerWage(player);
  // A player without a wage also needs both club YDO fields set.
  if (wage == 0 && (GNW_GetClubYDO(club) == 0 || GNW_GetClubYDOContract(club) == 0)) return PlayerPageRefuse(1181);
  if (!GNW_GetClubContractClause(club)) return PlayerPageRefuse(1156);
  if (IsManagerPlayer(player)) return PlayerPageRefuse(1157);
  if (!(GNW_GetClubMaxWage(club) >= wage / 2 && GNW_GetPlayerContract(player) < 24)) return PlayerPageRefuse(1158);
  MenuOption = 14;
  return MENU_RESULT_LEAVE;
}

// Refused when the club's spending budget is below the cost. After a yes, the cost moves from the
// club's balance to club 255, and the player is transfer-listed, moved to club 255 with a wage of
// 1 and recorded in his history. The menu then goes to option 7.
int16_t PlayerPage_ReleasePlayer() {
  const int16_t player = ShownPlayer();
  const int16_t club = GNW_GetPlayerClub(player);
  const int64_t cost = PlayerPage_ReleaseCost(player);
  if (!IsWorldClub(club) || GNW_GetClubSpendingBudget(club) < cost) return PlayerPageRefuse(1168);
  char question[160];
  std::snprintf(question, sizeof question, "%s %s%s", "Are you sure you want to release this player ?",
                "This will cost ", PriceToFullStr(static_cast<int32_t>(cost)));
  if (DoQuestionBox(question, YesNoButtons, 0) != 1) return MENU_RESULT_REDRAW;
  GNW_AddToClubBalance(club, static_cast<int32_t>(-cost));
  GNW_AddToClubBalance(255, static_cast<int32_t>(cost));
  GNW_SetPlayerTxList(player, 1);
  GNW_SetPlayerClub(player, 255);
  GNW_SetPlayerWage(player, 1);
  GNW_AddClubHistoryEvent(player, 0, club, 0, 10);
  MenuOption = 7;
  return MENU_RESULT_LEAVE;
}

// Only the manager's own record can do this, and only while bossvane is set. After a yes it clears
// bossvane, shows text 1122 and goes to option 57.
int16_t PlayerPage_HangUpBoots() {
  const int16_t player = ShownPlayer();
  if (!IsManagerPlayer(player)) return MENU_RESULT_REDRAW;
  if (!GNW_GetPlayerBossvane(player)) return PlayerPageRefuse(1121);
  if (DoQuestionBox(GetTextNoAddr(770), YesNoButtons, 0) != 1) return MENU_RESULT_REDRAW;
  GNW_SetPlayerBossvane(player, 0);
  DoMessageBox(GetTextNoAddr(1122), 0);
  MenuOption = 57;
  return MENU_RESULT_LEAVE;
}

// While a negotiation is busy it leaves without changing MenuOption.
int16_t PlayerPage_CareerHistory() {
  if (NegotiationBusy != 1) MenuOption = 57;
  return MENU_RESULT_LEAVE;
}

int16_t PlayerPage_ImprovementHistory() {
  if (NegotiationBusy != 1) MenuOption = 28;
  return MENU_RESULT_LEAVE;
}

// Goes back to the option given to OpenPlayerPage, or 3 after a reset.
int16_t PlayerPage_Done(MenuHotspot*) {
  if (NegotiationBusy != 1) MenuOption = gPlayerPagePage.returnOption;
  return MENU_RESULT_LEAVE;
}

// The background mark comes before everything drawn from the view, so a redraw repaints all of the
// page's variable parts.
const MenuItem PlayerPageMenu[] = {
    {MI_HEADER, 0, 0, 0, 0, MenuArg(PlayerPage_Handler), {}},
    {MI_BACKGROUND, 0, 0, 0, 0, MenuArg(0), {}},
    // Everything below is drawn again when an action or the status line
    // changes the page.
    {MI_BACKGROUND_MARK, 0, 0, 0, 0, {}, {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(2), {}},
    {MI_FIT_WIDTH, 0, 0, 0, 0, MenuArg(kTitleFitWidth), {}},  // clear of the badge and the date
    {MI_STRING_VAR, 320, 36, ALIGN_CENTRED, 0, MenuVar(&gTitlePtr), {}},
    {MI_FIT_WIDTH, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_SUBTABLE_VAR, 70, 64, 1, 0, MenuVar(&gCrestTable), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_NUMBER_S16, 110, 76, ALIGN_CENTRED, 0, MenuVar(&gPlayerPagePage.view.shirt), {}},
    {MI_STRING_VAR, 320, 76, ALIGN_CENTRED, 0, MenuVar(&gIdentityPtr), {}},
    {MI_OWNER_DRAW, 32, 120, 576, 180, MenuArg(PlayerPageFramedBox), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_SUBTABLE, 32, 125, 9, 20, MenuArg(static_cast<const void*>(kSkillColumn)), {}},
    {MI_SUBTABLE, 224, 125, 9, 20, MenuArg(static_cast<const void*>(kSkillColumn2)), {}},
    {MI_SUBTABLE, 416, 125, 9, 20, MenuArg(static_cast<const void*>(kSkillColumn3)), {}},
    {MI_STRING_VAR, 40, 325, ALIGN_LEFT | ALIGN_TOP, 0, MenuVar(&gStatusPtr), {}},
    {MI_STRING_VAR, 40, 345, ALIGN_LEFT | ALIGN_TOP, 0, MenuVar(&gDetailPtr), {}},
    {MI_CLICK_REGION, 32, 322, 576, 40, MenuArg(-1), MenuArg(FlipView)},
    {MI_COLUMNS, 40, 385, 3, 192, MenuArg(static_cast<const void*>(kStatPair)), {}},
    {MI_COLUMNS, 40, 405, 3, 192, MenuArg(static_cast<const void*>(kStatPair2)), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_SUBTABLE_VAR, 60, 440, 1, 0, MenuVar(&gActionButton), {}},
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(0), {}},
    // The way back: the background's own exit mark, as on every screen.
    {MI_CLICK_REGION, 570, 436, 40, 40, MenuArg(-1), MenuArg(PlayerPage_Done)},
    {MI_SUBTABLE, 0, 0, 1, 0, MenuArg(static_cast<const void*>(ScreenHeaderTable)), {}},
    {MI_END, 320, 452, 0, 0, {}, MenuArg(DefaultBackHandler)},
};

// Rows and stats start blank (-1) with a blank shirt and the "add" short-list text. The tables are
// re-pointed at the fresh view, and CountrySelection is cleared before the defaults are copied,
// which keeps a 0 terminator after them.
void M_Mn0_Reset() {
  gCarousel = CarouselState{};
  gPlayerPagePage = PlayerPageState{};
  for (auto& row : gPlayerPagePage.view.rowText) row = -1;
  for (auto& text : gPlayerPagePage.view.statText) text = -1;
  gPlayerPagePage.view.shirt = BLANK_S16;
  gPlayerPagePage.view.shortListText = 423;
  PlayerPagePointTableAtView();
  for (int i = 0; i < MAX_NUMBER_OF_LEAGUES; ++i) CountrySelection[i] = 0;
  for (int i = 0; kDefaultCountries[i] != 0; ++i) CountrySelection[i] = kDefaultCountries[i];
  NegotiationBusy = 0;
}
REGISTER_RESET(RESET_MENUS, M_Mn0_Reset);

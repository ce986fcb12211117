// Set Price and the assistant's advice (see set_price.h).
#include "menus/screens/office/set_price.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "clubsim/clubfacade.h"
#include "engine/debug.h"
#include "engine/reset.h"
#include "menus/screens/office/managers_office.h"
#include "menus/front_end/front_end_controller.h"
#include "menus/system/menu_buffer.h"
#include "menus/system/menu_machine.h"
#include "menus/system/text_layout_watch.h"
#include "season/matchday.h"
#include "world/money_format.h"
#include "world/text_numbers.h"
#include "world/clubs.h"
#include "world/funcs.h"
#include "world/funcs_deals.h"
#include "world/funcs_records.h"
#include "world/players.h"

const int32_t SetPriceSteps[SET_PRICE_STEPS] = {10000000, 1000000, 100000, 10000, 1000};

AdviceRequestRecord AdviceRequest;

namespace {

constexpr int16_t kPriceTitle = 1499;      // "Set Price"
constexpr int16_t kBoardValuation = 1500;  // "Board Valuation"
constexpr int16_t kSalePrice = 1501;       // "Sale Price"
constexpr int16_t kReset = 401;            // "Reset"
constexpr int16_t kAdviceTitle = 1219;     // the advice page's title: empty
constexpr int16_t kPricePlayerPageOption = 4;
constexpr int16_t kPriceOfficeOption = 3;
constexpr int16_t kMatchAnalysisOption = 77;
constexpr int16_t kPriceRightButtonTimer = 0x5350;  // the key of the timer that watches the right button

struct PriceAdviceState {
  SetPriceView price{};
  AdviceView advice{};
  // Pointers the advice table reads its strings through.
  const char* generalPtr[ADVICE_ROWS] = {};
  const char* namePtr[ADVICE_ROWS] = {};
  const char* linePtr[ADVICE_ROWS] = {};
};
PriceAdviceState gPA;

SetPriceView& P() { return gPA.price; }
AdviceView& A() { return gPA.advice; }

int32_t HeldPrice(int64_t price) {
  if (price < 0) return 0;
  return price > SET_PRICE_MAX ? SET_PRICE_MAX : static_cast<int32_t>(price);
}

// Digit k from the left of the amount's last eight: ten-millions first.
void SplitDigits(int32_t amount, int16_t* digits) {
  int64_t power = 1;
  for (int k = SET_PRICE_DIGITS - 1; k >= 0; --k) {
    const int64_t value = amount < 0 ? 0 : amount;
    digits[k] = static_cast<int16_t>(value % (power * 10) / power);
    power *= 10;
  }
}

// ---- Set Price's handlers ----

template <int k>
int16_t PriceDigitClicked(MenuHotspot*) {
  return SetPrice_Step(k, false);
}
constexpr MenuClickHandler kPriceDigitHandlers[SET_PRICE_STEPS] = {
    PriceDigitClicked<0>, PriceDigitClicked<1>, PriceDigitClicked<2>, PriceDigitClicked<3>, PriceDigitClicked<4>};

// A right click on a digit button takes its step away.
int16_t PriceRightClicked(const MenuHotspot* spot) {
  for (int k = 0; k < SET_PRICE_STEPS; ++k)
    if (spot->handler == kPriceDigitHandlers[k]) return SetPrice_Step(k, true);
  return 0;
}

int16_t PriceResetClicked(MenuHotspot*) { return SetPrice_Reset(); }
int16_t PriceExitClicked(MenuHotspot*) { return SetPrice_Exit(); }

constexpr int kDigitX0 = 234, kDigitStep = 29;
constexpr int kValuationY = 198, kPriceY = 298;
constexpr int kPriceIconX = 205;

#define VALUE_DIGIT(k) \
  {MI_NUMBER_S16, kDigitX0 + kDigitStep * (k), kValuationY, ALIGN_CENTRED, 0, MenuVar(&gPA.price.valueDigits[k]), {}}
#define PRICE_DIGIT(k) \
  {MI_NUMBER_S16, kDigitX0 + kDigitStep * (k), kPriceY, ALIGN_CENTRED, 0, MenuVar(&gPA.price.priceDigits[k]), {}}
#define PRICE_BUTTON(k)                                                                                       \
  {MI_STRING_BUTTON, kDigitX0 + kDigitStep * (k) - 14, kPriceY - 15, 28, 30, MenuArg(""),                     \
   MenuArg(kPriceDigitHandlers[k])}

// ---- the advice's handlers ----

// The panel's frame: a box whose texts keep inside it.
void AdviceFrame(int x, int y, int w, int h) {
  DrawBlackFrame(x, y, w, h);
  TextFit_NoteBox(x, y, w, h);
}
int16_t AdviceExitClicked(MenuHotspot*) { return Advice_Exit(); }

constexpr uint16_t kPriceLeftMiddle = ALIGN_LEFT | ALIGN_VMIDDLE;
constexpr uint16_t kPriceRightMiddle = ALIGN_RIGHT | ALIGN_VMIDDLE;
constexpr int kAdviceTop = 80, kAdviceRowStep = 17;
constexpr int kAdviceFont = 0;
// A general line starts at 38, inside the panel's frame (x 32); a name and
// its ":" end at 118 and have the room back to where a general line starts;
// the line about the player starts at 128.
constexpr int kAdviceGeneralX = 38, kAdviceNameRight = 118, kAdviceLineX = 128;
constexpr int kAdviceNameRoom = kAdviceNameRight - kAdviceGeneralX;
constexpr int kAdviceRowMiddle = kAdviceRowStep / 2;
constexpr int16_t kStringPointer = sizeof(const char*);  // the rows read their strings through pointers

// One advice row: a general line, or the player's name and his line.
const MenuItem kAdviceRow[] = {
    {MI_STRING_VAR, kAdviceGeneralX, kAdviceRowMiddle, kPriceLeftMiddle, kStringPointer, MenuVar(gPA.generalPtr), {}},
    {MI_STRING_VAR, kAdviceNameRight, kAdviceRowMiddle, kPriceRightMiddle, kStringPointer, MenuVar(gPA.namePtr), {}},
    {MI_STRING_VAR, kAdviceLineX, kAdviceRowMiddle, kPriceLeftMiddle, kStringPointer, MenuVar(gPA.linePtr), {}},
    {MI_END, 0, 0, 0, 0, {}, {}},
};

// A player's name and its ":" as the row shows them: the whole name when it
// fits the room before the line, else the surname alone, else its head
// (the page's font is the smallest already).
void FitAdviceName(const char* name, char (&out)[ADVICE_NAME_SIZE]) {
  const int font = GetFont();
  auto width = [](const std::string& text, bool) {
    SetFont(kAdviceFont);
    return GetStringSize(text.c_str(), nullptr, nullptr);
  };
  const FittedName shown = FitName(name, kAdviceNameRoom, width, ":");
  SetFont(font);
  std::snprintf(out, sizeof out, "%s", shown.text.c_str());
}

void BlankAdviceRow(AdviceRow& row) {
  row.kind = ADVICE_ROW_EMPTY;
  row.code = 0;
  row.player = -1;
  row.name[0] = '\0';
  row.text = "";
}

void PointAdviceTable() {
  for (int i = 0; i < ADVICE_ROWS; ++i) {
    const AdviceRow& row = gPA.advice.rows[i];
    gPA.generalPtr[i] = row.kind == ADVICE_ROW_GENERAL ? row.text : "";
    gPA.namePtr[i] = row.name;
    gPA.linePtr[i] = row.kind == ADVICE_ROW_PLAYER ? row.text : "";
  }
}

}  // namespace

const MenuItem SetPriceMenu[] = {
    {MI_HEADER, 0, 0, 0, 0, MenuArg(SetPrice_Handler), {}},
    {MI_BACKGROUND, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(2), {}},
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_TEXTNO, 320, 36, ALIGN_CENTRED, 0, MenuArg(kPriceTitle), {}},
    {MI_BACKGROUND_MARK, 0, 0, 0, 0, {}, {}},
    {MI_OWNER_DRAW, 32, 80, 576, 350, MenuArg(DarkBox), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_TEXTNO_VAR, 320, 120, ALIGN_CENTRED, 0, MenuVar(&gPA.price.playerName), {}},
    {MI_NUMBER_TYPE, 0, 0, 0, 0, MenuArg(NUMBER_PLAIN), {}},
    // The board's valuation.
    {MI_TEXTNO, 320, 160, ALIGN_CENTRED, 0, MenuArg(kBoardValuation), {}},
    {MI_ICON_VAR, kPriceIconX, kValuationY, ALIGN_CENTRED, 0, MenuVar(&gPA.price.currencyIcon), {}},
    VALUE_DIGIT(0), VALUE_DIGIT(1), VALUE_DIGIT(2), VALUE_DIGIT(3),
    VALUE_DIGIT(4), VALUE_DIGIT(5), VALUE_DIGIT(6), VALUE_DIGIT(7),
    // The price: its five leftmost digits are buttons.
    {MI_TEXTNO, 320, 260, ALIGN_CENTRED, 0, MenuArg(kSalePrice), {}},
    {MI_ICON_VAR, kPriceIconX, kPriceY, ALIGN_CENTRED, 0, MenuVar(&gPA.price.currencyIcon), {}},
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(1), {}},
    PRICE_BUTTON(0), PRICE_BUTTON(1), PRICE_BUTTON(2), PRICE_BUTTON(3), PRICE_BUTTON(4),
    PRICE_DIGIT(0), PRICE_DIGIT(1), PRICE_DIGIT(2), PRICE_DIGIT(3),
    PRICE_DIGIT(4), PRICE_DIGIT(5), PRICE_DIGIT(6), PRICE_DIGIT(7),
    {MI_TEXT_BUTTON, 270, 350, 100, 30, MenuArg(kReset), MenuArg(PriceResetClicked)},
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_CLICK_REGION, 570, 436, 40, 40, MenuArg(-1), MenuArg(PriceExitClicked)},
    {MI_SUBTABLE, 0, 0, 1, 0, MenuArg(static_cast<const void*>(ScreenHeaderTable)), {}},
    {MI_END, 320, 452, 0, 0, {}, MenuArg(DefaultBackHandler)},
};

#undef VALUE_DIGIT
#undef PRICE_DIGIT
#undef PRICE_BUTTON

const MenuItem AdviceMenu[] = {
    {MI_HEADER, 0, 0, 0, 0, MenuArg(Advice_Handler), {}},
    {MI_BACKGROUND, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(2), {}},
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_TEXTNO, 320, 36, ALIGN_CENTRED, 0, MenuArg(kAdviceTitle), {}},
    {MI_BACKGROUND_MARK, 0, 0, 0, 0, {}, {}},
    {MI_OWNER_DRAW, 32, 80, 576, 340, MenuArg(AdviceFrame), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(kAdviceFont), {}},
    {MI_SUBTABLE, 0, kAdviceTop, ADVICE_ROWS, kAdviceRowStep, MenuArg(static_cast<const void*>(kAdviceRow)), {}},
    {MI_CLICK_REGION, 570, 436, 40, 40, MenuArg(-1), MenuArg(AdviceExitClicked)},
    {MI_SUBTABLE, 0, 0, 1, 0, MenuArg(static_cast<const void*>(ScreenHeaderTable)), {}},
    {MI_END, 320, 452, 0, 0, {}, MenuArg(DefaultBackHandler)},
};

// ---- Set Price ----

int16_t SetPrice_CurrencyIcon(int16_t country) {
  return country == 0 || country == 1 ? SET_PRICE_ICON_POUND : SET_PRICE_ICON_EURO;
}

int16_t SetPrice_Handler(const MenuItem*) {
  if (GetMenuEvent() == MENU_EVENT_INIT) {
    SetScreenHeader(3);
    SetPrice_Open();
    StartRightClickWatch(kPriceRightButtonTimer, PriceRightClicked);
  }
  SetPrice_Refresh();
  return 0;
}

void SetPrice_Open() {
  SetPriceView& v = P();
  v.currencyIcon = SetPrice_CurrencyIcon(GNW_GetGameCountry());
  v.player = IsWorldPlayer(MenuPlayer) ? MenuPlayer : int16_t{-1};
  v.playerName = v.player >= 0 ? GNW_GetPlayerTextNo(v.player) : int16_t{-1};
  v.price = 0;
  v.valuation = 0;
  if (v.player >= 0) {
    // A price never set (-1) opens at the board's valuation.
    const int32_t set = GNW_GetPlayerManPrice(v.player);
    v.price = HeldPrice(set == -1 ? GNW_GetPlayerValue(v.player) : set);
  }
  SetPrice_Refresh();
  DPRINT(DEBUG_GENERAL, 10, "SetPrice(): player %d price %d valuation %d icon %d\n", v.player, v.price, v.valuation,
         v.currencyIcon);
}

void SetPrice_Refresh() {
  SetPriceView& v = P();
  v.valuation = v.player >= 0 ? GNW_GetPlayerValue(v.player) : 0;
  SplitDigits(v.price, v.priceDigits);
  SplitDigits(v.valuation, v.valueDigits);
}

int16_t SetPrice_Step(int digit, bool subtract) {
  SetPriceView& v = P();
  if (v.player < 0 || digit < 0 || digit >= SET_PRICE_STEPS) return 0;
  const int32_t step = SetPriceSteps[digit];
  if (subtract)
    v.price = step >= v.price ? 0 : v.price - step;
  else
    v.price = HeldPrice(int64_t{v.price} + step);
  DPRINT(DEBUG_GENERAL, 10, "SetPrice(): player %d %s %d price %d\n", v.player, subtract ? "less" : "plus", step,
         v.price);
  return MENU_RESULT_REDRAW;
}

int16_t SetPrice_Reset() {
  SetPriceView& v = P();
  if (v.player >= 0) v.price = HeldPrice(GNW_GetPlayerValue(v.player));
  DPRINT(DEBUG_GENERAL, 10, "SetPrice(): player %d reset price %d\n", v.player, v.price);
  return MENU_RESULT_REDRAW;
}

int16_t SetPrice_Exit() {
  const SetPriceView& v = P();
  if (v.player >= 0) {
    GNW_SetPlayerManPrice(v.player, v.price);
    DPRINT(DEBUG_GENERAL, 10, "SetPrice(): player %d price set %d (kept %d)\n", v.player, v.price,
           GNW_GetPlayerManPrice(v.player));
  }
  MenuOption = kPricePlayerPageOption;
  return MENU_RESULT_LEAVE;
}

const SetPriceView& SetPrice_View() { return gPA.price; }

// ---- the assistant's advice ----

// Until the office keeps a club of its own on show, the report is on the
// human manager's club.
// The club the office shows (the manager's own before the office is opened).
int16_t Advice_ReportClub() {
  return OfficeShownClub >= 0 && OfficeShownClub < NUM_CLUBS ? OfficeShownClub : GNW_GetHumanClub(1);
}

int16_t Advice_Handler(const MenuItem*) {
  if (GetMenuEvent() == MENU_EVENT_INIT) {
    // Shown among the match day's pages, the menu bar must not lead away
    // from the day: only its sound, display and help rows are open.
    SetScreenHeader(AdviceRequest.kind == 0 && (PostMatchFlags & POST_MATCH_FROM_RESULTS) != 0 ? 7 : 3);
    Advice_Open();
  }
  Advice_Refresh();
  return 0;
}

void Advice_Open() {
  AdviceView& v = A();
  v.kind = AdviceRequest.kind;
  v.side = AdviceRequest.side;
  v.club = -1;
  if (v.kind == 0) {
    v.lines = GNW_BuildAssistantAdvice(v.side);
  } else {
    v.club = Advice_ReportClub();
    if (IsWorldClub(v.club)) {
      v.lines = GNW_BuildSquadReport(v.club);
    } else {
      // No club to report on: an empty page.
      v.club = -1;
      v.lines = 0;
      for (int i = 0; i < ADVICE_LIST_SIZE; ++i) AssistantAdvice.codes[i] = AssistantAdvice.players[i] = 0;
    }
  }
  Advice_Refresh();
  DPRINT(DEBUG_GENERAL, 10, "Advice(): kind %d side %d club %d lines %d\n", v.kind, v.side, v.club, v.lines);
}

void Advice_Refresh() {
  AdviceView& v = A();
  // The list holds more lines than the page: the page shows its first rows.
  for (int i = 0; i < ADVICE_ROWS; ++i) {
    AdviceRow& row = v.rows[i];
    BlankAdviceRow(row);
    const int16_t code = AssistantAdvice.codes[i];
    if (code <= 0) continue;  // no line (the match advice marks its unused entries -1)
    row.code = code;
    row.text = GNW_GetAdviceText(code);
    if (code < ADVICE_FIRST_PLAYER_LINE) {
      row.kind = ADVICE_ROW_GENERAL;
      continue;
    }
    row.kind = ADVICE_ROW_PLAYER;
    // Each line carries the number of the player it is about, whichever
    // side he played for; anything else is shown without a name.
    const int16_t entry = AssistantAdvice.players[i];
    row.player = IsWorldPlayer(entry) ? entry : int16_t{-1};
    const bool sameAsAbove = i > 0 && AssistantAdvice.players[i - 1] == entry;
    if (row.player >= 0 && !sameAsAbove) FitAdviceName(GNW_GetPlayerName(row.player), row.name);
  }
  PointAdviceTable();
}

int16_t Advice_Exit() {
  const AdviceView& v = A();
  if (v.kind == 0) {
    MenuOption = kMatchAnalysisOption;
  } else {
    // A request without a screen to go back to returns to the office.
    const int16_t back = AdviceRequest.returnOption;
    MenuOption = back >= 0 && IsValidMenuOption(back) ? back : kPriceOfficeOption;
  }
  DPRINT(DEBUG_GENERAL, 10, "Advice(): leaves to option %d\n", MenuOption);
  return MENU_RESULT_LEAVE;
}

const AdviceView& Advice_View() { return gPA.advice; }

void PriceAdvice_Reset() {
  gPA = PriceAdviceState{};
  SetPriceView& p = P();
  p.player = -1;
  p.playerName = -1;
  p.currencyIcon = SET_PRICE_ICON_POUND;
  AdviceView& a = A();
  a.club = -1;
  for (AdviceRow& row : a.rows) BlankAdviceRow(row);
  PointAdviceTable();
  // Opened without a request, the page is the squad report and goes back to
  // the office.
  AdviceRequest = {1, 0, kPriceOfficeOption};
}
REGISTER_RESET(RESET_MENUS, PriceAdvice_Reset);

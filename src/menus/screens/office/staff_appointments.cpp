// The Staff Appointments screen (see staff_appointments.h).
#include "menus/screens/office/staff_appointments.h"

#include <cstdint>

#include "clubsim/clubfacade.h"
#include "clubsim/staffpool.h"
#include "engine/debug.h"
#include "engine/reset.h"
#include "menus/front_end/front_end_controller.h"
#include "menus/system/menu_machine.h"
#include "world/money_format.h"
#include "world/text_numbers.h"
#include "world/funcs.h"
#include "world/clubs.h"
#include "world/funcs_finance.h"
#include "world/records.h"

namespace {

constexpr int16_t kStaffTitle = 79;      // "Staff Appointments"
constexpr int16_t kSackQuestion = 422;   // "Are you sure you want to sack this person?"
constexpr int16_t kHireQuestion = 838;   // "Are you sure you want to hire this person?"
constexpr int16_t kNotJoining = 1131;    // "This person doesn't want to join your club. ..."
constexpr int16_t kCannotRelease = 1132; // "You don't have the money to release the player."
constexpr int16_t kStaffTextContract = 239;  // "Contract"
constexpr int16_t kStaffTextWage = 240;  // "Wage"
// The answer texts for the confirmation; StaffScreen_Refresh puts them in yes and no only while a
// question is pending.
constexpr int16_t kStaffTextNo = 248, kStaffTextYes = 249;
// Used as a club number: a sacking's release cost is taken from the club's balance and added to
// this one's.
constexpr int16_t kMoneyPool = 255;
// A post is filled until its holder is sacked or his contract ends: till
// then its candidates are only shown.
constexpr char kStaffFilledNote[] = "Post filled: sack first";
// A monthly wage is the weekly wage times four, so a weekly wage of 500 shows as 2000.
constexpr int32_t kWeeksPerMonth = 4;

// Layout (menu units): rows centred on y 136 + 20 i.
constexpr int kStaffRowsTop = 126, kStaffRowStep = 20, kStaffRowHeight = 20;
// The posts' boxes span x 32 to 442 and the candidates' boxes span 448 to 606, so the two lists
// stand side by side on the same rows.
constexpr int kPostBoxX = 32, kPostBoxW = 410;
constexpr int kCandidateBoxX = 448, kCandidateBoxW = 158;

// Everything both lists, the panel and the handlers share; the menu tables point straight into it.
struct StaffState {
  StaffScreenView view{};
  // StaffScreen_Refresh sets this to kPanel while a hire or sack question is pending and to null
  // otherwise.
  const MenuItem* panelTable = nullptr;  // the confirmation panel while something is selected
};
StaffState gStaff;

StaffScreenView& StaffV() { return gStaff.view; }

int32_t MonthlyWage(int16_t level) { return GNW_GetStaffWage(level) * kWeeksPerMonth; }

// What releasing every holder of a post would cost now.
int64_t TotalReleaseCost(int16_t club) {
  int64_t total = 0;
  for (int16_t kind = 0; kind < STAFF_POSTS; ++kind) {
    const int16_t level = GNW_GetClubStaffLevel(club, kind);
    // A post at level 0 is empty and costs nothing; a holder with 12 months left on a weekly wage
    // of 500 adds 12 × 2000 = 24000.
    if (level != 0) total += static_cast<int64_t>(GNW_GetClubStaffContract(club, kind)) * MonthlyWage(level);
  }
  return total;
}

// What the club's staff are paid each week.
int64_t WeeklyWages(int16_t club) {
  int64_t total = 0;
  // Unlike TotalReleaseCost, this skips no post: an empty post is counted at the wage
  // GNW_GetStaffWage gives for level 0.
  for (int16_t kind = 0; kind < STAFF_POSTS; ++kind) total += GNW_GetStaffWage(GNW_GetClubStaffLevel(club, kind));
  return total;
}

// Only logs; it is called after a hire or a sack succeeds.
void LogWeeklyWages(int16_t club) {
  DPRINT(DEBUG_GENERAL, 10, "StaffScreen(): club %d pays its staff %lld a week\n", club,
         static_cast<long long>(WeeklyWages(club)));
}

// The n-th (0 first) candidate of the pool on the market now of the kind; -1
// when there are not that many.
int16_t NthAvailableCandidate(int16_t kind, int n) {
  // This uses the same filter and pool order as step 2 of StaffScreen_Refresh, so a candidate
  // row's index maps back to the same pool entry while the market is unchanged.
  for (int16_t c = 0; c < NUM_STAFF_CANDIDATES; ++c) {
    if (GNW_IsStaffCandidateAvailable(c) != 1 || GNW_GetStaffCandidateKind(c) != kind) continue;
    if (n-- == 0) return c;
  }
  return -1;
}


// The label is always set, so an empty post still shows its kind's name; only its figures are
// blanked.
void BlankPost(StaffPostRow& r, int16_t kind) {
  r.label = static_cast<int16_t>(STAFF_FIRST_LABEL + kind);
  r.level = BLANK_S16;
  r.contract = BLANK_S16;
  r.wage = MENU_BLANK_VALUE;
  r.releaseCost = MENU_BLANK_VALUE;
  r.colour = 0;
}

// candidate -1 marks an empty row; StaffScreen_CandidateClick refuses such a row and the panel
// shows no figures for it.
void BlankCandidate(StaffCandidateRow& r) {
  r.candidate = -1;
  r.label = -1;
  r.level = BLANK_S16;
  r.wage = MENU_BLANK_VALUE;
  r.colour = 0;
}

// At most one of the two is ever set, because StaffScreen_PostClick refuses while a candidate is
// selected and StaffScreen_CandidateClick refuses while a post is selected.
void ClearSelections() {
  StaffV().selectedCandidate = -1;
  StaffV().selectedPost = -1;
}

// ---- the menu's handlers ----

// The confirmation runs once the selection is drawn; the screen is drawn
// afresh after it.
void ConfirmAfterDraw() {
  // This runs as a post-draw callback, so the highlighted row is on screen before the modal
  // question opens.
  StaffScreen_Confirm();
  SetMenuResult(MENU_RESULT_REDRAW);
}

// The hotspot's repetition is the row's index, which is also the post's kind; a redraw is asked
// for only when the kind shown actually changed.
int16_t LabelClicked(MenuHotspot* spot) {
  if (!spot) return 0;
  const int16_t before = StaffV().kindShown;
  StaffScreen_ShowPostKind(spot->repetition);
  return StaffV().kindShown != before ? int16_t{MENU_RESULT_REDRAW} : int16_t{0};
}

// A refused click asks for nothing; an accepted one is redrawn with the post highlighted and then
// asked about.
int16_t PostClicked(MenuHotspot* spot) {
  if (!spot || !StaffScreen_PostClick(spot->repetition)) return 0;
  SetMenuPostDrawCallback(ConfirmAfterDraw);
  return MENU_RESULT_REDRAW;
}

// The redraw is asked for even on a refused click, because a refusal can clear an earlier
// candidate highlight.
int16_t CandidateClicked(MenuHotspot* spot) {
  if (!spot) return 0;
  if (StaffScreen_CandidateClick(spot->repetition)) SetMenuPostDrawCallback(ConfirmAfterDraw);
  return MENU_RESULT_REDRAW;
}

int16_t StaffBackClicked(MenuHotspot*) { return StaffScreen_Back(); }

// A row outside 0 .. STAFF_POSTS - 1 only closes the list; a valid row shows that kind and drops
// the candidate selection.
int16_t KindPicked(const PopupCall* call) {
  if (!call || call->row < 0 || call->row >= STAFF_POSTS) return POPUP_RESULT_CLOSE;
  StaffScreen_ChooseKind(call->row);
  return MENU_RESULT_REDRAW;
}

// Row k shows the label of kind k. StaffScreen_Refresh and StaffScreen_Reset walk the first
// STAFF_POSTS rows, so the list must hold at least that many before POPUP_END.
#define KIND_ROW(k) \
  {POPUP_ROW_TEXTNO, POPUP_ENABLED, -1, -1, -1, -1, MenuArg(STAFF_FIRST_LABEL + (k)), KindPicked, nullptr}
PopupRow gKindList[] = {
    KIND_ROW(0), KIND_ROW(1), KIND_ROW(2), KIND_ROW(3), KIND_ROW(4),  KIND_ROW(5),
    KIND_ROW(6), KIND_ROW(7), KIND_ROW(8), KIND_ROW(9), KIND_ROW(10),
    {POPUP_END, 0, -1, -1, -1, -1, {}, nullptr, nullptr},
};
#undef KIND_ROW

// Each variable item names element 0 and carries the row size, so repetition i of a subtable reads
// posts[i] or candidates[i].
constexpr int16_t kPostStride = sizeof(StaffPostRow);
constexpr int16_t kCandidateStride = sizeof(StaffCandidateRow);
constexpr uint16_t kStaffLeftMiddle = ALIGN_LEFT | ALIGN_VMIDDLE;

// One post: its box, label, level, contract and monthly wage; the label's
// region shows its kind's candidates, the rest of the row is the sack.
const MenuItem kPostRow[] = {
    {MI_OWNER_DRAW, kPostBoxX, 0, kPostBoxW, kStaffRowHeight, MenuArg(DarkBox), {}},
    {MI_TEXT_COLOUR_VAR, 0, 0, 0, kPostStride, MenuVar(&gStaff.view.posts[0].colour), {}},
    {MI_TEXTNO_VAR, 40, 10, kStaffLeftMiddle, kPostStride, MenuVar(&gStaff.view.posts[0].label), {}},
    {MI_NUMBER_TYPE, 0, 0, 0, 0, MenuArg(NUMBER_PLAIN), {}},
    {MI_NUMBER_S16, 230, 10, ALIGN_CENTRED, kPostStride, MenuVar(&gStaff.view.posts[0].level), {}},
    {MI_NUMBER_S16, 300, 10, ALIGN_CENTRED, kPostStride, MenuVar(&gStaff.view.posts[0].contract), {}},
    {MI_NUMBER_TYPE, 0, 0, 0, 0, MenuArg(NUMBER_MONEY), {}},
    {MI_NUMBER_S32, 370, 10, ALIGN_CENTRED, kPostStride, MenuVar(&gStaff.view.posts[0].wage), {}},
    {MI_NUMBER_TYPE, 0, 0, 0, 0, MenuArg(NUMBER_PLAIN), {}},
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_CLICK_REGION, 30, 0, 150, kStaffRowHeight, MenuArg(-1), MenuArg(LabelClicked)},
    {MI_CLICK_REGION, 180, 0, 260, kStaffRowHeight, MenuArg(-1), MenuArg(PostClicked)},
    {MI_END, 0, 0, 0, 0, {}, {}},
};

// One candidate: his box (also his click region), level and monthly wage.
const MenuItem kCandidateRow[] = {
    {MI_OWNER_DRAW, kCandidateBoxX, 0, kCandidateBoxW, kStaffRowHeight, MenuArg(DarkBox), {}},
    {MI_CLICK_REGION, kCandidateBoxX, 0, kCandidateBoxW, kStaffRowHeight, MenuArg(-1), MenuArg(CandidateClicked)},
    {MI_TEXT_COLOUR_VAR, 0, 0, 0, kCandidateStride, MenuVar(&gStaff.view.candidates[0].colour), {}},
    {MI_NUMBER_TYPE, 0, 0, 0, 0, MenuArg(NUMBER_PLAIN), {}},
    {MI_NUMBER_S16, 480, 10, ALIGN_CENTRED, kCandidateStride, MenuVar(&gStaff.view.candidates[0].level), {}},
    {MI_NUMBER_TYPE, 0, 0, 0, 0, MenuArg(NUMBER_MONEY), {}},
    {MI_NUMBER_S32, 560, 10, ALIGN_CENTRED, kCandidateStride, MenuVar(&gStaff.view.candidates[0].wage), {}},
    {MI_NUMBER_TYPE, 0, 0, 0, 0, MenuArg(NUMBER_PLAIN), {}},
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_END, 0, 0, 0, 0, {}, {}},
};

// The confirmation's panel under the lists: the question, the heads and the
// figures of the selected post, or those the post would carry once the
// selected candidate is hired.
const MenuItem kPanel[] = {
    {MI_OWNER_DRAW, 32, 350, 576, 86, MenuArg(DarkBox), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_TEXTNO_VAR, 320, 362, ALIGN_CENTRED, 0, MenuVar(&gStaff.view.question), {}},
    {MI_STRING, 220, 380, ALIGN_CENTRED, 0, MenuArg("Rating"), {}},
    {MI_TEXTNO, 310, 380, ALIGN_CENTRED, 0, MenuArg(kStaffTextContract), {}},
    {MI_TEXTNO, 420, 380, ALIGN_CENTRED, 0, MenuArg(kStaffTextWage), {}},
    {MI_STRING, 520, 380, ALIGN_CENTRED, 0, MenuArg("Release cost"), {}},
    {MI_NUMBER_TYPE, 0, 0, 0, 0, MenuArg(NUMBER_PLAIN), {}},
    {MI_NUMBER_S16, 220, 400, ALIGN_CENTRED, 0, MenuVar(&gStaff.view.panelLevel), {}},
    {MI_NUMBER_S16, 310, 400, ALIGN_CENTRED, 0, MenuVar(&gStaff.view.panelContract), {}},
    {MI_NUMBER_TYPE, 0, 0, 0, 0, MenuArg(NUMBER_MONEY), {}},
    {MI_NUMBER_S32, 420, 400, ALIGN_CENTRED, 0, MenuVar(&gStaff.view.panelWage), {}},
    {MI_NUMBER_S32, 520, 400, ALIGN_CENTRED, 0, MenuVar(&gStaff.view.panelReleaseCost), {}},
    {MI_NUMBER_TYPE, 0, 0, 0, 0, MenuArg(NUMBER_PLAIN), {}},
    {MI_END, 0, 0, 0, 0, {}, {}},
};

}  // namespace

// Both subtables start at kStaffRowsTop with the same step, so candidate row i sits beside post
// row i. The filled note is centred under the candidate box, 10 units below the last candidate
// row.
const MenuItem StaffMenu[] = {
    {MI_HEADER, 0, 0, 0, 0, MenuArg(StaffScreen_Handler), {}},
    {MI_BACKGROUND, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(2), {}},
    {MI_TEXTNO_VAR, 80, 36, kStaffLeftMiddle, 0, MenuVar(&gStaff.view.clubName), {}},
    {MI_TEXTNO, 480, 36, ALIGN_RIGHT | ALIGN_VMIDDLE, 0, MenuArg(kStaffTitle), {}},  // clear of the date
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_STRING, 40, 120, kStaffLeftMiddle, 0, MenuArg("Type"), {}},
    {MI_STRING, 230, 120, ALIGN_CENTRED, 0, MenuArg("Rating"), {}},
    {MI_TEXTNO, 300, 120, ALIGN_CENTRED, 0, MenuArg(kStaffTextContract), {}},
    {MI_TEXTNO, 370, 120, ALIGN_CENTRED, 0, MenuArg(kStaffTextWage), {}},
    {MI_STRING, 480, 120, ALIGN_CENTRED, 0, MenuArg("Rating"), {}},
    {MI_TEXTNO, 560, 120, ALIGN_CENTRED, 0, MenuArg(kStaffTextWage), {}},
    {MI_BACKGROUND_MARK, 0, 0, 0, 0, {}, {}},
    // The kind shown and its list.
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_TEXT_BUTTON_VAR, 450, 84, 158, 30, MenuVar(&gStaff.view.kindLabel), MenuArg(OpensList)},
    {MI_POPUP_ANCHOR, 0, 0, 0, 0, MenuVar(gKindList), {}},
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_SUBTABLE, 0, kStaffRowsTop, STAFF_POSTS, kStaffRowStep, MenuArg(static_cast<const void*>(kPostRow)), {}},
    {MI_SUBTABLE, 0, kStaffRowsTop, STAFF_CANDIDATE_ROWS, kStaffRowStep,
     MenuArg(static_cast<const void*>(kCandidateRow)),
     {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_STRING_VAR, kCandidateBoxX + kCandidateBoxW / 2, kStaffRowsTop + STAFF_CANDIDATE_ROWS * kStaffRowStep + 10,
     ALIGN_CENTRED, 0, MenuVar(&gStaff.view.filledNote), {}},
    {MI_SUBTABLE_VAR, 0, 0, 1, 0, MenuVar(&gStaff.panelTable), {}},
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_CLICK_REGION, 570, 438, 40, 40, MenuArg(-1), MenuArg(StaffBackClicked)},
    {MI_SUBTABLE, 0, 0, 1, 0, MenuArg(static_cast<const void*>(ScreenHeaderTable)), {}},
    {MI_END, 320, 452, 0, 0, {}, MenuArg(DefaultBackHandler)},
};

// ---- the screen's steps ----

int16_t StaffScreen_Handler(const MenuItem*) {
  // Only the opening event takes the club from MenuClub, clears both selections and shows kind 0;
  // every later event keeps that state and only rebuilds the figures.
  if (GetMenuEvent() == MENU_EVENT_INIT) {
    const int16_t club = MenuClub;
    StaffV().club = IsWorldClub(club) ? club : int16_t{-1};
    // The name's text number is looked up through the club's database id rather than the club
    // number itself.
    StaffV().clubName = StaffV().club >= 0 ? GNW_GetClubTextNo(GNW_GetClubDbId(club)) : int16_t{-1};
    ClearSelections();
    SetScreenHeader(3);
    StaffV().kindShown = 0;
  }
  // Everything the tables read is rebuilt from the club's data on each event, so a hire or sack
  // shows at once.
  StaffScreen_Refresh();
  return 0;
}

void StaffScreen_Refresh() {
  StaffScreenView& v = StaffV();
  const int16_t club = v.club;
  // Only the kind shown carries POPUP_TICKED; each other row has the tick removed and keeps its
  // other flags.
  v.kindLabel = static_cast<int16_t>(STAFF_FIRST_LABEL + v.kindShown);
  for (int i = 0; i < STAFF_POSTS; ++i) {
    PopupRow& row = gKindList[i];
    row.flags = static_cast<uint16_t>(i == v.kindShown ? (row.flags | POPUP_TICKED) : (row.flags & ~POPUP_TICKED));
  }

  // 1. The posts, and what releasing everybody would cost.
  int64_t total = 0;
  for (int16_t kind = 0; kind < STAFF_POSTS; ++kind) {
    StaffPostRow& r = v.posts[kind];
    BlankPost(r, kind);
    // Colour 1 marks the post selected for sacking. It is set before the empty-post check,
    // although StaffScreen_PostClick never selects an empty post.
    r.colour = kind == v.selectedPost ? 1 : 0;
    if (club < 0) continue;
    const int16_t level = GNW_GetClubStaffLevel(club, kind);
    // An empty post keeps the blanks BlankPost left.
    if (level == 0) continue;
    r.level = level;
    r.contract = GNW_GetClubStaffContract(club, kind);
    r.wage = MonthlyWage(level);
    // The release cost is the months left times the monthly wage: 12 × 2000 = 24000. The total
    // adds the unclamped products and is clamped once.
    r.releaseCost = ClampMoney(static_cast<int64_t>(r.contract) * r.wage);
    total += static_cast<int64_t>(r.contract) * r.wage;
  }
  v.totalReleaseCost = ClampMoney(total);

  // 2. The candidates of the kind shown on the market now, in pool order;
  // dimmed, and the post said to be filled, while someone holds it.
  for (StaffCandidateRow& r : v.candidates) BlankCandidate(r);
  // The kind shown has a holder, so its candidates can only be looked at.
  const bool filled = club >= 0 && GNW_GetClubStaffLevel(club, v.kindShown) != 0;
  v.filledNote = filled ? kStaffFilledNote : nullptr;
  int n = 0;
  // The loop stops once the rows are full; n is both the count so far and the index of the next
  // row, so later candidates are not shown.
  for (int16_t c = 0; c < NUM_STAFF_CANDIDATES && n < STAFF_CANDIDATE_ROWS; ++c) {
    if (GNW_IsStaffCandidateAvailable(c) != 1 || GNW_GetStaffCandidateKind(c) != v.kindShown) continue;
    StaffCandidateRow& r = v.candidates[n];
    r.candidate = c;
    r.label = static_cast<int16_t>(STAFF_FIRST_LABEL + v.kindShown);
    r.level = GNW_GetStaffCandidateLevel(c);
    r.wage = MonthlyWage(r.level);
    // The filled colour wins over the selection highlight.
    r.colour = filled ? STAFF_FILLED_COLOUR : n == v.selectedCandidate ? 1 : 0;
    ++n;
  }

  // 3. The confirmation's texts and figures.
  v.question = -1;
  // The texts stay at -1 and the figures blank unless a question is pending.
  v.yes = v.no = -1;
  v.panelLevel = BLANK_S16;
  v.panelContract = BLANK_S16;
  v.panelWage = MENU_BLANK_VALUE;
  v.panelReleaseCost = MENU_BLANK_VALUE;
  // A selected post takes precedence, although the click handlers never leave both a post and a
  // candidate selected.
  if (v.selectedPost >= 0) {
    const StaffPostRow& post = v.posts[v.selectedPost];
    v.question = kSackQuestion;
    v.panelLevel = post.level;
    v.panelContract = post.contract;
    v.panelWage = post.wage;
    v.panelReleaseCost = post.releaseCost;
  } else if (v.selectedCandidate >= 0 && v.selectedCandidate < STAFF_CANDIDATE_ROWS) {
    // What the post would carry once he is hired.
    const StaffCandidateRow& candidate = v.candidates[v.selectedCandidate];
    v.question = kHireQuestion;
    // The selected row may be empty after the pool changed; the question is then shown with blank
    // figures.
    if (candidate.candidate >= 0) {
      v.panelLevel = candidate.level;
      v.panelContract = STAFF_CONTRACT_MONTHS;
      v.panelWage = candidate.wage;
      // A new hire starts on STAFF_CONTRACT_MONTHS months, so his release cost is that many
      // monthly wages.
      v.panelReleaseCost = ClampMoney(static_cast<int64_t>(STAFF_CONTRACT_MONTHS) * candidate.wage);
    }
  }
  if (v.question >= 0) {
    v.yes = kStaffTextYes;
    v.no = kStaffTextNo;
  }
  // The panel is drawn only while there is a question.
  gStaff.panelTable = v.question >= 0 ? kPanel : nullptr;
}

// Nothing happens when the row is already the kind shown. Otherwise the candidate selection is
// dropped, because its index refers to the previous kind's list; a selected post is kept.
void StaffScreen_ShowPostKind(int16_t row) {
  if (row < 0 || row >= STAFF_POSTS || row == StaffV().kindShown) return;
  StaffV().kindShown = row;
  StaffV().selectedCandidate = -1;
}

// Only a post with a holder can be selected, and only while no candidate is selected.
bool StaffScreen_PostClick(int16_t row) {
  StaffScreenView& v = StaffV();
  if (v.club < 0 || row < 0 || row >= STAFF_POSTS) return false;
  if (v.selectedCandidate >= 0 || GNW_GetClubStaffLevel(v.club, row) == 0) return false;
  v.selectedPost = row;
  return true;
}

// While a post is selected, the click is refused and the candidate selection is left alone.
bool StaffScreen_CandidateClick(int16_t row) {
  StaffScreenView& v = StaffV();
  if (v.selectedPost >= 0) return false;
  // The row must hold a candidate and the kind shown must have no holder; any other click clears
  // the candidate selection.
  if (v.club >= 0 && row >= 0 && row < STAFF_CANDIDATE_ROWS && v.candidates[row].candidate >= 0 &&
      GNW_GetClubStaffLevel(v.club, v.kindShown) == 0) {
    v.selectedCandidate = row;
    return true;
  }
  v.selectedCandidate = -1;
  return false;
}

// Unlike StaffScreen_ShowPostKind, this also clears the candidate selection when the same kind is
// picked again.
void StaffScreen_ChooseKind(int16_t kind) {
  if (kind < 0 || kind >= STAFF_POSTS) return;
  StaffV().kindShown = kind;
  StaffV().selectedCandidate = -1;
}

// Runs after the draw that follows an accepted click. Every way out leaves both selections at -1.
void StaffScreen_Confirm() {
  StaffScreenView& v = StaffV();
  const int16_t club = v.club;
  if (club < 0 || (v.selectedCandidate < 0 && v.selectedPost < 0)) {
    ClearSelections();
    return;
  }
  const bool hire = v.selectedCandidate >= 0;
  // Only answer 1, the "Yes", goes on.
  const int answer = DoQuestionBox(GetTextNoAddr(hire ? kHireQuestion : kSackQuestion), YesNoButtons, 0);
  if (answer != 1) {  // anything but "Yes"
    ClearSelections();
    return;
  }

  if (hire) {
    // The row index is turned back into a pool entry now, using the same filter and order as the
    // list that was drawn.
    const int16_t candidate = NthAvailableCandidate(v.kindShown, v.selectedCandidate);
    if (candidate < 0) {  // gone from the market meanwhile
      ClearSelections();
      return;
    }
    const int16_t kind = GNW_GetStaffCandidateKind(candidate);
    const int16_t level = GNW_GetStaffCandidateLevel(candidate);
    // The club must be able to release all its current staff and still pay the newcomer
    // STAFF_HIRE_WEEKS weekly wages: with 24000 in release costs and a weekly wage of 500, it
    // needs 24000 + 500 × STAFF_HIRE_WEEKS.
    const int64_t needed = TotalReleaseCost(club) + STAFF_HIRE_WEEKS * static_cast<int64_t>(GNW_GetStaffWage(level));
    if (needed > GNW_GetClubBalance(club)) {
      DPRINT(DEBUG_GENERAL, 10,
             "StaffScreen(): club %d, candidate %d (kind %d, level %d) refuses: needs %lld, balance %d\n", club,
             candidate, kind, level, static_cast<long long>(needed), GNW_GetClubBalance(club));
      DoMessageBox(GetTextNoAddr(kNotJoining), 0);
      // The refusal ends the hire: left selected, the candidate would keep
      // the posts from being clicked.
      ClearSelections();
      return;
    }
    // The post is filled only if it is still empty; otherwise nothing changes, though the
    // selection is still cleared below.
    if (GNW_GetClubStaffLevel(club, kind) == 0) {
      GNW_SetClubStaffLevel(club, kind, level);
      GNW_SetClubStaffContract(club, kind, STAFF_CONTRACT_MONTHS);
      DPRINT(DEBUG_GENERAL, 10, "StaffScreen(): club %d hires candidate %d as kind %d, level %d, weekly wage %d\n",
             club, candidate, kind, level, GNW_GetStaffWage(level));
    }
    v.selectedCandidate = -1;
    LogWeeklyWages(club);
    return;
  }

  const int16_t kind = v.selectedPost;
  const int16_t level = GNW_GetClubStaffLevel(club, kind);
  // This recomputes the same figure Refresh showed as the release cost, but unclamped.
  const int64_t cost = static_cast<int64_t>(GNW_GetClubStaffContract(club, kind)) * MonthlyWage(level);
  const int32_t balance = GNW_GetClubBalance(club);
  // The int32 balance is compared against the int64 cost.
  if (balance < cost) {
    DoMessageBox(GetTextNoAddr(kCannotRelease), 0);
    ClearSelections();  // as for the hire: nothing stays selected
    return;
  }
  // The pool is read before the payment only so the log can show its value before and after.
  const int32_t pool = MoneyPool;
  // The cost leaves the club and goes to club kMoneyPool, cast to int32 for the balance calls.
  GNW_AddToClubBalance(club, static_cast<int32_t>(-cost));
  GNW_AddToClubBalance(kMoneyPool, static_cast<int32_t>(cost));
  // Level 0 and contract 0 together mark the post empty, so its candidates become clickable again.
  GNW_SetClubStaffLevel(club, kind, 0);
  GNW_SetClubStaffContract(club, kind, 0);
  DPRINT(DEBUG_GENERAL, 10,
         "StaffScreen(): club %d sacks kind %d (level %d) for %lld: balance %d -> %d, pool %d -> %d\n", club, kind,
         level, static_cast<long long>(cost), balance, GNW_GetClubBalance(club), pool, MoneyPool);
  v.selectedPost = -1;
  LogWeeklyWages(club);
}

// Leaves to menu option 3.
int16_t StaffScreen_Back() {
  MenuOption = 3;
  return MENU_RESULT_LEAVE;
}

const StaffScreenView& StaffScreen_View() { return gStaff.view; }
// Hands out the kind list itself; its tick flags are the ones StaffScreen_Refresh keeps.
PopupRow* StaffScreen_KindList() { return gKindList; }

// Puts the screen back to its starting state: no club, no selection, every post and candidate row
// blank, and no panel.
void StaffScreen_Reset() {
  gStaff.view = StaffScreenView{};
  StaffV().club = -1;
  StaffV().clubName = -1;
  ClearSelections();
  for (int16_t kind = 0; kind < STAFF_POSTS; ++kind) BlankPost(StaffV().posts[kind], kind);
  for (StaffCandidateRow& r : StaffV().candidates) BlankCandidate(r);
  StaffV().kindLabel = STAFF_FIRST_LABEL;
  StaffV().question = StaffV().yes = StaffV().no = -1;
  StaffV().panelLevel = StaffV().panelContract = BLANK_S16;
  StaffV().panelWage = StaffV().panelReleaseCost = MENU_BLANK_VALUE;
  StaffV().filledNote = nullptr;
  gStaff.panelTable = nullptr;
  // Every kind row goes back to exactly POPUP_ENABLED, which also removes the tick.
  for (int i = 0; i < STAFF_POSTS; ++i) gKindList[i].flags = POPUP_ENABLED;
}
// Registered with the menu resets, so this runs with the other menu screens' resets.
REGISTER_RESET(RESET_MENUS, StaffScreen_Reset);

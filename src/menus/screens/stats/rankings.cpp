// The ranked lists (see rankings.h).
#include "menus/screens/stats/rankings.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/reset.h"
#include "menus/front_end/front_end_controller.h"
#include "menus/system/menu_buffer.h"
#include "menus/system/menu_machine.h"
#include "menus/system/text_layout_watch.h"
#include "world/text_numbers.h"
#include "world/funcs.h"
#include "world/records.h"

namespace {

constexpr int16_t kTextClubReputations = 1833;
constexpr int16_t kTextManagerReputations = 1834;
constexpr int16_t kTextDisciplineList = 1681;
// Done (option 3) returns to this option, and a club's row opens the squad screen (option 7).
constexpr int16_t kRankOptionOffice = 3;
constexpr int16_t kRankOptionSquad = 7;
constexpr int16_t kOptionPlayerHistory = 57;
// A manager with this club value has no club; Managers() keeps him whatever the game country is.
constexpr int16_t kUnattached = 255;
constexpr int16_t kFirstManagerPlayer = 2;  // 0 is the human manager's own player, 1 stands for none
// LeagueClubs() scans world clubs 0-249. Clubs in divisions 6 and up are left out.
constexpr int kRankWorldClubs = 250;
constexpr int kRankLeagueDivisions = 6;

// The MI_STRING_VAR items read one const char* per row, so rankText and detailText point into each
// row's own buffers. Assigning a fresh RankListState clears them, so they must be pointed again.
struct RankListState {
  RankListView view{};
  const char* rankText[RANK_LIST_ROWS] = {};
  const char* detailText[RANK_LIST_ROWS] = {};
};
RankListState gRank;


bool InGameCountry(int16_t club) {
  return IsWorldClub(club) && GNW_GetClubCountry(club) == GNW_GetGameCountry();
}

// Gives -1 for a club outside the world, and the name's text number by its database id otherwise.
int16_t RankClubNameText(int16_t club) {
  if (!IsWorldClub(club)) return -1;
  return GNW_GetClubTextNo(GNW_GetClubDbId(club));
}

// The value the list is ordered by. Managers use reputation, the discipline list uses the club's
// disciplinary points of the season, and any other mode uses club reputation.
int32_t RankValue(int16_t mode, int16_t entry) {
  switch (mode) {
    case RANK_MODE_MANAGERS: return GNW_GetPlayerReputation(entry);
    case RANK_MODE_DISCIPLINE: return GNW_GetClubSeasonDispoints(entry);
    default: return GNW_GetClubRep(entry);
  }
}

// Every candidate, best first (equal values keep their scan order), and the
// first 250 of them kept: the managers scanned can be far more than the list
// holds.
void Rank(int16_t mode, std::vector<int16_t>& candidates) {
  // Each value is read once and kept beside its entry. For example, 400 candidates give count 250,
  // while 40 candidates give count 40 with places 40-249 set to -1.
  std::vector<std::pair<int32_t, int16_t>> keyed;
  keyed.reserve(candidates.size());
  for (int16_t entry : candidates) keyed.emplace_back(RankValue(mode, entry), entry);
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  RankListView& v = gRank.view;
  v.count = static_cast<int16_t>(std::min<size_t>(keyed.size(), RANK_LIST_MAX));
  for (int i = 0; i < RANK_LIST_MAX; ++i) v.list[i] = i < v.count ? keyed[i].second : int16_t{-1};
}

// Players from 2 up count when they have the manager flag or bossvane set. They are kept when
// unattached or at a club of the game country; any other club drops them.
std::vector<int16_t> Managers() {
  std::vector<int16_t> out;
  for (int p = kFirstManagerPlayer; p < MAX_PLAYERS; ++p) {
    const int16_t player = static_cast<int16_t>(p);
    if (!GNW_IsPlayerManager(player) && !GNW_GetPlayerBossvane(player)) continue;
    const int16_t club = GNW_GetPlayerClub(player);
    if (club == kUnattached || InGameCountry(club)) out.push_back(player);
  }
  return out;
}

std::vector<int16_t> LeagueClubs() {
  std::vector<int16_t> out;
  for (int c = 0; c < kRankWorldClubs; ++c) {
    const int16_t club = static_cast<int16_t>(c);
    // Database id 255 and clubs outside the game country are skipped.
    if (GNW_GetClubDbId(club) == 255 || !InGameCountry(club)) continue;
    if (GNW_GetClubDivision(club) >= kRankLeagueDivisions) continue;
    out.push_back(club);
  }
  return out;
}

const char* DivisionName(int16_t club) { return GetTextNoAddr(GNW_GetDivisionNameTextNo(GNW_GetClubDivision(club))); }

// rank and detail become empty strings, name -1 and highlight 0.
void RankBlankRow(int r) {
  RankListRow& row = gRank.view.rows[r];
  row = RankListRow{};
  row.name = -1;
}

// This runs on every handler call, so a scroll shows at once. For example, offset 16 and count 20
// give rows 0-3 places 16-19 ("17." to "20."), and rows 4-16 stay blank.
void RankFillRows() {
  RankListView& v = gRank.view;
  for (int r = 0; r < RANK_LIST_ROWS; ++r) {
    RankBlankRow(r);
    gRank.rankText[r] = v.rows[r].rank;
    gRank.detailText[r] = v.rows[r].detail;
    const int place = v.offset + r;
    if (place < 0 || place >= v.count) continue;
    RankListRow& row = v.rows[r];
    const int16_t entry = v.list[place];
    std::snprintf(row.rank, sizeof row.rank, "%d.", place + 1);
    int16_t club = entry;
    // A manager's detail names his club only when it is a world club; otherwise the detail stays
    // empty.
    if (v.mode == RANK_MODE_MANAGERS) {
      row.name = GNW_GetPlayerTextNo(entry);
      club = GNW_GetPlayerClub(entry);
      if (IsWorldClub(club))
        std::snprintf(row.detail, sizeof row.detail, "(%s)", GetTextNoAddr(RankClubNameText(club)));
    } else {
      row.name = RankClubNameText(entry);
      if (v.mode == RANK_MODE_DISCIPLINE)
        std::snprintf(row.detail, sizeof row.detail, "(%s)  %d", DivisionName(entry),
                      GNW_GetClubSeasonDispoints(entry));
      else
        std::snprintf(row.detail, sizeof row.detail, "(%s)", DivisionName(entry));
    }
    // In manager mode this tests the manager's club, and in the other modes the listed club
    // itself.
    row.highlight = IsWorldClub(club) && GNW_GetClubControl(club) != 0 ? 1 : 0;
  }
}

// repetition is the subtable row index 0-16. A null spot answers 0.
int16_t RankRowClick(MenuHotspot* spot) { return spot ? RankList_ClickRow(spot->repetition) : 0; }

void RankPanel(int x, int y, int w, int h) { DrawShadeRectangle(x, y, w, h, 50); }

// Each repetition of the row template moves the variable addresses on by one RankListRow, so each
// item reads rows[r]. The pointer arrays move on by one pointer instead.
constexpr int16_t kRankRowStride = sizeof(RankListRow);

const MenuItem kRankRowTemplate[] = {
    {MI_TEXT_COLOUR_VAR, 0, 0, 0, kRankRowStride, MenuVar(&gRank.view.rows[0].highlight), {}},
    {MI_STRING_VAR, 52, 2, ALIGN_RIGHT | ALIGN_TOP, sizeof(const char*), MenuVar(gRank.rankText), {}},
    {MI_TEXTNO_VAR, 64, 2, ALIGN_LEFT | ALIGN_TOP, kRankRowStride, MenuVar(&gRank.view.rows[0].name), {}},
    {MI_STRING_VAR, 300, 2, ALIGN_LEFT | ALIGN_TOP, sizeof(const char*), MenuVar(gRank.detailText), {}},
    {MI_CLICK_REGION, 0, 0, 576, 20, MenuArg(-1), MenuArg(RankRowClick)},
    {MI_END, 0, 0, 0, 0, {}, {}},
};

}  // namespace

// Any mode other than 69 and 75 is filled as the club reputation list. The offset restarts at 0 on
// each fill.
void RankList_Fill(int16_t mode) {
  RankListView& v = gRank.view;
  v.mode = mode;
  v.title = mode == RANK_MODE_MANAGERS     ? kTextManagerReputations
            : mode == RANK_MODE_DISCIPLINE ? kTextDisciplineList
                                           : kTextClubReputations;
  v.offset = 0;
  v.count = 0;
  std::vector<int16_t> candidates = mode == RANK_MODE_MANAGERS ? Managers() : LeagueClubs();
  Rank(mode, candidates);
}

int16_t RankList_Handler(const MenuItem*) {
  // The option that opened the screen is the mode itself: 68, 69 or 75.
  if (GetMenuEvent() == MENU_EVENT_INIT) {
    SetScreenHeader(2);
    RankList_Fill(MenuOption);
  }
  RankFillRows();
  return 0;
}

int16_t RankList_ScrollDown(MenuHotspot*) {
  RankListView& v = gRank.view;
  // For example, count 40 gives last 23, so the offset goes 0, 16, 23, 23. A count of 17 or less
  // keeps it at 0.
  const int last = std::max(0, v.count - RANK_LIST_ROWS);
  v.offset = static_cast<int16_t>(std::min(v.offset + RANK_LIST_STEP, last));
  return MENU_RESULT_REDRAW;
}

int16_t RankList_ScrollUp(MenuHotspot*) {
  RankListView& v = gRank.view;
  // For example, from 23 the offset goes 7 and then 0.
  v.offset = static_cast<int16_t>(std::max(v.offset - RANK_LIST_STEP, 0));
  return MENU_RESULT_REDRAW;
}

int16_t RankList_ClickRow(int row) {
  const RankListView& v = gRank.view;
  if (row < 0 || row >= RANK_LIST_ROWS) return 0;
  const int place = v.offset + row;
  // This covers a blank row past the list's end.
  if (place < 0 || place >= v.count) return 0;
  const int16_t entry = v.list[place];
  if (v.mode == RANK_MODE_MANAGERS) {
    MenuPlayer = entry;
    MenuOption = kOptionPlayerHistory;
  } else {
    MenuClub = entry;
    // The squad screen leaves MenuClub on this club; the front end puts the
    // manager's own club back afterwards.
    MenuClubReset = 1;
    // The squad screen returns to the club reputation list (68), even when the row was clicked on
    // the discipline list.
    ReturnMenuOption = RANK_MODE_CLUBS;
    MenuOption = kRankOptionSquad;
  }
  return MENU_RESULT_LEAVE;
}

int16_t RankList_Done(MenuHotspot*) {
  MenuOption = kRankOptionOffice;
  return MENU_RESULT_LEAVE;
}

const RankListView& RankList_View() { return gRank.view; }

// The 17 rows are a subtable at 32,80, 20 pixels apart. The two small regions on icon 1205 scroll
// up and down.
const MenuItem RankListMenu[] = {
    {MI_HEADER, 0, 0, 0, 0, MenuArg(RankList_Handler), {}},
    {MI_BACKGROUND, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_FILL_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_OWNER_DRAW, 32, 80, 576, 340, MenuArg(RankPanel), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(2), {}},
    {MI_FIT_WIDTH, 0, 0, 0, 0, MenuArg(kTitleFitWidth), {}},  // clear of the badge and the date
    {MI_TEXTNO_VAR, 320, 36, ALIGN_CENTRED, 0, MenuVar(&gRank.view.title), {}},
    {MI_FIT_WIDTH, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_BACKGROUND_MARK, 0, 0, 0, 0, {}, {}},
    {MI_ICON, 24, 430, ALIGN_LEFT | ALIGN_TOP, 0, MenuArg(1205), {}},
    {MI_CLICK_REGION, 30, 436, 30, 15, MenuArg(-1), MenuArg(RankList_ScrollUp)},
    {MI_CLICK_REGION, 30, 456, 30, 15, MenuArg(-1), MenuArg(RankList_ScrollDown)},
    {MI_CLICK_REGION, 570, 436, 40, 40, MenuArg(-1), MenuArg(RankList_Done)},
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_SUBTABLE, 32, 80, RANK_LIST_ROWS, 20, MenuArg(static_cast<const void*>(kRankRowTemplate)), {}},
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_SUBTABLE, 0, 0, 1, 0, MenuArg(static_cast<const void*>(ScreenHeaderTable)), {}},
    {MI_END, 320, 452, 0, 0, {}, MenuArg(DefaultBackHandler)},
};

// Every place is -1 and every row is blank, and the text pointers are aimed at the fresh rows.
void RankList_Reset() {
  gRank = RankListState{};
  gRank.view.mode = RANK_MODE_CLUBS;
  gRank.view.title = kTextClubReputations;
  for (int16_t& entry : gRank.view.list) entry = -1;
  for (int r = 0; r < RANK_LIST_ROWS; ++r) {
    RankBlankRow(r);
    gRank.rankText[r] = gRank.view.rows[r].rank;
    gRank.detailText[r] = gRank.view.rows[r].detail;
  }
}
// The menu reset group runs this to put the screen back to its starting state.
REGISTER_RESET(RESET_MENUS, RankList_Reset);

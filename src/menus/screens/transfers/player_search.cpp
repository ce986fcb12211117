// Player Search and Stats Analysis (see player_search.h).
#include "menus/screens/transfers/player_search.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "clubsim/clubfacade.h"
#include "world/squadlist.h"
#include "engine/bytes.h"
#include "engine/debug.h"
#include "engine/reset.h"
#include "menus/screens/club/player_page.h"
#include "menus/screens/club/player_stats.h"
#include "menus/screens/club/squad.h"
#include "menus/screens/transfers/short_list.h"
#include "menus/front_end/front_end_controller.h"
#include "menus/system/menu_machine.h"
#include "menus/system/menu_primitives.h"
#include "menus/system/text_input.h"
#include "world/money_format.h"
#include "menus/system/tactic_store.h"
#include "menus/system/text_layout_watch.h"
#include "world/text_numbers.h"
#include "world/seasonstate.h"
#include "world/funcs.h"
#include "world/funcs_deals.h"
#include "world/funcs_finance.h"
#include "world/lists.h"
#include "world/players.h"
#include "world/records.h"

#define ABORT_FILE "menus\\m_mn30.c"

// The working criteria shared by Player Search and Stats Analysis. Every handler edits it in
// place, a stored search copies it whole, and PlayerSearch_Restore or PlayerSearch_Open can
// replace it wholesale.
SearchCriteria Search;

namespace {

constexpr int16_t kSearchTitle = 252, kStatsTitle = 497;
constexpr int16_t kMinimumLabel = 858, kPriorityLabel = 859;
constexpr int16_t kBalanceLabel = 259, kWageBudgetLabel = 733;
constexpr int16_t kFirstStoreName = 636;  // "Store 1" .. "Store 8"
constexpr int16_t kRestoreText = 188;     // "Restore"
constexpr int16_t kFreeAgentText = 789;
constexpr int16_t kSearchTextAge = 61, kTextValue = 60, kSearchTextWage = 240, kSearchTextContract = 63,
                  kSearchTextGoals = 64, kSearchTextPerformance = 67, kTextApps = 1067, kTextExp = 1509,
                  kTextExperience = 1868, kTextLastPerformance = 1870;
constexpr int16_t kRoleHeads[4] = {408, 577, 578, 576};       // "C.", "Pen.", "Frk.", "Cnr."
constexpr int16_t kSearchRoleIcons[4] = {1226, 1229, 1228, 1227};  // captain, penalty, free kick, corner
// The page's roles in the shared choices the Squad screen and the match day read.
constexpr int16_t kSquadRoles[4] = {SQUAD_ROLE_CAPTAIN, SQUAD_ROLE_PENALTY, SQUAD_ROLE_FREE_KICK, SQUAD_ROLE_CORNER};
constexpr int16_t kMinusIcon = 1420, kPlusIcon = 1421;
// Club values of a player who is not at a world club. NationalityMatches and SearchClubTextOf test
// for them before asking IsWorldClub.
constexpr int16_t kReservePool = PLAYER_CLUB_RESERVE_POOL, kFreeAgents = PLAYER_CLUB_FREE_AGENT,
                  kTransferPool = PLAYER_CLUB_NONE;
// A player index that PlayerSearch_Matches turns away, next to the manager's own player.
constexpr int16_t kSearchNoManagerPlayer = 1;
// OutsideList aborts with this message when a pop-up list reports a row index that the list built
// by FillLists does not have.
constexpr char kOutsideList[] = "You seem to have clicked on a nonexistent menu item - well done! You win ";

// Slider order of the eighteen search skills.
constexpr int16_t kSearchSkillTexts[SEARCH_SKILLS] = {44, 45, 43, 42, 46, 41, 47, 58, 48,
                                                49, 52, 50, 51, 53, 54, 55, 56, 57};
// Page 2 has room for five skill columns. OrderSkills fills only two on the set-piece page, four
// on Stats Analysis and all five on Player Search.
constexpr int kSkillColumns = 5;

// Column 1's choices on Player Search, in pop-up row order. PlayerSearch_FirstColumnPick indexes
// this array with the row picked.
constexpr int16_t kSearchFirstColumns[] = {kSearchTextAge, kTextValue, kSearchTextWage, kSearchTextContract,
                                           kTextExperience};
// Column 1's choices on Stats Analysis. They include no money column, which is why
// PlayerSearch_Open moves a value or wage first column to age there.
constexpr int16_t kStatsFirstColumns[] = {kSearchTextAge,         kTextLastPerformance, kTextApps,
                                          kSearchTextPerformance, kSearchTextGoals,           kTextExp};
// Column 2 offers the same choices on both screens.
constexpr int16_t kSecondColumns[] = {kSearchTextAge, kTextValue, kSearchTextWage, kSearchTextContract,
                                      kTextExperience};
// Sort keys handed to SetSortKeys, one per sort row after "Position First": sort row k picks key k
// - 1 of the array for the current screen.
constexpr int16_t kSearchSortKeys[] = {1, 30, 29, 36, 2, 31};
constexpr int16_t kStatsSortKeys[] = {1, 5, 36, 3, 2, 27, 28};

// State private to the screen. PlayerSearch_Refresh rebuilds most of it on every pass, and
// PlayerSearch_Reset replaces all of it at once.
struct SearchState {
  PlayerSearchView view{};
  // PlayerSearch_Refresh and PlayerSearch_Store order these into Search.maxAge and Search.minAge,
  // so either working age may be stepped past the other without a check.
  int8_t ageA = SEARCH_MAX_AGE, ageB = SEARCH_MIN_AGE;  // the working ages, in either order
  int16_t tactic = 0;                                   // the tactic the set-piece page shows
  // RebuildList fills this as a side effect while scanning the squad. Slot k holds the player
  // wearing shirt 12 + k, or -1, and it is read only on the set-piece page.
  int16_t subs[5];                                      // shirts 12-16 on the set-piece page
  // OrderSkills refills this and skillCount from Search.priority on every pass. They count only
  // skills whose priority is at least 1.
  int16_t skillOrder[SEARCH_SKILLS];                    // skills with a priority, highest first
  int16_t skillCount;
  int16_t skillColumn[kSkillColumns];                   // page 2's skills, -1 none
  // Page 1's two column heads and the number type of each column. PlayerSearch_Refresh sets them:
  // wage and value draw as money, every other column as a plain number.
  int16_t columnHead[2];
  int16_t columnType[2];                                // NUMBER_MONEY or NUMBER_PLAIN
  // The money limit being edited, one decimal digit per entry with the most significant first. The
  // kDigit columns draw these digits and send clicks back by their index.
  int16_t moneyDigits[SEARCH_MONEY_DIGITS];
  int16_t maxAge, minAge;
  // The "Restore : name" strings of the store list. The sixteen extra bytes leave room for the
  // prefix.
  char restoreRows[SEARCH_STORE_SLOTS][SEARCH_NAME_SIZE + 16];
  // The POPUP_ROW_STRING_PTR rows read a pointer through MenuVar, so each row needs its own
  // pointer variable that lives as long as the list does.
  const char* restoreRowText[SEARCH_STORE_SLOTS];
  const char* storeRowText[SEARCH_STORE_SLOTS];
  // The store slot whose name is being typed, or -1. StoreInputFinished sets it back to -1
  // whatever the input's result.
  int16_t inputSlot = -1;
  char inputName[SEARCH_NAME_SIZE];
  // PlayerSearch_Refresh points each of these at the item table the current column page and
  // set-piece mode draw, or sets it to nullptr when that part is not in use on this pass.
  const MenuItem* pageCells = nullptr;
  const MenuItem* setPieceCells = nullptr;
  const MenuItem* sliderRows = nullptr;
  const MenuItem* pitch = nullptr;
  const MenuItem* subRows = nullptr;
  const MenuItem* pageHeads = nullptr;
};
SearchState gS;
// Search scores indexed by player. RebuildList zeroes or sets an entry for each player it scans,
// then hands the whole array to SetPlayerSearchScores for the sort.
int32_t gSearchScores[MAX_PLAYERS];

PlayerSearchView& SearchV() { return gS.view; }
// The two screens share all of this code; only the view's option decides which rules apply.
bool OnStats() { return SearchV().option == STATS_OPTION; }
// Only players with a full record can be searched: PlayerCount, not the
// world's total count of players (IsWorldPlayer).
bool SearchValidPlayer(int16_t p) { return p >= 0 && p < PlayerCount; }
// The player index treated as the manager's own: MenuManager less one.
int16_t ManagerPlayer() { return static_cast<int16_t>(MenuManager - 1); }

// Handlers only raise this flag. The next PlayerSearch_Refresh runs RebuildList once, however many
// changes came before it.
void SearchRebuild() { SearchV().rebuild = 1; }

// The slider array being edited: the priorities while sliderTarget is set, otherwise the minima.
// Plus, Minus, the slider and Clear all write through this.
int16_t* Edited() { return Search.sliderTarget ? Search.priority : Search.minimum; }

// Position type 0-3, else the fifth flag.
int TypeIndex(int16_t player) {
  const int16_t type = GNW_GetPositionType(player);
  // Any other type value, such as -1 or 7, falls to the fifth flag.
  return type >= 0 && type <= 3 ? type : 4;
}
// A player passes only if the position flag for his type is set.
bool TypeWanted(int16_t player) { return Search.positionTypes[TypeIndex(player)] != 0; }

// The side choice a player answers to: side 1 left, 2 right, 3 both (which
// also answers a left or right choice), anything else the centre.
bool SideMatches(int16_t player) {
  // With SIDE_ANY the player's side is never even read.
  if (Search.side == SIDE_ANY) return true;
  switch (GNW_GetSide(player)) {
    case 1: return Search.side == SIDE_LEFT;
    case 2: return Search.side == SIDE_RIGHT;
    // For example, a both-sided player (side 3) is listed when Left Sided is chosen, but a
    // left-sided player (side 1) is not listed when Both Sides is chosen.
    case 3: return Search.side == SIDE_LEFT || Search.side == SIDE_RIGHT || Search.side == SIDE_BOTH;
    default: return Search.side == SIDE_CENTRE;
  }
}

// A morale under 30 percent counts as unsettled and a contract value under 12 as expiring.
// STATUS_ANY, and any value not listed here, lets every player pass.
bool StatusMatches(int16_t player) {
  switch (Search.status) {
    case STATUS_TRANSFER_LISTED: return GNW_GetPlayerTxList(player) != 0;
    case STATUS_LOAN_LISTED: return GNW_GetPlayerLoanList(player) != 0;
    case STATUS_UNSETTLED: return GNW_GetPlayerMoralePercent(player) < 30;
    case STATUS_CONTRACT_EXPIRING: return GNW_GetPlayerContract(player) < 12;
    default: return true;
  }
}

// Transfer-pool players answer only to the Transfer Pool choice, whatever their nationality.
// Reserve-pool players and free agents are judged by their own nationality, and players at clubs
// by the club's country.
bool NationalityMatches(int16_t player, int16_t club) {
  if (club == kTransferPool) return Search.transferPool != 0;
  if (club == kReservePool || club == kFreeAgents)
    return (SearchNationalityClass(GNW_GetPlayerNationality(player)) & Search.nationality) != 0;
  // A club value outside the world's clubs fails, so such players are never listed by criteria.
  if (!IsWorldClub(club)) return false;
  const int16_t country = GNW_GetClubCountry(club);
  if ((SearchNationalityClass(country) & Search.nationality) == 0) return false;
  // A foreign club passes on nationality alone; the division choices filter only the game
  // country's clubs.
  if (country != GameCountry) return true;
  // A club of the game country outside the league's divisions is in none
  // of the divisions searched.
  const int16_t division = GNW_GetClubDivision(club);
  return division >= 0 && division < SEARCH_DIVISIONS && Search.divisions[division] != 0;
}

// ---- the list ----

void SearchBuildGrid() {
  // The grid and the substitutes are cleared on every rebuild. The grid is refilled below, and
  // SearchListed refills the substitutes as it scans the squad.
  for (auto& column : SearchV().grid) std::fill(std::begin(column), std::end(column), int16_t{-1});
  std::fill(std::begin(gS.subs), std::end(gS.subs), int16_t{-1});
  // The pitch is built only on the set-piece page and only for a valid club; otherwise it stays
  // empty.
  if (!Search.setPiecePage || !IsWorldClub(SearchV().club)) return;
  // A tactic out of range falls back to tactic 0 rather than indexing outside the tactic records.
  const int16_t tactic = gS.tactic >= 0 && gS.tactic < NUM_TACTICS ? gS.tactic : int16_t{0};
  const uint8_t* record = GetTacticRecord(tactic);
  if (!record) return;
  // Only shirts 2 to 11 are placed, so shirt 1 never appears on the pitch. A slot whose column or
  // row falls outside the 15 by 18 grid is skipped.
  for (int shirt = 2; shirt <= 11; ++shirt) {
    const int16_t column = Tactic_GetColumn(record, shirt), row = Tactic_GetRow(record, shirt);
    if (column >= 0 && column < 15 && row >= 0 && row < 18) SearchV().grid[column][row] = static_cast<int16_t>(shirt);
  }
}

// The order of the tests matters. Marked Only overrides everything, Stats Analysis lists only the
// viewed club, and Player Search lets own-club, short-list and next-opponent players in before the
// full criteria are checked.
bool SearchListed(int16_t p) {
  const int16_t club = GNW_GetPlayerClub(p);
  const int16_t viewed = SearchV().club;
  // Marked Only shows the marked players whatever the criteria are.
  if (SearchV().markedOnly) return ShortList2_Contains(p) != 0;
  if (OnStats()) {
    // Stats Analysis lists only the viewed club's players, and only while yourTeam is set;
    // PlayerSearch_Open and ForceMode both set it there.
    if (club != viewed || !Search.yourTeam) return false;
    // Players flagged as managers are left out, except the manager's own player.
    if (GNW_IsPlayerManager(p) && p != ManagerPlayer()) return false;
    if (Search.setPiecePage) {
      const int16_t shirt = GNW_GetPlayerShirt(p);
      // Substitutes (shirts 12 to 16) are captured into gS.subs in slots 0 to 4 rather than
      // listed. The eleven starters, shirts 1 to 11, are the rows.
      if (shirt >= 12 && shirt <= 16) gS.subs[shirt - 12] = p;
      return shirt >= 1 && shirt <= 11;
    }
    return SideMatches(p) && TypeWanted(p);
  }
  // The viewed club's own players enter without the criteria: all of them under Your Team, or only
  // the wanted position types under Same Type.
  if ((Search.yourTeam || Search.sameType) && club == viewed && (!Search.sameType || TypeWanted(p))) return true;
  // Short-listed players and the next opponent's players also bypass the criteria when their
  // choice is ticked.
  if (Search.shortList && ShortList_Contains(p)) return true;
  if (Search.nextOpponent && SearchV().nextOpponent >= 0 && club == SearchV().nextOpponent) return true;
  return PlayerSearch_Matches(p);
}

// Scans every player with a full record, scores those listed, sorts them by the keys
// PlayerSearch_Refresh set just before, and copies each listed player's score beside him. Only
// PlayerSearch_Refresh calls it, and only while the rebuild flag is raised.
void RebuildList() {
  PlayerSearchView& v = SearchV();
  SearchBuildGrid();
  v.count = 0;
  // The scan stops once SEARCH_LIST_MAX players are listed, so the list holds at most that many
  // players, taken in player order before the sort.
  for (int16_t p = 0; p < PlayerCount && v.count < SEARCH_LIST_MAX; ++p) {
    // A scanned player who is not listed keeps a score of zero, so no score from an earlier search
    // reaches the sort.
    gSearchScores[p] = 0;
    if (!SearchListed(p)) continue;
    gSearchScores[p] = SearchScore(p);
    v.list[v.count++] = p;
  }
  // The sort reads the scores through SetPlayerSearchScores, so this call must come before
  // SortPlayerList.
  SetPlayerSearchScores(gSearchScores, PlayerCount);
  SortPlayerList(v.list, v.count);
  // The scores are copied after the sort so that the score at row i belongs to the player now at
  // row i.
  for (int i = 0; i < v.count; ++i) v.score[i] = gSearchScores[v.list[i]];
  // A list that shrank under the page shows its last page.
  if (Search.scroll < 0 || (Search.scroll > 0 && Search.scroll >= v.count))
    Search.scroll = static_cast<int16_t>(v.count > 0 ? (v.count - 1) / SEARCH_ROWS * SEARCH_ROWS : 0);
  // The flag is cleared only once the list and the scroll are settled. Were SEARCH_ROWS 10, the
  // clamp above would turn a scroll of 40 over 23 players into (22 / 10) * 10 = 20, the first row
  // of the last page.
  v.rebuild = 0;
  DPRINT(DEBUG_GENERAL, 10, "PlayerSearch(): option %d lists %d players\n", v.option, v.count);
  // Allows eight characters per skill in the trace of the minima; the `at` guard stops writing
  // once the buffer is full.
  char minima[SEARCH_SKILLS * 8 + 1] = "";
  for (int n = 0, at = 0; n < SEARCH_SKILLS; ++n)
    if (Search.minimum[n] > 0 && at < int(sizeof minima))
      at += std::snprintf(minima + at, sizeof minima - at, " %d>=%d", kSearchSkillTexts[n], Search.minimum[n]);
  // Traces the criteria that produced the list just built.
  DPRINT(DEBUG_GENERAL, 10,
         "PlayerSearch(): criteria ages %d-%d types %d%d%d%d%d side %d status %d short list %d minima%s\n",
         Search.minAge, Search.maxAge, Search.positionTypes[0], Search.positionTypes[1], Search.positionTypes[2],
         Search.positionTypes[3], Search.positionTypes[4], Search.side, Search.status, Search.shortList,
         minima[0] ? minima : " none");
  // With the short list ticked, traces where each short-listed player landed.
  if (Search.shortList)
    for (int i = 0; i < v.count; ++i)
      if (ShortList_Contains(v.list[i]))
        DPRINT(DEBUG_GENERAL, 10, "PlayerSearch(): short-listed player %d listed at row %d\n", v.list[i], i);
}

// The figure for a column identifier. Both experience texts give the experience percentage, a
// last-match rating of 0 shows blank, and an unknown identifier shows blank.
int32_t ColumnValue(int16_t text, int16_t p) {
  switch (text) {
    case kSearchTextAge: return GNW_GetPlayerAge(p);
    case kTextValue: return GNW_GetPlayerValue(p);
    case kSearchTextWage: return GNW_GetPlayerWage(p);
    case kSearchTextContract: return GNW_GetPlayerContract(p);
    case kSearchTextGoals: return GNW_GetPlayerGoals(p);
    case kSearchTextPerformance: return GNW_GetPlayerPerf(p);
    case kTextApps: return GNW_GetPlayerApps(p);
    case kTextExp: case kTextExperience: return GNW_GetPlayerExperiencePercent(p);
    case kTextLastPerformance: {
      const int16_t rating = GNW_GetPlayerLastMatchRating(p);
      return rating == 0 ? MENU_BLANK_VALUE : rating;
    }
    default: return MENU_BLANK_VALUE;
  }
}

// Some column identifiers are drawn under a different head text; the rest use their own text as
// the head.
int16_t ColumnHead(int16_t text) {
  switch (text) {
    case kSearchTextGoals: return 683;
    case kSearchTextPerformance: return 94;
    case kTextApps: return 1876;
    case kTextLastPerformance: return 1878;
    default: return text;
  }
}

// The club text shown for a player. The transfer pool and free agents show the free-agent text, a
// reserve-pool player shows the club holding his reserve slot, and -1 means nothing is drawn.
int16_t SearchClubTextOf(int16_t p) {
  const int16_t club = GNW_GetPlayerClub(p);
  if (club == kTransferPool || club == kFreeAgents) return kFreeAgentText;
  int16_t shown = club;
  if (club == kReservePool) {
    const int16_t slot = GNW_GetPlayerReserveSlot(p);
    shown = slot >= 0 && slot < NUM_RESERVE_SLOTS ? Reserve_GetClub(slot) : int16_t{-1};
  }
  return IsWorldClub(shown) ? GNW_GetClubTextNo(GNW_GetClubDbId(shown)) : int16_t{-1};
}

// Resets the row to all blanks first, so an index past the end of the list draws as an empty row
// rather than keeping the last player drawn there.
void SearchFillRow(PlayerSearchRow& r, int index) {
  r = PlayerSearchRow{};
  r.player = -1;
  r.name = r.clubText = r.division = r.sideText = -1;
  r.extra[0] = r.extra[1] = MENU_BLANK_VALUE;
  r.extraWord[0] = r.extraWord[1] = nullptr;
  r.shirt = BLANK_S16;
  r.typeIcon = r.statusIcon = -1;
  for (int16_t& role : r.roles) role = -1;
  if (index < 0 || index >= SearchV().count) return;
  const int16_t p = SearchV().list[index];
  r.player = p;
  r.typeIcon = GNW_GetPositionTypeGraphic(p);
  r.statusIcon = GNW_GetPlayerStatusIcon(p);
  r.name = GNW_GetPlayerTextNo(p);
  r.clubText = SearchClubTextOf(p);
  const int16_t club = GNW_GetPlayerClub(p);
  // The division letter is given only for clubs of the game country that sit in a searched
  // division.
  if (IsWorldClub(club) && GNW_GetClubCountry(club) == GameCountry) {
    const int16_t division = GNW_GetClubDivision(club);
    if (division >= 0 && division < SEARCH_DIVISIONS) r.division = GNW_GetDivisionLetterTextNo(division);
  }
  const int16_t side = GNW_GetSide(p);
  // Side text is given only for side values 0 to 3.
  r.sideText = side >= 0 && side <= 3 ? GNW_GetSideTextNo(p) : int16_t{-1};
  r.extra[0] = ColumnValue(Search.firstColumn, p);
  r.extra[1] = ColumnValue(Search.secondColumn, p);
  const int16_t columns[2] = {Search.firstColumn, Search.secondColumn};
  for (int c = 0; c < 2; ++c) {
    // For the value column, PlayerNominalWord may give a word in place of the figure. The figure
    // is then blanked so that only one of the two items at that x draws anything.
    if (columns[c] != kTextValue) continue;
    r.extraWord[c] = PlayerNominalWord(r.extra[c]);
    if (r.extraWord[c]) r.extra[c] = MENU_BLANK_VALUE;
  }
  const int16_t shirt = GNW_GetPlayerShirt(p);
  // Shirts are shown only for the viewed club's players and only when the shirt is set.
  r.shirt = shirt > 0 && club == SearchV().club ? shirt : BLANK_S16;
  // A row is drawn in the marked colour when it is on the mark list while marking, or when it is
  // the player picked for a shirt swap.
  r.marked = (SearchV().markMode && ShortList2_Contains(p)) || SearchV().selected == p ? 1 : 0;
  if (club == SearchV().club) {
    // The captain comes from the player's own flag; the other three roles come from the squad's
    // shared role holders.
    if (GNW_GetPlayerCaptain(p)) r.roles[0] = kSearchRoleIcons[0];
    for (int role = 1; role < 4; ++role)
      if (Squad_RoleHolder(kSquadRoles[role]) == p) r.roles[role] = kSearchRoleIcons[role];
  }
}

// The skills with a priority, highest priority first (slider order keeps
// ties), and page 2's columns from the first skill column on.
void OrderSkills() {
  gS.skillCount = 0;
  for (int n = 0; n < SEARCH_SKILLS; ++n)
    if (Search.priority[n] >= 1) gS.skillOrder[gS.skillCount++] = static_cast<int16_t>(n);
  // stable_sort keeps slider order among equal priorities. For example, with priority 80 on skills
  // 3 and 7, skill 3's column comes first.
  std::stable_sort(gS.skillOrder, gS.skillOrder + gS.skillCount,
                   [](int16_t a, int16_t b) { return Search.priority[a] > Search.priority[b]; });
  // The number of skill columns drawn on this screen and page.
  const int shown = Search.setPiecePage ? 2 : OnStats() ? 4 : 5;
  for (int c = 0; c < kSkillColumns; ++c) {
    // firstSkillColumn slides a window over the ordered skills. With seven prioritised skills and
    // firstSkillColumn 3 on Player Search, the columns show order entries 3 to 6 and the fifth
    // column is -1.
    const int at = Search.firstSkillColumn + c;
    gS.skillColumn[c] = c < shown && at >= 0 && at < gS.skillCount ? gS.skillOrder[at] : int16_t{-1};
    gS.view.skillHeads[c] = gS.skillColumn[c] >= 0 ? kSearchSkillTexts[gS.skillColumn[c]] : int16_t{-1};
  }
}

// Gives every unused slot the matching "Store n" text as its name; used slots keep the names they
// were stored under.
void DefaultNames() {
  for (int n = 0; n < SEARCH_STORE_SLOTS; ++n) {
    if (StoredSearches[n].used) continue;
    std::snprintf(StoredSearches[n].name, SEARCH_NAME_SIZE, "%s", GetTextNoAddr(kFirstStoreName + n));
  }
}

// Restoring forces the screen's own mode onto the criteria.
void ForceMode() {
  // Stats Analysis is held to priority sliders, the skills page, an age first column and the
  // manager's own team, whatever the stored search said.
  if (OnStats()) {
    Search.searchMode = 0;
    Search.sliderTarget = 1;
    Search.columnPage = 2;
    Search.firstColumn = kSearchTextAge;
    Search.yourTeam = 1;
  } else {
    // Player Search leaves the set-piece page, putting back the default position types, and turns
    // both skill displays on.
    Search.searchMode = 1;
    if (Search.setPiecePage) {
      const int8_t types[SEARCH_POSITION_TYPES] = {1, 1, 1, 1, 0};
      std::copy(types, types + SEARCH_POSITION_TYPES, Search.positionTypes);
      Search.setPiecePage = 0;
    }
    Search.showBars = Search.showNumbers = 1;
  }
}

// Turns the first four position flags on and the fifth (any other type) off.
void DefaultPositionTypes() {
  const int8_t types[SEARCH_POSITION_TYPES] = {1, 1, 1, 1, 0};
  std::copy(types, types + SEARCH_POSITION_TYPES, Search.positionTypes);
}

// Used by the pop-up pick functions on any row index outside the list FillLists built; it does not
// return.
[[noreturn]] void OutsideList() { ABORT(kOutsideList); }

// ---- the menu's handlers ----

int16_t SearchRowOf(MenuHotspot* spot) { return spot ? spot->repetition : int16_t{-1}; }
// Bit 2 of the buttons marks the other button. On it, the age spots step down and the money digits
// count down.
bool OtherButton() { return (GetMenuButtons() & 2) != 0; }

// Sets the next menu option before leaving the screen.
int16_t SearchDoneClicked(MenuHotspot*) {
  MenuOption = 3;
  return MENU_RESULT_LEAVE;
}
int16_t PlusClicked(MenuHotspot* s) { PlayerSearch_Plus(SearchRowOf(s)); return MENU_RESULT_REDRAW; }
int16_t MinusClicked(MenuHotspot* s) { PlayerSearch_Minus(SearchRowOf(s)); return MENU_RESULT_REDRAW; }
int16_t SearchSliderClicked(MenuHotspot* s) {
  PlayerSearch_Slider(SearchRowOf(s), MenuPointerX());
  return MENU_RESULT_REDRAW;
}
int16_t ClearClicked(MenuHotspot*) { PlayerSearch_ClearSliders(); return MENU_RESULT_REDRAW; }
int16_t TargetClicked(MenuHotspot*) { PlayerSearch_SwitchSliderTarget(); return MENU_RESULT_REDRAW; }
// Which picks working age A (shown as Max Age) or working age B (shown as Min Age); Step is 1 or
// 10 and is negated for the other button.
template <int Which, int Step>
int16_t AgeClicked(MenuHotspot*) {
  PlayerSearch_StepAge(Which, OtherButton() ? -Step : Step);
  return MENU_RESULT_REDRAW;
}
int16_t SearchDigitClicked(MenuHotspot* s) {
  PlayerSearch_MoneyDigit(SearchRowOf(s), !OtherButton());
  return MENU_RESULT_REDRAW;
}
int16_t MoneySwitchClicked(MenuHotspot*) { PlayerSearch_SwitchMoney(); return MENU_RESULT_REDRAW; }
int16_t MoneyDefaultClicked(MenuHotspot*) { PlayerSearch_MoneyDefault(); return MENU_RESULT_REDRAW; }
int16_t SearchDownClicked(MenuHotspot*) { PlayerSearch_ScrollDown(); return MENU_RESULT_REDRAW; }
int16_t SearchUpClicked(MenuHotspot*) { PlayerSearch_ScrollUp(); return MENU_RESULT_REDRAW; }
int16_t SkillsLeftClicked(MenuHotspot*) { PlayerSearch_SkillColumnScroll(-1); return MENU_RESULT_REDRAW; }
int16_t SkillsRightClicked(MenuHotspot*) { PlayerSearch_SkillColumnScroll(1); return MENU_RESULT_REDRAW; }
int16_t BarsClicked(MenuHotspot*) { PlayerSearch_SwitchBars(); return MENU_RESULT_REDRAW; }
int16_t NumbersClicked(MenuHotspot*) { PlayerSearch_SwitchNumbers(); return MENU_RESULT_REDRAW; }
int16_t RowStartClicked(MenuHotspot* s) { PlayerSearch_RowStart(SearchRowOf(s)); return MENU_RESULT_REDRAW; }
int16_t SearchNameClicked(MenuHotspot* s) { return PlayerSearch_NameClick(SearchRowOf(s)); }
template <int Role>
int16_t RoleClicked(MenuHotspot* s) {
  PlayerSearch_SetPiece(Role, SearchRowOf(s));
  return MENU_RESULT_REDRAW;
}

// Runs when the name field closes. Only an accepted input with a slot open stores anything. In
// every case the slot is released and the screen redrawn.
int16_t StoreInputFinished(int16_t result) {
  if (result == TEXTINPUT_ACCEPTED && gS.inputSlot >= 0) {
    // Ends the name at SEARCH_NAME_MAX characters even if the input filled the buffer.
    gS.inputName[SEARCH_NAME_MAX] = '\0';
    char name[SEARCH_NAME_SIZE];
    std::memcpy(name, gS.inputName, sizeof name);
    size_t length = std::strlen(name);
    while (length > 0 && name[length - 1] == ' ') name[--length] = '\0';
    PlayerSearch_Store(gS.inputSlot, name);
  }
  gS.inputSlot = -1;
  return MENU_RESULT_REDRAW;
}

void OpenStoreInput(int slot) {
  // Does nothing while any text input is already open, so a second store click cannot replace a
  // field being typed in.
  if (IsTextInputActive()) return;
  gS.inputSlot = static_cast<int16_t>(slot);
  std::memset(gS.inputName, 0, sizeof gS.inputName);
  TextInputDesc desc{};
  desc.width = 300;
  // The 300-wide field is centred on x 340, so it starts at x 190.
  desc.x = static_cast<int16_t>(340 - desc.width / 2);
  desc.y = 220;
  desc.destination = gS.inputName;
  desc.finish = StoreInputFinished;
  desc.maxLength = SEARCH_NAME_MAX;  // a thirtieth character rings the bell
  // The field starts with the slot's current name, which is a "Store n" default for an unused
  // slot.
  desc.initial = StoredSearches[slot].name;
  desc.one = 1;
  desc.flags = TEXTINPUT_PAD;
  EXTI_InitTextInput(&desc);
}

}  // namespace

// Maps a store-list row to its action. On Player Search, rows 0 and 1 are Mark Players and Marked
// Only, and the rest shift down by two. Then come the restore rows, one per slot, followed by the
// store rows. Were SEARCH_STORE_SLOTS 8, Player Search row 5 would restore slot 3 and row 12 would
// open the name field for slot 2.
void PlayerSearch_StorePick(int row) {
  int r = row;
  if (!OnStats()) {
    // Both mark toggles rebuild, because each one changes what is listed or how rows are coloured.
    if (r == 0) { SearchV().markMode = !SearchV().markMode; SearchRebuild(); return; }
    if (r == 1) { SearchV().markedOnly = !SearchV().markedOnly; SearchRebuild(); return; }
    r -= 2;
  }
  // Any row outside the two blocks of slots aborts.
  if (r < 0 || r >= 2 * SEARCH_STORE_SLOTS) OutsideList();
  if (r < SEARCH_STORE_SLOTS) PlayerSearch_Restore(r);
  else OpenStoreInput(r - SEARCH_STORE_SLOTS);
}

namespace {

// Each pop-up callback passes the row picked, or -1 without a call; the pick functions treat -1 as
// a row outside the list.
int16_t SelectFromPicked(const PopupCall* c) { PlayerSearch_SelectFrom(c ? c->row : -1); return MENU_RESULT_REDRAW; }
int16_t PositionPicked(const PopupCall* c) { PlayerSearch_PositionPick(c ? c->row : -1); return MENU_RESULT_REDRAW; }
int16_t FirstColumnPicked(const PopupCall* c) { PlayerSearch_FirstColumnPick(c ? c->row : -1); return MENU_RESULT_REDRAW; }
int16_t SecondColumnPicked(const PopupCall* c) { PlayerSearch_SecondColumnPick(c ? c->row : -1); return MENU_RESULT_REDRAW; }
int16_t SortPicked(const PopupCall* c) { PlayerSearch_SortPick(c ? c->row : -1); return MENU_RESULT_REDRAW; }
int16_t PagePicked(const PopupCall* c) { PlayerSearch_PagePick(c ? c->row : -1); return MENU_RESULT_REDRAW; }
// A store row opens the name's field: the list closes and leaves the screen
// as it is under the field.
int16_t StorePicked(const PopupCall* c) {
  // The list closes only when OpenStoreInput actually opened a field. A restore or a mark toggle
  // keeps the list open and redraws it.
  PlayerSearch_StorePick(c ? c->row : -1);
  return IsTextInputActive() ? int16_t{POPUP_RESULT_CLOSE} : int16_t{MENU_RESULT_REDRAW};
}

// ---- the pop-up lists (rows rewritten for the screen's mode) ----

constexpr PopupRow kSearchEnd{POPUP_END, 0, -1, -1, -1, -1, {}, nullptr, nullptr};
// An enabled row showing a text number and calling back on a pick.
PopupRow SearchTextRow(int16_t text, PopupRowCallback callback) {
  return {POPUP_ROW_TEXTNO, POPUP_ENABLED, -1, -1, -1, -1, MenuArg(int32_t{text}), callback, nullptr};
}
PopupRow StringRow(const char* text, PopupRowCallback callback) {
  return {POPUP_ROW_STRING, POPUP_ENABLED, -1, -1, -1, -1, MenuArg(static_cast<const void*>(text)), callback,
          nullptr};
}
// A heading row: no flags and no callback, so it is not enabled and cannot be picked.
PopupRow HeadingRow(const char* text) {
  return {POPUP_ROW_STRING, 0, -1, -1, -1, -1, MenuArg(static_cast<const void*>(text)), nullptr, nullptr};
}

// Six fixed rows, one row per division, then the end marker.
PopupRow gSelectFrom[6 + SEARCH_DIVISIONS + 1];
int16_t gDivisionNames[SEARCH_DIVISIONS];
// Sized for Player Search's list: four types, the Side heading, five sides, the Status heading,
// four statuses, Transfer Pool and Any Status, then the end marker.
PopupRow gPositionList[18];
PopupRow gFirstColumnList[8];
PopupRow gSecondColumnList[6];
PopupRow gSortList[9];
PopupRow gPageList[4];
// The two mark rows, a restore row and a store row per slot, then the end marker.
PopupRow gStoreList[2 + 2 * SEARCH_STORE_SLOTS + 1];

// Sets or clears only the tick, keeping the row's other flags such as POPUP_ENABLED.
void Tick(PopupRow& row, bool on) {
  row.flags = static_cast<uint16_t>(on ? (row.flags | POPUP_TICKED) : (row.flags & ~POPUP_TICKED));
}

// Rebuilds every pop-up list from Search and the view. It runs at the end of each
// PlayerSearch_Refresh and straight after each pick, so an open list shows the new ticks.
void FillLists() {
  const bool stats = OnStats();
  // Select From: one variant per number of divisions.
  int n = 0;
  gSelectFrom[n++] = SearchTextRow(896, SelectFromPicked);
  gSelectFrom[n++] = SearchTextRow(98, SelectFromPicked);
  gSelectFrom[n++] = SearchTextRow(423, SelectFromPicked);
  gSelectFrom[n++] = SearchTextRow(540, SelectFromPicked);
  gSelectFrom[n++] = SearchTextRow(541, SelectFromPicked);
  gSelectFrom[n++] = SearchTextRow(857, SelectFromPicked);
  // The number of divisions is clamped so it cannot run past gSelectFrom or gDivisionNames.
  const int divisions = std::clamp<int>(GNW_GetNumDivisions(), 0, SEARCH_DIVISIONS);
  for (int d = 0; d < divisions; ++d) {
    gDivisionNames[d] = GNW_GetDivisionNameTextNo(static_cast<int16_t>(d));
    // Division rows read their text number through a pointer into gDivisionNames, which is why the
    // names are kept in an array that outlives the list.
    gSelectFrom[n] = {POPUP_ROW_TEXTNO_VAR, POPUP_ENABLED, -1, -1, -1, -1, MenuVar(&gDivisionNames[d]),
                      SelectFromPicked, nullptr};
    Tick(gSelectFrom[n++], Search.divisions[d] != 0);
  }
  gSelectFrom[n] = kSearchEnd;
  // The fixed rows are ticked after the division loop has written the rest of the list.
  Tick(gSelectFrom[0], Search.yourTeam != 0);
  Tick(gSelectFrom[1], Search.sameType != 0);
  Tick(gSelectFrom[2], Search.shortList != 0);
  Tick(gSelectFrom[3], (Search.nationality & NATION_DOMESTIC) != 0);
  Tick(gSelectFrom[4], (Search.nationality & NATION_EUROPEAN) != 0);
  Tick(gSelectFrom[5], (Search.nationality & NATION_WORLD) != 0);

  // Position, side and status.
  static const char* const kTypes[4] = {"Goalkeepers", "Defenders", "Midfielders", "Attackers"};
  static const char* const kSides[5] = {"Left Sided", "Centre", "Right Sided", "Both Sides", "Any Side"};
  static const char* const kStatuses[5] = {"Transfer Listed", "Loan Listed", "Unsettled", "Contract Expiring",
                                           "Any Status"};
  n = 0;
  for (int t = 0; t < 4; ++t) {
    gPositionList[n] = StringRow(kTypes[t], PositionPicked);
    Tick(gPositionList[n++], Search.positionTypes[t] != 0);
  }
  // Stats Analysis inserts All Outfield and Set Pieces before the Side heading. Its side rows
  // therefore start at row 7, against row 5 on Player Search, as PlayerSearch_PositionPick
  // expects.
  if (stats) {
    gPositionList[n++] = StringRow("All Outfield", PositionPicked);
    gPositionList[n] = StringRow("Set Pieces", PositionPicked);
    Tick(gPositionList[n++], Search.setPiecePage != 0);
  } else {
    gPositionList[n++] = HeadingRow("Side");
  }
  if (stats) gPositionList[n++] = HeadingRow("Side");
  for (int s = 0; s < 5; ++s) {
    gPositionList[n] = StringRow(kSides[s], PositionPicked);
    // A side row's index is the side value stored; ChooseSide gets row - 5 or row - 7.
    Tick(gPositionList[n++], Search.side == s);
  }
  if (!stats) {
    gPositionList[n++] = HeadingRow("Status");
    for (int s = 0; s < 4; ++s) {
      gPositionList[n] = StringRow(kStatuses[s], PositionPicked);
      Tick(gPositionList[n++], Search.status == s);
    }
    gPositionList[n] = StringRow("Transfer Pool", PositionPicked);
    Tick(gPositionList[n++], Search.transferPool != 0);
    // Any Status is the fifth status text but sits after Transfer Pool, at row 16, which is the
    // row PlayerSearch_PositionPick maps to STATUS_ANY.
    gPositionList[n] = StringRow(kStatuses[4], PositionPicked);
    Tick(gPositionList[n++], Search.status == STATUS_ANY);
  }
  gPositionList[n] = kSearchEnd;

  n = 0;
  const int16_t* firsts = stats ? kStatsFirstColumns : kSearchFirstColumns;
  const int firstCount = stats ? int(std::size(kStatsFirstColumns)) : int(std::size(kSearchFirstColumns));
  for (int i = 0; i < firstCount; ++i) {
    gFirstColumnList[n] = SearchTextRow(firsts[i], FirstColumnPicked);
    // The experience row is ticked by kTextExp, the identifier PlayerSearch_FirstColumnPick stores
    // for it.
    const int16_t stored = firsts[i] == kTextExperience ? kTextExp : firsts[i];
    Tick(gFirstColumnList[n++], Search.firstColumn == stored);
  }
  gFirstColumnList[n] = kSearchEnd;
  n = 0;
  for (int16_t text : kSecondColumns) {
    gSecondColumnList[n] = SearchTextRow(text, SecondColumnPicked);
    Tick(gSecondColumnList[n++], Search.secondColumn == (text == kTextExperience ? kTextExp : text));
  }
  gSecondColumnList[n] = kSearchEnd;

  n = 0;
  // Row 0 toggles Position First; the key rows follow it, so row k stands for key k - 1.
  gSortList[n] = StringRow("Position First", SortPicked);
  Tick(gSortList[n++], Search.sortSwitch != 0);
  static const char* const kSearchSorts[] = {"Score", "Appearances", "Performance", "Experience", "Age", "Goals"};
  static const char* const kStatsSorts[] = {"Score", "Side", "Experience", "Value", "Age", "Wage", "Contract"};
  const int16_t* keys = stats ? kStatsSortKeys : kSearchSortKeys;
  const int keyCount = stats ? int(std::size(kStatsSortKeys)) : int(std::size(kSearchSortKeys));
  for (int i = 0; i < keyCount; ++i) {
    gSortList[n] = StringRow(stats ? kStatsSorts[i] : kSearchSorts[i], SortPicked);
    Tick(gSortList[n++], Search.sortKey == keys[i]);
  }
  gSortList[n] = kSearchEnd;

  static const char* const kPages[3] = {"Details", "Skills", "Statistics"};
  for (int i = 0; i < 3; ++i) {
    gPageList[i] = StringRow(kPages[i], PagePicked);
    // Page row i is ticked for column page i + 1.
    Tick(gPageList[i], Search.columnPage == i + 1);
  }
  gPageList[3] = kSearchEnd;

  n = 0;
  // The mark rows exist only on Player Search, which shifts every later store-list row down by two
  // there.
  if (!stats) {
    gStoreList[n] = StringRow("Mark Players", StorePicked);
    Tick(gStoreList[n++], SearchV().markMode != 0);
    gStoreList[n] = StringRow("Marked Only", StorePicked);
    Tick(gStoreList[n++], SearchV().markedOnly != 0);
  }
  for (int s = 0; s < SEARCH_STORE_SLOTS; ++s) {
    char name[SEARCH_NAME_SIZE];
    // Copies the name and cuts it at SEARCH_NAME_MAX, so a stored name that fills its buffer still
    // ends inside the row string.
    std::memcpy(name, StoredSearches[s].name, SEARCH_NAME_SIZE);
    name[SEARCH_NAME_MAX] = '\0';
    std::snprintf(gS.restoreRows[s], sizeof gS.restoreRows[s], "%s : %s", GetTextNoAddr(kRestoreText), name);
    gS.restoreRowText[s] = gS.restoreRows[s];
    // Restore rows are enabled only for used slots, and the slot last restored or brought back is
    // ticked.
    gStoreList[n] = {POPUP_ROW_STRING_PTR, static_cast<uint16_t>(StoredSearches[s].used ? POPUP_ENABLED : 0), -1,
                     -1, -1, -1, MenuVar(&gS.restoreRowText[s]), StorePicked, nullptr};
    Tick(gStoreList[n++], StoredSearchSlot == s);
  }
  // Store rows are enabled for every slot and show the slot's current name.
  for (int s = 0; s < SEARCH_STORE_SLOTS; ++s) {
    gS.storeRowText[s] = StoredSearches[s].name;
    gStoreList[n++] = {POPUP_ROW_STRING_PTR, POPUP_ENABLED, -1, -1, -1, -1, MenuVar(&gS.storeRowText[s]),
                       StorePicked, nullptr};
  }
  gStoreList[n] = kSearchEnd;
}

// ---- drawing ----

constexpr int kSearchRowsTop = 96, kSearchRowStep = 20, kRowsLeft = 20, kRowsWidth = 474;
// Slider rows start at y 106, 16 apart, so PlayerSearch_Slider and SearchSliderBar agree on the
// row.
constexpr int kSlidersTop = 106, kSliderStep = 16;
// The substitutes under the eleven rows of the set-piece page, their five
// rows ending above the age controls (y 392).
constexpr int kSubsTop = kSearchRowsTop + 11 * kSearchRowStep, kSubStep = 15;
// Page 1's club column and first extra column.
constexpr int kSearchClubX = 170, kSearchClubWidth = SEARCH_CLUB_COLUMN_WIDTH, kSearchFirstExtraX = 398;
// The set-piece page's role columns take x 378-482, where pages 1 and 3 show
// their figures: there page 1's two extra columns stand in the club column
// (every player listed is the club's own), and page 3's five columns close
// up before the roles.
constexpr int kSearchExtraX[2] = {kSearchFirstExtraX, 460};
// Where the set-piece page draws page 1's two extra columns, in place of the club column.
constexpr int kSearchSetPieceExtraX[2] = {200, 268};
constexpr int kSearchStatsX[5] = {200, 260, 320, 380, 440};
constexpr int kSearchSetPieceStatsX[5] = {192, 234, 276, 318, 360};
// Page 2's bar columns start at x 170, 64 apart and 62 wide; the skill heads in the menu are
// centred on the same columns.
constexpr int kBarAreaX = 170, kSearchBarWidth = 62, kSearchBarStep = 64;
// The set-piece page's role columns, from x 390.
constexpr int kSearchRoleStep = 26;
constexpr uint16_t kSearchLeftMiddle = ALIGN_LEFT | ALIGN_VMIDDLE;
// Row items read gS.view.rows[0] and step by this stride to reach row r.
constexpr int16_t kSearchRowStride = sizeof(PlayerSearchRow);

// Owner-draw callbacks receive only a rectangle, so they recover their row from y. For example, y
// 136 with top 96 and step 20 gives row 2; a y outside the rows gives -1.
int RowAt(int y, int top, int step, int count) {
  const int r = (y - top) / step;
  return r >= 0 && r < count ? r : -1;
}

// A slider: its value as a bar over the dark well of the whole range, and
// in it, in the small font, the skill's name and the value.
void SearchSliderBar(int x, int y, int w, int h) {
  // Recovers the skill's row from the slider's y.
  const int row = RowAt(y, kSlidersTop, kSliderStep, SEARCH_SKILLS);
  if (row < 0) return;
  // The bar's length scales with the value: a value of 60 on a 100-wide slider fills 60 pixels.
  const int value = std::clamp<int>(SearchV().slider[row], 0, 100);
  SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, 0x2104);
  DrawFilledRectangle(x, y, w, h);
  SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, 0x33E6);
  DrawFilledRectangle(x, y, value * w / 100, h);
  // The font and number type are saved and restored so that the items drawn after the slider keep
  // their settings.
  const int font = GetFont();
  const int32_t numberType = GetDrawAttribute(DRAW_ATTR_NUMBER_TYPE);
  SetFont(0);
  SetDrawAttribute(DRAW_ATTR_NUMBER_TYPE, NUMBER_PLAIN);
  constexpr int kValueWidth = 20;
  // The skill's name is fitted into the width left after the value's 20 pixels and margins.
  DoTextAddrFitted(x + 2, y + h / 2, ALIGN_LEFT | ALIGN_VMIDDLE, GetTextNoAddr(kSearchSkillTexts[row]),
                   w - kValueWidth - 4);
  DoNumber(x + w - 2, y + h / 2, ALIGN_RIGHT | ALIGN_VMIDDLE, value);
  SetDrawAttribute(DRAW_ATTR_NUMBER_TYPE, numberType);
  SetFont(font);
}

// Bands for the inner bar's colour: under 25, 25 to 49, 50 to 69, 70 to 89, and 90 or more.
uint16_t ValueColour(int value) {
  if (value < 25) return 0xC986;
  if (value < 50) return 0x9986;
  if (value < 70) return 0x9CC6;
  if (value < 90) return 0x33E6;
  return 0x3586;
}

// Page 2's bars of one row: the value's bar and, inside it, priority x value.
void SkillBars(int, int y, int, int h) {
  const int row = RowAt(y, kSearchRowsTop, kSearchRowStep, SEARCH_ROWS);
  if (row < 0 || !Search.showBars) return;
  const int16_t p = SearchV().rows[row].player;
  if (p < 0) return;
  for (int c = 0; c < kSkillColumns; ++c) {
    const int16_t skill = gS.skillColumn[c];
    if (skill < 0) continue;
    // Values are clamped to 0 to 100 so the bars stay inside their 62-pixel columns.
    const int value = std::clamp<int>(SearchSkillValue(p, kSearchSkillTexts[skill]), 0, 100);
    const int x = kBarAreaX + c * kSearchBarStep;
    SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, 0x4208);
    // The outer bar is 62 * value / 100 and the inner bar is 62 * priority * value / 10000. For a
    // value of 80 at priority 50, they are 49 and 24 pixels.
    DrawFilledRectangle(x, y + 2, kSearchBarWidth * value / 100, h - 4);
    SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, ValueColour(value));
    DrawFilledRectangle(x, y + 4, kSearchBarWidth * Search.priority[skill] * value / 10000, h - 8);
  }
}

// Draws each shown skill's value at the right end of its bar column, only while Numbers is on.
void SkillNumbers(int, int y, int, int h) {
  const int row = RowAt(y, kSearchRowsTop, kSearchRowStep, SEARCH_ROWS);
  if (row < 0 || !Search.showNumbers) return;
  const int16_t p = SearchV().rows[row].player;
  if (p < 0) return;
  for (int c = 0; c < kSkillColumns; ++c)
    if (gS.skillColumn[c] >= 0)
      DoNumber(kBarAreaX + c * kSearchBarStep + kSearchBarWidth - 2, y + h / 2, ALIGN_RIGHT | ALIGN_VMIDDLE,
               SearchSkillValue(p, kSearchSkillTexts[gS.skillColumn[c]]));
}

// Role icons are centred at x 390 + 26k, under the role heads drawn at the same x.
void RoleIconsOf(int, int y, int, int h) {
  const int row = RowAt(y, kSearchRowsTop, kSearchRowStep, SEARCH_ROWS);
  if (row < 0) return;
  for (int k = 0; k < 4; ++k)
    if (SearchV().rows[row].roles[k] > 0) DoIcon(390 + kSearchRoleStep * k, y + h / 2, ALIGN_CENTRED, SearchV().rows[row].roles[k]);
}

// Draws the position-type icon and then the status icon side by side, each only when set.
void RowIcons(int x, int y, int, int h) {
  const int row = RowAt(y, kSearchRowsTop, kSearchRowStep, SEARCH_ROWS);
  if (row < 0) return;
  const PlayerSearchRow& r = SearchV().rows[row];
  if (r.typeIcon > 0) DoIcon(x + 6, y + h / 2, ALIGN_CENTRED, r.typeIcon);
  if (r.statusIcon > 0) DoIcon(x + 18, y + h / 2, ALIGN_CENTRED, r.statusIcon);
}

// The set-piece page's pitch in the slider panel: one cell of 8 x 16 per
// grid column and row, the shirts of the tactic's slots in them.
constexpr int kSearchPitchX = 498, kSearchPitchY = 104, kSearchCellW = 8, kSearchCellH = 16;
// Fills the 15 by 18 grid's area and draws each shirt number at the centre of its cell.
void PitchDraw(int, int, int, int) {
  SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, 0x2444);
  DrawFilledRectangle(kSearchPitchX, kSearchPitchY, 15 * kSearchCellW, 18 * kSearchCellH);
  for (int column = 0; column < 15; ++column)
    for (int row = 0; row < 18; ++row)
      if (SearchV().grid[column][row] > 0)
        DoNumber(kSearchPitchX + column * kSearchCellW + kSearchCellW / 2,
                 kSearchPitchY + row * kSearchCellH + kSearchCellH / 2, ALIGN_CENTRED, SearchV().grid[column][row]);
}

// Finds which of the five substitute rows is being drawn from y.
void SubIcon(int x, int y, int, int h) {
  const int k = RowAt(y, kSubsTop, kSubStep, 5);
  if (k >= 0 && SearchV().subs[k].typeIcon > 0) DoIcon(x, y + h / 2, ALIGN_CENTRED, SearchV().subs[k].typeIcon);
}

constexpr int16_t kSubStride = sizeof(PlayerSearchSub);
// One substitute row. The text colour follows `marked`, and the last colour item sets it back to 0
// for the items after the table.
const MenuItem kSubRow[] = {
    {MI_OWNER_DRAW, 28, 0, 12, kSubStep, MenuArg(SubIcon), {}},
    {MI_TEXT_COLOUR_VAR, 0, 0, 0, kSubStride, MenuVar(&gS.view.subs[0].marked), {}},
    {MI_NUMBER_S16, 50, 8, ALIGN_CENTRED, kSubStride, MenuVar(&gS.view.subs[0].shirt), {}},
    {MI_TEXTNO_VAR, 70, 8, kSearchLeftMiddle, kSubStride, MenuVar(&gS.view.subs[0].name), {}},
    {MI_TEXTNO_VAR, 200, 8, kSearchLeftMiddle, kSubStride, MenuVar(&gS.view.subs[0].sideText), {}},
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_END, 0, 0, 0, 0, {}, {}},
};

const MenuItem kPitch[] = {
    {MI_OWNER_DRAW, kSearchPitchX, kSearchPitchY, 15 * kSearchCellW, 18 * kSearchCellH, MenuArg(PitchDraw), {}},
    {MI_END, 0, 0, 0, 0, {}, {}},
};

// One slider row. The slider's click region starts at SEARCH_SLIDER_X, the same origin
// PlayerSearch_Slider subtracts from the pointer's x.
const MenuItem kSliderRow[] = {
    {MI_ICON, 500, 0, ALIGN_LEFT | ALIGN_TOP, 0, MenuArg(kMinusIcon), {}},
    {MI_CLICK_REGION, 496, 0, 12, 14, MenuArg(-1), MenuArg(MinusClicked)},
    {MI_OWNER_DRAW, SEARCH_SLIDER_X, 1, 100, 12, MenuArg(SearchSliderBar), {}},
    {MI_CLICK_REGION, SEARCH_SLIDER_X, 1, 100, 12, MenuArg(-1), MenuArg(SearchSliderClicked)},
    {MI_ICON, 610, 0, ALIGN_LEFT | ALIGN_TOP, 0, MenuArg(kPlusIcon), {}},
    {MI_CLICK_REGION, 608, 0, 12, 14, MenuArg(-1), MenuArg(PlusClicked)},
    {MI_END, 0, 0, 0, 0, {}, {}},
};

// Every result row: the box, the row-start spot, the shirt and the name.
const MenuItem kResultRow[] = {
    {MI_OWNER_DRAW, kRowsLeft, 0, kRowsWidth, kSearchRowStep - 1, MenuArg(DarkBox), {}},
    {MI_CLICK_REGION, kRowsLeft, 0, 22, 20, MenuArg(-1), MenuArg(RowStartClicked)},
    {MI_TEXT_COLOUR_VAR, 0, 0, 0, kSearchRowStride, MenuVar(&gS.view.rows[0].marked), {}},
    {MI_NUMBER_TYPE, 0, 0, 0, 0, MenuArg(NUMBER_PLAIN), {}},
    {MI_NUMBER_S16, 31, 10, ALIGN_CENTRED, kSearchRowStride, MenuVar(&gS.view.rows[0].shirt), {}},
    {MI_OWNER_DRAW, 44, 0, 24, 20, MenuArg(RowIcons), {}},
    {MI_FIT_WIDTH, 0, 0, 0, 0, MenuArg(98), {}},  // the name ends before the club
    {MI_TEXTNO_VAR, 70, 10, kSearchLeftMiddle, kSearchRowStride, MenuVar(&gS.view.rows[0].name), {}},
    {MI_FIT_WIDTH, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_CLICK_REGION, 42, 0, 128, 20, MenuArg(-1), MenuArg(SearchNameClicked)},
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_END, 0, 0, 0, 0, {}, {}},
};

// Page 1's two extra columns with the extra columns' x, and their heads.
#define SEARCH_EXTRA_CELLS(x)                                                                                       \
  {MI_NUMBER_TYPE_VAR, 0, 0, 0, 0, MenuVar(&gS.columnType[0]), {}},                                                 \
  {MI_NUMBER_S32, (x)[0], 10, ALIGN_CENTRED, kSearchRowStride, MenuVar(&gS.view.rows[0].extra[0]), {}},             \
  {MI_NUMBER_TYPE_VAR, 0, 0, 0, 0, MenuVar(&gS.columnType[1]), {}},                                                 \
  {MI_NUMBER_S32, (x)[1], 10, ALIGN_CENTRED, kSearchRowStride, MenuVar(&gS.view.rows[0].extra[1]), {}},             \
  {MI_STRING_VAR, (x)[0], 10, ALIGN_CENTRED, kSearchRowStride, MenuVar(&gS.view.rows[0].extraWord[0]), {}},         \
  {MI_STRING_VAR, (x)[1], 10, ALIGN_CENTRED, kSearchRowStride, MenuVar(&gS.view.rows[0].extraWord[1]), {}},         \
  {MI_NUMBER_TYPE, 0, 0, 0, 0, MenuArg(NUMBER_PLAIN), {}},                                                          \
  {MI_END, 0, 0, 0, 0, {}, {}}
// Page 1's two column heads, read from gS.columnHead, which PlayerSearch_Refresh clears off page
// 1.
#define SEARCH_EXTRA_HEADS(x)                                                                                       \
  {MI_TEXTNO_VAR, (x)[0], 84, ALIGN_CENTRED, 0, MenuVar(&gS.columnHead[0]), {}},                                    \
  {MI_TEXTNO_VAR, (x)[1], 84, ALIGN_CENTRED, 0, MenuVar(&gS.columnHead[1]), {}},                                    \
  {MI_END, 0, 0, 0, 0, {}, {}}

// Page 1: club, division, side and the two extra columns.
const MenuItem kPage1Cells[] = {
    // The club's column is wide enough for the longest club name in the
    // small font; the division letter, the side and the figures follow it.
    {MI_FIT_WIDTH, 0, 0, 0, 0, MenuArg(kSearchClubWidth), {}},
    {MI_TEXTNO_VAR, kSearchClubX, 10, kSearchLeftMiddle, kSearchRowStride, MenuVar(&gS.view.rows[0].clubText), {}},
    {MI_FIT_WIDTH, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_TEXTNO_VAR, 326, 10, ALIGN_CENTRED, kSearchRowStride, MenuVar(&gS.view.rows[0].division), {}},
    {MI_TEXTNO_VAR, 348, 10, ALIGN_CENTRED, kSearchRowStride, MenuVar(&gS.view.rows[0].sideText), {}},
    SEARCH_EXTRA_CELLS(kSearchExtraX),
};
// Page 1's heads at the normal extra-column x.
const MenuItem kPage1Heads[] = {SEARCH_EXTRA_HEADS(kSearchExtraX)};
// The same on the set-piece page, without the club.
const MenuItem kPage1SetPieceCells[] = {
    {MI_TEXTNO_VAR, 326, 10, ALIGN_CENTRED, kSearchRowStride, MenuVar(&gS.view.rows[0].division), {}},
    {MI_TEXTNO_VAR, 348, 10, ALIGN_CENTRED, kSearchRowStride, MenuVar(&gS.view.rows[0].sideText), {}},
    SEARCH_EXTRA_CELLS(kSearchSetPieceExtraX),
};
// The same heads moved to the set-piece page's columns.
const MenuItem kPage1SetPieceHeads[] = {SEARCH_EXTRA_HEADS(kSearchSetPieceExtraX)};
#undef SEARCH_EXTRA_CELLS
#undef SEARCH_EXTRA_HEADS

// The bars and the numbers cover the same area; each callback checks its own switch.
const MenuItem kPage2Cells[] = {
    {MI_OWNER_DRAW, kBarAreaX, 2, 324, 16, MenuArg(SkillBars), {}},
    {MI_OWNER_DRAW, kBarAreaX, 2, 324, 16, MenuArg(SkillNumbers), {}},
    {MI_END, 0, 0, 0, 0, {}, {}},
};

// Page 3's five figures for one shown row. PlayerSearch_Refresh fills gStatsCells, which are blank
// where a row has no player.
struct StatsCells {
  int32_t v[5];
};
StatsCells gStatsCells[SEARCH_ROWS];
// Lets page 3's cells step from row to row through gStatsCells.
constexpr int16_t kStatsStride = sizeof(StatsCells);
// Page 3's five columns with the columns' x, and their heads: last match
// rating, appearances, goals, performance, age.
#define SEARCH_STATS_CELL(x, k) \
  {MI_NUMBER_S32, (x)[k], 10, ALIGN_CENTRED, kStatsStride, MenuVar(&gStatsCells[0].v[k]), {}}
#define SEARCH_STATS_CELLS(x)                                                                                      \
  SEARCH_STATS_CELL(x, 0), SEARCH_STATS_CELL(x, 1), SEARCH_STATS_CELL(x, 2), SEARCH_STATS_CELL(x, 3),              \
      SEARCH_STATS_CELL(x, 4), {MI_END, 0, 0, 0, 0, {}, {}}
#define SEARCH_STATS_HEADS(x)                                                                                      \
  {MI_TEXTNO, (x)[0], 84, ALIGN_CENTRED, 0, MenuArg(1878), {}},                                                    \
  {MI_TEXTNO, (x)[1], 84, ALIGN_CENTRED, 0, MenuArg(1876), {}},                                                    \
  {MI_TEXTNO, (x)[2], 84, ALIGN_CENTRED, 0, MenuArg(683), {}},                                                     \
  {MI_TEXTNO, (x)[3], 84, ALIGN_CENTRED, 0, MenuArg(94), {}},                                                      \
  {MI_TEXTNO, (x)[4], 84, ALIGN_CENTRED, 0, MenuArg(int32_t{kSearchTextAge}), {}},                                 \
  {MI_END, 0, 0, 0, 0, {}, {}}
// Page 3's cells and heads at the normal x; the set-piece variants close the columns up before the
// role columns.
const MenuItem kPage3Cells[] = {SEARCH_STATS_CELLS(kSearchStatsX)};
const MenuItem kPage3Heads[] = {SEARCH_STATS_HEADS(kSearchStatsX)};
const MenuItem kPage3SetPieceCells[] = {SEARCH_STATS_CELLS(kSearchSetPieceStatsX)};
const MenuItem kPage3SetPieceHeads[] = {SEARCH_STATS_HEADS(kSearchSetPieceStatsX)};
#undef SEARCH_STATS_CELL
#undef SEARCH_STATS_CELLS
#undef SEARCH_STATS_HEADS

// The four role click regions are 26 apart and pass their role index to PlayerSearch_SetPiece
// through the template.
const MenuItem kSetPieceCells[] = {
    {MI_OWNER_DRAW, 380, 0, 104, 20, MenuArg(RoleIconsOf), {}},
    {MI_CLICK_REGION, 378, 0, 24, 20, MenuArg(-1), MenuArg(RoleClicked<0>)},
    {MI_CLICK_REGION, 404, 0, 24, 20, MenuArg(-1), MenuArg(RoleClicked<1>)},
    {MI_CLICK_REGION, 430, 0, 24, 20, MenuArg(-1), MenuArg(RoleClicked<2>)},
    {MI_CLICK_REGION, 456, 0, 24, 20, MenuArg(-1), MenuArg(RoleClicked<3>)},
    {MI_END, 0, 0, 0, 0, {}, {}},
};

// A stride of 2, one int16_t, makes the column drawn d-th read moneyDigits[d]. The click region's
// repetition is the digit index.
const MenuItem kDigit[] = {
    {MI_NUMBER_S16, 5, 8, ALIGN_CENTRED, 2, MenuVar(&gS.moneyDigits[0]), {}},
    {MI_CLICK_REGION, 0, 0, 10, 16, MenuArg(-1), MenuArg(SearchDigitClicked)},
    {MI_END, 0, 0, 0, 0, {}, {}},
};

// A list button and the anchor naming the pop-up list it opens.
#define LIST_BUTTON(x, label, list)                                                             \
  {MI_STRING_BUTTON, x, 416, 66, 20, MenuArg(static_cast<const void*>(label)), MenuArg(OpensList)}, \
  {MI_POPUP_ANCHOR, 0, 0, 0, 0, MenuVar(list), {}}

}  // namespace

// The screen's items. Most read gS fields through MenuVar, so PlayerSearch_Handler's refresh must
// fill them before anything is drawn.
const MenuItem PlayerSearchMenu[] = {
    {MI_HEADER, 0, 0, 0, 0, MenuArg(PlayerSearch_Handler), {}},
    {MI_BACKGROUND, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(2), {}},
    {MI_TEXTNO_VAR, 80, 36, kSearchLeftMiddle, 0, MenuVar(&gS.view.clubText), {}},
    {MI_TEXTNO_VAR, 480, 36, ALIGN_RIGHT | ALIGN_VMIDDLE, 0, MenuVar(&gS.view.title), {}},
    {MI_BACKGROUND_MARK, 0, 0, 0, 0, {}, {}},
    // The column heads and the page number, set at every pass: they follow
    // the column page, the priorities and the scroll. A skill's head fits its
    // bar's width, in a smaller font when its name is long.
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_FIT_WIDTH, 0, 0, 0, 0, MenuArg(kSearchRoleStep - 2), {}},
    {MI_TEXTNO_VAR, 390, 72, ALIGN_CENTRED, 0, MenuVar(&gS.view.roleHeads[0]), {}},
    {MI_TEXTNO_VAR, 416, 72, ALIGN_CENTRED, 0, MenuVar(&gS.view.roleHeads[1]), {}},
    {MI_TEXTNO_VAR, 442, 72, ALIGN_CENTRED, 0, MenuVar(&gS.view.roleHeads[2]), {}},
    {MI_TEXTNO_VAR, 468, 72, ALIGN_CENTRED, 0, MenuVar(&gS.view.roleHeads[3]), {}},
    {MI_FIT_WIDTH, 0, 0, 0, 0, MenuArg(kSearchBarWidth), {}},
    {MI_TEXTNO_VAR, 201, 84, ALIGN_CENTRED, 0, MenuVar(&gS.view.skillHeads[0]), {}},
    {MI_TEXTNO_VAR, 265, 84, ALIGN_CENTRED, 0, MenuVar(&gS.view.skillHeads[1]), {}},
    {MI_TEXTNO_VAR, 329, 84, ALIGN_CENTRED, 0, MenuVar(&gS.view.skillHeads[2]), {}},
    {MI_TEXTNO_VAR, 393, 84, ALIGN_CENTRED, 0, MenuVar(&gS.view.skillHeads[3]), {}},
    {MI_TEXTNO_VAR, 457, 84, ALIGN_CENTRED, 0, MenuVar(&gS.view.skillHeads[4]), {}},
    {MI_FIT_WIDTH, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_NUMBER_TYPE, 0, 0, 0, 0, MenuArg(NUMBER_PLAIN), {}},
    {MI_NUMBER_S16, 40, 84, ALIGN_CENTRED, 0, MenuVar(&gS.view.page), {}},
    // The slider panel.
    {MI_OWNER_DRAW, 496, 102, 124, 292, MenuArg(DarkBox), {}},
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_TEXT_BUTTON_VAR, 496, 78, 124, 20, MenuVar(&gS.view.sliderLabel), MenuArg(TargetClicked)},
    {MI_STRING_BUTTON, 496, 398, 124, 14, MenuArg(static_cast<const void*>("Clear")), MenuArg(ClearClicked)},
    {MI_SUBTABLE_VAR, 0, kSlidersTop, SEARCH_SKILLS, kSliderStep, MenuVar(&gS.sliderRows), {}},
    {MI_SUBTABLE_VAR, 0, 0, 1, 0, MenuVar(&gS.pitch), {}},
    {MI_SUBTABLE_VAR, 0, kSubsTop, 5, kSubStep, MenuVar(&gS.subRows), {}},
    // The results.
    {MI_SUBTABLE, 0, kSearchRowsTop, SEARCH_ROWS, kSearchRowStep, MenuArg(static_cast<const void*>(kResultRow)), {}},
    {MI_SUBTABLE_VAR, 0, kSearchRowsTop, SEARCH_ROWS, kSearchRowStep, MenuVar(&gS.pageCells), {}},
    {MI_SUBTABLE_VAR, 0, 0, 1, 0, MenuVar(&gS.pageHeads), {}},
    {MI_SUBTABLE_VAR, 0, kSearchRowsTop, SEARCH_ROWS, kSearchRowStep, MenuVar(&gS.setPieceCells), {}},
    {MI_STRING_BUTTON, 500, 56, 30, 16, MenuArg(static_cast<const void*>("<")), MenuArg(SkillsLeftClicked)},
    {MI_STRING_BUTTON, 534, 56, 30, 16, MenuArg(static_cast<const void*>(">")), MenuArg(SkillsRightClicked)},
    {MI_STRING_BUTTON, 568, 56, 24, 16, MenuArg(static_cast<const void*>("B")), MenuArg(BarsClicked)},
    {MI_STRING_BUTTON, 596, 56, 24, 16, MenuArg(static_cast<const void*>("N")), MenuArg(NumbersClicked)},
    {MI_CLICK_REGION, 24, 440, 20, 18, MenuArg(-1), MenuArg(SearchUpClicked)},
    {MI_STRING, 34, 449, ALIGN_CENTRED, 0, MenuArg(static_cast<const void*>("^")), {}},
    {MI_CLICK_REGION, 24, 460, 20, 18, MenuArg(-1), MenuArg(SearchDownClicked)},
    {MI_STRING, 34, 469, ALIGN_CENTRED, 0, MenuArg(static_cast<const void*>("v")), {}},
    // Ages: the first spot steps by one, the second by ten; the other button
    // steps down.
    {MI_STRING, 60, 400, kSearchLeftMiddle, 0, MenuArg(static_cast<const void*>("Max Age")), {}},
    {MI_NUMBER_S16, 140, 400, ALIGN_CENTRED, 0, MenuVar(&gS.maxAge), {}},
    {MI_CLICK_REGION, 126, 392, 28, 16, MenuArg(-1), MenuArg(AgeClicked<0, 1>)},
    {MI_STRING_BUTTON, 158, 392, 24, 16, MenuArg(static_cast<const void*>("10")), MenuArg(AgeClicked<0, 10>)},
    {MI_STRING, 60, 440, kSearchLeftMiddle, 0, MenuArg(static_cast<const void*>("Min Age")), {}},
    {MI_NUMBER_S16, 140, 440, ALIGN_CENTRED, 0, MenuVar(&gS.minAge), {}},
    {MI_CLICK_REGION, 126, 432, 28, 16, MenuArg(-1), MenuArg(AgeClicked<1, 1>)},
    {MI_STRING_BUTTON, 158, 432, 24, 16, MenuArg(static_cast<const void*>("10")), MenuArg(AgeClicked<1, 10>)},
    // The money limit, digit by digit.
    {MI_TEXT_BUTTON_VAR, 200, 392, 110, 16, MenuVar(&gS.view.moneyLabel), MenuArg(MoneySwitchClicked)},
    {MI_STRING_BUTTON, 314, 392, 60, 16, MenuArg(static_cast<const void*>("Default")), MenuArg(MoneyDefaultClicked)},
    // Side by side after "Default", 12 apart (they once stood all in one
    // place, under the list buttons).
    {MI_COLUMNS, 378, 392, SEARCH_MONEY_DIGITS, 12, MenuArg(static_cast<const void*>(kDigit)), {}},
    // The lists.
    LIST_BUTTON(196, "Select From", gSelectFrom),
    LIST_BUTTON(264, "Position", gPositionList),
    LIST_BUTTON(332, "Column 1", gFirstColumnList),
    LIST_BUTTON(400, "Column 2", gSecondColumnList),
    LIST_BUTTON(468, "Sort", gSortList),
    LIST_BUTTON(536, "Page", gPageList),
    {MI_STRING_BUTTON, 196, 448, 66, 20, MenuArg(static_cast<const void*>("Store")), MenuArg(OpensList)},
    {MI_POPUP_ANCHOR, 0, 0, 0, 0, MenuVar(gStoreList), {}},
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(0), {}},
    // Beside the done spot, under the list buttons: the slider arrows' rule,
    // while the sliders are shown.
    {MI_FONT, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_TEXTNO_VAR, 562, 458, ALIGN_RIGHT | ALIGN_VMIDDLE, 0, MenuVar(&gS.view.arrowsNote), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_CLICK_REGION, 570, 440, 40, 40, MenuArg(-1), MenuArg(SearchDoneClicked)},
    {MI_SUBTABLE, 0, 0, 1, 0, MenuArg(static_cast<const void*>(ScreenHeaderTable)), {}},
    {MI_END, 320, 452, 0, 0, {}, MenuArg(DefaultBackHandler)},
};
#undef LIST_BUTTON

// ---- the rules ----

int16_t SearchSkillText(int n) { return n >= 0 && n < SEARCH_SKILLS ? kSearchSkillTexts[n] : int16_t{-1}; }

// Only skill texts 41 to 58 are valid. Texts up to 48 come from GiveMeValuefor; the rest come from
// Player Stats, so text 49 reads column 15 and text 58 reads column 24. An invalid text or player
// gives 0.
int16_t SearchSkillValue(int16_t player, int16_t skillText) {
  if (skillText < 41 || skillText > 58) {
    DPRINT(DEBUG_GENERAL, 1, "GiveMeValuefor(): Passing an invalid skill\n");
    return 0;
  }
  if (!SearchValidPlayer(player)) return 0;
  if (skillText <= 48) return GiveMeValuefor(player, skillText, -1, 0);
  // The physical and personality skills: Player Stats columns 15-24 are
  // skills 49-58 in the same order.
  return PlayerStats_GetStat(static_cast<int16_t>(skillText - 34), player);
}

// The sum of priority times value over the prioritised skills. For example, priorities 100 and 50
// on values 70 and 60 give 7000 + 3000 = 10000.
int32_t SearchScore(int16_t player) {
  int32_t score = 0;
  for (int n = 0; n < SEARCH_SKILLS; ++n)
    if (Search.priority[n] != 0) score += Search.priority[n] * SearchSkillValue(player, kSearchSkillTexts[n]);
  return score;
}

// The game country counts as domestic, and any country number outside 32 to 95 counts as European.
// Otherwise the number is looked up as a character in kEuropean: found means European, not found
// means the rest of the world.
int8_t SearchNationalityClass(int16_t country) {
  if (country == GameCountry) return NATION_DOMESTIC;
  static constexpr char kEuropean[] = "!(-AEGHIMPTY";
  if (country < 32 || country > 95) return NATION_EUROPEAN;
  return std::strchr(kEuropean, static_cast<char>(country)) ? NATION_EUROPEAN : NATION_WORLD;
}

// The full criteria, with the cheap tests first. The skill minima are read last, only for players
// who passed everything else.
bool PlayerSearch_Matches(int16_t p) {
  if (!SearchValidPlayer(p)) return false;
  const int16_t club = GNW_GetPlayerClub(p);
  // The viewed club's own players never match here; they reach the list only through the own-club
  // choices in SearchListed.
  if (club == SearchV().club) return false;
  if (!NationalityMatches(p, club)) return false;
  const int16_t age = GNW_GetPlayerAge(p);
  if (age < Search.minAge || age > Search.maxAge) return false;
  if (!SideMatches(p) || !StatusMatches(p)) return false;
  if (!TypeWanted(p) || GNW_IsPlayerManager(p) || p == ManagerPlayer() || p == kSearchNoManagerPlayer) return false;
  const int32_t wage = GNW_GetPlayerWage(p);
  // A player with no wage never matches, and the wage and value must both be within the money
  // limits.
  if (wage == 0 || wage > Search.maxWage || GNW_GetPlayerValue(p) > Search.maxValue) return false;
  // Every minimum must be met; a minimum of 0 lets any value through.
  for (int n = 0; n < SEARCH_SKILLS; ++n)
    if (SearchSkillValue(p, kSearchSkillTexts[n]) < Search.minimum[n]) return false;
  return true;
}

// ---- the screen ----

int16_t PlayerSearch_Handler(const MenuItem*) {
  // The opening event sets the screen up first, and every pass then refreshes it; the handler's
  // own result is always 0.
  if (GetMenuEvent() == MENU_EVENT_INIT) PlayerSearch_Open(MenuOption);
  PlayerSearch_Refresh();
  return 0;
}

void PlayerSearch_Open(int16_t option) {
  PlayerSearchView& v = SearchV();
  // Any option other than Stats Analysis opens Player Search.
  v.option = option == STATS_OPTION ? STATS_OPTION : SEARCH_OPTION;
  // 1. The manager's own club, no marks.
  const int16_t club = GNW_GetHumanClub(MenuManager);
  v.club = IsWorldClub(club) ? club : int16_t{-1};
  // Marks never carry over from one visit to the next.
  ShortList2_Clear();
  if (v.club >= 0) GNW_FillSquadList(v.club);
  SetScreenHeader(3);
  // 2. The stored searches: the remembered one comes back after a load.
  v.selected = -1;
  // After a reset, the remembered slot comes back once. Unused slots get their default names
  // first, and an unused or out-of-range slot leaves Search as it is.
  if (StoredSearchRestoreDue) {
    DefaultNames();
    if (StoredSearchSlot >= 0 && StoredSearchSlot < SEARCH_STORE_SLOTS && StoredSearches[StoredSearchSlot].used)
      Search = StoredSearches[StoredSearchSlot].criteria;
    StoredSearchRestoreDue = 0;
  }
  // The working ages follow what was restored.
  gS.ageA = Search.maxAge;
  gS.ageB = Search.minAge;
  // 4. The club and its next opponent.
  v.clubText = v.club >= 0 ? GNW_GetClubTextNo(GNW_GetClubDbId(v.club)) : int16_t{-1};
  v.nextOpponent = v.club >= 0 ? GNW_GetNextOpponent(v.club) : int16_t{-1};
  // Without a valid next opponent, the Next Opponent choice is cleared so it cannot list anyone.
  if (!IsWorldClub(v.nextOpponent)) {
    v.nextOpponent = -1;
    Search.nextOpponent = 0;
  }
  if (v.option == STATS_OPTION) {
    if (Search.searchMode == 1) {
      DefaultPositionTypes();
      Search.setPiecePage = 0;
      Search.searchMode = 0;
    }
    Search.sliderTarget = 1;
    Search.columnPage = 2;
    // Stats Analysis has no money first column, so a value or wage column becomes age.
    if (Search.firstColumn == kTextValue || Search.firstColumn == kSearchTextWage) Search.firstColumn = kSearchTextAge;
    v.markMode = v.markedOnly = 0;
    v.title = kStatsTitle;
    Search.yourTeam = 1;
  } else {
    // Player Search always reopens with wage and value columns, and with every division that
    // exists ticked.
    Search.searchMode = 1;
    Search.sliderTarget = 0;
    Search.columnPage = 1;
    if (Search.setPiecePage) {
      DefaultPositionTypes();
      Search.setPiecePage = 0;
    }
    Search.showBars = Search.showNumbers = 1;
    Search.firstColumn = kSearchTextWage;
    Search.secondColumn = kTextValue;
    v.title = kSearchTitle;
    Search.yourTeam = 0;
    const int divisions = GNW_GetNumDivisions();
    for (int d = 0; d < SEARCH_DIVISIONS; ++d) Search.divisions[d] = d < divisions ? 1 : 0;
  }
  // The tactic whose slots the set-piece page's pitch shows.
  gS.tactic = GetTacticsDesignerSelection(0);
  SearchRebuild();
  DPRINT(DEBUG_GENERAL, 10, "PlayerSearch(): open option %d club %d\n", v.option, v.club);
}

// The ages and sort keys must be set before RebuildList, which matches against the ages and sorts
// by the keys. FillLists comes last so the lists reflect everything set before it.
void PlayerSearch_Refresh() {
  PlayerSearchView& v = SearchV();
  // 1. Ages in order, and the sort keys.
  Search.maxAge = std::max(gS.ageA, gS.ageB);
  Search.minAge = std::min(gS.ageA, gS.ageB);
  gS.maxAge = Search.maxAge;
  gS.minAge = Search.minAge;
  // With Position First, key 6 leads and the chosen key follows; without it, the chosen key leads.
  if (Search.sortSwitch) SetSortKeys(6, 0, Search.sortKey, 25, SORT_KEY_NONE);
  else SetSortKeys(Search.sortKey, SORT_KEY_NONE, 25, 0, SORT_KEY_NONE);
  // 2. The role columns.
  for (int k = 0; k < 4; ++k) v.roleHeads[k] = Search.setPiecePage ? kRoleHeads[k] : int16_t{-1};
  // 3. The list.
  if (v.rebuild) RebuildList();
  // The controls.
  for (int n = 0; n < SEARCH_SKILLS; ++n) v.slider[n] = Edited()[n];
  v.sliderLabel = Search.sliderTarget ? kPriorityLabel : kMinimumLabel;
  v.arrowsNote = Search.setPiecePage ? int16_t{-1} : SEARCH_ARROWS_NOTE_TEXT;
  v.moneyLabel = Search.moneyField ? kBalanceLabel : kWageBudgetLabel;
  const int32_t money = Search.moneyField ? Search.maxValue : Search.maxWage;
  // The first digit's place is 10,000,000. A limit of 1,250,000 shows as 0 1 2 5 0 0 0 0, and a
  // negative limit shows all zeros.
  for (int d = 0, place = 10000000; d < SEARCH_MONEY_DIGITS; ++d, place /= 10)
    gS.moneyDigits[d] = static_cast<int16_t>(money < 0 ? 0 : money / place % 10);
  OrderSkills();
  // 4. The page.
  v.page = static_cast<int16_t>(Search.scroll / SEARCH_ROWS + 1);
  for (int c = 0; c < 2; ++c) {
    const int16_t text = c == 0 ? Search.firstColumn : Search.secondColumn;
    gS.columnHead[c] = Search.columnPage == 1 ? ColumnHead(text) : int16_t{-1};
    // Wage and value draw as money; every other column draws as a plain number.
    gS.columnType[c] = text == kTextValue || text == kSearchTextWage ? NUMBER_MONEY : NUMBER_PLAIN;
  }
  // OrderSkills set the skill heads; they are blanked again on pages other than page 2.
  if (Search.columnPage != 2)
    for (int16_t& head : gS.view.skillHeads) head = -1;
  // Rows are filled from the scroll onward; rows past the list end stay blank.
  for (int r = 0; r < SEARCH_ROWS; ++r) {
    SearchFillRow(v.rows[r], Search.scroll + r);
    const int16_t p = v.rows[r].player;
    StatsCells& cells = gStatsCells[r];
    if (p < 0) {
      for (int32_t& x : cells.v) x = MENU_BLANK_VALUE;
    } else {
      cells.v[0] = ColumnValue(kTextLastPerformance, p);
      cells.v[1] = GNW_GetPlayerApps(p);
      cells.v[2] = GNW_GetPlayerGoals(p);
      cells.v[3] = GNW_GetPlayerPerf(p);
      cells.v[4] = GNW_GetPlayerAge(p);
    }
  }
  for (int k = 0; k < 5; ++k) {
    PlayerSearchSub& sub = v.subs[k];
    // Substitutes come from gS.subs as the last rebuild left them, and only on the set-piece page.
    const int16_t p = Search.setPiecePage ? gS.subs[k] : int16_t{-1};
    sub = PlayerSearchSub{p, -1, -1, BLANK_S16, -1, 0};
    if (p < 0) continue;
    sub.name = GNW_GetPlayerTextNo(p);
    sub.typeIcon = GNW_GetPositionTypeGraphic(p);
    sub.shirt = static_cast<int16_t>(12 + k);
    const int16_t side = GNW_GetSide(p);
    // Sides 1, 2 and 3 each map to their own text number; any other side shows nothing.
    sub.sideText = side == 1 ? 36 : side == 2 ? 37 : side == 3 ? 95 : int16_t{-1};
    sub.marked = v.selected == p ? 1 : 0;
  }
  // The slider rows give way to the pitch and the substitutes on the set-piece page.
  gS.sliderRows = Search.setPiecePage ? nullptr : kSliderRow;
  gS.pitch = Search.setPiecePage ? kPitch : nullptr;
  gS.subRows = Search.setPiecePage ? kSubRow : nullptr;
  const bool setPiece = Search.setPiecePage != 0;
  switch (Search.columnPage) {
    case 1:
      gS.pageCells = setPiece ? kPage1SetPieceCells : kPage1Cells;
      gS.pageHeads = setPiece ? kPage1SetPieceHeads : kPage1Heads;
      break;
    case 2:
      gS.pageCells = kPage2Cells;
      gS.pageHeads = nullptr;
      break;
    default:
      gS.pageCells = setPiece ? kPage3SetPieceCells : kPage3Cells;
      gS.pageHeads = setPiece ? kPage3SetPieceHeads : kPage3Heads;
      break;
  }
  gS.setPieceCells = Search.setPiecePage ? kSetPieceCells : nullptr;
  FillLists();
}

// Plus jumps straight to 100 rather than stepping. Raising a minimum also gives an unprioritised
// skill priority 100, so it counts in the score and the columns. Nothing is rebuilt when the value
// is already 100.
void PlayerSearch_Plus(int row) {
  if (row < 0 || row >= SEARCH_SKILLS) return;
  if (Search.sliderTarget) {
    if (Search.priority[row] == 100) return;
    Search.priority[row] = 100;
  } else {
    if (Search.minimum[row] == 100) return;
    Search.minimum[row] = 100;
    if (Search.priority[row] == 0) Search.priority[row] = 100;
  }
  SearchRebuild();
}

// Minus drops the edited value straight to 0. Clearing a minimum leaves the skill's priority as it
// was.
void PlayerSearch_Minus(int row) {
  if (row < 0 || row >= SEARCH_SKILLS || Edited()[row] == 0) return;
  Edited()[row] = 0;
  SearchRebuild();
}

void PlayerSearch_Slider(int row, int pointerX) {
  if (row < 0 || row >= SEARCH_SKILLS) return;
  // The value is the pointer's offset into the slider, clamped to 0 to 100: a click 40 pixels in
  // sets 40.
  const int16_t value = static_cast<int16_t>(std::clamp(pointerX - SEARCH_SLIDER_X, 0, 100));
  if (Edited()[row] == value) return;
  Edited()[row] = value;
  // A minimum set on a skill with no priority also gives it that priority, so the skill counts in
  // the score.
  if (!Search.sliderTarget && Search.priority[row] == 0) Search.priority[row] = value;
  SearchRebuild();
}

// Clears only the array being edited; the other array keeps its values.
void PlayerSearch_ClearSliders() {
  std::fill(Edited(), Edited() + SEARCH_SKILLS, int16_t{0});
  SearchRebuild();
}

void PlayerSearch_SwitchSliderTarget() {
  // Stats Analysis stays on priorities.
  if (OnStats()) return;
  Search.sliderTarget = Search.sliderTarget ? 0 : 1;
  SearchRebuild();
}

void PlayerSearch_StepAge(int which, int step) {
  int8_t& age = which == 0 ? gS.ageA : gS.ageB;
  int v = age + step;
  // A ten-step that lands in 41 to 49 goes to SEARCH_MAX_AGE, and one that lands in 7 to 15 goes
  // to SEARCH_MIN_AGE.
  if (step == 10 || step == -10) {
    if (v >= 41 && v <= 49) v = SEARCH_MAX_AGE;
    if (v >= 7 && v <= 15) v = SEARCH_MIN_AGE;
  }
  // Stepping past either end wraps to the other end.
  if (v > SEARCH_MAX_AGE) v = SEARCH_MIN_AGE;
  if (v < SEARCH_MIN_AGE) v = SEARCH_MAX_AGE;
  age = static_cast<int8_t>(v);
  SearchRebuild();
}

void PlayerSearch_MoneyDigit(int digit, bool raise) {
  if (digit < 0 || digit >= SEARCH_MONEY_DIGITS) return;
  int32_t& money = Search.moneyField ? Search.maxValue : Search.maxWage;
  int32_t place = 1;
  // Digit d's place is 10 to the power (SEARCH_MONEY_DIGITS - 1 - d); for the eight digits Refresh
  // draws, digit 1 is 1,000,000.
  for (int d = digit; d < SEARCH_MONEY_DIGITS - 1; ++d) place *= 10;
  const int32_t current = money < 0 ? 0 : money / place % 10;
  // The digit cycles without carrying. Raising digit 1 of 1,250,000 gives 2,250,000, and lowering
  // a 0 digit to 9 adds nine times its place.
  const int32_t next = raise ? (current + 1) % 10 : (current + 9) % 10;
  money += (next - current) * place;
  SearchRebuild();
}

void PlayerSearch_SwitchMoney() {
  Search.moneyField = Search.moneyField ? 0 : 1;
  SearchRebuild();
}

void PlayerSearch_MoneyDefault() {
  if (SearchV().club < 0) return;
  if (Search.moneyField) {
    // The spending budget is rounded down to whole thousands, so 1,234,567 becomes 1,234,000.
    const int32_t budget = GNW_GetClubSpendingBudget(SearchV().club) / 1000 * 1000;
    if (Search.maxValue == budget) return;
    Search.maxValue = budget;
  } else {
    const int32_t wage = GNW_GetClubMaxWage(SearchV().club);
    if (Search.maxWage == wage) return;
    Search.maxWage = wage;
  }
  SearchRebuild();
}

void PlayerSearch_ScrollDown() {
  // Scrolls down only when another page exists, but rebuilds either way.
  if (Search.scroll + SEARCH_ROWS < SearchV().count) Search.scroll = static_cast<int16_t>(Search.scroll + SEARCH_ROWS);
  SearchRebuild();
}

void PlayerSearch_ScrollUp() {
  Search.scroll = static_cast<int16_t>(std::max(0, Search.scroll - SEARCH_ROWS));
  SearchRebuild();
}

void PlayerSearch_SkillColumnScroll(int direction) {
  if (Search.columnPage != 2) return;
  int withPriority = 0;
  for (int16_t p : Search.priority) withPriority += p >= 1 ? 1 : 0;
  // The window may slide until the last prioritised skill fills the last column. Eight prioritised
  // skills on Player Search give a limit of 3.
  const int limit = withPriority - (Search.setPiecePage ? 2 : OnStats() ? 4 : 5);
  if (direction > 0 && Search.firstSkillColumn + 1 <= limit) ++Search.firstSkillColumn;
  if (direction < 0 && Search.firstSkillColumn > 0) --Search.firstSkillColumn;
  SearchRebuild();
}

void PlayerSearch_SwitchBars() {
  // At least one of bars and numbers stays on: a switch that would turn both off is refused.
  if (Search.showBars && !Search.showNumbers) return;
  Search.showBars = Search.showBars ? 0 : 1;
}

void PlayerSearch_SwitchNumbers() {
  if (Search.showNumbers && !Search.showBars) return;
  Search.showNumbers = Search.showNumbers ? 0 : 1;
}

// In mark mode, a click adds the row's player to the mark list or takes him off it. Otherwise two
// clicks on the viewed club's players swap their shirts.
void PlayerSearch_RowStart(int row) {
  PlayerSearchView& v = SearchV();
  if (row < 0 || row >= SEARCH_ROWS || v.rows[row].player < 0) return;
  const int16_t p = v.rows[row].player;
  SearchRebuild();
  if (v.markMode) {
    if (ShortList2_Contains(p)) ShortList2_Remove(p);
    else ShortList2_Add_Player(p);
    return;
  }
  // Shirts are swapped only between players of the manager's own club.
  if (v.club < 0 || GNW_GetPlayerClub(p) != v.club || GNW_GetPlayerOnLoan(p)) return;
  // The first click selects a player, and a second click on the same player deselects him.
  if (v.selected < 0 || v.selected == p) {
    v.selected = v.selected == p ? int16_t{-1} : p;
    return;
  }
  const int16_t a = v.selected, b = p;
  const int16_t shirtA = GNW_GetPlayerShirt(a), shirtB = GNW_GetPlayerShirt(b);
  GNW_SetPlayerShirt(a, shirtB);
  GNW_SetPlayerShirt(b, shirtA);
  Squad_SwapRoles(a, b, v.club);
  v.selected = -1;
  DPRINT(DEBUG_GENERAL, 10, "PlayerSearch(): shirts of %d and %d swapped (%d, %d)\n", a, b, shirtB, shirtA);
}

int16_t PlayerSearch_NameClick(int row) {
  if (row < 0 || row >= SEARCH_ROWS || SearchV().rows[row].player < 0) return 0;
  const int16_t p = SearchV().rows[row].player;
  DPRINT(DEBUG_GENERAL, 10, "PlayerSearch(): row %d opens player %d\n", row, p);
  // Records this screen's option so the player page's Done can come back to the same screen.
  ReturnMenuOption = SearchV().option;
  // The page's Done comes back here.
  OpenPlayerPage(p, SearchV().option);
  return MENU_RESULT_LEAVE;
}

void PlayerSearch_SetPiece(int role, int row) {
  PlayerSearchView& v = SearchV();
  if (role < 0 || role > 3 || row < 0 || row >= SEARCH_ROWS || v.club < 0) return;
  const int16_t p = v.rows[row].player;
  // Shirt 1 cannot take a set-piece role; the row icons read the holders back through
  // Squad_RoleHolder.
  if (p < 0 || GNW_GetPlayerClub(p) != v.club || GNW_GetPlayerShirt(p) == 1) return;
  Squad_SetRoleHolder(kSquadRoles[role], p, v.club);
  DPRINT(DEBUG_GENERAL, 10, "PlayerSearch(): set-piece role %d to player %d\n", role, p);
  SearchRebuild();
}

void PlayerSearch_SelectFrom(int row) {
  const int divisions = std::clamp<int>(GNW_GetNumDivisions(), 0, SEARCH_DIVISIONS);
  // Rows 0 to 5 are fixed and the division rows follow them; any other row aborts.
  if (row < 0 || row >= 6 + divisions) OutsideList();
  switch (row) {
    case 0:
      // Your Team and Same Type exclude each other: turning one on turns the other off.
      Search.yourTeam = !Search.yourTeam;
      if (Search.yourTeam) Search.sameType = 0;
      break;
    case 1:
      Search.sameType = !Search.sameType;
      if (Search.sameType) Search.yourTeam = 0;
      break;
    case 2: Search.shortList = !Search.shortList; break;
    // Each nationality row flips its own bit, so several classes can be chosen at once.
    case 3: Search.nationality ^= NATION_DOMESTIC; break;
    case 4: Search.nationality ^= NATION_EUROPEAN; break;
    case 5: Search.nationality ^= NATION_WORLD; break;
    default: Search.divisions[row - 6] = !Search.divisions[row - 6]; break;
  }
  SearchRebuild();
  FillLists();
}

namespace {
// Picking the side already chosen goes back to any side; status works the same way.
void ChooseSide(int8_t side) { Search.side = Search.side == side ? int8_t{SIDE_ANY} : side; }
void ChooseStatus(int8_t status) { Search.status = Search.status == status ? int8_t{STATUS_ANY} : status; }
}  // namespace

// The row maps follow FillLists. On Stats Analysis: types 0 to 3, All Outfield 4, Set Pieces 5,
// heading 6, sides 7 to 11. On Player Search: types 0 to 3, heading 4, sides 5 to 9, heading 10,
// statuses 11 to 14, Transfer Pool 15, Any Status 16. Heading rows change nothing.
void PlayerSearch_PositionPick(int row) {
  if (OnStats()) {
    if (row < 0 || row > 11) OutsideList();
    if (row <= 3) {
      Search.positionTypes[row] = !Search.positionTypes[row];
      Search.setPiecePage = 0;
    } else if (row == 4) {
      DefaultPositionTypes();
      Search.setPiecePage = 0;
    } else if (row == 5) {
      // Set Pieces clears every position type; the set-piece page lists by shirt, not by type.
      std::fill(std::begin(Search.positionTypes), std::end(Search.positionTypes), int8_t{0});
      Search.setPiecePage = 1;
    } else if (row >= 7) {
      ChooseSide(static_cast<int8_t>(row - 7));
    }
  } else {
    if (row < 0 || row > 16) OutsideList();
    if (row <= 3) Search.positionTypes[row] = !Search.positionTypes[row];
    else if (row >= 5 && row <= 9) ChooseSide(static_cast<int8_t>(row - 5));
    else if (row >= 11 && row <= 14) ChooseStatus(static_cast<int8_t>(row - 11));
    else if (row == 15) Search.transferPool = !Search.transferPool;
    else if (row == 16) Search.status = STATUS_ANY;
  }
  SearchRebuild();
  FillLists();
}

void PlayerSearch_FirstColumnPick(int row) {
  const int16_t* texts = OnStats() ? kStatsFirstColumns : kSearchFirstColumns;
  const int count = OnStats() ? int(std::size(kStatsFirstColumns)) : int(std::size(kSearchFirstColumns));
  if (row < 0 || row >= count) OutsideList();
  // Experience is stored as kTextExp so that the column shows the percentage.
  Search.firstColumn = texts[row] == kTextExperience ? kTextExp : texts[row];
  SearchRebuild();
}

void PlayerSearch_SecondColumnPick(int row) {
  if (row < 0 || row >= int(std::size(kSecondColumns))) OutsideList();
  // Experience shows as its percentage, as in the first column.
  Search.secondColumn = kSecondColumns[row] == kTextExperience ? kTextExp : kSecondColumns[row];
  SearchRebuild();
}

void PlayerSearch_SortPick(int row) {
  const int16_t* keys = OnStats() ? kStatsSortKeys : kSearchSortKeys;
  const int count = OnStats() ? int(std::size(kStatsSortKeys)) : int(std::size(kSearchSortKeys));
  if (row < 0 || row > count) OutsideList();
  // Row 0 toggles Position First. Row k picks key k - 1, and picking the current key again clears
  // it to SORT_KEY_NONE.
  if (row == 0) Search.sortSwitch = !Search.sortSwitch;
  else Search.sortKey = static_cast<int8_t>(Search.sortKey == keys[row - 1] ? SORT_KEY_NONE : keys[row - 1]);
  SearchRebuild();
}

void PlayerSearch_PagePick(int row) {
  if (row < 0 || row > 2) OutsideList();
  // Rows 0 to 2 become column pages 1 to 3.
  Search.columnPage = static_cast<int8_t>(row + 1);
  SearchRebuild();
}

void PlayerSearch_Store(int slot, const char* name) {
  if (slot < 0 || slot >= SEARCH_STORE_SLOTS) return;
  StoredSearch& s = StoredSearches[slot];
  // The ages are ordered first so the stored criteria hold the current working ages.
  Search.maxAge = std::max(gS.ageA, gS.ageB);
  Search.minAge = std::min(gS.ageA, gS.ageB);
  s.criteria = Search;
  s.used = 1;
  // The name is zero-filled before it is copied, so no bytes of an earlier, longer name stay
  // behind the new one.
  std::memset(s.name, 0, sizeof s.name);
  std::snprintf(s.name, sizeof s.name, "%s", name ? name : "");
  DPRINT(DEBUG_GENERAL, 10, "PlayerSearch(): stored search %d \"%s\"\n", slot, s.name);
  // Relists at once so the restore and store rows show the new name.
  FillLists();
}

void PlayerSearch_Restore(int slot) {
  // A slot that was never stored is ignored.
  if (slot < 0 || slot >= SEARCH_STORE_SLOTS || !StoredSearches[slot].used) return;
  Search = StoredSearches[slot].criteria;
  // Remembered for the tick on its restore row and for bringing it back on a later opening.
  StoredSearchSlot = static_cast<int16_t>(slot);
  gS.ageA = Search.maxAge;
  gS.ageB = Search.minAge;
  // The working ages are taken from the restored criteria first; ForceMode then overrides the
  // fields that belong to the current screen.
  ForceMode();
  SearchRebuild();
  DPRINT(DEBUG_GENERAL, 10, "PlayerSearch(): restored search %d \"%s\"\n", slot, StoredSearches[slot].name);
}

const PlayerSearchView& PlayerSearch_View() { return gS.view; }

PopupRow* PlayerSearch_PopupList(int which) {
  // The lists in the order the menu's list buttons open them, the store list last.
  PopupRow* const lists[] = {gSelectFrom, gPositionList, gFirstColumnList, gSecondColumnList,
                             gSortList,   gPageList,     gStoreList};
  return which >= 0 && which < int(std::size(lists)) ? lists[which] : nullptr;
}
int16_t PlayerSearch_WorkingAge(int which) { return which == 0 ? gS.ageA : gS.ageB; }

void PlayerSearch_Reset() {
  // Closes the text input only if it is this screen's name field.
  if (IsTextInputActive() && gS.inputSlot >= 0) TextInput_Reset();
  gS = SearchState{};
  gS.view.option = SEARCH_OPTION;
  gS.view.club = gS.view.clubText = gS.view.nextOpponent = -1;
  gS.view.selected = -1;
  // The next PlayerSearch_Open brings back the remembered slot, if any by then.
  StoredSearchRestoreDue = 1;
  Search = SearchCriteria_Defaults();
  for (StoredSearch& s : StoredSearches) s = StoredSearch{0, SearchCriteria_Defaults(), {}};
  StoredSearchSlot = -1;
  std::fill(std::begin(gSearchScores), std::end(gSearchScores), 0);
  for (PlayerSearchRow& r : gS.view.rows) {
    r.player = r.name = r.clubText = r.division = r.sideText = -1;
    r.shirt = BLANK_S16;
    r.extra[0] = r.extra[1] = MENU_BLANK_VALUE;
    r.extraWord[0] = r.extraWord[1] = nullptr;
  }
  for (int16_t& h : gS.view.roleHeads) h = -1;
  for (int16_t& h : gS.view.skillHeads) h = -1;
  gS.columnHead[0] = gS.columnHead[1] = -1;
  for (StatsCells& c : gStatsCells)
    for (int32_t& x : c.v) x = MENU_BLANK_VALUE;
  // Each list starts as just an end marker until the first FillLists.
  for (PopupRow* list : {gSelectFrom, gPositionList, gFirstColumnList, gSecondColumnList, gSortList, gPageList,
                         gStoreList})
    list[0] = kSearchEnd;
}
// Registered among the menu resets, so the screen starts over with the program's other menus.
REGISTER_RESET(RESET_MENUS, PlayerSearch_Reset);

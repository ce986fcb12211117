// The records, honours and history screens: read-only pages over the world's
// permanent records.
//
// - Club Records (option 27): the shown club's eleven records (transfer fees
//   paid and received, scorers, gates, results, season totals) and its
//   honours: for each domestic cup and the two European cups the years it
//   won them, the latest first, at most eleven.
// - Club Transfers (36): the club's purchases or sales from the transfer log,
//   at most fifteen, in log order; two tabs.
// - Winners / Runners Up (44): a cup's or a division's winners and runners-up
//   season by season (the roll of honour keeps 50 seasons), fourteen at a
//   time, chosen from two pop-ups and moved with two arrows.
// - League Records (45): the game country's nine record holders.
// - League History (47 and 82): a chart of the shown club's last seasons: its
//   final league place across all divisions and its average gate.
//
// The club screens show MenuClub (the office's Club Data rows set it).
// Each screen's values are computed apart from drawing into a view that the
// tests read.
//
// The file is named for Club Records, the first of these screens.
#pragma once

#include <cstdint>

#include "menus/system/menu_interpreter.h"

extern const MenuItem ClubRecordsMenu[];
extern const MenuItem ClubTransfersMenu[];
extern const MenuItem WinnersMenu[];
extern const MenuItem LeagueRecordsMenu[];
extern const MenuItem LeagueHistoryMenu[];

constexpr int RECORD_TEXT_SIZE = 128;

// ---- Club Records ----

constexpr int CLUB_RECORD_ROWS = 11;
constexpr int CLUB_HONOUR_ROWS = 6;   // up to four domestic cups and two European ones
constexpr int CLUB_HONOUR_YEARS = 11;  // years listed on one row
constexpr int16_t CLUB_RECORDS_JOB_CENTRE_OPTION = 43;

struct ClubRecordsView {
  int16_t club = -1;
  int16_t clubName = -1;                     // text number
  int16_t label[CLUB_RECORD_ROWS] = {};      // text numbers
  char text[CLUB_RECORD_ROWS][RECORD_TEXT_SIZE] = {};
  int16_t honourRows = 0;
  int16_t honourKind[CLUB_HONOUR_ROWS] = {};  // competition 0-6
  int16_t honourLabel[CLUB_HONOUR_ROWS] = {}; // text numbers, -1 on unused rows
  int16_t honourYearCount[CLUB_HONOUR_ROWS] = {};
  int16_t honourYear[CLUB_HONOUR_ROWS][CLUB_HONOUR_YEARS] = {};
  char honourText[CLUB_HONOUR_ROWS][RECORD_TEXT_SIZE] = {};
};
const ClubRecordsView& ClubRecords_View();
// The records and honours of a club (nothing but empty rows for a club
// without a full record).
void ClubRecords_Build(int16_t club);
int16_t ClubRecords_Handler(const MenuItem* header);
// The exit: The Job Centre when the screens were opened from it, else the
// office.
int16_t ClubRecords_Exit();

// ---- Club Transfers ----

constexpr int CLUB_TRANSFER_ROWS = 15;
constexpr int16_t CLUB_TRANSFERS_BOUGHT = 0, CLUB_TRANSFERS_SOLD = 1;

struct ClubTransferRow {
  int16_t entry = -1;        // the transfer log's entry, -1 a blank row
  char date[24] = {};        // "dd/mm/yyyy"
  int16_t playerName = -1;   // text numbers
  int16_t clubName = -1;     // the seller of a purchase, the buyer of a sale
  int32_t price = 0;
  char priceText[32] = {};
};
struct ClubTransfersView {
  int16_t club = -1;
  int16_t tab = CLUB_TRANSFERS_BOUGHT;
  int16_t count = 0;
  int16_t clubHeading = -1;  // "From" for purchases, "To" for sales
  ClubTransferRow rows[CLUB_TRANSFER_ROWS];
};
const ClubTransfersView& ClubTransfers_View();
void ClubTransfers_Build(int16_t club, int16_t tab);
int16_t ClubTransfers_Handler(const MenuItem* header);
int16_t ClubTransfers_ChooseTab(int16_t tab);
int16_t ClubTransfers_Exit();

// ---- Winners / Runners Up ----

constexpr int WINNERS_ROWS = 15;         // the first, under the headings, stays empty
constexpr int WINNERS_SEASONS = 50;
constexpr int16_t WINNERS_MAX_OFFSET = WINNERS_SEASONS - WINNERS_ROWS;  // 35: seasons 36-49 shown

struct WinnersRow {
  int16_t season = -1;  // -1 a blank row
  char years[16] = {};  // "1999-00"
  int16_t winner = -1, runnerUp = -1;          // clubs
  int16_t winnerName = -1, runnerUpName = -1;  // text numbers
};
struct WinnersView {
  int16_t kind = 0;     // 0-6 cups, 7 + division
  int16_t league = 0;   // 1 when the kind is a division
  int16_t offset = 0;   // rows 1-14 show seasons offset + 1 to offset + 14
  int16_t title = -1;   // text number
  WinnersRow rows[WINNERS_ROWS];
};
const WinnersView& Winners_View();
// The rows for the current kind and offset.
void Winners_Build();
int16_t Winners_Handler(const MenuItem* header);
int16_t Winners_ChooseCup(int16_t cup);
int16_t Winners_ChooseDivision(int16_t division);
// The upper arrow: one season further back when the season after the last
// shown one holds a winner; the lower arrow: one season forward.
int16_t Winners_Back();
int16_t Winners_Forward();
int16_t Winners_Exit();
// The competitions of the cup pop-up: the domestic cups, then the European
// ones (4, 5, 6); the count.
int Winners_CupChoices(int16_t* cups);
// The two pop-ups as last built (the current choice ticked): a row picks its
// cup or division (7 after a change, 8 when it is the current one).
PopupRow* Winners_CupList();
PopupRow* Winners_DivisionList();

// ---- League Records ----

constexpr int LEAGUE_RECORDS = 9;

struct LeagueRecordsView {
  int16_t label[LEAGUE_RECORDS] = {};
  int16_t holder[LEAGUE_RECORDS] = {};  // the holding club (the player for the career records), -1 none
  char text[LEAGUE_RECORDS][RECORD_TEXT_SIZE] = {};
};
const LeagueRecordsView& LeagueRecords_View();
void LeagueRecords_Build();
int16_t LeagueRecords_Handler(const MenuItem* header);
int16_t LeagueRecords_Exit();

// ---- League History ----

constexpr int HISTORY_SEASONS = 10;
constexpr int HISTORY_LEFT = 60, HISTORY_RIGHT = 580, HISTORY_TOP = 80, HISTORY_BOTTOM = 400;
constexpr int HISTORY_FIRST_X = 80, HISTORY_STEP_X = 52;
constexpr int HISTORY_MAX_TICKS = 32;
constexpr int HISTORY_ATTENDANCE_TICKS = 9;  // 10 to 90 thousand
constexpr int16_t HISTORY_POINT_ICON = 10;
constexpr uint16_t HISTORY_POSITION_COLOUR = 0xFFE0, HISTORY_ATTENDANCE_COLOUR = 0xF800;

struct HistoryTick {
  int16_t y = 0;
  int16_t value = 0;  // the place within the division, or the gate in thousands
};
struct HistoryPoint {
  int16_t x = 0, y = 0;
  int16_t value = 0;  // the overall place (1 the top), or the gate in thousands
};
struct LeagueHistoryView {
  int16_t club = -1;
  int16_t seasons = 0;     // points in each series
  int16_t totalClubs = 0;  // clubs in the country's divisions
  int16_t divisions = 0;
  int16_t boundaryY[6] = {};  // below each division but the last
  int16_t letterY[6] = {};
  int16_t letter[6] = {};     // text numbers
  int16_t leftTicks = 0;
  HistoryTick leftTick[HISTORY_MAX_TICKS];
  HistoryTick rightTick[HISTORY_ATTENDANCE_TICKS];
  HistoryPoint position[HISTORY_SEASONS];
  HistoryPoint attendance[HISTORY_SEASONS];
  char seasonLabel[HISTORY_SEASONS][12] = {};
};
const LeagueHistoryView& LeagueHistory_View();
void LeagueHistory_Build(int16_t club);
int16_t LeagueHistory_Handler(const MenuItem* header);
int16_t LeagueHistory_Exit();

// Every screen as at start.
void ClubRecordScreens_Reset();

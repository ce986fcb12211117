// Saved games on a world made from the generated database: the files' layout,
// save-load-save giving the same bytes, what a load rebuilds, damaged and
// foreign files refused with the world and the old files untouched, failed
// writes that leave the old save in place, the CD slot and the exported team.
#include "season/savegame.h"

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "engine/bytes.h"
#include "engine/rand.h"
#include "menus/screens/match_day/match_summary.h"
#include "menus/screens/transfers/player_search.h"
#include "platform/platform.h"
#include "world/calendar_step.h"
#include "season/fixgen.h"
#include "season/newgame.h"
#include "season/postmatch.h"
#include "support/step_log.h"
#include "world/honours.h"
#include "world/seasonstate.h"
#include "support/club_facade_log.h"
#include "support/scratch_dir.h"
#include "support/source_db.h"
#include "support/test_world.h"
#include "world/clubs.h"
#include "world/fixtures.h"
#include "world/funcs.h"
#include "world/funcs_records.h"
#include "world/history.h"
#include "world/humanclub.h"
#include "world/players.h"
#include "world/playerstats.h"
#include "world/screenstate.h"
#include "world/tactics.h"
#include "world/teamrecord.h"
#include "season/worldgen.h"

namespace {

namespace fs = std::filesystem;
using srcdb::Bytes;

constexpr uint32_t kSaveSeed = 2024;
constexpr int kCountry = 0;
constexpr int kDaysPlayed = 80;  // past the first league matchdays
constexpr int16_t kSlot = 3;
constexpr size_t kGameFileSize = 16 + 4 * SAV0_BLOCKS + SAV0_DATA_SIZE + 8;
constexpr size_t kPermFileSize = 16 + 4 * PRM0_BLOCKS + PRM0_DATA_SIZE + 8;

Bytes ReadBytes(const fs::path& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error) return {};
  Bytes bytes(static_cast<size_t>(size));
  std::ifstream in(path, std::ios::binary);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<size_t>(in.gcount()));
  return bytes;
}
void WriteBytes(const fs::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

fs::path GamePath(int slot) { return fs::path("SaveData") / ("save" + std::to_string(slot)); }
fs::path PermPath(int slot) { return fs::path("SaveData") / ("perm" + std::to_string(slot)); }

// Where a block's size word stands in a file of that kind.
size_t SizeWordAt(SaveFileKind kind, int block) {
  size_t at = 16;
  for (int b = 0; b < block; ++b) at += 4 + static_cast<size_t>(SaveFile_BlockSize(kind, b));
  return at;
}
size_t BlockAt(SaveFileKind kind, int block) { return SizeWordAt(kind, block) + 4; }

// Everything a load may change, saved or not.
struct WorldState {
  Bytes game, perm;
  Bytes leagueTable, movement, abilityChoice;
  int32_t eventsUsed, careersUsed;
  int16_t menuStateWord, inGameWords[2];
  std::string workingName;

  static WorldState Now() {
    WorldState s;
    s.game = SaveFile_WorldImage(SAVE_FILE_GAME);
    s.perm = SaveFile_WorldImage(SAVE_FILE_PERM);
    auto bytesOf = [](const void* p, size_t n) {
      const uint8_t* b = static_cast<const uint8_t*>(p);
      return Bytes(b, b + n);
    };
    s.leagueTable = bytesOf(LeagueTable, sizeof LeagueTable);
    s.movement = bytesOf(LeagueMovement, sizeof LeagueMovement);
    s.abilityChoice = bytesOf(AbilityStatsChoice, sizeof AbilityStatsChoice);
    s.eventsUsed = ClubEventLog_Used();
    s.careersUsed = PlayerCareerLog_Used();
    s.menuStateWord = MenuStateWord;
    s.inGameWords[0] = InGameWords[0];
    s.inGameWords[1] = InGameWords[1];
    s.workingName = ManagerNameWorking;
    return s;
  }
  bool operator==(const WorldState& o) const {
    return game == o.game && perm == o.perm && leagueTable == o.leagueTable && movement == o.movement &&
           abilityChoice == o.abilityChoice && eventsUsed == o.eventsUsed && careersUsed == o.careersUsed &&
           menuStateWord == o.menuStateWord && inGameWords[0] == o.inGameWords[0] &&
           inGameWords[1] == o.inGameWords[1] && workingName == o.workingName;
  }
};

class SaveGameTest : public EngineTest {
 protected:
  std::optional<ScratchDir> scratch;
  int16_t humanClub = -1;

  void SetUp() override {
    EngineTest::SetUp();
    SaveGameStepProbe = RecordStep;  // the cup draw table and the reputation table are seen, not worked
    ClubFacade_LogCalls();           // and so is any call into the club simulation
    LoadNamesFileHook = [] { RecordStep("LoadNamesFile", {}); };
    ASSERT_EQ(srcdb::BuiltTotStat().size(), static_cast<size_t>(TOTSTAT_SIZE)) << "no generated database";
    scratch.emplace("gafferon_savegame");
    fs::create_directories("SaveData");
    StartWindowAndTimer();  // the containers poll the window
    MakeWorld();
  }
  void TearDown() override {
    unsetenv("GAFFERON_CD");
    scratch.reset();
    EngineTest::TearDown();
  }

  // A new game of England from the generated database, then a season's first
  // days: league results, history entries, payments, the tables sorted each
  // day; a human manager; every table of the parts to come holds bytes.
  void MakeWorld() {
    srcdb::MountTotStat(srcdb::BuiltTotStat());
    GameCountry = kCountry;
    GameSeedRandom(kSaveSeed);
    LoadWorldSourceData();
    Club_InitCountryClubs();
    BuildCupSeedingList();
    DivisionClubs_Build();
    CreateWorldPlayers();
    HistoryLogs_Reset();
    ASSERT_EQ(GenerateFixtures(), 0);

    humanClub = 7;
    Club_SetControl(humanClub, 1);
    ViewedClub = humanClub;
    for (int day = 0; day < kDaysPlayed; ++day) PlayDay();

    FillFrontEndTables();
  }

  static void PlayDay() {
    for (int16_t n = 0; n < NUM_FIXTURES; ++n) {
      if (Fixture_GetDay(n) != DayOfSeason) continue;
      const int16_t home = Fixture_GetHomeClub(n), away = Fixture_GetAwayClub(n);
      const int32_t hg = GameRandom() % 4, ag = GameRandom() % 3;
      Fixture_SetResult(n, hg, ag);
      Fixture_SetAttendance(n, 10000 + GameRandom() % 20000);
      Club_AddToBalance(home, 1000 * (10 + GameRandom() % 50));
      ClubEventLog_Add(static_cast<int16_t>(GameRandom() % PlayerCount), home, 0, static_cast<int16_t>(hg), 7);
      for (int k = 0; k < 3; ++k) {
        const int16_t player = static_cast<int16_t>(2 + GameRandom() % (PlayerCount - 2));
        if (Player_GetClub(player) < NUM_CLUBS)
          PlayerCareerLog_Add(player, Club_GetDbId(Player_GetClub(player)), 1, static_cast<int16_t>(GameRandom() % 2), 0);
      }
      Player_SetMorale(static_cast<int16_t>(GameRandom() % PlayerCount), static_cast<int32_t>(GameRandom() % 100));
      (void)away;
    }
    LeagueTable_Rebuild(DayOfSeason);
    SortLeagueTables();
    AdvanceDayCounters();
    ++DayOfSeason;
    ++DaysSinceFirstMatch;
  }

  // Team slot n from a byte pattern, as the team file keeps it.
  static void PatternTeam(int n, int seed) {
    Bytes bytes(TEAM_RECORD_SIZE);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 7 + static_cast<size_t>(seed));
    TeamRecord_Unpack(bytes.data(), &TeamSlots[n]);
  }

  // Every table of the front end and the human club a value of its own: the
  // custom tactics and a friendly team in every byte, the tactic
  // selections, the screens' words, a captain and takers, the European
  // honour labels and the transfer money.
  void FillFrontEndTables() {
    Bytes tactics(CUSTOM_TACTICS_SIZE);
    for (size_t i = 0; i < tactics.size(); ++i) tactics[i] = static_cast<uint8_t>(i * 7 + 3);
    CustomTactics_Unpack(tactics.data());
    TacticSelections[0] = 44;
    TacticSelections[1] = 3;
    for (int n = 0; n < TEAM_SLOTS; ++n) PatternTeam(n, 11 * n + 1);
    FirstManagerScreenWord = 0x1234;
    MatchViewByte = 2;
    MenuOptionWord = -7;
    TeamSelection = TeamSelectionState{{17, 16, 15, 0, 1, 2, 3, 4, 5}, 9, 1};
    HumanChoices.captain = 101;
    HumanChoices.cornerTaker = 102;
    HumanChoices.penaltyTaker = 103;
    HumanChoices.freeKick = 104;
    for (int w = 0; w < EURO_HONOUR_WORDS; ++w) EuroHonourWords[w] = static_cast<int16_t>(w == 2 ? -1 : humanClub + w);
    HumanTransferSpent = 12500000;
    HumanTransferReceived = 7250000;
    HumanSellOnReceived = 310000;
    // The deal tables and the transfer log hold deals too, the log's ring
    // wrapped once.
    TransferLogIndex = 9998;
    for (int16_t n = 0; n < 6; ++n) TransferLog_Append(n, static_cast<int16_t>(20 + n), static_cast<int16_t>(100 + n), 1000 * n);
    GNW_AddHumanSale(1, 40, 3);
    HumanDeals_AddPendingContract(1, 41);
    GNW_AddApproachedPlayer(1, 42);  // not saved
    std::strcpy(ManagerNameSaved, "Gaffer Athletic");
    // Two stored player searches, the second restored last.
    StoredSearches[2].used = 1;
    StoredSearches[2].criteria.minAge = 21;
    StoredSearches[2].criteria.priority[4] = 70;
    std::strcpy(StoredSearches[2].name, "Young wingers");
    StoredSearches[5].used = 1;
    StoredSearches[5].criteria.sortKey = 30;
    std::strcpy(StoredSearches[5].name, "Twenty-nine characters long!!");
    StoredSearchSlot = 5;
  }

  // A fresh program: every module as at start, the window up again.
  void FreshProgram() {
    ResetAllModules();
    StartWindowAndTimer();
    SaveGameStepProbe = RecordStep;
    LoadNamesFileHook = [] { RecordStep("LoadNamesFile", {}); };
  }

  // Changes to the world after a save, so a load that took anything would show.
  void ChangeWorld() {
    Club_SetBalance(humanClub, 123456);
    Player_SetWage(10, 77);
    Player_SetSurname(20, 999);
    ++DayOfSeason;
    ClubEventLog_Add(5, humanClub, 0, 1, 7);
    PlayerCareerLog_Add(30, Club_GetDbId(humanClub), 1, 1, 0);
    HonoursSeasons[0].bytes[0] ^= 0xFF;
    MenuStateWord = 9;
    LeagueTable_Rebuild(DayOfSeason);
    SortLeagueTables();
  }
};

TEST_F(SaveGameTest, TheFilesHaveTheirFixedLayout) {
  EXPECT_EQ(SaveFile_BlockCount(SAVE_FILE_GAME), SAV0_BLOCKS);
  EXPECT_EQ(SaveFile_BlockCount(SAVE_FILE_PERM), PRM0_BLOCKS);
  EXPECT_EQ(SaveFile_BlockCount(SAVE_FILE_TEAM), TEM1_BLOCKS);
  EXPECT_EQ(SaveFile_WorldImage(SAVE_FILE_GAME).size(), static_cast<size_t>(SAV0_DATA_SIZE));
  EXPECT_EQ(SaveFile_WorldImage(SAVE_FILE_PERM).size(), static_cast<size_t>(PRM0_DATA_SIZE));
  EXPECT_EQ(SaveFile_WorldImage(SAVE_FILE_TEAM).size(), static_cast<size_t>(TEAM_RECORD_SIZE));
  struct Size {
    SaveFileKind kind;
    int block;
    int32_t size;
  };
  const Size sizes[] = {
      {SAVE_FILE_GAME, 0, 168},      {SAVE_FILE_GAME, 1, 168},       {SAVE_FILE_GAME, 3, 1},
      {SAVE_FILE_GAME, 9, 800},      {SAVE_FILE_GAME, 12, 1750},     {SAVE_FILE_GAME, 14, 4},
      {SAVE_FILE_GAME, 31, 2},       {SAVE_FILE_GAME, 37, 10400},    {SAVE_FILE_GAME, 38, 693600},
      {SAVE_FILE_GAME, 39, 520068},  {SAVE_FILE_GAME, 40, 1400000},  {SAVE_FILE_GAME, 46, 8000},
      {SAVE_FILE_GAME, 49, 256},     {SAVE_FILE_GAME, 51, 160000},   {SAVE_FILE_GAME, 63, 64},
      {SAVE_FILE_GAME, 65, 288},     {SAVE_FILE_GAME, 71, 2200000},  {SAVE_FILE_GAME, 72, 500000},
      {SAVE_FILE_GAME, 77, 1618},    {SAVE_FILE_GAME, 85, 958},      {SAVE_FILE_GAME, 86, 684},
      {SAVE_FILE_GAME, 91, 3125},    {SAVE_FILE_GAME, 92, -1},       {SAVE_FILE_GAME, -1, -1},
      {SAVE_FILE_PERM, 0, 2000},     {SAVE_FILE_PERM, 4, 52000},     {SAVE_FILE_PERM, 5, 250000},
      {SAVE_FILE_PERM, 6, 0},        {SAVE_FILE_PERM, 7, 1800},      {SAVE_FILE_TEAM, 0, 5859},
  };
  for (const Size& s : sizes) EXPECT_EQ(SaveFile_BlockSize(s.kind, s.block), s.size) << s.kind << " " << s.block;

  ASSERT_EQ(SaveGameSlot(kSlot), SAVE_OK) << SaveGame_LastError();
  const Bytes game = ReadBytes(GamePath(kSlot)), perm = ReadBytes(PermPath(kSlot));
  ASSERT_EQ(game.size(), kGameFileSize);
  ASSERT_EQ(perm.size(), kPermFileSize);
  EXPECT_EQ(std::memcmp(game.data(), "DAT0SAV0", 8), 0);
  EXPECT_EQ(LoadI32(game.data() + 8), SAV0_DATA_SIZE + 4 * SAV0_BLOCKS);
  EXPECT_EQ(LoadI16(game.data() + 12), SAV0_BLOCKS);
  EXPECT_EQ(std::memcmp(perm.data(), "DAT0PRM0", 8), 0);
  EXPECT_EQ(std::memcmp(game.data() + game.size() - 8, "END0\0\0\0\0", 8), 0);
  EXPECT_FALSE(fs::exists("SaveData/save3.tmp"));
  EXPECT_FALSE(fs::exists("SaveData/perm3.tmp"));

  // Fields little-endian in their blocks; the record tables as they are.
  EXPECT_EQ(game[BlockAt(SAVE_FILE_GAME, SAV0_GAME_COUNTRY)], kCountry);
  EXPECT_EQ(LoadI16(&game[BlockAt(SAVE_FILE_GAME, SAV0_DAY_OF_SEASON)]), DayOfSeason);
  EXPECT_EQ(LoadI16(&game[BlockAt(SAVE_FILE_GAME, SAV0_PLAYER_COUNT)]), PlayerCount);
  EXPECT_EQ(LoadI32(&game[BlockAt(SAVE_FILE_GAME, 14)]), MoneyPool);
  EXPECT_EQ(LoadI16(&game[BlockAt(SAVE_FILE_GAME, 49) + 2]), CupSeedingList[1]);
  const uint8_t* levy = &game[BlockAt(SAVE_FILE_GAME, SAV0_GATE_LEVY_AND_COUNTRY)];
  EXPECT_EQ(levy[0], MoneyRate2);
  EXPECT_EQ(levy[1], kCountry);
  EXPECT_EQ(std::memcmp(&game[BlockAt(SAVE_FILE_GAME, SAV0_PLAYER_RECORDS)], PlayerRecords, sizeof PlayerRecords), 0);
  EXPECT_EQ(std::memcmp(&game[BlockAt(SAVE_FILE_GAME, SAV0_DIVISION_TABLE)], DivisionTable, sizeof DivisionTable), 0);
  EXPECT_EQ(std::memcmp(&game[BlockAt(SAVE_FILE_GAME, SAV0_SQUAD_PROGRESS)],
                        &game[BlockAt(SAVE_FILE_GAME, SAV0_SQUAD_PROGRESS_AGAIN)], 192),
            0);
  // The permanent file's last block: the minor clubs and the first identities again.
  const uint8_t* minor = &perm[BlockAt(SAVE_FILE_PERM, PRM0_MINOR_CLUBS)];
  EXPECT_EQ(std::memcmp(minor, MinorClubsBlock.minorClubs, sizeof MinorClubsBlock.minorClubs), 0);
  EXPECT_EQ(std::memcmp(minor + sizeof MinorClubsBlock.minorClubs, &perm[BlockAt(SAVE_FILE_PERM, PRM0_IDENTITIES)], 120),
            0);
  EXPECT_EQ(LoadI32(&perm[SizeWordAt(SAVE_FILE_PERM, 6)]), 0);  // the empty block: its size word alone
}

TEST_F(SaveGameTest, SaveLoadSaveGivesTheSameFilesAndRebuildsWhatIsNotSaved) {
  const WorldState made = WorldState::Now();
  ASSERT_GT(made.eventsUsed, 0);
  ASSERT_GT(made.careersUsed, 0);
  ASSERT_EQ(SaveGameSlot(kSlot), SAVE_OK) << SaveGame_LastError();
  EXPECT_STREQ(SaveGame_LastError(), "");

  FreshProgram();
  ASSERT_EQ(LoadGameSlot(kSlot), SAVE_OK) << SaveGame_LastError();
  ASSERT_EQ(SaveGameSlot(kSlot + 1), SAVE_OK) << SaveGame_LastError();
  EXPECT_TRUE(ReadBytes(GamePath(kSlot)) == ReadBytes(GamePath(kSlot + 1)));
  EXPECT_TRUE(ReadBytes(PermPath(kSlot)) == ReadBytes(PermPath(kSlot + 1)));

  // What is not saved is as it was: the league rows and their order, the
  // logs' counts, the ability-choice lists.
  const WorldState loaded = WorldState::Now();
  EXPECT_TRUE(loaded.game == made.game);
  EXPECT_TRUE(loaded.perm == made.perm);
  EXPECT_TRUE(loaded.leagueTable == made.leagueTable);
  EXPECT_TRUE(loaded.abilityChoice == made.abilityChoice);
  EXPECT_EQ(loaded.eventsUsed, made.eventsUsed);
  EXPECT_EQ(loaded.careersUsed, made.careersUsed);
  // The logs work on: an addition goes where it would have gone.
  const int16_t player = 40;
  PlayerCareerLog_Add(player, Club_GetDbId(Player_GetClub(player)), 1, 0, 0);
  PlayerCareerLogEntry entries[CAREER_ENTRIES_MAX];
  EXPECT_GT(PlayerCareerLog_GetEntries(player, entries), 0);

  // And the load's own steps, in order.
  EXPECT_EQ(ViewedClub, humanClub);
  EXPECT_EQ(MenuStateWord, 1);
  EXPECT_STREQ(ManagerNameWorking, "Gaffer Athletic");
  for (const char* call : {"CupDraw_Unpack", "BuildReputationTable", "UnpackCupDrawTable"})
    EXPECT_EQ(StepLog_Count(call), 1) << call;
  EXPECT_EQ(StepLog_Count("LoadNamesFile"), 1);
  // No transfer step: it would list and bid with the generator's numbers,
  // and the loaded game would no longer go on as the saved one.
  EXPECT_EQ(StepLog_Count("UpdateTransferWindows"), 0);
  EXPECT_EQ(StepLog_Count("PackCupDrawTable"), 1);  // the second save
}

// The last match's figures (block 75, seven int16 per side in their order)
// and event summary (block 76) go with the game; a loaded game's summary
// screen shows that match.
TEST_F(SaveGameTest, TheLastMatchsFiguresAndEventsComeBackWithTheGame) {
  for (int side = 0; side < 2; ++side) {
    for (int k = 0; k < 5; ++k) MatchStatsSummary[side].figures[k] = static_cast<int16_t>(10 * side + k + 1);
    MatchStatsSummary[side].possessionShare = static_cast<int16_t>(side == 0 ? 61 : 39);
    MatchStatsSummary[side].extra = static_cast<int16_t>(side == 0 ? 40 : -1);
  }
  std::memset(MatchGoalLog, 0, sizeof MatchGoalLog);
  StoreI16(MatchGoalLog[0] + LAST_EVENT_PLAYER, 40);
  MatchGoalLog[0][LAST_EVENT_FLAGS] = LAST_EVENT_GOAL << 1 | 1;
  MatchGoalLog[0][LAST_EVENT_GOAL_TYPE] = MATCH_GOAL_TYPE_PENALTY;
  MatchGoalLog[0][LAST_EVENT_MINUTE] = 12;
  StoreI16(MatchGoalLog[1] + LAST_EVENT_PLAYER, -1);
  MatchGoalLog[1][LAST_EVENT_FLAGS] = MATCH_GOAL_LOG_END << 1;
  ASSERT_EQ(SaveGameSlot(kSlot), SAVE_OK) << SaveGame_LastError();

  const Bytes game = ReadBytes(GamePath(kSlot));
  const uint8_t* figures = &game[BlockAt(SAVE_FILE_GAME, 75)];
  const int16_t expected[14] = {1, 2, 3, 4, 5, 61, 40, 11, 12, 13, 14, 15, 39, -1};
  for (int k = 0; k < 14; ++k) EXPECT_EQ(LoadI16(figures + 2 * k), expected[k]) << k;
  EXPECT_EQ(std::memcmp(&game[BlockAt(SAVE_FILE_GAME, 76)], MatchGoalLog, sizeof MatchGoalLog), 0);

  FreshProgram();
  LastMatchFixture = 7;
  ASSERT_EQ(LoadGameSlot(kSlot), SAVE_OK) << SaveGame_LastError();
  EXPECT_EQ(LastMatchFixture, -1) << "the fixture is found again";
  for (int side = 0; side < 2; ++side)
    for (int k = 0; k < 5; ++k) EXPECT_EQ(MatchStatsSummary[side].figures[k], 10 * side + k + 1);
  EXPECT_EQ(MatchStatsSummary[0].possessionShare, 61);
  EXPECT_EQ(MatchStatsSummary[0].extra, 40);
  EXPECT_EQ(MatchStatsSummary[1].extra, -1);

  MatchSummary_Build();
  const MatchSummaryView& v = MatchSummary_View();
  EXPECT_EQ(v.rows[0], 0);
  ASSERT_GE(v.rows[1], 1);
  EXPECT_EQ(std::string(MatchSummary_RowText(1, 0)), std::string(GNW_GetPlayerSurname(40)) + " 12 Pen.");
  EXPECT_EQ(v.stat[0][0], 1);
  EXPECT_EQ(v.stat[3][1], 15);
  EXPECT_STREQ(v.possession[0], "61%");
}

// The database clubs' reputations, which the wage demand of a player held
// abroad and a foreign club's asking price read, come back with the game.
TEST_F(SaveGameTest, TheDatabaseClubsReputationsComeBackWithTheGame) {
  std::vector<uint8_t> made(DbClubReputation, DbClubReputation + sizeof DbClubReputation);
  ASSERT_NE(std::count(made.begin(), made.end(), 0), static_cast<long>(made.size()));
  ASSERT_EQ(SaveGameSlot(kSlot), SAVE_OK) << SaveGame_LastError();
  FreshProgram();
  ASSERT_EQ(DbClub_GetReputation(1), 0);
  ASSERT_EQ(LoadGameSlot(kSlot), SAVE_OK) << SaveGame_LastError();
  EXPECT_TRUE(std::equal(made.begin(), made.end(), DbClubReputation));
}

// The words a load sets itself: the viewed club becomes the human club, the
// menu state word 1, the two in-game words 0, the working name the saved
// name. In the files only the viewed club can differ.
TEST_F(SaveGameTest, OnlyTheWordsTheLoadSetsDiffer) {
  ViewedClub = 55;
  InGameWords[0] = 3;
  InGameWords[1] = -4;
  ASSERT_EQ(SaveGameSlot(kSlot), SAVE_OK);
  ASSERT_EQ(LoadGameSlot(kSlot), SAVE_OK) << SaveGame_LastError();
  EXPECT_EQ(ViewedClub, humanClub);
  EXPECT_EQ(InGameWords[0], 0);
  EXPECT_EQ(InGameWords[1], 0);
  ASSERT_EQ(SaveGameSlot(kSlot + 1), SAVE_OK);
  const Bytes first = ReadBytes(GamePath(kSlot)), second = ReadBytes(GamePath(kSlot + 1));
  ASSERT_EQ(first.size(), second.size());
  const size_t viewed = BlockAt(SAVE_FILE_GAME, SAV0_VIEWED_CLUB);
  std::vector<size_t> differing;
  for (size_t i = 0; i < first.size(); ++i)
    if (first[i] != second[i]) differing.push_back(i);
  EXPECT_EQ(differing, (std::vector<size_t>{viewed}));
  EXPECT_EQ(LoadI16(&second[viewed]), humanClub);

  // Without a human club the viewed club is none.
  Club_SetControl(humanClub, 0);
  ASSERT_EQ(SaveGameSlot(kSlot), SAVE_OK);
  ASSERT_EQ(LoadGameSlot(kSlot), SAVE_OK);
  EXPECT_EQ(ViewedClub, -1);
}

TEST_F(SaveGameTest, LoadingTwiceCountsTheLeagueOnce) {
  const Bytes table(reinterpret_cast<const uint8_t*>(LeagueTable),
                    reinterpret_cast<const uint8_t*>(LeagueTable) + sizeof LeagueTable);
  ASSERT_EQ(SaveGameSlot(kSlot), SAVE_OK);
  ASSERT_EQ(LoadGameSlot(kSlot), SAVE_OK);
  ASSERT_EQ(LoadGameSlot(kSlot), SAVE_OK);
  EXPECT_EQ(std::memcmp(table.data(), LeagueTable, sizeof LeagueTable), 0);
  int32_t played = 0;
  for (const LeagueTableRow& row : LeagueTable) played += row.played;
  EXPECT_GT(played, 0);
}

TEST_F(SaveGameTest, TheLeagueIsRecountedFromTheDaysBeforeToday) {
  // A league fixture of today with a result does not count yet.
  int16_t today = -1;
  for (int16_t n = 0; n < NUM_FIXTURES && today < 0; ++n)
    if (Fixture_GetDay(n) >= DayOfSeason && Fixture_GetCompetition(n) == COMP_LEAGUE) today = n;
  ASSERT_GE(today, 0);
  while (DayOfSeason < Fixture_GetDay(today)) PlayDay();
  const LeagueTableRow before = LeagueTable[Fixture_GetHomeClub(today)];
  Fixture_SetResult(today, 2, 0);
  LeagueMovement[0] = MOVED_UP;
  RebuildLeagueTables();
  const LeagueTableRow& after = LeagueTable[Fixture_GetHomeClub(today)];
  EXPECT_EQ(after.played, before.played);
  EXPECT_EQ(after.points, before.points);
  EXPECT_EQ(after.position, before.position);
  EXPECT_EQ(LeagueMovement[0], MOVED_NOT);
}

// ---- damaged, foreign and wrong files ----

struct Damage {
  const char* name;
  bool perm;                  // the permanent file, else the game file
  void (*apply)(Bytes& file);
  int code;
  const char* message;        // a regular expression
};

void SetGameWord(Bytes& f, int block, int16_t value) { StoreI16(&f[BlockAt(SAVE_FILE_GAME, block)], value); }

// A file of the first `count` blocks (header fixed up).
void KeepBlocks(Bytes& f, SaveFileKind kind, int count) {
  const size_t end = SizeWordAt(kind, count);
  Bytes out(f.begin(), f.begin() + static_cast<long>(end));
  out.insert(out.end(), f.end() - 8, f.end());
  int32_t total = 0;
  for (int b = 0; b < count; ++b) total += 4 + SaveFile_BlockSize(kind, b);
  StoreI32(&out[8], total);
  StoreI16(&out[12], static_cast<int16_t>(count));
  f = out;
}

const Damage kDamages[] = {
    {"empty game file", false, [](Bytes& f) { f.clear(); }, SAVE_READ_FAILED, "shorter than its 16-byte header"},
    {"game file a byte short", false, [](Bytes& f) { f.pop_back(); }, SAVE_READ_FAILED, "ends before its trailer"},
    {"game file cut in the player records", false, [](Bytes& f) { f.resize(BlockAt(SAVE_FILE_GAME, 40) + 1000); },
     SAVE_READ_FAILED, "block 40: the file ends inside a block"},
    {"game file cut before a size word", false, [](Bytes& f) { f.resize(SizeWordAt(SAVE_FILE_GAME, 60) + 2); },
     SAVE_READ_FAILED, "block 60: the file ends before a block's size word"},
    {"game file a byte long", false, [](Bytes& f) { f.push_back(0); }, SAVE_WRONG_FILE, "goes on after its trailer"},
    {"not a container", false, [](Bytes& f) { f[0] = 'd'; }, SAVE_WRONG_FILE, "no DAT0 container"},
    {"header padding", false, [](Bytes& f) { f[14] = 1; }, SAVE_WRONG_FILE, "no DAT0 container"},
    {"permanent file for the game", false, [](Bytes& f) { std::memcpy(&f[4], "PRM0", 4); }, SAVE_WRONG_FILE,
     "save3: the container's tag differs: the file is no SAV0 file"},
    {"team file for the permanent file", true, [](Bytes& f) { std::memcpy(&f[4], "TEM1", 4); }, SAVE_WRONG_FILE,
     "perm3: the container's tag differs: the file is no PRM0 file"},
    {"more blocks than the table", false, [](Bytes& f) { StoreI16(&f[12], SAV0_BLOCKS + 1); }, SAVE_WRONG_FILE,
     "more blocks than the table"},
    {"total length", false, [](Bytes& f) { f[9] ^= 0x10; }, SAVE_WRONG_FILE, "total length"},
    {"a block's size", false, [](Bytes& f) { f[SizeWordAt(SAVE_FILE_GAME, 40)] ^= 1; }, SAVE_WRONG_FILE,
     "block 40: a block's size differs from the table's \\(1400000 bytes\\)"},
    {"fewer blocks", false, [](Bytes& f) { KeepBlocks(f, SAVE_FILE_GAME, 91); }, SAVE_WRONG_FILE,
     "holds 91 of the 92 blocks"},
    {"permanent file with fewer blocks", true, [](Bytes& f) { KeepBlocks(f, SAVE_FILE_PERM, 5); }, SAVE_WRONG_FILE,
     "perm3: the file holds 5 of the 8 blocks"},
    {"trailer", false, [](Bytes& f) { f[f.size() - 6] = 'N'; }, SAVE_WRONG_FILE, "trailer is not END0"},
    {"trailer padding", false, [](Bytes& f) { f[f.size() - 2] = 1; }, SAVE_WRONG_FILE, "trailer is not END0"},
    {"permanent file a byte short", true, [](Bytes& f) { f.pop_back(); }, SAVE_PERM_FAILED, "perm3: .*trailer"},
    {"game country", false, [](Bytes& f) { f[BlockAt(SAVE_FILE_GAME, SAV0_GAME_COUNTRY)] = 9; }, SAVE_WRONG_FILE,
     "game country 9 is outside 0-8"},
    {"the game country's two bytes", false,
     [](Bytes& f) { f[BlockAt(SAVE_FILE_GAME, SAV0_GATE_LEVY_AND_COUNTRY) + 1] = 2; }, SAVE_WRONG_FILE,
     "two game country bytes differ \\(0, 2\\)"},
    {"weekday", false, [](Bytes& f) { SetGameWord(f, SAV0_WEEKDAY, 7); }, SAVE_WRONG_FILE, "weekday 7 is outside 0-6"},
    {"month", false, [](Bytes& f) { SetGameWord(f, SAV0_MONTH, -1); }, SAVE_WRONG_FILE, "month -1 is outside 0-11"},
    {"day of the month", false, [](Bytes& f) { SetGameWord(f, SAV0_DAY_OF_MONTH, 0); }, SAVE_WRONG_FILE,
     "day of the month 0"},
    {"day of the season", false, [](Bytes& f) { SetGameWord(f, SAV0_DAY_OF_SEASON, 367); }, SAVE_WRONG_FILE,
     "day of the season 367"},
    {"player count", false, [](Bytes& f) { SetGameWord(f, SAV0_PLAYER_COUNT, 25001); }, SAVE_WRONG_FILE,
     "player count 25001 is outside 0-25000"},
    {"player count bit flip", false, [](Bytes& f) { f[BlockAt(SAVE_FILE_GAME, SAV0_PLAYER_COUNT) + 1] ^= 0x80; },
     SAVE_WRONG_FILE, "player count -"},
    {"total player count", false, [](Bytes& f) { SetGameWord(f, SAV0_PLAYER_TOTAL_COUNT, 5); }, SAVE_WRONG_FILE,
     "total player count 5 is outside"},
    {"transfer log index", false, [](Bytes& f) { SetGameWord(f, SAV0_TRANSFER_LOG_INDEX, 10001); }, SAVE_WRONG_FILE,
     "transfer log write index 10001"},
    {"a transfer log entry's player", false,
     [](Bytes& f) { StoreI16(&f[BlockAt(SAVE_FILE_GAME, SAV0_TRANSFER_LOG) + 16 * 9999 + 4], 25000); },
     SAVE_WRONG_FILE, "transfer log entry 9999: player 25000 is outside 0-"},
    {"a transfer log entry's month", false,
     [](Bytes& f) { StoreI16(&f[BlockAt(SAVE_FILE_GAME, SAV0_TRANSFER_LOG) + 16 * 2 + 12], 12); },
     SAVE_WRONG_FILE, "transfer log entry 2: month 12 is outside 0-11"},
    {"a transfer log entry's club", false,
     [](Bytes& f) { StoreI16(&f[BlockAt(SAVE_FILE_GAME, SAV0_TRANSFER_LOG) + 16 * 7], -2); },
     SAVE_WRONG_FILE, "transfer log entry 7: selling club -2 is outside 0-1199"},
    {"an agreed sale's club", false, [](Bytes& f) { StoreI16(&f[BlockAt(SAVE_FILE_GAME, SAV0_DEAL_SALE_CLUBS)], 250); },
     SAVE_WRONG_FILE, "an agreed sale names club 250"},
    {"an agreed sale without its club", false,
     [](Bytes& f) { StoreI16(&f[BlockAt(SAVE_FILE_GAME, SAV0_DEAL_SALE_CLUBS)], -1); }, SAVE_WRONG_FILE,
     "an agreed sale names club -1"},
    {"a pending contract's player", false,
     [](Bytes& f) { StoreI16(&f[BlockAt(SAVE_FILE_GAME, SAV0_DEAL_CONTRACTS) + 6], -5); }, SAVE_WRONG_FILE,
     "a pending contract names player -5"},
    {"a short-listed player", false,
     [](Bytes& f) { StoreI16(&f[BlockAt(SAVE_FILE_GAME, SAV0_SHORT_LIST) + 2 * 39], 25000); }, SAVE_WRONG_FILE,
     "the short list names player 25000"},
    {"the job offer's club", false, [](Bytes& f) { StoreI16(&f[BlockAt(SAVE_FILE_GAME, SAV0_JOB_OFFER)], 250); },
     SAVE_WRONG_FILE, "the job offer is damaged"},
    {"the snapshot's two copies", false, [](Bytes& f) { f[BlockAt(SAVE_FILE_GAME, SAV0_SQUAD_PROGRESS_AGAIN)] ^= 4; },
     SAVE_WRONG_FILE, "two copies of the squad progress snapshot differ"},
    {"fixture order", false,
     [](Bytes& f) {
       uint8_t* first = &f[BlockAt(SAVE_FILE_GAME, SAV0_FIXTURES)];
       const uint32_t nextDay = LoadU32(first + FIXTURE_RECORD_SIZE) & 0x1FF;
       StoreU32(first, (LoadU32(first) & ~0x1FFu) | (nextDay + 1));  // a later day before it
     },
     SAVE_WRONG_FILE, "fixture 1 \\(day [0-9]+\\) stands after a fixture of day [0-9]+"},
    {"empty slot before a fixture", false,
     [](Bytes& f) { StoreU32(&f[BlockAt(SAVE_FILE_GAME, SAV0_FIXTURES)], 511); }, SAVE_WRONG_FILE,
     "fixture 1 \\(day .*\\) stands after a fixture of day 511"},
    {"competition code", false,
     [](Bytes& f) {
       uint8_t* first = &f[BlockAt(SAVE_FILE_GAME, SAV0_FIXTURES)];
       StoreU32(first, LoadU32(first) | (119u << 9));
     },
     SAVE_WRONG_FILE, "fixture 0 has competition code 119"},
    {"a division table place naming no world club", false,
     [](Bytes& f) { f[BlockAt(SAVE_FILE_GAME, SAV0_DIVISION_TABLE) + 5] = 250; }, SAVE_WRONG_FILE,
     "the division table names club 250"},
    {"a division club list naming no world club", false,
     [](Bytes& f) { StoreI16(&f[BlockAt(SAVE_FILE_GAME, 65)], 400); }, SAVE_WRONG_FILE,
     "the division club lists names club 400"},
    {"a title holder naming no world club", false,
     [](Bytes& f) { f[BlockAt(SAVE_FILE_GAME, 37) + 3 * 208 + 2] = 251; }, SAVE_WRONG_FILE,
     "the roll of honour names club 251"},
    {"a seeding list entry naming no club", false,
     [](Bytes& f) { StoreI16(&f[BlockAt(SAVE_FILE_GAME, 49) + 2], -7); }, SAVE_WRONG_FILE,
     "the cup seeding list names club -7"},
    {"a stored search's name without its end", false,
     [](Bytes& f) {
       std::memset(&f[BlockAt(SAVE_FILE_GAME, SAV0_STORED_SEARCHES) + 3 * SEARCH_SLOT_SIZE + 4 + SEARCH_CRITERIA_SIZE],
                   'A', SEARCH_NAME_SIZE);
     },
     SAVE_WRONG_FILE, "stored search 3 has a name without its end"},
    {"the stored search restored last", false,
     [](Bytes& f) { StoreI16(&f[BlockAt(SAVE_FILE_GAME, SAV0_STORED_SEARCHES) + 8 * SEARCH_SLOT_SIZE], 8); },
     SAVE_WRONG_FILE, "the stored search restored last is 8"},
    {"a stored search's sort key", false,
     [](Bytes& f) { f[BlockAt(SAVE_FILE_GAME, SAV0_STORED_SEARCHES) + 5 * SEARCH_SLOT_SIZE + 4 + 6] = 40; },
     SAVE_WRONG_FILE, "stored search 5 has sort key 40"},
    {"a stored search's side", false,
     [](Bytes& f) { f[BlockAt(SAVE_FILE_GAME, SAV0_STORED_SEARCHES) + 2 * SEARCH_SLOT_SIZE + 4 + 97] = 5; },
     SAVE_WRONG_FILE, "stored search 2 has side choice 5"},
    {"the identities' two copies", true,
     [](Bytes& f) { f[BlockAt(SAVE_FILE_PERM, PRM0_MINOR_CLUBS) + 1700] ^= 1; }, SAVE_WRONG_FILE,
     "perm3: the two copies of the first player identities differ"},
};

TEST_F(SaveGameTest, BadFilesAreRefusedAndChangeNothing) {
  ASSERT_EQ(SaveGameSlot(kSlot), SAVE_OK);
  const Bytes game = ReadBytes(GamePath(kSlot)), perm = ReadBytes(PermPath(kSlot));
  const WorldState saved = WorldState::Now();
  ChangeWorld();
  const WorldState changed = WorldState::Now();
  ASSERT_FALSE(changed.game == saved.game);
  ASSERT_FALSE(changed.perm == saved.perm);

  for (const Damage& d : kDamages) {
    SCOPED_TRACE(d.name);
    Bytes file = d.perm ? perm : game;
    d.apply(file);
    WriteBytes(GamePath(kSlot), d.perm ? game : file);
    WriteBytes(PermPath(kSlot), d.perm ? file : perm);
    EXPECT_EQ(LoadGameSlot(kSlot), d.code);
    EXPECT_TRUE(std::regex_search(SaveGame_LastError(), std::regex(d.message))) << SaveGame_LastError();
    EXPECT_TRUE(WorldState::Now() == changed);
    // The load wrote nothing.
    EXPECT_TRUE(ReadBytes(GamePath(kSlot)) == (d.perm ? game : file));
    EXPECT_TRUE(ReadBytes(PermPath(kSlot)) == (d.perm ? file : perm));
  }

  // Missing files.
  WriteBytes(GamePath(kSlot), game);
  fs::remove(PermPath(kSlot));
  EXPECT_EQ(LoadGameSlot(kSlot), SAVE_PERM_FAILED);
  EXPECT_TRUE(std::regex_search(SaveGame_LastError(), std::regex("perm3: cannot open")));
  EXPECT_EQ(LoadGameSlot(9), SAVE_OPEN_FAILED);
  EXPECT_TRUE(std::regex_search(SaveGame_LastError(), std::regex("save9: cannot open")));
  EXPECT_TRUE(WorldState::Now() == changed);

  // The sound pair loads after all that.
  WriteBytes(PermPath(kSlot), perm);
  EXPECT_EQ(LoadGameSlot(kSlot), SAVE_OK) << SaveGame_LastError();
  EXPECT_STREQ(SaveGame_LastError(), "");
  EXPECT_FALSE(WorldState::Now() == changed);
}

// Every bit of the container's structure: the header, the size words of a
// few blocks and the trailer. Each flip is refused and changes nothing.
TEST_F(SaveGameTest, EveryFlippedBitOfTheContainerIsRefused) {
  ASSERT_EQ(SaveGameSlot(kSlot), SAVE_OK);
  const Bytes game = ReadBytes(GamePath(kSlot));
  ChangeWorld();
  const WorldState changed = WorldState::Now();
  std::vector<size_t> positions;
  for (size_t i = 0; i < 16; ++i) positions.push_back(i);
  for (int block : std::initializer_list<int>{0, SAV0_GAME_COUNTRY, SAV0_PLAYER_RECORDS, SAV0_CAREER_LOG, SAV0_BLOCKS - 1})
    for (size_t i = 0; i < 4; ++i) positions.push_back(SizeWordAt(SAVE_FILE_GAME, block) + i);
  for (size_t i = 8; i > 0; --i) positions.push_back(game.size() - i);
  // One byte of the file changed in place, and back after the load.
  auto setByte = [](size_t at, uint8_t value) {
    std::fstream file(GamePath(kSlot), std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(static_cast<std::streamoff>(at));
    file.put(static_cast<char>(value));
  };
  int refused = 0;
  for (size_t at : positions) {
    for (int bit = 0; bit < 8; ++bit) {
      setByte(at, static_cast<uint8_t>(game[at] ^ (1 << bit)));
      const int code = LoadGameSlot(kSlot);
      setByte(at, game[at]);
      EXPECT_LT(code, 0) << "byte " << at << " bit " << bit;
      EXPECT_STRNE(SaveGame_LastError(), "");
      refused += code < 0;
    }
  }
  EXPECT_EQ(refused, static_cast<int>(positions.size()) * 8);
  EXPECT_TRUE(WorldState::Now() == changed);
}

TEST_F(SaveGameTest, ADamagedCupDrawTableIsRefused) {
  ASSERT_EQ(SaveGameSlot(kSlot), SAVE_OK);
  ChangeWorld();
  const WorldState changed = WorldState::Now();
  StepLog_Answer("CupDraw_Unpack", [](const std::vector<int32_t>&) -> int32_t { return -5; });
  EXPECT_EQ(LoadGameSlot(kSlot), SAVE_WRONG_FILE);
  EXPECT_TRUE(std::regex_search(SaveGame_LastError(), std::regex("cup draw table is damaged \\(-5\\)")));
  EXPECT_TRUE(WorldState::Now() == changed);
  EXPECT_EQ(StepLog_Count("UnpackCupDrawTable"), 0);
}

// ---- failed writes ----

class FailedSaveTest : public SaveGameTest {
 protected:
  Bytes oldGame, oldPerm;
  void SetUp() override {
    SaveGameTest::SetUp();
    ASSERT_EQ(SaveGameSlot(kSlot), SAVE_OK);
    oldGame = ReadBytes(GamePath(kSlot));
    oldPerm = ReadBytes(PermPath(kSlot));
    ChangeWorld();
  }
  void ExpectOldSaveAndNoTemporaries() {
    EXPECT_TRUE(ReadBytes(GamePath(kSlot)) == oldGame);
    EXPECT_TRUE(ReadBytes(PermPath(kSlot)) == oldPerm);
    EXPECT_FALSE(fs::is_regular_file("SaveData/save3.tmp"));
    EXPECT_FALSE(fs::is_regular_file("SaveData/perm3.tmp"));
  }
};

TEST_F(FailedSaveTest, AGameFileThatCannotBeCreated) {
  fs::create_directory("SaveData/save3.tmp");  // in the way of the temporary file
  EXPECT_EQ(SaveGameSlot(kSlot), SAVE_OPEN_FAILED);
  EXPECT_TRUE(std::regex_search(SaveGame_LastError(), std::regex("save3: cannot create SaveData.save3.tmp")));
  ExpectOldSaveAndNoTemporaries();
  EXPECT_TRUE(fs::is_directory("SaveData/save3.tmp"));
}

TEST_F(FailedSaveTest, APermanentFileThatCannotBeCreated) {
  fs::create_directory("SaveData/perm3.tmp");
  EXPECT_EQ(SaveGameSlot(kSlot), SAVE_PERM_FAILED);
  EXPECT_TRUE(std::regex_search(SaveGame_LastError(), std::regex("perm3: cannot create")));
  ExpectOldSaveAndNoTemporaries();  // the game file written first is not put in place either
}

TEST_F(FailedSaveTest, AFileThatCannotBeWrittenWhole) {
  // The file system refuses files over 1 MB: the game file fails half way.
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  rlimit small = old;
  small.rlim_cur = 1 << 20;
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const int code = SaveGameSlot(kSlot);
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(code, SAVE_WRITE_FAILED);
  EXPECT_TRUE(std::regex_search(SaveGame_LastError(), std::regex("save3: a block could not be written")))
      << SaveGame_LastError();
  ExpectOldSaveAndNoTemporaries();
}

TEST_F(FailedSaveTest, AFileThatCannotReplaceTheOldOne) {
  fs::remove(GamePath(kSlot));
  fs::create_directory(GamePath(kSlot));  // a folder where the game file goes
  EXPECT_EQ(SaveGameSlot(kSlot), SAVE_CLOSE_FAILED);
  EXPECT_TRUE(std::regex_search(SaveGame_LastError(), std::regex("new file could not replace the old one")));
  EXPECT_TRUE(ReadBytes(PermPath(kSlot)) == oldPerm);
  EXPECT_FALSE(fs::exists("SaveData/save3.tmp"));
  EXPECT_FALSE(fs::exists("SaveData/perm3.tmp"));
}

TEST_F(FailedSaveTest, NoSaveFolderAndATableThatCannotBePacked) {
  fs::rename("SaveData", "Elsewhere");
  EXPECT_EQ(SaveGameSlot(kSlot), SAVE_OPEN_FAILED);
  EXPECT_EQ(SavePermFile(kSlot), SAVE_OPEN_FAILED);
  fs::rename("Elsewhere", "SaveData");
  ExpectOldSaveAndNoTemporaries();

  StepLog_Answer("PackCupDrawTable", [](const std::vector<int32_t>&) -> int32_t { return -2; });
  EXPECT_EQ(SaveGameSlot(kSlot), SAVE_WRITE_FAILED);
  EXPECT_TRUE(std::regex_search(SaveGame_LastError(), std::regex("cup draw table cannot be packed \\(-2\\)")));
  ExpectOldSaveAndNoTemporaries();
}

// ---- the slot's two files as a pair ----

// The file layer refusing operations that change the disk: from the n-th on
// (a stop: the program died before it) or the n-th alone (a failure).
struct FileOpFault {
  static inline int at = -1, seen = 0;
  static inline bool stop = false;
  static bool Hook(PlatFileOp, const char*, const char*) {
    const int n = seen++;
    return stop ? n < at : n != at;
  }
  FileOpFault(int n, bool stopHere) {
    at = n;
    seen = 0;
    stop = stopHere;
    PlatSetFileOpHook(Hook);
  }
  ~FileOpFault() { PlatSetFileOpHook(nullptr); }
};

class SavePairTest : public SaveGameTest {
 protected:
  Bytes oldGame, oldPerm, newGame, newPerm;
  WorldState oldWorld, newWorld;
  // The old pair in slot 3, the new world saved in slot 4.
  void SetUp() override {
    SaveGameTest::SetUp();
    ASSERT_EQ(SaveGameSlot(kSlot), SAVE_OK);
    oldGame = ReadBytes(GamePath(kSlot));
    oldPerm = ReadBytes(PermPath(kSlot));
    oldWorld = WorldState::Now();
    ChangeWorld();
    ASSERT_EQ(SaveGameSlot(kSlot + 1), SAVE_OK);
    newGame = ReadBytes(GamePath(kSlot + 1));
    newPerm = ReadBytes(PermPath(kSlot + 1));
    newWorld = WorldState::Now();
    ASSERT_FALSE(oldWorld.perm == newWorld.perm);
  }
  // Slot 3 holds the old pair and nothing else.
  void PutOldPair() {
    for (const auto& entry : fs::directory_iterator("SaveData")) {
      const std::string name = entry.path().filename().string();
      if (name.rfind("save3", 0) == 0 || name.rfind("perm3", 0) == 0) fs::remove_all(entry.path());
    }
    WriteBytes(GamePath(kSlot), oldGame);
    WriteBytes(PermPath(kSlot), oldPerm);
  }
  bool WorldIs(const WorldState& w) {
    const WorldState now = WorldState::Now();
    return now.game == w.game && now.perm == w.perm;
  }
  bool FilesAre(const Bytes& game, const Bytes& perm) {
    return ReadBytes(GamePath(kSlot)) == game && ReadBytes(PermPath(kSlot)) == perm;
  }
};

// A save of the new world over the old pair stopped or failed at each of its
// steps in turn. A failed save leaves the old files; whatever happened, the
// next program's load finds the old pair or the new one whole and plays on.
TEST_F(SavePairTest, AStopOrAFailureAtAnyStepOfASaveLeavesAWholePair) {
  PutOldPair();
  ASSERT_EQ(LoadGameSlot(kSlot + 1), SAVE_OK);
  int steps = 0;
  {
    const FileOpFault none(-1, false);
    ASSERT_EQ(SaveGameSlot(kSlot), SAVE_OK) << SaveGame_LastError();
    steps = FileOpFault::seen;
  }
  ASSERT_TRUE(FilesAre(newGame, newPerm));
  ASSERT_GE(steps, 4);  // two files written, two put in place

  int oldPairs = 0, newPairs = 0;
  for (const bool stop : {true, false}) {
    for (int step = 0; step < steps; ++step) {
      SCOPED_TRACE(std::string(stop ? "stopped" : "failed") + " at step " + std::to_string(step));
      PutOldPair();
      ASSERT_EQ(LoadGameSlot(kSlot + 1), SAVE_OK) << SaveGame_LastError();
      int code = SAVE_OK;
      {
        const FileOpFault fault(step, stop);
        code = SaveGameSlot(kSlot);
      }
      if (!stop && code != SAVE_OK) {
        EXPECT_STRNE(SaveGame_LastError(), "");
        EXPECT_TRUE(FilesAre(oldGame, oldPerm));
      }
      FreshProgram();
      ASSERT_EQ(LoadGameSlot(kSlot), SAVE_OK) << SaveGame_LastError();
      const bool old = WorldIs(oldWorld), fresh = WorldIs(newWorld);
      EXPECT_TRUE(old || fresh);
      if (!stop) {
        EXPECT_EQ(fresh, code == SAVE_OK);
      }
      EXPECT_TRUE(old ? FilesAre(oldGame, oldPerm) : FilesAre(newGame, newPerm));
      EXPECT_FALSE(fs::exists("SaveData/perm3.old"));
      oldPairs += old;
      newPairs += fresh;
      PlayDay();
    }
  }
  EXPECT_GT(oldPairs, 0);
  EXPECT_GT(newPairs, 0);
}

// Files of two saves put side by side by hand: refused, and nothing taken.
TEST_F(SavePairTest, APairThatDoesNotBelongTogetherIsRefused) {
  const WorldState before = WorldState::Now();
  const struct {
    const char* name;
    const Bytes &game, &perm;
  } mixes[] = {
      {"the old permanent file beside the new game file", newGame, oldPerm},
      {"the new permanent file beside the old game file", oldGame, newPerm},
  };
  for (const auto& mix : mixes) {
    SCOPED_TRACE(mix.name);
    WriteBytes(GamePath(kSlot), mix.game);
    WriteBytes(PermPath(kSlot), mix.perm);
    EXPECT_EQ(LoadGameSlot(kSlot), SAVE_WRONG_FILE);
    EXPECT_TRUE(std::regex_search(SaveGame_LastError(),
                                  std::regex("save3 and SaveData.perm3 do not belong together")))
        << SaveGame_LastError();
    EXPECT_TRUE(WorldState::Now() == before);
    EXPECT_TRUE(FilesAre(mix.game, mix.perm));
  }
  PutOldPair();
  EXPECT_EQ(LoadGameSlot(kSlot), SAVE_OK) << SaveGame_LastError();
  EXPECT_TRUE(WorldIs(oldWorld));
}

// ---- the CD slot, the permanent file alone, the exported team ----

TEST_F(SaveGameTest, SlotOneHundredIsReadFromTheCd) {
  EXPECT_EQ(SaveFile_Name(SAVE_FILE_GAME, 100, true), "D:\\SaveData\\save100");
  EXPECT_EQ(SaveFile_Name(SAVE_FILE_PERM, 100, true), "D:\\SaveData\\perm100");
  EXPECT_EQ(SaveFile_Name(SAVE_FILE_GAME, 100, false), "SaveData\\save100");
  EXPECT_EQ(SaveFile_Name(SAVE_FILE_PERM, 12, true), "SaveData\\perm12");
  EXPECT_EQ(SaveFile_Name(SAVE_FILE_TEAM, 0, true), "a:\\SaveTeam");

  setenv("GAFFERON_CD", "disc", 1);
  ASSERT_EQ(SaveGameSlot(100), SAVE_OK);  // written locally
  EXPECT_TRUE(fs::exists("SaveData/save100"));
  fs::create_directories("disc/savedata");
  fs::rename("SaveData/save100", "disc/savedata/SAVE100");
  fs::rename("SaveData/perm100", "disc/savedata/PERM100");
  const WorldState made = WorldState::Now();
  ChangeWorld();
  EXPECT_EQ(LoadGameSlot(100), SAVE_OK) << SaveGame_LastError();
  EXPECT_TRUE(WorldState::Now().game == made.game);
}

TEST_F(SaveGameTest, ThePermanentFileAlone) {
  ASSERT_EQ(SavePermFile(kSlot), SAVE_OK);
  EXPECT_EQ(ReadBytes(PermPath(kSlot)).size(), kPermFileSize);
  const WorldState made = WorldState::Now();
  Player_SetSurname(20, 999);
  std::memset(AbilityStatsChoice, 0, sizeof AbilityStatsChoice);
  std::memset(&PlayerStatTables, 0, sizeof PlayerStatTables);
  EXPECT_EQ(LoadPermFile(kSlot), SAVE_OK);
  const WorldState loaded = WorldState::Now();
  EXPECT_TRUE(loaded.perm == made.perm);
  EXPECT_TRUE(loaded.abilityChoice == made.abilityChoice);  // worked out again from the templates

  const Bytes good = ReadBytes(PermPath(kSlot));
  Bytes file = good;
  std::memcpy(&file[4], "SAV0", 4);
  WriteBytes(PermPath(kSlot), file);
  EXPECT_EQ(LoadPermFile(kSlot), SAVE_WRONG_FILE);
  file = good;
  file.resize(100);
  WriteBytes(PermPath(kSlot), file);
  EXPECT_EQ(LoadPermFile(kSlot), SAVE_READ_FAILED);
  EXPECT_EQ(LoadPermFile(kSlot + 1), SAVE_OPEN_FAILED);
  EXPECT_TRUE(WorldState::Now() == loaded);
}

TEST_F(SaveGameTest, TheExportedTeam) {
  fs::create_directories("export");
  auto slotBytes = [](int n) {
    Bytes bytes(TEAM_RECORD_SIZE);
    TeamRecord_Pack(TeamSlots[n], bytes.data());
    return bytes;
  };
  auto allSlots = [&] {
    Bytes all;
    for (int n = 0; n < TEAM_SLOTS; ++n) {
      const Bytes one = slotBytes(n);
      all.insert(all.end(), one.begin(), one.end());
    }
    return all;
  };
  Bytes team(TEAM_RECORD_SIZE);
  for (int i = 0; i < TEAM_RECORD_SIZE; ++i) team[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
  TeamRecord_Unpack(team.data(), &TeamSlots[TEAM_EXPORT_SLOT]);
  ASSERT_EQ(SaveTeamFile(), SAVE_OK) << SaveGame_LastError();
  const Bytes file = ReadBytes("export/SaveTeam");
  ASSERT_EQ(file.size(), static_cast<size_t>(16 + 4 + TEAM_RECORD_SIZE + 8));
  EXPECT_EQ(std::memcmp(file.data() + 4, "TEM1", 4), 0);

  EXPECT_TRUE(Bytes(file.begin() + 20, file.end() - 8) == team) << "the record's bytes as they were";
  TeamSlots_Reset();
  EXPECT_EQ(LoadTeamFile(0), SAVE_OK);
  EXPECT_TRUE(slotBytes(0) == team);
  EXPECT_TRUE(slotBytes(TEAM_EXPORT_SLOT) == team);
  EXPECT_TRUE(slotBytes(1) == Bytes(TEAM_RECORD_SIZE, 0));

  // Damaged or foreign files change no slot; a file without the block is taken.
  const Bytes slots = allSlots();
  struct Case {
    Bytes bytes;
    int code;
  };
  Bytes shortFile = file, foreign = file, otherSize = file;
  shortFile.resize(1000);
  std::memcpy(&foreign[4], "OPT0", 4);
  StoreI32(&otherSize[16], TEAM_RECORD_SIZE - 1);
  for (const Case& c : {Case{shortFile, SAVE_READ_FAILED}, Case{foreign, SAVE_READ_FAILED},
                        Case{otherSize, SAVE_READ_FAILED}}) {
    WriteBytes("export/SaveTeam", c.bytes);
    EXPECT_EQ(LoadTeamFile(1), c.code);
    EXPECT_TRUE(allSlots() == slots);
  }
  const uint8_t noBlocks[24] = {'D', 'A', 'T', '0', 'T', 'E', 'M', '1', 0, 0, 0, 0, 0, 0, 0, 0,
                                'E', 'N', 'D', '0', 0, 0, 0, 0};
  WriteBytes("export/SaveTeam", Bytes(noBlocks, noBlocks + sizeof noBlocks));
  EXPECT_EQ(LoadTeamFile(1), SAVE_OK);
  EXPECT_TRUE(slotBytes(1) == team);

  EXPECT_EQ(LoadTeamFile(3), SAVE_NO_TEAM_SLOT);
  EXPECT_EQ(CopyLoadedTeamToSlot(-1), SAVE_NO_TEAM_SLOT);
  fs::remove_all("export");
  EXPECT_EQ(LoadTeamFile(0), SAVE_OPEN_FAILED);
  EXPECT_EQ(SaveTeamFile(), SAVE_OPEN_FAILED);
}

// The stored player searches and the one restored last come back from the
// file byte for byte, and the next opening of the search screen restores it.
TEST_F(SaveGameTest, TheStoredSearchesComeBackWithTheGame) {
  ASSERT_EQ(SaveGameSlot(kSlot), SAVE_OK);
  const StoredSearch saved2 = StoredSearches[2], saved5 = StoredSearches[5];
  FreshProgram();
  EXPECT_EQ(StoredSearches[2].used, 0);
  EXPECT_EQ(StoredSearchSlot, -1);
  ASSERT_EQ(LoadGameSlot(kSlot), SAVE_OK) << SaveGame_LastError();
  EXPECT_EQ(StoredSearchSlot, 5);
  EXPECT_EQ(StoredSearches[2].used, 1);
  EXPECT_STREQ(StoredSearches[2].name, saved2.name);
  EXPECT_EQ(StoredSearches[2].criteria.minAge, 21);
  EXPECT_EQ(StoredSearches[2].criteria.priority[4], 70);
  EXPECT_STREQ(StoredSearches[5].name, saved5.name);
  EXPECT_EQ(StoredSearches[5].criteria.sortKey, 30);
  EXPECT_EQ(StoredSearchRestoreDue, 1);
}

// Every table of the front end and the human club goes with the game, each
// field little-endian in its block, and comes back whole after a fresh
// start: the custom tactics and tactic selections, the screens' words, the
// squad duties, the European honour labels and the transfer money; the
// exported team goes through its own file and back.
TEST_F(SaveGameTest, TheFrontEndsAndTheHumanClubsTablesComeBackWithTheGame) {
  const TeamSelectionState selection = TeamSelection;
  Bytes tactics(CUSTOM_TACTICS_SIZE);
  CustomTactics_Pack(tactics.data());
  Bytes exported(TEAM_RECORD_SIZE);
  TeamRecord_Pack(TeamSlots[TEAM_EXPORT_SLOT], exported.data());
  ASSERT_EQ(SaveGameSlot(kSlot), SAVE_OK) << SaveGame_LastError();
  fs::create_directories("export");
  ASSERT_EQ(SaveTeamFile(), SAVE_OK) << SaveGame_LastError();

  const Bytes game = ReadBytes(GamePath(kSlot));
  auto at = [&](int block) { return &game[BlockAt(SAVE_FILE_GAME, block)]; };
  const uint8_t* tail = at(SAV0_DIVISION_TABLE) + sizeof DivisionTable;
  EXPECT_EQ(LoadI32(tail + 8), 12500000);
  EXPECT_EQ(LoadI32(tail + 12), 7250000);
  EXPECT_EQ(LoadI32(tail + 16), 310000);
  EXPECT_EQ(LoadI32(tail + 20), 0);
  EXPECT_EQ(LoadI16(at(48)), 0x1234);
  EXPECT_TRUE(Bytes(at(54), at(54) + CUSTOM_TACTICS_SIZE) == tactics);
  EXPECT_EQ(LoadI16(at(55)), 44);
  EXPECT_EQ(LoadI16(at(56)), 3);
  const int16_t duties[4] = {101, 102, 103, 104};  // captain, corners, penalties, free kicks
  for (int d = 0; d < 4; ++d) EXPECT_EQ(LoadI16(at(59 + d)), duties[d]) << d;
  const int16_t honours[5] = {static_cast<int16_t>(humanClub), static_cast<int16_t>(humanClub + 1), -1,
                              static_cast<int16_t>(humanClub + 3), static_cast<int16_t>(humanClub + 4)};
  for (int w = 0; w < 5; ++w) EXPECT_EQ(LoadI16(at(78) + 2 * w), honours[w]) << w;
  EXPECT_TRUE(Bytes(at(78) + 10, at(78) + 58) == Bytes(48, 0));
  const int16_t columns[9] = {17, 16, 15, 0, 1, 2, 3, 4, 5};
  for (int c = 0; c < 9; ++c) EXPECT_EQ(LoadI16(at(87) + 2 * c), columns[c]) << c;
  EXPECT_EQ(LoadI16(at(87) + 18), 9);
  EXPECT_EQ(LoadI16(at(87) + 20), 1);
  EXPECT_EQ(at(88)[0], 2);
  EXPECT_EQ(LoadI16(at(89)), -7);

  FreshProgram();
  ASSERT_EQ(HumanChoices.captain, -1);
  ASSERT_EQ(HumanTransferSpent, 0);
  ASSERT_EQ(EuroHonourWords[0], -1);
  ASSERT_EQ(LoadGameSlot(kSlot), SAVE_OK) << SaveGame_LastError();
  Bytes loadedTactics(CUSTOM_TACTICS_SIZE);
  CustomTactics_Pack(loadedTactics.data());
  EXPECT_TRUE(loadedTactics == tactics);
  EXPECT_EQ(TacticSelections[0], 44);
  EXPECT_EQ(TacticSelections[1], 3);
  EXPECT_EQ(FirstManagerScreenWord, 0x1234);
  EXPECT_EQ(MatchViewByte, 2);
  EXPECT_EQ(MenuOptionWord, -7);
  EXPECT_EQ(std::memcmp(TeamSelection.columnSkill, selection.columnSkill, sizeof selection.columnSkill), 0);
  EXPECT_EQ(TeamSelection.figure, 9);
  EXPECT_EQ(TeamSelection.groupByType, 1);
  EXPECT_EQ(HumanChoices.captain, 101);
  EXPECT_EQ(HumanChoices.cornerTaker, 102);
  EXPECT_EQ(HumanChoices.penaltyTaker, 103);
  EXPECT_EQ(HumanChoices.freeKick, 104);
  for (int w = 0; w < 5; ++w) EXPECT_EQ(EuroHonourWords[w], honours[w]) << w;
  EXPECT_EQ(GNW_GetHonourLabelTextNo(static_cast<int16_t>(humanClub + 4)), 1467) << "\"Runners Up\"";
  EXPECT_EQ(HumanTransferSpent, 12500000);
  EXPECT_EQ(HumanTransferReceived, 7250000);
  EXPECT_EQ(HumanSellOnReceived, 310000);
  EXPECT_STREQ(ManagerNameSaved, "Gaffer Athletic");

  // Saved again, the game file is the same; the team file read back and
  // written again too.
  ASSERT_EQ(SaveGameSlot(kSlot + 1), SAVE_OK) << SaveGame_LastError();
  EXPECT_TRUE(ReadBytes(GamePath(kSlot)) == ReadBytes(GamePath(kSlot + 1)));
  const Bytes teamFile = ReadBytes("export/SaveTeam");
  ASSERT_EQ(LoadTeamFile(0), SAVE_OK) << SaveGame_LastError();
  Bytes slot0(TEAM_RECORD_SIZE);
  TeamRecord_Pack(TeamSlots[0], slot0.data());
  EXPECT_TRUE(slot0 == exported);
  ASSERT_EQ(SaveTeamFile(), SAVE_OK) << SaveGame_LastError();
  EXPECT_TRUE(ReadBytes("export/SaveTeam") == teamFile);
}

// A value read from a file that the game cannot hold is taken as none (a
// duty, an honour label) or as the screen's first choice (a column, the
// figure, the grouping); the rest of the table comes in as it is.
TEST_F(SaveGameTest, ValuesAGameCannotHoldAreReadAsNone) {
  ASSERT_EQ(SaveGameSlot(kSlot), SAVE_OK) << SaveGame_LastError();
  Bytes game = ReadBytes(GamePath(kSlot));
  auto at = [&](int block) { return &game[BlockAt(SAVE_FILE_GAME, block)]; };
  StoreI16(at(59), 30000);                  // a captain past the players
  StoreI16(at(60), -2);                     // a corner taker below none
  StoreI16(at(61), PlayerTotalCount);       // the first number after the last player
  StoreI16(at(62), static_cast<int16_t>(PlayerTotalCount - 1));  // the last player: kept
  StoreI16(at(78), NUM_CLUBS);              // an honour label naming no world club
  StoreI16(at(78) + 2, -9);
  StoreI16(at(87), TEAM_SELECTION_SKILLS);  // a column with no skill
  StoreI16(at(87) + 2, -1);
  StoreI16(at(87) + 18, TEAM_SELECTION_FIGURES);
  StoreI16(at(87) + 20, 7);
  WriteBytes(GamePath(kSlot), game);

  FreshProgram();
  ASSERT_EQ(LoadGameSlot(kSlot), SAVE_OK) << SaveGame_LastError();
  EXPECT_EQ(HumanChoices.captain, -1);
  EXPECT_EQ(HumanChoices.cornerTaker, -1);
  EXPECT_EQ(HumanChoices.penaltyTaker, -1);
  EXPECT_EQ(HumanChoices.freeKick, PlayerTotalCount - 1);
  EXPECT_EQ(EuroHonourWords[0], -1);
  EXPECT_EQ(EuroHonourWords[1], -1);
  EXPECT_EQ(EuroHonourWords[3], humanClub + 3);
  EXPECT_EQ(TeamSelection.columnSkill[0], TEAM_SELECTION_FIRST_COLUMNS[0]);
  EXPECT_EQ(TeamSelection.columnSkill[1], TEAM_SELECTION_FIRST_COLUMNS[1]);
  EXPECT_EQ(TeamSelection.columnSkill[2], 15);
  EXPECT_EQ(TeamSelection.figure, 0);
  EXPECT_EQ(TeamSelection.groupByType, 0);
}

TEST_F(SaveGameTest, AResetEmptiesTheFrontEndsTables) {
  ASSERT_EQ(LoadGameSlot(kSlot), SAVE_OPEN_FAILED);
  EXPECT_STRNE(SaveGame_LastError(), "");
  ResetAllModules();
  EXPECT_STREQ(SaveGame_LastError(), "");
  EXPECT_EQ(CustomTactics[0].slots[0].column, 0);
  EXPECT_EQ(TacticSelections[0], 0);
  EXPECT_EQ(TeamSlots[TEAM_EXPORT_SLOT].name[0], 0);
  EXPECT_EQ(MenuStateWord, 0);
  EXPECT_EQ(TeamSelection.columnSkill[0], TEAM_SELECTION_FIRST_COLUMNS[0]);
  EXPECT_EQ(HumanChoices.captain, -1);
  EXPECT_EQ(HumanTransferSpent, 0);
  EXPECT_EQ(EuroHonourWords[0], -1);
}


// The manager's name is the saved name string; his own player (player 0)
// shows it through his surname entry, which the names file read by a load
// puts back to the world's made-up surname. A load takes the saved name
// again: whole in the working copy, cut to a surname's 17 bytes in the entry;
// a career saved without a name keeps the names file's surname.
namespace names_file {
void Load() {
  std::memset(NameBuffer, 0, SURNAME_SIZE);
  std::memcpy(NameBuffer, "Halcroft", 8);  // player 0's surname entry (number 0)
}
}  // namespace names_file

TEST_F(SaveGameTest, ALoadKeepsTheManagersName) {
  struct Case {
    const char* saved;
    const char* shown;
  };
  const Case cases[] = {
      {"B.Player", "B.Player"},
      {"Alexander Bartholome", "Alexander Barthol"},
      {"", "Halcroft"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved);
    ASSERT_EQ(GNW_GetPlayerSurnameIndex(0), 0);
    SetManagerName(c.saved);
    GNW_SetPlayerInitial(0, 0);
    if (c.saved[0] != 0) {
      EXPECT_STREQ(GNW_GetPlayerName(0), c.shown);
    }
    ASSERT_EQ(SaveGameSlot(kSlot), SAVE_OK) << SaveGame_LastError();

    FreshProgram();
    LoadNamesFileHook = names_file::Load;
    ASSERT_EQ(LoadGameSlot(kSlot), SAVE_OK) << SaveGame_LastError();
    EXPECT_STREQ(ManagerNameSaved, c.saved);
    EXPECT_STREQ(ManagerNameWorking, c.saved);
    EXPECT_STREQ(GNW_GetPlayerName(0), c.shown);

    // And the next save carries the name on.
    ASSERT_EQ(SaveGameSlot(kSlot + 1), SAVE_OK) << SaveGame_LastError();
    const Bytes again = ReadBytes(GamePath(kSlot + 1));
    const char* block = reinterpret_cast<const char*>(&again[BlockAt(SAVE_FILE_GAME, SAV0_CLUB_SCREEN_NAME)]);
    EXPECT_STREQ(block, c.saved);
  }
}

}  // namespace

// A load checks the rules of the world's tables on the staged save, before
// anything is taken in: a save that breaks one is refused, naming the rule,
// and the world stays as it was.
#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "engine/bytes.h"
#include "engine/rand.h"
#include "season/fixgen.h"
#include "season/newgame.h"
#include "world/seasonstate.h"
#include "support/scratch_dir.h"
#include "support/source_db.h"
#include "support/test_world.h"
#include "world/clubs.h"
#include "world/fixtures.h"
#include "world/funcs.h"
#include "world/history.h"
#include "world/lists.h"
#include "world/players.h"
#include "world/recordbits.h"
#include "season/savegame.h"
#include "world/screenstate.h"
#include "season/worldgen.h"

namespace {

namespace fs = std::filesystem;

constexpr int16_t kSlot = 4;

// A digest of everything a load may change, saved or not.
uint64_t LiveDigest() {
  uint64_t h = 0xCBF29CE484222325ull;
  auto mix = [&](const void* data, size_t size) {
    const uint8_t* b = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < size; ++i) h = (h ^ b[i]) * 0x100000001B3ull;
  };
  for (SaveFileKind kind : {SAVE_FILE_GAME, SAVE_FILE_PERM}) {
    const std::vector<uint8_t> image = SaveFile_WorldImage(kind);
    mix(image.data(), image.size());
  }
  mix(LeagueTable, sizeof LeagueTable);
  mix(LeagueMovement, sizeof LeagueMovement);
  mix(AbilityStatsChoice, sizeof AbilityStatsChoice);
  // What a load sets outside the saved blocks.
  mix(&MenuStateWord, sizeof MenuStateWord);
  mix(InGameWords, sizeof InGameWords);
  mix(ManagerNameWorking, sizeof ManagerNameWorking);
  return h;
}

// The first player of the club (not its manager), from `from` on.
int16_t PlayerOf(int16_t club, int16_t from = 0) {
  for (int16_t p = Player_NextAtClub(from, club); p >= 0; p = Player_NextAtClub(static_cast<int16_t>(p + 1), club))
    if (!Player_GetManager(p)) return p;
  return -1;
}

// The first unplayed league fixture after today.
int16_t UnplayedLeagueFixture() {
  for (int16_t n = 0; n < NUM_FIXTURES && Fixture_GetDay(n) != FIXTURE_EMPTY_DAY; ++n)
    if (Fixture_GetCompetition(n) == COMP_LEAGUE && !Fixture_IsPlayed(n) && Fixture_GetDay(n) > DayOfSeason) return n;
  return -1;
}

class SaveRulesTest : public EngineTest {
 protected:
  std::optional<ScratchDir> scratch;

  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_EQ(srcdb::BuiltTotStat().size(), static_cast<size_t>(TOTSTAT_SIZE)) << "no generated database";
    scratch.emplace("gafferon_saverules");
    fs::create_directories("SaveData");
    StartWindowAndTimer();  // the containers poll the window
  }
  void TearDown() override {
    scratch.reset();
    EngineTest::TearDown();
  }

  // A new game of England from the generated database on the day of its
  // first fixture (the league running, its divisions whole).
  void MakeWorld() {
    ResetAllModules();
    StartWindowAndTimer();
    srcdb::MountTotStat(srcdb::BuiltTotStat());
    GameCountry = 0;
    GameSeedRandom(2024);
    LoadWorldSourceData();
    Club_InitCountryClubs();
    BuildCupSeedingList();
    DivisionClubs_Build();
    CreateWorldPlayers();
    HistoryLogs_Reset();
    ASSERT_EQ(GenerateFixtures(), 0);
    Club_SetControl(7, 1);
    ViewedClub = 7;
    DayOfSeason = Fixture_GetDay(0);
    Postdate = 300;
  }
};

struct Case {
  const char* rule;
  void (*breakIt)();
};

// Each case breaks one rule in the world, saves it, and loads it into
// another world.
const Case kCases[] = {
    {"loans", [] { Player_SetOnLoan(PlayerOf(3), 1); }},  // on loan without a loan entry
    {"loans", [] { Loan_SetPlayerNo(0, PlayerOf(3)), Loan_SetLoanClub(0, 4), Loan_SetLoanWeeks(0, 0); }},
    {"loans", [] { Loan_SetPlayerNo(0, 30000), Loan_SetLoanClub(0, 4), Loan_SetLoanWeeks(0, 3); }},
    {"injuries", [] { Player_SetInFlag(PlayerOf(3), 1); }},  // injured without an injury slot
    {"divisions", [] { Club_SetDivision(0, 1); }},
    {"bids", [] { Club_SetBid(1, 0, PlayerOf(3), 50000, 0); }},  // a bid nobody answers
    {"bids", [] { BidInfo_SetPlayer(0, PlayerOf(3)), BidInfo_SetDays(0, 4); }},  // an answer to no bid
    {"shirts", [] { Player_SetShirt(PlayerOf(3), 9), Player_SetShirt(PlayerOf(3, PlayerOf(3) + 1), 9); }},
    {"players", [] { StoreI16(PlayerRecords[PlayerOf(3)].bytes + 32, 300); }},  // a club past the world's
    {"players", [] { SetBits(PlayerRecords[PlayerOf(3)].bytes, BitField{28, 11, 5}, 20); }},  // shirt 20
    {"positions", [] { SetBits(PlayerRecords[PlayerOf(3)].bytes, BitField{24, 18, 4}, 15); }},
    {"club_slots", [] { ClubSlotMap_Set(5, ClubSlotMap_Get(6)); }},  // two clubs on one record
    {"club_slots", [] { ClubSlotMap_Set(5, 200); }},                 // no record at all
    {"squads", [] {
       for (int16_t p = 0, moved = 0; p < PlayerCount && moved < 40; ++p)
         if (Player_GetClub(p) != 3 && Player_GetClub(p) < NUM_CLUBS && !Player_GetManager(p) &&
             !Player_GetOnLoan(p))
           Player_SetShirt(p, 0), Player_SetClub(p, 3), ++moved;
     }},
    {"fixtures", [] {  // a club in two league matches on one day
       const int16_t n = UnplayedLeagueFixture();
       int16_t m = static_cast<int16_t>(n + 1);
       while (Fixture_GetDay(m) == Fixture_GetDay(n) && Fixture_GetCompetition(m) != COMP_LEAGUE) ++m;
       ASSERT_EQ(Fixture_GetDay(m), Fixture_GetDay(n));
       SetBits(FixtureList[m].bytes, BitField{0, 24, 8}, static_cast<uint32_t>(Fixture_GetHomeClub(n)));
     }},
    {"day_of_season", [] { Fixture_SetResult(UnplayedLeagueFixture(), 2, 1); }},  // a result from days to come
    {"day_of_season", [] { ++DayOfSeason; }},  // today's fixtures left behind unplayed
    {"second_legs", [] {  // a play-off second leg whose first leg is nowhere
       const int16_t n = UnplayedLeagueFixture();
       SetBits(FixtureList[n].bytes, BitField{0, 9, 7}, 2);
     }},
};

TEST_F(SaveRulesTest, ASaveThatBreaksARuleIsRefusedAndChangesNothing) {
  MakeWorld();
  ASSERT_EQ(SaveGameSlot(kSlot), SAVE_OK) << SaveGame_LastError();
  ASSERT_EQ(LoadGameSlot(kSlot), SAVE_OK) << "the sound world loads: " << SaveGame_LastError();

  for (const Case& c : kCases) {
    SCOPED_TRACE(c.rule);
    MakeWorld();
    c.breakIt();
    ASSERT_EQ(SaveGameSlot(kSlot), SAVE_OK) << SaveGame_LastError();
    // Another world in memory: the load must leave it exactly as it is.
    MakeWorld();
    ++DayOfSeason;
    Club_SetBalance(7, 123456);
    const uint64_t before = LiveDigest();
    EXPECT_EQ(LoadGameSlot(kSlot), SAVE_WRONG_FILE);
    const std::string error = SaveGame_LastError();
    EXPECT_NE(error.find(std::string("rule '") + c.rule + "'"), std::string::npos) << error;
    EXPECT_NE(error.find("save4"), std::string::npos) << error;
    EXPECT_EQ(LiveDigest(), before) << "the world changed";
  }
}

}  // namespace

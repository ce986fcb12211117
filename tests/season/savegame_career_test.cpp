// A saved career loaded again, in a program started afresh, goes on as the
// saved one would have: day by day, and in the shirts the squad screens give
// out.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "clubsim/clubfacade.h"
#include "clubsim/squad.h"
#include "clubsim/teamsel.h"
#include "engine/reset.h"
#include "game/season_hooks.h"
#include "platform/platform.h"
#include "season/careerrun.h"
#include "season/savegame.h"
#include "support/engine_fixture.h"
#include "support/scratch_dir.h"
#include "support/source_db.h"
#include "world/clubs.h"
#include "world/fixtures.h"
#include "world/funcs.h"
#include "world/players.h"
#include "world/seasonstate.h"
#include "world/squadlist.h"

namespace {

constexpr int16_t kCareerSlot = 6;
constexpr int kCareerCountry = 0;
constexpr uint32_t kCareerSeed = 5;
constexpr int kCareerClub = 15;  // a club of the top division
constexpr int kDaysBeforeSave = 12;

// The human club's players with their shirts and names, and the world as a
// saved game holds it.
struct CareerDay {
  int16_t day = 0;
  std::vector<int16_t> shirts;  // player, shirt, player, shirt, ...
  std::vector<std::string> names;
  std::vector<uint8_t> image;

  static CareerDay Now(int16_t human) {
    CareerDay s;
    s.day = DayOfSeason;
    for (int16_t p = 0; p < PlayerCount; ++p)
      if (Player_GetClub(p) == human) {
        s.shirts.push_back(p);
        s.shirts.push_back(Player_GetShirt(p));
        s.names.push_back(GNW_GetPlayerName(p));
      }
    s.image = SaveFile_WorldImage(SAVE_FILE_GAME);
    return s;
  }
};

// Where two world images first differ: "block B, byte N".
std::string FirstDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  size_t at = 0;
  while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
  size_t start = 0;
  for (int block = 0; block < SaveFile_BlockCount(SAVE_FILE_GAME); ++block) {
    const size_t size = static_cast<size_t>(SaveFile_BlockSize(SAVE_FILE_GAME, block));
    if (at < start + size) return "block " + std::to_string(block) + ", byte " + std::to_string(at - start);
    start += size;
  }
  return "the end";
}

// Shirts 1-16 of the club as the squad screens give them out: the squad
// list filled, the empty shirts given.
std::array<int16_t, 16> ScreenLineUp(int16_t club) {
  GNW_FillSquadList(club);
  GNW_CompleteMatchTeam(club, 5);
  std::array<int16_t, 16> lineUp{};
  lineUp.fill(-1);
  for (int16_t p = 0; p < PlayerCount; ++p)
    if (Player_GetClub(p) == club && Player_GetShirt(p) >= 1 && Player_GetShirt(p) <= 16)
      lineUp[static_cast<size_t>(Player_GetShirt(p) - 1)] = p;
  return lineUp;
}

class SaveGameCareerTest : public EngineTest {
 protected:
  std::optional<ScratchDir> scratch;

  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_FALSE(srcdb::BuiltTotStat().empty()) << "no generated database";
    scratch.emplace("gafferon_savegame_career");
    std::filesystem::create_directories("SaveData");
    StartProgram();
  }
  void TearDown() override {
    scratch.reset();
    EngineTest::TearDown();
  }
  // The program as it starts, the game's data mounted.
  void StartProgram() {
    srcdb::MountPak({{"STATS\\TOTSTAT.DAT", srcdb::BuiltTotStat()}, {"STATS\\NAMES.DAT", srcdb::BuiltNames()}});
    StartWindowAndTimer();
    PlatSetVirtualAutoAdvance(true);
    SeasonHooks_ConnectGame();
  }
  // The program quit and started again, the saved game loaded.
  void LoadInNewProgram() {
    ResetAllModules();
    StartProgram();
    ASSERT_EQ(LoadGameSlot(kCareerSlot), SAVE_OK) << SaveGame_LastError();
  }
  // A new career at the club, its first days played, then saved.
  int16_t SavedCareer() {
    const int16_t human = Career_StartNew(kCareerCountry, kCareerSeed, kCareerClub);
    EXPECT_EQ(human, kCareerClub);
    for (int day = 0; day < kDaysBeforeSave; ++day) Career_PlayDay();
    return human;
  }
};

TEST_F(SaveGameCareerTest, ALoadedCareerPlaysOnDayByDayAsTheSavedOne) {
  const int16_t human = SavedCareer();
  ASSERT_GE(human, 0);
  ViewedClub = human;  // as a load leaves it (the screens' club)
  ASSERT_EQ(SaveGameSlot(kCareerSlot), SAVE_OK);
  const CareerDay saved = CareerDay::Now(human);
  constexpr int kDays = 40;  // a match day and a transfer day or two
  std::vector<CareerDay> went;
  for (int day = 0; day < kDays; ++day) {
    Career_PlayDay();
    went.push_back(CareerDay::Now(human));
  }

  LoadInNewProgram();
  const CareerDay loaded = CareerDay::Now(human);
  EXPECT_EQ(loaded.shirts, saved.shirts);
  EXPECT_EQ(loaded.names, saved.names);
  for (int day = 0; day < kDays; ++day) {
    Career_PlayDay();
    const CareerDay now = CareerDay::Now(human);
    ASSERT_EQ(now.day, went[day].day);
    ASSERT_EQ(now.shirts, went[day].shirts) << "day " << now.day;
    ASSERT_EQ(now.names, went[day].names) << "day " << now.day;
    ASSERT_TRUE(now.image == went[day].image) << "day " << now.day << ": " << FirstDifference(now.image, went[day].image);
  }
}

TEST_F(SaveGameCareerTest, TheSquadScreensGiveAnEmptyShirtToTheSamePlayerAfterALoad) {
  // The man in shirt 4 is sold (his shirt left empty) and the game saved.
  // Whichever club's manager the day's work left in charge, the squad screens
  // fill the shirt by the human club's own formation: with the player the
  // match day gives it, before the save and after the load alike.
  const int16_t human = SavedCareer();
  ASSERT_GE(human, 0);
  const std::array<int16_t, 16> before = ScreenLineUp(human);
  ASSERT_GE(before[3], 0);
  Player_SetShirt(before[3], 0);
  ASSERT_EQ(SaveGameSlot(kCareerSlot), SAVE_OK);

  // The shirts as the match day gives them out, with the club's own manager
  // in charge, and the wearer of shirt 4 by another manager's formation.
  const auto matchDayLineUp = [&](int16_t manager) {
    LoadInNewProgram();
    CurrentManager = manager;
    BuildClubSquadList(human);
    CompleteMatchTeam(human, COMP_LEAGUE, SELECT_LOOK, 5);
    std::array<int16_t, 16> lineUp{};
    lineUp.fill(-1);
    for (int16_t p = 0; p < PlayerCount; ++p)
      if (Player_GetClub(p) == human && Player_GetShirt(p) >= 1 && Player_GetShirt(p) <= 16)
        lineUp[static_cast<size_t>(Player_GetShirt(p) - 1)] = p;
    return lineUp;
  };
  const std::array<int16_t, 16> matchDay = matchDayLineUp(GNW_GetClubManager(human));
  ASSERT_GE(matchDay[3], 0);
  int16_t otherFormation = -1;  // a computer-run club whose manager fills shirt 4 with another man
  for (int16_t club = 0; club < NUM_CLUBS && otherFormation < 0; ++club)
    if (club != human && Club_GetControl(club) == 0 && matchDayLineUp(GNW_GetClubManager(club))[3] != matchDay[3])
      otherFormation = club;
  ASSERT_GE(otherFormation, 0) << "every manager fills the shirt alike";

  const struct {
    const char* name;
    int16_t lastClub;  // whose manager the day's work left in charge; -1 nobody's
  } cases[] = {{"a club of another formation", otherFormation}, {"nobody", -1}, {"the human club", human}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LoadInNewProgram();
    CurrentManager = c.lastClub >= 0 ? GNW_GetClubManager(c.lastClub) : int16_t{-1};
    EXPECT_EQ(ScreenLineUp(human), matchDay);
  }
}

}  // namespace

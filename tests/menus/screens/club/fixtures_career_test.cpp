// The club's fixtures in a new career (England, seed 5, Kestledale
// Harriers): the venue each row shows on the first day is the venue of the
// match on its day, through friendlies booked around the club's matches and
// the matches played before it, day by day as the game plays them (today's
// fixtures mixed and put in the human club's order, then played).
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <tuple>

#include "menus/front_end/contgame.h"
#include "menus/menu_harness.h"
#include "menus/screens/club/fixtures.h"
#include "menus/screens/match_day/prematch.h"
#include "menus/system/front_end_state.h"
#include "menus/system/menu_machine.h"
#include "season/careerrun.h"
#include "support/career_world.h"
#include "support/scratch_dir.h"
#include "world/fixtures.h"
#include "world/funcs.h"
#include "world/seasonstate.h"

namespace {

constexpr int16_t kKestledale = 15, kWobbetstow = 13, kCoppelfieldUnited = 95;
constexpr int16_t kMatchDay = 49;  // Sat 28/08
constexpr int16_t kTextHome = 102, kTextAway = 103;

// A fixture as the list names it: day, competition, home and away club.
using FixtureKey = std::tuple<int16_t, int16_t, int16_t, int16_t>;
FixtureKey KeyOf(int16_t n) {
  return {Fixture_GetDay(n), Fixture_GetCompetition(n), Fixture_GetHomeClub(n), Fixture_GetAwayClub(n)};
}

class ClubFixturesCareerTest : public CareerWorldTest {
 protected:
  void SetUp() override {
    CareerWorldTest::SetUp();
    human_ = LoadCareerWorld({.country = 0, .seed = 5, .club = kKestledale, .seasons = 0});
  }
  void TearDown() override {
    CloseMenus();
    CareerWorldTest::TearDown();
  }
  void CloseMenus() {
    SetMenuSystemRunning(false);
    if (IsMenuSystemOpen()) UninitSetOfMenus();
    scratch_.reset();
  }

  // The list opened for the human club: every row of it, page by page, as
  // fixture and venue.
  std::map<FixtureKey, int16_t> Shown() {
    MenuClub = human_;
    MatchDayFlag = 0;
    SetMenuEvent(MENU_EVENT_INIT);
    ClubFixtures_Handler(nullptr);
    std::map<FixtureKey, int16_t> shown;
    for (;;) {
      for (int r = 0; r < CLUB_FIXTURES_ROWS; ++r) {
        const ClubFixtureRow& row = ClubFixtures_Row(r);
        if (row.fixture >= 0) shown[KeyOf(row.fixture)] = row.venue;
      }
      const int16_t first = ClubFixtures_FirstRow();
      ClubFixtures_ScrollDown(nullptr);
      if (ClubFixtures_FirstRow() == first) break;
      SetMenuEvent(MENU_EVENT_DRAW);
      ClubFixtures_Handler(nullptr);
    }
    EXPECT_EQ(static_cast<int>(shown.size()), ClubFixtures_Length());
    return shown;
  }

  // A friendly as Arrange Friendly books it; the opponent must be free two
  // days either side, the club on the day.
  void BookFriendly(int16_t day, int16_t opponent, bool atHome) {
    for (int d = day - 2; d <= day + 2; ++d) {
      ASSERT_LT(GNW_FindClubMatchOnDay(opponent, static_cast<int16_t>(d)), 0) << "club " << opponent << " day " << d;
      ASSERT_LT(GNW_FindClubFriendlyOnDay(opponent, static_cast<int16_t>(d)), 0) << "club " << opponent;
    }
    ASSERT_LT(GNW_FindClubMatchOnDay(human_, day), 0);
    ASSERT_GE(GNW_AddFixture(day, COMP_FRIENDLY, atHome ? human_ : opponent, atHome ? opponent : human_, 0), 0);
  }

  // The days up to `day` as the front end plays them.
  void PlayUntil(int16_t day) {
    while (DayOfSeason < day) {
      Fixture_ShuffleToday();
      GNW_SortFixtures();
      Career_PlayDay();
    }
  }

  int16_t human_ = -1;
  std::unique_ptr<ScratchDir> scratch_;
};

TEST_F(ClubFixturesCareerTest, TheVenueShownOnTheFirstDayIsTheVenueOfTheMatch) {
  ASSERT_EQ(human_, kKestledale);
  ASSERT_EQ(DayOfSeason, 21) << "Sat 31/07";
  const std::map<FixtureKey, int16_t> first = Shown();
  const FixtureKey away = {kMatchDay, COMP_LEAGUE, kWobbetstow, kKestledale};
  ASSERT_EQ(first.count(away), 1u) << "Sat 28/08 away at Wobbetstow Swifts";
  EXPECT_EQ(first.at(away), kTextAway);
  for (const auto& [key, venue] : first)
    EXPECT_EQ(venue, std::get<2>(key) == human_ ? kTextHome : kTextAway) << "day " << std::get<0>(key);

  // Friendlies before and after the match: Tue 24/08 at home to Coppelfield
  // United, as the report booked it, and the first one free after it, away.
  BookFriendly(45, kCoppelfieldUnited, true);
  auto freeAround = [](int16_t club, int day) {
    for (int d = day - 2; d <= day + 2; ++d)
      if (GNW_FindClubMatchOnDay(club, static_cast<int16_t>(d)) >= 0 ||
          GNW_FindClubFriendlyOnDay(club, static_cast<int16_t>(d)) >= 0)
        return false;
    return true;
  };
  int16_t host = -1, later = -1;
  for (int16_t day = kMatchDay + 1; day < kMatchDay + 7 && host < 0; ++day)
    for (int16_t c = 0; c < NUM_CLUBS && host < 0; ++c)
      if (c != human_ && GNW_GetClubRecord(c) != nullptr && GNW_FindClubMatchOnDay(human_, day) < 0 &&
          freeAround(c, day)) {
        host = c;
        later = day;
      }
  ASSERT_GE(host, 0) << "no club free for a friendly in the week after the match";
  BookFriendly(later, host, false);

  // Every match before it played as the game plays the days.
  PlayUntil(kMatchDay);
  const std::map<FixtureKey, int16_t> onTheDay = Shown();
  for (const auto& [key, venue] : first) {
    SCOPED_TRACE(testing::Message() << "day " << std::get<0>(key));
    ASSERT_EQ(onTheDay.count(key), 1u) << "the fixture keeps its day, competition and clubs";
    EXPECT_EQ(onTheDay.at(key), venue);
  }

  // The match day sets the match up with the home club the list showed.
  const int16_t fixture = FindHumanClubFixtureOnDay(kMatchDay);
  ASSERT_GE(fixture, 0);
  EXPECT_EQ(KeyOf(fixture), away);
  {
    // The pre-match pages read the stock tactics from the menus' pak, laid
    // out in a folder of the test's own; the day is played without them.
    scratch_ = std::make_unique<ScratchDir>("fixturescareer");
    menutest::OpenMenusOverCareer();
    ASSERT_EQ(PrepareHumanFixture(), fixture);
    EXPECT_STREQ(PreMatchClubNames[0], GNW_GetClubName(GNW_GetClubDbId(kWobbetstow)));
    EXPECT_STREQ(PreMatchClubNames[1], GNW_GetClubName(GNW_GetClubDbId(kKestledale)));
    CloseMenus();
  }
  // and the result goes to that fixture, the home club's gate with it.
  Career_PlayDay();
  int16_t played = -1;
  for (int16_t n = Fixture_FirstOfDay(kMatchDay); n < NUM_FIXTURES && Fixture_GetDay(n) == kMatchDay; ++n)
    if (KeyOf(n) == away) played = n;
  ASSERT_GE(played, 0);
  EXPECT_EQ(Fixture_IsPlayed(played), 1);
  EXPECT_GT(Fixture_GetAttendance(played), 0);
}

}  // namespace

// The match day: today's fixtures, their preparation and their booking.
#include "season/matchday.h"

#include <algorithm>
#include <cstdlib>

#include "clubsim/clubfacade.h"
#include "clubsim/squad.h"
#include "world/squadlist.h"
#include "engine/bytes.h"
#include "engine/reset.h"
#include "world/matchrec.h"
#include "world/soak_flag.h"
#include "season/cupties.h"
#include "season/endseason.h"
#include "season/playfix.h"
#include "season/postmatch.h"
#include "world/seasonstate.h"
#include "season/simsheet.h"
#include "world/calendar.h"
#include "world/clubs.h"
#include "world/fixtures.h"
#include "world/funcs.h"
#include "world/history.h"
#include "world/honours.h"
#include "world/lists.h"
#include "world/players.h"
#include "world/playerstats.h"
#include "world/static_country.h"
#include "world/static_cups.h"
#include "world/static_officials.h"
#include "world/textmess.h"
#include "world/weeklyaccounts.h"

// Indexed by the Score enum. PrepareFixture and PrepareClubMatch set all four to 0,
// BookPlayedFixture loads them from the MatchResult, and MatchDay_ResetValues sets them to -1.
int16_t CurrentMatchScores[4];
int16_t FirstLegGoals[2];
int32_t MatchAttendance;
int16_t ExtraTimeRule;
int16_t PenaltiesRule;
int16_t SecondLegFlag;
int16_t HomeCrowdShare;
int16_t MatchDayFixture;
int16_t MatchNote;
// BookPlayedFixture appends one entry for each match that had a shoot-out; the list and
// ShootoutCount are cleared only by MatchDay_Reset, not for each fixture.
int32_t ShootoutList[MAX_SHOOTOUTS];
int16_t ShootoutCount;
// PlayNextFixture adds one before each match is played; MatchDay_Reset sets it back to 0.
int16_t FixturesPlayedCount;
void (*MatchSideWatcher)(int16_t club, int16_t competition, bool picked) = nullptr;
int16_t FollowedCompetition = -1;
int16_t FollowedDivision = -1;
int16_t PostMatchView;
uint8_t PostMatchFlags;

// Cleared with each season reset by MatchDayStepProbe_Reset, registered just below.
StepProbe MatchDayStepProbe = nullptr;

namespace {

void MatchDayStepProbe_Reset() { MatchDayStepProbe = nullptr; }

// Every booking step that belongs to another part goes through here, labelled by its name with its
// arguments widened to int32, so RunStep can report it to MatchDayStepProbe.
template <class Run>
void MatchDayStep(const char* name, Run&& run, std::initializer_list<int32_t> args = {}) {
  RunStep(MatchDayStepProbe, name, run, args);
}

// Settles a cup tie through CupTie_Resolve, passed through MatchDayStep so a test sees the
// fixture, the cup's first code, the cup, the honour kind and the leg base it was given.
void ResolveCupTie(int16_t fixture, int16_t firstCode, int16_t competition, int16_t honourKind, int16_t legBase) {
  MatchDayStep("CupTie_Resolve", [=] { CupTie_Resolve(fixture, firstCode, competition, honourKind, legBase); },
       {fixture, firstCode, competition, honourKind, legBase});
}

}  // namespace
REGISTER_RESET(RESET_SEASON, MatchDayStepProbe_Reset);

namespace {

// The home value sits at an even index and the away value one above it, so BookPlayedFixture can
// address a side's pair as HOME_GOALS + side and HOME_SHOOTOUT + side.
enum Score { HOME_GOALS = 0, AWAY_GOALS = 1, HOME_SHOOTOUT = 2, AWAY_SHOOTOUT = 3 };

constexpr int SIDE_SUBSTITUTES = 5;
constexpr int FRIENDLY_SUBSTITUTES = 5;
constexpr int16_t SETUP_MATCH_LENGTH_VALUE = 5;
constexpr int16_t SETUP_THREE_VALUE = 3;
constexpr int GOLDEN_GOAL_EXTRA_TIME = 4;
constexpr int16_t SMALL_GROUND_STANDS = 1;
constexpr int16_t BIG_GROUND_STANDS = 7;
constexpr int32_t SMALL_GROUND_LIMIT = 16000;
constexpr int32_t NEUTRAL_GROUND_CAPACITY = 100000;
// The summed stand capacities times this give the seats. For example, stands of 5, 5, 3 and 2 make
// 15,000 seats, which StandKindOfGround treats as a small ground.
constexpr int32_t SEATS_PER_CAPACITY_UNIT = 1000;
constexpr int STANDS = 4;
constexpr int RESERVE_TIDY_LIMIT = 75;
constexpr int16_t FIRST_HUMAN_MANAGER = 1;
constexpr int NORMALISED_SKILLS[] = {0, 3, 1, 4, 2, 6};
// PlayoffTable is scanned as one flat run of NUM_DIVISIONS rows of four places each.
constexpr int PLAYOFF_TABLE_PLACES = NUM_DIVISIONS * 4;
// Written over a knocked-out club's place in the play-off table.
constexpr uint8_t NO_PLAYOFF_CLUB = 255;
constexpr int16_t HONOUR_SUPER_CUP = 23;
constexpr int16_t EVENT_PROMOTED = 8;
constexpr int16_t EVENT_RELEGATED = 9;
constexpr int NEWS_PLAYOFF_PROMOTION = 43;
constexpr int NEWS_RELEGATED = 45;
constexpr int ONE_MONTH = 30;
// Keeps the fixture in bits 0-14 of a shoot-out entry, so bit 15 stays free for SHOOTOUT_AWAY_WON.
constexpr int16_t MAX_FIXTURE_IN_SHOOTOUT = 0x7FFF;
// A match outside the fixture list: an even crowd, the ground half full.
constexpr int16_t CLUB_MATCH_CROWD_SHARE = 50;
constexpr uint8_t CLUB_MATCH_CROWD_LEVEL = 2;

// Cup codes come in one block of COMP_CUP_CODES per cup. The offset inside a block picks the leg
// and the round: offset CUP_ROUNDS + r is the second leg of round r, and its first leg is the code
// CUP_ROUNDS lower, as SetRules reads it.
bool IsCupCode(int code) { return code >= COMP_CUP_FIRST && code <= COMP_CUP_LAST; }
int CupOf(int code) { return (code - COMP_CUP_FIRST) / COMP_CUP_CODES; }
int CodeInCup(int code) { return (code - COMP_CUP_FIRST) % COMP_CUP_CODES; }  // 0-7 first legs, 8-15 second
bool IsSecondLegCode(int code) { return IsCupCode(code) && CodeInCup(code) >= CUP_ROUNDS; }
int RoundOf(int code) { return CodeInCup(code) % CUP_ROUNDS; }

// Null for any code outside the cups and whenever GameCountry is not a game country. Callers then
// fall through to the league or default handling.
const CupRoundRecord* RoundRecord(int code) {
  if (!IsCupCode(code) || !IsGameCountry(GameCountry)) return nullptr;
  return &CupRoundData[GameCountry][CupOf(code)][RoundOf(code)];
}

bool HumanControlled(int16_t club) { return Club_GetControl(club) != 0; }
// Guards the DivisionRules and TicketPrice lookups: the club must be of the game's country and
// hold a division inside the table's range.
bool LeagueClubOfGameCountry(int16_t club) {
  const int16_t division = Club_GetDivision(club);
  return IsGameCountry(GameCountry) && Club_GetCountry(club) == GameCountry && division >= 0 &&
         division < NUM_DIVISIONS;
}
// True when any of the country's play-off rules has the value, not just the first.
bool AnyPlayoffRuleIs(int16_t value) {
  if (!IsGameCountry(GameCountry)) return false;
  for (int16_t rule : PlayoffRules[GameCountry])
    if (rule == value) return true;
  return false;
}

// ---- preparation ----

void TidyReservePool(int16_t home, int16_t away) {
  // The pool is tidied only when more than 75 slots are held and neither side is human-controlled.
  // At 76 held slots, every slot not held by the first human manager's club is freed, and its
  // player becomes a free agent. At 75, nothing changes.
  int held = 0;
  for (int16_t slot = 0; slot < NUM_RESERVE_SLOTS; ++slot)
    if (Reserve_GetClub(slot) != PLAYER_CLUB_NONE) ++held;
  if (held <= RESERVE_TIDY_LIMIT || HumanControlled(home) || HumanControlled(away)) return;
  const int16_t human = GNW_GetHumanClub(FIRST_HUMAN_MANAGER);
  for (int16_t slot = 0; slot < NUM_RESERVE_SLOTS; ++slot) {
    if (Reserve_GetClub(slot) == human) continue;
    Reserve_SetInUse(slot, 0);
    const int16_t player = Reserve_GetPlayer(slot);
    if (player >= 0 && player < PlayerCount) Player_SetClub(player, PLAYER_CLUB_FREE_AGENT);
  }
}

// A friendly uses the friendly count. A cup round uses its own rule, and anything else uses the
// home club's division rule. The result is capped at five: a division rule of 7 gives 5, and one
// of 3 gives 3.
int16_t SubstitutesAllowed(int16_t code, int16_t home) {
  int value = SIDE_SUBSTITUTES;
  if (code == COMP_FRIENDLY) {
    value = FRIENDLY_SUBSTITUTES;
  } else if (const CupRoundRecord* round = RoundRecord(code)) {
    value = round->substitutes;
  } else if (IsGameCountry(GameCountry)) {
    const int16_t division = Club_GetDivision(home);
    if (division >= 0 && division < NUM_DIVISIONS) value = DivisionRules[GameCountry][division].substitutes;
  }
  // A round the country does not play has no substitutes' rule (-1): the
  // bench's five places, and never more.
  if (value < 0) value = SIDE_SUBSTITUTES;
  return static_cast<int16_t>(std::min(value, SIDE_SUBSTITUTES));
}

// The reverse fixture's goals: what this leg's home side and away side
// scored in the first leg.
void ReadFirstLegGoals(int16_t home, int16_t away, int16_t firstLegCode) {
  // The first leg was played with the sides swapped, so its home goals belong to this leg's away
  // side. If A beat B 2-1 at A's ground, the second leg at B's ground gets FirstLegGoals 1 and 2.
  const int16_t first = Fixture_Find(away, home, firstLegCode);
  FirstLegGoals[0] = Fixture_GetAwayGoals(first);
  FirstLegGoals[1] = Fixture_GetHomeGoals(first);
}

// Codes that match no branch leave the rules as they were, so callers zero ExtraTimeRule,
// PenaltiesRule and SecondLegFlag before calling. Codes 1-3 are the play-off semi-final legs and
// the final.
void SetRules(int16_t code, int16_t home, int16_t away) {
  if (code == 2) {
    // The second leg of a play-off semi-final; its first leg has code 1.
    SecondLegFlag = 1;
    ExtraTimeRule = PenaltiesRule = 1;
    ReadFirstLegGoals(home, away, 1);
  } else if (code == 3 || code == COMP_SUPER_CUP ||
             (code == 1 && IsGameCountry(GameCountry) && PlayoffRules[GameCountry][0] == PLAYOFF_SINGLE_MATCH)) {
    ExtraTimeRule = PenaltiesRule = 1;
  } else if (const CupRoundRecord* round = RoundRecord(code)) {
    if (!IsSecondLegCode(code)) {
      ExtraTimeRule = round->extraTime;
      PenaltiesRule = round->legs;
    } else {
      // Only a two-legged round counts first-leg goals in its second leg.
      if (round->legs == 2) {
        SecondLegFlag = 1;
        ReadFirstLegGoals(home, away, static_cast<int16_t>(code - CUP_ROUNDS));
      }
      ExtraTimeRule = round->extraTime2;
      PenaltiesRule = round->penalties2;
    }
  }
  // A first leg takes PenaltiesRule from the round's legs. A one-legged round keeps penalties (1),
  // while a two- or three-legged round's first leg gets none (2 or 3 become 0).
  if (PenaltiesRule == 2 || PenaltiesRule == 3) PenaltiesRule = 0;
  // -1 marks a rule of a round that plays no such match: none.
  ExtraTimeRule = std::max<int16_t>(ExtraTimeRule, 0);
  PenaltiesRule = std::max<int16_t>(PenaltiesRule, 0);
}

// CurrentManager is set to the club's manager before the squad list is built and the side picked.
// A computer club, or any club in a soak run, is picked whole by the match day; a human club's own
// pick is completed instead. FillMatchSide then writes the side into slot 0 (home) or 1 (away).
void PrepareSide(int side, int16_t club, int16_t substitutes, int16_t code, bool neutral) {
  CurrentManager = GNW_GetClubManager(club);
  BuildClubSquadList(club);
  if (MatchSideWatcher != nullptr) MatchSideWatcher(club, code, false);
  // The match day's own pick: the bans of the players left out are served.
  if (SoakRunActive != 0 || !HumanControlled(club)) GNW_SelectSideForMatch(club, code, 1, substitutes);
  else GNW_CompleteSideForMatch(club, code, 1, substitutes);
  if (MatchSideWatcher != nullptr) MatchSideWatcher(club, code, true);
  FillMatchSide(side, club, substitutes, code, neutral);
}

// Pays gate money R to a club of the game country's league, less the levy,
// out of the money pool.
void PayGate(int16_t club, int32_t receipts) {
  // Clubs outside the game country's league get nothing. With a 17% levy, receipts of 10,000 add
  // 10,000 to the gate receipts, 8,300 to the balance, and 1,700 to misc out, and take 8,300 from
  // the money pool.
  if (!LeagueClubOfGameCountry(club)) return;
  Club_SetGateReceipts(club, Club_GetGateReceipts(club) + receipts);
  const int32_t levy = GateLevyPercent() * receipts / 100;
  const int32_t net = receipts - levy;
  Club_AddToBalance(club, net);
  Club_AddToBalance(CLUB_MONEY_POOL, -net);
  Club_SetMiscOut(club, Club_GetMiscOut(club) + levy);
  if (HumanControlled(club)) WeeklyAccounts_AddMatchIncome(net);
}

// The club's league fixtures at home before today.
int32_t EarlierLeagueHomeGames(int16_t club) { return Fixture_CountHomeFixturesBefore(club, COMP_LEAGUE, DayOfSeason); }

// ---- booking ----

// 0 the home side won on these scores or the shoot-out, 1 the away side, -1 level.
int Winner(const int16_t scores[4]) {
  if (scores[HOME_GOALS] != scores[AWAY_GOALS]) return scores[HOME_GOALS] > scores[AWAY_GOALS] ? 0 : 1;
  if (scores[HOME_SHOOTOUT] != scores[AWAY_SHOOTOUT]) return scores[HOME_SHOOTOUT] > scores[AWAY_SHOOTOUT] ? 0 : 1;
  return -1;
}

void BookLeague(int16_t home, int16_t away, int16_t homeGoals, int16_t awayGoals) {
  // Out-of-range clubs book nothing. A home club with no valid division books with 0 points for a
  // win.
  if (home < 0 || home >= NUM_CLUBS || away < 0 || away >= NUM_CLUBS) return;
  int16_t winPoints = 0;
  const int16_t division = Club_GetDivision(home);
  if (IsGameCountry(GameCountry) && division >= 0 && division < NUM_DIVISIONS)
    winPoints = DivisionRules[GameCountry][division].winPoints;
  LeagueTable_AddResult(home, away, homeGoals, awayGoals, winPoints);
}

// The beaten club of a play-off tie out of the play-off table.
void KnockOutOfPlayoffs(int16_t home, int16_t away) {
  // A level result with no shoot-out knocks nobody out. Otherwise every place the loser holds in
  // any division's row is emptied.
  const int winner = Winner(CurrentMatchScores);
  if (winner < 0) return;
  const int16_t loser = winner == 0 ? away : home;
  uint8_t* table = &PlayoffTable[0][0];
  for (int i = 0; i < PLAYOFF_TABLE_PLACES; ++i)
    if (table[i] == loser) table[i] = NO_PLAYOFF_CLUB;
}

// The division is set before the news and the event log, so both see the club's new division.
void SetDivisionWithNews(int16_t club, int16_t division, int16_t experience, int news, int16_t event) {
  Club_SetDivision(club, division);
  MatchDayStep("Club_AwardSquadExperience", [=] { Club_AwardSquadExperience(club, experience); }, {club, experience});
  SetNewsArgs(club, -1, -1, -1, -1, -1, -1, -1, -1);
  ShowNewsMessage(GetRandomNewsText(news), 0, NEWS_SHOW_HUMAN_CLUB, club, -1);
  ClubEventLog_Add(0, club, 0, division, event);
}

void BookPlayoffFinal(int16_t home, int16_t away) {
  // Home is the winner when ahead on goals or on the shoot-out; in every other case the away side
  // counts as the winner.
  const bool homeWins = CurrentMatchScores[HOME_GOALS] > CurrentMatchScores[AWAY_GOALS] ||
                        CurrentMatchScores[HOME_SHOOTOUT] > CurrentMatchScores[AWAY_SHOOTOUT];
  const int16_t winner = homeWins ? home : away, loser = homeWins ? away : home;
  const int16_t winnerDivision = Club_GetDivision(winner), loserDivision = Club_GetDivision(loser);
  // Between clubs of one division only the winner moves, to that division's play-off target. A
  // winner from the division numbered one higher swaps places with the loser (for example 2 and 1
  // become 1 and 2), with 3 and 1 experience. A winner from the higher-placed division changes
  // nothing.
  if (winnerDivision == loserDivision) {
    if (!IsGameCountry(GameCountry) || winnerDivision < 0 || winnerDivision >= NUM_DIVISIONS) return;
    SetDivisionWithNews(winner, PlayoffTargetDivision[GameCountry][winnerDivision], 3, NEWS_PLAYOFF_PROMOTION,
                        EVENT_PROMOTED);
  } else if (winnerDivision > loserDivision) {
    SetDivisionWithNews(winner, static_cast<int16_t>(winnerDivision - 1), 3, NEWS_PLAYOFF_PROMOTION, EVENT_PROMOTED);
    SetDivisionWithNews(loser, static_cast<int16_t>(loserDivision + 1), 1, NEWS_RELEGATED, EVENT_RELEGATED);
    // The relegation clauses are applied only after the loser's new division is set.
    MatchDayStep("Club_ApplyRelegationClauses", [=] { Club_ApplyRelegationClauses(loser); }, {loser});
  }
}

// The league books from the fixture's stored goals, not CurrentMatchScores, so it always uses the
// capped values that the fixture keeps.
void BookByCompetition(int16_t fixture, int16_t code, int16_t home, int16_t away) {
  if (code == COMP_LEAGUE) {
    // The table counts what the fixture holds, so a recount gives the same rows.
    BookLeague(home, away, Fixture_GetHomeGoals(fixture), Fixture_GetAwayGoals(fixture));
  } else if (code == 2) {
    // After the fixture has stored this leg's own score, the scores become the tie's aggregates.
    // Only when the aggregate is level do away goals count double: each side's goals scored away
    // are added a second time.
    if (SecondLegFlag) {
      const int16_t home1 = FirstLegGoals[0], away1 = FirstLegGoals[1];
      const int16_t h = CurrentMatchScores[HOME_GOALS], a = CurrentMatchScores[AWAY_GOALS];
      // First leg 1-0 to this leg's away side, this leg 2-1: aggregate 2-2, so home gets 2+0=2 and
      // away gets 2+1=3, and the away side goes through. With no away goals to separate them, a
      // shoot-out decides.
      if (h + home1 == a + away1) {
        CurrentMatchScores[HOME_GOALS] = static_cast<int16_t>(h + 2 * home1);
        CurrentMatchScores[AWAY_GOALS] = static_cast<int16_t>(2 * a + away1);
      } else {
        CurrentMatchScores[HOME_GOALS] = static_cast<int16_t>(h + home1);
        CurrentMatchScores[AWAY_GOALS] = static_cast<int16_t>(a + away1);
      }
    }
    KnockOutOfPlayoffs(home, away);
  } else if (code == 1) {
    // A two-legged semi-final's first leg decides nothing, so a code-1 match knocks out a club
    // only when some play-off rule is a single match.
    if (AnyPlayoffRuleIs(PLAYOFF_SINGLE_MATCH)) KnockOutOfPlayoffs(home, away);
  } else if (code == 3) {
    BookPlayoffFinal(home, away);
  } else if (code == COMP_SUPER_CUP) {
    const int winner = Winner(CurrentMatchScores);
    if (winner >= 0) {
      const int16_t club = winner == 0 ? home : away;
      MatchDayStep("Honours_RecordWinner", [=] { Honours_RecordWinner(club, HONOUR_SUPER_CUP); }, {club, HONOUR_SUPER_CUP});
    }
  } else if (const CupRoundRecord* round = RoundRecord(code)) {
    // firstCode opens the cup's block of codes, and the honour kind is 9 + 2 × cup (11 for cup 1).
    // A second leg resolves against the block's second-leg codes. A first leg resolves only when
    // its round is not two- or three-legged, since those ties end in a later leg.
    const int16_t cup = static_cast<int16_t>(CupOf(code));
    const int16_t firstCode = static_cast<int16_t>(COMP_CUP_FIRST + COMP_CUP_CODES * cup);
    if (IsSecondLegCode(code)) {
      ResolveCupTie(fixture, firstCode, cup, static_cast<int16_t>(9 + 2 * cup),
                    static_cast<int16_t>(firstCode + CUP_ROUNDS));
    } else if (round->legs != 2 && round->legs != 3) {
      ResolveCupTie(fixture, firstCode, cup, static_cast<int16_t>(9 + 2 * cup), firstCode);
    }
  }
}

// ---- result news ----

// Of the club's last `count` fixtures on one side (home or away), scanning
// back from the fixture (itself included), how many were won; -1 when fewer
// than `count` are found.
int WinsInLastFixtures(int16_t club, int16_t fixture, bool atHome, int count) {
  // Walks back through lower fixture indices, starting with the fixture itself, until count
  // matches are found. For example, six home matches found, all won, gives 6. Only four found
  // gives -1.
  int found = 0, won = 0;
  for (int16_t f = fixture; f >= 0 && found < count; --f) {
    // Friendlies and any codes above them, and unplayed fixtures, count toward nothing.
    if (Fixture_GetCompetition(f) >= COMP_FRIENDLY || !Fixture_IsPlayed(f)) continue;
    if ((atHome ? Fixture_GetHomeClub(f) : Fixture_GetAwayClub(f)) != club) continue;
    ++found;
    const int16_t own = atHome ? Fixture_GetHomeGoals(f) : Fixture_GetAwayGoals(f);
    const int16_t other = atHome ? Fixture_GetAwayGoals(f) : Fixture_GetHomeGoals(f);
    if (own > other) ++won;
  }
  return found < count ? -1 : won;
}

// The kind of result news for the human club, 0 for none.
int ResultNewsKind(int16_t fixture, int16_t club, int16_t opponent, bool atHome, int16_t own, int16_t other) {
  // Draws make no news. Ranks are compared only after the first month of matches, as the club's
  // rank number against the opponent's.
  if (own == other) return 0;
  const bool afterMonth = DayOfSeason - FirstMatchDay > ONE_MONTH;
  const int16_t rank = Club_GetOverallRank(club), opponentRank = Club_GetOverallRank(opponent);
  const int16_t rep = Club_GetRep(club), opponentRep = Club_GetRep(opponent);
  // A home win by 5 or more gives 125. If the opponent's rank number is lower, after the first
  // month, a gap above 4 gives 126: rank 20 against 14 gives 126, while 20 against 17 gives 0
  // without looking at the streak. Otherwise 127 needs the last six home matches all won.
  if (atHome) {
    if (own > other) {
      if (own - other >= 5) return 125;
      if (opponentRank < rank && afterMonth) return rank - opponentRank > 4 ? 126 : 0;
      return WinsInLastFixtures(club, fixture, true, 6) == 6 ? 127 : 0;
    }
    // A home loss gives 123 for losing by 4 or more to an opponent whose rep is below twice the
    // club's, then 124 for a rank gap above 4, then 128 when fewer than two of the last six home
    // matches were won (and six were found).
    if (opponentRep < 2 * rep && other - own >= 4) return 123;
    if (rank < opponentRank && afterMonth && opponentRank - rank > 4) return 124;
    const int won = WinsInLastFixtures(club, fixture, true, 6);
    return won >= 0 && won < 2 ? 128 : 0;
  }
  // Away results use the last four away matches and a 4-goal margin. An away win over a lower rank
  // number after the first month gives 132 with no gap needed. An away loss needs a gap above 12
  // for 130.
  if (own > other) {
    if (own - other >= 4) return 131;
    if (opponentRank < rank && afterMonth) return 132;
    return WinsInLastFixtures(club, fixture, false, 4) == 4 ? 133 : 0;
  }
  if (rep < 2 * opponentRep && other - own >= 4) return 129;
  if (rank < opponentRank && afterMonth && opponentRank - rank > 12) return 130;
  return WinsInLastFixtures(club, fixture, false, 4) == 0 ? 134 : 0;
}

void ResultNews(int16_t fixture, int16_t code, int16_t home, int16_t away) {
  // Friendlies and above, and neutral-ground fixtures, make no news. When both clubs are human,
  // the home club's view is taken.
  if (code >= COMP_FRIENDLY || Fixture_GetLegFlag(fixture) != 0) return;
  const int16_t h = CurrentMatchScores[HOME_GOALS], a = CurrentMatchScores[AWAY_GOALS];
  const bool homeHuman = HumanControlled(home);
  if (!homeHuman && !HumanControlled(away)) return;
  const int16_t club = homeHuman ? home : away, opponent = homeHuman ? away : home;
  const int16_t own = homeHuman ? h : a, other = homeHuman ? a : h;
  const int kind = ResultNewsKind(fixture, club, opponent, homeHuman, own, other);
  if (kind == 0) return;
  SetNewsArgs(club, opponent, -1, -1, -1, -1, -1, own, other);
  ShowNewsMessage(GetRandomNewsText(kind), 0, NEWS_SHOW_HUMAN_CLUB, club, opponent);
}

// The played-match hook runs for any match with a human club, even in a soak run. The pages open
// only when the match was watched outside a soak run.
void RunPostMatchPages(int16_t home, int16_t away) {
  if (!HumanControlled(home) && !HumanControlled(away)) return;
  if (HumanClubPlayedMatchHook != nullptr) HumanClubPlayedMatchHook();
  // The loop below returns only when the page hook sets POST_MATCH_LEFT; the reset's hook sets it
  // on its first call.
  if (SoakRunActive != 0 || LastMatchWatched == 0) return;
  PostMatchView = POST_MATCH_ANALYSIS;
  // A leave from the last visit must not end this one before it starts.
  PostMatchFlags = static_cast<uint8_t>((PostMatchFlags & ~POST_MATCH_LEFT) | POST_MATCH_FROM_RESULTS);
  while ((PostMatchFlags & POST_MATCH_LEFT) == 0) PostMatchPageHook(PostMatchView, &PostMatchFlags);
  // The pages are over: a later visit from the menus shows the saved report.
  PostMatchFlags = static_cast<uint8_t>(PostMatchFlags & ~(POST_MATCH_SIDE_CHOSEN | POST_MATCH_FROM_RESULTS));
}

}  // namespace

// Unlike PrepareFixture, this refills the referee pool, books no crowd or gate money, and
// normalises the skills itself.
void PrepareClubMatch(int16_t home, int16_t away, bool cupRules) {
  MatchDayFixture = -1;
  uint8_t* setup = ClearMatchSetupRecord();
  // When every referee of the day has a match, a new day's pool.
  if (std::none_of(std::begin(DailySlots), std::end(DailySlots),
                   [](const DailySlotRecord& slot) { return slot.taken == 0; }))
    DailySlot_ClearAll();
  // An official number outside the table falls back to entry 0 below.
  const int16_t official = DailySlot_TakeRandom();
  std::fill(std::begin(CurrentMatchScores), std::end(CurrentMatchScores), int16_t{0});
  FirstLegGoals[0] = FirstLegGoals[1] = 0;
  ExtraTimeRule = PenaltiesRule = cupRules ? 1 : 0;
  SecondLegFlag = 0;
  MatchNote = 0;
  HomeCrowdShare = CLUB_MATCH_CROWD_SHARE;
  // The league's count for the home club's division.
  const int16_t substitutes = SubstitutesAllowed(COMP_LEAGUE, home);

  setup[SETUP_EXTRA_TIME] = static_cast<uint8_t>(ExtraTimeRule);
  setup[SETUP_PENALTIES] = static_cast<uint8_t>(PenaltiesRule);
  setup[SETUP_GOLDEN_GOAL] = 0;
  StoreI16(setup + SETUP_MATCH_LENGTH, SETUP_MATCH_LENGTH_VALUE);
  setup[SETUP_SECOND_LEG] = 0;
  const DailySlotRecord& referee = OfficialTable[official >= 0 && official < NUM_OFFICIALS ? official : 0];
  setup[SETUP_OFFICIAL] = referee.foulValue;
  setup[SETUP_OFFICIAL + 1] = referee.cardValue;
  setup[SETUP_OFFICIAL + 2] = referee.favouredSide;
  setup[SETUP_OFFICIAL_ZERO] = 0;
  StoreI16(setup + SETUP_SUBSTITUTES, substitutes);
  StoreI16(setup + SETUP_THREE, SETUP_THREE_VALUE);
  for (int k = 0; k < STANDS; ++k) {
    StoreI16(setup + SETUP_STAND_KINDS + 2 * k, BIG_GROUND_STANDS);
    setup[SETUP_STAND_ZEROS + k] = 0;
  }
  setup[SETUP_CROWD_LEVEL] = CLUB_MATCH_CROWD_LEVEL;
  setup[SETUP_WEEKDAY] = 0;

  // The home side goes into slot 0 and the away side into slot 1, on a ground that is never
  // neutral.
  PrepareSide(0, home, substitutes, COMP_LEAGUE, false);
  PrepareSide(1, away, substitutes, COMP_LEAGUE, false);
  SetMatchTacticsHook();
  for (int skill : NORMALISED_SKILLS) NormaliseMatchSkill(skill);
}

namespace {
void LeavePostMatchPages(int16_t /*view*/, uint8_t* flags) { *flags |= POST_MATCH_LEFT; }
}  // namespace

void (*PostMatchPageHook)(int16_t view, uint8_t* flags) = LeavePostMatchPages;
void (*HumanClubPlayedMatchHook)() = nullptr;
void (*KeepAliveHook)() = nullptr;

// Also restores the default page hook, which leaves the pages at once, and clears the other hooks
// and the watcher, so a reset run does not call into the menus.
void MatchDay_Reset() {
  std::fill(std::begin(CurrentMatchScores), std::end(CurrentMatchScores), int16_t{0});
  FirstLegGoals[0] = FirstLegGoals[1] = 0;
  MatchAttendance = 0;
  ExtraTimeRule = PenaltiesRule = SecondLegFlag = 0;
  HomeCrowdShare = 0;
  MatchDayFixture = -1;
  MatchNote = 0;
  std::fill(std::begin(ShootoutList), std::end(ShootoutList), 0);
  ShootoutCount = 0;
  FixturesPlayedCount = 0;
  FollowedCompetition = FollowedDivision = -1;
  PostMatchView = 0;
  PostMatchFlags = 0;
  MatchSideWatcher = nullptr;
  PostMatchPageHook = LeavePostMatchPages;
  HumanClubPlayedMatchHook = nullptr;
  KeepAliveHook = nullptr;
}
// Run once more while statics are set up, so MatchDayFixture starts at -1 and PostMatchPageHook is
// never null before the first reset.
REGISTER_RESET(RESET_SEASON, MatchDay_Reset);
// As a new program has them: no fixture being played, nothing followed.
[[maybe_unused]] static const int gMatchDayStart = (MatchDay_Reset(), 0);

int GateLevyPercent() { return MoneyRate2; }

// Scans the list from its start in day order, stopping at the first empty slot or later day. It
// answers with the first of today's non-special fixtures that the human club plays. An unknown
// club (below 0) gives -1.
int16_t FindHumanFixtureComp(int16_t manager, int16_t* division) {
  if (division != nullptr) *division = -1;
  const int16_t club = GNW_GetHumanClub(manager);
  if (club < 0) return -1;
  for (int n = 0; n < NUM_FIXTURES; ++n) {
    const int16_t fixture = static_cast<int16_t>(n);
    const int16_t day = Fixture_GetDay(fixture);
    if (day == FIXTURE_EMPTY_DAY || day > DayOfSeason) break;
    const int16_t code = Fixture_GetCompetition(fixture);
    if (day != DayOfSeason || code == COMP_SPECIAL) continue;
    if (Fixture_GetHomeClub(fixture) != club && Fixture_GetAwayClub(fixture) != club) continue;
    // Only a league fixture fills *division. The cup and round found are thrown away.
    if (code == COMP_LEAGUE && division != nullptr) {
      int16_t cup = -1, round = -1;
      GNW_GetFixtureCompInfo(fixture, division, &cup, &round);
    }
    return code;
  }
  return -1;
}

// Unlike MatchDay_Reset, this leaves the hooks, the shoot-out list, the attendance and the
// counters alone.
void MatchDay_ResetValues() {
  std::fill(std::begin(CurrentMatchScores), std::end(CurrentMatchScores), int16_t{-1});
  FirstLegGoals[0] = FirstLegGoals[1] = -1;
  FollowedCompetition = FollowedDivision = -1;
  ExtraTimeRule = PenaltiesRule = SecondLegFlag = HomeCrowdShare = -1;
}

// A 15,000-seat home ground gives 1, while 16,000 seats or any neutral ground gives 7.
int16_t StandKindOfGround(int32_t capacity, bool neutral) {
  return !neutral && capacity < SMALL_GROUND_LIMIT ? SMALL_GROUND_STANDS : BIG_GROUND_STANDS;
}

// With a capacity of 20,000 each quarter is 5,000, so a crowd of 12,000 gives 2. A capacity of 0
// gives 3 for any crowd.
int CrowdLevel(int32_t crowd, int32_t capacity) {
  const int32_t quarter = capacity / 4;
  if (crowd < quarter) return 0;
  if (crowd < 2 * quarter) return 1;
  if (crowd < 3 * quarter) return 2;
  return 3;
}

// The crowd grows with the clubs' ranks and reps and the competition's interest. It shrinks as the
// levy rises above 15% and as the clubs lie farther apart. It is capped by the capacity, which is
// what CalcAttendance answers.
int32_t CalcAttendance(int16_t fixture) {
  const int16_t code = Fixture_GetCompetition(fixture);
  const int16_t home = Fixture_GetHomeClub(fixture), away = Fixture_GetAwayClub(fixture);
  const bool neutral = Fixture_GetLegFlag(fixture) != 0;

  // A rank of 100 or less gives a positive value (rank 10 gives 450). Above 100 it is forced to 1,
  // and exactly 100 gives 0.
  int32_t rankH = 500 - 5 * Club_GetOverallRank(home), rankA = 500 - 5 * Club_GetOverallRank(away);
  if (rankH < 0) rankH = 1;
  if (rankA < 0) rankA = 1;
  // A code outside the interest table has interest 0, which makes the crowd 0.
  const int32_t interest = code >= 0 && code < NUM_COMPETITION_CODES ? CompetitionInterest[code] : 0;
  const int32_t levy = GateLevyPercent();

  // A neutral ground holds 100,000. A club's ground holds the four stand capacities times 1,000.
  int32_t capacity = NEUTRAL_GROUND_CAPACITY;
  if (!neutral) {
    capacity = SEATS_PER_CAPACITY_UNIT * (Club_GetStand1Capacity(home) + Club_GetStand2Capacity(home) +
                                          Club_GetStand3Capacity(home) + Club_GetStand4Capacity(home));
  }
  // Clubs of different countries get the full 30. Otherwise each unit of map distance takes one
  // off, down to 0.
  int32_t distance = 30;
  if (Club_GetCountry(home) == Club_GetCountry(away)) {
    distance = 30 - (std::abs(Club_GetXcoord(home) - Club_GetXcoord(away)) +
                     std::abs(Club_GetYcoord(home) - Club_GetYcoord(away)));
    distance = std::max(distance, 0);
  }
  // Early in the season c is 100 less the days since the first match day. Once that passes 100
  // days, it is 100 less the days left to Postdate, so both ends of the season draw more. Ten days
  // in gives c 90 and season 45.
  int32_t c = 100 - (DayOfSeason - FirstMatchDay);
  if (c < 0) c = 100 - (Postdate - DayOfSeason);
  if (c < 0) c = 0;
  const int32_t season = c / 2;

  // Stays 0 on a neutral ground or when the away fans are not fewer than the home fans.
  HomeCrowdShare = 0;
  const int32_t repH = Club_GetRep(home) + 1, repA = Club_GetRep(away) + 1;
  int32_t homeFans, awayFans;
  if (neutral) {
    homeFans = (1000 - 5 * (levy - 15)) * repH + (interest + rankH) * repH;
    awayFans = (1000 - 5 * (levy - 15)) * repA + (rankA + interest) * repA;
  } else {
    // With a levy of 17, interest 100, season 45, rankH 450, rankA 400, reps 5 and 3 (after +1)
    // and distance 10: home0 is 5425 and homeFans 5967. away0 is 79×3=237 and awayFans 276.
    // HomeCrowdShare is 100-4=96, and the crowd is 6243.
    const int32_t home0 = (500 - 5 * (levy - 15)) * repH + (season + rankH + interest) * repH;
    const int32_t away0 = (20 * rankA - 5 * (levy - 15)) / 100 * repA;
    homeFans = (distance + 100) * home0 / 100;
    awayFans = (distance + 60) * away0 / 60;
    if (homeFans > awayFans)
      HomeCrowdShare = static_cast<int16_t>(std::clamp(100 - awayFans * 100 / homeFans, 0, 100));
  }
  // A levy far above its usual rate could drive the count below zero: nobody comes.
  const int32_t crowd = std::clamp(interest * (homeFans + awayFans) / 100, 0, std::max(capacity, 0));
  // Clamped between 0 and the capacity.
  MatchAttendance = crowd;
  Fixture_SetAttendance(fixture, crowd & 0xFFFFFF);

  // League gate money goes to the home club only, priced by its division's ticket. Its average
  // attendance becomes a running mean: an average of 6,000 over 4 earlier home games with a crowd
  // of 6,243 gives 6,048.
  if (code == COMP_LEAGUE) {
    if (LeagueClubOfGameCountry(home)) {
      PayGate(home, crowd * TicketPrice[GameCountry][Club_GetDivision(home)]);
      const int32_t n = EarlierLeagueHomeGames(home);
      Club_SetAvgAtt(home, (Club_GetAvgAtt(home) * n + crowd) / (n + 1));
    }
  } else {
    // Other competitions pay each club the same receipts (30 per head on a neutral ground, 10
    // otherwise), each through PayGate's league check.
    const int32_t receipts = neutral ? 30 * crowd : 20 * crowd / 2;
    PayGate(home, receipts);
    PayGate(away, receipts);
  }
  // The capacity, not the crowd, goes back to PrepareFixture, which needs it for the stand kind
  // and the crowd level.
  return capacity;
}

// The match-day values are zeroed before SetRules, which sets only some of them. The attendance is
// worked out before the stands and crowd level that read MatchAttendance, and both sides are
// picked last. The referee pool is not refilled here, and the skills are normalised by
// PlayNextFixture.
void PrepareFixture(int16_t fixture) {
  const PlayerStatCacheScope statCache;  // the sides are picked on stats read again and again
  const int16_t code = Fixture_GetCompetition(fixture);
  const int16_t home = Fixture_GetHomeClub(fixture), away = Fixture_GetAwayClub(fixture);
  const bool neutral = Fixture_GetLegFlag(fixture) != 0;
  MatchDayFixture = fixture;

  uint8_t* setup = ClearMatchSetupRecord();
  const int16_t official = DailySlot_TakeRandom();
  std::fill(std::begin(CurrentMatchScores), std::end(CurrentMatchScores), int16_t{0});
  FirstLegGoals[0] = FirstLegGoals[1] = 0;
  ExtraTimeRule = PenaltiesRule = SecondLegFlag = 0;
  MatchNote = 0;

  // Done before the sides are picked, so freed reserve players are already free agents.
  TidyReservePool(home, away);
  const int16_t substitutes = SubstitutesAllowed(code, home);
  SetRules(code, home, away);

  // The header.
  setup[SETUP_EXTRA_TIME] = static_cast<uint8_t>(ExtraTimeRule);
  setup[SETUP_PENALTIES] = static_cast<uint8_t>(PenaltiesRule);
  setup[SETUP_GOLDEN_GOAL] = ExtraTimeRule == GOLDEN_GOAL_EXTRA_TIME ? 1 : 0;
  StoreI16(setup + SETUP_MATCH_LENGTH, SETUP_MATCH_LENGTH_VALUE);
  setup[SETUP_SECOND_LEG] = static_cast<uint8_t>(SecondLegFlag);
  const DailySlotRecord& referee = OfficialTable[official >= 0 && official < NUM_OFFICIALS ? official : 0];
  setup[SETUP_OFFICIAL] = referee.foulValue;
  setup[SETUP_OFFICIAL + 1] = referee.cardValue;
  setup[SETUP_OFFICIAL + 2] = referee.favouredSide;
  setup[SETUP_OFFICIAL_ZERO] = 0;
  StoreI16(setup + SETUP_SUBSTITUTES, substitutes);
  StoreI16(setup + SETUP_THREE, SETUP_THREE_VALUE);

  const int32_t capacity = CalcAttendance(fixture);
  const int16_t stands = StandKindOfGround(capacity, neutral);
  for (int k = 0; k < STANDS; ++k) {
    StoreI16(setup + SETUP_STAND_KINDS + 2 * k, stands);
    setup[SETUP_STAND_ZEROS + k] = 0;
  }
  setup[SETUP_CROWD_LEVEL] = static_cast<uint8_t>(CrowdLevel(MatchAttendance, capacity));
  // Byte 0 on Weekday 0 or 1, and on Weekday 2 for a play-off final, and 1 on any other day.
  setup[SETUP_WEEKDAY] = Weekday == 0 || Weekday == 1 || (Weekday == 2 && code == 3) ? 0 : 1;

  PrepareSide(0, home, substitutes, code, neutral);
  PrepareSide(1, away, substitutes, code, neutral);
  SetMatchTacticsHook();
}

// The steps run in order: the true scores are loaded, then stored in the fixture, then the pages
// run, then the players' and crowd updates, then the news, and booking comes last. This leaves the
// news and the fixture with this leg's own score, before a play-off second leg turns it into the
// aggregate.
void BookPlayedFixture(int16_t fixture) {
  const int16_t code = Fixture_GetCompetition(fixture);
  const int16_t home = Fixture_GetHomeClub(fixture), away = Fixture_GetAwayClub(fixture);
  const uint8_t* result = GetMatchResultRecord();
  for (int side = 0; side < 2; ++side) {
    const uint8_t* team = result + TEAM_MATCH_RECORD_OFFSET[side];
    CurrentMatchScores[HOME_GOALS + side] = LoadI16(team + TEAM_GOALS);
    CurrentMatchScores[HOME_SHOOTOUT + side] = LoadI16(team + TEAM_SHOOTOUT_GOALS);
  }
  const int16_t homeShootout = CurrentMatchScores[HOME_SHOOTOUT], awayShootout = CurrentMatchScores[AWAY_SHOOTOUT];
  // Any shoot-out goal adds an entry while the list has room; a full list drops it.
  if (homeShootout + awayShootout > 0 && ShootoutCount < MAX_SHOOTOUTS) {
    int32_t entry = fixture & MAX_FIXTURE_IN_SHOOTOUT;
    if (awayShootout >= homeShootout) entry |= SHOOTOUT_AWAY_WON;
    ShootoutList[ShootoutCount++] = entry;
  }

  // The fixture keeps what its goal fields hold (at most 14 each).
  Fixture_SetResult(fixture, CurrentMatchScores[HOME_GOALS], CurrentMatchScores[AWAY_GOALS]);
  if (homeShootout != awayShootout) Fixture_SetShootoutFlag(fixture, 1);
  if (KeepAliveHook != nullptr) KeepAliveHook();

  // Runs before the players' updates, so the pages show the match before any post-match change.
  RunPostMatchPages(home, away);

  MatchDayStep("UpdatePlayersAfterMatch", [=] { UpdatePlayersAfterMatch(home, 0, fixture); }, {home, 0, fixture});
  MatchDayStep("UpdatePlayersAfterMatch", [=] { UpdatePlayersAfterMatch(away, 1, fixture); }, {away, 1, fixture});
  // Crowd records are kept only for matches at a club's own ground.
  if (Fixture_GetLegFlag(fixture) == 0)
    MatchDayStep("UpdateCrowdRecords", [=] { UpdateCrowdRecords(home, MatchAttendance, away); }, {home, MatchAttendance});
  if (KeepAliveHook != nullptr) KeepAliveHook();

  ResultNews(fixture, code, home, away);
  BookByCompetition(fixture, code, home, away);
}

// Each call plays one fixture: the first of today whose goal fields both still read
// GOALS_NOT_PLAYED. Booking that fixture fills them, so the next call moves on.
int PlayNextFixture(int16_t* fixture) {
  int16_t found = -1;
  // The list keeps day order: today's fixtures start where the earlier days end.
  for (int16_t f = Fixture_FirstOfDay(DayOfSeason); f < NUM_FIXTURES; ++f) {
    const int16_t day = Fixture_GetDay(f);
    if (day == FIXTURE_EMPTY_DAY || day > DayOfSeason) break;  // the used slots come first
    // The scan stops at the first empty slot or a later day, so a fixture stored after those is
    // not reached.
    if (day == DayOfSeason && Fixture_GetHomeGoals(f) == GOALS_NOT_PLAYED &&
        Fixture_GetAwayGoals(f) == GOALS_NOT_PLAYED) {
      found = f;
      break;
    }
  }
  if (found < 0) return NO_FIXTURE_LEFT;
  if (fixture != nullptr) *fixture = found;

  PrepareFixture(found);
  const int16_t code = Fixture_GetCompetition(found);
  const int16_t home = Fixture_GetHomeClub(found), away = Fixture_GetAwayClub(found);
  // A league fixture counts as followed only when the home club is in the followed division. Other
  // codes need only the competition to match.
  const bool followed =
      code == FollowedCompetition && (code != COMP_LEAGUE || Club_GetDivision(home) == FollowedDivision);
  if (KeepAliveHook != nullptr) KeepAliveHook();

  // Normalised after PrepareFixture, once both sides are filled.
  for (int skill : NORMALISED_SKILLS) NormaliseMatchSkill(skill);
  ++FixturesPlayedCount;
  PlayFixture(home, away, followed ? 1 : 0);
  if (KeepAliveHook != nullptr) KeepAliveHook();

  BookPlayedFixture(found);
  // Set back to -1 only after the booking, so every booking step still sees the fixture being
  // played.
  MatchDayFixture = -1;
  return followed ? FOLLOWED_FIXTURE_PLAYED : FIXTURE_PLAYED;
}

// The match's instrument: plain counts of what the players decide and do,
// cleared as every match starts and read by `matchsim --batch --counts`.
// A count is one increment where the thing happens; nothing else reads them.
//
// To add a count, add one line to MATCH_COUNTS (the member and its printed
// name) and bump it with ++MatchCountsNow.member where it happens.
//
// Challenges: closeDownCalls (a defender ran at the man on the ball),
// challengeChecks (the challenge decision ran with the ball low), start*
// (challenges started: from behind, shirt pull, side-on, sliding, head-on
// block), challengeFrames (frames a standing challenge or tackle played with
// an opponent on the ball), foulTests (the challenger reached the man),
// duelsCarrierKept, foulRollsPassed (the referee's roll said foul), fouls*
// (given, by kind), foulStops (every stop for a foul), ballsWon* (by kind),
// groundEffects (marks queued). Restarts: goal kicks and corners after a
// shot (for a corner someone of the defending side got a touch to it),
// corners off the defending keeper; penaltiesWide: the taker's kick went out
// for a goal kick; penaltiesMissed: every penalty of the match that did not
// go in. subsOfHurtPlayers: a computer side's hurt man replaced at the foul.
// keeperPutInGoal: a side found its goal empty and put a man there.
// keeperReleaseNeverCame: the keeper's release was waited for in vain (he
// left the pitch with the ball in his hands) and his side took a goal kick.
// challenge.starts.*: challenges started by the side attacking each end;
// contact_frames: frames a challenger touched the man, and of them those in
// which the carrier's duel flag was already set or another condition failed;
// ball_won_before_the_man: the ball won before any foul test of the
// challenge; no_foul.*: foul rolls that passed but gave no foul, by reason;
// ball_won_off_a_man_who_rode_it / while_locked_out: balls won after the
// carrier rode the duel, and by a challenger whose ball contact was locked.
// challenge.each.*: every standing challenge and tackle followed from its
// start to its end: how near the challenger came to the man (contact is
// within 16), and at its first contact whether the foul test could run or
// what stopped it (the man's own action flag, by what he was doing).
// penalty.kick.*: where each penalty of the match went (not the shoot-out);
// penalty.keeper.*: the keeper's guess against the side the kick was aimed.
#pragma once

#include <cstdint>

#define MATCH_COUNTS(X)                                                              \
  /* the decisions of the player on the ball */                                     \
  X(decideCalls, "decide.calls")             /* with the ball at his feet */         \
  X(decideContact, "decide.contact_only")    /* in contact only: runs on */          \
  X(decideOwnThird, "decide.where.own_third")                                        \
  X(decideMiddleThird, "decide.where.middle_third")                                  \
  X(decideFinalThird, "decide.where.final_third")                                    \
  X(decideWithin35, "decide.where.within_35_yards")                                  \
  X(decideTrick, "decide.trick")                                                     \
  X(decideShootNear, "decide.shoot_near")                                            \
  X(decideInstruction, "decide.instruction")                                         \
  X(decideNoLane, "decide.no_lane")                                                  \
  X(decideNoLaneShoot, "decide.no_lane.shoot")                                       \
  X(decideNoLaneCross, "decide.no_lane.cross")                                       \
  X(decideNoLanePass, "decide.no_lane.pass")                                         \
  X(decideNoLaneLong, "decide.no_lane.long")                                         \
  X(decideNoLaneClear, "decide.no_lane.clear")                                       \
  X(decideNoLaneStop, "decide.no_lane.stop_at_line")                                 \
  X(decideLane0, "decide.lane.clearness0")                                           \
  X(decideLane1, "decide.lane.clearness1")                                           \
  X(decideLane2, "decide.lane.clearness2")                                           \
  X(decideLaneSubOut, "decide.lane.ball_out_for_sub")                                \
  X(decideLaneShoot, "decide.lane.shoot")                                            \
  X(decideThrough, "decide.through_on_goal")                                         \
  X(decideOptionCross, "decide.option.cross")                                        \
  X(decideOptionShort, "decide.option.short")                                        \
  X(decideOptionSpace, "decide.option.into_space")                                   \
  X(decideOptionMedium, "decide.option.medium_or_very_long")                         \
  X(decideOptionFacing, "decide.option.facing")                                      \
  X(decideOptionLong, "decide.option.long")                                          \
  X(decideKeep, "decide.keep")                                                       \
  X(decideKeepStop, "decide.keep.stop")                                              \
  X(decideKeepTurn, "decide.keep.turn")                                              \
  X(decideKeepRun, "decide.keep.run_on")                                             \
  X(decideKeepCarry, "decide.keep.carry")                                            \
  /* the shot check */                                                               \
  X(canShootCalls, "canshoot.calls")                                                 \
  X(canShootFacing, "canshoot.no.facing")                                            \
  X(canShootFar, "canshoot.no.over_35_yards")                                        \
  X(canShootRoll, "canshoot.no.roll")                                                \
  X(canShootClose, "canshoot.yes.close")                                             \
  X(canShootKeeper, "canshoot.yes.keeper_near")                                      \
  X(canShootRolled, "canshoot.yes.roll")                                             \
  X(canShootRollT, "canshoot.roll.sum_of_t")        /* the roll's target, summed */  \
  X(canShootRollShooting1, "canshoot.roll.sum_of_shooting.first_half")               \
  X(canShootRollShooting2, "canshoot.roll.sum_of_shooting.second_half")              \
  X(canShootRolls1, "canshoot.roll.first_half")                                      \
  X(canShootRolls2, "canshoot.roll.second_half")                                     \
  /* shots: the roll by distance, the cross finder's region, headers played */        \
  X(shotRollUnder25, "canshoot.roll.under_25_yards")                                  \
  X(shotRoll25To29, "canshoot.roll.25_to_29_yards")                                   \
  X(shotRoll30To35, "canshoot.roll.30_to_35_yards")                                   \
  X(shotRollPassedUnder25, "canshoot.roll.passed.under_25_yards")                     \
  X(shotRollPassed25To29, "canshoot.roll.passed.25_to_29_yards")                      \
  X(shotRollPassed30To35, "canshoot.roll.passed.30_to_35_yards")                      \
  X(crossLooks, "cross.look.calls")                                                   \
  X(crossLookFacing, "cross.look.no.facing")                                          \
  X(crossLookCentral, "cross.look.no.central_strip")                                  \
  X(crossLookDepth, "cross.look.no.beyond_depth_limit")                               \
  X(crossLookDepthWithin35, "cross.look.no.beyond_depth_limit.within_35_yards") \
  X(crossLookOwnHalf, "cross.look.no.own_half")                                       \
  X(crossLookInRegion, "cross.look.in_region")                                        \
  X(shotChecksNear1, "canshoot.within_35_yards.first_half")                           \
  X(shotChecksNear2, "canshoot.within_35_yards.second_half")                          \
  X(shotFacingNear1, "canshoot.within_35_yards.no_facing.first_half")                 \
  X(shotFacingNear2, "canshoot.within_35_yards.no_facing.second_half")                \
  X(shotKeeperNear1, "canshoot.yes.keeper_near.first_half")                           \
  X(shotKeeperNear2, "canshoot.yes.keeper_near.second_half")                          \
  X(headersPlayed, "header.played")                                                   \
  X(headersUnplayed, "header.unplayed")                                               \
  X(headersUnplayedHigh, "header.unplayed.ball_passed_above_reach")                   \
  /* the heading action chosen for a ball met in the air: every choice, those at \
     goal (a straight ball over a heading roll), those from within 160 of the     \
     goal, and the header down (one in two of those within 160) */                 \
  X(headerChoices, "header.choice.calls")                                             \
  X(headerChoicesAtGoal, "header.choice.at_goal")                                     \
  X(headerChoicesAtGoalNear, "header.choice.at_goal.within_160")                      \
  X(headerChoicesDown, "header.choice.down")                                          \
  /* the shot decision */                                                            \
  X(shootCalls, "shoot.calls")                                                       \
  X(shootSquare, "shoot.square_ball")                                                \
  X(shootPullBack, "shoot.pull_back")                                                \
  X(shootCurler, "shoot.curler")                                                     \
  X(shootVolley, "shoot.volley")                                                     \
  X(shootHeader, "shoot.header")                                                     \
  X(shootPastKeeper, "shoot.past_keeper")                                            \
  X(shootFinish, "shoot.close_finish")                                               \
  X(shootBySpeed, "shoot.by_speed")                                                  \
  X(shotSaved, "shot.saved")                                                         \
  X(goalsOwn, "goals.own")                                                           \
  X(goalsOwnKicked, "goals.own.last_kicked_by_his_side")                             \
  X(goalsFirstHalf, "goals.first_half")                                              \
  X(goalsSecondHalf, "goals.second_half")                                            \
  /* the passes the executors start */                                               \
  X(passToPlayer, "pass.to_player")                                                  \
  X(passToPlayerB, "pass.to_player_b")                                               \
  X(passLong, "pass.long")                                                           \
  X(passIntoSpace, "pass.into_space")                                                \
  X(passToTarget, "pass.to_target")                                                  \
  X(passCross, "pass.cross")                                                         \
  X(passClearance, "pass.clearance")                                                 \
  X(passCompleted, "pass.completed")                                                 \
  X(passCompletedLater, "pass.completed_other_record")                               \
  X(passIntercepted, "pass.intercepted")                                             \
  /* the two halves side by side */                                                 \
  X(half1OpenPlay, "half.first.open_play_frames")                                   \
  X(half2OpenPlay, "half.second.open_play_frames")                                  \
  X(half1Decisions, "half.first.decisions")                                         \
  X(half2Decisions, "half.second.decisions")                                        \
  X(half1Within35, "half.first.decisions_within_35_yards")                          \
  X(half2Within35, "half.second.decisions_within_35_yards")                         \
  X(half1Shots, "half.first.shots")                                                 \
  X(half2Shots, "half.second.shots")                                                \
  X(half1Saved, "half.first.saved")                                                 \
  X(half2Saved, "half.second.saved")                                                \
  /* closing down, challenges and fouls */                                          \
  X(closeDownCalls, "challenge.close_down_calls")                                     \
  X(challengeChecks, "challenge.challenge_checks")                                    \
  X(startStandingChallenge, "challenge.start_standing_challenge")                     \
  X(startShirtPull, "challenge.start_shirt_pull")                                     \
  X(startTackle, "challenge.start_tackle")                                            \
  X(startSlide, "challenge.start_slide")                                              \
  X(startBlock, "challenge.start_block")                                              \
  X(challengeFrames, "challenge.challenge_frames")                                    \
  X(foulTests, "challenge.foul_tests")                                                \
  X(duelsCarrierKept, "challenge.duels_carrier_kept")                                 \
  X(foulRollsPassed, "challenge.foul_rolls_passed")                                   \
  X(foulsChallenge, "challenge.fouls_challenge")                                      \
  X(foulsTackle, "challenge.fouls_tackle")                                            \
  X(foulsHolding, "challenge.fouls_holding")                                          \
  X(foulStops, "challenge.foul_stops")                                                \
  X(ballsWonChallenge, "challenge.balls_won_challenge")                               \
  X(ballsWonTackle, "challenge.balls_won_tackle")                                     \
  X(ballsWonBlock, "challenge.balls_won_block")                                       \
  X(groundEffects, "challenge.ground_effects")                                        \
  /* the restarts the ball's rules and the referee give; penalties */               \
  X(throwIns, "restart.throw_ins")                                                    \
  X(goalKicks, "restart.goal_kicks")                                                  \
  X(goalKicksAfterShot, "restart.goal_kicks_after_shot")                              \
  X(corners, "restart.corners")                                                       \
  X(cornersAfterShot, "restart.corners_after_shot")                                   \
  X(cornersAfterKeeper, "restart.corners_after_keeper")                               \
  X(freeKicks, "restart.free_kicks")                                                  \
  X(directFreeKicks, "restart.direct_free_kicks")                                     \
  X(penaltiesAwarded, "restart.penalties_awarded")                                    \
  X(penaltiesTaken, "restart.penalties_taken")                                        \
  X(penaltiesScored, "restart.penalties_scored")                                      \
  X(penaltiesWide, "restart.penalties_wide")                                          \
  X(penaltiesMissed, "restart.penalties_missed")                                      \
  X(shootoutKicks, "restart.shootout_kicks")                                          \
  X(shootoutGoals, "restart.shootout_goals")                                          \
  /* the computer manager's reason for each change it asked for */                   \
  X(subsForInjury, "changes.subs_for_injury")                                         \
  X(subsForStrain, "changes.subs_for_strain")                                         \
  X(subsForRating, "changes.subs_for_rating")                                         \
  X(subsForKeeper, "changes.subs_for_keeper")                                         \
  X(subsOfHurtPlayers, "changes.subs_of_hurt_players")                               \
  X(keeperPutInGoal, "changes.man_put_in_empty_goal") /* at a restart or a change */ \
  X(keeperReleaseNeverCame, "restarts.keeper_release_never_came")                   \
  /* the tiring step: its runs by the half, and the men it tired */                 \
  X(fatigueStepsFirstHalf, "fatigue.steps.first_half")                                \
  X(fatigueStepsSecondHalf, "fatigue.steps.second_half")                              \
  X(fatigueMenTired, "fatigue.men_tired")                                             \
  X(fatigueMenRested, "fatigue.men_rested")                                            \
  /* challenges in detail: who starts them, what stops the foul test */              \
  X(chStartsAttackingHigh, "challenge.starts.side_attacking_high")                    \
  X(chStartsAttackingLow, "challenge.starts.side_attacking_low")                      \
  X(chContact, "challenge.contact_frames")                                            \
  X(chContactCarrierFlag, "challenge.contact.carrier_flag_set")                       \
  X(chContactOther, "challenge.contact.other_condition")                              \
  X(chBallBeforeMan, "challenge.ball_won_before_the_man")                             \
  X(chFoulNearBall, "challenge.no_foul.carrier_near_ball")                            \
  X(chFoulDuelKept, "challenge.no_foul.carrier_kept_ball")                            \
  X(chFoulWaived, "challenge.no_foul.waived_or_other")                                \
  X(chBallAfterRide, "challenge.ball_won_off_a_man_who_rode_it")                      \
  X(chBallLocked, "challenge.ball_won_while_locked_out")                              \
  /* each standing challenge and tackle, followed from start to end */            \
  X(chEnded, "challenge.each.ended")                                                  \
  X(chEndedNoCarrier, "challenge.each.no_man_to_challenge")                          \
  X(chClosest16, "challenge.each.closest.contact")                                    \
  X(chClosest32, "challenge.each.closest.16_to_32")                                   \
  X(chClosest64, "challenge.each.closest.32_to_64")                                   \
  X(chClosestFar, "challenge.each.closest.over_64")                                   \
  X(chFirstTested, "challenge.each.first_contact.foul_test")                         \
  X(chFirstFlagOwn, "challenge.each.first_contact.carrier_flag_own_action")          \
  X(chFirstFlagDuel, "challenge.each.first_contact.carrier_flag_other_duel")         \
  X(chFirstOwnSide, "challenge.each.first_contact.own_side_in_possession")           \
  X(chFirstLocked, "challenge.each.first_contact.challenger_locked")                 \
  X(chFirstOther, "challenge.each.first_contact.other")                              \
  X(chFirstCarrierDribble, "challenge.each.first_contact.flag.carrier_dribbling")    \
  X(chFirstCarrierTurn, "challenge.each.first_contact.flag.carrier_turning")         \
  X(chFirstCarrierKick, "challenge.each.first_contact.flag.carrier_kicking")         \
  X(chFirstCarrierOther, "challenge.each.first_contact.flag.carrier_other")          \
  /* penalties: where the kick went */                                              \
  X(penScored, "penalty.kick.scored")                                                 \
  X(penSaved, "penalty.kick.saved")                                                   \
  X(penWide, "penalty.kick.wide")                                                     \
  X(penOver, "penalty.kick.over")                                                     \
  X(penOther, "penalty.kick.other")                                                   \
  X(penKeeperRight, "penalty.keeper.guessed_right")                                   \
  X(penKeeperStayed, "penalty.keeper.stayed")                                         \
  /* getting forward and shooting */                                                  \
  X(attackShotChecksNear, "attack.canshoot.within_35_yards")                          \
  X(attackShotChecksNearFacing, "attack.canshoot.within_35_yards.no_facing")          \
  X(attackDecideFacingAway, "attack.decide.facing_over_64_off_his_run")               \
  X(attackHeaderShots, "attack.shots.headers_at_goal")                                \
  /* every pass counted in the passers' figures, followed to what came of it */      \
  X(passPlayed, "pass.played")                                                        \
  X(passReachedReceiver, "pass.reached.receiver")     /* the man it was played to */  \
  X(passReachedMate, "pass.reached.team_mate")        /* another of the passer's side */ \
  X(passReachedOpponent, "pass.reached.opponent")                                     \
  X(passReachedKeeper, "pass.reached.opponent.keeper")                                \
  X(passWentOut, "pass.reached.out_of_play")          /* over a line, no one touched it */ \
  X(passStopped, "pass.reached.stoppage")             /* play stopped first (offside, foul) */ \
  X(passBackToPasser, "pass.reached.passer_again")    /* he met his own ball first */ \
  /* passes: the man in the way, how soon an opponent met the ball, by kind */       \
  X(passChoiceManInWay, "pass.choice.man_in_the_way")  /* an opponent on the line's first 80 */ \
  X(passReleaseManInWay, "pass.release.man_in_the_way")                              \
  X(passReachedManInWay, "pass.reached.opponent.the_man_in_the_way")                 \
  X(passReachedOpponentEarly, "pass.reached.opponent.within_15_frames")              \
  X(passLostPastPoint, "pass.leading.lost.ball_past_the_point")                  \
  X(passLostShortOfPoint, "pass.leading.lost.ball_short_of_the_point")           \
  X(passLostReceiverNear, "pass.leading.lost.receiver_within_50")                \
  X(passLostReceiverFar, "pass.leading.lost.receiver_over_200_away")             \
  X(passKind0Played, "pass.kind0.played") X(passKind0Reached, "pass.kind0.reached_team_mate") \
  X(passKind1Played, "pass.kind1.played") X(passKind1Reached, "pass.kind1.reached_team_mate") \
  X(passKind2Played, "pass.kind2.played") X(passKind2Reached, "pass.kind2.reached_team_mate") \
  X(passKind3Played, "pass.kind3.played") X(passKind3Reached, "pass.kind3.reached_team_mate") \
  X(clearPlayed, "clear.played")                      /* clearances, followed the same way */ \
  X(clearReachedMate, "clear.reached.team_mate")                                      \
  X(clearReachedOpponent, "clear.reached.opponent")                                   \
  X(clearWentOut, "clear.reached.out_of_play")                                        \
  X(clearStopped, "clear.reached.stoppage")                                           \
  X(clearBackToKicker, "clear.reached.kicker_again")                                \
  /* the ball over a line, by what last sent it there */                             \
  X(outTouchPass, "out.touch.by.pass")                                                \
  X(outTouchLong, "out.touch.by.long_ball_or_cross")                                  \
  X(outTouchClear, "out.touch.by.clearance")                                          \
  X(outTouchShot, "out.touch.by.shot")                                                \
  X(outTouchChallenge, "out.touch.by.challenge")                                      \
  X(outTouchDeflect, "out.touch.by.deflection")                                       \
  X(outTouchKeeper, "out.touch.by.keeper")                                            \
  X(outTouchThrow, "out.touch.by.throw")                                              \
  X(outTouchOther, "out.touch.by.other")                                              \
  X(outGoalPass, "out.goal_line.by.pass")                                             \
  X(outGoalLong, "out.goal_line.by.long_ball_or_cross")                               \
  X(outGoalClear, "out.goal_line.by.clearance")                                       \
  X(outGoalShot, "out.goal_line.by.shot")                                             \
  X(outGoalChallenge, "out.goal_line.by.challenge")                                   \
  X(outGoalDeflect, "out.goal_line.by.deflection")                                    \
  X(outGoalKeeper, "out.goal_line.by.keeper")                                         \
  X(outGoalThrow, "out.goal_line.by.throw")                                           \
  X(outGoalOther, "out.goal_line.by.other")                                           \
  /* every new flight of the ball in open play, followed untouched to its end */    \
  X(flightNew, "flight.new")                                                          \
  X(flightHeadsTouch, "flight.heading_out.touch")  /* untouched it would cross */    \
  X(flightHeadsGoal, "flight.heading_out.goal_line")                                  \
  X(flightOutWent, "flight.heading_out.went_out")                                     \
  X(flightOutMet, "flight.heading_out.met_by_a_man")                                  \
  X(flightOutMetNearLine, "flight.heading_out.met_within_3_yards_of_the_line")       \
  X(flightOutMetRolling, "flight.heading_out.met_on_the_ground")                      \
  X(flightOutMetOwnSide, "flight.heading_out.met_by_the_kickers_side")               \
  X(flightOutOther, "flight.heading_out.other_end")                                   \
  X(flightInWentOut, "flight.staying_in.went_out")

// The action codes counted one by one (kicks, goals).
constexpr int MATCH_COUNT_ACTIONS = 180;

struct MatchCounts {
#define MATCH_COUNT_MEMBER(member, name) int64_t member;
  MATCH_COUNTS(MATCH_COUNT_MEMBER)
#undef MATCH_COUNT_MEMBER
  int64_t kicksByAction[MATCH_COUNT_ACTIONS];  // every kick, by the kicker's action code
  int64_t goalsByAction[MATCH_COUNT_ACTIONS];  // goals by the action of the last kick before them
  int64_t ownGoalsByAction[MATCH_COUNT_ACTIONS];  // own goals, the same way
  int16_t lastKickAction;                      // working values: the action of the last kick
  int16_t lastKickSide;                        // and the kicker's side
  int64_t substitutions[2];                    // the changes each side made
};

extern MatchCounts MatchCountsNow;

// Whether the costly counts run: following each new open-play flight to its
// end on an empty pitch (the flight.* counts). Off in the game; `matchsim
// --counts` turns it on. Nothing the match decides reads what it finds.
extern bool MatchCountsFollowFlights;

// One of a pair of counts by the half (period 0 or 1; extra time counts in neither).
inline void CountInHalf(int period, int64_t& first, int64_t& second) {
  if (period == 0) ++first;
  else if (period == 1) ++second;
}

// The number of named counts, their names, and a count by its number.
int MatchCounts_Named();
const char* MatchCounts_Name(int index);
int64_t& MatchCounts_Value(MatchCounts& counts, int index);
// Adds one match's counts to a total.
void MatchCounts_Add(MatchCounts& total, const MatchCounts& one);
// A kick by the player of the side in his present action.
void MatchCounts_Kick(int action, int side);
// A goal against the conceding side: own goal or not, in the period.
void MatchCounts_Goal(bool ownGoal, int period, int concedingSide);

void MatchCounts_Reset();

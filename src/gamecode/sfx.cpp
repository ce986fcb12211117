// The match's sound.
#include "gamecode/sfx.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

#include "engine/debug.h"
#include "engine/rand.h"
#include "engine/reset.h"
#include "engine/sound.h"
#include "engine/timerint.h"
#include "gamecode/matchframe.h"
#include "gamecode/matchobj.h"
#include "gamecode/matchstate.h"
#include "engine/gamesound.h"

namespace {

// Channels.
constexpr int kAmbienceLeft = 0;
constexpr int kAmbienceRight = 1;
constexpr int kChantChannel = 2;
// Channel 3 is never used here. Kinds marked fixed play on channel 4, the other effects on 5, and
// on 6 only when 5 is busy.
constexpr int kEffectFixedChannel = 4;
constexpr int kEffectChannel = 5;
constexpr int kEffectSpareChannel = 6;
constexpr int kCrowdChannel = 7;

// Applied as -100 to the left ambience channel and +100 to the right when they start.
constexpr int kAmbiencePan = 100;
// In display mode 1, SFX_Init drops both ambience channels to this right after starting them at 2
// x CrowdVolume.
constexpr int kScannerAmbienceVolume = 12;  // the ambience under the overlay view

// The ambience lists of the crowd-ambience bank, each ended by -1; the match
// always plays list 0.
const int16_t kAmbienceLists[3][6] = {{0, 1, 2, 3, -1}, {6, 7, 8, 9, -1}, {11, 12, 13, -1}};
// Extra rolls for the right channel's sample while it matches the left's. After ten the duplicate
// is kept.
constexpr int kAmbienceRetries = 10;

// The crowd's level from the ball.
constexpr int kLevelMin = 8;
// SFX_UpdateCrowd clamps crowdLevel to 8-100 on every call, so the 0 that SFX_Init sets lasts only
// until the first update.
constexpr int kLevelMax = 100;
// With the pan capped at 70, the far ambience channel keeps at least 30% of v, never falling to
// silence.
constexpr int kPanLimit = 70;
constexpr int kPenaltyState = STATE_PENALTY_PLACED;  // the crowd hushes for a penalty

// The chants: a crowd sample and its loop word (-1: a one-shot, else it plays
// under the envelope below).
struct Chant {
  int16_t sample;
  // Only compared with -1. Any other value sends the chant through the envelope, and its number is
  // not read here.
  int16_t loop;
};
// StartChant picks one of these 22 entries by Roll() % kChantCount. Ten of them are one-shots.
const Chant kChants[] = {
    {20, 340}, {21, -1}, {40, 283}, {41, 315}, {42, 355}, {73, -1},  {81, -1},  {82, -1},
    {77, 369}, {78, 405}, {79, 353}, {22, 357}, {23, 189}, {24, 277}, {25, 219}, {51, -1},
    {52, -1},  {53, -1},  {83, -1},  {84, -1},  {10, 173}, {11, -1},
};
constexpr int kChantCount = sizeof kChants / sizeof kChants[0];
// Ticks of TimerTicks, as ChUpdate counts them. A looped chant rises over 200, holds for 900, then
// falls over 500 and is stopped.
constexpr int32_t kChantFadeIn = 200, kChantHold = 900, kChantFadeOut = 500;

// The sound's own rolls: never the match's (what a viewer hears must not
// change what happens on the pitch).
int Roll() { return ShowRandom(SHOW_SOUND); }

// The gap before the next chant is 300 to 1299 calls of SFX_UpdateCrowd, counted only while
// channel 2 is free.
int ChantCountdown() { return Roll() % 1000 + 300; }

// What a kind plays: the effect (one of `effects`, at `effectVolume` x E, on
// channel 4 when `fixedChannel`) and the crowd's reaction (one of `crowd`, at
// `crowdVolume` x V). Kinds 0 and 2 take their effect's volume from the ball.
struct KindSound {
  // A count of 0 means the kind has no effect (or, for crowdCount, no reaction). The lambdas below
  // append and increment, so at most five samples fit.
  int8_t effectCount;
  int8_t effects[5];
  int8_t effectVolume;
  bool fixedChannel;
  int8_t crowdCount;
  int8_t crowd[5];
  int8_t crowdVolume;
};
// Kinds outside 0-32 get null from KindSoundOf and play nothing.
constexpr int kKinds = 33;

// Builds the table on the first call. Entries never filled keep their static zeroes, so those
// kinds make no sound.
const KindSound* KindSoundOf(int kind) {
  static KindSound table[kKinds];
  static bool filled = false;
  if (!filled) {
    auto effect = [](int k, std::initializer_list<int> samples, int volume, bool fixed) {
      KindSound& t = table[k];
      for (int s : samples) t.effects[t.effectCount++] = static_cast<int8_t>(s);
      t.effectVolume = static_cast<int8_t>(volume);
      t.fixedChannel = fixed;
    };
    auto crowd = [](int k, std::initializer_list<int> samples, int volume) {
      KindSound& t = table[k];
      for (int s : samples) t.crowd[t.crowdCount++] = static_cast<int8_t>(s);
      t.crowdVolume = static_cast<int8_t>(volume);
    };
    effect(0, {6}, 0, false);  // the woodwork: volume from the ball
    effect(2, {5}, 0, false);  // flag and boards: volume from the ball
    effect(4, {24, 25, 26}, 10, false);
    effect(5, {4}, 10, false);
    effect(6, {7, 8, 9, 10, 11}, 10, false);
    // Kinds 8 and 10 always take channel 4, at 8 x E.
    effect(8, {27, 28}, 8, true);
    effect(10, {30}, 8, true);
    crowd(14, {32}, 7);
    crowd(15, {29}, 10);
    crowd(22, {16, 17, 18}, 10);
    crowd(23, {35, 36}, 6);
    crowd(24, {2, 3, 4, 8, 9}, 8);
    crowd(25, {55, 56, 57, 58, 59}, 10);
    crowd(28, {72}, 10);
    filled = true;
  }
  return kind >= 0 && kind < kKinds ? &table[kind] : nullptr;
}

// The engine's driver. The match's channels exist once the view has opened
// its eight; a call for a channel the driver has not opened (a view that
// opened fewer, or none) plays nothing rather than stopping the game.
bool Opened(int channel) { return !SndIsInitialised() || channel < SndActiveChannels(); }
// Returns -1 for an unopened channel without calling the engine.
int EnginePlay(int bank, int sample, int channel, int volume, int pan) {
  return Opened(channel) ? SndPlay(bank, sample, channel, volume, pan) : -1;
}
void EngineStop(int channel) {
  if (Opened(channel)) SndStop(channel);
}
void EngineVolume(int channel, int volume) {
  if (Opened(channel)) SndSetChannelVolume(channel, volume);
}
void EnginePan(int channel, int pan) {
  if (Opened(channel)) SndSetChannelPan(channel, pan);
}
// An unopened channel reports free (1), so SFX_Play picks channel 5 and a chant may start, and the
// play call then does nothing.
int EngineFree(int channel) { return Opened(channel) ? SndIsChannelFree(channel) : 1; }
// Loads and unloads go straight to the engine with no channel check.
void EngineLoad(int bank, int sample) { SndLoad(bank, sample); }
void EngineUnload(int bank, int sample) { SndUnload(bank, sample); }
// The order must follow SfxDriver's fields: play, stop, setVolume, setPan, isChannelFree, load,
// unload.
const SfxDriver kEngineDriver = {EnginePlay, EngineStop, EngineVolume, EnginePan, EngineFree, EngineLoad, EngineUnload};

struct SfxModule {
  SfxState state{};
  // Replaced only through SFX_SetDriver and put back by SFX_Reset.
  const SfxDriver* driver = &kEngineDriver;
};
SfxModule gSfx;

const SfxDriver& D() { return *gSfx.driver; }

// Zeroes the whole state, then marks the ambience samples and volumes unknown with -1, so the next
// SetAmbienceVolume reaches the driver unless asked for -1.
void ResetState() {
  gSfx.state = SfxState{};
  gSfx.state.ambience[0] = gSfx.state.ambience[1] = -1;
  gSfx.state.ambienceVolume[0] = gSfx.state.ambienceVolume[1] = -1;
}

// Counts the entries before the -1 end. The lists above give 4, 4 and 3.
int ListLength(const int16_t* list) {
  int n = 0;
  while (list[n] != -1) ++n;
  return n;
}

// Side 0 is the left ambience channel, and any other side is the right.
void SetAmbienceVolume(int side, int volume) {
  if (gSfx.state.ambienceVolume[side] == volume) return;  // the channel already plays at it
  gSfx.state.ambienceVolume[side] = volume;
  D().setVolume(side == 0 ? kAmbienceLeft : kAmbienceRight, volume);
}

// The side in possession has the ball in the half it attacks.
bool PossessionInAttackingHalf() {
  // A PossessionSide above 1 means neither side holds the ball.
  if (PossessionSide > 1) return false;
  // When PossessionSide equals LowGoalSide, the attacking half is the one with Y above centreY,
  // otherwise the one below. A ball exactly on the centre line is in neither.
  const bool attacksHighGoal = PossessionSide == LowGoalSide;
  return attacksHighGoal ? ballY > Pitch.centreY : ballY < Pitch.centreY;
}

void StartChant() {
  SfxState& s = gSfx.state;
  const Chant& c = kChants[Roll() % kChantCount];
  // Volume is crowdLevel x 1.25 capped at 100: level 40 gives 50, and level 80 or more gives 100.
  // The pan is -40 to 39.
  const int volume = std::min(s.crowdLevel * 5 / 4, 100);
  const int pan = Roll() % 80 - 40;
  if (c.loop == -1) {
    D().play(CrowdBank, c.sample, kChantChannel, volume, pan);
  } else {
    // The envelope starts in fade-in with elapsed 0 and carries the target volume and pan.
    // ChUpdate then raises the silent channel.
    ChannelEnvelope& e = s.envelopes[kChantChannel];
    e = ChannelEnvelope{SFX_ENV_FADE_IN, 0, kChantFadeIn, kChantHold, kChantFadeOut, static_cast<int16_t>(volume),
                        static_cast<int16_t>(pan)};
    D().play(CrowdBank, c.sample, kChantChannel, 0, pan);  // the envelope brings it up
  }
  DPRINT(DEBUG_SFX, 10, "sfx: chant sample %d channel %d volume %d pan %d%s\n", c.sample, kChantChannel, volume, pan,
         c.loop == -1 ? "" : " enveloped");
  // Reset after every chant, looped or one-shot.
  s.chantCountdown = ChantCountdown();
}

}  // namespace

// Null restores the engine driver, so D() always has a driver to call.
void SFX_SetDriver(const SfxDriver* driver) { gSfx.driver = driver ? driver : &kEngineDriver; }
const SfxState& SFX_State() { return gSfx.state; }
SfxState& SFX_MutableState() { return gSfx.state; }

// Mode 0 gets no sound. With the crowd off, only the effects bank is loaded and the envelopes are
// cleared, while the ambience stays at -1.
void SFX_Init() {
  if (MatchDisplayMode() == 0) return;
  SfxState& s = gSfx.state;
  s.crowdLevel = 0;
  s.ambienceList = 0;
  s.frame = 0;
  s.ambience[0] = s.ambience[1] = -1;
  s.ambienceVolume[0] = s.ambienceVolume[1] = -1;
  if (CrowdEnabled) {
    const int16_t* list = kAmbienceLists[s.ambienceList];
    const int n = ListLength(list);
    // Both ambience samples are rolled from list 0, since ambienceList was just set to 0.
    const int first = list[Roll() % n];
    int second = list[Roll() % n];
    for (int retry = 0; retry < kAmbienceRetries && second == first; ++retry) second = list[Roll() % n];
    D().load(CrowdAmbienceBank, first);
    D().load(CrowdAmbienceBank, second);
    D().play(CrowdAmbienceBank, first, kAmbienceLeft, 2 * CrowdVolume, -kAmbiencePan);
    D().play(CrowdAmbienceBank, second, kAmbienceRight, 2 * CrowdVolume, kAmbiencePan);
    s.ambience[0] = first;
    s.ambience[1] = second;
    // Recording the volume here lets SetAmbienceVolume skip a later call at the same value.
    s.ambienceVolume[0] = s.ambienceVolume[1] = 2 * CrowdVolume;
    s.chantCountdown = ChantCountdown();
    if (MatchDisplayMode() == 1) {
      SetAmbienceVolume(0, kScannerAmbienceVolume);
      SetAmbienceVolume(1, kScannerAmbienceVolume);
    }
    DPRINT(DEBUG_SFX, 10, "sfx: SFX_Init ambience bank %d samples %d %d volume %d\n", CrowdAmbienceBank, first, second,
           s.ambienceVolume[0]);
  }
  // Sample -1 is passed, matched by unload(EffectsBank, -1) in SFX_Uninit.
  D().load(EffectsBank, -1);
  for (ChannelEnvelope& e : s.envelopes) e = ChannelEnvelope{};
  // The first ChUpdate measures its ticks from here and not from an older count.
  s.lastUpdate = static_cast<int32_t>(TimerTicks.load());
}

void SFX_Uninit() {
  SfxState& s = gSfx.state;
  // Enveloped channels are stopped and marked idle, so the envelope table matches the stopped
  // channels.
  for (int i = 0; i < SFX_CHANNELS; ++i)
    if (s.envelopes[i].state != SFX_ENV_IDLE) {
      D().stop(i);
      s.envelopes[i].state = SFX_ENV_IDLE;
    }
  D().unload(EffectsBank, -1);
  D().unload(CrowdAmbienceBank, -1);
  D().stop(-1);
  // The ambience markers go back to -1, as after ResetState.
  s.ambience[0] = s.ambience[1] = -1;
  s.ambienceVolume[0] = s.ambienceVolume[1] = -1;
}

// The effect and the crowd reaction are decided separately, so a kind can give one, both or
// neither.
void SFX_Play(int kind) {
  if (MatchDisplayMode() == 0) return;
  const KindSound* k = KindSoundOf(kind);
  if (!k || (k->effectCount == 0 && k->crowdCount == 0)) {
    DPRINT(DEBUG_SFX, 10, "sfx: SFX_Play kind %d none\n", kind);
    return;
  }
  const int effects = EffectsVolume;
  if (k->effectCount > 0) {
    if (effects > 0) {
      // Volume is the table's factor times EffectsVolume. For example, kind 4 at E = 5 plays at
      // 50.
      int volume = k->effectVolume * effects;
      bool plays = true;
      // Woodwork: the volume is min(speed, 6) x E, and nothing plays at speed 128 or more. Speed 3
      // at E = 5 gives 15.
      if (kind == 0) {
        plays = ballSpeed < 128;
        volume = std::min<int>(ballSpeed, 6) * effects;
      } else if (kind == 2) {
        // Flag and boards: min(speed, 10) x E, and from speed 128 the sample is still played, but
        // at volume 0.
        volume = ballSpeed < 128 ? std::min<int>(ballSpeed, 10) * effects : 0;
      }
      if (plays) {
        // With a single sample no roll is spent.
        const int sample = k->effects[k->effectCount == 1 ? 0 : Roll() % k->effectCount];
        // Channel 6 is used whether it is free or not.
        const int channel = k->fixedChannel ? kEffectFixedChannel
                            : D().isChannelFree(kEffectChannel) ? kEffectChannel
                                                                : kEffectSpareChannel;
        DPRINT(DEBUG_SFX, 10, "sfx: SFX_Play kind %d bank %d sample %d channel %d volume %d effects %d speed %d\n", kind,
               EffectsBank, sample, channel, volume, effects, ballSpeed);
        D().play(EffectsBank, sample, channel, volume, 0);
      } else {
        DPRINT(DEBUG_SFX, 10, "sfx: SFX_Play kind %d none effects %d speed %d\n", kind, effects, ballSpeed);
      }
    } else {
      DPRINT(DEBUG_SFX, 10, "sfx: SFX_Play kind %d none effects %d speed %d\n", kind, effects, ballSpeed);
    }
  }
  if (k->crowdCount > 0) {
    const int crowd = CrowdVolume;
    // No crowd reaction in display mode 1, with the crowd off, or with the crowd volume at 0.
    if (MatchDisplayMode() != 1 && CrowdEnabled && crowd > 0) {
      const int sample = k->crowd[k->crowdCount == 1 ? 0 : Roll() % k->crowdCount];
      // For example, kind 24 at crowd volume 6 gives 48.
      const int volume = k->crowdVolume * crowd;
      DPRINT(DEBUG_SFX, 10, "sfx: SFX_Play kind %d crowd bank %d sample %d channel %d volume %d crowd %d\n", kind,
             CrowdBank, sample, kCrowdChannel, volume, crowd);
      D().play(CrowdBank, sample, kCrowdChannel, volume, 0);
    } else {
      DPRINT(DEBUG_SFX, 10, "sfx: SFX_Play kind %d crowd none mode %d crowd %d on %d\n", kind, MatchDisplayMode(), crowd,
             CrowdEnabled);
    }
  }
}

// Advances every envelope by the ticks since the last call. Only SFX_UpdateCrowd calls it here,
// and SFX_Init sets the starting tick.
void ChUpdate() {
  SfxState& s = gSfx.state;
  const int32_t now = static_cast<int32_t>(TimerTicks.load());
  const int32_t passed = now - s.lastUpdate;
  s.lastUpdate = now;
  for (int i = 0; i < SFX_CHANNELS; ++i) {
    ChannelEnvelope& e = s.envelopes[i];
    // Any state outside 0-3 stops the program.
    if (e.state < SFX_ENV_IDLE || e.state > SFX_ENV_FADE_OUT) FatalError("Error: ChUpdate(): unknown status\n");
    // Idle channels keep adding ticks too. StartChant sets elapsed back to 0 when it fills an
    // envelope.
    e.elapsed += passed;
    if (e.state == SFX_ENV_IDLE) continue;
    if (D().isChannelFree(i)) {  // the sample ended by itself
      e.state = SFX_ENV_IDLE;
      continue;
    }
    switch (e.state) {
      case SFX_ENV_FADE_IN:
        if (e.elapsed < e.fadeIn) {
          // The volume rises linearly. With target 50 and fadeIn 200, after 100 ticks the value is
          // 50*100/200 = 25, then x5/4 = 31. The max(...,1) keeps a zero length from dividing by
          // zero.
          D().setVolume(i, std::min(e.volume * e.elapsed / std::max(e.fadeIn, 1) * 5 / 4, 100));
        } else {
          e.state = SFX_ENV_HOLD;
          // Ticks past the end of a state are dropped when elapsed restarts at 0, and no volume is
          // set on the pass that changes state.
          e.elapsed = 0;
        }
        break;
      case SFX_ENV_HOLD:
        if (e.elapsed >= e.hold) {
          e.state = SFX_ENV_FADE_OUT;
          e.elapsed = 0;
        }
        break;
      case SFX_ENV_FADE_OUT:
        if (e.elapsed < e.fadeOut) {
          // Falls from the same level toward 0. With fadeOut 500, after 250 ticks the volume is
          // half the fade-in's full level.
          D().setVolume(i, std::min(e.volume * (e.fadeOut - e.elapsed) / std::max(e.fadeOut, 1) * 5 / 4, 100));
        } else {
          // The channel is stopped, not merely silenced.
          D().stop(i);
          e.state = SFX_ENV_IDLE;
        }
        break;
      default:
        break;
    }
  }
}

void SFX_UpdateCrowd() {
  if (MatchDisplayMode() != MATCH_DISPLAY_WATCH || !CrowdEnabled) return;
  SfxState& s = gSfx.state;
  ChUpdate();

  const int halfWidth = Pitch.width / 2, halfLength = Pitch.length / 2;
  // The pan follows the ball across the pitch, 0 at centreX and up to ±70 at the touchlines. With
  // halfWidth 300 and the ball 150 right of centre, the pan is 35.
  int pan = halfWidth > 0 ? (ballX - Pitch.centreX) * kPanLimit / halfWidth : 0;
  pan = std::clamp(pan, -kPanLimit, kPanLimit);
  int d = Pitch.centreY - ballY;
  // The ball's distance along the pitch from the centre, pushed a quarter length further out. With
  // length 1000 and the ball 100 past the centre, d = -350 and the target is 70/2 = 35 in the
  // attacking half, else 70/5 = 14.
  d += d >= 0 ? Pitch.length / 4 : -(Pitch.length / 4);
  const int divisor = PossessionInAttackingHalf() ? 2 : 5;
  // A zero halfLength gives the floor of 8.
  const int target = halfLength > 0 ? std::abs(d * 100 / halfLength / divisor) : kLevelMin;

  // The level steps one unit toward the target every other call, so going from 8 to 100 takes 184
  // calls.
  if (s.frame++ % 2 == 0) {
    if (s.crowdLevel < target) ++s.crowdLevel;
    else if (s.crowdLevel > target) --s.crowdLevel;
  }
  s.crowdLevel = std::clamp(s.crowdLevel, kLevelMin, kLevelMax);
  // A placed penalty forces the minimum level on every call, whatever the target.
  if (MatchState == kPenaltyState) s.crowdLevel = kLevelMin;

  // For example, CrowdVolume 6 and level 50 give v = 30. With pan 40, the left channel gets 18 and
  // the right 30.
  const int v = CrowdVolume * s.crowdLevel / 10;
  SetAmbienceVolume(0, pan > 0 ? v * (100 - pan) / 100 : v);
  SetAmbienceVolume(1, pan < 0 ? v * (100 + pan) / 100 : v);

  // The countdown runs only while channel 2 is silent, so a chant's own length never counts toward
  // the gap.
  if (D().isChannelFree(kChantChannel)) {
    if (--s.chantCountdown <= 0) StartChant();
  }
}

void SFX_Reset() {
  // Also puts back the engine driver in case a test replaced it.
  ResetState();
  gSfx.driver = &kEngineDriver;
}
REGISTER_RESET(RESET_PRESENTATION, SFX_Reset);

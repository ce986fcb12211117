// Sound: the channel buffers, the integer mixer and the memory output.
//
// Each secondary buffer is an 8-bit mono ring (silence 0x80) played at its
// own rate. The mixer steps through every playing ring in 16.16 fixed point
// at rate / 44,100 bytes per output frame, takes the byte it lands on,
// centres it and scales it to 16 bits ((s - 128) x 256), applies the left and
// right gains of the buffer's volume and pan and sums into 32 bits, which are
// saturated to 16 bits at the end. One channel at 0 dB, centre, 44,100 Hz
// gives exactly (s - 128) x 256 on both sides.
//
// Everything the output's thread reads is guarded by one lock. A lock of a
// byte range hands out a staging copy, and the unlock copies it into the
// ring under the lock, so the mixer never reads bytes half written.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/reset.h"
#include "platform/platform.h"

// One channel buffer, created by PlatSoundCreateBuffer and listed in A().buffers until its count
// of refs falls to zero. A primary buffer has no ring and is never mixed. Every field is read and
// written under A().lock, including by the mixer on the output's thread.
struct PlatSoundBuffer {
  uint32_t refs = 1;
  bool primary = false;
  uint32_t flags = 0;
  PlatWaveFormat format{};  // a primary buffer's: what was asked for
  std::vector<uint8_t> ring;
  // The integer part indexes the ring and the low 16 bits keep the fraction between bytes, so
  // offset 10 is stored as 655360.
  uint64_t position = 0;  // 16.16 fixed point, in bytes of the ring
  bool playing = false;
  bool looping = false;
  uint32_t frequency = 0;
  int32_t volume = 0;
  int32_t pan = 0;
  // 65536 is unity gain. UpdateGains derives these from volume and pan, and the mixer multiplies
  // each sample by them and shifts right by 16.
  uint32_t gainLeft = 65536, gainRight = 65536;
  // The open lock: its staging bytes and where they go.
  bool locked = false;
  // Kept so that the unlock can find again where the ring wraps and where the second part starts
  // in the staging bytes.
  uint32_t lockOffset = 0, lockBytes = 0;
  std::vector<uint8_t> staging;
};

// The sound object. It counts its refs, and initialised is set once it has claimed the output.
struct PlatSound {
  uint32_t refs = 1;
  bool initialised = false;
  uint32_t level = 0;
};

namespace {

enum class Output { None, Device, Memory };

// The one shared state. The buffers list is what Known checks against, so calls only act on
// buffers created here and not yet released.
struct AudioState {
  std::mutex lock;
  std::vector<PlatSoundBuffer*> buffers;
  std::vector<PlatSound*> objects;
  // Atomic because PlatSoundClockTick reads it before it takes the lock.
  std::atomic<Output> output{Output::None};  // read by the timer's thread too
  bool useMemory = false;
  FILE* wav = nullptr;
  uint64_t wavFrames = 0;
  uint64_t wavLimit = 0;  // frames after which the file is closed; 0 = none
  bool capture = false;
  std::vector<int16_t> captured;
  uint64_t memoryFrames = 0;
  // Kept between mixes so that its storage is reused. Each mix assigns it frames x 2 zeroes, left
  // and right interleaved.
  std::vector<int32_t> accumulator;
};

// Created on first use and never deleted. Every function reaches the state through this.
AudioState& A() {
  static AudioState* a = new AudioState;  // the output's thread may outlive main's statics
  return *a;
}

// A linear search of the registered buffers, false for null. Callers hold the lock.
bool Known(PlatSoundBuffer* b) {
  const auto& v = A().buffers;
  return b && std::find(v.begin(), v.end(), b) != v.end();
}

// Pan only lowers the far side: volume -500 with pan 300 gives -800 on the left and -500 on the
// right. A negative pan lowers the right side the same way.
void UpdateGains(PlatSoundBuffer* b) {
  int32_t left = b->volume + (b->pan > 0 ? -b->pan : 0);
  int32_t right = b->volume + (b->pan < 0 ? b->pan : 0);
  b->gainLeft = PlatSoundGain(left);
  b->gainRight = PlatSoundGain(right);
}

// The write cursor's lead is a hundredth of a second of ring bytes, rounded up and at least 1. At
// 22,050 Hz that is (22050 + 99) / 100 = 221 bytes.
uint32_t LeadBytes(const PlatSoundBuffer* b) { return std::max<uint32_t>(1, (b->frequency + 99) / 100); }

// --- the WAV file of the memory output ---------------------------------------

void StoreLE(uint8_t* p, uint32_t v, int bytes) {
  // Writes the value low byte first, as the WAV format needs.
  for (int i = 0; i < bytes; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

// Writes a 44-byte PCM header for 16-bit stereo at the mix rate at the start of the file, then
// seeks back to the end so that later frames append. CloseWav writes it again with the true count.
void WriteWavHeader(FILE* f, uint64_t frames) {
  uint8_t h[44];
  // Each frame is 4 bytes, and the cap keeps 36 + dataBytes within 32 bits. Ten seconds (441,000
  // frames) gives 1,764,000 data bytes and a RIFF size of 1,764,036.
  uint32_t dataBytes = static_cast<uint32_t>(std::min<uint64_t>(frames * 4, 0xFFFFFFFFull - 36));
  std::memcpy(h, "RIFF", 4);
  StoreLE(h + 4, 36 + dataBytes, 4);
  std::memcpy(h + 8, "WAVEfmt ", 8);
  StoreLE(h + 16, 16, 4);
  StoreLE(h + 20, 1, 2);
  StoreLE(h + 22, 2, 2);
  StoreLE(h + 24, PLAT_MIX_RATE, 4);
  StoreLE(h + 28, PLAT_MIX_RATE * 4, 4);
  StoreLE(h + 32, 4, 2);
  StoreLE(h + 34, 16, 2);
  std::memcpy(h + 36, "data", 4);
  StoreLE(h + 40, dataBytes, 4);
  std::fseek(f, 0, SEEK_SET);
  std::fwrite(h, 1, sizeof h, f);
  std::fseek(f, 0, SEEK_END);
}

// Writes the final header from the frames actually written, then clears the count and the limit so
// that the next file starts afresh. Every caller holds the lock.
void CloseWav() {
  AudioState& a = A();
  if (!a.wav) return;
  WriteWavHeader(a.wav, a.wavFrames);
  std::fclose(a.wav);
  a.wav = nullptr;
  a.wavFrames = 0;
  a.wavLimit = 0;
}

// The caller must hold A().lock. The step is in ring bytes per output frame: a 22,050 Hz buffer
// gives (22050 << 16) / 44100 = 32768, half a byte, so each ring byte feeds two output frames.
void MixLocked(int16_t* out, uint32_t frames) {
  AudioState& a = A();
  a.accumulator.assign(static_cast<size_t>(frames) * 2, 0);
  int32_t* acc = a.accumulator.data();
  for (PlatSoundBuffer* b : a.buffers) {
    // Primary, stopped and empty buffers add nothing to the sum.
    if (b->primary || !b->playing || b->ring.empty()) continue;
    const uint8_t* ring = b->ring.data();
    const uint64_t size = b->ring.size();
    const uint64_t end = size << 16;
    const uint64_t step = (static_cast<uint64_t>(b->frequency) << 16) / PLAT_MIX_RATE;
    const int64_t gl = b->gainLeft, gr = b->gainRight;
    uint64_t pos = b->position;
    for (uint32_t i = 0; i < frames; ++i) {
      // Centred and scaled: 0x80 gives 0 and 0xFF gives 127 x 256 = 32512.
      int64_t s = (static_cast<int64_t>(ring[pos >> 16]) - 128) * 256;
      // At gain 65536 the product shifted right by 16 is the sample unchanged.
      acc[2 * i] += static_cast<int32_t>((s * gl) >> 16);
      acc[2 * i + 1] += static_cast<int32_t>((s * gr) >> 16);
      pos += step;
      // A one-shot buffer that runs off its end stops and rewinds to 0, and it adds nothing to the
      // rest of this mix. A looping one wraps and keeps its fraction.
      if (pos >= end) {
        if (!b->looping) {
          b->playing = false;
          pos = 0;
          break;
        }
        pos %= end;
      }
    }
    b->position = pos;
  }
  // Channels are summed in 32 bits and saturated only here, so two loud channels clip instead of
  // wrapping round.
  for (uint32_t i = 0; i < frames * 2; ++i) out[i] = static_cast<int16_t>(std::clamp(acc[i], -32768, 32767));
}

}  // namespace

// The attenuation is in hundredths of a decibel, since 10^(a / 2000) = 10^((a / 100) / 20). For
// example, -600 gives 65536 x 0.5012, which rounds to 32846. At or below silent the gain is 0, and
// at or above 0 it is unity.
uint32_t PlatSoundGain(int32_t attenuation) {
  if (attenuation <= PLAT_VOLUME_SILENT) return 0;
  if (attenuation >= 0) return 65536;
  return static_cast<uint32_t>(std::lround(65536.0 * std::pow(10.0, attenuation / 2000.0)));
}

// The locked entry to the mixer. The device output reaches it through OutputFill.
void PlatSoundMix(int16_t* out, uint32_t frames) {
  std::lock_guard<std::mutex> guard(A().lock);
  MixLocked(out, frames);
}

// Registers the object so that PlatSoundReset can delete it. It stays uninitialised until
// PlatSoundInitialize.
PlatResult PlatSoundCreate(PlatSound** out) {
  if (!out) return PLATERR_INVALIDPARAMS;
  std::lock_guard<std::mutex> guard(A().lock);
  *out = new PlatSound;
  A().objects.push_back(*out);
  return PLAT_OK;
}

namespace {
// The callback handed to the backend, which calls it on the output's thread.
void OutputFill(int16_t* out, uint32_t frames) { PlatSoundMix(out, frames); }
}  // namespace

// Only one object may hold the output: while it is not None, a second initialise fails.
// PlatSoundUseMemoryOutput, called beforehand, picks the memory output, which PlatSoundClockTick
// drives. If the backend fails to open, the object stays uninitialised.
PlatResult PlatSoundInitialize(PlatSound* sound) {
  if (!sound) return PLATERR_INVALIDPARAMS;
  AudioState& a = A();
  if (sound->initialised || a.output != Output::None) return PLATERR_ALREADYINITIALIZED;
  if (a.useMemory) {
    a.output = Output::Memory;
    a.memoryFrames = 0;
  } else {
    const PlatBackend* backend = PlatGetBackend();
    if (!backend || !backend->openAudio || !backend->openAudio(PLAT_MIX_RATE, OutputFill)) return PLATERR_NODRIVER;
    a.output = Output::Device;
  }
  sound->initialised = true;
  return PLAT_OK;
}

PlatResult PlatSoundSetCooperativeLevel(PlatSound* sound, uint32_t level) {
  if (!sound || !sound->initialised) return PLATERR_NOTINITIALIZED;
  if (level != PLAT_SOUND_NORMAL && level != PLAT_SOUND_EXCLUSIVE && level != 2 && level != 4)
    return PLATERR_INVALIDPARAMS;
  sound->level = level;
  return PLAT_OK;
}

// The buffer is built before the lock is taken and is published only on success; on an error
// return the unique_ptr frees it. A secondary must be 8-bit mono PCM, and its ring starts filled
// with 0x80 silence.
PlatResult PlatSoundCreateBuffer(PlatSound* sound, const PlatSoundBufferDesc& desc, PlatSoundBuffer** out) {
  if (!out) return PLATERR_INVALIDPARAMS;
  *out = nullptr;
  if (!sound || !sound->initialised) return PLATERR_NOTINITIALIZED;
  auto b = std::make_unique<PlatSoundBuffer>();
  b->flags = desc.flags;
  if (desc.flags & PLAT_SBCAPS_PRIMARY) {
    if (desc.bytes != 0) return PLATERR_INVALIDPARAMS;
    b->primary = true;
    b->format = {1, 2, PLAT_MIX_RATE, PLAT_MIX_RATE * 4, 4, 16};
  } else {
    const PlatWaveFormat& f = desc.format;
    if (f.formatTag != 1 || f.channels != 1 || f.bitsPerSample != 8) return PLATERR_BADFORMAT;
    if (f.samplesPerSec < PLAT_FREQUENCY_MIN || f.samplesPerSec > PLAT_FREQUENCY_MAX) return PLATERR_BADFORMAT;
    if (desc.bytes < 4 || desc.bytes > 0x0FFFFFFF) return PLATERR_INVALIDPARAMS;
    b->format = f;
    b->ring.assign(desc.bytes, 0x80);
    b->frequency = f.samplesPerSec;
  }
  std::lock_guard<std::mutex> guard(A().lock);
  *out = b.release();
  A().buffers.push_back(*out);
  return PLAT_OK;
}

// Null gives 0. It takes no lock, unlike the buffer calls.
uint32_t PlatSoundAddRef(PlatSound* sound) { return sound ? ++sound->refs : 0; }

// At zero refs, an object that held the output closes the device (if it was one) and frees the
// output for another object. Then it is unregistered and deleted. A count already at zero returns
// 0 and changes nothing.
uint32_t PlatSoundRelease(PlatSound* sound) {
  if (!sound || sound->refs == 0) return 0;
  if (--sound->refs) return sound->refs;
  AudioState& a = A();
  if (sound->initialised) {
    if (a.output == Output::Device) {
      const PlatBackend* backend = PlatGetBackend();
      if (backend && backend->closeAudio) backend->closeAudio();
    }
    a.output = Output::None;
  }
  std::lock_guard<std::mutex> guard(a.lock);
  a.objects.erase(std::remove(a.objects.begin(), a.objects.end(), sound), a.objects.end());
  delete sound;
  return 0;
}

uint32_t PlatSoundBufferAddRef(PlatSoundBuffer* buffer) {
  std::lock_guard<std::mutex> guard(A().lock);
  return Known(buffer) ? ++buffer->refs : 0;
}

// The buffer is removed and deleted under the lock, so the mixer never meets it half freed. An
// unknown pointer returns 0.
uint32_t PlatSoundBufferRelease(PlatSoundBuffer* buffer) {
  AudioState& a = A();
  std::lock_guard<std::mutex> guard(a.lock);
  if (!Known(buffer)) return 0;
  if (--buffer->refs) return buffer->refs;
  a.buffers.erase(std::remove(a.buffers.begin(), a.buffers.end(), buffer), a.buffers.end());
  delete buffer;
  return 0;
}

// Accepted only for the primary buffer and only stored. GetFormat still reports the mixer's 16-bit
// stereo for a primary.
PlatResult PlatSoundBufferSetFormat(PlatSoundBuffer* buffer, const PlatWaveFormat& format) {
  std::lock_guard<std::mutex> guard(A().lock);
  if (!Known(buffer) || !buffer->primary) return PLATERR_SOUNDINVALIDCALL;
  if (format.formatTag != 1 || format.channels < 1 || format.channels > 2 ||
      (format.bitsPerSample != 8 && format.bitsPerSample != 16))
    return PLATERR_BADFORMAT;
  buffer->format = format;
  return PLAT_OK;
}

PlatResult PlatSoundBufferGetFormat(PlatSoundBuffer* buffer, PlatWaveFormat* out) {
  std::lock_guard<std::mutex> guard(A().lock);
  if (!Known(buffer) || !out) return PLATERR_INVALIDPARAMS;
  if (buffer->primary)
    *out = {1, 2, PLAT_MIX_RATE, PLAT_MIX_RATE * 4, 4, 16};  // what the mixer makes
  else
    *out = buffer->format;
  return PLAT_OK;
}

// One lock may be open per buffer. For example, a ring of 1000 with offset 900 and 300 bytes gives
// a first part of 100 bytes (900 to 999) and a second part of 200 bytes from 0. Both are copied
// into one staging block, and part2 points 100 bytes into it. The staging starts as the ring's
// current bytes.
PlatResult PlatSoundBufferLock(PlatSoundBuffer* buffer, uint32_t offset, uint32_t bytes, void** part1,
                               uint32_t* bytes1, void** part2, uint32_t* bytes2) {
  std::lock_guard<std::mutex> guard(A().lock);
  if (!Known(buffer) || buffer->primary || !part1 || !bytes1) return PLATERR_INVALIDPARAMS;
  const uint32_t size = static_cast<uint32_t>(buffer->ring.size());
  if (buffer->locked) return PLATERR_SOUNDINVALIDCALL;
  if (bytes == 0 || bytes > size || offset >= size) return PLATERR_INVALIDPARAMS;
  uint32_t first = std::min(bytes, size - offset);
  uint32_t second = bytes - first;
  if (second && (!part2 || !bytes2)) return PLATERR_INVALIDPARAMS;
  buffer->staging.resize(bytes);
  std::memcpy(buffer->staging.data(), buffer->ring.data() + offset, first);
  if (second) std::memcpy(buffer->staging.data() + first, buffer->ring.data(), second);
  buffer->locked = true;
  buffer->lockOffset = offset;
  buffer->lockBytes = bytes;
  *part1 = buffer->staging.data();
  *bytes1 = first;
  if (part2) *part2 = second ? buffer->staging.data() + first : nullptr;
  if (bytes2) *bytes2 = second;
  return PLAT_OK;
}

// Both pointers must be the ones Lock handed out. Only the bytes1 and bytes2 reported are copied
// back, so bytes not written leave the ring as it was. The first part's length is recomputed as
// Lock computed it.
PlatResult PlatSoundBufferUnlock(PlatSoundBuffer* buffer, void* part1, uint32_t bytes1, void* part2,
                                 uint32_t bytes2) {
  std::lock_guard<std::mutex> guard(A().lock);
  if (!Known(buffer) || !buffer->locked) return PLATERR_NOTLOCKED;
  uint8_t* staging = buffer->staging.data();
  uint32_t size = static_cast<uint32_t>(buffer->ring.size());
  uint32_t first = std::min(buffer->lockBytes, size - buffer->lockOffset);
  if (part1 != staging || bytes1 > first || (part2 && part2 != staging + first) ||
      bytes2 > buffer->lockBytes - first)
    return PLATERR_INVALIDPARAMS;
  std::memcpy(buffer->ring.data() + buffer->lockOffset, staging, bytes1);
  if (part2 && bytes2) std::memcpy(buffer->ring.data(), staging + first, bytes2);
  buffer->locked = false;
  return PLAT_OK;
}

// Play on a primary is accepted and does nothing. Play does not rewind, so a stopped buffer
// resumes where it stopped; one that ran off its end was already put back to 0 by the mixer.
PlatResult PlatSoundBufferPlay(PlatSoundBuffer* buffer, bool looping) {
  std::lock_guard<std::mutex> guard(A().lock);
  if (!Known(buffer)) return PLATERR_INVALIDPARAMS;
  if (buffer->primary) return PLAT_OK;
  buffer->playing = true;
  buffer->looping = looping;
  return PLAT_OK;
}

// Stopping keeps the position.
PlatResult PlatSoundBufferStop(PlatSoundBuffer* buffer) {
  std::lock_guard<std::mutex> guard(A().lock);
  if (!Known(buffer)) return PLATERR_INVALIDPARAMS;
  buffer->playing = false;
  return PLAT_OK;
}

// Moves to a whole byte and drops any fraction.
PlatResult PlatSoundBufferSetPosition(PlatSoundBuffer* buffer, uint32_t offset) {
  std::lock_guard<std::mutex> guard(A().lock);
  if (!Known(buffer) || buffer->primary || offset >= buffer->ring.size()) return PLATERR_INVALIDPARAMS;
  buffer->position = static_cast<uint64_t>(offset) << 16;
  return PLAT_OK;
}

// The write cursor is the play cursor plus the lead, wrapped round the ring: a ring of 4410 bytes
// at 4300, with a lead of 221, gives 4521 % 4410 = 111. A stopped buffer reports both cursors at
// the same byte.
PlatResult PlatSoundBufferGetPosition(PlatSoundBuffer* buffer, uint32_t* play, uint32_t* write) {
  std::lock_guard<std::mutex> guard(A().lock);
  if (!Known(buffer) || buffer->primary) return PLATERR_INVALIDPARAMS;
  uint32_t p = static_cast<uint32_t>(buffer->position >> 16);
  uint32_t w = p;
  if (buffer->playing) w = static_cast<uint32_t>((p + LeadBytes(buffer)) % buffer->ring.size());
  if (play) *play = p;
  if (write) *write = w;
  return PLAT_OK;
}

bool PlatSoundBufferPlaying(PlatSoundBuffer* buffer) {
  std::lock_guard<std::mutex> guard(A().lock);
  return Known(buffer) && buffer->playing;
}

// The gains are recomputed at once, so the next mix uses them.
PlatResult PlatSoundBufferSetVolume(PlatSoundBuffer* buffer, int32_t volume) {
  std::lock_guard<std::mutex> guard(A().lock);
  if (!Known(buffer) || volume < PLAT_VOLUME_SILENT || volume > PLAT_VOLUME_FULL) return PLATERR_INVALIDPARAMS;
  buffer->volume = volume;
  UpdateGains(buffer);
  return PLAT_OK;
}

PlatResult PlatSoundBufferSetPan(PlatSoundBuffer* buffer, int32_t pan) {
  std::lock_guard<std::mutex> guard(A().lock);
  if (!Known(buffer) || pan < PLAT_PAN_LEFT || pan > PLAT_PAN_RIGHT) return PLATERR_INVALIDPARAMS;
  buffer->pan = pan;
  UpdateGains(buffer);
  return PLAT_OK;
}

// A new rate changes the step from the next mix on; the position is kept.
PlatResult PlatSoundBufferSetFrequency(PlatSoundBuffer* buffer, uint32_t hz) {
  std::lock_guard<std::mutex> guard(A().lock);
  if (!Known(buffer) || buffer->primary || hz < PLAT_FREQUENCY_MIN || hz > PLAT_FREQUENCY_MAX)
    return PLATERR_INVALIDPARAMS;
  buffer->frequency = hz;
  return PLAT_OK;
}

// --- the memory output -------------------------------------------------------

void PlatSoundUseMemoryOutput(bool on) { A().useMemory = on; }

// Any open file is finished first. A null path only closes it. The header written now records no
// data until CloseWav rewrites it, and maxFrames 0 means no limit.
bool PlatSoundMemoryWav(const char* path, uint64_t maxFrames) {
  std::lock_guard<std::mutex> guard(A().lock);
  CloseWav();
  if (!path) return true;
  FILE* f = std::fopen(path, "wb");
  if (!f) return false;
  A().wav = f;
  A().wavFrames = 0;
  A().wavLimit = maxFrames;
  WriteWavHeader(f, 0);
  return true;
}

bool PlatSoundMemoryWavOpen() {
  std::lock_guard<std::mutex> guard(A().lock);
  return A().wav != nullptr;
}

bool PlatParseSoundOut(const char* text, std::string* path, uint64_t* frames, std::string* error) {
  const std::string t = text ? text : "";
  const size_t colon = t.rfind(':');
  if (colon == std::string::npos) {
    *error = "\"" + t + "\" is not FILE:SECONDS (no colon)";
    return false;
  }
  const std::string file = t.substr(0, colon), seconds = t.substr(colon + 1);
  if (file.empty()) {
    *error = "\"" + t + "\" names no file before the colon";
    return false;
  }
  char* end = nullptr;
  const double value = seconds.empty() ? 0.0 : std::strtod(seconds.c_str(), &end);
  // A day of sound at most: the WAV's sizes stay within 32 bits.
  if (seconds.empty() || !end || *end || !std::isfinite(value) || value <= 0.0 || value > 86400.0 ||
      std::llround(value * PLAT_MIX_RATE) < 1) {
    *error = "\"" + seconds + "\" is not a positive number of seconds (at most 86400)";
    return false;
  }
  *path = file;
  *frames = static_cast<uint64_t>(std::llround(value * PLAT_MIX_RATE));
  return true;
}

// Switching capture off also drops what was captured.
void PlatSoundMemoryCapture(bool on) {
  std::lock_guard<std::mutex> guard(A().lock);
  A().capture = on;
  if (!on) A().captured.clear();
}

// The swap hands over the samples and leaves the store empty for the next ones.
std::vector<int16_t> PlatSoundMemoryTake() {
  std::lock_guard<std::mutex> guard(A().lock);
  std::vector<int16_t> out;
  out.swap(A().captured);
  return out;
}

// Read without the lock. It counts the frames the memory output has mixed since it was
// initialised.
uint64_t PlatSoundMemoryFrames() { return A().memoryFrames; }

// Each tick mixes a hundredth of a second (441 frames), and only while the memory output is on.
// Capture appends the interleaved samples. With a limit of 1000 and 882 already written, only 118
// are written, and then the file is closed.
void PlatSoundClockTick() {
  AudioState& a = A();
  if (a.output.load() != Output::Memory) return;
  constexpr uint32_t kFrames = PLAT_MIX_RATE / 100;
  int16_t frames[kFrames * 2];
  std::lock_guard<std::mutex> guard(a.lock);
  MixLocked(frames, kFrames);
  a.memoryFrames += kFrames;
  if (a.capture) a.captured.insert(a.captured.end(), frames, frames + kFrames * 2);
  if (a.wav) {
    uint32_t n = kFrames;
    if (a.wavLimit && a.wavLimit - a.wavFrames < n) n = static_cast<uint32_t>(a.wavLimit - a.wavFrames);
    uint8_t bytes[kFrames * 4];
    // Through uint16_t the two's-complement bits of each sample are stored unchanged.
    for (uint32_t i = 0; i < n * 2; ++i) StoreLE(bytes + 2 * i, static_cast<uint16_t>(frames[i]), 2);
    // Frames are counted only when the whole chunk was written.
    if (std::fwrite(bytes, 1, n * 4, a.wav) == n * 4) a.wavFrames += n;
    if (a.wavLimit && a.wavFrames >= a.wavLimit) CloseWav();  // the seconds asked for are written
  }
}

// Counts registered buffers, whatever their refs.
int PlatSoundLiveBuffers() {
  std::lock_guard<std::mutex> guard(A().lock);
  return static_cast<int>(A().buffers.size());
}

// The device is closed first, then every buffer and object is freed under the lock, whatever its
// refs. The memory settings, any open WAV and the capture are reset too.
void PlatSoundReset() {
  AudioState& a = A();
  if (a.output == Output::Device) {
    const PlatBackend* backend = PlatGetBackend();
    if (backend && backend->closeAudio) backend->closeAudio();
  }
  std::lock_guard<std::mutex> guard(a.lock);
  a.output = Output::None;
  CloseWav();
  for (PlatSoundBuffer* b : a.buffers) delete b;
  for (PlatSound* s : a.objects) delete s;
  a.buffers.clear();
  a.objects.clear();
  a.useMemory = false;
  a.capture = false;
  a.captured.clear();
  a.memoryFrames = 0;
}
REGISTER_RESET(RESET_PLATFORM, PlatSoundReset);

// The FILM reader over films made here: every frame type of each version,
// the broken frames it refuses, and fuzzed films that must never make it
// read or write outside its buffers.
#include <cstring>
#include <vector>

#include "engine/bytes.h"
#include "engine/compress.h"
#include "engine/mem_win.h"
#include "engine/film_reader.h"
#include "support/engine_fixture.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A film made of its header alone, with no frames.
Bytes FilmHeader(uint32_t version, uint16_t w, uint16_t h) {
  Bytes b;
  AppendFilmHeader(&b, version, w, h);
  return b;
}

// The size written in the frame header is passed apart from the bytes appended, so a frame can
// declare a length that its data does not have.
void AddFrame12(Bytes* film, uint32_t type, const Bytes& data, uint32_t size) {
  AppendFilmFrame(film, type, data.data(), static_cast<uint32_t>(data.size()), size);
}
// The usual case: the declared size is the data's real size.
void AddFrame12(Bytes* film, uint32_t type, const Bytes& data) {
  AddFrame12(film, type, data, static_cast<uint32_t>(data.size()));
}

// A version-3 frame: stored as it is, or as a CMP0 block.
void AddFrame3(Bytes* film, uint32_t type, const Bytes& data, bool compress, uint32_t unpacked = 0xFFFFFFFF) {
  // An unpacked of 0xFFFFFFFF means "write the data's own size"; any other value lets a test
  // declare a wrong unpacked size.
  Bytes stored = data;
  uint32_t mark = FILM_UNPACKED;
  // CompressData works on buffers from the engine's allocator, so the data is first copied into
  // one. After the block's bytes are copied into stored, both the source and the block are freed.
  if (compress) {
    uint8_t* source = nullptr;
    AllocateMemory(&source, static_cast<uint32_t>(data.size()), ManualFree);
    std::memcpy(source, data.data(), data.size());
    uint8_t* block = nullptr;
    uint32_t blockSize = 0;
    CompressData(COMPRESSOR_LZ, reinterpret_cast<void**>(&source), static_cast<uint32_t>(data.size()),
                 reinterpret_cast<void**>(&block), &blockSize);
    stored.assign(block, block + blockSize);
    FreeMemory(&block);
    FreeMemory(&source);
    mark = 0;
  }
  // The 16-byte version-3 frame header: stored size, type, unpacked size, and a mark that is
  // FILM_UNPACKED for stored frames and 0 for packed ones.
  uint8_t header[16];
  StoreU32(header, static_cast<uint32_t>(stored.size()));
  StoreU32(header + 4, type);
  StoreU32(header + 8, unpacked != 0xFFFFFFFF ? unpacked : static_cast<uint32_t>(data.size()));
  StoreU32(header + 12, mark);
  film->insert(film->end(), header, header + 16);
  film->insert(film->end(), stored.begin(), stored.end());
}

// FILM_PALETTE_SIZE bytes counting up from seed and wrapping at 256, so palettes with different
// seeds can be told apart.
Bytes Palette(uint8_t seed) {
  Bytes p(FILM_PALETTE_SIZE);
  for (size_t i = 0; i < p.size(); ++i) p[i] = static_cast<uint8_t>(seed + i);
  return p;
}

class FilmTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Starts the engine allocator for each test; AddFrame3's compression and the film reader
    // allocate from it.
    InitMemory(9500);
  }
};

// A 4 x 2 film of every version 1/2 frame type, one after the other, each
// decoded over the last.
TEST_F(FilmTest, VersionOneAndTwoFramesDecode) {
  for (uint32_t version : {1u, 2u}) {
    SCOPED_TRACE(version);
    // A 4 x 2 film, so every whole frame is 8 bytes.
    Bytes film = FilmHeader(version, 4, 2);
    AddFrame12(&film, FILM_RAW, {1, 2, 3, 4, 5, 6, 7, 8});
    // Against the raw frame before it, only bytes 0 and 3 change, to 9 and 7.
    AddFrame12(&film, FILM_DELTA, {0, 9, 3, 7, 250, 1, 1});  // the skip past the frame ends it; the odd byte is left
    // Each byte fills a 2 x 2 block: 10 covers columns 0-1 and 20 covers columns 2-3, on both
    // rows.
    AddFrame12(&film, FILM_QUARTER, {10, 20});
    Bytes withPalette = {8, 7, 6, 5, 4, 3, 2, 1};
    const Bytes palette = Palette(3);
    withPalette.insert(withPalette.end(), palette.begin(), palette.end());
    // The frame's 8 pixel bytes come first, then the palette, which ends up in f->palette rather
    // than in the frame.
    AddFrame12(&film, FILM_RAW_PALETTE, withPalette);
    // Two bytes per... each row of 4 is shown twice, giving {1, 2, 3, 4} on both rows.
    AddFrame12(&film, FILM_HALF_HEIGHT, {1, 2, 3, 4});
    // Each byte is doubled across a row: 5, 6 become 5 5 6 6.
    AddFrame12(&film, FILM_HALF_WIDTH, {5, 6, 7, 8});
    const Bytes expected[] = {
        {1, 2, 3, 4, 5, 6, 7, 8},     {9, 2, 3, 7, 5, 6, 7, 8},     {10, 10, 20, 20, 10, 10, 20, 20},
        {8, 7, 6, 5, 4, 3, 2, 1},     {1, 2, 3, 4, 1, 2, 3, 4},     {5, 5, 6, 6, 7, 7, 8, 8},
    };
    Film* f = OpenFilmMemory(film.data(), static_cast<uint32_t>(film.size()));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->width, 4);
    EXPECT_EQ(f->height, 2);
    // A single buffer is reused, and each frame is decoded over the one before: the delta frame
    // only makes sense against the raw frame it follows.
    Bytes frame(8, 0x55);
    for (const Bytes& e : expected) {
      ASSERT_EQ(ReadFilmFrame(f, frame.data()), 0);
      EXPECT_EQ(frame, e);
    }
    EXPECT_TRUE(f->hasPalette);
    EXPECT_EQ(Bytes(f->palette, f->palette + FILM_PALETTE_SIZE), palette);
    // The end of the film answers -1 again on a second read.
    EXPECT_EQ(ReadFilmFrame(f, frame.data()), -1);
    EXPECT_EQ(ReadFilmFrame(f, frame.data()), -1);
    CloseFilm(f);
  }
}

TEST_F(FilmTest, VersionThreeFramesStoredOrPacked) {
  // An 8 x 4 film: 32 bytes a frame, and half width stores 16.
  Bytes film = FilmHeader(3, 8, 4);
  Bytes raw(32);
  for (size_t i = 0; i < raw.size(); ++i) raw[i] = static_cast<uint8_t>(i * 3);
  AddFrame3(&film, FILM_RAW, raw, false);
  Bytes half(16);
  for (size_t i = 0; i < half.size(); ++i) half[i] = static_cast<uint8_t>(100 + i / 4);
  AddFrame3(&film, FILM_HALF_WIDTH, half, true);
  Bytes withPalette(32, 42);
  const Bytes palette = Palette(11);
  withPalette.insert(withPalette.end(), palette.begin(), palette.end());
  AddFrame3(&film, FILM_RAW_PALETTE, withPalette, true);
  Film* f = OpenFilmMemory(film.data(), static_cast<uint32_t>(film.size()));
  ASSERT_NE(f, nullptr);
  Bytes frame(32, 0);
  ASSERT_EQ(ReadFilmFrame(f, frame.data()), 0);
  EXPECT_EQ(frame, raw);
  ASSERT_EQ(ReadFilmFrame(f, frame.data()), 0);
  // Output byte i comes from stored byte i / 2, the half-width doubling after decompression.
  for (size_t i = 0; i < 32; ++i) EXPECT_EQ(frame[i], half[i / 2]) << i;
  ASSERT_EQ(ReadFilmFrame(f, frame.data()), 0);
  // The packed palette frame's pixels land in the frame, and its palette lands in f->palette.
  EXPECT_EQ(frame, Bytes(32, 42));
  EXPECT_EQ(Bytes(f->palette, f->palette + FILM_PALETTE_SIZE), palette);
  EXPECT_EQ(ReadFilmFrame(f, frame.data()), -1);
  CloseFilm(f);
}

// A film with no area (a width or height of 0) has frames of no bytes: each
// decodes with no destination at all and touches nothing (the sanitizer
// build stops on a copy from or to a null buffer, even of no bytes).
TEST_F(FilmTest, ZeroAreaFilmsDecodeTheirEmptyFrames) {
  struct Case {
    uint32_t version;
    uint16_t w, h;
    uint32_t type;
    bool paletteOnly;
  };
  const Case cases[] = {
      {1, 0, 0, FILM_RAW, false},         {2, 0, 3, FILM_RAW, false},
      {1, 0, 2, FILM_HALF_HEIGHT, false}, {2, 5, 0, FILM_HALF_WIDTH, false},
      {1, 0, 0, FILM_DELTA, false},       {2, 0, 4, FILM_RAW_PALETTE, true},
      {3, 0, 0, FILM_RAW, false},         {3, 7, 0, FILM_RAW_PALETTE, true},
  };
  const Bytes palette = Palette(21);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "version " << c.version << " " << c.w << "x" << c.h << " type " << c.type);
    Bytes film = FilmHeader(c.version, c.w, c.h);
    // With no area, a palette frame holds nothing but its palette, and every other frame holds no
    // bytes at all.
    const Bytes data = c.paletteOnly ? palette : Bytes{};
    if (c.version == 3)
      AddFrame3(&film, c.type, data, false);
    else
      AddFrame12(&film, c.type, data);
    Film* f = OpenFilmMemory(film.data(), static_cast<uint32_t>(film.size()));
    ASSERT_NE(f, nullptr);
    uint32_t type = 0;
    // The third argument reports the type of the frame just decoded.
    EXPECT_EQ(DecodeFilmFrame(f, nullptr, &type), FILM_OK);
    EXPECT_EQ(type, c.type);
    if (c.paletteOnly) {
      EXPECT_EQ(Bytes(f->palette, f->palette + FILM_PALETTE_SIZE), palette);
    }
    // The film's single frame has been used up, so the next call reports FILM_AT_END.
    EXPECT_EQ(DecodeFilmFrame(f, nullptr, &type), FILM_AT_END);
    CloseFilm(f);
  }
}

TEST_F(FilmTest, OnlyFilmsOpen) {
  Bytes film = FilmHeader(1, 4, 2);
  EXPECT_EQ(OpenFilmMemory(film.data(), 63), nullptr);  // shorter than its header
  Bytes other = film;
  // Changing the first and fourth bytes spoils the file's tag, so opening fails.
  other[0] = 'F';
  other[3] = 'X';
  EXPECT_EQ(OpenFilmMemory(other.data(), static_cast<uint32_t>(other.size())), nullptr);
  EXPECT_EQ(OpenFilmMemory(nullptr, 100), nullptr);
  Film* f = OpenFilmMemory(film.data(), static_cast<uint32_t>(film.size()));
  ASSERT_NE(f, nullptr);
  uint8_t frame[8];
  // A film with only a header opens, but has no frame to read.
  EXPECT_EQ(ReadFilmFrame(f, frame), -1);  // no frames
  CloseFilm(f);
}

// Each broken frame is refused before a byte is written, and the film stays
// at that frame.
TEST_F(FilmTest, BrokenFramesAreRefused) {
  struct Case {
    const char* name;
    Bytes film;
    FilmResult result;
  };
  std::vector<Case> cases;
  // A version-1 4 x 2 film with one frame whose declared size can differ from its data.
  auto v12 = [](uint32_t type, const Bytes& data, uint32_t size) {
    Bytes f = FilmHeader(1, 4, 2);
    AddFrame12(&f, type, data, size);
    return f;
  };
  // A raw frame must be exactly width x height bytes, 8 here, neither 7 nor 9.
  cases.push_back({"raw too short", v12(FILM_RAW, Bytes(7), 7), FILM_ERR_FRAME_SIZE});
  cases.push_back({"raw too long", v12(FILM_RAW, Bytes(9), 9), FILM_ERR_FRAME_SIZE});
  // The header declares 9 bytes, but the file holds only 8 after it.
  cases.push_back({"longer than the file", v12(FILM_RAW, Bytes(8), 9), FILM_ERR_FRAME_SIZE});
  // A declared size near 2^31 must be refused, not followed past the file.
  cases.push_back({"delta longer than the file", v12(FILM_DELTA, Bytes(4), 0x7FFFFFFF), FILM_ERR_FRAME_SIZE});
  // A quarter frame of a 4 x 2 film is 2 x 1 bytes, so 3 is wrong.
  cases.push_back({"quarter", v12(FILM_QUARTER, Bytes(3), 3), FILM_ERR_FRAME_SIZE});
  // The pixels alone, with no palette after them, are too short for this type.
  cases.push_back({"palette missing", v12(FILM_RAW_PALETTE, Bytes(8), 8), FILM_ERR_FRAME_SIZE});
  cases.push_back({"half height", v12(FILM_HALF_HEIGHT, Bytes(3), 3), FILM_ERR_FRAME_SIZE});
  cases.push_back({"half width", v12(FILM_HALF_WIDTH, Bytes(8), 8), FILM_ERR_FRAME_SIZE});
  // This type is refused whatever its size.
  cases.push_back({"old palette", v12(FILM_OLD_PALETTE, Bytes(768), 768), FILM_ERR_OBSOLETE_PALETTE});
  cases.push_back({"unknown type", v12(8, Bytes(8), 8), FILM_ERR_UNKNOWN_TYPE});
  {
    Bytes f = FilmHeader(1, 4, 2);
    f.insert(f.end(), {1, 0, 0});  // a frame header cut short
    cases.push_back({"cut header", f, FILM_ERR_FRAME_SIZE});
  }
  {
    // Opening accepts any version number; versions 0 and 4 are refused only when a frame is
    // decoded.
    Bytes f = FilmHeader(4, 4, 2);
    AddFrame12(&f, FILM_RAW, Bytes(8));
    cases.push_back({"version 4", f, FILM_ERR_UNKNOWN_VERSION});
    Bytes g = FilmHeader(0, 4, 2);
    AddFrame12(&g, FILM_RAW, Bytes(8));
    cases.push_back({"version 0", g, FILM_ERR_UNKNOWN_VERSION});
  }
  auto v3 = [](uint32_t type, const Bytes& data, bool compress, uint32_t unpacked) {
    Bytes f = FilmHeader(3, 4, 2);
    AddFrame3(&f, type, data, compress, unpacked);
    return f;
  };
  // The declared unpacked size is checked against the frame's limit before anything is read or
  // unpacked.
  cases.push_back({"v3 unpacked past the cap", v3(FILM_RAW, Bytes(8), false, 8 + 769), FILM_ERR_FRAME_SIZE});
  cases.push_back({"v3 packed past the cap", v3(FILM_RAW, Bytes(8), true, 0x7FFFFFFF), FILM_ERR_FRAME_SIZE});
  // For a stored frame, the stored and unpacked sizes must agree: 8 stored against 7 declared.
  cases.push_back({"v3 stored size", v3(FILM_RAW, Bytes(8), false, 7), FILM_ERR_STORED_SIZE});
  // The block unpacks to 8 bytes, not the 7 declared, so decompression is reported as failing.
  cases.push_back({"v3 block of another size", v3(FILM_RAW, Bytes(8), true, 7), FILM_ERR_DECOMPRESS});
  // Both sizes agree at 7, but a raw 4 x 2 frame needs 8.
  cases.push_back({"v3 raw size", v3(FILM_RAW, Bytes(7), false, 7), FILM_ERR_FRAME_SIZE});
  // Version 3 has no delta frame type.
  cases.push_back({"v3 delta", v3(FILM_DELTA, Bytes(8), false, 8), FILM_ERR_UNKNOWN_TYPE});
  {
    Bytes f = v3(FILM_RAW, Bytes(8), true, 8);
    // Overwrites the first 4 bytes after the 16-byte frame header, where the block starts.
    std::memcpy(f.data() + FILM_HEADER_SIZE + 16, "XXXX", 4);  // not a CMP0 block
    cases.push_back({"v3 not a block", f, FILM_ERR_DECOMPRESS});
    Bytes g = FilmHeader(3, 4, 2);
    // 15 bytes, one short of a version-3 frame header.
    g.insert(g.end(), 15, 0);
    cases.push_back({"v3 cut header", g, FILM_ERR_FRAME_SIZE});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Film* f = OpenFilmMemory(c.film.data(), static_cast<uint32_t>(c.film.size()));
    ASSERT_NE(f, nullptr);
    Bytes frame(8, 0x55);
    // The frame is prefilled with 0x55 so that any write shows up, and the position must still be
    // FILM_HEADER_SIZE, the start of the first frame.
    EXPECT_EQ(DecodeFilmFrame(f, frame.data()), c.result);
    EXPECT_EQ(frame, Bytes(8, 0x55));
    EXPECT_EQ(f->position, FILM_HEADER_SIZE);
    CloseFilm(f);
  }
}

// ReadFilmFrame turns the same refusals into fatal errors; EXPECT_FATAL matches the message as a
// pattern, which is why the parentheses are escaped.
TEST_F(FilmTest, ReadFilmFrameStopsOnABrokenFrame) {
  const struct {
    uint32_t version, type, size;
    const char* message;
  } cases[] = {
      {1, FILM_RAW, 7, "Abort error: ReadFilmFrame\\(\\): frame size wrong\n\\(File: animplay"},
      {2, FILM_OLD_PALETTE, 8, "Error: ReadFilmFrame\\(\\): obsolete 'Frame_Palette' found"},
      {1, 9, 8, "Error: ReadFilmFrame\\(\\): Unknown frame type 9 \\(version 1/2\\)"},
      {5, FILM_RAW, 8, "Abort error: ReadFilmFrame\\(\\): unknown film version"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    Bytes film = FilmHeader(c.version, 4, 2);
    AddFrame12(&film, c.type, Bytes(c.size));
    Film* f = OpenFilmMemory(film.data(), static_cast<uint32_t>(film.size()));
    uint8_t frame[8];
    EXPECT_FATAL(ReadFilmFrame(f, frame), c.message);
    CloseFilm(f);
  }
  const struct {
    uint32_t type, unpacked;
    bool compress;
    const char* message;
  } v3cases[] = {
      {FILM_RAW, 7, false, "Abort error: ReadFilmFrame\\(\\): uncompressed frame wrong size"},
      {FILM_RAW, 7, true, "Abort error: ReadFilmFrame\\(\\): failed to decompress"},
      {FILM_QUARTER, 8, false, "Error: ReadFilmFrame\\(\\): Unknown frame type 4 \\(version 3\\)"},
  };
  for (const auto& c : v3cases) {
    SCOPED_TRACE(c.message);
    Bytes film = FilmHeader(3, 4, 2);
    AddFrame3(&film, c.type, Bytes(8, 1), c.compress, c.unpacked);
    Film* f = OpenFilmMemory(film.data(), static_cast<uint32_t>(film.size()));
    uint8_t frame[8];
    EXPECT_FATAL(ReadFilmFrame(f, frame), c.message);
    CloseFilm(f);
  }
}

// Fuzzed films: bytes of the headers and the frames changed at random (the
// packed frame's block only in its headers, as the block's own checks stop
// the program). Decoding runs to the end or the first refusal without ever
// touching memory outside its buffers (the sanitised build checks that), and
// a refused frame leaves the film where it was.
TEST_F(FilmTest, FuzzedFilmsNeverReachOutsideTheirBuffers) {
  // A 6 x 4 film: 24 bytes raw, 6 for quarter, 12 for each half type.
  Bytes base12 = FilmHeader(1, 6, 4);
  AddFrame12(&base12, FILM_RAW, Bytes(24, 1));
  AddFrame12(&base12, FILM_DELTA, {2, 3, 4, 5, 6, 7, 8, 9});
  AddFrame12(&base12, FILM_QUARTER, Bytes(6, 2));
  AddFrame12(&base12, FILM_HALF_HEIGHT, Bytes(12, 3));
  AddFrame12(&base12, FILM_HALF_WIDTH, Bytes(12, 4));
  Bytes pal(24, 5);
  pal.insert(pal.end(), FILM_PALETTE_SIZE, 6);
  AddFrame12(&base12, FILM_RAW_PALETTE, pal);
  Bytes base3 = FilmHeader(3, 6, 4);
  AddFrame3(&base3, FILM_RAW, Bytes(24, 1), false);
  AddFrame3(&base3, FILM_HALF_WIDTH, Bytes(12, 2), false);
  // The offset of the packed frame's 16-byte header; its block starts 16 bytes later.
  const size_t packedAt = base3.size();
  AddFrame3(&base3, FILM_RAW_PALETTE, pal, true);

  uint32_t seed = 12345;
  // A linear congruential generator with a fixed seed, so every run makes the same films; it keeps
  // 15 bits and reduces them modulo n.
  auto next = [&seed](uint32_t n) {
    seed = seed * 1103515245u + 12345u;
    return ((seed >> 16) & 0x7FFF) % n;
  };
  int decoded = 0, refused = 0;
  for (int round = 0; round < 3000; ++round) {
    const bool v3 = round % 2 == 1;
    Bytes film = v3 ? base3 : base12;
    const int changes = 1 + static_cast<int>(next(4));
    for (int k = 0; k < changes; ++k) {
      // The bytes before offset FILM_HEADER_SIZE - 56 are never chosen, so the film's leading
      // bytes stay as they were made.
      size_t at = FILM_HEADER_SIZE - 56 + next(static_cast<uint32_t>(film.size() - 8));
      // A change that falls inside the packed block is moved into that frame's 16-byte header
      // instead.
      if (v3 && at >= packedAt + 16) at = packedAt + next(16);  // the packed block's bytes stay whole
      // Kinds: a random byte, one flipped bit, a 32-bit word set to all ones or to a value below
      // 70000, or the film cut by up to 39 bytes but never below the header. Kind 2 falls through
      // to the cut when the word would run past the end.
      const uint32_t kind = next(4);
      if (kind == 0)
        film[at] = static_cast<uint8_t>(next(256));
      else if (kind == 1)
        film[at] ^= static_cast<uint8_t>(1u << next(8));
      else if (kind == 2 && at + 4 <= film.size())
        StoreU32(film.data() + at, next(2) ? 0xFFFFFFFFu : next(70000));
      else
        film.resize(std::max<size_t>(FILM_HEADER_SIZE, film.size() - next(40)));
    }
    if (!v3) film[6] = static_cast<uint8_t>(next(3));  // versions 0-2 in the low version byte
    Film* f = OpenFilmMemory(film.data(), static_cast<uint32_t>(film.size()));
    // A film whose header no longer opens is skipped.
    if (!f) continue;
    const uint32_t area = static_cast<uint32_t>(f->width) * f->height;
    if (area > 1 << 20) {  // the caller sizes the frame; keep the test's small
      CloseFilm(f);
      continue;
    }
    // One byte more than the frame; any write past width x height changes it.
    Bytes frame(area + 1, 0);
    frame[area] = 0xA5;  // a guard byte past the frame
    // At most 16 frames, more than either base film holds.
    for (int n = 0; n < 16; ++n) {
      const uint32_t before = f->position;
      const FilmResult r = DecodeFilmFrame(f, frame.data());
      if (r == FILM_OK) {
        ++decoded;
        // Every successful decode must move the film forward.
        ASSERT_GT(f->position, before);
        continue;
      }
      // Reaching the end is not counted as a refusal, but in either case the position must not
      // move.
      if (r != FILM_AT_END) ++refused;
      EXPECT_EQ(f->position, before);
      break;
    }
    EXPECT_EQ(frame[area], 0xA5);
    CloseFilm(f);
  }
  // Guards against fuzzing that hardly ever reaches the decoders or hardly ever breaks them.
  EXPECT_GT(decoded, 1000);
  EXPECT_GT(refused, 500);
}

}  // namespace

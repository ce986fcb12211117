/*
 * These tests cover the compressor table, numbered 0 to 5 (predictor, Huffman, move-to-front
 * Huffman, LZ, zero-run and run-length), and the CMP0 block container. They check exact outputs
 * for small inputs and round trips of varied samples through memory and a file for every
 * compressor. They also check the fatal messages for damaged blocks and out-of-range compressor
 * numbers, and that each decoder reports damage without writing past its buffer. The Compress and
 * Uncompress helpers wrap the raw memory-to-memory calls.
 */
#include "engine/compress.h"

#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/pakwrite.h"
#include "support/engine_fixture.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Narrows each int to a byte, so byte tables can be written as brace lists.
Bytes B(std::initializer_list<int> values) {
  Bytes out;
  for (int v : values) out.push_back(static_cast<uint8_t>(v));
  return out;
}

Bytes Str(const std::string& s) { return Bytes(s.begin(), s.end()); }

Bytes Compress(int compressor, Bytes data) {
  // The buffer is sized by CompressWorstCase and trimmed to the reported length. The check below
  // confirms that the worst-case bound held.
  Bytes out(CompressWorstCase(compressor, static_cast<uint32_t>(data.size())));
  uint32_t length = 0;
  CompressDataMem2Mem(compressor, data.data(), static_cast<uint32_t>(data.size()), out.data(), &length);
  EXPECT_LE(length, out.size());
  out.resize(length);
  return out;
}

// Decompresses into a buffer of exactly capacity bytes (so a write past it
// is caught by the sanitizer build); false when the decoder reports damage.
bool Uncompress(int compressor, const Bytes& packed, uint32_t capacity, Bytes* out) {
  Bytes buffer(capacity);
  uint32_t length = 0;
  bool ok = UncompressDataMem2Mem(compressor, packed.data(), static_cast<uint32_t>(packed.size()), buffer.data(),
                                  capacity, &length);
  // Even on failure the decoder reports how much it wrote, and the damage tests compare that
  // count.
  EXPECT_LE(length, capacity);
  buffer.resize(length);
  *out = buffer;
  return ok;
}

class CompressTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    InitMemory(9500);
  }
};

// ---------------------------------------------------------------------------
// Known outputs
// ---------------------------------------------------------------------------

struct Vector {
  const char* what;
  int compressor;
  Bytes input;
  Bytes output;
};

std::vector<Vector> KnownVectors() {
  Bytes prefixedRun = Str("ABCDE");
  // Five letters followed by 100 'x' bytes.
  prefixedRun.resize(105, 'x');
  return {
      // The first three bytes meet contexts not seen before; the next five are guessed.
      {"predictor, eight equal bytes", 0, Bytes(8, 0x61), B({0xF8, 0x61, 0x61, 0x61})},
      {"predictor, short last group", 0, Str("ab"), B({0x00, 'a', 'b'})},
      {"predictor, empty", 0, {}, {}},
      // Two leaves under one node: 'a' is the left edge (bit 0), 'b' the right.
      {"huffman, two symbols", 1, Str("aab"), B({3, 0, 0, 0, 1, 0, 0, 0, 0x61, 1, 0x62, 1, 0x04, 0, 0, 0})},
      {"huffman, empty", 1, {}, B({0, 0, 0, 0, 0, 0, 0, 0})},
      {"huffman, one value", 1, Str("zzzz"), B({4, 0, 0, 0, 1, 0, 0, 0, 0x7A, 1, 0x7A, 1, 0, 0, 0, 0})},
      // Escape 0xFF; a match of the longest token (63) at distance 5, then the
      // remaining 32 from the farthest start (distance 68).
      {"lz, run after a prefix", 3, prefixedRun,
       B({0xFF, 'A', 'B', 'C', 'D', 'E', 'x', 'x', 'x', 'x', 'x', 0xFF, 63 << 2, 5, 0xFF, 32 << 2, 68})},
      {"lz, escape byte as literal", 3, B({1, 2, 3}), B({0xFF, 1, 2, 3})},
      {"lz, empty", 3, {}, {}},
      {"zero-run, 300 zeros", 4, Bytes(300, 0), B({0, 0, 1, 44})},
      {"zero-run, one zero", 4, B({0}), B({0, 1})},
      {"zero-run, longest token then the rest", 4, Bytes(65026, 0), B({0, 0, 0xFE, 0x01, 0, 1})},
      {"zero-run, literals", 4, B({5, 0, 0, 7}), B({5, 0, 2, 7})},
      {"run-length, three equal bytes are literals", 5, Str("aaa"), B({0xFF, 'a', 'a', 'a'})},
      {"run-length, four equal bytes are a run", 5, Str("aaaa"), B({0xFF, 0xFF, 'a', 4})},
      {"run-length, long run", 5, Bytes(300, 'a'), B({0xFF, 0xFF, 'a', 0, 1, 44})},
  };
}

TEST_F(CompressTest, KnownVectorsCompressAndComeBack) {
  for (const Vector& v : KnownVectors()) {
    SCOPED_TRACE(v.what);
    EXPECT_EQ(Compress(v.compressor, v.input), v.output);
    Bytes back;
    // The decoder is given exactly the input's size as capacity, so any overrun would fail.
    EXPECT_TRUE(Uncompress(v.compressor, v.output, static_cast<uint32_t>(v.input.size()), &back));
    EXPECT_EQ(back, v.input);
  }
}

TEST_F(CompressTest, RunLengthEscapeByteInTheInputIsWrittenAsARunOfOne) {
  // Every value occurs once except 0x00 (twice), so 0xFF is the least
  // frequent of the values that tie at one occurrence: the highest.
  Bytes input;
  for (int v = 0; v < 256; ++v) input.push_back(static_cast<uint8_t>(v));
  input.push_back(0);
  Bytes packed = Compress(5, input);
  // The first byte of the output is the chosen escape. The tail is a run of one 0xFF, then the
  // final 0 as a literal.
  ASSERT_EQ(packed[0], 0xFF);
  EXPECT_EQ(Bytes(packed.end() - 4, packed.end()), B({0xFF, 0xFF, 1, 0}));
}

TEST_F(CompressTest, HuffmanPaddingBitsAreNeverRead) {
  Bytes packed = Compress(1, Str("aab"));
  // "aab" needs three code bits in byte 12. Setting its top five bits and every later byte to 1
  // changes only padding, which must not alter the three decoded symbols.
  for (size_t i = 13; i < packed.size(); ++i) packed[i] = 0xFF;  // past the three code bits
  packed[12] |= 0xF8;
  Bytes back;
  ASSERT_TRUE(Uncompress(1, packed, 3, &back));
  EXPECT_EQ(back, Str("aab"));
}

// The decoder keeps what each byte of bits does from each node of its tree;
// a stream with another tree must never be read with the steps of the last,
// however many trees came between.
TEST_F(CompressTest, HuffmanStreamsWithOtherTreesDecodeAfterEachOther) {
  std::mt19937 rng(7);
  auto skewed = [&rng](int symbols, size_t n) {
    Bytes data(n);
    for (uint8_t& b : data) {
      int v = 0;
      while (v + 1 < symbols && rng() % 3 != 0) ++v;  // symbol v about twice as common as v + 1
      b = static_cast<uint8_t>('a' + v);
    }
    return data;
  };
  const Bytes first = skewed(5, 400), second = skewed(9, 400), tiny = Str("abcab");
  const Bytes packedFirst = Compress(1, first), packedSecond = Compress(1, second), packedTiny = Compress(1, tiny);
  // Byte 4 starts the node count, so the two streams use trees of different sizes.
  ASSERT_NE(packedFirst[4], packedSecond[4]) << "trees of other sizes";
  Bytes back;
  for (const Bytes* data : {&first, &second, &first, &second}) {
    ASSERT_TRUE(Uncompress(1, data == &first ? packedFirst : packedSecond, 400, &back));
    EXPECT_EQ(back, *data);
  }
  // 65534 trees between the first stream and the second: the second's tree
  // is the 65535th after the first, as many as the decoder has generations.
  ASSERT_TRUE(Uncompress(1, packedFirst, 400, &back));
  // 65534 decodes of the small stream sit between the two large ones. This reaches the decoder's
  // limit of generations, so a stale cached step would surface in the second stream.
  for (int n = 0; n < 65534; ++n) ASSERT_TRUE(Uncompress(1, packedTiny, 5, &back));
  ASSERT_TRUE(Uncompress(1, packedSecond, 400, &back));
  EXPECT_EQ(back, second);
}

TEST_F(CompressTest, LzMatchesNeverExceedTheLongestToken) {
  Bytes input = Str("12345");
  input.resize(1000, 'q');
  Bytes packed = Compress(3, input);
  uint32_t covered = 0;
  // Bytes other than the escape (packed[0]) are literals. Each escape starts a three-byte token
  // whose second byte holds the length in its top six bits. Literals plus lengths must add up to
  // all 1000 input bytes.
  for (size_t i = 1; i < packed.size(); ++i) {
    if (packed[i] != packed[0]) {
      ++covered;
    } else {
      uint32_t len = packed[i + 1] >> 2;
      EXPECT_GE(len, 4u);
      EXPECT_LE(len, 63u);
      covered += len;
      i += 2;
    }
  }
  EXPECT_EQ(covered, input.size());
}

TEST_F(CompressTest, MoveToFrontCodesPositionsAndLeavesTheSourceAlone) {
  Bytes coded(3), decoded(3);
  MTFEncode(B({1, 1, 0}).data(), coded.data(), 3);
  // Starting from the order 0, 1, 2 and so on, the first 1 sits at position 1 and moves to the
  // front. The second 1 is then at 0, and 0 has been pushed to position 1.
  EXPECT_EQ(coded, B({1, 0, 1}));
  MTFDecode(coded.data(), decoded.data(), 3);
  EXPECT_EQ(decoded, B({1, 1, 0}));

  Bytes text = Str("the move-to-front compressor changes its source only while it runs");
  Bytes copy = text;
  // Compressor 2 reorders its source while it runs, and its source must be restored by the time it
  // returns.
  Bytes out(CompressWorstCase(2, static_cast<uint32_t>(text.size())));
  uint32_t length;
  CompressDataMem2Mem(2, text.data(), static_cast<uint32_t>(text.size()), out.data(), &length);
  EXPECT_EQ(text, copy);
}

// ---------------------------------------------------------------------------
// Round trips
// ---------------------------------------------------------------------------

struct Sample {
  const char* what;
  Bytes data;
};

std::vector<Sample> Samples() {
  // Fixed seeds keep the random samples and the skewed data the same on every run.
  std::mt19937 rng(2000);
  auto random = [&](size_t n) {
    Bytes b(n);
    for (auto& x : b) x = static_cast<uint8_t>(rng());
    return b;
  };
  std::string text;
  while (text.size() < 20000)
    text += "Gafferon 2000: the manager picks the squad, the tactics and the transfers; the board watches. ";
  Bytes runs;
  // Run lengths are 1 + 37i mod 700 and values cycle through 0 to 4, until at least 70000 bytes.
  for (int i = 0; runs.size() < 70000; ++i) runs.insert(runs.end(), static_cast<size_t>(1 + i * 37 % 700), static_cast<uint8_t>(i % 5));
  Bytes mixed;  // 1 MiB of text, runs, zeros and noise
  while (mixed.size() < (1u << 20)) {
    Bytes part = random(3000);
    mixed.insert(mixed.end(), text.begin(), text.begin() + 5000);
    mixed.insert(mixed.end(), part.begin(), part.end());
    mixed.insert(mixed.end(), runs.begin(), runs.begin() + 9000);
    mixed.insert(mixed.end(), 4000, 0);
  }
  mixed.resize(1u << 20);
  Bytes alternating;  // the zero-run compressor's worst case
  // Zeros and nines alternate.
  for (int i = 0; i < 5000; ++i) alternating.push_back(i % 2 ? 9 : 0);
  return {
      {"empty", {}},
      {"one byte", B({0x42})},
      {"eight bytes", Str("Gafferon")},
      {"64 KB of zeros", Bytes(65536, 0)},
      {"runs", runs},
      {"text", Str(text)},
      {"random", random(50000)},
      {"alternating zeros", alternating},
      {"every byte value", [] {
         Bytes b;
         for (int r = 0; r < 4; ++r)
           for (int v = 0; v < 256; ++v) b.push_back(static_cast<uint8_t>(v));
         return b;
       }()},
      {"1 MiB mixed", mixed},
  };
}

TEST_F(CompressTest, EveryCompressorRoundTripsThroughMemoryAndFile) {
  const std::vector<Sample> samples = Samples();
  for (int c = 0; c < COMPRESSOR_COUNT; ++c) {
    for (const Sample& s : samples) {
      SCOPED_TRACE(std::string(GetCompressorName(c)) + ", " + s.what);
      const uint32_t size = static_cast<uint32_t>(s.data.size());
      uint8_t* source = nullptr;
      AllocateMemory(&source, size, ManualFree);
      if (size) std::memcpy(source, s.data.data(), size);
      uint8_t* block = nullptr;
      uint32_t blockSize = 0;
      // CompressData writes a 16-byte CMP0 header. Bytes 8 to 11 hold the compressed size in
      // little-endian order, so the block is 16 bytes longer than that size, and byte 4 holds the
      // compressor.
      CompressData(c, reinterpret_cast<void**>(&source), size, reinterpret_cast<void**>(&block), &blockSize);
      ASSERT_EQ(blockSize, 16 + (block[8] | block[9] << 8 | block[10] << 16 | static_cast<uint32_t>(block[11]) << 24));
      EXPECT_EQ(std::memcmp(block, "CMP0", 4), 0);
      EXPECT_EQ(block[4], c);
      EXPECT_LE(blockSize - 16, CompressWorstCase(c, size));
      // An empty source is not compared, since no bytes were copied into it.
      EXPECT_TRUE(size == 0 || std::memcmp(source, s.data.data(), size) == 0) << "the source changed";

      Bytes out(size);
      EXPECT_EQ(DecompressDataMem(block, blockSize, out.data(), size), size);
      EXPECT_TRUE(out == s.data);

      FILE* f = std::tmpfile();
      // The 4 junk bytes are written first and skipped with fseek, so DecompressDataFile must
      // start at the stream's current position.
      std::fputs("junk", f);  // the stream is read from where it stands
      std::fwrite(block, 1, blockSize, f);
      std::fseek(f, 4, SEEK_SET);
      Bytes fromFile(size);
      EXPECT_EQ(DecompressDataFile(f, blockSize, fromFile.data(), size), size);
      EXPECT_TRUE(fromFile == s.data);
      std::fclose(f);
      FreeMemory(&block);
      FreeMemory(&source);
    }
  }
  // Every block and source has been freed before the allocator is shut down.
  UninitMemory();
}

// ---------------------------------------------------------------------------
// The container's checks
// ---------------------------------------------------------------------------

Bytes GoodBlock() {
  Bytes data = Str("a block for the container checks, a block for the container checks");
  // The sample text is 66 bytes, the destination size that DamagedBlocksStopWithTheirMessage
  // starts from.
  return PakMakeCmp0Block(COMPRESSOR_LZ, data.data(), static_cast<uint32_t>(data.size()));
}

void SetLE32(Bytes& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

struct BadBlock {
  const char* what;
  // Changes the block, the destination size, or both. Each message is a regular expression.
  std::function<void(Bytes&, uint32_t&)> damage;  // block and destination size
  const char* memMessage;
  const char* fileMessage;
};

std::vector<BadBlock> BadBlocks() {
  return {
      {"no ID", [](Bytes& b, uint32_t&) { b[3] = '1'; }, "DecompressDataMem\\(\\): no ID field on compressed data",
       "DecompressDataFile\\(\\): no ID field on compressed data"},
      {"shorter than a header", [](Bytes& b, uint32_t&) { b.resize(10); },
       "DecompressDataMem\\(\\): no ID field on compressed data", "DecompressDataFile\\(\\): no ID field"},
      {"compressor 6", [](Bytes& b, uint32_t&) { b[4] = 6; }, "DecompressDataMem\\(\\): unknown compression type",
       "DecompressDataFile\\(\\): unknown compression type"},
      {"compressed size one more",
       [](Bytes& b, uint32_t&) { SetLE32(b, 8, static_cast<uint32_t>(b.size() - 16 + 1)); },
       "DecompressDataMem\\(\\): header does not match compressed data size",
       "DecompressDataFile\\(\\): header does not match compressed data size"},
      {"compressed size near 4 GB", [](Bytes& b, uint32_t&) { SetLE32(b, 8, 0xFFFFFFF8u); },
       "header does not match compressed data size", "header does not match compressed data size"},
      {"destination one byte short", [](Bytes&, uint32_t& dest) { --dest; },
       "DecompressDataMem\\(\\): buffer too small for decompression",
       "DecompressDataFile\\(\\): buffer too small for decompression"},
      {"unpacked size one less", [](Bytes& b, uint32_t&) { SetLE32(b, 12, (b[12] | b[13] << 8) - 1); },
       "DecompressDataMem\\(\\): real decompress data size did not match header!",
       "Error: DecompressDataFile\\(\\): real decompress data size did not match header! \\(wanted 65, but got 66\\)"},
      {"unpacked size one more", [](Bytes& b, uint32_t& dest) { SetLE32(b, 12, ++dest); },
       "DecompressDataMem\\(\\): real decompress data size did not match header!",
       "real decompress data size did not match header! \\(wanted 67, but got 66\\)"},
      {"damaged token", [](Bytes& b, uint32_t&) { b.push_back(b[16]); SetLE32(b, 8, static_cast<uint32_t>(b.size() - 16)); },
       "DecompressDataMem\\(\\): real decompress data size did not match header!",
       "real decompress data size did not match header!"},
  };
}

TEST_F(CompressTest, DamagedBlocksStopWithTheirMessage) {
  for (const BadBlock& bad : BadBlocks()) {
    SCOPED_TRACE(bad.what);
    Bytes block = GoodBlock();
    // 66 is the block's unpacked size. The output has 8 spare bytes, so a case that raises dest to
    // 67 still fits.
    uint32_t dest = 66;
    bad.damage(block, dest);
    Bytes out(dest + 8);
    EXPECT_FATAL(DecompressDataMem(block.data(), static_cast<uint32_t>(block.size()), out.data(), dest),
                 std::string(bad.memMessage) + ".*\\(File: compress");
    EXPECT_FATAL(
        {
          FILE* f = std::tmpfile();
          std::fwrite(block.data(), 1, block.size(), f);
          std::rewind(f);
          DecompressDataFile(f, static_cast<uint32_t>(block.size()), out.data(), dest);
        },
        bad.fileMessage);
  }
}

// The block is cut 5 bytes short while its full size is claimed. The error then comes from the
// file read and not from the decompressor's own checks.
TEST_F(CompressTest, AStreamThatEndsEarlyIsTheFileLayersError) {
  Bytes block = GoodBlock();
  EXPECT_FATAL(
      {
        FILE* f = std::tmpfile();
        std::fwrite(block.data(), 1, block.size() - 5, f);
        std::rewind(f);
        Bytes out(66);
        DecompressDataFile(f, static_cast<uint32_t>(block.size()), out.data(), 66);
      },
      "Error: DOSReadFile\\(\\): Cannot read [0-9]+ bytes: unexpected end of file");
}

TEST_F(CompressTest, CompressorNumbersOutsideTheTableAbort) {
  uint8_t byte = 0, out[8];
  uint32_t length;
  EXPECT_FATAL(CompressWorstCase(6, 1), "CompressWorstCase\\(\\): compression number out of range");
  EXPECT_FATAL(CompressDataMem2Mem(-1, &byte, 1, out, &length), "CompressDataMem2Mem\\(\\): compression number out of range");
  EXPECT_FATAL(UncompressDataMem2Mem(6, &byte, 1, out, 8, &length),
               "UncompressDataMem2Mem\\(\\): compression number out of range");
  // The number is checked before the null file is ever used.
  EXPECT_FATAL(DecompressDataFile2Mem(7, nullptr, 1, out, 8, &length),
               "DecompressDataFile2Mem\\(\\): compression number out of range");
  EXPECT_FATAL(GetCompressorInfo(6), "GetCompressorInfo\\(\\): compressor num out of range");
}

TEST(CompressTable, WorstCasesFlagsAndChoice) {
  const uint32_t n = 1000;
  // For n = 1000 these bounds are 1134, 2032, 2032, 2000, 1501 and 1501.
  const uint32_t worst[COMPRESSOR_COUNT] = {9 * (n + 8) / 8, n + 1032, n + 1032, 2 * n, n + n / 2 + 1, n + n / 2 + 1};
  const uint32_t flags[COMPRESSOR_COUNT] = {0x31, 0x111, 0x31, 0x32, 0, 0};
  for (int c = 0; c < COMPRESSOR_COUNT; ++c) {
    EXPECT_EQ(CompressWorstCase(c, n), worst[c]);
    EXPECT_EQ(GetCompressorInfo(c), flags[c]);
  }
  EXPECT_EQ(GetCompressorCount(), 6);
  const struct {
    uint32_t flags;
    int compressor;
  } choices[] = {{0xFFFF, 6}, {0x100, 1}, {0x101, 1}, {0x1, 0}, {0x31, 0}, {0x2, 3}, {0x0, 2}, {0x3, 2}, {0x1000, 2}};
  for (const auto& choice : choices) EXPECT_EQ(ChooseCompressor(choice.flags), choice.compressor) << choice.flags;
}

// ---------------------------------------------------------------------------
// Damaged streams: the decoders report, stay in bounds and end
// ---------------------------------------------------------------------------

TEST(CompressDamage, DecodersReportDamageWithoutLeavingTheirBuffers) {
  const struct {
    const char* what;
    int compressor;
    Bytes packed;
    uint32_t capacity;
    uint32_t written;  // bytes out before the fault was found (all the room on overflow)
  } cases[] = {
      {"predictor: more output than room", 0, B({0xFF}), 5, 5},
      {"huffman: truncated header", 1, B({1, 0, 0}), 10, 0},
      {"huffman: 257 nodes", 1, B({1, 0, 0, 0, 1, 1, 0, 0}), 10, 0},
      {"huffman: child is a node that does not exist", 1, B({1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0x61, 1, 0}), 10, 0},
      {"huffman: child past the leaves", 1, B({1, 0, 0, 0, 1, 0, 0, 0, 0, 2, 0x61, 1, 0}), 10, 0},
      {"huffman: size without a tree", 1, B({1, 0, 0, 0, 0, 0, 0, 0}), 10, 0},
      {"huffman: size past the room", 1, B({11, 0, 0, 0, 1, 0, 0, 0, 0x61, 1, 0x62, 1, 0, 0}), 10, 10},
      {"huffman: stream ends early", 1, B({9, 0, 0, 0, 1, 0, 0, 0, 0x61, 1, 0x62, 1, 0}), 10, 8},
      // Node 0 leads back to itself: only the stream's end stops it.
      {"huffman: looping tree", 1, B({3, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF}), 10, 0},
      {"mtf-huffman: stream ends early", 2, B({9, 0, 0, 0, 1, 0, 0, 0, 0x61, 1, 0x62, 1, 0}), 10, 8},
      {"lz: distance 0", 3, B({0xFF, 1, 0xFF, 4 << 2, 0}), 10, 1},
      {"lz: distance before the start", 3, B({0xFF, 1, 2, 0xFF, 4 << 2, 3}), 10, 2},
      {"lz: length below 4", 3, B({0xFF, 1, 2, 0xFF, 1, 1}), 10, 2},
      {"lz: truncated token", 3, B({0xFF, 1, 0xFF, 4 << 2}), 10, 1},
      {"lz: copy past the room", 3, B({0xFF, 1, 0xFF, 63 << 2, 1}), 10, 10},
      {"zero-run: truncated long run", 4, B({0, 0, 1}), 500, 0},
      {"zero-run: run past the room", 4, B({7, 0, 200}), 100, 100},
      {"run-length: truncated run", 5, B({0xFF, 0xFF, 'a'}), 10, 0},
      {"run-length: long run past the room", 5, B({0xFF, 0xFF, 'a', 0, 1, 0}), 255, 255},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Bytes out;
    // Each stream must fail, and the reported length must match the bytes written before the
    // fault.
    EXPECT_FALSE(Uncompress(c.compressor, c.packed, c.capacity, &out));
    EXPECT_EQ(out.size(), c.written);
  }
}

}  // namespace

// The block header is laid out byte for byte: "CMP0", the compressor as a
// 16-bit word, two zero bytes, the compressed and the unpacked size.
TEST(Cmp0Header, EncodesAndDecodesItsBytes) {
  uint8_t bytes[CMP0_HEADER_SIZE];
  // The buffer is filled with 0xAA first, so any byte the encoder skips, such as the two zeros
  // after the compressor word, would show up.
  std::memset(bytes, 0xAA, sizeof bytes);
  Cmp0EncodeHeader({true, 3, 0x01020304u, 0xA0B0C0D0u}, bytes);
  // The sizes are little-endian, so 0x01020304 is stored as 4, 3, 2, 1.
  const uint8_t expected[CMP0_HEADER_SIZE] = {'C', 'M', 'P', '0', 3, 0, 0, 0, 4, 3, 2, 1, 0xD0, 0xC0, 0xB0, 0xA0};
  EXPECT_EQ(std::memcmp(bytes, expected, sizeof bytes), 0);
  const Cmp0Header h = Cmp0DecodeHeader(bytes);
  EXPECT_TRUE(h.hasId);
  EXPECT_EQ(h.compressor, 3);
  EXPECT_EQ(h.compressedSize, 0x01020304u);
  EXPECT_EQ(h.unpackedSize, 0xA0B0C0D0u);
  // Changing the fourth ID byte alone clears hasId.
  bytes[3] = '1';
  EXPECT_FALSE(Cmp0DecodeHeader(bytes).hasId);
}

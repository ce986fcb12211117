/*
 * Tests the data-block container: Write serializes the fixture's BlockTable into an in-memory
 * stream, and the tests read it back with ReadDataBlocks or ReadDataBlocksInPlace, often after
 * cutting or altering bytes. The layout shown is a 16-byte header (DAT0, a four-byte tag, the
 * total of data plus size words, a block count), then for each block a little-endian four-byte
 * size word and its bytes, then END0 and four zero bytes. Each corruption pins one negative return
 * code. The optional out-parameter gets the zero-based block that failed, or -1 when the fault
 * lies outside any block.
 */
#include "world/datablocks.h"

#include <cstring>
#include <string>
#include <vector>

#include "support/engine_fixture.h"

namespace {

// A memory file: written to, then read back, with bytes changed in between.
struct MemFile {
  std::vector<uint8_t> bytes;
  // Reads straight from bytes, so the vector must outlive the FILE and must not be resized while
  // it is open.
  FILE* Reader() { return fmemopen(bytes.data(), bytes.size(), "rb"); }
};

class BlockContainerTest : public EngineTest {
 protected:
  int16_t a = 0x1234;
  int32_t b = -5;
  uint8_t c[7] = {1, 2, 3, 4, 5, 6, 7};
  uint8_t empty[1] = {0};
  // Ends at the {nullptr, 0} entry; the fourth entry has a real pointer and size 0, so it still
  // counts as a block and is written as a size word with no data.
  BlockTable table[5] = {{&a, 2}, {&b, 4}, {c, 7}, {empty, 0}, {nullptr, 0}};

  void SetUp() override {
    EngineTest::SetUp();
    WinInit(nullptr, "Gafferon test", 1);  // the container's Poll needs a ready window
  }

  MemFile Write(const BlockTable* t = nullptr, const char* tag = "OPT0") {
    char* buf = nullptr;
    size_t len = 0;
    // buf and len are read only after fclose, since open_memstream updates them on flush or close;
    // buf is then released with free.
    FILE* f = open_memstream(&buf, &len);
    EXPECT_EQ(WriteDataBlocks(t ? t : table, f, tag), 0);
    std::fclose(f);
    MemFile m{std::vector<uint8_t>(buf, buf + len)};
    std::free(buf);
    return m;
  }
  int Read(MemFile& m, const BlockTable* t, const char* tag = "OPT0") {
    FILE* f = m.Reader();
    int r = ReadDataBlocks(t, f, tag);
    std::fclose(f);
    return r;
  }
};

TEST_F(BlockContainerTest, WritesTheExactLayout) {
  MemFile m = Write();
  const uint8_t expected[] = {
      'D', 'A', 'T', '0', 'O', 'P', 'T', '0', 29, 0, 0, 0, 4, 0, 0, 0,  // 13 data + 4 x 4 size words
      2, 0, 0, 0, 0x34, 0x12,                                           // a
      4, 0, 0, 0, 0xFB, 0xFF, 0xFF, 0xFF,                               // b
      7, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7,                                  // c
      0, 0, 0, 0,                                                       // the empty block: its size alone
      'E', 'N', 'D', '0', 0, 0, 0, 0};
  ASSERT_EQ(m.bytes.size(), sizeof expected);
  EXPECT_EQ(std::memcmp(m.bytes.data(), expected, sizeof expected), 0);
  EXPECT_EQ(BlockTable_Count(table), 4);
  // With 2, only the first two sizes are summed: 2 + 4 = 6.
  EXPECT_EQ(BlockTable_TotalSize(table, 2), 6);
}

TEST_F(BlockContainerTest, RoundTrip) {
  MemFile m = Write();
  a = 0;
  b = 0;
  std::memset(c, 0, sizeof c);
  EXPECT_EQ(Read(m, table), 0);
  EXPECT_EQ(a, 0x1234);
  EXPECT_EQ(b, -5);
  EXPECT_EQ(c[6], 7);
}

TEST_F(BlockContainerTest, ShorterFileReportsMissingBlocks) {
  BlockTable two[3] = {{&a, 2}, {&b, 4}, {nullptr, 0}};
  MemFile m = Write(two);
  a = 0;
  EXPECT_EQ(Read(m, table), 2);  // the table has two more blocks than the file
  EXPECT_EQ(a, 0x1234);
}

TEST_F(BlockContainerTest, ReadFaultsNameTheirBlock) {
  struct Case {
    size_t cut;        // the file's length, or 0 to change block 1's size word instead
    int code, block;
  } cases[] = {{0, -13, 1}, {16 + 6 + 8 + 11 + 2, -2, 3}, {16 + 6 + 8 + 6, -3, 2}, {10, -1, -1}};
  for (const Case& c : cases) {
    MemFile m = Write();
    // Byte 22 is the first byte of b's size word, right after the header and a's 6 bytes, so its
    // size goes from 4 to 5.
    if (c.cut) m.bytes.resize(c.cut);
    else m.bytes[22] = 5;
    // Starts at 99 so each case shows the reader wrote it, including the -1 case.
    int block = 99;
    FILE* f = m.Reader();
    EXPECT_EQ(ReadDataBlocks(table, f, "OPT0", &block), c.code);
    std::fclose(f);
    EXPECT_EQ(block, c.block) << c.code;
    EXPECT_STRNE(DataBlocks_ReadErrorText(c.code), "an unknown fault");
  }
  EXPECT_STREQ(DataBlocks_ReadErrorText(0), "");
  EXPECT_STREQ(DataBlocks_WriteErrorText(-3), "a block could not be written");
  EXPECT_STREQ(DataBlocks_WriteErrorText(-7), "an unknown fault");
}

struct Corruption {
  const char* name;
  int expected;
  void (*apply)(std::vector<uint8_t>&);
};

// Lets gtest print a failing parameter by its name.
void PrintTo(const Corruption& c, std::ostream* os) { *os << c.name; }

class BlockContainerErrors : public BlockContainerTest, public testing::WithParamInterface<Corruption> {};

// A failing read must leave every destination as it was, so the fields get marker values before
// reading.
TEST_P(BlockContainerErrors, BadFileReturnsItsCodeAndChangesNothing) {
  MemFile m = Write();
  GetParam().apply(m.bytes);
  a = 1;
  b = 2;
  std::memset(c, 9, sizeof c);
  if (m.bytes.empty()) m.bytes.push_back(0), m.bytes.pop_back();
  // An empty vector is opened from a zero-length literal; if fmemopen refuses it, r falls back to
  // -1, the short-header code.
  FILE* f = m.bytes.empty() ? fmemopen(const_cast<char*>(""), 0, "rb") : m.Reader();
  int r = f ? ReadDataBlocks(table, f, "OPT0") : -1;
  if (f) std::fclose(f);
  EXPECT_EQ(r, GetParam().expected);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(c[0], 9);

  // Read in place into a staging copy, the same file gives the same code.
  uint8_t copy[2 + 4 + 7 + 1];
  // The blocks sit end to end in copy, 2 + 4 + 7 bytes, with the empty block at offset 13.
  BlockTable staging[5] = {{copy, 2}, {copy + 2, 4}, {copy + 6, 7}, {copy + 13, 0}, {nullptr, 0}};
  f = m.bytes.empty() ? fmemopen(const_cast<char*>(""), 0, "rb") : m.Reader();
  r = f ? ReadDataBlocksInPlace(staging, f, "OPT0") : -1;
  if (f) std::fclose(f);
  EXPECT_EQ(r, GetParam().expected);
}

// Read in place: whole files and files short of blocks, the blocks the file
// holds in their places and the others as they were; the bad block named.
TEST_F(BlockContainerTest, ReadingInPlace) {
  BlockTable two[3] = {{&a, 2}, {&b, 4}, {nullptr, 0}};
  struct Case {
    const BlockTable* written;
    int code;
    int32_t b;  // the second block after the read
  } cases[] = {{table, 0, -5}, {two, 2, -5}};
  for (const Case& k : cases) {
    MemFile m = Write(k.written);
    a = 0;
    b = 0;
    std::memset(c, 0x55, sizeof c);
    FILE* f = m.Reader();
    EXPECT_EQ(ReadDataBlocksInPlace(table, f, "OPT0"), k.code);
    std::fclose(f);
    EXPECT_EQ(a, 0x1234);
    EXPECT_EQ(b, k.b);
    // With the two-block file c keeps its 0x55 fill, while ReadDataBlocksInPlace still fills a and
    // b and returns 2.
    EXPECT_EQ(c[6], k.code == 0 ? 7 : 0x55);
  }
  MemFile m = Write();
  m.bytes[22] = 5;  // block 1's size word
  int block = 99;
  FILE* f = m.Reader();
  EXPECT_EQ(ReadDataBlocksInPlace(table, f, "OPT0", &block), -13);
  std::fclose(f);
  EXPECT_EQ(block, 1);
}

// Byte 12 is the count, so 4 to 5 is more blocks than the table (-11), and setting byte 13's high
// bit makes it negative; byte 8 is the total (29 to 30). A nonzero byte 15 gets -10 like a wrong
// magic, and a nonzero trailer pad gets -14 like a wrong END0.
INSTANTIATE_TEST_SUITE_P(
    Codes, BlockContainerErrors,
    testing::Values(
        Corruption{"ShortHeader", -1, [](std::vector<uint8_t>& v) { v.resize(15); }},
        Corruption{"NotDat0", -10, [](std::vector<uint8_t>& v) { v[3] = '1'; }},
        Corruption{"OtherTag", -20, [](std::vector<uint8_t>& v) { std::memcpy(&v[4], "SAV0", 4); }},
        Corruption{"TooManyBlocks", -11, [](std::vector<uint8_t>& v) { v[12] = 5; }},
        Corruption{"NegativeCount", -11, [](std::vector<uint8_t>& v) { v[13] = 0x80; }},
        Corruption{"TotalWrong", -12, [](std::vector<uint8_t>& v) { v[8] = 30; }},
        Corruption{"SizeWordMissing", -2, [](std::vector<uint8_t>& v) { v.resize(16 + 6 + 8 + 11 + 2); }},
        Corruption{"BlockSizeDiffers", -13, [](std::vector<uint8_t>& v) { v[22] = 5; }},
        Corruption{"BlockShort", -3, [](std::vector<uint8_t>& v) { v.resize(16 + 6 + 8 + 6); }},
        Corruption{"TrailerShort", -4, [](std::vector<uint8_t>& v) { v.resize(v.size() - 1); }},
        Corruption{"TrailerWrong", -14, [](std::vector<uint8_t>& v) { v[v.size() - 8] = 'X'; }},
        Corruption{"HeaderPaddingNotZero", -10, [](std::vector<uint8_t>& v) { v[15] = 1; }},
        Corruption{"TrailerPaddingNotZero", -14, [](std::vector<uint8_t>& v) { v[v.size() - 1] = 0x40; }}),
    [](const testing::TestParamInfo<Corruption>& info) { return std::string(info.param.name); });

}  // namespace

/*
 * Tests the device-choice dialog and the dialog manager it runs on. The fixture fills the global
 * DXDevices with hand-made cards and devices, opens the dialog with DeviceDlgOpen, and drives it
 * by pointer presses, keys and DeviceDlgProc commands. result_ receives what the dialog stores,
 * and it stays at -9 while nothing is stored. Other tests check the template the dialog is built
 * from, byte by byte, along with its loading back, its refusal of malformed input and its
 * replaceable strings. WinDlgRunTest runs the whole modal WinSelectDevice on a headless screen,
 * fed by timed event scripts.
 */
#include "engine/windlg.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/bytes.h"
#include "support/engine_fixture.h"
#include "support/scratch_dir.h"

namespace {

// The dialog over a device list made by hand, in a window or full screen.
class WinDlgTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    InitMemory(9500);
    // The device list starts empty in each test (cardCount 0), so AddCard fills it from index 0
    // and the indices the tests expect match the order of the AddCard calls.
    std::memset(&DXDevices, 0, sizeof DXDevices);
  }
  void TearDown() override {
    DeviceDlgClose();
    // Closes whatever dialog the test left open before the engine fixture tears down the memory
    // and window under it.
    EngineTest::TearDown();
  }
  // The score depends on this: a card that cannot render in a window is refused only when the game
  // runs windowed (compare ScoresInAWindow with ScoresFullScreen).
  void Window(bool windowed) { WinInit(nullptr, "Gafferon test", windowed ? 1 : 0); }
  // A card of the list: the primary display driver has no GUID.
  DXCard& AddCard(const char* description, uint32_t flags, bool primary) {
    DXCard& c = DXDevices.cards[DXDevices.cardCount];
    std::memset(&c, 0, sizeof c);
    std::snprintf(c.description, sizeof c.description, "%s", description);
    std::snprintf(c.driverName, sizeof c.driverName, "drv%d", DXDevices.cardCount);
    std::snprintf(c.driverVersion, sizeof c.driverVersion, "1.2.3.%d", DXDevices.cardCount);
    c.flags = flags;
    c.kind = 1;
    // After the memset a primary card keeps a null guidPointer. A secondary card gets a GUID whose
    // first byte is its index plus one, so that byte is never zero.
    if (!primary) {
      c.guid[0] = static_cast<uint8_t>(DXDevices.cardCount + 1);
      c.guidPointer = c.guid;
    }
    ++DXDevices.cardCount;
    return c;
  }
  DXDevice& AddDevice(DXCard& card, const char* description, uint32_t flags, uint32_t texture = 2048) {
    DXDevice& d = card.devices[card.deviceCount];
    // Both texture sides default to 2048, and a device named devN is the Nth of its card, giving
    // "dev0" in the information texts.
    std::memset(&d, 0, sizeof d);
    std::snprintf(d.description, sizeof d.description, "%s", description);
    std::snprintf(d.name, sizeof d.name, "dev%d", card.deviceCount);
    d.flags = flags;
    d.maxTextureWidth = d.maxTextureHeight = texture;
    ++card.deviceCount;
    return d;
  }
  // The rows of a list, as shown.
  std::vector<std::string> Rows(WinDialog* d, uint16_t id) {
    std::vector<std::string> rows;
    const WinDlgControl* c = WinDlgItem(d, id);
    // A missing control gives an empty vector rather than failing, because c is checked on each
    // pass.
    for (int i = 0; c && i < c->count; ++i) rows.push_back(c->entries[i].text);
    return rows;
  }
  // Maps the selected row back to the data stored with it, which is the card or device index.
  // Tests can then check the choice no matter where the sorted list put that row.
  int32_t SelectedData(WinDialog* d, uint16_t id) { return WinDlgListData(d, id, WinDlgListSelection(d, id)); }
  bool OkEnabled(WinDialog* d) { return WinDlgItem(d, WINDLG_IDOK)->enabled; }
  // A screen point inside a list's row (of those shown) or a button.
  void RowPoint(WinDialog* d, uint16_t id, int row, int* x, int* y) {
    int w, h;
    // A failed ASSERT here returns only from this helper, and the caller then goes on with x and y
    // unset.
    ASSERT_TRUE(WinDlgItemRect(d, id, x, y, &w, &h));
    *x += 20;
    *y += 2 + row * WINDLG_ROW_HEIGHT + 4;
  }
  void Click(WinDialog* d, uint16_t id, int row, uint32_t tick) {
    int x, y;
    RowPoint(d, id, row, &x, &y);
    // Press and release come at the same tick. The tick passed in is what double-click timing
    // compares, so two calls 50 ticks apart on the same row count as a double click.
    WinDlgPointer(d, x, y, true, tick);
    WinDlgPointer(d, x, y, false, tick);
  }
  void Press(WinDialog* d, uint16_t id) {
    int x, y, w, h;
    ASSERT_TRUE(WinDlgItemRect(d, id, &x, &y, &w, &h));
    // Presses the centre of the control at tick 0, so it never forms a double click with a row
    // Click at a later tick.
    WinDlgPointer(d, x + w / 2, y + h / 2, true, 0);
    WinDlgPointer(d, x + w / 2, y + h / 2, false, 0);
  }

  // A device with all of these gets the top device score: 66 on a primary card and 67 on a
  // non-display card shown full screen.
  static constexpr uint32_t kBest = D3DDEVINFO_HARDWARE | D3DDEVINFO_HARDWARETL | D3DDEVINFO_RENDER32 |
                                    D3DDEVINFO_SUBPIXEL | D3DDEVINFO_MIPMAPTEX | D3DDEVINFO_SMOOTHTEX;
  static constexpr uint32_t kWindowedPrimary = 0x13;  // 3D, desktop, renders windowed
  // Card index, then device index, as stored through the pointer given to DeviceDlgOpen. The -9
  // marks that nothing was written.
  int32_t result_[2] = {-9, -9};
};

TEST_F(WinDlgTest, ScoresInAWindow) {
  Window(true);
  DXCard& primary = AddCard("Primary", kWindowedPrimary, true);
  AddDevice(primary, "Best", kBest);                                          // 0
  AddDevice(primary, "Software", D3DDEVINFO_RENDER32 | D3DDEVINFO_SUBPIXEL);  // 1
  AddDevice(primary, "Small textures", D3DDEVINFO_HARDWARE, 256);             // 2
  AddDevice(primary, "Narrow textures", D3DDEVINFO_HARDWARE, 2048).maxTextureWidth = 256;  // 3
  AddDevice(AddCard("No window", 0x3, true), "Best", kBest);
  AddDevice(AddCard("Secondary", 0x15, false), "Best", kBest);
  // Out-of-range cards give -1 and out-of-range devices -2. A software device gives -3 unless
  // WINDLG_ACCEPT_SOFTWARE is set, in which case it gives 4. Either texture side at 256 gives 50,
  // a card unable to render windowed gives -4, and the secondary card in a window gives -5.
  const struct {
    uint32_t flags;
    int card, device, score;
  } cases[] = {
      {0, 0, 0, 66}, {0, -1, 0, -1}, {0, 3, 0, -1}, {0, 16, 0, -1}, {0, 1000, 0, -1}, {0, 0, -1, -2},
      {0, 0, 4, -2}, {0, 0, 16, -2}, {0, 0, 1000, -2}, {0, 0, 1, -3}, {WINDLG_ACCEPT_SOFTWARE, 0, 1, 4},
      {0, 0, 2, 50}, {0, 0, 3, 50}, {0, 1, 0, -4}, {0, 2, 0, -5},
  };
  for (const auto& c : cases) {
    // The dialog is opened anew for each case, so the case's flags are the ones DXScoreDevice
    // scores under.
    ASSERT_NE(DeviceDlgOpen(c.flags, result_), nullptr);
    EXPECT_EQ(DXScoreDevice(c.card, c.device), c.score) << c.card << ", " << c.device << ", flags " << c.flags;
  }
}

TEST_F(WinDlgTest, ScoresFullScreen) {
  Window(false);
  AddDevice(AddCard("Primary", 0x3, true), "Best", kBest);
  AddDevice(AddCard("Non-display", 0x9, false), "Best", kBest);
  ASSERT_NE(DeviceDlgOpen(0, result_), nullptr);
  EXPECT_EQ(DXScoreDevice(0, 0), 66);  // no window: rendering windowed does not matter
  EXPECT_EQ(DXScoreDevice(1, 0), 67);  // the highest score
}

// Without flags only hardware devices are listed, and a card with nothing but emulation is left
// out. Either flag lists every card and device here.
TEST_F(WinDlgTest, FlagBitsChooseWhatIsListed) {
  Window(false);
  AddDevice(AddCard("Hardware card", 0x3, true), "Fast", D3DDEVINFO_HARDWARE);
  DXCard& soft = AddCard("Software card", 0x5, false);
  AddDevice(soft, "Emulation", 0);
  AddDevice(soft, "Hardware", D3DDEVINFO_HARDWARE);
  DXCard& none = AddCard("Software only", 0x5, false);
  AddDevice(none, "Emulation", 0);
  const struct {
    uint32_t flags;
    std::vector<std::string> cards;
    std::vector<std::string> softCardDevices;
  } cases[] = {
      {0, {"Hardware card", "Software card"}, {"Hardware"}},
      {WINDLG_ACCEPT_SOFTWARE, {"Hardware card", "Software card", "Software only"}, {"Emulation", "Hardware"}},
      {WINDLG_LIST_ALL, {"Hardware card", "Software card", "Software only"}, {"Emulation", "Hardware"}},
  };
  for (const auto& c : cases) {
    WinDialog* d = DeviceDlgOpen(c.flags, result_);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Rows(d, WINDLG_ID_CARDS), c.cards) << c.flags;
    WinDlgListSelect(d, WINDLG_ID_CARDS, WinDlgListFindData(d, WINDLG_ID_CARDS, 1));
    // The command packs the control id in the low 16 bits and the notification above them, as a
    // click would send. The device list is then refilled for card 1.
    DeviceDlgProc(d, DLGMSG_COMMAND, WINDLG_ID_CARDS | WINDLG_LIST_SELCHANGE << 16, 0);
    EXPECT_EQ(Rows(d, WINDLG_ID_DEVICES), c.softCardDevices) << c.flags;
    EXPECT_EQ(SelectedData(d, WINDLG_ID_DEVICES), 1) << "the hardware device scores higher";
  }
}

// Preselection takes the highest score and, among equal scores, the first in enumeration order.
// That is card 0 ("Zeta", row 2 once sorted) and its device 1 ("c device"), not the "a device" or
// "Alpha's" that sort first.
TEST_F(WinDlgTest, PreselectionKeepsEnumerationOrderWhileTheListsSortByText) {
  Window(false);
  const uint32_t k61 = D3DDEVINFO_HARDWARE | D3DDEVINFO_HARDWARETL | D3DDEVINFO_SUBPIXEL;
  DXCard& zeta = AddCard("Zeta", 0x3, true);
  AddDevice(zeta, "b device", D3DDEVINFO_HARDWARE, 128);  // 50
  AddDevice(zeta, "c device", k61, 128);                  // 61, the first of the best
  AddDevice(zeta, "a device", k61, 128);                  // 61, a tie
  AddDevice(AddCard("Alpha", 0x5, false), "Alpha's", k61, 128);  // 61: a tie, later
  AddDevice(AddCard("Beta", 0x5, false), "Beta's", D3DDEVINFO_HARDWARE);
  WinDialog* d = DeviceDlgOpen(0, result_);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(Rows(d, WINDLG_ID_CARDS), (std::vector<std::string>{"Alpha", "Beta", "Zeta"}));
  EXPECT_EQ(WinDlgListSelection(d, WINDLG_ID_CARDS), 2);
  EXPECT_EQ(SelectedData(d, WINDLG_ID_CARDS), 0);
  EXPECT_EQ(Rows(d, WINDLG_ID_DEVICES), (std::vector<std::string>{"a device", "b device", "c device"}));
  EXPECT_EQ(SelectedData(d, WINDLG_ID_DEVICES), 1);
  EXPECT_TRUE(OkEnabled(d));
}

TEST_F(WinDlgTest, SortedListsIgnoreCaseAndKeepTheOrderOfEqualTexts) {
  Window(false);
  WinDialog* d = DeviceDlgOpen(0, result_);
  ASSERT_NE(d, nullptr);
  for (const char* text : {"b", "A", "a", "C"}) {
    int row = WinDlgListAdd(d, WINDLG_ID_CARDS, text);
    // Each row's data is its text's first character, so the row order shows which of the equal
    // texts "A" and "a" went first.
    WinDlgListSetData(d, WINDLG_ID_CARDS, row, text[0]);
  }
  EXPECT_EQ(Rows(d, WINDLG_ID_CARDS), (std::vector<std::string>{"A", "a", "b", "C"}));
  EXPECT_EQ(WinDlgListData(d, WINDLG_ID_CARDS, 1), 'a');
  // Row 4 is past the four rows, and the dialog answers -1 for it.
  EXPECT_EQ(WinDlgListData(d, WINDLG_ID_CARDS, 4), -1);
  // Adding to a control that is not a list is refused with -1.
  EXPECT_EQ(WinDlgListAdd(d, WINDLG_ID_INFO, "not a list"), -1);
}

TEST_F(WinDlgTest, OkOnlyWhenUsableAndARefusedOkStaysOpen) {
  Window(false);
  DXCard& card = AddCard("Card", 0x3, true);
  AddDevice(card, "Emulation", 0);
  AddDevice(card, "Hardware", D3DDEVINFO_HARDWARE);
  // WINDLG_LIST_ALL lists the emulation device, which is what lets a click select a device that
  // cannot be accepted.
  WinDialog* d = DeviceDlgOpen(WINDLG_LIST_ALL, result_);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(SelectedData(d, WINDLG_ID_DEVICES), 1);
  EXPECT_TRUE(OkEnabled(d));
  Click(d, WINDLG_ID_DEVICES, WinDlgListFindData(d, WINDLG_ID_DEVICES, 0), 100);
  EXPECT_FALSE(OkEnabled(d));
  Press(d, WINDLG_IDOK);  // a disabled button does nothing
  EXPECT_FALSE(d->ended);
  EXPECT_EQ(result_[0], -9);
  WinDlgKey(d, 28, false);  // nor does Return
  EXPECT_FALSE(d->ended);
  DeviceDlgProc(d, DLGMSG_COMMAND, WINDLG_IDOK, 0);  // an OK that arrives all the same is refused
  EXPECT_FALSE(d->ended);
  // The refused OK still wrote the selected card and device (0, 0) into the result, even though
  // the dialog stays open.
  EXPECT_EQ(result_[0], 0);
  EXPECT_EQ(result_[1], 0);
  EXPECT_FALSE(OkEnabled(d));
  Click(d, WINDLG_ID_DEVICES, WinDlgListFindData(d, WINDLG_ID_DEVICES, 1), 300);
  EXPECT_TRUE(OkEnabled(d));
  Press(d, WINDLG_IDOK);
  EXPECT_TRUE(d->ended);
  EXPECT_EQ(d->result, 0);
  EXPECT_EQ(result_[0], 0);
  EXPECT_EQ(result_[1], 1);
}

TEST_F(WinDlgTest, DoubleClickWithinFiftyTicksActsAsOk) {
  Window(false);
  DXCard& card = AddCard("Card", 0x3, true);
  AddDevice(card, "One", D3DDEVINFO_HARDWARE);
  AddDevice(card, "Two", D3DDEVINFO_HARDWARE);
  const struct {
    uint16_t list;
    uint32_t gap;
    bool ends;
  } cases[] = {
      {WINDLG_ID_DEVICES, 50, true}, {WINDLG_ID_DEVICES, 51, false}, {WINDLG_ID_CARDS, 10, true},
      {WINDLG_ID_CARDS, 51, false},
  };
  for (const auto& c : cases) {
    WinDialog* d = DeviceDlgOpen(0, result_);
    ASSERT_NE(d, nullptr);
    // 1 % count is row 1 in the two-device list and row 0 in the one-card list, so both clicks
    // always land on a row that exists.
    Click(d, c.list, 1 % static_cast<int>(WinDlgItem(d, c.list)->count), 1000);
    EXPECT_FALSE(d->ended);
    // The second click comes gap ticks after the first: 50 still ends the dialog and 51 does not,
    // in either list.
    Click(d, c.list, 1 % static_cast<int>(WinDlgItem(d, c.list)->count), 1000 + c.gap);
    EXPECT_EQ(d->ended, c.ends) << c.list << " gap " << c.gap;
    if (c.ends) {
      EXPECT_EQ(d->result, 0);
    }
  }
  // Two clicks on different rows are no double click.
  WinDialog* d = DeviceDlgOpen(0, result_);
  // The two clicks are only 10 ticks apart, so only the change of row keeps them from ending the
  // dialog.
  Click(d, WINDLG_ID_DEVICES, 0, 10);
  Click(d, WINDLG_ID_DEVICES, 1, 20);
  EXPECT_FALSE(d->ended);
}

TEST_F(WinDlgTest, CancelByButtonOrEscape) {
  Window(false);
  AddDevice(AddCard("Card", 0x3, true), "One", D3DDEVINFO_HARDWARE);
  for (bool key : {false, true}) {
    WinDialog* d = DeviceDlgOpen(0, result_);
    ASSERT_NE(d, nullptr);
    // Key code 1 cancels exactly as the button does, ending with result -1 and writing nothing to
    // result_.
    if (key)
      WinDlgKey(d, 1, false);
    else
      Press(d, WINDLG_IDCANCEL);
    EXPECT_TRUE(d->ended);
    EXPECT_EQ(d->result, -1);
    EXPECT_EQ(result_[0], -9) << "a Cancel stores nothing";
  }
}

TEST_F(WinDlgTest, KeysMoveTheFocusAndTheSelection) {
  Window(false);
  DXCard& a = AddCard("A card", 0x3, true);
  AddDevice(a, "A device", D3DDEVINFO_HARDWARE);
  DXCard& b = AddCard("B card", 0x5, false);
  AddDevice(b, "B device", D3DDEVINFO_HARDWARE | D3DDEVINFO_HARDWARETL);
  WinDialog* d = DeviceDlgOpen(0, result_);
  ASSERT_NE(d, nullptr);
  // A negative focus means no control has it, which this shows as -1.
  auto focusId = [&] { return d->focus < 0 ? -1 : d->controls[d->focus].id; };
  EXPECT_EQ(focusId(), WINDLG_ID_CARDS);
  // B card wins because its device adds hardware transform and lighting, so the list opens on it
  // with focus in the cards list.
  EXPECT_EQ(SelectedData(d, WINDLG_ID_CARDS), 1);  // the better card
  WinDlgKey(d, 128 + 0x48, false);                  // Up
  EXPECT_EQ(SelectedData(d, WINDLG_ID_CARDS), 0);
  EXPECT_EQ(Rows(d, WINDLG_ID_DEVICES), (std::vector<std::string>{"A device"}));
  WinDlgKey(d, 128 + 0x48, false);  // already at the top
  EXPECT_EQ(SelectedData(d, WINDLG_ID_CARDS), 0);
  WinDlgKey(d, 128 + 0x50, false);  // Down
  EXPECT_EQ(Rows(d, WINDLG_ID_DEVICES), (std::vector<std::string>{"B device"}));
  const int order[] = {WINDLG_ID_DEVICES, WINDLG_IDOK, WINDLG_IDCANCEL, WINDLG_ID_CARDS};
  for (int id : order) {
    // Tab (code 15) walks the controls in order from the cards list: devices, OK, Cancel, then
    // back round to the cards.
    WinDlgKey(d, 15, false);
    EXPECT_EQ(focusId(), id);
  }
  WinDlgKey(d, 15, true);  // Shift+Tab goes back
  EXPECT_EQ(focusId(), WINDLG_IDCANCEL);
  WinDlgKey(d, 28, false);  // Return presses the focused button
  EXPECT_TRUE(d->ended);
  EXPECT_EQ(d->result, -1);
}

TEST_F(WinDlgTest, InformationTexts) {
  Window(false);
  {
    AddDevice(AddCard("Nothing usable", 0x3, true), "Emulation", 0);
    // Full screen with no flags, the only device is not listed and no card is selected, so the
    // text asks for a card.
    DeviceDlgOpen(0, result_);
    EXPECT_STREQ(DeviceDlgInfoText(), "Select a display card from the list above\n");
    WinDialog* d = DeviceDlgOpen(WINDLG_LIST_ALL, result_);
    // WINDLG_LIST_ALL lists the emulation device, so the text names the card and device and gives
    // the score -3 that keeps OK disabled.
    EXPECT_STREQ(DeviceDlgInfoText(),
                 "Card: Nothing usable (drv0) - version 1.2.3.0\n3d device: Emulation (dev0)\n"
                 "Quality factor for the card: -3\n");
    EXPECT_STREQ(WinDlgItem(d, WINDLG_ID_INFO)->text, DeviceDlgInfoText());
    EXPECT_FALSE(OkEnabled(d));
  }
  // The list is cleared and refilled between the parts, and each DeviceDlgOpen builds the text
  // from the list as it is at that time.
  std::memset(&DXDevices, 0, sizeof DXDevices);
  AddCard("No devices", 0x3, true);
  DeviceDlgOpen(WINDLG_LIST_ALL, result_);
  EXPECT_STREQ(DeviceDlgInfoText(),
               "Card: No devices (drv0) - version 1.2.3.0\nSelect a 3d device from the list above\n");
  std::memset(&DXDevices, 0, sizeof DXDevices);
  AddDevice(AddCard("Test Card", 0x3, true), "Test Device", kBest);
  WinDialog* d = DeviceDlgOpen(0, result_);
  EXPECT_STREQ(DeviceDlgInfoText(),
               "Card: Test Card (drv0) - version 1.2.3.0\n3d device: Test Device (dev0)\n"
               "Quality factor for the card: 66\n");
  EXPECT_TRUE(OkEnabled(d));
}

// The template as built: every byte of the header and the first control, the
// length after each control, and the controls read back.
TEST_F(WinDlgTest, DeviceTemplateBytes) {
  WinDlgTemplate* t = nullptr;
  DeviceDlgBuildTemplate(&t);
  ASSERT_NE(t, nullptr);
  // 64 bytes of header and 60 of the first control (to 124), then the cards list from 124 and OK
  // from 276, give 348 in all.
  ASSERT_EQ(t->length, 348);
  std::vector<uint8_t> want = {0xC4, 0x08, 0xC8, 0x10, 0, 0, 0, 0, 6, 0, 20, 0, 20, 0, 0x2C, 0x01, 0xAA, 0,
                               0, 0, 0, 0};
  for (char ch : std::string("Select Device")) want.insert(want.end(), {static_cast<uint8_t>(ch), 0});
  want.insert(want.end(), {0, 0, 8, 0, 'H', 0, 'e', 0, 'l', 0, 'v', 0, 0, 0, 0, 0});
  ASSERT_EQ(want.size(), 64u);
  want.insert(want.end(), {0x07, 0, 0, 0x50, 0, 0, 0, 0, 5, 0, 5, 0, 0x22, 0x01, 0x8C, 0, 100, 0, 0xFF, 0xFF, 0x80, 0});
  for (char ch : std::string("Available Devices")) want.insert(want.end(), {static_cast<uint8_t>(ch), 0});
  want.insert(want.end(), {0, 0, 0, 0});
  ASSERT_EQ(want.size(), 124u);
  EXPECT_EQ(std::vector<uint8_t>(t->data, t->data + want.size()), want);
  // The cards' list: style 0x50A10103, no text, two bytes of padding.
  const uint8_t list[] = {0x03, 0x01, 0xA1, 0x50, 0, 0, 0, 0, 10, 0, 15, 0, 24, 0x01, 40, 0, 110, 0,
                          0xFF, 0xFF, 0x83, 0, 0, 0, 0, 0, 0, 0};
  // 28 bytes: no text, padded so the next control starts at a multiple of four.
  EXPECT_EQ(std::memcmp(t->data + 124, list, sizeof list), 0);
  // OK: a default push button with a tab stop.
  EXPECT_EQ(LoadU32(t->data + 276), 0x50010001u);
  EXPECT_EQ(LoadU16(t->data + 276 + 16), 1);
  EXPECT_EQ(LoadU16(t->data + 276 + 20), 0x80);

  WinDialog d;
  // Reading the built bytes back must give the six controls as they were added, in dialog units.
  ASSERT_TRUE(WinDlgLoadTemplate(&d, t->data, t->length, nullptr));
  EXPECT_STREQ(d.title, "Select Device");
  ASSERT_EQ(d.controlCount, 6);
  const struct {
    uint16_t id, atom;
    int16_t x, y, w, h;
    const char* text;
  } controls[] = {
      {100, 0x80, 5, 5, 290, 140, "Available Devices"}, {110, 0x83, 10, 15, 280, 40, ""},
      {111, 0x83, 10, 60, 280, 40, ""}, {101, 0x82, 10, 105, 280, 35, "Select a device from the list above"},
      {1, 0x80, 180, 150, 55, 15, "OK"}, {2, 0x80, 240, 150, 55, 15, "Cancel"},
  };
  for (int i = 0; i < 6; ++i) {
    const WinDlgControl& c = d.controls[i];
    EXPECT_EQ(c.id, controls[i].id);
    EXPECT_EQ(c.classAtom, controls[i].atom);
    EXPECT_EQ(c.x, controls[i].x);
    EXPECT_EQ(c.y, controls[i].y);
    EXPECT_EQ(c.width, controls[i].w);
    EXPECT_EQ(c.height, controls[i].h);
    EXPECT_STREQ(c.text, controls[i].text);
  }
  // Laid out at two pixels a unit, centred on the 640 x 480 screen under a caption.
  int x, y, w, h;
  ASSERT_TRUE(WinDlgItemRect(&d, WINDLG_IDOK, &x, &y, &w, &h));
  // OK sits at 180 units, which is 360 pixels; the 300-unit dialog is 600 pixels wide, centred on
  // 640 from x = 20, so 20 + 360 = 380. Likewise y is 150 units (300 pixels) plus the 77 pixels
  // the centring and caption put above it.
  EXPECT_EQ(x, 380);
  EXPECT_EQ(y, 377);
  EXPECT_EQ(w, 110);
  EXPECT_EQ(h, 30);
  WinDlgFreeTemplate(&t);
  // Freeing nulls the caller's pointer and leaves no managed block behind.
  EXPECT_EQ(t, nullptr);
  EXPECT_EQ(GetMemoryStats().count, 0u);
}

TEST_F(WinDlgTest, TemplateLengthsAreMultiplesOfFourAfterEveryControl) {
  WinDlgTemplate* t = nullptr;
  // Titles of zero to three characters and controls with texts of zero to eight characters go
  // through every remainder modulo four. The count at byte 8 goes up by one with each control.
  for (const char* title : {"", "A", "AB", "ABC", "Select Device"}) {
    WinDlgCreateTemplate(&t, 0, 0, 100, 50, title);
    EXPECT_EQ(t->length % 4, 0) << title;
    std::string text;
    for (int i = 0; i < 9; ++i) {
      WinDlgAddControl(&t, 1, 2, 3, 4, static_cast<uint16_t>(i), 0, WINDLG_CLASS_STATIC, text.c_str());
      EXPECT_EQ(t->length % 4, 0) << "title '" << title << "', text '" << text << "'";
      EXPECT_EQ(LoadU16(t->data + 8), i + 1);
      text += 'x';
    }
    WinDlgFreeTemplate(&t);
  }
  // The unused aligner pads with zeros; the code page's high characters are
  // 16-bit characters of their own.
  WinDlgCreateTemplate(&t, 0, 0, 100, 50, "\x80\xE9");
  // The title's characters begin at byte 22, so these are its first two: 0x80 is widened to
  // 0x20AC, and 0xE9 keeps its value.
  EXPECT_EQ(LoadU16(t->data + 22), 0x20AC);
  EXPECT_EQ(LoadU16(t->data + 24), 0x00E9);
  // A single word leaves the length off a multiple of eight, so the aligner has to add bytes, and
  // the last of them is checked to be zero.
  WinDlgAppendWord(&t, 0xABCD);
  const int32_t before = t->length;
  WinDlgAlign(&t, 8);
  EXPECT_EQ(t->length % 8, 0);
  EXPECT_GT(t->length, before);
  EXPECT_EQ(t->data[t->length - 1], 0);
  WinDlgFreeTemplate(&t);
}

TEST_F(WinDlgTest, MalformedTemplatesAreRefused) {
  WinDlgTemplate* t = nullptr;
  DeviceDlgBuildTemplate(&t);
  WinDialog d;
  // Every length that cuts more than the last two bytes off the template is refused, down to zero.
  for (int32_t length = 0; length < t->length - 2; ++length)
    EXPECT_FALSE(WinDlgLoadTemplate(&d, t->data, length, nullptr)) << length;
  EXPECT_FALSE(WinDlgLoadTemplate(&d, nullptr, 100, nullptr));
  // More controls than a dialog keeps.
  std::vector<uint8_t> copy(t->data, t->data + t->length);
  // The control count is the 16-bit value at byte 8.
  StoreU16(copy.data() + 8, WINDLG_MAX_CONTROLS + 1);
  EXPECT_FALSE(WinDlgLoadTemplate(&d, copy.data(), static_cast<int32_t>(copy.size()), nullptr));
  // A class the manager does not know.
  copy.assign(t->data, t->data + t->length);
  // Byte 84 is the first control's class atom (0x80 as built). 0x85 is none of the atoms this
  // dialog uses.
  StoreU16(copy.data() + 64 + 20, 0x85);
  EXPECT_FALSE(WinDlgLoadTemplate(&d, copy.data(), static_cast<int32_t>(copy.size()), nullptr));
  WinDlgFreeTemplate(&t);
}

TEST_F(WinDlgTest, StringsCanBeReplaced) {
  // Null entries keep their defaults, as index 1 shows. Index 0 is the title and index 4 is
  // Cancel's text.
  const char* table[WINDLG_STRINGS] = {"Choisir", nullptr, nullptr, "Oui", "Non"};
  WinDlgSetStrings(table);
  EXPECT_STREQ(WinDlgString(0), "Choisir");
  EXPECT_STREQ(WinDlgString(1), "Available Devices");
  EXPECT_STREQ(WinDlgString(12), "Use 3D Acceleration");
  Window(false);
  WinDialog* d = DeviceDlgOpen(0, result_);
  ASSERT_NE(d, nullptr);
  EXPECT_STREQ(d->title, "Choisir");
  EXPECT_STREQ(WinDlgItem(d, WINDLG_IDCANCEL)->text, "Non");
  // A null table brings back every default, and an index past the texts that have one gives an
  // empty string.
  WinDlgSetStrings(nullptr);
  EXPECT_STREQ(WinDlgString(0), "Select Device");
  EXPECT_STREQ(WinDlgString(13), "");
}

TEST_F(WinDlgTest, NegativeSizesAbort) {
  WinDlgTemplate* t = nullptr;
  WinDlgCreateTemplate(&t, 0, 0, 10, 10, "T");
  const uint8_t byte = 0;
  // A negative size stops the program with this message. A null string is refused the same way, as
  // a negative size after its conversion to WCHAR.
  EXPECT_FATAL(WinDlgAppendItem(&t, &byte, -1),
               "Abort error: WinDlgAppendItem\\(\\): can't add item with -ve size\n\\(File: windlg");
  EXPECT_FATAL(WinDlgAppendString(&t, nullptr),
               "Abort error: WinDlgAppendString\\(\\): -ve sized string after conversion to WCHAR\n\\(File: windlg");
  WinDlgFreeTemplate(&t);
}

// The whole dialog on the headless display, worked by event scripts.
class WinDlgRunTest : public WinDlgTest {
 protected:
  void SetUp() override {
    WinDlgTest::SetUp();
    scratch_ = std::make_unique<ScratchDir>("windlg");
    StartHeadlessScreen();
  }
  void TearDown() override {
    // The script is cleared first, so no queued event outlives the test. The scratch directory
    // goes next, before the engine fixture's own teardown.
    PlatClearEventScript();
    scratch_.reset();
    WinDlgTest::TearDown();
  }
  // Loads the script with its ticks counted from now; a late Escape ends a
  // dialog the script left open.
  void Script(const std::string& events) { ScriptFromNow(events + "3000 key Escape\n"); }
  std::unique_ptr<ScratchDir> scratch_;
};

TEST_F(WinDlgRunTest, PickAndOkSelectsTheDeviceAndTheCallersScreenComesBack) {
  // The caller's own screen: a small 256-colour mode, a palette and a picture.
  SetCallersScreen();
  // Saved so the test can show that the dialog hands the mouse driver back as it found it.
  const int16_t mouse = MouseDriverState();
  // ScrollLock at tick 50 grabs the screen. The clicks hit row 0 of the cards list (y 113), row 0
  // of the devices list (y 203), and the centre of OK, which spans 380-490 by 377-407.
  Script("50 key ScrollLock\n100 click 100 113\n150 click 100 203\n200 click 435 392\n");
  EXPECT_EQ(WinSelectDevice(0), 0);
  int card, device;
  DXGetSelectedIndices(&card, &device);
  EXPECT_EQ(card, 0);
  EXPECT_EQ(device, 0);
  ExpectCallersScreenBack();
  EXPECT_EQ(MouseDriverState(), mouse);
  EXPECT_TRUE(std::filesystem::exists("grab0001.tga"));
  // 18 bytes of TGA header, a 256 × 3-byte palette, and one byte for each of the 640 × 480 pixels.
  EXPECT_EQ(std::filesystem::file_size("grab0001.tga"), 18u + 768u + 640u * 480u);
  RestoreGraphicMode();
}

TEST_F(WinDlgRunTest, EscapeLeavesTheSelectionAsItWas) {
  // The preset is card 0 with no device. The click on the devices list changes only what the
  // dialog shows, and Escape keeps the preset.
  DXSelectDevice(0, -1);
  Script("100 click 100 203\n150 key Escape\n");
  EXPECT_EQ(WinSelectDevice(0), -1);
  int card, device;
  DXGetSelectedIndices(&card, &device);
  EXPECT_EQ(card, 0);
  EXPECT_EQ(device, -1);
  EXPECT_FALSE(GfxInGraphicMode());  // no mode before, none after
  EXPECT_EQ(KeyIsInitialised(), 0);  // the keyboard the dialog opened is closed again
}

TEST_F(WinDlgRunTest, ReturnTakesThePreselectedDeviceAndTabReachesCancel) {
  InitKeyboardInterrupt();
  // Return accepts the preselected card 0, device 0. In the second run, three Tabs move focus from
  // the cards list to Cancel, and Return presses it.
  Script("100 key Return\n");
  EXPECT_EQ(WinSelectDevice(0), 0);
  EXPECT_EQ(DXGetSelectedDevice(), DXGetDevice(0, 0));
  Script("100 key Tab\n110 key Tab\n120 key Tab\n130 key Return\n");
  EXPECT_EQ(WinSelectDevice(0), -1);
  // A keyboard the test set up itself is left set up, unlike the one the dialog opens on its own.
  EXPECT_EQ(KeyIsInitialised(), 1);
  ClearKeyboardInterrupt();
}

}  // namespace

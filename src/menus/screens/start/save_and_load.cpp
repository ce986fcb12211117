// The save and load screens and the index of the save slots.
#include "menus/screens/start/save_and_load.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "clubsim/clubfacade.h"
#include "engine/bytes.h"
#include "engine/debug.h"
#include "engine/reset.h"
#include "menus/front_end/front_end_controller.h"
#include "menus/system/menu_buffer.h"
#include "menus/system/menu_graphics_files.h"
#include "menus/system/menu_machine.h"
#include "menus/system/text_input.h"
#include "menus/system/text_layout_watch.h"
#include "world/text_numbers.h"
#include "platform/platform.h"
#include "world/funcs.h"
#include "season/savegame.h"

// This is the single in-memory index that every function here reads and changes. ReadSaveIndex
// replaces it only as a whole. The screen's labels and descriptions point straight into its
// arrays, so refilling it changes what the rows show.
SaveSlotIndex SaveIndex;

namespace {

constexpr const char* kIndexTemp = "SaveData\\index.dat.tmp";
constexpr const char* kSaveFolder = "SaveData";
constexpr const char* kAutoSaveName = "AutoSave";
constexpr int16_t kTextLoadGame = 863;
constexpr int16_t kTextSaveGame = 864;
constexpr int16_t kTextSaving = 865;
constexpr int16_t kTextLoading = 866;
constexpr int16_t kTextBlankSlot = 1660;
constexpr int16_t kTextSaveFailed = 1661;
constexpr int16_t kSaveLoadTextLoadFailed = 1662;
constexpr int16_t kTextIndexError = 1663;
constexpr int16_t kTextWrongFormat = 1664;
constexpr int16_t kTextOverwrite = 1999;
constexpr int16_t kMenuOptionInGame = 3;
constexpr int16_t kMenuOptionStartPage = 24;
// LoadGameSlot returns this value when the wrong-format message should be shown; any other
// negative result shows the plain load-failed text.
constexpr int kLoadResultWrongFormat = -20;
constexpr uint16_t kRowTextColour = 0;
// The news filter is the program's, not the career's: no save holds it, and
// every run starts on "Divisional messages". Both screens say so under the
// title, where a player who saves or loads a career reads it.
constexpr const char* kNewsFilterNote =
    "\"All messages\" (\"File\" menu) is not saved: it lasts until the game is closed.";
constexpr int kNoteY = 59;  // its ink above the grid line at y 64
constexpr int kNoteWidth = 480;  // clear of the club badge and the date lines

// The menu tables below take the addresses of these fields when they are built, so the state is
// kept in one static object. SaveLoad_Reset therefore assigns a fresh value into it instead of
// making a new object.
struct ScreenState {
  SaveLoadScreenView view{};
  // inputName is where the text input writes what is typed; initialName is the text it starts
  // from, padded to the full width of a name.
  char inputName[SAVE_NAME_SIZE] = {};
  char initialName[SAVE_NAME_SIZE] = {};
  // The autosave button's tables (type 34 items), null while it is not offered.
  const MenuItem* autosaveRegion = nullptr;
  const MenuItem* autosaveList = nullptr;
};
ScreenState gScreen;

// A zero-ended copy of at most size - 1 bytes, the rest of the field zero.
void CopyField(char* out, int size, const char* in, int inSize) {
  // Zeroing the whole field first is what ends the string: at most size - 1 bytes are copied, so
  // the last byte stays zero. For size 50 and inSize 100, n is 49; a source that ends sooner stops
  // at its own zero.
  std::memset(out, 0, static_cast<size_t>(size));
  const int n = std::min(size - 1, inSize);
  for (int i = 0; i < n && in[i] != '\0'; ++i) out[i] = in[i];
}

void ClearSlot(int slot) {
  std::memset(SaveIndex.names[slot], 0, SAVE_NAME_SIZE);
  std::memset(SaveIndex.descriptions[slot], 0, SAVE_DESCRIPTION_SIZE);
  SaveIndex.flags[slot] = 0;
}

// This counts up to limit bytes and reads no further, so a field with no zero in it gives the
// limit as its length.
size_t BoundedLength(const char* text, size_t limit) {
  size_t n = 0;
  while (n < limit && text[n] != '\0') ++n;
  return n;
}

// Only the flag value 1 counts as a saved game; any other value read from the file shows the slot
// as blank.
bool SlotInUse(int slot) { return SaveIndex.flags[slot] == 1; }

// Creates the save folder; one that exists already is no error.
void EnsureSaveFolder() {
  std::error_code ignored;
  std::filesystem::create_directories(PlatResolvePath(kSaveFolder), ignored);
}

// Every read failure ends here. The file is closed and the memory index emptied, and the partly
// filled copy in ReadSaveIndex is dropped, so SaveIndex is never left half read.
int FailRead(FILE* file, int code, const char* line) {
  DPRINT(DEBUG_FILE, 10, "%s", line);
  std::fclose(file);
  ClearSaveIndex();
  return code;
}

// A null line writes no log entry. Either way the temporary file is removed, so no partial index
// is left behind.
int FailWrite(FILE* file, int code, const char* line) {
  if (line) DPRINT(DEBUG_FILE, 10, "%s", line);
  std::fclose(file);
  PlatRemoveFile(kIndexTemp);
  return code;
}

// The text a table row or message shows.
const char* Text(int16_t number) { return GetTextNoAddr(number); }

// A panel over the bottom of the screen with a word on it while the game
// is written or read.
void ShowWorkingPanel(int x, int width, int16_t text) {
  // The panel is pushed to the screen and a frame waited before returning, so it is already
  // visible when the caller starts the save or load.
  SetDrawAttribute(DRAW_ATTR_FILL_COLOUR, 0);
  DrawShadeRectangle(x, 440, width, 30, 50);
  DoTextNo(x + width / 2, 455, ALIGN_CENTRED, text);
  UpdateMenuScreen();
  WaitNextFrame();
}

// On failure the busy pointer is cleared before the message box and the screen stays with a
// redraw. On success the loaded career is handed to the front end before MenuOption switches to
// the in-game screen.
int16_t LoadSlot(int16_t slot) {
  ShowWorkingPanel(300, 266, kTextLoading);
  SetBusyPointer(1);
  const int result = LoadGameSlot(slot);
  if (result < 0) {
    SetBusyPointer(0);
    DoMessageBox(Text(result == kLoadResultWrongFormat ? kTextWrongFormat : kSaveLoadTextLoadFailed), 0);
    return MENU_RESULT_REDRAW;
  }
  FrontEnd_TakeLoadedCareer();
  MenuOption = kMenuOptionInGame;
  SetBusyPointer(0);
  return MENU_RESULT_LEAVE;
}

// The typed name without the blanks that pad the field.
void TakeTypedName(char* out, const char* typed) {
  CopyField(out, SAVE_NAME_SIZE, typed, SAVE_NAME_SIZE);
  // Only trailing blanks are stripped, which is the padding the edit field starts with; a name of
  // blanks alone becomes empty.
  for (int i = static_cast<int>(std::strlen(out)) - 1; i >= 0 && out[i] == ' '; --i) out[i] = '\0';
}

// ---- the tables ----

const MenuItem kSlotRow[] = {
    {MI_TEXT_BUTTON, 32, 78, 576, 30, MenuArg(-1), MenuArg(SaveLoadScreen_SlotClick)},
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(kRowTextColour), {}},
    {MI_STRING_VAR, 64, 79, ALIGN_LEFT | ALIGN_TOP, sizeof(const char*),
     MenuArg(static_cast<void*>(gScreen.view.labels)), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_STRING_VAR, 64, 94, ALIGN_LEFT | ALIGN_TOP, sizeof(const char*),
     MenuArg(static_cast<void*>(gScreen.view.descriptions)), {}},
    {MI_END, 0, 0, 0, 0, {}, {}},
};

// The rows end above the autosave and back buttons (eleven rows 32 apart);
// the buttons' click regions still come before the rows, and they are drawn
// after them.
const MenuItem kAutosaveRegion[] = {
    {MI_CLICK_REGION, 32, 440, 266, 30, MenuArg(-1), MenuArg(SaveLoadScreen_LoadAutosave)},
    {MI_END, 0, 0, 0, 0, {}, {}},
};
const MenuItem kAutosaveButton[] = {
    {MI_TEXT_BUTTON, 32, 440, 266, 30, MenuArg(428), {}},  // "Load Autosave Game"
    {MI_END, 0, 0, 0, 0, {}, {}},
};

}  // namespace

// ---- the index ----

void ClearSaveIndex() {
  for (int slot = 0; slot < SAVE_SLOT_COUNT; ++slot) ClearSlot(slot);
}

int ReadSaveIndex() {
  FILE* file = PlatOpenFile(SAVE_INDEX_FILE, "rb");
  if (!file) {
    DPRINT(DEBUG_FILE, 10, "Opening directory names (Load) - failed\n");
    ClearSaveIndex();
    return 1;
  }
  // The records are filled here slot by slot and copied into SaveIndex only after all 11 records
  // and the close succeed.
  SaveSlotIndex read{};
  for (int slot = 0; slot < SAVE_SLOT_COUNT; ++slot) {
    char name[SAVE_NAME_SIZE];
    uint8_t flags[4];
    char description[SAVE_DESCRIPTION_FILE_SIZE];
    if (std::fread(name, 1, sizeof name, file) != sizeof name)
      return FailRead(file, -1, "Reading directory names - failed\n");
    if (std::fread(flags, 1, sizeof flags, file) != sizeof flags)
      return FailRead(file, -2, "Reading directory flags - failed\n");
    if (std::fread(description, 1, sizeof description, file) != sizeof description)
      return FailRead(file, -3, "Reading game disription - failed\n");
    // Names are cut to 49 bytes so they end in zero. Descriptions keep all 100 bytes read, because
    // CopyField's limit is the smaller of 119 and 100.
    CopyField(read.names[slot], SAVE_NAME_SIZE, name, SAVE_NAME_SIZE);
    read.flags[slot] = LoadI32(flags);
    CopyField(read.descriptions[slot], SAVE_DESCRIPTION_SIZE, description, SAVE_DESCRIPTION_FILE_SIZE);
  }
  if (std::fclose(file) != 0) {
    ClearSaveIndex();
    return -4;
  }
  SaveIndex = read;
  return 0;
}

int WriteSaveIndex() {
  FILE* file = PlatOpenFile(kIndexTemp, "wb");
  if (!file) {
    DPRINT(DEBUG_FILE, 10, "Opening directory names (Save) - failed\n");
    return -1;
  }
  // Unbuffered, so that each field's write tells whether it reached the file.
  std::setvbuf(file, nullptr, _IONBF, 0);
  for (int slot = 0; slot < SAVE_SLOT_COUNT; ++slot) {
    char name[SAVE_NAME_SIZE];
    uint8_t flags[4];
    // The buffer is zero-filled, so a shorter description is padded with zeros. A description of
    // 100 bytes or more fills the record with no ending zero, and the reader's copy supplies one.
    char description[SAVE_DESCRIPTION_FILE_SIZE] = {};
    CopyField(name, SAVE_NAME_SIZE, SaveIndex.names[slot], SAVE_NAME_SIZE);
    StoreI32(flags, SaveIndex.flags[slot]);
    const char* text = SaveIndex.descriptions[slot];
    const size_t length = BoundedLength(text, SAVE_DESCRIPTION_SIZE);
    std::memcpy(description, text, std::min<size_t>(length, SAVE_DESCRIPTION_FILE_SIZE));
    if (std::fwrite(name, 1, sizeof name, file) != sizeof name)
      return FailWrite(file, -2, "Saving directory names - failed\n");
    if (std::fwrite(flags, 1, sizeof flags, file) != sizeof flags)
      return FailWrite(file, -3, "Saving directory flags - failed\n");
    if (std::fwrite(description, 1, sizeof description, file) != sizeof description)
      return FailWrite(file, -4, nullptr);
  }
  if (std::fclose(file) != 0) {
    PlatRemoveFile(kIndexTemp);
    return -5;
  }
  if (PlatRenameFile(kIndexTemp, SAVE_INDEX_FILE) != 0) {
    PlatRemoveFile(kIndexTemp);
    return -5;
  }
  return 0;
}

int AutoSaveGame() {
  // The index is read first so the other slots' entries come from the file before it is rewritten;
  // a missing file (answer 1) goes on with all slots empty.
  const int read = ReadSaveIndex();
  if (read < 0) return read;
  EnsureSaveFolder();
  const int saved = SaveGameSlot(AUTOSAVE_SLOT);
  if (saved != SAVE_OK) return saved;
  // The name and description are set to "AutoSave" only after the game itself was written.
  CopyField(SaveIndex.names[AUTOSAVE_SLOT], SAVE_NAME_SIZE, kAutoSaveName, SAVE_NAME_SIZE);
  CopyField(SaveIndex.descriptions[AUTOSAVE_SLOT], SAVE_DESCRIPTION_SIZE, kAutoSaveName, SAVE_DESCRIPTION_SIZE);
  SaveIndex.flags[AUTOSAVE_SLOT] = 1;
  return WriteSaveIndex();
}

int CountSaveGames() {
  // This rereads the file, so it also refreshes SaveIndex; on a read failure SaveIndex is already
  // empty and 0 is returned.
  if (ReadSaveIndex() < 0) return 0;
  int count = 0;
  for (int slot = 0; slot < SAVE_SLOT_COUNT; ++slot)
    if (SlotInUse(slot)) ++count;
  return count;
}

void FormatSaveDescription(char* out, int size) {
  if (!out || size <= 0) return;
  const int season = GNW_GetSeasonNumber();
  const std::string date = GNW_GetDateText();
  const int16_t club = GNW_GetHumanClub(1);
  std::string manager, clubName;
  // With no human club (a negative index), the manager and club parts stay empty strings.
  if (club >= 0) {
    manager = GNW_GetPlayerName(GNW_GetClubManager(club));
    clubName = GNW_GetClubName(GNW_GetClubDbId(club));
  }
  // The years are season + 1999 and season + 2000, so season 4 gives "2003/2004". snprintf cuts
  // the whole line to size - 1 characters.
  std::snprintf(out, static_cast<size_t>(size), "%s : %d/%d %s : %s %s : %s %s : %s", Text(554), season + 1999,
                season + 2000, Text(593), date.c_str(), Text(30), manager.c_str(), Text(173), clubName.c_str());
}

// ---- the screen ----

int16_t SaveLoadScreen_Handler(const MenuItem*) {
  // The handler acts only on the init event, so the index is read and present[] taken once per
  // opening of the screen.
  if (GetMenuEvent() != MENU_EVENT_INIT) return 0;
  const bool load = SaveLoadMode == 1;
  SetScreenHeader(load ? 4 : 0);
  // A missing index file (answer 1) shows no message; the slots simply show blank.
  if (ReadSaveIndex() < 0) DoMessageBox(Text(kTextIndexError), 0);
  SaveLoadScreenView& view = gScreen.view;
  for (int slot = 0; slot < SAVE_SLOT_COUNT; ++slot) {
    if (SlotInUse(slot)) {
      // These pointers aim into SaveIndex itself, so the rows show whatever the index holds when
      // they are drawn.
      view.labels[slot] = SaveIndex.names[slot];
      view.descriptions[slot] = SaveIndex.descriptions[slot];
      view.present[slot] = 1;
    } else {
      view.labels[slot] = Text(kTextBlankSlot);
      view.descriptions[slot] = "";
      view.present[slot] = 0;
    }
  }
  view.title = load ? kTextLoadGame : kTextSaveGame;
  // The button is offered only when loading and slot 10 held a game. Both subtable pointers are
  // set from this one test, so the button never appears without its click region.
  view.autosaveButton = load && view.present[AUTOSAVE_SLOT] == 1;
  gScreen.autosaveRegion = view.autosaveButton ? kAutosaveRegion : nullptr;
  gScreen.autosaveList = view.autosaveButton ? kAutosaveButton : nullptr;
  return 0;
}

int16_t SaveLoadScreen_ClickRow(int row) {
  if (row < 0 || row >= SAVE_SLOT_COUNT) return 0;
  // Rows outside 0-10 are ignored. When loading, a blank slot does nothing and a used slot loads
  // at once.
  if (SaveLoadMode == 1) return SlotInUse(row) ? LoadSlot(static_cast<int16_t>(row)) : 0;

  // The slot is stored before the question so SaveConfirm, called later by the text input, knows
  // which slot to write. If the overwrite is refused, no input starts.
  gScreen.view.selectedSlot = static_cast<int16_t>(row);
  if (gScreen.view.present[row]) {
    // Only "Yes" (button 1 of the shared list) goes on.
    if (DoQuestionBox(Text(kTextOverwrite), YesNoButtons, 0) != 1) return MENU_RESULT_REDRAW;
  }
  // The field edits the whole width of a name: the current name padded with
  // blanks, or blanks alone.
  std::memset(gScreen.initialName, ' ', SAVE_NAME_SIZE - 1);
  gScreen.initialName[SAVE_NAME_SIZE - 1] = '\0';
  // For example, a current name "Cup run" leaves the field as those 7 characters, then 42 blanks
  // and the zero.
  if (gScreen.view.present[row]) {
    const size_t length = BoundedLength(SaveIndex.names[row], SAVE_NAME_SIZE - 1);
    std::memcpy(gScreen.initialName, SaveIndex.names[row], length);
  }
  std::memcpy(gScreen.inputName, gScreen.initialName, SAVE_NAME_SIZE);
  // The field sits at y 79 + 32 * row, the label's place in that row; row 3 gives y 175.
  InitTextInput(64, ALIGN_LEFT | ALIGN_TOP, 79 + 32 * row, 512, gScreen.initialName, gScreen.inputName, nullptr,
                SaveConfirm);
  return 0;
}

int16_t SaveLoadScreen_SlotClick(MenuHotspot* hotspot) {
  // The hotspot's repetition is taken as the row number; a null hotspot is ignored.
  return hotspot ? SaveLoadScreen_ClickRow(hotspot->repetition) : 0;
}

int16_t SaveLoadScreen_LoadAutosave(MenuHotspot*) {
  // This is checked again here, beyond showing the button, so a call in save mode or with slot 10
  // empty does nothing.
  if (SaveLoadMode != 1 || !SlotInUse(AUTOSAVE_SLOT)) return 0;
  return LoadSlot(AUTOSAVE_SLOT);
}

int16_t SaveLoadScreen_Back(MenuHotspot*) {
  // Loading returns to the start page; saving returns to the in-game screen.
  MenuOption = SaveLoadMode == 1 ? kMenuOptionStartPage : kMenuOptionInGame;
  return MENU_RESULT_LEAVE;
}

int16_t SaveConfirm(int16_t event) {
  // Other events from the input are ignored, as is a selected slot out of range, such as the -1
  // left by SaveLoad_Reset.
  if (event != 2) return 0;
  const int slot = gScreen.view.selectedSlot;
  if (slot < 0 || slot >= SAVE_SLOT_COUNT) return 0;
  ShowWorkingPanel(220, 200, kTextSaving);

  char name[SAVE_NAME_SIZE];
  char description[SAVE_DESCRIPTION_SIZE];
  TakeTypedName(name, gScreen.inputName);
  FormatSaveDescription(description, SAVE_DESCRIPTION_SIZE);

  SetBusyPointer(1);
  EnsureSaveFolder();
  // The game first: only a game written whole changes the slot's entry, and
  // an index that cannot be written keeps the old one.
  bool saved = SaveGameSlot(static_cast<int16_t>(slot)) == SAVE_OK;
  if (saved) {
    // The old entry is kept so that if the index cannot be written, memory is put back to match
    // the file and the save counts as failed.
    char oldName[SAVE_NAME_SIZE], oldDescription[SAVE_DESCRIPTION_SIZE];
    const int32_t oldFlags = SaveIndex.flags[slot];
    std::memcpy(oldName, SaveIndex.names[slot], SAVE_NAME_SIZE);
    std::memcpy(oldDescription, SaveIndex.descriptions[slot], SAVE_DESCRIPTION_SIZE);
    std::memcpy(SaveIndex.names[slot], name, SAVE_NAME_SIZE);
    std::memcpy(SaveIndex.descriptions[slot], description, SAVE_DESCRIPTION_SIZE);
    SaveIndex.flags[slot] = 1;
    if (WriteSaveIndex() != 0) {
      std::memcpy(SaveIndex.names[slot], oldName, SAVE_NAME_SIZE);
      std::memcpy(SaveIndex.descriptions[slot], oldDescription, SAVE_DESCRIPTION_SIZE);
      SaveIndex.flags[slot] = oldFlags;
      saved = false;
    }
  }
  // Only a full success leaves for the in-game screen; any failure keeps the screen and shows the
  // save-failed message.
  if (saved) {
    MenuOption = kMenuOptionInGame;
    SetBusyPointer(0);
    return MENU_RESULT_LEAVE;
  }
  SetBusyPointer(0);
  DoMessageBox(Text(kTextSaveFailed), 0);
  return MENU_RESULT_REDRAW;
}

const SaveLoadScreenView& SaveLoadScreen_View() { return gScreen.view; }
char* SaveLoadScreen_InputName() { return gScreen.inputName; }

// Rows start at y 78 and repeat 32 apart, so the eleventh row sits at y 398 and ends at 428. The
// note is drawn with the width limit set to kNoteWidth, and the limit is set back to 0 for the
// rest of the table.
const MenuItem SaveLoadMenu[] = {
    {MI_HEADER, 0, 0, 0, 0, MenuArg(SaveLoadScreen_Handler), {}},
    {MI_BACKGROUND, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_SUBTABLE, 0, 0, 1, 0, MenuArg(static_cast<const void*>(ScreenHeaderTable)), {}},
    {MI_BACKGROUND_MARK, 0, 0, 0, 0, {}, {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(2), {}},
    {MI_TEXT_COLOUR, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_TEXTNO_VAR, 320, 36, ALIGN_CENTRED, 0, MenuArg(static_cast<void*>(&gScreen.view.title)), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_FIT_WIDTH, 0, 0, 0, 0, MenuArg(kNoteWidth), {}},
    {MI_STRING, 320, kNoteY, ALIGN_CENTRED, 0, MenuArg(static_cast<const void*>(kNewsFilterNote)), {}},
    {MI_FIT_WIDTH, 0, 0, 0, 0, MenuArg(0), {}},
    {MI_SUBTABLE_VAR, 0, 0, 1, 0, MenuArg(static_cast<void*>(&gScreen.autosaveRegion)), {}},
    {MI_CLICK_REGION, 570, 440, 40, 40, MenuArg(-1), MenuArg(SaveLoadScreen_Back)},  // "Back Menu"
    {MI_BUTTON_TYPE, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_SUBTABLE, 0, 0, SAVE_SLOT_COUNT, 32, MenuArg(static_cast<const void*>(kSlotRow)), {}},
    {MI_FONT, 0, 0, 0, 0, MenuArg(1), {}},
    {MI_SUBTABLE_VAR, 0, 0, 1, 0, MenuArg(static_cast<void*>(&gScreen.autosaveList)), {}},
    {MI_FILL_COLOUR, 0, 0, 0, 0, MenuArg(0x10A2), {}},
    {MI_STRING_BUTTON, 570, 440, 40, 40, MenuArg("<"), {}},
    {MI_END, 0, 0, 0, 0, {}, MenuArg(DefaultBackHandler)},
};

// Labels and descriptions become empty strings, so the tables' string items have text before the
// first opening. selectedSlot -1 makes SaveConfirm do nothing until a row is chosen.
void SaveLoad_Reset() {
  ClearSaveIndex();
  gScreen = ScreenState{};
  gScreen.view.title = kTextLoadGame;
  gScreen.view.selectedSlot = -1;
  for (int slot = 0; slot < SAVE_SLOT_COUNT; ++slot) {
    gScreen.view.labels[slot] = "";
    gScreen.view.descriptions[slot] = "";
  }
}
REGISTER_RESET(RESET_MENUS, SaveLoad_Reset);

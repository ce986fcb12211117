#include "menus/system/text_layout_watch.h"

#include "engine/debug.h"
#include "menus/system/menu_machine.h"
#include "platform/layout.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>

namespace {

// Glyph cells carry a little blank round the ink: overlaps and overhangs of
// this many pixels or fewer are not seen on the screen.
constexpr int kSlack = 2;
// A box or picture larger than this (a sixteenth of the screen) drawn over
// texts is a panel laid over the screen.
constexpr int kOverlayArea = PLAT_LAYOUT_WIDTH * PLAT_LAYOUT_HEIGHT / 16;

enum class Kind { Text, Box, Picture };

struct Note {
  Kind kind;
  int x, y, w, h;
  int layer;
  std::string text;
  bool background = false;  // part of the kept background
};

struct Watch {
  bool on = false;
  bool print = false;
  int inString = 0;
  int inOutline = 0;  // drawing the outline strokes of a text
  int layer = 0;              // the layers open: 0 the screen itself
  std::vector<int> layerSlots;  // the section of each layer over the screen
  std::vector<Note> notes;
  std::vector<std::string> faults;
  std::vector<std::string> contrastFaults;
  std::set<std::string> seen;
};
Watch gWatch;

// Whether the two rectangles share more than the slack in both directions.
bool Overlap(const Note& a, int x, int y, int w, int h) {
  const int across = std::min(a.x + a.w, x + w) - std::max(a.x, x);
  const int down = std::min(a.y + a.h, y + h) - std::max(a.y, y);
  return across > kSlack && down > kSlack;
}

// Whether the rectangle x, y, w, h lies inside the note (give or take the slack).
bool Inside(int x, int y, int w, int h, const Note& outer) {
  return x >= outer.x - kSlack && y >= outer.y - kSlack && x + w <= outer.x + outer.w + kSlack &&
         y + h <= outer.y + outer.h + kSlack;
}

std::string Describe(const Note& n) {
  char where[64];
  std::snprintf(where, sizeof where, " at %d,%d %dx%d", n.x, n.y, n.w, n.h);
  switch (n.kind) {
    case Kind::Text: return "\"" + n.text + "\"" + where;
    case Kind::Box: return std::string("a box") + where;
    case Kind::Picture: return std::string("a picture") + where;
  }
  return where;
}

// Each fault once: kept (the first 200) and, when printing, written on
// standard error and as a trace line (so that it stands among the run's
// trace lines, after the screen that drew it).
// The faults of layout and of contrast are written under their own heads.
void Fault(const std::string& fault, std::vector<std::string>& kept = gWatch.faults) {
  if (!gWatch.seen.insert(fault).second) return;
  if (kept.size() < 200) kept.push_back(fault);
  if (!gWatch.print) return;
  const char* head = &kept == &gWatch.faults ? "text layout" : "text contrast";
  std::fprintf(stderr, "%s: %s\n", head, fault.c_str());
  DPRINT(DEBUG_GENERAL, 1, "%s: %s\n", head, fault.c_str());
}

void NoteFrame(Kind kind, int x, int y, int w, int h) {
  if (!gWatch.on || gWatch.inString > 0 || w <= 0 || h <= 0) return;
  const Note frame{kind, x, y, w, h, gWatch.layer, {}, false};
  // Texts under it: wholly covered ones are gone; a text it covers in part
  // is cut, unless it is a panel laid over the screen (a box of news, a
  // picture behind a message), which hides what it covers.
  const bool overlay = w * h > kOverlayArea;
  auto& notes = gWatch.notes;
  for (auto it = notes.begin(); it != notes.end();) {
    if (it->layer == gWatch.layer && Overlap(*it, x, y, w, h) && (it->kind == Kind::Text || overlay)) {
      if (it->kind == Kind::Text && !overlay && !Inside(it->x, it->y, it->w, it->h, frame))
        Fault(Describe(*it) + " is cut by " + Describe(frame));
      it = notes.erase(it);
    } else {
      ++it;
    }
  }
  notes.push_back(frame);
}

}  // namespace

void TextFit_Enable(bool on) {
  TextFit_Clear();
  gWatch.on = on;
}

bool TextFit_Enabled() { return gWatch.on; }

void TextFit_EnableFromEnvironment() {
  if (gWatch.on || std::getenv("GAFFERON_TEXT_WATCH") == nullptr) return;
  TextFit_Enable(true);
  gWatch.print = true;
}

void TextFit_Clear() {
  gWatch.notes.clear();
  gWatch.faults.clear();
  gWatch.contrastFaults.clear();
  gWatch.seen.clear();
  gWatch.layer = 0;
  gWatch.layerSlots.clear();
  gWatch.inString = 0;
  gWatch.inOutline = 0;
}

void TextFit_OpenLayer(int slot) {
  if (!gWatch.on) return;
  gWatch.layerSlots.push_back(slot);
  gWatch.layer = static_cast<int>(gWatch.layerSlots.size());
}

void TextFit_CloseLayer(int slot) {
  if (!gWatch.on) return;
  auto& slots = gWatch.layerSlots;
  const auto found = std::find(slots.begin(), slots.end(), slot);
  if (found == slots.end()) return;
  const int layer = static_cast<int>(found - slots.begin()) + 1;
  slots.erase(found, slots.end());
  gWatch.layer = layer - 1;
  auto& notes = gWatch.notes;
  notes.erase(std::remove_if(notes.begin(), notes.end(), [&](const Note& n) { return n.layer >= layer; }), notes.end());
}

namespace {

// A text whose ink is the rows inkY to inkY + inkHeight - 1 of the screen.
void NoteInk(int x, int y, int width, int height, int inkY, int inkHeight, const char* text) {
  if (x < 0 || y < 0 || x + width > PLAT_LAYOUT_WIDTH || y + height > PLAT_LAYOUT_HEIGHT)
    Fault(Describe(Note{Kind::Text, x, y, width, height, gWatch.layer, text, false}) + " leaves the screen");
  if (inkHeight <= 0) return;
  y = inkY;
  height = inkHeight;
  const Note note{Kind::Text, x, y, width, height, gWatch.layer, text, false};
  for (const Note& other : gWatch.notes) {
    if (other.layer != gWatch.layer || !Overlap(other, x, y, width, height)) continue;
    if (other.kind == Kind::Text) {
      // The same text in the same place is a redraw, or a pixel or two
      // off, its shadow.
      if (other.text == note.text && std::abs(other.x - x) <= kSlack && std::abs(other.y - y) <= kSlack) continue;
      Fault(Describe(note) + " overlaps " + Describe(other));
    } else if (!Inside(x, y, width, height, other)) {
      Fault(Describe(note) + " crosses the edge of " + Describe(other));
    }
  }
  gWatch.notes.push_back(note);
}

}  // namespace

void TextFit_NoteText(int x, int y, int width, int height, const char* text) {
  if (!gWatch.on || gWatch.inString > 0 || text == nullptr || *text == '\0' || width <= 0 || height <= 0) return;
  // The ink of a line, guessed: the glyph cells' top sixth is left for
  // accents and their last twelfth is blank.
  NoteInk(x, y, width, height, y + height / 6, height * 3 / 4, text);
}

void TextFit_NoteDrawnText(int x, int y, int width, int height, int inkTop, int inkBottom, double contrast,
                           const char* text) {
  if (!gWatch.on || gWatch.inOutline > 0 || text == nullptr || *text == '\0' || width <= 0 || height <= 0) return;
  if (contrast > 0 && contrast < kTextFitMinContrast) {
    char ratio[96];
    std::snprintf(ratio, sizeof ratio, " does not read against its background (contrast %.1f:1)",
                  std::min(contrast, 99.0));
    Fault(Describe(Note{Kind::Text, x, y, width, height, gWatch.layer, text, false}) + ratio, gWatch.contrastFaults);
  }
  if (gWatch.inString > 0) return;
  NoteInk(x, y, width, height, y + inkTop, inkBottom - inkTop + 1, text);
}

void TextFit_NoteBox(int x, int y, int width, int height) { NoteFrame(Kind::Box, x, y, width, height); }

void TextFit_NotePicture(int x, int y, int width, int height) { NoteFrame(Kind::Picture, x, y, width, height); }

void TextFit_NewScreen() { gWatch.notes.clear(); }

void TextFit_MarkBackground() {
  for (Note& n : gWatch.notes) n.background = true;
}

void TextFit_Erase(int x, int y, int width, int height) {
  if (!gWatch.on) return;
  const Note erased{Kind::Box, x, y, width, height, 0, {}, false};
  auto& notes = gWatch.notes;
  notes.erase(std::remove_if(notes.begin(), notes.end(),
                             [&](const Note& n) {
                               return !n.background &&
                                      (Inside(n.x, n.y, n.w, n.h, erased) || Overlap(n, x, y, width, height));
                             }),
              notes.end());
}

struct TextFitKept {
  int x, y, w, h;
  int layer;
  std::vector<Note> notes;
};

std::shared_ptr<const TextFitKept> TextFit_Keep(int x, int y, int width, int height) {
  if (!gWatch.on) return nullptr;
  auto kept = std::make_shared<TextFitKept>(TextFitKept{x, y, width, height, gWatch.layer, {}});
  for (const Note& n : gWatch.notes)
    if (n.layer == gWatch.layer && Overlap(n, x, y, width, height)) kept->notes.push_back(n);
  return kept;
}

void TextFit_PutBack(const TextFitKept* kept) {
  if (!gWatch.on || kept == nullptr) return;
  auto& notes = gWatch.notes;
  notes.erase(std::remove_if(notes.begin(), notes.end(),
                             [&](const Note& n) {
                               return n.layer == kept->layer && Overlap(n, kept->x, kept->y, kept->w, kept->h);
                             }),
              notes.end());
  notes.insert(notes.end(), kept->notes.begin(), kept->notes.end());
}

void TextFit_BeginOutline() { ++gWatch.inOutline; }

void TextFit_EndOutline() {
  if (gWatch.inOutline > 0) --gWatch.inOutline;
}

void TextFit_BeginString() { ++gWatch.inString; }

void TextFit_EndString() {
  if (gWatch.inString > 0) --gWatch.inString;
}

const std::vector<std::string>& TextFit_Faults() { return gWatch.faults; }
const std::vector<std::string>& TextFit_ContrastFaults() { return gWatch.contrastFaults; }

std::vector<std::string> TextFit_Texts() {
  std::vector<std::string> texts;
  for (const Note& note : gWatch.notes)
    if (note.kind == Kind::Text) texts.push_back(note.text);
  return texts;
}

// ---- fitting ----

size_t FittingTextLength(const char* text, int width) {
  if (!text) return 0;
  std::string head = text;
  while (!head.empty() && GetStringSize(head.c_str(), nullptr, nullptr) > width) head.pop_back();
  return head.size();
}

void DoTextAddrFitted(int x, int y, uint16_t alignment, const char* text, int width) {
  const char* shown = text ? text : "";
  const int font = GetFont();
  int tried = font;
  while (tried > 0 && GetStringSize(shown, nullptr, nullptr) > width) SetFont(--tried);
  const size_t length = FittingTextLength(shown, width);
  DoTextAddr(x, y, alignment, std::string(shown, length).c_str());
  SetFont(font);
}

// ---- a name in the room between its neighbours ----

std::string NameSurname(const std::string& name) {
  const size_t dot = name.find('.');
  return dot != std::string::npos && dot + 1 < name.size() ? name.substr(dot + 1) : name;
}

FittedName FitName(const std::string& name, int room, const std::function<int(const std::string&, bool)>& width,
                   const std::string& suffix) {
  if (width(name + suffix, false) <= room) return {false, name + suffix};
  if (width(name + suffix, true) <= room) return {true, name + suffix};
  std::string shown = NameSurname(name);
  while (!shown.empty() && width(shown + suffix, true) > room) shown.pop_back();
  return {true, shown + suffix};
}

int MiddleOfLineShift(int lineHeight, int h, TextAnchor anchor) {
  const int half = std::max(0, lineHeight - h) / 2;
  switch (anchor) {
    case TextAnchor::Middle: return 0;
    case TextAnchor::Bottom: return -half;
    default: return half;
  }
}

void DoNameFitted(int x, int y, uint16_t alignment, const char* name, int room) {
  constexpr int kSmallFont = 0;
  const int font = GetFont();
  auto width = [font](const std::string& text, bool small) {
    SetFont(small ? kSmallFont : font);
    return GetStringSize(text.c_str(), nullptr, nullptr);
  };
  const FittedName shown = FitName(name ? name : "", room, width);
  SetFont(font);
  if (shown.small) {
    int lineHeight = 0, h = 0;
    GetStringSize(shown.text.c_str(), nullptr, &lineHeight);
    SetFont(kSmallFont);
    GetStringSize(shown.text.c_str(), nullptr, &h);
    const uint16_t vertical = alignment & ALIGN_BOTTOM;
    y += MiddleOfLineShift(lineHeight, h,
                           vertical == ALIGN_VMIDDLE  ? TextAnchor::Middle
                           : vertical == ALIGN_BOTTOM ? TextAnchor::Bottom
                                                      : TextAnchor::Top);
  }
  DoTextAddr(x, y, alignment, shown.text.c_str());
  SetFont(font);
}

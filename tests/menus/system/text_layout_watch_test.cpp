// The text layout watch on its own: what counts as a fault and what does not.
#include "menus/system/text_layout_watch.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

struct WatchCase {
  const char* what;
  std::function<void()> draw;
  size_t faults;
};

TEST(TextFitTest, FaultsByCase) {
  const WatchCase cases[] = {
      {"two texts apart", [] { TextFit_NoteText(10, 10, 50, 16, "A"); TextFit_NoteText(70, 10, 50, 16, "B"); }, 0},
      {"two texts overlapping", [] { TextFit_NoteText(10, 10, 50, 16, "A"); TextFit_NoteText(40, 12, 50, 16, "B"); }, 1},
      {"lines 12 apart in a 16-high font", [] { TextFit_NoteText(10, 18, 60, 16, "A"); TextFit_NoteText(10, 30, 60, 16, "B"); }, 0},
      {"a shadow one pixel off", [] { TextFit_NoteText(10, 10, 50, 16, "A"); TextFit_NoteText(11, 11, 50, 16, "A"); }, 0},
      {"a text inside its button", [] { TextFit_NoteBox(0, 0, 100, 30); TextFit_NoteText(10, 7, 80, 16, "A"); }, 0},
      {"a text wider than its button", [] { TextFit_NoteBox(0, 0, 50, 30); TextFit_NoteText(-5, 7, 60, 16, "A"); }, 2},
      {"a text past the right edge", [] { TextFit_NoteText(600, 10, 60, 16, "A"); }, 1},
      {"a badge drawn over a text's end", [] { TextFit_NoteText(10, 10, 60, 16, "A"); TextFit_NotePicture(60, 8, 20, 20); }, 1},
      {"a panel laid over the screen", [] { TextFit_NoteText(10, 10, 60, 16, "A"); TextFit_NotePicture(40, 0, 440, 200); }, 0},
      {"a text redrawn after its place was restored",
       [] { TextFit_NoteText(10, 10, 60, 16, "A"); TextFit_Erase(0, 0, 100, 40); TextFit_NoteText(10, 10, 70, 16, "B"); }, 0},
      {"a drop-down over texts, then gone",
       [] {
         TextFit_NoteText(10, 10, 60, 16, "A");
         TextFit_OpenLayer(3);
         TextFit_NoteBox(20, 0, 80, 60);
         TextFit_NoteText(25, 12, 60, 16, "Row");
         TextFit_CloseLayer(3);
         TextFit_NoteText(200, 10, 60, 16, "B");
       }, 0},
      // Measured ink: the cell's guess would keep these lines apart.
      {"a descender into the next line's capitals",
       [] { TextFit_NoteDrawnText(10, 200, 80, 16, 2, 15, 9, "Leadership"); TextFit_NoteDrawnText(10, 212, 80, 16, 1, 12, 9, "Tackling"); }, 1},
      {"measured lines clear of each other",
       [] { TextFit_NoteDrawnText(10, 200, 80, 16, 2, 13, 9, "Keeping"); TextFit_NoteDrawnText(10, 216, 80, 16, 1, 12, 9, "Tackling"); }, 0},
      {"a text redrawn over a picture put back",
       [] {
         TextFit_NoteBox(0, 0, 300, 200);
         const auto kept = TextFit_Keep(0, 0, 640, 480);
         TextFit_NoteText(10, 10, 60, 16, "Line 1");
         TextFit_PutBack(kept.get());
         TextFit_NoteText(10, 10, 60, 16, "Line 2");
       }, 0},
      {"a text over one the picture put back shows",
       [] {
         TextFit_NoteText(10, 10, 60, 16, "Title");
         const auto kept = TextFit_Keep(0, 0, 640, 480);
         TextFit_NoteText(10, 40, 60, 16, "Line 1");
         TextFit_PutBack(kept.get());
         TextFit_NoteText(30, 12, 60, 16, "Line 2");
       }, 1},
  };
  for (const WatchCase& c : cases) {
    SCOPED_TRACE(c.what);
    TextFit_Enable(true);
    c.draw();
    EXPECT_EQ(TextFit_Faults().size(), c.faults);
    TextFit_Enable(false);
  }
}

// A text that does not read against what it is drawn on is a fault of its
// own kind, even among the marks of a picture; one not measured is not, nor
// the outline strokes (a shadow) of a text drawn over them.
TEST(TextFitTest, ContrastFaultsByCase) {
  struct Case {
    double contrast;
    bool marks, outline;
    size_t faults;
  };
  const Case cases[] = {{1.3, false, false, 1}, {1.3, true, false, 1}, {1.99, false, false, 1},
                        {2.2, false, false, 0}, {15.0, false, false, 0}, {0.0, false, false, 0},
                        {1.0, false, true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.contrast << (c.outline ? " outline" : ""));
    TextFit_Enable(true);
    {
      std::unique_ptr<PictureMarks> marks(c.marks ? new PictureMarks : nullptr);
      std::unique_ptr<TextOutline> outline(c.outline ? new TextOutline : nullptr);
      TextFit_NoteDrawnText(10, 10, 50, 16, 2, 13, c.contrast, "Name");
    }
    EXPECT_EQ(TextFit_ContrastFaults().size(), c.faults);
    EXPECT_TRUE(TextFit_Faults().empty());
    TextFit_Enable(false);
  }
}

// A shadow is not noted on the screen: a text beside it may not run into the
// shadow's own place, but the text it shades is noted as ever.
TEST(TextFitTest, AnOutlineIsNotNotedButItsTextIs) {
  TextFit_Enable(true);
  {
    const TextOutline shadow;
    TextFit_NoteDrawnText(12, 12, 50, 16, 2, 13, 1.0, "Shade");
  }
  TextFit_NoteDrawnText(10, 10, 50, 16, 2, 13, 9.0, "Shade");
  EXPECT_EQ(TextFit_Texts().size(), 1u);
  TextFit_NoteDrawnText(70, 10, 50, 16, 2, 13, 9.0, "Other");
  TextFit_NoteDrawnText(40, 10, 50, 16, 2, 13, 9.0, "Third");
  EXPECT_EQ(TextFit_Faults().size(), 2u);  // "Third" runs into both
  EXPECT_TRUE(TextFit_ContrastFaults().empty());
  TextFit_Enable(false);
}

TEST(TextFitTest, OffNotesNothing) {
  TextFit_Enable(false);
  TextFit_NoteText(10, 10, 50, 16, "A");
  TextFit_NoteText(10, 10, 50, 16, "B");
  TextFit_NoteText(630, 10, 50, 16, "C");
  EXPECT_TRUE(TextFit_Faults().empty());
}

// A name in a room of its own, measured at 3 units a letter in its font and
// 2 in the small one: as it is while it fits, then in the small font, then
// its surname alone, then the head of that; a suffix stays after each form.
TEST(TextFitTest, ANameGivesWayStepByStepToItsRoom) {
  auto width = [](const std::string& text, bool small) { return static_cast<int>(text.size()) * (small ? 2 : 3); };
  struct Case {
    const char* name;
    int room;
    const char* suffix;
    bool small;
    const char* shown;
  } const cases[] = {
      {"J.Smith", 21, "", false, "J.Smith"},        // 21 wide: fits
      {"J.Smith", 20, "", true, "J.Smith"},         // 14 small
      {"J.Smith", 13, "", true, "Smith"},           // the surname, 10 small
      {"J.Smith", 7, "", true, "Smi"},              // its head
      {"J.Smith", 24, ":", false, "J.Smith:"},      // the suffix counts
      {"J.Smith", 23, ":", true, "J.Smith:"},
      {"J.Smith", 15, ":", true, "Smith:"},
      {"J.Smith", 9, ":", true, "Smi:"},
      {"Rossstrachkenna", 40, "", true, "Rossstrachkenna"},
      {"Rossstrachkenna", 20, "", true, "Rossstrach"},  // no initial: its own surname, cut
      {"", 0, "", false, ""},
      {"J.Smith", 1, ":", true, ":"},               // not even a letter fits
  };
  for (const Case& c : cases) {
    const FittedName shown = FitName(c.name, c.room, width, c.suffix);
    EXPECT_EQ(shown.text, c.shown) << c.name << " in " << c.room;
    EXPECT_EQ(shown.small, c.small) << c.name << " in " << c.room;
  }
}

}  // namespace

// The main window, its message queue, scripted input and the headless back end.
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <atomic>
#include <deque>
#include <mutex>
#include <sstream>
#include <vector>

#include "platform/headless.h"
#include "platform/platform.h"

#include "platform/reset.h"

namespace {

struct ScriptEvent {
  uint32_t tick;
  enum Kind { Key, KeyDown, KeyUp, Move, Click, Press, Release, Close } kind;
  PlatKeyCode key;
  int x, y;
  int button;  // 0 left, 1 right
};

// A block of events timed from a trace line: "when TEXT" fires once, in the
// order of the script; "each TEXT" fires at every line that holds the text.
struct ScriptAnchor {
  bool repeat;
  std::string text;
  std::vector<ScriptEvent> events;  // ticks from the moment the line was printed
  uint32_t busyUntil = 0;           // an "each" block's last firing still has events to come until then
};

struct WindowState {
  std::mutex lock;  // guards the queue; everything else is main-thread only, but for the script (below)
  std::deque<PlatMsg> queue;
  std::atomic<size_t> queued{0};  // the queue's length, read without the lock
  std::atomic<uint64_t> inputTraffic{0};  // input messages queued, taken or sent since the start
  PlatWindowProc proc = nullptr;
  bool exists = false;
  bool quitPosted = false;
  int quitCode = 0;
  std::vector<ScriptEvent> script;  // sorted by tick
  size_t scriptNext = 0;
  // The anchored blocks, and what waits on them. A trace line may be printed
  // on the sound thread, so while anchors are armed the script is read and
  // extended under scriptLock.
  std::recursive_mutex scriptLock;
  std::vector<ScriptAnchor> anchors;
  size_t anchorNext = 0;             // the next "when" block the chain waits for
  std::vector<size_t> armedEach;     // the "each" blocks the chain has passed
  std::atomic<bool> watching{false};
  int scriptX = PLAT_LAYOUT_WIDTH / 2, scriptY = PLAT_LAYOUT_HEIGHT / 2;  // where the script last put the pointer
  const PlatBackend* backend = nullptr;
  int clientWidth = PLAT_LAYOUT_WIDTH, clientHeight = PLAT_LAYOUT_HEIGHT;
};

WindowState& W() {
  static WindowState* w = new WindowState;
  return *w;
}

volatile std::sig_atomic_t gCloseRequested = 0;

void OnSignal(int) { gCloseRequested = 1; }

// --- headless back end ------------------------------------------------------

bool HeadlessCreate(const PlatWindowDesc&) { return true; }
void HeadlessDestroy() {}
void HeadlessShow() {}
void HeadlessPump(uint32_t timeoutMs) {
  if (timeoutMs == 0) return;
  if (PlatClockIsVirtual()) return;
  PlatSleep(timeoutMs < 2 ? timeoutMs : 2);
}
int HeadlessMessageBox(const char* caption, const char* text, unsigned) {
  std::printf("MessageBox [%s]: %s\n", caption ? caption : "", text ? text : "");
  std::fflush(stdout);
  return 1;
}
void HeadlessSetClientSize(int, int) {}
void HeadlessClientOrigin(int* x, int* y) {
  if (x) *x = 0;
  if (y) *y = 0;
}
void HeadlessShowCursor(bool) {}
void HeadlessShutdown() {}

int HeadlessJoystickCount() { return 0; }
bool HeadlessJoystickCaps(int, PlatJoyCaps*) { return false; }
bool HeadlessJoystickRead(int, PlatJoyPos*) { return false; }
bool HeadlessOpenAudio(uint32_t, void (*)(int16_t*, uint32_t)) { return false; }  // no device
void HeadlessCloseAudio() {}

const PlatBackend kHeadless = {
    "headless",         HeadlessCreate,        HeadlessDestroy,       HeadlessShow,
    HeadlessPump,       HeadlessMessageBox,    HeadlessSetClientSize, HeadlessClientOrigin,
    HeadlessShowCursor, HeadlessShutdown,      nullptr /* shows no frames */, HeadlessJoystickCount,
    HeadlessJoystickCaps, HeadlessJoystickRead, HeadlessOpenAudio,   HeadlessCloseAudio,
};

const PlatBackend* Backend() {
  WindowState& w = W();
  if (!w.backend) w.backend = &kHeadless;
  return w.backend;
}

intptr_t MouseLParam(int x, int y) {
  return static_cast<intptr_t>((static_cast<uint32_t>(y & 0xFFFF) << 16) | static_cast<uint32_t>(x & 0xFFFF));
}

// A scripted pointer move moves the cursor as a mouse would, by the distance
// from where the script last put it (at first the middle of the screen): the
// game reads the mouse as motion, and its pointer starts in the middle, so it
// follows the script's coordinates. In a real window whose pointer the game
// already follows (the system's pointer stands over it), the game reads
// that pointer instead of the motion: the script moves it there too, or its
// clicks would land wherever the system's pointer happens to stand.
void MoveCursorTo(WindowState& w, int x, int y) {
  PlatMoveCursor(x - w.scriptX, y - w.scriptY);
  w.scriptX = x;
  w.scriptY = y;
  if (PlatWindowPointer(nullptr, nullptr)) PlatSetWindowPointer(x, y);
}

// Posts the script events that have fallen due, and a close asked for by a signal.
void FeedExternalEvents(WindowState& w) {
  if (gCloseRequested) {
    gCloseRequested = 0;
    PlatPostMessage(WM_CLOSE, 0, 0);
  }
  std::unique_lock<std::recursive_mutex> guard;
  if (w.watching.load(std::memory_order_acquire)) guard = std::unique_lock<std::recursive_mutex>(w.scriptLock);
  if (w.scriptNext >= w.script.size()) return;  // no script events left: no need of the time
  uint32_t now = PlatRawTicks();
  while (w.scriptNext < w.script.size() && w.script[w.scriptNext].tick <= now) {
    const ScriptEvent e = w.script[w.scriptNext++];  // a copy: a trace line may grow the script
    switch (e.kind) {
      case ScriptEvent::Key:
        PlatPostMessage(WM_KEYDOWN, 0, PlatKeyLParam(e.key, false));
        PlatPostMessage(WM_KEYUP, 0, PlatKeyLParam(e.key, true));
        break;
      case ScriptEvent::Move:
        MoveCursorTo(w, e.x, e.y);
        PlatPostMessage(WM_MOUSEMOVE, 0, MouseLParam(e.x, e.y));
        break;
      case ScriptEvent::KeyDown:
        PlatPostMessage(WM_KEYDOWN, 0, PlatKeyLParam(e.key, false));
        break;
      case ScriptEvent::KeyUp:
        PlatPostMessage(WM_KEYUP, 0, PlatKeyLParam(e.key, true));
        break;
      case ScriptEvent::Click:
        // Pressed and let go at once: the next read of the buttons still sees
        // the press.
        MoveCursorTo(w, e.x, e.y);
        PlatSetMouseButton(e.button, true);
        PlatSetMouseButton(e.button, false);
        PlatPostMessage(WM_MOUSEMOVE, 0, MouseLParam(e.x, e.y));
        PlatPostMessage(e.button ? WM_RBUTTONDOWN : WM_LBUTTONDOWN, 1 << e.button, MouseLParam(e.x, e.y));
        PlatPostMessage(e.button ? WM_RBUTTONUP : WM_LBUTTONUP, 0, MouseLParam(e.x, e.y));
        break;
      case ScriptEvent::Press:
        // Held down until the script lets it go: a drag.
        MoveCursorTo(w, e.x, e.y);
        PlatSetMouseButton(e.button, true);
        PlatPostMessage(WM_MOUSEMOVE, 1 << e.button, MouseLParam(e.x, e.y));
        PlatPostMessage(e.button ? WM_RBUTTONDOWN : WM_LBUTTONDOWN, 1 << e.button, MouseLParam(e.x, e.y));
        break;
      case ScriptEvent::Release:
        MoveCursorTo(w, e.x, e.y);
        PlatSetMouseButton(e.button, false);
        PlatPostMessage(WM_MOUSEMOVE, 0, MouseLParam(e.x, e.y));
        PlatPostMessage(e.button ? WM_RBUTTONUP : WM_LBUTTONUP, 0, MouseLParam(e.x, e.y));
        break;
      case ScriptEvent::Close:
        PlatPostMessage(WM_CLOSE, 0, 0);
        break;
    }
  }
}

// Keys, the mouse, focus and closing: what the player does (a repaint is not).
bool IsInputMessage(uint32_t message) {
  switch (message) {
    case WM_ACTIVATE:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_CLOSE:
    case WM_QUIT:
    case WM_ACTIVATEAPP:
      return true;
    default:
      return (message >= WM_KEYDOWN && message <= WM_SYSKEYUP) || (message >= WM_MOUSEMOVE && message <= WM_MBUTTONUP);
  }
}

bool PopMessage(WindowState& w, PlatMsg* msg, bool remove) {
  // The day loop peeks millions of times a season, nearly always at an empty
  // queue: that answer needs no lock.
  if (w.queued.load(std::memory_order_acquire) == 0) return false;
  std::lock_guard<std::mutex> g(w.lock);
  if (w.queue.empty()) return false;
  *msg = w.queue.front();
  if (remove) {
    w.queue.pop_front();
    w.queued.store(w.queue.size(), std::memory_order_release);
    if (IsInputMessage(msg->message)) w.inputTraffic.fetch_add(1, std::memory_order_relaxed);
  }
  return true;
}

}  // namespace

// --- back ends ---------------------------------------------------------------

const PlatBackend* PlatHeadlessBackend() { return &kHeadless; }
void PlatSetBackend(const PlatBackend* backend) { W().backend = backend ? backend : &kHeadless; }
const PlatBackend* PlatGetBackend() { return Backend(); }

int PlatMessageBox(const char* caption, const char* text, unsigned type) {
  return Backend()->messageBox(caption, text, type);
}

// --- window --------------------------------------------------------------------

bool PlatCreateWindow(const PlatWindowDesc& desc, PlatWindowProc proc) {
  WindowState& w = W();
  if (w.exists || !proc) return false;
  if (!Backend()->createWindow(desc)) return false;
  w.clientWidth = desc.width;
  w.clientHeight = desc.height;
  w.proc = proc;
  w.exists = true;
  return true;
}

bool PlatDestroyWindow() {
  WindowState& w = W();
  if (!w.exists) return false;
  PlatSendMessage(WM_DESTROY, 0, 0);
  Backend()->destroyWindow();
  w.exists = false;
  w.proc = nullptr;
  return true;
}

bool PlatWindowExists() { return W().exists; }

void PlatShowWindow() {
  if (!W().exists) return;
  Backend()->showWindow();
  // A window that is shown comes to the front: it is activated and focused.
  PlatSendMessage(WM_ACTIVATEAPP, 1, 0);
  PlatSendMessage(WM_ACTIVATE, 1, 0);
  PlatSendMessage(WM_SETFOCUS, 0, 0);
}

void PlatSetClientSize(int width, int height) {
  W().clientWidth = width;
  W().clientHeight = height;
  Backend()->setClientSize(width, height);
}
void PlatGetClientSize(int* width, int* height) {
  if (width) *width = W().clientWidth;
  if (height) *height = W().clientHeight;
}
void PlatClientOrigin(int* x, int* y) { Backend()->clientOrigin(x, y); }

void PlatKeepWindowOnDesktop(const PlatRect& desktop, int width, int height, int* x, int* y) {
  // Past the right or bottom edge: back in; then the left and top edges win.
  *x = std::max(std::min(*x, desktop.right - width), static_cast<int>(desktop.left));
  *y = std::max(std::min(*y, desktop.bottom - height), static_cast<int>(desktop.top));
}
void PlatShowCursor(bool show) { Backend()->showCursor(show); }

// --- messages ------------------------------------------------------------------

void PlatPostMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) {
  WindowState& w = W();
  std::lock_guard<std::mutex> g(w.lock);
  w.queue.push_back({message, wParam, lParam});
  w.queued.store(w.queue.size(), std::memory_order_release);
  if (IsInputMessage(message)) w.inputTraffic.fetch_add(1, std::memory_order_relaxed);
}

uint64_t PlatInputTraffic() { return W().inputTraffic.load(std::memory_order_relaxed); }

void PlatPostQuitMessage(int code) {
  WindowState& w = W();
  w.quitCode = code;
  PlatPostMessage(WM_QUIT, static_cast<uintptr_t>(code), 0);
}

bool PlatPeekMessage(PlatMsg* msg, bool remove) {
  PlatPresentPending();
  WindowState& w = W();
  // The day loop peeks millions of times a season: with no close asked for,
  // no script events left to post, an empty queue and the headless back end
  // (whose pump does nothing at a timeout of 0), the answer is no message,
  // found without the rounds below.
  if (!gCloseRequested && !w.watching.load(std::memory_order_acquire) && w.scriptNext >= w.script.size() &&
      w.queued.load(std::memory_order_acquire) == 0 && (w.backend == nullptr || w.backend == &kHeadless))
    return false;
  FeedExternalEvents(w);
  if (PopMessage(w, msg, remove)) return true;
  Backend()->pumpEvents(0);
  FeedExternalEvents(w);
  return PopMessage(w, msg, remove);
}

bool PlatGetMessage(PlatMsg* msg) {
  for (;;) {
    if (PlatPeekMessage(msg, true)) return msg->message != WM_QUIT;
    if (PlatVirtualAutoAdvance())
      PlatVirtualAdvance(1);
    else
      Backend()->pumpEvents(10);
  }
}

void PlatTranslateMessage(const PlatMsg&) {
  // Characters are worked out by the keyboard layer from scan codes.
}

intptr_t PlatDispatchMessage(const PlatMsg& msg) { return PlatSendMessage(msg.message, msg.wParam, msg.lParam); }

intptr_t PlatSendMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) {
  WindowState& w = W();
  if (IsInputMessage(message)) w.inputTraffic.fetch_add(1, std::memory_order_relaxed);
  if (!w.proc) return 0;
  return w.proc(message, wParam, lParam);
}

// --- scripted input -------------------------------------------------------------

namespace {

// The pointer's verbs: "r" in front is the right button.
struct ScriptPointerVerb {
  const char* name;
  ScriptEvent::Kind kind;
  int button;
};
constexpr ScriptPointerVerb kPointerVerbs[] = {
    {"move", ScriptEvent::Move, 0},     {"click", ScriptEvent::Click, 0},      {"press", ScriptEvent::Press, 0},
    {"release", ScriptEvent::Release, 0}, {"rclick", ScriptEvent::Click, 1},   {"rpress", ScriptEvent::Press, 1},
    {"rrelease", ScriptEvent::Release, 1},
};

const ScriptPointerVerb* FindPointerVerb(const std::string& verb) {
  for (const ScriptPointerVerb& v : kPointerVerbs)
    if (verb == v.name) return &v;
  return nullptr;
}

}  // namespace

namespace {

// Passes the chain on from block `from`: every "each" block up to the next
// "when" is armed, and that "when" is what the chain waits for next.
void ArmFrom(WindowState& w, size_t from) {
  size_t i = from;
  while (i < w.anchors.size() && w.anchors[i].repeat) w.armedEach.push_back(i++);
  w.anchorNext = i;
  w.watching.store(!w.armedEach.empty() || w.anchorNext < w.anchors.size(), std::memory_order_release);
}

// Puts a fired block's events into the pending script, timed from now.
void ScheduleAnchor(WindowState& w, ScriptAnchor& a, uint32_t now) {
  if (!a.events.empty()) a.busyUntil = now + a.events.back().tick;
  for (ScriptEvent e : a.events) {
    e.tick += now;
    auto at = std::upper_bound(w.script.begin() + static_cast<std::ptrdiff_t>(w.scriptNext), w.script.end(), e,
                               [](const ScriptEvent& x, const ScriptEvent& y) { return x.tick < y.tick; });
    w.script.insert(at, e);
  }
}

}  // namespace

void PlatScriptSeeLine(const char* line) {
  WindowState& w = W();
  if (!w.watching.load(std::memory_order_acquire) || !line) return;
  std::lock_guard<std::recursive_mutex> g(w.scriptLock);
  const uint32_t now = PlatRawTicks();
  for (size_t i : w.armedEach) {
    ScriptAnchor& a = w.anchors[i];
    if (now > a.busyUntil && std::strstr(line, a.text.c_str())) ScheduleAnchor(w, a, now);
  }
  if (w.anchorNext < w.anchors.size() && std::strstr(line, w.anchors[w.anchorNext].text.c_str())) {
    ScheduleAnchor(w, w.anchors[w.anchorNext], now);
    ArmFrom(w, w.anchorNext + 1);
  }
}

bool PlatLoadEventScript(const std::string& text, std::string* error) {
  std::vector<ScriptEvent> events;
  std::vector<ScriptAnchor> anchors;
  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  auto fail = [&](const std::string& why) {
    if (error) *error = "line " + std::to_string(lineNo) + ": " + why + ": '" + line + "'";
    return false;
  };
  while (std::getline(in, line)) {
    ++lineNo;
    std::string body = line.substr(0, line.find('#'));
    std::istringstream words(body);
    long long tick;
    std::string verb;
    if (!(words >> tick)) {
      std::string rest;
      std::istringstream head(body);
      if (!(head >> rest)) continue;  // blank or comment
      if (rest != "when" && rest != "each") return fail("expected a tick count");
      std::string anchorText;
      std::getline(head >> std::ws, anchorText);
      while (!anchorText.empty() && (anchorText.back() == ' ' || anchorText.back() == '\t' || anchorText.back() == '\r'))
        anchorText.pop_back();
      if (anchorText.empty()) return fail("expected the text of a trace line");
      anchors.push_back(ScriptAnchor{rest == "each", anchorText, {}});
      continue;
    }
    if (tick < 0 || tick > 0xFFFFFFFFll) return fail("tick out of range");
    if (!(words >> verb)) return fail("expected an event");
    ScriptEvent e{static_cast<uint32_t>(tick), ScriptEvent::Close, {0, false}, 0, 0, 0};
    if (verb == "key" || verb == "keydown" || verb == "keyup") {
      std::string name;
      std::getline(words >> std::ws, name);
      while (!name.empty() && (name.back() == ' ' || name.back() == '\t' || name.back() == '\r')) name.pop_back();
      if (!PlatKeyFromName(name.c_str(), &e.key)) return fail("unknown key");
      e.kind = verb == "key" ? ScriptEvent::Key : verb == "keydown" ? ScriptEvent::KeyDown : ScriptEvent::KeyUp;
    } else if (const ScriptPointerVerb* p = FindPointerVerb(verb)) {
      if (!(words >> e.x >> e.y)) return fail("expected X Y");
      if (e.x < 0 || e.x >= PLAT_LAYOUT_WIDTH || e.y < 0 || e.y >= PLAT_LAYOUT_HEIGHT)
        return fail("position outside " + std::to_string(PLAT_LAYOUT_WIDTH) + " x " +
                    std::to_string(PLAT_LAYOUT_HEIGHT));
      e.kind = p->kind;
      e.button = p->button;
    } else if (verb == "close") {
      e.kind = ScriptEvent::Close;
    } else {
      return fail("unknown event");
    }
    (anchors.empty() ? events : anchors.back().events).push_back(e);
  }
  auto byTick = [](const ScriptEvent& a, const ScriptEvent& b) { return a.tick < b.tick; };
  std::stable_sort(events.begin(), events.end(), byTick);
  for (ScriptAnchor& a : anchors) std::stable_sort(a.events.begin(), a.events.end(), byTick);
  WindowState& w = W();
  std::lock_guard<std::recursive_mutex> g(w.scriptLock);
  w.script = std::move(events);
  w.scriptNext = 0;
  w.anchors = std::move(anchors);
  w.armedEach.clear();
  ArmFrom(w, 0);
  w.scriptX = PLAT_LAYOUT_WIDTH / 2;
  w.scriptY = PLAT_LAYOUT_HEIGHT / 2;
  return true;
}

bool PlatLoadEventScriptFile(const char* path, std::string* error) {
  FILE* f = std::fopen(path, "rb");
  if (!f) {
    if (error) *error = std::string("cannot open ") + path + ": " + std::strerror(errno);
    return false;
  }
  std::string text;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
  std::fclose(f);
  return PlatLoadEventScript(text, error);
}

void PlatClearEventScript() {
  WindowState& w = W();
  std::lock_guard<std::recursive_mutex> g(w.scriptLock);
  w.script.clear();
  w.scriptNext = 0;
  w.anchors.clear();
  w.armedEach.clear();
  ArmFrom(w, 0);
}

size_t PlatPendingScriptEvents() {
  WindowState& w = W();
  std::lock_guard<std::recursive_mutex> g(w.scriptLock);
  size_t n = w.script.size() - w.scriptNext;
  for (size_t i = w.anchorNext; i < w.anchors.size(); ++i)
    if (!w.anchors[i].repeat) n += w.anchors[i].events.size();
  return n;
}

void PlatInstallSignalHandlers() {
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);
}

void PlatReset() {
  PlatTimerStop();
  WindowState& w = W();
  {
    std::lock_guard<std::mutex> g(w.lock);
    w.queue.clear();
    w.queued.store(0, std::memory_order_release);
  }
  w.proc = nullptr;
  w.exists = false;
  w.script.clear();
  w.scriptNext = 0;
  w.scriptX = PLAT_LAYOUT_WIDTH / 2;
  w.scriptY = PLAT_LAYOUT_HEIGHT / 2;
  w.backend = &kHeadless;
  w.clientWidth = PLAT_LAYOUT_WIDTH;
  w.clientHeight = PLAT_LAYOUT_HEIGHT;
  gCloseRequested = 0;
  PlatSetVirtualAutoAdvance(false);
}
REGISTER_RESET(RESET_PLATFORM, PlatReset);

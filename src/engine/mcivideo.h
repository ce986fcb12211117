// Video playback: a FILM animation shown full screen, centred on the smallest
// direct-colour mode that holds it, until it ends or the user stops it.
//
// The playback stands in for a video device: it is opened on a file, asked
// for its size, attached to the main window, placed, started and polled for
// whether it still plays, then closed. Each step is one call below and aborts
// with its own text when the device cannot do it. FILM frames carry no timing:
// the device shows one frame every MCIVIDEO_TICKS_PER_FRAME ticks, each frame
// turned through the film's palette into the screen's pixel format.
//
// The film is read through the pak system when it is packed there, else as a
// plain file by its path. A frame the reader refuses ends the playback with
// the reader's error (printed); the device stays open until it is closed.
#pragma once

#include <cstdint>

#include "engine/winlib.h"

// Play flags.
constexpr uint32_t MCIVIDEO_USEBESTMODE = 1;  // switch to the smallest mode that holds the video; a click stops it
constexpr uint32_t MCIVIDEO_ESCAPE = 2;       // Escape stops the video

constexpr uint32_t MCIVIDEO_TICKS_PER_FRAME = 8;
constexpr uint32_t MCIVIDEO_START_WAIT_TICKS = 50;  // the pause after starting to play

// What MCIVideoPlay answers besides 0 (played to the end or stopped by the user).
constexpr int MCIVIDEO_NO_MODE = -1;     // no display mode holds the video
constexpr int MCIVIDEO_FILM_ERROR = -2;  // a frame the reader refused

// Why the last playback stopped.
enum MCIVideoStop : int {
  MCIVIDEO_STOP_NONE = 0,  // no playback yet, or still playing
  MCIVIDEO_STOP_ENDED,     // the film ran out
  MCIVIDEO_STOP_ESCAPE,
  MCIVIDEO_STOP_MOUSE,
  MCIVIDEO_STOP_FILM_ERROR,
};

// Plays the file as described above: 0 when it played to its end or the user
// stopped it, else one of the answers above. The caller's mode, palette and
// picture are put aside for the playback and come back after it. Without
// USEBESTMODE it aborts.
int MCIVideoPlay(const char* fileName, uint32_t flags);

// The device's steps. Each aborts when the device cannot do it: "mci open
// failed" (no such film, or not a film), "mci rect" (no device, or a film of
// no size), "mci window hwnd", "mci put" (also while playing, or a rectangle
// of no size or wider or taller than 4096), "mci play" (no device, no window,
// a video wider or taller than 4096, or no running timer to pace it),
// "mci status", "mci close" (no device).
void MCIVideoOpen(const char* fileName);
void MCIVideoGetSize(int* width, int* height);
void MCIVideoSetWindow(WinHandle window);
// The destination rectangle on the screen; a size other than the video's
// scales the frames (nearest pixel).
void MCIVideoPut(int left, int top, int width, int height);
// Starts from the first frame, which is shown at once.
void MCIVideoStartPlay();
// 1 while frames are still to come; shows the frames that are due.
int MCIVideoIsPlaying();
void MCIVideoClose();

// The open device's id, 0 for none.
uint32_t MCIVideoDeviceId();

// What the last playback came to (reports and tests).
struct MCIVideoStatus {
  int16_t mode;             // the mode MCIVideoPlay chose, -1 none
  int left, top;            // where the video was put
  int width, height;        // of the video
  uint32_t framesShown;     // frames decoded and drawn
  MCIVideoStop stop;
  int filmError;            // the reader's FilmResult when it refused a frame, else 0
  uint32_t startTick;       // TimerTicks when the play started
};
const MCIVideoStatus& MCIVideoLastStatus();

// The reader's text for a refused frame (its FilmResult).
const char* MCIVideoFilmErrorText(int filmResult);

// The module as at program start (a registered reset).
void MCIVideoReset();

// The match's participants and the pitch geometry.
#include "gamecode/matchobj.h"

#include <cstring>

#include "engine/reset.h"

MatchObject MatchObjects[MATCH_OBJECTS];
// A minute of -1 means no minute is recorded for that player; the reset writes -1 again.
int16_t PlayerMinuteOn[MATCH_PLAYERS] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                        -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
int16_t PlayerMinuteOff[MATCH_PLAYERS] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                         -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
RenderObject RenderObjects[MATCH_OBJECTS];
PitchGeometry Pitch;

// Values are pitch units at 16 to the yard: the centre is midway, (156+1436)/2 = 796 and
// (122+2042)/2 = 1082, the goal area ends 6 yards in (122+96 = 218), the penalty spot 12 (122+192
// = 314) and the penalty area 18 (122+288 = 410).
void SetPitchGeometry() {
  PitchGeometry& p = Pitch;
  p.minX = 156;
  p.maxX = 1436;
  p.minY = 122;
  p.maxY = 2042;
  p.width = p.maxX - p.minX;   // 1280
  p.length = p.maxY - p.minY;  // 1920
  p.centreX = 796;
  p.centreY = 1082;
  p.goalPostMinX = 730;
  p.goalPostMaxX = 862;
  p.penaltyAreaMinY = 410;
  p.penaltyAreaMaxY = 1754;
  p.penaltyAreaMinX = 476;
  p.penaltyAreaMaxX = 1116;
  p.goalAreaMinY = 218;
  p.goalAreaMaxY = 1946;
  p.goalAreaMinX = 636;
  p.goalAreaMaxX = 956;
  p.penaltySpotMinY = 314;
  p.penaltySpotMaxY = 1850;
  p.yard = 16;
  p.netBackMinY = 58;
  p.netBackMaxY = 2106;
  p.boundaryMinX = 92;
  p.boundaryMaxX = 1500;
  p.centreCircleRadius = 80;
  p.offPitch = 3042;
  p.tunnelX = -4;
  p.tunnelY = 1082;
  p.refereeTunnelX = -164;
  // The zone grid splits the pitch evenly: 6 rows of 320 cover the 1920 length and 5 columns of
  // 256 cover the 1280 width.
  const int16_t rows[6] = {122, 442, 762, 1082, 1402, 1722};
  const int16_t columns[5] = {156, 412, 668, 924, 1180};
  std::memcpy(p.zoneRows, rows, sizeof rows);
  std::memcpy(p.zoneColumns, columns, sizeof columns);
  p.throwFactor = 1.2f;
}

namespace {

void MatchObjects_Reset() {
  std::memset(MatchObjects, 0, sizeof MatchObjects);
  for (int16_t& minute : PlayerMinuteOn) minute = -1;
  for (int16_t& minute : PlayerMinuteOff) minute = -1;
  std::memset(RenderObjects, 0, sizeof RenderObjects);
  // Pitch stays all zero until SetPitchGeometry runs again after a reset.
  std::memset(&Pitch, 0, sizeof Pitch);
}

}  // namespace

REGISTER_RESET(RESET_MATCH_PLAY, MatchObjects_Reset);

// Out-of-range objects are ignored; the fixed copies are 16.16 fixed point, so x = 796 stores
// 52166656.
void PlaceObjectAt(int object, int x, int y) {
  if (object < 0 || object >= MATCH_OBJECTS) return;
  MatchObject& o = MatchObjects[object];
  o.x = static_cast<int16_t>(x);
  o.y = static_cast<int16_t>(y);
  o.fixedX = x * 65536;
  o.fixedY = y * 65536;
}

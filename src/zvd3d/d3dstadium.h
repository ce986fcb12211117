// The 3D match's fixed scenery: stadium, pitch, ball and its shadow, the two
// goals (four see-through parts each, drawn far to near), corner flags and
// the ground mark; and the flattened shadows of the ball and the people, one
// by day, four under the floodlights at night.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/d3dmath.h"
#include "engine/d3dobj.h"

// One entry of a stadium's texture list: a model part name or "#", a texture
// name or "#", and 1 when the groups it matches are drawn two-sided.
struct StadiumTextureEntry {
  char part[32];
  char texture[32];
  int flag;
};
constexpr int STADIUM_LIST_MAX = 64;

// What the scenery loader reads of the match set-up.
bool D3DStadium_IsBig();      // the four stand words add up to 16 or more
bool D3DStadium_IsNight();
int D3DStadium_CrowdLevel();  // 0-3 (outside: 3, logged)

void D3DStadium_Load();
void D3DStadium_Free();
void D3DStadium_DrawPitch();
void D3DStadium_DrawStadium();
void D3DStadium_DrawBall();
void D3DStadium_DrawBallShadow();
void D3DStadium_DrawGroundMark(float x, float y, float angle);
void D3DStadium_DrawCornerFlags();
void D3DStadium_DrawGoals();
// Draws `object` flattened onto the ground under the day light or each of
// the four floodlights; `world` places the object.
void D3DStadium_DrawShadow(const D3DObj* object, const D3DMATRIX& world);
// The shear matrices of the shadows: the day one, and the night one for a
// light at `light` over an object at `position` (world units).
D3DMATRIX D3DStadium_DayShadowMatrix();
D3DMATRIX D3DStadium_NightShadowMatrix(const D3DVECTOR& position, const D3DVECTOR& light);
// The four floodlights of the stadium loaded, relative to the pitch centre.
const D3DVECTOR* D3DStadium_Floodlights();

// The shadows' alpha: 16 under the floodlights, 32 by day.
uint8_t D3DStadium_ShadowAlpha();
// Makes every polygon of checked XYZ0 data black at `alpha`.
void D3DStadium_ColourShadowModel(void* xyzData, uint8_t alpha);

// The loader and draw callback of the scenery's models.
int D3DStadium_TextureCallback(const D3DObjRequest* request, D3DObjAnswer* answer);
// The file (under "zvdata\d3d\") of a group's texture: crowd textures by the
// crowd level's fill ("1_4", "1_2", "3_4", "full") in a folder of their own,
// "main*" ones from the folder's "ENG", others from the folder; false when
// it does not fit in size bytes.
bool D3DStadium_TextureFileName(const char* folder, const char* texture, char* out, size_t size);
// The list entry that best fits a group (-1 none) and the score rule.
int D3DStadium_BestEntry(const StadiumTextureEntry* list, int count, const char* texture, const char* part);
// Reads a texture list file (lines "part texture flag"); answers the count.
int D3DStadium_ParseTextureList(const char* text, size_t size, StadiumTextureEntry* list, int maxEntries);
// The loaded objects (tests): 0 stadium, 1 pitch, 2 ball, 3 ball shadow,
// 4-7 goal parts, 8 ground mark, 9 corner flag.
const D3DObj* D3DStadium_Object(int n);
// The i-th goal part the last D3DStadium_DrawGoals drew (tests): part
// (0 back, 1 top, 2 left, 3 right) x 2 + goal (0 on the goal line of the
// larger y, 1 on that of the smaller y, turned round).
int D3DStadium_GoalDrawOrder(int i);
// Names of the files loaded for the current set-up (tests).
const char* D3DStadium_StadiumName();
const char* D3DStadium_PitchModelName();
const char* D3DStadium_TextureFolder();

void D3DStadium_Reset();

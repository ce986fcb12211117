// The 3D match's fixed scenery and the flattened shadows (see d3dstadium.h).
//
// Textures of the scenery come from the kit loader's plain-texture table
// (NORMTEXT_LoadTexture): one texture per file name, shared by every group
// and model that names the file. The table and the team texture table own
// them, so destroying a model frees none of them (they go when the match's
// texture tables are emptied).
#include "zvd3d/d3dstadium.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/debug.h"
#include "engine/dxd3d.h"
#include "engine/dxd3dtex.h"
#include "engine/mem_win.h"
#include "engine/pakfile.h"
#include "engine/reset.h"
#include "engine/strcase.h"
#include "gamecode/matchobj.h"
#include "gamecode/matchrec.h"
#include "gamecode/matchstate.h"
#include "render256/kitload.h"
#include "render256/pccamera.h"
#include "engine/loading_bar.h"
#include "platform/plat3d.h"
#include "render256/vidopt.h"
#include "engine/d3dcamera.h"
#include "zvd3d/d3dstates.h"
#include "render256/d3dtex.h"

#define ABORT_FILE "d3dstadium"

namespace {

constexpr float kStadiumPi = 3.14159265358979f;
// Slots: 0 stadium, 1 pitch, 2 ball, 3 ball shadow, 4-7 the goal parts, 8 ground mark, 9 flag.
// Loading adds one progress unit for each.
constexpr int kObjects = 10;
constexpr int kStadium = 0, kPitch = 1, kBall = 2, kBallShadow = 3, kGoalParts = 4, kGroundMark = 8, kFlag = 9;
// The sum of the four stand-kind words must reach this for the big stadium: 4, 4, 4, 4 gives 16,
// so big.
constexpr int kBigStadiumStands = 16;
constexpr float kModelScale = 1000.0f;
constexpr float kBallScale = 38.0f;
constexpr float kGroundMarkScale = 20.0f;
// Used both to scale the goal parts and to place their centres for the distance sort.
constexpr float kGoalDepth = 28.0f, kGoalHeight = 44.8f;
constexpr float kFlagScale = 44.8f;
constexpr uint8_t kDayShadowAlpha = 32, kNightShadowAlpha = 16;

// Group flags kept in a textured group's second value.
constexpr int32_t kGroupAlpha = 0x1;
// Set from a list entry with flag 1; TEXTURESET turns it into the two-sided state.
constexpr int32_t kGroupTwoSided = 0x2;

// Indexed by crowd level 0-3: level 2 loads the "3_4" file.
const char* const kCrowdVariants[4] = {"1_4", "1_2", "3_4", "full"};
const char* const kGoalPartFiles[4] = {"gback", "gtop", "gleft", "gright"};

// Lamp positions relative to the pitch centre; D3DStadium_NightShadowMatrix subtracts that centre
// from the object.
const D3DVECTOR kSmallFloodlights[4] = {
    {-713, -1000, 584}, {713, -1000, 584}, {-713, 1000, 584}, {713, 1000, 584}};
const D3DVECTOR kBigFloodlights[4] = {{715.9f, 0, 832}, {-738.1f, 0, 1030}, {0, -1000, 758}, {0, 1000, 776}};

// What the texture callback knows of one model: where its textures are and
// the list that gives its groups their flags.
struct ModelTextures {
  // Sent to the texture callback as user data. The folder is copied, cut at 63 characters; the
  // list points into gStadium.list, or is null with count 0.
  char folder[64];
  const StadiumTextureEntry* list;
  int count;
};

// One record per part per goal; centre is in world coordinates and distance is refreshed on each
// draw.
struct GoalPart {
  D3DVECTOR centre;
  int32_t part;
  int32_t goal;
  float distance;
};

struct StadiumState {
  D3DObj* objects[kObjects];
  D3DObjBasicUserData shadowUser;
  ModelTextures textures[kObjects];
  StadiumTextureEntry list[STADIUM_LIST_MAX];
  int listCount;
  D3DMATRIX goalMatrix[2];
  GoalPart goalParts[8];
  // Encoded the same way as the goalParts indices.
  int goalOrder[8];  // of the last drawing: goal-part record numbers, part x 2 + goal
  bool big;
  bool night;
  char stadiumName[16];
  char pitchModel[64];
  char textureFolder[64];
};
StadiumState gStadium;

// Case-insensitive exact match; the "#" wildcard is checked apart from this, with strcmp.
bool Matches(const char* pattern, const char* name) { return StrICmp(pattern, name) == 0; }

// A name shorter than the prefix fails at its terminator, since that byte differs from the prefix
// character. "Crowd3" starts with "crowd".
bool StartsWith(const char* name, const char* prefix) {
  for (; *prefix; ++prefix, ++name)
    if (std::tolower(static_cast<unsigned char>(*name)) != std::tolower(static_cast<unsigned char>(*prefix)))
      return false;
  return true;
}

// The pitch's stadium-to-world transform: the model files hold y up, the
// match z up; metres to pitch units; the centre spot at the origin.
void PlaceOnPitch(void* data) {
  // The translation comes last, so the centre spot lands on the pitch centre in pitch units.
  XYZData_RotateX(data, kStadiumPi / 2);
  XYZData_Scale(data, kModelScale, kModelScale, kModelScale);
  XYZData_Translate(data, Pitch.centreX, Pitch.centreY, 0.0f);
}

enum class Place { Stadium, Ball, Goal, GroundMark, Flag };

// Loads one model, checks it, moves it into place and makes its object.
void LoadModel(int slot, const char* file, Place place, const char* folder, const StadiumTextureEntry* list,
               int count) {
  void* data = nullptr;
  const uint32_t size = PakLoadFile(file, &data, ManualFree);
  D3DObj_CheckXYZData(data, size);
  switch (place) {
    case Place::Stadium:
      PlaceOnPitch(data);
      break;
    case Place::Ball:
      // Only scaled; it is placed each frame by D3DStadium_DrawBall.
      XYZData_Scale(data, kBallScale, kBallScale, kBallScale);
      break;
    case Place::Goal:
      XYZData_RotateX(data, kStadiumPi / 2);
      XYZData_RotateZ(data, kStadiumPi / 2);
      // The width is scaled by half the mouth, matching the part centres at ±halfMouth.
      XYZData_Scale(data, (Pitch.goalPostMaxX - Pitch.goalPostMinX) / 2.0f, kGoalDepth, kGoalHeight);
      break;
    case Place::GroundMark:
      // The negative x scale mirrors the mark.
      XYZData_Scale(data, -kGroundMarkScale, kGroundMarkScale, kGroundMarkScale);
      break;
    case Place::Flag:
      XYZData_RotateX(data, kStadiumPi / 2);
      XYZData_RotateZ(data, kStadiumPi / 2);
      XYZData_Scale(data, kFlagScale, kFlagScale, kFlagScale);
      break;
  }
  // t lives in gStadium, so the user-data address handed to the object stays valid after this
  // returns.
  ModelTextures& t = gStadium.textures[slot];
  std::snprintf(t.folder, sizeof t.folder, "%s", folder);
  t.list = list;
  t.count = count;
  D3DObj_CreateObjectFromXYZData(&gStadium.objects[slot], data, size, D3DStadium_TextureCallback, &t, 0);
  FreeMemory(&data);
  LoadBar_AddProgress(1.0f);
}

// The ball's shadow: black at the shadow's alpha, drawn by the plain callback.
void LoadBallShadow() {
  void* data = nullptr;
  const uint32_t size = PakLoadFile("zvdata\\d3d\\simple\\model\\ballsha0.xyz", &data, ManualFree);
  D3DObj_CheckXYZData(data, size);
  XYZData_Scale(data, kBallScale, kBallScale, kBallScale);
  // Made black at the day or night shadow alpha before the object is created.
  D3DStadium_ColourShadowModel(data, D3DStadium_ShadowAlpha());
  D3DObj_CreateObjectFromXYZData(&gStadium.objects[kBallShadow], data, size, nullptr, &gStadium.shadowUser, 0);
  FreeMemory(&data);
  LoadBar_AddProgress(1.0f);
}

// The stadium's texture list, a text file beside its model.
void LoadTextureList(const char* file) {
  void* data = nullptr;
  const uint32_t size = PakLoadFile(file, &data, ManualFree);
  // The list must exist before the stadium model is created, because its callback consults the
  // list during creation.
  gStadium.listCount = D3DStadium_ParseTextureList(static_cast<const char*>(data), size, gStadium.list, STADIUM_LIST_MAX);
  FreeMemory(&data);
}

void SetWorld(const D3DMATRIX& m) { D3DSetTransformType(PLAT_TRANSFORM_WORLD, &m); }

void SetIdentityWorld() {
  D3DMATRIX identity;
  D3DMatrixIdentity(&identity);
  SetWorld(identity);
}

// Four little-endian signed 16-bit words starting at SETUP_STAND_KINDS.
int StandSum() {
  const uint8_t* setup = GetMatchSetupRecord();
  int sum = 0;
  for (int k = 0; k < 4; ++k) sum += static_cast<int16_t>(setup[SETUP_STAND_KINDS + 2 * k] |
                                                          setup[SETUP_STAND_KINDS + 2 * k + 1] << 8);
  return sum;
}

// Copies at most size - 1 bytes of [from, to) into out; false when it does
// not fit.
bool CopyField(const char* from, const char* to, char* out, size_t size) {
  // An empty field fails, and so does one that doesn't fit: with size 16, 15 characters fit and 16
  // fail.
  const size_t n = static_cast<size_t>(to - from);
  if (n == 0 || n >= size) return false;
  std::memcpy(out, from, n);
  out[n] = 0;
  return true;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

}  // namespace

// The objects' memory goes with the memory module's own reset.
void D3DStadium_Reset() {
  // Zeroes everything, object pointers included, without destroying them.
  gStadium = StadiumState{};
  gStadium.shadowUser.directory = "zvdata\\d3d\\simple\\textures";
}
REGISTER_RESET(RESET_PRESENTATION, D3DStadium_Reset);

bool D3DStadium_IsBig() { return StandSum() >= kBigStadiumStands; }
bool D3DStadium_IsNight() { return D3DGame_IsNightMatch(); }

int D3DStadium_CrowdLevel() {
  // A byte, so never negative; anything above 3 is drawn as a full crowd.
  const int level = GetMatchSetupRecord()[SETUP_CROWD_LEVEL];
  if (level > 3) {
    std::printf("D3DStadium_CrowdLevel(): crowd level %d outside 0-3, a full crowd is drawn\n", level);
    return 3;
  }
  return level;
}

uint8_t D3DStadium_ShadowAlpha() { return D3DStadium_IsNight() ? kNightShadowAlpha : kDayShadowAlpha; }

// In each texture record of the file data, zeroes bytes 64-66 and writes alpha to byte 67.
void D3DStadium_ColourShadowModel(void* xyzData, uint8_t alpha) {
  uint8_t* d = static_cast<uint8_t*>(xyzData);
  const XYZ0Table textures = XYZ0ReadHeader(d).textures;
  for (uint32_t t = 0; t < textures.count; ++t) {
    uint8_t* record = d + textures.offset + static_cast<size_t>(t) * textures.recordSize;
    record[64] = record[65] = record[66] = 0;
    record[67] = alpha;
  }
}

// Each line needs exactly "part texture flag", with flag 0 or 1. "#" as part or texture is a
// wildcard for D3DStadium_BestEntry, so "# grass 0" is a valid entry.
int D3DStadium_ParseTextureList(const char* text, size_t size, StadiumTextureEntry* list, int maxEntries) {
  int count = 0, lineNumber = 0;
  size_t at = 0;
  while (at < size) {
    size_t end = at;
    while (end < size && text[end] != '\n' && text[end] != 0) ++end;
    ++lineNumber;
    const char* p = text + at;
    const char* const lineEnd = text + end;
    // A zero byte ends the whole text; otherwise parsing goes on after the newline.
    at = end < size && text[end] == 0 ? size : end + 1;  // a zero byte ends the text
    // Anything from a ';' on is a remark.
    const char* stop = p;
    while (stop < lineEnd && *stop != ';') ++stop;
    const char* fields[4];
    const char* fieldEnds[4];
    int n = 0;
    for (const char* c = p; c < stop;) {
      while (c < stop && IsBlank(*c)) ++c;
      if (c >= stop) break;
      // A fifth field stops the scan with n = 5, which rejects the line.
      if (n == 4) {
        ++n;
        break;
      }
      fields[n] = c;
      while (c < stop && !IsBlank(*c)) ++c;
      fieldEnds[n++] = c;
    }
    if (n == 0) continue;                                         // blank or remark
    // A first field opening with "//" marks a remark line.
    if (fieldEnds[0] - fields[0] >= 2 && fields[0][0] == '/' && fields[0][1] == '/') continue;
    StadiumTextureEntry e{};
    bool good = n == 3 && CopyField(fields[0], fieldEnds[0], e.part, sizeof e.part) &&
                CopyField(fields[1], fieldEnds[1], e.texture, sizeof e.texture) && fieldEnds[2] - fields[2] == 1 &&
                (fields[2][0] == '0' || fields[2][0] == '1');
    if (!good) {
      // A line that opens with '#' and is no entry is a remark.
      if (fields[0][0] != '#')
        std::printf("D3DStadium_ParseTextureList(): line %d is not \"part texture flag\", skipped\n", lineNumber);
      continue;
    }
    e.flag = fields[2][0] - '0';
    // Entries past maxEntries are dropped, with one message, along with the rest of the text.
    if (count == maxEntries) {
      std::printf("D3DStadium_ParseTextureList(): more than %d entries, line %d on skipped\n", maxEntries,
                  lineNumber);
      break;
    }
    list[count++] = e;
  }
  return count;
}

// Scores: texture equal 8, texture "#" 2; part equal 4, part "#" 1. For part "stands" and texture
// "grass", "# grass 0" scores 9 and "stands grass 1" 12, so the latter wins. Ties keep the earlier
// entry; no match gives -1.
int D3DStadium_BestEntry(const StadiumTextureEntry* list, int count, const char* texture, const char* part) {
  int best = -1, bestScore = 0;
  for (int i = 0; i < count; ++i) {
    int score = Matches(list[i].texture, texture) ? 8 : (std::strcmp(list[i].texture, "#") == 0 ? 2 : 0);
    score += Matches(list[i].part, part) ? 4 : (std::strcmp(list[i].part, "#") == 0 ? 1 : 0);
    if (score > bestScore) {
      bestScore = score;
      best = i;
    }
  }
  return best;
}

bool D3DStadium_TextureFileName(const char* folder, const char* texture, char* out, size_t size) {
  int written;
  // For folder "stadium\textures\stad2d", texture "crowd1" and crowd level 1, this gives
  // "stadium\textures\stad2d\crowd1\1_2.gfx". Textures starting "main" go into the folder's ENG
  // subfolder.
  if (StartsWith(texture, "crowd"))
    written = std::snprintf(out, size, "%s\\%s\\%s.gfx", folder, texture, kCrowdVariants[D3DStadium_CrowdLevel()]);
  else if (StartsWith(texture, "main"))
    written = std::snprintf(out, size, "%s\\ENG\\%s.gfx", folder, texture);
  else
    written = std::snprintf(out, size, "%s\\%s.gfx", folder, texture);
  // False when the name is cut or formatting fails.
  return written >= 0 && static_cast<size_t>(written) < size;
}

// Reasons: 1 groups in list order (then by texture name); 2 the texture from
// the plain-texture table with the group's alpha and two-sided flags; 3
// nothing (the tables own the textures, see the top of the file); 4 the
// group's states and texture; 5 an untextured group: no flags.
int D3DStadium_TextureCallback(const D3DObjRequest* request, D3DObjAnswer* answer) {
  const ModelTextures* t = static_cast<const ModelTextures*>(request->userData);
  // Every model made with this callback passes its ModelTextures as user data.
  if (!t) ABORT("D3DStadium_TextureCallback(): no model textures passed");
  switch (request->reason) {
    case D3DOBJ_TEXTURECOMPARE: {
      // Groups sort by their best list entry; groups with no entry (-1) come first, and groups
      // with the same entry sort by texture name.
      const int a = D3DStadium_BestEntry(t->list, t->count, request->textureA, request->textureASecond);
      const int b = D3DStadium_BestEntry(t->list, t->count, request->textureB, request->textureBSecond);
      if (a != b) {
        answer->compare = a < b ? -1 : 1;
      } else {
        const int c = std::strcmp(request->textureA, request->textureB);
        answer->compare = c < 0 ? -1 : (c > 0 ? 1 : 0);
      }
      return 1;
    }
    case D3DOBJ_TEXTURECREATE: {
      char file[KIT_PLAIN_NAME_SIZE];
      if (!D3DStadium_TextureFileName(t->folder, request->textureA, file, sizeof file))
        FatalError("Error: D3DStadium_TextureCallback(): texture name too long '%s'\n", request->textureA);
      // The table loads one texture per file name, so groups naming the same file share it.
      const int index = NORMTEXT_LoadTexture(file);
      int32_t flags = 0;
      const int handle = TexD3D_GetTexture(index);
      // With no valid handle, the alpha flag is not set.
      if (handle >= 0) {
        const ColFmt* format = D3DTexGetTextureFormat(D3DTexReadTextureFormat(handle));
        if (format && format->alpha.bits > 0) flags |= kGroupAlpha;
      }
      const int entry = D3DStadium_BestEntry(t->list, t->count, request->textureA, request->textureASecond);
      // The two-sided flag comes from the list; alpha comes from the texture's own format.
      if (entry >= 0 && t->list[entry].flag == 1) flags |= kGroupTwoSided;
      answer->value1 = index;
      answer->value2 = flags;
      return 1;
    }
    case D3DOBJ_TEXTUREDESTROY:
      return 1;
    case D3DOBJ_TEXTURESET:
      // The states are set from the flags that TEXTURECREATE stored in value2.
      D3DGame_SetAlphaBlend((request->value2 & kGroupAlpha) != 0);
      D3DGame_SetTwoSided((request->value2 & kGroupTwoSided) != 0);
      D3DTexSetCurrentHandle(TexD3D_GetTexture(request->value1));
      return 1;
    case D3DOBJ_TEXTURENONE:
      // An untextured group turns both states off, so a previous group's states don't carry over.
      D3DGame_SetAlphaBlend(false);
      D3DGame_SetTwoSided(false);
      return 1;
    default:
      return 0;
  }
}

void D3DStadium_Load() {
  D3DStadium_Free();
  gStadium.big = D3DStadium_IsBig();
  gStadium.night = D3DStadium_IsNight();
  BigStadiumFlag = gStadium.big ? 1 : 0;
  // Picks the day or night texture set, for example "stadium\textures\bigstadn".
  const char suffix = gStadium.night ? 'n' : 'd';
  std::snprintf(gStadium.stadiumName, sizeof gStadium.stadiumName, "%s", gStadium.big ? "bigstad" : "stad2");
  // Ten units, one for each of the ten objects LoadModel and LoadBallShadow add.
  LoadBar_StartBlock(kObjects, 1.0f);

  char file[96];
  std::snprintf(file, sizeof file, "zvdata\\d3d\\stadium\\models\\%s.lst", gStadium.stadiumName);
  LoadTextureList(file);
  std::snprintf(gStadium.textureFolder, sizeof gStadium.textureFolder, "stadium\\textures\\%s%c", gStadium.stadiumName, suffix);
  std::snprintf(file, sizeof file, "zvdata\\d3d\\stadium\\models\\%s.xyz", gStadium.stadiumName);
  LoadModel(kStadium, file, Place::Stadium, gStadium.textureFolder, gStadium.list, gStadium.listCount);

  // The mip-map setting chooses between the newgrass and lowgrass pitch models.
  const bool mipMaps = VideoConfigWord(VideoConfig, VIDEO_CONFIG_MIP_MAP) != 0;
  std::snprintf(gStadium.pitchModel, sizeof gStadium.pitchModel, "zvdata\\d3d\\stadium\\models\\%s.xyz",
                mipMaps ? "newgrass" : "lowgrass");
  LoadModel(kPitch, gStadium.pitchModel, Place::Stadium, gStadium.night ? "stadium\\textures\\pitchn" : "stadium\\textures\\pitchd",
            nullptr, 0);

  LoadModel(kBall, "zvdata\\d3d\\simple\\model\\116ball.xyz", Place::Ball, "simple\\textures", nullptr, 0);
  LoadBallShadow();

  // Goal 0 stands at maxY as modelled; goal 1 is turned half a turn and stands at minY.
  D3DMatrixTranslation(&gStadium.goalMatrix[0], Pitch.centreX, Pitch.maxY, 0.0f);
  D3DMATRIX turn, move;
  D3DMatrixRotateZ(&turn, kStadiumPi);
  D3DMatrixTranslation(&move, Pitch.centreX, Pitch.minY, 0.0f);
  D3DMatrixMultiply(&gStadium.goalMatrix[1], &turn, &move);
  const float halfMouth = (Pitch.goalPostMaxX - Pitch.goalPostMinX) / 2.0f;
  // Local centres of the back, top, left and right parts, moved into world space for sorting.
  const D3DVECTOR centres[4] = {{0, kGoalDepth, 0}, {0, 0, kGoalHeight}, {-halfMouth, 0, 0}, {halfMouth, 0, 0}};
  for (int part = 0; part < 4; ++part) {
    std::snprintf(file, sizeof file, "zvdata\\d3d\\stadium\\models\\misc\\goal\\%s.xyz", kGoalPartFiles[part]);
    LoadModel(kGoalParts + part, file, Place::Goal, "stadium\\textures\\goal", nullptr, 0);
    for (int goal = 0; goal < 2; ++goal) {
      // Record part × 2 + goal: the back of goal 1 is record 1, the left of goal 0 is record 4.
      GoalPart& r = gStadium.goalParts[part * 2 + goal];
      D3DVectorTransform(&r.centre, &centres[part], 1.0f, &gStadium.goalMatrix[goal]);
      r.part = part;
      r.goal = goal;
      r.distance = 0;
    }
  }

  LoadModel(kGroundMark, "zvdata\\d3d\\simple\\model\\bollocks.xyz", Place::GroundMark, "simple\\textures", nullptr,
            0);
  LoadModel(kFlag, "zvdata\\d3d\\stadium\\models\\misc\\flag\\flag.xyz", Place::Flag, "stadium\\textures", nullptr,
            0);
  LoadBar_EndBlock();
}

// Only the objects go; the list, names and goal records stay until the next load or reset.
void D3DStadium_Free() {
  for (D3DObj*& o : gStadium.objects)
    if (o) D3DObj_DestroyObject(&o);
}

namespace {
void RenderAt(int slot, const D3DMATRIX& world) {
  // An object that failed to load, or was freed, is skipped.
  if (!gStadium.objects[slot]) return;
  SetWorld(world);
  D3DObj_Render(gStadium.objects[slot]);
}
}  // namespace

void D3DStadium_DrawPitch() {
  if (!gStadium.objects[kPitch]) return;
  // The pitch was placed at load, so it is drawn with the identity world.
  SetIdentityWorld();
  D3DObj_Render(gStadium.objects[kPitch]);
}

void D3DStadium_DrawStadium() {
  if (!gStadium.objects[kStadium]) return;
  // Lighting off and the z-buffer on, both still set after this returns.
  D3DGame_SetLighting(false);
  D3DGame_SetZBuffer(true);
  SetIdentityWorld();
  D3DObj_Render(gStadium.objects[kStadium]);
}

namespace {
// The ball's world point: across, along, height.
D3DVECTOR BallPoint() {
  const RenderObject& r = RenderObjects[OBJECT_BALL];
  return {r.x, r.y, r.height};
}
}  // namespace

void D3DStadium_DrawBall() {
  const D3DVECTOR p = BallPoint();
  D3DMATRIX roll, tilt, move, a, world;
  // The roll about z is applied first, then the tilt about y, then the move to the ball.
  D3DMatrixRotateZ(&roll, BallDrawAngles[0]);
  D3DMatrixRotateY(&tilt, -BallDrawAngles[1]);
  D3DMatrixTranslation(&move, p.x, p.y, p.z);
  D3DMatrixMultiply(&a, &roll, &tilt);
  D3DMatrixMultiply(&world, &a, &move);
  RenderAt(kBall, world);
}

void D3DStadium_DrawBallShadow() {
  if (!gStadium.objects[kBallShadow]) return;
  const D3DVECTOR p = BallPoint();
  D3DMATRIX world;
  // The ball's height is kept; D3DStadium_DrawShadow flattens it to the ground.
  D3DMatrixTranslation(&world, p.x, p.y, p.z);
  D3DStadium_DrawShadow(gStadium.objects[kBallShadow], world);
}

void D3DStadium_DrawGroundMark(float x, float y, float angle) {
  D3DMATRIX turn, move, world;
  D3DMatrixRotateZ(&turn, angle);
  D3DMatrixTranslation(&move, x, y, 0.0f);
  D3DMatrixMultiply(&world, &turn, &move);
  RenderAt(kGroundMark, world);
}

void D3DStadium_DrawCornerFlags() {
  if (!gStadium.objects[kFlag]) return;
  D3DGame_SetZBuffer(true);
  const float corners[4][2] = {{static_cast<float>(Pitch.minX), static_cast<float>(Pitch.minY)},
                               {static_cast<float>(Pitch.minX), static_cast<float>(Pitch.maxY)},
                               {static_cast<float>(Pitch.maxX), static_cast<float>(Pitch.minY)},
                               {static_cast<float>(Pitch.maxX), static_cast<float>(Pitch.maxY)}};
  for (const auto& c : corners) {
    D3DMATRIX world;
    D3DMatrixTranslation(&world, c[0], c[1], 0.0f);
    RenderAt(kFlag, world);
  }
  // The world goes back to identity for the next drawing.
  SetIdentityWorld();
}

void D3DStadium_DrawGoals() {
  D3DGame_SetZBuffer(true);
  // Depth is tested but not written, so the see-through goal parts don't hide each other; writing
  // is restored at the end.
  D3DSetRenderState(PLAT_RS_ZWRITEENABLE, 0);
  for (GoalPart& r : gStadium.goalParts) r.distance = D3DCamera_DistanceFromEye(r.centre.x, r.centre.y, r.centre.z);
  // Insertion sort by increasing distance (stable: equal distances keep
  // their load order).
  GoalPart sorted[8];
  int n = 0;
  for (const GoalPart& r : gStadium.goalParts) {
    int at = n++;
    // Strict '>' keeps equal distances in record order, so the nearest part is drawn first.
    while (at > 0 && sorted[at - 1].distance > r.distance) {
      sorted[at] = sorted[at - 1];
      --at;
    }
    sorted[at] = r;
  }
  for (int i = 0; i < n; ++i) {
    gStadium.goalOrder[i] = sorted[i].part * 2 + sorted[i].goal;
    RenderAt(kGoalParts + sorted[i].part, gStadium.goalMatrix[sorted[i].goal]);
  }
  SetIdentityWorld();
  D3DSetRenderState(PLAT_RS_ZWRITEENABLE, 1);
}

D3DMATRIX D3DStadium_DayShadowMatrix() {
  D3DMATRIX m;
  D3DMatrixIdentity(&m);
  // With row vectors this gives x' = x + z, y' = y + z, z' = 0: a point at height 10 lands on the
  // ground moved 10 in x and 10 in y.
  m._31 = 1.0f;
  m._32 = 1.0f;
  m._33 = 0.0f;
  return m;
}

D3DMATRIX D3DStadium_NightShadowMatrix(const D3DVECTOR& position, const D3DVECTOR& light) {
  const float dx = position.x - Pitch.centreX - light.x;
  const float dy = position.y - Pitch.centreY - light.y;
  const float dz = position.z - light.z;
  D3DMATRIX m;
  D3DMatrixIdentity(&m);
  m._33 = 0.0f;
  // An object level with the lamp casts no shadow on the ground.
  if (dz != 0.0f) {
    // Projects away from the lamp. For a lamp 713 across and 584 up and an object at the centre at
    // height 10: dz = -574, dx = -713, so _31 ≈ -1.242 and the point lands about 12.4 toward -x.
    m._31 = -dx / dz;
    m._32 = -dy / dz;
  }
  return m;
}

const D3DVECTOR* D3DStadium_Floodlights() { return gStadium.big ? kBigFloodlights : kSmallFloodlights; }

void D3DStadium_DrawShadow(const D3DObj* object, const D3DMATRIX& world) {
  if (!object) return;
  D3DMATRIX m;
  // By day, one shadow is drawn, sheared; by night, one is drawn per floodlight.
  if (!gStadium.night) {
    const D3DMATRIX shear = D3DStadium_DayShadowMatrix();
    D3DMatrixMultiply(&m, &world, &shear);
    SetWorld(m);
    D3DObj_Render(object);
    return;
  }
  // The object's position is the translation row of its world matrix.
  const D3DVECTOR position{world._41, world._42, world._43};
  const D3DVECTOR* lights = D3DStadium_Floodlights();
  for (int i = 0; i < 4; ++i) {
    // A light level with the object is skipped, since it casts no ground shadow.
    if (position.z == lights[i].z) continue;
    const D3DMATRIX shear = D3DStadium_NightShadowMatrix(position, lights[i]);
    D3DMatrixMultiply(&m, &world, &shear);
    SetWorld(m);
    D3DObj_Render(object);
  }
}

// An index outside 0-7 gives -1; otherwise the record number drawn in that place.
int D3DStadium_GoalDrawOrder(int i) { return i >= 0 && i < 8 ? gStadium.goalOrder[i] : -1; }
const D3DObj* D3DStadium_Object(int n) { return n >= 0 && n < kObjects ? gStadium.objects[n] : nullptr; }
const char* D3DStadium_StadiumName() { return gStadium.stadiumName; }
const char* D3DStadium_PitchModelName() { return gStadium.pitchModel; }
const char* D3DStadium_TextureFolder() { return gStadium.textureFolder; }

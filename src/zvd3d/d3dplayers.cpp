// The 35 people of the 3D match (see d3dplayers.h).
//
// The kit textures belong to the team texture table and the kit loader's
// per-person slots; the models only keep the slot of each group, so
// destroying a model frees no texture.
#include "zvd3d/d3dplayers.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/bytes.h"
#include "engine/debug.h"
#include "engine/dxd3d.h"
#include "engine/dxd3dtex.h"
#include "engine/mem_win.h"
#include "engine/pakfile.h"
#include "engine/reset.h"
#include "gamecode/matchobj.h"
#include "gamecode/matchstate.h"
#include "gamecode/motion.h"
#include "gamecode/officials.h"
#include "render256/kitload.h"
#include "render256/pccamera.h"
#include "engine/loading_bar.h"
#include "platform/plat3d.h"
#include "render256/vidopt.h"
#include "engine/d3dcamera.h"
#include "zvd3d/d3dstadium.h"
#include "render256/d3dtex.h"

// Tag used by this file's fatal-error reports.
#define ABORT_FILE "d3dplayers"

namespace {

constexpr float kPi = 3.14159265358979f;
// Every motion frame poses 21 bones, so each pre-converted table holds frames × 21 matrices,
// stored frame by frame.
constexpr int kBones = 21;
constexpr int kPeople = 35;
// Byte offset in a motion frame of the float that PersonWorld adds to the person's height.
constexpr int kFrameHeightOffset = 8;
// The referee's card pose: only this motion, during a booking or sending-off, selects the kind-2
// model.
constexpr int kShowCardMotion = 60;
constexpr uint32_t kRedCard = 0xffcc0000u, kYellowCard = 0xffcccc00u;
// The body sphere for culling sits 10 above the person's height with radius 15; the shadow test
// uses lift 0 and the wider radius 30.
constexpr float kBodyLift = 10.0f, kBodyRadius = 15.0f, kShadowRadius = 30.0f;
// Motions whose bone matrices are converted once at load; a motion's position here is its index
// into converted[].
constexpr int kPreconverted[4] = {0, 10, 12, 13};

const char* const kKindNames[D3DPLAYER_KINDS] = {"player", "keeper", "referee"};
const char* const kLevelNames[D3DPLAYER_LEVELS] = {"500man", "300man", "200man", "100man", "60man"};

// Distance over zoom from which each coarser level is used, per model-detail
// setting.
const float kLevelFrom[3][D3DPLAYER_LEVELS - 1] = {{23, 56, 100, 150}, {46, 112, 200, 300}, {93, 225, 400, 600}};

// All of the module's state; models and anims share the [kind][level] indexing and are created and
// freed in pairs.
struct PlayersState {
  D3DObj* models[D3DPLAYER_KINDS][D3DPLAYER_LEVELS];
  D3DAnim* anims[D3DPLAYER_KINDS][D3DPLAYER_LEVELS];
  D3DObj* shadow;
  D3DAnim* shadowAnim;
  // Passed as user data to the shadow object, which has no texture callback; its directory is set
  // in D3DPlayers_Reset.
  D3DObjBasicUserData shadowUser;
  std::vector<D3DMATRIX> converted[4];  // frames x 21 bone matrices
  // The person being rendered, set just before D3DObj_Render so the TEXTURESET callback picks that
  // person's kit.
  int currentObject;
  // badPoseLogged limits the log to one message per load; badPoses counts every refusal.
  bool badPoseLogged;
  int badPoses;
  int drawn;
  int levelCount[D3DPLAYER_LEVELS];
  int shadowsDrawn;
};
PlayersState gPlayers;

// Linear search; -1 for every other motion, which makes D3DPlayers_SetPose convert the frame on
// the spot.
int PreconvertedIndex(int motion) {
  for (int i = 0; i < 4; ++i)
    if (kPreconverted[i] == motion) return i;
  return -1;
}

// Bone 0 stays as it is; bone b turns by minus its three angle bytes.
void FrameBones(const uint8_t* frame, D3DMATRIX* bones) {
  // Bone 0 gets the identity whatever the frame holds.
  D3DMatrixIdentity(&bones[0]);
  // A byte of 128 is half a turn: byte 64 gives -pi/2. X takes the byte at 26 + 3b, Y the one at
  // 25 + 3b and Z the one at 24 + 3b.
  for (int b = 1; b < kBones; ++b)
    D3DMatrixRotateXYZ(&bones[b], -static_cast<float>(frame[26 + 3 * b]) * kPi / 128,
                       -static_cast<float>(frame[25 + 3 * b]) * kPi / 128,
                       -static_cast<float>(frame[24 + 3 * b]) * kPi / 128);
}

// Case-insensitive: OR-ing 0x20 lowers an ASCII capital, so "home.GFX" matches. A name shorter
// than four characters never matches.
bool EndsWithGfx(const char* name) {
  const size_t n = std::strlen(name);
  return n >= 4 && (name[n - 4] == '.') && (name[n - 3] | 0x20) == 'g' && (name[n - 2] | 0x20) == 'f' &&
         (name[n - 1] | 0x20) == 'x';
}

// Loads and checks a model; the managed block belongs to *owner (the
// memory list keeps the owner's address, so it must outlive the block).
uint32_t LoadModelData(const char* file, void** owner) {
  // The file is loaded for manual freeing, so the caller must call FreeMemory once the object and
  // animation are made.
  const uint32_t size = PakLoadFile(file, owner, ManualFree);
  D3DObj_CheckXYZData(*owner, size);
  return size;
}

// The world matrix of a person: turned to his facing (our models face along
// +y, a quarter turn from the body drawFacing measures from), then moved to
// his place lifted by the frame's height offset.
D3DMATRIX PersonWorld(const RenderObject& r, const uint8_t* frame) {
  D3DMATRIX turn, move, world;
  // Facing is in 256ths of a turn: (drawFacing + quarter turn) × pi/128, negated.
  D3DMatrixRotateZ(&turn, -static_cast<float>(r.drawFacing + MODEL_FRONT_QUARTER_TURN) * kPi / 128);
  D3DMatrixTranslation(&move, r.x, r.y, r.height + LoadF32(frame + kFrameHeightOffset));
  // The turn comes before the move, so the model spins about its own origin and is then placed.
  D3DMatrixMultiply(&world, &turn, &move);
  return world;
}

// The visibility of the 35 people at once.
void TestVisibility(float lift, float radius, uint32_t* results) {
  // Gathers the 35 sphere centres so that one batched call tests them all; results[i] belongs to
  // RenderObjects[i].
  D3DVECTOR centres[kPeople];
  float radii[kPeople];
  for (int i = 0; i < kPeople; ++i) {
    const RenderObject& r = RenderObjects[i];
    centres[i] = {r.x, r.y, r.height + lift};
    radii[i] = radius;
  }
  D3DComputeSphereVisibility(centres, radii, kPeople, results);
}

// A person is skipped when any bit of PLAT_CLIPINTERSECTION_ALL is set in his result.
bool Outside(uint32_t result) { return (result & PLAT_CLIPINTERSECTION_ALL) != 0; }

// The frame a person is posed from, or null (logged once) when his motion or
// frame lies outside the clips.
const uint8_t* PoseFrame(int object) {
  const RenderObject& r = RenderObjects[object];
  // The same lookup D3DPlayers_SetPose repeats; failures here count in badPoses too.
  const uint8_t* frame = GetMotionFrame(r.motion, r.motionFrame);
  if (!frame) {
    ++gPlayers.badPoses;
    if (!gPlayers.badPoseLogged) {
      gPlayers.badPoseLogged = true;
      std::printf("D3DPlayers: object %d has motion %d frame %d outside its clip; not drawn\n", object, r.motion,
                  r.motionFrame);
    }
  }
  return frame;
}

// Writes the colour into bytes 24-27 of every vertex of each untextured group. The model is
// shared, so the colour stays until the next write; each kind-2 draw writes it first.
void ColourUntextured(D3DObj* model, uint32_t colour) {
  for (uint32_t gi = 0; gi < model->groupCount; ++gi) {
    D3DObjGroup& group = model->groups[gi];
    if (!(group.flags & D3DOBJ_GROUP_UNTEXTURED)) continue;
    for (uint32_t v = 0; v < group.vertexCount; ++v)
      std::memcpy(group.vertices + static_cast<size_t>(v) * D3DOBJ_UNTEXTURED_VERTEX_SIZE + 24, &colour, 4);
  }
}

float CurrentZoom() {
  // An out-of-range camera index gives zoom 1. The result is held between 1 and 20.
  float zoom = CurrentCamera >= 0 && CurrentCamera < CAMERA_COUNT ? Cameras[CurrentCamera].zoom : 1.0f;
  if (!(zoom >= 1.0f)) zoom = 1.0f;  // also a zoom that is not a number
  if (zoom > 20.0f) zoom = 20.0f;
  return zoom;
}

}  // namespace

// The objects' memory goes with the memory module's own reset.
void D3DPlayers_Reset() {
  // Pointers are zeroed without destroying anything, so a later D3DPlayers_Free finds nothing to
  // free.
  for (auto& c : gPlayers.converted) c.clear();
  std::memset(gPlayers.models, 0, sizeof gPlayers.models);
  std::memset(gPlayers.anims, 0, sizeof gPlayers.anims);
  gPlayers.shadow = nullptr;
  gPlayers.shadowAnim = nullptr;
  gPlayers.shadowUser.directory = "zvdata\\d3d\\sskin\\textures";
  gPlayers.currentObject = 0;
  gPlayers.badPoseLogged = false;
  gPlayers.badPoses = 0;
  gPlayers.drawn = 0;
  std::memset(gPlayers.levelCount, 0, sizeof gPlayers.levelCount);
  gPlayers.shadowsDrawn = 0;
}
// Runs with the presentation reset.
REGISTER_RESET(RESET_PRESENTATION, D3DPlayers_Reset);

// Reasons: 2 the group's kit slot from its texture name; 4 the texture of
// (person being drawn, slot); 3 nothing (the team texture table owns the
// textures); 1 and 5 as the engine does them.
int D3DPlayers_TextureCallback(const D3DObjRequest* request, D3DObjAnswer* answer) {
  switch (request->reason) {
    case D3DOBJ_TEXTURECREATE: {
      // Eight bytes beyond the name size leave room for an appended ".gfx" and its terminator.
      char name[XYZ0_NAME_SIZE + 8];
      // "shirt" becomes "shirt.gfx"; "shirt.GFX" is kept as it is.
      std::snprintf(name, sizeof name, EndsWithGfx(request->textureA) ? "%s" : "%s.gfx", request->textureA);
      // The kit slot is returned as value1, and TEXTURESET later gets it back as request->value1.
      answer->value1 = KITPLR_GetTextureIndexFromName(name);
      answer->value2 = 0;
      return 1;
    }
    case D3DOBJ_TEXTUREDESTROY:
      return 1;
    case D3DOBJ_TEXTURESET:
      // One model thus shows each person's own kit: the slot is looked up for currentObject.
      D3DTexSetCurrentHandle(TexD3D_GetTexture(KITPLR_GetTexture(gPlayers.currentObject, request->value1)));
      return 1;
    default:
      return 0;
  }
}

void D3DPlayers_Load() {
  // Frees first, so loading again over a loaded match is allowed.
  D3DPlayers_Free();

  // The outer block covers the kits' inner block and then the models, whose 15 steps of 1/15 add
  // up to 1.
  LoadBar_StartBlock(2.0f, 1.0f);
  // The ramps exist only while the kit textures load, and are freed straight after.
  TexD3D_AllocRamps();
  TexD3D_SetMatchRamps();
  KITPLR_ResetTextures();
  LoadBar_StartBlock(1.0f, 1.0f);
  KIT_LoadTextures();
  LoadBar_EndBlock();
  TexD3D_FreeRamps();

  D3DPlayers_LoadModels();
  LoadBar_EndBlock();
}

void D3DPlayers_LoadModels() {
  // Frees too, so the models can be reloaded without the kits.
  D3DPlayers_Free();
  // A new load may log one bad pose again and starts its count from zero.
  gPlayers.badPoseLogged = false;
  gPlayers.badPoses = 0;
  for (int kind = 0; kind < D3DPLAYER_KINDS; ++kind)
    for (int level = 0; level < D3DPLAYER_LEVELS; ++level) {
      char file[96];
      // For example kind 1, level 0 gives "zvdata\d3d\sskin\models\keeper\500man.xyz".
      std::snprintf(file, sizeof file, "zvdata\\d3d\\sskin\\models\\%s\\%s.xyz", kKindNames[kind], kLevelNames[level]);
      uint32_t size = 0;
      void* data = nullptr;
      size = LoadModelData(file, &data);
      D3DObj_CreateObjectFromXYZData(&gPlayers.models[kind][level], data, size, D3DPlayers_TextureCallback, nullptr,
                                     D3DOBJ_INDEXED | D3DOBJ_KEEP_POINTS);
      // The animation is built from the same file data as the object, before that data is freed.
      D3DAnim_CreateAnimData(&gPlayers.anims[kind][level], gPlayers.models[kind][level], data, size);
      FreeMemory(&data);
      LoadBar_AddProgress(1.0f / (D3DPLAYER_KINDS * D3DPLAYER_LEVELS));
    }

  for (int i = 0; i < 4; ++i) {
    const int frames = GetMotionFrames(kPreconverted[i]);
    // A clip of 30 frames gets 630 matrices; a clip reporting no frames gets an empty table, and
    // D3DPlayers_SetPose then converts on the spot.
    gPlayers.converted[i].assign(static_cast<size_t>(frames > 0 ? frames : 0) * kBones, D3DMATRIX{});
    for (int f = 0; f < frames; ++f)
      FrameBones(GetMotionFrame(kPreconverted[i], f), &gPlayers.converted[i][static_cast<size_t>(f) * kBones]);
  }

  void* data = nullptr;
  const uint32_t size = LoadModelData("zvdata\\d3d\\sskin\\models\\shadow\\60shad.xyz", &data);
  // Colouring has to happen in the file data, before the object is made from it.
  D3DStadium_ColourShadowModel(data, D3DStadium_ShadowAlpha());
  D3DObj_CreateObjectFromXYZData(&gPlayers.shadow, data, size, nullptr, &gPlayers.shadowUser, D3DOBJ_INDEXED | D3DOBJ_KEEP_POINTS);
  D3DAnim_CreateAnimData(&gPlayers.shadowAnim, gPlayers.shadow, data, size);
  FreeMemory(&data);

  // Also set by D3DStadium_Load; both read the same stand sum.
  BigStadiumFlag = D3DStadium_IsBig() ? 1 : 0;
}

void D3DPlayers_Free() {
  for (auto& c : gPlayers.converted) {
    c.clear();
    // Releases the vectors' storage, not only their contents.
    c.shrink_to_fit();
  }
  for (int kind = 0; kind < D3DPLAYER_KINDS; ++kind)
    for (int level = 0; level < D3DPLAYER_LEVELS; ++level) {
      // The null checks allow Free before any load and after a reset.
      if (gPlayers.anims[kind][level]) D3DAnim_FreeAnimData(&gPlayers.anims[kind][level]);
      if (gPlayers.models[kind][level]) D3DObj_DestroyObject(&gPlayers.models[kind][level]);
    }
  if (gPlayers.shadowAnim) D3DAnim_FreeAnimData(&gPlayers.shadowAnim);
  if (gPlayers.shadow) D3DObj_DestroyObject(&gPlayers.shadow);
}

bool D3DPlayers_SetPose(int motion, int frame, D3DAnim* anim) {
  const uint8_t* data = GetMotionFrame(motion, frame);
  // A missing anim counts as a bad pose too.
  if (!data || !anim) {
    ++gPlayers.badPoses;
    if (!gPlayers.badPoseLogged) {
      gPlayers.badPoseLogged = true;
      std::printf("D3DPlayers_SetPose(): motion %d frame %d lies outside the clips; nothing posed\n", motion, frame);
    }
    return false;
  }
  const int pre = PreconvertedIndex(motion);
  D3DMATRIX bones[kBones];
  const D3DMATRIX* use = bones;
  // The table is used only if the whole frame lies inside it. With 30 frames (630 matrices), frame
  // 29 needs 630 and is used; any later frame is converted from its data.
  if (pre >= 0 && static_cast<size_t>(frame + 1) * kBones <= gPlayers.converted[pre].size())
    use = &gPlayers.converted[pre][static_cast<size_t>(frame) * kBones];
  else
    FrameBones(data, bones);
  // All 21 bones are converted from bone 0, then applied to the object the anim was made for.
  D3DAnim_ConvertPoints(anim, use, 0, kBones);
  D3DAnim_ApplyConvPoints2Object(anim);
  return true;
}

int D3DPlayers_DetailLevel(int modelDetail, float distanceOverZoom) {
  const int row = modelDetail < 0 ? 0 : (modelDetail > 2 ? 2 : modelDetail);
  int level = 0;
  while (level < D3DPLAYER_LEVELS - 1 && distanceOverZoom >= kLevelFrom[row][level]) ++level;
  return level;
}

int D3DPlayers_ModelKind(int object, uint32_t* cardColour) {
  if (cardColour) *cardColour = 0;
  // Only objects from OBJECT_REFEREE up can return kind 2, and only while the referee's action is
  // a booking or sending-off.
  if (object >= OBJECT_REFEREE && object < kPeople) {
    const int state = MatchObjects[OBJECT_REFEREE].action;
    if (RenderObjects[object].motion == kShowCardMotion && (state == OFFICIALS_BOOKING || state == OFFICIALS_SENDING_OFF)) {
      if (cardColour) *cardColour = state == OFFICIALS_SENDING_OFF ? kRedCard : kYellowCard;
      return 2;
    }
    return 0;
  }
  // The first slot of each side is the keeper.
  if (object == SideSlots[0][0] || object == SideSlots[1][0]) return 1;
  return 0;
}

void D3DPlayers_Draw() {
  // Counters cover only this call, for the test readouts.
  gPlayers.drawn = 0;
  std::memset(gPlayers.levelCount, 0, sizeof gPlayers.levelCount);
  uint32_t visible[kPeople];
  TestVisibility(kBodyLift, kBodyRadius, visible);
  const float zoom = CurrentZoom();
  for (int object = 0; object < kPeople; ++object) {
    const RenderObject& r = RenderObjects[object];
    // Motion -1 marks a person not to draw.
    if (Outside(visible[object]) || r.motion == -1) continue;
    const uint8_t* frame = PoseFrame(object);
    if (!frame) continue;
    uint32_t card = 0;
    const int kind = D3DPlayers_ModelKind(object, &card);
    // Dividing by the zoom picks a finer level when zoomed in: distance 300 at zoom 4 counts as
    // 75.
    const float distance = D3DCamera_DistanceFromEye(r.x, r.y, r.height) / zoom;
    const int level = D3DPlayers_DetailLevel(ModelDetail, distance);
    D3DObj* model = gPlayers.models[kind][level];
    D3DAnim* anim = gPlayers.anims[kind][level];
    // A model missing at this level (not loaded) is skipped.
    if (!model || !anim) continue;
    const D3DMATRIX world = PersonWorld(r, frame);
    // Posed after choosing the level, since each level's model has its own anim data.
    D3DPlayers_SetPose(r.motion, r.motionFrame, anim);
    if (kind == 2) ColourUntextured(model, card);
    // Must be set before rendering; the texture callback reads it.
    gPlayers.currentObject = object;
    D3DSetTransformType(PLAT_TRANSFORM_WORLD, &world);
    D3DObj_Render(model);
    ++gPlayers.drawn;
    ++gPlayers.levelCount[level];
  }
}

void D3DPlayers_DrawShadows() {
  gPlayers.shadowsDrawn = 0;
  // A single shadow model is posed and drawn for each person in turn.
  if (!gPlayers.shadow || !gPlayers.shadowAnim) return;
  uint32_t visible[kPeople];
  TestVisibility(0.0f, kShadowRadius, visible);
  for (int object = 0; object < kPeople; ++object) {
    const RenderObject& r = RenderObjects[object];
    if (Outside(visible[object]) || r.motion == -1) continue;
    const uint8_t* frame = PoseFrame(object);
    if (!frame) continue;
    const D3DMATRIX world = PersonWorld(r, frame);
    // The shadow takes the person's pose, so it follows his limbs; D3DStadium_DrawShadow then
    // flattens it onto the ground.
    D3DPlayers_SetPose(r.motion, r.motionFrame, gPlayers.shadowAnim);
    D3DStadium_DrawShadow(gPlayers.shadow, world);
    ++gPlayers.shadowsDrawn;
  }
}

int D3DPlayers_DrawnCount() { return gPlayers.drawn; }
// A level outside 0-4 gives 0.
int D3DPlayers_LevelCount(int level) { return level >= 0 && level < D3DPLAYER_LEVELS ? gPlayers.levelCount[level] : 0; }
int D3DPlayers_ShadowCount() { return gPlayers.shadowsDrawn; }
int D3DPlayers_BadPoseCount() { return gPlayers.badPoses; }
const D3DObj* D3DPlayers_Model(int kind, int level) {
  return kind >= 0 && kind < D3DPLAYER_KINDS && level >= 0 && level < D3DPLAYER_LEVELS ? gPlayers.models[kind][level]
                                                                                         : nullptr;
}

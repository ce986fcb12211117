// The 35 people of the 3D match: player, goalkeeper and referee models at
// five levels of detail, posed from the motion clips (the four commonest
// converted once at load), each textured with his own kit, and their shadows.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/d3danim.h"
#include "engine/d3dobj.h"

constexpr int D3DPLAYER_KINDS = 3;   // 0 player, 1 keeper, 2 referee
constexpr int D3DPLAYER_LEVELS = 5;  // 0 "500man" (finest) .. 4 "60man"

void D3DPlayers_Load();
// The part of D3DPlayers_Load after the kits: the 15 models (loading-bar
// progress 1/15 each), the four clips' matrices and the shadow model.
void D3DPlayers_LoadModels();
void D3DPlayers_Free();
void D3DPlayers_Draw();
void D3DPlayers_DrawShadows();
// Poses a model's animation data from a clip frame: the pre-converted
// matrices of clips 0, 10, 12, 13, else a conversion now. A motion or frame
// outside its clip poses nothing and answers false (logged once).
bool D3DPlayers_SetPose(int motion, int frame, D3DAnim* anim);
int D3DPlayers_TextureCallback(const D3DObjRequest* request, D3DObjAnswer* answer);

// The level of detail for a distance (already divided by the zoom) under a
// model-detail setting 0-2.
int D3DPlayers_DetailLevel(int modelDetail, float distanceOverZoom);
// The model kind of an object this frame (0 player, 1 keeper, 2 referee
// showing a card) and, for the referee, the card colour 0xAARRGGBB (0 none).
int D3DPlayers_ModelKind(int object, uint32_t* cardColour);
// Counts of the last D3DPlayers_Draw (tests): people drawn, and per level.
int D3DPlayers_DrawnCount();
int D3DPlayers_LevelCount(int level);
// Shadows drawn by the last D3DPlayers_DrawShadows, poses refused since the
// load, and a loaded model (tests).
int D3DPlayers_ShadowCount();
int D3DPlayers_BadPoseCount();
const D3DObj* D3DPlayers_Model(int kind, int level);

void D3DPlayers_Reset();

// Render-state setters of the 3D match: each turns one drawing switch of the
// match into the device's render states and texture-stage states, and
// D3DGame_SetDefaultStates puts every state the scene relies on back to the
// defaults before each group of objects is drawn.
#pragma once

// on: no culling; off: counter-clockwise faces culled.
void D3DGame_SetTwoSided(bool on);
// Stage 0 filtering: 0 point (mip point, min/mag point), 1 bi-linear (mip
// point, min/mag linear), 2 tri-linear (mip linear, min/mag linear). Any
// other value is taken as 0.
void D3DGame_SetTextureFilter(int smoothing);
void D3DGame_SetPerspective(bool on);
void D3DGame_SetLighting(bool on);
// on: blending by the source alpha; off: the source replaces the target.
void D3DGame_SetAlphaBlend(bool on);
// on: z test (less or equal) and z writes; off: neither.
void D3DGame_SetZBuffer(bool on);
// The scene defaults: z on, lighting and blending off, perspective on, the
// chosen texture smoothing, flat shading, counter-clockwise culling, no
// stencil, vertex colours as every material source, wrapped texture
// addresses; fog from 50 to 8000 units when fogging is on in the video
// options (black at night, white by day); no mip-map bias.
void D3DGame_SetDefaultStates();
// The match set-up's night flag (a midweek match is played under the
// floodlights).
bool D3DGame_IsNightMatch();

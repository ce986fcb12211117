// The sides' kit colours in the 5-6-5 form of the "Scanner" and "Commentary"
// views, which the software renderer's flat-shaded bodies are drawn in too.
#pragma once

#include <cstdint>

// The kit colour slots 1-3 of a side as RGB565, for the flat-shaded bodies.
uint16_t Overlay_GetTeamColour1(int side);
uint16_t Overlay_GetTeamColour2(int side);
uint16_t Overlay_GetTeamColour3(int side);
// An 8-bit kit RGB colour in the view's 5-6-5 form (through percentages).
uint16_t Overlay_KitColour565(int red, int green, int blue);
// Both sides' colours from the match set-up's kit designs.
void Overlay_TakeTeamColours();

// No colours taken (a registered reset).
void TeamColours_Reset();

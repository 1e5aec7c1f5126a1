// Colour conversion of planar 4:2:0 pictures and the table of picture sizes.
// The colour tables are filled once at start-up (InitYuvToRgbTables) before
// any thread converts.
#pragma once

#include <cstdint>

void InitYuvToRgbTables();
// Converts width x height pixels into RGBA bytes (red, green, blue, 255);
// a negative height converts bottom-up.
void ConvertYuv420ToRgba(uint8_t* dst, int dstPixelsPerRow, const uint8_t* y, const uint8_t* v, const uint8_t* u,
                         int yStride, int chromaStride, int width, int height);

// The index of width x height in the size table (0 when not found).
int FindResolutionIndex(int width, int height, int ntsc);
// The size at index 0-43; other indexes leave the outputs unchanged.
void GetResolution(int index, int* width, int* height, int ntsc);

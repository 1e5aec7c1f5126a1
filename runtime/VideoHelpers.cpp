#include "runtime/VideoHelpers.h"

namespace {

int g_yTable[256];
int g_uBlue[256];
int g_uGreen[256];
int g_vGreen[256];
int g_vRed[256];

struct Size {
    int w;
    int h;
};

const int kResolutionCount = 44;

// 50 Hz and 60 Hz tables differ only in the standard sizes.
const Size kPal[kResolutionCount] = {
    {160, 90},   {160, 128},  {176, 144},  {240, 192},  {320, 180},  {320, 240},  {352, 288},  {352, 576},
    {704, 288},  {480, 480},  {640, 360},  {640, 480},  {704, 576},  {800, 592},  {960, 576},  {960, 720},
    {1024, 768}, {1280, 720}, {1280, 800}, {1216, 1024}, {1280, 960}, {1280, 1024}, {1408, 1024}, {1600, 1024},
    {1600, 1200}, {1920, 1080}, {1920, 1200}, {1872, 1408}, {1920, 1440}, {2048, 1536}, {2336, 1752}, {2560, 1600},
    {2432, 2050}, {2560, 1920}, {2448, 2048}, {3744, 1408}, {2592, 2048}, {2752, 2208}, {3072, 2048}, {3296, 2472},
    {3840, 2160}, {4096, 2160}, {3648, 2736}, {4000, 3000},
};

Size Resolution(int index, int ntsc)
{
    Size s = kPal[index];
    if (ntsc) {
        switch (index) {
        case 2: s.h = 120; break;
        case 6: s.h = 240; break;
        case 7: s.h = 480; break;
        case 8: s.h = 240; break;
        case 12: s.h = 480; break;
        case 14: s.h = 480; break;
        default: break;
        }
    }
    return s;
}

inline uint8_t Clip(int v)
{
    if (v < 0)
        return 0;
    if (v > 0x1FFFFF)
        return 255;
    return static_cast<uint8_t>(v >> 13);
}

} // namespace

void InitYuvToRgbTables()
{
    for (int i = 0; i < 256; ++i) {
        g_yTable[i] = 9535 * (i - 16);
        g_uBlue[i] = 16531 * (i - 128);
        g_uGreen[i] = 3203 * (i - 128);
        g_vGreen[i] = 6660 * (i - 128);
        g_vRed[i] = 13074 * (i - 128);
    }
}

void ConvertYuv420ToRgba(uint8_t* dst, int dstPixelsPerRow, const uint8_t* y, const uint8_t* v, const uint8_t* u,
                         int yStride, int chromaStride, int width, int height)
{
    if (!dst || !y || !v || !u)
        return;
    const bool bottomUp = height < 0;
    const int rows = bottomUp ? -height : height;
    for (int pair = 0; pair < rows / 2; ++pair) {
        for (int half = 0; half < 2; ++half) {
            const int row = 2 * pair + half;
            const int outRow = bottomUp ? rows - 1 - row : row;
            const uint8_t* yRow = y + row * yStride;
            const uint8_t* vRow = v + pair * chromaStride;
            const uint8_t* uRow = u + pair * chromaStride;
            uint8_t* out = dst + static_cast<long>(outRow) * dstPixelsPerRow * 4;
            for (int block = 0; block < width / 2; ++block) {
                const int vr = g_vRed[vRow[block]];
                const int vg = g_vGreen[vRow[block]];
                const int ug = g_uGreen[uRow[block]];
                const int ub = g_uBlue[uRow[block]];
                for (int k = 0; k < 2; ++k) {
                    const int yy = g_yTable[yRow[2 * block + k]];
                    uint8_t* px = out + (2 * block + k) * 4;
                    px[0] = Clip(yy + vr);
                    px[1] = Clip(yy - vg - ug);
                    px[2] = Clip(yy + ub);
                    px[3] = 255;
                }
            }
        }
    }
}

int FindResolutionIndex(int width, int height, int ntsc)
{
    for (int i = 0; i < kResolutionCount; ++i) {
        Size s = Resolution(i, ntsc);
        if (s.w == width && s.h == height)
            return i;
    }
    return 0;
}

void GetResolution(int index, int* width, int* height, int ntsc)
{
    if (index < 0 || index >= kResolutionCount)
        return;
    Size s = Resolution(index, ntsc);
    if (width)
        *width = s.w;
    if (height)
        *height = s.h;
}

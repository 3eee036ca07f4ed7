// The write-out of a block of image pixels kept column by column into a picture's rows, the
// work behind Canvas::PutColumns. The block is turned by tiles: eight columns by eight rows at a
// time where the processor has AVX2, four by four with SSE2 everywhere else and for the edges.
// Each way is reachable by itself so that the tests hold every one to the same picture; the
// canvas takes the widest the processor runs.
#pragma once

#include <cstddef>
#include <cstdint>

namespace plat::column_block {

// The picture's pixels and the part of it written (right and bottom exclusive), already cut to
// the picture and its clip.
struct Target {
    std::uint32_t* Bits = nullptr;
    std::ptrdiff_t Stride = 0;  // pixels from one row to the next
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// The block: picture pixel (x, y) from Pixels[(x - X0) * Stride + (y - Y0)]. A pixel 0 (no
// colour's image pixel is) is no pixel.
struct Source {
    const std::uint32_t* Pixels = nullptr;
    int X0 = 0, Y0 = 0;
    std::ptrdiff_t Stride = 0;
};

// What a pixel 0 writes: the picture's own pixel (Keep) or the unset pixel.
struct Unset {
    bool Keep = true;
    std::uint32_t Pixel = 0;
};

enum class Path { SSE2, AVX2 };

// Whether this processor runs the path (SSE2 always).
bool Available(Path path);
// The widest path this processor runs, looked up once.
Path Best();
// Writes the target's pixels from the block by the path given (one this processor runs).
void Put(Path path, const Target& to, const Source& from, Unset unset);

}  // namespace plat::column_block

// The program's images as PNG bytes: the button faces (bitmap 6000) and the
// stopwatch icon (12131, at 32 × 32 and 16 × 16).
#pragma once

#include <span>
#include <vector>

// The first image of resource `id`, empty when there is none.
std::span<const unsigned char> FindImageResource(int id);

// Every image of resource `id`, largest first; an icon has one per size.
std::vector<std::span<const unsigned char>> FindImageResources(int id);

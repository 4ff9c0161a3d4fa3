// The bytes the program holds from operator new, counted by a replacement of
// the global operator new and delete, and the most it held since a reset.
#pragma once

#include <cstddef>

namespace memory_meter {

std::size_t HeldBytes();
std::size_t PeakBytes();
// The peak starts again from what is held now.
void ResetPeak();

}  // namespace memory_meter

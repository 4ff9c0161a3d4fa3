/*
 * Replaces the global operator new and delete with versions over malloc and free, keeping a
 * running total of the heap bytes held and its peak since the last reset.
 */
#include "bench/memory_meter.h"

#include <malloc.h>

#include <cstdlib>
#include <new>

namespace {

// The benchmarks run on one thread.
std::size_t Held = 0;
std::size_t Peak = 0;

void* Allocate(std::size_t size) {
  // malloc(0) may return null, which would pass for a failure.
  void* p = std::malloc(size ? size : 1);
  if (!p)
    return nullptr;
  // The usable size can exceed the request, but Release can read the same figure back from the
  // pointer alone.
  Held += malloc_usable_size(p);
  if (Held > Peak)
    Peak = Held;
  return p;
}

void Release(void* p) {
  if (!p)
    return;
  // Read before free, after which the pointer is invalid.
  Held -= malloc_usable_size(p);
  std::free(p);
}

}  // namespace

namespace memory_meter {

std::size_t HeldBytes() {
  return Held;
}
std::size_t PeakBytes() {
  return Peak;
}
void ResetPeak() {
  // Starts from Held, not zero, so Peak never falls below Held.
  Peak = Held;
}

}  // namespace memory_meter

void* operator new(std::size_t size) {
  if (void* p = Allocate(size))
    return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return Allocate(size);
}
void operator delete(void* p) noexcept {
  Release(p);
}
void operator delete[](void* p) noexcept {
  Release(p);
}
// The size given is ignored, as Release asks malloc for it.
void operator delete(void* p, std::size_t) noexcept {
  Release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  Release(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
  Release(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
  Release(p);
}

/*
 * Replaces the program's global operator new and delete so that heap allocations can be counted.
 * The new forms go through allocate() or allocateAligned(), which add to one atomic counter and
 * then take memory from the C heap. The delete forms can therefore all end in free(), whichever
 * form made the block.
 */
#include "diagnostics/AllocationCounter.hpp"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

namespace diagnostics {
namespace {

std::atomic<std::uint64_t> allocations{0};

void* allocate(std::size_t size) {
  countAllocation();
  // malloc(0) may return null, which would look like a failure here, so an empty request asks for
  // one byte.
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

void* allocateAligned(std::size_t size, std::align_val_t alignment) {
  countAllocation();
  void* p = nullptr;
  // posix_memalign needs an alignment that is a multiple of the pointer size: with 8-byte
  // pointers, a request for 4 is raised to 8.
  const std::size_t align = std::max(static_cast<std::size_t>(alignment), sizeof(void*));
  if (posix_memalign(&p, align, size == 0 ? 1 : size) != 0) throw std::bad_alloc();
  return p;
}

}  // namespace

std::uint64_t allocationCount() { return allocations.load(std::memory_order_relaxed); }
// Relaxed order is enough: the increments are atomic, and no other data is published through the
// counter.
void countAllocation() { allocations.fetch_add(1, std::memory_order_relaxed); }

}  // namespace diagnostics

// The replaceable global allocation functions, counting as they go.
void* operator new(std::size_t size) { return diagnostics::allocate(size); }
void* operator new[](std::size_t size) { return diagnostics::allocate(size); }
void* operator new(std::size_t size, std::align_val_t a) { return diagnostics::allocateAligned(size, a); }
void* operator new[](std::size_t size, std::align_val_t a) { return diagnostics::allocateAligned(size, a); }
// The nothrow form must report failure as null, so the exception from allocate() is caught here.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return diagnostics::allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

#pragma once

#include <cstdint>

namespace diagnostics {

// Heap allocations made in this program since it started. Every
// operator new is counted; allocators that bypass it (Bullet's aligned
// allocator, for one) can report theirs through countAllocation().
std::uint64_t allocationCount();
void countAllocation();

}  // namespace diagnostics

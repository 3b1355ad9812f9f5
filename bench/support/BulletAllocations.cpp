// Bullet allocates through its own hook, not operator new: route it through the
// benchmarks' counter too, in every benchmark program, before main runs.
#include <LinearMath/btAlignedAllocator.h>

#include <cstdlib>

#include "diagnostics/AllocationCounter.hpp"

namespace {

void* countedAlloc(std::size_t size) {
  diagnostics::countAllocation();
  return std::malloc(size);
}
void countedFree(void* p) { std::free(p); }

const bool installed = [] {
  btAlignedAllocSetCustom(&countedAlloc, &countedFree);
  return true;
}();

}  // namespace

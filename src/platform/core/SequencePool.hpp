#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace plat {

// Recycles the frames of timed sequences, so that starting one in steady play does
// not touch the heap: freed frames go to a free list per size class and are
// handed out again. Frames larger than the biggest class use the heap directly.
class SequencePool {
 public:
  // Starts with a few frames of every class up to 2 KiB set aside, enough for the
  // sequences a race runs at once, so that steady play never reaches the heap; the
  // pool still grows if ever asked for more.
  SequencePool();
  ~SequencePool();
  SequencePool(const SequencePool&) = delete;
  SequencePool& operator=(const SequencePool&) = delete;

  // Returns storage for a coroutine frame of n bytes; free it with release().
  static void* allocate(SequencePool& pool, std::size_t n);
  static void release(void* frame, std::size_t n) noexcept;

  std::size_t blocksAllocated() const { return blocksAllocated_; }

 private:
  struct FreeBlock {
    FreeBlock* next;
  };
  static constexpr std::size_t kClasses = 7;  // 128 B .. 8 KiB
  static constexpr std::size_t kHeader = alignof(std::max_align_t);
  static std::size_t classOf(std::size_t bytes);
  static std::size_t classSize(std::size_t c) { return std::size_t{128} << c; }
  void addBlock(std::size_t c);

  std::array<FreeBlock*, kClasses> free_{};
  std::vector<void*> owned_;
  std::size_t blocksAllocated_ = 0;
};

}  // namespace plat

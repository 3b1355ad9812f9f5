/*
 * Hands out coroutine frames from free lists, one per power-of-two block size, and takes them
 * back. allocate pops a block, adding one first when the list is empty, and writes the owner into
 * the header; release reads that header and works out the same size class again to push the block
 * back. Blocks stay in owned_ until the destructor frees them, so the pool must outlive its
 * frames.
 */
#include "platform/core/SequencePool.hpp"

#include <new>

namespace plat {

namespace {
// Every frame starts with a header naming its pool (null: plain heap), because a
// coroutine's deallocation function only receives the pointer and the size.
struct Header {
  SequencePool* pool;
};
}  // namespace

SequencePool::SequencePool() {
  constexpr std::size_t kPreparedClasses = 5;  // 128 B .. 2 KiB
  constexpr std::size_t kPreparedPerClass = 8;
  owned_.reserve(kPreparedClasses * kPreparedPerClass * 2);
  for (std::size_t c = 0; c < kPreparedClasses; ++c)
    for (std::size_t i = 0; i < kPreparedPerClass; ++i) addBlock(c);
}

SequencePool::~SequencePool() {
  for (void* p : owned_) ::operator delete(p);
}

std::size_t SequencePool::classOf(std::size_t bytes) {
  for (std::size_t c = 0; c < kClasses; ++c)
    if (bytes <= classSize(c)) return c;
  return kClasses;
}

void SequencePool::addBlock(std::size_t c) {
  auto* block = static_cast<FreeBlock*>(::operator new(classSize(c)));
  owned_.push_back(block);
  ++blocksAllocated_;
  block->next = free_[c];
  free_[c] = block;
}

void* SequencePool::allocate(SequencePool& pool, std::size_t n) {
  // The header counts towards the class: where it takes 16 bytes, a 120-byte frame needs 136 and
  // gets a 256-byte block.
  const std::size_t total = n + kHeader;
  const std::size_t c = classOf(total);
  void* block = nullptr;
  SequencePool* owner = nullptr;
  if (c < kClasses) {
    owner = &pool;
    if (pool.free_[c] != nullptr) {
      block = pool.free_[c];
      pool.free_[c] = pool.free_[c]->next;
    } else {
      pool.addBlock(c);
      block = pool.free_[c];
      pool.free_[c] = pool.free_[c]->next;
    }
  } else {
    block = ::operator new(total);
  }
  static_cast<Header*>(block)->pool = owner;
  return static_cast<char*>(block) + kHeader;
}

void SequencePool::release(void* frame, std::size_t n) noexcept {
  void* block = static_cast<char*>(frame) - kHeader;
  SequencePool* pool = static_cast<Header*>(block)->pool;
  if (pool == nullptr) {
    ::operator delete(block);
    return;
  }
  const std::size_t c = classOf(n + kHeader);
  auto* fb = static_cast<FreeBlock*>(block);
  // The link overwrites the header, which shares the block's first bytes, so the pool has to be
  // read before this.
  fb->next = pool->free_[c];
  pool->free_[c] = fb;
}

}  // namespace plat

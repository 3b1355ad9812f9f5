#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace plat {

namespace detail {
// A name longer than a SequenceName holds: a compile error where the name is a
// constant, an exception otherwise.
[[noreturn]] void sequenceNameTooLong(std::string_view name);
}  // namespace detail

// The name a run of a timed sequence goes by. The run keeps its own copy, inline, so
// that a name built at run time (a string that goes away) still names it, and
// starting a run never touches the heap. The default, or a null pointer, is no name.
class SequenceName {
 public:
  static constexpr std::size_t kCapacity = 31;

  constexpr SequenceName() = default;
  // Implicit, so that a literal names a run: startSequence(Fly(), "Fly").
  constexpr SequenceName(const char* name) : SequenceName(name == nullptr ? SequenceName() : SequenceName(std::string_view(name))) {}
  constexpr SequenceName(std::string_view name) : named_(true) {
    if (name.size() > kCapacity) detail::sequenceNameTooLong(name);
    for (std::size_t i = 0; i < name.size(); ++i) text_[i] = name[i];
    size_ = static_cast<std::uint8_t>(name.size());
  }

  constexpr bool named() const { return named_; }
  constexpr std::string_view view() const { return {text_.data(), size_}; }

  friend constexpr bool operator==(const SequenceName& a, const SequenceName& b) {
    return a.named_ == b.named_ && a.view() == b.view();
  }

 private:
  std::array<char, kCapacity> text_{};
  std::uint8_t size_ = 0;
  bool named_ = false;
};

}  // namespace plat

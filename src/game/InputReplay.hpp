#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/input/Key.hpp"
#include "platform/window/VerticalAxisFeed.hpp"

namespace plat {
class Engine;
}

namespace game {

// A recorded player: keys and fingers read from JSON lines and played back into the
// engine's input before the frames they name, as the window's event pump would feed
// them (the Up/Down/W/S keys drive the pitch axis the same way).
//
//   {"frame": N, "key": "Escape", "down": true}
//   {"frame": N, "touch": 0, "phase": "began"|"moved"|"ended", "x": 0.5, "y": 0.5}
//
// Frames count from the first one the program runs (0) and may not go back; x and y
// are fractions of the screen, y up. Blank lines are skipped.
//
//   auto replay = InputReplay::parse(file, "input.jsonl", error);
//   for (...) { replay->beforeFrame(engine); engine.frame(dt); }
class InputReplay {
 public:
  // What a recording may hold, so that a damaged or hostile file is refused quickly.
  static constexpr std::size_t kMaxLineBytes = 1024;
  static constexpr std::size_t kMaxEvents = 1'000'000;
  static constexpr int kMaxFingers = 10;
  static constexpr std::uint64_t kMaxFrame = 1ull << 40;

  // The recording, or nothing and `error` naming the file, the line and what is wrong.
  static std::optional<InputReplay> parse(std::istream& in, const std::string& name, std::string& error);

  // Feeds this frame's events, then counts the frame.
  void beforeFrame(plat::Engine& engine);
  bool finished() const { return next_ == events_.size(); }

 private:
  struct Event {
    enum class Kind { KeyDown, KeyUp, TouchBegan, TouchMoved, TouchEnded } kind;
    std::int64_t frame = 0;
    plat::Key key = plat::Key::Other;
    int finger = 0;
    glm::vec2 at{0.0f};  // fractions of the screen
  };

  std::vector<Event> events_;
  std::size_t next_ = 0;
  std::int64_t frame_ = 0;
  plat::VerticalAxisFeed vertical_;
};

}  // namespace game

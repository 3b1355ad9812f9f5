#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plat {

// The game's info and error log. Lines go to standard error and, when a capture
// is installed (tests), to the capture as well.
namespace log {

void info(std::string_view line);
void error(std::string_view line);

// Receives every line written while it is installed; tests use it to check the
// log texts the game promises.
class Capture {
 public:
  struct Line {
    bool error;
    std::string text;
  };
  Capture();
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;

  const std::vector<Line>& lines() const { return lines_; }
  bool contains(std::string_view text, bool error) const;
  void clear() { lines_.clear(); }

 private:
  friend void write(bool error, std::string_view line);
  std::vector<Line> lines_;
  Capture* previous_;
};

void write(bool error, std::string_view line);

}  // namespace log
}  // namespace plat

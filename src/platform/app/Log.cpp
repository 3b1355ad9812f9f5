/*
 * Sends each line to the innermost installed capture, if there is one, and then to a coloured
 * standard error logger.
 */
#include "platform/app/Log.hpp"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace plat::log {

namespace {
Capture*& currentCapture() {
  static Capture* capture = nullptr;
  return capture;
}

spdlog::logger& logger() {
  // Made on first use and only once, as spdlog throws when a logger name is registered twice.
  static std::shared_ptr<spdlog::logger> l = [] {
    auto made = spdlog::stderr_color_mt("engine");
    made->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
    return made;
  }();
  return *l;
}
}  // namespace

// Captures nest like a stack through previous_, so they must be destroyed in reverse order of
// construction.
Capture::Capture() : previous_(currentCapture()) { currentCapture() = this; }
Capture::~Capture() { currentCapture() = previous_; }

bool Capture::contains(std::string_view text, bool isError) const {
  for (const auto& l : lines_)
    if (l.error == isError && l.text == text) return true;
  return false;
}

void write(bool isError, std::string_view line) {
  if (Capture* c = currentCapture()) c->lines_.push_back({isError, std::string(line)});
  if (isError)
    logger().error("{}", line);
  else
    logger().info("{}", line);
}

void info(std::string_view line) { write(false, line); }
void error(std::string_view line) { write(true, line); }

}  // namespace plat::log

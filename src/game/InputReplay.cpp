/*
 * Turns a recording of JSON lines into a list of key and finger events, then feeds that list to
 * the engine's input as the frames go by. parse() reads the whole stream before anything is played
 * and stops at the first bad line. beforeFrame() must be called once for each frame, before the
 * engine runs it, because it keeps its own frame count and matches the events against that.
 */
#include "game/InputReplay.hpp"

#include <nlohmann/json.hpp>

#include "platform/core/Engine.hpp"
#include "platform/input/KeyNames.hpp"

namespace game {

namespace {

using Json = nlohmann::json;

// The type test comes first because get<double>() throws on a JSON value that is not a number.
bool isFraction(const Json& v) { return v.is_number() && v.get<double>() >= 0.0 && v.get<double>() <= 1.0; }

}  // namespace

std::optional<InputReplay> InputReplay::parse(std::istream& in, const std::string& name, std::string& error) {
  InputReplay replay;
  std::string line;
  std::size_t number = 0;
  // Captures number by reference, so the message names the line just read, counted from 1 with
  // blank lines included.
  const auto refuse = [&](const std::string& problem) {
    error = name + ":" + std::to_string(number) + ": " + problem;
    return std::nullopt;
  };
  while (std::getline(in, line)) {
    ++number;
    if (line.size() > kMaxLineBytes) return refuse("line longer than " + std::to_string(kMaxLineBytes) + " bytes");
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    if (replay.events_.size() >= kMaxEvents) return refuse("more than " + std::to_string(kMaxEvents) + " events");
    // With exceptions turned off, malformed JSON gives a discarded value, which the next test
    // refuses.
    const Json j = Json::parse(line, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return refuse("not a JSON object");
    const auto frame = j.find("frame");
    // Only an unsigned JSON integer passes, so -1, 2.5 and 2.0 are refused. The limit also keeps
    // the cast to int64_t in range.
    if (frame == j.end() || !frame->is_number_unsigned() || frame->get<std::uint64_t>() > kMaxFrame)
      return refuse("\"frame\" must be a whole number from 0 to " + std::to_string(kMaxFrame));
    Event e{};
    e.frame = static_cast<std::int64_t>(frame->get<std::uint64_t>());
    // Equal frames are allowed and keep their order. Playback looks only at the next event, so it
    // would stall on a frame number already past.
    if (!replay.events_.empty() && e.frame < replay.events_.back().frame) return refuse("\"frame\" goes back");
    if (const auto key = j.find("key"); key != j.end()) {
      const auto down = j.find("down");
      if (!key->is_string()) return refuse("\"key\" must be a key's name");
      const std::optional<plat::Key> k = plat::keyNamed(key->get<std::string>());
      if (!k) return refuse("no key named \"" + key->get<std::string>() + "\"");
      if (down == j.end() || !down->is_boolean()) return refuse("a key needs \"down\": true or false");
      e.kind = down->get<bool>() ? Event::Kind::KeyDown : Event::Kind::KeyUp;
      e.key = *k;
    } else if (const auto touch = j.find("touch"); touch != j.end()) {
      if (!touch->is_number_unsigned() || touch->get<std::uint64_t>() >= static_cast<std::uint64_t>(kMaxFingers))
        return refuse("\"touch\" must be a finger from 0 to " + std::to_string(kMaxFingers - 1));
      const auto phase = j.find("phase");
      const std::string p = phase != j.end() && phase->is_string() ? phase->get<std::string>() : std::string();
      if (p == "began")
        e.kind = Event::Kind::TouchBegan;
      else if (p == "moved")
        e.kind = Event::Kind::TouchMoved;
      else if (p == "ended")
        e.kind = Event::Kind::TouchEnded;
      else
        return refuse("\"phase\" must be \"began\", \"moved\" or \"ended\"");
      const auto x = j.find("x");
      const auto y = j.find("y");
      if (x == j.end() || y == j.end() || !isFraction(*x) || !isFraction(*y))
        return refuse("a touch needs \"x\" and \"y\" from 0 to 1");
      e.finger = static_cast<int>(touch->get<std::uint64_t>());
      e.at = {x->get<float>(), y->get<float>()};
    } else {
      return refuse("neither a \"key\" nor a \"touch\"");
    }
    replay.events_.push_back(e);
  }
  // A plain end of file also ends the loop; only bad() marks a read error. An empty stream gives a
  // recording with no events.
  if (in.bad()) return refuse("cannot be read");
  return replay;
}

void InputReplay::beforeFrame(plat::Engine& engine) {
  plat::Input& input = engine.input();
  const glm::vec2 screen(engine.screenSize());
  // With events on frames 0, 0 and 3, the first call feeds two, the next two calls none and the
  // fourth the last.
  for (; next_ < events_.size() && events_[next_].frame == frame_; ++next_) {
    const Event& e = events_[next_];
    const glm::vec2 at = e.at * screen;
    switch (e.kind) {
      case Event::Kind::KeyDown:
        input.keyDown(e.key);
        vertical_.key(e.key, true);
        break;
      case Event::Kind::KeyUp:
        input.keyUp(e.key);
        vertical_.key(e.key, false);
        break;
      case Event::Kind::TouchBegan: input.pointerDown(e.finger, at); break;
      case Event::Kind::TouchMoved: input.pointerMove(e.finger, at); break;
      case Event::Kind::TouchEnded: input.pointerUp(e.finger, at); break;
    }
  }
  // Applied on every frame, with or without events, once the frame's key changes have reached
  // vertical_.
  vertical_.apply(input);
  ++frame_;
}

}  // namespace game

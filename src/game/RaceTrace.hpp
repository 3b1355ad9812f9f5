#pragma once

#include <cstdint>
#include <ostream>
#include <string>

namespace plat {
class Collider;
class Engine;
class GameObject;
}  // namespace plat

namespace game {

// A record of every race flown, one JSON object a line, for whoever checks a run
// from outside: each trigger volume the aeroplane enters or leaves, the penalty
// account after each frame that changed it, the time scale and the pause panel after
// each frame that changed either ("paused": the panel shows), and how each race ended.
//
//   {"frame":N,"t":s,"rt":s,"kind":"enter"|"exit","volume":..,"tag":..,"parent":..,"parentTag":..,"group":..|null}
//   {"frame":N,"kind":"score","ponto":v,"p":v}
//   {"frame":N,"kind":"pause","paused":bool,"timeScale":x}
//   {"kind":"end","track":fase,"round":"Qualify"|..,"result":"finish"|"water"|"limits","min":m,"sec":s,"mil":ms[,"tempoTotal":ms]}
//
// Frames count from the one in which the race scene replaced the last scene (0);
// "t" is scaled and "rt" real seconds since then. A race's end line is written when
// its scene goes (or at finish()), with "tempoTotal" when the race was continued to
// the results; the file is flushed after each race.
//
// It joins every scene the engine builds while it lives, and must go before the
// engine does.
//
//   game::RaceTrace trace(engine, file);
//   for (...) { engine.frame(dt); trace.afterFrame(); }
//   trace.finish();
class RaceTrace {
 public:
  RaceTrace(plat::Engine& engine, std::ostream& out);
  ~RaceTrace();
  RaceTrace(const RaceTrace&) = delete;
  RaceTrace& operator=(const RaceTrace&) = delete;

  void afterFrame();
  // Writes what the race still open has to say.
  void finish();

  // From the aeroplane's watcher: `kind` is "enter" or "exit".
  void volume(const char* kind, plat::Collider& other);

 private:
  struct Race {
    std::int32_t track = 0;
    std::string round;
    double scaledStart = 0.0;
    double realStart = 0.0;
    std::int64_t frame = 0;
    std::int32_t ponto = 0;
    std::int32_t p = 0;
    bool ended = false;
    std::string result;
    std::int32_t min = 0;
    std::int32_t sec = 0;
    float mil = 0.0f;
    float timeScale = 1.0f;
    bool paused = false;
  };

  void sceneBuilt(const std::string& name);
  void closeRace();

  std::ostream* out_;
  plat::Engine* engine_;
  bool inRace_ = false;
  plat::GameObject* pausePanel_ = nullptr;
  Race race_;
};

}  // namespace game

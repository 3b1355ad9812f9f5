/*
 * Walks the main menu through a row of steps, each queuing at most one tap. A step is looked at
 * only when the previous tap has gone down and lifted, and it advances only if its control could
 * take the finger; otherwise it is tried again next frame.
 */
#include "autopilot/MenuPresses.hpp"

#include "autopilot/TapSpot.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/core/World.hpp"
#include "platform/input/Input.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/ui/InputField.hpp"

namespace autopilot {

namespace {
bool tapIfFree(plat::Engine& engine, Fingers& fingers, const char* path) {
  const auto spot = tapSpotOf(engine, engine.world().findByPath(path));
  if (!spot) return false;
  fingers.tap(*spot);
  return true;
}
}  // namespace

void MenuPresses::beforeFrame(plat::Engine& engine) {
  if (!fingers_.busy()) {
    switch (step_) {
      case Step::NameEntry:
        if (tapIfFree(engine, fingers_, "Canvas/InputField")) step_ = Step::Typing;
        break;
      case Step::Typing: {
        plat::GameObject* entry = engine.world().findByPath("Canvas/InputField");
        const auto* field = entry != nullptr ? entry->getComponent<plat::InputField>() : nullptr;
        // Text is sent only to a focused field. If the tap did not give it focus, the step goes
        // back and taps again.
        if (field != nullptr && field->focused()) {
          engine.input().textInput(pilotName_);
          step_ = Step::Pilot;
        } else {
          step_ = Step::NameEntry;
        }
        break;
      }
      case Step::Pilot:
        if (tapIfFree(engine, fingers_, "Canvas/PilotoM")) step_ = Step::Start;
        break;
      case Step::Start:
        if (tapIfFree(engine, fingers_, "Canvas/Iniciar")) step_ = Step::Done;
        break;
      case Step::Load:
        if (tapIfFree(engine, fingers_, "Canvas/Load")) step_ = Step::Done;
        break;
      case Step::Done: break;
    }
  }
  // Runs even in the frame a tap is queued, so the finger goes down at once and lifts a frame
  // later.
  fingers_.touch(engine.input());
}

}  // namespace autopilot

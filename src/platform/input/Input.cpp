/*
 * Turns queued pointer, key and text events into the one state that readers see for a whole frame.
 * Producers only append to queue_ and pendingText_; beginFrame() ages the last frame's touches,
 * then replays the queue in arrival order into touches_, held_ and pressed_. Axes bypass the
 * queue: a value set is read back at once and stays until it is set again.
 */
#include "platform/input/Input.hpp"

#include <algorithm>

namespace plat {

Input::Input() {
  queue_.reserve(64);
  deferred_.reserve(16);
  touches_.reserve(10);
  axes_.reserve(8);
  pendingText_.reserve(64);
  typed_.reserve(64);
}

void Input::pointerDown(int fingerId, glm::vec2 position) { queue_.push_back({Event::Kind::Down, fingerId, position}); }
void Input::pointerMove(int fingerId, glm::vec2 position) { queue_.push_back({Event::Kind::Move, fingerId, position}); }
void Input::pointerUp(int fingerId, glm::vec2 position) { queue_.push_back({Event::Kind::Up, fingerId, position}); }
void Input::pointerCancel(int fingerId) { queue_.push_back({Event::Kind::Cancel, fingerId, {}}); }
void Input::keyDown(Key key) { queue_.push_back({Event::Kind::KeyDown, 0, {}, key}); }
void Input::keyUp(Key key) { queue_.push_back({Event::Kind::KeyUp, 0, {}, key}); }
void Input::textInput(std::string_view utf8) { pendingText_.append(utf8); }

void Input::setAxis(std::string_view name, float value) { setAxis(axisSlot(name), value); }

// A slot is an index rather than a pointer, so it survives axes_ growing.
Input::AxisSlot Input::axisSlot(std::string_view name) {
  for (std::size_t i = 0; i < axes_.size(); ++i)
    if (axes_[i].name == name) return {i};
  axes_.push_back({std::string(name), 0.0f});
  return {axes_.size() - 1};
}

bool Input::takeKeyPress(Key key) {
  if (!pressed_[index(key)]) return false;
  pressed_[index(key)] = false;
  return true;
}

// Unlike axisSlot(), reading an unknown name does not add it.
float Input::axis(std::string_view name) const {
  for (const auto& a : axes_)
    if (a.name == name) return a.value;
  return 0.0f;
}

// Finished touches are skipped, so a finger that lifts and lands again within a frame gets a
// second entry with the same id.
Touch* Input::findTouch(int fingerId) {
  for (auto& t : touches_)
    if (t.fingerId == fingerId && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return &t;
  return nullptr;
}

void Input::beginFrame(float deltaTime) {
  touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                [](const Touch& t) {
                                  return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
                                }),
                 touches_.end());
  // Ageing comes before the replay: a touch that began last frame is no longer Began, so its
  // held-back Up can end it now.
  for (auto& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = glm::vec2(0.0f);
    t.deltaTime = deltaTime;
  }
  pressed_.fill(false);
  anyKeyDown_ = false;
  // Most frames have no text and nothing held back: those are left as they are.
  if (!typed_.empty() || !pendingText_.empty()) {
    // With no new text the swap still runs, which empties typed_ of last frame's text.
    typed_.swap(pendingText_);
    pendingText_.clear();
  }

  // Events held back last frame come first, in their order.
  if (!deferred_.empty()) {
    // After the swap queue_ holds the held-back events and deferred_ the new ones, which are then
    // appended behind them.
    deferred_.swap(queue_);
    queue_.insert(queue_.end(), deferred_.begin(), deferred_.end());
    deferred_.clear();
  }

  for (const Event& e : queue_) {
    switch (e.kind) {
      case Event::Kind::Down: {
        if (findTouch(e.finger) != nullptr) break;
        Touch t;
        t.fingerId = e.finger;
        t.position = t.rawPosition = e.position;
        t.deltaTime = deltaTime;
        t.phase = TouchPhase::Began;
        touches_.push_back(t);
        break;
      }
      case Event::Kind::Move:
        if (Touch* t = findTouch(e.finger)) {
          // Moves within a frame add up: from x = 10 to 14 and then 20 gives a delta of 4 + 6 =
          // 10.
          t->deltaPosition += e.position - t->position;
          t->position = e.position;
          if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
        }
        break;
      case Event::Kind::Up:
      case Event::Kind::Cancel:
        if (Touch* t = findTouch(e.finger)) {
          if (t->phase == TouchPhase::Began) {
            // A touch that began this frame ends in the next one.
            deferred_.push_back(e);
            break;
          }
          if (e.kind == Event::Kind::Up) {
            t->deltaPosition += e.position - t->position;
            t->position = e.position;
          }
          t->phase = e.kind == Event::Kind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
        }
        break;
      case Event::Kind::KeyDown:
        // A KeyDown for a key already held, such as a keyboard's repeat, is no new press. Down and
        // Up in one frame leave the key pressed but not held.
        if (!held_[index(e.key)]) {
          pressed_[index(e.key)] = true;
          anyKeyDown_ = true;
        }
        held_[index(e.key)] = true;
        break;
      case Event::Kind::KeyUp:
        held_[index(e.key)] = false;
        break;
    }
  }
  queue_.clear();
}

}  // namespace plat

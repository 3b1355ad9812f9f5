#pragma once

#include <glm/vec4.hpp>

#include "platform/ui/ColourBlock.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/UiControl.hpp"

namespace plat {

class AudioSource;

// A control the player presses (button, toggle, text entry). It tints its target
// graphic with the colour of its state: disabled while not interactable, pressed
// while a finger holds it and is over it, normal otherwise. It is clicked when a
// finger that came down on it lifts over it while it is interactable; a finger
// dragged off before lifting does not click.
class Selectable : public UiControl {
 public:
  Graphic* targetGraphic = nullptr;
  // Played when a finger clicks the control (not when code sets a toggle); a muted
  // source (the sound-effects option) stays silent.
  AudioSource* clickSound = nullptr;

  bool interactable() const { return interactable_; }
  void setInteractable(bool interactable) { interactable_ = interactable; }

  const ColourBlock& colours() const { return colours_; }
  void setColours(const ColourBlock& colours) { colours_ = colours; }
  void setNormalColour(glm::vec4 c) { colours_.normal = c; }
  void setPressedColour(glm::vec4 c) { colours_.pressed = c; }
  void setDisabledColour(glm::vec4 c) { colours_.disabled = c; }

  // The tint the target graphic gets now.
  const glm::vec4& stateColour() const;

  bool receivesPointer() const override { return true; }
  void pointerDown(const PointerEvent& event) override;
  void pointerHeld(const PointerEvent& event, bool over) override;
  void pointerUp(const PointerEvent& event, bool over) override;
  void syncVisuals() override;
  std::uint8_t frameCalls() const override { return kSyncVisualsCall; }
  bool focusable() const override { return interactable_; }
  // A press from the keys: a click, with its sound.
  void activate() override;

 protected:
  Selectable() = default;
  virtual void click() {}
  void onDisable() override;

 private:
  ColourBlock colours_;
  bool interactable_ = true;
  int fingers_ = 0;
  bool showPressed_ = false;
};

}  // namespace plat

#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/ui/CanvasTree.hpp"
#include "platform/ui/KeyboardFocus.hpp"
#include "platform/ui/PointerRouter.hpp"
#include "platform/ui/UiDrawItem.hpp"
#include "platform/ui/UiNodeRef.hpp"

namespace plat {

class Canvas;
class ComponentRegistry;
class GameObject;
class Input;
class InputField;
class ScreenKeyboard;
class UiControl;
struct ComponentType;

// The interface model's frame work. Each pass brings every canvas's cache in line
// with its hierarchy, lets the controls show their state, lays the canvases out for
// the screen and lists what to draw and what catches fingers. In the frame's input
// phase (right after input, before any behaviour runs) a pass is followed by the
// pointer routing (see PointerRouter) and then the controls' keys and typed text
// (see UiControl);
// the renderer runs another pass at the end of the frame to draw what the frame's
// code left.
class UiSystem {
 public:
  explicit UiSystem(const ComponentRegistry& registry);
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  void inputPhase(Input& input, glm::ivec2 screenSize);
  // Every canvas's items, bottom first, and the keyboard's focus ring above them.
  const std::vector<UiDrawItem>& buildDrawList(glm::ivec2 screenSize);

  // The element handling a finger that comes down here (as the latest pass laid the
  // canvases out), or null: the topmost raycast target's object or nearest ancestor
  // with a pointer handler.
  GameObject* pointerHandlerAt(glm::vec2 position) const;
  UiNodeRef handlerAt(glm::vec2 position) const;
  UiNodeRef locate(const GameObject& object) const;

  // The text entry with the focus; the on-screen keyboard shows while there is one.
  void focus(InputField& field);
  void unfocus();
  InputField* focusedField() const { return focused_; }
  // Set by the window layer; null (headless) means there is no keyboard to show.
  void setScreenKeyboard(ScreenKeyboard* keyboard) { keyboard_ = keyboard; }

  // Called whenever a laid-out element's layout values or local scale change: the
  // next pass places again only the elements listed (each tree those it laid out), or
  // every element once more changed than the list holds; the list is emptied at the
  // end of every pass. And whenever a graphic's raycast flag changes.
  void layoutChanged(const CanvasTree::ChangedElement& element);
  void raycastChanged() { ++changes_.raycast; }

  // Called by Canvas when it is enabled and disabled.
  void addCanvas(Canvas& canvas);
  void removeCanvas(Canvas& canvas);

 private:
  void pass(glm::ivec2 screenSize, bool listDrawItems);
  void addFocusRing(glm::ivec2 screenSize);

  std::vector<const ComponentType*> handlerTypes_;
  std::vector<Canvas*> canvases_;
  std::uint64_t canvasesEnabled_ = 0;
  CanvasTree::Changes changes_;
  std::vector<UiDrawItem> drawItems_;
  std::vector<RaycastEntry> hits_;
  std::vector<UiControl*> frontToBack_;
  PointerRouter router_;
  KeyboardFocus focus_;
  InputField* focused_ = nullptr;
  ScreenKeyboard* keyboard_ = nullptr;
};

}  // namespace plat

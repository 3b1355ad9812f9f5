#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ui/Selectable.hpp"
#include "platform/ui/Text.hpp"

namespace plat {

// A one-line text entry. A finger coming down on it gives it the focus, which
// brings up the platform's on-screen keyboard; a finger coming down anywhere else,
// Enter, or the entry going away or becoming non-interactable takes the focus away.
// While focused it takes the frame's typed text at the caret and edits with
// Backspace, Delete, Left, Right, Home and End, always by whole letters (UTF-8 code
// points). characterLimit (0: none) caps the letters. The entry writes its text
// into textComponent, and shows placeholder (the hint) exactly while it is empty.
class InputField : public Selectable {
 public:
  Text* textComponent = nullptr;
  Graphic* placeholder = nullptr;

  const std::string& text() const { return text_; }
  // Cut to the character limit; the caret goes to the end.
  void setText(const std::string& text);
  std::int32_t characterLimit() const { return characterLimit_; }
  void setCharacterLimit(std::int32_t letters);
  // A byte offset into text(), always at the start of a letter.
  std::size_t caretPosition() const { return caret_; }

  bool focused() const { return focused_; }

  void pointerDown(const PointerEvent& event) override;
  void readInput(const Input& input) override;
  void readKeyPresses(Input& input) override;
  // From the keys: the entry takes the typing, as a touch on it does.
  void activate() override;
  void syncVisuals() override;
  std::uint8_t frameCalls() const override { return kSyncVisualsCall | kReadInputCall; }

 protected:
  void onDisable() override;

 private:
  friend class UiSystem;
  void insertTyped(std::string_view typed);
  bool roomForLetter() const;

  std::string text_;
  std::int32_t characterLimit_ = 0;
  std::size_t caret_ = 0;
  bool focused_ = false;
};

}  // namespace plat

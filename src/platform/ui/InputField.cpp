/*
 * Edits a UTF-8 string at a caret kept as a byte offset, moving and cutting by whole letters. The
 * methods never set the focus flag themselves: they ask UiSystem to focus or unfocus, and input is
 * ignored until the flag is set. Edits change only the stored text, which syncVisuals then carries
 * to the text component and placeholder.
 */
#include "platform/ui/InputField.hpp"

#include "platform/core/Engine.hpp"
#include "platform/input/Input.hpp"
#include "platform/ui/Utf8.hpp"

namespace plat {

bool InputField::roomForLetter() const {
  return characterLimit_ <= 0 || utf8::letterCount(text_) < static_cast<std::size_t>(characterLimit_);
}

void InputField::setText(const std::string& text) {
  text_.clear();
  for (std::size_t pos = 0; pos < text.size() && roomForLetter();) {
    const std::size_t next = utf8::nextBoundary(text, pos);
    text_.append(text, pos, next - pos);
    pos = next;
  }
  caret_ = text_.size();
}

void InputField::setCharacterLimit(std::int32_t letters) {
  characterLimit_ = letters < 0 ? 0 : letters;
  if (characterLimit_ == 0) return;
  std::size_t end = 0;
  // Steps letter by letter to find the byte to cut at: with a limit of 2, "aéb" is cut at byte 3,
  // since é takes two bytes.
  for (std::int32_t i = 0; i < characterLimit_ && end < text_.size(); ++i) end = utf8::nextBoundary(text_, end);
  text_.resize(end);
  if (caret_ > end) caret_ = end;
}

void InputField::pointerDown(const PointerEvent& event) {
  Selectable::pointerDown(event);
  if (interactable()) engine().ui().focus(*this);
}

void InputField::insertTyped(std::string_view typed) {
  for (std::size_t pos = 0; pos < typed.size();) {
    const std::size_t length = utf8::codePointLengthAt(typed, pos);
    if (length == 0) {
      ++pos;  // not text: skipped
      continue;
    }
    // Control characters are dropped, and once the limit is reached the rest is read through
    // without being inserted.
    if (!utf8::isControl(typed.substr(pos, length)) && roomForLetter()) {
      text_.insert(caret_, typed.substr(pos, length));
      caret_ += length;
    }
    pos += length;
  }
}

void InputField::readInput(const Input& input) {
  if (!focused_) return;
  if (!interactable()) {
    engine().ui().unfocus();
    return;
  }
  // Keys act before the typed text goes in. With "ab" and the caret at the end, Backspace and a
  // typed "x" in the same frame give "ax".
  if (input.keyPressed(Key::Backspace) && caret_ > 0) {
    const std::size_t start = utf8::previousBoundary(text_, caret_);
    text_.erase(start, caret_ - start);
    caret_ = start;
  }
  if (input.keyPressed(Key::Delete) && caret_ < text_.size())
    text_.erase(caret_, utf8::nextBoundary(text_, caret_) - caret_);
  if (input.keyPressed(Key::Left)) caret_ = utf8::previousBoundary(text_, caret_);
  if (input.keyPressed(Key::Right)) caret_ = utf8::nextBoundary(text_, caret_);
  if (input.keyPressed(Key::Home)) caret_ = 0;
  if (input.keyPressed(Key::End)) caret_ = text_.size();
  insertTyped(input.typedText());
}

void InputField::activate() {
  if (interactable()) engine().ui().focus(*this);
}

void InputField::readKeyPresses(Input& input) {
  if (focused_ && input.takeKeyPress(Key::Enter)) engine().ui().unfocus();
}

void InputField::syncVisuals() {
  Selectable::syncVisuals();
  if (textComponent != nullptr) {
    if (textComponent->text != text_) textComponent->text = text_;
    // The caret is passed as -1 while the entry has no focus.
    textComponent->setCaret(focused_ ? static_cast<std::int32_t>(caret_) : -1);
  }
  if (placeholder != nullptr) placeholder->setEnabled(text_.empty());
}

void InputField::onDisable() {
  Selectable::onDisable();
  if (focused_) engine().ui().unfocus();
  // The canvas tree visits enabled controls only, so syncVisuals cannot be relied on to clear the
  // caret after this.
  if (textComponent != nullptr) textComponent->setCaret(-1);
}

}  // namespace plat

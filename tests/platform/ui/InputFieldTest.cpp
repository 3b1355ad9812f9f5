/*
 * Types into a text entry through the engine's input and checks its text, caret, hint, focus and
 * calls to the screen keyboard. Characters and keys go in as input and are handled in the next
 * frame, and only reach the entry while it has focus, so most tests tap it first. Positions are
 * counted in bytes but editing moves by whole letters, which the last test checks on the UTF-8
 * helpers directly.
 */
#include "platform/ui/InputField.hpp"
#include "platform/ui/ScreenKeyboard.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Utf8.hpp"
#include "UiTestWorld.hpp"

namespace {

using uitest::UiTest;

// Stands in for the device's keyboard and keeps the order of the calls, so a test can tell one
// show from two.
class RecordingKeyboard : public plat::ScreenKeyboard {
 public:
  std::vector<std::string> calls;
  plat::Rect lastArea;
  void show(const plat::Rect& area) override {
    calls.push_back("show");
    lastArea = area;
  }
  void hide() override { calls.push_back("hide"); }
};

class InputFieldTest : public UiTest {
 protected:
  InputFieldTest() : UiTest() {
    plat::Image& box = image("InputField", nullptr, {0, 100}, {400, 60});
    field = &box.gameObject().addComponent<plat::InputField>();
    field->targetGraphic = &box;
    hint = &element("Placeholder", &box.gameObject(), {0, 0}, {380, 50}).addComponent<plat::Text>();
    hint->text = "Name Your Pilot";
    label = &element("Text", &box.gameObject(), {0, 0}, {380, 50}).addComponent<plat::Text>();
    field->placeholder = hint;
    field->textComponent = label;
    engine.ui().setScreenKeyboard(&keyboard);
  }
  void type(const std::string& utf8) {
    engine.input().textInput(utf8);
    frame();
  }
  // The key is down for exactly one frame, so each press edits once. It is let go afterwards,
  // ready to be pressed again.
  void press(plat::Key key) {
    engine.input().keyDown(key);
    frame();
    engine.input().keyUp(key);
  }
  void focus() { tap(at({0, 100})); }

  RecordingKeyboard keyboard;
  plat::InputField* field = nullptr;
  plat::Text* hint = nullptr;
  plat::Text* label = nullptr;
};

TEST_F(InputFieldTest, TypingAccentedLettersAndBackspaceWorkOnWholeLetters) {
  frame();
  EXPECT_TRUE(hint->enabled()) << "the hint shows while the entry is empty";
  focus();
  ASSERT_TRUE(field->focused());
  type("Novák");
  EXPECT_EQ(field->text(), "Novák");
  // Building the draw list comes before the label and the hint are read, so that both have caught
  // up with the entry.
  engine.ui().buildDrawList(engine.screenSize());
  EXPECT_EQ(label->text, "Novák");
  EXPECT_FALSE(hint->enabled());
  EXPECT_EQ(label->caret(), 6) << "after the last of the six bytes";

  press(plat::Key::Backspace);
  EXPECT_EQ(field->text(), "Nová");
  press(plat::Key::Backspace);
  EXPECT_EQ(field->text(), "Nov") << "the two bytes of á go together";

  type("ák");
  press(plat::Key::Left);
  // "Novák" takes bytes 0 to 5, with á in bytes 3 and 4. One step left from the end at 6 is 5, and
  // Backspace there removes both bytes of á and leaves the caret at 3, where the next á goes in.
  EXPECT_EQ(field->caretPosition(), 5u);
  press(plat::Key::Backspace);
  EXPECT_EQ(field->text(), "Novk");
  type("á");
  EXPECT_EQ(field->text(), "Novák");
  press(plat::Key::Home);
  press(plat::Key::Delete);
  EXPECT_EQ(field->text(), "ovák");
  press(plat::Key::End);
  type("!");
  EXPECT_EQ(field->text(), "ovák!");

  for (int i = 0; i < 5; ++i) press(plat::Key::Backspace);
  EXPECT_EQ(field->text(), "");
  // One Backspace more than there are letters: on an empty entry it does nothing.
  press(plat::Key::Backspace);
  engine.ui().buildDrawList(engine.screenSize());
  EXPECT_TRUE(hint->enabled());
}

// The limit cuts typed text, text set from code, and text already there when the limit is lowered.
// "Gonzá" is five letters in six bytes, so a count of bytes would have lost the á.
TEST_F(InputFieldTest, TheCharacterLimitCountsLettersNotBytes) {
  field->setCharacterLimit(5);
  focus();
  type("Novák García");
  EXPECT_EQ(field->text(), "Novák");
  field->setText("González");
  EXPECT_EQ(field->text(), "Gonzá");
  EXPECT_EQ(field->caretPosition(), field->text().size());
  field->setCharacterLimit(2);
  EXPECT_EQ(field->text(), "Go");
}

TEST_F(InputFieldTest, OnlyWellFormedPrintableTextIsTaken) {
  focus();
  // Control characters too: C0, DEL and C1 (U+0085, U+009F), not U+00A0 just past them.
  type(std::string("a\xC3(b\x01\n\xED\xA0\x80\xC0\xAF") + "ç\t\xF0\x9F\x9B\xA9\x7F\xC2\x85\xC2\x9F\xC2\xA0");
  // The lone \xC3 goes but the "(" after it stays, since a broken sequence must not take the next
  // character along. The surrogate, the overlong pair and the control characters vanish; ç, the
  // four-byte character and U+00A0 remain.
  EXPECT_EQ(field->text(), "a(bç\xF0\x9F\x9B\xA9\xC2\xA0");
  field->setText("x\xE2\x82");  // cut off in the middle of a letter
  EXPECT_EQ(field->text(), "x\xE2\x82") << "code may set anything; editing still steps safely";
  // Three presses for three bytes: the two left of the broken letter go one at a time, then the x.
  press(plat::Key::Backspace);
  press(plat::Key::Backspace);
  press(plat::Key::Backspace);
  EXPECT_EQ(field->text(), "");
}

TEST_F(InputFieldTest, FocusBringsTheKeyboardAndAnyOtherTouchOrEnterTakesItAway) {
  type("ignored");
  EXPECT_EQ(field->text(), "") << "no focus, no typing";
  focus();
  EXPECT_EQ(keyboard.calls, (std::vector<std::string>{"show"}));
  // The lower left corner of the box in screen pixels: with the canvas centre at (640, 360), 640 -
  // 200 = 440 and 360 + 100 - 30 = 430.
  EXPECT_EQ(keyboard.lastArea.min, glm::vec2(440, 430));
  focus();
  EXPECT_EQ(keyboard.calls.size(), 1u) << "already focused";
  tap(at({0, -200}));
  EXPECT_FALSE(field->focused());
  EXPECT_EQ(keyboard.calls, (std::vector<std::string>{"show", "hide"}));
  type("x");
  EXPECT_EQ(field->text(), "");

  focus();
  press(plat::Key::Enter);
  EXPECT_FALSE(field->focused());
  field->setInteractable(false);
  focus();
  EXPECT_FALSE(field->focused()) << "an entry that is not interactable takes no focus";
  field->setInteractable(true);
  focus();
  // Hiding a focused entry must drop the focus and the keyboard too, or typing would go to
  // something no longer on screen.
  field->gameObject().setActive(false);
  EXPECT_FALSE(field->focused());
  EXPECT_EQ(engine.ui().focusedField(), nullptr);
  EXPECT_EQ(keyboard.calls.back(), "hide");
}

TEST_F(InputFieldTest, ClearingTheTextFromCodeShowsTheHint) {
  field->setText("Smith");
  frame();
  EXPECT_FALSE(hint->enabled());
  field->setText("");
  hint->text = "Name Already Exists";
  hint->colour = {1, 0, 0, 194.0f / 255.0f};
  const auto& items = engine.ui().buildDrawList(engine.screenSize());
  // The box comes first, then its children in the order they were made: the hint and then the
  // empty label. The new hint text and colour must show without another frame.
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[1].text, "Name Already Exists");
  EXPECT_EQ(items[1].colour, glm::vec4(1, 0, 0, 194.0f / 255.0f));
  EXPECT_EQ(items[2].text, "");
}

TEST(Utf8Test, CodePointsAreTakenWholeAndMalformedBytesAlone) {
  struct Case {
    const char* what;
    std::string bytes;
    std::size_t length;
  };
  const Case cases[] = {
      {"ascii", "a", 1},
      {"two bytes", "\xC3\xA1", 2},
      {"three bytes", "\xE2\x82\xAC", 3},
      {"four bytes", "\xF0\x9F\x9B\xA9", 4},
      {"stray continuation", "\xA1", 0},
      {"overlong", "\xC0\xAF", 0},
      {"surrogate", "\xED\xA0\x80", 0},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", 0},
      {"cut off", "\xE2\x82", 0},
      {"invalid lead", "\xFF", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Zero means that no whole, valid code point starts here, so a caller has to deal with that
    // byte on its own.
    EXPECT_EQ(plat::utf8::codePointLengthAt(c.bytes, 0), c.length);
  }
  const std::string name = "Novák";
  EXPECT_EQ(plat::utf8::letterCount(name), 5u);
  EXPECT_EQ(plat::utf8::previousBoundary(name, 6), 5u);
  // From 5 the step back is two bytes, over á, and the step forward from 3 covers the same two.
  EXPECT_EQ(plat::utf8::previousBoundary(name, 5), 3u);
  EXPECT_EQ(plat::utf8::nextBoundary(name, 3), 5u);
}

}  // namespace

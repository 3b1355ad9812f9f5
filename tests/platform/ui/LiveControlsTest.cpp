#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "UiTestWorld.hpp"
#include "platform/ui/UiControl.hpp"

namespace {

using uitest::UiTest;

// A control that notes each input it reads and may, while reading it, change
// what is live.
class NotingControl : public plat::UiControl {
 public:
  std::vector<std::string>* seen = nullptr;
  std::vector<std::string>* keysSeen = nullptr;
  std::string name;
  std::function<void()> whileReading;

  void readInput(const plat::Input& /*input*/) override {
    seen->push_back(name);
    if (whileReading) whileReading();
  }
  void readKeyPresses(plat::Input& /*input*/) override { keysSeen->push_back(name); }
};

// A control that does something in some of the frame calls only, and notes them.
class PartialControl : public plat::UiControl {
 public:
  std::vector<std::string>* calls = nullptr;
  std::string name;
  std::uint8_t declared = 0;

  void syncVisuals() override { calls->push_back("sync:" + name); }
  void readInput(const plat::Input& /*input*/) override { calls->push_back("read:" + name); }
  void readKeyPresses(plat::Input& /*input*/) override { calls->push_back("keys:" + name); }
  std::uint8_t frameCalls() const override { return declared; }
};

class LiveControlsTest : public UiTest {
 protected:
  NotingControl& control(const std::string& name) {
    auto& c = element(name, nullptr, {0, 0}, {10, 10}).addComponent<NotingControl>();
    c.seen = &seen;
    c.keysSeen = &keysSeen;
    c.name = name;
    return c;
  }
  // Frames each with Space pressed in it, or with no key pressed.
  std::vector<std::string> readIn(int frames, bool pressingSpace = true) {
    seen.clear();
    keysSeen.clear();
    for (int i = 0; i < frames; ++i) {
      if (pressingSpace) engine.input().keyDown(plat::Key::Space);
      frame();
      if (pressingSpace) engine.input().keyUp(plat::Key::Space);
    }
    return seen;
  }
  std::vector<std::string> seen;
  std::vector<std::string> keysSeen;
};

// The controls read in a frame are the live ones at the moment each is reached, in
// hierarchy order, however the frames before listed them and whatever a control
// switches on or off for those after it.
TEST_F(LiveControlsTest, EachFrameReadsTheControlsLiveWhenReached) {
  NotingControl& a = control("a");
  NotingControl& b = control("b");
  NotingControl& c = control("c");
  using Names = std::vector<std::string>;
  EXPECT_EQ(readIn(2), (Names{"a", "b", "c", "a", "b", "c"}));

  a.whileReading = [&] { b.setEnabled(false); };
  EXPECT_EQ(readIn(1), (Names{"a", "c"})) << "switched off ahead of the walk";
  EXPECT_EQ(readIn(1), (Names{"a", "c"}));

  a.whileReading = [&] { b.setEnabled(true); };
  EXPECT_EQ(readIn(1), (Names{"a", "b", "c"})) << "switched on ahead of the walk";

  a.whileReading = [&] { c.gameObject().setActive(false); };
  EXPECT_EQ(readIn(1), (Names{"a", "b"})) << "object hidden ahead of the walk";

  a.whileReading = nullptr;
  c.whileReading = [&] { a.setEnabled(false); };
  c.gameObject().setActive(true);
  EXPECT_EQ(readIn(2), (Names{"a", "b", "c", "b", "c"})) << "switched off behind the walk";
}

// The keys pressed in a frame go, front to back, to the controls live once every
// control has read its held keys, whatever those readings switched on or off.
TEST_F(LiveControlsTest, TheKeysGoToTheControlsLiveAfterTheReading) {
  NotingControl& a = control("a");
  NotingControl& b = control("b");
  control("c");
  using Names = std::vector<std::string>;
  readIn(1);
  EXPECT_EQ(keysSeen, (Names{"c", "b", "a"}));

  a.whileReading = [&] { b.setEnabled(false); };
  readIn(1);
  EXPECT_EQ(keysSeen, (Names{"c", "a"})) << "switched off while reading";

  a.whileReading = [&] { b.setEnabled(true); };
  readIn(1);
  EXPECT_EQ(keysSeen, (Names{"c", "b", "a"})) << "switched on while reading";

  a.whileReading = nullptr;
  b.whileReading = [&] { a.gameObject().setActive(false); };
  readIn(1);
  EXPECT_EQ(keysSeen, (Names{"c", "b"})) << "hidden behind the walk";

  b.whileReading = nullptr;
  a.gameObject().setActive(true);
  EXPECT_EQ(readIn(1, false), (Names{"a", "b", "c"}));
  EXPECT_TRUE(keysSeen.empty()) << "a frame without a key pressed has no keys to hear";
  readIn(1);
  EXPECT_EQ(keysSeen, (Names{"c", "b", "a"}));
}

// Each frame call goes to the live controls that do something in it, as they are
// shown, hidden, enabled and disabled; the keys go to every live control.
TEST_F(LiveControlsTest, EachCallGoesOnlyToTheLiveControlsThatDoSomethingInIt) {
  std::vector<std::string> calls;
  auto partial = [&](const std::string& name, std::uint8_t declared) -> PartialControl& {
    auto& c = element(name, nullptr, {0, 0}, {10, 10}).addComponent<PartialControl>();
    c.calls = &calls;
    c.name = name;
    c.declared = declared;
    return c;
  };
  PartialControl& both = partial("both", plat::kSyncVisualsCall | plat::kReadInputCall);
  PartialControl& shows = partial("shows", plat::kSyncVisualsCall);
  PartialControl& reads = partial("reads", plat::kReadInputCall);
  partial("none", 0);
  using Names = std::vector<std::string>;
  auto callsIn = [&](bool pressingSpace) {
    calls.clear();
    if (pressingSpace) engine.input().keyDown(plat::Key::Space);
    frame();
    if (pressingSpace) engine.input().keyUp(plat::Key::Space);
    return calls;
  };
  EXPECT_EQ(callsIn(false), (Names{"sync:both", "sync:shows", "read:both", "read:reads"}));
  EXPECT_EQ(callsIn(true), (Names{"sync:both", "sync:shows", "read:both", "read:reads", "keys:none", "keys:reads",
                                "keys:shows", "keys:both"}));
  shows.setEnabled(false);
  reads.gameObject().setActive(false);
  EXPECT_EQ(callsIn(false), (Names{"sync:both", "read:both"}));
  shows.setEnabled(true);
  both.setEnabled(false);
  EXPECT_EQ(callsIn(false), (Names{"sync:shows"}));
  reads.gameObject().setActive(true);
  EXPECT_EQ(callsIn(false), (Names{"sync:shows", "read:reads"}));
}

}  // namespace

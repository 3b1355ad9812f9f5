// A frame of the interface with a canvas of 60 elements: the input phase (layout and
// pointer routing, one finger dragging the pitch control, another tapping buttons)
// and the draw list the renderer asks for. Reports heap allocations per frame,
// which should be none once the canvas's hierarchy is cached.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

#include "platform/core/Behaviour.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/core/World.hpp"
#include "platform/input/Input.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/ui/UiSystem.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/ui/AxisControl.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Slider.hpp"
#include "platform/ui/Text.hpp"
#include "platform/ui/Toggle.hpp"
#include "platform/ui/UiComponents.hpp"
#include "diagnostics/AllocationCounter.hpp"
#include "support/BenchEngine.hpp"


namespace {

// Receives the click of each button and the change of each toggle, so one number shows whether
// taps made it through pointer routing to a handler.
class Counter : public plat::Behaviour {
 public:
  int count = 0;
  void Count() { ++count; }
};

// Events are bound through a registry entry, not a plain function pointer, so Counter has to be
// registered beside the interface components. The constructor below looks up "Counter" and "Count"
// and dereferences both results, so the strings here and there must change together.
plat::ComponentRegistry makeRegistry() {
  plat::ComponentRegistry r;
  plat::registerUiComponents(r);
  r.add<Counter>("Counter").method("Count", &Counter::Count);
  return r;
}

// The race screen's share of controls and texts: 60 elements.
class SixtyElements {
 public:
  SixtyElements()
      : folder_(std::filesystem::temp_directory_path() / "airrace-ui-bench"),
        engine_(bench::optionsIn(folder_), makeRegistry()) {
    // The groups below add up to the sixty: 15 x 2 + 5 x 2 + 3 + 2 + 1 + 14. The canvas itself is
    // not counted, so a change to one loop bound changes what the benchmark's name promises.
    canvas_ = &engine_.world().createObject("Canvas");
    canvas_->addComponent<plat::Canvas>();
    counter_ = &canvas_->addComponent<Counter>();
    const plat::MethodInfo& count = *engine_.registry().find("Counter")->method("Count");
    for (int i = 0; i < 15; ++i) {  // 30: buttons with labels
      // Ten buttons fill a row: i = 0 sits at (80, 60), i = 9 at (1160, 60) and i = 10 starts the
      // second row at (80, 160). frame() taps (80, 60), so moving the first button means moving
      // the tap.
      plat::Image& img = image("Button", canvas_, {80.0f + 120.0f * static_cast<float>(i % 10), 60.0f + 100.0f * static_cast<float>(i / 10)}, {100, 80});
      auto& b = img.gameObject().addComponent<plat::Button>();
      b.targetGraphic = &img;
      b.onClick.bind(*canvas_, count);
      label("Label", &img.gameObject(), "Continuar");
    }
    for (int i = 0; i < 5; ++i) {  // 10: toggles with checkmarks
      plat::Image& box = image("Toggle", canvas_, {80.0f + 120.0f * static_cast<float>(i), 300}, {60, 60});
      auto& t = box.gameObject().addComponent<plat::Toggle>();
      t.targetGraphic = &box;
      t.graphic = &image("Check", &box.gameObject(), {30, 30}, {40, 40});
      t.onValueChanged.bind(*canvas_, count);
    }
    plat::Image& entry = image("InputField", canvas_, {640, 500}, {400, 60});  // 3
    auto& field = entry.gameObject().addComponent<plat::InputField>();
    field.placeholder = &label("Placeholder", &entry.gameObject(), "Name Your Pilot");
    field.textComponent = &label("Text", &entry.gameObject(), "");
    plat::GameObject& bar = element("Slider", canvas_, {640, 600}, {400, 20});  // 2
    auto& slider = bar.addComponent<plat::Slider>();
    slider.fillRect = image("Fill", &bar, {0, 0}, {0, 0}).gameObject().getComponent<plat::RectTransform>();
    slider.setValue(0.4f);
    image("Pitch", canvas_, {1180, 360}, {160, 400}).gameObject().addComponent<plat::AxisControl>();  // 1
    for (int i = 0; i < 14; ++i)  // 14: race texts
      element("Score", canvas_, {300, 700.0f - 20.0f * static_cast<float>(i)}, {400, 20}).addComponent<plat::Text>().text =
          "Time : 00:27.045 ms";
    // One whole engine frame runs over the finished canvas before either benchmark starts, since
    // frame() below drives only the input phase and the draw list.
    engine_.frame(1.0 / 60.0);
  }

  // One frame: the pitch finger keeps dragging; a second finger taps a button every
  // other frame.
  void frame(int n) {
    plat::Input& input = engine_.input();
    // Finger 0 goes down only at n = 0 and is never lifted, so callers must start at 0 and count
    // up for the drag to exist.
    if (n == 0) input.pointerDown(0, {1180, 360});
    // The drag starts at the Pitch control's own position and climbs one unit a frame: n = 99
    // gives y = 459 and n = 100 is back at 360.
    input.pointerMove(0, {1180, 360.0f + static_cast<float>(n % 100)});
    // A tap takes two frames: the even one presses and the odd one releases. Skipping a value of n
    // would break the pairing.
    if (n % 2 == 0)
      input.pointerDown(1, {80, 60});
    else
      input.pointerUp(1, {80, 60});
    // This frame's pointer events are handed over before beginFrame, and the interface handles
    // them after it; keep that order.
    input.beginFrame(1.0f / 60.0f);
    engine_.ui().inputPhase(input, engine_.screenSize());
    // Nothing reads the list, so its data is passed to DoNotOptimize to keep the compiler from
    // dropping the work being timed.
    benchmark::DoNotOptimize(engine_.ui().buildDrawList(engine_.screenSize()).data());
  }

  plat::Engine& engine() { return engine_; }
  int clicks() const { return counter_->count; }

 private:
  plat::GameObject& element(const char* name, plat::GameObject* parent, glm::vec2 bottomLeftCentre, glm::vec2 size) {
    plat::GameObject& o = engine_.world().createObject(name, parent);
    auto& r = o.addComponent<plat::RectTransform>();
    // Only direct children of the canvas are anchored to its bottom left corner, which makes their
    // positions plain screen-like coordinates. Nested elements such as Check and Fill keep the
    // default anchors.
    if (parent == canvas_) r.setAnchors(glm::vec2(0.0f));
    r.setAnchoredPosition(bottomLeftCentre);
    r.setSizeDelta(size);
    return o;
  }
  plat::Image& image(const char* name, plat::GameObject* parent, glm::vec2 at, glm::vec2 size) {
    return element(name, parent, at, size).addComponent<plat::Image>();
  }
  plat::Text& label(const char* name, plat::GameObject* parent, const char* text) {
    plat::GameObject& o = engine_.world().createObject(name, parent);
    auto& r = o.addComponent<plat::RectTransform>();
    // Anchors at 0 and 1 with no size delta stretch the label over its parent, so a 100 x 80
    // button gets a 100 x 80 label.
    r.setAnchorMin(glm::vec2(0.0f));
    r.setAnchorMax(glm::vec2(1.0f));
    r.setSizeDelta(glm::vec2(0.0f));
    auto& t = o.addComponent<plat::Text>();
    t.text = text;
    return t;
  }

  // Must stay declared before engine_, whose initializer reads it.
  std::filesystem::path folder_;
  plat::Engine engine_;
  // This and counter_ point at objects living in engine_'s world and own nothing.
  plat::GameObject* canvas_ = nullptr;
  Counter* counter_ = nullptr;
};

void BM_UiFrameSixtyElements(benchmark::State& state) {
  SixtyElements ui;
  int n = 0;
  for (int i = 0; i < 4; ++i) ui.frame(n++);  // settle: every buffer at its size
  // The baseline is taken after building and settling, so only allocations made from here on are
  // divided among the frames.
  const long long before = static_cast<long long>(diagnostics::allocationCount());
  for (auto _ : state) ui.frame(n++);
  const auto frames = static_cast<double>(state.iterations());
  state.counters["allocs/frame"] = static_cast<double>(static_cast<long long>(diagnostics::allocationCount()) - before) / frames;
  // A total since construction, the four settling frames included, not a count per frame.
  state.counters["clicks"] = ui.clicks();
  state.counters["draw items"] = static_cast<double>(ui.engine().ui().buildDrawList(ui.engine().screenSize()).size());
}
BENCHMARK(BM_UiFrameSixtyElements);

// The same canvas inside whole engine frames, for the interface's share of a frame.
void BM_EngineFrameWithSixtyElements(benchmark::State& state) {
  SixtyElements ui;
  plat::Engine& engine = ui.engine();
  // The loop only moves this finger, so it has to be down beforehand. No second finger taps here.
  engine.input().pointerDown(0, {1180, 360});
  for (int i = 0; i < 4; ++i) engine.frame(1.0 / 60.0);
  const long long before = static_cast<long long>(diagnostics::allocationCount());
  int n = 0;
  for (auto _ : state) {
    engine.input().pointerMove(0, {1180, 360.0f + static_cast<float>(n++ % 100)});
    engine.frame(1.0 / 60.0);
    benchmark::DoNotOptimize(engine.ui().buildDrawList(engine.screenSize()).data());
  }
  state.counters["allocs/frame"] = static_cast<double>(static_cast<long long>(diagnostics::allocationCount()) - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_EngineFrameWithSixtyElements);

}  // namespace

BENCHMARK_MAIN();

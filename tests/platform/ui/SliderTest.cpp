/*
 * Checks that a slider keeps its value inside its range and stretches its fill rectangle to the
 * matching fraction of the bar. Values go in through the setters, a draw list build runs the
 * layout, and the fill's screen rectangle is then measured.
 */
#include <limits>

#include "platform/ui/Slider.hpp"
#include "UiTestWorld.hpp"
#include "platform/ui/UiSystem.hpp"

namespace {

using uitest::UiTest;

class SliderTest : public UiTest {};

TEST_F(SliderTest, AProgressBarKeepsItsValueInRangeAndFillsThatFraction) {
  plat::Image& bar = image("Slider", nullptr, {0, 0}, {400, 20});
  auto& slider = bar.gameObject().addComponent<plat::Slider>();
  plat::GameObject& fill = element("Fill", &bar.gameObject(), {0, 0}, {0, 0});
  fill.addComponent<plat::Image>();
  slider.fillRect = fill.getComponent<plat::RectTransform>();

  struct Case {
    float min, max, set, value;
  };
  const Case cases[] = {
      {0, 1, 0.25f, 0.25f},
      {0, 1, 1.1f, 1.0f},  // a loading bar runs 0.1 ahead of the load
      {0, 1, -0.5f, 0.0f},
      {0, 0.9f, 1.0f, 0.9f},
      {0, 1, std::numeric_limits<float>::quiet_NaN(), 0.0f},
      {0, 10, 2.5f, 2.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.set);
    // The range goes in before the value, because setValue clamps against the limits in force.
    slider.setMinValue(c.min);
    slider.setMaxValue(c.max);
    slider.setValue(c.set);
    EXPECT_FLOAT_EQ(slider.value(), c.value);
    engine.ui().buildDrawList(engine.screenSize());
    const plat::Rect r = slider.fillRect->screenRect();
    // The bar is 400 wide around x = 640, so the fill starts at 440; 2.5 out of 10 makes it 100
    // wide.
    EXPECT_NEAR(r.min.x, 440.0f, 1e-3f);
    EXPECT_NEAR(r.max.x - r.min.x, 400.0f * (c.value - c.min) / (c.max - c.min), 1e-3f);
    EXPECT_NEAR(r.max.y - r.min.y, 20.0f, 1e-3f);
  }
  // The last row left the range at 0 to 10, so 8 is accepted until the maximum drops.
  slider.setValue(8);
  slider.setMaxValue(5);
  EXPECT_FLOAT_EQ(slider.value(), 5.0f) << "a narrower range takes the value in";
}

}  // namespace

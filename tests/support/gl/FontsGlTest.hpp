#pragma once

#include <optional>
#include <string>

#include "platform/render/Font.hpp"
#include "support/gl/GlTest.hpp"

namespace gltest {

// A GL fixture with the interface's two faces open, for measuring text as the
// renderer lays it out.
class FontsGlTest : public GlTest {
 protected:
  void SetUp() override {
    GlTest::SetUp();
    std::string error;
    regular_ = plat::gfx::Font::open(plat::gfx::fonts::dejaVuSans, error);
    bold_ = plat::gfx::Font::open(plat::gfx::fonts::dejaVuSansBold, error);
    ASSERT_TRUE(regular_ && bold_) << error;
  }
  std::optional<plat::gfx::Font> regular_;
  std::optional<plat::gfx::Font> bold_;
};

}  // namespace gltest

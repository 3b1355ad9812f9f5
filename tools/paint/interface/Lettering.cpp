#include "interface/Lettering.hpp"

#include <numbers>

namespace paint {
namespace {

constexpr float pi = std::numbers::pi_v<float>;
constexpr float kTop = 14;
constexpr float kBottom = 136;

Points bowlOfR() {
  Points bowl{{17, kTop}, {58, kTop}};
  const Points arc = curves::arc({58, 45}, {31, 31}, -pi / 2, pi);
  bowl.insert(bowl.end(), arc.begin(), arc.end());
  bowl.push_back({17, 76});
  return bowl;
}

}  // namespace

Letter letter(char c) {
  switch (c) {
    case 'A':
      return {{{{12, kBottom}, {60, kTop}, {108, kBottom}}, {{34, 96}, {86, 96}}}, 120};
    case 'C':
      return {{curves::arc({64, 75}, {50, 61}, -pi * 0.28f, -pi * 1.44f)}, 118};
    case 'E':
      return {{{{98, kTop}, {17, kTop}, {17, kBottom}, {98, kBottom}}, {{17, 75}, {80, 75}}}, 110};
    case 'I':
      return {{{{20, kTop}, {20, kBottom}}}, 40};
    case 'R':
      return {{{{17, kBottom}, {17, kTop}}, bowlOfR(), {{54, 76}, {100, kBottom}}}, 114};
    default:
      return {{}, 50};
  }
}

}  // namespace paint

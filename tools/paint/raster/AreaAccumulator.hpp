#pragma once

#include <glm/vec2.hpp>
#include <vector>

namespace paint {

// Scan conversion by signed area: every edge adds the area it sweeps to the cells it
// crosses, and a running sum along each row gives the exact covered area of every
// pixel. Points are in the accumulator's own pixels, (0, 0) at its top left.
class AreaAccumulator {
 public:
  AreaAccumulator(int width, int height);

  void addEdge(glm::vec2 from, glm::vec2 to);
  // Non-zero coverage, row by row.
  std::vector<float> coverage() const;

 private:
  void addClippedEdge(glm::vec2 from, glm::vec2 to);

  int width_;
  int height_;
  int stride_;
  std::vector<float> cells_;
};

}  // namespace paint

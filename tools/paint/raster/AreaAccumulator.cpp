/*
 * Turns polygon edges into per-pixel coverage without sampling. addEdge cuts an edge at the box's
 * sides, addClippedEdge spreads the signed height of each piece over the cells of the rows it
 * crosses, and coverage sums those cells from left to right. Edges add up in any order, but a
 * contour must be closed for its rows to balance.
 */
#include "raster/AreaAccumulator.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace paint {

// Two spare cells per row, because an edge lying exactly at x = width writes to cells width and
// width + 1.
AreaAccumulator::AreaAccumulator(int width, int height)
    : width_(width), height_(height), stride_(width + 2),
      cells_(static_cast<std::size_t>((width + 2) * height), 0.0f) {}

void AreaAccumulator::addEdge(glm::vec2 from, glm::vec2 to) {
  // Split where the edge crosses the left and right sides, then pin each piece inside:
  // a piece left of the box still turns on the whole row to its right, a piece right of
  // it only touches the spare cells past the last column.
  const float w = static_cast<float>(width_);
  glm::vec2 points[4] = {from};
  int count = 1;
  float cuts[2] = {0, w};
  // The cuts must come in the order of travel, or the pieces would double back.
  if (from.x > to.x) std::swap(cuts[0], cuts[1]);
  for (float cut : cuts) {
    const float lo = std::min(from.x, to.x);
    const float hi = std::max(from.x, to.x);
    if (cut > lo && cut < hi) {
      const float t = (cut - from.x) / (to.x - from.x);
      points[count++] = {cut, from.y + (to.y - from.y) * t};
    }
  }
  points[count++] = to;
  for (int i = 0; i + 1 < count; ++i) {
    glm::vec2 a = points[i];
    glm::vec2 b = points[i + 1];
    a.x = std::clamp(a.x, 0.0f, w);
    b.x = std::clamp(b.x, 0.0f, w);
    addClippedEdge(a, b);
  }
}

void AreaAccumulator::addClippedEdge(glm::vec2 p0, glm::vec2 p1) {
  if (p0.y == p1.y) return;
  // Downward edges add and upward ones subtract, so the two sides of a shape cancel to its right.
  float direction = 1;
  if (p0.y > p1.y) {
    direction = -1;
    std::swap(p0, p1);
  }
  const float h = static_cast<float>(height_);
  if (p1.y <= 0 || p0.y >= h) return;
  const float dxdy = (p1.x - p0.x) / (p1.y - p0.y);
  float x = p0.x;
  // Moves the start along the edge to y = 0 when it begins above the box.
  if (p0.y < 0) x -= p0.y * dxdy;
  const int yStart = std::max(0, static_cast<int>(std::floor(p0.y)));
  const int yEnd = std::min(height_, static_cast<int>(std::ceil(p1.y)));
  for (int y = yStart; y < yEnd; ++y) {
    float* row = &cells_[static_cast<std::size_t>(y * stride_)];
    const float fy = static_cast<float>(y);
    const float dy = std::min(fy + 1, p1.y) - std::max(fy, p0.y);
    const float xNext = std::clamp(x + dxdy * dy, 0.0f, static_cast<float>(width_));
    const float d = dy * direction;
    const float xa = std::min(x, xNext);
    const float xb = std::max(x, xNext);
    const float xaFloor = std::floor(xa);
    const int xai = static_cast<int>(xaFloor);
    const float xbCeil = std::ceil(xb);
    const int xbi = static_cast<int>(xbCeil);
    if (xbi <= xai + 1) {
      // The edge stays within one column. A full-height edge at x = 2.25 adds 0.75 to cell 2 and
      // 0.25 to cell 3, so the running sum is 0.75, then 1.
      const float mid = 0.5f * (x + xNext) - xaFloor;
      row[xai] += d - d * mid;
      row[xai + 1] += d * mid;
    } else {
      // The edge crosses several columns, and each cell gets the increase in covered area. Going
      // from x = 0.5 to 2.5 over a full row adds 0.0625, 0.4375, 0.4375 and 0.0625, which sum to
      // 1.
      const float s = 1.0f / (xb - xa);
      const float xaf = xa - xaFloor;
      const float a0 = 0.5f * s * (1 - xaf) * (1 - xaf);
      const float xbf = xb - xbCeil + 1;
      const float am = 0.5f * s * xbf * xbf;
      row[xai] += d * a0;
      if (xbi == xai + 2) {
        row[xai + 1] += d * (1 - a0 - am);
      } else {
        const float a1 = s * (1.5f - xaf);
        row[xai + 1] += d * (a1 - a0);
        for (int xi = xai + 2; xi < xbi - 1; ++xi) row[xi] += d * s;
        const float a2 = a1 + static_cast<float>(xbi - xai - 3) * s;
        row[xbi - 1] += d * (1 - a2 - am);
      }
      row[xbi] += d * am;
    }
    x = xNext;
  }
}

std::vector<float> AreaAccumulator::coverage() const {
  std::vector<float> out(static_cast<std::size_t>(width_ * height_));
  for (int y = 0; y < height_; ++y) {
    float sum = 0;
    for (int x = 0; x < width_; ++x) {
      sum += cells_[static_cast<std::size_t>(y * stride_ + x)];
      // The absolute value makes the winding direction irrelevant, and the cap keeps overlapping
      // contours at 1.
      out[static_cast<std::size_t>(y * width_ + x)] = std::min(1.0f, std::fabs(sum));
    }
  }
  return out;
}

}  // namespace paint

/*
 * Works out a fill's colour at a point. A gradient turns the point into a position t along its
 * stops, and along mixes the two stops around it. Colours are premultiplied once, on construction,
 * so results can go straight to Canvas::blend.
 */
#include "raster/Paint.hpp"

#include <algorithm>
#include <glm/geometric.hpp>

namespace paint {

Paint::Paint(Rgba colour) : Paint(Kind::Solid, {}, {}, {{0, colour}}) {}

Paint::Paint(Kind kind, glm::vec2 a, glm::vec2 b, std::vector<ColourStop> stops)
    : kind_(kind), a_(a), b_(b), stops_(std::move(stops)) {
  // Gradients blend premultiplied, so a fade to clear never picks up the clear colour.
  for (auto& stop : stops_) stop.colour = stop.colour.premultiplied();
}

Paint Paint::linear(glm::vec2 from, glm::vec2 to, std::vector<ColourStop> stops) {
  return {Kind::Linear, from, to, std::move(stops)};
}

Paint Paint::radial(glm::vec2 centre, glm::vec2 radii, std::vector<ColourStop> stops) {
  return {Kind::Radial, centre, radii, std::move(stops)};
}

Paint Paint::vertical(float top, Rgba topColour, float bottom, Rgba bottomColour) {
  return linear({0, top}, {0, bottom}, {{0, topColour}, {1, bottomColour}});
}

Rgba Paint::premultipliedAt(glm::vec2 p) const {
  switch (kind_) {
    case Kind::Solid:
      return stops_.front().colour;
    case Kind::Linear: {
      const glm::vec2 span = b_ - a_;
      // Projects the point onto the line between the ends, which must differ. A vertical paint
      // from 6 to 250 gives t = 122 / 244 = 0.5 at y = 128.
      return along(glm::dot(p - a_, span) / glm::dot(span, span));
    }
    case Kind::Radial:
      return along(glm::length((p - a_) / b_));
  }
  return {};
}

Rgba Paint::along(float t) const {
  // Needs at least one stop, with positions in rising order; t beyond either end takes that end's
  // colour.
  if (t <= stops_.front().at) return stops_.front().colour;
  for (std::size_t i = 1; i < stops_.size(); ++i) {
    if (t <= stops_[i].at) {
      const float span = stops_[i].at - stops_[i - 1].at;
      return mix(stops_[i - 1].colour, stops_[i].colour, span > 0 ? (t - stops_[i - 1].at) / span : 1);
    }
  }
  return stops_.back().colour;
}

}  // namespace paint

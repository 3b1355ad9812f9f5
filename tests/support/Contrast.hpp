#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/ui/UiDrawItem.hpp"

namespace testsupport {

// The contrast ratio of two colours as WCAG defines it (1 to 21), from their sRGB.
double contrastRatio(glm::vec3 a, glm::vec3 b);

// Every text of a draw list that stands on a painted background (panels, boxes,
// buttons: the images below it at its centre, composited) and reads at less than
// `minimum` against it, as "text: ratio". A sprite is sampled at its middle, where a
// panel's fill is; a see-through panel is judged over the worst of a black and a
// white scene behind it. Texts straight over the 3D scene are not judged.
std::vector<std::string> illegibleTexts(const std::vector<plat::UiDrawItem>& items, const std::filesystem::path& assets,
                                        double minimum = 4.5);

}  // namespace testsupport

#pragma once

#include <cstddef>
#include <functional>

#include <glm/vec3.hpp>

#include "platform/render/MeshData.hpp"

namespace testsupport {

glm::vec3 corner(const plat::gfx::MeshData& mesh, std::size_t i);

// Every triangle faces away from centreOf(its centroid); every vertex normal is
// a unit vector pointing the same way.
void expectFacingOutwards(const plat::gfx::MeshData& mesh, const std::function<glm::vec3(glm::vec3)>& centreOf);

// Closed and consistently wound: every edge, matched by position, is used once
// in each direction.
void expectWatertight(const plat::gfx::MeshData& mesh);

}  // namespace testsupport

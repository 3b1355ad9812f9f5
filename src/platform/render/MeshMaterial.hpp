#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace plat::gfx {

class Texture;

// How one lit mesh is drawn. The scene renderer keeps a shared material per
// asset and a copy per renderer instance where an object changes its own.
struct MeshMaterial {
  // "_MainTex": no texture is plain white.
  const Texture* mainTex = nullptr;
  glm::vec2 mainTexOffset{0.0f};
  glm::vec2 mainTexScale{1.0f};
  glm::vec4 colour{1.0f};
  // "_Brightness": multiplies the lit colour (gates dim to 0.7, light at 1.0).
  float brightness = 1.0f;
  // Light the surface gives off itself, as a fraction of its colour (glowing rings).
  float emission = 0.0f;
  // Alpha-blended surfaces are drawn without writing depth; draw them after
  // the opaque ones, far to near.
  bool transparent = false;
  bool doubleSided = false;
};

}  // namespace plat::gfx

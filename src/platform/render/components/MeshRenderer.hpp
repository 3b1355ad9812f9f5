#pragma once

#include <memory>
#include <string>

#include "platform/core/Component.hpp"
#include "platform/render/components/Material.hpp"

namespace plat {

// Draws a mesh on its object. `mesh` names a built-in shape ("box", "cylinder",
// "cone", "sphere", "torus", "plane", "pylon", "aeroplane") or a mesh file below
// the assets folder. material() is this renderer's own copy of its shared material,
// made on first use, so that changing it changes no other object.
class MeshRenderer : public Component {
 public:
  std::string mesh = "box";
  Material* sharedMaterial = nullptr;

  Material& material();
  // What is drawn: the renderer's own copy if it has one, else the shared material.
  const Material* drawnMaterial() const { return own_ ? own_.get() : sharedMaterial; }

 private:
  std::unique_ptr<Material> own_;
};

}  // namespace plat

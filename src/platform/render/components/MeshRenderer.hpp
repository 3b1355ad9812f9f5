#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/core/Component.hpp"
#include "platform/render/components/Material.hpp"

namespace plat {

// Draws a mesh on its object. `mesh` names a mesh of the engine's MeshRegistry (its
// shapes, "box", "cylinder", "cone", "sphere", "torus", "plane", and the game's models)
// or a modelled mesh file below the assets folder ("meshes/NAME.mesh").
// material() is this renderer's own copy of its shared material, made on first use,
// so that changing it changes no other object.
//
// The built-in shapes have unit size; meshOffset, meshRotation (Euler degrees) and
// meshScale place and size the drawn shape within the object without moving or
// scaling the object's children (volumes can hang below a tall shape).
class MeshRenderer : public Component {
 public:
  std::string mesh = "box";
  Material* sharedMaterial = nullptr;
  glm::vec3 meshOffset{0.0f};
  glm::vec3 meshRotation{0.0f};
  glm::vec3 meshScale{1.0f};

  Material& material();
  // What is drawn: the renderer's own copy if it has one, else the shared material.
  const Material* drawnMaterial() const { return own_ ? own_.get() : sharedMaterial; }

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  std::unique_ptr<Material> own_;
};

}  // namespace plat

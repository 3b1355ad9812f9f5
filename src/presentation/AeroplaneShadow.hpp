#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Behaviour.hpp"

namespace plat {
class MeshRenderer;
}

namespace presentation {

// A soft dark patch on the water right under the aeroplane, so that from the side
// camera a player sees the water coming: low over the sea it is small and dark, and
// it spreads and fades as the aeroplane climbs, gone at `fadeHeight`. It follows in
// the late update, after the aeroplane has moved for the frame, and hides while the
// aeroplane is inactive or under the surface.
//
// Its object carries the patch's MeshRenderer (a transparent plane facing up); the
// renderer's material alpha and the object's scale are set each frame, and its turn
// about y, so that the patch's long side points away from `view` (the camera: late
// updates run after the camera has moved for the frame).
class AeroplaneShadow : public plat::Behaviour {
 public:
  plat::GameObject* target = nullptr;
  plat::GameObject* view = nullptr;
  // Height of the water's surface; the patch floats just above it.
  float waterHeight = 0.0f;
  // Size across (x), at the surface and at fadeHeight: about the aeroplane's length.
  float lowSize = 70.0f;
  float highSize = 150.0f;
  // How much longer the patch is along the camera's line of sight: the side camera
  // sees the water at a glancing angle, which squashes it to a sliver.
  float depthStretch = 4.0f;
  float lowAlpha = 0.85f;
  float fadeHeight = 360.0f;

  void start() override;
  void lateUpdate() override;

  // The patch's size across and its alpha for an aeroplane at `height` above the water.
  struct Look {
    float size;
    float alpha;
  };
  Look lookAt(float height) const;

 private:
  void turnAwayFrom(glm::vec2 away);

  plat::MeshRenderer* patch_ = nullptr;
  // The camera stays level with the aeroplane and at a set depth, so the line of sight
  // (x and z) is the same frame after frame but in lane changes: the turn made for the
  // last one, and the world rotation the patch had right after it (x, y, z, w), are
  // kept and the turn is left as it is while both still hold.
  glm::vec2 turnedFor_{0.0f};
  glm::vec4 turnedTo_{0.0f};
  bool turned_ = false;
};

}  // namespace presentation

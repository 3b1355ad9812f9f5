/*
 * Binds the names used in scene files to the members of the three drawable components. The strings
 * stand apart from the C++ names, so a member can be renamed freely, while changing a string
 * changes what scene files must say.
 */
#include "platform/render/components/RenderComponents.hpp"

#include "platform/render/components/Camera.hpp"
#include "platform/render/components/MeshRenderer.hpp"
#include "platform/render/components/SpriteRenderer.hpp"
#include "platform/scene/ComponentRegistry.hpp"

namespace plat {

void registerRenderComponents(ComponentRegistry& registry) {
  // "material" sets sharedMaterial; the renderer's own copy is not registered, since material()
  // makes it from the shared one at run time.
  registry.add<MeshRenderer>("MeshRenderer")
      .field("mesh", &MeshRenderer::mesh)
      .field("material", &MeshRenderer::sharedMaterial)
      .field("meshOffset", &MeshRenderer::meshOffset)
      .field("meshRotation", &MeshRenderer::meshRotation)
      .field("meshScale", &MeshRenderer::meshScale);
  registry.add<SpriteRenderer>("SpriteRenderer")
      .field("texture", &SpriteRenderer::texture)
      .field("color", &SpriteRenderer::color)
      .field("size", &SpriteRenderer::size)
      .field("pivot", &SpriteRenderer::pivot)
      .field("tiled", &SpriteRenderer::tiled)
      .field("tileSize", &SpriteRenderer::tileSize)
      .field("transparent", &SpriteRenderer::transparent);
  registry.add<Camera>("Camera")
      .field("fieldOfView", &Camera::fieldOfView)
      .field("nearClip", &Camera::nearClip)
      .field("farClip", &Camera::farClip)
      .field("backgroundColor", &Camera::backgroundColor)
      .field("fogColor", &Camera::fogColor)
      .field("fogDensity", &Camera::fogDensity);
}

}  // namespace plat

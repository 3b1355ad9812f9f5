/*
 * Copies a material's settings into the plain form the mesh pass draws, looking its texture up in
 * the cache.
 */
#include "platform/render/MaterialMapping.hpp"

#include "platform/render/TextureCache.hpp"
#include "platform/render/components/Material.hpp"

namespace plat {

gfx::MeshMaterial meshMaterialOf(const Material* material, TextureCache& textures) {
  gfx::MeshMaterial drawn;
  // The default MeshMaterial stands for a renderer without a material.
  if (material == nullptr) return drawn;
  // A null texture is allowed here, as LitMeshPass then binds its white one.
  drawn.mainTex = textures.find(material->mainTexture);
  drawn.mainTexOffset = material->textureOffset(Material::kMainTex);
  drawn.mainTexScale = material->textureScale();
  drawn.colour = material->color;
  drawn.brightness = material->getFloat(Material::kBrightness);
  drawn.emission = material->emission;
  drawn.transparent = material->transparent;
  drawn.doubleSided = material->doubleSided;
  return drawn;
}

}  // namespace plat

#pragma once

#include "platform/render/MeshMaterial.hpp"

namespace plat {

class Material;
class TextureCache;

// How a renderer's material is drawn: its colour, "_MainTex" with its offset and
// scale, "_Brightness", emission, transparency and sides. No material is plain white.
gfx::MeshMaterial meshMaterialOf(const Material* material, TextureCache& textures);

}  // namespace plat

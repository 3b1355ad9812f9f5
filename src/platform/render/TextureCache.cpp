#include "platform/render/TextureCache.hpp"

#include "platform/app/Log.hpp"

namespace plat {

const gfx::Texture* TextureCache::find(const std::string& path, gfx::TextureWrap wrap) {
  if (path.empty()) return nullptr;
  Loaded& textures = wrap == gfx::TextureWrap::Repeat ? repeating_ : clamped_;
  auto it = textures.find(path);
  if (it == textures.end()) {
    // The interface's pictures are drawn at one scale each: the nearest mip level will do.
    const gfx::TextureFilter filter =
        wrap == gfx::TextureWrap::Repeat ? gfx::TextureFilter::Mipmapped : gfx::TextureFilter::MipmappedNearestLevel;
    auto loaded = gfx::Texture::loadPng(root_ / path, {filter, wrap});
    if (!loaded) log::error("texture " + path + ": missing, or not a usable PNG");
    it = textures.emplace(path, std::move(loaded)).first;
  }
  return it->second ? &*it->second : nullptr;
}

}  // namespace plat

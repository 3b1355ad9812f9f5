#include "platform/render/TextureCache.hpp"

#include "platform/app/Log.hpp"

namespace plat {

const gfx::Texture* TextureCache::find(const std::string& path) {
  if (path.empty()) return nullptr;
  auto it = textures_.find(path);
  if (it == textures_.end()) {
    auto loaded = gfx::Texture::loadPng(root_ / path, {gfx::TextureFilter::Mipmapped, gfx::TextureWrap::Repeat});
    if (!loaded) log::error("texture " + path + ": missing, or not a usable PNG");
    it = textures_.emplace(path, std::move(loaded)).first;
  }
  return it->second ? &*it->second : nullptr;
}

}  // namespace plat

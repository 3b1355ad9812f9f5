#pragma once

#include <algorithm>
#include <vector>

namespace plat {

class Camera;
class MeshRenderer;
class SpriteRenderer;

// What there is to draw: every camera, mesh and sprite that is enabled on an active
// object, in the order they became so. The components join in onEnable and leave in
// onDisable, so that the renderer never has to search the hierarchy.
class RenderRegistry {
 public:
  RenderRegistry() {
    cameras_.reserve(4);
    meshes_.reserve(256);
    sprites_.reserve(16);
  }

  void add(Camera& c) { cameras_.push_back(&c); }
  void remove(Camera& c) { erase(cameras_, &c); }
  void add(MeshRenderer& m) { meshes_.push_back(&m); }
  void remove(MeshRenderer& m) { erase(meshes_, &m); }
  void add(SpriteRenderer& s) { sprites_.push_back(&s); }
  void remove(SpriteRenderer& s) { erase(sprites_, &s); }

  const std::vector<Camera*>& cameras() const { return cameras_; }
  const std::vector<MeshRenderer*>& meshes() const { return meshes_; }
  const std::vector<SpriteRenderer*>& sprites() const { return sprites_; }

 private:
  template <typename T>
  static void erase(std::vector<T*>& list, T* item) {
    const auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
  }

  std::vector<Camera*> cameras_;
  std::vector<MeshRenderer*> meshes_;
  std::vector<SpriteRenderer*> sprites_;
};

}  // namespace plat

#pragma once

#include <string>
#include <vector>

namespace plat {

class Component;
class GameObject;
struct MethodInfo;

// Calls bound in a scene to a control or an animation event: "on this object's
// component of this type, run this operation". Bindings whose object has gone are
// skipped.
class Action {
 public:
  struct Binding {
    GameObject* target = nullptr;
    const MethodInfo* method = nullptr;
  };

  void bind(GameObject& target, const MethodInfo& method) { bindings_.push_back({&target, &method}); }
  void invoke() const;
  bool empty() const { return bindings_.empty(); }
  const std::vector<Binding>& bindings() const { return bindings_; }

 private:
  std::vector<Binding> bindings_;
};

}  // namespace plat

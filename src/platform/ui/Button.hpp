#pragma once

#include "platform/scene/Action.hpp"
#include "platform/ui/Selectable.hpp"

namespace plat {

// A push button: a click runs onClick.
class Button : public Selectable {
 public:
  Action onClick;

 protected:
  void click() override { onClick.invoke(); }
};

}  // namespace plat

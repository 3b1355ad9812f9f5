#pragma once

#include <stdexcept>
#include <string>

namespace plat {

// A scene file that cannot be used: the message names the file and the place.
class SceneError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace plat

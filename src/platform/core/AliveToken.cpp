/*
 * Creates the shared flag with its first holder already counted, and frees it with the last.
 */
#include "platform/core/AliveToken.hpp"

namespace plat {

AliveToken AliveToken::raised() {
  AliveToken t;
  t.flag_ = new Flag;
  return t;
}

void AliveToken::drop() {
  if (flag_ != nullptr && --flag_->holders == 0) delete flag_;
  flag_ = nullptr;
}

}  // namespace plat

#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/containers/OrderedMap.hpp"
#include "state/GameState.hpp"
#include "state/Pilotos.hpp"
#include "state/Text.hpp"

namespace save {

// The save file's one record: the championship in progress, the player's pilot and
// the two control options. Members in the order the file stores them.
struct Data {
  std::int32_t fase = 0;
  std::optional<plat::OrderedMap<std::string, state::Pilotos>> pi;
  std::optional<plat::OrderedMap<std::string, std::int32_t>> piT;
  state::Text nome;
  bool invC = false;
  bool invS = false;
  state::Text sexo;
  bool tutAviao = false;
  bool tut1 = false;
  bool tut2 = false;
  bool tut3 = false;

  // Copies the saved fields out of the shared state.
  static Data from(const state::GameState& s);
  // Puts every member back into the field it was saved from; the dictionaries
  // replace the live ones whole.
  void moveInto(state::GameState& s) &&;

  bool operator==(const Data&) const = default;
};

}  // namespace save

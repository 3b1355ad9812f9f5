#pragma once

namespace plat {
enum class ShowResult;
}

namespace state {

// Writes the game's log line for how a rewarded video ended; true when it was
// watched to the end. Both the race's retry and the offer between tracks use it.
bool RegistrarResultadoDoAnuncio(plat::ShowResult result);

}  // namespace state

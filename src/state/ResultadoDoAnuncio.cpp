/*
 * Turns the way a rewarded video ended into a log line and a verdict, where a skipped video counts
 * the same as a failed one.
 */
#include "state/ResultadoDoAnuncio.hpp"

#include "platform/ads/ShowResult.hpp"
#include "platform/app/Log.hpp"

namespace state {

bool RegistrarResultadoDoAnuncio(plat::ShowResult result) {
  switch (result) {
    case plat::ShowResult::Failed:
      plat::log::error("The ad failed to be shown.");
      return false;
    case plat::ShowResult::Skipped:
      plat::log::info("The ad was skipped before reaching the end.");
      return false;
    case plat::ShowResult::Finished:
      plat::log::info("The ad was successfully shown.");
      return true;
  }
  // Reached only by a value outside the three cases: not watched, and nothing logged.
  return false;
}

}  // namespace state

#pragma once

#include <string>

namespace frontend {

// Starts a new championship for a pilot, as the main menu's start button does once
// the name and picture pass its checks (and as screenshots of later scenes do): the pilot ("PlayerM" or "PlayerF" for the
// picture) and the opening values of the results screen (track 1, qualifying, the
// table first, no ad offered yet). Nothing else of the shared state changes.
void startNewChampionship(const std::string& pilotName, const std::string& picture);

}  // namespace frontend

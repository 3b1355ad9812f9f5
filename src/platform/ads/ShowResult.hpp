#pragma once

namespace plat {

// How a rewarded video ended, with the values the advertising services report.
enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };

}  // namespace plat

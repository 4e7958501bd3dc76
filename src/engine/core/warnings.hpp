#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Prints "warning: where: what" to standard error and keeps it for ReportedWarnings: outside input refused by a
/// check that the game goes on from as the player expects, such as a restore that a drive's answer ends. Plays and
/// tests do not fail on warnings. Places are written as in error reports; every warning is printed, up to a bound.
void ReportWarning(std::string_view where, std::string_view what);

/// The warnings since the last TakeWarnings, oldest first.
const std::vector<std::string>& ReportedWarnings();

/// Hands the warnings over and forgets them.
std::vector<std::string> TakeWarnings();

}  // namespace engine

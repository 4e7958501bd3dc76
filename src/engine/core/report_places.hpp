#pragma once

#include <string>
#include <string_view>

namespace engine {

/// How an error report writes the places that it names: `place` as a player finds it, or as it stands. `bare` is true
/// for the place at fault, which may be a file's name without its address; a word of the report's text is rewritten
/// only when it is an address.
using PlaceSpeller = std::string (*)(std::string_view place, bool bare);

/// Set by the host's files, which know where the game's addresses lie on the machine. Until then, and with none,
/// places stand in reports as they were given.
void SetPlaceSpeller(PlaceSpeller speller);

}  // namespace engine

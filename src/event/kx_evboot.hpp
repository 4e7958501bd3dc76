#pragma once

#include "port/types.hpp"

namespace kx {

class kxCScene;

/// The checks and preparations that come just before a field event starts.
namespace kx_evboot {

/// The event that takes the place of the soul item's own in one scene of the story.
inline constexpr int kX05TamashiiEvent = 1004;

/// Closes the system message and the status display, and pauses what the field loads in the background.
void PreEventFunc(kxCScene& scene);
/// Starts the icon of a found item, of gold (1001) or of a special find (1000).
void FindItemEntry(int item, Vec3 position);
/// The boot queue's end check: despite its name, true while an event still has control.
bool is_event_end();

}  // namespace kx_evboot
}  // namespace kx

#pragma once

namespace kx {

/// Makes every component class of the game known to stored objects. Calling it again changes nothing.
void RegisterClasses();

}  // namespace kx

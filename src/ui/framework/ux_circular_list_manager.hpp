#pragma once

#include "engine/core/delegate.hpp"
#include "engine/scene/object.hpp"

namespace kx {

/// Takes the page, the number of pages, the physical page to fill and the logical page.
using WhenChangePage = engine::Delegate<void(int, int, int, int)>;

/// Turns the pages of a list.
class UxCircularListManager : public engine::Component {};

}  // namespace kx

#pragma once

#include "engine/scene/object.hpp"
#include "port/types.hpp"

namespace kx {

/// The base of the components that list the parts of a stored UI object. A part's place in its list is the contract.
class TagBase : public engine::Component {};

}  // namespace kx

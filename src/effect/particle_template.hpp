#pragma once

#include "engine/scene/object.hpp"

namespace kx {

/// An inactive copy of a resident template, named like it and drawn with the effects. Null, with a report, if there is
/// no such template.
engine::Link<engine::Object> InstantiateParticles(std::string_view templateName, engine::Object* parent);

}  // namespace kx

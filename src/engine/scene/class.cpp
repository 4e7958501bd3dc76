/*
 * Converts a message's argument to the type a handler takes, for the types that need more than an
 * exact match; false means it does not fit.
 */
#include "engine/scene/class.hpp"

#include "engine/scene/object.hpp"

namespace engine::detail {

bool ReadArgument(const Argument& argument, float& out) {
    int whole = 0;
    // An int 3 arrives as 3.0f. Naming <float> below picks the template, where a plain call would
    // recurse.
    if (!ReadArgument(argument, whole)) return ReadArgument<float>(argument, out);
    out = static_cast<float>(whole);
    return true;
}

bool ReadArgument(const Argument& argument, std::string_view& out) {
    const auto* held = std::get_if<std::string>(&argument.value);
    if (held) out = *held;
    return held;
}

bool ReadArgument(const Argument& argument, Link<Object>& out) {
    if (const auto* object = std::get_if<Link<Object>>(&argument.value)) {
        out = *object;
        return true;
    }
    const auto* component = std::get_if<Link<Component>>(&argument.value);
    // A null component still fits, but leaves `out` as it was.
    if (component && *component) out = &(*component)->object();
    return component;
}

bool ReadArgument(const Argument& argument, Object*& out) {
    Link<Object> link;
    const bool fits = ReadArgument(argument, link);
    out = link;
    return fits;
}

}  // namespace engine::detail

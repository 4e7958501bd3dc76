/*
 * Helpers for moving and finding nodes in the scene tree, and two for numbers. The searches by the
 * start or end of a name share one recursive walk, which stops at its first match.
 */
#include "port/utility.hpp"

namespace kx::Utility {

void SetParent(engine::Object& child, engine::Object* parent) {
    SetParentKeepLocal(child, parent);
    // The reset also runs when the parent was already the right one; only the local scale survives
    // it.
    child.SetLocalTransform(Vec3(), Quat(), child.localScale());
}

void SetParentKeepLocal(engine::Object& child, engine::Object* parent) {
    if (child.parent() != parent) child.SetParent(parent);  // under the same parent it keeps its place in the order
}

Link<engine::Object> FindTransformIf(engine::Object* parent, const std::function<bool(std::string_view)>& test) {
    // A null parent is returned as it is, which is the null result.
    if (!parent || test(parent->name)) return parent;
    for (engine::Object* child : parent->childSpan()) {
        if (const Link<engine::Object> found = FindTransformIf(child, test)) return found;
    }
    return nullptr;
}

Link<engine::Object> FindTransform(engine::Object* parent, std::string_view name) {
    return parent && !name.empty() ? parent->FindInTree(name) : nullptr;
}

Link<engine::Object> FindTransformStartsWith(engine::Object* parent, std::string_view name) {
    // Each string starts with the empty one, so without the check an empty name would match the
    // first node.
    return FindTransformIf(parent, [&](std::string_view node) { return !name.empty() && node.starts_with(name); });
}

Link<engine::Object> FindTransformEndsWith(engine::Object* parent, std::string_view name) {
    return FindTransformIf(parent, [&](std::string_view node) { return !name.empty() && node.ends_with(name); });
}

std::vector<Link<engine::Object>> EnumerateTransform(engine::Object* node) {
    return node ? node->Tree() : std::vector<Link<engine::Object>>();
}

int CreateTransformList(engine::Object* parent, std::vector<Link<engine::Object>>& list) {
    list = EnumerateTransform(parent);
    return engine::Count(list);
}

std::u16string ToZenkaku(int number) {
    constexpr char16_t kFullWidthOffset = 0xFEE0;
    std::u16string text;
    // The digit 5 is 0x35 and becomes 0xFF15; a minus sign is shifted likewise.
    for (const char c : std::to_string(number)) text += static_cast<char16_t>(c + kFullWidthOffset);
    return text;
}

float Round(float a, float b) {
    if (b < 0.0f) return -Round(-a, -b);
    // For a = -30 and b = 360 the inner step gives 330. For a = -360 it gives 360, which the outer
    // fmod brings back to 0. A zero b gives NaN.
    return std::fmod(a < 0.0f ? b - std::fmod(-a, b) : a, b);
}

}  // namespace kx::Utility

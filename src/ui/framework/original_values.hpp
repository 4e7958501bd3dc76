#pragma once

#include <optional>
#include <span>
#include <unordered_map>

#include "engine/scene/scene.hpp"
#include "port/types.hpp"

namespace kx {

/// What some value of each component was before it was first changed. Destroyed components drop out.
template <class T, class Value>
class OriginalValues {
public:
    /// Keeps what is already remembered.
    void Remember(T& component, const Value& value) {
        if (m_entries.size() >= m_tidyAt) {
            std::erase_if(m_entries, [](const auto& entry) { return !entry.second.first; });
            m_tidyAt = 2 * m_entries.size() + kFewEntries;
        }
        m_entries.try_emplace(component.serial(), &component, value);
    }

    /// Null if nothing is remembered.
    Value* Find(const T* component) {
        const auto found = component ? m_entries.find(component->serial()) : m_entries.end();
        return found == m_entries.end() ? nullptr : &found->second.second;
    }

    /// Hands the value over and forgets it.
    std::optional<Value> Take(const T* component) {
        const Value* found = Find(component);
        if (!found) return std::nullopt;
        const Value value = *found;
        m_entries.erase(component->serial());
        return value;
    }

private:
    static constexpr size_t kFewEntries = 64;

    std::unordered_map<int, std::pair<Link<T>, Value>> m_entries;
    size_t m_tidyAt = kFewEntries;
};

/// The components of a class on the scene's active objects, but for those in `excluded`.
template <class T>
std::vector<Link<T>> FindAllExcept(std::span<const Link<T>> excluded) {
    auto found = engine::scene::FindAll<T>();
    std::erase_if(found, [excluded](const T* each) {
        return std::find(excluded.begin(), excluded.end(), each) != excluded.end();
    });
    return found;
}

}  // namespace kx

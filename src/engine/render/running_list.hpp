#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/link.hpp"

namespace engine {

/// The components of one class that are running, in creation order. Each adds itself in OnEnable; those that have
/// stopped drop out by themselves.
template <class T>
class RunningList {
public:
    static RunningList& Get() { return Immortal<RunningList>(); }

    void Add(T& component) {
        // Without rasterising nothing visits the list, so it also sheds what stopped whenever it grows.
        DropStopped();
        const auto place = std::lower_bound(m_entries.begin(), m_entries.end(), component.serial(),
                                            [](const Entry& entry, int serial) { return entry.serial < serial; });
        if (place == m_entries.end() || place->serial != component.serial()) {
            m_entries.insert(place, {component.serial(), &component});
        }
    }

    /// `visit` must not enable a component of the class.
    template <class Visit>
    void ForEach(Visit&& visit) {
        DropStopped();
        for (const Entry& entry : m_entries) visit(*entry.component);
    }

    /// The entries held, those that stopped since the last visit included.
    std::size_t held() const { return m_entries.size(); }

private:
    struct Entry {
        int serial;
        Link<T> component;
    };

    void DropStopped() {
        std::erase_if(m_entries, [](const Entry& entry) { return !entry.component || !entry.component->running(); });
    }

    std::vector<Entry> m_entries;
};

}  // namespace engine

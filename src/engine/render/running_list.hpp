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
        const int serial = component.serial();
        auto place = Place(serial);
        if (place != m_entries.end() && place->serial == serial) return;
        // Without rasterising nothing visits the list, so it also sheds what stopped each time it has doubled.
        if (m_entries.size() >= m_pruneAt) {
            DropStopped();
            m_pruneAt = std::max(kFirstPrune, 2 * m_entries.size());
            place = Place(serial);
        }
        m_entries.insert(place, {serial, &component});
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
    static constexpr std::size_t kFirstPrune = 64;

    struct Entry {
        int serial;
        Link<T> component;
    };

    /// Where the entry of that serial is or would go.
    auto Place(int serial) {
        return std::lower_bound(m_entries.begin(), m_entries.end(), serial,
                                [](const Entry& entry, int each) { return entry.serial < each; });
    }

    void DropStopped() {
        std::erase_if(m_entries, [](const Entry& entry) { return !entry.component || !entry.component->running(); });
    }

    std::vector<Entry> m_entries;
    std::size_t m_pruneAt = kFirstPrune;
};

}  // namespace engine

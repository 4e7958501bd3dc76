/*
 * Keeps updaters sorted by priority and runs them in Update, dropping removed and dead ones as it
 * passes them.
 */
#include "app/latest_update_engine.hpp"

#include "port/debug.hpp"

namespace kx::LatestUpdateEngine {
namespace {

// A removed updater leaves a null entry until the next update, so that removing never disturbs one under way.
struct State {
    std::multimap<PRIORITY, engine::Ref<iUpdater>> s_updater_list;
};

auto& updaters() { return engine::Immortal<State>().s_updater_list; }

}  // namespace

void AddUpdater(PRIORITY priority, engine::Ref<iUpdater> updater) {
    Debug::AssertMsg(updater != nullptr, "updater is null");
    if (updater) updaters().emplace(priority, std::move(updater));
}

void RemoveUpdater(const engine::Ref<iUpdater>& updater) {
    Debug::AssertMsg(updater != nullptr, "updater is null");
    // Goes through all entries, so an updater added twice is removed twice.
    for (auto& [priority, entry] : updaters()) {
        if (entry == updater) entry = nullptr;
    }
}

void Update() {
    for (auto entry = updaters().begin(); entry != updaters().end();) {
        // This reference keeps the updater alive if it removes itself while running.
        const engine::Ref<iUpdater> updater = entry->second;
        if (!updater || updater->IsDead()) {
            entry = updaters().erase(entry);
        } else {
            updater->Update();
            // Stepping on after the call means that an updater added meanwhile at the same or a
            // higher priority value still runs in this pass.
            ++entry;
        }
    }
}

int updater_count() { return engine::Count(EnumerateUpdater()); }

std::vector<std::pair<PRIORITY, engine::Ref<iUpdater>>> EnumerateUpdater() {
    std::vector<std::pair<PRIORITY, engine::Ref<iUpdater>>> live;
    for (const auto& entry : updaters()) {
        if (entry.second) live.emplace_back(entry);
    }
    return live;
}

}  // namespace kx::LatestUpdateEngine

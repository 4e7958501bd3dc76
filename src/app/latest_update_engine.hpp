#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/ref.hpp"

/// Work that runs last in a frame, once the cameras are placed: lowest priority first, then in the order of adding.
namespace kx::LatestUpdateEngine {

class iUpdater {
public:
    virtual ~iUpdater() = default;
    /// A dead updater is dropped instead of run.
    virtual bool IsDead() = 0;
    virtual void Update() = 0;
};

class DelegateUpdater : public iUpdater {
public:
    std::function<void(DelegateUpdater&)> m_update;
    std::function<bool(DelegateUpdater&)> m_is_dead;

    bool IsDead() override { return m_is_dead && m_is_dead(*this); }
    void Update() override {
        if (m_update) m_update(*this);
    }
};

enum class PRIORITY { SKY = 0, Test1 = 1, Test2 = 2, Test3 = 3, Test4 = 4 };

/// An updater that is added twice runs twice. Updaters may add and remove others, and themselves.
void AddUpdater(PRIORITY priority, engine::Ref<iUpdater> updater);
void RemoveUpdater(const engine::Ref<iUpdater>& updater);
void Update();

int updater_count();
/// In the order in which they run.
std::vector<std::pair<PRIORITY, engine::Ref<iUpdater>>> EnumerateUpdater();

}  // namespace kx::LatestUpdateEngine

#include "debug/battle_debug.hpp"

#include <deque>

#include "engine/core/ref.hpp"

namespace kx {

namespace {
std::deque<std::string>& Kept() { return engine::Immortal<std::deque<std::string>>(); }
}  // namespace

void BattleDebug::Log(std::string_view /*text*/) {}

void BattleDebug::LogError(std::string_view text) {
    std::deque<std::string>& kept = Kept();
    if (static_cast<int>(kept.size()) == kKeptErrors) kept.pop_front();
    kept.emplace_back(text);
}

BattleDebug::Settings& BattleDebug::settings() { return engine::Immortal<Settings>(); }

std::vector<std::string> BattleDebug::TakeErrors() {
    std::deque<std::string>& kept = Kept();
    std::vector<std::string> taken(kept.begin(), kept.end());
    kept.clear();
    return taken;
}

}  // namespace kx

#pragma once

#include "port/debug_defs.hpp"

/// The game's logging and assertion facade. It is silent: nothing is written and a failed assertion goes on with the
/// next statement. Pass a message in pieces, `Debug::Log("no map ", name)`, so that nothing is formatted for nothing.
namespace kx::Debug {

inline void Log(const auto&...) {}
inline void LogWarning(const auto&...) {}
inline void LogError(const auto&...) {}
/// A condition, optionally followed by a stack-dump flag.
inline void Assert(const auto&...) {}
/// A condition, optionally a stack-dump flag, then a format text and its arguments.
inline void AssertMsg(const auto&...) {}
/// Start and end (or direction) in engine units, optionally a colour and a duration in seconds.
inline void DrawLine(const auto&...) {}
inline void DrawRay(const auto&...) {}
/// The same in game units.
inline void KX3DrawLine(const auto&...) {}
inline void KX3DrawRay(const auto&...) {}
inline void Break() {}
constexpr bool isDebugBuild() { return false; }

}  // namespace kx::Debug

/// The same facade for the touch screens.
namespace kx::UIDebug {

inline void Log(const auto&...) {}
inline void LogWarning(const auto&...) {}
inline void LogError(const auto&...) {}
inline void StartTimeMeasure(int /*slot*/) {}
inline void EndTimeMeasure(std::string_view /*message*/, int /*slot*/) {}
/// Screens that test this drop the references they hold when they are destroyed.
constexpr bool IsMeasuresMemoryLeak() { return true; }

// Hooks that would put the party into a state worth testing.
inline void PartyBagIsEmpty() {}
inline void SetPartyBagIsEmpty() {}
inline void SetPartyBagIsSpecial00() {}
inline void SetPlayerHealthIsSpecial00() {}
inline void SetPlayerItemIsEmpty(int /*unitId*/) {}

}  // namespace kx::UIDebug

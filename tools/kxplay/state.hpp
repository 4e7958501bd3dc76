#pragma once

#include <map>
#include <string>
#include <string_view>

// What a script can see of the game. The keys are the table in state_keys.cpp.
namespace kxplay {

/// Throws engine::Error unless both the key and the comparison exist. Needs no running game.
void CheckCondition(std::string_view key, std::string_view op);

/// The value of "map" or "flag:12", as a text; truth values are 0 and 1. Throws engine::Error for an unknown key.
std::string ReadState(std::string_view key);

/// The keys that take no argument, with their values.
std::map<std::string, std::string> ReadAllState();

/// Whether `left OP right` holds, for == != < <= > >= and `contains`. Two numbers compare as numbers.
bool Compare(std::string_view left, std::string_view op, std::string_view right);

/// The name of the window of the balloon on show that offers `owner`, as the `balloons` key names it; empty when none
/// does.
std::string BalloonWindowOf(std::string_view owner);

/// How far, in whole pixels, the balloon offering each watched owner moved on the screen from the frame before to the
/// last frame, while it showed in both; 0 in the frame that shows it again after it was away.
std::map<std::string, int, std::less<>>& BalloonSteps();

/// Differs between two runs that end in a different state or with different objects anywhere in the scene.
std::string StateHash();

}  // namespace kxplay

#pragma once

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include "kxplay/player.hpp"

namespace kxplay {

/// A play script (docs/playing.md). Mistakes and failures read "file:line: what is wrong".
class Script {
public:
    /// These throw engine::Error for a script that cannot be read or makes no sense.
    static Script Load(const std::filesystem::path& file);
    /// `file` names the text in messages, and is what its includes are relative to.
    static Script Parse(std::string_view text, const std::filesystem::path& file = "script");

    /// Throws StepFailed at the first step that fails.
    void Run(Player& player) const;

private:
    class Parser;

    std::vector<std::function<void(Player&)>> m_steps;
};

}  // namespace kxplay

#pragma once

namespace kx {

/// The battle's narration.
class CBtlMessage {
public:
    /// Makes its work memory at the start of a battle.
    static void AllocWork();
};

}  // namespace kx

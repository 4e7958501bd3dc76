#pragma once

#include "engine/core/link.hpp"

namespace kx {

/// The screen of the villager who travels with the party: its talk button, and the talk it starts outside the walk.
class AccompaniedNPC : public engine::Linkable {
public:
    /// Null while the screen does not exist.
    static engine::Link<AccompaniedNPC> Instance();

    bool IsExceptionalTalkMode() const;
    /// Its talk button was pressed.
    bool IsTalkRequest() const;
    void ResetTalkRequest();
    bool IsNPCTalkButtonVisible() const;
    bool IsUIVisible() const;
    void SetUIVisible(bool visible);
};

}  // namespace kx

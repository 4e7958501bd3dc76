#pragma once

#include "engine/scene/object.hpp"
#include "engine/ui/ui_block_input_counter.hpp"

namespace engine {

/// The base of the controls that ignore touches while a tween above them blocks its children.
class UIControl : public Component {
public:
    static void Describe(Class<UIControl>& c) { c.Operation("OnBlockInput", &UIControl::OnBlockInput); }

    virtual void OnBlockInput(bool block) { mBlockInputCounter.Block(block); }

protected:
    /// Messages reach disabled components too, so most handlers ask this first.
    bool TakesInput() const { return enabled() && !mBlockInputCounter.IsBlock(); }

    UIBlockInputCounter mBlockInputCounter;
};

}  // namespace engine

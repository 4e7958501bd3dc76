#pragma once

#include "engine/scene/component.hpp"

namespace kx {

/// The on-screen pad.
class VirtualPadDir8 : public engine::Component {
public:
    bool isAnyMove() const;
    bool isPressCenter() const;
    bool isTalkCancelBlock() const;
    void SetCenterEnableAtTalkCancelBlock(bool sw, bool is_select);
};

}  // namespace kx

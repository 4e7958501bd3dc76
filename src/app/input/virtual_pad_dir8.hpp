#pragma once

#include "engine/scene/component.hpp"

namespace kx {

/// The on-screen pad.
class VirtualPadDir8 : public engine::Component {
public:
    bool isAnyMove() const;
    bool isPressCenter() const;
};

}  // namespace kx

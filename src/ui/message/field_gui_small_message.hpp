#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "port/types.hpp"

namespace kx {

/// The field's one-line prompt with an OK button.
class FieldGUISmallMessage : public engine::Component {
public:
    /// It has started.
    bool IsStartEnd() const;
    /// Mirrors the panel, for the other hand.
    void Mirror();

    /// Its panel object.
    Link<engine::Object> panelBase;
};

}  // namespace kx

#pragma once

#include "engine/scene/component.hpp"
#include "port/types.hpp"

namespace kx {

/// The first page of the field menu.
class FieldTopMenu : public engine::Component {
public:
    /// Null while the menu is closed.
    static Link<FieldTopMenu> Get();
    /// The reduced display while the companion is talked to from the menu.
    void SetDisplayInExceptionalTalkMode(bool on);
};

}  // namespace kx

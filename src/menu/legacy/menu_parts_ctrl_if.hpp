#pragma once

#include <string>

namespace kx {

/// One state of the command menu's keys.
struct MKEY_CTRL_DEF {
    std::string name;
};

/// The command menu's key controller.
class CMenuPartsCtrlIF {
public:
    /// The active state, or null.
    const MKEY_CTRL_DEF* GetDef() const;
};

namespace kx_menu {

/// Null while there is none.
CMenuPartsCtrlIF* GetMenuCtrlIF();

}  // namespace kx_menu
}  // namespace kx

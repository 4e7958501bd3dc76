#pragma once

namespace kx {

/// The rules of the tools screen.
class ToolMethod {
public:
    /// What an action button of a list window does.
    enum class ButtonType { None, Use, Equip, UnEquip, Pass, Through, Num };
};

}  // namespace kx

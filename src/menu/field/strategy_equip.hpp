#pragma once

namespace kx {

/// The strategy menu's equipment screen. Null while it is not in the interface.
class StrategyEquip {
public:
    static StrategyEquip* Get();
    void StartMenu();
    void End();
};

/// The strategy menu's full heal, which the command menu carries out. Null while it is not in the interface.
class StrategyHPFull {
public:
    static StrategyHPFull* Get();
    void StartMenu();
};

}  // namespace kx

#pragma once

namespace kx {

/// The field menu's alchemy pot. Null while it is not in the interface.
class FieldAlchemyPot {
public:
    static FieldAlchemyPot* Get();
    void StartMenu();
};

}  // namespace kx

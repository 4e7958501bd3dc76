#pragma once

namespace kx {

/// The field menu's record of battle. Null while it is not in the interface.
class FieldRecordOfBattle {
public:
    static FieldRecordOfBattle* Get();
    void StartMenu();
};

}  // namespace kx

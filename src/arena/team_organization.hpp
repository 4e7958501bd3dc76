#pragma once

namespace kx {

/// The field menu's organisation of the monster team. Null while it is not in the interface.
class TeamOrganization {
public:
    static TeamOrganization* Get();
    void StartMenu();
};

}  // namespace kx

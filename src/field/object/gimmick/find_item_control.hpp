#pragma once

namespace kx {

/// The icon of a found item, which hops out of where it was found.
class CFindItemControl {
public:
    void Initialize();
};

}  // namespace kx

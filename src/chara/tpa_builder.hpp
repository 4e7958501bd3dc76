#pragma once

namespace kx {

/// Builds texture pattern animations; `App::tpaBuilder` is the one.
class TpaBuilder {
public:
    void Release();
};

}  // namespace kx

#pragma once

namespace kx {

/// The pool of animations that turn, move and scale map objects.
class CMapObjAnimeManager {
public:
    void Initialize();
};

}  // namespace kx

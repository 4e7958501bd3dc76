#pragma once

#include <string>

#include "port/frame/object_frame.hpp"

namespace kx {

class CMapPiece : public CObjectFrame {
public:
    std::string name;

    /// Whether its engine object exists.
    bool IsBuilt() const;
};

}  // namespace kx

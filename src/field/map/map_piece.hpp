#pragma once

#include <string>

#include "chara/motion_defs.hpp"
#include "port/frame/object_frame.hpp"

namespace kx {

class CMapPiece : public CObjectFrame {
public:
    std::string name;

    void SetMotion(std::string_view motion, MTN type);
    /// Whether its engine object exists.
    bool IsBuilt() const;
};

}  // namespace kx

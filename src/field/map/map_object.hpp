#pragma once

#include "chara/motion_object.hpp"

namespace kx {

/// A model with motions as a map object. Maps are drawn by their scenes, so none makes one.
class CMapObject : public CMotionObject {
public:
    void InitMapObject() { InitMotionObject(); }
    void InitObject() override { InitMapObject(); }
    bool IsDraw() { return CModelObject::PreDraw(); }
};

}  // namespace kx

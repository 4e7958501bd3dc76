#pragma once

#include "port/types.hpp"

namespace kx {

/// A model that plays motions.
class CMotionObject : public engine::Linkable {
public:
    virtual ~CMotionObject() = default;
};

}  // namespace kx

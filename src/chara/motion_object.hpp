#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "chara/motion_defs.hpp"
#include "port/frame/model_object.hpp"

namespace kx {

/// A model that plays motions.
class CMotionObject : public CModelObject {
public:
    void SetMotion(std::string_view name, MTN type);
    virtual void ResetMotion();
    bool CheckMotionEnd() const;
    std::optional<std::string> GetNowMotionName() const;
};

}  // namespace kx

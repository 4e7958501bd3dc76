#pragma once

#include <vector>

#include "text/basic_message_control.hpp"

namespace kx {

/// Shows nothing but keeps the finished pages, so that a screen can run a text through the tags and read the result.
class TempMessageControl : public BasicMessageControl {
public:
    bool UseReplaceTag() const override { return true; }
    bool UseBranchTag() const override { return true; }

    std::vector<std::u16string> Text;
};

}  // namespace kx

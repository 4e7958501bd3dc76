#pragma once

namespace kx {

/// The field menu's tool screen.
class FieldTool {
public:
    /// The running tool flow, or null.
    static FieldTool* Get();
    /// The flow has begun the end of its menu event.
    bool IsEndMenuEventDrivenBegin() const;
};

}  // namespace kx

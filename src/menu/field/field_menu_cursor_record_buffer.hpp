#pragma once

#include "ui/framework/cursor_record.hpp"

namespace kx {

/// Keeps the cursor positions of the field menu's lists while it is open.
class FieldMenuCursorRecordBuffer {
public:
    /// The record of the last chosen action button.
    static constexpr int ActionCmd = 0;

    /// Becomes the single instance, unless there is one already.
    FieldMenuCursorRecordBuffer();
    /// Null when there is none.
    static FieldMenuCursorRecordBuffer* Get();

    Ref<CursorRecordData> GetCursorRecordData(int index) const;
    /// The tables live while the menu is open.
    void CreateBuffer();
    void DestroyBuffer();
    /// Stops being the single instance.
    void Dispose();
};

}  // namespace kx

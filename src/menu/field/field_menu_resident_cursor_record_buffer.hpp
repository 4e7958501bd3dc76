#pragma once

namespace kx {

/// Keeps the field menu's cursor positions while the field game runs.
class FieldMenuResidentCursorRecordBuffer {
public:
    void CreateBuffer();
    void DestroyBuffer();
    void Dispose();
};

}  // namespace kx

#pragma once

namespace kx {

class BytePtr;

/// The memory-map table of the world field.
namespace field_sub {
void LoadFieldMemMapFile(const BytePtr& text, int size);

}  // namespace field_sub

}  // namespace kx

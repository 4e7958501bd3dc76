/*
 * Loads a cell from its serialized form and divides a cell by an integer.
 */
#include "port/variant_data.hpp"

#include <bit>

namespace kx {

void VARIANT_DATA::Load(BytePtr& ptr) {
    const int32_t bits = ptr.GetInt32();
    mDataType = ptr.Get<TYPE>();
    mDataValue = isFloat() ? std::bit_cast<float>(bits) : static_cast<float>(bits);
}

VARIANT_DATA VARIANT_DATA::operator/(int n) const {
    const int dividend = as_int();
    if (n == 0 && dividend == 0) return 0;
    // 6 / 2 gives the integer 3; 7 / 2 leaves a remainder and gives the float 3.5.
    if (n != 0 && engine::Remainder(dividend, n) == 0) return engine::Divide(dividend, n);
    return *this / static_cast<float>(n);
}

}  // namespace kx

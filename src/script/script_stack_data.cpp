/*
 * Names value types for messages and gives a number's raw bytes, failing through ScriptFail when
 * it meets a type it cannot handle.
 */
#include "script/script_stack_data.hpp"

#include "script/script_assert_exception.hpp"

namespace kx {

std::string ToString(SCRIPT_DATA_TYPE type) {
    constexpr const char* kNames[] = {"TYPE_NONE", "TYPE_INT", "TYPE_FLOAT", "TYPE_STR", "TYPE_PTR"};
    const int value = static_cast<int>(type);
    // The enum starts at -1, so the index is the value plus 1: TYPE_INT, 0, picks entry 1. A value
    // outside the table prints as its number.
    return engine::HasIndex(kNames, value + 1) ? kNames[value + 1] : std::to_string(value);
}

std::array<uint8_t, 4> ScriptStackData::GetValPtr() const {
    using Bytes = std::array<uint8_t, 4>;
    if (mType == TYPE_INT) return std::bit_cast<Bytes>(mDataInt);
    if (mType == TYPE_FLOAT) return std::bit_cast<Bytes>(mDataFloat);
    ScriptFail("ScriptStackData:GetValPtr Not Support Type now[{}]", ToString(mType));
}

void ScriptStackData::ThrowMismatch(SCRIPT_DATA_TYPE type, const char* reader) {
    ScriptFail("ScriptStackData:Type miss match({}) !! now[{}]", reader, ToString(type));
}

}  // namespace kx

#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/numbers.hpp"

namespace kx {

enum class SCRIPT_DATA_TYPE : int {
    TYPE_NONE = -1,
    TYPE_INT,
    TYPE_FLOAT,
    TYPE_STR,  // an index into the script's strings
    TYPE_PTR,  // the index of another entry of the same stack
};

/// Scripts take floats nearer than this as equal, and a smaller divisor as zero.
inline constexpr float kScriptEpsilon = 1.401298e-22f;

std::string ToString(SCRIPT_DATA_TYPE type);

/// One typed value of a script. A reader that meets a type that it cannot read throws ScriptAssertException.
struct ScriptStackData {
    using enum SCRIPT_DATA_TYPE;
    static constexpr int FALSE_ = 0, TRUE_ = 1;

    // Not a union: a store to one field leaves the other, and GetBool reads the integer field of a float too.
    int mDataInt = 0;
    float mDataFloat = 0.0f;
    SCRIPT_DATA_TYPE mType = TYPE_NONE;

    void SetStack(const ScriptStackData& other) { *this = other; }
    ScriptStackData Clone() const { return *this; }

    void SetInt(int value) { Set(TYPE_INT, value); }
    void SetInt(float value) { SetInt(engine::ToInt(value)); }
    void SetBool(bool value) { SetInt(value ? TRUE_ : FALSE_); }
    void SetStrIdx(int index) { Set(TYPE_STR, index); }
    void SetStackIdx(int index) { Set(TYPE_PTR, index); }
    void SetFloat(float value) {
        mType = TYPE_FLOAT;
        mDataFloat = value;
    }

    SCRIPT_DATA_TYPE GetStackType() const { return mType; }
    bool GetBool() const { return mDataInt != 0; }
    /// Either kind of number reads as the other.
    int GetInt() const { return mType == TYPE_FLOAT ? engine::ToInt(mDataFloat) : Get(TYPE_INT, "SetInt"); }
    float GetFloat() const { return mType == TYPE_FLOAT ? mDataFloat : static_cast<float>(Get(TYPE_INT, "SetInt")); }
    int GetStrIdx() const { return Get(TYPE_STR, "GetStrIdx"); }
    int GetStackIdx() const { return Get(TYPE_PTR, "GetStackIdx"); }
    /// The bytes of a number.
    std::array<uint8_t, 4> GetValPtr() const;

private:
    void Set(SCRIPT_DATA_TYPE type, int value) {
        mType = type;
        mDataInt = value;
    }
    int Get(SCRIPT_DATA_TYPE type, const char* reader) const {
        if (mType != type) ThrowMismatch(mType, reader);
        return mDataInt;
    }
    [[noreturn]] static void ThrowMismatch(SCRIPT_DATA_TYPE type, const char* reader);
};

}  // namespace kx

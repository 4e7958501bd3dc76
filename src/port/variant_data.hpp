#pragma once

#include <compare>

#include "engine/core/numbers.hpp"
#include "port/byte_ptr.hpp"

namespace kx {

/// A cell of a postfix expression: an integer, a float, a numbered token or an error. Integers are kept in the float
/// too, so those beyond 2^24 lose their low bits.
///
/// Two integer cells compute and compare as integers, any other two as floats. With a plain `int` the cell is
/// truncated first, whatever its kind; with a plain `float` it is not. An integer division that does not come out
/// even gives a float.
class VARIANT_DATA {
public:
    enum class TYPE { INT = 0, FLOAT = 1, OPERATOR = 2, FUNCTION = 3, SENTENCE = 4, ERROR = -1, NONE = -1, NUM = 0 };

    float mDataValue = 0.0f;
    TYPE mDataType = TYPE::ERROR;

    VARIANT_DATA() = default;
    VARIANT_DATA(int value, TYPE kind = TYPE::INT) : mDataValue(static_cast<float>(value)), mDataType(kind) {}
    VARIANT_DATA(float value) : mDataValue(value), mDataType(TYPE::FLOAT) {}

    /// Eight bytes: the value, a float only for `FLOAT`, then the type.
    void Load(BytePtr& ptr);
    void Copy(const VARIANT_DATA& other) { *this = other; }
    void ZeroClear() { *this = 0.0f; }
    void SetError() { *this = {}; }

    int as_int() const { return engine::ToInt(mDataValue); }
    float as_float() const { return mDataValue; }
    void set_as_int(int value) { *this = value; }
    void set_as_float(float value) { *this = value; }
    int GetInt() const { return as_int(); }
    int GetID() const { return as_int(); }
    float GetFloat() const { return mDataValue; }
    explicit operator int() const { return as_int(); }
    explicit operator float() const { return mDataValue; }

    TYPE type() const { return mDataType; }
    TYPE GetType() const { return mDataType; }
    bool isInt() const { return mDataType == TYPE::INT; }
    bool isFloat() const { return mDataType == TYPE::FLOAT; }
    bool isValue() const { return isInt() || isFloat(); }
    bool isError() const { return mDataType == TYPE::ERROR; }

    VARIANT_DATA operator+(int n) const { return as_int() + n; }
    VARIANT_DATA operator-(int n) const { return as_int() - n; }
    VARIANT_DATA operator*(int n) const { return as_int() * n; }
    /// 0 / 0 is the integer 0; anything else over 0 is an infinity.
    VARIANT_DATA operator/(int n) const;
    VARIANT_DATA operator+(float x) const { return mDataValue + x; }
    VARIANT_DATA operator-(float x) const { return mDataValue - x; }
    VARIANT_DATA operator*(float x) const { return mDataValue * x; }
    VARIANT_DATA operator/(float x) const { return mDataValue / x; }
    VARIANT_DATA operator+(VARIANT_DATA v) const { return BothInt(v) ? *this + v.as_int() : *this + v.mDataValue; }
    VARIANT_DATA operator-(VARIANT_DATA v) const { return BothInt(v) ? *this - v.as_int() : *this - v.mDataValue; }
    VARIANT_DATA operator*(VARIANT_DATA v) const { return BothInt(v) ? *this * v.as_int() : *this * v.mDataValue; }
    VARIANT_DATA operator/(VARIANT_DATA v) const { return BothInt(v) ? *this / v.as_int() : *this / v.mDataValue; }

    std::partial_ordering operator<=>(int n) const { return as_int() <=> n; }
    std::partial_ordering operator<=>(float x) const { return mDataValue <=> x; }
    std::partial_ordering operator<=>(const VARIANT_DATA& v) const {
        return BothInt(v) ? *this <=> v.as_int() : *this <=> v.mDataValue;
    }
    bool operator==(int n) const { return as_int() == n; }
    bool operator==(float x) const { return mDataValue == x; }
    bool operator==(const VARIANT_DATA& v) const { return std::is_eq(*this <=> v); }

private:
    bool BothInt(VARIANT_DATA v) const { return isInt() && v.isInt(); }
};

}  // namespace kx

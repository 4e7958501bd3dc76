#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "port/types.hpp"

namespace kx {

/// What an argument's text parses as.
enum class SPI { STRING = 0, INT = 1, FLOAT = 2, ERROR = 255 };

/// The arguments of one statement of a configuration text, and a read position that moves like a pointer:
/// `spiGetStackInt(stack++)` or `spiGetStackInt(stack + 2)`. Copies share the texts, which the next statement
/// overwrites. Past the count stand the texts of earlier statements; outside the stack, the empty text.
class SPI_STACK {
public:
    static constexpr int kCapacity = 128;

    int num = 0;
    int pos = 0;

    void Init();
    void Clear() { num = 0; }
    /// Arguments beyond the capacity are dropped.
    void Push(std::string_view text);
    int Count() const { return num; }
    int Pos() const { return pos; }
    /// The text at the position, blanks included.
    std::string_view s() const { return datas && pos >= 0 && pos < kCapacity ? (*datas)[pos] : std::string_view(); }
    SPI type() const;

    SPI_STACK& operator+=(int n) { return pos += n, *this; }
    SPI_STACK& operator-=(int n) { return pos -= n, *this; }
    SPI_STACK& operator++() { return *this += 1; }
    SPI_STACK& operator--() { return *this -= 1; }
    SPI_STACK operator+(int n) const { return SPI_STACK(*this) += n; }
    SPI_STACK operator-(int n) const { return SPI_STACK(*this) -= n; }
    SPI_STACK operator++(int) { return ++*this - 1; }
    SPI_STACK operator--(int) { return --*this + 1; }

private:
    std::shared_ptr<std::array<std::string, kCapacity>> datas;
};

/// The argument readers. None moves the stack, and what does not parse reads as 0.
namespace strinput {

inline constexpr int SPI_ARG_NUM = 96;
inline constexpr int SPI_STACK_SIZE = 1024;

/// A decimal integer, or a float truncated toward zero.
int spiGetStackInt(const SPI_STACK& stack);
float spiGetStackFloat(const SPI_STACK& stack);
inline bool spiGetStackBool(const SPI_STACK& stack) { return spiGetStackInt(stack) != 0; }
inline std::string spiGetStackString(const SPI_STACK& stack) { return std::string(stack.s()); }
/// This argument and the two after it.
Vec3 spiGetStackVector(const SPI_STACK& stack);
/// The same as red, green and blue, with alpha 128 (full intensity).
Color spiGetStackRGB(const SPI_STACK& stack);

}  // namespace strinput
}  // namespace kx

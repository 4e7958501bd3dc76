/*
 * Stores the argument texts of a statement and turns them into numbers only when a reader asks.
 * The readers reach later arguments through moved copies of the stack, so the caller's position
 * stays.
 */
#include "port/strinput.hpp"

#include "engine/core/numbers.hpp"

namespace kx {
namespace {

/// The words "nan" and "inf" are no numbers here.
std::optional<float> ParseFinite(std::string_view text) {
    const std::optional<float> value = engine::ParseFloat(text);
    return value && std::isfinite(*value) ? value : std::nullopt;
}

}  // namespace

void SPI_STACK::Init() {
    // A new array, not a cleared one: copies made earlier keep the old texts.
    datas = std::make_shared<std::array<std::string, kCapacity>>();
    num = 0;
}

void SPI_STACK::Push(std::string_view text) {
    if (!datas) Init();
    if (num >= 0 && num < kCapacity) (*datas)[num++] = text;
}

SPI SPI_STACK::type() const {
    if (engine::ParseInt(s())) return SPI::INT;
    return ParseFinite(s()) ? SPI::FLOAT : SPI::STRING;
}

namespace strinput {

int spiGetStackInt(const SPI_STACK& stack) {
    const std::optional<int> value = engine::ParseInt(stack.s());
    // The text 2.7 takes the float path and gives 2; text that is no number gives 0.
    return value ? *value : engine::ToInt(spiGetStackFloat(stack));
}

float spiGetStackFloat(const SPI_STACK& stack) { return ParseFinite(stack.s()).value_or(0.0f); }

Vec3 spiGetStackVector(const SPI_STACK& stack) {
    return {spiGetStackFloat(stack), spiGetStackFloat(stack + 1), spiGetStackFloat(stack + 2)};
}

Color spiGetStackRGB(const SPI_STACK& stack) {
    const Vec3 rgb = spiGetStackVector(stack);
    return {rgb.x, rgb.y, rgb.z, kFullIntensity};
}

}  // namespace strinput
}  // namespace kx

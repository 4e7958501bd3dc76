/*
 * Implements index checks, hashing and text output for the float and integer four-component
 * vectors, which share one formatter.
 */
#include "port/vu0_vector.hpp"

#include <fmt/format.h>

#include <bit>

namespace kx {
namespace {

std::string Format(const auto& v, std::string_view format) {
    // Built in two steps: ".1f" becomes "{:.1f}", which is then repeated four times inside
    // brackets. An empty format gives "{:}", the default form.
    const std::string pattern = fmt::format("({0}, {0}, {0}, {0})", fmt::format("{{:{}}}", format));
    return fmt::format(fmt::runtime(pattern), v.x, v.y, v.z, v.w);
}

}  // namespace

int sceVu0FVECTOR::CheckedIndex(int index) {
    if (index < 0 || index > 3) throw engine::RangeError("Invalid sceVu0FVECTOR index!");
    return index;
}

int sceVu0FVECTOR::GetHashCode() const {
    const auto bits = [](float f) { return std::bit_cast<int>(f + 0.0f); };  // -0 hashes as 0, which it equals
    return sceVu0IVECTOR{bits(x), bits(y), bits(z), bits(w)}.GetHashCode();
}

std::string sceVu0FVECTOR::ToString(std::string_view format) const { return Format(*this, format); }

int& sceVu0IVECTOR::operator[](int index) {
    if (index < 0 || index > 3) throw engine::RangeError("Invalid sceVu0IVECTOR index!");
    // Picks the member through a table of addresses, so nothing depends on the four fields lying
    // side by side.
    int* const components[] = {&x, &y, &z, &w};
    return *components[index];
}

std::string sceVu0IVECTOR::ToString(std::string_view format) const { return Format(*this, format); }

}  // namespace kx

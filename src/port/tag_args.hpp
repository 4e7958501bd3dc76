#pragma once

#include "port/strinput.hpp"

namespace kx {

/// The arguments of one line of a configuration text, by position. Those that the line lacks read as 0 or empty.
class TagArgs {
public:
    TagArgs(SPI_STACK stack) : m_stack(std::move(stack)) {}

    int count() const { return m_stack.Count(); }
    bool Has(int index) const { return index < count(); }
    int Int(int index, int missing = 0) const {
        return Has(index) ? strinput::spiGetStackInt(m_stack + index) : missing;
    }
    float Float(int index) const { return Has(index) ? strinput::spiGetStackFloat(m_stack + index) : 0.0f; }
    std::string Text(int index) const { return Has(index) ? strinput::spiGetStackString(m_stack + index) : ""; }
    bool Flag(int index, bool missing = false) const { return Int(index, missing) != 0; }
    /// These two read three arguments. The colour is opaque, in the game's scale.
    Vec3 Vector(int index) const { return {Float(index), Float(index + 1), Float(index + 2)}; }
    Color Rgb(int index) const { return Color::FromVector({Vector(index), kFullIntensity}); }
    /// False, and `name` stays, when the text is empty.
    bool ReadName(int index, std::string& name) const { return !Text(index).empty() && (name = Text(index), true); }

private:
    SPI_STACK m_stack;
};

/// No count in a character's texts makes a longer table.
inline constexpr int kLongestInfoTable = 1024;

/// The handler of a tag that is accepted and changes nothing.
inline void IgnoreTag(const TagArgs&) {}

}  // namespace kx

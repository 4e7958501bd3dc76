#pragma once

#include <string>
#include <string_view>

#include "port/types.hpp"

namespace kx {

/// A cursor into shared UTF-16 text. An access outside the text or through the null cursor throws.
struct CharPtr {
    Ref<std::u16string> chars;
    int pos = 0;

    static const CharPtr Null;

    CharPtr() = default;
    explicit CharPtr(Ref<std::u16string> array) : chars(std::move(array)) {}
    /// Starts on a copy of `text`.
    CharPtr(std::u16string_view text) : chars(MakeRef<std::u16string>(text)) {}

    bool isNull() const { return !chars; }
    explicit operator bool() const { return !isNull(); }
    char16_t& operator[](int index) const { return chars->at(pos + index); }
    CharPtr& operator++() { return ++pos, *this; }
    CharPtr operator+(int n) const {
        CharPtr moved = *this;
        moved.pos += n;
        return moved;
    }
    /// The characters from the position to the end.
    explicit operator std::u16string() const { return chars->substr(pos); }
};

inline const CharPtr CharPtr::Null;

}  // namespace kx

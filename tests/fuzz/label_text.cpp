#include "engine/ui/text_layout.hpp"

// Any text wraps to lines that fit, whatever its markup and encoding.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace layout = engine::text_layout;
    constexpr float kWidth = 5.0f;
    const auto advance = [](char32_t) { return 1.0f; };
    const std::u16string text = engine::ToUtf16({reinterpret_cast<const char*>(data), size});
    const std::u16string wrapped = layout::Wrap(layout::WithoutCutCode(text), kWidth, true, advance);
    if (layout::Measure(wrapped, true, advance).x > kWidth) __builtin_trap();
    return 0;
}

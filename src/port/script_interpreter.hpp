#pragma once

#include <any>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "port/byte_ptr.hpp"
#include "port/strinput.hpp"

namespace kx {

/// The third argument of a handler of the second kind.
struct spiFuncParam {
    std::any param;
    bool m_ResumeFlag = false;
};

using SPI_FUNC = std::function<void(SPI_STACK stack, int argc)>;
using SPI_FUNC2 = std::function<void(SPI_STACK stack, int argc, spiFuncParam& param)>;

/// A tag and its handler: any callable that takes `(SPI_STACK)`, `(SPI_STACK, int argc)` or
/// `(SPI_STACK, int argc, spiFuncParam&)`. Its result is ignored.
struct SPI_TAG_PARAM {
    std::string tag;
    SPI_FUNC func;
    SPI_FUNC2 func2;

    template <class Handler>
    SPI_TAG_PARAM(std::string_view name, Handler handler) : tag(name) {
        if constexpr (std::is_invocable_v<Handler&, SPI_STACK, int>) {
            func = std::move(handler);
        } else if constexpr (std::is_invocable_v<Handler&, SPI_STACK>) {
            func = [handler = std::move(handler)](SPI_STACK stack, int) mutable { handler(std::move(stack)); };
        } else {
            func2 = std::move(handler);
        }
    }
};
using SPI_TAG_PARAM2 = SPI_TAG_PARAM;

/// Runs configuration texts: lines of the form `TAG arg, arg, "quoted arg";` (docs/formats/configuration.md).
///
///     CScriptInterpreter::Analysis(file::GetPackFile(pack, "info.cfg"), {
///         {"POS", [&](SPI_STACK s) { pos = strinput::spiGetStackVector(s); }},
///         {"ITEM", [&](SPI_STACK s, int argc) { Add(strinput::spiGetStackInt(s), argc > 1); }},
///     });
class CScriptInterpreter {
public:
    /// A braced list, an array or a vector of tags, lent for the length of a call.
    struct Tags : std::span<const SPI_TAG_PARAM> {
        using span::span;
        Tags(std::span<const SPI_TAG_PARAM> tags) : span(tags) {}
        Tags(std::initializer_list<SPI_TAG_PARAM> tags) : span(tags.begin(), tags.size()) {}
    };

    /// The first entry of a name wins. `callParam` reaches the handlers of the second kind.
    void SetTag(Tags tags, std::any callParam = {});
    /// `size` bytes: UTF-8 after a byte-order mark, otherwise Shift-JIS. Throws for the null cursor.
    void SetScript(BytePtr script, int size) { string_buff = script.GetFileString(size); }
    void SetScript(std::string text) { string_buff = std::move(text); }
    /// Calls the handlers in line order. Lines without a known tag are skipped.
    void Run();

    static void Analysis(std::string_view text, Tags tags);
    static void Analysis(BytePtr script, int size, Tags tags);
    /// `size` bytes of a loaded file or pack member, which are checked as they are read and reported under its path
    /// with the line at fault: a text larger than `kMostTextBytes` is refused unread; a byte that is no text, a zero
    /// byte before the end, a statement of a known tag that the line ends before its ";", a quote or comment that
    /// never closes and a line that a handler refuses are reported once for the text, and the lines that read are
    /// run as ever. A missing one runs nothing; one without a path is run unchecked.
    static void Analysis(const FileBytePtr& script, int size, Tags tags);
    /// The whole of a loaded file or pack member.
    static void Analysis(const FileBytePtr& script, Tags tags);

    /// From inside a handler: the line it was called for cannot be used. The text's report names the line and why.
    static void RefuseLine(std::string_view why);

    /// Far above any table of the game; a text past it is damaged.
    static constexpr int kMostTextBytes = 4 << 20;

private:
    std::string string_buff;
    std::vector<SPI_TAG_PARAM> tag_table;
    std::any tag_call_param;
};

}  // namespace kx

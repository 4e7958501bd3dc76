#include "port/script_interpreter.hpp"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/errors.hpp"
#include "port/sjis2utf8.hpp"

namespace kx {
namespace {

constexpr size_t npos = std::string_view::npos;

/// What a checked run found wrong: the first line at fault and why, and how many lines were. The run finds its faults
/// line by line; one found in the bytes before it is told in its line's place among them.
struct Faults {
    int count = 0;
    int line = 0;
    int last = 0;
    std::string why;
    std::optional<std::pair<int, std::string>> ahead;

    void Add(int atLine, std::string_view what) {
        if (ahead && ahead->first <= atLine) Finish();
        if (count > 0 && atLine == last) return;
        last = atLine;
        if (count++ > 0) return;
        line = atLine;
        why = what;
    }

    void Finish() {
        if (auto early = std::exchange(ahead, std::nullopt)) Add(early->first, early->second);
    }
};

/// The handlers' way to the run that called them; a handler may start a run of its own.
Faults* g_refusals = nullptr;
int g_refusalLine = 0;

enum class Statement { Ended, Cut, Unquoted };

bool StartsTag(char c) { return c == '_' || (c >= 'A' && c <= 'Z'); }
bool ContinuesTag(char c) { return StartsTag(c) || (c >= '0' && c <= '9'); }

/// One run over one text.
class Scanner {
public:
    Scanner(std::string_view text, CScriptInterpreter::Tags tags, const std::any& callParam, Faults* faults = nullptr)
        : m_text(text), m_tags(tags), m_callParam(callParam), m_faults(faults) {
        m_stack.Init();
    }

    void Run() {
        while (SkipLineStart()) {
            if (const SPI_TAG_PARAM* entry = ReadTag()) {
                const Statement statement = ReadArguments();
                if (statement == Statement::Unquoted) Fault("a quote on it never closes");
                if (statement == Statement::Cut) Fault("the line ends before its \";\"");
                if (statement != Statement::Unquoted) Call(*entry);
            }
            m_at = m_text.find('\n', m_at);
            if (m_at == npos) return;
            ++m_at;
            ++m_line;
        }
    }

private:
    /// The end of the text reads as a line feed.
    char Current() const { return m_at < m_text.size() ? m_text[m_at] : '\n'; }

    /// Skips blanks and then one block comment. False when the comment never closes.
    bool SkipLineStart() {
        while (Current() == ' ' || Current() == '\t') ++m_at;
        if (!m_text.substr(m_at).starts_with("/*")) return true;
        const size_t close = m_text.find("*/", m_at + 2);
        if (close == npos) {
            Fault("a comment opens on it and never closes");
            return false;
        }
        m_line += static_cast<int>(std::count(m_text.begin() + m_at, m_text.begin() + close, '\n'));
        m_at = close + 2;
        return true;
    }

    const SPI_TAG_PARAM* ReadTag() {
        if (!StartsTag(Current())) return nullptr;
        const size_t start = m_at;
        while (ContinuesTag(Current())) ++m_at;
        const auto entry = std::ranges::find(m_tags, m_text.substr(start, m_at - start), &SPI_TAG_PARAM::tag);
        return entry != m_tags.end() ? &*entry : nullptr;
    }

    /// A statement whose quote never closes is skipped.
    Statement ReadArguments() {
        m_stack.Clear();
        for (size_t start = m_at;;) {
            const char c = Current();
            if (c == '\n' || c == '/') return Statement::Cut;  // the open argument is dropped
            if (c == '"') {
                if (!GetQuotationString()) return Statement::Unquoted;
                if (Current() == ';') return Statement::Ended;
                if (Current() == ',') ++m_at;
                start = m_at;
            } else if (c == ',' || c == ';') {
                PushStack(start, m_at);
                if (c == ';') return Statement::Ended;
                start = ++m_at;
            } else {
                ++m_at;
            }
        }
    }

    /// Pushes what stands between the quote at the position and the next one that follows no backslash.
    bool GetQuotationString() {
        // No quote behind the last that found none can close: a text of such lines is not searched to its end anew
        // for each of them.
        if (m_at >= m_unclosedFrom) return false;
        size_t close = m_at;
        do {
            close = m_text.find('"', close + 1);
            if (close == npos) {
                m_unclosedFrom = m_at;
                return false;
            }
        } while (m_text[close - 1] == '\\');
        m_line += static_cast<int>(std::count(m_text.begin() + m_at, m_text.begin() + close, '\n'));
        PushStack(m_at + 1, close);
        m_at = close + 1;
        return true;
    }

    void PushStack(size_t start, size_t end) { m_stack.Push(m_text.substr(start, end - start)); }

    void Call(const SPI_TAG_PARAM& entry) const {
        Faults* const outer = std::exchange(g_refusals, m_faults);
        const int outerLine = std::exchange(g_refusalLine, m_line);
        if (entry.func) {
            entry.func(m_stack, m_stack.Count());
        } else if (entry.func2) {
            spiFuncParam param{m_callParam};
            entry.func2(m_stack, m_stack.Count(), param);
        }
        g_refusals = outer;
        g_refusalLine = outerLine;
    }

    void Fault(std::string_view why) const {
        if (m_faults) m_faults->Add(m_line, why);
    }

    std::string_view m_text;
    CScriptInterpreter::Tags m_tags;
    const std::any& m_callParam;
    Faults* m_faults;
    size_t m_at = 0;
    size_t m_unclosedFrom = npos;
    int m_line = 1;
    SPI_STACK m_stack;
};

/// Where the first byte that is no text stands, or the end. Control codes other than tabs and line ends are none; in
/// Shift-JIS, neither is a code without a character.
size_t FirstNoText(std::span<const uint8_t> bytes, bool utf8) {
    for (size_t i = 0; i < bytes.size(); ++i) {
        const uint8_t byte = bytes[i];
        if (byte < 0x20 ? byte != '\t' && byte != '\n' && byte != '\r' : byte == 0x7F) return i;
        if (utf8 || byte < 0x80 || (byte >= 0xA1 && byte <= 0xDF)) continue;  // the last: half-width katakana
        if (i + 1 == bytes.size() || Sjis2Utf8::ConvWord(byte, bytes[i + 1]) == u' ') return i;
        ++i;
    }
    return bytes.size();
}

void Report(const std::string& path, const Faults& faults) {
    if (faults.count == 0) return;
    const std::string more =
        faults.count > 1 ? fmt::format(" (and {} more lines that cannot be read)", faults.count - 1) : "";
    engine::ReportError(path, fmt::format("line {}: {}{}", faults.line, faults.why, more));
}

}  // namespace

void CScriptInterpreter::SetTag(Tags tags, std::any callParam) {
    tag_table.assign(tags.begin(), tags.end());
    tag_call_param = std::move(callParam);
}

void CScriptInterpreter::Run() {
    const CScriptInterpreter run = *this;  // a handler may hand this interpreter another text or table
    Scanner(run.string_buff, run.tag_table, run.tag_call_param).Run();
}

void CScriptInterpreter::Analysis(std::string_view text, Tags tags) { Scanner(text, tags, std::any()).Run(); }

void CScriptInterpreter::Analysis(BytePtr script, int size, Tags tags) { Analysis(script.GetFileString(size), tags); }

void CScriptInterpreter::Analysis(const FileBytePtr& script, int size, Tags tags) {
    if (!script) return;
    if (script.filepath.empty()) return Analysis(static_cast<const BytePtr&>(script), size, tags);  // nothing to name
    if (size > kMostTextBytes) {
        return engine::ReportError(
            script.filepath, fmt::format("it holds {} bytes, more than the {} a table may hold", size, kMostTextBytes));
    }
    const std::span<const uint8_t> bytes = script.SpanUpTo(size);
    const bool utf8 = bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF;
    Faults faults;
    if (const size_t at = FirstNoText(bytes, utf8); at < bytes.size()) {
        const int line = 1 + static_cast<int>(std::count(bytes.begin(), bytes.begin() + at, '\n'));
        faults.ahead.emplace(
            line, bytes[at] == 0 ? "a zero byte ends the text before the file does" : "a byte on it is no text");
    }
    Scanner(BytePtr(script).GetFileString(size), tags, std::any(), &faults).Run();
    faults.Finish();
    Report(script.filepath, faults);
}

void CScriptInterpreter::Analysis(const FileBytePtr& script, Tags tags) {
    if (script) Analysis(script, script.filesize, tags);
}

void CScriptInterpreter::RefuseLine(std::string_view why) {
    if (g_refusals) g_refusals->Add(g_refusalLine, why);
}

}  // namespace kx

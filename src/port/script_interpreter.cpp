#include "port/script_interpreter.hpp"

#include <algorithm>

namespace kx {
namespace {

constexpr size_t npos = std::string_view::npos;

bool StartsTag(char c) { return c == '_' || (c >= 'A' && c <= 'Z'); }
bool ContinuesTag(char c) { return StartsTag(c) || (c >= '0' && c <= '9'); }

/// One run over one text.
class Scanner {
public:
    Scanner(std::string_view text, CScriptInterpreter::Tags tags, const std::any& callParam)
        : m_text(text), m_tags(tags), m_callParam(callParam) {
        m_stack.Init();
    }

    void Run() {
        while (SkipLineStart()) {
            if (const SPI_TAG_PARAM* entry = ReadTag(); entry && ReadArguments()) Call(*entry);
            m_at = m_text.find('\n', m_at);
            if (m_at == npos) return;
            ++m_at;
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
        m_at = close + 2;
        return close != npos;
    }

    const SPI_TAG_PARAM* ReadTag() {
        if (!StartsTag(Current())) return nullptr;
        const size_t start = m_at;
        while (ContinuesTag(Current())) ++m_at;
        const auto entry = std::ranges::find(m_tags, m_text.substr(start, m_at - start), &SPI_TAG_PARAM::tag);
        return entry != m_tags.end() ? &*entry : nullptr;
    }

    /// False for a statement whose quote never closes; that line is skipped.
    bool ReadArguments() {
        m_stack.Clear();
        for (size_t start = m_at;;) {
            const char c = Current();
            if (c == '\n' || c == '/') return true;  // the open argument is dropped
            if (c == '"') {
                if (!GetQuotationString()) return false;
                if (Current() == ';') return true;
                if (Current() == ',') ++m_at;
                start = m_at;
            } else if (c == ',' || c == ';') {
                PushStack(start, m_at);
                if (c == ';') return true;
                start = ++m_at;
            } else {
                ++m_at;
            }
        }
    }

    /// Pushes what stands between the quote at the position and the next one that follows no backslash.
    bool GetQuotationString() {
        size_t close = m_at;
        do {
            close = m_text.find('"', close + 1);
            if (close == npos) return false;
        } while (m_text[close - 1] == '\\');
        PushStack(m_at + 1, close);
        m_at = close + 1;
        return true;
    }

    void PushStack(size_t start, size_t end) { m_stack.Push(m_text.substr(start, end - start)); }

    void Call(const SPI_TAG_PARAM& entry) const {
        if (entry.func) {
            entry.func(m_stack, m_stack.Count());
        } else if (entry.func2) {
            spiFuncParam param{m_callParam};
            entry.func2(m_stack, m_stack.Count(), param);
        }
    }

    std::string_view m_text;
    CScriptInterpreter::Tags m_tags;
    const std::any& m_callParam;
    size_t m_at = 0;
    SPI_STACK m_stack;
};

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

void CScriptInterpreter::Analysis(const FileBytePtr& script, Tags tags) {
    if (script) Analysis(script, script.filesize, tags);
}

}  // namespace kx

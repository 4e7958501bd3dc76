#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "battle/action/script/exc_def.hpp"
#include "battle/action/script/vmcode.hpp"
#include "port/byte_ptr.hpp"

namespace kx {

struct EXT_CALL_NAME;

namespace btl_actexp {
/// Symbols are told apart by this many leading UTF-16 units.
inline constexpr int IDENT_MAXLEN = 32;
}  // namespace btl_actexp

}  // namespace kx

namespace kx::bact {

/// The details of the current token.
struct DETAIL_DATA {
    int32_t m_number = 0;     // the last integer constant
    float m_flnum = 0.0f;     // the last float constant
    std::u16string m_ident;   // the last word
    std::u16string m_string;  // the last string constant

    void Initialize() { *this = {}; }
};

/// The symbol table: a chain of scopes, the innermost first, each of 31 buckets.
class HashTableMan {
public:
    static constexpr int HASHSIZE = 31;

    struct hashdata {
        std::u16string m_key;
        TOKEN m_type = TOKEN::IDENT;
        EXC_E m_data = EXC_NONE;
    };
    struct hashtable {
        std::array<std::vector<hashdata>, HASHSIZE> m_table;
    };

    /// The bucket of a key: its first 32 units, each shifted left by 8 times its place modulo 4, summed in 32 bits.
    static int Hash(std::u16string_view key);

    void add_hashtable() { m_scopes.emplace_back(); }
    void remove_hashtable() {
        if (!m_scopes.empty()) m_scopes.pop_back();
    }
    void remove_all() { m_scopes.clear(); }
    /// Into the innermost scope; 0, and nothing stored, when a key equal in its first 32 units is already there.
    int hash_store(std::u16string_view key, TOKEN type, EXC_E id);
    /// The innermost scope first; 0 with IDENT and `EXC_NONE` when no scope has it.
    int hash_search(std::u16string_view key, TOKEN& type, EXC_E& id) const;
    /// From scope `scope` (0 the innermost), outward only when `whole_chain`.
    int search(std::u16string_view key, TOKEN& type, EXC_E& id, int scope, bool whole_chain) const;
    int ScopeCount() const { return static_cast<int>(m_scopes.size()); }

private:
    // The innermost scope is the last.
    std::vector<hashtable> m_scopes;
};

/// The one-pass compiler of action scripts into the machine's stored form.
class Lex {
public:
    /// Instructions per compile, the closing `_END` included.
    static constexpr int CODE_MAX = 1000;
    /// How deep blocks, parentheses and unary operators may nest; deeper is a syntax error.
    static constexpr int NEST_MAX = 64;

    ~Lex() { Hash.remove_all(); }

    /// A fresh scope with the keywords and the names of the table, which ends at the first empty name.
    void StartCompile(std::span<const EXT_CALL_NAME> names);
    /// Stores the program at the cursor, which does not move, within `room` bytes, and returns the bytes stored: 0
    /// for an empty text. A program that does not fit is stored as a lone `_END` (0 bytes when not even that fits).
    int Compile(std::u16string_view text, BytePtr out, int room);
    int Compile(std::string_view utf8, BytePtr out, int room);
    void EndCompile() { Hash.remove_all(); }
    void Release();

    // The lexer.
    void Clear();
    void OpenStr(std::u16string_view text);
    void CloseStr();
    TOKEN getlex();
    void ungetlex() { m_lex_unget = true; }
    int get();
    int getchr();
    int getrawchr();
    void ungetchr(int c);
    void skipspace();
    TOKEN check(int c, TOKEN t1, TOKEN t2);
    int label_next() { return m_labelnum++; }
    int label_total() const { return m_labelnum; }
    static std::u16string add_string(std::u16string s) { return s; }
    static int assemble() { return 0; }

    // The parser.
    void block();
    void if_statement();
    void exit_statement();
    void expression() { expr1(); }
    void expr0() { expr1(); }
    void expr1();
    void expr2();
    void expr3();
    void expr4();
    void expr5();
    void expr6();
    void unary();
    void primary();

    /// The instructions of the last compile.
    std::span<const vmcode_t> Code() const { return {m_code_top.data(), static_cast<size_t>(m_code_cnt)}; }

    bool compile_error = false;
    HashTableMan Hash;
    std::u16string m_top_ptr;
    std::u16string m_now_ptr;
    bool m_lex_unget = false;
    bool m_unget = false;
    int32_t m_unget_chr = 0;
    bool m_mbyte_chr = false;
    TOKEN m_type = TOKEN::LEX_EOF;
    bool m_is_ident = false;
    DETAIL_DATA m_detail;
    EXC_E m_data = EXC_NONE;
    int32_t m_labelnum = 0;
    std::vector<vmcode_t> m_code_top;
    int32_t m_code_cnt = 0;
    int32_t m_code_max = 0;
    BytePtr m_str_work;
    int32_t m_str_work_size = 0;
    int32_t m_str_work_ptr = 0;

private:
    void emit(CODE code, int a = 0, int32_t b_i = 0, float b_f = 0.0f, std::u16string_view b_s = {});
    void emit_end();
    /// Logs a syntax error and closes the source, so that parsing runs out as at the end of the text.
    void error(std::string_view text);
    std::string unread() const;
    TOKEN lex_operator();
    TOKEN lex_number();
    TOKEN lex_string();
    TOKEN lex_word();

    /// Where the unread text starts in `m_now_ptr`.
    size_t m_pos = 0;
    int m_depth = 0;
};

}  // namespace kx::bact

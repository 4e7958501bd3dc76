/*
 * Compiles a battle script in one pass to a table of stack code and stores it in the caller's
 * bytes. Characters come through get, getlex groups them into tokens, and a recursive descent from
 * block down to primary emits entries as it reads, operands before their operator. Both readers
 * look ahead by one: ungetchr gives back a character, ungetlex a token. StartCompile must fill the
 * symbol table before Compile, because an unknown word inside an expression is an error; the table
 * then serves repeated Compile calls until Release.
 */
#include "battle/action/script/bact_lex.hpp"

#include <charconv>

#include <fmt/format.h>

#include "battle/action/script/execute_code.hpp"
#include "debug/battle_debug.hpp"
#include "engine/core/text.hpp"
#include "port/debug.hpp"

namespace kx::bact {

namespace {

constexpr int kEnd = -1;  // what the reader gives past the end of the text

/// The full-width forms that stand for the ASCII operators.
bool IsFullWidthOperator(int c) {
    switch (c) {
        case 0xFF01:
        case 0xFF04:
        case 0xFF05:
        case 0xFF08:
        case 0xFF09:
        case 0xFF0A:
        case 0xFF0B:
        case 0xFF0C:
        case 0xFF0D:
        case 0xFF0F:
        case 0xFF1B:
        case 0xFF1C:
        case 0xFF1D:
        case 0xFF1E:
        case 0xFF3B:
        case 0xFF3D:
        case 0xFF5B:
        case 0xFF5C:
        case 0xFF5D: return true;
        default: return false;
    }
}

bool IsOperatorChar(int c) {
    switch (c) {
        case '=':
        case '+':
        case '-':
        case '*':
        case '/':
        case '%':
        case '(':
        case ')':
        case '[':
        case ']':
        case '{':
        case '}':
        case ',':
        case ';':
        case '$':
        case '&':
        case '|':
        case '<':
        case '>':
        case '!': return true;
        default: return false;
    }
}

bool IsDigit(int c) { return c >= '0' && c <= '9'; }

// The end marker is negative and has to be ruled out before the cast, which would turn -1 into the
// character 0xFFFF.
bool IsSpace(int c) { return c >= 0 && engine::IsWhiteSpace(static_cast<char16_t>(c)); }

// Names count only up to IDENT_MAXLEN code units, for hashing and comparing alike, so two longer
// names with the same start are one name.
std::u16string_view Prefix(std::u16string_view key) { return key.substr(0, btl_actexp::IDENT_MAXLEN); }

std::string Utf8(std::u16string_view text) { return engine::ToUtf8(text); }

}  // namespace

// ---- symbol table

int HashTableMan::Hash(std::u16string_view key) {
    // Packs the code units into 32 bits, four to a round, with unsigned wrap-around. "if" gives
    // 0x69 + (0x66 << 8) = 26217 before the modulo.
    uint32_t sum = 0;
    const std::u16string_view used = Prefix(key);
    for (size_t k = 0; k < used.size(); ++k) sum += static_cast<uint32_t>(used[k]) << (8 * (k % 4));
    return static_cast<int>(sum % HASHSIZE);
}

// Stores into the innermost scope only. Returns 0 without a scope or when the name is already
// there, so the first entry wins.
int HashTableMan::hash_store(std::u16string_view key, TOKEN type, EXC_E id) {
    if (m_scopes.empty()) return 0;
    std::vector<hashdata>& bucket = m_scopes.back().m_table[Hash(key)];
    for (const hashdata& entry : bucket) {
        if (Prefix(entry.m_key) == Prefix(key)) return 0;
    }
    bucket.push_back({std::u16string(key), type, id});
    return 1;
}

int HashTableMan::hash_search(std::u16string_view key, TOKEN& type, EXC_E& id) const {
    return search(key, type, id, 0, true);
}

// Scope 0 is the innermost, the last in m_scopes, and higher numbers lie further out, so an inner
// name hides an outer one. A scope out of range finds nothing. A miss still writes both outputs:
// IDENT and EXC_NONE.
int HashTableMan::search(std::u16string_view key, TOKEN& type, EXC_E& id, int scope, bool whole_chain) const {
    const int bucket = Hash(key);
    for (int s = scope; s >= 0 && s < ScopeCount(); ++s) {
        for (const hashdata& entry : m_scopes[m_scopes.size() - 1 - s].m_table[bucket]) {
            if (Prefix(entry.m_key) == Prefix(key)) {
                type = entry.m_type;
                id = entry.m_data;
                return 1;
            }
        }
        if (!whole_chain) break;
    }
    type = TOKEN::IDENT;
    id = EXC_NONE;
    return 0;
}

// ---- set-up

void Lex::StartCompile(std::span<const EXT_CALL_NAME> names) {
    Hash.add_hashtable();
    constexpr std::pair<std::u16string_view, TOKEN> kKeywords[] = {
        {u"float", TOKEN::FLOAT}, {u"int", TOKEN::INT},  {u"if", TOKEN::IF}, {u"then", TOKEN::THEN},
        {u"else", TOKEN::ELSE},   {u"{", TOKEN::LBRACE}, {u"}", TOKEN::END}, {u"exit", TOKEN::EXIT},
    };
    // Keywords go in before the function names; as the first entry wins, a function cannot take
    // over a keyword.
    for (const auto& [word, token] : kKeywords) Hash.hash_store(word, token, EXC_NONE);
    for (const EXT_CALL_NAME& name : names) {
        // An empty name ends the list early, while an entry without a call number is merely
        // skipped.
        if (name.m_name.empty()) break;
        if (name.m_call_no == EXC_NONE) continue;
        Hash.hash_store(name.m_name, TOKEN::EXT_CALL, name.m_call_no);
    }
}

void Lex::Release() {
    Clear();
    Hash.remove_all();
    m_code_top = {};
    m_code_cnt = 0;
    m_code_max = 0;
    m_str_work = {};
    m_str_work_size = 0;
    m_str_work_ptr = 0;
}

// Resets the reader's look-ahead, token and counters, but leaves the text, the emitted code and
// the symbol table alone.
void Lex::Clear() {
    m_detail.Initialize();
    m_lex_unget = false;
    m_unget = false;
    m_unget_chr = 0;
    m_mbyte_chr = false;
    m_type = TOKEN::LEX_EOF;
    m_is_ident = false;
    m_data = EXC_NONE;
    m_labelnum = 0;
    m_depth = 0;
}

void Lex::OpenStr(std::u16string_view text) {
    Clear();
    // The full text is kept apart from the working copy, because CloseStr empties only the latter
    // and error messages still quote the whole script.
    m_top_ptr = text;
    m_now_ptr = text;
    m_pos = 0;
}

void Lex::CloseStr() {
    Clear();
    m_now_ptr.clear();
    m_pos = 0;
}

// ---- characters

int Lex::getrawchr() {
    // A flag marks the returned character, since the end marker itself can be given back and no
    // value is free to mean "none".
    if (m_unget) {
        m_unget = false;
        return m_unget_chr;
    }
    if (m_pos >= m_now_ptr.size()) return kEnd;
    return m_now_ptr[m_pos++];
}

int Lex::getchr() { return getrawchr(); }

int Lex::get() {
    if (m_unget) return getrawchr();  // already converted when it was read
    const int c = getrawchr();
    // The full-width forms lie 0xFEE0 above ASCII: 0xFF08 - 0xFEE0 = 0x28, which is '('.
    // Full-width digits are not converted and so read as parts of a word.
    return IsFullWidthOperator(c) ? c - 0xFEE0 : c;
}

void Lex::ungetchr(int c) {
    m_unget = true;
    m_unget_chr = c;
}

void Lex::skipspace() {
    int c;
    do c = get();
    while (IsSpace(c));
    ungetchr(c);
}

// Tells one-character operators from two-character ones: "<=" gives t2, while in "<5" the 5 is
// given back and t1 returned.
TOKEN Lex::check(int c, TOKEN t1, TOKEN t2) {
    const int next = get();
    if (next == c) return t2;
    ungetchr(next);
    return t1;
}

// The text still to be read, for messages. A character given back comes first, as m_pos has
// already passed it.
std::string Lex::unread() const {
    std::u16string rest;
    if (m_unget && m_unget_chr >= 0) rest += static_cast<char16_t>(m_unget_chr);
    if (m_pos < m_now_ptr.size()) rest += std::u16string_view(m_now_ptr).substr(m_pos);
    return Utf8(rest);
}

void Lex::error(std::string_view text) {
    BattleDebug::LogError(text);
    // Closing the text makes every later read give LEX_EOF, which lets the open parse calls run
    // out by themselves. CloseStr also zeroes the depth, but those calls still count it down on
    // return, so it is put back.
    const int depth = m_depth;
    CloseStr();
    m_depth = depth;
}

// ---- tokens

TOKEN Lex::getlex() {
    if (m_lex_unget) {
        m_lex_unget = false;
        // Nothing is scanned again, so m_detail and m_data still belong to the token given back.
        return m_type;
    }
    for (;;) {
        skipspace();
        const int c = get();
        m_is_ident = false;
        if (c == '\\') {
            const int next = get();
            // A string opens with a backslash and a quote, not with a quote alone.
            if (next == '"') return m_type = lex_string();
            // A backslash that opens no string is dropped.
            ungetchr(next);
            continue;
        }
        if (c == kEnd) return m_type = TOKEN::LEX_EOF;
        // The lexers below read their token from its first character, so it goes back first.
        ungetchr(c);
        if (IsOperatorChar(c)) return m_type = lex_operator();
        if (IsDigit(c)) return m_type = lex_number();
        return m_type = lex_word();
    }
}

TOKEN Lex::lex_operator() {
    switch (get()) {
        case '!': return check('=', TOKEN::NOT, TOKEN::NOTEQ);
        case '&': return check('&', TOKEN::AND, TOKEN::ANDAND);
        case '*': return check('=', TOKEN::STAR, TOKEN::STAREQ);
        case '+': return check('=', TOKEN::PLUS, TOKEN::PLUSEQ);
        case '-': return check('=', TOKEN::MINUS, TOKEN::MINUSEQ);
        case '/': return check('=', TOKEN::SLASH, TOKEN::SLASHEQ);
        case '<': return check('=', TOKEN::LT, TOKEN::LE);
        case '=': return check('=', TOKEN::EQUAL, TOKEN::EQEQ);
        case '>': return check('=', TOKEN::GT, TOKEN::GE);
        case '|': return check('|', TOKEN::OR, TOKEN::OROR);
        case '$': return TOKEN::DOLLAR;
        case '%': return TOKEN::PERC;
        case '(': return TOKEN::LPAR;
        case ')': return TOKEN::RPAR;
        case ',': return TOKEN::COMMA;
        case ';': return TOKEN::SEMICOLON;
        case '[': return TOKEN::LBRACK;
        case ']': return TOKEN::RBRACK;
        case '{': return TOKEN::LBRACE;
        default: return TOKEN::END;  // '}'
    }
}

// Reads no sign: "-5" is MINUS and then 5. "12" becomes CONST and "1.5" CONSTF; "1.2.3" with its
// two points, or a number out of range, is an error.
TOKEN Lex::lex_number() {
    std::string digits;
    int points = 0;
    for (int c = get();; c = get()) {
        if (!IsDigit(c) && c != '.') {
            ungetchr(c);
            break;
        }
        points += c == '.';
        digits += static_cast<char>(c);
    }
    const char* const first = digits.data();
    const char* const last = first + digits.size();
    if (points == 0) {
        const auto [end, failure] = std::from_chars(first, last, m_detail.m_number);
        if (failure == std::errc() && end == last) return TOKEN::CONST;
    } else if (points == 1) {
        const auto [end, failure] = std::from_chars(first, last, m_detail.m_flnum);
        if (failure == std::errc() && end == last) return TOKEN::CONSTF;
    }
    error(fmt::format("数値が正しくありません [{}] : {}", digits, unread()));
    return TOKEN::LEX_EOF;
}

TOKEN Lex::lex_string() {
    std::u16string text;
    for (;;) {
        const int c = get();
        if (c == kEnd) {
            Debug::AssertMsg(false, false, "文字列が終了していません");
            return TOKEN::LEX_EOF;
        }
        // A tab or line feed closes the string just as a quote does. In the closing pair \" the
        // backslash is skipped and the quote then ends the text.
        if (c == '"' || c == '\t' || c == '\n') break;
        if (c == '\\') continue;
        text += static_cast<char16_t>(c);
    }
    m_detail.m_string = std::move(text);
    return TOKEN::STRING;
}

// Digits end a word too, so "ab1" reads as the word "ab" and the number 1.
TOKEN Lex::lex_word() {
    std::u16string word;
    for (int c = get();; c = get()) {
        if (c == kEnd || IsOperatorChar(c) || IsDigit(c) || c == '"' || IsSpace(c)) {
            ungetchr(c);
            break;
        }
        word += static_cast<char16_t>(c);
    }
    m_detail.m_ident = word;
    TOKEN token;
    if (!Hash.hash_search(word, token, m_data)) {
        m_is_ident = true;
        return TOKEN::IDENT;
    }
    return token;
}

// ---- code

void Lex::emit(CODE code, int a, int32_t b_i, float b_f, std::u16string_view b_s) {
    // The last entry is kept for the closing `_END`.
    if (m_code_cnt >= m_code_max - 1) {
        compile_error = true;
        return;
    }
    vmcode_t& entry = m_code_top[m_code_cnt++];
    entry.code = code;
    entry.a = static_cast<uint16_t>(a);
    entry.b_i = b_i;
    entry.b_f = b_f;
    entry.b_s = Utf8(b_s);
}

// Writes without a bounds check, relying on the entry that emit leaves free. The table is reused
// between compiles, so the slot may hold an old entry and is reset.
void Lex::emit_end() {
    vmcode_t& entry = m_code_top[m_code_cnt++];
    entry.Initialize();
}

int Lex::Compile(std::string_view utf8, BytePtr out, int room) { return Compile(engine::ToUtf16(utf8), out, room); }

// Empty text returns 0 and writes nothing. Otherwise the result is the stored size in bytes.
int Lex::Compile(std::u16string_view text, BytePtr out, int room) {
    if (text.empty()) return 0;
    OpenStr(text);
    if (m_code_top.empty()) {
        m_code_top.resize(CODE_MAX);
        m_code_max = CODE_MAX;
    }
    m_code_cnt = 0;
    // Cleared for each compile; emit sets it when the table is full and drops the entry, while
    // parsing goes on.
    compile_error = false;
    block();
    emit_end();
    m_str_work = {};
    m_str_work_size = 0;
    m_str_work_ptr = 0;
    CloseStr();

    // The size is summed before anything is stored, so code that does not fit is never written in
    // part. A lone end entry takes its place, or nothing with a return of 0 if even that has no
    // room.
    int size = 0;
    for (const vmcode_t& code : Code()) size += code.StoredSize();
    if (size > room || !out.Has(size)) {
        BattleDebug::LogError(fmt::format("スクリプトが領域に収まりません : {} > {}", size, room));
        const vmcode_t end;
        if (room < end.StoredSize() || !out.Has(end.StoredSize())) return 0;
        end.Store(out);
        return end.StoredSize();
    }
    for (const vmcode_t& code : Code()) code.Store(out);
    return size;
}

// ---- statements

void Lex::block() {
    if (++m_depth > NEST_MAX) {
        error("ブロックが深すぎます");
        --m_depth;
        return;
    }
    for (;;) {
        const TOKEN token = getlex();
        if (token == TOKEN::LBRACE || token == TOKEN::BEGIN) {
            block();
            continue;
        }
        if (token == TOKEN::END || token == TOKEN::RBRACE || token == TOKEN::LEX_EOF) break;
        if (token == TOKEN::IF) {
            if_statement();
            continue;
        }
        if (token == TOKEN::EXIT) {
            exit_statement();
            continue;
        }
        ungetlex();
        expression();
        const TOKEN after = getlex();
        if (after == TOKEN::LEX_EOF) break;  // the value stays as the script's result
        if (after != TOKEN::SEMICOLON) {
            error(fmt::format("式文が ; で終了していません : {} / {} || {}", m_unget_chr, unread(), Utf8(m_top_ptr)));
        }
        // Drops the statement's value to keep the stack level. "a; b" pops a and leaves b as the
        // result, while "a; b;" pops both.
        emit(CODE::_POP);
    }
    --m_depth;
}

// With an else the code runs: test, _FJMP skip, body, _JMP over, _LABEL skip, else body, _LABEL
// over. Without one, _LABEL skip directly follows the body.
void Lex::if_statement() {
    expression();
    const TOKEN after = getlex();
    if (after != TOKEN::THEN && after != TOKEN::LBRACE) error("if文のテスト式の後に then がありません");
    const int skip = label_next();
    emit(CODE::_FJMP, skip, 0);
    block();
    if (getlex() == TOKEN::ELSE) {
        // The brace after else is optional, but the else body is a block either way and reads on
        // to its own closing brace.
        if (getlex() != TOKEN::LBRACE) ungetlex();
        const int over = label_next();
        emit(CODE::_JMP, over);
        emit(CODE::_LABEL, skip);
        block();
        emit(CODE::_LABEL, over);
    } else {
        ungetlex();
        emit(CODE::_LABEL, skip);
    }
}

void Lex::exit_statement() {
    expression();
    if (getlex() != TOKEN::SEMICOLON) error("return文が ; で終っていません");
    emit(CODE::_EXIT);
}

// ---- expressions, from the lowest precedence

void Lex::expr1() {
    expr2();
    while (getlex() == TOKEN::OROR) {
        const int label = label_next();
        emit(CODE::_TJMP, label, 1);
        expr2();
        emit(CODE::_LABEL, label);
    }
    ungetlex();
}

// Mirrors expr1 with a jump on false, and binds tighter: "a || b && c" groups as a || (b && c).
void Lex::expr2() {
    expr3();
    while (getlex() == TOKEN::ANDAND) {
        const int label = label_next();
        emit(CODE::_FJMP, label, 1);
        expr3();
        emit(CODE::_LABEL, label);
    }
    ungetlex();
}

void Lex::expr3() {
    expr4();
    // The operator is kept in op because reading the right side overwrites m_type; _CMP then
    // carries it as its operand.
    for (TOKEN op; (op = getlex()) == TOKEN::EQEQ || op == TOKEN::NOTEQ;) {
        expr4();
        emit(CODE::_CMP, static_cast<int>(op));
    }
    ungetlex();
}

void Lex::expr4() {
    expr5();
    for (TOKEN op; (op = getlex()) == TOKEN::LT || op == TOKEN::LE || op == TOKEN::GT || op == TOKEN::GE;) {
        expr5();
        emit(CODE::_CMP, static_cast<int>(op));
    }
    ungetlex();
}

// Single & and | share the level of + and -, from left to right, unlike in C: "1 | 1 + 1" is (1 |
// 1) + 1 = 2, and "a & b == c" compares a & b with c.
void Lex::expr5() {
    expr6();
    for (;;) {
        const TOKEN op = getlex();
        CODE code;
        if (op == TOKEN::PLUS)
            code = CODE::_ADD;
        else if (op == TOKEN::MINUS)
            code = CODE::_SUB;
        else if (op == TOKEN::AND)
            code = CODE::_AND_;
        else if (op == TOKEN::OR)
            code = CODE::_OR;
        else
            break;
        expr6();
        emit(code);
    }
    ungetlex();
}

// The loop makes equal operators group to the left: "12 / 3 * 2" emits 12, 3, _DIV, 2, _MUL and
// gives 8.
void Lex::expr6() {
    unary();
    for (;;) {
        const TOKEN op = getlex();
        CODE code;
        if (op == TOKEN::STAR)
            code = CODE::_MUL;
        else if (op == TOKEN::SLASH)
            code = CODE::_DIV;
        else if (op == TOKEN::PERC)
            code = CODE::_MOD;
        else
            break;
        unary();
        emit(code);
    }
    ungetlex();
}

// Prefix operators nest by recursion and are emitted from the inside out: "-!x" gives x, _NOT,
// _INVT. The words float and int are such prefixes, so "float 3 / 2" converts the 3 before the
// division. Each way out must undo the depth count.
void Lex::unary() {
    if (++m_depth > NEST_MAX) {
        error("式が深すぎます");
        --m_depth;
        return;
    }
    const TOKEN op = getlex();
    CODE code;
    if (op == TOKEN::FLOAT)
        code = CODE::_ITOF;
    else if (op == TOKEN::INT)
        code = CODE::_FTOI;
    else if (op == TOKEN::MINUS)
        code = CODE::_INVT;
    else if (op == TOKEN::NOT)
        code = CODE::_NOT;
    else {
        ungetlex();
        primary();
        --m_depth;
        return;
    }
    unary();
    emit(code);
    --m_depth;
}

void Lex::primary() {
    const TOKEN token = getlex();
    switch (token) {
        // The first operand of _PUSH names the token kind, which tells which of the value fields
        // is filled.
        case TOKEN::CONST: return emit(CODE::_PUSH, static_cast<int>(TOKEN::CONST), m_detail.m_number);
        case TOKEN::CONSTF: return emit(CODE::_PUSH, static_cast<int>(TOKEN::CONSTF), 0, m_detail.m_flnum);
        case TOKEN::STRING: return emit(CODE::_PUSH, static_cast<int>(TOKEN::STRING), 0, 0.0f, m_detail.m_string);
        case TOKEN::LPAR:
            expression();
            if (getlex() != TOKEN::RPAR) error(") がありません");
            return;
        case TOKEN::EXT_CALL: {
            // Copied now, because a word among the arguments overwrites m_data.
            const EXC_E id = m_data;
            if (getlex() != TOKEN::LPAR) {
                return error(fmt::format("関数呼び出しに ( がありません {} ***** {}", unread(), Utf8(m_top_ptr)));
            }
            int count = 0;
            TOKEN after = getlex();
            if (after != TOKEN::RPAR) {
                ungetlex();
                do {
                    expression();
                    ++count;
                } while ((after = getlex()) == TOKEN::COMMA);
                if (after != TOKEN::RPAR) error("不正な引数\n");
            }
            // The arguments are already emitted from left to right; the call adds their count and
            // the function's id. A call with empty parentheses has count 0.
            return emit(CODE::_EXT_CALL, count, id);
        }
        default:
            return error(fmt::format("式に不正な要素が含まれています [{}] : {} ||| {}", TokenName(token),
                                     Utf8(m_detail.m_ident), unread()));
    }
}

}  // namespace kx::bact

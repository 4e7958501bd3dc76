/*
 * Parses battle-motion records through one shared byte cursor: a command loads its codes, and each
 * code its arguments, each continuing where the last stopped. A cut-off header consumes the
 * remaining bytes, which ends the enclosing loops.
 */
#include "battle/core/bic_command.hpp"

#include <algorithm>

#include "engine/core/numbers.hpp"

namespace kx {
namespace {

constexpr int kArgHeader = 4, kCodeHeader = 8, kCommandHeader = 8;

}  // namespace

void BIC_ARG::Load(BytePtr& p) {
    *this = {};
    // Set before the size check, so an argument with a cut-off header still isn't null.
    loaded = true;
    if (!p.Has(kArgHeader)) {
        p += std::max(p.remain(), 0);
        return;
    }
    type = p.GetByte();
    dummy = p.GetByte();
    offset = p.GetInt16();
    // An offset of 10 gives 6 data bytes; 4 or less, negatives included, leaves no data.
    if (offset > kArgHeader) {
        const int size = std::min(offset - kArgHeader, p.remain());
        dat = p.GetBytePtr(size);
    }
}

void BIC_CODE::Load(BytePtr& p) {
    *this = {};
    arg.emplace();
    if (!p.Has(kCodeHeader)) {
        p += std::max(p.remain(), 0);
        return;
    }
    code = p.GetInt32();
    offset = p.GetInt16();
    const int count = std::max<int>(p.GetInt16(), 0);
    for (int i = 0; i < count && p.remain() > 0; ++i) arg->emplace_back().Load(p);
    arg_num = static_cast<int16_t>(arg->size());
}

const BIC_ARG& BIC_CODE::GetArg() const {
    static const BIC_ARG kNull;
    return arg && engine::HasIndex(*arg, arg_cnt) ? (*arg)[static_cast<size_t>(arg_cnt)] : kNull;
}

void BIC_COMMAND::Load(BytePtr& p) {
    *this = {};
    if (!p.Has(kCommandHeader)) {
        p += std::max(p.remain(), 0);
        return;
    }
    id = p.GetInt32();
    offset = p.GetInt16();
    const int count = std::max<int>(p.GetInt16(), 0);
    for (int i = 0; i < count && p.remain() > 0; ++i) code.emplace_back().Load(p);
    code_num = static_cast<int16_t>(code.size());
}

BIC_CODE& BIC_COMMAND::GetCode() {
    if (engine::HasIndex(code, code_cnt)) return code[static_cast<size_t>(code_cnt)];
    // Callers can modify the returned code, so the fallback is emptied again to drop earlier
    // changes.
    m_null = BIC_CODE::Null();
    return m_null;
}

}  // namespace kx

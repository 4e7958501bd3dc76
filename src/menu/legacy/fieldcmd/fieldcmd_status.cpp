/*
 * Turns a member's learned skills into display records holding a name, an action id, a type and a
 * measured line count, and owns one shared static buffer in which such records can be kept.
 */
#include <algorithm>
#include <array>

#include "menu/legacy/fldcmd_tactics.hpp"
#include "save/growth_tables.hpp"
#include "text/lang/action_name.hpp"
#include "text/message.hpp"

namespace kx::fldcmd_tactics {
namespace {

constexpr int SKILL_MP_AUTO_RECOVER = 2087;  // the name every MP-recovery bonus is listed under
constexpr int kMpRecoveryParam = 8;
constexpr int kMeasuredLines = 5;

}  // namespace

// The array is static, so the span stays valid after the call, but there is one buffer and a later
// fill writes over an earlier one.
std::span<SKILL_MESINFO, FLD_SKILLINFO_MAX> _tmp_skill_mesinfo() {
    static std::array<SKILL_MESINFO, FLD_SKILLINFO_MAX> records;
    return records;
}

std::int32_t _tmp_skill_mesinfo_make(std::span<SKILL_MESINFO> meslist, std::span<const LEARN_SKILL_INFO* const> list,
                                     int listNum, CMessage* refMes) {
    // A negative listNum counts as 0, and one beyond the list is cut to the list's size.
    const std::size_t count = std::min<std::size_t>(static_cast<std::size_t>(std::max(listNum, 0)), list.size());
    std::size_t out = 0;
    for (std::size_t i = 0; i < count && out < meslist.size(); ++i) {
        const LEARN_SKILL_INFO* skill = list[i];
        if (!skill) continue;
        MaybeText name = action_name::GetActionNameEx(skill->para_type == kMpRecoveryParam ? SKILL_MP_AUTO_RECOVER
                                                                                           : skill->action_id);
        // Null skills and those without a name take no slot, so the result can be smaller than
        // listNum and the records stay gapless.
        if (!name) continue;
        int lines = 0;
        if (refMes) {
            refMes->MakeMesWin(MaybeTextView(*name));
            // Counts the lines with a width among the first five; without refMes the count stays
            // 0.
            for (int line = 0; line < kMeasuredLines; ++line) lines += refMes->GetGyouW(line) > 0;
        }
        SKILL_MESINFO& record = meslist[out++];
        // Keeps the skill's own id, even where the name came from SKILL_MP_AUTO_RECOVER.
        record.m_action_id = skill->action_id;
        record.m_str = std::move(name);
        record.m_gyou = static_cast<std::int16_t>(lines);
        record.sk_type = static_cast<char16_t>(skill->type);
    }
    return static_cast<std::int32_t>(out);
}

}  // namespace kx::fldcmd_tactics

/*
 * Interprets the instruction list of a control sequence. BPS_CTRL_RUN takes the slot's current
 * instruction, sorts its arguments by type into an ST_ARG and calls the start handler for its
 * code, going on within the same frame until a handler waits or exits or the list runs out. Which
 * handler table is used depends on the preload flags in the shared Statics, which SetPreloadMode
 * sets for an action. The small readers turn raw argument data into values and fall back to 0 or
 * an empty string when data is missing.
 */
#include "battle/playseq/btl_playseq_func.hpp"

#include <fmt/format.h>

#include "battle/playseq/btl_play_seq.hpp"
#include "debug/battle_debug.hpp"
#include "port/debug_defs.hpp"
#include "port/sjis2utf8.hpp"

namespace kx::btl_playseqfunc {

void SetPreloadMode(action_list::ACTION_LIST_E act_id) {
    Statics& s = statics();
    s.bUsePreload = false;
    for (const int32_t action : usePreloadActions) {
        // Negative list entries are passed over, so a negative act_id never matches.
        if (action < 0 || action != static_cast<int32_t>(act_id)) continue;
        PlaySeqFuncLog(">>>>>>>>>>>>>>\n先読みシーケンスに移行");
        s.bUsePreload = true;
        break;
    }
    // Both flags start out equal, so a preloading action begins with the preload table. When
    // bPreload alone goes false, StartTable switches to the postload one.
    s.bPreload = s.bUsePreload;
}

void PlaySeqFuncLog(std::string_view str, int err) {
    if (!DebugDefs::BATTLE_PLAYSEQ_LOG_OUT) return;
    const std::string line = fmt::format("btl_playseqfunc : {}", str);
    if (err != 0)
        BattleDebug::LogError(line);
    else
        BattleDebug::Log(line);
}

// The runner's Init calls this, so these shared values are reset together with the slots.
void ClearGlobalMembers() {
    Statics& s = statics();
    for (std::string& name : s.g_chr_mot) name.clear();
    s.play_bic_com.Clear();
}

void InitImpactCnt() { statics().gImpactCounter = 0; }

// ---- Reading instructions ----

bool GetBicCode(BTL_PLAY_SEQ& ctrl_seq, BIC_CODE& code) {
    // The slot's argument cursor is put back each time, so repeated calls start again from the
    // first argument.
    code = ctrl_seq.GetBicCode();
    return !code.isNull();
}

bool GetBicCodeArg(BTL_PLAY_SEQ& ctrl_seq, BIC_CODE& code, BIC_ARG& arg) {
    // Set first, so that a false return for a null instruction leaves no old argument with the
    // caller.
    arg = BIC_ARG::Null();
    if (!GetBicCode(ctrl_seq, code)) return false;
    arg = code.GetArg();
    return !arg.isNull();
}

// The argument's type is not checked: a float 1.0 read here gives its bit pattern, 1065353216.
int32_t ArgInt(const BIC_ARG& arg) { return arg.dat.Has(4) ? arg.dat.PeekInt32() : 0; }

float ArgFloat(const BIC_ARG& arg) { return arg.dat.Has(4) ? arg.dat.PeekFloat() : 0.0f; }

std::string ArgString(const BIC_ARG& arg) {
    if (arg.dat.remain() <= 0) return {};
    // Most names are plain ASCII, which reads the same in both encodings: a waiting step reads them every frame.
    const std::span<const uint8_t> bytes = arg.dat.SpanUpTo(arg.dat.remain());
    // The text stops at the first zero byte, or at the end of the data if there is none; bytes
    // after it do not affect the ASCII test.
    const auto end = std::ranges::find(bytes, uint8_t{0});
    if (std::all_of(bytes.begin(), end, [](uint8_t byte) { return byte < 0x80; }))
        return std::string(bytes.begin(), end);
    return arg.dat.PeekStringAll();
}

// Each type fills its own array with its own count, so an index is the position among arguments of
// that type. Types 0, 2, 0 land in iprm[0], sprm[0] and iprm[1], with inum 2 and snum 1. Arguments
// past kMax of a type are dropped, while arg_num keeps the instruction's own number.
ST_ARG ReadStArg(const BIC_CODE& code) {
    ST_ARG st;
    st.arg_num = code.arg_num;
    if (!code.arg) return st;
    for (const BIC_ARG& arg : *code.arg) {
        switch (arg.type) {
            case 0:
                if (st.inum < ST_ARG::kMax) st.iprm[static_cast<size_t>(st.inum++)] = ArgInt(arg);
                break;
            case 1:
                if (st.fnum < ST_ARG::kMax) st.fprm[static_cast<size_t>(st.fnum++)] = ArgFloat(arg);
                break;
            case 2:
                if (st.snum < ST_ARG::kMax) st.sprm[static_cast<size_t>(st.snum++)] = ArgString(arg);
                break;
            // An unknown type takes no place and does not shift the arguments after it.
            default: break;
        }
    }
    return st;
}

// ---- The do-nothing handlers and the control sequence ----

int BPS_NONE_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& /*ctrl_seq*/, const ST_ARG& /*st_arg*/) { return BPS_RET_true; }

int BPS_CTRL_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& /*ctrl_seq*/, const ST_ARG& /*st_arg*/) { return BPS_RET_true; }

int BPS_NONE_RUN(kxCScene& /*scene*/, BTL_PLAY_SEQ& seq) {
    seq.End();
    return BPS_RET_true;
}

namespace {

const std::array<BTL_PLAY_SEQ_FUNC, BPS_ID_NUM>& StartTable() {
    const Statics& s = statics();
    // Looked up again for each instruction, so a handler that changes the flags affects the very
    // next one.
    if (!s.bUsePreload) return btl_play_seq_start;
    return s.bPreload ? btl_preload_seq_start : btl_postload_seq_start;
}

}  // namespace

int BPS_CTRL_RUN(kxCScene& scene, BTL_PLAY_SEQ& seq) {
    // For three instructions where the second waits twice, frame 1 runs the first and tries the
    // second, frame 2 tries it again, and frame 3 completes it, runs the third and frees the slot.
    while (seq.code_step < seq.bic_com.code_num) {
        // The current instruction, its argument cursor back on the first argument.
        seq.bic_code.ResetArgCnt();
        const BIC_CODE& code = seq.bic_code;
        if (code.isNull()) {
            seq.End();
            return BPS_RET_EXIT;
        }
        // Codes outside the tables, negative ones too, are passed over.
        const int32_t id = code.code;
        if (id >= BPS_NONE && id < BPS_ID_NUM) {
            const ST_ARG st_arg = ReadStArg(code);
            if (DebugDefs::BATTLE_PLAYSEQ_LOG_OUT)
                BattleDebug::Log(fmt::format("PLAY SEQUENCE LOG <START> {0}:{3} seq_id = {1}:{2}\n", seq.number,
                                             GetSeqIdName(id), id, seq.code_step));
            const int ret = StartTable()[static_cast<size_t>(id)](scene, seq, st_arg);
            // Leaving before the cursor moves makes the next frame call the same handler again
            // with freshly read arguments.
            if (ret == BPS_RET_WAIT) return BPS_RET_true;
            if (ret == BPS_RET_EXIT) {
                seq.End();
                return BPS_RET_EXIT;
            }
            // A handler may have ended or replaced this very slot (the preload end restarts it).
            if (seq.seq_id != BPS_CTRL) return BPS_RET_true;
        }
        // Cursor, bic_code and code_step move together; changing one alone would make the loop
        // test and the instruction disagree.
        seq.bic_com.NextCode();
        seq.bic_code.Copy(seq.bic_com.GetCode());
        ++seq.code_step;
        if (seq.bic_code.isNull()) {
            if (DebugDefs::BATTLE_PLAYSEQ_LOG_OUT)
                BattleDebug::Log(fmt::format("PLAY SEQUENCE LOG <END> {0}:{1}\n", seq.number, seq.code_step));
            seq.End();
            return BPS_RET_EXIT;
        }
    }
    // An empty list, with code_num 0, comes straight here and frees the slot on its first step.
    seq.End();
    return BPS_RET_true;
}

}  // namespace kx::btl_playseqfunc

/*
 * Compiles action scripts into stored programs, runs them on nested machines and turns script
 * texts into numbers. One shared state holds the compiler, the machines with their stacks, and two
 * indices: the innermost run in progress and the run that finished last. Compiling goes between a
 * start, which loads the function names, and an end, which drops the symbols. Before running, the
 * functions must be bound, which also sets both indices to -1. A run takes the next machine up and
 * leaves its index behind, and the result getters read that machine until another run finishes.
 */
#include "battle/action/script/btl_actspt.hpp"

#include "battle/action/script/kx_action_effect.hpp"
#include "debug/battle_debug.hpp"
#include "engine/core/ref.hpp"

namespace kx {

btl_actspt::State& btl_actspt::state() { return engine::Immortal<State>(); }

const std::array<std::u16string_view, 25> btl_actspt::spell_list_for_GetMagicSort = {
    u"１００％", u"ヒノ",     u"シア",         u"バス",     u"ガル",       u"ボルト",   u"ライム",
    u"ミラージ", u"ララバイ", u"ドム",         u"サイフン", u"ハッシュン", u"アドルン", u"ソフン",
    u"スラケン", u"毒",       u"１ターン休み", u"踊り封じ", u"ほのお",     u"ふぶき",   u"たたき",
    u"マヒ",     u"ぐんたい", u"ミミクリ",     u"セルブラ",
};

const std::array<std::u16string_view, 20> btl_actspt::str_list_for_GetSubEffect = {
    u"なし",         u"腰抜／すくみ", u"うっとり…", u"みぶるい",       u"わらう",
    u"腰を抜かす",   u"竜神の封印",   u"呪い",      u"もがく",         u"首輪",
    u"いばらしばり", u"うっとり！",   u"とまどう",  u"おどる",         u"立ち上がれない",
    u"すくみあがる", u"凍りつき",     u"みとれる",  u"愛のものがたり", u"装備アイテムの呪い",
};

void btl_actspt::bactSptCompileStart() { state().Compiler.StartCompile(call_name()); }

void btl_actspt::bactSptCompileEnd() { state().Compiler.EndCompile(); }

int btl_actspt::bactSptCompile(std::u16string_view text, BytePtr out, int room) {
    if (text.empty()) return 0;
    const int stored = state().Compiler.Compile(text, std::move(out), room);
    // Rounds down to a multiple of 4 and adds 4, so the answer is above the stored size: 5 gives
    // 8, and 8 gives 12. An empty text has to leave earlier, as 0 would become 4 here.
    return stored / 4 * 4 + 4;
}

int btl_actspt::bactSptCompile(std::string_view utf8, BytePtr out, int room) {
    return bactSptCompile(engine::ToUtf16(utf8), std::move(out), room);
}

int btl_actspt::bactSptCompile(const kx_Action_Effect& effect, bactEffScriptCode& holder, BytePtr, int) {
    holder.Null();
    holder.judg_bin = effect.bin_judgment;
    holder.success_bin = effect.bin_success;
    holder.failed_bin = effect.bin_failure;
    holder.actor_eff_bin = effect.bin_actor_effect;
    return 0;
}

void btl_actspt::bactSetExtCallInfoTable() {
    State& s = state();
    for (ExecuteCode& machine : s.ExeCode) machine.SetExtCallInfoTable(call_info());
    // With -1 the first run's increment lands on machine 0, and the getters answer false or 0
    // until a run has finished.
    s.reflexive_cnt = -1;
    s.ret_execode_id = -1;
}

void btl_actspt::bactRunScript(EXT_CALL_PARAM* context, const BytePtr& program) {
    if (program.isNull()) return;
    State& s = state();
    // Index 3 is the last machine, so a start from there is refused. `ret_execode_id` stays as it
    // was, and the getters go on answering for the run that finished before.
    if (s.reflexive_cnt + 1 >= REFLEXIVE_NUM) {
        BattleDebug::LogError("再帰呼び出しエラー\n");
        return;
    }
    const auto machine = static_cast<size_t>(++s.reflexive_cnt);
    // A fresh stack: every entry INT 0, as a function without a result leaves it.
    std::array<STACKDATA, RUN_STACK_SIZE>& stack = s.stacks[machine];
    for (STACKDATA& entry : stack) {
        entry.type = TYPE::INT;
        entry.data.integer = 0;
        entry.data.fraction = 0.0f;
        entry.data.str.clear();
        entry.data.ptr = {};
    }
    s.ExeCode[machine].load(program, stack);
    s.ExeCode[machine].run(context);
    // Set after the run, so that an outer run replaces the index left by the scripts nested in it.
    s.ret_execode_id = s.reflexive_cnt;
    --s.reflexive_cnt;
}

namespace {
const ExecuteCode* Finished() {
    const btl_actspt::State& s = btl_actspt::state();
    if (s.ret_execode_id < 0 || s.ret_execode_id >= btl_actspt::REFLEXIVE_NUM) return nullptr;
    return &s.ExeCode[static_cast<size_t>(s.ret_execode_id)];
}
}  // namespace

bool btl_actspt::bactRetValOK() { return Finished() && Finished()->retval_ok(); }
float btl_actspt::bactGetRetFloat() { return Finished() ? Finished()->get_retf() : 0.0f; }
int32_t btl_actspt::bactGetRetInt() { return Finished() ? Finished()->get_reti() : 0; }

void btl_actspt::Release() {
    State& s = state();
    s.Compiler.Release();
    for (ExecuteCode& machine : s.ExeCode) machine.Release();
}

int btl_actspt::s_GetMagicSort(std::u16string_view text) {
    // An unknown text gives 0, the same answer as the first entry.
    for (size_t i = 0; i < spell_list_for_GetMagicSort.size(); ++i) {
        if (spell_list_for_GetMagicSort[i] == text) return static_cast<int>(i);
    }
    return 0;
}

int btl_actspt::s_GetMagicType(std::u16string_view text) {
    if (text.empty()) return 0;
    // Reads just the first unit: "A" gives 0, "C" gives 2 and "P" gives 15. Anything else falls
    // back to 0.
    return text[0] >= u'A' && text[0] <= u'P' ? text[0] - u'A' : 0;
}

int btl_actspt::s_GetActEffectFlag(std::u16string_view text) {
    if (text == u"たたき系") return 1;
    if (text == u"マジミラー有効") return 4096;
    return 0;
}

int btl_actspt::s_GetSubEffect(std::u16string_view text) {
    if (text.empty()) return 0;
    for (size_t i = 0; i < str_list_for_GetSubEffect.size(); ++i) {
        if (str_list_for_GetSubEffect[i] == text) return static_cast<int>(i);
    }
    return 0;
}

}  // namespace kx

/*
 * Starts effect scripts from built bases, steps them and deletes them. CreateEffSpt finds the
 * base, lets Start load the script and copy the character, and then enters the result in
 * m_scripts, which owns the running order, and on request in a cell of data_ptr, by which others
 * address it. Step gives each script its turn through StepScript and deletes those that are over.
 * Deletion goes through DeleteEffSpt(Ref), which keeps the list, the cells and last_data_ptr in
 * agreement.
 */
#include "effect/script/effect_script_man.hpp"

#include "chara/character2.hpp"
#include "effect/effect_character.hpp"
#include "effect/script/eff_escript.hpp"

namespace kx {
namespace {

using Man = CEffectScriptMan;

// Stands in prog_no while there is no new program to start, so that the next turn resumes the
// current one.
constexpr int kResuming = -1;

/// Runs `body`; an error in it is reported under the script's file, or under the model's when the script runs
/// without the model that it was made for, and gives false.
bool GuardScript(const EFF_SCRIPT& script, bool running, const auto& body) {
    // Only engine::Error is caught; any other exception leaves through the caller.
    try {
        body();
        return true;
    } catch (const engine::Error& error) {
        std::string model, path;
        Man::GetNeedFilePath(script.base_index, model, path);
        // What the script of a model does, it does to the model: without one, that file is what is at fault.
        const auto* def = eff_escript::GetEffSptBaseDefPtr(script.base_index);
        if (running && def && def->type == eff_escript::ESB_TYPE_CHARA && !script.chara) {
            engine::ReportError(model, fmt::format("the effect's model did not load, and its script {} stopped: {}",
                                                   path, error.what()));
        } else {
            engine::ReportError(path, error.what());
        }
        return false;
    }
}

/// False when the script is over before its character and sprites have their turn.
bool RunProgram(EFF_SCRIPT& script) {
    bool goesOn = true;
    const auto run = [&] {
        if (script.prog_no == kResuming) {
            script.script.Resume();
        } else if (script.script.IsExistFunc(script.prog_no)) {
            // The number is exchanged before Run, so a program that sets prog_no while it runs
            // keeps its choice for the next turn. A number without a function stays in prog_no and
            // is tried again each turn.
            goesOn = script.script.Run(std::exchange(script.prog_no, kResuming)) != 0;
        }
    };
    return GuardScript(script, true, run) && goesOn;
}

/// False when the script is over.
bool StepScript(EFF_SCRIPT& script, float step) {
    // A script held here counts as going on, so it is not deleted while paused. PAUSE_TYPE_SCRIPT
    // skips only the program: character and sprites still move.
    if (script.pause == Man::PAUSE_TYPE_ALL || script.pause == Man::PAUSE_TYPE_STEP) return true;
    if (script.pause != Man::PAUSE_TYPE_SCRIPT && !RunProgram(script)) return false;
    if (script.chara) script.chara->Step(step);
    if (script.sprite) std::ranges::for_each(*script.sprite, &ES_SPRITE::Step);
    return !script.script.IsEnd();
}

// The setters pass the field as a member pointer, so the test for a script and the 1 or 0 answer
// are written once.
template <class T>
int Set(const Ref<EFF_SCRIPT>& script, T EFF_SCRIPT::*field, T value) {
    if (!script) return 0;
    (*script).*field = value;
    return 1;
}

template <class T>
int SetValue(const Ref<EFF_SCRIPT>& script, int no, T EFF_SCRIPT::ES_DATA::*half, T value) {
    if (!script || !engine::HasIndex(script->value, no)) return 0;
    script->value[no].*half = value;
    return 1;
}

}  // namespace

Ref<EFF_SCRIPT> Man::CreateEffSpt(int index, int chr_no, bool tbl_ent, int ef_bit) {
    // This refusal, like the one for a negative chr_no, leaves last_data_ptr alone; the other
    // failures clear it, and a negative table number then finds nothing.
    if (base_num == 0) return nullptr;
    const BASE_EFF_SCRIPT* base = FindBase(index);
    if (!base || !work_stack || engine::Count(m_scripts) >= kMostScripts) return last_data_ptr = nullptr;

    int tbl_no = -1;
    if (tbl_ent) {
        if (chr_no < 0) return nullptr;
        if (!engine::HasIndex(data_ptr, chr_no)) return last_data_ptr = nullptr;
        const Row& row = data_ptr[chr_no];
        // With cells 0 and 1 taken this gives 2. A full row gives ESM_DATA_PTR_NUM, as find then
        // stops at the end.
        tbl_no = static_cast<int>(std::find(row.begin(), row.end(), nullptr) - row.begin());
        if (tbl_no == ESM_DATA_PTR_NUM) return last_data_ptr = nullptr;
    }

    // The cell is filled only after a successful start, so a script that fails to load leaves it
    // free.
    const Ref<EFF_SCRIPT> script = last_data_ptr = Start(*base);
    if (!script) return nullptr;
    script->user_id = chr_no;
    script->effect_bit = static_cast<std::uint16_t>(ef_bit);
    if (tbl_ent) {
        script->tbl_row = chr_no;
        script->tbl_no = tbl_no;
        data_ptr[chr_no][tbl_no] = script;
    }
    m_scripts.push_back(script);
    return script;
}

int Man::CreateEffSpt(std::string_view name, int chr_no, bool tbl_ent, int ef_bit) {
    const Ref<EFF_SCRIPT> script = CreateEffSpt(SearchBaseNo(name), chr_no, tbl_ent, ef_bit);
    return script ? script->tbl_no : -1;
}

Ref<EFF_SCRIPT> Man::Start(const BASE_EFF_SCRIPT& base) const {
    const auto script = MakeRef<EFF_SCRIPT>();
    script->base_index = base.base_index;
    script->level = base.level;
    script->prog_no = ESM_SCRIPT_PROG_PROC;
    // Loading comes before the character is copied, so a broken script returns with no copy to
    // delete.
    if (!GuardScript(*script, false, [&] { eff_escript::SetEffectScript(script->script, base.spt_file); }))
        return nullptr;
    if (base.chara) {
        script->chara = effect_character::Copy(*base.chara, *work_stack);
        script->chara->SetScale(Vec3(1.0f));
        script->chara->ResetMotion();
        effect_character::Park(*script->chara);
    }
    return script;
}

// The pointer is taken by value because callers pass the very cell that is emptied below; the copy
// keeps the script alive to the end. One that is no longer in the list is left alone, so a second
// call does nothing.
void Man::DeleteEffSpt(Ref<EFF_SCRIPT> ptr) {
    if (!ptr || !work_stack || std::erase(m_scripts, ptr) == 0) return;
    if (last_data_ptr == ptr) last_data_ptr = nullptr;
    // The cell is found by tbl_row, since user_id may have changed after the start.
    if (ptr->tbl_no >= 0) data_ptr[ptr->tbl_row][ptr->tbl_no] = nullptr;
    std::ranges::for_each(ptr->c_chr, effect_character::Delete);
    effect_character::Delete(ptr->chara);
}

int Man::DeleteEffSpt(int chr_id, int tbl_no) {
    if (!engine::HasIndex(data_ptr, chr_id) || !engine::HasIndex(data_ptr[chr_id], tbl_no)) return 0;
    DeleteEffSpt(data_ptr[chr_id][tbl_no]);
    return 1;
}

void Man::DeleteIf(const std::function<bool(const EFF_SCRIPT&)>& test) {
    // Goes over a copy, because each deletion erases from m_scripts.
    for (const Ref<EFF_SCRIPT>& script : std::vector(m_scripts)) {
        if (test(*script)) DeleteEffSpt(script);
    }
}

void Man::ClearEffectFromLevel(int level) {
    DeleteIf([=](const EFF_SCRIPT& script) { return script.level == level; });
}

void Man::ClearEffectFromChrid(int chrid) {
    DeleteIf([=](const EFF_SCRIPT& script) { return script.user_id == chrid; });
}

void Man::AllClearEffSpt() {
    DeleteIf([](const EFF_SCRIPT&) { return true; });
}

Ref<EFF_SCRIPT> Man::InCell(int chr_id, int tbl_no) const {
    return engine::HasIndex(data_ptr, chr_id) && engine::HasIndex(data_ptr[chr_id], tbl_no) ? data_ptr[chr_id][tbl_no]
                                                                                            : nullptr;
}

// The program starts at the script's next turn, in place of resuming the current one.
int Man::SetScriptProgNo(int prog_no, int chr_id, int tbl_no) {
    return Set(InCell(chr_id, tbl_no), &EFF_SCRIPT::prog_no, prog_no);
}

int Man::Pause(int pause, int chr_id, int tbl_no) { return Set(InCell(chr_id, tbl_no), &EFF_SCRIPT::pause, pause); }

void Man::PauseFromLevel(int level, int pause) {
    for (const Ref<EFF_SCRIPT>& script : m_scripts) {
        if (script->level == level) script->pause = pause;
    }
}

int Man::SetScriptVect1(Vec3 vect, int chr_id, int tbl_no) {
    return Set(Addressed(chr_id, tbl_no), &EFF_SCRIPT::vect1, vect);
}

int Man::SetScriptVect2(Vec3 vect, int chr_id, int tbl_no) {
    return Set(Addressed(chr_id, tbl_no), &EFF_SCRIPT::vect2, vect);
}

int Man::SetScriptTargetId(int tid, int chr_id, int tbl_no) {
    return Set(Addressed(chr_id, tbl_no), &EFF_SCRIPT::target_id, tid);
}

// Changes which scripts ClearEffectFromChrid finds, but not the cell.
int Man::SetScriptUserId(int uid, int chr_id, int tbl_no) {
    return Set(Addressed(chr_id, tbl_no), &EFF_SCRIPT::user_id, uid);
}

int Man::SetOrigin(Vec3 ori, int chr_id, int tbl_no) {
    return Set(Addressed(chr_id, tbl_no), &EFF_SCRIPT::origin, ori);
}

int Man::SetValueI(int no, int val, int chr_id, int tbl_no) {
    return SetValue(Addressed(chr_id, tbl_no), no, &EFF_SCRIPT::ES_DATA::vi, val);
}

int Man::SetValueF(int no, float val, int chr_id, int tbl_no) {
    return SetValue(Addressed(chr_id, tbl_no), no, &EFF_SCRIPT::ES_DATA::vf, val);
}

Ref<CCharacter2> Man::GetCharacter(int chr_id, int tbl_no) const {
    const Ref<EFF_SCRIPT> script = Addressed(chr_id, tbl_no);
    return script ? script->chara : nullptr;
}

std::optional<std::vector<ES_SPRITE>> Man::AssignSprite(int num) const {
    // A count of 0 is allowed and gives an empty list, which differs from none.
    if (!work_stack || num < 0 || num > kMostSprites) return std::nullopt;
    return std::vector<ES_SPRITE>(num);
}

void Man::Step(float step) {
    eff_escript::EffScriptMan = this;
    // By index, because a script may append others.
    for (std::size_t i = 0; i < m_scripts.size();) {
        // The local reference keeps the script alive even if it is deleted during its own turn.
        const Ref<EFF_SCRIPT> script = eff_escript::now_script = m_scripts[i];
        if (!StepScript(*script, step)) DeleteEffSpt(script);
        // Moves on only if the script still has its place. When B of A, B, C ends, C slides to
        // index 1 and is next, so i must stay at 1.
        if (i < m_scripts.size() && m_scripts[i] == script) ++i;
    }
    // From here on a negative table number finds nothing until another script is created.
    eff_escript::now_script = last_data_ptr = nullptr;
}

}  // namespace kx

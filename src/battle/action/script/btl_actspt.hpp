#pragma once

#include <array>
#include <span>
#include <string_view>

#include "battle/action/script/bact_lex.hpp"
#include "battle/action/script/execute_code.hpp"
#include "port/byte_ptr.hpp"

namespace kx {

struct kx_Action_Effect;

/// The stored programs of one action effect; a null cursor is an absent script.
struct bactEffScriptCode {
    BytePtr judg_bin;  // judgement: leaves the chance of success
    BytePtr success_bin;
    BytePtr failed_bin;
    BytePtr actor_eff_bin;  // run on the actor

    void Null() { *this = {}; }
};

struct bactWeaponScriptCode {
    BytePtr modify_dmg_bin;
    BytePtr add_bin;
    void Null() { *this = {}; }
};

struct bactArmorScriptCode {
    BytePtr modify_dmg_bin;
    BytePtr add_bin;
    void Null() { *this = {}; }
};

}  // namespace kx

/// The action-script library: compiles the effect tables' scripts, runs them on one of four machines so that a
/// battle function may start a script inside a script, and binds the battle functions that scripts call.
namespace kx::btl_actspt {

/// Machines, and so the deepest nesting of runs.
inline constexpr int REFLEXIVE_NUM = 4;
/// Slots of the stack of one run.
inline constexpr int RUN_STACK_SIZE = 64;

struct State {
    bact::Lex Compiler;
    std::array<ExecuteCode, REFLEXIVE_NUM> ExeCode;
    /// The stack of each machine's run, emptied to INT 0 before every run.
    std::array<std::array<STACKDATA, RUN_STACK_SIZE>, REFLEXIVE_NUM> stacks;
    /// The machine of the innermost run in progress; -1 for none.
    int32_t reflexive_cnt = 0;
    /// The machine whose run finished last; -1 for none since the last binding.
    int32_t ret_execode_id = 0;
};
State& state();

/// The names of the 101 functions in id order, then an entry with an empty name.
std::span<const EXT_CALL_NAME> call_name();
/// The functions of the 101 ids, then an entry without a function.
std::span<const EXT_CALL_INFO> call_info();
/// By `MAGIC_SORT`; the last entry is one past the kinds.
extern const std::array<std::u16string_view, 25> spell_list_for_GetMagicSort;
/// By sub-effect.
extern const std::array<std::u16string_view, 20> str_list_for_GetSubEffect;

// Compiling, around a table load.
void bactSptCompileStart();
/// The bytes that the caller must reserve: the stored size rounded up past the next multiple of 4; 0 for an empty
/// text, which stores nothing.
int bactSptCompile(std::u16string_view text, BytePtr out, int room);
int bactSptCompile(std::string_view utf8, BytePtr out, int room);
void bactSptCompileEnd();
/// Copies the effect's four compiled programs into the holder; compiles nothing and answers 0.
int bactSptCompile(const kx_Action_Effect& effect, bactEffScriptCode& holder, BytePtr buffer = {}, int room = 0);

// Running.
/// Binds the functions to every machine and forgets earlier runs. Comes before the first run of an action.
void bactSetExtCallInfoTable();
/// Runs one stored program with the context; a null cursor runs nothing. A fifth nested run is refused.
void bactRunScript(EXT_CALL_PARAM* context, const BytePtr& program);
/// The results of the run that finished last, on any machine: read them right after your own run.
bool bactRetValOK();
float bactGetRetFloat();
int32_t bactGetRetInt();
inline void bactRunEquipScript(EXT_CALL_PARAM* context, const BytePtr& program) { bactRunScript(context, program); }
inline bool bactEquipRetValOK() { return bactRetValOK(); }
inline float bactGetEquipRetFloat() { return bactGetRetFloat(); }
inline int32_t bactGetEquipRetInt() { return bactGetRetInt(); }
/// Empties the compiler and the machines; the tables stay.
void Release();

// The text arguments of the battle functions.
int s_GetMagicSort(std::u16string_view text);
int s_GetMagicType(std::u16string_view text);
int s_GetActEffectFlag(std::u16string_view text);
int s_GetSubEffect(std::u16string_view text);

}  // namespace kx::btl_actspt

// The script's own parameters, and those of the scripts that it starts.
#include "effect/script/effect_script_man.hpp"
#include "effect/script/functions/function_set.hpp"
#include "port/debug.hpp"

namespace kx::eff_escript {
namespace {

// Writes a member of the running script into the caller's arguments. A vector fills three of them
// and an id one, which the counts in the table must match.
template <auto Field>
void GetField(ScriptCall& call) {
    call.Write((*now_script).*Field);
}

void _SET_ORIGIN(ScriptCall& call) { now_script->origin = call.Vector(); }
void _SET_LIGHT_FLAG(ScriptCall& call) { now_script->light_flag = call.Int() != 0; }

void _AUTO_SET_OFFSET(ScriptCall& call) {
    now_script->auto_ori_flg = call.Int() != 0;
    // Leaving out the name clears the one set before.
    now_script->auto_ori_name = call.ReadOr(std::string());
}

bool _GET_VALUE(ScriptCall& call) {
    const int slot = call.Int();
    // Besides a valid slot, the second argument must be a variable, since the value is written
    // into it.
    if (!engine::HasIndex(now_script->value, slot) || !call.IsReference()) return false;
    // The type of the receiving variable selects vf or vi, not the type that was stored. A script
    // should therefore read a slot with the type it used in SET_VALUE.
    switch (call.stack.GetStackPtrType()) {
        case SCRIPT_DATA_TYPE::TYPE_FLOAT: call.Write(now_script->value[slot].vf); return true;
        case SCRIPT_DATA_TYPE::TYPE_INT: call.Write(now_script->value[slot].vi); return true;
        default: return false;
    }
}

bool _SET_VALUE(ScriptCall& call) {
    const int slot = call.Int();
    if (!engine::HasIndex(now_script->value, slot)) return false;
    // The type of the argument selects the member that is written; an argument that is neither
    // float nor integer fails and leaves the slot alone.
    if (call.IsFloat()) {
        now_script->value[slot].vf = call.Float();
    } else if (call.IsInt()) {
        now_script->value[slot].vi = call.Int();
    } else {
        return false;
    }
    return true;
}

// The optional second argument receives the number of the new script and also changes how it is
// created: the third parameter of CreateEffSpt is true only in that form.
void _ES_CREATE(ScriptCall& call) {
    const std::string& name = call.String();
    const int user = now_script->user_id;
    if (!call.Has()) {
        EffScriptMan->CreateEffSpt(name, user, false, 0);
        return;
    }
    // When a number is wanted but the user id is negative, nothing is created and the script
    // receives -1. The form without a result creates the script whatever the user id is.
    const int number = user < 0 ? -1 : EffScriptMan->CreateEffSpt(name, user, true, 0);
    call.Write(number);
    if (number < 0) Debug::Log("ES_CREATE error [", name, "][", user, "][", number, "]");
}

/// The table number that may precede `count` further arguments; without it, the script created last.
int TableNumber(ScriptCall& call, int count) { return call.argc > count ? call.Int() : -1; }

void _ES_SET_VECT1(ScriptCall& call) {
    // Has to be read in a statement of its own, before the vector. Inside the call below, the
    // order of the two reads would be unspecified.
    const int number = TableNumber(call, 3);
    EffScriptMan->SetScriptVect1(call.Vector(), now_script->user_id, number);
}

void _ES_SET_VECT2(ScriptCall& call) {
    const int number = TableNumber(call, 3);
    EffScriptMan->SetScriptVect2(call.Vector(), now_script->user_id, number);
}

void _ES_SET_TARGET_ID(ScriptCall& call) {
    const int number = TableNumber(call, 1);
    EffScriptMan->SetScriptTargetId(call.Int(), now_script->user_id, number);
}

// Takes slot and value, or number, slot and value. As in SET_VALUE, the value's type decides
// between the float and the integer form.
bool _ES_SET_VALUE(ScriptCall& call) {
    const int number = TableNumber(call, 2);
    const int slot = call.Int();
    if (call.IsFloat()) {
        EffScriptMan->SetValueF(slot, call.Float(), now_script->user_id, number);
    } else if (call.IsInt()) {
        EffScriptMan->SetValueI(slot, call.Int(), now_script->user_id, number);
    } else {
        return false;
    }
    return true;
}

// Where a table number is optional, the lower count is the one that the function passes to
// TableNumber; the two must change together.
constexpr FUNCCONVTABLE kFunctions[] = {
    KX_EFFECT_AT_LEAST(SET_ORIGIN, _SET_ORIGIN, 3),
    KX_EFFECT_COUNTS(GET_ORIGIN, GetField<&EFF_SCRIPT::origin>, 3),
    KX_EFFECT_AT_LEAST(AUTO_SET_OFFSET, _AUTO_SET_OFFSET, 1),
    KX_EFFECT_COUNTS(GET_WORK_VECT1, GetField<&EFF_SCRIPT::vect1>, 3),
    KX_EFFECT_COUNTS(GET_WORK_VECT2, GetField<&EFF_SCRIPT::vect2>, 3),
    KX_EFFECT_COUNTS(GET_TARGET_ID, GetField<&EFF_SCRIPT::target_id>, 1),
    KX_EFFECT_COUNTS(GET_USER_ID, GetField<&EFF_SCRIPT::user_id>, 1),
    KX_EFFECT_COUNTS(GET_VALUE, _GET_VALUE, 2),
    KX_EFFECT_COUNTS(SET_VALUE, _SET_VALUE, 2),
    KX_EFFECT_AT_LEAST(SET_LIGHT_FLAG, _SET_LIGHT_FLAG, 1),
    KX_EFFECT_COUNTS(ES_CREATE, _ES_CREATE, 1, 2),
    KX_EFFECT_COUNTS(ES_SET_VECT1, _ES_SET_VECT1, 3, 4),
    KX_EFFECT_COUNTS(ES_SET_VECT2, _ES_SET_VECT2, 3, 4),
    KX_EFFECT_COUNTS(ES_SET_TARGET_ID, _ES_SET_TARGET_ID, 1, 2),
    KX_EFFECT_FAILING(ES_SET_COLPRIM),
    KX_EFFECT_COUNTS(ES_SET_VALUE, _ES_SET_VALUE, 2, 3),
};

}  // namespace

FunctionSet StateFunctions() { return kFunctions; }

}  // namespace kx::eff_escript

#pragma once

#include <span>

#include "effect/script/eff_escript.hpp"
#include "port/frame/mg_frame.hpp"
#include "script/es_extfunc.hpp"

// What the groups of effect-script functions share. A function works on `now_script`, never waits, and fails by
// returning false. Its row says which argument counts reach it, so it never reads past what the script passed.
namespace kx::eff_escript {

using FunctionSet = std::span<const FUNCCONVTABLE>;
FunctionSet MathFunctions();
FunctionSet StateFunctions();
FunctionSet CharacterFunctions();
FunctionSet SpriteFunctions();
FunctionSet SceneFunctions();

template <auto Function, int... Counts>
bool WithCount(ScriptCall& call) {
    EffDebugCallLog(call.name);
    return ((call.argc == Counts) || ...) && AsCommand<Function>(call);
}

template <auto Function, int Least>
bool WithAtLeast(ScriptCall& call) {
    EffDebugCallLog(call.name);
    return call.argc >= Least && AsCommand<Function>(call);
}

template <bool Result>
bool Always(ScriptCall&) {
    return Result;
}

/// Rows for a function that takes one of these argument counts, at least that many, or that does nothing at all.
#define KX_EFFECT_COUNTS(NAME, FUNCTION, ...) KX_COMMAND_ROW(es_extfunc, NAME, (WithCount<FUNCTION, __VA_ARGS__>))
#define KX_EFFECT_AT_LEAST(NAME, FUNCTION, LEAST) KX_COMMAND_ROW(es_extfunc, NAME, (WithAtLeast<FUNCTION, LEAST>))
#define KX_EFFECT_INERT(NAME) KX_COMMAND_ROW(es_extfunc, NAME, Always<true>)
#define KX_EFFECT_FAILING(NAME) KX_COMMAND_ROW(es_extfunc, NAME, Always<false>)

/// Each angle within -pi..pi.
Vec3 Wrapped(Vec3 angles);
/// Where +z points after the rotation's pitch and yaw.
Vec3 DirectionOf(Vec3 rotation);
/// The rotation, without roll, that points +z along a direction.
Vec3 RotationToward(Vec3 direction);
/// All of it if three arguments are left, else its yaw.
void WriteRotation(ScriptCall& call, Vec3 rotation);
/// Null without the character or the frame.
Ref<mgCFrame> FindFrame(const Ref<CCharacter2>& chara, std::string_view name);

}  // namespace kx::eff_escript

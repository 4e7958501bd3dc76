/*
 * Does the vector, angle and random-number work of effect scripts and supplies the rotation
 * helpers that the other function groups share. Script functions come in two forms: some change
 * their leading variables in place, the others read their inputs first and write the result into
 * the variables behind them. The position within the call decides where a result lands, so the
 * order of reads, seeks and writes matters throughout.
 */
#include "effect/script/functions/function_set.hpp"
#include "port/c_runtime.hpp"
#include "port/mg_calc.hpp"

namespace kx::eff_escript {

Vec3 Wrapped(Vec3 angles) {
    return {mg_calc::mgAngleLimit(angles.x), mg_calc::mgAngleLimit(angles.y), mg_calc::mgAngleLimit(angles.z)};
}

// A positive pitch points down, hence the minus sign. Pitch 0 with yaw pi/2 gives (1, 0, 0). Roll
// has no effect on where +z points.
Vec3 DirectionOf(Vec3 rotation) {
    const float level = std::cos(rotation.x);
    return {std::sin(rotation.y) * level, -std::sin(rotation.x), std::cos(rotation.y) * level};
}

// The reverse of DirectionOf. Straight up, (0, 1, 0), gives a pitch of -pi/2 and a yaw of 0.
Vec3 RotationToward(Vec3 direction) {
    const Vec3 unit = engine::Normalized(direction);
    return {-std::atan2(unit.y, mg_calc::mgDistVectorXZ(unit)), std::atan2(unit.x, unit.z), 0.0f};
}

// Counts the arguments not yet read, so callers must read their inputs first. With 9 arguments
// GET_REF_ROT has three left after two vectors and writes everything; with 7 it writes the yaw.
void WriteRotation(ScriptCall& call, Vec3 rotation) {
    if (call.Has(3)) return call.Write(rotation);
    call.Write(rotation.y);
}

namespace {

/// The operand that follows three variables. The call is left on the variables.
template <class T>
T Operand(ScriptCall& call) {
    call.Seek(3);
    const T operand = call.Read<T>();
    // Without going back, the next write would land behind the operand instead of on the
    // variables.
    call.Seek(0);
    return operand;
}

// The variables are only peeked at, which leaves the call in front of them, so the result replaces
// the vector that was the left operand.
template <class T, class Operation>
void Apply(ScriptCall& call) {
    const T operand = Operand<T>(call);
    call.Write(Operation()(call.PeekVectorVariable(), operand));
}

void _ZERO_VECTOR(ScriptCall& call) { call.Write(Vec3()); }
void _NORMAL_VECTOR(ScriptCall& call) { call.Write(engine::Normalized(call.PeekVectorVariable())); }
void _COPY_VECTOR(ScriptCall& call) { call.Write(Operand<Vec3>(call)); }
void _ADD_VECTOR(ScriptCall& call) { Apply<Vec3, std::plus<>>(call); }
void _SUB_VECTOR(ScriptCall& call) { Apply<Vec3, std::minus<>>(call); }
void _SCALE_VECTOR(ScriptCall& call) { Apply<float, std::multiplies<>>(call); }

bool _DIV_VECTOR(ScriptCall& call) {
    // Looking at the divisor first does no harm, because Operand goes back to the start and Apply
    // reads it again. A zero divisor fails and leaves the vector unchanged.
    if (Operand<float>(call) == 0.0f) return false;
    Apply<float, std::divides<>>(call);
    return true;
}

void _DIST_VECTOR(ScriptCall& call) { call.Write(mg_calc::mgDistVector(call.Vector())); }

void _DIST_VECTOR2(ScriptCall& call) {
    const auto [from, to] = call.Read<Vec3, Vec3>();
    call.Write(mg_calc::mgDistVector(from, to));
}

void _INNER_PRODUCT(ScriptCall& call) {
    const auto [a, b] = call.Read<Vec3, Vec3>();
    call.Write(glm::dot(a, b));
}

void _SQRT(ScriptCall& call) { call.Write(std::sqrt(call.Float())); }

void _ATAN2F(ScriptCall& call) {
    const auto [y, x] = call.Read<float, float>();
    call.Write(std::atan2(y, x));
}

void _ANGLE_CMP(ScriptCall& call) {
    const auto [first, second, epsilon] = call.Read<float, float, float>();
    call.Write(mg_calc::mgAngleCmp(first, second, epsilon));
}

void _ANGLE_LIMIT(ScriptCall& call) { call.Write(mg_calc::mgAngleLimit(call.PeekFloatVariable())); }

void _GET_RAND(ScriptCall& call) {
    // The type has to be asked before Float moves past the argument. It decides the type of the
    // result: with a draw of half the range, a limit of 10 writes the integer 5 and a limit of
    // 10.0 writes 5.0.
    const bool fractional = call.IsFloat();
    const float limit = call.Float();
    const float drawn = limit * static_cast<float>(Conversion::rand()) / Conversion::RAND_MAX_;
    if (fractional) return call.Write(drawn);
    call.Write(engine::ToInt(drawn));
}

void _GET_REF_ROT(ScriptCall& call) {
    const auto [from, to] = call.Read<Vec3, Vec3>();
    WriteRotation(call, RotationToward(to - from));
}

void _GET_DIR_VECTOR(ScriptCall& call) { call.Write(DirectionOf(Wrapped(call.Vector()))); }

// The counts include the variables for results: SQRT has one input and one result, ADD_VECTOR
// three variables and a vector, DIST_VECTOR2 two vectors and one result.
constexpr FUNCCONVTABLE kFunctions[] = {
    KX_EFFECT_COUNTS(ZERO_VECTOR, _ZERO_VECTOR, 3),
    KX_EFFECT_COUNTS(NORMAL_VECTOR, _NORMAL_VECTOR, 3),
    KX_EFFECT_COUNTS(COPY_VECTOR, _COPY_VECTOR, 6),
    KX_EFFECT_COUNTS(ADD_VECTOR, _ADD_VECTOR, 6),
    KX_EFFECT_COUNTS(SUB_VECTOR, _SUB_VECTOR, 6),
    KX_EFFECT_COUNTS(SCALE_VECTOR, _SCALE_VECTOR, 4),
    KX_EFFECT_COUNTS(DIV_VECTOR, _DIV_VECTOR, 4),
    KX_EFFECT_COUNTS(DIST_VECTOR, _DIST_VECTOR, 4),
    KX_EFFECT_COUNTS(DIST_VECTOR2, _DIST_VECTOR2, 7),
    KX_EFFECT_COUNTS(SQRT, _SQRT, 2),
    KX_EFFECT_COUNTS(ATAN2F, _ATAN2F, 3),
    KX_EFFECT_COUNTS(ANGLE_CMP, _ANGLE_CMP, 4),
    KX_EFFECT_COUNTS(ANGLE_LIMIT, _ANGLE_LIMIT, 1),
    KX_EFFECT_COUNTS(GET_RAND, _GET_RAND, 2),
    KX_EFFECT_COUNTS(GET_REF_ROT, _GET_REF_ROT, 7, 9),
    KX_EFFECT_COUNTS(GET_DIR_VECTOR, _GET_DIR_VECTOR, 6),
    KX_EFFECT_COUNTS(INNER_PRODUCT, _INNER_PRODUCT, 7),
};

}  // namespace

FunctionSet MathFunctions() { return kFunctions; }

}  // namespace kx::eff_escript

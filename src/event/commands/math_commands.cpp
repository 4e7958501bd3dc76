// Vectors, angles and random numbers.
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "event/commands/command_set.hpp"
#include "event/vill_event.hpp"
#include "port/frame/mg_frame.hpp"
#include "port/mg_calc.hpp"

namespace kx::ScriptExtFunctionCode {
namespace {

// A vector takes three consecutive script arguments, so argument counts and offsets below are
// multiples of this.
constexpr int kVector = 3;  // arguments
// The lowest character id that _CREATE_ROTATION accepts.
constexpr int kFirstEventCharacter = 20;

/// The vector operations come in two forms: (out, a, operand), and (a, operand), where `a` is changed in place.
template <class Operation>
void UpdateVector(ScriptCall& call, int operandSize, Operation operation) {
    // The argument count alone tells the forms apart. With a vector operand, 6 means a in 0-2 and
    // the operand in 3-5; 9 means out in 0-2, a in 3-5 and the operand in 6-8.
    call.RequireArgc({kVector + operandSize, 2 * kVector + operandSize});
    const bool inPlace = call.argc == kVector + operandSize;
    // Peeking leaves the cursor in place, so the Skip below passes the first vector in both forms.
    const Vec3 variable = inPlace ? call.PeekVectorVariable() : Vec3();
    call.Skip(kVector);
    // The vector a is read before the operation runs, so an operation that reads its operand from
    // the call finds the cursor just behind a.
    const Vec3 result = operation(inPlace ? variable : call.Vector());
    // The result belongs in the first three arguments, whichever form was used.
    call.Seek(0);
    call.Write(result);
}

void _ZERO_VECTOR(ScriptCall& call) {
    call.RequireArgc({kVector});
    call.Write(Vec3());
}

void _NORMAL_VECTOR(ScriptCall& call) { UpdateVector(call, 0, engine::Normalized); }

void _COPY_VECTOR(ScriptCall& call) {
    if (call.argc < 2 * kVector) call.FailArgc();
    // The source is read by offset, without moving the cursor, so Write still lands on the first
    // vector.
    call.Write((call.stack + kVector).GetVector());
}

void _ADD_VECTOR(ScriptCall& call) {
    UpdateVector(call, kVector, [&](Vec3 a) { return a + call.Vector(); });
}

void _SUB_VECTOR(ScriptCall& call) {
    UpdateVector(call, kVector, [&](Vec3 a) { return SubVector(a, call.Vector()); });
}

void _SCALE_VECTOR(ScriptCall& call) {
    UpdateVector(call, 1, [&](Vec3 a) { return a * call.Float(); });
}

void _DIV_VECTOR(ScriptCall& call) {
    UpdateVector(call, 1, [&](Vec3 a) {
        const float divisor = call.Float();
        // The absolute value makes tiny negative divisors fail too, before the division.
        if (std::abs(divisor) < kScriptEpsilon) call.Fail("Divide by zero");
        return a / divisor;
    });
}

// The output is the last argument. With 4 arguments only one remains after the first vector, so
// the distance is measured from the origin: (3, 4, 0) gives 5. With 7, a second vector is read.
void _DIST_VECTOR(ScriptCall& call) {
    call.RequireArgc({kVector + 1, 2 * kVector + 1});
    const Vec3 from = call.Vector();
    const Vec3 to = call.Has(kVector) ? call.Vector() : Vec3();
    call.Write(DistVector(from, to));
}

void _DIST_VECTOR2(ScriptCall& call) { call.Forward(_DIST_VECTOR, "_DIST_VECTOR"); }

void _SQRT(ScriptCall& call) {
    call.RequireArgc({2});
    call.Write(std::sqrt(call.Float()));
}

void _ATAN2F(ScriptCall& call) {
    call.RequireArgc({3});
    // The y value comes first, as in std::atan2; the result is in radians.
    const auto [y, x] = call.Read<float, float>();
    call.Write(std::atan2(y, x));
}

void _ANGLE_CMP(ScriptCall& call) {
    call.RequireArgc({4});
    const auto [first, second, epsilon] = call.Read<float, float, float>();
    call.Write(mg_calc::mgAngleCmp(first, second, epsilon));
}

void _ANGLE_LIMIT(ScriptCall& call) {
    call.RequireArgc({1});
    // The single argument is both input and output: peeking keeps the cursor on it, so Write
    // replaces the angle with the limited one.
    call.Write(mg_calc::mgAngleLimit(call.PeekFloatVariable()));
}

void _GET_RAND(ScriptCall& call) {
    call.RequireArgc({2});
    engine::Random& random = engine::Random::Shared();
    // The type of the limit chooses the type of the random number, so an integer limit never
    // yields a fraction.
    if (call.IsFloat()) {
        call.Write(random.Range(0.0f, call.Float()));
    } else {
        call.Write(random.Range(0, call.Int()));
    }
}

/// -1 when the point lies beyond either end of the segment.
void _LINE_POINT_DIST(ScriptCall& call) {
    const auto [start, end, point] = call.Read<Vec3, Vec3, Vec3>();
    const Vec3 direction = engine::Normalized(end - start);
    // How far along the segment the point's projection falls. From (0,0,0) to (10,0,0), the point
    // (4,3,0) gives 4 and a distance of 3, while (12,3,0) gives 12, past the length of 10, and so
    // -1.
    const float along = glm::dot(point - start, direction);
    const bool beyond = along < 0.0f || along > DistVector(start, end);
    call.Write(beyond ? -1.0f : DistVector(point, start + direction * along));
}

void _CREATE_ROTATION(ScriptCall& call) {
    // The first argument is read only to reach the id behind it.
    const auto [unused, id, name] = call.Read<int, int, std::string>();
    if (id < kFirstEventCharacter) call.Fail(" wrong chr_id={}", id);
    CCharacter2& character =
        call.Require(EventScene(call).GetCharacter(id), " mData.mEventScene.GetCharacter() fail chr_id={}", id);
    mgCFrame& root = call.Require(character.GetFrame(), " GetFrame() fail");
    // An empty name means the character's root frame; a name is searched for from the root, and a
    // miss fails the script.
    mgCFrame& node = name.empty() ? root : call.Require(root.SearchFrame(name), " SearchFrame() fail");
    node.CreateRotation();
}

void _GET_UNIQUE_ID(ScriptCall& call) { call.Write(Villager(call).unique_id); }

constexpr FUNCCONVTABLE kCommands[] = {
    KX_EVENT_COMMAND(ZERO_VECTOR),     KX_EVENT_COMMAND(NORMAL_VECTOR),
    KX_EVENT_COMMAND(COPY_VECTOR),     KX_EVENT_COMMAND(ADD_VECTOR),
    KX_EVENT_COMMAND(SUB_VECTOR),      KX_EVENT_COMMAND(SCALE_VECTOR),
    KX_EVENT_COMMAND(DIV_VECTOR),      KX_EVENT_COMMAND(DIST_VECTOR),
    KX_EVENT_COMMAND(DIST_VECTOR2),    KX_EVENT_COMMAND(SQRT),
    KX_EVENT_COMMAND(ATAN2F),          KX_EVENT_COMMAND(ANGLE_CMP),
    KX_EVENT_COMMAND(ANGLE_LIMIT),     KX_EVENT_COMMAND(GET_RAND),
    KX_EVENT_COMMAND(LINE_POINT_DIST), KX_EVENT_COMMAND(CREATE_ROTATION),
    KX_EVENT_COMMAND(GET_UNIQUE_ID),
};

}  // namespace

CommandRows MathCommands() { return kCommands; }

}  // namespace kx::ScriptExtFunctionCode

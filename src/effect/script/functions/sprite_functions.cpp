// A setter takes the first sprite's number, its values, and optionally how many sprites to change.
#include "effect/script/effect_script_man.hpp"
#include "effect/script/functions/function_set.hpp"
#include "port/mg_calc.hpp"

namespace kx::eff_escript {
namespace {

// Field values that SPT_INIT_SPRITE copies over a whole sprite; a field not named here gets the
// default from ES_SPRITE. TypeOf also uses this object to look up field types.
constexpr ES_SPRITE kResetSprite{.alphab = 1,
                                 .pos = {0.0f, -10.0f, 0.0f},
                                 .color = Vec4(kFullIntensity),
                                 .scale = Vec2(1.0f),
                                 .sconv_spd = -1.0f,
                                 .cconv_spd = -1.0f};
constexpr float kBrightest = 255.0f;

// The object is const and the member access yields an lvalue, so decltype gives a reference to
// const. Both are stripped to leave a plain type that a tuple can store and change.
template <auto Field>
using TypeOf = std::remove_cvref_t<decltype(kResetSprite.*Field)>;

// Reads one value of a field's type and advances through the arguments. A Vec2 is built from two
// floats, and a bool from an integer, where anything but 0 is true.
template <class T>
T Take(ScriptCall& call) {
    if constexpr (std::same_as<T, Vec2>) {
        return std::make_from_tuple<Vec2>(call.Read<float, float>());
    } else if constexpr (std::same_as<T, bool>) {
        return call.Int() != 0;
    } else {
        return call.Read<T>();
    }
}

/// Reads the arguments, then calls `change` with each sprite and the values, which it may alter for the next.
/// It stops, and fails, at the first sprite that is not there.
template <class... Values>
bool ChangeRun(ScriptCall& call, auto change) {
    const int first = call.Int();
    // The braces matter: they evaluate the pack from left to right, so the values are taken in
    // script order. Parentheses would leave that order unspecified.
    std::tuple<Values...> values{Take<Values>(call)...};
    // Read last, since it follows the values. Without it one sprite is changed; a count of 0 or
    // less changes none and still succeeds.
    const int count = call.ReadOr(1);
    for (int i = 0; i < count; ++i) {
        ES_SPRITE* sprite = GetSpritePtr(*now_script, first + i);
        // Sprites already changed stay changed. With first 6, count 4 and no sprite 8, sprites 6
        // and 7 are altered, 9 is not tried and the command fails.
        if (!sprite) return false;
        // The callback gets references into the tuple, which is how Progress carries its running
        // value from sprite to sprite.
        std::apply([&](Values&... each) { change(*sprite, each...); }, values);
    }
    return true;
}

// Assigns one or more fields of each sprite. The fields and the values expand in step, so the
// script must give the values in the order of the template arguments.
template <auto... Fields>
bool Set(ScriptCall& call) {
    return ChangeRun<TypeOf<Fields>...>(
        call, [](ES_SPRITE& sprite, const TypeOf<Fields>&... values) { ((sprite.*Fields = values), ...); });
}

// Reads the sprite number and writes the field into the arguments after it. A missing sprite fails
// before anything is written, and a Vec2 is written as its two floats.
template <auto Field>
bool Get(ScriptCall& call) {
    const ES_SPRITE* sprite = GetSpritePtr(*now_script, call.Int());
    if (!sprite) return false;
    if constexpr (std::same_as<TypeOf<Field>, Vec2>) {
        call.Write((sprite->*Field).x, (sprite->*Field).y);
    } else {
        call.Write(sprite->*Field);
    }
    return true;
}

/// A value, its step from one sprite to the next, and the change of that step.
template <auto Field>
bool Progress(ScriptCall& call) {
    using T = TypeOf<Field>;
    // The step is added before it changes itself. Value 0, step 10 and change 2 give successive
    // sprites 0, 10, 22 and 36.
    return ChangeRun<T, T, T>(call, [](ES_SPRITE& sprite, T& value, T& step, const T& change) {
        // Only a single float is treated as an angle, which in the table is rotz. Using this
        // template for another float field would limit that field as an angle too.
        if constexpr (std::same_as<T, float>) value = mg_calc::mgAngleLimit(value);
        sprite.*Field = value;
        value += step;
        step += change;
    });
}

bool _SPT_ASSIGN_SPRITE(ScriptCall& call) {
    const int count = call.Int();
    // A script that already holds sprites gets no second set. This returns before the optional
    // result is written, so the script's variable keeps its old value.
    if (now_script->sprite) return false;
    now_script->sprite = EffScriptMan->AssignSprite(count);
    // The result is reported twice: in the second argument, if there is one, and as the success of
    // the command.
    if (call.Has()) call.Write(now_script->sprite.has_value());
    return now_script->sprite.has_value();
}

bool _SPT_DELETE_SPRITE(ScriptCall&) {
    if (!now_script->sprite) return false;
    EffScriptMan->DeleteSprite(now_script->sprite);
    return true;
}

void _SPT_SET_TEXNAME(ScriptCall& call) { now_script->tex_name = call.String(); }

bool _SPT_INIT_SPRITE(ScriptCall& call) {
    // With no value types, the argument after the sprite number is already the count.
    return ChangeRun<>(call, [](ES_SPRITE& sprite) { sprite = kResetSprite; });
}

bool _SPT_ADD_POS(ScriptCall& call) {
    return ChangeRun<Vec3>(call, [](ES_SPRITE& sprite, Vec3 offset) { sprite.pos += offset; });
}

bool _SPT_ADD_ROTZ(ScriptCall& call) {
    return ChangeRun<float>(
        call, [](ES_SPRITE& sprite, float angle) { sprite.rotz = mg_calc::mgAngleLimit(sprite.rotz + angle); });
}

bool _SPT_ADD_COLOR(ScriptCall& call) {
    // Each channel is held between 0 and 255 on its own: 200 plus 100 gives 255, and 40 minus 60
    // gives 0.
    return ChangeRun<Vec4>(
        call, [](ES_SPRITE& sprite, Vec4 more) { sprite.color = glm::clamp(sprite.color + more, 0.0f, kBrightest); });
}

// Moves the sprite's position around the Y axis through the origin; its own rotz stays as it is.
bool _SPT_WORLD_ROT(ScriptCall& call) {
    return ChangeRun<float>(call, [](ES_SPRITE& sprite, float angle) {
        sprite.pos = mg_calc::mgApplyMatrixW0(mg_calc::mgRotMatrixY(angle), sprite.pos);
    });
}

bool _SPT_SET_BLINKING(ScriptCall& call) {
    return ChangeRun<Vec4, float>(call, [](ES_SPRITE& sprite, Vec4 color, float step) {
        sprite.wblink = color;
        sprite.blink_step = step;
        // Starts the blink count again, so that new settings do not continue from the old count.
        sprite.blink_cnt = 0.0f;
    });
}

bool _SPT_SCALE_CONV(ScriptCall& call) { return Set<&ES_SPRITE::sconv, &ES_SPRITE::sconv_spd>(call); }
bool _SPT_COLOR_CONV(ScriptCall& call) { return Set<&ES_SPRITE::cconv, &ES_SPRITE::cconv_spd>(call); }

// The numbers count the script's arguments, including the sprite number but not the optional
// sprite count, which is why setters use the "at least" form. SPT_VAN_SET_POS needs 1 + 3 * 3 = 10
// and SPT_VAN_SET_COL 1 + 3 * 4 = 13. A field that changes its type needs a new number here.
constexpr FUNCCONVTABLE kFunctions[] = {
    KX_EFFECT_COUNTS(SPT_ASSIGN_SPRITE, _SPT_ASSIGN_SPRITE, 1, 2),
    KX_EFFECT_AT_LEAST(SPT_DELETE_SPRITE, _SPT_DELETE_SPRITE, 0),
    KX_EFFECT_AT_LEAST(SPT_SET_TEXNAME, _SPT_SET_TEXNAME, 1),
    KX_EFFECT_AT_LEAST(SPT_SET_ALPHAB, Set<&ES_SPRITE::alphab>, 2),
    KX_EFFECT_AT_LEAST(SPT_INIT_SPRITE, _SPT_INIT_SPRITE, 1),
    KX_EFFECT_AT_LEAST(SPT_SET_DRAW_FLAG, Set<&ES_SPRITE::draw_flg>, 2),
    KX_EFFECT_COUNTS(SPT_GET_DRAW_FLAG, Get<&ES_SPRITE::draw_flg>, 2),
    KX_EFFECT_AT_LEAST(SPT_SET_UV_SIZE, Set<&ES_SPRITE::get_size>, 5),
    KX_EFFECT_AT_LEAST(SPT_SET_PUT_SIZE, Set<&ES_SPRITE::put_size>, 3),
    KX_EFFECT_AT_LEAST(SPT_SET_POS, Set<&ES_SPRITE::pos>, 4),
    KX_EFFECT_COUNTS(SPT_GET_POS, Get<&ES_SPRITE::pos>, 4),
    KX_EFFECT_AT_LEAST(SPT_SET_ROTZ, Set<&ES_SPRITE::rotz>, 2),
    KX_EFFECT_COUNTS(SPT_GET_ROTZ, Get<&ES_SPRITE::rotz>, 2),
    KX_EFFECT_AT_LEAST(SPT_SET_SCALE, Set<&ES_SPRITE::scale>, 3),
    KX_EFFECT_COUNTS(SPT_GET_SCALE, Get<&ES_SPRITE::scale>, 3),
    KX_EFFECT_AT_LEAST(SPT_SET_COLOR, Set<&ES_SPRITE::color>, 5),
    KX_EFFECT_COUNTS(SPT_GET_COLOR, Get<&ES_SPRITE::color>, 5),
    KX_EFFECT_AT_LEAST(SPT_VAN_SET_POS, Progress<&ES_SPRITE::pos>, 10),
    KX_EFFECT_AT_LEAST(SPT_VAN_SET_ROT, Progress<&ES_SPRITE::rotz>, 4),
    KX_EFFECT_AT_LEAST(SPT_ADD_POS, _SPT_ADD_POS, 4),
    KX_EFFECT_AT_LEAST(SPT_ADD_ROTZ, _SPT_ADD_ROTZ, 2),
    KX_EFFECT_AT_LEAST(SPT_ADD_COLOR, _SPT_ADD_COLOR, 5),
    KX_EFFECT_AT_LEAST(SPT_WORLD_ROT, _SPT_WORLD_ROT, 2),
    KX_EFFECT_FAILING(SPT_SET_LIFE),
    KX_EFFECT_AT_LEAST(SPT_SET_VELO_POS, Set<&ES_SPRITE::vp>, 4),
    KX_EFFECT_AT_LEAST(SPT_SET_ACC_POS, Set<&ES_SPRITE::ap>, 4),
    KX_EFFECT_AT_LEAST(SPT_SET_VELO_ROTZ, Set<&ES_SPRITE::vr>, 2),
    KX_EFFECT_AT_LEAST(SPT_SET_ACC_ROTZ, Set<&ES_SPRITE::ar>, 2),
    KX_EFFECT_AT_LEAST(SPT_SET_VELO_COL, Set<&ES_SPRITE::vc>, 5),
    KX_EFFECT_AT_LEAST(SPT_SET_ACC_COL, Set<&ES_SPRITE::ac>, 5),
    KX_EFFECT_AT_LEAST(SPT_SET_BLINKING, _SPT_SET_BLINKING, 6),
    KX_EFFECT_AT_LEAST(SPT_VAN_SET_COL, Progress<&ES_SPRITE::color>, 13),
    KX_EFFECT_AT_LEAST(SPT_SET_VELO_SCL, Set<&ES_SPRITE::vs>, 3),
    KX_EFFECT_AT_LEAST(SPT_SET_ACC_SCL, Set<&ES_SPRITE::as_>, 3),
    KX_EFFECT_AT_LEAST(SPT_VAN_SET_SCL, Progress<&ES_SPRITE::scale>, 7),
    KX_EFFECT_AT_LEAST(SPT_SCALE_CONV, _SPT_SCALE_CONV, 4),
    KX_EFFECT_AT_LEAST(SPT_COLOR_CONV, _SPT_COLOR_CONV, 6),
    KX_EFFECT_AT_LEAST(SPT_SET_ZMASK, Set<&ES_SPRITE::zmask>, 2),
};

}  // namespace

FunctionSet SpriteFunctions() { return kFunctions; }

}  // namespace kx::eff_escript

// The four sprites of an event.
#include "event/commands/command_set.hpp"
#include "event/event_sprite2.hpp"

namespace kx::ScriptExtFunctionCode {

// The one place where a sprite number is checked against the array. It gives null for a number out
// of range and otherwise a pointer into mData(), which keeps the sprite. It stands outside the
// unnamed namespace, so other files can call it, and they have to test for null.
CEventSprite2* GetEventSprite(int no) {
    return engine::HasIndex(mData().mEventSprite2, no) ? &mData().mEventSprite2[no] : nullptr;
}

namespace {

// Turns that null into a failure naming the number, so the commands can use the result without a
// test of their own.
CEventSprite2& Sprite(const ScriptCall& call, int no) {
    return call.Require(GetEventSprite(no), "Empty sprite2 [{}]", no);
}

/// The same, with the words of the two commands that fail differently.
CEventSprite2& SpriteById(const ScriptCall& call, int id) {
    return call.Require(GetEventSprite(id), " GetEventSprite( id) fail id={}", id);
}

void _SPRITE_INIT(ScriptCall& call) { Sprite(call, call.Int()).Initialize(); }

// As in the commands below, all the arguments are read before the sprite is looked up, so the
// sprite number must come first in the script's list.
void _SPRITE_SET_DRAW(ScriptCall& call) {
    const auto [no, draw] = call.Read<int, bool>();
    Sprite(call, no).SetDrawFlag(draw);
}

void _SPRITE_SET_TYPE(ScriptCall& call) {
    const auto [no, type] = call.Read<int, CEventSprite2::SPRITETYPE>();
    Sprite(call, no).SetSpriteType(type);
}

void _SPRITE_SET_TEXTURE(ScriptCall& call) {
    const auto [no, name, block] = call.Read<int, std::string, int>();
    Sprite(call, no).SetTexture(name, block);
}

void _SPRITE_SET_POS(ScriptCall& call) {
    const auto [no, x, y] = call.Read<int, float, float>();
    // The depth is optional and has to come last: 1, 10, 20 places sprite 1 at (10, 20, 0).
    const float z = call.ReadOr(0.0f);
    Sprite(call, no).SetPosition({x, y, z});
}

void _SPRITE_SET_PUTSIZE(ScriptCall& call) {
    const auto [no, width, height] = call.Read<int, int, int>();
    Sprite(call, no).SetPutSize(width, height);
}

void _SPRITE_SET_UVSIZE(ScriptCall& call) {
    // The corner in the texture comes first, then the size of the part. The size set by
    // _SPRITE_SET_PUTSIZE is separate and is not changed here.
    const auto [no, u, v, width, height] = call.Read<int, int, int, int, int>();
    Sprite(call, no).SetUvSize(u, v, width, height);
}

void _SPRITE_SET_COLOR(ScriptCall& call) {
    const auto [no, color] = call.Read<int, Vec4>();
    Sprite(call, no).SetColor(color);
}

void _SPRITE_SET_SCALE(ScriptCall& call) {
    const auto [no, horizontal, vertical] = call.Read<int, float, float>();
    SpriteById(call, no).SetScale(horizontal, vertical);
}

void _SPRITE_SET_ALPHAB(ScriptCall& call) {
    const auto [no, mode] = call.Read<int, int>();
    SpriteById(call, no).SetAlphaBlend(mode);
}

// Every handler above has its row here; one without a row would be out of reach for scripts.
constexpr FUNCCONVTABLE kCommands[] = {
    KX_EVENT_COMMAND(SPRITE_INIT),        KX_EVENT_COMMAND(SPRITE_SET_DRAW),  KX_EVENT_COMMAND(SPRITE_SET_TYPE),
    KX_EVENT_COMMAND(SPRITE_SET_TEXTURE), KX_EVENT_COMMAND(SPRITE_SET_POS),   KX_EVENT_COMMAND(SPRITE_SET_PUTSIZE),
    KX_EVENT_COMMAND(SPRITE_SET_UVSIZE),  KX_EVENT_COMMAND(SPRITE_SET_COLOR), KX_EVENT_COMMAND(SPRITE_SET_SCALE),
    KX_EVENT_COMMAND(SPRITE_SET_ALPHAB),
};

}  // namespace

CommandRows SpriteCommands() { return kCommands; }

}  // namespace kx::ScriptExtFunctionCode

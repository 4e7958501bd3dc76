// Pictures for the event's sprites, the background colour, and movies in the middle of an event.
#include "app/scene/kx_scene.hpp"
#include "event/commands/command_set.hpp"
#include "event/commands/file_read.hpp"
#include "port/mglib.hpp"
#include "text/lang/lang_func.hpp"

namespace kx::ScriptExtFunctionCode {
namespace {

/// The scene's sprite texture block for picture `index`, or nothing when it has no such picture.
std::optional<int> PictureBlock(const ScriptCall& call, int index, int& count) {
    const int base = EventScene(call).GetSpriteTexb(count);
    if (count < 1 || index < 0 || index >= count) return std::nullopt;
    return base + index;
}

/// The file is read over at least two frames; the picture itself is made by whoever draws the sprite.
void _LOAD_IMG(ScriptCall& call) {
    call.Int();
    const std::string name = call.String();
    if (!ReadyFileRead(name, call.retry)) return;
    int count = 0;
    const auto block = PictureBlock(call, call.Int(), count);
    if (!block) call.Fail("Invalid texture");
    if (GetLoadBGBuff(name).isNull()) call.Fail("Buffer is NULL");
    if (call.argc == 4) call.Write(*block);
}

void _LOAD_IMG_LANG(ScriptCall& call) {
    call.Int();
    const std::string name = lang_func::ConvertLanguageFilePath(call.String());
    const int index = call.Int();
    if (!ReadyFileRead(name, call.retry)) return;
    int count = 0;
    const auto block = PictureBlock(call, index, count);
    if (!block) call.Fail(" GetSpriteTexb() fail texb_num={}", count);
    if (GetLoadBGBuff(name).isNull()) call.Fail(" GetLoadBGBuff() fail name={}", name);
    if (call.argc == 4) call.Write(*block);
}

void _DEL_IMG(ScriptCall& call) {
    int count = 0;
    const auto block = PictureBlock(call, call.Int(), count);
    if (!block) call.Fail("GetTexture Error");
    mglib::mgGetTextureManager().DeleteBlock(*block);
}

/// Nothing else in the game reads this colour back.
void _SET_BG_COLOR(ScriptCall& call) {
    constexpr float kOpaque = 128.0f;
    const auto [r, g, b] = call.Read<int, int, int>();
    mglib::mgSetBackGround({static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), kOpaque});
}

constexpr FUNCCONVTABLE kCommands[] = {
    KX_EVENT_COMMAND(LOAD_IMG),
    KX_EVENT_COMMAND(LOAD_IMG_LANG),
    KX_EVENT_COMMAND(DEL_IMG),
    KX_EVENT_COMMAND(SET_BG_COLOR),
    KX_EVENT_COMMAND_AS(MOVIE_VIEWER_MODE, DoNothing),
};

}  // namespace

CommandRows PictureCommands() { return kCommands; }

}  // namespace kx::ScriptExtFunctionCode

// Pictures for the event's sprites, the background colour, and movies in the middle of an event.
#include "app/mloop_sub.hpp"
#include "app/scene/kx_scene.hpp"
#include "event/commands/command_set.hpp"
#include "event/commands/file_read.hpp"
#include "port/mglib.hpp"
#include "text/lang/lang_func.hpp"
#include "title/movie/cmovie.hpp"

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
    NeedLoadBGBuff(call, name, "Buffer is NULL");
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
    NeedLoadBGBuff(call, name, " GetLoadBGBuff() fail");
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

// The event's movie. Only one plays at a time.

struct Movie {
    std::unique_ptr<CMovie> mMovie;
    /// The frames of the fade-in that starts with the picture, or -1 for none.
    int mMovieFade = -1;
};

Movie& movie() { return engine::Immortal<Movie>(); }

/// Asked by the movie; an event's movie plays to its end, so neither a button nor a fade ends it.
bool MovieSkipCheck(CMovie::eMOVIE_EXTFUNC mode) {
    const Movie& m = movie();
    if (mode == CMovie::eMOVIE_EXTFUNC::MOVIE_EXTFUNC_PLAY && m.mMovieFade != -1) {
        if (kxCScene* scene = mData().GameScene()) scene->FadeIn(m.mMovieFade);
    }
    return false;
}

/// Holds the script until the movie has ended, and leaves the screen black.
void _LOAD_MOVIE(ScriptCall& call) {
    constexpr bool kCaptions = true;
    const auto [slot, name] = call.Read<int, std::string>();
    const bool sound = call.argc >= 3 ? call.Bool() : true;
    const int fade = call.argc >= 4 ? call.Int() : -1;
    mloop_sub::EventSkipFuncAuto(false);
    EventStack(call, slot);  // the movie plays without the stack

    Movie& m = movie();
    if (!m.mMovie) {
        auto player = std::make_unique<CMovie>();
        m.mMovieFade = fade;
        player->Init(name, sound, kCaptions, MovieSkipCheck);
        m.mMovie = std::move(player);
    }
    if (call.WaitWhile(m.mMovie->Step() != 0)) return;
    m.mMovie->Dispose();
    m.mMovie.reset();
    EventScene(call).FadeOut(1, 0.0f, 0.0f, 0.0f, true);
}

constexpr FUNCCONVTABLE kCommands[] = {
    KX_EVENT_COMMAND(LOAD_IMG),     KX_EVENT_COMMAND(LOAD_IMG_LANG), KX_EVENT_COMMAND(DEL_IMG),
    KX_EVENT_COMMAND(SET_BG_COLOR), KX_EVENT_COMMAND(LOAD_MOVIE),    KX_EVENT_COMMAND_AS(MOVIE_VIEWER_MODE, DoNothing),
};

}  // namespace

CommandRows PictureCommands() { return kCommands; }

}  // namespace kx::ScriptExtFunctionCode

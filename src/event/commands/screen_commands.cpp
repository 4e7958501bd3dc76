// What the screen looks like during an event: fades, cross-fades and blur, the colour filter and sepia, the spotlight,
// a black background, the time of day, lights, rain, snow, sky and fog, render layers and the main draw switch.
// Some only read their arguments, since this platform has nothing that they could change.
#include "app/app.hpp"
#include "app/app_camera_manager.hpp"
#include "app/field/kx_main.hpp"
#include "app/field/kx_main_weather.hpp"
#include "app/field/main_draw_info.hpp"
#include "app/game_delta_frame.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/chara_snd.hpp"
#include "effect/color_filter_info.hpp"
#include "effect/image_effect_manager.hpp"
#include "effect/script/effect_script_man.hpp"
#include "effect/sepia_tone.hpp"
#include "effect/spot.hpp"
#include "effect/weather.hpp"
#include "event/commands/command_set.hpp"
#include "event/commands/file_read.hpp"
#include "field/map/map.hpp"
#include "field/map/map_info.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "port/file.hpp"
#include "port/mg_draw_manager.hpp"
#include "port/mglib.hpp"
#include "ui/framework/back_ground_ui.hpp"

namespace kx::ScriptExtFunctionCode {
namespace {

// The rate given to every cross-fade call here; scripts have no argument for it.
constexpr float kFullRate = 1.0f;
// The read request and the buffer lookup in _RAIN_EFFECT both go by this path, so the two must use
// the same string.
constexpr std::string_view kRainTexture = "effect/rain_tex.img";
constexpr int kRainDrops = 256;
// The one weather type whose command carries a second argument, the snow level.
constexpr int kSnowWeather = 2;

// Fades.

void _SET_CROSSFADE(ScriptCall& call) {
    kxCScene& scene = EventScene(call);
    // Both forms capture the screen first, before either of them starts a fade.
    scene.CaptureCFadeScreen();
    // Three arguments are direction, type and frames; any other count reads one integer and takes
    // the plain cross-fade. The frames go on as the script gave them, unlike those of _SET_FADE_IN
    // and _SET_FADE_OUT, which pass through ToRunningFrames.
    if (call.argc != 3) return scene.CrossFade(call.Int(), kFullRate);
    const auto [outward, type, frames] = call.Read<int, int, int>();
    // The arguments 1, 2, 30 call CrossFadeOut(2, 30, 1.0f); 0, 2, 30 call CrossFadeIn with the
    // same values.
    outward ? scene.CrossFadeOut(type, frames, kFullRate) : scene.CrossFadeIn(type, frames, kFullRate);
}

/// Scripts count in frames of 30 a second.
int ToRunningFrames(int frames) { return GameDeltaFrame::TIMESPEED_ADJUSTRATE(frames); }

// One argument is the length alone; four are the length, red, green and blue. With any other count
// the length is read and then dropped: no fade starts and the script is not failed.
void _SET_FADE_IN(ScriptCall& call) {
    // While CCharaSnd still reports a reserved load, the command leaves before it reads an
    // argument or touches the scene, so no fade-in starts until that has cleared.
    if (call.WaitWhile(CCharaSnd::IsReserveLoadChrFile)) return;
    kxCScene& scene = EventScene(call);
    const int frames = ToRunningFrames(call.Int());
    if (call.argc == 1) return scene.FadeIn(frames);
    if (call.argc != 4) return;
    const auto [r, g, b] = call.Read<int, int, int>();
    // The colour parts are converted without scaling: 255 goes on as 255.0f, not as 1.0f.
    scene.FadeIn(frames, static_cast<float>(r), static_cast<float>(g), static_cast<float>(b));
}

// The argument count picks the form: 1 is the length, 2 adds the icon switch, 4 is the length and
// a colour, and 5 is the length, a colour and the icon switch. Other counts leave without a fade
// and without failing. The length comes first in every form, so it is read ahead of the switch.
void _SET_FADE_OUT(ScriptCall& call) {
    kxCScene& scene = EventScene(call);
    const int frames = ToRunningFrames(call.Int());
    // Keeps its default for the forms that bring no colour, and is passed to FadeOut all the same.
    Vec3 colour;
    bool icon = true;
    switch (call.argc) {
        case 1: break;
        case 2: icon = call.Bool(); break;
        case 4:
        case 5: {
            const auto [r, g, b] = call.Read<int, int, int>();
            colour = {static_cast<float>(r), static_cast<float>(g), static_cast<float>(b)};
            // With four arguments nothing is left to read and the icon stays on; a fifth can turn
            // it off.
            icon = call.ReadOr(true);
            break;
        }
        default: return;
    }
    scene.FadeOut(frames, colour.r, colour.g, colour.b, icon);
}

void _SET_MOTION_BLUR(ScriptCall& call) { EventScene(call).MotionBlur(call.Int()); }
void _IS_FADE_END(ScriptCall& call) { call.Write(EventScene(call).FadeCheck()); }

// The colour filter and sepia, on the main scene.

ColorFilterInfo ReadFilter(ScriptCall& call) {
    ColorFilterInfo filter;
    // The order is multiply, add, lower limit, upper limit. _GET_COLOR_FILTER writes the four back
    // in the same order, so a change to one needs the same change in the other.
    std::tie(filter.MulCol, filter.AddCol, filter.LimitMin, filter.LimitMax) = call.Read<Vec3, Vec3, Vec3, Vec3>();
    return filter;
}

// Also called by _COLOR_FILTER once its switch has been read, so the four vectors have to be the
// next unread arguments, not the first ones of the call.
void _SET_COLOR_FILTER(ScriptCall& call) {
    const ColorFilterInfo filter = ReadFilter(call);
    mloop::GetMainScene().SetColorFilterInfo(true, &filter);
}

/// Kept failing for the scripts that rely on it, once the values are handed back.
void _GET_COLOR_FILTER(ScriptCall& call) {
    ColorFilterInfo filter;
    mloop::GetMainScene().GetColorFilterInfo(filter);
    call.Write(filter.MulCol);
    call.Write(filter.AddCol);
    call.Write(filter.LimitMin);
    call.Write(filter.LimitMax);
    call.Fail(" GetColorFilterInfo() skelton");
}

void _INIT_COLOR_FILTER(ScriptCall&) { mloop::GetMainScene().InitColorFilterInfo(); }

// The first argument is a switch. With 0 the filter goes back to its initial state and whatever
// follows stays unread; any other value has to be followed by the four vectors of
// _SET_COLOR_FILTER.
void _COLOR_FILTER(ScriptCall& call) {
    if (call.Int() == 0) return mloop::GetMainScene().InitColorFilterInfo();
    _SET_COLOR_FILTER(call);
}

// Switches the effect that the camera manager holds and keeps the list of image effects in step
// with it. With no camera manager or no sepia effect nothing happens. With no effect manager the
// effect is still switched, but neither added to the list nor removed from it.
void SepiaTone(bool on) {
    const Link<AppCameraManager> cameras = App::cameraManager;
    if (!cameras || !cameras->sepiaTone) return;
    ImageEffectObject& effect = *cameras->sepiaTone;
    effect.Enable(on);
    const Link<ImageEffectManager> effects = ImageEffectManager::GetInstance();
    if (!effects) return;
    on ? effects->AddEffect(effect, eIMAGE_EFF_PRI::PRI_DEFAULT) : effects->RemoveEffect(effect);
}

void _SET_SEPIA_TONE_EFFECT(ScriptCall&) { SepiaTone(true); }
void _RESET_SEPIA_TONE_EFFECT(ScriptCall&) { SepiaTone(false); }

// The spotlight, which the event draws after its sprites.

void _SPOT_CONTROL(ScriptCall& call) {
    // Scripts pass these as 0 to 4, so their order is fixed. Any other code does nothing.
    enum { kReserve, kClear, kPlace, kStart, kStop };
    // Taken before the code is looked at, so mSpot has to exist for every form of the command.
    Cspot& spot = *mData().mSpot;
    switch (call.Int()) {
        case kReserve: {
            int count = 0;
            // Returns the first texture block and fills in count, which the check below needs.
            const int base = EventScene(call).GetSpriteTexb(count);
            const int index = call.Int();
            // The script's index is relative to the event's own sprite textures. With a base of 40
            // and a count of 4, index 3 gives block 43 and index 4 fails. The line after relies on
            // Fail not returning.
            if (base < 0 || index < 0 || index >= count) call.Fail(" wrong data");
            spot.SetWorkTexture(base + index);
            break;
        }
        case kClear: spot.Clear(); break;
        case kPlace: {
            const auto [x, y, radius] = call.Read<float, float, float>();
            spot.SetParam(x, y, radius);
            break;
        }
        case kStart: spot.Start(); break;
        case kStop: spot.Stop(); break;
        default: break;
    }
}

// The background behind everything.

/// The background is part of the display; without the display there is nothing to show.
void _BLACKGROUND_ON(ScriptCall&) {
    if (!BackGroundUI::Instance()) return;
    BackGroundUI::DispStart(true, BackGroundUI::DEFAULT_PREFAB_PATH);
    BackGroundUI::SetSolidColor(0.0f, 0.0f, 0.0f, 1.0f);
}

/// Leaves the field's camera off; a later change of camera brings it back.
void _BLACKGROUND_OFF(ScriptCall&) {
    // The three steps stand apart: a missing camera manager, GUI manager or background skips its
    // own step and the others still run.
    if (const Link<AppCameraManager> cameras = App::cameraManager) cameras->StageCameraEnable(CameraID::MAIN, false);
    if (const auto hub = FieldGUIManager::Get()) hub->RestoreRequest(FieldGUIManager::HideRequestPatturn::HideAll);
    if (BackGroundUI::Instance()) BackGroundUI::DispEnd();
}

// The argument has the sense of the bit, not of drawing: true sets MAIN_ALLDRAWOFF and false
// clears it.
void _SET_ALLDRAWOFF(ScriptCall& call) {
    kx_main::GetMainDrawInfo().SetBit(MAIN_DRAW_INFO::MAIN_ALLDRAWOFF, call.Bool());
}

// Time of day.

void _SET_TIME(ScriptCall& call) { EventScene(call).SetTime(call.Float()); }
void _SET_TIME_STEP_ENABLE(ScriptCall& call) { EventScene(call).TimeStepEnable(call.Int() != 0); }
void _GET_TIME(ScriptCall& call) { call.Write(EventScene(call).GetTime()); }

void _GET_TIME_BAND(ScriptCall& call) {
    // The count takes in the places for results. Nothing is read here; the one argument is where
    // the time band is written.
    if (call.argc != 1) call.FailArgc();
    call.Write(EventScene(call).GetNowTimeBand());
}

// Lights.

void _SET_ACTIVE_LIGHT(ScriptCall& call) {
    const int light = call.Int();
    std::array<Ref<CMap>, 8> maps;
    // GetActiveMap fills the array and returns how many maps it found. The light is changed on the
    // first alone, however many are active, so a count below 1 and an empty first entry both fail.
    if (EventScene(call).GetActiveMap(maps) < 1 || !maps[0]) call.Fail(" GetActiveMap() fail");
    maps[0]->SetActiveLightNo(light);
}

// Selects a light group on the scene's main map, whereas _SET_ACTIVE_LIGHT goes to the first
// active map. Despite the name, no light values are copied here.
void _COPY_LIGHT_INFO(ScriptCall& call) {
    const int group = call.Int();
    kxCScene& scene = EventScene(call);
    const Ref<CMap> map = scene.GetMap(scene.GetMainMapID());
    if (!map) call.Fail(" Empty main map");
    map->GetMapInfo().SetActiveLightGroup(group);
}

void _INIT_CHARA_LIGHT(ScriptCall& call) { EventScene(call).InitCharaLighting(); }

void _ASSIGN_CHARA_LIGHT(ScriptCall& call) {
    const auto [slot, id] = call.Read<int, int>();
    // The light info below comes from MakeRef and takes nothing from this stack, yet a stack
    // number that leads to no stack still fails the command before the scene is changed.
    if (!EventStack(call, slot)) call.Fail(" GetStack() fail");
    // The id gets a new, default-built light info. _GET_LIGHT_PARAM and _SET_LIGHT_PARAM look
    // lights up by such an id.
    EventScene(call).AssignCharaLighting(id, MakeRef<mgLightInfo>(), true);
}

// Scripts pass these as 0 to 3, to the getter and the setter alike, so the order has to stay as it
// is.
enum LightKind { kDirectional, kAmbient, kEnvironment, kLightOff };

// What follows the id and the kind depends on the kind. A directional light takes its number and
// then two places for results, the direction and the colour; the other kinds take one place, for a
// colour. An unknown kind writes nothing and does not fail.
void _GET_LIGHT_PARAM(ScriptCall& call) {
    const auto [id, kind] = call.Read<int, int>();
    const Ref<mgLightInfo> light = EventScene(call).GetCharaLighting(id);
    if (!light) call.Fail(" GetCharaLighting() fail id={}", id);
    switch (kind) {
        case kDirectional: {
            const DirLight dir = light->GetDirLight(call.Int());
            call.Write(dir.dir);
            return call.Write(dir.color.vector());
        }
        case kAmbient: return call.Write(light->GetAmbient().vector());
        case kEnvironment: return call.Write(light->GetEnvColor().vector());
        case kLightOff: return call.Write(light->GetLoffColor().vector());
        default: return;
    }
}

// Takes its values in the layout in which _GET_LIGHT_PARAM hands them out: light number, direction
// and four-part colour for a directional light, one four-part colour for the other kinds. An
// unknown kind leaves the light as it was.
void _SET_LIGHT_PARAM(ScriptCall& call) {
    const auto [id, kind] = call.Read<int, int>();
    const Ref<mgLightInfo> light = EventScene(call).GetCharaLighting(id);
    if (!light) call.Fail(" GetCharaLighting() fail id={}", id);
    switch (kind) {
        case kDirectional: {
            const auto [no, dir, colour] = call.Read<int, Vec3, Vec4>();
            return light->SetDirLight(no, {dir, Color::FromVector(colour)});
        }
        case kAmbient: return light->SetAmbient(Color::FromVector(call.Vector4()));
        case kEnvironment: return light->SetEnvColor(Color::FromVector(call.Vector4()));
        case kLightOff: return light->SetLoffColor(Color::FromVector(call.Vector4()));
        default: return;
    }
}

void _EX_SHADOW_LIGHT(ScriptCall& call) {
    // Only a negative number gets through to the initialisation. Zero or more fails before the
    // scene is touched, with a message saying that the command is for scenes where shadows
    // lengthen.
    if (call.Int() >= 0) call.Fail(" 影が伸びる演出でつかう");
    EventScene(call).InitExShadowLight();
}

void _CHANGE_OBJ_LAYER(ScriptCall& call) {
    const auto [id, layer] = call.Read<int, int>();
    // A negative layer is raised to 0: -1 gives layer 0, while 3 stays 3.
    EventScene(call).SetLayer(SCNID::CHARA, id, std::max(layer, 0));
}

// The screen.

void _GET_SCREEN_SIZE(ScriptCall& call) {
    // Both arguments are places for results, the width first and then the height.
    if (call.argc != 2) call.FailArgc();
    const mgCDrawManager& draw = mglib::mgGetDrawManager();
    call.Write(draw.GetScreenWidth(), draw.GetScreenHeight());
}

/// Mode 1 asks whether the screen is wide, which it never is here.
void _TV_WIDE_MODE(ScriptCall& call) {
    // Other modes are accepted and write nothing.
    if (call.Int() == 1) call.Write(0);
}

// The value is kept by mglib and not by the scene, so nothing in this command ties it to the
// running event.
void _SET_FOG_DENSITY(ScriptCall& call) { mglib::fog_density = call.Float(); }

void _CREATE_EFFECT_SPT(ScriptCall& call) {
    const auto [name, position] = call.Read<std::string, Vec3>();
    const Link<CEffectScriptMan> effects = kx_main::GetKxFootEffect();
    // With no effect manager the script simply goes on without the effect.
    if (!effects) return;
    effects->CreateEffSpt(name, -1, false, 0);
    // The creation call takes no position, so it is handed over here, once the effect has been
    // created.
    effects->SetScriptVect1(position, -1, -1);
}

// Rain, snow and sky.

void _RAIN_EFFECT(ScriptCall& call) {
    // Scripts pass these as 0 to 2. Only kPrepare waits for a file, so it alone can take several
    // passes to finish.
    enum { kClean, kPrepare, kStart };
    CRainMod& rain = kx_main::RainEffect();
    switch (call.Int()) {
        case kClean:
            rain.Initialize();
            // The texture is deleted by its own name, which is not the path of its file.
            mglib::mgGetTextureManager().DeleteTexture("rain_tex", -1);
            break;
        case kPrepare: {
            // Until the file is ready the command leaves here, with call.retry keeping the
            // progress of the read. The stack number is not read before the wait is over.
            if (!ReadyFileRead(kRainTexture, call.retry)) return;
            mgCStack* stack = EventStack(call, call.Int());
            const FileBytePtr texture = GetLoadBGBuff(kRainTexture);
            if (stack && !texture.isNull()) {
                // The stack counts in units of 16 bytes. The division rounds down, so one unit is
                // added to hold the rest: 100 bytes give 100 / 16 + 1 = 7 units, or 112 bytes. A
                // size of 96 also gives 7, one more than it fills.
                const int units = texture.filesize / 16 + 1;
                // AllocTest is asked first, so a stack without enough room gives an empty pointer
                // instead of an allocation. The copy is then made only if the whole file fits.
                const BytePtr copy = stack->AllocTest(units) ? stack->Alloc(units) : BytePtr();
                if (copy.Has(texture.filesize)) copy.Write(texture.Span(texture.filesize));
            }
            // Runs whether or not the texture was copied; a missing file does not fail the
            // command.
            rain.Initialize();
            rain.PrimCreat(stack, kRainDrops);
            break;
        }
        case kStart: rain.Start(call.Vector()); break;
        default: break;
    }
}

void _BEGIN_WEATHER(ScriptCall& call) {
    kxCScene& scene = EventScene(call);
    const int type = call.Int();
    // The weather begins before the snow level is read, so a level out of range fails the command
    // with the weather already under way.
    scene.BeginWeahter(type);
    if (type != kSnowWeather) return;
    const int level = call.Int();
    // Both ends of the range are allowed. The check is made on the plain number, ahead of the
    // cast, so SetSnowLevel is given only levels between them.
    if (level < static_cast<int>(SnowLevel::SNOW_NOT) || level > static_cast<int>(SnowLevel::SNOW_HUBUKI))
        call.Fail(" Invalid snow level[{}]", level);
    scene.SetSnowLevel(static_cast<SnowLevel>(level));
}

void _END_WEATHER(ScriptCall& call) { EventScene(call).EndWeather(call.Int()); }

void _DRAW_SKY_FLAG(ScriptCall& call) {
    kxCScene& scene = EventScene(call);
    call.Int() != 0 ? scene.DrawSkyReset() : scene.DrawSkyCancel();
}

/// No depth of field and no grayscale filter here.
void IgnoreArguments(ScriptCall&) {}

// Pairs the script commands with their handlers. A plain row SET_TIME goes with the function
// _SET_TIME, while the AS form names its handler, which lets two commands share IgnoreArguments. A
// new handler needs a row here before scripts can reach it.
constexpr FUNCCONVTABLE kCommands[] = {
    KX_EVENT_COMMAND(SET_CROSSFADE),
    KX_EVENT_COMMAND(SET_FADE_IN),
    KX_EVENT_COMMAND(SET_FADE_OUT),
    KX_EVENT_COMMAND(SET_MOTION_BLUR),
    KX_EVENT_COMMAND(IS_FADE_END),
    KX_EVENT_COMMAND(SET_COLOR_FILTER),
    KX_EVENT_COMMAND(GET_COLOR_FILTER),
    KX_EVENT_COMMAND(INIT_COLOR_FILTER),
    KX_EVENT_COMMAND(COLOR_FILTER),
    KX_EVENT_COMMAND(SET_SEPIA_TONE_EFFECT),
    KX_EVENT_COMMAND(RESET_SEPIA_TONE_EFFECT),
    KX_EVENT_COMMAND(SPOT_CONTROL),
    KX_EVENT_COMMAND(BLACKGROUND_ON),
    KX_EVENT_COMMAND(BLACKGROUND_OFF),
    KX_EVENT_COMMAND(SET_ALLDRAWOFF),
    KX_EVENT_COMMAND(SET_TIME),
    KX_EVENT_COMMAND(SET_TIME_STEP_ENABLE),
    KX_EVENT_COMMAND(GET_TIME),
    KX_EVENT_COMMAND(GET_TIME_BAND),
    KX_EVENT_COMMAND(SET_ACTIVE_LIGHT),
    KX_EVENT_COMMAND(COPY_LIGHT_INFO),
    KX_EVENT_COMMAND(INIT_CHARA_LIGHT),
    KX_EVENT_COMMAND(ASSIGN_CHARA_LIGHT),
    KX_EVENT_COMMAND(GET_LIGHT_PARAM),
    KX_EVENT_COMMAND(SET_LIGHT_PARAM),
    KX_EVENT_COMMAND(EX_SHADOW_LIGHT),
    KX_EVENT_COMMAND(CHANGE_OBJ_LAYER),
    KX_EVENT_COMMAND(GET_SCREEN_SIZE),
    KX_EVENT_COMMAND(TV_WIDE_MODE),
    KX_EVENT_COMMAND(SET_FOG_DENSITY),
    KX_EVENT_COMMAND(CREATE_EFFECT_SPT),
    KX_EVENT_COMMAND(RAIN_EFFECT),
    KX_EVENT_COMMAND(BEGIN_WEATHER),
    KX_EVENT_COMMAND(END_WEATHER),
    KX_EVENT_COMMAND(DRAW_SKY_FLAG),
    KX_EVENT_COMMAND_AS(DOF_CHANGE_PARAM, IgnoreArguments),
    KX_EVENT_COMMAND_AS(GRAYSCALE_FILTER, IgnoreArguments),
};

}  // namespace

// The only function here with a name outside the unnamed namespace, which is why other command
// files can have a kCommands of their own.
CommandRows ScreenCommands() { return kCommands; }

}  // namespace kx::ScriptExtFunctionCode

// How characters are drawn in an event: showing and fading, alpha, after-images, node attributes, shadows, the party
// near the camera; and where the nodes of characters and the placed parts of the map stand.
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "event/commands/command_set.hpp"
#include "field/chara/kx_mainchara.hpp"
#include "field/map/map.hpp"
#include "field/map/map_parts.hpp"
#include "field/object/gimmick/func_point.hpp"
#include "port/c_runtime.hpp"
#include "port/debug.hpp"
#include "port/frame/mg_frame.hpp"

namespace kx::ScriptExtFunctionCode {
namespace {

/// The draw-off bit of a character that an event has hidden.
constexpr std::uint32_t kHiddenByEvent = 1;
/// A fade step that ends the fade in one frame.
constexpr float kInstantFade = 1.0f;
// Kind 2 of _DRAW_SHADOW_Y puts this height back, so a script can undo its own setting without
// knowing the number.
constexpr float kDefaultShadowY = -20.0f;
/// The most parts that the nearest-part search weighs, and the maps that a part is looked for on.
constexpr int kNearParts = 8, kPartMaps = 8;
/// A function point is taken only from a part nearer than this.
constexpr float kFuncPointReach = 1000000.0f;

// Showing and drawing.

void _SET_CHARA_SHOW(ScriptCall& call) {
    CCharacter2& chara = call.Require(GetChara(call.Int()), "Empty CCharacter2");
    const bool show = call.Bool();
    chara.SetEnable(show);
    // Works both ways: the event's draw-off bit is cleared when `show` is true and set when it is
    // false.
    const auto hide = [&] { show ? chara.ResetDrawOffFlag(kHiddenByEvent) : chara.SetDrawOffFlag(kHiddenByEvent); };
    // The third argument is optional and counts as false when missing. Has() is tested first so
    // that nothing is read past the last argument.
    const bool fade = call.Has() && call.Bool();
    // The flag changes only when the script gave the argument. A call with two arguments leaves
    // the character's fade flag alone, yet still takes the instant path below.
    if (call.argc >= 3) chara.SetFadeFlag(fade);
    hide();
    if (fade) {
        // Without a step the last one stays.
        if (call.Has()) {
            // One step serves both directions, so a later fading call with the opposite `show`
            // runs at the same speed unless it brings its own step.
            const float step = call.Float();
            chara.SetFadeInStep(step);
            chara.SetFadeOutStep(step);
        }
        // Going on from here would replace the step just given with the instant one.
        return;
    }
    // An instant change also replaces the steps left by an earlier fading call, so that they do
    // not linger on the character.
    chara.ResetAlphaFade();
    chara.SetFadeInStep(kInstantFade);
    chara.SetFadeOutStep(kInstantFade);
}

void _GET_CHARA_SHOW(ScriptCall& call) {
    const int id = call.Int();
    call.Require(GetChara(id), " GetChara(char_no) fail char_no={}", id);
}

void _SET_CHARA_ALPHA(ScriptCall& call) {
    const int id = call.Int();
    CCharacter2& chara = call.Require(GetChara(id), "No chara[{}]", id);
    chara.SetCharaAlpha(call.Float());
}

void _SET_DRAW_ATTR(ScriptCall& call) {
    const auto [id, node, attributes] = call.Read<int, std::string, int>();
    const CCharacter2& chara = call.Require(GetChara(id), "No chara[{}]", id);
    const Ref<mgCFrame> top = chara.GetFrame();
    // A character without a top frame and one whose frames lack the name both end up as null here,
    // so one failure message covers the two cases.
    const Ref<mgCFrame> frame = top ? top->SearchFrame(node) : nullptr;
    if (!frame) call.Fail("No MgCFrame[{}] chr_id={}", node, id);
    frame->SetDrawAttr(attributes);
}

void _SET_CHARA_BLUR(ScriptCall& call) {
    const auto [id, on, rate] = call.Read<int, int, float>();
    EventScene(call).SetCharaBlur(id, on != 0 ? 1 : 0, rate, false);
}

// The first argument picks the action and decides what is read next: four floats for kind 2, one
// int for kinds 1, 3 and 4, one float for kind 11, nothing for 0, 10 and 12. Another kind is
// ignored without an error.
void _CHARA_BLUR_INFO(ScriptCall& call) {
    enum Kind {
        kReset = 0,
        kSwitch = 1,
        kColor = 2,
        kBlend = 3,
        kTexture = 4,
        kAllOff = 10,
        kRatio = 11,
        kResetAll = 12
    };
    kxCScene& scene = EventScene(call);
    CChrBlurInfo& blur = scene.GetCharaBlurInfo();
    switch (call.Int()) {
        case kReset: blur.Initialize(); break;
        case kSwitch: call.Int() != 0 ? blur.Enable() : blur.Disable(); break;
        case kColor: {
            const auto [r, g, b, a] = call.Read<float, float, float, float>();
            blur.SetColor(r, g, b, a);
            break;
        }
        case kBlend: blur.SetAlphaBlend(call.Int()); break;
        case kTexture: blur.TexMapOff(call.Int() != 0); break;
        case kAllOff: scene.ResetCharaBlurAll(); break;
        case kRatio: scene.SetCharaBlurRatio(call.Float()); break;
        case kResetAll: scene.ResetCharaBlur(); break;
        default: break;
    }
}

// Kind 0 reads the new height, kind 1 writes the current one back to the script, and kind 2 needs
// no further argument. Other kinds do nothing.
void _DRAW_SHADOW_Y(ScriptCall& call) {
    enum Kind { kSet = 0, kGet = 1, kDefault = 2 };
    kxCScene& scene = EventScene(call);
    switch (call.Int()) {
        case kSet: scene.SetDrawShadowY(call.Float()); break;
        case kGet: call.Write(scene.GetDrawShadowY()); break;
        case kDefault: scene.SetDrawShadowY(kDefaultShadowY); break;
        default: break;
    }
}

void _MAIN_CHARA_DRAW_ATTR(ScriptCall& call) { kx_mainchara::MainCharaDrawAttrSet(call.Int(), 0); }

void _MAIN_CHARA_FADE_DIST(ScriptCall& call) { mData().mEvInfo.main_chara_fade_diet_flag = call.Int() != 0; }

void _SET_SHADOW_BBOX_FLAG(ScriptCall& call) {
    GetChara(call.Int());
    call.Skip();
}

// Where things stand.

void _GET_CHARA_OBJPOS(ScriptCall& call) {
    const auto [id, index] = call.Read<int, int>();
    const CCharacter2& chara = call.Require(GetChara(id), "Empty CCharacter2");
    Vec3 position;
    if (!chara.GetEntryObjectPos(index, position)) Debug::Log("GetEntryObjectPos() fail cid=", id);
    call.Write(position);
}

void _GET_PARTS_POS(ScriptCall& call) {
    std::array<Ref<CMap>, kPartMaps> slots;
    // GetActiveMap returns how many entries it filled. The span is cut to that count because
    // ReadPlacedPart dereferences each map it is given.
    const auto maps = std::span(slots).first(EventScene(call).GetActiveMap(slots));
    if (maps.empty()) call.Fail(" GetActiveMap() fail");
    std::string asked;
    // The maps are tried in order and the first that has the part wins. `asked` is filled even
    // when the search finds nothing, which lets the failure below name the part.
    const Ref<CMapParts> part = ReadPlacedPart(call, maps, asked);
    if (!part) call.Fail(" CMapParts canot find{}", PartNotFound(maps, asked));
    call.Write(part->GetPosition());
    // A script that wants the position alone passes at most four arguments; a longer call gets the
    // rotation as well.
    if (call.argc > 4) call.Write(part->GetRotation());
}

/// Of the main map's parts that meet the cube of half size `w` about `point`, the nearest one nearer than `reach`.
Ref<CMapParts> NearestPart(const ScriptCall& call, const CMap& map, Vec3 point, float w, float reach) {
    std::array<Ref<CMapParts>, kNearParts> found;
    // The box takes its upper corner first. For a point at (10, 0, 0) and w = 5 the corners are
    // (15, 5, 5) and (5, -5, -5).
    const int count = map.GetPlaceParts(mgVu0FBOX(point + Vec3(w), point - Vec3(w)), found);
    // An empty cube fails the command, whereas parts that are found but all lie out of reach give
    // a null result. Callers must handle only the latter.
    if (count <= 0) call.Fail(" GetPlaceParts() fail");
    Ref<CMapParts> nearest;
    float best = reach;
    for (const Ref<CMapParts>& part : std::span(found).first(count)) {
        const float distance = DistVector(point, part->GetPosition());
        // The comparison is strict, so a part exactly at `reach` is refused and the earlier of two
        // equally near parts stays. With distances 50, 20 and 20 the second part is returned.
        if (distance < best) best = distance, nearest = part;
    }
    return nearest;
}

void _GET_PARTS_ORIGIN(ScriptCall& call) {
    const Ref<CMap> map = EventScene(call).GetMainMap();
    if (!map) call.Fail(" GetMainMap() fail");
    const auto [point, w] = call.Read<Vec3, float>();
    // A part so far away that its distance is not a finite number is never chosen.
    const Ref<CMapParts> part = NearestPart(call, *map, point, w, std::numeric_limits<float>::max());
    // The zero vector stands for "no part chosen". An empty cube does not get this far, as
    // NearestPart has already failed the command.
    call.Write(part ? part->GetPosition() : Vec3());
}

void _GET_PARTS_FUNC_POS(ScriptCall& call) {
    const Ref<CMap> map = EventScene(call).GetMainMap();
    if (!map) call.Fail("Empty main map");
    const auto [point, w, name] = call.Read<Vec3, float, std::string>();
    const Ref<CMapParts> part = NearestPart(call, *map, point, w, kFuncPointReach);
    const Ref<CFuncPoint> funcPoint = part ? part->FuncPointMngr.Search(name) : nullptr;
    // Written before the failure below, so the script's result is set to 0 even when no part is in
    // reach.
    call.Write(funcPoint ? 1 : 0);
    if (!part) call.Fail(" 0 return !");
    // The point is stored relative to its part, so the two are added: (10, 0, 5) in a part at
    // (100, 0, 200) gives (110, 0, 205). When the part lacks the point, the command ends normally
    // and no position is written.
    if (funcPoint) call.Write(funcPoint->GetPosition() + part->GetPosition());
}

void _CMP_PARTS_ID(ScriptCall& call) {
    const auto [index, id] = call.Read<int, std::string>();
    const Ref<CMap> map = EventScene(call).GetMainMap();
    const Ref<CMapParts> part = map ? map->GetPlaceParts(index) : nullptr;
    // A missing map and an index without a part share this failure. The detail is added only when
    // there is a map to describe.
    if (!part) call.Fail(" GetPlaceParts() fail{}", map ? PartNotFound(*map, index) : "");
    call.Write(Conversion::strcmp(part->GetPartsID(), id));
}

// The macro builds the function's name by putting an underscore before NAME, so a row and its
// function must be renamed together. A command without a row here is not handed out by
// CharacterDisplayCommands.
constexpr FUNCCONVTABLE kCommands[] = {
    KX_EVENT_COMMAND(SET_CHARA_SHOW),       KX_EVENT_COMMAND(GET_CHARA_SHOW),
    KX_EVENT_COMMAND(SET_CHARA_ALPHA),      KX_EVENT_COMMAND(SET_DRAW_ATTR),
    KX_EVENT_COMMAND(SET_CHARA_BLUR),       KX_EVENT_COMMAND(CHARA_BLUR_INFO),
    KX_EVENT_COMMAND(DRAW_SHADOW_Y),        KX_EVENT_COMMAND(MAIN_CHARA_DRAW_ATTR),
    KX_EVENT_COMMAND(MAIN_CHARA_FADE_DIST), KX_EVENT_COMMAND(SET_SHADOW_BBOX_FLAG),
    KX_EVENT_COMMAND(GET_CHARA_OBJPOS),     KX_EVENT_COMMAND(GET_PARTS_POS),
    KX_EVENT_COMMAND(GET_PARTS_ORIGIN),     KX_EVENT_COMMAND(GET_PARTS_FUNC_POS),
    KX_EVENT_COMMAND(CMP_PARTS_ID),
};

}  // namespace

CommandRows CharacterDisplayCommands() { return kCommands; }

}  // namespace kx::ScriptExtFunctionCode

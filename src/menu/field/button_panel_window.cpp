/*
 * Runs the field's button panel and the mini map that belongs to it. dispObjPatturn holds one bit
 * per button: a control type loads a whole pattern, the show and hide methods change single bits,
 * and SetDispObjs writes the result to the objects. PostCreate records the collider states, ties
 * the buttons to operations by name and takes up the mini map's open or closed state. After that
 * UpdateInner steps the mini map, and LateUpdateInner fits its touch area to what is drawn. Input
 * locks taken by a press are counted and given back by EndDirectMapPress.
 */
#include "menu/field/button_panel_window.hpp"

#include "app/app.hpp"
#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/field/main_draw_info.hpp"
#include "app/input/flick_area.hpp"
#include "app/input/flick_tab.hpp"
#include "app/input/kx_cmdarg.hpp"
#include "app/input/touch_game_utility.hpp"
#include "app/input/touch_receivers.hpp"
#include "app/scene/kx_scene.hpp"
#include "app/stage_main.hpp"
#include "engine/anim/animation.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/active_animation.hpp"
#include "engine/ui/box_collider.hpp"
#include "engine/ui/tweens.hpp"
#include "engine/ui/ui_camera.hpp"
#include "event/kx_evboot.hpp"
#include "field/chara/ride_obj.hpp"
#include "mapscreen/guide/guidmap.hpp"
#include "mapscreen/mini_map.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "menu/field/shortcut_recall.hpp"
#include "menu/legacy/fldcmd_tactics.hpp"
#include "port/const_def.hpp"
#include "port/debug.hpp"
#include "save/kx_save_data.hpp"
#include "ui/framework/tween_players.hpp"
#include "ui/framework/ui_button_long_press.hpp"

namespace kx {
namespace {

using engine::Search;
using Btn = ButtonPanelWindow::BtnIndex;

// Button n owns bit n of dispObjPatturn, the bit that SetDispObjs tests; button 3, for instance,
// gives 1 << 3 = 8.
constexpr int Bit(Btn button) { return 1 << static_cast<int>(button); }
// The menu button and its background appear and vanish together.
constexpr int kCommandBits = Bit(Btn::Menu) | Bit(Btn::BgMain);
constexpr int kMapBits = Bit(Btn::Map) | Bit(Btn::DirectMap);
constexpr std::string_view kMiniMapFrame = "MiniMap/Frame";  // below the map button

// The invoke slots of the buttons, and the operation of this panel that each calls.
struct InvokeEntry {
    int slot;
    std::string_view method;
};
// The names are plain text, so renaming an operation means changing it both here and in Describe.
constexpr InvokeEntry kInvokes[] = {
    {ButtonPanelWindow::invokeCommand, "PressMenu"},
    {ButtonPanelWindow::invokeMirror, "PressMirror"},
    {ButtonPanelWindow::invokeVezivuzShadow, "PressVezivuzShadow"},
    {ButtonPanelWindow::invokeLanding, "PressLanding"},
    {ButtonPanelWindow::invokeVezivuz, "PressVezivuz"},
    {ButtonPanelWindow::invokeDrovak, "PressDrovak"},
    {ButtonPanelWindow::invokeEye, "PressEye"},
    {ButtonPanelWindow::invokeQuestion, "PressHelp"},
    {ButtonPanelWindow::invokeCanNotLanding, ""},
    {ButtonPanelWindow::invokeFull, "PressFull"},
    {ButtonPanelWindow::invokeVovav, "PressVovav"},
    {ButtonPanelWindow::invokeMap, "PressMap"},
    {ButtonPanelWindow::invokeDirectMap, "PressDirectMap"},
    {ButtonPanelWindow::invokeCloseDirectMap, "PressCloseDirectMap"},
};

// How far the long press of the first-person button may wander, in layout units.
constexpr Vec2 kLongPressSlack{16.0f, 16.0f};

// Whether control type `type` is among the mask's bits. None and the values past Fennik are in no mask.
bool TypeIn(FieldControllerType type, int mask) {
    // With mask 9 (binary 1001) an index of 3 gives 9 >> 3 & 1 = 1, a match, and an index of 1
    // gives 0. The range test comes first because shifting by a negative count is undefined.
    const int index = static_cast<int>(type);
    return index >= 0 && index < 5 && (mask >> index & 1) != 0;
}

bool HasBoxCollider(const engine::Object& object) {
    return static_cast<bool>(object.GetInTree<engine::BoxCollider>(Search::InactiveToo));
}

// Accepts null, so the result of Tween() can be passed on without a test.
void PlayTween(engine::UITweener* tween, bool forward) {
    if (tween) tween->Play(forward);
}

void JumpTween(engine::UITweener* tween, bool toEnd) {
    if (tween) tween->PlayImmediate(toEnd);
}

// The input camera that draws the object's layer.
Link<engine::Camera> CameraOf(const engine::Object& object) {
    // Returns the first input camera whose culling mask holds the object's layer;
    // RePositioningOnePersonButton treats null as a full-screen viewport.
    for (const auto& camera : engine::scene::FindAll<engine::UICamera>()) {
        const auto view = camera->object().Get<engine::Camera>();
        if (view && (view->cullingMask & engine::MaskOf(object.layer)) != 0) return view;
    }
    return nullptr;
}

}  // namespace

namespace {

// Survives the panel: a new panel starts with the last state.
struct LandingState {
    bool enable = false;
};

bool& g_landingEnable() { return engine::Immortal<LandingState>().enable; }

}  // namespace

// These names are looked up as text from several places: the table of invoke slots, the finish
// callback of the command tween and the long press of the first-person button. A name must stay
// the same on both sides.
void ButtonPanelWindow::Describe(engine::Class<ButtonPanelWindow>& c) {
    c.Base<GUIDelayWindow>();
    c.Operation("PressMenu", &ButtonPanelWindow::PressMenu);
    c.Operation("PressMap", &ButtonPanelWindow::PressMap);
    c.Operation("PressMirror", &ButtonPanelWindow::PressMirror);
    c.Operation("PressVezivuzShadow", &ButtonPanelWindow::PressVezivuzShadow);
    c.Operation("PressLanding", &ButtonPanelWindow::PressLanding);
    c.Operation("PressVezivuz", &ButtonPanelWindow::PressVezivuz);
    c.Operation("PressDrovak", &ButtonPanelWindow::PressDrovak);
    c.Operation("PressEye", &ButtonPanelWindow::PressEye);
    c.Operation("PressHelp", &ButtonPanelWindow::PressHelp);
    c.Operation("PressFull", &ButtonPanelWindow::PressFull);
    c.Operation("PressVovav", &ButtonPanelWindow::PressVovav);
    c.Operation("PressDirectMap", &ButtonPanelWindow::PressDirectMap);
    c.Operation("PressCloseDirectMap", &ButtonPanelWindow::PressCloseDirectMap);
    c.Operation("LongPressOnePersonViewPoint", &ButtonPanelWindow::LongPressOnePersonViewPoint);
    c.Operation("BtnCommandTweenFinished", &ButtonPanelWindow::BtnCommandTweenFinished);
}

ButtonPanelWindow::ButtonPanelWindow() : miniMap(std::make_unique<MiniMap>()) {}
ButtonPanelWindow::~ButtonPanelWindow() = default;

bool ButtonPanelWindow::landingEnable() { return g_landingEnable(); }

// Parts.

Link<engine::Object> ButtonPanelWindow::GetOtherGameObjectList(BtnIndex button) const {
    if (!windowPrefabTag) return nullptr;
    const auto& objects = windowPrefabTag->otherGameObjectList;
    return engine::HasIndex(objects, button) ? engine::At(objects, button) : nullptr;
}

// Asks the object itself and not dispObjPatturn, so the answer is what the scene holds now.
bool ButtonPanelWindow::IsEnabled(BtnIndex button) const {
    const auto object = GetOtherGameObjectList(button);
    return object && object->activeInScene();
}

Link<PrefabChildTag> ButtonPanelWindow::GetFlickTabPrefabChildTag() const {
    if (!windowPrefabTag || !engine::HasIndex(windowPrefabTag->prefabChildList, childFlickTab)) return nullptr;
    return windowPrefabTag->prefabChildList[childFlickTab];
}

Link<PrefabChildTag> ButtonPanelWindow::DirectMapTag() const {
    if (!windowPrefabTag || !engine::HasIndex(windowPrefabTag->prefabChildList, childDirectMap)) return nullptr;
    return windowPrefabTag->prefabChildList[childDirectMap];
}

Link<engine::Object> ButtonPanelWindow::ChildObject(int index) const {
    if (!windowPrefabTag || !engine::HasIndex(windowPrefabTag->prefabChildList, index)) return nullptr;
    const auto& part = windowPrefabTag->prefabChildList[index];
    return part ? Link<engine::Object>(&part->object()) : nullptr;
}

engine::UITweener* ButtonPanelWindow::Tween(int index) const {
    if (!windowPrefabTag || !engine::HasIndex(windowPrefabTag->tweenList, index)) return nullptr;
    return windowPrefabTag->tweenList[index].get();
}

// Copies a marker's local position, so the object lands on the marker only if both share the same
// parent space. A missing marker leaves the object where it is.
void ButtonPanelWindow::SetPrefabTagLocalPositon(engine::Object& object, int positionIndex) {
    if (!windowPrefabTag || !engine::HasIndex(windowPrefabTag->positionList, positionIndex)) return;
    if (const auto& place = windowPrefabTag->positionList[positionIndex])
        object.set_localPosition(place->localPosition());
}

// Creation.

void ButtonPanelWindow::PostCreate() {
    for (int i = 0; i < kButtonCount; ++i) {
        const auto object = GetOtherGameObjectList(static_cast<Btn>(i));
        // A button without a collider gets neither a wrapper nor a recorded state, so users of
        // buttons[] must test for null.
        if (!object || !HasBoxCollider(*object)) continue;
        const auto box = object->GetInTree<engine::BoxCollider>(Search::InactiveToo);
        colliderEnableBits[i] = box->enabled();
        buttons[i] = std::make_unique<ButtonUtility>(object.get());
    }
    // StartDisplayTransition ignores a request equal to this flag, so after creation the first
    // call that has an effect is one that hides.
    WithBgBtnEnabled = true;

    for (const auto& [slot, method] : kInvokes) {
        if (windowPrefabTag && engine::HasIndex(windowPrefabTag->setInvokeList, slot)) {
            UIButtonInvoke::SetInvokeParameter(windowPrefabTag->setInvokeList[slot], this, std::string(method), 0.0f);
        }
    }
    PrepareOnePersonButton();

    // Going through Default makes sure that the None call meets a different type and is not
    // dropped as a repeat. It then clears the pattern, so the listed buttons start inactive.
    SetButtonPanelType(FieldControllerType::Default);
    SetButtonPanelType(FieldControllerType::None);

    mapBtnObj = GetOtherGameObjectList(Btn::Map);
    directMapObj = ChildObject(childDirectMap);
    helpBtnObj = GetOtherGameObjectList(Btn::Help);
    // The open flag lives outside the panel, so a new panel takes up the state it finds.
    if (guidmap::isMiniMapOpen()) {
        OpenMiniMap();
    } else {
        PressCloseDirectMap();
    }
}

void ButtonPanelWindow::UpdateInner() {
    if (miniMap && windowPrefabTag && directMapObj && directMapObj->active() &&
        !kx_main::GetMainDrawInfo().CheckBit(MAIN_DRAW_INFO::MAIN_ALLDRAWOFF)) {
        // On the ship or in CM_TAKA the mini map is stepped in any case; the other modes need an
        // active map manager.
        const CM mode = kx_main::GetMainCtrlMode();
        if (mode == CM::CM_SHIP || mode == CM::CM_TAKA || App::stageMain().mapManager.IsActive()) miniMap->Update();
    }
    RePositioningOnePersonButton();
}

// After the slides of the frame have moved it, so that the next frame's touches meet it where it is drawn.
void ButtonPanelWindow::LateUpdateInner() { FitDirectMapTouchArea(); }

// Sets the touch box of the direct map button for this frame: the template's own area, or the mini
// map's frame once that has slid far enough to overlap it.
void ButtonPanelWindow::FitDirectMapTouchArea() {
    const auto button = GetOtherGameObjectList(Btn::DirectMap);
    const auto box = button ? button->Get<engine::BoxCollider>() : nullptr;
    if (!box) return;
    // Taken on the first run, before this method has changed the box, so it holds the template's
    // values.
    if (!directMapRoundArea) directMapRoundArea.emplace(box->center, box->size);
    const auto& [roundCentre, roundSize] = *directMapRoundArea;
    // Restoring first means that each early return below leaves the template's area, and that no
    // fit from an earlier frame lingers.
    std::tie(box->center, box->size) = *directMapRoundArea;
    // A map screen that holds the field lies over the mini map, whose frame then takes no tap of its own.
    const auto frame = button->Find(kMiniMapFrame);
    if (!guidmap::isMiniMapOpen() || TouchGameUtility::mapWindowOpened || !frame) return;
    // The frame's sprite is as large as its scale; its corners in the button's own units.
    const Vec3 a = button->ToLocal(frame->ToWorld(Vec3(-0.5f, -0.5f, 0.0f)));
    // Corners at x = -30 and x = 50 give a centre of 10 and a width of 80. The absolute value
    // keeps the size positive when mirroring swaps the corners.
    const Vec3 b = button->ToLocal(frame->ToWorld(Vec3(0.5f, 0.5f, 0.0f)));
    const Vec2 centre((a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f), size(std::abs(b.x - a.x), std::abs(b.y - a.y));
    // Until the mini map has come in over the button, what is drawn there is the button itself.
    const Vec2 apart = glm::abs(centre - Vec2(roundCentre)) * 2.0f;
    // Two boxes overlap on an axis when twice the distance of their centres is less than the sum
    // of their sizes. With widths 200 and 80, centres 150 apart give 300 >= 280 and the template's
    // area stays; at 130 apart, 260 < 280 and the axis overlaps. Both axes must overlap.
    if (apart.x >= size.x + roundSize.x || apart.y >= size.y + roundSize.y) return;
    box->center = Vec3(centre, roundCentre.z);
    box->size = Vec3(size, roundSize.z);
}

// Returns true when the mini map has settled or there is nothing to wait for. Otherwise it takes a
// single step, so the caller has to call again until it gets true.
bool ButtonPanelWindow::PrepareMiniMap() {
    if (!miniMap || !windowPrefabTag || !directMapObj) return true;
    // Until control starts the panel hides its parts, the mini map among them; an open one is stepped all the same.
    if (!directMapObj->active() && !guidmap::isMiniMapOpen()) return true;
    const auto ready = [this] {
        const MiniMap::eStatus status = miniMap->Status();
        return status == MiniMap::eStatus::None || status == MiniMap::eStatus::PosUpdate ||
               status == MiniMap::eStatus::Term;
    };
    if (ready()) return true;
    miniMap->Update();
    // The step just taken may have finished the work, so the status is read again.
    return ready();
}

void ButtonPanelWindow::OnDestroyInner() {
    if (miniMap) {
        // From here on miniMap is null, which is why the methods that use it test it first.
        miniMap->Destroy();
        miniMap.reset();
    }
    GUIDelayWindow::OnDestroyInner();
}

// The type and the pattern.

void ButtonPanelWindow::SetButtonPanelType(FieldControllerType type) {
    if (type == setType) return;
    const auto background = GetOtherGameObjectList(Btn::BgMain);
    switch (type) {
        case FieldControllerType::Default:
        case FieldControllerType::Drovak:
        case FieldControllerType::Ship:
            dispObjPatturn = DISP_OBJ_PATTURN[static_cast<int>(type)];
            if (background) SetPrefabTagLocalPositon(*background, mainPos01);
            break;
        case FieldControllerType::SkyBird:
            dispObjPatturn = DISP_OBJ_PATTURN[static_cast<int>(type)];
            if (background) SetPrefabTagLocalPositon(*background, mainPos02);
            break;
        // Does not move the background, which stays where the previous type put it.
        case FieldControllerType::Fennik: dispObjPatturn = DISP_OBJ_PATTURN[static_cast<int>(type)]; break;
        case FieldControllerType::None: dispObjPatturn = 0; break;
        default: Debug::LogError("no-impl"); break;
    }
    SetDispObjs();
    SetBgMainObjTween(type);
    // Must follow SetDispObjs, because SetEnableLandingButton does nothing while the landing
    // button is inactive. The stored state is applied at once, without a colour fade.
    if (type == FieldControllerType::Ship || type == FieldControllerType::SkyBird)
        SetEnableLandingButton(g_landingEnable(), true, true);
    setType = type;
}

// Writes the full pattern: binary 101 shows buttons 0 and 2 and hides the rest.
void ButtonPanelWindow::SetDispObjs() {
    for (int i = 0; i < kButtonCount; ++i) {
        if (const auto object = GetOtherGameObjectList(static_cast<Btn>(i)))
            object->set_active((dispObjPatturn >> i & 1) != 0);
    }
}

// With pattern 0110 and bits 0011, switching on gives 0111 and switching off gives 0100; the other
// buttons keep their state.
void ButtonPanelWindow::SetBits(int bits, bool on) {
    dispObjPatturn = on ? dispObjPatturn | bits : dispObjPatturn & ~bits;
    SetDispObjs();
}

void ButtonPanelWindow::SetBgMainObjTween(FieldControllerType type) {
    const auto background = GetOtherGameObjectList(Btn::BgMain);
    if (!background) return;
    for (const auto& tween : background->GetAll<engine::TweenScale>()) {
        tween->eventReceiver = &object();
        // Plays towards the end for SkyBird and back to the start for the other types.
        tween->Play(type == FieldControllerType::SkyBird);
    }
}

// Covers hidden buttons too, so one that is shown during a lock takes no touch. Unlocking puts
// back the state recorded in PostCreate, so a collider that the template had switched off stays
// off.
void ButtonPanelWindow::set_InputLock(bool lock) {
    if (lock == _inputLock) return;
    for (int i = 0; i < kButtonCount; ++i) {
        const auto object = GetOtherGameObjectList(static_cast<Btn>(i));
        if (!object) continue;
        if (const auto box = object->GetInTree<engine::BoxCollider>(Search::InactiveToo))
            box->set_enabled(lock ? false : colliderEnableBits[i]);
    }
    _inputLock = lock;
}

// Showing and hiding.

void ButtonPanelWindow::StartDisplayTransition(bool sw, bool quick) {
    if (sw == WithBgBtnEnabled) return;
    engine::UITweener* const command = Tween(btnCommandTween);
    engine::UITweener* const main = Tween(btnMainTween);
    // Without this, a hide cut short by a new show would still call BtnCommandTweenFinished and
    // take the buttons away.
    for (engine::UITweener* tween : {command, main}) {
        if (tween) tween->callWhenFinished.clear();
    }
    if (quick) {
        SetBits(kCommandBits, sw);
        SetBgMainObjTween(setType);
        JumpTween(command, sw);
        JumpTween(main, sw);
    } else if (sw) {
        // The objects must be active before their tweens play, or the way in would not be seen.
        SetBits(kCommandBits, true);
        SetBgMainObjTween(setType);
        PlayTween(command, true);
        PlayTween(main, true);
    } else {
        // The command bits stay set while the buttons move out; BtnCommandTweenFinished clears
        // them at the end of the tween.
        if (command) {
            command->eventReceiver = &object();
            command->callWhenFinished = "BtnCommandTweenFinished";
        }
        PlayTween(command, false);
        PlayTween(main, false);
    }
    WithBgBtnEnabled = sw;
}

void ButtonPanelWindow::SetDispCommandButton(bool show) { SetBits(kCommandBits, show); }

void ButtonPanelWindow::BtnCommandTweenFinished() { SetBits(kCommandBits, false); }

void ButtonPanelWindow::SetDispMirrorButton(bool show) { SetBits(Bit(Btn::Mirror), show); }

void ButtonPanelWindow::SetDispLandingButton(bool show) {
    // Hiding works for any type, while showing is ignored for types that have no landing.
    if (!show) return SetBits(Bit(Btn::Landing), false);
    if (setType != FieldControllerType::Drovak && setType != FieldControllerType::Ship &&
        setType != FieldControllerType::SkyBird)
        return;
    SetBits(Bit(Btn::Landing), true);
    // State changes are ignored while the button is hidden, so the stored one is applied again as
    // soon as it shows.
    SetEnableLandingButton(g_landingEnable(), true, true);
}

void ButtonPanelWindow::SetDispHelpButton(bool show) {
    if (!show || setType == FieldControllerType::SkyBird) SetBits(Bit(Btn::Help), show);
}

void ButtonPanelWindow::SetDispEyeButton(bool show) {
    if (!show || setType == FieldControllerType::Default || setType == FieldControllerType::Drovak)
        SetBits(Bit(Btn::Eye), show);
}

// Hiding is unconditional; showing also needs the type, item and scene rules to agree. The two
// shortcuts below work the same way.
void ButtonPanelWindow::SetDispDrovakButton(bool show) {
    if (!show || IsEnableDispDrovakButton()) SetBits(Bit(Btn::Drovak), show);
}

void ButtonPanelWindow::SetDispVezivuzButton(bool show) {
    if (!show || IsEnableDispVezivuzButton()) SetBits(Bit(Btn::Vezivuz), show);
}

void ButtonPanelWindow::SetDispVovavButton(bool show) {
    if (!show || IsEnableDispVovavButton()) SetBits(Bit(Btn::Vovav), show);
}

void ButtonPanelWindow::SetDispMapButton(bool show) {
    SetBits(kMapBits, show);
    if (show) return;
    // A slide that blocks all input holds a lock, which hiding it halfway would keep.
    const auto releaseLock = [](engine::UITweener* tween) {
        // Only a position slide that is still enabled and blocks all input is unlocked, by the
        // name of its own object, so that locks held by others are left alone.
        const auto slide = dynamic_cast<engine::TweenPosition*>(tween);
        if (slide && slide->enabled() && slide->blockInputOnPlay == engine::BlockInputOnPlay::All)
            engine::UICamera::UnlockInput(slide->object().name);
    };
    releaseLock(Tween(btnMapTween));
    if (const auto part = DirectMapTag()) {
        for (const auto& tween : part->tweenList) releaseLock(tween.get());
        if (engine::HasIndex(part->prefabChildList, Child_big_wmap) && part->prefabChildList[Child_big_wmap]) {
            for (const auto& tween : part->prefabChildList[Child_big_wmap]->tweenList) releaseLock(tween.get());
        }
    }
    // This is the separate lock that PressMap takes before it opens the mini map.
    if (miniMap && miniMap->IsLockInputOnPressMap()) miniMap->UnLockInputOnPressMap();
}

// A request to show counts only if there is at least one icon: with 0 icons the tab is hidden,
// with 2 it is shown and its width set for 2. Without a hub the count is 0, so shown also implies
// that hub is not null.
void ButtonPanelWindow::SetDispFlickTab(bool show) {
    const auto hub = FieldGUIManager::Get();
    const int icons = show && hub ? hub->GetIconOnFlickTabNum() : 0;
    const bool shown = icons >= 1;
    dispObjPatturn = shown ? dispObjPatturn | Bit(Btn::FlickTab) : dispObjPatturn & ~Bit(Btn::FlickTab);
    // The tab has a child part besides its entry in the button list, and the two are switched
    // together.
    if (const auto part = ChildObject(childFlickTab)) part->set_active(shown);
    SetDispObjs();
    if (shown) hub->UpdateFlickTabWidth(icons);
}

void ButtonPanelWindow::SetEnableOnePersonViewPointButton(bool show) { SetBits(Bit(Btn::OnePersonViewPoint), show); }

// The shortcut rules.

bool ButtonPanelWindow::IsEnableDispDrovakButton() const {
    if (!TypeIn(setType, DispSetTypeDrovak)) return false;
    const auto scene = kx_main::GetActiveScene();
    return kx_main::SaveData().UserData.IsHaveItem(kRideItem) >= 1 && scene && ride_obj::IsCallRideObject(*scene);
}

bool ButtonPanelWindow::IsEnableDispVezivuzButton() const {
    if (!TypeIn(setType, DispSetTypeVezivuz)) return false;
    const auto scene = kx_main::GetActiveScene();
    // The call needs somewhere to write its verdict; the rule here rests on the return value
    // alone.
    int verdict = 0;
    return kx_main::SaveData().UserData.IsHaveItem(kBirdItem) >= 1 && scene &&
           kx_evboot::CheckShortcutRecallBoot(scene.get(), KX_CMDENDACT_TAMASHI, -1, verdict);
}

bool ButtonPanelWindow::IsEnableDispVovavButton() const {
    if (!TypeIn(setType, DispSetTypeVovav)) return false;
    // One of the two recall checks is enough to go on, but the scene and the ability count below
    // must still agree.
    if (!ShortcutRecall::CanUseRecallPlayer() && !ShortcutRecall::CanUseRecallOrvel()) return false;
    const auto scene = kx_main::GetActiveScene();
    int verdict = 0;
    return scene && kx_evboot::CheckShortcutRecallBoot(scene.get(), KX_CMDENDACT_RECALL, -1, verdict) &&
           fldcmd_tactics::check_recall_ability(fldcmd_tactics::kRecallAbility, 0) > 0;
}

// Landing and the divine bird's shadow.

void ButtonPanelWindow::SetEnableLandingButton(bool enable, bool quick, bool init) {
    // A hidden button takes no change, and the stored state stays as it was too.
    const auto landing = GetOtherGameObjectList(Btn::Landing);
    if (!landing || !landing->activeInScene()) return;
    // init forces the colours and the stored state to be applied even when nothing has changed. If
    // enable equals the stored state and init is false, just the wrapper at the end is updated.
    if (init || enable != g_landingEnable()) {
        const auto part = DirectMapTag();
        TweenPlayBase* const special = part && engine::HasIndex(part->tweenSpecialPlayList, TweenSP_BtnLanding)
                                           ? part->tweenSpecialPlayList[TweenSP_BtnLanding].get()
                                           : nullptr;
        const auto player = dynamic_cast<TweenDelayPlay*>(special);
        // The start of the colour tweens is the enabled look and their end the disabled one, so
        // enabling plays in reverse and the quick way samples 0 for enabled and 1 for disabled.
        if (player) {
            if (quick) {
                QuickChangeTweenDelayPlayColor(*player, enable);
            } else if (enable) {
                player->PlayReverse();
            } else {
                player->PlayForward();
            }
        }
        if (enable) {
            if (const auto animation = landing->Get<engine::Animation>()) {
                animation->Stop();
            }
        }
        g_landingEnable() = enable;
    }
    if (const auto& wrapper = buttons[static_cast<int>(Btn::Landing)]) wrapper->SetEnable(enable, &colorChanger);
}

void ButtonPanelWindow::SetEnableVezivuzShadowButton(bool enable) {
    const auto shadow = GetOtherGameObjectList(Btn::VezivuzShadow);
    if (!shadow || !shadow->activeInScene()) return;
    if (const auto box = shadow->GetInTree<engine::BoxCollider>(Search::InactiveToo)) box->set_enabled(enable);
}

void ButtonPanelWindow::SetVezivuzShadowButtonPos(Vec3 position) {
    const auto shadow = GetOtherGameObjectList(Btn::VezivuzShadow);
    const auto box = shadow ? shadow->GetInTree<engine::BoxCollider>(Search::InactiveToo) : nullptr;
    // Moves the touch area within the plane and keeps its depth.
    if (box) box->center = {position.x, position.y, box->center.z};
}

void ButtonPanelWindow::SetVezivuzShadowButtonSize(Vec2 size) {
    const auto shadow = GetOtherGameObjectList(Btn::VezivuzShadow);
    const auto box = shadow ? shadow->GetInTree<engine::BoxCollider>(Search::InactiveToo) : nullptr;
    if (box) box->size = {size.x, size.y, 0.0f};
}

// Colour tweens alone are sampled; entries of another kind in the list are passed over.
void ButtonPanelWindow::QuickChangeTweenDelayPlayColor(TweenDelayPlay& player, bool toStart) {
    for (const auto& entry : player.delayPlayTweenList) {
        if (const auto color = dynamic_cast<engine::TweenColor*>(entry.tween.get()))
            color->Sample(toStart ? 0.0f : 1.0f);
    }
}

// The map parts.

void ButtonPanelWindow::PressMap() {
    // The lock is taken here and not in OpenMiniMap, because PostCreate also calls that one,
    // without a press.
    if (miniMap) miniMap->LockInputOnPressMap();
    OpenMiniMap();
}

void ButtonPanelWindow::OpenMiniMap() {
    // The magnifier shrinks away while the mini map is open; one hidden now, as at the panel's creation, comes back
    // already shrunk.
    if (engine::UITweener* const magnifier = Tween(btnMapTween)) {
        if (magnifier->object().activeInScene()) {
            magnifier->Play(true);
        } else {
            magnifier->SetToEnd();
        }
    }
    if (const auto part = DirectMapTag(); part && miniMap) miniMap->Init(*part);
}

// An open mini map slides away and the magnifier plays back in. If it is closed already, as it can
// be at the panel's creation, both jump straight to their final state.
void ButtonPanelWindow::PressCloseDirectMap() {
    const auto part = DirectMapTag();
    const auto partTween = [&part](int index) -> engine::UITweener* {
        return part && engine::HasIndex(part->tweenList, index) ? part->tweenList[index].get() : nullptr;
    };
    if (engine::UITweener* const root = partTween(Tween_Root)) root->Reset();
    if (guidmap::isMiniMapOpen()) {
        PlayTween(partTween(Tween_PositionFast), true);
        PlayTween(Tween(btnMapTween), false);
        if (miniMap) miniMap->Close();
    } else {
        JumpTween(partTween(Tween_PositionFast), true);
        if (engine::UITweener* const map = Tween(btnMapTween)) {
            map->Reset();
            map->PlayImmediate(false);
        }
    }
}

void ButtonPanelWindow::PressDirectMap() {
    // Without a receiver the press must not take a lock, since there would be nothing to follow it
    // up.
    if (!PressDirectMapDelegate) return;
    engine::UICamera::SetSafeUnlockMode(true);
    engine::UICamera::LockInput(object().name);
    // Counts the locks taken under the panel's name, so that EndDirectMapPress can give back the
    // right number.
    ++directMapLocks;
    if (setType != FieldControllerType::SkyBird) {
        if (const auto pad = FieldGUIManager::GUIPad()) {
            pad->ResetAutoButton();
            pad->PadEventInit();
        }
    }
    PressDirectMapDelegate();
    const auto button = GetOtherGameObjectList(Btn::DirectMap);
    if (!button) return;
    if (const auto play = button->GetInTree<engine::UIButtonPlayAnimation>(Search::InactiveToo)) {
        if (const auto animation = play->target ? play->target : button->GetInTree<engine::Animation>())
            animation->Stop();
    }
    // The stopped animation can leave the button at an in-between scale, so the scale is reset
    // after the stop.
    button->set_localScale(Vec3(1.0f));
}

void ButtonPanelWindow::EndDirectMapPress(bool map_opens) {
    // The map screen gives back one lock by the panel's name once it has opened.
    const int ours = std::exchange(directMapLocks, 0) - (map_opens ? 1 : 0);
    for (int lock = 0; lock < ours && engine::UICamera::GetLockCount() > 0; ++lock)
        engine::UICamera::UnlockInput(object().name);
}

// Mirroring.

void ButtonPanelWindow::Mirror() {
    if (!windowInstance) return;
    for (const auto& child : windowInstance->Children()) {
        // These three keep their places; the map button and the direct map have mirror methods of
        // their own.
        if (child == mapBtnObj || child == directMapObj || child == helpBtnObj) continue;
        TouchGUICommon::TransformMirror(*child);
    }
    MirrorBgMain();
    MirrorFlickTab();
}

void ButtonPanelWindow::MirrorBgMain() {
    // The background is turned as well, in addition to any change of place made by Mirror.
    if (const auto background = GetOtherGameObjectList(Btn::BgMain)) TouchGUICommon::RotationMirror(*background);
}

void ButtonPanelWindow::MirrorFlickTab() {
    const auto part = GetFlickTabPrefabChildTag();
    if (!part) return;
    // What turns round is the tab's own pictures, which the part lists as its other objects: the edge with its mark,
    // and the strip. The flick tab object holds the whole part, shortcuts and all, so turning it would put every
    // mirrored place below the part back where it was and draw the shortcuts back to front.
    for (const auto& picture : part->otherGameObjectList) {
        if (picture) TouchGUICommon::ScaleMirror(*picture);
    }
    for (const auto& below : part->object().Tree()) {
        // The tree contains the part itself, which is left out so that only what lies below it
        // changes place.
        if (below.get() != &part->object()) TouchGUICommon::TransformMirror(*below);
    }
    // The slides' end points have to follow, or the next slide would carry the tab back to the old
    // side.
    for (const auto& tween : part->tweenList) {
        if (const auto slide = dynamic_cast<engine::TweenPosition*>(tween.get()))
            TouchGUICommon::TweenPositionMirror(*slide);
    }
    // Toggled and not set, so the flag has to change together with the pictures and places above.
    if (const auto area = part->object().GetInTree<FlickTabArea>(Search::InactiveToo))
        area->set_IsMirror(!area->IsMirror());
}

void ButtonPanelWindow::MirrorMap() {
    if (mapBtnObj) TouchGUICommon::ScaleMirror(*mapBtnObj);
}

void ButtonPanelWindow::MirrorDirectMap() {
    const auto part = DirectMapTag();
    if (!part) return;
    for (const auto& below : part->object().Tree()) {
        if (below.get() == &part->object()) continue;
        TouchGUICommon::TransformMirror(*below);
        // A collider's centre is an offset that moving the object does not change, so it is
        // negated separately: 12 becomes -12.
        for (const auto& box : below->GetAll<engine::BoxCollider>()) box->center.x = -box->center.x;
    }
    if (!part->tweenList.empty()) {
        if (const auto slide = dynamic_cast<engine::TweenPosition*>(part->tweenList.front().get()))
            TouchGUICommon::TweenPositionMirror(*slide);
    }
}

// The first-person button.

void ButtonPanelWindow::PrepareOnePersonButton() {
    const auto button = GetOtherGameObjectList(Btn::OnePersonViewPoint);
    if (!button) return;
    if (const auto press = button->GetInTree<UIButtonLongPress>(Search::InactiveToo)) {
        press->scriptWithMethodToInvoke = this;
        // Must match the operation name registered in Describe.
        press->methodToInvoke = "LongPressOnePersonViewPoint";
        press->whenPressSec = kLongPressSec;
        press->SetNoColliderMode(true);
        press->threshold = kLongPressSlack;
    }
    if (const auto relay = button->GetInTree<RelayTouchInputMessage>(Search::InactiveToo)) {
        // Touches on this button are passed on to the object that catches touches anywhere.
        if (const auto catcher = FieldGUIManager::GUIAnyTouch()) relay->target = &catcher->object();
    }
}

// Called on each update until it has succeeded once; it waits for the window, an active button and
// a long press that has finished starting.
void ButtonPanelWindow::RePositioningOnePersonButton() {
    if (_isOnePersonButtonPositioningEnd || !windowInstance) return;
    const auto button = GetOtherGameObjectList(Btn::OnePersonViewPoint);
    if (!button || !button->activeInScene()) return;
    const auto press = button->GetInTree<UIButtonLongPress>(Search::InactiveToo);
    if (!press || !press->IsStartEnd()) return;
    const auto camera = CameraOf(*button);
    const Rect viewport = camera ? camera->viewport : Rect{0.0f, 0.0f, 1.0f, 1.0f};
    const float width = ConstDef::GetScreenWidth(), height = ConstDef::GetScreenHeight();
    Rect area = press->GetArea();
    area.x = width * 0.5f;
    area.y = height * 0.5f;
    // The size follows both the camera's share of the screen and the screen's ratio to the base
    // layout: a viewport width of 0.5 on a screen twice as wide as the base gives 0.5 * 2 = 1, so
    // the width stays.
    area.width *= viewport.width * width / ConstDef::BaseScreenWidth;
    area.height *= viewport.height * height / ConstDef::BaseScreenHeight;
    press->SetArea(area, true);
    // Set only after the area has been applied, because the scaling multiplies the area read back
    // and must not run twice.
    _isOnePersonButtonPositioningEnd = true;
}

}  // namespace kx

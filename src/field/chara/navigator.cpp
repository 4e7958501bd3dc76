#include "field/chara/navigator.hpp"

#include <functional>
#include <map>

#include "app/app.hpp"
#include "app/app_camera_manager.hpp"
#include "app/input/touch_receivers.hpp"
#include "app/input/virtual_pad_dir8.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "chara/stage_character.hpp"
#include "engine/core/numbers.hpp"
#include "engine/core/trace.hpp"
#include "engine/render/renderer.hpp"
#include "field/chara/camera_control.hpp"
#include "field/chara/field_camera_control.hpp"
#include "field/chara/kx_ctrl.hpp"
#include "field/chara/kx_ctrl_ext.hpp"
#include "field/chara/navi_win_party.hpp"
#include "field/chara/villager/npcload.hpp"
#include "field/chara/villager/villager_manager.hpp"
#include "field/map/map.hpp"
#include "field/map/map_parts.hpp"
#include "field/map/stage/stage_map_parts.hpp"
#include "field/map/world/field_treasure.hpp"
#include "field/map/world/kx_fieldmap.hpp"
#include "field/object/gimmick/func_point.hpp"
#include "field/object/gimmick/taru.hpp"
#include "field/object/gimmick/treasure_manager.hpp"
#include "menu/field/field_controller.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "port/conversion.hpp"
#include "port/debug.hpp"
#include "port/utility.hpp"
#include "script/script_func.hpp"
#include "ui/message/balloon/field_gui_small_message.hpp"
#include "ui/message/balloon/talk_balloon_control.hpp"
#include "ui/message/message_window.hpp"

namespace kx::cNaviWin {
namespace {

using Balloon = TalkBalloonControl;

constexpr float kDoorReach = 30.0f;   // a door this near counts as the door in reach
constexpr float kLevelReach = 30.0f;  // what differs more in height is out of reach
constexpr float kSightHeight = 10.0f;
constexpr float kFennikSightHeight = 0.01f;
constexpr float kSamePlace = 0.00001f;
constexpr int kEventRange = 4;
constexpr float kThrowRange = 2.0f;
// Real seconds after the hero stops beside someone in which a tap is still the one that the player gave his balloon
// on letting go of the pad: the talk that the stop opens is its answer, and it reads nothing on.
constexpr float kStopTalkReachSec = 1.0f;
constexpr float kPushRange = 4.0f;
// How far the player may have gone between touching a balloon and its press arriving, a few frames later, for the
// press still to answer what the balloon offered then: more than a few running strides is a move of another kind.
constexpr float kHeldPressDrift = 20.0f;
// Less than this in a frame, over the ground, is standing still for the trace.
constexpr float kStill = 0.05f;
// How far the hero, or the one a balloon offers, may have gone since the picture last showed that one, for the
// camera's ease alone to have carried it out of the picture: the last slide of a stop, a villager's shuffle on the
// spot. Further is a walk away.
constexpr float kEasedOffDrift = 10.0f;

/// The part of the map that a target is, or that holds its event point; null for a villager or a point of the map's
/// own.
const CMapParts* PartOf(const sNaviInfo& target, const kxCScene& scene) {
    if (target.mparts) return target.mparts.get();
    const Link<CFuncPoint> point = target.edata ? target.edata->GetFuncPoint() : nullptr;
    const Ref<CMap> map = point ? scene.GetMainMap() : nullptr;
    if (!map) return nullptr;
    for (const Ref<CMapParts>& parts : map->GetPlacePartsTable()) {
        if (parts && parts->FuncPointMngr.Search(point->name).get() == point.get()) return parts.get();
    }
    return nullptr;
}

/// Whether the picture draws the target faint, for standing before one that it keeps in sight: its body, or the piece
/// of it that carries its event point, fading out or faint.
bool SeenThrough(const sNaviInfo& target, const kxCScene& scene) {
    const CMapParts* parts = PartOf(target, scene);
    if (!parts || !parts->stageMapParts) return false;
    return std::ranges::any_of(parts->stageMapParts->Pieces(), [](const StageMapPiece& piece) {
        return piece.node && piece.DrawnAlpha() < 1.0f && !piece.FadingBack();
    });
}

/// What the navigator holds besides the records that it shares.
struct Windows {
    Link<FieldGUISmallMessage> pNaviWin;
    Link<TalkBalloonControl> pBalloon;
    // A balloon's press reaches the navigator some frames after the touch. Meanwhile its window may have been given to
    // another target or closed: a villager walks on out of reach, the camera eases round after the player stops, the
    // targets change places as they are ranked again. What the balloon offered when it was touched is held here, so
    // that it is that which the press answers.
    int heldSlot = -1;
    std::optional<sNaviInfo> heldTarget;
    Vec3 heldFrom;             // where the player stood then
    bool heldDropped = false;  // the windows were closed for something else since the touch
    // Set for the navigator's pass in which a press of the player's is on its way or delivered: a villager who walks
    // into reach then is not talked to by himself, as that talk would take the place of the one the player chose.
    bool playerPressing = false;
    // Set for the search of a frame in which the player steers the hero nowhere: the pad is not held, nor a stick.
    bool unsteered = false;
    // What the balloon that a finger is down on shows, as the search of this frame begins: it stays on offer, though
    // the camera or the one it shows has gone out of the picture, until the finger lifts and gives its press.
    std::optional<sNaviInfo> touched;
    // Whom and what the balloons have offered since the player last steered the hero. A talk, a find, a sign, a throw,
    // the menu or the map closes every balloon while it stands; once it has gone, the hero stands where he stood and
    // the camera has often been left turned, so that one who was offered may now stand well off its axis, though in
    // the picture: he is offered again as long as he is seen.
    // Where the hero stood and it stood as it was last in sight or in the picture is kept with each: the
    // camera's own ease behind the hero once the player lets go may carry it off the picture's edge, out of the
    // player's reach for a tap, though nothing else has moved.
    struct Offered {
        bool villager = false;
        int npc_id = -1;
        Vec3 pos;
        std::optional<Vec3> seenFrom;
        Vec3 seenAt;
    };
    std::vector<Offered> offered;
    // What the press that the navigator took last answered, until the field is set up again.
    std::optional<Offered> taken;
    Vec3 heroAt;  // where the search of this frame finds the hero
    // Set once the player has turned the camera himself since he last steered the hero: what his turn takes out of the
    // picture he has turned away from, and its balloon goes.
    bool turnedByHand = false;
    // For the trace of what a still hero has in reach but is offered no balloon for.
    bool searched = false;  // the search ran since the trace last looked
    int searchedMode = 0;   // in that mode
    std::optional<Vec3> stillAt;
    std::map<std::string, std::string> unoffered;  // each such thing, and the test that dropped it
    // How far each slot's balloon is raised over the hero's head, in the touch layout's units, and in which frame, for
    // the thing whose own spot is `thing`: it slides from there in the next frame, rather than leap.
    struct Raised {
        Vec3 thing;
        int frame = -1;
        float before = 0.0f;  // as the frame began
        float units = 0.0f;
        int beside = 0;  // the side of the hero, -1 left or 1 right, that it stood on over a low thing he stands at
        // The map's part whose event point the slot's balloon offered when it last looked for one.
        const CFuncPoint* point = nullptr;
        Link<CMapParts> part;
    };
    std::array<Raised, NAVIWIN_MAX> raised;
    // The villagers in whose reach the hero came to a stand, while he stands on there: the talk that a stop starts by
    // itself is with one of them (or see `MayTalkBySelf`). One who steps out of the reach is dropped; the next stop
    // makes the list afresh.
    std::optional<std::vector<int>> stopReach;
    Vec3 stoppedAt;
    // The ladder's foot that the search of this frame found the player pushing into long enough: it takes him onto
    // the ladder as a press of its balloon does.
    std::optional<CSceneEventData> pushedLadderFoot;
};

Windows& windows() { return engine::Immortal<Windows>(); }

bool IsDoor(int number) { return number == 200 || number == 250 || number == 251 || number == 252; }

bool SamePlace(Vec3 a, Vec3 b) { return glm::distance(a, b) < kSamePlace; }

/// Whether a note of what the balloons offered is of this villager, or else of the event point at this place.
bool SameTarget(const Windows::Offered& o, bool villager, int npc_id, Vec3 pos) {
    return o.villager == villager && (villager ? o.npc_id == npc_id : SamePlace(o.pos, pos));
}

bool StartsWith(const std::optional<std::string>& text, std::string_view prefix) {
    if (!text || text->size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), text->begin(),
                      [](char a, char b) { return std::tolower(a) == std::tolower(b); });
}

/// The exchange sort of the search: not stable, so equals may change places.
template <class T, class Key>
void ExchangeSort(std::span<T> items, Key key) {
    for (std::size_t i = 0; i + 1 < items.size(); ++i) {
        for (std::size_t j = i + 1; j < items.size(); ++j) {
            if (key(items[i]) > key(items[j])) std::swap(items[i], items[j]);
        }
    }
}

/// Whether the way to the object of an event is free.
bool Reachable(kxCScene& scene, const CSceneEventData& e, Vec3 player) {
    const int number = e.param.no();
    Vec3 stand;
    switch (number) {
        case 200: GetPlPosOpenDoorMpJmp(scene, e, player, stand); break;
        case 250:
        case 251:
        case 252: GetPlPosOpenDoor(scene, e, player, stand); break;
        case 700: GetPlPosDefault(scene, e, player, stand); break;
        case 800: GetPlPosOpenTBox(scene, e, player, stand, 0); break;
        case 801:
        case 802: GetPlPosWardrobe(scene, e, player, stand); break;
        case 803: GetPlPosBookRack(scene, e, player, stand); break;
        case 804: GetPlPosOpenSack(scene, e, player, stand); break;
        case 805: GetPlPosPickUpItem(scene, e, player, stand); break;
        case 0: {
            const bool foot = HasAny(e.param.type, EventTypeFlag::EV_LADDER_B);
            if (!foot && !HasAny(e.param.type, EventTypeFlag::EV_LADDER_T)) {
                Debug::Log("はしご以外のイベント番号0の機能点があります");
                return true;
            }
            if (std::abs(e.matPos().y - player.y) > kLevelReach) return false;
            if (!foot) return true;
            GetPlPos2ladder(e, stand);
            break;
        }
        default:
            if (std::abs(e.matPos().y - player.y) > kLevelReach) return false;
            GetPlPosDefault(scene, e, player, stand);
            return ChkPlSight(player, stand) == 0;
    }
    return ChkPlMove(player, stand) == 0;
}

/// Whether the head of a ladder lies behind the hero, as it does when he has just climbed up and stands at its top
/// with his back to it. Its spot then lies between him and the camera that follows him, and its balloon, raised clear
/// of him, hung over the bare ground ahead of him, where a tap on it took him back down the ladder he had left. Its
/// balloon comes once he turns towards the ladder or stands beside it.
bool LadderHeadBehind(kxCScene& scene, const CSceneEventData& e, Vec3 player) {
    constexpr float kBehind = -0.5f;  // more than 120 degrees off the way he faces
    constexpr float kOnIt = 1.0f;     // so near that it lies no way from him
    if (e.param.no() != 0 || !HasAny(e.param.type, EventTypeFlag::EV_LADDER_T) ||
        HasAny(e.param.type, EventTypeFlag::EV_LADDER_B))
        return false;
    const Ref<CCharacter2> hero = scene.GetControlChara();
    if (!hero) return false;
    const Vec3 toward(e.matPos().x - player.x, 0.0f, e.matPos().z - player.z);
    const float apart = glm::length(toward);
    if (apart < kOnIt) return false;
    const float yaw = hero->GetRotation().y;
    return glm::dot(Vec3(std::sin(yaw), 0.0f, std::cos(yaw)), toward / apart) < kBehind;
}

/// A chest that is open already is not offered. A missing part counts as no chest, a missing record as unopened.
bool OpenedChest(kxCScene& scene, const CSceneEventData& e) {
    if (!kx_fieldmap::IsFieldLoadBG()) {
        const Ref<CMap> map = scene.GetMainMap();
        if (!map) {
            Debug::Log("scene.GetMainMap() is Null");
            return true;
        }
        const Ref<CMapParts> parts = map->GetPlaceParts(e.info.parts_id);
        if (!parts) return true;
        const Link<CTreasure> treasure = ScriptFunc::GetTreasureManager().GetTreasure(parts->GetPartsID());
        return treasure && treasure->status == CTreasure::STATUS::STATUS_OPENBOX;
    }
    const Link<CFuncPoint> point = e.GetFuncPoint();
    return field_sub::IsFieldTrasureEnable() && !(point && point->on_flg);
}

void ShowBalloon(int n, bool on, bool quick) {
    if (const Link<Balloon> balloon = windows().pBalloon) balloon->EnableDisplay(on, n, quick);
}

void SetAnyTouchNavi(bool on) {
    if (const auto touch = FieldGUIManager::GUIAnyTouch())
        touch->EnableAnyTouchInput(on, AnyTouchInput::TouchType::Navi);
}

void CloseSmallMessage() {
    if (const Link<FieldGUISmallMessage> message = windows().pNaviWin) message->Close();
}

/// What the navigator has noted of a balloon over this villager since the player last steered the hero; null when none
/// has shown.
Windows::Offered* OfferedVillager(int npc_id) {
    auto& offered = windows().offered;
    const auto it =
        std::ranges::find_if(offered, [&](const Windows::Offered& o) { return SameTarget(o, true, npc_id, {}); });
    return it == offered.end() ? nullptr : &*it;
}

/// The same of the event point at this place.
Windows::Offered* OfferedEventAt(Vec3 at) {
    auto& offered = windows().offered;
    const auto it =
        std::ranges::find_if(offered, [&](const Windows::Offered& o) { return SameTarget(o, false, -1, at); });
    return it == offered.end() ? nullptr : &*it;
}

float SightHeight() { return kx_ctrl::MainViewMode == kx_ctrl::MAINVIEW_FENNIK ? kFennikSightHeight : kSightHeight; }

/// Takes note of the balloons on show, and of where the hero stands while what each offers is in sight or in the
/// picture.
void NoteOffered(kxCScene& scene) {
    Windows& w = windows();
    for (const sNaviWinInfo& window : state().NaviWinInfo) {
        if (window.status != eNaviStatus::BALLOON) continue;
        const bool villager = window.info.kind == eNaviKind::NPC;
        if (!villager && window.info.obj_type != eNaviObj::MAPEVENT) continue;
        Windows::Offered* o = villager ? OfferedVillager(window.info.npc_id) : OfferedEventAt(window.info.pos);
        if (!o)
            o = &w.offered.emplace_back(
                Windows::Offered{villager, villager ? window.info.npc_id : -1, window.info.pos});
        if (InPictureCheck(window.info.pos, SightHeight()) || InSightCheck(scene, window.info.pos, SightHeight())) {
            o->seenFrom = w.heroAt;
            o->seenAt = window.info.pos;
        }
    }
}

/// Whether a window shows its balloon still: one that a talk or a notice closed is not carried off by the camera.
bool OnShow(const Windows::Offered& o) {
    return std::ranges::any_of(state().NaviWinInfo, [&](const sNaviWinInfo& window) {
        if (window.status != eNaviStatus::BALLOON || (!o.villager && window.info.obj_type != eNaviObj::MAPEVENT))
            return false;
        return SameTarget(o, window.info.kind == eNaviKind::NPC, window.info.npc_id, window.info.pos);
    });
}

/// Whether what stands at `target` lies before the camera, though maybe beside its picture.
bool BeforeCamera(Vec3 target, float height) {
    const Link<engine::Camera> camera = App::cameraManager ? App::cameraManager->GetActiveStageCamera() : nullptr;
    if (!camera) return false;
    return camera->WorldToViewportPoint(Conversion::KX3ToStagePos(target + Vec3(0.0f, height, 0.0f))).z >
           camera->nearClip;
}

/// Whether the balloon on show of what stands at `target` has been carried off the picture's edge by the camera alone,
/// easing round behind the hero once the player let go: neither the hero nor it has gone from where they stood as it
/// was last in sight or in the picture, nor has the player turned the camera, and it still lies before the camera. Its
/// balloon stays, leaned in against the picture's edge, for the tap that the player gives it.
bool EasedOff(const Windows::Offered* o, Vec3 target, float height) {
    const Windows& w = windows();
    if (!o || !o->seenFrom || !w.unsteered || w.turnedByHand || !OnShow(*o)) return false;
    if (glm::distance(w.heroAt, *o->seenFrom) > kEasedOffDrift || glm::distance(target, o->seenAt) > kEasedOffDrift)
        return false;
    return BeforeCamera(target, height);
}

/// Takes note of what the balloon under a finger shows, if one is.
void NoteTouched() {
    Windows& w = windows();
    w.touched.reset();
    const Link<Balloon> balloon = w.pBalloon;
    if (!balloon) return;
    for (int i = 0; i < NAVIWIN_MAX; ++i) {
        const sNaviWinInfo& window = state().NaviWinInfo[i];
        if (window.status == eNaviStatus::BALLOON && balloon->IsTouchHeld(i)) w.touched = window.info;
    }
}

bool TouchedVillager(int npc_id) {
    const std::optional<sNaviInfo>& t = windows().touched;
    return t && t->kind == eNaviKind::NPC && t->npc_id == npc_id;
}

bool TouchedEventAt(Vec3 at) {
    const std::optional<sNaviInfo>& t = windows().touched;
    return t && t->obj_type == eNaviObj::MAPEVENT && SamePlace(t->pos, at);
}

bool TouchedPart(const CMapParts& parts) {
    const std::optional<sNaviInfo>& t = windows().touched;
    return t && t->kind != eNaviKind::NPC && t->mparts.get() == &parts;
}

/// Whether what stands at `target` is in sight for the search. A balloon on show stays while the player steers the hero
/// nowhere and it is still in the picture: once he lets go, the camera eases on into its place behind the hero, and
/// its axis would otherwise sweep what he stopped by out of sight and back, taking the balloon from under his finger.
/// It stays too where that ease alone carries it off the picture's edge (`EasedOff`). One that a finger is down on
/// stays wherever it has gone, for the tap that the player has begun on it.
bool InSightOrShown(kxCScene& scene, Vec3 target, float height, const Windows::Offered* shown, bool touched) {
    if (touched || InSightCheck(scene, target, height)) return true;
    if (!shown || !windows().unsteered) return false;
    return InPictureCheck(target, height) || EasedOff(shown, target, height);
}

bool PressPending() {
    const Link<Balloon> balloon = windows().pBalloon;
    return balloon && balloon->IsPressPending();
}

/// Whether a finger holds the camera's bar at the foot of the screen, or its turn-back arrow.
bool CameraBarHeld() {
    const Link<FieldController> controller = FieldGUIManager::Controller();
    const Link<FieldCameraControl> camera = controller ? controller->CameraControl() : nullptr;
    return camera && camera->GetMode() == FieldCameraControl::Mode::Lower;
}

/// Whether the player turns the camera himself, or the view stands as he turned it.
bool CameraTurnedByHand(kxCScene& scene) {
    const Ref<CCameraControl> camera = scene.GetActiveCamera();
    return CameraBarHeld() || (camera && camera->TurnedByPlayer());
}

/// A finger is down on a balloon, or its press is on its way to the navigator.
bool PlayerPressing() {
    const Link<Balloon> balloon = windows().pBalloon;
    return balloon && (balloon->IsPressPending() || balloon->IsTouchHeld());
}

/// Takes note of what a balloon touched since the last frame offers, while its window still shows it.
void HoldTouchedTarget(Vec3 position) {
    Windows& w = windows();
    const Link<Balloon> balloon = w.pBalloon;
    if (!PressPending() || w.heldTarget || w.heldDropped) return;
    const int slot = balloon->pressIndex;
    if (!engine::HasIndex(state().NaviWinInfo, slot)) return;
    const sNaviWinInfo& window = state().NaviWinInfo[slot];
    if (window.status != eNaviStatus::BALLOON) return;
    w.heldSlot = slot;
    w.heldTarget = window.info;
    w.heldFrom = position;
}

/// Whether two offers are the same ladder point's balloon, the one as the player pushes into the ladder and the other
/// as he stands or walks beside it. Its press takes him onto the ladder either way, so its balloon stays up as he
/// pushes and lets go: opened afresh at each change it faded out and in again under his finger, and a tap on it was
/// lost in the change.
bool SameLadderOffer(const sNaviInfo& a, const sNaviInfo& b) {
    const auto ladder = [](const sNaviInfo& info) {
        return info.obj_type == eNaviObj::MAPEVENT && info.edata &&
               HasAny(info.edata->param.type, EventTypeFlag::EV_LADDER_B | EventTypeFlag::EV_LADDER_T) &&
               (info.kind == eNaviKind::LADDER_B || info.kind == eNaviKind::LADDER_T || info.kind == eNaviKind::DEBUG);
    };
    return a.type == b.type && a.kind != b.kind && ladder(a) && ladder(b) && SamePlace(a.pos, b.pos);
}

/// A place in whole units, as the trace gives it.
std::string Spot(Vec3 v) {
    return fmt::format("{},{},{}", engine::RoundToInt(v.x), engine::RoundToInt(v.y), engine::RoundToInt(v.z));
}

}  // namespace

std::optional<CSceneEventData> PushedLadderFoot() { return windows().pushedLadderFoot; }

void GiveBackPress(int n) {
    const Link<Balloon> balloon = windows().pBalloon;
    if (!balloon || !balloon->IsLocked()) return;
    if (CheckOpenNaviWindow(n)) {
        CloseNaviWindowChg(n, true);
    } else if (balloon->pressIndex == n && !balloon->IsPressPending()) {
        balloon->UnlockBalloon();  // its balloon went before the press had been taken
    }
}

namespace {

/// A press delivered for a balloon whose window shows something else now, or nothing, is given back the target that
/// was touched. Not when the player has been carried away from where he touched it, nor for a villager who is no
/// longer in the scene: that press leads nowhere, and gives back its block.
void AnswerHeldPress(kxCScene& scene, Vec3 position) {
    Windows& w = windows();
    State& s = state();
    if (!w.heldTarget || !engine::HasIndex(s.BalloonPressFlg, w.heldSlot) || !s.BalloonPressFlg[w.heldSlot]) return;
    const sNaviInfo& target = *w.heldTarget;
    const bool carriedOff = glm::distance(position, w.heldFrom) > kHeldPressDrift;
    if (carriedOff || (target.kind == eNaviKind::NPC &&
                       (!scene.GetCharacter(target.npc_id) || !scene.IsActive(SCNID::CHARA, target.npc_id)))) {
        s.BalloonPressFlg[w.heldSlot] = false;
        GiveBackPress(w.heldSlot);
        return;
    }
    sNaviWinInfo& window = s.NaviWinInfo[w.heldSlot];
    if (window.status != eNaviStatus::NONE && CmpNaviInfo(window.info, target)) return;
    CloseNaviWindowChg(w.heldSlot, true);
    window.info = target;
}

// Where the top of a villager's head stands on the screen, in the units of the balloons' points; none without his body.
std::optional<Vec3> HeadOnScreen(const engine::Camera& camera, const sNaviInfo& target) {
    const Ref<CCharacter2> body = mloop::GetMainScene().GetCharacter(target.npc_id);
    const auto drawn = body && body->stageCharacter ? body->stageCharacter->DrawnBounds() : std::nullopt;
    if (!drawn) return std::nullopt;
    // His height, or his drawn top where that is lower: his box reaches over his head by what he carries.
    Vec3 head = Conversion::KX3ToStagePos(target.pos + Vec3(0.0f, kPersonBalloonRise, 0.0f));
    head.y = std::min(head.y, drawn->max().y);
    return Utility::WorldToTouchGUIForDownResolution(camera, head);
}

/// The box round what the map's part of the thing that slot `n` offers draws, in the touch layout's units, as its
/// lowest and highest corner: the part itself, or the part whose event point it is, when the hero, as `hero` boxes
/// him, stands on it or within `reach` (in stage units) of its edge, and it rises to no more than his height, as the
/// boards over the brook do. None otherwise, without such a part, or while a corner of that box lies behind the camera.
std::optional<std::pair<Vec2, Vec2>> LowThingUnderHero(kxCScene& scene, const engine::Camera& camera, int n,
                                                       const engine::Bounds& hero, float reach) {
    if (!engine::HasIndex(state().NaviWinInfo, n)) return std::nullopt;
    const sNaviInfo& info = state().NaviWinInfo[n].info;
    CMapParts* part = info.mparts.get();
    const Ref<CMap> map = scene.GetMainMap();
    const CFuncPoint* point = info.edata ? info.edata->GetFuncPoint().get() : nullptr;
    if (!part && info.obj_type == eNaviObj::MAPEVENT && point && map) {
        Windows::Raised& known = windows().raised[static_cast<std::size_t>(n)];
        if (known.point == point && known.part) {
            part = known.part.get();
        } else {
            for (const Ref<CMapParts>& parts : map->GetPlaceParts(CMap::PTS::FP)) {
                if (!parts) continue;
                for (const Ref<CFuncPoint>& own : parts->FuncPointMngr.Points(FP_TYPE::EVENT))
                    if (own.get() == point) part = parts.get();
                if (part) break;
            }
            known.point = point, known.part = Link<CMapParts>(part);
        }
    }
    if (!part || !part->stageMapParts || !part->stageMapParts->node) return std::nullopt;
    std::optional<std::pair<Vec3, Vec3>> world;
    for (const Link<engine::Renderer>& renderer : part->stageMapParts->node->GetAllInTree<engine::Renderer>()) {
        if (!renderer) continue;
        const engine::Bounds box = renderer->bounds();
        world = world ? std::pair(glm::min(world->first, box.min()), glm::max(world->second, box.max()))
                      : std::pair(box.min(), box.max());
    }
    // His footprint, not only his middle: one who stands pressed against the thing's side, as against the boards'
    // kerb, has its balloon beside him over it as one who stands on it does.
    if (!world || hero.max().x + reach < world->first.x || hero.min().x - reach > world->second.x ||
        hero.max().z + reach < world->first.z || hero.min().z - reach > world->second.z ||
        world->second.y >= hero.max().y)
        return std::nullopt;
    std::optional<std::pair<Vec2, Vec2>> drawn;
    for (const Link<engine::Renderer>& renderer : part->stageMapParts->node->GetAllInTree<engine::Renderer>()) {
        if (!renderer) continue;
        const engine::Bounds box = renderer->bounds();
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 p((corner & 1) ? box.max().x : box.min().x, (corner & 2) ? box.max().y : box.min().y,
                         (corner & 4) ? box.max().z : box.min().z);
            const Vec3 at = Utility::WorldToTouchGUIForDownResolution(camera, p);
            if (!(at.z > 0.0f)) return std::nullopt;
            const Vec2 flat(at);
            drawn =
                drawn ? std::pair(glm::min(drawn->first, flat), glm::max(drawn->second, flat)) : std::pair(flat, flat);
        }
    }
    return drawn;
}

/// Where a thing's balloon hangs, in the world, raised up the thing's own column when its point would lie on the hero
/// in the picture, as the door's behind him or the ladder head's over him does, until the point stands over his head:
/// the balloon then hides none of him and still stands on its thing, over the statue beside the door that he stands
/// before. The raise eases off as the point lies further beside him or below his feet in the picture, so that the
/// balloon never leaps as the camera swings, and as the thing's own spot `thing` lies more than a step below his feet:
/// a thing well before him, nearer the camera, shows below him, and its balloon raised over his head hung over the
/// open ground between, off it.
/// A low thing that he stands on, as the boards over the brook, draws nothing as high in the picture as the raise
/// would carry its balloon, which hung over the empty ground behind it: such a balloon stands beside him over the
/// thing instead, where what the thing draws reaches out past him, and keeps its raise only where it does not.
/// He is taken as he stands at rest, where he stands: his arms and legs, swinging as he walks or runs on the spot
/// against a wall, swung the balloon up and down under a finger reaching for it, and a tap as it came down went to the
/// ground behind it. The raise of slot `n` also slides towards where it is wanted a little each frame.
Vec3 ClearOfHero(kxCScene& scene, const engine::Camera& camera, int n, Vec3 world, Vec3 thing, float reachBelow,
                 float reachAcross) {
    // In the touch layout's units: how far beside him the raise eases off, and how far over his head the balloon's foot
    // stands; how far below his feet the thing's own spot still lies at them, and how far beyond that the raise eases
    // off; how far the raise goes in a frame; how far a balloon beside him keeps from him and inside what its thing
    // draws.
    constexpr float kEaseOff = 48.0f, kOverHead = 4.0f, kAtHisFeet = 36.0f, kBeforeEaseOff = 16.0f, kSlide = 8.0f,
                    kBeside = 4.0f;
    // How far past an edge of what its thing draws a balloon beside him may still stand, in the touch layout's units;
    // and how near the thing's edge his footprint counts as at it, and how much nearer once the balloon is beside
    // him, in stage units (half a step, and a step more).
    constexpr float kHoldBeside = 12.0f, kAtThing = 0.25f, kHoldAtThing = 0.5f;
    const auto seen = [&](Vec3 p) { return Utility::WorldToTouchGUIForDownResolution(camera, p); };
    const Vec3 at = seen(world);
    if (!(at.z > 0.0f)) return world;
    // How far up the picture a step up the thing's column carries the point there; the way up is his, where he shows.
    const float climb = seen(world + Vec3(0.0f, 1.0f, 0.0f)).y - at.y;
    float up = climb >= 0.0f ? 1.0f : -1.0f;
    Vec2 heroLow(0.0f), heroHigh(0.0f);
    std::optional<engine::Bounds> heroBox;
    const auto wanted = [&]() -> float {
        const Ref<CCharacter2> hero = scene.GetControlChara();
        const auto box = hero && hero->stageCharacter && scene.CheckDrawChara(scene.GetControlCharaID())
                             ? hero->stageCharacter->RestBounds()
                             : std::nullopt;
        if (!box) return 0.0f;
        Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 p((corner & 1) ? box->max().x : box->min().x, (corner & 2) ? box->max().y : box->min().y,
                         (corner & 4) ? box->max().z : box->min().z);
            const Vec3 cornerAt = seen(p);
            if (!(cornerAt.z > 0.0f)) return 0.0f;  // the camera stands inside him or against him
            low = glm::min(low, Vec2(cornerAt)), high = glm::max(high, Vec2(cornerAt));
        }
        heroLow = low, heroHigh = high, heroBox = box;
        const Vec3 head = seen(Vec3(box->center.x, box->max().y, box->center.z)),
                   foot = seen(Vec3(box->center.x, box->min().y, box->center.z));
        up = head.y >= foot.y ? 1.0f : -1.0f;
        const float top = up > 0.0f ? high.y : low.y, bottom = up > 0.0f ? low.y : high.y;
        const float beside = std::max({low.x - at.x, at.x - high.x, 0.0f});
        const float under = std::max((bottom - at.y) * up, 0.0f);
        // The thing's own spot, a step before his feet, as the ladder's head before one who stands at its top, still
        // has its balloon over his head; further before him, nearer the camera, it has it on its own spot.
        const Vec3 own = seen(thing);
        const float before = own.z > 0.0f ? std::max((bottom - own.y) * up - kAtHisFeet, 0.0f) : 0.0f;
        const float ease = std::clamp(1.0f - beside / kEaseOff, 0.0f, 1.0f) *
                           std::clamp(1.0f - under / kEaseOff, 0.0f, 1.0f) *
                           std::clamp(1.0f - before / kBeforeEaseOff, 0.0f, 1.0f);
        return std::max(((top - at.y) * up + reachBelow + kOverHead) * ease, 0.0f);
    };
    float needed = wanted();
    // The side of him that the balloon stood on in the frame before, over a low thing, or 0.
    int wasBeside = 0;
    if (engine::HasIndex(windows().raised, n)) {
        // A balloon that has just come up stands where it is wanted at once; one on show slides there.
        Windows::Raised& raised = windows().raised[n];
        const int frame = engine::clock::FrameCount();
        const bool sameThing = SamePlace(raised.thing, thing);
        if (sameThing && raised.frame == frame - 1) raised.before = raised.units;
        if (sameThing && (raised.frame == frame || raised.frame == frame - 1)) {
            needed = std::clamp(needed, raised.before - kSlide, raised.before + kSlide);
            wasBeside = raised.beside;
        } else {
            raised.before = needed;
        }
        raised = {.thing = thing,
                  .frame = frame,
                  .before = raised.before,
                  .units = needed,
                  .beside = 0,
                  .point = raised.point,
                  .part = raised.part};
    }
    const auto standsBeside = [n](int side) {
        if (engine::HasIndex(windows().raised, n)) windows().raised[static_cast<std::size_t>(n)].beside = side;
    };
    if (!(needed > 0.0f)) return world;
    const float perStep = climb * up;
    if (!(perStep > 1e-3f)) return world;
    // Raised past the top of what its thing draws, it would hang over whatever lies behind the thing. A balloon
    // that stands beside him keeps there until he is clearly off the thing, or the raise clearly within what it
    // draws, and on its side while it still fits there: near either edge it would go back and forth between its
    // two places, low beside him and high over his head, with every little step.
    const float hold = wasBeside != 0 ? kHoldBeside : 0.0f;
    const auto drawn =
        heroBox ? LowThingUnderHero(scene, camera, n, *heroBox, kAtThing + (wasBeside != 0 ? kHoldAtThing : 0.0f))
                : std::nullopt;
    const float thingTop = drawn ? (up > 0.0f ? drawn->second.y : drawn->first.y) : 0.0f;
    if (drawn && (at.y + needed * up - thingTop) * up > -hold) {
        const float left = heroLow.x - reachAcross - kBeside, right = heroHigh.x + reachAcross + kBeside;
        const bool leftFits = left >= drawn->first.x + kBeside - (wasBeside < 0 ? hold : 0.0f),
                   rightFits = right <= drawn->second.x - kBeside + (wasBeside > 0 ? hold : 0.0f);
        if (leftFits || rightFits) {
            const bool onLeft = wasBeside < 0 && leftFits    ? true
                                : wasBeside > 0 && rightFits ? false
                                                             : leftFits && (!rightFits || at.x - left <= right - at.x);
            const float x = onLeft ? left : right;
            // Along the ground across the picture, as far as the balloon goes aside; and no higher than the thing.
            const float acrossX = seen(world + Vec3(1.0f, 0.0f, 0.0f)).x - at.x,
                        acrossZ = seen(world + Vec3(0.0f, 0.0f, 1.0f)).x - at.x;
            const float across = acrossX * acrossX + acrossZ * acrossZ;
            if (across > 1e-6f) {
                const float shift = (x - at.x) / across;
                const float lower = std::min((thingTop - kBeside - at.y) * up, 0.0f);
                standsBeside(onLeft ? -1 : 1);
                return world + Vec3(acrossX * shift, lower / perStep, acrossZ * shift);
            }
        }
    }
    return world + Vec3(0.0f, needed / perStep, 0.0f);
}

/// Once the press has been answered, or dropped, nothing is held.
void ReleaseHeldPress() {
    Windows& w = windows();
    const bool delivered = engine::HasIndex(state().BalloonPressFlg, w.heldSlot) && state().BalloonPressFlg[w.heldSlot];
    if (PressPending() || delivered) return;
    w.heldSlot = -1;
    w.heldTarget.reset();
    w.heldDropped = false;
}

}  // namespace

void Init() {
    State& s = state();
    s.NaviSrchTbl = {};
    s.NaviWinInfo = {};
    windows().pNaviWin = FieldGUIManager::GUISmallMsg();
    windows().pBalloon = FieldGUIManager::GUIBalloon();
    s.NaviWinPressFlg = false;
    ResetBalloonPressFlg();
    s.BalloonPressNum = -1;
    s.AreaCircleNum = -1;
    UseNaviAreaCircle(-1.0f);
    const Link<CTaru> taru = kx_ctrl::pGetActiveTaru();
    if (taru && taru->GetStatus() == CTaru::BRL::BRL_HOLD) {
        navi_use = 103;
    } else {
        navi_use = 0;
        kx_ctrl::state().naviInfo_buf = {};
    }
    s.mDoorExist = 0;
    DropHeldPress();
    windows().taken.reset();
    windows().stillAt.reset();
    windows().unoffered.clear();
    windows().stopReach.reset();
}

int Update(kxCScene& scene, Vec3 position, Vec3 velocity, std::span<CSceneEventData> events, int chk_move, int hmode) {
    if (DebugDefs::UI_FIELDUx_SCENE_OFF || kx_ctrl::MainViewMode == kx_ctrl::MAINVIEW_EYE) return NAVI_NONE;
    State& s = state();
    windows().searched = true;
    windows().searchedMode = hmode;
    windows().pushedLadderFoot.reset();
    HoldTouchedTarget(position);
    NoteTouched();
    // The hero is steered in the frame in which the finger comes off the pad, as he takes his last step in it, but the
    // player has let go: a balloon on show as the finger lifts stays there for a tap that follows at once.
    const Link<VirtualPadDir8> pad = FieldGUIManager::GUIPad();
    const bool padSteers = pad && pad->isOperating;
    const bool steered = padSteers || velocity.x != 0.0f || velocity.z != 0.0f;
    windows().unsteered = padSteers ? !pad->IsHeldOperating() : !steered;
    windows().heroAt = position;
    if (steered) windows().turnedByHand = false;
    if (CameraTurnedByHand(scene)) windows().turnedByHand = true;
    // While the player steers the hero, only what the balloons showed as this search begins, and what it opens, is
    // remembered: the hero's last step, or the camera easing round after it, may sweep one out of sight, and that one
    // stays on offer while it is in the picture; one that went before the finger lifted does not come back. Where the
    // hero stood as each still on show was last seen is kept: the camera that follows him may have taken it out of
    // sight since the last search.
    if (steered) {
        std::vector<Windows::Offered> before = std::exchange(windows().offered, {});
        NoteOffered(scene);
        for (Windows::Offered& o : windows().offered) {
            const auto was = std::ranges::find_if(
                before, [&](const Windows::Offered& b) { return SameTarget(b, o.villager, o.npc_id, o.pos); });
            if (!o.seenFrom && was != before.end()) o.seenFrom = was->seenFrom, o.seenAt = was->seenAt;
        }
    }
    std::vector<sNaviWinInfo> found;
    const int n = SearchNaviObeject(found, scene, position, velocity, events, chk_move, hmode);
    if (n == 0) {
        if (!(hmode >= 1 && hmode % 100 == 3)) {
            for (int i = 0; i < NAVIWIN_MAX; ++i) CloseNaviWindow(i, false);
        }
    } else {
        if (chk_move == 1 && pad && pad->isAnyMove()) BalloonReset(0);
        for (int i = 0; i < n; ++i) {
            const sNaviInfo& target = found[i].info;
            sNaviWinInfo& window = s.NaviWinInfo[i];
            if (CheckOpenNaviWindow(i) && SameLadderOffer(window.info, target)) {
                window.info = target;
            } else if (CheckOpenNaviWindow(i) && CmpNaviInfo(window.info, target)) {
                window.info.pos = target.pos;
                if (target.obj_type == eNaviObj::MAPEVENT && target.edata &&
                    !SamePlace(target.pos, target.edata->matPos())) {
                    Debug::Log("Wrong pos");
                }
            } else {
                CloseNaviWindowChg(i, false);
                OpenNaviWindow(target, scene, i);
            }
            window.camnear = found[i].camnear;
            if (target.edata && target.edata->balloon_off && CheckOpenNaviWindow(i)) {
                CloseNaviWindow(i, false);
            } else if (const Link<Balloon> balloon = windows().pBalloon) {
                balloon->UpdateNearNo(i, i, window.camnear);
                balloon->SetSeenThrough(i, SeenThrough(target, scene));
            }
        }
        for (int i = n; i < NAVIWIN_MAX; ++i) {
            if (CheckOpenNaviWindow(i)) CloseNaviWindow(i, false);
        }
    }
    AnswerHeldPress(scene, position);
    windows().playerPressing = PlayerPressing() || s.NaviWinPressFlg ||
                               std::ranges::any_of(s.BalloonPressFlg, [](bool pressed) { return pressed; });
    s.BalloonPressNum = -1;
    s.AreaCircleNum = -1;
    int result = NAVI_NONE;
    std::array<bool, NAVIWIN_MAX> passedOver{};  // pressed, but another window's answer came first
    for (int i = 0; i < NAVIWIN_MAX; ++i) {
        const int r = UpdateNaviWindow(scene, position, chk_move, i);
        if (r != NAVI_NONE && result == NAVI_NONE) {
            result = r;
            s.BalloonPressNum = i;
        } else if (r == NAVI_BALLOON_PRESS) {
            passedOver[i] = true;
        }
    }
    windows().playerPressing = false;
    // A press that the frame passes over is not answered later: its balloon is offered afresh.
    for (int i = 0; i < NAVIWIN_MAX; ++i) {
        if (passedOver[i]) GiveBackPress(i);
    }
    ReleaseHeldPress();
    NoteOffered(scene);
    // Only a balloon's own press names its window through the balloons.
    if (result == NAVI_BALLOON_PRESS) {
        if (const Link<Balloon> balloon = windows().pBalloon) s.BalloonPressNum = balloon->pressIndex;
    }
    return result;
}

int SearchNaviObeject(std::vector<sNaviWinInfo>& list, kxCScene& scene, Vec3 position, Vec3 velocity,
                      std::span<CSceneEventData> events, int chk_move, int hmode) {
    State& s = state();
    list.clear();
    int count = 0;
    SearchMapFunction(count, scene, position, velocity, events);
    if (hmode != 0) {
        if (hmode != 103) return 0;
        sNaviWinInfo& can = list.emplace_back();
        can.info = kx_ctrl::state().naviInfo_buf;
        can.info.type = eNaviType::NAVI;
        can.info.kind = eNaviKind::JNAGE;
        can.status = eNaviStatus::NONE;
        return 1;
    }
    SearchPartsThrow(count, scene, position);
    SearchPartsPush(count, scene, position);
    if (kx_ctrl::MainViewMode != kx_ctrl::MAINVIEW_FENNIK) SearchNpc(count, scene, position, chk_move);

    const std::span<sNaviSrchInfo> table = std::span(s.NaviSrchTbl).first(std::min(count, NAVISRCH_MAX));
    ExchangeSort(table, [](const sNaviSrchInfo& e) { return e.dis; });
    const int kept = std::min(engine::Count(table), NAVIWIN_MAX);

    struct ByCamera {
        float dis;
        int index;
    };
    std::vector<ByCamera> camera;
    const Ref<CCameraControl> active = scene.GetActiveCamera();
    const Vec3 eye = active ? active->GetPos() : Vec3();
    for (int i = 0; i < kept; ++i) {
        table[i].index = i;
        camera.push_back({glm::distance(eye, table[i].info.pos), i});
    }
    ExchangeSort(std::span(camera), [](const ByCamera& c) { return c.dis; });
    for (int i = 0; i < kept; ++i) {
        sNaviWinInfo& window = list.emplace_back();
        window.info = table[i].info;
        window.status = eNaviStatus::NONE;
        for (int rank = 0; rank < kept; ++rank) {
            if (camera[rank].index == i) window.camnear = rank;
        }
        if (window.info.obj_type == eNaviObj::MAPEVENT && window.info.edata) {
            window.info.edata = MakeRef<CSceneEventData>(*window.info.edata);
        }
    }
    return kept;
}

int SearchMapFunction(int& count, kxCScene& scene, Vec3 position, Vec3 velocity, std::span<CSceneEventData> events) {
    State& s = state();
    const int collected = scene.GetMapEvent(position, CMap::ACTION, events, static_cast<float>(kEventRange));
    bool door = false;
    const bool fennik = kx_ctrl::MainViewMode == kx_ctrl::MAINVIEW_FENNIK;
    for (int i = 0; i < collected; ++i) {
        CSceneEventData& e = events[i];
        e.balloon_off = false;
        const int number = e.param.no();
        const Windows::Offered* shown = OfferedEventAt(e.matPos());
        const bool touched = TouchedEventAt(e.matPos());
        if (fennik) {
            if (!InSightOrShown(scene, e.matPos(), kFennikSightHeight, shown, touched)) continue;
        } else if (door) {
            if (!InSightOrShown(scene, e.matPos(), kSightHeight, shown, touched)) continue;
        } else {
            bool isDoor = false;
            if (e.m_distance < kDoorReach && IsDoor(number)) {
                door = isDoor = true;
                const bool same = s.mDoorExist != 0 && s.mDoorEventData.param.funceventstr == e.param.funceventstr;
                s.mDoorExist = same ? 2 : 1;
                if (s.mDoorExist == 1) s.mDoorEventData = e;
            }
            if (!InSightOrShown(scene, e.matPos(), kSightHeight, shown, touched)) {
                if (!isDoor) continue;
                e.balloon_off = true;
            }
        }
        if (number == 800 && OpenedChest(scene, e)) continue;
        if (!Reachable(scene, e, position) || LadderHeadBehind(scene, e, position)) continue;

        const std::optional<std::string> name = e.GetFuncName();
        // The ladder check clears a ladder's record that it is handed, and fills it only when the player pushes into
        // the ladder; the offer keeps its own record otherwise.
        const auto pushedIntoLadder = [&] {
            CSceneEventData pushed = e;
            if (!kx_ctrl_ext::CheckLadderFunctionPoint(&scene, &pushed, position, velocity)) return false;
            e = pushed;
            if (e.param.type == EventTypeFlag::EV_LADDER_B) windows().pushedLadderFoot = e;
            return true;
        };
        eNaviKind kind = eNaviKind::DEBUG;
        if (StartsWith(name, "door") || StartsWith(name, "din") || StartsWith(name, "dout"))
            kind = eNaviKind::DOOR;
        else if (StartsWith(name, "ibox_func"))
            kind = eNaviKind::TAKARA;
        else if (StartsWith(name, "tansu") || StartsWith(name, "tance"))
            kind = eNaviKind::TANSU;
        else if (StartsWith(name, "fuda"))
            kind = eNaviKind::FUDA;
        else if (pushedIntoLadder()) {
            kind = e.param.type == EventTypeFlag::EV_LADDER_B ? eNaviKind::LADDER_B : eNaviKind::LADDER_T;
        } else if (IsMapFunctionFennikExtra(scene, name)) {
            kind = eNaviKind::FENNIKEXTRA;
        }
        if (SetNaviWinTbl(count, kind, eNaviObj::MAPEVENT, e.m_distance, 0, e.matPos(), e)) ++count;
    }
    if (!door) {
        s.mDoorExist = 0;
        s.mDoorEventData = {};
    }
    return collected;
}

int SearchPartsThrow(int& count, kxCScene& scene, Vec3 position) {
    const Ref<CCharacter2> chara = scene.GetControlChara();
    kx_ctrl_ext::SearchEnableThrowObj(&scene, chara.get(), kThrowRange);
    int added = 0;
    for (const Ref<CMapParts>& parts : kx_ctrl_ext::GetMapPartsList()) {
        // What can be lifted lies within the hero's reach, at his feet. A camera that walls, posts or a turn bring in
        // close to him sees it well off its axis, though it shows it plainly: it is offered wherever it is seen.
        const Vec3 at = parts->GetPosition();
        const bool seen = InSightCheck(scene, at, kSightHeight) || InPictureCheck(at, kSightHeight);
        if (!seen && !TouchedPart(*parts)) continue;
        const std::string& name = parts->GetName();
        eNaviKind kind = eNaviKind::DEBUG;
        if (name.starts_with("p_tsubo"))
            kind = eNaviKind::TSUBO;
        else if (name.starts_with("p_taru") || name.starts_with("p_kibako"))
            kind = eNaviKind::TARU;
        else if (name.starts_with("p_joro"))
            kind = eNaviKind::JYORO;
        const float distance = glm::distance(position, parts->GetPosition());
        if (SetNaviWinTbl(count, kind, eNaviObj::MAPPARTS, distance, 0, parts->GetPosition(), parts)) ++count, ++added;
    }
    return added;
}

int SearchPartsPush(int& count, kxCScene& scene, Vec3 position) {
    const Ref<CCharacter2> chara = scene.GetControlChara();
    kx_ctrl_ext::SearchEnablePushObj(&scene, chara.get(), position, chara ? chara->GetVelo() : Vec3(), kPushRange);
    int added = 0;
    for (const Ref<CMapParts>& parts : kx_ctrl_ext::GetMapPartsList()) {
        if (!InSightCheck(scene, parts->GetPosition(), kSightHeight)) break;
        const float distance = glm::distance(position, parts->GetPosition());
        if (!SetNaviWinTbl(count, eNaviKind::PUSH, eNaviObj::PUSH, distance, 0, parts->GetPosition(), parts)) continue;
        state().NaviSrchTbl[count].info.obj_name = parts->GetName() + "(obj2)";
        ++count, ++added;
    }
    return added;
}

int SearchNpc(int& count, kxCScene& scene, Vec3 position, int chk_move) {
    int counter = 0;
    npcload::CheckNPCTalkID2(scene, 0.0f, counter, TALK_SRANGE);
    const std::vector<int>& ids = npcload::NpcSearchList();
    const std::vector<int>& counters = npcload::NpcCounterList();
    Windows& w = windows();
    // A move, or a talk or a menu since the stop, ends it; so does a hero carried off the spot while the search did
    // not run.
    if (chk_move != 0 || fst_move == 0 || (w.stopReach && glm::distance(w.stoppedAt, position) > kEasedOffDrift))
        w.stopReach.reset();
    const bool stopping = chk_move == 0 && fst_move != 0 && !w.stopReach;
    if (stopping) w.stopReach.emplace(), w.stoppedAt = position;
    int added = 0;
    for (int i = 0; i < engine::Count(ids); ++i) {
        const int id = ids[i];
        const Ref<CCharacter2> villager = scene.GetCharacter(id);
        if (!villager) continue;
        const int unique = scene.GetVillagerMan().ConvertCharaIDtoUniqueID(id);
        const auto record = scene.GetVillagerMan().GetVillagerInfoUniqueID(unique);
        const float radius = record && record->autotalk_r > 0.0f ? record->autotalk_r * ConsoleScale : TALK_RAD;
        const float distance = glm::distance(position, villager->GetPosition());
        // Who is in reach as the hero stops counts whether or not the camera has him in sight yet.
        if (stopping && distance < radius) w.stopReach->push_back(id);
        if (w.stopReach && distance >= radius) std::erase(*w.stopReach, id);
        if (!InSightOrShown(scene, villager->GetPosition(), kSightHeight, OfferedVillager(id), TouchedVillager(id)))
            continue;
        if (!record && chk_move == 0) Debug::Log("Canot find unique_id=", unique, " : npc_id=", id);
        const int near = distance < radius ? 1 : 0;
        if (!SetNaviWinTbl(count, eNaviKind::NPC, eNaviObj::MAPPARTS, distance, near, villager->GetPosition()))
            continue;
        sNaviInfo& entry = state().NaviSrchTbl[count].info;
        entry.npc_id = id;
        entry.counter = engine::HasIndex(counters, i) ? counters[i] : 0;
        ++count, ++added;
    }
    return added;
}

bool CheckOpenNaviWindow(int n) {
    if (DebugDefs::UI_FIELDUx_SCENE_OFF || !engine::HasIndex(state().NaviWinInfo, n)) return false;
    return state().NaviWinInfo[n].status != eNaviStatus::NONE;
}

std::string TargetName(const sNaviInfo& info) {
    if (info.kind == eNaviKind::NPC) return fmt::format("npc {}", info.npc_id);
    std::string name;
    if (info.obj_type == eNaviObj::MAPEVENT)
        name = info.edata ? info.edata->GetFuncName().value_or("an event point") : "an event point";
    else
        name = info.mparts ? info.mparts->GetName() : "a part";
    return fmt::format("{} at {}", name, Spot(info.pos));
}

bool CmpNaviInfo(const sNaviInfo& a, const sNaviInfo& b) {
    if (a.type != b.type || a.kind != b.kind) return false;
    if (a.kind == eNaviKind::NPC) return a.npc_id == b.npc_id;
    for (const sNaviInfo* info : {&a, &b}) {
        if (info->obj_type == eNaviObj::MAPEVENT && info->edata && !SamePlace(info->pos, info->edata->matPos())) {
            Debug::Log(info == &a ? "Wrong2" : "Wrong3");
            return false;
        }
    }
    return a.near_stat == b.near_stat && SamePlace(a.pos, b.pos);
}

bool OpenNaviWindow(const sNaviInfo& info, kxCScene& scene, int n) {
    State& s = state();
    if (!engine::HasIndex(s.NaviWinInfo, n) || s.NaviWinInfo[n].status != eNaviStatus::NONE) return false;
    sNaviWinInfo& window = s.NaviWinInfo[n];
    window.info = info;
    if (info.obj_type == eNaviObj::MAPEVENT && info.edata && !SamePlace(info.pos, info.edata->matPos())) {
        Debug::Log("Wrong open");
    }
    if (info.type == eNaviType::NAVI) {
        SetAnyTouchNavi(true);
        if (const Link<FieldGUISmallMessage> message = windows().pNaviWin) {
            message->SetPressOKDelegate(dgCallbackNaviWinPressOk);
            message->Open(GetNaviWindowMessage(scene, n), GetNaviWindowBtn(n) != 0, GetNaviWindowCaption());
        }
        window.status = eNaviStatus::NAVI;
        return true;
    }
    if (const Link<Balloon> balloon = windows().pBalloon) {
        balloon->SetPressDelegate(dgCallbackBalloonPress, n);
        balloon->SetDisplayType(static_cast<Balloon::BalloonType>(GetBalloonType(n)), n, info.outside);
        const std::optional<Windows::Offered>& taken = windows().taken;
        balloon->SetOffersPressedAgain(n,
                                       taken && SameTarget(*taken, info.kind == eNaviKind::NPC, info.npc_id, info.pos));
        balloon->EnableDisplay(true, n, false);
    }
    window.status = eNaviStatus::BALLOON;
    engine::trace::Line(engine::trace::Channel::Balloon, "window {} opens a balloon for {}", n,
                        TargetName(window.info));
    return true;
}

bool CloseNaviWindow(int n, bool quick) {
    State& s = state();
    if (!engine::HasIndex(s.NaviWinInfo, n)) return false;
    sNaviWinInfo& window = s.NaviWinInfo[n];
    bool changed = false;
    if (window.status == eNaviStatus::BALLOON) {
        ShowBalloon(n, false, quick);
        changed = true;
    } else if (window.status == eNaviStatus::NAVI) {
        SetAnyTouchNavi(false);
        CloseSmallMessage();
        changed = true;
    }
    if (changed) {
        engine::trace::Line(engine::trace::Channel::Balloon, "window {} of {} closes{}", n, TargetName(window.info),
                            quick ? " at once" : "");
    }
    window.status = eNaviStatus::NONE;
    // Only a villager's window has the ring: the entry of anything else may still hold the number of a villager that
    // it offered in an earlier frame, whose ring it is not to close.
    if (window.info.kind == eNaviKind::NPC && s.Circle_npc_id == window.info.npc_id) {
        UseNaviAreaCircle(AreaCircle::kDefaultRadius);
        if (s.Circle_npc_id > 0) {
            if (const Link<AreaCircle> ring = balloonState().NaviAreaCircle) ring->SetState(AreaCircle::State::Close);
            s.Circle_npc_id = -1;
        }
    }
    s.baloon_ptn = -1;
    return changed;
}

bool CloseNaviWindowChg(int n, bool quick) {
    State& s = state();
    s.baloon_ptn = -1;
    if (!engine::HasIndex(s.NaviWinInfo, n) || s.NaviWinInfo[n].status == eNaviStatus::NONE) return false;
    sNaviWinInfo& window = s.NaviWinInfo[n];
    if (window.status == eNaviStatus::BALLOON)
        ShowBalloon(n, false, quick);
    else
        CloseSmallMessage();
    window.status = eNaviStatus::NONE;
    return true;
}

namespace {

/// Whether the villager of window n may start his talk by himself with a hero who stands in his reach: the hero came to
/// a stand in that reach and stands there still, or, having stood already, sees him come up, on the picture, with
/// nothing else on offer. With another balloon on show the player may be reaching for it, and one from out of the
/// picture is not seen coming: his balloon is there to be tapped. Where no search of villagers ran as the hero stopped,
/// who is in reach now is taken as who was.
bool MayTalkBySelf(int n) {
    const std::optional<std::vector<int>>& reach = windows().stopReach;
    const sNaviWinInfo& window = state().NaviWinInfo[n];
    if (!reach || std::ranges::find(*reach, window.info.npc_id) != reach->end()) return true;
    for (int i = 0; i < NAVIWIN_MAX; ++i) {
        if (i != n && state().NaviWinInfo[i].status != eNaviStatus::NONE) return false;
    }
    return InPictureCheck(window.info.pos, SightHeight());
}

}  // namespace

int UpdateNaviWindow(kxCScene& scene, Vec3 position, int chk_move, int n) {
    State& s = state();
    s.baloon_ptn = -1;
    if (!engine::HasIndex(s.NaviWinInfo, n)) return NAVI_NONE;
    sNaviWinInfo& window = s.NaviWinInfo[n];
    int result = NAVI_NONE;
    const bool villager = window.info.kind == eNaviKind::NPC;
    if (window.status == eNaviStatus::BALLOON) {
        const Link<Balloon> balloon = windows().pBalloon;
        const Link<engine::Camera> stageCamera =
            App::cameraManager ? App::cameraManager->GetActiveStageCamera() : nullptr;
        if (balloon && stageCamera) {
            // Carried off the picture's edge by the camera's ease, it leans in against that edge, and so stays where it
            // stood under a finger that went down on it there.
            const Windows::Offered* offered = villager ? OfferedVillager(window.info.npc_id)
                                              : window.info.obj_type == eNaviObj::MAPEVENT
                                                  ? OfferedEventAt(window.info.pos)
                                                  : nullptr;
            const bool eased =
                !InPictureCheck(window.info.pos, SightHeight()) && EasedOff(offered, window.info.pos, SightHeight());
            balloon->SetLeanIn(n, eased || (balloon->IsTouchHeld(n) && balloon->LeansIn(n)));
            Vec3 world = Conversion::KX3ToStagePos(RepositionBalloonPos(n, window.info.pos));
            balloon->SetHead(villager ? HeadOnScreen(*stageCamera, window.info) : std::nullopt, n);
            if (!villager)
                world = ClearOfHero(scene, *stageCamera, n, world, Conversion::KX3ToStagePos(window.info.pos),
                                    balloon->ReachBelow(n), balloon->ReachAcross(n));
            balloon->SetPosition(Utility::WorldToTouchGUIForDownResolution(*stageCamera, world), n);
        }
        const auto pattern = [&](Balloon::BalloonPtn ptn, int code) {
            if (balloon) balloon->ChangeBalloonPtn(ptn, n);
            s.baloon_ptn = code;
        };
        if (!villager) {
            if (window.info.near_stat == 0)
                pattern(Balloon::BalloonPtn::A, 2);
            else
                pattern(Balloon::BalloonPtn::B, 3);
        } else {
            const int unique = scene.GetVillagerMan().ConvertCharaIDtoUniqueID(window.info.npc_id);
            const auto record = scene.GetVillagerMan().GetVillagerInfoUniqueID(unique);
            const float radius = record && record->autotalk_r > 0.0f ? record->autotalk_r * ConsoleScale : 0.0f;
            const float r2 = radius > 0.0f ? radius * radius : TALK_RAD2;
            const Vec3 d = window.info.pos - position;
            const float d2 = glm::dot(d, d);
            // A finger that goes from the pad to the camera's bar as the hero stops turns the camera: that stop
            // starts no talk, nor does standing on there, until he walks again.
            if (chk_move == 0 && d2 < r2 && fst_move != 0 && CameraBarHeld()) {
                fst_move = 0;
                engine::trace::Line(engine::trace::Channel::Balloon,
                                    "npc {} is not talked to: the camera's bar is held", window.info.npc_id);
            }
            if (VillTalkId_jn != window.info.npc_id && chk_move == 0 && d2 < r2 && fst_move != 0 &&
                !windows().playerPressing && MayTalkBySelf(n)) {
                if (balloon) balloon->Press(n, true);
                MessageWindow::HoldTapsUntil(engine::clock::RealTime() + kStopTalkReachSec);
                engine::trace::Line(engine::trace::Channel::Balloon, "npc {} starts his own talk", window.info.npc_id);
                result = NAVI_AUTO_TALK;
            }
            if (d2 < r2 && VillTalkId_jn == -1 && (chk_move != 0 || fst_move != 0))
                pattern(Balloon::BalloonPtn::B, 1);
            else
                pattern(Balloon::BalloonPtn::A, 0);
        }
    } else if (window.status == eNaviStatus::NAVI) {
        s.baloon_ptn = 4;
    }

    if (villager && window.status != eNaviStatus::NONE && s.AreaCircleNum == -1) {
        const Ref<CCharacter2> villagerChara = scene.GetCharacter(window.info.npc_id);
        if (s.Circle_npc_id != window.info.npc_id && villagerChara && scene.GetControlChara()) {
            const int unique = scene.GetVillagerMan().ConvertCharaIDtoUniqueID(window.info.npc_id);
            const auto record = scene.GetVillagerMan().GetVillagerInfoUniqueID(unique);
            const float height = record ? record->circle_h : 0.0f;
            UseNaviAreaCircle(record ? record->autotalk_r : -1.0f);
            if (const Link<AreaCircle> ring = balloonState().NaviAreaCircle) {
                ring->Attach(*villagerChara, height);
                ring->SetState(AreaCircle::State::Open);
            }
            s.Circle_npc_id = window.info.npc_id;
        }
        s.AreaCircleNum = n;
    }

    if (s.NaviWinPressFlg) {
        s.NaviWinPressFlg = false;
        result = NAVI_OK_PRESS;
    } else if (s.BalloonPressFlg[n]) {
        s.BalloonPressFlg[n] = false;
        result = NAVI_BALLOON_PRESS;
    }
    if (auto_event == 1) auto_event = result == NAVI_NONE ? 2 : 0;
    return result;
}

int UpdatePushing(kxCScene& scene, Vec3 position, int n) {
    State& s = state();
    if (navi_use != 1003 || !engine::HasIndex(s.NaviWinInfo, n)) return NAVI_NONE;
    sNaviWinInfo& window = s.NaviWinInfo[n];
    if (window.status == eNaviStatus::NAVI && window.info.type == eNaviType::NAVI &&
        window.info.kind == eNaviKind::PUSH) {
        window.info.pos = position;
    } else {
        if (CheckOpenNaviWindow(n)) CloseNaviWindow(n, false);
        sNaviInfo push = window.info;
        push.type = eNaviType::NAVI;
        push.kind = eNaviKind::PUSH;
        OpenNaviWindow(push, scene, n);
    }
    if (s.NaviWinPressFlg) {
        s.NaviWinPressFlg = false;
        return NAVI_OK_PRESS;
    }
    return NAVI_NONE;
}

void ClosePushWindow() {
    for (int n = 0; n < NAVIWIN_MAX; ++n) {
        const sNaviWinInfo& window = state().NaviWinInfo[n];
        if (window.status != eNaviStatus::NAVI || window.info.kind != eNaviKind::PUSH) continue;
        CloseNaviWindow(n, true);
        // Gone at once rather than shrinking away: what ends a push is most often an event whose line opens in this
        // very frame, and a prompt still shrinking there reads as the question standing over the line.
        if (const Link<FieldGUISmallMessage> message = windows().pNaviWin) message->Visible(false);
    }
}

void SetmAutoEventData(const Ref<CFuncPoint>& point, const MapEventInfo& info, Vec3 position) {
    CSceneEventData& e = state().mAutoEventData;
    e = {};
    if (point) {
        e.pos = point->GetFuncPos();
        e.rot = point->GetFuncRot();
        e.scale = point->GetFuncScale();
        if (const Link<CFuncEventData> data = point->event_data()) e.param = *data;
        e.SetFuncPoint(point);
    }
    e.info.Copy(info);
    e.m_distance = glm::distance(position, e.matPos());
}

void UseNaviAreaCircle(float radius) {
    BalloonState& b = balloonState();
    if (!b.NaviAreaCircle) {
        b.NaviAreaCircle = AreaCircle::Create();
        state().Circle_npc_id = -1;
    }
    if (b.NaviAreaCircle) b.NaviAreaCircle->circleRadius = radius <= 0.0f ? AreaCircle::kDefaultRadius : radius;
}

void ResetBalloonPressFlg() { state().BalloonPressFlg.fill(false); }

void DropHeldPress() {
    Windows& w = windows();
    w.heldSlot = -1;
    w.heldTarget.reset();
    w.heldDropped = PressPending();
}

bool IsHeldPress(int slot) {
    const Windows& w = windows();
    return w.heldTarget && w.heldSlot == slot;
}

bool TakeDroppedPress() { return std::exchange(windows().heldDropped, false); }

void NoteTakenPress(int slot) {
    Windows& w = windows();
    if (!IsHeldPress(slot) && !engine::HasIndex(state().NaviWinInfo, slot)) return;
    const sNaviInfo& info = IsHeldPress(slot) ? *w.heldTarget : state().NaviWinInfo[slot].info;
    w.taken = Windows::Offered{info.kind == eNaviKind::NPC, info.npc_id, info.pos};
}

void ForgetOffered() { windows().offered.clear(); }

void BalloonReset(int flag) {
    if (const Link<Balloon> balloon = windows().pBalloon) balloon->Reset(flag != 0);
}

namespace {

std::string_view YesNo(bool b) { return b ? "yes" : "no"; }

/// What stands in the hero's reach for the search: its name and spot, and either the test that drops it with the
/// values that test read, or nothing when a window offers it.
struct Reached {
    std::string target;
    bool offered = true;
    std::string test;
    std::string values;
};

/// The window that offers it, or -1.
int WindowOf(const std::function<bool(const sNaviInfo&)>& same) {
    const auto& table = state().NaviWinInfo;
    for (int n = 0; n < engine::Count(table); ++n) {
        if (table[n].status != eNaviStatus::NONE && same(table[n].info)) return n;
    }
    return -1;
}

/// Whether the balloon of an open window is on the screen; when not, says why in `r`.
bool BalloonOnShow(Reached& r, int n) {
    if (state().NaviWinInfo[n].status != eNaviStatus::BALLOON) return true;
    const Link<Balloon> balloon = windows().pBalloon;
    if (!balloon) return true;  // no field interface to show it on
    const bool shown = balloon->IsDisplay(n);
    const bool active = balloon->object().activeInScene();
    if (shown && active) return true;
    r.offered = false;
    r.test = fmt::format("window {} holds it, but its balloon is not on show", n);
    r.values = fmt::format("the balloons {}, balloon {} displayed {}", active ? "on" : "off", n, YesNo(shown));
    return false;
}

std::string SightValues(kxCScene& scene, Vec3 at) {
    return fmt::format("sight {:.0f} deg against {:.0f}, in the picture {}", SightDegrees(scene, at, kSightHeight),
                       kInSightDegrees, YesNo(InPictureCheck(at, kSightHeight) != 0));
}

/// Why the search of this frame left it out: the first test that fails. When none does, it was ranked out of the
/// windows or its window went.
std::string DroppedBy(std::string_view failed, int hmode, bool searched) {
    if (!searched) return "no search in this frame";
    if (hmode != 0) return fmt::format("the search's mode {}", hmode);
    if (!failed.empty()) return std::string(failed);
    const bool full = std::ranges::none_of(
        state().NaviWinInfo, [](const sNaviWinInfo& window) { return window.status == eNaviStatus::NONE; });
    return full ? "every window taken by nearer targets" : "no test, yet no window shows it";
}

void Liftables(std::vector<Reached>& out, kxCScene& scene, Vec3 hero, int hmode, bool searched) {
    const float reach = kThrowRange * 20.0f;
    for (const Ref<CMapParts>& parts : kx_ctrl_ext::CollectPlaceParts(scene, kx_ctrl_ext::kLiftFiles)) {
        if (!parts || !parts->IsEnable()) continue;
        const Vec3 at = parts->GetPosition();
        const float distance = glm::distance(hero, at);
        if (distance >= reach) continue;
        Reached& r = out.emplace_back();
        r.target = fmt::format("{} at {}", parts->GetName(), Spot(at));
        if (const int n = WindowOf([&](const sNaviInfo& info) { return info.mparts.get() == parts.get(); }); n >= 0) {
            BalloonOnShow(r, n);
            continue;
        }
        r.offered = false;
        const bool wall = kx_ctrl_ext::GetObjSearchObstacle(hero, at, parts->GetName(), kx_ctrl_ext::kLiftSearchHeight);
        const bool seen = InSightCheck(scene, at, kSightHeight) || InPictureCheck(at, kSightHeight);
        r.test = DroppedBy(wall ? "the wall test" : !seen ? "the sight test" : "", hmode, searched);
        r.values = fmt::format("distance {:.1f} against {:.0f}, a wall between {}, {}", distance, reach, YesNo(wall),
                               SightValues(scene, at));
    }
}

void EventPoints(std::vector<Reached>& out, kxCScene& scene, Vec3 hero, int hmode, bool searched) {
    std::vector<CSceneEventData> events(kx_ctrl::EVENT_DATA_NUM);
    // The search takes a walk-in point under the hero's feet as the event to run next. The trace only looks: traced
    // in a frame in which the navigator does not search, a still hero would otherwise be walked into it.
    const int walkedIn = auto_event;
    const CSceneEventData walkedInto = state().mAutoEventData;
    const int found = scene.GetMapEvent(hero, CMap::ACTION, events, static_cast<float>(kEventRange));
    auto_event = walkedIn;
    state().mAutoEventData = walkedInto;
    for (CSceneEventData& e : std::span(events).first(found)) {
        const Vec3 at = e.matPos();
        Reached& r = out.emplace_back();
        r.target = fmt::format("{} at {}", e.GetFuncName().value_or("an event point"), Spot(at));
        const int n = WindowOf(
            [&](const sNaviInfo& info) { return info.obj_type == eNaviObj::MAPEVENT && SamePlace(info.pos, at); });
        if (n >= 0) {
            BalloonOnShow(r, n);
            continue;
        }
        r.offered = false;
        const bool seen = InSightOrShown(scene, at, kSightHeight, OfferedEventAt(at), TouchedEventAt(at));
        const bool opened = e.param.no() == 800 && OpenedChest(scene, e);
        const bool reachable = Reachable(scene, e, hero);
        const char* failed = !seen && !IsDoor(e.param.no())     ? "the sight test"
                             : opened                           ? "the open chest test"
                             : !reachable                       ? "the way test"
                             : LadderHeadBehind(scene, e, hero) ? "the ladder head behind him"
                             : !seen                            ? "the sight test, which hides a door's balloon"
                                                                : "";
        r.test = DroppedBy(failed, hmode, searched);
        r.values = fmt::format("distance {:.1f}, event {}, the way free {}, {}", e.m_distance, e.param.no(),
                               YesNo(reachable), SightValues(scene, at));
    }
}

std::string NavigatorValues(kxCScene& scene, Vec3 hero, int hmode) {
    const Ref<CCharacter2> chara = scene.GetControlChara();
    const Link<VirtualPadDir8> pad = FieldGUIManager::GUIPad();
    std::string shown;
    for (const sNaviWinInfo& window : state().NaviWinInfo) {
        if (!shown.empty()) shown += "; ";
        shown += window.status == eNaviStatus::NONE ? "-" : TargetName(window.info);
    }
    const Windows& w = windows();
    const std::string hero_at =
        fmt::format("hero at {} facing {:.0f} deg", Spot(hero), chara ? glm::degrees(chara->GetRotation().y) : 0.0f);
    const std::string navigator =
        fmt::format("view {}, use {}, action {}, act stop {}, auto event {}, first move {}",
                    static_cast<int>(kx_ctrl::MainViewMode), hmode, navi_action, naviwinActStat, auto_event, fst_move);
    const std::string pad_state =
        fmt::format("pad held {}, any move {}", YesNo(pad && pad->isOperating), YesNo(pad && pad->isAnyMove()));
    return fmt::format("{}; {}; {}; windows [{}]; held press slot {}, ring npc {}", hero_at, navigator, pad_state,
                       shown, w.heldSlot, state().Circle_npc_id);
}

}  // namespace

void TraceUnoffered(kxCScene& scene) {
    Windows& w = windows();
    const bool searched = std::exchange(w.searched, false);
    if (!engine::trace::On(engine::trace::Channel::Balloon)) return;
    const Ref<CCharacter2> chara = scene.GetControlChara();
    const Vec3 hero = chara ? chara->GetPosition() : Vec3();
    const auto level = [](Vec3 v) { return Vec2(v.x, v.z); };
    // Also while the pad is held with the hero pressed against what stands in his way: a player who walks him into a
    // pot or a barrel and keeps pushing looks for its balloon then.
    const bool still = chara && w.stillAt && glm::distance(level(*w.stillAt), level(hero)) < kStill;
    w.stillAt = chara ? std::optional(hero) : std::nullopt;
    if (!still) {
        w.unoffered.clear();
        return;
    }
    std::vector<Reached> reached;
    Liftables(reached, scene, hero, w.searchedMode, searched);
    EventPoints(reached, scene, hero, w.searchedMode, searched);
    std::map<std::string, std::string> now;
    for (const Reached& r : reached) {
        const auto before = w.unoffered.find(r.target);
        const bool known = before != w.unoffered.end();
        if (r.offered) {
            if (known && !before->second.empty())
                engine::trace::Line(engine::trace::Channel::Balloon, "{} is offered again", r.target);
        } else if (!known || before->second != r.test) {
            engine::trace::Line(engine::trace::Channel::Balloon, "no balloon for {} ({}): {}; {}", r.target, r.test,
                                r.values, NavigatorValues(scene, hero, w.searchedMode));
        }
        now[r.target] = r.test;
    }
    w.unoffered = std::move(now);
}

}  // namespace kx::cNaviWin

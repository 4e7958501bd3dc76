/*
 * Places the navigator's balloons on the screen, records presses on them, and runs one balloon for
 * each member who can be talked to in party talk. UpdatePartyTalk drives the latter: it fills the
 * search table from the party-talk screen, copies the entries into window records, matches those
 * against the slots in NaviWinInfo, then moves each balloon and collects its press. A callback
 * only sets BalloonPressFlg for its slot; the next update reads and clears it. Slot n of
 * NaviWinInfo and balloon n of the balloon control belong together throughout.
 */
#include "app/input/virtual_pad_dir8.hpp"
#include "app/mloop.hpp"
#include "app/scene/active_camera.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "chara/stage_character.hpp"
#include "engine/core/trace.hpp"
#include "engine/render/camera.hpp"
#include "field/chara/camera_control.hpp"
#include "field/chara/kx_ctrl.hpp"
#include "field/chara/navi_win.hpp"
#include "field/chara/navi_win_party.hpp"
#include "field/chara/navigator.hpp"
#include "field/chara/talk_party_member.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "port/conversion.hpp"
#include "port/debug.hpp"
#include "port/mg_calc.hpp"
#include "port/utility.hpp"
#include "ui/message/balloon/talk_balloon_control.hpp"

// The navigator's balloons: where they stand on the screen, their presses, and the balloons over the members in
// party talk.
namespace kx::cNaviWin {
namespace {

constexpr float kThingBalloonRise = 25.0f, kFennikBalloonDrop = 20.0f;
constexpr int kLiftUseKind = 3;  // a use whose last two digits are 3 keeps the windows open

Link<TalkBalloonControl> Balloons() { return FieldGUIManager::GUIBalloon(); }

bool HasSlot(int n) { return engine::HasIndex(state().NaviWinInfo, n); }

// Acts only on an open window. The talk screen is told by method name at once, while the flag
// waits for UpdatePartyTalkNaviWindow to report the press.
void PartyTalkBalloonPress(std::string_view methodName) {
    State& s = state();
    const Link<TalkBalloonControl> balloons = Balloons();
    const int slot = balloons ? balloons->pressIndex : -1;
    if (!HasSlot(slot) || !CheckOpenNaviWindow(slot)) return;
    TalkPartyMember::PressTalkButton(methodName);
    s.BalloonPressFlg[slot] = true;
}

// The table holds plain function pointers without arguments, so the member's number is fixed at
// compile time: Index 2 passes "PlayTouch2".
template <int Index>
void PartyTalkBalloonPressN() {
    PartyTalkBalloonPress(fmt::format("PlayTouch{}", Index));
}

constexpr std::array<void (*)(), 6> pressTalkTBL = {PartyTalkBalloonPressN<0>, PartyTalkBalloonPressN<1>,
                                                    PartyTalkBalloonPressN<2>, PartyTalkBalloonPressN<3>,
                                                    PartyTalkBalloonPressN<4>, PartyTalkBalloonPressN<5>};

}  // namespace

void CloseNaviWindow(bool quick) {
    for (int n = 0; n < NAVIWIN_MAX; ++n) {
        if (CheckOpenNaviWindow(n)) CloseNaviWindow(n, quick);
    }
    DropHeldPress();
}

// Works in game units, before any projection. A person at height 0 gets 30, or 42 if the drawn
// body reaches 42; in the Fennik view 20 is then taken off, leaving 10 or 22.
Vec3 RepositionBalloonPos(int n, Vec3 position) {
    const bool person = HasSlot(n) && state().NaviWinInfo[n].info.kind == eNaviKind::NPC;
    position.y += person ? kPersonBalloonRise : kThingBalloonRise;
    // The rise is a person's height without what stands on his head: one who is taller as drawn, by a tall hat or a
    // head of his own, has the balloon over that.
    if (person) {
        const Ref<CCharacter2> body = mloop::GetMainScene().GetCharacter(state().NaviWinInfo[n].info.npc_id);
        const auto drawn = body && body->stageCharacter ? body->stageCharacter->DrawnBounds() : std::nullopt;
        // The drawn bounds are in stage units and must be converted before they are compared with
        // a game height.
        if (drawn) position.y = std::max(position.y, Conversion::ToKX3PosY(drawn->max().y));
    }
    if (kx_ctrl::KxGetViewMode() == kx_ctrl::MAINVIEW_FENNIK) position.y -= kFennikBalloonDrop;
    return position;
}

// Each press on a valid slot is either noted as taken or given back. An index outside the slots
// returns before the dropped mark is looked at.
void dgCallbackBalloonPress() {
    const Link<TalkBalloonControl> balloons = Balloons();
    const int slot = balloons ? balloons->pressIndex : -1;
    if (!HasSlot(slot)) return;
    // What the balloon offered when it was touched answers, wherever its window has gone since.
    const bool dropped = TakeDroppedPress();
    if (!dropped && (IsHeldPress(slot) || CheckOpenNaviWindow(slot))) {
        engine::trace::Line(engine::trace::Channel::Balloon, "navigator takes the press of slot {} ({})", slot,
                            TargetName(state().NaviWinInfo[slot].info));
        NoteTakenPress(slot);
        state().BalloonPressFlg[slot] = true;
    } else {
        engine::trace::Line(engine::trace::Channel::Balloon, "navigator gives back the press of slot {}: {}", slot,
                            dropped ? "it was dropped" : "its window is closed");
        GiveBackPress(slot);
    }
}

// The villager is noted before the slot is closed, while its record still says whose balloon was
// showing. With baloon_ptn at 1 he becomes the one talked to last, so walking up to him does not
// start the talk again.
void NaviWinClean() {
    State& s = state();
    for (int n = 0; n < NAVIWIN_MAX; ++n) {
        const sNaviWinInfo& slot = s.NaviWinInfo[n];
        if (slot.status == eNaviStatus::BALLOON && slot.info.kind == eNaviKind::NPC && s.baloon_ptn == 1) {
            VillTalkId_jn = slot.info.npc_id;
            Debug::Log("VillTalkId_jn:", VillTalkId_jn);
        }
        CloseNaviWindow(n, true);
    }
    DropHeldPress();
}

void AdjustBalloonPos(int n, Vec3 offset) {
    if (const Link<TalkBalloonControl> balloons = Balloons())
        balloons->SetPosition(balloons->GetPosition(n) + offset, n);
}

// Entries are packed from 0. The count rises only after SetNaviWinTbl accepts an entry, so empty
// places in the screen's list and refused entries leave no gap.
bool SearchPartyTalkFunction(int& count, kxCScene& /*scene*/, Vec3 position, Vec3 /*velocity*/,
                             std::span<CSceneEventData> /*events*/, int /*chk_move*/) {
    balloonState().ridingHorseBarrowNaviIndex = -1;
    count = 0;
    const Link<TalkPartyMember> screen = TalkPartyMember::Get();
    if (!screen) return false;
    for (int i = 0; i < engine::Count(screen->edataPT); ++i) {
        const TalkPartyMember::EData& member = screen->edataPT[i];
        if (member.charaID == -1) continue;
        const float distance = mg_calc::mgDistVector(position, member.charaPos);
        if (!SetNaviWinTbl(count, eNaviKind::NPC, eNaviObj::MAPPARTS, distance, 1, member.charaPos)) continue;
        sNaviSrchInfo& entry = state().NaviSrchTbl[count];
        entry.info.npc_id = member.charaID;
        entry.info.counter = 0;
        entry.partyTalkIndex = member.charIndex;
        if (screen->IsRidingHorse() && i == screen->RidingHorseBarrowIndex()) {
            // The test compares places in the screen's list, but the packed number is kept: with
            // place 0 empty and Barrow at place 2, this stores 1.
            balloonState().ridingHorseBarrowNaviIndex = count;
        }
        ++count;
    }
    return count > 0;
}

int SetPartyTalkObject(std::vector<sNaviWinInfo>& slots, kxCScene& scene, Vec3 position, Vec3 velocity,
                       std::span<CSceneEventData> events, int chk_move) {
    int count = 0;
    SearchPartyTalkFunction(count, scene, position, velocity, events, chk_move);
    // The search table has 32 entries but there are 8 windows, so later members are left out.
    count = std::min(count, NAVIWIN_MAX);
    slots.assign(count, {});
    const Link<mgCCamera> camera = active_camera::GameCamera();
    for (int i = 0; i < count; ++i) {
        sNaviSrchInfo& entry = state().NaviSrchTbl[i];
        // The search measured from the player; this replaces it with the distance from the camera,
        // or keeps the old one without a camera.
        entry.dis = camera ? mg_calc::mgDistVector(camera->GetCameraPos(), entry.info.pos) : entry.dis;
        entry.index = i;
        sNaviWinInfo& slot = slots[i];
        slot.status = eNaviStatus::NONE;
        slot.info = entry.info;
        slot.partyTalkIndex = entry.partyTalkIndex;
        slot.camnear = i;
        if (slot.info.obj_type == eNaviObj::MAPEVENT && entry.info.edata) {
            // The record gets its own copy of the event, so later changes to the search entry's
            // event do not reach it.
            slot.info.edata = MakeRef<CSceneEventData>(*entry.info.edata);
        }
    }
    return count;
}

// Here n picks the slot and its balloon, while listIndex picks the press callback. A number
// outside 0 to 5 leaves the balloon's callback as it was.
int OpenPartyTalkNaviWindow(const sNaviInfo& info, kxCScene& /*scene*/, int n, int listIndex) {
    if (!HasSlot(n)) return 0;
    sNaviWinInfo& slot = state().NaviWinInfo[n];
    if (slot.status != eNaviStatus::NONE) return 0;
    slot.info = info;
    if (info.type != eNaviType::BALLOON) return 0;
    const Link<TalkBalloonControl> balloons = Balloons();
    if (!balloons) return 0;
    if (engine::HasIndex(pressTalkTBL, listIndex)) balloons->SetPressDelegate(pressTalkTBL[listIndex], n);
    balloons->SetDisplayType(static_cast<TalkBalloonControl::BalloonType>(GetBalloonType(n)), n, slot.info.outside);
    balloons->EnableDisplay(true, n, false);
    // Set only once the balloon is shown. A slot that failed earlier keeps NONE, so a later call
    // can try again.
    slot.status = eNaviStatus::BALLOON;
    return 1;
}

// Projects the target anew at each call, so the balloon follows both the target and the camera.
int UpdatePartyTalkNaviWindow(kxCScene& /*scene*/, Vec3 /*position*/, int /*chk_move*/, int n) {
    State& s = state();
    // One value serves all slots, so after a loop it tells of the slot updated last.
    s.baloon_ptn = -1;
    if (!HasSlot(n)) return 0;
    sNaviWinInfo& slot = s.NaviWinInfo[n];
    const Link<TalkBalloonControl> balloons = Balloons();
    const Link<engine::Camera> camera = active_camera::StageCamera();
    if (slot.status == eNaviStatus::BALLOON && balloons && camera) {
        const Vec3 world = Conversion::KX3ToStagePos(RepositionBalloonPos(n, slot.info.pos));
        balloons->SetPosition(Utility::WorldToTouchGUIForDownResolution(*camera, world), n);
        if (slot.info.kind == eNaviKind::NPC) {
            balloons->ChangeBalloonPtn(TalkBalloonControl::BalloonPtn::A, n);
            s.baloon_ptn = 0;
        }
    }
    // Reading the flag also clears it, so one press is reported once.
    return std::exchange(s.BalloonPressFlg[n], false) ? 1 : 0;
}

// Gives -1 when party talk is off, otherwise 1 if a balloon was pressed and 0 if not.
int UpdatePartyTalk(kxCScene& scene, Vec3 position, Vec3 velocity, std::span<CSceneEventData> events, int chk_move,
                    int use) {
    State& s = state();
    if (!balloonState().onPartyTalk) return -1;
    std::vector<sNaviWinInfo> found;
    const int count = SetPartyTalkObject(found, scene, position, velocity, events, chk_move);
    const Link<TalkBalloonControl> balloons = Balloons();

    if (count == 0) {
        // A use of 3, 103 or 203 keeps open windows although nobody was found; 0 or 102 lets them
        // close.
        const bool keep = use >= 1 && use % 100 == kLiftUseKind;
        for (int n = 0; n < NAVIWIN_MAX && !keep; ++n) {
            if (CheckOpenNaviWindow(n)) CloseNaviWindow(n, false);
        }
    } else {
        const Link<VirtualPadDir8> pad = FieldGUIManager::GUIPad();
        if (chk_move == 1 && pad && pad->isAnyMove() && balloons) balloons->Reset(false);
        for (int n = 0; n < count; ++n) {
            sNaviWinInfo& slot = s.NaviWinInfo[n];
            // The same target in the same slot only has its position refreshed, which spares the
            // balloon a close and reopening in every frame. A different target replaces the
            // window.
            if (CheckOpenNaviWindow(n) && CmpNaviInfo(found[n].info, slot.info)) {
                slot.info.pos = found[n].info.pos;
                if (slot.info.obj_type == eNaviObj::MAPEVENT && slot.info.edata &&
                    slot.info.pos != slot.info.edata->matPos()) {
                    Debug::Log("Wrong pos");
                }
            } else {
                CloseNaviWindowChg(n, false);
                OpenPartyTalkNaviWindow(found[n].info, scene, n, found[n].partyTalkIndex);
            }
            if (balloons) balloons->UpdateNearNo(n, n, found[n].camnear);
        }
        // With 3 members found, slots 3 to 7 are closed here.
        for (int n = count; n < NAVIWIN_MAX; ++n) {
            if (CheckOpenNaviWindow(n)) CloseNaviWindow(n, false);
        }
    }

    s.BalloonPressNum = -1;
    s.AreaCircleNum = -1;
    int result = 0;
    for (int n = 0; n < NAVIWIN_MAX; ++n) {
        const int r = UpdatePartyTalkNaviWindow(scene, position, chk_move, n);
        // The first pressed slot wins, but the loop runs on so that the flags of the others are
        // cleared too and do not surface in a later frame.
        if (r != 0 && result == 0) result = r, s.BalloonPressNum = n;
    }
    const Link<TalkPartyMember> screen = TalkPartyMember::Get();
    // Must follow the loop above: it sets each open balloon's position afresh, so an offset added
    // earlier would be overwritten. For the same reason the offset does not add up from frame to
    // frame.
    if (screen && screen->IsRidingHorse() && balloonState().ridingHorseBarrowNaviIndex >= 0) {
        AdjustBalloonPos(balloonState().ridingHorseBarrowNaviIndex, screen->AdjustRidingHorseBarrow);
    }
    // The balloon control's own index takes the place of the slot found by polling.
    if ((result == 1 || result == 2) && balloons) s.BalloonPressNum = balloons->pressIndex;
    return result;
}

}  // namespace kx::cNaviWin

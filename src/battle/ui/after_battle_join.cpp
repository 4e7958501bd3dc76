// A defeated monster's offer to join the monster team, between the gold and items and the genki item's texts: the
// monster stands up facing the party and asks; with a full stock the player may let one go. At the end it walks to
// the party, or turns and runs off, fading out.
#include "battle/ui/after_battle_join.hpp"
#include "app/field/kx_draw.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/game_delta_frame.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "arena/mos_team_arange.hpp"
#include "arena/single_status_window.hpp"
#include "arena/team_infomation.hpp"
#include "arena/team_monster_window.hpp"
#include "arena/user_monsteam.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/place_mons.hpp"
#include "battle/present/btl_msg_act.hpp"
#include "battle/present/btl_script2.hpp"
#include "battle/ui/after_battle.hpp"
#include "battle/ui/battle_command_menu.hpp"
#include "chara/character2.hpp"
#include "field/chara/kx_ctrl.hpp"
#include "menu/legacy/kx_command_manager.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "port/mg_calc.hpp"
#include "save/kx_save_data.hpp"
#include "text/lang/lang_func.hpp"
#include "ui/framework/gui_utility.hpp"
#include "ui/framework/ux_resource.hpp"

namespace kx {
namespace {

using Status = AfterBattleStatus;
using Result = MessageWindowUtility::InputResult;
using Style = MessageWindowUtility::Style;

// Runs the join offer as a chain of status handlers: each does its step or polls the message
// window, then names the next status through SetNextStatus. Answers come back through
// GetInputResult, while the monster list and its sort window call back into PressStockMonsterList
// and SwitchedSortWindow. Every ending passes through DispMonsterScoutResultMessage, which changes
// the stock and sets `join_in`. EndMessageJoinMonster then plays MonsterAnimation, which reads
// `join_in` to choose direction, speed and motion. The windows are optional, so handlers check
// them before use and the questions still work without them.
constexpr float kPi = 3.14159265f;
constexpr float kJoinedSpeed = 0.6f, kRefusedSpeed = 2.4f;
constexpr int kLeaveFrames = 44, kFadeFrames = 14;
// One ninth, so nine steps add up to a full change of alpha.
constexpr float kFadeOutStep = 0.11111111f;
// In radians, the angle still to turn below which the turn counts as finished.
constexpr float kTurnDone = 0.01f;
constexpr int kMonsterLightSlot = 40;
constexpr std::u16string_view kStand = u"立ち";
constexpr int kCapacityOver = 293, kFareWell = 294, kSuspendedScout = 295;
constexpr int kJoinEarly = 282, kJoinFormed = 283, kResultEarly = 290, kResultFormed = 291, kRefused = 292;
constexpr int kHeroUnit = 1000;

// True up to and including WAIT1. It selects the wording of the offer and of the result, and adds
// a second text when the monster stands up.
bool Early() { return user_monsteam::CheckMonsterTeamProgress() <= user_monsteam::MONS_STORY_PROG::WAIT1; }

void SetMonsterNameActor(int monster_id, BTL_MESMAKE_INFO& info) {
    CBTLMES_NAMEINFO& actor = info.actor_name;
    actor.Init();
    actor.m_name = lang_func::GetSystemWordMonsterName(monster_id).value_or(u"");
    actor.m_side = GROUP_ABSID::MONSTER;
    actor.m_unit_id = monster_id;
    actor.m_num = 1;
    actor.SetWordInfo();
}

void SetMonsterNameNickName(int monster_id, BTL_MESMAKE_INFO& info) {
    info.nick_name = lang_func::GetSystemHaikaiMonsName(monster_id).value_or(u"");
    lang_func::StrCopy_NounConv(info.nick_name, 1, 0, 1);  // nominative, indefinite
}

// True also when no window can come: none was made, the resources are gone or loading failed.
// JoinMonsterBegin therefore does not wait for such a window, but a true result does not promise
// an instance, so callers test Shown before using one.
bool Ready(const GUIDelayWindow* window) {
    return !window || !UxResource::Instance || window->IsLoadFailed() ||
           (window->IsCreateWindow && window->windowInstance);
}

// Starts creation only for a loaded window whose creation has not begun, so a window that already
// exists is left alone.
void Build(GUIDelayWindow* window) {
    if (window && UxResource::Instance && window->IsLoaded() && !window->IsCreateWindow) window->CreateStart();
}

// Tells that the instance exists, not that the window is visible on screen.
bool Shown(const GUIDelayWindow* window) { return window && window->windowInstance; }

}  // namespace

bool AfterBattle::ListWindowsReady() const {
    return Ready(_teamMonsterWindow.get()) && Ready(_singleStatusWindow.get()) && Ready(_closeButtonWindow.get());
}

void AfterBattle::MessageStandUpMonster() {
    // Without an offer the whole chain is skipped and the genki item's step follows directly.
    if (!state()._bJoinMonster) return SetNextStatus(Status::GenkiRestInit);
    const int monster = state()._monsterID;
    // The scene is set up first, then the model is placed, so the message opens over the finished
    // picture.
    MonsterJoinInit();
    MonsterAnimationInit(monster);
    DispStandUpMonsterMessage(monster);
    SetNextStatus(Status::JoinMonsterInit);
}

void AfterBattle::JoinMonsterInit() {
    Build(_teamMonsterWindow.get());
    Build(_singleStatusWindow.get());
    Build(_closeButtonWindow.get());
    // Both windows share this one object, so the list and the status panel work from the same team
    // data. The sort order is loaded before either window receives it.
    _teamInfo = std::make_shared<TeamInfomation>();
    _teamInfo->LoadStockSortOrder();
    if (_teamMonsterWindow) _teamMonsterWindow->SetTeamInfomation(_teamInfo);
    if (_singleStatusWindow) _singleStatusWindow->SetTeamInfomation(_teamInfo);
    SetNextStatus(Status::JoinMonsterBegin);
}

// Polled until all three windows are settled. The list is set up here and not in JoinMonsterInit
// because its instance may not exist until now.
void AfterBattle::JoinMonsterBegin() {
    if (!ListWindowsReady()) return;
    if (Shown(_teamMonsterWindow.get())) {
        _teamMonsterWindow->BeginSetting();
        _teamMonsterWindow->SetStockMonsterListDelegate({this, &AfterBattle::PressStockMonsterList});
    }
    SetNextStatus(Status::MessageJoinMonster);
}

void AfterBattle::MessageJoinMonster() {
    // The stand-up text must be finished first, because the offer uses the same message window.
    if (!_msgWinWrapper.IsDrawFinished()) return;
    if (Shown(_singleStatusWindow.get())) {
        _singleStatusWindow->SetJoinMonster(state()._monsterID);
        _singleStatusWindow->ShowJoinMonster(true);
    }
    DispJoinMonsterMessage(state()._monsterID);
    SetNextStatus(Status::WaitMessageJoinMonster);
}

// Polls the answer to the offer. While it is neither Yes nor No the status stays as it is and the
// next call asks again.
void AfterBattle::WaitMessageJoinMonster() {
    const Result answer = _msgWinWrapper.GetInputResult();
    const bool status = Shown(_singleStatusWindow.get());
    if (answer == Result::No) {
        if (status) _singleStatusWindow->ShowJoinMonster(false);
        DispMonsterScoutResultMessage(state()._monsterID, false);
        SetNextStatus(Status::EndMessageJoinMonster);
    } else if (answer == Result::Yes) {
        // A stock at or over the room open now is full.
        if (kx_main::SaveData().MonsterTeam.GetNowMemberNum() >= user_monsteam::now_enable_stocknum()) {
            // Nothing is added yet. With room for 20 and 20 members, 20 >= 20 leads here, and a
            // monster must be let go first; with 19 the other branch adds the new one at once.
            DispCapacityOverMonsterMessage();
            SetNextStatus(Status::MessageSelectMonster);
        } else {
            if (status) _singleStatusWindow->ShowJoinMonster(false);
            DispMonsterScoutResultMessage(state()._monsterID, true);
            SetNextStatus(Status::EndMessageJoinMonster);
        }
    }
}

// Entered again each time the player backs out of a farewell or of giving up, so it refreshes and
// reopens the list on each pass.
void AfterBattle::MessageSelectMonster() {
    if (!_msgWinWrapper.IsDrawFinished()) return;
    if (Shown(_singleStatusWindow.get())) _singleStatusWindow->MoveJoinMonsterToTop(true);
    if (!Shown(_teamMonsterWindow.get())) {
        // Without the list nobody can be let go: the player may only give up, or be asked again.
        DispSuspendedScoutMessage(state()._monsterID);
        SetNextStatus(Status::SuspendedScout);
        return;
    }
    _teamMonsterWindow->SetListNameIsTeamMonster();
    _teamMonsterWindow->UpdateStockMonsterList(true, false, true);
    _teamMonsterWindow->SetCanSelectButtonAll(false);
    // The close button gives way while the sort window is open and returns when it closes.
    _teamMonsterWindow->SetSwitchedSortWindowMethod({this, &AfterBattle::SwitchedSortWindow});
    _teamMonsterWindow->MoveWindow(true);
    if (_closeButtonWindow) _closeButtonWindow->MoveWindow(true);
    SetNextStatus(Status::SelectMonster);
}

// Called by the list when a monster is picked. It leaves the status at SelectMonster, whose
// polling then receives the answer to the farewell question asked here. The picked id is kept in
// the status window, where SelectMonster reads it back.
void AfterBattle::PressStockMonsterList(int monster_id, int index) {
    if (_teamMonsterWindow) _teamMonsterWindow->MoveWindow(false);
    if (_closeButtonWindow) _closeButtonWindow->MoveWindow(false);
    if (Shown(_singleStatusWindow.get())) {
        _singleStatusWindow->SetFareWellMonster(monster_id);
        _singleStatusWindow->ShowFareWellMonster(true);
        _singleStatusWindow->MoveFareWellMonsterToCenter(index, true);
    }
    DispFareWellMonsterMessage(monster_id);
}

void AfterBattle::SwitchedSortWindow(bool shown) {
    if (_closeButtonWindow) _closeButtonWindow->MoveWindow(!shown);
}

// Handles the answer to the farewell question. No restores the panels and goes back through the
// full-stock message to the list; Yes exchanges the picked monster for the new one.
void AfterBattle::SelectMonster() {
    const Result answer = _msgWinWrapper.GetInputResult();
    const bool status = Shown(_singleStatusWindow.get());
    if (answer == Result::No) {
        if (status) {
            _singleStatusWindow->MoveJoinMonsterToTop(false);
            _singleStatusWindow->ShowFareWellMonster(false);
        }
        DispCapacityOverMonsterMessage();
        SetNextStatus(Status::MessageSelectMonster);
    } else if (answer == Result::Yes) {
        if (status) {
            // The removal has to come before the result message, because that call adds the new
            // monster. With 20 of 20 places taken, the stock drops to 19 here and the addition
            // then finds room.
            kx_main::SaveData().MonsterTeam.DelStock(_singleStatusWindow->FareWellMonsterId());
            _singleStatusWindow->ShowJoinMonster(false);
            _singleStatusWindow->ShowFareWellMonster(false);
        }
        DispMonsterScoutResultMessage(state()._monsterID, true);
        SetNextStatus(Status::EndMessageJoinMonster);
    }
}

void AfterBattle::CloseButton() {
    // The button counts only during the choice; a press in another status must not restart the
    // give-up question.
    if (currentStatus != Status::SelectMonster) return;
    if (_teamMonsterWindow) {
        _teamMonsterWindow->ShowSortWindow(false);
        _teamMonsterWindow->MoveWindow(false);
    }
    if (_closeButtonWindow) _closeButtonWindow->MoveWindow(false);
    if (Shown(_singleStatusWindow.get())) _singleStatusWindow->MoveJoinMonsterToTop(false);
    DispSuspendedScoutMessage(state()._monsterID);
    SetNextStatus(Status::SuspendedScout);
}

// Here Yes means giving up the new monster, so it leads to the refusal, and No returns to the
// choice.
void AfterBattle::SuspendedScout() {
    const Result answer = _msgWinWrapper.GetInputResult();
    if (answer == Result::No) {
        DispCapacityOverMonsterMessage();
        SetNextStatus(Status::MessageSelectMonster);
    } else if (answer == Result::Yes) {
        if (Shown(_singleStatusWindow.get())) _singleStatusWindow->ShowJoinMonster(false);
        DispMonsterScoutResultMessage(state()._monsterID, false);
        SetNextStatus(Status::EndMessageJoinMonster);
    }
}

void AfterBattle::EndMessageJoinMonster() {
    // Called before the message is tested and kept in a local, so the monster moves on every call.
    // Placed behind the message test in the condition, it would stand still until the text was
    // closed.
    const bool done = MonsterAnimation();
    if (done && _msgWinWrapper.IsDrawFinished()) SetNextStatus(Status::EndJoinMonster);
}

// Prepares the scene for the offer: the characters of side 0 are no longer drawn and the camera
// script is run, before the monster is placed at side 1.
void AfterBattle::MonsterJoinInit() {
    KX_BATTLE_INFO& info = kx_battle::btlMainInfo();
    info.menu_off = false;
    kxCScene& scene = mloop::GetMainScene();
    kx_battle::btlChrMan().SetCharaDrawSide(scene, 0, false);
    btl_script2::btlCamera2().RunScript(scene, info.camera_cmd, 0);
    if (kx_menu::state().KxCommand) kx_menu::state().KxCommand->InitClipInfo();
}

void AfterBattle::MonsterAnimationInit(int monster_id) {
    // Reset even when no model is found, since MonsterAnimation runs in that case too and must
    // start from its first step.
    progress = 0;
    m_MonsChara = place_mons::GetPlaceMonsterChara(monster_id);
    if (!m_MonsChara) return;
    const KX_BATTLE_INFO& info = kx_battle::btlMainInfo();
    m_MonsChara->SetPosition(kx_battle::btlChrMan().pGetSideCenterPos(1));
    // Half a turn from the field angle. MonsterAnimation uses the same angle as the target of a
    // joined monster, which therefore has nothing to turn.
    m_MonsChara->SetRotation({0.0f, mg_calc::mgAngleLimit(info.field_angle + kPi), 0.0f});
    m_MonsChara->SetMotion(engine::ToUtf8(kStand), MTN::NO_INT);
    kx_draw::SetCharaMapColLight(mloop::GetMainScene(), kMonsterLightSlot, 0, true);
}

// Advances the departure by one call and returns true once it is over. Step 0 sets the counter,
// step 1 turns the model and step 2 moves it. `join_in` must be set before the first call. Without
// a model the steps still run through, and the third call returns true.
bool AfterBattle::MonsterAnimation() {
    CCharacter2* model = m_MonsChara.get();
    const Vec3 position = model ? model->GetPosition() : Vec3{};
    Vec3 rotation = model ? model->GetRotation() : Vec3{};
    const float field = kx_battle::btlMainInfo().field_angle;
    const float target = join_in ? mg_calc::mgAngleLimit(field + kPi) : field;
    const float speed = join_in ? kJoinedSpeed : kRefusedSpeed;
    const std::u16string_view motion = mot_table[join_in ? 1 : 0];

    switch (progress) {
        case 0:
            // The frame count is scaled to the game's time rate, as the distance per call is
            // scaled below, so both follow the frame rate.
            mons_cnt = GameDeltaFrame::TIMESPEED_ADJUSTRATE(kLeaveFrames);
            isFaded = false;
            // Both outcomes begin with this motion; a refused monster changes to its own only
            // after turning round.
            if (model) model->SetMotion(engine::ToUtf8(mot_table[1]), MTN::PLAY);
            progress = 1;
            return false;
        case 1: {
            rotation.y = mg_calc::mgAngleInterpolate(rotation.y, target, 9.0f, 1);
            if (model) model->SetRotation(rotation);
            const float left = std::fabs(mg_calc::mgAngleLimit(target - rotation.y));
            // A joined monster goes on at once, and so does a missing model, which could never
            // finish a turn. A refused one repeats this step until less than 0.01 radians remain.
            if (left < kTurnDone || !model || join_in) {
                progress = 2;
                if (model) {
                    model->SetChangeStep(0.3f);
                    model->SetMotion(engine::ToUtf8(motion), MTN::PLAY);
                }
            }
            return false;
        }
        default:
            // Tested before counting down, so once the walk has ended later calls keep returning
            // true and the model stays put while the message is still open.
            if (mons_cnt < 1) return true;
            --mons_cnt;
            if (!model) return true;
            // With unscaled counts, 44 falls to 14 on the 30th call and the fade begins there. At
            // rate 1 a joined monster has then covered 30 * 0.6 = 18 units, a refused one 72.
            // `isFaded` lets the fade start only once, and the model keeps moving during it.
            if (mons_cnt <= GameDeltaFrame::TIMESPEED_ADJUSTRATE(kFadeFrames) && !isFaded) {
                --mons_cnt;
                CObjectDrawFlag& draw = model->GetDrawFlag();
                draw.SetDrawOffFlag(1);
                draw.AlphaFadeFlag = true;
                draw.AlphaFadeStepOff = kFadeOutStep;
                isFaded = true;
            }
            model->SetPosition(position +
                               kx_ctrl::GetRotVector(rotation.y, speed * GameDeltaFrame::MOTSPEED_ADJUSTRATE()));
            return false;
    }
}

// Message makers.

void AfterBattle::DispStandUpMonsterMessage(int monster_id) {
    BTL_MESMAKE_INFO info;
    SetMonsterNameActor(monster_id, info);
    MessageBuffer texts;
    texts.AddMessage(AfterBattleText(btlmes_id::MOS_JOIN_PRE, info));
    // Early in the story a second text follows in the same buffer.
    if (Early()) texts.AddMessage(AfterBattleText(btlmes_id::MOS_JOIN_PRE + 1, info));
    _msgWinWrapper.PrepareMessageWindow(texts, CursorUnlessLast(MessagePhase::JoinMonster), true);
}

void AfterBattle::DispJoinMonsterMessage(int monster_id) {
    BTL_MESMAKE_INFO info;
    SetMonsterNameActor(monster_id, info);
    // A style with two choices, since WaitMessageJoinMonster needs a Yes or No.
    _msgWinWrapper.PrepareMessageWindow(AfterBattleText(Early() ? kJoinEarly : kJoinFormed, info),
                                        Style::MessageWithSelect2, false, true);
}

void AfterBattle::DispCapacityOverMonsterMessage() {
    _msgWinWrapper.PrepareMessageWindow(AfterBattleText(kCapacityOver, {}), Style::MessageClick, false, true);
}

void AfterBattle::DispSuspendedScoutMessage(int monster_id) {
    BTL_MESMAKE_INFO info;
    SetMonsterNameActor(monster_id, info);
    _msgWinWrapper.PrepareMessageWindow(AfterBattleText(kSuspendedScout, info), Style::MessageWithSelect2, false, true);
}

void AfterBattle::DispFareWellMonsterMessage(int monster_id) {
    BTL_MESMAKE_INFO info;
    SetMonsterNameNickName(monster_id, info);
    _msgWinWrapper.PrepareMessageWindow(AfterBattleText(kFareWell, info), Style::MessageWithSelect2, false, true);
}

// Does more than show text: with `scout_result` true it also puts the monster into the stock. Call
// it once per offer, after any farewell has been carried out.
void AfterBattle::DispMonsterScoutResultMessage(int monster_id, bool scout_result) {
    BTL_MESMAKE_INFO info;
    SetMonsterNameActor(monster_id, info);
    info.target_name.Init();
    info.target_name.m_name = lang_func::GetSystemWordPlayerName(0).value_or(u"");
    info.target_name.m_unit_id = kHeroUnit;
    info.target_name.SetWordInfo();
    int text = kRefused;
    if (scout_result) {
        // Read before the stock changes, so the wording follows the progress at the moment of the
        // answer.
        const bool early = Early();
        // Only a monster that really went into the stock is announced as joined.
        if (kx_main::SaveData().MonsterTeam.AddStock(monster_id) > 0) {
            mos_team_arange::CheckInitPlaceMonster(monster_id, 1);
            text = early ? kResultEarly : kResultFormed;
            if (!early) SetMonsterNameNickName(monster_id, info);
        } else {
            scout_result = false;
        }
    }
    // Holds the real outcome, not the player's answer: if AddStock did not succeed, the refusal
    // text is shown and the monster runs off.
    join_in = scout_result;
    _msgWinWrapper.PrepareMessageWindow(AfterBattleText(text, info), Style::MessageClick, false, true);
}

}  // namespace kx

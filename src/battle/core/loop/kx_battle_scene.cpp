/*
 * Runs a battle from the entrance to the exit, one state a call: `RunBattleScene` switches on
 * `info.progress`, and a handler that leaves the number alone is simply called again next time,
 * which is how the states wait. A fight goes 0, 10, 11 (by way of 80 and 81 when the party runs
 * in), 12, then rounds of 20, 21, then 30, 31 and 32 per action, and 22. A decided battle goes
 * through 60, 39 and 40, where `CommonTail` calls `Finish` to raise `battle_exit`. The handlers
 * share `btlMainInfo()` and `loopState()`, and the end states read the result copied into
 * `end_inf`, so a refresh must come before them.
 */
#include "app/app.hpp"
#include "app/field/kx_draw.hpp"
#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/field/kx_step.hpp"
#include "app/input/game_pad.hpp"
#include "app/input/pad_control.hpp"
#include "app/mloop.hpp"
#include "arena/btl_monsterteam.hpp"
#include "battle/core/ai_param.hpp"
#include "battle/core/battle_cmd.hpp"
#include "battle/core/battle_condition_manager.hpp"
#include "battle/core/btl_pcinfo.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/data/btl_result_list.hpp"
#include "battle/core/loop/kx_battle_loop.hpp"
#include "battle/core/round/btl_playdata.hpp"
#include "battle/playseq/btl_play_seq.hpp"
#include "battle/playseq/vis_command.hpp"
#include "battle/present/btl_ext_func.hpp"
#include "battle/present/btl_message.hpp"
#include "battle/present/btl_motion.hpp"
#include "battle/present/btl_pc_extras.hpp"
#include "battle/present/btl_script2.hpp"
#include "battle/present/build_monster.hpp"
#include "battle/ui/after_battle.hpp"
#include "battle/ui/battle_gui_main.hpp"
#include "chara/character2.hpp"
#include "effect/scrn_effect.hpp"
#include "engine/core/trace.hpp"
#include "engine/ui/ui_camera.hpp"
#include "field/chara/kx_ctrl_ext.hpp"
#include "field/chara/kx_mainchara.hpp"
#include "field/map/map_parts.hpp"
#include "field/map/world/kx_fieldmap.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "menu/legacy/kx_menu_sub.hpp"
#include "menu/legacy/menuutil.hpp"
#include "port/file.hpp"
#include "save/user_data.hpp"
#include "sound/front/gui_sound.hpp"
#include "sound/front/kx_sound.hpp"
#include "sound/se/snd_mngr.hpp"
#include "text/message.hpp"
#include "ui/message/message_window_control.hpp"
#include "ui/message/message_window_manager.hpp"
#include "ui/message/message_window_utility.hpp"

// The battle's scene state machine: the party's entrance, the appearance message, the rounds (command turn, the
// actions one visual command at a time, the round's end), the end of the battle and the event loop.
namespace kx::kx_battle {
namespace {

constexpr int kFastMessageButton = 16;
constexpr int kPossessionBattle = 9016, kBarrierBattle = 9035, kQuietBattle = 9036;
constexpr int kNoAppearanceFirst = 9064, kNoAppearanceLast = 9069;
constexpr int kSpecialAppearance[] = {9052, 9054, 9056, 9058, 9060, 9062, 9070};
constexpr int kCameraEnd = 13, kCameraDraw = 22, kCameraPreWin = 32, kCameraBattleIn = 70;
constexpr int kJingleDefeat = 1, kJingleVictory = 53, kJingleDefeatCamera = 57;
// Counted down once per call of `AfterBattle_` as it stands, not converted by `GameFrames` as the
// waits in `wait_time` are.
constexpr int kGameOverFrames = 210;
constexpr int kDefeatFadeFrames = 80;
constexpr int kEventFadeFrames = 30;
// The sequence that the fades of the monster team's withdrawal are awaited by; sub-state 21 of
// `BattleEnd` holds while one of them is still found.
constexpr int kCharaFadeInSeq = 117;
constexpr int kTeamEndAction = 8035, kTeamEndActor = 10000;
constexpr int kEscapeAction = 235;  // ACTION_LIST_E_RUNAWAY_P
constexpr int kGuardAction = 78, kAccumulateAction = 262, kMonsterRunAway = 33;
constexpr int kSimpleMotionWaitMode = 37, kSimpleMotionEndMode = 3;
constexpr int kItemCheckMember = 3, kItemChecked = 28, kItemFrameSlot = 17;
constexpr int kTensionLimitForSkin = 3;
constexpr int kChangedSkinBit = 1;
constexpr float kVictoryJingleSeconds = 2.3333333f;
// The run into the battle plays once from its first frame; its loop follows without blending.
constexpr MTN kBattleInMode = MTN::NO_LOOP | MTN::NO_INT;

bool Contains(std::span<const int> list, int value) { return std::ranges::find(list, value) != list.end(); }

// Copies the result into `end_inf` by value. `BattleEnd`, `AfterBattle_` and `CommonTail` read
// that copy, so a later change of the result code does not reach them until this is called again.
BTL_ROUND_RESULT RefreshEndInfo() {
    LoopState& s = loopState();
    s.end_inf = BtlResult().GetResult();
    return s.end_inf.result;
}

// Depends on the numeric order of the enum: a value of 1 or more counts as a decided battle,
// whichever way it went.
bool Decided(BTL_ROUND_RESULT result) { return static_cast<int>(result) >= 1; }

bool IsNormal() { return btlMainInfo().btl_mode == KX_BATTLE_MODE::NORMAL; }

bool MonsterTeamOut() { return btl_monsterteam::IsMonsterTeamEnable(); }

// A party member whose changed skin can be restored: one with a combatant at tension level 3 or below.
bool SkinToRestore(int member) {
    // The level is compared with "greater than", so a member at 4 keeps its changed skin and one
    // at 3 gets it restored. The null test must stay first, as the level is read through the
    // pointer.
    const BTL_CHARA_INFO* const chara = Combatant(member);
    if (!chara || chara->GetTameLevel() > kTensionLimitForSkin) return false;
    return (btlChrMan().GetCharaDataBit(member) & kChangedSkinBit) != 0;
}

// While the monster team fought, a party member may have lost its model or worn a changed one.
bool SkinToReload(int member) {
    // Either reason is enough. `ReloadCostume` takes back just the first one, the deleted-skin
    // flag; the changed-skin bit is left to its own code.
    return btl_pcinfo::btlPCInfo()[static_cast<size_t>(member)].GetDelSkinFlag() ||
           (btlChrMan().GetCharaDataBit(member) & kChangedSkinBit) != 0;
}

// The file of the costume that a party member's equipment shows now.
std::string CostumeFile(int member) {
    // The name is also the key of the read: sub-state 20 of `BattleEnd` books the file under it
    // and `ReloadCostume` looks the read up by it in sub-state 22. Equipment that changed in
    // between would give another name and the lookup would miss.
    std::string name;
    kx_mainchara::GetDressFileName(name, member, kx_mainchara::CheckDressChange(member));
    return "chara/" + name + ".chr";
}

// Puts a party member back in its costume once its file is read; a file that was not read leaves it as it is.
void ReloadCostume(kxCScene& scene, int member) {
    const BG_READ_INFO* const read = file::GetReadBGFile(CostumeFile(member));
    const Ref<CCharacter2> chara = scene.GetCharacter(member);
    mgCStack* const dress = kx_mainchara::GetDressStack(member);
    // These tests come before the stack is cleared, because the new skin is built in that same
    // stack: clearing first and failing afterwards would leave the member without either costume.
    // On this early return the deleted-skin flag also stays set.
    if (!read || read->read_size <= 0 || !chara || !dress) return;
    dress->Clear();
    kx_mainchara::KxDressSkinBuild(*chara, read->GetFileBytePtr(), *dress);
    kx_mainchara::AttachMainCharaEquipment(scene, member);
    btl_pcinfo::btlPCInfo()[static_cast<size_t>(member)].SetDelSkinFlag(false);
}

// One pair of factors for the entrance, the pre-win camera and the return after a monster team's
// win, so that the party lines up the same way in all three.
void PartyStartPosition(kxCScene& scene) { btl_ext_func::SetPartyCharaStartPosition(scene, 0.8f, 0.6f); }

// Sets the round's view and puts the combatants back under it. `RoundEnd` uses it ahead of a skin
// recovery and `RoundStart` for rounds after the first, so a round that ends with a recovery
// normally runs it twice.
void RoundCamera(kxCScene& scene) {
    KX_BATTLE_INFO& info = btlMainInfo();
    btl_script2::BtlScript2().RunScript(scene, info.camera_cmd, 1);
    info.bl_alpha = 0.0f;
    btlChrMan().ResetAngleAll(scene);
    btlChrMan().ResetBasePosCmdAll(scene, true);
}

// Saves where every combatant stands now as its base position and turns it back to its base facing.
void SaveCharaPoseAll(kxCScene& scene) {
    btlChrMan().SaveBasePosAll(scene);
    btlChrMan().ResetAngleAll(scene);
}

// The camera of the battle's end, won or lost.
void BtlWinLooseCameraBoot(kxCScene& scene) {
    // Run once per battle at most: `BattleEnd` calls this on a defeat, `AfterBattle_` on a win,
    // and neither on a flight or a draw.
    btl_script2::BtlScript2().RunScript(scene, kCameraEnd, 0);
    btlChrMan().ResetBasePosAtKAll(scene, true);
    for (int member = 0; member < kPartySlots; ++member) {
        if (const Ref<CCharacter2> chara = scene.GetCharacter(member)) chara->SetTexAnimeFlag(false);
    }
}

// `ExitRound` calls this after it has seen the play sequencer empty, so clearing the flags cuts
// off no action that is still playing. The escape then plays on while `BattleEnd` goes through its
// sub-states.
void StartEscape() {
    CBtlPlaySeq& seq = btl_playseq::BtlPlaySeq();
    seq.InitFlagAll();
    btl_playseqfunc::BPS_CTRL_START(0, 0, kEscapeAction);
}

// ---- States ----

void Start() {
    LoopState& s = loopState();
    KX_BATTLE_INFO& info = btlMainInfo();
    s.wait_time = GameFrames(15);
    s.check_snd = s.reload_snd = s.event_fade = s.reload_fld = 0;
    s.check_gameover_cnt = 0;
    // These members outlive a battle, so what the last one left must go: an old `zenmetsu` of 2,
    // for example, would let `CommonTail` skip the message of the next defeat.
    s.zenmetsu = 0;
    s.btlmess_fast_input = false;
    s.end_inf.result = BTL_ROUND_RESULT::NONE;
    // The menu stays off through the entrance; `CommandTurn` turns it on by copying `cmd_turn_end`
    // into this flag.
    info.menu_off = true;
    BtlMess().ResetRegulation();
    info.progress = 10;
}

// Waits just until enough is loaded to show something, and the loading goes on behind the
// entrance. A run-in needs the monsters built and leads to 80; otherwise the default motions are
// enough and 11 follows. The full load is awaited later, by `AppearanceMessage` and `CommandTurn`.
void WaitForData(kxCScene& scene) {
    KX_BATTLE_INFO& info = btlMainInfo();
    const auto step = static_cast<int>(info.init_data_load());
    // END is tested by itself and not through the ordered comparison, so the tests hold wherever
    // END stands in the enum.
    const bool ended = info.init_data_load() == INIT_BTLDATA::END;
    int next = 0;
    if (info.btl_in) {
        if (buildMonster::btlBuildMonster().IsLoad() && (ended || step >= static_cast<int>(INIT_BTLDATA::MONS_BUILD)))
            next = 80;
    } else if (ended || step >= static_cast<int>(INIT_BTLDATA::DEFMOT_LOAD)) {
        next = 11;
    }
    if (next == 0) return;
    kx_draw::enc_screen_info().Init();
    // The picture has to be captured before the fade is started, since the cross-fade goes from
    // that captured picture to the battle.
    scene.CaptureCFadeScreen();
    scene.CrossFade(20, 1.0f);
    // Holds the data-load step in `RunBattleScene` back while the fade runs; it is dropped there
    // once `FadeCheck` reports the fade done.
    loopState().fadein_time = true;
    info.progress = next;
}

// Places everybody before anything is saved: `SaveCharaPoseAll` takes the present positions as the
// base positions, so it has to follow the camera script, the reset and the party's line-up.
// Calling it earlier would record where they stood before.
void Appearance(kxCScene& scene) {
    KX_BATTLE_INFO& info = btlMainInfo();
    CBattleCharaMan& slots = btlChrMan();
    BattleGUIMenu::InitPhysicalButtonManager();
    btl_script2::BtlScript2().RunScript(scene, info.camera_cmd_in, 1);
    slots.ResetBasePosCmdAll(scene, true);
    PartyStartPosition(scene);
    slots.ResetAngleAll(scene);
    slots.UpdateGroupPoseInfo(info.field_trans, info.world_trans);
    SaveCharaPoseAll(scene);
    slots.SetCharaDrawSide(scene, 0, true);
    slots.SetCharaDrawSide(scene, 1, true);
    const int tile = EventBattleNo();
    // Battle 9036 and battles 9064 to 9069 open without an appearance message. State 12 is skipped
    // for them, so the round parameters that it would have set up are initialised here.
    if (tile == kQuietBattle || (tile >= kNoAppearanceFirst && tile <= kNoAppearanceLast)) {
        slots.ParamRoundInit();
        info.progress = 20;
        return;
    }
    BtlMess().RoundInit();
    // The list is matched exactly: 9054 gets the special text, while 9055 gets the common one with
    // its last argument true. Outside an event battle the number is 0 and that argument is false.
    if (Contains(kSpecialAppearance, tile)) {
        BtlMess().MakeMsgSpecialAppear(tile);
    } else {
        BtlMess().MakeMsgAppear(static_cast<int>(monsterAI().result1stAtk()), tile != 0);
    }
    // Brings up the first text; the following ones are stepped by `AppearanceMessage` as each is
    // fully shown.
    BtlMess().StepNext();
    info.progress = 12;
}

void AppearanceMessage(kxCScene& scene) {
    KX_BATTLE_INFO& info = btlMainInfo();
    // Both have to be finished, the messages and the load. If the texts run out first the state
    // repeats until the data is there, so the first round never opens on a partial load from here.
    if (BtlMess().CheckAllEnd() && info.init_data_load() == INIT_BTLDATA::END) {
        if (IsNormal()) {
            auto& extras = btl_pcinfo::btlPCInfo();
            for (int member = 0; member < kPartySlots; ++member) {
                const Ref<CCharacter2> chara = scene.GetCharacter(member);
                // A member whose skin was deleted may have no body to move, so it is passed over
                // like one without a model.
                if (!chara || extras[static_cast<size_t>(member)].GetDelSkinFlag()) continue;
                chara->SetMotion("戦闘立ち", MTN::NO_INT);
                chara->Step(1.0f);
            }
        }
        BtlMess().RoundEnd(false);
        btlChrMan().ParamRoundInit();
        info.progress = 20;
    } else if (BtlMess().CheckEnd() == BTLMES_END::OUTPUT) {
        BtlMess().StepNext();
    }
}

void RoundStart(kxCScene& scene) {
    KX_BATTLE_INFO& info = btlMainInfo();
    if (monsterAI().getActionDataCount() == 0) {
        // Without the action data no command has a record, so every round would go by without an action and the
        // battle would never end. Its load has named the file; the party leaves as from a flight.
        BtlMess().RoundInit();
        // The result is recorded before the state changes, because `ExitRound` fetches it anew: it
        // finds ESCAPE there and starts the flight.
        btl_playdata::_battle_finish_result(btlChrMan(), BTL_ROUND_RESULT::ESCAPE);
        BtlMess().MakeEnd();
        info.progress = 60;
        return;
    }
    CBattleCharaMan& slots = btlChrMan();
    UpdateSpecialBattleRecordForBeginRound();
    kx_battle_cond::btlConditionMan().InitializeForBeginRound();
    slots.AdjustForBeginRound();
    // Round 0 keeps the view and the positions that the entrance set up. Later rounds set theirs
    // here unless `camera_cmd_skip_flg` is on; `CommandTurn` drops that flag when the actions
    // begin, so a skip covers this round's opening and no further one.
    if (info.round > 0 && !info.camera_cmd_skip_flg) {
        // In the battle of the possessed member, the round's camera programme decides by script whether that member
        // takes part; the monsters are placed again after it.
        if (EventBattleNo() == kPossessionBattle) btl_script2::btlCamera2().put_monster_flg = true;
        RoundCamera(scene);
        slots.ResetBaseMotionAll(scene);
        slots.SetCharaDrawSide(scene, 0, true);
        slots.SetCharaDrawSide(scene, 1, true);
    }
    auto& extras = btl_pcinfo::btlPCInfo();
    // Readies the weapons of the four members and takes their blades off the scene. The blades lie
    // at 185 plus the member, so member 3 has slot 188 and the monsters' spell effect at 189 is
    // not touched.
    for (int member = 0; member < kPartySlots; ++member) {
        extras[static_cast<size_t>(member)].ChangeWeapon(1);
        scene.ResetActive(SCNID::CHARA, kBladeFirst + member);
    }
    info.camera_zoom = false;
    // `CommandTurn` polls the menu only while this is false; left true from the last round, it
    // would go straight to the actions without asking for commands.
    info.cmd_turn_end = false;
    info.progress = 21;
    btl_playseq::BtlPlaySeq().InitSeqAll();
    slots.ResetSeqAll(scene);
    if (info.round > 0) btl_ext_func::CheckNowStatusAll(scene);
    info.idoling = true;
    if (info.round == 0) slots.UpdateGroupPoseInfo(info.field_trans, info.world_trans);
    if (info.clowd_parts) info.clowd_parts->SetEnable(false);
    btl_script2::BtlScript2().ReqImpactRun(scene);
    btl_ext_func::ResetMonsterGuardMotion(scene);
    snd_mngr::sndInitPort(SND_PORT::ENEMY);
}

// Works in phases across calls: poll the menu until it returns a result, let two calls pass with
// the menu off, wait for the data, then prepare the action table and go to 30. `cmd_turn_end` and
// `menu_off_prog` remember the phase.
void CommandTurn(kxCScene& scene) {
    KX_BATTLE_INFO& info = btlMainInfo();
    if (!info.cmd_turn_end) {
        info.menu_result = kx_menu::KXCommandKey();
        if (info.menu_result != KX_CMDLOOP_CONTINUE) {
            info.cmd_turn_end = true;
            // Gives the menu time to go before the commands are closed. The call that sets 2
            // already lowers it to 1, the next one lowers it to 0 and finishes the commands, and
            // the third goes on to the data check below.
            info.menu_off_prog = 2;
            kx_menu_sub::Init_KXBattle_TargetFlag();
        }
    }
    _EventBattleStep(scene);
    // The event step may itself have moved the battle to another state; going on would overwrite
    // that state with 30.
    if (info.progress != 21) return;
    info.menu_off = info.cmd_turn_end;
    if (!info.cmd_turn_end) return;
    if (info.menu_off_prog > 0) {
        --info.menu_off_prog;
        // Reached once per turn, on the step from 1 to 0, so the wait for data below cannot finish
        // the commands twice. A turn ended by the event does not finish them here at all.
        if (info.menu_off_prog == 0 && info.menu_result != KX_CMDLOOP_TURN_END_EVENT) battle_cmd::BtlFinishCommand();
        return;
    }
    // The actions need the full load. By now the counter is 0, so repeated calls come straight
    // back to this test.
    if (info.init_data_load() != INIT_BTLDATA::END) return;
    CBattleCharaMan& slots = btlChrMan();
    btl_turnhead::CheckSetDefTarget();
    info.stack_read.Clear();
    // `NextAction` reads the table from its current entry, so it has to stand at the first one
    // before state 30 begins.
    btl_playdata::KXActionTable().Rewind();
    slots.CharaSyncObjSeqAll(scene);
    // Returns the living party members to their base motion at once, stepping each so that the
    // pose is taken up in this frame. While the monster team is out the party does not fight and
    // is left alone. A negative member number marks an empty place in the order.
    if (IsNormal() && !MonsterTeamOut()) {
        const CUserData& party = kx_main::SaveData().UserData;
        for (int order = 0; order < kPartySlots; ++order) {
            const int member = party.GetPartyOrder(order);
            const BTL_CHARA_INFO* const chara = Combatant(member);
            if (member < 0 || !chara || chara->GetHp() <= 0) continue;
            btl_ext_func::SetBaseMotion(scene, member, MTN::NO_INT);
            scene.StepChara(member);
        }
    }
    if (info.wendrel_scene_id > 0) btl_ext_func::SetBaseMotion(scene, info.wendrel_scene_id, MTN::NO_INT);
    info.idoling = false;
    info.progress = 30;
    btl_ext_func::CheckNowStatusRoundStart(scene);
    kx_battle_cond::btlConditionMan().ApplyConsumeCheese();
    info.camera_cmd_skip_flg = false;
    kx_btleffect::InitHitPointScore();
}

void RoundEnd(kxCScene& scene) {
    KX_BATTLE_INFO& info = btlMainInfo();
    BtlMess().ResetRegulation();
    // Holds the round open until neither the play sequencer nor the simple motions have anything
    // running; what follows therefore happens once per round.
    if (!btl_playseq::BtlPlaySeq().IsEmpty() || !btl_motion::EzMosSearchRunSeqAll()) return;
    // A number stays where it came up on the screen; the next round's view of the whole field would leave the last
    // action's number standing over nobody.
    kx_btleffect::ResetDamageScore();
    BtlMess().RoundEnd(false);
    btlChrMan().ParamRoundInit();
    UpdateBtlPartyParam(&kx_main::SaveData(), btlChrMan(), 1);
    battle_cmd::KXCommandBattleTurnInit(true);
    // The normal way on. The search below may replace it with 90 when a skin has to be restored
    // first, and that detour comes back to 20 by itself.
    info.progress = 20;
    if (BattleGUIMain* gui = BattleGUIMain::Instance()) gui->GoNextTurn();
    if (MonsterTeamOut()) return;
    const CUserData& party = kx_main::SaveData().UserData;
    for (int order = 0; order < kPartySlots; ++order) {
        // Asks only whether there is such a member; choosing and restoring them is left to
        // `SkinAtRoundEnd`, which starts from position 0. One match is enough, hence the break.
        if (!SkinToRestore(party.GetPartyOrder(order))) continue;
        loopState().dress_change_chara_id = 0;
        info.progress = 90;
        if (!info.camera_cmd_skip_flg) {
            RoundCamera(scene);
            btlChrMan().SetCharaDrawSide(scene, 0, true);
        }
        break;
    }
}

// Decides how the table's current command is played. The battle is over (60), nothing is left to
// play (22), or the action is started (31): as a scripted sequence if the motion info has one for
// this unit and action, otherwise as a simple motion. It may also return without a change and try
// the same command again.
void NextAction(kxCScene& scene) {
    KX_BATTLE_INFO& info = btlMainInfo();
    file::InitReadBG();
    VIS_COMMAND& table = btl_playdata::KXActionTable();
    info.vis_com_obj = table.GetCurrentVisCOMMAND(0);
    // A flight ends the battle at once. Any other result waits for a command without an actor:
    // with a win already decided, a command whose `act_scene_id` is 0 is still played, and one
    // with -1 ends the battle.
    const auto ends = [&] {
        const BTL_ROUND_RESULT result = RefreshEndInfo();
        return result == BTL_ROUND_RESULT::ESCAPE ||
               (Decided(result) && info.vis_com_obj && info.vis_com_obj->act_scene_id < 0);
    };
    if (ends()) {
        info.progress = 60;
        return;
    }
    info.pre_win_camera = false;
    if (!info.vis_com_obj || !Combatant(info.vis_com_obj->act_scene_id)) {
        info.progress = 22;
        BtlMess().RoundEnd(false);
        return;
    }
    const VIS_COMMAND_OBJ& command = *info.vis_com_obj;
    int unit = command.unit_id;
    // Numbers from 1000 up are translated before the motion search. `ActionPlaying` repeats the
    // same translation and search, and the two must agree, or an action started one way would be
    // awaited the other way.
    if (unit >= 1000) unit = btl_ext_func::CheckPCUnitID(unit);
    engine::trace::Line(engine::trace::Channel::Battle, "turn {}: unit {} at {} acts {} (result {})", command.unique_id,
                        command.unit_id, command.act_scene_id, static_cast<int>(command.action_tagid),
                        static_cast<int>(command.end_status));
    BtlMess().SetRegulation(command.unique_id, true);  // so that the next step shows its first text
    kx_btleffect::ResetDamageScore();
    // This branch leaves the action table where it is: `ActionPlaying` advances it when the
    // sequence is over. The simple branch advances it below before it starts, so either way the
    // table moves one entry per action.
    if (btl_motion::MotInfoMan().SearchActID(unit, static_cast<int>(command.action_tagid))) {
        kx_main::ChangeReadStreamingTiming(scene, KX_STRM_TIMING_MODE_DEF);
        btl_script2::BtlScript2().SetAutoReadCheck(true);
        btl_playseq::BtlPlaySeq().Start(scene, *info.vis_com_obj);
        btl_playseq::BtlPlaySeq().played_turns.push_back(
            {command.unit_id, static_cast<int32_t>(command.action_tagid), true});
        // The first text is left to the script, which steps it when it cuts to the camera; the
        // simple branch has no such cut and calls `StepNext` itself.
        btl_script2::BtlScript2().RequestMessStep();
        info.progress = 31;
        return;
    }
    // Simple motions in this mode must be over first. The table has not been advanced yet, so the
    // next call meets the same command.
    if (btl_motion::EzMosSearchSeq(kSimpleMotionWaitMode)) return;
    Ref<VIS_COMMAND_OBJ> next;
    battle_cmd::BattleActListSeqStep(next);
    info.vis_com_obj = next;
    // Asked again because `vis_com_obj` is now the command just taken from the list, and that one
    // may be the entry without an actor.
    if (ends()) {
        info.progress = 60;
        return;
    }
    if (!next) {
        info.progress = 22;
        BtlMess().RoundEnd(false);
        return;
    }
    btlChrMan().ResetAngle(scene, next->act_scene_id);
    btl_playseq::BtlPlaySeq().played_turns.push_back({next->unit_id, static_cast<int32_t>(next->action_tagid), false});
    btl_motion::EZMOS_SEQ_ARG arg;
    arg.seq = btl_motion::EzMosGetSeq();
    arg.visobj = next;
    if (next->threaten == THREATEN::ATTACK) {
        btl_motion::EZMOS_SET_THREATEN_ATTACK(scene, arg);
        // The threatening attack was given the first sequence, so the action itself takes a new
        // one to come after it.
        arg.seq = btl_motion::EzMosGetSeq();
    }
    if (static_cast<int>(next->end_status) != 0) {
        btl_motion::EZMOS_ENDSTAT_ERR_ACTION(scene, arg, next->end_status);
    } else {
        btl_motion::BTL_END_STAT_OK_ACTION(scene, arg);
    }
    BtlMess().StepNext();
    info.progress = 31;
    const int action = static_cast<int>(next->action_tagid);
    // For these three actions the actor is turned to its base facing once more after the set-up,
    // so a turn made by the set-up does not last.
    if (action == kGuardAction || action == kAccumulateAction || action == kMonsterRunAway)
        btlChrMan().ResetAngle(scene, next->act_scene_id);
}

// Waits for the action to finish in the way it was started, and for its texts, then passes to 32.
// A command or actor that is gone ends the round instead.
void ActionPlaying(kxCScene& scene) {
    KX_BATTLE_INFO& info = btlMainInfo();
    if (!info.vis_com_obj || !Combatant(info.vis_com_obj->act_scene_id)) {
        info.progress = 22;
        BtlMess().RoundEnd(false);
        return;
    }
    BtlMess().KeyInput();
    const VIS_COMMAND_OBJ& command = *info.vis_com_obj;
    int unit = command.unit_id;
    if (unit >= 1000) unit = btl_ext_func::CheckPCUnitID(unit);
    if (btl_motion::MotInfoMan().SearchActID(unit, static_cast<int>(command.action_tagid))) {
        if (!btl_playseq::BtlPlaySeq().IsExitTurn() || !kx_btleffect::KXHitPointScoreCheckEnd()) return;
        // A play that never cut to the camera never took the narration's step that its start asked for: the turn's
        // texts are shown now, before the turn may end without them.
        CBtlScript2& script = btl_script2::BtlScript2();
        if (script.mess_step_flg) {
            // Cleared before the step so that it is taken once, although the wait for the texts
            // below brings the call back here many times.
            script.mess_step_flg = false;
            BtlMess().StepNext();
        }
        if (!BtlMess().CheckEnd(command.unique_id)) return;
        // The list moves on but `info.vis_com_obj` keeps the command just played, because
        // `SkinAfterAction` still goes through its targets.
        Ref<VIS_COMMAND_OBJ> next;
        battle_cmd::BattleActListSeqStep(next);
    } else {
        std::array<int, 16> targets{};
        const int count = GetNextTargetList(targets, engine::Count(targets));
        btl_motion::EzMosClearSkipSeq(targets, count);
        if (!btl_motion::EzMosCheckActFinish() || !BtlMess().CheckEnd(command.unique_id)) return;
        btl_motion::EZMOS_SEQ_ARG arg;
        arg.seq = btl_motion::EzMosGetSeq();
        arg.visobj = info.vis_com_obj;
        btl_motion::EZMOS_SET_TAME_DOWN(scene, arg);
    }
    info.progress = 32;
}

// Takes a single call: it resets the sound and read timing that the action may have changed, then
// chooses between the next action, the next round and the end of the battle.
void AfterAction(kxCScene& scene) {
    KX_BATTLE_INFO& info = btlMainInfo();
    info.turn_end_flg = false;
    kx_main::ChangeReadStreamingTiming(scene, KX_STRM_TIMING_MODE_DEF);
    kx_main::SetCheckReadTimingFlag(true);
    btl_strm::ResetSoundOffsets();
    VIS_COMMAND& table = btl_playdata::KXActionTable();
    // The table's last entry is the round's end mark: a table with only that left is done.
    const bool exhausted = table.IsEndData();
    if (exhausted) {
        const BTL_ROUND_RESULT result = RefreshEndInfo();
        if (Decided(result)) {
            info.progress = 60;
        } else if (!IsNormal() || !MonsterTeamOut() || btl_monsterteam::MonsterTeamStep() >= 0) {
            info.progress = 22;
            // Rounds are counted on this path and not in `RoundEnd`. The other ways to 22, from a
            // missing command or from the team's end, leave the number as it is, and `RoundStart`
            // tells the first round by it.
            ++info.round;
        } else {
            info.progress = 70;
        }
        return;
    }
    // 100 looks for a skin to restore among the action's targets and falls through to 30 when
    // there is none. With the monster team out the party was not in the fight, so that look is
    // skipped.
    info.progress = MonsterTeamOut() ? 30 : 100;
    btl_script2::BtlScript2().SetAutoReadCheck(true);
}

// The bits stay set here: sub-state 11 clears them when the change is complete, so the next pass
// through 10 finds none and goes on.
void RestoreChangedSkins(kxCScene& /*scene*/, bool& any) {
    any = false;
    for (int member = 0; member < kPartySlots; ++member) {
        if ((btlChrMan().GetCharaDataBit(member) & kChangedSkinBit) == 0) continue;
        btl_motion::InitDressChangeBase(member);
        any = true;
    }
}

// Winds the battle down in sub-states kept in `preend_prog`: 0 and 1 fade the music, 2 picks the
// way, 10 and 11 restore changed skins, 20 to 22 swap the monster team for the party, 12 shows the
// closing message and 13 hands over to state 40. Each way passes through 12, and `ExitRound` must
// have set the sub-state to 0 beforehand.
void BattleEnd(kxCScene& scene) {
    KX_BATTLE_INFO& info = btlMainInfo();
    LoopState& s = loopState();
    BtlMess().ResetRegulation();
    s.btlmess_fast_input = mloop::GetMainPadCtrl().Btn(kFastMessageButton);
    const BTL_ROUND_RESULT result = s.end_inf.result;
    switch (s.preend_prog) {
        case 0: {
            // With the pre-win camera on, this call is put off until sub-state 12, where the
            // camera is replaced.
            if (!info.pre_win_camera) common_battle_exit_func(scene);
            const int frames = EventBattleNo() == kBarrierBattle ? 36 : 18;
            scene.FadeOutBGM(frames);
            const int rate = std::max(App::FixedFrameRate, 1);
            // Turns the fade's length, at 30 frames a second, into calls at the real rate and adds
            // a fifth of a second. At a rate of 60, 18 frames give 36 + 12 = 48 calls and 36
            // frames give 72 + 12 = 84. The rate is held at 1 or more above, so the wait stays
            // positive.
            s.bgm_fade_out_cnt = rate * frames / 30 + static_cast<int>(static_cast<float>(rate) * 0.2f);
            s.preend_prog = 1;
            break;
        }
        case 1:
            if (--s.bgm_fade_out_cnt <= 0) s.preend_prog = 2;
            break;
        case 2:
            if (IsNormal() && MonsterTeamOut()) {
                btlChrMan().SetBaseMotionAll(scene);
                btl_monsterteam::DeleteMonsterTeam_Re_RegistPlayersInfo(btlChrMan());
            }
            // A battle that is not normal goes straight to 12. A normal one goes to 10 if the
            // party fought itself or `btl_myteam` is set, and to 20 if the monster team has to
            // make room for the party.
            if (!IsNormal() || info.btl_myteam || !MonsterTeamOut()) {
                s.preend_prog = IsNormal() ? 10 : 12;
            } else {
                s.preend_prog = 20;
            }
            break;
        case 10: {
            bool any = false;
            RestoreChangedSkins(scene, any);
            if (any) {
                s.preend_prog = 11;
            } else {
                if (info.pre_win_camera) {
                    btl_script2::ResetCameraScript();
                    btl_script2::BtlScript2().RunScript(scene, info.camera_cmd, 1);
                }
                s.preend_prog = 12;
            }
            break;
        }
        case 11:
            if (btl_motion::LoopDressChangeBase(scene)) {
                // Goes back to 10 rather than on to 12, so that 10, now finding no bit set, can
                // still restore the camera for the pre-win case.
                s.preend_prog = 10;
                btl_motion::InitDressChangeBase(-1);
                for (int member = 0; member < kPartySlots; ++member)
                    btlChrMan().SetCharaDataBit(member, kChangedSkinBit, false);
            }
            if (!scene.IsActive(SCNID::CHARA, 0)) {
                scene.CaptureCFadeScreen();
                scene.CrossFade(8, 1.0f);
            }
            break;
        case 12: {
            // The closing message must not start over a motion or a death effect that is still
            // visible. Everything after this line runs once, as the sub-state moves on to 13 at
            // its end.
            if (btl_motion::EzMosSearchSeq(kSimpleMotionEndMode) || kx_btleffect::IsDrawDeadEffect() > 0) break;
            const bool lose = result == BTL_ROUND_RESULT::LOSE;
            if (!lose) MessageWindowUtility::StartLockInput(1);
            BtlMess().StepNext();
            if (!lose) {
                if (const Link<MessageWindowManager> windows = MessageWindowManager::Instance()) {
                    if (const Link<MessageWindowControl> control = windows->Controller()) control->AutoClose = true;
                }
                AfterBattle::CheckLastMessagePhase(true);
            }
            // The string is the key of the lock: `AfterBattle_` releases it under the same name on
            // a defeat, so the two must stay equal.
            if (lose || result == BTL_ROUND_RESULT::ESCAPE) engine::UICamera::LockInput("LoseOrEscape");
            scene.StopBGM();
            // The active track has to be looked at before it is set to 0 below, or the stream
            // would not be closed.
            if (scene.GetActiveBGM() == 1 && !scene.IsBtlBgmLoadCancel()) {
                scene.CloseStreamBGM(eSTRM_SYNC_MODE::STRM_SYNC_WAIT);
            }
            scene.SetActiveBGM(0);
            info.stack_read.Clear();
            file::BreakReadBG();
            file::StartReadBG();
            if (lose) {
                scene.GetActiveBgmInfo().NowFadeBgmVol = 0.55f;
                scene.FadeOutBGM(6);
                kx_sound::OpenStreamingMe(kJingleDefeatCamera, false);
                kx_sound::PlayStreamingMe(false);
                BtlWinLooseCameraBoot(scene);
            }
            if (info.pre_win_camera) {
                common_battle_exit_func(scene);
                btl_script2::BtlScript2().RunScript(scene, kCameraPreWin, 1);
                PartyStartPosition(scene);
                if (!MonsterTeamOut()) {
                    // Brings the living party members back into view for the victory pose; the
                    // fallen stay as they are.
                    for (int member = 0; member < kPartySlots; ++member) {
                        const BTL_CHARA_INFO* const chara = Combatant(member);
                        if (!chara || chara->GetHp() <= 0) continue;
                        scene.SetActive(SCNID::CHARA, member);
                        if (const Ref<CCharacter2> model = scene.GetCharacter(member)) model->SetTexAnimeFlag(false);
                        btlChrMan().ResetAngle(scene, member);
                        btl_pcinfo::btlPCInfo()[static_cast<size_t>(member)].ChangeWeapon(0);
                    }
                }
                btl_ext_func::SetLightShamsheer(scene, false);
                btl_playseqfunc::SetWinMotion(scene);
                // The victory motion has just been started here; with the flag left on,
                // `AfterBattle_` would start it again.
                info.win_motion_flg = false;
                info.pre_win_camera = false;
            }
            menuutil::KxSetMenuKeyCtrlEnv(0);
            BuildMainCharaExtData(scene);
            s.preend_prog = 13;
            break;
        }
        case 13:
            if (result == BTL_ROUND_RESULT::WIN) {
                s.m_fVictryMeWait = kVictoryJingleSeconds;
                // Only a request: `AfterBattle_` plays the jingle when its wait has run far
                // enough, then clears this.
                s.victory_sound = 1;
            }
            info.progress = 40;
            break;
        case 20:
            for (int slot = kNpcFirst; slot <= kNpcLast; ++slot)
                btl_playseqfunc::SET_CHARA_FADE(scene, slot, false, 10);
            info.stack_read.Clear();
            file::StartReadBG();
            for (int member = 0; member < kPartySlots; ++member) {
                scene.ResetActive(SCNID::CHARA, member);
                // Members with their costume in place need no read. A file that does not fit the
                // read stack is not booked either, and `ReloadCostume` copes with a read that is
                // not found.
                if (!SkinToReload(member)) continue;
                btl_pcinfo::btlPCInfo()[static_cast<size_t>(member)].ChangeWeapon(1);
                const std::string file = CostumeFile(member);
                const int size = GetFileSize(file);
                if (!FitsReadStack(file, size)) continue;
                // The size is asked for in units of 16 bytes, with one added so that a remainder
                // is covered: 1000 bytes give 62 + 1 = 63 units, or 1008 bytes. An exact multiple
                // gets a spare unit.
                FileBytePtr target{info.stack_read.Alloc64(size / 16 + 1), file, 0};
                file::LoadFileBG(file, target);
            }
            s.preend_prog = 21;
            break;
        case 21:
            // The team may be deleted only when its fade is over, and the costumes may be built
            // only when their files are in memory, so both are awaited together.
            if (btl_playseq::BtlPlaySeq().SearchSeq(kCharaFadeInSeq) > 0 || kx_main::kxReadBGSync()) break;
            btl_monsterteam::DeleteMonsterTeam(scene, btlChrMan());
            for (int member = 0; member < kPartySlots; ++member) scene.ResetActive(SCNID::CHARA, member);
            s.preend_prog = 22;
            break;
        case 22:
            for (int member = 0; member < kPartySlots; ++member) {
                if (SkinToReload(member)) ReloadCostume(scene, member);
                BTL_CHARA_INFO* const chara = Combatant(member);
                if (!chara) continue;
                if (chara->GetHp() > 0) chara->alive = true;
                // The coffin state is fed with the hit points, so a value above 0 means that the
                // member is standing; `BattleIn` reads it that way.
                btl_pcinfo::btlPCInfo()[static_cast<size_t>(member)].SetCoffinState(chara->GetHp());
                btl_playseqfunc::SET_CHARA_FADE(scene, member, true, 10);
                scene.SetActive(SCNID::CHARA, member);
                scene.SetCharaBlur(member, 0, 0.0f, false);
                if (const Ref<CCharacter2> model = scene.GetCharacter(member)) model->SetMotion("立ち", MTN::PLAY);
                btl_pcinfo::btlPCInfo()[static_cast<size_t>(member)].ChangeWeapon(0);
            }
            s.preend_prog = 12;
            break;
        default: break;
    }
}

// Called repeatedly in state 40. The large block guarded by `reload_snd` runs once, when the reads
// and the jingle are over; around it the counters run down that time the jingle, the field's music
// and the defeat.
void AfterBattle_(kxCScene& scene) {
    KX_BATTLE_INFO& info = btlMainInfo();
    LoopState& s = loopState();
    const BTL_ROUND_RESULT result = s.end_inf.result;
    // `ExitRound` sets the wait to `GameFrames(30)` and it counts down only in this handler, so
    // the jingle comes about three game frames after state 40 begins.
    if (s.victory_sound == 1 && s.wait_time <= GameFrames(27)) {
        GUISound::PlayMeLimit(kJingleVictory, s.m_fVictryMeWait, false);
        s.victory_sound = 0;
    }
    if (s.reload_snd == 0) {
        s.btlmess_fast_input = mloop::GetMainPadCtrl().Btn(kFastMessageButton);
        // The clean-up below clears the read stack, so no background read may still be writing to
        // it; the jingle also has to end first.
        if (!kx_main::kxReadBGSync() && s.wait_time <= 2 && s.victory_sound == 0 && !GUISound::IsPlayMe()) {
            s.check_snd = 1;
            s.reload_snd = 1;
            if (kx_ctrl_ext::IsRunEventBattle()) snd_mngr::sndInitPort(SND_PORT::ENEMY);
            info.battle_result = result;
            if (result == BTL_ROUND_RESULT::LOSE) {
                scene.StopBGM();
                kx_sound::OpenStreamingMe(kJingleDefeat, false);
                kx_sound::PlayStreamingMe(false);
                engine::UICamera::UnlockInput("LoseOrEscape");
                s.check_gameover_cnt = kGameOverFrames;
                s.zenmetsu = 1;
                // Marks the sound as settled, so the field's music below is not started over the
                // defeat's jingle.
                s.check_snd = 2;
            } else {
                kx_fieldmap::RecoverFieldMapStart();
                kx_main::SetCheckReadTimingFlag(false);
                kx_main::ChangeReadStreamingTiming(scene, KX_STRM_TIMING_BTLINOUT);
                // Says that the recovery has been started, not that it is complete; `CommonTail`
                // asks `CheckRecoverFieldMap` as well.
                s.reload_fld = 1;
            }
            if (result != BTL_ROUND_RESULT::ESCAPE) btl_motion::EzMosInitAll();
            info.stack_read.Clear();
            if (result != BTL_ROUND_RESULT::ESCAPE) {
                if (result == BTL_ROUND_RESULT::LOSE && !IsNormal())
                    btl_monsterteam::DeleteMonsterTeam(scene, btlChrMan());
                // The party was not on the field during such a win, so its living members are
                // shown, set standing, turned and lined up before the end camera runs below.
                if (result == BTL_ROUND_RESULT::WIN && IsNormal() && MonsterTeamOut()) {
                    btl_monsterteam::DeleteMonsterTeam(scene, btlChrMan());
                    for (int member = 0; member < kPartySlots; ++member) {
                        const BTL_CHARA_INFO* const chara = Combatant(member);
                        if (!chara || chara->GetHp() <= 0) continue;
                        scene.SetActive(SCNID::CHARA, member);
                        if (const Ref<CCharacter2> model = scene.GetCharacter(member)) {
                            model->SetMotion("立ち", MTN::PLAY);
                            model->SetTexAnimeFlag(false);
                        }
                        btlChrMan().ResetAngle(scene, member);
                    }
                    PartyStartPosition(scene);
                    btlChrMan().SetCharaDrawSide(scene, 1, true);
                }
                if (result == BTL_ROUND_RESULT::WIN) BtlWinLooseCameraBoot(scene);
                if (result == BTL_ROUND_RESULT::HIKIWAKE) {
                    for (int slot = KX_BATTLE_MONSTER_TOPID; slot < KX_BATTLE_MONSTER_TOPID + kMonsterSlots; ++slot)
                        btl_ext_func::SetBaseMotion(scene, slot, MTN::NO_INT);
                    for (int slot = kNpcFirst; slot <= kNpcSteppedLast; ++slot)
                        btl_ext_func::SetBaseMotion(scene, slot, MTN::NO_INT);
                    btl_script2::BtlScript2().RunScript(scene, kCameraDraw, 1);
                    btl_monsterteam::SaveMonsterTeamMemberInfoDirectAll(btlChrMan());
                }
            }
            if (CBattleConditionManager::BattleLoadInMyParty())
                btl_monsterteam::SaveMonsterTeamMemberInfoDirectAll(btlChrMan());
            CheckBattlePartyLine(&scene, {info.stack_read.GetAddress(), {}, 0}, 1);
            if (result == BTL_ROUND_RESULT::WIN) {
                if (info.win_motion_flg) btl_playseqfunc::SetWinMotion(scene);
                if (kx_main::SaveData().UserData.GetNowEquipNo(kItemCheckMember, 0) == kItemChecked) {
                    if (const Ref<CCharacter2> part = scene.GetCharacter(kItemFrameSlot))
                        SetFrameDrawAttr(*part, "h", 2);
                }
            }
        }
    }
    // Goes on below zero on purpose, because the music's return is timed by a negative value; the
    // floor keeps it from running on without limit while the end screens stay open.
    s.wait_time = std::max(s.wait_time - 1, -10000);
    s.check_gameover_cnt = static_cast<int16_t>(std::max(s.check_gameover_cnt - 1, 0));
    // The field's music returns when its data is loaded and `GameFrames(48)` have passed since the
    // wait reached zero. Setting 2 then makes this happen once and opens the way for `CommonTail`.
    if (s.check_snd == 1 && kx_sound::LoadSoundSync(false) == 0 && s.wait_time <= -GameFrames(48)) {
        BtlMess().StepMesKinshiOff();
        kx_main::gChangeStrmTiming(0.25f);
        scene.RePlayBGM();
        scene.FadeInBGM(15);
        s.check_snd = 2;
        AfterBattle::SetStartBGM();
    }
    if (s.check_snd == 2) s.reload_fld = 1;
}

void EventLoop(kxCScene& scene) {
    KX_BATTLE_INFO& info = btlMainInfo();
    const Ref<CMessage> message = scene.GetMessage(4);
    // A missing message counts as finished, so the loop can still be left with the buttons.
    const int state = message ? static_cast<int>(message->State()) : CMessage::kFinished;
    CGamePad& pad = mloop::GetMainGamePad();
    if (state == CMessage::kFinished && pad.Down(240)) {
        scene.FadeOut(30, 0.0f, 0.0f, 0.0f, false);
        btl_strm::CloseVoiceStream(5);
        info.progress = 51;
    } else if (state == CMessage::kPageWait && pad.Down(96)) {
        message->GoNextPage();
    }
}

// Waits for the black picture and for the reads before it tears the scene down. It raises
// `battle_exit` itself, so this way out passes neither the result states nor `Finish`.
void EventLoopExit(kxCScene& scene) {
    KX_BATTLE_INFO& info = btlMainInfo();
    if (!scene.FadeCheck() || kx_main::kxReadBGSync()) return;
    common_battle_exit_func(scene);
    btl_strm::SyncBtlStream();
    scene.StopBGM();
    scene.SetActiveBGM(0);
    scene.RePlayBGM();
    scene.FadeInBGM(20);
    scene.AutoChangeBGMVol(true);
    if (const Ref<CMessage> message = scene.GetMessage(4)) message->CloseMesWin();
    info.battle_exit = true;
    btlChrMan().SetCharaDrawSide(scene, 0, true);
}

// Takes the final result and opens the end states, or sends a beaten monster team off so that the
// party can take over.
void ExitRound() {
    KX_BATTLE_INFO& info = btlMainInfo();
    LoopState& s = loopState();
    if (!btl_playseq::BtlPlaySeq().IsEmpty()) return;
    const BTL_ROUND_RESULT result = RefreshEndInfo();
    // The team's defeat is not the battle's: the result code goes back to NONE, otherwise the next
    // check would end the battle before the party had its turn.
    if (IsNormal() && MonsterTeamOut() && result == BTL_ROUND_RESULT::LOSE) {
        info.progress = 70;
        BtlResult().SetResultCode(BTL_ROUND_RESULT::NONE);
        return;
    }
    info.progress = 39;
    s.preend_prog = 0;
    s.btlmess_fast_input = false;
    s.reload_snd = s.victory_sound = s.check_snd = 0;
    // `CommonTail` stays idle while this is 1 or more. State 39 does not count it down, so the end
    // screens cannot begin before state 40 has.
    s.wait_time = GameFrames(30);
    btl_playseq::BtlPlaySeq().ResetMesStack();
    if (result == BTL_ROUND_RESULT::ESCAPE) StartEscape();
}

void MonsterTeamEnd() {
    KX_BATTLE_INFO& info = btlMainInfo();
    if (info.vis_com_obj) {
        // The sequence started below does not belong to the last command, so its contents are
        // wiped, and the actor is then set to 0 so that it is not the negative number of an end
        // entry.
        info.vis_com_obj->Clear();
        info.vis_com_obj->act_scene_id = 0;
    }
    btl_playseqfunc::BPS_CTRL_START(kTeamEndActor, 0, kTeamEndAction);
    info.progress = 71;
}

// Starts the run-in for the members that are standing and for the guest, if there is one, then
// saves the positions they were put in as their base. The wait is longer with a guest: 75 game
// frames against 45.
void BattleIn(kxCScene& scene) {
    KX_BATTLE_INFO& info = btlMainInfo();
    btl_script2::BtlScript2().RunScript(scene, kCameraBattleIn, 1);
    btlChrMan().SetCharaDrawSide(scene, 1, true);
    auto& extras = btl_pcinfo::btlPCInfo();
    for (int member = 0; member < kPartySlots; ++member) {
        const Ref<CCharacter2> chara = scene.GetCharacter(member);
        if (chara && extras[static_cast<size_t>(member)].GetCoffinState() > 0)
            chara->SetMotion("戦闘入り", kBattleInMode);
    }
    if (info.wendrel_scene_id > 0) {
        if (const Ref<CCharacter2> guest = scene.GetCharacter(info.wendrel_scene_id)) {
            guest->SetSoundID(info.BasicBtlSndID);
            guest->SetMotion("戦闘入り", kBattleInMode);
        }
    }
    btl_ext_func::PutPlayerBtlIn(scene);
    SaveCharaPoseAll(scene);
    loopState().wait_time = GameFrames(info.wendrel_scene_id > 0 ? 75 : 45);
    btl_ext_func::SetLightShamsheer(scene, true);
    info.progress = 81;
}

void BattleInWait(kxCScene& scene) {
    KX_BATTLE_INFO& info = btlMainInfo();
    LoopState& s = loopState();
    // The run-in plays once; whoever has finished it changes to the looping motion, each at its
    // own time, until the wait and the load are over.
    const auto loop_when_done = [&](int slot) {
        const Ref<CCharacter2> chara = scene.GetCharacter(slot);
        if (chara && chara->CheckMotionEnd()) chara->SetMotion("戦闘入りL", MTN::NO_INT);
    };
    for (int member = 0; member < kPartySlots; ++member) loop_when_done(member);
    if (info.wendrel_scene_id > 0) loop_when_done(info.wendrel_scene_id);
    // The value before the decrement is tested, so a wait of 45 lets the state go on the 46th
    // call. If the load is late the count just runs below zero.
    const int before = s.wait_time--;
    const bool loaded = info.init_data_load() == INIT_BTLDATA::END ||
                        static_cast<int>(info.init_data_load()) >= static_cast<int>(INIT_BTLDATA::PCMOT_BUILD);
    if (before <= 0 && loaded) info.progress = 11;
}

void SkinAtRoundEnd(kxCScene& scene) {
    KX_BATTLE_INFO& info = btlMainInfo();
    LoopState& s = loopState();
    const CUserData& party = kx_main::SaveData().UserData;
    // Set first as the way out: with nobody left to restore, the loop ends and the next round
    // starts. Otherwise one member is taken, 91 restores it and clears its bit, and the search
    // runs again.
    info.progress = 20;
    for (int order = std::max(s.dress_change_chara_id, 0); order < kPartySlots; ++order) {
        const int member = party.GetPartyOrder(order);
        if (!SkinToRestore(member)) continue;
        btl_motion::InitDressChangeBase(member);
        scene.SetCharaBlur(member, 1, 1.0f, true);
        s.dress_change_chara_id = member;
        info.progress = 91;
        return;
    }
}

// Restores the skins of party members hit by the action just played, one at a time: 101 returns
// here until no target qualifies, and 30 follows. The level tested is the one stored with the
// target, not the combatant's present one.
void SkinAfterAction(kxCScene& scene) {
    KX_BATTLE_INFO& info = btlMainInfo();
    info.progress = 30;
    if (!info.vis_com_obj) return;
    for (const Ref<BTL_ACTION_TARGETINFO>& target : info.vis_com_obj->target_info) {
        // Scene ids 0 to 3 are the party; monsters and empty targets are skipped.
        if (!target || target->target_scene_id < 0 || target->target_scene_id > 3) continue;
        const int member = target->target_scene_id;
        if (!Combatant(member) || target->tame_level > kTensionLimitForSkin) continue;
        if ((btlChrMan().GetCharaDataBit(member) & kChangedSkinBit) == 0) continue;
        btl_motion::InitDressChangeBase(member);
        scene.SetCharaBlur(member, 1, 1.0f, false);
        loopState().dress_change_chara_id = member;
        info.progress = 101;
        return;
    }
}

void SkinRecovering(kxCScene& scene, int back) {
    if (!btl_motion::LoopDressChangeBase(scene)) return;
    btl_motion::InitDressChangeBase(-1);
    // Clearing the bit is what ends the cycle: the state gone back to would otherwise pick the
    // same member again without end.
    btlChrMan().SetCharaDataBit(loopState().dress_change_chara_id, kChangedSkinBit, false);
    btlMainInfo().progress = back;
}

void Finish(kxCScene& scene) {
    KX_BATTLE_INFO& info = btlMainInfo();
    LoopState& s = loopState();
    info.battle_exit = true;
    // `CommonTail` may call this on many frames in a row, so `event_fade` keeps the fade from
    // being started afresh each time.
    if (kx_ctrl_ext::IsRunEventBattle() && s.event_fade == 0) {
        scene.FadeOut(kEventFadeFrames, 0.0f, 0.0f, 0.0f, false);
        s.event_fade = 1;
    }
}

// While the end screens run: the level-up flow, or the defeat's fade and key wait.
void CommonTail(kxCScene& scene) {
    KX_BATTLE_INFO& info = btlMainInfo();
    LoopState& s = loopState();
    // Lets the end screens run in states 39 and 40, and then only when the wait has run out.
    if ((info.progress != 39 && info.progress != 40) || s.wait_time >= 1) return;
    if (s.end_inf.result != BTL_ROUND_RESULT::LOSE) {
        BattleGUIMain* const gui = BattleGUIMain::Instance();
        if (gui) gui->LevelUpStart();
        // Without a battle GUI there is no level-up flow to wait for, so it counts as ended; the
        // music and the field map are still waited for.
        const bool flow_ended = !gui || gui->IsLevelUpFlowEnd();
        if (flow_ended && s.check_snd == 2 && s.reload_fld != 0 && kx_fieldmap::CheckRecoverFieldMap()) Finish(scene);
        return;
    }
    // After a defeat `Finish` is called from here, so a raised `battle_exit` must stop the
    // sequence before it closes the jingle and books the load a second time.
    if (info.battle_exit) return;
    switch (s.zenmetsu) {
        case 1:
            if (BtlMess().CheckAllEnd()) {
                scene.FadeOut(kDefeatFadeFrames, 0.0f, 0.0f, 0.0f, false);
                s.zenmetsu = 2;
            } else {
                BtlMess().KeyInput();
                if (BtlMess().CheckEnd() == BTLMES_END::OUTPUT) BtlMess().StepNext();
            }
            break;
        case 2:
            // The fade starts when the text ends, but the 210 calls count from the start of the
            // defeat. A text read quickly therefore leaves the black picture standing until the
            // count is over, and a slow one leaves just the fade to wait for.
            if (s.check_gameover_cnt < 1 && scene.FadeCheck()) {
                kx_sound::CloseStreamingMe();
                kx_sound::SyncStreamingMe(eSTRM_SYNC_MODE::STRM_SYNC_WAIT);
                s.Battle_ExtMot_LoadType = 1;
                BeginMainCharaExtLoad();
                Finish(scene);
            }
            break;
        case 3:
            if (s.BtlMessKeyWaitFrame > 0) --s.BtlMessKeyWaitFrame;
            if (s.BtlMessKeyWaitFrame < 1 && mloop::GetMainGamePad().Down(1)) s.zenmetsu = 10;
            break;
        case 10: Finish(scene); break;
        default: break;
    }
}

}  // namespace

// Called once per frame, it runs one state's handler; a state set by that handler first acts on
// the next call. The fade flag is tested before it is dropped, so the data load resumes on the
// call after the fade has ended.
void RunBattleScene(kxCScene& scene) {
    KX_BATTLE_INFO& info = btlMainInfo();
    LoopState& s = loopState();
    if (!s.fadein_time) BattleInitDataLoadThread(scene);
    if (scene.FadeCheck()) s.fadein_time = false;
    GUISound::MonitorMe();

    switch (info.progress) {
        case 0: Start(); break;
        case 10: WaitForData(scene); break;
        case 11: Appearance(scene); break;
        case 12: AppearanceMessage(scene); break;
        case 20: RoundStart(scene); break;
        case 21: CommandTurn(scene); break;
        case 22: RoundEnd(scene); break;
        case 30: NextAction(scene); break;
        case 31: ActionPlaying(scene); break;
        case 32: AfterAction(scene); break;
        case 39: BattleEnd(scene); break;
        case 40: AfterBattle_(scene); break;
        case 50: EventLoop(scene); break;
        case 51: EventLoopExit(scene); break;
        case 60: ExitRound(); break;
        case 70: MonsterTeamEnd(); break;
        case 71:
            if (btl_playseq::BtlPlaySeq().IsExitTurn()) {
                // The fight goes on after the team has left: the turn is opened again and 22
                // closes the round in the usual way.
                info.cmd_turn_end = false;
                info.progress = 22;
            }
            break;
        case 80: BattleIn(scene); break;
        case 81: BattleInWait(scene); break;
        case 90: SkinAtRoundEnd(scene); break;
        case 91: SkinRecovering(scene, 90); break;
        case 100: SkinAfterAction(scene); break;
        case 101: SkinRecovering(scene, 100); break;
        default: break;
    }
    // Comes after the handler so that it sees the state and the wait as this frame leaves them.
    CommonTail(scene);
    if (s.btlmess_fast_input) BtlMess().OkuriCursorSwitch(false);
}

}  // namespace kx::kx_battle

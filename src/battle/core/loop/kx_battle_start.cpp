/*
 * Prepares the shared battle state in btlMainInfo() and then loads the battle's data in the
 * background. InitBattleLoop2 has to run first: it carves up the memory stacks, fills the
 * combatant slots, decides how the fight opens and sets the load state to WEAPON_LOAD.
 * BattleInitDataLoadThread is then called repeatedly and moves that state on to END; load states
 * queue reads into stack_read, and build states wait for them and build from the bytes.
 * RestartReads empties stack_read between steps, so a step's files have to be built before the
 * next step starts reading.
 */
#include <filesystem>

#include "app/app.hpp"
#include "app/asset/asset_loader.hpp"
#include "app/asset/asset_manager.hpp"
#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/field/kx_step.hpp"
#include "app/mloop.hpp"
#include "arena/btl_monsterteam.hpp"
#include "battle/core/battle_cmd.hpp"
#include "battle/core/battle_condition_manager.hpp"
#include "battle/core/btl_cmn.hpp"
#include "battle/core/btl_pcinfo.hpp"
#include "battle/core/btl_putmons.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/data/btl_result_list.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "battle/core/loop/follow_transform.hpp"
#include "battle/core/loop/kx_battle_loop.hpp"
#include "battle/playseq/btl_play_seq.hpp"
#include "battle/present/btl_ext_func.hpp"
#include "battle/present/btl_message.hpp"
#include "battle/present/btl_motion.hpp"
#include "battle/present/btl_motion_param.hpp"
#include "battle/present/btl_script2.hpp"
#include "battle/present/build_monster.hpp"
#include "battle/present/kx_hit_effect.hpp"
#include "battle/present/kx_sht_aura_effect_manager.hpp"
#include "battle/present/kx_status_effect_manager.hpp"
#include "battle/ui/battle_gui_main.hpp"
#include "chara/character2.hpp"
#include "chara/stage_character.hpp"
#include "effect/script/effect_script_man.hpp"
#include "field/chara/kx_ctrl_ext.hpp"
#include "field/chara/kx_mainchara.hpp"
#include "field/chara/turn_head.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/map.hpp"
#include "field/map/map_parts.hpp"
#include "field/map/map_piece.hpp"
#include "field/map/stage/stage_map_parts.hpp"
#include "field/map/world/kx_fieldmap.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "menu/legacy/kx_menuwin.hpp"
#include "port/debug.hpp"
#include "port/file.hpp"
#include "port/mg_calc.hpp"
#include "port/mg_draw_manager.hpp"
#include "port/mg_texture.hpp"
#include "port/mglib.hpp"
#include "port/pack_file.hpp"
#include "save/user_data.hpp"
#include "save/user_param.hpp"
#include "sound/se/snd_mngr.hpp"
#include "text/message.hpp"

// Setting a battle up: the second entry stage and the data-load task, which the state machine steps a frame at a
// time while the battle starts.
namespace kx::kx_battle {
namespace {

// The kind of motion in a unit's battle motion names that it stands in.
constexpr int BTL_MOT_NAME_STAND = 0;
// Two runs of texture blocks belong to the battle: 230 to 251 and 383 to 392. InitBattleLoop2
// empties the second run, which takes in the first two blade blocks, 391 and 392, so it has to run
// before BuildBlade.
constexpr int kTextureBlockFirst = 230, kTextureBlocks = 22;
constexpr int kTextureBlockSecond = 383, kTextureBlocksSecond = 10;
// A party member's blade trail, by member from this block.
constexpr int kBladeTextureBlock = 391;
constexpr int kTurnHeadRange = 128;
constexpr float kTurnHeadRate = 0.5f;
// The map's barrier is switched on only when the unit in the first monster slot is one of these.
constexpr int kBarrierUnits[] = {441, 442};
// Measured from the top frame of the model in the first monster slot, since the barrier takes that
// frame as its reference.
constexpr Vec3 kBarrierOffset{0.0f, -550.0f, -180.0f};
// Read once for the whole party, after the members' own packs; BuildMemberPacks then takes one
// entry out of it per member.
constexpr const char* kCommonPack = "chara/bt_com.chr";
// The common pack's entry of each party member.
constexpr const char* kCommonEntries[] = {"c001_btcom.chr", "c002_btcom.chr", "c004_btcom.chr", "c003_btcom.chr"};
// All of these are queued in one step, so together they have to fit in stack_read; one that does
// not fit is reported and skipped.
constexpr const char* kPreBattleEffects[] = {"effect/magic_enemy.chr", "effect/eff_spellmirr.chr",
                                             "effect/ts_btstatus.chr", "effect/ts_super.chr", "effect/ts_hit.chr"};
constexpr const char* kBattleEffectPack = "chara/btleff2.chr";
// The first four are standing places, handed out by party order and not by member number. The list
// must hold at least KX_BATTLE_INFO::kQuillFrames names, because FindMapRigs indexes it up to that
// count.
constexpr const char* kQuillFrames[] = {"PC1", "PC2", "PC3", "PC4", "PC1-1", "PC2-1", "PC3-1", "PC4-1", "PC_CTR"};
// Event battles whose pushed party statuses are popped at the start.
constexpr int kPopKeepTension[] = {9052, 9054, 9056, 9058, 9060, 9062, 9064, 9065, 9066, 9067, 9068, 9069, 9070};
// Both ends are included, so 9100 and 9124 are themselves bouts of the ring.
constexpr int kArenaFirst = 9100, kArenaLast = 9124;

// The files of the running step's reads, by name; a file that was not read gives a null cursor.
FileBytePtr ReadFile(std::string_view name) {
    // The bytes lie in the room QueueRead took from stack_read, so a cursor is good only until the
    // next RestartReads; after that the following reads reuse the room. The name must be the same
    // one the read was queued under.
    const BG_READ_INFO* const read = file::GetReadBGFile(name);
    return read && read->read_size > 0 ? read->GetFileBytePtr() : FileBytePtr{};
}

// A file that a build step needs and was not read: the step builds nothing of it and the battle goes on without it,
// which the player and the log are told.
void TellUnread(std::string_view name) {
    if (ReadFile(name).isNull()) engine::ReportError(name, "it was not read; the battle goes on without what it holds");
}

// Reads of one step go back to back into the read stack.
void QueueRead(std::string_view name) {
    // The target is the stack's current address, and the room is reserved only once the read has
    // been accepted, so a refused read uses up nothing. The reservation is in units of 16 bytes,
    // plus one: a 100-byte file takes 100 / 16 + 1 = 7 units, or 112 bytes.
    mgCStack& stack = btlMainInfo().stack_read;
    const int size = GetFileSize(name);
    // A missing or empty file is dropped silently here, while one that is too large is reported by
    // FitsReadStack. In both cases ReadFile later gives a null cursor, which the build steps have
    // to cope with.
    if (size <= 0 || !FitsReadStack(name, size)) return;
    FileBytePtr target{stack.GetAddress(), std::string(name), 0};
    if (!file::LoadFileBG(name, target)) return;
    stack.Alloc64(size / 16 + 1);
}

// Stops the reads still running before the stack is cleared. Otherwise a late read could write
// into room that the next step has already handed to another file. Every cursor taken from the
// stack before this call is stale afterwards.
void RestartReads() {
    file::BreakReadBG();
    file::StartReadBG();
    btlMainInfo().stack_read.Clear();
}

// The name is also the key of the read: StartLoadBgPcExtMot queues the pack under it and
// BuildMemberPacks looks it up again under it, so both have to get it from here.
std::string BattlePackName(int member) {
    std::string name;
    kx_mainchara::GetBattleExtMotionFile(member, name);
    return name;
}

// A piece with no stage node gives an empty transform. Callers that need the node must test the
// result, as FindMapRigs does for the command camera.
KX3Transform PieceNode(CMapPiece& piece, std::string_view name) {
    if (!piece.stageMapPiece || !piece.stageMapPiece->node) return {};
    return KX3Transform{piece.stageMapPiece->node->FindInTree(name)};
}

bool Contains(std::span<const int> list, int value) { return std::ranges::find(list, value) != list.end(); }

// Readies the party models already in the scene and skips members without one. It copies
// info.BasicSndID into them, so that must be set before the call. Without a main map the footstep
// sound is set to -1.
void PrepareParty(kxCScene& scene) {
    KX_BATTLE_INFO& info = btlMainInfo();
    const Ref<CMap> main_map = scene.GetMainMap();
    for (int member = 0; member < kPartySlots; ++member) {
        const Ref<CCharacter2> chara = scene.GetCharacter(member);
        if (!chara) continue;
        chara->SetSoundID(info.BasicSndID);
        chara->SetFootSeNo(main_map ? main_map->GetDefFootID() : -1);
        chara->SetCharaAlpha(1.0f);
        scene.SetCharaConfig(chara.get());
        CKXStatusEffectManager& effects = StatusInfoEffectMan();
        effects.EnterEffectInfo(member);
        effects.SetDrawFlagScene(member, true);
    }
}

// Looks in the main map for the optional parts the battle uses and keeps what it finds in
// btlMainInfo(). With no map, or a map without them, the pointers become null and the modes off.
// The party's combatants must be filled in before the call, because the quill frames are stored in
// them.
void FindMapRigs(kxCScene& scene) {
    KX_BATTLE_INFO& info = btlMainInfo();
    const Ref<CMap> map = scene.GetMainMap();
    info.quill = KX_QUILL_MODE::NONE;
    info.quill_parts = map ? map->GetParts("quill") : nullptr;
    info.quill_piece = info.quill_parts ? info.quill_parts->SearchPiece("np002_bt") : nullptr;
    if (info.quill_piece) {
        for (int i = 0; i < KX_BATTLE_INFO::kQuillFrames; ++i) {
            info.quill_frame[static_cast<size_t>(i)] = PieceNode(*info.quill_piece, kQuillFrames[i]);
        }
        // Places follow the party order: if member 2 walks first, member 2 stands on "PC1". Empty
        // places and members without a combatant are passed over, which leaves their frame unused
        // rather than moving the others up.
        const CUserData& party = kx_main::SaveData().UserData;
        for (int order = 0; order < kPartySlots; ++order) {
            const int member = party.GetPartyOrder(order);
            BTL_CHARA_INFO* const chara = Combatant(member);
            if (member < 0 || member >= kPartySlots || !chara) continue;
            chara->pfrm_on = info.quill_frame[static_cast<size_t>(order)];
            const Ref<CCharacter2> model = scene.GetCharacter(member);
            if (model && model->stageCharacter) AddFollowTransform(model->stageCharacter->object());
        }
        info.quill_piece->SetMotion("滑空", MTN::NO_INT);
        info.quill = KX_QUILL_MODE::ON;
    }

    // The camera rig counts as present only when all three nodes are found; with any one missing,
    // cmd_camera_rig stays false and the piece's motion is not started.
    info.cmd_camera_parts = map ? map->GetParts("malgrim2_command") : nullptr;
    info.cmd_camera_piece = info.cmd_camera_parts ? info.cmd_camera_parts->SearchPiece("malgrim2_command") : nullptr;
    info.cmd_camera_rig = false;
    if (info.cmd_camera_piece) {
        info.cmd_camera_pos = PieceNode(*info.cmd_camera_piece, "cam_pos");
        info.cmd_camera_ref = PieceNode(*info.cmd_camera_piece, "cam_ref");
        info.cmd_camera_bird = PieceNode(*info.cmd_camera_piece, "tori");
        if (info.cmd_camera_pos && info.cmd_camera_ref && info.cmd_camera_bird) {
            info.cmd_camera_rig = true;
            info.cmd_camera_piece->SetMotion("コマンド入力", MTN::NO_INT);
        }
    }

    const Ref<CMapParts> staff = map ? map->GetParts("tue") : nullptr;
    info.tue_piece = staff ? staff->SearchPiece("b1702a_tuehikari") : nullptr;
    info.clowd_parts = map ? map->GetParts("asiba") : nullptr;
    // The part is hidden at the start; the pointer is kept in btlMainInfo() so that it can be
    // shown later.
    if (info.clowd_parts) info.clowd_parts->SetEnable(false);
}

// Decides info.btl_in, which later also settles whether the party starts with weapons drawn. It
// reads info.quill and info.boss_flag, so FindMapRigs and the search for the boss must have run
// before it.
void DecideBattleIn(kxCScene& scene) {
    KX_BATTLE_INFO& info = btlMainInfo();
    if (kx_ctrl_ext::IsRunEventBattle()) {
        const int tile = EventBattleNo();
        const EVBTL kind = kx_ctrl_ext::GetRunEventBtlInfo().btl_type;
        // These cases are tested first and win over the boss flag: tile 9004 gives false even
        // against a boss, while tile 9010 gives true if the battle is of another kind and there is
        // no quill. An event battle that matches neither branch keeps the btl_in it had.
        if (kind == EVBTL_BTLLOAD_MYTEAM || kind == EVBTL_BTLLOAD_ENEMY || tile == 9001 || tile == 9004 ||
            info.quill != KX_QUILL_MODE::NONE) {
            info.btl_in = false;
        } else if ((tile >= 9009 && tile <= 9011) || info.boss_flag) {
            info.btl_in = true;
            scene.CountBtlIn(1);
        }
        return;
    }
    // Outside event battles the scene chooses, and the command camera follows the choice: 11 with
    // the opening, 71 without. Event battles take camera_cmd_in from their table row instead.
    info.btl_in = scene.IsBootBtlInNormal();
    if (info.btl_in) scene.CountBtlIn(1);
    info.camera_cmd_in = info.btl_in ? 11 : 71;
}

}  // namespace

bool FitsReadStack(std::string_view name, int size) { return FitsReadStack(btlMainInfo().stack_read, name, size); }

// Compares the size after rounding for Alloc64, not the bare size, because the rounded amount is
// what the stack has to give up.
bool FitsReadStack(const mgCStack& stack, std::string_view name, int size) {
    return FitsReadRoom(name, size, mg_memory::algn64_size(ReadUnits(size)), stack.GetRemain());
}

// For callers that name the memory in the report themselves. A file without a size, or a stack
// that has no buffer yet, passes here, so true does not promise that there is anything to read or
// anywhere to put it.
bool FitsReadAt(const mgCStack& stack, std::string_view name, std::string_view memory) {
    const int size = file::GetFileSize(name);
    return size <= 0 || !stack.GetTopAddress() || FitsReadRoom(name, size, ReadUnits(size), stack.GetRemain(), memory);
}

// Compares in stack units but reports in bytes. A file that fills the room exactly still fits: 7
// units pass with 7 left and fail with 6. A negative size always fails, and a negative room is
// shown as 0 bytes.
bool FitsReadRoom(std::string_view name, int size, int units, int room, std::string_view memory) {
    if (size >= 0 && units <= room) return true;
    engine::ReportError(file::GetDevFullPath(name), fmt::format("it holds {} bytes, more than the {} left of {}", size,
                                                                std::max(room, 0) * mg_memory::MG_STACK_SIZE, memory));
    return false;
}

// A routine in two halves, split by the single co_yield that lets the command menu set itself up.
// The first half resets the battle state and fills the combatants; the second builds on them:
// effects, memory stacks, map rigs and the opening. It ends at once, leaving everything untouched,
// when there is no scene.
engine::Routine InitBattleLoop2() {
    kxCScene* const scene_ptr = Scene();
    if (!scene_ptr) co_return;
    kxCScene& scene = *scene_ptr;
    KX_BATTLE_INFO& info = btlMainInfo();
    LoopState& s = loopState();

    // A negative answer means that no member is alive, and control then stays with the character
    // who had it.
    const int first_living = user_param::GetPartyLiveTop();
    if (first_living >= 0) scene.SetControlCharaID(first_living);
    btl_motion::MapLightAnime().Initialize();
    const Ref<CMap> main_map = scene.GetMainMap();
    // The second argument is true only when the map is neither a dungeon nor a tower.
    btl_motion::MapLightAnime().SetEnv(scene.GetTime(), !kx_mapinfo::IsCheckDungeon(scene.GetMainMapNo()) &&
                                                            !kx_mapinfo::IsCheckTower(scene.GetMainMapNo()));
    scene.InitCharaLighting();
    scene.SetCharaBlurInfo(true);
    battle_cmd::KXCmdBattleMan().Initialize();
    s.BtlReadBGWaitCount = 0;
    snd_mngr::sndInitPort(SND_PORT::ENEMY);
    snd_mngr::sndInitPort(SND_PORT::SP);

    info.texb_no.fill(0);
    info.texb_num.fill(0);
    info.texb_no[0] = kTextureBlockFirst, info.texb_num[0] = kTextureBlocks;
    info.texb_no[1] = kTextureBlockSecond, info.texb_num[1] = kTextureBlocksSecond;
    for (int block = kTextureBlockSecond; block < kTextureBlockSecond + kTextureBlocksSecond; ++block)
        mglib::mgGetTextureManager().DeleteBlock(block);

    ShtAuraEffectMan().Initialize();
    StatusInfoEffectMan().Initialize();
    btl_motion::EzMosInitAll();
    // Set before PrepareParty, which hands this sound set to the party's models.
    info.BasicSndID = info.BasicBtlSndID = scene.GetSeBattleID();
    PrepareParty(scene);

    // The monster and NPC slots are emptied before AssignBattleMonster and AssignBattleNPC run, so
    // no model of an earlier scene is left standing in them.
    for (int slot = KX_BATTLE_MONSTER_TOPID; slot < KX_BATTLE_MONSTER_TOPID + kMonsterSlots; ++slot)
        scene.DeleteChara(slot);
    for (int slot = kNpcFirst; slot <= kNpcLast; ++slot) scene.DeleteChara(slot);
    for (int member = 0; member < kPartySlots; ++member)
        btl_pcinfo::btlPCInfo()[static_cast<size_t>(member)].Initialize(member);

    // Only an event battle sets the field angle here, and its kind picks the arena mode or the
    // player's own team. The camera numbers change only if the event has a row in the table.
    // BattleInitDataLoadThread branches on btl_mode, so it must be settled here.
    const bool event_battle = kx_ctrl_ext::IsRunEventBattle();
    if (event_battle) {
        const EV_BTL_INFO_SET& event = kx_ctrl_ext::GetRunEventBtlInfo();
        info.field_angle = event.map_angle;
        if (event.btl_type == EVBTL_BTLLOAD_ENEMY) info.btl_mode = KX_BATTLE_MODE::ARENAROAD;
        if (event.btl_type == EVBTL_BTLLOAD_MYTEAM) info.btl_myteam = true;
        if (const BTL_EVENT_BATTLE_INFO* row = kx_battle_data::btlEventInfo().Search(EventBattleNo())) {
            info.camera_cmd = row->cam_cmd;
            info.camera_cmd_in = row->cam_btl_in;
        }
    }
    // The two matrices are opposite turns about the vertical axis, so one undoes the other. The
    // angle is in radians, and abs_dir[0] is the direction to which field_trans turns +Z: angle 0
    // gives (0, 0, 1), a quarter turn gives about (1, 0, 0). abs_dir[1] points the other way.
    info.field_trans = glm::rotate(Mat4{1.0f}, info.field_angle, Vec3{0.0f, 1.0f, 0.0f});
    info.world_trans = glm::rotate(Mat4{1.0f}, -info.field_angle, Vec3{0.0f, 1.0f, 0.0f});
    info.abs_dir[0] = Vec3{std::sin(info.field_angle), 0.0f, std::cos(info.field_angle)};
    info.abs_dir[1] = -info.abs_dir[0];

    BtlResult().Initialize();
    BtlMess().Initialize();
    ResetDrawTarget();
    if (const Link<CEffectScriptMan> footsteps = kx_main::GetKxFootEffect())
        footsteps->ChengeBuildLevel(CEffectScriptMan::BUILD_LEVEL5);
    scene.SetSceneDrawSubFunc([](kxCScene::SCENE_DRAWFUNC_ARG& arg) { _BtlDrawSub(arg); });

    CBattleCharaMan& slots = btlChrMan();
    InitBtlPartyParam(&kx_main::SaveData(), slots);
    UpdateBtlPartyParam(&kx_main::SaveData(), slots, 0);
    slots.AdjustForBeginBattle();
    kx_battle_cond::btlConditionMan().InitializeForBeginBattle();
    monsterAI().ResetTeamTechCount();
    PrepareSpecialBattleRecordForBeginBattle();
    if (info.btl_mode == KX_BATTLE_MODE::ARENAROAD) {
        // The arena team stands in the slots beside the party until its models are built and the party leaves.
        btl_monsterteam::InitCallMonsterTeamInfo(
            kx_ctrl_ext::GetRunEventBtlInfo().val[0], kx_main::SaveData().MonsterTeam,
            kx_battle_data::btlMonsterTeamInfoEx(), kx_battle_data::btlMonsterID());
        btl_monsterteam::SetMonsterTeamBattleCharaInfo(slots, kx_battle_data::btlMonsterID(),
                                                       kx_battle_data::btlMonsterParam(), 1);
    }
    AssignBattleMonster();
    AssignBattleNPC();

    // Statuses pushed before the battle are taken back only for the listed tiles: 9052 pops with
    // false, 9100 with true. An event battle with any other number leaves them pushed.
    CBattleConditionManager& conditions = kx_battle_cond::btlConditionMan();
    if (event_battle && conditions.IsPushedPlayerSideStatus()) {
        const int tile = EventBattleNo();
        // The story's chain of fights keeps the tension the party had gathered; a bout of the ring starts without it.
        if (Contains(kPopKeepTension, tile)) {
            conditions.PopPlayerSideStatus(false);
        } else if (tile >= kArenaFirst && tile <= kArenaLast) {
            conditions.PopPlayerSideStatus(true);
        }
    }

    slots.UpdateAngleAll(scene);
    // The routine pauses here until the menu's own setup is through; the references taken above
    // stay in use after it resumes.
    co_yield kx_menu::KXCommandInit(KX_CMD_BATTLE);

    btl_motion::EzMosInitAll();
    btl_motion::InitBtlTmpObj(scene);
    kx_btleffect::InitDamageScore(&info.stack_main);
    kx_btleffect::InitHitPointScore();
    kx_btleffect::InitDeadHitEffect(true);
    kx_btleffect::BattleSpellEffectInit(true);
    kx_btleffect::InitBtlDeadEffect(true);
    kx_btleffect::InitCharaWing();
    kx_btleffect::InitCharaFlushSeq();
    btl_ext_func::InitBattleIdlingMotion(nullptr);
    btl_ext_func::InitBtlHitEffect();
    btl_ext_func::InitMonsterSpellEffect(nullptr);
    // The trails' texture "sweff" is not among the battle's textures, so no trail is made.
    kx_btleffect::InitializeSwordEffect();
    kx_btleffect::AssignSwordEffect(nullptr, nullptr);
    for (int member = 0; member < kPartySlots; ++member) {
        const Ref<CCharacter2> chara = scene.GetCharacter(member);
        if (!chara) continue;
        chara->SetTexAnimeFlag(false);
        // One member has a frame called "obj3" that is switched off for the battle.
        if (member == kHiddenFrameMember) SetFrameDrawAttr(*chara, "obj3", 0);
        // The head control is registered with its range and rate but left off, so heads do not
        // turn by themselves until something switches the mode.
        if (CTurnHead* head = kx_mainchara::GetMainCharaHead(member)) {
            head->Entry(member, kTurnHeadRange, kTurnHeadRate);
            head->SetAutoMode(CTurnHead::CTURN_TYPE::OFF);
        }
        chara->TexAnimeOn("戦闘顔");
    }
    CheckBattlePartyLine(nullptr, {}, 0);

    // The motion memory is one block from stack_main, cut into a stack per member, one shared
    // stack for the common motions and a blade stack per party entry. EXTMOT_DATA_BUFFSIZE_ALL
    // must cover the sum of them, so raise it along with any of the others. An arena battle also
    // passes stack_extmotall itself to BuildMonsterTeam.
    info.stack_extmotall.Init();
    info.stack_extmotall.SetBuffer(info.stack_main.Alloc(EXTMOT_DATA_BUFFSIZE_ALL), EXTMOT_DATA_BUFFSIZE_ALL);
    for (mgCStack& stack : info.stack_extmot) {
        stack.Init();
        stack.SetBuffer(info.stack_extmotall.Alloc(EXTMOT_DATA_BUFFSIZE), EXTMOT_DATA_BUFFSIZE);
    }
    info.stack_extmotcom.Init();
    info.stack_extmotcom.SetBuffer(info.stack_extmotall.Alloc(EXTMOTCOM_DATA_BUFFSIZE), EXTMOTCOM_DATA_BUFFSIZE);
    for (CBtlPCInfo& extra : btl_pcinfo::btlPCInfo()) {
        mgCStack& blade = extra.GetBladeStack();
        blade.Init();
        blade.SetBuffer(info.stack_extmotall.Alloc(BLADE_DATA_BUFFSIZE), BLADE_DATA_BUFFSIZE);
    }
    // Message 4 starts with no text. In an event battle the load task later gives it "e201_b.txt",
    // if that entry could be read.
    if (const Ref<CMessage> message = scene.GetMessage(4)) {
        message->Init();
        message->SetMesFileBuff(MaybeText{});
    }
    s.BtlMessDrawTiming = 0;
    btl_script2::SetupBtlScript2();
    btl_script2::InitBtlSeq();
    btl_strm::InitBtlStream();

    // Only a battle that is not on the field map gives stack_monster a buffer of
    // BATTLE_MONSTER_STACK_SIZE here.
    info.field_map = kx_fieldmap::SaveTrushMap(scene) != 0;
    info.stack_monster.Init();
    if (!info.field_map) info.stack_monster.SetBuffer(BATTLE_MONSTER_STACK_SIZE);
    Debug::Log("btlMainInfo.stack_monster:", info.stack_monster.GetUsed() * 16, "/", info.stack_monster.GetSize() * 16);
    // The read stack borrows the scene's read memory when enough of it is left, and allocates its
    // own buffer only otherwise. Both ways it has the same size, so the load steps need not know
    // which one they got.
    info.stack_read.Init();
    const Link<mgCMemory> read_memory = scene.GetReadMemory();
    if (read_memory && read_memory->GetRemain() >= BATTLE_READ_BUFFER_SIZE) {
        info.stack_read.SetBuffer(read_memory->GetAddress(), BATTLE_READ_BUFFER_SIZE);
    } else {
        info.stack_read.SetBuffer(BATTLE_READ_BUFFER_SIZE);
    }

    btl_motion::MotInfoMan().Init();
    btl_playseq::BtlPlaySeq().Init();
    btl_putmons::btlPutMons().Init();
    btl_monsterteam::InitMonsterTeamInfo();
    info.stack_cmn_eff.Init();
    info.stack_cmn_eff.SetBuffer(info.stack_main.Alloc(1), 1);
    btl_pcinfo::InitBtlPCInfo(&info.stack_monster);
    btl_pcinfo::InitBtlPCParts(&info.stack_monster);

    FindMapRigs(scene);

    // Both ids stay -1 when the guest is not among the combatants; otherwise they name the first
    // NPC with that unit number.
    info.wendrel_unit_id = info.wendrel_scene_id = -1;
    for (const BTL_CHARA_INFO& chara : slots.battle_chara) {
        if (chara.group_id == GROUP_ID::NPC && chara.unit_id == kGuestUnit) {
            info.wendrel_unit_id = kGuestUnit;
            info.wendrel_scene_id = chara.scene_id;
            break;
        }
    }
    // The first unit on side 1 that has an action table row decides, and the search stops there.
    // Units without a row are passed over, but a boss standing behind an ordinary unit with a row
    // does not set the flag.
    info.boss_flag = false;
    for (const BTL_CHARA_INFO& chara : slots.battle_chara) {
        if (chara.unit_id < 0 || chara.IsSide() != 1) continue;
        if (const BTL_MOTION_PARAM* param = kx_battle_data::btlActParam().GetBattleActionParam(chara.unit_id)) {
            info.boss_flag = param->GetBossFlag();
            break;
        }
    }
    // Has to follow both FindMapRigs and the boss search, whose results it reads.
    DecideBattleIn(scene);

    btl_ext_func::SetLightShamsheer(scene, true);
    buildMonster::btlBuildMonster().Init();
    // The starting state of BattleInitDataLoadThread. The stacks, the combatants and btl_in that
    // its steps use are all in place by now.
    info.set_init_data_load(INIT_BTLDATA::WEAPON_LOAD);
    info.progress = PRG_START_START;
    // Stepping the model once applies the standing motion now, so the model does not keep the pose
    // it had on the field.
    for (int member = 0; member < kPartySlots; ++member) {
        const Ref<CCharacter2> chara = scene.GetCharacter(member);
        if (!chara) continue;
        chara->SetMotion("立ち", MTN::NO_INT);
        chara->Step(1.0f);
    }
    // Read timing is switched over for the opening and stays so through the whole load.
    // EFFECT_BUILD_WAIT puts both settings back, so a load that is cut short before that state
    // would leave them changed.
    kx_main::SetCheckReadTimingFlag(false);
    kx_main::ChangeReadStreamingTiming(scene, KX_STRM_TIMING_BTLINOUT);
    if (BattleGUIMain* gui = BattleGUIMain::Instance()) gui->GUIStart();
}

// ---- The data-load task ----

void StartLoadBgPcExtMot(kxCScene& /*scene*/) {
    // Queues one pack per filled place in the party, then the common pack. The caller must have
    // restarted the reads, since they are added behind whatever the stack already holds. The
    // members' packs come first, so they are the first to get room if it runs short.
    const CUserData& party = kx_main::SaveData().UserData;
    for (int order = 0; order < kPartySlots; ++order) {
        const int member = party.GetPartyOrder(order);
        if (member >= 0) QueueRead(BattlePackName(member));
    }
    QueueRead(kCommonPack);
}

namespace {

// Puts a member's own motions, blade trail and common motions on the model, from packs that must
// still lie in the read stack. Members without a model are skipped. A missing common pack costs
// only the common motions, because the member's own pack has been built by then.
void BuildMemberPacks(kxCScene& scene, int member) {
    KX_BATTLE_INFO& info = btlMainInfo();
    if (member < 0 || member >= kPartySlots) return;
    if (!scene.GetCharacter(member)) return;
    const std::string pack_name = BattlePackName(member);
    // The battle goes on, the member standing still through every action, so the file it lacks must be told.
    if (ReadFile(pack_name).isNull())
        engine::ReportError(pack_name, "the hero's battle pack was not read; the hero fights without its motions");
    // The member's own pack deletes the old motion infos first; the common entry below passes
    // false, so it does not delete the ones just set.
    BuildExtMotionBG(scene, info.stack_extmot[static_cast<size_t>(member)], member, pack_name, true, false);
    BuildBlade(scene, ReadFile(pack_name), member);
    const FileBytePtr common = ReadFile(kCommonPack);
    if (common.isNull()) return;
    const FileBytePtr entry = file::GetPackFile(common, kCommonEntries[member]);
    BuildExtMotion(scene, info.stack_extmotcom, member, entry, false, false);
}

// Takes away both motion sets, the member's own and the common one, so that a rebuild does not add
// to the old data. A member number outside the party does nothing, which lets callers pass an
// empty place of the party order.
void ClearMember(kxCScene& scene, int member) {
    if (member < 0 || member >= kPartySlots) return;
    btlMainInfo().stack_extmot[static_cast<size_t>(member)].Clear();
    if (const Ref<CCharacter2> chara = scene.GetCharacter(member)) {
        chara->DeleteData(KX_MOTID_BTLBASE);
        chara->DeleteData(kKXMotIdBattleCommon);
    }
}

}  // namespace

// Rebuilds a single member. The packs queued by StartLoadBgPcExtMot must have finished reading and
// must not have been cleared yet.
void BuildLoadBgPcExtMot(kxCScene& scene, int member) {
    btlMainInfo().stack_extmotcom.Clear();
    ClearMember(scene, member);
    BuildMemberPacks(scene, member);
}

// Works in two passes over the party: the old motions of all members go first, and only then are
// the new ones built into the common stack they share.
void BuildLoadBgPcExtMot(kxCScene& scene) {
    btlMainInfo().stack_extmotcom.Clear();
    const CUserData& party = kx_main::SaveData().UserData;
    for (int order = 0; order < kPartySlots; ++order) ClearMember(scene, party.GetPartyOrder(order));
    for (int order = 0; order < kPartySlots; ++order) BuildMemberPacks(scene, party.GetPartyOrder(order));
}

// Finds a pack that was read in the background and hands it to BuildExtMotion. Returns 0, with the
// character unchanged, if the file was not read.
int BuildExtMotionBG(kxCScene& scene, mgCStack& stack, int slot, std::string_view file_name, bool del_mot_info,
                     bool texanm_rebuild) {
    const FileBytePtr pack = ReadFile(file_name);
    if (pack.isNull()) return 0;
    return BuildExtMotion(scene, stack, slot, pack, del_mot_info, texanm_rebuild);
}

// Loads a pack's motions onto the character in the slot and registers the motion info it carries.
// Returns 0 without a pack or a character, and 1 otherwise. A character who is not a combatant
// still gets the motions, but no motion info.
int BuildExtMotion(kxCScene& scene, mgCStack& stack, int slot, const FileBytePtr& pack, bool del_mot_info,
                   bool /*texanm_rebuild*/) {
    const Ref<CCharacter2> chara = scene.GetCharacter(slot);
    if (pack.isNull() || !chara) return 0;
    chara->LoadChrFile(btl_cmn::RequestLoad(pack, std::string(mloop::chara_build_cfgname), stack, true));
    const BTL_CHARA_INFO* const combatant = Combatant(slot);
    if (!combatant) return 1;
    const FileBytePtr motinfo = file::GetPackFile(pack, "motinfo.bin");
    CBattleMotionInfoManager& manager = btl_motion::MotInfoMan();
    // A party slot owns ten motion info numbers: slot 0 has 10 to 19, slot 2 has 30 to 39. They
    // are deleted even when the new pack carries no "motinfo.bin", so nothing from the previous
    // pack lives on.
    if (slot >= 0 && slot < kPartySlots && del_mot_info) {
        for (int i = 10 * slot + 10; i <= 10 * slot + 19; ++i) manager.Delete(i);
    }
    if (!motinfo.isNull()) manager.Set(btl_ext_func::CheckPCUnitID(combatant->unit_id), motinfo);
    return 1;
}

// Replaces a member's blade trail with the one in the pack. The old textures and model go before
// the pack is checked, so a call with a null pack simply removes the trail. Returns 1 only when a
// new trail was loaded.
int BuildBlade(kxCScene& scene, const FileBytePtr& pack, int slot) {
    if (slot < 0 || slot >= kPartySlots) return 0;
    mglib::mgGetTextureManager().DeleteBlock(kBladeTextureBlock + slot);
    scene.DeleteChara(kBladeFirst + slot);
    const Ref<CCharacter2> owner = scene.GetCharacter(slot);
    if (pack.isNull() || !owner) return 0;
    const FileBytePtr blade = file::GetPackFile(pack, "blade.chr");
    if (blade.isNull()) return 0;
    // The trail gets a name of its own beside the pack, so the two are not taken for the same
    // file: a pack at "chara/a.chr" gives "chara/kiseki_a.chr".
    const std::filesystem::path path(pack.filepath);
    const std::string dir = path.parent_path().string(), name = path.filename().string();
    mgCStack& stack = btl_pcinfo::btlPCInfo()[static_cast<size_t>(slot)].GetBladeStack();
    // Cleared only after the old trail was deleted from the scene above, since the stack held that
    // trail's data.
    stack.Clear();
    const FileBytePtr named{blade, dir + "/kiseki_" + name, blade.filesize};
    if (scene.LoadChara(kBladeFirst + slot, named, std::string(mloop::chara_build_cfgname), stack, false) < 0) return 0;
    scene.ResetActive(SCNID::CHARA, kBladeFirst + slot);
    // Hanging the trail on its owner's top frame makes it move along with the owner.
    if (const Ref<CCharacter2> trail = scene.GetCharacter(kBladeFirst + slot)) trail->SetRefFrame(owner->GetTopFrame());
    return 1;
}

// Builds only while buildCounter is 0; any other value is counted up and gives 0. SPLMHO_BUILD
// calls it once and moves on whatever it returns, so the count must be 0 when that state is
// entered.
int BuildEffectInPreBattle(kxCScene& scene) {
    KX_BATTLE_INFO& info = btlMainInfo();
    if (info.buildCounter != 0) {
        ++info.buildCounter;
        return 0;
    }
    kx_btleffect::BuildPreBattleEffects(scene);
    return 1;
}

// Spreads the effect pack over several calls: counts 0, 1, 2 and 3 build one part and return 0,
// and the fifth call finds 4 and returns 1. The pack has to stay in the read stack until then.
int BuildBattleEffectInPreBattle(kxCScene& scene) {
    KX_BATTLE_INFO& info = btlMainInfo();
    if (info.buildCounter > 3) return 1;
    kx_btleffect::BuildBattleEffect(scene, info.buildCounter, ReadFile(kBattleEffectPack));
    ++info.buildCounter;
    return 0;
}

// Runs one state per call and returns, so the frame is not held up by reads. A build state leaves
// early while kxReadBGSync reports reads still running and tries again on the next call. Battles
// that are not in the normal mode skip the weapons and build the arena team in place of the
// party's motions. Several states count with buildCounter and need it to be 0 on entry.
void BattleInitDataLoadThread(kxCScene& scene) {
    KX_BATTLE_INFO& info = btlMainInfo();
    const bool normal = info.btl_mode == KX_BATTLE_MODE::NORMAL;
    auto& extras = btl_pcinfo::btlPCInfo();
    switch (info.init_data_load()) {
        case INIT_BTLDATA::WEAPON_LOAD:
            RestartReads();
            if (normal) {
                const CUserData& party = kx_main::SaveData().UserData;
                for (int order = 0; order < kPartySlots; ++order) {
                    const int member = party.GetPartyOrder(order);
                    if (member >= 0 && member < kPartySlots)
                        extras[static_cast<size_t>(member)].LoadBGWeapon(info.stack_read);
                }
                info.set_init_data_load(INIT_BTLDATA::WEAPON_BUILD);
            } else {
                info.set_init_data_load(INIT_BTLDATA::MONS_LOAD);
            }
            break;
        case INIT_BTLDATA::WEAPON_BUILD:
            if (kx_main::kxReadBGSync()) break;
            // The battle opening decides how weapons start: with btl_in they are drawn and in
            // hand, without it they are hidden and put away.
            for (CBtlPCInfo& extra : extras) {
                extra.BuildWeapon(scene);
                extra.SetWeaponDrawFlag(info.btl_in);
                extra.ChangeWeapon(info.btl_in ? 1 : 0);
            }
            info.set_init_data_load(INIT_BTLDATA::MONS_LOAD);
            break;
        case INIT_BTLDATA::MONS_LOAD:
            buildMonster::btlBuildMonster().Load(btlChrMan(), info.stack_monster);
            info.set_init_data_load(INIT_BTLDATA::MONS_BUILD);
            break;
        case INIT_BTLDATA::MONS_BUILD: {
            CBuildMonster& builder = buildMonster::btlBuildMonster();
            // Called once per frame until the builder is done. Everything after the test below
            // runs a single time, in the call where the last monster is finished.
            builder.Step(scene, info.stack_read);
            if (!builder.IsDone()) break;
            CPutMonster& row = btl_putmons::btlPutMons();
            // The monsters are placed only now that their models exist, and the group poses,
            // motions and effects below depend on those places.
            row.SetTileNo(Encount_TileNo());
            row.Put(scene);
            {
                std::array<BTL_CHARA_INFO*, CBattleCharaMan::CBATTLE_CHARA_MAN> all{};
                for (size_t i = 0; i < all.size(); ++i) all[i] = &btlChrMan().battle_chara[i];
                kx_btleffect::EnterCharaWingInfo(scene, all, CBattleCharaMan::CBATTLE_CHARA_MAN);
            }
            btlChrMan().UpdateGroupPoseInfo(info.field_trans, info.world_trans);
            for (int slot = KX_BATTLE_MONSTER_TOPID; slot < KX_BATTLE_MONSTER_TOPID + kMonsterSlots; ++slot) {
                const BTL_CHARA_INFO* const chara = Combatant(slot);
                const Ref<CCharacter2> model = scene.GetCharacter(slot);
                if (!chara || chara->IsSide() != 1 || !model || !scene.IsActive(SCNID::CHARA, slot)) continue;
                model->SetExSoundID(info.BasicSndID);
                if (kx_battle_data::btlActParam().GetBattleActionParam(chara->unit_id)) {
                    model->SetMotion(btl_ext_func::GetBtlMotName(chara->unit_id, BTL_MOT_NAME_STAND), MTN::NO_INT);
                    // A random point in the standing motion keeps monsters of the same kind from
                    // moving in step.
                    model->SetNowMotionRate(mg_calc::mgRnd());
                }
                btl_ext_func::SetBaseMotion(scene, slot, MTN::NO_INT);
            }
            btlChrMan().SetCharaDrawSide(scene, 1, true);
            btl_ext_func::SetInfoBattleIdlingMotion(scene);
            for (const BTL_CHARA_INFO& chara : btlChrMan().battle_chara) {
                if (chara.IsEnable() && StatusInfoEffectMan().EnterEffectInfo(chara.scene_id) == 0)
                    StatusInfoEffectMan().SetDrawFlagScene(chara.scene_id, true);
            }
            info.camera_zoom = false;
            info.target_check_rot = 0.0f;
            if (const Ref<CMap> map = scene.GetMainMap()) {
                // The barrier hangs on the first monster's model and is shown only for units 441
                // and 442. For any other unit, or with no combatant in that slot, it is switched
                // off.
                if (const Ref<CMapParts> barrier = map->GetParts("barrier")) {
                    const BTL_CHARA_INFO* const boss = Combatant(KX_BATTLE_MONSTER_TOPID);
                    const Ref<CCharacter2> model = scene.GetCharacter(KX_BATTLE_MONSTER_TOPID);
                    if (model) {
                        barrier->SetReference(Link<mgCFrame>(model->GetTopFrame()));
                        barrier->SetPosition(kBarrierOffset);
                    }
                    barrier->SetEnable(boss && Contains(kBarrierUnits, boss->unit_id));
                }
            }
            // The builder used the same read stack, so it is restarted only after the builder is
            // done. The reads for PCMOT_BUILD are queued right here, as that state has no load
            // state of its own.
            RestartReads();
            if (normal) {
                // Stays pushed while the party's motions are built; PCMOT_BUILD pops it after the
                // last member, so the two must be kept as a pair.
                App::assetManager().PushGroup(AssetGroup::BattleIni);
                StartLoadBgPcExtMot(scene);
            } else {
                btl_monsterteam::InitCallMonsterTeamInfo(
                    kx_ctrl_ext::GetRunEventBtlInfo().val[0], kx_main::SaveData().MonsterTeam,
                    kx_battle_data::btlMonsterTeamInfoEx(), kx_battle_data::btlMonsterID());
                btl_monsterteam::LoadMonsterTeam(info.stack_read, kx_battle_data::btlMonsterID());
            }
            btlChrMan().ResetBasePosCmdAll(scene, true);
            info.set_init_data_load(INIT_BTLDATA::PCMOT_BUILD);
            break;
        }
        case INIT_BTLDATA::PCMOT_BUILD: {
            // The wait matters only before the first member; once the count has moved, all packs
            // have been read and no further reads were queued.
            if (info.buildCounter == 0 && kx_main::kxReadBGSync()) break;
            if (normal) {
                const CUserData& party = kx_main::SaveData().UserData;
                // Builds one member per call and steps over empty places. With four places ordered
                // 0, -1, 2, -1, the first call builds member 0, the second skips a place and
                // builds member 2, and the third runs out of places and goes on to pop the asset
                // group.
                while (info.buildCounter < kPartySlots && party.GetPartyOrder(info.buildCounter) < 0)
                    ++info.buildCounter;
                if (info.buildCounter < kPartySlots) {
                    BuildLoadBgPcExtMot(scene, party.GetPartyOrder(info.buildCounter));
                    ++info.buildCounter;
                    break;
                }
                App::assetManager().PopGroup();
            } else {
                // The arena team takes the party's place for the whole battle.
                CBattleCharaMan& slots = btlChrMan();
                // The order counts here: the models are built before they are synchronised and
                // placed, and the players' info is saved into the team only once the team is
                // standing.
                btl_monsterteam::BuildMonsterTeam(scene, info.stack_extmotall, kx_battle_data::btlMonsterID());
                btl_monsterteam::BuildMonsterTeamUnitInfoEx(kx_battle_data::btlMonsterTeamInfoEx());
                slots.CharaSyncObjSeqAll(scene);
                btl_monsterteam::PutMT(scene);
                btl_monsterteam::SavePlayersInfoToMonsterTeamInfo(slots, 1);
                slots.UpdateAngleAll(scene);
                slots.SetCharaDrawSide(scene, 0, true);
            }
            info.set_init_data_load(INIT_BTLDATA::DEFMOT_LOAD);
            break;
        }
        case INIT_BTLDATA::DEFMOT_LOAD:
            RestartReads();
            QueueRead(btl_motinfo::GetDefMotInfoPackFilePath());
            info.set_init_data_load(INIT_BTLDATA::DEFMOT_BUILD);
            break;
        case INIT_BTLDATA::DEFMOT_BUILD:
            if (kx_main::kxReadBGSync()) break;
            // Only reports the missing file. The load still goes on, and BuildDefMotInfo then
            // receives a null cursor.
            TellUnread(btl_motinfo::GetDefMotInfoPackFilePath());
            btl_motion::MotInfoMan().BuildDefMotInfo(ReadFile(btl_motinfo::GetDefMotInfoPackFilePath()));
            info.set_init_data_load(INIT_BTLDATA::SPLMHO_LOAD);
            break;
        case INIT_BTLDATA::SPLMHO_LOAD:
            RestartReads();
            for (const char* name : kPreBattleEffects) QueueRead(name);
            info.set_init_data_load(INIT_BTLDATA::SPLMHO_BUILD);
            break;
        case INIT_BTLDATA::SPLMHO_BUILD:
            if (kx_main::kxReadBGSync()) break;
            for (const char* name : kPreBattleEffects) TellUnread(name);
            BuildEffectInPreBattle(scene);
            info.set_init_data_load(INIT_BTLDATA::BTLEFF_LOAD);
            break;
        case INIT_BTLDATA::BTLEFF_LOAD:
            RestartReads();
            QueueRead(kBattleEffectPack);
            info.set_init_data_load(INIT_BTLDATA::BTLEFF_BUILD);
            break;
        case INIT_BTLDATA::BTLEFF_BUILD:
            if (kx_main::kxReadBGSync()) break;
            // This state runs over several calls, so a missing pack is reported only on the first
            // of them.
            if (info.buildCounter == 0) TellUnread(kBattleEffectPack);
            if (BuildBattleEffectInPreBattle(scene) == 0) break;
            kx_menuwin::SetChrStatusWindow();
            info.set_init_data_load(INIT_BTLDATA::E201_B_MSG_LOAD);
            break;
        case INIT_BTLDATA::E201_B_MSG_LOAD:
            // Only event battles have this text to read; all others go straight to the last wait.
            if (kx_ctrl_ext::IsRunEventBattle()) {
                RestartReads();
                QueueRead(lang_func::ConvertLanguageFilePath("event/text/event_text.pac"));
                info.set_init_data_load(INIT_BTLDATA::E201_B_MSG_BUILD);
            } else {
                info.set_init_data_load(INIT_BTLDATA::EFFECT_BUILD_WAIT);
            }
            break;
        case INIT_BTLDATA::E201_B_MSG_BUILD: {
            if (kx_main::kxReadBGSync()) break;
            const FileBytePtr pack = ReadFile(lang_func::ConvertLanguageFilePath("event/text/event_text.pac"));
            const FileBytePtr entry = pack.isNull() ? FileBytePtr{} : file::GetPackFile(pack, "e201_b.txt");
            // If the pack or its entry is missing, message 4 stays blank, as InitBattleLoop2 left
            // it, and the load continues.
            if (!entry.isNull()) {
                if (const Ref<CMessage> message = scene.GetMessage(4)) message->SetMesFileBuff(entry, entry.filesize);
            }
            info.stack_read.Clear();
            info.set_init_data_load(INIT_BTLDATA::EFFECT_BUILD_WAIT);
            break;
        }
        case INIT_BTLDATA::EFFECT_BUILD_WAIT:
            // Undoes the two read timing settings InitBattleLoop2 made for the opening. From END
            // on, further calls do nothing.
            kx_main::ChangeReadStreamingTiming(scene, KX_STRM_TIMING_MODE_DEF);
            kx_main::SetCheckReadTimingFlag(true);
            info.set_init_data_load(INIT_BTLDATA::END);
            break;
        default: break;
    }
}

}  // namespace kx::kx_battle

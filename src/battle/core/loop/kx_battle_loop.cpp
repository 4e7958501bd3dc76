/*
 * Runs a battle from set-up through its frames to its teardown. InitBattleLoop1 resets the shared
 * battle info and LoopState, BattleLoopMain advances the scene by one frame and returns 1 once the
 * battle may end, and BattleLoopExit and common_battle_exit_func give back characters, effects,
 * textures and memory. A change of leader crosses these steps: CheckBattlePartyLine records the
 * new leader and a buffer, BeginMainCharaExtLoad starts the read during the loop, and
 * BattleLoopExit builds the result through BuildMainCharaExtData. Battle_ExtMot_LoadPhase ties
 * them together: 1 means a load still has to be started, 2 that none is waiting.
 */
#include "battle/core/loop/kx_battle_loop.hpp"

#include "app/app.hpp"
#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/field/kx_step.hpp"
#include "app/game_delta_frame.hpp"
#include "app/mloop.hpp"
#include "app/mloop_sub.hpp"
#include "arena/btl_monsterteam.hpp"
#include "battle/action/btl_act.hpp"
#include "battle/action/script/btl_actspt.hpp"
#include "battle/core/ai_param.hpp"
#include "battle/core/btl_pcinfo.hpp"
#include "battle/core/btl_putmons.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/data/btl_result_list.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "battle/core/loop/follow_transform.hpp"
#include "battle/core/round/btl_playdata.hpp"
#include "battle/playseq/btl_play_seq.hpp"
#include "battle/playseq/vis_command.hpp"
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
#include "field/map/map.hpp"
#include "field/map/world/kx_fieldmap.hpp"
#include "field/object/gimmick/obj_anime.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "port/conversion.hpp"
#include "port/file.hpp"
#include "port/mg_calc.hpp"
#include "port/mg_draw_manager.hpp"
#include "port/mg_memory.hpp"
#include "port/mg_texture.hpp"
#include "port/mglib.hpp"
#include "save/itemdata.hpp"
#include "save/user_data.hpp"
#include "save/user_param.hpp"
#include "sound/front/kx_sound.hpp"
#include "sound/se/snd_mngr.hpp"
#include "text/message.hpp"

namespace kx::kx_battle {

LoopState& loopState() { return engine::Immortal<LoopState>(); }

// Gives a plain pointer without ownership, null while no scene is active, so callers test it
// before use.
kxCScene* Scene() {
    const Link<kxCScene> scene = kx_main::GetActiveScene();
    return scene ? scene.get() : nullptr;
}

int GameFrames(int frames) { return GameDeltaFrame::TIMESPEED_ADJUSTRATE(frames); }

// Outside an event battle the answer is 0, so 0 has to be read as "no event group".
int EventBattleNo() { return kx_ctrl_ext::IsRunEventBattle() ? kx_ctrl_ext::GetEventBattleMonsterGroupID() : 0; }

// The lookup goes by scene character slot, not by unit; the callers here treat a null result as an
// empty slot.
BTL_CHARA_INFO* Combatant(int scene_id) { return btlChrMan().GetCharaInfoPtrScene(scene_id); }

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kHighlightStep = 0.19634955f;  // pi / 16 a frame

// The statuses a party member takes back to the field, besides the death bits: the bits from 38 up.
constexpr int64_t kKeptHighBits = ~((int64_t{1} << 38) - 1);
// The two lowest status bits.
constexpr int64_t kDeathBits = int64_t{3};
// The scene message that carries the battle's own texts.
constexpr int kBattleMessage = 4;
// Of the 22 texture blocks from 230 that a battle reserves, its exit gives back the first 16.
constexpr int kFirstBlocksFreed = 16;
// The texture blocks of the monster spell effect and of the spell-reflect effects.
constexpr int kMonsterSpellBlock = 395, kSpellMirrorBlock = 388;

// Covers first up to first + count - 1: 230 with a count of 16 deletes 230 to 245. A count of zero
// or less deletes nothing.
void DeleteTextureBlocks(int first, int count) {
    mgCTextureManager& textures = mglib::mgGetTextureManager();
    for (int block = first; block < first + count; ++block) textures.DeleteBlock(block);
}

// Item numbers of zero or below count as empty places, and one cursed piece is enough to answer
// true.
bool WearsCursed(const CUserData& party, int cid) {
    for (int place = 0; place < EQUIP_ITEM_NUM; ++place) {
        const int item = party.GetNowEquipNo(cid, place);
        if (item > 0 && itemdata::IsCheckItemBit(item, itemdata::ITEMBIT_CURSE)) return true;
    }
    return false;
}

// Reads the combatant records, so it has to run before BattleLoopExit initializes btlChrMan. A
// member without a record, or with a negative unit_id, keeps the status already in the save data.
void WriteBackPartyStatus() {
    CUserData& party = kx_main::SaveData().UserData;
    for (int member = 0; member < kPartySlots; ++member) {
        const BTL_CHARA_INFO* const chara = Combatant(member);
        if (!chara || chara->unit_id < 0) continue;
        const int64_t status = FieldStatusAfterBattle(chara->GetState(), WearsCursed(party, member), chara->GetHp());
        // All 64 bits are switched off first, because the next call only switches bits on; without
        // this, an ailment cured in battle would still be there in the field.
        party.SetStatusInfo(member, ~int64_t{0}, false);
        party.SetStatusInfo(member, status, true);
    }
}

// Members whose DelSkinFlag is set are left out along with their blade, weapon and parts; EndTest
// clears that flag once the member's normal skin has been built again.
void StepParty(kxCScene& scene, float rate) {
    if (btlMainInfo().btl_mode == KX_BATTLE_MODE::ARENAROAD) return;
    auto& extras = btl_pcinfo::btlPCInfo();
    for (int member = 0; member < kPartySlots; ++member) {
        if (!scene.IsActive(SCNID::CHARA, member) || extras[static_cast<size_t>(member)].GetDelSkinFlag()) continue;
        scene.StepChara(member);
        // The blade and the weapon part are characters in slots of their own, so each needs its
        // own active test and step.
        if (scene.IsActive(SCNID::CHARA, kBladeFirst + member)) scene.StepChara(kBladeFirst + member);
        if (scene.IsActive(SCNID::CHARA, WeaponPartSlot(member))) scene.StepChara(WeaponPartSlot(member));
        extras[static_cast<size_t>(member)].StepWeapon(rate);
        btl_pcinfo::btlPCParts()[static_cast<size_t>(member)].Step(scene, rate);
    }
}

void StepCombatantCharacters(kxCScene& scene) {
    for (int slot = kNpcFirst; slot <= kNpcSteppedLast; ++slot) {
        if (scene.IsActive(SCNID::CHARA, slot)) scene.StepChara(slot);
    }
    for (int slot = KX_BATTLE_MONSTER_TOPID; slot < KX_BATTLE_MONSTER_TOPID + kMonsterSlots; ++slot) {
        if (!scene.IsActive(SCNID::CHARA, slot)) continue;
        scene.StepChara(slot);
        const BTL_CHARA_INFO* const chara = Combatant(slot);
        // A monster's second character sits kMonsterSlots above its first, which is why the exits
        // delete 2 * kMonsterSlots slots from KX_BATTLE_MONSTER_TOPID. It is stepped only when the
        // unit has action parameters and the slot is active.
        const int second = slot + kMonsterSlots;
        if (chara && kx_battle_data::btlActParam().GetBattleActionParam(chara->unit_id) &&
            scene.IsActive(SCNID::CHARA, second)) {
            scene.StepChara(second);
        }
    }
}

// The battle's effect characters keep moving while the scene's monsters and party are held.
void StepEffectCharacters(kxCScene& scene, float rate) {
    for (int slot = kEffectFirst; slot <= kEffectLast; ++slot) {
        if (scene.IsActive(SCNID::CHARA, slot) && scene.GetType(SCNID::CHARA, slot) != SCN_TYPE::CAMERA_PASS) {
            scene.StepChara(slot);
        }
    }
    const KX_BATTLE_INFO& info = btlMainInfo();
    for (size_t i = 0; i < info.chr_spellmirror.size(); ++i) {
        // These characters are held by the battle info, not by a scene slot, so they are stepped
        // directly. Both tests are needed: InitBattleLoop1 nulls the pointers without touching the
        // flags.
        if (info.flg_spellmirror[i] && info.chr_spellmirror[i]) info.chr_spellmirror[i]->Step(rate);
    }
}

// Maps advance by the battle's scene_step and not by the frame rate factor, and BattleLoopMain
// calls this before it looks at the stop bit, so that bit does not hold them.
void StepMaps(kxCScene& scene) {
    LoopState& s = loopState();
    // Refilled with null before each query, so that no map from an earlier frame is left in the
    // table.
    s.m_MapTbl.assign(kMapTable, nullptr);
    const int count = scene.GetActiveMap(s.m_MapTbl);
    CObjAnimeEnv env;
    env.Init();
    for (int i = 0; i < count; ++i) {
        const Ref<CMap>& map = s.m_MapTbl[static_cast<size_t>(i)];
        if (!map) continue;
        map->AnimeStep(&env);
        map->Step(btlMainInfo().scene_step);
    }
}

// The end test: an arena battle reloads the party's skins first.
int EndTest(kxCScene& scene) {
    // Works in two stages. The first waits until the exit is requested, no leader load is waiting
    // to start, background reading is idle and, in an event battle, the fade is done. A NORMAL
    // battle then ends at once; other modes queue the skin files and go on to the second stage,
    // which returns 0 until the reads finish, then builds the skins and returns 1.
    KX_BATTLE_INFO& info = btlMainInfo();
    const bool fade_done = !kx_ctrl_ext::IsRunEventBattle() || scene.FadeCheck();
    if (info.battle_exit && loopState().Battle_ExtMot_LoadPhase == 2 && !kx_main::kxReadBGSync() && fade_done &&
        !info.load_skin_exit_btlRoad) {
        BattleGUIMenu::TermPhysicalButtonManager();
        if (info.btl_mode == KX_BATTLE_MODE::NORMAL) return 1;
        // The read memory is reused from its start for the skin files, and the background reader
        // is restarted before the first of them is queued.
        info.stack_read.Clear();
        file::BreakReadBG();
        file::StartReadBG();
        auto& extras = btl_pcinfo::btlPCInfo();
        for (int member = 0; member < kPartySlots; ++member) {
            scene.ResetActive(SCNID::CHARA, member);
            if (!extras[static_cast<size_t>(member)].GetDelSkinFlag()) continue;
            std::string file;
            btl_ext_func::GetSkinFileName(member, "SKIN_NORMAL", file);
            const int size = GetFileSize(file);
            // A skin that does not fit is not queued. The second stage then finds no read for it,
            // and the member keeps the DelSkinFlag.
            if (!FitsReadStack(file, size)) continue;
            // The stack counts in units of 16 bytes, and the + 1 covers the remainder: 100 bytes
            // take 7 units, and 96 bytes also take 7, one of them spare.
            FileBytePtr target{info.stack_read.Alloc64(size / 16 + 1), file, 0};
            file::LoadFileBG(file, target);
        }
        btl_monsterteam::DeleteMonsterTeam(scene, btlChrMan());
        // Keeps the first stage from running again, which would clear the read stack under the
        // files being loaded.
        info.load_skin_exit_btlRoad = true;
    }
    // Also reached in the frame that queued the files, where it normally returns 0 because the
    // reads are still running.
    if (!info.load_skin_exit_btlRoad || kx_main::kxReadBGSync()) return 0;
    auto& extras = btl_pcinfo::btlPCInfo();
    for (int member = 0; member < kPartySlots; ++member) {
        scene.ResetActive(SCNID::CHARA, member);
        CBtlPCInfo& extra = extras[static_cast<size_t>(member)];
        if (!extra.GetDelSkinFlag()) continue;
        std::string file;
        btl_ext_func::GetSkinFileName(member, "SKIN_NORMAL", file);
        const BG_READ_INFO* const read = file::GetReadBGFile(file);
        if (!read || read->read_size <= 0) continue;
        const Ref<CCharacter2> chara = scene.GetCharacter(member);
        mgCStack* const dress = kx_mainchara::GetDressStack(member);
        if (!chara || !dress) continue;
        kx_mainchara::KxDressSkinBuild(*chara, read->GetFileBytePtr(), *dress);
        // Cleared only after the build, so a member whose file or dress stack was missing stays
        // marked.
        extra.SetDelSkinFlag(false);
    }
    return 1;
}

}  // namespace

// A frame name the character does not have is passed over silently.
void SetFrameDrawAttr(CCharacter2& chara, std::string_view frame, int attr) {
    if (const Ref<mgCFrame> found = chara.GetFrame(frame)) found->SetDrawAttr(attr);
}

// Negative results become 0, so callers can use the size in arithmetic without checking for an
// error first.
int GetFileSize(std::string_view name) { return std::max(kx::file::GetFileSize(name), 0); }

// Works out the status a member carries into the field; WriteBackPartyStatus stores it. For
// example, bit 40 with BTL_STATUS_POISON_HIGH, a cursed item and 30 HP gives bit 40,
// BTL_STATUS_POISON and BTL_STATUS_CURSE.
int64_t FieldStatusAfterBattle(int64_t status, bool cursed, int hp) {
    int64_t kept = 0;
    // The stronger poison is turned into the ordinary one and does not go back to the field as
    // such.
    if (status & ai_param::BTL_STATUS_POISON_HIGH) {
        kept = (status & (kDeathBits | kKeptHighBits)) | ai_param::BTL_STATUS_POISON;
    } else {
        kept = status & (kDeathBits | ai_param::BTL_STATUS_POISON_HIGH | ai_param::BTL_STATUS_POISON | kKeptHighBits);
    }
    // The curse follows from what the member wears now, not from what happened in battle.
    if (cursed) kept |= ai_param::BTL_STATUS_CURSE;
    // Done last, so positive HP wins over a death bit kept above. Zero HP does not set the bit; it
    // only leaves it as it was.
    if (hp > 0) kept &= ~ai_param::BTL_STATUS_DEAD;
    return kept;
}

void InitInstance() {
    loopState().m_MapTbl.assign(kMapTable, nullptr);
    BtlResult().Initialize();
}

// This empties BtlResult as well, so whatever needs the battle's results must read them before
// BattleLoopExit reaches its last call.
void ExitInstance() {
    loopState().m_MapTbl.clear();
    BtlResult().Initialize();
}

// Has to run before the first BattleLoopMain, since it sizes the map table and the delayed effect
// list. It also works without a scene; control_id then becomes 0.
void InitBattleLoop1() {
    InitInstance();
    kxCScene* const scene = Scene();
    if (scene) {
        if (const Ref<CCharacter2> vehicle = scene->GetCharacter(kVehicleSlot)) {
            vehicle->SetMotion("立ち", MTN::PLAY);
            // One full step applies the standing motion just set, without waiting for the next
            // frame.
            vehicle->Step(1.0f);
        }
    }
    KX_BATTLE_INFO& info = btlMainInfo();
    info.btl_mode = KX_BATTLE_MODE::NORMAL;
    info.cmd_turn_end = false;
    info.menu_off = true;
    info.progress = PRG_START_START;
    info.battle_exit = false;
    info.control_id = scene ? scene->GetControlCharaID() : 0;
    info.round = 0;

    info.stack_main.Init();
    info.stack_main.SetName("btlMainStk");
    // The stack's size is given in 16-byte units, hence the division.
    info.stack_main.SetBuffer(BATTLE_MAIN_STACK_BUFFER_SIZE / 16);
    info.stack_main_id = 0;

    info.mode = BTL_MODE::NORMAL;
    info.set_init_data_load(INIT_BTLDATA::INIT);
    info.menu_off_prog = 0;
    info.blur_func = true;
    info.battle_result = BTL_ROUND_RESULT::NONE;
    info.event_mode = false;
    // Spreads the random number over a full turn in radians: 0 gives -pi, 16384 gives about 0 and
    // 32767 gives pi.
    info.field_angle = static_cast<float>(Conversion::rand()) * kPi * 2.0f / 32767.0f - kPi;

    info.camera_zoom = false;
    info.target_check_rot = 0.0f;
    info.main_chara_alpha = 1.0f;
    info.scene_step = 1.0f;
    info.scene_ctrl_flag = 0;
    info.bl_alpha = 0.0f;
    info.draw_shadow_flag = info.draw_hiteff_flag = info.draw_outline_flag = true;
    info.draw_range_flag = false;
    info.camera_cmd = 10;
    info.camera_cmd_in = 11;
    info.idoling = info.btl_in = info.btl_myteam = info.load_skin_exit_btlRoad = info.camera_cmd_skip_flg = false;
    info.win_motion_flg = true;
    info.boss_flag = false;
    info.vis_com_obj = nullptr;
    info.pre_win_camera = info.dead_camera_enable = false;
    info.scale_atkput = {1.5f, 1.5f};

    info.effect_script_id.fill(-1);
    info.chr_spellmirror.fill(nullptr);
    info.chr_badstatus.fill(nullptr);
    info.chr_shtaura.fill(nullptr);
    info.chr_hiteffect.fill(nullptr);
    // Gives the list its DELAY_EFFECT_NUM blank entries. common_battle_exit_func shrinks it to
    // none, so it can be indexed only between these two calls.
    loopState().m_delayEffectList.assign(DELAY_EFFECT_NUM, DELAY_EFFECT_INFO{});
}

// Holds back background reading and field map recovery in BattleLoopMain. With a count of 30 and a
// delta of 2, fifteen calls only count down and the sixteenth reads; zero or less means no wait.
void SetBattleReadBGWaitCount(int count) { loopState().BtlReadBGWaitCount = count; }

// Returns 0 to carry on, also when there is no scene, and 1 when the caller may leave the battle.
int BattleLoopMain() {
    kxCScene* const scene_ptr = Scene();
    if (!scene_ptr) return 0;
    kxCScene& scene = *scene_ptr;
    KX_BATTLE_INFO& info = btlMainInfo();
    LoopState& s = loopState();

    const float time = scene.GetTime();
    const float rate = mloop_sub::GetStepRateByFrameRate();
    scene.UpDateMapInfo(time);
    scene.UpDateFldMapInfo(time);
    StepMaps(scene);

    // Only the battle's own logic depends on the mode; characters, effects, messages and loading
    // below go on in the other modes too.
    if (info.mode == BTL_MODE::NORMAL) {
        RunBattleScene(scene);
        btl_script2::StepBtlScript2();
        if ((info.scene_ctrl_flag & BTLSCN_BIT_STOP_MOSSEQ) == 0) btl_motion::SuperEzMotionSeq(scene);
        btl_playseq::BtlPlaySeq().Run(scene);
        btl_script2::BtlObjSeqStep(scene);
        btl_script2::StepBtlCamera2(scene);
        DelayRotate(scene);
    }

    // The first 16 character slots take the footstep number of the current main map each frame, or
    // -1 without one. BattleLoopExit sets the party back to -1.
    const Ref<CMap> main_map = scene.GetMainMap();
    for (int slot = 0; slot < 16; ++slot) {
        if (const Ref<CCharacter2> chara = scene.GetCharacter(slot)) {
            chara->SetFootSeNo(main_map ? main_map->GetDefFootID() : -1);
        }
    }

    // With the stop bit set, sky, fade, party, heads and monsters stand still while the effects
    // further down keep running. The fade matters to EndTest, which waits for it in an event
    // battle.
    if ((info.scene_ctrl_flag & BTLSCN_BIT_STOP_MOSSEQ) == 0) {
        scene.StepSky(rate, 0);
        scene.FadeStep();
        StepParty(scene, rate);
        for (int member = 0; member < kPartySlots; ++member) {
            if (CTurnHead* head = kx_mainchara::GetMainCharaHead(member)) head->Step(scene);
        }
        StepCombatantCharacters(scene);
    }
    StepEffectCharacters(scene, rate);
    btl_ext_func::StepMonsterSpellEffect(scene, rate);
    if (scene.IsActive(SCNID::CHARA, kMonsterSpellEffectSlot)) scene.StepChara(kMonsterSpellEffectSlot);
    if (const Link<CEffectScriptMan> footsteps = kx_main::GetKxFootEffect()) footsteps->Step(rate);
    scene.EffectStep();
    kx_btleffect::SetCharaFlushStep();
    btl_motion::MapLightAnime().Step();
    // Runs from 0 to pi in about 16 calls, whatever the frame rate factor. Subtracting pi instead
    // of setting 0 keeps the remainder, so the cycle does not drift.
    s.target_select_rate += kHighlightStep;
    if (s.target_select_rate >= kPi) s.target_select_rate -= kPi;
    BTL_SWORD_EFFET::Update(scene);
    if (const Ref<CKxHitEffect>& hits = btl_ext_func::KxHitEffect()) hits->Step();
    kx_btleffect::StepDeadHit();
    kx_btleffect::StepSwordEffect();
    kx_mainchara::StepWhipCollision(scene);
    kx_btleffect::StepCharaWing(scene);
    switchMalgrimBarrier(scene);
    StatusInfoEffectMan().Step(scene);
    ShtAuraEffectMan().Step(scene);
    scene.StepWeather();
    kx_btleffect::BattleSpellEffectStep();
    btl_ext_func::StepBattleIdlingMotion(scene);
    btl_strm::StepBtlStream();
    BtlMess().Step();
    kx_step::kxMessageStep(scene);

    // The call that brings the count to zero still does not read; reading starts with the next
    // one.
    if (s.BtlReadBGWaitCount > 0) {
        s.BtlReadBGWaitCount -= GameDeltaFrame::GetDeltaFrame();
    } else {
        kx_main::kxReadBG();
        kx_fieldmap::RecoverFieldMapBuildBG(scene);
    }
    // The leader's pack waits until the field map is reported as recovered. Calling this in later
    // frames does no harm, since BeginMainCharaExtLoad acts only in phase 1.
    if (kx_fieldmap::CheckRecoverFieldMap()) BeginMainCharaExtLoad();

    // Comes after the loading steps because a leader load started in this same frame has already
    // set phase 2, and only the check for running reads then holds the end back.
    return EndTest(scene);
}

// ---- The leader change ----

int CheckBattlePartyLine(kxCScene* scene, FileBytePtr read_adr, int loadbg) {
    // The defaults describe "no change of leader": no buffer, no new leader, and phase 2 so that
    // EndTest is not held up. Every early return leaves them in place.
    LoopState& s = loopState();
    s.Battle_ExtMot_ReadAdr = {};
    s.Battle_ExtMot_LoadPhase = 2;
    s.Battle_ExtMot_LoadType = 0;
    s.Battle_NewPartyTop = -1;
    if (!scene || btlMainInfo().control_id > 4) return 0;
    const int top = user_param::GetPartyLiveTop();
    // Returns 1 here too, so the result only says that the check was made; GetBattleNewPartyTop
    // tells whether the leader changes.
    if (top < 0 || scene->GetControlCharaID() == top) return 1;
    s.Battle_NewPartyTop = static_cast<int8_t>(top);
    for (const int id : {scene->GetControlCharaID(), top}) {
        if (const Ref<CCharacter2> chara = scene->GetCharacter(id)) kx_mainchara::DeleteControlCharaExtMot(*chara);
    }
    s.Battle_ExtMot_ReadAdr = std::move(read_adr);
    s.Battle_ExtMot_LoadType = static_cast<int16_t>(loadbg);
    // Phase 1 is the request that BeginMainCharaExtLoad picks up, and until it does EndTest cannot
    // finish the battle.
    s.Battle_ExtMot_LoadPhase = 1;
    return 1;
}

namespace {

// The leader's pack goes where the battle's read memory stood free when the leader changed, and must end within it.
// A place outside that memory is bounded by its own end, where the reader checks it.
bool PackFits(std::string_view name, const BytePtr& at) {
    const mgCStack& read = btlMainInfo().stack_read;
    const BytePtr top = read.GetTopAddress();
    // Only an address in the read stack's own buffer, at or after its top, is measured here.
    if (!at || at.bytes != top.bytes || at.pos < top.pos) return true;
    const int size = GetFileSize(name);
    // The distance already used is converted to the stack's units before it is subtracted, so that
    // room and ReadUnits(size) can be compared.
    const int room = read.GetSize() - mg_memory::GetReverseSize(at.pos - top.pos);
    // An empty or unreadable file passes as well; LoadFileBG then decides.
    return size <= 0 || FitsReadRoom(name, size, ReadUnits(size), room);
}

}  // namespace

int BeginMainCharaExtLoad() {
    LoopState& s = loopState();
    if (s.Battle_ExtMot_LoadPhase != 1) return 0;
    file::StartReadBG();
    const std::optional<std::string> name = kx_mainchara::LoadControlCharaPack2_name(s.Battle_NewPartyTop);
    // A leader without a field pack of his own reads nothing: the buffer still holds what the battle read into it,
    // and building that would dress him in the battle's own models.
    if (!name || !PackFits(*name, s.Battle_ExtMot_ReadAdr) || !file::LoadFileBG(*name, s.Battle_ExtMot_ReadAdr))
        s.Battle_ExtMot_ReadAdr = {};
    // Set even when nothing could be read, or EndTest would wait forever. The emptied address is
    // what tells BuildMainCharaExtData to skip the build.
    s.Battle_ExtMot_LoadPhase = 2;
    return 1;
}

// The read must have finished before this runs; EndTest sees to that by returning 1 only when
// background reading is idle. Returns whether a new leader was built and given control.
bool BuildMainCharaExtData(kxCScene& scene) {
    LoopState& s = loopState();
    bool built = false;
    if (s.Battle_ExtMot_LoadPhase == 2 && s.Battle_NewPartyTop >= 0 && !s.Battle_ExtMot_ReadAdr.isNull()) {
        kx_mainchara::BuildControlCharaPack(scene, s.Battle_ExtMot_ReadAdr, s.Battle_NewPartyTop);
        scene.ChangeChara(s.Battle_NewPartyTop);
        built = true;
    }
    // The request is used up whether or not it was built, so a second call does nothing.
    s.Battle_ExtMot_ReadAdr = {};
    s.Battle_NewPartyTop = -1;
    return built;
}

// Gives -1 when no change is pending, and also after BuildMainCharaExtData, so ask before the
// exit.
int GetBattleNewPartyTop() { return loopState().Battle_NewPartyTop; }

// ---- The exit ----

void BattleLoopExit() {
    // Without a scene only the second half runs, which resets the battle's managers and memory.
    kxCScene* const scene_ptr = Scene();
    KX_BATTLE_INFO& info = btlMainInfo();
    if (scene_ptr) {
        kxCScene& scene = *scene_ptr;
        scene.InitDrawSubFunc();
        if (const Link<CEffectScriptMan> footsteps = kx_main::GetKxFootEffect()) {
            footsteps->ChengeBuildLevel(CEffectScriptMan::BUILD_LEVEL_DEFAULT);
            // The footstep script gets the scene's read buffer before ReleaseAllStacks gives up
            // the battle's memory.
            footsteps->SetReadBuffer(scene.GetReadBufferEasy());
        }
        btl_playseq::BtlPlaySeq().Exit(scene);
        btl_motion::MotInfoMan().Delete();
        btl_script2::ExitBtlObjSeq(scene);
        scene.SetCharaBlurInfo(false);
        btl_ext_func::SetLightShamsheer(scene, false);
        snd_mngr::sndSeAllStop(SND_PORT::FG);
        snd_mngr::sndInitPort(SND_PORT::SP);
        kx_sound::DeleteLoadSoundThread();

        WriteBackPartyStatus();
        // Must come before ReleaseAllStacks, because the pack may lie in the battle's read stack.
        BuildMainCharaExtData(scene);

        DeleteTextureBlocks(info.texb_no[0], kFirstBlocksFreed);
        for (int slot = KX_BATTLE_MONSTER_TOPID; slot < KX_BATTLE_MONSTER_TOPID + kMonsterSlots; ++slot)
            scene.ResetActive(SCNID::CHARA, slot);
        DeleteTextureBlocks(info.texb_no[1], info.texb_num[1]);
        info.quill_parts = nullptr;
        info.quill_piece = nullptr;
        info.quill_frame.fill({});
        info.clowd_parts = nullptr;
        info.tue_piece = nullptr;
        info.cmd_camera_parts = nullptr;
        info.cmd_camera_piece = nullptr;

        buildMonster::btlBuildMonster().DeleteOriginAll();
        // Twice kMonsterSlots, to take in each monster's second character as well as its first.
        for (int slot = KX_BATTLE_MONSTER_TOPID; slot < KX_BATTLE_MONSTER_TOPID + 2 * kMonsterSlots; ++slot)
            scene.DeleteChara(slot);
        mglib::mgGetTextureManager().DeleteBlock(kMonsterSpellBlock);
        scene.DeleteChara(kMonsterSpellEffectSlot);
        btl_monsterteam::DeleteMonsterTeam(scene, btlChrMan());
        kx_menu::KXCommandExit();

        const int top = user_param::GetPartyLiveTop();
        // Only the first living member is shown again in the field; a negative result leaves the
        // whole party inactive.
        if (top >= 0) {
            scene.SetActive(SCNID::CHARA, top);
            kx_mainchara::EquipDrawOnOff(scene, top, EQUIP_DRAW_CHK_ALL);
        }
        scene.SetActiveBGM(0);

        btl_motion::DeleteBtlTmpObj(scene);
        btl_motion::BouganObjOnOff(scene, false);
        auto& extras = btl_pcinfo::btlPCInfo();
        for (int member = 0; member < kPartySlots; ++member) {
            const Ref<CCharacter2> chara = scene.GetCharacter(member);
            if (!chara) continue;
            chara->SetShadowModelEnable(true);
            chara->DeleteData(KX_MOTID_BTLBASE);
            chara->DeleteData(kKXMotIdBattleCommon);
            chara->DeleteData(kKXMotIdBattleSpecial);
            chara->SetCharaAlpha(1.0f);
            chara->SetFootSeNo(-1);
            if (member == kHiddenFrameMember) SetFrameDrawAttr(*chara, "obj3", 1);
            // Paralysis, battle face and sleep textures go off and the default blink comes on, so
            // no battle expression is carried into the field.
            chara->TexAnimeOff("マヒ");
            chara->TexAnimeOff("戦闘顔");
            chara->TexAnimeOff("デフォルト睡眠");
            chara->TexAnimeOn("デフォルト目パチ");
            kx_mainchara::SetReferenceCharaParts(scene, member);
            chara->SetMotion("立ち", MTN::NO_INT);
            // The step applies the standing motion at once, before the sword materials and weapon
            // are put back.
            chara->Step(1.0f);
            kx_mainchara::RecoverSwordMat(scene, member);
            extras[static_cast<size_t>(member)].ChangeWeapon(0);
            scene.SetCharaBlur(member, 0, 0.0f, false);
            chara->SetTexAnimeFlag(true);
            if (chara->stageCharacter) RemoveFollowTransform(chara->stageCharacter->object());
        }
        // The event battle's text goes with the battle's message.
        if (const Ref<CMessage> message = scene.GetMessage(kBattleMessage)) {
            message->Init();
            message->SetMesFileBuff(MaybeText{});
            message->SetVoiceStreamFlag(false);
        }
        scene.DrawSunReset();
        kx_main::gChangeStrmTiming(0.25f);
        kx_main::ChangeReadStreamingTiming(scene, KX_STRM_TIMING_MODE_DEF);
        kx_main::SetCheckReadTimingFlag(true);
    }

    btl_putmons::btlPutMons().Init();
    btl_pcinfo::InitBtlPCParts(nullptr);
    btl_actspt::Release();
    monsterAI().endBattle();
    btlChrMan().Initialize();
    btl_script2::ExitBtlScript2();
    // Comes after the scene's characters, scripts and managers have been shut down, as they may
    // still use this memory until then. The blade stacks are then cut off from their buffers too.
    info.ReleaseAllStacks();
    for (CBtlPCInfo& extra : btl_pcinfo::btlPCInfo()) extra.GetBladeStack().SetBuffer(nullptr, 0);
    // Follows endBattle above, so the AI is left freshly begun with neutral arguments, not in its
    // ended state.
    monsterAI().beginBattle(FIRST_ATTACK::NG, 0);
    BtlMess().Initialize();
    btl_playdata::InitKXActionTable();
    info.vis_com_obj = nullptr;
    // Kept last because it empties the results and the map table.
    ExitInstance();
}

// Releases the effects, lights and streams that the battle added to the scene, and the monsters
// too if field_map is set.
void common_battle_exit_func(kxCScene& scene) {
    KX_BATTLE_INFO& info = btlMainInfo();
    if (info.field_map) {
        buildMonster::btlBuildMonster().DeleteOriginAll();
        // Done while the monsters still exist, ahead of the deletion of their slots.
        btlChrMan().CharaSyncObjSeqAll(scene);
        for (int slot = KX_BATTLE_MONSTER_TOPID; slot < KX_BATTLE_MONSTER_TOPID + 2 * kMonsterSlots; ++slot)
            scene.DeleteChara(slot);
        mglib::mgGetTextureManager().DeleteBlock(kMonsterSpellBlock);
        scene.DeleteChara(kMonsterSpellEffectSlot);
    }
    // Needs the scene_id of each combatant, so the records must not have been reset yet. A
    // negative id marks an entry with no character in the scene.
    for (const BTL_CHARA_INFO& chara : btlChrMan().battle_chara) {
        if (chara.scene_id >= 0) scene.DeleteCharaLighting(chara.scene_id);
    }
    snd_mngr::sndInitPort(SND_PORT::ENEMY);
    kx_btleffect::BattleSpellEffectInit(false);
    kx_btleffect::InitializeSwordEffect();
    kx_btleffect::InitBtlDeadEffect(false);
    kx_btleffect::InitDeadHitEffect(false);
    btl_ext_func::InitBtlHitEffect();
    btl_ext_func::TermBattleIdlingMotion();
    btl_ext_func::DeleteMonsterSpellEffect(scene);
    kx_btleffect::InitStatusEffect();
    kx_btleffect::InitDamageScore(nullptr);
    const auto drop = [&](auto& characters, auto& flags) {
        for (Ref<CCharacter2>& chara : characters) {
            // Each entry, the loaded model and its copies alike, has its own stage object under the scene root.
            if (chara) chara->DeleteChara();
            chara = nullptr;
        }
        // With the flags down, StepEffectCharacters no longer looks at these entries.
        flags.fill(false);
    };
    drop(info.chr_spellmirror, info.flg_spellmirror);
    // Deleted only after the spell-reflect characters that draw with it are gone.
    mglib::mgGetTextureManager().DeleteBlock(kSpellMirrorBlock);
    drop(info.chr_badstatus, info.flg_badstatus);
    drop(info.chr_shtaura, info.flg_shtaura);
    drop(info.chr_hiteffect, info.flg_hiteffect);
    btl_playseq::BtlPlaySeq().DeleteTmpObjAll(scene);
    for (int slot = kEffectFirst; slot <= kEffectLast; ++slot) scene.DeleteChara(slot);
    btl_strm::CloseBtlStream();
    btl_strm::DeleteBtlStream();
    ShtAuraEffectMan().Release();
    StatusInfoEffectMan().Release();
    info.blur_func = false;
    // Leaves the list with no entries at all until InitBattleLoop1 sizes it again.
    loopState().m_delayEffectList.clear();
    scene.LoadReadStack();
}

}  // namespace kx::kx_battle

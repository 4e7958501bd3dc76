// What a combatant looks like, or which model it is, while an action is shown: party skin swaps (normal and high
// tension), a monster replaced by another unit's model, monster models read and built in the background, the party's
// extra battle motions, extra motion data and blade models removed, all monster models freed, and the coffins.
// None takes a slot: work that spans frames waits with `BPS_RET_WAIT`.

#include <cmath>
#include <numbers>

#include "app/field/kx_main.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/battle_info.hpp"
#include "battle/core/btl_cmn.hpp"
#include "battle/core/btl_pcinfo.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "battle/core/monster_id.hpp"
#include "battle/playseq/bps_func_common.hpp"
#include "battle/playseq/btl_play_seq.hpp"
#include "battle/playseq/btl_playseq_func.hpp"
#include "battle/present/btl_ext_func.hpp"
#include "battle/present/btl_pc_extras.hpp"
#include "battle/present/build_monster.hpp"
#include "battle/present/kx_btleffect.hpp"
#include "battle/present/kx_status_effect_manager.hpp"
#include "chara/character2.hpp"
#include "chara/stage_character.hpp"
#include "engine/core/numbers.hpp"
#include "event/scene_status.hpp"
#include "field/chara/kx_mainchara.hpp"
#include "port/file.hpp"
#include "port/file_request.hpp"
#include "port/mg_calc.hpp"
#include "port/mg_texture.hpp"
#include "port/mglib.hpp"

namespace kx::btl_playseqfunc {

namespace {

using btl_playseq::BtlPlaySeq;

// Scene ids 0 to 3 are the party and double as indexes into btlPCInfo and the skin plan, which is
// why ids are checked against this before they are used as indexes.
constexpr int kPartyScenes = 4;
constexpr int kHighTension = 3;  // a tension level above this wears the high-tension skin
// A blur model stands this many ids above its owner: monsters 128 to 143 get blurs at 144 to 159,
// clear of the monster range.
constexpr int kBlurOffset = 16;
constexpr int kMonsterFirst = 128, kMonsterLast = 143;
// Bases to which the member's id is added: member 2 uses scene id 187 and texture block 393.
constexpr int kBladeScene = 185, kBladeTexture = 391;
constexpr float kPlaceDepth = 100.0f;
constexpr std::string_view kStand = "立ち";
constexpr std::string_view kBattleFace = "戦闘顔";
constexpr std::string_view kSkinNormal = "SKIN_NORMAL", kSkinHighTension = "SKIN_HIGHTENSION";
constexpr SCN_ST kPlacedStatus = SCN_ST::LOAD | SCN_ST::ACTIVE | SCN_ST::ASSIGN;

// The skin change each member gets from the load to the build: -1 none, 0 normal, 1 high tension.
struct SkinPlan {
    // Written by BTL_LOAD_PC_SKIN_FUNC and read frames later by BTL_BUILD_PC_SKIN_FUNC, which
    // looks the finished read up by the file name kept beside it.
    std::array<int, kPartyScenes> result{-1, -1, -1, -1};
    std::array<std::string, kPartyScenes> file;
};
SkinPlan& skinPlan() { return engine::Immortal<SkinPlan>(); }

/// (x, y, z) turned about the vertical axis by `angle`.
Vec3 TurnY(Vec3 v, float angle) {
    // At angle 0 the vector is unchanged; a quarter turn takes (0, 0, 100) to (100, 0, 0). The
    // height is never touched.
    const float s = std::sin(angle), c = std::cos(angle);
    return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}

/// The way a combatant's side faces: the field's angle, or the opposite for the monster side.
float SideFacing(const BTL_CHARA_INFO& chara, float field_angle) {
    // With a field angle of 0 the party side faces 0 and side 1 faces pi, so the two look at each
    // other.
    return chara.IsSide() == 1 ? mg_calc::mgAngleLimit(field_angle + std::numbers::pi_v<float>) : field_angle;
}

/// Fills the shared load request for a skin pack into the member's dress memory.
LoadChrSndInfo& SkinRequest(const FileBytePtr& pack, mgCStack& dress) {
    // The request object is shared, so pass it to LoadSkinFile before asking for another.
    return btl_cmn::RequestLoad(pack, std::string(mloop::chara_build_cfgname), dress, true);
}

// Builds out of stack_read, so the background read must have finished and the stack must not have
// been cleared since.
void BuildMonsterAt(kxCScene& scene, int unit_id) {
    KX_BATTLE_INFO& info = kx_battle::btlMainInfo();
    buildMonster::btlBuildMonster().Build(scene, unit_id, info.stack_read, false, false);
}

void StartMonsterRead(int unit_id) {
    KX_BATTLE_INFO& info = kx_battle::btlMainInfo();
    file::StartReadBG();
    // Clearing drops whatever an earlier read left in the stack, so that data must already have
    // been built. One monster read can be pending at a time.
    info.stack_read.Clear();
    buildMonster::btlBuildMonster().LoadBG(unit_id, info.stack_read);
}

// Run after models have been replaced or freed, so that the sequence objects and idle motions
// match the characters now in the scene.
void RebindAndIdle(kxCScene& scene) {
    kx_battle::btlChrMan().CharaSyncObjSeqAll(scene);
    btl_ext_func::SetInfoBattleIdlingMotion(scene);
}

}  // namespace

// Swaps a member's skin for a pack already held among the temporary objects. It returns 0 when
// done or when the id is not a party member, 1 when something needed is missing, and 2 when it has
// only hidden the member and must be called again. BPS_CHANGE_SKIN_FUNC passes these numbers
// straight on as its return code.
int ChangeSkin(kxCScene& scene, int scene_id, std::string_view type_name, bool activate) {
    if (scene_id < 0 || scene_id >= kPartyScenes) return 0;
    if (type_name.empty()) return 1;
    BTL_TMP_OBJ_INFO* skin = BtlPlaySeq().SearchTmpObj(type_name);
    if (!skin) return 1;
    const Ref<CCharacter2> chr = bps::Character(scene, scene_id);
    if (!chr) return 1;
    // A shown member is hidden for one frame before the swap.
    if (scene.IsActive(SCNID::CHARA, scene_id)) {
        chr->TexAnimeAllOff();
        scene.ResetActive(SCNID::CHARA, scene_id);
        // The next call finds the member inactive, skips this block and does the swap. If that
        // call has activate off, the member stays hidden.
        return 2;
    }
    // The old skin's images go before its dress memory is cleared and refilled below.
    chr->DeleteImage(0);
    mgCStack* dress = kx_mainchara::GetDressStack(scene_id);
    if (!dress) return 1;
    dress->Clear();
    LoadChrSndInfo& request = SkinRequest(skin->adr, *dress);

    // The pose goes on where it was, so that the swap does not restart it.
    const std::optional<std::string> motion = chr->GetNowMotionName();
    // Motion name, play type and time are all copied before the load. Without a stage character
    // the defaults are plain play from time 0.
    const StageCharacter* stage = chr->stageCharacter.get();
    const MTN play_type = stage ? stage->playMotionType : MTN::PLAY;
    const float time = stage ? stage->nowMotionTime : 0.0f;

    chr->LoadSkinFile(request);
    chr->RebuildTexAnime(3);
    chr->MoveImageList(0, 1);
    chr->MoveImageList(3, 0);
    if (motion) chr->SetMotion(*motion, play_type);
    // The stage character is fetched again rather than reusing the earlier pointer, so nothing
    // here relies on the load keeping the same object. The time is set after SetMotion because it
    // applies to the motion just set.
    if (StageCharacter* now = chr->stageCharacter.get()) now->SetNowMotionTime(time);

    // The high-tension bit records which skin is worn, and GetChangeSkinName later compares it
    // with the tension level. A pack with any other name leaves the bit as it is.
    if (type_name == kSkinHighTension) {
        kx_battle::btlChrMan().SetCharaDataBit(scene_id, BTL_CHARABIT_HIGHTENTION, true);
    } else if (type_name == kSkinNormal) {
        kx_battle::btlChrMan().SetCharaDataBit(scene_id, BTL_CHARABIT_HIGHTENTION, false);
        chr->TexAnimeOn(kBattleFace);
        chr->SetTexAnimeFlag(true);
    }
    PlaySeqFuncLog(fmt::format("dress_stack : {0} / {1}\n", dress->GetUsed(), dress->GetSize()));
    // The equipment is attached again once the new skin is in place, and before the member is
    // shown.
    kx_mainchara::AttachMainCharaEquipment(scene, scene_id);
    if (activate) scene.SetActive(SCNID::CHARA, scene_id);
    return 0;
}

int BPS_CHANGE_SKIN_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg) {
    // The member is shown again only when the command has exactly one argument. A further argument
    // of any kind leaves it hidden after the swap, and a call without a string changes nothing.
    return ChangeSkin(scene, ctrl_seq.act_scene_id, st_arg.snum > 0 ? st_arg.sprm[0] : "", st_arg.arg_num == 1);
}

int BPS_TENSION_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& /*ctrl_seq*/, const ST_ARG& /*st_arg*/) { return BPS_RET_true; }

int BPS_TENSION_BREAK_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& /*ctrl_seq*/, const ST_ARG& /*st_arg*/) {
    return BPS_RET_true;
}

int BPS_DRAW_WEAPON_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg) {
    const int id = GetSceneID(st_arg.sprm[0], ctrl_seq);
    // Only party members have an entry in btlPCInfo, so the id is checked before it serves as an
    // index.
    if (id < 0 || id >= kPartyScenes || st_arg.snum < 2) return BPS_RET_false;
    CBtlPCInfo& member = btl_pcinfo::btlPCInfo()[static_cast<size_t>(id)];
    const std::string& word = st_arg.sprm[1];
    if (word == "ON" || word == "OFF") {
        const bool on = word == "ON";
        member.SetWeaponDrawFlag2(on);
        kx_mainchara::EquipDrawOnOff(scene, id, on ? EQUIP_DRAW_ALL : EQUIP_DRAW_OFF);
        member.SetWeaponDrawFlag(on);
    }
    return BPS_RET_true;
}

// Only starts the read. BPS_WAIT_LOADBG_CHARA_FUNC must follow with the same unit id, because the
// id is not remembered in between.
int BPS_LOADBG_CHARA_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& /*ctrl_seq*/, const ST_ARG& st_arg) {
    StartMonsterRead(st_arg.iprm[0]);
    return BPS_RET_true;
}

int BPS_WAIT_LOADBG_CHARA_FUNC(kxCScene& scene, BTL_PLAY_SEQ& /*ctrl_seq*/, const ST_ARG& st_arg) {
    // Called again until the read is over; the build then happens in that same call.
    if (file::ReadBGSync()) return BPS_RET_WAIT;
    BuildMonsterAt(scene, st_arg.iprm[0]);
    return BPS_RET_true;
}

// Replaces the model at a scene id with another unit's and makes the combatant that unit. The
// steps run in a fixed order: remove the old model and blur, place the new ones, update the
// record, then rebind motions and status effects. It returns 0 on success and 1 otherwise.
int ChangeChara(kxCScene& scene, int scene_id, int unit_id) {
    BTL_CHARA_INFO* chara = bps::Combatant(scene_id);
    if (!chara) return 1;
    CBuildMonster& builder = buildMonster::btlBuildMonster();
    const int old_blur = chara->blur_scene_id;
    // The old blur id is taken before the record changes. A negative id means no blur and is
    // skipped.
    for (const int id : {scene_id, old_blur}) {
        if (const Ref<CCharacter2> old = id >= 0 ? bps::Character(scene, id) : nullptr) {
            // Taken out of display first, so the scene does not show a model that is being
            // deleted.
            scene.ResetActive(SCNID::CHARA, id);
            builder.Delete(old);
        }
    }
    Ref<CCharacter2> model, blur;
    builder.GetChara(unit_id, model, blur);
    // The unit must have been built beforehand by one of the load commands: the old model is
    // already gone at this point.
    if (!model) return 1;
    kx_btleffect::DeleteCharaFlushSeq(scene_id);

    // Used for both the model and its blur, which differ only in id and scene type. The character
    // is assigned first, since status, type and activity belong to the slot it fills.
    const auto place = [&](int id, const Ref<CCharacter2>& chr, SCN_TYPE type) {
        scene.AssignChara(id, chr);
        scene.SetStatus(SCNID::CHARA, id, kPlacedStatus);
        scene.SetType(SCNID::CHARA, id, type);
        scene.SetActive(SCNID::CHARA, id);
        chr->SetMotion(kStand, MTN::NO_INT);
    };
    place(scene_id, model, SCN_TYPE::NPC);
    // The newcomer starts alive and not escaped, whatever state the replaced combatant was in.
    chara->alive = true;
    chara->escape = false;
    if (blur) {
        // For scene id 130 the blur goes to 146.
        chara->blur_scene_id = static_cast<int16_t>(scene_id + kBlurOffset);
        place(chara->blur_scene_id, blur, SCN_TYPE::EFFECT_REFRECT);
    }
    chara->unit_id = unit_id;
    // A unit without monster data keeps the previous data pointer, so mons_dat is not set to null
    // by this.
    if (const MONSTER_DATA* data = kx_battle_data::btlMonsterID().GetData(unit_id)) chara->mons_dat = data;

    const KX_BATTLE_INFO& info = kx_battle::btlMainInfo();
    // The new model stands 100 units from the field's origin, turned with the field, wherever the
    // old one stood; its facing depends on its side.
    model->SetPosition(TurnY({0.0f, 0.0f, kPlaceDepth}, info.field_angle));
    model->SetRotation(0.0f, SideFacing(*chara, info.field_angle), 0.0f);

    RebindAndIdle(scene);
    btl_ext_func::SetBaseMotion2(scene, scene_id, MTN::NO_INT);
    CKXStatusEffectManager& effects = kx_battle::StatusInfoEffectMan();
    // Deleted and entered again so that the status effects belong to the new model instead of the
    // one removed.
    effects.DeleteEffectInfo(scene_id);
    effects.EnterEffectInfo(scene_id);
    return 0;
}

int BPS_CHANGE_CHARA_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg) {
    // The result is dropped: the list goes on even when no model was found.
    ChangeChara(scene, GetSceneID(st_arg.sprm[0], ctrl_seq), st_arg.iprm[0]);
    return BPS_RET_true;
}

// Read and build in a single command. The first call starts the read and moves step to 1; later
// calls wait for it and then build, so a list needs no separate wait command.
int BPS_LOAD_CHARA_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg) {
    const mgCStack& read = kx_battle::btlMainInfo().stack_read;
    PlaySeqFuncLog(fmt::format("stack_read : {0} / {1}\n", read.GetUsed(), read.GetSize()));
    if (ctrl_seq.step == 0) {
        StartMonsterRead(st_arg.iprm[0]);
        ctrl_seq.step = 1;
        return BPS_RET_WAIT;
    }
    if (ctrl_seq.step != 1 || file::ReadBGSync()) return BPS_RET_WAIT;
    BuildMonsterAt(scene, st_arg.iprm[0]);
    return BPS_RET_true;
}

// Decides which skin a member needs: -1 for none, 0 for normal, 1 for high tension. It also hides
// the member, even when the answer is -1. file_name is filled only for 0 and 1.
int GetChangeSkinName(kxCScene& scene, int member, std::string& file_name) {
    scene.ResetActive(SCNID::CHARA, member);
    int result = -1;
    const BTL_CHARA_INFO* chara = bps::Combatant(member);
    if (chara) {
        const bool high = (chara->charadata_bit & BTL_CHARABIT_HIGHTENTION) != 0;
        // A change is due when level and bit disagree: level 2 with the bit set gives 0, level 4
        // without it gives 1. Level 3 still counts as normal.
        if (chara->GetTameLevel() <= kHighTension && high) {
            btl_ext_func::GetSkinFileName(member, kSkinNormal, file_name);
            result = 0;
        } else if (chara->GetTameLevel() > kHighTension && !high) {
            btl_ext_func::GetSkinFileName(member, kSkinHighTension, file_name);
            result = 1;
        }
    }
    // A member whose skin was deleted needs one even if level and bit agree: level 4 with the bit
    // set gave -1 above and becomes 1 here. Without a combatant the normal skin is chosen.
    if (member >= 0 && member < kPartyScenes && btl_pcinfo::btlPCInfo()[static_cast<size_t>(member)].GetDelSkinFlag()) {
        if (chara && chara->GetTameLevel() > kHighTension) {
            btl_ext_func::GetSkinFileName(member, kSkinHighTension, file_name);
            result = 1;
        } else {
            btl_ext_func::GetSkinFileName(member, kSkinNormal, file_name);
            result = 0;
        }
    }
    return result;
}

// First of three commands that go in order: load, wait, build. All needed packs are queued one
// after another in stack_read, so nothing else may clear or fill it until the build is done.
int BTL_LOAD_PC_SKIN_FUNC(kxCScene& scene, BTL_PLAY_SEQ& /*ctrl_seq*/, const ST_ARG& /*st_arg*/) {
    mgCStack& read = kx_battle::btlMainInfo().stack_read;
    read.Clear();
    file::StartReadBG();
    SkinPlan& plan = skinPlan();
    for (int member = 0; member < kPartyScenes; ++member) {
        const auto m = static_cast<size_t>(member);
        plan.file[m].clear();
        plan.result[m] = GetChangeSkinName(scene, member, plan.file[m]);
        if (plan.result[m] == -1) continue;
        // A skin that does not fit in what is left of the read memory is skipped rather than written past it.
        const int length = file::GetFileSize(plan.file[m]);
        if (length <= 0 ||
            !kx_battle::FitsReadRoom(plan.file[m], length, kx_battle::ReadUnits(length), read.GetRemain())) {
            plan.result[m] = -1;
            continue;
        }
        // The file is read to the current top of the stack, and the space is reserved only after
        // the request succeeds, so a failed one uses no room.
        FileBytePtr at = read.GetAddress();
        int size = 0;
        if (!file::LoadFileBG(plan.file[m], at, size)) {
            plan.result[m] = -1;
            continue;
        }
        // Space is counted in units of 16 bytes, with one added to cover a remainder: 100 bytes
        // give 6 + 1 = 7 units, or 112 bytes. The alignment then readies the address for the next
        // member's file.
        read.Alloc((size >> 4) + 1);
        read.Align64();
    }
    return BPS_RET_true;
}

int BTL_WAIT_PC_SKIN_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& /*ctrl_seq*/, const ST_ARG& /*st_arg*/) {
    return kx_main::kxReadBGSync() ? BPS_RET_WAIT : BPS_RET_true;
}

// Carries out the plan made by the load command, and needs its reads finished. The load hid the
// members and this does not show them again; a later step has to.
int BTL_BUILD_PC_SKIN_FUNC(kxCScene& scene, BTL_PLAY_SEQ& /*ctrl_seq*/, const ST_ARG& /*st_arg*/) {
    SkinPlan& plan = skinPlan();
    for (int member = 0; member < kPartyScenes; ++member) {
        const auto m = static_cast<size_t>(member);
        if (plan.result[m] == -1) continue;
        const Ref<CCharacter2> chr = bps::Character(scene, member);
        if (!chr) continue;
        chr->DeleteImage(0);
        const BG_READ_INFO* read = file::GetReadBGFile(plan.file[m]);
        mgCStack* dress = kx_mainchara::GetDressStack(member);
        // Without the read or the dress memory the member is skipped, and its delete flag and
        // tension bit stay as they were.
        if (!read || !dress) continue;
        dress->Clear();
        chr->LoadSkinFile(SkinRequest(read->GetFileBytePtr(), *dress));
        // Cleared only once the skin is loaded, so a member skipped above is still picked up by
        // the next load command.
        btl_pcinfo::btlPCInfo()[m].SetDelSkinFlag(false);
        BTL_CHARA_INFO* chara = bps::Combatant(member);
        if (!chara) continue;
        // The bit is brought into line with the skin just built, so the next GetChangeSkinName
        // finds no difference. The high-tension skin also turns the member's blur on.
        if (plan.result[m] == 1) {
            kx_battle::btlChrMan().SetCharaDataBit(member, BTL_CHARABIT_HIGHTENTION, true);
            scene.SetCharaBlur(member, 1, 1.0f, true);
            chara->chr_blur = true;
        } else {
            kx_battle::btlChrMan().SetCharaDataBit(member, BTL_CHARABIT_HIGHTENTION, false);
        }
    }
    return BPS_RET_true;
}

int BPS_LOAD_PC_EXTMOT_FUNC(kxCScene& scene, BTL_PLAY_SEQ& /*ctrl_seq*/, const ST_ARG& /*st_arg*/) {
    kx_battle::btlMainInfo().stack_read.Clear();
    file::StartReadBG();
    kx_battle::StartLoadBgPcExtMot(scene);
    return BPS_RET_true;
}

// Waits and builds in one command, after BPS_LOAD_PC_EXTMOT_FUNC has started the read. The motion
// stack is cleared only when the read is over, right before it is refilled.
int BPS_BUILD_PC_EXTMOT_FUNC(kxCScene& scene, BTL_PLAY_SEQ& /*ctrl_seq*/, const ST_ARG& /*st_arg*/) {
    if (kx_main::kxReadBGSync()) return BPS_RET_WAIT;
    KX_BATTLE_INFO& info = kx_battle::btlMainInfo();
    info.stack_extmotall.Clear();
    kx_battle::BuildLoadBgPcExtMot(scene);
    kx_battle::btlChrMan().UpdateGroupPoseInfo(info.field_trans, info.world_trans);
    return BPS_RET_true;
}

int BPS_DEL_EXTMOT_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg) {
    if (st_arg.snum < 1) return BPS_RET_false;
    const int id = GetSceneID(st_arg.sprm[0], ctrl_seq);
    const Ref<CCharacter2> chr = bps::Character(scene, id);
    if (!chr) return BPS_RET_false;
    kx_mainchara::DeleteExtCharaData(*chr, st_arg.iprm[0]);
    kx_mainchara::RecoverSwordMat(scene, id);
    // Back to the standing motion, since the one playing may have come from the data just deleted.
    chr->SetMotion(kStand, MTN::NO_INT);
    if (id >= 0 && id < kPartyScenes) {
        // The blade textures' character slot lies outside the scene's slots: deactivating it is a checked no-op.
        scene.ResetActive(SCNID::CHARA, kBladeTexture + id);
        mglib::mgGetTextureManager().DeleteBlock(kBladeTexture + id);
        scene.DeleteChara(kBladeScene + id);
    }
    return BPS_RET_true;
}

// Also drops the temporary objects, so a skin pack that ChangeSkin looks up by name must be loaded
// again after this.
int BPS_READBUFF_CLEAR_FUNC(kxCScene& scene, BTL_PLAY_SEQ& /*ctrl_seq*/, const ST_ARG& /*st_arg*/) {
    BtlPlaySeq().ClearTmpObjStack(scene);
    kx_battle::btlMainInfo().stack_read.Clear();
    return BPS_RET_true;
}

int BPS_FREE_MONSTER_FUNC(kxCScene& scene, BTL_PLAY_SEQ& /*ctrl_seq*/, const ST_ARG& /*st_arg*/) {
    for (int id = kMonsterFirst; id <= kMonsterLast; ++id) btl_ext_func::BattleDeleteMonster(scene, id);
    // The source models go after the monsters placed in the scene, and the rebind comes last, when
    // only the remaining characters are left.
    buildMonster::btlBuildMonster().DeleteOriginAll();
    RebindAndIdle(scene);
    return BPS_RET_true;
}

int BTL_CHECK_COFFIN_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& /*ctrl_seq*/, const ST_ARG& /*st_arg*/) {
    // The coffin state follows from each member's current hit points; a member without a combatant
    // keeps its old state.
    for (int member = 0; member < kPartyScenes; ++member)
        if (const BTL_CHARA_INFO* chara = bps::Combatant(member))
            btl_pcinfo::btlPCInfo()[static_cast<size_t>(member)].SetCoffinState(chara->GetHp());
    return BPS_RET_true;
}

int BPS_RECOVER_SWORD_MAT_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& /*ctrl_seq*/, const ST_ARG& /*st_arg*/) {
    // Only leaves a request for the runner, unlike BPS_RECOVER_CHARA_MAT_FUNC, which restores the
    // materials at once.
    BtlPlaySeq().recover_sword = true;
    return BPS_RET_true;
}

int BPS_RECOVER_CHARA_MAT_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg) {
    if (st_arg.snum < 1) return BPS_RET_false;
    const int id = GetSceneID(st_arg.sprm[0], ctrl_seq);
    if (id == -1) return BPS_RET_false;
    kx_mainchara::RecoverCharaMat(scene, id, 0);
    return BPS_RET_true;
}

}  // namespace kx::btl_playseqfunc

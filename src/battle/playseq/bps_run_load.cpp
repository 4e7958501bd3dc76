// The runners that read and build models while an action plays: a monster joining, called friends, the gel
// combination and the monster team.

#include <fmt/format.h>

#include "app/field/kx_main.hpp"
#include "app/game_delta_frame.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "arena/btl_monsterteam.hpp"
#include "battle/core/chara/btl_file.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "battle/core/monster_id.hpp"
#include "battle/playseq/bps_run_common.hpp"
#include "battle/playseq/btl_play_seq.hpp"
#include "battle/playseq/btl_playseq_func.hpp"
#include "battle/present/btl_ext_func.hpp"
#include "battle/present/btl_motion.hpp"
#include "battle/present/build_monster.hpp"
#include "battle/present/kx_status_effect_manager.hpp"
#include "chara/character2.hpp"
#include "event/sequence/scene_obj_seq.hpp"
#include "field/chara/kx_mainchara.hpp"
#include "port/file.hpp"
#include "port/file_request.hpp"
#include "port/mg_calc.hpp"
#include "port/mglib.hpp"

namespace kx::btl_playseqfunc {

using namespace bps_run;

namespace {

// Gel combination: each unit walks to its place in the formation in turn, then all call together.
constexpr int kGelUnitFrames = 10, kGelCallFrames = 22, kGelEndFrames = 36;
// Delay and move together take 16 frames, longer than the 10 between two units, so the next unit
// sets out before the last one has arrived.
constexpr int kGelPosDelay = 4, kGelMoveFrames = 12, kGelRotDelay = 4, kGelRotFrames = 10;
constexpr std::string_view kGelCombineMotion = "合体";
constexpr std::string_view kGelCallMotion = "仲間呼び";

// Monster team models: the third distinct pack goes to a stack of its own over the second dress stack.
constexpr int kTeamTextureBlock = 259;
constexpr int kTeamOwnStackUnits = 6400;
constexpr int kTeamOwnStackPack = 3;
constexpr std::string_view kTeamTexturePrefix = "ptmons";
constexpr auto kLoadedChara = SCN_ST::LOAD | SCN_ST::ACTIVE | SCN_ST::ASSIGN;

bool ReadBusy() { return kx_main::kxReadBGSync(); }

}  // namespace

// The read is already under way when this runs; the runner just waits for it and builds the unit
// in the call that finds it finished. Without a stack of its own the sequence uses the battle's
// shared read stack.
int BPS_LOADBG_CHARA_RUN(kxCScene& scene, BTL_PLAY_SEQ& seq) {
    if (ReadBusy()) return BPS_RET_true;
    mgCStack& read = seq.read_stack ? *seq.read_stack : kx_battle::btlMainInfo().stack_read;
    buildMonster::btlBuildMonster().Build(scene, seq.iprm[0], read, false, false);
    seq.End();
    return BPS_RET_true;
}

// Loads the friends one at a time, two steps for each: start the read, then build once it is done.
// `cnt` is both the number left and the place in `iprm`, so 3 friends are taken as `iprm[2]`,
// `iprm[1]`, `iprm[0]`.
int BPS_LOAD_FRIEND2_RUN(kxCScene& scene, BTL_PLAY_SEQ& seq) {
    auto& info = kx_battle::btlMainInfo();
    auto& builder = buildMonster::btlBuildMonster();
    if (seq.cnt < 1) {
        seq.End();
        return BPS_RET_true;
    }
    const int unit = seq.iprm[std::clamp(seq.cnt - 1, 0, static_cast<int>(seq.iprm.size()) - 1)];
    if (seq.step == 0) {
        file::StartReadBG();
        // Drops the bytes of the friend before. That one has been built by now, since step 0 comes
        // round again only after Build.
        info.stack_read.Clear();
        builder.LoadBG(unit, info.stack_read);
        seq.step = 1;
        return BPS_RET_true;
    }
    if (ReadBusy()) return BPS_RET_true;
    builder.Build(scene, unit, info.stack_read, false, false);
    --seq.cnt;
    seq.step = 0;
    if (seq.cnt < 1) seq.End();
    return BPS_RET_true;
}

// Steps 0 and 1 alternate for each unit: send it off, then wait. Step 2 waits and lets all units
// call, and the last step waits for the call to play out. `iprm[8]` is the number of units and
// `iprm[9]` the one whose turn it is.
int BPS_GEL_COMBINE_RUN(kxCScene& scene, BTL_PLAY_SEQ& seq) {
    auto& info = kx_battle::btlMainInfo();
    // The clamp keeps the unit index inside the table of formation places.
    const int count = std::clamp<int>(seq.iprm[8], 0, static_cast<int>(pos_lst_BPS_GEL_COMBINE_RUN.size()));
    auto unit_chara = [&](int i) -> BTL_CHARA_INFO* {
        return kx_battle::btlChrMan().GetCharaInfoPtrScene(seq.iprm[i]);
    };
    switch (seq.step) {
        case 0: {
            const int i = seq.iprm[9];
            // With no units this goes straight to the call, which then finds nobody, and the
            // sequence still runs to its end.
            if (i < 0 || i >= count) {
                seq.step = 2;
                seq.cnt = 0;
                return BPS_RET_true;
            }
            // A unit without a record or a sequence is not moved, but its wait in step 1 passes
            // all the same.
            if (BTL_CHARA_INFO* chr = unit_chara(i); chr && chr->seq) {
                // Side 1 looks the opposite way, half a turn from the field's angle.
                const float yaw =
                    chr->IsSide() == 1 ? mg_calc::mgAngleLimit(info.field_angle + mg_calc::PI) : info.field_angle;
                const Vec3 p = pos_lst_BPS_GEL_COMBINE_RUN[i].vec();
                const float c = std::cos(info.field_angle), s = std::sin(info.field_angle);
                // Turns the formation place about the vertical axis by the field's angle. At a
                // quarter turn (c = 0, s = 1) an offset of (0, 0, 5) becomes (5, 0, 0).
                const Vec3 dest(p.x * c + p.z * s, p.y, -p.x * s + p.z * c);
                chr->seq->PosDelay(GameDeltaFrame::TIMESPEED_ADJUSTRATE(kGelPosDelay));
                chr->seq->Move(dest, GameDeltaFrame::TIMESPEED_ADJUSTRATE(kGelMoveFrames), 0);
                chr->seq->RotDelay(GameDeltaFrame::TIMESPEED_ADJUSTRATE(kGelRotDelay));
                chr->seq->Rotation(Vec3(0.0f, yaw, 0.0f), GameDeltaFrame::TIMESPEED_ADJUSTRATE(kGelRotFrames));
                chr->seq->SetMotion(std::string(kGelCombineMotion), static_cast<int>(MTN::NO_LOOP | MTN::NO_INT), 0);
                // The combine motion does not loop, so the standing motion is queued behind it.
                chr->seq->NextMotion("立ち", static_cast<int>(MTN::NO_INT), 0);
                kx_battle::StatusInfoEffectMan().DeleteEffectInfo(seq.iprm[i]);
            }
            seq.step = 1;
            seq.cnt = 0;
            return BPS_RET_true;
        }
        case 1:
            seq.cnt += FrameStep();
            if (seq.cnt < kGelUnitFrames) return BPS_RET_true;
            ++seq.iprm[9];
            seq.cnt = 0;
            // The wait starts in the call after step 0, so at 30 frames a second the units set out
            // 11 calls apart.
            seq.step = seq.iprm[9] < count ? 0 : 2;
            return BPS_RET_true;
        case 2:
            seq.cnt += FrameStep();
            if (seq.cnt < kGelCallFrames) return BPS_RET_true;
            for (int i = 0; i < count; ++i)
                if (const Ref<CCharacter2> c = scene.GetCharacter(seq.iprm[i]))
                    c->SetMotion(kGelCallMotion, MTN::NO_LOOP | MTN::NO_INT);
            seq.step = 3;
            seq.cnt = 0;
            return BPS_RET_true;
        // Step 3: leaves 36 game frames for the call motion before the sequence ends.
        default:
            seq.cnt += FrameStep();
            if (seq.cnt >= kGelEndFrames) seq.End();
            return BPS_RET_true;
    }
}

// Loads the team in the order given by `temp_func`, with `cnt` as the place in it. Step 0 starts
// the reads and step 1 builds the model, or copies it from an earlier member with the same pack.
// The order is fetched anew on each call, so it must not change while the sequence runs.
int BPS_MT_LOADBG_RUN(kxCScene& scene, BTL_PLAY_SEQ& seq) {
    auto& info = kx_battle::btlMainInfo();
    BTL_MONSTERTEAM_INFO& team = btl_monsterteam::GetMTInfo();
    std::array<int, BTL_MONSTERTEAM_INFO::kMembers> order{};
    const int num = temp_func(order);
    if (seq.cnt >= num) {
        seq.End();
        return BPS_RET_true;
    }
    const int index = order[std::clamp(seq.cnt, 0, static_cast<int>(order.size()) - 1)];
    const MONSTER_DATA* data = kx_battle_data::btlMonsterID().GetData(team.unique_id[index]);
    // The unit of an earlier place in the order with the same pack; -1 for a unit with a pack of its own.
    int earlier = -1;
    // For packs A, B, A the third member finds the first. Stopping at the first match matters:
    // that member read the pack itself, while later ones are copies.
    for (int k = 0; k < seq.cnt && data; ++k) {
        const MONSTER_DATA* other = kx_battle_data::btlMonsterID().GetData(team.unique_id[order[k]]);
        if (other && other->szCHRFileName == data->szCHRFileName) {
            earlier = order[k];
            break;
        }
    }
    const std::string pack_path = data ? btl_file::GetCharacterDirFixPath(data->szCHRFileName) : std::string();
    const std::string blur_path =
        data && !data->szBlurFileName.empty() ? btl_file::GetCharacterDirFixPath(data->szBlurFileName) : std::string();
    // Members that cannot be built go through here too, so one failure does not stop the rest of
    // the team.
    auto next_unit = [&] {
        ++seq.cnt;
        seq.step = 0;
        if (seq.cnt >= num) seq.End();
    };

    if (seq.step == 0) {
        if (earlier < 0 && data) {
            // Pack and blur of one member share the read stack, and the member before has been
            // dealt with by now.
            info.stack_read.Clear();
            file::StartReadBG();
            for (const std::string& path : {pack_path, blur_path}) {
                // A file that does not fit is left out; step 1 checks that it has each file before
                // using it.
                if (path.empty() || !kx_battle::FitsReadStack(path, file::GetFileSize(path))) continue;
                FileBytePtr at(info.stack_read.GetAddress());
                int size = 0;
                if (file::LoadFileBG(path, at, size)) {
                    // Claims the space behind the read in 16-byte units, rounded up: 100 bytes
                    // take 7 units. Without this the blur file would be read over the pack.
                    info.stack_read.Alloc(size / 16 + 1);
                    info.stack_read.Align64();
                }
            }
            // Counts distinct packs, not members: for A, B, A, C it goes 1, 2, 2, 3, so C is the
            // one that gets the separate stack.
            ++seq.iprm[0];
        }
        seq.step = 1;
        return BPS_RET_true;
    }

    if (ReadBusy()) return BPS_RET_true;
    const int slot = team.scene_id[index];
    // A member's blur model sits three slots above its own, so both are removed together.
    auto clear_slot = [&] {
        kx_battle::StatusInfoEffectMan().DeleteEffectInfo(slot);
        scene.DeleteChara(slot);
        scene.DeleteChara(slot + 3);
    };
    // Ends by taking the model out of the active ones: loading a member does not put it on show.
    auto place = [&](int id, SCN_TYPE type) {
        scene.SetStatus(SCNID::CHARA, id, kLoadedChara);
        scene.SetType(SCNID::CHARA, id, type);
        scene.ResetActive(SCNID::CHARA, id);
    };
    if (earlier < 0) {
        BG_READ_INFO* read = data ? file::GetReadBGFile(pack_path) : nullptr;
        // Comes before the slot is cleared, so a member whose pack is missing leaves the slot as
        // it was.
        if (!read) {
            next_unit();
            return BPS_RET_true;
        }
        mgCStack* stack = &info.stack_extmotall;
        // Just the bookkeeping is local; the memory is that of the dress stack, so the model
        // outlives this call. What the dress stack held before is lost.
        mgCStack own;
        if (seq.iprm[0] == kTeamOwnStackPack)
            if (mgCStack* dress = kx_mainchara::GetDressStack(2)) {
                dress->Clear();
                own.SetBuffer(dress->GetAddress(), kTeamOwnStackUnits);
                stack = &own;
            }
        mglib::mgGetTextureManager().DeleteBlock(index + kTeamTextureBlock);
        clear_slot();
        // The prefix holds for the pack and the blur model. It is taken off again further down, so
        // nothing between may return early, or later textures would carry it.
        mglib::mgGetTextureManager().TextureNameCat(kTeamTexturePrefix);
        scene.LoadChara(slot, read->GetFileBytePtr(), std::string(mloop::chara_build_cfgname), *stack, false);
        place(slot, SCN_TYPE::NPC);
        if (const Ref<CCharacter2> chara = scene.GetCharacter(slot)) {
            scene.SetCharaConfig(chara.get());
            kx_battle::StatusInfoEffectMan().EnterEffectInfo(slot);
            const float fade = 1.0f / (GameDeltaFrame::MOTSPEED_ADJUSTRATE() * 20.0f);
            chara->SetFadeInStep(fade);
            chara->SetFadeOutStep(fade);
            chara->SetDistClipFlag(false);
            chara->SetMotion("立ち", MTN::NO_INT);
            chara->SetCharaAlpha(1.0f);
            btl_ext_func::SetCharaDrawFlag(scene, slot, true, 0);
            const SND_ID snd = btl_ext_func::SndTranslate(SND_PORT::ENEMY, read->GetFileBytePtr(), 0);
            // A pack that yields no sound bank leaves the character's sound id untouched.
            if (snd != snd_def::SND_ERROR) chara->SetSoundID(snd);
            chara->SetExSoundID(info.BasicSndID);
        }
        if (BG_READ_INFO* blur = blur_path.empty() ? nullptr : file::GetReadBGFile(blur_path)) {
            scene.LoadChara(slot + 3, blur->GetFileBytePtr(), std::string(mloop::chara_build_cfgname), *stack, false);
            place(slot + 3, SCN_TYPE::EFFECT_REFRECT);
            // The member's record learns the slot of its blur model here, so the model can be
            // found from the record.
            if (BTL_CHARA_INFO* chr = kx_battle::btlChrMan().GetCharaInfoPtrScene(slot))
                chr->blur_scene_id = static_cast<int16_t>(slot + 3);
        }
        mglib::mgGetTextureManager().TextureNameCat({});
        // Reads from the pack's bytes, so it has to happen before the next member with a pack of
        // its own clears the read stack.
        btl_motion::MotInfoMan().SetFromBGInfo(team.unique_id[index], read->GetFileBytePtr());
    } else {
        const int source = team.scene_id[earlier];
        // The earlier member may have failed to load. This one is then skipped before its slot is
        // cleared.
        if (!scene.GetCharacter(source)) {
            next_unit();
            return BPS_RET_true;
        }
        clear_slot();
        scene.CopyChara(slot, source, nullptr);
        place(slot, SCN_TYPE::NPC);
        const float fade = 1.0f / (GameDeltaFrame::TSPEED_ADJUSTRATE_F(1.0f) * 20.0f);
        if (const Ref<CCharacter2> chara = scene.GetCharacter(slot)) {
            chara->SetFadeInStep(fade);
            chara->SetFadeOutStep(fade);
        }
        if (scene.GetCharacter(source + 3)) {
            scene.CopyChara(slot + 3, source + 3, nullptr);
            place(slot + 3, SCN_TYPE::EFFECT_REFRECT);
            if (const Ref<CCharacter2> blur = scene.GetCharacter(slot + 3)) {
                blur->SetFadeInStep(fade);
                blur->SetFadeOutStep(fade);
            }
        }
        if (BG_READ_INFO* read = data ? file::GetReadBGFile(pack_path) : nullptr)
            btl_motion::MotInfoMan().SetFromBGInfo(team.unique_id[index], read->GetFileBytePtr());
    }
    next_unit();
    return BPS_RET_true;
}

}  // namespace kx::btl_playseqfunc

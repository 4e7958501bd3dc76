// Temporary objects of a visual command: loaded in the background while the action plays (effect and camera
// characters, extra motions, camera scripts, sound banks, skins, motion instructions), waited for, and hung onto
// frames of other characters. Later instructions find them by the name their load gave them.

#include <algorithm>
#include <cmath>

#include "app/app.hpp"
#include "app/asset/path_manager.hpp"
#include "app/field/kx_main.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/btl_cmn.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/playseq/bps_func_common.hpp"
#include "battle/playseq/btl_play_seq.hpp"
#include "battle/playseq/btl_playseq_func.hpp"
#include "battle/present/btl_ext_func.hpp"
#include "battle/present/btl_motion.hpp"
#include "battle/present/btl_motion_info.hpp"
#include "battle/present/btl_script2.hpp"
#include "chara/character2.hpp"
#include "chara/character_attribute.hpp"
#include "chara/info_scan.hpp"
#include "engine/core/numbers.hpp"
#include "field/chara/camera_control.hpp"
#include "port/file.hpp"
#include "port/file_request.hpp"
#include "port/frame/mg_frame.hpp"
#include "port/mglib.hpp"
#include "port/pack_file.hpp"
#include "sound/front/kx_sound.hpp"
#include "sound/se/snd_mngr.hpp"
#include "sound/se/snd_port_info.hpp"

namespace kx::btl_playseqfunc {

namespace {

using btl_playseq::BtlPlaySeq;

// The stages of a loading step.
constexpr int kReadStart = 0, kReadWait = 1, kCharaSounds = 2, kBuild = 3, kSoundBank = 4;

constexpr int kWeaponExtMotion1 = 183, kWeaponExtMotion2 = 184;  // by the actor, party scene 1 or 2
constexpr int kMonsterSceneTop = 128;
// The stack counts its free and used space in these units, so its numbers are multiplied by 16
// before they are compared with file sizes or logged.
constexpr int kStackUnit = 16;  // bytes of a memory stack's unit
constexpr std::string_view kMotInfoEntry = "motinfo.bin";
// Size of the table that takes the pack's members while a character object is built.
constexpr int kPresetEntries = 8;

/// The next effect character's scene id, or none when the reserved range is used up: the fixed objects that follow
/// it must not be overwritten.
std::optional<int> NextEffectId() {
    // Hands out ids in rising order: with the counter at 3 it returns the range's first id plus 3
    // and leaves 4. The check comes before the increment, so a refused request does not move the
    // counter.
    CBtlPlaySeq& player = BtlPlaySeq();
    if (player.scn_id_num < 0 || player.scn_id_num >= btl_playseq::BTL_TMP_OBJ_EFF_NUM) return std::nullopt;
    return btl_playseq::BTL_TMP_OBJ_EFF_TOP_ID + player.scn_id_num++;
}

// Looks at no more entries than both the command's count and its list allow, and skips empty ones.
// No targets means no critical.
bool AnyCritical(const VIS_COMMAND_OBJ& command) {
    const int count = std::min(command.target_idnum, engine::Count(command.target_info));
    for (int i = 0; i < count; ++i)
        if (const auto& target = command.target_info[static_cast<size_t>(i)]; target && target->kaishin_flag)
            return true;
    return false;
}

// Scene slot 0 is taken as the leader. Without a combatant entry there the answer is false.
bool LeaderAlive() {
    const BTL_CHARA_INFO* leader = bps::Combatant(0);
    return leader && leader->IsAlive();
}

// Load goes on to the reading. Release deletes the entry and reports BPS_RET_true; Refuse clears
// it and reports BPS_RET_false.
enum class Decision { Load, Release, Refuse };

/// Sets the entry's kind and scene id for the load id. A load whose condition fails is released (it counts as done)
/// or refused (it failed).
Decision Prepare(BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg, int id, BTL_TMP_OBJ_INFO& inf) {
    const int act = ctrl_seq.act_scene_id;
    const VIS_COMMAND_OBJ& command = ctrl_seq.vis_com_obj;
    // Called only after a case's condition has held, because it uses up an effect id. A released
    // load must not cost one.
    const auto effect = [&]() {
        inf.type = BTL_TMP_OBJ_TYPE::CHARA;
        const std::optional<int> scene_id = NextEffectId();
        if (!scene_id) return Decision::Refuse;
        inf.scene_id = *scene_id;
        return Decision::Load;
    };
    switch (id) {
        case BPS_LOAD_EFFECT:
        case BPS_LOAD_BLUR: return effect();
        case BPS_LOAD_CRITICAL_EFF: return AnyCritical(command) ? effect() : Decision::Release;
        case BPS_LOAD_HEAL_EFF:
            return btl_ext_func::CheckTargetReaction(&command, BTL_DMG_REACT::HEAL) ||
                           btl_ext_func::CheckTargetReaction(&command, BTL_DMG_REACT::MP_HEAL)
                       ? effect()
                       : Decision::Release;
        case BPS_LOAD_CURSE_BREAK: return LeaderAlive() ? effect() : Decision::Release;
        // Monsters start at scene 128, so an actor in any lower slot is refused.
        case BPS_LOAD_EFFECT_MONSTER: return act >= kMonsterSceneTop ? effect() : Decision::Refuse;
        case BPS_LOAD_EXT_MOT: {
            inf.type = BTL_TMP_OBJ_TYPE::MOT;
            // A second name redirects the motions to another character, but only with exactly two
            // text arguments. If that name resolves to no scene, the actor gets them.
            const int other = st_arg.snum == 2 ? GetSceneID(st_arg.sprm[1], ctrl_seq) : -1;
            inf.scene_id = other >= 0 ? other : act;
            return Decision::Load;
        }
        case BPS_LOAD_WEAPON_EXT_MOT:
            inf.type = BTL_TMP_OBJ_TYPE::MOT;
            // Only two party scenes have such an object: 1 maps to 183 and 2 to 184. Any other
            // actor is refused.
            if (act != 1 && act != 2) return Decision::Refuse;
            inf.scene_id = act == 1 ? kWeaponExtMotion1 : kWeaponExtMotion2;
            return Decision::Load;
        case BPS_LOAD_MOT_CAM:
        case BPS_LOAD_CAMERA_OBJECT:
            // Both camera loads use the one fixed camera id instead of drawing from the effect
            // range.
            inf.type = BTL_TMP_OBJ_TYPE::CAM;
            inf.scene_id = btl_playseq::BTL_CAMERA_OBJECT_ID;
            return Decision::Load;
        case BPS_LOAD_CAMERA_SCRIPT:
            inf.type = BTL_TMP_OBJ_TYPE::CAM;
            inf.scene_id = -1;
            return Decision::Load;
        case BPS_LOAD_EXT_SE:
            inf.type = BTL_TMP_OBJ_TYPE::SE;
            // No scene slot belongs to a sound bank. The last loading stage stores the loaded
            // sound's id in this field.
            inf.scene_id = -1;
            return Decision::Load;
        case BPS_LOAD_SKIN:
            inf.type = BTL_TMP_OBJ_TYPE::SKIN;
            inf.scene_id = -1;
            return Decision::Load;
        case BPS_LOAD_MOT_INFO:
            inf.type = BTL_TMP_OBJ_TYPE::MOTINFO;
            inf.scene_id = -1;
            return Decision::Load;
        default: return Decision::Refuse;
    }
}

/// Ends the loading step and frees its entry.
void Abandon(BTL_PLAY_SEQ& seq, BTL_TMP_OBJ_INFO* inf) {
    // Accepts a step without an entry. The entry is cleared before the step ends, so that no entry
    // stays taken by a load that no longer runs.
    if (inf) BtlPlaySeq().InitTmpObj(*inf);
    seq.End();
}

/// Reads the file into the tail of the copy stack's free space. A file larger than that space fails like a missing
/// one.
FileBytePtr ReadBottom(std::string_view name, int& size) {
    // Nothing is reserved on the stack: the bytes are borrowed from its far end until the object
    // is built. The next load reads into the same area, so whatever must last longer needs its own
    // copy. The size is zeroed first, so a failed read does not keep the previous file's.
    mgCStack& stack = BtlPlaySeq().copy_stack;
    size = 0;
    if (name.empty()) return {};
    const int length = file::GetFileSize(name);
    // Free units turned into bytes: 1000 units are 16000 bytes.
    const int room = stack.GetRemain() * kStackUnit;
    // The aligned size is compared, not the plain length, so a file that fits only before
    // alignment is refused too.
    if (length <= 0 || mg_memory::algn64_size(length) > room) return {};
    return file::LoadFileBottomBG(name, stack.GetAddress() + room, size);
}

/// The bytes of a motion instruction table, registered with the manager; its id, or -1.
int RegisterMotionInfo(const FileBytePtr& data) {
    // The id takes four bytes; with fewer there is nothing to register.
    if (!data.Has(4)) return -1;
    // A block starts with the unit it is for.
    const int id = data.PeekInt32();
    btl_motion::MotInfoMan().Set(id, data);
    BtlPlaySeq().load_motinfo_flg = true;
    return id;
}

/// The sound bank that "character.attr" gives the pack just read, in the special port; none when it names none.
std::optional<int> CharaSoundBank() {
    // The attribute table is searched by relative path, so everything up to and including a
    // separator is cut off. With a separator "x/", "a/x/b" becomes "b". Each separator is tried on
    // what the previous one left.
    std::string_view path = BtlPlaySeq().filepath;
    for (std::string_view separator : PathManager::GetRelativePathSeparator())
        if (const size_t at = path.find(separator); at != std::string_view::npos)
            path = path.substr(at + separator.size());
    const std::optional<std::string> bank = App::charaAttr().GetTable(path, CharacterAttribute::TYPE::SOUND);
    if (!bank || bank->empty()) return std::nullopt;
    const sndPortInfo* port = snd_mngr::GetPortInfo(SND_PORT::SP);
    // A named bank without an available port still gives a value, 0, so the caller goes through
    // the sound stage all the same.
    return port ? port->GetBankNo(*bank) : 0;
}

/// Gives a built object the command's extra sounds, and the battle's basic bank unless it is a copy.
void GiveSounds(CCharacter2& chr, bool basic) {
    // The offset is meaningful only together with the extra sounds, so both are set or neither is.
    const CBtlPlaySeq& player = BtlPlaySeq();
    if (player.snd_id != snd_def::SND_ERROR) {
        chr.SetExSoundID(player.snd_id);
        chr.SetSeIdOffset(player.se_id_offset);
    }
    if (basic) chr.SetSoundID(kx_battle::btlMainInfo().BasicSndID);
}

// Type of the first object only. Copies are typed where they are made and never become a camera
// pass.
SCN_TYPE ObjectType(int id) {
    if (id == BPS_LOAD_MOT_CAM) return SCN_TYPE::CAMERA_PASS;
    if (id == BPS_LOAD_BLUR) return SCN_TYPE::EFFECT_REFRECT;
    return SCN_TYPE::EFFECT;
}

/// Builds a character object from the file just read, then its copies under the next effect ids.
void BuildCharacterObject(kxCScene& scene, BTL_PLAY_SEQ& seq, BTL_TMP_OBJ_INFO& inf) {
    // Works on the file that the reading stage left in the player: address, name and size. The
    // build itself takes its memory from the read stack.
    CBtlPlaySeq& player = BtlPlaySeq();
    const int id = seq.seq_id;
    bps::Log("btl_playseqfunc : BPS_LOAD_TMP_OBJ_RUN B : LoadFile = {0} \n", player.filepath);
    inf.tex_no = bps::Param16(btl_playseq::BTL_TMP_OBJ_EFF_TEXB_TOP_NO + player.tex_num++);
    // Textures left under this number by an earlier object are removed before the new ones are
    // loaded into it.
    mglib::mgGetTextureManager().DeleteBlock(inf.tex_no);

    const FileBytePtr pack{player.adr, player.filepath, player.size};
    LoadChrSndInfo& request =
        btl_cmn::RequestLoad(pack, std::string(mloop::chara_build_cfgname), player.read_stack, true);
    // The pack's members found once, for the model and motions to take.
    request.pPresetInfoTbl.resize(kPresetEntries);
    // The table is sized before it is filled, and the count must match that size, since both are
    // passed on together.
    request.PresetInfoNum = kPresetEntries;
    character::chrCreatePresetInfo(pack, request.pPresetInfoTbl, request.PresetInfoNum);
    // On failure no type, sounds or copies are set. Build still marks the entry as finished and
    // ends the step.
    if (scene.LoadChara(inf.scene_id, player.read_stack, request) < 0) return;
    scene.SetType(SCNID::CHARA, inf.scene_id, ObjectType(id));
    if (id == BPS_LOAD_MOT_CAM) {
        // The motion camera starts with the field of view the scene shows at this moment.
        if (const Ref<CCameraControl> camera = scene.GetActiveCamera())
            btl_script2::BtlScript2().SetMotCameraFov(camera->GetFov());
    }
    const Ref<CCharacter2> chr = scene.GetCharacter(inf.scene_id);
    if (chr) GiveSounds(*chr, true);

    // iprm[0] holds the copies beyond the first object: an instruction asking for 3 makes 2 here.
    // When entries or ids run out, the loop stops with fewer copies and keeps those already made.
    for (int i = 0; i < seq.iprm[0]; ++i) {
        BTL_TMP_OBJ_INFO* copy = player.GetTmpObjInfo();
        if (!copy) break;
        const std::optional<int> copy_id = NextEffectId();
        // An entry is written to only after its id is certain, so stopping here leaves it
        // unmarked.
        if (!copy_id) break;
        copy->scene_id = *copy_id;
        // Copies share the original's texture block, so they take no number of their own from
        // tex_num.
        copy->tex_no = inf.tex_no;
        copy->path = inf.path;
        copy->type = inf.type;
        // A copy exists as soon as it is made and has no loading step of its own, so it is entered
        // as finished at once.
        copy->loading = BPS_LOAD_STAT::END;
        copy->used = true;
        const int before = player.read_stack.GetUsed();
        scene.CopyChara(copy->scene_id, inf.scene_id, &player.read_stack);
        scene.SetType(SCNID::CHARA, copy->scene_id, id == BPS_LOAD_BLUR ? SCN_TYPE::EFFECT_REFRECT : SCN_TYPE::EFFECT);
        if (const Ref<CCharacter2> made = scene.GetCharacter(copy->scene_id)) GiveSounds(*made, false);
        bps::Log("BPS_LOAD_TMP_OBJ_RUN() : ***Used Memory(Copy) : {0} K***\n",
                 (player.read_stack.GetUsed() - before) * kStackUnit / 1024);
    }
}

/// Copies the file just read into a buffer of its own.
FileBytePtr OwnCopy() {
    // Camera scripts and skins are used after the loading step has ended, while the shared read
    // area is reused by the next load. They are therefore moved into memory of their own.
    const CBtlPlaySeq& player = BtlPlaySeq();
    const int size = std::max(player.size, 0);
    // One unit more than the whole ones covers the remainder: 100 bytes ask for 7 units, which is
    // 112 bytes. An exact multiple gets a spare unit, and an empty file still asks for one.
    BytePtr buffer = btl_cmn::Alloc64(size / kStackUnit + 1);
    if (buffer.isNull()) return {};
    if (size > 0 && player.adr.Has(size) && buffer.Has(size)) Conversion::memcpy(buffer, player.adr, size);
    return {buffer, player.filepath, size};
}

// Turns the file just read into what the instruction asked for. Except for sound banks, the work
// is complete in this call, so the entry is marked END and the step closed at the bottom.
void Build(kxCScene& scene, BTL_PLAY_SEQ& seq, BTL_TMP_OBJ_INFO& inf) {
    CBtlPlaySeq& player = BtlPlaySeq();
    const FileBytePtr pack{player.adr, player.filepath, player.size};
    switch (seq.seq_id) {
        case BPS_LOAD_EXT_MOT:
        case BPS_LOAD_WEAPON_EXT_MOT:
            kx_battle::BuildExtMotion(scene, player.read_stack, inf.scene_id, pack, false, false);
            if (const Ref<CCharacter2> chr = scene.GetCharacter(inf.scene_id);
                chr && player.snd_id != snd_def::SND_ERROR) {
                // The character already exists and only gains motions, so it gets the extra sounds
                // while its basic bank is left alone.
                chr->SetExSoundID(player.snd_id);
                chr->SetSeIdOffset(player.se_id_offset);
            }
            break;
        case BPS_LOAD_CAMERA_SCRIPT: {
            const FileBytePtr script = OwnCopy();
            btl_script2::ResetCameraScript(script);
            bps::Log("BPS_LOAD_TMP_OBJ_RUN() : **Used Memory : {0} K**\n", player.size / 1024);
            break;
        }
        case BPS_LOAD_EXT_SE:
            // Loading the bank is only started here. The early return keeps the entry from being
            // marked END; the kSoundBank stage does that once the load is synchronised.
            kx_sound::LoadSoundStart(SND_PORT::SP, pack);
            inf.scene_id = -1;
            seq.step = kSoundBank;
            return;
        case BPS_LOAD_SKIN:
            // The entry itself holds the skin's bytes and size, since no scene object is made for
            // it.
            inf.adr = OwnCopy();
            inf.size = player.size;
            break;
        default: BuildCharacterObject(scene, seq, inf); break;
    }
    inf.loading = BPS_LOAD_STAT::END;
    seq.End();
}

}  // namespace

// Serves every loading instruction. It claims a step and an entry, lets Prepare decide the kind
// and the scene id, and runs the first stage. Whatever remains is done by later runs of
// BPS_LOAD_TMP_OBJ_RUN.
int BPS_LOAD_TMP_OBJ_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg) {
    BIC_CODE code;
    if (!GetBicCode(ctrl_seq, code)) return BPS_RET_false;
    CBtlPlaySeq& player = BtlPlaySeq();
    BTL_PLAY_SEQ* seq = player.GetSeq();
    if (!seq) return BPS_RET_false;
    ctrl_seq.Succee(seq);
    // The instruction's code doubles as the step's id; Prepare and Build choose their case by it.
    seq->seq_id = static_cast<BTL_PLAY_SEQ_ID>(code.code);

    // With all 24 entries taken there is nowhere to note the object.
    BTL_TMP_OBJ_INFO* inf = player.GetTmpObjInfo();
    if (!inf) {
        seq->End();
        return BPS_RET_false;
    }
    seq->tmpobj_info = inf;
    // An entry goes from WAIT through NOWLOAD to END. Setting WAIT now makes the load visible as
    // pending even while another one is still being read.
    inf->loading = BPS_LOAD_STAT::WAIT;
    inf->motinfo_id = -1;
    inf->used = true;
    inf->path = st_arg.sprm[0];
    // The instruction counts objects, the step the copies beyond the first.
    seq->iprm[0] = bps::Param16(st_arg.inum == 0 ? 0 : st_arg.iprm[0] - 1);

    // Decided before any file is touched, so a load whose condition fails costs no reading.
    switch (Prepare(ctrl_seq, st_arg, code.code, *inf)) {
        case Decision::Release:
            player.DeleteTmpObj(scene, inf);
            seq->End();
            return BPS_RET_true;
        case Decision::Refuse: Abandon(*seq, inf); return BPS_RET_false;
        case Decision::Load: break;
    }
    // Run once right away, so the reading starts within this call if no other load is under way.
    BPS_LOAD_TMP_OBJ_RUN(scene, *seq);
    bps::Log("BPS_LOAD_TMP_OBJ_FUNC() : オブジェクト裏読み登録\n\tscene_id = {0}, obj = \"{1}\", step = {2}  \n",
             ctrl_seq.act_scene_id, st_arg.sprm[0], seq->step);
    return BPS_RET_true;
}

// A state machine that does one stage per call: start the read, wait for it, load the character's
// sounds if it has any, then build. An extra sound bank has one more stage at the end. The result
// is BPS_RET_true throughout; progress is kept in the step number and the entry's loading state.
int BPS_LOAD_TMP_OBJ_RUN(kxCScene& scene, BTL_PLAY_SEQ& seq) {
    CBtlPlaySeq& player = BtlPlaySeq();
    BTL_TMP_OBJ_INFO* inf = seq.tmpobj_info;
    if (!inf) {
        seq.End();
        return BPS_RET_true;
    }
    switch (seq.step) {
        case kReadStart: {
            // One load at a time.
            if (player.IsLoading()) return BPS_RET_true;
            // Marked only after the check above, so the step does not take its own entry for
            // another load in progress.
            inf->loading = BPS_LOAD_STAT::NOWLOAD;
            file::StartReadBG();
            std::string name;
            GetLoadFileName(name, seq, *inf);
            FileBytePtr read = ReadBottom(name, player.size);
            // If the file under the derived name cannot be read, the path as written in the
            // instruction is tried. An empty derived name skips this second try.
            if (read.isNull() && !name.empty() && !inf->path.empty()) {
                name = inf->path;
                read = ReadBottom(name, player.size);
            }
            if (read.isNull()) {
                Abandon(seq, inf);
                return BPS_RET_true;
            }
            // The later stages find the file through these shared fields. This is why a second
            // load must not begin before this one is finished.
            player.adr = read;
            player.filepath = name;
            seq.step = kReadWait;
            return BPS_RET_true;
        }
        case kReadWait: {
            // A true result means the background read is still going on; the step stays here and
            // asks again on the next call.
            if (kx_main::kxReadBGSync()) return BPS_RET_true;
            const BG_READ_INFO* read = file::GetReadBGFile(player.filepath);
            if (!read) read = file::GetReadBGFile(inf->path);
            if (read) {
                const FileBytePtr data{player.adr, player.filepath, player.size};
                // Here the file itself is the instruction table. There is no object to build, so
                // the load finishes without the later stages.
                if (seq.seq_id == BPS_LOAD_MOT_INFO) {
                    inf->motinfo_id = RegisterMotionInfo(data);
                    bps::Log("btl_playseqfunc : BPS_LOAD_TMP_OBJ_RUN A : LoadFile = {0} \n", player.filepath);
                    inf->loading = BPS_LOAD_STAT::END;
                    seq.End();
                    return BPS_RET_true;
                }
                // Any other pack may carry a table as a member; it is registered before the object
                // is built.
                if (const FileBytePtr entry = file::GetPackFile(data, kMotInfoEntry); !entry.isNull())
                    inf->motinfo_id = RegisterMotionInfo(entry);
            }
            if (const std::optional<int> bank = CharaSoundBank()) {
                kx_sound::SetSndReturnVal(snd_mngr::CreateID(SND_PORT::SP, *bank));
                seq.step = kCharaSounds;
            } else {
                seq.step = kBuild;
            }
            return BPS_RET_true;
        }
        // Reached only when the attributes named a bank. The sound's id is fetched before the
        // loading thread is deleted. It stays in the player, so later builds hand it out as well
        // until it is changed.
        case kCharaSounds:
            kx_sound::LoadSoundSync(false);
            player.snd_id = kx_sound::GetLoadSoundID();
            kx_sound::DeleteLoadSoundThread();
            seq.step = kBuild;
            return BPS_RET_true;
        case kBuild: Build(scene, seq, *inf); return BPS_RET_true;
        case kSoundBank:
            kx_sound::LoadSoundSync(false);
            if (seq.seq_id == BPS_LOAD_EXT_SE) {
                // The entry keeps the sound's id in the scene id field, replacing the -1 set while
                // the bank was loading.
                inf->scene_id = static_cast<int32_t>(kx_sound::GetLoadSoundID().val);
                kx_sound::DeleteLoadSoundThread();
            }
            inf->loading = BPS_LOAD_STAT::END;
            seq.End();
            return BPS_RET_true;
        default: seq.End(); return BPS_RET_true;
    }
}

int BPS_WAIT_LOAD_FUNC(kxCScene& /*scene*/, BTL_PLAY_SEQ& /*ctrl_seq*/, const ST_ARG& /*st_arg*/) {
    return BtlPlaySeq().IsLoadWait() ? BPS_RET_WAIT : BPS_RET_true;
}

// Hangs the root frame of a loaded object onto a frame of the actor. The text "null" stands for
// the actor's own root; any other name must exist, or the instruction fails without attaching
// anything.
int BPS_EFF_REFERENCE_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& /*st_arg*/) {
    BIC_CODE code;
    if (!GetBicCode(ctrl_seq, code)) return BPS_RET_false;
    bps::ArgReader args(code);
    const std::string object = args.Str();
    const std::string frame_name = args.Str();
    // With neither an actor's scene nor a unit in the command there is no one to hang the object
    // on.
    if (ctrl_seq.vis_com_obj.act_scene_id < 0 && ctrl_seq.vis_com_obj.unit_id < 0) return BPS_RET_false;
    const Ref<CCharacter2> actor = bps::Character(scene, ctrl_seq.act_scene_id);
    const Ref<CCharacter2> obj = bps::Character(scene, BtlPlaySeq().SearchTmpObjID(object));
    if (!actor || !obj) return BPS_RET_false;
    const Ref<mgCFrame> root = actor->GetFrame(), own = obj->GetFrame();
    if (!root || !own) return BPS_RET_false;
    const Ref<mgCFrame> parent = frame_name == "null" ? root : root->SearchFrame(frame_name);
    if (!parent) return BPS_RET_false;
    own->SetReference(parent);
    return BPS_RET_true;
}

// Takes the child's name, then the parent's name or "OFF", then how to attach. The child must have
// a character with a frame in all cases, also for letting go.
int BPS_REFERENCE_FUNC(kxCScene& scene, BTL_PLAY_SEQ& ctrl_seq, const ST_ARG& st_arg) {
    const int child_id = GetSceneID(st_arg.sprm[0], ctrl_seq);
    const Ref<CCharacter2> child = child_id >= 0 ? bps::Character(scene, child_id) : nullptr;
    const Ref<mgCFrame> child_frame = child ? child->GetFrame() : nullptr;
    if (!child_frame) return BPS_RET_false;

    if (st_arg.sprm[1] == "OFF") {
        // Left where it stands on screen, facing where the frame turned it.
        const Vec3 at = child_frame->GetWorldPosition(Vec3(0.0f));
        // Position and direction have to be read while the reference is still in place, because
        // without it the frame no longer gets the parent's placement. Only the turn around y is
        // kept: a forward of (1, 0, 0) gives a quarter turn, (0, 0, 1) gives 0.
        const Vec3 forward = child_frame->GetWorldDir(Vec3(0.0f, 0.0f, 1.0f));
        child_frame->DeleteReference();
        child->SetPosition(at);
        child->SetRotation(Vec3(0.0f, std::atan2(forward.x, forward.z), 0.0f));
        return BPS_RET_true;
    }
    // The old link is cut before the new parent is looked up. If that parent is not found, the
    // child stays detached.
    child_frame->DeleteReference();
    const int parent_id = GetSceneID(st_arg.sprm[1], ctrl_seq);
    const Ref<CCharacter2> parent = parent_id >= 0 ? bps::Character(scene, parent_id) : nullptr;
    const Ref<mgCFrame> parent_root = parent ? parent->GetFrame() : nullptr;
    if (!parent_root) return BPS_RET_false;

    // Finds the frame a character names for an object number. It falls back to the root, so its
    // result is never null.
    const auto object_frame = [&](int object) {
        const std::string name = parent->GetObjectID(object);
        const Ref<mgCFrame> frame = name.empty() ? nullptr : parent_root->SearchFrame(name);
        return frame ? frame : parent_root;
    };
    const std::string& kind = st_arg.sprm[2];
    Ref<mgCFrame> frame;
    if (kind == "REF_FOOT_F") {
        frame = object_frame(1);
        // Places the child ahead of the parent by the parent's full length and copies the parent's
        // rotation.
        child->SetPosition(Vec3(0.0f, 0.0f, btl_ext_func::GetBtlChrLength(scene, parent_id)));
        child->SetRotation(parent->GetRotation());
    } else if (kind == "REF_CTR_F") {
        // Object 0 lends only its height; the child hangs on the root, half a length ahead. A
        // length of 4 gives z = 2.
        const float y = object_frame(0)->GetWorldPosition(Vec3(0.0f)).y;
        child->SetPosition(Vec3(0.0f, y, btl_ext_func::GetBtlChrLength(scene, parent_id) * 0.5f));
        frame = parent_root;
    } else if (kind == "REF_CTR") {
        // No position is set here, so the child keeps its own as an offset from the frame.
        frame = object_frame(0);
    } else {
        // Any other text is taken as a frame name. An unknown one falls back to the root instead
        // of failing as in BPS_EFF_REFERENCE_FUNC.
        const Ref<mgCFrame> named = parent_root->SearchFrame(kind);
        frame = named ? named : parent_root;
    }
    child_frame->SetReference(frame);

    // Checked after the attachment, so the position and rotation chosen above remain. The camera
    // is given the parent's root, whichever frame was picked.
    if (scene.GetType(SCNID::CHARA, child_id) == SCN_TYPE::CAMERA_PASS) {
        // A camera pass is not carried along: the battle camera follows the parent's frame instead.
        child_frame->DeleteReference();
        btl_script2::BtlScript2().SetMotCameraFrame(parent_root);
    }
    return BPS_RET_true;
}

}  // namespace kx::btl_playseqfunc

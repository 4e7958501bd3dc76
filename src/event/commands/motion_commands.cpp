// The motions of characters in an event: extra motion packs, playing, speed and blending, faces, the run test, the
// animations of map pieces, and the bones that swing while a voice speaks.
#include "app/scene/kx_scene.hpp"
#include "chara/bone_anime.hpp"
#include "chara/character2.hpp"
#include "event/commands/command_set.hpp"
#include "event/commands/file_read.hpp"
#include "field/chara/kx_ctrl.hpp"
#include "field/chara/kx_mainchara.hpp"
#include "field/map/map.hpp"
#include "field/map/map_parts.hpp"
#include "field/map/map_piece.hpp"

namespace kx::ScriptExtFunctionCode {
namespace {

/// Extra motion data ids that `_DEL_EXT_MOTION` clears when it is given none.
constexpr int kFirstExtraData = 1, kLastExtraData = 7;
/// Deleting motions names textures after these characters.
constexpr int kFirstNamedDelete = 96;
constexpr int kPartyMembers = kx_mainchara::MAIN_CHARA_NUM;
constexpr std::string_view kRunMotion = "走り";

// Party members hold the lowest character ids, from 0 up to but not including kPartyMembers.
bool IsPartyMember(int chara) { return chara >= 0 && chara < kPartyMembers; }

// Loading and deleting extra motions.

/// Adds a read pack's motions, and whatever models, sounds and events it has, to an existing event character.
bool _LOAD_MOTION_sub(const ScriptCall& call, int level, std::string_view info, int id, const FileBytePtr& pack) {
    mgCStack* stack = EventStack(call, level);
    CCharacter2* chara = GetChara(id);
    // An id outside the event's characters is refused even if GetChara finds someone under it. The
    // callers decide how to report the false.
    if (id < 0 || id >= kEventCharaEnd || !chara) return false;
    // Made before the load and kept until the function returns, so it is alive while LoadChrFile
    // runs.
    const EventTextureNames names(id, kFirstHeadTurner);
    chara->LoadChrFile(LoadRequest(pack, info, stack, false));
    return true;
}

/// A slot without a character makes the interpreter report an illegal call.
bool _LOAD_MOTION(ScriptCall& call) {
    const auto [level, file, info, id] = call.Read<int, std::string, std::string, int>();
    // True here does not mean that the motions are in: the file is not ready yet, and false would
    // be reported as an illegal call.
    if (!ReadyFileRead(file, call.retry)) return true;
    const FileBytePtr pack = GetLoadBGBuff(file);
    if (pack.isNull()) call.Fail(" GetLoadBGBuff(filename) fail filename= {}", file);
    return _LOAD_MOTION_sub(call, level, info, id, pack);
}

void _LOAD_MOTION_INFO_CFG(ScriptCall& call) {
    const auto [level, file, id] = call.Read<int, std::string, int>();
    if (!ReadyFileRead(file, call.retry)) return;
    const FileBytePtr pack = GetLoadBGBuff(file);
    if (pack.isNull()) call.Fail(" GetLoadBGBuff() return null:{}", file);
    // This command returns nothing to the interpreter, so a refused character has to be raised as
    // an error here, where _LOAD_MOTION would return false.
    if (!_LOAD_MOTION_sub(call, level, "info.cfg", id, pack)) call.Fail(" _LOAD_MOTION_sub() return false:{}", file);
}

void _DEL_EXT_MOTION(ScriptCall& call) {
    const int id = call.Int();
    const int data = call.ReadOr(-1);
    CCharacter2& chara = call.Require(GetChara(id), "Chara is NULL chr_no[{}] ext_no[{}]", id, data);
    {
        // The braces end this object's life before the blinking is set up again below.
        const EventTextureNames names(id, kFirstNamedDelete);
        // Data id 3 clears only set 3. An id of 0, a negative one or none at all clears sets 1 to
        // 7 in turn.
        if (data >= kFirstExtraData) {
            kx_mainchara::DeleteExtCharaData(chara, data);
        } else {
            for (int each = kFirstExtraData; each <= kLastExtraData; ++each)
                kx_mainchara::DeleteExtCharaData(chara, each);
        }
    }
    if (IsPartyMember(id)) {
        // A party member is left with blinking as the one texture animation running: all are
        // stopped first, then that one is started.
        chara.TexAnimeAllOff();
        chara.TexAnimeOn(ANIMNAME_BLINKEYES);
    }
}

// Playing.

void _SET_MOTION(ScriptCall& call) {
    CCharacter2& chara = call.Require(GetChara(call.Int()), "No chara");
    const std::string motion = call.String();
    chara.SetMotion(motion, static_cast<MTN>(call.ReadOr(0)));
}

void _SET_CHARA_MOTION(ScriptCall& call) {
    CCharacter2* chara = GetChara(call.Int());
    const std::string motion = call.String();
    const auto type = static_cast<MTN>(call.ReadOr(0));
    // A missing character is accepted here, while _SET_MOTION fails on one. The name and type have
    // been read by then, but nothing is changed.
    if (!chara) return;
    chara->SetMotion(motion, type);
    // The step is the fourth argument, so it can be given only together with a type. It is set
    // after the motion has been changed.
    if (call.Has()) chara->SetStep(call.Float());
}

void _SET_STEP(ScriptCall& call) {
    CCharacter2& chara = call.Require(GetChara(call.Int()), "No chara");
    chara.SetStep(call.Float());
}

CCharacter2& RequireChara(const ScriptCall& call, int id) { return call.Require(GetChara(id), "No chara[{}]", id); }

void _SET_CHENGE_STEP(ScriptCall& call) {
    CCharacter2& chara = RequireChara(call, call.Int());
    chara.SetChangeStep(call.Float());
}

void _SET_CHARA_MOT_RATE(ScriptCall& call) {
    const int id = call.Int();
    CCharacter2& chara = call.Require(GetChara(id), " mData.mEventScene.GetCharacter() fail chrid={}", id);
    chara.SetNowMotionRate(call.Float());
}

CCharacter2& RequireCid(const ScriptCall& call, int id) {
    return call.Require(GetChara(id), "Empty CCharacter2 cid={}", id);
}

void _CHARA_RESET_MOTION(ScriptCall& call) { RequireCid(call, call.Int()).ResetMotion(); }

void _SET_CHARA_TANIME(ScriptCall& call) {
    CCharacter2& chara = RequireChara(call, call.Int());
    const auto [name, on] = call.Read<std::string, bool>();
    // The same name switches a texture animation on or off, depending on the second value.
    on ? chara.TexAnimeOn(name) : chara.TexAnimeOff(name);
}

void _CHECK_RUN_MOTION(ScriptCall& call) {
    const int id = call.Int();
    const CCharacter2& chara = RequireChara(call, id);
    // A member's run motion is asked for, since it need not bear the fixed name that other
    // characters use. The current motion's name must match it exactly, so a variant with a longer
    // name does not count as running.
    const std::string run = IsPartyMember(id) ? kx_ctrl::GetRunMotion() : std::string(kRunMotion);
    call.Write(chara.GetNowMotionName() == run);
}

// Pieces of the map.

void _SET_MPCHARA_MOTION(ScriptCall& call) {
    const std::vector<Ref<CMap>> maps = EventScene(call).ActiveMaps();
    if (maps.empty()) call.Fail(" GetActiveMap() fail");
    std::string asked;
    // Besides finding the part, this fills in the name that was asked for, which the error on the
    // next line needs.
    const Ref<CMapParts> part = ReadPlacedPart(call, maps, asked);
    if (!part) call.Fail(" GetPlaceParts() fail{}", PartNotFound(maps, asked));
    const Ref<CMapPiece> piece = part->SearchPiece(call.String());
    if (!piece) call.Fail(" SearchPiece() fail");
    const std::string motion = call.String();
    // The motion type is the optional fourth argument; with three it is 0.
    piece->SetMotion(motion, static_cast<MTN>(call.argc > 3 ? call.Int() : 0));
}

// The bones that swing with the voice.

void _SET_BONE_ANIM(ScriptCall& call) {
    // The script's first argument, counted from 0, selects one of these; what follows it depends
    // on the kind.
    enum Kind { kAttach, kChin, kRest, kFinish, kOn, kMouth, kJaw, kBeak, kFineMouth };
    constexpr int kAttachCut = 8, kFineCut = 1, kFineCuts = 32;
    constexpr float kFineRange = 0.35f;
    CBoneAnime& bones = *mData().mBoneAnime;
    // Clears the previous state before taking the new character, so settings for the bones have to
    // be made after attaching, as both users of this do.
    const auto attach = [&] {
        bones.Initialize();
        bones.Attach(Link<CCharacter>(GetChara(call.Int())));
    };
    // The kind fixes the bone and the direction, and the script gives only the time value. This
    // also switches the swinging on, so kChin, kMouth, kJaw and kBeak need no separate kOn.
    const auto swing = [&](std::string_view bone, int direction) {
        bones.SettingAnimeTime(bone, direction, call.Float());
        bones.SetAnimeFlg(true);
    };
    switch (call.Int()) {
        case kAttach:
            attach();
            bones.Set1CutFrame(kAttachCut);
            break;
        case kChin: swing("jnt4_1", 5); break;
        // Stops the movement but keeps the character attached, so kOn can resume it; kFinish ends
        // and clears everything.
        case kRest: bones.SetAnimeFlg(false); break;
        case kFinish:
            bones.Finish();
            bones.Initialize();
            break;
        case kOn:
            // One argument stands here that has no effect.
            call.Skip();
            bones.SetAnimeFlg(true);
            break;
        case kMouth: swing("kuti", 2); break;
        case kJaw: swing("jnt11_1", 5); break;
        case kBeak: swing("C5_kuti", 5); break;
        // Attaches and sets the bone in one go, with fixed values instead of a number from the
        // script. Unlike the swing kinds it does not raise the animation flag itself.
        case kFineMouth:
            attach();
            bones.Set1CutFrame(kFineCut);
            bones.SetCutFrameNum(kFineCuts, true);
            bones.SettingAnimeTime("1kuchi", 5, kFineRange);
            break;
        default: call.Fail("Invalid type");
    }
}

void _CANCEL_EVEND_RESET_DA(ScriptCall& call) { mData().mEvInfo.cancel_evend_resetda = call.Int() != 0; }

// Commands that only check their character: the drive modes, the wind and the motion wait.

void _CHARA_DA_ENABLE(ScriptCall& call) {
    RequireCid(call, call.Int());
    // The values are read by the number of arguments and then dropped.
    if (call.argc == 3) call.Read<int, bool>();
    if (call.argc == 2) call.Bool();
}

void RequireByNumber(ScriptCall& call) {
    const int id = call.Int();
    call.Require(GetChara(id), " GetCharacter() fail chr_no={}", id);
}

void _CHARA_RESET_DA(ScriptCall& call) {
    const int id = call.Int();
    call.Require(GetChara(id), " GetCharacter() fail chr_no={}", id);
    // A member's weapon, sheath and shield are looked at, and left as they are.
    if (IsPartyMember(id)) {
        std::array<Ref<CCharacter2>, 4> parts;
        kx_mainchara::GetSceneMainEquipChara(EventScene(call), id, parts);
    }
}

void _SET_CHARA_WIND(ScriptCall& call) { RequireChara(call, call.Int()); }

// SET_CHARA_MOT_NOWT and CHARA_NORMAL_DRIVE share RequireByNumber, so a change there affects both.
constexpr FUNCCONVTABLE kCommands[] = {
    KX_EVENT_COMMAND(LOAD_MOTION),
    KX_EVENT_COMMAND(LOAD_MOTION_INFO_CFG),
    KX_EVENT_COMMAND(DEL_EXT_MOTION),
    KX_EVENT_COMMAND(SET_MOTION),
    KX_EVENT_COMMAND(SET_CHARA_MOTION),
    KX_EVENT_COMMAND(SET_STEP),
    KX_EVENT_COMMAND(SET_CHENGE_STEP),
    KX_EVENT_COMMAND(SET_CHARA_MOT_RATE),
    KX_EVENT_COMMAND(CHARA_RESET_MOTION),
    KX_EVENT_COMMAND(SET_CHARA_TANIME),
    KX_EVENT_COMMAND(CHECK_RUN_MOTION),
    KX_EVENT_COMMAND(SET_MPCHARA_MOTION),
    KX_EVENT_COMMAND(SET_BONE_ANIM),
    KX_EVENT_COMMAND(CANCEL_EVEND_RESET_DA),
    KX_EVENT_COMMAND(CHARA_DA_ENABLE),
    KX_EVENT_COMMAND_AS(SET_CHARA_MOT_NOWT, RequireByNumber),
    KX_EVENT_COMMAND_AS(CHARA_NORMAL_DRIVE, RequireByNumber),
    KX_EVENT_COMMAND(CHARA_RESET_DA),
    KX_EVENT_COMMAND(SET_CHARA_WIND),
};

}  // namespace

CommandRows MotionCommands() { return kCommands; }

}  // namespace kx::ScriptExtFunctionCode

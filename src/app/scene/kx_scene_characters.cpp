/*
 * Loads, copies, swaps and draws the scene's characters, and prepares the party when the map
 * changes. LoadKXNPC drives the map change: it clears the last map's characters, loads the
 * controlled character's pack, then loads or releases the battle data, and puts the party at ease.
 * Its routines wait over several frames, so the scene and the map stack must outlast them. Drawing
 * goes through DrawCharaKX, which pushes a set of lights, draws, and pops that set again; the
 * optional draw function is called along the way.
 */
#include "app/app.hpp"
#include "app/asset/asset_manager.hpp"
#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/scene/kx_scene.hpp"
#include "app/scene/plain_draw.hpp"
#include "battle/core/btl_cmn.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "chara/character2.hpp"
#include "chara/stage_character.hpp"
#include "engine/core/errors.hpp"
#include "field/chara/kx_ctrl.hpp"
#include "field/chara/kx_mainchara.hpp"
#include "field/chara/turn_head.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/kx_scene_func.hpp"
#include "port/file.hpp"
#include "port/file_request.hpp"
#include "port/mglib.hpp"
#include "port/pack_file.hpp"
#include "sound/front/kx_sound.hpp"

namespace kx {
namespace {

using namespace kx_scene;

// Each party member has three slots for what it carries.
constexpr int kFirstPartSlot = 8, kPartsOfMember = 3;
constexpr float kHandOverChangeStep = 0.2f;

constexpr int kBattleBits = 0b11;
constexpr int kBattleStream = 1, kFieldStream = 0;
constexpr int kBattleMusic = 31;
constexpr int kStreamUnits = 2, kStreamSize = 16, kStreamBuffers = 2;

struct SoundRange {
    float near, far;
};
constexpr SoundRange kWideRange{200.0f, 260.0f}, kCloseRange{20.0f, 240.0f};

void SetSoundRange(CCharacter2& chara, SoundRange range) {
    chara.SetSoundNearDist(range.near);
    chara.SetSoundFarDist(range.far);
    chara.SetSoundDistVolMinMax(0.0f, 2.0f);
}

// The party's bodies have the ids from 0 up; this keeps other ids away from the calls meant for
// the party.
bool IsPartyMember(int id) { return id >= 0 && id < SCN_MAIN_CHARA_BODY_NUM; }

void DrawCarriedParts(kxCScene& scene, int member, float alpha) {
    for (int part = 0; part < kPartsOfMember; ++part) {
        // Member 2, for example, has the slots 8 + 2 * 3 = 14 to 16.
        const int id = kFirstPartSlot + member * kPartsOfMember + part;
        const Ref<CCharacter2> chara = scene.GetCharacter(id);
        if (!chara || !scene.IsActive(SCNID::CHARA, id)) continue;
        // The parts take the member's alpha, so that they fade together with it.
        chara->SetCharaAlpha(alpha);
        chara->DrawStep(1.0f);
        chara->DrawDirect();
    }
}

void ClearLastMapCharacters(kxCScene& scene) {
    // One sweep from the first NPC to the last event character, so whatever has an id between
    // those two groups is deleted as well.
    for (int id = SCN_NPC_TOP_ID; id < SCN_EV_CHARA_TOP_ID + SCN_EV_CHARA_NUM; ++id) scene.DeleteChara(id);
    for (int id = SCN_EXT_CHARA_TOP; id < SCN_EXT_CHARA_TOP + SCN_EXT_CHARA_NUM; ++id) scene.DeleteChara(id);
    for (int id = SCN_MAIN_CHARA_TOP; id < SCN_MAIN_CHARA_NUM; ++id) {
        // The main characters are only made inactive, not deleted, and the controlled one keeps
        // its state.
        if (id != scene.GetControlCharaID()) scene.ResetActive(SCNID::CHARA, id);
    }
}

void ReleaseBattleData(kxCScene& scene) {
    // An empty pack stands for no battle data.
    kx_battle::LoadBattleDataFile({});
    scene.InitBtlBgm();
    scene.ClearBtlStream(-1);
}

void PrepareBattleMusic(kxCScene& scene, mgCStack& stack) {
    // The stream is allocated and opened only while it is unused, so a second battle map does not
    // take stack space for it again. The volume and the battle music below are set on each call.
    if (const Ref<CStrmObj> stream = scene.GetSceneStreamInfo(kBattleStream); !stream->IsUsed()) {
        stream->AllocStrmBuff(stack.Alloc64(kStreamUnits), kStreamSize);
        stream->Create(kStreamBuffers);
        stream->SetReadTiming(kx_main::test_stream_timing);
        // OpenStreamBGM is called with the battle stream active; the field stream is made active
        // again right after, so that later music calls do not land on the battle stream.
        scene.SetActiveBGM(kBattleStream);
        scene.OpenStreamBGM(kBattleMusic, true);
        scene.SetActiveBGM(kFieldStream);
    }
    kx_sound::SoundPortVoiceVolUpdate();
    scene.AssignBtlBgm(0, kBattleMusic, {});
    scene.ChangeActiveBtlBgm(0);
}

// Requests the files of all members first, waits once for the background reading, and then builds.
// A member that is absent, or that already has the motion, leaves its entry empty, and the second
// loop passes over it.
engine::Routine LoadBattleInMotions(Link<kxCScene> scene) {
    std::array<FileBytePtr, SCN_MAIN_CHARA_BODY_NUM> files;
    for (int id = 0; id < SCN_MAIN_CHARA_BODY_NUM; ++id) {
        const Ref<CCharacter2> member = scene->GetCharacter(id);
        if (!member) continue;
        std::string name;
        kx_mainchara::GetBattleInExtFile(id, name, false);
        const std::string bundle = file::GetDevAssetPath("chara/" + file::GetBaseName(name) + ".stage3d");
        if (member->stageCharacter && member->stageCharacter->IsExistExMotion(bundle)) continue;
        files[id] = file::LoadFile2("chara/" + name);
    }
    while (file::ReadBGSync()) co_yield engine::nextFrame;
    for (int id = 0; id < SCN_MAIN_CHARA_BODY_NUM; ++id) {
        if (files[id]) kx_mainchara::BuildBtlInMotion(*scene, id, files[id]);
    }
}

engine::Routine LoadBattleData(Link<kxCScene> scene, Link<mgCStack> stack) {
    kx_mainchara::AllocMainCharaBtlInStack(stack, true);
    kx_mainchara::AllocMainCharaShieldStack(stack, true);
    // Not into the shared read buffer: it is kept over frames, and a missing file must read as no data.
    const FileBytePtr pack = file::LoadFile2(kx_battle_data::BTL_DATAPACK_FILEPATH);
    // Without it the field has no encounter table, and the party would walk the wilds without ever meeting a monster.
    if (pack.isNull()) {
        engine::ReportError(file::GetDevFullPath(kx_battle_data::BTL_DATAPACK_FILEPATH),
                            "the battle pack is missing: no monster is met on this map");
    }
    PrepareBattleMusic(*scene, *stack);
    co_yield LoadBattleInMotions(scene);
    // By now LoadBattleInMotions has waited out the background reading. A missing pack is passed
    // on too, and so replaces the last map's data with none.
    kx_battle::LoadBattleDataFile(pack);

    for (int id = 0; id < SCN_MAIN_CHARA_BODY_NUM; ++id) {
        const int shield = kx_main::SaveData().UserData.GetNowEquipNo(id, EQUIP_ITEM_SHIELD);
        const Ref<CCharacter2> member = scene->GetCharacter(id);
        // A member that already carries the right shield is left alone. Otherwise the old shield
        // comes off before the new one is loaded, one member after another.
        if (!member || member->ShieldId == shield) continue;
        kx_mainchara::KxDeAttachShield(*scene, id);
        co_yield kx_mainchara::KxAttachShield(scene, id, shield);
    }
}

void StandAtEase(kxCScene& scene, int id) {
    // Only the motion needs a loaded member; the equipment calls below are made for the id in
    // either case.
    if (const Ref<CCharacter2> member = scene.GetCharacter(id)) {
        member->ResetMotion();
        member->SetMotion(kx_ctrl::GetStandMotion(), MTN::PLAY);
    }
    kx_mainchara::AttachMainCharaEquipment(scene, id);
    kx_mainchara::EquipDrawOnOff(scene, id, EQUIP_DRAW_WEAPON);
    kx_mainchara::ResetMainCharaDAPosition(scene, id);
    if (CTurnHead* head = kx_mainchara::GetMainCharaHead(id)) {
        head->SetAutoMode(CTurnHead::CTURN_TYPE::OFF);
        head->Step(scene);
    }
}

}  // namespace

void kxCScene::SetCharaConfig(CCharacter2* chara) const {
    if (!chara) return;
    // Modes 0 and 1 share the wide range and differ in volume control, which only mode 1 turns
    // off. Mode 2, for example, gets the distances 20 and 240 with volume control on.
    SetSoundRange(*chara, CharaBuildMode == 0 || CharaBuildMode == 1 ? kWideRange : kCloseRange);
    chara->VolumeControl(CharaBuildMode != 1);
}

void kxCScene::DefaultCharaSndDist(int id) {
    if (const Ref<CCharacter2> chara = GetCharacter(id)) SetSoundRange(*chara, kWideRange);
}

int kxCScene::LoadChara(int id, const FileBytePtr& pack, std::optional<std::string> cfg, mgCStack& stack,
                        bool no_outline) {
    // Only an absent name is looked up. An empty string counts as given and is passed on, just as
    // it is when the pack holds no such text.
    if (!cfg) {
        const std::vector<file::pakinfo> texts = file::GetPackFileExt(pack, "cfg");
        cfg = texts.empty() ? "" : texts.front().name;
    }
    return LoadChara(id, stack, btl_cmn::RequestLoad(pack, *cfg, stack, !no_outline));
}

int kxCScene::LoadChara(int id, mgCMemory& stack, LoadChrSndInfo& info) {
    // The base class decides the slot, so its result replaces the id: the settings below go to the
    // character really loaded, and an error code goes back to the caller unchanged.
    id = CScene::LoadChara(id, stack, info);
    if (const Ref<CCharacter2> chara = GetCharacter(id)) {
        chara->SetFootSeID(GetSeFootID());
        SetCharaConfig(chara.get());
    }
    return id;
}

// Builds the new character in its slot first and copies into it afterwards, so a source slot
// without a character still leaves a new, empty one behind.
int kxCScene::CopyChara(int id, int source_id, mgCStack* stack) {
    const auto copy = MakeRef<CCharacter2>();
    copy->InitChara(1);
    DeleteChara(id);
    const Ref<CCharacter2> source = GetCharacter(source_id);
    id = AssignChara(id, copy, "chara");
    if (id < 0 || !GetSceneCharacter(source_id)) return id;
    SetStatus(SCNID::CHARA, id, SCN_ST::LOAD);
    if (!source) return id;

    const auto place = [&](Vec3 position, Vec3 rotation, Vec3 scale) {
        source->SetPosition(position);
        source->SetRotation(rotation);
        source->SetScale(scale);
    };
    const Vec3 position = source->GetPosition(), rotation = source->GetRotation(), scale = source->GetScale();
    // The source is moved for a moment to the origin, without rotation and at scale 1, so that the
    // copy starts from there. A source at (5, 0, 3) with scale 2 is back at those values
    // afterwards, so nothing may return between the two calls of place.
    place({}, {}, Vec3(1.0f));
    source->Copy(*copy, stack);
    place(position, rotation, scale);
    return id;
}

void kxCScene::ChangeChara(int id) {
    const int oldId = GetControlCharaID();
    // Both are fetched before the control id changes, since GetControlChara would give the new
    // character afterwards.
    const Ref<CCharacter2> from = GetControlChara(), to = GetCharacter(id);
    if (!from || !to || id == oldId) return;
    SetControlCharaID(id);
    SetActive(SCNID::CHARA, id);
    ResetActive(SCNID::CHARA, oldId);
    if (IsPartyMember(id)) kx_mainchara::EquipDrawOnOff(*this, id, EQUIP_DRAW_WEAPON);

    from->SetChangeStep(kHandOverChangeStep);
    // A character that was partly faded must not still be so when it is next shown.
    from->SetCharaAlpha(1.0f);
    to->SetPosition(from->GetPosition());
    to->SetRotation(from->GetRotation());
    to->TexAnimeOn(kx_ctrl::GetTexAnimeInfo(0));
    kx_mainchara::ResetMainCharaDAPosition(*this, id);
}

int kxCScene::DrawCharaKX(int id, KXSCN_CHRDRAW mode, int level, int alpha_check) {
    const Ref<CCharacter2> chara = GetCharacter(id);
    if (!chara || !CheckDrawChara(id)) return 0;
    const SCN_ST status = GetStatus(SCNID::CHARA, id);
    chara->SetShadowModelEnable(!HasAny(status, SCN_ST::SHADOW_OFF));
    // The returns up to here come before the lights are pushed, so they have nothing to pop.
    if (xscene::CheckDrawAlphaScene(chara, status, alpha_check)) return 0;

    SCENE_DRAWFUNC_ARG arg{.chara_id = id, .light_info = MakeRef<mgLightInfo>(), .chara = chara};
    const auto notify = [&](int callcase) {
        arg.callcase = callcase;
        if (ex_draw_sub_func) ex_draw_sub_func(arg);
    };
    const Ref<mgLightInfo> previous = GetDrawCharaKXLight(arg, level);
    // Not read again, but it has to live until the character and its parts are drawn.
    const PlainDraw plain(*chara, status, SceneDrawAttr);
    chara->DrawStep(1.0f);
    if (mode == KXSCN_CHRDRAW_BTL) {
        notify(SCENE_DRAWFUNC_ARG::kBeforeBattleDraw);
        chara->DrawDirect();
        // The alpha is read after the draw function's first call, so a change made there reaches
        // the carried parts too.
        if (IsPartyMember(id)) DrawCarriedParts(*this, id, chara->GetCharaAlpha());
        notify(SCENE_DRAWFUNC_ARG::kAfterBattleDraw);
    } else if (mode == KXSCN_CHRDRAW_NRL) {
        chara->DrawDirect();
    }
    mglib::mgGetDrawManager().PopLightInfo(previous);
    return 1;
}

// Pushes exactly once on each path that has a character, so the caller pops exactly once. A
// character with assigned lighting gets its own set. Others get the set in `arg`, which is filled
// from the scene's lights unless the level is above LV_NPC or the status turns character lights
// off.
Ref<mgLightInfo> kxCScene::GetDrawCharaKXLight(SCENE_DRAWFUNC_ARG& arg, int level) {
    if (!arg.chara) return nullptr;
    mgCDrawManager& draw = mglib::mgGetDrawManager();
    const SCN_ST status = GetStatus(SCNID::CHARA, arg.chara_id);
    if (HasAny(status, SCN_ST::CHR_LIGHT_ASSIGN)) return draw.PushLightInfo(GetCharaLighting(arg.chara_id), false);

    const Ref<mgLightInfo> previous = draw.PushLightInfo(arg.light_info, true);
    if (level > LV_NPC || HasAny(status, SCN_ST::CHARA_LIGHT_OFF)) return previous;
    const auto [lights, ambient] = CurrentCharaLights(xscene::check_mainchara_light_limmit(arg.chara_id));
    mglib::mgSetLight(lights);
    mglib::mgSetAmbient(ambient);
    arg.callcase = SCENE_DRAWFUNC_ARG::kLightsSet;
    // Called after the scene's lights are set, so the function can still change them before the
    // character is drawn.
    if (ex_draw_sub_func) ex_draw_sub_func(arg);
    return previous;
}

void kxCScene::SetExShadowLight(int light_id, SCENE_EXSLIGHT_FUNC func) {
    ex_shadow_light = light_id;
    ex_shadow_light_func = std::move(func);
}

int kxCScene::GetExShadowLight(Vec3& direction) {
    // Needs both an id of 0 or more and a function, so the -1 and null of InitExShadowLight switch
    // it off. The direction is then zeroed, and the caller does not go on with an old one.
    if (ex_shadow_light >= 0 && ex_shadow_light_func) return ex_shadow_light_func(*this, ex_shadow_light, direction);
    direction = {};
    return 0;
}

engine::Routine kxCScene::LoadKXNPC(int map_no) {
    // The group stays pushed over all the waits below, and is popped only at the end of the
    // routine.
    App::assetManager().PushGroup(AssetGroup::MapJump);
    ClearLastMapCharacters(*this);
    DrawSkyReset();
    const Link<mgCStack> stack = GetStack(MainMapStackID);
    co_yield kx_mainchara::LoadControlCharaPack1(this, GetControlCharaID(), map_no, stack);
    // Either bit is enough: 1, 2 and 3 load the battle data, while 0 or 4 releases it.
    if (kx_mapinfo::GetMapBattleInfo(map_no) & kBattleBits) {
        co_yield LoadBattleData(this, stack);
    } else {
        ReleaseBattleData(*this);
    }
    SetActive(SCNID::CHARA, GetControlCharaID());
    // Runs after the battle data, because a shield may have been exchanged there, and before the
    // assets are removed.
    for (int id = 0; id < SCN_MAIN_CHARA_BODY_NUM; ++id) StandAtEase(*this, id);
    // Only what nobody has taken hold of.
    App::assetManager().RemoveAsset(AssetGroup::MapJump, 0);
    App::assetManager().PopGroup();
}

}  // namespace kx

/*
 * Gives party members 1 and 2 a second weapon model for one weapon kind each, and also holds the
 * part models, the map light's dimming and the default head-turn target. A second weapon needs its
 * calls in order: Initialize, SecureWeaponMemory, LoadBGWeapon to queue the reads, then
 * BuildWeapon once those reads have delivered. From there m_wpn_id holds the scene slots of both
 * models and m_typ says which one is in use; the draw, step and motion calls look the model up
 * through them each time. The light is driven separately, by SetEnv, LightAnimeSet and one Step
 * per frame.
 */
#include "battle/present/btl_pc_extras.hpp"

#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "app/game_delta_frame.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/btl_cmn.hpp"
#include "battle/core/btl_pcinfo.hpp"
#include "battle/core/btl_turn_head.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/kx_battle.hpp"
#include "chara/character2.hpp"
#include "field/chara/kx_mainchara.hpp"
#include "port/debug.hpp"
#include "port/file.hpp"
#include "port/file_request.hpp"
#include "port/mglib.hpp"
#include "save/item_def.hpp"
#include "save/kx_save_data.hpp"
#include "save/user_data.hpp"

namespace kx {
namespace {

// The two members whose weapon kind needs a second weapon model.
struct AppendWeapon {
    int member;
    int weapon_kind;
    int scene_id;
    // Name of the owner's frame that the second model is attached to in BuildWeapon.
    const char* frame;
    const char* ext_motion;
    // Scene slot of the ordinary weapon model. BuildWeapon does not load it, so it has to be in
    // the scene beforehand.
    int default_scene_id;
};
constexpr AppendWeapon kAppendWeapons[] = {
    {1, WTYPE_CHAIN, btl_pcinfo::BTL_APPEND_WEAPOM_SCENE_ID_BRUMO, "mu", "chara/c002_ext5_tama.chr", 11},
    {2, WTYPE_WHIPE, btl_pcinfo::BTL_APPEND_WEAPOM_SCENE_ID_TANSY, "ze", "chara/c004_ext1_c4w001b2.chr", 14},
};
// ChangeWeapon and SetWeaponDrawFlag share this bit, so either one can undo a hide made by the
// other.
constexpr uint32_t kDrawOffBit = 1;
constexpr int kWeaponTextureBlockTop = 391;
// The text says that the guess that a function is unused was wrong. Functions holding nothing but
// this assertion are not expected to be called.
constexpr const char* kUnusedAssert = "未使用との予測が外れた！？";
// Dimming stops outside the day's hours.
constexpr float kDayFrom = 8.0f, kDayTo = 20.0f;
constexpr int kDimFrames = 10, kBrightenFrames = 30;
// Lowest light factor, indexed by DARK_0, DARK_1 and DARK_2.
constexpr float kLightRateMin[] = {0.5f, 0.35f, 0.05f};

// The table row of a member whose equipped weapon needs a second model; null otherwise.
const AppendWeapon* AppendWeaponOf(int member) {
    // The kind is read from the save data on each call, so loading and building each judge the
    // weapon equipped at that moment.
    const int kind = kx_main::SaveData().UserData.CheckSwordType(member);
    for (const AppendWeapon& row : kAppendWeapons)
        if (row.member == member && row.weapon_kind == kind) return &row;
    return nullptr;
}

// An empty result means no file name was found; LoadBGWeapon then queues no model and ReadData
// gives null.
std::string WeaponFile(int member) {
    std::string file;
    const int item = kx_main::SaveData().UserData.GetNowEquipNo(member, EQUIP_ITEM_WEAPON);
    if (!kx_mainchara::GetBtlWeaponFileName(file, member, item, 0, true)) return {};
    return file;
}

// Aims a background read at the current top of the stack and reserves the room only after the
// request was accepted, so a refused file takes no space. A missing or empty file, or one that
// does not fit, is skipped without telling the caller.
void QueueRead(std::string_view path, mgCStack& read_stack) {
    const int size = file::GetFileSize(path);
    if (size <= 0 || !kx_battle::FitsReadStack(read_stack, path, size)) return;
    FileBytePtr target{read_stack.GetAddress(), std::string(path), 0};
    if (!file::LoadFileBG(path, target)) return;
    // Reserves in units of 16 bytes, rounded up: 100 bytes take 100 / 16 + 1 = 7 units, or 112
    // bytes. An exact multiple gets one spare unit.
    read_stack.Alloc64(size / 16 + 1);
}

// Finds a file queued earlier by QueueRead under the same path. Null also covers a request that
// has no bytes read yet, so callers must wait for the reads.
FileBytePtr ReadData(std::string_view path) {
    const BG_READ_INFO* const read = path.empty() ? nullptr : file::GetReadBGFile(path);
    return read && read->read_size > 0 ? read->GetFileBytePtr() : FileBytePtr{};
}

kxCScene* MainScene() {
    const Link<kxCScene> scene = kx_main::GetActiveScene();
    return scene ? scene.get() : nullptr;
}

}  // namespace

// ---- The second weapon ----

void CBtlPCInfo::Initialize(int chr_id) {
    m_chr_id = chr_id;
    m_coffin = 0;
    m_wpn_id = {-1, -1};
    m_typ = 0;
    m_draw_weapon = true;
    m_del_skin = false;
}

void CBtlPCInfo::SecureWeaponMemory(mgCStack& stack) {
    m_stack.Init();
    // The test comes first, so when the stack lacks the room nothing is taken from it and m_stack
    // stays without a buffer.
    const BytePtr area = stack.AllocTest(kWeaponMemory) ? stack.Alloc(kWeaponMemory) : BytePtr{};
    if (area) m_stack.SetBuffer(area, kWeaponMemory);
    m_stack.Clear();
}

bool CBtlPCInfo::LoadBGWeapon(mgCStack& read_stack) {
    const AppendWeapon* const row = AppendWeaponOf(m_chr_id);
    if (!row) return false;
    const std::string file = WeaponFile(m_chr_id);
    if (!file.empty()) QueueRead(file, read_stack);
    QueueRead(row->ext_motion, read_stack);
    return true;
}

bool CBtlPCInfo::BuildWeapon(kxCScene& scene) {
    // The old second model goes before m_stack is cleared, because its data was built in that
    // memory.
    if (m_wpn_id[btl_pcinfo::BTL_WEAPON_APPEND] >= 0) scene.DeleteChara(m_wpn_id[btl_pcinfo::BTL_WEAPON_APPEND]);
    const Ref<CCharacter2> owner = scene.GetCharacter(m_chr_id);
    if (!owner) return false;
    m_stack.Clear();
    m_wpn_id = {-1, -1};
    const AppendWeapon* const row = AppendWeaponOf(m_chr_id);
    if (!row) return false;
    m_wpn_id = {row->default_scene_id, row->scene_id};

    const FileBytePtr weapon = ReadData(WeaponFile(m_chr_id));
    if (weapon.isNull()) return false;
    // Empties the slot first. If LoadChara then fails, the lookup below finds no second model and
    // both slot numbers fall back to -1, instead of an older model being taken for the new one.
    scene.DeleteChara(row->scene_id);
    if (scene.LoadChara(row->scene_id, weapon, std::string(mloop::chara_build_cfgname), m_stack, false) >= 0)
        scene.SetType(SCNID::CHARA, row->scene_id, SCN_TYPE::CHARA);
    const Ref<CCharacter2> first = scene.GetCharacter(row->default_scene_id);
    const Ref<CCharacter2> second = scene.GetCharacter(row->scene_id);
    if (!first || !second) {
        m_wpn_id = {-1, -1};
        return false;
    }
    btl_pcinfo::SetReferance(owner.get(), row->frame, second.get(), {});
    // The weapons become active here only if their owner already is.
    if (scene.IsActive(SCNID::CHARA, m_chr_id)) {
        scene.SetActive(SCNID::CHARA, row->default_scene_id);
        scene.SetActive(SCNID::CHARA, row->scene_id);
    }
    // Puts the second weapon in use and hides the default one; it needs the slot numbers assigned
    // above.
    ChangeWeapon(1);

    const FileBytePtr motions = ReadData(row->ext_motion);
    // False at this point still leaves the second model built, attached and in use; just its extra
    // motions are absent.
    if (motions.isNull()) return false;
    kx_battle::BuildExtMotion(scene, m_stack, row->scene_id, motions, false, false);
    return true;
}

void CBtlPCInfo::ChangeWeapon(int typ) {
    kxCScene* const scene = MainScene();
    const Ref<CCharacter2> first =
        scene && m_wpn_id[btl_pcinfo::BTL_WEAPON_DEFAULT] >= 0 ? scene->GetCharacter(m_wpn_id[0]) : nullptr;
    // Without a default model m_typ keeps its value, so a member with no second weapon stays at 0
    // and the calls that require m_typ 1 return early.
    if (!first) return;
    m_typ = typ;
    if (typ == 1) first->SetDrawOffFlag(kDrawOffBit);
    if (typ == 0) first->ResetDrawOffFlag(kDrawOffBit);
}

Ref<CCharacter2> CBtlPCInfo::GetWeaponCharacter(int typ) const {
    if (typ == -1) typ = m_typ;
    // Must precede the array access below, since typ becomes the index into two slots.
    if (typ != 0 && typ != 1) return nullptr;
    kxCScene* const scene = MainScene();
    const int id = m_wpn_id[static_cast<size_t>(typ)];
    return scene && id >= 0 ? scene->GetCharacter(id) : nullptr;
}

void CBtlPCInfo::DrawWeapon(float alpha) {
    // Handles the second model alone; the default model is never drawn by this class.
    if (m_typ != 1) return;
    if (const Ref<CCharacter2> second = GetWeaponCharacter(1)) {
        second->SetCharaAlpha(alpha);
        second->DrawStep(1.0f);
        second->DrawDirect();
    }
}

void CBtlPCInfo::StepWeapon(float step) {
    if (const Ref<CCharacter2> weapon = GetWeaponCharacter(m_typ)) weapon->Step(step);
}

void CBtlPCInfo::SetWeaponMotion(std::string_view name, MTN type, float rate, bool reset_motion) {
    if (m_typ != 1) return;
    const Ref<CCharacter2> second = GetWeaponCharacter(1);
    if (!second) return;
    // Resetting comes before SetMotion so that it cannot undo the motion just chosen.
    if (reset_motion) second->ResetMotion();
    second->SetMotion(name, type);
    // A rate of 0 or less leaves the change step as SetMotion left it.
    if (rate > 0.0f) second->SetChangeStep(rate);
}

void CBtlPCInfo::SetWeaponMotionRate(float rate) {
    if (m_typ != 1) return;
    if (const Ref<CCharacter2> second = GetWeaponCharacter(1)) second->SetNowMotionRate(rate);
}

void CBtlPCInfo::ResetWeaponMotion() {
    if (const Ref<CCharacter2> weapon = GetWeaponCharacter(m_typ)) weapon->ResetMotion();
}

void CBtlPCInfo::SetWeaponDrawFlag(bool flg) {
    const Ref<CCharacter2> first = GetWeaponCharacter(0);
    const Ref<CCharacter2> second = GetWeaponCharacter(1);
    if (!first || !second) return;
    // Showing touches just the model in use, so the default model stays hidden while the second
    // one replaces it. Hiding covers both.
    if (flg) {
        (m_typ == 1 ? second : first)->ResetDrawOffFlag(kDrawOffBit);
    } else {
        first->SetDrawOffFlag(kDrawOffBit);
        second->SetDrawOffFlag(kDrawOffBit);
    }
}

void CBtlPCInfo::Exit() {
    kxCScene* const scene = MainScene();
    if (!scene) return;
    if (m_wpn_id[btl_pcinfo::BTL_WEAPON_APPEND] >= 0) scene->DeleteChara(m_wpn_id[btl_pcinfo::BTL_WEAPON_APPEND]);
    // Each member has its own texture block: member 2 frees 2 + 391 = 393.
    mglib::mgGetTextureManager().DeleteBlock(m_chr_id + kWeaponTextureBlockTop);
    scene->DeleteChara(m_chr_id + btl_pcinfo::BTL_BLADE_SCENE_ID_TOP);
}

void CBtlPCInfo::WeaponMemoryClear() { Debug::AssertMsg(false, kUnusedAssert); }

void CBtlPCInfo::SetWeaponDistClipFlag(bool /*flg*/) { Debug::AssertMsg(false, kUnusedAssert); }

// ---- Part models ----

void CBtlPCParts::Initialize(int chr_id, BytePtr buf, int size) {
    m_chr_id = chr_id;
    m_chara = nullptr;
    m_stack.Init();
    // Without a buffer the stack stays empty after its Init.
    if (buf && size > 0) m_stack.SetBuffer(std::move(buf), size);
}

void CBtlPCParts::Create(const FileBytePtr& data, const BytePtr& /*outline_work*/) {
    // Null data leaves the current model and its memory as they were.
    if (data.isNull()) return;
    m_stack.Clear();
    m_chara = MakeRef<CCharacter2>();
    m_chara->Initialize(1);
    m_chara->LoadChrFile(btl_cmn::RequestLoad(data, std::string(mloop::chara_build_cfgname), m_stack, true));
    m_chara->SetPosition(0.0f, 0.0f, 0.0f);
    m_chara->SetRotation(0.0f, 0.0f, 0.0f);
    m_chara->SetScale(1.0f, 1.0f, 1.0f);
    mStepRate = GameDeltaFrame::MOTSPEED_ADJUSTRATE();
}

void CBtlPCParts::Delete() {
    // The character is deleted before the stack is cleared, while the memory it was loaded into is
    // still intact.
    if (m_chara) m_chara->DeleteChara();
    m_chara = nullptr;
    m_stack.Clear();
}

void CBtlPCParts::SetReferenceBtl(int chara_id, CCharacter2* chara) {
    // Attaches for chara_id 0 alone, and only if the character has a frame named C4; otherwise the
    // reference stays unchanged.
    if (!chara || !m_chara || chara_id != 0 || !chara->GetTopFrame()) return;
    if (const Ref<mgCFrame> frame = chara->GetTopFrame()->SearchFrame("C4")) m_chara->SetRefFrame(frame);
}

void CBtlPCParts::SetMotionPCParts(std::string_view name, MTN type) {
    if (m_chara) m_chara->SetMotion(name, type);
}

void CBtlPCParts::SetCharaAlphaPCParts(float alp) {
    if (m_chara) m_chara->SetCharaAlpha(alp);
}

void CBtlPCParts::SetDrawOff() {
    if (m_chara) m_chara->SetDrawOffFlag(kDrawOffBit);
}

void CBtlPCParts::ResetDrawOff() {
    if (m_chara) m_chara->ResetDrawOffFlag(kDrawOffBit);
}

void CBtlPCParts::SetDistClipFlagPCParts(bool /*flg*/) { Debug::AssertMsg(false, kUnusedAssert); }

void CBtlPCParts::Step(kxCScene& /*scene*/, float /*rate*/) {
    if (m_chara) m_chara->Step(1.0f);
}

void CBtlPCParts::Draw(kxCScene& /*scene*/) {
    if (!m_chara) return;
    m_chara->DrawStep(1.0f);
    m_chara->DrawDirect();
}

// ---- The map's light ----

void CMapLightAnime::Initialize() { *this = CMapLightAnime{}; }

// Call this after Initialize, which switches the map flag off; until it is on, LightAnimeSet and
// Step do nothing.
void CMapLightAnime::SetEnv(float t, bool map_enable) {
    time = t;
    map_enable_flg = map_enable;
}

void CMapLightAnime::LightAnimeSet(BTLMAP_LIGHT_ANIM animetype, int st) {
    // Hour 8.0 counts as day and 20.0 no longer does. Outside the day a request is dropped, not
    // kept for later.
    if (!map_enable_flg || time < kDayFrom || time >= kDayTo) return;
    const int kind = static_cast<int>(animetype);
    if (kind >= 0 && kind <= 2) {
        limmit_light_rate_min = kLightRateMin[kind];
        limmit_light_rate_max = 1.0f;
    }
    if (st == 1) switch_flg = 1;
}

// For DARK_1 the span is 1 - 0.35 = 0.65. Dimming takes 0.065 off per frame and reaches 0.35 in
// about 10 frames; brightening adds about 0.0217 per frame and needs about 30. At the minimum the
// light stays dim until End sets the flag to 2.
void CMapLightAnime::Step() {
    if (!map_enable_flg || switch_flg == 0) return;
    const float span = 1.0f - limmit_light_rate_min;
    if (switch_flg == 1) {
        // Keeps the light from jumping up when a shallower kind is chosen during dimming: at 0.05
        // with a new minimum of 0.5, the clamp alone would raise it to 0.5.
        if (light_rate > limmit_light_rate_min)
            light_rate = std::max(light_rate - span / static_cast<float>(kDimFrames), limmit_light_rate_min);
        return;
    }
    if (switch_flg == 2) {
        if (light_rate < 1.0f) {
            light_rate += span / static_cast<float>(kBrightenFrames);
            return;
        }
        // Removes the rounding left by the repeated additions and ends the animation, so later
        // steps return at once.
        light_rate = 1.0f;
        switch_flg = 0;
    }
}

// ---- Head turning ----

namespace btl_turnhead {

std::array<CBtlTurnHead, 4>& btl_turn_head() { return engine::Immortal<std::array<CBtlTurnHead, 4>>(); }

void CheckSetDefTarget() {
    int living = 0, last = -1;
    for (const BTL_CHARA_INFO& chara : kx_battle::btlChrMan().battle_chara) {
        // Counts enabled side 1 combatants with HP left.
        if (!chara.IsEnable() || chara.IsSide() != 1 || chara.GetHp() <= 0) continue;
        ++living;
        last = chara.scene_id;
    }
    // Old targets are cleared before the count is checked, so none survives when two or more
    // monsters live, or none. With three monsters of which two have 0 HP, the third one's scene_id
    // goes to all four heads.
    for (CBtlTurnHead& head : btl_turn_head()) head.ResetDefTargetID();
    if (living != 1) return;
    for (CBtlTurnHead& head : btl_turn_head()) head.SetDefTargetID(last);
}

void SetBtlTurnHead(int /*scene_id*/, int /*target_id*/, int /*type*/) { Debug::AssertMsg(false, kUnusedAssert); }

void ResetBtlTurnHead(int /*scene_id*/) { Debug::AssertMsg(false, kUnusedAssert); }

}  // namespace btl_turnhead

}  // namespace kx

// CScene's characters: their slots, drawing and lighting.
#include "app/scene/plain_draw.hpp"
#include "app/scene/scene.hpp"
#include "chara/character2.hpp"
#include "field/map/map.hpp"
#include "field/object/collision/kx_move.hpp"
#include "port/mglib.hpp"

namespace kx {

// Keeps the scene's characters in numbered slots and handles their loading, stepping, drawing and
// lighting. Most calls turn an id into a slot with SlotOf and do nothing, or return an empty
// result, when there is none. Light comes from two places: CurrentCharaLights, which works from
// the light set at the moment of the call, and the CharaLighting entries, which count only while
// the character's status has CHR_LIGHT_ASSIGN. DrawChara picks between the two and puts the
// previous light back when it is done.
int CScene::AssignChara(int id, Ref<CCharacter2> chara, std::optional<std::string> name) {
    id = SlotToFill(Character, id);
    CSceneCharacter* slot = SlotOf(Character, id);
    return slot && slot->AssignData(std::move(chara), NameOrDefault(name)) == 0 ? id : -1;
}

int CScene::LoadChara(int id, mgCMemory& /*stack*/, LoadChrSndInfo& info) {
    if (GetCharacter(id)) return scnRetCode::ERR_USED;
    const auto chara = mg_memory::NEW<CCharacter2>();
    // SlotToFill chooses the slot, so the id can differ from the one asked for. Everything below
    // uses the new id, and callers must keep the returned one.
    id = AssignChara(id, chara, "chara");
    if (id < 0) return scnRetCode::ERR_ASSIGN;
    SetStatus(SCNID::CHARA, id, SCN_ST::LOAD);
    chara->InitChara(1);
    chara->LoadChrFile(info);
    const auto [lights, ambient] = CurrentCharaLights(false);
    chara->SetIntcLightCol(0, lights, ambient, true);
    return id;
}

void CScene::DeleteChara(int id) {
    CSceneCharacter* slot = SlotOf(Character, id);
    if (!slot) return;
    // The local reference keeps the character alive during its own DeleteChara. The slot is reset
    // even if it held no character.
    if (const Ref<CCharacter2> chara = slot->Chara) chara->DeleteChara();
    slot->InitSceneData();
}

void CScene::DeleteCharaAll() {
    for (int id = 0; id < CharaNum; ++id) DeleteChara(id);
}

Ref<CCharacter2> CScene::GetCharacter(int id) const {
    const CSceneCharacter* slot = SlotOf(Character, id);
    // A bad id and an empty slot both give null, so callers need only one test.
    return slot && !slot->IsEmpty() ? slot->Chara : nullptr;
}

int CScene::GetCharacterID(std::string_view name) const { return SlotNamed(Character, name); }

Ref<CCharacter2> CScene::GetCharacterType(SCN_TYPE type, int first, int end) const {
    // The range excludes `end` and is cut to the slots that exist: first = -3 and end = 2 looks at
    // slots 0 and 1. The lowest matching id wins.
    for (int id = std::max(first, 0); id < std::min(end, CharaNum); ++id) {
        if (Character[id].IsActive() && Character[id].GetType() == type) return Character[id].Chara;
    }
    return nullptr;
}

void CScene::SetCharaName(int id, std::optional<std::string> name) {
    if (CSceneCharacter* slot = SlotOf(Character, id); slot && name) slot->SetName(*name);
}

std::optional<std::string> CScene::GetCharaName(int id) const {
    const CSceneCharacter* slot = SlotOf(Character, id);
    // No value means that the id has no slot. An empty slot still gives the name it holds.
    return slot ? std::optional(slot->GetName()) : std::nullopt;
}

void CScene::SetCharaNo(int id, int no) {
    if (CSceneCharacter* slot = SlotOf(Character, id)) slot->chara_no = no;
}

int CScene::GetCharaNo(int id) const {
    const CSceneCharacter* slot = SlotOf(Character, id);
    return slot ? slot->chara_no : -1;
}

void CScene::CopyCharaPosition(int destId, int sourceId) {
    const Ref<CCharacter2> dest = GetCharacter(destId), source = GetCharacter(sourceId);
    if (!dest || !source) return;
    dest->SetPosition(source->GetPosition());
    dest->SetRotation(source->GetRotation());
    dest->SetScale(source->GetScale());
}

bool CScene::CheckDrawChara(int id) const {
    const CSceneCharacter* slot = SlotOf(Character, id);
    return slot && slot->IsActive() && !HasAny(slot->GetStatus(), SCN_ST::DRAW_OFF);
}

int CScene::StepChara(int id) {
    const Ref<CCharacter2> chara = GetCharacter(id);
    // DRAW_OFF also stops the stepping, so a hidden character stands still until it is shown
    // again.
    if (!chara || !CheckDrawChara(id)) return 0;
    chara->Step(SceneCharaStep);
    return 1;
}

int CScene::DrawChara(int id, int level, int alphaCheck) {
    const Ref<CCharacter2> chara = GetCharacter(id);
    if (!chara || !CheckDrawChara(id)) return 0;
    const SCN_ST status = Character[id].GetStatus();
    // This has to return before PushLightInfo, or the push would have no matching pop.
    if (xscene::CheckDrawAlphaScene(chara, status, alphaCheck)) return 0;

    mgCDrawManager& draw = mglib::mgGetDrawManager();
    const Ref<mgLightInfo> assigned = GetCharaLighting(id);
    const Ref<mgLightInfo> previous = draw.PushLightInfo(assigned ? assigned : MakeRef<mgLightInfo>(), !assigned);
    // Current lights are used only for a character without assigned lighting, at a level up to
    // LV_NPC, and without CHARA_LIGHT_OFF.
    if (!assigned && level <= LV_NPC && !HasAny(status, SCN_ST::CHARA_LIGHT_OFF)) {
        const auto [lights, ambient] = CurrentCharaLights(HasAny(status, SCN_ST::CHR_AMB_LMT));
        mglib::mgSetLight(lights);
        mglib::mgSetAmbient(ambient);
    }
    chara->SetShadowModelEnable(!HasAny(status, SCN_ST::SHADOW_OFF));
    // Nothing reads `plain`, but it lives until the function returns and so spans both draw calls.
    const PlainDraw plain(*chara, status, SceneDrawAttr);
    chara->DrawStep(1.0f);
    chara->DrawDirect();
    draw.PopLightInfo(previous);
    return 1;
}

std::pair<DirLights, Color> CScene::CurrentCharaLights(bool limit) const {
    DirLights lset;
    mglib::mgGetLight(lset);
    Color ambient = mglib::mgGetAmbient();
    GetCharaLightingKx(lset, ambient, limit);
    return {lset, ambient};
}

void CScene::SetMapCharaLighting(int id, int lightNo, bool interpolate) {
    const bool limit =
        xscene::check_mainchara_light_limmit(id) || HasAny(GetStatus(SCNID::CHARA, id), SCN_ST::CHR_AMB_LMT);
    auto [lights, ambient] = CurrentCharaLights(limit);
    // The light number may alter the colours, so this comes before they are handed to the
    // character.
    kx_move::CheckAttrLightChange(lightNo, lights, ambient);
    if (const Ref<CCharacter2> chara = GetCharacter(id)) chara->SetIntcLightCol(lightNo, lights, ambient, interpolate);
}

void CScene::AssignCharaLighting(int id, Ref<mgLightInfo> light, bool fromMap) {
    if (!light || !engine::HasIndex(CharaLighting, id)) return;
    // This writes into the caller's own object, so anyone else holding the same light sees the
    // map's colours too. Without a main map its values stay as they were.
    if (fromMap) GetMapLightInfo(*light);
    CharaLighting[id] = std::move(light);
}

void CScene::GetMapLightInfo(mgLightInfo& light) const {
    const Ref<CMap> map = GetMainMap();
    if (!map) return;
    CMapLightingInfo info;
    map->GetLightInfo(info);
    light.SetDirLight(info.dirlight);
    light.SetAmbient(info.ambient);
    light.SetEnvColor(info.env_col);
}

void CScene::DeleteCharaLighting(int id) {
    // The status bit is left alone. With the entry null, DrawChara treats the character as having
    // no assigned light.
    if (engine::HasIndex(CharaLighting, id)) CharaLighting[id] = nullptr;
}

Ref<mgLightInfo> CScene::GetCharaLighting(int id) {
    // Clearing the status bit switches an assigned light off without losing it, and setting the
    // bit again brings it back.
    return HasAny(GetStatus(SCNID::CHARA, id), SCN_ST::CHR_LIGHT_ASSIGN) ? CharaLighting[id] : nullptr;
}

}  // namespace kx

/*
 * Binds scene objects to their slots and frees them again. Each AssignData checks its input before
 * changing anything, so a refused call keeps the old binding. All but the character's then clear
 * the slot, store the object and let Assigned set name and status.
 */
#include "event/scene_data.hpp"

#include "chara/character2.hpp"
#include "field/map/map_sky.hpp"

namespace kx {

void CSceneData::InitSceneData() {
    Status = SCN_ST::NONE;
    Type = SCN_TYPE::NONE;
    Name.clear();
}

void CSceneData::Assigned(std::optional<std::string> name) {
    Name = std::move(name).value_or("");
    // Replaces all status bits, so a reused slot also loses ACTIVE and its display flags until
    // they are set again.
    Status = SCN_ST::ASSIGN;
}

int CSceneCharacter::AssignData(Ref<CCharacter2> chara, std::optional<std::string> name) {
    if (!chara || !name) return -1;
    Chara = std::move(chara);
    Assigned(std::move(name));
    // The slot is not cleared here, so a type set before the character arrived reaches it now.
    Chara->SetScnType(Type);
    return 0;
}

void CSceneCharacter::SetType(SCN_TYPE type) {
    CSceneData::SetType(type);
    if (Chara) Chara->SetScnType(type);
}

void CSceneCharacter::InitSceneData() {
    // Dropped before the base resets Type, so the character itself keeps the scene type it last
    // had.
    Chara = nullptr;
    chara_no = -1;
    CSceneData::InitSceneData();
}

int CSceneCamera::AssignData(Ref<CCameraControl> camera, std::optional<std::string> name) {
    if (!camera) return -1;
    InitSceneData();
    _Camera = std::move(camera);
    Assigned(std::move(name));
    return 0;
}

void CSceneCamera::InitSceneData() {
    _Camera = nullptr;
    CSceneData::InitSceneData();
}

int CSceneMap::AssignData(Ref<CMap> map, std::optional<std::string> name) {
    if (!map || !name) return -1;
    InitSceneData();
    Map = std::move(map);
    Assigned(std::move(name));
    return 0;
}

void CSceneMap::InitSceneData() {
    Map = nullptr;
    CSceneData::InitSceneData();
}

int CSceneMessage::AssignData(Ref<CMessage> message, std::optional<std::string> name) {
    if (!message) return -1;
    InitSceneData();
    Mes = std::move(message);
    Assigned(std::move(name));
    return 0;
}

void CSceneMessage::InitSceneData() {
    Mes = nullptr;
    CSceneData::InitSceneData();
}

int CSceneSky::AssignData(Ref<CMapSky> sky, std::optional<std::string> name) {
    if (!sky) return 0;
    InitSceneData();
    Sky = std::move(sky);
    Assigned(std::move(name));
    return 1;
}

void CSceneSky::InitSceneData() {
    // Needs the handle, so it must come before the reset below.
    if (Sky) Sky->Creenup();
    Sky = nullptr;
    CSceneData::InitSceneData();
}

}  // namespace kx

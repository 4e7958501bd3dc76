#pragma once

#include <optional>
#include <string>

#include "event/scene_status.hpp"
#include "field/map/map_change_time.hpp"
#include "port/cpp_class.hpp"
#include "port/types.hpp"

namespace kx {

class CCameraControl;
class CCharacter2;
class CMap;
class CMapSky;
class CMessage;

/// One numbered slot of a scene, which binds an object under a name. Assigning leaves it inactive.
class CSceneData : public CppClass {
public:
    SCN_ST Status = SCN_ST::NONE;
    SCN_TYPE Type = SCN_TYPE::NONE;
    std::string Name;

    virtual ~CSceneData() = default;
    virtual void SetType(SCN_TYPE type) { Type = type; }
    /// Frees the slot.
    virtual void InitSceneData();

    void SetStatus(SCN_ST bits) { Status |= bits; }
    void ResetStatus(SCN_ST bits) { Status &= ~bits; }
    void ResetAllStatus() { Status = SCN_ST::NONE; }
    SCN_ST GetStatus() const { return Status; }
    SCN_TYPE GetType() const { return Type; }
    const std::string& GetName() const { return Name; }
    void SetName(std::string name) { Name = std::move(name); }

    bool IsActive() const { return HasAll(Status, SCN_ST::DRAW_OK); }
    void SetActive() { SetStatus(SCN_ST::ACTIVE); }
    void ResetActive() { ResetStatus(SCN_ST::ACTIVE); }
    bool IsEmpty() const { return Status == SCN_ST::NONE; }

protected:
    void Assigned(std::optional<std::string> name);
};

class CSceneCharacter : public CSceneData {
public:
    Ref<CCharacter2> Chara;
    int chara_no = -1;

    /// 0, or -1 without a character or a name. The type and `chara_no` stay, and the character is given the type.
    int AssignData(Ref<CCharacter2> chara, std::optional<std::string> name);
    const Ref<CCharacter2>& GetChara() const { return Chara; }
    void SetType(SCN_TYPE type) override;
    void InitSceneData() override;
};

class CSceneCamera : public CSceneData {
public:
    Ref<CCameraControl> _Camera;

    /// 0, or -1 without a camera.
    int AssignData(Ref<CCameraControl> camera, std::optional<std::string> name);
    const Ref<CCameraControl>& GetCamera() const { return _Camera; }
    void InitSceneData() override;
};

class CSceneMap : public CSceneData {
public:
    Ref<CMap> Map;

    /// 0, or -1 without a map or a name.
    int AssignData(Ref<CMap> map, std::optional<std::string> name);
    const Ref<CMap>& GetMap() const { return Map; }
    void InitSceneData() override;
};

class CSceneMessage : public CSceneData {
public:
    Ref<CMessage> Mes;

    /// 0, or -1 without a message object.
    int AssignData(Ref<CMessage> message, std::optional<std::string> name);
    const Ref<CMessage>& GetMessage() const { return Mes; }
    void InitSceneData() override;
};

class CSceneSky : public CSceneData {
public:
    Ref<CMapSky> Sky;

    /// Unlike the others: 1, or 0 without a sky. The sky that was bound is released.
    int AssignData(Ref<CMapSky> sky, std::optional<std::string> name);
    const Ref<CMapSky>& GetSky() const { return Sky; }
    void InitSceneData() override;
};

struct CSceneInfo {
    CMapChangeTime MapChngTime;
    bool check_mirror = false;
    bool glare_off = false;

    /// Keeps `glare_off`.
    void Initialize() {
        MapChngTime.Init();
        check_mirror = false;
    }
};

}  // namespace kx

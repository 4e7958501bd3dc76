#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/camera_id.hpp"
#include "app/field_area.hpp"
#include "port/types.hpp"

namespace kx {

/// A placed map part, or a piece of one, that an event has changed.
struct CSuspendMapObject {
    int32_t m_id = -1;    // -1: the part is found by m_name0
    std::string m_name0;  // place-part name
    std::string m_name1;  // piece name; empty for the part itself
    int32_t m_type = 0;   // which values are set: the TYPE_ bits of MAP_PARTS_MOD_DATA
    bool m_flag = false;  // shown
    float m_posx = 0.0f, m_posy = 0.0f, m_posz = 0.0f;
    float m_rotx = 0.0f, m_roty = 0.0f, m_rotz = 0.0f;
    float m_scalex = 1.0f, m_scaley = 1.0f, m_scalez = 1.0f;

    void SetPos(const Vec3& pos);
    void SetRot(const Vec3& rot);
    void SetScale(const Vec3& scale);
    Vec3 GetPos() const { return {m_posx, m_posy, m_posz}; }
    Vec3 GetRot() const { return {m_rotx, m_roty, m_rotz}; }
    Vec3 GetScale() const { return {m_scalex, m_scaley, m_scalez}; }

    static void Stored(auto& c) {
        c.Name("CSuspendMapObject");
        c.Field("m_id", &CSuspendMapObject::m_id);
        c.Field("m_name0", &CSuspendMapObject::m_name0);
        c.Field("m_name1", &CSuspendMapObject::m_name1);
        c.Field("m_type", &CSuspendMapObject::m_type);
        c.Field("m_flag", &CSuspendMapObject::m_flag);
        c.Field("m_posx", &CSuspendMapObject::m_posx);
        c.Field("m_posy", &CSuspendMapObject::m_posy);
        c.Field("m_posz", &CSuspendMapObject::m_posz);
        c.Field("m_rotx", &CSuspendMapObject::m_rotx);
        c.Field("m_roty", &CSuspendMapObject::m_roty);
        c.Field("m_rotz", &CSuspendMapObject::m_rotz);
        c.Field("m_scalex", &CSuspendMapObject::m_scalex);
        c.Field("m_scaley", &CSuspendMapObject::m_scaley);
        c.Field("m_scalez", &CSuspendMapObject::m_scalez);
    }
};

/// A function point that an event has switched.
struct CSuspendFuncPoint {
    int32_t m_id = -1;
    std::string m_name0;   // place-part name
    std::string m_name1;   // function-point name
    bool m_field = false;  // on the world field's light map rather than the main map
    bool m_enable = false;

    static void Stored(auto& c) {
        c.Name("CSuspendFuncPoint");
        c.Field("m_id", &CSuspendFuncPoint::m_id);
        c.Field("m_name0", &CSuspendFuncPoint::m_name0);
        c.Field("m_name1", &CSuspendFuncPoint::m_name1);
        c.Field("m_field", &CSuspendFuncPoint::m_field);
        c.Field("m_enable", &CSuspendFuncPoint::m_enable);
    }
};

/// A pending party-talk interrupt.
struct CSuspendPttInterruptCode {
    int32_t m_code = -1;
    int32_t m_mode = 0;  // 0 none, 1 by floor, 2 by steps from the origin
    float m_x = 0.0f, m_y = 0.0f, m_z = 0.0f;
    float m_dist = 0.0f;

    static void Stored(auto& c) {
        c.Name("CSuspendPttInterruptCode");
        c.Field("m_code", &CSuspendPttInterruptCode::m_code);
        c.Field("m_mode", &CSuspendPttInterruptCode::m_mode);
        c.Field("m_x", &CSuspendPttInterruptCode::m_x);
        c.Field("m_y", &CSuspendPttInterruptCode::m_y);
        c.Field("m_z", &CSuspendPttInterruptCode::m_z);
        c.Field("m_dist", &CSuspendPttInterruptCode::m_dist);
    }
};

/// Where the player stood and what the field looked like at a suspend or auto save. A new record is all zero, which
/// is not the state that `Initialize` gives it.
class CSuspendData {
public:
    static constexpr int32_t VERSION = 20'140'128;
    static constexpr int32_t kLastVersionWithoutSubMaps = 20'131'211;  // OldMapNo and NowSubMapNo
    static constexpr int32_t kLastVersionWithoutX05 = 20'140'108;      // the x05 fields

    struct CameraInfo {
        float posX = 0.0f, posY = 0.0f, posZ = 0.0f;
        float refX = 0.0f, refY = 0.0f, refZ = 0.0f;
        float hOfs = 0.0f;

        void CopyFrom(const CameraInfo& other) { *this = other; }

        static void Stored(auto& c) {
            c.Name("CSuspendData::CameraInfo");
            c.Field("posX", &CameraInfo::posX);
            c.Field("posY", &CameraInfo::posY);
            c.Field("posZ", &CameraInfo::posZ);
            c.Field("refX", &CameraInfo::refX);
            c.Field("refY", &CameraInfo::refY);
            c.Field("refZ", &CameraInfo::refZ);
            c.Field("hOfs", &CameraInfo::hOfs);
        }
    };

    void Initialize();
    /// Clears the resume part, which belongs to one map, and the camera mark.
    void InitResumeData();
    void CopyTo(CSuspendData& other) const;

    /// Records a suspend, taking the cameras and sub-map numbers from the main scene; leaves the resume part alone.
    /// `pos` and `rot` are where the player stands. Inside an interior, `InteriorPos` and `InteriorRotY` are the place
    /// outside it, and the two pairs are stored the other way round.
    void Set(const std::string& mapName, FIELD_AREA areaType, SnowLevel mapSnowLevel, bool grimClaw, const Vec3& pos,
             float rot, int bgmNo, bool bgmPlay, const std::string& NowInterior, const std::string& PrevInterior,
             const Vec3& InteriorPos, float InteriorRotY, const Vec3& InteriorCamPos, const Vec3& InteriorCamRef);

    bool IsInteriorData() const { return !InteriorNowMapName.empty(); }

    // The place on the map `MapName`. Of a rotation only the heading about Y is kept.
    Vec3 CharacterPosition() const { return {m_characterData[0], m_characterData[1], m_characterData[2]}; }
    void set_CharacterPosition(const Vec3& pos);
    float CharacterRotationY() const { return m_characterData[3]; }
    void set_CharacterRotationY(float heading) { m_characterData[3] = heading; }
    Vec3 CharacterRotation() const { return {0.0f, CharacterRotationY(), 0.0f}; }
    void set_CharacterRotation(const Vec3& rot) { set_CharacterRotationY(rot.y); }

    // The place inside the interior, and the camera as it was when the interior was entered.
    Vec3 InteriorCharacterPosition() const;
    void set_InteriorCharacterPosition(const Vec3& pos);
    Vec3 InteriorCharacterRotation() const { return {0.0f, InteriorCharacterRotationY, 0.0f}; }
    void set_InteriorCharacterRotation(const Vec3& rot) { InteriorCharacterRotationY = rot.y; }
    Vec3 InteriorCameraPos() const { return {m_interiorCamPosX, m_interiorCamPosY, m_interiorCamPosZ}; }
    void set_InteriorCameraPos(const Vec3& pos);
    Vec3 InteriorCameraRef() const { return {m_interiorCamRefX, m_interiorCamRefY, m_interiorCamRefZ}; }
    void set_InteriorCameraRef(const Vec3& ref);

    int ResumeEventNo() const { return m_resumeEventNo; }
    /// Also sets `ResumeEventUse`.
    void set_ResumeEventNo(int event_no);

    // Each of these three means something only once it has been written: ask IsEnable first.
    bool ResumeEncountFlag() const { return m_resumeEncountFlag == Switch::On; }
    void set_ResumeEncountFlag(bool on) { m_resumeEncountFlag = on ? Switch::On : Switch::Off; }
    bool IsEnableResumeEncountFlag() const { return m_resumeEncountFlag != Switch::Unrecorded; }
    void InitResumeEncountFlag() { m_resumeEncountFlag = Switch::Unrecorded; }

    bool ResumeRecallFlag() const { return m_resumeRecallFlag == Switch::On; }
    void set_ResumeRecallFlag(bool on) { m_resumeRecallFlag = on ? Switch::On : Switch::Off; }
    bool IsEnableResumeRecallFlag() const { return m_resumeRecallFlag != Switch::Unrecorded; }
    void InitResumeRecallFlag() { m_resumeRecallFlag = Switch::Unrecorded; }

    float ResumeEncountLength() const { return m_resumeEncountLength; }
    void set_ResumeEncountLength(float distance);
    bool IsEnableResumeEncountLength() const { return m_resumeEncountLengthUseFlag; }
    void InitResumeEncountLength();

    static void Stored(auto& c) {
        c.Name("CSuspendData");
        c.Field("m_Version", &CSuspendData::Version);
        c.Field("m_MapName", &CSuspendData::MapName);
        c.Field("m_areaType", &CSuspendData::AreaType);
        c.Field("m_mapSnowLevel", &CSuspendData::MapSnowLevel);
        c.Field("m_grimClaw", &CSuspendData::GrimClaw);
        c.Field("m_characterData", &CSuspendData::m_characterData);
        c.Field("m_bgmNo", &CSuspendData::BgmNo);
        c.Field("m_bgmPlay", &CSuspendData::BgmPlay);
        c.Field("m_suspendFlag", &CSuspendData::SuspendFlag);
        c.Field("m_InteriorNowMapName", &CSuspendData::InteriorNowMapName);
        c.Field("m_InteriorPrevMapName", &CSuspendData::InteriorPrevMapName);
        c.Field("m_interiorCharacterPositionX", &CSuspendData::m_interiorCharacterPositionX);
        c.Field("m_interiorCharacterPositionY", &CSuspendData::m_interiorCharacterPositionY);
        c.Field("m_interiorCharacterPositionZ", &CSuspendData::m_interiorCharacterPositionZ);
        c.Field("m_interiorCharacterRotationY", &CSuspendData::InteriorCharacterRotationY);
        c.Field("m_interiorCamPosX", &CSuspendData::m_interiorCamPosX);
        c.Field("m_interiorCamPosY", &CSuspendData::m_interiorCamPosY);
        c.Field("m_interiorCamPosZ", &CSuspendData::m_interiorCamPosZ);
        c.Field("m_interiorCamRefX", &CSuspendData::m_interiorCamRefX);
        c.Field("m_interiorCamRefY", &CSuspendData::m_interiorCamRefY);
        c.Field("m_interiorCamRefZ", &CSuspendData::m_interiorCamRefZ);
        c.Field("m_camFlag", &CSuspendData::CameraFlag);
        c.Field("m_camActID", &CSuspendData::CameraActiveID);
        c.Field("m_camBefID", &CSuspendData::CameraBeforeID);
        c.Field("m_camMainInf", &CSuspendData::m_camMainInf);
        c.Field("m_camEventInf", &CSuspendData::m_camEventInf);
        c.Field("m_resumeEventNo", &CSuspendData::m_resumeEventNo);
        c.Field("m_resumeEventUse", &CSuspendData::ResumeEventUse);
        c.Field("m_resumeMapObj", &CSuspendData::ResumeMapObj);
        c.Field("m_resumeFuncPoint", &CSuspendData::ResumeFuncPoint);
        c.Field("m_resumeTaruDestroy", &CSuspendData::ResumeTaruDestroy);
        c.Field("m_resumePttFname", &CSuspendData::ResumePttFname);
        c.Field("m_resumeEncountFlag", &CSuspendData::m_resumeEncountFlag);
        c.Field("m_resumeEncountLengthUseFlag", &CSuspendData::m_resumeEncountLengthUseFlag);
        c.Field("m_resumeEncountLength", &CSuspendData::m_resumeEncountLength);
        c.Field("m_resumeRecallFlag", &CSuspendData::m_resumeRecallFlag);
        c.Field("m_resumePttInterruptCode", &CSuspendData::ResumePttInterruptCode);
        c.Field("m_oldMapNo", &CSuspendData::OldMapNo);
        c.Field("m_nowSubMapNo", &CSuspendData::NowSubMapNo);
        c.Field("m_x05chara_prog", &CSuspendData::x05_chara_prog);
        c.Field("m_x05bitflag", &CSuspendData::x05_bitflag);
        c.Field("m_x05checkflag", &CSuspendData::x05_checkflag);
    }

    int32_t Version = 0;
    std::optional<std::string> MapName;  // a block name on the world field
    FIELD_AREA AreaType{};
    SnowLevel MapSnowLevel{};
    bool GrimClaw = false;  // riding the ride creature
    int32_t BgmNo = 0;
    bool BgmPlay = false;
    bool SuspendFlag = false;  // the record holds a suspend
    std::string InteriorNowMapName;
    std::string InteriorPrevMapName;
    float InteriorCharacterRotationY = 0.0f;

    bool CameraFlag = false;  // the four camera fields are valid
    CameraID CameraActiveID{};
    CameraID CameraBeforeID{};
    CameraInfo m_camMainInf;
    CameraInfo m_camEventInf;

    // The resume part, filled by ResumeExtensionData.
    bool ResumeEventUse = false;
    std::optional<std::vector<CSuspendMapObject>> ResumeMapObj;
    std::optional<std::vector<CSuspendFuncPoint>> ResumeFuncPoint;
    std::optional<std::vector<std::string>> ResumeTaruDestroy;  // part ids of broken barrels
    std::optional<std::string> ResumePttFname;                  // the active party-talk file
    std::optional<CSuspendPttInterruptCode> ResumePttInterruptCode;

    int32_t OldMapNo = 0;
    int32_t NowSubMapNo = 0;

    // The state of the dark-witch area.
    int8_t x05_chara_prog = 0;
    uint8_t x05_bitflag = 0;
    bool x05_checkflag = false;

private:
    enum class Switch : int32_t { Unrecorded, Off, On };

    void RecordScene();

    std::array<float, 4> m_characterData{};  // x, y, z, heading
    float m_interiorCharacterPositionX = 0.0f, m_interiorCharacterPositionY = 0.0f, m_interiorCharacterPositionZ = 0.0f;
    float m_interiorCamPosX = 0.0f, m_interiorCamPosY = 0.0f, m_interiorCamPosZ = 0.0f;
    float m_interiorCamRefX = 0.0f, m_interiorCamRefY = 0.0f, m_interiorCamRefZ = 0.0f;
    int32_t m_resumeEventNo = 0;
    Switch m_resumeEncountFlag{};
    bool m_resumeEncountLengthUseFlag = false;
    float m_resumeEncountLength = 0.0f;
    Switch m_resumeRecallFlag{};
};

}  // namespace kx

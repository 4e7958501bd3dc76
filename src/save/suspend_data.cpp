/*
 * Fills, resets and copies the record of where the player stood and what the field looked like.
 * Set stores the place it is handed, then RecordScene pulls the cameras and sub-map numbers from
 * the main scene. The resume part has its own reset in InitResumeData, which Initialize also runs.
 * Vectors are split into plain floats, the form in which the record keeps them.
 */
#include "save/suspend_data.hpp"

#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "field/chara/camera_control.hpp"
#include "field/map/x05map.hpp"

namespace kx {
namespace {

void Split(const Vec3& vector, float& x, float& y, float& z) {
    x = vector.x;
    y = vector.y;
    z = vector.z;
}

}  // namespace

void CSuspendMapObject::SetPos(const Vec3& pos) { Split(pos, m_posx, m_posy, m_posz); }

void CSuspendMapObject::SetRot(const Vec3& rot) { Split(rot, m_rotx, m_roty, m_rotz); }

void CSuspendMapObject::SetScale(const Vec3& scale) { Split(scale, m_scalex, m_scaley, m_scalez); }

void CSuspendData::Initialize() {
    *this = {};
    // These fields have an unset state other than zero. The resume part comes last because the
    // assignment above has zeroed its event number, which must read -1.
    AreaType = FIELD_AREA::INVALID;
    BgmNo = -1;
    BgmPlay = true;
    CameraActiveID = CameraID::None;
    CameraBeforeID = CameraID::None;
    OldMapNo = -1;
    NowSubMapNo = -1;
    InitResumeData();
}

void CSuspendData::InitResumeData() {
    // Only the mark falls: the camera ids and blocks keep their old values, which count for
    // nothing until RecordScene raises it again.
    CameraFlag = false;
    m_resumeEventNo = -1;
    ResumeEventUse = false;
    ResumeMapObj.reset();
    ResumeFuncPoint.reset();
    ResumeTaruDestroy.reset();
    ResumePttFname.reset();
    ResumePttInterruptCode.reset();
    InitResumeEncountFlag();
    InitResumeEncountLength();
    InitResumeRecallFlag();
}

void CSuspendData::CopyTo(CSuspendData& other) const {
    other = *this;
    if (IsEnableResumeEncountFlag()) other.set_ResumeEncountFlag(ResumeEncountFlag());
    if (IsEnableResumeRecallFlag()) other.set_ResumeRecallFlag(ResumeRecallFlag());
    // The assignment has already carried everything over, unrecorded switches included. This makes
    // a length whose flag is off read 0 in the copy, whatever number lay beside the flag.
    if (!IsEnableResumeEncountLength()) other.InitResumeEncountLength();
}

void CSuspendData::Set(const std::string& mapName, FIELD_AREA areaType, SnowLevel mapSnowLevel, bool grimClaw,
                       const Vec3& pos, float rot, int bgmNo, bool bgmPlay, const std::string& NowInterior,
                       const std::string& PrevInterior, const Vec3& InteriorPos, float InteriorRotY,
                       const Vec3& InteriorCamPos, const Vec3& InteriorCamRef) {
    Version = VERSION;
    SuspendFlag = true;
    MapName = mapName;
    AreaType = areaType;
    MapSnowLevel = mapSnowLevel;
    GrimClaw = grimClaw;
    BgmNo = bgmNo;
    BgmPlay = bgmPlay;
    InteriorNowMapName = NowInterior;
    InteriorPrevMapName = PrevInterior;
    set_InteriorCameraPos(InteriorCamPos);
    set_InteriorCameraRef(InteriorCamRef);

    // Must follow the assignment of InteriorNowMapName, which IsInteriorData reads. With the
    // player at (1, 0, 2) inside and the place outside at (50, 0, 60), CharacterPosition gives
    // (50, 0, 60) and InteriorCharacterPosition (1, 0, 2).
    const bool inside = IsInteriorData();
    set_CharacterPosition(inside ? InteriorPos : pos);
    set_CharacterRotationY(inside ? InteriorRotY : rot);
    set_InteriorCharacterPosition(inside ? pos : InteriorPos);
    InteriorCharacterRotationY = inside ? rot : InteriorRotY;

    RecordScene();
}

void CSuspendData::RecordScene() {
    const kxCScene& scene = mloop::GetMainScene();
    CameraFlag = true;
    CameraActiveID = scene.GetActiveCameraID();
    CameraBeforeID = scene.GetBeforeCameraID();
    // Without such a camera in the scene, its block stays as it was.
    if (const auto camera = scene.GetCamera(CameraID::MAIN)) camera->SaveSuspendData(m_camMainInf);
    if (const auto camera = scene.GetCamera(CameraID::EVENT)) camera->SaveSuspendData(m_camEventInf);
    OldMapNo = scene.GetOldMapNo();
    NowSubMapNo = scene.GetNowSubMapNo();
    if (x05map::IsX05MapLoadFunc()) x05map::WriteSuspendData(*this);
}

void CSuspendData::set_CharacterPosition(const Vec3& pos) {
    // Leaves index 3, the heading, alone, so position and heading can be set in either order.
    Split(pos, m_characterData[0], m_characterData[1], m_characterData[2]);
}

Vec3 CSuspendData::InteriorCharacterPosition() const {
    return {m_interiorCharacterPositionX, m_interiorCharacterPositionY, m_interiorCharacterPositionZ};
}

void CSuspendData::set_InteriorCharacterPosition(const Vec3& pos) {
    Split(pos, m_interiorCharacterPositionX, m_interiorCharacterPositionY, m_interiorCharacterPositionZ);
}

void CSuspendData::set_InteriorCameraPos(const Vec3& pos) {
    Split(pos, m_interiorCamPosX, m_interiorCamPosY, m_interiorCamPosZ);
}

void CSuspendData::set_InteriorCameraRef(const Vec3& ref) {
    Split(ref, m_interiorCamRefX, m_interiorCamRefY, m_interiorCamRefZ);
}

void CSuspendData::set_ResumeEventNo(int event_no) {
    m_resumeEventNo = event_no;
    // Goes up for any number, -1 included.
    ResumeEventUse = true;
}

void CSuspendData::set_ResumeEncountLength(float distance) {
    m_resumeEncountLength = distance;
    // Tells a recorded distance of 0 from none.
    m_resumeEncountLengthUseFlag = true;
}

void CSuspendData::InitResumeEncountLength() {
    m_resumeEncountLength = 0.0f;
    m_resumeEncountLengthUseFlag = false;
}

}  // namespace kx

#pragma once

#include <string_view>
namespace kx {
class CSceneObjSeq;
class kxCScene;
class mgCFrame;
class BytePtr;

/// The battle camera's script machine.
class CBtlScript2 {
public:
    /// Starts camera script `number`; `step_messages` 1 lets the messages step meanwhile.
    void RunScript(kxCScene& scene, int number, int step_messages);
    void Step(kxCScene& scene);
    void SetAutoReadCheck(bool on);
    void RequestMessStep();
    void ReqImpactRun();
    /// Prepares the camera for a new action's programme.
    void InitCameraMotion(kxCScene& scene);
    /// The script's cut number + 1.
    void NextCut();
    /// The field of view and the frame of the camera motion.
    void SetMotCameraFov(float fov);
    void SetMotCameraFrame(Link<mgCFrame> frame);

    /// The battle message advances when the next camera programme starts.
    bool mess_step_flg = false;
};
}  // namespace kx

/// The battle's camera scripts.
namespace kx::btl_script2 {
inline CBtlScript2& BtlScript2() { return engine::Immortal<CBtlScript2>(); }
void SetupBtlScript2();
void InitBtlSeq();
void BtlObjSeqStep(kxCScene& scene);
void ExitBtlObjSeq(kxCScene& scene);
void ExitBtlScript2();
void ResetCameraScript();
/// Makes the script data the battle camera script.
void ResetCameraScript(const BytePtr& script);
/// In the battle of the possessed member, whether that member takes part in the round.
void DecidePossessedMember(kxCScene& scene);

/// The first free battle object sequence of the 64 and its handle number; false when none is free.
bool GetBtlObjSeq(CSceneObjSeq*& seq, int& no);
/// Resets the event object handles of the battle scripts.
void InitEohMother();

/// The field of view, in degrees, from which the scripts start.
void SetBtlProjection(float fov);
/// Reserves the scripts' memory for the battles of a map.
void SecureMemoryBtlScript2();
/// Reads the camera scripts and the object scripts.
void LoadBtlScriptFile2(std::string_view cameraFile, std::string_view objectFile);

}  // namespace kx::btl_script2

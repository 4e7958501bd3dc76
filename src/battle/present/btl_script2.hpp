#pragma once

#include <string_view>
namespace kx {
class CSceneObjSeq;
}

/// The battle's camera scripts.
namespace kx::btl_script2 {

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

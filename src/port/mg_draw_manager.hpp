#pragma once

#include "port/mg_calc.hpp"
#include "port/mg_def.hpp"
#include "port/mg_draw_prim.hpp"
#include "port/mg_light.hpp"
#include "port/mg_texture.hpp"

namespace kx {

/// The hub of the graphics library; `mglib` holds the only one.
class mgCDrawManager {
public:
    /// Makes a new light set the current one.
    void InitDrawManager() { pLightInfo = MakeRef<mgLightInfo>(); }
    Ref<mgCDrawPrim> BeginDrawPrim() const { return MakeRef<mgCDrawPrim>(); }

    int GetScreenWidth() const;
    int GetScreenHeight() const;
    void SetFrameRate60(eFRAMERATE fps60, bool /*wait*/ = false) { frameRate60 = fps60; }
    eFRAMERATE GetFrameRate60() const { return frameRate60; }
    float GetPrevFrameRate() const { return 1.0f; }

    /// The projection of the main scene's active camera; distances are in game units.
    void SetProjectionMatrix(float fov_rad, float zNear, float zFar);
    void SetProjMatrixFov(float fov_rad);
    float GetFovRad() const { return fovRad; }
    float GetFovDeg() const { return fovRad * mg_calc::kRadToDeg; }
    /// The origin while there is no active camera.
    Vec3 GetCameraPos() const;
    float GetDistFromCamera(Vec3 pos) const { return mg_calc::mgDistVector(GetCameraPos(), pos); }
    float GetSqrDistFromCamera(Vec3 pos) const { return mg_calc::mgDistVector2(GetCameraPos(), pos); }

    void SetLightInfo(Ref<mgLightInfo> lights) { pLightInfo = std::move(lights); }
    const Ref<mgLightInfo>& GetLightInfo() const { return pLightInfo; }
    /// Makes `lights` current, first filled from the current set when `copy`, and returns the previous set for
    /// `PopLightInfo`. Both ignore null.
    Ref<mgLightInfo> PushLightInfo(Ref<mgLightInfo> lights, bool copy);
    void PopLightInfo(Ref<mgLightInfo> old) { PushLightInfo(std::move(old), false); }

    void InitTextureManager() { TexMan.Reset(); }
    mgCTextureManager& GetTextureManager() { return TexMan; }

private:
    eFRAMERATE frameRate60{};
    Ref<mgLightInfo> pLightInfo;
    mgCTextureManager TexMan;
    float fovRad = 0.0f;
};

}  // namespace kx

#pragma once

#include <vector>

#include "effect/pattern/eff_rand.hpp"

namespace kx::geff {

/// A place and a colour, handed down from parent to child.
struct CEffPoseInfo {
    Mat4 Matrix{1.0f};
    Vec4 Color{1.0f};

    CEffPoseInfo Clone() const { return *this; }
    Vec4 ApplyPos(Vec4 point) const { return Matrix * Vec4(Vec3(point), 1.0f); }
    Vec4 ApplyRot(Vec4 rotation) const { return rotation; }
    Vec4 ApplyScl(Vec4 scale) const { return scale; }
    Vec4 ApplyCol(Vec4 color) const { return Color * color; }
    /// `out` keeps its alpha.
    void ApplyRgb(Vec4& out, Vec4 color) const { out = Vec4(Vec3(Color * color), out.w); }
    float ApplyAlpha(float alpha) const { return Color.w * alpha; }
    void ScaleOff();
    Vec4 GetScale() const;
};

/// One playing copy of an effect object: a clock, and a base pose with an animated one on top.
class CEffObjInstance {
public:
    CEffObjInstance() = default;
    explicit CEffObjInstance(int extensionSize) { InitData(extensionSize); }
    virtual ~CEffObjInstance() = default;

    /// As new, with that many zeroed extension vectors.
    void InitData(int size);
    /// The clock and both poses.
    virtual void ResetData();
    void ResetAnmData();
    void AssignData(std::vector<Vec4> table, int size) { m_ExtData = std::move(table), m_ExtDataSize = size; }
    int GetDataSize() const { return m_ExtDataSize; }
    bool AnmDataEnable() const { return true; }

    /// In game frames.
    float GetTime() const { return m_Time; }
    void SetTime(float time) { m_Time = time; }
    void AddTime(float step) { m_Time += step; }

    void AddInitPos(Vec4 offset) { m_Pos += offset; }
    Vec4 GetPos() const { return m_Pos + m_AnmPos; }
    Vec4 GetRot() const { return m_Rot + m_AnmRot; }
    Vec4 GetScale() const { return m_Scl * m_AnmScl; }
    Vec4 GetColor() const { return m_Col * m_AnmCol; }
    Vec4 GetTexOfs() const { return m_Tex + m_AnmTex; }

    virtual CEffPoseInfo GetPose() const;
    CEffPoseInfo GetPoseNoScale() const;
    /// The pose under a parent's.
    CEffPoseInfo ApplyPose(const CEffPoseInfo& parent) const;
    CEffPoseInfo ApplyPoseNoScale(const CEffPoseInfo& parent) const;

    /// Keeps where it was born in four extension vectors from `address` on. Ignored for an address without room.
    void SetInitLWMatrix(int address, const Mat4& matrix);
    bool EnableInitLWMatrix() const { return m_LWMatrixAdr >= 0; }
    /// The identity while none is kept.
    Mat4 GetInitLWMatrix() const;

    effRand m_Rand;
    Vec4 m_Pos{0.0f, 0.0f, 0.0f, 1.0f}, m_Rot, m_Scl = kUnscaled, m_Col{1.0f}, m_Tex;
    Vec4 m_AnmPos, m_AnmRot, m_AnmScl = kUnscaled, m_AnmCol{1.0f}, m_AnmTex;

private:
    static constexpr Vec4 kUnscaled{1.0f, 1.0f, 1.0f, 0.0f};

    float m_Time = 0.0f;
    int m_ExtDataSize = 0;
    std::vector<Vec4> m_ExtData;
    int m_LWMatrixAdr = -1;
};

}  // namespace kx::geff

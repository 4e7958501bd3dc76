#pragma once

#include <string>

#include "chara/motion_defs.hpp"
#include "port/frame/object_frame.hpp"
#include "port/vu0_vector.hpp"

namespace kx {

class CMapObject;
class StageMapPiece;

enum class MDS_TBIT : int { COL = 1, CAM = 2, CHR = 4, COLMIX = 8, SHADOW = 16 };

/// One visible object of a part.
class CMapPiece : public CObjectFrame {
public:
    CMapPiece() { InitMapPiece(); }

    void InitMapPiece();
    void InitFrame() override { InitMapPiece(); }
    /// The copy has no engine object.
    void Copy(CMapPiece& dest) const;

    const std::string& GetName() const { return name; }
    void SetName(std::string text) { name = std::move(text); }
    MDS_TBIT GetTBIT() const { return type; }
    float GetSTime() const { return st; }
    float GetETime() const { return et; }
    void SetTimeBand(float start, float end) { st = start, et = end; }

    /// Whether its engine object exists.
    bool IsBuilt() const { return stageMapPiece; }
    void StageAttachPiece(StageMapPiece& piece);

    // A piece has no box, model or shadow of its own.
    bool GetBoundBox(mgVu0FBOX& box) const { return box = {}, true; }
    Link<CMapObject> GetModel() const { return nullptr; }
    int DrawShadowMap() const { return 0; }

    /// Plays a clip of its engine object; one that is missing changes nothing.
    void SetMotion(std::string_view motion, MTN flags);
    /// 1 when it was drawn.
    int Draw() override;
    int DrawDirect() override { return Draw(); }

    std::string name;
    MDS_TBIT type{};
    /// The hours between which it is drawn; all day when they are equal.
    float st = 0.0f, et = 0.0f;
    Link<StageMapPiece> stageMapPiece;
};

}  // namespace kx

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "field/object/gimmick/func_point_mngr.hpp"
#include "port/frame/object_frame.hpp"
#include "port/vu0_vector.hpp"

namespace kx {

class CMapPiece;
class CObjAnime;
class StageMapParts;
struct CObjAnimeEnv;

/// A kind of map object as the map text defines it, or a copy of one that is placed on the map.
class CMapParts : public CObjectFrame {
public:
    /// The bits of `move_flag`.
    static constexpr int MV_NX = 1, MV_NZ = 2, MV_PX = 4, MV_PZ = 8;

    CMapParts() { InitMapParts(); }

    void InitMapParts();
    void InitFrame() override { InitMapParts(); }
    /// Shares the pieces, the points and the animations.
    Ref<CMapParts> ShallowCopy() const { return MakeRef<CMapParts>(*this); }
    /// With points of its own. It shares the pieces unless `ownPieces`, and only then can have its animations bound.
    Ref<CMapParts> Copy(bool ownPieces, bool assignFuncAnime) const;

    const std::string& GetName() const { return name; }
    void SetName(std::string text) { name = std::move(text); }
    const std::string& GetPartsName() const { return parts_name; }
    void SetPartsName(std::string text) { parts_name = std::move(text); }
    const std::string& GetPartsID() const { return parts_id; }
    void SetPartsID(std::string text) { parts_id = std::move(text); }
    bool IsEmpty() const { return name.empty(); }

    const std::vector<Ref<CMapPiece>>& GetPieceList() const { return PieceList; }
    /// Ignores null.
    void AddPiece(Ref<CMapPiece> piece);
    Ref<CMapPiece> SearchPiece(std::string_view pieceName) const;

    /// Whether its engine object exists.
    bool IsBuilt() const { return stageMapParts; }
    void StageAttachParts(StageMapParts& parts);
    /// Binds its fires, flares and effects to the children of its engine object.
    void AttachFire();

    /// Makes no box: a part has one only if its owner sets it.
    int CreateBoundBox() { return BBoxFlag = false, 0; }
    /// In the world; false and an empty box without one.
    bool GetBoundBox(mgVu0FBOX& box) const;

    /// One animation for each animation point. Always 1.
    int AssignFuncAnime();
    virtual void AnimeStep(const CFuncPointCheck& check, const CObjAnimeEnv* env);
    /// Switches its fires, flares, effects and lights by the hour.
    void StepFuncPoint(const CFuncPointCheck& check);

    float GetClipDist() override;
    void DrawStep(float step) override;
    /// The number of pieces drawn.
    int Draw() override { return DrawSub(false); }
    int DrawDirect() override { return DrawSub(true); }

    std::string name;        // of the place
    std::string parts_name;  // of the kind of part
    std::string parts_id;    // empty for most
    std::vector<Ref<CMapPiece>> PieceList;
    bool BBoxFlag = false;
    mgVu0FBOX BBox;
    CFuncPointMngr FuncPointMngr;
    /// The directions in which it may be pushed.
    int move_flag = 0;
    /// Drawn with a default light set in place of the map's.
    bool light_off = false;
    bool anime_stop = false;
    std::vector<Ref<CObjAnime>> ObjAnime;
    /// No group hides it in this frame.
    bool rect_draw = true;
    CFuncPointCheck FuncCheck;
    Link<StageMapParts> stageMapParts;

private:
    int DrawSub(bool direct);
    void ApplyLightPoints() const;
};

struct PartsGroupData {
    Ref<CMapParts> parts;

    void Initialize() { parts = nullptr; }
};

/// Placed parts that are hidden together.
struct CPartsGroup {
    std::string name;
    /// Hides them until it is 0 again.
    int draw_off = 0;
    /// Hides them for one frame.
    bool draw_off_camera = false;
    std::vector<PartsGroupData> Data;

    void Initialize() { *this = {}; }
    void Add(PartsGroupData entry) { Data.push_back(std::move(entry)); }
    bool IsEmpty() const { return name.empty(); }
};

/// A box of the map, with the placed parts that go with it.
struct CDrawRectParts {
    mgVu0FBOX rect;
    bool flag = false;  // in use
    bool draw_flag = false;
    std::vector<Ref<CMapParts>> list;

    void Initialize() { *this = {.rect = rect}; }
};

}  // namespace kx

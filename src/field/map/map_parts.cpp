/*
 * Keeps a map part's pieces, function points and animations, and draws the part through its
 * pieces. A part is initialised or copied, then attached to its engine object, and only after that
 * can its fires be bound. DrawSub sets up the part's light, lends its opacity to each piece, draws
 * them and puts the opacity back. Pieces may be shared between copies, so what drawing changes in
 * them must not outlast the call.
 */
#include "field/map/map_parts.hpp"

#include "field/map/map_piece.hpp"
#include "field/map/mapfunc.hpp"
#include "field/map/stage/stage_map_parts.hpp"
#include "field/object/gimmick/obj_anime.hpp"
#include "port/mglib.hpp"

namespace kx {
namespace {

Vec3 Rgb(Color color) { return color.vector(); }

// The ambient's alpha is carried over, as light points change only its colour.
void SetAmbientRgb(Vec3 rgb) { mglib::mgSetAmbient({rgb.r, rgb.g, rgb.b, mglib::mgGetAmbient().a}); }

}  // namespace

void CMapParts::InitMapParts() {
    InitObjectFrame();
    name = parts_name = parts_id = {};
    PieceList.clear();
    ObjAnime.clear();
    FuncPointMngr.Initialize();
    FuncCheck.Initialize();
    rect_draw = true;
    light_off = anime_stop = BBoxFlag = false;
    move_flag = 0;
    BBox = {};
    stageMapParts = nullptr;
}

Ref<CMapParts> CMapParts::Copy(bool ownPieces, bool assignFuncAnime) const {
    // The shallow copy has its own list but the same pieces and points behind it; the points are
    // replaced at once, the pieces only on request.
    const Ref<CMapParts> copy = ShallowCopy();
    FuncPointMngr.Copy(copy->FuncPointMngr);
    if (!ownPieces) return copy;
    for (Ref<CMapPiece>& piece : copy->PieceList) {
        // The new piece takes the place of the shared one in the copy's list, and the source part
        // keeps the old one. It has no engine object, so it draws nothing until one is attached.
        const Ref<CMapPiece> shared = std::exchange(piece, MakeRef<CMapPiece>());
        shared->Copy(*piece);
    }
    // This comes last, so that the copy already holds its own points and pieces when the
    // animations are bound to it.
    if (assignFuncAnime) copy->AssignFuncAnime();
    return copy;
}

void CMapParts::AddPiece(Ref<CMapPiece> piece) {
    if (piece) PieceList.push_back(std::move(piece));
}

Ref<CMapPiece> CMapParts::SearchPiece(std::string_view pieceName) const {
    const auto found = std::ranges::find(PieceList, pieceName, &CMapPiece::name);
    return found != PieceList.end() ? *found : nullptr;
}

void CMapParts::StageAttachParts(StageMapParts& parts) {
    stageMapParts = &parts;
    StageAttachNode(parts.node);
}

void CMapParts::AttachFire() {
    // Needs the node from StageAttachParts; before that the call does nothing.
    if (stageNode) FuncPointMngr.AttachTransform(*stageNode);
}

bool CMapParts::GetBoundBox(mgVu0FBOX& box) const {
    box = {};
    if (BBoxFlag) mg_calc::mgApplyMatrix(box, GetLWMatrix(), BBox);
    return BBoxFlag;
}

int CMapParts::AssignFuncAnime() {
    for (const Ref<CFuncPoint>& point : FuncPointMngr.Points(FP_TYPE::ANIME)) {
        // Adds to the list without emptying it, so a second call would give each animation point a
        // second animation.
        ObjAnime.emplace_back(MakeRef<CObjAnime>())->AssignFuncAnime(point, this);
    }
    return 1;
}

void CMapParts::AnimeStep(const CFuncPointCheck& check, const CObjAnimeEnv* env) {
    if (!anime_stop) mapfunc::StepAnimations(ObjAnime, check, env);
}

void CMapParts::StepFuncPoint(const CFuncPointCheck& check) {
    for (const FP_TYPE type : {FP_TYPE::FIRE, FP_TYPE::FLARE, FP_TYPE::START, FP_TYPE::LIGHT}) {
        FuncPointMngr.UpdateFlag(type, &check);
    }
}

float CMapParts::GetClipDist() {
    if (DrawFlag.DistClipType == CObjectDrawFlag::DCLIP_CENTER) return CObjectFrame::GetClipDist();
    // In the part's own space the box is aligned with the axes, so comparing coordinates is
    // enough. For a box from -1 to 1 and a camera at (5, 3, 0), the excess is 4, 2 and -1, and the
    // result is 4: the largest excess, not the straight distance. Inside the box it is 0.
    const Vec3 camera =
        mg_calc::mgApplyMatrixW1(mg_calc::mgInverseMatrix(GetLWMatrix()), mglib::mgGetDrawManager().GetCameraPos());
    const Vec3 outside = glm::max(camera - BBox.max, BBox.min - camera);
    return std::max({outside.x, outside.y, outside.z, 0.0f});
}

void CMapParts::DrawStep(float step) {
    if (step <= 0.0f) return;
    CObjectFrame::DrawStep(step);
    for (const Ref<CMapPiece>& piece : PieceList) piece->DrawStep(step);
}

void CMapParts::ApplyLightPoints() const {
    // Parallel lights take the slots from the last one down. When the slots run out, further ones
    // are passed over, but ambient points still count.
    int slot = MG_DIRLIGHT_NUM - 1;
    for (const Ref<CFuncPoint>& point : FuncPointMngr.Points(FP_TYPE::LIGHT)) {
        const auto light = point->light_data();
        if (!point->work_flag() || !light) continue;
        const Vec3 color = Rgb(light->color) * mapfunc::GetLightAnimeWeight(*point, FuncCheck.anm_cnt);
        switch (light->type) {
            case FP_LTYPE::PARA:
                if (slot < 0) break;
                mglib::mgSetLight(slot--, engine::Normalized(GetWorldDir(point->GetFuncPos())),
                                  {color.r, color.g, color.b, 0.0f});
                break;
            // The order of the points matters: AMB discards the ambient colour built up so far,
            // while the two cases below work on it.
            case FP_LTYPE::AMB: SetAmbientRgb(color); break;
            case FP_LTYPE::AMB_ADD: SetAmbientRgb(Rgb(mglib::mgGetAmbient()) + color); break;
            case FP_LTYPE::DEC: SetAmbientRgb(Rgb(mglib::mgGetAmbient()) * Rgb(light->color)); break;
            default: break;
        }
    }
}

int CMapParts::DrawSub(bool direct) {
    if (!PreDraw()) {
        if (stageMapParts) stageMapParts->Draw(false);
        return 0;
    }
    mgCDrawManager& manager = mglib::mgGetDrawManager();
    // Pushed before the light points are applied and popped after the last draw, so the whole part
    // is drawn under it.
    const Ref<mgLightInfo> before = light_off ? manager.PushLightInfo(MakeRef<mgLightInfo>(), false) : nullptr;
    if (HasAny(FuncPointMngr.GetFuncStatus(), FUNC_ST::LIGHT)) ApplyLightPoints();

    const float alpha = ObjAlpha * GetFadeAlpha();
    int drawn = 0;
    for (const Ref<CMapPiece>& piece : PieceList) {
        piece->ResetDrawOffFlag(xobject::TIME_DRAW_OFF);
        if (!mapfunc::CheckTime(FuncCheck.time, piece->st, piece->et)) piece->SetDrawOffFlag(xobject::TIME_DRAW_OFF);
        // The piece's own opacity is saved and restored: 0.8 in a part at 0.5 is drawn at 0.4 and
        // then is 0.8 again. Otherwise it would fade further with every draw.
        const float ownAlpha = std::exchange(piece->ObjAlpha, piece->ObjAlpha * alpha);
        drawn += direct ? piece->DrawDirect() : piece->Draw();
        piece->ObjAlpha = ownAlpha;
    }
    if (stageMapParts) stageMapParts->Draw(true);
    manager.PopLightInfo(before);
    return drawn;
}

}  // namespace kx

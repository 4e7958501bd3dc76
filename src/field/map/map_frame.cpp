/*
 * Runs the per-frame side of a map. PreDraw picks the parts to show and leaves them in
 * DrawPartsList, which DrawSub then walks, so it has to come first in the frame. Animations,
 * events and sounds work instead from the map's own function points and from the table of parts
 * that have such points, whatever was chosen for drawing. Drawing, animation and sound build their
 * check from the same clock, so their conditions on the hour agree within a frame.
 */
#include "field/map/i_stage_map.hpp"
#include "field/map/map.hpp"
#include "field/map/map_piece.hpp"
#include "field/map/mapfunc.hpp"
#include "field/object/gimmick/obj_anime.hpp"
#include "port/mglib.hpp"

// What a map does each frame: drawing, animations, events and sounds.
namespace kx {
namespace {

constexpr int kOwnPoint = -1;

/// Takes the changes that a part's light points make, so that they do not reach the next part.
const Ref<mgLightInfo>& local_light() {
    static const Ref<mgLightInfo> light = MakeRef<mgLightInfo>();
    return light;
}

bool Has(const CFuncPointMngr& points, FUNC_ST function) { return HasAny(points.GetFuncStatus(), function); }

}  // namespace

int CMap::PreDraw(Vec3 /*position*/) {
    // Cleared before the screen test, so that a map that has gone out of view does not draw the
    // parts of the frame before. Returning there also leaves the fades unstepped and a requested
    // fade reset pending.
    if (DrawPartsList) DrawPartsList->clear();
    if (bbox_flag && !mglib::mgInsideScreen(BBox)) return 0;
    const CFuncPointCheck check = CreateFuncCheck();
    for (const FP_TYPE type : {FP_TYPE::FIRE, FP_TYPE::BLUR, FP_TYPE::FLARE, FP_TYPE::LIGHT, FP_TYPE::START}) {
        FuncPointMngr.UpdateFlag(type, &check);
    }
    if (!DrawPartsList) return 0;

    // `rect_draw` is worked out afresh: on for the whole table, then off for the members of hidden
    // groups. `draw_off_camera` hides its group for one frame and is cleared here, while
    // `draw_off` hides it for as long as it is not 0.
    for (const Ref<CMapParts>& parts : GetPlaceParts(PTS::VIEW)) parts->rect_draw = true;
    for (CPartsGroup& group : PartsGroup) {
        if (group.IsEmpty() || (!group.draw_off_camera && group.draw_off == 0)) continue;
        for (const PartsGroupData& member : group.Data) {
            if (member.parts) member.parts->rect_draw = false;
        }
        group.draw_off_camera = false;
    }
    for (const Ref<CMapParts>& parts : GetPlaceParts(PTS::VIEW)) {
        if (!parts->IsEnable() || !parts->rect_draw) continue;
        DrawPartsList->push_back(parts);
        parts->DrawStep(1.0f);
        parts->StepFuncPoint(check);
    }
    // Waits until the list is complete, so the reset reaches just the parts chosen in this frame.
    // They were already stepped above, hence the second step after the reset. The exchange uses up
    // the request even if the list is empty.
    if (std::exchange(m_blResetAlphaFade, false)) {
        for (const Ref<CMapParts>& parts : *DrawPartsList) {
            parts->ResetAlphaFade();
            for (const Ref<CMapPiece>& piece : parts->PieceList) piece->ResetAlphaFade();
            parts->DrawStep(1.0f);
        }
    }
    return 1;
}

int CMap::DrawSub(bool direct) {
    // The stage map gets the whole table of placed parts, not the chosen ones, and is drawn even
    // while there is no list. What it draws is not in the returned count.
    if (stageMap) stageMap->Draw(GetPlacePartsTable());
    if (!DrawPartsList) return 0;

    mgCDrawManager& manager = mglib::mgGetDrawManager();
    const CFuncPointCheck check = CreateFuncCheck();
    const bool pointLights = Has(FuncPointMngr, FUNC_ST::P_LIGHT);
    int drawn = 0;
    for (const Ref<CMapParts>& parts : *DrawPartsList) {
        parts->FuncCheck = check;
        const Ref<mgLightInfo> before = pointLights ? manager.PushLightInfo(local_light(), true) : nullptr;
        drawn += direct ? parts->DrawDirect() : parts->Draw();
        manager.PopLightInfo(before);
    }
    return drawn;
}

void CMap::AnimeStep(const CObjAnimeEnv* env) {
    const CFuncPointCheck check = CreateFuncCheck();
    // Goes over the table and not the draw list, so a part that PreDraw left out still has its
    // animations stepped.
    for (const Ref<CMapParts>& parts : GetPlaceParts(PTS::FP)) parts->AnimeStep(check, env);
    mapfunc::StepAnimations(ObjAnime, check, env);
}

void CMap::VisitEventPoints(const std::function<bool(const Ref<CFuncPoint>&, int)>& visit) {
    for (const Ref<CFuncPoint>& point : FuncPointMngr.Points(FP_TYPE::EVENT)) {
        if (!visit(point, kOwnPoint)) return;
    }
    if (!PartsEvent) return;
    const PartsTable table = GetPlaceParts(PTS::FP);
    // `index` counts within this table, skipped parts included; it is what GetEvent and GetEvents
    // store as `parts_id`.
    for (int index = 0; index < engine::Count(table); ++index) {
        CMapParts& parts = *table[index];
        if (!Has(parts.FuncPointMngr, FUNC_ST::EVENT) || parts.IsEmpty() || !parts.IsEnable()) continue;
        for (const Ref<CFuncPoint>& point : parts.FuncPointMngr.Points(FP_TYPE::EVENT)) {
            // The point is tied to its part just for the length of the visit, and released even
            // when the visitor ends the walk. Whatever depends on the part's placement must
            // therefore be taken inside `visit`.
            point->SetReference(Link<CObjectFrameBase>(&parts));
            const bool more = visit(point, index);
            point->DeleteReference();
            if (!more) return;
        }
    }
}

Ref<CFuncPoint> CMap::GetEvent(Vec3 position, int action, MapEventInfo& info) {
    info = {};
    Ref<CFuncPoint> best;
    float bestDistance = 0.0f;
    DRAW_MARK mark = DRAW_MARK::NONE;
    VisitEventPoints([&](const Ref<CFuncPoint>& point, int partsId) {
        std::optional<MapEventInfo> found;
        float distance = 0.0f;
        const bool hit = xmap::CheckFuncEvent(point, position, action, found, distance, 1.0f);
        if (!found) return true;
        const bool ofParts = partsId != kOwnPoint;
        if (ofParts) found->parts_id = partsId;
        // The mark is gathered apart from the best hit: the last point visited that has one wins,
        // not the nearest. One of the map's own points counts here just when it is in range
        // without being triggered.
        if (found->draw_mark != DRAW_MARK::NONE && (ofParts || !hit)) mark = found->draw_mark;
        // The comparison is strict, so on a tie the point visited first stays. With distances 4, 2
        // and 2, the second point is returned.
        if (hit && (!best || distance < bestDistance)) {
            found->tr_box_id = point->event_data()->union_data;
            info.Copy(*found);
            best = point;
            bestDistance = distance;
        }
        return true;
    });
    // Replaces the mark that came along with the best point, and also reports one when nothing was
    // triggered.
    info.draw_mark = mark;
    return best;
}

int CMap::GetEvents(Vec3 position, int action, std::span<Ref<CFuncPoint>> func_tbl, std::span<MapEventInfo> ev_info_tbl,
                    float range) {
    // The shorter table sets the limit: with 8 and 5 entries, at most 5 events are stored. They
    // stand in the order of the visit, not by distance, and the walk ends once the room is used
    // up.
    const int room = std::min(engine::Count(func_tbl), engine::Count(ev_info_tbl));
    int count = 0;
    VisitEventPoints([&](const Ref<CFuncPoint>& point, int partsId) {
        if (count >= room) return false;
        std::optional<MapEventInfo> found;
        float distance = 0.0f;
        if (!xmap::CheckFuncEvent(point, position, action, found, distance, range)) return true;
        if (partsId != kOwnPoint) found->parts_id = partsId;
        func_tbl[count] = point;
        ev_info_tbl[count++] = *found;
        return true;
    });
    return count;
}

int CMap::GetSeSrcVolPan(std::span<int> se_no, std::span<float> vol, std::span<float> pan) {
    const CFuncPointCheck check = CreateFuncCheck();
    // The map's own points need no transform, hence the identity matrix; those of a part are taken
    // through its world matrix. The running count is handed on, so that after 3 sounds from the
    // map the first part continues at entry 3.
    int count = mapfunc::GetSeSrcVolPan(Mat4(1.0f), FuncPointMngr, check, se_no, vol, pan, 0);
    for (const Ref<CMapParts>& parts : GetPlaceParts(PTS::FP)) {
        if (!parts->IsEnable() || !Has(parts->FuncPointMngr, FUNC_ST::SOUND)) continue;
        count += mapfunc::GetSeSrcVolPan(parts->GetLWMatrix(), parts->FuncPointMngr, check, se_no, vol, pan, count);
    }
    return count;
}

}  // namespace kx

/*
 * Answers questions about the ground, side walls and floor attributes for moving characters, on
 * top of the casts in move. The ground functions share FindSurface and differ in where the ray
 * starts and which way it runs, which decides whether the lowest or the highest polygon wins. The
 * slip check builds on the side wall probe, and the floor functions read the polygon underfoot.
 */
#include "field/object/collision/kx_move.hpp"

#include "field/map/kx_mapinfo.hpp"
#include "field/map/map.hpp"
#include "port/conversion.hpp"
#include "port/frame/model_object.hpp"

namespace kx::kx_move {
namespace {

constexpr int kDarkLightNo = 11;
constexpr float kDarkness = 0.6f;
constexpr float kWorldFieldMoveRate = 1.5131578f;

/// The height of the first polygon on the way from `fromY`, `length` up or down.
std::optional<float> FindSurface(const CScene* scene, Vec3 pos, float fromY, float length, Ref<CCPoly>& poly,
                                 COLATR_CHARA_PASS pass = COLATR_CHARA_PASS::CTRLCHR) {
    Vec3 contact;
    // Cleared first, so that a missing scene leaves no polygon from an earlier call.
    poly = nullptr;
    const bool found = scene && move::StageCheckHitVertical(COL_SELECT::CHARA, STAGE_COL_FLAG::Map,
                                                            {pos.x, fromY, pos.z}, length, poly, contact, pass);
    return found ? std::optional(contact.y) : std::nullopt;
}

bool IsGangplank(const CCPoly& poly) { return poly.attr.atari == COLATR_CHARA_ATARI::SHIP_TARAP; }

}  // namespace

bool GetCharaFootColPoly(const CScene* scene, Vec3 pos, Ref<CCPoly>& poly, COLATR_CHARA_PASS pass) {
    constexpr float kRange = 40.0f;
    // The nearest hit counts, so starting below and casting up yields the lowest polygon: for a
    // height of 100 the ray runs from 60 to 140.
    return FindSurface(scene, pos, pos.y - kRange, 2.0f * kRange, poly, pass).has_value();
}

float GetCharaFootPositionY(const CScene* scene, Vec3 pos, float range) {
    Ref<CCPoly> poly;
    // The negative length casts down from above, so the highest ground is met first: for a height
    // of 100 and a range of 20, from 120 to 80.
    return FindSurface(scene, pos, pos.y + range, -2.0f * range, poly).value_or(pos.y);
}

bool CheckPositionY(const CScene* scene, Vec3& pos, CCPoly* poly, float startHeight) {
    constexpr float kDepth = 20000.0f;
    Ref<CCPoly> ground;
    // Without ground the height stays as it was and `poly` is left untouched; only the return
    // value tells.
    pos.y = FindSurface(scene, pos, startHeight, -kDepth, ground).value_or(pos.y);
    if (ground && poly) poly->CopyFrom(*ground);
    return ground != nullptr;
}

float GetPlaceColPoly(const CScene* scene, Vec3 pos, float extra) {
    constexpr float kRange = 60.0f;
    Ref<CCPoly> poly;
    return scene ? FindSurface(scene, pos, pos.y - kRange, extra + 2.0f * kRange, poly).value_or(pos.y) : 0.0f;
}

void Stage_kxGetCPolyAttr(COL_SELECT select, STAGE_COL_FLAG flag, MoveCheckInfo& info, Vec3 pos, float height) {
    const Vec3 top = pos + Vec3(0.0f, height, 0.0f);
    for (const RaycastHit& hit : move::StageCheckHits(select, flag, top, pos, false, COLATR_CHARA_PASS::NONE)) {
        // `info` is never cleared here, so a water mark set earlier stays. If several water
        // polygons are met, the last in the unsorted list gives the position.
        if (CPolyAttrData(hit).atari != COLATR_CHARA_ATARI::WATER) continue;
        info.water = true;
        info.water_pos = Vec4(Conversion::ToKX3Pos(hit.point), 0.0f);
    }
}

Ref<CCPoly> StageMoveCheckGetSideHitPoly(COL_SELECT select, STAGE_COL_FLAG flag, Vec3 old_pos, Vec3 velocity,
                                         float width, bool on_tarap) {
    constexpr float kProbeHeight = 5.0f;
    const Vec3 from = old_pos + Vec3(0.0f, kProbeHeight, 0.0f);
    // The width lengthens the probe only horizontally, while the step counts in full. For a
    // velocity of (3, 0, 4) and a width of 10, the probe runs (6, 0, 8) + (3, 0, 4) = (9, 0, 12).
    const Vec3 to = from + engine::Normalized(velocity) * Vec3(width, 0.0f, width) + velocity;
    RaycastHit hit;
    if (!move::StageCheckHit(select, flag, from, to, hit, true, COLATR_CHARA_PASS::CTRLCHR, on_tarap)) return nullptr;
    return MakeRef<CCPoly>(hit);
}

SlipHit StageMoveCheckSlipHitPoly(COL_SELECT select, STAGE_COL_FLAG flag, Vec3& new_pos, Vec3 old_pos, Vec3 velocity,
                                  float width, bool on_tarap) {
    const auto wall = StageMoveCheckGetSideHitPoly(select, flag, old_pos, velocity, width, on_tarap);
    if (!wall) return SlipHit::None;
    if (wall->attr.atari != COLATR_CHARA_ATARI::STOPSLIP) return SlipHit::Wall;
    // The new height is kept, so a stopped character can still rise or fall.
    new_pos = {old_pos.x, new_pos.y, old_pos.z};
    return SlipHit::Stopped;
}

COLATR_CHARA_FOOT GetFootSoundID(const CMap* map, const CCPoly* poly) {
    // Comes before the stored foot value, so the gangplank sounds of heavy wood whatever it
    // stores. A polygon with Default leaves the choice to the map.
    if (poly && IsGangplank(*poly)) return COLATR_CHARA_FOOT::HeavyWood;
    if (poly && poly->attr.foot != COLATR_CHARA_FOOT::Default) return poly->attr.foot;
    return map ? static_cast<COLATR_CHARA_FOOT>(map->GetDefFootID()) : COLATR_CHARA_FOOT::Default;
}

bool GetShadwoAttr(const CCPoly* poly) { return poly && poly->attr.atari == COLATR_CHARA_ATARI::CHRDARK; }

int GetAttrLightNo(const CCPoly* poly) { return GetShadwoAttr(poly) ? kDarkLightNo : 0; }

void CheckAttrLightChange(int light_no, DirLights& lights, Color& ambient) {
    if (light_no != kDarkLightNo) return;
    constexpr Color kDimming{kDarkness, kDarkness, kDarkness, kDarkness};
    // Both direction and colour are scaled in place, so a second call on the same lights would dim
    // them again, to 0.36.
    for (DirLight& light : lights) light = {light.dir * kDarkness, light.color * kDimming};
    ambient = ambient * kDimming;
    // The dimming colour also scales alpha, which has to be full again for the ambient light.
    ambient.a = kFullIntensity;
}

int CheckFootTarapCollision(const CCPoly* foot, std::span<CCPoly> polys) {
    if (!foot) return 0;
    // Off the gangplank nothing is dropped and the full number returns. The kept polygons stay in
    // order; those behind the returned count hold unspecified values and must not be read.
    const auto dropped = std::ranges::remove_if(polys, [&](const CCPoly& poly) {
        return IsGangplank(*foot) && !IsGangplank(poly) && std::abs(poly.normal().y) < move::kTarapWallNormalY;
    });
    return static_cast<int>(dropped.begin() - polys.begin());
}

float kxCtrlMapMoveRate(int mapNo) { return kx_mapinfo::IsCheckWorldField(mapNo) ? kWorldFieldMoveRate : 1.0f; }

float kxDistVector(const CModelObject* a, const CModelObject* b) {
    return a && b ? glm::distance(a->GetPosition(), b->GetPosition()) : -1.0f;
}

}  // namespace kx::kx_move

/*
 * Takes one object from the hand through its flight to the break, and fades out what is left. Hold
 * hangs the part on the hand, Throw lets it go, and Step advances whichever state m_stat names
 * once a frame. m_tri links the stages: while the object is held its pose is read from the scene
 * node, and from the throw on the node is written from m_tri. SetVelocityByChara belongs between
 * the last HoldStep and Throw, because Throw adds to the velocity it finds.
 */
#include "field/object/gimmick/taru.hpp"

#include "app/game_delta_frame.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character.hpp"
#include "engine/scene/object.hpp"
#include "field/map/map.hpp"
#include "field/map/map_obj_anime_manager.hpp"
#include "field/map/map_parts.hpp"
#include "field/map/map_piece.hpp"
#include "field/object/gimmick/compliance.hpp"
#include "port/conversion.hpp"
#include "port/debug.hpp"
#include "script/script_func.hpp"

namespace kx {
namespace {

// Before rate adjustment, an m_alpha of 1.0 reaches zero on the seventh step, since six steps take
// off only 0.96.
constexpr float kFadePerFrame = 0.16f;
constexpr Vec3 kThrowDrop{0.0f, -2.5f, 0.0f};
constexpr float kJoroRadius = 5.0f;
constexpr float kContactMargin = 0.1f;
// The corners lie about 5 units from the origin and average to zero, so the origin is the centre
// of the triangle.
constexpr CBoundTriangle::Vertices kCarriedShape = {{{0.0f, 0.0f, 5.0f}, {4.33f, 0.0f, -2.5f}, {-4.33f, 0.0f, -2.5f}}};

struct ThrowSpeed {
    float horizontal, vertical;
};
constexpr ThrowSpeed kThrowSpeeds[] = {
    {4.2091947f, -1.0297533f},
    {7.2278466f, -1.9676467f},
    {4.5598984f, -3.0300534f},
    {4.1180143f, -1.2578766f},
};

/// Hides a part that has faded out, and leaves its piece opaque for the next time.
void PutAway(Link<CMapParts>& parts, Link<CMapPiece>& piece) {
    // Both links are references, so the caller's own members are cleared as well and the fade is
    // not applied to them again.
    if (parts) parts->Disable();
    if (piece) piece->SetObjAlpha(1.0f);
    parts = nullptr;
    piece = nullptr;
}

/// Another can grows where one was taken.
void Regrow(CMapParts& can) {
    const auto anime = ScriptFunc::GetMapObjAnimeManager().GetNotusedAnime();
    if (!anime) return;
    anime->mAnimeType = CMapObjectAnime::MAP_ANIME::MAP_ANIME_JORO;
    anime->mObject = &can;
    anime->mNext = Vec3(1.0f);
    anime->mSpeed = GameDeltaFrame::MOTSPEED_ADJUSTRATE(12.0f);
    anime->mMaxSpeed = 0.1f;
    anime->mStopTime = GameDeltaFrame::TIMESPEED_ADJUSTRATE(180);
}

}  // namespace

void CTaru::Init() {
    // The follower is looked up through m_taru_parts, so it has to go before the link is cleared
    // below. On the call from the constructor there is no part and no fragment yet, and both steps
    // do nothing.
    DeleteReference(m_taru_parts);
    RestoreFragments();
    m_stat = BRL::BRL_NULL;
    m_typ = HoldObjType::Taru;
    m_alpha = 0.0f;
    m_pause = false;
    m_taru_parts = m_taru_parts_old = nullptr;
    m_taru_piece = m_taru_piece_old = nullptr;
    m_hold_transform = nullptr;
    m_tri.Init();
    m_tri.SetTriVertex(kCarriedShape);
    m_tri.SetVertexDist();
}

Link<engine::Object> CTaru::Node() const { return m_taru_parts ? m_taru_parts->stageNode : nullptr; }

Vec3 CTaru::GetPosition() const {
    // The can stays in one piece when it opens, so its node gives the position in every state. The
    // others are the mean of their fragments once broken.
    if (m_typ != HoldObjType::Joro) {
        if (m_stat == BRL::BRL_BROKEN) return FragmentCentre();
        if (m_stat == BRL::BRL_NULL || !m_taru_parts) return {};
    }
    const auto node = m_hold_transform ? m_hold_transform : Node();
    if (!node) Debug::Log("m_taru_parts = zero");
    return node ? Conversion::ToKX3Pos(node->position()) : Vec3();
}

void CTaru::Step() {
    // A pause stops the fade along with the movement.
    if (m_pause) return;
    switch (m_stat) {
        case BRL::BRL_NULL: return;
        case BRL::BRL_HOLD: HoldStep(); break;
        case BRL::BRL_FLY: FlyStep(); break;
        case BRL::BRL_BROKEN: m_typ == HoldObjType::Joro ? BrokenStepJoro() : BrokenStep(); break;
    }
    StepFade();
}

// One counter serves two fades: the crash piece while the state is BRL_BROKEN, and otherwise the
// previous object's piece. Values above 1 are clamped to full opacity, so a count that starts at 8
// stays opaque until it drops below 1.
void CTaru::StepFade() {
    m_alpha = std::max(0.0f, m_alpha - GameDeltaFrame::MOTSPEED_ADJUSTRATE(kFadePerFrame));
    const bool broken = m_stat == BRL::BRL_BROKEN;
    if (const auto piece = broken ? m_taru_piece : m_taru_piece_old) piece->SetObjAlpha(engine::Clamp01(m_alpha));
    if (m_alpha > 0.0f) return;
    if (broken) {
        PutAway(m_taru_parts, m_taru_piece);
        m_stat = BRL::BRL_NULL;
    }
    PutAway(m_taru_parts_old, m_taru_piece_old);
    // From here HoldStep and GetPosition fall back to the part's own node, which follows the hand
    // by itself.
    m_hold_transform = nullptr;
}

void CTaru::SetReference(const CMapParts* parts, const mgCFrame* frame) {
    if (!parts || !parts->stageNode) return;
    // An earlier follower is removed first, so a part does not end up with two. With a null frame
    // this call therefore only detaches.
    DeleteReference(parts);
    if (!frame || !frame->stageNode) return;
    const auto follower = parts->stageNode->Add<Compliance>();
    // Multiplied by the frame's present rotation, this offset gives back the part's present
    // rotation.
    follower->offset_rotation = parts->stageNode->rotation() * glm::inverse(frame->stageNode->rotation());
    follower->affect_display = true;
    follower->target = frame->stageNode;
}

void CTaru::DeleteReference(const CMapParts* parts) {
    if (!parts || !parts->stageNode) return;
    if (const auto follower = parts->stageNode->Get<Compliance>()) follower->DestroyNow();
}

void CTaru::Hold(Link<CMapParts> parts, CCharacter* chara) {
    if (!parts || !chara) return;
    // An object that is still fading moves to the old links, so that StepFade can finish it while
    // the new one is already in hand.
    if (m_taru_parts && m_alpha > 0.0f) {
        m_taru_parts_old = m_taru_parts;
        m_taru_piece_old = m_taru_piece;
    }
    m_taru_parts = parts;
    m_stat = BRL::BRL_HOLD;
    m_hitcnt = 0;
    m_tri.Init2();
    // The type has to be known before HoldStep, which takes the can's centre offset from it.
    m_typ = kx_taru::CheckHoldObj(parts);
    const auto holdPiece = kx_taru::GetHoldPiece(parts);
    if (!holdPiece) return;
    holdPiece->Show(false);

    if (m_typ != HoldObjType::Joro) {
        m_alpha = 1.0f;
    } else if (!TakeJoro()) {
        return;
    }
    m_taru_parts->SetDistClipFlag(false);

    const auto model = chara->GetFrame();
    const auto hand = model ? model->SearchFrame("box") : nullptr;
    // Without the frame "box" there is nothing to hang the part on, and everything is reset to
    // BRL_NULL.
    if (!hand) return Init();
    SetReference(m_taru_parts, hand.get());
    m_taru_parts->SetTransMatrix(Mat4());
    // Looks below the hand for a node with the part's name. If there is none, the part's own node
    // is used.
    m_hold_transform = hand->stageNode && Node() ? hand->stageNode->Find(Node()->name) : nullptr;
    // Gives m_tri the pose of the hand at once instead of at the next Step.
    HoldStep();
}

// The can on the map stays; a separate part is what is carried.
bool CTaru::TakeJoro() {
    CMapParts& can = *m_taru_parts;
    // The position is read before InitObjFrameBase and written back after it, so the can keeps its
    // place while its scale goes to zero.
    joro_pos = can.GetPosition();
    can.InitObjFrameBase();
    can.SetPosition(joro_pos);
    can.SetScale(Vec3());
    can.Disable();
    Regrow(can);
    if (const auto piece = can.SearchPiece("joro-a")) piece->Show(true);

    const auto map = mloop::GetMainScene().GetMainMap();
    // From here m_taru_parts is the hand part, while `can` still refers to the one on the map,
    // whose rotation is copied below.
    m_taru_parts = map ? map->GetPlaceParts("p_joro_hand") : nullptr;
    if (!m_taru_parts) return false;
    if (Node() && can.stageNode) Node()->set_rotation(can.stageNode->rotation());
    m_taru_parts->SyncParameterByStage();
    m_taru_parts->Enable();
    if (const auto piece = kx_taru::GetHoldPiece(m_taru_parts)) piece->Enable();
    return true;
}

void CTaru::HoldStep() {
    if (const auto node = m_hold_transform ? m_hold_transform : Node()) {
        m_tri.MovePositionAndRotationAndTriangle(*node, GetCenterOffsetForStage());
    } else if (m_taru_parts) {
        m_tri.SetPositionAndTriangle(*m_taru_parts, Vec3());
    }
}

void CTaru::SetVelocityByChara(int charaId) {
    if (!engine::HasIndex(kThrowSpeeds, charaId)) return;
    const auto [horizontal, vertical] = kThrowSpeeds[charaId];
    // Only the horizontal direction of the hand's motion survives. For charaId 1 and a velocity of
    // (3, -1, 4) the heading is (0.6, 0, 0.8), and the result is about (4.34, -1.97, 5.78).
    const Vec3 heading = engine::Normalized(m_tri.GetVelocity() * Vec3(1.0f, 0.0f, 1.0f));
    m_tri.SetVelocity(heading * horizontal + Vec3(0.0f, vertical, 0.0f));
}

void CTaru::Throw(const CCharacter* chara) {
    if (!chara || !m_taru_parts) return;
    DeleteReference(m_taru_parts);
    m_hold_transform = nullptr;
    // Comes on top of the velocity already set: a vertical speed of -1.97 becomes -4.47.
    // SetVelocityByChara called after this would replace the sum and lose the drop.
    m_tri.AddVelocity(kThrowDrop);
    m_tri.SetHitState(CBoundTriangle::HitState::Earlier);
    m_tri.set_m_speed_limit_mode(CBoundTriangle::SPEED_LIMIT_MODE::SYNTHESIS);
    PoseFromTriangle();
    m_stat = BRL::BRL_FLY;

    // Only the can bounces; the others are tested as a whole and break.
    const bool bounces = m_typ == HoldObjType::Joro;
    m_tri.set_m_collision_enabled(bounces);
    m_tri.set_m_simply(false);
    m_tri.set_m_jacksup(0.0f);
    m_tri.SetHeight(bounces ? kJoroRadius : 0.0f);
    if (bounces) {
        m_alpha = 1.0f;
    } else if (HitCheck1()) {
        // The last move in the hand may already have made contact, and then the object breaks
        // without a step of flight.
        Broken();
    }
}

void CTaru::FlyStep() {
    m_tri.Step();
    PoseFromTriangle();
    // The test comes after the pose is written, because HitCheck1 measures the object from its
    // node.
    if (m_typ == HoldObjType::Joro ? m_tri.CheckBound() : HitCheck1()) Broken();
}

void CTaru::PoseFromTriangle() {
    if (!Node()) return;
    m_tri.TransformSetting(*Node(), GetCenterOffsetForStage());
    m_taru_parts->SyncParameterByStage();
}

// Needs a node; HitCheck2 and HitCheck3 test for one before they call this. An object without
// bounds becomes a sphere of radius 0 at the node's origin.
Vec4 CTaru::BoundingSphere(float scale) const {
    const kx_taru::Sphere sphere = kx_taru::MakeSphereByBounds(*Node());
    if (sphere.empty()) return {Conversion::ToKX3Pos(Node()->position()), 0.0f};
    return {Conversion::ToKX3Pos(sphere.position), sphere.radius * Conversion::KX3METER * scale};
}

bool CTaru::HitCheck1() {
    constexpr int kRadiusDivisions = 4;
    Vec3 displacement;
    if (!HitCheck2(1.0f, 1, kRadiusDivisions, displacement)) return false;
    // The node and m_tri are moved by the same displacement. If only one moved, the next pose
    // written from m_tri would undo the correction.
    Node()->set_position(Node()->position() + Conversion::KX3ToStagePos(displacement));
    m_taru_parts->SyncParameterByStage();
    m_tri.AddPosition(displacement);
    return true;
}

bool CTaru::HitCheck2(float scale, int distanceDivisions, int radiusDivisions, Vec3& displacement) const {
    displacement = {};
    if (!Node()) return false;
    const Vec4 sphere = BoundingSphere(scale);
    const Vec3 centre(sphere);
    const Vec3 backward = LastMoveBackward();
    const Vec3 runUp = engine::Normalized(backward) * sphere.w;

    Vec3 from = centre + backward;
    for (int i = distanceDivisions - 1; i >= 0; --i) {
        const Vec3 to = engine::Lerp(centre + backward, centre, static_cast<float>(i) / distanceDivisions);
        for (int j = 1; j <= radiusDivisions; ++j) {
            Vec3 hitPoint, normal;
            // With four divisions and a radius of 8 the radii tried are 2, 4, 6 and 8, and the
            // first contact ends the search.
            if (kx_taru::CheckCollision4(from + runUp, to, hitPoint, normal, sphere.w * j / radiusDivisions)) {
                // Puts the centre one full radius plus the margin off the surface, however small
                // the sphere that hit. For a radius of 8 that is 8.1 units along the normal.
                displacement = hitPoint + normal * (sphere.w + kContactMargin) - centre;
                return true;
            }
        }
        from = to;
    }
    return false;
}

bool CTaru::Collide() const { return HitCheck3(0.7f, 10); }

bool CTaru::HitCheck3(float scale, int rays) const {
    if (!Node()) return false;
    const Vec4 sphere = BoundingSphere(scale);
    const Vec3 up = Conversion::ToKX3Dir(Node()->up()) * sphere.w;
    for (int i = 0; i < rays; ++i) {
        // The points run from the top of the axis to the bottom with both ends included, so rays
        // must be at least 2. Collide's 10 rays leave nine equal gaps.
        const Vec3 point = engine::Lerp(Vec3(sphere) + up, Vec3(sphere) - up, static_cast<float>(i) / (rays - 1));
        Vec3 hitPoint, normal;
        if (kx_taru::CheckCollision4(point + LastMoveBackward(), point, hitPoint, normal, 0.0f)) return true;
    }
    return false;
}

void CTaru::JoroOff() {
    const auto map = mloop::GetMainScene().GetMainMap();
    const auto hide = [&](std::string_view partsName, std::string_view pieceName) {
        const auto parts = map->GetPlaceParts(partsName);
        const auto piece = parts ? parts->SearchPiece(pieceName) : nullptr;
        if (piece) piece->Show(false);
        return piece != nullptr;
    };
    // Stops at the first part or piece that is not found, and the reset happens only when both
    // have been hidden.
    if (map && hide("p_joro_hand", "joro_hand") && hide("p_jorocrj", "jorocrj")) Init();
}

}  // namespace kx

/*
 * Carries CTaru from the moment of the break until the remains have faded. Broken sends the
 * watering can to OpenJoro and the other kinds to Shatter, which swaps the object for the crash
 * part on the map and gives each fragment a triangle of its own. From then on BrokenStep moves the
 * fragments every frame and sets off a single Burst when enough have landed, while BrokenStepJoro
 * moves the can as one body together with its smoke. Both paths start from the pose and velocity
 * that m_tri had in flight.
 */
#include "app/field/kx_main.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/motion_defs.hpp"
#include "effect/script/effect_script_man.hpp"
#include "engine/core/trace.hpp"
#include "engine/scene/object.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/kx_mapjump.hpp"
#include "field/map/map.hpp"
#include "field/map/map_parts.hpp"
#include "field/map/map_piece.hpp"
#include "field/object/gimmick/taru.hpp"
#include "port/conversion.hpp"
#include "port/debug.hpp"
#include "port/utility.hpp"
#include "save/resume_extension_data.hpp"
#include "sound/front/kx_sound.hpp"
#include "sound/se/snd_mngr.hpp"

namespace kx {
namespace {

// One row of what a kind leaves behind. The can has no row, so Shatter and Burst must not run for
// it; Broken and Step choose its own path.
struct Breakable {
    std::string_view crashParts, crashPiece, fragmentPrefix;
    float jump;    // how high the smallest fragment is kicked at the burst
    float spread;  // how fast the fragments leave the centre
    int sound;
};

/// By HoldObjType.
constexpr Breakable kBreakables[] = {
    {"p_tarucrj", "tarucrj-m", "b_taru", 4.5f, 2.5f, kx_taru::TARU_BREAK_SE_NO},
    {"p_kibakocrj", "kibakocrj-m", "b_hako", 4.0f, 1.0f, kx_taru::KIBAKO_BREAK_SE_NO},
    {"p_tsubocrj", "tsubocrj-m", "b_tsubo", 3.0f, 2.5f, kx_taru::THUBO_BREAK_SE_NO},
};

// What m_alpha counts down from.
constexpr float kFragmentLife = 8.0f;
// At 0.16 a step, before rate adjustment, this lasts about 300 steps, against about 50 for the
// fragments. Only the last few steps of either are seen as a fade.
constexpr float kOpenJoroLife = 48.0f;

constexpr Vec3 kOutOfSight{0.0f, -1024.0f, 0.0f};
constexpr float kBurstKick = 2.5f;
constexpr float kLaunchMargin = 0.01f;
constexpr int kJoroOpenSound = 139;
constexpr CBoundTriangle::Vertices kMeshlessShape = {
    {{0.0f, 0.0f, 0.5f}, {0.433f, 0.0f, -0.25f}, {-0.433f, 0.0f, -0.25f}}};

}  // namespace

void CTaru::Broken() {
    const auto map = mloop::GetMainScene().GetMainMap();
    const bool joro = m_typ == HoldObjType::Joro;
    // Without a map only the can goes on, and it ends in BRL_NULL below. The other kinds keep the
    // state they had.
    if (!m_taru_parts || (!map && !joro)) return;
    engine::trace::Line(engine::trace::Channel::Find, "{} breaks (state {})", m_taru_parts->GetName(),
                        static_cast<int>(m_stat));
    const bool done = map && (joro ? OpenJoro(*map) : Shatter(*map));
    m_stat = done ? BRL::BRL_BROKEN : BRL::BRL_NULL;
}

bool CTaru::Shatter(CMap& map) {
    // The ID has to be recorded now, because m_taru_parts is about to be switched to the crash
    // part.
    ResumeExtensionData::SetDestroyTaru(m_taru_parts->GetPartsID());
    m_taru_parts->SetPosition(kOutOfSight);
    m_taru_parts->Disable();
    m_hold_transform = nullptr;
    m_taru_parts_old = nullptr;
    m_taru_piece = m_taru_piece_old = nullptr;

    const Breakable& kind = engine::At(kBreakables, m_typ);
    // Each kind has a single crash part that is used again for every break, so whatever an earlier
    // break left showing is hidden first.
    for (const Breakable& each : kBreakables) {
        if (const auto parts = map.GetPlaceParts(each.crashParts)) parts->Disable();
    }
    const auto crash = map.GetPlaceParts(kind.crashParts);
    m_taru_piece = crash ? crash->SearchPiece(kind.crashPiece) : nullptr;
    m_taru_parts = m_taru_piece ? crash : nullptr;
    if (!m_taru_parts) return false;
    m_taru_parts->Enable();

    FindFragments(kind.fragmentPrefix);
    // The fragments hang below the crash part, so it must stand at the object's last pose before
    // their centre is taken and they are launched. FindFragments has to come earlier still, to
    // give the loops below their list.
    PoseFromTriangle();
    m_crash_velo = m_tri.GetVelocity();
    Vec3 centre;
    // Each position is divided before it is added, so an empty list leaves the centre at zero
    // without a division by zero.
    for (const Fragment& fragment : m_frm) centre += fragment.t->position() / static_cast<float>(m_frm.size());
    for (Fragment& fragment : m_frm) LaunchFragment(fragment, Conversion::ToKX3Pos(centre));

    m_alpha = kFragmentLife;
    m_taru_piece->SetObjAlpha(1.0f);
    return true;
}

void CTaru::FindFragments(std::string_view prefix) {
    // The nodes may still lie where the last break left them. Putting them back first means that
    // the poses recorded below are the resting ones.
    RestoreFragments();
    const auto parent = m_taru_piece->stageNode;
    for (int number = 1; parent && number <= BRL_FRMNUM; ++number) {
        const std::string name = fmt::format("{}{:02}", prefix, number);
        auto node = parent->Find(name);
        if (!node) node = parent->Find(name + "__n1");
        // The numbers must run on without a gap: with b_taru01, b_taru02 and b_taru04 only the
        // first two are found.
        if (!node) break;
        m_frm.push_back({node, node->localPosition(), node->localScale(), node->localRotation()});
    }
}

void CTaru::RestoreFragments() {
    // The list is emptied before the loop runs, so a second call has nothing to restore. Nodes
    // that are gone are skipped.
    for (const Fragment& fragment : std::exchange(m_frm, {})) {
        if (fragment.t)
            fragment.t->SetLocalTransform(fragment.initial_pos, fragment.initial_rot, fragment.initial_scale);
    }
}

void CTaru::LaunchFragment(Fragment& fragment, Vec3 centre) const {
    CBoundTriangle& triangle = fragment.triangle;
    if (Bounds bounds; Utility::TryGetMeshBounds(bounds, fragment.t)) {
        const Vec3 half = bounds.extents();
        triangle.SetTriVertex({Conversion::ToKX3Pos({0.0f, 0.0f, half.z}),
                               Conversion::ToKX3Pos({-half.x, 0.0f, -half.z}),
                               Conversion::ToKX3Pos({half.x, 0.0f, -half.z})});
        triangle.SetHeight(Conversion::ToKX3PosY(half.y));
        // The corners have z values of half.z, -half.z and -half.z, which average to -half.z / 3.
        // Shifting by that much makes the offset point at the triangle's centre: for a half.z of
        // 0.3 the shift is -0.1.
        fragment.center_offset_for_stage = bounds.center - Vec3(0.0f, 0.0f, half.z / 3.0f);
    } else {
        triangle.SetTriVertex(kMeshlessShape);
        triangle.SetHeight(0.0f);
    }
    triangle.SetVertexDist();
    triangle.MovePositionAndRotationAndTriangle(*fragment.t, fragment.center_offset_for_stage);
    triangle.set_m_speed_limit_mode(CBoundTriangle::SPEED_LIMIT_MODE::SYNTHESIS);

    // A point that starts within a wall is brought out, and flies off it.
    const float clearance = triangle.GetHeight() + kLaunchMargin;
    for (CBoundPoint& point : triangle.GetPoint()) {
        // The test starts a little beyond the centre, on the side away from the point, so that the
        // path to the point passes through the centre.
        const Vec3 start = centre + engine::Normalized(centre - point.m_pos) * clearance;
        Vec3 hitPoint, normal;
        point.m_vel = m_crash_velo;
        if (kx_taru::CheckCollision3(start, point.m_pos, hitPoint, normal, triangle.GetHeight())) {
            point.m_pos = hitPoint + normal * clearance;
            point.m_vel = kx_taru::Reflection(m_crash_velo, normal);
        }
        // Gives the point the same last move as the whole object had. It is set after the
        // correction above, so that being brought out of a wall does not count as movement.
        point.m_oldpos = point.m_pos + LastMoveBackward();
    }
    // Brings the node into line with the points, some of which may just have been moved.
    triangle.TransformSetting(*fragment.t, fragment.center_offset_for_stage);
}

Vec3 CTaru::FragmentCentre() const {
    Vec3 sum;
    for (const Fragment& fragment : m_frm) sum += fragment.triangle.GetPosition();
    return m_frm.empty() ? sum : sum / static_cast<float>(m_frm.size());
}

void CTaru::BrokenStep() {
    int landed = 0;
    for (Fragment& fragment : m_frm) {
        fragment.triangle.Step();
        if (fragment.t) fragment.triangle.TransformSetting(*fragment.t, fragment.center_offset_for_stage);
        // Adds one for each fragment whose state is First after this step. m_hitcnt sums these
        // over the steps, and Hold sets it back to zero.
        landed += fragment.triangle.GetHitState() == CBoundTriangle::HitState::First;
    }
    const auto twoThirdsLanded = [this] { return static_cast<float>(m_hitcnt) >= engine::Count(m_frm) / 1.5f; };
    // Keeps the burst to one: with 12 fragments the limit is 8, and once the total has reached it
    // every later step leaves here. An empty list also leaves here, as 0 >= 0 holds, and Burst
    // relies on that because it needs at least one fragment.
    if (twoThirdsLanded()) return;
    m_hitcnt += landed;
    if (twoThirdsLanded()) Burst();
}

void CTaru::Burst() {
    const Breakable& kind = engine::At(kBreakables, m_typ);
    const Vec3 centre = FragmentCentre();
    const auto sizeOf = [](const Fragment& fragment) { return fragment.triangle.GetDist(); };
    const auto [smallest, largest] = std::ranges::minmax_element(m_frm, {}, sizeOf);
    const float least = sizeOf(*smallest), range = sizeOf(*largest) - least;
    for (Fragment& fragment : m_frm) {
        CBoundTriangle& triangle = fragment.triangle;
        // Runs from 1 for the smallest fragment to 0 for the largest. With sizes from 2 to 6, a
        // fragment of 3 gets 0.75, which for a barrel is a kick of 2.5 * 0.75 * 4.5, about 8.4. If
        // all are the same size nobody is kicked, and only the spread remains.
        const float smallness = range > 0.0f ? 1.0f - (sizeOf(fragment) - least) / range : 0.0f;
        triangle.AddVelocity(triangle.GetNormal() * (kBurstKick * smallness * kind.jump) +
                             engine::Normalized(triangle.GetPosition() - centre) * kind.spread);
    }

    const auto effects = kx_main::GetKxFootEffect();
    if (effects && !kx_mapinfo::IsYamiWorld(kx_mapjump::GetNowMapNo())) {
        effects->CreateEffSpt("たる煙", 0, false, 0);
        // This smoke is placed once and stays there, so its number is not kept, unlike the can's.
        effects->SetScriptVect1(centre, 0, -1);
    }
    snd_mngr::sndSePlay(kx_sound::GetSystemSndID(), kind.sound);
}

bool CTaru::OpenJoro(CMap& map) {
    // Has to be fetched while m_taru_parts is still the part in the hand.
    const auto carried = kx_taru::GetHoldPiece(m_taru_parts);
    if (!carried) return false;
    carried->Disable();
    m_taru_parts = map.GetPlaceParts("p_jorocrj");
    if (!m_taru_parts) return false;
    m_taru_parts->Enable();
    const auto piece = m_taru_parts->SearchPiece("jorocrj");
    if (!piece || !piece->stageNode) {
        Debug::Log("m_taru_parts.SearchPiece(jorocrj) fail");
        return false;
    }
    piece->Enable();
    piece->SetObjAlpha(1.0f);
    piece->SetMotion("開く", MTN::NO_LOOP | MTN::NO_INT);
    m_taru_piece = piece;
    m_alpha = kOpenJoroLife;

    snd_mngr::sndSePlay(mloop::GetMainScene().GetSeBaseID(), kJoroOpenSound);
    if (const auto effects = kx_main::GetKxFootEffect()) m_smell_id = effects->CreateEffSpt("ジョロ煙", 0, true, 0);
    // Places the opened can and its smoke in this same frame. m_stat is not yet BRL_BROKEN here,
    // but GetPosition does not look at the state for a can.
    BrokenStepJoro();
    return true;
}

void CTaru::BrokenStepJoro() {
    m_tri.Step();
    PoseFromTriangle();
    if (const auto effects = kx_main::GetKxFootEffect()) effects->SetScriptVect1(GetPosition(), 0, m_smell_id);
}

}  // namespace kx

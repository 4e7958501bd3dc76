/*
 * Drives the bones of the hanging bridge nearest to the player from a chain of masses and springs.
 * OnChara picks the bridge, finds who is over which segment, sets them on the deck, pushes the
 * planks and tilts the bones; it also wakes Update, which runs the chain and moves the bones by
 * its sag. SetUp must succeed before either does anything. With nobody over the bridge and the
 * planks still, Move hands the bones back, and a later OnChara takes them over again. The chain
 * itself outlives that release.
 */
#include "field/object/gimmick/bridge.hpp"

#include "app/scene/scene.hpp"
#include "chara/character2.hpp"
#include "field/map/map.hpp"
#include "field/map/map_parts.hpp"
#include "field/map/map_piece.hpp"
#include "port/conversion.hpp"
#include "port/utility.hpp"

namespace kx {
namespace {

using namespace kx_wind_forStage;

constexpr int kMostMaps = 32;
constexpr int kMostBridges = 8;

constexpr float kNodeSpacing = 16.0f;
constexpr float kHangerHeight = 6.0f;
constexpr float kDeckSpring = 192.0f;
// A plank weighs 5 * 12.4 = 62 and hangs 6 below its anchor on a spring of rest length 1, so (6 -
// 1) * 12.4 = 62 carries it. Changing the mass, the gravity or kHangerHeight alone would shift the
// resting deck.
constexpr float kHangerSpring = 12.4f;  // holds a plank at height 0

constexpr float kDeckWidth = 150.0f;
constexpr float kFootHeight = 0.04155f * Conversion::KX3METER;  // of a character's position above its feet
constexpr float kSnapHeight = 16.0f;                            // within this of the planks a character is on them
constexpr int kSegmentsSearched = 6;

constexpr float kTiltPerOffset = -0.314f / 42.0f;  // radians for each unit off the centre line
// Where Slack is 1, an offset of about 27 units already reaches this limit.
constexpr float kMostTilt = 0.2f;
constexpr float kTiltFalloff = 1.15f;
constexpr float kSwingFalloff = 1.2f;

using Tilts = std::array<float, CBridge::BNUM>;

/// `tilt` at both bones of a segment, fading away from it for as many bones as there are beyond it.
Tilts SpreadTilt(int segment, float tilt, int bones) {
    // With 6 bones and segment 2, bones 2 and 3 get the full tilt, 1 and 4 get it divided by 1.15,
    // 0 and 5 divided twice. The loop counts the bones on the high side, so only the low side
    // needs an index test.
    Tilts tilts{};
    for (int away = 0; away <= bones - segment - 2; ++away, tilt /= kTiltFalloff) {
        if (segment - away >= 0) tilts[segment - away] = tilt;
        tilts[segment + 1 + away] = tilt;
    }
    return tilts;
}

/// 1 in the middle of the bridge, falling to 0 at `reach` from there.
float Slack(int segment, int bones, float reach) {
    // With 10 bones and a reach of 4.5, segment 4 gives 1 and segment 0 gives 0.5 / 4.5, about
    // 0.11.
    return (reach - std::abs(static_cast<float>(segment + 1) - static_cast<float>(bones) / 2.0f)) / reach;
}

Vec3 Flat(Vec3 v) { return {v.x, 0.0f, v.z}; }

}  // namespace

void CBridge::SetUp(const CMap* map, std::string_view name, CScene* scene) {
    if (!map || name.empty() || !scene) return;
    m_bridge_name = name;
    // Letting go first makes ResetCtrlFrame take the bones afresh even if the nearest part is the
    // same one.
    ExcludeControl();
    if (!ResetCtrlFrame(*scene)) return;
    BuildChain();
    Move();
    setup_flg = true;
}

void CBridge::BuildChain() {
    const int planks = BoneCount();
    m_node.assign(2 * planks, {});
    m_rope.clear();
    // Connect puts the spring back to its default, so SetSpring has to follow it.
    const auto connect = [this](int a, int b, float spring) {
        m_rope.emplace_back().Connect(a, b);
        m_rope.back().SetSpring(spring);
    };
    for (int i = 0; i + 1 < planks; ++i) connect(i, i + 1, kDeckSpring);
    for (int i = 0; i < planks; ++i) {
        const float x = kNodeSpacing * static_cast<float>(i);
        m_node[i] = {.m_pos = {x, 0.0f, 0.0f}, .m_fix = i == 0 || i == planks - 1};
        m_node[planks + i] = {.m_mass = 1.0f, .m_pos = {x, kHangerHeight, 0.0f}, .m_fix = true};
        connect(i, planks + i, kHangerSpring);
    }
}

bool CBridge::ResetCtrlFrame(CScene& scene) {
    const auto player = scene.GetControlChara();
    if (!player || m_bridge_name.empty()) return false;

    std::array<Ref<CMap>, kMostMaps> maps;
    std::array<Ref<CMapParts>, kMostBridges> bridges;
    int count = 0;
    for (const auto& map : std::span(maps).first(scene.GetActiveMap(maps))) {
        count += map->GetPlaceParts(m_bridge_name, bridges, count);
    }
    // The minimum of an empty range could not be dereferenced below.
    if (count == 0) return false;

    const auto nearest = *std::ranges::min_element(std::span(bridges).first(count), {}, [&](const auto& bridge) {
        return mg_calc::mgDistVector2(bridge->GetPosition(), player->GetPosition());
    });
    if (m_controlling_parts != nearest.get()) ChangeControl(nearest.get());
    return !m_born.empty();
}

void CBridge::ChangeControl(CMapParts* parts) {
    ExcludeControl();
    m_controlling_parts = parts;
    const auto piece = parts ? parts->SearchPiece("hasi") : nullptr;
    while (piece && BoneCount() < BNUM) {
        const auto node = Utility::FindTransform(piece->stageNode, fmt::format("b{}", BoneCount() + 1));
        if (!node) break;
        m_born.push_back(
            {node, Conversion::ToKX3Rot(node->localEuler()), node->localPosition(), node->localRotation()});
    }
    // Move and Push index planks by bone, so the counts must agree. Between bridges of equal
    // length the chain is kept, with its current sag and speed.
    if (!m_born.empty() && BoneCount() != PlankCount()) BuildChain();
}

void CBridge::ExcludeControl() {
    // The poses must be restored before m_born, which holds them, is cleared.
    ResetBorn();
    m_born.clear();
    m_sqr.clear();
    m_controlling_parts = nullptr;
}

void CBridge::ResetBorn() {
    for (const Bone& bone : m_born) {
        if (!bone.node) continue;
        bone.node->set_localPosition(bone.initial_pos);
        bone.node->set_localRotation(bone.initial_rot);
    }
}

void CBridge::Update() {
    if (setup_flg && m_stat != BRG_NULL) Move();
}

void CBridge::Move() {
    // All forces are summed before any node moves, so the order of the ropes does not decide who
    // sees an updated position.
    for (HBNODE& node : m_node) node.InitForce();
    for (const HBROPE& rope : m_rope) rope.Update(m_node);
    for (HBNODE& node : m_node) node.Update();
    for (int i = 0; i < BoneCount(); ++i) {
        // The x of a node is only its place along the chain, so it is left out of the bone's
        // shift.
        const Vec3 sag = Conversion::KX3ToStagePos({0.0f, m_node[i].m_pos.y, m_node[i].m_pos.z});
        if (m_born[i].node) m_born[i].node->set_localPosition(m_born[i].initial_pos + sag);
    }
    if (m_num == 0 && IsStop()) {
        ExcludeControl();
        m_stat = BRG_NULL;
    }
}

bool CBridge::IsStop() const {
    // Planks near the ends are not tested: of 12, only 2 to 8 are. With five or fewer the loop is
    // empty and the bridge counts as stopped.
    for (int i = 2; i <= PlankCount() - 4; ++i) {
        if (engine::ToInt(m_node[i].m_velo.y * 10.0f) != 0) return false;
    }
    return true;
}

void CBridge::OnChara(std::span<BRIDGEINFO> charas, CScene* scene) {
    if (!scene || !setup_flg || !ResetCtrlFrame(*scene)) return;
    m_sqr.clear();
    for (int i = 0; i + 1 < BoneCount(); ++i) {
        // GetOnBoard reads these squares, and Move shifts the bones, so they are rebuilt on each
        // call.
        m_sqr.push_back(tkCreateSquareFromSegment(BonePosition(i), BonePosition(i + 1), kDeckWidth));
    }

    std::vector<int> segments;
    m_num = 0;
    for (BRIDGEINFO& chara : charas) {
        const Vec3 feet = chara.pos - Vec3(0.0f, kFootHeight, 0.0f);
        // Everyone gets an entry, -1 included, so that segments and charas share their indices in
        // SetBridgeRotationX.
        const int segment = segments.emplace_back(GetOnBoard(feet));
        chara.on = false;
        if (segment < 0) continue;
        // This counts whoever is over a segment, at whatever height, so a character in mid-jump
        // keeps the bridge simulated without being on it.
        ++m_num;
        m_stat = BRG_MOVE;
        const float deck = tkPerpendicularFoot(BonePosition(segment), BonePosition(segment + 1), feet).y;
        chara.on = std::abs(chara.pos.y - deck) < kSnapHeight;
        if (!chara.on) continue;
        chara.pos.y = deck + kFootHeight;
        chara.velo.y = 0.0f;
        if (chara.swing) Push(segment, chara.swing_amp);
    }
    SetBridgeRotationX(charas, segments);
}

int CBridge::GetOnBoard(Vec3 position) const {
    if (BoneCount() < 3) return -1;
    const float reach = mg_calc::mgDistVector2(3.0f * (BonePosition(0) - BonePosition(1)));
    // The first bone within reach starts a search of at most six segments, and no later bone is
    // tried. With bones 10 apart the reach is 30, so a position 95 along the bridge starts at bone
    // 7 and finds segment 9.
    for (int first = 0; first <= BoneCount() - 3; ++first) {
        if (mg_calc::mgDistVector2(BonePosition(first), position) >= reach) continue;
        for (int segment = first; segment < std::min(engine::Count(m_sqr), first + kSegmentsSearched); ++segment) {
            if (InSquare(m_sqr[segment], position)) return segment;
        }
        break;
    }
    return -1;
}

bool CBridge::InSquare(const Square& square, Vec3 position) {
    constexpr float kMargin = 1.2f;
    return tkInTriangleY(position, tkTriangleScale({square[0], square[1], square[2]}, kMargin)) ||
           tkInTriangleY(position, tkTriangleScale({square[2], square[3], square[0]}, kMargin));
}

void CBridge::SetBridgeRotationX(std::span<BRIDGEINFO> charas, std::span<const int> segments) {
    const int bones = BoneCount();
    Tilts tilts{};
    std::vector<float> offsets(charas.size());
    for (int i = 0; i < engine::Count(charas); ++i) {
        const int segment = segments[i];
        if (segment < 0) continue;
        const Vec3 a = Flat(BonePosition(segment)), b = Flat(BonePosition(segment + 1)), p = Flat(charas[i].pos);
        // The cross product supplies the side of the centre line, so the two edges tilt opposite
        // ways.
        offsets[i] = tkPerpendicularLength(a, b, p) * (glm::cross(b - a, p - a).y < 0.0f ? -1.0f : 1.0f);
        const float tilt = offsets[i] * kTiltPerOffset;

        // Blends the tilt for this segment with that for the nearer neighbour, so that none jumps at a crossing.
        const float along = glm::distance(p, a) / glm::distance(b, a);
        // At 0.75 along, this segment's tilt weighs 0.75 and the next one's 0.25. At a crossing
        // both weigh half, from whichever side it is approached.
        const int neighbour = along > 0.5f ? segment + 1 : segment - 1;
        const Tilts own = SpreadTilt(segment, tilt * Slack(segment, bones, (bones - 1) / 2.0f), bones);
        const Tilts next = neighbour > 0 && neighbour < bones - 1
                               ? SpreadTilt(neighbour, tilt * Slack(neighbour, bones, bones / 2.0f), bones)
                               : Tilts{};
        for (int k = 0; k < bones; ++k) tilts[k] += engine::Lerp(next[k], own[k], 1.0f - std::abs(along - 0.5f));
    }

    // The tilts of all characters are summed by now, so opposite ones can cancel out. The end
    // bones are not turned.
    for (int k = 1; k < bones - 1; ++k) {
        m_born[k].euler.x = std::clamp(tilts[k], -kMostTilt, kMostTilt);
        m_born[k].node->set_localRotation(CalculateRot(k));
    }
    for (int i = 0; i < engine::Count(charas); ++i) {
        // This needs the final tilts, hence the second loop. An offset of 21 with a tilt of -0.157
        // lowers the character by about 3.3.
        if (segments[i] >= 0) charas[i].pos.y += std::sin(m_born[segments[i]].euler.x) * offsets[i];
    }
}

// The factor is 1.55 for 10 planks, 0.425 for 20 and still 0.0875 for the 23 that BNUM allows;
// from 24 on it would change sign and throw the planks upwards.
void CBridge::Push(int segment, float amplitude) {
    const int planks = PlankCount();
    if (!setup_flg || segment < 0 || segment >= planks - 1) return;
    // The longer the bridge, the softer the push.
    Vec3 push(0.0f, -(static_cast<float>(planks) * -0.1125f + 2.675f) * amplitude, 0.0f);
    m_node[segment].AddVelocity(push);
    m_node[segment + 1].AddVelocity(push);

    // With 12 planks, a push on segment 6 reaches three more planks on each side, one on segment 3
    // only one more. The index tests below leave out the fixed end planks.
    const int toNearerEnd = planks / 2 - std::abs(segment - planks / 2);
    for (int away = 1; away <= toNearerEnd / 2; ++away) {
        push /= kSwingFalloff;
        if (segment - away > 0) m_node[segment - away].AddVelocity(push);
        if (segment + 1 + away < planks - 1) m_node[segment + 1 + away].AddVelocity(push);
    }
}

// Taken from the live bone, so it includes the sag that Move last applied.
Vec3 CBridge::BonePosition(int bone) const { return Conversion::ToKX3Pos(m_born[bone].node->position()); }

Quat CBridge::CalculateRot(int bone) const { return Conversion::KX3ToStageRot(m_born[bone].euler); }

}  // namespace kx

/*
 * Shows a found item as a textured quad that makes three ever shorter hops and then fades out.
 * Entry builds the object and resets the state, Draw picks the picture, and Step advances the hop
 * or the fade. Position and tint are kept in game units here, and ApplyIconObject copies them to
 * the object. Draw has no effect before Entry, since there is no quad yet.
 */
#include "field/object/gimmick/find_item_control.hpp"

#include "app/app.hpp"
#include "effect/object/billboard.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/object.hpp"
#include "port/conversion.hpp"
#include "port/utility.hpp"
#include "script/event_etc.hpp"

namespace kx {
namespace {

using STAT = CFindItemControl::STAT;

constexpr float kHalfSize = 4.5f;
constexpr float kRise = 16.0f;
constexpr int kFullTint = 128;
constexpr int kSmallItem = 291;
constexpr float kSmallScale = 0.6666667f;

// Times are sixtieths of a second.
struct Hop {
    STAT state;
    float gravity;
    float flight;
    int duration;
    STAT next;
};
constexpr Hop kHops[] = {
    {STAT::JUMP_1, -0.7f, 12.0f, 13, STAT::JUMP_2},
    {STAT::JUMP_2, -0.5f, 7.0f, 8, STAT::JUMP_3},
    {STAT::JUMP_3, -0.3f, 5.0f, 6, STAT::FADEOUT},
};
constexpr int kFadeTime = 40;

// The order must match the corners in MakeQuad: left top, left bottom, right bottom, right top.
// The left corners take the edge at w.
std::vector<Vec2> CornerUvs(float u, float v, float w, float h) { return {{w, h}, {w, v}, {u, v}, {u, h}}; }

Ref<engine::Mesh> MakeQuad() {
    const auto corner = [](float x, float y) { return Conversion::KX3ToStagePos(Vec3(x, y, 0.0f) * kHalfSize); };
    const auto mesh = MakeRef<engine::Mesh>();
    mesh->SetVertices({corner(-1, 1), corner(-1, -1), corner(1, -1), corner(1, 1)});
    mesh->SetUvs(CornerUvs(0.0f, 0.0f, 1.0f, 1.0f));
    mesh->SetTriangles({0, 2, 1, 2, 0, 3});
    mesh->RecalculateNormals();
    return mesh;
}

}  // namespace

void CFindItemControl::Initialize() {
    // The object has to be destroyed while m_GameObj still refers to it. The reset below also
    // drops the scene, so Step does nothing until SetScene is called again.
    Destroy();
    *this = {};
}

bool CFindItemControl::Entry(int item, Vec3 position) {
    item_no = item;
    pos = spos = position;
    npos = position + Vec3(0.0f, kRise, 0.0f);
    col = {kFullTint, kFullTint, kFullTint, kFullTint};
    ctrl_mode = STAT::JUMP_1;
    counter = 0;

    Destroy();
    m_GameObj = engine::Object::Create("FindItemIcon");
    m_Mesh = m_GameObj->Add<engine::MeshFilter>()->mesh = MakeQuad();
    m_Material = engine::Material::Create("btsprite");
    m_GameObj->Add<engine::MeshRenderer>()->set_material(m_Material);
    m_GameObj->Add<Billboard>();
    Utility::ForRenderQueue::SetOffset(m_GameObj, Utility::ForRenderQueue::RenderQueueOffset::Effect);
    // Places and tints the icon at once, without waiting for the first Step.
    ApplyIconObject();
    return true;
}

void CFindItemControl::Draw(const Ref<engine::Texture>& texture, float u, float v, float w, float h) {
    if (!m_GameObj || !texture) return;
    m_Mesh->SetUvs(CornerUvs(u, v, w, h));
    m_Material->set_mainTexture(texture);

    Vec3 scale(item_no == kSmallItem ? kSmallScale : 1.0f);
    const Vec2 pixels = Vec2(w - u, h - v) * Vec2(texture->width(), texture->height());
    // The longer side keeps its size and the other shrinks to the picture's proportions: 64 by 32
    // pixels gives a y scale of 0.5.
    if (pixels.x > pixels.y) scale.y *= pixels.y / pixels.x;
    if (pixels.x < pixels.y) scale.x *= pixels.x / pixels.y;
    m_GameObj->set_localScale(scale);
}

void CFindItemControl::Step() {
    if (!scene) return;
    const int ticksPerStep = static_cast<int>(App::FrameRate60);
    const auto moveOnAfter = [&](int ticks, STAT next) {
        // Durations are converted from ticks to steps. With 2 ticks to a step, the fade's 40 ticks
        // are 20 steps, and the 21st call moves on.
        if (++counter <= engine::Divide(ticks, ticksPerStep)) return false;
        ctrl_mode = next;
        counter = 0;
        return true;
    };

    if (const Hop* hop = std::ranges::find(kHops, ctrl_mode, &Hop::state); hop != std::end(kHops)) {
        // The counter is read before moveOnAfter raises it, so a hop's first step is computed for
        // time 0.
        pos = EventETC::CalcPosParabolicJump(spos, npos, hop->gravity, hop->flight / ticksPerStep, counter);
        // The next hop starts where this one ended, while npos stays the target of all three.
        if (moveOnAfter(hop->duration, hop->next)) spos = pos;
    } else if (ctrl_mode == STAT::FADEOUT) {
        // With 2 ticks to a step this takes off about 6 of the 128 each time.
        col.w -= kFullTint / engine::Divide(kFadeTime, ticksPerStep);
        if (moveOnAfter(kFadeTime, STAT::STANDBY)) Destroy();
    } else {
        ctrl_mode = STAT::STANDBY;
    }
    ApplyIconObject();
}

void CFindItemControl::Destroy() {
    if (m_GameObj) m_GameObj->Destroy();
    // Cleared so that IsActive turns false and later Draw and ApplyIconObject calls return early.
    m_GameObj = nullptr;
}

void CFindItemControl::ApplyIconObject() const {
    if (!m_GameObj) return;
    m_Material->SetColor("_TintColor", Color::FromVector(Vec4(col.x, col.y, col.z, col.w) / kFullIntensity));
    m_GameObj->set_localPosition(Conversion::KX3ToStagePos(pos));
}

}  // namespace kx

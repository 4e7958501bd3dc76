/*
 * Turns widget quads into world-space meshes that share a look, then draws them in order. Add
 * transforms and clips a widget and appends it to a batch that BatchFor picks so that overlapping
 * widgets keep their order. Finish moves the batches into draw calls, reusing meshes from the
 * picture before, and Draw submits those calls each time it runs. Widgets must therefore be added
 * back to front, and they show only after Finish.
 */
#include "engine/ui/ui_batcher.hpp"

#include "engine/render/graphics.hpp"

namespace engine {
namespace {

constexpr std::string_view kShader = "Touch/GUI";
constexpr int kFirstQueue = 3000;

struct Corner {
    Vec3 position;
    Vec2 uv;
    Color color;
};

/// A quad, and what is left of it after clipping: each of the four edges adds at most one corner.
struct Polygon {
    std::array<Corner, 8> corners;
    int count = 0;

    void Add(const Corner& corner) {
        if (count < Count(corners)) corners[count++] = corner;
    }
};

/// The part of `polygon` where `side` x (the coordinate on `axis` - `edge`) is not negative.
Polygon Cut(const Polygon& polygon, int axis, float edge, float side) {
    Polygon kept;
    for (int i = 0; i < polygon.count; ++i) {
        const Corner& a = polygon.corners[i];
        const Corner& b = polygon.corners[(i + 1) % polygon.count];
        const float aInside = side * (a.position[axis] - edge);
        const float bInside = side * (b.position[axis] - edge);
        if (aInside >= 0.0f) kept.Add(a);
        // A corner exactly on the edge makes the product 0, so it is kept once above and no second
        // corner is made at the same spot.
        if (aInside * bInside < 0.0f) {
            // The share of the way from a to b at which the edge lies: distances 3 and -1 give 3 /
            // 4 = 0.75.
            const float t = aInside / (aInside - bInside);
            kept.Add({Lerp(a.position, b.position, t), glm::mix(a.uv, b.uv, t), Lerp(a.color, b.color, t)});
        }
    }
    return kept;
}

Polygon Clip(const Polygon& quad, const Rect& clip) {
    return Cut(Cut(Cut(Cut(quad, 0, clip.x, 1.0f), 0, clip.xMax(), -1.0f), 1, clip.y, 1.0f), 1, clip.yMax(), -1.0f);
}

bool Overlap(const Rect& a, const Rect& b) {
    // The comparisons are strict, so widgets that merely share an edge do not overlap and can
    // still join an earlier batch.
    return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

Rect AreaOf(const std::vector<Vec3>& points) {
    // Needs at least one point; Add returns before this when the geometry has none.
    Vec3 low = points.front(), high = low;
    for (const Vec3& point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace

void UIBatcher::Add(const Look& look, const UIGeometry& geometry, const Mat4& toWorld,
                    const std::optional<Rect>& clip) {
    if (geometry.verts.empty()) return;
    m_worldVerts.clear();
    for (const Vec3& vert : geometry.verts) m_worldVerts.push_back(TransformPoint(toWorld, vert));
    const Rect area = AreaOf(m_worldVerts);
    if (!(area.width > 0.0f && area.height > 0.0f) || (clip && !Overlap(area, *clip))) return;

    Batch& batch = BatchFor(look, area);
    batch.areas.push_back(area);
    Polygon polygon;
    for (size_t quad = 0; quad + 4 <= m_worldVerts.size(); quad += 4) {
        polygon.count = 0;
        for (size_t i = quad; i < quad + 4; ++i) polygon.Add({m_worldVerts[i], geometry.uvs[i], geometry.cols[i]});
        if (clip) polygon = Clip(polygon, *clip);

        // Indices count from the polygon's first corner in the batch. A whole quad becomes the fan
        // 0, 1, 2 and 0, 2, 3; one clipped away entirely adds nothing.
        const int first = Count(batch.positions);
        for (int i = 0; i < polygon.count; ++i) {
            batch.positions.push_back(polygon.corners[i].position);
            batch.uvs.push_back(polygon.corners[i].uv);
            batch.colors.push_back(polygon.corners[i].color);
            if (i < 2) continue;
            batch.triangles.push_back(first);
            batch.triangles.push_back(first + i - 1);
            batch.triangles.push_back(first + i);
        }
    }
}

UIBatcher::Batch& UIBatcher::BatchFor(const Look& look, const Rect& area) {
    for (auto batch = m_batches.rbegin(); batch != m_batches.rend(); ++batch) {
        if (batch->look == look) return *batch;
        // Going further back would put the widget beneath this batch, which it should cover, so
        // the search ends and a new batch is opened.
        if (std::ranges::any_of(batch->areas, [&](const Rect& other) { return Overlap(area, other); })) break;
    }
    Batch& batch = m_batches.emplace_back();
    batch.look = look;
    return batch;
}

void UIBatcher::Finish() {
    // Calls that remain keep their mesh and plain material for reuse; those beyond the new count
    // are dropped.
    m_calls.resize(m_batches.size());
    for (int i = 0; i < Count(m_batches); ++i) {
        Batch& batch = m_batches[i];
        DrawCall& call = m_calls[i];
        if (!call.mesh) call = {{}, MakeRef<Mesh>(), Material::Create(kShader)};
        call.look = batch.look;
        call.plainMaterial->set_mainTexture(batch.look.texture);
        call.mesh->SetVertices(std::move(batch.positions));
        call.mesh->SetUvs(std::move(batch.uvs));
        call.mesh->SetColors(std::move(batch.colors));
        call.mesh->SetTriangles(batch.triangles);
    }
    m_batches.clear();
}

void UIBatcher::Draw() {
    int queue = kFirstQueue;
    for (const DrawCall& call : m_calls) {
        // The queue carries the order. A widget's own material is copied afresh, as its owner may change it any time.
        const Ref<Material> material = call.look.material ? call.look.material->Clone() : call.plainMaterial;
        if (call.look.material && call.look.texture) material->set_mainTexture(call.look.texture);
        material->set_renderQueue(queue++);
        graphics::DrawMesh(call.mesh, Mat4(1.0f), material, call.look.layer);
    }
}

}  // namespace engine

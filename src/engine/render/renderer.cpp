/*
 * Provides what a camera needs to draw an object: materials, bounds in the world and geometry. A
 * plain renderer hands over the mesh's own buffers, while a skinned one bends the vertices on the
 * CPU at each Upload into buffers of its own, since other renderers may share the mesh. Its bounds
 * and its vertices both go through BoneToWorld, and so follow the same pose.
 */
#include "engine/render/renderer.hpp"

#include "engine/render/gpu.hpp"
#include "engine/render/running_list.hpp"

namespace engine {

void Renderer::Describe(Class<Renderer>& c) {
    c.Field("materials", &Renderer::m_shared);
    c.Copied(&Renderer::m_own);
}

void Renderer::set_sharedMaterials(Materials materials) {
    m_shared = std::move(materials);
    m_own.list.clear();
}

const Renderer::Materials& Renderer::materials() {
    // An empty list means that no copies exist yet. Null entries are kept, so that material n
    // still belongs to sub-mesh n.
    if (m_own.list.empty()) {
        for (const Ref<Material>& shared : m_shared) {
            const Ref<Material>& own = m_own.list.emplace_back(shared ? shared->Clone() : nullptr);
            if (own) own->name += " (Instance)";
        }
    }
    return m_own.list;
}

// Both lists get the same materials, uncopied, so a later call to materials() clones nothing.
void Renderer::set_materials(Materials materials) { m_shared = m_own.list = std::move(materials); }

Bounds Renderer::bounds() const {
    const Ref<Mesh> drawn = mesh();
    return (drawn ? drawn->bounds() : Bounds()).Transformed(object().worldMatrix());
}

void Renderer::PartBounds(std::vector<Bounds>& into) const { into.push_back(bounds()); }

// There must be a mesh by now, as it is used without a test.
const gpu::Geometry& Renderer::Upload(const Camera&) { return mesh()->Uploaded(); }

void Renderer::OnEnable() { RunningList<Renderer>::Get().Add(*this); }

void MeshFilter::Describe(Class<MeshFilter>& c) { c.Field("mesh", &MeshFilter::mesh); }

Ref<Mesh> MeshRenderer::mesh() const {
    // The filter is remembered once found; until then each call looks again, so one added later is
    // picked up.
    if (!m_filter) m_filter = object().Get<MeshFilter>();
    return m_filter ? m_filter->mesh : nullptr;
}

void SkinnedMeshRenderer::Describe(Class<SkinnedMeshRenderer>& c) {
    c.Base<Renderer>();
    c.Field("mesh", &SkinnedMeshRenderer::sharedMesh);
    c.Field("bones", &SkinnedMeshRenderer::bones);
}

Mat4 SkinnedMeshRenderer::BoneToWorld(std::size_t bone) const {
    // With the object's own matrix, the vertices stay as the mesh has them.
    if (bone >= bones.size() || !bones[bone]) return object().worldMatrix();
    return bones[bone]->worldMatrix() * sharedMesh->skin().bindPoses[bone];
}

Bounds SkinnedMeshRenderer::bounds() const {
    if (!sharedMesh || sharedMesh->boneBounds().empty()) return Renderer::bounds();
    // Starts inside out, so that the first box replaces both corners. The test above ensures there
    // is one.
    Vec3 low(std::numeric_limits<float>::max()), high = -low;
    for (const auto& [bone, box] : sharedMesh->boneBounds()) {
        const Bounds moved = box.Transformed(BoneToWorld(bone));
        low = glm::min(low, moved.min());
        high = glm::max(high, moved.max());
    }
    return Bounds::FromMinMax(low, high);
}

void SkinnedMeshRenderer::PartBounds(std::vector<Bounds>& into) const {
    if (!sharedMesh || sharedMesh->bonePieceBounds().empty()) return Renderer::PartBounds(into);
    for (const auto& [bone, box] : sharedMesh->bonePieceBounds()) into.push_back(box.Transformed(BoneToWorld(bone)));
}

const gpu::Geometry& SkinnedMeshRenderer::Upload(const Camera& camera) {
    const Mesh::Skin& skin = sharedMesh->skin();
    if (skin.weights.empty()) return Renderer::Upload(camera);

    const Mat4 worldToObject = object().inverseWorldMatrix();
    std::vector<Mat4> poses(skin.bindPoses.size());
    // Vertices are handed over in the object's space, hence the inverse. For a missing bone the
    // two matrices cancel out.
    for (std::size_t bone = 0; bone < poses.size(); ++bone) poses[bone] = worldToObject * BoneToWorld(bone);

    std::vector<Vertex> vertices;
    sharedMesh->CopyVertices(vertices);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const BoneWeights& follows = skin.weights[i];
        Vec3 position, normal;
        for (int k = 0; k < 4; ++k) {
            // An unused slot may name a bone without a bind pose, since only weighted bones are
            // checked, so it must be skipped before poses is read.
            if (follows.weights[k] == 0.0f) continue;
            const Mat4& pose = poses[follows.bones[k]];
            // A weighted mean of where each bone would put the vertex: x of 2 at weight 0.75 and 6
            // at 0.25 gives 3.
            position += TransformPoint(pose, vertices[i].position) * follows.weights[k];
            normal += TransformVector(pose, vertices[i].normal) * follows.weights[k];
        }
        vertices[i].position = position;
        vertices[i].normal = normal;
    }
    gpu::UploadVertices(m_geometry, vertices);
    gpu::UploadIndices(m_geometry, sharedMesh->triangles());
    return m_geometry;
}

}  // namespace engine

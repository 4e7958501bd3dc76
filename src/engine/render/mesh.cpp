/*
 * Keeps a mesh's vertices, triangles and skin in memory and copies them to the GPU when Uploaded
 * is next called. Every setter marks the upload stale; those that touch positions, triangles or
 * skin also raise a version number, by which bonePieceBounds knows that its cached boxes are old.
 * Triangle indices stay below the vertex count, so vertices have to be set before triangles, and
 * before a skin, which needs weights for each of them.
 */
#include "engine/render/mesh.hpp"

#include "engine/render/gpu.hpp"

namespace engine {
namespace {

Bounds BoxRound(const std::vector<Vec3>& points) {
    if (points.empty()) return {};
    Vec3 low = points.front(), high = low;
    for (const Vec3& point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return Bounds::FromMinMax(low, high);
}

bool AllBelow(std::span<const int> indices, std::size_t count) {
    // The cast turns a negative index into a huge number, so one comparison refuses both kinds.
    return std::all_of(indices.begin(), indices.end(), [count](int i) { return static_cast<std::size_t>(i) < count; });
}

}  // namespace

void Mesh::Clear() {
    SetVertices({});
    SetTriangles({});
    // SetTriangles has just added an empty sub-mesh, which has to go as well.
    m_subMeshes.clear();
    m_normals.clear();
    m_uvs.clear();
    m_colors.clear();
}

void Mesh::SetVertices(std::vector<Vec3> vertices) {
    // Only fewer vertices can leave an index outside. Going from 8 to 6 keeps the triangles if
    // they use none above 5; a single 6 drops them all.
    if (vertices.size() < m_vertices.size() && !AllBelow(m_triangles, vertices.size())) {
        m_triangles.clear();
        m_subMeshes.clear();
    }
    // Weights belong to vertices by position in the list, so a skin survives only when the count
    // stays the same.
    if (vertices.size() != m_vertices.size()) {
        m_skin = {};
        m_boneBounds.clear();
    }
    m_vertices = std::move(vertices);
    m_bounds = BoxRound(m_vertices);
    ShapeChanged();
}

void Mesh::SetNormals(std::vector<Vec3> normals) {
    m_normals = std::move(normals);
    m_uploaded = false;
}

void Mesh::SetUvs(std::vector<Vec2> uvs) {
    m_uvs = std::move(uvs);
    m_uploaded = false;
}

void Mesh::SetColors(std::vector<Color> colors) {
    m_colors = std::move(colors);
    m_uploaded = false;
}

void Mesh::SetTriangles(std::span<const int> indices) {
    const std::vector<int> kept(indices.begin(), indices.end());  // they may be this mesh's own
    m_triangles.clear();
    m_subMeshes.clear();
    AddSubMesh(kept);
}

void Mesh::AddSubMesh(std::span<const int> indices) {
    // Comes before the checks because SetTriangles has already emptied the lists: if one throws,
    // the old upload and cached boxes must not stay in force.
    ShapeChanged();
    if (indices.size() % 3 != 0) throw RangeError("a triangle list needs three indices a triangle");
    if (!AllBelow(indices, m_vertices.size())) throw RangeError("a triangle's index is outside the vertices");
    // The start is the list's size before the new indices join it, so this has to precede the
    // insertion.
    m_subMeshes.push_back({static_cast<int>(m_triangles.size()), static_cast<int>(indices.size())});
    m_triangles.insert(m_triangles.end(), indices.begin(), indices.end());
}

void Mesh::SetSkin(Skin skin) {
    if (skin.weights.size() != m_vertices.size()) throw RangeError("a skin needs weights for every vertex");
    std::map<int, std::vector<Vec3>> followers;
    for (std::size_t vertex = 0; vertex < m_vertices.size(); ++vertex) {
        const auto& [bones, weights] = skin.weights[vertex];
        for (int i = 0; i < 4; ++i) {
            // A joint with no weight is skipped before its index is checked, so unused slots may
            // hold any number.
            if (weights[i] == 0.0f) continue;
            // Nothing in the mesh has changed yet, so a refused skin leaves the previous one
            // whole.
            if (bones[i] >= skin.bindPoses.size()) throw RangeError("a vertex follows a joint that the skin lacks");
            followers[bones[i]].push_back(m_vertices[vertex]);
        }
    }
    m_boneBounds.clear();
    for (const auto& [bone, points] : followers) m_boneBounds[bone] = BoxRound(points);
    m_skin = std::move(skin);
    ShapeChanged();
}

const std::vector<std::pair<int, Bounds>>& Mesh::bonePieceBounds() const {
    if (m_pieces.shapeVersion == m_shapeVersion) return m_pieces.boxes;
    // The version is stored before the return below, so that the empty answer for a mesh without a
    // skin is cached too.
    m_pieces = {m_shapeVersion, {}};
    if (m_skin.weights.size() != m_vertices.size()) return m_pieces.boxes;
    // The pieces, each named by one of its vertices, joined along the triangles' corners.
    std::vector<int> joined(m_vertices.size());
    std::iota(joined.begin(), joined.end(), 0);
    // Follows the links to the vertex that names itself, shortening the path on the way so that
    // later look-ups take fewer steps.
    const auto piece = [&](int vertex) {
        while (joined[vertex] != vertex) vertex = joined[vertex] = joined[joined[vertex]];
        return vertex;
    };
    for (std::size_t i = 0; i + 2 < m_triangles.size(); i += 3) {
        const int a = piece(m_triangles[i]);
        // Triangles 0 1 2 and 2 3 4 share vertex 2, so all five vertices end up in piece 0.
        // Vertices that merely lie at the same place stay apart unless triangles connect them.
        for (std::size_t k = 1; k < 3; ++k) joined[piece(m_triangles[i + k])] = a;
    }
    std::map<std::pair<int, int>, std::pair<Vec3, Vec3>> boxes;
    for (std::size_t vertex = 0; vertex < m_vertices.size(); ++vertex) {
        const auto& [bones, weights] = m_skin.weights[vertex];
        const Vec3 at = m_vertices[vertex];
        for (int i = 0; i < 4; ++i) {
            if (weights[i] == 0.0f) continue;
            // There is one box for each pair of joint and piece, and a vertex widens the box of
            // every joint it follows. A joint that moves two separate pieces therefore appears
            // twice in the result.
            const auto [box, added] = boxes.try_emplace({bones[i], piece(static_cast<int>(vertex))}, at, at);
            if (!added) box->second = {glm::min(box->second.first, at), glm::max(box->second.second, at)};
        }
    }
    m_pieces.boxes.reserve(boxes.size());
    for (const auto& [key, box] : boxes)
        m_pieces.boxes.emplace_back(key.first, Bounds::FromMinMax(box.first, box.second));
    return m_pieces.boxes;
}

void Mesh::RecalculateNormals() {
    std::vector<Vec3> normals(m_vertices.size());
    for (std::size_t i = 0; i < m_triangles.size(); i += 3) {
        const int a = m_triangles[i], b = m_triangles[i + 1], c = m_triangles[i + 2];
        // The cross product is twice as long as the triangle's area, so larger triangles pull a
        // shared normal further their way.
        const Vec3 face = glm::cross(m_vertices[b] - m_vertices[a], m_vertices[c] - m_vertices[a]);
        for (int corner : {a, b, c}) normals[corner] += face;
    }
    for (Vec3& normal : normals) {
        // A vertex in no triangle, or only in ones without area, keeps a zero normal instead of
        // being divided by zero.
        if (const float length = glm::length(normal); length > 0.0f) normal /= length;
    }
    SetNormals(std::move(normals));
}

void Mesh::CopyVertices(std::vector<Vertex>& out) const {
    out.assign(m_vertices.size(), {});
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i].position = m_vertices[i];
        // These lists may be shorter than the vertices, in which case the rest keep the defaults
        // of Vertex; surplus entries are ignored.
        if (i < m_normals.size()) out[i].normal = m_normals[i];
        if (i < m_uvs.size()) out[i].uv = m_uvs[i];
        if (i < m_colors.size()) out[i].color = Pixel::From(m_colors[i]);
    }
}

const gpu::Geometry& Mesh::Uploaded() {
    // Any number of changes between two draws thus costs one upload.
    if (!m_uploaded || !m_geometry.vertexArray) {
        std::vector<Vertex> vertices;
        CopyVertices(vertices);
        gpu::UploadVertices(m_geometry, vertices);
        gpu::UploadIndices(m_geometry, m_triangles);
        m_uploaded = true;
    }
    return m_geometry;
}

// Has to follow any change to positions, triangles or skin, or bonePieceBounds goes on returning
// its old boxes.
void Mesh::ShapeChanged() {
    ++m_shapeVersion;
    m_uploaded = false;
}

}  // namespace engine

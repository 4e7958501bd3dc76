#pragma once

#include <span>
#include <vector>

#include "engine/asset/asset.hpp"
#include "engine/render/gpu_name.hpp"
#include "engine/render/image.hpp"

namespace engine {

/// One vertex as it is drawn.
struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Pixel color{255, 255, 255, 255};
};

struct BoneWeights {
    std::array<std::uint16_t, 4> bones{};
    Vec4 weights;  // they add up to 1
};

/// Triangles, in one list that sub-meshes divide; each sub-mesh is drawn with a material of its own.
/// The front of a triangle (a, b, c) is the side that (b - a) x (c - a) points to: clockwise on the screen.
/// Every index is always within the vertices. Normals, texture coordinates and colours may be missing or short.
class Mesh : public Asset {
public:
    /// A run of `triangles()`, counted in indices.
    struct SubMesh {
        int firstIndex = 0, indexCount = 0;
    };

    struct Skin {
        std::vector<BoneWeights> weights;  // one for each vertex
        std::vector<Mat4> bindPoses;       // from the mesh's space to each bone's
    };

    void Clear();

    const std::vector<Vec3>& vertices() const { return m_vertices; }
    const std::vector<Vec3>& normals() const { return m_normals; }
    const std::vector<Vec2>& uvs() const { return m_uvs; }
    const std::vector<Color>& colors() const { return m_colors; }
    const std::vector<int>& triangles() const { return m_triangles; }
    const std::vector<SubMesh>& subMeshes() const { return m_subMeshes; }
    const Skin& skin() const { return m_skin; }

    /// The box round the vertices; it always follows them.
    const Bounds& bounds() const { return m_bounds; }

    /// For each bone that moves any vertices, the box round those as they were when the skin was set.
    const std::map<int, Bounds>& boneBounds() const { return m_boneBounds; }
    /// For each bone that moves any vertices, a box round those of them in each piece of the mesh, as the vertices are
    /// now: a piece is what triangles joined corner to corner make, so that the brim of a hat and the head under it,
    /// which follow one bone, lie in boxes of their own. By bone, then by piece.
    const std::vector<std::pair<int, Bounds>>& bonePieceBounds() const;

    /// Drops the triangles if they use more vertices than are left, and the skin if the count changes.
    void SetVertices(std::vector<Vec3> vertices);
    void SetNormals(std::vector<Vec3> normals);
    void SetUvs(std::vector<Vec2> uvs);
    void SetColors(std::vector<Color> colors);

    /// Three indices a triangle, as the only sub-mesh or as one more. Both throw RangeError for a bad index or count.
    void SetTriangles(std::span<const int> indices);
    void SetTriangles(std::initializer_list<int> indices) { SetTriangles(std::span(indices)); }
    void AddSubMesh(std::span<const int> indices);

    /// Throws RangeError unless every vertex has weights and every weighted bone a bind pose.
    void SetSkin(Skin skin);

    void RecalculateNormals();

    /// Changes whenever the vertices or the triangles do.
    unsigned shapeVersion() const { return m_shapeVersion; }

    /// For the renderer.
    void CopyVertices(std::vector<Vertex>& out) const;
    const gpu::Geometry& Uploaded();

private:
    void ShapeChanged();

    std::vector<Vec3> m_vertices, m_normals;
    std::vector<Vec2> m_uvs;
    std::vector<Color> m_colors;
    std::vector<int> m_triangles;
    std::vector<SubMesh> m_subMeshes;
    Skin m_skin;
    Bounds m_bounds;
    std::map<int, Bounds> m_boneBounds;
    // Found when first asked for after a change of shape.
    struct Pieces {
        unsigned shapeVersion = ~0u;
        std::vector<std::pair<int, Bounds>> boxes;
    };
    mutable Pieces m_pieces;
    unsigned m_shapeVersion = 0;
    gpu::Geometry m_geometry;
    bool m_uploaded = false;
};

}  // namespace engine

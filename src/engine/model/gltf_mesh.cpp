/*
 * Joins the primitives of a glTF mesh into one engine Mesh with a submesh for each. ReadMesh
 * passes them in order to a MeshBuilder, whose Add appends to lists that run parallel, one entry
 * for each vertex, and whose Finish moves these lists into the mesh. Positions, normals and bind
 * matrices are all converted to the engine's mirrored space, and Triangles turns the winding to
 * match.
 */
#include <tiny_gltf.h>

#include "engine/model/gltf_parts.hpp"

namespace engine::gltf {
namespace {

/// A primitive's triangles as a list, turned over for the mirrored space. Points and lines have none.
std::vector<int> Triangles(GltfFile& file, const tinygltf::Primitive& primitive, int vertexCount, int firstVertex) {
    // Without an index accessor the vertices are used in order, as if the indices were 0, 1, 2 and
    // so on.
    std::vector<int> indices(vertexCount);
    std::iota(indices.begin(), indices.end(), 0);
    if (primitive.indices >= 0) indices = file.Indices(primitive.indices);
    for (int& index : indices) {
        if (index < 0 || index >= vertexCount) throw Error("a triangle's index is outside the vertices");
        // Indices count from the primitive's own first vertex: if 100 vertices are already
        // gathered, index 4 becomes 104.
        index += firstVertex;
    }

    std::vector<int> list;
    const auto add = [&](std::size_t a, std::size_t b, std::size_t c) {
        // Swaps the last two corners, since mirroring reverses the side that a triangle faces.
        list.insert(list.end(), {indices[a], indices[c], indices[b]});
    };
    // Fewer than three indices give no triangle, and one or two left over at the end of a list are
    // ignored.
    for (std::size_t i = 2; i < indices.size(); ++i) {
        if (primitive.mode == TINYGLTF_MODE_TRIANGLES && i % 3 == 2) add(i - 2, i - 1, i);
        // Neighbors in a strip wind in opposite ways, so each second one is turned: i = 2 gives 0,
        // 1, 2 and i = 3 gives 2, 1, 3.
        if (primitive.mode == TINYGLTF_MODE_TRIANGLE_STRIP) add(i - 2 + i % 2, i - 1 - i % 2, i);
        if (primitive.mode == TINYGLTF_MODE_TRIANGLE_FAN) add(0, i - 1, i);
    }
    return list;
}

BoneWeights ToWeights(Vec4 joints, Vec4 weights) {
    weights = glm::clamp(weights, 0.0f, 1.0f);
    const float sum = weights.x + weights.y + weights.z + weights.w;
    // Makes the weights add up to 1: four of 0.5 become 0.25 each. If all are about zero, the
    // first joint takes the whole vertex, which also avoids a division by zero.
    BoneWeights result{.weights = sum > 1e-6f ? weights / sum : Vec4(1.0f, 0.0f, 0.0f, 0.0f)};
    // Clamped first, because converting a float outside the range of the type is undefined.
    for (int i = 0; i < 4; ++i) result.bones[i] = static_cast<std::uint16_t>(std::clamp(joints[i], 0.0f, 65535.0f));
    return result;
}

std::vector<Mat4> BindPoses(GltfFile& file, const tinygltf::Skin& skin) {
    std::vector<Mat4> poses(skin.joints.size());
    if (skin.inverseBindMatrices < 0) return poses;
    poses = file.Matrices(skin.inverseBindMatrices);
    if (poses.size() < skin.joints.size()) throw Error("a skin has fewer bind matrices than joints");
    // Matrices beyond the number of joints are dropped.
    poses.resize(skin.joints.size());
    const Mat4 mirror = glm::scale(Mat4(), ToEnginePosition(Vec3(1.0f)));
    // Goes from engine space to the file's space, applies the matrix there and comes back. The
    // mirror serves as its own inverse.
    for (Mat4& pose : poses) pose = mirror * pose * mirror;
    return poses;
}

/// Gathers the vertices of a mesh's primitives in one set of lists.
class MeshBuilder {
public:
    MeshBuilder(GltfFile& file, bool skinned) : m_file(file), m_skinned(skinned) {}

    void Add(const tinygltf::Primitive& primitive) {
        const auto positions = primitive.attributes.find("POSITION");
        if (positions == primitive.attributes.end()) throw Error("a primitive has no positions");
        // Taken before the positions are added; the difference afterwards is this primitive's
        // number of vertices.
        const int first = static_cast<int>(m_vertices.size());
        for (Vec4 v : m_file.Vectors(positions->second, 3, 3)) m_vertices.push_back(ToEnginePosition(v));
        const int count = static_cast<int>(m_vertices.size()) - first;
        m_subMeshes.push_back(Triangles(m_file, primitive, count, first));

        // Gives one value for each vertex, from the file or from the fallback. A different number
        // throws, as the lists would no longer run parallel.
        const auto attribute = [&](const char* name, int fewest, int most, Vec4 fallback) {
            const auto found = primitive.attributes.find(name);
            auto values = found != primitive.attributes.end() ? m_file.Vectors(found->second, fewest, most)
                                                              : std::vector(count, fallback);
            if (std::ssize(values) != count) throw Error(fmt::format("{} does not have a value for each vertex", name));
            return values;
        };
        // Stays set once a primitive lacks normals. Finish then recalculates them for the whole
        // mesh, and those of the other primitives are not used.
        m_lacksNormals |= !primitive.attributes.contains("NORMAL");
        for (Vec4 v : attribute("NORMAL", 3, 3, {})) m_normals.push_back(ToEnginePosition(v));
        // Turns the vertical coordinate over: 0.25 becomes 0.75.
        for (Vec4 v : attribute("TEXCOORD_0", 2, 2, {})) m_uvs.emplace_back(v.x, 1.0f - v.y);
        // A color of three components gets an alpha of 1, which Vectors fills in.
        for (Vec4 v : attribute("COLOR_0", 3, 4, Vec4(1.0f))) m_colors.push_back(Color::FromVector(v));
        if (!m_skinned) return;
        const auto joints = attribute("JOINTS_0", 4, 4, {});
        const auto weights = attribute("WEIGHTS_0", 4, 4, {});
        std::transform(joints.begin(), joints.end(), weights.begin(), std::back_inserter(m_weights), ToWeights);
    }

    // Empties the builder's lists, so it is to be called once, after the last Add.
    Ref<Mesh> Finish(std::vector<Mat4> bindPoses) {
        auto mesh = MakeRef<Mesh>();
        mesh->SetVertices(std::move(m_vertices));
        mesh->SetUvs(std::move(m_uvs));
        mesh->SetColors(std::move(m_colors));
        for (const std::vector<int>& indices : m_subMeshes) mesh->AddSubMesh(indices);
        m_lacksNormals ? mesh->RecalculateNormals() : mesh->SetNormals(std::move(m_normals));
        if (m_skinned) mesh->SetSkin({std::move(m_weights), std::move(bindPoses)});
        return mesh;
    }

private:
    GltfFile& m_file;
    bool m_skinned, m_lacksNormals = false;
    std::vector<Vec3> m_vertices, m_normals;
    std::vector<Vec2> m_uvs;
    std::vector<Color> m_colors;
    std::vector<BoneWeights> m_weights;
    std::vector<std::vector<int>> m_subMeshes;
};

}  // namespace

// A negative skin builds a mesh without weights. The skin belongs to the result, so a mesh used
// with two skins has to be read once for each.
Ref<Mesh> ReadMesh(GltfFile& file, int index, int skin) {
    const tinygltf::Mesh& source = GltfFile::At(file->meshes, index, "mesh");
    MeshBuilder builder(file, skin >= 0);
    for (const tinygltf::Primitive& primitive : source.primitives) builder.Add(primitive);
    Ref<Mesh> mesh =
        builder.Finish(skin >= 0 ? BindPoses(file, GltfFile::At(file->skins, skin, "skin")) : std::vector<Mat4>());
    mesh->name = NameOf(source.name, "mesh", index);
    return mesh;
}

}  // namespace engine::gltf

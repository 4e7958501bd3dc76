/*
 * Builds a Model from a parsed glTF file: textures, then materials, then the default scene's nodes
 * in pre-order with their meshes, bones and colliders. One tree walk serves both the full read and
 * a read-ahead of the meshes alone, so both meet the same nodes. What was read ahead travels in
 * the file's `clips` and `meshes`, and a read empties both as it takes them.
 */
#include "engine/model/model.hpp"

#include <tiny_gltf.h>

#include "engine/model/gltf_parts.hpp"

namespace engine {
namespace {

// Walk calls itself for each level, so this bounds the stack. Roots are at depth 0.
constexpr int kDeepestNode = 150;

/// `count` finite numbers, or nothing if the file gives none.
std::vector<float> Numbers(const std::vector<double>& values, std::size_t count) {
    // NaN fails this comparison too, so it is refused along with infinities and doubles beyond a
    // float's range.
    const auto fits = [](double value) { return std::abs(value) <= std::numeric_limits<float>::max(); };
    if ((!values.empty() && values.size() != count) || !std::all_of(values.begin(), values.end(), fits)) {
        throw Error("a node's transform is malformed");
    }
    return {values.begin(), values.end()};
}

// A matrix is split up first, and separate values, where given, replace its parts. The change to
// engine space comes last, so it covers both forms.
void ReadTransform(const tinygltf::Node& source, Model::Node& node) {
    Quat rotation;
    if (const auto m = Numbers(source.matrix, 16); !m.empty()) {
        glm::mat3 axes(m[0], m[1], m[2], m[4], m[5], m[6], m[8], m[9], m[10]);
        node.position = {m[12], m[13], m[14]};
        node.scale = {glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])};
        // A quaternion cannot hold a mirroring, so the x scale takes the sign and the division
        // below turns that axis back. Columns (-2,0,0), (0,3,0), (0,0,4) have the determinant -24:
        // the scale becomes (-2,3,4) and the axes the identity.
        if (glm::determinant(axes) < 0.0f) node.scale.x = -node.scale.x;
        for (int i = 0; i < 3; ++i) axes[i] /= node.scale[i];
        rotation = glm::quat_cast(axes);
    }
    if (const auto t = Numbers(source.translation, 3); !t.empty()) node.position = {t[0], t[1], t[2]};
    if (const auto r = Numbers(source.rotation, 4); !r.empty()) rotation = Quat(r[3], r[0], r[1], r[2]);
    if (const auto s = Numbers(source.scale, 3); !s.empty()) node.scale = {s[0], s[1], s[2]};

    node.position = gltf::ToEnginePosition(node.position);
    const Vec4 q = gltf::ToEngineRotation({rotation.x, rotation.y, rotation.z, rotation.w});
    // Fails for a length of zero, infinity or NaN, which a matrix with a zero axis gives through
    // the division above. The node then keeps its default rotation.
    if (std::isnormal(glm::length(q))) node.rotation = glm::normalize(Quat(q.w, q.x, q.y, q.z));
}

const tinygltf::Scene& DefaultScene(GltfFile& file) {
    return GltfFile::At(file->scenes, std::max(file->defaultScene, 0), "scene");
}

/// Walks the scene's tree in pre-order, refusing a node met twice and a tree nested too deeply.
class NodeWalk {
public:
    explicit NodeWalk(GltfFile& file) : m_file(file), m_met(file->nodes.size(), false) {}

    template <class Visit>
    void Walk(const tinygltf::Scene& scene, const Visit& visit) {
        for (int root : scene.nodes) Walk(root, -1, 0, visit);
    }

private:
    template <class Visit>
    void Walk(int index, int parent, int depth, const Visit& visit) {
        const tinygltf::Node& source = GltfFile::At(m_file->nodes, index, "node");
        if (m_met[index]) throw Error(fmt::format("node {} is in the scene twice, or within itself", index));
        if (depth > kDeepestNode) throw Error("the nodes are nested too deeply");
        m_met[index] = true;
        // The result is the parent that the children are given, so a node must be visited before
        // them.
        const int place = visit(source, index, parent);
        for (int child : source.children) Walk(child, place, depth + 1, visit);
    }

    GltfFile& m_file;
    std::vector<bool> m_met;
};

/// A node's mesh and collider, read once for each mesh and skin.
class MeshReader {
public:
    explicit MeshReader(GltfFile& file) : m_file(file) {
        if (file.meshes) m_meshes = *std::exchange(file.meshes, std::nullopt);
    }

    Ref<Mesh> MeshOf(int mesh, int skin) {
        // Filled on first use. Two nodes with mesh 2 and no skin share the entry (2, -1); one with
        // skin 0 gets its own.
        Ref<Mesh>& known = m_meshes[{mesh, skin}];
        if (!known) known = gltf::ReadMesh(m_file, mesh, skin);
        return known;
    }

    Ref<Mesh> ColliderOf(const tinygltf::Node& source) {
        return source.extras.Has("collider") ? MeshOf(source.extras.Get("collider").Get<int>(), -1) : nullptr;
    }

    std::map<std::pair<int, int>, Ref<Mesh>> Take() { return std::move(m_meshes); }

private:
    GltfFile& m_file;
    std::map<std::pair<int, int>, Ref<Mesh>> m_meshes;
};

class NodeReader {
public:
    NodeReader(GltfFile& file, Model& model) : m_file(file), m_model(model), m_placeOf(file->nodes.size(), -1) {}

    void Read(const tinygltf::Scene& scene) {
        NodeWalk(m_file).Walk(
            scene, [this](const tinygltf::Node& source, int index, int parent) { return Add(source, index, parent); });
        // Bones hold the file's node numbers until here, since a joint may come later in the walk
        // than the mesh it moves. If the file's node 7 became the model's node 2, bone 7 turns
        // into 2; -1 marks a node that the walk did not reach.
        for (Model::Node& node : m_model.nodes) {
            for (int& bone : node.bones) {
                bone = GltfFile::At(m_placeOf, bone, "joint");
                if (bone < 0) throw Error("a joint is outside the scene");
            }
        }
    }

private:
    int Add(const tinygltf::Node& source, int index, int parent) {
        const int place = m_placeOf[index] = static_cast<int>(m_model.nodes.size());
        Model::Node node{
            .name = gltf::NameOf(source.name, "node", index), .parent = parent, .extras = source.extras_json_string};
        ReadTransform(source, node);
        if (source.mesh >= 0) AttachMesh(source, node);
        node.collisionMesh = m_meshes.ColliderOf(source);
        m_model.nodes.push_back(std::move(node));
        return place;
    }

    void AttachMesh(const tinygltf::Node& source, Model::Node& node) {
        node.mesh = m_meshes.MeshOf(source.mesh, source.skin);
        if (source.skin >= 0) node.bones = m_file->skins[source.skin].joints;
        for (const tinygltf::Primitive& primitive : m_file->meshes[source.mesh].primitives) {
            // Called for its check alone. With three materials in the file, number 3 would
            // otherwise pick the model's extra last one.
            if (primitive.material >= 0) GltfFile::At(m_file->materials, primitive.material, "material");
            node.materials.push_back(primitive.material >= 0 ? m_model.materials[primitive.material]
                                                             : m_model.materials.back());
        }
        // Each node copies its skin's whole joint list, however often the skin is used. 40 bones
        // and 2 materials are charged as 42 * 32 = 1344.
        m_file.Charge((node.bones.size() + node.materials.size()) * kValuesPerReference);
    }

    static constexpr std::size_t kValuesPerReference = 32;  // about what one costs in the stored object

    GltfFile& m_file;
    Model& m_model;
    std::vector<int> m_placeOf;  // from the file's node numbers to the model's
    MeshReader m_meshes{m_file};
};

}  // namespace

// Asks for the same pairs of mesh and skin as NodeReader does. The 0 returned is a parent's place,
// which this visitor ignores.
std::map<std::pair<int, int>, Ref<Mesh>> gltf::ReadSceneMeshes(GltfFile& file) {
    MeshReader meshes(file);
    NodeWalk(file).Walk(DefaultScene(file), [&](const tinygltf::Node& source, int, int) {
        if (source.mesh >= 0) meshes.MeshOf(source.mesh, source.skin);
        meshes.ColliderOf(source);
        return 0;
    });
    return meshes.Take();
}

std::string gltf::NameOf(const std::string& name, std::string_view kind, std::size_t number) {
    return name.empty() ? fmt::format("{}{}", kind, number) : name;
}

Model Model::Read(std::span<const std::uint8_t> bytes, const FileReader& readOther) {
    GltfFile file(bytes, readOther);
    return Read(file);
}

// The order is fixed: materials take the textures, and NodeReader indexes the materials.
Model Model::Read(GltfFile& file) {
    const tinygltf::Scene& scene = DefaultScene(file);
    Model model{.textures = gltf::ReadTextures(file),
                .clips = file.clips ? *std::exchange(file.clips, std::nullopt) : gltf::ReadClips(file),
                .extras = scene.extras_json_string};
    model.materials = gltf::ReadMaterials(file, model.textures);
    NodeReader(file, model).Read(scene);
    return model;
}

}  // namespace engine

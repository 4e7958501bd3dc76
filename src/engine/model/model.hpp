#pragma once

#include "engine/anim/animation_clip.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"

namespace engine {

class GltfFile;

/// A glTF file, checked and turned into engine space. See docs/formats/model.md.
struct Model {
    struct Node {
        std::string name;
        int parent = -1;  // always an earlier node; -1 for one directly under the model's root
        Vec3 position;
        Quat rotation;
        Vec3 scale{1.0f};
        Ref<Mesh> mesh;
        std::vector<Ref<Material>> materials;  // one for each sub-mesh
        std::vector<int> bones;                // nodes; empty unless the mesh is skinned
        Ref<Mesh> collisionMesh;
        std::string extras;  // JSON: keys of a stored object
    };

    /// Gives a file that the model names, or nothing.
    using FileReader = std::function<std::optional<std::vector<std::uint8_t>>(const std::string& name)>;

    /// Reads binary or text glTF 2.0. Throws Error, saying what is wrong with it.
    static Model Read(std::span<const std::uint8_t> file, const FileReader& readOther);
    /// The same from a file already parsed, which this uses up.
    static Model Read(GltfFile& file);

    std::vector<Node> nodes;  // in pre-order
    std::vector<Ref<Texture>> textures;
    std::vector<Ref<Material>> materials;
    std::vector<Ref<AnimationClip>> clips;
    std::string extras;  // as a node's, for the root
};

}  // namespace engine

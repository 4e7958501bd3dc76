#pragma once

#include "engine/model/gltf_file.hpp"

/// The steps of Model::Read. glTF is right-handed with textures from the top; the engine's space is its mirror image
/// in x, which keeps a model facing +z.
namespace engine::gltf {

inline Vec3 ToEnginePosition(Vec3 v) { return {-v.x, v.y, v.z}; }
inline Vec4 ToEngineRotation(Vec4 q) { return {q.x, -q.y, -q.z, q.w}; }

/// One sub-mesh for each primitive. `skin` is -1 for a rigid mesh.
Ref<Mesh> ReadMesh(GltfFile& file, int mesh, int skin);

std::vector<Ref<Texture>> ReadTextures(GltfFile& file);

/// The file's materials, and after them the one for primitives that name none.
std::vector<Ref<Material>> ReadMaterials(GltfFile& file, const std::vector<Ref<Texture>>& textures);

std::vector<Ref<AnimationClip>> ReadClips(GltfFile& file);

/// The meshes of the nodes in the default scene and of their colliders, by mesh and skin, for GltfFile::meshes. Throws
/// for what Model::Read would find wrong in them or in the nodes' tree.
std::map<std::pair<int, int>, Ref<Mesh>> ReadSceneMeshes(GltfFile& file);

/// Its own name, or one made from its number.
std::string NameOf(const std::string& name, std::string_view kind, std::size_t number);

}  // namespace engine::gltf

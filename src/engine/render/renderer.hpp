#pragma once

#include "engine/core/delegate.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/scene/object.hpp"

namespace engine {

class Camera;

/// Something that cameras draw while it is running. Material n draws sub-mesh n; materials beyond the last sub-mesh
/// draw that one again, and a null one draws nothing.
class Renderer : public Component {
public:
    using Materials = std::vector<Ref<Material>>;

    static void Describe(Class<Renderer>& c);

    /// The materials as they came, which other renderers may use too. Setting them drops the renderer's own.
    const Materials& sharedMaterials() const { return m_shared; }
    void set_sharedMaterials(Materials materials);
    /// The first, or null.
    Ref<Material> sharedMaterial() const { return m_shared.empty() ? nullptr : m_shared.front(); }
    void set_sharedMaterial(Ref<Material> material) { set_sharedMaterials({std::move(material)}); }

    /// The renderer's own materials, which it draws with from now on. The first call makes them: copies of the shared
    /// ones, with " (Instance)" added to their names. Materials that are set become its own as they are.
    const Materials& materials();
    void set_materials(Materials materials);
    Ref<Material> material() { return materials().empty() ? nullptr : materials().front(); }
    void set_material(Ref<Material> material) { set_materials({std::move(material)}); }

    const Materials& drawnMaterials() const { return m_own.list.empty() ? m_shared : m_own.list; }

    /// What it draws, or null.
    virtual Ref<Mesh> mesh() const = 0;
    /// In the world.
    virtual Bounds bounds() const;
    /// Adds boxes in the world round the parts of what it draws, as it is posed now, which together hold what
    /// `bounds` holds more closely: `bounds` alone, but for a skinned mesh.
    virtual void PartBounds(std::vector<Bounds>& into) const;

    /// For the camera pass: the vertices to draw with the mesh's sub-meshes, in the object's space.
    virtual const gpu::Geometry& Upload(const Camera& camera);

    /// Values that override those of all its materials.
    PropertyBlock propertyBlock;

    /// Called for each camera that is about to draw it, before that camera's onPreRender.
    Delegate<void(Camera&)> onWillRender;

    /// Set by a LodGroup.
    bool hiddenByDetail = false;

private:
    struct OwnMaterials {
        Materials list;

        friend void RemapValue(OwnMaterials& own, const Remapping&) {
            for (Ref<Material>& material : own.list) material = material ? material->Clone() : nullptr;
        }
    };

    void OnEnable() final;

    Materials m_shared;
    OwnMaterials m_own;
};

/// Holds the mesh that the MeshRenderer of the same object draws.
class MeshFilter : public Component {
public:
    static void Describe(Class<MeshFilter>& c);

    Ref<Mesh> mesh;
};

class MeshRenderer : public Renderer {
public:
    Ref<Mesh> mesh() const override;

private:
    mutable Link<MeshFilter> m_filter;
};

/// Draws a mesh bent by its skin to follow other objects.
class SkinnedMeshRenderer : public Renderer {
public:
    static void Describe(Class<SkinnedMeshRenderer>& c);

    Ref<Mesh> mesh() const override { return sharedMesh; }
    Bounds bounds() const override;
    /// One box round each piece of what follows each bone (`Mesh::bonePieceBounds`), as that bone stands now.
    void PartBounds(std::vector<Bounds>& into) const override;
    const gpu::Geometry& Upload(const Camera& camera) override;

    Ref<Mesh> sharedMesh;
    /// One for each bind pose of the mesh. What follows a missing one stays as the mesh has it.
    std::vector<Link<Object>> bones;

private:
    /// From the mesh's space to the world, for what follows that bone.
    Mat4 BoneToWorld(std::size_t bone) const;

    gpu::Geometry m_geometry;
};

}  // namespace engine

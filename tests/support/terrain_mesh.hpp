#pragma once

#include "engine/render/mesh.hpp"

namespace kx::test {

/// A grid of `side` by `side` unit squares from the origin along +x and +z, facing up, with random heights up to
/// `height`.
inline engine::Ref<engine::Mesh> TerrainMesh(int side, float height) {
    engine::Random random;
    std::vector<engine::Vec3> vertices;
    std::vector<int> indices;
    for (int z = 0; z <= side; ++z) {
        for (int x = 0; x <= side; ++x) {
            const int here = engine::Count(vertices), beyond = here + side + 1;
            vertices.emplace_back(x, random.Range(0.0f, height), z);
            if (x < side && z < side)
                indices.insert(indices.end(), {here, beyond, here + 1, here + 1, beyond, beyond + 1});
        }
    }
    const auto mesh = engine::MakeRef<engine::Mesh>();
    mesh->SetVertices(std::move(vertices));
    mesh->SetTriangles(indices);
    return mesh;
}

}  // namespace kx::test

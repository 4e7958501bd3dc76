#pragma once

#include "engine/model/model.hpp"

namespace tinygltf {
class Model;
}

namespace engine {

/// A parsed glTF file, and its buffers read with every bound checked: the parser checks almost none.
/// Everything here throws Error for what the file has wrong.
class GltfFile {
public:
    GltfFile(std::span<const std::uint8_t> file, const Model::FileReader& readOther);
    ~GltfFile();

    const tinygltf::Model* operator->() const { return m_model.get(); }

    template <class T>
    static const T& At(const std::vector<T>& list, int index, std::string_view what) {
        if (index < 0 || index >= std::ssize(list)) throw Error(fmt::format("there is no {} {}", what, index));
        return list[index];
    }

    /// An accessor's elements, which have from `fewest` to `most` components; the others are as in (0, 0, 0, 1).
    std::vector<Vec4> Vectors(int accessor, int fewest, int most);
    std::vector<Mat4> Matrices(int accessor);
    std::vector<int> Indices(int accessor);

    /// The texture of an image: a PNG is checked at once and unpacked on a loader thread (Texture::FromFile).
    Ref<Texture> Picture(int image);

    /// Counts values against the most that one model may unpack to. A small file can name a large buffer many times.
    void Charge(std::size_t values);
    /// Readies the parsed file for another load of the same bytes: nothing read ahead, nothing counted.
    void Rewind();

    /// Names the file in the report of a picture that fails to unpack after the model has loaded.
    std::string where = "a model";
    /// The clips, when they were read ahead on a loader thread (they are plain data); else Model::Read reads them.
    std::optional<std::vector<Ref<AnimationClip>>> clips;
    /// The meshes that the scene's nodes use, by mesh and skin (-1 for none), when they were read ahead in the same
    /// way.
    std::optional<std::map<std::pair<int, int>, Ref<Mesh>>> meshes;

private:
    struct Elements;

    std::span<const std::uint8_t> View(int bufferView) const;
    Elements Open(int accessor, int fewest, int most);

    std::unique_ptr<tinygltf::Model> m_model;
    std::size_t m_unpacked = 0;
};

}  // namespace engine

/*
 * Parses a glTF file, as JSON text or in binary form, and unpacks its accessors and images. The
 * constructor checks size, chunks and nesting before the parser sees a byte. Afterwards Vectors,
 * Matrices and Indices go through Open, which tests the accessor against its View and charges its
 * values before the caller allocates room for them. Picture uses View and Charge as well, so
 * numbers and pixels count towards one total, which lasts until Rewind.
 */
#include "engine/model/gltf_file.hpp"

#include <tiny_gltf.h>

namespace engine {
namespace {

using Bytes = std::span<const std::uint8_t>;

constexpr int kDeepestJson = 100;
// Components and pixels count alike: a million positions cost 3,000,000 and a picture of 4096 x
// 4096 costs 16,777,216, so two such pictures fit and a third does not.
constexpr std::size_t kMostUnpackedValues = 48'000'000;
constexpr std::size_t kBinaryHeaderSize = 12, kChunkHeaderSize = 8;

// Copies the bytes because the offset need not be aligned for T. It checks no bounds; the caller
// must have done so.
template <class T>
T ReadAt(Bytes bytes, std::size_t offset) {
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

bool IsBinary(Bytes file) { return file.size() >= kBinaryHeaderSize && std::memcmp(file.data(), "glTF", 4) == 0; }

/// The first chunk of a binary file, once all chunks are known to lie within it.
Bytes JsonChunk(Bytes file) {
    const std::size_t length = ReadAt<std::uint32_t>(file, 8);
    // The least length covers the file header and one chunk header, 20 bytes, so the loop below
    // runs at least once and checks the first chunk. Bytes past the stated length are ignored.
    if (length > file.size() || length < kBinaryHeaderSize + kChunkHeaderSize) throw Error("the model is cut short");
    // For a length of 60, 48 bytes follow the file header. A chunk of 20 takes 28 of them with its
    // header, and one of 12 takes the remaining 20.
    for (Bytes rest = file.first(length).subspan(kBinaryHeaderSize); !rest.empty();) {
        // The size test must come first, or the subtraction would wrap around and let a false
        // length through.
        if (rest.size() < kChunkHeaderSize || ReadAt<std::uint32_t>(rest, 0) > rest.size() - kChunkHeaderSize) {
            throw Error("a chunk of the model is cut short");
        }
        rest = rest.subspan(kChunkHeaderSize + ReadAt<std::uint32_t>(rest, 0));
    }
    return file.subspan(kBinaryHeaderSize + kChunkHeaderSize, ReadAt<std::uint32_t>(file, kBinaryHeaderSize));
}

/// The parser recurses once for each level.
void CheckNesting(Bytes json) {
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const char c = static_cast<char>(json[i]);
        // Skips the character after a backslash, so that an escaped quote does not end the string.
        if (c == '\\') ++i;
        if (c == '"') quoted = !quoted;
        // Brackets inside a string do not count. A depth of exactly 100 still passes.
        if (!quoted) depth += (c == '[' || c == '{') - (c == ']' || c == '}');
        if (depth > kDeepestJson) throw Error("the model's JSON is nested too deeply");
    }
}

// The callbacks keep a pointer to the reader, so it must outlive the parser. Both last as long as
// the constructor runs.
tinygltf::FsCallbacks FilesFrom(const Model::FileReader& reader) {
    static constexpr auto read = [](const std::string& name, void* user) {
        return (*static_cast<Model::FileReader*>(user))(name);
    };
    // Asking whether a file exists already reads it through the reader, and its content is then
    // dropped.
    return {[](const std::string& name, void* user) { return read(name, user).has_value(); },
            [](const std::string& name, void*) { return name; },
            [](std::vector<unsigned char>* out, std::string*, const std::string& name, void* user) {
                *out = read(name, user).value_or(std::vector<std::uint8_t>());
                // A missing file and an empty one look the same here, and both count as a failure
                // to read.
                return !out->empty();
            },
            nullptr, const_cast<Model::FileReader*>(&reader)};
}

/// Leaves pictures undecoded. One in a buffer view is handed over unchecked, so that one is not touched here.
bool KeepPictureFile(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                     int size, void*) {
    // Keeps the bytes still encoded; GltfFile::Picture unpacks them later.
    if (image->bufferView < 0) image->image.assign(bytes, bytes + size);
    return true;
}

}  // namespace

// An accessor's layout after Open has checked it. `bytes` starts at the first element and points
// into the model's buffer, so it must not outlive the model.
struct GltfFile::Elements {
    template <class T>
    double Whole(std::size_t offset) const {
        const double value = ReadAt<T>(bytes, offset);
        // Maps whole numbers to fractions of the type's maximum: an unsigned byte of 51 becomes
        // 0.2. A signed byte of -128 would give about -1.008, so it is raised to -1.
        return normalized ? std::max(value / std::numeric_limits<T>::max(), -1.0) : value;
    }

    double Component(std::size_t element, int component) const {
        // With a stride of 16 and components of 2 bytes, component 1 of element 3 is at 3 * 16 + 2
        // = 50. Open has made sure that the last element fits, so no check is needed here.
        const std::size_t offset = element * stride + component * componentSize;
        switch (type) {
            case TINYGLTF_COMPONENT_TYPE_BYTE: return Whole<std::int8_t>(offset);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Whole<std::uint8_t>(offset);
            case TINYGLTF_COMPONENT_TYPE_SHORT: return Whole<std::int16_t>(offset);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Whole<std::uint16_t>(offset);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Whole<std::uint32_t>(offset);
            case TINYGLTF_COMPONENT_TYPE_FLOAT:
                if (const float value = ReadAt<float>(bytes, offset); std::isfinite(value)) return value;
                throw Error("an accessor holds a number that is not finite");
            default: throw Error("an accessor has an unknown component type");
        }
    }

    Bytes bytes;
    std::size_t count, stride, componentSize;
    int components, type;
    bool normalized;
};

GltfFile::GltfFile(Bytes file, const Model::FileReader& readOther) : m_model(std::make_unique<tinygltf::Model>()) {
    // Also lets the size be narrowed to unsigned below without loss.
    if (!std::in_range<int>(file.size())) throw Error("the model is too large");
    CheckNesting(IsBinary(file) ? JsonChunk(file) : file);

    tinygltf::TinyGLTF parser;
    parser.SetFsCallbacks(FilesFrom(readOther));
    parser.SetImageLoader(KeepPictureFile, nullptr);
    // Clips and materials parse extras_json_string themselves, and the parser fills it only with
    // this on.
    parser.SetStoreOriginalJSONForExtrasAndExtensions(true);
    std::string error, warning;
    const auto size = static_cast<unsigned>(file.size());
    const char* text = reinterpret_cast<const char*>(file.data());
    if (!(IsBinary(file) ? parser.LoadBinaryFromMemory(m_model.get(), &error, &warning, file.data(), size)
                         : parser.LoadASCIIFromString(m_model.get(), &error, &warning, text, size, ""))) {
        throw Error("not a glTF model: " + error.substr(0, error.find('\n')));
    }
    // Only extensions that the file requires are refused; ones that it merely uses are ignored.
    if (!m_model->extensionsRequired.empty()) throw Error("the model needs " + m_model->extensionsRequired.front());
}

GltfFile::~GltfFile() = default;

Bytes GltfFile::View(int bufferView) const {
    const tinygltf::BufferView& view = At(m_model->bufferViews, bufferView, "buffer view");
    const Bytes buffer = At(m_model->buffers, view.buffer, "buffer").data;
    // Subtracts rather than adds, since a sum of two large numbers from the file could wrap
    // around. In a buffer of 100 bytes, a view at 40 may have at most 60.
    if (view.byteOffset > buffer.size() || view.byteLength > buffer.size() - view.byteOffset) {
        throw Error(fmt::format("buffer view {} lies outside its buffer", bufferView));
    }
    return buffer.subspan(view.byteOffset, view.byteLength);
}

GltfFile::Elements GltfFile::Open(int index, int fewest, int most) {
    const tinygltf::Accessor& accessor = At(m_model->accessors, index, "accessor");
    const int components = tinygltf::GetNumComponentsInType(accessor.type);
    const int componentSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    // The parser's helpers give a negative number for an unknown type or component type, which
    // fails these tests too.
    if (components < fewest || components > most || componentSize <= 0 || accessor.sparse.isSparse) {
        throw Error(fmt::format("accessor {} is sparse or of the wrong type", index));
    }
    // An accessor without a buffer view has index -1, which At refuses. Once this line has passed,
    // the index can be used directly below.
    const Bytes view = View(accessor.bufferView);
    const std::size_t size = static_cast<std::size_t>(components) * componentSize;
    // A stride of 0 means that elements are packed tightly, and becomes the element's size.
    const std::size_t stride = std::max(m_model->bufferViews[accessor.bufferView].byteStride, size);
    // An offset past the end gives an empty span here, which the size test below then refuses.
    const Bytes bytes = view.subspan(std::min(accessor.byteOffset, view.size()));
    // The last element needs its own size, not a full stride: 3 elements of 12 bytes at a stride
    // of 16 need 2 * 16 + 12 = 44 bytes. The first two tests keep the subtractions in the third
    // from wrapping around.
    if (accessor.count == 0 || bytes.size() < size || accessor.count - 1 > (bytes.size() - size) / stride) {
        throw Error(fmt::format("accessor {} lies outside its buffer view", index));
    }
    Charge(accessor.count * components);
    return {bytes,
            accessor.count,
            stride,
            std::size_t(componentSize),
            components,
            accessor.componentType,
            accessor.normalized};
}

// `most` may be at most 4, since the float path copies a whole element into one Vec4.
std::vector<Vec4> GltfFile::Vectors(int accessor, int fewest, int most) {
    const Elements elements = Open(accessor, fewest, most);
    std::vector<Vec4> vectors(elements.count, Vec4(0.0f, 0.0f, 0.0f, 1.0f));
    if (elements.type == TINYGLTF_COMPONENT_TYPE_FLOAT) {
        // Nearly every accessor of vertices and keys: its floats are taken as they stand, a vector at a time.
        const std::size_t size = elements.components * sizeof(float);
        for (std::size_t i = 0; i < elements.count; ++i) {
            std::memcpy(&vectors[i][0], elements.bytes.data() + i * elements.stride, size);
        }
        for (const Vec4& vector : vectors) {
            for (int c = 0; c < elements.components; ++c) {
                if (!std::isfinite(vector[c])) throw Error("an accessor holds a number that is not finite");
            }
        }
        return vectors;
    }
    for (std::size_t i = 0; i < elements.count; ++i) {
        for (int c = 0; c < elements.components; ++c) vectors[i][c] = static_cast<float>(elements.Component(i, c));
    }
    return vectors;
}

std::vector<Mat4> GltfFile::Matrices(int accessor) {
    const Elements elements = Open(accessor, 16, 16);
    std::vector<Mat4> matrices(elements.count);
    for (std::size_t i = 0; i < elements.count; ++i) {
        // Sixteen numbers, column by column: number 13 goes to column 3, row 1.
        for (int c = 0; c < 16; ++c) matrices[i][c / 4][c % 4] = static_cast<float>(elements.Component(i, c));
    }
    return matrices;
}

std::vector<int> GltfFile::Indices(int accessor) {
    const Elements elements = Open(accessor, 1, 1);
    std::vector<int> indices(elements.count);
    // The way through double loses nothing, as it holds each 32-bit index exactly.
    for (std::size_t i = 0; i < elements.count; ++i) indices[i] = ToInt(elements.Component(i, 0));
    return indices;
}

Ref<Texture> GltfFile::Picture(int index) {
    const tinygltf::Image& image = At(m_model->images, index, "image");
    const Bytes file = image.bufferView >= 0 ? View(image.bufferView) : Bytes(image.image);
    auto picture = Texture::FromFile({file.begin(), file.end()}, fmt::format("{}: image {}", where, index));
    // Can only be charged once the picture's size is known. Each pixel counts as one value.
    Charge(static_cast<std::size_t>(picture->width()) * static_cast<std::size_t>(picture->height()));
    return picture;
}

void GltfFile::Charge(std::size_t values) {
    m_unpacked += values;
    if (m_unpacked > kMostUnpackedValues) throw Error("the model is too large");
}

void GltfFile::Rewind() {
    where = "a model";
    clips.reset();
    meshes.reset();
    // The total would otherwise grow with each load: a model of 20 million values would be refused
    // at its third.
    m_unpacked = 0;
}

}  // namespace engine

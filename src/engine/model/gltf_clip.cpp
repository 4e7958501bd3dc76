/*
 * Turns each animation of a glTF file into an AnimationClip. ReadClips goes through the animations
 * in file order, ReadClip collects the tracks of one from its channels and its extras, and
 * ReadTrack reads the keys and values of a track through GltfFile, which checks the bounds.
 * Positions and rotations are converted to the engine's space on the way. An Error from a single
 * track ends the reading of all clips.
 */
#include <tiny_gltf.h>

#include <nlohmann/json.hpp>

#include "engine/model/gltf_parts.hpp"

namespace engine::gltf {
namespace {

using Target = AnimationTrack::Target;

// A channel with another path, such as "weights", matches no entry and is left out.
constexpr std::pair<std::string_view, Target> kTargets[] = {
    {"translation", Target::Position}, {"rotation", Target::Rotation}, {"scale", Target::Scale}};

constexpr std::pair<std::string_view, WrapMode> kWrapModes[] = {
    {"once", WrapMode::Once}, {"loop", WrapMode::Loop}, {"ping_pong", WrapMode::PingPong}, {"hold", WrapMode::Hold}};

AnimationTrack ReadTrack(GltfFile& file, const tinygltf::Animation& animation, int samplerIndex, int node,
                         Target target) {
    const tinygltf::AnimationSampler& sampler = GltfFile::At(animation.samplers, samplerIndex, "animation sampler");
    AnimationTrack track{.node = NameOf(GltfFile::At(file->nodes, node, "node").name, "node", node),
                         .target = target,
                         .stepped = sampler.interpolation == "STEP"};
    for (Vec4 time : file.Vectors(sampler.input, 1, 1)) track.times.push_back(time.x);
    // Equal times pass, so two keys may share a moment.
    if (!std::is_sorted(track.times.begin(), track.times.end())) throw Error("a clip's keys are out of order");

    // Rotations and material vectors have four components. The accessor must have exactly this
    // many.
    const int size = target == Target::Position || target == Target::Scale ? 3 : 4;
    const std::vector<Vec4> output = file.Vectors(sampler.output, size, size);
    // A spline has its value between two tangents; it is played as straight lines between the values.
    const std::size_t perKey = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
    if (output.size() != track.times.size() * perKey) throw Error("a clip's keys and values differ in number");
    // Starts at the middle of each group. A spline with 2 keys has 6 vectors, of which 1 and 4 are
    // taken; otherwise perKey is 1 and each vector is taken.
    for (std::size_t i = perKey / 2; i < output.size(); i += perKey) {
        const Vec4 value = output[i];
        // Scales and material vectors are kept as the file has them.
        track.values.push_back(target == Target::Position   ? Vec4(ToEnginePosition(value), 0.0f)
                               : target == Target::Rotation ? ToEngineRotation(value)
                                                            : value);
    }
    return track;
}

Ref<AnimationClip> ReadClip(GltfFile& file, const tinygltf::Animation& animation) {
    auto clip = MakeRef<AnimationClip>();
    for (const tinygltf::AnimationChannel& channel : animation.channels) {
        for (const auto& [path, target] : kTargets) {
            if (channel.target_path != path) continue;
            clip->tracks.push_back(ReadTrack(file, animation, channel.sampler, channel.target_node, target));
        }
    }
    // With exceptions turned off, text that does not parse gives a value that is no object, and
    // the clip simply has no extras.
    if (const auto extras = nlohmann::json::parse(animation.extras_json_string, nullptr, false); extras.is_object()) {
        for (const auto& [name, mode] : kWrapModes) {
            // An unknown name leaves the clip's wrap mode as it was.
            if (extras.value("wrap", "") == name) clip->wrapMode = mode;
        }
        // Material tracks share the animation's samplers with the ordinary channels, but name
        // their node and property here.
        for (const auto& channel : extras.value("materialChannels", nlohmann::json::array())) {
            clip->tracks.push_back(
                ReadTrack(file, animation, channel.at("sampler"), channel.at("node"), Target::MaterialVector));
            clip->tracks.back().property = channel.at("property");
        }
    }
    // The length reaches the latest key of all tracks: with tracks that end at 1.5 and 2.0 it
    // becomes 2.0. back() has a key to return because GltfFile::Open refuses an accessor without
    // elements.
    for (const AnimationTrack& track : clip->tracks) clip->length = std::max(clip->length, track.times.back());
    return clip;
}

}  // namespace

std::vector<Ref<AnimationClip>> ReadClips(GltfFile& file) {
    std::vector<Ref<AnimationClip>> clips;
    for (const tinygltf::Animation& animation : file->animations) {
        // The size is taken before the clip is added, so it is the clip's own index.
        const std::string name = NameOf(animation.name, "clip", clips.size());
        clips.emplace_back(ReadClip(file, animation))->name = name;
    }
    return clips;
}

}  // namespace engine::gltf

/*
 * Plays clips by turning the weight of each state into a share of the pose and blending those
 * shares for each animated value. In a frame, Advance moves times and weights on, has Sample pose
 * the objects, and only then stops what has ended or faded out. Sample first gathers the clips'
 * tracks in channels that the clips share, then writes the results to the nodes. States refer to
 * channels by index, worked out by Bind when first needed, so channels may be appended but not
 * removed or reordered.
 */
#include "engine/anim/animation.hpp"

#include "engine/render/renderer.hpp"
#include "engine/render/running_list.hpp"
#include "engine/scene/frame.hpp"

namespace engine {
namespace {

using Target = AnimationTrack::Target;

/// Forgives rounding in sums of times and weights, so that a clip or fade of n frames ends on its nth.
constexpr float kSlack = 1e-4f;

/// An Animation's clips under their names there. A stored object lists them by their own.
struct ClipList {
    std::vector<std::pair<std::string, Ref<AnimationClip>>> entries;
};

void LoadValue(ClipList& list, const Stored& value, FieldSource& source) {
    std::vector<Ref<AnimationClip>> clips;
    engine::LoadValue(clips, value, source);
    for (const Ref<AnimationClip>& clip : clips) list.entries.emplace_back(clip->name, clip);
}

// Wraps from below zero too: -0.5 with a period of 2 gives 1.5. A clip without length gives 0
// instead of a division by zero.
float Repeat(float time, float period) { return period > 0.0f ? time - std::floor(time / period) * period : 0.0f; }

float ClipTime(float time, float length, WrapMode mode) {
    // A time of exactly the length is let through, so that it shows the last pose and not the
    // first.
    if (mode == WrapMode::Loop && (time < 0.0f || time > length)) return Repeat(time, length);
    // PingPong goes there and back in twice the length: with length 2, a time of 3 gives 2 - |3 -
    // 2| = 1. Once and Hold need no limit here, since a track gives its first or last value
    // outside its keys.
    return mode == WrapMode::PingPong ? length - std::abs(Repeat(time, 2.0f * length) - length) : time;
}

/// Passes over models that hang below with an Animation of their own, whose nodes may have the same names.
Object* FindBelow(const Object& parent, std::string_view name) {
    for (Object* child : parent.childSpan()) {
        if (child->name == name) return child;
        if (Object* found = child->Get<Animation>() ? nullptr : FindBelow(*child, name)) return found;
    }
    return nullptr;
}

// An object below wins over the root when both have the name.
Object* FindNode(Object& root, std::string_view name) {
    if (Object* found = name.empty() ? &root : FindBelow(root, name)) return found;
    return root.name == name ? &root : nullptr;
}

}  // namespace

std::span<const EnumName<WrapMode>> EnumNames(WrapMode) {
    static constexpr EnumName<WrapMode> kNames[] = {{"Default", WrapMode::Default},
                                                    {"Once", WrapMode::Once},
                                                    {"Loop", WrapMode::Loop},
                                                    {"PingPong", WrapMode::PingPong},
                                                    {"Hold", WrapMode::Hold}};
    return kNames;
}

bool AnimationState::Advance(float seconds, WrapMode mode) {
    time += seconds * speed;
    // No later step could bring an infinite or NaN time back into range by adding to it.
    if (!std::isfinite(time)) time = 0.0f;
    m_weight = Clamp01(m_weight + m_fadeRate * seconds);
    if (mode == WrapMode::Loop || mode == WrapMode::PingPong) {
        time = Repeat(time, mode == WrapMode::Loop ? length() : 2.0f * length());
        return true;
    }
    // The end depends on the direction: a clip with negative speed ends at 0, so it must be given
    // a later time before it is played. With length 1, a time of 0.99995 counts as the end and is
    // then set to 1. Speed 0 never ends.
    const bool atEnd = (speed > 0.0f && time >= length() - kSlack) || (speed < 0.0f && time <= kSlack);
    time = atEnd ? (speed > 0.0f ? length() : 0.0f) : std::clamp(time, 0.0f, length());
    return !atEnd || mode == WrapMode::Hold;
}

void AnimationState::Stop() {
    m_playing = m_ended = false;
    time = m_weight = m_fadeRate = 0.0f;
}

void Animation::Channel::Add(Vec4 value, float share) {
    // q and -q are the same rotation, but would cancel out in a sum. A value that points away from
    // the sum so far is therefore added negated.
    sum += value * (target == Target::Rotation && glm::dot(sum, value) < 0.0f ? -share : share);
    weight += share;
}

void Animation::Channel::Apply() {
    // Where only some of the playing clips have a track, the present value makes up the rest.
    const auto completed = [this](Vec4 present) {
        // Works on a copy, because each material of a renderer completes the same sum with its own
        // present value. Passing the target on keeps the sign rule for rotations.
        Channel whole{.target = target, .property = property, .sum = sum};
        // If two clips have shares of 0.5 and just one has this track, the present value is added
        // with the other 0.5. Without it a position would be pulled halfway to zero.
        if (weight < 1.0f - kSlack) whole.Add(present, 1.0f - weight);
        return whole.sum;
    };
    if (target == Target::Position) {
        node->set_localPosition(completed(Vec4(node->localPosition(), 0.0f)));
    } else if (target == Target::Scale) {
        node->set_localScale(completed(Vec4(node->localScale(), 0.0f)));
    } else if (target == Target::Rotation) {
        const Quat present = node->localRotation();
        const Vec4 q = completed({present.x, present.y, present.z, present.w});
        // The constructor takes w first, while tracks keep it last. A weighted sum of rotations is
        // shorter than 1, hence the normalizing.
        node->set_localRotation(glm::normalize(Quat(q.w, q.x, q.y, q.z)));
    } else if (const Link<Renderer> renderer = node->Get<Renderer>()) {
        for (const Ref<Material>& material : renderer->materials()) {
            if (material) material->SetVector(property, completed(material->GetVector(property)));
        }
    }
}

void Animation::Describe(Class<Animation>& c) {
    const auto getClips = [](Animation& animation) {
        ClipList list;
        for (const auto& state : animation.m_states) list.entries.emplace_back(state->name(), state->clip());
        return list;
    };
    // Setting the property adds to the clips already there, and replaces those of the same name.
    c.Property("clips", getClips, [](Animation& animation, const ClipList& list) {
        for (const auto& [name, clip] : list.entries) animation.AddClip(clip, name);
    });
    c.Field("defaultClip", &Animation::defaultClip);
    c.Field("playAutomatically", &Animation::playAutomatically);
    c.Field("wrapMode", &Animation::wrapMode);
}

void Animation::Register() {
    RegisterClass<Animation>("Animation");
    frame::AddStep(frame::Phase::Animate, [] {
        RunningList<Animation>::Get().ForEach([](Animation& animation) { animation.Advance(clock::DeltaTime()); });
    });
}

Link<AnimationState> Animation::AddClip(Ref<AnimationClip> clip, std::string name) {
    if (!clip) return nullptr;
    // The old state goes with its time and weight; the new one starts stopped, at the end of the
    // list.
    RemoveClip(name);
    return m_states.emplace_back(std::make_unique<AnimationState>(std::move(name), std::move(clip))).get();
}

void Animation::RemoveClip(std::string_view name) {
    const AnimationState* doomed = State(name);  // `name` may be its own
    std::erase_if(m_states, [&](const auto& state) { return state.get() == doomed; });
}

Link<AnimationState> Animation::State(std::string_view name) const {
    for (const auto& state : m_states) {
        if (state->name() == name) return state.get();
    }
    return nullptr;
}

std::vector<Link<AnimationState>> Animation::States() const {
    std::vector<Link<AnimationState>> states;
    for (const auto& state : m_states) states.emplace_back(state.get());
    return states;
}

// With no fade time, CrossFade stops the others at once and gives the chosen clip full weight.
bool Animation::Play(std::string_view name) { return CrossFade(name, 0.0f); }

bool Animation::CrossFade(std::string_view name, float seconds) {
    AnimationState* const chosen = State(name);
    if (!chosen) return false;
    bool fading = false;
    for (const auto& other : m_states) {
        if (other.get() == chosen || !other->m_playing) continue;
        // A clip that has no weight yet, such as one whose fade in began in this same frame, has
        // nothing to fade and is stopped.
        if (seconds > 0.0f && other->m_weight > 0.0f) {
            other->m_fadeRate = -other->m_weight / seconds;
            fading = true;
        } else {
            other->Stop();
        }
    }
    chosen->m_playing = true;
    if (!fading) chosen->m_weight = 1.0f;
    // The chosen clip goes on from the weight it has. With weights 0.4 and 0.6 and 0.3 s to go, it
    // gains 2 a second while the other loses 2, so the sum stays 1. `fading` implies that seconds
    // is above 0.
    chosen->m_fadeRate = fading ? (1.0f - chosen->m_weight) / seconds : 0.0f;
    return true;
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* state = State(name)) state->Stop();
}

void Animation::Stop() {
    for (const auto& state : m_states) state->Stop();
}

void Animation::Rewind(std::string_view name) {
    if (AnimationState* state = State(name)) state->time = 0.0f;
}

bool Animation::IsPlaying(std::string_view name) const {
    const AnimationState* state = State(name);
    return state && state->m_playing;
}

bool Animation::isPlaying() const {
    return std::any_of(m_states.begin(), m_states.end(), [](const auto& state) { return state->m_playing; });
}

void Animation::OnEnable() {
    RunningList<Animation>::Get().Add(*this);
    // Clips that were already playing carry on from where they are and are not replaced by the
    // default.
    if (playAutomatically && !isPlaying()) Play();
}

void Animation::Advance(float seconds) {
    if (!isPlaying()) return;
    for (const auto& state : m_states) {
        if (state->m_playing) state->m_ended = !state->Advance(seconds, WrapModeOf(*state));
    }
    // Must come before the stopping below, which clears time and weight: otherwise the last pose
    // of a clip that ends would not be shown.
    Sample();
    for (const auto& state : m_states) {
        if (state->m_ended || (state->m_fadeRate < 0.0f && state->m_weight <= kSlack)) state->Stop();
    }
}

void Animation::Sample() {
    float total = 0.0f;
    for (const auto& state : m_states) total += state->m_weight;
    for (const auto& state : m_states) {
        if (state->m_weight <= 0.0f) continue;
        const std::vector<AnimationTrack>& tracks = state->clip()->tracks;
        // Node names are looked up once for each state and then kept, which relies on the clip's
        // tracks not changing.
        if (state->m_bindings.size() != tracks.size()) Bind(*state);
        const float time = ClipTime(state->time, state->length(), WrapModeOf(*state));
        // Shares add up to 1 even when weights do not: a clip still fading in at 0.3 after the
        // other has ended gets 0.3 / 0.3 = 1. The total is above 0 here, as this state's weight is
        // part of it.
        const float share = state->m_weight / total;
        for (std::size_t i = 0; i < tracks.size(); ++i) {
            auto& [channel, key] = state->m_bindings[i];
            if (channel >= 0) m_channels[channel].Add(tracks[i].Sample(time, key), share);
        }
    }
    for (Channel& channel : m_channels) {
        // A channel that no clip fed leaves its node alone, and a node that is gone reads null.
        // The sums are cleared either way, ready for the next call.
        if (channel.weight > 0.0f && channel.node) channel.Apply();
        channel.sum = {};
        channel.weight = 0.0f;
    }
}

WrapMode Animation::WrapModeOf(const AnimationState& state) const {
    // The first that is not Default decides: a state set to Loop loops even if the component says
    // Once.
    for (WrapMode mode : {state.wrapMode, wrapMode, state.clip()->wrapMode}) {
        if (mode != WrapMode::Default) return mode;
    }
    return WrapMode::Once;
}

void Animation::Bind(AnimationState& state) {
    state.m_bindings.clear();
    for (const AnimationTrack& track : state.clip()->tracks) {
        Object* const node = FindNode(object(), track.node);
        const PropertyId property = track.property;
        // Clips that move the same value of the same node must meet in one channel, or the last
        // one written would replace the others instead of blending with them.
        auto channel = std::find_if(m_channels.begin(), m_channels.end(), [&](const Channel& known) {
            return known.node == node && known.target == track.target && known.property == property;
        });
        if (node && channel == m_channels.end()) channel = m_channels.insert(channel, {node, track.target, property});
        // An index stays valid when a later insert moves the channels in memory; a pointer would
        // not.
        state.m_bindings.push_back({node ? static_cast<int>(channel - m_channels.begin()) : -1});
    }
}

}  // namespace engine

#pragma once

#include "engine/anim/animation_clip.hpp"
#include "engine/render/property_block.hpp"
#include "engine/scene/object.hpp"

namespace engine {

std::span<const EnumName<WrapMode>> EnumNames(WrapMode);

/// One clip of an Animation and how far it has got. Links to it read null once the clip is removed.
class AnimationState final : public Linkable {
public:
    AnimationState(std::string name, Ref<AnimationClip> clip) : m_name(std::move(name)), m_clip(std::move(clip)) {}

    const std::string& name() const { return m_name; }
    const Ref<AnimationClip>& clip() const { return m_clip; }
    float length() const { return m_clip->length; }

    /// Also while it is fading out, and while it is held at its end or has speed 0.
    bool isPlaying() const { return m_playing; }
    /// Its share of the pose, 0 to 1.
    float weight() const { return m_weight; }

    float time = 0.0f;   // seconds; playing keeps it within the clip (twice the clip for PingPong)
    float speed = 1.0f;  // may be negative
    WrapMode wrapMode = WrapMode::Default;

private:
    friend class Animation;

    struct Binding {
        int channel;  // -1 for a track whose node is not there
        std::size_t key = 0;
    };

    /// False when a clip that plays once has reached its end.
    bool Advance(float seconds, WrapMode mode);
    void Stop();

    std::string m_name;
    Ref<AnimationClip> m_clip;
    bool m_playing = false;
    bool m_ended = false;
    float m_weight = 0.0f;
    float m_fadeRate = 0.0f;  // of the weight, a second
    std::vector<Binding> m_bindings;
};

/// Plays clips on its object and the objects below it, between the updates and the late updates of each frame in
/// which it is running. Otherwise its clips wait where they are. An unknown clip name changes nothing.
class Animation : public Component {
public:
    static constexpr float kDefaultFadeSeconds = 0.3f;

    static void Describe(Class<Animation>& c);

    /// Makes the class known, and has each frame advance the running ones.
    static void Register();

    /// Replaces any clip of that name.
    Link<AnimationState> AddClip(Ref<AnimationClip> clip, std::string name);
    void RemoveClip(std::string_view name);

    /// Null if there is no clip of that name.
    Link<AnimationState> State(std::string_view name) const;
    /// In the order in which the clips were added.
    std::vector<Link<AnimationState>> States() const;

    /// Plays the clip from its state's time and stops all others. False if there is no such clip.
    bool Play(std::string_view name);
    bool Play() { return Play(defaultClip); }
    /// As Play, but whatever is playing fades out first.
    bool CrossFade(std::string_view name, float seconds = kDefaultFadeSeconds);

    /// Stopping also rewinds. The objects keep their last pose.
    void Stop(std::string_view name);
    void Stop();
    void Rewind(std::string_view name);

    bool IsPlaying(std::string_view name) const;
    bool isPlaying() const;

    /// Poses the objects now, without moving time on.
    void Sample();

    std::string defaultClip;
    /// Plays the default clip whenever the component starts running with nothing playing.
    bool playAutomatically = false;
    WrapMode wrapMode = WrapMode::Default;

private:
    /// One animated value, and what the playing clips make of it.
    struct Channel {
        Link<Object> node;
        AnimationTrack::Target target;
        PropertyId property;
        Vec4 sum;
        float weight = 0.0f;

        void Add(Vec4 value, float share);
        void Apply();
    };

    void OnEnable() override;
    void Advance(float seconds);
    WrapMode WrapModeOf(const AnimationState& state) const;
    void Bind(AnimationState& state);

    std::vector<std::unique_ptr<AnimationState>> m_states;
    std::vector<Channel> m_channels;
};

}  // namespace engine

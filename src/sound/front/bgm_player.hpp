#pragma once

#include "engine/scene/component.hpp"
#include "port/types.hpp"

namespace engine {
class AudioSource;
}

namespace kx {

/// Plays a scene's audio source as music with a loop section.
class BgmPlayer : public engine::Component {
public:
    static void Describe(engine::Class<BgmPlayer>& c);

    Link<engine::AudioSource> bgm;
    /// In samples. An end of 0 or less means no loop section.
    int loopStartPoint = 0;
    int loopEndPoint = 0;

private:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace kx

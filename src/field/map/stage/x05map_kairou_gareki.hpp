#pragma once

#include "engine/render/material.hpp"
#include "engine/scene/object.hpp"
#include "port/types.hpp"

namespace kx {

/// Gives the corridor's materials their whole or their ruined textures, by the story, and then removes its object.
class x05mapKairouGareki : public engine::Component {
public:
    struct ChangerParameter {
        static void Describe(engine::Class<ChangerParameter>& c);

        std::string propertyName;
        Ref<engine::Texture> textureNormal, textureGareki;
    };

    struct Changer {
        static void Describe(engine::Class<Changer>& c);

        Ref<engine::Material> target;
        std::vector<ChangerParameter> parameters;
    };

    static void Describe(engine::Class<x05mapKairouGareki>& c);

    std::vector<Changer> changeList;

private:
    void OnStart() override;
};

}  // namespace kx

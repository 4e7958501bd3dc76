#pragma once

#include <vector>

#include "engine/render/texture.hpp"
#include "engine/scene/object.hpp"

namespace kx {

/// What the boot scene tells the App to create.
class AppSystemData : public engine::Component {
public:
    static void Describe(engine::Class<AppSystemData>& c) {
        c.Field("testTexture", &AppSystemData::testTexture);
        c.Field("systemObjects", &AppSystemData::systemObjects);
        c.Field("debugObjects", &AppSystemData::debugObjects);
    }

    engine::Ref<engine::Texture> testTexture;
    /// Templates. A copy of each lives under the App for as long as it does.
    std::vector<engine::Link<engine::Object>> systemObjects;
    std::vector<engine::Link<engine::Object>> debugObjects;
};

}  // namespace kx

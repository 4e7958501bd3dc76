#pragma once

#include "engine/render/camera.hpp"
#include "port/const_def.hpp"

namespace kx {

/// Lets the download screen's 16:9 layout keep its width on a taller screen.
class iDownloadCamera : public engine::Component {
public:
    static void Describe(engine::Class<iDownloadCamera>& c) {
        c.Field("uiDownloadCamera", &iDownloadCamera::uiDownloadCamera);
    }

private:
    void OnStart() override {
        if (!uiDownloadCamera->orthographic) return;
        const float tallness = (ConstDef::GetFixedScreenHeight() / 16.0f) / (ConstDef::GetFixedScreenWidth() / 9.0f);
        uiDownloadCamera->orthographicSize *= std::max(tallness, 1.0f);
    }

    engine::Link<engine::Camera> uiDownloadCamera;
};

}  // namespace kx

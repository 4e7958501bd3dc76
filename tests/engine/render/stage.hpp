#pragma once

#include "engine/asset/bundle.hpp"
#include "engine/host/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/fog.hpp"
#include "engine/render/graphics.hpp"
#include "engine/render/renderer.hpp"
#include "support/test_engine.hpp"

namespace engine {

/// A camera at the origin that looks along +z at 100 pixels a unit, before black.
class Stage : public testing::Test {
protected:
    Stage() { Fog::Global() = {}; }  // a case may have set one

    static constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

    static Link<Camera> AddCamera() {
        const auto added = Object::Create("camera")->Add<Camera>();
        added->orthographic = true;
        added->orthographicSize = 4.8f;
        return added;
    }

    /// A square of side 1 that faces the camera.
    static Link<MeshRenderer> AddSquare(Vec3 position, Color color, std::string_view shader = "FlagComb_Opaque") {
        const auto object = Object::Create("square");
        object->set_position(position);
        const auto mesh = object->Add<MeshFilter>()->mesh = MakeRef<Mesh>();
        mesh->SetVertices({{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}});
        mesh->SetUvs({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        mesh->SetTriangles({0, 1, 2, 0, 2, 3});
        const auto renderer = object->Add<MeshRenderer>();
        renderer->set_material(Material::Create(shader));
        renderer->material()->set_color(color);
        return renderer;
    }

    static Link<Object> Spawn(const std::string& bundle, Vec3 position = {}) {
        const auto object = Bundle::Load(bundle + ".stage3d")->mainObject()->Instantiate();
        object->set_position(position);
        return object;
    }

    /// Draws the next frame for real.
    void Draw() {
        ASSERT_TRUE(screen::SetRasterising(true));
        test.Step();
        picture = graphics::ReadPixels();
        screen::SetRasterising(false);
    }

    /// Whether the last picture has that colour at a place in the world.
    testing::AssertionResult Shows(float x, float y, Color color) const {
        const Color found = picture.At(RoundToInt(320 + x * 100), RoundToInt(480 + y * 100)).color();
        if (glm::distance(Vec3(found.vector()), Vec3(color.vector())) < 0.02f) return testing::AssertionSuccess();
        return testing::AssertionFailure() << "found " << found.r << ", " << found.g << ", " << found.b;
    }

    kx::test::TestEngine test{"render"};
    Link<Camera> camera = AddCamera();
    Image picture;
};

}  // namespace engine

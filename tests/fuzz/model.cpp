/*
 * Wraps the input in an in-memory bundle, once as each asset type, and instantiates what loads.
 */
#include "engine/anim/animation.hpp"
#include "engine/asset/bundle.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/scene.hpp"
#include "support/test_engine.hpp"
#include "support/zip.hpp"

// An input is tried as a model and as a picture. A model that loads is also posed.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const kx::test::TestEngine test;
    for (const char* type : {"model", "texture"}) {
        // Doubled braces come out of fmt as single ones; only the type changes between the two
        // passes, and both file entries name the archive member "a".
        const auto manifest =
            fmt::format(R"({{"main": "a", "objects": [{{"name": "a", "type": "{}", "file": "a"}}]}})", type);
        const auto archive = kx::test::MakeZip({{"manifest.json", manifest}, {"a", std::string(data, data + size)}});
        const auto bundle = engine::Bundle::Load("fuzz.stage3d", archive);
        // Bytes refused as one type must still be tried as the other, so this goes on instead of
        // returning.
        if (!bundle || !bundle->mainObject()) continue;
        const auto model = bundle->mainObject()->Instantiate();
        for (const auto& animation : model->GetAll<engine::Animation>()) {
            for (const auto& state : animation->States()) {
                // Samples mid-clip: a state of length 2 is posed at 1.
                state->time = state->length() / 2;
                animation->Play(state->name());
                animation->Sample();
            }
        }
        for (const auto& renderer : model->GetAllInTree<engine::Renderer>()) renderer->bounds();
    }
    // Runs share one process, so objects and errors are cleared before the next input.
    engine::scene::DestroyAll();
    engine::TakeErrors();
    return 0;
}

#include "engine/asset/bundle.hpp"

#include "engine/scene/scene.hpp"
#include "support/zip.hpp"

// An input that is no archive is tried as a manifest and as a stored object, so that the fuzzer reaches both.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(data, data + size);
    const char* const manifest = R"({"main": "a", "objects": [{"name": "a", "type": "object", "file": "a"}]})";
    for (const auto& archive :
         {std::vector<std::uint8_t>(data, data + size), kx::test::MakeZip({{"manifest.json", text}, {"a", "{}"}}),
          kx::test::MakeZip({{"manifest.json", manifest}, {"a", text}})}) {
        const auto bundle = engine::Bundle::Load("fuzz.stage3d", archive);
        if (bundle && bundle->mainObject()) bundle->mainObject()->Instantiate();
    }
    engine::scene::DestroyAll();
    engine::TakeErrors();
    return 0;
}

#include "engine/host/expansion.hpp"
#include "support/test_engine.hpp"

// The input is the package's expansion.json: whatever it says, the settings are taken or refused, and a fetch that
// starts ends within a few steps.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace expansion = engine::expansion;
    static auto& test = *new kx::test::TestEngine;
    test.WriteFile("expansion.json", std::span(data, size));
    expansion::settings() = {};
    expansion::ConfigureFromPackage(kx::test::BuildFolder() / "data");
    expansion::PathOf(expansion::File::Main);
    if (expansion::StartFetch()) {
        for (int step = 0; step < 8 && expansion::status().running; ++step) expansion::Step();
    }
    engine::TakeErrors();
    return 0;
}

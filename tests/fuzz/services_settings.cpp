#include "online/services_settings.hpp"
#include "engine/core/errors.hpp"
#include "support/test_engine.hpp"

// The input is the services settings file: whatever it holds, every request stays bounded.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kx;
    static auto& test = *new test::TestEngine;
    test.WriteFile("System/services.json", std::span(data, size));
    const ServicesSettings settings = LoadServicesSettings();
    for (const float bound : {settings.connectSeconds, settings.requestSeconds, settings.stallSeconds}) {
        if (!(bound > 0.0f && bound <= ServicesSettings::kLongestBound)) __builtin_trap();
    }
    engine::TakeErrors();
    return 0;
}

#include "online/cloud/cloud_wrapper.hpp"
#include "save/save_data_accessor.hpp"
#include "support/test_engine.hpp"

// The input is a downloaded backup file: whatever it holds, the restore ends with a result, and the seven save files
// are either all the backup's, each sound, or all as they were.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using kx::CloudWrapper;
    [[maybe_unused]] static auto& test = *new kx::test::TestEngine;
    static const bool created = kx::SaveDataAccessor::create() && CloudWrapper::CheckFile();
    if (!created) __builtin_trap();
    const auto before = CloudWrapper::MakeSaveArray();
    const CloudWrapper::eResult result = CloudWrapper::MakeLoadArray(std::span(data, size));
    // Files that are byte for byte as they were are as sound as they were; only a restore's are decoded again, which
    // costs far more than the refusal of most inputs.
    const bool unchanged = CloudWrapper::MakeSaveArray() == before;
    if (result != CloudWrapper::eResult::SUCCESS && !unchanged) __builtin_trap();
    if (!unchanged && !CloudWrapper::CheckFile()) __builtin_trap();
    engine::TakeErrors();
    return 0;
}

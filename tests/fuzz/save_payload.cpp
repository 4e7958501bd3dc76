#include "save/save_payload.hpp"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "save/kx_save_data.hpp"
#include "save/storage_accessor.hpp"
#include "save/system_save_data.hpp"

namespace {

// Whatever is accepted must be fit to copy and to save again.
template <class Record>
void Try(std::span<const uint8_t> payload) {
    const auto record = std::make_unique<Record>();
    if (!kx::save_payload::Decode(payload, *record)) return;
    const auto copy = std::make_unique<Record>();
    record->CopyTo(*copy);
    std::vector<uint8_t> again;
    if (kx::save_payload::Encode(*copy, again) && !kx::save_payload::Decode(again, *std::make_unique<Record>()))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> payload(data, data + size);
    // An input that is JSON stands for its CBOR form: text keeps its structure under mutation far more often.
    constexpr int kMaxBrackets = 200;
    if (std::ranges::count_if(payload, [](uint8_t c) { return c == '[' || c == '{'; }) <= kMaxBrackets) {
        const auto value = nlohmann::json::parse(payload, nullptr, /*allow_exceptions=*/false);
        if (!value.is_discarded()) payload = nlohmann::json::to_cbor(value);
    }
    kx::StorageAccessor::CheckFile(payload);
    Try<kx::CKxSaveData>(payload);
    Try<kx::CSystemSaveData>(payload);
    return 0;
}

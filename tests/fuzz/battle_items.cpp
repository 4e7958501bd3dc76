#include "battle/action/btlitemdata.hpp"

// The battle item file: its count and every bit field come from the bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t length) {
    using namespace kx;
    const int size = static_cast<int>(length);
    if (size < WEAPON_ITEM_FILEBIN::kHeaderSize) return 0;
    WEAPON_ITEM_FILEBIN file;
    file.Load(BytePtr(ByteArray(data, data + length)), size);
    for (const WEAPON_LIST_INFO& record : file.list) {
        for (int kind = -1; kind <= 32; ++kind) record.SpellDefence(kind);
        engine::HasIndex(defbtlitem_param::btlitem_skipturn_rate, record.skipturn_rate());
    }
    return 0;
}

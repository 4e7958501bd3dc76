#include "battle/present/btl_motion_info.hpp"

// A whole motion instruction block, as a unit's pack holds it: loaded within its bytes or refused, and searched.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kx;
    const FileBytePtr file(BytePtr(ByteArray(data, data + size)), "fuzz/motinfo.bin", static_cast<int>(size));
    BytePtr p = file;
    BTL_MOTION_INFO block;
    if (block.Load(p)) {
        for (const BIC_COMMAND& command : block.command) static_cast<void>(block.Search(command.id));
    }
    CBattleMotionInfoManager& manager = btl_motinfo::btlMotInfoMan();
    manager.Init();
    manager.Set(150, file);
    static_cast<void>(manager.SearchActID(150, 75));
    return 0;
}

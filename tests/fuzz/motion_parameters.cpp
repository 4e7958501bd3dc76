#include "battle/present/btl_motion_param.hpp"

// The motion parameter table: read within its bytes or refused, and every record and name looked up.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kx;
    CBattleMotionParam table;
    if (table.LoadBytes(BytePtr(ByteArray(data, data + size)), "fuzz/btl_motion_8.bin")) {
        for (const BTL_MOTION_PARAM& record : table.m_buf.data_tbl) {
            static_cast<void>(table.GetBattleActionParam(record.chr_id));
            for (const KX_ACTION_MOT_ATKINFO& attack : record.atk_info) {
                static_cast<void>(table.GetKxActionName(attack.atk_mot_name_id));
            }
        }
    }
    return 0;
}

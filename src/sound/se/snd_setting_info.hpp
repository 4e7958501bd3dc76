#pragma once

#include <array>
#include <numeric>

#include "sound/se/snd_def.hpp"

namespace kx {

/// The two configurations are the same.
enum class sndSettingMacro { sndSetting_Def, sndSetting_KX3 };

/// How the ports share sound memory and driver channels.
struct sndSettingInfo {
    static constexpr int PORT_NUM = kSndPortCount;
    static constexpr int kFromFront = 1;
    static constexpr int kFromEnd = -1;

    struct PortSetting {
        bool m_disable = false;
        int m_mem_dir = 0;  // kFromFront, kFromEnd or 0
        int m_FixBdSize = 0;
        int m_BindBdSize = 0;
        int m_CommonMemPort = -1;
        bool m_use_ex_port = false;
        bool m_use_sq_port = false;
        bool m_rev_core0 = false;
        bool m_rev_core1 = false;
        int m_FixBdAdr = 0;
        int ex_port_no = -1;
        int sq_port_no = -1;
    };

    sndSettingInfo() { std::iota(m_PortPrio.begin(), m_PortPrio.end(), 0); }

    int m_BD_align = 64;
    bool m_AutoPortInfo = false;
    std::array<PortSetting, PORT_NUM> m_Port;
    /// The order in which ports get memory and channels.
    std::array<int, PORT_NUM> m_PortPrio;
};

}  // namespace kx

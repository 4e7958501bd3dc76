/*
 * Stores a master volume for one port or for each port of a list.
 */
#include "sound/se/snd_control.hpp"

namespace kx {

void sndCSndControl::SetMasterVol(int port, float vol) {
    if (const PortList* list = GetPortTable(port)) {
        for (const int member : *list) {
            // The places after -1 are 0, so going on would also set port 0.
            if (member < 0) break;
            SetMasterVol(member, vol);
        }
    } else if (port >= 0 && port < PortNum) {
        CtrlData[port].master = vol;
    }
}

const sndCSndControl::PortList* sndCSndControl::GetPortTable(int list) const {
    if (list == kBgmPorts) return &BgmPort;
    return list == kSePorts ? &SePort : nullptr;
}

}  // namespace kx

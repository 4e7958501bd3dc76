#pragma once

#include <string>

#include "port/types.hpp"

namespace kx {

class CPartyTalkMesManager {
public:
    enum INTER_MODE : int { INTER_MODE_NONE, INTER_MODE_FLOOR, INTER_MODE_STEPS };

    /// Forgets the texts, counters and interruption of the last map.
    void MapInit();
    /// Returns whether there is an interrupt.
    bool GetInterInfo(int& code, INTER_MODE& mode, Vec3& origin, float& distance) const;
    void SetActiveFileName(const std::string& name);
    void SetInterCode(int code, INTER_MODE mode);
    void SetInterCode(int code, INTER_MODE mode, Vec3 origin, float distance);
};

}  // namespace kx

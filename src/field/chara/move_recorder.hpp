#pragma once

namespace kx {

/// Where the leader has walked, for those who follow.
class CMoveRecorder {
public:
    void ResetRec();
};

}  // namespace kx

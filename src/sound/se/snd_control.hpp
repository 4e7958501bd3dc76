#pragma once

#include <array>

#include "sound/se/snd_def.hpp"

namespace kx {

/// The scene's volume factors by port. They are kept, but no playback reads them and the fades do nothing.
class sndCSndControl {
public:
    static constexpr int NONE = 0, FADE_IN = 1, FADE_OUT = 2;
    /// In place of a port number: every port of that list.
    static constexpr int kBgmPorts = -257, kSePorts = -258;

    /// Ended by -1.
    using PortList = std::array<int, kSndPortCount>;

    struct CotrolData {
        int status = NONE;
        float master = 1.0f, step = 0.0f, now_vol = 1.0f, target_vol = 0.0f, delay = 0.0f, old_vol = -1.0f;
        bool end_reset_off = false;

        void Init() { *this = {}; }
        void Reset() {
            status = NONE;
            now_vol = 1.0f;
            old_vol = -1.0f;
        }
        void Reset2() { status = NONE; }
        bool IsActive() const { return status != NONE; }
        void SetStatus(int value) { status = value; }
        int GetStatus() const { return status; }
    };

    void CtrlInit() { *this = {}; }
    void SetMasterVol(int port, float vol);
    /// Null for anything but the two list ids.
    const PortList* GetPortTable(int list) const;

    void VolFadeIn(int /*port*/, float /*sec*/, float /*delay*/, float /*target*/, float /*start*/) {}
    void VolFadeOut(int /*port*/, float /*sec*/, float /*delay*/, float /*target*/, float /*start*/) {}
    void VolFadeReset(int /*port*/) {}
    void NotResetFadeEnd(const auto&...) {}
    void UpdateVol(const auto&...) {}
    void Step(const auto&...) {}
    bool SyncFade(const auto&...) const { return true; }

    int PortNum = 13;
    std::array<CotrolData, kSndPortCount> CtrlData;
    PortList BgmPort{0, 11, -1};
    PortList SePort{1, 2, 3, 4, 5, 7, 9, -1};
};

}  // namespace kx

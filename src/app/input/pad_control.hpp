#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "app/input/pad_def.hpp"

namespace kx {

class BytePtr;
class CGamePad;

/// How a key-configuration file would describe a key.
namespace padctrl {

inline constexpr std::uint32_t CPC_KEY_BTN_MASK = 0xFFFF;
inline constexpr std::uint32_t CPC_KEY_CTRL_MASK = 0xF0000;
inline constexpr std::uint32_t CPC_KEY_ON = 0;
inline constexpr std::uint32_t CPC_KEY_DOWN = 0x10000;
inline constexpr std::uint32_t CPC_KEY_UP = 0x20000;
inline constexpr std::uint32_t CPC_KEY_EXP_MASK = 0xF0000000;
inline constexpr std::uint32_t CPC_KEY_AND = 0x10010000;
inline constexpr std::uint32_t CPC_KEY_OR = 0x20010000;

enum : int { CPC_ANALOG_NONE = 0, CPC_ANALOG_LX = 1, CPC_ANALOG_LY = 2, CPC_ANALOG_RX = 3, CPC_ANALOG_RY = 4 };

}  // namespace padctrl

struct CPC_KEY_MAP {
    using UpdateRequestDelegate = std::function<void(bool& flag)>;

    /// Pressed in this frame.
    bool flag = false;
    /// Pressed at the next update.
    bool request = false;
    UpdateRequestDelegate requestFunc;

    void Init() { *this = {}; }
    void Update();
    void SetRequest(bool sw) { request = sw; }
};

struct CPC_ANALOG_MAP {
    float analog = 0.0f;
    int analog_id = padctrl::CPC_ANALOG_NONE;

    void Init() { analog_id = padctrl::CPC_ANALOG_NONE; }
};

/// The logical keys (pad_def::BTN_...) that touch controls press. A key outside the table is ignored, and reads false.
class CPadControl {
public:
    static constexpr int CPC_KEY_MAP_NUM = 128;
    static constexpr int CPC_ANALOG_MAP_NUM = 32;
    static constexpr int BTNTYPE_BTN = 0;
    static constexpr int BTNTYPE_ANALOG = 1;

    float Rx = 0.0f, Ry = 0.0f, Lx = 0.0f, Ly = 0.0f;
    std::array<CPC_KEY_MAP, CPC_KEY_MAP_NUM> KeyMap;
    std::array<CPC_ANALOG_MAP, CPC_ANALOG_MAP_NUM> AnalogMap;

    void Initialize();
    /// The key reads as pressed from the next Update to the one after.
    void SetBtnRequest(int key, bool sw);
    /// These return 1, or 0 for a key outside the table.
    int RegisterBtn(int key, CPC_KEY_MAP::UpdateRequestDelegate func);
    int RegisterAnalog(int key, int type);
    CPC_KEY_MAP* GetBtnSetting(int key);
    float Analog(int key) const;
    void Update(const CGamePad& pad);
    /// A few keys are answered by the message windows, the landing button and the on-screen pad instead of the table.
    bool Btn(int key) const;
    void EntryFile(const BytePtr& /*buffer*/) {}
};

}  // namespace kx

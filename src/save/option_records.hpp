#pragma once

// Two small records that travel with each adventure.

#include <array>
#include <cstdint>

#include "online/present_code.hpp"
#include "save/savedata.hpp"

namespace kx {

/// The on-screen controls. The values are stored unchecked; the field display treats an unknown one as 0.
struct CUiOption {
    int32_t ControlPanel = savedata::UI_CONTROL_PANEL_NUM;
    int32_t PadSize = savedata::UI_VIRTUALPAD_SIZE;

    void Initialize() { *this = {}; }
    void CopyTo(CUiOption& other) const { other = *this; }

    static void Stored(auto& c) {
        c.Name("CUiOption");
        c.Field("m_controlPanel", &CUiOption::ControlPanel);
        c.Field("m_virtualPadSize", &CUiOption::PadSize);
    }
};

/// Which present codes this adventure has redeemed, by their index in `CPresentCode`.
struct CUsedPresentCode {
    std::array<uint16_t, CPresentCode::kCapacity> Code{};

    void Initialize() { *this = {}; }
    void CopyTo(CUsedPresentCode& other) const { other = *this; }

    /// Marks a code as redeemed. False when it was already, or when no code has that index.
    bool Set(int index) {
        if (!engine::HasIndex(Code, index) || Code[index] != 0) return false;
        Code[index] = 1;
        return true;
    }

    static void Stored(auto& c) {
        c.Name("CUsedPresentCode");
        c.Field("m_code", &CUsedPresentCode::Code);
    }
};

}  // namespace kx

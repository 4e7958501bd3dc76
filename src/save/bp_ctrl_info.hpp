#pragma once

#include <array>
#include <cstdint>

#include "port/types.hpp"
#include "save/party_def.hpp"

namespace kx {

class CKXMes;

/// The state of the legacy skill-point control. The touch screens do its work, so only its set-up has an effect.
struct BP_CTRL_INFO {
    int32_t unit_id = 0;
    bool field_mode = false;
    bool info_mesmake = false;
    std::array<int16_t, kSkillLineCount> add_vol{};
    std::array<int32_t, kSkillLineCount> base_vol{};
    std::array<int32_t, kSkillLineCount> skill_limmit{};
    Ref<CKXMes> mes_ctrl, mes_info, mes_yesno, mes_info2, mes_warning;

    void init_add_point() { add_vol = {}; }
    int get_add_point(int /*index*/) const { return 0; }
    int get_add_point_total() const { return 0; }
    int chk_limmit_add_point() const { return 0; }
    void add_addpoint(int /*index*/, int /*addvol*/) {}
    void make_info_mes(bool /*mesmake*/) {}
};

}  // namespace kx

#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "engine/core/ref.hpp"
#include "port/byte_ptr.hpp"
#include "port/cpp_class.hpp"

namespace kx {

struct BTL_CHARA_INFO;

/// One team technique: which monsters it needs, how many of them carry out its action, and its chances and bonuses.
struct MONSTER_TECH_DATA : CppClass {
    static constexpr int IMPORTANT_MENBER_ID_NUM = 3;
    static constexpr int PERCENT_TOURNAMENT_NUM = 3;
    static constexpr int PERCENT_NORMAL_NUM = 3;
    static constexpr int COMBI_BONUS_NUM = 6;

    uint16_t tech_id = 0;
    std::string team_caption_dmy;
    uint8_t member_num = 0;  // 1 to 3
    uint8_t actor_num = 0;
    std::array<uint16_t, IMPORTANT_MENBER_ID_NUM> important_member_id{};  // 0 none
    uint8_t support_member_num = 0;
    uint16_t support_member_offset = 0xFFFF;  // none
    std::string tech_name_dmy;
    uint16_t action_id = 0;  // 0 no action
    std::array<uint8_t, PERCENT_TOURNAMENT_NUM> percent_tournament{};
    std::array<uint8_t, PERCENT_NORMAL_NUM> percent_normal{};
    std::array<uint8_t, COMBI_BONUS_NUM> combi_bonus{};
    std::u16string team_caption;
    std::u16string tech_name;
};

/// The team techniques of monster teams.
class CMonsterTech {
public:
    void Initialize();
    /// Reads "mos_tec_6.bin" and its texts from the current folder through the read buffer.
    void Load(FileBytePtr buffer);
    /// The technique that the members carry out now, or null. `member_list` holds `member_num` members, the acting
    /// one first; on a result both are narrowed to the members the technique uses, in their order.
    const MONSTER_TECH_DATA* DecideTeamTechAction(std::span<BTL_CHARA_INFO*> member_list, int& member_num,
                                                  int tech_count);
};

namespace mons_tech {
inline CMonsterTech& MonsterTech() { return engine::Immortal<CMonsterTech>(); }
}  // namespace mons_tech

}  // namespace kx

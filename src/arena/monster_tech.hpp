#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.hpp"
#include "port/byte_ptr.hpp"
#include "port/cpp_class.hpp"
#include "port/version_info.hpp"

namespace kx {

struct BTL_CHARA_INFO;

namespace mons_tech {
constexpr int TM_MEMBERS_NUM = 3;
constexpr int team_member_max = TM_MEMBERS_NUM;
constexpr int TM_TECH_TIMES = 3;
constexpr int team_tech_times_max = TM_TECH_TIMES;
constexpr int TM_COMBIBONUS_T1_COUNT = 5;  // maximum HP, maximum MP, power, defence, agility
constexpr int TM_COMBIBONUS_T2_COUNT = 1;  // rounds
constexpr int TM_COMBIBONUS_COUNT = 6;
constexpr int TM_COMBIBONUS_T1_NONE = 0;
constexpr int TM_COMBIBONUS_T1_ADD_15 = 1;
constexpr int TM_COMBIBONUS_T1_ADD_30 = 2;
constexpr int TM_COMBIBONUS_T1_DOUBLEUP = 3;
constexpr int TM_COMBIBONUS_T2_NONE = 0;
constexpr int TM_COMBIBONUS_T2_ADD_1 = 1;
}  // namespace mons_tech

/// One team technique: which monsters it needs, how many of them carry out its action, and its chances and bonuses.
/// 96 bytes of "mos_tec_6.bin"; the caption and name come from the texts.
struct MONSTER_TECH_DATA : CppClass {
    static constexpr int kSize = 96;
    static constexpr int IMPORTANT_MENBER_ID_NUM = 3;
    static constexpr int PERCENT_TOURNAMENT_NUM = 3;
    static constexpr int PERCENT_NORMAL_NUM = 3;
    static constexpr int COMBI_BONUS_NUM = 6;
    static constexpr int TEAM_CAPS_DMY_LEN = 26;
    static constexpr int TECH_NAME_DMY_LEN = 26;
    static constexpr uint16_t kNoSupport = 0xFFFF;

    uint16_t tech_id = 0;
    std::string team_caption_dmy;
    uint8_t member_num = 0;  // 1 to 3
    uint8_t actor_num = 0;
    std::array<uint16_t, IMPORTANT_MENBER_ID_NUM> important_member_id{};  // 0 none
    uint8_t support_member_num = 0;
    uint16_t support_member_offset = kNoSupport;
    std::string tech_name_dmy;
    uint16_t action_id = 0;  // 0 no action
    /// Percent chances of the first, second and third use in a battle.
    std::array<uint8_t, PERCENT_TOURNAMENT_NUM> percent_tournament{};  // in the arena
    std::array<uint8_t, PERCENT_NORMAL_NUM> percent_normal{};
    std::array<uint8_t, COMBI_BONUS_NUM> combi_bonus{};
    std::u16string team_caption;
    std::u16string tech_name;

    void Load(BytePtr& p);
};

struct MONSTER_TECH_HEADER {
    static constexpr int kSize = 48;
    CVersionInfo VersionInfo;
    uint32_t data_num = 0;
    uint32_t data_offset = 0;
    uint32_t support_member_id_num = 0;
    uint32_t support_member_id_offset = 0;
    std::vector<MONSTER_TECH_DATA> data;
    std::vector<int16_t> suportMemberId;
};

/// The team techniques of monster teams, in priority order: each query takes the first technique that fits.
class CMonsterTech {
public:
    using CombiBonus = std::array<int, mons_tech::TM_COMBIBONUS_COUNT>;

    static constexpr const char* kFileName = "mos_tec_6.bin";
    static constexpr const char* kTextFile = "team_tech.txt";
    static constexpr int kSizeBound = 40960;

    void Initialize() { *this = {}; }
    /// Reads "mos_tec_6.bin" and its texts from the current folder through the read buffer. Counts and offsets that
    /// run past the file's end give the whole records and ids it holds, reported.
    void Load(FileBytePtr buffer);
    /// Builds the table from a whole file's bytes, bounded by them; `path` is named in what it refuses.
    void BuildTable(const BytePtr& bytes, int size, std::string_view path);
    /// Gives each technique its name (line 0) and caption (line 1) by the element's number. Answers true, as callers
    /// expect, whatever happened.
    bool LoadTechInfoText(FileBytePtr buffer);
    /// The same from a text already read; an element whose number no technique has is skipped.
    void ApplyTechInfoText(std::u16string_view text);

    const CVersionInfo* GetVersionInfo() const { return nullptr; }
    const std::vector<MONSTER_TECH_DATA>& GetTechniques() const { return m_pHeader.data; }
    /// The first technique with that id, or null.
    const MONSTER_TECH_DATA* GetData(int tech_id) const;
    /// -1 outside the list.
    int GetSupportMemberID(int idx) const;
    int GetSupportMemberID(int off, int idx) const { return GetSupportMemberID(off + idx); }

    /// How many of `member_id_list` the technique takes, 0 when they do not fit; the ids it takes go to
    /// `assign_member_id_list`. For carrying it out, the first member (the one who acts) must be among them.
    int IsMatchTeamMember(const MONSTER_TECH_DATA* tech_data, std::span<const int> member_id_list, int member_num,
                          std::span<int, mons_tech::TM_MEMBERS_NUM> assign_member_id_list,
                          bool for_exec_team_tech) const;
    /// The first technique that these members can form, or null.
    const MONSTER_TECH_DATA* GetTeamTech(std::span<const int> member_id_list, int member_num) const;
    /// The caption of the first such technique that has one.
    std::optional<std::u16string> GetTeamCaption(std::span<const int> member_id_list, int member_num) const;
    /// The entry-wise highest bonus codes of every technique that the members can form; false when there is none.
    bool GetCombiBonus(std::span<const int> member_id_list, int member_num, CombiBonus& combi_bonus) const;
    static void AddCombiBonus(const CombiBonus& combi_bonus, int& hp_max, int& mp_max, int& power, int& defence,
                              int& agility, int& round_count);
    /// The rounds that a called team of these monsters stays: their tenths added and rounded up, and a bonus round.
    int GetRoundCount(std::span<const int> member_id_list, int member_num) const;
    /// The technique that the members carry out now, or null. `member_list` holds `member_num` members, the acting
    /// one first; `tech_count` techniques were used in this battle already. On a result the list holds the members
    /// that take part, in their order, and null behind them.
    const MONSTER_TECH_DATA* DecideTeamTechAction(std::span<BTL_CHARA_INFO*> member_list, int& member_num,
                                                  int tech_count);

private:
    bool Assign(int id, std::span<int> working, std::span<int, mons_tech::TM_MEMBERS_NUM> assigned, int& k) const;

    MONSTER_TECH_HEADER m_pHeader;
};

namespace mons_tech {
inline CMonsterTech& MonsterTech() { return engine::Immortal<CMonsterTech>(); }
}  // namespace mons_tech

}  // namespace kx

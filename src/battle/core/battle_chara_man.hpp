#pragma once

#include <array>
#include <cstdint>
#include <ranges>
#include <span>

#include "battle/core/chara/btl_chara_info.hpp"

namespace kx {

struct BTL_MOTION_PARAM;

/// Modes of `CBattleCharaMan::GetFreeSubIDForMonster`.
enum SUBID_CONTROL_MODE_E : int32_t {
    SUBID_CONTROL_MODE_NORMAL = 0,
    SUBID_CONTROL_MODE_INITIALIZE = 1,
    SUBID_CONTROL_MODE_PUSH = 2,
    SUBID_CONTROL_MODE_POP = 3,
};

/// The 32 combatant slots, party first, and what concerns more than one combatant: taking slots, scene ids,
/// letters, groups and places for monsters, the searches and choosers, saving identity around planning, the upkeep
/// at the start of a battle and of each round, and the measures of the two sides and six groups.
///
/// Lookups answer null or 0 for ids that no record has; allocators answer -1 or null when nothing is free.
class CBattleCharaMan : public CppClass {
public:
    static constexpr int CBATTLE_CHARA_MAN = 32;
    static constexpr int kMonsterSceneTop = 128;
    static constexpr int kMonsterSceneNum = 16;
    static constexpr int kGroupPlaces = 8;
    static constexpr int kLetters = 16;
    static constexpr int kActiveMonstersMax = 12;

    /// One kind of monster and the last letter handed out for it; a kind below 1 is a free entry.
    struct T_SUBID_INFO {
        int32_t monster_type_id = -1;
        int32_t last_sub_id = -1;
    };
    static constexpr int subid_info_num = 8;
    using SubIdTable = std::array<T_SUBID_INFO, subid_info_num>;
    static void T_SUBID_INFO_Copy(SubIdTable& dst, const SubIdTable& src) { dst = src; }

    std::array<BTL_CHARA_INFO, CBATTLE_CHARA_MAN> battle_chara;
    std::array<Vec3, 2> center_side{};
    std::array<float, 2> width_side{};
    std::array<float, 2> height_side{};
    std::array<Vec3, 6> center_group{};
    std::array<float, 6> width_group{};
    std::array<float, 6> height_group{};
    int32_t now_arrange = 0;  // 0 the command arrangement, 1 the attack arrangement
    int32_t initial_group_num = 0;
    int32_t current_identification = 0;

    // Taking slots and ids for monsters.
    BTL_CHARA_INFO* GetFreeCharaInfo(int primary_search_unit_id, int avoid_search_unit_id);
    /// Null while 12 monsters are active.
    BTL_CHARA_INFO* GetFreeCharaInfoForMonster(int primary_search_unit_id, int avoid_search_unit_id);
    int GetFreeSceneIDForMonster();
    /// A letter 1-16, 0 for the only one of its kind, -1 when none can be had.
    int GetFreeSubIDForMonster(int unit_id, SUBID_CONTROL_MODE_E mode);
    int GetProperGroupIDForMonster(int hint_unit_id, int hint_group_id, bool deny_to_call_to_free_group,
                                   bool deny_to_call_to_used_group);
    int GetFreeGroupListIDForMonster(int group_id);
    BTL_CHARA_INFO* MakeCharaInfoForMonster(int unit_id, int group_id, int group_list_id, int primary_search_unit_id,
                                            int avoid_search_unit_id);

    // Finding combatants. A table may be empty, and then only counting happens.
    std::span<BTL_CHARA_INFO> GetCharaInfoPtr() { return battle_chara; }
    int GetCharaInfoNum() const { return CBATTLE_CHARA_MAN; }
    BTL_CHARA_INFO* GetCharaInfoPtrScene(int scene_id);
    BTL_CHARA_INFO* GetCharaInfoPtrGroupList(int group_id, int group_list_id);
    /// Null when there is none. The party members fight as 1000 to 1003.
    BTL_CHARA_INFO* GetCharaInfoPtrUnitId(int unit_id);
    BTL_CHARA_INFO* GetPartyCharaInfoPtrByUnit(int unit_id);
    /// Order 0-3 in the party's order.
    BTL_CHARA_INFO* GetPartyCharaInfoPtrByOrder(int order_no);
    BTL_CHARA_INFO* SearchFirstUnit(int unit_id);
    int ChooseGroup(int group_id, std::span<BTL_CHARA_INFO*> table, int max_num, bool choose_alive_chara,
                    bool choose_dead_chara, bool choose_standby_chara, int omit_scene_id, bool choose_extinction_chara);
    int ChooseSide(int side, std::span<BTL_CHARA_INFO*> table, int max_num, bool choose_alive_chara,
                   bool choose_dead_chara, bool choose_standby_chara, int omit_scene_id, bool choose_extinction_chara);
    int ChooseUnit(int unit_id, std::span<BTL_CHARA_INFO*> table, int max_num);
    int CountUnit(int unit_id, std::span<int, 6> num_in_group, bool search_first_unit, bool count_in_dead,
                  bool count_in_dead_same_round, int omit_scene_id, bool choose_extinction_chara);
    int SearchUnits(int unit_id, std::span<BTL_CHARA_INFO*> table, int max_array, bool search_first_unit, bool for_dead,
                    int omit_scene_id, bool choose_extinction_chara);
    BTL_CHARA_INFO* SearchUnit(int unit_id, bool search_first_unit, bool for_dead, int omit_scene_id,
                               bool choose_extinction_chara);
    /// The targets of the source's chosen action.
    int ChooseTarget(BTL_CHARA_INFO* src_chr, std::span<BTL_CHARA_INFO*> table, int max_num, bool no_sindan);
    /// Monster groups with at least one living or waiting member.
    int GetEnemyGroup();
    const BTL_MOTION_PARAM* GetCharacterActionParamInfo(int scene_id);
    /// Enabled, not shown escaped, shown alive and not gone.
    static bool IsValidCharaInfo(const BTL_CHARA_INFO* record);
    bool IsAllDeadInGroup(int group);
    int GetAliveNumInGroup(int group);
    /// The valid monster-side records in slot order.
    auto GetAliveMonsters() {
        return battle_chara |
               std::views::filter([](const BTL_CHARA_INFO& c) { return IsValidCharaInfo(&c) && c.IsSide() == 1; });
    }

    // Battle and round upkeep.
    void Initialize();
    void AdjustForBeginBattle();
    void ParamRoundInit();
    void AdjustForBeginRound();
    void AdjustMonsterSubID();
    /// Saves the identity of every slot; pushes nest, and only the outermost pop restores.
    void PushCharaInfo();
    void PopCharaInfo();
    void ResetReservedFlags();
    void PurgeDeadMonstersAll();
    void PurgeDeadCharaInfo();
    void PrepareForVisualProcess();

    // Model state.
    void SetCharaDataBit(int scene_id, int bit, bool flag);
    /// 0 when no combatant has that scene id.
    int GetCharaDataBit(int scene_id) const;
    bool CheckLoadBaseSkin(int scene_id);

    // Measures and presentation.
    void UpdateGroupPoseInfo(const Mat4& fwmat, const Mat4& wfmat);
    float GetSideWidth(int side) const;
    float GetSideHeight(int side) const;
    void GetSideCenterPos(int side, Vec3& pos) const { pos = pGetSideCenterPos(side); }
    Vec3 pGetSideCenterPos(int side) const;
    void GetGroupCenterPos(int group, Vec3& pos) const;
    float GetGroupWidth(int group) const;
    float GetGroupHeight(int group) const;
    void ResetBasePosCmdAll(CScene& scene, bool flg);
    void ResetBasePosAtKAll(CScene& scene, bool flg);
    void SaveBasePosAll(CScene& scene);
    void SetCharaDrawSide(kxCScene& scene, int side, bool flg);
    void SetCharaDrawAll(kxCScene& scene, bool flg);
    void UpdateAngleAll(CScene& scene);
    void ResetAngleAll(CScene& scene);
    void ResetAngle(CScene& scene, int scene_id);
    void ResetAngleGroup() {}
    void ResetAngleSide() {}
    void CharaSyncObjSeqAll(CScene& scene);
    void ResetSeqAll(CScene& scene);
    void SetBaseMotionAll(kxCScene& scene);
    void ResetBaseMotionAll(kxCScene& scene);

    // The sub-id table and its saved copy, shared by every object of the class.
    static SubIdTable& subid_info();
    static SubIdTable& subid_info_mem();

private:
    int CountActiveMonsters() const;
    bool IsReusableDeadMonster(const BTL_CHARA_INFO& c) const;
    void MakeGone(int slot);
};

}  // namespace kx

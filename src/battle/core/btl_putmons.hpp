#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "battle/core/battle_def.hpp"
#include "port/cpp_class.hpp"
#include "port/types.hpp"

namespace kx {

class kxCScene;
struct BTL_CHARA_INFO;

/// The state of a place in the monsters' row.
enum class BTL_PUT_STAT : int32_t {
    NONE = 0,    // empty
    USED = 1,    // a living monster
    DEAD = 2,    // a dead monster that keeps its room
    ESCAPE = 3,  // a fled monster: keeps its room, has no scene id
    DEAD2 = 4,   // a dead monster whose room is given up
    NUM = 5,
};

/// One place of the row.
struct MONSTER_POS_INFO : CppClass {
    BTL_PUT_STAT stat = BTL_PUT_STAT::NONE;
    /// The battlefield position of the last layout.
    Vec3 pos{};
    int32_t unit_id = -1;
    /// -1 empty or fled.
    int32_t scene_id = -1;
    GROUP_ID group_id = GROUP_ID::NONE;

    void Init() { *this = {}; }
};

/// The row in which the monsters of a battle stand, and its layout. Occupied places stay at the front, in row order;
/// place 0 is the +x end. Widths and heights come from `btl_ext_func::GetBtlChrWidth` and `GetBtlChrHeight`, so a
/// fled place counts 8 wide. A scene id without a place is ignored by every change.
class CPutMonster : public CppClass {
public:
    static constexpr int BTL_MONSTER_NUM_MAX = 32;
    static constexpr int kGroups = 4;  // monster groups 2 to 5

    std::array<MONSTER_POS_INFO, BTL_MONSTER_NUM_MAX> m_pos_info{};
    int32_t m_tile_no = -1;
    /// The centre monster's unit, -1 none.
    int32_t ctr_unit_id = 267;
    // The width check, by monster group (index = group - 2), and one saved copy of it.
    std::array<int32_t, kGroups> chk_unit{}, chk_space{}, chk_num{};
    std::array<int32_t, kGroups> push_unit{}, push_space{}, push_num{};

    CPutMonster() { Init(); }

    /// Empties every place; tile -1, centre unit 267.
    void Init();

    // Queries; -1 when nothing matches.
    /// The first place in that state, in the group (any group for -1).
    int SearchStat(BTL_PUT_STAT stat, int group_id) const;
    /// The last such place.
    int SearchStatR(BTL_PUT_STAT stat, int group_id) const;
    int SearchGroupTop(int group_id) const;
    int SearchGroupBottom(int group_id) const;
    int SearchSceneID(int scene_id) const;
    int SearchUnitID(int unit_id) const;
    /// Occupied places.
    int GetNum() const;
    /// Places DEAD or ESCAPE.
    int GetSpaceNum() const;
    /// The first occupied place, 0 when none.
    int LeftIndex() const;
    /// The width of the occupied places but DEAD2.
    float GetWidthAll(kxCScene& scene) const;
    float GetHeightMax(kxCScene& scene) const;
    int GetCenterUnitID() const { return ctr_unit_id; }
    void SetCtrUnitID(int unit_id) { ctr_unit_id = unit_id; }
    void SetTileNo(int tile_no) { m_tile_no = tile_no; }
    void DebugOutput() const {}

    // Changes.
    /// Refused outside 0 to 31. A living or dead place there moves the row on by one (place 31 is dropped).
    void Insert(const BTL_CHARA_INFO& chr_inf, int idx);
    /// 1 when the place of that scene id was found and removed.
    int Delete(int scene_id);
    /// Adds without a centre monster; `del_flg` may give up a dead monster's room.
    void AddInfo(const BTL_CHARA_INFO& chr_inf, bool del_flg);
    /// Adds beside the living monsters, on the side nearer the centre monster.
    void AddInfo2(const BTL_CHARA_INFO& chr_inf);
    /// Unit 490 joining while unit 419 stands in the row.
    void AddInfo3(const BTL_CHARA_INFO& chr_inf);
    /// A monster that joins during the battle; the row is laid out again.
    void Add(kxCScene& scene, const BTL_CHARA_INFO& chr_inf);
    /// The line-up at battle start, of the monster side's combatants in slot order.
    void Put(kxCScene& scene);
    /// The line-up of the first `chr_num` of `chr_inf` (at most its size; null entries are passed over): a single
    /// centred monster becomes the centre, then each is added and the row laid out.
    void Put(kxCScene& scene, std::span<BTL_CHARA_INFO* const> chr_inf, int chr_num);
    /// Lays out the row: the monsters stand 100 units ahead of the field's origin, from +x to -x.
    void PutMonsters(kxCScene& scene);
    /// Every monster at the event battle's recorded place.
    void PutEventMonsters(kxCScene& scene, int iTile);
    void Dead(int scene_id);
    /// Dead, and the dead places at both ends of the row are removed.
    void Dead2(int scene_id);
    void Revive(int scene_id);
    void Escape(int scene_id);

    /// The box of the row: width, height and centre in battlefield coordinates; nothing when the row is empty.
    void GetWHC(kxCScene& scene, float& w, float& h, Vec3& ctr);

    // Whether monsters called by a monster still fit.
    void BeginCheckWidth();
    void EndCheckWidth();
    /// 1000 for a caller's group outside 2 to 5; else the row's width with the units added.
    float CheckWidth(int src_unit_id, int src_group_id, std::span<int> add_unit_id, int add_unit_num);
    /// One unit; the width truncated to a whole number.
    int CheckWidth(int src_unit_id, int src_group_id, int add_unit_id);
    float CheckNowWidth() const;
    void PushCheckWidth();
    void PopCheckWidth();

    /// The places' layout in local coordinates, as `PutMonsters` leaves them; for the layout's tests.
    const std::array<Vec3, BTL_MONSTER_NUM_MAX>& LocalPositions() const { return m_local; }

private:
    std::array<Vec3, BTL_MONSTER_NUM_MAX> m_local{};

    bool Occupied(int i) const { return m_pos_info[static_cast<size_t>(i)].stat != BTL_PUT_STAT::NONE; }
    void GiveUpDeadRoom();
};

/// The monster line-up of the running battle.
namespace btl_putmons {

inline CPutMonster& btlPutMons() { return engine::Immortal<CPutMonster>(); }

}  // namespace btl_putmons
}  // namespace kx

/*
 * Keeps the monster side of a battle as an ordered row of places and turns that row into positions
 * and facings for the scene's models. Put fills the row from the characters handed to it and lays
 * it out, Add slips in a latecomer and lays it out again, and the death, flight and revival
 * methods change just the state of a place, so models move at the next layout. Dead and fled
 * monsters keep their room until it is reused or given up, which stops the row from jumping about.
 * The width check works on separate per-group tallies: BeginCheckWidth takes them from the row,
 * CheckWidth adds imagined monsters to them, and Push and Pop undo such a trial.
 */
#include "app/scene/kx_scene.hpp"
#include "battle/core/battle_chara_man.hpp"
#include "battle/core/btl_putmons.hpp"
#include "battle/core/chara/btl_chara_info.hpp"
#include "battle/core/kx_battle.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "battle/present/btl_ext_func.hpp"
#include "battle/present/btl_motion_param.hpp"
#include "chara/character2.hpp"
#include "field/chara/kx_ctrl_ext.hpp"

namespace kx {
namespace {

constexpr int kRoomLimit = 4;  // rooms of dead and fled monsters kept before a dead one gives its room up
constexpr int kJoiningUnit = 490, kHostUnit = 419;
constexpr float kRowDepth = 100.0f;
constexpr int kGroupFull = 8;
constexpr float kPi = 3.14159265f;

int GroupOf(const MONSTER_POS_INFO& place) { return static_cast<int>(place.group_id); }

// A group_id of -1 matches places of any group, which is how callers search the whole row.
bool InGroup(const MONSTER_POS_INFO& place, int group_id) { return group_id == -1 || GroupOf(place) == group_id; }

float Width(kxCScene& scene, int scene_id) { return btl_ext_func::GetBtlChrWidth(scene, scene_id); }

// Brings an angle into -pi to pi by whole turns, so 1.5 pi becomes -0.5 pi.
float WrapAngle(float a) {
    while (a > kPi) a -= 2.0f * kPi;
    while (a < -kPi) a += 2.0f * kPi;
    return a;
}

// The fourth component is 1 so that the matrix's translation is applied along with its rotation.
Vec3 Transform(const Mat4& m, Vec3 v) { return Vec3(m * Vec4(v, 1.0f)); }

}  // namespace

void CPutMonster::Init() {
    for (MONSTER_POS_INFO& place : m_pos_info) place.Init();
    m_local.fill({});
    m_tile_no = -1;
    // Any value from 0 up makes Add use the centred order of AddInfo2, and this holds until Put
    // works out the real centre unit.
    ctr_unit_id = 267;
    EndCheckWidth();
    // Copies the tallies just cleared, so a PopCheckWidth without an earlier push restores empty
    // ones.
    push_unit = chk_unit, push_space = chk_space, push_num = chk_num;
}

int CPutMonster::SearchStat(BTL_PUT_STAT stat, int group_id) const {
    for (int i = 0; i < BTL_MONSTER_NUM_MAX; ++i) {
        const MONSTER_POS_INFO& place = m_pos_info[static_cast<size_t>(i)];
        if (place.stat == stat && InGroup(place, group_id)) return i;
    }
    return -1;
}

int CPutMonster::SearchStatR(BTL_PUT_STAT stat, int group_id) const {
    for (int i = BTL_MONSTER_NUM_MAX - 1; i >= 0; --i) {
        const MONSTER_POS_INFO& place = m_pos_info[static_cast<size_t>(i)];
        if (place.stat == stat && InGroup(place, group_id)) return i;
    }
    return -1;
}

int CPutMonster::SearchGroupTop(int group_id) const {
    for (int i = 0; i < BTL_MONSTER_NUM_MAX; ++i) {
        if (Occupied(i) && GroupOf(m_pos_info[static_cast<size_t>(i)]) == group_id) return i;
    }
    return -1;
}

int CPutMonster::SearchGroupBottom(int group_id) const {
    for (int i = BTL_MONSTER_NUM_MAX - 1; i >= 0; --i) {
        if (Occupied(i) && GroupOf(m_pos_info[static_cast<size_t>(i)]) == group_id) return i;
    }
    return -1;
}

int CPutMonster::SearchSceneID(int scene_id) const {
    // Fled places hold -1 as their scene id, so without this test a negative id could match one of
    // them.
    if (scene_id < 0) return -1;
    for (int i = 0; i < BTL_MONSTER_NUM_MAX; ++i) {
        if (Occupied(i) && m_pos_info[static_cast<size_t>(i)].scene_id == scene_id) return i;
    }
    return -1;
}

int CPutMonster::SearchUnitID(int unit_id) const {
    for (int i = 0; i < BTL_MONSTER_NUM_MAX; ++i) {
        if (Occupied(i) && m_pos_info[static_cast<size_t>(i)].unit_id == unit_id) return i;
    }
    return -1;
}

// AddInfo takes this count as the index of the first free place, and PutMonsters and GetWHC take
// it as the end of the row. That works only while the places in use are packed from index 0, so a
// change that leaves a hole would hide monsters at the far end.
int CPutMonster::GetNum() const {
    int n = 0;
    for (int i = 0; i < BTL_MONSTER_NUM_MAX; ++i) n += Occupied(i);
    return n;
}

// Counts rooms still held open in the row. DEAD2 places are left out because their room has
// already been given up.
int CPutMonster::GetSpaceNum() const {
    int n = 0;
    for (const MONSTER_POS_INFO& place : m_pos_info)
        n += place.stat == BTL_PUT_STAT::DEAD || place.stat == BTL_PUT_STAT::ESCAPE;
    return n;
}

// Returns 0 for an empty row too, so the result alone doesn't tell whether a monster is there.
int CPutMonster::LeftIndex() const {
    for (int i = 0; i < BTL_MONSTER_NUM_MAX; ++i) {
        if (Occupied(i)) return i;
    }
    return 0;
}

float CPutMonster::GetWidthAll(kxCScene& scene) const {
    float width = 0.0f;
    for (const MONSTER_POS_INFO& place : m_pos_info) {
        if (place.stat != BTL_PUT_STAT::NONE && place.stat != BTL_PUT_STAT::DEAD2)
            width += Width(scene, place.scene_id);
    }
    return width;
}

// Unlike GetWidthAll, this also measures DEAD2 places, so a monster that gave up its room still
// counts towards the height.
float CPutMonster::GetHeightMax(kxCScene& scene) const {
    float height = 0.0f;
    for (const MONSTER_POS_INFO& place : m_pos_info) {
        if (place.stat != BTL_PUT_STAT::NONE)
            height = std::max(height, btl_ext_func::GetBtlChrHeight(scene, place.scene_id));
    }
    return height;
}

// Puts a character at idx. A living or dead monster there is pushed one place to the right with
// everything behind it, while a free or fled place is simply overwritten, so a newcomer takes over
// a fled monster's room without moving its neighbours.
void CPutMonster::Insert(const BTL_CHARA_INFO& chr_inf, int idx) {
    if (idx < 0 || idx >= BTL_MONSTER_NUM_MAX) return;
    const BTL_PUT_STAT at = m_pos_info[static_cast<size_t>(idx)].stat;
    if (at == BTL_PUT_STAT::USED || at == BTL_PUT_STAT::DEAD || at == BTL_PUT_STAT::DEAD2) {
        // Copies from the back so that no entry is overwritten before it has moved. In a full row
        // the last place drops off.
        for (int i = BTL_MONSTER_NUM_MAX - 1; i > idx; --i)
            m_pos_info[static_cast<size_t>(i)] = m_pos_info[static_cast<size_t>(i - 1)];
    }
    MONSTER_POS_INFO& place = m_pos_info[static_cast<size_t>(idx)];
    place.Init();
    place.stat = BTL_PUT_STAT::USED;
    place.unit_id = chr_inf.unit_id;
    place.scene_id = chr_inf.scene_id;
    place.group_id = chr_inf.group_id;
}

// Closes the hole by moving later places one to the left, so indexes found before the call may be
// stale afterwards. Returns 1 if a place was removed and 0 if the id wasn't found, which Dead2
// relies on to end its loop.
int CPutMonster::Delete(int scene_id) {
    const int at = SearchSceneID(scene_id);
    if (at < 0) return 0;
    for (int i = at; i < BTL_MONSTER_NUM_MAX - 1; ++i)
        m_pos_info[static_cast<size_t>(i)] = m_pos_info[static_cast<size_t>(i + 1)];
    m_pos_info.back().Init();
    return 1;
}

void CPutMonster::GiveUpDeadRoom() {
    if (SearchStat(BTL_PUT_STAT::ESCAPE, -1) >= 0) return;  // a fled place has no scene id to give up by
    // Picks the dead place furthest back. As DEAD2 it stays in the list and can still be found by
    // Revive, but PutMonsters no longer lays it out.
    const int dead = SearchStatR(BTL_PUT_STAT::DEAD, -1);
    if (dead >= 0) m_pos_info[static_cast<size_t>(dead)].stat = BTL_PUT_STAT::DEAD2;
}

// Keeps groups together. A newcomer to a known group takes that group's fled place first, then the
// room of its first dead member, and otherwise goes behind its last member; a new group starts at
// the end of the row. With del_flg set, a dead monster may lose its room in return.
void CPutMonster::AddInfo(const BTL_CHARA_INFO& chr_inf, bool del_flg) {
    // Removes an earlier entry for the same scene id, so adding a character again moves it instead
    // of listing it twice.
    Delete(chr_inf.scene_id);
    const int group = static_cast<int>(chr_inf.group_id);
    bool room_given = false;
    if (SearchGroupTop(group) >= 0) {
        const int fled = SearchStat(BTL_PUT_STAT::ESCAPE, group);
        const int dead = SearchStat(BTL_PUT_STAT::DEAD, group);
        if (fled >= 0) {
            Insert(chr_inf, fled);
            room_given = GetSpaceNum() > kRoomLimit;
        } else if (dead >= 0) {
            // The dead one's room passes to the newcomer beside it, so the row gets no extra slot.
            // With five rooms open before, four remain and nothing more is given up; with six,
            // five remain and that exceeds kRoomLimit.
            m_pos_info[static_cast<size_t>(dead)].stat = BTL_PUT_STAT::DEAD2;
            Insert(chr_inf, dead + 1);
            room_given = GetSpaceNum() > kRoomLimit;
        } else if (GetNum() < BTL_MONSTER_NUM_MAX) {
            Insert(chr_inf, SearchGroupBottom(group) + 1);
            // Here the row really has grown by a slot, so a dead room is offered in exchange
            // however few are open.
            room_given = true;
        }
    } else if (GetNum() < BTL_MONSTER_NUM_MAX) {
        Insert(chr_inf, GetNum());
        room_given = true;
    }
    if (room_given && del_flg) GiveUpDeadRoom();
}

// Grows the row outward from the centre unit by adding at the end with fewer places between it and
// the centre, and at the right on a tie. Starting with centre C, then adding A, B and D, the row
// becomes C, then C A, then B C A, then B C A D.
void CPutMonster::AddInfo2(const BTL_CHARA_INFO& chr_inf) {
    Delete(chr_inf.scene_id);
    int first = SearchStat(BTL_PUT_STAT::USED, -1);
    int last = SearchStatR(BTL_PUT_STAT::USED, -1);
    if (first < 0) first = 0;
    // With nobody alive, 0 and 1 make the comparison below choose index 0. A default of 0 here
    // would be a tie and start the row at index 1, leaving a hole in front.
    if (last < 0) last = 1;
    int centre = SearchUnitID(ctr_unit_id);
    if (centre < 0) centre = 0;
    const int at = std::abs(centre - first) < std::abs(last - centre) ? first : last + 1;
    if (at >= BTL_MONSTER_NUM_MAX) return;
    Insert(chr_inf, at);
}

// Places the joining unit next to the host unit, unless its group is already in the row, in which
// case it joins that group and no dead monster loses its room for it.
void CPutMonster::AddInfo3(const BTL_CHARA_INFO& chr_inf) {
    const int group = static_cast<int>(chr_inf.group_id);
    if (SearchGroupTop(group) >= 0) {
        AddInfo(chr_inf, false);
        return;
    }
    const int host = SearchUnitID(kHostUnit);
    if (host < 0) {
        AddInfo(chr_inf, true);
        return;
    }
    Delete(chr_inf.scene_id);
    // Searched again because the Delete above may have moved the host one place to the left.
    const int p = SearchUnitID(kHostUnit);
    const bool after = p <= BTL_MONSTER_NUM_MAX - 2 && !Occupied(p + 1);
    // If the place behind the host is taken, the newcomer goes in at the host's own index and the
    // host moves one to the right, so the two are neighbours either way.
    Insert(chr_inf, after ? p + 1 : p);
}

void CPutMonster::Add(kxCScene& scene, const BTL_CHARA_INFO& chr_inf) {
    if (chr_inf.unit_id == kJoiningUnit && SearchUnitID(kHostUnit) >= 0) {
        AddInfo3(chr_inf);
    } else if (ctr_unit_id < 0) {
        AddInfo(chr_inf, true);
    } else {
        AddInfo2(chr_inf);
    }
    PutMonsters(scene);
}

void CPutMonster::Put(kxCScene& scene) {
    std::array<BTL_CHARA_INFO*, BTL_MONSTER_NUM_MAX> side{};
    const int count = kx_battle::btlChrMan().ChooseSide(1, side, BTL_MONSTER_NUM_MAX, true, true, true, -1, true);
    Put(scene, side, count);
}

// Null entries are skipped, and chr_num is clamped to the span's size. The centre unit must be
// settled before the second loop, since it decides which of the two adding orders is used.
void CPutMonster::Put(kxCScene& scene, std::span<BTL_CHARA_INFO* const> chr_inf, int chr_num) {
    const int count = std::clamp(chr_num, 0, engine::Count(chr_inf));
    int centres = 0, centre_unit = -1;
    for (int i = 0; i < count; ++i) {
        const BTL_CHARA_INFO* const chara = chr_inf[static_cast<size_t>(i)];
        if (!chara) continue;
        const BTL_MOTION_PARAM* param = kx_battle_data::btlActParam().GetBattleActionParam(chara->unit_id);
        if (param && param->IsCenter()) {
            ++centres;
            centre_unit = chara->unit_id;
        }
    }
    // Only a single centre monster counts. With two, even of the same unit, there is no centre and
    // the row is kept by groups.
    ctr_unit_id = centres == 1 ? centre_unit : -1;
    for (int i = 0; i < count; ++i) {
        if (!chr_inf[static_cast<size_t>(i)]) continue;
        const BTL_CHARA_INFO& chara = *chr_inf[static_cast<size_t>(i)];
        if (ctr_unit_id < 0) {
            AddInfo(chara, true);
        } else {
            AddInfo2(chara);
        }
    }
    // A tile with an event entry uses the positions given there, and the computed row is not laid
    // out.
    if (kx_battle_data::btlEventInfo().Search(m_tile_no)) {
        PutEventMonsters(scene, m_tile_no);
    } else {
        PutMonsters(scene);
    }
}

// Lays the row along x from the positive side to the negative at a fixed depth, then carries it
// into the field with field_trans. Dead and fled places still take a slot, while DEAD2 places are
// passed over, so their neighbours close up.
void CPutMonster::PutMonsters(kxCScene& scene) {
    const int n = GetNum();
    const auto laid = [&](int i) {
        const BTL_PUT_STAT stat = m_pos_info[static_cast<size_t>(i)].stat;
        return stat != BTL_PUT_STAT::NONE && stat != BTL_PUT_STAT::DEAD2;
    };
    std::array<float, BTL_MONSTER_NUM_MAX> width{};
    float sum = 0.0f, tallest = 0.0f;
    int m = 0;
    for (int i = 0; i < n; ++i) {
        if (!laid(i)) continue;
        const int scene_id = m_pos_info[static_cast<size_t>(i)].scene_id;
        width[static_cast<size_t>(i)] = Width(scene, scene_id);
        sum += width[static_cast<size_t>(i)];
        tallest = std::max(tallest, btl_ext_func::GetBtlChrHeight(scene, scene_id));
        ++m;
    }
    // The least length of the row grows with the tallest monster. A height of 40 gives (140 - 100)
    // * 0.95 + 90 = 128, while a height of 20 gives 61.5 and falls back to 120.
    const float base = std::max(120.0f, (tallest * 0.5f * 7.0f - 100.0f) * 0.95f + 90.0f);
    float gap = 0.0f, length = sum;
    if (sum < base) {
        // Spare length is split into one more gap than there are monsters, so both ends get one as
        // well. A row at least as long as base has no gaps and stands side by side.
        gap = (base - sum) / static_cast<float>(m + 1);
        length = base;
    }
    m_local.fill({});
    int j = 0;
    while (j < n && !laid(j)) ++j;
    // Starts at the middle of the first monster. For widths 20 and 40 in a length of 120 the gap
    // is 20, so the first stands at 60 - 20 - 10 = 30 and the second at 30 - (20 + 30) = -20.
    float x = length / 2.0f - gap - (j < n ? width[static_cast<size_t>(j)] : 0.0f) / 2.0f;
    for (int k = 0; k < n; ++k) {
        if (!laid(k)) continue;
        m_local[static_cast<size_t>(k)] = Vec3{x, 0.0f, kRowDepth};
        int l = k + 1;
        while (l < n && !laid(l)) ++l;
        x -= gap + (width[static_cast<size_t>(k)] + (l < n ? width[static_cast<size_t>(l)] : 0.0f)) / 2.0f;
    }
    const int centre = ctr_unit_id >= 0 ? SearchUnitID(ctr_unit_id) : -1;
    if (centre >= 0 && laid(centre)) {
        // Slides the row so that the centre unit stands at x = 0. The spacing stays the same, but
        // the row may now reach further to one side.
        const float shift = m_local[static_cast<size_t>(centre)].x;
        for (int k = 0; k < n; ++k) {
            if (laid(k)) m_local[static_cast<size_t>(k)].x -= shift;
        }
    }
    const KX_BATTLE_INFO& info = kx_battle::btlMainInfo();
    CBattleCharaMan& slots = kx_battle::btlChrMan();
    for (int k = 0; k < n; ++k) {
        MONSTER_POS_INFO& place = m_pos_info[static_cast<size_t>(k)];
        const Vec3 field = Transform(info.field_trans, m_local[static_cast<size_t>(k)]);
        BTL_CHARA_INFO* const chara = slots.GetCharaInfoPtrScene(place.scene_id);
        const Ref<CCharacter2> model = place.scene_id >= 0 ? scene.GetCharacter(place.scene_id) : nullptr;
        if (!chara || !model) continue;
        model->SetPosition(field);
        chara->SetBasePos(field.x, field.y, field.z);
        place.pos = field;
    }
    slots.UpdateGroupPoseInfo(info.field_trans, info.world_trans);
    // Facings are set in a second pass, so GetUnitBaseAngle is asked only after the models have
    // been moved and the group poses updated.
    for (int k = 0; k < n; ++k) {
        const MONSTER_POS_INFO& place = m_pos_info[static_cast<size_t>(k)];
        BTL_CHARA_INFO* const chara = slots.GetCharaInfoPtrScene(place.scene_id);
        const Ref<CCharacter2> model = place.scene_id >= 0 ? scene.GetCharacter(place.scene_id) : nullptr;
        if (!chara || !model) continue;
        Vec3 rotation{};
        btl_ext_func::GetUnitBaseAngle(scene, rotation, place.scene_id);
        model->SetRotation(rotation);
        chara->SetBaseRot(rotation.y);
    }
}

// Places the side by the event's own positions and angles. It writes the first places of the row
// in the order ChooseSide gives, replacing what Put had just stored there, and does nothing for a
// tile without an event.
void CPutMonster::PutEventMonsters(kxCScene& scene, int iTile) {
    const BTL_EVENT_BATTLE_INFO* const event = kx_battle_data::btlEventInfo().Search(iTile);
    if (!event) return;
    std::array<BTL_CHARA_INFO*, BTL_MONSTER_NUM_MAX> side{};
    const int count = kx_battle::btlChrMan().ChooseSide(1, side, BTL_MONSTER_NUM_MAX, true, true, true, -1, true);
    const KX_BATTLE_INFO& info = kx_battle::btlMainInfo();
    for (int i = 0; i < count; ++i) {
        BTL_CHARA_INFO& chara = *side[static_cast<size_t>(i)];
        Vec3 local{}, rotation{};
        event->GetUnitPosition(local, chara.unit_id);
        event->GetUnitRotation(rotation, chara.unit_id);
        const Vec3 field = Transform(info.field_trans, local);
        // The event's angle is relative to the field's angle turned by half a circle. With a field
        // angle of 0.5 pi and an event angle of 0, the sum 1.5 pi wraps to a facing of -0.5 pi.
        const float facing = WrapAngle(rotation.y + WrapAngle(info.field_angle + kPi));
        if (const Ref<CCharacter2> model = scene.GetCharacter(chara.scene_id)) {
            model->SetPosition(field);
            model->SetRotation(Vec3{0.0f, facing, 0.0f});
        }
        chara.SetBasePos(field.x, field.y, field.z);
        chara.SetBaseRot(facing);
        MONSTER_POS_INFO& place = m_pos_info[static_cast<size_t>(i)];
        place.stat = BTL_PUT_STAT::USED;
        place.pos = field;
        place.unit_id = chara.unit_id;
        place.scene_id = chara.scene_id;
        place.group_id = chara.group_id;
    }
}

// Keeps the scene id and the room, so Revive can find the monster and bring it back where it
// stood.
void CPutMonster::Dead(int scene_id) {
    const int at = SearchSceneID(scene_id);
    if (at >= 0) m_pos_info[static_cast<size_t>(at)].stat = BTL_PUT_STAT::DEAD;
}

// Marks the monster dead and then trims dead places from both ends of the row, so it can shrink at
// its edges. Dead monsters between living ones stay, and trimmed ones can no longer be revived in
// the row.
void CPutMonster::Dead2(int scene_id) {
    Dead(scene_id);
    // From each end, the places before the first living one go, where they can be found by their scene ids.
    for (int i = 0; i < BTL_MONSTER_NUM_MAX;) {
        const MONSTER_POS_INFO& place = m_pos_info[static_cast<size_t>(i)];
        if (place.stat == BTL_PUT_STAT::USED) break;
        // After a successful Delete the next place has slid into index i, so i must not advance.
        // If nothing was deleted, the step below keeps the loop from hanging.
        if ((place.stat == BTL_PUT_STAT::DEAD || place.stat == BTL_PUT_STAT::DEAD2) && Delete(place.scene_id)) continue;
        ++i;
    }
    for (int i = BTL_MONSTER_NUM_MAX - 1; i >= 0; --i) {
        const MONSTER_POS_INFO& place = m_pos_info[static_cast<size_t>(i)];
        if (place.stat == BTL_PUT_STAT::USED) break;
        // Going backwards needs no such care: a deletion only pulls forward places that were
        // already passed.
        if (place.stat == BTL_PUT_STAT::DEAD || place.stat == BTL_PUT_STAT::DEAD2) Delete(place.scene_id);
    }
}

void CPutMonster::Revive(int scene_id) {
    const int at = SearchSceneID(scene_id);
    if (at < 0) return;
    MONSTER_POS_INFO& place = m_pos_info[static_cast<size_t>(at)];
    if (place.stat == BTL_PUT_STAT::USED) return;
    // A monster whose room was given up needs one again, so the first dead monster still holding a
    // room gives up its own in exchange. As in GiveUpDeadRoom, no exchange is made while a fled
    // place exists.
    if (place.stat == BTL_PUT_STAT::DEAD2 && SearchStat(BTL_PUT_STAT::ESCAPE, -1) < 0) {
        const int dead = SearchStat(BTL_PUT_STAT::DEAD, -1);
        if (dead >= 0) m_pos_info[static_cast<size_t>(dead)].stat = BTL_PUT_STAT::DEAD2;
    }
    place.stat = BTL_PUT_STAT::USED;
}

void CPutMonster::Escape(int scene_id) {
    const int at = SearchSceneID(scene_id);
    if (at < 0) return;
    m_pos_info[static_cast<size_t>(at)].stat = BTL_PUT_STAT::ESCAPE;
    // Without a scene id the place can't be found by Delete, Dead or Revive. Its group id stays,
    // which lets AddInfo hand the room to a newcomer of the same group.
    m_pos_info[static_cast<size_t>(at)].scene_id = -1;
}

// Measures the row as last laid out. With an empty row w, h and ctr are left untouched, so the
// caller must set them beforehand.
void CPutMonster::GetWHC(kxCScene& scene, float& w, float& h, Vec3& ctr) {
    const int n = GetNum();
    if (n == 0) return;
    const KX_BATTLE_INFO& info = kx_battle::btlMainInfo();
    std::array<Vec3, BTL_MONSTER_NUM_MAX> local{};
    float z = 0.0f;
    for (int i = 0; i < n; ++i) {
        local[static_cast<size_t>(i)] = Transform(info.world_trans, m_pos_info[static_cast<size_t>(i)].pos);
        z += local[static_cast<size_t>(i)].z;
    }
    // The middle is held at x = 0 and only the depth is averaged. The width is therefore measured
    // evenly to both sides, even for a lopsided row.
    ctr = Vec3{0.0f, 0.0f, z / static_cast<float>(n)};
    // Starts below zero so that a lone monster standing exactly on the centre is still chosen.
    float farthest = -1.0f;
    int far_place = 0;
    for (int i = 0; i < n; ++i) {
        const float d = glm::length(local[static_cast<size_t>(i)] - ctr);
        if (d > farthest) farthest = d, far_place = i;
    }
    // Twice the reach of the farthest monster, plus a margin of 5. One 30 away with a width of 20
    // gives (30 + 10) * 2 + 5 = 85.
    w = (farthest + Width(scene, m_pos_info[static_cast<size_t>(far_place)].scene_id) / 2.0f) * 2.0f + 5.0f;
    h = GetHeightMax(scene);
    ctr = Transform(info.field_trans, ctr);
}

// ---- The width check ----

void CPutMonster::BeginCheckWidth() {
    for (int g = 0; g < kGroups; ++g) {
        const int group = g + static_cast<int>(GROUP_ID::MONSTERS1);
        const int bottom = SearchGroupBottom(group);
        chk_unit[static_cast<size_t>(g)] = bottom >= 0 ? m_pos_info[static_cast<size_t>(bottom)].unit_id : -1;
        int space = 0, living = 0;
        for (const MONSTER_POS_INFO& place : m_pos_info) {
            if (GroupOf(place) != group) continue;
            space += place.stat == BTL_PUT_STAT::DEAD || place.stat == BTL_PUT_STAT::ESCAPE;
            living += place.stat == BTL_PUT_STAT::USED;
        }
        chk_space[static_cast<size_t>(g)] = space;
        chk_num[static_cast<size_t>(g)] = living;
    }
}

void CPutMonster::EndCheckWidth() {
    chk_unit.fill(-1);
    chk_space.fill(0);
    chk_num.fill(0);
}

// Returns the width the side would have with the given units added. The additions stay in the
// tallies, so repeated calls build on each other, and entries of add_unit_id may be changed. A
// source group outside the monster groups gives 1000 and leaves the tallies alone.
float CPutMonster::CheckWidth(int src_unit_id, int src_group_id, std::span<int> add_unit_id, int add_unit_num) {
    if (src_group_id < static_cast<int>(GROUP_ID::MONSTERS1) || src_group_id > static_cast<int>(GROUP_ID::MONSTERS4))
        return 1000.0f;
    const auto src = static_cast<size_t>(src_group_id - static_cast<int>(GROUP_ID::MONSTERS1));
    const int count = std::min(add_unit_num, engine::Count(add_unit_id));
    for (int i = 0; i < count; ++i) {
        const int unit = add_unit_id[static_cast<size_t>(i)];
        int chosen = -1;
        // The source's own group comes first if the unit matches, then the first group of that
        // unit with fewer than eight living, then the first group with nobody alive, which takes
        // on the new unit. A unit that finds no group adds no width.
        if (unit == src_unit_id && chk_num[src] < kGroupFull) {
            chosen = static_cast<int>(src);
        } else {
            for (int g = 0; g < kGroups && chosen < 0; ++g) {
                if (chk_unit[static_cast<size_t>(g)] == unit && chk_num[static_cast<size_t>(g)] <= kGroupFull - 1)
                    chosen = g;
            }
            if (chosen < 0) {
                for (int g = 0; g < kGroups && chosen < 0; ++g) {
                    if (chk_num[static_cast<size_t>(g)] == 0) {
                        chosen = g;
                        chk_unit[static_cast<size_t>(g)] = unit;
                    }
                }
            }
        }
        if (chosen < 0) continue;
        const auto g = static_cast<size_t>(chosen);
        if (chk_space[g] > 0) {
            // Marks the entry as fitting into a vacated room. Space falls as the living count
            // rises, so the width stays the same: two living and one dead at a table width of 10
            // give 60 before and after, and only the next one raises it to 80.
            add_unit_id[static_cast<size_t>(i)] = -1;
            --chk_space[g];
        }
        ++chk_num[g];
    }
    return CheckNowWidth();
}

// Works on a local copy, so the caller isn't told whether the unit filled a vacated room. The
// tallies still change, and the width is cut to a whole number.
int CPutMonster::CheckWidth(int src_unit_id, int src_group_id, int add_unit_id) {
    std::array<int, 1> one{add_unit_id};
    return static_cast<int>(CheckWidth(src_unit_id, src_group_id, one, 1));
}

float CPutMonster::CheckNowWidth() const {
    float width = 0.0f;
    for (int g = 0; g < kGroups; ++g) {
        const int unit = chk_unit[static_cast<size_t>(g)];
        if (unit < 0) continue;
        width += static_cast<float>(kx_battle_data::btlMonsterID().GetWidth(unit)) *
                 static_cast<float>(chk_num[static_cast<size_t>(g)] + chk_space[static_cast<size_t>(g)]) * 2.0f;
    }
    return width;
}

// Holds one saved state only: a second push overwrites the first, while a pop leaves the saved
// copy in place and can be repeated.
void CPutMonster::PushCheckWidth() { push_unit = chk_unit, push_space = chk_space, push_num = chk_num; }
void CPutMonster::PopCheckWidth() { chk_unit = push_unit, chk_space = push_space, chk_num = push_num; }

}  // namespace kx

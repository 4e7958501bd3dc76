#pragma once

#include "event/vill_event.hpp"
#include "field/chara/turn_head.hpp"
#include "field/chara/villager/vill_manager.hpp"
#include "field/object/collision/poly.hpp"
#include "port/mg_memory.hpp"
#include "text/talk/talk_mas_id_manager.hpp"

namespace kx {

enum class VILLAGER_LOAD_ST { NONE, LOADBG, LOADED, COPY_WAIT };

/// One villager of a scene. A negative unique id marks a free record.
struct CVillage_load_stateinfo {
    /// The values of `chara_type`.
    static constexpr int kOrdinary = 0, kAlwaysLoaded = 1, kMainCharacter = 2, kFollower = 4;
    /// The distance classes.
    static constexpr int kNear = 0, kFar = 1, kFarLong = 2;
    /// Of `colj_enable` and `colj_flagenable`.
    static constexpr int kColWaiting = 1, kColApplied = 2;

    CVillEvent script;
    CTurnHead turn_head;
    CCPoly fpoly;
    /// For the current chapter and time.
    std::optional<VILLTALK_STAT> VillTalkStat;
    int talk_enable = 0;
    /// A collision box waiting for the model, in game units.
    Vec3 colpos, colsiz;
    int colj_enable = 0, colj_flagenable = 0;
    float circle_h = 0.0f;
    int vls_chara_id = -1, vls_unique_id = -1;
    int model_no = -1;
    int mes_se = 0;
    int spt_progno = -1;
    std::string extmot_fname;
    int draw_bit = 0;
    int chara_type = kOrdinary;
    int npc_attrib = 0, script_attr = 0;
    /// The map slot of the field block that placed it.
    int map_id = -1;
    int dist_now = kFarLong, dist_next = kFarLong;
    /// Frames until a change of class is acted on.
    int counter = vill_manager::VILLAGER_LOAD_WAITCHECK;
    VILLAGER_LOAD_ST load_state = VILLAGER_LOAD_ST::NONE;
    bool build_state = false;
    FileBytePtr load_adr, load_adr_ext;
    Vec3 m_pos;
    float m_rot = 0.0f;
    float width_ext = 0.0f;
    const VILLAGER_DATA_STR* model_info = nullptr;
    Vec3 init_pos;
    float init_rot = 0.0f;

    void Initialize();
    bool IsLoadedByDistance() const { return chara_type == kOrdinary || chara_type == kAlwaysLoaded; }
    bool CheckDrawBit(int bits) const { return draw_bit & bits; }
    bool IsPauseScript() const { return script_attr & vill_manager::NPCSCRIPT_PAUSE; }
    Vec3 GetBasePosition() const { return init_pos; }
    void RotHeadEntry();
    bool SetupScriptPack(mgCStack& stack, const FileBytePtr& pack, int script_id);
    /// Forgets its model, so that it can be loaded again.
    void InitObjectChara(int next_dist);
};

/// The villagers that the current map places. A lookup that finds none gives null, -1 or 0.
class CVillagerManager {
public:
    using Villager = Ref<CVillage_load_stateinfo>;

    /// Makes the main table; without it there are no villagers.
    void AssignMemory();
    /// Makes the table for the further villagers of the world field.
    void AssignSubNpcInfo(int num);
    /// Frees every record, and drops the sub table.
    void Initialize();
    /// Drops both tables.
    void InitAll();
    /// The first free record, for the caller to fill.
    Villager EntryVillager();

    int GetVillagerNum() const { return m_villager_info_num; }
    /// The numbering runs on from the main table into the sub table.
    Villager GetVillagerInfo(int index) const;
    /// The records that are taken.
    std::vector<Villager> Villagers() const;
    Villager GetVillagerInfoCharaID(int chara_id) const;
    Villager GetVillagerInfoUniqueID(int unique_id) const;
    int GetSceneCharaID(int unique_id) const;
    float GetDistVillagerToPoint(int chara_id, Vec3 point) const;
    /// 0 for a villager that is not there.
    int GetVillagerTalkCnt(int unique_id) const;
    void SetVillagerTalkCnt(int unique_id, int count);
    /// The ground under the villager with that character slot, or null.
    Ref<CCPoly> GetFootPolyNPC(int chara_id) const;

    void PauseScript() { m_pause_script = true; }
    void PlayScript() { m_pause_script = false; }
    bool IsPauseScript() const { return m_pause_script; }

    int npc_offset = 0;
    int m_villager_info_num = 0;
    std::vector<Villager> m_villager_info, m_villager_info_sub;
    bool m_pause_script = false;

private:
    Villager Find(int CVillage_load_stateinfo::*field, int value) const;
};

}  // namespace kx

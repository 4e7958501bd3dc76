#pragma once

#include <optional>

#include "event/vill_event.hpp"
#include "field/chara/turn_head.hpp"
#include "field/chara/villager/vill_manager.hpp"
#include "field/object/collision/poly.hpp"
#include "port/mg_memory.hpp"
#include "text/talk/talk_mas_id_manager.hpp"

namespace kx {

class CCharacter2;

enum class VILLAGER_LOAD_ST { NONE, LOADBG, LOADED, COPY_WAIT };

/// One villager of a scene. A negative unique id marks a free record.
///
/// The collision box and switch and the talk flag can be changed before the model exists: the change then waits in
/// its pending form (1, 1 or -1, value + 4), the build applies it and stores the applied form (2, 2 or 0, value), and
/// an unload turns an applied box and switch back to pending ones for the next build.
struct CVillage_load_stateinfo {
    /// The values of `chara_type`.
    static constexpr int kOrdinary = 0, kAlwaysLoaded = 1, kMainCharacter = 2, kFollower = 4;
    /// The distance classes.
    static constexpr int kNear = 0, kFar = 1, kFarLong = 2;
    /// Of `colj_enable` and `colj_flagenable`.
    static constexpr int kColWaiting = 1, kColApplied = 2, kColOffWaiting = -1;
    /// Added to `talk_enable` while the model is not built.
    static constexpr int kTalkPending = 4;
    static constexpr float kDefaultWidth = 7.4f;

    CVillage_load_stateinfo() { Initialize(); }

    Vec3 shaft_ofs;
    int shaft_cnt = -1;
    float shaft_dist = 0.0f;
    CVillEvent script;
    CTurnHead turn_head;
    CCPoly fpoly;
    std::optional<VILLTALK_STAT> VillTalkStat;
    int talk_enable = 0;
    Vec3 colpos, colsiz;      // game units
    int colj_enable = 0;      // 0 none, 1 waiting for the build, 2 applied
    int colj_flagenable = 0;  // 0 off, 1 on and waiting, -1 off and waiting, 2 on
    /// Of the talk circle; the navigator takes 20 times it as the talk distance.
    float autotalk_r = 0.0f;
    float circle_h = 0.0f;
    int vls_chara_id = -1, vls_unique_id = -1;
    int mes_se = 0;
    int spt_progno = -1;
    std::string extmot_fname;
    bool rot_head = true;
    int draw_bit = 0;
    /// Its id in the table of guests; only guests have one.
    int game_unique_id = -1;
    int model_no = -1;
    int chara_type = kOrdinary;
    int npc_attrib = 0, script_attr = 0;
    /// The map slot of the field block that placed it; signed 8 bits, so 255 reads -1.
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
    int IsCharaType() const { return chara_type; }
    int GetCharaAttrib() const { return npc_attrib; }
    VILLAGER_LOAD_ST GetLoadState() const { return load_state; }
    const VILLAGER_DATA_STR* GetBaseModelInfo() const { return model_info; }
    int GetCharaID() const { return vls_chara_id; }
    int GetUniqueID() const { return vls_unique_id; }
    bool IsLoadedByDistance() const { return chara_type == kOrdinary || chara_type == kAlwaysLoaded; }
    // Only the low bit of `on` counts.
    void SetCharaAttrib(int bits, int on) { npc_attrib = on & 1 ? npc_attrib | bits : npc_attrib & ~bits; }
    void SetDrawBit(int bits, int on) { draw_bit = on & 1 ? draw_bit | bits : draw_bit & ~bits; }
    void SetScriptAttr(int bits, int on) { script_attr = on & 1 ? script_attr | bits : script_attr & ~bits; }
    bool CheckDrawBit(int bits) const { return draw_bit & bits; }
    bool IsPauseScript() const { return script_attr & vill_manager::NPCSCRIPT_PAUSE; }
    Vec3 GetBasePosition() const { return init_pos; }
    float GetColWidth() const { return width_ext > 0.0f ? width_ext : kDefaultWidth; }
    void SetColWidth(float width) { width_ext = width; }

    void RotHeadInit() { turn_head.Initialize(); }
    /// Has it turn its head toward the player, if it may.
    void RotHeadEntry();
    /// Takes the villager's own script from a pack; false, leaving the holder as it was, when the pack lacks it.
    bool SetupScriptPack(mgCStack& stack, const FileBytePtr& pack, int script_id);
    bool SetupScript(mgCStack& stack, const FileBytePtr& file, int offset, int size);
    /// Asks for its programme, or programme 1 without one, at the holder's next step.
    void RunScript();
    /// Steps the script once. One that stops on a fault of its own is reported under its file's name, and the villager
    /// stands without it from then on.
    void StepScript();
    /// Forgets its model, so that it can be loaded again.
    void InitObjectChara(int next_dist);
};

/// A table of built villager characters, which nothing fills.
struct CVillagerBuildDataMan {
    int chara_data_num = 0;
    Ref<CCharacter2> chara_data;
};

/// The villagers that the current map places. A lookup that finds none gives null, -1 or 0.
class CVillagerManager {
public:
    using Villager = Ref<CVillage_load_stateinfo>;

    /// Makes the main table; without it there are no villagers.
    void AssignMemory();
    void InitSubNpcInfo() { m_villager_info_sub.clear(); }
    /// Makes the table for the further villagers of the world field.
    void AssignSubNpcInfo(int num);
    /// Frees every record, and drops the sub table.
    void Initialize();
    /// Drops both tables.
    void InitAll();
    /// The first free record, for the caller to fill.
    Villager EntryVillager();

    int GetVillagerTotal() const { return m_villager_info_num; }
    int GetVillagerNum() const { return m_villager_info_num; }
    int GetVillagerNumSub() const { return engine::Count(m_villager_info_sub); }
    /// The numbering runs on from the main table into the sub table.
    Villager GetVillagerInfo(int index) const;
    /// The records that are taken.
    std::vector<Villager> Villagers() const;
    Villager GetVillagerInfoCharaID(int chara_id) const;
    Villager GetVillagerInfoUniqueID(int unique_id) const;
    int CountVillager(int type) const;
    int GetSceneCharaID(int unique_id) const;
    int ConvertCharaIDtoUniqueID(int chara_id) const;
    void SetNPCOffset(int n) { npc_offset = n; }
    int GetNPCOffset() const { return npc_offset; }
    bool CheckPartyNPC(int chara_id) const;
    float GetDistVillagerToPoint(int chara_id, Vec3 point) const;
    void SetVillagerAction(int unique_id, int action);
    int GetVillagerAction(int unique_id) const;
    void SetVillagerTalkCnt(int unique_id, int count);
    int GetVillagerTalkCnt(int unique_id) const;
    int GetVillagerProgNo(int unique_id) const;
    int GetVillagerMessageSe(int unique_id) const;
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

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/core/encount_monsters.hpp"
#include "field/object/collision/move_check_info.hpp"
#include "port/byte_ptr.hpp"
#include "port/version_info.hpp"

// The monsters that walk visibly on the bird's-eye world areas: their placement and name tables, the one field
// monster slot, its behaviour and the contact that starts a battle with its own monsters.

namespace kx {

class CCharacter2;
class kxCScene;
class mgCMemory;

/// The header of "bin_ext/mos_place_4.bin"; offsets are bytes from the start of the file.
struct MOS_PLACEPOS_HEADER {
    static constexpr int kSize = 64;
    CVersionInfo VersionInfo;
    int32_t offset1 = 0;  // the positions
    int32_t pos_num = 0;
    int32_t offset2 = 0;  // their map names
    int32_t offset3 = 0;  // the placements
    int32_t mos_num = 0;
    void Load(BytePtr& p);
};

/// A position, in game units.
struct MOS_PLACEPOS {
    static constexpr int kSize = 16;
    Vec3 pos;
    void Load(BytePtr& p);
};

/// The map of a position; "field" is the world field.
struct MOS_PLACEMAP {
    static constexpr int kSize = 8;
    std::string name;
    void Load(BytePtr& p);
};

/// A monster of a battle that a field monster starts.
struct FLD_ENCOUNT {
    int16_t id = 0;  // a monster unit; 0 or less ends the list
    int16_t num = 0;
};

inline constexpr int FLDENCOUNT_TBLNUM = 3;
inline constexpr int _MOS_PLACE_NOON = 1;   // present from 7:00 to before 18:00
inline constexpr int _MOS_PLACE_NIGHT = 2;  // present at the other hours

/// One field monster and the run of positions it may stand on.
struct FIELD_PLACE_CHARAINFO {
    static constexpr int kSize = 32;
    int16_t mons_id = 0;  // 1 to 99: its unit is this + 499
    int8_t time_band = 0;
    /// 0 stands, 1 wanders, 2 wanders and flees, 3 wanders and chases.
    int8_t move_type = 0;
    uint8_t move_speed = 0;  // in hundredths
    /// The story stage from which it shows; 7 waits for story bit 601.
    int8_t appear_flag = 0;
    int16_t pos_id = 0;
    int16_t pos_num = 0;
    std::array<FLD_ENCOUNT, FLDENCOUNT_TBLNUM> enemy_info{};
    void Load(BytePtr& p);
};

/// The header of the wandering monsters' name file.
struct HAIKAI_MONSTER_NAME_HEADER {
    static constexpr int kSize = 36;
    CVersionInfo VersionInfo;
    int16_t monster_num = 0;
    void Load(BytePtr& p);
};

struct HAIKAI_MONSTER_NAME {
    static constexpr int kSize = 16;
    int16_t unique_id = 0;
    std::string short_name;
    int16_t species_unit_id = 0;  // the unit of its species
    void Load(BytePtr& p);
};

/// A placement as the field uses it: which of its positions it stands on, and whether it was shown.
struct PLACEMONS_DATA {
    int16_t mos_id = 0;
    int8_t place_id = 0;
    uint8_t loaded = 0;  // 1: shown or held, not placed again
    const FIELD_PLACE_CHARAINFO* ptr_place_charainfo = nullptr;

    /// False, and a zero position, when its position lies outside the table.
    bool GetPlacePos(Vec3& pos) const;
    bool GetPlaceMapName(Vec3& pos, std::string& map_name) const;
};

/// The field monster slot.
struct FIELD_CHARA {
    enum STATUS : uint8_t { NONE = 0, ACTIVE = 1, FADE_OUT = 2, TOUCHED = 3 };
    static constexpr int THINK_BIT_PLAYER_FIND = 1, THINK_BIT_PLAYER_ACTION = 2, THINK_BIT_PLAYER_AVOID = 256;

    const FIELD_PLACE_CHARAINFO* p_src_place = nullptr;
    PLACEMONS_DATA* p_placed_mons = nullptr;
    uint8_t type = 0;
    uint8_t status = NONE;
    uint16_t fld_action_id = 0;
    uint16_t fld_action_prog = 0;
    uint16_t mot_loop_cnt = 0;
    int32_t wait_frame = 0;
    int32_t think_bit = 0;
    int32_t avoid_frm = 0;
    bool def_set = false;
    std::array<int32_t, 4> think_info{};
    Vec3 trg_pos;
    Ref<CCharacter2> m_Cchara;
    int16_t mos_scene_id = -1;
    Link<mgCMemory> stack;

    /// A placement and a character.
    bool IsLoaded() const { return p_src_place && m_Cchara; }
    void InitA();
    void FadeOut();
    Vec3 GetPlacedBasePos() const;
};

/// The step record of one movement step.
struct FLD_MOS_MOVE_INFO {
    kxCScene* m_scene = nullptr;
    FIELD_CHARA* m_fldchara = nullptr;
    float mv_spd = 0.0f;
    float top_spd = 0.0f;
    MoveCheckInfo moveInfo;
    Ref<CCharacter2> m_ctrl_chara;
    Vec3 m_ctrl_pos;
    int col_select = 0;
    int col_flag = 0;
};

/// The next action, or 0 to keep the current one.
using FLDMOS_FUNC_EXE = int (*)(FLD_MOS_MOVE_INFO& info);

/// The field monsters: the placements of the area and the one slot that shows a monster.
class CFieldCharaManager {
public:
    static constexpr int FIELD_CHARA_NUM = 1;

    bool m_flag = false;
    int32_t place_monsdata_num = 0;
    std::vector<PLACEMONS_DATA> place_monsdata;
    std::array<FIELD_CHARA, FIELD_CHARA_NUM> field_chara_table;
    const FIELD_PLACE_CHARAINFO* boot_event_info = nullptr;
    FIELD_CHARA* boot_fieldChara = nullptr;
    Link<mgCMemory> base_stack, build_stack;
    uint16_t m_texture_block = 0;
    uint16_t m_build_scene_id = 0;
    int32_t texname_difcnt = 0;
    bool m_pause = false;
    uint8_t loadflag = 0;  // 1 while the model file is being read
    std::string load_address;
    const FIELD_PLACE_CHARAINFO* p_load_place_info = nullptr;

    void Initialize();
    void Setting(mgCMemory& base, mgCMemory& build, int tex_bk, int scene_id);
    void Enable() { m_flag = true; }
    bool IsEnable() const { return m_flag; }
    void Pause() { m_pause = true; }
    void Replay() { m_pause = false; }
    bool IsPause() const { return m_pause; }
    bool IsFieldCharaLoading() const { return loadflag == 1; }
    void CancelFieldChara();
    /// One placement each of the placement file's, on a random one of its positions; those whose first monster the
    /// monster team holds count as shown.
    void MakePlaceData();
    /// The first placement of that field monster number, or null.
    PLACEMONS_DATA* GetPlaceMosData(int mos_id);
    /// The slot, while it is free.
    FIELD_CHARA* SearchSpacePlaceChara();
    /// The placement to show near `pos` at `now_time` o'clock on map `map_no`, or null.
    const FIELD_PLACE_CHARAINFO* CheckFieldCharaLoad(float now_time, int map_no, Vec3 pos);
    bool LoadFieldChara(kxCScene& scene, const FIELD_PLACE_CHARAINFO& place);
    void StepLoad(kxCScene& scene, int map_no);
    bool SetDefalutMove(kxCScene& scene, FIELD_CHARA& chara);
    void StepMove(kxCScene& scene);
    bool CheckLoadedMonsterExist() const;
    /// A contact of the party leader with the monster: true, and its monster party in `mons_list`.
    bool CheckRunBattle(kxCScene& scene, ENCOUNT_MONSTER_LIST& mons_list);
    /// Refuses the party's slots 0 to 3.
    void DeleteFieldChara(kxCScene& scene, FIELD_CHARA& chara);
};

/// The monsters that walk visibly in the field.
namespace place_mons {

inline constexpr int PLACE_MONS_MEM_BASE = 1664, PLACE_MONS_MEM_CHARA = 2048;

CFieldCharaManager& Manager();
/// 0 pauses their loading and movement, 1 resumes it.
void SeqPlaceMonsterOrder(int flag);
/// Forgets the placements and the slot.
void InitPlaceMonster();
/// Removes the field monster from the main scene.
void ClearPlaceBuildMonster();
void CancelLoadPlaceMonster();
/// On entering a bird's-eye area or the world field: the placements of "bin_ext/mos_place_4.bin", with the two
/// memory areas, texture block and scene slot of the field monster.
void LoadPlaceMonsterInfo(mgCMemory& base, mgCMemory& build, int tex_bk, int scene_id);
void StepPlaceMonster(kxCScene& scene);
void LoadingPlaceMonster(kxCScene& scene, int map_no);
/// A model file is being read.
bool IsLoadPlaceMonster();
/// After the battle that a contact started: the monster leaves the field whatever the result, and the booked list
/// is emptied. 1 when the battle was won.
int EndPlaceMonsterBattle(kxCScene& scene, int btl_result);
/// True when the monster touches the party; `mons_list` is then its monster party.
bool CheckPlaceMonsterBattle(kxCScene& scene, ENCOUNT_MONSTER_LIST& mons_list);
/// The field monster's character when its placement has that monster unit; null otherwise.
Ref<CCharacter2> GetPlaceMonsterChara(int unique_id);
/// Moves every placement on to another of its positions.
void ChangeFieldMonsterPlace();

}  // namespace place_mons

/// The tables of the monsters that walk the field.
namespace place_mons_data {

inline constexpr const char* kPlaceFile = "bin_ext/mos_place_4.bin";
inline constexpr const char* kNameFile = "haikai_name_3.bin";

void InitFieldPlaceMonster();
/// Reads the placement file through `read_buff` (a new array when null); a file that does not load leaves no
/// placements. Counts and offsets are kept within the file's bytes.
void LoadFieldPlaceData(FileBytePtr read_buff);
/// The placement tables from `size` bytes at `file`, naming `path` in what they refuse.
void BuildFieldPlaceData(const BytePtr& file, int size, std::string_view path);
int GetFieldPlacedMonsterNum();
/// Null outside the placements.
const FIELD_PLACE_CHARAINFO* GetFieldPlaceChrArrayData(int index);
/// False, and a zero position, outside the positions.
bool GetFieldPlacedMonsPosition(int place_id, Vec3& pos);
bool GetFieldPlacedMonsPosition(int place_id, Vec3& pos, std::string& map_name);
const CVersionInfo* GetPlaceMonsterVersionInfo();

/// Reads the language's "haikai_name_3.bin" from the current folder through the read buffer.
void LoadHaikaiMonsterNameFile(FileBytePtr read_buff);
void BuildHaikaiMonsterNames(const BytePtr& file, int size, std::string_view path);
/// The name record of a monster unit, or null.
const HAIKAI_MONSTER_NAME* GetHaikaiMonsterName(int monster_unique_id);
/// True when the unit has a record and the language names it; `buff` is empty otherwise.
bool GetHaikaiMonsterName(int monster_unique_id, std::u16string& buff);
const CVersionInfo* GetHaikaiMonsterNameVersionInfo();
inline int LoadHaikaiMonsterNameText() { return 0; }

}  // namespace place_mons_data

}  // namespace kx

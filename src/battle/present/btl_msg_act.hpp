#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "port/byte_ptr.hpp"
#include "port/cpp_class.hpp"
#include "port/version_info.hpp"
#include "text/text_ops.hpp"

namespace kx {

class mgCMemory;
using mgCStack = mgCMemory;

/// The situation that a battle text is for. P is the party's side, M the monsters'; the member forms (HERO, BRUMO,
/// TANSY, ORVEL) are those of party scene ids 0 to 3.
namespace action_message_scene {
enum ACTION_MESSAGE_SCENE_TYPE : int32_t {
    UNKNOWN = -1,
    ACT = 0,
    OK = 1,
    NG = 2,
    P_OK = 3,
    P_OK_P = 4,
    P_NG = 5,
    M_OK = 6,
    M_OK_P = 7,
    M_NG = 8,
    SPECIAL = 9,
    P_NG_NOMOVE = 10,
    M_NG_NOMOVE = 11,
    P_NG_TANSY = 12,
    JIBAKU = 13,
    CONTINUED = 14,
    P_NOEFFECT = 15,
    M_NOEFFECT = 16,
    ACT_NG = 17,
    ACT_P = 18,
    ACT_M = 19,
    DEAD = 20,
    DEAD_P = 21,
    DEAD_M = 22,
    ACT_NG_P = 23,
    ACT_NG_M = 24,
    P_NG_HERO = 25,
    P_DEATH = 26,
    M_DEATH = 27,
    P_JIBAKU = 28,
    M_JIBAKU = 29,
    P_CONTINUE = 30,
    M_CONTINUE = 31,
    P_NG_BRUMO = 32,
    P_NG_ORVEL = 33,
    P_NOEFFECT_HERO = 34,
    P_NOEFFECT_BRUMO = 35,
    P_NOEFFECT_TANSY = 36,
    P_NOEFFECT_ORVEL = 37,
    P_CONTINUE_HERO = 38,
    P_CONTINUE_BRUMO = 39,
    P_CONTINUE_TANSY = 40,
    P_CONTINUE_ORVEL = 41,
    P_NG_NOMOVE_HERO = 42,
    P_NG_NOMOVE_BRUMO = 43,
    P_NG_NOMOVE_TANSY = 44,
    P_NG_NOMOVE_ORVEL = 45,
    TERM = 46,
    NUM = 47,
};
}  // namespace action_message_scene
using action_message_scene::ACTION_MESSAGE_SCENE_TYPE;

/// The ids of the texts that the narration asks for by number. Those marked "+" are bases to which a code is added.
namespace btlmes_id {
enum BTLMES_ID : int32_t {
    INVALID = -1,
    UNKNOWN = 0,
    MAMONONOMURE = 1,  // a group of monsters
    AVERAGE = 2,
    SUMMARY = 3,
    PLURAL_SUFFIX = 4,
    PARTY = 5,
    MANTAN_FAILURE = 10,
    APPEAR_MONSTERTEAM = 20,
    APPEAR_MONSTER = 21,
    APPEAR_MONSTER_4G = 22,
    SPECIAL_APPEAR_MONSTER = 23,
    APPEAR_MONSTER_BOSS = 24,
    FATK_PLAYER = 100,
    FATK_MONSTER = 110,
    GETEXP = 130,
    GETGOLD = 140,
    KAISHIN = 145,
    ACT_ERR = 200,  // + execution error
    DEAD = 210,
    LOOSE = 230,
    LVUP = 240,
    LVUP_MULTI = 241,
    PARAM_UP = 244,
    GET_SKILLPOINT = 245,
    DIVIDE_UP = 246,
    DIVIDE_UP_COMPLETE = 247,
    TREASURE = 250,
    DIVIDE_UP_END = 253,
    GENKI_REST = 254,
    GENKI_END = 255,
    BREAK_ITEM = 257,
    LERN = 260,
    POWERUP = 265,
    TENSION = 270,  // + level
    TENSION_SAGE = 275,
    TENSION_RESET = 276,
    TENSION_FULL = 278,
    MOS_JOIN_PRE = 280,
    MOS_JOIN_RESULT = 290,
    MOS_BOOT_TECHNICHS = 300,
    MOS_DEFEAT_MES = 310,
    MOS_SKIPTURN_1_ACTION = 330,
    SPECIAL = 350,
    HP_RECOVER = 400,
    MP_RECOVER = 401,
    POISON_HIGH_DAMAGE = 402,
    POISON_HIGH_DEAD = 403,
    THREATEN_REACTION = 410,  // + reaction
    STATUS_RECOVER = 450,     // + status
    DMG_REACTION = 500,       // + reaction
    STATUS_NAME = 600,
    END_STATUS = 700,        // + end state
    END_STATUS_SP = 750,     // + end state
    END_STATUS_L2 = 800,     // + end state
    END_STATUS_SP_L2 = 850,  // + end state
    SP_ACTMES = 1000,
    SP_ALREADY_SLEEP_FAIL = 1000,
    SP_ALREADY_KONRAN_M = 1001,
    SP_ALREADY_EMPOWERD = 1002,
    SP_SHIBIRE_KIETA = 1003,
    SP_WAKEUP = 1004,
    SP_MABOROSHI_TUTUMARETERU = 1005,
    SP_MABOROSHI_TUTUMARETERU_ADD = 1006,
    SP_ALREADY_HUSH_P = 1007,
    SP_ALREADY_HUSH_M = 1008,
    SP_ALREADY_HUSH_FAIL = 1009,
    SP_ALREADY_KONRAN = 1010,
    SP_ALREADY_KONRAN_P = 1011,
    SP_KAIJYO_KONRAN = 1012,
    SP_ALREADY_SPELLMIRROR = 1013,
    SP_REFLECT_SPELLMIRROR_P = 1014,
    SP_REFLECT_SPELLMIRROR_M = 1015,
    SP_OBJECTER_IRONHIDE = 1016,
    SP_FACTOR_IRONHIDE = 1017,
    SP_KAIJYO_IRONHIDE_P = 1018,
    SP_KAIJYO_IRONHIDE_M = 1019,
    SP_MARTYR = 1020,
    SP_ALREADY_SLEEP_P = 1021,
    SP_ALREADY_SLEEP_M = 1022,
    SP_ALREADY_KONRAN_ACTION = 1023,
    SP_NOTCHANGE_VALUE_0 = 1024,
    SP_NOTCHANGE_VALUE_0_P = 1025,
    SP_MIGAWARI = 1026,
    SP_ADD_CHNG_STATUS_SUCCESS = 2000,
    SP_START = 30000,
    SP_KAIRYU_EVENT = 30000,
    SP_MALGRIM_EVENT = 30010,
    SKILL_LEARN = 38000,
    SKILL_LEARN_P = 38000,
    SKILL_LEARN_BRUMO = 38500,
    SKILL_LEARN_TANSY = 39000,
    SKILL_LEARN_ORVEL = 39500,
    ARENABOUT = 50000,
    ARENABOUT_LOSE = 50000,
    ARENABOUT_WIN = 50010,
    ARENABOUT_HIKIWAKE = 50020,
    RECIPENOTE = 51000,
};
}  // namespace btlmes_id
using btlmes_id::BTLMES_ID;

/// One situation of an action or effect and the text that tells it.
struct ACTION_MESSAGE_SCENE : CppClass {
    int16_t scene_type = ACTION_MESSAGE_SCENE_TYPE::UNKNOWN;
    int16_t special_id = 0;  // the variant a builder asks for; 0 the plain one
    int16_t for_field = 0;   // not 0: only for narration built in the field
    int16_t mes_id = 0;      // in the matching text list
};

struct ACTION_MESSAGE : CppClass {
    int16_t action_id = 0;
    int16_t scene_num = 0;
    std::vector<ACTION_MESSAGE_SCENE> scene_list;
};

struct ACTION_EFF_MESSAGE : CppClass {
    int16_t action_effect_id = 0;
    int16_t action_subeffect_id = 0;  // negative: any sub-effect
    int16_t scene_num = 0;
    std::vector<ACTION_MESSAGE_SCENE> scene_list;
};

struct ACTION_MESSAGE_TEXT : CppClass {
    int32_t message_id = 0;
    /// As the file gives it, without its quotes; backslashes stay.
    std::u16string message_text;
};

class CActionMessageList : public CppClass {
public:
    CVersionInfo version_info;
    int32_t message_num = 0;
    std::vector<ACTION_MESSAGE> message_list;

    void Initialize();
    /// The first record of the action (its low 16 bits), or null.
    const ACTION_MESSAGE* GetActionMessage(int action_id) const;
};

class CActionEffMessageList {
public:
    CVersionInfo version_info;
    int32_t message_num = 0;
    std::vector<ACTION_EFF_MESSAGE> message_list;

    void Initialize();
    /// The first record of the effect whose sub-effect is negative or equal, or null.
    const ACTION_EFF_MESSAGE* GetActionEffMessage(int action_effect_id, int action_subeffect_id) const;
};

/// A numbered text list; the three lists are alike.
class CActionMessageTextListBase {
public:
    CVersionInfo version_info;
    int32_t message_text_num = 0;
    std::vector<ACTION_MESSAGE_TEXT> message_text_list;

    void Initialize();
    /// The first text of that id in file order, or null.
    const ACTION_MESSAGE_TEXT* GetMessageText(int message_id) const;
};
class CActionMessageTextList : public CActionMessageTextListBase {};
class CActionEffMessageTextList : public CActionMessageTextListBase {};
class CActionExtMessageTextList : public CActionMessageTextListBase {};

/// The lookup over both scene tables.
class CActionMessageManager {
public:
    /// The text for the situation, from whichever of the action's and the effect's scenes comes first in the
    /// situation's search list (the action's on a tie); none when the winner has no text at `progress`.
    MaybeText GetMessage(int action_id, int action_effect_id, int action_subeffect_id, int scene_type, int special_id,
                         bool for_field, int progress) const;
    MaybeText GetMessage(int action_id, int scene_type, int special_id, bool for_field, int progress) const;
    MaybeText GetMessage(int action_effect_id, int action_subeffect_id, int scene_type, int special_id, bool for_field,
                         int progress) const;
};

/// The battle's message tables: which text tells each action and effect in each situation, and the numbered texts.
namespace btl_msg_act {

inline constexpr std::string_view ACT_MES_FILE_MAPPATH = "actmsg_4.txt";
inline constexpr std::string_view ACT_EFF_MES_FILE_MAPPATH = "acteffmsg_2.txt";
inline constexpr std::string_view ACT_MES_TEXT_FILE_MAPPATH = "actmsg_text_3.txt";
inline constexpr std::string_view ACT_EFF_MES_TEXT_FILE_MAPPATH = "acteffmsg_text_2.txt";
inline constexpr std::string_view ACT_EXT_MES_TEXT_FILE_MAPPATH = "actextmsg_text_2.txt";

/// Most records, scenes or texts a count tag may declare; a larger count is refused and leaves the list empty.
inline constexpr int kMostRecords = 65535;
/// The longest search list of a situation.
inline constexpr int kSearchListCapacity = 10;

// The lists, made empty on first use. A load replaces them.
CActionMessageList& ActionMessageList();
CActionEffMessageList& ActionEffMessageList();
CActionMessageTextList& ActionMessageTextList();
CActionEffMessageTextList& ActionEffMessageTextList();
CActionExtMessageTextList& ActionExtMessageTextList();
CActionMessageManager& ActionMessageMan();

// Each loads its file from the current data folder (the text lists their language's copy) into `buffer` and reads
// it; a missing file leaves its list empty. The stack is not used.
void LoadActionMessageData(FileBytePtr& buffer, mgCStack& stack);
void LoadActionEffMessageData(FileBytePtr& buffer, mgCStack& stack);
void LoadActionMessageText(FileBytePtr& buffer, mgCStack& stack);
void LoadActionEffMessageText(FileBytePtr& buffer, mgCStack& stack);
void LoadActionExtMessageText(FileBytePtr& buffer, mgCStack& stack);
// All five of them, in that order.
void LoadActionMessages(FileBytePtr& buffer, mgCStack& stack);

// Read `size` bytes of a loaded file into their list; false for the null cursor. Lines past a declared count are
// dropped and the file is reported with the line's tag.
bool g_LoadActMesFile(const FileBytePtr& file, int size, mgCStack* stack = nullptr);
bool g_LoadActEffMesFile(const FileBytePtr& file, int size, mgCStack* stack = nullptr);
bool g_LoadActMesTextFile(const FileBytePtr& file, int size, mgCStack* stack = nullptr);
bool g_LoadActEffMesTextFile(const FileBytePtr& file, int size, mgCStack* stack = nullptr);
bool g_LoadActExtMesTextFile(const FileBytePtr& file, int size, mgCStack* stack = nullptr);

void g_InitBtlActionMessage();
void g_InitBtlActionEffMessage();
void g_InitBtlActionMessageText();
void g_InitBtlActionEffMessageText();
void g_InitBtlActionExtMessageText();

/// The situation first, then its fallbacks; empty outside 0 to 45.
std::vector<int> SearchSceneTypes(int scene_type);

/// The scene of `scene_list` that answers the search list at `progress`, or null. `message_priority` receives the
/// position in `search_scene_type` of the best scene, -1 when none qualifies.
const ACTION_MESSAGE_SCENE* SearchMessage(const std::vector<ACTION_MESSAGE_SCENE>& scene_list, int scene_list_num,
                                          const std::vector<int>& search_scene_type, int search_scene_type_num,
                                          int& message_priority, int scene_type, int special_id, bool for_field,
                                          int progress);

// The text of an id in one of the three text lists, or none.
MaybeText GetBtlExtMessageText(int message_id);
MaybeText GetBtlActionMessageText(int message_id);
MaybeText GetBtlEffectMessageText(int message_id);

}  // namespace btl_msg_act

}  // namespace kx

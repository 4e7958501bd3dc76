#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "port/byte_ptr.hpp"

namespace kx {

/// One monster of the bestiary as the record screens show it.
struct SUBDUE_MONSTER_LIST {
    int unique_id = 0;  // its unit
    int id_seq = 0;     // its bestiary number
    int jpn_seq = 0;    // its place in name order
    std::u16string mons_name;
    int inherited = 0;  // its family
    std::string topic;  // its description, UTF-8
    int exp = 0;
    int money = 0;
    int kill = 0;                   // defeats, shown up to 999
    std::array<int, 2> item{};      // the drops: the rare one (second listed), then the normal one
    std::array<int, 2> get_inum{};  // how often each was taken, shown up to 99
    int disp = -1;                  // 1 shown, 0 hidden, -1 not filled
};

/// The motions that a monster may show on the detail page.
struct SML_MOTION_LIST {
    int unique_id = 0;
    int mot_num = 0;
    int boss = 0;
    std::vector<std::string> mot_name;
};

struct SML_HOME_LIST {
    bool used = false;
};

/// A winged monster's wing swing on the detail page; angles in radians.
struct MONSTER_WING_INFO2 {
    int16_t unit_id = 0;
    int16_t calc_type = 0;
    float center_zurashi = 0.0f;
    float wing_lm = 0.0f;
};

/// The bestiary built from the saved game: every listed monster with its figures, sorted and cut into pages, the
/// habitats visited, the motions and the memo texts.
// Places and boxes of the console's drawing.
struct MONSTER_DIC_DRAW_POS {
    int x = 0, y = 0;
};
struct MONSTER_DIC_DRAW_RECT {
    int x = 0, y = 0, w = 0, h = 0;
};

class CSudueMonsterList {
public:
    enum SORT { SORT_ID_SEQUENCE = 0, SORT_JPN_SYLLABRY = 1 };
    enum OPERATION {
        OPERATION_SORT_SELECT = 0,
        OPERATION_MONSTER_SELECT = 1,
        OPERATION_DISPLAY = 2,
        OPERATION_MAP_SELECT = 3,
        OPERATION_TYPE_SELECT = 4,
        OPERATION_EVENT = 5,
        OPERATION_END_SML = 6,
        OPERATION_ALLEND_SML = 7,
    };
    enum EVENT_MSG {
        EVENT_MSG_null = 0,
        EVENT_MSG_YET,
        EVENT_MSG_1_WRITE,
        EVENT_MSG_1_ME,
        EVENT_MSG_1_BUTTON,
        EVENT_MSG_2_WRITE,
        EVENT_MSG_2_ME,
        EVENT_MSG_2_BUTTON,
        EVENT_MSG_3_WRITE,
        EVENT_MSG_3_BUTTON,
        EVENT_MSG_END,
    };
    // The console's background and icon loads, kept for their numbers.
    enum LOADBG {
        LOADBG_WAITING = 0,
        LOADBG_LOAD_WAIT,
        LOADBG_LOAD,
        LOADBG_DELETE,
        LOADBG_BUILD,
        LOADBG_JUST_ENTRY,
        LOADBG_JUST_LOAD,
        LOADBG_ERROR,
    };
    enum DISP_ICON_LOAD { DISP_ICON_LOAD_NONE = 0, DISP_ICON_LOAD_ENTRY, DISP_ICON_LOAD_WAIT, DISP_ICON_LOAD_DRAW };
    enum DISP_MODE { DISP_MODE_MOTION = 0, DISP_MODE_ITEM_SEL = 1, DISP_MODE_ITEM_DISP = 2 };
    enum MAP_SEL { MAP_SEL_MAIN = 0, MAP_SEL_SUB = 1 };

    static constexpr int HOME_LIST_NUM = 43;
    static constexpr int HOME_LIST_FIELD_NUM = 21;
    static constexpr int HOME_LIST_DUNGEON_NUM = 15;
    static constexpr int HOME_LIST_ONMAP_NUM = 36;
    static constexpr int HOME_LIST_SUB_NUM = 7;
    static constexpr int HOME_LIST_MESID_BASE = 500;
    static constexpr int HOME_LIST_MESID_ARIA_OTHER_BASE = 860;
    static constexpr int HOME_LIST_MESID_ARIA_OTHER_INDEX = 930;

    int mKindsMonster = 0;
    std::vector<SUBDUE_MONSTER_LIST> mpBaseList;  // in unit order
    std::vector<SUBDUE_MONSTER_LIST> mpSortList;  // the shown entries in sort order
    int mSortNum = 0;
    std::vector<SUBDUE_MONSTER_LIST> mpDispList;  // the entries on the display pages
    int mDispNum = 0;
    int mKillNum = 0;
    std::array<int16_t, 32> mArea{};  // the shown monster's habitats
    int16_t mAreaNum = 0;
    int mSortType = SORT_ID_SEQUENCE;
    int mOperation = OPERATION_SORT_SELECT;  // OPERATION_EVENT while the completion event is pending
    int mNextOperation = -1;
    int mEndDrawOperation = 0;
    float mModelDefRoty = 0.0f;
    float mModelRoty = 0.0f;
    int mModelTexb = 0;
    int mNowModelID = -1;
    int mNowLoadModelID = -1;
    int mModelCounter = 0;
    int mLoadBGInfo = 0;
    int mDisplayMode = DISP_MODE_MOTION;
    int mDisplaySelItem = 0;
    int mDisplayItemIconNo = 0;
    int mDisplayIconLoad = 0;
    std::vector<SML_MOTION_LIST> mMotionList;
    int mMotionListNum = 0;
    int mMotionCnt = 0;
    int mNowDriveMot = 0;
    bool mUseWorldMap = false;  // the party holds the ferryman's chart
    int mSortCurPos = 0;
    int mSelectSortType = 0;
    int mSortSelectCurPos = 0;
    int mTypeCurPos = 0;
    int mTypeNum = 13;  // 14 once an entry of the hidden family is shown
    int mMapSelectMode = MAP_SEL_MAIN;
    std::array<SML_HOME_LIST, HOME_LIST_NUM> mHomeList{};
    int mMapCurPos = 0;
    int mMapCurPage = 0;
    float mAlpha = 0.0f;
    float mAddAlpha = 0.0f;
    int mMonsCurPos = 0;
    int mMonsCurPage = 0;
    int mEventMsgProgress = EVENT_MSG_null;
    bool mDrawEventMessage = false;
    std::string mMonsMemoText;
    int mMonsMemoSize = 0;

    /// Orders the listed entries that are not hidden by bestiary number (0) or by name (any other); equal keys keep
    /// their unit order.
    void CreateSortList(int sort_type);
    /// The first listed entry with that bestiary number, or null.
    const SUBDUE_MONSTER_LIST* SearchMonsterList(int list_id) const;
    /// The listed entry of a unit, or null.
    const SUBDUE_MONSTER_LIST* SearchMonsterUnit(int unique_id) const;
};

/// The bestiary's module, kept from the console program: its model, built from the saved game when the monster list
/// opens, and the tables that the detail page reads.
namespace mons_dic {

inline constexpr int ENEMY_WING_INFO_NUM = 5;
inline constexpr int MONSTER_DICTIONALY_MOTION_LOAD_NUM = 16;
inline constexpr float MODEL_DISP_X = -30.0f;
inline constexpr float MODEL_DISP_Y = -15.0f;
inline constexpr float MODEL_DISP_X_WIDE = -45.0f;
inline constexpr int MONSID_MALGRIM2 = 441;
inline constexpr int MONSID_VASKUL_V2 = 409;
inline constexpr int MONSID_VASKUL = 267;
inline constexpr int INHERITED_QUWSTION = 13;  // the hidden family
inline constexpr int FLAG_GOSPELRING = 841;    // the completion reward has been given
inline constexpr int kCompletionItem = 231;
inline constexpr int kEntriesPerChunk = 12;

inline constexpr const char* kMotionFile = "menu/SML/mot_info2.cfg";
inline constexpr const char* kMemoFile = "menu/SML/monster_memo.txt";

/// Builds the bestiary from the active saved game into `SudueMonsterList`, and gives the completion reward once.
void InitMonsterZukan(int tex_block = 0, int tex_num = 0);
/// Reads the motion list, "MOT_NUM count;" and then up to that many "MOT_INFO unit, boss, name, ...;" lines, into
/// `list`; lines before the count or beyond it are ignored.
void ReadMotionList(CSudueMonsterList& list, const FileBytePtr& text, int size);
/// The model last built; null before.
CSudueMonsterList* SudueMonsterList();
/// Copies `base_num` entries of `base_list` into the display list in chunks of 12, dropping a chunk in which nobody
/// was defeated; when every chunk goes, the first is kept. Returns 0.
int EntryMonsterSelect(CSudueMonsterList& SML, const std::vector<SUBDUE_MONSTER_LIST>& base_list, int base_num);
/// The family at list position 0 to 13 (the two halves interleaved); 0 for any other position.
int GetMonsterType(int cursor);
/// The monster's next motion after `mot_cnt`, wrapping at its limit, which grows with its defeats; none when it has
/// no motions.
std::optional<std::string> GetNextMotion(int unique_id, int& mot_cnt);
/// The memo record `@id` of `src`, within its first `srcsize` bytes and without its `//` comments, into `dst`;
/// `dst` is left as it was when no record matches.
void GetMessageTopPtr(int id, std::string_view src, int srcsize, std::string& dst);
/// The character at `idx`, or the zero character at or past `size`.
char GetCharFromStr(std::string_view str, int idx, int size);
/// The wing swing of a unit, or null.
const MONSTER_WING_INFO2* SearchEnemyWingInfo2(int unit_id);
/// The family order of the list positions.
const std::array<int, 14>& select_type_table();

// The console's screen steps and drawing, which the phone does not use: each does nothing, and those that answer
// answer 0.
using SML_FUNC = int (*)();
int StepMonsterZukan(int skey, int pkey);
void DrawMonsterZukan();
void SetLoadBGFile();
void smlDescriptionMake();
void smlCancelAll();
void smlDrawKindSymbol();
void ConvertStringNumber();
void PrimDrawRectApp();
void smlDebugInit();
void smlDebugDraw();
int smlStepSortSelect();
int smlStepMonsterSelect();
int smlStepDisplay();
int smlStepMapSelect();
int smlStepTypeSelect();
int smlStepEvent();
int smlDrawSortSelect();
int smlDrawMonsterSelect();
int smlDrawDisplay();
int smlDrawMapSelect();
int smlDrawTypeSelect();
int smlDrawEvent();
int smlDummy();
int DrawAriaMapParts();

}  // namespace mons_dic

}  // namespace kx

#pragma once

namespace kx {

class CMenuPartsGroupManager;
struct MKEY_FUNC_ARG;

/// The console-era team arrangement. The phone's team screens do its work; what is left are entry points that the
/// menu tables may still name, each of which does nothing: key states answer 0, queries 0 or none.
namespace mos_team {

constexpr int G_MOSTEAM_TEXNUM = 10;
constexpr int RESERVE_LIST_DRAWMAX = 5;

// Each key state of the arrangement, in all the phases a menu key runs through.
#define KX_MOS_TEAM_KEYS(X)     \
    X(_KEY_MT_FADEIN)           \
    X(_KEY_MT_FADEOUT)          \
    X(_KEY_MT_TAB_SEL)          \
    X(_KEY_MT_TEAMSEL)          \
    X(_KEY_MT_TEAM_MEMBERSEL)   \
    X(_KEY_MT_TEAMCMD)          \
    X(_KEY_MT_SWITCH)           \
    X(_KEY_MT_SWITCHEXE)        \
    X(_KEY_MT_SETFREE)          \
    X(_KEY_MT_RELEASE)          \
    X(_KEY_MT_TEAMALLMEMBER)    \
    X(_KEY_MT_STOCK_MEMBERSEL)  \
    X(_KEY_MT_STOCKCMD)         \
    X(_KEY_MT_STOCK_SWITCHTEAM) \
    X(_KEY_MT_STOCK_SWITCH)
#define KX_MOS_TEAM_PHASES(X, key) \
    X(key##_KEYINIT)               \
    X(key##_SELKEY)                \
    X(key##_OK_2)                  \
    X(key##_CANCEL_2)              \
    X(key##_ALWAYS)                \
    X(key##_LRPUSH)
#define KX_MOS_TEAM_DECLARE(name) int name(MKEY_FUNC_ARG& arg, CMenuPartsGroupManager* group);
#define KX_MOS_TEAM_DECLARE_KEY(key) KX_MOS_TEAM_PHASES(KX_MOS_TEAM_DECLARE, key)
KX_MOS_TEAM_KEYS(KX_MOS_TEAM_DECLARE_KEY)
#undef KX_MOS_TEAM_DECLARE_KEY
#undef KX_MOS_TEAM_DECLARE

void MonsTeamArrangeInit_2();
void MonsTeamArrangeEnd2();
void MonsTeamArrangeDraw_2();
int MonsTeamArrangeKey_2();
int IsNewMonsTeamMenu();
void TeamAllCharaInit();
void TeamAlllCharaExit();
void TeamAllCharaDraw();
void UpdateDraw();
void SetCursorPosition();
void SetListPosition();
// Null: the arrangement keeps no team, parts, control or environment of its own.
void* get_monster_team();
void* get_mt_partsman();
void* get_mt_ctrlif();
void* get_mt_env();

}  // namespace mos_team

/// The console arena's arrangement screen, kept as empty methods; only its debug step reports that it has finished.
class CMONSTEAM_ARRANGE {
public:
    int Init() { return 0; }
    int Step() { return 0; }
    void Draw() {}
    void Exit() {}
    int StepBtlDebugLoop() { return 1; }
};

}  // namespace kx

#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "port/cpp_class.hpp"
#include "port/records.hpp"

namespace kx {

class CMenuPartsCtrlIF;
class CMenuPartsGroupManager;
class mgCMemory;

/// The cursor of one key state: grid limits, the cell inside the window and the window's offset (its scroll).
struct MKEY_CTRL_ENV : CppClass {
    /// `s0` the last column, `s1` the last row; `s2` and `s3` second limits for the two-limit operations.
    Short4 grid_wh;
    Short2 pos, wpos;

    int GetCrdX() const { return pos.x + wpos.x; }
    int GetCrdY() const { return pos.y + wpos.y; }
    int GetOfsX() const { return pos.x; }
    int GetOfsY() const { return pos.y; }
    int GetTopX() const { return wpos.x; }
    int GetTopY() const { return wpos.y; }
    void CopyTo(MKEY_CTRL_ENV& dest) const {
        dest.grid_wh = grid_wh;
        dest.pos = pos;
        dest.wpos = wpos;
    }
};

struct MKEY_FUNC_ARG;

/// A handler: 0 when it did nothing, 1 when it handled the input, 1000 when a talk message handed over.
using MKEY_FUNC = int (*)(MKEY_FUNC_ARG& callarg, CMenuPartsGroupManager* group);

/// One binding of an input id to a handler. A state's bindings end at the first negative id.
struct MENU_FUNC_TABLE {
    std::int32_t call_input = -1;
    MKEY_FUNC func = nullptr;
};

/// One key state. A table of them ends at the first with an empty name.
struct MKEY_CTRL_DEF {
    std::string name;
    Short4 grid_wh;
    std::span<const MENU_FUNC_TABLE> call_fnc;
};

/// One slot of the controller: the state it holds, if any, and the cursor that lives as long as the slot.
struct MKEY_CTRL {
    const MKEY_CTRL_DEF* def = nullptr;
    engine::Ref<MKEY_CTRL_ENV> env = engine::MakeRef<MKEY_CTRL_ENV>();
};

enum eMKEY_SELDIF_MODE : int { MKEY_SELDIF_X = 0, MKEY_SELDIF_Y = 1 };

/// What a handler is called with.
struct MKEY_FUNC_ARG {
    MKEY_FUNC_ARG(const engine::Ref<MKEY_CTRL_ENV>& env, CMenuPartsCtrlIF* ctrl);

    /// The cursor as it was when the argument was made.
    MKEY_CTRL_ENV env_old;
    engine::Ref<MKEY_CTRL_ENV> p_now;
    /// The pad key of a pad-key binding, otherwise 0.
    std::int32_t input_work = 0;
    CMenuPartsCtrlIF* pCtrlIF = nullptr;

    /// How far the cursor moved on the axis since the argument was made; 0 for another axis or without a cursor.
    int CheckSelectDif(int axis) const;
    /// The X difference, or else the Y difference.
    int CheckSelectDif() const;
    int GetCrdNow(int axis) const;
    int GetCrdX() const { return GetCrdNow(MKEY_SELDIF_X); }
    int GetCrdY() const { return GetCrdNow(MKEY_SELDIF_Y); }
    /// Brings the cursor back inside its limits, wrapping to the other end with `loop`. 0 without a cursor.
    int ResetSelectOver(bool loop);
    /// The same against the second limits.
    int ResetSelectOver_2(bool loop);
    void ChangeGridLimit(int axis, int lim0);
    void ChangeGridLimit(int axis, int lim0, int lim1);
};

/// The input ids, handler results and frame bits of the key states.
namespace menu_ctrl {

inline constexpr int MEKYFUNC_CALLINPUT_NONE = -1;
inline constexpr int MEKYFUNC_CALLINPUT_START = 0;  // 0 to 999: the pad key with that id
inline constexpr int MEKYFUNC_CALLINPUT_END = 999;
inline constexpr int MKEYFUNC_CALLINPUT_ID_SP = 1000;
inline constexpr int MKEYFUNC_CALLINPUT_ID_ALWAYS = 1001;
inline constexpr int MKEYFUNC_CALLINPUT_ID_SELKEY = 1002;
inline constexpr int MKEYFUNC_CALLINPUT_ID_INIT = 1003;
inline constexpr int MKEYFUNC_CALLINPUT_ID_INIT_RESET = 1004;
inline constexpr int MKEYFUNC_CALLINPUT_ID_LR_SP = 1005;
inline constexpr int MKEYFUNC_CALLINPUT_ID_USER_BEGIN = 1100;

inline constexpr int MEKYFUNC_RET_NORMAL = 0;
inline constexpr int MEKYFUNC_RET_EXE_END = 1;
inline constexpr int MEKYFUNC_RET_DEFAULT = 1;
inline constexpr int MEKYFUNC_RET_SPCODE_0 = 1000;

inline constexpr int MENU_CBIT_DISABLE_BTN = 1;   // no more pad-key bindings in this step
inline constexpr int MENU_CBIT_DISABLE_FUNC = 2;  // the state was set in this frame: no handler runs from the step
inline constexpr int MENU_CBIT_RESET_FUNC = 4;    // the state was entered with reset in this frame

inline constexpr int SHRT_MAX_ = 65535;
inline constexpr int DEF_GRIDLIMIT_LOOP = 65534;

}  // namespace menu_ctrl

enum eMKEY_OVER_STATUS : int {
    MKEY_OVER_UP = 1,
    MKEY_OVER_DOWN = 2,
    MKEY_OVER_LEFT = 4,
    MKEY_OVER_RIGHT = 8,
    MKEY_OVER_TATE = 3,
    MKEY_OVER_YOKO = 12,
    MKEY_OVER_STOP_UP = 4096,
    MKEY_OVER_STOP_DOWN = 8192,
    MKEY_OVER_STOP_LEFT = 16384,
    MKEY_OVER_STOP_RIGHT = 32768,
};

enum class MKEY_SET_STATUS : int {
    NONE = 0,
    FAILURE = 1,
    RESET = 2,
    RESET_FINISH = 3,
    INIT = 4,
    INIT_FINISH = 5,
    SUCCESS = 6
};

/// The machine of named key states behind the field commands. The touch screens drive it from outside: they write a
/// state's cursor (`GetEnvOrder`), request a pad key and wait with `IsActiveKeyReadyToUse` for the state they expect.
class CMenuPartsCtrlIF : public CppClass {
public:
    virtual ~CMenuPartsCtrlIF() = default;

    /// No table, no active state, no parts manager.
    void Initialize();
    /// With a stack, `n` + 1 empty slots, each with its own cursor.
    void SetUserStack(mgCMemory* stack, int n);
    /// Installs a table (up to its end entry) with its limits and fresh cursors, and the parts manager the handlers
    /// get. The active state is not touched. A table with more states than slots is cut to them and reported.
    void SetBaseKeyTbl(std::span<const MKEY_CTRL_DEF> defs, CMenuPartsGroupManager* group);
    /// The installed slot of that name, or null.
    MKEY_CTRL* SerachKey(std::string_view name);
    /// Makes the state active, running its reset and entry handlers. False, with the old slot kept active but no
    /// name, when the table lacks it.
    bool SetActiveKey(std::string_view name, bool reset = false);
    /// Without running any handler. An empty name clears the active state and gives false.
    bool SetActiveKeyForce(std::string_view name);
    bool IsActiveKey(std::string_view name) const;
    /// A state is active, its change succeeded and it was not set in this frame.
    bool IsActiveKeyReadyToUse() const;
    /// The same, and it is the state of that name.
    bool IsActiveKeyReadyToUse(std::string_view name) const;
    const std::string& GetActiveKeyName() const { return act_key_name; }
    /// The active state's cursor, or null.
    MKEY_CTRL_ENV* GetEnv() const;
    /// The active state, or null.
    const MKEY_CTRL_DEF* GetDef() const;
    /// The cursor of the named state, or null.
    MKEY_CTRL_ENV* GetEnvOrder(std::string_view name);
    void KeyReset(MKEY_CTRL& slot);
    void ActiveKeyReset();
    /// The first binding of the active state for the input, or null.
    const MENU_FUNC_TABLE* SearchFunc(int input_id) const;
    /// Runs the handler of the active state bound to the input; false without one.
    bool ExeFunc(int func_id);

    int GetOverFlowStatus() const { return over_flow_status; }
    void SetOverFlowStatus(int bits) { over_flow_status |= bits; }
    bool CheckOverFlowStatus(int bits) const { return (over_flow_status & bits) != 0; }
    /// Turns the first overflow bit into a move of the page; true also without an active state.
    bool CheckOverFlowStatus(int ud, int lr);
    int SetFrmBit(int bits, bool add);
    bool CheckFrmBit(int bits) const { return (m_frm_bit_check & bits) != 0; }
    MKEY_SET_STATUS GetActiveKeyStatus() const { return act_key_status; }
    /// The slots that `SetUserStack` made, the one behind the last state included.
    int GetSlotCount() const { return static_cast<int>(base_key_tbl.size()); }

    /// Once a frame before the step: clears the frame bits.
    void Update() { m_frm_bit_check = 0; }
    void Step() {}
    void ExitProc() {}
    /// Runs the active state's handlers for what is pressed. Does nothing without an active state. Returns -1.
    virtual int KeyStep();

protected:
    int RunHandler(const MENU_FUNC_TABLE* binding);

    std::vector<MKEY_CTRL> base_key_tbl;
    MKEY_CTRL* act_key = nullptr;
    CMenuPartsGroupManager* act_group = nullptr;  // lives as long as the process
    int over_flow_status = 0;
    std::int16_t m_tenkey_snd_no = 0;
    std::uint8_t m_frm_bit_check = 0;
    MKEY_SET_STATUS act_key_status = MKEY_SET_STATUS::NONE;
    std::string act_key_name;
};

/// The controller of the touch screens, whose step reads the logical pad keys.
class TouchCMenuPartsCtrlIF : public CMenuPartsCtrlIF {
public:
    int KeyStep() override;
};

namespace kx_menu {

/// The command menu's key controller; lives as long as the process.
CMenuPartsCtrlIF* GetMenuCtrlIF();

}  // namespace kx_menu
}  // namespace kx

/*
 * Drives menu input from a table of named key states, each with a cursor position, grid limits and
 * handlers bound to inputs. SetUserStack makes the slots, SetBaseKeyTbl fills them, and
 * SetActiveKey picks one and runs its reset and init handlers; the touch KeyStep then calls the
 * active state's handlers for the inputs that are on. A handler gets the live position together
 * with an earlier copy, so it can measure a move and wrap or clamp it. Bits in m_frm_bit_check
 * hold back further handlers once a state has changed.
 */
#include "menu/legacy/menu_parts_ctrl_if.hpp"

#include "app/input/pad_control.hpp"
#include "app/input/pad_def.hpp"
#include "app/mloop.hpp"
#include "port/debug.hpp"

namespace kx {
namespace {

using namespace menu_ctrl;

bool PadKeyOn(int key) { return mloop::GetMainPadCtrl().Btn(key); }

}  // namespace

MKEY_FUNC_ARG::MKEY_FUNC_ARG(const engine::Ref<MKEY_CTRL_ENV>& env, CMenuPartsCtrlIF* ctrl)
    : p_now(env), pCtrlIF(ctrl) {
    // The copy is the reference point for CheckSelectDif: a move counts only if it happens after
    // this argument was built.
    if (env) env->CopyTo(env_old);
}

int MKEY_FUNC_ARG::CheckSelectDif(int axis) const {
    if (!p_now) return 0;
    switch (axis) {
        case MKEY_SELDIF_X: return p_now->GetCrdX() - env_old.GetCrdX();
        case MKEY_SELDIF_Y: return p_now->GetCrdY() - env_old.GetCrdY();
        default: return 0;
    }
}

int MKEY_FUNC_ARG::CheckSelectDif() const {
    const int x = CheckSelectDif(MKEY_SELDIF_X);
    // The column wins: with a move of 1 in x and 2 in y the result is 1, and y is looked at only
    // when x did not change.
    return x != 0 ? x : CheckSelectDif(MKEY_SELDIF_Y);
}

int MKEY_FUNC_ARG::GetCrdNow(int axis) const {
    if (!p_now) return 0;
    return axis == MKEY_SELDIF_X ? p_now->GetCrdX() : axis == MKEY_SELDIF_Y ? p_now->GetCrdY() : 0;
}

// The limits are last valid indices, not counts. With grid_wh.s0 = 3, column 4 goes to 0 when
// looping and to 3 otherwise, and column -1 goes to 3 or 0. Each axis is handled by itself, and
// its wpos is cleared only when it was out of range.
int MKEY_FUNC_ARG::ResetSelectOver(bool loop) {
    if (!p_now) return 0;
    MKEY_CTRL_ENV& env = *p_now;
    const int x = env.GetCrdX(), y = env.GetCrdY();
    const std::int16_t lastX = env.grid_wh.s0, lastY = env.grid_wh.s1;
    if (x < 0) {
        env.wpos.x = 0;
        env.pos.x = loop ? lastX : 0;
    } else if (x > lastX) {
        env.wpos.x = 0;
        env.pos.x = loop ? 0 : lastX;
    }
    if (y < 0) {
        env.wpos.y = 0;
        env.pos.y = loop ? lastY : 0;
    } else if (y > lastY) {
        env.wpos.y = 0;
        env.pos.y = loop ? 0 : lastY;
    }
    return 1;
}

int MKEY_FUNC_ARG::ResetSelectOver_2(bool loop) {
    if (!p_now) return 0;
    MKEY_CTRL_ENV& env = *p_now;
    const int x = env.GetCrdX(), y = env.GetCrdY();
    // Tests against s2 and s3, the second pair of limits, which the three-argument ChangeGridLimit
    // sets along with the first.
    const Short4 lim = env.grid_wh;
    if (x < 0) {
        env.wpos.x = 0;
        env.pos.x = loop ? lim.s2 : 0;
    } else if (x > lim.s2) {
        env.wpos.x = 0;
        env.pos.x = loop ? 0 : lim.s0;
    }
    if (y < 0) {
        env.wpos.y = 0;
        env.pos.y = loop ? lim.s3 : 0;
    } else if (y > lim.s3) {
        env.wpos.y = 0;
        env.pos.y = loop ? 0 : lim.s1;
    }
    return 1;
}

void MKEY_FUNC_ARG::ChangeGridLimit(int axis, int lim0) {
    if (!p_now) return;
    if (axis == MKEY_SELDIF_X) p_now->grid_wh.s0 = static_cast<std::int16_t>(lim0);
    if (axis == MKEY_SELDIF_Y) p_now->grid_wh.s1 = static_cast<std::int16_t>(lim0);
}

void MKEY_FUNC_ARG::ChangeGridLimit(int axis, int lim0, int lim1) {
    if (!p_now) return;
    ChangeGridLimit(axis, lim0);
    if (axis == MKEY_SELDIF_X) p_now->grid_wh.s2 = static_cast<std::int16_t>(lim1);
    if (axis == MKEY_SELDIF_Y) p_now->grid_wh.s3 = static_cast<std::int16_t>(lim1);
}

void CMenuPartsCtrlIF::Initialize() {
    for (MKEY_CTRL& slot : base_key_tbl) slot.def = nullptr;
    act_key = nullptr;
    act_group = nullptr;
}

void CMenuPartsCtrlIF::SetUserStack(mgCMemory* stack, int n) {
    if (!stack) return;
    // Cleared first because assign replaces the slots that act_key may point into.
    act_key = nullptr;
    // One slot more than the states asked for: n = 5 gives six, of which SetBaseKeyTbl fills at
    // most five. A negative n counts as 0 and leaves just the end slot.
    base_key_tbl.assign(std::max(n, 0) + 1, MKEY_CTRL{});
    for (MKEY_CTRL& slot : base_key_tbl) slot.env = engine::MakeRef<MKEY_CTRL_ENV>();
}

void CMenuPartsCtrlIF::SetBaseKeyTbl(std::span<const MKEY_CTRL_DEF> defs, CMenuPartsGroupManager* group) {
    // The slot behind the last state stays empty: it ends the installed table.
    const std::size_t states = base_key_tbl.empty() ? 0 : base_key_tbl.size() - 1;
    std::size_t i = 0;
    for (; i < defs.size() && !defs[i].name.empty(); ++i) {
        // With no slots at all, states is 0 and the first named definition already ends up here,
        // so no slot is touched.
        if (i == states) {
            engine::ReportError("the key states of the command menu",
                                "more states than the controller has slots; the rest are left out");
            break;
        }
        MKEY_CTRL& slot = base_key_tbl[i];
        // The slot keeps a pointer into defs, so the caller's table has to outlive its use here.
        slot.def = &defs[i];
        slot.env->grid_wh = defs[i].grid_wh;
        KeyReset(slot);
    }
    if (i < base_key_tbl.size()) base_key_tbl[i].def = nullptr;
    act_group = group;
}

// Names are compared up to the first slot without a definition, and the first match wins.
MKEY_CTRL* CMenuPartsCtrlIF::SerachKey(std::string_view name) {
    for (MKEY_CTRL& slot : base_key_tbl) {
        if (!slot.def) break;
        if (slot.def->name == name) return &slot;
    }
    return nullptr;
}

int CMenuPartsCtrlIF::RunHandler(const MENU_FUNC_TABLE* binding) {
    // Takes a fresh copy of the position for this one call, unlike KeyStep, whose handlers share
    // one argument. The caller has checked that the binding has a function.
    MKEY_FUNC_ARG arg(act_key ? act_key->env : nullptr, this);
    return binding->func(arg, act_group);
}

// Moves act_key_status through RESET and INIT, each with its FINISH value, to SUCCESS, so code
// called from a handler can tell which stage is running. An empty name leaves no state active; an
// unknown one keeps the former state active but reports FAILURE.
bool CMenuPartsCtrlIF::SetActiveKey(std::string_view name, bool reset) {
    act_key_status = MKEY_SET_STATUS::NONE;
    act_key_name.clear();
    if (name.empty()) {
        act_key = nullptr;
        act_key_status = MKEY_SET_STATUS::FAILURE;
        return false;
    }
    MKEY_CTRL* const slot = SerachKey(name);
    if (!slot) {
        Debug::AssertMsg(false, false, "Not Found Key:{0}", name);
        act_key_status = MKEY_SET_STATUS::FAILURE;
        return false;
    }
    act_key = slot;
    act_key_name = name;
    if (reset) {
        SetFrmBit(MENU_CBIT_RESET_FUNC, true);
        KeyReset(*slot);
        if (const MENU_FUNC_TABLE* binding = SearchFunc(MKEYFUNC_CALLINPUT_ID_INIT_RESET); binding && binding->func) {
            act_key_status = MKEY_SET_STATUS::RESET;
            RunHandler(binding);
            act_key_status = MKEY_SET_STATUS::RESET_FINISH;
        }
    }
    // A handler may have changed the state itself: what follows goes with the state active now.
    SetFrmBit(MENU_CBIT_DISABLE_FUNC, true);
    // SearchFunc reads act_key afresh, so if the reset handler switched states, the init handler
    // of the new state is the one that runs.
    if (const MENU_FUNC_TABLE* binding = SearchFunc(MKEYFUNC_CALLINPUT_ID_INIT); binding && binding->func) {
        act_key_status = MKEY_SET_STATUS::INIT;
        RunHandler(binding);
        act_key_status = MKEY_SET_STATUS::INIT_FINISH;
    }
    act_key_status = MKEY_SET_STATUS::SUCCESS;
    return true;
}

// Switches without running reset or init handlers and without touching act_key_status or
// act_key_name.
bool CMenuPartsCtrlIF::SetActiveKeyForce(std::string_view name) {
    if (name.empty()) {
        act_key = nullptr;
        return false;
    }
    act_key = SerachKey(name);
    SetFrmBit(MENU_CBIT_DISABLE_FUNC, true);
    return true;
}

bool CMenuPartsCtrlIF::IsActiveKey(std::string_view name) const {
    if (base_key_tbl.empty() || !act_key) return false;
    // The cast only gets past SerachKey not being const; the search changes nothing.
    return act_key == const_cast<CMenuPartsCtrlIF*>(this)->SerachKey(name);
}

// SetActiveKey itself raises MENU_CBIT_DISABLE_FUNC, so a state counts as ready only after that
// bit has been cleared again.
bool CMenuPartsCtrlIF::IsActiveKeyReadyToUse() const {
    return act_key && act_key_status == MKEY_SET_STATUS::SUCCESS && !CheckFrmBit(MENU_CBIT_DISABLE_FUNC);
}

bool CMenuPartsCtrlIF::IsActiveKeyReadyToUse(std::string_view name) const {
    return IsActiveKeyReadyToUse() && name == act_key_name;
}

MKEY_CTRL_ENV* CMenuPartsCtrlIF::GetEnv() const { return act_key ? act_key->env.get() : nullptr; }

const MKEY_CTRL_DEF* CMenuPartsCtrlIF::GetDef() const { return act_key ? act_key->def : nullptr; }

MKEY_CTRL_ENV* CMenuPartsCtrlIF::GetEnvOrder(std::string_view name) {
    MKEY_CTRL* const slot = SerachKey(name);
    return slot ? slot->env.get() : nullptr;
}

void CMenuPartsCtrlIF::KeyReset(MKEY_CTRL& slot) {
    slot.env->pos = {};
    slot.env->wpos = {};
}

void CMenuPartsCtrlIF::ActiveKeyReset() {
    if (act_key) KeyReset(*act_key);
}

const MENU_FUNC_TABLE* CMenuPartsCtrlIF::SearchFunc(int input_id) const {
    if (!act_key || !act_key->def) return nullptr;
    for (const MENU_FUNC_TABLE& binding : act_key->def->call_fnc) {
        // A negative call_input ends the list. Of several bindings for the same input only the
        // first is found here, while KeyStep's walk can run them all.
        if (binding.call_input < 0) break;
        if (binding.call_input == input_id) return &binding;
    }
    return nullptr;
}

bool CMenuPartsCtrlIF::ExeFunc(int func_id) {
    const MENU_FUNC_TABLE* const binding = SearchFunc(func_id);
    if (!binding || !binding->func) return false;
    RunHandler(binding);
    return true;
}

// Shifts the cursor back by ud rows or lr columns after it ran off an edge; only the first flag
// set, in the order up, down, left, right, is acted on. For up with lastRow 3, pos.y -1 and ud 6,
// the row becomes 5, which is split into pos.y 3 and wpos.y 2. True also means that there is no
// active state.
bool CMenuPartsCtrlIF::CheckOverFlowStatus(int ud, int lr) {
    if (!act_key || !act_key->def) return true;
    MKEY_CTRL_ENV& env = *act_key->env;
    const std::int16_t lastRow = env.grid_wh.s1;
    if (over_flow_status & MKEY_OVER_UP) {
        env.pos.y = static_cast<std::int16_t>(env.pos.y + ud);
        if (env.pos.y > lastRow) {
            env.wpos.y = static_cast<std::int16_t>(env.pos.y - lastRow);
            env.pos.y = lastRow;
        }
    } else if (over_flow_status & MKEY_OVER_DOWN) {
        env.pos.y = static_cast<std::int16_t>(std::max(env.pos.y - ud, 0));
        if (env.pos.y < lastRow) env.wpos.y = 0;
    } else if (over_flow_status & MKEY_OVER_LEFT) {
        env.pos.x = static_cast<std::int16_t>(env.pos.x + lr);
    } else if (over_flow_status & MKEY_OVER_RIGHT) {
        env.pos.x = static_cast<std::int16_t>(env.pos.x - lr);
    } else {
        return false;
    }
    return true;
}

int CMenuPartsCtrlIF::SetFrmBit(int bits, bool add) {
    // With add false the given bits replace the whole value, so SetFrmBit(0, false) clears every
    // bit.
    m_frm_bit_check = static_cast<std::uint8_t>(add ? m_frm_bit_check | bits : bits);
    return m_frm_bit_check;
}

int CMenuPartsCtrlIF::KeyStep() {
    Debug::Log("CMenuPartsCtrlIF::KeyStep must not be called");
    return 0;
}

int TouchCMenuPartsCtrlIF::KeyStep() {
    if (!act_key || !act_key->def) return -1;
    over_flow_status = 0;
    // One argument serves the whole step: a later handler sees the moves made by earlier ones as
    // part of the difference.
    MKEY_FUNC_ARG arg(act_key->env, this);
    const auto run = [&](const MENU_FUNC_TABLE* binding) { return binding->func(arg, act_group); };

    if (const MENU_FUNC_TABLE* always = SearchFunc(MKEYFUNC_CALLINPUT_ID_ALWAYS);
        always && always->func && !CheckFrmBit(MENU_CBIT_DISABLE_FUNC)) {
        run(always);
    }
    if (const MENU_FUNC_TABLE* page = SearchFunc(MKEYFUNC_CALLINPUT_ID_LR_SP);
        page && page->func && !CheckFrmBit(MENU_CBIT_DISABLE_FUNC) && PadKeyOn(pad_def::BTN_MAINCMD_PAGECHNG)) {
        // Raising both bits makes the check below return before the key walk starts.
        if (run(page) == MEKYFUNC_RET_EXE_END) SetFrmBit(MENU_CBIT_DISABLE_BTN | MENU_CBIT_DISABLE_FUNC, true);
    }
    // Tested again because the handlers above may have left no state active.
    if (CheckFrmBit(MENU_CBIT_DISABLE_BTN) || !act_key || !act_key->def) return -1;

    // The walk goes on over a state that a handler left, but runs nothing more.
    for (const MENU_FUNC_TABLE& binding : act_key->def->call_fnc) {
        if (binding.call_input < 0) break;
        // Ids above MEKYFUNC_CALLINPUT_END are not pad keys and must not reach PadKeyOn.
        if (binding.call_input > MEKYFUNC_CALLINPUT_END || !PadKeyOn(binding.call_input)) continue;
        arg.input_work = binding.call_input;
        // A nonzero result ends the walk, so the order of bindings in the table decides which key
        // goes first when several are on.
        if (binding.func && !CheckFrmBit(MENU_CBIT_DISABLE_FUNC) && run(&binding) != 0) break;
    }
    return -1;
}

}  // namespace kx

/*
 * Holds one shared print state, whose text and flag the setters here change, and formats the
 * damage trace of the action analysis, which ends in an empty inline function.
 */
#include "battle/action/result/btl_rslt.hpp"

#include <fmt/format.h>

#include "engine/core/ref.hpp"

namespace kx {

btl_rslt::State& btl_rslt::state() { return engine::Immortal<State>(); }

// The old flag comes back, so a caller can restore it later.
bool btl_rslt::brsDebugPrintEnable(bool flag) { return std::exchange(state().debug_print_flag, flag); }

void btl_rslt::brsInitDrawResultText(std::string_view, int) {
    state().p_out.clear();
    state().s_now_linef = 0.0f;
    state().s_show_txt = false;
}

void btl_rslt::brsDelDrawResultText() { state().p_out.clear(); }

void btl_rslt::output_text(std::string_view text) { state().p_out = text; }

void btl_actana::TEST_PRINTF(std::string_view text) { btl_rslt::brsPrintfCheck(text); }

void btl_actana::PRINT_DAMAGE(float old_value, float new_value, std::string_view label) {
    // The trace goes nowhere; spare the damage pipeline the formatting unless the round asked for it.
    if (old_value == new_value || !btl_rslt::state().debug_print_flag) return;
    // A zero old value cannot be divided by, so its ratio counts as 1; 80 to 120 gives 1.5.
    const float ratio = old_value == 0.0f ? 1.0f : new_value / old_value;
    TEST_PRINTF(fmt::format("{0} = {1} ({2})", label, new_value, ratio));
}

}  // namespace kx

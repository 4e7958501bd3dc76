#pragma once

#include <string>
#include <string_view>

/// The result print facility. Its sinks write nothing; the state only records what the round set.
namespace kx::btl_rslt {

struct State {
    float s_now_linef = 0.0f;
    bool s_show_txt = false;
    std::string p_out;
    bool debug_print_flag = false;
};
State& state();

/// Returns the previous flag.
bool brsDebugPrintEnable(bool flag);
/// Both arguments are ignored: empties the text at line 0, hidden.
void brsInitDrawResultText(std::string_view text = {}, int size = 0);
void brsDelDrawResultText();
void output_text(std::string_view text);

inline void brsPrintf(std::string_view) {}
inline void brsPrintfCheck(std::string_view) {}
inline void print_status(long long) {}

}  // namespace kx::btl_rslt

/// Trace lines of the action analysis.
namespace kx::btl_actana {

void TEST_PRINTF(std::string_view text);
/// Traces "label = new (ratio)" when the value changed.
void PRINT_DAMAGE(float old_value, float new_value, std::string_view label);

}  // namespace kx::btl_actana

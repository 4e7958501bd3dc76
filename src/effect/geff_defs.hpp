#pragma once

#include <string>
#include <string_view>

namespace kx::geff {

class CEffectMngr;

/// Marks the effect instances of one owner.
struct INST_KEY {
    int val = 0;

    constexpr INST_KEY(int value = 0) : val(value) {}
    constexpr operator int&() { return val; }
    constexpr operator int() const { return val; }
};

/// The request to load one effect pattern. Only the name reaches the manager.
struct LOAD_EFP_INFO {
    static constexpr std::string_view auto_str = "auto";

    std::string name;
    int level = 0;
    std::string eff_file_name{auto_str};
};

}  // namespace kx::geff

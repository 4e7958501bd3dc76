#pragma once

#include <cstdint>
#include <vector>

#include "alchemy/alchemy_pot_recipe_comparable.hpp"
#include "port/cpp_class.hpp"

namespace kx {

/// The legacy list menu's vertical cursor, which the pot's recipe list and the item collection build on.
class C_LISTMENU : public CppClass {
public:
    static constexpr int kRecipeKeys = 1024;
    enum class MSORT : int { ID = 0, READ = 1 };

    virtual ~C_LISTMENU() = default;
    /// No entries, 1024 fresh sort keys, selection and top line 0, sorted by id, no top offset.
    virtual void Initialize() {
        p_listnum = 0;
        p_list.clear();
        recipe_comparable.assign(kRecipeKeys, AlchemyPotRecipeComparable{});
        p_listsel = p_top_line = 0;
        m_sort = MSORT::ID;
        m_topy = 0.0f;
    }
    /// The selection's line on the screen.
    int GetScrnOffset() const { return p_listsel - p_top_line; }
    /// Moves the selection of a one-column list of three visible lines by the pad's up and down; whether it moved.
    /// An empty list does nothing.
    bool ListCtrl();
    /// Moves the selection in a grid of two columns and 16 entries a page (even slots on the left) by the pad's four
    /// directions; whether it moved. An empty list does nothing.
    bool ListCtrl2();

    std::int32_t p_listnum = 0;
    std::vector<std::int32_t> p_list;
    std::vector<AlchemyPotRecipeComparable> recipe_comparable;
    std::int32_t p_listsel = 0, p_top_line = 0;
    MSORT m_sort = MSORT::ID;
    float m_topy = 0.0f;
};

}  // namespace kx

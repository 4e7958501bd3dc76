#pragma once

#include <forward_list>
#include <vector>

#include "effect/pattern/eff_obj_instance.hpp"

namespace kx::geff {

/// A frame's entries, by texture block. They carry nothing, and no renderer reads them.
class CEffectDrawList {
public:
    struct List {};

    void Create(int count, int top) {
        m_pListTbl.assign(std::max(count, 0), {});
        m_TexbTop = top;
    }
    /// Null for a block that the list does not cover.
    List* Add(int block, const CEffPoseInfo& /*pose*/) {
        return engine::HasIndex(m_pListTbl, block - m_TexbTop) ? &m_pListTbl[block - m_TexbTop].emplace_front()
                                                               : nullptr;
    }
    void Delete() { m_pListTbl.clear(); }

private:
    int m_TexbTop = 0;
    std::vector<std::forward_list<List>> m_pListTbl;
};

}  // namespace kx::geff

#pragma once

#include <functional>

#include "port/byte_ptr.hpp"
#include "port/cpp_class.hpp"

namespace kx {

enum ePALLET_INFO_RET : int { PALLET_INFO_NONE = 0, PALLET_INFO_DATA = 1, PALLET_INFO_FUNC = 2 };

/// A colour look-up table of the legacy menus: the table itself, or a function that exchanges one. Nothing here makes
/// one.
class CMENU_PALLET_INFO : public CppClass {
public:
    /// Exchanges a colour table: destination, source, size and storage mode.
    using Exchange = std::function<void(BytePtr dst, BytePtr src, int size, int mode)>;

    CMENU_PALLET_INFO() { Initialize(); }

    void Initialize() {
        m_pallet_table = BytePtr::Null;
        m_pallet_func = nullptr;
    }
    /// The table when there is one, else the function, else none.
    ePALLET_INFO_RET IsUsed() const {
        if (m_pallet_table) return PALLET_INFO_DATA;
        return m_pallet_func ? PALLET_INFO_FUNC : PALLET_INFO_NONE;
    }

    BytePtr m_pallet_table;
    Exchange m_pallet_func;
};

}  // namespace kx

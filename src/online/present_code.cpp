/*
 * Finds or records a code in one pass, stopping at the first empty slot because entries fill from
 * the front.
 */
#include "online/present_code.hpp"

namespace kx {

int CPresentCode::Set(const Text& code, const Text& id) {
    for (int index = 0; index < kCapacity; ++index) {
        if (Code[index] == code) return index;
        if (!Code[index]) {
            Code[index] = code;
            Id[index] = id;
            return index;
        }
    }
    return -1;
}

}  // namespace kx

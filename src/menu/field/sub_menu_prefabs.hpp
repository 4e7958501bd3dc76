#pragma once

#include <string>

#include "engine/scene/object.hpp"
#include "port/types.hpp"

namespace kx {

/// The windows that the field opens over its display: for each, the path of its stored UI object and the object under
/// which it is made.
// Every sub-menu the field can open: X(entry) for each, in the stored object's order.
#define KX_SUB_MENU_ENTRIES(X) \
    X(alchemyPot)              \
    X(bank)                    \
    X(battleLoadNameRegi)      \
    X(battleLoadReception)     \
    X(church)                  \
    X(coin)                    \
    X(guiMap)                  \
    X(inn)                     \
    X(recordOfBattle)          \
    X(select3over)             \
    X(shop)                    \
    X(tutorial)                \
    X(varroMemo)               \
    X(endingSave)              \
    X(staffRoll)

class SubMenuPrefabs : public engine::Component {
public:
    static void Describe(engine::Class<SubMenuPrefabs>& c);

    /// The one table, while it lives.
    static inline Link<SubMenuPrefabs> Instance;

#define KX_SUB_MENU(entry)         \
    std::string entry##PrefabPath; \
    Link<engine::Object> entry##Root;
    KX_SUB_MENU_ENTRIES(KX_SUB_MENU)
#undef KX_SUB_MENU

private:
    void OnCreate() override { Instance = this; }
    void OnDestroy() override {
        if (Instance.get() == this) Instance = nullptr;
    }
};

}  // namespace kx

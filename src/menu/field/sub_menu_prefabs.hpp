#pragma once

#include <string>

#include "engine/scene/object.hpp"
#include "port/types.hpp"

namespace kx {

/// The windows that the field opens over its display: for each, the path of its stored UI object and the object under
/// which it is made.
class SubMenuPrefabs : public engine::Component {
public:
    static void Describe(engine::Class<SubMenuPrefabs>& c);

    /// The one table, while it lives.
    static inline Link<SubMenuPrefabs> Instance;

#define KX_SUB_MENU(entry)         \
    std::string entry##PrefabPath; \
    Link<engine::Object> entry##Root;
    KX_SUB_MENU(alchemyPot)
    KX_SUB_MENU(bank)
    KX_SUB_MENU(battleLoadNameRegi)
    KX_SUB_MENU(battleLoadReception)
    KX_SUB_MENU(church)
    KX_SUB_MENU(coin)
    KX_SUB_MENU(guiMap)
    KX_SUB_MENU(inn)
    KX_SUB_MENU(recordOfBattle)
    KX_SUB_MENU(select3over)
    KX_SUB_MENU(shop)
    KX_SUB_MENU(tutorial)
    KX_SUB_MENU(varroMemo)
    KX_SUB_MENU(endingSave)
    KX_SUB_MENU(staffRoll)
#undef KX_SUB_MENU

private:
    void OnCreate() override { Instance = this; }
    void OnDestroy() override {
        if (Instance.get() == this) Instance = nullptr;
    }
};

}  // namespace kx

/*
 * Starts the church screen and carves its working memory out of the command menu's stack.
 * ChurchMenuInit passes that stack on through `inherited` to the first church stack, loads the
 * icons there and hands what follows to the second. ChurchMenuKey then only polls whether the
 * screen still exists.
 */
#include "facility/kx_church.hpp"

#include <memory>

#include "facility/church_ui.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "menu/legacy/kx_menu.hpp"
#include "menu/legacy/menuutil.hpp"
#include "port/byte_ptr.hpp"
#include "port/file_request.hpp"
#include "port/mg_memory.hpp"
#include "text/lang/lang_func.hpp"

namespace kx::kx_church {
namespace {

constexpr int kStacks = 6;
/// The save icons that the church sets aside; nothing in this game reads them.
constexpr std::string_view kIconPack = "menu/mcard2.pak";

struct State {
    std::unique_ptr<std::array<mgCStack, kStacks>> church_sv_stack;
    mgCStack inherited;
    BytePtr mc_icon_data_adr;
};

State& state() { return engine::Immortal<State>(); }

}  // namespace

void StaticInit() {
    State& s = state();
    s.church_sv_stack.reset();
    s.mc_icon_data_adr = BytePtr::Null;
}

void ChurchMenuInit(const CHURCH_MENU_ARG& /*arg*/) {
    if (const auto hub = FieldGUIManager::Get()) hub->OpenChurch();
    State& s = state();
    s.inherited.Init();
    menuutil::MenuInheriteStack(kx_menu::GetCmdEnvInfo().getStack(), &s.inherited);
    s.church_sv_stack = std::make_unique<std::array<mgCStack, kStacks>>();
    std::array<mgCStack, kStacks>& stacks = *s.church_sv_stack;
    menuutil::MenuInheriteStack(&s.inherited, &stacks[0]);
    file::StartReadBG();
    // Aligning comes before the address is taken, so that the icons are loaded at the aligned
    // place.
    stacks[0].stAlign64();
    s.mc_icon_data_adr = stacks[0].GetAddress();
    FileBytePtr icons(s.mc_icon_data_adr);
    int size = 0;
    if (lang_func::LoadFileBG_Lang(kIconPack, icons, &size)) {
        // Turns bytes into blocks of 16 with one added for a remainder: 100 bytes give 6 + 1 = 7
        // blocks, 112 bytes.
        stacks[0].stAlloc((size >> 4) + 1);
    } else {
        s.mc_icon_data_adr = BytePtr::Null;
    }
    // Done after the allocation, so that the second stack starts behind the icons.
    menuutil::MenuInheriteStack(&stacks[0], &stacks[1]);
}

int ChurchMenuKey(int /*skey*/, int /*pkey*/) {
    return StateFlowBaseTemplate<ChurchUI, eChurchUIStatus>::Get() ? 0 : 1;
}

}  // namespace kx::kx_church

/*
 * Applies story flags from a text table that is read once and kept. LoadFlagSet stores the text in
 * a shared State, and SetFlagSet goes through all of it at each call, so loading has to come
 * first.
 */
#include "script/flag_shop.hpp"

#include "app/field/kx_main_save.hpp"
#include "port/file.hpp"
#include "port/script_interpreter.hpp"

namespace kx::CFlagShop {
namespace {

enum Type { kMapCounter = 2, kMapFlag = 3, kMapCounter2 = 14, kBitFlag = 18 };

struct State {
    std::string text;
};

struct FLAG_SHOP_INFO {
    int prog, chap;
};

void _FSET(SPI_STACK stack, int argc, FLAG_SHOP_INFO wanted) {
    std::array<int, 5> arguments;
    // A line with fewer than five values is passed over whole; further values are ignored.
    if (argc < engine::Count(arguments)) return;
    for (int& argument : arguments) argument = strinput::spiGetStackInt(stack++);
    const auto [progress, chapter, type, number, value] = arguments;
    if (progress != wanted.prog || chapter != wanted.chap) return;

    CKxSaveData& save = kx_main::SaveData();
    // A counter takes the value itself, a flag only whether it is not 0: for progress 3 and
    // chapter 12, "FSET 3, 12, 18, 40, 1;" turns bit flag 40 on.
    switch (type) {
        case kMapCounter:
        case kMapCounter2: save.Scenario.SetMapCounter(number, value); break;
        case kMapFlag: save.SetMapFlagOnOff(number, value != 0); break;
        case kBitFlag: save.SetBitFlag(number, value != 0); break;
        default: break;
    }
}

}  // namespace

void LoadFlagSet() {
    if (FileBytePtr file = file::LoadFile2("event/flag_set.cfg")) {
        engine::Immortal<State>().text = file.GetFileString(file.filesize);
    }
}

void SetFlagSet(int progress, int chapter) {
    // The file's FS lines mean nothing, so they are passed over like any unknown tag.
    const auto set = [=](SPI_STACK stack, int argc) { _FSET(stack, argc, {progress, chapter}); };
    CScriptInterpreter::Analysis(engine::Immortal<State>().text, {{"FSET", set}});
}

}  // namespace kx::CFlagShop

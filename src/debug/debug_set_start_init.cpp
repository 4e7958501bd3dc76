/*
 * Turns the parameters of start-setting tags into game state. The static handlers write straight
 * into the active save data. The two event handlers fill the record behind `set_arg` instead, so
 * that pointer has to be set before they run and the record must outlive the calls. Parameters are
 * read by position from the stack.
 */
#include "debug/debug_set_start_init.hpp"

#include "app/field/kx_main_save.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "port/file.hpp"

namespace kx {
namespace {

using strinput::spiGetStackBool;
using strinput::spiGetStackInt;

constexpr int kFieldMapNo = 27;

}  // namespace

int DebugSetStartInit::DebugInitFlag(SPI_STACK stack, int) {
    // The first parameter is the flag's number, the second its new state, so a tag can clear a
    // flag as well as set it.
    kx_main::SaveData().Scenario.SetBitFlag(spiGetStackInt(stack), spiGetStackBool(stack + 1));
    return 0;
}

int DebugSetStartInit::DebugInitMapFlag(SPI_STACK stack, int) {
    kx_main::SaveData().SetMapFlagOnOff(spiGetStackInt(stack), spiGetStackBool(stack + 1));
    return 0;
}

int DebugSetStartInit::DebugInitChapter(SPI_STACK stack, int) {
    kx_main::SaveData().Scenario.SetChapter(spiGetStackInt(stack), spiGetStackInt(stack + 1));
    return 0;
}

int DebugSetStartInit::DebugInitSetItem(SPI_STACK stack, int) {
    kx_main::SaveData().UserData.GetItem(spiGetStackInt(stack), spiGetStackInt(stack + 1), spiGetStackInt(stack + 2));
    return 0;
}

int DebugSetStartInit::DebugInitMapCounter(SPI_STACK stack, int) {
    kx_main::SaveData().Scenario.SetMapCounter(spiGetStackInt(stack), spiGetStackInt(stack + 1));
    return 0;
}

int DebugSetStartInit::DebugInitProgNo(SPI_STACK stack, int) {
    if (set_arg) set_arg->EventNo = spiGetStackInt(stack);
    return 0;
}

int DebugSetStartInit::DebugInitEventJumpLine(SPI_STACK stack, int) {
    // The file is read anew at each call. A missing one counts as empty text, which holds no event
    // number and so sets nothing.
    const std::string text = file::ReadAllText(file::GetDevFullPath("dbg/evview2.txt")).value_or("");
    const auto lines = engine::Split(text, '\n');
    // Lines count from 1: parameter 1 is index 0, while parameter 0 becomes -1 and is turned away
    // below.
    const int index = spiGetStackInt(stack) - 1;
    if (!set_arg || !engine::HasIndex(lines, index)) return 0;

    const auto fields = engine::Split(engine::Trim(lines[index]), '\t');
    const auto eventNo = fields.size() > 1 ? engine::ParseInt(fields[1]) : std::nullopt;
    // The number is checked before the first write, so a bad line leaves the record wholly
    // unchanged. It also proves that fields[0] exists.
    if (!eventNo) return 0;
    // "f01dbg" is an alias: with event number 120 it gives map "a_01", number 27 and event 120.
    // Any other name is kept and its number looked up.
    const bool inField = fields[0] == "f01dbg";
    set_arg->MapName = inField ? "a_01" : fields[0];
    set_arg->MapNo = inField ? kFieldMapNo : kx_mapinfo::SearchMapNo(fields[0]);
    set_arg->EventNo = *eventNo;
    return 0;
}

}  // namespace kx

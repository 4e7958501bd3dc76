/*
 * Makes the casino's scene classes known to the engine, one RegisterClass call for each, pairing
 * the C++ type with a string. Nothing is computed or kept here; a class gets its string only by
 * having a line in the list.
 */
#include "casino/register.hpp"

#include "casino/bingo_machine.hpp"
#include "casino/bingo_parts.hpp"
#include "casino/casino_common.hpp"
#include "casino/casino_ux.hpp"
#include "casino/coin_counter.hpp"
#include "casino/i_coin_ui.hpp"
#include "casino/roulette_table.hpp"
#include "casino/slot_controller.hpp"
#include "casino/slot_parts.hpp"
#include "engine/scene/class.hpp"

namespace kx {

void RegisterCasinoClasses() {
    using engine::RegisterClass;
    // Each string repeats the spelling of its type, odd spellings included, and the compiler does
    // not compare the two. Renaming a type therefore leaves its string as it was.
    RegisterClass<BetCoverage>("BetCoverage");
    RegisterClass<BetManager>("BetManager");
    RegisterClass<BetToken>("BetToken");
    RegisterClass<BingoGelbo>("BingoGelbo");
    RegisterClass<BingoMachine>("BingoMachine");
    RegisterClass<BingoMessage>("BingoMessage");
    RegisterClass<BingoUI>("BingoUI");
    RegisterClass<CasinoCommonData>("CasinoCommonData");
    RegisterClass<CasinoUx>("CasinoUx");
    RegisterClass<CoinCounter>("CoinCounter");
    RegisterClass<DrumController>("DrumController");
    RegisterClass<LightController>("LightController");
    RegisterClass<CoinSet>("CoinSet");
    RegisterClass<Roulette>("Roulette");
    RegisterClass<RouletteBall>("RouletteBall");
    RegisterClass<RouletteMachine>("RouletteMachine");
    RegisterClass<RouletteMessageWindow>("RouletteMessageWindow");
    RegisterClass<RouletteTable>("RouletteTable");
    RegisterClass<RouletteWheel>("RouletteWheel");
    RegisterClass<WheelCamera>("WheelCamera");
    RegisterClass<SlotController>("SlotController");
    RegisterClass<SlotMesh>("SlotMesh");
    RegisterClass<SlotMessage>("SlotMessage");
    RegisterClass<SlotUI>("SlotUI");
    RegisterClass<iCoinColculatorWindow>("iCoinColculatorWindow");
    // Its CtrlCoinColculator has no entry, being a plain object that iCoinUI builds itself in
    // OnCreate.
    RegisterClass<iCoinUI>("iCoinUI");
}

}  // namespace kx

#pragma once

#include "engine/core/routine.hpp"

namespace kx {

struct InitLoopArg;

/// The loop slot of the title: it readies the main scene for the title screen, waits for that screen to end, and
/// hands a new, continued or resumed game to the field game.
namespace kx_title {

/// The music of the title menu, and of the opening.
constexpr int TITLE_MENU_BGMNO = 1;
constexpr int TITLE_OPNENING_BGM = 2;

enum class TITLE_MODE { None = -1, INIT = 0, INIT_WAIT = 1, MAIN = 2, CREATE = 3, LOAD = 4, END = 5, NUM = 6 };

/// A new game starts here, at noon.
constexpr std::string_view kNewGameMap = "e01";
constexpr int kNewGameEvent = 1000;
constexpr float kNewGameHour = 12.0f;
/// Where a game whose map is unknown starts.
constexpr std::string_view kFallbackMap = "m01";
constexpr int kContinueEvent = 101;
constexpr int kResumeEvent = 99;
/// The save map number of a log that was made on the title and never saved in the field.
constexpr int kNewLogSaveMapNo = 8;

engine::Routine KxTitleInit(InitLoopArg arg);
engine::Routine KxTitleLoop();
engine::Routine KxTitleExit();

TITLE_MODE GetTitleMode();
/// Seeds the game's random numbers with the low 32 bits of the local time in 100-nanosecond ticks.
void title_init_rand();
/// The hand-over record for the active save data, as a continue or a resume.
InitLoopArg MakeLoadArg();

}  // namespace kx_title

}  // namespace kx

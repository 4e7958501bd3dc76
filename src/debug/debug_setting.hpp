#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/init_loop_arg.hpp"
#include "port/script_interpreter.hpp"

namespace kx {

namespace DebugSetting {

inline constexpr int MAP10CFG_SIZE = 71'680;

/// Where and when in the story a test start begins.
struct GameStart {
    std::string startMap, oldMap;
    Vec3 pos;
    float rot = 0.0f;
    bool fieldResume = false;
    int prog = 0, chapCh = 0, chapCnt = 0, mapcID = 0, mapcCnt = 0;
};

/// Part of every start of the application.
void AppSettings();
/// Runs a configuration text of the streaming assets, if it is there.
void Load(std::string_view fname, CScriptInterpreter::Tags tags);
/// "field" stands for a block of the world field.
std::string ChangeMapName(std::string_view map_name);
/// Fills the hand-over record and the active save data for a start straight into the field game.
void GameSettings(InitLoopArg& arg, const GameStart& start);

}  // namespace DebugSetting

/// The build's revision, from the optional "SVNRevision.txt".
namespace SVNRevision {

void Load();
int SVN_REVISION(SPI_STACK stack, int argc);
std::optional<std::string> ToString();

}  // namespace SVNRevision
}  // namespace kx

/*
 * Runs tagged configuration texts and prepares a direct start into the field game. Load hands a
 * file's bytes to the script interpreter together with the caller's tag handlers; the revision
 * uses this to fill one process-wide record. GameSettings first fills the hand-over record, then
 * writes the story position and money into the active save data.
 */
#include "debug/debug_setting.hpp"

#include "app/asset/path_manager.hpp"
#include "app/field/kx_main.hpp"
#include "app/field/kx_main_save.hpp"
#include "debug/debug_set_start_init.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "port/file.hpp"
#include "port/mg_memory.hpp"

namespace kx {
namespace {

constexpr int kStartingGold = 10'000;

struct Revision {
    std::optional<std::string> version;
};

}  // namespace

void DebugSetting::AppSettings() { SVNRevision::Load(); }

void DebugSetting::Load(std::string_view fname, CScriptInterpreter::Tags tags) {
    auto bytes = file::ReadAllBytes(PathManager::GetStreamingAssetsPath().append(fname));
    // A missing or empty file ends quietly, so whatever the tags would have set keeps its former
    // value.
    if (!bytes || bytes->empty()) return;
    // The size is taken before the move: the order in which arguments are evaluated is not fixed,
    // and a moved-from vector no longer tells it.
    const int size = engine::Count(*bytes);
    CScriptInterpreter::Analysis(BytePtr(std::move(*bytes)), size, tags);
}

std::string DebugSetting::ChangeMapName(std::string_view map_name) {
    return std::string(map_name == "field" ? "g_24" : map_name);
}

void DebugSetting::GameSettings(InitLoopArg& arg, const GameStart& start) {
    // The map names are loaded before the SearchMapNo calls below look names up.
    kx_mapinfo::kxLoadMapName();

    arg.MapName = ChangeMapName(start.startMap);
    // The lookup uses the converted name: a start map "field" is stored as "g_24" and gets that
    // map's number.
    arg.MapNo = kx_mapinfo::SearchMapNo(*arg.MapName);
    arg.McLoad = false;
    arg.EventNo = 0;
    arg.AreaType = FIELD_AREA::INVALID;
    arg.Position = start.pos;
    arg.RotationY = start.rot;
    arg.ResumeFlag = start.fieldResume;
    // The old map goes through the same alias, and its number is narrowed to 16 bits.
    kx_main::dbg_field_jump_oldmapno = static_cast<std::int16_t>(kx_mapinfo::SearchMapNo(ChangeMapName(start.oldMap)));

    // This is a reference, so the setters change the active save itself; only the entries named
    // here are written.
    CKxSaveData& save = kx_main::SaveData();
    save.Scenario.SetProgress(start.prog);
    save.Scenario.SetChapter(start.chapCh, start.chapCnt);
    save.Scenario.SetMapCounter(start.mapcID, start.mapcCnt);
    save.UserData.set_Money(kStartingGold);

    DebugSetStartInit().Load(arg);
}

void SVNRevision::Load() { DebugSetting::Load("SVNRevision.txt", {{"SVN_REVISION", SVN_REVISION}}); }

int SVNRevision::SVN_REVISION(SPI_STACK stack, int /*argc*/) {
    // One record serves the whole process, so a later tag replaces an earlier revision.
    engine::Immortal<Revision>().version = strinput::spiGetStackString(stack);
    return 0;
}

// Holds no value until a text with the tag has been run.
std::optional<std::string> SVNRevision::ToString() { return engine::Immortal<Revision>().version; }

}  // namespace kx

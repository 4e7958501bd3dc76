/*
 * Chooses and starts a map's event script, and loads the lines its villagers speak. LoadMapScript
 * works out the path, LoadScript hands the file to the script runner, and the path is kept in the
 * shared state, where ReloadMapScript finds it. For the talk, LoadBuildNPCMessage takes the map's
 * members from two packs. The texts pass through AssignNPCMessage, which must set up the message
 * buffer before LoadMessage will do anything; the tables go to the talk ID manager.
 */
#include "app/field/kx_main_save.hpp"
#include "app/scene/kx_scene.hpp"
#include "field/map/kx_mapinfo.hpp"
#include "field/map/kx_mapjump.hpp"
#include "field/map/kx_scene_func.hpp"
#include "field/map/world/field_info.hpp"
#include "field/map/world/kx_fieldmap.hpp"
#include "port/debug.hpp"
#include "port/file.hpp"
#include "port/pack_file.hpp"
#include "save/resume_extension_data.hpp"
#include "script/event_script.hpp"
#include "script/script_func.hpp"
#include "text/lang/lang_func.hpp"
#include "text/message.hpp"
#include "text/table/message_manager.hpp"
#include "text/talk/talk_mas_id_manager.hpp"

// A map's event script, and what its villagers say.
namespace kx::kx_mapjump {
namespace {

constexpr std::string_view kDefaultScript = "map/default.stb";
/// From this point of the story on, the first town has a second set of talk files.
constexpr int kSecondTalkProgress = 17;

FileBytePtr MemberOf(const FileBytePtr& pack, const std::string& name) {
    return pack ? file::GetPackFile(pack, name) : FileBytePtr();
}

}  // namespace

void LoadMapScript(const std::string& mapName) {
    // Both resets happen even when the running script is kept further down.
    CompulsionBattleSave = false;
    ResumeExtensionData::InitResumeData();
    const int mapNo = kx_mapinfo::SearchMapNo(mapName);
    std::string path = kx_mapinfo::GetMapPath(mapName) + ".stb";
    if (kx_mapinfo::CheckFieldMapName(mapName) || kx_mapinfo::IsCheckField(mapNo)) {
        path = field_info::GetFieldScriptFileName(mapName);
        if (path.empty()) path = kx_fieldmap::GetFieldDataPath("field.stb");
        // From block to block the running script is kept.
        if (path == state().now_script_file) return;
    }
    LoadScript(path, !kx_mapinfo::IsBattleMap(mapNo));
    // The path asked for is stored even if the default script stood in for it, so a reload tries
    // the map's own file first.
    state().now_script_file = path;
}

ScriptLoad LoadScript(std::string_view path, bool loadDefault) {
    FileBytePtr script = file::LoadFile2(path);
    // Noted before the default can take the place of a missing file, as the result depends on
    // which of the two was read.
    const bool own = !script.isNull();
    if (!own && loadDefault) script = file::LoadFile2(kDefaultScript);
    // A damaged script is refused as a whole, and the map is left without events.
    const auto load = [&] {
        ScriptFunc::Runner().mRunScript.SetName(script.filepath);
        ScriptFunc::SetEventScript(script ? script.Span(script.filesize) : std::span<uint8_t>());
    };
    if (!engine::Guarded(script.filepath, load)) {
        ScriptFunc::SetEventScript({});
        return kNoScript;
    }
    return own ? kScriptLoaded : script ? kDefaultScriptLoaded : kNoScript;
}

void ReloadMapScript() {
    if (state().now_script_file) LoadScript(*state().now_script_file, true);
}

void LoadBuildNPCMessage(kxCScene& scene, mgCMemory& stack, const std::string& baseName) {
    CTalkMasIdManager& talk = ScriptFunc::TalkMesIdMan();
    // Dropped first, so that a map without texts does not keep the buffer of the map before:
    // AssignNPCMessage then returns early and sets none.
    SetMessageBuffer(nullptr);
    talk.Initialize();
    // At progress 16 the town "m01" reads m01.bin, m01.cfg and m01ex.cfg; from 17 on it reads
    // m01b.bin, m01b.cfg and m01bex.cfg.
    const bool second = baseName == "m01" && kx_main::SaveData().Scenario.GetProgress() >= kSecondTalkProgress;
    const std::string base = baseName + (second ? "b" : "");

    FileBytePtr texts;
    if (!lang_func::LoadFile2_Lang(VTALK_TEXT_PACK_FULLPATH, texts)) {
        engine::ReportError(lang_func::ConvertLanguageFilePath(VTALK_TEXT_PACK_FULLPATH),
                            "the villagers' talk is missing");
    }
    const FileBytePtr messages = MemberOf(texts, base + ".bin");
    AssignNPCMessage(scene, stack, messages, messages.filesize);

    const FileBytePtr tables = file::LoadFile2(VTALK_CFG_PACK_FULLPATH);
    if (!tables) file::ReportNotLoaded(VTALK_CFG_PACK_FULLPATH, "the villagers have nothing to say");
    if (const auto lines = MemberOf(tables, base + ".cfg")) talk.Load(lines, lines.filesize);
    if (const auto states = MemberOf(tables, base + "ex.cfg")) {
        talk.LoadExCfg(states, states.filesize);
    } else {
        Debug::Log("not find file_name[2]=", base, "ex.cfg");
    }
}

void AssignNPCMessage(kxCScene& scene, mgCMemory& stack, const FileBytePtr& data, int size) {
    if (!data) return;
    struct MessageBuffer;
    // The allocator object lasts for the whole run, but its storage comes from the caller's stack
    // and is good only as long as that allocation, so it has to be set anew with the texts of a
    // map.
    mgCMemory& buffer = engine::Immortal<mgCMemory, MessageBuffer>();
    const int units = mg_memory::GetReverseSize(size) + 1;
    buffer.SetName("Mess Buff");
    buffer.stSetBuffer(stack.stAlloc64(units), units);
    SetMessageBuffer(&buffer);
    if (const auto message = scene.GetMessage(kx_scene::SCN_MES_NPCID)) LoadMessage(data, size, *message);
}

void LoadMessage(const FileBytePtr& data, int size, CMessage& message) {
    if (!data || !state().pMessageBuffer) return;
    state().pMessageBuffer->Clear();
    message.SetBuff(MessageManager::LoadTable(data, size));
}

}  // namespace kx::kx_mapjump

// Reading files ahead of the commands that need them.
#include "event/commands/file_read.hpp"

#include "app/scene/kx_scene.hpp"
#include "event/commands/command_set.hpp"
#include "port/debug.hpp"
#include "port/file.hpp"
#include "port/file_request.hpp"
#include "text/lang/lang_func.hpp"

namespace kx::ScriptExtFunctionCode {

// Runs background file reads for commands, all through the one reader in `file`. A command calls
// ReadyFileRead on each run, and its own `retry` carries the stage of the read from one run to the
// next. Once that returns true, GetLoadBGBuff takes the bytes from the ended request, or reads the
// file at once if it finds none. Scripts can also request a whole list early through RequestList
// and poll it with _CHECK_LOADBG_FILE.
bool ReadyFileRead(std::string_view name, int& retry, int begin, int busy, int end) {
    if (retry == begin) {
        // A failed request is only logged and `retry` still moves on, so GetLoadBGBuff gets to try
        // the file again.
        if (!file::LoadFileBG(name)) Debug::Log("LoadFileBG Error [", name, "]");
        retry = busy;
        return false;
    }
    // Any third value passes. With (0, 1, 2) a `retry` of 3 returns true here, so the (2, 3, 0)
    // read after it can go on waiting.
    if (retry != busy) return true;
    if (file::ReadBGSync()) return false;
    retry = end;
    return true;
}

FileBytePtr CheckLoadedBGFile(std::string_view name) {
    const BG_READ_INFO* request = file::GetReadBGFile(name);
    // A request still loading looks the same as one never made.
    if (!request || !request->end_flag) return {};
    if (request->adr.pos != 0) Debug::LogWarning("bginfo.adr.pos != 0 fname=", request->fname);
    return request->GetFileBytePtr();
}

FileBytePtr GetLoadBGBuff(std::string_view name) {
    if (FileBytePtr data = CheckLoadedBGFile(name); !data.isNull()) return data;
    Debug::Log("CheckLoadedBGFile() fail fname=", name);
    // A request that is still running ends up here too and is dropped, so wait for ReadyFileRead
    // first.
    RestartFileReads();
    return file::LoadFile2(name);
}

FileBytePtr NeedLoadBGBuff(const ScriptCall& call, std::string_view name, std::string_view reason) {
    FileBytePtr data = GetLoadBGBuff(name);
    if (data.isNull()) call.Fail("{} name={}", reason, name);
    return data;
}

void RestartFileReads() {
    if (file::ReadBGSync()) file::BreakReadBG();
    file::StartReadBG();
}

namespace {

/// Every text of the events is in one pack. That and the books' list exist once for each language.
std::string FileThatHolds(const std::string& name) {
    if (file::GetExt(name) == "txt") return lang_func::ConvertLanguageFilePath(EVENT_TEXT_PACK_FILE_NAME);
    return name == EVENT_BOOKMES_CFG_FILE_NAME ? lang_func::ConvertLanguageFilePath(name) : name;
}

/// Requests the entries of a command's list: names, and pairs of a kind and a number.
class RequestList {
public:
    // Drops earlier requests, so a command makes one list for all its entries.
    explicit RequestList(ScriptCall& call) : m_call(call) { RestartFileReads(); }

    /// False at the end of the list.
    bool RequestNext(std::string_view prefix = {}) {
        constexpr int kSoundSet = 0, kMusic = 1;
        if (!m_call.Has()) return false;
        if (m_call.IsString()) {
            const std::string& name = m_call.String();
            // An empty name ends the list, and what follows it is not read.
            return !name.empty() && Request(std::string(prefix) + name);
        }
        if (!m_call.IsInt()) return false;

        const int kind = m_call.Int();
        if (kind == kMusic) {
            const int no = m_call.Int();
            // A refused preload requests nothing but still returns true, so the list goes on.
            return !EventScene(m_call).PreLoadBGMFile(no) || Request(kxCScene::GetBgmFile(no));
        }
        if (kind == kSoundSet) {
            const auto name = kxCScene::GetDefEventSeFile(m_call.Int());
            return !name || Request(*name);
        }
        // Other kinds request the last file again and take no number after them.
        return !m_last.empty() && Request(m_last);
    }

private:
    bool Request(const std::string& name) {
        m_last = FileThatHolds(name);
        if (!file::LoadFileBG(m_last)) Debug::Log(m_call.name, ": LoadFileBG() fail name=", m_last);
        return true;
    }

    ScriptCall& m_call;
    std::string m_last;
};

void _SET_LOADBG_FILE(ScriptCall& call) {
    RequestList list(call);
    while (list.RequestNext()) {
    }
}

void _SET_LOADBG_FILE2(ScriptCall& call) {
    RequestList list(call);
    // Each group is a folder, a count and that many entries: "a", 2, "x", "y" requests a/x and
    // a/y.
    while (call.Has(2)) {
        const auto [folder, count] = call.Read<std::string, int>();
        for (int i = 0; i < count; ++i) {
            if (!list.RequestNext(folder + "/")) return;
        }
    }
}

void _CHECK_LOADBG_FILE(ScriptCall& call) { call.Write(file::ReadBGSync()); }

constexpr FUNCCONVTABLE kCommands[] = {
    KX_EVENT_COMMAND(SET_LOADBG_FILE),
    KX_EVENT_COMMAND(SET_LOADBG_FILE2),
    KX_EVENT_COMMAND(CHECK_LOADBG_FILE),
};

}  // namespace

CommandRows FileReadCommands() { return kCommands; }

}  // namespace kx::ScriptExtFunctionCode

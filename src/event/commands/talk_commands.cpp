// What villagers, companions and books say: the message numbers by village, chapter, time and count, the talk
// counters, who may be talked to, party talk, Barrow's walks alone, and the books of a map.
#include "app/field/kx_main.hpp"
#include "app/input/virtual_pad_dir8.hpp"
#include "app/scene/kx_scene.hpp"
#include "chara/character2.hpp"
#include "engine/core/trace.hpp"
#include "event/commands/command_set.hpp"
#include "event/commands/file_read.hpp"
#include "event/vill_event.hpp"
#include "field/chara/kx_ctrl_ext.hpp"
#include "field/chara/partytalk.hpp"
#include "field/chara/villager/villager_manager.hpp"
#include "field/map/map.hpp"
#include "field/map/map_parts.hpp"
#include "field/object/collision/kx_move.hpp"
#include "field/object/gimmick/treasure_manager.hpp"
#include "menu/field/field_gui_manager.hpp"
#include "port/debug.hpp"
#include "save/resume_extension_data.hpp"
#include "script/script_func.hpp"
#include "text/lang/lang_func.hpp"
#include "text/talk/party_talk_mes_manager.hpp"
#include "text/talk/talk_mas_id_manager.hpp"

namespace kx::ScriptExtFunctionCode {
namespace {

/// Until the model is built, a talk flag waits in the villager's record as this much more.
constexpr int kPendingTalkFlag = 4;
/// The map's light for characters on a ground that darkens them.
constexpr int kCharaLightOn = 1;

// The first argument of the commands that both store and fetch: 0 is followed by the value to
// store, 1 by the place for the result. Not every command fails on another number.
enum Mode { kSet = 0, kGet = 1 };

CVillagerManager& Villagers(const ScriptCall& call) { return EventScene(call).GetVillagerMan(); }

// Villager talk.

void _GET_TALK_MES_CODE(ScriptCall& call) {
    // Four arguments are read and the fifth is the place for the message number.
    if (call.argc != 5) call.FailArgc();
    const auto [village, chapter, time, count] = call.Read<int, int, int, int>();
    const int code = ScriptFunc::TalkMesIdMan().GetMessageCode(village, chapter, time, count);
    engine::trace::Line(engine::trace::Channel::Talk, "villager {}'s line {} of chapter {} at time {}: message {}",
                        village, count, chapter, time, code);
    call.Write(code);
}

void _GET_VILLAGER_TALKCNT(ScriptCall& call) {
    const int unique = call.Int();
    call.Write(Villagers(call).GetVillagerTalkCnt(unique));
}

void _SET_VILLAGER_TALKCNT(ScriptCall& call) {
    const auto [unique, count] = call.Read<int, int>();
    Villagers(call).SetVillagerTalkCnt(unique, count);
}

// Works on the villager that the call itself leads to, so it takes no id, unlike the two commands
// above. A mode other than kSet or kGet does nothing.
void _TALK_COUNT(ScriptCall& call) {
    CVillEvent& villager = Villager(call);
    const int mode = call.Int();
    if (mode == kGet) call.Write(villager.talk_cnt);
    if (mode == kSet) villager.talk_cnt = call.Int();
}

// A villager can be present as a character, as a record or as both. With a character the flag
// takes effect at once; with a record alone it waits there; with neither the command logs it and
// goes on. A third argument, if given, receives whether either was found.
void _TALK_ENABLE_NPC(ScriptCall& call) {
    const auto [id, flag] = call.Read<int, int>();
    kxCScene& scene = EventScene(call);
    const CVillagerManager::Villager villager = scene.GetVillagerMan().GetVillagerInfoCharaID(id);
    bool found = true;
    if (const auto chara = scene.GetCharacter(id)) {
        chara->SetNpcTalkEnable(flag);
        // The record gets the plain flag, which also replaces a value that was waiting. A
        // character without a villager record is allowed.
        if (villager) villager->talk_enable = flag;
    } else if (villager) {
        // A record marked as built should have its character, so this combination fails instead of
        // leaving a flag to wait.
        if (villager->build_state) call.Fail(" No case");
        // A flag of 1 is stored as 5 and a flag of 0 as 4, so neither can be taken for one that
        // has already been applied.
        villager->talk_enable = flag + kPendingTalkFlag;
    } else {
        Debug::Log("_TALK_ENABLE_NPC fail chr_id=", id, " :flg=", flag);
        found = false;
    }
    if (call.argc == 3) call.Write(found);
}

void _GET_VILLTALK_STAT(ScriptCall& call) {
    const int id = call.Int();
    const CVillagerManager::Villager villager = Villagers(call).GetVillagerInfoCharaID(id);
    // A missing villager and a villager without talk data both end as null here.
    const VILLTALK_STAT* stat = villager && villager->VillTalkStat ? &*villager->VillTalkStat : nullptr;
    if (!stat) Debug::Log("No VILLTALK_STAT data chr_id=", id);
    // Default values take the place of missing data, so the script still gets all its results and
    // only the log tells the difference.
    const VILLTALK_STAT none;
    const VILLTALK_STAT& values = stat ? *stat : none;
    // Eight results in a fixed order, four here and four below; the script's arguments have to be
    // laid out to match.
    call.Write(values.v_unq, values.prog, values.chpt, values.time);
    call.Write(values.kind, values.snum, values.s_id, values.mv_f);
}

void _RESET_TALK_LIGHT_FLAG(ScriptCall& call) {
    const int id = kx_main::LastTalkNPCID;
    // An id of zero or less names no one, and the command leaves without failing.
    if (id <= 0) return;
    kxCScene& scene = EventScene(call);
    // The light is chosen by the ground under the villager's feet, so the lighting follows where
    // the villager stands at this moment.
    const Ref<CCPoly> ground = scene.GetVillagerMan().GetFootPolyNPC(id);
    scene.SetMapCharaLighting(id, kx_move::GetAttrLightNo(ground.get()), kCharaLightOn);
}

void _VTALK_PAD_ALPHA_SW(ScriptCall& call) {
    const bool block = call.Int() != 0;
    // With no pad the request is dropped; this command does not keep it for later.
    if (const auto pad = FieldGUIManager::GUIPad()) pad->SetTalkCancelBlock(block);
}

// Party talk.

CPartyTalkMesManager& PartyTalk() { return ScriptFunc::GetPartyTalkMesMan(); }

void _SET_PARTY_TALK_ENABLE(ScriptCall& call) { partytalk::SetPartyTalkEnable(call.Int()); }

void _GET_PTT_MES_CODE(ScriptCall& call) {
    if (call.argc != 5) call.Fail(" Invalid arg num[{}]", call.argc);
    // The same layout as in _GET_TALK_MES_CODE, with a character in the place of the chapter.
    const auto [village, character, time, count] = call.Read<int, int, int, int>();
    call.Write(PartyTalk().GetMessageCode(village, character, time, count));
}

// The mode and the character come first in both forms; the third argument is the place for the
// result with kGet and the new count with kSet. Unlike _TALK_COUNT, another mode fails.
void _PTT_TALK_COUNT(ScriptCall& call) {
    const auto [mode, character] = call.Read<int, int>();
    if (mode == kGet) return call.Write(PartyTalk().GetTalkCount(character));
    if (mode != kSet) call.Fail(" wrong mode={}", mode);
    PartyTalk().SetTalkCount(character, call.Int());
}

void _PTT_ACTIVE_FNAME(ScriptCall& call) {
    const std::string name = call.String();
    ScriptFunc::PTT_ACTIVE_FNAME(name);
}

// Fetching gives only the code. Storing takes a code and an interrupt mode, and the mode settles
// whether more arguments follow. An interrupt mode that none of the three tests matches leaves
// everything as it was.
void _PTT_INTERRUPT_CODE(ScriptCall& call) {
    using enum CPartyTalkMesManager::INTER_MODE;
    const int mode = call.Int();
    if (mode == kGet) return call.Write(PartyTalk().GetInterCode());
    if (mode != kSet) call.Fail(" wrong mode={}", mode);
    const auto [code, interrupt] = call.Read<int, int>();
    // The script's code is read but not used: -1 is stored in its place.
    if (interrupt == INTER_MODE_NONE) PartyTalk().SetInterCode(-1, INTER_MODE_NONE);
    if (interrupt == INTER_MODE_FLOOR) PartyTalk().SetInterCode(code, INTER_MODE_FLOOR);
    if (interrupt == INTER_MODE_STEPS) {
        // Only this mode brings an origin and a distance, so they must not be read for the others.
        const auto [origin, distance] = call.Read<Vec3, float>();
        PartyTalk().SetInterCode(code, INTER_MODE_STEPS, origin, distance);
    }
}

void _PTT_OUTLINE_FLAG(ScriptCall& call) {
    const int mode = call.Int();
    if (mode == kGet) return call.Write(PartyTalk().GetOutlineFlag());
    if (mode != kSet) call.Fail(" wrong mode={}", mode);
    PartyTalk().SetOutlineFlag(call.Int() != 0);
}

void _PTT_NOW_TALK_CHRID(ScriptCall& call) {
    const auto [mode, member] = call.Read<int, int>();
    if (mode == kSet) return partytalk::SetNowPartyTalkID(member);
    if (mode != kGet) call.Fail(" wrong mode={}", mode);
}

void _PARTY_TALK_FUNC(ScriptCall& call) {
    enum { kIsHorseLoaded = 0 };
    // Function 0 is the only one with an answer; other numbers write nothing.
    if (call.Int() == kIsHorseLoaded) call.Write(partytalk::IsLoadHorseData());
}

void _PTT_IS_BARROW_LOAD(ScriptCall& call) { call.Write(partytalk::IsBarrowLoad()); }

void _BARROW_CTRL(ScriptCall& call) {
    enum { kBegin, kEnd, kIsControlled };
    switch (call.Int()) {
        // A return of 0 means that the start is not finished, so the command waits and
        // BarrowCtrlBegin is called again on the next pass.
        case kBegin: call.WaitWhile(kx_ctrl_ext::BarrowCtrlBegin(EventScene(call)) == 0); break;
        case kEnd: kx_ctrl_ext::BarrowCtrlEnd(EventScene(call)); break;
        case kIsControlled: call.Write(kx_ctrl_ext::IsBarrowCtrl(EventScene(call))); break;
        default: break;
    }
}

// Books.

void _LOAD_BOOK_MANAGER(ScriptCall& call) {
    mgCStack* stack = EventStack(call, call.Int());
    // The stack has to exist, although both managers below are filled from the file buffers and
    // not from it.
    if (!stack) call.Fail(" GetStack() fail");
    const auto [table, messages] = call.Read<std::string, std::string>();
    // An empty name is left empty instead of being turned into a path for the language.
    const std::string messageFile = messages.empty() ? messages : lang_func::ConvertLanguageFilePath(messages);
    // The table is read while the cell goes 0, 1, 2, then the messages while it goes 2, 3, 0.
    if (call.retry < 2 && !ReadyFileRead(table, call.retry, 0, 1, 2)) return;
    // Reached with the cell at 2, once the table is in. On later passes a cell of 2 or 3 skips the
    // table above, so it is not requested again.
    if (!ReadyFileRead(messageFile, call.retry, 2, 3, 0)) return;

    // Nothing is loaded before both files are ready. The table is then loaded ahead of the check
    // on the messages, so a failure there leaves the new table in place.
    const FileBytePtr tableData = GetLoadBGBuff(table);
    if (tableData.isNull()) call.Fail(" GetLoadBGBuff() fail file_a={}", table);
    ScriptFunc::GetBookManager().Load(tableData, tableData.filesize);
    const FileBytePtr messageData = GetLoadBGBuff(messageFile);
    if (messageData.isNull()) call.Fail(" GetLoadBGBuff() fail file_b_buff={}", messageFile);
    ScriptFunc::GetBookMesManager().Load(messageData, messageData.filesize);
}

// Looks up twice: the index finds a placed part on the main map, and that part's own id finds the
// entry in the table loaded by _LOAD_BOOK_MANAGER. The result is the entry's first item number, or
// -1 when the part has no entry.
void _GET_BOOK_ID(ScriptCall& call) {
    const int index = call.Int();
    const kxCScene& scene = EventScene(call);
    const Ref<CMap> map = scene.GetMap(scene.GetMainMapID());
    const Ref<CMapParts> part = map ? map->GetPlaceParts(index) : nullptr;
    // A missing map and a missing part fail alike; the extra detail needs a map, so it is left out
    // without one.
    if (!part) call.Fail(" GetPlaceParts() fail{}", map ? PartNotFound(*map, index) : "");
    const Link<CTreasure> book = ScriptFunc::GetBookManager().GetTreasure(part->GetPartsID());
    call.Write(book ? book->item_no[0] : -1);
}

void _GET_BOOK_MES_CODE(ScriptCall& call) {
    const auto [village, count] = call.Read<int, int>();
    // Books have no chapter or time, so both are given as 0 in the lookup, which has the same four
    // places as that for villagers.
    call.Write(ScriptFunc::GetBookMesManager().GetMessageCode(village, 0, 0, count));
}

// SET_TALK_MODE has a row so that the command is known, but calling it fails the script.
constexpr FUNCCONVTABLE kCommands[] = {
    KX_EVENT_COMMAND(GET_TALK_MES_CODE),
    KX_EVENT_COMMAND(GET_VILLAGER_TALKCNT),
    KX_EVENT_COMMAND(SET_VILLAGER_TALKCNT),
    KX_EVENT_COMMAND(TALK_COUNT),
    KX_EVENT_COMMAND(TALK_ENABLE_NPC),
    KX_EVENT_COMMAND(GET_VILLTALK_STAT),
    KX_EVENT_COMMAND(RESET_TALK_LIGHT_FLAG),
    KX_EVENT_COMMAND(VTALK_PAD_ALPHA_SW),
    KX_EVENT_COMMAND_AS(SET_TALK_MODE, FailNotAvailable),
    KX_EVENT_COMMAND(SET_PARTY_TALK_ENABLE),
    KX_EVENT_COMMAND(GET_PTT_MES_CODE),
    KX_EVENT_COMMAND(PTT_TALK_COUNT),
    KX_EVENT_COMMAND(PTT_ACTIVE_FNAME),
    KX_EVENT_COMMAND(PTT_INTERRUPT_CODE),
    KX_EVENT_COMMAND(PTT_OUTLINE_FLAG),
    KX_EVENT_COMMAND(PTT_NOW_TALK_CHRID),
    KX_EVENT_COMMAND(PARTY_TALK_FUNC),
    KX_EVENT_COMMAND(PTT_IS_BARROW_LOAD),
    KX_EVENT_COMMAND(BARROW_CTRL),
    KX_EVENT_COMMAND(LOAD_BOOK_MANAGER),
    KX_EVENT_COMMAND(GET_BOOK_ID),
    KX_EVENT_COMMAND(GET_BOOK_MES_CODE),
};

}  // namespace

CommandRows TalkCommands() { return kCommands; }

}  // namespace kx::ScriptExtFunctionCode

/*
 * Turns an action, an effect and a situation into the line of battle text that tells it. Five
 * tagged text files are parsed into one shared state: two scene tables that lead from ids and
 * situations to text ids, and three lists of numbered texts. A lookup expands the situation into
 * its fallbacks, searches the action's and the effect's scenes with them, and takes the better
 * side's text id to that side's own text list. Loads come before lookups: until then the lists are
 * empty and a lookup gives none. Pointers into a list do not outlive its reload.
 */
#include "battle/present/btl_msg_act.hpp"

#include <array>

#include <fmt/format.h>

#include "engine/core/errors.hpp"
#include "engine/core/text.hpp"
#include "port/file.hpp"
#include "port/script_interpreter.hpp"
#include "port/strinput.hpp"
#include "text/lang/lang_func.hpp"

namespace kx {

namespace {

using S = ACTION_MESSAGE_SCENE_TYPE;

// Each situation with the situations that stand in for it, best first.
const std::array<std::vector<int>, 46>& SearchLists() {
    // The row number is the situation's enum value, so a new situation needs its row at the
    // matching place and a larger array. The place within a row is the priority that SearchMessage
    // reports: M_NG (8) tries M_NG at 0, P_NG at 1 and NG at 2, so monsters borrow the party's
    // line before the general one.
    static const std::array<std::vector<int>, 46> lists = {{
        {S::ACT},
        {S::OK},
        {S::NG},
        {S::P_OK, S::OK},
        {S::P_OK_P, S::P_OK, S::OK},
        {S::P_NG, S::NG},
        {S::M_OK, S::P_OK, S::OK},
        {S::M_OK_P, S::P_OK_P, S::M_OK, S::P_OK, S::OK},
        {S::M_NG, S::P_NG, S::NG},
        {S::SPECIAL},
        {S::P_NG_NOMOVE, S::P_NG, S::NG},
        {S::M_NG_NOMOVE, S::P_NG_NOMOVE, S::M_NG, S::P_NG, S::NG},
        {S::P_NG_TANSY, S::P_NG, S::NG},
        {S::JIBAKU, S::DEAD},
        {S::CONTINUED, S::NG},
        {S::P_NOEFFECT, S::P_NG, S::NG},
        {S::M_NOEFFECT, S::P_NOEFFECT, S::M_NG, S::P_NG, S::NG},
        {S::ACT_NG, S::ACT},
        {S::ACT_P, S::ACT},
        {S::ACT_M, S::ACT_P, S::ACT},
        {S::DEAD},
        {S::DEAD_P, S::DEAD},
        {S::DEAD_M, S::DEAD_P, S::DEAD},
        {S::ACT_NG_P, S::ACT_NG, S::ACT_P, S::ACT},
        {S::ACT_NG_M, S::ACT_NG_P, S::ACT_NG, S::ACT_M, S::ACT_P, S::ACT},
        {S::P_NG_HERO, S::P_NG, S::NG},
        {S::P_DEATH, S::P_OK, S::OK},
        {S::M_DEATH, S::P_DEATH, S::M_OK, S::P_OK, S::OK},
        {S::P_JIBAKU, S::JIBAKU, S::P_DEATH, S::DEAD_P, S::DEAD},
        {S::M_JIBAKU, S::P_JIBAKU, S::JIBAKU, S::M_DEATH, S::P_DEATH, S::DEAD_M, S::DEAD_P, S::DEAD},
        {S::P_CONTINUE, S::CONTINUED, S::P_NG, S::NG},
        {S::M_CONTINUE, S::P_CONTINUE, S::CONTINUED, S::M_NG, S::P_NG, S::NG},
        {S::P_NG_BRUMO, S::P_NG, S::NG},
        {S::P_NG_ORVEL, S::P_NG, S::NG},
        {S::P_NOEFFECT_HERO, S::P_NOEFFECT, S::P_NG_HERO, S::P_NG, S::NG},
        {S::P_NOEFFECT_BRUMO, S::P_NOEFFECT, S::P_NG_BRUMO, S::P_NG, S::NG},
        {S::P_NOEFFECT_TANSY, S::P_NOEFFECT, S::P_NG_TANSY, S::P_NG, S::NG},
        {S::P_NOEFFECT_ORVEL, S::P_NOEFFECT, S::P_NG_ORVEL, S::P_NG, S::NG},
        {S::P_CONTINUE_HERO, S::P_CONTINUE, S::CONTINUED, S::P_NG_HERO, S::P_NG, S::NG},
        {S::P_CONTINUE_BRUMO, S::P_CONTINUE, S::CONTINUED, S::P_NG_BRUMO, S::P_NG, S::NG},
        {S::P_CONTINUE_TANSY, S::P_CONTINUE, S::CONTINUED, S::P_NG_TANSY, S::P_NG, S::NG},
        {S::P_CONTINUE_ORVEL, S::P_CONTINUE, S::CONTINUED, S::P_NG_ORVEL, S::P_NG, S::NG},
        {S::P_NG_NOMOVE_HERO, S::P_NG_NOMOVE, S::P_NG_HERO, S::P_NG, S::NG},
        {S::P_NG_NOMOVE_BRUMO, S::P_NG_NOMOVE, S::P_NG_BRUMO, S::P_NG, S::NG},
        {S::P_NG_NOMOVE_TANSY, S::P_NG_NOMOVE, S::P_NG_TANSY, S::P_NG, S::NG},
        {S::P_NG_NOMOVE_ORVEL, S::P_NG_NOMOVE, S::P_NG_ORVEL, S::P_NG, S::NG},
    }};
    return lists;
}

// Everything the loaders fill and the lookups read. The manager holds no tables of its own; its
// methods read the lists beside it through State().
struct ModuleState {
    CActionMessageList actions;
    CActionEffMessageList effects;
    CActionMessageTextList action_texts;
    CActionEffMessageTextList effect_texts;
    CActionExtMessageTextList extra_texts;
    CActionMessageManager manager;
};

// Loaders, lookups and accessors all go through this one object, so a load changes what the next
// lookup sees.
ModuleState& State() { return engine::Immortal<ModuleState>(); }

// Keeps the low 16 bits as a signed number: 12 stays 12, 65548 becomes 12 and 65535 becomes -1.
int16_t Low16(int value) { return static_cast<int16_t>(value); }

// The `index`th field of a statement, or nothing when the statement has fewer.
int IntField(const SPI_STACK& stack, int argc, int index) {
    // A field left out reads as 0, which is a meaningful value: a SCENE line with only its type is
    // the plain variant (special id 0), not field-only, with text id 0.
    return index < argc ? strinput::spiGetStackInt(stack + index) : 0;
}
std::string TextField(const SPI_STACK& stack, int argc, int index) {
    return index < argc ? strinput::spiGetStackString(stack + index) : std::string();
}

// A count tag's count, or -1 (and a report) when no list could hold it.
int DeclaredCount(const FileBytePtr& file, std::string_view tag, int count) {
    // Checked before the callers size their vectors, so a wild number in a file cannot ask for a
    // huge allocation. A count of 0 is valid.
    if (count >= 0 && count <= btl_msg_act::kMostRecords) return count;
    engine::ReportError(file.filepath,
                        fmt::format("{} {} is not a count from 0 to {}", tag, count, btl_msg_act::kMostRecords));
    // Differs from 0 on purpose: the callers size an empty list for both, but after a refused
    // record or text count the lines that follow are reported as having no count before them.
    return -1;
}

void ReportDropped(const FileBytePtr& file, std::string_view tag, std::string_view why) {
    engine::ReportError(file.filepath, fmt::format("a {} line is dropped: {}", tag, why));
}

void ReportShort(const FileBytePtr& file, std::string_view tag, size_t declared, int held) {
    engine::ReportError(file.filepath, fmt::format("{} declared {} and it holds {}", tag, declared, held));
}

// The tags common to all five files; each loader appends its own to the result. The handlers hold
// `version` by reference, so it must live until the analysis is over.
std::vector<SPI_TAG_PARAM> VersionTags(CVersionInfo& version) {
    return {
        {"VERSION", [&version](SPI_STACK s, int argc) { version.SetVersion(TextField(s, argc, 0)); }},
        {"DATE", [&version](SPI_STACK s, int argc) { version.SetCreateTime(TextField(s, argc, 0)); }},
    };
}

// The scene tables: records of an id tag, each followed by its scene lines.
template <class List, class Record>
bool LoadSceneFile(const FileBytePtr& file, int size, List& list, std::string_view count_tag, std::string_view id_tag,
                   std::string_view end_tag, void (*set_ids)(Record&, const SPI_STACK&, int), int id_fields) {
    // The null cursor is refused before the list is touched, so a direct call with it leaves the
    // earlier contents in place.
    if (!file) return false;
    list.Initialize();
    // The record that SCENE lines go to. It points into `message_list`, which stays valid because
    // only the count tag resizes that vector, and that handler also resets this pointer.
    Record* current = nullptr;
    bool declared = false;
    std::vector<SPI_TAG_PARAM> tags = VersionTags(list.version_info);
    tags.emplace_back(count_tag, [&](SPI_STACK s, int argc) {
        const int count = DeclaredCount(file, count_tag, IntField(s, argc, 0));
        // All declared records are made at once and `message_num` then counts those filled. A
        // second count tag in the same file starts over and discards the records read so far.
        list.message_list.assign(static_cast<size_t>(std::max(count, 0)), Record{});
        list.message_num = 0;
        current = nullptr;
        declared = count >= 0;
    });
    tags.emplace_back(id_tag, [&](SPI_STACK s, int argc) {
        // Cleared before the checks, so that when this line is dropped its scenes are dropped too
        // and do not land in the record before it.
        current = nullptr;
        if (!declared) return ReportDropped(file, id_tag, fmt::format("no {} before it", count_tag));
        if (list.message_num >= static_cast<int>(list.message_list.size())) {
            return ReportDropped(file, id_tag, fmt::format("{} declared {}", count_tag, list.message_list.size()));
        }
        Record& record = list.message_list[static_cast<size_t>(list.message_num++)];
        set_ids(record, s, argc);
        // The scene count stands right after the id fields: with one id field, the values 12 and 3
        // mean action 12 with 3 scenes; with two, the values 7, -1 and 3 mean effect 7, any
        // sub-effect, 3 scenes. A refused count keeps the record but leaves it no room for scenes.
        const int scenes = DeclaredCount(file, id_tag, IntField(s, argc, id_fields));
        record.scene_list.assign(static_cast<size_t>(std::max(scenes, 0)), ACTION_MESSAGE_SCENE{});
        record.scene_num = 0;
        current = &record;
    });
    tags.emplace_back("SCENE", [&](SPI_STACK s, int argc) {
        if (!current) return ReportDropped(file, "SCENE", fmt::format("no {} before it", id_tag));
        // The vector's size is the declared limit and `scene_num` the next free slot, so with 2
        // declared the third SCENE line is reported and dropped.
        if (current->scene_num >= static_cast<int>(current->scene_list.size())) {
            return ReportDropped(file, "SCENE", fmt::format("its {} declared {}", id_tag, current->scene_list.size()));
        }
        ACTION_MESSAGE_SCENE& scene = current->scene_list[static_cast<size_t>(current->scene_num++)];
        scene.scene_type = Low16(IntField(s, argc, 0));
        scene.special_id = Low16(IntField(s, argc, 1));
        scene.for_field = Low16(IntField(s, argc, 2));
        scene.mes_id = Low16(IntField(s, argc, 3));
    });
    // The end tag changes nothing: a record is closed by the next id or count line, not by this
    // one.
    tags.emplace_back(end_tag, [](SPI_STACK) {});
    CScriptInterpreter::Analysis(file, size, tags);
    // A text cut at a line's end reads cleanly up to the cut: only what it declared shows what is lost.
    if (declared && list.message_num < static_cast<int>(list.message_list.size())) {
        ReportShort(file, count_tag, list.message_list.size(), list.message_num);
    }
    // True means only that there was a file to read; dropped lines and short counts show up in the
    // reports alone.
    return true;
}

void SetActionIds(ACTION_MESSAGE& record, const SPI_STACK& s, int argc) {
    record.action_id = Low16(IntField(s, argc, 0));
}

// A negative sub-effect id is stored as it is and makes the record answer for any sub-effect in
// GetActionEffMessage.
void SetEffectIds(ACTION_EFF_MESSAGE& record, const SPI_STACK& s, int argc) {
    record.action_effect_id = Low16(IntField(s, argc, 0));
    record.action_subeffect_id = Low16(IntField(s, argc, 1));
}

// Works as LoadSceneFile does, but with a single level: each text line is a whole record, so there
// is no current record to keep track of.
bool LoadTextFile(const FileBytePtr& file, int size, CActionMessageTextListBase& list, std::string_view count_tag,
                  std::string_view text_tag) {
    if (!file) return false;
    list.Initialize();
    bool declared = false;
    std::vector<SPI_TAG_PARAM> tags = VersionTags(list.version_info);
    tags.emplace_back(count_tag, [&](SPI_STACK s, int argc) {
        const int count = DeclaredCount(file, count_tag, IntField(s, argc, 0));
        list.message_text_list.assign(static_cast<size_t>(std::max(count, 0)), ACTION_MESSAGE_TEXT{});
        list.message_text_num = 0;
        declared = count >= 0;
    });
    tags.emplace_back(text_tag, [&](SPI_STACK s, int argc) {
        if (!declared) return ReportDropped(file, text_tag, fmt::format("no {} before it", count_tag));
        if (list.message_text_num >= static_cast<int>(list.message_text_list.size())) {
            return ReportDropped(file, text_tag,
                                 fmt::format("{} declared {}", count_tag, list.message_text_list.size()));
        }
        ACTION_MESSAGE_TEXT& text = list.message_text_list[static_cast<size_t>(list.message_text_num++)];
        // Kept at full width, unlike the ids of the scene tables, because text ids such as 51000
        // do not fit in a signed 16-bit field.
        text.message_id = IntField(s, argc, 0);
        text.message_text = engine::ToUtf16(TextField(s, argc, 1));
    });
    CScriptInterpreter::Analysis(file, size, tags);
    if (declared && list.message_text_num < static_cast<int>(list.message_text_list.size())) {
        ReportShort(file, count_tag, list.message_text_list.size(), list.message_text_num);
    }
    return true;
}

// An unknown id gives none, which differs from a known id whose text is empty.
MaybeText TextOf(const CActionMessageTextListBase& list, int message_id) {
    const ACTION_MESSAGE_TEXT* text = list.GetMessageText(message_id);
    if (!text) return std::nullopt;
    return text->message_text;
}

// Loads one file of the current data folder into a fresh array of `buffer` (the bytes of the file before may not fit
// in what it holds) and reads it with `read`.
template <class Read>
void LoadInto(FileBytePtr& buffer, std::string_view name, bool language_copy, Read read) {
    buffer = FileBytePtr();
    int size = 0;
    const bool loaded =
        language_copy ? lang_func::LoadFile2_Lang(name, buffer, &size) : file::LoadFile2(name, buffer, size);
    // When the load fails `read` is not called, so the list stays as the caller left it. That is
    // why the callers empty it first.
    if (loaded) read(buffer, size);
}

}  // namespace

void CActionMessageList::Initialize() {
    version_info.Initialize();
    message_num = 0;
    message_list.clear();
}

const ACTION_MESSAGE* CActionMessageList::GetActionMessage(int action_id) const {
    // A file that declares 5 records and holds 3 leaves two unfilled slots with id 0. Stopping at
    // `message_num` keeps them from answering for action 0, and the vector's size bounds the loop
    // should the two public fields disagree.
    const int n = std::min(message_num, static_cast<int32_t>(message_list.size()));
    for (int i = 0; i < n; ++i) {
        // The request is narrowed just as the file's id was; otherwise an id beyond 16 bits could
        // not match its own record.
        if (message_list[static_cast<size_t>(i)].action_id == Low16(action_id))
            return &message_list[static_cast<size_t>(i)];
    }
    return nullptr;
}

void CActionEffMessageList::Initialize() {
    version_info.Initialize();
    message_num = 0;
    message_list.clear();
}

const ACTION_EFF_MESSAGE* CActionEffMessageList::GetActionEffMessage(int action_effect_id,
                                                                     int action_subeffect_id) const {
    const int n = std::min(message_num, static_cast<int32_t>(message_list.size()));
    for (int i = 0; i < n; ++i) {
        const ACTION_EFF_MESSAGE& record = message_list[static_cast<size_t>(i)];
        // Compared at full width: unlike an action id, an effect id beyond 16 bits matches nothing
        // here.
        if (record.action_effect_id != action_effect_id) continue;
        // File order decides, not closeness: if (7, -1) stands before (7, 2), a request for effect
        // 7, sub-effect 2 gets the first one. Specific records must therefore precede the general
        // one.
        if (record.action_subeffect_id < 0 || record.action_subeffect_id == action_subeffect_id) return &record;
    }
    return nullptr;
}

void CActionMessageTextListBase::Initialize() {
    version_info.Initialize();
    message_text_num = 0;
    message_text_list.clear();
}

const ACTION_MESSAGE_TEXT* CActionMessageTextListBase::GetMessageText(int message_id) const {
    // Slots declared but never filled hold id 0 and an empty text, so they must stay outside the
    // search.
    const int n = std::min(message_text_num, static_cast<int32_t>(message_text_list.size()));
    for (int i = 0; i < n; ++i) {
        if (message_text_list[static_cast<size_t>(i)].message_id == message_id) {
            return &message_text_list[static_cast<size_t>(i)];
        }
    }
    return nullptr;
}

MaybeText CActionMessageManager::GetMessage(int action_id, int action_effect_id, int action_subeffect_id,
                                            int scene_type, int special_id, bool for_field, int progress) const {
    // A situation outside the table gives an empty list; both priorities then stay at -1 and the
    // result is none.
    const std::vector<int> search = btl_msg_act::SearchSceneTypes(scene_type);
    const int search_num = static_cast<int>(search.size());

    int action_priority = -1;
    const ACTION_MESSAGE_SCENE* action_scene = nullptr;
    if (const ACTION_MESSAGE* record = State().actions.GetActionMessage(action_id)) {
        action_scene = btl_msg_act::SearchMessage(record->scene_list, record->scene_num, search, search_num,
                                                  action_priority, scene_type, special_id, for_field, progress);
    }
    int effect_priority = -1;
    const ACTION_MESSAGE_SCENE* effect_scene = nullptr;
    if (const ACTION_EFF_MESSAGE* record = State().effects.GetActionEffMessage(action_effect_id, action_subeffect_id)) {
        effect_scene = btl_msg_act::SearchMessage(record->scene_list, record->scene_num, search, search_num,
                                                  effect_priority, scene_type, special_id, for_field, progress);
    }
    // The priorities are tested, not the scene pointers: a side can have a matching scene and
    // still return null because `progress` is past its last line.
    if (action_priority < 0 && effect_priority < 0) return std::nullopt;

    // The side whose best scene stands earlier in the search list wins, the action's on a tie; the winner alone
    // answers, even when it has no line at this progress.
    bool action_wins;
    if (action_priority >= 0 && effect_priority >= 0) {
        // Lower is better. For M_OK the list is M_OK, P_OK, OK: if the action only has an OK scene
        // (2) and the effect has a P_OK scene (1), the effect tells it.
        action_wins = action_priority <= effect_priority;
    } else {
        action_wins = action_priority >= 0;
    }
    // Each side's text ids belong to its own list, so the same number may name different texts for
    // an action and an effect. The other side is not tried when this one gives none.
    if (action_wins) return action_scene ? TextOf(State().action_texts, action_scene->mes_id) : std::nullopt;
    return effect_scene ? TextOf(State().effect_texts, effect_scene->mes_id) : std::nullopt;
}

// The overloads differ only in their number of arguments, and int and bool convert into each
// other. Leaving one argument out of the six-argument form still compiles, but calls this one with
// every value shifted.
MaybeText CActionMessageManager::GetMessage(int action_id, int scene_type, int special_id, bool for_field,
                                            int progress) const {
    // Effect 0 with sub-effect 0 stands for no effect. It is still looked up, so a record with
    // that id would take part in the choice.
    return GetMessage(action_id, 0, 0, scene_type, special_id, for_field, progress);
}

MaybeText CActionMessageManager::GetMessage(int action_effect_id, int action_subeffect_id, int scene_type,
                                            int special_id, bool for_field, int progress) const {
    // Action 0 stands for no action here; a record with id 0 in the action table would compete,
    // and would win ties.
    return GetMessage(0, action_effect_id, action_subeffect_id, scene_type, special_id, for_field, progress);
}

namespace btl_msg_act {

// These accessors hand out the live lists, not copies. Pointers taken from them dangle once a load
// or a g_Init call clears the list.
CActionMessageList& ActionMessageList() { return State().actions; }
CActionEffMessageList& ActionEffMessageList() { return State().effects; }
CActionMessageTextList& ActionMessageTextList() { return State().action_texts; }
CActionEffMessageTextList& ActionEffMessageTextList() { return State().effect_texts; }
CActionExtMessageTextList& ActionExtMessageTextList() { return State().extra_texts; }
CActionMessageManager& ActionMessageMan() { return State().manager; }

void g_InitBtlActionMessage() { State().actions.Initialize(); }
void g_InitBtlActionEffMessage() { State().effects.Initialize(); }
void g_InitBtlActionMessageText() { State().action_texts.Initialize(); }
void g_InitBtlActionEffMessageText() { State().effect_texts.Initialize(); }
void g_InitBtlActionExtMessageText() { State().extra_texts.Initialize(); }

bool g_LoadActMesFile(const FileBytePtr& file, int size, mgCStack*) {
    return LoadSceneFile<CActionMessageList, ACTION_MESSAGE>(file, size, State().actions, "ACT_MES_NUM", "ACT_ID",
                                                             "ACT_END", SetActionIds, 1);
}

bool g_LoadActEffMesFile(const FileBytePtr& file, int size, mgCStack*) {
    return LoadSceneFile<CActionEffMessageList, ACTION_EFF_MESSAGE>(file, size, State().effects, "ACT_EFF_MES_NUM",
                                                                    "ACT_EFF_ID", "ACT_EFF_END", SetEffectIds, 2);
}

bool g_LoadActMesTextFile(const FileBytePtr& file, int size, mgCStack*) {
    return LoadTextFile(file, size, State().action_texts, "ACT_MES_TEXT_NUM", "ACT_MES_TEXT");
}

bool g_LoadActEffMesTextFile(const FileBytePtr& file, int size, mgCStack*) {
    return LoadTextFile(file, size, State().effect_texts, "ACT_EFF_MES_TEXT_NUM", "ACT_EFF_MES_TEXT");
}

bool g_LoadActExtMesTextFile(const FileBytePtr& file, int size, mgCStack*) {
    return LoadTextFile(file, size, State().extra_texts, "ACT_EXT_MES_TEXT_NUM", "ACT_EXT_MES_TEXT");
}

void LoadActionMessageData(FileBytePtr& buffer, mgCStack&) {
    // Emptied ahead of the load because a missing file never reaches the parser; without this the
    // messages of the earlier load would stay in use.
    g_InitBtlActionMessage();
    LoadInto(buffer, ACT_MES_FILE_MAPPATH, false, [](const FileBytePtr& f, int size) { g_LoadActMesFile(f, size); });
}

void LoadActionEffMessageData(FileBytePtr& buffer, mgCStack&) {
    g_InitBtlActionEffMessage();
    LoadInto(buffer, ACT_EFF_MES_FILE_MAPPATH, false,
             [](const FileBytePtr& f, int size) { g_LoadActEffMesFile(f, size); });
}

// The text lists pass true to get the language's copy. The scene tables hold numbers only and are
// loaded without it.
void LoadActionMessageText(FileBytePtr& buffer, mgCStack&) {
    g_InitBtlActionMessageText();
    LoadInto(buffer, ACT_MES_TEXT_FILE_MAPPATH, true,
             [](const FileBytePtr& f, int size) { g_LoadActMesTextFile(f, size); });
}

void LoadActionEffMessageText(FileBytePtr& buffer, mgCStack&) {
    g_InitBtlActionEffMessageText();
    LoadInto(buffer, ACT_EFF_MES_TEXT_FILE_MAPPATH, true,
             [](const FileBytePtr& f, int size) { g_LoadActEffMesTextFile(f, size); });
}

void LoadActionExtMessageText(FileBytePtr& buffer, mgCStack&) {
    g_InitBtlActionExtMessageText();
    LoadInto(buffer, ACT_EXT_MES_TEXT_FILE_MAPPATH, true,
             [](const FileBytePtr& f, int size) { g_LoadActExtMesTextFile(f, size); });
}

// Each step replaces what `buffer` holds, so no file but the last can be left in it afterwards.
// The records keep their own ids and texts and do not need it.
void LoadActionMessages(FileBytePtr& buffer, mgCStack& stack) {
    LoadActionMessageData(buffer, stack);
    LoadActionEffMessageData(buffer, stack);
    LoadActionMessageText(buffer, stack);
    LoadActionEffMessageText(buffer, stack);
    LoadActionExtMessageText(buffer, stack);
}

std::vector<int> SearchSceneTypes(int scene_type) {
    // UNKNOWN (-1), TERM (46) and NUM (47) end here too, as they have no row.
    if (scene_type < 0 || scene_type >= static_cast<int>(SearchLists().size())) return {};
    return SearchLists()[static_cast<size_t>(scene_type)];
}

// Works in two passes: the first finds the best kind of scene, the second counts through the
// scenes of that kind to the one at `progress`. The unnamed argument is the situation itself,
// which the search list already covers.
const ACTION_MESSAGE_SCENE* SearchMessage(const std::vector<ACTION_MESSAGE_SCENE>& scene_list, int scene_list_num,
                                          const std::vector<int>& search_scene_type, int search_scene_type_num,
                                          int& message_priority, int, int special_id, bool for_field, int progress) {
    // Written before anything else, so a value left in the caller's variable cannot pass for a
    // match.
    message_priority = -1;
    const int scenes = std::clamp(scene_list_num, 0, static_cast<int>(scene_list.size()));
    const int types = std::clamp(search_scene_type_num, 0, static_cast<int>(search_scene_type.size()));
    const ACTION_MESSAGE_SCENE* best = nullptr;
    for (int i = 0; i < scenes; ++i) {
        const ACTION_MESSAGE_SCENE& scene = scene_list[static_cast<size_t>(i)];
        for (int j = 0; j < types; ++j) {
            if (search_scene_type[static_cast<size_t>(j)] != scene.scene_type) continue;
            // The variant must match exactly. There is no fallback from a special id to the plain
            // 0, even when the situation has a plain line.
            if (scene.special_id != special_id) continue;
            // One-sided: a battle request skips field-only scenes, while a field request accepts
            // both kinds.
            if (!for_field && scene.for_field != 0) continue;
            // Among lines at one position the one whose field-only flag matches the request is preferred.
            const bool better =
                !best || j < message_priority ||
                (j == message_priority && (best->for_field != 0) != for_field && (scene.for_field != 0) == for_field);
            if (better) {
                best = &scene;
                message_priority = j;
            }
        }
    }
    if (!best) return nullptr;
    // The chosen kind forms a sequence in file order, beginning with `best` itself. With three
    // alike scenes of text ids 10, 11 and 12, progress 0 gives 10, progress 2 gives 12 and
    // progress 3 gives null.
    int count = 0;
    for (int i = 0; i < scenes; ++i) {
        const ACTION_MESSAGE_SCENE& scene = scene_list[static_cast<size_t>(i)];
        // `for_field` is compared by value here, not as a flag, so scenes marked 1 and scenes
        // marked 2 are separate sequences.
        if (scene.scene_type != best->scene_type || scene.special_id != best->special_id ||
            scene.for_field != best->for_field) {
            continue;
        }
        if (count++ == progress) return &scene;
    }
    // `message_priority` keeps its position here, unlike in the return for no match. GetMessage
    // relies on that to let an exhausted side still win.
    return nullptr;
}

// The extra texts are reached by number only; no scene table leads to them and GetMessage does not
// consult them.
MaybeText GetBtlExtMessageText(int message_id) { return TextOf(State().extra_texts, message_id); }
MaybeText GetBtlActionMessageText(int message_id) { return TextOf(State().action_texts, message_id); }
MaybeText GetBtlEffectMessageText(int message_id) { return TextOf(State().effect_texts, message_id); }

}  // namespace btl_msg_act
}  // namespace kx

/*
 * Builds the bestiary model from the saved game and answers lookups of motions, memos and wings.
 * InitMonsterZukan loads the motion list, the memo and the bestiary list, lets BuildEntries join
 * the last with the battle tables and saved defeats into mpBaseList, sorts the entries that show
 * into mpSortList, and only then publishes the model. EntryMonsterSelect cuts a list into chunks
 * for mpDispList. The lists may be padded with blank entries, so their counters, not their sizes,
 * say how many are real.
 */
#include "record/mons_dic.hpp"

#include "app/field/kx_main_save.hpp"
#include "app/input/game_pad.hpp"
#include "app/mloop.hpp"
#include "app/scene/kx_scene.hpp"
#include "battle/core/kx_battle_data.hpp"
#include "engine/core/numbers.hpp"
#include "engine/core/text.hpp"
#include "menu/legacy/menuutil.hpp"
#include "menu/legacy/parts/menu_light.hpp"
#include "port/file.hpp"
#include "port/script_interpreter.hpp"
#include "port/strinput.hpp"
#include "record/mons_dic_data.hpp"
#include "save/party_def.hpp"
#include "text/lang/lang_func.hpp"

namespace kx {

namespace {

constexpr float kPi = 3.14159265f;
// The battle tables are walked from index 0, which stands for unit 100; index 5 is unit 105.
constexpr int kFirstUnit = 100;
constexpr int kWorldMapItem = 343;                             // the ferryman's chart, which opens the habitats
// These are unit numbers, and BuildEntries looks at them only for entries of the hidden family.
constexpr std::array kSecondFormGated = {416, 427, 454, 267};  // hidden until the second form has been defeated
constexpr int kKillShown = 999, kDropsShown = 99;
constexpr int kMenuAnimCount = 20;
constexpr int kCompletionJingle = 60;
constexpr const char* kMenuLightMap = "map/m01/m01.map";

// The winged units and how their wings swing, in radians.
const std::array<MONSTER_WING_INFO2, mons_dic::ENEMY_WING_INFO_NUM> enemy_wing_info2 = {{
    {147, 0, kPi / 3, kPi / 9},
    {153, 1, 2 * kPi / 9, kPi / 14},
    {244, 1, 2 * kPi / 9, kPi / 14},
    {243, 1, 2 * kPi / 9, kPi / 14},
    {237, 0, kPi / 3, kPi / 9},
}};

// Shared by the whole module. The model is replaced at each InitMonsterZukan, while MotInfoLoadCnt
// matters only during the reading of a motion list, as the next entry to fill.
struct State {
    std::unique_ptr<CSudueMonsterList> SudueMonsterList;
    int MotInfoLoadCnt = 0;
    CMenuLight light;
};

State& state() { return engine::Immortal<State>(); }

// "MOT_NUM count;" begins the list; each "MOT_INFO unit, boss, name, ...;" fills its next entry. Lines before the
// count or beyond it are ignored.
void _MOT_NUM(CSudueMonsterList& list, SPI_STACK st) {
    // The count comes from a text file, so it is bounded before it sizes the list: a negative one
    // gives an empty list.
    const int count = std::clamp(strinput::spiGetStackInt(st), 0, 4096);
    list.mMotionList.assign(static_cast<size_t>(count), {});
    list.mMotionListNum = count;
    // Filling starts again at entry 0, since the list has just been replaced by blank entries.
    state().MotInfoLoadCnt = 0;
}

void _MOT_INFO(CSudueMonsterList& list, SPI_STACK st, int n) {
    int& filled = state().MotInfoLoadCnt;
    // A line needs at least its unit and boss values. With a count of 3, the fourth MOT_INFO finds
    // filled at 3 and is dropped.
    if (filled >= list.mMotionListNum || n < 2) return;
    SML_MOTION_LIST& entry = list.mMotionList[static_cast<size_t>(filled++)];
    entry.unique_id = strinput::spiGetStackInt(st++);
    entry.boss = strinput::spiGetStackInt(st++);
    // The first two values are the unit and the boss mark, so a line of five values carries three
    // names.
    entry.mot_num = n - 2;
    for (int i = 0; i < entry.mot_num; ++i) entry.mot_name.push_back(strinput::spiGetStackString(st++));
}

std::string TopicText(const MONC_DIC_LISTINFO& info) {
    // A topic that fills its whole array has no zero byte; find then gives the end and the full
    // array is taken.
    const auto end = std::ranges::find(info.topic, uint8_t{0});
    return std::string(info.topic.begin(), end);
}

bool HoldsWorldMap(const CUserData& user) {
    int held = 0;
    // The bound is inclusive, so the bag is counted along with the holders numbered before it.
    for (int holder = 0; holder <= kBagHolder; ++holder) held += user.CountNumItemNo(holder, kWorldMapItem);
    return held > 0;
}

// The console's own files: its menu light and map picture. Nothing on the phone shows them.
void LoadConsoleData() {
    FileBytePtr map;
    if (int size = 0; file::LoadFile2(kMenuLightMap, map, size)) {
        state().light.Initialize();
        state().light.Load(nullptr, map, size);
    }
    (void)file::LoadFile2("menu/SML/home_map.img");
    FileBytePtr messages;
    (void)lang_func::LoadFile2_Lang("menu/SML/sml.txt", messages);
}

void LoadMemo(CSudueMonsterList& list) {
    FileBytePtr memo;
    int size = 0;
    // A memo that cannot be loaded leaves the text empty and its size 0; the rest of the bestiary
    // is still built.
    if (!lang_func::LoadFile2_Lang(mons_dic::kMemoFile, memo, &size)) return;
    list.mMonsMemoText = BytePtr(memo).GetFileString(size);
    list.mMonsMemoSize = engine::Count(list.mMonsMemoText);
}

// Fills the base list from the bestiary list, the battle's tables and the saved record. Returns whether every listed
// monster has been defeated, and through `hidden_family_shown` whether an entry of the hidden family shows.
bool BuildEntries(CSudueMonsterList& list, bool& hidden_family_shown) {
    const CMonsterParam& params = kx_battle_data::btlMonsterParam();
    const CMonsterID& models = kx_battle_data::btlMonsterID();
    const CSaveBattleData& record = kx_main::SaveData().BattleData;
    const int num = std::max(models.GetDataNum(), 0);
    // One slot per unit is enough, because j grows at most once for each k.
    list.mpBaseList.assign(static_cast<size_t>(num), {});
    list.mpSortList.assign(static_cast<size_t>(num) + 1, {});
    list.mpDispList.assign(static_cast<size_t>(num) + 1, {});

    // Saved defeats are indexed by bestiary number, not by unit, so the second form's list_id has
    // to be looked up first.
    const MONC_DIC_LISTINFO* second_form = mons_dic_data::GetMonsterZukanInfo(mons_dic::MONSID_VASKUL_V2);
    const bool second_form_defeated = second_form && engine::HasIndex(record.m_monster_data, second_form->list_id) &&
                                      record.m_monster_data[second_form->list_id].kill_num > 0;

    bool all_defeated = true;
    hidden_family_shown = false;
    // j is the next free slot and moves only when an entry is kept, so the list stays packed. If
    // units 100 and 102 are kept and 101 is not, they take slots 0 and 1.
    int j = 0;
    for (int k = 0; k < num; ++k) {
        const int unit = k + kFirstUnit;
        const BTL_MONSTER_PARAM* param = params.GetMonsterParam(unit);
        // A skipped unit leaves j where it was, so this slot stays marked as not filled until a
        // later unit takes it.
        list.mpBaseList[static_cast<size_t>(j)].disp = -1;
        const MONC_DIC_LISTINFO* info = mons_dic_data::GetMonsterZukanInfo(unit);
        if (!param || !info || info->list_id == 0) continue;
        // SearchMonsterList looks only at the first mKindsMonster entries, so the count must catch
        // up with j before the duplicate test below.
        list.mKindsMonster = j;
        if (list.SearchMonsterList(info->list_id)) continue;  // a second form of a monster already listed
        if (!engine::HasIndex(record.m_monster_data, info->list_id) || !models.GetData(unit)) continue;

        const SAVE_MONSTER_DATA& saved = record.m_monster_data[info->list_id];
        SUBDUE_MONSTER_LIST& entry = list.mpBaseList[static_cast<size_t>(j)];
        entry.unique_id = unit;
        entry.mons_name = lang_func::GetSystemWordMonsterName(unit).value_or(param->name);
        entry.id_seq = info->list_id;
        entry.jpn_seq = info->sort_id_aiueo;
        entry.inherited = info->type;
        entry.topic = TopicText(*info);
        entry.exp = param->exp;
        entry.money = param->gold;
        entry.kill = saved.kill_num;
        if (entry.kill < 1) {
            // This comes before the hiding rule below, so a hidden entry without defeats also
            // keeps the bestiary incomplete.
            all_defeated = false;
        } else {
            // Counts kinds of monster defeated, not defeats: 40 defeats of one monster add 1.
            ++list.mKillNum;
            entry.kill = std::min(entry.kill, kKillShown);
        }
        entry.item = {param->aItem[1], param->aItem[0]};
        entry.get_inum = {std::min<int>(saved.get_item_num[0], kDropsShown),
                          std::min<int>(saved.get_item_num[1], kDropsShown)};
        entry.disp = 1;
        // An entry of the hidden family shows only after its own defeat, and a gated one also
        // needs the second form's. Unit 416 in that family, with 3 defeats, stays hidden while the
        // second form has none. Hidden entries keep their slot in the base list.
        if (entry.inherited == mons_dic::INHERITED_QUWSTION) {
            const bool gated = std::ranges::find(kSecondFormGated, unit) != kSecondFormGated.end();
            if ((gated && !second_form_defeated) || entry.kill <= 0)
                entry.disp = 0;
            else
                hidden_family_shown = true;
        }
        ++j;
    }
    // Takes in the last kept entry, which the update inside the loop would miss.
    list.mKindsMonster = j;
    return all_defeated;
}

// The reward for a complete bestiary: given once per saved game. The flag is set only once the item is in the bag,
// so that a full bag loses nothing: the event comes again at the next opening.
void GiveCompletionReward(CSudueMonsterList& list) {
    CKxSaveData& save = kx_main::SaveData();
    if (save.Scenario.GetBitFlag(mons_dic::FLAG_GOSPELRING)) return;
    if (save.UserData.GetItem(kBagHolder, mons_dic::kCompletionItem, 1) < 1) return;
    save.Scenario.SetBitFlag(mons_dic::FLAG_GOSPELRING, true);
    list.mModelCounter = kMenuAnimCount;
    list.mOperation = CSudueMonsterList::OPERATION_EVENT;
    list.mEventMsgProgress = CSudueMonsterList::EVENT_MSG_YET;
    kxCScene& scene = mloop::GetMainScene();
    // The event stays pending even when the jingle cannot be loaded; only the sound is left out.
    if (const FileBytePtr pack = kxCScene::LoadBGMFile(kCompletionJingle); !pack.isNull())
        scene.LoadSeMePack(pack, nullptr, SND_PORT::SP);
}

}  // namespace

void CSudueMonsterList::CreateSortList(int sort_type) {
    const auto key = [&](const SUBDUE_MONSTER_LIST& e) { return sort_type == SORT_ID_SEQUENCE ? e.id_seq : e.jpn_seq; };
    std::vector<SUBDUE_MONSTER_LIST> sorted;
    for (int i = 0; i < mKindsMonster && i < engine::Count(mpBaseList); ++i) {
        const SUBDUE_MONSTER_LIST& entry = mpBaseList[static_cast<size_t>(i)];
        // Hidden entries are left out here, so the sorted list can be shorter than mKindsMonster.
        if (entry.disp != 0) sorted.push_back(entry);
    }
    std::ranges::stable_sort(sorted, {}, key);
    // Counted before the padding below: with 301 slots and 250 entries shown, mSortNum is 250 and
    // the last 51 slots are blank.
    mSortNum = engine::Count(sorted);
    sorted.resize(std::max(mpSortList.size(), sorted.size()));
    mpSortList = std::move(sorted);
    mSortType = sort_type;
}

const SUBDUE_MONSTER_LIST* CSudueMonsterList::SearchMonsterList(int list_id) const {
    for (int i = 0; i < mKindsMonster && i < engine::Count(mpBaseList); ++i)
        if (mpBaseList[static_cast<size_t>(i)].id_seq == list_id) return &mpBaseList[static_cast<size_t>(i)];
    return nullptr;
}

const SUBDUE_MONSTER_LIST* CSudueMonsterList::SearchMonsterUnit(int unique_id) const {
    for (int i = 0; i < mKindsMonster && i < engine::Count(mpBaseList); ++i)
        if (mpBaseList[static_cast<size_t>(i)].unique_id == unique_id) return &mpBaseList[static_cast<size_t>(i)];
    return nullptr;
}

namespace mons_dic {

const std::array<int, 14>& select_type_table() {
    static constexpr std::array<int, 14> table = {0, 7, 1, 8, 2, 9, 3, 10, 4, 11, 5, 12, 6, 13};
    return table;
}

CSudueMonsterList* SudueMonsterList() { return state().SudueMonsterList.get(); }

void InitMonsterZukan(int tex_block, int /*tex_num*/) {
    // The model is filled while still private, so until the last line SudueMonsterList gives the
    // previous one, or null.
    auto model = std::make_unique<CSudueMonsterList>();
    CSudueMonsterList& list = *model;
    list.mUseWorldMap = HoldsWorldMap(kx_main::SaveData().UserData);
    list.mModelTexb = tex_block;

    if (FileBytePtr motions; file::LoadFile2(kMotionFile, motions)) ReadMotionList(list, motions, motions.filesize);
    LoadConsoleData();
    LoadMemo(list);
    // Must come before BuildEntries, which finds each unit's entry through GetMonsterZukanInfo and
    // would list nothing without it.
    mons_dic_data::LoadMonsterListBin(FileBytePtr());

    bool hidden_family_shown = false;
    const bool all_defeated = BuildEntries(list, hidden_family_shown);
    list.CreateSortList(CSudueMonsterList::SORT_ID_SEQUENCE);
    // These defaults must be set before the reward, which may switch mOperation to the event; set
    // afterwards, they would cancel it.
    list.mOperation = CSudueMonsterList::OPERATION_SORT_SELECT;
    list.mNextOperation = -1;
    list.mEndDrawOperation = 0;
    if (all_defeated) GiveCompletionReward(list);
    list.mDrawEventMessage = false;

    const CKxSaveData& save = kx_main::SaveData();
    // The first habitat is open from the start; the others follow the saved game's visited areas.
    list.mHomeList[0].used = true;
    for (int i = 1; i < CSudueMonsterList::HOME_LIST_NUM; ++i) list.mHomeList[i].used = save.CheckEncountArea(i);
    // The hidden family is the last list position, 13, so a count of 13 leaves just that one out.
    list.mTypeNum = hidden_family_shown ? 14 : 13;
    list.mAlpha = 64.0f;
    list.mAddAlpha = 2.0f;
    mloop::GetMainGamePad().AutoRepeatOff();
    menuutil::KxSetMenuKeyCtrlEnv(menuutil::kKeyEnvMonsterList);
    // The previous model is destroyed here, so pointers to it or into its lists must not be kept
    // across a new call.
    state().SudueMonsterList = std::move(model);
}

void ReadMotionList(CSudueMonsterList& list, const FileBytePtr& text, int size) {
    const SPI_TAG_PARAM sml_mot_info[] = {
        {"MOT_NUM", [&](SPI_STACK st) { _MOT_NUM(list, st); }},
        {"MOT_INFO", [&](SPI_STACK st, int n) { _MOT_INFO(list, st, n); }},
    };
    CScriptInterpreter::Analysis(text, size, sml_mot_info);
}

int EntryMonsterSelect(CSudueMonsterList& SML, const std::vector<SUBDUE_MONSTER_LIST>& base_list, int base_num) {
    // Keeps the iterator arithmetic below inside the list: a negative count becomes 0 and one too
    // large stops at the list's end.
    base_num = std::clamp(base_num, 0, engine::Count(base_list));
    std::vector<SUBDUE_MONSTER_LIST> shown;
    // The last chunk may be short: 30 entries give chunks of 12, 12 and 6. If only entry 14 has
    // defeats, entries 12 to 23 are kept, undefeated ones included.
    for (int start = 0; start < base_num; start += kEntriesPerChunk) {
        const auto first = base_list.begin() + start;
        const auto last = base_list.begin() + std::min(start + kEntriesPerChunk, base_num);
        if (std::any_of(first, last, [](const auto& e) { return e.kill > 0; })) shown.insert(shown.end(), first, last);
    }
    if (shown.empty() && base_num > 0)
        shown.assign(base_list.begin(), base_list.begin() + std::min(kEntriesPerChunk, base_num));
    SML.mDispNum = engine::Count(shown);
    shown.resize(std::max(SML.mpDispList.size(), shown.size()));
    // Replaced only now, after the copying is done, so base_list may even be the model's own
    // display list.
    SML.mpDispList = std::move(shown);
    return 0;
}

int GetMonsterType(int cursor) {
    return engine::HasIndex(select_type_table(), cursor) ? select_type_table()[static_cast<size_t>(cursor)] : 0;
}

std::optional<std::string> GetNextMotion(int unique_id, int& mot_cnt) {
    const CSudueMonsterList* list = SudueMonsterList();
    if (!list || list->mMotionList.empty()) return std::nullopt;
    // The defeats of the monster shown: the console read them from its own list cursor.
    const SUBDUE_MONSTER_LIST* shown = list->SearchMonsterUnit(unique_id);
    // A monster that is not in the base list counts as undefeated and gets the lowest limit.
    const int kills = shown ? shown->kill : 0;
    const auto motion = std::ranges::find(list->mMotionList, unique_id, &SML_MOTION_LIST::unique_id);
    if (motion == list->mMotionList.end() || motion->mot_num < 1) return std::nullopt;
    int limit = MONSTER_DICTIONALY_MOTION_LOAD_NUM;
    // For a monster that is no boss, 4 defeats allow 2 motions, 9 allow 3, 10 allow 4 and 35 allow
    // 6. A boss starts from the full 16 whatever its defeats.
    if (!motion->boss) limit = kills < 5 ? 2 : kills < 10 ? 3 : kills / 10 + 3;
    // 999 defeats would allow 102 motions, so the names at hand set the final bound. It is at
    // least 1 here, which keeps the index below valid.
    limit = std::min(limit, motion->mot_num);
    // The count moves on before it is used, so a caller passes -1 to start at the first motion.
    // With a limit of 3, a count of 2 goes back to 0.
    mot_cnt = std::max(mot_cnt + 1, 0);
    if (mot_cnt >= limit) mot_cnt = 0;
    return motion->mot_name[static_cast<size_t>(mot_cnt)];
}

void GetMessageTopPtr(int id, std::string_view src, int srcsize, std::string& dst) {
    // The memo is read as UTF-8, in which '@' and '/' never stand inside a character, so no byte needs pairing.
    src = src.substr(0, static_cast<size_t>(std::clamp(srcsize, 0, engine::Count(src))));
    size_t at = 0;
    while ((at = src.find('@', at)) != std::string_view::npos) {
        // The whole run of digits is read, so a search for 1 does not stop at "@12".
        size_t digits = at + 1;
        while (digits < src.size() && src[digits] >= '0' && src[digits] <= '9') ++digits;
        const std::optional<int> number = engine::ParseInt(src.substr(at + 1, digits - at - 1));
        at = digits;
        // An empty optional differs from every id, so a mark whose number cannot be parsed is
        // passed over.
        if (number != id) continue;
        // The rest of the mark's line is not part of the text, which begins on the next line or is
        // empty when there is none.
        size_t p = src.find('\n', at);
        p = p == std::string_view::npos ? src.size() : p + 1;
        std::string text;
        // The record ends at the next '@' or at the end of the memo, and its line breaks are kept.
        while (p < src.size() && src[p] != '@') {
            if (src.substr(p, 2) == "//") {
                const size_t end = src.find('\n', p);
                // The comment's line break goes with it, so "ab//c", a line break and "d" come out
                // as "abd".
                p = end == std::string_view::npos ? src.size() : end + 1;
                continue;
            }
            text += src[p++];
        }
        // The only write to dst, reached once a record has matched; the first match wins.
        dst = std::move(text);
        return;
    }
}

char GetCharFromStr(std::string_view str, int idx, int size) {
    // Both bounds are tested, so a size larger than the string cannot lead to a read past its end.
    return idx >= 0 && idx < size && idx < engine::Count(str) ? str[static_cast<size_t>(idx)] : '\0';
}

const MONSTER_WING_INFO2* SearchEnemyWingInfo2(int unit_id) {
    // The table holds 16-bit unit numbers; they are widened so that unit_id is compared in full
    // rather than cut down.
    const auto found = std::ranges::find(enemy_wing_info2, unit_id, [](const auto& w) { return int{w.unit_id}; });
    return found == enemy_wing_info2.end() ? nullptr : &*found;
}

int StepMonsterZukan(int, int) { return 0; }
void DrawMonsterZukan() {}
void SetLoadBGFile() {}
void smlDescriptionMake() {}
void smlCancelAll() {}
void smlDrawKindSymbol() {}
void ConvertStringNumber() {}
void PrimDrawRectApp() {}
void smlDebugInit() {}
void smlDebugDraw() {}
int smlStepSortSelect() { return 0; }
int smlStepMonsterSelect() { return 0; }
int smlStepDisplay() { return 0; }
int smlStepMapSelect() { return 0; }
int smlStepTypeSelect() { return 0; }
int smlStepEvent() { return 0; }
int smlDrawSortSelect() { return 0; }
int smlDrawMonsterSelect() { return 0; }
int smlDrawDisplay() { return 0; }
int smlDrawMapSelect() { return 0; }
int smlDrawTypeSelect() { return 0; }
int smlDrawEvent() { return 0; }
int smlDummy() { return 0; }
int DrawAriaMapParts() { return 0; }

}  // namespace mons_dic

}  // namespace kx

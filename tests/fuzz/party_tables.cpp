#include "port/file_cache.hpp"
#include "save/item_def.hpp"
#include "save/itemdata.hpp"
#include "save/player_grow.hpp"
#include "support/test_engine.hpp"

// The same bytes stand for the item table, its two texts and the four growth files, in place of the sample's. A growth
// file is read only at its own size, so each seed is one of them; every query then answers from what was read.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kx;
    [[maybe_unused]] static const auto* engine = new test::TestEngine;  // the sample mounted, the engine set up
    constexpr int kBufferSize = 1 << 20;
    if (size > kBufferSize) return 0;
    // Every load of these tables asks the file cache first, so the bytes stand there, in memory, under the names that
    // the loads ask for from their folder. An empty input leaves the sample's files.
    const FileBytePtr bytes(BytePtr(ByteArray(data, data + size)), "fuzz input", static_cast<int>(size));
    file::InitFileCache(BytePtr::New(16), file::FILE_CACHE_TOP, 16);
    if (size > 0) {
        for (const char* name :
             {itemfile::ITEM_DATAFILE_NAME, "itemstr1_1.lst", "itemsrt_1.txt", player_grow::EXP_LIST_FILE,
              player_grow::PARAM_LIST_FILE, player_grow::MAGIC_LIST_FILE, player_grow::SKILL_LIST_FILE}) {
            file::EntryFileCache(name, bytes, bytes.filesize);
        }
    }
    // The base data load reads these files into the first megabyte of its buffer, one after the other.
    static const BytePtr buffer = BytePtr::New(kBufferSize);
    itemdata::LoadItemListFile(buffer);
    player_grow::LoadPlayerGrowParamData(buffer);
    itemdata::LoadAnalyzeItemString(buffer);

    // Each query looks its item up from the start of the list, so asking about every record of a long list would take
    // the square of its length: the first records, the last and those just outside stand for the rest.
    constexpr int kQueriedRecords = 48;
    const int records = itemdata::GetItemListNum();
    for (int index = -1; index <= records; ++index) {
        if (index == kQueriedRecords && records > kQueriedRecords + 1) index = records - 1;
        const ITEM_LIST_INFO* record = itemdata::GetItemListInfoIndex(index);
        const int item = record ? record->unique_no : index;
        std::u16string text;
        std::string model;
        itemdata::GetItemNameString(item, text, 0);
        itemdata::GetItemCommentString(item, text, 0);
        itemdata::GetItemTypeString(item, text, 0);
        itemdata::GetItemSubCommentString2(item, text);
        itemdata::GetItemModelInfo(item, 0, model, 0);
        itemdata::GetItemModelInfo(item, 1, model, 1);
        itemdata::GetItemMoney(item, 1, 12);
        itemdata::GetItemEffectiveValue(item);
        itemdata::GetItemSeitonID(item, 0);
        itemdata::GetItemSeitonID(item, 1);
        itemdata::GetItemIconNo(item);
        itemdata::GetBtlItemNo(item);
        for (int chara = 0; chara < kCharaCount; ++chara) {
            itemdata::CheckEquipItemChara(item, chara);
            player_grow::get_skill_point_elemno(chara, item);
        }
    }
    itemdata::GetItemNoBySeitonID(3, 0);
    file::DeleteFileCache();

    player_grow::SkillList granted{};
    for (int chara = -1; chara <= kCharaCount; ++chara) {
        for (int level = -1; level <= kMaxLevelIndex + 1; level += 7) {
            for (int column = 0; column <= static_cast<int>(_BASE_USERPARAM::SK_BP); ++column)
                player_grow::GetUserBaseParam(chara, level, static_cast<_BASE_USERPARAM>(column));
            player_grow::GetNextExp(chara, level);
        }
        for (const USER_ACTTBL_MAGIC_INFO& spell : player_grow::GetSpellTable(chara))
            itemdata::GetItemNoFromActionID(spell.action_tag_id);
        for (int line = -1; line <= kSkillLineCount; ++line) {
            const SKILL_INDEX_ID skill = player_grow::get_personal_skill_id(chara, line);
            int next = 0;
            for (const int points : {0, 40, 100}) {
                player_grow::GetLearningSkill(chara, skill, points, 60, granted, player_grow::SK_GET_ALL, true);
                player_grow::GetNowSkillLevel(chara, skill, points, next);
            }
            player_grow::get_need_skill_point(chara, skill, 3);
        }
    }
    for (const LEARN_SKILL_INFO& entry : player_grow::player_skill_header().InUse()) {
        player_grow::search_skillid(entry.chara_id, entry.action_id);
        player_grow::search_replace_skill(entry.action_id, entry.chara_id);
        player_grow::search_replace_skill_dst(entry.action_id, entry.chara_id);
        player_grow::GetSkillTypeForActionID(entry.chara_id, entry.action_id);
        player_grow::CheckEnableUseSkill(entry.chara_id, entry.action_id);
    }
    engine::TakeErrors();
    return 0;
}

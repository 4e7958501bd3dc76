// Reading the item table and its text files.

#include "battle/action/btlitemdata.hpp"
#include "port/file.hpp"
#include "port/script_interpreter.hpp"
#include "save/item_tables.hpp"
#include "text/lang/lang_func.hpp"
#include "text/message_tags.hpp"

namespace kx {

// Each getter moves `p`, which is passed by reference, so the next record starts where this one
// ended. The reads and the two skips must therefore follow the file's field order and add up to
// `kRecordSize`; one wrong width would shift every later field and record.
void ITEM_LIST_INFO::Load(BytePtr& p) {
    unique_no = p.GetInt16();
    type1 = p.GetByte();
    type2 = p.GetByte();
    money_buy = p.GetInt32();
    collecter_id = p.GetInt16();
    p += 2;
    equip_bit = p.GetByte();
    enable_spend = p.GetByte();
    skill_type = p.GetSByte();
    souba_hendou = p.GetSByte();
    p.GetByteArray(effective_value);
    p += 6;
    action_id = p.GetInt16();
    action_id_normal = p.GetInt16();
    battle_item_id = p.GetInt16();
    seiton_id_aiueo = p.GetInt16();
    seiton_id_syubetsu = p.GetInt16();
    action_id_equip = p.GetInt16();
    sub_bit = p.GetUInt16();
    icon_no = p.GetInt16();
    money_sell = p.GetInt32();

    // The menus index tables with these two.
    if (type1 >= ITEMTYPE_NUM) type1 = ITEMTYPE_NONE;
    // `GetIconSpriteName` uses the icon number as an array index without a check of its own, so it
    // has to be in range from here on.
    if (icon_no < 0 || icon_no >= itemdef::kIconCount) icon_no = 0;
}

namespace itemdata {
namespace {

using strinput::spiGetStackInt;
using strinput::spiGetStackString;

// The records begin after this many bytes; the count of records is the first 32-bit value of the
// header.
constexpr int kHeaderSize = 64;
constexpr int kRecordSize = 48;

int16_t ShortAt(const SPI_STACK& stack) { return static_cast<int16_t>(spiGetStackInt(stack)); }

std::u16string TextAt(const SPI_STACK& stack) { return engine::ToUtf16(stack.s()); }

// Both text files may use every tag.
class TextReader {
public:
    // The handlers capture this reader, so what one command stores is there for the next, and also
    // for a second `Run` on the same object.
    void Run(const FileBytePtr& text) {
        CScriptInterpreter::Analysis(text, {
                                               {"NAME", [this](SPI_STACK stack) { Name(stack); }},
                                               {"MES", [this](SPI_STACK stack) { Description(stack); }},
                                               {"MES_P", StoryDescriptions},
                                               {"MDL_NUM", [this](SPI_STACK stack) { ModelCount(stack); }},
                                               {"MDL", [this](SPI_STACK stack, int argc) { Model(stack, argc); }},
                                               {"I_S", SortId},
                                           });
    }

private:
    // The number is kept even when no record has it. A MES that follows then applies to that
    // number and not to the item before it.
    void Name(const SPI_STACK& stack) {
        now_anayze_item_no = ShortAt(stack);
        if (ITEM_LIST_INFO* record = FindRecord(now_anayze_item_no)) record->name = TextAt(stack + 1);
    }

    void Description(const SPI_STACK& stack) const {
        ITEM_MESINFO* texts = FindTexts(now_anayze_item_no);
        if (!texts) return;
        texts->type = static_cast<int8_t>(spiGetStackInt(stack));
        texts->comment = message::ReplaceSimpleTag(message::TagUnification(TextAt(stack + 1)));
    }

    // Takes the item from its own first argument, so it does not depend on the last NAME. The
    // second argument is the number of entries, and each entry is a text, a progress and a
    // chapter.
    static void StoryDescriptions(const SPI_STACK& stack, int argc) {
        constexpr int kLeadingArguments = 2;
        constexpr int kArgumentsEach = 3;
        ITEM_MESINFO* texts = FindTexts(spiGetStackInt(stack));
        if (!texts) return;
        texts->flag_mesdata.clear();
        // Incomplete entries are dropped. With 9 arguments and a stated count of 3, (9 - 2) / 3
        // gives 2 entries, read from arguments 2 and 5. A negative count gives none.
        const int count = std::min(spiGetStackInt(stack + 1), (argc - kLeadingArguments) / kArgumentsEach);
        for (int index = 0; index < count; ++index) {
            const SPI_STACK entry = stack + (kLeadingArguments + index * kArgumentsEach);
            texts->flag_mesdata.push_back(
                {.progress = ShortAt(entry + 1), .chapter = ShortAt(entry + 2), .comment = TextAt(entry)});
        }
    }

    // Starts the model list anew and sets its limit. As the limit is 0 until then, an MDL that
    // comes before MDL_NUM adds nothing.
    void ModelCount(const SPI_STACK& stack) {
        item_model_info_num = ShortAt(stack);
        tables().item_model_info.clear();
    }

    void Model(const SPI_STACK& stack, int argc) const {
        if (engine::Count(tables().item_model_info) >= item_model_info_num) return;
        ITEM_MODELINFO& info = tables().item_model_info.emplace_back();
        info.item_no = ShortAt(stack);
        if (argc > 1) info.model = spiGetStackString(stack + 1);
        // With fewer than two arguments the bound is zero or negative and the loop is skipped. An
        // empty name still uses up its position but leaves that slot's value as it was.
        for (int index = 0; index < std::min(argc - 2, engine::Count(info.model_battle)); ++index) {
            if (std::string name = spiGetStackString(stack + (2 + index)); !name.empty())
                info.model_battle[index] = std::move(name);
        }
    }

    // Replaces the sort number that came with the item table, so the table must have been read
    // before.
    static void SortId(const SPI_STACK& stack) {
        if (ITEM_LIST_INFO* record = FindRecord(spiGetStackInt(stack))) record->seiton_id_aiueo = ShortAt(stack + 1);
    }

    int now_anayze_item_no = 0;  // the item of the last NAME, to which MES applies
    int item_model_info_num = 0;
};

}  // namespace

// Empties all the tables first, so a failed load leaves no items from an earlier one. It has to
// run before `LoadAnalyzeItemString`, which builds its text entries from these records.
void LoadItemListFile(FileBytePtr read_buff) {
    tables() = {};
    file::ChangeDir(itemfile::kFolder);
    const bool loaded = file::LoadFile2(itemfile::ITEM_DATAFILE_NAME, read_buff);
    file::ChangeDir();
    if (!loaded) {
        return engine::ReportError(fmt::format("{}{}", itemfile::kFolder, itemfile::ITEM_DATAFILE_NAME),
                                   "the item table is missing");
    }
    // A file of 1,024 bytes has room for (1,024 - 64) / 48 = 20 records.
    const int room = (read_buff.filesize - kHeaderSize) / kRecordSize;
    // A file shorter than the header gets -1, which avoids reading a count that is not there and
    // leads to the error below.
    const int stated = read_buff.filesize < kHeaderSize ? -1 : read_buff.PeekInt32();
    // The records that are there are kept all the same.
    if (stated < 0 || stated > room)
        engine::ReportError(read_buff.filepath, "the file is too short for its count of records");
    // A stated 25 with room for 20 gives 20. `room` can be negative for a very short file, and
    // `std::clamp` needs an upper bound that is not below the lower one.
    const int count = std::clamp(stated, 0, std::max(room, 0));
    BytePtr p = read_buff + kHeaderSize;
    tables().item_list_top.resize(count);
    for (ITEM_LIST_INFO& record : tables().item_list_top) record.Load(p);
}

// The same buffer serves for one file after another, so each is used up before the next is loaded.
// Without a buffer the function stops after clearing the texts.
void LoadAnalyzeItemString(FileBytePtr buff) {
    tables().item_message_info.clear();
    if (!buff) return;

    file::ChangeDir(itemfile::kFolder);
    TextReader reader;
    if (lang_func::LoadFile2_Lang(itemfile::ITEM_NAMEFILE_NAME, buff)) {
        // MES and MES_P fill existing entries and add none, so each record gets its entry before
        // the text is read.
        for (const ITEM_LIST_INFO& record : tables().item_list_top)
            tables().item_message_info.emplace_back().item_no = record.unique_no;
        tables().item_model_info.clear();
        reader.Run(buff);
    } else {
        file::ReportNotLoaded(lang_func::ConvertLanguageFilePath(itemfile::ITEM_NAMEFILE_NAME),
                              "the items have no names, texts or models");
    }
    // A missing sort file is not reported; the items then keep the sort numbers they have.
    if (lang_func::LoadFile2_Lang(itemfile::kSortFileName, buff)) reader.Run(buff);
    btlitemdata::LoadBtlItemFileBin(buff);
    file::ChangeDir();
}

}  // namespace itemdata
}  // namespace kx

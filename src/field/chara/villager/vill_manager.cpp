/*
 * Supplies two stores of villager models: a fixed table of model files, voices and sizes, and a
 * small cache of built models. MakeTable joins the model codes, the known rows and the voice
 * counts into the table, which is made once on first use and then only read. The cache is a fixed
 * array searched by unique id, in which a negative id marks a free entry. Its functions return
 * pointers into that array, so what a pointer shows changes when the entry is deleted or the cache
 * is cleared.
 */
#include "field/chara/villager/vill_manager.hpp"

#include "chara/character2.hpp"

namespace kx {
namespace {

using Row = VILLAGER_DATA_STR;
// Counts the rows that stand for a model; the table itself has one more, the closing row.
constexpr int kRows = VillData5::VILLAGER_DATA_STR_NUM;

// The model code of each row: the pack is "chara/" + code + ".chr". Some models appear under several rows.
constexpr std::array<std::string_view, kRows> kModelCodes{
    "c001a",      "c002a",      "c003a",        "c004a",        "c005a",      "c006a",        "c007a",
    "c006aw",     "ap001",      "ap002",        "bp001",        "bp002",      "bp004",        "bp005",
    "bp007",      "bp006",      "cp001",        "cp002",        "p039a",      "p034a",        "p022a",
    "p023a",      "p027a",      "p023a",        "p033a",        "p010a",      "p011a",        "p012a",
    "p014a",      "p013a",      "p015a",        "p016a",        "p017a",      "p018a",        "p019a",
    "p020a",      "p011op",     "a005a",        "kxpellam",     "xm039a",     "p026a",        "p021a",
    "dp001",      "dp001m",     "dp003",        "dp003m",       "dp004",      "p022a",        "p024b",
    "cp001h",     "ep001",      "p055a",        "p050a",        "p013a",      "a008a",        "p065a",
    "p058a",      "p028a",      "p037a",        "p052a",        "p049a",      "p054a",        "p046a",
    "p048a",      "p051a",      "p053a",        "p043a",        "p025a",      "p031a",        "p038a",
    "p048a",      "p057a",      "p013a",        "p046a",        "p020a",      "p024a",        "ap003",
    "en042a",     "b600a",      "p067a",        "p033a",        "p036a",      "p047a",        "gp001",
    "gp002",      "p039a",      "p056a",        "p024a",        "p066a",      "p029a",        "en069a",
    "xm091a",     "ip002",      "ip001",        "mudman",       "flitter",    "hp001",        "a009a",
    "en063a",     "p028a_iro",  "p038a",        "p027am",       "p013am",     "p014am",       "p018am",
    "p011am",     "p022am",     "p048am",       "p028am",       "a001a",      "c004_skin2_p", "a007a",
    "en083a",     "p044a",      "p045a",        "p049a",        "p049b",      "jp001",        "jp002",
    "p033a",      "a002a",      "en065a",       "ep003",        "lp001",      "lp002",        "lp003",
    "lp004",      "mp002",      "mp003",        "mp004",        "k_shitai",   "p068a",        "p069a",
    "en061a",     "ep002",      "ip003",        "np002",        "op001",      "pp002",        "pp001",
    "np001",      "p059a",      "p060a",        "p061a",        "p062a",      "p063a",        "p064a",
    "p035a",      "p034a",      "p029a",        "p030a",        "p032a",      "a010a",        "a007a",
    "p052am",     "p051am",     "berserker",    "taho_flitter", "en106a",     "facetrees",    "ghostmail",
    "en043a",     "a_ku",       "impling",      "o_ku",         "en099a",     "baku",         "colossus",
    "np001_kage", "p059a_kage", "p060a_kage",   "p061a_kage",   "p062a_kage", "p063a_kage",   "p064a_kage",
    "kp002",      "p048ap",     "p048ap_02",    "p048ap_03",    "p014ap",     "p012ap",       "p020ap",
    "p054ap",     "p013ap",     "p023ap",       "p028ap",       "p027ap",     "p053ap",       "p057ap",
    "p034ap",     "p031ap",     "p010ap",       "a005ap",       "b1000a",     "b1001a",       "en087a",
    "oomedama",   "p046am",     "ep004",        "b701a",        "b700a",      "ep005",        "ep006",
    "ip002b",     "p034a_kage", "mp007",        "p043a_kage",   "a009a_kage", "mp001",        "lp005",
    "b1400a",     "b1301a",     "e1403_3_soul", "np002kage",    "qp001",      "qp002",        "rp001",
    "rp002",      "rp003w",     "sp001",        "sp002",        "p070a",      "p071a",        "p072a",
    "p073a",      "rg04",       "rg05",         "rg06",         "rg07",       "rg08",         "rg09",
    "rg10",       "rg11",       "rg12",         "rg13",         "rg14",       "rg15",         "rg16",
    "rg17",       "a011a",      "en047a_h",     "en122a",       "ogre",       "qp016",        "p018b",
    "p012f",      "rg01",       "rg02",         "rg03",         "rg18",       "b1701a",       "fp002",
    "fp001",      "fp001_rp",   "b1801a",       "a004a",        "lp004_b",    "lp001_b",      "p024c",
    "p024d",      "p024e",      "p011a_iro",    "p012a_iro",    "p013a_iro",  "p018a_iro",    "p020a_iro",
    "p022a_iro",  "p023a_iro",  "p024a_iro",    "p024a_iro2",   "p024a_iro3", "p025a_iro",    "p025a_iro2",
    "p027a_iro",  "p027a_iro2", "p033a_iro",    "p043a_iro",    "p046a_iro",  "p051a_iro",    "p052a_iro",
    "p070a_iro",  "p073a_iro",  "dp003_ito",    "kp001",        "ip004",      "rp003w2",      "a009a_kage_b",
    "s002a",      "en146a",     "p013f",        "p040a",        "p041a",      "p042a",        "pp003",
    "dp004_hk",   "p074a",      "p075a",        "fp004",        "fp002b",     "c002_rp",      "c004_rp",
    "c003_rp",    "p028a_iro2", "p028a_iro3",   "p028a_iro4",   "p015a_iro",  "p037a_iro",    "p038a_iro",
    "p019a_iro",  "p028a_iro5", "c003_trump",   "p012a_trump",  "qp015",      "qp015b",       "qp014",
    "p022f",
};

// Rows whose voice and sizes matter to the game; the others share the ordinary ones.
struct KnownRow {
    int row;
    int mes_se;
    std::int16_t build, copy;  // KB
};
constexpr std::array<KnownRow, 16> kKnownRows{{
    {0, 0, 0, 0},  // rows 0 to 3 are shown by the main characters' own scene characters
    {1, 1, 0, 0},
    {2, 2, 0, 0},
    {3, 0, 0, 0},
    {4, 1, 326, 63},
    {10, 2, 486, 67},
    {46, 0, 409, 112},
    {76, -1, 1203, 299},  // the largest
    {83, 0, 290, 62},
    {84, 2, 331, 73},
    {117, 0, 288, 65},
    {128, 0, 283, 41},
    {133, 0, 575, 71},
    {193, -1, 533, 82},
    {194, -1, 907, 116},
    {219, 1, 273, 37},
}};
constexpr std::int16_t kOrdinaryBuild = 300, kOrdinaryCopy = 60;

// How many rows in all, the closing one included, have each voice: 0, 1, 2 and none. The ordinary rows are dealt
// out in that proportion.
constexpr std::array<std::pair<int, int>, 4> kVoices{{{0, 108}, {1, 79}, {2, 89}, {-1, 41}}};

// Works in three passes: known rows are filled and taken off the voice counts, the ordinary rows
// receive the voices that are left, and the closing row is added. Of 108, 79, 89 and 41 voices,
// 101, 76, 86 and 37 remain, which makes 300 for the 300 ordinary rows.
std::array<Row, kRows + 1> MakeTable() {
    std::array<Row, kRows + 1> table;
    std::array<int, kVoices.size()> left{};
    for (std::size_t kind = 0; kind < kVoices.size(); ++kind) left[kind] = kVoices[kind].second;
    --left[kVoices.size() - 1];  // the closing row's
    std::array<bool, kRows> known{};
    for (const KnownRow& row : kKnownRows) {
        known[row.row] = true;
        // The comparison counts as 1 or 0, so only the matching voice goes down.
        for (std::size_t kind = 0; kind < kVoices.size(); ++kind) left[kind] -= kVoices[kind].first == row.mes_se;
        // The path stays empty for now; the next loop sets it for known and ordinary rows alike.
        table[row.row] = {VILLGER_MODEL_HIGH, {}, row.mes_se, row.build, row.copy};
    }
    // The shares are measured against this total, which must be taken after the known rows have
    // been subtracted.
    const std::array<int, kVoices.size()> total = left;
    std::array<int, kVoices.size()> dealt{};
    for (int no = 0; no < kRows; ++no) {
        if (!known[no]) {
            // The voice that is furthest behind its share so far.
            std::size_t pick = 0;
            // Above the largest possible share of 1, so the first voice that still has rows to
            // give is taken.
            float worst = 2.0f;
            for (std::size_t kind = 0; kind < kVoices.size(); ++kind) {
                // Skips a voice that is used up. It also covers a total of 0, which would
                // otherwise be a division by zero.
                if (dealt[kind] >= total[kind]) continue;
                const float share = static_cast<float>(dealt[kind]) / static_cast<float>(total[kind]);
                // A tie goes to the earlier voice. Rows 5 to 8 therefore get 0, 1, 2 and -1, and
                // row 9 gets 0 again, since 1/101 is the smallest share.
                if (share < worst) worst = share, pick = kind;
            }
            ++dealt[pick];
            table[no] = {VILLGER_MODEL_HIGH, {}, kVoices[pick].first, kOrdinaryBuild, kOrdinaryCopy};
        }
        table[no].path = fmt::format("chara/{}.chr", kModelCodes[no]);
    }
    // Has no model, no path and -1 for its numbers. It is reached only by reading the table
    // directly, because GetVillageModelTableInfo refuses its index.
    table[kRows] = {VILLGER_MODEL_NONE, {}, -1, -1, -1};
    return table;
}

std::array<VILLAGE_BUILD_MODELINFO, vill_manager::VILLAGE_BUILD_MODELINFO_NUM>& ModelCache() {
    return engine::Immortal<std::array<VILLAGE_BUILD_MODELINFO, vill_manager::VILLAGE_BUILD_MODELINFO_NUM>>();
}

}  // namespace

const std::array<VILLAGER_DATA_STR, VillData5::VILLAGER_DATA_STR_NUM + 1>& VillData5::villager_model_table() {
    // Built on the first call and kept until the program ends, so pointers to its rows stay valid.
    static const std::array<Row, kRows + 1> table = MakeTable();
    return table;
}

// Puts every entry back to its default, so pointers from earlier searches no longer show the model
// they were found for.
void vill_manager::InitVillageModelInfo() { ModelCache().fill({}); }

VILLAGE_BUILD_MODELINFO* vill_manager::SearchVillageModelInfo(int unique_id) {
    // Free entries hold negative ids, so without this test a negative id would find one of them.
    if (unique_id < 0) return nullptr;
    for (VILLAGE_BUILD_MODELINFO& entry : ModelCache()) {
        if (entry.unique_id == unique_id) return &entry;
    }
    return nullptr;
}

// Only finds a free entry and does not reserve it: until the caller writes a unique id into it,
// the next call returns the same one. Null means that the cache is full.
VILLAGE_BUILD_MODELINFO* vill_manager::SearchVillageModelSpace() {
    for (VILLAGE_BUILD_MODELINFO& entry : ModelCache()) {
        if (entry.unique_id < 0) return &entry;
    }
    return nullptr;
}

void vill_manager::DeleteVillageModelInfo(int unique_id) {
    VILLAGE_BUILD_MODELINFO* entry = SearchVillageModelInfo(unique_id);
    if (!entry) return;
    // Done before the entry is reset, because m_chara is reached through it. The qualified name
    // calls the CCharaSnd version itself, not an override.
    if (entry->m_chara) entry->m_chara->CCharaSnd::DeleteChara();
    *entry = {};
}

}  // namespace kx

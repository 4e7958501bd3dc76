/*
 * Checks that a save record comes back unchanged from its CBOR payload, and that decoding fills
 * in, repairs or refuses what does not fit. The fixture fills the root, `stored` turns its payload
 * into JSON, and DecodesWith swaps one value in a copy before decoding into `loaded`. Scrambler
 * walks a record's fields through the same Stored function that names them, to find fields that
 * copying misses.
 */
#include <nlohmann/json.hpp>

#include "save/save_payload.hpp"
#include "support/full_save.hpp"
#include "support/party_fixture.hpp"

namespace kx::test {
namespace {

using Bytes = std::vector<uint8_t>;
using nlohmann::json;

Bytes Encoded(const auto& record) {
    Bytes payload;
    EXPECT_TRUE(save_payload::Encode(record, payload));
    return payload;
}

class Payload : public PartyTest {
protected:
    Payload() { FillSaveData(root); }

    /// The root's payload with one value replaced, read into `loaded`.
    bool DecodesWith(const char* pointer, const json& value) {
        json edited = stored();
        edited[json::json_pointer(pointer)] = value;
        return Decodes(json::to_cbor(edited));
    }

    // Each decode starts from a new record, so no value of an earlier one can pass for a decoded
    // one.
    bool Decodes(const Bytes& payload) { return save_payload::Decode(payload, loaded.emplace()); }

    // The JSON is made once, at the first call: a test that changes the root has to do so before.
    const json& stored() { return m_stored.is_null() ? m_stored = json::from_cbor(Encoded(root)) : m_stored; }

    std::optional<CKxSaveData> loaded;

private:
    json m_stored;
};

// Gives each number and flag that a record stores a value that no new record has. All are small enough to be valid.
struct Scrambler {
    // The order of the branches matters: bool also counts as arithmetic and has to be caught
    // first, since a 2 would always turn it into true. Containers and filled optionals are
    // entered, an empty optional stays empty, and whatever is left is taken for a record with a
    // Stored function.
    template <class T>
    static void Change(T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            value = !value;
        } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
            value = static_cast<T>(2);
        } else if constexpr (requires { value.begin(); }) {
            for (auto& element : value) Change(element);
        } else if constexpr (requires { value.has_value(); }) {
            if (value) Change(*value);
        } else {
            Fields<T> fields{value};
            T::Stored(fields);
        }
    }

    // The visitor handed to T::Stored. Names and nulls hold nothing to change; each field arrives
    // as a member pointer and goes back into Change, which is how nested records are reached.
    template <class Record>
    struct Fields {
        void Name(const char*) {}
        void Null(const char*) {}
        void Field(const char*, auto member) { Change(record.*member); }
        Record& record;
    };
};

TEST_F(Payload, KeepsEveryValueAndTellsNullFromEmpty) {
    const Bytes payload = Encoded(root);
    ASSERT_TRUE(Decodes(payload));
    EXPECT_EQ(Encoded(*loaded), payload);
    EXPECT_EQ(loaded->PlayTimeSec, UINT64_MAX);
    EXPECT_EQ(loaded->EnvTime, 13.1f);
    EXPECT_EQ(loaded->UserData.PlayerName(), u"Åsa しお");
    EXPECT_TRUE(loaded->SuspendData.ResumeFuncPoint && loaded->SuspendData.ResumeFuncPoint->empty());
    EXPECT_FALSE(loaded->SuspendData.ResumePttFname);
    EXPECT_EQ(stored()["m_userData"]["$class"], "CUserData");
}

TEST_F(Payload, CopyingPassesOnEveryStoredFieldButTheUnusedOnes) {
    Scrambler::Change(root);
    root.SuspendData.set_ResumeEncountLength(2.0f);
    root.CopyTo(loaded.emplace());
    std::set<std::string> skipped;
    for (const json& change : json::diff(stored(), json::from_cbor(Encoded(*loaded)))) {
        const auto path = change["path"].get<std::string>();
        // Cuts trailing indexes, so that "/m_monsterTeam/padding_i/3" and its neighbours become
        // one entry in the set.
        skipped.insert(path.substr(0, path.find_last_not_of("/0123456789") + 1));
    }
    EXPECT_THAT(skipped, testing::ElementsAre("/m_battleData/dmg_performance/padding", "/m_monsterTeam/padding_i",
                                              "/m_monsterTeam/padding_s", "/m_userData/m_persistItem/m_genkiGold"));
}

TEST_F(Payload, DefaultsMissingFieldsAndSkipsUnknownOnes) {
    ASSERT_TRUE(DecodesWith("/m_uiOption", {{"$class", "CUiOption"}, {"m_virtualPadSize", 9}, {"later", {1, "x"}}}));
    // m_uiOption was replaced as a whole, so a field that the new value leaves out gets its
    // default, here 1.
    EXPECT_EQ(loaded->UiOption.ControlPanel, 1);
    EXPECT_EQ(loaded->UiOption.PadSize, 9);
    EXPECT_TRUE(DecodesWith("/$module", "kx 9.0"));
}

TEST_F(Payload, RefusesWrongClassesTypesAndSizes) {
    const std::pair<const char*, json> cases[] = {
        {"/$class", "CSystemSaveData"},
        {"/$module", ""},
        {"/m_scenario/$class", "CUserData"},
        {"/m_scenario", nullptr},
        {"/m_recallFlag", {1, 2, 3}},
        {"/m_userData/m_partyItemData/equip_list/3", {0, 0, 0, 0, 0, 0}},
        {"/m_fileAttr", 65'536},
        {"/m_playTimeSec", -1},
        {"/m_saveMapNo", 1.5},
        {"/m_empty", 1},
        {"/m_suspendData/m_resumeTaruDestroy", "pot"},
        {"/m_suspendData/m_MapName", std::string(70'000, 'x')},
    };
    for (const auto& [pointer, value] : cases) EXPECT_FALSE(DecodesWith(pointer, value)) << pointer;
}

TEST_F(Payload, RepairsValuesThatTheGameIndexesWith) {
    // Bad indexes are replaced and the load still succeeds. The 9 in the party order becomes 1,
    // the one member missing from 0, 2, 3.
    party.PartyOrder = {0, 9, 2, 3};
    party.ParamData[1].Level = 500;
    items.equip_list[0][0] = 12;
    root.FusionShopData.progress = 16;
    root.EnvTime = NAN;
    ASSERT_TRUE(Decodes(Encoded(root)));
    EXPECT_EQ(loaded->UserData.PartyOrder[1], 1);
    EXPECT_EQ(loaded->UserData.GetLevel(1), 98);
    EXPECT_EQ(loaded->UserData.PartyItemData.equip_list[0][0], -1);
    EXPECT_EQ(loaded->FusionShopData.progress, 0);
    EXPECT_EQ(loaded->EnvTime, 0.0f);
}

TEST_F(Payload, RefusesHostileBytesBeforeParsing) {
    Bytes trailing = Encoded(root);
    trailing.push_back(0);
    // An array head announcing 0x200000 items, followed by that many zero bytes, each a valid
    // number. The payload is well formed and can only be refused for its count.
    Bytes manyItems = {0x9A, 0x00, 0x20, 0x00, 0x00};
    manyItems.resize(manyItems.size() + 0x20'0000);
    const Bytes cases[] = {
        {},
        Bytes(100, 0),
        trailing,
        manyItems,
        Bytes(1'000'000, 0x81),  // arrays within arrays
        Bytes(1'000'000, 0x7F),  // texts within texts
        Bytes(1'000'000, 0xC6),  // tags upon tags
        {0x9B, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
        {0xBB, 0x80, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Bytes& payload : cases) EXPECT_FALSE(Decodes(payload)) << &payload - cases;

    Bytes out;
    root.SuspendData.MapName = std::string(70'000, 'x');
    EXPECT_FALSE(save_payload::Encode(root, out)) << "what could not be read back is not written";
}

}  // namespace
}  // namespace kx::test

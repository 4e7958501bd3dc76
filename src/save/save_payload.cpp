/*
 * Turns save records into CBOR and back by way of a JSON tree. A record lists its fields in
 * `Stored`, which is run with a visitor that counts, writes or reads, so one list drives both
 * directions. `Write` and `Read` choose a form by the type of the value and recurse into what it
 * contains. Refusals while reading travel as exceptions up to `Parse` and `ReadRoot`, which turn
 * them into an empty or false result. The same limits are applied to payloads written and read.
 */
#include "save/save_payload.hpp"

#include <nlohmann/json.hpp>

#include "port/debug.hpp"
#include "save/cbor_limits.hpp"
#include "save/kx_save_data.hpp"
#include "save/system_save_data.hpp"

namespace kx::save_payload {
namespace {

// Fields are written in their declared order, and found again by name.
using Written = nlohmann::ordered_json;
using Parsed = nlohmann::json;

constexpr const char* kClassKey = "$class";
constexpr const char* kModuleKey = "$module";
constexpr const char* kModuleName = "kx";
// `Trial` compares reasons with this text, so no other refusal may use the same words.
constexpr const char* kWrongClass = "wrong class";

template <class T, template <class...> class Template>
constexpr bool kIs = false;
template <template <class...> class Template, class... Arguments>
constexpr bool kIs<Template<Arguments...>, Template> = true;

// Declared ahead because the record visitors call it; for members such as `int` or `std::string`,
// argument-dependent lookup would not find a later definition.
template <class T>
Written Write(const T& value);
template <class T>
void Read(const Parsed& stored, T& value);

struct FieldCounter {
    void Name(const char*) { ++count; }
    void Field(const char*, auto) { ++count; }
    void Null(const char*) { ++count; }

    std::size_t count = 0;
};

template <class Record>
struct FieldWriter {
    void Name(const char* name) { fields.emplace_back(kClassKey, name); }
    // Appends without looking for the name, so a name may occur only once in a record's list.
    void Field(const char* name, auto member) { fields.emplace_back(name, Write(record.*member)); }
    void Null(const char* name) { fields.emplace_back(name, nullptr); }

    const Record& record;
    Written::object_t& fields;
};

template <class Record>
Written WriteRecord(const Record& record) {
    // Growing this kind of map copies all that it holds, so make room first, with a spare place for the module.
    FieldCounter counter;
    Record::Stored(counter);
    Written::object_t fields;
    // For a name, two fields and a null the count is 4 and the room 5; in the root, `EncodeRecord`
    // puts the module key in the fifth place.
    fields.reserve(counter.count + 1);
    FieldWriter<Record> writer{record, fields};
    Record::Stored(writer);
    return Written(std::move(fields));
}

template <class T>
Written Write(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        // Strings are handled ahead of the range branch, which would otherwise store them as
        // arrays of character numbers.
        return value;
    } else if constexpr (std::is_same_v<T, std::u16string>) {
        return engine::ToUtf8(value);
    } else if constexpr (kIs<T, std::optional>) {
        return value ? Write(*value) : Written();
    } else if constexpr (std::ranges::range<T>) {
        Written::array_t elements;
        elements.reserve(value.size());
        for (const auto& element : value) elements.push_back(Write(element));
        return Written(std::move(elements));
    } else {
        return WriteRecord(value);
    }
}

void Require(bool condition, const char* otherwise) {
    if (!condition) throw engine::Error(otherwise);
}

const std::string& TextOf(const Parsed& stored) { return stored.get_ref<const std::string&>(); }

template <class Record>
struct FieldReader {
    void Name(const char* name) { Require(TextOf(stored.at(kClassKey)) == name, kWrongClass); }
    void Field(const char* name, auto member) {
        if (const auto field = stored.find(name); field != stored.end()) Read(*field, record.*member);
    }
    void Null(const char*) {}

    Record& record;
    const Parsed& stored;
};

template <class Int>
Int ReadInteger(const Parsed& stored) {
    Require(stored.is_number_integer(), "not an integer");
    // Unsigned values are tested as such, since one above the `int64_t` maximum would turn
    // negative in the other branch. A stored 300 is refused for a `uint8_t` instead of becoming
    // 44.
    const bool fits = stored.is_number_unsigned() ? std::in_range<Int>(stored.get<uint64_t>())
                                                  : std::in_range<Int>(stored.get<int64_t>());
    Require(fits, "number out of range");
    return stored.get<Int>();
}

// A stray NaN or infinity in the game's state must not cost the player the whole save.
float ReadFloat(const Parsed& stored) {
    Require(stored.is_number(), "not a number");
    const double value = stored.get<double>();
    // The comparison is false for NaN too, so this one test catches NaN, the infinities and
    // numbers beyond the range of `float`.
    return std::abs(value) <= std::numeric_limits<float>::max() ? static_cast<float>(value) : 0.0f;
}

template <class T>
void Read(const Parsed& stored, T& value) {
    if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(ReadInteger<std::underlying_type_t<T>>(stored));
    } else if constexpr (std::is_same_v<T, bool>) {
        // `bool` needs its own branch ahead of the integers, because `std::in_range` does not
        // accept it.
        value = stored.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        value = ReadInteger<T>(stored);
    } else if constexpr (std::is_same_v<T, float>) {
        value = ReadFloat(stored);
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = TextOf(stored);
    } else if constexpr (std::is_same_v<T, std::u16string>) {
        value = engine::ToUtf16(TextOf(stored));
    } else if constexpr (kIs<T, std::optional>) {
        value.reset();
        if (!stored.is_null()) Read(stored, value.emplace());
    } else if constexpr (kIs<T, std::vector>) {
        // Elements are added behind what the vector already holds, so it has to start empty.
        for (const Parsed& element : stored.get_ref<const Parsed::array_t&>()) Read(element, value.emplace_back());
    } else if constexpr (std::ranges::range<T>) {
        // The container's own size sets the count: 9 stored elements for an array of 10 fail the
        // read instead of leaving one unset.
        Require(stored.is_array() && stored.size() == value.size(), "wrong array size");
        for (std::size_t index = 0; index < value.size(); ++index) Read(stored[index], value[index]);
    } else {
        FieldReader<T> reader{value, stored};
        T::Stored(reader);
        // Nested records are read, and so repaired, before the one that holds them; its `Repair`
        // sees theirs done.
        if constexpr (requires { value.Repair(); }) value.Repair();
    }
}

bool IsWithinLimits(std::span<const uint8_t> payload, std::string* why = nullptr) {
    // Tested first, so the scan below is not started on more than 524288 bytes; exactly that many
    // still pass.
    if (payload.size() > kMaxSize) {
        if (why) *why = "it passes " + std::to_string(kMaxSize) + " bytes";
        return false;
    }
    return IsBoundedCbor(payload, why);
}

bool EncodeRecord(const auto& record, std::vector<uint8_t>& out) {
    Written root = Write(record);
    root[kModuleKey] = kModuleName;
    const std::size_t start = out.size();
    Written::to_cbor(root, out);
    // `out` may already hold other bytes, so only the part added here is measured. On false that
    // part is still in `out`, and the caller has to drop it.
    return IsWithinLimits(std::span(out).subspan(start));
}

std::optional<Parsed> Parse(std::span<const uint8_t> payload, std::string* why) {
    if (!IsWithinLimits(payload, why)) return std::nullopt;
    try {
        Parsed root = Parsed::from_cbor(payload.begin(), payload.end());
        // Classes bind by name alone, whichever build of the program wrote them.
        Require(!TextOf(root.at(kModuleKey)).empty(), "no module");
        return root;
    } catch (const std::exception& error) {
        Debug::Log("exception: ", error.what());
        if (why) *why = error.what();
        return std::nullopt;
    }
}

bool ReadRoot(const Parsed& root, auto& record, std::string* why) {
    try {
        Read(root, record);
        return true;
    } catch (const std::exception& error) {
        Debug::Log("exception: ", error.what());
        if (why) *why = error.what();
        return false;
    }
}

bool DecodeRecord(std::span<const uint8_t> payload, auto& record) {
    const std::optional<Parsed> root = Parse(payload, nullptr);
    return root && ReadRoot(*root, record, nullptr);
}

}  // namespace

bool Encode(const CKxSaveData& record, std::vector<uint8_t>& out) { return EncodeRecord(record, out); }

bool Encode(const CSystemSaveData& record, std::vector<uint8_t>& out) { return EncodeRecord(record, out); }

bool Decode(std::span<const uint8_t> payload, CKxSaveData& record) { return DecodeRecord(payload, record); }

bool Decode(std::span<const uint8_t> payload, CSystemSaveData& record) { return DecodeRecord(payload, record); }

Holds Trial(std::span<const uint8_t> payload, std::string* why) {
    const std::optional<Parsed> root = Parse(payload, why);
    if (!root) return Holds::Neither;
    // A record of the other class is told at its class name, before anything else of it is read.
    std::string asSlot, asSystem;
    if (ReadRoot(*root, *std::make_unique<CKxSaveData>(), &asSlot)) return Holds::SlotRecord;
    if (ReadRoot(*root, *std::make_unique<CSystemSaveData>(), &asSystem)) return Holds::SystemRecord;
    // The reason comes from the class whose name matched. A slot record with a short array yields
    // "wrong array size" and then "wrong class", and the first is reported; when neither name
    // matches, both say "wrong class".
    if (why) *why = asSlot == kWrongClass ? asSystem : asSlot;
    return Holds::Neither;
}

}  // namespace kx::save_payload

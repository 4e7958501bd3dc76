/*
 * Walks CBOR bytes head by head, without building any values, to tell whether they form exactly
 * one item within fixed limits. SkipItem and SkipItems call each other for nested containers and
 * consume one shared span. The first refusal passes false up through the calls, and IsBoundedCbor
 * hands its reason to the caller.
 */
#include "save/cbor_limits.hpp"

namespace kx {
namespace {

// A full save root nests 6 deep and holds some 28,000 items, 6,800 of them keys: parsing costs most per key.
constexpr int kMaxDepth = 16;
constexpr uint64_t kMaxItems = 65'536;
constexpr uint64_t kMaxKeys = 16'384;
constexpr uint64_t kMaxTextSize = 65'535;

// The order matters: the top three bits of an item's first byte are cast straight to this type.
enum class Major { Unsigned, Negative, Bytes, Text, Array, Map, Tag, Simple };

struct Head {
    Major major;
    uint64_t argument;
};

class Skimmer {
public:
    explicit Skimmer(std::span<const uint8_t> bytes) : m_rest(bytes) {}

    bool AtEnd() const { return m_rest.empty(); }

    bool SkipItem(int depth) {
        const std::optional<Head> head = ReadHead();
        if (!head) return Refuse("it ends inside an item, or gives one an indefinite length");
        // Tested before descending, which also bounds the recursion on the stack.
        if (depth > kMaxDepth) return Refuse("it nests deeper than " + std::to_string(kMaxDepth));
        if (++m_items > kMaxItems) return Refuse("it holds more than " + std::to_string(kMaxItems) + " items");
        switch (head->major) {
            case Major::Bytes:
            case Major::Text:
                if (head->argument > kMaxTextSize) {
                    return Refuse("it holds a text of more than " + std::to_string(kMaxTextSize) + " bytes");
                }
                return Take(head->argument) || Refuse("it ends inside a text");
            // A huge count needs no check here, since each element must supply a byte and counts
            // towards the item limit.
            case Major::Array: return SkipItems(head->argument, depth + 1);
            case Major::Map:
                // m_keys never passes kMaxKeys, so this subtraction cannot wrap, while adding a
                // huge argument to m_keys could.
                if (head->argument > kMaxKeys - m_keys) {
                    return Refuse("it holds more than " + std::to_string(kMaxKeys) + " keys");
                }
                m_keys += head->argument;
                // Each entry is a key and a value, so 3 entries mean 6 items.
                return SkipItems(head->argument * 2, depth + 1);
            case Major::Tag: return Refuse("it holds a tag");
            // Numbers and simple values end with their head; ReadHead has already taken their
            // bytes.
            default: return true;
        }
    }

    bool Refuse(std::string what) {
        if (m_why.empty()) m_why = std::move(what);
        return false;
    }

    std::string& why() { return m_why; }

private:
    bool SkipItems(uint64_t count, int depth) {
        for (; count > 0; --count) {
            if (!SkipItem(depth)) return false;
        }
        return true;
    }

    std::optional<std::span<const uint8_t>> Take(uint64_t size) {
        if (size > m_rest.size()) return std::nullopt;
        return std::exchange(m_rest, m_rest.subspan(size)).first(size);
    }

    std::optional<Head> ReadHead() {
        // The low five bits are the argument itself, or say that it follows in 1, 2, 4 or 8 bytes.
        constexpr unsigned kOneByte = 24;
        constexpr unsigned kEightBytes = 27;
        const auto first = Take(1);
        if (!first) return std::nullopt;
        const auto major = static_cast<Major>(first->front() >> 5);
        const unsigned info = first->front() & 0x1F;
        if (info < kOneByte) return Head{major, info};

        // Values 24, 25, 26 and 27 give 1, 2, 4 and 8 bytes; 28 to 31 are refused.
        const auto digits = info <= kEightBytes ? Take(1u << (info - kOneByte)) : std::nullopt;
        if (!digits) return std::nullopt;
        uint64_t argument = 0;
        // The most significant byte comes first: 1 then 2 gives 258.
        for (const uint8_t digit : *digits) argument = argument << 8 | digit;
        return Head{major, argument};
    }

    std::span<const uint8_t> m_rest;
    uint64_t m_items = 0;
    uint64_t m_keys = 0;
    std::string m_why;
};

}  // namespace

bool IsBoundedCbor(std::span<const uint8_t> bytes, std::string* why) {
    Skimmer skimmer(bytes);
    const bool bounded = skimmer.SkipItem(0) && (skimmer.AtEnd() || skimmer.Refuse("more follows its one item"));
    if (!bounded && why) *why = std::move(skimmer.why());
    return bounded;
}

}  // namespace kx

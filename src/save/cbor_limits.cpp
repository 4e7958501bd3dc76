#include "save/cbor_limits.hpp"

namespace kx {
namespace {

constexpr int kMaxDepth = 16;
constexpr int kMaxItems = 200'000;
constexpr uint64_t kMaxTextSize = 65'535;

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
        if (!head || depth > kMaxDepth || ++m_items > kMaxItems) return false;
        switch (head->major) {
            case Major::Bytes:
            case Major::Text: return head->argument <= kMaxTextSize && Take(head->argument);
            case Major::Array: return SkipItems(head->argument, depth + 1);
            case Major::Map: return head->argument <= kMaxItems && SkipItems(head->argument * 2, depth + 1);
            case Major::Tag: return false;
            default: return true;
        }
    }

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

        const auto digits = info <= kEightBytes ? Take(1u << (info - kOneByte)) : std::nullopt;
        if (!digits) return std::nullopt;
        uint64_t argument = 0;
        for (const uint8_t digit : *digits) argument = argument << 8 | digit;
        return Head{major, argument};
    }

    std::span<const uint8_t> m_rest;
    int m_items = 0;
};

}  // namespace

bool IsBoundedCbor(std::span<const uint8_t> bytes) {
    Skimmer skimmer(bytes);
    return skimmer.SkipItem(0) && skimmer.AtEnd();
}

}  // namespace kx

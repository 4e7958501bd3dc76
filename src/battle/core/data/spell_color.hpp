#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "port/byte_ptr.hpp"

namespace kx {

/// The tint of the light in which a monster casting that action is drawn once more.
struct BTL_SPELL_COLOR {
    static constexpr int kSize = 8;

    /// An `ACTION_LIST_E` value.
    int32_t act_id = 0;
    /// Red, green, blue; none in the empty record.
    std::optional<std::array<uint8_t, 3>> col;

    static const BTL_SPELL_COLOR Null;

    /// Reads the 8 bytes at the cursor, its padding byte included.
    void Load(BytePtr& p);
    bool isNull() const { return !col; }
};
inline const BTL_SPELL_COLOR BTL_SPELL_COLOR::Null{};

/// The spell colour file: a count, then the colour records.
struct BTL_SPELL_COLOR_INFO_HEADER {
    int32_t num = 0;
    std::vector<BTL_SPELL_COLOR> dat;

    /// Reads the count and as many records as follow it inside the cursor's bytes (a negative count reads none);
    /// `num` is then the number read. False when fewer were there than the count, which `path` is reported for.
    bool Load(BytePtr& p, std::string_view path = {});
};

/// The spell colours "btl/btl_splcolor.bin", looked up by action.
class CMonsSpelColorInfo {
public:
    static constexpr const char* kFileName = "btl_splcolor.bin";
    static constexpr int kLargestFile = 1024;

    void Initialize() { m_Info = {}; }
    /// Reads the file from the folder "btl/" through `buffer` (a new array when null), and goes back to the data
    /// folder. A file that does not load leaves the table empty.
    void Load(FileBytePtr buffer);
    /// Builds the table from a whole file's bytes, bounded by them.
    void BuildTable(const BytePtr& file, int size, std::string_view path);

    /// The first record of the action, or the empty record.
    const BTL_SPELL_COLOR& Search(int act_id) const;
    /// The light for the action, red, green, blue and alpha: its colour with alpha 255, or (128, 128, 128, 128).
    std::array<uint8_t, 4> GetLightColor(int act_id) const;
    const BTL_SPELL_COLOR_INFO_HEADER& GetInfo() const { return m_Info; }

private:
    BTL_SPELL_COLOR_INFO_HEADER m_Info;
};

}  // namespace kx

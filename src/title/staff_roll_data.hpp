#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/object.hpp"
#include "port/types.hpp"

namespace kx {

/// One screen of the fade phase: a title, a job and the names, and the pause after it has faded out.
struct StaffRollFadeData {
    std::optional<std::u16string> title, job, staff;
    float waitTime = 0.0f;  ///< seconds
    bool isDisplay = false;
};

/// One line of the scroll.
struct StaffRollScrollData {
    enum class FontType { None = 0, Wait = 1, Title = 2, Job = 3, Staff = 4 };

    std::optional<std::u16string> text;  ///< none for a blank line
    FontType fontType = FontType::None;
    float waitTime = 0.0f;  ///< seconds, of a wait line
    bool isDisplay = false;
    /// Where the staff-roll window places the line.
    Link<engine::Object> parent;
    float positionY = 0.0f;
    int pageIndex = 0;
};

/// The staff roll's text file: the fade screens before the line "<Scroll>", and one scroll line for each line from
/// there on. A tag's value is the rest of its line after the tag, so a tag begins its line. "<!" marks a comment.
class StaffRollData {
public:
    static constexpr std::string_view STAFFROLLDATA_FILEPATH = "menu/staffroll.txt";

    StaffRollData();

    /// Reads the file of the current language; false when it cannot be read.
    bool Create();
    /// Builds the lists from a text, as from the file.
    void CreateFromText(std::u16string_view text);

    bool IsCreate = false;
    /// Seconds of each fade in and each fade out, and of each screen fully shown.
    float FadingTime = 0.0f;
    float FadeWaitTime = 0.0f;

    int FadeDataNum() const { return static_cast<int>(_fadeData.size()); }
    int ScrollDataNum() const { return static_cast<int>(_scrollData.size()); }
    /// Null for an index outside the list.
    const StaffRollFadeData* GetFadeData(int index) const;
    StaffRollScrollData* GetScrollData(int index);
    std::vector<StaffRollScrollData>& ScrollData() { return _scrollData; }

private:
    void Parse(const std::vector<std::u16string>& lines);

    std::u16string _titleTag, _jobTag, _scrollTag, _fadingTag, _fadeWaitTag, _waitTag;
    std::vector<StaffRollFadeData> _fadeData;
    std::vector<StaffRollScrollData> _scrollData;
};

}  // namespace kx

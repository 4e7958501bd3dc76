#include "title/staff_roll_data.hpp"

#include "port/byte_ptr.hpp"
#include "port/debug.hpp"
#include "text/lang/lang_func.hpp"

namespace kx {
namespace {

using FontType = StaffRollScrollData::FontType;

constexpr std::u16string_view kComment = u"<!";

bool Has(std::u16string_view line, std::u16string_view tag) { return line.find(tag) != std::u16string_view::npos; }

/// The rest of the line after as many characters as the tag has.
std::u16string Value(std::u16string_view line, std::u16string_view tag) {
    return std::u16string(line.substr(std::min(line.size(), tag.size())));
}

/// A number in the "." notation whatever the device's; anything else counts as 0, an endless time among it.
float Number(std::u16string_view line, std::u16string_view tag) {
    const std::string text = engine::ToUtf8(Value(line, tag));
    const auto trimmed = engine::Trim(text);
    const float value = engine::ParseFloat(trimmed).value_or(0.0f);
    return std::isfinite(value) ? value : 0.0f;
}

std::vector<std::u16string> SplitLines(std::u16string_view text) {
    std::vector<std::u16string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n') continue;
        lines.emplace_back(text.substr(start, i - start));
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

}  // namespace

StaffRollData::StaffRollData()
    : _titleTag(u"<Title>"),
      _jobTag(u"<Job>"),
      _scrollTag(u"<Scroll>"),
      _fadingTag(u"<Fading>"),
      _fadeWaitTag(u"<FadeWait>"),
      _waitTag(u"<Wait>") {}

bool StaffRollData::Create() {
    FileBytePtr file;
    int size = 0;
    if (!lang_func::LoadFile2_Lang(STAFFROLLDATA_FILEPATH, file, &size) || !file) {
        IsCreate = false;
        return false;
    }
    CreateFromText(engine::ToUtf16(file.GetFileString(size)));
    return true;
}

void StaffRollData::CreateFromText(std::u16string_view text) {
    Parse(SplitLines(text));
    IsCreate = true;
}

void StaffRollData::Parse(const std::vector<std::u16string>& lines) {
    _fadeData.clear();
    _scrollData.clear();
    const auto scrollStart = std::ranges::find(lines, _scrollTag);

    // The fade section: a job line opens the next screen once the current one has its names.
    int current = 0;
    std::vector<StaffRollFadeData> fades;
    const auto record = [&]() -> StaffRollFadeData& {
        if (engine::Count(fades) <= current) fades.resize(current + 1);
        return fades[current];
    };
    for (auto it = lines.begin(); it != scrollStart; ++it) {
        const std::u16string_view line = *it;
        if (line.empty()) continue;
        if (Has(line, _jobTag) && current < engine::Count(fades) && fades[current].staff) ++current;
        if (Has(line, _titleTag)) {
            record().title = Value(line, _titleTag);
        } else if (Has(line, _jobTag)) {
            record().job = Value(line, _jobTag);
        } else if (Has(line, _fadeWaitTag)) {
            FadeWaitTime = Number(line, _fadeWaitTag);
        } else if (Has(line, _waitTag)) {
            record().waitTime = Number(line, _waitTag);
        } else if (Has(line, _fadingTag)) {
            FadingTime = Number(line, _fadingTag);
        } else if (!Has(line, kComment) && !Has(line, _scrollTag)) {
            record().staff = std::u16string(line);
        }
        record().isDisplay = false;
    }
    // One screen was made room for by each job line; fewer were written when a job line had no names after it.
    const auto jobLines =
        std::count_if(lines.begin(), scrollStart, [this](const std::u16string& line) { return Has(line, _jobTag); });
    if (engine::Count(fades) != jobLines) Debug::LogWarning("StaffRollData : FadeDataNum is incorrect");
    // A screen that no line filled has nothing to show: the list keeps only those that were written.
    std::erase_if(fades, [](const StaffRollFadeData& fade) { return !fade.title && !fade.job && !fade.staff; });
    _fadeData = std::move(fades);

    // The scroll section, its own first line included: one record for each line.
    for (auto it = scrollStart; it != lines.end(); ++it) {
        const std::u16string_view line = *it;
        StaffRollScrollData& data = _scrollData.emplace_back();
        if (Has(line, _titleTag)) {
            data.text = Value(line, _titleTag);
            data.fontType = FontType::Title;
        } else if (Has(line, _jobTag)) {
            data.text = Value(line, _jobTag);
            data.fontType = FontType::Job;
        } else if (Has(line, _waitTag) && !Has(line, _fadeWaitTag)) {
            data.waitTime = Number(line, _waitTag);
            data.fontType = FontType::Wait;
        } else if (line.empty()) {
            data.fontType = FontType::None;
        } else if (!Has(line, kComment) && !Has(line, _fadeWaitTag) && !Has(line, _fadingTag) &&
                   !Has(line, _scrollTag)) {
            data.text = std::u16string(line);
            data.fontType = FontType::Staff;
        }
        data.isDisplay = false;
    }
}

const StaffRollFadeData* StaffRollData::GetFadeData(int index) const {
    return index >= 0 && index < FadeDataNum() ? &_fadeData[index] : nullptr;
}

StaffRollScrollData* StaffRollData::GetScrollData(int index) {
    return index >= 0 && index < ScrollDataNum() ? &_scrollData[index] : nullptr;
}

}  // namespace kx

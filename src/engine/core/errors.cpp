#include "engine/core/errors.hpp"

#include <cstdio>

#include "engine/core/report_places.hpp"
#include "engine/core/text.hpp"
#include "engine/core/warnings.hpp"

namespace engine {
namespace {

// A fault whose text changes every frame must not fill the memory or the terminal.
constexpr std::size_t kMaxReports = 1000;
// A report may quote what a damaged file holds: it is bounded, and shown without its control bytes, which would
// write over the terminal, and without bytes that are no UTF-8, which the report's readers cannot take.
constexpr std::size_t kMostReportBytes = 4096;

std::vector<std::string>& Reports() { return Immortal<std::vector<std::string>, struct ReportsTag>(); }
std::vector<std::string>& Warnings() { return Immortal<std::vector<std::string>, struct WarningsTag>(); }

PlaceSpeller& Speller() { return Immortal<PlaceSpeller, struct SpellerTag>(); }

// Addresses stand between blanks, quotes and brackets, and may close a clause with a colon, comma or full stop.
constexpr std::string_view kBetweenWords = " \t\n\"'()[]<>";
constexpr std::string_view kClosing = ":,.;";

std::string SpellWithin(std::string_view text, PlaceSpeller speller) {
    std::string spelled;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t begin = std::min(text.find_first_not_of(kBetweenWords, at), text.size());
        spelled += text.substr(at, begin - at);
        if (begin == text.size()) break;
        const std::size_t end = std::min(text.find_first_of(kBetweenWords, begin), text.size());
        std::string_view word = text.substr(begin, end - begin);
        std::size_t kept = word.size();
        while (kept > 0 && kClosing.find(word[kept - 1]) != std::string_view::npos) --kept;
        spelled += speller(word.substr(0, kept), false);
        spelled += word.substr(kept);
        at = end;
    }
    return spelled;
}

std::string Spelled(std::string_view where, std::string_view what) {
    const PlaceSpeller speller = Speller();
    return speller ? fmt::format("{}: {}", speller(where, true), SpellWithin(what, speller))
                   : fmt::format("{}: {}", where, what);
}

}  // namespace

void ThrowNull() { throw NullError(); }

void SetPlaceSpeller(PlaceSpeller speller) { Speller() = speller; }

void ReportError(std::string_view where, std::string_view what) {
    std::string report = Printable(Spelled(where, what), kMostReportBytes, true);
    auto& reports = Reports();
    if (reports.size() >= kMaxReports || std::ranges::find(reports, report) != reports.end()) return;
    std::fprintf(stderr, "error: %s\n", report.c_str());
    reports.push_back(std::move(report));
}

const std::vector<std::string>& ReportedErrors() { return Reports(); }

std::vector<std::string> TakeErrors() { return std::exchange(Reports(), {}); }

void ReportWarning(std::string_view where, std::string_view what) {
    auto& warnings = Warnings();
    if (warnings.size() >= kMaxReports) return;
    warnings.push_back(Printable(Spelled(where, what), kMostReportBytes, true));
    std::fprintf(stderr, "warning: %s\n", warnings.back().c_str());
}

const std::vector<std::string>& ReportedWarnings() { return Warnings(); }

std::vector<std::string> TakeWarnings() { return std::exchange(Warnings(), {}); }

}  // namespace engine

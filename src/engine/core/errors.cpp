#include "engine/core/errors.hpp"

#include <cstdio>

namespace engine {
namespace {

// A fault whose text changes every frame must not fill the memory or the terminal.
constexpr std::size_t kMaxReports = 1000;

std::vector<std::string>& Reports() { return Immortal<std::vector<std::string>, struct ReportsTag>(); }

}  // namespace

void ThrowNull() { throw NullError(); }

void ReportError(std::string_view where, std::string_view what) {
    std::string report = fmt::format("{}: {}", where, what);
    auto& reports = Reports();
    if (reports.size() >= kMaxReports || std::ranges::find(reports, report) != reports.end()) return;
    std::fprintf(stderr, "error: %s\n", report.c_str());
    reports.push_back(std::move(report));
}

const std::vector<std::string>& ReportedErrors() { return Reports(); }

std::vector<std::string> TakeErrors() { return std::exchange(Reports(), {}); }

}  // namespace engine

#include "support/zip.hpp"

namespace kx::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

void Put(Bytes& out, std::uint64_t value, int size) {
    for (int i = 0; i < size; ++i) out.push_back(static_cast<std::uint8_t>(value >> 8 * i));
}

void Put(Bytes& out, std::string_view text) { out.insert(out.end(), text.begin(), text.end()); }

/// What the local and the central header share. Our reader checks no checksum, so that is left at 0.
void PutDescription(Bytes& out, std::string_view name, std::string_view content) {
    Put(out, 10, 2);  // version needed
    Put(out, 0, 8);   // flags, method, time, date
    Put(out, 0, 4);   // checksum
    Put(out, content.size(), 4);
    Put(out, content.size(), 4);
    Put(out, name.size(), 2);
    Put(out, 0, 2);
}

}  // namespace

Bytes MakeZip(const std::vector<std::pair<std::string, std::string>>& files) {
    Bytes out;
    Bytes directory;
    for (const auto& [name, content] : files) {
        Put(directory, "PK\1\2");
        Put(directory, 10, 2);
        PutDescription(directory, name, content);
        Put(directory, 0, 6);  // comment length, disk, internal attributes
        Put(directory, 0, 4);
        Put(directory, out.size(), 4);
        Put(directory, name);

        Put(out, "PK\3\4");
        PutDescription(out, name, content);
        Put(out, name);
        Put(out, content);
    }
    const std::size_t directoryOffset = out.size();
    out.insert(out.end(), directory.begin(), directory.end());
    Put(out, "PK\5\6");
    Put(out, 0, 4);
    Put(out, files.size(), 2);
    Put(out, files.size(), 2);
    Put(out, directory.size(), 4);
    Put(out, directoryOffset, 4);
    Put(out, 0, 2);
    return out;
}

}  // namespace kx::test

#include "online/cloud/http_cloud_drive.hpp"

// The input is an answer of the drive: its first byte chooses the status, its second whether it was cut short and
// what length it claims, the rest is its body. Whatever it holds, each reading of it gives what the protocol lets it
// say or nothing and names what it refused, and a listing keeps only the files that have both an id and a title.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kx;
    if (size < 2) return 0;
    constexpr int kStatuses[] = {200, 201, 0, 401, 500, 204, 299, 404};
    engine::net::Response answer;
    answer.status = kStatuses[data[0] % std::size(kStatuses)];
    if (data[1] & 1) answer.error = "cut short";
    answer.body.assign(data + 2, data + size);
    if (data[1] & 2) answer.headers["content-length"] = std::to_string(answer.body.size() + ((data[1] & 4) ? 1 : 0));

    const bool ok = answer.ok();
    std::string why;
    if ((HttpCloudDrive::ReadToken(answer) || HttpCloudDrive::ReadFolder(answer)) && !ok) __builtin_trap();
    if (!HttpCloudDrive::ReadToken(answer, &why) && why.empty()) __builtin_trap();
    if (const auto listing = HttpCloudDrive::ReadListing(answer)) {
        if (!ok) __builtin_trap();
        for (const CloudDriveFile& file : *listing) {
            if (file.id.empty() || file.title.empty()) __builtin_trap();
        }
    }
    if (HttpCloudDrive::IsWhole(answer) && (!ok || (data[1] & 6) != 2)) __builtin_trap();
    if (const auto file = HttpCloudDrive::ReadUpload(answer, "backup.bin")) {
        if (!ok || file->id.empty() || file->title.empty()) __builtin_trap();
    }
    return 0;
}

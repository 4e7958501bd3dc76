/*
 * Plays a cloud drive out of a shared state, each request a coroutine that yields for the set
 * number of frames and then answers. A request first counts itself and settles whether it fails,
 * then waits, and only then touches the files or the sign-in flag. File ids are positions in the
 * file list, written as text.
 */
#include "support/memory_cloud_drive.hpp"

#include <algorithm>

namespace kx::test {

// True when the name is listed as failing. The call is counted either way, so failed requests show
// in the counts too.
bool MemoryCloudDrive::Fails(const std::string& name) {
    ++m_state->calls[name];
    return std::ranges::find(m_state->failing, name) != m_state->failing.end();
}

engine::Routine MemoryCloudDrive::SignIn(CloudDriveAnswer<bool> reply) {
    // Settled before the wait, so changing the failing list while frames pass does not alter this
    // request.
    const bool fails = Fails("SignIn");
    for (int frame = 0; frame < m_state->frames; ++frame) co_yield engine::nextFrame;
    if (fails) co_return reply->Fail("refused");
    m_state->signedIn = true;
    reply->Succeed(true);
}

engine::Routine MemoryCloudDrive::SignOut(CloudDriveAnswer<bool> reply) {
    const bool fails = Fails("SignOut");
    for (int frame = 0; frame < m_state->frames; ++frame) co_yield engine::nextFrame;
    if (fails) co_return reply->Fail("refused");
    m_state->signedIn = false;
    reply->Succeed(true);
}

engine::Routine MemoryCloudDrive::AppDataFolder(CloudDriveAnswer<std::string> reply) {
    const bool fails = Fails("AppDataFolder");
    for (int frame = 0; frame < m_state->frames; ++frame) co_yield engine::nextFrame;
    if (fails) co_return reply->Fail("refused");
    reply->Succeed("appdata");
}

// The folder is taken by value because the coroutine keeps its own copy across the yields, where a
// reference could outlive the caller's string.
engine::Routine MemoryCloudDrive::List(std::string folder, CloudDriveAnswer<std::vector<CloudDriveFile>> reply) {
    const bool fails = Fails("List");
    for (int frame = 0; frame < m_state->frames; ++frame) co_yield engine::nextFrame;
    if (fails) co_return reply->Fail("refused");
    std::vector<CloudDriveFile> listing;
    // Counts down to list the newest first: three files in one folder come out as ids 2, 1, 0. The
    // index is signed so that the loop can end below 0, also with no files.
    for (int id = static_cast<int>(m_state->files.size()) - 1; id >= 0; --id) {
        if (m_state->files[id].folder == folder) listing.push_back({std::to_string(id), m_state->files[id].title});
    }
    reply->Succeed(std::move(listing));
}

engine::Routine MemoryCloudDrive::Download(std::string fileId, CloudDriveAnswer<std::vector<std::uint8_t>> reply) {
    const bool fails = Fails("Download");
    for (int frame = 0; frame < m_state->frames; ++frame) co_yield engine::nextFrame;
    // Throws when the id is not a number; a number past the end is answered as a failure below.
    const std::size_t id = std::stoul(fileId);
    if (fails || id >= m_state->files.size()) co_return reply->Fail("refused");
    reply->Succeed(m_state->files[id].bytes);
}

engine::Routine MemoryCloudDrive::Upload(std::string folder, std::string title, std::string contentType,
                                         std::vector<std::uint8_t> bytes, CloudDriveAnswer<CloudDriveFile> reply) {
    const bool fails = Fails("Upload");
    for (int frame = 0; frame < m_state->frames; ++frame) co_yield engine::nextFrame;
    if (fails) co_return reply->Fail("refused");
    m_state->files.push_back({title, contentType, folder, std::move(bytes)});
    // The new file is last, so its id is the size less one: the first upload gets "0". An equal
    // title adds another file and replaces none.
    reply->Succeed({std::to_string(m_state->files.size() - 1), title});
}

}  // namespace kx::test

/*
 * Creates a uniquely named temporary folder and deletes it with its contents on destruction.
 */
#include "kxplay/temp_folder.hpp"

#include <cstdlib>

namespace kxplay {

TempFolder::TempFolder() {
    std::string name = std::filesystem::temp_directory_path() / "kx-XXXXXX";
    // mkdtemp overwrites the X's in place, so name holds the real path only after this call.
    if (!mkdtemp(name.data())) throw engine::Error("cannot make the folder " + name);
    m_path = name;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

}  // namespace kxplay

/*
 * Keeps the text of the debug file in `Text`; a failed read empties it, and `Initialize` goes on
 * without looking at the result.
 */
#include "port/debug_defs.hpp"

#include "app/asset/path_manager.hpp"
#include "port/file.hpp"

namespace kx::DebugDefs {

bool UserFileLoad(std::string_view path) {
    const std::optional<std::string> text = file::ReadAllText(path);
    Text = text.value_or("");
    return text.has_value();
}

void Initialize() {
    PRESENTATION_FOR_ZOLT = true;
    UserFileLoad(PathManager::GetStreamingAssetsPath().append(REFER_FILE_NAME));
}

}  // namespace kx::DebugDefs

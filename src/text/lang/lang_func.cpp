/*
 * Holds the language code of the run and turns file names into the names of that language's
 * copies. SetLanguageCode is the one place that changes the code, and it admits only codes found
 * in convert_table. The two loading functions try the current language first and then English,
 * while the lookups in background reads and packs use the current language alone.
 */
#include "text/lang/lang_func.hpp"

#include "app/loading_icon.hpp"
#include "engine/host/device.hpp"
#include "online/device_apis.hpp"
#include "port/debug.hpp"
#include "port/file.hpp"
#include "port/file_request.hpp"
#include "port/pack_file.hpp"
#include "text/font/touch_gui_localization.hpp"
#include "text/message_tags.hpp"

namespace kx::lang_func {
namespace {

struct ShippedLanguage {
    std::string_view deviceLanguage;
    eKX_LANG_CODE code;
    std::string_view permissionCode;
};
// Chinese is looked up as simplified; the locale's region then decides.
constexpr ShippedLanguage convert_table[] = {
    {"en", LANG_USA, "ENG"}, {"fr", LANG_FRA, "FRA"}, {"zh", LANG_KAN, "KAN"},
    {"zh", LANG_HAN, "HAN"}, {"ko", LANG_KOR, "KOR"},
};

constinit eKX_LANG_CODE LanguageCode = DefaultKx3Lang;

// Returns the first row whose given field equals the key. The English row has to stay first,
// because it is also the answer when nothing matches. "zh" stops at the LANG_KAN row; the LANG_HAN
// row is reached only by its code.
const ShippedLanguage& ShippedOrEnglish(const auto& key, auto field) {
    const auto* const language = std::ranges::find(convert_table, key, field);
    return language != std::end(convert_table) ? *language : convert_table[0];
}

eKX_LANG_CODE ChineseVariant() {
    constexpr int kTraditional = 0, kSimplified = 1;
    const int setting = LanguageSettingAPI::GetChineseLanguageSetting();
    if (setting == kTraditional) return LANG_HAN;
    // An unknown setting is logged and then treated as simplified.
    if (setting != kSimplified) Debug::LogWarning("Unknown Language Setting:", setting, ":", "LANG_KAN");
    return LANG_KAN;
}

// False for English itself, where a second try would ask for the same file again, and for code 0.
bool HasEnglishFallback() { return LanguageCode > LANG_USA; }

}  // namespace

eKX_LANG_CODE GetLanguageCode() { return LanguageCode; }

void SetLanguageCode(int code, bool reloadSaveReminder) {
    // Code 2, for example, has no row in the table and becomes 1.
    LanguageCode = ShippedOrEnglish(static_cast<eKX_LANG_CODE>(code), &ShippedLanguage::code).code;
    // Passes the stored code, not the argument, so ChangeLanguage never gets one outside its
    // table.
    TouchGUILocalization::ChangeLanguage(LanguageCode);
    if (reloadSaveReminder) LoadingIcon::Reload();
}

// Only reports the setting; LanguageCode stays as it is.
eKX_LANG_CODE GetConsoleSettingLanguage() {
    const eKX_LANG_CODE code = ShippedOrEnglish(engine::device::Language(), &ShippedLanguage::deviceLanguage).code;
    return code == LANG_KAN ? ChineseVariant() : code;
}

std::string_view GetPermissionLanguageCode() {
    if (LanguageCode == LANG_JPN || LanguageCode == LANG_NIPPON) return "JPN";
    return ShippedOrEnglish(LanguageCode, &ShippedLanguage::code).permissionCode;
}

std::u16string ConvertNameLang(std::u16string_view name) {
    return LanguageCode == LANG_FRA ? message::WriteStr_ConvQuEx(name) : std::u16string(name);
}

std::string ConvertLanguageFilePath(std::string_view path, int code) {
    // The number goes before the last dot, so "a.b.txt" becomes "a.b_7.txt" for code 7.
    const auto dot = path.rfind('.');
    if (code <= LANG_JPN || dot == path.npos) return std::string(path);
    return fmt::format("{}_{}{}", path.substr(0, dot), code, path.substr(dot));
}

bool LoadFile2_Lang(std::string_view name, FileBytePtr& buffer, int* size) {
    // The file functions fill in a size by reference, so a caller who passes null still needs a
    // variable behind it.
    int unwanted = 0;
    int& loadedSize = size ? *size : unwanted;
    std::string path = ConvertLanguageFilePath(name);
    bool loaded = file::LoadFile2(path, buffer, loadedSize);
    if (!loaded) Debug::LogWarning("言語ファイルのロード失敗：", path, "(", buffer.filepath, ")");
    if (!loaded && HasEnglishFallback()) {
        // The path is overwritten, so the log below names the copy that was really read, such as
        // "skill_info_1.txt" instead of "skill_info_7.txt".
        path = ConvertLanguageFilePath(name, LANG_USA);
        loaded = file::LoadFile2(path, buffer, loadedSize);
        // Logged after the second attempt whatever its outcome; the result is in the return value.
        Debug::LogWarning("言語ファイルのロード失敗=>代えファイルのロードを試行：", path);
    }
    if (loaded) file::LoadLogOut("LoadFile2_Lang", {}, path);
    return loaded;
}

bool LoadFileBG_Lang(std::string_view name, FileBytePtr& buffer, int* size) {
    int unwanted = 0;
    const auto request = [&](int code) {
        const std::string path = ConvertLanguageFilePath(name, code);
        const bool loaded = file::LoadFileBG(path, buffer, size ? *size : unwanted);
        if (loaded) file::LoadLogOut("LoadFileBG_Lang", {}, path);
        return loaded;
    };
    // English is requested only when the first request returns false, so at most one of the two
    // succeeds.
    return request(LanguageCode) || (HasEnglishFallback() && request(LANG_USA));
}

BG_READ_INFO* GetReadBGFile_Lang(std::string_view name) { return file::GetReadBGFile(ConvertLanguageFilePath(name)); }

FileBytePtr GetPackFile_Lang(const FileBytePtr& pack, std::string_view name, int* size) {
    int unwanted = 0;
    return file::GetPackFile(pack, ConvertLanguageFilePath(name), size ? *size : unwanted);
}

}  // namespace kx::lang_func

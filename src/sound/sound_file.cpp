/*
 * Reads sound tables and banks through the file layer, reports failures, and derives the names
 * under which banks and bundles are looked up. LoadTable and Request return a cursor that is null
 * on failure, and Bytes and Text turn such a cursor into an empty result, so callers can go on
 * without a check of their own.
 */
#include "sound/sound_file.hpp"

#include "port/file.hpp"
#include "port/file_request.hpp"

namespace kx::sound_file {

FileBytePtr LoadTable(std::string_view name) {
    FileBytePtr table = file::LoadFile2(name);
    if (table.isNull()) engine::ReportError(name, "the sound table is missing");
    return table;
}

FileBytePtr Request(std::string_view name, std::string_view listedIn) {
    if (!file::LoadFileBG(name)) {
        engine::ReportError(name, listedIn.empty()
                                      ? std::string("the sound file could not be read")
                                      : fmt::format("the sound file that {} lists could not be read", listedIn));
        return {};
    }
    // The pointer has to be taken before the reset below, because it is looked up by the same
    // name.
    FileBytePtr data = file::GetReadBGFile(name)->GetFileBytePtr();
    // Otherwise only a map change frees the slots, and enough jingles on one map would leave none for anybody.
    file::ResetReadBGFile(name);
    return data;
}

void ReportRefused(std::string_view name) { engine::ReportError(name, "the sound bank was refused"); }

std::span<const std::uint8_t> Bytes(const FileBytePtr& file) {
    if (file.isNull()) return {};  // a table that is missing reads as empty
    return file.SpanUpTo(file.filesize > 0 ? file.filesize : file.remain());
}

std::string Text(const FileBytePtr& file, bool utf8) {
    const int size = engine::Count(Bytes(file));
    return size > 0 ? file.PeekString(size, utf8) : std::string();
}

std::string BankName(std::string_view name) { return file::GetBaseName(name).append(kBankSuffix); }

std::string StationedName(std::string_view name) { return file::GetBaseName(name) + ".stage3d"; }

std::string NativeBundleName(std::string_view name) {
    // Puts the mark before the last dot, so "a.b" becomes "a_n.b". Without a dot, rfind gives npos
    // and the minimum moves the mark to the end.
    return std::string(name).insert(std::min(name.rfind('.'), name.size()), kNativeBundleMark);
}

}  // namespace kx::sound_file

#pragma once

#include "port/byte_ptr.hpp"

/// How the sound modules get at their files. One that is missing or refused means silence and one error report.
namespace kx::sound_file {

inline constexpr std::string_view kBankSuffix = ".android.abk.bytes";
inline constexpr std::string_view kEffectFolder = "snd2/SEData/";
inline constexpr std::string_view kEffectBundleFolder = "snd2/SE_AssetBundle/";
/// Marks the bundle that holds a sound as a bank for the native library rather than as an engine clip.
inline constexpr std::string_view kNativeBundleMark = "_n";

/// A table or list in a buffer of its own size; the null cursor when it is missing.
FileBytePtr LoadTable(std::string_view name);
/// A file through the request table, whose slot is given back at once; the null cursor when that fails. A file that
/// some list names is reported with that list, since a list cut short names files that were never there.
FileBytePtr Request(std::string_view name, std::string_view listedIn = {});
void ReportRefused(std::string_view name);

/// The file's own bytes, although it may lie in a pack or a reused buffer. Without a size, all up to the array's end.
std::span<const std::uint8_t> Bytes(const FileBytePtr& file);
/// The same up to the first zero byte, as UTF-8.
std::string Text(const FileBytePtr& file, bool utf8 = true);

/// The name of the bank file of an effect.
std::string BankName(std::string_view name);
/// The name under which a stationed bank must list an effect for other banks to share it.
std::string StationedName(std::string_view name);
/// The name of the bundle that holds the bank of that sound file.
std::string NativeBundleName(std::string_view name);

}  // namespace kx::sound_file

#pragma once

#include "chara/load_chr_info.hpp"
#include "port/script_interpreter.hpp"

// The readers of a pack's info text (docs/formats/character-pack.md). A line that lacks what it needs does nothing.
namespace kx {

class CCharacter;
class CCharaSnd;

namespace character {

void ScanInfoFile(CCharacter& chara, LoadChrInfo& info);
void ScanInfoSkinFile(CCharacter& chara, LoadChrInfo& info);
/// From the attribute table. 0 for a pack outside the data folder, otherwise 1.
int SetTopNodeName(CCharacter& chara, const LoadChrInfo& info);
/// Runs the info text against the tags. A missing or unreadable one is reported.
void AnalysisInfoConfig(const LoadChrInfo& info, CScriptInterpreter::Tags tags);

/// Moves up to `num` image and motion members from the pack into `table`, and sets `num` to how many. Returns the pack.
FileBytePtr chrCreatePresetInfo(const FileBytePtr& pack, std::span<LoadChrInfo::PresetInfo> table, int& num);
/// The null cursor and size 0 when the request has no such member.
BytePtr SearchPresetFile(const LoadChrInfo& info, std::string_view name, int& size);

}  // namespace character

namespace charasnd {

void ScanInfoFile(CCharaSnd& chara, LoadChrSndInfo& info);
/// The names under which a character's own effects are known.
std::string GetDisguisedEfpAssetPrefix(std::string_view charaName);
std::string GetDisguisedEfpAssetName(std::string_view charaName, std::string_view effectName);

}  // namespace charasnd
}  // namespace kx

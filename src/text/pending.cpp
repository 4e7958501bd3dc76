#include "engine/core/pending.hpp"
#include "text/desc/msg_utility.hpp"
#include "text/lang/lang_func.hpp"
#include "text/legacy/kx_mes.hpp"
#include "text/message.hpp"
#include "text/message_tags.hpp"
#include "text/table/message_manager.hpp"
#include "text/table/sysmes.hpp"
#include "text/talk/party_talk_mes_manager.hpp"

namespace kx {

// clang-format off
eKX_LANG_CODE lang_func::GetLanguageCode() { KX_PENDING(); return DefaultKx3Lang; }
bool lang_func::LoadFile2_Lang(std::string_view, FileBytePtr&, int*) { KX_PENDING(); return false; }
std::u16string lang_func::ConvertNameLang(std::u16string_view name) { KX_PENDING(); return std::u16string(name); }
std::u16string message::TagUnification(std::u16string_view text, int, int) { KX_PENDING(); return std::u16string(text); }
std::u16string message::ReplaceSimpleTag(std::u16string text) { KX_PENDING(); return text; }
MaybeText MessageManager::GetCommonMsgBody(int, bool) { KX_PENDING(); return {}; }
std::u16string kx_mes::ConvertStringKX(MaybeTextView) { KX_PENDING(); return {}; }
std::u16string MsgUtility::GetNameStringForItem(int) { KX_PENDING(); return {}; }
MaybeText MsgUtility::GetSkillTypeMessage(int, int, int, int) { KX_PENDING(); return {}; }
MaybeText MsgUtility::GetSkillKindName(int, int) { KX_PENDING(); return {}; }
void CPartyTalkMesManager::MapInit() { KX_PENDING(); }
void CPartyTalkMesManager::SetActiveFileName(const std::string&) { KX_PENDING(); }
void CPartyTalkMesManager::SetInterCode(int, INTER_MODE) { KX_PENDING(); }
void CPartyTalkMesManager::SetInterCode(int, INTER_MODE, Vec3, float) { KX_PENDING(); }
void CMessage::CloseMesWin() { KX_PENDING(); }
std::string lang_func::ConvertLanguageFilePath(std::string_view path, int) { KX_PENDING(); return std::string(path); }
engine::Ref<CMessage> sysmes::GetSystemMessage(int) { KX_PENDING(); return {}; }
bool CPartyTalkMesManager::GetInterInfo(int&, INTER_MODE&, Vec3&, float&) const { KX_PENDING(); return false; }
// clang-format on

}  // namespace kx

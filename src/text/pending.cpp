#include "engine/core/pending.hpp"
#include "text/desc/msg_utility.hpp"
#include "text/lang/lang_func.hpp"
#include "text/legacy/kx_mes.hpp"
#include "text/message_tags.hpp"
#include "text/table/message_manager.hpp"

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
// clang-format on

}  // namespace kx

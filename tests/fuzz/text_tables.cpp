/*
 * Gives the same bytes to each text loader in turn, message tables first, then word lists and talk
 * tables, and asks for a system word and a message code from what was loaded.
 */
#include "menu/legacy/id_message_table.hpp"
#include "port/mg_memory.hpp"
#include "script/script_assert_exception.hpp"
#include "text/lang/at_mark_index_format.hpp"
#include "text/lang/lang_func.hpp"
#include "text/table/message_manager.hpp"
#include "text/talk/talk_mas_id_manager.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t length) {
    using namespace kx;
    const BytePtr file(ByteArray(data, data + length));
    const int size = static_cast<int>(length);
    // A script assertion here ends this load alone, and the loaders below still get the bytes.
    try {
        MessageManager::SetBuff(file);
    } catch (const ScriptAssertException&) {
    }
    menu_mes::LoadIDMessageText(file, size);
    TextDataAnalyzer::AtMarkIndexFormat().Exec(text_ops::DecodeUtf8(file, size));

    static mgCMemory stack;
    lang_func::LoadWordArticle(file, size);
    lang_func::LoadWordTable(&stack, file, size);
    lang_func::GetSystemWord(0, {lang_func::WordForm::kDefinite});

    CTalkMasIdManager talk;
    talk.Load(file, size);
    talk.LoadExCfg(file, size);
    talk.GetMessageCode(1, 0, 0, 0);
    return 0;
}

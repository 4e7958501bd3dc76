#pragma once

#include <array>
#include <cstdint>

#include "text/font/font.hpp"
#include "text/table/msg_string.hpp"

namespace kx {

class CMessage;
class FileBytePtr;

/// A request to open a short notice in one of the scene's message slots.
struct SYSMES_INFO {
    static constexpr std::int16_t kDefaultCloseFrame = 75;

    /// Resets the slot and the close count only.
    void Init() { mes_cls_no = -1, close_frame = kDefaultCloseFrame; }
    void CopyTo(SYSMES_INFO& destination) const { destination = *this; }

    std::int16_t mes_cls_no = -1;                   // the message slot; negative for no request
    std::int16_t open_wait = 0;                     // steps
    std::int16_t close_frame = kDefaultCloseFrame;  // steps
    std::int16_t direct = 0;                        // not 0: open even over another message
    int mes_no = 0;
    std::array<int, 3> item_no{};
    std::array<int, 3> value{};
    std::array<MaybeText, 3> m_buff;
};

/// The tables of item texts, one for each font size, and the three system message engines.
namespace sysmes {

/// Drops the engines.
void InitSystemMessage();
/// Makes the engines anew.
void AssignSystemMessage();
/// Any id but 1 and 2 gives the first engine.
engine::Ref<CMessage> GetSystemMessage(int id);

/// Loads the tables that are still missing. Returns the size of the last file tried, 0 if that failed or none was.
int LoadSystemMes(const FileBytePtr& readBuffer);
MessageTable GetSystemMesBuffer(font::FONT_MODE mode);

}  // namespace sysmes
}  // namespace kx

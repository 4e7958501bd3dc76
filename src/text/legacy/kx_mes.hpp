#pragma once

#include <optional>

#include "port/byte_ptr.hpp"
#include "text/i_message_control.hpp"
#include "text/table/sysmes.hpp"

namespace kx {

class CKXMes;
class kxCScene;

/// The field game's message services. The legacy window, `CKXMes`, is in kx_mes_window.hpp.
namespace kx_mes {

inline constexpr int MES_OPEN_TIME_DEF = SYSMES_INFO::kDefaultCloseFrame;
inline constexpr int SYSMES_INFO_NUM = 1;
inline constexpr int MONEY_BOARD_PUTY = 20, MONEY_BOARD_PUTH = 40;
inline constexpr int MONEY_PUTW = 140, MONEY_PUTY = 20;
int MONEY_PUTX();

/// An engine with the talk preset, over a table file.
engine::Ref<CMessage> CreateCMes(const BytePtr& tableFile, MessageControlHandle control);
/// The same over a parsed table.
engine::Ref<CMessage> CreateCMesFromOuter(MessageTable table, MessageControlHandle control);
/// Without the preset.
engine::Ref<CMessage> CreateCMes(MessageTable table, MessageControlHandle control);
/// Whether there is an engine and it holds a message.
bool check_used_message(const CMessage* mes);

// Short notices. One request can wait; a newer one replaces it.

void InitSystemMessInfo();
void EnterSystemMessInfo(const SYSMES_INFO& request);
/// Counts the waiting request down while its window is free, and hands it out when it is due.
std::optional<SYSMES_INFO> StepSystemMessInfo(kxCScene& scene);
/// Steps the request and opens it when it is due.
void OpenSystemMessInfo(kxCScene& scene);
/// Closes the notice on show. One that has not stood long enough to be read waits to be shown again.
void SysMessageOff(kxCScene& scene);
bool IsSysMessageActive(kxCScene& scene);

// The gold window.

void CreateMoneyMes();
engine::Ref<CKXMes> GetMoneyMes();
bool IsMoneyMesDraw();
void MoneyDrawSet(bool shown);
void MoneyDrawUpdate();
void MoneyDraw();
/// Greys the window while not active.
void MoneyDrawActive(bool active);
/// Shows the casino coins in the gold window.
void CoinDrawSet(bool shown);

// The clip that wipes messages off the screen from the bottom up.

void InitMessageClip();
/// `step` is how far the line moves in a frame; a positive one becomes -2.
void BeginMessageClip(int step);
void StepMessageClip();
bool CheckMessageClipNow();
int GetMessageClipY();

// A yes/no question.

enum YesNoAnswer { kUndecided = 0, kYes = 1, kNo = 2 };
void InitYesNoMessage(engine::Ref<CMessage> mes);
/// `kYes` when no question is open.
YesNoAnswer LoopYesNoMessage();
void EndYesNoMessage();
bool CheckBootYesNoMessage();

// The party's status, shown in the field until the player moves.

void InitMessPlayerParam();
void MakeMessPlayerParam();
/// Whether the display was on before this step.
bool StepMessPlayerParam();
void DrawMessPlayerParam();
bool IsMessPlayerParam();

/// Puts the hero's name in place of its markers, and ends the text with U+0000. An absent text gives the empty one.
std::u16string ConvertStringKX(MaybeTextView text);
/// Whether finding the item has a message of its own.
constexpr bool IsGetItemMessageSp(int item) { return item == 261 || item == 264 || item == 265; }
/// Records the villager who was last talked to.
void SetNPCTalkID(int id);

}  // namespace kx_mes
}  // namespace kx

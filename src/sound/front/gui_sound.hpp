#pragma once

#include "sound/front/system_se_call.hpp"

namespace engine {
class UIButtonSound;
}

/// The sounds of the touch screens.
namespace kx::GUISound {

/// Makes every button and pop-up list sound through the system bank.
void Setup();
void PlaySoundForUIButtonSound(engine::UIButtonSound& button);
void PlaySoundForUIPopupList(int se_no);
/// -1 plays nothing.
void PlaySystemSe(int se_no);

void PlayMe(int me_no, bool block_input);
/// The jingle is cut off `limit` seconds after it is ready.
void PlayMeLimit(int me_no, float limit, bool block_input);
bool IsPlayMe();
/// Call it once a frame: true until the jingle has ended or its time is up, when it is closed.
bool MonitorMe();

}  // namespace kx::GUISound

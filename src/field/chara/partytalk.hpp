#pragma once

namespace kx {

class CScene;
class kxCScene;

namespace partytalk {

bool IsPartyTalkMode();
void InitPartyTalk();
void InitPartyTalkEnable();
void EndPartyTalk(kxCScene& scene);
void DrawPartyCtrlGuidMes();
/// Marks a member as talked to; a negative id clears all marks.
void SetNowPartyTalkID(int id);
/// Stores what the events allow; any number is kept as it is.
void SetPartyTalkEnable(int flag);
/// Whether the horse's data for party talk is loaded.
bool IsLoadHorseData();
/// Whether the current map carries the horse and is one where only Barrow talks.
bool IsBarrowLoad();
/// The member that was chosen, or -1.
int PartyTalkSelectCharacter(CScene& scene, int& deadEvent);

}  // namespace partytalk

}  // namespace kx

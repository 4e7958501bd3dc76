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
/// The member that was chosen, or -1.
int PartyTalkSelectCharacter(CScene& scene, int& deadEvent);

}  // namespace partytalk

}  // namespace kx

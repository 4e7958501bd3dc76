/*
 * Guards the writes to the story's numbers with index and range checks, and keeps the battle
 * record's counters in step with the chapters. SetChapter stores the step and then passes through
 * SetCounter, so the counters keep their own, lower ceiling. The getters share ValueAt, whose 0
 * can mean a stored 0 or a bad index.
 */
#include "save/scenario.hpp"

namespace kx {
namespace {

constexpr int kMaxStep = 65'535;
constexpr int kMaxCounter = 32'767;

// The counters through which the battle record follows the story.
constexpr int kFirstMilestoneCounter = 20;
constexpr int kLatestChapterCounter = 21;
constexpr int kLatestStepCounter = 22;

// The two points can be reached in either order, and the battle record asks which came first.
bool IsMilestone(int chapter, int step) { return (chapter == 3 && step == 14) || (chapter == 4 && step == 6); }

int ValueAt(std::span<const uint16_t> values, int index) { return engine::HasIndex(values, index) ? values[index] : 0; }

}  // namespace

void CScenario::SetProgress(int prog) {
    if (engine::HasIndex(Chapter, prog)) Progress = prog;
}

void CScenario::SetChapter(int ch, int cnt) {
    if (!engine::HasIndex(Chapter, ch) || cnt < 0 || cnt > kMaxStep) return;
    Chapter[ch] = static_cast<uint16_t>(cnt);
    SetCounter(kLatestChapterCounter, ch);
    SetCounter(kLatestStepCounter, cnt);
    // Zero stands for neither point reached, which works because the milestone chapters are 3 and
    // 4. SetChapter(4, 6) on a fresh log puts 4 in counter 20, and a later SetChapter(3, 14)
    // leaves it at 4.
    if (IsMilestone(ch, GetCounter(kLatestStepCounter)) && GetCounter(kFirstMilestoneCounter) == 0) {
        SetCounter(kFirstMilestoneCounter, ch);
    }
}

int CScenario::GetChapter(int ch) const { return ValueAt(Chapter, ch); }

void CScenario::SetMapCounter(int m_id, int cnt) {
    // There is no lower bound here: -1 is stored as 65,535.
    if (engine::HasIndex(MapCounter, m_id) && cnt <= kMaxStep) MapCounter[m_id] = static_cast<uint16_t>(cnt);
}

int CScenario::GetMapCounter(int m_id) const { return ValueAt(MapCounter, m_id); }

void CScenario::SetCounter(int no, int cnt) {
    if (engine::HasIndex(ShortCount, no) && cnt >= 0 && cnt <= kMaxCounter) ShortCount[no] = static_cast<uint16_t>(cnt);
}

int CScenario::GetCounter(int no) const { return ValueAt(ShortCount, no); }

// Progress is the signed number that must stay an index into Chapter: -1 becomes 0 and 24 becomes
// 23.
void CScenario::Repair() { Progress = std::clamp(Progress, 0, CHAPTER_NUM - 1); }

}  // namespace kx

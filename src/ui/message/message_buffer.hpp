#pragma once

#include <deque>
#include <string>

namespace kx {

/// A first-in first-out queue of texts.
class MessageBuffer {
public:
    void AddMessage(std::u16string msg) { m_messages.push_back(std::move(msg)); }
    /// Removes and returns the first text. Throws when there is none.
    std::u16string ReceiveMessage() {
        std::u16string first = std::move(engine::At(m_messages, 0));
        m_messages.pop_front();
        return first;
    }
    int GetMessageNum() const { return engine::Count(m_messages); }
    void Clear() { m_messages.clear(); }

private:
    std::deque<std::u16string> m_messages;
};

}  // namespace kx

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

/// The pages that the message window has still to show.
class MessageWindowBuffer {
public:
    void AddMessage(std::u16string msg) { m_buffer.AddMessage(std::move(msg)); }
    /// Throws when there is none.
    std::u16string RemoveMessage() { return m_buffer.ReceiveMessage(); }
    int GetMessageNum() const { return m_buffer.GetMessageNum(); }
    void Clear() { m_buffer.Clear(); }

private:
    MessageBuffer m_buffer;
};

}  // namespace kx

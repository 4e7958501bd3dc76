#pragma once

#include <vector>

namespace kx {

/// A ring of fixed capacity, all of which can be used.
template <class T>
class StaticQueue {
public:
    explicit StaticQueue(int capacity) : m_data(capacity) {}

    void Reset() { m_out = m_count = 0; }
    bool isEmpty() const { return m_count == 0; }
    /// False when full.
    bool Push(const T& element) {
        if (m_count == m_data.size()) return false;
        m_data[(m_out + m_count++) % m_data.size()] = element;
        return true;
    }
    /// The oldest element, left in the queue; false when empty.
    bool Get(T& element) const {
        if (isEmpty()) return false;
        element = m_data[m_out];
        return true;
    }
    /// The same, taking it out.
    bool Pop(T& element) {
        if (!Get(element)) return false;
        m_out = (m_out + 1) % m_data.size();
        --m_count;
        return true;
    }

private:
    std::vector<T> m_data;
    size_t m_out = 0;
    size_t m_count = 0;
};

}  // namespace kx

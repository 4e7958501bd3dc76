#pragma once

#include <vector>

namespace kx {

/// A growable list that can start out filled with new records. Indexing is checked.
template <class T>
class ClassList : public std::vector<T> {
public:
    ClassList() = default;
    /// `n` new records when `alloc`, otherwise only room for them.
    ClassList(int n, bool alloc) {
        if (alloc) {
            this->resize(n);
        } else {
            this->reserve(n);
        }
    }

    T& operator[](int index) { return this->at(index); }
    const T& operator[](int index) const { return this->at(index); }
    /// A snapshot that later changes of the list do not reach.
    std::vector<T> GetArray() const { return *this; }
};

}  // namespace kx

#pragma once

#include <deque>
#include <memory>

inline namespace TovikGame {

/// A pool of reusable objects, oldest first.
template <class T>
class MyQueue {
public:
    /// A new object when the pool is empty.
    std::shared_ptr<T> Dequeue() {
        if (Queue.empty()) return std::make_shared<T>();
        std::shared_ptr<T> oldest = std::move(Queue.front());
        Queue.pop_front();
        return oldest;
    }
    /// The caller has emptied it already.
    void Enqueue(std::shared_ptr<T> target) { Queue.push_back(std::move(target)); }
    void Destroy() { Queue.clear(); }

private:
    std::deque<std::shared_ptr<T>> Queue;
};

}  // namespace TovikGame

// Intrusive reference counting, for the objects that the host and the filter both hold.
#pragma once

#include <atomic>
#include <concepts>
#include <cstddef>
#include <utility>

#include <sys/single_threaded.h>

namespace wordml {

// The base of counted objects. Make them with MakeRef and hold them in a RefPtr; nothing else counts.
class RefCounted {
public:
    virtual ~RefCounted() = default;

    void AddRef() const noexcept { Add(1); }
    void Release() const noexcept {
        if (Add(-1) == 0) delete this;
    }
    bool IsShared() const noexcept { return count_.load(std::memory_order_acquire) > 1; }

protected:
    RefCounted() = default;
    RefCounted(const RefCounted&) noexcept {}  // a copy is a new object, with no holder yet

private:
    // An interlocked operation costs as much as an allocation, and is needed only once the process has a second thread.
    int Add(int step) const noexcept {
        if (!__libc_single_threaded) return count_.fetch_add(step, std::memory_order_acq_rel) + step;
        const int count = count_.load(std::memory_order_relaxed) + step;
        count_.store(count, std::memory_order_relaxed);
        return count;
    }

    mutable std::atomic<int> count_ = 0;
};

template <class T>
class RefPtr {
public:
    RefPtr() = default;
    // Implicit, since the count lies in the object: a borrowed pointer can always become an owning one.
    RefPtr(T* object) noexcept : object_(object) {
        if (object_) object_->AddRef();
    }
    RefPtr(const RefPtr& other) noexcept : RefPtr(other.object_) {}
    RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    template <class U>
    RefPtr(RefPtr<U> other) noexcept requires std::convertible_to<U*, T*>
        : object_(std::exchange(other.object_, nullptr)) {}
    ~RefPtr() {
        if (object_) object_->Release();
    }

    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const noexcept { return object_; }
    T* operator->() const noexcept { return object_; }
    T& operator*() const noexcept { return *object_; }
    explicit operator bool() const noexcept { return object_ != nullptr; }

    bool operator==(const RefPtr&) const = default;
    bool operator==(const T* other) const noexcept { return object_ == other; }

private:
    template <class U>
    friend class RefPtr;

    T* object_ = nullptr;
};

template <class T, class... Args>
RefPtr<T> MakeRef(Args&&... args) {
    return RefPtr<T>(new T(std::forward<Args>(args)...));
}

}  // namespace wordml

/*
 * Owns a cancel callback and runs it at most once: on cancel, on destruction or when another
 * subscription is moved in. Moving hands the callback over and leaves the source inactive.
 */
#pragma once

#include <functional>
#include <utility>

// A listener's hold on an observable query. Move-only; dropping it stops the listening.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : _cancel(std::move(cancel)) {}
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept : _cancel(std::exchange(other._cancel, {})) {}
    Subscription& operator=(Subscription&& other) noexcept
    {
        if (this != &other) {
            cancel();
            _cancel = std::exchange(other._cancel, {});
        }
        return *this;
    }
    ~Subscription() { cancel(); }

    void cancel()
    {
        // Emptying _cancel before the call keeps a callback that calls cancel again from running
        // twice.
        if (auto c = std::exchange(_cancel, {}))
            c();
    }
    bool isActive() const { return static_cast<bool>(_cancel); }

private:
    std::function<void()> _cancel;
};

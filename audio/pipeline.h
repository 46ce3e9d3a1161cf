#pragma once

// The stages that audio travels through. Playback pulls from the last stage and conversion pushes
// from the first. The two take the stages' locks in opposite orders, so a chain is driven in one
// direction at a time. There are no error codes: every failure shows as an empty payload.
//
// Stages do not own their neighbours, and destroying one does not disconnect it.

#include "base/mutex.h"
#include "base/nocopy.h"

#include <atomic>
#include <type_traits>

namespace audio {

template <typename T>
class Provider;
template <typename T>
class Consumer;

// Takes the provider from its present consumer and gives it to the new one, if there is one. It
// waits for a pull in progress, and the former consumer makes no other afterwards.
template <typename T>
void connect(Provider<T>& provider, std::type_identity_t<Consumer<T>>* consumer);

// A source of payloads.
template <typename T>
class Provider : liba::Nocopy {
public:
    virtual ~Provider() = default;

    // At most `count` of the provider's own units. Empty when nothing more can be had.
    virtual T read(int count) = 0;

    // Hands a payload, empty or not, to the consumer. Without a consumer it is dropped.
    void push(const T& payload)
    {
        Consumer<T>* const consumer = consumer_;
        if (!consumer)
            return;
        const liba::ScopedLock lock(consumer->mutex());
        if (consumer_ == consumer)
            consumer->on_data(payload);
    }

protected:
    // Runs `move`, which takes the provider to another place, under the lock of its consumer, which
    // a pull holds from start to end, after the consumer has let go of what it keeps from the old
    // place. So a pull finds the consumer and the provider either both at the old place or both
    // at the new one.
    template <typename Move>
    void seek_by(Move move)
    {
        Consumer<T>* const consumer = consumer_;
        if (!consumer) {
            move();
            return;
        }
        const liba::ScopedLock lock(consumer->mutex());
        if (consumer_ == consumer)
            consumer->on_seek();
        move();
    }

private:
    friend void connect<T>(Provider&, Consumer<T>*);

    // Read before the consumer's lock can be taken.
    std::atomic<Consumer<T>*> consumer_ = nullptr;
};

// A sink of payloads.
template <typename T>
class Consumer {
public:
    // A push that is under way on another thread finishes first.
    virtual ~Consumer() { const liba::ScopedLock lock(mutex_); }

    virtual void on_data(const T& /*payload*/) {}

    // The provider moves elsewhere, so what the stage keeps from the old place is not wanted any
    // more. Called under the stage's lock.
    virtual void on_seek() {}

    // Pulls from the provider; empty without one. The caller holds the stage's lock.
    T request(int count) { return provider_ ? provider_->read(count) : T{}; }

    // The stage's lock: it guards the link to the provider and all the state of a derived stage.
    liba::Mutex& mutex() const { return mutex_; }

private:
    friend void connect<T>(Provider<T>&, Consumer*);

    mutable liba::Mutex mutex_;
    Provider<T>* provider_ = nullptr;
};

// A stage that turns every T into a U, in both directions.
template <typename T, typename U>
class Processor : public Consumer<T>, public Provider<U> {
public:
    void on_data(const T& payload) override
    {
        const liba::ScopedLock lock(this->mutex());
        this->push(process(payload));
    }

    // `count` is in the units of the stage before.
    U read(int count) override
    {
        const liba::ScopedLock lock(this->mutex());
        return process(this->request(count));
    }

    virtual U process(const T& payload) = 0;
};

template <typename T>
void connect(Provider<T>& provider, std::type_identity_t<Consumer<T>>* consumer)
{
    if (Consumer<T>* const former = provider.consumer_) {
        const liba::ScopedLock lock(former->mutex());
        former->provider_ = nullptr;
        provider.consumer_ = nullptr;
    }
    if (consumer) {
        const liba::ScopedLock lock(consumer->mutex());
        consumer->provider_ = &provider;
        provider.consumer_ = consumer;
    }
}

} // namespace audio

#pragma once

#include "base/nocopy.h"

class CActiveScheduler;

// An operation that completes later, on the UI thread. The object is active from the start of the
// operation until its completion has run or it has been cancelled, and must not be destroyed
// meanwhile. Everything but notify() belongs to the UI thread.
class CActive : liba::Nocopy {
public:
    virtual ~CActive();

    bool is_active() const { return active_; }
    void set_active();

    // Posts the completion, from any thread.
    bool notify();

    // Waits for the completion and drops it, so run() is not called for this activation.
    void cancel();

protected:
    static CActiveScheduler& scheduler();

    virtual void run() = 0;

    // Must see to it that the completion is, or will be, posted.
    virtual void do_cancel() = 0;

private:
    friend class CActiveScheduler;

    bool active_ = false;
};

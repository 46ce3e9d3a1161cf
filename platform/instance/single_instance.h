#pragma once

#include "platform/descriptor.h"

#include <functional>
#include <memory>
#include <string_view>
#include <thread>

namespace platform {

// Where the processes that run one program on one storage root meet: a lock that is held during
// start-up, and a socket on which the running instance takes the command lines of later starts.
// Both lie in a hidden folder of the root that only its user can enter, and the host lets go of
// both however a process ends.
class SingleInstance {
public:
    // Called on the UI thread. False turns the later start away, to run by itself.
    using Receiver = std::function<bool(std::u16string_view command_line)>;

    // Waits for the start-up lock. Null when the root has no room for the folder.
    static std::unique_ptr<SingleInstance> lock(std::u16string_view name);

    // The folder, and the file in it that has been locked.
    SingleInstance(Descriptor folder, Descriptor lock);
    ~SingleInstance();

    // Waits for the running instance's answer. False when there is none or it declines.
    bool hand_over(std::u16string_view command_line) const;

    // Makes this the running instance. Call it once, with the lock held.
    void listen(Receiver receiver);

    void unlock() { lock_ = {}; }

private:
    void serve(const Descriptor& listener);
    bool await_input(const Descriptor& socket) const;

    Descriptor folder_;
    Descriptor lock_;

    // Shared, so that a command line that is still on its way to the UI thread can outlive it.
    std::shared_ptr<Receiver> receiver_;
    Descriptor stop_signal_;
    std::thread thread_;
};

} // namespace platform

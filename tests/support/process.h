#pragma once

#include "platform/descriptor.h"

#include <sys/types.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace test {

// Polls for something that another process brings about. False after a minute of the host's time.
[[nodiscard]] bool eventually(const std::function<bool()>& condition);

// A child process. It is ended with this object, or with the test if that dies first.
class Process {
public:
    // Changes to the test's own environment. An empty value removes the variable.
    using Environment = std::map<std::string, std::string>;

    explicit Process(std::vector<std::string> command, const Environment& environment = {});
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    pid_t id() const { return id_; }

    // All that it has written so far, to standard output and standard error alike.
    std::string output() const;
    [[nodiscard]] bool await_output(const std::string& part) const;

    void write_line(const std::string& line) const;
    void send_signal(int signal);

    bool has_ended();

    // The exit status, or 128 and the signal's number. Nothing if it does not end.
    std::optional<int> wait();

private:
    platform::Descriptor input_;
    platform::Descriptor output_;
    pid_t id_;
    std::optional<int> status_;
};

} // namespace test

#pragma once

// Byte streams whose failures stick: once a stream holds an error, every operation does nothing and
// answers 0 or false. A caller can run a whole sequence and look once at the end.

#include <string>
#include <utility>
#include <vector>

namespace liba {

class ErrorBase {
public:
    virtual ~ErrorBase() = default;

    void add_error(std::u16string text) { errors_.push_back(std::move(text)); }
    bool has_errors() const { return !errors_.empty(); }
    const std::vector<std::u16string>& errors() const { return errors_; }

private:
    std::vector<std::u16string> errors_;
};

// What both directions have. A stream that is read and written has one position and one error list.
class Stream : public ErrorBase {
public:
    virtual int size() const = 0;
    virtual bool set_position(int position) = 0;
    virtual int position() const = 0;
};

class StreamReader : public virtual Stream {
public:
    // The number of bytes read. A short read stores no error.
    virtual int read(void* buffer, int count) = 0;

    // The distance moved; negative is backwards.
    virtual int skip(int count) = 0;
};

class StreamWriter : public virtual Stream {
public:
    // The number of bytes written. A short write stores no error, so the caller must compare.
    virtual int write(const void* buffer, int count) = 0;
};

} // namespace liba

#pragma once

namespace liba {

// The base of classes whose objects have an identity and must not be copied.
class Nocopy {
public:
    Nocopy(const Nocopy&) = delete;
    Nocopy& operator=(const Nocopy&) = delete;

protected:
    Nocopy() = default;
    ~Nocopy() = default;
};

} // namespace liba

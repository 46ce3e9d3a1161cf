#pragma once

#include <map>
#include <memory>

namespace skinner {

// Makes one value for each key, from the key, and forgets it when its last user lets go. A value
// may outlive the cache.
template <typename Key, typename Value>
class SharedCache {
public:
    std::shared_ptr<const Value> acquire(const Key& key)
    {
        std::weak_ptr<const Value>& slot = (*slots_)[key];
        std::shared_ptr<const Value> value = slot.lock();
        if (!value) {
            const auto entry = std::make_shared<const Entry>(slots_, key);
            value = {entry, &entry->value};
            slot = value;
        }
        return value;
    }

private:
    using Slots = std::map<Key, std::weak_ptr<const Value>>;

    struct Entry {
        Entry(std::shared_ptr<Slots> owner, const Key& own_key)
            : slots(std::move(owner))
            , key(own_key)
            , value(own_key)
        {
        }

        ~Entry() { slots->erase(key); }

        std::shared_ptr<Slots> slots;
        Key key;
        Value value;
    };

    std::shared_ptr<Slots> slots_ = std::make_shared<Slots>();
};

} // namespace skinner

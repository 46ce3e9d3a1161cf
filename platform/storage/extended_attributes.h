#pragma once

// The extended attributes of a host's file, its access list among them, as a replacement carries
// them over.

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct ExtendedAttribute {
    std::string name;
    std::string value;
};

// The access list is the attribute that holds the permissions of named users and groups. Where it
// is, the mode's group bits are its mask, and what the file's own group may do is in the list.
inline constexpr std::string_view access_list_name = "system.posix_acl_access";

// Those that the process may read; none where the host's file system keeps none. A link is not
// followed.
std::vector<ExtendedAttribute> extended_attributes_of(const std::filesystem::path& host);

// The permissions, as the three bits of a mode's group, that an access list gives the file's own
// group. Nothing for a list that does not hold them.
std::optional<mode_t> own_group_permissions(std::string_view access_list);

// The access list with no permission left for the file's own group.
std::string without_own_group_permissions(std::string access_list);

} // namespace platform

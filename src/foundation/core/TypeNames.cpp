/*
 * Shortens a type's name for display by cutting its leading scopes.
 */
#include "foundation/core/TypeNames.h"

#include "engine/core/Guard.h"

namespace bloomhold {

std::string ShortTypeName(const std::type_info& type) {
    const std::string full = engine::TypeName(type);
    const std::size_t templateStart = full.find('<');
    // Searching only before '<' leaves scopes inside arguments alone: a::Box<b::Item> becomes
    // Box<b::Item>.
    const std::string head = full.substr(0, templateStart);
    const std::size_t lastScope = head.rfind("::");
    if (lastScope == std::string::npos) return full;
    return full.substr(lastScope + 2);
}

}  // namespace bloomhold

#pragma once
// The short name of a C++ type as the game shows it (object names, log context): the type's
// name without its namespaces, "bloomhold::TimeController" -> "TimeController". Template
// arguments are kept as they are.

#include <string>
#include <typeinfo>

namespace bloomhold {

std::string ShortTypeName(const std::type_info& type);

template <class T>
std::string ShortTypeName() {
    return ShortTypeName(typeid(T));
}

}  // namespace bloomhold

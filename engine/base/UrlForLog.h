// An address as the log may show it: scheme, host, port and path. User name
// and password, the query (where keys and tokens ride) and the fragment are
// left out, so a configured address never carries a secret into the log.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// "https://user:pw@host:8443/v1/e?key=abc#x" -> "https://host:8443/v1/e".
// A text without "://" is taken as a path and loses only its query and fragment.
std::string UrlForLog(std::string_view url);

}  // namespace engine

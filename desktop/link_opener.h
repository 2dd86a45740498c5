#pragma once
// Opens a link with the desktop's opener program, run directly (never through
// a shell), with the link as its one argument.
#include <string>

namespace desktop {

// Full path of `program` on $PATH (or `program` itself when it names a path
// and is executable); empty when there is none.
std::string findProgram(const std::string& program);

// Starts `program link` detached from this process and does not wait for it.
// Returns false (and *error) when the program is missing or cannot start.
bool launchDetached(const std::string& program, const std::string& link, std::string* error);

}  // namespace desktop

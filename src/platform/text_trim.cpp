// Blanks removed from both ends of a text (the number-to-text forms carry a
// leading blank; an edited field should start with its first digit).
#include <string>

#include "platform/platform.h"

std::string TrimTrailingSpaces(const std::string& text) {
    const size_t last = text.find_last_not_of(' ');
    return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

std::string TrimSpaces(const std::string& text) { return TrimTrailingSpaces(TrimLeadingSpaces(text)); }

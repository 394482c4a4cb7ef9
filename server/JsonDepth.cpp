/*
 * Scans the text once, counting open brackets outside strings, and stops at the first one that
 * goes past the limit.
 */
#include "JsonDepth.h"

namespace server
{
bool NestsDeeperThan(std::string_view text, int limit)
{
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char letter : text)
    {
        if (inString)
        {
            // An escaped quote doesn't end the string; after two backslashes, a quote does.
            inString = escaped || letter != '"';
            escaped = !escaped && letter == '\\';
        }
        else if (letter == '"')
            inString = true;
        else if (letter == '[' || letter == '{')
        {
            if (++depth > limit)
                return true;
        }
        else if (letter == ']' || letter == '}')
            --depth;
    }
    return false;
}
} // namespace server

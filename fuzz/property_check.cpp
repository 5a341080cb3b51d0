/*
 * Prints the property and its texts to stderr, then aborts.
 */
#include "property_check.h"

#include <cstdio>
#include <cstdlib>

namespace fuzz {

void propertyFailed(const char* property, std::initializer_list<QStringView> texts) {
    std::fprintf(stderr, "Property failed: %s\n", property);
    for (const QStringView text : texts) {
        std::fputs("  text \"", stderr);
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            if (u >= 0x20 && u < 0x7f && u != u'"' && u != u'\\')
                std::fputc(char(u), stderr);
            else
                std::fprintf(stderr, "\\u%04X", unsigned(u));
        }
        std::fputs("\"\n", stderr);
    }
    std::abort();
}

} // namespace fuzz

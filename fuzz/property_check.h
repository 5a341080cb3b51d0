#pragma once
// A property that fails ends the fuzz target with abort(): libFuzzer reports that as a crash
// and saves the input, and the corpus replay fails its test. The message names the property and
// the texts it was checked on, each code unit outside printable ASCII as \uXXXX.

#include <QStringView>

#include <initializer_list>

namespace fuzz {

[[noreturn]] void propertyFailed(const char* property, std::initializer_list<QStringView> texts);

inline void require(bool holds, const char* property, std::initializer_list<QStringView> texts) {
    if (!holds)
        propertyFailed(property, texts);
}

} // namespace fuzz

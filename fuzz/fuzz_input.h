#pragma once
// How the bytes of a fuzz input become texts: the same rule for every target and for the seed
// files under corpus/.
//
// The first byte picks the encoding of the rest. Even: UTF-8, where a malformed sequence becomes
// U+FFFD as QString::fromUtf8 makes it. Odd: UTF-16 code units, little-endian, taken as they are,
// lone surrogates included; a last odd byte is dropped. UTF-8 reaches ASCII input in few bytes,
// UTF-16 every code unit a QString can hold, full-width digits and U+3000 in two bytes each. An
// empty input is the empty text.
//
// A target that takes the two texts of a query splits the decoded text at its first U+0000: the
// main parameter's text before it, the grade's text after it, any further U+0000 included. With
// no U+0000 the grade's text is empty.

#include <QString>

#include <cstddef>
#include <cstdint>

namespace fuzz {

QString textFromInput(const std::uint8_t* data, std::size_t size);

struct QueryTexts {
    QString mainParameter;
    QString grade;
};

QueryTexts queryTextsFromInput(const std::uint8_t* data, std::size_t size);

} // namespace fuzz
